// Le calcul des boucles de plancher chauffant de deux logements, parcours, feuilles,
// résolution (températures et débits), récapitulation et texte de remise, sans fenêtre ni
// fichier :
// - 20 pièces sur quatre rangs au-dessus d'un couloir, une boucle par pièce depuis le
//   collecteur du couloir : chaque boucle monte par les pièces qui la séparent de la sienne
//   et les chauffe en passant, puis serpente dans la sienne ; une centaine de murs autour ;
// - 14 pièces deux à deux, une boucle par pièce : celle d'en haut traverse la pièce d'en
//   bas, celle d'en bas fait un détour dans la pièce d'en haut ; chaque boucle chauffe la
//   pièce de l'autre, et la chaleur que chacune donne à l'autre doit s'établir.
// Chaque boucle se calcule : le banc le vérifie.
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

// Une boucle qui monte de (x0 + montée, yCollecteur) au haut de la pièce (x0, y0), 400 × 350,
// y serpente entre x0 + 110 et x0 + 370 et redescend 10 plus à droite ; `détour` : avant de
// serpenter, l'aller passe d'abord jusqu'à y0 − 250 (dans la pièce d'au-dessus) en
// x0 + montée, revient en x0 + montée + 30.
void Boucle(ModèlePlan& plan, double x0, double y0, double montée, double yCollecteur, const QString& nom,
            bool détour = false)
{
    const double xa = x0 + montée, xr = xa + 10;
    QList<QPointF> p{{xa, yCollecteur}};
    if (détour)
        p << QPointF(xa, y0 - 250) << QPointF(xa + 30, y0 - 250) << QPointF(xa + 30, y0 + 30);
    else
        p << QPointF(xa, y0 + 30);
    for (int k = 0; k < 7; ++k) {
        const double y = y0 + 30 + 40.0 * k;
        const bool versLaDroite = k % 2 == 0;
        if (k > 0)
            p << QPointF(versLaDroite ? x0 + 110 : x0 + 370, y);
        p << QPointF(versLaDroite ? x0 + 370 : x0 + 110, y);
    }
    p << QPointF(x0 + 370, y0 + 310) << QPointF(xr, y0 + 310) << QPointF(xr, yCollecteur);
    const int k = Polyligne(plan, QStringLiteral("Tube"), p, false);
    plan.ObjetBoucle[k] = ÉcritEnregistrementBoucle({nom, QStringLiteral("12/16"), 0}).valeur();
}

struct Logement {
    ModèlePlan plan;
    EntréesCalculBoucles entrées;
};

// Les entrées du calcul : un plancher sur terre plein (carrelage et chape au-dessus des
// tubes, chape et isolant dessous), un fichier de tubes polyéthylène.
void PrépareEntrées(Logement& l)
{
    ModèlePlan& plan = l.plan;
    plan.vue.fixeZoom(5);
    EntréesCalculBoucles& e = l.entrées;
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
}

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
    // Une boucle par pièce, depuis le collecteur du couloir : l'aller monte en x0 + 10 + 20 r
    // jusqu'au haut de sa pièce, le serpentin (7 allers et retours de 40 en 40) tient entre
    // x0 + 110 et x0 + 370, le retour redescend en x0 + 20 + 20 r. Les montées des boucles des
    // rangs du haut longent les serpentins des rangs du bas sans les couper.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 5; ++c)
            Boucle(plan, c * 400.0, r * 350.0, 10 + 20.0 * r, 1500, QStringLiteral("Boucle %1").arg(r * 5 + c + 1));
    PrépareEntrées(*l);
    return l;
}

// Sept paires de pièces côte à côte au-dessus d'un couloir : dans chaque paire, la boucle de
// la pièce d'en haut monte à travers celle d'en bas, et celle d'en bas monte faire un détour
// dans celle d'en haut avant de serpenter dans la sienne.
Logement* FaitLogementCroisé()
{
    auto* l = new Logement;
    ModèlePlan& plan = l->plan;
    Pièce(plan, 0, 700, 2800, 200, QStringLiteral("Couloir"), QStringLiteral("300"));
    for (int c = 0; c < 7; ++c) {
        Pièce(plan, c * 400.0, 0, 400, 350, QStringLiteral("Chambre %1").arg(c + 1), QString::number(500 + 60 * c));
        Pièce(plan, c * 400.0, 350, 400, 350, QStringLiteral("Bureau %1").arg(c + 1), QString::number(900 - 50 * c));
    }
    for (int c = 0; c < 7; ++c) {
        Boucle(plan, c * 400.0, 0, 10, 800, QStringLiteral("Chambre %1").arg(c + 1));
        Boucle(plan, c * 400.0, 350, 40, 800, QStringLiteral("Bureau %1").arg(c + 1), true);
    }
    PrépareEntrées(*l);
    return l;
}

void Calcule(benchmark::State& state, const Logement& logement)
{
    MessagesMuets messages;
    for (auto _ : state) {
        const RésultatsCalculBoucles r = CalculPlancher(logement.entrées, messages);
        benchmark::DoNotOptimize(r.remise.size());
    }
    const RésultatsCalculBoucles r = CalculPlancher(logement.entrées, messages);
    int résolues = 0;
    for (bool b : r.résolues)
        résolues += b ? 1 : 0;
    state.counters["boucles"] = double(r.feuilles.size());
    state.counters["résolues"] = résolues;
    // Un banc dont les boucles ne se calculent pas ne mesure pas le calcul.
    if (résolues != r.feuilles.size())
        state.SkipWithError("des boucles du banc ne se calculent pas");
}

} // namespace

static void BM_CalculVingtBoucles(benchmark::State& state)
{
    static const Logement* logement = FaitLogement();
    Calcule(state, *logement);
}
BENCHMARK(BM_CalculVingtBoucles)->Unit(benchmark::kMillisecond);

// Quatorze boucles qui se chauffent deux à deux.
static void BM_CalculBouclesCroisées(benchmark::State& state)
{
    static const Logement* logement = FaitLogementCroisé();
    Calcule(state, *logement);
}
BENCHMARK(BM_CalculBouclesCroisées)->Unit(benchmark::kMillisecond);
