// De bout en bout sous la plate-forme hors écran : après « Nouveau dessin », la feuille des
// coefficients U que le premier dialogue des parois ouvre de lui-même est refermée sans
// choisir de type de paroi. La liste des types garde alors son invite à charger la
// bibliothèque, et le dialogue du mur suivant rouvre la bibliothèque ; un mur validé sans
// type garde ce qu'on y a tapé, un mur dont le dialogue est fermé par sa case garde ce que
// son dialogue montrait en s'ouvrant (2.50 m), et aucun ne disparaît des pertes en silence : le dialogue de la pièce le dit, la feuille des
// déperditions le nomme, sans perte. Le mur rouvert par « Propriétés » une fois les types
// chargés prend son type et compte.

#include "fenetre_canevas_essai.h"
#include "mene_dialogues.h"

#include "core/enregistrement_paroi.h"
#include "core/grille.h"
#include "core/messages.h"
#include "core/nombres.h"
#include "core/ui/vue_grille.h"
#include "editor/barre_outils.h"
#include "heatloss/etude_deperditions.h"
#include "heatloss/feuille_deperditions.h"
#include "heatloss/moteur_deperditions.h"
#include "heatloss/ui/frm_deperditions.h"
#include "identification/ui/dialogue_paroi.h"
#include "identification/ui/frm_pieces_identification.h"
#include "mainwindow/etude.h"
#include "mainwindow/ui/frm_principale.h"
#include "walls/feuille_u.h"
#include "walls/ui/frm_coefficient_u_calcul.h"

#include <QApplication>
#include <QLabel>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace essai_paroi_sans_type {

using namespace DispositionPertes;

namespace {

const QString Mur = QStringLiteral("Mur en blocs pleins de béton 20 cm, doublage laine minérale 100 mm et plaque de "
                                   "plâtre");
const QString EntréeMur = Mur + QStringLiteral(", (0.31 W/m².K)");

// Une ligne de la feuille d'une pièce : désignation, surface, perte.
struct LigneVue {
    QString désignation, surface, perte;
};

QList<LigneVue> LignesDeLaFeuille(const Grille& g)
{
    QList<LigneVue> lignes;
    for (int l = PremièreLignePerte; l < g.lignes(); ++l)
        lignes << LigneVue{g.texte(l, 0), g.texte(l, 5), g.texte(l, 7).trimmed()};
    return lignes;
}

// La longueur du trait du mur k, en m, comme la feuille et les avertissements l'écrivent.
QString Longueur(const ModèlePlan& plan, int k)
{
    const double l = std::hypot(plan.ObjetX2.at(k).nombre() - plan.ObjetX1.at(k).nombre(),
                                plan.ObjetY2.at(k).nombre() - plan.ObjetY1.at(k).nombre());
    return FormatMasque(l / 100, QStringLiteral("###,##0.00"));
}

const LigneVue* Ligne(const QList<LigneVue>& lignes, const QString& désignation)
{
    for (const LigneVue& l : lignes)
        if (l.désignation == désignation)
            return &l;
    return nullptr;
}

} // namespace

TEST(ParoiSansType, InviteGardeeEtMurSansTypeNommeDansLesPertes)
{
    const auto valider = [](Frm_ParoiExtSelection& d) { QTest::mouseClick(d.valider(), Qt::LeftButton); };
    const auto caseFermeture = [](Frm_ParoiExtSelection& d) { d.close(); };
    const auto ok = [](Frm_Coefficient_U_Calcul& u) { QTest::mouseClick(u.boutonOK(), Qt::LeftButton); };
    const auto caseBibliothèque = [](Frm_Coefficient_U_Calcul& u) { u.close(); };
    const struct {
        const char* chemin;
        std::function<void(Frm_Coefficient_U_Calcul&)> fermeBibliothèque; // sans rien choisir
        std::function<void(Frm_ParoiExtSelection&)> fermeMur1, fermeMur2;
        double hauteurMur1, hauteurMur2; // enregistrées : tapée (« Valider ») ou de l'ouverture
    } cas[] = {
        {"bibliothèque fermée par OK ; mur 1 par « Valider », mur 2 par sa case", ok, valider, caseFermeture, 2.70,
         2.50},
        {"bibliothèque fermée par sa case ; mur 1 par sa case, mur 2 par « Valider »", caseBibliothèque,
         caseFermeture, valider, 2.50, 2.70},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.chemin);
        FenêtreCanevasEssai f;
        QTest::mouseClick(f.fenêtre.boutonFichier(BoutonFichier::NouveauDessin), Qt::LeftButton);
        QApplication::processEvents();
        // Une température extérieure de base, pour que les pertes se chiffrent.
        for (int col = PremièreColonneValeur; col <= ColonneDonnées; ++col)
            f.étude.déperditions.FeuilleDéperditions().fixeTexte(LigneTempératureExt, col, QStringLiteral("-10"));
        MèneDialogues dialogues;

        // La bibliothèque : refermée deux fois sans choix, puis le mur livré choisi et OK.
        dialogues.bibliothèque = [&](Frm_Coefficient_U_Calcul& u) {
            if (dialogues.bibliothèquesMenées <= 2) {
                c.fermeBibliothèque(u);
                return;
            }
            ChoisitPourLeProjet(u.feuille(), {Mur});
            ok(u);
        };
        // Les deux premiers murs : l'invite dans la liste, une hauteur tapée, puis fermés
        // sans type ; les deux suivants : le type choisi.
        QList<QStringList> listes;
        QList<int> bibliothèquesVues;
        const auto sansType = [&](const std::function<void(Frm_ParoiExtSelection&)>& ferme) {
            return [&, ferme](Frm_ParoiExtSelection& d) {
                listes << EntréesDeLaListe(d.types());
                bibliothèquesVues << dialogues.bibliothèquesMenées;
                EXPECT_EQ(d.types()->currentText(), ParoisDuProjet::InviteTypesParoi());
                Tape(d.hauteur(1), QStringLiteral("2,7"));
                QTest::keyClick(d.hauteur(1), Qt::Key_Return);
                EXPECT_EQ(d.hauteur(0)->text(), u"2.70");
                ferme(d);
            };
        };
        const auto typé = [&](Frm_ParoiExtSelection& d) {
            listes << EntréesDeLaListe(d.types());
            bibliothèquesVues << dialogues.bibliothèquesMenées;
            EXPECT_EQ(d.types()->currentText(), EntréeMur);
            valider(d);
        };
        dialogues.murs << sansType(c.fermeMur1) << sansType(c.fermeMur2) << typé << typé;
        f.fenêtre.boutonBarre(BoutonBarre::MurExtérieur)->click();
        for (const QPointF& p : {QPointF(0, 0), QPointF(500, 0), QPointF(500, 400), QPointF(0, 400), QPointF(0, 0)})
            f.clic(p.x(), p.y());
        f.clic(0, 0, Qt::RightButton);
        ModèlePlan& plan = f.étude.plan;
        ASSERT_EQ(plan.nombreObjets(), 4);
        ASSERT_EQ(dialogues.mursMenés, 4);
        // Chaque dialogue sans type rouvre la bibliothèque ; celui du mur typé la trouve
        // chargée.
        EXPECT_EQ(bibliothèquesVues, (QList<int>{1, 2, 3, 3}));
        EXPECT_EQ(listes.value(0), QStringList{ParoisDuProjet::InviteTypesParoi()});
        EXPECT_EQ(listes.value(1), QStringList{ParoisDuProjet::InviteTypesParoi()});
        EXPECT_TRUE(listes.value(2).contains(EntréeMur)) << listes.value(2).join(u'\n').toStdString();

        // Les murs 1 et 2 enregistrés sans type, avec leur hauteur tapée quand « Valider »
        // l'a gardée ; 3 et 4 typés.
        const auto hauteur = [](double h) { return QString::number(h, 'f', 2); };
        for (int k = 1; k <= 4; ++k) {
            const auto parties = LitParoi(plan.ObjetParoi.at(k));
            ASSERT_TRUE(parties) << k;
            ASSERT_EQ(parties->size(), 1) << k;
            EXPECT_EQ(parties->at(0).typeParoi, k <= 2 ? QString() : EntréeMur) << k;
            EXPECT_EQ(parties->at(0).hauteurMilieu,
                      k == 1 ? hauteur(c.hauteurMur1) : k == 2 ? hauteur(c.hauteurMur2) : QStringLiteral("2.50"))
                << k;
        }

        // La pièce fermée sur les quatre murs : quand son dialogue s'ouvre, il a dit quels
        // murs n'ont pas de type.
        const QString longueur1 = Longueur(plan, 1), longueur2 = Longueur(plan, 2);
        const QString avertissement1 = TextesPertes::MurSansType(1, longueur1, 0);
        const QString avertissement2 = TextesPertes::MurSansType(2, longueur2, 0);
        QString ditParLeDialogue;
        const qsizetype avantPièce = f.messages.montrés().size();
        dialogues.pièce = [&](Frm_PiecesIdentification&) {
            ditParLeDialogue = f.messages.textes().mid(avantPièce).join(u'\n');
        };
        f.fenêtre.boutonBarre(BoutonBarre::Surface)->click();
        QTest::keyClick(f.canevas(), Qt::Key_Control);
        f.clic(0, 0);
        f.clic(500, 400, Qt::RightButton);
        ASSERT_EQ(dialogues.piècesMenées, 1);
        EXPECT_TRUE(ditParLeDialogue.contains(avertissement1)) << ditParLeDialogue.toStdString();
        EXPECT_TRUE(ditParLeDialogue.contains(avertissement2)) << ditParLeDialogue.toStdString();
        f.touche(Qt::Key_Escape);

        // La feuille de la pièce : chaque mur sans type nommé, avec sa surface et sans perte ;
        // les murs typés comptent.
        QList<LigneVue> lignes;
        dialogues.pertes = [&](Frm_Deperditions& d) {
            lignes = LignesDeLaFeuille(*d.vueFeuille()->grille());
            d.close();
        };
        f.clic(250, 200);
        ASSERT_NO_FATAL_FAILURE(f.pertesParLaGrille());
        ASSERT_EQ(dialogues.pertesMenées, 1);
        const LigneVue* mur1 = Ligne(lignes, TextesPertes::LigneMurSansType(1, longueur1));
        const LigneVue* mur2 = Ligne(lignes, TextesPertes::LigneMurSansType(2, longueur2));
        const LigneVue* murTypé = Ligne(lignes, EntréeMur);
        ASSERT_TRUE(mur1);
        ASSERT_TRUE(mur2);
        ASSERT_TRUE(murTypé);
        // Les surfaces, à la hauteur enregistrée ; le tracé à la souris tombe au pixel près.
        EXPECT_NEAR(ValeurNumérique(mur1->surface), 5 * c.hauteurMur1, 0.1) << mur1->surface.toStdString();
        EXPECT_EQ(mur1->perte, QString());
        EXPECT_NEAR(ValeurNumérique(mur2->surface), 4 * c.hauteurMur2, 0.1) << mur2->surface.toStdString();
        EXPECT_EQ(mur2->perte, QString());
        EXPECT_FALSE(murTypé->perte.isEmpty());
        EXPECT_NE(murTypé->perte, u"0");

        // Rouvert, le dialogue de la pièce le rappelle dans sa ligne, sans message : le plan
        // n'a pas changé.
        const qsizetype avantRéouverture = f.messages.montrés().size();
        QString ditÀLOuverture, messagesÀLOuverture;
        dialogues.pièce = [&](Frm_PiecesIdentification& d) {
            messagesÀLOuverture = f.messages.textes().mid(avantRéouverture).join(u'\n');
            ditÀLOuverture = d.ligneRappel()->isVisible() ? d.ligneRappel()->toolTip() : QString();
        };
        QPushButton* propriétés = f.fenêtre.findChild<QPushButton*>(QStringLiteral("Command4"));
        ASSERT_NE(propriétés, nullptr);
        ASSERT_TRUE(propriétés->isVisible());
        QTest::mouseClick(propriétés, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_EQ(dialogues.piècesMenées, 2);
        EXPECT_TRUE(ditÀLOuverture.contains(avertissement1)) << ditÀLOuverture.toStdString();
        EXPECT_TRUE(messagesÀLOuverture.isEmpty()) << messagesÀLOuverture.toStdString();
        f.touche(Qt::Key_Escape);

        // Le mur 1 rouvert par « Propriétés » : ses hauteurs enregistrées, le type du projet
        // proposé ; validé, il compte, et la feuille ne nomme plus que le mur 2.
        QString hauteurVue, typeVu;
        dialogues.murs << [&](Frm_ParoiExtSelection& d) {
            hauteurVue = d.hauteur(1)->text();
            typeVu = d.types()->currentText();
            valider(d);
        };
        f.clic(250, 0);
        ASSERT_TRUE(propriétés->isVisible());
        QTest::mouseClick(propriétés, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_EQ(dialogues.mursMenés, 5);
        EXPECT_EQ(hauteurVue, hauteur(c.hauteurMur1));
        EXPECT_EQ(typeVu, EntréeMur);
        f.touche(Qt::Key_Escape);
        f.clic(250, 200);
        ASSERT_NO_FATAL_FAILURE(f.pertesParLaGrille());
        ASSERT_EQ(dialogues.pertesMenées, 2);
        EXPECT_EQ(Ligne(lignes, TextesPertes::LigneMurSansType(1, longueur1)), nullptr);
        EXPECT_NE(Ligne(lignes, TextesPertes::LigneMurSansType(2, longueur2)), nullptr);
        EXPECT_EQ(dialogues.bibliothèquesMenées, 3);
        EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
    }
}

} // namespace essai_paroi_sans_type
