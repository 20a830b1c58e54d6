// La perte par une cloison entre deux pièces identifiées, faite à la main : le séjour de
// l'essai (plan_pertes.h, 5 m × 4 m à 20 °C, −7 °C dehors) et, de l'autre côté de sa cloison
// 2 (4 m de (500, 0) à (500, 400), « Cloison plâtre » U 1.50, h 2.50), une pièce voisine
// (objet 5) ; la porte-fenêtre de la cloison (2.20 m², U 1.60) a sa marque au milieu.
// - De Tau 0, le séjour plus chaud perd vers elle U × surface × (20 − T voisine) ; plus
//   froid ou à la même température, rien ; sans pièce en face, rien, et sa ligne le dit.
// - D'un Tau au-dessus de 0, le séjour perd b × U × surface × (20 + 7) vers une voisine qui
//   n'est pas plus chaude, sur une ligne qui la nomme avec le Tau ; vers une voisine plus
//   chaude, rien ; sans pièce en face, ou vers une pièce sans température lue, le Tau compte.
// - La voisine, de son côté, ne compte jamais de perte vers le séjour plus chaud.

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

QString EnregistrementVoisine(const QString& température, const QString& nom = QStringLiteral("Chambre"))
{
    return QStringLiteral("4-1-%1-0.20-%2- - - - -0-0-0.80-1.00-5.00-1-2-0.00-0.00-0.00-0.00-").arg(nom, température);
}

// Le séjour et sa voisine, de (500, 0) à (900, `bas`), à `température` ; sans `voisine`, la
// voisine n'est pas une pièce (une épure à sa place).
struct AvecVoisine : Étude {
    AvecVoisine(const QString& température, const QString& tau, int portes = 0, double bas = 400, bool voisine = true)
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
        if (!voisine)
            plan.ObjetType[5] = Valeur(QStringLiteral("Epure"));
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
        for (const LigneVue& l : SansCôtésSansMur(LignesDe(déperditions.FeuilleDéperditions())))
            if (l.désignation == Plancher080)
                break;
            else
                r << l;
        return r;
    }
};

} // namespace

TEST(CloisonsChauffées, LaPlusChaudePerdVersLaPlusFroide)
{
    const QString chambre = QStringLiteral("Chambre");
    const QString vers18 = TextesPertes::VersLaPièce(Plâtre, chambre, QStringLiteral("18"));
    const auto avecTau = [&](const QString& tau, const QString& température) {
        return TextesPertes::AvecTauVersLaPièce(Plâtre, tau, chambre, température);
    };
    ASSERT_EQ(avecTau(QStringLiteral("0.20"), QStringLiteral("18")),
              QStringLiteral("Cloison plâtre, (1.50 W/m².K), Tau 0.20, vers la pièce « Chambre » à 18 °C"));
    ASSERT_EQ(TextesPertes::LigneCloisonSansPièceEnFace(2, QStringLiteral("4.00")),
              QStringLiteral("Cloison n° 2, Tau 0, sans pièce en face sur 4.00 m : perte non comptée"));
    // Les lignes du séjour avant celle de son mur du bas (mur du haut : fenêtres, béton,
    // porte-fenêtre, brique).
    const QList<LigneVue> hautDuSéjour = {{Fenêtre, "3.24", "122"}, {Béton, "1.76", "17"},
                                          {PorteFenêtre080, "2.20", "76"}, {Brique080, "5.30", "52"}};
    const LigneVue basDuSéjour{Béton, "12.00", "117"};
    struct Cas {
        const char* quoi;
        QString température, tau;
        int portes;
        double bas;
        QList<LigneVue> cloison; // les lignes de la cloison dans la feuille du séjour
        QStringList avertissements;
        QList<LigneVue> voisine = {}; // les lignes de la voisine (la cloison seule la borde)
        bool estPièce = true;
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
         {{TextesPertes::VersLaPièce(PorteFenêtre, chambre, QStringLiteral("18")), "2.20", "7"},
          {vers18, "7.80", "23"}},
         {}},
        // 2 m de cloison en face d'elle : 5 m², 15 W ; les 2 m sans pièce en face (5 m²) ne
        // comptent pas, et leur ligne le dit.
        {"voisine à 18 °C sur la moitié de la cloison",
         "18",
         "0.00",
         0,
         200,
         {{vers18, "5.00", "15"}, {TextesPertes::LigneCloisonSansPièceEnFace(2, QStringLiteral("2.00")), "5.00", " "}},
         {}},
        {"voisine à 20 °C", "20", "0.00", 0, 400, {}, {}},
        // La voisine, plus chaude, perd vers le séjour : 1.50 × 2 × 10 = 30.
        {"voisine à 22 °C : le séjour ne déduit rien",
         "22",
         "0.00",
         0,
         400,
         {},
         {},
         {{TextesPertes::VersLaPièce(Plâtre, QStringLiteral("Séjour"), QStringLiteral("20")), "10.00", "30"}}},
        {"voisine sans température lue",
         "abc",
         "0.00",
         0,
         400,
         {{TextesPertes::LigneVoisineSansTempérature(Plâtre, chambre), "10.00", " "}},
         {TextesPertes::VoisineSansTempérature(2, chambre, QStringLiteral("abc"))}},
        // Aucune pièce en face : 4 m × 2.50 = 10 m² que rien ne compte, dits sur leur ligne ;
        // avec une porte-fenêtre, la même surface de cloison.
        {"Tau 0 sans pièce en face",
         "18",
         "0.00",
         1,
         400,
         {{TextesPertes::LigneCloisonSansPièceEnFace(2, QStringLiteral("4.00")), "10.00", " "}},
         {},
         {},
         false},
        // Le Tau de la personne, vers la voisine plus froide : 1.50 × 27 × 0.20 × 10 = 81 ; la
        // voisine, plus froide, ne compte rien vers le séjour.
        {"Tau 0.20, voisine à 18 °C", "18", "0.20", 0, 400, {{avecTau("0.20", "18"), "10.00", "81"}}, {}},
        // Tau 0.80, à la même température : ni l'une ni l'autre ne compte la cloison (chacune
        // comptait 1.50 × 27 × 0.80 × 10 = 324 « vers » l'autre).
        {"Tau 0.80, voisine à 20 °C", "20", "0.80", 0, 400, {}, {}, {}},
        // La voisine plus chaude : le séjour reçoit, il ne perd rien par la cloison ; la
        // voisine perd 1.50 × (22 + 7) × 0.80 × 10 = 348.
        {"Tau 0.80, voisine à 22 °C",
         "22",
         "0.80",
         0,
         400,
         {},
         {},
         {{TextesPertes::AvecTauVersLaPièce(Plâtre, QStringLiteral("0.80"), QStringLiteral("Séjour"),
                                            QStringLiteral("20")),
           "10.00", "348"}}},
        // 2 m en face de la voisine, 2 m sans pièce en face : 1.50 × 27 × 0.80 × 5 = 162 de
        // chaque part, la seconde vers dehors.
        {"Tau 0.80, voisine à 18 °C sur la moitié de la cloison",
         "18",
         "0.80",
         0,
         200,
         {{avecTau("0.80", "18"), "5.00", "162"}, {Plâtre + QStringLiteral(", Tau 0.80"), "5.00", "162"}},
         {}},
        // Une voisine sans température : le Tau compte, comme vers un local qu'aucune pièce
        // ne représente.
        {"Tau 0.80, voisine sans température lue",
         "abc",
         "0.80",
         0,
         400,
         {{Plâtre + QStringLiteral(", Tau 0.80"), "10.00", "324"}},
         {}},
        // Une porte-fenêtre : 1.60 × 27 × 0.80 × 2.20 = 76.03 ; 1.50 × 27 × 0.80 × 7.80 = 252.72.
        {"Tau 0.80, une porte-fenêtre, voisine à 18 °C",
         "18",
         "0.80",
         1,
         400,
         {{TextesPertes::AvecTauVersLaPièce(PorteFenêtre, QStringLiteral("0.80"), chambre, QStringLiteral("18")), "2.20",
           "76"},
          {avecTau("0.80", "18"), "7.80", "253"}},
         {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        AvecVoisine e(c.température, c.tau, c.portes, c.bas, c.estPièce);
        QStringList avertissements;
        QList<LigneVue> attendues = hautDuSéjour;
        attendues << c.cloison << basDuSéjour;
        EXPECT_EQ(e.lignes(4, &avertissements), attendues);
        EXPECT_EQ(avertissements, c.avertissements);
        if (c.estPièce && c.température != QStringLiteral("abc")) {
            EXPECT_EQ(e.lignes(5), c.voisine);
        }
    }
    EXPECT_TRUE(TextesPertes::EstLigneVersUnePièce(vers18));
    EXPECT_TRUE(TextesPertes::EstLigneVersUnePièce(avecTau("0.20", "18")));
    EXPECT_FALSE(TextesPertes::EstLigneVersUnePièce(Plâtre));
    EXPECT_TRUE(TextesPertes::EstLigneSansPièceEnFace(TextesPertes::LigneCloisonSansPièceEnFace(2, "4.00")));
}

// Deux pièces du même nom se distinguent sur les lignes qui les nomment, par leur rang dans
// l'ordre où elles ont été tracées : le séjour renommé « Chambre » (objet 4, la première) et
// sa voisine « Chambre » à 18 °C (objet 5, la seconde).
TEST(CloisonsChauffées, PiècesDuMêmeNomDistinguées)
{
    AvecVoisine e(QStringLiteral("18"), QStringLiteral("0.00"));
    e.plan.ObjetPièce[4] = QStringLiteral("4-1-Chambre-0.20-20- - - - -0-0-0.80-1.00-5.00-1-2-0.00-0.00-0.00-0.00-");
    const QList<LigneVue> lignes = e.lignes(4);
    EXPECT_TRUE(lignes.contains(LigneVue{QStringLiteral("Cloison plâtre, (1.50 W/m².K) vers la pièce « Chambre (2e de "
                                                        "ce nom) » à 18 °C"),
                                         "10.00", "30"}))
        << ::testing::PrintToString(lignes);
    EXPECT_EQ(NomsDistinctsDesPièces(e.plan),
              (QHash<int, QString>{{4, QStringLiteral("Chambre (1re de ce nom)")},
                                   {5, QStringLiteral("Chambre (2e de ce nom)")}}));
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
