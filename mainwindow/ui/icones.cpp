/*
 * Draws toolbar, file and program icons with QPainter instead of loading image files. Each request
 * passes a drawing lambda to a shared routine that prepares a transparent pixmap, scales the
 * painter so that drawing code can reason in a fixed grid, and runs the lambda once per size. The
 * drawing functions pick a motif from the button value and share small helpers for recurring
 * shapes. Those helpers change the painter's pen and brush without restoring them, so whatever is
 * drawn after one must set its own. The logo uses its own, finer grid and feeds the program icon.
 */
#include "mainwindow/ui/icones.h"

#include "editor/barre_outils.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <functional>

namespace {

// Les images se dessinent dans un carré de 24 × 24 unités, mis à l'échelle du pixmap.
constexpr int Côté = 24;

// Shared palette: walls, partitions, tubes and surfaces keep one colour across the icons, so
// changing a value here recolours every motif that names it.
const QColor VertMur(0x90, 0xEE, 0x90);
const QColor BleuCloison(0x41, 0x69, 0xE1);
const QColor Rouge(0xE0, 0x20, 0x20);
const QColor Olive(0x6B, 0x8E, 0x23);
const QColor Gris(0x80, 0x80, 0x80);
const QColor Encre(0x30, 0x30, 0x30);
const QColor Papier(0xFF, 0xFF, 0xF4);

// Round caps extend a line by half its width at both ends: a stroke of width 3 drawn to x = 20
// paints up to 21.5. Leave that margin when placing a line near the edge of the grid.
QPen stylo(const QColor& c, double largeur, Qt::PenStyle style = Qt::SolidLine)
{
    QPen p(c, largeur, style, Qt::RoundCap, Qt::RoundJoin);
    return p;
}

// Calls f exactly once, with a painter whose coordinates are grid units. At 28 pixels a unit is 28
// / 24, about 1.17 pixels; pen widths and font sizes are scaled by the same factor, so the
// proportions hold at any size.
QPixmap dessine(const std::function<void(QPainter&)>& f, int pixels = 28)
{
    QPixmap pix(pixels, pixels);
    // A new pixmap has undefined content; without this fill, the areas a motif leaves bare would
    // show garbage instead of the button behind.
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(pixels / double(Côté), pixels / double(Côté));
    f(p);
    return pix;
}

// Runs f twice, so it must draw the same thing each time and keep no state between calls. The
// 56-pixel image is twice the first one, which gives QIcon a sharp source for high-density screens
// instead of an enlarged small one.
QIcon icône(const std::function<void(QPainter&)>& f)
{
    QIcon i;
    i.addPixmap(dessine(f, 28));
    i.addPixmap(dessine(f, 56));
    return i;
}

// --- Motifs communs ---

void loupe(QPainter& p, bool plus)
{
    p.setPen(stylo(Encre, 2));
    p.setBrush(QColor(0xDD, 0xEE, 0xFF));
    p.drawEllipse(QPointF(10, 10), 6.5, 6.5);
    p.setPen(stylo(Encre, 3));
    // The handle starts at (15, 15), about 7.1 units from the centre of a lens of radius 6.5, so
    // it touches the rim without entering the glass.
    p.drawLine(QPointF(15, 15), QPointF(21, 21));
    p.setPen(stylo(Encre, 1.8));
    p.drawLine(QPointF(7, 10), QPointF(13, 10));
    // The horizontal bar drawn just before serves both signs; only the plus adds the vertical one.
    if (plus)
        p.drawLine(QPointF(10, 7), QPointF(10, 13));
}

// Un trait avec le point d'accrochage d'un mode d'aimant.
void traitAimant(QPainter& p)
{
    p.setPen(stylo(Gris, 1.5));
    p.drawLine(QPointF(3, 19), QPointF(21, 5));
}

// Small landscape used as the base of the background image buttons. It returns with no pen and a
// yellow brush, so a caller adding strokes must set a pen first or they stay invisible.
void image(QPainter& p)
{
    p.setPen(stylo(Encre, 1.2));
    p.setBrush(QColor(0xCC, 0xE8, 0xFF));
    p.drawRect(QRectF(3, 5, 18, 14));
    p.setBrush(QColor(0x55, 0x99, 0x44));
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygonF({QPointF(4, 18), QPointF(10, 10), QPointF(14, 15), QPointF(17, 12), QPointF(20, 18)}));
    p.setBrush(QColor(0xFF, 0xCC, 0x33));
    p.drawEllipse(QPointF(16, 8.5), 1.8, 1.8);
}

// Three runs at y = 5, 10 and 15 joined by half-turns, with a last run at y = 20, make one
// continuous path. The shape spans x from 3 to 21, which lets it fit inside a frame drawn around
// it.
void serpentin(QPainter& p, const QColor& c, double largeur)
{
    QPainterPath chemin(QPointF(4, 5));
    chemin.lineTo(19, 5);
    // Angles are in degrees, counter-clockwise from the right. Starting at 90 (the top) and
    // sweeping -180 goes down the right side to y = 10; the next turn sweeps +180 to go down the
    // left side. arcTo adds a short line to the arc's start, so the path stays connected.
    chemin.arcTo(QRectF(16, 5, 5, 5), 90, -180);
    chemin.lineTo(5, 10);
    chemin.arcTo(QRectF(3, 10, 5, 5), 90, 180);
    chemin.lineTo(19, 15);
    chemin.arcTo(QRectF(16, 15, 5, 5), 90, -180);
    chemin.lineTo(4, 20);
    p.setPen(stylo(c, largeur));
    // The path is open, and a brush would fill the areas between the runs.
    p.setBrush(Qt::NoBrush);
    p.drawPath(chemin);
}

void page(QPainter& p)
{
    p.setPen(stylo(Encre, 1.2));
    p.setBrush(Papier);
    p.drawPolygon(QPolygonF({QPointF(5, 2), QPointF(15, 2), QPointF(19, 6), QPointF(19, 22), QPointF(5, 22)}));
    // The sheet's outline already cuts the corner from (15, 2) to (19, 6); this line adds the
    // folded flap, without filling it.
    p.drawPolyline(QPolygonF({QPointF(15, 2), QPointF(15, 6), QPointF(19, 6)}));
}

void disquette(QPainter& p)
{
    p.setPen(stylo(Encre, 1.2));
    p.setBrush(QColor(0x33, 0x55, 0x99));
    p.drawRoundedRect(QRectF(3, 3, 18, 18), 1.5, 1.5);
    p.setBrush(QColor(0xEE, 0xEE, 0xEE));
    p.drawRect(QRectF(7, 3, 10, 6));
    p.setBrush(Papier);
    p.drawRect(QRectF(6, 13, 12, 8));
}

void flècheCirculaire(QPainter& p, const QColor& c)
{
    p.setPen(stylo(c, 2));
    p.setBrush(Qt::NoBrush);
    // drawArc counts in sixteenths of a degree. The arc runs from 30° to 310°, leaving an 80° gap
    // on the right; its start, near (18.9, 8), lies under the arrowhead drawn next.
    p.drawArc(QRectF(4, 4, 16, 16), 30 * 16, 280 * 16);
    p.setBrush(c);
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygonF({QPointF(19.5, 4), QPointF(19.5, 11), QPointF(13.5, 8)}));
}

// --- Les boutons de la barre d'outils ---

void dessineBarre(QPainter& p, BoutonBarre bouton)
{
    using enum BoutonBarre;
    // Each case sets the pen and brush it needs, in painting order: later shapes cover earlier
    // ones. A value without a case gives a fully transparent image rather than an error.
    switch (bouton) {
    case MurExtérieur:
        p.setPen(stylo(Encre, 1));
        p.setBrush(VertMur);
        p.drawPolygon(QPolygonF({QPointF(3, 19), QPointF(3, 5), QPointF(21, 5), QPointF(21, 9), QPointF(7, 9),
                                 QPointF(7, 19)}));
        break;
    case Cloison:
        p.setPen(stylo(BleuCloison, 3));
        p.drawLine(QPointF(4, 20), QPointF(20, 4));
        break;
    case Tube:
        serpentin(p, Rouge, 2);
        break;
    case Surface:
        p.setPen(stylo(Olive, 1.5));
        // Same red, green and blue as Olive, with an alpha of 90 out of 255, so the button's
        // background shows through the surface. Olive itself can't be used here because it is
        // opaque.
        p.setBrush(QColor(0x6B, 0x8E, 0x23, 90));
        p.drawPolygon(QPolygonF({QPointF(3, 6), QPointF(15, 3), QPointF(21, 12), QPointF(14, 21), QPointF(4, 17)}));
        break;
    case Gommer:
        p.setPen(stylo(Encre, 1));
        p.setBrush(QColor(0xF4, 0x9A, 0xB0));
        p.drawPolygon(QPolygonF({QPointF(4, 15), QPointF(13, 6), QPointF(20, 13), QPointF(11, 22)}));
        p.setBrush(QColor(0xFF, 0xFF, 0xFF));
        // Repaints the lower left half of the pink shape in white; both polygons share the edge
        // from (4, 15) to (11, 22), so the two-tone eraser keeps a single outline.
        p.drawPolygon(QPolygonF({QPointF(4, 15), QPointF(8, 11), QPointF(15, 18), QPointF(11, 22)}));
        break;
    case Déplacer:
    // Both buttons share the four-way arrow; the colour tells them apart, and the view button also
    // gets a small sheet in the centre.
    case DéplacementVue: {
        p.setPen(stylo(bouton == Déplacer ? Encre : BleuCloison, 1.8));
        p.drawLine(QPointF(12, 3), QPointF(12, 21));
        p.drawLine(QPointF(3, 12), QPointF(21, 12));
        p.setBrush(bouton == Déplacer ? Encre : BleuCloison);
        // One arrowhead, defined around the origin with its tip at (0, -10), is turned by quarter
        // turns. For k = 0 the tip lands at (12, 2); for k = 1 it lands at (22, 12). Without save
        // and restore, the translations and rotations would accumulate from one turn to the next.
        for (int k = 0; k < 4; ++k) {
            p.save();
            p.translate(12, 12);
            p.rotate(90 * k);
            p.drawPolygon(QPolygonF({QPointF(0, -10), QPointF(-3, -6.5), QPointF(3, -6.5)}));
            p.restore();
        }
        if (bouton == DéplacementVue) {
            p.setPen(stylo(Encre, 1));
            p.setBrush(Papier);
            p.drawRect(QRectF(9, 9, 6, 6));
        }
        break;
    }
    case VidéoAide:
        p.setPen(stylo(Encre, 1.2));
        p.setBrush(QColor(0x44, 0x44, 0x55));
        p.drawRoundedRect(QRectF(2, 5, 20, 14), 2, 2);
        p.setBrush(QColor(0xFF, 0xFF, 0xFF));
        p.setPen(Qt::NoPen);
        p.drawPolygon(QPolygonF({QPointF(9, 8), QPointF(17, 12), QPointF(9, 16)}));
        break;
    case Rotation:
        flècheCirculaire(p, Encre);
        break;
    case CalculPlancher:
        p.setPen(stylo(Encre, 1));
        p.setBrush(QColor(0xCC, 0xBB, 0x99));
        p.drawRect(QRectF(2, 15, 20, 5));
        p.setPen(stylo(Rouge, 1.5));
        for (double x : {6.0, 12.0, 18.0}) {
            QPainterPath onde(QPointF(x, 13));
            // The two control points lean to opposite sides, 2.5 units left then right, which
            // bends the rising line into an S.
            onde.cubicTo(QPointF(x - 2.5, 10.5), QPointF(x + 2.5, 8), QPointF(x, 5));
            p.setBrush(Qt::NoBrush);
            p.drawPath(onde);
        }
        break;
    case Couper:
        p.setPen(stylo(Encre, 2));
        p.drawLine(QPointF(12, 3), QPointF(12, 21));
        // The grey line stops at the dark limit and the dotted red continues beyond it, showing
        // the part to remove. The extension icon reverses the idea: dashed red fills the gap up to
        // the limit.
        p.setPen(stylo(Gris, 2));
        p.drawLine(QPointF(3, 12), QPointF(12, 12));
        p.setPen(stylo(Rouge, 2, Qt::DotLine));
        p.drawLine(QPointF(13, 12), QPointF(21, 12));
        break;
    case Étendre:
        p.setPen(stylo(Encre, 2));
        p.drawLine(QPointF(20, 3), QPointF(20, 21));
        p.setPen(stylo(Gris, 2));
        p.drawLine(QPointF(3, 12), QPointF(10, 12));
        p.setPen(stylo(Rouge, 2, Qt::DashLine));
        p.drawLine(QPointF(11, 12), QPointF(18, 12));
        break;
    case TexteMultiple: {
        QFont f(QStringLiteral("DejaVu Serif"));
        // A pixel size follows the painter's scale: 18 units become 21 pixels in the 28-pixel
        // image. A point size would instead depend on the device's resolution.
        f.setPixelSize(18);
        f.setBold(true);
        p.setFont(f);
        p.setPen(Encre);
        p.drawText(QRectF(0, 0, Côté, Côté), Qt::AlignCenter, QStringLiteral("A"));
        break;
    }
    case ZoomPlus:
    case ZoomMoins:
        loupe(p, bouton == ZoomPlus);
        break;
    case AimantExtrémité:
        traitAimant(p);
        p.setPen(stylo(Rouge, 1.5));
        p.setBrush(Qt::NoBrush);
        // The square surrounds the upper right end of the line, (21, 5), so it depends on the
        // coordinates used in traitAimant.
        p.drawRect(QRectF(17, 1.5, 7, 7));
        break;
    case AimantCentre:
        p.setPen(stylo(Gris, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(12, 12), 8, 8);
        p.setPen(stylo(Rouge, 1.5));
        p.drawLine(QPointF(9, 12), QPointF(15, 12));
        p.drawLine(QPointF(12, 9), QPointF(12, 15));
        break;
    case AimantPerpendiculaire:
        p.setPen(stylo(Gris, 1.5));
        p.drawLine(QPointF(3, 20), QPointF(21, 20));
        p.setPen(stylo(Rouge, 1.8));
        p.drawLine(QPointF(12, 20), QPointF(12, 4));
        p.setPen(stylo(Rouge, 1));
        p.drawPolyline(QPolygonF({QPointF(12, 16), QPointF(16, 16), QPointF(16, 20)}));
        break;
    case AimantQuelconque:
        traitAimant(p);
        p.setPen(stylo(Rouge, 1.5));
        p.drawLine(QPointF(8, 11), QPointF(14, 17));
        p.drawLine(QPointF(14, 11), QPointF(8, 17));
        break;
    case AimantIntersection:
        traitAimant(p);
        p.setPen(stylo(Gris, 1.5));
        // This line mirrors the one from traitAimant, so both cross at (12, 12), where the circle
        // is centred. Changing either line moves the crossing away from the mark.
        p.drawLine(QPointF(3, 5), QPointF(21, 19));
        p.setPen(stylo(Rouge, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(12, 12), 3.5, 3.5);
        break;
    case Boussole:
        p.setPen(stylo(Encre, 1.2));
        p.setBrush(QColor(0xFF, 0xFF, 0xFF));
        p.drawEllipse(QPointF(12, 12), 10, 10);
        p.setPen(Qt::NoPen);
        p.setBrush(Rouge);
        // The two needle halves share the base from (9, 12) to (15, 12) and have no outline, so
        // they meet without a visible seam; red points up.
        p.drawPolygon(QPolygonF({QPointF(12, 3), QPointF(15, 12), QPointF(9, 12)}));
        p.setBrush(Encre);
        p.drawPolygon(QPolygonF({QPointF(12, 21), QPointF(15, 12), QPointF(9, 12)}));
        break;
    case TubeDansLocal:
        p.setPen(stylo(Olive, 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(1.5, 2.5, 21, 19));
        // The thinner stroke keeps the coil, which spans x from 3 to 21, clear of the frame.
        serpentin(p, Rouge, 1.5);
        break;
    case Copier:
        p.setPen(stylo(Encre, 1.2));
        p.setBrush(QColor(0xDD, 0xDD, 0xDD));
        p.drawRect(QRectF(3, 3, 11, 11));
        // The opaque white brush hides the corner of the grey square, so the second sheet appears
        // in front.
        p.setBrush(QColor(0xFF, 0xFF, 0xFF));
        p.drawRect(QRectF(10, 10, 11, 11));
        break;
    case ÉchelleFond:
        image(p);
        p.setPen(stylo(Encre, 1));
        p.setBrush(QColor(0xFF, 0xE0, 0x80));
        p.drawRect(QRectF(2, 18, 20, 4));
        // Graduations at x = 4, 8, 12, 16 and 20, inside a ruler that runs from 2 to 22.
        for (int x = 4; x <= 20; x += 4)
            p.drawLine(QPointF(x, 18), QPointF(x, 20));
        break;
    case Épure:
        p.setPen(stylo(Gris, 1.5, Qt::DashLine));
        p.drawLine(QPointF(3, 21), QPointF(21, 3));
        p.drawLine(QPointF(3, 8), QPointF(21, 8));
        break;
    case Collecteur:
        p.setPen(stylo(Rouge, 3));
        p.drawLine(QPointF(3, 8), QPointF(21, 8));
        p.setPen(stylo(Rouge, 1.5));
        for (double x : {6.0, 10.0, 14.0, 18.0})
            p.drawLine(QPointF(x, 8), QPointF(x, 19));
        break;
    case ImporterImage:
        image(p);
        p.setPen(stylo(BleuCloison, 2));
        p.drawLine(QPointF(12, 1), QPointF(12, 8));
        p.setBrush(BleuCloison);
        p.setPen(Qt::NoPen);
        p.drawPolygon(QPolygonF({QPointF(9, 6), QPointF(15, 6), QPointF(12, 10)}));
        break;
    case Imprimer:
        p.setPen(stylo(Encre, 1.2));
        p.setBrush(Papier);
        p.drawRect(QRectF(7, 2, 10, 7));
        p.setBrush(QColor(0x99, 0x99, 0xA5));
        p.drawRoundedRect(QRectF(2, 9, 20, 9), 1.5, 1.5);
        p.setBrush(Papier);
        // Drawn last so that the printed sheet, starting at y = 15, covers the bottom of the body,
        // which ends at y = 18.
        p.drawRect(QRectF(7, 15, 10, 7));
        break;
    case EffacerImage:
        image(p);
        p.setPen(stylo(Rouge, 2.5));
        p.drawLine(QPointF(5, 5), QPointF(19, 19));
        p.drawLine(QPointF(19, 5), QPointF(5, 19));
        break;
    case DeuxTubes:
    case DeuxTubes30:
        p.setPen(stylo(Rouge, 1.8));
        p.drawLine(QPointF(3, 9), QPointF(21, 9));
        p.drawLine(QPointF(3, 15), QPointF(21, 15));
        // The blue line repaints the second red one at the same place and width, so only the first
        // tube stays red.
        if (bouton == DeuxTubes30) {
            p.setPen(stylo(BleuCloison, 1.8));
            p.drawLine(QPointF(3, 15), QPointF(21, 15));
        }
        break;
    case Bouton31:
        // Un radiateur à éléments.
        p.setPen(stylo(Encre, 1));
        p.setBrush(QColor(0xEE, 0xEE, 0xEE));
        // Elements 3.5 units wide placed every 4.5 units leave a gap of one unit; the last one
        // ends at x = 21.
        for (double x : {4.0, 8.5, 13.0, 17.5})
            p.drawRoundedRect(QRectF(x, 5, 3.5, 14), 1.5, 1.5);
        break;
    default:
        break;
    }
}

// Works like dessineBarre for the file buttons: one motif per value, and nothing drawn for a value
// without a case.
void dessineFichier(QPainter& p, BoutonFichier bouton)
{
    switch (bouton) {
    case BoutonFichier::ChargerDessin:
        p.setPen(stylo(Encre, 1.2));
        p.setBrush(QColor(0xF0, 0xC8, 0x50));
        p.drawPolygon(QPolygonF({QPointF(2, 6), QPointF(9, 6), QPointF(11, 8), QPointF(20, 8), QPointF(20, 20),
                                 QPointF(2, 20)}));
        p.setBrush(QColor(0xFA, 0xDC, 0x78));
        // The front flap is drawn over the back of the folder and shares its bottom edge, from (2,
        // 20) to (20, 20), which makes the folder look open.
        p.drawPolygon(QPolygonF({QPointF(4, 11), QPointF(22, 11), QPointF(20, 20), QPointF(2, 20)}));
        break;
    case BoutonFichier::Enregistrer:
        disquette(p);
        break;
    case BoutonFichier::NouveauDessin:
        page(p);
        p.setPen(stylo(Olive, 1.8));
        p.drawLine(QPointF(9, 14), QPointF(15, 14));
        p.drawLine(QPointF(12, 11), QPointF(12, 17));
        break;
    case BoutonFichier::EnregistrerSous:
        disquette(p);
        p.setPen(stylo(Rouge, 2.5));
        p.drawLine(QPointF(13, 21), QPointF(22, 12));
        break;
    }
}

} // namespace

// The button is captured by value, and the lambda has finished running before icône returns, so
// nothing refers to it afterwards.
QIcon IcôneBarre(BoutonBarre bouton)
{
    return icône([bouton](QPainter& p) { dessineBarre(p, bouton); });
}

QIcon IcôneFichier(BoutonFichier bouton)
{
    return icône([bouton](QPainter& p) { dessineFichier(p, bouton); });
}

QPixmap LogoOmbrelis(QSize taille)
{
    QPixmap pix(taille);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    // The drawing is laid out on a 100 × 100 grid. Width and height scale separately, so a size
    // that isn't square stretches the logo.
    p.scale(taille.width() / 100.0, taille.height() / 100.0);
    // Ondes de chaleur au-dessus.
    p.setPen(QPen(QColor(0xE0, 0x50, 0x30), 3, Qt::SolidLine, Qt::RoundCap));
    // No brush has been set yet, and a new painter has none, so these open curves are stroked
    // without being filled.
    for (double x : {38.0, 50.0, 62.0}) {
        QPainterPath onde(QPointF(x, 22));
        onde.cubicTo(QPointF(x - 5, 16), QPointF(x + 5, 10), QPointF(x, 3));
        p.drawPath(onde);
    }
    // Le toit en ombrelle : un arc festonné.
    QPainterPath toit(QPointF(8, 50));
    toit.cubicTo(QPointF(14, 22), QPointF(86, 22), QPointF(92, 50));
    for (int k = 0; k < 4; ++k) {
        // Each scallop spans 21 units and the edge is walked from right to left: 92 to 71, 50, 29,
        // then 8. Four spans of 21 make the 84 units between 92 and 8, so the outline ends exactly
        // where it began; changing the count or the width means changing both.
        const double x0 = 92 - 21 * k;
        toit.quadTo(QPointF(x0 - 10.5, 42), QPointF(x0 - 21, 50));
    }
    p.setPen(QPen(QColor(0x1F, 0x4E, 0x8C), 2));
    p.setBrush(QColor(0x3A, 0x7B, 0xC8));
    p.drawPath(toit);
    // La maison.
    p.setBrush(QColor(0xFF, 0xF4, 0xE0));
    // The top of the house lies on the roof's lower line, y = 50. The blue pen set for the roof is
    // still active and outlines the walls, windows and door too.
    p.drawRect(QRectF(22, 50, 56, 42));
    p.setBrush(QColor(0xFF, 0xC8, 0x60));
    p.drawRect(QRectF(30, 60, 14, 12));
    p.drawRect(QRectF(56, 60, 14, 12));
    p.setBrush(QColor(0x8C, 0x5A, 0x2B));
    p.drawRect(QRectF(44, 74, 12, 18));
    return pix;
}

QIcon IcôneProgramme()
{
    QIcon i;
    // The logo is redrawn at each size rather than reduced from a large one, so its edges stay
    // clean in the small icons.
    for (int s : {16, 32, 64, 128})
        i.addPixmap(LogoOmbrelis(QSize(s, s)));
    return i;
}
