#include "editor/session_editeur.h"
