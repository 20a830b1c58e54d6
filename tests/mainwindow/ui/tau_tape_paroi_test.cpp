// Le Tau et les hauteurs tapés dans le dialogue d'un mur, dans la vraie fenêtre principale,
// la boucle des événements tournant, sur des murs tracés comme on les trace : un Tau tapé
// avec la virgule décimale est celui que le calcul des pertes prend, que la grille des
// propriétés montre et que le dessin enregistre ; un texte qui n'est pas un Tau ou une
// hauteur est refusé par un message qui nomme la boîte, et rien n'en est gardé.
//
// La maison de 10 m × 6 m de l'essai des nombres tapés (nombres_tapes_essai.h), à Grenoble
// (−11 °C), rouverte :
//
//   (0, 0) ───────── mur 1 ──────────── (1000, 0)
//     │                 │                   │
//   mur 4   Séjour    cloison 5  Chambre   mur 2
//     │   20 °C         │         18 °C     │
//   (0, 600) ──────── mur 3 ─────────── (1000, 600)
//
// La cloison : plaques de plâtre sur ossature, U 1.84 W/m².K, 6 m × 2.50 m = 15.00 m²,
// Tau 0.20.

#include "grille_proprietes_essai.h"
#include "nombres_tapes_essai.h"

#include "core/enregistrement_paroi.h"
#include "core/nombres.h"
#include "core/ui/vue_grille.h"
#include "heatloss/feuille_deperditions.h"
#include "heatloss/ui/frm_deperditions.h"
#include "identification/ui/dialogue_paroi.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace essai_tau_tape_paroi {

using namespace NombresTapés;
using namespace ParoisLivrées;

namespace {

constexpr int Cloison = 5;
const QPointF SurLaCloison(600, 300);

// La première partie du mur k.
PartieParoi PartieDe(const Etude& étude, int k)
{
    const std::optional<QList<PartieParoi>> parties = LitParoi(étude.plan.ObjetParoi.at(k));
    EXPECT_TRUE(parties && !parties->isEmpty()) << k;
    return parties && !parties->isEmpty() ? parties->front() : PartieParoi{};
}

// Les pertes que la grille des propriétés montre du séjour et de la chambre, après un clic
// dans chacun.
QStringList PertesMontrées(FenêtreCanevasEssai& f)
{
    QStringList pertes;
    for (const QPointF& p : {DansLeSéjour, DansLaChambre}) {
        f.clic(p.x(), p.y());
        pertes << Propriété(f.étude, LignePertes);
        f.touche(Qt::Key_Escape);
    }
    return pertes;
}

// Le Tau de la cloison que la grille des propriétés montre, après un clic sur elle.
QString TauMontré(FenêtreCanevasEssai& f)
{
    f.clic(SurLaCloison.x(), SurLaCloison.y());
    const QString tau = Propriété(f.étude, QStringLiteral("Coef. Tau"));
    f.touche(Qt::Key_Escape);
    return tau;
}

// Tape le texte caractère par caractère dans la boîte : ce qu'elle montre après chaque
// caractère.
QStringList TapeTouche(QLineEdit* boîte, const QString& texte)
{
    boîte->setFocus();
    boîte->selectAll();
    QTest::keyClick(boîte, Qt::Key_Delete);
    QStringList montrés;
    for (const QChar c : texte) {
        QTest::sendKeyEvent(QTest::Press, boîte, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, boîte, Qt::Key_unknown, QString(c), Qt::NoModifier);
        montrés << boîte->text();
    }
    return montrés;
}

} // namespace

// Dans le dialogue de la cloison : « abc » dans la hauteur moyenne, puis dans Tau, chacun
// suivi de Tab ; une troisième décimale dans deux hauteurs et dans Tau, suivie d'Entrée ;
// puis « 0,5 » dans Tau, Tab, « Valider ». Les deux « abc » et les trois décimales sont
// refusés chacun par un message qui nomme la boîte, qui reprend sa valeur ; « 0,5 » se tape
// tel quel (la boîte n'y glisse pas de « 0.00 ») et se garde 0.50.
//
// Les pertes, calculées à la main (chaque ligne arrondie au watt, les ponts thermiques à
// 5 % de la somme des lignes des parois, le total la somme des lignes) :
//
// Chambre, 18 °C, ΔT = 29 K : de l'autre côté de la cloison, le séjour à 20 °C est plus chaud
// qu'elle ; elle en reçoit de la chaleur, et la cloison ne compte pas dans sa perte, quel que
// soit son Tau ; l'air, lui, passe par elle (Tau au-dessus de 0) : sa surface compte dans
// l'air parasite de l'une et l'autre pièce. Fenêtre 63, murs 79 + 135 + 90, plancher 178,
// plafond 90 : parois 635, ponts 31.75 → 32 ; air 30 + 0.51 × 33.80 + 0.17 × 15 + 0.17 × 24 ×
// 2 + 0.68 × 1.20 = 58.76 m³/h, ventilation 0.34 × 29 × 58.76 = 579.4 → 579 ; total 1 246 W.
// Séjour, 20 °C, ΔT = 31 K ; porte-fenêtre 149, fenêtre 67, murs 104 + 144 + 144, plancher
// 286, plafond 145, ventilation 722.
//   Tau 0.20 : cloison 1.84 × 31 × 0.20 × 15 = 171.1 → 171 ; parois 1 210, ponts 60.5 → 61 ;
//              total 1 210 + 61 + 722 = 1 993 W.
//   Tau 0.50 : cloison 1.84 × 31 × 0.50 × 15 = 427.8 → 428 ; parois 1 467, ponts 73.35 → 73 ;
//              total 1 467 + 73 + 722 = 2 262 W.
TEST(TauTapéDansLeDialogueDUnMur, LaVirguleDécimaleEstCelleDuCalcul)
{
    Banc b;
    FenêtreCanevasEssai& f = b.f;
    ASSERT_EQ(PertesMontrées(f), (QStringList{QStringLiteral("1\u00A0993"), QStringLiteral("1\u00A0246")}));
    ASSERT_EQ(PartieDe(f.étude, Cloison).tau, QStringLiteral("0.20"));

    QStringList refus;
    QStringList frappe, montrésAprèsDécimales;
    QString tauFinal, moyenneFinale;
    b.dialogues.murs << [&](Frm_ParoiExtSelection& d) {
        // « abc » dans la hauteur moyenne : refusé, la boîte reprend 2.50.
        TapeTouche(d.hauteur(1), QStringLiteral("abc"));
        QTest::keyClick(d.hauteur(1), Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_EQ(d.hauteur(1)->text(), QStringLiteral("2.50"));
        refus << f.messages.textes();
        f.messages.vide();
        // « abc » dans Tau : refusé, la boîte reprend 0.20.
        TapeTouche(d.boîteTau(), QStringLiteral("abc"));
        QTest::keyClick(d.boîteTau(), Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_EQ(d.boîteTau()->text(), QStringLiteral("0.20"));
        refus << f.messages.textes();
        f.messages.vide();
        // Une troisième décimale, que la partie du mur ne garderait pas, suivie d'Entrée :
        // « 0.004 » dans la hauteur moyenne (et non trois hauteurs nulles), « 2.125 » dans
        // celle en XY1 (et non 2.13), « 0.125 » dans Tau (et non 0.13). Chacune est refusée
        // par un message qui nomme la boîte ; les boîtes reprennent 2.50 et 0.20.
        for (const auto& [boîte, texte] : {std::pair{d.hauteur(1), QStringLiteral("0.004")},
                                          std::pair{d.hauteur(0), QStringLiteral("2.125")},
                                          std::pair{d.boîteTau(), QStringLiteral("0.125")}}) {
            TapeTouche(boîte, texte);
            QTest::keyClick(boîte, Qt::Key_Return);
            QApplication::processEvents();
            montrésAprèsDécimales << d.hauteur(0)->text() + u'/' + d.hauteur(1)->text() + u'/'
                                         + d.hauteur(2)->text() + u'/' + d.boîteTau()->text();
            refus << f.messages.textes();
            f.messages.vide();
        }
        // « 0,5 » : tapé tel quel, gardé 0.50.
        frappe = TapeTouche(d.boîteTau(), QStringLiteral("0,5"));
        QTest::keyClick(d.boîteTau(), Qt::Key_Tab);
        QApplication::processEvents();
        tauFinal = d.boîteTau()->text();
        moyenneFinale = d.hauteur(1)->text();
        QTest::mouseClick(d.valider(), Qt::LeftButton);
    };
    f.propriétésDe(SurLaCloison.x(), SurLaCloison.y());
    ASSERT_EQ(b.dialogues.mursMenés, 1);
    f.touche(Qt::Key_Escape);

    ASSERT_EQ(refus.size(), 5) << refus.join(u'\n').toStdString();
    EXPECT_TRUE(refus[0].startsWith(QStringLiteral("« Hauteur sous plafond (m) moyenne » : « abc » n'est pas un nombre.")))
        << refus[0].toStdString();
    EXPECT_TRUE(refus[0].contains(QStringLiteral("Le champ accepte une hauteur au-dessus de 0 m et jusqu'à 30 m")));
    EXPECT_TRUE(refus[1].startsWith(QStringLiteral("« Coefficient Tau » : « abc » n'est pas un nombre.")))
        << refus[1].toStdString();
    EXPECT_TRUE(refus[1].contains(QStringLiteral("Le champ accepte un coefficient Tau de 0 à 1")));
    EXPECT_EQ(refus[2], QStringLiteral("« Hauteur sous plafond (m) moyenne » : 0.004 a plus de deux décimales.\n"
                                       "Le champ accepte une hauteur au-dessus de 0 m et jusqu'à 30 m, à deux "
                                       "décimales au plus ; la virgule ou le point marque les décimales."));
    EXPECT_TRUE(refus[3].startsWith(QStringLiteral("« Hauteur sous plafond (m) en XY1 » : 2.125 a plus de deux "
                                                   "décimales.")))
        << refus[3].toStdString();
    EXPECT_EQ(refus[4], QStringLiteral("« Coefficient Tau » : 0.125 a plus de deux décimales.\n"
                                       "Le champ accepte un coefficient Tau de 0 à 1, à deux décimales au plus ; la "
                                       "virgule ou le point marque les décimales."));
    EXPECT_EQ(montrésAprèsDécimales, QStringList(3, QStringLiteral("2.50/2.50/2.50/0.20")));
    EXPECT_EQ(frappe, (QStringList{QStringLiteral("0"), QStringLiteral("0,"), QStringLiteral("0,5")}));
    EXPECT_EQ(tauFinal, QStringLiteral("0.50"));
    EXPECT_EQ(moyenneFinale, QStringLiteral("2.50"));
    EXPECT_TRUE(f.messages.textes().isEmpty()) << f.messages.textes().join(u'\n').toStdString();

    // L'enregistrement de la cloison, la grille des propriétés et les pertes des deux pièces.
    const PartieParoi cloison = PartieDe(f.étude, Cloison);
    EXPECT_EQ(cloison.tau, QStringLiteral("0.50"));
    EXPECT_EQ(cloison.hauteurMilieu, QStringLiteral("2.50"));
    EXPECT_EQ(TauMontré(f), QStringLiteral("0.50"));
    const QStringList attendues = {QStringLiteral("2\u00A0262"), QStringLiteral("1\u00A0246")};
    EXPECT_EQ(PertesMontrées(f), attendues);
    EXPECT_EQ(PertesGardées(f.étude.plan), attendues);

    // La feuille du séjour : la ligne de la cloison, qui nomme la chambre et le Tau, 15.00 m²
    // et 428 W ; celle de la chambre n'en a pas.
    QStringList lignesCloison;
    b.dialogues.pertes = [&](Frm_Deperditions& d) {
        const Grille& g = *d.vueFeuille()->grille();
        for (int l = DispositionPertes::PremièreLignePerte; l < g.lignes(); ++l)
            if (g.texte(l, 0).startsWith(cloison.typeParoi))
                lignesCloison << g.texte(l, 0) << g.texte(l, 5) << g.texte(l, 7);
        d.close();
    };
    for (const QPointF& p : {DansLeSéjour, DansLaChambre}) {
        f.clic(p.x(), p.y());
        f.pertesParLaGrille();
        f.touche(Qt::Key_Escape);
    }
    EXPECT_EQ(lignesCloison,
              (QStringList{cloison.typeParoi + QStringLiteral(", Tau 0.50, vers la pièce « Chambre » à 18 °C"),
                           QStringLiteral("15.00"), QStringLiteral("428")}));

    // Le dessin enregistré, relu : le Tau et les pertes.
    const std::unique_ptr<Etude> relue = b.enregistréEtRelu();
    EXPECT_EQ(PartieDe(*relue, Cloison).tau, QStringLiteral("0.50"));
    EXPECT_EQ(PertesGardées(relue->plan), attendues);
    EXPECT_TRUE(b.dialogues.autres.isEmpty()) << b.dialogues.autres.join(u'\n').toStdString();
}

// La chaîne des murs extérieurs d'une pièce de 6 m × 7 m, un clic à chaque coin, fermée sur
// son départ. Le dialogue de chaque trait s'ouvre dès qu'il est posé : dans le premier,
// « 0,55 » tapé dans Tau et « 2,7 » dans la hauteur moyenne, sans Entrée, puis « Valider » ;
// dans le deuxième, « 1,5 » tapé dans Tau puis « Valider », qui le refuse et garde le
// dialogue ouvert, puis « 1,5 » tapé de nouveau et la case de fermeture, qui ne le prend
// pas : le mur garde ce que son dialogue montrait en s'ouvrant, sans message. Les
// enregistrements des murs et la grille des propriétés tiennent 0.55 et 2.70, puis 1.00.
TEST(TauTapéDansLeDialogueDUnMur, ChaîneDesMursExtérieurs)
{
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    static Types t;
    dialogues.bibliothèque = [](Frm_Coefficient_U_Calcul& u) { ChoisitLesTypes(u, t); };
    QStringList refus, messagesDeLaCase;
    bool ouvertAprèsRefus = false, ouvertAprèsLaCase = true;
    dialogues.murs << [&](Frm_ParoiExtSelection& d) {
        Choisit(d.types(), t.mur.entrée);
        TapeTouche(d.boîteTau(), QStringLiteral("0,55"));
        TapeTouche(d.hauteur(1), QStringLiteral("2,7"));
        QTest::mouseClick(d.valider(), Qt::LeftButton);
    };
    dialogues.murs << [&](Frm_ParoiExtSelection& d) {
        Choisit(d.types(), t.mur.entrée);
        TapeTouche(d.boîteTau(), QStringLiteral("1,5"));
        QTest::mouseClick(d.valider(), Qt::LeftButton);
        QApplication::processEvents();
        ouvertAprèsRefus = d.isVisible();
        refus << f.messages.textes();
        f.messages.vide();
        EXPECT_EQ(d.boîteTau()->text(), QStringLiteral("1.00"));
        TapeTouche(d.boîteTau(), QStringLiteral("1,5"));
        d.close();
        QApplication::processEvents();
        ouvertAprèsLaCase = d.isVisible();
        messagesDeLaCase << f.messages.textes();
    };
    dialogues.murs << Paroi(t, t.mur) << Paroi(t, t.mur);
    f.fenêtre.boutonBarre(BoutonBarre::MurExtérieur)->click();
    for (const QPointF& p : {QPointF(0, 0), QPointF(600, 0), QPointF(600, 700), QPointF(0, 700), QPointF(0, 0)})
        f.clic(p.x(), p.y());
    f.clic(0, 0, Qt::RightButton);
    f.touche(Qt::Key_Escape);
    ASSERT_EQ(dialogues.mursMenés, 4);
    ASSERT_EQ(f.étude.plan.nombreObjets(), 4);

    EXPECT_TRUE(ouvertAprèsRefus);
    ASSERT_EQ(refus.size(), 1) << refus.join(u'\n').toStdString();
    EXPECT_TRUE(refus[0].startsWith(QStringLiteral("« Coefficient Tau » : 1.5 n'est pas une valeur possible.")))
        << refus[0].toStdString();
    EXPECT_FALSE(ouvertAprèsLaCase);
    EXPECT_TRUE(messagesDeLaCase.isEmpty()) << messagesDeLaCase.join(u'\n').toStdString();

    const PartieParoi premier = PartieDe(f.étude, 1), deuxième = PartieDe(f.étude, 2);
    EXPECT_EQ(premier.tau, QStringLiteral("0.55"));
    EXPECT_EQ(premier.hauteurDébut, QStringLiteral("2.70"));
    EXPECT_EQ(premier.hauteurMilieu, QStringLiteral("2.70"));
    EXPECT_EQ(premier.hauteurFin, QStringLiteral("2.70"));
    EXPECT_EQ(deuxième.tau, QStringLiteral("1.00"));
    EXPECT_EQ(deuxième.hauteurMilieu, QStringLiteral("2.50"));
    for (const auto& [x, y, tau, hauteur] :
         {std::tuple{300.0, 0.0, QStringLiteral("0.55"), QStringLiteral("2.70")},
          std::tuple{600.0, 350.0, QStringLiteral("1.00"), QStringLiteral("2.50")}}) {
        f.clic(x, y);
        EXPECT_EQ(Propriété(f.étude, QStringLiteral("Coef. Tau")), tau);
        EXPECT_EQ(Propriété(f.étude, QStringLiteral("HSP moy. (m)")), hauteur);
        f.touche(Qt::Key_Escape);
    }
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

} // namespace essai_tau_tape_paroi
