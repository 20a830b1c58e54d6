// De bout en bout sous la plate-forme hors écran, tout à la souris et au clavier : quatre
// murs extérieurs tracés sur le canevas (un rectangle de 5 m × 4 m), chacun identifié dans
// le dialogue des parois (type, Tau, une fenêtre dans le premier) ; la surface tracée sur
// eux ouvre le dialogue des pièces (nom, température, plancher, plafond, ponts thermiques,
// perméabilité, ventilation) ; la fenêtre des déperditions choisit la commune d'Aurillac
// (Cantal, −8 °C de base, 622 m). La feuille montre chaque ligne et le total calculés à la
// main ci-dessous, et la pièce garde ce même total.

#include "fenetre_canevas_essai.h"
#include "mene_dialogues.h"

#include "core/cp1252.h"
#include "core/enregistrement_paroi.h"
#include "core/enregistrements.h"
#include "core/fichiers.h"
#include "core/genres_objets.h"
#include "core/messages.h"
#include "core/nombres.h"
#include "core/ui/dialogue_provisoire.h"
#include "core/ui/vue_grille.h"
#include "editor/barre_outils.h"
#include "heatloss/brouillage_meteo.h"
#include "heatloss/feuille_deperditions.h"
#include "heatloss/plan_pertes.h"
#include "heatloss/recueil_parois.h"
#include "heatloss/ui/frm_deperditions.h"
#include "identification/ui/dialogue_paroi.h"
#include "identification/ui/frm_pieces_identification.h"
#include "mainwindow/etude.h"
#include "mainwindow/ui/frm_principale.h"
#include "walls/ui/frm_coefficient_u_calcul.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace essai_pertes_piece_tracee {

using namespace DispositionPertes;

namespace {

// Les types du projet.
const QString Béton = QStringLiteral("Mur béton, (0.36 W/m².K)");
const QString Brique = QStringLiteral("Mur brique, (0.45 W/m².K)");
const QString Fenêtre = QStringLiteral("Fenêtre PVC, (1.40 W/m².K)");
const QString Plancher = QStringLiteral("Plancher sur vide sanitaire, (0.30 W/m².K)");
const QString Plafond = QStringLiteral("Plafond sous combles, (0.20 W/m².K)");
const QString Moyenne = QStringLiteral("Perméabilité à l'air : Moyenne");
const QString SimpleFlux30 = QStringLiteral("Ventilation simple flux : 30 m3/h");

// Le recueil des parois du projet et les listes des dialogues qui en sont tirées : deux
// murs extérieurs, une fenêtre de 1.20 m × 1.35 m hors tout (1.62 m²), un plancher et un
// plafond.
void RemplitProjet(ÉtudeDéperditions& d)
{
    const QStringList lignes[] = {
        {NaturesParoi::MurExtérieur, QStringLiteral("Mur béton"), QStringLiteral("0.36"), QString()},
        {NaturesParoi::MurExtérieur, QStringLiteral("Mur brique"), QStringLiteral("0.45"), QString()},
        {NaturesParoi::Baie, QStringLiteral("Fenêtre PVC"), QStringLiteral("1.40"), QStringLiteral("1.62")},
        {QStringLiteral("Plan. sur VS."), QStringLiteral("Plancher sur vide sanitaire"), QStringLiteral("0.30"),
         QString()},
        {QStringLiteral("Plaf. sous Comble."), QStringLiteral("Plafond sous combles"), QStringLiteral("0.20"),
         QString()},
    };
    Grille& r = d.RecueilParois();
    ParoisDuProjet& p = d.parois;
    p.videListes();
    p.FeuilleBaiesParoi.vide();
    for (int i = 0; i < int(std::size(lignes)); ++i) {
        for (int c = 0; c < 4; ++c)
            r.fixeTexte(i, c, lignes[i][c]);
        p.range(lignes[i][0], lignes[i][1], lignes[i][2]);
    }
    Grille& b = p.FeuilleBaiesParoi;
    b.fixeTexte(1, 4, QStringLiteral("Surface de menuiserie (m²), (hors tout : L 1.20 x H 1.35) :"));
    b.fixeTexte(1, 5, QStringLiteral("Vrai$1$0$0$0$0$0"));
}

// Le type, Tau et le nombre de fenêtres d'un mur dans le dialogue des parois, puis
// « Valider ».
std::function<void(Frm_ParoiExtSelection&)> Mur(const QString& longueur, const QString& type, const QString& tau,
                                                int fenêtres = 0)
{
    return [=](Frm_ParoiExtSelection& d) {
        EXPECT_EQ(d.cadrePartie()->title(), QStringLiteral("Identification de la paroi (Longueur = %1 m) :").arg(longueur));
        // La hauteur de plafond par défaut des réglages.
        EXPECT_EQ(d.hauteur(1)->text(), QStringLiteral("2.50"));
        Choisit(d.types(), type);
        // Tau collé d'un coup (Ctrl+V) : la boîte ramène à 0.00 toute valeur nulle en
        // cours de frappe, un « 0 » tapé seul compris.
        if (!tau.isEmpty()) {
            QApplication::clipboard()->setText(tau);
            d.boîteTau()->setFocus();
            d.boîteTau()->selectAll();
            QTest::keyClick(d.boîteTau(), Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(d.boîteTau()->text(), tau);
        }
        VueGrille* g = d.grilleBaies();
        const QPoint p = g->rectangleCellule(1, 1).center();
        for (int i = 0; i < fenêtres; ++i)
            QTest::mouseClick(g, Qt::LeftButton, Qt::NoModifier, p);
        QTest::mouseClick(d.valider(), Qt::LeftButton);
    };
}

} // namespace

TEST(PertesPièceTracée, MursFenêtrePièceCommuneEtTotal)
{
    FenêtreCanevasEssai f;
    RemplitProjet(f.étude.déperditions);
    MèneDialogues dialogues;
    ModèlePlan& plan = f.étude.plan;

    // La fiche météo d'Aurillac : code postal 15000 (le Cantal), altitude 622 m.
    QString erreur;
    ASSERT_TRUE(EnregistreFichier(
        f.dossier.chemin(QStringLiteral("Météo/Auvergne-Rhône-Alpes/Cantal/Aurillac.met")),
        BrouilleMétéo(EnWindows1252(QStringLiteral("Aurillac\t15014\t15000\t15\t44.93\t2.44\t622\tCantal\t"
                                                   "Auvergne-Rhône-Alpes\t0\r\n"))),
        &erreur))
        << erreur.toStdString();

    // Quatre murs extérieurs, le rectangle (0, 0)–(500, 400) fermé par le bouton droit :
    //   1 haut, 5 m : béton, Tau 1.00, une fenêtre ;   2 droite, 4 m : brique, Tau 1.00 ;
    //   3 bas, 5 m : béton, Tau 0.80 ;                4 gauche, 4 m : béton, Tau 1.00.
    dialogues.murs << Mur(QStringLiteral("5.00"), Béton, QString(), 1) << Mur(QStringLiteral("4.00"), Brique, QString())
                   << Mur(QStringLiteral("5.00"), Béton, QStringLiteral("0.80"))
                   << Mur(QStringLiteral("4.00"), Béton, QString());
    f.fenêtre.boutonBarre(BoutonBarre::MurExtérieur)->click();
    f.clic(0, 0);
    f.clic(500, 0);
    f.clic(500, 400);
    f.clic(0, 400);
    f.clic(0, 0);
    f.clic(0, 0, Qt::RightButton);
    ASSERT_EQ(plan.nombreObjets(), 4);
    ASSERT_EQ(dialogues.mursMenés, 4);
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
    // Ce que le dialogue des parois a enregistré.
    const QString types[] = {Béton, Brique, Béton, Béton};
    const QString taus[] = {QStringLiteral("1.00"), QStringLiteral("1.00"), QStringLiteral("0.80"),
                            QStringLiteral("1.00")};
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(plan.ObjetType.at(k).texte(), TypesObjets::MurExtérieur);
        const auto parties = LitParoi(plan.ObjetParoi.at(k));
        ASSERT_TRUE(parties);
        ASSERT_EQ(parties->size(), 1);
        EXPECT_EQ(parties->front().typeParoi, types[k - 1]);
        EXPECT_EQ(parties->front().hauteurMilieu, QStringLiteral("2.50"));
        EXPECT_EQ(ValeurNumérique(parties->front().tau), ValeurNumérique(taus[k - 1]));
        EXPECT_EQ(parties->front().cellules.value(0), Fenêtre);
        EXPECT_EQ(parties->front().cellules.value(1), k == 1 ? QStringLiteral("1") : QStringLiteral("0"));
    }

    // La surface fermée sur eux : le dialogue des pièces, rempli au clavier et à la souris.
    dialogues.pièce = [](Frm_PiecesIdentification& p) {
        EXPECT_EQ(p.boîte(4)->text(), QStringLiteral("20.00"));
        Tape(p.nom()->lineEdit(), QStringLiteral("Séjour"));
        Tape(p.boîte(6), QStringLiteral("20"));
        Choisit(p.plancher(), Plancher);
        Tape(p.tauPlancher(), QStringLiteral("0.80"));
        Choisit(p.plafond(), Plafond);
        Tape(p.tauPlafond(), QStringLiteral("1.00"));
        Tape(p.ponts(), QStringLiteral("5.00"));
        Choisit(p.perméabilité(), Moyenne);
        Choisit(p.ventilation(), SimpleFlux30);
    };
    f.fenêtre.boutonBarre(BoutonBarre::Surface)->click();
    QTest::keyClick(f.canevas(), Qt::Key_Control);
    f.clic(0, 0);
    f.clic(500, 400, Qt::RightButton);
    ASSERT_EQ(plan.nombreObjets(), 5);
    const int pièce = 5;
    ASSERT_EQ(plan.ObjetType.at(pièce).texte(), TypesObjets::Surface);
    ASSERT_EQ(dialogues.piècesMenées, 1);
    EXPECT_EQ(Champ(plan.ObjetPièce.at(pièce), 5), QStringLiteral("20"));

    // Le calcul à la main. Aurillac : département 15, température de base −8 °C ; à 622 m
    // (tranche de 601 à 700 m), la colonne −8 du tableau d'altitude donne −12 °C.
    // Ti = 20 °C, donc ΔT = 20 − (−12) = 32 K. Chaque côté de la pièce suit un mur sur
    // toute sa longueur, haut de 2.50 m.
    const double dT = 32;
    // Mur 1, haut, 5 m, béton U 0.36, Tau 1 : sa fenêtre PVC d'abord (1.62 m², U 1.40),
    // puis le mur moins la fenêtre, 5 × 2.50 − 1.62 = 10.88 m².
    const double fenêtre = 1.40 * dT * 1.00 * 1.62; // 72.58 → 73 W
    const double mur1 = 0.36 * dT * 1.00 * (5 * 2.50 - 1.62); // 125.34 → 125 W
    // Mur 2, droite, 4 m, brique U 0.45, Tau 1 : 10 m².
    const double mur2 = 0.45 * dT * 1.00 * (4 * 2.50); // 144 W
    // Mur 3, bas, 5 m, béton U 0.36, Tau 0.80 : 12.50 m² ; sa ligne dit son Tau.
    const double mur3 = 0.36 * dT * 0.80 * (5 * 2.50); // 115.2 → 115 W
    // Mur 4, gauche, 4 m, béton U 0.36, Tau 1 : 10 m².
    const double mur4 = 0.36 * dT * 1.00 * (4 * 2.50); // 115.2 → 115 W
    // Plancher sur vide sanitaire U 0.30, Tau 0.80, plafond sous combles U 0.20, Tau 1,
    // chacun sur les 20 m² de la pièce.
    const double plancher = 0.30 * dT * 0.80 * 20; // 153.6 → 154 W
    const double plafond = 0.20 * dT * 1.00 * 20; // 128 W
    // Les ponts thermiques : 5 % de la somme des pertes écrites (arrondies au watt) des
    // lignes au-dessus d'eux.
    const double écrites = std::lround(fenêtre) + std::lround(mur1) + std::lround(mur2) + std::lround(mur3)
                           + std::lround(mur4) + std::lround(plancher) + std::lround(plafond); // 854 W
    const double ponts = 0.05 * écrites; // 42.7 → 43 W
    // L'air parasite, perméabilité moyenne : 0.51 m³/h par m² de mur extérieur
    // (10.88 + 10 + 12.50 + 10 = 43.38 m²), 0.68 par m² de fenêtre (1.62 m²), 0.17 par m²
    // de plancher et de plafond (20 m² chacun) ; plus les 30 m³/h de la ventilation.
    const double parasite = 0.51 * 43.38 + 0.68 * 1.62 + 0.17 * 20 + 0.17 * 20; // 30.03 m³/h
    const double débit = 30 + parasite; // 60.03 m³/h
    const double ventilation = 0.34 * dT * débit; // 653.08 → 653 W
    const double total = écrites + std::lround(ponts) + std::lround(ventilation); // 1 550 W

    using PlanPertes::LigneVue;
    const QList<LigneVue> attendues = {
        {Fenêtre, QStringLiteral("1.62"), Watts(fenêtre)},
        {Béton, QStringLiteral("10.88"), Watts(mur1)},
        {Brique, QStringLiteral("10.00"), Watts(mur2)},
        {Béton + QStringLiteral(", Tau 0.80"), QStringLiteral("12.50"), Watts(mur3)},
        {Béton, QStringLiteral("10.00"), Watts(mur4)},
        {Plancher + QStringLiteral(", Tau 0.80"), QStringLiteral("20.00"), Watts(plancher)},
        {Plafond, QStringLiteral("20.00"), Watts(plafond)},
        {QStringLiteral("Ponts thermiques (5.00%)"), QStringLiteral(" "), Watts(ponts)},
        {QStringLiteral("Ventilation"), QStringLiteral("Volume (m³/h)"), QStringLiteral("Pertes (W)")},
        {SimpleFlux30 + QStringLiteral(", plus entrée d'air parasite"), QStringLiteral("60.03"), Watts(ventilation)},
        {QStringLiteral(" "), QStringLiteral("Total (W)"), Watts(total)},
    };
    EXPECT_EQ(Watts(total), QStringLiteral("1\u00A0550"));

    // La fenêtre des déperditions, par le menu de la grille des propriétés, la pièce
    // sélectionnée : région, département, commune.
    QAction* action = f.fenêtre.grillePropriétés()->findChild<QAction*>(QStringLiteral("ActionPertesChaleur"));
    ASSERT_NE(action, nullptr);
    plan.ObjetSélectionné = qint16(pièce);
    QList<LigneVue> vues;
    int ouvertures = 0;
    QTimer::singleShot(0, [&] {
        auto* pertes = qobject_cast<Frm_Deperditions*>(QApplication::activeModalWidget());
        ASSERT_NE(pertes, nullptr);
        ++ouvertures;
        ChoisitDansLaFeuille(*pertes, LigneRégion);
        ChoisitDansLaFeuille(*pertes, LigneDépartement);
        ChoisitDansLaFeuille(*pertes, LigneCommune);
        const Grille& g = *pertes->vueFeuille()->grille();
        EXPECT_EQ(g.texte(LigneCommune, 5), QStringLiteral("Aurillac"));
        EXPECT_EQ(g.texte(LigneAltitude, 5), QStringLiteral("622"));
        EXPECT_EQ(g.texte(LigneTempératureExt, 5), QStringLiteral("-12"));
        EXPECT_EQ(g.texte(LigneTitre, 0), QStringLiteral("Séjour, estimation des pertes de chaleur."));
        vues = PlanPertes::LignesDe(g, PremièreLignePerte + int(attendues.size()) - 1);
        pertes->close();
    });
    action->trigger();
    EXPECT_EQ(ouvertures, 1);
    EXPECT_EQ(vues, attendues);
    // La pièce garde le même total.
    EXPECT_EQ(Partie(plan.ObjetPièceDonnées.at(pièce), 1), Watts(total));
    EXPECT_TRUE(f.messages.montrés().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

} // namespace essai_pertes_piece_tracee
