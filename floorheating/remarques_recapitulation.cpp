#include "floorheating/remarques_recapitulation.h"

#include "core/nombres.h"
#include "floorheating/bilan_boucles.h"
#include "floorheating/emission_boucle.h"
#include "floorheating/feuille_boucle.h"
#include "floorheating/locaux_boucles.h"
#include "floorheating/recapitulation.h"

#include <algorithm>

using namespace FeuilleBoucle;

namespace {

constexpr const char* MasqueWatts = "###,##0";

// « a », « a et b », « a, b et c ».
QString Énumération(const QStringList& l)
{
    return l.size() < 2 ? l.value(0) : l.mid(0, l.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" et ") + l.last();
}

// Le nombre d'un texte de watts tel que les pièces le gardent (« 1 000 », « 1000 »), lu
// comme les totaux de la récapitulation le lisent ; faux quand le texte ne commence pas par
// un nombre (déperditions pas encore calculées).
bool Watts(QString texte, double* valeur)
{
    texte.remove(EspaceInsécable);
    texte.replace(u',', u'.');
    const QString t = texte.trimmed();
    if (t.isEmpty() || !(t.front().isDigit() || t.front() == u'-' || t.front() == u'.'))
        return false;
    *valeur = ValeurNumérique(t);
    return true;
}

} // namespace

QStringList PiècesHorsDuChoixDuDépart(const QList<Grille>& feuilles, const QList<bool>& calculées,
                                      const ModèlePlan& plan, const QStringList& nomsBoucles)
{
    QStringList remarques;
    QList<int> vues;
    for (int D = 0; D < feuilles.size(); ++D) {
        const int pièce = IndicePièceprincipale(feuilles[D]);
        if (pièce == 0 || vues.contains(pièce))
            continue;
        vues << pièce;
        // Les boucles de la pièce ; une seule qui se calcule, et la pièce est comptée.
        QStringList boucles;
        bool comptée = false;
        for (int E = D; E < feuilles.size(); ++E) {
            if (IndicePièceprincipale(feuilles[E]) != pièce)
                continue;
            comptée = comptée || calculées.value(E, false);
            boucles << DésignationBoucle(E + 1, nomsBoucles.value(E));
        }
        if (comptée)
            continue;
        double pertes = 0;
        const double surface = MesureSurface(plan, pièce);
        const QString charge = Watts(DéperditionsPièce(plan, pièce), &pertes) && surface > 0
            ? TexteMasque(pertes / surface, MasqueWatts) + QStringLiteral(" W/m²")
            : QStringLiteral("déperditions non calculées");
        QString raison;
        if (TypePlancherPièce(plan, pièce).trimmed().isEmpty())
            raison = QStringLiteral("son type de plancher n'est pas choisi");
        else if (boucles.size() == 1)
            raison = QStringLiteral("sa boucle %1 n'est pas calculée").arg(boucles[0]);
        else
            raison = QStringLiteral("ses boucles %1 ne sont pas calculées").arg(Énumération(boucles));
        remarques << QStringLiteral("« %1 » (%2) n'est pas comptée : %3")
                         .arg(feuilles[D].texte(LigneDésignation, ColonneValeur), charge, raison);
    }
    return remarques;
}

namespace {

// Ce qu'un degré de plus au départ donnerait, vers le haut, aux tronçons de la boucle dans la
// pièce, refait depuis les chiffres de sa feuille (remarques_recapitulation.h) : jamais plus
// que ce que ce degré de son eau porte, 1.163 × débit.
double PasDuDépart(const Grille& f, int pièce)
{
    const double eau = double(CapacitéEau) * NombreCase(f, LigneDébit, ColonneValeurDroite);
    double pas = 0, montée = 1; // ce qu'il reste du degré à l'entrée du tronçon
    for (int l = PremierTronçon; l <= DernierTronçon(f) && montée > 0; ++l) {
        const double totale = NombreCase(f, l, ColÉmTotale), entrée = NombreCase(f, l, ColEntrée);
        if (totale == 0 || entrée == NombreCase(f, l, ColSortie))
            continue; // l'eau n'y change pas : le degré passe entier
        const double s = std::clamp(NombreCase(f, l, ColÉmHaute) / totale, 0.0, 1.0);
        const double Teq = NombreCase(f, l, ColTa) * s + (1 - s) * NombreCase(f, l, ColTaSous);
        const double écart = entrée - Teq;
        const double r = écart == 0 ? 0 : std::clamp((NombreCase(f, l, ColSortie) - Teq) / écart, 0.0, 1.0);
        if (IndicePièce(f, l) == pièce)
            pas += s * eau * (1 - r) * montée;
        montée *= r;
    }
    return pas;
}

// Ce qu'un kg/h d'eau de plus donnerait à la pièce : sa part vers le haut (Qh de la boucle
// dans la pièce sur Qt de la boucle) de ce que ce kg/h porte dans la chute de température de
// l'eau, jamais plus que ce qu'il porte.
double PasDuDébit(const Grille& f, int pièce)
{
    const double chute = std::max(NombreCase(f, LigneDépart, ColonneValeur) - NombreCase(f, DernierTronçon(f), ColSortie), 0.0);
    const double totale = NombreCase(f, LigneÉmissionTotale, ColonneValeurDroite);
    const double part = totale > 0 ? std::clamp(ÉmissionHauteDansLaPièce(f, pièce) / totale, 0.0, 1.0) : 0.0;
    return double(CapacitéEau) * 1.0 * chute * part;
}

} // namespace

PasDeLaPièce PasDeLaRecherche(const QList<Grille>& feuilles, const QList<bool>& calculées, int pièce,
                              const DépartInstallation& départ)
{
    PasDeLaPièce pas;
    if (pièce == 0)
        return pas;
    pas.départ = pièce == départ.objet;
    if (pas.départ && départ.auPlusHaut)
        return pas; // même à 50 °C, il lui manque : aucun pas ne le couvre
    for (int D = 0; D < feuilles.size(); ++D) {
        const Grille& f = feuilles[D];
        if (!calculées.value(D, false) || IndicePièceprincipale(f) != pièce)
            continue;
        if (pas.départ) {
            pas.watts += PasDuDépart(f, pièce);
        } else {
            const double débit = NombreCase(f, LigneDébit, ColonneValeurDroite);
            if (débit <= 0 || débit >= DébitLePlusHaut || départ.auDébitLePlusBas.contains(D))
                continue;
            pas.watts += PasDuDébit(f, pièce);
        }
        ++pas.boucles;
    }
    return pas;
}

QStringList PiècesEnManque(const Grille& g, int ligneTotal, const QList<PasDeLaPièce>& pas, const QStringList& auPlusBas)
{
    QStringList remarques;
    // Les pièces à qui il manque moins que le pas de leur débit : « « Cuisine » (8 W) », et ces
    // pas, pour en dire l'étendue ; la pièce qui fixe la température de départ, à part.
    QStringList auPasPrès;
    double pasMin = 0, pasMax = 0;
    bool plusieursBoucles = false;
    QString auDegréPrès;
    // Les pièces qui reçoivent plus que leurs déperditions : « « WC » (21 W de plus que ses
    // déperditions) ».
    QStringList plus;
    for (int l = Récapitulation::PremièrePièce; l < ligneTotal; ++l) {
        double pertes = 0;
        if (PièceSansBoucleCalculée(g, l) || PièceSansBoucleLigne(g, l) || !Watts(g.texte(l, 4), &pertes))
            continue;
        // Les watts tels que les cases les montrent : ce qui manque s'y refait à la main.
        const double reçus = NombreCase(g, l, 5);
        const double manque = pertes - reçus;
        const bool auPlusBasIci = auPlusBas.contains(g.texte(l, 1));
        if (manque <= -0.5 || auPlusBasIci) {
            const QString auBas = QStringLiteral("au débit le plus bas, 10 kg/h");
            plus << QStringLiteral("« %1 » (%2)").arg(g.texte(l, 1),
                                                     manque > -0.5 ? auBas
                                                                   : QStringLiteral("%1 W de plus que ses déperditions%2")
                                                                         .arg(TexteMasque(-manque, MasqueWatts),
                                                                              auPlusBasIci ? QStringLiteral(", ") + auBas
                                                                                           : QString()));
        }
        if (manque < 0.5)
            continue;
        const PasDeLaPièce p = pas.value(l - Récapitulation::PremièrePièce);
        const QString nommée = QStringLiteral("« %1 » (%2 W)").arg(g.texte(l, 1), TexteMasque(manque, MasqueWatts));
        if (manque < p.watts && p.départ) {
            auDegréPrès = QStringLiteral("À %1, qui fixe la température de départ, il manque moins que ce qu'un degré "
                                         "de plus au départ lui donnerait (ici %2 W vers le haut) : la température de "
                                         "départ se cherche de degré en degré, sans jamais donner à cette pièce plus "
                                         "que ce qui lui manque.")
                              .arg(nommée, TexteMasque(p.watts, MasqueWatts));
            continue;
        }
        if (manque < p.watts) {
            pasMin = auPasPrès.isEmpty() ? p.watts : std::min(pasMin, p.watts);
            pasMax = auPasPrès.isEmpty() ? p.watts : std::max(pasMax, p.watts);
            plusieursBoucles = plusieursBoucles || p.boucles > 1;
            auPasPrès << nommée;
            continue;
        }
        remarques << QStringLiteral("« %1 » : les boucles lui donnent %2 W vers le haut (Qh) des %3 W de ses "
                                    "déperditions ; %4 W manquent.")
                         .arg(g.texte(l, 1), TexteMasque(reçus, MasqueWatts), TexteMasque(pertes, MasqueWatts),
                              TexteMasque(manque, MasqueWatts));
    }
    if (!auPasPrès.isEmpty()) {
        const bool une = auPasPrès.size() == 1;
        const QString min = TexteMasque(pasMin, MasqueWatts), max = TexteMasque(pasMax, MasqueWatts);
        const QString étendue = min == max ? min + QStringLiteral(" W") : QStringLiteral("de %1 à %2 W").arg(min, max);
        const QString boucles = une ? (plusieursBoucles ? QStringLiteral("de ses boucles") : QStringLiteral("de sa boucle"))
                                    : QStringLiteral("de leurs boucles");
        // La phrase ne dit « jamais » que quand c'est vrai : une pièce qui reçoit plus que ses
        // déperditions, ou dont une boucle est restée au débit le plus bas en lui donnant trop,
        // est nommée.
        const QString sauf = plus.isEmpty() ? QStringLiteral("sans jamais donner à une pièce plus que ce qui lui manque")
                                            : QStringLiteral("sans donner à une pièce plus que ce qui lui manque, sauf à %1")
                                                  .arg(Énumération(plus));
        remarques << QStringLiteral("À %1, il manque moins que ce qu'un kg/h d'eau de plus %2 donnerait (%3 part vers le "
                                    "haut des %4 W par kelvin de la chute de température %5, ici %6) : le débit se "
                                    "cherche au kg/h près, %7.")
                         .arg(Énumération(auPasPrès), une ? QStringLiteral("lui") : QStringLiteral("leur"),
                              une ? QStringLiteral("sa") : QStringLiteral("leur"), TexteMasque(CapacitéEau, "#0.000"),
                              boucles, étendue, sauf);
    }
    if (!auDegréPrès.isEmpty())
        remarques << auDegréPrès;
    return remarques;
}
