/*
 * Draws the compass rose of the solar diagram and computes the geometry it rests on.
 * CalculeGéométrie turns the image size and the bar value into a centre, a radius and an
 * orientation. TraceRose then walks two tables in step, one for the lines and one for their names,
 * and appends the result to the caller's list. Line ends and label anchors are both points at a
 * distance from the centre along the turned angle, and each label is then moved back from its
 * anchor by half its width.
 */
#include "sunpath/rose_des_vents.h"

#include "core/conversion_entier.h"
#include "core/nombres.h"
#include "sunpath/course_soleil.h"
#include "sunpath/mesure_textes.h"
#include "sunpath/trace_fleche.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Reaches the solid lines only: TracéFlèche draws the dashed ones in Couleurs::Bleu, 1 pixel
// thick, whatever it is given.
constexpr quint32 BleuARGB = 0xFF0000FFu;

struct Diamètre {
    double b;           // angle, degrés, avant l'orientation
    double dDébut;      // distance du premier bout, au-delà de `Rayon`
    double dFin;        // distance du second bout
    double épaisseur;
    bool flèche;        // pointe pleine au premier bout
    StyleTraitFlèche style;
};

// Les huit diamètres, dans l'ordre du tracé.
constexpr std::array<Diamètre, 8> Diamètres{{
    {90, 40, 10, 2, true, StyleTraitFlèche::Plein},
    {180, 10, 10, 1, false, StyleTraitFlèche::Plein},
    {45, 10, 10, 1, false, StyleTraitFlèche::TiretsLongs},
    {-45, 10, 10, 1, false, StyleTraitFlèche::TiretsLongs},
    {-22.5, 10, 10, 1, false, StyleTraitFlèche::TiretCourtLong},
    {-67.5, 10, 10, 1, false, StyleTraitFlèche::TiretCourtLong},
    {67.5, 10, 10, 1, false, StyleTraitFlèche::TiretCourtLong},
    {22.5, 10, 10, 1, false, StyleTraitFlèche::TiretCourtLong},
}};

struct Libellé {
    const char16_t* texte;
    int bout;       // −1 premier bout, +1 second
    // Negative for Oso and Sse, whose anchors fall 10 pixels inside the horizon circle.
    double d;       // distance de l'ancrage, au-delà de `Rayon`
    double ψ;       // décalage, degrés, au-delà de l'orientation
    double α;       // angle du texte, au-delà de l'orientation
    qint16 taille;
    bool gras;
};

// Deux libellés par diamètre, dans l'ordre du tracé.
constexpr std::array<std::array<Libellé, 2>, 8> Libellés{{
    {{{u"Nord (géographique)", -1, 65, 0, 0, 15, true}, {u"Sud", 1, 15, 0, 0, 15, true}}},
    {{{u"Est", -1, 13, 90, 90, 15, true}, {u"Ouest", 1, 35, 90, 90, 15, true}}},
    {{{u"NO", -1, 35, 45, 45, 15, true}, {u"SE", 1, 10, 45, 45, 15, true}}},
    {{{u"SO", -1, 10, -45, -45, 15, true}, {u"NE", 1, 35, -45, -45, 15, true}}},
    {{{u"Oso", -1, -10, -22.5, -67.5, 12, false}, {u"Ene", 1, 45, -22.5, -67.5, 12, false}}},
    {{{u"Sso", -1, 15, -67.5, -22.5, 12, false}, {u"Nne", 1, 15, -67.5, -22.5, 12, false}}},
    {{{u"Nno", -1, 40, 67.5, 22.5, 12, false}, {u"Sse", 1, -10, 67.5, 22.5, 12, false}}},
    {{{u"Ono", -1, 15, 22.5, 67.5, 12, false}, {u"Ese", 1, 15, 22.5, 67.5, 12, false}}},
}};

// With y downwards, b = 90 and s = −1 give a point d pixels above the centre; b = 180 and s = −1
// give one d pixels to its right, where Est is written.
PointDessin Bout(const GéométrieDiagramme& g, double b, int s, double d)
{
    const double rad = b * CourseSoleil::Pi() / 180;
    return {g.CentreX + s * d * std::cos(rad), g.CentreY + s * d * std::sin(rad)};
}

} // namespace

GéométrieDiagramme CalculeGéométrie(double largeurImage, double hauteurImage, int valeurBarre)
{
    GéométrieDiagramme g;
    g.CentreX = float(largeurImage / 2);
    g.CentreY = float(hauteurImage / 2);
    g.Rayon = double(std::min(g.CentreX, g.CentreY)) - 80;
    // Un tour entier ne change rien : 3600 dessine exactement comme 0.
    g.Orientation = std::fmod(valeurBarre / 10.0, 360.0);
    // fmod keeps the sign of its operand: a bar value of −50 gives −5, then 355.
    if (g.Orientation < 0)
        g.Orientation += 360;
    return g;
}

PointDessin CoinTexteCentré(PointDessin ancrage, double largeur, double ψ)
{
    // At ψ = 90 a text 40 pixels wide has its corner 20 pixels below the anchor.
    const double rad = ψ * CourseSoleil::Pi() / 180;
    return {ancrage.x - largeur / 2 * std::cos(rad), ancrage.y + largeur / 2 * std::sin(rad)};
}

AxeNordSud TraceRose(const GéométrieDiagramme& g, const MesureTextes& mesure, ListeAffichage& liste)
{
    AxeNordSud axe;
    const double θ = g.Orientation;
    for (size_t i = 0; i < Diamètres.size(); ++i) {
        const Diamètre& dia = Diamètres[i];
        // b turns clockwise on the screen and ψ counter-clockwise, so subtracting θ here and
        // adding it to the label angles turns both the same way.
        const double b = dia.b - θ;
        const PointDessin début = Bout(g, b, -1, g.Rayon + dia.dDébut);
        const PointDessin fin = Bout(g, b, 1, g.Rayon + dia.dFin);
        // Relies on the North-South diameter staying first in the table.
        if (i == 0) {
            axe.PointNord = {float(début.x), float(début.y), true};
            axe.PointSud = {float(fin.x), float(fin.y), true};
        }
        // At thickness 2 the North head is 20 × 2 = 40 pixels long and its tip lies at Rayon + 40,
        // so its base falls on the horizon circle, to within rounding.
        for (const ÉlémentAffiché& e : TracéFlèche(20, 10, début.x, début.y, fin.x, fin.y, BleuARGB,
                                                    dia.épaisseur, dia.flèche, false, dia.style))
            liste.append(e);
        // Row i of Libellés names the ends of row i of Diamètres; the two tables must be reordered
        // together.
        for (const Libellé& l : Libellés[i]) {
            const QString texte = QString::fromUtf16(l.texte);
            const PointDessin ancrage = Bout(g, b, l.bout, g.Rayon + l.d);
            PoliceTexte police;
            police.Taille = l.taille;
            police.Gras = l.gras;
            police.Angle = EnEntierBorné<qint16>(θ + l.α);
            police.Nom = QStringLiteral("Arial");
            liste.append(TexteAffiché{texte, CoinTexteCentré(ancrage, mesure.largeurMesurée(texte), θ + l.ψ),
                                      police, CouleurDessin});
        }
    }
    return axe;
}
