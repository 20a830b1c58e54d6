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
#include "heatloss/moteur_deperditions.h"
#include "identification/ui/dialogue_paroi.h"
#include "identification/ui/frm_pieces_identification.h"
#include "mainwindow/ui/frm_principale.h"

#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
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

    // --- La maison, tracée comme on la trace : les murs extérieurs d'une chaîne, un clic à
    // chaque coin, fermée sur son départ ; la feuille des coefficients U, que le premier
    // dialogue ouvre, y marque les types livrés ; puis la cloison. ---
    Types t;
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
    // Les pièces faites, l'aimant désarmé.
    f.touche(Qt::Key_F3);
    EXPECT_FALSE(AimantArmé(f));
    ASSERT_EQ(dialogues.piècesMenées, 2);
    const ModèlePlan& plan = f.étude.plan;
    ASSERT_EQ(plan.nombreObjets(), PièceChambre);
    EXPECT_EQ(Sommets(plan, PièceSéjour), (QList<QPointF>{{0, 0}, {600, 0}, {600, 800}, {0, 800}}));
    EXPECT_EQ(Sommets(plan, PièceChambre), (QList<QPointF>{{600, 0}, {1000, 0}, {1000, 800}, {600, 800}}));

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

} // namespace essai_clic_sous_le_pointeur
