#include "walls/lignes_feuille_u.h"

#include "walls/feuille_u.h"
#include "walls/calcul_coef_u.h"

#include "banc_feuille_u.h"

#include <gtest/gtest.h>

namespace {

// Une feuille faite à la main : `lignes` décrit les lignes à partir de la ligne 3, chaque
// texte « nom|libellé|U|nature » (vide : une ligne sans texte). Les cellules ont des
// formats qui permettent de suivre les lignes.
struct FeuilleÀLaMain : BancFeuilleU {
    explicit FeuilleÀLaMain(const QStringList& lignes, int total = 20)
    {
        FeuilleU& f = feuille;
        f.grille.fixeLignes(total);
        for (int i = 0; i < lignes.size(); ++i) {
            const int r = FeuilleU::LignesFixes + i;
            const QStringList champs = lignes[i].split(u'|');
            if (lignes[i].isEmpty())
                continue;
            f.fixeTexte(r, ColonneU::Paroi, champs.value(0));
            f.fixeTexte(r, ColonneU::Composant, champs.value(1));
            f.fixeTexte(r, ColonneU::UJour, champs.value(2));
            f.fixeTexte(r, ColonneU::Données, champs.value(3));
        }
        for (int r = FeuilleU::LignesFixes; r < total; ++r) {
            for (int c = 0; c < FeuilleU::Colonnes; ++c)
                f.fixeFond(r, c, f.CouleurInterface);
            f.fixeFond(r, ColonneU::Composant, f.CouleurSaisie);
            f.fixeGras(r, ColonneU::UJour, r % 2 == 0);
            f.fixeCouleurTexte(r, ColonneU::Code, RVB(r, 0, 0));
            f.grille.format(r, ColonneU::Teinte).alignement = r % 9;
            f.grille.fixeHauteurLigne(r, 300 + r);
        }
    }
    // Le nom (colonne 1), ou à défaut le libellé (colonne 6), des lignes 3 et suivantes.
    QStringList lignes() const
    {
        QStringList t;
        for (int r = FeuilleU::LignesFixes; r < feuille.lignes(); ++r) {
            const QString nom = feuille.texte(r, ColonneU::Paroi);
            t << (nom.isEmpty() ? feuille.texte(r, ColonneU::Composant) : nom);
        }
        return t;
    }
    void supprime(int ligne, int colonne)
    {
        clic(ligne, colonne);
        MnuSuppressionLigne_Click(feuille, services);
    }
};

const QString Sortie = QStringLiteral("|Résistance de sortie mur extérieur||Mur Ext.");
const QString Couche = QStringLiteral("|Béton");
const QString Entrée = QStringLiteral("|Résistance d'entrée mur extérieur");
const QString Résultat = QStringLiteral("||0.50");

TEST(SuppressionLigneU, ParoiEntiereAvecSesLignesVides)
{
    const struct {
        const char* cas;
        QStringList lignes;
        int ligne;
        QStringList après; // lignes 3 et suivantes non vides, puis le nombre de lignes
        int total;
    } cas[] = {
        // Une ligne vide au-dessus, quatre dessous : celle du dessus, le bloc, son résultat
        // et deux des quatre partent.
        {"au milieu",
         {"A|Résultat||", "", "Mur" + Sortie, Couche, Entrée, Résultat, "", "", "", "", "B" + Sortie},
         5,
         {"A", "", "", "B"},
         13},
        // Premier bloc de la feuille (ligne 3) : toutes les lignes vides du dessous partent.
        {"en ligne 3",
         {"Mur" + Sortie, Couche, Entrée, Résultat, "", "", "", "", "B" + Sortie},
         3,
         {"B"},
         12},
        // Deux lignes vides dessous : elles restent.
        {"deux lignes vides dessous",
         {"A|Résultat||", "Mur" + Sortie, Couche, Entrée, Résultat, "", "", "B" + Sortie},
         4,
         {"A", "", "", "B"},
         16},
        // Une fenêtre porte son U sur sa dernière ligne : le bloc suivant, collé, reste entier.
        {"fenêtre suivie d'un bloc",
         {"A|Résultat||", "Baie|Coefficient des profils de menuiserie (Uf) :|||Fen. Porte et Porte-fen.",
          "|Surface de vitrage (m²) : ", "|Coefficients de la fenêtre (Uw) et (Uwf) :|1.40", "B" + Sortie, Couche},
         4,
         {"A", "B", "Béton"},
         17},
    };
    for (const auto& c : cas) {
        FeuilleÀLaMain b(c.lignes);
        b.messages.prévoit(RéponseMessage::Oui);
        b.supprime(c.ligne, ColonneU::Paroi);
        ASSERT_EQ(b.messages.montrés().size(), 1) << c.cas;
        const MessageMontré& m = b.messages.montrés().first();
        EXPECT_EQ(m.texte, "Attention, effacement irrémédiable de la paroi.");
        EXPECT_EQ(m.boutons, BoutonsMessage::OuiNonDéfautNon);
        EXPECT_EQ(m.icône, IcôneMessage::Aucune);
        EXPECT_EQ(m.titre, "Vestrane.");
        EXPECT_EQ(b.feuille.lignes(), c.total) << c.cas;
        QStringList restantes = b.lignes().mid(0, int(c.après.size()));
        EXPECT_EQ(restantes, c.après) << c.cas;
        for (int r = int(c.après.size()) + FeuilleU::LignesFixes; r < b.feuille.lignes(); ++r)
            EXPECT_TRUE(b.lignes().at(r - FeuilleU::LignesFixes).isEmpty()) << c.cas << " ligne " << r;
    }
}

TEST(SuppressionLigneU, NonGardeTout)
{
    FeuilleÀLaMain b({"Mur" + Sortie, Couche, Entrée, Résultat});
    const QStringList avant = b.lignes();
    b.messages.prévoit(RéponseMessage::Non);
    b.supprime(3, ColonneU::Paroi);
    EXPECT_EQ(b.lignes(), avant);
    EXPECT_EQ(b.feuille.lignes(), 20);
}

TEST(SuppressionLigneU, UneSeuleLigneEtSesFormats)
{
    // Depuis la colonne 7 d'une couche : la ligne seule, sans question ; les lignes du
    // dessous remontent avec textes, fonds, alignements, couleurs de texte, gras et hauteurs.
    FeuilleÀLaMain b({"Mur" + Sortie, Couche, "|Laine", Entrée, Résultat});
    b.supprime(4, ColonneU::Épaisseur);
    EXPECT_TRUE(b.messages.montrés().isEmpty());
    EXPECT_EQ(b.feuille.lignes(), 19);
    EXPECT_EQ(b.lignes().mid(0, 4), (QStringList{"Mur", "Laine", "Résistance d'entrée mur extérieur", ""}));
    for (int r = 4; r < 19; ++r) {
        EXPECT_EQ(b.feuille.grille.format(r, ColonneU::Code).couleurTexte, RVB(r + 1, 0, 0)) << r;
        EXPECT_EQ(b.feuille.grille.format(r, ColonneU::UJour).gras, (r + 1) % 2 == 0) << r;
        EXPECT_EQ(b.feuille.grille.format(r, ColonneU::Teinte).alignement, (r + 1) % 9) << r;
        EXPECT_EQ(b.feuille.grille.hauteurLigne(r), 300 + r + 1) << r;
    }
    // La cellule courante revient sur la ligne, à la première cellule de saisie.
    EXPECT_EQ(b.feuille.grille.ligneCourante(), 4);
    EXPECT_EQ(b.feuille.grille.colonneCourante(), ColonneU::Composant);
    EXPECT_EQ(b.passages.appels, QStringList{"focus"});

    // Une ligne vide depuis la colonne 1 : sans question.
    b.supprime(12, ColonneU::Paroi);
    EXPECT_TRUE(b.messages.montrés().isEmpty());
    EXPECT_EQ(b.feuille.lignes(), 18);

    // Une ligne qui ne tient qu'une espace n'appelle pas la question.
    b.feuille.fixeTexte(10, ColonneU::Code, " ");
    b.supprime(10, ColonneU::Paroi);
    EXPECT_TRUE(b.messages.montrés().isEmpty());
    EXPECT_EQ(b.feuille.lignes(), 17);
}

TEST(SuppressionLigneU, DerniereLigneEtLignesDeTitre)
{
    FeuilleÀLaMain b({"Mur" + Sortie, Couche, Entrée, Résultat});
    b.supprime(19, ColonneU::Épaisseur);
    EXPECT_EQ(b.feuille.lignes(), 20); // la dernière ligne ne part jamais seule
    b.supprime(2, ColonneU::Épaisseur);
    EXPECT_EQ(b.feuille.lignes(), 20);
    EXPECT_EQ(b.feuille.texte(2, ColonneU::Composant), "Composant");
}

TEST(SuppressionLigneU, BlocSansLigneDeFinEnBasDeFeuille)
{
    // Le dernier bloc a perdu sa ligne de fin : il part jusqu'au bout, la feuille garde ses
    // lignes fixes et la ligne courante.
    FeuilleÀLaMain b({"A|Résultat||", "", "Mur" + Sortie, Couche, Couche}, 10);
    b.messages.prévoit(RéponseMessage::Oui);
    b.supprime(5, ColonneU::Paroi);
    EXPECT_EQ(b.feuille.lignes(), 6);
    EXPECT_EQ(b.feuille.grille.lignesFixes(), 3);
    EXPECT_EQ(b.lignes(), (QStringList{"A", "", ""}));
    EXPECT_EQ(b.feuille.grille.hauteurLigne(5), 280);
}

TEST(SuppressionLigneU, UneCoucheOteeRecalculeSonBlocDeToutesSesCellules)
{
    // Un mur extérieur sur deux couches : béton 0.20 m à 1.75 (R 0.114), laine 0.10 m à
    // 0.035 (R 2.857), U 0.32. Sans la laine, ΣR = 0.040 + 0.114 + 0.130 = 0.284, U 3.52,
    // de quelque cellule de la ligne que la suppression parte.
    BancFeuilleU b;
    b.poseBloc(3, TypeParoi::MurExt);
    b.couche(4, "Béton", "0.20", "1.75");
    b.clic(4, ColonneU::Composant);
    MnuInsertionLigne_Click(b.feuille, b.drapeaux);
    b.couche(4, "Laine", "0.10", "0.035");
    b.clic(4, ColonneU::Épaisseur);
    CalculCoefUParoi(b.feuille, b.services);
    ASSERT_EQ(b.feuille.texte(7, ColonneU::UJour), "0.32");

    for (int colonne : {int(ColonneU::Composant), int(ColonneU::Épaisseur), int(ColonneU::Conductivité),
                        int(ColonneU::Résistance)}) {
        SCOPED_TRACE(colonne);
        BancFeuilleU c;
        c.feuille = b.feuille;
        c.clic(4, colonne);
        MnuSuppressionLigne_Click(c.feuille, c.services);
        EXPECT_EQ(c.feuille.texte(4, ColonneU::Composant), "Béton");
        EXPECT_EQ(c.feuille.texte(6, ColonneU::Résistance), "0.284");
        EXPECT_EQ(c.feuille.texte(6, ColonneU::UJour), "3.52");
        EXPECT_EQ(c.feuille.texte(6, ColonneU::UNuit), "3.52");
        // La cellule de la personne reste sur la ligne qui a pris la place de la couche.
        EXPECT_EQ(c.feuille.grille.ligneCourante(), 4);
        EXPECT_TRUE(c.messages.montrés().isEmpty());
    }

    // La ligne de la résistance d'entrée, qui ferme le bloc, sa ligne de type et sa ligne de
    // résultat ne partent pas : le bloc sans elles irait jusqu'à la fin d'un autre, dont il
    // prendrait les lignes. Un message dit pourquoi et ce qu'on peut faire ; rien ne change.
    const struct {
        int ligne, colonne;
        QString début;
    } fixes[] = {
        {6, ColonneU::Composant, QStringLiteral("La ligne « Résistance d'entrée mur extérieur » fait partie")},
        {3, ColonneU::RésistanceSuperficielle, QStringLiteral("La ligne « Résistance de sortie mur extérieur » fait "
                                                              "partie")},
        {7, ColonneU::Résistance, QStringLiteral("La ligne de résultat fait partie")},
        // Même depuis la colonne 1, une ligne du dedans du bloc ne part que seule.
        {6, ColonneU::Paroi, QStringLiteral("La ligne « Résistance d'entrée mur extérieur » fait partie")},
    };
    for (const auto& f : fixes) {
        SCOPED_TRACE(f.début.toStdString());
        BancFeuilleU d;
        d.feuille = b.feuille;
        d.clic(f.ligne, f.colonne);
        const Grille avant = d.feuille.grille;
        MnuSuppressionLigne_Click(d.feuille, d.services);
        EXPECT_EQ(d.feuille.lignes(), avant.lignes());
        for (int r = 3; r <= 7; ++r)
            EXPECT_EQ(d.feuille.grille.ligneTextes(r), avant.ligneTextes(r)) << r;
        ASSERT_EQ(d.messages.textes().size(), 1);
        EXPECT_EQ(d.messages.textes().first(),
                  f.début + QStringLiteral(" de la paroi « Mur Ext. » : elle ne se supprime pas, le calcul de son U la "
                                           "lit.\r\nSeules les couches d'une paroi se suppriment ; pour retirer toute "
                                           "la paroi, touche F3 sur son nom, dans la colonne « Paroi »."));
        EXPECT_EQ(d.messages.montrés().first().icône, IcôneMessage::Exclamation);
    }
}

} // namespace
