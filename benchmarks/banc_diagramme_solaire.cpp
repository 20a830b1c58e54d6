// Redessin du diagramme solaire : la barre de l'orientation le demande à chaque pas quand on
// la fait glisser. Tous les mois cochés, avec et sans masques lointains ; les heures placées
// hors de toute ligne, dans les polices de la fenêtre.
#include "sunpath/diagramme_solaire.h"
#include "sunpath/ui/peintre_diagramme.h"

#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>

namespace {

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

EntréesDiagramme Entrées(bool masques, int largeur)
{
    EntréesDiagramme e;
    e.largeurImage = largeur;
    e.hauteurImage = largeur;
    e.moisCochés.fill(true);
    e.altitudeSite = QStringLiteral("1140");
    e.donnéesSite = QStringLiteral("Saint-Pierre-d'Entremont;38380;5.85472;45.41444");
    e.hauteurCachéeBas = 17;
    for (int j = 0; j < 72; ++j)
        e.masquesOrientés << (masques && (j < 20 || j > 50) ? QString::number(10 + (j * 7) % 30) : QStringLiteral("0"));
    return e;
}

void BM_RedessinDiagramme(benchmark::State& state)
{
    application();
    const MesureTextesQt mesure;
    EntréesDiagramme e = Entrées(state.range(0) != 0, int(state.range(1)));
    for (auto _ : state) {
        e.orientation = (e.orientation + 50) % 3600;
        const DiagrammeSolaire d = Dessine(e, mesure);
        benchmark::DoNotOptimize(d.affichage.size());
    }
}
BENCHMARK(BM_RedessinDiagramme)->Args({0, 525})->Args({1, 525})->Args({1, 900})->Args({1, 240})->Unit(benchmark::kMillisecond);

void BM_RedessinEtPeintureDiagramme(benchmark::State& state)
{
    application();
    const MesureTextesQt mesure;
    EntréesDiagramme e = Entrées(true, 525);
    QImage image(525, 525, QImage::Format_RGB32);
    for (auto _ : state) {
        e.orientation = (e.orientation + 50) % 3600;
        PeintDiagramme(image, Couleur(0xFFFFF0), Dessine(e, mesure).affichage);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_RedessinEtPeintureDiagramme)->Unit(benchmark::kMillisecond);

} // namespace
