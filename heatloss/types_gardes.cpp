/*
 * Collects the type names offered by the project's lists, and words the message about removed
 * types that the plan still uses. A walk over the plan's objects files wall numbers and room names
 * under each removed type; the removed types are then taken in their given order to write the
 * lines. Names are matched by exact text.
 */
#include "heatloss/types_gardes.h"

#include "core/enregistrement_paroi.h"
#include "core/enregistrement_piece.h"
#include "core/nombres.h"
#include "core/plan_model.h"
#include "heatloss/etude_deperditions.h"

#include <QMap>

QStringList TextesDesListes(const ParoisDuProjet& p)
{
    QStringList textes = p.typesParoi.entrées + p.catégoriesPlancher.entrées + p.catégoriesPlafond.entrées;
    const Grille& baies = p.FeuilleBaiesParoi;
    // Row 0 is not read as a type. Blanks around a name are ignored only for the emptiness test:
    // the text is added as the grid holds it.
    for (int l = 1; l < baies.lignes(); ++l)
        if (!baies.texte(l, 0).trimmed().isEmpty())
            textes << baies.texte(l, 0);
    return textes;
}

namespace {

QString Liste(const QStringList& éléments)
{
    // Covers the empty list too, on which `last()` must not be called. Elements 3, 5, 8 give « 3,
    // 5 et 8 ».
    if (éléments.size() <= 1)
        return éléments.join(QString());
    return QStringList(éléments.mid(0, éléments.size() - 1)).join(QStringLiteral(", ")) + QStringLiteral(" et ")
           + éléments.last();
}

} // namespace

QString MessageTypesGardés(const ModèlePlan& plan, const QStringList& retirés)
{
    if (retirés.isEmpty())
        return {};
    // Pour chaque type retiré, les murs (numéros) et les pièces (noms) qui le prennent.
    QMap<QString, QStringList> murs, pièces;
    // Stops at the first slot that holds no object, so objects must fill the slots from 1 without
    // a gap.
    for (int k = 1; k < plan.nombreEmplacements() && plan.estObjet(k); ++k) {
        if (const std::optional<QList<PartieParoi>> parties = PartiesDuMur(plan.ObjetParoi.at(k), k)) {
            for (const PartieParoi& p : *parties) {
                QStringList nommés{p.typeParoi};
                // Cells run in groups of `ColonnesGrilleBaies`, name first and count second. A
                // count of 0 leaves the name out, and the `i + 1` test drops a last group cut
                // before its count.
                for (int i = 0; i + 1 < p.cellules.size(); i += ColonnesGrilleBaies)
                    if (ValeurNumérique(p.cellules[i + 1]) > 0)
                        nommés << p.cellules[i];
                for (const QString& t : nommés)
                    if (retirés.contains(t) && !murs[t].contains(QString::number(k)))
                        murs[t] << QString::number(k);
            }
        }
        const QString& plancher = plan.ObjetPlancher.at(k);
        const QString& plafond = plan.ObjetPlafond.at(k);
        if (plancher.isEmpty() && plafond.isEmpty())
            continue;
        const std::optional<EnregistrementPièce> e = LitEnregistrementPièce(plan.ObjetPièce.at(k));
        // A room whose record can't be read is still named, by its number.
        const QString nom = e ? QStringLiteral("« %1 »").arg(NomMontré(e->nom)) : QStringLiteral("n° %1").arg(k);
        for (const QString& composition : {plancher, plafond})
            if (const std::optional<CompositionPièce> c = LitComposition(composition))
                for (const PartieComposition& partie : *c)
                    if (retirés.contains(partie.catégorie) && !pièces[partie.catégorie].contains(nom))
                        pièces[partie.catégorie] << nom;
    }
    QStringList lignes;
    for (const QString& t : retirés) {
        QStringList qui;
        if (!murs.value(t).isEmpty())
            qui << (murs[t].size() == 1 ? QStringLiteral("le mur n° ") : QStringLiteral("les murs n° "))
                       + Liste(murs[t]);
        if (!pièces.value(t).isEmpty())
            qui << (pièces[t].size() == 1 ? QStringLiteral("la pièce ") : QStringLiteral("les pièces "))
                       + Liste(pièces[t]);
        // A type used by nothing gets no line. Walls 3 and 5 with one room give « les murs n° 3 et
        // 5 et la pièce … ».
        if (!qui.isEmpty())
            lignes << QStringLiteral("« %1 » : %2").arg(t, Liste(qui));
    }
    if (lignes.isEmpty())
        return {};
    return QStringLiteral("Ces types ne sont plus dans la bibliothèque du projet ; les murs et les pièces qui les "
                          "prennent les gardent, et leurs pertes les comptent toujours :\r\n")
           + lignes.join(QStringLiteral("\r\n"))
           + QStringLiteral("\r\nPour leur donner un autre type : le dialogue de chacun (« Propriétés »), ou la "
                            "bibliothèque générale pour remettre le type au projet.");
}
