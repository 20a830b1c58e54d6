/*
 * Defines inline the 2 that fenetre() adds to mur(), giving 6.
 */
#pragma once
inline int vue() { return 2; }
