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
#include "walls/ui/liste_feuille_u_essai.h"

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
    // Pose un bloc « Fen. Porte et Porte-fen. » deux lignes sous la dernière ligne remplie,
    // par la liste des natures ; `saisie` mène la saisie des fenêtres qui s'ouvre aussitôt.
    // Rend la première ligne du bloc (0 quand la saisie ne s'est pas ouverte).
    int poseFenêtre(const std::function<void(QWidget*)>& saisie)
    {
        const int R = LigneNouveauBloc(feuille);
        clicCellule(R, ColonneU::Paroi);
        clicCellule(R, ColonneU::Paroi, Qt::RightButton);
        QApplication::processEvents();
        EXPECT_TRUE(fenêtre->listeType()->view()->isVisible());
        if (!fenêtre->listeType()->view()->isVisible())
            return 0;
        return avecModale([&] { CliqueDansLaListeDeLaFeuille(*fenêtre, "Fen. Porte et Porte-fen.", true); }, saisie)
            ? R
            : 0;
    }
    // Tape `texte` sur la cellule : le premier caractère ouvre l'éditeur, Entrée valide
    // (et recalcule le bloc).
    void tape(int ligne, int colonne, const QString& texte)
    {
        clicCellule(ligne, colonne);
        QTest::keyClick(vue(), texte.at(0).toLatin1());
        QLineEdit* éditeur = fenêtre->éditeur();
        ASSERT_TRUE(éditeur->isVisible()) << ligne << "," << colonne;
        éditeur->setText(texte);
        QTest::keyClick(éditeur, Qt::Key_Return);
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
    const int R = b.poseFenêtre([](QWidget* modale) {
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
    ASSERT_GT(R, 0);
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

// Une fenêtre dont la saisie a été fermée sans valider : le libellé de la surface de
// menuiserie n'a pas de dimensions hors tout. Le vitrage choisi porte une transmission
// lumineuse : le libellé de la surface de vitrage la reçoit une fois, et la garde une seule
// fois à chaque nouveau calcul du bloc.
TEST(FenetresMenuiserie, TransmissionLumineuseUneSeuleFoisSansDimensionsHorsTout)
{
    BancMenuiserie b;
    const int R = b.poseFenêtre([](QWidget* modale) {
        ASSERT_NE(qobject_cast<Frm_FenetresSaisies*>(modale), nullptr);
        modale->close();
    });
    ASSERT_GT(R, 0);
    ASSERT_FALSE(b.feuille.texte(R + 1, ColonneU::Composant).contains("hors tout"));
    const int vitrage = R + 3;
    ASSERT_TRUE(b.feuille.texte(vitrage, ColonneU::Composant).startsWith("Surface de vitrage"));

    // Le vitrage de la bibliothèque (Ug et TL), puis Uf, les surfaces et la liaison tapés.
    b.clicCellule(R + 2, ColonneU::RésistanceSuperficielle);
    ASSERT_TRUE(b.avecModale([&] { b.clicCellule(R + 2, ColonneU::RésistanceSuperficielle, Qt::RightButton); },
                             [](QWidget* modale) {
                                 auto* f = qobject_cast<Frm_UVitrages_1*>(modale);
                                 ASSERT_NE(f, nullptr);
                                 f->choisit(0);
                                 f->valider()->click();
                             }));
    ASSERT_GT(b.feuille.valeur(R + 2, ColonneU::Données), 0) << "TL du vitrage";
    const std::pair<int, const char*> valeurs[] = {{R, "1.80"}, {R + 1, "0.40"}, {R + 3, "1.20"}, {R + 4, "0.06"},
                                                   {R + 5, "4.40"}};
    for (const auto& [ligne, texte] : valeurs)
        b.tape(ligne, ColonneU::RésistanceSuperficielle, QString::fromLatin1(texte));
    const QString libellé = b.feuille.texte(vitrage, ColonneU::Composant);
    EXPECT_EQ(libellé.count(QStringLiteral(", (TL = ")), 1) << libellé.toStdString();
    EXPECT_TRUE(libellé.endsWith(") :")) << libellé.toStdString();

    // Deux calculs de plus : le libellé ne change pas.
    b.tape(R + 1, ColonneU::RésistanceSuperficielle, QStringLiteral("0.40"));
    b.tape(R + 3, ColonneU::RésistanceSuperficielle, QStringLiteral("1.20"));
    EXPECT_EQ(b.feuille.texte(vitrage, ColonneU::Composant), libellé);
}
