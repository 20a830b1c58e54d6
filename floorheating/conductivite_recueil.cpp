/*
 * Carries a material's new conductivity into the layer sheet on display, finds the tree's other
 * floors whose saved layers still hold a different value, and words the message that reports both.
 * The sheet is edited in place, while the library files are only read. Material names must match
 * exactly, whereas conductivities go through one tolerant comparison, so a mere change of notation
 * is not taken for a change of value.
 */
#include "floorheating/conductivite_recueil.h"

#include "core/fichiers.h"
#include "core/nombres.h"
#include "floorheating/bibliotheque_planchers.h"
#include "floorheating/feuille_couches_plancher.h"
#include "floorheating/fichier_revetement.h"

#include <cmath>

using namespace FeuilleCouches;

namespace {

// Deux conductivités écrites différemment (« 1.2 », « 1.20 », « 1,2 ») qui valent autant.
bool MêmeConductivité(QString a, QString b)
{
    a.replace(u',', u'.');
    b.replace(u',', u'.');
    // Equal texts are settled before any parsing, so two blank cells match. Otherwise both must be
    // numbers: « 1,2 » and « 1.20 » differ as text but both give 1.2, within the 1e-12 tolerance.
    if (a.trimmed() == b.trimmed())
        return true;
    double x = 0, y = 0;
    return EstNombre(a, &x) && EstNombre(b, &y) && std::abs(x - y) < 1e-12;
}

} // namespace

int PoseConductivitéMatériau(Grille& feuille, const QString& matériau, const QString& conductivité)
{
    int changées = 0;
    for (int l = PremièreCouche; l <= DernièreCouche; ++l) {
        if (!EstLigneCouche(l) || feuille.texte(l, ColonneMatériau) != matériau)
            continue;
        // The comparison must come before the write, which erases the old value. A cell going from
        // « 1.20 » to « 1,2 » is rewritten but not counted.
        if (!MêmeConductivité(feuille.texte(l, ColonneConductivité), conductivité))
            ++changées;
        feuille.fixeTexte(l, ColonneConductivité, conductivité);
    }
    return changées;
}

QList<PlancherÀLAncienneConductivité> PlanchersÀLAncienneConductivité(const ArbrePlanchers& arbre,
                                                                      const QString& dossierBibliothèque,
                                                                      const QString& matériau,
                                                                      const QString& conductivité, IdNoeud sauf)
{
    QList<PlancherÀLAncienneConductivité> anciens;
    for (const NoeudPlancher& n : arbre.noeuds()) {
        if (n.id == sauf || arbre.genre(n.id) != GenreNoeud::Plancher || n.texte == TextesArbre::NouveauPlancher)
            continue;
        const QStringList noms = arbre.noms(n.id);
        // Exactly three names are needed, since they form the path: two levels, then the floor,
        // whose name takes the .txt suffix.
        if (noms.size() != 3)
            continue;
        const std::optional<QString> chemin = BibliothèquePlanchers::Chemin(
            dossierBibliothèque, {noms.at(0), noms.at(1), noms.at(2) + QStringLiteral(".txt")});
        QByteArray octets;
        // A floor whose path or file cannot be obtained is skipped silently, so its absence from
        // the result does not prove that it holds the new value.
        if (!chemin || !LitFichier(*chemin, &octets))
            continue;
        for (const QStringList& couche : LitFichierRevêtement(octets)) {
            // Rows of the file are indexed with the sheet's column constants, so both must keep
            // the same column order. `value` gives an empty text for a row that is too short.
            const QString gardée = couche.value(ColonneConductivité);
            if (couche.value(ColonneMatériau) == matériau && !MêmeConductivité(gardée, conductivité)) {
                anciens << PlancherÀLAncienneConductivité{n.texte, gardée.trimmed()};
                // One entry per floor is enough: the first differing layer supplies the value
                // shown, even if later layers hold others.
                break;
            }
        }
    }
    return anciens;
}

QString TexteRecueilEnregistréÀLaValidation()
{
    return QStringLiteral("Le recueil est enregistré quand la fenêtre est validée (« Valider les planchers "
                          "sélectionnés », ou Oui à sa fermeture).");
}

QString TexteConductivitéChangée(const QString& matériau, const QString& conductivité, const QString& montré,
                                 const QList<PlancherÀLAncienneConductivité>& anciens)
{
    const QString valeur = conductivité.trimmed().isEmpty()
                               ? QStringLiteral("n'a plus de conductivité dans le recueil (ses couches ne comptent plus)")
                               : QStringLiteral("a maintenant une conductivité de %1 W/(m.K) dans le recueil")
                                     .arg(conductivité.trimmed());
    QStringList lignes;
    // Both texts go in through a single `arg` call, so a « %1 » inside a material name is not
    // itself replaced.
    lignes << QStringLiteral("Le matériau « %1 » %2.").arg(matériau, valeur);
    if (!montré.isEmpty())
        lignes << QStringLiteral("Le plancher montré, « %1 », la prend dans ses couches de ce matériau : ses "
                                 "résistances et les émissions de ses tubes sont recalculées.")
                      .arg(montré);
    if (!anciens.isEmpty()) {
        lignes << (anciens.size() > 1 ? QStringLiteral("Ces planchers de la bibliothèque gardent leur ancienne valeur :")
                                      : QStringLiteral("Ce plancher de la bibliothèque garde son ancienne valeur :"));
        for (const PlancherÀLAncienneConductivité& p : anciens)
            lignes << QStringLiteral("- « %1 » (%2 W/(m.K))")
                          .arg(p.nom, p.conductivité.isEmpty() ? QStringLiteral("aucune") : p.conductivité);
        // The parentheses around the choice make the final `arg` apply to the plural and the
        // singular wording alike.
        lignes << (anciens.size() > 1
                       ? QStringLiteral("Pour leur donner la nouvelle, cliquer chacun d'eux dans l'arbre, puis choisir "
                                        "de nouveau « %1 » dans chacune de ses couches de ce matériau.")
                       : QStringLiteral("Pour lui donner la nouvelle, le cliquer dans l'arbre, puis choisir de nouveau "
                                        "« %1 » dans chacune de ses couches de ce matériau."))
                      .arg(matériau);
    }
    lignes << TexteRecueilEnregistréÀLaValidation();
    return lignes.join(u'\n');
}
