// Une paroi entre deux pièces identifiées ne compte qu'une fois, pour la plus chaude, quel que
// soit son genre ou son type ; une longueur de côté ne compte qu'une fois ; ce qui ne compte
// pas est nommé sur la feuille de la pièce. Dans la vraie fenêtre principale, une maison à
// Ambert (Puy-de-Dôme, −8 °C de base, 535 m : −11 °C corrigée) tracée comme on la trace : ses
// murs extérieurs en une chaîne (un clic à chaque coin, fermée sur son départ), les cloisons
// ensuite, chacune d'un bout à l'autre, puis les cinq pièces fermées et identifiées. Les
// parois livrées (parois_livrees_essai.h) : mur en blocs pleins U 0.31, cloison en plaques
// de plâtre U 1.84, mur de refend en béton U 2.94, fenêtre 1.20 m² U 1.81 ; plancher U 0.32
// (Tau 0.80), plafond U 0.13 ; ponts thermiques 5 %, perméabilité moyenne, simple flux
// 30 m³/h ; 2.50 m sous plafond.
//
//   (0, 0) ─────────────────────── mur 1 ─────────────────────── (1300, 0)
//     │  Séjour 22 °C   5 Salle de bains │                          │
//   mur 4               │  24 °C        9 (fenêtre)  Garage 5 °C   mur 2
//     ├──────── 7 ──────┼────── 8 ───────┤                          │
//     │  Chambre 20 °C  6  Cellier 12 °C 10                         │
//   (0, 800) ────────────────────── mur 3 ─────────────────────── (1300, 800)
//
// Cloisons, chacune tracée avec l'outil des cloisons : 5 (500, 0)–(500, 400) mur de refend
// (Tau 0.00, celui que son dialogue donne) ; 6 (500, 400)–(500, 800) plâtre ; 7 (0, 400)–
// (500, 400) plâtre ; 8 (500, 400)–(800, 400) en blocs, le type d'un mur extérieur choisi
// dans son dialogue (son Tau devient 1.00, le dialogue le dit, et le trait devient un mur
// extérieur à la validation) ; 9 (800, 0)–(800, 400) en blocs, Tau 0.50 tapé, une fenêtre ;
// 10 (800, 400)–(800, 800) plâtre, Tau 0.80. Pièces 11 à 15 dans l'ordre du tracé : séjour,
// chambre, salle de bains, cellier, garage.
//
// Entre deux pièces, la paroi ne compte que pour la plus chaude : par son Tau s'il est entre
// 0 et 1 (Tau × U × surface × (Ti − Te)), sinon (0, ou le 1.00 d'un mur extérieur) par
// l'écart de leurs températures (U × surface × (Ti − Tvoisine)) ; jamais pour la plus
// froide, ni pour l'une ou l'autre de deux pièces à la même température ; ses baies avec
// elle. L'air, lui, passe par une paroi d'un Tau au-dessus de 0 dans l'une et l'autre pièce,
// quelle que soit celle qui compte sa perte. À la main, chaque perte arrondie au watt comme la
// feuille l'écrit ; air parasite (perméabilité moyenne) 0.51 × murs de type extérieur + 0.17 ×
// murs intérieurs, plancher et plafond + 0.68 × baies, de chaque paroi de Tau au-dessus de 0 le
// long de la pièce (une paroi de Tau 0 n'en donne pas) ; ventilation 0.34 × ΔT × (30 + air
// parasite) ; ponts 5 % des lignes au-dessus :
//
// - séjour, 5 × 4 m = 20 m², 22 °C (ΔT 33) : mur 1 12.50 m² 0.31 × 33 × 12.50 = 127.9 → 128 ;
//   vers la chambre à 20 °C, cloison 7, 1.84 × 12.50 × 2 = 46 ; mur 4 10 m² 102.3 → 102 ; le
//   refend 5, vers la salle de bains plus chaude, rien ; plancher 0.32 × 33 × 0.80 × 20 =
//   169.0 → 169, plafond 0.13 × 33 × 20 = 85.8 → 86 : somme 531, ponts 26.55 → 27 ; air 30 +
//   0.51 × 22.50 + 0.17 × 40 = 48.28, ventilation 541.6 → 542 : total 1 100 W ;
// - chambre, 20 m², 20 °C (ΔT 31) : vers le cellier à 12 °C, cloison 6, 1.84 × 10 × 8 = 147.2
//   → 147 ; mur 3 12.50 m² 120.1 → 120 ; mur 4 10 m² 96.1 → 96 ; plancher 158.7 → 159, plafond
//   80.6 → 81 : somme 603, ponts 30.15 → 30 ; air 48.28, ventilation 508.8 → 509 : total
//   1 142 W ;
// - salle de bains, 3 × 4 m = 12 m², 24 °C (ΔT 35) : mur 1 7.50 m² 81.4 → 81 ; le mur 9 vers
//   le garage à 5 °C, de son Tau 0.50 : la fenêtre 1.81 × 35 × 0.50 × 1.20 = 38.0 → 38, le mur
//   10 − 1.20 = 8.80 m², 0.31 × 35 × 0.50 × 8.80 = 47.7 → 48 ; le mur 8 vers le cellier à
//   12 °C, de Tau 1.00 : 0.31 × 7.50 × 12 = 27.9 → 28 ; le refend 5 vers le séjour à 22 °C,
//   2.94 × 10 × 2 = 58.8 → 59 ; plancher 107.5 → 108, plafond 54.6 → 55 : somme 417, ponts
//   20.85 → 21 ; air 30 + 0.51 × (7.50 + 8.80 + 7.50) + 0.68 × 1.20 + 0.17 × 24 = 47.03 (le mur
//   8, de Tau 1.00, y compte), ventilation 559.7 → 560 : total 998 W ;
// - cellier, 12 m², 12 °C (ΔT 23) : vers le garage, cloison 10 de Tau 0.80, 0.80 × 1.84 × 23 ×
//   10 = 338.6 → 339 ; mur 3 7.50 m² 53.5 → 53 ; plancher 70.7 → 71, plafond 35.9 → 36 :
//   somme 499, ponts 24.95 → 25 ; air 30 + 0.51 × (7.50 + 7.50) + 0.17 × (10 + 24) = 43.43 (le
//   mur 8 vers la salle de bains plus chaude, de Tau 1.00, y compte aussi), ventilation 339.7 →
//   340 : total 864 W ;
// - garage, 5 × 8 m = 40 m², 5 °C (ΔT 16) : murs 1 et 3 12.50 m² 62 chacun, mur 2 20 m² 99.2 →
//   99 ; rien par les parois 9 et 10, ni par la fenêtre, ses voisines étant plus chaudes ;
//   plancher 163.8 → 164, plafond 83.2 → 83 : somme 470, ponts 23.5 → 24 ; air 30 + 0.51 ×
//   (45 + 8.80) + 0.68 × 1.20 + 0.17 × (10 + 80) = 73.55 (les parois 9, sa fenêtre, et 10 y
//   comptent), ventilation 400.1 → 400 : total 894 W.

#include "fenetre_canevas_essai.h"
#include "grille_proprietes_essai.h"
#include "lignes_feuille_essai.h"
#include "mene_dialogues.h"
#include "murs_exterieurs_essai.h"
#include "parois_livrees_essai.h"
#include "site_essai.h"

#include "core/nombres.h"
#include "editor/barre_outils.h"
#include "heatloss/cloisons_chauffees.h"
#include "heatloss/cotes_pres_des_murs.h"
#include "heatloss/feuille_deperditions.h"
#include "heatloss/longueurs_une_fois.h"
#include "heatloss/moteur_deperditions.h"
#include "heatloss/pertes_changees.h"
#include "heatloss/recueil_parois.h"
#include "heatloss/ui/frm_deperditions.h"
#include "identification/etat_paroi.h"
#include "identification/ui/dialogue_paroi.h"
#include "identification/ui/frm_pieces_identification.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>

namespace essai_paroi_entre_deux_pieces {

using namespace ParoisLivrées;
using namespace DispositionPertes;
using namespace LignesFeuille;

namespace {

// Une pièce de la maison : son nom, sa température, son contour et un point où un clic la
// choisit.
struct PièceDuPlan {
    QString nom, température;
    QRectF contour;
    QPointF dedans() const { return contour.center() + QPointF(0, 60); }
};

const QList<PièceDuPlan> Pièces = {
    {QStringLiteral("Séjour"), QStringLiteral("22"), QRectF(QPointF(0, 0), QPointF(500, 400))},
    {QStringLiteral("Chambre"), QStringLiteral("20"), QRectF(QPointF(0, 400), QPointF(500, 800))},
    {QStringLiteral("Salle de bains"), QStringLiteral("24"), QRectF(QPointF(500, 0), QPointF(800, 400))},
    {QStringLiteral("Cellier"), QStringLiteral("12"), QRectF(QPointF(500, 400), QPointF(800, 800))},
    {QStringLiteral("Garage"), QStringLiteral("5"), QRectF(QPointF(800, 0), QPointF(1300, 800))},
};
enum { Séjour, Chambre, SalleDeBains, Cellier, Garage };

// Les types de la maison : ceux que la feuille des coefficients U marque d'elle-même
// (parois_livrees_essai.h), et le mur de refend.
struct TypesDeLaMaison {
    Types t;
    Type refend;
};

// La fiche météo d'Ambert.
void ÉcritLaFiche(const DossierEssai& dossier)
{
    ÉcritFicheMétéo(dossier, QStringLiteral("Auvergne-Rhône-Alpes/Puy-de-Dôme/Ambert.met"),
                    QStringLiteral("Ambert\t63003\t63600\t63\t45.54972\t3.74167\t535\tPuy-de-Dôme\t"
                                   "Auvergne-Rhône-Alpes\t6700\r\n"));
}

// Un trait tracé avec l'outil `outil` comme on le trace : un clic à chaque bout, le clic
// droit au second, puis Échap.
void TraceLeTrait(FenêtreCanevasEssai& f, BoutonBarre outil, QLineF trait)
{
    f.fenêtre.boutonBarre(outil)->click();
    f.clic(trait.x1(), trait.y1());
    f.clic(trait.x2(), trait.y2());
    f.clic(trait.x2(), trait.y2(), Qt::RightButton);
    f.touche(Qt::Key_Escape);
}

// La maison tracée une fois, enregistrée : le contenu de son fichier, ses types, et ce que
// le dialogue de la cloison 8 disait quand le type en blocs y a été choisi.
struct Enregistrée {
    QByteArray dessin;
    TypesDeLaMaison types;
    QString avisDeLaCloison8, tauDeLaCloison8;
    QStringList genres; // le genre de chaque trait, 1 à 10
    QStringList boîtes; // les boîtes de message du tracé
};

Enregistrée Trace()
{
    Enregistrée m;
    FenêtreCanevasEssai f([](DossierEssai& d) { ÉcritLaFiche(d); });
    MèneDialogues dialogues;
    Types& t = m.types.t;
    Type& refend = m.types.refend;
    // La feuille des coefficients U, que le premier dialogue des parois ouvre : le mur de
    // refend marqué aussi.
    dialogues.bibliothèque = [&](Frm_Coefficient_U_Calcul& u) { ChoisitLesTypesEtLeRefend(u, t, refend); };
    // Les murs extérieurs en une chaîne.
    for (int i = 0; i < 4; ++i)
        dialogues.murs << Paroi(t, t.mur);
    TraceLaChaîne(f, QSizeF(1300, 800));
    f.touche(Qt::Key_Escape);
    // Les cloisons, chacune d'un bout à l'autre ; la 8 en blocs, le type choisi dans sa
    // liste comme on le choisit, ce que le dialogue dit alors noté.
    dialogues.murs << Paroi(t, refend) << Paroi(t, t.cloison) << Paroi(t, t.cloison)
                   << [&](Frm_ParoiExtSelection& d) {
                          Choisit(d.types(), t.mur.entrée);
                          QApplication::processEvents();
                          m.avisDeLaCloison8 = d.aide()->toPlainText();
                          m.tauDeLaCloison8 = d.boîteTau()->text();
                          QTest::mouseClick(d.valider(), Qt::LeftButton);
                      }
                   << Paroi(t, t.mur, 1, 0, QStringLiteral("0.50")) << Paroi(t, t.cloison, 0, 0, QStringLiteral("0.80"));
    for (const QLineF& c : {QLineF(500, 0, 500, 400), QLineF(500, 400, 500, 800), QLineF(0, 400, 500, 400),
                            QLineF(500, 400, 800, 400), QLineF(800, 0, 800, 400), QLineF(800, 400, 800, 800)})
        TraceLeTrait(f, BoutonBarre::Cloison, c);
    EXPECT_EQ(dialogues.mursMenés, 10);
    EXPECT_EQ(f.étude.plan.nombreObjets(), 10);
    EXPECT_EQ(refend.entrée.section(QStringLiteral(", ("), -1), QStringLiteral("2.94 W/m².K)"));
    EXPECT_EQ(t.mur.entrée.section(QStringLiteral(", ("), -1), QStringLiteral("0.31 W/m².K)"));
    EXPECT_EQ(t.cloison.entrée.section(QStringLiteral(", ("), -1), QStringLiteral("1.84 W/m².K)"));
    EXPECT_EQ(t.fenêtre.entrée.section(QStringLiteral(", ("), -1), QStringLiteral("1.81 W/m².K)"));
    EXPECT_DOUBLE_EQ(t.fenêtre.surface, 1.20);
    for (int k = 1; k <= 10; ++k)
        m.genres << f.étude.plan.ObjetType.at(k).texte();

    ChoisitLeSite(f, dialogues, QStringLiteral("Auvergne-Rhône-Alpes"), QStringLiteral("Puy-de-Dôme"),
                  QStringLiteral("Ambert"));
    EXPECT_EQ(f.étude.déperditions.températureExtérieure(), QStringLiteral("-11"));
    for (const PièceDuPlan& p : Pièces) {
        dialogues.pièces << Pièce(t, p.nom, p.température);
        TraceLaPièce(f, p.contour.left(), p.contour.top(), p.contour.right(), p.contour.bottom());
        f.touche(Qt::Key_Escape);
    }
    EXPECT_EQ(dialogues.piècesMenées, 5);
    EXPECT_EQ(f.étude.plan.nombreObjets(), 15);
    m.boîtes = f.messages.textes();
    m.dessin = f.enregistreSous(QStringLiteral("Ambert.vec"));
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
    return m;
}

// La maison, tracée au premier besoin.
const Enregistrée& Maison()
{
    static const Enregistrée m = Trace();
    return m;
}

// Ce que montre la feuille d'une pièce, ouverte par le menu de la grille des propriétés, la
// pièce cliquée : ses lignes de murs et de baies (celles d'avant la ligne du plancher),
// rangées par désignation, et son total.
struct Feuille {
    QList<Ligne> murs;
    QString total;
    QString aide = {}; // la bande d'aide, la première ligne `aideDe` cliquée
};

// Le geste qui lit la feuille des déperditions montrée dans `r`, puis la ferme.
std::function<void(Frm_Deperditions&)> LitLaFeuille(Feuille& r, const Types& t,
                                                   const std::function<bool(const QString&)>& aideDe = {})
{
    return [&r, &t, aideDe](Frm_Deperditions& d) {
        const Grille& g = *d.vueFeuille()->grille();
        bool murs = true;
        for (int l = PremièreLignePerte; l < g.lignes(); ++l) {
            const QString désignation = g.texte(l, 0);
            // La ligne du plancher : sa désignation, suivie de son Tau.
            if (désignation.startsWith(t.plancher.entrée))
                murs = false;
            if (murs)
                r.murs.append({désignation, g.texte(l, 5), g.texte(l, 7)});
            if (murs && aideDe && r.aide.isEmpty() && aideDe(désignation)) {
                ClicGrille(d.vueFeuille(), l, 7);
                r.aide = d.aide()->text();
            }
            if (g.texte(l, 5) == QStringLiteral("Total (W)")) {
                r.total = g.texte(l, 7);
                break;
            }
        }
        std::sort(r.murs.begin(), r.murs.end());
        d.close();
    };
}

Feuille FeuilleDe(FenêtreCanevasEssai& f, MèneDialogues& dialogues, const Types& t, QPointF dans,
                  const std::function<bool(const QString&)>& aideDe = {})
{
    Feuille r;
    MontreLaFeuille(f, dialogues, dans, LitLaFeuille(r, t, aideDe));
    return r;
}

// Le dialogue de la pièce ouvert par « Propriétés » : sa température tapée comme on la tape,
// puis Tab ; le dialogue validé ensuite.
void TapeLaTempérature(FenêtreCanevasEssai& f, MèneDialogues& dialogues, QPointF dans, const QString& température)
{
    dialogues.pièce = [&](Frm_PiecesIdentification& d) {
        Tape(d.boîte(6), température);
        QTest::keyClick(d.boîte(6), Qt::Key_Tab);
        QApplication::processEvents();
    };
    f.touche(Qt::Key_Escape);
    f.propriétésDe(dans.x(), dans.y());
    dialogues.pièce = {};
    f.touche(Qt::Key_Escape);
}

// Le dialogue du trait sous (x, y) ouvert par « Propriétés », mené par `geste` (qui le
// valide).
void MèneLeMur(FenêtreCanevasEssai& f, MèneDialogues& dialogues, QPointF p,
               const std::function<void(Frm_ParoiExtSelection&)>& geste)
{
    const int menés = dialogues.mursMenés;
    dialogues.murs << geste;
    f.touche(Qt::Key_Escape);
    f.propriétésDe(p.x(), p.y());
    f.touche(Qt::Key_Escape);
    EXPECT_EQ(dialogues.mursMenés, menés + 1);
}

// Le Tau `tau` collé d'un coup dans la boîte du dialogue du mur, puis « Valider ».
std::function<void(Frm_ParoiExtSelection&)> TauCollé(const QString& tau)
{
    return [tau](Frm_ParoiExtSelection& d) {
        QApplication::clipboard()->setText(tau);
        d.boîteTau()->setFocus();
        d.boîteTau()->selectAll();
        QTest::keyClick(d.boîteTau(), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(d.boîteTau()->text(), tau);
        QTest::mouseClick(d.valider(), Qt::LeftButton);
    };
}

// Les textes des boîtes de message montrées, et la liste vidée.
QStringList Montrés(FenêtreCanevasEssai& f)
{
    QStringList r = f.messages.textes();
    f.messages.vide();
    return r;
}

// La maison ouverte dans la vraie fenêtre principale, les dialogues qu'elle ouvrirait menés
// par l'essai.
class ParoiEntreDeuxPièces : public ::testing::Test {
protected:
    const Enregistrée& maison = Maison();
    const Types& t = maison.types.t;
    FenêtreCanevasEssai f{[](DossierEssai& d) { ÉcritLaFiche(d); }, maison.dessin};
    MèneDialogues dialogues;
    const ModèlePlan& plan = f.étude.plan;
};

// Chaque étape : un geste sur la maison, puis la feuille de chaque pièce (ses lignes de murs
// et de baies, son total), ce que les pièces gardent, et ce qu'un recalcul de tout le plan
// leur donne. Les figures à la main des étapes :
//
// - le refend 5 changé en mur en blocs (un type de mur extérieur : son Tau devient 1.00, le
//   dialogue le dit) : la salle de bains perd vers le séjour par l'écart de leurs
//   températures, 0.31 × 10 × 2 = 6.2 → 6, au lieu de 59 ; et l'air passe désormais par le
//   refend, de Tau 1.00, dans l'une et l'autre pièce (0.51 × 10) : salle de bains air 52.13,
//   ventilation 620.4 → 620 ; somme 364, ponts 18.2 → 18, total 364 + 18 + 620 = 1 002 W ; le
//   séjour, plus froid, pas de perte par lui (il comptait le mur vers dehors : 1 908 → 2 032 W
//   dans le dessin de la personne), air 53.38, ventilation 598.9 → 599 : total 531 + 27 + 599
//   = 1 157 W ;
// - le mur 8 de Tau 0.60 tapé : la salle de bains perd par lui vers le cellier, 0.60 × 0.31 ×
//   35 × 7.50 = 48.8 → 49 (son air comptait déjà sa surface, 0.51 × 7.50) ; somme 385, ponts
//   19.25 → 19, total 385 + 19 + 620 = 1 024 W ; le cellier, plus froid, pas de perte par lui
//   (il comptait 0.60 × 0.31 × 23 × 7.50 = 32 « vers » la salle de bains), son air toujours :
//   864 W ;
// - le cellier passé à 24 °C, comme la salle de bains : ni l'un ni l'autre ne compte le mur 8
//   (chacun comptait 0.60 × 0.31 × 35 × 7.50 = 49 « vers » l'autre), mais l'air passe par lui
//   dans l'un et l'autre : la salle de bains somme 336, ponts 16.8 → 17, air 52.13, total 336
//   + 17 + 620 = 973 W ; le cellier (ΔT 35) vers le garage 0.80 × 1.84 × 35 × 10 = 515.2 →
//   515, vers la chambre, plus froide, 1.84 × 10 × 4 = 73.6 → 74, mur 3 81.4 → 81, plancher
//   108, plafond 55 : somme 833, ponts 41.65 → 42, air 43.43, ventilation 516.8 → 517, total
//   1 392 W ; la chambre ne perd plus vers lui : somme 456, ponts 22.8 → 23, total 456 + 23 +
//   509 = 988 W ;
// - le cellier revenu à 12 °C et le Tau du mur 8 retapé 0 : la salle de bains perd vers lui par
//   l'écart de leurs températures, 28 (et non plus rien, sans ligne ni boîte), et l'air ne
//   passe plus par lui (Tau 0) : air 48.31, ventilation 574.9 → 575, total 364 + 18 + 575 =
//   957 W ; le cellier, air 39.60, 834 W ; la chambre 1 142 W.
TEST_F(ParoiEntreDeuxPièces, CompteUneFoisPourLaPlusChaudeQuelsQueSoientSonGenreEtSonType)
{
    const Type& refend = maison.types.refend;
    ASSERT_EQ(plan.nombreObjets(), 15);
    ASSERT_EQ(f.étude.déperditions.températureExtérieure(), QStringLiteral("-11"));

    // La cloison 8 en blocs : le dialogue a dit, avant la validation, ce que le type d'un mur
    // extérieur en fait ; validée, elle est un mur extérieur de Tau 1.00, comme la 9.
    EXPECT_EQ(maison.tauDeLaCloison8, QStringLiteral("1.00"));
    EXPECT_TRUE(maison.avisDeLaCloison8.startsWith(
        TextesParoi::GenreÀLaValidation(NaturesParoi::MurExtérieur, t.mur.entrée, QStringLiteral("1.00"))))
        << maison.avisDeLaCloison8.toStdString();
    EXPECT_EQ(maison.genres, (QStringList{"Mur Extérieur", "Mur Extérieur", "Mur Extérieur", "Mur Extérieur", "Cloison",
                                          "Cloison", "Cloison", "Mur Extérieur", "Mur Extérieur", "Cloison"}));
    // Un dessin ordinaire : aucune boîte de message.
    EXPECT_EQ(maison.boîtes, QStringList());

    const auto vers = [](const QString& type, int pièce) {
        return TextesPertes::VersLaPièce(type, Pièces[pièce].nom, Pièces[pièce].température);
    };
    const auto avecTau = [](const QString& type, const QString& tau, int pièce, const QString& température = {}) {
        return TextesPertes::AvecTauVersLaPièce(type, tau, Pièces[pièce].nom,
                                                température.isEmpty() ? Pièces[pièce].température : température);
    };
    const QString& mur = t.mur.entrée;
    // Les lignes des murs et baies qui ne changent pas d'une étape à l'autre.
    const QList<Ligne> séjour = {{mur, "12.50", "128"}, {mur, "10.00", "102"}, {vers(t.cloison.entrée, Chambre), "12.50", "46"}};
    const QList<Ligne> chambre = {{mur, "12.50", "120"}, {mur, "10.00", "96"}, {vers(t.cloison.entrée, Cellier), "10.00", "147"}};
    const QList<Ligne> salleDeBains = {{mur, "7.50", "81"},
                                       {avecTau(t.fenêtre.entrée, "0.50", Garage), "1.20", "38"},
                                       {avecTau(mur, "0.50", Garage), "8.80", "48"}};
    const QList<Ligne> cellier = {{mur, "7.50", "53"}, {avecTau(t.cloison.entrée, "0.80", Garage), "10.00", "339"}};
    const QList<Ligne> garage = {{mur, "12.50", "62"}, {mur, "12.50", "62"}, {mur, "20.00", "99"}};

    struct Étape {
        const char* quoi;
        std::function<void()> geste;
        QList<QList<Ligne>> murs; // pièce par pièce, dans l'ordre de `Pièces`
        QStringList totaux;
        // La boîte des pertes : seule une température changée en montre une, qui nomme chaque
        // autre pièce dont la perte a changé, avec ses deux pertes.
        QStringList boîtes = {};
    };
    const auto cellierÀ = [](const char* avant, const char* après, QList<std::array<const char*, 3>> pertes) {
        QStringList lignes;
        for (const auto& [nom, de, à] : pertes)
            lignes << TextesPertes::PerteChangée(QString::fromUtf8(nom), QString::fromUtf8(de), QString::fromUtf8(à), {},
                                                 {{Pièces[Cellier].nom, QString::fromUtf8(avant),
                                                   QString::fromUtf8(après)}});
        return QStringList{lignes.join(u'\n')};
    };
    const QList<Étape> étapes = {
        {"la maison tracée : le mur 9 et sa fenêtre, le mur 8 et la cloison 10 pour la plus chaude seule",
         {},
         {séjour, chambre,
          salleDeBains + QList<Ligne>{{vers(mur, Cellier), "7.50", "28"}, {vers(refend.entrée, Séjour), "10.00", "59"}},
          cellier, garage},
         {"1\u00A0100", "1\u00A0142", "998", "864", "894"}},
        {"le refend 5 changé en mur en blocs : la salle de bains perd vers le séjour par l'écart, le séjour rien",
         [&] {
             QString avis, tau;
             MèneLeMur(f, dialogues, {500, 200}, [&](Frm_ParoiExtSelection& d) {
                 Choisit(d.types(), mur);
                 QApplication::processEvents();
                 avis = d.aide()->toPlainText();
                 tau = d.boîteTau()->text();
                 QTest::mouseClick(d.valider(), Qt::LeftButton);
             });
             EXPECT_EQ(tau, QStringLiteral("1.00"));
             EXPECT_TRUE(avis.startsWith(
                 TextesParoi::GenreÀLaValidation(NaturesParoi::MurExtérieur, mur, QStringLiteral("1.00"))))
                 << avis.toStdString();
             EXPECT_EQ(plan.ObjetType.at(5).texte(), QStringLiteral("Mur Extérieur"));
         },
         {séjour, chambre,
          salleDeBains + QList<Ligne>{{vers(mur, Cellier), "7.50", "28"}, {vers(mur, Séjour), "10.00", "6"}}, cellier,
          garage},
         {"1\u00A0157", "1\u00A0142", "1\u00A0002", "864", "894"}},
        {"le mur 8 de Tau 0.60 : la salle de bains perd par lui vers le cellier, le cellier rien",
         [&] { MèneLeMur(f, dialogues, {650, 400}, TauCollé(QStringLiteral("0.60"))); },
         {séjour, chambre,
          salleDeBains + QList<Ligne>{{avecTau(mur, "0.60", Cellier), "7.50", "49"}, {vers(mur, Séjour), "10.00", "6"}},
          cellier, garage},
         {"1\u00A0157", "1\u00A0142", "1\u00A0024", "864", "894"}},
        {"le cellier passé à 24 °C, comme la salle de bains : ni l'un ni l'autre ne compte le mur 8",
         [&] { TapeLaTempérature(f, dialogues, Pièces[Cellier].dedans(), QStringLiteral("24")); },
         {séjour,
          {{mur, "12.50", "120"}, {mur, "10.00", "96"}},
          salleDeBains + QList<Ligne>{{vers(mur, Séjour), "10.00", "6"}},
          {{mur, "7.50", "81"},
           {avecTau(t.cloison.entrée, "0.80", Garage), "10.00", "515"},
           {vers(t.cloison.entrée, Chambre), "10.00", "74"}},
          garage},
         {"1\u00A0157", "988", "973", "1\u00A0392", "894"},
         cellierÀ("12", "24", {{"Chambre", "1\u00A0142", "988"}, {"Salle de bains", "1\u00A0024", "973"}})},
        {"le cellier revenu à 12 °C, le Tau du mur 8 retapé 0 : la salle de bains perd vers lui par l'écart",
         [&] {
             TapeLaTempérature(f, dialogues, Pièces[Cellier].dedans(), QStringLiteral("12"));
             MèneLeMur(f, dialogues, {650, 400}, TauCollé(QStringLiteral("0")));
         },
         {séjour, chambre,
          salleDeBains + QList<Ligne>{{vers(mur, Cellier), "7.50", "28"}, {vers(mur, Séjour), "10.00", "6"}}, cellier,
          garage},
         {"1\u00A0157", "1\u00A0142", "957", "834", "894"},
         // (la boîte de la température revenue, avant le Tau retapé, qui ne dit rien)
         cellierÀ("24", "12", {{"Chambre", "988", "1\u00A0142"}, {"Salle de bains", "973", "1\u00A0024"}})},
    };
    for (const Étape& é : étapes) {
        SCOPED_TRACE(é.quoi);
        if (é.geste)
            é.geste();
        EXPECT_EQ(Montrés(f), é.boîtes) << "ce que la paroi compte se lit dans les feuilles";
        QStringList totaux;
        for (int i = 0; i < Pièces.size(); ++i) {
            SCOPED_TRACE(Pièces[i].nom.toStdString());
            const Feuille feuille = FeuilleDe(f, dialogues, t, Pièces[i].dedans());
            EXPECT_EQ(feuille.murs, Rangées(é.murs.value(i)));
            totaux << feuille.total;
        }
        EXPECT_EQ(totaux, é.totaux);
        // Ce que les pièces gardent est ce que le plan tel qu'il est leur donne.
        EXPECT_EQ(PertesGardées(plan), é.totaux);
        EXPECT_EQ(PertesRecalculées(f.étude), é.totaux);
    }
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

// Une longueur de côté ne compte qu'une fois, et ce qui ne compte pas est nommé sur la feuille
// de la pièce, avec sa longueur. Chaque étape, sur la maison telle que l'étape d'avant la
// laisse : un geste, puis les lignes de chaque pièce qui ne comptent pas ou ne comptent
// qu'une fois, son total, et les boîtes. À la main (voir plus haut pour la maison) :
//
// - la cloison 7 déplacée de 0.30 m dans la chambre : le séjour perd sa ligne de 46 W vers la
//   chambre (la salle de bains du dessin de la personne passait de 1 002 à 923 W sans un mot) :
//   somme 485, ponts 24.25 → 24, total 485 + 24 + 542 = 1 051 W ; son côté du bas, 5 m sans
//   mur le long de la chambre, a sa ligne ; la chambre, qui ne comptait rien par elle (le
//   séjour est plus chaud), garde 1 142 W, et son côté du haut a sa ligne ; une boîte, pour
//   l'une et l'autre ;
// - la cloison remise à sa place : 1 100 W, aucune ligne ni boîte ;
// - la cloison 10, de Tau 0.80, déplacée de 0.30 m dans le garage : le cellier perd sa ligne de
//   339 W vers le garage, et son air les 0.17 × 10 de la cloison : somme 160, ponts 8, air
//   41.74 (le mur 8 y compte, 0.51 × 7.50), ventilation 326.4 → 326, total 494 W (629 → 469 W
//   dans le dessin de la personne, sans un mot) ; son côté droit, 4 m sans mur le long du
//   garage, a sa ligne ; le garage, qui n'en comptait pas de perte, perd l'air de la cloison
//   (0.17 × 10) : air 71.85, ventilation 390.9 → 391, total 470 + 24 + 391 = 885 W, et la
//   moitié de son côté gauche a sa ligne ; une boîte, pour l'un et l'autre ; remise à sa place :
//   864 et 894 W ;
// - un second mur extérieur tracé de (0, 800) à (0, 300) sur le mur 4 : il ne compte pas sur
//   ce qu'il partage avec le mur 4, 4 m le long de la chambre, 1 m le long du séjour ; une
//   ligne dans chacune, une boîte ; leurs totaux ne changent pas (1 100 et 1 142 W ; deux
//   fois 10 m², 790 → 914 W, dans le dessin de la personne) ;
// - une réserve à 12 °C tracée dans le cellier, de (500, 400) à (800, 600) : elle en est une
//   part, et compte les murs qu'elle longe, la cloison 6 (2 m), le mur 8 (3 m) et la cloison
//   10 (2 m), que le cellier, tracé avant elle, ne compte plus là : une ligne par mur sur la
//   feuille du cellier, aucune boîte (aucun contour à corriger) ; son côté du bas, 3 m sans
//   mur, a sa ligne et sa boîte. Elle garde ses 6 m² de sol, que le cellier ne compte plus
//   (une ligne dans l'une et l'autre, une boîte). Réserve (ΔT 23) : rien par la cloison 6 vers
//   la chambre ni par le mur 8 vers la salle de bains, plus chaudes ; la cloison 10 vers le
//   garage, de son Tau 0.80, 0.80 × 1.84 × 5 × 23 = 169.3 → 169 ; plancher 0.32 × 23 × 0.80 ×
//   6 = 35.3 → 35, plafond 0.13 × 23 × 6 = 17.9 → 18 : somme 222, ponts 11.1 → 11 ; air 30 +
//   0.51 × 7.50 (le mur 8, de Tau 1.00, qui ne lui coûte pas de perte) + 0.17 × (5 + 12) =
//   36.72, ventilation 0.34 × 23 × 36.72 = 287.1 → 287 : total 520 W.
//   Cellier, 6 m² : mur 3 53, la cloison 10 sur 2 m 169, plancher 35, plafond 18 : somme 275,
//   ponts 13.75 → 14 ; air 30 + 0.51 × 7.50 + 0.17 × (5 + 12) = 36.72, ventilation 287.1 →
//   287 : total 576 W (864 W avant elle). La chambre perd vers l'une et l'autre, à 12 °C, par
//   la cloison 6 : 1.84 × 5 × 8 = 73.6 → 74 deux fois, somme 604, ponts 30.2 → 30 : total
//   1 143 W (1 142 W, la cloison en une ligne de 147 W).
TEST_F(ParoiEntreDeuxPièces, UneLongueurDeCôtéNeCompteQuUneFoisEtCeQuiManqueEstNommé)
{
    ASSERT_EQ(plan.nombreObjets(), 15);
    const QString& mur = t.mur.entrée;
    const auto laPièce = [](int i) { return TextesPertes::LaPièce(Pièces[i].nom); };

    // Les lignes de la feuille qu'une étape regarde : celles qui nomment une partie de côté
    // sans mur, un mur tracé sur un autre, une pièce tracée sur une autre, et les murs
    // extérieurs.
    const auto regardée = [&](const Ligne& l) {
        return TextesPertes::EstLigneCôtéSansMur(l.désignation) || TextesPertes::EstLigneMurSurUnMur(l.désignation)
            || TextesPertes::EstLignePièceSurPièce(l.désignation) || TextesPertes::EstLigneSolCommun(l.désignation)
            || l.désignation == mur;
    };
    struct Regard {
        int pièce;
        QList<Ligne> lignes;
        QString total;
    };
    struct Étape {
        const char* quoi;
        std::function<void()> geste;
        QStringList boîtes;
        QList<Regard> regards;
    };
    const QString côtéBasDuSéjour = QStringLiteral("le côté n° 3 (5.00 m, en bas)");
    const QString côtéHautDeLaChambre = QStringLiteral("le côté n° 1 (5.00 m, en haut)");
    const QString côtéDroitDuCellier = QStringLiteral("le côté n° 2 (4.00 m, à droite)");
    const QString côtéGaucheDuGarage = QStringLiteral("le côté n° 4 (8.00 m, à gauche)");
    const QList<Étape> étapes = {
        {"la cloison 7 déplacée de 0.30 m dans la chambre : le côté laissé sans mur nommé dans l'une et l'autre",
         [&] { Modifie(f, BoutonBarre::Déplacer, {{250, 400}, {250, 400}, {250, 430}}); },
         {TextesPertes::CôtéHorsMur(Pièces[Séjour].nom, côtéBasDuSéjour, QStringLiteral("5.00"),
                                    {{7, QStringLiteral("5.00"), {30, 30}}}, {laPièce(Chambre)})
          + u'\n'
          + TextesPertes::CôtéHorsMur(Pièces[Chambre].nom, côtéHautDeLaChambre, QStringLiteral("5.00"),
                                      {{7, QStringLiteral("5.00"), {30, 30}, false, false, true}}, {laPièce(Séjour)})},
         {{Séjour,
           {{mur, "12.50", "128"},
            {mur, "10.00", "102"},
            {TextesPertes::LigneCôtéSansMur(côtéBasDuSéjour, QStringLiteral("5.00"), {laPièce(Chambre)}), " ", " "}},
           "1\u00A0051"},
          {Chambre,
           {{mur, "12.50", "120"},
            {mur, "10.00", "96"},
            {TextesPertes::LigneCôtéSansMur(côtéHautDeLaChambre, QStringLiteral("5.00"), {laPièce(Séjour)}), " ", " "}},
           "1\u00A0142"}}},
        {"la cloison 7 remise à sa place",
         [&] { Modifie(f, BoutonBarre::Déplacer, {{250, 430}, {250, 430}, {250, 400}}); },
         {},
         {{Séjour, {{mur, "12.50", "128"}, {mur, "10.00", "102"}}, "1\u00A0100"},
          {Chambre, {{mur, "12.50", "120"}, {mur, "10.00", "96"}}, "1\u00A0142"}}},
        {"la cloison 10 de Tau 0.80 déplacée de 0.30 m dans le garage : le cellier et le garage le disent",
         [&] { Modifie(f, BoutonBarre::Déplacer, {{800, 600}, {800, 600}, {830, 600}}); },
         {TextesPertes::CôtéHorsMur(Pièces[Cellier].nom, côtéDroitDuCellier, QStringLiteral("4.00"),
                                    {{10, QStringLiteral("4.00"), {30, 30}}}, {laPièce(Garage)})
          + u'\n'
          + TextesPertes::CôtéHorsMur(Pièces[Garage].nom, côtéGaucheDuGarage, QStringLiteral("4.00"),
                                      {{10, QStringLiteral("4.00"), {30, 30}, false, false, true}}, {laPièce(Cellier)})},
         {{Cellier,
           {{mur, "7.50", "53"},
            {TextesPertes::LigneCôtéSansMur(côtéDroitDuCellier, QStringLiteral("4.00"), {laPièce(Garage)}), " ", " "}},
           "494"},
          {Garage,
           {{mur, "12.50", "62"},
            {mur, "12.50", "62"},
            {mur, "20.00", "99"},
            {TextesPertes::LigneCôtéSansMur(côtéGaucheDuGarage, QStringLiteral("4.00"), {laPièce(Cellier)}), " ", " "}},
           "885"}}},
        {"la cloison 10 remise à sa place",
         [&] { Modifie(f, BoutonBarre::Déplacer, {{830, 600}, {830, 600}, {800, 600}}); },
         {},
         {{Cellier, {{mur, "7.50", "53"}}, "864"}, {Garage, {{mur, "12.50", "62"}, {mur, "12.50", "62"}, {mur, "20.00", "99"}}, "894"}}},
        {"un second mur extérieur tracé sur le mur 4 : ce qu'ils partagent compte une fois",
         [&] {
             dialogues.murs << Paroi(t, t.mur);
             TraceLeTrait(f, BoutonBarre::MurExtérieur, QLineF(0, 800, 0, 300));
             ASSERT_EQ(plan.nombreObjets(), 16);
         },
         {TextesPertes::MurSurUnMur(Pièces[Séjour].nom, {true, 16}, QStringLiteral("5.00"), {true, 4},
                                    QStringLiteral("1.00"))
          + u'\n'
          + TextesPertes::MurSurUnMur(Pièces[Chambre].nom, {true, 16}, QStringLiteral("5.00"), {true, 4},
                                      QStringLiteral("4.00"))},
         {{Séjour,
           {{mur, "12.50", "128"},
            {mur, "10.00", "102"},
            {TextesPertes::LigneMurSurUnMur({true, 16}, {true, 4}, QStringLiteral("1.00")), " ", " "}},
           "1\u00A0100"},
          {Chambre,
           {{mur, "12.50", "120"},
            {mur, "10.00", "96"},
            {TextesPertes::LigneMurSurUnMur({true, 16}, {true, 4}, QStringLiteral("4.00")), " ", " "}},
           "1\u00A0142"}}},
        {"une réserve tracée dans le cellier : elle compte les murs qu'elle longe",
         [&] {
             // Sa feuille, ouverte par son dialogue : 6 m² à 12 °C, 520 W (voir plus haut).
             Feuille réserve;
             dialogues.pièces << [&](Frm_PiecesIdentification& d) {
                 Pièce(t, QStringLiteral("Réserve"), QStringLiteral("12"))(d);
                 dialogues.pertes = LitLaFeuille(réserve, t);
                 QTest::mouseClick(d.boutonDéperditions(), Qt::LeftButton);
                 dialogues.pertes = {};
             };
             TraceLaPièce(f, 500, 400, 800, 600);
             f.touche(Qt::Key_Escape);
             ASSERT_EQ(plan.nombreObjets(), 17);
             const QString cellier = Pièces[Cellier].nom;
             const TextesPertes::SolCommun réserveDansLeCellier{QStringLiteral("Réserve"), cellier,
                                                                QStringLiteral("6.00"), QStringLiteral("Réserve"), true};
             EXPECT_EQ(réserve.murs,
                       Rangées({{TextesPertes::AvecTauVersLaPièce(t.cloison.entrée, QStringLiteral("0.80"),
                                                                 Pièces[Garage].nom, QStringLiteral("5")),
                                 "5.00", "169"},
                                {TextesPertes::LigneCôtéSansMur(QStringLiteral("le côté n° 3 (3.00 m, en bas)"),
                                                                QStringLiteral("3.00")),
                                 " ", " "},
                                {TextesPertes::LigneSolCommun(réserveDansLeCellier), " ", " "}}));
             EXPECT_EQ(réserve.total, QStringLiteral("520"));
         },
         // Dès qu'elle est fermée, avant d'être nommée : son côté du bas et son sol ; rien de
         // plus une fois nommée, ni des murs qu'elle longe : elle les compte.
         {TextesPertes::CôtéHorsMur(QString(), QStringLiteral("le côté n° 3 (3.00 m, en bas)"), QStringLiteral("3.00"),
                                    {})
          + u'\n'
          + TextesPertes::PiècesSurLeMêmeSol({QString(), Pièces[Cellier].nom, QStringLiteral("6.00"), QString(), true})},
         {{Cellier,
           {{mur, "7.50", "53"},
            {TextesPertes::LignePièceSurPièce(false, 6, QStringLiteral("2.00"), QStringLiteral("Réserve")), " ", " "},
            {TextesPertes::LignePièceSurPièce(true, 8, QStringLiteral("3.00"), QStringLiteral("Réserve")), " ", " "},
            {TextesPertes::LignePièceSurPièce(false, 10, QStringLiteral("2.00"), QStringLiteral("Réserve")), " ", " "},
            {TextesPertes::LigneSolCommun({QStringLiteral("Réserve"), Pièces[Cellier].nom, QStringLiteral("6.00"),
                                           QStringLiteral("Réserve"), true}),
             " ", " "}},
           "576"},
          {Chambre,
           {{mur, "12.50", "120"},
            {mur, "10.00", "96"},
            {TextesPertes::LigneMurSurUnMur({true, 16}, {true, 4}, QStringLiteral("4.00")), " ", " "}},
           "1\u00A0143"}}},
    };
    EXPECT_EQ(Montrés(f), QStringList());
    for (const Étape& é : étapes) {
        SCOPED_TRACE(é.quoi);
        if (é.geste)
            é.geste();
        EXPECT_EQ(Montrés(f), é.boîtes);
        for (const Regard& r : é.regards) {
            SCOPED_TRACE(Pièces[r.pièce].nom.toStdString());
            const Feuille feuille = FeuilleDe(f, dialogues, t, Pièces[r.pièce].dedans(), [](const QString& d) {
                return TextesPertes::EstLigneCôtéSansMur(d) || TextesPertes::EstLigneMurSurUnMur(d);
            });
            QList<Ligne> vues;
            for (const Ligne& l : feuille.murs)
                if (regardée(l))
                    vues << l;
            EXPECT_EQ(vues, Rangées(r.lignes));
            EXPECT_EQ(feuille.total, r.total);
            // Une ligne qui ne compte pas dit, cliquée, ce qu'il en est.
            if (std::any_of(r.lignes.cbegin(), r.lignes.cend(), [&](const Ligne& l) { return l.perte == " "; })) {
                EXPECT_FALSE(feuille.aide.isEmpty());
            }
        }
        EXPECT_EQ(PertesGardées(plan), PertesRecalculées(f.étude));
        EXPECT_EQ(Montrés(f), QStringList()) << "les feuilles ouvertes ne disent rien de plus";
    }
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

// Toute la feuille d'une pièce telle qu'elle se montre : ses lignes 12 et 13 (surface et
// volume), et ses lignes de perte jusqu'au total.
struct FeuilleEntière {
    QString surface, volume;
    QList<Ligne> lignes;
};

std::function<void(Frm_Deperditions&)> LitToutLaFeuille(FeuilleEntière& r)
{
    return [&r](Frm_Deperditions& d) {
        const Grille& g = *d.vueFeuille()->grille();
        r = {};
        r.surface = g.texte(LigneSurface, PremièreColonneValeur);
        r.volume = g.texte(LigneVolume, PremièreColonneValeur);
        for (int l = PremièreLignePerte; l < g.lignes(); ++l) {
            r.lignes.append({g.texte(l, 0), g.texte(l, 5), g.texte(l, 7)});
            if (g.texte(l, 5) == QStringLiteral("Total (W)"))
                break;
        }
        d.close();
    };
}

// Ce qu'une pièce compte de son aire : sa surface et son volume, les lignes des pièces dont
// l'intérieur recouvre le sien, son plancher, son plafond (quantité, perte), ses ponts
// thermiques, sa ventilation (débit, perte) et son total.
struct Aire {
    QString surface, volume;
    QStringList solsCommuns;
    QString plancher, pertePlancher, plafond, pertePlafond, ponts, débit, ventilation, total;
    bool operator==(const Aire&) const = default;
};

void PrintTo(const Aire& a, std::ostream* os)
{
    *os << "{surface " << a.surface.toStdString() << ", volume " << a.volume.toStdString() << ", ["
        << a.solsCommuns.join(QStringLiteral(" | ")).toStdString() << "], plancher " << a.plancher.toStdString()
        << " → " << a.pertePlancher.toStdString() << ", plafond " << a.plafond.toStdString() << " → "
        << a.pertePlafond.toStdString() << ", ponts " << a.ponts.toStdString() << ", air " << a.débit.toStdString()
        << " → " << a.ventilation.toStdString() << ", total " << a.total.toStdString() << '}';
}

Aire AireDe(const FeuilleEntière& f, const Types& t)
{
    Aire a;
    a.surface = f.surface;
    a.volume = f.volume;
    for (const Ligne& l : f.lignes) {
        if (TextesPertes::EstLigneSolCommun(l.désignation))
            a.solsCommuns << l.désignation;
        else if (l.désignation.startsWith(t.plancher.entrée))
            a.plancher = l.quantité, a.pertePlancher = l.perte;
        else if (l.désignation.startsWith(t.plafond.entrée))
            a.plafond = l.quantité, a.pertePlafond = l.perte;
        else if (l.désignation.startsWith(QStringLiteral("Ponts thermiques (")))
            a.ponts = l.perte;
        else if (l.désignation.startsWith(QStringLiteral("Ventilation simple flux : 30 m3/h")))
            a.débit = l.quantité, a.ventilation = l.perte;
        else if (l.quantité == QStringLiteral("Total (W)"))
            a.total = l.perte;
    }
    return a;
}

// Le nombre de fois que `texte` est dans les boîtes `boîtes`.
int FoisDans(const QStringList& boîtes, const QString& texte)
{
    return int(boîtes.join(u'\n').count(texte));
}

// Une aire de sol ne compte qu'une fois : deux pièces dont les intérieurs se recouvrent sont
// nommées sur la feuille de l'une et de l'autre, une fois dans la boîte des pertes, et une seule
// des deux compte leur aire commune (son plancher, son plafond, leur part des ponts thermiques
// et de l'air parasite, le volume de sa ventilation). Sur la maison d'Ambert (voir plus haut),
// à la main, chaque perte arrondie au watt comme la feuille l'écrit :
//
// - un placard à 20 °C tracé dans le coin en bas à gauche de la chambre, sans cloisons, de
//   (0, 680) à (150, 800) : 1.50 × 1.20 = 1.80 m², 4.50 m³. Tracé dans la chambre, il en est
//   une part : il garde son aire, et compte les murs qu'il longe, quel que soit l'ordre du
//   tracé (heatloss/longueurs_une_fois.h) : mur 4 sur 1.20 m, 3 m², 0.31 × 31 × 3 = 28.8 →
//   29 ; mur 3 sur 1.50 m, 3.75 m², 36.0 → 36. Placard (ΔT 31) : plancher 0.32 × 31 × 0.80 ×
//   1.80 = 14.3 → 14, plafond 0.13 × 31 × 1.80 = 7.3 → 7 : somme 86, ponts 4.3 → 4 ; air 30 +
//   0.51 × 6.75 + 0.17 × 3.60 = 34.05, ventilation 0.34 × 31 × 34.05 = 358.9 → 359 : total
//   449 W. La chambre compte 20 − 1.80 = 18.20 m², 45.50 m³ : plancher 0.32 × 31 × 0.80 ×
//   18.20 = 144.4 → 144, plafond 0.13 × 31 × 18.20 = 73.3 → 73 ; mur 3 sur 3.50 m 8.75 m²
//   84.1 → 84, mur 4 sur 2.80 m 7 m² 67.3 → 67, cloison 6 147 : somme 515, ponts 25.75 → 26 ;
//   air 30 + 0.51 × 15.75 + 0.17 × 36.40 = 44.22, ventilation 466.1 → 466 : total 1 007 W
//   (1 142 W avant le placard). Tracé après la chambre, le placard ne comptait pas ses murs
//   (345 W), la chambre les comptant à sa place (1 111 W) ;
// - la chambre supprimée, puis tracée de nouveau autour du placard : les mêmes chiffres ;
// - le placard supprimé (un clic dans lui le choisit, la plus petite des pièces sous le
//   pointeur ; puis « Propriétés », « Supprimer la surface ») : la chambre revient à
//   20 m², 1 142 W, sans ligne ;
// - le garage supprimé, puis un atelier et une remise à 5 °C tracés à sa place, la remise à
//   moitié sur l'atelier : l'atelier de (800, 0) à (1300, 500), 5 × 5 = 25 m², la remise de
//   (800, 300) à (1300, 800), 25 m², dont 5 × 2 = 10 m² sur l'atelier ; aucune n'est dans
//   l'autre, l'atelier tracé avant garde l'aire commune. Atelier (ΔT 16) : murs 1 et 2, 12.50
//   m² chacun, 0.31 × 16 × 12.50 = 62 ; les parois 9 et 10 vers des pièces plus chaudes, rien
//   ; plancher 0.32 × 16 × 0.80 × 25 = 102.4 → 102, plafond 0.13 × 16 × 25 = 52 : somme 278,
//   ponts 13.9 → 14 ; l'air passe par les parois 9 (et sa fenêtre) et 10, de Tau au-dessus de
//   0, le long de lui : 30 + 0.51 × (25 + 8.80) + 0.68 × 1.20 + 0.17 × (2.50 + 50) = 56.98,
//   ventilation 310.0 → 310 : total 602 W. Remise : 15 m², 37.50 m³ ; mur 3 12.50 m² 62, le
//   mur 2 hors de l'atelier (qui le compte sur 2 m) 7.50 m², 37.2 → 37 ; plancher 0.32 × 16 ×
//   0.80 × 15 = 61.4 → 61, plafond 0.13 × 16 × 15 = 31.2 → 31 : somme 191, ponts 9.55 → 10 ;
//   air 30 + 0.51 × 20 + 0.17 × (7.50 + 30) = 46.58 (la cloison 10 sur 3 m hors de l'atelier),
//   ventilation 253.4 → 253 : total 454 W.
TEST_F(ParoiEntreDeuxPièces, UneAireDeSolCommuneNeCompteQuUneFoisEtLesDeuxPiècesLeDisent)
{
    ASSERT_EQ(plan.nombreObjets(), 15);
    const QString placard = QStringLiteral("Placard"), atelier = QStringLiteral("Atelier"),
                  remise = QStringLiteral("Remise");
    const QString& chambre = Pièces[Chambre].nom;
    const TextesPertes::SolCommun placardDansLaChambre{placard, chambre, QStringLiteral("1.80"), placard, true};
    const TextesPertes::SolCommun remiseSurLAtelier{remise, atelier, QStringLiteral("10.00"), atelier, false};
    const Aire chambreSeule{"20.00", "50.00", {}, "20.00", "159", "20.00", "81", "30", "48.28", "509", "1\u00A0142"};

    // La chambre avant tout : sa feuille entière.
    FeuilleEntière lue;
    MontreLaFeuille(f, dialogues, Pièces[Chambre].dedans(), LitToutLaFeuille(lue));
    EXPECT_EQ(AireDe(lue, t), chambreSeule);

    // Le placard tracé dans la chambre ; sa feuille, ouverte par son dialogue à la fermeture,
    // puis par un clic dans lui, qui le choisit, lui que la personne voit sous le pointeur,
    // et non la chambre tracée avant lui.
    FeuilleEntière placardÀLaFermeture;
    dialogues.pièces << [&](Frm_PiecesIdentification& d) {
        Pièce(t, placard, QStringLiteral("20"))(d);
        dialogues.pertes = LitToutLaFeuille(placardÀLaFermeture);
        QTest::mouseClick(d.boutonDéperditions(), Qt::LeftButton);
        dialogues.pertes = {};
    };
    TraceLaPièce(f, 0, 680, 150, 800);
    f.touche(Qt::Key_Escape);
    ASSERT_EQ(plan.nombreObjets(), 16);
    const QString lignePlacard = TextesPertes::LigneSolCommun(placardDansLaChambre);
    const Aire placardAttendu{"1.80", "4.50", {lignePlacard}, "1.80", "14", "1.80", "7", "4", "34.05", "359", "449"};
    const Aire chambreAvecLePlacard{"18.20", "45.50", {lignePlacard}, "18.20", "144", "18.20", "73", "26", "44.22", "466",
                                    "1\u00A0007"};
    EXPECT_EQ(AireDe(placardÀLaFermeture, t), placardAttendu);
    // Une fois dans les boîtes, dès sa fermeture, avant qu'il soit nommé (elles disent aussi
    // ses côtés sans mur) ; rien de plus une fois nommé, et rien des murs qu'il longe : il
    // les compte, part de la chambre, et aucun contour n'est à corriger.
    const auto uneFois = [&](const TextesPertes::SolCommun& dit, const TextesPertes::SolCommun& nommé) {
        const QStringList boîtes = Montrés(f);
        if (dit.dedans) {
            EXPECT_FALSE(boîtes.join(u'\n').contains(QStringLiteral("ce qu'elles partagent ne compte qu'une fois")))
                << boîtes.join(u'\n').toStdString();
        }
        EXPECT_EQ(FoisDans(boîtes, TextesPertes::PiècesSurLeMêmeSol(dit)), 1) << boîtes.join(u'\n').toStdString();
        EXPECT_EQ(FoisDans(boîtes, TextesPertes::PiècesSurLeMêmeSol(nommé)), 0) << boîtes.join(u'\n').toStdString();
    };
    uneFois({QString(), chambre, QStringLiteral("1.80"), QString(), true}, placardDansLaChambre);

    struct Regard {
        const char* quoi;
        QPointF dans; // le clic qui choisit la pièce, avant le menu de la grille
        Aire attendue;
    };
    const auto regarde = [&](const QList<Regard>& regards) {
        for (const Regard& r : regards) {
            SCOPED_TRACE(r.quoi);
            FeuilleEntière feuille;
            MontreLaFeuille(f, dialogues, r.dans, LitToutLaFeuille(feuille));
            EXPECT_EQ(AireDe(feuille, t), r.attendue);
        }
        EXPECT_EQ(PertesGardées(plan), PertesRecalculées(f.étude));
        EXPECT_EQ(Montrés(f), QStringList()) << "les feuilles ouvertes ne disent rien de plus";
    };
    const QPointF dansLePlacard(75, 740);
    regarde({{"la chambre", Pièces[Chambre].dedans(), chambreAvecLePlacard},
             {"le placard, tracé dans la chambre après elle", dansLePlacard, placardAttendu}});

    // La pièce sous `dans` supprimée : « Propriétés », puis « Supprimer la surface ».
    const auto supprime = [&](QPointF dans) {
        f.messages.prévoit(RéponseMessage::Oui);
        dialogues.pièces << [](Frm_PiecesIdentification& d) { QTest::mouseClick(d.boutonSupprimer(), Qt::LeftButton); };
        f.touche(Qt::Key_Escape);
        f.propriétésDe(dans.x(), dans.y());
        f.touche(Qt::Key_Escape);
        Montrés(f);
    };
    // La chambre supprimée, puis tracée de nouveau autour du placard : il garde son aire.
    supprime(Pièces[Chambre].dedans());
    ASSERT_EQ(plan.nombreObjets(), 15);
    dialogues.pièces << Pièce(t, chambre, QStringLiteral("20"));
    TraceLaPièce(f, 0, 400, 500, 800);
    f.touche(Qt::Key_Escape);
    ASSERT_EQ(plan.nombreObjets(), 16);
    uneFois({placard, QString(), QStringLiteral("1.80"), placard, true}, placardDansLaChambre);
    regarde({{"le placard, tracé avant la chambre", dansLePlacard, placardAttendu},
             {"la chambre, tracée autour du placard", Pièces[Chambre].dedans(), chambreAvecLePlacard}});

    // Le placard supprimé : la chambre revient à ses 20 m².
    supprime(dansLePlacard);
    ASSERT_EQ(plan.nombreObjets(), 15);
    regarde({{"la chambre seule", Pièces[Chambre].dedans(), chambreSeule}});

    // Le garage supprimé, puis l'atelier et la remise tracés à sa place, à moitié l'un sur
    // l'autre.
    supprime(Pièces[Garage].dedans());
    ASSERT_EQ(plan.nombreObjets(), 14);
    dialogues.pièces << Pièce(t, atelier, QStringLiteral("5")) << Pièce(t, remise, QStringLiteral("5"));
    TraceLaPièce(f, 800, 0, 1300, 500);
    f.touche(Qt::Key_Escape);
    Montrés(f);
    TraceLaPièce(f, 800, 300, 1300, 800);
    f.touche(Qt::Key_Escape);
    ASSERT_EQ(plan.nombreObjets(), 16);
    uneFois({QString(), atelier, QStringLiteral("10.00"), atelier, false}, remiseSurLAtelier);
    const QString ligneRemise = TextesPertes::LigneSolCommun(remiseSurLAtelier);
    regarde({{"l'atelier", {1050, 150}, {"25.00", "62.50", {ligneRemise}, "25.00", "102", "25.00", "52", "14", "56.98", "310", "602"}},
             {"la remise", {1050, 650}, {"15.00", "37.50", {ligneRemise}, "15.00", "61", "15.00", "31", "10", "46.58", "253", "454"}}});
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

} // namespace

} // namespace essai_paroi_entre_deux_pieces
