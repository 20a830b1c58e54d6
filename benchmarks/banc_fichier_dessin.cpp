// Enregistrement et ouverture d'un dessin de 10 000 objets : murs identifiés (une partie
// de paroi complète chacun), pièces avec leurs enregistrements, textes.
#include "mainwindow/etude.h"
#include "core/fichiers.h"
#include "mainwindow/fichier_dessin.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

Etude GrandeEtude(int objets)
{
    Etude e;
    ModèlePlan& p = e.plan;
    QString paroi = QStringLiteral("1£Mur béton, (0.36 W/m².K)£2.50£2.50£2.50£1.00");
    for (int i = 0; i < 490; ++i)
        paroi += u'£' + (i == 0 ? QStringLiteral("Fenêtre PVC, (1.4 W/m².K)") : i == 1 ? QStringLiteral("2") : QString());
    paroi += u'£';
    for (int k = 1; k <= objets; ++k) {
        const int i = p.IndiceObjetEnCours();
        switch (k % 3) {
        case 0:
            p.ObjetX1[i] = Valeur(double(k));
            p.ObjetY1[i] = Valeur(200.5);
            p.ObjetX2[i] = Valeur(double(k + 500));
            p.ObjetY2[i] = Valeur(200.5);
            p.ObjetPrimitive[i] = Valeur(QStringLiteral("Line"));
            p.ObjetType[i] = Valeur(QStringLiteral("Mur Extérieur"));
            p.ObjetFamille[i] = QStringLiteral("Mur");
            p.ObjetParoi[i] = paroi;
            p.ObjetBaies[i] = QStringLiteral("Fenêtre PVC, (1.4 W/m².K)£2£");
            break;
        case 1:
            p.ObjetX1[i] = Valeur(QStringLiteral("100$600$600$100$"));
            p.ObjetY1[i] = Valeur(QStringLiteral("200$200$500$500$"));
            p.ObjetX2[i] = Valeur(QStringLiteral("600$600$100$100$"));
            p.ObjetY2[i] = Valeur(QStringLiteral("200$500$500$200$"));
            p.ObjetPrimitive[i] = Valeur(QStringLiteral("PolyLine"));
            p.ObjetType[i] = Valeur(QStringLiteral("Surface"));
            p.ObjetFamille[i] = QStringLiteral("Surface");
            p.ObjetPièce[i] = QStringLiteral("4-1-Pièce %1-0.20-20- - - - -0-0-0.50-0.90-5.00-2-0-    -").arg(k);
            p.ObjetPièceDonnées[i] = QStringLiteral("1\u00A0250£Bonne£Naturelle££   £15.00£37.50");
            break;
        default:
            p.ObjetX1[i] = Valeur(0);
            p.ObjetY1[i] = Valeur(0);
            p.ObjetX2[i] = Valeur(150.25);
            p.ObjetY2[i] = Valeur(double(k));
            p.ObjetPrimitive[i] = Valeur(QStringLiteral("Texte"));
            p.ObjetType[i] = Valeur(QStringLiteral("Cuisine \"ouest\""));
            p.ObjetFamille[i] = QStringLiteral("1");
            break;
        }
        p.ObjetCouleur[i] = Valeur(9498256);
        p.ObjetEpaisseur[i] = Valeur(4);
        p.RedimensionneVariables();
    }
    e.déperditions.FeuilleParoisProjet().fixeLignes(60);
    e.déperditions.FeuilleParoisProjet().fixeColonnes(14);
    return e;
}

void BM_EnregistrerDessin(benchmark::State& state)
{
    const Etude e = GrandeEtude(int(state.range(0)));
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("Grand.vec"));
    for (auto _ : state)
        benchmark::DoNotOptimize(EnregistreFichier(chemin, ÉcritFichierDessin(e)));
}
BENCHMARK(BM_EnregistrerDessin)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_OuvrirDessin(benchmark::State& state)
{
    const Etude e = GrandeEtude(int(state.range(0)));
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("Grand.vec"));
    EnregistreFichier(chemin, ÉcritFichierDessin(e));
    for (auto _ : state) {
        QByteArray octets;
        LitFichier(chemin, &octets);
        Etude lue;
        benchmark::DoNotOptimize(LitFichierDessin(octets, lue));
    }
}
BENCHMARK(BM_OuvrirDessin)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
