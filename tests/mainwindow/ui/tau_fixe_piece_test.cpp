// Le Tau qu'une nature de plancher ou de plafond fixe ne se tape pas, et ce qu'on y tape
// n'est pas perdu sans un mot, dans la vraie fenêtre principale, sur une maison tracée comme
// on la trace : ses murs extérieurs en une chaîne (la feuille des coefficients U, que le
// premier dialogue ouvre, donne au projet le mur en blocs pleins, le dallage sur terre-plein
// livré, seul plancher du projet, et le premier plafond sous combles livré), la cloison
// ensuite, puis le séjour-cuisine et la salle de bains. Rennes, −4 °C.
//
//   (0, 0) ──────────────────── (600, 0) ─────────────── (1000, 0)
//     │  Séjour-cuisine 20 °C      │  Salle de bains 24 °C    │
//     │                          cloison                      │
//   (0, 800) ────────────────── (600, 800) ────────────── (1000, 800)
//
// La personne qui dessine un étage n'a que le dallage comme plancher ; elle tape 0 dans le
// Tau du plancher de la salle de bains, au-dessus d'une pièce chauffée. La boîte, verrouillée
// à 1.00 par le terre-plein, ne prend rien : un message dit pourquoi, et comment avoir un
// plancher sur local chauffé (la bibliothèque générale des parois, par son bouton de la barre
// d'outils). Elle le suit : le plancher intermédiaire livré ajouté au projet, choisi, la perte
// de la salle de bains ne compte plus de plancher. Le plafond sous un local chauffé, qu'elle
// pose dans la bibliothèque, verrouille de même le Tau du plafond ; un Tau qui se tape (le
// plafond sous combles) se tape sans message.

#include "fenetre_canevas_essai.h"
#include "feuille_u_essai.h"
#include "grille_proprietes_essai.h"
#include "mene_dialogues.h"
#include "murs_exterieurs_essai.h"
#include "parois_livrees_essai.h"
#include "site_essai.h"

#include "core/enregistrement_piece.h"
#include "core/nombres.h"
#include "editor/barre_outils.h"
#include "heatloss/moteur_deperditions.h"
#include "heatloss/recueil_parois.h"
#include "identification/ui/frm_pieces_identification.h"
#include "walls/bloc_paroi.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace essai_tau_fixe_piece {

namespace {

const QString Dallage = QStringLiteral("Plan. TP, isol. continue.");
const QString SurLocalChauffé = QStringLiteral("Plan. sur local chauffé, (sans déperditions).");
const QString SousComble = QStringLiteral("Plaf. sous Comble.");
const QString SousLocalChauffé = QStringLiteral("Plaf. sous local chauffé, (sans déperditions).");
const QPointF DansLeSéjour(300, 400), DansLaSalleDeBains(800, 400);

// Dans la feuille des coefficients U ouverte : le premier type livré de la nature (sa
// désignation commençant par `début`) marqué pour le projet comme on le marque, un clic sur
// sa désignation puis Maj et bouton droit ; son entrée dans les listes des dialogues.
QString MarqueLeType(Frm_Coefficient_U_Calcul& u, const QString& nature, const QString& début = {})
{
    const Grille& g = *u.feuille()->grille();
    const int r = ParoisLivrées::LigneDeType(g, nature, début);
    EXPECT_GT(r, 0) << nature.toStdString();
    if (r <= 0)
        return {};
    ClicGrille(u.feuille(), r, ColonneU::Paroi);
    ClicGrille(u.feuille(), r, ColonneU::Paroi, Qt::RightButton, Qt::ShiftModifier);
    EXPECT_TRUE(EstParoiChoisie(g, r)) << nature.toStdString();
    return TexteTypeParoi(g.texte(r, ColonneU::Paroi), UDuBloc(g, r));
}

// La pièce dont l'enregistrement porte ce nom ; 0 sans elle.
int PièceNommée(const ModèlePlan& plan, const QString& nom)
{
    for (int k = 1; k < plan.IndiceObjetEnCours(); ++k)
        if (const std::optional<EnregistrementPièce> e = LitEnregistrementPièce(plan.ObjetPièce.at(k));
            e && NomMontré(e->nom) == nom)
            return k;
    return 0;
}

// Une touche tapée dans une boîte.
enum class Geste { Zéro, Un, CollerUnDemi, RetourArrière, Virgule9, FlècheEtCopie };

void Fais(QLineEdit* boîte, Geste g)
{
    boîte->setFocus();
    const auto caractère = [boîte](Qt::Key touche, const QString& c) {
        QTest::sendKeyEvent(QTest::Press, boîte, touche, c, Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, boîte, touche, c, Qt::NoModifier);
    };
    switch (g) {
    case Geste::Zéro: caractère(Qt::Key_0, QStringLiteral("0")); break;
    case Geste::Un: caractère(Qt::Key_1, QStringLiteral("1")); break;
    case Geste::CollerUnDemi:
        QApplication::clipboard()->setText(QStringLiteral("0.5"));
        boîte->selectAll();
        QTest::keyClick(boîte, Qt::Key_V, Qt::ControlModifier);
        break;
    case Geste::RetourArrière:
        boîte->end(false);
        QTest::keyClick(boîte, Qt::Key_Backspace);
        break;
    case Geste::Virgule9:
        // Le Tau d'avant choisi, « 0,9 » le remplace, Tab termine la saisie.
        boîte->selectAll();
        for (const QChar c : QStringLiteral("0,9"))
            caractère(Qt::Key_unknown, QString(c));
        QTest::keyClick(boîte, Qt::Key_Tab);
        break;
    case Geste::FlècheEtCopie:
        QTest::keyClick(boîte, Qt::Key_Left);
        QTest::keyClick(boîte, Qt::Key_Home);
        QTest::keyClick(boîte, Qt::Key_C, Qt::ControlModifier);
        break;
    }
    QApplication::processEvents();
}

// Ce que la personne voit après son geste dans le dialogue de la pièce.
struct Vu {
    QString tau, perte, bulle;
    bool choixActif = false;
    QStringList messages;
};

} // namespace

TEST(TauFixéPièce, CeQuOnTapeDansUnTauFixéEstRefuséAvecSaRaisonEtCeQuIlFautChoisir)
{
    FenêtreCanevasEssai f(ÉcritSiteRennes);
    MèneDialogues dialogues;
    ModèlePlan& plan = f.étude.plan;
    ASSERT_EQ(f.étude.déperditions.températureExtérieure(), QStringLiteral("-4"));

    // La maison : la chaîne des murs extérieurs, clic à chaque coin, fermée sur son départ ;
    // le premier dialogue ouvre la feuille des coefficients U, où le mur, le dallage et le
    // plafond sous combles sont marqués pour le projet ; puis la cloison.
    QString dallage, comble;
    dialogues.bibliothèque = [&](Frm_Coefficient_U_Calcul& u) {
        MarqueLeType(u, QStringLiteral("Mur Ext."), QStringLiteral("Mur en blocs pleins"));
        dallage = MarqueLeType(u, Dallage, QStringLiteral("Dallage sur terre-plein, PSE 80 mm"));
        comble = MarqueLeType(u, SousComble);
        ValideLaFeuille(u);
    };
    for (int i = 0; i < 5; ++i)
        dialogues.murs << [](Frm_ParoiExtSelection& d) { QTest::mouseClick(d.valider(), Qt::LeftButton); };
    TraceLaChaîneEtLaCloison(f, QSizeF(1000, 800), 600);
    ASSERT_EQ(dialogues.bibliothèquesMenées, 1);
    ASSERT_EQ(dialogues.mursMenés, 5);
    ASSERT_FALSE(dallage.isEmpty());
    dialogues.bibliothèque = {};

    // Les deux pièces, leur nom et leur température tapés ; le dallage, seul plancher du
    // projet, et le plafond sous combles, choisis d'eux-mêmes.
    QStringList planchers;
    const struct {
        QString nom, température;
        double x1, x2;
    } pièces[] = {{QStringLiteral("Séjour-cuisine"), QStringLiteral("20"), 0, 600},
                  {QStringLiteral("Salle de bains"), QStringLiteral("24"), 600, 1000}};
    for (const auto& p : pièces) {
        dialogues.pièces << [&p, &planchers](Frm_PiecesIdentification& d) {
            Tape(d.nom()->lineEdit(), p.nom);
            Tape(d.boîte(6), p.température);
            planchers.clear();
            for (int i = 0; i < d.plancher()->count(); ++i)
                planchers << d.plancher()->itemText(i);
        };
        TraceLaPièce(f, p.x1, 0, p.x2, 800);
    }
    f.touche(Qt::Key_Escape);
    ASSERT_EQ(dialogues.piècesMenées, 2);
    ASSERT_EQ(planchers, QStringList{dallage});
    f.clic(DansLaSalleDeBains.x(), DansLaSalleDeBains.y());
    const QString perteSurDallage = Propriété(f.étude, LignePertes);
    ASSERT_GT(ValeurSaisie(perteSurDallage), 0) << perteSurDallage.toStdString();
    // Le projet n'a aucun type de cloison : la cloison, de Tau 0, est sans type. La salle de
    // bains, plus chaude que le séjour, perdrait par elle : ce qui n'est pas compté est dit,
    // une fois.
    EXPECT_EQ(f.messages.textes(), QStringList{TextesPertes::MurSansType(5, QStringLiteral("8.00"), 0)});

    // Un geste dans le dialogue de la salle de bains, rouvert par « Propriétés » : le
    // plancher et le plafond choisis d'abord quand le cas les donne ; ce que la boîte, la
    // perte, la bulle et le bouton « Choix » montrent ensuite, et les messages.
    const auto geste = [&](const QString& plancher, const QString& plafond, bool auPlafond, Geste g) {
        Vu vu;
        f.messages.vide();
        dialogues.pièces << [&](Frm_PiecesIdentification& d) {
            if (!plancher.isEmpty())
                Choisit(d.plancher(), plancher);
            if (!plafond.isEmpty())
                Choisit(d.plafond(), plafond);
            QLineEdit* tau = auPlafond ? d.tauPlafond() : d.tauPlancher();
            Fais(tau, g);
            vu.tau = tau->text();
            vu.perte = d.boîte(7)->text();
            vu.bulle = tau->toolTip();
            vu.choixActif = d.findChild<QPushButton*>(auPlafond ? QStringLiteral("Command5")
                                                               : QStringLiteral("Command4"))
                                ->isEnabled();
            vu.messages = f.messages.textes();
        };
        f.propriétésDe(DansLaSalleDeBains.x(), DansLaSalleDeBains.y());
        EXPECT_TRUE(dialogues.pièces.isEmpty());
        return vu;
    };

    // Le dallage, seul plancher du projet : la boîte verrouillée à 1.00 ne prend ni le 0
    // tapé, ni le 0.5 collé, ni un Retour arrière ; chacun est refusé par le message qui dit
    // pourquoi et comment avoir un plancher sur local chauffé, que le projet n'a pas. Les
    // touches qui ne changent rien passent sans message.
    const QString terrePlein = QStringLiteral("Coefficient Tau du plancher : le plancher choisi est sur terre-plein ; "
                                              "son Tau est fixé à 1.00 par sa nature (« Plan. TP ») et ne se tape pas.");
    const QString parLaBibliothèque =
        QStringLiteral("Pour une pièce au-dessus d'un local chauffé, le projet n'a aucun plancher sur local chauffé : "
                       "fermer ce dialogue, ajouter au projet un plancher de nature « Plan. sur local chauffé » par le "
                       "bouton « Bibliothèque générale des parois » de la barre d'outils (un clic sur son nom, puis "
                       "clic droit avec la touche Majuscule : son fond devient rouge ; puis « OK »), rouvrir la pièce "
                       "et le choisir dans la liste du plancher. Son Tau est 0.00.");
    const struct {
        const char* nom;
        Geste geste;
        bool refusé;
    } surDallage[] = {
        {"0 tapé", Geste::Zéro, true},
        {"0.5 collé", Geste::CollerUnDemi, true},
        {"Retour arrière", Geste::RetourArrière, true},
        {"flèches et copie", Geste::FlècheEtCopie, false},
    };
    for (const auto& c : surDallage) {
        SCOPED_TRACE(c.nom);
        const Vu vu = geste({}, {}, false, c.geste);
        EXPECT_EQ(vu.tau, QStringLiteral("1.00"));
        EXPECT_EQ(vu.perte, perteSurDallage);
        EXPECT_FALSE(vu.choixActif);
        EXPECT_EQ(vu.bulle, terrePlein);
        if (!c.refusé) {
            EXPECT_TRUE(vu.messages.isEmpty()) << vu.messages.join(u'\n').toStdString();
            continue;
        }
        ASSERT_EQ(vu.messages.size(), 1) << vu.messages.join(u'\n').toStdString();
        const QStringList lignes = vu.messages[0].split(QStringLiteral("\r\n"));
        ASSERT_EQ(lignes.size(), 3) << vu.messages[0].toStdString();
        EXPECT_EQ(lignes[0], terrePlein);
        EXPECT_EQ(lignes[1], parLaBibliothèque);
        EXPECT_EQ(f.messages.montrés().value(0).titre, QStringLiteral("Vestrane."));
        EXPECT_EQ(f.messages.montrés().value(0).icône, IcôneMessage::Exclamation);
    }
    const int salleDeBains = PièceNommée(plan, QStringLiteral("Salle de bains"));
    ASSERT_GT(salleDeBains, 0);
    const std::optional<CompositionPièce> gardé = LitComposition(plan.ObjetPlancher.at(salleDeBains));
    ASSERT_TRUE(gardé.has_value());
    EXPECT_EQ(gardé->at(0).tau, QStringLiteral("1.00"));

    // Le message suivi : la bibliothèque générale des parois par son bouton, le plancher
    // intermédiaire livré marqué pour le projet, et un plafond sous local chauffé posé puis
    // marqué ; « OK ».
    QString intermédiaire, sousLocal;
    dialogues.bibliothèquesMenées = 0;
    DansLaFeuilleJusquÀOK(f, dialogues, [&](Frm_Coefficient_U_Calcul& u) {
        intermédiaire = MarqueLeType(u, SurLocalChauffé);
        PoseUnBloc(u, SousLocalChauffé);
        const Grille& g = *u.feuille()->grille();
        const int r = LigneDuBloc(g, SousLocalChauffé);
        ASSERT_GT(r, 0);
        ClicGrille(u.feuille(), r, ColonneU::Paroi);
        ClicGrille(u.feuille(), r, ColonneU::Paroi, Qt::RightButton, Qt::ShiftModifier);
        EXPECT_TRUE(EstParoiChoisie(g, r));
        sousLocal = TexteTypeParoi(g.texte(r, ColonneU::Paroi), UDuBloc(g, r));
    });
    ASSERT_TRUE(intermédiaire.startsWith(QStringLiteral("Plancher intermédiaire"))) << intermédiaire.toStdString();
    ASSERT_TRUE(sousLocal.startsWith(QStringLiteral("Plaf. sous local"))) << sousLocal.toStdString();

    // Chaque cas dans le dialogue de la salle de bains rouvert : le plancher et le plafond
    // qu'il choisit, la boîte où il tape, ce que la boîte garde, et le message (ses lignes)
    // ou aucun.
    const QString surLocal = QStringLiteral("Coefficient Tau du plancher : le plancher choisi est sur un local "
                                            "chauffé ; il ne perd rien : son Tau est fixé à 0.00 par sa nature "
                                            "(« Plan. sur local chauffé ») et ne se tape pas.");
    const QString plafondSousLocal = QStringLiteral("Coefficient Tau du plafond : le plafond choisi est sous un local "
                                                    "chauffé ; il ne perd rien : son Tau est fixé à 0.00 par sa nature "
                                                    "(« Plaf. sous local chauffé ») et ne se tape pas.");
    const struct {
        const char* nom;
        QString plancher, plafond;
        bool auPlafond;
        Geste geste;
        QString tau;
        QStringList message; // vide : aucun message, le Tau tapé pris
    } cas[] = {
        {"le dallage, le plancher sur local chauffé maintenant au projet", dallage, comble, false, Geste::Zéro,
         QStringLiteral("1.00"),
         {terrePlein,
          QStringLiteral("Pour une pièce au-dessus d'un local chauffé, choisir dans la liste du plancher « %1 » : son "
                         "Tau est 0.00.")
              .arg(intermédiaire),
          QStringLiteral("Pour un plancher sur vide sanitaire, sur sous-sol ou sur l'extérieur, l'ajouter au projet "
                         "de même, puis taper son Tau ou cliquer sur « Choix ».")}},
        {"le plancher sur local chauffé choisi, 1 tapé", intermédiaire, {}, false, Geste::Un, QStringLiteral("0.00"),
         {surLocal,
          QStringLiteral("Pour un plancher qui perd (sur terre-plein, sur vide sanitaire, sur sous-sol, sur "
                         "l'extérieur), choisir dans la liste du plancher « %1 ».")
              .arg(dallage)}},
        {"le plafond sous local chauffé choisi, 0.5 collé", {}, sousLocal, true, Geste::CollerUnDemi,
         QStringLiteral("0.00"),
         {plafondSousLocal,
          QStringLiteral("Pour un plafond qui perd (sous combles, sous toiture-terrasse, en rampant), choisir dans la "
                         "liste du plafond « %1 », puis taper son Tau ou cliquer sur « Choix ».")
              .arg(comble)}},
        {"le plafond sous combles : son Tau se tape", {}, comble, true, Geste::Virgule9, QStringLiteral("0.9"), {}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const Vu vu = geste(c.plancher, c.plafond, c.auPlafond, c.geste);
        EXPECT_EQ(vu.tau, c.tau);
        EXPECT_EQ(vu.choixActif, c.message.isEmpty());
        if (c.message.isEmpty()) {
            EXPECT_TRUE(vu.messages.isEmpty()) << vu.messages.join(u'\n').toStdString();
            EXPECT_EQ(vu.bulle, QString());
            continue;
        }
        ASSERT_EQ(vu.messages.size(), 1) << vu.messages.join(u'\n').toStdString();
        EXPECT_EQ(vu.messages[0].split(QStringLiteral("\r\n")), c.message);
        EXPECT_EQ(vu.bulle, c.message[0]);
    }

    // La salle de bains sur le plancher intermédiaire : son Tau de 0.00 gardé, sa perte ne
    // compte plus le plancher. Le séjour-cuisine, sur le dallage, n'a pas changé.
    dialogues.pièces << [&](Frm_PiecesIdentification& d) { Choisit(d.plancher(), intermédiaire); };
    f.propriétésDe(DansLaSalleDeBains.x(), DansLaSalleDeBains.y());
    const std::optional<CompositionPièce> plancherGardé = LitComposition(plan.ObjetPlancher.at(salleDeBains));
    ASSERT_TRUE(plancherGardé.has_value());
    EXPECT_EQ(plancherGardé->at(0).catégorie, intermédiaire);
    EXPECT_EQ(plancherGardé->at(0).tau, QStringLiteral("0.00"));
    f.clic(DansLaSalleDeBains.x(), DansLaSalleDeBains.y());
    const QString perteSurLocal = Propriété(f.étude, LignePertes);
    EXPECT_LT(ValeurSaisie(perteSurLocal), ValeurSaisie(perteSurDallage)) << perteSurLocal.toStdString();
    EXPECT_EQ(PertesGardées(plan), PertesRecalculées(f.étude));
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

} // namespace essai_tau_fixe_piece
