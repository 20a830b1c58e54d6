// Deux pièces dont les intérieurs se recouvrent : le recalcul de l'une, fait par son dialogue
// quand sa valeur est entière, recalcule l'autre, qui perd l'aire commune aussitôt ; ce qu'il
// en est se dit une fois dans la boîte des pertes.
//
// Le séjour de l'essai (plan_pertes.h, 5 m × 4 m à 20 °C, −7 °C dehors : ΔT 27) et un placard à
// 20 °C tracé dans son coin en bas à gauche, de (0, 280) à (150, 400), 1.80 m², son côté du
// bas sur le mur 3 (sans baie : le partage des baies n'y recalcule pas le séjour) : il est
// dans le séjour, dont il est une part ; le séjour compte 18.20 m² au lieu de 20, et le placard
// prend les 1.50 m du mur 3 qu'il longe (1.50 × 2.40 = 3.60 m² de « Mur béton isolé »). À la
// main, ligne par ligne sur la feuille du séjour :
//   mur 3       0.36 × 27 × 12.00 = 116.6 → 117 devient × 8.40 = 81.6 → 82       (−35)
//   plancher    0.30 × 0.80 × 27 × 20 = 129.6 → 130 devient × 18.20 = 117.9 → 118 (−12)
//   plafond     0.20 × 27 × 20 = 108 devient × 18.20 = 98.3 → 98                  (−10)
//   ponts       5 % des 57 W ci-dessus (2.8) : 35 → 32                            (−3)
//   air         parasite 0.51 × 3.60 (mur extérieur) + 0.17 × 3.60 (plancher) + 0.17 × 3.60
//               (plafond) = 2.45 m³/h de moins, 51.92 → 49.47 ; 0.34 × 27 × 2.45 = 22.5 W,
//               477 → 454                                                        (−23)
// soit 83 W de moins (1 215 → 1 132 ; 81.7 W avant l'arrondi des lignes). Le placard gagne ce
// que le séjour perd : mur 3.60 m² 35, plancher 12, plafond 10, ponts 3, et sur sa ligne de
// ventilation son air parasite, 2.45 m³/h, à côté de ses 30 m³/h de simple flux (0.34 × 27 × 30
// = 275.4 W) : 32.45 m³/h, 298 W ; 358 W en tout. Hors ces 30 m³/h à lui, le séjour et le
// placard perdent ensemble ce que le séjour perdait seul : 1 132 + 358 − 275.4 = 1 214.6, pour
// 1 215 ; rien n'est compté deux fois ni perdu.

#include "core/enregistrements.h"
#include "core/messages.h"
#include "core/nombres.h"
#include "core/parois_pieces.h"
#include "heatloss/longueurs_une_fois.h"
#include "heatloss/moteur_deperditions.h"
#include "heatloss/plan_pertes.h"

#include <gtest/gtest.h>

namespace essai_sols_communs {

using namespace PlanPertes;

namespace {

// Le séjour, et le placard (objet 5) d'abord une épure, comme avant qu'il soit fermé.
struct AvecPlacard : Étude {
    AvecPlacard()
    {
        poseLeSéjour(5);
        PoseSurface(plan, 5, {{0, 280}, {150, 280}, {150, 400}, {0, 400}},
                    QStringLiteral("4-1-Placard-0.20-20- - - - -0-0-0.80-1.00-5.00-1-2-0.00-0.00-0.00-0.00-"),
                    DonnéesVides);
        plan.ObjetType[5] = Valeur(QStringLiteral("Epure"));
    }

    std::optional<ValeursPièce> valeursDe(int k) const
    {
        const IndexParois parois(plan);
        const RecueilIndexé recueil(déperditions.RecueilParois());
        return ValeursPièceDuPlan(plan, k, parois, recueil, listes());
    }

    // La perte que la pièce `k` garde, en W.
    double perteDe(int k) const
    {
        QString t = Partie(plan.ObjetPièceDonnées.at(k), 1).value_or(QString());
        return ValeurNumérique(t.remove(QChar(0x00A0)));
    }
    double perteDuSéjour() const { return perteDe(4); }
};

} // namespace

TEST(SolsCommuns, LaPièceRecouverteSuitLeRecalculDeLAutre)
{
    const QString avertissement = TextesPertes::PiècesSurLeMêmeSol(
        {QStringLiteral("Placard"), QStringLiteral("Séjour"), QStringLiteral("1.80"), QStringLiteral("Placard"), true});
    struct Cas {
        const char* quoi;
        bool valeurEntière; // sinon une valeur en cours de frappe
        double moins;       // ce que le séjour perd, W
        int dit;            // le nombre de fois que la boîte le dit
    };
    const QList<Cas> cas = {
        {"une valeur du placard en cours de frappe : le séjour attend", false, 0, 1},
        {"une valeur du placard entière : le séjour suit", true, 83, 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        AvecPlacard e;
        // Le séjour calculé seul.
        std::optional<ValeursPièce> séjour = e.valeursDe(4);
        ASSERT_TRUE(séjour);
        MoteurDéperditions(e.plan, e.déperditions, e.paramétrage).recalculePièce(4, *séjour);
        const double seul = e.perteDuSéjour();
        ASSERT_GT(seul, 0);
        // Le placard fermé, puis recalculé par son dialogue.
        e.plan.ObjetType[5] = Valeur(QStringLiteral("Surface"));
        std::optional<ValeursPièce> placard = e.valeursDe(5);
        ASSERT_TRUE(placard);
        e.plan.ObjetSélectionné = 5;
        e.plan.copieCourant(5);
        ÉcritValeursDansFeuille(e.déperditions.FeuilleDéperditions(), *placard);
        MessagesScriptés messages;
        MoteurDéperditions m(e.plan, e.déperditions, e.paramétrage);
        m.brancheMessages(&messages);
        const BilanPièce bilan = m.LectureAnalyseSurface(*placard, c.valeurEntière);
        EXPECT_TRUE(bilan.calculée);
        EXPECT_NEAR(seul - e.perteDuSéjour(), c.moins, 1);
        if (c.valeurEntière) {
            // Ce que le séjour perd, le placard le prend : à part les 30 m³/h de sa ventilation,
            // les deux ensemble perdent ce que le séjour perdait seul.
            const double ventilationDuPlacard = 0.34 * 27 * 30;
            EXPECT_NEAR(e.perteDe(5), 358, 1);
            EXPECT_NEAR(e.perteDuSéjour() + e.perteDe(5) - ventilationDuPlacard, seul, 1);
        }
        EXPECT_EQ(int(messages.textes().join(u'\n').count(avertissement)), c.dit)
            << messages.textes().join(u'\n').toStdString();
        EXPECT_EQ(e.plan.ObjetSélectionné, 5) << "la sélection reste le placard";
    }
}

// Le volume que la ventilation renouvelle est celui de l'aire qui compte : le séjour ventilé à
// un volume par heure, le placard tracé dans lui. Son volume dessiné, 39.33 m³ (20 m² sous la
// hauteur moyenne de ses murs), devient 39.33 × 18.20 / 20 = 35.79 m³ sur la ligne 13 de sa
// feuille (sa surface, 18.20 m², sur la ligne 12) ; son débit perd ces 3.54 m³/h, et l'air
// parasite que le placard prend : son plancher et son plafond, 0.17 × 3.60 = 0.61, et les
// 3.60 m² du mur 3 qu'il longe, 0.51 × 3.60 = 1.84 : 5.99 m³/h de moins.
TEST(SolsCommuns, LaVentilationRenouvelleLeVolumeQuiCompte)
{
    const QString unVolume = QStringLiteral("Ventilation naturelle : 1 volume/h");
    const int position = int(EntréesVentilation(QStringLiteral("80")).indexOf(unVolume));
    ASSERT_GE(position, 0);
    struct Feuille {
        QString surface, volume;
        double débit = 0;
    };
    const auto feuilleDuSéjour = [&](bool placard) {
        AvecPlacard e;
        e.plan.ObjetPièce[4] = EnregistrementSéjour(QStringLiteral("20"), position);
        if (placard)
            e.plan.ObjetType[5] = Valeur(QStringLiteral("Surface"));
        std::optional<ValeursPièce> v = e.valeursDe(4);
        Feuille r;
        if (!v)
            return r;
        EXPECT_EQ(v->ventilation, unVolume);
        EXPECT_EQ(v->volume, QStringLiteral("39.33"));
        MoteurDéperditions(e.plan, e.déperditions, e.paramétrage).recalculePièce(4, *v);
        const Grille& f = e.déperditions.FeuilleDéperditions();
        r.surface = f.texte(DispositionPertes::LigneSurface, DispositionPertes::PremièreColonneValeur);
        r.volume = f.texte(DispositionPertes::LigneVolume, DispositionPertes::PremièreColonneValeur);
        for (const LigneVue& l : LignesDe(f))
            if (l.désignation.startsWith(unVolume))
                r.débit = ValeurSaisie(l.quantité);
        return r;
    };
    const Feuille seul = feuilleDuSéjour(false), avecLePlacard = feuilleDuSéjour(true);
    EXPECT_EQ(seul.surface, QStringLiteral("20.00"));
    EXPECT_EQ(seul.volume, QStringLiteral("39.33"));
    EXPECT_EQ(avecLePlacard.surface, QStringLiteral("18.20"));
    EXPECT_EQ(avecLePlacard.volume, QStringLiteral("35.79"));
    EXPECT_GT(seul.débit, 39.33);
    EXPECT_NEAR(seul.débit - avecLePlacard.débit, 5.99, 0.02);
}

} // namespace essai_sols_communs
