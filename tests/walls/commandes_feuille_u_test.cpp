#include "walls/commandes_feuille_u.h"

#include "walls/calcul_coef_u.h"
#include "walls/marque_paroi.h"

#include "banc_feuille_u.h"

#include <gtest/gtest.h>

namespace {

// Une feuille avec un mur extérieur posé en ligne 5 (type 5, couche 6, résistance
// d'entrée 7, résultat 8, séparations 9 et 10) et les commandes du clavier et de la souris.
struct BancCommandes : BancFeuilleU {
    CommandesFeuilleU commandes{feuille, services};

    BancCommandes()
    {
        feuille.IndexFeuilleActive = 1;
        poseBloc(5, TypeParoi::MurExt);
        couche(6, "Béton", "0.20", "1.75");
        clic(6, ColonneU::Épaisseur);
        CalculCoefUParoi(feuille, services);
        passages.appels.clear();
    }
    // La grille met la cellule courante en (ligne, colonne) sans rien noter, comme un
    // déplacement de la grille elle-même.
    void va(int ligne, int colonne) { feuille.grille.fixeCellule(ligne, colonne); }
    std::pair<int, int> courante() const { return {feuille.grille.ligneCourante(), feuille.grille.colonneCourante()}; }
    std::pair<int, int> notée() const { return {feuille.LigneCourante, feuille.ColonneCouranteU}; }
    // Tape un texte dans l'éditeur ouvert par le premier caractère.
    void tape(int ligne, int colonne, const QString& texte)
    {
        va(ligne, colonne);
        commandes.MSHFlexGrid_KeyPress(texte.at(0).unicode(), texte.left(1));
        commandes.Text1_Change(texte);
    }
};

TEST(CommandesFeuilleU, TouchesDInsertionEtDeSuppression)
{
    const struct {
        const char* cas;
        CodeTouche touche;
        int maj;
        qint16 index;
        int lignesEnPlus;
        ToucheDifférée suite;
    } cas[] = {
        {"F2", CodeTouche::F2, 0, 1, 1, ToucheDifférée::Échap},
        {"F2 avec Alt", CodeTouche::F2, Modificateurs::Alt, 1, 1, ToucheDifférée::Échap},
        {"Ctrl+I, feuille active 2", CodeTouche::I, Modificateurs::Ctrl, 2, 1, ToucheDifférée::Échap},
        {"Ctrl+Maj+I", CodeTouche::I, Modificateurs::Ctrl | Modificateurs::Majuscule, 1, 0, ToucheDifférée::Aucune},
        {"F2, feuille active 0", CodeTouche::F2, 0, 0, 0, ToucheDifférée::Échap},
        {"Ctrl+I, feuille active 3", CodeTouche::I, Modificateurs::Ctrl, 3, 0, ToucheDifférée::Échap},
        {"F3", CodeTouche::F3, 0, 1, -1, ToucheDifférée::Aucune},
        {"Ctrl+S", CodeTouche::S, Modificateurs::Ctrl, 2, -1, ToucheDifférée::Aucune},
        {"Ctrl+Maj+S", CodeTouche::S, Modificateurs::Ctrl | Modificateurs::Majuscule, 1, 0, ToucheDifférée::Aucune},
        {"F3, feuille active 3", CodeTouche::F3, 0, 3, 0, ToucheDifférée::Aucune},
    };
    for (const auto& c : cas) {
        BancCommandes b;
        b.feuille.IndexFeuilleActive = c.index;
        const int avant = b.feuille.lignes();
        b.va(6, ColonneU::Épaisseur);
        EXPECT_EQ(b.commandes.MSHFlexGrid_KeyDown(c.touche, c.maj), c.suite) << c.cas;
        EXPECT_EQ(b.feuille.lignes(), avant + c.lignesEnPlus) << c.cas;
        EXPECT_EQ(b.notée(), (std::pair{6, int(ColonneU::Épaisseur)})) << c.cas;
    }
}

TEST(CommandesFeuilleU, ToucheEchapEnFileApresUneInsertionNOuvrePasLEditeur)
{
    // F2 insère ; la touche Échap mise en file arrive ensuite à la grille : elle note la
    // cellule de saisie de la nouvelle ligne et n'y ouvre pas d'éditeur.
    BancCommandes b;
    b.va(6, ColonneU::Composant);
    const ToucheDifférée suite = b.commandes.MSHFlexGrid_KeyDown(CodeTouche::F2, 0);
    EXPECT_TRUE(b.feuille.texte(6, ColonneU::Composant).isEmpty());
    b.commandes.traiteToucheDifférée(suite);
    EXPECT_FALSE(b.commandes.éditeur().montré);
    EXPECT_EQ(b.courante(), (std::pair{6, int(ColonneU::Composant)}));
    EXPECT_EQ(b.notée(), (std::pair{6, int(ColonneU::Composant)}));
}

TEST(CommandesFeuilleU, CouleursGrasEtMarque)
{
    BancCommandes b;
    FeuilleU& f = b.feuille;
    // F4 : la ligne entière passe au fond de saisie quand sa colonne 0 est un libellé, et
    // revient au fond de l'interface à la seconde fois.
    b.va(6, ColonneU::Conductivité);
    b.commandes.MSHFlexGrid_KeyDown(CodeTouche::F4, 0);
    for (int c = 0; c < FeuilleU::Colonnes; ++c)
        EXPECT_EQ(f.fond(6, c), f.CouleurSaisie) << c;
    b.commandes.MSHFlexGrid_KeyDown(CodeTouche::F4, 0);
    for (int c = 0; c < FeuilleU::Colonnes; ++c)
        EXPECT_EQ(f.fond(6, c), f.CouleurInterface) << c;
    // F5 : la cellule seule ; une cellule rouge prend le fond de l'interface.
    b.commandes.MSHFlexGrid_KeyDown(CodeTouche::F5, 0);
    EXPECT_EQ(f.fond(6, ColonneU::Conductivité), f.CouleurSaisie);
    EXPECT_EQ(f.fond(6, ColonneU::Épaisseur), f.CouleurInterface);
    MarqueParoi(f, 5, true);
    b.va(5, ColonneU::Paroi);
    b.commandes.MSHFlexGrid_KeyDown(CodeTouche::F5, 0);
    EXPECT_EQ(f.fond(5, ColonneU::Paroi), f.CouleurInterface);
    // F6 : le gras de la cellule.
    b.commandes.MSHFlexGrid_KeyDown(CodeTouche::F6, 0);
    EXPECT_TRUE(f.grille.format(5, ColonneU::Paroi).gras);
    b.commandes.MSHFlexGrid_KeyDown(CodeTouche::F6, 0);
    EXPECT_FALSE(f.grille.format(5, ColonneU::Paroi).gras);

    // F7 : la marque de paroi choisie, en colonne 1 seulement.
    const struct {
        const char* cas;
        QString nom;
        bool rougeAvant;
        int colonne;
        Couleur fond;
        Couleur texte;
    } cas[] = {
        {"nommée, pas marquée", "Mur", false, 1, FondParoiChoisie, TexteParoiChoisie},
        {"nommée, marquée", "Mur", true, 1, Couleurs::Blanc, Couleurs::Noir},
        {"espaces seules, marquée", "   ", true, 1, Couleurs::Blanc, Couleurs::Noir},
        {"hors de la colonne 1", "Mur", false, 6, Couleurs::Jaune, Couleurs::Vert},
    };
    for (const auto& c : cas) {
        BancCommandes b2;
        b2.feuille.fixeTexte(5, ColonneU::Paroi, c.nom);
        b2.feuille.fixeFond(5, ColonneU::Paroi, c.rougeAvant ? FondParoiChoisie : Couleurs::Jaune);
        b2.feuille.fixeCouleurTexte(5, ColonneU::Paroi, c.rougeAvant ? TexteParoiChoisie : Couleurs::Vert);
        b2.va(5, c.colonne);
        b2.commandes.MSHFlexGrid_KeyDown(CodeTouche::F7, 0);
        EXPECT_EQ(b2.feuille.fond(5, ColonneU::Paroi), c.fond) << c.cas;
        EXPECT_EQ(b2.feuille.grille.format(5, ColonneU::Paroi).couleurTexte, c.texte) << c.cas;
    }
}

TEST(CommandesFeuilleU, EffacementTotal)
{
    BancCommandes b;
    b.va(6, ColonneU::Épaisseur);
    b.messages.prévoit(RéponseMessage::Non);
    b.commandes.MSHFlexGrid_KeyDown(CodeTouche::F12, 0);
    ASSERT_EQ(b.messages.montrés().size(), 1);
    EXPECT_EQ(b.messages.montrés().first().texte, "Attention ! Effacement total de la bibliothèque de parois.");
    EXPECT_EQ(b.messages.montrés().first().titre, " Vestrane");
    EXPECT_EQ(b.messages.montrés().first().boutons, BoutonsMessage::OuiNonDéfautNon);
    EXPECT_EQ(b.feuille.texte(6, ColonneU::Composant), "Béton");
    EXPECT_EQ(b.notée(), (std::pair{6, int(ColonneU::Épaisseur)})); // pas même la cellule notée

    // Oui, la liste étant montrée : la feuille vide refaite, puis la cellule notée remise.
    b.va(5, ColonneU::Paroi);
    ASSERT_TRUE(b.commandes.MSHFlexGrid_MouseDown(BoutonSouris::Droit, 0).liste);
    b.va(9, 9);
    b.messages.prévoit(RéponseMessage::Oui);
    b.commandes.MSHFlexGrid_KeyDown(CodeTouche::F12, 0);
    EXPECT_EQ(b.feuille.lignes(), 40);
    EXPECT_TRUE(b.feuille.texte(6, ColonneU::Composant).isEmpty());
    EXPECT_EQ(b.feuille.texte(1, ColonneU::Composant), "Composant");
    EXPECT_EQ(b.courante(), b.notée());
}

TEST(CommandesFeuilleU, ListeMontreeGardeLaCelluleNotee)
{
    BancCommandes b;
    b.clic(5, ColonneU::Paroi);
    ASSERT_TRUE(b.commandes.MSHFlexGrid_MouseDown(BoutonSouris::Droit, 0).liste);
    EXPECT_TRUE(b.commandes.listeMontrée());
    b.va(6, 8); // la grille a bougé d'elle-même
    const int lignes = b.feuille.lignes();
    b.commandes.MSHFlexGrid_KeyDown(CodeTouche::F2, 0);
    EXPECT_EQ(b.feuille.lignes(), lignes);
    EXPECT_EQ(b.courante(), (std::pair{5, int(ColonneU::Paroi)}));
    // Un clic cache la liste.
    b.commandes.MshFlexGrid_Click();
    EXPECT_FALSE(b.commandes.listeMontrée());
}

// Le choix fait dans la liste va à la cellule pour laquelle elle s'est ouverte, où que la
// grille soit allée d'elle-même : la teinte du mur, non la cellule d'une autre ligne.
// Quittée sans choix, la liste se cache et rien ne change.
TEST(CommandesFeuilleU, ChoixDeLaListePourSaCellule)
{
    BancCommandes b;
    b.clic(5, ColonneU::Teinte);
    const auto liste = b.commandes.MSHFlexGrid_MouseDown(BoutonSouris::Droit, 0).liste;
    ASSERT_TRUE(liste);
    EXPECT_EQ(liste->éléments.value(liste->choix), b.feuille.texte(5, ColonneU::Teinte));
    const QStringList couche = b.feuille.grille.ligneTextes(6);
    b.va(6, ColonneU::Teinte);
    b.feuille.LigneCourante = 6;
    b.commandes.Combo3_Click(QStringLiteral("Sombre"));
    EXPECT_FALSE(b.commandes.listeMontrée());
    EXPECT_EQ(b.feuille.texte(5, ColonneU::Teinte), QStringLiteral("Sombre"));
    EXPECT_EQ(b.feuille.grille.ligneTextes(6), couche);

    b.clic(5, ColonneU::Teinte);
    ASSERT_TRUE(b.commandes.MSHFlexGrid_MouseDown(BoutonSouris::Droit, 0).liste);
    b.commandes.quitteListe();
    EXPECT_FALSE(b.commandes.listeMontrée());
    b.commandes.Combo3_Click(QStringLiteral("Clair"));
    EXPECT_EQ(b.feuille.texte(5, ColonneU::Teinte), QStringLiteral("Sombre"));
}

TEST(CommandesFeuilleU, FlechesGardesEtRecherches)
{
    const struct {
        const char* cas;
        std::pair<int, int> départ;
        CodeTouche touche;
        std::pair<int, int> arrivée; // avant le déplacement propre de la grille
        int lignesEnPlus;
    } cas[] = {
        {"haut sur la ligne 0", {0, 6}, CodeTouche::Haut, {1, 6}, 0},
        {"gauche sur la colonne 0 (un libellé : recherche vers la gauche)", {6, 0}, CodeTouche::Gauche, {5, 9}, 0},
        {"droite au-delà de la colonne 12", {6, 13}, CodeTouche::Droite, {7, 9}, 0},
        {"bas sur une cellule de saisie : rien", {6, 7}, CodeTouche::Bas, {6, 7}, 0},
        {"bas depuis un libellé", {7, 6}, CodeTouche::Bas, {7, 9}, 0},
        {"bas depuis un libellé de la ligne de résultat", {8, 6}, CodeTouche::Bas, {45, 13}, 0},
        {"haut depuis un libellé", {8, 10}, CodeTouche::Haut, {7, 9}, 0},
        {"gauche depuis un libellé", {7, 6}, CodeTouche::Gauche, {6, 8}, 0},
        {"droite depuis un libellé", {6, 9}, CodeTouche::Droite, {7, 9}, 0},
        {"bas sur la dernière ligne : une ligne en plus", {45, 7}, CodeTouche::Bas, {45, 7}, 1},
    };
    for (const auto& c : cas) {
        BancCommandes b;
        b.va(c.départ.first, c.départ.second);
        b.commandes.MSHFlexGrid_KeyDown(c.touche, 0);
        EXPECT_EQ(b.courante(), c.arrivée) << c.cas;
        EXPECT_EQ(b.notée(), c.départ) << c.cas;
        EXPECT_EQ(b.feuille.lignes(), 40 + 6 + c.lignesEnPlus) << c.cas;
        if (c.lignesEnPlus) {
            EXPECT_EQ(b.feuille.grille.hauteurLigne(b.feuille.lignes() - 1), 280) << c.cas;
        }
    }
}

TEST(CommandesFeuilleU, SupprVideLaSelectionCommeUneSaisie)
{
    // Suppr vide chaque cellule de saisie de la sélection comme si rien y était tapé et
    // validé, sous la même règle : l'épaisseur et la conductivité du béton se vident (la
    // résistance, qui se calculait d'elles, part avec elles), la résistance d'entrée, qui ne
    // peut pas rester vide, garde sa valeur et le message le dit ; les libellés et les
    // résultats ne sont pas touchés. Le bloc est calculé de nouveau : U = 1 / (0.040 + 0.130).
    BancCommandes b;
    ASSERT_EQ(b.feuille.texte(8, ColonneU::UJour), "3.52");
    // Sélection tirée vers le haut et vers la gauche.
    b.va(8, 10);
    b.feuille.grille.fixeSélection(6, 7);
    b.commandes.MSHFlexGrid_KeyDown(CodeTouche::Suppr, 0);
    EXPECT_EQ(b.feuille.texte(6, ColonneU::Composant), "Béton");
    EXPECT_EQ(b.feuille.texte(6, ColonneU::Épaisseur), "0.0000");
    EXPECT_EQ(b.feuille.texte(6, ColonneU::Conductivité), "0.000");
    EXPECT_EQ(b.feuille.texte(6, ColonneU::Résistance), "");
    EXPECT_EQ(b.feuille.texte(7, ColonneU::Composant), "Résistance d'entrée mur extérieur");
    EXPECT_EQ(b.feuille.texte(7, ColonneU::RésistanceSuperficielle), "0.130");
    EXPECT_EQ(b.feuille.texte(8, ColonneU::Résistance), "0.170");
    EXPECT_EQ(b.feuille.texte(8, ColonneU::UJour), "5.88");
    EXPECT_EQ(b.feuille.texte(8, ColonneU::UNuit), "5.88");
    ASSERT_EQ(b.messages.montrés().size(), 1);
    EXPECT_EQ(b.messages.montrés().first().texte,
              "« Rsi » : une valeur doit être tapée.\nLe champ accepte une résistance superficielle de 0 à 1 (m².K)/W, à "
              "3 décimales au plus ; la virgule ou le point marque les décimales.");
    // La cellule de la personne reste courante, la sélection réduite à elle.
    EXPECT_EQ(b.courante(), (std::pair{8, 10}));
    EXPECT_EQ(b.notée(), (std::pair{8, 10}));
    EXPECT_EQ(b.feuille.grille.ligneSélection(), 8);
    EXPECT_EQ(b.feuille.grille.colonneSélection(), 10);
}

TEST(CommandesFeuilleU, SupprHorsDesBlocsNeCalculeRien)
{
    // Sur des lignes qui ne sont dans aucun bloc, rien n'est calculé et rien n'est dit.
    BancCommandes b;
    b.va(20, 6);
    b.feuille.fixeFond(20, 6, b.feuille.CouleurSaisie);
    b.feuille.fixeTexte(20, 6, "Note");
    b.commandes.MSHFlexGrid_KeyDown(CodeTouche::Suppr, 0);
    EXPECT_EQ(b.feuille.texte(20, 6), "");
    EXPECT_TRUE(b.messages.montrés().isEmpty());
}

TEST(CommandesFeuilleU, ClicsEtDoubleClics)
{
    BancCommandes b;
    // Clic sur une cellule de saisie : notée ; hors de la colonne 6, le catalogue se ferme.
    b.va(6, ColonneU::Épaisseur);
    b.commandes.MshFlexGrid_Click();
    EXPECT_EQ(b.notée(), (std::pair{6, int(ColonneU::Épaisseur)}));
    EXPECT_EQ(b.passages.fermeturesComposants, 1);
    b.va(6, ColonneU::Composant);
    b.commandes.MshFlexGrid_Click();
    EXPECT_EQ(b.passages.fermeturesComposants, 1);
    // Clic sur un libellé, sous la ligne notée ou au-dessus : il reste la cellule courante,
    // noté ; aucune cellule d'une autre ligne ne devient courante.
    b.va(8, 6);
    b.commandes.MshFlexGrid_Click();
    EXPECT_EQ(b.notée(), (std::pair{8, 6}));
    EXPECT_EQ(b.courante(), (std::pair{8, 6}));
    b.va(6, 10);
    b.commandes.MshFlexGrid_Click();
    EXPECT_EQ(b.courante(), (std::pair{6, 10}));
    EXPECT_EQ(b.notée(), (std::pair{6, 10}));
    // Page suivante sur un libellé : le clic sur la cellule courante, qui reste où elle est.
    b.va(7, 6);
    b.commandes.MSHFlexGrid_KeyDown(CodeTouche::PageSuivante, 0);
    EXPECT_EQ(b.courante(), (std::pair{7, 6}));

    // Double clic : sur une cellule de saisie, l'éditeur avec son texte ; sur le nom d'une
    // paroi, marquée ou non, l'éditeur avec ce nom (pour le renommer) ; sur un autre
    // libellé, rien.
    b.va(6, ColonneU::Conductivité);
    b.commandes.MSHFlexGrid_DblClick();
    EXPECT_TRUE(b.commandes.éditeur().montré);
    EXPECT_EQ(b.commandes.éditeur().texte, "1.750");
    b.commandes.Text1_KeyDown(CodeTouche::Échap);
    for (const bool marquée : {false, true}) {
        SCOPED_TRACE(marquée ? "marquée" : "non marquée");
        MarqueParoi(b.feuille, 5, marquée);
        b.va(5, ColonneU::Paroi);
        b.commandes.MSHFlexGrid_DblClick();
        EXPECT_TRUE(b.commandes.éditeur().montré);
        EXPECT_EQ(b.commandes.éditeur().texte, b.feuille.texte(5, ColonneU::Paroi));
        b.commandes.Text1_KeyDown(CodeTouche::Échap);
    }
    b.va(8, 6);
    b.commandes.MSHFlexGrid_DblClick();
    EXPECT_FALSE(b.commandes.éditeur().montré);
    EXPECT_EQ(b.courante(), (std::pair{8, 6}));
}

TEST(CommandesFeuilleU, EditeurOuvertSurLesSeulesCellulesDeSaisie)
{
    const struct {
        const char* cas;
        int ligne;
        int colonne;
        int code;
        QString caractère;
        bool ouvert;
        QString texte;
        int colonneÉditée;
    } cas[] = {
        {"un chiffre sur l'épaisseur", 6, 7, '7', "7", true, "7", 7},
        {"retour arrière : le texte de la cellule", 6, 7, Code(CodeTouche::RetourArrière), "", true, "0.2000", 7},
        {"entrée : le texte de la cellule", 6, 7, Code(CodeTouche::Entrée), "", true, "0.2000", 7},
        {"espace : le texte de la cellule", 6, 8, Code(CodeTouche::Espace), " ", true, "1.750", 8},
        {"un libellé : rien", 7, 6, 'x', "x", false, "", 6},
        {"une ligne de titre : rien", 2, 7, 'x', "x", false, "", 7},
        {"le nom marqué d'une paroi choisie", 5, 1, 'M', "M", true, "M", 1},
    };
    for (const auto& c : cas) {
        BancCommandes b;
        MarqueParoi(b.feuille, 5, true);
        b.va(c.ligne, c.colonne);
        b.commandes.MSHFlexGrid_KeyPress(c.code, c.caractère);
        EXPECT_EQ(b.commandes.éditeur().montré, c.ouvert) << c.cas;
        EXPECT_EQ(b.notée(), (std::pair{c.ligne, c.colonne})) << c.cas;
        if (c.ouvert) {
            EXPECT_EQ(b.commandes.éditeur().texte, c.texte) << c.cas;
            EXPECT_EQ(b.feuille.grille.colonneCourante(), c.colonneÉditée) << c.cas;
        }
    }
    // Une édition commencée dans les colonnes 0 à 5 passe sur la colonne 1 et y écrit.
    BancCommandes b;
    b.feuille.fixeFond(5, ColonneU::Code, b.feuille.CouleurSaisie);
    b.tape(5, ColonneU::Code, "Mur de façade");
    EXPECT_EQ(b.feuille.grille.colonneCourante(), ColonneU::Paroi);
    b.commandes.Text1_KeyDown(CodeTouche::Entrée);
    EXPECT_EQ(b.feuille.texte(5, ColonneU::Paroi), "Mur de façade");
    EXPECT_EQ(b.feuille.texte(5, ColonneU::Code), "A1");
}

TEST(CommandesFeuilleU, EntreeEcritEtCalcule)
{
    BancCommandes b;
    b.tape(6, ColonneU::Épaisseur, "0,1");
    const ToucheÉditeur r = b.commandes.Text1_KeyDown(CodeTouche::Entrée);
    EXPECT_TRUE(r.traitée);
    EXPECT_FALSE(b.commandes.éditeur().montré);
    EXPECT_TRUE(b.commandes.éditeur().fondSaisie);
    EXPECT_EQ(b.feuille.texte(6, ColonneU::Épaisseur), "0.1000");
    EXPECT_EQ(b.feuille.texte(8, ColonneU::UJour), "4.41");
    EXPECT_EQ(b.passages.appels.last(), "focus");

    // Un libellé de ligne de formule tapé dans sa colonne 6 reste tel quel.
    b.feuille.fixeTexte(9, ColonneU::Composant, "Surface du coffre (m²) :");
    b.feuille.fixeFond(9, ColonneU::Composant, b.feuille.CouleurSaisie);
    b.tape(9, ColonneU::Composant, "Surface du coffre (m²) : ");
    b.commandes.Text1_KeyDown(CodeTouche::Entrée);
    EXPECT_EQ(b.feuille.texte(9, ColonneU::Composant), "Surface du coffre (m²) : ");

    // Une tabulation collée dans la saisie devient une espace.
    b.tape(6, ColonneU::Composant, "Béton\tplein");
    b.commandes.Text1_KeyDown(CodeTouche::Entrée);
    EXPECT_EQ(b.feuille.texte(6, ColonneU::Composant), "Béton plein");
}

TEST(CommandesFeuilleU, EchapAbandonneLaSaisieDansToutesLesColonnes)
{
    for (int colonne : {int(ColonneU::Paroi), int(ColonneU::Composant), int(ColonneU::Épaisseur)}) {
        BancCommandes b;
        const int ligne = colonne == ColonneU::Paroi ? 5 : 6;
        const QString avant = b.feuille.texte(ligne, colonne);
        b.tape(ligne, colonne, "Saisie abandonnée");
        const ToucheÉditeur r = b.commandes.Text1_KeyDown(CodeTouche::Échap);
        EXPECT_TRUE(r.traitée);
        EXPECT_FALSE(b.commandes.éditeur().montré) << colonne;
        b.commandes.Text1_LostFocus(); // le focus passe à la grille ensuite
        EXPECT_EQ(b.feuille.texte(ligne, colonne), avant) << colonne;
    }
}

TEST(CommandesFeuilleU, FlechesDeLEditeur)
{
    // Gauche, droite et Tab rendent la main à la grille en gardant la saisie, dans toutes les
    // colonnes, comme Entrée (un nombre changé fait calculer son bloc) ; Majuscule + Tab va à
    // gauche. Un nombre refusé est dit, la cellule garde ce qu'elle avait.
    const struct {
        const char* cas;
        int ligne;
        int colonne;
        QString tapé;
        CodeTouche touche;
        int maj;
        QString gardé;
        int colonneAprès;
        QString u;
        int messages;
    } cas[] = {
        {"gauche en colonne 7 : gardée", 6, 7, "0,25", CodeTouche::Gauche, 0, "0.2500", 6, "3.19", 0},
        {"Tab en colonne 8 : gardée", 6, 8, "2,1", CodeTouche::Tabulation, 0, "2.100", 9, "3.77", 0},
        {"Maj + Tab en colonne 8 : à gauche", 6, 8, "2,1", CodeTouche::Tabulation, Modificateurs::Majuscule, "2.100", 7,
         "3.77", 0},
        {"droite en colonne 7, un texte : refusé", 6, 7, "abc", CodeTouche::Droite, 0, "0.2000", 8, "3.52", 1},
        {"droite en colonne 6 : gardée", 6, 6, "Nouveau texte", CodeTouche::Droite, 0, "Nouveau texte", 7, "3.52", 0},
        {"gauche en colonne 1 : gardée", 5, 1, "Nouveau texte", CodeTouche::Gauche, 0, "Nouveau texte", 0, "3.52", 0},
    };
    for (const auto& c : cas) {
        BancCommandes b;
        ASSERT_EQ(b.feuille.texte(8, ColonneU::UJour), "3.52");
        b.tape(c.ligne, c.colonne, c.tapé);
        const ToucheÉditeur r = b.commandes.Text1_KeyDown(c.touche, c.maj);
        EXPECT_TRUE(r.traitée) << c.cas;
        EXPECT_EQ(r.suite, ToucheDifférée::Aucune) << c.cas;
        EXPECT_FALSE(b.commandes.éditeur().montré) << c.cas;
        EXPECT_EQ(b.feuille.texte(c.ligne, c.colonne), c.gardé) << c.cas;
        EXPECT_EQ(b.feuille.texte(8, ColonneU::UJour), c.u) << c.cas;
        EXPECT_EQ(b.courante(), (std::pair{c.ligne, c.colonneAprès})) << c.cas;
        EXPECT_EQ(b.messages.montrés().size(), c.messages) << c.cas;
    }

    // Quand l'interface est blanche, gauche et droite restent dans l'éditeur une fois la
    // première validation faite.
    BancCommandes b;
    b.feuille.CouleurInterface = Couleurs::Blanc;
    b.tape(6, ColonneU::Composant, "Béton");
    EXPECT_TRUE(b.commandes.Text1_KeyDown(CodeTouche::Gauche).traitée);
    b.tape(6, ColonneU::Composant, "Béton");
    b.commandes.Text1_KeyDown(CodeTouche::Entrée);
    b.tape(6, ColonneU::Composant, "Béton");
    EXPECT_FALSE(b.commandes.Text1_KeyDown(CodeTouche::Gauche).traitée);
    EXPECT_TRUE(b.commandes.éditeur().montré);

    // Haut et bas : une ligne de plus ou de moins, puis Entrée en file pour la grille, qui
    // rouvre l'éditeur sur la cellule voisine avec son texte.
    BancCommandes h;
    h.tape(6, ColonneU::Conductivité, "2");
    ToucheÉditeur r = h.commandes.Text1_KeyDown(CodeTouche::Haut);
    EXPECT_EQ(r.suite, ToucheDifférée::Entrée);
    EXPECT_EQ(h.feuille.texte(6, ColonneU::Conductivité), "2.000");
    EXPECT_EQ(h.courante(), (std::pair{5, int(ColonneU::Conductivité)}));
    h.commandes.traiteToucheDifférée(r.suite);
    EXPECT_FALSE(h.commandes.éditeur().montré); // un libellé : l'éditeur ne s'ouvre pas
    h.tape(5, ColonneU::Paroi, "Mur");
    r = h.commandes.Text1_KeyDown(CodeTouche::Bas);
    EXPECT_EQ(h.feuille.texte(5, ColonneU::Paroi), "Mur");
    EXPECT_EQ(h.courante(), (std::pair{6, int(ColonneU::Paroi)}));
    h.va(6, ColonneU::Épaisseur);
    h.commandes.traiteToucheDifférée(r.suite);
    EXPECT_TRUE(h.commandes.éditeur().montré);
    EXPECT_EQ(h.commandes.éditeur().texte, "0.2000");
    // Haut sur la ligne 1 y reste ; bas sur la dernière ligne aussi.
    h.va(1, ColonneU::Épaisseur);
    h.commandes.Text1_KeyDown(CodeTouche::Haut);
    EXPECT_EQ(h.courante().first, 1);
    h.va(h.feuille.lignes() - 1, ColonneU::Épaisseur);
    h.commandes.Text1_KeyDown(CodeTouche::Bas);
    EXPECT_EQ(h.courante().first, h.feuille.lignes() - 1);
}

TEST(CommandesFeuilleU, DesignationEnDoubleRefusee)
{
    BancCommandes b;
    b.poseBloc(11, TypeParoi::MurInt);
    b.feuille.fixeTexte(5, ColonneU::Paroi, "Mur du salon");
    // Par Entrée : message, l'éditeur reste ouvert sur la saisie, la cellule garde son nom.
    b.tape(11, ColonneU::Paroi, "Mur du salon");
    const ToucheÉditeur r = b.commandes.Text1_KeyDown(CodeTouche::Entrée);
    EXPECT_TRUE(r.traitée);
    ASSERT_EQ(b.messages.montrés().size(), 1);
    EXPECT_EQ(b.messages.montrés().first().texte,
              "Une autre paroi de la bibliothèque porte déjà le nom « Mur du salon ».\r\n"
              "Donnez à celle-ci un nom qui la distingue.");
    EXPECT_EQ(b.messages.montrés().first().icône, IcôneMessage::Critique);
    EXPECT_TRUE(b.commandes.éditeur().montré);
    EXPECT_TRUE(b.commandes.éditeur().aLeFocus);
    EXPECT_EQ(b.feuille.texte(11, ColonneU::Paroi), "Mur Int.");
    // Par la perte du focus : le même refus.
    b.commandes.Text1_LostFocus();
    EXPECT_EQ(b.messages.montrés().size(), 2);
    EXPECT_EQ(b.feuille.texte(11, ColonneU::Paroi), "Mur Int.");
    // Un autre nom passe ; son propre nom aussi.
    b.tape(11, ColonneU::Paroi, "Cloison du salon");
    b.commandes.Text1_KeyDown(CodeTouche::Entrée);
    EXPECT_EQ(b.feuille.texte(11, ColonneU::Paroi), "Cloison du salon");
    b.tape(11, ColonneU::Paroi, "Cloison du salon");
    b.commandes.Text1_KeyDown(CodeTouche::Entrée);
    EXPECT_EQ(b.messages.montrés().size(), 2);
}

} // namespace
