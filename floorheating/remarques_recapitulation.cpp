#include "floorheating/remarques_recapitulation.h"

#include "core/nombres.h"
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

PasDuDébit PasDuDébitDeLaPièce(const QList<Grille>& feuilles, const QList<bool>& calculées, int pièce)
{
    PasDuDébit pas;
    for (int D = 0; D < feuilles.size(); ++D) {
        const Grille& f = feuilles[D];
        if (!calculées.value(D, false) || pièce == 0 || IndicePièceprincipale(f) != pièce)
            continue;
        const double débit = NombreCase(f, LigneDébit, ColonneValeurDroite);
        if (débit <= 0 || débit >= DébitLePlusHaut)
            continue;
        // La chute de température de l'eau dans la boucle, telle que sa feuille la montre.
        const double chute = NombreCase(f, LigneDépart, ColonneValeur) - NombreCase(f, DernierTronçon(f), ColSortie);
        pas.watts += double(CapacitéEau) * 1.0 * std::max(chute, 0.0);
        ++pas.boucles;
    }
    return pas;
}

QStringList PiècesEnManque(const Grille& g, int ligneTotal, const QList<PasDuDébit>& pas)
{
    QStringList remarques;
    // Les pièces à qui il manque moins que leur pas du débit : « « Cuisine » (8 W) », et ces
    // pas, pour en dire l'étendue.
    QStringList auPasPrès;
    double pasMin = 0, pasMax = 0;
    bool plusieursBoucles = false;
    for (int l = Récapitulation::PremièrePièce; l < ligneTotal; ++l) {
        double pertes = 0;
        if (PièceSansBoucleCalculée(g, l) || PièceSansBoucleLigne(g, l) || !Watts(g.texte(l, 4), &pertes))
            continue;
        // Les watts tels que les cases les montrent : ce qui manque s'y refait à la main.
        const double reçus = NombreCase(g, l, 5);
        const double manque = pertes - reçus;
        if (manque < 0.5)
            continue;
        const PasDuDébit p = pas.value(l - Récapitulation::PremièrePièce);
        if (manque < p.watts) {
            pasMin = auPasPrès.isEmpty() ? p.watts : std::min(pasMin, p.watts);
            pasMax = auPasPrès.isEmpty() ? p.watts : std::max(pasMax, p.watts);
            plusieursBoucles = plusieursBoucles || p.boucles > 1;
            auPasPrès << QStringLiteral("« %1 » (%2 W)").arg(g.texte(l, 1), TexteMasque(manque, MasqueWatts));
            continue;
        }
        remarques << QStringLiteral("« %1 » : les boucles lui donnent %2 W vers le haut (Qh) des %3 W de ses "
                                    "déperditions ; %4 W manquent.")
                         .arg(g.texte(l, 1), TexteMasque(reçus, MasqueWatts), TexteMasque(pertes, MasqueWatts),
                              TexteMasque(manque, MasqueWatts));
    }
    if (auPasPrès.isEmpty())
        return remarques;
    const bool une = auPasPrès.size() == 1;
    const QString min = TexteMasque(pasMin, MasqueWatts), max = TexteMasque(pasMax, MasqueWatts);
    const QString étendue = min == max ? min + QStringLiteral(" W") : QStringLiteral("de %1 à %2 W").arg(min, max);
    const QString boucles = une ? (plusieursBoucles ? QStringLiteral("de ses boucles") : QStringLiteral("de sa boucle"))
                                : QStringLiteral("de leurs boucles");
    remarques << QStringLiteral("À %1, il manque moins que ce qu'un kg/h d'eau de plus %2 donnerait (%3 W par kelvin "
                                "de la chute de température %4, ici %5) : le débit se cherche au kg/h près, sans "
                                "jamais donner à une pièce plus que ce qui lui manque.")
                     .arg(Énumération(auPasPrès), une ? QStringLiteral("lui") : QStringLiteral("leur"),
                          TexteMasque(CapacitéEau, "#0.000"), boucles, étendue);
    return remarques;
}
