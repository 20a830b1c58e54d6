// Données livrées des planchers : elles sont ce qu'écrit leur générateur, elles se lisent
// sans erreur et chaque plancher livré se calcule.

#include "bibliotheque_essai.h"

#include "floorheating/calculs_plancher.h"
#include "floorheating/catalogue_tubes.h"
#include "floorheating/feuille_couches_plancher.h"
#include "floorheating/recueil_materiaux.h"
#include "tools/donnees_planchers/donnees_planchers.h"

#include "commun/fichiers_dossier.h"

#include <gtest/gtest.h>

// Compares the data shipped with the program against a fresh run of the generator, then loads it
// through the same catalogue, material and calculation code the program uses. The first test works
// on bytes in both directions, so neither a changed file nor a leftover one passes. The other two
// build a test library filled with the shipped data before loading anything, since the tube
// catalogue is loaded without a path. The last drives the floor calculation by clicks and compares
// the files after closing.
TEST(DonneesLivrees, ConformesAuGenerateur)
{
    QTemporaryDir généré;
    QString erreur;
    ASSERT_TRUE(ÉcritDonnéesPlanchers(généré.path(), &erreur)) << erreur.toStdString();
    const QString livrées = QStringLiteral(OMBRELIS_DONNEES);
    const QStringList fichiers = FichiersSousDossier(généré.path());
    // Adding or removing a generated file means changing this count.
    EXPECT_EQ(fichiers.size(), 18);
    for (const QString& f : fichiers) {
        QFile a(généré.path() + u'/' + f), b(livrées + u'/' + f);
        ASSERT_TRUE(a.open(QIODevice::ReadOnly));
        // A file the generator writes but the shipped folder lacks stops the test here.
        ASSERT_TRUE(b.open(QIODevice::ReadOnly)) << f.toStdString();
        EXPECT_EQ(a.readAll(), b.readAll()) << f.toStdString();
    }
    // Rien d'autre dans la bibliothèque ni dans les tubes.
    QStringList livrésPlanchers;
    for (const QString& f : FichiersSousDossier(livrées))
        if (f.startsWith(u"Planchers Chauffants/") || f.startsWith(u"Tubes/"))
            livrésPlanchers << f;
    // The material list lies outside the two folders filtered above, so it leaves the expected
    // list too. The comparison is ordered and relies on both folders being listed in the same
    // order.
    QStringList générésPlanchers = fichiers;
    générésPlanchers.removeAll(QStringLiteral("Planchers-Composants.txt"));
    EXPECT_EQ(livrésPlanchers, générésPlanchers);
}

TEST(DonneesLivrees, TubesEtMateriaux)
{
    BibliothèqueEssai d(BibliothèqueEssai::Contenu::DonnéesLivrées);
    const CatalogueTubes c = CatalogueTubes::chargeDossierProgramme();
    EXPECT_TRUE(c.erreurs().isEmpty()) << c.erreurs().join(u'\n').toStdString();
    const QStringList liste = c.listeTubes();
    for (const char* présent : {"Acier noir, 12/17", "Acier noir, 15/21", "Cuivre, 14/16", "Cuivre, 20/22",
                                "Multicouche, 16/20", "PE-RT, 13/17", "Polyéthylène, 12/16", "Polyéthylène, 16/20"})
        EXPECT_TRUE(liste.contains(QString::fromUtf8(présent))) << présent;
    for (const char* absent : {"Cuivre, 13/15", "Cuivre, 12/14", "Polyéthylène, 10/14", "Multicouche, 20/26"})
        EXPECT_FALSE(liste.contains(QString::fromUtf8(absent))) << absent;
    // Les diamètres que le dialogue des tubes propose sont tous dans le catalogue.
    EXPECT_TRUE(c.tube("Polyéthylène", "13/16"));
    // 12/14 was just checked as absent from the proposed list: the list filters tubes, while a
    // lookup by name still finds them.
    EXPECT_TRUE(c.tube("Cuivre", "12/14"));
    // Outer diameter, wall thickness, inner diameter, conductivity: 16 − 2 × 2 = 12.
    EXPECT_EQ(*c.tube("Polyéthylène", "12/16"), (DonnéesTube{16, 2, 12, 0.35}));

    Grille recueil;
    DisposeRecueilMatériaux(recueil);
    QString erreur;
    ASSERT_TRUE(ChargeRecueilMatériaux(d.chemin("Planchers-Composants.txt"), recueil, &erreur))
        << erreur.toStdString();
    const QStringList matériaux = ListeMatériaux(recueil);
    EXPECT_EQ(matériaux.size(), 35);
    // Conductivities are compared as text, so 0.060 would not match.
    EXPECT_EQ(ConductivitéMatériau(recueil, "Moquette"), QStringLiteral("0.06"));
    EXPECT_EQ(ConductivitéMatériau(recueil, "Carrelage céramique ou grès cérame"), QStringLiteral("1.3"));
}

TEST(DonneesLivrees, ChaquePlancherSeCalcule)
{
    BibliothèqueEssai d(BibliothèqueEssai::Contenu::DonnéesLivrées);
    MessagesScriptés messages;
    ListeChoix types;
    CalculsPlancher f(messages, types);
    f.ouvre();
    f.active();
    int planchers = 0;
    // Iterates over its own copy of the nodes, so clicks that touch the tree cannot disturb the
    // loop.
    for (const NoeudPlancher& n : QList<NoeudPlancher>(f.arbre.noeuds())) {
        if (f.arbre.genre(n.id) != GenreNoeud::Plancher)
            continue;
        SCOPED_TRACE(n.texte.toStdString());
        ++planchers;
        f.cliqueNoeud(n.id);
        EXPECT_FALSE(f.tableau.texte(5, 2).isEmpty());
        EXPECT_EQ(f.texteAide(), TextesPlancher::AideOuverture);
        // Les valeurs gardées sont celles que le calcul redonne.
        const Grille chargée = f.feuille;
        // The copy must be taken before this call, otherwise the sheet would be compared with
        // itself.
        f.calculeRésistances();
        EXPECT_EQ(LignesCouches(f.feuille), LignesCouches(chargée));
        // Chaque matériau du plancher est dans le recueil, avec la conductivité gardée.
        for (int l = 4; l <= 14; ++l) {
            const QString m = f.feuille.texte(l, 1);
            // Leaves rows 4 to 8 and 10 to 14, five on each side of row 9; unused rows are blank.
            if (l != 9 && !EstBlanc(m)) {
                EXPECT_EQ(ConductivitéMatériau(f.recueil, m), f.feuille.texte(l, 3)) << m.toStdString();
            }
        }
    }
    // Without this count, a tree with no floor would skip every check above and still pass.
    EXPECT_EQ(planchers, 12);
    // Un clic sur un plancher l'écrit : un plancher livré relu et réécrit ne change pas.
    f.ferme();
    // Read after closing, so a message shown at any point of the session, closing included, fails
    // the test.
    EXPECT_TRUE(messages.montrés().isEmpty());
    for (const QString& fichier : FichiersSousDossier(d.chemin("Planchers Chauffants"))) {
        QFile a(d.chemin("Planchers Chauffants/" + fichier)), b(QStringLiteral(OMBRELIS_DONNEES) + "/Planchers Chauffants/" + fichier);
        ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        EXPECT_EQ(a.readAll(), b.readAll()) << fichier.toStdString();
    }
}
