// Redessin complet d'un plan de 10 000 objets sur une image, comme quand la couche du plan
// se refait : murs à baies, cloisons, épures, collecteurs, tubes et bitubes à coudes,
// textes ; à la vue de tout le plan (zoom 5) et de près (zoom 20, la plupart des objets
// hors de vue).
//
// Dans la même exécution, la ligne de base que tout redessin paie : 30 000 segments de 1 à
// 4 pixels tracés par un seul `QPainter` sur une image de même taille. Les compteurs
// « base_ms » et « rapport » la reprennent à côté du banc (rapport = temps du banc / ligne
// de base).

#include "plan_de_banc.h"

#include "core/ui/surface_image.h"
#include "editor/redessin.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

namespace {

using namespace BancPlan;
using Horloge = std::chrono::steady_clock;

double Millisecondes(Horloge::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

// Temps médian (ms) de la ligne de base sur quelques tracés.
double MédianeLigneDeBase()
{
    const QList<std::pair<QLineF, int>> segments = SegmentsDeBase();
    QImage image(LargeurImage, HauteurImage, QImage::Format_RGB32);
    std::vector<double> temps;
    for (int i = 0; i < 9; ++i) {
        const auto début = Horloge::now();
        TraceSegments(image, segments);
        temps.push_back(Millisecondes(Horloge::now() - début));
    }
    std::nth_element(temps.begin(), temps.begin() + 4, temps.end());
    return temps[4];
}

void RedessinePlan(benchmark::State& state, double zoom, qint16 défilementV)
{
    const int bandes = int(state.range(0));
    PrépareApplication();
    auto plan = PlanDeBanc();
    plan->vue.fixeZoom(zoom);
    plan->vue.DéfilementV = défilementV;
    ContexteRedessin contexte;
    contexte.PlancherChauffant = true;
    contexte.Radiateur = true;
    TravailRedessin travail;
    SurfaceImage canevas(LargeurImage, HauteurImage);
    canevas.fixeBandesConseillées(bandes);
    const double base = MédianeLigneDeBase();
    Horloge::duration total{};
    std::clock_t processeur = 0;
    for (auto _ : state) {
        const auto début = Horloge::now();
        const std::clock_t débutProcesseur = std::clock();
        Redessine(*plan, canevas, contexte, travail, {});
        processeur += std::clock() - débutProcesseur;
        total += Horloge::now() - début;
        benchmark::DoNotOptimize(canevas.rendu().constBits());
    }
    state.counters["objets"] = NombreObjets;
    // Temps de processeur de tous les fils par redessin : sur une machine chargée, le
    // temps écoulé des bandes dit surtout l'attente des cœurs.
    state.counters["cpu_tous_fils_ms"] = 1000.0 * double(processeur) / CLOCKS_PER_SEC / double(state.iterations());
    state.counters["base_ms"] = base;
    state.counters["rapport"] = Millisecondes(total) / double(state.iterations()) / base;
}

void BM_RedessinePlan10000(benchmark::State& state)
{
    RedessinePlan(state, 5, 0);
}
// Argument : nombre de bandes peintes en parallèle (0 : autant que de cœurs).
BENCHMARK(BM_RedessinePlan10000)->Arg(1)->Arg(2)->Arg(4)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RedessinePlan10000Zoom20(benchmark::State& state)
{
    RedessinePlan(state, 20, -1000);
}
BENCHMARK(BM_RedessinePlan10000Zoom20)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// La ligne de base : 30 000 segments de 1 à 4 pixels, un seul peintre.
void BM_LigneDeBase30000Segments(benchmark::State& state)
{
    PrépareApplication();
    const QList<std::pair<QLineF, int>> segments = SegmentsDeBase();
    QImage image(LargeurImage, HauteurImage, QImage::Format_RGB32);
    for (auto _ : state) {
        TraceSegments(image, segments);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["segments"] = double(segments.size());
}
BENCHMARK(BM_LigneDeBase30000Segments)->Unit(benchmark::kMillisecond);

} // namespace
