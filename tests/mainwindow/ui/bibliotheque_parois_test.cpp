#include "../dossier_essai.h"
#include "fenetre_canevas_essai.h"
#include "nombres_tapes_parois.h"

#include "mainwindow/etude.h"
#include "core/messages.h"
#include "core/ui/vue_grille.h"
#include "mainwindow/ui/frm_principale.h"
#include "walls/bloc_paroi.h"
#include "walls/feuille_u.h"
#include "openings/ui/frm_fenetres_saisies.h"
#include "openings/ui/frm_uvitrages_1.h"
#include "walls/bibliotheque_parois.h"
#include "walls/ui/frm_coefficient_u_calcul.h"

#include <QApplication>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Les parois (blocs) de la bibliothèque du dossier programme, relue comme la feuille la lit :
// toutes, ou celles du nom donné.
int ParoisDeLaBibliothèque(DossierEssai& dossier, const QString& nom = {})
{
    FeuilleU relue;
    MessagesMuets muets;
    if (!LitBibliothèqueParois(relue, dossier.chemin(NomBibliothèqueParois), muets))
        return -1;
    int n = 0;
    for (int r = FeuilleU::LignesFixes; r < relue.lignes(); ++r)
        n += EstLibelléDébutBloc(relue.texte(r, ColonneU::Composant))
             && (nom.isEmpty() || relue.texte(r, ColonneU::Paroi) == nom);
    return n;
}

TEST(FenetrePrincipale, BoutonBibliothequeGeneraleDesParois)
{
    DossierEssai dossier;
    // Compteur des démarrages à 2 : pas de fenêtre d'accueil.
    QByteArray ini = dossier.lit(QStringLiteral("Dideveraviva.ini"));
    ini.chop(QByteArray("0\r\n").size());
    dossier.écritOctets(QStringLiteral("Dideveraviva.ini"), ini + "2\r\n");
    Etude étude;
    MessagesScriptés messages;
    Frm_Principale fenêtre(étude, messages);
    fenêtre.démarre(QString());
    fenêtre.resize(1440, 900);
    fenêtre.show();
    QApplication::processEvents();
    QToolButton* bouton = fenêtre.boutonBibliothèqueParois();
    ASSERT_NE(bouton, nullptr);
    EXPECT_TRUE(bouton->isVisible());
    EXPECT_EQ(bouton->toolTip(), "Bibliothèque générale des parois");
    messages.vide();

    const QByteArray avant = dossier.lit(QStringLiteral("Bibliothèque Parois.txt"));
    ASSERT_FALSE(avant.isEmpty());
    const int parois = ParoisDeLaBibliothèque(dossier);
    ASSERT_GT(parois, 12);
    // Un bloc « Fen. Porte et Porte-fen. » posé comme on le pose, sa saisie des dimensions
    // fermée sans la valider : le bloc reste sans U.
    const QString nouveau = QStringLiteral("Fen. Porte et Porte-fen.");
    int ouvertures = 0, saisies = 0;
    QTimer::singleShot(0, [&] {
        auto* feuille = qobject_cast<Frm_Coefficient_U_Calcul*>(QApplication::activeModalWidget());
        ASSERT_NE(feuille, nullptr);
        ++ouvertures;
        const Grille* g = feuille->feuille()->grille();
        EXPECT_GT(g->lignes(), 100);
        EXPECT_FALSE(UDuBloc(*g, 3).isEmpty());
        // La saisie que le choix de la nature ouvre, attendue puis fermée.
        auto* attente = new QTimer(feuille);
        attente->setInterval(10);
        QObject::connect(attente, &QTimer::timeout, [&saisies, attente] {
            auto* saisie = qobject_cast<Frm_FenetresSaisies*>(QApplication::activeModalWidget());
            if (!saisie)
                return;
            attente->stop();
            ++saisies;
            saisie->close();
        });
        attente->start();
        PoseUneBaie(*feuille);
        attente->stop();
        const int bloc = LigneDuBloc(*g, nouveau);
        ASSERT_GT(bloc, 0);
        EXPECT_TRUE(UDuBloc(*g, bloc).isEmpty());
        feuille->boutonOK()->click();
    });
    bouton->click();
    EXPECT_EQ(ouvertures, 1);
    EXPECT_EQ(saisies, 1);
    // OK a enregistré la bibliothèque du dossier programme (celui du test), ses parois
    // calculées seulement, et dit pourquoi le bloc n'y est pas.
    const QString pasMise = QStringLiteral("La paroi « Fen. Porte et Porte-fen. » n'a pas son coefficient U calculé : "
                                           "elle n'est pas mise dans la bibliothèque générale, où elle ne compterait "
                                           "dans aucune perte de chaleur.\r\n");
    // La feuille se ferme : le message ne dit pas d'y saisir tout de suite.
    EXPECT_EQ(messages.textes(), QStringList{pasMise + QStringLiteral("La feuille se ferme et la garde : à sa prochaine "
                                                                      "ouverture, saisir ses valeurs jusqu'à ce que la "
                                                                      "colonne « U jour » montre son U, puis « OK ».")});
    messages.vide();
    ASSERT_NE(fenêtre.fenêtreFeuilleU(), nullptr);
    EXPECT_FALSE(fenêtre.fenêtreFeuilleU()->isVisible());
    EXPECT_FALSE(dossier.lit(QStringLiteral("Bibliothèque Parois.txt")).isEmpty());
    EXPECT_EQ(ParoisDeLaBibliothèque(dossier), parois);
    EXPECT_EQ(ParoisDeLaBibliothèque(dossier, nouveau), 0);

    // Seconde et troisième ouvertures : la même feuille, sans relire le fichier, le bloc à
    // finir compris ; fermée par sa case sans rien y changer, elle ne demande rien, n'écrit
    // rien et garde le bloc.
    const QByteArray enregistrée = dossier.lit(QStringLiteral("Bibliothèque Parois.txt"));
    for (int fois = 2; fois <= 3; ++fois) {
        bool blocGardé = false;
        QTimer::singleShot(0, [&] {
            auto* feuille = qobject_cast<Frm_Coefficient_U_Calcul*>(QApplication::activeModalWidget());
            ASSERT_NE(feuille, nullptr);
            ++ouvertures;
            blocGardé = LigneDuBloc(*feuille->feuille()->grille(), nouveau) > 0;
            feuille->close();
        });
        bouton->click();
        EXPECT_EQ(ouvertures, fois);
        EXPECT_TRUE(blocGardé) << fois;
        EXPECT_TRUE(messages.textes().isEmpty()) << messages.textes().join(u'\n').toStdString();
        EXPECT_FALSE(fenêtre.fenêtreFeuilleU()->isVisible());
        EXPECT_EQ(dossier.lit(QStringLiteral("Bibliothèque Parois.txt")), enregistrée);
    }
}

const QString FenêtrePVC = QStringLiteral("Fenêtre 2 vantaux L 1.00 x H 1.20 m, PVC trois chambres, double vitrage "
                                          "4/16/4 argon faible émissivité, intercalaire métallique");

TEST(FenetrePrincipale, LesMenuiseriesLivreesOffrentBoisEtMetalARupture)
{
    // Dans la bibliothèque générale ouverte par son bouton, la fenêtre PVC livrée : un clic
    // droit sur son Uf ouvre le choix des menuiseries, qui offre le bois et le métal à
    // rupture de pont thermique ; une menuiserie bois choisie refait le calcul du bloc.
    FenêtreCanevasEssai f;
    bool feuilleVue = false, menuiseriesVues = false;
    QTimer::singleShot(0, [&] {
        auto* feuille = qobject_cast<Frm_Coefficient_U_Calcul*>(QApplication::activeModalWidget());
        ASSERT_NE(feuille, nullptr);
        feuilleVue = true;
        VueGrille* vue = feuille->feuille();
        const Grille& g = *vue->grille();
        const int R = LigneDuBloc(g, FenêtrePVC);
        ASSERT_GT(R, 0);
        EXPECT_EQ(g.texte(R, ColonneU::Composant), u"Coefficient des profils de menuiserie PVC (Uf) :");
        const int résultat = LigneRésultatBloc(g, R);
        EXPECT_EQ(g.texte(résultat, ColonneU::UJour), u"1.81");

        ClicGrille(vue, R, ColonneU::RésistanceSuperficielle);
        QTimer::singleShot(0, [&] {
            auto* menuiseries = qobject_cast<Frm_UVitrages_1*>(QApplication::activeModalWidget());
            ASSERT_NE(menuiseries, nullptr);
            menuiseriesVues = true;
            QTableWidget* liste = menuiseries->grille();
            const auto désignation = [&](int r) { return liste->item(r, 0) ? liste->item(r, 0)->text() : QString(); };
            int feuillus = 0, résineux = 0, rupture = 0, choisie = -1;
            for (int r = 0; r < liste->rowCount(); ++r) {
                feuillus += désignation(r).startsWith(u"Menuiserie bois feuillus");
                résineux += désignation(r).startsWith(u"Menuiserie bois résineux");
                rupture += désignation(r).startsWith(u"Menuiserie métallique à rupture de pont thermique");
                if (désignation(r) == u"Menuiserie bois feuillus, conductivité 0.18 W/(m.K), profilé de 80 mm d'épaisseur")
                    choisie = r;
            }
            EXPECT_EQ(feuillus, 11);
            EXPECT_EQ(résineux, 11);
            EXPECT_EQ(rupture, 15);
            ASSERT_GE(choisie, 0);
            QTableWidgetItem* élément = liste->item(choisie, 0);
            liste->scrollToItem(élément);
            QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(élément).center());
            menuiseries->valider()->click();
        });
        ClicGrille(vue, R, ColonneU::RésistanceSuperficielle, Qt::RightButton);
        EXPECT_TRUE(menuiseriesVues);
        EXPECT_EQ(g.texte(R, ColonneU::Composant), u"Coefficient des profils de menuiserie bois (Uf) :");
        EXPECT_EQ(g.texte(R, ColonneU::RésistanceSuperficielle), u"1.960");
        // (0.451 × 1.96 + 0.749 × 1.1 + 5.600 × 0.08) / 1.200 = 1.80
        EXPECT_EQ(g.texte(résultat, ColonneU::UJour), u"1.80");
        QTest::mouseClick(feuille->boutonOK(), Qt::LeftButton);
    });
    f.fenêtre.boutonBibliothèqueParois()->click();
    EXPECT_TRUE(feuilleVue);
    EXPECT_TRUE(f.messages.montrés().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
}

} // namespace
