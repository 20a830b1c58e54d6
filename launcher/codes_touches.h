#pragma once
// Codes des touches auxquelles répondent l'éditeur de cellule du registre et les
// zones de recherche du lanceur.

#include <Qt>

enum class CodeTouche {
    Autre = 0,
    Entrée = 13,
    Échap = 27,
    Gauche = 37,
    Haut = 38,
    Droite = 39,
    Bas = 40,
};

// Code d'une touche Qt (Qt::Key).
inline CodeTouche CodeToucheQt(int touche)
{
    switch (touche) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return CodeTouche::Entrée;
    case Qt::Key_Escape: return CodeTouche::Échap;
    case Qt::Key_Left: return CodeTouche::Gauche;
    case Qt::Key_Up: return CodeTouche::Haut;
    case Qt::Key_Right: return CodeTouche::Droite;
    case Qt::Key_Down: return CodeTouche::Bas;
    default: return CodeTouche::Autre;
    }
}
