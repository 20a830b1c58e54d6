// Le calcul des boucles de plancher chauffant d'un logement : 20 pièces autour d'un
// couloir, 20 boucles qui partent du collecteur du couloir, traversent les pièces qui les
// séparent de la leur et y serpentent au pas de 0.20 m ; une centaine de murs autour.
// Parcours, feuilles, résolution (températures et débits), récapitulation et texte de
// remise, sans fenêtre ni fichier.
#include "core/enregistrement_boucle.h"
#include "core/enregistrement_piece.h"
#include "core/liste_coordonnees.h"
#include "core/messages.h"
#include "core/plan_model.h"
#include "floorheating/calcul_boucles.h"
#include "floorheating/feuille_couches_plancher.h"
#include "floorheating/resistances_plancher.h"

#include <benchmark/benchmark.h>

namespace {

int Polyligne(ModèlePlan& plan, const QString& type, const QList<QPointF>& p, bool fermée)
{
    const int k = plan.IndiceObjetEnCours();
    QList<double> x1, y1, x2, y2;
    const int n = int(p.size());
    for (int i = 0; i + 1 < n + (fermée ? 1 : 0); ++i)
        x1 << p[i].x(), y1 << p[i].y(), x2 << p[(i + 1) % n].x(), y2 << p[(i + 1) % n].y();
    plan.ObjetPrimitive[k] = Valeur(QStringLiteral("PolyLine"));
    plan.ObjetType[k] = Valeur(type);
    plan.ObjetFamille[k] = type;
    plan.ObjetX1[k] = ÉcritListeCoordonnées(x1);
    plan.ObjetY1[k] = ÉcritListeCoordonnées(y1);
    plan.ObjetX2[k] = ÉcritListeCoordonnées(x2);
    plan.ObjetY2[k] = ÉcritListeCoordonnées(y2);
    (void)plan.RedimensionneVariables();
    return k;
}

void Pièce(ModèlePlan& plan, double x, double y, double l, double h, const QString& nom, const QString& pertes)
{
    const int k = Polyligne(plan, QStringLiteral("Surface"), {{x, y}, {x + l, y}, {x + l, y + h}, {x, y + h}}, true);
    EnregistrementPièce e;
    e.NombreCôtés = QStringLiteral("4");
    e.CôtéAlignement = QStringLiteral("1");
    e.nom = nom;
    e.pasPose = QStringLiteral("0.20");
    e.température = QStringLiteral("20");
    e.codeLignesVerticales = e.codeLignesHorizontales = e.marqueHachures1 = e.marqueHachures2 = QStringLiteral(" ");
    e.catégoriePlancher = e.catégoriePlafond = e.ventilation = QStringLiteral("0");
    e.tauPlancher = QStringLiteral("1");
    e.tauPlafond = QStringLiteral("0.5");
    e.pourcentagePonts = QStringLiteral("10");
    e.étanchéité = QStringLiteral("2");
    plan.ObjetPièce[k] = ÉcritEnregistrementPièce(e).valeur();
    DonnéesPièce d;
    d.pertes = pertes;
    d.typePlancher = QStringLiteral("Dalle");
    plan.ObjetPièceDonnées[k] = ÉcritDonnéesPièce(d).valeur();
}

struct Logement {
    ModèlePlan plan;
    EntréesCalculBoucles entrées;
};

Logement* FaitLogement()
{
    auto* l = new Logement;
    ModèlePlan& plan = l->plan;
    // Des murs autour de chaque pièce.
    for (int i = 0; i < 100; ++i) {
        const double x = (i % 10) * 200.0, y = (i / 10) * 160.0;
        Polyligne(plan, QStringLiteral("Cloison"), {{x, y}, {x + 200, y}}, false);
    }
    // Couloir en bas, 5 colonnes × 4 rangées de pièces au-dessus.
    Pièce(plan, 0, 1400, 2000, 200, QStringLiteral("Couloir"), QStringLiteral("400"));
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 5; ++c)
            Pièce(plan, c * 400.0, r * 350.0, 400, 350, QStringLiteral("Pièce %1").arg(r * 5 + c + 1),
                  QString::number(600 + 50 * (r * 5 + c)));
    // Une boucle par pièce, depuis le collecteur du couloir.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 5; ++c) {
            const double x0 = c * 400.0, y0 = r * 350.0;
            const double départ = x0 + 60 + 10 * r;
            QList<QPointF> p{{départ, 1500}, {départ, y0 + 330}};
            for (double y = y0 + 330; y > y0 + 20; y -= 40) {
                p << QPointF(x0 + 360, y) << QPointF(x0 + 360, y - 20) << QPointF(x0 + 80, y - 20)
                  << QPointF(x0 + 80, y - 40);
            }
            p << QPointF(départ + 5, y0 + 20) << QPointF(départ + 5, 1500);
            const int k = Polyligne(plan, QStringLiteral("Tube"), p, false);
            plan.ObjetBoucle[k] =
                ÉcritEnregistrementBoucle({QStringLiteral("Boucle %1").arg(r * 5 + c + 1), QStringLiteral("12/16"), 0})
                    .valeur();
        }
    plan.vue.fixeZoom(5);

    EntréesCalculBoucles& e = l->entrées;
    e.plan = &plan;
    e.rayonCourbure = 10;
    e.températureSolMaximale = QStringLiteral("28");
    e.températureExtérieure = QStringLiteral("-7");
    Grille f;
    DisposeFeuilleCouchesPlancher(f);
    ÉcritValeurEnTête(f, FeuilleCouches::LignePosition, QStringLiteral("Sur terre plein"));
    const struct {
        int ligne;
        const char *e, *lambda;
    } couches[] = {{7, "0.010", "1.3"}, {8, "0.050", "1.2"}, {10, "0.010", "1.2"}, {11, "0.050", "0.035"}};
    for (const auto& c : couches) {
        f.fixeTexte(c.ligne, 1, QStringLiteral("Couche"));
        f.fixeTexte(c.ligne, 2, QString::fromLatin1(c.e));
        f.fixeTexte(c.ligne, 3, QString::fromLatin1(c.lambda));
    }
    CalculRésistance(f);
    EnregistrementPlanchersIni dalle;
    dalle.position = QStringLiteral("Sur terre plein");
    dalle.revêtement = QStringLiteral("Carrelage");
    dalle.fichier = QStringLiteral("Dalle.txt");
    for (const QStringList& ligne : LignesCouches(f))
        dalle.lignes << ligne.join(u'\t') + u'\t';
    e.planchers = {dalle};
    FichierTubes tubes;
    tubes.matière = QStringLiteral("Polyéthylène");
    tubes.conductivité = 0.35;
    TubeCatalogue t;
    t.désignation = QStringLiteral("12/16");
    t.champs = QStringList{"12/16", "", "16", "2", "12", "", "", ""};
    t.diamètreExtérieur = 16;
    t.épaisseur = 2;
    t.diamètreIntérieur = 12;
    tubes.tubes << t;
    e.catalogue.ajoute(tubes);
    return l;
}

} // namespace

static void BM_CalculVingtBoucles(benchmark::State& state)
{
    static Logement* logement = FaitLogement();
    MessagesMuets messages;
    for (auto _ : state) {
        const RésultatsCalculBoucles r = CalculPlancher(logement->entrées, messages);
        benchmark::DoNotOptimize(r.remise.size());
    }
    const RésultatsCalculBoucles r = CalculPlancher(logement->entrées, messages);
    int résolues = 0;
    for (bool b : r.résolues)
        résolues += b ? 1 : 0;
    state.counters["boucles"] = double(r.feuilles.size());
    state.counters["résolues"] = résolues;
}
BENCHMARK(BM_CalculVingtBoucles)->Unit(benchmark::kMillisecond);
