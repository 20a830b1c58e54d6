// Démarrage du programme avec le dessin de 10 000 objets sur la ligne de commande, comme
// `main` le fait : la fenêtre principale construite, la suite de démarrage qui ouvre le
// dessin, la fenêtre montrée sur un écran de 1920 × 1080, jusqu'à la première peinture du
// canevas (la première image du plan à l'écran).
//
// Le compteur « peintures » donne le nombre de fois que la couche du plan a été peinte
// pendant ce démarrage ; « base_ms » la ligne de base de tout dessin du plan (30 000
// segments de 1 à 4 pixels tracés par un seul `QPainter`).

#include "application_fenetres.h"
#include "plan_de_banc.h"

#include "core/demande.h"
#include "core/dossier_programme.h"
#include "core/fichiers.h"
#include "core/messages.h"
#include "core/processus.h"
#include "core/ui/zone_dessin.h"
#include "mainwindow/etude.h"
#include "mainwindow/fichier_dessin.h"
#include "mainwindow/fichier_dessin_branche.h"
#include "mainwindow/ui/frm_principale.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

using namespace BancPlan;
using namespace BancFenêtres;

double MédianeLigneDeBase()
{
    const QList<std::pair<QLineF, int>> segments = SegmentsDeBase();
    QImage image(LargeurImage, HauteurImage, QImage::Format_RGB32);
    std::vector<double> temps;
    for (int i = 0; i < 9; ++i) {
        const auto début = Horloge::now();
        TraceSegments(image, segments);
        temps.push_back(Millisecondes(Horloge::now() - début));
    }
    std::nth_element(temps.begin(), temps.begin() + 4, temps.end());
    return temps[4];
}

// Note la première peinture du canevas.
class GuettePeinture : public QObject {
public:
    bool peint = false;

protected:
    bool eventFilter(QObject* objet, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            peint = true;
        return QObject::eventFilter(objet, e);
    }
};

class LanceurMuet : public LanceurProcessus {
public:
    bool démarre(const QString&, const QStringList&, const QString&) override { return true; }
};

void BM_DémarrageAvecPlan(benchmark::State& state)
{
    PrépareApplicationFenêtres();
    // Un dossier programme temporaire, l'accueil désactivé.
    QTemporaryDir dossier;
    qputenv("OMBRELIS_DOSSIER", dossier.path().toUtf8());
    QString erreur;
    if (!DossierProgramme::copieManquants(QStringLiteral(OMBRELIS_DONNEES), dossier.path(), &erreur)) {
        state.SkipWithError(erreur.toStdString().c_str());
        return;
    }
    const QString ini = dossier.filePath(QStringLiteral("Dideveraviva.ini"));
    QByteArray réglages;
    LitFichier(ini, &réglages);
    réglages.chop(QByteArray("0\r\n").size());
    EnregistreFichier(ini, réglages + "-1\r\n");

    const QString chemin = dossier.filePath(QStringLiteral("Plan10000.vec"));
    {
        Etude source;
        source.plan = std::move(*PlanDeBanc());
        EnregistreFichier(chemin, ÉcritFichierDessin(source));
    }
    const double base = MédianeLigneDeBase();

    int peintures = 0;
    for (auto _ : state) {
        const auto début = Horloge::now();
        {
            Etude étude;
            MessagesScriptés messages;
            Frm_Principale fenêtre(étude, messages);
            DemandeScriptée<QString, DialogueFichier> dialogues;
            LanceurMuet lanceur;
            FichierDessinBranche fichier(fenêtre.logique(), dialogues, lanceur);
            fenêtre.logique().brancheFichier(&fichier);
            fenêtre.canevas()->surface().fixeBandesConseillées(int(state.range(0)));
            GuettePeinture guetteur;
            fenêtre.canevas()->installEventFilter(&guetteur);
            fenêtre.démarre(chemin);
            fenêtre.setGeometry(0, 0, 1920, 1080);
            fenêtre.show();
            while (!guetteur.peint)
                QApplication::processEvents();
            state.SetIterationTime(std::chrono::duration<double>(Horloge::now() - début).count());
            peintures = fenêtre.logique().éditeur.peinturesCouchePlan();
            fenêtre.canevas()->removeEventFilter(&guetteur);
            fenêtre.logique().brancheFichier(nullptr);
        }
        QApplication::processEvents();
    }
    state.counters["peintures"] = peintures;
    state.counters["base_ms"] = base;
}
// Argument : nombre de bandes du redessin (0 : selon les cœurs de la machine, comme le
// programme).
BENCHMARK(BM_DémarrageAvecPlan)->Arg(0)->Arg(1)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// Ce que chaque démarrage des deux programmes paie avant leur fenêtre : le dossier
// programme complété à partir des données livrées de la construction (les fiches météo
// comprises, des milliers de fichiers), sur un dossier qu'un démarrage précédent a déjà
// rempli.
void BM_DossierProgrammeDéjàRempli(benchmark::State& state)
{
    const QString livré = QStringLiteral(OMBRELIS_DONNEES_CONSTRUITES);
    if (!QFileInfo(livré + QStringLiteral("/Météo")).isDir()) {
        state.SkipWithError("données livrées de la construction absentes (construire « ombrelis »)");
        return;
    }
    QTemporaryDir dossier;
    QString erreur;
    if (!DossierProgramme::copieManquants(livré, dossier.path(), &erreur)) {
        state.SkipWithError(erreur.toStdString().c_str());
        return;
    }
    for (auto _ : state) {
        const bool complet = DossierProgramme::copieManquants(livré, dossier.path(), &erreur);
        benchmark::DoNotOptimize(complet);
    }
}
BENCHMARK(BM_DossierProgrammeDéjàRempli)->Unit(benchmark::kMillisecond);

} // namespace
