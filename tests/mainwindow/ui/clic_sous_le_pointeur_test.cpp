// Le clic sur le canevas de la vraie fenêtre principale choisit ce qui est sous le pointeur,
// quel que soit l'ordre du tracé. La maison de 10 m × 8 m tracée comme on la trace : les murs
// extérieurs d'une seule chaîne, la cloison à 6 m, les deux pièces avec l'aimant (F3, un
// clic près de chaque coin), puis, les pièces faites, une cloison en travers de la chambre
// et un texte posé dans le séjour :
//
//   (0, 0) ──────────────────── (600, 0) ───────────────── (1000, 0)
//     │  Séjour et salle à manger  │  Chambre des parents      │
//     │  ouverte sur la cuisine    │  avec dressing            │
//     │                         (600, 450) ── cloison ── (1000, 450)
//     │  Cellier sous l'escalier   │                           │
//   (0, 800) ────────────────── (600, 800) ──────────────── (1000, 800)
//
// - un clic sur la cloison tracée après les pièces la choisit : la grille dit « Paroi int. »
//   et ses 4 m, et « Propriétés », même après que le pointeur a survolé la chambre, ouvre le
//   dialogue de cette paroi ; « Déplacer » la prend, et « Gommer » l'efface, elle seule ;
// - un clic dans la chambre, loin d'elle, de part et d'autre, choisit la chambre ;
// - un clic sur le texte choisit le texte, et « Propriétés » le montre ;
// - comme avant, la cloison et le mur tracés avant les pièces se choisissent sur leur côté.

#include "fenetre_canevas_essai.h"
#include "grille_proprietes_essai.h"
#include "mene_dialogues.h"
#include "murs_exterieurs_essai.h"
#include "parois_livrees_essai.h"

#include "core/genres_objets.h"
#include "core/liste_coordonnees.h"
#include "editor/barre_outils.h"
#include "editor/ui/frm_texte.h"
#include "heatloss/cotes_pres_des_murs.h"
#include "heatloss/moteur_deperditions.h"
#include "identification/ui/dialogue_paroi.h"
#include "identification/ui/frm_pieces_identification.h"
#include "mainwindow/ui/frm_principale.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <utility>

namespace essai_clic_sous_le_pointeur {

using namespace ParoisLivrées;

namespace {

const QString Séjour = QStringLiteral("Séjour et salle à manger ouverte sur la cuisine");
const QString Chambre = QStringLiteral("Chambre des parents avec dressing");
const QString Cellier = QStringLiteral("Cellier sous l'escalier");
const QPointF PointDuTexte(120, 560);
// Les objets du plan, dans l'ordre du tracé.
constexpr int CloisonAvant = 5, PièceSéjour = 6, PièceChambre = 7, CloisonAprès = 8, LeTexte = 9;

bool AimantArmé(FenêtreCanevasEssai& f)
{
    return f.fenêtre.logique().éditeur.état().AimantEnGras;
}

// Une pièce tracée avec l'aimant : F3 s'il n'est pas armé, un clic près de chaque coin (il
// s'accroche au bout de mur le plus proche), le clic droit dedans la ferme.
void TraceLaPièce(FenêtreCanevasEssai& f, const QList<QPointF>& coins, QPointF dedans)
{
    f.fenêtre.boutonBarre(BoutonBarre::Surface)->click();
    QApplication::processEvents();
    if (!AimantArmé(f))
        f.touche(Qt::Key_F3);
    ASSERT_TRUE(AimantArmé(f));
    for (const QPointF& p : coins)
        f.clic(p.x(), p.y());
    f.clic(dedans.x(), dedans.y(), Qt::RightButton);
    // Le dialogue de la pièce fermé, les touches vont de nouveau au canevas.
    ASSERT_NE(f.fenêtre.focusWidget(), nullptr);
    EXPECT_EQ(f.fenêtre.focusWidget()->objectName(), QStringLiteral("Picture2"));
    f.touche(Qt::Key_Escape);
}

// Les sommets d'une pièce : les débuts de ses côtés.
QList<QPointF> Sommets(const ModèlePlan& plan, int k)
{
    const QList<double> x = LitListeCoordonnées(plan.ObjetX1.at(k).texte());
    const QList<double> y = LitListeCoordonnées(plan.ObjetY1.at(k).texte());
    QList<QPointF> s;
    for (qsizetype i = 0; i < std::min(x.size(), y.size()); ++i)
        s << QPointF(x[i], y[i]);
    return s;
}

QLineF LigneDe(const ModèlePlan& plan, int k)
{
    return {plan.ObjetX1.at(k).nombre(), plan.ObjetY1.at(k).nombre(), plan.ObjetX2.at(k).nombre(),
            plan.ObjetY2.at(k).nombre()};
}

// La maison tracée comme on la trace : les murs extérieurs d'une chaîne, un clic à chaque
// coin, fermée sur son départ ; la feuille des coefficients U, que le premier dialogue
// ouvre, y marque les types livrés ; puis la cloison ; puis le séjour et la chambre avec
// l'aimant, désarmé ensuite.
void TraceLaMaisonEtSesPièces(FenêtreCanevasEssai& f, MèneDialogues& dialogues, Types& t)
{
    dialogues.bibliothèque = [&t](Frm_Coefficient_U_Calcul& u) { ChoisitLesTypes(u, t); };
    dialogues.murs << Paroi(t, t.mur) << Paroi(t, t.mur) << Paroi(t, t.mur) << Paroi(t, t.mur)
                   << Paroi(t, t.cloison);
    TraceLaChaîneEtLaCloison(f, {1000, 800}, 600);
    f.touche(Qt::Key_Escape);
    ASSERT_EQ(dialogues.bibliothèquesMenées, 1);
    ASSERT_EQ(f.étude.plan.nombreObjets(), CloisonAvant);
    ASSERT_EQ(f.étude.plan.ObjetType.at(CloisonAvant).texte(), TypesObjets::Cloison);

    dialogues.pièces << [](Frm_PiecesIdentification& p) { Tape(p.nom()->lineEdit(), Séjour); };
    dialogues.pièces << [](Frm_PiecesIdentification& p) { Tape(p.nom()->lineEdit(), Chambre); };
    ASSERT_NO_FATAL_FAILURE(TraceLaPièce(f, {{8, 8}, {592, 8}, {592, 792}, {8, 792}}, {300, 400}));
    ASSERT_NO_FATAL_FAILURE(TraceLaPièce(f, {{608, 8}, {992, 8}, {992, 792}, {608, 792}}, {800, 400}));
    // Fermer une pièce désarme l'aimant ; F3, qui atteint le canevas, le réarme et le désarme.
    EXPECT_FALSE(AimantArmé(f));
    f.touche(Qt::Key_F3);
    EXPECT_TRUE(AimantArmé(f));
    f.touche(Qt::Key_F3);
    EXPECT_FALSE(AimantArmé(f));
    ASSERT_EQ(dialogues.piècesMenées, 2);
    const ModèlePlan& plan = f.étude.plan;
    ASSERT_EQ(plan.nombreObjets(), PièceChambre);
    EXPECT_EQ(Sommets(plan, PièceSéjour), (QList<QPointF>{{0, 0}, {600, 0}, {600, 800}, {0, 800}}));
    EXPECT_EQ(Sommets(plan, PièceChambre), (QList<QPointF>{{600, 0}, {1000, 0}, {1000, 800}, {600, 800}}));
}

// La fenêtre de saisie d'un texte menée par l'essai : `texteÀTaper` y est tapé, puis « OK ».
std::function<bool(QWidget&)> SaisieDuTexte(QString& texteÀTaper)
{
    return [&texteÀTaper](QWidget& w) {
        auto* t = qobject_cast<Frm_Texte*>(&w);
        if (!t)
            return false;
        auto* zone = t->findChild<QPlainTextEdit*>(QStringLiteral("RichTextBox1"));
        if (zone && !texteÀTaper.isEmpty())
            QTest::keyClicks(zone, std::exchange(texteÀTaper, QString()));
        QTest::mouseClick(t->findChild<QToolButton*>(QStringLiteral("Command1")), Qt::LeftButton);
        return true;
    };
}

} // namespace

TEST(ClicSousLePointeur, LaCloisonTracéeAprèsLesPiècesLeTexteEtLesPièces)
{
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    // La fenêtre de saisie d'un texte : ce qu'elle montre à son ouverture est noté ; le texte
    // prévu y est tapé, puis « OK ».
    QString texteÀTaper;
    QStringList textesMontrés;
    dialogues.autre = [&](QWidget& w) {
        auto* t = qobject_cast<Frm_Texte*>(&w);
        if (!t)
            return false;
        auto* zone = t->findChild<QPlainTextEdit*>(QStringLiteral("RichTextBox1"));
        textesMontrés << (zone ? zone->toPlainText() : QStringLiteral("<sans zone>"));
        if (zone && !texteÀTaper.isEmpty())
            QTest::keyClicks(zone, std::exchange(texteÀTaper, QString()));
        QTest::mouseClick(t->findChild<QToolButton*>(QStringLiteral("Command1")), Qt::LeftButton);
        return true;
    };

    // --- La maison, ses murs, sa cloison et ses deux pièces, tracés comme on les trace. ---
    Types t;
    ASSERT_NO_FATAL_FAILURE(TraceLaMaisonEtSesPièces(f, dialogues, t));
    const ModèlePlan& plan = f.étude.plan;

    // La cloison du dressing, en travers de la chambre, puis le texte dans le séjour.
    dialogues.murs << Paroi(t, t.cloison);
    f.fenêtre.boutonBarre(BoutonBarre::Cloison)->click();
    f.clic(600, 450);
    f.clic(1000, 450);
    f.clic(1000, 450, Qt::RightButton);
    f.touche(Qt::Key_Escape);
    ASSERT_EQ(plan.nombreObjets(), CloisonAprès);
    EXPECT_EQ(plan.ObjetType.at(CloisonAprès).texte(), TypesObjets::Cloison);
    EXPECT_EQ(LigneDe(plan, CloisonAprès), QLineF(600, 450, 1000, 450));
    // La chambre, qu'on n'a pas encore tracée de nouveau de chaque côté de la cloison, dit
    // qu'elle passe dans la pièce.
    EXPECT_EQ(f.messages.textes(), QStringList{TextesPertes::MurDansLaPièce(Chambre, CloisonAprès, QStringLiteral("4.00"),
                                                                            QStringLiteral("4.00"), false)});
    f.messages.vide();
    texteÀTaper = Cellier;
    f.fenêtre.boutonBarre(BoutonBarre::TexteMultiple)->click();
    f.clic(PointDuTexte.x(), PointDuTexte.y());
    ASSERT_EQ(plan.nombreObjets(), LeTexte);
    EXPECT_EQ(plan.ObjetType.at(LeTexte).texte(), Cellier);
    EXPECT_EQ(dialogues.mursMenés, 6);
    textesMontrés.clear();

    // --- Les clics. ---
    // Ce que « Propriétés » ouvre, pour la paroi, la pièce ou le texte choisis.
    QString ouvert;
    dialogues.murs.clear();
    dialogues.pièce = [&ouvert](Frm_PiecesIdentification& p) { ouvert = p.nom()->currentText(); };
    struct Cas {
        const char* quoi;
        QPointF point;
        QList<std::pair<QString, QString>> grille; // libellé, valeur
        QString aide;                              // le début de la bande d'aide
        int objet;                                 // l'objet choisi
        QString propriétés;                        // ce que « Propriétés » ouvre ; vide : pas pressé
        std::optional<BoutonBarre> commande = std::nullopt; // pressée avant le clic
    };
    const QString paroi4m = QStringLiteral("Identification de la paroi (Longueur = 4.00 m) :");
    const QString surface = QStringLiteral("Élément sélectionné : Surface.");
    const QList<Cas> cas = {
        {"sur la cloison tracée après les pièces, en travers de la chambre",
         {800, 450},
         {{"Nom Partie 1", "Paroi int."}, {"Long (m)", "4.000"}},
         QStringLiteral("Élément sélectionné : Paroi int. (8)."),
         CloisonAprès,
         paroi4m},
        {"à deux pixels sous cette cloison",
         {700, 460},
         {{"Nom Partie 1", "Paroi int."}, {"Long (m)", "4.000"}},
         QStringLiteral("Élément sélectionné : Paroi int. (8)."),
         CloisonAprès,
         {}},
        {"dans la chambre, loin de la cloison", {800, 200}, {{LibellesProprietes::Nom, Chambre}}, surface,
         PièceChambre, Chambre},
        {"dans le dressing, de l'autre côté de la cloison", {800, 650}, {{LibellesProprietes::Nom, Chambre}},
         surface, PièceChambre, {}},
        {"sur le texte posé dans le séjour",
         PointDuTexte + QPointF(20, 10),
         {{"Nom : ", "Etiquette"}, {"Texte : ", Cellier}},
         QStringLiteral("Élément sélectionné : Etiquette."),
         LeTexte,
         Cellier},
        {"dans le séjour, à côté du texte", {300, 300}, {{LibellesProprietes::Nom, Séjour}}, surface, PièceSéjour,
         {}},
        {"sur la cloison tracée avant les pièces, leur côté commun",
         {600, 200},
         {{"Nom Partie 1", "Paroi int."}, {"Long (m)", "8.000"}},
         QStringLiteral("Élément sélectionné : Paroi int. (5)."),
         CloisonAvant,
         {}},
        {"sur le mur du haut, le côté du séjour",
         {300, 0},
         {{"Nom Partie 1", "Paroi ext."}, {"Long (m)", "10.000"}},
         QStringLiteral("Élément sélectionné : Paroi ext. (1)."),
         1,
         {}},
        {"« Déplacer » armé, sur la cloison tracée après les pièces",
         {800, 450},
         {{"Nom Partie 1", "Paroi int."}},
         QStringLiteral("2 - Choix du point de base du déplacement."),
         CloisonAprès,
         {},
         BoutonBarre::Déplacer},
    };
    QPushButton* propriétés = f.fenêtre.findChild<QPushButton*>(QStringLiteral("Command4"));
    ASSERT_NE(propriétés, nullptr);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        if (c.commande)
            f.fenêtre.boutonBarre(*c.commande)->click();
        f.clic(c.point.x(), c.point.y());
        EXPECT_EQ(plan.ObjetSélectionné, c.objet);
        for (const auto& [libellé, valeur] : c.grille)
            EXPECT_EQ(Propriété(f.étude, libellé), valeur) << libellé.toStdString();
        EXPECT_TRUE(f.fenêtre.boîteAide()->toPlainText().startsWith(c.aide))
            << f.fenêtre.boîteAide()->toPlainText().toStdString();
        if (!c.propriétés.isEmpty()) {
            // Le pointeur passe sur la chambre en allant au bouton : rien ne change de choix.
            f.souris(QEvent::MouseMove, f.pixel(900, 150));
            QTest::qWait(130);
            EXPECT_EQ(plan.ObjetSélectionné, c.objet);
            ouvert.clear();
            textesMontrés.clear();
            dialogues.murs << [&ouvert](Frm_ParoiExtSelection& d) {
                ouvert = d.cadrePartie()->title();
                QTest::mouseClick(d.valider(), Qt::LeftButton);
            };
            ASSERT_TRUE(propriétés->isVisible());
            QTest::mouseClick(propriétés, Qt::LeftButton);
            QApplication::processEvents();
            dialogues.murs.clear();
            EXPECT_EQ(textesMontrés.isEmpty() ? ouvert : textesMontrés.join(u'|'), c.propriétés);
        }
        QTest::keyClick(f.canevas(), Qt::Key_Escape);
        QApplication::processEvents();
    }

    // « Gommer » après un clic sur la cloison tracée après les pièces : elle seule s'efface.
    f.clic(800, 450);
    ASSERT_EQ(plan.ObjetSélectionné, CloisonAprès);
    QToolButton* gommer = f.fenêtre.boutonBarre(BoutonBarre::Gommer);
    ASSERT_TRUE(gommer->isEnabled());
    gommer->click();
    QApplication::processEvents();
    EXPECT_EQ(plan.nombreObjets(), LeTexte - 1);
    QStringList types;
    for (int k = 1; k < plan.IndiceObjetEnCours(); ++k)
        types << plan.ObjetType.at(k).texte();
    EXPECT_EQ(types, (QStringList{TypesObjets::MurExtérieur, TypesObjets::MurExtérieur, TypesObjets::MurExtérieur,
                                  TypesObjets::MurExtérieur, TypesObjets::Cloison, TypesObjets::Surface,
                                  TypesObjets::Surface, Cellier}));
    EXPECT_EQ(dialogues.autres, QStringList());
    for (const QString& m : f.messages.textes())
        ADD_FAILURE() << m.toStdString();
}


// Tab après un clic, dans la même maison sous plancher chauffant : dans la chambre, une
// boucle identifiée tracée vers (700, 300) à (900, 300), puis un tube dont le dialogue est
// fermé sans « Valider la boucle » (il n'a pas d'enregistrement de boucle) tracé vers
// (800, 150) à (800, 650), puis un texte posé sur leur croisement. Tab passe d'un objet à l'autre sous le point du clic,
// chacun à son tour, le tube sans boucle compris, de même type ou non, puis revient au
// premier : l'objet choisi, la bande d'aide qui le nomme et la grille des propriétés.
TEST(ClicSousLePointeur, TabParcourtChaqueObjetSousLePointDuClic)
{
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    Types t;
    ASSERT_NO_FATAL_FAILURE(TraceLaMaisonEtSesPièces(f, dialogues, t));
    const ModèlePlan& plan = f.étude.plan;
    constexpr int Boucle = 8, TubeSansBoucle = 9, Placard = 10;

    // « Plancher chauffant » coché, comme pour tracer des tubes. La boucle : son dialogue
    // validé tel qu'il s'ouvre ; le tube suivant : son dialogue fermé par sa case. Leurs
    // points vont sur la grille de pose de la chambre : on lit où ils sont tombés.
    auto* plancherChauffant = f.fenêtre.findChild<QCheckBox*>(QStringLiteral("Check1"));
    ASSERT_NE(plancherChauffant, nullptr);
    QTest::mouseClick(plancherChauffant, Qt::LeftButton);
    ASSERT_TRUE(plancherChauffant->isChecked());
    const auto traceTube = [&](QPointF a, QPointF b) {
        f.fenêtre.boutonBarre(BoutonBarre::Tube)->click();
        f.clic(a.x(), a.y());
        f.clic(b.x(), b.y());
        f.clic(b.x(), b.y(), Qt::RightButton);
        f.touche(Qt::Key_Escape);
    };
    dialogues.tube = [](Frm_TubesIdentification& d) { QTest::mouseClick(d.valider(), Qt::LeftButton); };
    traceTube({700, 300}, {900, 300});
    dialogues.tube = [](Frm_TubesIdentification& d) { d.close(); };
    traceTube({800, 150}, {800, 650});
    ASSERT_EQ(dialogues.tubesMenés, 2);
    ASSERT_EQ(plan.nombreObjets(), TubeSansBoucle);
    ASSERT_EQ(plan.ObjetType.at(Boucle).texte(), TypesObjets::Tube);
    ASSERT_FALSE(plan.ObjetBoucle.at(Boucle).isEmpty());
    ASSERT_EQ(plan.ObjetType.at(TubeSansBoucle).texte(), TypesObjets::Tube);
    ASSERT_TRUE(plan.ObjetBoucle.at(TubeSansBoucle).isEmpty());
    // Le clic droit referme chaque tube sur son premier point (il revient vers le
    // collecteur) : deux segments, l'aller et le retour. Leur croisement, sur l'aller de
    // chacun.
    const auto aller = [&](int k) {
        return QLineF(LitListeCoordonnées(plan.ObjetX1.at(k).texte()).value(0),
                      LitListeCoordonnées(plan.ObjetY1.at(k).texte()).value(0),
                      LitListeCoordonnées(plan.ObjetX2.at(k).texte()).value(0),
                      LitListeCoordonnées(plan.ObjetY2.at(k).texte()).value(0));
    };
    ASSERT_EQ(Sommets(plan, Boucle).size(), 2);
    ASSERT_EQ(Sommets(plan, TubeSansBoucle).size(), 2);
    const QLineF boucleAller = aller(Boucle), tubeAller = aller(TubeSansBoucle);
    QPointF croisement;
    ASSERT_EQ(boucleAller.intersects(tubeAller, &croisement), QLineF::BoundedIntersection);
    const double yBoucle = croisement.y(), xTube = croisement.x();
    ASSERT_LT(std::abs(boucleAller.dy()), 20);
    ASSERT_LT(std::abs(tubeAller.dx()), 20);
    // Le texte, posé juste au-dessus et à gauche du croisement.
    QString texteÀTaper = QStringLiteral("Placard");
    dialogues.autre = SaisieDuTexte(texteÀTaper);
    f.fenêtre.boutonBarre(BoutonBarre::TexteMultiple)->click();
    f.clic(croisement.x() - 10, croisement.y() - 10);
    f.touche(Qt::Key_Escape);
    ASSERT_EQ(plan.nombreObjets(), Placard);
    const QPointF ancre(plan.ObjetX2.at(Placard).nombre(), plan.ObjetY2.at(Placard).nombre());
    // Un point de la boîte du texte loin des deux tubes, aux trois quarts de sa largeur et
    // de sa hauteur (au zoom 3, une unité du plan fait 3 twips) ; un point du tube sans
    // boucle loin de la boucle et du texte.
    const QSizeF boîteTexte = f.fenêtre.logique().tailleÉtiquette(QStringLiteral("Placard")) / 3;
    const QPointF dansLeTexte = ancre + QPointF(0.75 * boîteTexte.width(), 0.75 * boîteTexte.height());
    ASSERT_GT(dansLeTexte.x(), xTube + 35);
    ASSERT_GT(dansLeTexte.y(), yBoucle + 35);
    // Le point du tube sans boucle à 2 m du croisement, vers son bout.
    const QPointF surLeTube = croisement + (tubeAller.p2() - croisement) * (200 / QLineF(croisement, tubeAller.p2()).length());

    // Ce que la personne voit de l'objet choisi.
    struct Choisi {
        int objet;
        QString aide;    // le début de la bande d'aide
        QString ligne0;  // la grille des propriétés, ligne 0
        QString ligne1;  // son libellé de la ligne 1 (vide : la ligne est vide)
    };
    const QString tube = QStringLiteral("Élément sélectionné : Tube ; Tronçon : 1");
    const QString surface = QStringLiteral("Élément sélectionné : Surface.");
    const Choisi chambre{PièceChambre, surface, QStringLiteral("Propriétés :"), LibellesProprietes::Nom};
    const Choisi boucle{Boucle, tube, QStringLiteral("Propriétés"), QStringLiteral("Nom : ")};
    const Choisi sansBoucle{TubeSansBoucle, tube, QStringLiteral("Propriétés"), QString()};
    // Le texte choisi : la bande d'aide dit les gestes qui le mènent.
    const Choisi placard{Placard,
                         QStringLiteral("Élément sélectionné : Etiquette.\nClic gauche sur la poignée pour déplacer, "
                                        "Double-clic pour modifier, Clic droit pour annuler."),
                         QStringLiteral("Propriétés :"), QStringLiteral("Nom : ")};
    struct Cas {
        const char* quoi;
        QList<QPointF> clics; // les clics, le dernier donnant le point
        Choisi parLeClic;
        QList<Choisi> parTab; // les objets que Tab choisit tour à tour
    };
    const QList<Cas> cas = {
        {"la chambre choisie, puis un clic sur le tube sans boucle", {{900, 700}, surLeTube},
         {TubeSansBoucle, tube, QStringLiteral("Propriétés"), QString()},
         {chambre, sansBoucle, chambre}},
        {"un clic sur le croisement des tubes, sous le texte", {croisement},
         {Boucle, tube, QStringLiteral("Propriétés"), QStringLiteral("Nom")},
         {sansBoucle, placard, chambre, boucle, sansBoucle}},
        {"un clic dans la chambre, sous le texte seul", {dansLeTexte},
         {Placard, placard.aide, placard.ligne0, placard.ligne1},
         {chambre, placard}},
    };
    QPushButton* propriétés = f.fenêtre.findChild<QPushButton*>(QStringLiteral("Command4"));
    ASSERT_NE(propriétés, nullptr);
    const auto attends = [&](const Choisi& c, const char* quand) {
        SCOPED_TRACE(quand);
        EXPECT_EQ(plan.ObjetSélectionné, c.objet);
        EXPECT_EQ(f.fenêtre.logique().éditeur.état().sélection.objet, c.objet);
        const QString aide = f.fenêtre.boîteAide()->toPlainText();
        EXPECT_TRUE(aide.startsWith(c.aide)) << aide.toStdString();
        const Grille& g = f.étude.FeuillePropriétés;
        EXPECT_EQ(g.texte(0, 0), c.ligne0);
        EXPECT_EQ(g.texte(1, 0), c.ligne1);
        if (c.ligne1.isEmpty()) {
            // Rien de l'objet choisi avant lui sous « Propriétés ».
            for (int l = 1; l < g.lignes(); ++l)
                EXPECT_EQ(g.texte(l, 0) + g.texte(l, 1), QString()) << l;
        }
        // « Propriétés » se montre, et ouvrirait le dialogue de cet objet.
        EXPECT_TRUE(propriétés->isVisible());
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        for (const QPointF& p : c.clics)
            f.clic(p.x(), p.y());
        attends(c.parLeClic, "le clic");
        for (qsizetype i = 0; i < c.parTab.size(); ++i) {
            f.touche(Qt::Key_Tab);
            attends(c.parTab[i], qPrintable(QStringLiteral("Tab n° %1").arg(i + 1)));
        }
        f.touche(Qt::Key_Escape);
    }

    // Le tube sans boucle atteint par Tab : « Propriétés » ouvre son dialogue, pour lui
    // donner sa boucle.
    f.clic(900, 700);
    f.clic(surLeTube.x(), surLeTube.y());
    f.touche(Qt::Key_Tab);
    f.touche(Qt::Key_Tab);
    ASSERT_EQ(plan.ObjetSélectionné, TubeSansBoucle);
    int tubesOuverts = 0;
    dialogues.tube = [&](Frm_TubesIdentification& d) {
        ++tubesOuverts;
        QTest::mouseClick(d.valider(), Qt::LeftButton);
    };
    QTest::mouseClick(propriétés, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(tubesOuverts, 1);
    EXPECT_FALSE(plan.ObjetBoucle.at(TubeSansBoucle).isEmpty());
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
    EXPECT_TRUE(f.messages.textes().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
}

} // namespace essai_clic_sous_le_pointeur
