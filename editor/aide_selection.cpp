/*
 * Builds the help text for a selected line; AideParoiSélectionnée takes the type from the plan,
 * derives the displayed name and leaves the wording to AideLigneSélectionnée.
 */
#include "editor/aide_selection.h"

#include "core/genres_objets.h"
#include "core/plan_model.h"

QString AideLigneSélectionnée(const QString& type, const QString& nom, int k)
{
    // Only these two types show `nom` and the Tab hint; the others show `type` and ignore `nom`.
    if (type == TypesObjets::MurExtérieur || type == TypesObjets::Cloison)
        return QStringLiteral("Élément sélectionné : ") + nom + QStringLiteral(" (") + QString::number(k)
            + QStringLiteral("). Touche Tab pour changer mur extérieur en mur intérieur ou inversement. "
                             "Commande \"Propriétés\" pour afficher les caractéristiques et les modifier.")
            + QStringLiteral("\r\nClic droit pour annuler la sélection.");
    return QStringLiteral("Élément sélectionné : ") + type + QStringLiteral(" (") + QString::number(k)
        + QStringLiteral(").\r\nClic droit pour annuler la sélection.");
}

QString AideParoiSélectionnée(const ModèlePlan& plan, int k)
{
    // Index 0 is refused like those past the last slot, and the caller then receives an empty
    // text.
    if (k < 1 || k >= plan.nombreEmplacements())
        return {};
    const QString type = plan.ObjetType.at(k).texte();
    const QString nom = type == TypesObjets::MurExtérieur ? QStringLiteral("Paroi ext.")
        : type == TypesObjets::Cloison                    ? QStringLiteral("Paroi int.")
                                                          : type;
    return AideLigneSélectionnée(type, nom, k);
}
