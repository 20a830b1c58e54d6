/*
 * Carries the entries of the condensation window between three forms: the text of their file, the
 * keyed records used to merge concurrent changes, and the DernièresSaisies structure in the
 * middle. Reading goes from file text to structure to records; writing goes back the same way and
 * recomputes the two vapour pressures from temperature and humidity. The column titles double as
 * record keys, so display and merging depend on the same strings. The rest describes the entry
 * grid: its initial layout and the limits of its adjustable cells.
 */
#include "condensation/saisies_condensation.h"

#include "condensation/air_humide.h"
#include "core/fichier_texte.h"
#include "core/nombres.h"
#include "core/question_fusion.h"

#include <cmath>

// The titles of Ta, Hri, Te and Hre are also the keys of the shared records and the names given in
// the conflict question, so rewording one changes more than the grid header.
QString TitreSaisie(ColonneSaisie colonne)
{
    switch (colonne) {
    case ColonneSaisie::Ta: return QStringLiteral("Ta (°C)");
    case ColonneSaisie::Hri: return QStringLiteral("Hri (%)");
    case ColonneSaisie::Pvi: return QStringLiteral("Pvi (Pa)");
    case ColonneSaisie::Te: return QStringLiteral("Te (°C)");
    case ColonneSaisie::Hre: return QStringLiteral("Hre (%)");
    case ColonneSaisie::Pve: return QStringLiteral("Pve (Pa)");
    case ColonneSaisie::TSi: return QStringLiteral("TSi (°C)");
    case ColonneSaisie::TSe: return QStringLiteral("TSe (°C)");
    }
    // Reached only when an integer outside 0 to 7 has been cast to ColonneSaisie.
    return {};
}

QString InfoBulleSaisie(ColonneSaisie colonne)
{
    switch (colonne) {
    case ColonneSaisie::Ta: return QStringLiteral("Température ambiante à l'intérieure.");
    case ColonneSaisie::Hri: return QStringLiteral("Humidité relative de l'air à l'intérieure.");
    case ColonneSaisie::Pvi: return QStringLiteral("Pression de vapeur de l'air à l'intérieure.");
    case ColonneSaisie::Te: return QStringLiteral("Température ambiante à l'extérieure.");
    case ColonneSaisie::Hre: return QStringLiteral("Humidité relative de l'air à l'extérieure.");
    case ColonneSaisie::Pve: return QStringLiteral("Pression de vapeur de l'air à l'extérieure.");
    case ColonneSaisie::TSi: return QStringLiteral("Température de surface de la paroi à l'intérieure.");
    case ColonneSaisie::TSe: return QStringLiteral("Température de surface de la paroi à l'extérieure.");
    }
    return {};
}

// The result is a rank in BarresSaisie, not a column: column 3 (Te) gives 2, while column 2 (Pvi)
// gives -1.
int BarreDeColonne(int colonne)
{
    for (int i = 0; i < int(BarresSaisie.size()); ++i)
        if (int(BarresSaisie[i].colonne) == colonne)
            return i;
    return -1;
}

std::optional<ChampNombre> ChampSaisieCondensation(int colonne)
{
    const int barre = BarreDeColonne(colonne);
    // Must come before the conversion to size_t, where -1 would become a huge index.
    if (barre < 0)
        return std::nullopt;
    const BarreSaisie& b = BarresSaisie[std::size_t(barre)];
    // Two cases are enough because the bars cover only Ta, Te, Hri and Hre.
    const bool température = b.colonne == ColonneSaisie::Ta || b.colonne == ColonneSaisie::Te;
    return ChampNombre::Entre(TitreSaisie(b.colonne),
                              température ? QStringLiteral("une température") : QStringLiteral("une humidité relative"),
                              b.minimum, b.maximum, température ? QStringLiteral("°C") : QStringLiteral("%"))
        .entiers();
}

DernièresSaisies LitDernièresSaisies(const QString& contenu)
{
    DernièresSaisies s;
    // Stays untouched while s is filled, so each rank can fall back on its own example text.
    const DernièresSaisies exemple;
    LectureSéquentielle lecture(contenu);
    for (int i = 0; i < 6; ++i) {
        QString t;
        // Stopping here keeps the examples for the rest: a file with three texts still gets Te,
        // Hre, Pve and the window position from the defaults.
        if (!lecture.texte(&t))
            return s;
        // Pvi et Pve se recalculent ; une ambiance illisible reprend sa valeur d'exemple.
        s.textes[i] = EstNombre(t) ? t.trimmed() : exemple.textes[i];
    }
    double v = 0;
    // Each edge is judged separately, so a value that is not finite leaves that edge at its
    // default without discarding the other.
    if (lecture.nombre(&v) && std::isfinite(v))
        s.gaucheTwips = v;
    if (lecture.nombre(&v) && std::isfinite(v))
        s.hautTwips = v;
    return s;
}

// The order must match LitDernièresSaisies, which identifies values by position alone: six texts,
// then left, then top.
QByteArray OctetsDernièresSaisies(const DernièresSaisies& saisies)
{
    ÉcritureSéquentielle e;
    for (const QString& t : saisies.textes)
        e.ligneTexte(TexteVersFichier(t));
    e.ligneNombre(saisies.gaucheTwips);
    e.ligneNombre(saisies.hautTwips);
    return e.octets();
}

namespace {

// Les ambiances qu'on règle, à leur rang dans `DernièresSaisies::textes`.
constexpr std::array<ColonneSaisie, 4> AmbiancesRéglées{ColonneSaisie::Ta, ColonneSaisie::Hri, ColonneSaisie::Te,
                                                        ColonneSaisie::Hre};
const QString CléPlace = QStringLiteral("Place");

} // namespace

QString TextePressionVapeur(const QString& température, const QString& humidité)
{
    // Relative humidity is a percentage of the saturation pressure: with 2000 Pa at saturation, 50
    // % gives 50 × 2000 / 100 = 1000.0. A comma in the formatted number becomes a point.
    return FormatMasque(ValeurNumérique(humidité) * Psat(ValeurNumérique(température)) / 100, QStringLiteral("###0.0"))
        .replace(QLatin1Char(','), QLatin1Char('.'));
}

EnregistrementsPartagés EnregistrementsDernièresSaisies(const DernièresSaisies& saisies)
{
    EnregistrementsPartagés e;
    // The pressures are left out, so they cannot raise a conflict of their own. The enum value
    // serves directly as the rank in textes.
    for (ColonneSaisie c : AmbiancesRéglées)
        e << EnregistrementPartagé{TitreSaisie(c), {saisies.textes[std::size_t(c)]}};
    // Both edges share one record so that a merge takes them as a pair, never left from one window
    // and top from another.
    e << EnregistrementPartagé{CléPlace, {NombreEnTexte(saisies.gaucheTwips), NombreEnTexte(saisies.hautTwips)}};
    return e;
}

DernièresSaisies DernièresSaisiesDes(const EnregistrementsPartagés& enregistrements)
{
    DernièresSaisies s;
    for (const EnregistrementPartagé& e : enregistrements) {
        // If a key occurs twice, the last record wins. value(0) yields an empty text when the
        // record has no field.
        for (ColonneSaisie c : AmbiancesRéglées)
            if (e.clé == TitreSaisie(c))
                s.textes[std::size_t(c)] = e.champs.value(0);
        if (e.clé == CléPlace && e.champs.size() == 2) {
            s.gaucheTwips = ValeurNumérique(e.champs[0]);
            s.hautTwips = ValeurNumérique(e.champs[1]);
        }
    }
    // Computed after the loop, once both temperature and humidity are settled, whatever the order
    // of the records.
    s.textes[std::size_t(ColonneSaisie::Pvi)] = TextePressionVapeur(s.textes[std::size_t(ColonneSaisie::Ta)],
                                                                    s.textes[std::size_t(ColonneSaisie::Hri)]);
    s.textes[std::size_t(ColonneSaisie::Pve)] = TextePressionVapeur(s.textes[std::size_t(ColonneSaisie::Te)],
                                                                    s.textes[std::size_t(ColonneSaisie::Hre)]);
    return s;
}

FichierPartagéDéfauts FichierDernièresSaisies(const QString& chemin)
{
    // Both conversions pass through DernièresSaisies, so pressures found in the file are not
    // carried over: the ones written follow from the merged ambiences.
    return FichierPartagéDéfauts::DeValeurs(
        chemin, [](const QString& contenu) { return EnregistrementsDernièresSaisies(LitDernièresSaisies(contenu)); },
        [](const EnregistrementsPartagés& e) { return OctetsDernièresSaisies(DernièresSaisiesDes(e)); });
}

RéponseConflit RéponseConflitDernièresSaisies(Messages& messages)
{
    MotsConflit mots;
    mots.titre = QStringLiteral("Evolutions dans la paroi.");
    mots.féminin = true;
    mots.enregistrement = [](const ConflitPartagé& c) { return QStringLiteral("L'ambiance « %1 »").arg(c.clé); };
    RéponseConflit question = QuestionConflitParMessages(messages, std::move(mots));
    // The short circuit answers true for the position before the question can be asked; other keys
    // take the answer of the question.
    return [question = std::move(question)](const ConflitPartagé& c) { return c.clé == CléPlace || question(c); };
}

QByteArray OctetsAltitude(qint16 altitude)
{
    ÉcritureSéquentielle e;
    e.ligneEntier(altitude);
    return e.octets();
}

Grille GrilleSaisiesVide(Couleur CouleurInterface)
{
    Grille g(2, ColonnesSaisies, 1, 0);
    for (int c = 0; c < ColonnesSaisies; ++c) {
        g.fixeLargeurColonne(c, 960);
        g.fixeTexte(0, c, TitreSaisie(ColonneSaisie(c)));
        for (int l = 0; l < 2; ++l)
            g.format(l, c).alignement = AlignementCellule::CentreCentre;
        g.format(0, c).couleurFond = CouleurInterface;
    }
    for (int l = 0; l < 2; ++l)
        g.fixeHauteurLigne(l, 300);
    // The calculated cells share the background of the titles, which sets them apart from the four
    // that can be edited.
    for (ColonneSaisie c : {ColonneSaisie::Pvi, ColonneSaisie::Pve, ColonneSaisie::TSi, ColonneSaisie::TSe})
        g.format(LigneValeursSaisies, int(c)).couleurFond = CouleurInterface;
    // The window opens its editor only when the current cell is in the value row, so starting on
    // Ta lets typing work before any click.
    g.fixeCellule(LigneValeursSaisies, int(ColonneSaisie::Ta));
    return g;
}
