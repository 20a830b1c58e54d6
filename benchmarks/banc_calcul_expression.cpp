// Calculatrice d'expressions : chaque cellule à formule des feuilles passe par elle, et la
// feuille des déperditions lui fait calculer chaque ligne.
#include "core/calcul_expression.h"

#include <benchmark/benchmark.h>

namespace {

const QStringList Textes = {
    QStringLiteral("2+3*4"),      QStringLiteral("10/4"),           QStringLiteral("1/3"),
    QStringLiteral("1/3*3"),      QStringLiteral("0.1+0.2"),        QStringLiteral("2^3^2"),
    QStringLiteral("-3^2"),       QStringLiteral("2^-1"),           QStringLiteral("-2*-3"),
    QStringLiteral("3-2-1"),      QStringLiteral("1-3-5"),          QStringLiteral("2(3+4)"),
    QStringLiteral("(3+4)2"),     QStringLiteral("(1)2(3)4"),       QStringLiteral("2+9+12+9"),
    QStringLiteral("5+5+15+5"),   QStringLiteral("1+0.00002*3*2"),  QStringLiteral("5+10^20"),
    QStringLiteral("2<3"),        QStringLiteral("3<2"),            QStringLiteral("1+1<3"),
    QStringLiteral("(-2)^2*1"),   QStringLiteral("(-2)^3*1"),       QStringLiteral("2*(3-5)^2*1"),
    QStringLiteral("2.5"),        QString(),                        QStringLiteral("abc"),
    QStringLiteral("1e5"),        QStringLiteral("5/0"),            QStringLiteral("(1+2"),
    QStringLiteral("5*2)"),
};

void BM_CalculExpression_Table(benchmark::State& state)
{
    MessagesMuets muets;
    for (auto _ : state)
        for (const QString& t : Textes)
            benchmark::DoNotOptimize(CalculExpression(t, muets));
    state.SetItemsProcessed(state.iterations() * Textes.size());
}
BENCHMARK(BM_CalculExpression_Table);

// Une ligne de perte de la feuille des déperditions : différence de températures,
// quantité et deux facteurs en un seul texte.
void BM_CalculExpression_LigneDePerte(benchmark::State& state)
{
    MessagesMuets muets;
    const QString ligne = QStringLiteral("(19-(-7))*12,35*1,4*0,9");
    for (auto _ : state)
        benchmark::DoNotOptimize(CalculExpression(ligne, muets));
}
BENCHMARK(BM_CalculExpression_LigneDePerte);

} // namespace
