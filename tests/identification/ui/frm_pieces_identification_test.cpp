// La fenêtre du dialogue des pièces sur le Séjour : ce qu'elle montre, ses verrous, sa
// disposition sans mur, sa case de fermeture qui ferme sans rien changer.

#include "core/enregistrement_piece.h"
#include "core/enregistrements.h"
#include "core/liste_choix.h"
#include "core/messages.h"
#include "heatloss/debits_air.h"
#include "heatloss/plan_pertes.h"
#include "identification/edition_piece.h"
#include "identification/etude_identification.h"
#include "identification/ui/frm_pieces_identification.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace essai_frm_pieces_identification {

using namespace PlanPertes;

namespace {

const Couleur Interface = 16247773;

struct PortEssai : PortPièce {
    bool plancher = true;
    bool plancherChauffant() const override { return plancher; }
};

struct FenêtreEssai : Étude {
    ÉtudeIdentification identification;
    ListeChoix typesPlancher;
    MessagesSansCôtésOuverts messages; // le côté gauche du séjour, sans mur, est dit
    PortEssai port;
    ÉditionPièce édition{plan, déperditions, identification, typesPlancher, paramétrage, propriétés, messages, port};
    Frm_PiecesIdentification dialogue{édition, [] { return Interface; }};

    FenêtreEssai()
    {
        identification.ventilations.entrées = EntréesVentilation(QStringLiteral("80"));
        identification.ventilations.sélection = 0;
        typesPlancher.entrées = {QStringLiteral("Carrelage"), QStringLiteral("Parquet")};
        typesPlancher.sélection = 1;
        plan.ObjetPièce[4] = *NouvelEnregistrementPièce(4, 3, DéfautsParamétrage{});
    }
    bool ouvre()
    {
        plan.ObjetSélectionné = 4;
        if (!édition.commence())
            return false;
        dialogue.rafraîchit();
        dialogue.show();
        QApplication::processEvents();
        return true;
    }
};

} // namespace

TEST(FenêtrePièces, MontreLaPièceEtSesVerrous)
{
    FenêtreEssai f;
    ASSERT_TRUE(f.ouvre());
    Frm_PiecesIdentification& d = f.dialogue;
    EXPECT_EQ(d.windowTitle(), QStringLiteral(" Identification du local :"));
    EXPECT_EQ(d.nom()->currentText(), QStringLiteral("Pièce 3"));
    EXPECT_EQ(d.boîte(4)->text(), QStringLiteral("20.00"));
    EXPECT_EQ(d.boîte(5)->text(), QStringLiteral("39.33"));
    EXPECT_EQ(d.boîte(6)->text(), QStringLiteral("20"));
    EXPECT_EQ(d.boîte(1)->text(), QStringLiteral("0.20"));
    EXPECT_EQ(d.boîte(2)->text(), QStringLiteral("0.30"));
    EXPECT_EQ(d.plancher()->currentText(), Plancher);
    EXPECT_EQ(d.tauPlancher()->text(), QStringLiteral("0.50"));
    EXPECT_EQ(d.perméabilité()->currentText(), QStringLiteral("Perméabilité à l'air : Bonne"));
    // La pièce n'a pas de type de plancher chauffant : la liste n'en montre aucun (pas le
    // parquet qu'elle garde d'une autre pièce), et le dit.
    EXPECT_EQ(d.typePlancher()->currentIndex(), -1);
    EXPECT_EQ(d.typePlancher()->currentText(), QString());
    EXPECT_EQ(d.typePlancher()->placeholderText(), QStringLiteral("Aucun type choisi pour la pièce"));
    EXPECT_EQ(d.côtéAlignement()->maximum(), 4);
    EXPECT_EQ(d.libelléCôté()->text(), QStringLiteral("Côté d'alignement, 1 : "));
    EXPECT_TRUE(d.boîte(7)->isReadOnly()) << "la perte d'une pièce sur des murs est calculée";
    EXPECT_FALSE(d.boîte(7)->text().isEmpty());
    EXPECT_TRUE(d.débitAir()->isReadOnly());
    EXPECT_TRUE(d.cadreVentilation()->isVisible());
    // Le côté gauche du séjour, sans mur, rappelé dans une ligne au-dessus des boutons, sans
    // message ; sa bulle en dit tout.
    EXPECT_TRUE(d.ligneRappel()->isVisible());
    EXPECT_TRUE(d.ligneRappel()->text().startsWith(QStringLiteral("À revoir : Dans la pièce « Pièce 3 », le côté n° 4")))
        << d.ligneRappel()->text().toStdString();
    EXPECT_TRUE(d.ligneRappel()->toolTip().contains(QStringLiteral("n'est sur aucun mur sur 4.00 m")));
    EXPECT_LE(d.ligneRappel()->geometry().bottom(), d.boutonValider()->geometry().top());
    EXPECT_LE(d.ligneRappel()->geometry().right(), d.width());
    EXPECT_LE(d.boutonValider()->geometry().bottom(), d.height());
    const QString dossier = QStringLiteral(OMBRELIS_ARTEFACTS);
    QDir().mkpath(dossier);
    d.grab().save(dossier + QStringLiteral("/dialogue_pieces.png"));

    // Un Tau tapé au-dessus de 1 n'est pas un Tau : il reste dans la boîte pendant la
    // frappe, sans compter (seul son début « 1 » a compté) ; Entrée le refuse, et la boîte
    // comme la pièce reprennent le Tau d'avant la saisie.
    d.tauPlancher()->setFocus();
    d.tauPlancher()->selectAll();
    QTest::keyClicks(d.tauPlancher(), QStringLiteral("1.5"));
    EXPECT_EQ(d.tauPlancher()->text(), QStringLiteral("1.5"));
    EXPECT_EQ(f.édition.valeurs().tauPlancher, QStringLiteral("1"));
    QTest::keyClick(d.tauPlancher(), Qt::Key_Return);
    EXPECT_EQ(d.tauPlancher()->text(), QStringLiteral("0.50"));
    EXPECT_EQ(f.édition.valeurs().tauPlancher, QStringLiteral("0.50"));
    ASSERT_EQ(f.messages.montrés().size(), 1);
    EXPECT_TRUE(f.messages.montrés().front().texte.startsWith(
        QStringLiteral("« Coefficient Tau du plancher » : 1.5 n'est pas une valeur possible.")));
    f.messages.vide();
    // Le côté d'alignement à la barre : sa distance et son libellé.
    d.côtéAlignement()->setValue(2);
    EXPECT_EQ(d.boîte(2)->text(), QStringLiteral("0.10"));
    EXPECT_EQ(d.libelléCôté()->text(), QStringLiteral("Côté d'alignement, 2 : "));
    EXPECT_EQ(Champ(f.plan.ObjetPièce[4], 2), QStringLiteral("2"));

    // « Plancher chauffant » décoché : le cadre du plancher chauffant est éteint.
    f.port.plancher = false;
    ASSERT_TRUE(f.ouvre());
    EXPECT_FALSE(d.typePlancher()->isEnabled());
    EXPECT_FALSE(d.côtéAlignement()->isEnabled());
}

// Une pièce sans mur, sous « Radiateur » : les cadres cachés, la fenêtre raccourcie, la
// perte se tape ; « Valider » refuse une perte nulle et garde le dialogue ouvert ; la case
// de fermeture, là, ferme le dialogue sans rien changer (le nom tapé ne reste pas) ; la perte
// tapée, la case de fermeture ne la garde pas non plus : « Valider » la garde.
TEST(FenêtrePièces, SansMurEtCaseDeFermeture)
{
    FenêtreEssai f;
    f.port.plancher = false;
    PoseSurface(f.plan, 4, {{1000, 1000}, {1300, 1000}, {1300, 1200}, {1000, 1200}},
                *NouvelEnregistrementPièce(4, 5, {}), DonnéesVides);
    const QString pièce = f.plan.ObjetPièce[4], données = f.plan.ObjetPièceDonnées[4];
    ASSERT_TRUE(f.ouvre());
    Frm_PiecesIdentification& d = f.dialogue;
    EXPECT_FALSE(d.cadreVentilation()->isVisible());
    EXPECT_FALSE(d.boîte(7)->isReadOnly());
    EXPECT_FALSE(d.boutonDéperditions()->isVisible());
    EXPECT_LT(d.height(), 250);
    EXPECT_GT(d.boutonValider()->y() + d.boutonValider()->height(), 150);

    QTest::keyClicks(d.nom()->lineEdit(), QStringLiteral("Garage"));
    QTest::mouseClick(d.boutonValider(), Qt::LeftButton);
    EXPECT_TRUE(d.isVisible()) << "perte nulle : refusée";
    EXPECT_EQ(f.messages.textes(), QStringList{MessagesPièce::Pertes()});
    f.messages.vide();
    EXPECT_TRUE(d.close()) << "la case de fermeture ne retient pas";
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(f.messages.textes().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
    EXPECT_EQ(f.plan.ObjetPièce[4], pièce);
    EXPECT_EQ(f.plan.ObjetPièceDonnées[4], données);

    ASSERT_TRUE(f.ouvre());
    QTest::keyClicks(d.boîte(7), QStringLiteral("640"));
    EXPECT_TRUE(d.close());
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(f.plan.ObjetPièce[4], pièce);
    EXPECT_EQ(f.plan.ObjetPièceDonnées[4], données);

    ASSERT_TRUE(f.ouvre());
    EXPECT_EQ(d.boîte(7)->text(), QString()) << "la perte fermée par la case n'a pas été gardée";
    QTest::keyClicks(d.boîte(7), QStringLiteral("640"));
    QTest::mouseClick(d.boutonValider(), Qt::LeftButton);
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(f.messages.textes().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
    EXPECT_TRUE(f.plan.ObjetPièceDonnées[4].startsWith(QStringLiteral("640\u00A3")));
    EXPECT_EQ(f.plan.ObjetPlancher[4].count(QChar(0x00A3)), 28);
}

// Chaque liste du dialogue s'ouvre d'un clic avec la place de ses entrées (une liste dont
// les entrées ont été mises pendant que ses signaux étaient tenus s'ouvrait sans hauteur).
TEST(FenêtrePièces, ChaqueListeSOuvreAvecSesEntrées)
{
    FenêtreEssai f;
    f.paramétrage.FeuilleLocaux.fixeLignes(3);
    f.paramétrage.FeuilleLocaux.fixeTexte(1, 0, QStringLiteral("Cuisine"));
    f.paramétrage.FeuilleLocaux.fixeTexte(2, 0, QStringLiteral("WC"));
    ASSERT_TRUE(f.ouvre());
    Frm_PiecesIdentification& d = f.dialogue;
    const struct {
        const char* nom;
        QComboBox* liste;
    } listes[] = {{"nom", d.nom()},           {"plancher", d.plancher()},         {"plafond", d.plafond()},
                  {"perméabilité", d.perméabilité()}, {"ventilation", d.ventilation()},
                  {"plancher chauffant", d.typePlancher()}};
    for (const auto& l : listes) {
        SCOPED_TRACE(l.nom);
        ASSERT_GT(l.liste->count(), 0);
        QTest::mouseClick(l.liste, Qt::LeftButton, Qt::NoModifier, QPoint(l.liste->width() - 6, l.liste->height() / 2));
        QTest::qWait(50);
        QAbstractItemView* vue = l.liste->view();
        ASSERT_TRUE(vue->isVisible());
        // Chaque entrée, la liste défilée jusqu'à elle, a sa place dans la liste ouverte.
        for (int i = 0; i < l.liste->count(); ++i) {
            const QModelIndex entrée = vue->model()->index(i, 0);
            vue->scrollTo(entrée);
            const QRect r = vue->visualRect(entrée);
            EXPECT_TRUE(r.height() > 0 && vue->viewport()->rect().contains(r.center())) << i;
        }
        l.liste->hidePopup();
        QApplication::processEvents();
    }
}

// Le type de pièce « WC » (18 °C dans la grille des locaux) choisi à la souris dans la
// liste ouverte, ou aux flèches puis Entrée dans la liste ouverte (la flèche Bas dans la
// liste fermée l'ouvre sans rien choisir) : le nom et la température de la pièce sont ceux
// du type, dans la boîte et dans l'enregistrement, et la température qu'il remplace est
// dite sous la sienne.
TEST(FenêtrePièces, TypeDePièceChoisiÀLaSourisOuAuClavier)
{
    const auto ouvreLaListe = [](QComboBox* liste) {
        QTest::mouseClick(liste, Qt::LeftButton, Qt::NoModifier, QPoint(liste->width() - 6, liste->height() / 2));
        QTest::qWait(50);
        return liste->view();
    };
    const struct {
        const char* geste;
        std::function<void(QComboBox*, int)> choisit;
    } gestes[] = {
        {"souris",
         [&](QComboBox* liste, int i) {
             QAbstractItemView* vue = ouvreLaListe(liste);
             const QRect r = vue->visualRect(vue->model()->index(i, 0));
             QTest::mouseMove(vue->viewport(), r.center());
             QTest::qWait(QApplication::doubleClickInterval() + 50);
             QTest::mouseClick(vue->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
         }},
        {"Bas dans la liste fermée, puis flèches et Entrée",
         [](QComboBox* liste, int i) {
             QApplication::setActiveWindow(liste->window());
             liste->setFocus();
             QTest::keyClick(liste->lineEdit(), Qt::Key_Down);
             QApplication::processEvents();
             QAbstractItemView* vue = liste->view();
             ASSERT_TRUE(vue->isVisible());
             EXPECT_EQ(liste->currentText(), QStringLiteral("Pièce 3")) << "la flèche n'a rien choisi";
             for (int n = 0; n <= liste->count() && vue->currentIndex().row() != i; ++n)
                 QTest::keyClick(vue, Qt::Key_Down);
             QTest::keyClick(vue, Qt::Key_Return);
         }},
        {"flèches et Entrée, liste ouverte",
         [&](QComboBox* liste, int i) {
             QAbstractItemView* vue = ouvreLaListe(liste);
             for (int n = 0; n <= liste->count() && vue->currentIndex().row() != i; ++n)
                 QTest::keyClick(vue, Qt::Key_Down);
             QTest::keyClick(vue, Qt::Key_Return);
         }},
    };
    for (const auto& g : gestes) {
        SCOPED_TRACE(g.geste);
        FenêtreEssai f;
        Grille& locaux = f.paramétrage.FeuilleLocaux;
        locaux.fixeLignes(4);
        const QStringList types[] = {{"Cuisine", "20"}, {"Salle de bains", "22"}, {"WC", "18"}};
        for (int l = 0; l < 3; ++l)
            for (int c = 0; c < 2; ++c)
                locaux.fixeTexte(l + 1, c, types[l][c]);
        ASSERT_TRUE(f.ouvre());
        Frm_PiecesIdentification& d = f.dialogue;
        ASSERT_EQ(d.boîte(6)->text(), QStringLiteral("20"));
        g.choisit(d.nom(), 2);
        QApplication::processEvents();
        EXPECT_EQ(d.nom()->currentText(), QStringLiteral("WC"));
        EXPECT_EQ(d.boîte(6)->text(), QStringLiteral("18"));
        EXPECT_EQ(Champ(f.plan.ObjetPièce[4], 3), QStringLiteral("WC"));
        EXPECT_EQ(Champ(f.plan.ObjetPièce[4], 5), QStringLiteral("18"));
        EXPECT_TRUE(d.avisTempérature()->isVisible());
        EXPECT_EQ(d.avisTempérature()->text(), QStringLiteral("Température de « WC » : 18\u00A0°C au lieu de 20\u00A0°C."));
    }
}

} // namespace essai_frm_pieces_identification
