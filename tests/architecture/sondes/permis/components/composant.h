/*
 * Defines inline the 3 that mur() adds to nombre().
 */
#pragma once
inline int composant() { return 3; }
