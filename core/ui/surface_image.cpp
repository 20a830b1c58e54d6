/*
 * Draws lines, boxes, circles, points, polygons, text and pictures into a QImage kept in memory,
 * and measures text in twips. A drawing call converts its points to whole pixels, gives up if they
 * cannot be drawn, paints with a pen and brush built from the current drawing settings, then
 * widens the touched zone and calls the owner back, in that order, so the callback sees the zone
 * up to date. Copies from another image skip these last two steps. Picture files are decoded once
 * and kept until they change on disk.
 */
#include "core/ui/surface_image.h"

#include "core/ui/couleur_qt.h"
#include "core/ui/police_qt.h"

#include <QBrush>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>

namespace {

constexpr double DeuxPi = 2 * std::numbers::pi;

// Au-delà de cette distance en pixels (27 bits), une coordonnée ne se dessine pas : la
// figure est laissée de côté plutôt que tracée faux.
constexpr double LimitePixels = 134217727.0;

// Nombre d'images gardées en mémoire ; au-delà, la réserve repart de zéro.
constexpr int ImagesGardées = 8;

// One bad value is enough to reject the group; NaN and infinities fail as well, so callers can
// test computed coordinates here without checking them first.
bool Dessinables(std::initializer_list<double> valeurs)
{
    return std::all_of(valeurs.begin(), valeurs.end(),
                       [](double v) { return std::isfinite(v) && std::abs(v) <= LimitePixels; });
}

double PixelProche(double twips)
{
    return std::floor(twips / TwipsParPixel + 0.5);
}

// Lignes d'un texte (retours chariot et sauts de ligne) ; un texte vide fait une ligne.
QStringList Lignes(const QString& texte)
{
    QString t = texte;
    // The pair is replaced before the lone carriage return; in the other order "a\r\nb" would give
    // three lines instead of two.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    return t.split(u'\n');
}

Qt::BrushStyle MotifQt(StyleRemplissage s)
{
    switch (s) {
    case StyleRemplissage::Plein: return Qt::SolidPattern;
    case StyleRemplissage::Transparent: return Qt::NoBrush;
    case StyleRemplissage::Horizontal: return Qt::HorPattern;
    case StyleRemplissage::Vertical: return Qt::VerPattern;
    case StyleRemplissage::DiagonaleMontante: return Qt::BDiagPattern;     // « / »
    case StyleRemplissage::DiagonaleDescendante: return Qt::FDiagPattern;  // « \ »
    case StyleRemplissage::Croix: return Qt::CrossPattern;
    case StyleRemplissage::CroixDiagonale: return Qt::DiagCrossPattern;
    }
    // Reached only by a value outside the enumeration, which then fills nothing.
    return Qt::NoBrush;
}

} // namespace

SurfaceImage::SurfaceImage(int largeurPixels, int hauteurPixels)
    : m_image(std::max(1, largeurPixels), std::max(1, hauteurPixels), QImage::Format_RGB32)
{
    // A new QImage holds undefined pixels until it is filled.
    m_image.fill(CouleurQt(couleurFond));
}

void SurfaceImage::redimensionne(int largeurPixels, int hauteurPixels)
{
    const int l = std::max(1, largeurPixels);
    const int h = std::max(1, hauteurPixels);
    // An unchanged size keeps the image and does not trigger the callback.
    if (l == m_image.width() && h == m_image.height())
        return;
    QImage nouvelle(l, h, QImage::Format_RGB32);
    nouvelle.fill(CouleurQt(couleurFond));
    {
        // The inner block ends the painter before the image it paints on is moved away.
        QPainter peintre(&nouvelle);
        peintre.setCompositionMode(QPainter::CompositionMode_Source);
        peintre.drawImage(0, 0, m_image);
    }
    m_image = std::move(nouvelle);
    modifiée();
}

// Scale units become twips first, and only the final twips are rounded, so the scale conversion
// adds no rounding of its own.
QPointF SurfaceImage::versPixels(PointDessin p) const
{
    const PointDessin t = versTwips(p);
    return {PixelProche(t.x), PixelProche(t.y)};
}

// The corners may come in any order, hence the normalising. For a line from pixel (10, 10) to (20,
// 10) with a margin of 1, m is 3 and the zone runs from x = 7 up to 24 and y = 7 up to 14, the
// extra pixel at the right and bottom covering the end pixel itself. The union is one enclosing
// rectangle, so two distant strokes also include the space between them.
void SurfaceImage::touche(const QRectF& pixels, double marge)
{
    const double m = marge + 2;
    const QRect zone = pixels.normalized().adjusted(-m, -m, m + 1, m + 1).toAlignedRect() & m_image.rect();
    m_zone |= zone;
}

void SurfaceImage::recopie(const QImage& source, const QRect& zone)
{
    // Source and destination use the same coordinates, so the zone is cut to both images before
    // copying.
    const QRect z = zone & m_image.rect() & source.rect();
    if (z.isEmpty())
        return;
    QPainter peintre(&m_image);
    peintre.setCompositionMode(QPainter::CompositionMode_Source);
    peintre.drawImage(z.topLeft(), source, z);
}

void SurfaceImage::recopieDans(const QImage& source, const QPolygon& pièce, const QRect& zone)
{
    QRect z = pièce.boundingRect().adjusted(-1, -1, 1, 1) & m_image.rect() & source.rect();
    // A null rectangle means no restriction; an empty one that is not null leaves nothing to copy.
    if (!zone.isNull())
        z &= zone;
    if (z.isEmpty() || pièce.size() < 3)
        return;
    QPainterPath découpe;
    découpe.setFillRule(Qt::OddEvenFill);
    découpe.addPolygon(QPolygonF(pièce));
    QPainter peintre(&m_image);
    peintre.setRenderHint(QPainter::Antialiasing, false);
    peintre.setCompositionMode(QPainter::CompositionMode_Source);
    // The rectangle must be set first: the path is then intersected with it, which keeps the copy
    // inside both.
    peintre.setClipRect(z);
    peintre.setClipPath(découpe, Qt::IntersectClip);
    peintre.drawImage(z.topLeft(), source, z);
}

// The surface takes the size and format of the given image. The touched zone stays as it was and
// the callback is not run.
void SurfaceImage::remplaceImage(const QImage& image)
{
    m_image = image;
}

void SurfaceImage::modifiée()
{
    // Calling an empty std::function would throw, and the callback is optional.
    if (m_modifiée)
        m_modifiée();
}

void SurfaceImage::préparePeintre(QPainter& peintre) const
{
    // Tracés nets, pixel par pixel, comme la zone d'image d'origine.
    peintre.setRenderHint(QPainter::Antialiasing, false);
    // The two raster operations work on the bits already in the image: drawing the same figure
    // twice in exclusive-or restores it, and inversion ignores the pen colour.
    switch (modeTracé) {
    case ModeTracé::Copie: peintre.setCompositionMode(QPainter::CompositionMode_SourceOver); break;
    case ModeTracé::OuExclusif: peintre.setCompositionMode(QPainter::RasterOp_SourceXorDestination); break;
    case ModeTracé::Inversion: peintre.setCompositionMode(QPainter::RasterOp_NotDestination); break;
    }
}

QPen SurfaceImage::stylo(Couleur c) const
{
    // Tested before the thickness, so an invisible line stays invisible even when wide.
    if (styleTrait == StyleTrait::Invisible)
        return QPen(Qt::NoPen);
    QPen p(CouleurQt(c));
    if (épaisseur > 1) {
        // Un trait large est toujours plein, à bouts et jointures ronds.
        p.setWidth(épaisseur);
        p.setCapStyle(Qt::RoundCap);
        p.setJoinStyle(Qt::RoundJoin);
        return p;
    }
    p.setWidth(1);
    p.setCosmetic(true);
    p.setJoinStyle(Qt::MiterJoin);
    // Dash lengths count in pen widths, here one pixel: 18 drawn, 6 skipped for the first. Setting
    // a pattern also changes the pen's style, which the choice of caps below relies on; square
    // caps would lengthen each dash.
    switch (styleTrait) {
    case StyleTrait::Tirets: p.setDashPattern({18, 6}); break;
    case StyleTrait::Points: p.setDashPattern({3, 3}); break;
    case StyleTrait::TiretPoint: p.setDashPattern({9, 6, 3, 6}); break;
    case StyleTrait::TiretPointPoint: p.setDashPattern({9, 3, 3, 3, 3, 3}); break;
    default: break;
    }
    // Trait plein : les deux bouts sont tracés ; en pointillés, chaque motif a sa longueur exacte.
    p.setCapStyle(p.style() == Qt::SolidLine ? Qt::SquareCap : Qt::FlatCap);
    return p;
}

QBrush SurfaceImage::brosseRemplissage() const
{
    const Qt::BrushStyle motif = MotifQt(styleRemplissage);
    if (motif == Qt::NoBrush)
        return QBrush(Qt::NoBrush);
    return QBrush(CouleurQt(couleurRemplissage), motif);
}

void SurfaceImage::traceEfface()
{
    m_image.fill(CouleurQt(couleurFond));
    // Replaces the zone instead of widening it, since the whole image has changed.
    m_zone = m_image.rect();
    modifiée();
}

void SurfaceImage::traceLigne(PointDessin a, PointDessin b, Couleur c)
{
    const QPointF pa = versPixels(a), pb = versPixels(b);
    if (!Dessinables({pa.x(), pa.y(), pb.x(), pb.y()}))
        return;
    QPainter peintre(&m_image);
    préparePeintre(peintre);
    peintre.setPen(stylo(c));
    peintre.drawLine(pa, pb);
    touche(QRectF(pa, pb), épaisseur);
    modifiée();
}

void SurfaceImage::traceBoîte(PointDessin a, PointDessin b, Couleur c, bool plein)
{
    const QPointF pa = versPixels(a), pb = versPixels(b);
    if (!Dessinables({pa.x(), pa.y(), pb.x(), pb.y()}))
        return;
    QPainter peintre(&m_image);
    préparePeintre(peintre);
    // A solid box ignores the line and fill styles. The extra pixel includes the far corner: from
    // x = 2 to x = 5, four columns are painted.
    if (plein) {
        // Boîte pleine : remplie de sa couleur, coins compris.
        peintre.fillRect(QRectF(pa, pb).normalized().adjusted(0, 0, 1, 1), CouleurQt(c));
        touche(QRectF(pa, pb), 1);
        modifiée();
        return;
    }
    QRectF cadre = QRectF(pa, pb).normalized();
    if (styleTrait == StyleTrait::PleinIntérieur && épaisseur > 1) {
        // Half the stroke falls outside its path, so a stroke of 4 moves the frame in by 2. The
        // other two bounds stop a small box from turning inside out: 3 pixels wide with a stroke
        // of 10, it moves in by 1.5 at most.
        const double retrait = std::min({épaisseur / 2.0, cadre.width() / 2, cadre.height() / 2});
        cadre.adjust(retrait, retrait, -retrait, -retrait);
    }
    peintre.setPen(stylo(c));
    peintre.setBrush(brosseRemplissage());
    peintre.drawRect(cadre);
    touche(QRectF(pa, pb), épaisseur);
    modifiée();
}

void SurfaceImage::traceCercle(PointDessin centre, double rayon, Couleur c, std::optional<double> début,
                               std::optional<double> fin, double aspect)
{
    const QPointF pc = versPixels(centre);
    const double r = std::abs(longueurXVersTwips(rayon)) / TwipsParPixel;
    const double proportion = std::abs(aspect);
    // Proportion < 1 : le rayon est horizontal ; > 1 : il est vertical.
    double rx = r, ry = r * proportion;
    // With a radius of 100 pixels, a proportion of 0.5 gives 100 across and 50 down, and a
    // proportion of 2 gives 50 across and 100 down: the given radius is always the larger one.
    if (proportion > 1) {
        ry = r;
        rx = r / proportion;
    }
    rx = std::floor(rx + 0.5);
    ry = std::floor(ry + 0.5);
    // Checks the extremes of the ellipse as well as its centre; a proportion that is not a number
    // is stopped here too.
    if (!Dessinables({pc.x(), pc.y(), pc.x() + rx, pc.y() + ry, pc.x() - rx, pc.y() - ry}))
        return;
    if (styleTrait == StyleTrait::PleinIntérieur && épaisseur > 1) {
        rx = std::max(0.0, rx - épaisseur / 2.0);
        ry = std::max(0.0, ry - épaisseur / 2.0);
    }
    const QRectF cadre(pc.x() - rx, pc.y() - ry, 2 * rx, 2 * ry);

    QPainterPath chemin;
    bool fermé = false;
    if (!début && !fin) {
        chemin.addEllipse(cadre);
        fermé = true;
    } else {
        double a = début.value_or(0.0);
        double b = fin.value_or(DeuxPi);
        // Lets through a full turn that rounding has pushed slightly past 2π.
        constexpr double tolérance = 1e-9;
        if (!std::isfinite(a) || !std::isfinite(b) || std::abs(a) > DeuxPi + tolérance
            || std::abs(b) > DeuxPi + tolérance)
            return; // un arc de plus d'un tour ne se trace pas
        // The signs only ask for the radii, so they are read before being removed. Zero cannot
        // carry this request; -2π asks for the radius at angle 0.
        const bool rayonDébut = a < 0, rayonFin = b < 0;
        a = std::abs(a);
        b = std::abs(b);
        double balayage = b - a;
        // From 270° to 90° the difference is -180°, which becomes a sweep of 180° passing through
        // 0°.
        if (balayage <= 0)
            balayage += DeuxPi; // début et fin confondus : l'ellipse entière
        // The sine is subtracted because pixel rows grow downwards while angles turn
        // anticlockwise.
        const QPointF départ(pc.x() + rx * std::cos(a), pc.y() - ry * std::sin(a));
        if (rayonDébut) {
            chemin.moveTo(pc);
            chemin.lineTo(départ);
        } else {
            chemin.moveTo(départ);
        }
        // Qt expects degrees, and would join the current point to the start of the arc with a
        // line; the path is already there, so none appears.
        chemin.arcTo(cadre, a * 180 / std::numbers::pi, balayage * 180 / std::numbers::pi);
        if (rayonFin)
            chemin.lineTo(pc);
        if (rayonDébut && rayonFin) {
            chemin.closeSubpath();
            fermé = true;
        }
    }

    QPainter peintre(&m_image);
    préparePeintre(peintre);
    peintre.setPen(stylo(c));
    // Qt fills an open path as if it were closed, so an arc without both radii must have no brush.
    peintre.setBrush(fermé ? brosseRemplissage() : QBrush(Qt::NoBrush));
    peintre.drawPath(chemin);
    touche(cadre, épaisseur);
    modifiée();
}

void SurfaceImage::tracePoint(PointDessin p, Couleur c)
{
    const QPointF pp = versPixels(p);
    if (!Dessinables({pp.x(), pp.y()}))
        return;
    QPainter peintre(&m_image);
    préparePeintre(peintre);
    if (épaisseur <= 1) {
        peintre.fillRect(QRectF(pp, QSizeF(1, 1)), CouleurQt(c));
    } else {
        // Un point large est un disque du diamètre du trait, centré sur son pixel : ses
        // pixels, rangée par rangée, sont peints chacun une seule fois.
        const double r = épaisseur / 2.0;
        const int demi = int(std::floor(r));
        QPainterPath disque;
        // With a thickness of 5, r is 2.5 and the rows from top to bottom are 3, 5, 5, 5 and 3
        // pixels wide. Painting a pixel twice would cancel it in exclusive-or mode.
        for (int dy = -demi; dy <= demi; ++dy) {
            const int dx = int(std::floor(std::sqrt(r * r - double(dy) * dy)));
            disque.addRect(QRectF(pp.x() - dx, pp.y() + dy, 2 * dx + 1, 1));
        }
        peintre.fillPath(disque, CouleurQt(c));
    }
    touche(QRectF(pp, pp), épaisseur);
    modifiée();
}

void SurfaceImage::tracePolygone(const QList<PointDessin>& sommets)
{
    QPolygonF polygone;
    for (const PointDessin& s : sommets) {
        const QPointF p = versPixels(s);
        // One vertex out of range drops the whole polygon, before anything is painted.
        if (!Dessinables({p.x(), p.y()}))
            return;
        polygone << p;
    }
    QPainter peintre(&m_image);
    préparePeintre(peintre);
    peintre.setPen(stylo(couleurAvant));
    peintre.setBrush(brosseRemplissage());
    peintre.drawPolygon(polygone, Qt::OddEvenFill);
    touche(polygone.boundingRect(), épaisseur);
    modifiée();
}

void SurfaceImage::traceTexte(PointDessin p, const QString& texte, const PoliceLogique& police)
{
    const QPointF coin = versPixels(p);
    if (!Dessinables({coin.x(), coin.y()}) || texte.isEmpty())
        return;
    QFont f = PoliceQt(police);
    if (modeTracé != ModeTracé::Copie)
        f.setStyleStrategy(QFont::NoAntialias); // les opérations sur les bits veulent des pixels entiers
    const QFontMetricsF mesures(f);
    QPainter peintre(&m_image);
    préparePeintre(peintre);
    peintre.setFont(f);
    peintre.setPen(CouleurQt(couleurAvant));
    // Le coin haut gauche reste en place ; la ligne de base tourne autour de lui.
    peintre.translate(coin);
    // The escapement is in tenths of a degree, anticlockwise, while Qt turns clockwise: 900
    // becomes -90 and the text reads upwards.
    peintre.rotate(-police.échappement / 10.0);
    // Text is drawn from its baseline, so the first line starts one ascent below the corner.
    double y = mesures.ascent();
    double largeur = 0;
    for (const QString& ligne : Lignes(texte)) {
        peintre.drawText(QPointF(0, y), ligne);
        y += mesures.height();
        largeur = std::max(largeur, mesures.horizontalAdvance(ligne));
    }
    // Le texte tourne autour de son coin : la zone couvre toutes ses orientations.
    const double portée = largeur + y;
    // Width plus height is never shorter than the diagonal: for 30 by 40, the reach is 70 and the
    // farthest corner is at 50.
    touche(QRectF(coin.x() - portée, coin.y() - portée, 2 * portée, 2 * portée), 1);
    modifiée();
}

double SurfaceImage::mesureLargeurTwips(const QString& texte, const PoliceLogique& police) const
{
    const QFontMetricsF mesures(PoliceQt(police));
    double largeur = 0;
    for (const QString& ligne : Lignes(texte))
        largeur = std::max(largeur, mesures.horizontalAdvance(ligne));
    // The widest line counts, and its fractional width is not rounded to whole pixels.
    return largeur * TwipsParPixel;
}

double SurfaceImage::mesureHauteurTwips(const QString& texte, const PoliceLogique& police) const
{
    const QFontMetricsF mesures(PoliceQt(police));
    // An empty text still measures one line high.
    return Lignes(texte).size() * mesures.height() * TwipsParPixel;
}

// The returned pointer belongs to the cache and must be used before the next call, which may
// remove or replace the entry.
const QImage* SurfaceImage::imageDuFichier(const QString& chemin)
{
    const QFileInfo info(chemin);
    if (chemin.isEmpty() || !info.isFile()) {
        m_imagesLues.remove(chemin);
        return nullptr;
    }
    const auto trouvée = m_imagesLues.constFind(chemin);
    // Both date and size must match, otherwise the file is decoded again.
    if (trouvée != m_imagesLues.constEnd() && trouvée->modifiée == info.lastModified()
        && trouvée->taille == info.size())
        return &trouvée->image;
    QImageReader lecteur(chemin);
    lecteur.setAutoTransform(true);
    QImage lue = lecteur.read();
    if (lue.isNull()) {
        m_imagesLues.remove(chemin);
        return nullptr;
    }
    // The cache is emptied before the new entry is created, so the reference taken next stays
    // valid.
    if (m_imagesLues.size() >= ImagesGardées)
        m_imagesLues.clear();
    ImageLue& gardée = m_imagesLues[chemin];
    gardée.modifiée = info.lastModified();
    gardée.taille = info.size();
    gardée.image = lue.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return &gardée.image;
}

void SurfaceImage::traceImage(const QString& chemin, PointDessin coin, double largeur, double hauteur)
{
    const QPointF a = versPixels(coin);
    // The far corner is rounded as a point, not as a size, so two pictures that share an edge in
    // scale units meet on the same pixel.
    const QPointF b = versPixels({coin.x + largeur, coin.y + hauteur});
    if (!Dessinables({a.x(), a.y(), b.x(), b.y()}) || a.x() == b.x() || a.y() == b.y())
        return;
    const QImage* image = imageDuFichier(chemin);
    if (!image)
        return; // fichier absent ou illisible : rien n'est peint
    QPainter peintre(&m_image);
    // L'image copie ses pixels quel que soit le mode de tracé ; une taille négative la retourne.
    peintre.setCompositionMode(QPainter::CompositionMode_SourceOver);
    peintre.translate(a);
    // From x = 50 to x = 20, the axis is flipped around 50 and a width of 30 is drawn, mirrored,
    // back to 20.
    peintre.scale(b.x() > a.x() ? 1 : -1, b.y() > a.y() ? 1 : -1);
    peintre.drawImage(QRectF(0, 0, std::abs(b.x() - a.x()), std::abs(b.y() - a.y())), *image);
    touche(QRectF(a, b), 1);
    modifiée();
}
