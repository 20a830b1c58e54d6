#pragma once
// Les événements de Qt dans les codes que l'éditeur reçoit : boutons de la souris,
// touches de modification, codes de touche et caractères.

#include "editor/codes_canevas.h"

#include <Qt>
#include <QString>

BoutonSouris BoutonDeQt(Qt::MouseButton bouton);
// Somme de Majuscule (1), Ctrl (2) et Alt (4).
int ModificateursDeQt(Qt::KeyboardModifiers touches);
// Code de touche (celui d'une lettre est celui de sa majuscule) ; 0 pour une touche que
// l'éditeur ne connaît pas.
int CodeToucheDeQt(int touche);
// Le caractère d'un événement de touche (son code, 1 à 255), ou −1 quand la touche n'en
// donne pas.
int CaractèreDeQt(const QString& texte);
