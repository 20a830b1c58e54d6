// Point dans un polygone : la recherche de la pièce sous un point et le tracé des
// hachures le demandent pour chaque point essayé.
#include "core/geometrie.h"
#include "core/region_polygone.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

constexpr int NombreSommets = 200;

// Contour étoilé de 200 sommets (rayons alternés), en unités du canevas.
QList<SommetSurface> Contour()
{
    QList<SommetSurface> s(1);
    for (int i = 0; i < NombreSommets; ++i) {
        const double a = 2 * Pi * i / NombreSommets;
        const double r = (i % 2 == 0) ? 30000 : 24000;
        s.append({float(50000 + r * std::cos(a)), float(50000 - r * std::sin(a)), 0});
    }
    return s;
}

QList<QPoint> ContourPixels(const QList<SommetSurface>& s)
{
    QList<QPoint> p;
    for (qsizetype i = 1; i < s.size(); ++i)
        p.append(QPoint(int(std::lround(s.at(i).X / 15)), int(std::lround(s.at(i).Y / 15))));
    return p;
}

void BM_PointDansPolygone(benchmark::State& state)
{
    const QList<SommetSurface> s = Contour();
    float x = 20000;
    for (auto _ : state) {
        benchmark::DoNotOptimize(PointDansPolygone(x, 50000, NombreSommets, s));
        x = x > 80000 ? 20000 : x + 37;
    }
}
BENCHMARK(BM_PointDansPolygone);

void BM_PointDansRégion(benchmark::State& state)
{
    const QList<QPoint> p = ContourPixels(Contour());
    int x = 1333;
    for (auto _ : state) {
        benchmark::DoNotOptimize(PointDansRégion(p, QPoint(x, 3333)));
        x = x > 5333 ? 1333 : x + 3;
    }
}
BENCHMARK(BM_PointDansRégion);

} // namespace
