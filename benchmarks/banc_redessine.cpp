// Redessin complet d'un plan de 10 000 objets sur une image, comme à chaque mouvement de
// la souris sur le canevas : murs à baies, cloisons, épures, collecteurs, tubes et bitubes
// à coudes, textes.
#include "plan_de_banc.h"

#include "core/ui/surface_image.h"
#include "editor/redessin.h"

#include <benchmark/benchmark.h>

namespace {

using namespace BancPlan;

void BM_RedessinePlan10000(benchmark::State& state)
{
    PrépareApplication();
    auto plan = PlanDeBanc();
    ContexteRedessin contexte;
    contexte.PlancherChauffant = true;
    contexte.Radiateur = true;
    TravailRedessin travail;
    SurfaceImage canevas(1600, 1000);
    for (auto _ : state) {
        Redessine(*plan, canevas, contexte, travail, {});
        benchmark::DoNotOptimize(canevas.rendu().constBits());
    }
    state.counters["objets"] = NombreObjets;
}
BENCHMARK(BM_RedessinePlan10000)->Unit(benchmark::kMillisecond);

} // namespace
