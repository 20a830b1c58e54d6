/*
 * Works out the heat a floor-heating tube gives off upward, downward and in total, and writes it
 * to the results grid with one column per laying pitch. CalculEmission leads: it settles the tube,
 * reads the floor values through LitCôtésPlancher, then calls ÉmissionTube for the pitch columns.
 * Missing data comes back to it as zeros or an empty optional, which it turns into an end state
 * while blanking the result rows. The layer sheet must be calculated beforehand, because its
 * resistances and shares are read back from cell text.
 */
#include "floorheating/emission_tubes.h"

#include "core/nombres.h"
#include "floorheating/feuille_couches_plancher.h"
#include "floorheating/tube_etude.h"

#include <cmath>
#include <numbers>

using namespace FeuilleCouches;

namespace {
constexpr double Pi = std::numbers::pi;

double Relue(QString t)
{
    // Both decimal signs are accepted: "0,45" and "0.45" read as 0.45.
    t.replace(u',', u'.');
    return ValeurNumérique(t);
}

void VideRésultats(Grille& tableau)
{
    for (int l = TableauÉmission::LigneHaute; l <= TableauÉmission::LignePourcentage; ++l) {
        for (int c = TableauÉmission::PremièreColonnePas; c <= TableauÉmission::DernièreColonnePas; ++c)
            tableau.fixeTexte(l, c, QString());
    }
}
} // namespace

double RésistanceParoiTube(const DonnéesTube& tube)
{
    // di + e is the mean diameter of the wall, in mm like e. With e = 2, di = 16 and a
    // conductivity of 0.4: 0.002 / (0.4 × π × 0.018) ≈ 0.088 m.K/W.
    return (tube.épaisseur / 1000) / (tube.conductivité * Pi * (tube.diamètreIntérieur + tube.épaisseur) / 1000);
}

bool PartCalculable(double a)
{
    // The bounds must stay excluded: at a = 1 the floating-point sine of π is about 1e-16, not 0,
    // so the logarithm would yield a finite, meaningless number. NaN is refused too.
    return a > 0 && a < 1;
}

std::optional<ÉmissionPas> ÉmissionTube(const CôtésPlancher& côtés, const DonnéesTube& tube, double pas)
{
    // Written as !(x > 0) rather than x <= 0 so that NaN is rejected as well.
    if (!(côtés.Ru > 0) || !(côtés.Rd > 0) || !PartCalculable(côtés.a))
        return std::nullopt;
    if (!(tube.diamètreExtérieur > 0) || !(tube.épaisseur > 0) || !(tube.conductivité > 0)
        || !(tube.diamètreIntérieur + tube.épaisseur > 0) || !(pas > 0))
        return std::nullopt;
    const double H = côtés.Ru + côtés.Rd;
    const double r = tube.diamètreExtérieur / 2000;
    const double A1 = std::log(2 * H / r) / (2 * Pi) - 0.5;
    const double A2 = std::log(std::sin(Pi * côtés.a) / Pi) / (2 * Pi);
    const double E = std::exp(-Pi * pas / (2 * H));
    double S = 0;
    // With pas and H positive E stays below 1, which keeps 1 - E2n positive. For a pitch so tiny
    // that E rounds to 1, the term becomes infinite and the isfinite test below refuses the
    // result.
    for (int n = 1; n <= 10; ++n) {
        const double s = std::sin(n * Pi * côtés.a);
        const double E2n = std::pow(E, 2 * n);
        S += (1.0 / n) * s * s * E2n / (1 - E2n);
    }
    const double B = 0.5 + A2 + (2 / Pi) * (2 * S / Pi);
    const double R = B + A1 + RésistanceParoiTube(tube);
    if (!(R > 0) || !std::isfinite(R))
        return std::nullopt;
    ÉmissionPas e;
    e.haute = côtés.a / R;
    e.basse = côtés.b / R;
    e.totale = 1 / R;
    // R cancels out, so this is 100 × b whatever the pitch: b = 0.12 gives 12 in each column.
    e.pourcentageBasse = 100 * e.basse / e.totale;
    return e;
}

CôtésPlancher LitCôtésPlancher(const Grille& feuille)
{
    // La ligne de l'axe : la première dont la colonne 0 porte son texte, au plus la ligne 9.
    int axe = LigneAxe;
    for (int l = 0; l < LigneAxe; ++l) {
        if (feuille.texte(l, ColonneNuméro) == TexteAxe) {
            axe = l;
            break;
        }
    }
    CôtésPlancher c;
    // An axis on row 0 has no row above it to read; the zeros returned make CalculEmission end
    // with RésistancesAbsentes.
    if (axe < 1)
        return c;
    // Columns are counted from the right edge: with 11 columns, resistances come from column 10
    // and shares from column 6.
    const int dernière = feuille.colonnes() - 1;
    c.Ru = Relue(feuille.texte(axe - 1, dernière));
    c.Rd = Relue(feuille.texte(axe + 1, dernière));
    c.a = Relue(feuille.texte(axe - 1, dernière - 4));
    c.b = Relue(feuille.texte(axe + 1, dernière - 4));
    return c;
}

RésultatÉmission CalculEmission(const Grille& feuille, Grille& tableau, const CatalogueTubes& catalogue)
{
    using namespace TableauÉmission;
    RésultatÉmission r;

    // 1 et 2. La liste des tubes et le tube choisi.
    r.liste = catalogue.listeTubes();
    const QString caseTube = tableau.texte(LigneTube, PremièreColonnePas);
    if (EstBlanc(caseTube))
        r.sélection = r.liste.isEmpty() ? -1 : 0;
    else
        r.sélection = int(r.liste.indexOf(caseTube));

    // The list and the selection are already in r, so the window receives them on failure too.
    auto échec = [&](RésultatÉmission::Fin fin, const QString& indication) {
        VideRésultats(tableau);
        r.fin = fin;
        r.indication = indication;
        return r;
    };

    // 3 et 4. Le tube et ses dimensions : celui de la liste, ou un tube du catalogue que la
    // liste ne propose pas (le tube d'une boucle de l'étude hors de ses diamètres).
    QString matière, désignation;
    std::optional<DonnéesTube> tube;
    // A selection of -1 with a filled cell means a tube outside the list, so the cell's own text
    // is looked up.
    const QString choisi = r.sélection >= 0 ? r.liste.at(r.sélection) : caseTube;
    if (SépareÉlémentTube(choisi, &matière, &désignation))
        tube = catalogue.tube(matière, désignation);
    // La case dit qu'aucun tube n'est choisi : la fenêtre dit pourquoi (tube_etude.h).
    if (!tube && caseTube == TextesTubes::AucunTube)
        return échec(RésultatÉmission::Fin::TubeInconnu, QString());
    if (!tube) {
        QString indication = r.liste.isEmpty()
            ? QStringLiteral("Le catalogue des tubes ne propose aucun tube de diamètre extérieur compris "
                             "entre 15 et 23 mm.")
            : QStringLiteral("Le tube « %1 » n'est pas dans le catalogue des tubes, ou ses dimensions y "
                             "sont incomplètes : choisir un tube dans la liste.")
                  .arg(r.sélection >= 0 ? r.liste.at(r.sélection) : caseTube);
        if (!catalogue.erreurs().isEmpty())
            indication += u'\n' + catalogue.erreurs().join(u'\n');
        return échec(RésultatÉmission::Fin::TubeInconnu, indication);
    }

    // 6 et 7. Les valeurs du plancher.
    const CôtésPlancher côtés = LitCôtésPlancher(feuille);
    // Exactly 0 stands for "not calculated". A negative resistance passes here and is refused by
    // ÉmissionTube.
    if (côtés.Ru == 0 || côtés.Rd == 0)
        return échec(RésultatÉmission::Fin::RésistancesAbsentes, QString());
    if (!PartCalculable(côtés.a)) {
        return échec(RésultatÉmission::Fin::PartIncalculable,
                     QStringLiteral("La part de la chaleur vers le haut vaut %1 : l'émission des tubes ne "
                                    "peut être calculée que pour une part comprise entre 0 et 1 (exclus). "
                                    "Vérifier les couches des deux côtés de l'axe des tubes.")
                         .arg(FormatMasque(côtés.a, QStringLiteral("#0.000"))));
    }

    // 8 et 9. Une colonne par pas de pose.
    for (int c = PremièreColonnePas; c <= DernièreColonnePas; ++c) {
        const std::optional<ÉmissionPas> e = ÉmissionTube(côtés, *tube, PasDePose(c));
        // A failure at a later pitch also blanks the columns already written, so no partial table
        // remains.
        if (!e)
            return échec(RésultatÉmission::Fin::PartIncalculable,
                         QStringLiteral("L'émission des tubes ne peut pas être calculée pour ce plancher."));
        tableau.fixeTexte(LigneHaute, c, FormatMasque(e->haute, QStringLiteral("#0.000")));
        tableau.fixeTexte(LigneBasse, c, FormatMasque(e->basse, QStringLiteral("#0.000")));
        tableau.fixeTexte(LigneTotale, c, FormatMasque(e->totale, QStringLiteral("#0.000")));
        tableau.fixeTexte(LignePourcentage, c, FormatMasque(e->pourcentageBasse, QStringLiteral("#0.0")));
    }
    return r;
}
