#include "walls/ui/frm_coefficient_u_calcul.h"

#include "core/contraste.h"
#include "core/dossier_programme.h"
#include "core/ui/vue_grille.h"
#include "walls/bibliotheque_parois.h"
#include "walls/bloc_paroi.h"
#include "walls/fenetre_feuille_u.h"
#include "walls/ui/frm_recherche.h"
#include "condensation/verification_condensation.h"

#include "commun/application_test.h"
#include "commun/souris_test.h"
#include "walls/banc_feuille_u.h"
#include "walls/ui/liste_feuille_u_essai.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

// La vérification de condensation des essais : elle note le bloc au lieu d'ouvrir la
// fenêtre de condensation.
class CondensationNotée : public VérificationCondensation {
public:
    void montre(FeuilleCondensation f) override { blocs << std::pair{f.LigneDébutBloc, f.LigneFinBloc}; }
    QList<std::pair<int, int>> blocs;
};

// La fenêtre sur une copie de la bibliothèque livrée.
struct BancFenêtreQt : BancFeuilleU {
    QTemporaryDir dossier;
    QString chemin = dossier.filePath(NomBibliothèqueParois);
    CondensationNotée condensation;
    std::unique_ptr<Frm_Coefficient_U_Calcul> fenêtre;

    BancFenêtreQt()
    {
        ApplicationDeTest();
        QFile::copy(QDir(DossierProgramme::donnéesLivrées()).filePath(NomBibliothèqueParois), chemin);
        fenêtre = std::make_unique<Frm_Coefficient_U_Calcul>(feuille, messages, drapeaux, chemin, &passages);
        fenêtre->fixeVérificationCondensation(&condensation);
        fenêtre->charge();
        fenêtre->show();
        QCoreApplication::processEvents();
    }
    VueGrille* vue() const { return fenêtre->feuille(); }
    QPoint centre(int ligne, int colonne)
    {
        vue()->montreCellule(ligne, colonne);
        return vue()->rectangleCellule(ligne, colonne).center();
    }
    void clicCellule(int ligne, int colonne, Qt::MouseButton bouton = Qt::LeftButton)
    {
        QTest::mouseClick(vue(), bouton, {}, centre(ligne, colonne));
    }
    // Tape `texte` sur la cellule (ligne, colonne) : le premier caractère ouvre l'éditeur,
    // Entrée valide.
    void tape(int ligne, int colonne, const QString& texte)
    {
        clicCellule(ligne, colonne);
        QTest::keyClick(vue(), texte.at(0).toLatin1() ? texte.at(0).toLatin1() : 'x');
        QLineEdit* éditeur = fenêtre->éditeur();
        ASSERT_TRUE(éditeur->isVisible()) << ligne << "," << colonne;
        éditeur->setText(texte);
        QTest::keyClick(éditeur, Qt::Key_Return);
    }
    void choisit(const QString& élément) { CliqueDansLaListeDeLaFeuille(*fenêtre, élément); }
};

int premièreLigneLibre(const FeuilleU& f)
{
    return LigneNouveauBloc(f);
}

TEST(FrmCoefficientUCalcul, MurExterieurTapeDansLaFeuille)
{
    BancFenêtreQt b;
    ASSERT_TRUE(b.messages.montrés().isEmpty());
    EXPECT_EQ(b.fenêtre->windowTitle(), " Parois : Bibliothèque générale");
    EXPECT_EQ(b.fenêtre->boîteAide()->toPlainText(),
              "Clic dans les cellules blanches pour entrer les données correspondantes.");
    const int r = premièreLigneLibre(b.feuille);
    ASSERT_LT(r + 6, b.feuille.lignes());

    // Clic sur la cellule de type, clic droit : la liste des natures ; « Mur Ext. ».
    b.clicCellule(r, ColonneU::Paroi);
    b.clicCellule(r, ColonneU::Paroi, Qt::RightButton);
    ASSERT_EQ(b.fenêtre->listeType()->count(), 16);
    b.choisit("Mur Ext.");
    EXPECT_FALSE(b.fenêtre->listeType()->isVisible());
    EXPECT_EQ(b.feuille.texte(r, ColonneU::Paroi), "Mur Ext.");
    EXPECT_EQ(b.feuille.texte(r + 3, ColonneU::UJour), "5.88");
    EXPECT_EQ(b.feuille.grille.ligneCourante(), r + 1);
    EXPECT_EQ(b.feuille.grille.colonneCourante(), 6);

    // Première couche : béton de 20 cm.
    b.tape(r + 1, ColonneU::Composant, "Béton plein");
    b.tape(r + 1, ColonneU::Épaisseur, "0,20");
    b.tape(r + 1, ColonneU::Conductivité, "1.75");
    EXPECT_EQ(b.feuille.texte(r + 1, ColonneU::Composant), "Béton plein");
    EXPECT_EQ(b.feuille.texte(r + 1, ColonneU::Épaisseur), "0.2000");
    EXPECT_EQ(b.feuille.texte(r + 3, ColonneU::UJour), "3.52");

    // Une ligne insérée au-dessus de la résistance d'entrée : la seconde couche.
    b.clicCellule(r + 2, ColonneU::RésistanceSuperficielle);
    QTest::mouseClick(b.fenêtre->bouton(0), Qt::LeftButton);
    EXPECT_EQ(b.feuille.texte(r + 3, ColonneU::Composant), "Résistance d'entrée mur extérieur");
    b.tape(r + 2, ColonneU::Composant, "Laine minérale");
    b.tape(r + 2, ColonneU::Épaisseur, "0.10");
    b.tape(r + 2, ColonneU::Conductivité, "0.035");

    // U lu dans la grille que montre la vue : 1 / (0.040 + 0.114 + 2.857 + 0.130).
    const Grille* montrée = b.vue()->grille();
    EXPECT_EQ(montrée->texte(r + 2, ColonneU::Résistance), "2.857");
    EXPECT_EQ(montrée->texte(r + 4, ColonneU::Résistance), "3.141");
    EXPECT_EQ(montrée->texte(r + 4, ColonneU::UJour), "0.32");
    EXPECT_EQ(montrée->texte(r + 4, ColonneU::UNuit), "0.32");
    EXPECT_TRUE(b.messages.montrés().isEmpty());

    b.vue()->montreCellule(r + 4, ColonneU::UJour);
    QCoreApplication::processEvents();
    const QImage image = b.fenêtre->grab().toImage();
    QDir().mkpath(QStringLiteral(OMBRELIS_ARTEFACTS));
    EXPECT_TRUE(image.save(QStringLiteral(OMBRELIS_ARTEFACTS "/feuille_u_mur_exterieur.png")));

    // Aide : la colonne 11 sous le pointeur.
    QTest::mouseMove(b.vue(), b.centre(r + 4, ColonneU::UJour));
    EXPECT_TRUE(b.fenêtre->boîteAide()->toPlainText().startsWith("Colonne 7 : Coefficient U de la paroi."));

    // OK : la bibliothèque est enregistrée avec le nouveau mur, la fenêtre se cache ; le mur
    // n'est pas choisi pour le projet, qui ne change pas.
    QTest::mouseClick(b.fenêtre->boutonOK(), Qt::LeftButton);
    EXPECT_FALSE(b.fenêtre->isVisible());
    EXPECT_FALSE(b.passages.appels.contains("listes projet"));
    BancFeuilleU relu;
    ASSERT_TRUE(LitBibliothèqueParois(relu.feuille, b.chemin, relu.messages));
    EXPECT_EQ(UDuBloc(relu.feuille.grille, r), "0.32");
}

TEST(FrmCoefficientUCalcul, TeinteEtFermetureEnModeProjet)
{
    BancFenêtreQt b;
    const int r = premièreLigneLibre(b.feuille);
    b.clicCellule(r, ColonneU::Paroi);
    b.clicCellule(r, ColonneU::Paroi, Qt::RightButton);
    b.choisit("Mur Ext.");
    // La colonne des teintes est cachée dans la vue de bibliothèque : la teinte se choisit
    // sur une feuille où elle se voit.
    b.feuille.grille.fixeLargeurColonne(ColonneU::Teinte, 650);
    b.clicCellule(r, ColonneU::Teinte);
    b.clicCellule(r, ColonneU::Teinte, Qt::RightButton);
    EXPECT_EQ(b.fenêtre->listeType()->count(), 4);
    b.choisit("Noir");
    EXPECT_EQ(b.feuille.texte(r, ColonneU::Teinte), "Noir");
    EXPECT_EQ(b.feuille.texte(r, ColonneU::FacteurSolaire), "0.69");

    // Échap sur la feuille changée : la question ; « Annuler » laisse la fenêtre ouverte,
    // rien de perdu.
    b.messages.prévoit(RéponseMessage::Annuler);
    QTest::keyClick(b.vue(), Qt::Key_Escape);
    EXPECT_TRUE(b.fenêtre->isVisible());
    EXPECT_EQ(b.messages.textes(), QStringList{QuestionChangementsGardés()});
    EXPECT_EQ(b.feuille.texte(r, ColonneU::Teinte), "Noir");
    // La case de fermeture en mode projet, « Oui » : transfère sans enregistrer.
    QFile fichier(b.chemin);
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    const QByteArray avant = fichier.readAll();
    fichier.close();
    b.feuille.ModeBibliothèqueParois = ModeBibliothèque::Projet;
    b.passages.appels.clear();
    b.messages.prévoit(RéponseMessage::Oui);
    EXPECT_TRUE(b.fenêtre->close());
    EXPECT_EQ(b.passages.appels, QStringList{"transfert"});
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    EXPECT_EQ(fichier.readAll(), avant);
    EXPECT_FALSE(b.fenêtre->logique().chargée());
}

TEST(FrmCoefficientUCalcul, ToucheDeFonctionEtToucheEnFile)
{
    BancFenêtreQt b;
    const int r = premièreLigneLibre(b.feuille);
    b.clicCellule(r, ColonneU::Paroi);
    b.clicCellule(r, ColonneU::Paroi, Qt::RightButton);
    b.choisit("Mur Ext.");
    b.tape(r + 1, ColonneU::Composant, "Béton");
    // F2 sur la couche : une ligne insérée ; l'Échap mis en file arrive ensuite à la grille
    // sans ouvrir d'éditeur : la cellule de saisie de la nouvelle ligne est courante et les
    // clics suivants vont à la grille.
    const int lignes = b.feuille.lignes();
    b.clicCellule(r + 1, ColonneU::Composant);
    QTest::keyClick(b.vue(), Qt::Key_F2);
    EXPECT_EQ(b.feuille.lignes(), lignes + 1);
    EXPECT_FALSE(b.fenêtre->éditeur()->isVisible());
    QCoreApplication::processEvents();
    EXPECT_FALSE(b.fenêtre->éditeur()->isVisible());
    EXPECT_EQ(b.feuille.grille.ligneCourante(), r + 1);
    EXPECT_EQ(b.feuille.grille.colonneCourante(), ColonneU::Composant);
    EXPECT_EQ(b.feuille.texte(r + 2, ColonneU::Composant), "Béton");
    // Un clic sur l'épaisseur de la nouvelle ligne, là où l'éditeur s'étendrait, va à la
    // grille.
    b.vue()->montreCellule(r + 1, ColonneU::Épaisseur);
    ClicSousLePointeur(b.vue(), b.vue()->rectangleCellule(r + 1, ColonneU::Épaisseur).center());
    EXPECT_EQ(b.feuille.grille.colonneCourante(), ColonneU::Épaisseur);
    b.clicCellule(r + 1, ColonneU::Composant);
    // Échap dans l'éditeur : rien n'est écrit, la grille reprend la main.
    QTest::keyClick(b.vue(), 'L');
    ASSERT_TRUE(b.fenêtre->éditeur()->isVisible());
    b.fenêtre->éditeur()->setText("Laine");
    QTest::keyClick(b.fenêtre->éditeur(), Qt::Key_Escape);
    EXPECT_FALSE(b.fenêtre->éditeur()->isVisible());
    EXPECT_TRUE(b.feuille.texte(r + 1, ColonneU::Composant).isEmpty());
    // Flèche basse dans l'éditeur : la saisie de la colonne 6 reste, puis l'éditeur se
    // rouvre sur la ligne du dessous avec son texte.
    QTest::keyClick(b.vue(), 'L');
    ASSERT_TRUE(b.fenêtre->éditeur()->isVisible());
    b.fenêtre->éditeur()->setText("Laine");
    QTest::keyClick(b.fenêtre->éditeur(), Qt::Key_Down);
    EXPECT_EQ(b.feuille.texte(r + 1, ColonneU::Composant), "Laine");
    QCoreApplication::processEvents();
    ASSERT_TRUE(b.fenêtre->éditeur()->isVisible());
    EXPECT_EQ(b.fenêtre->éditeur()->text(), "Béton");
    QTest::keyClick(b.fenêtre->éditeur(), Qt::Key_Escape);
    // Bouton de suppression : la ligne part, puis l'Échap en file.
    b.clicCellule(r + 1, ColonneU::Épaisseur);
    QTest::mouseClick(b.fenêtre->bouton(1), Qt::LeftButton);
    EXPECT_EQ(b.feuille.lignes(), lignes);
    EXPECT_EQ(b.feuille.texte(r + 1, ColonneU::Composant), "Béton");
    // F7 sur le nom : la paroi choisie.
    b.clicCellule(r, ColonneU::Paroi);
    QTest::keyClick(b.vue(), Qt::Key_F7);
    EXPECT_EQ(b.feuille.fond(r, ColonneU::Paroi), 255);
}

// La molette fait défiler la feuille de trois lignes par cran, dans les deux sens.
TEST(FrmCoefficientUCalcul, LaMoletteFaitDéfilerLaFeuille)
{
    BancFenêtreQt b;
    VueGrille* vue = b.vue();
    const int haut = b.feuille.grille.ligneHaut();
    const auto cran = [&](int delta) {
        const QPointF p(vue->width() / 2.0, vue->height() / 2.0);
        QWheelEvent molette(p, vue->mapToGlobal(p), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                            Qt::NoScrollPhase, false);
        QApplication::sendEvent(vue, &molette);
    };
    cran(-120);
    EXPECT_EQ(b.feuille.grille.ligneHaut(), haut + 3);
    cran(-120);
    EXPECT_EQ(b.feuille.grille.ligneHaut(), haut + 6);
    cran(120);
    EXPECT_EQ(b.feuille.grille.ligneHaut(), haut + 3);
}

TEST(FrmCoefficientUCalcul, ArbreDesParoisEtValider)
{
    BancFenêtreQt b;
    const int r = premièreLigneLibre(b.feuille);
    b.clicCellule(r, ColonneU::Paroi);
    b.clicCellule(r, ColonneU::Paroi, Qt::RightButton);
    b.choisit("Plaf. sous Comble.");
    b.tape(r, ColonneU::Paroi, "Plafond d'essai");
    ASSERT_EQ(b.feuille.texte(r, ColonneU::Paroi), "Plafond d'essai");
    b.fenêtre->hide();
    bool vu = false;
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [&] {
            Frm_Recherche* arbre = b.fenêtre->arbreParois();
            ASSERT_NE(arbre, nullptr);
            vu = true;
            EXPECT_EQ(arbre->windowTitle(), " Recherche");
            EXPECT_EQ(arbre->boutonValider()->text(), "Valider");
            // La paroi sous « Plafonds », cochée : la feuille la marque.
            QTreeWidgetItem* plafonds = arbre->élément(7);
            ASSERT_NE(plafonds, nullptr);
            EXPECT_EQ(plafonds->text(0), "Plafonds");
            QTreeWidgetItem* paroi = nullptr;
            for (int i = 0; i < plafonds->childCount(); ++i)
                if (plafonds->child(i)->text(0) == "Plafond d'essai")
                    paroi = plafonds->child(i);
            ASSERT_NE(paroi, nullptr);
            paroi->setCheckState(0, Qt::Checked);
            emit arbre->arbre()->itemClicked(paroi, 0);
            EXPECT_EQ(b.feuille.fond(r, ColonneU::Paroi), 255);
            // La paroi en haut de la feuille ; quand la feuille, haute comme l'écran, montre
            // déjà ses dernières lignes, elle est au bout de son défilement, la paroi montrée.
            const int haut = b.feuille.grille.ligneHaut();
            EXPECT_FALSE(b.vue()->rectangleCellule(r, ColonneU::Paroi).isEmpty());
            if (haut != r) {
                EXPECT_LT(haut, r);
                QScrollBar* barre = nullptr;
                for (QScrollBar* s : b.vue()->findChildren<QScrollBar*>())
                    if (s->orientation() == Qt::Vertical)
                        barre = s;
                ASSERT_NE(barre, nullptr);
                EXPECT_EQ(barre->value(), barre->maximum()) << "la feuille défile encore";
            }
            // Écrite en rouge, assez sombre pour se lire sur le fond de l'arbre.
            const QColor rouge = paroi->foreground(0).color();
            EXPECT_GT(rouge.red(), 0);
            EXPECT_EQ(rouge.green(), 0);
            EXPECT_EQ(rouge.blue(), 0);
            EXPECT_GE(Contraste(rouge.rgb() & 0xFFFFFFu, arbre->arbre()->palette().color(QPalette::Base).rgb() & 0xFFFFFFu),
                      ContrasteTexteMinimal);
            QTest::mouseClick(arbre->boutonValider(), Qt::LeftButton);
        });
        QTest::mouseClick(b.fenêtre->bouton(2), Qt::LeftButton);
    });
    b.fenêtre->ouvre();
    EXPECT_TRUE(vu);
    // « Valider » : l'OK de la feuille (la bibliothèque enregistrée), la feuille cachée.
    EXPECT_FALSE(b.fenêtre->isVisible());
    EXPECT_EQ(b.passages.appels.last(), "listes projet");
    EXPECT_TRUE(b.fenêtre->logique().chargée());
    BancFeuilleU relu;
    ASSERT_TRUE(LitBibliothèqueParois(relu.feuille, b.chemin, relu.messages));
    EXPECT_EQ(relu.feuille.fond(r, ColonneU::Paroi), 255);
}

} // namespace
