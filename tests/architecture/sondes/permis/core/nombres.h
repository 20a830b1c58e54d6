/*
 * Defines inline the 1 that mur() adds to composant().
 */
#pragma once
inline int nombre() { return 1; }
