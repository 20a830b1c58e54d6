#include "walls/edition_cellule_u.h"

#include "core/calcul_expression.h"
#include "core/nombres.h"

#include "banc_feuille_u.h"

#include <gtest/gtest.h>

namespace {

TEST(EditionCelluleU, ReglesDEcritureSelonLeLibelle)
{
    const struct {
        const char* libellé;
        const char* saisie;
        QString écrit;
    } cas[] = {
        {"Surface de vitrage (m²) : ", "3*0.5", "1.500"},
        {"Surface de vitrage (m²) , (Rcl = 0.75)", "2.5", "2.500"},
        {"Aire du plancher en contact avec le sol", "1234,4", QString("1") + EspaceInsécable + "234"},
        {"Périmètre du plancher mesuré côté int.", "40", "40"},
        {"Epai. mur sup., toutes couches comprises", "0.7", "0.70"},
        {"Surface de menuiserie (m²), (hors tout : L 1 x H 1) :", "0,4", "0.400"},
        {"Surface du coffre (m²) :", "0.2", "0.200"},
        {"Surface de l'imposte (m²) : ", "(1+2)/4", "0.750"},
        {"Surface de vitrage (m²) : ", "", ""},
        {"Conductivité thermique du sol non gelé", "1,5", "1,5"},
        {"Surface vitrée en allège (m²) : ", "0,20", "0,20"},
        {"Béton plein", "0,20", "0,20"},
        {"", "Mur du salon", "Mur du salon"},
    };
    for (const auto& c : cas) {
        BancFeuilleU b;
        CalculatriceExpression calculatrice(b.messages);
        b.feuille.fixeTexte(10, ColonneU::Composant, QString::fromUtf8(c.libellé));
        b.feuille.grille.fixeCellule(10, ColonneU::Épaisseur);
        CalculCelluleSi(b.feuille, QString::fromUtf8(c.saisie), calculatrice);
        EXPECT_EQ(b.feuille.texte(10, ColonneU::Épaisseur), c.écrit) << c.libellé << " / " << c.saisie;
        EXPECT_TRUE(b.messages.montrés().isEmpty()) << c.saisie;
    }
    // Une lettre sur une ligne de formule : le message de la calculatrice, une cellule vide.
    BancFeuilleU b;
    CalculatriceExpression calculatrice(b.messages);
    b.feuille.fixeTexte(10, ColonneU::Composant, "Surface du coffre (m²) :");
    b.feuille.grille.fixeCellule(10, ColonneU::RésistanceSuperficielle);
    CalculCelluleSi(b.feuille, "2x", calculatrice);
    EXPECT_EQ(b.messages.textes(), QStringList{"Caractère non compatible."});
    EXPECT_TRUE(b.feuille.texte(10, ColonneU::RésistanceSuperficielle).isEmpty());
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
    CalculatriceExpression calculatrice(b.messages);
    b.poseBloc(3, TypeParoi::MurExt);
    b.feuille.grille.fixeCellule(4, ColonneU::Épaisseur);
    ValideÉditionCellule(b.feuille, b.services, "0,2", calculatrice);
    b.feuille.grille.fixeCellule(4, ColonneU::Conductivité);
    ValideÉditionCellule(b.feuille, b.services, "1.75", calculatrice);
    EXPECT_EQ(b.feuille.texte(4, ColonneU::Épaisseur), "0.2000");
    EXPECT_EQ(b.feuille.texte(6, ColonneU::UJour), "3.52");
    EXPECT_EQ(b.feuille.lignes(), 46);

    // Hors de tout bloc, dans la colonne 1 : le message du calcul, puis la colonne 9.
    b.feuille.grille.fixeCellule(20, ColonneU::Paroi);
    ValideÉditionCellule(b.feuille, b.services, "Nom", calculatrice);
    EXPECT_EQ(b.feuille.texte(20, ColonneU::Paroi), "Nom");
    EXPECT_EQ(b.messages.montrés().size(), 1);
    EXPECT_EQ(b.feuille.grille.ligneCourante(), 20);
    EXPECT_EQ(b.feuille.grille.colonneCourante(), 9);

    // Sur la dernière ligne : une ligne de 280 twips s'ajoute.
    b.feuille.grille.fixeCellule(45, ColonneU::Composant);
    ValideÉditionCellule(b.feuille, b.services, "x", calculatrice);
    EXPECT_EQ(b.feuille.lignes(), 47);
    EXPECT_EQ(b.feuille.grille.hauteurLigne(46), 280);
}

} // namespace
