#include "floorheating/resistances_plancher.h"

#include "core/nombres.h"
#include "floorheating/feuille_couches_plancher.h"

using namespace FeuilleCouches;

namespace PositionsPlancher {
const QString Intermédiaire = QStringLiteral("Intermédiaire entre locaux chauffés");
const QString PorcheExtérieur = QStringLiteral("Sur porche extérieur");
const QString SousSol = QStringLiteral("Sur sous-sol non chauffé");
const QString Terrasse = QStringLiteral("Sous terrasse extérieure");
const QString TerrePlein = QStringLiteral("Sur terre plein");
} // namespace PositionsPlancher

namespace {

QString SansBlancs(QString t)
{
    t.remove(u' ');
    return t;
}

// Valeur relue d'un résultat écrit avec un masque (« . » décimal).
double Relue(const QString& texte)
{
    QString t = texte;
    t.replace(u',', u'.');
    return ValeurNumérique(t);
}

// Rend aux colonnes données des lignes de couches leurs blancs de remplissage.
void VideColonnes(Grille& feuille, std::initializer_list<int> colonnes)
{
    for (int l = PremièreCouche; l <= DernièreCouche; ++l) {
        if (l == LigneAxe)
            continue;
        for (int c : colonnes)
            feuille.fixeTexte(l, c, Blancs(l + c));
    }
}

} // namespace

double ValeurCouche(const QString& texte)
{
    return ValeurSaisie(SansBlancs(texte));
}

double CoefficientHaut(const QString& position, double part)
{
    if (position == PositionsPlancher::Terrasse)
        return 20;
    if (part > 0.32)
        return 12.5;
    if (part > 0.2)
        return 10;
    if (part > 0.1)
        return 7.7;
    return 5.9;
}

double CoefficientBas(const QString& position, double part)
{
    if (position == PositionsPlancher::PorcheExtérieur)
        return 15;
    if (part > 0.24)
        return 6.25;
    return 5;
}

RésultatRésistances CalculRésistance(Grille& feuille)
{
    RésultatRésistances r;

    // 1. Résistance de chaque couche ; une couche sans épaisseur ou sans conductivité
    //    positive ne compte pas et perd son ancienne résistance.
    for (int l = PremièreCouche; l <= DernièreCouche; ++l) {
        if (l == LigneAxe)
            continue;
        const double e = ValeurCouche(feuille.texte(l, ColonneÉpaisseur));
        const double lambda = ValeurCouche(feuille.texte(l, ColonneConductivité));
        if (e > 0 && lambda > 0) {
            feuille.fixeTexte(l, ColonneRésistance, FormatMasque(e / lambda, QStringLiteral("##0.000")));
            const double x = Relue(feuille.texte(l, ColonneRésistance));
            (l < LigneAxe ? r.Rhaut : r.Rbas) += x;
            r.Rtotal += x;
        } else if (!EstBlanc(feuille.texte(l, ColonneRésistance))) {
            feuille.fixeTexte(l, ColonneRésistance, QString());
        }
    }

    // 2. Un côté sans couche : pas de partage de la chaleur.
    if (r.Rhaut == 0 || r.Rbas == 0) {
        VideColonnes(feuille, {ColonnePart, ColonneCoefficient, ColonneRésistanceCôté});
        r.fin = RésultatRésistances::Fin::CôtéSansCouche;
        r.indication = QStringLiteral("Il faut au moins une couche avec son épaisseur et sa conductivité "
                                      "au-dessus et au-dessous de l'axe des tubes pour calculer le partage "
                                      "de la chaleur et l'émission des tubes.");
        return r;
    }

    // 3. Part de la chaleur de chaque côté : la résistance de l'autre côté sur le tout.
    for (int l = PremièreCouche; l <= DernièreCouche; ++l) {
        if (l == LigneAxe)
            continue;
        const double part = (l < LigneAxe ? r.Rbas : r.Rhaut) / r.Rtotal;
        feuille.fixeTexte(l, ColonnePart, FormatMasque(part, QStringLiteral("#0.000")));
    }

    // 4. La position choisit les coefficients d'échange.
    const QString position = ValeurEnTête(feuille, LignePosition);
    if (SansBlancs(position).isEmpty()) {
        VideColonnes(feuille, {ColonneCoefficient, ColonneRésistanceCôté});
        r.fin = RésultatRésistances::Fin::PositionVide;
        r.indication = QStringLiteral("Les coefficients d'échange dépendent de la position du plancher : "
                                      "choisir le plancher dans la bibliothèque.");
        return r;
    }

    // 5 et 6. Coefficient d'échange et résistance de l'axe à l'air de chaque côté.
    for (int l = PremièreCouche; l <= DernièreCouche; ++l) {
        if (l == LigneAxe)
            continue;
        const bool haut = l < LigneAxe;
        const double s = ValeurNumérique(feuille.texte(l, ColonnePart));
        const double h = haut ? CoefficientHaut(position, s) : CoefficientBas(position, s);
        feuille.fixeTexte(l, ColonneCoefficient, FormatMasque(h, QStringLiteral("#0.00")));
        const double hLu = Relue(feuille.texte(l, ColonneCoefficient));
        const double côté = (haut ? r.Rhaut : r.Rbas) + 1 / hLu;
        feuille.fixeTexte(l, ColonneRésistanceCôté, FormatMasque(côté, QStringLiteral("#0.00")));
    }

    // 7. La ligne de l'axe se montre d'un seul tenant.
    for (int c = ColonneValeur; c < feuille.colonnes(); ++c)
        feuille.fixeTexte(LigneAxe, c, Blancs(9));
    return r;
}
