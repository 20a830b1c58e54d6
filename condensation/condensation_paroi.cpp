/*
 * Runs the condensation check of one wall block, from opening to closing. ouvre loads the last
 * inputs, then CalculCoefUParoi extracts the block, computes its profile, draws it and colours the
 * sheet. Later inputs come through tapeValeur or straight to changeBarre, which refreshes the
 * cells and a vapour pressure before the same calculation. The cells in saisies hold the current
 * inputs, and m_feuille is set only between ouvre and ferme; without it CalculCoefUParoi does
 * nothing. ferme gives the sheet its colours back and saves the inputs.
 */
#include "condensation/condensation_paroi.h"

#include "core/dossier_programme.h"
#include "core/fichiers.h"
#include "core/messages.h"
#include "core/nombres.h"
#include "core/processus.h"
#include "core/saisie_nombre.h"
#include "core/surface_dessin.h"

#include <algorithm>
#include <cmath>

namespace {

// The position in this array also links the saved texts and the opening snapshot: loading,
// comparing and saving use the same index, so another order here would put stored values in the
// wrong cells.
const std::array<ColonneSaisie, 6> ColonnesDernièresSaisies{ColonneSaisie::Ta, ColonneSaisie::Hri,
                                                            ColonneSaisie::Pvi, ColonneSaisie::Te,
                                                            ColonneSaisie::Hre, ColonneSaisie::Pve};

QString CheminProgramme(const QString& nom)
{
    return DossierProgramme::chemin(u'\\' + nom);
}

} // namespace

CondensationParoi::CondensationParoi()
    : saisies(GrilleSaisiesVide(0))
{
}

void CondensationParoi::ouvre(FeuilleCondensation feuille, SurfaceDessin& zone, const LégendeCondensation& légende)
{
    m_feuille.reset();
    m_feuille.emplace(feuille);
    m_légende = légende;
    // While this is 1, a changeBarre call stores its bar position and stops there, so the
    // calculation runs once, after the starting values are in place.
    InitialisationEnCours = 1;
    Initialise();
    InitialisationEnCours = 0;
    CalculCoefUParoi(zone);
}

void CondensationParoi::Initialise()
{
    const FeuilleCondensation& f = *m_feuille;
    // Must come before calculePression, whose TeneurEau divides by an expression built on
    // PressionSite.
    air.fixeAltitude(f.AltitudeSite);

    saisies = GrilleSaisiesVide(f.CouleurInterface);
    // Absent, ou qui ne se lit pas : les valeurs d'exemple (la fermeture ne le remplacera pas).
    m_fichier.emplace(FichierDernièresSaisies(CheminProgramme(FichierCondensation)));
    EnregistrementsPartagés lus;
    if (!m_fichier->lit(&lus))
        lus.clear();
    const DernièresSaisies dernières = DernièresSaisiesDes(lus);
    for (int i = 0; i < 6; ++i)
        fixeValeur(ColonnesDernièresSaisies[i], dernières.textes[i]);
    gaucheTwips = dernières.gaucheTwips;
    hautTwips = dernières.hautTwips;

    // Chaque barre prend l'entier le plus proche de sa cellule, dans sa plage.
    for (int i = 0; i < int(BarresSaisie.size()); ++i) {
        const BarreSaisie& b = BarresSaisie[i];
        const qint64 v = ArrondiPair(ValeurNumérique(valeur(b.colonne)));
        // The clamp is done in 64 bits, before narrowing to int. The cell keeps its own text: «
        // 20.4 » puts the bar at 20 and still shows 20.4.
        barres[i] = int(std::clamp<qint64>(v, b.minimum, b.maximum));
    }
    if (f.ListeTypeOuverte)
        *f.ListeTypeOuverte = false;
    calculePression(ColonneSaisie::Ta, ColonneSaisie::Hri, ColonneSaisie::Pvi);
    calculePression(ColonneSaisie::Te, ColonneSaisie::Hre, ColonneSaisie::Pve);
    // The snapshot is taken after the pressures are recomputed; taken earlier, a stored pressure
    // that differs from the recomputed one would make ambiancesChangées report a change nobody
    // typed.
    for (int i = 0; i < 6; ++i)
        m_ambiancesOuverture[std::size_t(i)] = valeur(ColonnesDernièresSaisies[i]);
}

bool CondensationParoi::ambiancesChangées() const
{
    // Texts are compared, not numbers: « 20 » against « 20.0 » counts as a change.
    for (int i = 0; i < 6; ++i)
        if (valeur(ColonnesDernièresSaisies[i]) != m_ambiancesOuverture[std::size_t(i)])
            return true;
    return false;
}

void CondensationParoi::remetAmbiancesDeLOuverture()
{
    // Only the cells are put back, with no recalculation. Since ferme reads these cells, calling
    // this first makes it save the ambiances the window opened with.
    for (int i = 0; i < 6; ++i)
        fixeValeur(ColonnesDernièresSaisies[i], m_ambiancesOuverture[std::size_t(i)]);
}

void CondensationParoi::calculePression(ColonneSaisie température, ColonneSaisie humidité,
                                        ColonneSaisie pression)
{
    air.HumiditéCourante = ValeurNumérique(valeur(humidité));
    air.TeneurEau(ValeurNumérique(valeur(température)), air.HumiditéCourante);
    fixeValeur(pression, TextePressionVapeur(valeur(température), valeur(humidité)));
}

AmbiancesCondensation CondensationParoi::ambiances() const
{
    return {valeur(ColonneSaisie::Ta), valeur(ColonneSaisie::Hri), valeur(ColonneSaisie::Pvi),
            valeur(ColonneSaisie::Te), valeur(ColonneSaisie::Hre), valeur(ColonneSaisie::Pve)};
}

void CondensationParoi::CalculCoefUParoi(SurfaceDessin& zone)
{
    if (!m_feuille)
        return;
    FeuilleCondensation& f = *m_feuille;
    const int début = ChercheLigneDébut(f.FeuilleU, f.LigneCourante);
    const int fin = ChercheLigneFin(f.FeuilleU, début);
    // Noted before the profile is computed, because ferme uses these rows to give the colours back
    // even when no profile comes out.
    f.LigneDébutBloc = début;
    f.LigneFinBloc = fin;

    ParoiCondensation bloc = ExtraitParoi(f.FeuilleU, début, fin);
    std::optional<ProfilParoi> p = CalculeProfil(bloc, ValeurNumérique(valeur(ColonneSaisie::Ta)),
                                                 ValeurNumérique(valeur(ColonneSaisie::Te)));
    if (!p)
        return;
    // Wall and profile are replaced together, and only on success: avisVapeur uses the profile's
    // layer indices in paroi.couches, so a mismatched pair would name the wrong layers. On failure
    // the previous pair and drawing stay.
    paroi = std::move(bloc);
    profil = std::move(p);
    fixeValeur(ColonneSaisie::TSi, profil->TSi);
    if (profil->complet)
        fixeValeur(ColonneSaisie::TSe, profil->TSe);

    dessin = DessineParoi(zone, paroi, *profil, ambiances(), air, m_légende);
    if (dessin.dessiné)
        ColoreCouchesFeuille(f.FeuilleU, paroi);
}

void CondensationParoi::changeBarre(int indice, int valeurBarre, SurfaceDessin& zone)
{
    if (indice < 0 || indice >= int(BarresSaisie.size()))
        return;
    const BarreSaisie& b = BarresSaisie[indice];
    barres[indice] = std::clamp(valeurBarre, b.minimum, b.maximum);
    if (InitialisationEnCours == 1)
        return;
    // The cells of all the bars are rewritten from whole positions, not just the moved one, so a «
    // 20.4 » read from the file becomes « 20 » at the first change.
    for (int i = 0; i < int(BarresSaisie.size()); ++i)
        fixeValeur(BarresSaisie[i].colonne, QString::number(barres[i]));
    if (indice <= 1)
        calculePression(ColonneSaisie::Ta, ColonneSaisie::Hri, ColonneSaisie::Pvi);
    else
        calculePression(ColonneSaisie::Te, ColonneSaisie::Hre, ColonneSaisie::Pve);
    CalculCoefUParoi(zone);
}

std::optional<QString> CondensationParoi::tapeValeur(int colonne, const QString& texte, SurfaceDessin& zone)
{
    const std::optional<ChampNombre> champ = ChampSaisieCondensation(colonne);
    if (!champ)
        return std::nullopt;
    const SaisieLue lue = LitSaisie(*champ, texte);
    if (!lue.acceptée())
        return lue.refus;
    // The value is rounded to a whole bar position, 21.6 becoming 22, then clamped by changeBarre,
    // which writes the final text in the cell.
    changeBarre(BarreDeColonne(colonne), int(std::lround(lue.valeur)), zone);
    return std::nullopt;
}

void CondensationParoi::Calculs(qint16 IndexFeuilleActive, SurfaceDessin& zone)
{
    if (IndexFeuilleActive == 2)
        CalculCoefUParoi(zone);
}

std::optional<QString> CondensationParoi::lectureTempérature(double x, double y) const
{
    // Sur la coupe seulement : la bande de l'avertissement, au-dessus d'elle (y < 0), n'a
    // pas de température.
    if (!dessin.dessiné || !(dessin.XMinGraduation < x && x < dessin.XMaxGraduation) || y < 0)
        return std::nullopt;
    // y grows downward from D, one unit per degree: with D = 25 and y = 4.5 the text is « 20.5°C
    // ». The replacement keeps a point where the formatting gives a comma.
    return FormatMasque(dessin.D - y, QStringLiteral("#0.0")).replace(QLatin1Char(','), QLatin1Char('.'))
           + QStringLiteral("°C");
}

QString CondensationParoi::avisVapeur() const
{
    if (!profil || profil->couchesCalculées == 0)
        return {};
    if (profil->SdTotal == 0)
        return QStringLiteral("Données de vapeur manquantes : aucune couche n'a de facteur de résistance à la "
                              "diffusion de vapeur (µ). La condensation dans la paroi n'est pas vérifiée.");
    if (profil->couchesSansFacteurVapeur.isEmpty())
        return {};
    QStringList noms;
    for (int i : profil->couchesSansFacteurVapeur) {
        // value(i) yields a default layer for an index outside the list instead of failing. A
        // layer at row 14 with a blank name appears as « ligne 14 ».
        const CoucheParoi& c = paroi.couches.value(i);
        const QString nom = c.désignation.trimmed();
        noms.append(nom.isEmpty() ? QStringLiteral("ligne %1").arg(c.ligne) : QStringLiteral("« %1 »").arg(nom));
    }
    return QStringLiteral("Facteur de résistance à la diffusion de vapeur (µ) manquant pour %1 : "
                          "compté sans résistance à la vapeur.")
        .arg(noms.join(QStringLiteral(", ")));
}

bool CondensationParoi::lanceDiagramme(LanceurProcessus& lanceur, Messages& messages)
{
    QString erreur;
    // The altitude is handed over through a file, so it is written first; if that fails, the
    // program is not started.
    if (!EnregistreFichier(CheminProgramme(FichierAltitude), OctetsAltitude(air.AltitudeSite), &erreur)) {
        messages.information(QStringLiteral("L'altitude n'a pas pu être écrite pour le diagramme de l'air humide. %1")
                                 .arg(erreur),
                             IcôneMessage::Critique, TitreFenêtreCondensation);
        return false;
    }
    if (!DémarreProgrammeFrère(ProgrammeAirHumide, lanceur, &erreur)) {
        messages.information(QStringLiteral("Le diagramme de l'air humide ne peut pas être ouvert. %1").arg(erreur),
                             IcôneMessage::Exclamation, TitreFenêtreCondensation);
        return false;
    }
    return true;
}

bool CondensationParoi::ferme(double gauche, double haut, Messages& messages)
{
    bool ok = true;
    if (m_feuille) {
        FeuilleCondensation& f = *m_feuille;
        // Done while m_feuille still exists, since the reset at the end drops the sheet and the
        // block's rows.
        RendCouleursSaisie(f.FeuilleU, f.LigneDébutBloc, f.LigneFinBloc, f.CouleurSaisie);
    }
    gaucheTwips = gauche;
    hautTwips = haut;
    DernièresSaisies d;
    for (int i = 0; i < 6; ++i)
        d.textes[i] = valeur(ColonnesDernièresSaisies[i]);
    d.gaucheTwips = gauche;
    d.hautTwips = haut;
    // Seul ce que cette fenêtre a changé va sur ce que le fichier tient maintenant.
    if (!m_fichier)
        m_fichier.emplace(FichierDernièresSaisies(CheminProgramme(FichierCondensation)));
    const FichierPartagé::Issue issue =
        m_fichier->enregistre(EnregistrementsDernièresSaisies(d), RéponseConflitDernièresSaisies(messages));
    if (!issue.réussi) {
        messages.information(
            QStringLiteral("Les dernières ambiances n'ont pas pu être enregistrées. %1").arg(issue.erreur),
            IcôneMessage::Exclamation, TitreFenêtreCondensation);
        ok = false;
    }
    // Released even when saving failed, so later calculation requests stop at CalculCoefUParoi's
    // first test until the next ouvre.
    m_feuille.reset();
    return ok;
}
