// Mise en forme et lecture des nombres, appelées pour chaque cellule des feuilles.
#include "core/nombres.h"

#include <benchmark/benchmark.h>

static void BM_FormatMasque(benchmark::State& state)
{
    double v = 1234.5678;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatMasque(v, QStringLiteral("###,##0.00")));
        // Each pass formats a new value (1234.5678, then 1234.9378), so the timing covers changing
        // digits rather than one repeated number.
        v += 0.37;
    }
}
BENCHMARK(BM_FormatMasque);

static void BM_NombreEnTexte(benchmark::State& state)
{
    double v = 1.0 / 3.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(NombreEnTexte(v));
        // Growth is geometric, about tenfold every 23,000 passes, so long runs also convert very
        // large magnitudes.
        v *= 1.0001;
    }
}
BENCHMARK(BM_NombreEnTexte);

static void BM_ValeurNumérique(benchmark::State& state)
{
    // Built once outside the loop, so string construction stays out of the timing.
    const QString t = QStringLiteral("  1234.5678 W");
    for (auto _ : state)
        benchmark::DoNotOptimize(ValeurNumérique(t));
}
BENCHMARK(BM_ValeurNumérique);
