#pragma once
// Impression du plan avec Qt : une page sur l'imprimante donnée. Le dialogue d'impression
// est ouvert par les fenêtres de l'éditeur ; les tests impriment sans dialogue dans un
// fichier PDF.

#include "editor/fenetres_editeur.h"

#include <QSize>

class QPrinter;

// Dessine la page avec `dessin` sur une image de `taillePixels` (la taille du canevas),
// puis l'imprime en une page, `entête` (le nom de l'étude et la date) sur sa première ligne,
// l'image placée dessous par `PlaceImageSurPage`. Faux quand rien n'a été dessiné, que
// l'impression n'a pas pu commencer ou que son fichier PDF n'a pas pu être écrit (entier
// ou pas du tout : `ImprimeUnePage`), `erreurFichier` disant alors le fichier et la cause.
bool ImprimePage(QPrinter& imprimante, QSize taillePixels, const DessinPage& dessin, const QString& entête,
                 QString* erreurFichier = nullptr);
