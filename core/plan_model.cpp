/*
 * Holds the plan as parallel arrays, one per object field, where the same index in each array
 * describes one object. The last index, `m_indiceObjetEnCours`, is the slot of the object being
 * built, so the arrays have one more entry than that index. Resizing, removal and copying go
 * through `PourChaqueChampObjet`, which keeps the arrays aligned. Adding moves the current slot up
 * by one; removal shifts later objects down and renumbers their wall records.
 */
#include "core/plan_model.h"

#include "core/enregistrement_paroi.h"
#include "core/messages.h"

#include <algorithm>
#include <limits>
#include <type_traits>

namespace {

// Appelle f sur chacun des tableaux par objet.
template <class F>
void pourChaqueTableau(ModèlePlan& m, F&& f)
{
    // `f` must accept every array type, since the fields do not all have the same one; hence the
    // generic lambdas passed here.
    PourChaqueChampObjet([&](const auto& champ) { f(m.*champ.tableau); });
}

} // namespace

int NombreChampsFichier()
{
    int n = 0;
    PourChaqueChampObjet([&](const auto& champ) { n += champ.dansFichier ? 1 : 0; });
    return n;
}

ModèlePlan::ModèlePlan()
{
    réinitialise();
}

void ModèlePlan::redimensionneTableaux(int taille)
{
    pourChaqueTableau(*this, [&](auto& t) { t.resize(taille); });
}

Résultat<> ModèlePlan::RedimensionneVariables()
{
    // Checked before the increment, so a refusal leaves both the index and the arrays as they
    // were.
    if (m_indiceObjetEnCours >= IndiceMaximal)
        return Refus{MotifRefus::PlanComplet, 0, QString(), QChar()};
    ++m_indiceObjetEnCours;
    redimensionneTableaux(m_indiceObjetEnCours + 1);
    return {};
}

bool ModèlePlan::RedimensionneVariables(Messages& messages)
{
    const Résultat<> r = RedimensionneVariables();
    if (!r)
        messages.information(r.refus().message(), IcôneMessage::Critique,
                             QStringLiteral("Vestrane."));
    return r.réussi();
}

Résultat<> ModèlePlan::supprime(int z)
{
    return supprime(z, CellulesGrilleBaies);
}

Résultat<> ModèlePlan::supprime(int z, int cellulesBaies)
{
    if (!estObjet(z))
        return Refus{MotifRefus::IndiceHorsPlan, 0, QString::number(z), QChar()};
    // After the removal, the shifted entries occupy `z` to `dernier`, the slot under construction
    // included. With a current index of 6 and `z` = 3, entries 4, 5 and 6 become 3, 4 and 5, and
    // the loop renumbers 3 to 5.
    const int dernier = m_indiceObjetEnCours - 1;
    pourChaqueTableau(*this, [&](auto& t) { t.remove(z); });
    // Les murs descendus portent leur nouvel indice en tête de chacune de leurs parties ;
    // un mur écrit avec une grille des baies d'une autre taille se découpe d'après son
    // enregistrement.
    for (int i = z; i <= dernier; ++i) {
        const QString& paroi = ObjetParoi.at(i);
        if (paroi.isEmpty())
            continue;
        const std::optional<DécoupageParoi> découpage = DécoupageDeParoi(paroi);
        // The cell count read from the record wins; the argument serves only when the record
        // cannot be split or has no parts.
        const int cellules = découpage && découpage->parties > 0 ? découpage->cellules : cellulesBaies;
        ObjetParoi[i] = RenumérotéParoi(paroi, i, cellules);
    }
    --m_indiceObjetEnCours;
    return {};
}

void ModèlePlan::vide()
{
    // Clearing before resizing to 1 leaves entry 0 with default values instead of its old
    // contents.
    pourChaqueTableau(*this, [&](auto& t) { t.clear(); });
    m_indiceObjetEnCours = 0;
    redimensionneTableaux(1);
}

void ModèlePlan::réinitialise()
{
    vide();
    ObjetSélectionné = 0;
    IndiceMémorisé = 0;
    CourantX1 = CourantY1 = CourantX2 = CourantY2 = Valeur();
    CompteurPièces = 0;
    NombreBoucles = 0;
    CheminImageFond.clear();
    ImageFondX = ImageFondY = 0;
    ImageFondLargeur = ImageFondHauteur = 0;
    drapeaux.EtatTraitement = 0;
    travail.EnveloppeX1.clear();
    travail.EnveloppeY1.clear();
    travail.EnveloppeX2.clear();
    travail.EnveloppeY2.clear();
    travail.TraceEnveloppe = 0;
    RedimensionneVariables(); // ne peut pas être refusé sur un plan vide
}

Résultat<> ModèlePlan::dimensionnePourChargement(int n)
{
    // The reset comes before the checks, so a refused count still leaves an emptied plan.
    réinitialise();
    if (n < 0)
        return Refus{MotifRefus::IndiceHorsPlan, 0, QString::number(n), QChar()};
    if (n > NombreMaximalObjets)
        return Refus{MotifRefus::PlanComplet, 0, QString::number(n), QChar()};
    m_indiceObjetEnCours = qint16(n);
    redimensionneTableaux(m_indiceObjetEnCours + 1);
    // Adds the slot under construction after the n loaded objects: for n = 3, the index goes from
    // 3 to 4 and the arrays from 4 to 5 entries.
    return RedimensionneVariables();
}

void ModèlePlan::videEmplacement(int k)
{
    if (k < 0 || k > m_indiceObjetEnCours)
        return;
    pourChaqueTableau(*this, [&](auto& t) { t[k] = {}; });
}

void ModèlePlan::videPatron()
{
    const int k = m_indiceObjetEnCours;
    PourChaqueChampObjet([&](const auto& champ) {
        if (!champ.dansFichier)
            return;
        auto& valeur = (this->*champ.tableau)[k];
        // A `Valeur` receives an empty string, not its default value as in `videEmplacement`; the
        // other types are emptied by `clear()`.
        if constexpr (std::is_same_v<std::decay_t<decltype(valeur)>, Valeur>)
            valeur = Valeur(QString());
        else
            valeur.clear();
    });
    ObjetEpaisseur[k] = Valeur(1);
}

ObjetPlan ModèlePlan::objet(int k) const
{
    ObjetPlan o;
    if (k < 0 || k >= nombreEmplacements())
        return o;
    PourChaqueChampObjet([&](const auto& champ) { o.*champ.membre = (this->*champ.tableau)[k]; });
    return o;
}

void ModèlePlan::pose(int k, const ObjetPlan& o)
{
    if (k < 0 || k >= nombreEmplacements())
        return;
    PourChaqueChampObjet([&](const auto& champ) { (this->*champ.tableau)[k] = o.*champ.membre; });
}

int ModèlePlan::nombreEmplacements() const
{
    // The shortest array sets the bound, so `objet` and `pose` stay in range in every array even
    // if their lengths differ.
    qsizetype n = std::numeric_limits<qsizetype>::max();
    PourChaqueChampObjet([&](const auto& champ) { n = std::min(n, (this->*champ.tableau).size()); });
    return int(n);
}

void ModèlePlan::écritPatron(const GenreObjet& genre)
{
    const int k = m_indiceObjetEnCours;
    // An empty type leaves the slot's present type in place, while the family, thickness and
    // colour are overwritten regardless.
    if (!genre.type.isEmpty())
        ObjetType[k] = Valeur(genre.type);
    ObjetFamille[k] = genre.famille;
    ObjetEpaisseur[k] = Valeur(genre.épaisseur);
    ObjetCouleur[k] = Valeur(genre.couleur.value_or(communs.CouleurCourante));
}

void ModèlePlan::copieCourant(int k)
{
    if (k < 0 || k > m_indiceObjetEnCours)
        return;
    // Lecture par `at` : la copie ne touche pas aux tableaux (une lecture par `[]` les
    // détacherait de leurs copies partagées et compterait comme une écriture).
    CourantX1 = ObjetX1.at(k);
    CourantY1 = ObjetY1.at(k);
    CourantX2 = ObjetX2.at(k);
    CourantY2 = ObjetY2.at(k);
}
