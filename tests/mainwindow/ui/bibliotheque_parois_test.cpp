#include "../dossier_essai.h"

#include "mainwindow/etude.h"
#include "core/messages.h"
#include "core/ui/vue_grille.h"
#include "mainwindow/ui/frm_principale.h"
#include "walls/bloc_paroi.h"
#include "walls/feuille_u.h"
#include "walls/ui/frm_coefficient_u_calcul.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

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
    int ouvertures = 0;
    QTimer::singleShot(0, [&] {
        auto* feuille = qobject_cast<Frm_Coefficient_U_Calcul*>(QApplication::activeModalWidget());
        ASSERT_NE(feuille, nullptr);
        ++ouvertures;
        const Grille* g = feuille->feuille()->grille();
        EXPECT_GT(g->lignes(), 100);
        EXPECT_FALSE(UDuBloc(*g, 3).isEmpty());
        feuille->boutonOK()->click();
    });
    bouton->click();
    EXPECT_EQ(ouvertures, 1);
    EXPECT_TRUE(messages.montrés().isEmpty());
    ASSERT_NE(fenêtre.fenêtreFeuilleU(), nullptr);
    EXPECT_FALSE(fenêtre.fenêtreFeuilleU()->isVisible());
    // OK a enregistré la bibliothèque du dossier programme (celui du test).
    EXPECT_FALSE(dossier.lit(QStringLiteral("Bibliothèque Parois.txt")).isEmpty());

    // Seconde ouverture : la même feuille, sans relire le fichier.
    QTimer::singleShot(0, [&] {
        auto* feuille = qobject_cast<Frm_Coefficient_U_Calcul*>(QApplication::activeModalWidget());
        ASSERT_NE(feuille, nullptr);
        ++ouvertures;
        feuille->close();
    });
    bouton->click();
    EXPECT_EQ(ouvertures, 2);
}

} // namespace
