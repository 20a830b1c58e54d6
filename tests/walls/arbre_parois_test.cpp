#include "walls/arbre_parois.h"

#include "walls/feuille_u.h"
#include "walls/marque_paroi.h"

#include "banc_feuille_u.h"

#include <QPoint>

#include <gtest/gtest.h>

namespace {

// Une feuille dont les lignes de type sont posées à la main : (ligne, nature, nom, rouge).
struct BancArbre : BancFeuilleU {
    struct Type {
        int ligne;
        const char* nature;
        const char* nom;
        bool choisi;
    };
    ArbreParois arbre{feuille};

    explicit BancArbre(std::initializer_list<Type> types)
    {
        feuille.grille.fixeLignes(60);
        for (const Type& t : types) {
            feuille.fixeTexte(t.ligne, ColonneU::Données, QString::fromUtf8(t.nature));
            feuille.fixeTexte(t.ligne, ColonneU::Paroi, QString::fromUtf8(t.nom));
            MarqueParoi(feuille, t.ligne, t.choisi);
        }
        arbre.Form_Load();
    }
    int indice(const QString& clé) const
    {
        for (int i = 1; i <= arbre.nombre(); ++i)
            if (arbre.nœud(i).clé == clé)
                return i;
        return 0;
    }
    QStringList textesEnfants(int indice) const
    {
        QStringList t;
        for (int e : arbre.enfants(indice))
            t << arbre.nœud(e).texte;
        return t;
    }
    bool coché(const QString& clé) const { return arbre.nœud(indice(clé)).coché; }
    // Un clic sur la case du nœud, puis le clic de l'arbre.
    void coche(const QString& clé, bool oui)
    {
        arbre.TreeView1_NodeCheck(indice(clé), oui);
        arbre.TreeView1_Click();
    }
};

TEST(ArbreParois, ConstructionParNature)
{
    BancArbre b({{3, "Mur Ext.", "Mur C", false},
                 {8, "Mur Int.", "Cloison 1", false},
                 {12, "Mur Ext.", "Mur A", true},
                 {15, "Mur Int.", "Cloison 2", true},
                 {18, "Mur Ext.", "Mur B", false},
                 {21, "Plan. sur VS.", "Dalle", false},
                 {24, "Plaf. sous local chauffé, (sans déperditions).", "Plafond", false},
                 {27, "Mur ext.", "Casse", false},
                 {30, "", "Sans nature", false},
                 {33, "Fen. Porte et Porte-fen.", "Fenêtre", false},
                 {36, "Mur Ent.", "Sous-sol", false}});
    const ArbreParois& a = b.arbre;
    EXPECT_EQ(a.nœud(1).clé, "root");
    EXPECT_EQ(a.nœud(1).texte, "Parois");
    EXPECT_EQ(b.textesEnfants(1), (QStringList{"Murs extérieurs", "Murs intérieurs", "Murs enterrés", "Baies",
                                                "Planchers", "Plafonds"}));
    const QStringList clésGroupes = {"N001-MurExt", "N001-MurInt", "N001-MurEnt", "N001-baies", "N001-Plan", "N001-Plaf"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(a.nœud(2 + i).clé, clésGroupes[i]);
    // Les clés dans l'ordre de la feuille, l'affichage par ordre alphabétique.
    EXPECT_EQ(a.nœud(b.indice("N002MurExt-1")).texte, "Mur C");
    EXPECT_EQ(a.nœud(b.indice("N002MurExt-2")).texte, "Mur A");
    EXPECT_EQ(a.nœud(b.indice("N002MurExt-3")).texte, "Mur B");
    EXPECT_EQ(a.nœud(b.indice("N002-MurInt2")).texte, "Cloison 2");
    EXPECT_EQ(b.textesEnfants(2), (QStringList{"Mur A", "Mur B", "Mur C"}));
    EXPECT_EQ(b.textesEnfants(b.indice("N001-Plan")), QStringList{"Dalle"});
    EXPECT_EQ(b.textesEnfants(b.indice("N001-Plaf")), QStringList{"Plafond"});
    EXPECT_EQ(b.textesEnfants(b.indice("N001-baies")), QStringList{"Fenêtre"});
    EXPECT_EQ(b.textesEnfants(b.indice("N001-MurEnt")), QStringList{"Sous-sol"});
    EXPECT_EQ(a.nombre(), 7 + 9); // « Mur ext. » et la nature vide n'ont pas de nœud
    // Coches et couleurs : rouge coché ; le groupe suit sa dernière paroi dans la feuille.
    EXPECT_TRUE(b.coché("N002MurExt-2"));
    EXPECT_EQ(a.nœud(b.indice("N002MurExt-2")).couleurTexte, std::optional<Couleur>(255));
    EXPECT_EQ(a.nœud(b.indice("N002MurExt-1")).couleurTexte, std::optional<Couleur>(0));
    EXPECT_FALSE(a.nœud(2).couleurTexte);
    EXPECT_FALSE(b.coché("N001-MurExt")); // Mur B, le dernier, n'est pas choisi
    EXPECT_TRUE(b.coché("N001-MurInt"));  // Cloison 2, le dernier, l'est
    EXPECT_FALSE(b.coché("root"));
    // Chargement : le groupe des murs extérieurs choisi, le texte d'aide.
    EXPECT_EQ(a.sélection, 2);
    EXPECT_EQ(a.IndiceNoeud, 0);
    EXPECT_EQ(a.TexteAide, "Cocher les cases des parois à sélectionner. Elles deviennent rouge pour une meilleure "
                           "visualisation de la sélection.\r\nCliquer sur une paroi pour afficher son détail "
                           "constructif dans la bibliothèque générale.");
    // La construction rend à la feuille sa cellule courante, sa sélection et sa ligne du
    // haut : la feuille ne défile pas vers sa fin.
    Grille& g = b.feuille.grille;
    g.fixeCellule(7, 4);
    g.fixeSélection(9, 5);
    g.fixeLigneHaut(5);
    b.arbre.ConstruitArbreParois();
    EXPECT_EQ(QPoint(g.colonneCourante(), g.ligneCourante()), QPoint(4, 7));
    EXPECT_EQ(QPoint(g.colonneSélection(), g.ligneSélection()), QPoint(5, 9));
    EXPECT_EQ(g.ligneHaut(), 5);
}

TEST(ArbreParois, UnAutreRougeNeCochePasEtLaRacineAttendTousLesGroupes)
{
    BancArbre b({{3, "Mur Ext.", "Mur", true}, {6, "Mur Int.", "Cloison", true}});
    b.feuille.fixeFond(6, ColonneU::Paroi, RVB(250, 0, 0));
    b.arbre.ConstruitArbreParois();
    EXPECT_TRUE(b.coché("N002MurExt-1"));
    EXPECT_FALSE(b.coché("N002-MurInt1"));
    // Tout coché sauf des groupes vides : la racine reste décochée.
    b.coche("N002-MurInt1", true);
    EXPECT_TRUE(b.coché("N001-MurInt"));
    EXPECT_FALSE(b.coché("root"));
}

TEST(ArbreParois, LaRacineMarqueTouteLaFeuille)
{
    BancArbre b({{3, "Mur Ext.", "Mur", false},
                 {6, "Mur Int.", "Cloison", true},
                 {9, "Mur Ent.", "Sous-sol", false},
                 {12, "Fen. Porte et Porte-fen.", "Fenêtre", false},
                 {15, "Plan. sur VS.", "Dalle", false},
                 {18, "Plaf. sous Comble.", "Plafond", false}});
    b.coche("root", true);
    for (int i = 2; i <= b.arbre.nombre(); ++i)
        EXPECT_TRUE(b.arbre.nœud(i).coché) << i;
    for (int r : {3, 6, 9, 12, 15, 18}) {
        EXPECT_EQ(b.feuille.fond(r, ColonneU::Paroi), 255) << r;
        EXPECT_EQ(b.feuille.grille.format(r, ColonneU::Paroi).couleurTexte, 0xFFFFFF) << r;
    }
    // La feuille défile jusqu'à la dernière paroi.
    EXPECT_EQ(b.feuille.grille.ligneHaut(), 18);
    EXPECT_EQ(b.feuille.grille.ligneCourante(), 18);
    EXPECT_TRUE(b.coché("root"));

    b.coche("root", false);
    for (int r : {3, 6, 9, 12, 15, 18}) {
        EXPECT_EQ(b.feuille.fond(r, ColonneU::Paroi), b.feuille.CouleurSaisie) << r;
        EXPECT_EQ(b.feuille.grille.format(r, ColonneU::Paroi).couleurTexte, 0) << r;
    }
    EXPECT_FALSE(b.coché("N001-Plaf"));
}

TEST(ArbreParois, GroupesEtParois)
{
    BancArbre b({{3, "Mur Ext.", "Mur A", true}, {6, "Mur Ext.", "Mur B", false}, {9, "Mur Int.", "Cloison", true}});
    EXPECT_FALSE(b.coché("N001-MurExt"));
    // Cocher la paroi qui ne l'était pas : le groupe l'est, ses parois toutes cochées.
    b.coche("N002MurExt-2", true);
    EXPECT_TRUE(b.coché("N001-MurExt"));
    EXPECT_EQ(b.feuille.fond(6, ColonneU::Paroi), 255);
    EXPECT_TRUE(b.coché("root") == false); // groupes vides
    // Décocher une paroi décoche son groupe.
    b.coche("N002MurExt-1", false);
    EXPECT_FALSE(b.coché("N001-MurExt"));
    EXPECT_EQ(b.feuille.fond(3, ColonneU::Paroi), b.feuille.CouleurSaisie);
    // Le groupe coché : ses parois le suivent, pas celles des autres groupes.
    b.coche("N001-MurExt", true);
    EXPECT_EQ(b.feuille.fond(3, ColonneU::Paroi), 255);
    EXPECT_EQ(b.feuille.fond(6, ColonneU::Paroi), 255);
    b.coche("N001-MurExt", false);
    EXPECT_EQ(b.feuille.fond(3, ColonneU::Paroi), b.feuille.CouleurSaisie);
    EXPECT_EQ(b.feuille.fond(9, ColonneU::Paroi), 255);
    // Un clic sur le libellé d'une paroi : la feuille défile jusqu'à elle, sa marque est
    // réécrite selon sa case.
    b.feuille.fixeFond(9, ColonneU::Paroi, Couleurs::Jaune);
    b.arbre.TreeView1_NodeClick(b.indice("N002-MurInt1"));
    b.arbre.TreeView1_Click();
    EXPECT_EQ(b.feuille.grille.ligneHaut(), 9);
    EXPECT_EQ(b.feuille.grille.ligneCourante(), 9);
    EXPECT_EQ(b.feuille.grille.colonneCourante(), 1);
    EXPECT_EQ(b.feuille.fond(9, ColonneU::Paroi), 255);
    // Un clic avant tout nœud noté ne fait rien.
    BancArbre vierge({{3, "Mur Ext.", "Mur", true}});
    vierge.arbre.TreeView1_Click();
    EXPECT_EQ(vierge.feuille.fond(3, ColonneU::Paroi), 255);
}

TEST(ArbreParois, DeuxParoisDeMemeNomRestentDistinctes)
{
    BancArbre b({{3, "Mur Ext.", "Mur", false}, {9, "Mur Ext.", "Mur", false}});
    b.coche("N002MurExt-2", true);
    EXPECT_EQ(b.feuille.fond(9, ColonneU::Paroi), 255);
    EXPECT_EQ(b.feuille.fond(3, ColonneU::Paroi), b.feuille.CouleurSaisie);
    b.arbre.ConstruitArbreParois();
    EXPECT_FALSE(b.coché("N002MurExt-1"));
    EXPECT_TRUE(b.coché("N002MurExt-2"));
}

} // namespace
