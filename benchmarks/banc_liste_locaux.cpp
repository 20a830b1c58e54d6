// La liste des types de locaux au démarrage : « LocauxListe.txt » lu, mis dans la grille
// et rangé (lignes blanches ôtées, tri par nom), pour un fichier fait surtout de paires
// blanches. Le temps doit croître comme la taille du fichier.
#include "core/fichier_texte.h"
#include "core/grille.h"
#include "core/parametrage.h"
#include "mainwindow/reglages.h"

#include <benchmark/benchmark.h>

namespace {

// Un fichier de `paires` paires, dont une sur cent a un nom.
QByteArray fichierLocaux(int paires)
{
    QByteArray octets = "\"Désignation\"\r\n\"°C\"\r\n";
    for (int i = 1; i < paires; ++i)
        octets += i % 100 == 0 ? "\"Local " + QByteArray::number(i) + "\"\r\n\"19\"\r\n" : QByteArray("\"\"\r\n\"\"\r\n");
    return octets;
}

} // namespace

static void BM_ListeLocauxAuDémarrage(benchmark::State& state)
{
    const QByteArray octets = fichierLocaux(int(state.range(0)));
    for (auto _ : state) {
        LectureSéquentielle lecture = LectureSéquentielle::depuisOctets(octets);
        QStringList textes;
        ÉlémentLu e;
        while (lecture.élément(&e))
            textes << e.texte;
        Paramétrage p;
        RemplitLocaux(p.FeuilleLocaux, textes);
        RangeLocaux(p.FeuilleLocaux);
        benchmark::DoNotOptimize(p.FeuilleLocaux.lignes());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * octets.size());
}
BENCHMARK(BM_ListeLocauxAuDémarrage)->RangeMultiplier(4)->Range(1 << 10, 1 << 20)->Unit(benchmark::kMillisecond);
