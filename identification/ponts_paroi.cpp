/*
 * Lays out the grid of thermal bridges, fills it one reference at a time and derives a bridge's
 * picture path from its text. The grid itself is the only state: a row is free when its cells are
 * blank, and no counter is kept beside it. MiseEnPage must come before the additions, since it
 * gives the grid its rows.
 */
#include "identification/ponts_paroi.h"

#include "core/dossier_programme.h"
#include "core/grille.h"

namespace PontsParoi {

void MiseEnPage(Grille& g, Couleur fondCellules)
{
    g.fixeColonnes(Colonnes);
    g.fixeLignes(Lignes);
    g.fixeLignesFixes(1);
    g.fixeColonnesFixes(0);
    g.fixeTexte(0, 0, QStringLiteral("Désignation"));
    g.fixeTexte(0, 1, QStringLiteral("Longueur"));
    g.fixeLargeurColonne(0, LargeurDésignation);
    g.fixeLargeurColonne(2, 0);
    // Starts after the title row, so fixeLignesFixes has to come first.
    for (int l = g.lignesFixes(); l < g.lignes(); ++l)
        for (int c = 0; c < g.colonnes(); ++c)
            g.format(l, c).couleurFond = fondCellules;
}

void VidePourUnMur(Grille& g, Couleur fondCellules)
{
    // Clearing comes before the layout, which writes the two titles anew.
    g.videTextes();
    MiseEnPage(g, fondCellules);
}

QString AideGrille()
{
    return QStringLiteral("Ponts thermiques de la paroi : la grille liste les ponts choisis dans leur bibliothèque "
                          "(clic droit sur la grille). Ses cellules ne se tapent pas, longueur comprise : les ponts "
                          "thermiques comptent dans les pertes de chaque pièce par son taux de ponts thermiques (%), "
                          "qui se change dans le dialogue de la pièce.");
}

int LigneLibre(const Grille& g)
{
    // Rows 1 to 49 can hold bridges; a cell with only spaces still counts as blank, and a gap
    // between two filled rows is taken first.
    for (int l = 1; l < g.lignes(); ++l) {
        bool blanche = true;
        for (int c = 0; c < g.colonnes() && blanche; ++c)
            blanche = g.texte(l, c).trimmed().isEmpty();
        if (blanche)
            return l;
    }
    return -1;
}

bool AjoutePont(Grille& g, const QString& référence)
{
    const int l = LigneLibre(g);
    if (l < 0)
        return false;
    g.fixeTexte(l, 0, référence);
    g.fixeLigneCourante(l);
    return true;
}

QString MessageGrillePleine(const QString& référence)
{
    return QStringLiteral("La grille des ponts thermiques de la paroi n'a plus de ligne libre : « %1 » n'y est "
                          "pas ajouté. Il reste dans la liste des ponts thermiques choisis.")
        .arg(référence);
}

std::optional<QString> NomImage(const QString& désignation)
{
    const qsizetype deuxPoints = désignation.indexOf(QStringLiteral(" :"));
    // Only the text before " :" names the picture: "Dalle : bord" gives "Dalle.bmp", whereas
    // "Dalle: bord", lacking the space, is kept whole and must then pass nomSûr as it is.
    const QString nom = deuxPoints < 0 ? désignation : désignation.left(deuxPoints);
    if (!DossierProgramme::nomSûr(nom))
        return std::nullopt;
    return nom + QStringLiteral(".bmp");
}

std::optional<QString> CheminImage(const QString& dossierDessins, const QString& désignation)
{
    const auto nom = NomImage(désignation);
    if (!nom)
        return std::nullopt;
    return DossierProgramme::joint(dossierDessins, *nom);
}

} // namespace PontsParoi
