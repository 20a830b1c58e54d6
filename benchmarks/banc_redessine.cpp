// Redessin complet d'un plan de 10 000 objets sur une image, comme à chaque mouvement de
// la souris sur le canevas : murs à baies, cloisons, épures, collecteurs, tubes et bitubes
// à coudes, textes.
#include "benchmarks/tirage.h"
#include "core/liste_coordonnees.h"
#include "core/plan_model.h"
#include "core/ui/surface_image.h"
#include "editor/redessin.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int NombreObjets = 10000;

// Une application graphique pour les polices, hors écran quand rien d'autre n'est dit.
// Elle vit jusqu'à la fin du processus : la détruire pendant la sortie, après les données
// globales de Qt, ferait planter le banc.
void PrépareApplication()
{
    if (QGuiApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char nom[] = "banc_redessine";
    static char* argv[] = {nom, nullptr};
    new QGuiApplication(argc, argv);
}

void PoseLigne(ModèlePlan& plan, int k, const QString& type, const QString& famille, double x1,
               double y1, double x2, double y2, double couleur, double épaisseur)
{
    ObjetPlan o;
    o.Primitive = Valeur(QStringLiteral("Line"));
    o.Type = Valeur(type);
    o.Famille = famille;
    o.X1 = Valeur(x1);
    o.Y1 = Valeur(y1);
    o.X2 = Valeur(x2);
    o.Y2 = Valeur(y2);
    o.Couleur = Valeur(couleur);
    o.Epaisseur = Valeur(épaisseur);
    plan.pose(k, o);
}

void PosePolyligne(ModèlePlan& plan, int k, const QString& famille, Tirage& t, double couleur,
                   double épaisseur)
{
    QList<double> x1, y1, x2, y2;
    double x = t.entre(0, 4000), y = t.entre(0, 2500);
    for (int i = 0; i < 6; ++i) {
        const double nx = i % 2 == 0 ? x + t.entre(-400, 400) : x;
        const double ny = i % 2 == 0 ? y : y + t.entre(-400, 400);
        x1 << x, y1 << y, x2 << nx, y2 << ny;
        x = nx, y = ny;
    }
    plan.ObjetPrimitive[k] = Valeur(QStringLiteral("PolyLine"));
    plan.ObjetType[k] = Valeur(famille);
    plan.ObjetFamille[k] = famille;
    plan.ObjetX1[k] = ÉcritListeCoordonnées(x1);
    plan.ObjetY1[k] = ÉcritListeCoordonnées(y1);
    plan.ObjetX2[k] = ÉcritListeCoordonnées(x2);
    plan.ObjetY2[k] = ÉcritListeCoordonnées(y2);
    plan.ObjetCouleur[k] = couleur;
    plan.ObjetEpaisseur[k] = épaisseur;
}

void PoseTexte(ModèlePlan& plan, int k, const QString& texte, double x, double y)
{
    const Valeur zéro(0.0), un(1.0), vx(x), vy(y);
    plan.ObjetPrimitive[k] = Valeur(QStringLiteral("Texte"));
    plan.ObjetType[k] = Valeur(texte);
    plan.ObjetFamille[k] = QStringLiteral("1");
    plan.ObjetX1[k] = zéro;
    plan.ObjetY1[k] = zéro;
    plan.ObjetX2[k] = vx;
    plan.ObjetY2[k] = vy;
    plan.ObjetCouleur[k] = zéro;
    plan.ObjetEpaisseur[k] = un;
}

std::unique_ptr<ModèlePlan> PlanDeBanc()
{
    auto plan = std::make_unique<ModèlePlan>();
    plan->dimensionnePourChargement(NombreObjets);
    plan->vue.fixeZoom(5);
    plan->vue.DéfilementH = 0;
    plan->vue.DéfilementV = 0;
    plan->communs.RayonCourbure = 20;
    Tirage t;
    for (int k = 1; k <= NombreObjets; ++k) {
        const double x = t.entre(0, 4000), y = t.entre(0, 2500);
        switch (k % 8) {
        case 0:
        case 1:
            PoseLigne(*plan, k, QStringLiteral("Mur Extérieur"), QStringLiteral("Mur"), x, y,
                      x + t.entre(-600, 600), y, 9498256, 4);
            plan->ObjetBaies[k] = QStringLiteral("Fenêtre 1£2£Porte£1£");
            break;
        case 2:
            PoseLigne(*plan, k, QStringLiteral("Cloison"), QStringLiteral("Cloison"), x, y, x,
                      y + t.entre(-600, 600), 14772545, 2);
            plan->ObjetBaies[k] = QStringLiteral("Porte£1£");
            break;
        case 3:
            PoseLigne(*plan, k, QStringLiteral("Epure"), QStringLiteral("Epure"), x, y,
                      x + t.entre(-900, 900), y + t.entre(-900, 900), 8421504, 1);
            break;
        case 4:
            PosePolyligne(*plan, k, QStringLiteral("Tube"), t, 255, 3);
            break;
        case 5:
            PosePolyligne(*plan, k, QStringLiteral("2Tubes"), t, 255, 2);
            break;
        case 6:
            PoseLigne(*plan, k, QStringLiteral("Collecteur"), QStringLiteral("Collecteur"), x, y, x + 60,
                      y, 255, 6);
            break;
        default:
            PoseTexte(*plan, k, QStringLiteral("Chambre %1").arg(k), x, y);
            break;
        }
    }
    return plan;
}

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
