#include "heatloss/valeurs_piece.h"

#include "core/enregistrement_piece.h"
#include "core/enregistrements.h"
#include "core/nombres.h"
#include "core/parois_pieces.h"
#include "core/plan_model.h"
#include "core/saisie_nombre.h"
#include "heatloss/nombres_illisibles.h"
#include "heatloss/recueil_parois.h"

#include <cmath>

namespace {

// Entrée de la liste à la position lue dans un champ ; vide pour une position hors de la
// liste ou négative.
QString entrée(const QStringList& liste, const QString& champ)
{
    const double position = ValeurNumérique(champ);
    if (position < 0 || position >= liste.size())
        return {};
    return liste.at(qsizetype(position));
}

// La première partie d'une composition gardée de plancher ou de plafond ; rien quand la
// composition est absente (vide ou faite de « £ » seuls) ou illisible.
std::optional<PartieComposition> PremièrePartie(const QString& composition)
{
    QString sansLivres = composition;
    sansLivres.remove(SéparateurParties);
    if (sansLivres.isEmpty())
        return std::nullopt;
    const std::optional<CompositionPièce> c = LitComposition(composition);
    if (!c)
        return std::nullopt;
    return c->front();
}

// Le plancher ou le plafond d'une pièce et son Tau, comme l'ouverture du dialogue des pièces
// les montre : la catégorie de la première partie de sa composition (la position gardée
// dans l'enregistrement peut avoir changé depuis que la liste du projet a été refaite),
// même quand la liste ne l'a plus (ôtée du projet : le calcul la nomme sans la compter,
// jamais remplacée par l'entrée qui a pris sa place) ; sans composition, ou quand elle
// disait qu'il n'y avait aucun type, l'entrée à la position gardée ; le Tau de cette partie,
// sinon celui de l'enregistrement.
void CatégorieEtTau(const QStringList& liste, const QString& aucune, const QString& position,
                    const QString& composition, QString& catégorie, QString& tau)
{
    catégorie = liste.isEmpty() ? aucune : entrée(liste, position);
    if (const std::optional<PartieComposition> partie = PremièrePartie(composition)) {
        tau = partie->tau;
        if (liste.contains(partie->catégorie)
            || (!partie->catégorie.trimmed().isEmpty() && partie->catégorie != aucune))
            catégorie = partie->catégorie;
    }
}

} // namespace

const QStringList& EntréesPerméabilité()
{
    static const QStringList entrées = {
        QStringLiteral("Perméabilité à l'air : Médiocre"),
        QStringLiteral("Perméabilité à l'air : Moyenne"),
        QStringLiteral("Perméabilité à l'air : Bonne"),
        QStringLiteral("Perméabilité à l'air : Très bonne"),
    };
    return entrées;
}

QString MotPerméabilité(const QString& entrée)
{
    if (!EntréesPerméabilité().contains(entrée))
        return entrée;
    return entrée.mid(entrée.indexOf(u':') + 2);
}

QString TexteVolume(const QString& surface, double hauteur)
{
    return FormatMasque(ValeurSaisie(surface) * hauteur, QStringLiteral("##0.00"));
}

QString DébitAirAffiché(const QString& texte)
{
    // Un débit gardé qui n'est pas un nombre reste tel qu'il est : il n'est pas 0.
    if (!texte.trimmed().isEmpty() && !EstNombre(SaisieNormalisée(texte)))
        return texte.trimmed();
    const double v = ValeurSaisie(texte);
    return FormatMasque(v, v >= 500 ? QStringLiteral("###,##0") : QStringLiteral("###,##0.00"));
}

std::optional<ValeursPièce> ValeursPièceDuPlan(const ModèlePlan& plan, int k, const IndexParois& parois,
                                               const RecueilIndexé& recueil, const ListesPièce& listes,
                                               bool* murs, QList<QPointF>* sommetsLus)
{
    if (murs)
        *murs = false;
    if (!plan.estObjet(k) || plan.ObjetType[k].texte() != QStringLiteral("Surface"))
        return std::nullopt;
    const std::optional<EnregistrementPièce> e = LitEnregistrementPièce(plan.ObjetPièce[k]);
    if (!e || ValeurNumérique(e->NombreCôtés) == 0)
        return std::nullopt;

    ValeursPièce v;
    QString tauPlancher = e->tauPlancher, tauPlafond = e->tauPlafond;
    CatégorieEtTau(listes.catégoriesPlancher, AucunPlancher, e->catégoriePlancher, plan.ObjetPlancher[k],
                   v.catégoriePlancher, tauPlancher);
    CatégorieEtTau(listes.catégoriesPlafond, AucunPlafond, e->catégoriePlafond, plan.ObjetPlafond[k],
                   v.catégoriePlafond, tauPlafond);
    // Le Tau du plancher suit la nature du plancher choisi, comme à l'ouverture du dialogue.
    QString référence;
    double u = 0;
    ChercheUPlancher(recueil, référence, v.catégoriePlancher, u);
    if (référence.startsWith(QStringLiteral("Plan. TP")))
        v.tauPlancher = QStringLiteral("1.00");
    else if (référence.startsWith(QStringLiteral("Plan. sur local")))
        v.tauPlancher = QStringLiteral("0.00");
    else
        v.tauPlancher = tauPlancher == QStringLiteral("0.00") ? QStringLiteral("1.00") : tauPlancher;
    v.tauPlafond = v.catégoriePlafond.startsWith(QStringLiteral("Plaf. sous local")) ? QStringLiteral("0.00")
                                                                                        : tauPlafond;
    v.pourcentagePonts = e->pourcentagePonts;
    v.perméabilité = entrée(listes.perméabilités, e->étanchéité);
    v.ventilation = entrée(listes.ventilations, e->ventilation);
    v.température = e->température;
    v.pasPose = e->pasPose;
    v.pasPose.remove(u' ');

    if (const std::optional<DonnéesPièce> d = LitDonnéesPièce(plan.ObjetPièceDonnées[k])) {
        v.typePlancher = d->typePlancher;
        QString pertes = d->pertes;
        pertes.remove(u' ');
        if (ValeurNumérique(pertes) > 0)
            v.pertes = d->pertes;
        // Le débit gardé revient aussi quand la pièce n'a pas de perte (sans site, ou une
        // valeur illisible) : le débit tapé d'une saisie manuelle n'est jamais perdu.
        if (!d->débitManuel.trimmed().isEmpty())
            v.débitAir = d->débitManuel;
    }
    v.débitAir = DébitAirAffiché(v.débitAir);

    const QList<QPointF> sommets = SommetsPièce(plan.ObjetX1[k].texte(), plan.ObjetY1[k].texte());
    if (sommetsLus)
        *sommetsLus = sommets;
    v.surface = FormatMasque(AirePièce(sommets), QStringLiteral("###,##0.00"));
    if (const std::optional<double> h = HauteurMoyennePièce(plan, parois, sommets, HauteurDuMurQuiCompte)) {
        v.volume = TexteVolume(v.surface, *h);
        if (murs)
            *murs = true;
    }
    return v;
}
