#include "heatloss/valeurs_piece.h"

#include "core/enregistrement_piece.h"
#include "core/nombres.h"
#include "core/parois_pieces.h"
#include "core/plan_model.h"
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

QString DébitAirAffiché(const QString& texte)
{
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
    v.catégoriePlancher = listes.catégoriesPlancher.isEmpty() ? AucunPlancher : entrée(listes.catégoriesPlancher,
                                                                                           e->catégoriePlancher);
    v.catégoriePlafond = listes.catégoriesPlafond.isEmpty() ? AucunPlafond : entrée(listes.catégoriesPlafond,
                                                                                        e->catégoriePlafond);
    // Le Tau du plancher suit la nature du plancher choisi, comme à l'ouverture du dialogue.
    QString référence;
    double u = 0;
    ChercheUPlancher(recueil, référence, v.catégoriePlancher, u);
    if (référence.startsWith(QStringLiteral("Plan. TP")))
        v.tauPlancher = QStringLiteral("1.00");
    else if (référence.startsWith(QStringLiteral("Plan. sur local")))
        v.tauPlancher = QStringLiteral("0.00");
    else
        v.tauPlancher = e->tauPlancher == QStringLiteral("0.00") ? QStringLiteral("1.00") : e->tauPlancher;
    v.tauPlafond = v.catégoriePlafond.startsWith(QStringLiteral("Plaf. sous local")) ? QStringLiteral("0.00")
                                                                                        : e->tauPlafond;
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
        if (ValeurNumérique(pertes) > 0) {
            v.pertes = d->pertes;
            v.débitAir = d->débitManuel;
        }
    }
    v.débitAir = DébitAirAffiché(v.débitAir);

    const QList<QPointF> sommets = SommetsPièce(plan.ObjetX1[k].texte(), plan.ObjetY1[k].texte());
    if (sommetsLus)
        *sommetsLus = sommets;
    v.surface = FormatMasque(AirePièce(sommets), QStringLiteral("###,##0.00"));
    if (const std::optional<double> h = HauteurMoyennePièce(plan, parois, sommets)) {
        v.volume = FormatMasque(ValeurSaisie(v.surface) * *h, QStringLiteral("##0.00"));
        if (murs)
            *murs = true;
    }
    return v;
}
