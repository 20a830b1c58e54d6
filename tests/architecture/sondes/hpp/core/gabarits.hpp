#pragma once
#include "editor/session_editeur.h"
