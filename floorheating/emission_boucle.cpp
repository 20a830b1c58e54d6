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

namespace {

constexpr float Cp = CapacitéEau;

// Ce qu'un tronçon garde d'un parcours à l'autre : ses conditions, lues une fois.
struct TronçonCalculé {
    float L = 0;   // longueur (m)
    float Tp = 0;  // pas de pose (m)
    float R = 0;   // résistance entre l'eau et la pièce (m.K/W)
    float s = 0;   // part vers le haut
    float h = 0;   // coefficient d'échange du dessus
    float Teq = 0; // température équivalente
    float Ta = 0;  // température de sa pièce
    bool principal = false; // dans la pièce principale
};

// L'eau dans un tronçon : elle y entre à `entrée`, lui donne `émission` (W) et en sort à
// `sortie`, `émission` = Cp × débit × (entrée − sortie).
struct PassageDeLEau {
    float entrée = 0;
    float émission = 0;
    float sortie = 0;
};

// Ce qu'une boucle donne à la pièce principale, l'eau partant à T au débit D.
struct DonnéÀLaPièce {
    float haute = 0;         // émission vers le haut de ses tronçons dans la pièce
    bool plusChaude = false; // l'eau d'un de ces tronçons en sort plus chaude que la pièce
};

// Une boucle telle que ses parcours la calculent.
class BoucleCalculée {
public:
    BoucleCalculée(Grille& f, const QList<ConditionsTronçon>& conditions, int PièceLocal, const DonnéesTube& tube)
        : m_f(&f)
    {
        for (int l = PremierTronçon; l < f.lignes() && !f.texte(l, ColTa).isEmpty(); ++l) {
            const ConditionsTronçon& c = conditions[l - PremierTronçon];
            TronçonCalculé t;
            t.L = Case(f, l, ColLongueur);
            t.Tp = *PasDuModèle(f.texte(l, ColPas));
            t.R = RésistanceTronçon(c.côtés, tube, t.Tp);
            t.s = c.côtés.s;
            t.h = c.côtés.h;
            t.Teq = c.Teq;
            t.Ta = Case(f, l, ColTa);
            t.principal = PièceLocal != 0 && IndicePièce(f, l) == PièceLocal;
            if (t.principal)
                m_finPrincipale = int(m_tronçons.size()) + 1;
            m_aPrincipal = m_aPrincipal || t.principal;
            m_tronçons << t;
        }
    }

    // L'eau partant à T au débit D, de tronçon en tronçon : chacun reçoit l'eau à la
    // température où le précédent la laisse (un morceau du tube hors de toute pièce n'en
    // prend rien) et n'en prend que ce qu'elle porte au-dessus de sa température
    // équivalente. `faire`(i, tronçon, passage) pour chaque tronçon, dans l'ordre du tube.
    // `jusquÀ` : le nombre de tronçons parcourus (tous par défaut).
    template <class Faire>
    void parcourt(float T, float D, Faire&& faire, int jusquÀ = -1) const
    {
        float entrée = T;
        const int n = jusquÀ < 0 ? int(m_tronçons.size()) : jusquÀ;
        for (int i = 0; i < n; ++i) {
            const TronçonCalculé& t = m_tronçons[i];
            PassageDeLEau p;
            p.entrée = entrée;
            p.émission = ÉmissionTronçon(D, entrée - t.Teq, t.L, t.R);
            p.sortie = entrée - p.émission / (Cp * D);
            faire(i, t, p);
            entrée = p.sortie;
        }
    }

    // Les tronçons d'après le dernier de la pièce principale n'y changent rien : l'eau n'est
    // suivie que jusqu'à lui.
    DonnéÀLaPièce donné(float T, float D) const
    {
        DonnéÀLaPièce d;
        parcourt(
            T, D,
            [&d](int, const TronçonCalculé& t, const PassageDeLEau& p) {
                if (!t.principal)
                    return;
                d.haute += t.s * p.émission;
                d.plusChaude = d.plusChaude || t.Ta < p.sortie;
            },
            m_finPrincipale);
        return d;
    }

    // Le parcours qui écrit la feuille, l'eau partant à T au débit D : chaque tronçon (son
    // entrée, ses émissions et sa sortie), sa surface chauffante et sa température de
    // surface dans la pièce principale, et, quand `bilan`, sa part dans la pièce.
    void écrit(float T, float D, bool bilan) const;
    bool aPrincipal() const { return m_aPrincipal; }

private:
    Grille* m_f;
    QList<TronçonCalculé> m_tronçons;
    bool m_aPrincipal = false;
    int m_finPrincipale = 0; // le nombre de tronçons jusqu'au dernier de la pièce principale
};

void BoucleCalculée::écrit(float T, float D, bool bilan) const
{
    Grille& f = *m_f;
    float surfacePrincipale = 0, émissionPrincipale = 0, échangePrincipal = 0;
    parcourt(T, D, [&](int i, const TronçonCalculé& t, const PassageDeLEau& p) {
        const int l = PremierTronçon + i;
        // L'entrée du premier tronçon est la température de départ ; celle d'un autre, la
        // sortie du tronçon d'avant, telle que sa case la montre.
        f.fixeTexte(l, ColEntrée, i == 0 ? NombreEnTexteSimple(T) : TexteMasque(p.entrée, "##0.00"));
        // En watts entiers, les milliers groupés comme les émissions de l'en-tête et de la
        // récapitulation : un même nombre s'écrit de même partout.
        f.fixeTexte(l, ColÉmHaute, TexteMasque(t.s * p.émission, MasqueÉmissionTronçon));
        f.fixeTexte(l, ColÉmBasse, TexteMasque(p.émission - Case(f, l, ColÉmHaute), MasqueÉmissionTronçon));
        f.fixeTexte(l, ColÉmTotale, TexteMasque(p.émission, MasqueÉmissionTronçon));
        f.fixeTexte(l, ColSortie, TexteMasque(p.sortie, "##0.00"));
        if (t.principal) {
            surfacePrincipale += SurfaceChauffée(t.L, t.Tp);
            émissionPrincipale += t.s * p.émission;
            if (échangePrincipal <= 0)
                échangePrincipal = t.h;
        }
    });
    if (bilan && m_aPrincipal)
        f.fixeTexte(LigneÉmissionPlancher, ColonneValeur, TexteMasque(émissionPrincipale, "###,###"));
    // La surface chauffée dans la pièce principale et sa température de surface, de tous les
    // tronçons de la boucle dans la pièce, aussi au débit le plus bas.
    f.fixeTexte(LigneSurfaceChauffante, ColonneValeurDroite, TexteMasque(surfacePrincipale, "###,##0.00"));
    const float lue = Case(f, LigneSurfaceChauffante, ColonneValeurDroite);
    f.fixeTexte(LigneTempératureSurface, ColonneValeurDroite, QString());
    if (échangePrincipal > 0 && lue > 0) {
        const float surface = Case(f, LigneTempérature, ColonneValeur) + émissionPrincipale / (échangePrincipal * lue);
        f.fixeTexte(LigneTempératureSurface, ColonneValeurDroite, TexteMasque(surface, "##0.00"));
    }
}

// Le plus petit k de 0 à `kMax` pour lequel `trop(k)` est faux, `trop` allant de vrai à faux
// quand k croît (la température ou le débit baissent de k) ; rien quand il est vrai
// jusqu'à `kMax`. La dichotomie trouve le k de la descente d'un pas à la fois.
template <typename Trop>
std::optional<int> PremierSansExcès(int kMax, const Trop& trop)
{
    if (!trop(0))
        return 0;
    if (kMax <= 0 || trop(kMax))
        return std::nullopt;
    int bas = 0, haut = kMax; // trop(bas), !trop(haut)
    while (haut - bas > 1) {
        const int milieu = bas + (haut - bas) / 2;
        (trop(milieu) ? bas : haut) = milieu;
    }
    return haut;
}

// Les planchers et les pas de tous les tronçons d'une feuille, vérifiés avant le premier
// calcul : une boucle qu'on ne peut pas calculer n'écrit rien.
RésultatÉmissionBoucle Vérifie(const Grille& f, const QList<ConditionsTronçon>& conditions)
{
    RésultatÉmissionBoucle r;
    for (int l = PremierTronçon; l < f.lignes() && !f.texte(l, ColTa).isEmpty(); ++l) {
        const int i = l - PremierTronçon;
        r.ligne = l;
        if (i >= conditions.size() || conditions[i].côtés.Ru == 0 || conditions[i].côtés.Rd == 0)
            r.issue = IssueÉmission::RésistancesAbsentes;
        else if (!PartCalculable(conditions[i].côtés.s))
            r.issue = IssueÉmission::PartIncalculable;
        else if (!PasDuModèle(f.texte(l, ColPas)))
            r.issue = IssueÉmission::PasInconnu;
        if (r.issue != IssueÉmission::Calculée)
            return r;
    }
    return {};
}

// Les totaux d'une feuille calculée : température de départ, débit, émissions.
void ÉcritTotaux(Grille& f, float TDépart0, float Débit)
{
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
}

} // namespace

RésultatÉmissionBoucle PlancherCalculEmissions(const QList<BoucleÀRésoudre>& boucles, float& Débit, int PièceLocal,
                                               float& TDépart0)
{
    for (int b = 0; b < boucles.size(); ++b) {
        RésultatÉmissionBoucle r = Vérifie(*boucles[b].feuille, *boucles[b].conditions);
        if (r.issue != IssueÉmission::Calculée) {
            r.boucle = b;
            return r;
        }
    }
    RésultatÉmissionBoucle r;
    if (boucles.isEmpty())
        return r;
    QList<BoucleCalculée> calculées;
    for (const BoucleÀRésoudre& b : boucles)
        calculées << BoucleCalculée(*b.feuille, *b.conditions, PièceLocal, *b.tube);
    // Ce qui manque encore à la pièce : ses déperditions moins les apports des autres boucles
    // et du plafond, tels que la feuille les porte.
    const Grille& première = *boucles.first().feuille;
    const float besoin = Case(première, LigneDéperditions, ColonneValeur)
        - Case(première, LigneApportsTubes, ColonneValeur) - Case(première, LigneApportsPlafond, ColonneValeur);
    // Trop, quand ce que les boucles donnent ensemble dépasse ce besoin tant que l'eau d'un de
    // leurs tronçons dans la pièce en sort plus chaude qu'elle.
    const auto donné = [&](float T, float D) {
        DonnéÀLaPièce total;
        for (const BoucleCalculée& b : calculées) {
            const DonnéÀLaPièce d = b.donné(T, D);
            total.haute += d.haute;
            total.plusChaude = total.plusChaude || d.plusChaude;
        }
        return total;
    };
    const auto excès = [&](float T, float D) {
        const DonnéÀLaPièce d = donné(T, D);
        return d.plusChaude && besoin < d.haute;
    };
    float T = TDépart0;
    bool bilan = true;
    if (TDépart0 == 0) {
        // La température de départ : de 50 °C, un degré de moins tant que la pièce principale
        // reçoit trop ; aucune jusqu'à 1 °C, pas de solution.
        const std::optional<int> k = PremierSansExcès(49, [&](int k) { return excès(50.0f - float(k), Débit); });
        if (!k) {
            r.issue = IssueÉmission::PasDeSolution;
            return r;
        }
        T = 50.0f - float(*k);
    } else {
        // Le débit : un kg/h de moins tant que la pièce principale reçoit trop, jusqu'à
        // 10 kg/h ; au plus bas, son bilan n'est pas écrit.
        const int kMax = Débit > 10 ? int(std::floor(Débit - 10)) : 0;
        const float départ = Débit;
        const std::optional<int> k = PremierSansExcès(kMax, [&](int k) { return excès(T, départ - float(k)); });
        Débit = départ - float(k.value_or(kMax));
        r.débitAuPlusBas = !k;
        bilan = k.has_value();
    }
    if (TDépart0 == 0)
        TDépart0 = T;
    float parts = 0;
    for (int b = 0; b < boucles.size(); ++b) {
        Grille& f = *boucles[b].feuille;
        DessinSuspendu suspendu(f);
        calculées[b].écrit(T, Débit, bilan);
        ÉcritTotaux(f, TDépart0, Débit);
        parts += Case(f, LigneÉmissionPlancher, ColonneValeur);
    }
    // Ce qui manque encore à la pièce, une fois reçue la part de chaque boucle telle que sa
    // feuille la montre.
    for (int b = 0; b < boucles.size() && bilan; ++b) {
        if (calculées[b].aPrincipal())
            boucles[b].feuille->fixeTexte(LigneDéficit, ColonneValeur, TexteMasque(besoin - parts, "###,###"));
    }
    return r;
}

RésultatÉmissionBoucle PlancherCalculEmissions(Grille& f, float& Débit, const QList<ConditionsTronçon>& conditions,
                                               int PièceLocal, float& TDépart0, const DonnéesTube& tube)
{
    return PlancherCalculEmissions({BoucleÀRésoudre{&f, &conditions, &tube}}, Débit, PièceLocal, TDépart0);
}

RésultatÉmissionBoucle PlancherCalculEmissions(Grille& f, float& Débit, float Teq, int PièceLocal,
                                               float& TDépart0, const DonnéesTube& tube, const CôtésCouches& côtés)
{
    QList<ConditionsTronçon> conditions;
    for (int l = PremierTronçon; l < f.lignes() && !f.texte(l, ColTa).isEmpty(); ++l)
        conditions << ConditionsTronçon{côtés, Teq};
    return PlancherCalculEmissions(f, Débit, conditions, PièceLocal, TDépart0, tube);
}
