// Le registre des études du lanceur Vestrane, de gros fichiers : la fenêtre ouverte sur un
// dossier programme temporaire (le registre lu), l'onglet « Références dossiers d'études »
// montré puis quitté pour « Applications » (le registre écrit), comme une personne passe
// d'un onglet à l'autre, chaque onglet peint avant de passer au suivant.
//
// - BM_RegistreLigneGéante : une étude dont l'affaire est un texte d'une seule ligne de
//   N Mo (l'argument), et un clic sur cette case entre l'entrée et la sortie ;
// - BM_GrandRegistre : N études (l'argument) aux textes ordinaires et longs, et un
//   caractère tapé dans une case entre l'entrée et la sortie.
//
// Compteurs : la durée de chaque temps (ouverture_ms, entrée_ms, clic_ms, frappe_ms,
// sortie_ms) et la mémoire la plus haute du processus (mémoire_max_Mo), qu'on compare à la
// taille du fichier (fichier_Mo).

#include "application_fenetres.h"
#include "core/fichiers.h"
#include "core/messages.h"
#include "core/processus.h"
#include "launcher/dossiers_etudes.h"
#include "launcher/registre_etudes.h"
#include "launcher/ui/fenetre_lanceur.h"
#include "launcher/ui/page_references.h"

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

using namespace BancFenêtres;

double MémoireMaxMo()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_maxrss) / 1024.0;
}

class LanceurMuet : public LanceurProcessus {
public:
    bool démarre(const QString&, const QStringList&, const QString&) override { return true; }
};

class OuvreurMuet : public OuvreurDocument {
public:
    bool ouvre(const QString&) override { return true; }
};

// Une ligne du registre : le texte entre guillemets, CR LF.
void AjouteLigne(QByteArray& fichier, const QByteArray& texte)
{
    fichier += '"';
    fichier += texte;
    fichier += "\"\r\n";
}

// Ce que la personne fait : montrer l'onglet, puis la fenêtre peinte.
void MontreEtPeint(Frm_Lanceur& fenêtre, Onglet onglet)
{
    fenêtre.montreOnglet(onglet);
    QApplication::processEvents();
    fenêtre.repaint();
    QApplication::processEvents();
}

// Ce qui se fait dans l'onglet du registre entre l'entrée et la sortie.
enum class Geste { Clic, Frappe };

// Un passage : ouverture, entrée dans l'onglet du registre, le geste, sortie.
void Passage(benchmark::State& state, const QString& dossier, const QByteArray& fichier, Geste geste)
{
    PrépareApplicationFenêtres();
    qputenv("OMBRELIS_DOSSIER", dossier.toUtf8());
    const QString chemin = dossier + QStringLiteral("/") + FichierRegistreÉtudes;
    double ouverture = 0, entrée = 0, gestes = 0, sortie = 0;
    for (auto _ : state) {
        state.PauseTiming();
        EnregistreFichier(chemin, fichier);
        state.ResumeTiming();
        MessagesScriptés messages;
        LanceurMuet lanceur;
        OuvreurMuet ouvreur;
        auto t = Horloge::now();
        Frm_Lanceur fenêtre(ServicesLanceur{messages, lanceur, ouvreur, dossier});
        fenêtre.show();
        QApplication::processEvents();
        fenêtre.repaint();
        ouverture = Millisecondes(Horloge::now() - t);

        t = Horloge::now();
        MontreEtPeint(fenêtre, Onglet::Références);
        entrée = Millisecondes(Horloge::now() - t);

        t = Horloge::now();
        PageReferences* page = fenêtre.pageReferences();
        if (geste == Geste::Clic) {
            // Un clic sur l'affaire de la première étude, cellule (2, 2) : l'éditeur y est
            // posé, avec le texte de la case, et prend le focus.
            fenêtre.registre().grille().fixeCellule(2, 2);
            page->placeÉditeur();
            page->éditeur()->setFocus(Qt::MouseFocusReason);
        } else {
            // Un caractère ajouté au client de la première étude, cellule (2, 1).
            fenêtre.registre().grille().fixeCellule(2, 1);
            page->placeÉditeur();
            page->éditeur()->end(false);
            page->éditeur()->insert(QStringLiteral("x"));
        }
        QApplication::processEvents();
        fenêtre.repaint();
        gestes = Millisecondes(Horloge::now() - t);

        t = Horloge::now();
        MontreEtPeint(fenêtre, Onglet::Applications);
        sortie = Millisecondes(Horloge::now() - t);
        fenêtre.hide();
    }
    state.counters["ouverture_ms"] = ouverture;
    state.counters["entrée_ms"] = entrée;
    state.counters[geste == Geste::Clic ? "clic_ms" : "frappe_ms"] = gestes;
    state.counters["sortie_ms"] = sortie;
    state.counters["fichier_Mo"] = double(fichier.size()) / (1024.0 * 1024.0);
    state.counters["mémoire_max_Mo"] = MémoireMaxMo();
}

void BM_RegistreLigneGéante(benchmark::State& state)
{
    QTemporaryDir dossier;
    QByteArray fichier;
    AjouteLigne(fichier, "R1");
    AjouteLigne(fichier, "Dupont-Lefèvre");
    // Des mots ordinaires, sans fin de ligne, jusqu'à la taille voulue.
    const QByteArray mot = "Chauffage du gymnase intercommunal de Saint-Rémy-de-Provence ";
    QByteArray affaire;
    affaire.reserve(state.range(0) * 1024 * 1024 + mot.size());
    while (affaire.size() < state.range(0) * 1024 * 1024)
        affaire += mot;
    AjouteLigne(fichier, affaire);
    AjouteLigne(fichier, "DCE");
    AjouteLigne(fichier, "2023");
    Passage(state, dossier.path(), fichier, Geste::Clic);
}
// Argument : la taille du texte en Mo.
BENCHMARK(BM_RegistreLigneGéante)->Arg(50)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_GrandRegistre(benchmark::State& state)
{
    QTemporaryDir dossier;
    QByteArray fichier;
    const QByteArray longue = QByteArray("Réhabilitation thermique et remplacement de la chaufferie ").repeated(8);
    for (int i = 0; i < state.range(0); ++i) {
        AjouteLigne(fichier, QByteArray::number(100000 + i));
        AjouteLigne(fichier, "Communauté de communes du Pays de Saint-Rémy " + QByteArray::number(i % 97));
        AjouteLigne(fichier, i % 10 == 0 ? longue + QByteArray::number(i) : "Maison individuelle " + QByteArray::number(i));
        AjouteLigne(fichier, "Avant-projet sommaire");
        AjouteLigne(fichier, "12/03/2023");
    }
    Passage(state, dossier.path(), fichier, Geste::Frappe);
}
// Argument : le nombre d'études.
BENCHMARK(BM_GrandRegistre)->Arg(20000)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
