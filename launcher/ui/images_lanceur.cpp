/*
 * Paints the tile pictures and the icons with QPainter; no image file is loaded. The layout of a
 * tile derives from one inset rectangle, CadreTuile: the top 68 % holds the initial and the rest a
 * darker band for the name. The name itself is not painted here: callers lay it over the picture,
 * placed and sized by PlaceNomTuile and PoliceNomTuile. Fill, band and outline colours all start
 * from Teinte. Icons are drawn on a 24-unit square and scaled to the size wanted. Nothing changes
 * between calls, but a QGuiApplication must exist first, as QPixmap requires.
 */
#include "launcher/ui/images_lanceur.h"

#include "core/contraste.h"
#include "core/ui/couleur_qt.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

// Teinte de chaque tuile : les applications liées en bleus, les indépendantes en verts
// et ocres ; la tuile sans programme en gris.
QColor Teinte(const Tuile& t)
{
    if (t.programme.isEmpty())
        return QColor(0x9A, 0x9A, 0x9A);
    static const QColor liées[] = {QColor(0x2E, 0x6D, 0xB4), QColor(0x1F, 0x4E, 0x8C), QColor(0x3A, 0x86, 0xC8),
                                   QColor(0x25, 0x5E, 0xA0)};
    static const QColor indépendantes[] = {QColor(0x3C, 0x8D, 0x5A), QColor(0xB0, 0x7A, 0x2A),
                                           QColor(0x4E, 0x9A, 0x6E), QColor(0x9C, 0x6A, 0x30)};
    // Two tints per row, alternating by column: row 2, column 3 gives k = 2 + 0 = 2, the third
    // colour. Row and column count from 1; a column of 0 would give a negative index.
    const int k = (t.rang - 1) * 2 + (t.colonne - 1) % 2;
    return t.cadre == CadreTuiles::Liées ? liées[(t.colonne - 1) % 4] : indépendantes[k % 4];
}

// Le fond des textes blancs d'une tuile : sa teinte, assombrie juste assez pour que le
// blanc s'y lise.
QColor FondDesTextes(const Tuile& t)
{
    const QColor teinte = Teinte(t);
    return CouleurQt(CouleurLisible(RVB(teinte.red(), teinte.green(), teinte.blue()), 0xFFFFFFu));
}

// The 2-pixel inset leaves room for the outline, whose 2-pixel pen spills 1 pixel outside this
// rectangle. A 100 × 100 image gives a 96 × 96 frame running from 2 to 98.
QRectF CadreTuile(QSize taille)
{
    return QRectF(QPointF(0, 0), QSizeF(taille)).adjusted(2, 2, -2, -2);
}

QFont PoliceInitiale(QSize taille)
{
    QFont initiale;
    // Sized in pixels, not points, because ÉpaisseurContourInitiale reads pixelSize() back, which
    // is -1 for a font set in points. A 96-pixel frame gives 48.
    initiale.setPixelSize(int(CadreTuile(taille).height() * 0.5));
    initiale.setBold(true);
    return initiale;
}

// Le tracé de l'initiale, centré dans le haut de la tuile, et l'épaisseur de son contour.
QPainterPath TracéInitiale(const Tuile& tuile, QSize taille)
{
    const QRectF cadre = CadreTuile(taille);
    const QRectF haut(cadre.left(), cadre.top(), cadre.width(), cadre.height() * 0.68);
    const QFont police = PoliceInitiale(taille);
    const QFontMetricsF mesure(police);
    // NomTuile never returns an empty text, so there is always a letter to draw.
    const QString lettre = NomTuile(tuile).left(1);
    QPainterPath tracé;
    // addText expects the left end of the baseline, not a corner. Lowering the baseline by half of
    // ascent minus descent centres the line of text: with 45 and 12, it sits 16.5 pixels below the
    // middle.
    tracé.addText(haut.center().x() - mesure.horizontalAdvance(lettre) / 2,
                  haut.center().y() + (mesure.ascent() - mesure.descent()) / 2, police, lettre);
    return tracé;
}

double ÉpaisseurContourInitiale(QSize taille)
{
    // A 48-pixel initial gets a 3-pixel pen; below 32 pixels the pen stays at 2.
    return std::max(2.0, PoliceInitiale(taille).pixelSize() / 16.0);
}

QPixmap Bouton(bool insérer, int côté)
{
    QPixmap pix(côté, côté);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    // From here on, coordinates are in 24ths of the side, so one drawing serves each icon size.
    p.scale(côté / 24.0, côté / 24.0);
    // Trois lignes d'une grille, celle du milieu ajoutée ou retirée.
    p.setPen(QPen(QColor(0x50, 0x50, 0x50), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(2, 3, 14, 5));
    p.drawRect(QRectF(2, 16, 14, 5));
    p.setBrush(insérer ? QColor(0xC8, 0xF0, 0xC8) : QColor(0xF8, 0xD0, 0xD0));
    p.drawRect(QRectF(2, 9.5, 14, 5));
    p.setPen(QPen(insérer ? QColor(0x10, 0x80, 0x10) : QColor(0xC0, 0x10, 0x10), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(17.5, 12), QPointF(22.5, 12));
    // The horizontal stroke alone is the minus of the deletion; this second stroke turns it into a
    // plus.
    if (insérer)
        p.drawLine(QPointF(20, 9.5), QPointF(20, 14.5));
    // Painting must end before the pixmap is handed over, as the painter would otherwise still be
    // active on it.
    p.end();
    return pix;
}

} // namespace

QPixmap ImageTuile(const Tuile& tuile, QSize taille)
{
    QPixmap pix(taille);
    // A new pixmap has undefined content; clearing it keeps the corners outside the rounded
    // outline transparent.
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF cadre = CadreTuile(taille);
    const QColor teinte = Teinte(tuile);
    const QColor fondTextes = FondDesTextes(tuile);
    QLinearGradient dégradé(cadre.topLeft(), cadre.bottomRight());
    dégradé.setColorAt(0, teinte.lighter(150));
    dégradé.setColorAt(1, teinte);
    QPainterPath contour;
    contour.addRoundedRect(cadre, 10, 10);
    p.fillPath(contour, dégradé);
    // Le bas de la tuile, où s'écrit son nom, dans la teinte assombrie.
    p.save();
    // The clip gives the band the rounded bottom corners of the tile. It is lifted by restore()
    // before the outline is drawn, or the outer half of that stroke would be cut off.
    p.setClipPath(contour);
    // Taken from PlaceNomTuile, rounding included, so that the band starts level with the name. It
    // then runs to the bottom of the frame, past the 98 % where the place of the name ends.
    const double hautNom = PlaceNomTuile(taille).top();
    p.fillRect(QRectF(cadre.left(), hautNom, cadre.width(), cadre.bottom() - hautNom), fondTextes);
    p.restore();
    p.setPen(QPen(teinte.darker(140), 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(contour);

    // L'initiale en blanc, cernée de la teinte assombrie : elle se lit sur le clair comme
    // sur le foncé du dégradé.
    const QPainterPath initiale = TracéInitiale(tuile, taille);
    // The stroke is centred on the edge of the letter, so it must come before the white fill: the
    // fill covers its inner half and leaves 1.5 pixels of a 3-pixel pen showing.
    p.strokePath(initiale, QPen(fondTextes, ÉpaisseurContourInitiale(taille), Qt::SolidLine, Qt::RoundCap,
                                Qt::RoundJoin));
    p.fillPath(initiale, Qt::white);
    p.end();
    return pix;
}

// The number is tested first, so that tile keeps its fixed name whatever its programme field
// holds. The initial is cut from this same text and therefore matches the name shown.
QString NomTuile(const Tuile& tuile)
{
    return tuile.numéro == NuméroTuile::Ombrane ? QStringLiteral("Ombrelis")
           : tuile.programme.isEmpty()           ? QStringLiteral("Chaufferies")
                                                 : tuile.programme;
}

QRect PlaceInitialeTuile(const Tuile& tuile, QSize taille)
{
    // Half of the pen lies outside the path, and one more pixel covers the smoothed edge: a
    // 3-pixel pen gives 2.5. toAlignedRect then rounds outwards, so nothing drawn is left out.
    const double marge = ÉpaisseurContourInitiale(taille) / 2 + 1;
    return TracéInitiale(tuile, taille).boundingRect().adjusted(-marge, -marge, marge, marge).toAlignedRect();
}

QRect PlaceNomTuile(QSize taille)
{
    const QRectF cadre = CadreTuile(taille);
    return QRectF(cadre.left(), cadre.top() + cadre.height() * 0.68, cadre.width(), cadre.height() * 0.3).toRect();
}

QFont PoliceNomTuile(const QFont& police, QSize taille)
{
    QFont f = police;
    // The 4 is the two insets of CadreTuile: a 100-pixel image gives 96 × 0.14, cut to 13. Small
    // tiles stop at 10 pixels.
    f.setPixelSize(std::max(10, int((taille.height() - 4) * 0.14)));
    f.setBold(true);
    return f;
}

QIcon IcôneVestrane()
{
    QIcon icône;
    // Each size is drawn afresh rather than scaled from another, which keeps the edges sharp.
    for (int s : {16, 32, 64, 128}) {
        QPixmap pix(s, s);
        pix.fill(Qt::transparent);
        {
            QPainter p(&pix);
            p.setRenderHint(QPainter::Antialiasing);
            p.scale(s / 24.0, s / 24.0);
            // Quatre tuiles de couleurs différentes.
            const QColor couleurs[] = {QColor(0x2E, 0x6D, 0xB4), QColor(0x3C, 0x8D, 0x5A), QColor(0xB0, 0x7A, 0x2A),
                                       QColor(0xE0, 0x50, 0x30)};
            for (int i = 0; i < 4; ++i) {
                p.setPen(QPen(couleurs[i].darker(140), 0.8));
                p.setBrush(couleurs[i]);
                // i % 2 is the column and i / 2 the row: i = 2 lands at (2, 13). The inner block
                // ends the painter before the pixmap joins the icon.
                p.drawRoundedRect(QRectF(2 + (i % 2) * 11, 2 + (i / 2) * 11, 9, 9), 2, 2);
            }
        }
        icône.addPixmap(pix);
    }
    return icône;
}

QIcon IcôneInsérerLigne()
{
    QIcon icône;
    icône.addPixmap(Bouton(true, 24));
    // QIcon does not enlarge a pixmap beyond its own size, so the 48-pixel drawing serves larger
    // buttons and dense screens.
    icône.addPixmap(Bouton(true, 48));
    return icône;
}

QIcon IcôneSupprimerLigne()
{
    QIcon icône;
    icône.addPixmap(Bouton(false, 24));
    icône.addPixmap(Bouton(false, 48));
    return icône;
}
