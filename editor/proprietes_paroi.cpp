/*
 * Fills the property grid for one part of a wall: heights, openings, areas, U and Tau, in
 * consecutive rows from row 4. The grid is also an input, since the gross area is computed from
 * cells read back from it, so row 2 must hold the length beforehand. The last row written is
 * returned, and the finishing pass takes such a row to blank what a longer display left below.
 */
#include "editor/proprietes_paroi.h"

#include "core/grille.h"
#include "core/nombres.h"

namespace {

QString Formaté(double valeur, const QString& masque)
{
    QString t = FormatMasque(valeur, masque);
    return t.replace(u',', u'.');
}

const QString MasqueSurface = QStringLiteral("##,##0.00");
const QString MasqueCoefficient = QStringLiteral("0.00");

} // namespace

int ÉcritLignesParoi(Grille& g, const PartieParoi& p, const BaiesMontrées& baies, const SurfaceMenuiserie& surface,
                     int colonnesBaies)
{
    const auto ligne = [&g](int r, const QString& libellé, const QString& valeur) {
        g.fixeTexte(r, 0, libellé);
        g.fixeTexte(r, 1, valeur);
    };
    ligne(4, QStringLiteral("HSP XY1 (m)"), p.hauteurDébut);
    ligne(5, QStringLiteral("HSP moy. (m)"), p.hauteurMilieu);
    ligne(6, QStringLiteral("HSP XY2 (m)"), p.hauteurFin);
    int r = 7;

    if (baies.source == BaiesMontrées::Source::ListeBaies) {
        const QList<BaieParoi> liste = LitListeBaies(baies.listeBaies);
        for (qsizetype n = 0; n < liste.size(); ++n) {
            // Skipped entries keep their number: counts 2, 0, 1 give n° 1 and n° 3 on adjacent
            // rows.
            if (ValeurNumérique(liste[n].nombre) <= 0)
                continue;
            ligne(r++, QStringLiteral("Baie n° ") + QString::number(n + 1) + QStringLiteral(" (nb)"), liste[n].nombre);
        }
    } else if (colonnesBaies >= 2) {
        for (int k = 1; k <= baies.nombreTypesBaies; ++k) {
            // Cells are stored row by row: with 3 columns, type 2 starts at cell 3 and its count
            // is cell 4.
            const qsizetype i = qsizetype(k - 1) * colonnesBaies;
            if (i + 1 >= p.cellules.size())
                break;
            const QString& nombre = p.cellules[i + 1];
            if (nombre.isEmpty() || nombre == QStringLiteral("0"))
                continue;
            ligne(r++, QStringLiteral("Baie type ") + QString::number(k) + QStringLiteral(" (nb)"), nombre);
        }
    }

    const double brute = ValeurNumérique(g.texte(2, 1)) * ValeurNumérique(g.texte(5, 1));
    ligne(r, QStringLiteral("Surface brute (m²)"), Formaté(brute, MasqueSurface));
    // The net area starts from the gross as displayed: 3.33 × 2.51 = 8.3583 is reread as 8.36.
    const double bruteRelue = ValeurNumérique(g.texte(r, 1));
    ++r;

    // Les baies de la partie retirées : la surface d'une baie d'un type inconnu est celle
    // du type précédent.
    double retrait = 0, unité = 0;
    // The deduction uses the part's cells whichever source listed the openings. A width below 2
    // has no count column, and 0 would never advance the loop.
    if (colonnesBaies >= 2) {
        for (qsizetype i = 0; i + 1 < p.cellules.size(); i += colonnesBaies) {
            const double nombre = ValeurNumérique(p.cellules[i + 1]);
            if (nombre <= 0)
                continue;
            // Before any known type the unit area is 0, so nothing is deducted.
            if (surface)
                if (const std::optional<double> s = surface(p.cellules[i]))
                    unité = *s;
            retrait += nombre * unité;
        }
    }
    ligne(r++, QStringLiteral("Surface nette (m²)"), Formaté(bruteRelue - retrait, MasqueSurface));
    ligne(r++, QStringLiteral("Coef. U (W/m².K)"), Formaté(UDuTypeParoi(p.typeParoi), MasqueCoefficient));
    ligne(r, QStringLiteral("Coef. Tau"), Formaté(ValeurNumérique(p.tau), MasqueCoefficient));
    return r;
}

void FinitGrillePropriétés(Grille& g, int dernière)
{
    for (int r = 1; r < g.lignes(); ++r) {
        for (int c = 0; c < g.colonnes(); ++c) {
            if (c <= 1)
                g.format(r, c).alignement = AlignementCellule::DroiteCentre;
            if (r > dernière)
                g.fixeTexte(r, c, QString());
        }
    }
}
