// Le nom d'une pièce tapé avec un « - » est celui que reçoivent les autres programmes et que
// montrent les fenêtres, dans la vraie fenêtre principale, sur une maison tracée comme on la
// trace : « Plancher chauffant » coché, ses murs extérieurs en une chaîne, la cloison, puis
// le « Séjour-cuisine » et la « Chambre - bureau », un carrelage de plancher chauffant créé
// par le « + » du premier dialogue, une boucle tracée dans chaque pièce. Rennes, −4 °C.
//
//   (0, 0) ──────────────────── (600, 0) ─────────────── (1000, 0)
//     │  Séjour-cuisine 20 °C      │  Chambre - bureau 18 °C  │
//     │  boucle 1                cloison  boucle 2            │
//   (0, 800) ────────────────── (600, 800) ────────────── (1000, 800)
//
// Le calcul des boucles (ses onglets, sa récapitulation, son fichier de remise), le résumé
// des pièces écrit à côté du dessin enregistré, le dialogue et la grille des propriétés du
// dessin rouvert disent le nom tel qu'il a été tapé. L'enregistrement de la pièce, dans le
// dessin comme dans le dessin de transfert de l'exportation, garde sa forme : le « - » y
// séparerait les champs, il y reste le tiret demi-cadratin que les dessins déjà écrits
// portent.

#include "fenetre_canevas_essai.h"
#include "feuille_u_essai.h"
#include "grille_proprietes_essai.h"
#include "mene_dialogues.h"
#include "murs_exterieurs_essai.h"
#include "site_essai.h"

#include "core/cp1252.h"
#include "core/enregistrement_piece.h"
#include "core/enregistrements.h"
#include "core/fichier_texte.h"
#include "core/ui/vue_grille.h"
#include "editor/barre_outils.h"
#include "floorheating/feuille_boucle.h"
#include "floorheating/recapitulation.h"
#include "floorheating/ui/frm_calculs_boucles.h"
#include "mainwindow/fichier_dessin.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace essai_nom_piece_remis {

namespace {

const QString SéjourCuisine = QStringLiteral("Séjour-cuisine");
const QString ChambreBureau = QStringLiteral("Chambre - bureau");
const QString Carrelage = QStringLiteral("Carrelage 10 - chape 50 - PSE 30");
const QPointF DansLeSéjour(300, 400), DansLaChambre(800, 400);

// Les lignes d'un fichier de texte du programme, leurs guillemets ôtés.
QStringList Lignes(const QByteArray& octets)
{
    QStringList lignes = DécoupeLignes(DécodeTexteFichier(octets));
    for (QString& l : lignes)
        if (l.size() >= 2 && l.startsWith(u'"') && l.endsWith(u'"'))
            l = l.mid(1, l.size() - 2);
    return lignes;
}

// Le champ du nom de l'enregistrement de chaque pièce du plan, dans l'ordre du plan.
QStringList NomsEnregistrés(const ModèlePlan& plan)
{
    QStringList noms;
    for (int k = 1; k < plan.IndiceObjetEnCours(); ++k)
        if (!plan.ObjetPièce.at(k).isEmpty())
            noms << Champ(plan.ObjetPièce.at(k), ChampPièce::Nom).value_or(QStringLiteral("<sans nom>"));
    return noms;
}

} // namespace

TEST(NomDePièceRemis, LeNomTapéAvecSonTiretEstCeluiQueReçoiventLesAutresProgrammes)
{
    FenêtreCanevasEssai f(ÉcritSiteRennes);
    MèneDialogues dialogues;
    QCheckBox* plancherChauffant = f.fenêtre.findChild<QCheckBox*>(QStringLiteral("Check1"));
    ASSERT_NE(plancherChauffant, nullptr);
    QTest::mouseClick(plancherChauffant, Qt::LeftButton);
    ASSERT_TRUE(plancherChauffant->isChecked());

    // Les murs extérieurs en une chaîne, la feuille des coefficients U ouverte par le premier
    // dialogue y prenant le mur en blocs pleins ; la cloison.
    dialogues.bibliothèque = [](Frm_Coefficient_U_Calcul& u) {
        ChoisitPourLeProjet(u.feuille(), {MurBlocsPleins});
        u.close();
    };
    for (int i = 0; i < 5; ++i)
        dialogues.murs << [](Frm_ParoiExtSelection& d) { QTest::mouseClick(d.valider(), Qt::LeftButton); };
    TraceLaChaîneEtLaCloison(f, QSizeF(1000, 800), 600);
    ASSERT_EQ(dialogues.mursMenés, 5);
    dialogues.bibliothèque = {};

    // Les deux pièces : leur nom et leur température tapés, le carrelage créé par le « + »
    // du premier dialogue et choisi dans les deux.
    dialogues.planchers = CocheLePlancher(Carrelage);
    const struct {
        QString nom, température;
        double x1, x2;
    } pièces[] = {{SéjourCuisine, QStringLiteral("20"), 0, 600}, {ChambreBureau, QStringLiteral("18"), 600, 1000}};
    QStringList nomsDesDialogues;
    for (const auto& p : pièces) {
        dialogues.pièces << [&p, &nomsDesDialogues](Frm_PiecesIdentification& d) {
            Tape(d.nom()->lineEdit(), p.nom);
            Tape(d.boîte(6), p.température);
            if (d.typePlancher()->findText(Carrelage) < 0)
                QTest::mouseClick(d.boutonTypesPlancher(), Qt::LeftButton);
            Choisit(d.typePlancher(), Carrelage);
            nomsDesDialogues << d.nom()->currentText();
        };
        TraceLaPièce(f, p.x1, 0, p.x2, 800);
    }
    f.touche(Qt::Key_Escape);
    ASSERT_EQ(dialogues.piècesMenées, 2);
    ASSERT_EQ(dialogues.planchersMenés, 1);
    dialogues.planchers = {};

    // Une boucle dans chaque pièce, quatre clics puis le clic droit qui la ferme ; son
    // dialogue la valide sous le nom proposé.
    dialogues.tube = [](Frm_TubesIdentification& d) { QTest::mouseClick(d.valider(), Qt::LeftButton); };
    for (const double x : {0.0, 600.0}) {
        f.fenêtre.boutonBarre(BoutonBarre::Tube)->click();
        for (const QPointF& p : {QPointF(x + 60, 60), QPointF(x + 340, 60), QPointF(x + 340, 740), QPointF(x + 60, 740)})
            f.clic(p.x(), p.y());
        f.clic(x + 60, 740, Qt::RightButton);
    }
    ASSERT_EQ(dialogues.tubesMenés, 2);
    ASSERT_EQ(f.étude.plan.NombreBoucles, 2);

    // Le calcul des boucles par la barre d'outils : ses onglets, la feuille de chaque boucle
    // et la récapitulation.
    QStringList onglets, feuilles, récapitulation;
    dialogues.résultats = [&](Frm_CalculsBoucles& r) {
        for (int i = 0; i < r.onglets()->count(); ++i) {
            r.onglets()->setCurrentIndex(i);
            QApplication::processEvents();
            onglets << r.onglets()->tabText(i);
        }
        for (int i = 0; i + 1 < r.onglets()->count(); ++i)
            feuilles << r.vue(i)->grille()->texte(FeuilleBoucle::LigneDésignation, FeuilleBoucle::ColonneValeur);
        const Grille& g = *r.vue(r.onglets()->count() - 1)->grille();
        for (int l = Récapitulation::PremièrePièce; l < g.lignes() && !g.texte(l, 1).trimmed().isEmpty()
                                                    && g.texte(l, 1) != QStringLiteral("Total : ");
             ++l)
            récapitulation << g.texte(l, 1);
        r.close();
    };
    QToolButton* calcul = f.fenêtre.boutonBarre(BoutonBarre::CalculPlancher);
    ASSERT_TRUE(calcul->isEnabled());
    calcul->click();
    ASSERT_EQ(dialogues.résultatsMenés, 1);
    ASSERT_EQ(onglets.size(), 3) << onglets.join(u'|').toStdString();
    // Le fichier de remise : pour chaque pièce, « nom surface température », puis ses
    // chiffres ; le nom est ce qui précède la surface.
    QStringList remise;
    for (const QString& l : Lignes(f.dossier.lit(QStringLiteral("BoîteAuxLettresPlanchers.txt"))))
        for (const QString& surface : {QStringLiteral(" 48.00 "), QStringLiteral(" 32.00 ")})
            if (l.contains(surface) && !l.startsWith(QStringLiteral("Total")))
                remise << l.left(l.indexOf(surface));

    // « Enregistrer sous » : le dessin et, à côté, le résumé des pièces (nom, température,
    // perte de chaque pièce).
    const QByteArray dessin = f.enregistreSous(QStringLiteral("Maison.vec"));
    ASSERT_FALSE(dessin.isEmpty());
    const QStringList résumé = Lignes(f.dossier.lit(QStringLiteral("Dossiers/Maison.Pc1")));
    ASSERT_EQ(résumé.size(), 6) << résumé.join(u'|').toStdString();
    EXPECT_EQ(résumé.at(1), QStringLiteral("20"));
    EXPECT_EQ(résumé.at(4), QStringLiteral("18"));
    Etude relue;
    QString erreur;
    ASSERT_TRUE(LitFichierDessin(dessin, relue, &erreur)) << erreur.toStdString();

    // « Exportation Dideveraviva » : le dessin de transfert.
    auto* exportation = f.fenêtre.findChild<QPushButton*>(QStringLiteral("Command6"));
    ASSERT_NE(exportation, nullptr);
    QTest::mouseClick(exportation, Qt::LeftButton);
    QApplication::processEvents();
    const QString transfert = DécodeTexteFichier(f.dossier.lit(QStringLiteral("DessinTransfert.vec")));
    QStringList nomsTransfert;
    for (const QString& nom : {QStringLiteral("Séjour\u2013cuisine"), QStringLiteral("Chambre \u2013 bureau"),
                               SéjourCuisine, ChambreBureau})
        if (transfert.contains(QStringLiteral("-%1-").arg(nom)))
            nomsTransfert << nom;

    // Le dessin rouvert dans un programme neuf : le dialogue de chaque pièce, et la grille
    // des propriétés quand le pointeur passe dans la pièce. Les dialogues sont menés par le
    // même meneur : un second, à côté, prendrait au hasard de sa minuterie les dialogues du
    // premier.
    QStringList rouverts, grille;
    {
        FenêtreCanevasEssai r(ÉcritSiteRennes, dessin);
        const int menéesAvant = dialogues.piècesMenées;
        dialogues.pièce = [&rouverts](Frm_PiecesIdentification& p) { rouverts << p.nom()->currentText(); };
        for (const QPointF& p : {DansLeSéjour, DansLaChambre}) {
            r.propriétésDe(p.x(), p.y());
            r.clic(p.x(), p.y());
            grille << Propriété(r.étude, QStringLiteral("Nom"));
            r.touche(Qt::Key_Escape);
        }
        dialogues.pièce = {};
        EXPECT_EQ(dialogues.piècesMenées - menéesAvant, 2);
    }

    const QStringList tapés = {SéjourCuisine, ChambreBureau};
    const QStringList enregistrés = {QStringLiteral("Séjour\u2013cuisine"), QStringLiteral("Chambre \u2013 bureau")};
    const struct {
        const char* où;
        QStringList lus, attendus;
    } lieux[] = {
        {"le dialogue de la pièce qu'on vient de fermer", nomsDesDialogues, tapés},
        {"les onglets des résultats des boucles", onglets.mid(0, 2),
         {QStringLiteral("n° 1 (« Boucle 1 ») : ") + SéjourCuisine, QStringLiteral("n° 2 (« Boucle 2 ») : ") + ChambreBureau}},
        {"la désignation de la feuille de chaque boucle", feuilles, tapés},
        {"la récapitulation des boucles", récapitulation, tapés},
        {"le fichier de remise des boucles", remise, tapés},
        {"le résumé des pièces (.Pc1)", {résumé.value(0), résumé.value(3)}, tapés},
        {"le dialogue de chaque pièce du dessin rouvert", rouverts, tapés},
        {"la grille des propriétés du dessin rouvert", grille, tapés},
        {"l'enregistrement de la pièce dans le dessin", NomsEnregistrés(relue.plan), enregistrés},
        {"l'enregistrement de la pièce dans le dessin de transfert", nomsTransfert, enregistrés},
    };
    for (const auto& l : lieux) {
        SCOPED_TRACE(l.où);
        EXPECT_EQ(l.lus, l.attendus) << l.lus.join(u'|').toStdString();
    }
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

} // namespace essai_nom_piece_remis
