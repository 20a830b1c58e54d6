#include "../dossier_essai.h"

#include "mainwindow/etude.h"
#include "core/messages.h"
#include "core/ui/vue_grille.h"
#include "mainwindow/fenetre_principale.h"
#include "mainwindow/fichiers_reglages.h"
#include "mainwindow/ui/frm_parametrage.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace essai_parametrage {

namespace {

struct Programme {
    Etude étude;
    MessagesScriptés messages;
    FenêtrePrincipale logique{étude, messages};
    Programme() { logique.démarre(QString()); messages.vide(); }
};

void clicCellule(VueGrille* vue, int ligne, int colonne)
{
    const QRect r = vue->rectangleCellule(ligne, colonne);
    ASSERT_FALSE(r.isEmpty());
    QTest::mouseClick(vue, Qt::LeftButton, Qt::NoModifier, r.center());
}

TEST(FenêtreParamétrage, LeParamétrageSurvitÀLaFenêtre)
{
    DossierEssai dossier;
    Programme p;
    Paramétrage& réglages = p.étude.paramétrage;
    // Une valeur par défaut venue d'un dessin ouvert : la sienne.
    réglages.FeuilleValeursParDéfaut.fixeTexte(1, 1, QStringLiteral("22"));
    réglages.valeurDuDessin[1] = true;

    {
        Frm_Parametrage fenêtre(p.logique);
        fenêtre.show();
        EXPECT_EQ(fenêtre.distance(0)->text(), QStringLiteral("0.30"));
        EXPECT_TRUE(fenêtre.matière(0)->isChecked());
        // Tapée, et la saisie terminée par Entrée.
        fenêtre.distance(0)->setFocus();
        fenêtre.distance(0)->selectAll();
        QTest::keyClicks(fenêtre.distance(0), QStringLiteral("0.25"));
        QTest::keyClick(fenêtre.distance(0), Qt::Key_Return);
        fenêtre.matière(2)->click();
        EXPECT_EQ(réglages.distances[0], QStringLiteral("0.25"));
        EXPECT_EQ(réglages.matièreTube, 2);
        // La case de fermeture demande s'il faut garder les changements ; « Oui » valide :
        // fenêtre cachée ; le fichier des valeurs par défaut, qui manque, est refait des
        // valeurs initiales : la valeur du dessin, que la personne n'a pas changée, n'y va pas.
        dossier.retire(QStringLiteral("ParamétrageDépers.txt"));
        p.messages.prévoit(RéponseMessage::Oui);
        fenêtre.close();
        EXPECT_FALSE(fenêtre.isVisible());
        EXPECT_EQ(p.messages.textes(),
                  QStringList{QStringLiteral("Des changements ont été faits dans cette fenêtre. Les garder ?")});
        p.messages.vide();
        EXPECT_EQ(LitTextesFichier(FichiersRéglages::ParamétrageDépers)->at(0), QStringLiteral("20"));
        EXPECT_EQ(réglages.FeuilleValeursParDéfaut.texte(1, 1), QStringLiteral("22"));
    }
    // Une fenêtre nouvelle montre ce que l'étude garde, pas les fichiers.
    Frm_Parametrage encore(p.logique);
    encore.charge();
    EXPECT_EQ(encore.distance(0)->text(), QStringLiteral("0.25"));
    EXPECT_TRUE(encore.matière(2)->isChecked());
    EXPECT_EQ(réglages.FeuilleValeursParDéfaut.texte(1, 1), QStringLiteral("22"));
    p.logique.LitDistancesInstallation();
    EXPECT_DOUBLE_EQ(p.étude.plan.communs.DistanceParoiExt, 0.25);
    EXPECT_TRUE(p.messages.montrés().isEmpty());
}

TEST(FenêtreParamétrage, ÉditionDesGrilles)
{
    DossierEssai dossier;
    Programme p;
    Paramétrage& réglages = p.étude.paramétrage;
    Frm_Parametrage fenêtre(p.logique);
    fenêtre.resize(fenêtre.size());
    fenêtre.show();

    // Un clic sur la ligne de l'étanchéité change le mot, sans éditeur.
    VueGrille* défauts = fenêtre.grilleDéfauts();
    clicCellule(défauts, 8, 1);
    EXPECT_EQ(réglages.FeuilleValeursParDéfaut.texte(8, 1), QStringLiteral("Bonne"));
    EXPECT_FALSE(fenêtre.éditeurDéfauts()->isVisible());

    // Ailleurs, l'éditeur s'ouvre sur la cellule, son texte choisi pour qu'une touche le
    // remplace, et y écrit à chaque frappe ce qui se lit dans la plage de la valeur.
    clicCellule(défauts, 1, 1);
    ASSERT_TRUE(fenêtre.éditeurDéfauts()->isVisible());
    EXPECT_EQ(fenêtre.éditeurDéfauts()->text(), QStringLiteral("20"));
    EXPECT_EQ(fenêtre.éditeurDéfauts()->selectedText(), QStringLiteral("20"));
    QTest::keyClicks(fenêtre.éditeurDéfauts(), QStringLiteral("25"));
    EXPECT_EQ(réglages.FeuilleValeursParDéfaut.texte(1, 1), QStringLiteral("25"));
    QTest::keyClick(fenêtre.éditeurDéfauts(), Qt::Key_Return);
    EXPECT_TRUE(p.messages.montrés().isEmpty());

    // Liste des locaux : Entrée sur la dernière ligne en ajoute une.
    VueGrille* locaux = fenêtre.grilleLocaux();
    const int n = réglages.FeuilleLocaux.lignes();
    clicCellule(locaux, 1, 0);
    ASSERT_TRUE(fenêtre.éditeurLocaux()->isVisible());
    EXPECT_EQ(fenêtre.éditeurLocaux()->text(), QStringLiteral("Buanderie"));
    QTest::keyClick(fenêtre.éditeurLocaux(), Qt::Key_Return);
    EXPECT_FALSE(fenêtre.éditeurLocaux()->isVisible());
    EXPECT_EQ(réglages.FeuilleLocaux.lignes(), n);
    locaux->montreCellule(n - 1, 0);
    clicCellule(locaux, n - 1, 0);
    QTest::keyClicks(fenêtre.éditeurLocaux(), QStringLiteral("Atelier"));
    QTest::keyClick(fenêtre.éditeurLocaux(), Qt::Key_Return);
    EXPECT_EQ(réglages.FeuilleLocaux.lignes(), n + 1);
    EXPECT_EQ(réglages.FeuilleLocaux.texte(n - 1, 0), QStringLiteral("Atelier"));

    // Tapée hors de la plage de la valeur, 250 °C n'entre pas dans la cellule ; « Valider »
    // termine la saisie, la refuse sous le nom de la valeur et garde la fenêtre ouverte.
    clicCellule(défauts, 1, 1);
    QTest::keyClicks(fenêtre.éditeurDéfauts(), QStringLiteral("250"));
    EXPECT_EQ(réglages.FeuilleValeursParDéfaut.texte(1, 1), QStringLiteral("25"));
    fenêtre.boutonValider()->click();
    ASSERT_EQ(p.messages.montrés().size(), 1);
    EXPECT_TRUE(p.messages.montrés()[0].texte.startsWith(
        QStringLiteral("« Température dans les locaux (°C) » : 250 °C n'est pas une valeur possible.")));
    EXPECT_TRUE(fenêtre.isVisible());
    EXPECT_EQ(réglages.FeuilleValeursParDéfaut.texte(1, 1), QStringLiteral("25"));
    p.messages.vide();

    // « Valider » : une valeur mise dans la grille sans être tapée (celle d'un dessin ouvert),
    // hors bornes, donne son message et sa valeur de repli ; la valeur tapée reste.
    réglages.FeuilleValeursParDéfaut.fixeTexte(11, 1, QStringLiteral("35"));
    fenêtre.boutonValider()->click();
    ASSERT_EQ(p.messages.montrés().size(), 1);
    EXPECT_TRUE(p.messages.montrés()[0].texte.startsWith(QStringLiteral("Température de surface du sol chauffant :")));
    EXPECT_EQ(réglages.FeuilleValeursParDéfaut.texte(11, 1), QStringLiteral("28"));
    EXPECT_EQ(réglages.FeuilleValeursParDéfaut.texte(1, 1), QStringLiteral("25"));
    EXPECT_EQ(réglages.défauts.DéfautEtanchéité, QStringLiteral("2"));
    EXPECT_TRUE(LitTextesFichier(FichiersRéglages::LocauxListe)->contains(QStringLiteral("Atelier")));
    EXPECT_FALSE(fenêtre.isVisible());
}

} // namespace

} // namespace essai_parametrage
