/*
 * Works out the corrected winter outdoor temperature for a postcode and writes it into its row of
 * the heat loss sheet. The postcode gives the department, the department its base temperature, and
 * the altitude already held in the sheet corrects it. For a coastal department the user's distance
 * to the sea may then replace that figure outright. Each failure leaves by the same refusal path
 * before the row is touched.
 */
#include "heatloss/temperature_exterieure.h"

#include "core/conversion_entier.h"
#include "core/grille.h"
#include "core/messages.h"
#include "core/nombres.h"
#include "heatloss/correction_altitude.h"
#include "heatloss/departements.h"
#include "heatloss/etude_deperditions.h"
#include "heatloss/services_site.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

using namespace DispositionPertes;

bool parmi(int d, std::initializer_list<int> liste)
{
    return std::find(liste.begin(), liste.end(), d) != liste.end();
}

const QString SuiteInchangée = QStringLiteral("La température extérieure corrigée reste inchangée.");

} // namespace

bool EstDépartementCôtier(int d)
{
    // Being listed here only causes the distance to be asked. The temperatures come from the
    // separate lists in `CorrectionCôtière`, so a department added here alone would be questioned
    // and keep its temperature.
    return parmi(d, {6, 11, 13, 14, 17, 20, 22, 29, 30, 33, 34, 35, 40, 44, 50, 56, 62, 64, 66, 76, 80, 83, 85});
}

double DistanceMerLue(const QString& texte)
{
    return std::max(ValeurSaisie(texte), 0.0);
}

double DistanceMerRépondue(const std::optional<QString>& réponse)
{
    return DistanceMerLue(réponse.value_or(QString()));
}

double CorrectionCôtière(int d, double distanceKm, double t)
{
    const double km = std::max(distanceKm, 0.0);
    if (km < 25) {
        if (parmi(d, {11, 17, 33, 35, 40, 44, 66, 85}))
            t = -4;
        else if (parmi(d, {6, 83}))
            t = -2;
    }
    // This second band runs after the first and overrides it, so the order matters. Department 17
    // gets −4 at 10 km, but −4 then −2 at 2 km. Department 62 keeps its altitude-corrected value
    // at 10 km, and 35, absent below, keeps −4 down to the shore.
    if (km < 3) {
        if (parmi(d, {62, 80}))
            t = -7;
        else if (parmi(d, {14, 76}))
            t = -5;
        else if (parmi(d, {64}))
            t = -3;
        else if (parmi(d, {17, 22, 29, 33, 40, 44, 50, 56, 66, 85}))
            t = -2;
        else if (parmi(d, {11, 13, 30, 34}))
            t = -3;
        else if (parmi(d, {6, 20, 83}))
            t = 0;
    }
    return t;
}

IssueTempératureExt TempératureExtCorrigée(ÉtudeDéperditions& déperditions, const QString& CodePostal,
                                           ServicesSite& services)
{
    Grille& feuille = déperditions.FeuilleDéperditions();
    // La ligne courante (commune ou altitude) descend d'une ligne, quoi qu'il arrive.
    feuille.fixeLigneCourante(std::min(feuille.ligneCourante() + 1, feuille.lignes() - 1));

    const auto refuse = [&](const QString& texte) {
        services.messages.information(texte + u'\n' + SuiteInchangée, IcôneMessage::Critique, TitreMessagesSite);
        return IssueTempératureExt::Inchangée;
    };
    if (CodePostal.trimmed().isEmpty())
        return refuse(QStringLiteral("La commune du site n'a pas de code postal : choisissez la commune dans la "
                                     "liste du site."));
    // Only the first two characters count: « 06200 » gives 6, the form used in the coastal lists.
    const std::optional<int> numéro = EntierExact<int>(ValeurNumérique(CodePostal.left(2)));
    if (!numéro || *numéro <= 0)
        return refuse(QStringLiteral("Le code postal « %1 » ne désigne pas de département.").arg(CodePostal));
    const int département = *numéro;

    const TempératureBase base = TempératureBaseDuDépartement(département);
    if (!base.trouvée())
        return refuse(base.erreur);

    const double altitude = ValeurNumérique(déperditions.altitude());
    const TempératureCorrigée corrigée = TempératureExtérieureCorrigéeHiver(altitude, *base.valeur);
    double t = corrigée.valeur;
    if (corrigée.horsTable)
        services.messages.information(
            QStringLiteral("À %1 m, la table des altitudes n'a pas de valeur pour la température de base de %2 °C.\n"
                           "La température retenue est celle de la tranche qui finit à %3 m : %4 °C.")
                .arg(NombreEnTexte(altitude), NombreEnTexte(*base.valeur))
                .arg(corrigée.altitudeDéfinie)
                .arg(NombreEnTexte(t)),
            IcôneMessage::Exclamation, TitreMessagesSite);

    // A question closed unanswered counts as 0 km and so falls in both bands: department 29 then
    // gets −2, whatever the altitude gave.
    if (EstDépartementCôtier(département))
        t = CorrectionCôtière(département, DistanceMerRépondue(services.distanceMer.demande()), t);

    const QString texte = NombreEnTexte(t);
    for (int c = PremièreColonneValeur; c <= DernièreColonneValeur; ++c) {
        feuille.fixeTexte(LigneTempératureExt, c, texte);
        feuille.format(LigneTempératureExt, c).alignement = AlignementCellule::GaucheCentre;
    }
    return IssueTempératureExt::Écrite;
}
