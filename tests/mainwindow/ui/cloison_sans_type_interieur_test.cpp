// Un mur intérieur n'est jamais fait mur extérieur sans que la personne le choisisse, dans la
// vraie fenêtre principale. La maison de 10 m × 8 m est tracée comme on la trace : ses murs
// extérieurs en une chaîne (la feuille des coefficients U, que le premier dialogue ouvre, ne
// donne au projet que le mur extérieur livré en blocs pleins de béton : aucun type « Mur
// Int. »), puis la cloison à 6 m tracée par « Tracer une paroi intérieure », puis le séjour
// et la chambre avec l'aimant :
//
//   (0, 0) ──────────────────── (600, 0) ───────────────── (1000, 0)
//     │  Séjour et salle à manger  │  Chambre des parents      │
//     │  ouverte sur la cuisine    │  avec dressing            │
//     │                            cloison 5                   │
//   (0, 800) ────────────────── (600, 800) ──────────────── (1000, 800)
//
// - le dialogue de la cloison ne choisit aucun type (ni le mur extérieur que le dialogue du
//   mur précédent a laissé choisi), sa liste le dit, son aide dit pourquoi et comment ajouter
//   un type de mur intérieur ; Tau 0.00 ; « Valider » la laisse cloison ;
// - la feuille du séjour ne compte pas la cloison comme un mur extérieur ;
// - Tab, que l'aide du mur choisi propose, change vraiment son genre : la cloison devient mur
//   extérieur (son dialogue le dit), puis de nouveau cloison, sans type ;
// - « Bibliothèque générale » dans son dialogue, un mur intérieur livré choisi pour le
//   projet : le dialogue le choisit, et la cloison garde son genre avec ce type ; la cloison
//   du dressing, tracée ensuite, le prend d'elle-même ;
// - Tab pendant le tracé d'une chaîne de murs extérieurs, comme l'aide du bouton le dit,
//   trace le segment suivant en mur intérieur.

#include "fenetre_canevas_essai.h"
#include "feuille_u_essai.h"
#include "mene_dialogues.h"
#include "murs_exterieurs_essai.h"
#include "parois_livrees_essai.h"

#include "commun/pixels_test.h"
#include "core/contraste.h"
#include "core/enregistrement_paroi.h"
#include "core/genres_objets.h"
#include "core/grille.h"
#include "core/nombres.h"
#include "core/ui/vue_grille.h"
#include "editor/barre_outils.h"
#include "heatloss/feuille_deperditions.h"
#include "heatloss/ui/frm_deperditions.h"
#include "identification/ui/dialogue_paroi.h"
#include "identification/ui/frm_pieces_identification.h"
#include "mainwindow/ui/frm_principale.h"
#include "walls/bloc_paroi.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace essai_cloison_sans_type_interieur {

using namespace DispositionPertes;
using namespace ParoisLivrées;

namespace {

const QString Séjour = QStringLiteral("Séjour et salle à manger ouverte sur la cuisine");
const QString Chambre = QStringLiteral("Chambre des parents avec dressing");
constexpr int LaCloison = 5, PièceSéjour = 6, PièceChambre = 7, CloisonDressing = 8, MurDuJardin = 9;

const QString ListeSansIntérieur =
    QStringLiteral("Aucun type de mur intérieur (« Mur Int. ») dans le projet : voir l'aide en bas.");
const QString AvisSansIntérieur =
    QStringLiteral("Le projet n'a aucun type de mur intérieur (« Mur Int. ») : ce mur intérieur reste sans type, sa "
                   "perte n'est pas comptée, tant qu'aucun type n'est choisi dans la liste (un type de mur extérieur "
                   "en ferait un mur extérieur).\nPour ajouter un type de mur intérieur au projet : bouton "
                   "« Bibliothèque générale », clic droit avec la touche Majuscule sur le nom d'une paroi « Mur "
                   "Int. » (son fond devient rouge), puis « OK » ; il est alors choisi ici.");

// Ce que le dialogue d'un mur montre, noté à son ouverture.
struct DialogueVu {
    int mur = 0;
    QString typeObjet;   // le genre du trait pendant que le dialogue est ouvert
    int choix = -2;      // l'entrée choisie de la liste (−1 : aucune)
    QString texteListe;  // ce que la liste montre : l'entrée choisie, ou ce qu'elle dit sans elle
    QString tau;
    QString aide;        // la boîte d'aide en bas du dialogue
    bool listeLisible = false; // ce que dit la liste y tient en entier
};

DialogueVu Vu(FenêtreCanevasEssai& f, Frm_ParoiExtSelection& d)
{
    DialogueVu v;
    v.mur = f.étude.plan.ObjetSélectionné;
    v.typeObjet = f.étude.plan.ObjetType.at(v.mur).texte();
    QComboBox* liste = d.types();
    v.choix = liste->currentIndex();
    v.texteListe = v.choix >= 0 ? liste->currentText() : liste->placeholderText();
    v.tau = d.boîteTau()->text();
    v.aide = d.aide()->toPlainText();
    // Ce que dit la liste y tient en entier, et se lit sur son fond (sans la flèche).
    const QRect texte = liste->rect().adjusted(3, 3, -25, -3);
    v.listeLisible = liste->fontMetrics().horizontalAdvance(v.texteListe) + 30 <= liste->width()
                     && ContrasteDuTexte(liste->grab().toImage(), texte) >= ContrasteTexteMinimal;
    return v;
}

// Une pièce tracée avec l'aimant : F3 s'il n'est pas armé, un clic près de chaque coin, le
// clic droit dedans la ferme.
void TraceLaPièce(FenêtreCanevasEssai& f, const QList<QPointF>& coins, QPointF dedans)
{
    f.fenêtre.boutonBarre(BoutonBarre::Surface)->click();
    QApplication::processEvents();
    if (!f.fenêtre.logique().éditeur.état().AimantEnGras)
        f.touche(Qt::Key_F3);
    for (const QPointF& p : coins)
        f.clic(p.x(), p.y());
    f.clic(dedans.x(), dedans.y(), Qt::RightButton);
    f.touche(Qt::Key_Escape);
}

// Le type de la première partie du mur k, tel qu'il est enregistré.
QString TypeEnregistré(const ModèlePlan& plan, int k)
{
    const auto parties = LitParoi(plan.ObjetParoi.at(k));
    return parties && !parties->isEmpty() ? parties->front().typeParoi : QStringLiteral("<illisible>");
}

// Les lignes de la feuille d'une pièce : désignation → surface (m²), dans l'ordre.
QList<std::pair<QString, double>> LignesDeLaFeuille(const Grille& g)
{
    QList<std::pair<QString, double>> lignes;
    for (int l = PremièreLignePerte; l < g.lignes(); ++l)
        if (!g.texte(l, 0).isEmpty())
            lignes << std::pair{g.texte(l, 0), ValeurNumérique(g.texte(l, 5))};
    return lignes;
}

} // namespace

TEST(CloisonSansTypeIntérieur, JamaisFaiteMurExtérieurSansQueLaPersonneLeChoisisse)
{
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    const ModèlePlan& plan = f.étude.plan;
    QList<DialogueVu> vus;
    const auto note = [&](Frm_ParoiExtSelection& d) { vus << Vu(f, d); };
    const auto noteEtValide = [&](Frm_ParoiExtSelection& d) {
        note(d);
        QTest::mouseClick(d.valider(), Qt::LeftButton);
    };

    // --- Les murs extérieurs, d'une chaîne : le projet n'a que le mur en blocs pleins. ---
    ASSERT_NO_FATAL_FAILURE(TraceLesMursExtérieurs(f, dialogues));
    ASSERT_EQ(plan.nombreObjets(), 4);
    const QString murExtérieur = TypeEnregistré(plan, 1);
    ASSERT_TRUE(murExtérieur.startsWith(MurBlocsPleins)) << murExtérieur.toStdString();

    // Une cloison tracée par « Tracer une paroi intérieure », son dialogue noté et validé
    // tel qu'il s'ouvre.
    const auto traceCloison = [&](QPointF a, QPointF b) {
        vus.clear();
        dialogues.murs << noteEtValide;
        f.fenêtre.boutonBarre(BoutonBarre::Cloison)->click();
        f.clic(a.x(), a.y());
        f.clic(b.x(), b.y());
        f.clic(b.x(), b.y(), Qt::RightButton);
        f.touche(Qt::Key_Escape);
    };

    // --- La cloison : aucun type, dit par la liste et l'aide ; Tau 0.00 ; « Valider » la
    // laisse cloison, sans type. ---
    traceCloison({600, 0}, {600, 800});
    ASSERT_EQ(plan.nombreObjets(), LaCloison);
    ASSERT_EQ(vus.size(), 1);
    {
        const DialogueVu& v = vus.front();
        EXPECT_EQ(v.mur, LaCloison);
        EXPECT_EQ(v.typeObjet, TypesObjets::Cloison);
        EXPECT_EQ(v.choix, -1);
        EXPECT_EQ(v.texteListe, ListeSansIntérieur);
        EXPECT_TRUE(v.listeLisible);
        EXPECT_EQ(v.tau, QStringLiteral("0.00"));
        EXPECT_TRUE(v.aide.startsWith(AvisSansIntérieur)) << v.aide.toStdString();
    }
    EXPECT_EQ(plan.ObjetType.at(LaCloison).texte(), TypesObjets::Cloison);
    EXPECT_EQ(TypeEnregistré(plan, LaCloison), QString());

    // --- Le séjour et la chambre ; la feuille du séjour ne compte pas la cloison comme un
    // mur extérieur : 6 + 8 + 6 m de mur extérieur sous 2.50 m ; la cloison, de Tau 0.00,
    // n'y a pas de ligne. ---
    dialogues.pièces << [](Frm_PiecesIdentification& p) { Tape(p.nom()->lineEdit(), Séjour); };
    dialogues.pièces << [](Frm_PiecesIdentification& p) { Tape(p.nom()->lineEdit(), Chambre); };
    ASSERT_NO_FATAL_FAILURE(TraceLaPièce(f, {{8, 8}, {592, 8}, {592, 792}, {8, 792}}, {300, 400}));
    ASSERT_NO_FATAL_FAILURE(TraceLaPièce(f, {{608, 8}, {992, 8}, {992, 792}, {608, 792}}, {800, 400}));
    // Fermer une pièce désarme l'aimant.
    EXPECT_FALSE(f.fenêtre.logique().éditeur.état().AimantEnGras);
    ASSERT_EQ(plan.nombreObjets(), PièceChambre);
    const auto feuilleDe = [&](QPointF dedans) {
        QList<std::pair<QString, double>> lignes;
        dialogues.pertes = [&](Frm_Deperditions& d) {
            lignes = LignesDeLaFeuille(*d.vueFeuille()->grille());
            d.close();
        };
        f.clic(dedans.x(), dedans.y());
        f.pertesParLaGrille();
        f.touche(Qt::Key_Escape);
        return lignes;
    };
    {
        const QList<std::pair<QString, double>> lignes = feuilleDe({300, 400});
        double extérieur = 0;
        int murs = 0;
        QStringList vues;
        for (const auto& [désignation, surface] : lignes) {
            vues << désignation + QStringLiteral(" : ") + QString::number(surface);
            if (désignation == murExtérieur) {
                extérieur += surface;
                ++murs;
            }
        }
        EXPECT_EQ(murs, 3) << vues.join(u'\n').toStdString();
        EXPECT_NEAR(extérieur, (6 + 8 + 6) * 2.50, 0.05) << vues.join(u'\n').toStdString();
        EXPECT_FALSE(vues.join(u'\n').contains(QStringLiteral("n° 5"))) << vues.join(u'\n').toStdString();
    }

    // --- Tab sur la cloison choisie, comme l'aide le propose : elle devient mur extérieur,
    // et son dialogue le montre ; Tab de nouveau : cloison, sans type. ---
    f.clic(600, 300);
    ASSERT_EQ(plan.ObjetSélectionné, LaCloison);
    EXPECT_TRUE(f.fenêtre.boîteAide()->toPlainText().contains(
        QStringLiteral("Touche Tab pour changer mur extérieur en mur intérieur ou inversement.")));
    vus.clear();
    dialogues.murs << noteEtValide << noteEtValide;
    f.touche(Qt::Key_Tab);
    EXPECT_EQ(plan.ObjetType.at(LaCloison).texte(), TypesObjets::MurExtérieur);
    EXPECT_EQ(TypeEnregistré(plan, LaCloison), murExtérieur);
    EXPECT_EQ(plan.ObjetSélectionné, LaCloison);
    f.touche(Qt::Key_Tab);
    EXPECT_EQ(plan.ObjetType.at(LaCloison).texte(), TypesObjets::Cloison);
    EXPECT_EQ(TypeEnregistré(plan, LaCloison), QString());
    ASSERT_EQ(vus.size(), 2);
    EXPECT_EQ(vus[0].typeObjet, TypesObjets::MurExtérieur);
    EXPECT_EQ(vus[0].texteListe, murExtérieur);
    EXPECT_EQ(vus[0].tau, QStringLiteral("1.00"));
    EXPECT_TRUE(vus[0].aide.startsWith(QStringLiteral("Ce trait est maintenant un mur extérieur : sa première partie "
                                                      "prend le type « %1 » et le Tau 1.00.")
                                           .arg(murExtérieur)))
        << vus[0].aide.toStdString();
    EXPECT_EQ(vus[1].typeObjet, TypesObjets::Cloison);
    EXPECT_EQ(vus[1].choix, -1);
    EXPECT_EQ(vus[1].texteListe, ListeSansIntérieur);
    EXPECT_EQ(vus[1].tau, QStringLiteral("0.00"));
    EXPECT_TRUE(vus[1].aide.startsWith(AvisSansIntérieur)) << vus[1].aide.toStdString();
    f.touche(Qt::Key_Escape);

    // --- « Propriétés » de la cloison, puis « Bibliothèque générale » : le premier mur
    // intérieur livré choisi pour le projet, la feuille fermée ; le dialogue le choisit. ---
    QString murIntérieur;
    dialogues.bibliothèque = [&](Frm_Coefficient_U_Calcul& u) {
        const Grille& g = *u.feuille()->grille();
        const int r = LigneDeType(g, QStringLiteral("Mur Int."));
        ASSERT_GT(r, 0);
        murIntérieur = TexteTypeParoi(g.texte(r, ColonneU::Paroi), UDuBloc(g, r));
        ClicGrille(u.feuille(), r, ColonneU::Paroi);
        ClicGrille(u.feuille(), r, ColonneU::Paroi, Qt::RightButton, Qt::ShiftModifier);
        QTest::mouseClick(u.boutonOK(), Qt::LeftButton);
    };
    vus.clear();
    dialogues.murs << [&](Frm_ParoiExtSelection& d) {
        note(d);
        QTest::mouseClick(d.bibliothèqueGénérale(), Qt::LeftButton);
        QApplication::processEvents();
        noteEtValide(d);
    };
    ASSERT_NO_FATAL_FAILURE(f.propriétésDe(600, 300));
    ASSERT_EQ(vus.size(), 2);
    EXPECT_EQ(vus[0].choix, -1);
    EXPECT_FALSE(murIntérieur.isEmpty());
    EXPECT_EQ(vus[1].texteListe, murIntérieur);
    EXPECT_EQ(vus[1].tau, QStringLiteral("0.00"));
    EXPECT_FALSE(vus[1].aide.contains(QStringLiteral("aucun type"))) << vus[1].aide.toStdString();
    EXPECT_EQ(plan.ObjetType.at(LaCloison).texte(), TypesObjets::Cloison);
    EXPECT_EQ(TypeEnregistré(plan, LaCloison), murIntérieur);

    // --- La cloison du dressing, tracée ensuite : le mur intérieur du projet, d'emblée. ---
    traceCloison({600, 450}, {1000, 450});
    ASSERT_EQ(plan.nombreObjets(), CloisonDressing);
    ASSERT_EQ(vus.size(), 1);
    EXPECT_EQ(vus[0].texteListe, murIntérieur);
    EXPECT_EQ(vus[0].tau, QStringLiteral("0.00"));
    EXPECT_EQ(plan.ObjetType.at(CloisonDressing).texte(), TypesObjets::Cloison);
    EXPECT_EQ(TypeEnregistré(plan, CloisonDressing), murIntérieur);
    {
        // La chambre ne compte comme mur extérieur que ses 4 + 8 + 4 m de façade.
        double extérieur = 0;
        for (const auto& [désignation, surface] : feuilleDe({800, 200}))
            if (désignation == murExtérieur)
                extérieur += surface;
        EXPECT_NEAR(extérieur, (4 + 8 + 4) * 2.50, 0.05);
    }

    // --- Le mur du jardin, par « Tracer une paroi extérieure » : Tab dans la boîte de
    // l'angle et de la longueur, comme l'aide du bouton le dit, et le segment est tracé en
    // mur intérieur ; son dialogue lui donne le mur intérieur du projet. ---
    vus.clear();
    dialogues.murs << noteEtValide;
    f.fenêtre.boutonBarre(BoutonBarre::MurExtérieur)->click();
    EXPECT_TRUE(f.fenêtre.boîteAide()->toPlainText().contains(
        QStringLiteral("Touche Tab pour changer le type de trait en cours de saisie continue, Mur extérieur - Mur "
                       "intérieur.")));
    f.clic(1000, 800);
    f.souris(QEvent::MouseMove, f.pixel(1300, 800));
    QTest::qWait(250);
    QLineEdit* boîte = f.fenêtre.saisieFlottante();
    ASSERT_TRUE(boîte->isVisible());
    QTest::keyClick(boîte, Qt::Key_Tab);
    QApplication::processEvents();
    f.clic(1300, 800);
    f.clic(1300, 800, Qt::RightButton);
    f.touche(Qt::Key_Escape);
    ASSERT_EQ(plan.nombreObjets(), MurDuJardin);
    EXPECT_EQ(plan.ObjetType.at(MurDuJardin).texte(), TypesObjets::Cloison);
    ASSERT_EQ(vus.size(), 1);
    EXPECT_EQ(vus[0].typeObjet, TypesObjets::Cloison);
    EXPECT_EQ(vus[0].texteListe, murIntérieur);

    // Aucun mur n'a changé de genre en silence : les quatre façades restent extérieures.
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(plan.ObjetType.at(k).texte(), TypesObjets::MurExtérieur) << k;
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

} // namespace essai_cloison_sans_type_interieur
