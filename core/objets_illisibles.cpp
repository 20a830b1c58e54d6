#include "core/objets_illisibles.h"

#include "core/enregistrement_paroi.h"
#include "core/formes_objets.h"
#include "core/genres_objets.h"
#include "core/lecture_verifiee.h"
#include "core/liste_coordonnees.h"
#include "core/plan_model.h"

#include <QStringList>

namespace {

QString Cité(const QString& texte)
{
    return QStringLiteral("« %1 »").arg(LectureVérifiée::extrait(texte));
}

// Les quatre coordonnées d'un objet, leur libellé et ce que le plan en a lu.
struct Coordonnée {
    const char* libellé;
    const TableauObjet<Valeur> ModèlePlan::*tableau;
    std::optional<double> FormeObjet::*lue;
};
constexpr Coordonnée Coordonnées[] = {
    {"X1", &ModèlePlan::ObjetX1, &FormeObjet::x1},
    {"Y1", &ModèlePlan::ObjetY1, &FormeObjet::y1},
    {"X2", &ModèlePlan::ObjetX2, &FormeObjet::x2},
    {"Y2", &ModèlePlan::ObjetY2, &FormeObjet::y2},
};

// La première entrée d'une liste de coordonnées qui n'est pas un nombre fini ; rien
// quand toutes se lisent.
std::optional<QString> EntréeIllisible(const QString& liste)
{
    const qsizetype lues = EntréesNumériques(liste).size();
    if (lues >= NombreEntrées(liste))
        return std::nullopt;
    return liste.section(FinEntréeCoordonnée, int(lues), int(lues));
}

// Ce qui empêche de dessiner l'objet k ; vide quand il se dessine.
QString DéfautObjet(const ModèlePlan& plan, int k)
{
    // Un emplacement vide (sans genre de tracé) ne porte rien à dessiner ni à compter.
    const QString primitive = plan.ObjetPrimitive.at(k).texte();
    if (primitive.trimmed().isEmpty())
        return {};
    const FormeObjet forme = LitForme(plan, k);
    if (forme.primitive == PrimitiveForme::Aucune)
        return QStringLiteral("son genre de tracé %1 n'est pas connu").arg(Cité(primitive));
    const QString type = plan.ObjetType.at(k).texte();
    const bool ligne = forme.primitive == PrimitiveForme::Ligne || forme.primitive == PrimitiveForme::Polyligne;
    const GenreObjet* genre = GenreDuType(type);
    if (ligne && !type.trimmed().isEmpty() && !genre)
        return QStringLiteral("son type %1 n'est pas connu").arg(Cité(type));
    // Un mur tracé d'une « PolyLine », une pièce d'une « Line » : ni le tracé ni les calculs
    // ne le prennent pour ce que son type dit.
    if (ligne && genre && primitive != genre->primitive)
        return QStringLiteral("son genre de tracé %1 n'est pas celui de son type (%2)")
            .arg(Cité(primitive), Cité(genre->primitive));
    for (const Coordonnée& c : Coordonnées) {
        const Valeur& v = (plan.*c.tableau).at(k);
        if (forme.primitive == PrimitiveForme::Polyligne) {
            if (const std::optional<QString> entrée = EntréeIllisible(v.texte()))
                return QStringLiteral("sa liste de coordonnées %1 a une entrée qui n'est pas un nombre (%2)")
                    .arg(QString::fromLatin1(c.libellé), Cité(*entrée));
            if (NombreEntrées(v.texte()) == 0)
                return QStringLiteral("sa liste de coordonnées %1 n'a aucune entrée (%2)")
                    .arg(QString::fromLatin1(c.libellé), Cité(v.texte()));
            continue;
        }
        // Un texte ne se place que par X2 et Y2.
        if (forme.primitive == PrimitiveForme::Texte && (c.lue == &FormeObjet::x1 || c.lue == &FormeObjet::y1))
            continue;
        if (!(forme.*c.lue))
            return QStringLiteral("sa coordonnée %1 n'est pas un nombre (%2)")
                .arg(QString::fromLatin1(c.libellé), Cité(v.texte()));
    }
    return {};
}

// L'enregistrement de paroi du mur ou de la cloison k, quand il ne se découpe pas en
// parties : un mur qui se dessine, mais dont les pertes ne se comptent pas.
bool ParoiIllisible(const ModèlePlan& plan, int k)
{
    const QString type = plan.ObjetType.at(k).texte();
    if (type != TypesObjets::MurExtérieur && type != TypesObjets::Cloison)
        return false;
    const QString& paroi = plan.ObjetParoi.at(k);
    return !ParoiSeDécoupe(paroi, k);
}

QString MessageParoisIllisibles(const QStringList& défauts)
{
    if (défauts.isEmpty())
        return {};
    const QString tête =
        défauts.size() == 1
            ? QStringLiteral("L'enregistrement de paroi d'un mur du dessin ne se découpe pas en parties : le mur est "
                             "montré sur le plan, mais ses pertes de chaleur ne sont pas comptées. Lui redonner sa "
                             "paroi (un clic sur le mur, puis « Propriétés »), puis enregistrer le dessin.")
            : QStringLiteral("Les enregistrements de paroi de %1 murs du dessin ne se découpent pas en parties : les "
                             "murs sont montrés sur le plan, mais leurs pertes de chaleur ne sont pas comptées. "
                             "Redonner à chacun sa paroi (un clic sur le mur, puis « Propriétés »), puis enregistrer "
                             "le dessin.")
                  .arg(défauts.size());
    return tête + u'\n' + défauts.join(u'\n');
}

} // namespace

QString MessageObjetsIllisibles(const ModèlePlan& plan)
{
    QStringList défauts, parois;
    for (int k = 1; k <= plan.nombreObjets(); ++k) {
        // Le type connu nomme l'objet (« Mur Extérieur ») ; un type abîmé est dit plus loin.
        const QString type = plan.ObjetType.at(k).texte();
        const QString nom = GenreDuType(type) ? QStringLiteral(" (%1)").arg(Cité(type)) : QString();
        const QString défaut = DéfautObjet(plan, k);
        if (!défaut.isEmpty())
            défauts << QStringLiteral("- l'objet n° %1%2 : %3.").arg(QString::number(k), nom, défaut);
        else if (ParoiIllisible(plan, k))
            parois << QStringLiteral("- le mur n° %1%2 : %3.").arg(QString::number(k), nom, Cité(plan.ObjetParoi.at(k)));
    }
    const QString murs = MessageParoisIllisibles(parois);
    if (défauts.isEmpty())
        return murs;
    const QString tête =
        défauts.size() == 1
            ? QStringLiteral("Un objet du dessin ne se lit pas : il n'est pas montré sur le plan et, mur ou cloison, il "
                             "ne compte dans aucune pièce ni aucune perte de chaleur. Le tracer de nouveau, puis "
                             "enregistrer le dessin.")
            : QStringLiteral("%1 objets du dessin ne se lisent pas : ils ne sont pas montrés sur le plan et, murs ou "
                             "cloisons, ils ne comptent dans aucune pièce ni aucune perte de chaleur. Les tracer de "
                             "nouveau, puis enregistrer le dessin.")
                  .arg(défauts.size());
    const QString objets = tête + u'\n' + défauts.join(u'\n');
    return murs.isEmpty() ? objets : objets + QStringLiteral("\n\n") + murs;
}
