#include "floorheating/emission_boucle.h"

#include "core/geometrie.h"
#include "core/nombres.h"
#include "core/pas_pose.h"
#include "floorheating/emission_tubes.h"
#include "floorheating/feuille_boucle.h"

#include <cmath>

using namespace FeuilleBoucle;

namespace {

float Case(const Grille& f, int l, int c)
{
    return float(NombreCase(f, l, c));
}

// Surface chauffée par un tronçon de L mètres au pas Tp (m) : la longueur de tube par m² de
// plancher selon le pas.
float SurfaceChauffée(float L, float Tp)
{
    return L / (995.92566f * std::pow(1000 * Tp, -0.99934451f));
}

} // namespace

std::optional<float> PasDuModèle(const QString& pas)
{
    const std::optional<double> p = PasDePoseLu(pas);
    return p ? std::optional<float>(float(*p)) : std::nullopt;
}

float RésistanceTronçon(const CôtésCouches& c, const DonnéesTube& tube, float Tp)
{
    const float pi = float(Pi);
    const float H = c.Ru + c.Rd;
    const float Ra = std::log(2 * H / float(tube.diamètreExtérieur / 2000)) / (2 * pi) - 0.5f;
    const float Rb = std::log(std::sin(pi * c.s) / pi) / (2 * pi);
    const float q = std::exp(-pi * Tp / (2 * H));
    float S = 0;
    for (int j = 1; j <= 10; ++j) {
        const float sn = std::sin(float(j) * pi * c.s);
        const float q2j = std::pow(q, float(2 * j));
        S += sn * sn * q2j / (1 - q2j) / float(j);
    }
    const float Rc = (2 / pi) * (2 * S / pi) + Rb + 0.5f;
    return Ra + float(RésistanceParoiTube(tube)) + Rc;
}

float ÉmissionTronçon(float débit, float écart, float longueur, float R)
{
    const float x = 0.434f * longueur / (1.163f * R * débit);
    return 1.163f * débit * (écart - écart / std::pow(10.0f, x));
}

RésultatÉmissionBoucle PlancherCalculEmissions(Grille& f, float& Débit, const QList<ConditionsTronçon>& conditions,
                                               int PièceLocal, float& TDépart0, const DonnéesTube& tube)
{
    DessinSuspendu suspendu(f);
    RésultatÉmissionBoucle r;
    const bool recherche = TDépart0 == 0;
    float T = recherche ? 50.0f : TDépart0;
    // Les planchers et les pas de tous les tronçons sont vérifiés avant le premier calcul :
    // une boucle qu'on ne peut pas calculer n'écrit rien.
    for (int l = PremierTronçon; l < f.lignes() && !f.texte(l, ColTa).isEmpty(); ++l) {
        const int i = l - PremierTronçon;
        if (i >= conditions.size() || conditions[i].côtés.Ru == 0 || conditions[i].côtés.Rd == 0) {
            r.issue = IssueÉmission::RésistancesAbsentes;
            r.ligne = l;
            return r;
        }
        if (!PartCalculable(conditions[i].côtés.s)) {
            r.issue = IssueÉmission::PartIncalculable;
            r.ligne = l;
            return r;
        }
        if (!PasDuModèle(f.texte(l, ColPas))) {
            r.issue = IssueÉmission::PasInconnu;
            r.ligne = l;
            return r;
        }
    }
    // Ce que la boucle donne à sa pièce principale, sur tous ses tronçons dans la pièce :
    // la surface qu'ils chauffent et leur émission vers le haut.
    float surfacePrincipale = 0, émissionPrincipale = 0, échangePrincipal = 0;
    for (bool reprise = true; reprise;) {
        reprise = false;
        r.débitAuPlusBas = false;
        surfacePrincipale = émissionPrincipale = échangePrincipal = 0;
        for (int l = PremierTronçon; l < f.lignes() && !f.texte(l, ColTa).isEmpty(); ++l) {
            const CôtésCouches& côtés = conditions[l - PremierTronçon].côtés;
            const float Teq = conditions[l - PremierTronçon].Teq;
            const float s = côtés.s;
            if (l == PremierTronçon)
                f.fixeTexte(l, ColEntrée, NombreEnTexteSimple(T));
            if (T <= 0) {
                r.issue = IssueÉmission::PasDeSolution;
                return r;
            }
            const float écart = T - Teq;
            const float Tp = *PasDuModèle(f.texte(l, ColPas));
            const float R = RésistanceTronçon(côtés, tube, Tp);
            const float L = Case(f, l, ColLongueur);
            const float E = ÉmissionTronçon(Débit, écart, L, R);
            // En watts entiers, les milliers groupés comme les émissions de l'en-tête et de
            // la récapitulation : un même nombre s'écrit de même partout.
            f.fixeTexte(l, ColÉmHaute, TexteMasque(s * E, MasqueÉmissionTronçon));
            f.fixeTexte(l, ColÉmBasse, TexteMasque(E - Case(f, l, ColÉmHaute), MasqueÉmissionTronçon));
            f.fixeTexte(l, ColÉmTotale, TexteMasque(E, MasqueÉmissionTronçon));

            bool bilan = true;
            if (PièceLocal != 0 && IndicePièce(f, l) == PièceLocal) {
                const float N = Case(f, LigneDéperditions, ColonneValeur) - Case(f, LigneApportsTubes, ColonneValeur)
                    - Case(f, LigneApportsPlafond, ColonneValeur);
                const float chute = 0.86f * E / Débit;
                const float Ta = Case(f, l, ColTa);
                if (Ta < T - chute && N < s * E) {
                    if (recherche) {
                        T -= 1;
                        reprise = true;
                        break;
                    }
                    if (Débit != 10) {
                        Débit -= 1;
                        reprise = true;
                        break;
                    }
                    bilan = false;
                    r.débitAuPlusBas = true;
                }
                if (bilan) {
                    f.fixeTexte(LigneÉmissionPlancher, ColonneValeur, TexteMasque(s * E, "###,###"));
                    f.fixeTexte(LigneDéficit, ColonneValeur,
                                TexteMasque(N - Case(f, LigneÉmissionPlancher, ColonneValeur), "###,###"));
                }
                surfacePrincipale += SurfaceChauffée(L, Tp);
                émissionPrincipale += s * E;
                if (échangePrincipal <= 0)
                    échangePrincipal = côtés.h;
            }
            // Température de sortie : jamais en dessous de la température équivalente.
            const float chute = 0.86f * Case(f, l, ColÉmTotale) / Débit;
            const float To = Case(f, l, ColEntrée);
            if (To - chute >= Teq)
                f.fixeTexte(l, ColSortie, TexteMasque(To - chute, "##0.00"));
            else
                f.fixeTexte(l, ColSortie, NombreEnTexteSimple(Teq));
            if (!f.texte(l + 1, ColTa).isEmpty())
                f.fixeTexte(l + 1, ColEntrée, f.texte(l, ColSortie));
        }
    }
    // La surface chauffée dans la pièce principale et sa température de surface, de tous les
    // tronçons de la boucle dans la pièce, aussi au débit le plus bas.
    f.fixeTexte(LigneSurfaceChauffante, ColonneValeurDroite, TexteMasque(surfacePrincipale, "###,##0.00"));
    const float lue = Case(f, LigneSurfaceChauffante, ColonneValeurDroite);
    f.fixeTexte(LigneTempératureSurface, ColonneValeurDroite, QString());
    if (échangePrincipal > 0 && lue > 0) {
        const float surface = Case(f, LigneTempérature, ColonneValeur) + émissionPrincipale / (échangePrincipal * lue);
        f.fixeTexte(LigneTempératureSurface, ColonneValeurDroite, TexteMasque(surface, "##0.00"));
    }
    if (TDépart0 == 0)
        TDépart0 = T;
    f.fixeTexte(LigneDépart, ColonneValeur, TexteMasque(TDépart0, "##0.00"));
    f.fixeTexte(LigneDépart, ColonneValeur + 1, TexteMasque(TDépart0, "##0.00"));
    f.fixeTexte(LigneDébit, ColonneValeurDroite, NombreEnTexteSimple(Débit));
    float total = 0, haute = 0;
    for (int l = LigneTitres; l < f.lignes(); ++l) {
        total += Case(f, l, ColÉmTotale);
        haute += Case(f, l, ColÉmHaute);
        if (f.texte(l, ColLongueur).isEmpty())
            break;
    }
    f.fixeTexte(LigneÉmissionTotale, ColonneValeurDroite, TexteMasque(total, "###,##0"));
    f.fixeTexte(LigneÉmissionHaute, ColonneValeurDroite, TexteMasque(haute, "###,##0"));
    f.fixeTexte(LigneÉmissionBasse, ColonneValeurDroite, TexteMasque(total - haute, "###,##0"));
    return r;
}

RésultatÉmissionBoucle PlancherCalculEmissions(Grille& f, float& Débit, float Teq, int PièceLocal,
                                               float& TDépart0, const DonnéesTube& tube, const CôtésCouches& côtés)
{
    QList<ConditionsTronçon> conditions;
    for (int l = PremierTronçon; l < f.lignes() && !f.texte(l, ColTa).isEmpty(); ++l)
        conditions << ConditionsTronçon{côtés, Teq};
    return PlancherCalculEmissions(f, Débit, conditions, PièceLocal, TDépart0, tube);
}
