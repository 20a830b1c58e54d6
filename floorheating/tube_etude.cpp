/*
 * Chooses the tube to show for the study and writes the help text that explains the choice.
 * TubeDeLÉtude gathers the distinct choices of the drawn loops, or falls back on the material from
 * the settings with the automatic diameter when there are none. ÉlémentDuTube then checks each
 * choice against the catalogue and gives either the list entry or a reason. The first choice alone
 * decides the tube shown; the others only appear in the text.
 */
#include "floorheating/tube_etude.h"

#include "core/enregistrement_boucle.h"
#include "core/genres_objets.h"
#include "core/parametrage.h"
#include "core/plan_model.h"
#include "floorheating/calcul_boucles.h"

namespace TextesTubes {
const QString AucunTube = QStringLiteral("aucun tube choisi");
} // namespace TextesTubes

namespace {

const QString Automatique = QStringLiteral("Automatique");

// Le tube de la matière d'indice `matière` et du diamètre `diamètre` tel que le calcul des
// boucles le prend ; vide, avec la raison, quand le catalogue ne l'a pas.
QString ÉlémentDuTube(int matière, const QString& diamètre, const CatalogueTubes& catalogue, QString* raison)
{
    // An empty result always comes with a reason written to raison, and on success raison is left
    // untouched, so callers test the result first. raison must point to a string.
    const QString libellé = Paramétrage::MatièresTube().value(matière);
    const QString fichier = FichierTubesMatière(matière);
    const FichierTubes* tubes = fichier.isEmpty() ? nullptr : catalogue.matière(fichier);
    if (!tubes) {
        *raison = QStringLiteral("le catalogue des tubes n'a pas de fichier pour la matière « %1 »").arg(libellé);
        return {};
    }
    // « Automatique » is a choice and not a catalogue designation, so it has to be resolved before
    // the lookup by name below, and the entry returned carries the designation of the tube found.
    if (diamètre == Automatique) {
        if (const TubeCatalogue* t = TubeAutomatique(*tubes))
            return ÉlémentListeTube(fichier, t->désignation);
        *raison = QStringLiteral("le fichier de tubes « %1.txt » n'a aucun tube de diamètre extérieur compris entre "
                                 "15 et 23 mm pour le diamètre « Automatique »")
                      .arg(fichier);
        return {};
    }
    if (!catalogue.tube(fichier, diamètre)) {
        *raison = QStringLiteral("le tube « %1 » n'est pas dans le fichier de tubes « %2.txt », ou ses dimensions y "
                                 "sont incomplètes")
                      .arg(diamètre, fichier);
        return {};
    }
    return ÉlémentListeTube(fichier, diamètre);
}

// Comment le choix se dit : « Polyéthylène avec BAO., diamètre « Automatique » ».
QString Choix(int matière, const QString& diamètre)
{
    return QStringLiteral("%1, diamètre « %2 »").arg(Paramétrage::MatièresTube().value(matière), diamètre);
}

} // namespace

TubeÉtude TubeDeLÉtude(const ModèlePlan& plan, int matièreParamétrage, const CatalogueTubes& catalogue)
{
    // Les tubes des boucles, chacun une fois, dans l'ordre des boucles.
    QList<EnregistrementBoucle> choix;
    for (int k = 1; k <= plan.IndiceObjetEnCours() && k < plan.nombreEmplacements(); ++k) {
        // Tubes without a loop record are not part of any loop and have no influence on the
        // study's tube.
        if (plan.ObjetType.at(k).texte() != TypesObjets::Tube || plan.ObjetBoucle.at(k).isEmpty())
            continue;
        EnregistrementBoucle b = LitEnregistrementBoucle(plan.ObjetBoucle.at(k));
        // The name is cleared before comparing, so two loops that differ only by name count as one
        // choice.
        b.nom.clear();
        if (!choix.contains(b))
            choix << b;
    }
    TubeÉtude r;
    QString raison;
    if (choix.isEmpty()) {
        // The result may still be empty here, and the text then gives the catalogue's reason
        // instead of a tube.
        r.élément = ÉlémentDuTube(matièreParamétrage, Automatique, catalogue, &raison);
        if (!r.élément.isEmpty())
            r.indication = QStringLiteral("Tube de l'étude : « %1 », celui que prendra une boucle tracée (%2, choisi "
                                          "au paramétrage).")
                               .arg(r.élément, Choix(matièreParamétrage, Automatique));
        else
            r.indication = QStringLiteral("Aucun tube n'est choisi pour l'étude : %1 (%2). Choisir un tube dans la "
                                          "case « Tube : » du tableau des émissions.")
                               .arg(raison, Choix(matièreParamétrage, Automatique));
        return r;
    }
    QStringList tubes;
    for (const EnregistrementBoucle& b : choix) {
        QString pourquoi;
        const QString élément = ÉlémentDuTube(b.matériau, b.diamètre, catalogue, &pourquoi);
        // A choice the catalogue cannot supply is still listed, by its material and diameter
        // instead of a list entry.
        tubes << (élément.isEmpty() ? Choix(b.matériau, b.diamètre) : QStringLiteral("« %1 »").arg(élément));
        // The address comparison picks out the first choice, which works because b is a reference
        // into choix; a copy would never match. Its reason is kept apart from those of later
        // choices. If the first tube is missing from the catalogue and the second is found, the
        // element stays empty and the second is not promoted.
        if (&b == &choix.first()) {
            r.élément = élément;
            raison = pourquoi;
        }
    }
    const QString première = Choix(choix.first().matériau, choix.first().diamètre);
    if (r.élément.isEmpty())
        r.indication = QStringLiteral("Aucun tube n'est montré pour l'étude : %1 (%2, choisi dans le dialogue de la "
                                      "boucle). Choisir un tube dans la case « Tube : » du tableau des émissions.")
                           .arg(raison, première);
    else
        r.indication = QStringLiteral("Tube de l'étude : « %1 », celui des boucles (%2).").arg(r.élément, première);
    // tubes has one entry per distinct choice, so three loops with the same settings add nothing
    // here.
    if (tubes.size() > 1)
        r.indication += QStringLiteral("\r\nLes boucles de l'étude ont plusieurs tubes : %1 ; le tableau montre "
                                       "celui de la première, les autres se choisissent dans la case « Tube : ».")
                            .arg(tubes.join(QStringLiteral(", ")));
    return r;
}
