/*
 * Loads the table of reduction coefficients, lays it out as a selector grid and sends a chosen
 * value to the field that asked for it. EstLigneValeurB separates values from titles for both the
 * bold type in the grid and the acceptance of a choice, so what looks like a title cannot be
 * picked.
 */
#include "heatloss/coefficients_b.h"

#include "core/dossier_programme.h"
#include "core/drapeaux_traitement.h"
#include "core/fichier_texte.h"
#include "core/fichiers.h"
#include "core/grille.h"

namespace {

constexpr int LignesAuDépart = 20;
constexpr int LargeurTexte = 7100;
// La fenêtre du sélecteur est en 12 points : la grille aussi, avec des lignes à sa mesure.
constexpr double TaillePolice = 12;
constexpr int HauteurLigne = 360;

} // namespace

bool LitCoefficientsB(QStringList* éléments, QString* erreur)
{
    QString contenu;
    if (!LitFichierTexte(DossierProgramme::chemin(CoefficientsB::NomFichier), &contenu, erreur))
        return false;
    LectureSéquentielle lecture(contenu);
    QStringList lus;
    QString élément;
    while (lecture.texte(&élément))
        lus << élément;
    *éléments = lus;
    // The caller's list is replaced only once the file has been read; on failure it keeps its
    // previous content.
    return true;
}

bool EstLigneValeurB(const QString& élément)
{
    // The size test comes first because at(1) needs a second character; empty and one-character
    // elements count as titles.
    return élément.size() >= 2 && élément.at(1) == u'.';
}

Grille GrilleCoefficientsB(const QStringList& éléments, Couleur couleurInterface)
{
    Grille g(LignesAuDépart, 2, 0, 0);
    g.tailleParDéfaut = TaillePolice;
    g.hauteurParDéfaut = HauteurLigne;
    g.fixeLargeurColonne(0, LargeurTexte);
    g.fixeLargeurColonne(1, 0);
    g.couleurFond = couleurInterface;
    g.couleurSélection = couleurInterface;
    for (int l = 0; l < g.lignes(); ++l) {
        g.fixeHauteurLigne(l, HauteurLigne);
        for (int c = 0; c < g.colonnes(); ++c) {
            g.format(l, c).couleurFond = couleurInterface;
            g.format(l, c).taille = TaillePolice;
        }
    }
    for (int i = 0; i < éléments.size(); ++i) {
        g.fixeLigneCourante(i);
        FormatCellule& f = g.format(i, 0);
        f.alignement = AlignementCellule::GaucheBas;
        f.gras = !EstLigneValeurB(éléments.at(i));
        g.fixeTexte(i, 0, éléments.at(i));
        // Filling the last row adds another, so a blank one always follows: the 20th element (i =
        // 19) takes the grid from 20 to 21 rows.
        if (g.lignes() == i + 1)
            g.fixeLignes(i + 2);
    }
    return g;
}

bool ChoisitCoefficientB(const QString& élément, OrigineCoefficientB origine, const CiblesCoefficientB& cibles,
                         DrapeauxTraitement& drapeaux)
{
    if (élément.isEmpty() || !EstLigneValeurB(élément))
        return false;
    // « 0.80 » is kept from a line that starts with it; a line shorter than four characters is
    // passed whole.
    const QString valeur = élément.left(4);
    // An unset target is skipped, since calling an empty std::function throws; the choice still
    // returns true.
    const auto écrit = [&](const std::function<void(const QString&)>& cible) {
        if (cible)
            cible(valeur);
    };
    switch (origine) {
    case OrigineCoefficientB::Paroi:
        drapeaux.EtatTraitement = 2;
        écrit(cibles.paroi);
        break;
    case OrigineCoefficientB::PiècePlancher:
        écrit(cibles.plancher);
        break;
    case OrigineCoefficientB::PiècePlafond:
        écrit(cibles.plafond);
        break;
    case OrigineCoefficientB::Aucune:
        break;
    }
    return true;
}
