#pragma once
// Les curseurs du canevas : la croix, et les curseurs des modes de vue dessinés ici,
// 32 × 32 pixels avec leur point actif : 102 loupe avec une petite croix (zoom avant, 14,
// 12), 103 loupe avec un trait (zoom arrière, 14, 12), 105 carré de prise de 18 × 18 (16,
// 14), 106 main ouverte (déplacement sur le dessin).

#include <QCursor>

// Le curseur de numéro donné ; 0 (ou un numéro inconnu) : la croix.
QCursor CurseurDuCanevas(int numéro);
