#pragma once
/* Its definition adds nombre() and composant(), 1 + 3 = 4. */
int mur();
