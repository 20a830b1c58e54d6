/*
 * Computes where the main window's controls go, in twips, and converts twips to pixels.
 * DisposeFenêtre works on the caller's rectangles and reads back those it has just placed, so the
 * order of its lines matters; largeur and hauteur filter out negative sizes on the way.
 */
#include "mainwindow/disposition.h"

#include "core/conversion_entier.h"
#include "core/nombres.h"

#include <cmath>

namespace {

// Un réglage de taille échoue seul sur une valeur négative.
void largeur(QRect& r, int w)
{
    // setWidth moves the right edge only; the left stays put.
    if (w >= 0)
        r.setWidth(w);
}

void hauteur(QRect& r, int h)
{
    if (h >= 0)
        r.setHeight(h);
}

} // namespace

const std::array<DescriptionBoutonFichier, 4>& BoutonsFichier()
{
    using enum BoutonFichier;
    // Static, so the returned reference outlives the call.
    static const std::array<DescriptionBoutonFichier, 4> b = {{
        {ChargerDessin, QStringLiteral("Charger un dessin"), 600, 3000},
        {Enregistrer, QStringLiteral("Enregistrer"), 1080, 3000},
        {NouveauDessin, QStringLiteral("Nouveau dessin"), 120, 3000},
        {EnregistrerSous, QStringLiteral("Enregistrer sous"), 1560, 3000},
    }};
    return b;
}

void DisposeFenêtre(DispositionFenêtre& d, int w, int h, int largeurCellule00, int hauteurCellule00)
{
    d.Picture1.moveLeft(w - d.Picture1.width() - 200);
    largeur(d.Picture2, w - d.Picture1.width() - 350);
    d.Vs1.moveTop(d.Picture2.top());
    d.Picture1.moveTop(d.Picture2.top());
    // Needs Picture1 already moved: with w = 15375 its left is 12575, and Vs1 lands at 12275.
    d.Vs1.moveLeft(d.Picture1.left() - d.Vs1.width());
    d.Hs1.moveLeft(d.Picture2.left());
    largeur(d.Hs1, d.Picture2.width());
    d.Picture3.moveLeft(d.Picture2.left());
    largeur(d.Picture3, d.Picture2.width() + d.Vs1.width() + d.Picture1.width() - 150);
    d.Picture3.moveTop(h - d.Picture3.height() - 580);
    d.Hs1.moveTop(d.Picture3.top() - d.Hs1.height());
    hauteur(d.Picture2, d.Hs1.top() - 80 + d.Hs1.height());
    hauteur(d.Vs1, d.Picture2.height());
    hauteur(d.Picture1, d.Picture3.top() - 50);
    d.LabelMessage.moveTop(10);
    hauteur(d.LabelMessage, 700);
    largeur(d.LabelMessage, w - 1350);
    hauteur(d.FlexGrid1, h - 7080);

    // Taken before the grid loses 480 below. With h = 11865 it is 9475, Command6 starts at 9045
    // and the shortened grid ends at 8995, 50 above it.
    const int basGrille = d.FlexGrid1.top() + d.FlexGrid1.height();
    d.Command5 = QRect(d.FlexGrid1.left(), basGrille + 470, d.FlexGrid1.width() + 30, 420);
    d.Command3 = QRect(d.FlexGrid1.left(), basGrille + 470 - d.Command5.height() - 10, d.Command5.width(), 420);
    d.Command6 = QRect(d.FlexGrid1.left(), d.Command3.top() - 470, d.Command5.width(), 420);
    d.Command4 = QRect(d.FlexGrid1.left(), d.FlexGrid1.top(), largeurCellule00, hauteurCellule00);
    hauteur(d.FlexGrid1, d.FlexGrid1.height() - 480);
}

int TwipsEnPixels(int twips, double twipsParPixel)
{
    const double pas = double(ArrondiPair(twipsParPixel));
    // A step that rounds to zero or less gives 0 instead of dividing by it.
    if (pas <= 0)
        return 0;
    return EnEntierBorné<int>(twips / pas);
}

void TwipsToPixel(qint16& x, qint16& y, double twipsParPixel)
{
    // A usable step is at least 1, so the result still fits in qint16.
    x = qint16(TwipsEnPixels(x, twipsParPixel));
    y = qint16(TwipsEnPixels(y, twipsParPixel));
}
