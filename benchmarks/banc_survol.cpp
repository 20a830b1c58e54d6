// Un mouvement de la souris pendant le tracé d'une chaîne de murs sur le plan de 10 000
// objets, de l'événement à l'image finie : la session de l'éditeur reçoit le mouvement
// (la couche du plan, inchangée, n'est pas redessinée ; l'élastique se trace sur la couche
// de suivi), puis la zone qui a changé est peinte sur l'image de l'écran, comme la
// fenêtre la repeint. Dans la même exécution, la ligne de base : 30 000 segments tracés
// par un seul `QPainter` sur une image de même taille.

#include "plan_de_banc.h"

#include "core/grille.h"
#include "core/liste_coordonnees.h"
#include "core/messages.h"
#include "core/ui/calques_image.h"
#include "editor/port_editeur.h"
#include "editor/session_editeur.h"
#include "editor/ui/canevas_editeur_qt.h"

#include <QRegion>

#include <benchmark/benchmark.h>

namespace {

using namespace BancPlan;

// La fenêtre réduite à ce que l'éditeur lui demande pendant un tracé.
class PortDeBanc : public PortÉditeur {
public:
    SessionÉditeur* session = nullptr;
    Messages& messages() override { return m_messages; }
    void ArrêteCommande() override { session->annuleCommande(); }
    void Redessine() override { session->Redessine(); }

private:
    MessagesMuets m_messages;
};

// Le canevas : ses deux couches, et l'image de l'écran où la fenêtre repeint ce qui a
// changé.
struct ÉcranDeBanc {
    CalquesImage calques{LargeurImage, HauteurImage};
    CanevasÉditeurQt canevas{calques};
    QImage écran{LargeurImage, HauteurImage, QImage::Format_RGB32};
    QRegion àRepeindre;

    ÉcranDeBanc()
    {
        calques.quandÀRepeindre([this](const QRect& zone) {
            àRepeindre += zone.isEmpty() ? QRect(0, 0, LargeurImage, HauteurImage) : zone;
        });
    }
    // La fenêtre peint la zone qui a changé.
    void repeint()
    {
        QPainter peintre(&écran);
        for (const QRect& r : àRepeindre)
            peintre.drawImage(r.topLeft(), calques.image(), r);
        àRepeindre = QRegion();
    }
};

void SurvolPendantUnMur(benchmark::State& state, bool aimant)
{
    PrépareApplication();
    auto plan = PlanDeBanc();
    Grille propriétés(50, 2);
    PortDeBanc port;
    SessionÉditeur session(*plan, propriétés, port);
    port.session = &session;
    ÉcranDeBanc écran;
    session.brancheCanevas(&écran.canevas);
    plan->vue.fixeZoom(5);
    plan->vue.DéfilementH = 0;
    plan->vue.DéfilementV = 0;

    // Une chaîne de murs commencée au milieu du plan ; le premier mouvement dessine la
    // couche du plan.
    session.Command1_Click(BoutonBarre::MurExtérieur);
    session.Picture2_MouseDown(BoutonSouris::Gauche, 0, 12000, 7500);
    session.Picture2_MouseMove(0, 15000, 9000);
    session.Timer1_Timer();
    if (aimant)
        session.état().ModeAimant = GenreAimant::Extrémité;
    écran.repeint();

    int i = 0;
    for (auto _ : state) {
        const double x = 15000 + 40 * (i % 50), y = 9000 + 25 * (i % 30);
        session.Picture2_MouseMove(0, x, y);
        écran.repeint();
        ++i;
        benchmark::DoNotOptimize(écran.écran.constBits());
    }
    state.counters["objets"] = NombreObjets;
    session.brancheCanevas(nullptr);
}

void BM_SurvolPendantUnMur10000(benchmark::State& state)
{
    SurvolPendantUnMur(state, false);
}
BENCHMARK(BM_SurvolPendantUnMur10000)->Unit(benchmark::kMicrosecond);

// Avec l'aimant d'extrémité armé, qui passe chaque objet en revue à chaque mouvement.
void BM_SurvolAvecAimant10000(benchmark::State& state)
{
    SurvolPendantUnMur(state, true);
}
BENCHMARK(BM_SurvolAvecAimant10000)->Unit(benchmark::kMicrosecond);

// Le pointeur qui bouge dans une pièce de 8 × 6 m du plan de 10 000 objets, sans commande
// armée : la pièce choisie (un clic dedans) reste montrée avec ses hachures à chaque
// mouvement ; sans pièce choisie, la pièce survolée se montre de même.
void SurvolDansUnePièce(benchmark::State& state, bool choisie)
{
    PrépareApplication();
    auto plan = PlanDeBanc();
    // Le dernier objet (un texte) devient la pièce.
    const int pièce = NombreObjets - 1;
    plan->ObjetPrimitive[pièce] = Valeur(QStringLiteral("PolyLine"));
    plan->ObjetType[pièce] = Valeur(QStringLiteral("Surface"));
    plan->ObjetFamille[pièce] = QStringLiteral("Surface");
    plan->ObjetX1[pièce] = ÉcritListeCoordonnées({1500, 2300, 2300, 1500});
    plan->ObjetY1[pièce] = ÉcritListeCoordonnées({1000, 1000, 1600, 1600});
    plan->ObjetX2[pièce] = ÉcritListeCoordonnées({2300, 2300, 1500, 1500});
    plan->ObjetY2[pièce] = ÉcritListeCoordonnées({1000, 1600, 1600, 1000});
    plan->ObjetCouleur[pièce] = 2330219;
    plan->ObjetEpaisseur[pièce] = 1;
    Grille propriétés(50, 2);
    PortDeBanc port;
    SessionÉditeur session(*plan, propriétés, port);
    port.session = &session;
    ÉcranDeBanc écran;
    session.brancheCanevas(&écran.canevas);
    const VuePlan& vue = plan->vue;
    session.Picture2_MouseMove(0, vue.canevasX(1900), vue.canevasY(1300));
    if (choisie)
        session.choisitPièce(pièce);
    écran.repeint();

    int i = 0;
    for (auto _ : state) {
        const double x = vue.canevasX(1600 + 10 * (i % 50)), y = vue.canevasY(1100 + 10 * (i % 30));
        session.Picture2_MouseMove(0, x, y);
        écran.repeint();
        ++i;
        benchmark::DoNotOptimize(écran.écran.constBits());
    }
    if (!écran.calques.polygoneMontré())
        state.SkipWithError("la pièce n'est pas montrée avec ses hachures");
    state.counters["objets"] = NombreObjets;
    session.brancheCanevas(nullptr);
}

void BM_SurvolPièceChoisie10000(benchmark::State& state)
{
    SurvolDansUnePièce(state, true);
}
BENCHMARK(BM_SurvolPièceChoisie10000)->Unit(benchmark::kMicrosecond);

void BM_SurvolPièceSurvolée10000(benchmark::State& state)
{
    SurvolDansUnePièce(state, false);
}
BENCHMARK(BM_SurvolPièceSurvolée10000)->Unit(benchmark::kMicrosecond);

// La ligne de base : 30 000 segments de 1 à 4 pixels, un seul peintre.
void BM_LigneDeBase30000Segments(benchmark::State& state)
{
    PrépareApplication();
    const QList<std::pair<QLineF, int>> segments = SegmentsDeBase();
    QImage image(LargeurImage, HauteurImage, QImage::Format_RGB32);
    for (auto _ : state) {
        TraceSegments(image, segments);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["segments"] = double(segments.size());
}
BENCHMARK(BM_LigneDeBase30000Segments)->Unit(benchmark::kMicrosecond);

} // namespace
