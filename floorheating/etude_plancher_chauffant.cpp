/*
 * Fills the list of floor types offered for the study, and selects again the floors named by the
 * rooms of an opened drawing. RechoisitPlanchersÉtude gathers the type names from the plan, passes
 * them to RechoisitPlanchers together with the library folder and the ini path, then turns what
 * comes back into a single message for the user.
 */
#include "floorheating/etude_plancher_chauffant.h"

#include "core/dossier_programme.h"
#include "core/enregistrement_piece.h"
#include "core/plan_model.h"
#include "floorheating/bibliotheque_planchers.h"
#include "floorheating/planchers_ini.h"

#include <QMap>

void RelitTypesPlancherChauffant(ListeChoix& liste)
{
    RemplitTypesPlancherChauffant(LitPlanchersIniDossierProgramme(), liste);
}

QString RechoisitPlanchersÉtude(const ModèlePlan& plan, ListeChoix& liste)
{
    // Les types nommés, dans l'ordre des pièces, chacun avec les pièces qui le portent.
    QStringList types;
    QMap<QString, QStringList> pièces;
    // Plan objects are numbered from 1, so the upper bound is included.
    for (int k = 1; k <= plan.nombreObjets(); ++k) {
        if (plan.ObjetPièce.at(k).isEmpty())
            continue;
        const std::optional<DonnéesPièce> d = LitDonnéesPièce(plan.ObjetPièceDonnées.at(k));
        if (!d || d->typePlancher.trimmed().isEmpty())
            continue;
        // Blank names were skipped on a trimmed copy, but the name is kept untrimmed: it is both
        // the search key and the map key. The separate list preserves room order, which QMap,
        // sorted by key, would lose.
        if (!types.contains(d->typePlancher))
            types << d->typePlancher;
        const std::optional<EnregistrementPièce> e = LitEnregistrementPièce(plan.ObjetPièce.at(k));
        // A room whose record can't be read adds an empty name, dropped again when the message is
        // built; its floor type still counts.
        pièces[d->typePlancher] << (e ? NomMontré(e->nom) : QString());
    }

    const RésultatRechoixPlanchers r = RechoisitPlanchers(types, BibliothèquePlanchers::dossier(),
                                                          DossierProgramme::chemin(QStringLiteral("\\Planchers.ini")), liste);
    QStringList parties;
    if (!r.absents.isEmpty()) {
        QStringList lignes;
        lignes << QStringLiteral("Ces planchers chauffants, que des pièces du dessin portent, ne sont pas dans la "
                                 "bibliothèque des planchers : ils ne sont pas choisis pour l'étude, et le calcul "
                                 "des boucles ne peut pas compter ces pièces.");
        for (const QString& type : r.absents) {
            // This is a copy, so removing the empty names leaves the map intact.
            QStringList noms = pièces.value(type);
            noms.removeAll(QString());
            lignes << QStringLiteral("- « %1 »").arg(type)
                          + (noms.isEmpty() ? QString() : QStringLiteral(" : ") + noms.join(QStringLiteral(", ")));
        }
        lignes << QStringLiteral("Pour calculer ces pièces, recréer ces planchers sous le même nom dans la fenêtre des "
                                 "types de plancher (le bouton « + » du dialogue d'une pièce), ou choisir dans le "
                                 "dialogue de chaque pièce un plancher de la bibliothèque.");
        parties << lignes.join(u'\n');
    }
    const QString écriture = r.écriture.message();
    if (!écriture.isEmpty())
        parties << écriture;
    return parties.join(QStringLiteral("\n\n"));
}
