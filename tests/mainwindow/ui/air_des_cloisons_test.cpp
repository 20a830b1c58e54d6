// L'air parasite d'une pièce par ses cloisons, dans la vraie fenêtre principale : une paroi
// d'un Tau au-dessus de 0 entre deux pièces laisse passer l'air de chaque côté, quelle que soit
// celle des deux qui compte sa perte (la plus chaude seule), et à la même température aussi ;
// l'air d'une pièce ne suit pas le thermostat de sa voisine. Une cloison qui a pris un type de
// mur extérieur (Tau 1) entre deux pièces de même : son air est celui d'un mur extérieur, dans
// l'une et l'autre. Les lignes de perte ne changent pas.
//
// La maison de Lyon (fiche de la commune livrée : Rhône, 173 m ; −10 °C corrigée) tracée comme
// on la trace : ses murs extérieurs en une chaîne (12 m × 8 m), la cloison A ensuite à 6 m du
// mur de gauche, de haut en bas, puis la cloison B de la cloison A au mur de droite, à 4 m du
// haut, toutes deux validées telles que leur dialogue s'ouvre (Tau 0) ; le salon (à gauche,
// 20 °C), la chambre (en haut à droite, 18 °C) et la cuisine (en bas à droite, 18 °C) fermés
// et identifiés ; puis chaque cloison reprise par « Propriétés » et passée au Tau 0.50.
//
//   (0, 0) ────────── mur 1 ──────────── (1200, 0)
//     │                 │     Chambre       │
//   mur 4    Salon   cloison A ─ cloison B ─ mur 2
//     │                 │     Cuisine       │
//   (0, 800) ───────── mur 3 ─────────── (1200, 800)
//
// Types livrés (parois_livrees_essai.h) : mur en blocs pleins U 0.31, cloison en plaques de
// plâtre U 1.84, plancher sur vide sanitaire U 0.32 Tau 0.80, plafond sous combles U 0.13 Tau
// 1.00 ; ponts 5 %, perméabilité moyenne (0.51 m³/h par m² de mur extérieur, 0.17 de mur
// intérieur, de plancher et de plafond), simple flux 30 m³/h ; 2.50 m sous plafond.
//
// À la main, chaque ligne arrondie au watt comme la feuille l'écrit :
// - le salon, 6 m × 8 m = 48 m², 20 °C (ΔT 30) : murs 0.31 × 30 × 15 = 139.5 → 140 (haut et
//   bas), 0.31 × 30 × 20 = 186 ; plancher 0.32 × 0.80 × 30 × 48 = 368.6 → 369 ; plafond 0.13
//   × 30 × 48 = 187.2 → 187 ; par la cloison A (20 m², 10 m² en face de chaque pièce) vers
//   une pièce plus froide, 0.50 × 1.84 × 10 × 30 = 276. Air 30 + 0.51 × 50 + 0.17 × 20 + 0.17
//   × 48 × 2 = 75.22 m³/h, ventilation 0.34 × 30 × 75.22 = 767.2 → 767, quelle que soit la
//   température de la chambre.
//   · la chambre plus froide : somme 1 574, ponts 78.7 → 79, total 1 574 + 79 + 767 = 2 420 W ;
//   · la chambre à 20 °C ou plus : la ligne vers elle s'en va ; somme 1 298, ponts 64.9 → 65,
//     total 2 130 W (avant : l'air perdait aussi ses 10 m², 73.52 m³/h).
// - la chambre, 6 m × 4 m = 24 m² : murs 15 m² (haut) et 10 m² (droite) ; plancher et plafond
//   24 m² ; la cloison A, 10 m² vers le salon, la cloison B, 15 m² vers la cuisine. Air, la
//   cloison B étant une cloison : 30 + 0.51 × 25 + 0.17 × (10 + 15) + 0.17 × 24 × 2 = 55.16
//   m³/h à toute température (avant : 50.91 à 18 °C, sans ses cloisons, 53.46 à 20 °C).
//   · à 18 °C (ΔT 28) : murs 130.2 → 130, 86.8 → 87 ; plancher 172.0 → 172 ; plafond 87.4 →
//     87 ; somme 476, ponts 23.8 → 24, ventilation 0.34 × 28 × 55.16 = 525.1 → 525 ; total
//     1 025 W (avant : 985) ;
//   · à 20 °C (ΔT 30) : murs 139.5 → 140, 93 ; vers la cuisine 0.50 × 1.84 × 15 × 30 = 414 ;
//     plancher 184.3 → 184 ; plafond 93.6 → 94 ; somme 925, ponts 46.25 → 46, ventilation
//     562.6 → 563 ; total 1 534 W ;
//   · à 22 °C (ΔT 32) : murs 148.8 → 149, 99.2 → 99 ; vers le salon 0.50 × 1.84 × 10 × 32 =
//     294.4 → 294, vers la cuisine 441.6 → 442 ; plancher 196.6 → 197 ; plafond 99.8 → 100 ;
//     somme 1 281, ponts 64.05 → 64, ventilation 600.1 → 600 ; total 1 945 W.
// - la cuisine, 6 m × 4 m, 18 °C, la même que la chambre à 18 °C : 55.16 m³/h, 1 025 W, que
//   la chambre soit plus chaude qu'elle ou non.
// La cloison B passée au type du mur extérieur, Tau 1.00 : son air est celui d'un mur
// extérieur dans la chambre comme dans la cuisine, 30 + 0.51 × (25 + 15) + 0.17 × 10 + 0.17 ×
// 24 × 2 = 60.26 m³/h (avant : la ligne « … vers la pièce … » ne se rapportait à aucun type,
// et la pièce plus froide n'avait pas de ligne : 50.91 m³/h dans l'une et l'autre).
//   · la cuisine, 18 °C : ventilation 0.34 × 28 × 60.26 = 573.7 → 574 ; total 476 + 24 + 574
//     = 1 074 W ; la chambre à 18 °C de même ;
//   · la chambre à 20 °C : vers la cuisine 0.31 × 15 × 2 = 9.3 → 9 ; somme 140 + 93 + 9 + 184
//     + 94 = 520, ponts 26, ventilation 0.34 × 30 × 60.26 = 614.7 → 615 ; total 1 161 W ;
//   · la chambre à 22 °C : vers le salon 294, vers la cuisine 0.31 × 15 × 4 = 18.6 → 19 ;
//     somme 149 + 99 + 294 + 19 + 197 + 100 = 858, ponts 42.9 → 43, ventilation 655.6 → 656 ;
//     total 1 557 W.

#include "fenetre_canevas_essai.h"
#include "grille_proprietes_essai.h"
#include "maison_lyon_essai.h"
#include "mene_dialogues.h"
#include "murs_exterieurs_essai.h"
#include "parois_livrees_essai.h"
#include "site_essai.h"

#include "editor/barre_outils.h"
#include "heatloss/moteur_deperditions.h"
#include "identification/ui/dialogue_paroi.h"
#include "identification/ui/frm_pieces_identification.h"

#include <QApplication>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace essai_air_des_cloisons {

using namespace ParoisLivrées;

namespace {

const QString Salon = QStringLiteral("Salon-salle à manger traversant");
const QString Chambre = QStringLiteral("Chambre parentale avec dressing");
const QString Cuisine = QStringLiteral("Cuisine ouverte sur la terrasse");
const QPointF DansLeSalon(300, 400), DansLaChambre(900, 200), DansLaCuisine(900, 600);
const QPointF SurLaCloisonA(600, 700), SurLaCloisonB(1000, 400);

// La perte et l'air que la grille des propriétés montre d'une pièce, après un clic dans elle.
QStringList Montrés(FenêtreCanevasEssai& f, QPointF dans)
{
    f.touche(Qt::Key_Escape);
    f.clic(dans.x(), dans.y());
    const QStringList r = {Propriété(f.étude, LignePertes), Propriété(f.étude, LibellesProprietes::Ventilation)};
    f.touche(Qt::Key_Escape);
    return r;
}

// La température de la chambre tapée dans son dialogue, ouvert par « Propriétés ».
void TempératureDeLaChambre(FenêtreCanevasEssai& f, MèneDialogues& dialogues, const QString& température)
{
    dialogues.pièces << [température](Frm_PiecesIdentification& d) { Tape(d.boîte(6), température); };
    f.touche(Qt::Key_Escape);
    f.propriétésDe(DansLaChambre.x(), DansLaChambre.y());
    f.touche(Qt::Key_Escape);
}

// Le dialogue d'une cloison rouvert par « Propriétés » : `geste`, puis « Valider ».
void RepriseDeLaCloison(FenêtreCanevasEssai& f, MèneDialogues& dialogues, QPointF sur,
                        const std::function<void(Frm_ParoiExtSelection&)>& geste)
{
    const int avant = dialogues.mursMenés;
    dialogues.murs << geste;
    f.touche(Qt::Key_Escape);
    f.propriétésDe(sur.x(), sur.y());
    f.touche(Qt::Key_Escape);
    EXPECT_EQ(dialogues.mursMenés, avant + 1);
}

} // namespace

TEST(AirDesCloisons, LAirDUnePièceNeSuitPasLeThermostatDeSaVoisine)
{
    FenêtreCanevasEssai f([](DossierEssai& d) { MaisonDeLyon::ÉcritLaFiche(d); });
    MèneDialogues dialogues;
    Types t;
    const ModèlePlan& plan = f.étude.plan;

    dialogues.bibliothèque = [&t](Frm_Coefficient_U_Calcul& u) { ChoisitLesTypes(u, t); };
    for (int i = 0; i < 4; ++i)
        dialogues.murs << Paroi(t, t.mur);
    dialogues.murs << Paroi(t, t.cloison) << Paroi(t, t.cloison);
    TraceLaChaîneEtLaCloison(f, QSizeF(1200, 800), 600);
    f.fenêtre.boutonBarre(BoutonBarre::Cloison)->click();
    f.clic(600, 400);
    f.clic(1200, 400);
    f.clic(1200, 400, Qt::RightButton);
    f.touche(Qt::Key_Escape);
    dialogues.bibliothèque = {};
    ASSERT_EQ(dialogues.mursMenés, 6);
    ASSERT_EQ(plan.nombreObjets(), 6);

    ChoisitLeSite(f, dialogues, QStringLiteral("Auvergne-Rhône-Alpes"), QStringLiteral("Rhône"),
                  QStringLiteral("Lyon"));
    ASSERT_EQ(f.étude.déperditions.températureExtérieure(), QStringLiteral("-10"));
    dialogues.pièces << Pièce(t, Salon, QStringLiteral("20")) << Pièce(t, Chambre, QStringLiteral("18"))
                     << Pièce(t, Cuisine, QStringLiteral("18"));
    TraceLaPièce(f, 0, 0, 600, 800);
    TraceLaPièce(f, 600, 0, 1200, 400);
    TraceLaPièce(f, 600, 400, 1200, 800);
    f.touche(Qt::Key_Escape);
    ASSERT_EQ(dialogues.piècesMenées, 3);
    ASSERT_EQ(plan.nombreObjets(), 9);

    // Les deux cloisons reprises : Tau 0.50.
    for (const QPointF& sur : {SurLaCloisonA, SurLaCloisonB})
        RepriseDeLaCloison(f, dialogues, sur, Paroi(t, t.cloison, 0, 0, QStringLiteral("0.50")));

    const auto w = [](const char* t) { return QString::fromUtf8(t).replace(u' ', QChar(0x00A0)); };
    const QString airSalon = QStringLiteral("75.22");
    struct Cas {
        const char* quoi;
        QString chambre; // la température tapée dans son dialogue ; vide : celle qu'elle a
        QStringList salon, laChambre, cuisine;
    };
    const QString cloison = QStringLiteral("55.16"), murExtérieur = QStringLiteral("60.26");
    const QList<Cas> avecLaCloison = {
        {"la chambre à 18 °C, comme la cuisine", {}, {w("2 420"), airSalon}, {w("1 025"), cloison},
         {w("1 025"), cloison}},
        {"la chambre à 20 °C, comme le salon", QStringLiteral("20"), {w("2 130"), airSalon}, {w("1 534"), cloison},
         {w("1 025"), cloison}},
        {"la chambre à 22 °C, la plus chaude", QStringLiteral("22"), {w("2 130"), airSalon}, {w("1 945"), cloison},
         {w("1 025"), cloison}},
        {"la chambre de nouveau à 18 °C", QStringLiteral("18"), {w("2 420"), airSalon}, {w("1 025"), cloison},
         {w("1 025"), cloison}},
    };
    const QList<Cas> avecLeMur = {
        {"la cloison B en mur extérieur, la chambre à 18 °C", {}, {w("2 420"), airSalon}, {w("1 074"), murExtérieur},
         {w("1 074"), murExtérieur}},
        {"la cloison B en mur extérieur, la chambre à 22 °C", QStringLiteral("22"), {w("2 130"), airSalon},
         {w("1 557"), murExtérieur}, {w("1 074"), murExtérieur}},
        {"la cloison B en mur extérieur, la chambre à 20 °C", QStringLiteral("20"), {w("2 130"), airSalon},
         {w("1 161"), murExtérieur}, {w("1 074"), murExtérieur}},
        {"la cloison B en mur extérieur, la chambre de nouveau à 18 °C", QStringLiteral("18"),
         {w("2 420"), airSalon}, {w("1 074"), murExtérieur}, {w("1 074"), murExtérieur}},
    };
    const auto vérifie = [&](const QList<Cas>& cas) {
        for (const Cas& c : cas) {
            SCOPED_TRACE(c.quoi);
            if (!c.chambre.isEmpty())
                TempératureDeLaChambre(f, dialogues, c.chambre);
            EXPECT_EQ(Montrés(f, DansLeSalon), c.salon);
            EXPECT_EQ(Montrés(f, DansLaChambre), c.laChambre);
            EXPECT_EQ(Montrés(f, DansLaCuisine), c.cuisine);
            // Les pertes gardées sont celles qu'un recalcul de tout le plan donne : l'ordre des
            // gestes n'y est pour rien.
            EXPECT_EQ(PertesGardées(plan), (QStringList{c.salon.first(), c.laChambre.first(), c.cuisine.first()}));
            EXPECT_EQ(PertesRecalculées(f.étude), PertesGardées(plan));
        }
    };
    vérifie(avecLaCloison);
    // La cloison B reprise : le type du mur extérieur, Tau 1.00.
    RepriseDeLaCloison(f, dialogues, SurLaCloisonB, Paroi(t, t.mur, 0, 0, QStringLiteral("1.00")));
    vérifie(avecLeMur);
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

} // namespace essai_air_des_cloisons
