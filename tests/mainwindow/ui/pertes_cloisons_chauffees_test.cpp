// La cloison entre deux pièces chauffées à des températures différentes, dans la vraie
// fenêtre principale : une maison de 8 m × 4.50 m à Grenoble (−11 °C) tracée comme on la
// trace, ses murs extérieurs en une chaîne (un clic à chaque coin, fermée sur son départ),
// la cloison ensuite, de haut en bas, validée telle que son dialogue l'ouvre (Tau 0.00, entre
// pièces chauffées) ; la chambre puis la salle de bains fermées et identifiées. Les parois
// livrées (parois_livrees_essai.h) : mur en blocs pleins U 0.31, cloison en plaques de
// plâtre U 1.84, plancher sur vide sanitaire U 0.32 (Tau 0.80), plafond sous combles U 0.13 ;
// ponts thermiques 5 %, perméabilité moyenne, simple flux 30 m³/h ; 2.50 m sous plafond.
//
//   (0, 0) ───── mur 1 ───── (300, 0) ─────────────── (800, 0)
//     │  Salle de bains        │      Chambre            │
//   mur 4   (objet 7)       cloison 5  (objet 6)        mur 2
//     │                        │                         │
//   (0, 450) ──── mur 3 ──── (300, 450) ─────────── (800, 450)
//
// La plus chaude des deux perd vers l'autre par la cloison : U × 11.25 m² × l'écart, sur
// une ligne de sa feuille qui nomme la pièce en face et sa température ; la plus froide ne
// déduit rien ; à la même température, rien. La température tapée dans le dialogue d'une
// pièce (« 2 » en allant vers « 24 ») ne change rien dans l'autre avant d'être entière ;
// entière (Tab), l'autre est recalculée sans attendre la fermeture du dialogue. Un Tau donné
// à la cloison reste le sien, mais la cloison ne compte jamais que pour la plus chaude : à la
// même température, ni l'une ni l'autre ne perd par lui ; la chambre repassée à 18 °C, la
// salle de bains perd par lui, sur une ligne qui nomme la chambre et le Tau. L'air, lui,
// passe par la cloison d'un Tau au-dessus de 0 dans l'une et l'autre pièce, quelle que soit
// celle qui compte sa perte : l'air d'une pièce ne suit pas le thermostat de sa voisine.
// Aucune boîte de message de toute l'étude.
//
// À la main, chaque perte arrondie au watt comme la feuille l'écrit :
// - salle de bains, 3 m × 4.50 m = 13.50 m², à 22 °C (ΔT 33) : murs du haut et du bas 7.50 m²,
//   0.31 × 33 × 7.50 = 76.7 → 77 chacun ; mur de gauche 11.25 m², 115.1 → 115 ; plancher 0.32
//   × 33 × 0.80 × 13.50 = 114.0 → 114 ; plafond 0.13 × 33 × 13.50 = 57.9 → 58 ; air 30 + 0.51
//   × 26.25 + 0.17 × 13.50 × 2 = 47.98 m³/h, ventilation 0.34 × 33 × 47.98 = 538.3 → 538 ;
//   · vers la chambre à 18 °C, cloison 1.84 × 4 × 11.25 = 82.8 → 83 : somme 524, ponts 26.2
//     → 26, total 524 + 26 + 538 = 1 088 W ;
//   · la chambre à 22 °C ou plus chaude : somme 441, ponts 22.05 → 22, total 1 001 W ;
//   · la cloison de Tau 0.50, la chambre plus froide : 1.84 × 33 × 0.50 × 11.25 = 341.6 →
//     342, et l'air compte sa surface (0.17 × 11.25) : 49.89 m³/h, ventilation 559.8 → 560 ;
//     somme 783, ponts 39.15 → 39, total 783 + 39 + 560 = 1 382 W ; la chambre à 22 °C aussi,
//     pas de perte par la cloison, mais son air y passe toujours : somme 441, ponts 22,
//     ventilation 560, total 1 023 W ;
// - chambre, 5 m × 4.50 m = 22.50 m², air 30 + 0.51 × 36.25 + 0.17 × 22.50 × 2 = 56.14 m³/h :
//   · à 18 °C (ΔT 29) : murs 112 + 101 + 112, plancher 167, plafond 85 : somme 577, ponts
//     28.85 → 29, ventilation 0.34 × 29 × 56.14 = 553.5 → 554, total 1 160 W ;
//   · à 24 °C (ΔT 35) : murs 136 + 122 + 136, vers la salle de bains à 22 °C 1.84 × 2 ×
//     11.25 = 41.4 → 41, plancher 202, plafond 102 : somme 739, ponts 36.95 → 37,
//     ventilation 668.0 → 668, total 1 444 W ;
//   · à 22 °C (ΔT 33) : murs 128 + 115 + 128, plancher 190, plafond 97 : somme 658, ponts
//     32.9 → 33, ventilation 629.9 → 630, total 1 321 W ;
//   · à 22 °C, la cloison de Tau 0.50 : pas de perte par elle, comme la salle de bains à la
//     même température, mais son air : 56.14 + 0.17 × 11.25 = 58.05 m³/h, ventilation 0.34 ×
//     33 × 58.05 = 651.3 → 651 ; somme 658, ponts 33, total 1 342 W ;
//   · de nouveau à 18 °C, la cloison de Tau 0.50 : pas de perte vers la salle de bains, plus
//     chaude, mais son air (58.05 m³/h) : ventilation 0.34 × 29 × 58.05 = 572.4 → 572 ; somme
//     577, ponts 29, total 1 178 W.

#include "fenetre_canevas_essai.h"
#include "grille_proprietes_essai.h"
#include "lignes_feuille_essai.h"
#include "maison_grenoble_essai.h"
#include "mene_dialogues.h"
#include "murs_exterieurs_essai.h"
#include "parois_livrees_essai.h"
#include "site_essai.h"

#include "editor/barre_outils.h"
#include "heatloss/cloisons_chauffees.h"
#include "heatloss/feuille_deperditions.h"
#include "heatloss/pertes_changees.h"
#include "heatloss/ui/frm_deperditions.h"
#include "identification/ui/dialogue_paroi.h"
#include "identification/ui/frm_pieces_identification.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace essai_pertes_cloisons_chauffees {

using namespace ParoisLivrées;
using namespace DispositionPertes;
using namespace LignesFeuille;

namespace {

const QPointF DansLaSalleDeBains(150, 225), DansLaChambre(550, 225);
constexpr int Chambre = 6, SalleDeBains = 7;

// Ce que montre la feuille d'une pièce, ouverte par le menu de la grille des propriétés, la
// pièce cliquée : ses lignes qui nomment une pièce en face, et son total.
struct Feuille {
    QList<Ligne> versUnePièce;
    QString total;
    QString aide = {}; // la bande d'aide, la première ligne vers une pièce cliquée
};

Feuille FeuilleDe(FenêtreCanevasEssai& f, MèneDialogues& dialogues, QPointF dans)
{
    Feuille r;
    const auto lecture = [&](Frm_Deperditions& d) {
        const Grille& g = *d.vueFeuille()->grille();
        for (int l = PremièreLignePerte; l < g.lignes(); ++l) {
            if (TextesPertes::EstLigneVersUnePièce(g.texte(l, 0))) {
                r.versUnePièce.append({g.texte(l, 0), g.texte(l, 5), g.texte(l, 7)});
                if (r.aide.isEmpty()) {
                    ClicGrille(d.vueFeuille(), l, 7);
                    r.aide = d.aide()->text();
                }
            }
            if (g.texte(l, 5) == QStringLiteral("Total (W)")) {
                r.total = g.texte(l, 7);
                break;
            }
        }
        d.close();
    };
    MontreLaFeuille(f, dialogues, dans, lecture);
    return r;
}

// La perte que la pièce `k` garde dans ses données.
QString Gardée(const ModèlePlan& plan, int k)
{
    return Partie(plan.ObjetPièceDonnées.at(k), 1).value_or(QString());
}

// Un caractère tapé dans une boîte, comme au clavier.
void TapeUn(QLineEdit* boîte, QChar c)
{
    QTest::sendKeyEvent(QTest::Press, boîte, Qt::Key_unknown, QString(c), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, boîte, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Ce qu'on voit pendant qu'une température se tape dans le dialogue d'une pièce : après
// chaque caractère, puis après Tab, la perte que l'autre pièce garde.
struct Frappe {
    QStringList autreAprèsChaqueCaractère;
    QString autreAprèsTab;
};

// Le dialogue de la pièce ouvert par « Propriétés » : sa température effacée, `température`
// tapée caractère après caractère, puis Tab ; `autre` la pièce en face.
Frappe TapeLaTempérature(FenêtreCanevasEssai& f, MèneDialogues& dialogues, QPointF dans, const QString& température,
                         int autre)
{
    Frappe r;
    dialogues.pièce = [&](Frm_PiecesIdentification& d) {
        QLineEdit* boîte = d.boîte(6);
        boîte->setFocus();
        boîte->selectAll();
        for (const QChar c : température) {
            TapeUn(boîte, c);
            QApplication::processEvents();
            r.autreAprèsChaqueCaractère << Gardée(f.étude.plan, autre);
        }
        QTest::keyClick(boîte, Qt::Key_Tab);
        QApplication::processEvents();
        r.autreAprèsTab = Gardée(f.étude.plan, autre);
    };
    f.touche(Qt::Key_Escape);
    f.propriétésDe(dans.x(), dans.y());
    dialogues.pièce = {};
    f.touche(Qt::Key_Escape);
    return r;
}

} // namespace

TEST(PertesCloisonsChauffées, LaPlusChaudePerdVersLautreQuandSaTempératureEstEntière)
{
    FenêtreCanevasEssai f([](DossierEssai& d) { MaisonDeGrenoble::ÉcritLaFiche(d); });
    MèneDialogues dialogues;
    Types t;
    const ModèlePlan& plan = f.étude.plan;
    dialogues.bibliothèque = [&t](Frm_Coefficient_U_Calcul& u) { ChoisitLesTypes(u, t); };

    // Les murs extérieurs, puis la cloison, son Tau tel que son dialogue le donne.
    QString tauDeLaCloison;
    dialogues.murs << Paroi(t, t.mur) << Paroi(t, t.mur) << Paroi(t, t.mur) << Paroi(t, t.mur)
                   << [&](Frm_ParoiExtSelection& d) {
                          tauDeLaCloison = d.boîteTau()->text();
                          Paroi(t, t.cloison)(d);
                      };
    f.fenêtre.boutonBarre(BoutonBarre::MurExtérieur)->click();
    for (const QPointF& p : {QPointF(0, 0), QPointF(800, 0), QPointF(800, 450), QPointF(0, 450), QPointF(0, 0)})
        f.clic(p.x(), p.y());
    f.clic(0, 0, Qt::RightButton);
    f.fenêtre.boutonBarre(BoutonBarre::Cloison)->click();
    f.clic(300, 0);
    f.clic(300, 450);
    f.clic(300, 450, Qt::RightButton);
    f.touche(Qt::Key_Escape);
    ASSERT_EQ(dialogues.mursMenés, 5);
    ASSERT_EQ(plan.nombreObjets(), 5);
    EXPECT_EQ(tauDeLaCloison, QStringLiteral("0.00"));
    EXPECT_EQ(t.cloison.entrée.section(QStringLiteral(", ("), -1), QStringLiteral("1.84 W/m².K)"));
    ChoisitLeSite(f, dialogues, QStringLiteral("Auvergne-Rhône-Alpes"), QStringLiteral("Isère"),
                  QStringLiteral("Grenoble"));
    ASSERT_EQ(f.étude.déperditions.températureExtérieure(), QStringLiteral("-11"));

    // La chambre à 18 °C, puis la salle de bains : sa température tapée comme on la tape
    // (« 2 », puis « 22 », puis Tab), la chambre n'en sait rien pendant la frappe.
    f.messages.vide();
    dialogues.pièces << Pièce(t, QStringLiteral("Chambre"), QStringLiteral("18"));
    TraceLaPièce(f, 300, 0, 800, 450);
    f.touche(Qt::Key_Escape);
    ASSERT_EQ(plan.nombreObjets(), 6);
    const QString chambreSeule = Gardée(plan, Chambre);
    QStringList chambrePendantLaFrappe;
    QString perteMontréeÀ2, perteMontréeÀ22;
    dialogues.pièces << [&](Frm_PiecesIdentification& d) {
        Pièce(t, QStringLiteral("Salle de bains"), QStringLiteral("18"))(d);
        QLineEdit* boîte = d.boîte(6);
        boîte->setFocus();
        boîte->selectAll();
        TapeUn(boîte, u'2');
        QApplication::processEvents();
        chambrePendantLaFrappe << Gardée(plan, Chambre);
        perteMontréeÀ2 = d.boîte(7)->text();
        TapeUn(boîte, u'2');
        QApplication::processEvents();
        chambrePendantLaFrappe << Gardée(plan, Chambre);
        perteMontréeÀ22 = d.boîte(7)->text();
        QTest::keyClick(boîte, Qt::Key_Tab);
        QApplication::processEvents();
        chambrePendantLaFrappe << Gardée(plan, Chambre);
    };
    TraceLaPièce(f, 0, 0, 300, 450);
    f.touche(Qt::Key_Escape);
    ASSERT_EQ(dialogues.piècesMenées, 2);
    ASSERT_EQ(plan.nombreObjets(), 7);
    // À 2 °C, la salle de bains serait plus froide que la chambre : rien ne s'y compare.
    EXPECT_EQ(chambrePendantLaFrappe, QStringList(3, chambreSeule));
    EXPECT_EQ(chambreSeule, QStringLiteral("1\u00A0160"));
    EXPECT_EQ(perteMontréeÀ22, QStringLiteral("1\u00A0088"));
    EXPECT_NE(perteMontréeÀ2, perteMontréeÀ22);

    const QString versLaChambre18 = TextesPertes::VersLaPièce(t.cloison.entrée, QStringLiteral("Chambre"), QStringLiteral("18"));
    const QString versLaSalleDeBains22 =
        TextesPertes::VersLaPièce(t.cloison.entrée, QStringLiteral("Salle de bains"), QStringLiteral("22"));
    ASSERT_TRUE(versLaChambre18.endsWith(QStringLiteral(" vers la pièce « Chambre » à 18 °C")))
        << versLaChambre18.toStdString();

    // Chaque étape : un geste, puis les feuilles des deux pièces, leurs pertes gardées et
    // celles qu'un recalcul de tout le plan donne.
    struct Étape {
        const char* quoi;
        std::function<void()> geste;
        Feuille salleDeBains, chambre;
    };
    const QList<Étape> étapes = {
        {"la salle de bains à 22 °C, la chambre à 18 °C", {},
         {{{versLaChambre18, QStringLiteral("11.25"), QStringLiteral("83")}}, QStringLiteral("1\u00A0088")},
         {{}, QStringLiteral("1\u00A0160")}},
        {"la chambre passée à 24 °C : la salle de bains recalculée dès la température entière",
         [&] {
             const Frappe frappe = TapeLaTempérature(f, dialogues, DansLaChambre, QStringLiteral("24"), SalleDeBains);
             EXPECT_EQ(frappe.autreAprèsChaqueCaractère, QStringList(2, QStringLiteral("1\u00A0088")));
             EXPECT_EQ(frappe.autreAprèsTab, QStringLiteral("1\u00A0001"));
         },
         {{}, QStringLiteral("1\u00A0001")},
         {{{versLaSalleDeBains22, QStringLiteral("11.25"), QStringLiteral("41")}}, QStringLiteral("1\u00A0444")}},
        {"la chambre passée à 22 °C : à la même température, rien",
         [&] {
             const Frappe frappe = TapeLaTempérature(f, dialogues, DansLaChambre, QStringLiteral("22"), SalleDeBains);
             EXPECT_EQ(frappe.autreAprèsChaqueCaractère, QStringList(2, QStringLiteral("1\u00A0001")));
             EXPECT_EQ(frappe.autreAprèsTab, QStringLiteral("1\u00A0001"));
         },
         {{}, QStringLiteral("1\u00A0001")},
         {{}, QStringLiteral("1\u00A0321")}},
        {"le Tau 0.50 donné à la cloison : à la même température, ni l'une ni l'autre ne perd par lui, "
         "l'air passe par lui dans l'une et l'autre",
         [&] {
             dialogues.murs << Paroi(t, t.cloison, 0, 0, QStringLiteral("0.50"));
             f.touche(Qt::Key_Escape);
             f.propriétésDe(300, 300);
             f.touche(Qt::Key_Escape);
             EXPECT_EQ(dialogues.mursMenés, 6);
         },
         {{}, QStringLiteral("1\u00A0023")},
         {{}, QStringLiteral("1\u00A0342")}},
        {"la chambre repassée à 18 °C : la salle de bains, plus chaude, perd par le Tau 0.50",
         [&] {
             const Frappe frappe = TapeLaTempérature(f, dialogues, DansLaChambre, QStringLiteral("18"), SalleDeBains);
             EXPECT_EQ(frappe.autreAprèsTab, QStringLiteral("1\u00A0382"));
         },
         {{{TextesPertes::AvecTauVersLaPièce(t.cloison.entrée, QStringLiteral("0.50"), QStringLiteral("Chambre"),
                                             QStringLiteral("18")),
            QStringLiteral("11.25"), QStringLiteral("342")}},
          QStringLiteral("1\u00A0382")},
         {{}, QStringLiteral("1\u00A0178")}},
    };
    for (const Étape& é : étapes) {
        SCOPED_TRACE(é.quoi);
        if (é.geste)
            é.geste();
        const Feuille salleDeBains = FeuilleDe(f, dialogues, DansLaSalleDeBains);
        const Feuille chambre = FeuilleDe(f, dialogues, DansLaChambre);
        EXPECT_EQ(salleDeBains.versUnePièce, é.salleDeBains.versUnePièce);
        EXPECT_EQ(salleDeBains.total, é.salleDeBains.total);
        EXPECT_EQ(chambre.versUnePièce, é.chambre.versUnePièce);
        EXPECT_EQ(chambre.total, é.chambre.total);
        for (const Feuille* vue : {&salleDeBains, &chambre})
            if (!vue->versUnePièce.isEmpty()) {
                EXPECT_TRUE(vue->aide.contains(QStringLiteral("perd vers la pièce en face, p")))
                    << vue->aide.toStdString();
            }
        EXPECT_EQ(PertesGardées(plan), (QStringList{é.chambre.total, é.salleDeBains.total}));
        EXPECT_EQ(PertesRecalculées(f.étude), PertesGardées(plan));
    }
    // Une température changée qui change la perte de la salle de bains le lui dit, avec ses
    // deux pertes ; à la même température (22 °C), sa perte ne change pas : rien.
    const QString sdb = QStringLiteral("Salle de bains"), chambre = QStringLiteral("Chambre");
    EXPECT_EQ(f.messages.textes(),
              (QStringList{TextesPertes::PerteChangée(sdb, QStringLiteral("1\u00A0088"), QStringLiteral("1\u00A0001"), {},
                                                      {{chambre, QStringLiteral("18"), QStringLiteral("24")}}),
                           TextesPertes::PerteChangée(sdb, QStringLiteral("1\u00A0023"), QStringLiteral("1\u00A0382"), {},
                                                      {{chambre, QStringLiteral("22"), QStringLiteral("18")}})}));
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

} // namespace essai_pertes_cloisons_chauffees
