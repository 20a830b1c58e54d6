// Les cloisons entre les pièces d'un appartement à cinq températures, dans la vraie fenêtre
// principale, lues dans la feuille des déperditions de chaque pièce comme on la lit. Un
// appartement de 12 m × 11.50 m à Lyon (−10 °C), tracé comme on le trace : ses murs
// extérieurs en une chaîne (un clic à chaque coin, fermée sur son départ), ses cloisons
// ensuite, chacune d'un bout à l'autre, validées telles que leur dialogue les ouvre (Tau
// 0.00) sauf celle du cellier (Tau 0.80) ; puis les sept pièces fermées et identifiées. Les
// parois livrées (parois_livrees_essai.h) : mur U 0.31, cloison en plaques de plâtre U 1.84,
// mur de refend en béton U 2.94 ; plancher U 0.32 (Tau 0.80), plafond U 0.13 ; ponts 5 %,
// perméabilité moyenne, simple flux 30 m³/h ; 2.50 m sous plafond.
//
//   (0,0) ─────────────────────────────────────────── (1200, 0)
//     │ Cellier │ Chambre (1re) 18 °C  │                  │
//     │  12 °C  ├──────── 7 ───────────┤ 6   Séjour       │
//     │    5    │ Chambre (2e) 18 °C   │     20 °C        │
//     ├─────────┴────── 8 ─────┬───────┤                  │
//     │ Dégag.  9  WC    10  Salle de  11                 │
//     │ 16 °C   │  18 °C │  bains 24 °C│                  │
//   (0,1150) ──────────────────────────────────────── (1200, 1150)
//
// Cloisons : 5 (200, 0)–(200, 750) plâtre Tau 0.80 ; 6 (800, 0)–(800, 750) refend ; 7
// (200, 350)–(800, 350) plâtre ; 8 (0, 750)–(800, 750) plâtre ; 9 (200, 750)–(200, 1150)
// plâtre ; 10 (400, 750)–(400, 1150) refend ; 11 (800, 750)–(800, 1150) refend. Pièces 12 à
// 18 dans l'ordre du tracé : cellier, les deux chambres, séjour, dégagement, WC, salle de
// bains.
//
// À la main, chaque perte arrondie au watt comme la feuille l'écrit :
// - une cloison de Tau 0 : la plus chaude perd vers la plus froide U × surface × l'écart ;
//   le séjour vers la 1re chambre 2.94 × 8.75 × 2 = 51.45 → 51, vers la 2e 2.94 × 10 × 2 =
//   58.8 → 59 ; le dégagement vers le cellier 1.84 × 5 × 4 = 36.8 → 37 ; le WC vers le
//   dégagement 1.84 × 10 × 2 = 36.8 → 37 ; la salle de bains vers la 2e chambre 1.84 × 10 ×
//   6 = 110.4 → 110, vers le séjour 2.94 × 10 × 4 = 117.6 → 118, vers le WC 2.94 × 10 × 6 =
//   176.4 → 176 ;
// - la cloison 5, de Tau 0.80, entre le cellier à 12 °C et les chambres à 18 °C : les
//   chambres perdent vers lui Tau × U × surface × (18 + 10), 1.84 × 8.75 × 28 × 0.80 =
//   360.6 → 361 et 1.84 × 10 × 28 × 0.80 = 412.2 → 412, le Tau sur leur ligne ; le cellier
//   ne perd rien vers elles (il en recevait 1.84 × 8.75 × 22 × 0.80 = 283 et 1.84 × 10 × 22
//   × 0.80 = 324 de « pertes ») ;
// - la salle de bains, 4 m × 4 m à 24 °C (ΔT 34) : les trois cloisons 110 + 118 + 176, le
//   mur du bas 0.31 × 34 × 10 = 105.4 → 105, plancher 0.32 × 34 × 0.80 × 16 = 139.3 → 139,
//   plafond 0.13 × 34 × 16 = 70.7 → 71 : somme 719, ponts 35.95 → 36 ; air 30 + 0.51 × 10 +
//   0.17 × 16 × 2 = 40.54 m³/h, ventilation 0.34 × 34 × 40.54 = 468.6 → 469 : total 1 224 W ;
//   · la cloison 11 déplacée de 0.30 m dans la salle de bains : sa ligne de 118 W ôtée, les
//     ponts 30.05 → 30, total 1 100 W (118 + 6 de moins), et la salle de bains dit que la
//     cloison passe dans la pièce ;
//   · le WC effacé : la ligne de 176 W devient celle de la cloison 10 sans pièce en face,
//     sa surface sans perte ; les ponts 27.15 → 27, total 1 039 W (176 + 9 de moins), ce
//     que la boîte des pertes dit (la perte baissait sans un mot).

#include "fenetre_canevas_essai.h"
#include "grille_proprietes_essai.h"
#include "lignes_feuille_essai.h"
#include "mene_dialogues.h"
#include "murs_exterieurs_essai.h"
#include "parois_livrees_essai.h"
#include "site_essai.h"

#include "editor/barre_outils.h"
#include "heatloss/baies_comptees.h"
#include "heatloss/cloisons_chauffees.h"
#include "heatloss/cotes_pres_des_murs.h"
#include "heatloss/feuille_deperditions.h"
#include "heatloss/ui/frm_deperditions.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>

namespace essai_cloisons_entre_pieces {

using namespace ParoisLivrées;
using namespace DispositionPertes;
using namespace LignesFeuille;

namespace {

// Une pièce de l'appartement : son nom, sa température, son contour et un point où un clic
// la choisit.
struct PièceDuPlan {
    QString nom, température;
    QRectF contour;
    QPointF dedans() const { return contour.center(); }
};

const QList<PièceDuPlan> Pièces = {
    {QStringLiteral("Cellier"), QStringLiteral("12"), QRectF(QPointF(0, 0), QPointF(200, 750))},
    {QStringLiteral("Chambre"), QStringLiteral("18"), QRectF(QPointF(200, 0), QPointF(800, 350))},
    {QStringLiteral("Chambre"), QStringLiteral("18"), QRectF(QPointF(200, 350), QPointF(800, 750))},
    {QStringLiteral("Séjour"), QStringLiteral("20"), QRectF(QPointF(800, 0), QPointF(1200, 1150))},
    {QStringLiteral("Dégagement"), QStringLiteral("16"), QRectF(QPointF(0, 750), QPointF(200, 1150))},
    {QStringLiteral("WC"), QStringLiteral("18"), QRectF(QPointF(200, 750), QPointF(400, 1150))},
    {QStringLiteral("Salle de bains"), QStringLiteral("24"), QRectF(QPointF(400, 750), QPointF(800, 1150))},
};
enum { Cellier, Chambre1, Chambre2, Séjour, Dégagement, WC, SalleDeBains };

// Ce que montre la feuille d'une pièce, ouverte par le menu de la grille des propriétés, la
// pièce cliquée : ses lignes de cloisons (celles qui commencent par un type de cloison, ou
// qui nomment une cloison), son total, et l'aide de sa première ligne au Tau de 0.80.
struct Feuille {
    QList<Ligne> cloisons;
    QString total;
    QString aideDuTau = {};
};

Feuille FeuilleDe(FenêtreCanevasEssai& f, MèneDialogues& dialogues, const QStringList& typesDeCloison, QPointF dans)
{
    Feuille r;
    const auto lecture = [&](Frm_Deperditions& d) {
        const Grille& g = *d.vueFeuille()->grille();
        for (int l = PremièreLignePerte; l < g.lignes(); ++l) {
            const QString désignation = g.texte(l, 0);
            const bool cloison = désignation.startsWith(QStringLiteral("Cloison n° "))
                                 || std::any_of(typesDeCloison.cbegin(), typesDeCloison.cend(),
                                                [&](const QString& t) { return désignation.startsWith(t); });
            if (cloison) {
                r.cloisons.append({désignation, g.texte(l, 5), g.texte(l, 7)});
                if (r.aideDuTau.isEmpty() && désignation.contains(QStringLiteral(", Tau 0.80"))) {
                    ClicGrille(d.vueFeuille(), l, 7);
                    r.aideDuTau = d.aide()->text();
                }
            }
            if (g.texte(l, 5) == QStringLiteral("Total (W)")) {
                r.total = g.texte(l, 7);
                break;
            }
        }
        d.close();
    };
    MontreLaFeuille(f, dialogues, dans, lecture);
    return r;
}

// Les textes des boîtes de message montrées, et la liste vidée.
QStringList Montrés(FenêtreCanevasEssai& f)
{
    QStringList r = f.messages.textes();
    f.messages.vide();
    return r;
}

} // namespace

TEST(CloisonsEntrePièces, ChaquePièceCompteCeQuiEstEnFaceEtLeDitSurSaLigne)
{
    FenêtreCanevasEssai f([](DossierEssai& d) {
        ÉcritFicheMétéo(d, QStringLiteral("Auvergne-Rhône-Alpes/Rhône/Lyon.met"),
                        QStringLiteral("Lyon\t69123\t69001\t69\t45.76\t4.84\t173\tRhône\tAuvergne-Rhône-Alpes\t"
                                       "522250\r\n"));
    });
    MèneDialogues dialogues;
    Types t;
    Type refend;
    const ModèlePlan& plan = f.étude.plan;
    // La feuille des coefficients U, que le premier dialogue des parois ouvre : le mur de
    // refend marqué aussi.
    dialogues.bibliothèque = [&](Frm_Coefficient_U_Calcul& u) { ChoisitLesTypesEtLeRefend(u, t, refend); };

    // Les murs extérieurs en une chaîne, puis les cloisons, chacune d'un bout à l'autre.
    for (int i = 0; i < 4; ++i)
        dialogues.murs << Paroi(t, t.mur);
    TraceLaChaîne(f, QSizeF(1200, 1150));
    f.touche(Qt::Key_Escape);
    const struct {
        QLineF trait;
        bool refend;
        QString tau;
    } cloisons[] = {
        {{200, 0, 200, 750}, false, QStringLiteral("0.80")}, {{800, 0, 800, 750}, true, {}},
        {{200, 350, 800, 350}, false, {}},                   {{0, 750, 800, 750}, false, {}},
        {{200, 750, 200, 1150}, false, {}},                  {{400, 750, 400, 1150}, true, {}},
        {{800, 750, 800, 1150}, true, {}},
    };
    for (const auto& c : cloisons) {
        dialogues.murs << Paroi(t, c.refend ? refend : t.cloison, 0, 0, c.tau);
        f.fenêtre.boutonBarre(BoutonBarre::Cloison)->click();
        f.clic(c.trait.x1(), c.trait.y1());
        f.clic(c.trait.x2(), c.trait.y2());
        f.clic(c.trait.x2(), c.trait.y2(), Qt::RightButton);
        f.touche(Qt::Key_Escape);
    }
    ASSERT_EQ(dialogues.mursMenés, 11);
    ASSERT_EQ(plan.nombreObjets(), 11);
    ASSERT_EQ(refend.entrée.section(QStringLiteral(", ("), -1), QStringLiteral("2.94 W/m².K)"));
    ASSERT_EQ(t.cloison.entrée.section(QStringLiteral(", ("), -1), QStringLiteral("1.84 W/m².K)"));
    ChoisitLeSite(f, dialogues, QStringLiteral("Auvergne-Rhône-Alpes"), QStringLiteral("Rhône"), QStringLiteral("Lyon"));
    ASSERT_EQ(f.étude.déperditions.températureExtérieure(), QStringLiteral("-10"));
    for (const PièceDuPlan& p : Pièces) {
        dialogues.pièces << Pièce(t, p.nom, p.température);
        TraceLaPièce(f, p.contour.left(), p.contour.top(), p.contour.right(), p.contour.bottom());
        f.touche(Qt::Key_Escape);
    }
    ASSERT_EQ(dialogues.piècesMenées, 7);
    ASSERT_EQ(plan.nombreObjets(), 18);
    // Un dessin ordinaire : aucune boîte de message, même quand une pièce est tracée avant
    // celle d'en face.
    EXPECT_EQ(Montrés(f), QStringList());

    const QStringList typesDeCloison = {t.cloison.entrée, refend.entrée};
    const auto vers = [](const QString& type, const QString& nom, const QString& température) {
        return TextesPertes::VersLaPièce(type, nom, température);
    };
    const QString chambre1 = QStringLiteral("Chambre (1re de ce nom)"), chambre2 = QStringLiteral("Chambre (2e de ce nom)");
    const QString cellierTau = QStringLiteral(", Tau 0.80, vers la pièce « Cellier » à 12 °C");
    ASSERT_EQ(vers(refend.entrée, chambre2, QStringLiteral("18")),
              refend.entrée + QStringLiteral(" vers la pièce « Chambre (2e de ce nom) » à 18 °C"));

    // Les lignes de cloisons de chaque pièce, à chaque étape ; la salle de bains, son total.
    struct Étape {
        const char* quoi;
        std::function<void()> geste;
        QStringList messages;
        QList<QList<Ligne>> cloisons; // pièce par pièce, dans l'ordre de `Pièces` (le WC effacé, sans lui)
        QString salleDeBains;
    };
    const QList<Ligne> cellier = {};
    const QList<Ligne> chambreDuHaut = {{t.cloison.entrée + cellierTau, "8.75", "361"}};
    const QList<Ligne> chambreDuBas = {{t.cloison.entrée + cellierTau, "10.00", "412"}};
    const QList<Ligne> séjour = {{vers(refend.entrée, chambre1, "18"), "8.75", "51"},
                                 {vers(refend.entrée, chambre2, "18"), "10.00", "59"}};
    const QList<Ligne> dégagement = {{vers(t.cloison.entrée, QStringLiteral("Cellier"), "12"), "5.00", "37"}};
    const QList<Ligne> wc = {{vers(t.cloison.entrée, QStringLiteral("Dégagement"), "16"), "10.00", "37"}};
    const Ligne versLaChambre{vers(t.cloison.entrée, chambre2, "18"), "10.00", "110"};
    const Ligne versLeSéjour{vers(refend.entrée, QStringLiteral("Séjour"), "20"), "10.00", "118"};
    const Ligne versLeWC{vers(refend.entrée, QStringLiteral("WC"), "18"), "10.00", "176"};
    const QString salleDeBains = QStringLiteral("Salle de bains");
    const QList<Étape> étapes = {
        {"l'appartement tracé", {}, {},
         {cellier, chambreDuHaut, chambreDuBas, séjour, dégagement, wc, {versLaChambre, versLeSéjour, versLeWC}},
         QStringLiteral("1\u00A0224")},
        {"la cloison 11 déplacée de 0.30 m dans la salle de bains : les deux pièces le disent",
         [&] { Modifie(f, BoutonBarre::Déplacer, {{800, 950}, {800, 950}, {770, 950}}); },
         // Une boîte : le séjour, puis la salle de bains, chacune son côté laissé sans mur
         // le long de l'autre.
         {TextesPertes::CôtéHorsMur(QStringLiteral("Séjour"), QStringLiteral("le côté n° 4 (11.50 m, à gauche)"),
                                    QStringLiteral("4.00"), {{11, QStringLiteral("4.00"), {30, 30}}},
                                    {QStringLiteral("la pièce « Salle de bains »")})
          + u'\n'
          + TextesPertes::CôtéHorsMur(salleDeBains, QStringLiteral("le côté n° 2 (4.00 m, à droite)"),
                                      QStringLiteral("4.00"),
                                      {{11, QStringLiteral("4.00"), {30, 30}, false, false, true}},
                                      {QStringLiteral("la pièce « Séjour »")})},
         {cellier, chambreDuHaut, chambreDuBas, séjour, dégagement, wc, {versLaChambre, versLeWC}},
         QStringLiteral("1\u00A0100")},
        {"la cloison 11 remise à sa place",
         [&] { Modifie(f, BoutonBarre::Déplacer, {{770, 950}, {770, 950}, {800, 950}}); }, {},
         {cellier, chambreDuHaut, chambreDuBas, séjour, dégagement, wc, {versLaChambre, versLeSéjour, versLeWC}},
         QStringLiteral("1\u00A0224")},
        {"le WC effacé : les cloisons qui n'ont plus de pièce en face le disent",
         [&] {
             f.clic(Pièces[WC].dedans().x(), Pièces[WC].dedans().y());
             f.messages.prévoit(RéponseMessage::Oui);
             f.touche(Qt::Key_Delete);
             f.touche(Qt::Key_Escape);
             ASSERT_EQ(plan.nombreObjets(), 17);
         },
         // La question de l'effacement ; puis la boîte des pertes : la salle de bains, qui
         // perdait vers le WC par le refend 10 de Tau 0, ne compte plus cette perte (1 224 →
         // 1 039 W), ce qui se dit. Le dégagement, plus froid, et la chambre du bas, à la
         // température du WC, ne comptaient rien vers lui : leurs feuilles le disent, sans
         // boîte.
         {QStringLiteral("Attention, effacement irréversible.\nEffacer l'objet sélectionné (Surface) ?"),
          TextesPertes::PièceEnFaceEffacée(salleDeBains, {QStringLiteral("la cloison n° 10 (4.00 m)")},
                                          QStringLiteral("WC"), QStringLiteral("1\u00A0224"),
                                          QStringLiteral("1\u00A0039"))},
         {cellier,
          chambreDuHaut,
          chambreDuBas + QList<Ligne>{{TextesPertes::LigneCloisonSansPièceEnFace(8, QStringLiteral("2.00")), "5.00", " "}},
          séjour,
          dégagement
              + QList<Ligne>{{TextesPertes::LigneCloisonSansPièceEnFace(9, QStringLiteral("4.00")), "10.00", " "}},
          {},
          {versLaChambre, versLeSéjour,
           {TextesPertes::LigneCloisonSansPièceEnFace(10, QStringLiteral("4.00")), "10.00", " "}}},
         QStringLiteral("1\u00A0039")},
    };
    for (const Étape& é : étapes) {
        SCOPED_TRACE(é.quoi);
        if (é.geste)
            é.geste();
        EXPECT_EQ(Montrés(f), é.messages);
        for (int i = 0; i < Pièces.size(); ++i) {
            if (i == WC && plan.nombreObjets() < 18)
                continue;
            SCOPED_TRACE(Pièces[i].nom.toStdString() + " " + Pièces[i].température.toStdString());
            const Feuille feuille = FeuilleDe(f, dialogues, typesDeCloison, Pièces[i].dedans());
            EXPECT_EQ(Rangées(feuille.cloisons), Rangées(é.cloisons.value(i)));
            if (i == SalleDeBains) {
                EXPECT_EQ(feuille.total, é.salleDeBains);
            }
            if (i == Chambre2) {
                // L'aide de la ligne dit comment se lit sa perte.
                EXPECT_TRUE(feuille.aideDuTau.contains(QStringLiteral("Tau × U × surface × (Ti − Te)")))
                    << feuille.aideDuTau.toStdString();
            }
        }
        // Ce que les pièces gardent est ce que le plan tel qu'il est leur donne, quel que
        // soit l'ordre où elles ont été tracées.
        EXPECT_EQ(PertesGardées(plan), PertesRecalculées(f.étude));
        EXPECT_EQ(Montrés(f), QStringList()) << "les feuilles ouvertes ne disent rien de plus";
    }
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

} // namespace essai_cloisons_entre_pieces
