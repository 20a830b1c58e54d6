/*
 * Turns the typed cells of a floor's layer sheet into one record of flat text fields, and back, so
 * that a shared file can be compared field by field. Reading takes the fields from the parsed
 * lines or from an open sheet; writing fills a temporary sheet, recomputes its results and
 * serialises it. Both directions and the conflict wording rest on the same numbering: field k is
 * layer k / 3, input k % 3.
 */
#include "floorheating/plancher_partage.h"

#include "floorheating/feuille_couches_plancher.h"
#include "floorheating/fichier_revetement.h"
#include "floorheating/resistances_plancher.h"

#include <iterator>

using namespace FeuilleCouches;

namespace PlancherPartagé {

namespace {

const QString Clé = QStringLiteral("plancher");

// Les colonnes saisies d'une couche, dans l'ordre des champs.
constexpr int ColonnesSaisies[] = {ColonneMatériau, ColonneÉpaisseur, ColonneConductivité};
constexpr int SaisiesParCouche = int(std::size(ColonnesSaisies));

// La ligne de la feuille de la couche `j` (0 à 9) : les cinq au-dessus de l'axe, puis les
// cinq au-dessous.
int LigneCouche(int j)
{
    // Layers 0 to 4 follow one another from the first layer row; layer 5 lands just after the axis
    // row, which is never read or written as a layer.
    return j < 5 ? PremièreCouche + j : LigneAxe + 1 + (j - 5);
}

// Une case qui ne tient que des blancs (« Aucun » les y met) vaut une case vide.
QString Saisie(const QString& texte)
{
    // Both ways of building a record pass through here, so a cell of blanks on one side and an
    // empty one on the other don't count as a change.
    return EstBlanc(texte) ? QString() : texte;
}

// Les saisies d'une couche d'après ses textes de colonne `texte(colonne)`.
template<typename Texte>
QStringList ChampsCouches(Texte texte)
{
    QStringList champs;
    champs.reserve(Champs);
    // The nesting fixes the field numbers: layer 6, thickness is 6 * 3 + 1 = 19. PoseDansFeuille
    // and NomChamp undo this same arithmetic, so the three must change together.
    for (int j = 0; j < Champs / SaisiesParCouche; ++j)
        for (int c : ColonnesSaisies)
            champs << Saisie(texte(LigneCouche(j), c));
    return champs;
}

} // namespace

EnregistrementsPartagés DepuisLignes(const QList<QStringList>& lignes)
{
    return {{Clé, ChampsCouches([&](int ligne, int colonne) {
                 // `lignes` starts at the first layer row, hence the offset. A missing line or
                 // cell reads as empty text, so a short file still gives all the fields.
                 return lignes.value(ligne - PremièreCouche).value(colonne);
             })}};
}

EnregistrementsPartagés DepuisFeuille(const Grille& feuille)
{
    return {{Clé, ChampsCouches([&](int ligne, int colonne) { return feuille.texte(ligne, colonne); })}};
}

void PoseDansFeuille(Grille& feuille, const EnregistrementsPartagés& enregistrements)
{
    // No record leaves the sheet as it is, whereas a record with too few fields empties the cells
    // it doesn't cover, through `value`.
    if (enregistrements.isEmpty())
        return;
    const QStringList& champs = enregistrements.first().champs;
    for (int k = 0; k < Champs; ++k)
        feuille.fixeTexte(LigneCouche(k / SaisiesParCouche), ColonnesSaisies[k % SaisiesParCouche], champs.value(k));
}

QByteArray Octets(const EnregistrementsPartagés& enregistrements, const QString& position)
{
    Grille feuille;
    DisposeFeuilleCouchesPlancher(feuille);
    ÉcritValeurEnTête(feuille, LignePosition, position);
    PoseDansFeuille(feuille, enregistrements);
    // The entries and the position must be in place before this call, and the lines are taken out
    // after it, so the file carries results that match its layers.
    CalculRésistance(feuille);
    return ÉcritFichierRevêtement(LignesCouches(feuille));
}

FichierPartagé Fichier(const QString& chemin, const QString& position)
{
    return FichierPartagé(
        chemin,
        [](const QByteArray& octets, QString*) -> std::optional<EnregistrementsPartagés> {
            return DepuisLignes(LitFichierRevêtement(octets));
        },
        [position](const EnregistrementsPartagés& e) { return Octets(e, position); });
}

QString NomChamp(int champ)
{
    static const QString saisies[] = {QStringLiteral("le matériau"), QStringLiteral("l'épaisseur"),
                                      QStringLiteral("la conductivité")};
    // Layers are numbered outwards from the axis: j = 4 and j = 5 are both number 1, above and
    // below. Field 19 gives j = 6 and input 1: the thickness of layer 2 below the axis.
    const int j = champ / SaisiesParCouche;
    const QString couche = j < 5 ? QStringLiteral("de la couche %1 au-dessus de l'axe des tubes").arg(5 - j)
                                 : QStringLiteral("de la couche %1 sous l'axe des tubes").arg(j - 4);
    return saisies[champ % SaisiesParCouche] + u' ' + couche;
}

MotsConflit Mots(const QString& plancher, const QString& revêtement)
{
    MotsConflit mots;
    mots.titre = QStringLiteral("Vestrane");
    mots.enregistrement = [plancher, revêtement](const ConflitPartagé&) {
        return QStringLiteral("Le plancher « %1 » (revêtement « %2 »)").arg(plancher, revêtement);
    };
    mots.champ = [](const ConflitPartagé& c) { return NomChamp(c.champ); };
    return mots;
}

} // namespace PlancherPartagé
