// Grandes grilles : lecture et écriture d'un fichier de grille de quelques milliers de
// lignes, dessin de la vue au milieu d'une telle grille (et, après chaque changement, d'une
// grille aux longues désignations qui ne diffèrent qu'à leur fin).
#include "core/fichier_grille.h"
#include "core/ui/vue_grille.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

Grille grandeGrille(int lignes)
{
    Grille g(lignes, 14, 3, 0);
    for (int l = 0; l < lignes; ++l)
        for (int c = 0; c < 14; ++c)
            g.fixeTexte(l, c, c == 1 ? QStringLiteral("Mur Extérieur %1").arg(l) : QString::number(l * 0.01 + c));
    g.modeFusion = FusionCellules::Libre;
    for (int l = 5; l < lignes; l += 7)
        g.fixeFusionLigne(l, true);
    return g;
}

QApplication& application()
{
    static int argc = 1;
    static char nom[] = "banc";
    static char* argv[] = {nom, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

} // namespace

static void BM_ÉcritFichierGrille(benchmark::State& state)
{
    const Grille g = grandeGrille(int(state.range(0)));
    QByteArray octets;
    for (auto _ : state) {
        ÉcritFichierGrille(g, {}, &octets);
        benchmark::DoNotOptimize(octets.data());
    }
}
BENCHMARK(BM_ÉcritFichierGrille)->Arg(3000)->Unit(benchmark::kMillisecond);

static void BM_LitFichierGrille(benchmark::State& state)
{
    QByteArray octets;
    ÉcritFichierGrille(grandeGrille(int(state.range(0))), {}, &octets);
    for (auto _ : state) {
        Grille g;
        LitFichierGrille(octets, &g, nullptr);
        benchmark::DoNotOptimize(g.lignes());
    }
}
BENCHMARK(BM_LitFichierGrille)->Arg(3000)->Unit(benchmark::kMillisecond);

static void BM_DessinVueGrille(benchmark::State& state)
{
    application();
    Grille g = grandeGrille(int(state.range(0)));
    VueGrille vue(&g);
    vue.resize(1000, 700);
    vue.rafraîchit();
    g.fixeLigneHaut(g.lignes() / 2);
    QImage image(vue.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        vue.render(&image);
        benchmark::DoNotOptimize(image.bits());
    }
}
BENCHMARK(BM_DessinVueGrille)->Arg(5000)->Unit(benchmark::kMillisecond);

// Une grille de types de baies aux longues désignations qui ne diffèrent qu'à leur fin,
// redessinée après chaque changement : la vue mesure la colonne, y trouve des textes qui
// se liraient pareil coupés à leur fin et coupe ceux qu'elle montre entre leur début et
// leur fin.
static void BM_DessinVueGrilleTextesQuiSeLiraientPareil(benchmark::State& state)
{
    application();
    Grille g = grandeGrille(int(state.range(0)));
    g.fixeLargeurColonne(1, 3000);
    for (int l = 0; l < g.lignes(); ++l)
        g.fixeTexte(l, 1, QStringLiteral("Fenêtre 2 vantaux L 1.00 x H 1.20 m, PVC trois chambres, double vitrage "
                                         "4/16/4 argon faible émissivité, intercalaire n° %1, (1.72 W/m².K)")
                              .arg(l % 500));
    VueGrille vue(&g);
    vue.resize(1000, 700);
    g.fixeLigneHaut(g.lignes() / 2);
    QImage image(vue.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        vue.rafraîchit();
        vue.render(&image);
        benchmark::DoNotOptimize(image.bits());
    }
}
BENCHMARK(BM_DessinVueGrilleTextesQuiSeLiraientPareil)->Arg(5000)->Unit(benchmark::kMillisecond);

// Une grille qui gagne une ligne à chaque élément lu, comme la grille du sélecteur des
// coefficients b : le temps doit croître comme le nombre de lignes.
static void BM_GrilleAgrandieLigneParLigne(benchmark::State& state)
{
    const int lignes = int(state.range(0));
    for (auto _ : state) {
        Grille g(2, 2, 0, 0);
        for (int l = 0; l < lignes; ++l) {
            g.fixeTexte(l, 0, QStringLiteral("0.80 cas"));
            if (g.lignes() == l + 1)
                g.fixeLignes(l + 2);
        }
        benchmark::DoNotOptimize(g.lignes());
    }
}
BENCHMARK(BM_GrilleAgrandieLigneParLigne)->RangeMultiplier(4)->Range(1 << 10, 1 << 16)->Unit(benchmark::kMillisecond);
