// La perte par une cloison de Tau 0 entre deux pièces chauffées, faite à la main : le séjour
// de l'essai (plan_pertes.h, 5 m × 4 m à 20 °C, −7 °C dehors) et, de l'autre côté de sa
// cloison 2 (4 m de (500, 0) à (500, 400), « Cloison plâtre » U 1.50, h 2.50), une pièce
// voisine (objet 5) ; la porte-fenêtre de la cloison (2.20 m², U 1.60) a sa marque au milieu.
// Le séjour plus chaud perd vers elle U × surface × (20 − T voisine) ; plus froid ou à la
// même température, rien ; un Tau donné à la cloison reste le sien.

#include "core/enregistrements.h"
#include "core/nombres.h"
#include "core/parois_pieces.h"
#include "heatloss/cloisons_chauffees.h"
#include "heatloss/moteur_deperditions.h"
#include "heatloss/plan_pertes.h"

#include <gtest/gtest.h>

namespace essai_cloisons_chauffees {

using namespace PlanPertes;

namespace {

QString EnregistrementVoisine(const QString& température)
{
    return QStringLiteral("4-1-Chambre-0.20-%1- - - - -0-0-0.80-1.00-5.00-1-2-0.00-0.00-0.00-0.00-").arg(température);
}

// Le séjour et sa voisine, de (500, 0) à (900, `bas`), à `température`.
struct AvecVoisine : Étude {
    AvecVoisine(const QString& température, const QString& tau, int portes = 0, double bas = 400)
    {
        // Le plan refait pour cinq objets : les quatre du séjour, puis la voisine.
        plan.dimensionnePourChargement(5);
        PoseLigne(plan, 1, QStringLiteral("Mur Extérieur"), {0, 0}, {500, 0});
        PoseLigne(plan, 2, QStringLiteral("Cloison"), {500, 0}, {500, 400});
        PoseLigne(plan, 3, QStringLiteral("Mur Extérieur"), {500, 400}, {0, 400});
        plan.ObjetParoi[1] = *ÉcritParoi({Partie(1, Béton, QStringLiteral("1.00"), QStringLiteral("1.00"), 2),
                                          Partie(1, Brique, QStringLiteral("1.50"), QStringLiteral("0.80"), 0, 1)});
        plan.ObjetParoi[2] = *ÉcritParoi({Partie(2, Plâtre, QStringLiteral("2.50"), tau, 0, portes)});
        plan.ObjetParoi[3] = *ÉcritParoi({Partie(3, Béton, QStringLiteral("2.40"), QStringLiteral("1.00"))});
        PoseSurface(plan, 4, {{0, 0}, {500, 0}, {500, 400}, {0, 400}}, EnregistrementSéjour(), DonnéesVides);
        PoseSurface(plan, 5, {{500, 0}, {900, 0}, {900, bas}, {500, bas}}, EnregistrementVoisine(température),
                    DonnéesVides);
    }
    // Les lignes de la pièce k recalculée, jusqu'au plancher, et ses avertissements.
    QList<LigneVue> lignes(int k, QStringList* avertissements = nullptr)
    {
        const IndexParois parois(plan);
        const RecueilIndexé recueil(déperditions.RecueilParois());
        ValeursPièce v = *ValeursPièceDuPlan(plan, k, parois, recueil, listes());
        MoteurDéperditions m(plan, déperditions, paramétrage);
        const BilanPièce bilan = m.recalculePièce(k, v);
        if (avertissements)
            *avertissements = SansCôtésOuverts(bilan.avertissements);
        QList<LigneVue> r;
        for (const LigneVue& l : LignesDe(déperditions.FeuilleDéperditions()))
            if (l.désignation == Plancher)
                break;
            else
                r << l;
        return r;
    }
};

} // namespace

TEST(CloisonsChauffées, LaPlusChaudePerdVersLaPlusFroide)
{
    const QString vers18 = TextesPertes::VersLaPièce(Plâtre, QStringLiteral("Chambre"), QStringLiteral("18"));
    // Les lignes du séjour avant celle de son mur du bas (mur du haut : fenêtres, béton,
    // porte-fenêtre, brique).
    const QList<LigneVue> hautDuSéjour = {{Fenêtre, "3.24", "122"}, {Béton, "1.76", "17"},
                                          {PorteFenêtre, "2.20", "76"}, {Brique, "5.30", "52"}};
    const LigneVue basDuSéjour{Béton, "12.00", "117"};
    struct Cas {
        const char* quoi;
        QString température, tau;
        int portes;
        double bas;
        QList<LigneVue> cloison; // les lignes de la cloison dans la feuille du séjour
        QStringList avertissements;
    };
    const QList<Cas> cas = {
        // 1.50 × 2 × 10 = 30.
        {"voisine à 18 °C", "18", "0.00", 0, 400, {{vers18, "10.00", "30"}}, {}},
        // Porte-fenêtre 1.60 × 2 × 2.20 = 7.04 ; cloison 10 − 2.20 = 7.80 m², 1.50 × 2 × 7.80 = 23.4.
        {"voisine à 18 °C, une porte-fenêtre dans la cloison",
         "18",
         "0.00",
         1,
         400,
         {{TextesPertes::VersLaPièce(PorteFenêtre, QStringLiteral("Chambre"), QStringLiteral("18")), "2.20", "7"},
          {vers18, "7.80", "23"}},
         {}},
        // 2 m de cloison en face d'elle : 5 m², 15 W.
        {"voisine à 18 °C sur la moitié de la cloison", "18", "0.00", 0, 200, {{vers18, "5.00", "15"}}, {}},
        {"voisine à 20 °C", "20", "0.00", 0, 400, {}, {}},
        {"voisine à 22 °C : le séjour ne déduit rien", "22", "0.00", 0, 400, {}, {}},
        {"voisine sans température lue",
         "abc",
         "0.00",
         0,
         400,
         {{TextesPertes::LigneVoisineSansTempérature(Plâtre, QStringLiteral("Chambre")), "10.00", " "}},
         {TextesPertes::VoisineSansTempérature(2, QStringLiteral("Chambre"), QStringLiteral("abc"))}},
        // Le Tau de la personne : 1.50 × 27 × 0.20 × 10 = 81, vers dehors.
        {"Tau 0.20 donné à la cloison", "18", "0.20", 0, 400, {{Plâtre, "10.00", "81"}}, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        AvecVoisine e(c.température, c.tau, c.portes, c.bas);
        QStringList avertissements;
        QList<LigneVue> attendues = hautDuSéjour;
        attendues << c.cloison << basDuSéjour;
        EXPECT_EQ(e.lignes(4, &avertissements), attendues);
        EXPECT_EQ(avertissements, c.avertissements);
    }
    EXPECT_TRUE(TextesPertes::EstLigneVersUnePièce(vers18));
    EXPECT_FALSE(TextesPertes::EstLigneVersUnePièce(Plâtre));
}

// La température du séjour change : la voisine plus froide ne se recalcule pas pendant la
// frappe, mais quand la valeur est entière.
TEST(CloisonsChauffées, LaVoisineSuitLaTempératureEntière)
{
    AvecVoisine e(QStringLiteral("18"), QStringLiteral("0.00"));
    e.lignes(5);
    const QString seule = *Partie(e.plan.ObjetPièceDonnées.at(5), 1);
    ValeursPièce v = e.valeurs();
    // Le séjour passé à 16 °C : la voisine, à 18 °C, devient la plus chaude.
    QString séjour = e.plan.ObjetPièce.at(4);
    ASSERT_TRUE(RemplaceChamp(séjour, 5, QStringLiteral("16")));
    e.plan.ObjetPièce[4] = séjour;
    v.température = QStringLiteral("16");
    e.plan.ObjetSélectionné = 4;
    e.plan.copieCourant(4);
    MoteurDéperditions m(e.plan, e.déperditions, e.paramétrage);
    m.LectureAnalyseSurface(v, false);
    EXPECT_EQ(*Partie(e.plan.ObjetPièceDonnées.at(5), 1), seule) << "pendant la frappe";
    m.LectureAnalyseSurface(v, true);
    // La voisine : 1.50 × 2 × 10 = 30 W de plus, et ses ponts thermiques (5 %) : 1.5 → 2.
    const auto watts = [](QString t) { return ValeurNumérique(t.remove(QChar(0x00A0))); };
    const double avant = watts(seule);
    const double après = watts(Partie(e.plan.ObjetPièceDonnées.at(5), 1).value_or(QString()));
    EXPECT_NEAR(après - avant, 30 + 1.5, 1) << seule.toStdString();
    EXPECT_EQ(e.plan.ObjetSélectionné, 4) << "la sélection reste le séjour";
}

} // namespace essai_cloisons_chauffees
