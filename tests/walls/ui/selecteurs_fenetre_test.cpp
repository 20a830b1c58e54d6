// Le clic droit de la fenêtre de la feuille des coefficients U ouvre le catalogue des
// composants, le calcul des résistances superficielles et le choix de la conductivité du sol,
// sur une copie du dossier de données.

#include "components/catalogue_composants.h"
#include "components/ui/frm_composants.h"
#include "components/ui/frm_resistance_superficielle.h"
#include "components/ui/frm_uvitrages.h"
#include "core/dossier_programme.h"
#include "core/ui/vue_grille.h"
#include "walls/bibliotheque_parois.h"
#include "walls/ui/frm_coefficient_u_calcul.h"
#include "walls/ui/liste_feuille_u_essai.h"

#include "commun/application_test.h"
#include "commun/impression_qt.h"
#include "commun/souris_test.h"
#include "walls/banc_feuille_u.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Test bench that opens the real window on a temporary copy of the data folder, so nothing the
// tests save reaches the delivered files. OMBRELIS_DOSSIER points to that copy for the life of the
// bench. The window is declared last, so it is destroyed before the folder and the sheet it refers
// to.
struct BancSélecteurs : BancFeuilleU {
    QTemporaryDir dossier;
    // Read by the member initialiser, hence before the constructor body changes the variable; the
    // destructor needs this earlier value.
    QByteArray ancien = qgetenv("OMBRELIS_DOSSIER");
    std::unique_ptr<Frm_Coefficient_U_Calcul> fenêtre;

    BancSélecteurs()
    {
        // The Qt application must exist before a widget is built.
        ApplicationDeTest();
        qputenv("OMBRELIS_DOSSIER", dossier.path().toUtf8());
        // The copy has to be complete before charge() reads the library from the same folder.
        EXPECT_TRUE(DossierProgramme::copieManquants(DossierProgramme::donnéesLivrées(), dossier.path()));
        fenêtre = std::make_unique<Frm_Coefficient_U_Calcul>(feuille, messages, drapeaux,
                                                             dossier.filePath(NomBibliothèqueParois), &passages);
        fenêtre->charge();
        fenêtre->show();
        QCoreApplication::processEvents();
    }
    ~BancSélecteurs() { qputenv("OMBRELIS_DOSSIER", ancien); }

    VueGrille* vue() const { return fenêtre->feuille(); }
    void clicCellule(int ligne, int colonne, Qt::MouseButton bouton = Qt::LeftButton)
    {
        // Scroll first, then ask for the rectangle: scrolling moves the cell, so a centre computed
        // earlier would hit another row.
        vue()->montreCellule(ligne, colonne);
        QTest::mouseClick(vue(), bouton, {}, vue()->rectangleCellule(ligne, colonne).center());
    }
    // Clic droit sur la cellule courante ; `dansLaFenêtre` agit sur la fenêtre modale ouverte.
    void clicDroit(int ligne, int colonne, std::function<void(QWidget*)> dansLaFenêtre)
    {
        bool vue = false;
        // The timer is armed before the click because the click does not return while a modal
        // window is open. The callback then runs inside that window's own event loop, and
        // dansLaFenêtre has to close the window, or the test stays blocked.
        QTimer::singleShot(0, [&] {
            QWidget* modale = QApplication::activeModalWidget();
            // The sheet window itself does not count: the right click must have opened a different
            // modal window.
            vue = modale && modale != fenêtre.get();
            if (vue)
                dansLaFenêtre(modale);
        });
        clicCellule(ligne, colonne, Qt::RightButton);
        EXPECT_TRUE(vue) << "aucune fenêtre ouverte en " << ligne << ", " << colonne;
    }
    // Lays an empty block of the given nature on the first free row and returns its type row. For
    // "Mur Ext." that is r, with the layer on r+1, the entry resistance on r+2 and the result on
    // r+3.
    int poseBlocVide(const QString& nature)
    {
        const int r = LigneNouveauBloc(feuille);
        // The left click makes the cell current; the right click that follows opens the list of
        // natures on it.
        clicCellule(r, ColonneU::Paroi);
        clicCellule(r, ColonneU::Paroi, Qt::RightButton);
        CliqueDansLaListeDeLaFeuille(*fenêtre, nature);
        return r;
    }
};

} // namespace

TEST(SélecteursFeuilleU, LeCatalogueSOuvreSurLaColonneDesComposants)
{
    BancSélecteurs b;
    const int r = b.poseBlocVide("Mur Ext.");
    // With no layer yet, U comes from the two surface resistances alone: 1 / (0.040 + 0.130) =
    // 5.88.
    ASSERT_EQ(b.feuille.texte(r + 3, ColonneU::UJour), "5.88");
    b.clicCellule(r + 1, ColonneU::Composant);
    b.clicDroit(r + 1, ColonneU::Composant, [](QWidget* modale) {
        auto* catalogue = qobject_cast<Frm_Composants*>(modale);
        ASSERT_NE(catalogue, nullptr);
        CatalogueComposants& c = catalogue->logique();
        // The node is found by the end of its path, since the beginning depends on the temporary
        // folder.
        for (int i = 0; i < c.arbre().taille(); ++i)
            if (c.arbre().chemin(i).endsWith("/Isolants/Laines minérales/Laine minérale 0.035"))
                c.TreeViewCtl_NodeClick(i);
        // This click ends the modal loop, which lets clicDroit return and the checks below run.
        QTest::mouseClick(catalogue->bouton(4), Qt::LeftButton);
    });
    EXPECT_EQ(b.feuille.texte(r + 1, ColonneU::Composant), "Laine minérale 0.035");
    EXPECT_EQ(b.feuille.texte(r + 1, ColonneU::Conductivité), "0.035");
    // « Valider » cache le catalogue ; un clic sur une autre colonne le décharge.
    ASSERT_NE(b.fenêtre->catalogue(), nullptr);
    EXPECT_FALSE(b.fenêtre->catalogue()->isVisible());
    // A click in the same column keeps the hidden catalogue loaded; the click on the thickness
    // further down makes the pointer null.
    b.clicCellule(r + 1, ColonneU::Composant);
    EXPECT_NE(b.fenêtre->catalogue(), nullptr);
    b.feuille.fixeTexte(r + 1, ColonneU::Épaisseur, "0.10");
    b.clicCellule(r + 1, ColonneU::Épaisseur);
    EXPECT_EQ(b.fenêtre->catalogue(), nullptr);
    EXPECT_TRUE(b.messages.montrés().isEmpty());
}

// F2 sur une couche : une ligne vide insérée, sans éditeur laissé ouvert sur elle ; le clic
// droit sur sa cellule « Composant » ouvre le catalogue des composants, et le matériau
// choisi y est écrit.
TEST(SélecteursFeuilleU, AprèsF2LeClicDroitDeLaNouvelleLigneOuvreLeCatalogue)
{
    BancSélecteurs b;
    const int r = b.poseBlocVide("Mur Ext.");
    b.clicCellule(r + 1, ColonneU::Composant);
    QTest::keyClick(b.vue(), Qt::Key_F2);
    QCoreApplication::processEvents();
    ASSERT_FALSE(b.fenêtre->éditeur()->isVisible());
    ASSERT_EQ(b.feuille.grille.ligneCourante(), r + 1);
    // Le clic droit va à ce qui est sous le pointeur, comme à la souris.
    bool catalogueOuvert = false, menu = false;
    // Same arrangement as clicDroit, armed before the click, but written out here because the
    // click must go to the widget under the pointer and not straight to the grid.
    QTimer::singleShot(0, [&] {
        auto* catalogue = qobject_cast<Frm_Composants*>(QApplication::activeModalWidget());
        catalogueOuvert = catalogue != nullptr;
        // If another modal window, or none, is active, leave without touching it; catalogueOuvert
        // stays false and the assertion below reports it.
        if (!catalogue)
            return;
        CatalogueComposants& c = catalogue->logique();
        for (int i = 0; i < c.arbre().taille(); ++i)
            if (c.arbre().chemin(i).endsWith("/Isolants/Laines minérales/Laine minérale 0.035"))
                c.TreeViewCtl_NodeClick(i);
        QTest::mouseClick(catalogue->bouton(4), Qt::LeftButton);
    });
    b.vue()->montreCellule(r + 1, ColonneU::Composant);
    // The result is true when a context menu opened instead, which would mean that the editor
    // still covered the cell.
    menu = ClicSousLePointeur(b.vue(), b.vue()->rectangleCellule(r + 1, ColonneU::Composant).center(),
                              Qt::RightButton);
    EXPECT_FALSE(menu) << "le menu de l'éditeur s'est ouvert";
    ASSERT_TRUE(catalogueOuvert);
    EXPECT_EQ(b.feuille.texte(r + 1, ColonneU::Composant), "Laine minérale 0.035");
    EXPECT_TRUE(b.messages.montrés().isEmpty());
}

TEST(SélecteursFeuilleU, RésistanceSuperficielleEtConductivitéDuSol)
{
    BancSélecteurs b;
    const int r = b.poseBlocVide("Mur Ext.");
    const int entrée = r + 2;
    ASSERT_EQ(b.feuille.texte(entrée, ColonneU::Composant), "Résistance d'entrée mur extérieur");
    b.clicCellule(entrée, ColonneU::RésistanceSuperficielle);
    ASSERT_EQ(b.feuille.grille.ligneCourante(), entrée);
    b.clicDroit(entrée, ColonneU::RésistanceSuperficielle, [](QWidget* modale) {
        auto* rs = qobject_cast<Frm_ResistanceSuperficielle*>(modale);
        ASSERT_NE(rs, nullptr);
        EXPECT_EQ(rs->boîte(6)->text(), "0.131");
        // Selecting the old text makes the typed "10" replace it instead of being added to it.
        rs->boîte(0)->selectAll();
        QTest::keyClicks(rs->boîte(0), "10");
        QTest::mouseClick(rs->boutonValider(), Qt::LeftButton);
    });
    EXPECT_EQ(b.feuille.texte(entrée, ColonneU::RésistanceSuperficielle), "0.140");
    EXPECT_EQ(b.feuille.texte(r + 3, ColonneU::UJour), "5.56"); // 1 / (0.040 + 0.140)

    // The second block goes below the first one, on the row that LigneNouveauBloc finds after it.
    const int p = b.poseBlocVide("Plan. TP, isol. continue.");
    int sol = -1;
    // The soil row is searched by its label within twelve rows of the block start; -1 remains if
    // it is missing, and the assertion stops the test.
    for (int l = p; l < p + 12; ++l)
        if (b.feuille.texte(l, ColonneU::Composant) == "Conductivité thermique du sol non gelé")
            sol = l;
    ASSERT_GT(sol, 0);
    b.clicCellule(sol, ColonneU::Épaisseur);
    ASSERT_EQ(b.feuille.grille.ligneCourante(), sol);
    b.clicDroit(sol, ColonneU::Épaisseur, [](QWidget* modale) {
        auto* options = qobject_cast<Frm_UVitrages*>(modale);
        ASSERT_NE(options, nullptr);
        QRadioButton* roche = options->option(2);
        EXPECT_EQ(roche->text(), "roche homogène    : 3.50");
        // The click lands 8 pixels from the right edge, on the label side and away from the round
        // mark. No validation button follows: the choice itself must close the window for
        // clicDroit to return.
        QTest::mouseClick(roche, Qt::LeftButton, {}, QPoint(roche->width() - 8, roche->height() / 2));
    });
    // The cell receives the value shown at the end of the chosen option's label.
    EXPECT_EQ(b.feuille.texte(sol, ColonneU::Épaisseur), "3.50");
}
