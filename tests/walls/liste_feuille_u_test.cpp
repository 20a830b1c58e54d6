#include "walls/liste_feuille_u.h"

#include "banc_feuille_u.h"

#include <gtest/gtest.h>

namespace {

TEST(ListeFeuilleU, ClicDroitSelonLaColonneEtLaListeOuverte)
{
    BancFeuilleU b;
    b.poseBloc(3, TypeParoi::MurExt);  // teinte « Moyen » en ligne 3
    b.poseBloc(10, TypeParoi::FenêtrePorte); // coefficient « 0.40 » en ligne 10
    FeuilleU& f = b.feuille;
    f.ListeTypeOuverte = false;

    // Chaque liste s'ouvre sur ce que la cellule tient : la nature qui nomme encore le bloc
    // neuf, la teinte « Moyen », la première couleur (« Blanc ») du coefficient « 0.40 ».
    const ListeFeuilleU natures{TextesTypesParoi(), 0, 2700, 0};
    const ListeFeuilleU teintes{TeintesParoi(), 80, 1200, 1};
    const ListeFeuilleU couleurs{CouleursMenuiserie(), 900, 3000, 0};
    const struct {
        int ligne;
        int colonne;
        std::optional<ListeFeuilleU> liste;
        bool ouverteAprès;
        const char* cas;
    } suite[] = {
        {3, 1, natures, false, "natures sur la colonne 1"},
        {3, 1, natures, false, "encore : la liste des natures s'ouvre à chaque clic"},
        {3, 2, teintes, true, "teintes sur une teinte"},
        {3, 1, std::nullopt, false, "après une teinte, la colonne 1 ne fait que baisser le drapeau"},
        {10, 2, couleurs, true, "couleurs sur un coefficient de menuiserie"},
        {10, 2, couleurs, true, "la colonne 2 rouvre toujours"},
        {4, 2, std::nullopt, false, "colonne 2 sans teinte ni coefficient"},
        {4, 7, std::nullopt, false, "autre colonne"},
    };
    for (const auto& c : suite) {
        b.clic(c.ligne, c.colonne);
        EXPECT_EQ(ClicDroitFeuilleU(f, c.colonne), c.liste) << c.cas;
        EXPECT_EQ(f.ListeTypeOuverte, c.ouverteAprès) << c.cas;
        EXPECT_EQ(f.grille.ligneCourante(), c.ligne) << c.cas;
        EXPECT_EQ(f.LigneCourante, c.ligne) << c.cas;
    }
    // Une paroi nommée : la liste des natures ne montre aucune d'elles.
    f.fixeTexte(3, ColonneU::Paroi, QStringLiteral("Mur du séjour, blocs béton 20 cm"));
    b.clic(3, ColonneU::Paroi);
    const std::optional<ListeFeuilleU> nommée = ClicDroitFeuilleU(f, ColonneU::Paroi);
    ASSERT_TRUE(nommée);
    EXPECT_EQ(nommée->choix, -1);
}

TEST(ListeFeuilleU, TeinteChoisie)
{
    BancFeuilleU b;
    b.poseBloc(3, TypeParoi::MurExt);
    b.clic(3, ColonneU::Teinte);
    b.passages.appels.clear();
    Combo3_Click(b.feuille, b.services, "Clair", "Sombre");
    const FeuilleU& f = b.feuille;
    EXPECT_EQ(f.texte(3, ColonneU::Teinte), "Sombre");
    EXPECT_EQ(f.texte(3, ColonneU::FacteurSolaire), "0.54"); // recalculé
    EXPECT_EQ(f.grille.ligneCourante(), 4);
    EXPECT_EQ(f.grille.colonneCourante(), 6);
    EXPECT_EQ(f.LigneCourante, 4);
    EXPECT_EQ(f.ColonneCouranteU, 6);
    EXPECT_EQ(b.passages.appels, QStringList{"focus"});
}

TEST(ListeFeuilleU, CouleurDeMenuiserieChoisie)
{
    const struct {
        const char* couleur;
        const char* coefficient;
    } cas[] = {
        {"Blanc", "0.40"},       {"Jaune", "0.40"},        {"Orange", "0.40"},     {"Rouge clair", "0.40"},
        {"Rouge sombre", "0.60"}, {"Vert clair", "0.60"},   {"Bleu clair", "0.60"}, {"Brun", "0.80"},
        {"Vert sombre", "0.80"},  {"Bleu vif", "0.80"},     {"Noir", "1.00"},       {"Brun sombre", "1.00"},
        {"Bleu sombre", "1.00"},
    };
    for (const auto& c : cas) {
        BancFeuilleU b;
        b.poseBloc(3, TypeParoi::FenêtrePorte);
        b.clic(3, ColonneU::Teinte);
        b.passages.appels.clear();
        Combo3_Click(b.feuille, b.services, "Blanc", QString::fromUtf8(c.couleur));
        EXPECT_EQ(b.feuille.texte(3, ColonneU::Teinte), c.coefficient) << c.couleur;
        // Recalcul du bloc de fenêtre (vide : « U nuit » reçoit l'espace de tête), sans focus.
        EXPECT_EQ(b.feuille.texte(20, ColonneU::UNuit), " ") << c.couleur;
        EXPECT_TRUE(b.passages.appels.isEmpty()) << c.couleur;
        EXPECT_EQ(b.feuille.grille.ligneCourante(), 3);
        EXPECT_EQ(b.feuille.grille.colonneCourante(), 2);
        EXPECT_EQ(b.feuille.LigneCourante, 3);
        EXPECT_EQ(b.feuille.ColonneCouranteU, 2);
    }
}

TEST(ListeFeuilleU, ChoixHorsDeSaColonne)
{
    // Une nature choisie alors que la colonne courante est 2 : rien d'écrit ni d'inséré,
    // le bloc recalculé, la cellule courante sur la teinte.
    {
        BancFeuilleU b;
        b.poseBloc(3, TypeParoi::MurExt);
        b.clic(3, ColonneU::Teinte);
        Combo3_Click(b.feuille, b.services, "Mur Ext.", "Mur Int.");
        EXPECT_EQ(b.feuille.lignes(), 46);
        EXPECT_EQ(b.feuille.texte(3, ColonneU::Teinte), "Moyen");
        EXPECT_EQ(b.feuille.grille.ligneCourante(), 3);
        EXPECT_EQ(b.feuille.grille.colonneCourante(), 2);
    }
    // Une autre colonne : rien d'écrit, recalcul, colonne 6 de la ligne suivante.
    {
        BancFeuilleU b;
        b.poseBloc(3, TypeParoi::MurExt);
        b.clic(4, ColonneU::Conductivité);
        b.feuille.fixeTexte(4, ColonneU::Épaisseur, "0.2");
        b.feuille.fixeTexte(4, ColonneU::Conductivité, "1.75");
        Combo3_Click(b.feuille, b.services, "Clair", "Noir");
        EXPECT_EQ(b.feuille.texte(4, ColonneU::Résistance), "0.114");
        EXPECT_EQ(b.feuille.grille.ligneCourante(), 5);
        EXPECT_EQ(b.feuille.grille.colonneCourante(), 6);
        EXPECT_EQ(b.feuille.LigneCourante, 5);
    }
    // Une teinte choisie alors que la colonne courante est 1 : rien.
    {
        BancFeuilleU b;
        b.clic(3, ColonneU::Paroi);
        const Grille avant = b.feuille.grille;
        Combo3_Click(b.feuille, b.services, "Clair", "Moyen");
        EXPECT_TRUE(b.feuille.grille == avant);
        EXPECT_EQ(b.passages.appels, QStringList{"focus"});
    }
}

} // namespace
