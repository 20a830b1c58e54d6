// De bout en bout (plate-forme « offscreen ») : un dessin de deux pièces et deux boucles,
// avec leurs planchers choisis, ouvert au démarrage ; le bouton du calcul des boucles de la
// barre d'outils lance le calcul, la fenêtre des résultats s'ouvre sur la récapitulation
// et le fichier de remise est écrit dans le dossier programme.
//
// Le même dessin enregistré avec son paramétrage, rouvert dans un programme neuf : la limite
// de température de surface des boucles est celle que la fenêtre « Paramétrage » montre,
// dès l'ouverture ; une valeur du paramétrage qu'aucune ligne n'accepte est nommée à
// l'ouverture et remplacée par la valeur que la fenêtre montre et que les calculs prennent.

#include "../dossier_essai.h"
#include "../../floorheating/plan_boucles_essai.h"
#include "fenetre_canevas_essai.h"
#include "mene_dialogues.h"
#include "parametrage_essai.h"
#include "resultats_boucles_essai.h"

#include "core/fichiers.h"
#include "core/messages.h"
#include "core/nombres.h"
#include "core/ui/vue_grille.h"
#include "editor/barre_outils.h"
#include "floorheating/feuille_boucle.h"
#include "floorheating/ui/frm_calculs_boucles.h"
#include "heatloss/feuille_deperditions.h"
#include "mainwindow/etude.h"
#include "mainwindow/fichier_dessin.h"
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

// Les deux pièces, le séjour (1 800 W) et la chambre (700 W, 18 °C), et les deux boucles
// qui partent du séjour. Les pertes tapées sont écrites comme le programme les garde, les
// milliers groupés : le dessin ouvert n'a rien à réécrire et n'est pas modifié.
void PoseLesPiècesEtLesBoucles(ModèlePlan& plan)
{
    Pièce séjour;
    séjour.nom = QStringLiteral("Séjour");
    séjour.pertes = QStringLiteral("1\u00A0800");
    Pièce chambre;
    chambre.nom = QStringLiteral("Chambre");
    chambre.pertes = QStringLiteral("700");
    chambre.température = QStringLiteral("18");
    AjoutePièce(plan, 0, 0, 500, 400, séjour);
    AjoutePièce(plan, 500, 0, 300, 400, chambre);
    AjouteTube(plan, {{30, 30}, {470, 30}, {470, 100}, {30, 100}, {30, 170}, {470, 170}, {470, 240}, {40, 240}},
               QStringLiteral("Boucle 1-12/16-0-"));
    AjouteTube(plan, {{40, 370}, {770, 370}, {770, 300}, {530, 300}, {530, 200}, {770, 200}, {770, 100}, {40, 350}},
               QStringLiteral("Boucle 2-Automatique-0-"));
}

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
    PoseLesPiècesEtLesBoucles(étude.plan);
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
        EXPECT_EQ(f->onglets()->tabText(0), QStringLiteral("n° 1 (« Boucle 1 ») : Séjour"));
        EXPECT_EQ(f->onglets()->tabText(1), QStringLiteral("n° 2 (« Boucle 2 ») : Chambre"));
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
    EXPECT_TRUE(remise.startsWith("\"S\xE9jour 20.00 20\"\r\n\"1\xA0" "800\"\r\n"));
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

// Le dessin de deux pièces et deux boucles, tel que le programme l'écrit, son paramétrage
// pris aux valeurs livrées, sauf celles que donne `défauts` (ligne, texte du dessin).
QByteArray DessinAvecParamétrage(const QList<std::pair<int, QString>>& défauts)
{
    return DessinÉtude(PoseLesPiècesEtLesBoucles, QStringLiteral("-7"), défauts);
}

// Les boucles calculées par le bouton de la barre d'outils : pour chaque boucle calculée,
// sa température de surface est-elle dite au-dessus de la limite `limite` (°C) des réglages
// exactement quand elle la dépasse ? Rend les boucles dites au-dessus.
int BouclesDitesAuDessus(FenêtreCanevasEssai& f, MèneDialogues& dialogues, const QString& limite)
{
    int auDessus = 0, calculées = 0;
    dialogues.résultats = [&](Frm_CalculsBoucles& w) {
        const RésultatsCalculBoucles& r = w.résultats();
        for (int i = 0; i < r.feuilles.size(); ++i) {
            if (!r.résolues.value(i))
                continue;
            ++calculées;
            const Grille& feuille = r.feuilles[i];
            const QString surface =
                feuille.texte(FeuilleBoucle::LigneTempératureSurface, FeuilleBoucle::ColonneValeurDroite).trimmed();
            const QString remarques = feuille.texte(FeuilleBoucle::LigneRemarques, 0).simplified();
            const bool dite = remarques.contains(QStringLiteral("Température de surface %1 °C au-dessus de la limite "
                                                                "de %2 °C des réglages.")
                                                     .arg(surface, limite));
            EXPECT_EQ(dite, ValeurNumérique(surface) > ValeurNumérique(limite))
                << surface.toStdString() << " : " << remarques.toStdString();
            EXPECT_FALSE(remarques.contains(QStringLiteral("au-dessus de la limite")) && !dite)
                << remarques.toStdString();
            auDessus += dite ? 1 : 0;
        }
        w.close();
    };
    const int menés = dialogues.résultatsMenés;
    QToolButton* bouton = f.fenêtre.boutonBarre(BoutonBarre::CalculPlancher);
    EXPECT_TRUE(bouton->isEnabled());
    bouton->click();
    QApplication::processEvents();
    dialogues.résultats = {};
    EXPECT_EQ(dialogues.résultatsMenés, menés + 1);
    EXPECT_EQ(calculées, 2);
    return auDessus;
}

// « Paramétrage » : les valeurs par défaut que la fenêtre montre aux lignes données, puis
// « Valider », sans rien changer.
QStringList ParamétrageMontréPuisValidé(FenêtreCanevasEssai& f, MèneDialogues& dialogues, const QList<int>& lignes)
{
    QStringList montrées;
    OuvreLeParamétrage(f, dialogues, [&](Frm_Parametrage& p) {
        const Grille& g = *p.grilleDéfauts()->grille();
        for (int l : lignes)
            montrées << g.texte(l, 1);
        QTest::mouseClick(p.boutonValider(), Qt::LeftButton);
    });
    return montrées;
}

// Chaque dessin rouvert dans le même programme, le premier au démarrage (un programme neuf,
// aux valeurs livrées : 28 °C de limite), les suivants par « Charger un dessin ». À
// l'ouverture : le message, une seule fois, qui nomme chaque valeur remplacée. Les boucles
// calculées tout de suite prennent la limite que la fenêtre « Paramétrage » montre ensuite ;
// « Valider » n'y change rien et ne dit rien, et les boucles gardent cette limite.
TEST(CalculBouclesDeBoutEnBout, LaLimiteDeSurfaceEstCelleQueMontreLeParamétrage)
{
    const QString remplacée = QStringLiteral("Paramétrage : %1 « %2 » : la valeur retenue est %3");
    const struct {
        const char* nom;
        QList<std::pair<int, QString>> défauts;
        QStringList remplacées;
        QStringList montrées; // lignes 1, 2 et 11
    } cas[] = {
        {"enregistré à 25 °C", {{11, "25"}}, {}, {"20", "0.20", "25"}},
        {"45 °C, 0.5 m et « abc » dans le fichier",
         {{1, "45"}, {2, "0.5"}, {11, "abc"}},
         {remplacée.arg("Température dans les locaux (°C)", "45", "20 °C"),
          remplacée.arg("Pas de pose des tubes (m)", "0.5", "0.20 m"),
          remplacée.arg("T surface du sol chauffant (°C)", "abc", "28 °C")},
         {"20", "0.20", "28"}},
        {"enregistré à 21 °C", {{11, "21"}}, {}, {"20", "0.20", "21"}},
    };
    FenêtreCanevasEssai f(
        [](DossierEssai& d) {
            d.écritOctets(QStringLiteral("Planchers.ini"), OctetsPlanchersIni({PlancherDalleA()}));
        },
        DessinAvecParamétrage(cas[0].défauts));
    MèneDialogues dialogues;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        if (&c != &cas[0]) {
            const QString chemin = f.dossier.chemin(QStringLiteral("Dossiers/rouvert.vec"));
            QDir().mkpath(f.dossier.chemin(QStringLiteral("Dossiers")));
            QString erreur;
            ASSERT_TRUE(EnregistreFichier(chemin, DessinAvecParamétrage(c.défauts), &erreur)) << erreur.toStdString();
            f.fichier.dialogues.prévoit(chemin);
            QTest::mouseClick(f.fenêtre.boutonFichier(BoutonFichier::ChargerDessin), Qt::LeftButton);
            QApplication::processEvents();
        }
        const QStringList ouverture = f.messages.textes();
        f.messages.vide();
        if (c.remplacées.isEmpty()) {
            EXPECT_TRUE(ouverture.isEmpty()) << ouverture.join(u'\n').toStdString();
        } else {
            ASSERT_EQ(ouverture.size(), 1) << ouverture.join(u'\n').toStdString();
            EXPECT_TRUE(ouverture.front().endsWith(u'\n' + c.remplacées.join(u'\n')))
                << ouverture.front().toStdString();
        }

        // Les boucles, dès l'ouverture ; puis la fenêtre, qui montre leur limite. Les deux
        // boucles (38.78 et 38.27 °C en surface) sont au-dessus de toute limite permise, de 20
        // à 28 °C : leurs remarques disent chacune celle que la fenêtre montre.
        const QString limite = c.montrées.at(2);
        EXPECT_EQ(BouclesDitesAuDessus(f, dialogues, limite), 2);
        EXPECT_EQ(ParamétrageMontréPuisValidé(f, dialogues, {1, 2, 11}), c.montrées);
        EXPECT_TRUE(f.messages.textes().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
        EXPECT_EQ(BouclesDitesAuDessus(f, dialogues, limite), 2);
        f.messages.vide();
    }
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

} // namespace

} // namespace essai_calcul_boucles
