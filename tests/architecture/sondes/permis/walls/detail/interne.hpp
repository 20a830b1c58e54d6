#pragma once
// Un sous-dossier du calcul inclut son dossier et les dossiers permis.
#include "walls/mur.h"
#include "../../core/nombres.h"
