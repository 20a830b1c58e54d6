// Enregistrement et ouverture d'un dessin de 10 000 objets : murs identifiés (une partie
// de paroi complète chacun), pièces avec leurs enregistrements, textes. Ouverture d'un
// dessin abîmé dont un texte du plan, ou le nom d'une pièce, tient une seule ligne de 50 Mo.
//
// Chaque banc donne dans la même exécution sa ligne de base, ce que toute écriture ou
// lecture paie : l'écriture des mêmes octets déjà prêts, la lecture des mêmes octets
// suivie de leur découpe en lignes. Les compteurs « base_ms » et « rapport » la reprennent
// à côté du banc (rapport = temps du banc / ligne de base).
#include "plan_de_banc.h"

#include "core/fichiers.h"
#include "core/ui/surface_image.h"
#include "editor/redessin.h"
#include "mainwindow/dessin_sur_disque.h"
#include "mainwindow/etude.h"
#include "mainwindow/fichier_dessin.h"
#include "mainwindow/suivi_modifications.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

namespace {

using Horloge = std::chrono::steady_clock;

double Millisecondes(Horloge::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

// Temps médian (ms) de quelques exécutions de la ligne de base.
double MédianeLigneDeBase(const std::function<void()>& ligneDeBase)
{
    std::vector<double> temps;
    for (int i = 0; i < 9; ++i) {
        const auto début = Horloge::now();
        ligneDeBase();
        temps.push_back(Millisecondes(Horloge::now() - début));
    }
    std::nth_element(temps.begin(), temps.begin() + 4, temps.end());
    return temps[4];
}

// Fait tourner le banc en chronométrant chaque tour, et pose les compteurs de la ligne de
// base.
void AvecLigneDeBase(benchmark::State& state, const std::function<void()>& opération,
                     const std::function<void()>& ligneDeBase)
{
    const double base = MédianeLigneDeBase(ligneDeBase);
    Horloge::duration total{};
    for (auto _ : state) {
        const auto début = Horloge::now();
        opération();
        total += Horloge::now() - début;
    }
    state.counters["base_ms"] = base;
    state.counters["rapport"] = Millisecondes(total) / double(state.iterations()) / base;
}

// La ligne de base de l'ouverture : lire les octets et les découper en lignes.
qsizetype LitEtDécoupe(const QString& chemin)
{
    QByteArray octets;
    LitFichier(chemin, &octets);
    const QList<QByteArray> lignes = octets.split('\n');
    return lignes.size();
}

// L'ouverture d'un dessin : ses octets lus, puis le dessin, avec ce qu'il dit.
void OuvreLeDessin(const QString& chemin, Etude& lue)
{
    QByteArray octets;
    LitFichier(chemin, &octets);
    QStringList avertissements;
    benchmark::DoNotOptimize(LitFichierDessin(octets, lue, nullptr, &avertissements));
}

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

// L'enregistrement comme « Enregistrer » le fait : le fichier sur le disque comparé à ce que le
// programme y a écrit la fois d'avant (un autre programme l'a-t-il changé ?), le dessin écrit,
// puis l'empreinte de ce qui a été écrit retenue.
void BM_EnregistrerDessin(benchmark::State& state)
{
    const Etude e = GrandeEtude(int(state.range(0)));
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("Grand.vec"));
    const QString résumé = dossier.filePath(QStringLiteral("Grand.Pc1"));
    const QString cheminBase = dossier.filePath(QStringLiteral("Base.vec"));
    const QByteArray octets = ÉcritFichierDessin(e);
    DessinSurDisque surDisque;
    EnregistreFichier(chemin, octets);
    surDisque.retient(chemin, octets, résumé, std::nullopt);
    AvecLigneDeBase(
        state,
        [&] {
            benchmark::DoNotOptimize(surDisque.aChangé(chemin));
            const QByteArray écrits = ÉcritFichierDessin(e);
            benchmark::DoNotOptimize(EnregistreFichier(chemin, écrits));
            surDisque.retient(chemin, écrits, résumé, std::nullopt);
        },
        [&] { benchmark::DoNotOptimize(EnregistreFichier(cheminBase, octets)); });
    state.counters["octets"] = double(octets.size());
}
BENCHMARK(BM_EnregistrerDessin)->Arg(10000)->Unit(benchmark::kMillisecond);

// Ligne de base de l'enregistrement : les mêmes octets, déjà prêts, écrits de la même façon.
void BM_LigneDeBaseÉcriture(benchmark::State& state)
{
    const QByteArray octets = ÉcritFichierDessin(GrandeEtude(int(state.range(0))));
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("Base.vec"));
    for (auto _ : state)
        benchmark::DoNotOptimize(EnregistreFichier(chemin, octets));
}
BENCHMARK(BM_LigneDeBaseÉcriture)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_OuvrirDessin(benchmark::State& state)
{
    const Etude e = GrandeEtude(int(state.range(0)));
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("Grand.vec"));
    EnregistreFichier(chemin, ÉcritFichierDessin(e));
    AvecLigneDeBase(
        state,
        [&] {
            Etude lue;
            OuvreLeDessin(chemin, lue);
        },
        [&] { benchmark::DoNotOptimize(LitEtDécoupe(chemin)); });
}
BENCHMARK(BM_OuvrirDessin)->Arg(10000)->Unit(benchmark::kMillisecond);

// Ligne de base de l'ouverture : la lecture des mêmes octets et leur découpe en lignes.
void BM_LigneDeBaseLecture(benchmark::State& state)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("Grand.vec"));
    EnregistreFichier(chemin, ÉcritFichierDessin(GrandeEtude(int(state.range(0)))));
    for (auto _ : state)
        benchmark::DoNotOptimize(LitEtDécoupe(chemin));
}
BENCHMARK(BM_LigneDeBaseLecture)->Arg(10000)->Unit(benchmark::kMillisecond);

// Ouverture d'un dessin dont un champ tient une seule ligne de N Mo, telle que la personne
// l'attend après l'écran d'accueil : la lecture du fichier, l'empreinte que la fenêtre prend du
// dessin ouvert (pour savoir s'il change) et le premier redessin du plan sur une image. Le
// champ démesuré est coupé et dit ; il coûte environ un passage sur ses octets, ce que dit le
// rapport à la ligne de base (la lecture du même fichier et sa découpe en lignes).
void OuvreDessinÀChampÉnorme(benchmark::State& state, const std::function<void(Etude&, const QString&)>& démesure)
{
    BancPlan::PrépareApplication();
    Etude e = GrandeEtude(3);
    démesure(e, QString(qsizetype(state.range(0)) * 1024 * 1024, u'a'));
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("Champ énorme.vec"));
    const QByteArray écrit = ÉcritFichierDessin(e);
    EnregistreFichier(chemin, écrit);
    ContexteRedessin contexte;
    TravailRedessin travail;
    SurfaceImage canevas(BancPlan::LargeurImage, BancPlan::HauteurImage);
    AvecLigneDeBase(
        state,
        [&] {
            Etude lue;
            OuvreLeDessin(chemin, lue);
            benchmark::DoNotOptimize(EmpreinteDessin(lue));
            Redessine(lue.plan, canevas, contexte, travail, {});
            benchmark::DoNotOptimize(canevas.rendu().constBits());
        },
        [&] { benchmark::DoNotOptimize(LitEtDécoupe(chemin)); });
    state.counters["octets"] = double(écrit.size());
}

// Un texte du plan (le deuxième objet est un texte, à la vue du plan).
void BM_OuvrirDessinTexteÉnorme(benchmark::State& state)
{
    OuvreDessinÀChampÉnorme(state, [](Etude& e, const QString& énorme) { e.plan.ObjetType[2] = Valeur(énorme); });
}
BENCHMARK(BM_OuvrirDessinTexteÉnorme)->Arg(50)->Iterations(3)->Unit(benchmark::kMillisecond);

// Le nom d'une pièce dans son enregistrement (le premier objet est une pièce).
void BM_OuvrirDessinPièceÉnorme(benchmark::State& state)
{
    OuvreDessinÀChampÉnorme(state, [](Etude& e, const QString& énorme) {
        e.plan.ObjetPièce[1] = QStringLiteral("4-1-%1-0.20-20- - - - -0-0-0.50-0.90-5.00-2-0-    -").arg(énorme);
    });
}
BENCHMARK(BM_OuvrirDessinPièceÉnorme)->Arg(50)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
