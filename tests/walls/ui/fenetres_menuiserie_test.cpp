// La feuille des coefficients U ouvre la saisie des fenêtres quand on choisit la nature
// « Fen. Porte et Porte-fen. », et la bibliothèque des vitrages par un clic droit sur la
// ligne Ug du bloc, sur une copie du dossier de données.

#include "core/dossier_programme.h"
#include "core/ui/vue_grille.h"
#include "openings/saisie_fenetre.h"
#include "openings/ui/frm_fenetres_saisies.h"
#include "openings/ui/frm_uvitrages_1.h"
#include "walls/bibliotheque_parois.h"
#include "walls/ui/frm_coefficient_u_calcul.h"

#include "commun/application_test.h"
#include "walls/banc_feuille_u.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

struct BancMenuiserie : BancFeuilleU {
    QTemporaryDir dossier;
    QByteArray ancien = qgetenv("OMBRELIS_DOSSIER");
    std::unique_ptr<Frm_Coefficient_U_Calcul> fenêtre;

    BancMenuiserie()
    {
        ApplicationDeTest();
        qputenv("OMBRELIS_DOSSIER", dossier.path().toUtf8());
        EXPECT_TRUE(DossierProgramme::copieManquants(DossierProgramme::donnéesLivrées(), dossier.path()));
        fenêtre = std::make_unique<Frm_Coefficient_U_Calcul>(feuille, messages, drapeaux,
                                                             dossier.filePath(NomBibliothèqueParois), &passages);
        fenêtre->charge();
        fenêtre->show();
        QCoreApplication::processEvents();
    }
    ~BancMenuiserie() { qputenv("OMBRELIS_DOSSIER", ancien); }

    VueGrille* vue() const { return fenêtre->feuille(); }
    void clicCellule(int ligne, int colonne, Qt::MouseButton bouton = Qt::LeftButton)
    {
        vue()->montreCellule(ligne, colonne);
        QTest::mouseClick(vue(), bouton, {}, vue()->rectangleCellule(ligne, colonne).center());
    }
    // Lance `action` ; `dansLaFenêtre` agit sur la fenêtre modale qu'elle ouvre.
    bool avecModale(const std::function<void()>& action, const std::function<void(QWidget*)>& dansLaFenêtre)
    {
        bool vue = false;
        QTimer::singleShot(0, [&] {
            QWidget* modale = QApplication::activeModalWidget();
            vue = modale && modale != fenêtre.get();
            if (vue)
                dansLaFenêtre(modale);
        });
        action();
        return vue;
    }
};

} // namespace

TEST(FenetresMenuiserie, SaisieDesFenetresPuisBibliothequeDesVitrages)
{
    BancMenuiserie b;
    int dernière = FeuilleU::LignesFixes;
    for (int r = FeuilleU::LignesFixes; r < b.feuille.lignes(); ++r)
        for (int c = 0; c < FeuilleU::Colonnes; ++c)
            if (!b.feuille.texte(r, c).isEmpty())
                dernière = r;
    const int R = dernière + 3;
    b.clicCellule(R, ColonneU::Paroi);
    b.clicCellule(R, ColonneU::Paroi, Qt::RightButton);
    QListWidget* liste = b.fenêtre->listeType();
    const auto trouvés = liste->findItems("Fen. Porte et Porte-fen.", Qt::MatchExactly);
    ASSERT_EQ(trouvés.size(), 1);
    liste->scrollToItem(trouvés.first());
    const bool saisie = b.avecModale(
        [&] { QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(trouvés.first()).center()); },
        [](QWidget* modale) {
            auto* f = qobject_cast<Frm_FenetresSaisies*>(modale);
            ASSERT_NE(f, nullptr);
            const char* valeurs[] = {"1", "1.00", "1.25", "0", "0", "0", "0.07", "0.10"};
            for (int i = 0; i < 8; ++i) {
                f->caseSaisie(i)->setText(valeurs[i]);
                emit f->caseSaisie(i)->textEdited(valeurs[i]);
            }
            f->genre(0)->click();
            f->logique().caractéristiques = false;
            f->valider()->click();
        });
    ASSERT_TRUE(saisie);
    EXPECT_EQ(b.feuille.texte(R, ColonneU::Paroi), "FE. 1.00 x 1.25");
    // Sans imposte, allège ni coffre : R à R + 5, le volet, le résultat.
    EXPECT_EQ(b.feuille.texte(R + 7, ColonneU::Composant).left(26), "Coefficients de la fenêtre");
    EXPECT_EQ(b.feuille.texte(R + 7, ColonneU::UJour), "Faux"); // pas encore de Uf

    const int ug = R + 2;
    b.clicCellule(ug, ColonneU::RésistanceSuperficielle);
    const bool bibliothèque = b.avecModale([&] { b.clicCellule(ug, ColonneU::RésistanceSuperficielle, Qt::RightButton); },
                                           [](QWidget* modale) {
                                               auto* f = qobject_cast<Frm_UVitrages_1*>(modale);
                                               ASSERT_NE(f, nullptr);
                                               ASSERT_TRUE(f->aUnGenre());
                                               ASSERT_GT(f->grille()->rowCount(), 0);
                                               f->choisit(0);
                                               f->valider()->click();
                                           });
    ASSERT_TRUE(bibliothèque);
    EXPECT_FALSE(b.feuille.texte(ug, ColonneU::RésistanceSuperficielle).isEmpty());
    EXPECT_FALSE(b.feuille.texte(ug, ColonneU::Données).isEmpty());
}
