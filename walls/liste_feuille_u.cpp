/*
 * Fills the list shown by a right click and carries out the choice made in it. The click picks the
 * entries from the column and the cell's text; the choice writes to the sheet, recalculates the
 * block and places the cursor. The list's kind is not stored between the two: in the shade column,
 * its first entry tells shades from joinery colours.
 */
#include "walls/liste_feuille_u.h"

#include "openings/couleurs_menuiserie.h"
#include "walls/calcul_coef_u.h"
#include "walls/feuille_u.h"
#include "walls/modeles_parois.h"
#include "walls/services_feuille_u.h"
#include "walls/types_paroi.h"

namespace {

// Fin avec calcul : la cellule courante passe en colonne 6 de la ligne suivante.
void finAvecCalcul(FeuilleU& f, ServicesFeuilleU& s)
{
    CalculCoefUParoi(f, s);
    // The calculation leaves its own row current in the grid, so the cell is set afterwards, from
    // `LigneCourante`; the noted row and column then follow it.
    f.grille.fixeCellule(f.LigneCourante + 1, ColonneU::Composant);
    f.LigneCourante += 1;
    f.ColonneCouranteU = ColonneU::Composant;
    s.passages.donneFocusFeuille();
}

// La première couleur de menuiserie de ce coefficient (−1 sans elle).
int premièreCouleur(const QString& coefficient)
{
    const QStringList couleurs = CouleursMenuiserie();
    for (int i = 0; i < couleurs.size(); ++i)
        if (CoefficientCouleurMenuiserie(couleurs.at(i)) == coefficient)
            return i;
    // −1 opens the list with no entry selected.
    return -1;
}

} // namespace

std::optional<ListeFeuilleU> ClicDroitFeuilleU(FeuilleU& f, int colonne)
{
    std::optional<ListeFeuilleU> liste;
    if (colonne == ColonneU::Paroi && !f.ListeTypeOuverte) {
        // Un bloc neuf porte encore sa nature pour nom ; une paroi nommée n'en montre aucune
        // (une nature choisie pose un nouveau bloc après elle).
        const QStringList natures = TextesTypesParoi();
        liste = ListeFeuilleU{natures, 0, 2700,
                              int(natures.indexOf(f.texte(f.grille.ligneCourante(), ColonneU::Paroi)))};
        f.ListeTypeOuverte = true;
    } else {
        f.ListeTypeOuverte = false;
    }
    // The flag raised for the natures is lowered again here, since column 1 takes the `else`. In
    // the shade column the test above has just lowered it, so this list opens at each click.
    if (colonne == ColonneU::Teinte && !f.ListeTypeOuverte) {
        const QString teinte = f.texte(f.grille.ligneCourante(), ColonneU::Teinte);
        if (TeintesParoi().contains(teinte))
            liste = ListeFeuilleU{TeintesParoi(), 80, 1200, int(TeintesParoi().indexOf(teinte))};
        else if (CoefficientsMenuiserie().contains(teinte))
            liste = ListeFeuilleU{CouleursMenuiserie(), 900, 3000, premièreCouleur(teinte)};
        else
            return liste;
        f.ListeTypeOuverte = true;
    } else {
        f.ListeTypeOuverte = false;
    }
    return liste;
}

void Combo3_Click(FeuilleU& f, ServicesFeuilleU& s, const QString& premier, const QString& choisi)
{
    const int colonne = f.grille.colonneCourante();
    if (colonne == ColonneU::Teinte) {
        if (premier == TeintesParoi().first()) {
            f.fixeTexte(f.LigneCourante, f.ColonneCouranteU, choisi);
            finAvecCalcul(f, s);
            return;
        }
        if (premier == CouleursMenuiserie().first()) {
            const QString coefficient = CoefficientCouleurMenuiserie(choisi);
            // A colour without a coefficient leaves the cell as it was; the block is still
            // recalculated.
            if (!coefficient.isEmpty())
                f.fixeTexte(f.LigneCourante, f.ColonneCouranteU, coefficient);
        }
        CalculCoefUParoi(f, s);
        f.grille.fixeCellule(f.LigneCourante, ColonneU::Teinte);
        f.ColonneCouranteU = ColonneU::Teinte;
        return;
    }
    if (colonne == ColonneU::Paroi) {
        const auto type = TypeParoiDuTexte(choisi);
        if (type)
            PoseModèleParoi(f, s, *type);
        // An unknown nature sets no template and, like one that is not recalculated, just returns
        // the focus to the sheet.
        if (type && ModèleRecalculé(*type))
            finAvecCalcul(f, s);
        else
            s.passages.donneFocusFeuille();
        return;
    }
    finAvecCalcul(f, s);
}
