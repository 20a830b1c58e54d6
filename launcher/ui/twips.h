#pragma once
// Les places des fenêtres du lanceur sont données en twips (15 par pixel).

#include <QRect>
#include <QtGlobal>

inline int Px(int twips)
{
    return qRound(twips / 15.0);
}

inline QRect PxRect(int gauche, int haut, int largeur, int hauteur)
{
    return QRect(Px(gauche), Px(haut), Px(largeur), Px(hauteur));
}

inline QRect PxRect(const QRect& twips)
{
    return PxRect(twips.x(), twips.y(), twips.width(), twips.height());
}
