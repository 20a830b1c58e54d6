#include "walls/edition_cellule_u.h"

#include "core/nombres.h"
#include "walls/calcul_coef_u.h"

#include "banc_feuille_u.h"

#include <gtest/gtest.h>

namespace {

TEST(EditionCelluleU, ReglesDEcritureSelonLeLibelle)
{
    // Les lignes de formule écrivent la valeur avec leur masque ; les autres cellules de
    // nombre, le nombre tapé écrit avec le point ; la virgule et le point marquent tous deux
    // les décimales, dans un nombre comme dans un calcul.
    const struct {
        const char* libellé;
        const char* saisie;
        QString écrit;
    } cas[] = {
        {"Surface de vitrage (m²) : ", "3*0.5", "1.500"},
        {"Surface de vitrage (m²) : ", "3*0,5", "1.500"},
        {"Surface de vitrage (m²) , (Rcl = 0.75)", "2.5", "2.500"},
        // L'aire et le périmètre au centimètre, tels que tapés.
        {"Aire du plancher en contact avec le sol", "1234,4", QString("1") + EspaceInsécable + "234.40"},
        {"Aire du plancher en contact avec le sol", "12,5*8", "100.00"},
        {"Aire du plancher en contact avec le sol", "31.5", "31.50"},
        {"Aire du plancher en contact avec le sol", "31,456", "31.46"},
        {"Périmètre du plancher mesuré côté int.", "40", "40.00"},
        {"Périmètre du plancher mesuré côté int.", "16,4", "16.40"},
        // Une épaisseur de couche effacée ou tapée 0 : la même règle, acceptée toutes deux.
        {"Laine minérale 0.035", "0", "0"},
        {"Laine minérale 0.035", "", ""},
        // L'épaisseur du mur se garde comme les épaisseurs des couches, au dixième de
        // millimètre : 0,375 reste 0.375 m.
        {"Epai. mur sup., toutes couches comprises", "0.7", "0.7000"},
        {"Epai. mur sup., toutes couches comprises", "0,375", "0.3750"},
        {"Surface de menuiserie (m²), (hors tout : L 1 x H 1) :", "0,4", "0.400"},
        {"Surface du coffre (m²) :", "0.2", "0.200"},
        {"Surface de l'imposte (m²) : ", "(1+2)/4", "0.750"},
        {"Surface du coffre (m²) :", "", ""},
        {"Conductivité thermique du sol non gelé", "1,5", "1.5"},
        {"Surface vitrée en allège (m²) : ", "0,20", "0.20"},
        {"Béton plein", "0,20", "0.20"},
        {"Béton plein", " 0.20 ", "0.20"},
    };
    for (const auto& c : cas) {
        BancFeuilleU b;
        b.feuille.fixeTexte(10, ColonneU::Composant, QString::fromUtf8(c.libellé));
        b.feuille.grille.fixeCellule(10, ColonneU::Épaisseur);
        EXPECT_TRUE(CalculCelluleSi(b.feuille, QString::fromUtf8(c.saisie), b.messages));
        EXPECT_EQ(b.feuille.texte(10, ColonneU::Épaisseur), c.écrit) << c.libellé << " / " << c.saisie;
        EXPECT_TRUE(b.messages.montrés().isEmpty()) << c.saisie;
    }
    // Les colonnes de texte prennent la saisie telle quelle, virgule comprise.
    for (int colonne : {int(ColonneU::Paroi), int(ColonneU::Composant)}) {
        BancFeuilleU b;
        b.feuille.grille.fixeCellule(10, colonne);
        EXPECT_TRUE(CalculCelluleSi(b.feuille, "Mur du salon, 0,20", b.messages));
        EXPECT_EQ(b.feuille.texte(10, colonne), "Mur du salon, 0,20");
    }
}

TEST(EditionCelluleU, NombreRefuseParUnMessageQuiNommeLeChamp)
{
    // Ce qui n'est pas un nombre (ni, sur une ligne de formule, un calcul) et ce que la
    // cellule ne peut pas vouloir dire : un message qui nomme le champ et dit ce qu'il
    // accepte ; la cellule garde ce qu'elle avait.
    const QString décimales = QStringLiteral(" ; la virgule ou le point marque les décimales.");
    const QString calcul = QStringLiteral(" Un calcul comme 1.20*0.80 est accepté aussi.");
    const struct {
        const char* libellé;
        int colonne;
        const char* saisie;
        QString message;
    } cas[] = {
        {"Laine minérale 0.035", ColonneU::Épaisseur, "abc",
         "« Épaisseur d (m) » : « abc » n'est pas un nombre.\nLe champ accepte une épaisseur de 0 à 10 m, ou rien (la "
         "couche n'a pas d'épaisseur)"
             + décimales},
        {"Laine minérale 0.035", ColonneU::Épaisseur, "-0,1",
         "« Épaisseur d (m) » : -0.1 m n'est pas une valeur possible.\nLe champ accepte une épaisseur de 0 à 10 m, ou "
         "rien (la couche n'a pas d'épaisseur)"
             + décimales},
        {"Laine minérale 0.035", ColonneU::Épaisseur, "0.10*2",
         "« Épaisseur d (m) » : « 0.10*2 » n'est pas un nombre.\nLe champ accepte une épaisseur de 0 à 10 m, ou rien "
         "(la couche n'a pas d'épaisseur)"
             + décimales},
        {"Laine minérale 0.035", ColonneU::Conductivité, "600",
         "« Conductivité λ » : 600 W/(m.K) n'est pas une valeur possible.\nLe champ accepte une conductivité "
         "thermique de 0 à 500 W/(m.K), ou rien (sans conductivité, la couche ne compte pas)"
             + décimales},
        {"Résistance de sortie mur extérieur", ColonneU::RésistanceSuperficielle, "",
         "« Rse » : une valeur doit être tapée.\nLe champ accepte une résistance superficielle de 0 à 1 (m².K)/W, à 3 "
         "décimales au plus"
             + décimales},
        // Les résistances se gardent au millième, comme la feuille les montre.
        {"Résistance d'entrée mur extérieur", ColonneU::RésistanceSuperficielle, "0,1234",
         "« Rsi » : 0.1234 a plus de 3 décimales.\nLe champ accepte une résistance superficielle de 0 à 1 (m².K)/W, à "
         "3 décimales au plus"
             + décimales},
        {"Surface du coffre (m²) :", ColonneU::RésistanceSuperficielle, "2x",
         "« Surface du coffre (m²) » : « 2x » n'est ni un nombre ni un calcul.\nLe champ accepte une "
         "surface de 0 à 100 m², ou rien (sans coffre)"
             + décimales + calcul},
        {"Surface de vitrage (m²) : ", ColonneU::RésistanceSuperficielle, "2*(3",
         "« Surface de vitrage (m²) » : « 2*(3 » ne se calcule pas : Erreur du nombre de parenthèses, calcul erroné ; "
         "5 : Argument ou appel de procédure incorrect.\nLe champ accepte une surface au-dessus de 0 m² et jusqu'à "
         "100 m²"
             + décimales + calcul},
        {"Surface de vitrage (m²) : ", ColonneU::RésistanceSuperficielle, "20*10",
         "« Surface de vitrage (m²) » : 200 m² n'est pas une valeur possible.\nLe champ accepte une surface au-dessus "
         "de 0 m² et jusqu'à 100 m²"
             + décimales + calcul},
        // Un coefficient tapé est une valeur, que le calcul prend telle quelle : 0 n'en est pas
        // une ; vide, la partie n'est pas là.
        {"Coefficient surfacique du coffre (Uc) :", ColonneU::RésistanceSuperficielle, "0",
         "« Coefficient surfacique du coffre (Uc) » : 0 W/(m².K) n'est pas une valeur possible.\nLe champ "
         "accepte un coefficient de transmission au-dessus de 0 W/(m².K) et jusqu'à 10 W/(m².K), ou rien (sans "
         "coffre)"
             + décimales},
        // Arrondie par le masque de la ligne (au centimètre), l'aire tapée vaudrait 0.
        {"Aire du plancher en contact avec le sol", ColonneU::Épaisseur, "0,004",
         "« Aire du plancher en contact avec le sol (m²) » : 0 m² n'est pas une valeur possible.\nLe champ accepte une "
         "aire au-dessus de 0 m² et jusqu'à 100000 m²"
             + décimales + calcul},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.saisie);
        BancFeuilleU b;
        b.feuille.fixeTexte(10, ColonneU::Composant, QString::fromUtf8(c.libellé));
        b.feuille.fixeTexte(10, c.colonne, "0.300");
        b.feuille.grille.fixeCellule(10, c.colonne);
        EXPECT_FALSE(CalculCelluleSi(b.feuille, QString::fromUtf8(c.saisie), b.messages));
        EXPECT_EQ(b.feuille.texte(10, c.colonne), "0.300");
        ASSERT_EQ(b.messages.montrés().size(), 1);
        EXPECT_EQ(b.messages.montrés().first().texte, c.message);
        EXPECT_EQ(b.messages.montrés().first().titre, "Vestrane.");
    }
}

TEST(EditionCelluleU, ResistanceSuperficielleTapeeEstCelleDuCalcul)
{
    // Rse tapée sur la ligne de type : elle va aussi dans la colonne « R », que le calcul
    // lit. Bloc : Rse 0.040 → 0.10, béton 0.20 m / 1.75 (R 0.114), Rsi 0.130 :
    // ΣR = 0.10 + 0.114 + 0.13 = 0.344, U = 1 / 0.344 = 2.91.
    BancFeuilleU b;
    b.poseBloc(3, TypeParoi::MurExt);
    b.couche(4, "Béton", "0.20", "1.75");
    b.feuille.grille.fixeCellule(3, ColonneU::RésistanceSuperficielle);
    EXPECT_TRUE(ValideÉditionCellule(b.feuille, b.services, "0,10"));
    // Écrite au millième, comme la feuille montre les résistances.
    EXPECT_EQ(b.feuille.texte(3, ColonneU::RésistanceSuperficielle), "0.100");
    EXPECT_EQ(b.feuille.texte(3, ColonneU::Résistance), "0.100");
    EXPECT_EQ(b.feuille.texte(6, ColonneU::Résistance), "0.344");
    EXPECT_EQ(b.feuille.texte(6, ColonneU::UJour), "2.91");
}

TEST(EditionCelluleU, UneValeurEffaceeOuTapeeZeroRecalculeLaCouche)
{
    // Béton 0.20 m à 1.75 (R 0.114) entre Rse 0.040 et Rsi 0.130 : U 3.52. Une épaisseur
    // effacée ou tapée 0 fait la même chose : R 0.000, U = 1 / 0.170 = 5.88 ; une
    // conductivité effacée emporte la résistance qui se calculait d'elle. Aucun U ne reste
    // fait d'une valeur que la feuille ne montre plus.
    const struct {
        int colonne;
        const char* saisie;
        QString épaisseur, conductivité, r, u;
    } cas[] = {
        {ColonneU::Épaisseur, "", "0.0000", "1.750", "0.000", "5.88"},
        {ColonneU::Épaisseur, "0", "0.0000", "1.750", "0.000", "5.88"},
        {ColonneU::Épaisseur, "0,10", "0.1000", "1.750", "0.057", "4.41"},
        {ColonneU::Conductivité, "", "0.2000", "0.000", "", "5.88"},
        {ColonneU::Conductivité, "0", "0.2000", "0.000", "", "5.88"},
    };
    for (const auto& c : cas) {
        BancFeuilleU b;
        b.poseBloc(3, TypeParoi::MurExt);
        b.couche(4, "Béton", "0.20", "1.75");
        b.clic(4, ColonneU::Épaisseur);
        CalculCoefUParoi(b.feuille, b.services);
        ASSERT_EQ(b.feuille.texte(6, ColonneU::UJour), "3.52");
        b.clic(4, c.colonne);
        EXPECT_TRUE(ValideÉditionCellule(b.feuille, b.services, QString::fromUtf8(c.saisie))) << c.saisie;
        EXPECT_EQ(b.feuille.texte(4, ColonneU::Épaisseur), c.épaisseur) << c.saisie;
        EXPECT_EQ(b.feuille.texte(4, ColonneU::Conductivité), c.conductivité) << c.saisie;
        EXPECT_EQ(b.feuille.texte(4, ColonneU::Résistance), c.r) << c.saisie;
        EXPECT_EQ(b.feuille.texte(6, ColonneU::UJour), c.u) << c.saisie;
        EXPECT_EQ(b.feuille.texte(6, ColonneU::UNuit), c.u) << c.saisie;
        EXPECT_TRUE(b.messages.montrés().isEmpty()) << c.saisie;
    }
}

TEST(EditionCelluleU, DebutDEdition)
{
    BancFeuilleU b;
    b.feuille.fixeTexte(8, ColonneU::Épaisseur, "0.2000");
    b.feuille.grille.fixeCellule(8, ColonneU::Épaisseur);
    EXPECT_EQ(DébutÉditionCellule(b.feuille, "7"), "7");
    EXPECT_EQ(DébutÉditionCellule(b.feuille, ""), "0.2000");
    EXPECT_EQ(b.feuille.grille.colonneCourante(), 7);
    b.feuille.fixeTexte(8, ColonneU::Code, "A1");
    b.feuille.grille.fixeCellule(8, ColonneU::Code);
    EXPECT_EQ(DébutÉditionCellule(b.feuille, ""), "A1");
    EXPECT_EQ(b.feuille.grille.colonneCourante(), 1);
}

TEST(EditionCelluleU, ValidationCalculeLeBloc)
{
    BancFeuilleU b;
    b.poseBloc(3, TypeParoi::MurExt);
    b.feuille.grille.fixeCellule(4, ColonneU::Épaisseur);
    ValideÉditionCellule(b.feuille, b.services, "0,2");
    b.feuille.grille.fixeCellule(4, ColonneU::Conductivité);
    ValideÉditionCellule(b.feuille, b.services, "1.75");
    EXPECT_EQ(b.feuille.texte(4, ColonneU::Épaisseur), "0.2000");
    EXPECT_EQ(b.feuille.texte(6, ColonneU::UJour), "3.52");
    EXPECT_EQ(b.feuille.lignes(), 46);

    // Refusée : son message seul ; ni écriture, ni calcul, ni ligne ajoutée.
    b.feuille.fixeTexte(6, ColonneU::UJour, "à recalculer");
    b.feuille.grille.fixeCellule(4, ColonneU::Épaisseur);
    EXPECT_FALSE(ValideÉditionCellule(b.feuille, b.services, "vingt"));
    EXPECT_EQ(b.messages.montrés().size(), 1);
    EXPECT_EQ(b.feuille.texte(4, ColonneU::Épaisseur), "0.2000");
    EXPECT_EQ(b.feuille.texte(6, ColonneU::UJour), "à recalculer");
    EXPECT_EQ(b.feuille.grille.colonneCourante(), ColonneU::Épaisseur);
    b.feuille.grille.fixeCellule(4, ColonneU::Épaisseur);
    EXPECT_TRUE(ValideÉditionCellule(b.feuille, b.services, "0,2"));
    EXPECT_EQ(b.feuille.texte(6, ColonneU::UJour), "3.52");
    b.messages.vide();

    // Un nom, même hors de tout bloc, dans la colonne 1 : écrit, sans calcul ni message,
    // puis la colonne 9.
    b.feuille.grille.fixeCellule(20, ColonneU::Paroi);
    ValideÉditionCellule(b.feuille, b.services, "Nom");
    EXPECT_EQ(b.feuille.texte(20, ColonneU::Paroi), "Nom");
    EXPECT_TRUE(b.messages.montrés().isEmpty());
    EXPECT_EQ(b.feuille.grille.ligneCourante(), 20);
    EXPECT_EQ(b.feuille.grille.colonneCourante(), 9);

    // Sur la dernière ligne : une ligne de 280 twips s'ajoute.
    b.feuille.grille.fixeCellule(45, ColonneU::Composant);
    ValideÉditionCellule(b.feuille, b.services, "x");
    EXPECT_EQ(b.feuille.lignes(), 47);
    EXPECT_EQ(b.feuille.grille.hauteurLigne(46), 280);
}

} // namespace
