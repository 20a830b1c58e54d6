// Ce qu'on tape dans une boîte qui montre une valeur tirée d'ailleurs n'est pas perdu sans
// un mot, dans la vraie fenêtre principale, sur une maison tracée comme on la trace : ses
// murs extérieurs en une chaîne (la feuille des coefficients U, que le premier dialogue
// ouvre, donne au projet les parois livrées : mur, cloison, plancher sur vide sanitaire,
// plafond sous combles, fenêtre et porte-fenêtre), la cloison ensuite (Tau 0.20), puis le
// séjour-cuisine fermé sur ses murs, et, loin de la maison, un garage sur aucun mur dont la
// perte se tape. Rennes, −4 °C.
//
//   (0, 0) ──────────────── (600, 0) ──────── (1000, 0)        (1500, 0) ─ ─ ─ ┐
//     │  Séjour-cuisine 20 °C   │                  │              Garage 12 °C │
//     │                      cloison               │              sans mur     │
//   (0, 800) ────────────── (600, 800) ────── (1000, 800)      └ ─ ─ ─ (1800, 300)
//
// Dans le dialogue du séjour-cuisine, le débit d'air que la ventilation simple flux de
// 30 m³/h donne, la perte calculée (quatre chiffres), les surfaces et le volume ne prennent
// rien : une touche qui changerait leur texte montre un message qui dit pourquoi et quoi
// faire à la place, et la bulle de la boîte dit pourquoi ; les flèches et la copie passent
// sans message. La personne suit le message du débit : la saisie manuelle de la
// ventilation, par son texte exact, choisie dans la liste, le débit se tape. Dans la grille
// des baies du dialogue d'un mur, un nombre tapé est refusé de même ; le clic qu'il
// conseille ajoute la fenêtre.

#include "fenetre_canevas_essai.h"
#include "grille_proprietes_essai.h"
#include "mene_dialogues.h"
#include "murs_exterieurs_essai.h"
#include "parois_livrees_essai.h"
#include "site_essai.h"

#include "core/enregistrement_piece.h"
#include "core/enregistrements.h"
#include "core/nombres.h"
#include "identification/ui/frm_pieces_identification.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace essai_valeurs_montrees_piece {

using namespace ParoisLivrées;

namespace {

const QPointF DansLeSéjour(300, 400), DansLeGarage(1650, 150), SurLeMurDuHaut(300, 0);
const QString SimpleFlux30 = QStringLiteral("Ventilation simple flux : 30 m3/h");
const QString SimpleFluxManuelle = QStringLiteral("Ventilation simple flux : Saisie manuelle");
const QString DoubleFlux60 = QStringLiteral("Ventilation double flux (75%) : 60 m3/h");
const QString DoubleFluxManuelle = QStringLiteral("Ventilation double flux (75%) : Saisie manuelle");
const QString NaturelleManuelle = QStringLiteral("Ventilation naturelle: Saisie manuelle");

// Une touche, ou quelques-unes, dans une boîte ou une grille qui a le focus.
// `Caractère` : un seul caractère, comme la personne le tape avant que le message ne prenne
// le clavier.
enum class Geste { Caractère, Coller, RetourArrière, Suppr, FlèchesEtCopie, ChiffresPuisTab };

// Le geste fait dans le contrôle ; `chiffres` : ce qu'il tape ou colle.
void Fais(QWidget* contrôle, Geste g, const QString& chiffres)
{
    contrôle->setFocus();
    auto* boîte = qobject_cast<QLineEdit*>(contrôle);
    const auto tape = [contrôle](const QString& texte) {
        for (const QChar c : texte) {
            QTest::sendKeyEvent(QTest::Press, contrôle, Qt::Key_unknown, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, contrôle, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    };
    switch (g) {
    case Geste::Caractère: tape(chiffres.left(1)); break;
    case Geste::ChiffresPuisTab:
        if (boîte)
            boîte->selectAll();
        tape(chiffres);
        QTest::keyClick(contrôle, Qt::Key_Tab);
        break;
    case Geste::Coller:
        QApplication::clipboard()->setText(chiffres);
        if (boîte)
            boîte->selectAll();
        QTest::keyClick(contrôle, Qt::Key_V, Qt::ControlModifier);
        break;
    case Geste::RetourArrière:
        if (boîte)
            boîte->end(false);
        QTest::keyClick(contrôle, Qt::Key_Backspace);
        break;
    case Geste::Suppr:
        if (boîte)
            boîte->home(false);
        QTest::keyClick(contrôle, Qt::Key_Delete);
        break;
    case Geste::FlèchesEtCopie:
        QApplication::clipboard()->clear();
        if (!boîte) {
            // Dans une grille : d'une ligne à l'autre.
            QTest::keyClick(contrôle, Qt::Key_Down);
            QTest::keyClick(contrôle, Qt::Key_Up);
            break;
        }
        QTest::keyClick(contrôle, Qt::Key_Left);
        QTest::keyClick(contrôle, Qt::Key_Home);
        QTest::keyClick(contrôle, Qt::Key_End, Qt::ShiftModifier);
        QTest::keyClick(contrôle, Qt::Key_C, Qt::ControlModifier);
        break;
    }
    QApplication::processEvents();
}

// La boîte du dialogue de la pièce où le geste se fait.
enum class Boîte { Débit, Perte, Surface, Volume, SurfacePlancher };

QLineEdit* LaBoîte(Frm_PiecesIdentification& d, Boîte b)
{
    switch (b) {
    case Boîte::Débit: return d.débitAir();
    case Boîte::Perte: return d.boîte(7);
    case Boîte::Surface: return d.boîte(4);
    case Boîte::Volume: return d.boîte(5);
    case Boîte::SurfacePlancher: return d.surfacePlancher();
    }
    return nullptr;
}

// Ce que la personne voit dans le dialogue après son geste.
struct Vu {
    QString avant, texte, bulle, perte, pressePapiers;
    QStringList messages;
};

} // namespace

TEST(ValeursMontréesPièce, CeQuOnTapeDansUneValeurMontréeEstRefuséAvecSaRaisonEtCeQuIlFautFaire)
{
    FenêtreCanevasEssai f(ÉcritSiteRennes);
    MèneDialogues dialogues;
    ASSERT_EQ(f.étude.déperditions.températureExtérieure(), QStringLiteral("-4"));

    // La maison : la chaîne des murs extérieurs, clic à chaque coin, fermée sur son départ,
    // puis la cloison ; le premier dialogue ouvre la feuille des coefficients U.
    Types t;
    dialogues.bibliothèque = [&t](Frm_Coefficient_U_Calcul& u) { ChoisitLesTypes(u, t); };
    dialogues.murs << Paroi(t, t.mur) << Paroi(t, t.mur) << Paroi(t, t.mur) << Paroi(t, t.mur)
                   << Paroi(t, t.cloison, 0, 0, QStringLiteral("0.20"));
    TraceLaChaîneEtLaCloison(f, QSizeF(1000, 800), 600);
    ASSERT_EQ(dialogues.bibliothèquesMenées, 1);
    ASSERT_EQ(dialogues.mursMenés, 5);
    dialogues.bibliothèque = {};

    // Le séjour-cuisine sur ses murs, identifié comme on l'identifie (ventilation simple flux
    // de 30 m³/h) ; le garage loin de tout mur, sa perte tapée.
    dialogues.pièces << Pièce(t, QStringLiteral("Séjour-cuisine"), QStringLiteral("20"));
    TraceLaPièce(f, 0, 0, 600, 800);
    dialogues.pièces << [](Frm_PiecesIdentification& d) {
        Tape(d.nom()->lineEdit(), QStringLiteral("Garage"));
        Tape(d.boîte(6), QStringLiteral("12"));
        Tape(d.boîte(7), QStringLiteral("1250"));
    };
    TraceLaPièce(f, 1500, 0, 1800, 300);
    f.touche(Qt::Key_Escape);
    ASSERT_EQ(dialogues.piècesMenées, 2);
    f.clic(DansLeSéjour.x(), DansLeSéjour.y());
    const QString perteDuSéjour = Propriété(f.étude, LignePertes);
    ASSERT_GE(ValeurSaisie(perteDuSéjour), 1000) << perteDuSéjour.toStdString();
    EXPECT_TRUE(f.messages.montrés().isEmpty()) << f.messages.textes().join(u'\n').toStdString();

    // Un geste dans le dialogue d'une pièce rouvert par « Propriétés » : la ventilation
    // choisie d'abord quand le cas la donne ; ce que la boîte, sa bulle et la perte montrent
    // ensuite, le presse-papiers et les messages.
    const auto geste = [&](QPointF pièce, const QString& ventilation, Boîte b, Geste g, const QString& chiffres) {
        Vu vu;
        f.messages.vide();
        dialogues.pièces << [&](Frm_PiecesIdentification& d) {
            if (!ventilation.isEmpty())
                Choisit(d.ventilation(), ventilation);
            QLineEdit* boîte = LaBoîte(d, b);
            vu.avant = boîte->text();
            Fais(boîte, g, chiffres);
            vu.texte = boîte->text();
            vu.bulle = boîte->toolTip();
            vu.perte = d.boîte(7)->text();
            vu.pressePapiers = QApplication::clipboard()->text();
            vu.messages = f.messages.textes();
        };
        f.propriétésDe(pièce.x(), pièce.y());
        EXPECT_TRUE(dialogues.pièces.isEmpty());
        return vu;
    };

    const QString débitDonné =
        QStringLiteral("Total d'air renouvelé (m³/h) : le débit d'air de la pièce se calcule de la ventilation choisie "
                       "(« %1 ») et de l'air parasite que laisse passer sa perméabilité à l'air ; il ne se tape pas.");
    const QString pourTaperLeDébit =
        QStringLiteral("Pour taper le débit, choisir « %1 » dans la liste des ventilations (cadre « Ventilation : », "
                       "sous la perméabilité), puis le taper ici : il compte alors pour tout l'air de la pièce, air "
                       "parasite compris.");
    const QStringList perteCalculée = {
        QStringLiteral("Dideveraviva (W) : la pièce est sur des murs ; sa perte de chaleur se calcule de ses murs et de "
                       "leurs baies, de son plancher, de son plafond, des ponts thermiques et de sa ventilation, et ne "
                       "se tape pas."),
        QStringLiteral("Pour la changer, changer ce qui la fait : dans ce dialogue, la température, le plancher, le "
                       "plafond et leur Tau, la perméabilité, la ventilation ou le taux de ponts thermiques ; sur le "
                       "plan, les murs et leurs baies (« Propriétés », le mur cliqué). Le bouton « … » à côté d'elle "
                       "montre son calcul ligne par ligne."),
        QStringLiteral("Une perte ne se tape que pour une pièce tracée sur aucun mur : son dialogue la demande alors.")};
    const QStringList surfaceDuContour = {
        QStringLiteral("Surface (m²) : la surface de la pièce vient de son contour sur le plan ; elle ne se tape pas."),
        QStringLiteral("Pour la changer, modifier le dessin de la pièce.")};
    const QStringList volume = {
        QStringLiteral("Volume (m³) : le volume est la surface de la pièce par la hauteur moyenne de ses murs ; il ne "
                       "se tape pas."),
        QStringLiteral("Pour le changer, modifier le dessin de la pièce, ou la hauteur de ses murs dans le dialogue des "
                       "parois (« Propriétés », le mur cliqué).")};
    const QStringList surfacePlancher = {
        QStringLiteral("Surface du plancher (m²) : la surface du plancher est celle de la pièce, qui vient de son "
                       "contour sur le plan ; elle ne se tape pas."),
        QStringLiteral("Pour la changer, modifier le dessin de la pièce.")};

    // Chaque cas : la pièce, la ventilation choisie d'abord (ou aucune), la boîte et le
    // geste ; le message (ses lignes), vide quand le geste passe sans message ; la bulle
    // attendue ; `pris` : le texte tapé est pris (sinon la boîte garde son texte).
    const struct {
        const char* nom;
        QPointF pièce;
        QString ventilation;
        Boîte boîte;
        Geste geste;
        QString chiffres;
        QStringList message;
        QString bulle;
        bool pris = false;
    } cas[] = {
        {"débit de la simple flux de 30 m³/h, 1 tapé", DansLeSéjour, {}, Boîte::Débit, Geste::Caractère,
         QStringLiteral("1"),
         {débitDonné.arg(SimpleFlux30), pourTaperLeDébit.arg(SimpleFluxManuelle)}, débitDonné.arg(SimpleFlux30)},
        {"débit, Retour arrière", DansLeSéjour, {}, Boîte::Débit, Geste::RetourArrière, {},
         {débitDonné.arg(SimpleFlux30), pourTaperLeDébit.arg(SimpleFluxManuelle)}, débitDonné.arg(SimpleFlux30)},
        {"débit, flèches et copie", DansLeSéjour, {}, Boîte::Débit, Geste::FlèchesEtCopie, {}, {},
         débitDonné.arg(SimpleFlux30)},
        {"débit de la double flux de 60 m³/h, 1250 collé", DansLeSéjour, DoubleFlux60, Boîte::Débit, Geste::Coller,
         QStringLiteral("1250"),
         {débitDonné.arg(DoubleFlux60), pourTaperLeDébit.arg(DoubleFluxManuelle)}, débitDonné.arg(DoubleFlux60)},
        {"le message suivi : la saisie manuelle de la simple flux choisie, 150 tapé", DansLeSéjour, SimpleFluxManuelle,
         Boîte::Débit, Geste::ChiffresPuisTab, QStringLiteral("150"), {}, QString(), true},
        {"perte calculée, 1 tapé", DansLeSéjour, {}, Boîte::Perte, Geste::Caractère, QStringLiteral("1"),
         perteCalculée, perteCalculée[0]},
        {"perte calculée, Suppr", DansLeSéjour, {}, Boîte::Perte, Geste::Suppr, {}, perteCalculée, perteCalculée[0]},
        {"perte calculée, flèches et copie", DansLeSéjour, {}, Boîte::Perte, Geste::FlèchesEtCopie, {}, {},
         perteCalculée[0]},
        {"surface, 3 tapé", DansLeSéjour, {}, Boîte::Surface, Geste::Caractère, QStringLiteral("3"), surfaceDuContour,
         QStringLiteral("Surface totale de la pièce en mètres carrés. La surface vient du contour de la pièce sur le "
                        "plan : elle ne se tape pas ici ; pour la changer, modifier le dessin de la pièce.")},
        {"volume, Retour arrière", DansLeSéjour, {}, Boîte::Volume, Geste::RetourArrière, {}, volume,
         QStringLiteral("Volume de la pièce en mètres cubes. Le volume est la surface par la hauteur moyenne des "
                        "murs : il ne se tape pas ici ; il suit le dessin de la pièce et la hauteur de ses murs "
                        "(dialogue des parois).")},
        {"surface du plancher, 48,5 collé", DansLeSéjour, {}, Boîte::SurfacePlancher, Geste::Coller,
         QStringLiteral("48,5"), surfacePlancher,
         QStringLiteral("Surface du plancher, celle de la pièce. La surface vient du contour de la pièce sur le plan : "
                        "elle ne se tape pas ici ; pour la changer, modifier le dessin de la pièce.")},
        {"le garage sur aucun mur : sa perte se tape", DansLeGarage, {}, Boîte::Perte, Geste::ChiffresPuisTab,
         QStringLiteral("1400"), {}, {}, true},
    };
    QString débitTapé;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const Vu vu = geste(c.pièce, c.ventilation, c.boîte, c.geste, c.chiffres);
        if (c.pris) {
            EXPECT_EQ(ValeurSaisie(vu.texte), ValeurSaisie(c.chiffres)) << vu.texte.toStdString();
            EXPECT_TRUE(vu.messages.isEmpty()) << vu.messages.join(u'\n').toStdString();
            if (c.boîte == Boîte::Débit) {
                débitTapé = vu.texte;
                EXPECT_EQ(vu.bulle, QString());
                EXPECT_NE(vu.perte, perteDuSéjour) << "la perte suit le débit tapé";
            }
            continue;
        }
        EXPECT_EQ(vu.texte, vu.avant);
        EXPECT_FALSE(vu.texte.isEmpty());
        EXPECT_EQ(vu.bulle, c.bulle);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(vu.messages.isEmpty()) << vu.messages.join(u'\n').toStdString();
            EXPECT_EQ(vu.pressePapiers, vu.texte) << "la copie passe";
            continue;
        }
        ASSERT_EQ(vu.messages.size(), 1) << vu.messages.join(u'\n').toStdString();
        EXPECT_EQ(vu.messages[0].split(QStringLiteral("\r\n")), c.message);
        EXPECT_EQ(f.messages.montrés().value(0).titre, QStringLiteral("Vestrane."));
        EXPECT_EQ(f.messages.montrés().value(0).icône, IcôneMessage::Exclamation);
    }

    // Le séjour-cuisine garde le débit tapé et la saisie manuelle ; le garage sa perte tapée.
    f.clic(DansLeSéjour.x(), DansLeSéjour.y());
    EXPECT_NE(Propriété(f.étude, LignePertes), perteDuSéjour);
    EXPECT_EQ(PertesGardées(f.étude.plan), PertesRecalculées(f.étude));
    QString débitRelu, ventilationRelue;
    dialogues.pièces << [&](Frm_PiecesIdentification& d) {
        débitRelu = d.débitAir()->text();
        ventilationRelue = d.ventilation()->currentText();
    };
    f.propriétésDe(DansLeSéjour.x(), DansLeSéjour.y());
    EXPECT_EQ(débitRelu, débitTapé);
    EXPECT_EQ(ventilationRelue, SimpleFluxManuelle);
    f.clic(DansLeGarage.x(), DansLeGarage.y());
    EXPECT_EQ(ValeurSaisie(Propriété(f.étude, LignePertes)), 1400);

    // La grille des baies du mur du haut : un nombre tapé, Retour arrière, sont refusés par
    // le message qui dit les clics qui changent le nombre ; les flèches passent. Le clic
    // gauche conseillé ajoute la fenêtre.
    const QStringList refusBaies = {
        QStringLiteral("Baie(s) incluse(s) : le nombre de baies d'un type ne se tape pas."),
        QStringLiteral("Un clic gauche sur la ligne de la baie, ou la touche Espace ou +, en ajoute une à la partie de "
                       "paroi ; un clic droit, ou la touche -, en retire une.")};
    const struct {
        const char* nom;
        Geste geste;
        bool refusé;
        QString nombre; // le nombre de fenêtres de la ligne, après le geste
    } gestesBaies[] = {
        {"2 tapé", Geste::Caractère, true, QStringLiteral("0")},
        {"Retour arrière", Geste::RetourArrière, true, QStringLiteral("0")},
        {"flèches", Geste::FlèchesEtCopie, false, QStringLiteral("0")},
    };
    for (const auto& g : gestesBaies) {
        SCOPED_TRACE(g.nom);
        f.messages.vide();
        QString nombre;
        QStringList messages;
        dialogues.murs << [&](Frm_ParoiExtSelection& d) {
            VueGrille* grille = d.grilleBaies();
            int ligne = -1;
            for (int l = 1; l < grille->grille()->lignes() && ligne < 0; ++l)
                if (grille->grille()->texte(l, 0) == t.fenêtre.entrée)
                    ligne = l;
            ASSERT_GT(ligne, 0) << t.fenêtre.entrée.toStdString();
            grille->grille()->fixeCellule(ligne, 1);
            Fais(grille, g.geste, QStringLiteral("2"));
            nombre = grille->grille()->texte(ligne, 1);
            messages = f.messages.textes();
            QTest::mouseClick(d.valider(), Qt::LeftButton);
        };
        f.propriétésDe(SurLeMurDuHaut.x(), SurLeMurDuHaut.y());
        EXPECT_TRUE(dialogues.murs.isEmpty());
        EXPECT_EQ(nombre, g.nombre);
        if (g.refusé) {
            ASSERT_EQ(messages.size(), 1) << messages.join(u'\n').toStdString();
            EXPECT_EQ(messages[0].split(QStringLiteral("\r\n")), refusBaies);
        } else {
            EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
        }
    }
    dialogues.murs << Paroi(t, t.mur, 1);
    f.propriétésDe(SurLeMurDuHaut.x(), SurLeMurDuHaut.y());
    EXPECT_TRUE(dialogues.murs.isEmpty());
    EXPECT_TRUE(f.étude.plan.ObjetBaies.at(1).startsWith(t.fenêtre.entrée + QStringLiteral("£1£")))
        << f.étude.plan.ObjetBaies.at(1).toStdString();
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

} // namespace essai_valeurs_montrees_piece
