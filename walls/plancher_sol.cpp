#include "walls/plancher_sol.h"

#include "core/nombres.h"
#include "walls/feuille_u.h"
#include "walls/formats_valeurs.h"
#include "walls/libelles_feuille_u.h"
#include "walls/types_paroi.h"

#include <cmath>
#include <optional>

namespace {

constexpr double PiSol = 3.1416;

// Lecture remise en forme d'une valeur de colonne 7 : le texte est réécrit, puis lu.
double lectureNormalisée(FeuilleU& f, int ligne, int colonne = ColonneU::Épaisseur)
{
    QString t = f.texte(ligne, colonne);
    AjusteValeur(t, colonne);
    f.fixeTexte(ligne, colonne, t);
    return ValeurSaisie(t);
}

// Première ligne de `de` à `jusqu'à` (comprise) dont le libellé est exactement `libellé`.
std::optional<int> ligneLibellé(const FeuilleU& f, int de, int jusquà, const QString& libellé)
{
    for (int r = de; r <= jusquà; ++r)
        if (f.texte(r, ColonneU::Composant) == libellé)
            return r;
    return std::nullopt;
}

// Le U du bloc (ligne de résultat `e` + 1) effacé : un calcul qui n'aboutit pas ne laisse
// pas le chiffre d'un calcul d'avant, fait de valeurs que la feuille ne montre plus.
void effaceU(FeuilleU& f, int e)
{
    f.fixeTexte(e + 1, ColonneU::UJour, QString());
    f.fixeTexte(e + 1, ColonneU::UNuit, QString());
}

} // namespace

double UPlancherSol(double lambda, double bPrime, double d)
{
    if (d < bPrime)
        return 2 * lambda / (PiSol * bPrime + d) * std::log(PiSol * bPrime / d + 1);
    return lambda / (0.457 * bPrime + d);
}

std::optional<TypeParoi> NatureBlocSol(const FeuilleU& f, int ligneType)
{
    auto sol = [](std::optional<TypeParoi> t) {
        return t == TypeParoi::PlanTPContinue || t == TypeParoi::PlanSousSolChauffé || t == TypeParoi::PlanTPPériHor
            || t == TypeParoi::PlanTPPériVert;
    };
    const auto nom = TypeParoiDuTexte(f.texte(ligneType, ColonneU::Paroi));
    if (sol(nom))
        return nom;
    const auto clé = TypeParoiDuTexte(f.texte(ligneType, ColonneU::Données));
    if (sol(clé))
        return clé;
    return std::nullopt;
}

IssuePlancherSol CalculPlancherSol(FeuilleU& f)
{
    const int t = f.LigneDébutBloc;
    const int e = f.LigneFinBloc;
    const auto type = NatureBlocSol(f, t);
    const bool sousSol = type == TypeParoi::PlanSousSolChauffé;
    const bool horizontale = type == TypeParoi::PlanTPPériHor;
    const bool périphérique = horizontale || type == TypeParoi::PlanTPPériVert;
    if (!sousSol && !périphérique && type != TypeParoi::PlanTPContinue)
        return IssuePlancherSol::Suite;

    auto arrêt = [&](int ligne) {
        effaceU(f, e);
        f.grille.fixeCellule(ligne, ColonneU::Épaisseur);
        return IssuePlancherSol::Arrêt;
    };
    // Une ligne de l'isolation périphérique manque : rien ne se calcule, la cellule courante
    // reste où elle est.
    auto incomplet = [&] {
        effaceU(f, e);
        return IssuePlancherSol::Arrêt;
    };
    // L'aire et le périmètre sont lus tels que la cellule les montre : tapés, ils y sont
    // écrits au centimètre ; remis au format d'une épaisseur, une aire de plus de 999.9 m²
    // perdrait son second chiffre décimal.
    const double aire = f.valeur(t + 1, ColonneU::Épaisseur);
    if (aire == 0)
        return arrêt(t + 1);
    const double périmètre = f.valeur(t + 2, ColonneU::Épaisseur);
    if (périmètre == 0)
        return arrêt(t + 2);
    const double bPrime = aire / (périmètre / 2);
    const double w = lectureNormalisée(f, t + 3);
    if (w == 0)
        return arrêt(t + 3);
    double z = 0;
    int ligneLambda = t + 4;
    if (sousSol) {
        z = lectureNormalisée(f, t + 4);
        if (z < 0) {
            z = 0;
            f.fixeTexte(t + 4, ColonneU::Épaisseur, QStringLiteral("0"));
        }
        ligneLambda = t + 5;
    }
    const double lambda = f.valeur(ligneLambda, ColonneU::Épaisseur);
    if (lambda == 0)
        return arrêt(ligneLambda);

    // Couches du plancher, de la première jusqu'à la ligne de résistance d'entrée.
    const int premièreCouche = sousSol ? t + 7 : t + 6;
    int ligneEntrée = e;
    if (périphérique) {
        const auto r = ligneLibellé(f, t + 1, e, Libellé::EntréeSolPériphérique);
        if (!r)
            return incomplet();
        ligneEntrée = *r;
    }
    double résistance = 0.17;
    for (int r = premièreCouche; r < ligneEntrée; ++r) {
        if (!f.estBlanche(r, ColonneU::RésistanceSuperficielle))
            f.fixeTexte(r, ColonneU::Résistance, f.texte(r, ColonneU::RésistanceSuperficielle));
        const double lambdaTapé = f.valeur(r, ColonneU::Conductivité);
        const double d = lectureNormalisée(f, r, ColonneU::Épaisseur);
        const double lambdaCouche = lectureNormalisée(f, r, ColonneU::Conductivité);
        if (lambdaTapé != 0 && lambdaCouche != 0) {
            const QString rCouche = FormatMasque(d / lambdaCouche, QStringLiteral("#0.000"));
            f.fixeTexte(r, ColonneU::Résistance, rCouche);
            résistance += ValeurSaisie(rCouche);
        }
    }

    const double dt = w + lambda * résistance;
    double u = 0;
    if (sousSol) {
        u = UPlancherSol(lambda, bPrime, dt + z / 2);
    } else {
        u = UPlancherSol(lambda, bPrime, dt);
        if (périphérique) {
            const auto entête = ligneLibellé(
                f, ligneEntrée, e,
                horizontale ? Libellé::NatureIsolationHorizontale : Libellé::NatureIsolationVerticale);
            if (!entête)
                return incomplet();
            const auto dimension = ligneLibellé(
                f, *entête + 1, e,
                horizontale ? Libellé::LargeurIsolationHorizontale : Libellé::HauteurIsolationVerticale);
            if (!dimension)
                return incomplet();
            double rn = 0, dn = 0;
            for (int r = *entête + 1; r < *dimension; ++r) {
                if (f.texte(r, ColonneU::Épaisseur).isEmpty() || f.estBlanche(r, ColonneU::Conductivité))
                    continue;
                const double d = f.valeur(r, ColonneU::Épaisseur);
                const double l = f.valeur(r, ColonneU::Conductivité);
                if (l != 0)
                    rn += d / l;
                dn += d;
            }
            const double largeur = f.valeur(*dimension, ColonneU::Épaisseur);
            const double dPrime = lambda * rn - dn;
            const double k = horizontale ? 1 : 2;
            const double deltaPsi = -(lambda / PiSol)
                * (std::log(k * largeur / dt + 1) - std::log(k * largeur / (dt + dPrime) + 1));
            u += 2 * deltaPsi / bPrime;
        }
    }
    if (std::isfinite(u)) {
        const QString texteU = FormatMasque(u, QStringLiteral("#0.00"));
        f.fixeTexte(e + 1, ColonneU::UJour, texteU);
        f.fixeTexte(e + 1, ColonneU::UNuit, texteU);
    } else {
        effaceU(f, e);
    }
    f.grille.fixeCellule(f.LigneCourante, ColonneU::Épaisseur);
    return IssuePlancherSol::Suite;
}
