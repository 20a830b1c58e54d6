// La grille des propriétés de la vraie fenêtre principale et la pièce qu'elle montre, sur
// une maison tracée comme on la trace (les murs extérieurs d'une seule chaîne, un clic à
// chaque coin, fermée sur son départ, la cloison ensuite, leurs types pris dans la
// bibliothèque livrée ; puis deux pièces fermées et nommées de leurs longs noms) :
//
//   (0, 0) ─────────────────────── (600, 0) ──────────────── (1000, 0)
//     │   Séjour et salle à manger    │   Chambre des parents    │
//     │   ouverte sur la cuisine      │   avec dressing          │
//   (0, 800) ───────────────────── (600, 800) ────────────── (1000, 800)
//
// - une pièce effacée du plan (par « Supprimer la surface » de son dialogue, ouvert par
//   « Propriétés » ou par la fermeture de la surface, ou par la touche Suppr) n'est plus
//   montrée par la grille ;
// - le menu du clic droit de la grille refermé sans choix (Échap, ou un clic hors du menu)
//   laisse la grille montrer la pièce, avec le bouton « Propriétés », comme après un
//   choix du menu ;
// - un clic dans une pièce la montre ; un clic sur le canevas vide laisse la grille, le
//   bouton « Propriétés » et la bande d'aide la montrer ; un clic dans l'autre pièce montre
//   celle-ci, et « Propriétés » l'ouvre, elle, et non la première : « Supprimer la
//   surface » de son dialogue efface la bonne pièce ;
// - le bouton « Propriétés » ne reste jamais seul au-dessus d'une grille vide : ni après une
//   commande de la barre pressée pendant qu'une pièce est montrée, ni après la pose d'un
//   collecteur ; un collecteur choisi, que « Propriétés » n'ouvrirait pas, ne le montre pas ;
// - les textes de la bande d'aide se lisent sans faute.

#include "fenetre_canevas_essai.h"
#include "mene_dialogues.h"
#include "murs_exterieurs_essai.h"
#include "parois_livrees_essai.h"

#include "core/genres_objets.h"
#include "core/messages.h"
#include "editor/barre_outils.h"
#include "heatloss/feuille_deperditions.h"
#include "heatloss/moteur_deperditions.h"
#include "identification/ui/frm_pieces_identification.h"
#include "mainwindow/etude.h"
#include "mainwindow/fichier_dessin.h"
#include "mainwindow/ui/frm_principale.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace essai_grille_proprietes_piece {

using namespace ParoisLivrées;

namespace {

const QString Séjour = QStringLiteral("Séjour et salle à manger ouverte sur la cuisine");
const QString Chambre = QStringLiteral("Chambre des parents avec dressing");

// La grille ne montre rien (la ligne 0, sous le bouton « Propriétés », mise à part).
bool GrilleVide(const Etude& étude)
{
    const Grille& g = étude.FeuillePropriétés;
    for (int l = 1; l < g.lignes(); ++l)
        for (int c = 0; c < 2; ++c)
            if (!g.texte(l, c).isEmpty())
                return false;
    return true;
}

// Tous les textes de la grille des propriétés.
QStringList TextesGrille(const Etude& étude)
{
    const Grille& g = étude.FeuillePropriétés;
    QStringList t;
    for (int l = 0; l < g.lignes(); ++l)
        for (int c = 0; c < g.colonnes(); ++c)
            if (!g.texte(l, c).isEmpty())
                t << g.texte(l, c);
    return t;
}

// Le nom de la pièce que la grille montre, vide sans pièce.
QString NomMontré(const Etude& étude)
{
    const Grille& g = étude.FeuillePropriétés;
    return g.texte(1, 0) == LibellesProprietes::Nom ? g.texte(1, 1) : QString();
}

bool BoutonPropriétés(FenêtreCanevasEssai& f)
{
    const QPushButton* b = f.fenêtre.findChild<QPushButton*>(QStringLiteral("Command4"));
    return b && b->isVisible();
}

// Un clic sur le bouton « Propriétés ».
void ClicPropriétés(FenêtreCanevasEssai& f)
{
    QTest::mouseClick(f.fenêtre.findChild<QPushButton*>(QStringLiteral("Command4")), Qt::LeftButton);
    QApplication::processEvents();
}

// La bande d'aide telle qu'on la lit.
QString Aide(FenêtreCanevasEssai& f)
{
    return f.fenêtre.boîteAide()->toPlainText();
}

// Le dialogue d'une pièce qu'on vient de fermer : son nom tapé, puis « Valider ».
std::function<void(Frm_PiecesIdentification&)> Nomme(const QString& nom)
{
    return [nom](Frm_PiecesIdentification& p) { Tape(p.nom()->lineEdit(), nom); };
}

// La maison de 10 m × 8 m : les quatre murs extérieurs d'une seule chaîne, une cloison à
// 6 m du mur de gauche ; le premier dialogue des parois ouvre la feuille des coefficients U,
// où les types livrés sont choisis pour le projet ; deux fenêtres sur le mur du haut, une
// sur celui du bas, une porte-fenêtre dans la cloison. Le séjour à gauche, la chambre à
// droite, chacun fermé d'un clic droit, Ctrl tenu, et nommé dans son dialogue. `séjour`
// mène le dialogue du séjour (son nom y est déjà tapé), dans la fenêtre où il s'ouvre ;
// `aprèsLeSéjour` passe quand son dialogue s'est refermé.
struct Maison {
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    Types t;
    explicit Maison(const std::function<void(Frm_PiecesIdentification&, FenêtreCanevasEssai&)>& séjour = {},
                    const std::function<void(FenêtreCanevasEssai&)>& aprèsLeSéjour = {})
    {
        dialogues.bibliothèque = [this](Frm_Coefficient_U_Calcul& u) { ChoisitLesTypes(u, t); };
        dialogues.murs << Paroi(t, t.mur, 2) << Paroi(t, t.mur) << Paroi(t, t.mur, 1) << Paroi(t, t.mur)
                       << Paroi(t, t.cloison, 0, 1);
        TraceLaChaîneEtLaCloison(f, {1000, 800}, 600);
        EXPECT_EQ(dialogues.mursMenés, 5);
        EXPECT_EQ(dialogues.bibliothèquesMenées, 1);
        dialogues.bibliothèque = {};

        dialogues.pièces << [this, séjour](Frm_PiecesIdentification& p) {
            Nomme(Séjour)(p);
            if (séjour)
                séjour(p, f);
        };
        dialogues.pièces << Nomme(Chambre);
        for (const QRectF& r : {QRectF(0, 0, 600, 800), QRectF(600, 0, 400, 800)}) {
            f.fenêtre.boutonBarre(BoutonBarre::Surface)->click();
            QTest::keyClick(f.canevas(), Qt::Key_Control);
            f.clic(r.left(), r.top());
            f.clic(r.right(), r.bottom(), Qt::RightButton);
            if (r.left() == 0 && aprèsLeSéjour)
                aprèsLeSéjour(f);
        }
        EXPECT_EQ(dialogues.piècesMenées, 2);
        QTest::keyClick(f.canevas(), Qt::Key_Escape);
        QApplication::processEvents();
    }
    // Les noms des pièces du plan.
    QStringList pièces() const
    {
        const ModèlePlan& plan = f.étude.plan;
        QStringList noms;
        for (int k = 1; k < plan.IndiceObjetEnCours(); ++k)
            if (plan.ObjetType.at(k).texte() == TypesObjets::Surface)
                noms << plan.ObjetPièce.at(k).section(u'-', 2, 2);
        return noms;
    }
};

// Le menu de la grille ouvert comme on l'ouvre (bouton droit enfoncé puis relâché sur la
// grille), puis refermé sans choix par `ferme`.
void MenuRefermé(FenêtreCanevasEssai& f, const std::function<void(QMenu&)>& ferme)
{
    VueGrille* grille = f.fenêtre.grillePropriétés();
    bool ouvert = false;
    QTimer minuterie;
    minuterie.setInterval(20);
    QObject::connect(&minuterie, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible())
            return;
        minuterie.stop();
        ouvert = true;
        ferme(*menu);
    });
    minuterie.start();
    QApplication::setActiveWindow(&f.fenêtre);
    const QPoint p = grille->mapTo(&f.fenêtre, grille->rectangleCellule(3, 1).center());
    QTest::mousePress(f.fenêtre.windowHandle(), Qt::RightButton, Qt::NoModifier, p);
    QTest::mouseRelease(f.fenêtre.windowHandle(), Qt::RightButton, Qt::NoModifier, p);
    minuterie.stop();
    QApplication::processEvents();
    ASSERT_TRUE(ouvert) << "le menu de la grille ne s'est pas ouvert";
}

} // namespace

TEST(GrillePropriétésPièce, UnePièceEffacéeNEstPlusMontrée)
{
    const auto supprimeParLeDialogue = [](Frm_PiecesIdentification& p) {
        auto* supprimer = p.findChild<QPushButton*>(QStringLiteral("Command2"));
        ASSERT_NE(supprimer, nullptr);
        QTest::mouseClick(supprimer, Qt::LeftButton);
    };
    struct Cas {
        const char* chemin;
        bool dèsLaFermeture; // le séjour effacé par le dialogue qui s'ouvre à sa fermeture
        std::function<void(Maison&)> efface;
    };
    const QList<Cas> cas = {
        {"« Propriétés », puis « Supprimer la surface »", false,
         [&](Maison& m) {
             m.dialogues.pièces << supprimeParLeDialogue;
             m.f.propriétésDe(300, 400);
         }},
        {"un clic dans la pièce, puis la touche Suppr", false,
         [](Maison& m) {
             m.f.clic(300, 400);
             ASSERT_EQ(NomMontré(m.f.étude), Séjour);
             QTest::keyClick(m.f.canevas(), Qt::Key_Delete);
             QApplication::processEvents();
         }},
        {"« Supprimer la surface » du dialogue qui s'ouvre à la fermeture de la surface", true, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.chemin);
        // Ce que la grille montre juste après que le dialogue du séjour, qui l'a effacé, s'est
        // refermé.
        QStringList grilleAprèsLeSéjour;
        QString pièceAprèsLeSéjour;
        std::unique_ptr<Maison> maison;
        const auto aprèsLeSéjour = [&](FenêtreCanevasEssai& f) {
            grilleAprèsLeSéjour = TextesGrille(f.étude);
            pièceAprèsLeSéjour = NomMontré(f.étude);
        };
        if (c.dèsLaFermeture)
            maison = std::make_unique<Maison>(
                [&](Frm_PiecesIdentification& p, FenêtreCanevasEssai& f) {
                    // Oui à la question de l'effacement, qui a Non par défaut.
                    f.messages.prévoit(RéponseMessage::Oui);
                    supprimeParLeDialogue(p);
                },
                aprèsLeSéjour);
        else
            maison = std::make_unique<Maison>();
        Maison& m = *maison;
        if (!c.dèsLaFermeture)
            m.f.messages.prévoit(RéponseMessage::Oui);
        if (c.dèsLaFermeture) {
            // La maison s'est tracée avec le séjour effacé : la chambre seule reste.
            EXPECT_EQ(m.pièces(), QStringList{Chambre});
            // La grille ne montre plus la pièce, ni sous le nom tapé ni sous celui que la
            // fermeture de la surface lui avait donné.
            EXPECT_EQ(pièceAprèsLeSéjour, QString()) << grilleAprèsLeSéjour.join(u'|').toStdString();
            EXPECT_FALSE(grilleAprèsLeSéjour.contains(Séjour)) << grilleAprèsLeSéjour.join(u'|').toStdString();
        } else {
            // La chambre montrée d'abord, puis le séjour.
            m.f.clic(800, 400);
            ASSERT_EQ(NomMontré(m.f.étude), Chambre);
            m.f.clic(300, 400);
            ASSERT_EQ(NomMontré(m.f.étude), Séjour);
            ASSERT_NO_FATAL_FAILURE(c.efface(m));
            ASSERT_EQ(m.pièces(), QStringList{Chambre});
            EXPECT_EQ(NomMontré(m.f.étude), QString()) << TextesGrille(m.f.étude).join(u'|').toStdString();
            EXPECT_FALSE(TextesGrille(m.f.étude).contains(Séjour)) << TextesGrille(m.f.étude).join(u'|').toStdString();
            EXPECT_FALSE(BoutonPropriétés(m.f));
        }
        // La chambre, qui a pris une autre place dans le plan, se montre toujours d'un clic.
        m.f.clic(800, 400);
        EXPECT_EQ(NomMontré(m.f.étude), Chambre);
        EXPECT_TRUE(m.dialogues.autres.isEmpty()) << m.dialogues.autres.join(u'\n').toStdString();
    }
}

TEST(GrillePropriétésPièce, MenuRefermeSansChoixLaissePièceMontrée)
{
    struct Cas {
        const char* geste;
        std::function<void(QMenu&)> ferme;
    };
    const QList<Cas> cas = {
        {"Échap", [](QMenu& menu) { QTest::keyClick(&menu, Qt::Key_Escape); }},
        {"un clic hors du menu",
         [](QMenu& menu) {
             const QPoint dehors = menu.mapFromGlobal(menu.geometry().topLeft()) - QPoint(40, 40);
             QTest::mouseClick(&menu, Qt::LeftButton, Qt::NoModifier, dehors);
             if (menu.isVisible())
                 menu.close();
         }},
    };
    Maison m;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.geste);
        for (const auto& [x, nom] : {std::pair{300.0, Séjour}, std::pair{800.0, Chambre}}) {
            m.f.clic(x, 400);
            ASSERT_EQ(NomMontré(m.f.étude), nom);
            const QStringList avant = TextesGrille(m.f.étude);
            ASSERT_NO_FATAL_FAILURE(MenuRefermé(m.f, c.ferme));
            EXPECT_EQ(TextesGrille(m.f.étude), avant);
            EXPECT_EQ(NomMontré(m.f.étude), nom);
            EXPECT_TRUE(BoutonPropriétés(m.f));
            // La pièce montrée est bien celle que « Propriétés » ouvre.
            QString ouverte;
            m.dialogues.pièce = [&](Frm_PiecesIdentification& p) { ouverte = p.nom()->currentText(); };
            QTest::mouseClick(m.f.fenêtre.findChild<QPushButton*>(QStringLiteral("Command4")), Qt::LeftButton);
            QApplication::processEvents();
            m.dialogues.pièce = {};
            EXPECT_EQ(ouverte, nom);
            m.f.touche(Qt::Key_Escape);
        }
    }
    EXPECT_TRUE(m.dialogues.autres.isEmpty()) << m.dialogues.autres.join(u'\n').toStdString();
}

// Chaque clic, dans une pièce ou sur le canevas vide : la grille montre la pièce du dernier
// clic dans une pièce, le bouton « Propriétés » est là et la bande d'aide dit une surface
// choisie. « Propriétés » ouvre la pièce que la grille montre ; « Supprimer la surface » de
// son dialogue efface celle-là, l'autre reste.
TEST(GrillePropriétésPièce, LaGrilleMontreLaPièceQuePropriétésOuvre)
{
    const QPointF dansLeSéjour(300, 400), dansLaChambre(800, 400);
    const QList<QPointF> vides = {QPointF(1300, 400), QPointF(500, 1100)};
    struct Cas {
        const char* suite;
        QList<QPointF> clics;
        QString ouverte;     // la pièce que « Propriétés » ouvre
        bool supprime;       // « Supprimer la surface », sinon « Valider »
        QStringList restent; // les pièces du plan après
    };
    const QList<Cas> cas = {
        {"séjour, canevas vide, chambre, Propriétés, Valider",
         {dansLeSéjour, vides[0], dansLaChambre}, Chambre, false, {Séjour, Chambre}},
        {"chambre, canevas vide, séjour, canevas vide, Propriétés, Supprimer la surface",
         {dansLaChambre, vides[0], dansLeSéjour, vides[1]}, Séjour, true, {Chambre}},
    };
    Maison m;
    FenêtreCanevasEssai& f = m.f;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.suite);
        QString montrée;
        for (const QPointF& p : c.clics) {
            SCOPED_TRACE(QStringLiteral("clic en (%1, %2)").arg(p.x()).arg(p.y()).toStdString());
            f.clic(p.x(), p.y());
            if (p == dansLeSéjour)
                montrée = Séjour;
            else if (p == dansLaChambre)
                montrée = Chambre;
            EXPECT_EQ(NomMontré(f.étude), montrée);
            EXPECT_TRUE(BoutonPropriétés(f));
            EXPECT_TRUE(Aide(f).startsWith(QStringLiteral("Élément sélectionné : Surface. Cliquer sur la commande "
                                                          "\"Propriétés\"")))
                << Aide(f).toStdString();
        }

        QString ouverte;
        m.dialogues.pièce = [&](Frm_PiecesIdentification& p) {
            ouverte = p.nom()->currentText();
            if (c.supprime) {
                auto* supprimer = p.findChild<QPushButton*>(QStringLiteral("Command2"));
                ASSERT_NE(supprimer, nullptr);
                f.messages.prévoit(RéponseMessage::Oui);
                QTest::mouseClick(supprimer, Qt::LeftButton);
            }
        };
        ASSERT_TRUE(BoutonPropriétés(f));
        ClicPropriétés(f);
        m.dialogues.pièce = {};
        EXPECT_EQ(ouverte, c.ouverte);
        EXPECT_EQ(m.pièces(), c.restent);
        // Le dialogue refermé, plus rien n'est choisi : ni bouton, ni pièce dans la grille.
        EXPECT_FALSE(BoutonPropriétés(f));
        EXPECT_EQ(NomMontré(f.étude), QString());
        f.touche(Qt::Key_Escape);
    }
    // La pièce qui reste se montre d'un clic, et « Propriétés » l'ouvre.
    f.clic(800, 400);
    EXPECT_EQ(NomMontré(f.étude), Chambre);
    QString ouverte;
    m.dialogues.pièce = [&](Frm_PiecesIdentification& p) { ouverte = p.nom()->currentText(); };
    ClicPropriétés(f);
    EXPECT_EQ(ouverte, Chambre);
    EXPECT_TRUE(m.dialogues.autres.isEmpty()) << m.dialogues.autres.join(u'\n').toStdString();
}

// Une pièce montrée, une commande de la barre pressée : la grille se vide et le bouton
// « Propriétés » s'en va avec elle. Sous plancher chauffant, un collecteur posé ne le fait
// pas revenir ; choisi d'un clic, le collecteur se décrit dans la grille sans bouton, que
// « Propriétés » n'ouvrirait pas. Un mur choisi le montre de nouveau, et il ouvre ce mur.
TEST(GrillePropriétésPièce, PasDeBoutonPropriétésSansObjetÀOuvrir)
{
    Maison m;
    FenêtreCanevasEssai& f = m.f;
    const ModèlePlan& plan = f.étude.plan;
    QCheckBox* plancher = f.fenêtre.findChild<QCheckBox*>(QStringLiteral("Check1"));
    ASSERT_NE(plancher, nullptr);
    QTest::mouseClick(plancher, Qt::LeftButton);
    ASSERT_TRUE(plancher->isChecked());
    ASSERT_TRUE(f.fenêtre.boutonBarre(BoutonBarre::Collecteur)->isEnabled());

    f.clic(300, 400);
    ASSERT_EQ(NomMontré(f.étude), Séjour);
    ASSERT_TRUE(BoutonPropriétés(f));

    // « Place un collecteur » : la grille vide, pas de bouton.
    f.fenêtre.boutonBarre(BoutonBarre::Collecteur)->click();
    QApplication::processEvents();
    EXPECT_TRUE(GrilleVide(f.étude));
    EXPECT_FALSE(BoutonPropriétés(f));

    // Le collecteur posé contre le mur de droite, au dehors (dans une pièce, un clic la
    // choisirait elle, et non lui), 0.60 m tapé dans la fenêtre mobile.
    const int avant = plan.nombreObjets();
    f.clic(1100, 300);
    EXPECT_FALSE(BoutonPropriétés(f));
    f.tapeDansLaBoîte(1100, 500, QStringLiteral("0.60"));
    ASSERT_EQ(plan.nombreObjets(), avant + 1);
    const int collecteur = plan.nombreObjets();
    ASSERT_EQ(plan.ObjetType.at(collecteur).texte(), TypesObjets::Collecteur);
    EXPECT_TRUE(GrilleVide(f.étude));
    EXPECT_FALSE(BoutonPropriétés(f));

    // Le collecteur choisi : ses lignes dans la grille, sans bouton « Propriétés ».
    f.touche(Qt::Key_Escape);
    f.clic(1100, 330);
    EXPECT_EQ(f.étude.FeuillePropriétés.texte(1, 1), TypesObjets::Collecteur);
    EXPECT_EQ(f.étude.FeuillePropriétés.texte(2, 1), QStringLiteral("0.600"));
    EXPECT_FALSE(BoutonPropriétés(f));

    // Le mur du haut choisi : le bouton revient et ouvre ce mur.
    f.touche(Qt::Key_Escape);
    f.clic(300, 0);
    EXPECT_EQ(f.étude.FeuillePropriétés.texte(1, 1), QStringLiteral("Paroi ext."));
    ASSERT_TRUE(BoutonPropriétés(f));
    int murOuvert = 0;
    m.dialogues.murs << [&](Frm_ParoiExtSelection& d) {
        murOuvert = f.étude.plan.ObjetSélectionné;
        d.valider()->click();
    };
    ClicPropriétés(f);
    EXPECT_EQ(murOuvert, 1);
    EXPECT_FALSE(BoutonPropriétés(f));
    EXPECT_TRUE(m.dialogues.autres.isEmpty()) << m.dialogues.autres.join(u'\n').toStdString();
}

// Les textes de la bande d'aide tels qu'on les lit, sans faute : un mur choisi, une pièce
// choisie, le dessin enregistré puis rechargé.
TEST(BandeDAide, TextesSansFaute)
{
    Maison m;
    FenêtreCanevasEssai& f = m.f;
    const auto sansFaute = [&f] {
        const QString aide = Aide(f);
        for (const char* faute : {"Elément", "des information ", "les caractéristique "})
            EXPECT_FALSE(aide.contains(QString::fromUtf8(faute))) << faute << " : " << aide.toStdString();
    };
    f.clic(300, 0);
    EXPECT_EQ(Aide(f).section(u'\n', 0, 0),
              QStringLiteral("Élément sélectionné : Paroi ext. (1). Touche Tab pour changer mur extérieur en mur "
                             "intérieur ou inversement. Commande \"Propriétés\" pour afficher les caractéristiques "
                             "et les modifier."));
    sansFaute();
    f.touche(Qt::Key_Escape);
    f.clic(300, 400);
    EXPECT_EQ(Aide(f).section(u'\n', 0, 0),
              QStringLiteral("Élément sélectionné : Surface. Cliquer sur la commande \"Propriétés\" pour afficher ses "
                             "caractéristiques ou pour l'effacer."));
    sansFaute();
    f.touche(Qt::Key_Escape);

    EXPECT_TRUE(m.dialogues.autres.isEmpty()) << m.dialogues.autres.join(u'\n').toStdString();

    // Le dessin de la maison ouvert au démarrage d'une autre fenêtre, comme un dessin nommé
    // sur la ligne de commande (le lanceur ouvre ainsi les études).
    FenêtreCanevasEssai rouverte({}, ÉcritFichierDessin(f.étude));
    ASSERT_EQ(rouverte.étude.plan.nombreObjets(), f.étude.plan.nombreObjets());
    EXPECT_TRUE(Aide(rouverte).split(u'\n').contains(QStringLiteral(
        "Placer le curseur de la souris sur une commande pour avoir des informations sur celle-ci.")))
        << Aide(rouverte).toStdString();
    for (const char* faute : {"Elément", "des information ", "les caractéristique "})
        EXPECT_FALSE(Aide(rouverte).contains(QString::fromUtf8(faute))) << faute;
}

} // namespace essai_grille_proprietes_piece
