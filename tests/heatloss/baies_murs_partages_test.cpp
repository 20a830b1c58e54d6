// Un mur tracé d'un seul trait le long de deux pièces : chaque pièce compte les baies dont
// la marque est devant elle, et la ligne de son mur est la longueur de son morceau × la
// hauteur moins ses propres baies ; la porte d'une cloison compte du côté de la pièce qui
// perd par elle.
//
// Le plan, unités du plan (1 = 1 cm), site à −7 °C :
//
//   (0, 0) ───────── mur 1, « Mur béton isolé », tracé vers la droite ─────────── (1200, 0)
//     │  Séjour, 7 m × 5 m, 20 °C      │ Chambre, 5 m × 5 m, 18 °C  │
//     │                    cloison 2 (« Cloison plâtre », h 2.50, b 0.20,
//     │                    une porte-fenêtre) de (700, 0) à (700, 500)
//
// Sur un mur de 12 m, n baies ont leurs marques à 12 / (n + 1), 2 × 12 / (n + 1)… m du
// premier bout ; les types dans l'ordre de la grille des baies (« Fenêtre PVC » 1.62 m²,
// U 1.40, puis « Porte-fenêtre » 2.20 m², U 1.60).

#include "core/enregistrements.h"
#include "core/nombres.h"
#include "core/parois_pieces.h"
#include "heatloss/lignes_perte.h"
#include "heatloss/moteur_deperditions.h"
#include "heatloss/plan_pertes.h"

#include <gtest/gtest.h>

namespace essai_baies_murs_partages {

using namespace PlanPertes;
using namespace DispositionPertes;

namespace {

QString EnregistrementChambre()
{
    return QStringLiteral("4-1-Chambre-0.20-18- - - - -0-0-0.80-1.00-5.00-1-2-0.00-0.00-0.00-0.00-");
}

// Le séjour (objet 3) et la chambre (objet 4) le long du mur 1 de `longueur` m et de la
// cloison 2 ; le mur 1 a les parties `mur`.
struct DeuxPièces : Étude {
    explicit DeuxPièces(const QList<PartieParoi>& mur, double longueur = 12)
    {
        plan.dimensionnePourChargement(4);
        plan.vue.fixeZoom(5);
        PoseLigne(plan, 1, QStringLiteral("Mur Extérieur"), {0, 0}, {longueur * 100, 0});
        PoseLigne(plan, 2, QStringLiteral("Cloison"), {700, 0}, {700, 500});
        plan.ObjetParoi[1] = *ÉcritParoi(mur);
        plan.ObjetParoi[2] =
            *ÉcritParoi({Partie(2, Plâtre, QStringLiteral("2.50"), QStringLiteral("0.20"), 0, 1)});
        PoseSurface(plan, 3, {{0, 0}, {700, 0}, {700, 500}, {0, 500}}, EnregistrementSéjour(), DonnéesVides);
        PoseSurface(plan, 4, {{700, 0}, {1200, 0}, {1200, 500}, {700, 500}}, EnregistrementChambre(),
                    DonnéesVides);
    }

    ValeursPièce valeursDe(int k) const
    {
        const IndexParois parois(plan);
        const RecueilIndexé recueil(déperditions.RecueilParois());
        return *ValeursPièceDuPlan(plan, k, parois, recueil, listes());
    }

    // Les lignes des murs et des baies de la pièce k, recalculée seule (celles qui
    // précèdent la ligne du plancher), et son total.
    // `avertissements` reçoit ses avertissements, sans ceux des côtés ouverts ; sans lui, elle
    // n'en a pas.
    QList<LigneVue> lignesDesMurs(int k, QString* total = nullptr, QStringList* avertissements = nullptr)
    {
        ValeursPièce v = valeursDe(k);
        MoteurDéperditions m(plan, déperditions, paramétrage);
        const BilanPièce bilan = m.recalculePièce(k, v);
        if (avertissements)
            *avertissements = SansCôtésOuverts(bilan.avertissements);
        else
            EXPECT_TRUE(SansCôtésOuverts(bilan.avertissements).isEmpty()) << bilan.avertissements.join(u'\n').toStdString();
        if (total)
            *total = bilan.total;
        QList<LigneVue> lignes;
        for (const LigneVue& l : SansCôtésSansMur(LignesDe(déperditions.FeuilleDéperditions())))
            if (l.désignation == Plancher080)
                break;
            else
                lignes << l;
        return lignes;
    }
};

} // namespace

// Chaque pièce, recalculée seule, ses baies et ses murs, faits à la main. Séjour : ΔT = 27,
// 7 m de mur 1 ; chambre : ΔT = 25, 5 m de mur 1 ; la cloison, 5 m × 2.50 − 2.20 = 10.30 m²
// de chaque côté.
TEST(BaiesMursPartagés, ChaquePièceSesBaies)
{
    // La cloison de Tau 0.20, entre le séjour à 20 °C et la chambre à 18 °C : le séjour perd
    // vers la chambre, plus froide, sur des lignes qui la nomment avec le Tau ; la chambre
    // reçoit de la chaleur du séjour et ne compte rien par la cloison.
    //   séjour   porte-fenêtre 1.60 × 27 × 0.20 × 2.20 = 19.01 → 19 ; cloison 1.50 × 27 ×
    //            0.20 × 10.30 = 83.43 → 83
    const QString versLaChambre = QStringLiteral(", Tau 0.20, vers la pièce « Chambre » à 18 °C");
    const QList<LigneVue> cloisonSéjour = {{PorteFenêtre + versLaChambre, "2.20", "19"},
                                           {Plâtre + versLaChambre, "10.30", "83"}};
    const QList<LigneVue> cloisonChambre = {};
    struct Cas {
        const char* nom;
        QList<PartieParoi> mur;
        double longueur;
        QList<LigneVue> séjour, chambre; // les lignes du mur 1
    };
    const QList<Cas> cas = {
        // Deux fenêtres puis une porte-fenêtre, marques à 3, 6 et 9 m : les pièces se
        // touchant à 7 m, deux fenêtres au séjour, la porte-fenêtre à la chambre.
        //   séjour   fenêtres 2 × 1.62 = 3.24 m², 1.40 × 27 × 3.24 = 122.47 → 122 ; mur
        //            7 × 2.50 − 3.24 = 14.26 m², 0.36 × 27 × 14.26 = 138.61 → 139
        //   chambre  porte-fenêtre 2.20 m², 1.60 × 25 × 2.20 = 88 ; mur 5 × 2.50 − 2.20 =
        //            10.30 m², 0.36 × 25 × 10.30 = 92.70 → 93
        {"12 m, deux fenêtres et une porte-fenêtre",
         {Partie(1, Béton, QStringLiteral("2.50"), QStringLiteral("1.00"), 2, 1)},
         12,
         {{Fenêtre, "3.24", "122"}, {Béton, "14.26", "139"}},
         {{PorteFenêtre, "2.20", "88"}, {Béton, "10.30", "93"}}},
        // Deux parties, l'une sur l'autre : chacune ses marques. La première (béton, h 1.00,
        // b 1) comme ci-dessus ; la seconde (brique, h 1.50, b 0.80) trois fenêtres, à 3,
        // 6 et 9 m : deux au séjour, une à la chambre.
        //   séjour   partie 1 : fenêtres 122 ; mur 7 × 1 − 3.24 = 3.76, 0.36 × 27 × 3.76
        //            = 36.55 → 37 ; partie 2 : fenêtres 1.40 × 27 × 0.80 × 3.24 = 97.98 →
        //            98 ; mur 7 × 1.50 − 3.24 = 7.26, 0.45 × 27 × 0.80 × 7.26 = 70.56 → 71
        //   chambre  partie 1 : porte-fenêtre 88 ; mur 5 × 1 − 2.20 = 2.80, 0.36 × 25 ×
        //            2.80 = 25.20 → 25 ; partie 2 : fenêtre 1.40 × 25 × 0.80 × 1.62 = 45.36
        //            → 45 ; mur 5 × 1.50 − 1.62 = 5.88, 0.45 × 25 × 0.80 × 5.88 = 52.92 → 53
        {"deux parties, chacune ses marques",
         {Partie(1, Béton, QStringLiteral("1.00"), QStringLiteral("1.00"), 2, 1),
          Partie(1, Brique, QStringLiteral("1.50"), QStringLiteral("0.80"), 3, 0)},
         12,
         {{Fenêtre, "3.24", "122"}, {Béton, "3.76", "37"}, {"Fenêtre PVC, (1.40 W/m².K), Tau 0.80", "3.24", "98"},
          {Brique080, "7.26", "71"}},
         {{PorteFenêtre, "2.20", "88"}, {Béton, "2.80", "25"}, {"Fenêtre PVC, (1.40 W/m².K), Tau 0.80", "1.62", "45"},
          {Brique080, "5.88", "53"}}},
        // Un mur de 16 m, plus long que la maison (12 m) : quatre fenêtres, marques à 3.20,
        // 6.40, 9.60 et 12.80 m ; la dernière, devant laquelle aucune pièce n'est posée (un
        // garage qu'on ne chauffe pas), ne compte dans aucune, et aucune des deux pièces,
        // qui ne sont pas devant elle, n'en parle. Chaque pièce garde la longueur de son
        // morceau.
        //   séjour   fenêtres 122 ; mur 139 (comme le premier cas)
        //   chambre  fenêtre 1.62 m², 1.40 × 25 × 1.62 = 56.70 → 57 ; mur 12.50 − 1.62 =
        //            10.88, 0.36 × 25 × 10.88 = 97.92 → 98
        {"mur plus long que la maison",
         {Partie(1, Béton, QStringLiteral("2.50"), QStringLiteral("1.00"), 4, 0)},
         16,
         {{Fenêtre, "3.24", "122"}, {Béton, "14.26", "139"}},
         {{Fenêtre, "1.62", "57"}, {Béton, "10.88", "98"}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        DeuxPièces e(c.mur, c.longueur);
        QStringList avertissements;
        EXPECT_EQ(e.lignesDesMurs(3, nullptr, &avertissements), c.séjour + cloisonSéjour);
        EXPECT_TRUE(avertissements.isEmpty()) << avertissements.join(u'\n').toStdString();
        EXPECT_EQ(e.lignesDesMurs(4, nullptr, &avertissements), c.chambre + cloisonChambre);
        EXPECT_TRUE(avertissements.isEmpty()) << avertissements.join(u'\n').toStdString();
    }
}

// Un mur le long d'une seule pièce, aussi long qu'elle : ses lignes sont celles de toutes ses
// baies. Plus long qu'elle (12 m pour 7 m), la baie dont la marque est au-delà de la pièce
// (la porte-fenêtre, à 9 m) ne compte pas, et la pièce, qui n'est pas devant elle, n'en
// parle pas.
TEST(BaiesMursPartagés, MurDUneSeulePièce)
{
    // La cloison, sans pièce en face, perd vers dehors de son Tau.
    const QString PorteFenêtre020 = QStringLiteral("Porte-fenêtre, (1.60 W/m².K), Tau 0.20");
    {
        DeuxPièces e({Partie(1, Béton, QStringLiteral("2.50"), QStringLiteral("1.00"), 2, 1)}, 7);
        // La chambre ôtée : le séjour seul le long du mur.
        e.plan.ObjetType[4] = Valeur(QStringLiteral("Epure"));
        // Fenêtres 122 ; porte-fenêtre 1.60 × 27 × 2.20 = 95.04 → 95 ; mur 7 × 2.50 − 3.24
        // − 2.20 = 12.06, 0.36 × 27 × 12.06 = 117.22 → 117.
        EXPECT_EQ(e.lignesDesMurs(3), (QList<LigneVue>{{Fenêtre, "3.24", "122"},
                                                       {PorteFenêtre, "2.20", "95"},
                                                       {Béton, "12.06", "117"},
                                                       {PorteFenêtre020, "2.20", "19"},
                                                       {Plâtre020, "10.30", "83"}}));
    }
    DeuxPièces e({Partie(1, Béton, QStringLiteral("2.50"), QStringLiteral("1.00"), 2, 1)}, 12);
    e.plan.ObjetType[4] = Valeur(QStringLiteral("Epure"));
    // Fenêtres 122 ; mur 7 × 2.50 − 3.24 = 14.26, 0.36 × 27 × 14.26 = 138.61 → 139.
    QStringList avertissements;
    EXPECT_EQ(e.lignesDesMurs(3, nullptr, &avertissements), (QList<LigneVue>{{Fenêtre, "3.24", "122"},
                                                                             {Béton, "14.26", "139"},
                                                                             {PorteFenêtre020, "2.20", "19"},
                                                                             {Plâtre020, "10.30", "83"}}));
    EXPECT_TRUE(avertissements.isEmpty()) << avertissements.join(u'\n').toStdString();
}

// Le recalcul de toutes les pièces (après la fermeture du dialogue des parois) donne à
// chaque pièce la perte de son recalcul seul.
TEST(BaiesMursPartagés, ToutesLesPiècesCommeChacune)
{
    DeuxPièces e({Partie(1, Béton, QStringLiteral("2.50"), QStringLiteral("1.00"), 2, 1)});
    QString séjour, chambre;
    e.lignesDesMurs(3, &séjour);
    e.lignesDesMurs(4, &chambre);
    ASSERT_FALSE(séjour.isEmpty());
    ASSERT_NE(séjour, chambre);
    e.plan.ObjetPièceDonnées[3] = DonnéesVides;
    e.plan.ObjetPièceDonnées[4] = DonnéesVides;
    MoteurDéperditions m(e.plan, e.déperditions, e.paramétrage);
    m.recalculeToutesPièces(e.listes());
    EXPECT_TRUE(e.plan.ObjetPièceDonnées[3].startsWith(séjour + QStringLiteral("£")))
        << e.plan.ObjetPièceDonnées[3].toStdString();
    EXPECT_TRUE(e.plan.ObjetPièceDonnées[4].startsWith(chambre + QStringLiteral("£")))
        << e.plan.ObjetPièceDonnées[4].toStdString();
}

// Le séjour recalculé seul, la chambre pas encore tracée : il compte les deux fenêtres du
// mur 1 devant lui, et ne dit rien de la porte-fenêtre, qui n'est pas devant lui. La chambre
// tracée puis recalculée (son dialogue) prend la porte-fenêtre devant elle, et le séjour,
// recalculé avec elle, ne dit rien non plus ; la feuille, la sélection,
// la copie de travail et la grille des propriétés restent celles de la chambre.
TEST(BaiesMursPartagés, LaVoisineRecalculéeAvecLaPièce)
{
    DeuxPièces e({Partie(1, Béton, QStringLiteral("2.50"), QStringLiteral("1.00"), 2, 1)});
    e.plan.ObjetType[4] = Valeur(QStringLiteral("Epure"));
    QString seul;
    QStringList seulDit;
    e.lignesDesMurs(3, &seul, &seulDit);
    EXPECT_TRUE(seulDit.isEmpty()) << seulDit.join(u'\n').toStdString();
    e.plan.ObjetType[4] = Valeur(QStringLiteral("Surface"));
    const QStringList libellés = {"Propriétés :", "Nom", "Dideveraviva (W)"};
    for (int l = 0; l < libellés.size(); ++l)
        e.propriétés.fixeTexte(l, 0, libellés[l]);

    // La chambre, recalculée comme son dialogue la recalcule.
    ValeursPièce v = e.valeursDe(4);
    MoteurDéperditions m(e.plan, e.déperditions, e.paramétrage);
    m.brancheGrillePropriétés(&e.propriétés);
    const BilanPièce chambre = m.recalculePièce(4, v);
    ASSERT_TRUE(chambre.calculée);
    EXPECT_EQ(e.déperditions.FeuilleDéperditions().texte(LigneTitre, 0),
              QStringLiteral("Chambre, estimation des pertes de chaleur."));
    EXPECT_EQ(e.propriétés.texte(1, 1), QStringLiteral("Chambre"));
    EXPECT_EQ(e.propriétés.texte(2, 1), chambre.total);
    EXPECT_EQ(e.plan.ObjetSélectionné, 4);
    EXPECT_EQ(e.plan.CourantX1, e.plan.ObjetX1.at(4));
    EXPECT_EQ(e.plan.CourantY2, e.plan.ObjetY2.at(4));
    EXPECT_EQ(LignesDe(e.déperditions.FeuilleDéperditions()).value(0), (LigneVue{PorteFenêtre, "2.20", "88"}));

    // Le séjour ne comptait déjà pas la porte-fenêtre, qui n'est pas devant lui : sa perte
    // gardée est celle de son recalcul seul, la même, sans rien à dire.
    const QString gardée = *Partie(e.plan.ObjetPièceDonnées.at(3), 1);
    QString avecLaChambre;
    QStringList avertissements;
    e.lignesDesMurs(3, &avecLaChambre, &avertissements);
    EXPECT_EQ(seul, avecLaChambre);
    EXPECT_EQ(gardée, avecLaChambre);
    EXPECT_TRUE(avertissements.isEmpty()) << avertissements.join(u'\n').toStdString();
}

} // namespace essai_baies_murs_partages
