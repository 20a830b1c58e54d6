#pragma once
// En-tête d'un sous-dossier du calcul (autre que ui/), qui inclut un dossier plus haut.
#include "editor/session_editeur.h"
