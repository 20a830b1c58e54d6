// De bout en bout (plate-forme « offscreen ») : un dessin de deux pièces et deux boucles,
// avec leurs planchers choisis, ouvert au démarrage ; le bouton du calcul des boucles de la
// barre d'outils lance le calcul, la fenêtre des résultats s'ouvre sur la récapitulation
// et le fichier de remise est écrit dans le dossier programme.

#include "../dossier_essai.h"
#include "../../floorheating/plan_boucles_essai.h"

#include "core/messages.h"
#include "editor/barre_outils.h"
#include "floorheating/ui/frm_calculs_boucles.h"
#include "heatloss/feuille_deperditions.h"
#include "mainwindow/etude.h"
#include "mainwindow/ui/frm_principale.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace essai_calcul_boucles {

using namespace essaiBoucles;

namespace {

TEST(CalculBouclesDeBoutEnBout, BarreOutilsFenêtreEtFichierDeRemise)
{
    DossierEssai dossier;
    {
        QByteArray octets = dossier.lit(QStringLiteral("Dideveraviva.ini"));
        octets.chop(QByteArray("0\r\n").size());
        octets += "4\r\n";
        dossier.écritOctets(QStringLiteral("Dideveraviva.ini"), octets);
    }
    dossier.écritOctets(QStringLiteral("Planchers.ini"), OctetsPlanchersIni({PlancherDalleA()}));

    Etude étude;
    MessagesScriptés messages;
    Frm_Principale fenêtre(étude, messages);
    fenêtre.démarre(QString());

    // Le dessin : deux pièces, deux boucles qui partent du séjour, posés dans le plan comme
    // l'ouverture d'un dessin les pose ; l'ouverture offre alors le calcul des boucles.
    Pièce séjour;
    séjour.nom = QStringLiteral("Séjour");
    séjour.pertes = QStringLiteral("1800");
    Pièce chambre;
    chambre.nom = QStringLiteral("Chambre");
    chambre.pertes = QStringLiteral("700");
    chambre.température = QStringLiteral("18");
    AjoutePièce(étude.plan, 0, 0, 500, 400, séjour);
    AjoutePièce(étude.plan, 500, 0, 300, 400, chambre);
    AjouteTube(étude.plan,
               {{30, 30}, {470, 30}, {470, 100}, {30, 100}, {30, 170}, {470, 170}, {470, 240}, {40, 240}},
               QStringLiteral("Boucle 1-12/16-0-"));
    AjouteTube(étude.plan,
               {{40, 370}, {770, 370}, {770, 300}, {530, 300}, {530, 200}, {770, 200}, {770, 100}, {40, 350}},
               QStringLiteral("Boucle 2-Automatique-0-"));
    fenêtre.logique().activeBouton(BoutonBarre::CalculPlancher, étude.plan.NombreBoucles != 0);
    fenêtre.actualise();
    for (int c = DispositionPertes::PremièreColonneValeur; c <= 8; ++c)
        étude.déperditions.FeuilleDéperditions().fixeTexte(DispositionPertes::LigneTempératureExt, c,
                                                           QStringLiteral("-7"));
    fenêtre.show();
    QApplication::processEvents();
    QToolButton* bouton = fenêtre.boutonBarre(BoutonBarre::CalculPlancher);
    ASSERT_TRUE(bouton->isEnabled());

    int vues = 0;
    QTimer::singleShot(0, [&] {
        auto* f = qobject_cast<Frm_CalculsBoucles*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        ++vues;
        ASSERT_EQ(f->onglets()->count(), 3);
        EXPECT_EQ(f->onglets()->currentIndex(), 2);
        EXPECT_EQ(f->onglets()->tabText(0), QStringLiteral("Séjour"));
        EXPECT_EQ(f->onglets()->tabText(1), QStringLiteral("Chambre"));
        EXPECT_EQ(f->résultats().résolues, (QList<bool>{true, true}));
        f->close();
    });
    bouton->click();
    EXPECT_EQ(vues, 1);
    // La fermeture remet les deux lignes d'aide habituelles.
    fenêtre.actualise();
    EXPECT_TRUE(fenêtre.boîteAide()->toPlainText().startsWith(
        QStringLiteral("Cliquer sur un objet ou, cliquer dans une surface, pour afficher ses caractéristiques via "
                       "le bouton Propriété.")));
    EXPECT_TRUE(fenêtre.boîteAide()->toPlainText().endsWith(
        QStringLiteral("Ou lancer une commande en cliquant sur celle souhaitée dans la zone de commandes.")));
    EXPECT_TRUE(messages.montrés().isEmpty()) << messages.textes().join(u'\n').toStdString();

    // Le fichier de remise : Séjour, Chambre, totaux.
    const QByteArray remise = dossier.lit(QStringLiteral("BoîteAuxLettresPlanchers.txt"));
    EXPECT_EQ(remise.count("\r\n"), 18);
    EXPECT_TRUE(remise.startsWith("\"S\xE9jour 20.00 20\"\r\n\"1800\"\r\n"));
    EXPECT_TRUE(remise.contains("\"Chambre 12.00 18\"\r\n\"700\"\r\n"));
    EXPECT_TRUE(remise.contains("\"Total :  32.00 \"\r\n\"2\xA0" "500\"\r\n"));

    // Une seconde pression, le bouton offert de nouveau, lance un nouveau calcul : aucune
    // pression n'est absorbée après la fermeture de la fenêtre des résultats.
    fenêtre.logique().activeBouton(BoutonBarre::CalculPlancher, true);
    fenêtre.actualise();
    ASSERT_TRUE(bouton->isEnabled());
    QTimer::singleShot(0, [&] {
        if (auto* f = qobject_cast<Frm_CalculsBoucles*>(QApplication::activeModalWidget())) {
            ++vues;
            f->close();
        }
    });
    bouton->click();
    EXPECT_EQ(vues, 2);
}

} // namespace

} // namespace essai_calcul_boucles
