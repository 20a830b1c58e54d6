/*
 * Finds a floor's record by name, lays its layers out in a new sheet, then computes resistances
 * and heat shares in that sheet. The cells serve as working storage: results are written as
 * rounded text and read back, so the masks' decimals affect the sums and the figures handed to the
 * caller.
 */
#include "floorheating/couches_boucle.h"

#include "core/nombres.h"
#include "floorheating/feuille_boucle.h"
#include "floorheating/feuille_couches_plancher.h"
#include "floorheating/resistances_plancher.h"

using namespace FeuilleCouches;

namespace {

float Lu(const Grille& f, int l, int c)
{
    QString t = f.texte(l, c);
    t.remove(u' ');
    t.replace(u',', u'.');
    return float(ValeurNumérique(t));
}

} // namespace

const EnregistrementPlanchersIni* TrouvePlancher(const QList<EnregistrementPlanchersIni>& planchers,
                                                 const QString& nom)
{
    // A later record of the same name replaces an earlier one. The pointer refers into the
    // caller's list and holds only while that list is alive and unmodified.
    const EnregistrementPlanchersIni* trouvé = nullptr;
    for (const EnregistrementPlanchersIni& p : planchers) {
        if (p.nom() == nom)
            trouvé = &p;
    }
    return trouvé;
}

Grille FeuilleCouchesBoucle(const EnregistrementPlanchersIni& plancher)
{
    Grille f;
    DisposeFeuilleCouchesPlancher(f);
    PoseLignesCouches(f, plancher.couches());
    return f;
}

IssueCouches CalculRésistanceBoucle(Grille& f, CôtésCouches* côtés)
{
    float A = 0, B = 0, C = 0;
    for (int l = PremièreCouche; l <= DernièreCouche; ++l) {
        const double e = ValeurCouche(f.texte(l, ColonneÉpaisseur));
        const double lambda = ValeurCouche(f.texte(l, ColonneConductivité));
        if (e > 0 && lambda > 0) {
            f.fixeTexte(l, ColonneRésistance, TexteMasque(e / lambda, "##0.000"));
            // Rereading the cell makes the sums match what is displayed: 0.05 / 1.2 = 0.04167
            // counts as 0.042.
            const float r = Lu(f, l, ColonneRésistance);
            if (l < LigneAxe)
                A += r;
            else if (l > LigneAxe)
                B += r;
            C += r;
        }
    }
    // Leaving here keeps the layer resistances already written; beyond it, C is nonzero for the
    // divisions.
    if (A == 0 || B == 0)
        return IssueCouches::CôtéSansCouche;
    for (int l = PremièreCouche; l <= DernièreCouche; ++l) {
        // Each side's share uses the opposite side's resistance: with A = 1 and B = 3, the rows
        // above get 0.750 and those below 0.250.
        if (l != LigneAxe)
            f.fixeTexte(l, ColonnePart, TexteMasque(l < LigneAxe ? B / C : A / C, "#0.000"));
    }
    // Les lignes que lisent l'émission (8 et 10) et la température équivalente (7) doivent
    // avoir leur coefficient d'échange.
    for (int l : {7, 8, 10}) {
        if (!(Lu(f, l, ColonneCoefficient) > 0))
            return IssueCouches::CoefficientManquant;
    }
    for (int l = PremièreCouche; l <= DernièreCouche; ++l) {
        if (l == LigneAxe)
            continue;
        const float h = Lu(f, l, ColonneCoefficient);
        if (h > 0)
            f.fixeTexte(l, ColonneRésistanceCôté, TexteMasque((l < LigneAxe ? A : B) + 1 / h, "#0.00"));
    }
    for (int c = ColonneValeur; c < Colonnes; ++c)
        f.fixeTexte(LigneAxe, c, Blancs(9));
    // Filled only on success; an early return leaves the caller's structure untouched.
    if (côtés) {
        côtés->Ru = Lu(f, LigneAxe - 1, ColonneRésistanceCôté);
        côtés->Rd = Lu(f, LigneAxe + 1, ColonneRésistanceCôté);
        côtés->s = Lu(f, LigneAxe - 1, ColonnePart);
        côtés->h = Lu(f, LigneAxe - 1, ColonneCoefficient);
    }
    return IssueCouches::Calculé;
}
