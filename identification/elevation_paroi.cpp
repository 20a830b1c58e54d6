/*
 * Turns the openings listed in a grid into a drawn elevation of one wall. Rows are parsed from
 * their text cells into openings, those openings and the wall's size become a flat list of
 * coloured shapes, and that list is then painted on a surface. The geometry step touches no
 * surface, so the width and height it receives must be in the units the surface is scaled to when
 * the shapes are painted. Shapes are painted in list order, so later ones cover earlier ones.
 */
#include "identification/elevation_paroi.h"

#include "core/conversion_entier.h"
#include "core/grille.h"
#include "core/nombres.h"
#include "core/surface_dessin.h"

#include <algorithm>
#include <cmath>

namespace {

// Bornes de ce qu'une cellule venue d'un fichier peut demander au dessin.
constexpr int NombreMaxParType = 9999;
// Shared by all the types of a wall, whereas the limit above applies to each grid row.
constexpr int BaiesMaxTracées = 2000;
constexpr int VantauxMax = 50;

QString avecPoint(QString t)
{
    return t.replace(u',', u'.');
}

} // namespace

// The cell is cut at fixed offsets around its two markers, and its last three characters are
// dropped. ": L 1,20 x H 2,15 m." gives "1.20" and "2.15". The size test guarantees that those
// three characters lie after the start of the height.
std::optional<DimensionsBaie> RechercheLongueur(const QString& cellule)
{
    const qsizetype l = cellule.indexOf(QStringLiteral(": L"));
    const qsizetype x = cellule.indexOf(QStringLiteral(" x "));
    if (l < 0 || x < 0 || cellule.size() < x + 5 + 3)
        return std::nullopt;
    QString largeur = cellule.mid(l + 4);
    const qsizetype fin = largeur.indexOf(QStringLiteral(" x "));
    if (fin < 0)
        return std::nullopt;
    largeur.truncate(fin);
    QString hauteur = cellule.mid(x + 5);
    hauteur.chop(3);
    return DimensionsBaie{avecPoint(largeur), avecPoint(hauteur)};
}

std::optional<DonnéesBaie> RechercheDimensions(const QString& cellule)
{
    const QStringList champs = cellule.split(u'$');
    if (champs.size() < 7)
        return std::nullopt;
    DonnéesBaie d;
    d.Seuil = champs[0];
    d.NbVantaux = ValeurNumérique(champs[1]);
    d.HCoffre = ValeurNumérique(champs[2]);
    d.HAllège = ValeurNumérique(champs[3]);
    d.HImposte = ValeurNumérique(champs[4]);
    d.Check01 = ValeurNumérique(champs[5]);
    // Taken from the last character of the whole cell, not from the seventh field, so only a
    // single digit can be read.
    d.Check02 = ValeurNumérique(cellule.right(1));
    return d;
}

std::optional<DonnéesBaie> RechercheDimensions(const Grille& baies, int CompteLigne)
{
    if (CompteLigne < 0 || CompteLigne >= baies.lignes() || ColonneDonnéesBaie >= baies.colonnes())
        return std::nullopt;
    return RechercheDimensions(baies.texte(CompteLigne, ColonneDonnéesBaie));
}

QList<BaieÉlévation> BaiesDeLaGrille(const Grille& baies)
{
    QList<BaieÉlévation> liste;
    if (baies.colonnes() <= ColonneDonnéesBaie)
        return liste;
    for (int l = 1; l < baies.lignes(); ++l) {
        // Row 0 is never read. The negated comparison also drops a count that is not a number.
        const double nombre = ValeurNumérique(baies.texte(l, 1));
        if (!(nombre > 0))
            continue;
        const std::optional<DimensionsBaie> dimensions = RechercheLongueur(baies.texte(l, ColonneDimensionsBaie));
        const std::optional<DonnéesBaie> données = RechercheDimensions(baies, l);
        if (!dimensions || !données)
            continue;
        BaieÉlévation b;
        // Rounded down before the cap: 2.7 gives 2, while 0.5 gives 0 and the row is then left
        // out.
        b.nombre = std::min(EnEntierBorné<int>(nombre, Arrondi::Inférieur), NombreMaxParType);
        b.largeur = ValeurNumérique(dimensions->largeur);
        b.hauteur = ValeurNumérique(dimensions->hauteur);
        b.données = *données;
        if (b.nombre > 0)
            liste.append(b);
    }
    return liste;
}

ÉlévationParoi CalculeÉlévation(double longueur, double hauteurDépart, double hauteurArrivée,
                                const QList<BaieÉlévation>& baies, double W, double Hp)
{
    using Genre = FormeÉlévation::Genre;
    namespace C = CouleursÉlévation;
    namespace K = CotesÉlévation;
    ÉlévationParoi é;
    const double Lmm = longueur * 1000;
    if (!(Lmm > 0) || !(W > 0) || !(Hp > 0))
        return é;
    é.tracée = true;
    const double H0mm = std::max(0.0, hauteurDépart * 1000);
    const double H2mm = std::max(0.0, hauteurArrivée * 1000);
    const double Hmax = H0mm >= H2mm ? H0mm : H2mm;
    // The tighter direction sets the single scale, which keeps proportions. With W and Hp both
    // 100, a wall 5000 long and 2500 high compares 50 with 25, so the width decides. A zero height
    // always takes the width branch, which avoids dividing by Hmax.
    const double s = Lmm / W > Hmax / Hp ? (W - K::Marge) / Lmm : (Hp - K::Marge) / Hmax;
    é.échelle = s;

    const double cx = W / 2, cy = Hp / 2;
    const double xL = cx - s * Lmm / 2, xR = cx + s * Lmm / 2;
    // Y grows downwards: heights are subtracted from the ground line, and unequal end heights give
    // a sloping top.
    const double yB = cy + s * Hmax / 2;
    const double yT0 = yB - s * H0mm, yT2 = yB - s * H2mm;
    é.xGauche = xL;
    é.xDroite = xR;
    é.ySol = yB;
    auto trait = [&](double x1, double y1, double x2, double y2) {
        é.formes.append({Genre::Trait, x1, y1, x2, y2, C::Contour});
    };
    auto rectangle = [&](Genre g, double x1, double y1, double x2, double y2, Couleur c) {
        é.formes.append({g, x1, y1, x2, y2, c});
    };
    trait(xL, yB, xR, yB);
    trait(xL, yB, xL, yT0);
    trait(xR, yB, xR, yT2);
    trait(xL, yT0, xR, yT2);

    double totW = 0;
    int totN = 0;
    for (const BaieÉlévation& b : baies) {
        totW += b.largeur * 1000 * b.nombre;
        totN += b.nombre;
    }
    if (totN == 0)
        return é;

    // Les baies se suivent entre les deux bouts du contour, un intervalle avant chacune et
    // un après la dernière.
    const double gap = (s * Lmm - s * totW) / (totN + 1);
    const double m = K::Montant * s;
    double x = xL;
    int tracées = 0;
    for (const BaieÉlévation& b : baies) {
        const DonnéesBaie& d = b.données;
        for (int i = 0; i < b.nombre && tracées < BaiesMaxTracées; ++i, ++tracées) {
            const double xl = x + gap;
            const double xr = xl + s * b.largeur * 1000;
            const double yb = d.Seuil == u"Vrai" ? yB - s * K::Allège : yB;
            const double yt = yb - s * b.hauteur * 1000;
            rectangle(Genre::Plein, xl, yt, xr, yb, C::Cadre);
            rectangle(Genre::Contour, xl, yt, xr, yb, C::BordBaie);
            // Runs down the opening from its top: the box, then the transom, each move it, and the
            // leaves start below whatever was present.
            double c = yt;
            if (d.HCoffre > 0) {
                const double bas = c + s * 1000 * d.HCoffre;
                rectangle(Genre::Plein, xl, c, xr, bas, C::Coffre);
                c = bas;
            }
            if (d.HImposte > 0) {
                const double bas = c + m + s * 1000 * d.HImposte;
                rectangle(Genre::Plein, xl + m, c + m, xr - m, bas, d.Check02 == 0 ? C::Vitrage : C::Opaque);
                c = bas;
            }
            const double n = d.NbVantaux;
            // A fractional, zero or excessive leaf count draws no leaves, but the frame, box and
            // transom remain.
            const bool vantaux = n >= 1 && n <= VantauxMax && n == std::floor(n);
            // Two leaves in 1.20 m: 1.20 less three times 0.07 leaves 0.99, so 0.495 m each.
            const double sw = vantaux ? s * 1000 * (b.largeur - 0.07 * (n + 1)) / n : 0;
            if (vantaux && sw > 0) {
                const double gt = c + m;
                const double gb = yb - s * 1000 * (d.HAllège + 0.12);
                double a = xl;
                for (int v = 0; v < int(n); ++v) {
                    rectangle(Genre::Plein, a + m, gt, a + m + sw, gb, C::Vitrage);
                    a = a + m + sw;
                }
                if (d.HAllège > 0) {
                    a = xl;
                    for (int v = 0; v < int(n); ++v) {
                        rectangle(Genre::Plein, a + m, gb + m, a + m + sw, yb - K::Soubassement * s,
                                  d.Check01 == 0 ? C::Vitrage : C::Opaque);
                        a = a + m + sw;
                    }
                }
            }
            // The next gap starts from this right edge, including across a change of type.
            x = xr;
        }
    }
    return é;
}

void ÉchelleMillimètres(SurfaceDessin& surface)
{
    surface.échelle(0, 0, surface.largeurTwips() / TwipsParMillimètre, surface.hauteurTwips() / TwipsParMillimètre);
}

void DessineParoi(SurfaceDessin& surface, const ÉlévationParoi& élévation)
{
    // Leaves before clearing, so the surface keeps its previous content when there is no valid
    // elevation.
    if (!élévation.tracée)
        return;
    LotTracés lot(surface);
    surface.efface();
    surface.épaisseur = 1;
    for (const FormeÉlévation& f : élévation.formes) {
        switch (f.genre) {
        case FormeÉlévation::Genre::Trait: surface.ligne(f.x1, f.y1, f.x2, f.y2, f.couleur); break;
        case FormeÉlévation::Genre::Contour: surface.boîte(f.x1, f.y1, f.x2, f.y2, f.couleur, false); break;
        case FormeÉlévation::Genre::Plein: surface.boîte(f.x1, f.y1, f.x2, f.y2, f.couleur, true); break;
        }
    }
}
