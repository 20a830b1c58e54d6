// Une pièce apprend ce qu'un geste fait passer devant elle, et rien d'autre, dans la vraie
// fenêtre principale : une maison de 10 m × 8 m à Lyon tracée comme on la trace. La limite
// du terrain d'abord, en épure, au-dessus de la maison ; les murs extérieurs en une chaîne,
// un clic à chaque coin, depuis le coin du bas à gauche et fermée sur lui ; les cloisons
// ensuite ; le séjour et la chambre fermés et nommés ; un garage qu'on ne chauffe pas,
// sans pièce tracée sur lui.
//
//   (-100, -150) ─ ─ ─ ─ ─ ─ ─ épure 1, la limite du terrain ─ ─ ─ ─ ─ ─ ─ (1100, -150)
//
//   (0, 0) ───────────── mur 3, 10 m, deux fenêtres ──────────── (1000, 0)
//     │                                                            │
//   mur 2                        Séjour                          mur 4
//     │                                                            │
//   (0, 450) ─────────────────── cloison 6 ───────────────────── (1000, 450)
//     │  Chambre 1  │                 garage                       │
//     │             cloison 7           (sans pièce)               │
//   (0, 800) ───────────── mur 5, 10 m, une fenêtre ────────────── (1000, 800)
//
// Le mur 5 va de (1000, 800) à (0, 800) : sa fenêtre a sa marque à son milieu, (500, 800),
// devant le garage ; elle ne compte dans aucune pièce, et c'est une maison ordinaire :
// aucune boîte de message au dessin ni à l'ouverture, et la chambre, qui n'est pas devant
// elle, n'en parle pas, ni dans son dialogue.
//
// « Couper » le mur 5 à la cloison 7 (sa partie devant le garage ôtée) le ramène à 3 m, de
// (300, 800) à (0, 800) : la marque de sa fenêtre, à son milieu, passe devant la chambre, qui
// la compte et l'apprend ; « Étendre » jusqu'au mur de droite la lui reprend, et elle
// l'apprend aussi. Le garage tracé comme une pièce (12 °C), les mêmes gestes font passer la
// fenêtre de l'une à l'autre, et chacune l'apprend ; le garage coupé de son mur apprend que
// le mur s'arrête où son côté continue, et qu'il s'étend. Un « Gommer » de l'épure, qui
// renumérote les murs, ne redit rien de ce qui est déjà dit.
//
// Enfin le séjour tracé de nouveau, 1 m au-delà de la façade du haut : la façade le
// traverse, ses deux fenêtres sont devant la longueur laissée, les murs de gauche et de
// droite s'arrêtent où ses côtés continuent ; son dialogue rappelle chacun des trois.
//
// Les parois livrées (parois_livrees_essai.h) : le mur en blocs pleins, la cloison (Tau
// 0.20), la fenêtre PVC de 1.00 × 1.20 m, le plancher sur vide sanitaire, le plafond sous
// combles.

#include "fenetre_canevas_essai.h"
#include "grille_proprietes_essai.h"
#include "mene_dialogues.h"
#include "parois_livrees_essai.h"
#include "site_essai.h"

#include "core/genres_objets.h"
#include "core/parois_pieces.h"
#include "editor/barre_outils.h"
#include "heatloss/baies_comptees.h"
#include "heatloss/cotes_pres_des_murs.h"
#include "heatloss/feuille_deperditions.h"
#include "heatloss/moteur_deperditions.h"
#include "heatloss/pertes_changees.h"
#include "heatloss/ui/frm_deperditions.h"
#include "identification/ui/frm_pieces_identification.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>

namespace essai_baies_passees {

using namespace ParoisLivrées;

namespace {

const QPointF DansLaChambre(150, 620), DansLeGarage(650, 620), DansLeSéjour(500, 200);

// Le côté de la pièce `pièce` dont les deux bouts sont sur la droite y = `y` (ou x = `x`),
// nommé comme ses messages le nomment.
QString CôtéSur(const ModèlePlan& plan, int pièce, std::optional<double> x, std::optional<double> y)
{
    const QList<QPointF> s = SommetsPièce(plan.ObjetX1.at(pièce).texte(), plan.ObjetY1.at(pièce).texte());
    const auto dessus = [&](QPointF p) { return (!x || p.x() == *x) && (!y || p.y() == *y); };
    for (int i = 0; i < s.size(); ++i)
        if (dessus(s[i]) && dessus(s[(i + 1) % s.size()]))
            return TextesPertes::NomDuCôté(s, i);
    return {};
}

QString CôtéSurY(const ModèlePlan& plan, int pièce, double y)
{
    return CôtéSur(plan, pièce, std::nullopt, y);
}

QString CôtéSurX(const ModèlePlan& plan, int pièce, double x)
{
    return CôtéSur(plan, pièce, x, std::nullopt);
}

// La pièce nommée `nom` ; 0 sans elle.
int PièceNommée(const ModèlePlan& plan, const QString& nom)
{
    for (int k = 1; k < plan.IndiceObjetEnCours(); ++k)
        if (plan.ObjetType.at(k).texte() == TypesObjets::Surface
            && plan.ObjetPièce.at(k).section(u'-', 2, 2) == nom)
            return k;
    return 0;
}

// Une commande de modification : le bouton, puis un clic à chacun des points.
void Modifie(FenêtreCanevasEssai& f, BoutonBarre commande, const QList<QPointF>& clics)
{
    f.fenêtre.boutonBarre(commande)->click();
    for (const QPointF& p : clics)
        f.clic(p.x(), p.y());
    f.touche(Qt::Key_Escape);
}

// Les murs extérieurs en une chaîne, un clic à chaque coin de `coins`, le dernier fermant
// sur le premier, puis le clic droit ; leurs dialogues menés par l'essai.
void TraceLaChaîne(FenêtreCanevasEssai& f, const QList<QPointF>& coins)
{
    f.fenêtre.boutonBarre(BoutonBarre::MurExtérieur)->click();
    for (const QPointF& p : coins)
        f.clic(p.x(), p.y());
    f.clic(coins.last().x(), coins.last().y(), Qt::RightButton);
    f.touche(Qt::Key_Escape);
}

// Les cloisons, chacune d'un clic à chaque bout puis du clic droit, leur dialogue mené par
// `paroi`.
void TraceLesCloisons(FenêtreCanevasEssai& f, MèneDialogues& dialogues, const QList<QLineF>& traits,
                      const std::function<void(Frm_ParoiExtSelection&)>& paroi)
{
    for (const QLineF& c : traits) {
        dialogues.murs << paroi;
        f.fenêtre.boutonBarre(BoutonBarre::Cloison)->click();
        f.clic(c.x1(), c.y1());
        f.clic(c.x2(), c.y2());
        f.clic(c.x2(), c.y2(), Qt::RightButton);
        f.touche(Qt::Key_Escape);
    }
}

// Une pièce fermée d'un clic droit sur son coin opposé, Ctrl tenu ; son dialogue mené par
// l'essai.
void TraceLaPièce(FenêtreCanevasEssai& f, QPointF coin, QPointF opposé)
{
    f.fenêtre.boutonBarre(BoutonBarre::Surface)->click();
    QTest::keyClick(f.canevas(), Qt::Key_Control);
    f.clic(coin.x(), coin.y());
    f.clic(opposé.x(), opposé.y(), Qt::RightButton);
    f.touche(Qt::Key_Escape);
}

// Ce que le dialogue d'une pièce montre, ouvert par « Propriétés » : sa ligne « À revoir »
// quand elle se montre, et sa bulle.
struct Rappel {
    QString ligne, bulle;
};

Rappel RappelDe(FenêtreCanevasEssai& f, MèneDialogues& dialogues, QPointF dans)
{
    Rappel r;
    dialogues.pièce = [&r](Frm_PiecesIdentification& d) {
        if (d.ligneRappel()->isVisible())
            r = {d.ligneRappel()->text(), d.ligneRappel()->toolTip()};
    };
    f.propriétésDe(dans.x(), dans.y());
    dialogues.pièce = {};
    f.touche(Qt::Key_Escape);
    return r;
}

// Le nombre de lignes de fenêtre de la feuille des déperditions de la pièce qui contient
// `dans`, ouverte par le menu de la grille des propriétés.
int FenêtresDeLaFeuille(FenêtreCanevasEssai& f, MèneDialogues& dialogues, const Types& t, QPointF dans)
{
    int n = 0;
    dialogues.pertes = [&](Frm_Deperditions& d) {
        const Grille& g = *d.vueFeuille()->grille();
        for (int l = DispositionPertes::PremièreLignePerte; l < g.lignes(); ++l)
            n += g.texte(l, 0) == t.fenêtre.entrée;
        d.close();
    };
    f.clic(dans.x(), dans.y());
    f.pertesParLaGrille();
    dialogues.pertes = {};
    f.touche(Qt::Key_Escape);
    return n;
}

// Les avertissements d'un recalcul, dits ensemble dans une seule boîte.
QStringList UneBoîte(const QStringList& avertissements)
{
    return {avertissements.join(u'\n')};
}

// Le dessin enregistré sous `nom` puis rouvert : les messages de l'ouverture.
QStringList EnregistréEtRouvert(FenêtreCanevasEssai& f, const QString& nom)
{
    f.enregistreSous(nom);
    f.messages.vide();
    f.fichier.dialogues.prévoit(f.dossier.chemin(QStringLiteral("Dossiers/") + nom));
    QTest::mouseClick(f.fenêtre.boutonFichier(BoutonFichier::ChargerDessin), Qt::LeftButton);
    QApplication::processEvents();
    return f.messages.textes();
}

} // namespace

TEST(BaiesPassées, ChaquePièceApprendCeQuiPasseDevantElle)
{
    FenêtreCanevasEssai f([](DossierEssai& d) {
        ÉcritFicheMétéo(d, QStringLiteral("Auvergne-Rhône-Alpes/Rhône/Lyon.met"),
                        QStringLiteral("Lyon\t69123\t69001\t69\t45.76\t4.83\t173\tRhône\tAuvergne-Rhône-Alpes\t0\r\n"));
    });
    MèneDialogues dialogues;
    Types t;
    const ModèlePlan& plan = f.étude.plan;
    dialogues.bibliothèque = [&t](Frm_Coefficient_U_Calcul& u) { ChoisitLesTypes(u, t); };

    // La limite du terrain, en épure.
    f.fenêtre.boutonBarre(BoutonBarre::Épure)->click();
    f.clic(-100, -150);
    f.clic(1100, -150);
    f.clic(1100, -150, Qt::RightButton);
    f.touche(Qt::Key_Escape);
    ASSERT_EQ(plan.nombreObjets(), 1);
    ASSERT_EQ(plan.ObjetType.at(1).texte(), TypesObjets::Épure);

    // Les murs extérieurs en une chaîne : le mur de gauche, la façade du haut et ses deux
    // fenêtres, le mur de droite, le mur du bas et sa fenêtre.
    dialogues.murs << Paroi(t, t.mur) << Paroi(t, t.mur, 2) << Paroi(t, t.mur) << Paroi(t, t.mur, 1);
    TraceLaChaîne(f, {{0, 800}, {0, 0}, {1000, 0}, {1000, 800}, {0, 800}});
    // Les cloisons.
    TraceLesCloisons(f, dialogues, {QLineF(0, 450, 1000, 450), QLineF(300, 450, 300, 800)},
                     Paroi(t, t.cloison, 0, 0, QStringLiteral("0.20")));
    ASSERT_EQ(dialogues.mursMenés, 6);
    ASSERT_EQ(plan.nombreObjets(), 7);
    const int murDuBas = 5;
    ASSERT_EQ(QPointF(plan.ObjetX1.at(murDuBas).nombre(), plan.ObjetY1.at(murDuBas).nombre()), QPointF(1000, 800));
    ASSERT_EQ(QPointF(plan.ObjetX2.at(murDuBas).nombre(), plan.ObjetY2.at(murDuBas).nombre()), QPointF(0, 800));
    ChoisitLeSite(f, dialogues, QStringLiteral("Auvergne-Rhône-Alpes"), QStringLiteral("Rhône"), QStringLiteral("Lyon"));
    ASSERT_EQ(f.étude.déperditions.températureExtérieure(), QStringLiteral("-10"));

    // --- Le séjour et la chambre : la fenêtre du mur du bas, devant le garage, ne lève
    // aucune boîte, ni au dessin ni à l'ouverture, et la chambre n'en parle pas. ---
    f.messages.vide();
    dialogues.pièces << Pièce(t, QStringLiteral("Séjour"), QStringLiteral("20"))
                     << Pièce(t, QStringLiteral("Chambre 1"), QStringLiteral("18"));
    TraceLaPièce(f, {0, 0}, {1000, 450});
    TraceLaPièce(f, {0, 450}, {300, 800});
    ASSERT_EQ(dialogues.piècesMenées, 2);
    const int chambre = PièceNommée(plan, QStringLiteral("Chambre 1"));
    ASSERT_GT(chambre, 0);
    EXPECT_TRUE(f.messages.textes().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
    EXPECT_EQ(RappelDe(f, dialogues, DansLaChambre).ligne, QString());
    EXPECT_EQ(FenêtresDeLaFeuille(f, dialogues, t, DansLaChambre), 0);
    const QStringList sansLaFenêtre = PertesGardées(plan);
    EXPECT_TRUE(EnregistréEtRouvert(f, QStringLiteral("Lyon garage.vec")).isEmpty())
        << f.messages.textes().join(u'\n').toStdString();
    EXPECT_EQ(PertesGardées(plan), sansLaFenêtre);

    // La longueur du mur du bas, d'indice `k`.
    const auto longueurDuMurDuBas = [&plan](int k) {
        return std::hypot(plan.ObjetX2.at(k).nombre() - plan.ObjetX1.at(k).nombre(),
                          plan.ObjetY2.at(k).nombre() - plan.ObjetY1.at(k).nombre());
    };
    const QString laFenêtre = TextesPertes::NombreDeBaies(1, t.fenêtre.entrée);
    const QString murCoupé = TextesPertes::DuMur(murDuBas, QStringLiteral("3.00"));
    const QString murEntier = TextesPertes::DuMur(murDuBas, QStringLiteral("10.00"));
    // Le mur du bas coupé à la cloison du garage : la marque de sa fenêtre passe devant la
    // chambre, qui la compte et l'apprend ; étendu jusqu'au mur de droite (pris près de son
    // bout qui lui fait face), il la lui reprend.
    const auto coupe = [&f] { Modifie(f, BoutonBarre::Couper, {{300, 620}, {650, 800}}); };
    const auto étend = [&f] { Modifie(f, BoutonBarre::Étendre, {{1000, 620}, {250, 800}}); };

    // --- Sans garage tracé : la fenêtre passe de devant aucune pièce à la chambre, et
    // revient. ---
    struct Geste {
        const char* quoi;
        std::function<void()> fait;
        double longueur; // du mur du bas après lui
        QStringList messages;
        int fenêtresDeLaChambre;
    };
    const QList<Geste> sansGarage = {
        {"couper", coupe, 300,
         {TextesPertes::BaiesGagnées(QStringLiteral("Chambre 1"), {laFenêtre}, 1, murCoupé, {})}, 1},
        {"étendre", étend, 1000,
         {TextesPertes::BaiesPerdues(QStringLiteral("Chambre 1"), {laFenêtre}, 1, murEntier, {})}, 0},
    };
    EXPECT_TRUE(sansGarage[0].messages[0].startsWith(
        QStringLiteral("La pièce « Chambre 1 » compte maintenant %1 du mur n° 5 (3.00 m) : sa marque est venue devant "
                       "elle").arg(laFenêtre)))
        << sansGarage[0].messages[0].toStdString();
    for (const Geste& g : sansGarage) {
        SCOPED_TRACE(g.quoi);
        f.messages.vide();
        g.fait();
        EXPECT_NEAR(longueurDuMurDuBas(murDuBas), g.longueur, 0.5);
        EXPECT_EQ(f.messages.textes(), UneBoîte(g.messages));
        EXPECT_EQ(FenêtresDeLaFeuille(f, dialogues, t, DansLaChambre), g.fenêtresDeLaChambre);
    }
    EXPECT_EQ(PertesGardées(plan), sansLaFenêtre);

    // --- Le garage tracé comme une pièce : il compte la fenêtre sans un mot, lui qui n'avait
    // rien avant. Coupé, puis étendu, le mur fait passer la fenêtre de l'un à l'autre, et
    // chacun l'apprend ; le garage sans mur sous son côté du bas l'apprend aussi, avec ce
    // qu'il faut faire : étendre le mur, qu'une autre pièce soit posée dessus ou non. ---
    f.messages.vide();
    dialogues.pièces << Pièce(t, QStringLiteral("Garage"), QStringLiteral("12"));
    TraceLaPièce(f, {300, 450}, {1000, 800});
    ASSERT_TRUE(dialogues.pièces.isEmpty());
    EXPECT_TRUE(f.messages.textes().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
    const int garage = PièceNommée(plan, QStringLiteral("Garage"));
    ASSERT_GT(garage, 0);
    EXPECT_EQ(FenêtresDeLaFeuille(f, dialogues, t, DansLeGarage), 1);
    const QString basDuGarage = CôtéSurY(plan, garage, 800);
    ASSERT_TRUE(basDuGarage.contains(QStringLiteral("7.00 m, en bas"))) << basDuGarage.toStdString();
    const QString garageSansMur = TextesPertes::CôtéHorsMur(
        QStringLiteral("Garage"), basDuGarage, QStringLiteral("7.00"),
        {TextesPertes::MurNommé{murDuBas, QStringLiteral("3.00"), {0, 0}, true, true}});
    EXPECT_TRUE(garageSansMur.contains(QStringLiteral("(« Étendre »)"))) << garageSansMur.toStdString();
    EXPECT_FALSE(garageSansMur.contains(QStringLiteral("aimant"))) << garageSansMur.toStdString();
    const QString laChambre = TextesPertes::LaPièce(QStringLiteral("Chambre 1"));
    const QString leGarage = TextesPertes::LaPièce(QStringLiteral("Garage"));
    f.messages.vide();
    coupe();
    EXPECT_NEAR(longueurDuMurDuBas(murDuBas), 300, 0.5);
    const QStringList coupéDuGarage = {
        garageSansMur,
        TextesPertes::BaiesGagnées(QStringLiteral("Chambre 1"), {laFenêtre}, 1, murCoupé, {leGarage}),
        TextesPertes::BaiesPerdues(QStringLiteral("Garage"), {laFenêtre}, 1, murCoupé, {laChambre})};
    EXPECT_EQ(f.messages.textes(), UneBoîte(coupéDuGarage));
    EXPECT_EQ(FenêtresDeLaFeuille(f, dialogues, t, DansLaChambre), 1);
    EXPECT_EQ(FenêtresDeLaFeuille(f, dialogues, t, DansLeGarage), 0);

    // --- L'épure effacée (« Gommer ») : les murs renumérotés, le mur du bas devient le
    // n° 4 ; rien n'est redit, ni ce que le garage a déjà dit, que son dialogue rappelle
    // avec le numéro nouveau ; la chambre n'a rien à revoir. ---
    f.messages.vide();
    f.clic(500, -150);
    f.fenêtre.boutonBarre(BoutonBarre::Gommer)->click();
    QApplication::processEvents();
    f.touche(Qt::Key_Escape);
    ASSERT_EQ(plan.nombreObjets(), 9);
    ASSERT_EQ(plan.ObjetType.at(1).texte(), TypesObjets::MurExtérieur);
    EXPECT_TRUE(f.messages.textes().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
    const int murDuBasRenuméroté = 4;
    EXPECT_NEAR(longueurDuMurDuBas(murDuBasRenuméroté), 300, 0.5);
    const QString garageSansMur4 = TextesPertes::CôtéHorsMur(
        QStringLiteral("Garage"), basDuGarage, QStringLiteral("7.00"),
        {TextesPertes::MurNommé{murDuBasRenuméroté, QStringLiteral("3.00"), {0, 0}, true, true}});
    const Rappel duGarage = RappelDe(f, dialogues, DansLeGarage);
    EXPECT_EQ(duGarage.ligne,
              QStringLiteral("À revoir : ") + garageSansMur4.left(garageSansMur4.indexOf(QStringLiteral(" : "))) + u'.');
    EXPECT_EQ(duGarage.bulle, garageSansMur4);
    EXPECT_EQ(RappelDe(f, dialogues, DansLaChambre).ligne, QString());

    // Étendu : la fenêtre revient au garage, et l'une et l'autre l'apprennent.
    f.messages.vide();
    étend();
    EXPECT_NEAR(longueurDuMurDuBas(murDuBasRenuméroté), 1000, 0.5);
    const QString murEntier4 = TextesPertes::DuMur(murDuBasRenuméroté, QStringLiteral("10.00"));
    const QStringList étenduAuGarage = {
        TextesPertes::BaiesGagnées(QStringLiteral("Garage"), {laFenêtre}, 1, murEntier4, {laChambre}),
        TextesPertes::BaiesPerdues(QStringLiteral("Chambre 1"), {laFenêtre}, 1, murEntier4, {leGarage})};
    EXPECT_EQ(f.messages.textes(), UneBoîte(étenduAuGarage));
    EXPECT_EQ(FenêtresDeLaFeuille(f, dialogues, t, DansLaChambre), 0);
    EXPECT_EQ(FenêtresDeLaFeuille(f, dialogues, t, DansLeGarage), 1);
    EXPECT_TRUE(EnregistréEtRouvert(f, QStringLiteral("Lyon garage chauffé.vec")).isEmpty())
        << f.messages.textes().join(u'\n').toStdString();

    // --- Le séjour effacé, tracé de nouveau 1 m au-delà de la façade du haut : la façade le
    // traverse, ses deux fenêtres sont devant la longueur laissée ; les murs de gauche et de
    // droite s'arrêtent où ses côtés continuent. Son dialogue rappelle chacun des trois. ---
    f.clic(DansLeSéjour.x(), DansLeSéjour.y());
    f.messages.prévoit(RéponseMessage::Oui);
    f.touche(Qt::Key_Delete);
    f.touche(Qt::Key_Escape);
    ASSERT_EQ(plan.nombreObjets(), 8);
    dialogues.pièces << Pièce(t, QStringLiteral("Séjour"), QStringLiteral("20"));
    TraceLaPièce(f, {0, -100}, {1000, 450});
    const int séjour = PièceNommée(plan, QStringLiteral("Séjour"));
    ASSERT_GT(séjour, 0);
    const QString haut = TextesPertes::CôtéHorsMur(
        QStringLiteral("Séjour"), CôtéSurY(plan, séjour, -100), QStringLiteral("10.00"),
        {TextesPertes::MurNommé{2, QStringLiteral("10.00"), {100, 100}, false, false, true,
                                {TextesPertes::NombreDeBaies(2, t.fenêtre.entrée)}}});
    EXPECT_TRUE(haut.contains(QStringLiteral("Le mur n° 2 (10.00 m) traverse la pièce à 100 cm de ce côté")))
        << haut.toStdString();
    EXPECT_FALSE(haut.contains(QStringLiteral("passe à 100 cm"))) << haut.toStdString();
    const QString gauche =
        TextesPertes::CôtéHorsMur(QStringLiteral("Séjour"), CôtéSurX(plan, séjour, 0), QStringLiteral("1.00"),
                                  {TextesPertes::MurNommé{1, QStringLiteral("8.00"), {0, 0}, true}});
    const QString droite =
        TextesPertes::CôtéHorsMur(QStringLiteral("Séjour"), CôtéSurX(plan, séjour, 1000), QStringLiteral("1.00"),
                                  {TextesPertes::MurNommé{3, QStringLiteral("8.00"), {0, 0}, true}});
    const QStringList avertissements = f.étude.déperditions.avertissementsDeLaPièce.value(séjour);
    EXPECT_EQ(avertissements.size(), 3) << avertissements.join(u'\n').toStdString();
    for (const QString& a : {haut, gauche, droite})
        EXPECT_TRUE(avertissements.contains(a)) << a.toStdString() << "\n— parmi —\n"
                                                << avertissements.join(u'\n').toStdString();
    const Rappel r = RappelDe(f, dialogues, DansLeSéjour);
    QString attendue = QStringLiteral("À revoir (3) :");
    for (const QString& a : avertissements)
        attendue += QStringLiteral("\n– ") + a.left(a.indexOf(QStringLiteral(" : "))) + u'.';
    EXPECT_EQ(r.ligne, attendue);
    EXPECT_EQ(r.bulle, avertissements.join(QStringLiteral("\n\n")));
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

// Une pièce tracée devant une baie qu'une autre comptait, dans la vraie fenêtre
// principale : une maison de 10 m × 8 m à Grenoble, ses murs extérieurs en une chaîne depuis
// le coin du haut à gauche (le mur n° 3, celui du bas, va de droite à gauche et porte une
// fenêtre), ses cloisons ensuite ; le séjour-cuisine, puis la chambre, puis l'entrée.
//
//   (0, 0) ───────────── mur 1 ───────────── (1000, 0)
//     │                      │    Chambre        │
//   mur 4  Séjour-cuisine  cloison 5 ───cloison 6─ mur 2
//     │                      │    Entrée         │
//   (0, 800) ──── mur 3, sa fenêtre : marque à (500, 800) ──── (1000, 800)
//
// La marque de la fenêtre est juste où le séjour et l'entrée se touchent : elle compte
// dans celle qui vient d'abord depuis le premier bout du mur, l'entrée quand elle est là, le
// séjour sinon. Tracer l'entrée, l'effacer, la tracer de nouveau sont des dessins
// ordinaires : aucune boîte ne dit la fenêtre passée de l'une à l'autre, et chaque feuille
// dit où la fenêtre compte (l'entrée, à 18 °C : 1.81 × 29 × 1.20 = 63 W). Aucune ne dit
// qu'elle ne compte dans aucune pièce. L'entrée effacée, la perte du séjour change (la
// fenêtre, plus sa cloison vers l'entrée) : la boîte le lui dit, comme après tout effacement.
TEST(BaiesPassées, UnePièceTracéeOuEffacéeDevantUneBaieNeLèveAucuneBoîte)
{
    FenêtreCanevasEssai f([](DossierEssai& d) {
        ÉcritFicheMétéo(d, QStringLiteral("Auvergne-Rhône-Alpes/Isère/Grenoble.met"),
                        QStringLiteral("Grenoble\t38185\t38000\t38\t45.19\t5.72\t212\tIsère\tAuvergne-Rhône-Alpes\t0\r\n"));
    });
    MèneDialogues dialogues;
    Types t;
    const ModèlePlan& plan = f.étude.plan;
    dialogues.bibliothèque = [&t](Frm_Coefficient_U_Calcul& u) { ChoisitLesTypes(u, t); };
    dialogues.murs << Paroi(t, t.mur) << Paroi(t, t.mur) << Paroi(t, t.mur, 1) << Paroi(t, t.mur);
    TraceLaChaîne(f, {{0, 0}, {1000, 0}, {1000, 800}, {0, 800}, {0, 0}});
    TraceLesCloisons(f, dialogues, {QLineF(500, 0, 500, 800), QLineF(500, 400, 1000, 400)}, Paroi(t, t.cloison));
    ASSERT_EQ(dialogues.mursMenés, 6);
    ASSERT_EQ(plan.nombreObjets(), 6);
    const int murDuBas = 3;
    ASSERT_EQ(QPointF(plan.ObjetX1.at(murDuBas).nombre(), plan.ObjetY1.at(murDuBas).nombre()), QPointF(1000, 800));
    ChoisitLeSite(f, dialogues, QStringLiteral("Auvergne-Rhône-Alpes"), QStringLiteral("Isère"),
                  QStringLiteral("Grenoble"));
    ASSERT_EQ(f.étude.déperditions.températureExtérieure(), QStringLiteral("-11"));

    const QPointF dansLeSéjour(250, 400), dansLEntrée(750, 600);
    dialogues.pièces << Pièce(t, QStringLiteral("Séjour-cuisine"), QStringLiteral("20"))
                     << Pièce(t, QStringLiteral("Chambre"), QStringLiteral("18"));
    TraceLaPièce(f, {0, 0}, {500, 800});
    TraceLaPièce(f, {500, 0}, {1000, 400});
    ASSERT_EQ(dialogues.piècesMenées, 2);
    ASSERT_EQ(FenêtresDeLaFeuille(f, dialogues, t, dansLeSéjour), 1) << "la marque au début du séjour";

    // La perte de la fenêtre dans la feuille de la pièce qui contient `dans`, ouverte par le
    // menu de la grille ; vide sans ligne de fenêtre.
    const auto perteDeLaFenêtre = [&](QPointF dans) {
        QString perte;
        dialogues.pertes = [&](Frm_Deperditions& d) {
            const Grille& g = *d.vueFeuille()->grille();
            for (int l = DispositionPertes::PremièreLignePerte; l < g.lignes(); ++l)
                if (g.texte(l, 0) == t.fenêtre.entrée)
                    perte = g.texte(l, 7);
            d.close();
        };
        f.clic(dans.x(), dans.y());
        f.pertesParLaGrille();
        dialogues.pertes = {};
        f.touche(Qt::Key_Escape);
        return perte;
    };
    const QString dansLEntrée63 = Watts(std::lround(ValeurNumérique(t.fenêtre.entrée.section(QStringLiteral(", ("), -1))
                                                    * 29 * t.fenêtre.surface));
    EXPECT_EQ(dansLEntrée63, QStringLiteral("63"));

    // Les messages d'un geste qui ne sont pas des questions (l'effacement demande Oui).
    const auto boîtes = [&f] {
        QStringList r;
        for (const MessageMontré& m : f.messages.montrés())
            if (m.boutons == BoutonsMessage::Ok)
                r << m.texte;
        return r;
    };
    const auto traceLEntrée = [&] {
        dialogues.pièces << Pièce(t, QStringLiteral("Entrée"), QStringLiteral("18"));
        TraceLaPièce(f, {500, 400}, {1000, 800});
    };
    const auto effaceLEntrée = [&] {
        f.clic(dansLEntrée.x(), dansLEntrée.y());
        f.messages.prévoit(RéponseMessage::Oui);
        f.touche(Qt::Key_Delete);
        f.touche(Qt::Key_Escape);
    };
    struct Geste {
        const char* quoi;
        std::function<void()> fait;
        int objets;
        int fenêtresDuSéjour;
        QString fenêtreDeLEntrée; // sa perte, vide quand l'entrée n'est pas tracée
        QStringList boîtes;       // aucune pour la fenêtre passée d'une pièce à l'autre
    };
    // L'entrée effacée, le séjour, qui perdait vers elle, l'apprend avec ses deux pertes.
    const QStringList séjourSansLEntrée = {TextesPertes::PerteChangée(
        QStringLiteral("Séjour-cuisine"), QStringLiteral("1\u00A0734"), QStringLiteral("1\u00A0757"),
        {QStringLiteral("Entrée")}, {})};
    const QList<Geste> gestes = {
        {"l'entrée tracée", traceLEntrée, 9, 0, dansLEntrée63, {}},
        {"l'entrée effacée", effaceLEntrée, 8, 1, QString(), séjourSansLEntrée},
        {"l'entrée tracée de nouveau", traceLEntrée, 9, 0, dansLEntrée63, {}},
    };
    for (const Geste& g : gestes) {
        SCOPED_TRACE(g.quoi);
        f.messages.vide();
        g.fait();
        ASSERT_EQ(plan.nombreObjets(), g.objets);
        EXPECT_EQ(boîtes(), g.boîtes);
        EXPECT_EQ(FenêtresDeLaFeuille(f, dialogues, t, dansLeSéjour), g.fenêtresDuSéjour);
        if (!g.fenêtreDeLEntrée.isEmpty()) {
            EXPECT_EQ(perteDeLaFenêtre(dansLEntrée), g.fenêtreDeLEntrée);
        }
        EXPECT_EQ(PertesRecalculées(f.étude), PertesGardées(plan));
    }
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

} // namespace essai_baies_passees
