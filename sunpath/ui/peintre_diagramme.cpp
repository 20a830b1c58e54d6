/*
 * Draws a display list by visiting its elements in order, so that a later one covers those before
 * it. Each kind of element sets the pen, brush or font it needs on the one shared painter, since
 * what the previous element set is still there. The text measurements build their fonts by the
 * same helpers as the drawing, so both agree on sizes.
 */
#include "sunpath/ui/peintre_diagramme.h"

#include "core/texte_sur_dessin.h"
#include "core/ui/couleur_qt.h"
#include "core/ui/police_qt.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPolygonF>

#include <cmath>

namespace {

QFont PoliceDe(const PoliceTexte& police)
{
    const std::optional<PoliceLogique> logique = CréePoliceLogique(police);
    // Without a logical font, the text falls back on the application's default font.
    return logique ? PoliceQt(*logique) : QFont();
}

QPen Stylo(Couleur couleur, double épaisseur, AllureTrait allure, BoutTrait bout)
{
    QPen stylo(CouleurQt(couleur));
    // Qt counts dash lengths in pen widths: at width 1 a dash of 15 is 15 pixels, at width 3 it
    // would be 45.
    stylo.setWidthF(allure == AllureTrait::Plein ? épaisseur : 1.0);
    stylo.setCapStyle(bout == BoutTrait::Rond ? Qt::RoundCap : Qt::FlatCap);
    stylo.setJoinStyle(Qt::RoundJoin);
    switch (allure) {
    case AllureTrait::Plein:
        break;
    case AllureTrait::Pointillé:
        // Overrides `bout`: a round cap lengthens each dash at both ends and would fill the
        // one-pixel gaps.
        stylo.setCapStyle(Qt::FlatCap);
        stylo.setDashPattern({1, 1});
        break;
    case AllureTrait::TiretsLongs:
        stylo.setCapStyle(Qt::FlatCap);
        stylo.setDashPattern({15, 4, 15, 4});
        break;
    case AllureTrait::TiretCourtLong:
        stylo.setCapStyle(Qt::FlatCap);
        stylo.setDashPattern({5, 2, 15, 2});
        break;
    }
    return stylo;
}

QPointF VersQt(PointDessin p)
{
    return {p.x, p.y};
}

struct Peint {
    QPainter& p;

    void operator()(const TraitAffiché& t) const
    {
        p.setPen(Stylo(t.couleur, t.épaisseur, t.allure, t.bout));
        p.drawLine(VersQt(t.début), VersQt(t.fin));
    }
    void operator()(const CercleAffiché& c) const
    {
        p.setPen(Stylo(c.couleur, c.épaisseur, c.allure, BoutTrait::Plat));
        // Without this, a circle drawn after a polygon would be filled with its colour.
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(VersQt(c.centre), c.rayon, c.rayon);
    }
    void operator()(const PolygoneAffiché& g) const
    {
        QPolygonF polygone;
        for (const PointDessin& s : g.sommets)
            polygone << VersQt(s);
        p.setPen(Qt::NoPen);
        p.setBrush(CouleurQt(g.remplissage));
        p.drawPolygon(polygone, Qt::OddEvenFill);
    }
    void operator()(const TexteAffiché& t) const
    {
        const QFont police = PoliceDe(t.police);
        // The translation and rotation would otherwise add up and shift every later element.
        p.save();
        p.setFont(police);
        p.setPen(CouleurQt(t.couleur));
        p.translate(VersQt(t.coin));
        // Qt turns clockwise for positive angles, so a positive Angle turns the text
        // counterclockwise: 90 makes it read upwards.
        p.rotate(-t.police.Angle);
        // drawText takes the baseline, so going down by the ascent puts the top of the text at the
        // corner.
        p.drawText(QPointF(0, QFontMetricsF(police).ascent()), t.texte);
        p.restore();
    }
};

} // namespace

void PeintDiagramme(QPainter& peintre, const ListeAffichage& liste)
{
    // Gives the caller back its own pen, brush and render hints at the end.
    peintre.save();
    peintre.setRenderHint(QPainter::Antialiasing, false);
    for (const ÉlémentAffiché& e : liste)
        std::visit(Peint{peintre}, e);
    peintre.restore();
}

void PeintDiagramme(QImage& image, Couleur fond, const ListeAffichage& liste)
{
    image.fill(CouleurQt(fond));
    QPainter peintre(&image);
    PeintDiagramme(peintre, liste);
}

QFont PoliceÉtiquettesSite()
{
    PoliceLogique p;
    p.hauteur = -11; // 8,25 points
    p.nom = QStringLiteral("MS Sans Serif");
    return PoliceQt(p);
}

MesureTextesQt::MesureTextesQt()
    : m_étiquettes(PoliceÉtiquettesSite())
{
    PoliceTexte mesure;
    mesure.Taille = 15;
    mesure.Nom = QStringLiteral("MS Sans Serif");
    m_mesure = PoliceDe(mesure);
}

double MesureTextesQt::largeurMesurée(const QString& texte) const
{
    return QFontMetricsF(m_mesure).horizontalAdvance(texte);
}

// The height is that of one line of the font, the same for an empty text.
double MesureTextesQt::hauteurÉtiquette(const QString&) const
{
    return QFontMetricsF(m_étiquettes).height();
}

double MesureTextesQt::largeurÉtiquette(const QString& texte) const
{
    // L'étiquette prend la taille de son texte, arrondie au pixel supérieur.
    return std::ceil(QFontMetricsF(m_étiquettes).horizontalAdvance(texte)) + 1;
}

QSizeF MesureTextesQt::boîteTexte(const QString& texte, const PoliceTexte& police) const
{
    const QFontMetricsF mesure(PoliceDe(police));
    return {mesure.horizontalAdvance(texte), mesure.height()};
}

QRectF MesureTextesQt::encreTexte(const QString& texte, const PoliceTexte& police) const
{
    // Le peintre pose la ligne de base du texte sous son coin, à la hauteur des hampes de la
    // police (`ascent`).
    const QFontMetricsF mesure(PoliceDe(police));
    return mesure.tightBoundingRect(texte).translated(0, mesure.ascent());
}
