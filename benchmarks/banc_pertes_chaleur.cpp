// Recalcul des pertes de chaleur de toutes les pièces d'un plan de 10 000 objets, comme à
// la fermeture du dialogue des parois : 200 pièces en damier (20 × 10, 5 m × 4 m), leurs
// 430 murs et cloisons avec leurs enregistrements (une fenêtre par mur), et 9 370 autres
// objets (épures, tubes, collecteurs, textes) semés sur le plan.
//
// Le même damier aux murs extérieurs tracés d'un seul trait par façade, comme on trace une
// maison (quatre murs de 100 m et 40 m, chacun le long de 20 ou 10 pièces, une fenêtre par
// pièce longée) : chaque baie compte dans la pièce devant laquelle sa marque se trouve.
//
// Et le recalcul d'une seule pièce (celui que le dialogue des pièces fait à chaque
// changement) sur chacun des deux plans.
//
// Puis comment le recalcul de toutes les pièces croît avec le plan : le damier aux façades
// d'un seul trait, sans les autres objets, de 10 rangées et de 5 à 80 colonnes (50 à 800
// pièces, chaque façade du haut et du bas le long de toutes les pièces de sa rangée).
//
// Enfin la fin d'un geste dans la fenêtre principale (sans fenêtre Qt) : une cloison
// déplacée de 0.30 m, dans un sens puis dans l'autre, et les pertes remises à jour comme à
// la fin de chaque commande qui change le plan (le plan comparé à celui du dernier recalcul,
// puis toutes les pièces recalculées) ; sur le plan des 200 pièces seules (leurs murs et
// cloisons, 630 objets) et sur le plan de 10 000 objets. Et la même fin de geste quand le
// plan n'a pas changé (un clic de sélection, une commande armée).
//
// Et la même fin de geste sur le damier des 200 pièces dont les cloisons sont de Tau 0
// (entre pièces chauffées) et les pièces à 18, 20 et 22 °C tour à tour, chaque cloison
// portant une porte : la plus chaude de deux voisines perd par leur cloison.
#include "core/enregistrement_paroi.h"
#include "benchmarks/tirage.h"
#include "core/liste_coordonnees.h"
#include "core/messages.h"
#include "core/parametrage.h"
#include "core/parois_pieces.h"
#include "core/plan_model.h"
#include "heatloss/debits_air.h"
#include "heatloss/etude_deperditions.h"
#include "heatloss/feuille_deperditions.h"
#include "heatloss/moteur_deperditions.h"
#include "heatloss/recueil_parois.h"
#include "heatloss/valeurs_piece.h"
#include "mainwindow/etude.h"
#include "mainwindow/fenetre_principale.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int NombreObjets = 10000;
constexpr int ColonnesDuDamier = 20, Rangées = 10;
constexpr double Largeur = 500, Profondeur = 400;

// `tau` : le Tau de la partie ; `portes` : le nombre de portes, le type de la deuxième
// ligne de la grille des baies.
QString Paroi(int k, const QString& type, int fenêtres, const QString& tau = QStringLiteral("1.00"), int portes = 0)
{
    PartieParoi p;
    p.numéro = k;
    p.typeParoi = type;
    p.hauteurDébut = p.hauteurMilieu = p.hauteurFin = QStringLiteral("2.50");
    p.tau = tau;
    p.cellules = QStringList(CellulesGrilleBaies);
    p.cellules[0] = QStringLiteral("Fenêtre, (1.40 W/m².K)");
    p.cellules[1] = QString::number(fenêtres);
    p.cellules[ColonnesGrilleBaies] = QStringLiteral("Porte, (2.00 W/m².K)");
    p.cellules[ColonnesGrilleBaies + 1] = QString::number(portes);
    return *ÉcritParoi({p});
}

struct ÉtudeDeBanc {
    ModèlePlan plan;
    ÉtudeDéperditions déperditions;
    Paramétrage paramétrage;
    ListesPièce listes;

    // `mursLongs` : les murs extérieurs d'un seul trait par façade ; sans `autresObjets`,
    // le plan n'a que les murs, les cloisons et les pièces ; `colonnes` pièces par rangée ;
    // `entrePiècesChauffées` : les cloisons de Tau 0, une porte chacune, et les pièces à 18,
    // 20 et 22 °C tour à tour.
    explicit ÉtudeDeBanc(bool mursLongs = false, bool autresObjets = true, int colonnes = ColonnesDuDamier,
                         bool entrePiècesChauffées = false)
    {
        ConstruitFeuilleDéperditions(déperditions);
        EnteteParois(déperditions);
        Grille& r = déperditions.RecueilParois();
        const QStringList lignes[] = {
            {"Mur Ext.", "Béton", "0.36", ""},
            {"Fen. Porte et Porte-fen.", "Fenêtre", "1.40", "1.62"},
            {"Fen. Porte et Porte-fen.", "Porte", "2.00", "1.68"},
            {"Mur Int.", "Cloison", "1.50", ""},
            {"Plan. sur VS.", "Plancher", "0.30", ""},
            {"Plaf. sous Comble.", "Plafond", "0.20", ""},
        };
        for (int l = 0; l < int(std::size(lignes)); ++l) {
            for (int c = 0; c < 4; ++c)
                r.fixeTexte(l, c, lignes[l][c]);
            déperditions.parois.range(lignes[l][0], lignes[l][1], lignes[l][2]);
        }
        for (int c = 5; c <= 8; ++c)
            déperditions.FeuilleDéperditions().fixeTexte(DispositionPertes::LigneTempératureExt, c, "-7");
        paramétrage.FeuilleValeursParDéfaut.fixeTexte(7, 1, "80");
        listes = {déperditions.parois.catégoriesPlancher.entrées, déperditions.parois.catégoriesPlafond.entrées,
                  EntréesPerméabilité(), EntréesVentilation("80")};

        const int murs = mursLongs ? (Rangées - 1) * colonnes + (colonnes - 1) * Rangées + 4
                                   : (Rangées + 1) * colonnes + (colonnes + 1) * Rangées;
        plan.dimensionnePourChargement(autresObjets ? NombreObjets : murs + colonnes * Rangées);
        int k = 1;
        const auto ligne = [&](double x1, double y1, double x2, double y2, bool extérieur) {
            ObjetPlan o;
            o.Primitive = Valeur(QStringLiteral("Line"));
            o.Type = Valeur(extérieur ? QStringLiteral("Mur Extérieur") : QStringLiteral("Cloison"));
            o.Famille = extérieur ? QStringLiteral("Mur") : QStringLiteral("Cloison");
            o.X1 = x1, o.Y1 = y1, o.X2 = x2, o.Y2 = y2;
            o.Paroi = extérieur ? Paroi(k, QStringLiteral("Béton, (0.36 W/m².K)"), 1)
                      : entrePiècesChauffées
                          ? Paroi(k, QStringLiteral("Cloison, (1.50 W/m².K)"), 0, QStringLiteral("0.00"), 1)
                          : Paroi(k, QStringLiteral("Cloison, (1.50 W/m².K)"), 0);
            plan.pose(k++, o);
        };
        for (int j = 0; j <= Rangées; ++j)
            for (int i = 0; i < colonnes; ++i)
                if (!mursLongs || (j > 0 && j < Rangées))
                    ligne(i * Largeur, j * Profondeur, (i + 1) * Largeur, j * Profondeur, j == 0 || j == Rangées);
        for (int i = 0; i <= colonnes; ++i)
            for (int j = 0; j < Rangées; ++j)
                if (!mursLongs || (i > 0 && i < colonnes))
                    ligne(i * Largeur, j * Profondeur, i * Largeur, (j + 1) * Profondeur, i == 0 || i == colonnes);
        if (mursLongs) {
            // Les quatre façades, une fenêtre par pièce longée.
            const double x = colonnes * Largeur, y = Rangées * Profondeur;
            const auto façade = [&](double x1, double y1, double x2, double y2, int fenêtres) {
                ligne(x1, y1, x2, y2, true);
                plan.ObjetParoi[k - 1] = Paroi(k - 1, QStringLiteral("Béton, (0.36 W/m².K)"), fenêtres);
            };
            façade(0, 0, x, 0, colonnes);
            façade(x, 0, x, y, Rangées);
            façade(x, y, 0, y, colonnes);
            façade(0, y, 0, 0, Rangées);
        }
        for (int j = 0; j < Rangées; ++j)
            for (int i = 0; i < colonnes; ++i) {
                const double x = i * Largeur, y = j * Profondeur;
                const QList<double> xs = {x, x + Largeur, x + Largeur, x}, ys = {y, y, y + Profondeur, y + Profondeur};
                const QList<double> xe = {x + Largeur, x + Largeur, x, x}, ye = {y, y + Profondeur, y + Profondeur, y};
                ObjetPlan o;
                o.Primitive = Valeur(QStringLiteral("PolyLine"));
                o.Type = Valeur(QStringLiteral("Surface"));
                o.Famille = QStringLiteral("Surface");
                o.X1 = ÉcritListeCoordonnées(xs), o.Y1 = ÉcritListeCoordonnées(ys);
                o.X2 = ÉcritListeCoordonnées(xe), o.Y2 = ÉcritListeCoordonnées(ye);
                const int température = entrePiècesChauffées ? 18 + 2 * ((i + j) % 3) : 20;
                o.Pièce = QStringLiteral("4-1-Pièce %1-0.20-%2- - - - -0-0-0.80-1.00-5.00-1-2-0.00-0.00-0.00-0.00-")
                              .arg(k)
                              .arg(température);
                o.PièceDonnées = QStringLiteral("   £a£b££   £   £     ");
                plan.pose(k++, o);
            }
        Tirage t(4242);
        const double xMax = colonnes * Largeur, yMax = Rangées * Profondeur;
        for (; autresObjets && k <= NombreObjets; ++k) {
            const double x = t.entre(0, xMax), y = t.entre(0, yMax);
            ObjetPlan o;
            switch (k % 4) {
            case 0:
                o.Primitive = Valeur(QStringLiteral("Line"));
                o.Type = Valeur(QStringLiteral("Epure"));
                o.X1 = x, o.Y1 = y, o.X2 = x + t.entre(-900, 900), o.Y2 = y + t.entre(-900, 900);
                break;
            case 1:
                o.Primitive = Valeur(QStringLiteral("Line"));
                o.Type = Valeur(QStringLiteral("Collecteur"));
                o.X1 = x, o.Y1 = y, o.X2 = x + 60, o.Y2 = y;
                break;
            case 2:
                o.Primitive = Valeur(QStringLiteral("PolyLine"));
                o.Type = Valeur(QStringLiteral("Tube"));
                o.X1 = ÉcritListeCoordonnées({x, x + 100}), o.Y1 = ÉcritListeCoordonnées({y, y});
                o.X2 = ÉcritListeCoordonnées({x + 100, x + 100}), o.Y2 = ÉcritListeCoordonnées({y, y + 100});
                break;
            default:
                o.Primitive = Valeur(QStringLiteral("Texte"));
                o.Type = Valeur(QStringLiteral("Chambre"));
                o.X1 = 0, o.Y1 = 0, o.X2 = x, o.Y2 = y;
                break;
            }
            plan.pose(k, o);
        }
    }
};

// Le recalcul de toutes les pièces de l'étude, tour après tour ; puis chaque pièce a bien
// reçu sa perte.
void RecalculeToutesLesPièces(benchmark::State& state, ÉtudeDeBanc& e, int pièces)
{
    MoteurDéperditions moteur(e.plan, e.déperditions, e.paramétrage);
    for (auto _ : state) {
        const QStringList avertissements = moteur.recalculeToutesPièces(e.listes);
        benchmark::DoNotOptimize(avertissements);
    }
    for (int k = 1; k < e.plan.IndiceObjetEnCours(); ++k)
        if (e.plan.ObjetType[k].texte() == QStringLiteral("Surface") && e.plan.ObjetPièceDonnées[k].startsWith(' '))
            state.SkipWithError("une pièce n'a pas été calculée");
    state.counters["pièces"] = pièces;
    state.counters["objets"] = e.plan.nombreObjets();
}

void BM_RecalculeToutesPièces(benchmark::State& state)
{
    ÉtudeDeBanc e;
    RecalculeToutesLesPièces(state, e, ColonnesDuDamier * Rangées);
}
BENCHMARK(BM_RecalculeToutesPièces)->Unit(benchmark::kMillisecond);

void BM_RecalculeToutesPiècesMursLongs(benchmark::State& state)
{
    ÉtudeDeBanc e(true);
    RecalculeToutesLesPièces(state, e, ColonnesDuDamier * Rangées);
}
BENCHMARK(BM_RecalculeToutesPiècesMursLongs)->Unit(benchmark::kMillisecond);

// Le damier aux façades d'un seul trait, sans les autres objets, de `state.range(0)` colonnes :
// le coût du recalcul de toutes les pièces selon leur nombre (et celui des murs, qui le suit).
void BM_RecalculeToutesPiècesSelonLeNombre(benchmark::State& state)
{
    const int colonnes = int(state.range(0));
    ÉtudeDeBanc e(true, false, colonnes);
    RecalculeToutesLesPièces(state, e, colonnes * Rangées);
    state.SetComplexityN(colonnes * Rangées);
}
BENCHMARK(BM_RecalculeToutesPiècesSelonLeNombre)
    ->Unit(benchmark::kMillisecond)
    ->Arg(5)
    ->Arg(10)
    ->Arg(20)
    ->Arg(40)
    ->Arg(80)
    ->Complexity();

// Une pièce d'angle (sur deux façades), recalculée seule avec ses propres valeurs.
void RecalculeUnePièce(benchmark::State& state, bool mursLongs)
{
    ÉtudeDeBanc e(mursLongs);
    MoteurDéperditions moteur(e.plan, e.déperditions, e.paramétrage);
    int pièce = 0;
    for (int k = 1; k < e.plan.IndiceObjetEnCours() && pièce == 0; ++k)
        if (e.plan.ObjetType[k].texte() == QStringLiteral("Surface"))
            pièce = k;
    const IndexParois parois(e.plan);
    const RecueilIndexé recueil(e.déperditions.RecueilParois());
    std::optional<ValeursPièce> valeurs = ValeursPièceDuPlan(e.plan, pièce, parois, recueil, e.listes);
    if (!valeurs) {
        state.SkipWithError("la pièce ne se lit pas");
        return;
    }
    for (auto _ : state) {
        const BilanPièce bilan = moteur.recalculePièce(pièce, *valeurs);
        benchmark::DoNotOptimize(bilan);
    }
    if (valeurs->pertes.isEmpty())
        state.SkipWithError("la pièce n'a pas été calculée");
}

void BM_RecalculeUnePièce(benchmark::State& state)
{
    RecalculeUnePièce(state, false);
}
BENCHMARK(BM_RecalculeUnePièce)->Unit(benchmark::kMillisecond);

void BM_RecalculeUnePièceMursLongs(benchmark::State& state)
{
    RecalculeUnePièce(state, true);
}
BENCHMARK(BM_RecalculeUnePièceMursLongs)->Unit(benchmark::kMillisecond);

// L'étude du damier dans la fenêtre principale (sans fenêtre Qt), les listes du dialogue
// des pièces remplies, et la première cloison verticale du plan.
struct FenêtreDeBanc {
    Etude étude;
    MessagesMuets messages;
    std::unique_ptr<FenêtrePrincipale> fenêtre;
    int cloison = 0;

    explicit FenêtreDeBanc(bool autresObjets, bool entrePiècesChauffées = false)
    {
        ÉtudeDeBanc e(false, autresObjets, ColonnesDuDamier, entrePiècesChauffées);
        étude.plan = e.plan;
        étude.déperditions = e.déperditions;
        étude.paramétrage = e.paramétrage;
        étude.identification.ventilations.entrées = e.listes.ventilations;
        fenêtre = std::make_unique<FenêtrePrincipale>(étude, messages);
        const ModèlePlan& plan = étude.plan;
        for (int k = 1; k < plan.IndiceObjetEnCours() && cloison == 0; ++k)
            if (plan.ObjetType.at(k).texte() == QStringLiteral("Cloison")
                && plan.ObjetX1.at(k).nombre() == plan.ObjetX2.at(k).nombre())
                cloison = k;
        // Les pertes du plan tel qu'il est.
        fenêtre->gesteFini();
    }
};

// Une cloison déplacée de 0.30 m (dans un sens, puis dans l'autre au tour suivant), puis la
// fin du geste.
void GesteEtRecalcul(benchmark::State& state, bool autresObjets, bool entrePiècesChauffées = false)
{
    FenêtreDeBanc b(autresObjets, entrePiècesChauffées);
    ModèlePlan& plan = b.étude.plan;
    if (b.cloison == 0) {
        state.SkipWithError("pas de cloison verticale");
        return;
    }
    double décalage = 30;
    for (auto _ : state) {
        plan.ObjetX1[b.cloison] = Valeur(plan.ObjetX1.at(b.cloison).nombre() + décalage);
        plan.ObjetX2[b.cloison] = Valeur(plan.ObjetX2.at(b.cloison).nombre() + décalage);
        décalage = -décalage;
        b.fenêtre->gesteFini();
    }
    // Chaque pièce a sa perte.
    for (int k = 1; k < plan.IndiceObjetEnCours(); ++k)
        if (plan.ObjetType.at(k).texte() == QStringLiteral("Surface") && plan.ObjetPièceDonnées.at(k).startsWith(' '))
            state.SkipWithError("une pièce n'a pas été calculée");
    state.counters["pièces"] = ColonnesDuDamier * Rangées;
    state.counters["objets"] = plan.nombreObjets();
}

void BM_GesteEtRecalcul200Pièces(benchmark::State& state)
{
    GesteEtRecalcul(state, false);
}
BENCHMARK(BM_GesteEtRecalcul200Pièces)->Unit(benchmark::kMillisecond);

void BM_GesteEtRecalcul10000Objets(benchmark::State& state)
{
    GesteEtRecalcul(state, true);
}
BENCHMARK(BM_GesteEtRecalcul10000Objets)->Unit(benchmark::kMillisecond);

void BM_GesteEtRecalcul200PiècesCloisonsEntrePiècesChauffées(benchmark::State& state)
{
    GesteEtRecalcul(state, false, true);
}
BENCHMARK(BM_GesteEtRecalcul200PiècesCloisonsEntrePiècesChauffées)->Unit(benchmark::kMillisecond);

// La fin d'un geste qui n'a rien changé au plan.
void BM_FinDeGesteSansChangement(benchmark::State& state)
{
    FenêtreDeBanc b(true);
    for (auto _ : state)
        b.fenêtre->gesteFini();
    state.counters["objets"] = b.étude.plan.nombreObjets();
}
BENCHMARK(BM_FinDeGesteSansChangement)->Unit(benchmark::kMicrosecond);

} // namespace
