/*
 * Checks the help texts of the wall sheet: which text goes with a column and row, a button, the OK
 * command and the help box, and which cell lies under the pointer. Sheet cases fill a few cells,
 * ask for the text and compare it whole, so every space and line end counts. The two hit-test
 * functions turn pointer positions into the column and row numbers that the text function takes,
 * with -1 and 0 standing for no column and no row. The window block case needs the U calculation
 * run before its help is read, because the text depends on the state of the result.
 */
#include "walls/aide_feuille_u.h"

#include "walls/calcul_coef_u.h"
#include "walls/feuille_u.h"

#include "banc_feuille_u.h"

#include <gtest/gtest.h>

namespace {

// Expected end of each column help text. It opens with its own line break and closes without one,
// so it can be added directly to a text, even an empty one.
const QString Pied = QStringLiteral(
    "\r\nDans cette feuille, maintien du clic gauche dans une cellule quelconque et :\r\n"
    "     F2 au clavier pour insérer une ligne ;\r\n"
    "     F3 au clavier pour supprimer une ligne ;\r\n"
    "     F4 au clavier pour changer la couleur de fond d'une ligne ;\r\n"
    "     F5 au clavier pour changer la couleur de fond de la cellule correspondante ;\r\n"
    "     F6 au clavier pour changer les caractères correspondants (Normaux/Gras).");
// Indent of 19 spaces put after a line break in many of the expected texts. Not every continuation
// line has it: the remarks on inclined joinery and glazing start at the margin.
const QString R19 = QString(19, u' ');

// The text depends on the column first, then for some columns on the row. In column 1, row 5 holds
// a name and gets the advice on renaming, while row 6 holds only spaces and gets the advice on
// adding a wall, so a blank name counts as no name.
TEST(AideFeuilleU, TexteParColonne)
{
    FeuilleU f;
    f.fixeTexte(5, ColonneU::Paroi, "Mur béton");
    f.fixeTexte(6, ColonneU::Paroi, "   ");
    const struct {
        // Index in the grid, which is not always the number shown in the text. Indexes 1 to 5 are
        // announced as they are, but from 6 on the text counts four less: 6 reads "Colonne 2" and
        // 11 reads "Colonne 7". Two indexes can therefore announce the same number, as 2 and 6 do.
        int colonne;
        int ligne;
        QString texte;
    } cas[] = {
        {1, 5,
         "Colonne 1 : Nom de la paroi. Au lancement de l'étude, le nom peut être modifié pour une désignation plus "
         "précise, selon votre souhait. (Ne pas le modifier en cours d'étude)\r\n"
             + R19 + "Double Clic gauche dans la cellule lorsqu'elle n'est pas sélectionnée.\r\n" + R19
             + "Modification du nom de la paroi puis validation par la touche Entrée du clavier."},
        {1, 6,
         "Colonne 1 : Pour ajouter une paroi à la bibliothèque du projet :\r\n" + R19
             + "Clic gauche pour sélectionner une cellule contenant déjà un nom de paroi, puis Clic droit pour "
               "sélectionner un type de paroi dans la liste déroulante qui s'affiche.\r\n"
             + R19
             + "Clic droit + Majuscule sur le nom d'une paroi pour la sélectionner, Fond rouge, ou pour la "
               "désélectionner, Fond blanc."},
        {2, 5,
         "Colonne 2 : Clic gauche dans la cellule pour la sélectionner.\r\n" + R19
             + "Puis sélection de la teinte extérieure de la paroi dans la liste déroulante qui s'affiche.\r\n" + R19
             + "La valeur du coefficient \"S\" est déterminée automatiquement selon la teinte et la composition de la "
               "paroi, dans la colonne 5."},
        {2, 0,
         "Colonne 2 : Pour préciser la teinte d'une paroi opaque donnant sur l'extérieur.\r\n" + R19
             + "Cette information permet de déterminer la valeur \"S\" dans la colonne 5, pour le calcul des apports "
               "solaires."},
        {3, 5, "Colonne 3 : Code repère du type de paroi."},
        {4, 5, "Colonne 4 : Coefficient de perméabilité à l'air pour les menuiseries."},
        {5, 5, "Colonne 5 : Facteur solaire pour les parois et pour les menuiseries extérieures."},
        {6, 5,
         "Colonne 2 : Clic gauche pour sélectionner une cellule puis Clic droit pour sélectionner un composant dans "
         "la fenêtre qui s'affiche. L'ajout ou la suppression d'une ligne peuvent être nécessaires pour l'édition de "
         "cette page. Les deux premiers boutons, dans la barre de commandes à gauche de ce texte, permettent cela. "},
        {7, 5, "Colonne 3 : Epaisseur, en mètre, du composant inscrit dans la colonne précédente."},
        {8, 5,
         "Colonne 4 : Conductivité thermique du composant. Cette cellule est complétée automatiquement lors de la "
         "saisie du composant."},
        {10, 5,
         "Colonne 6 : Résistance thermique du composant pour l'épaisseur saisie dans la colonne correspondante. "
         "Cette cellule est complétée automatiquement lors de la saisie de l'épaisseur du composant."},
        {11, 5,
         "Colonne 7 : Coefficient U de la paroi. Cette cellule est complétée par calcul automatique lors la saisie "
         "des différents éléments."},
    };
    // Column 9 is absent from this table because its text follows the label of the row; it has its
    // own test below.
    for (const auto& c : cas)
        EXPECT_EQ(TexteAideColonne(f.grille, c.colonne, c.ligne), c.texte + Pied) << c.colonne << "," << c.ligne;
    // Outside columns 1 to 11 the answer is wholly empty, without even the footer. This covers the
    // -1 that the column hit test returns between two columns.
    for (int colonne : {0, 12, 13, -1})
        EXPECT_TRUE(TexteAideColonne(f.grille, colonne, 5).isEmpty()) << colonne;
}

TEST(AideFeuilleU, FenetreFausseNommeCeQuiManque)
{
    // Une fenêtre dont le coffre n'a pas de Uc : le résultat montre « Faux », et l'aide de
    // la colonne du U nomme le coefficient qui manque.
    BancBlocFenêtre b;
    // Entry 16 gets a value while entry 15, the Uc typed near the end of this test, is left as the
    // bench sets it. That gap is what makes the result « Faux ».
    b.valeur(16, "0.20");
    b.clic(3, ColonneU::RésistanceSuperficielle);
    CalculCoefUParoi(b.feuille, b.services);
    ASSERT_EQ(b.feuille.texte(20, ColonneU::UJour), "Faux");
    const QString défaut = "Colonne 7 : Coefficient U de la paroi. Cette cellule est complétée par calcul "
                           "automatique lors la saisie des différents éléments.";
    // The message is expected on row 20, where the result is shown. It replaces the usual text of
    // the column but keeps the footer.
    EXPECT_EQ(TexteAideColonne(b.feuille.grille, ColonneU::UJour, 20),
              "Colonne 7 : Le coefficient de la fenêtre ne peut pas être calculé (« Faux ») : il manque le "
              "coefficient surfacique du coffre (Uc).\r\n"
                  + R19 + "Saisir la valeur manquante dans la colonne 5 de sa ligne, ou supprimer la partie "
                          "correspondante de la fenêtre."
                  + Pied);
    // Deux coefficients manquants sont joints par « et ».
    b.valeur(0, "");
    // The sheet is calculated again after each change of entry, so that the result and the help
    // are read in the same state.
    CalculCoefUParoi(b.feuille, b.services);
    // Only the opening is compared, since the advice after it was checked above. Uf is named
    // before Uc, in the order of their entries, 0 then 15.
    EXPECT_TRUE(TexteAideColonne(b.feuille.grille, ColonneU::UJour, 20)
                    .startsWith("Colonne 7 : Le coefficient de la fenêtre ne peut pas être calculé (« Faux ») : il "
                                "manque le coefficient des profils de menuiserie (Uf) et le coefficient surfacique "
                                "du coffre (Uc).\r\n"));
    // Le Uc tapé : la fenêtre se calcule et l'aide redevient celle du U.
    b.valeur(0, "1.80");
    b.valeur(15, "0.80");
    CalculCoefUParoi(b.feuille, b.services);
    // With both coefficients back, a number replaces « Faux » in the result cell, which is the
    // condition for the usual text to return.
    EXPECT_EQ(b.feuille.texte(20, ColonneU::UJour), "1.37");
    EXPECT_EQ(TexteAideColonne(b.feuille.grille, ColonneU::UJour, 20), défaut + Pied);
    // Ailleurs dans le bloc, l'aide de la colonne ne change pas.
    EXPECT_EQ(TexteAideColonne(b.feuille.grille, ColonneU::UJour, 5), défaut + Pied);
}

// In column 7 the label in the component cell of the same row selects the text. An empty expected
// text still leaves the footer, unlike a column out of range. The label written with two spaces
// after "Résistance" is not recognised as the entry resistance and gets the thickness text of an
// ordinary component, as "Béton plein" does.
TEST(AideFeuilleU, ColonneSeptSelonLeLibelle)
{
    const struct {
        const char* libellé;
        const char* texte;
    } cas[] = {
        {"Aire du plancher en contact avec le sol",
         "Colonne 3 : Surface totale du plancher en contact avec le sol, en m²."},
        {"Périmètre du plancher mesuré côté int.",
         "Colonne 3 : Longueur du périmètre, mesuré coté intérieur du bâtiment, en m."},
        {"Epai. mur sup., toutes couches comprises",
         "Colonne 3 : Epaisseur totale du mur extérieur périphérique du plancher, en m."},
        {"Conductivité thermique du sol non gelé",
         "Colonne 3 : Conductivité du sol au-dessous du plancher, Clic droit pour aide."},
        {"Composition du plancher en partie courante", ""},
        {"Résistance de sortie contact avec le sol", ""},
        {"Résistance d'entrée contact avec le sol", ""},
        {"Nature de l'isolation périphérique horizontale", ""},
        {"Nature de l'isolation périphérique verticale", ""},
        {"Largeur de l'isolation périphérique horizontale",
         "Colonne 3 : Largeur de l'isolation périphérique horizontale, en m."},
        {"Hauteur de l'isolation périphérique verticale",
         "Colonne 3 : Hauteur de l'isolation périphérique verticale, en m."},
        {"Résistance  d'entrée contact avec le sol",
         "Colonne 3 : Epaisseur, en mètre, du composant inscrit dans la colonne précédente."},
        {"Béton plein", "Colonne 3 : Epaisseur, en mètre, du composant inscrit dans la colonne précédente."},
    };
    for (const auto& c : cas) {
        // A new sheet for each label, so that nothing from the previous case can influence the
        // next.
        FeuilleU f;
        f.fixeTexte(8, ColonneU::Composant, QString::fromUtf8(c.libellé));
        EXPECT_EQ(TexteAideColonne(f.grille, 7, 8), QString::fromUtf8(c.texte) + Pied) << c.libellé;
    }
}

// Column 9 also follows the component label, but the start of the label can be enough: "Surface de
// vitrage n'importe quoi" is still taken for the glazing area. Spaces count too. "Surface de
// l'imposte (m²) : " with its final space is recognised, and the same label without it falls back
// to the general text on resistances.
TEST(AideFeuilleU, ColonneNeufSelonLeLibelle)
{
    // Sentence shared by the texts for the transom (Up) and the shutter box (Uc), both of which
    // send the user to the same calculation.
    const QString up = "Le calcul du coefficient Up peut être effectué sur cette page, à un emplacement libre, en "
                       "faisant le choix du type \" Mur ext \".";
    const QString défaut =
        "Colonne 5 : Résistances thermiques d'entrée et de sortie de la paroi.\r\n" + R19
        + "Cette cellule est complétée automatiquement lors de la saisie du type de paroi dans la colonne 1.\r\n" + R19
        + "Dans une cellule renseignée, un Clic droit permet d'afficher un tableau de calcul de la valeur. Ce calcul "
          "modifie la valeur intrduite automatiquement. il doit être effectué en connaissance de cause.";
    const struct {
        QString libellé;
        QString texte;
    } cas[] = {
        {"Coefficient des profils de menuiserie PVC (Uf) :",
         "Colonne 5 : Saisie du coefficient transmission thermique moyen de la menuiserie. Clic droit pour aide.\r\n"
         "Ce coefficient doit tenir compte de l'inclinaison de la menuiserie par rapport à l'horizontale, lorsqu'il "
         "s'agit d'une menuiserie inclinée."},
        {"Surface de menuiserie (m²), (hors tout : L 1.20 x H 1.35) :",
         "Colonne 5 : Saisie de la surface de la menuiserie. Clic droit pour aide."},
        {"Coefficient surfacique du vitrage (Ug) :",
         "Colonne 5 : Saisie du coefficient de transmission thermique du vitrage. Clic droit pour aide.\r\n"
         "Ce coefficient doit tenir compte de l'inclinaison du vitrage par rapport à l'horizontale, lorsqu'il "
         "s'agit d'un vitrage incliné."},
        {"Surface de vitrage n'importe quoi", "Colonne 5 : Saisie de la surface du vitrage. Clic droit pour aide."},
        {"Coefficient linéique du vitrage (psi-g) :",
         "Colonne 5 : Saisie du coefficient de pont thermique à la jonction entre la menuiserie et le vitrage. Clic "
         "droit pour aide."},
        {"Longueur de liaison vit. men. (m) :",
         "Colonne 5 : Saisie de la longueur du joint entre la menuiserie et le vitrage."},
        {"Coefficient surfacique de l'imposte (Up) :",
         "Colonne 5 : Saisie du coefficient de transmission thermique de l'imposte.\r\n" + up},
        {"Surface de l'imposte (m²) : ", "Colonne 5 : Saisie de la surface de l'imposte."},
        {"Surface de l'imposte (m²) :", défaut},
        {"Coefficient linéique de l'imposte (psi-p) :",
         "Colonne 5 : Saisie du coefficient de pont thermique à la jonction entre la menuiserie et l'imposte."},
        {"Longueur de liaison men. imp. (m) :",
         "Colonne 5 : Saisie de la longueur du joint entre la menuiserie et l'imposte."},
        {"Résistance additionnelle volets (R) :",
         "Colonne 5 : Saisie de la résitance thermique supplémentaire due à la fermeture des volets. Clic droit pour "
         "aide"},
        {"Coefficient surfacique du coffre (Uc) :",
         "Colonne 5 : Saisie du coefficient de transmission thermique du coffre de volet éventuel.\r\n" + up},
        {"Surface du coffre (m²) :", "Colonne 5 : Saisie de la surface du coffre de volet roulant."},
        {"Résistance de sortie mur extérieur", défaut},
    };
    for (const auto& c : cas) {
        FeuilleU f;
        f.fixeTexte(8, ColonneU::Composant, c.libellé);
        EXPECT_EQ(TexteAideColonne(f.grille, 9, 8), c.texte + Pied) << c.libellé.toStdString();
    }
}

TEST(AideFeuilleU, ColonneEtLigneSousLePointeur)
{
    FeuilleU f; // largeurs 10, 5200, 650, 590, 450, 450, 6500, …
    // Must come before the hit tests. With columns 2 to 5 at zero width, column 6 starts where
    // column 1 ends, at 10 + 5200 = 5210, and ends at 5210 + 6500 = 11710. Without this step, x =
    // 5211 would fall in column 2.
    MiseEnPageBibliothèque(f); // colonnes 2 à 5 de largeur nulle
    const struct {
        int x;
        int colonne;
    } colonnes[] = {
        {5, -1},    {10, -1},   {11, 1},     {5209, 1},  {5210, -1}, {5211, 6},
        {11709, 6}, {11710, -1}, {11711, 7}, {15000, 11}, {16000, -1}, {17000, -1},
    };
    // Borders belong to no column: 5210 gives -1, 5209 gives 1 and 5211 gives 6. Column 0, under x
    // = 5, also gives -1, as does a point beyond the last column.
    for (const auto& c : colonnes)
        EXPECT_EQ(ColonneAide(f.grille, c.x), c.colonne) << c.x;

    // Lignes : 10 + 280 + 280 de titres, puis la ligne du haut (3) à 570.
    const struct {
        int y;
        int ligne;
    } lignes[] = {{100, 0}, {570, 0}, {571, 3}, {849, 3}, {850, 0}, {851, 4}, {570 + 37 * 280 + 5, 0}};
    // Borders between rows give 0 as well: row 3 covers 571 to 849, 850 is the border at 570 +
    // 280, and row 4 starts at 851. The title rows give 0, and so does the last case, 5 units past
    // 37 rows of 280 below the titles.
    for (const auto& c : lignes)
        EXPECT_EQ(LigneAide(f.grille, c.y), c.ligne) << c.y;
    // The answer follows scrolling. y = 600 is 30 below the titles, so it lies in the first
    // scrolled row, which is now 10 instead of 3.
    f.grille.fixeLigneHaut(10);
    EXPECT_EQ(LigneAide(f.grille, 600), 10);
}

// Buttons are numbered from 0 to 3, insertion and deletion of a row coming first; number 4 has no
// text and gives an empty string.
TEST(AideFeuilleU, BoutonsOkEtBoiteDAide)
{
    EXPECT_EQ(TexteAideBouton(2), "Pour sélectionner des parois dans la bibliothèque générale.");
    EXPECT_EQ(TexteAideBouton(3), "Pour accéder à la vidéo d'aide.");
    EXPECT_TRUE(TexteAideBouton(0).startsWith("Lors de la saisie, il peut être nécessaire d'insérer une ligne"));
    EXPECT_TRUE(TexteAideBouton(1).endsWith("Sélectionnez une cellule dans la ligne à supprimer puis Clic sur ce "
                                            "bouton."));
    EXPECT_TRUE(TexteAideBouton(4).isEmpty());
    EXPECT_EQ(TexteAideOK(), "Pour valider la sélection. L'enregistrement de la bibliothèque générale de parois, "
                             "éventuellement modifiée, est automatique.");
    const QString boîte = TexteAideBoîte();
    EXPECT_TRUE(boîte.startsWith("Bibliothèque générale des parois.\r\nL'application travaille avec deux "
                                 "bibliothèques de parois :\r\n"));
    // The list in the box ends on F5 with a line break, whereas the footer of the column texts
    // goes on to F6 and ends without one.
    EXPECT_TRUE(boîte.endsWith(
        "     - F5 au clavier pour changer la couleur de fond de la cellule correspondante ;\r\n"));
    // Counting the line breaks reveals a line lost or added in the middle, which the checks on the
    // beginning and the end would let through.
    EXPECT_EQ(boîte.count("\r\n"), 16);
    EXPECT_TRUE(boîte.contains("La commande \"Rechercher\", dans le pavé de commandes à gauche"));
}

} // namespace
