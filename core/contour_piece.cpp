/*
 * Turns four coordinate lists, held as text, into the sides of an outline, then folds those sides
 * into canvas bounds, vertices, pixels or an area. Plan objects and the working copy both go
 * through CôtésPièce, so the same reading rules apply to them. The bounds and the polygon are
 * built by the same steps: project a side with CôtéSurCanevas, then add it with Étend, which also
 * numbers it.
 */
#include "core/contour_piece.h"

#include "core/conversion_entier.h"
#include "core/grille.h"
#include "core/liste_coordonnees.h"
#include "core/nombres.h"
#include "core/parois_pieces.h"
#include "core/plan_model.h"

#include <cmath>

namespace {

double EntréeOuZéro(const QList<double>& liste, qsizetype i)
{
    return i < liste.size() ? liste[i] : 0.0;
}

// Début de l'encombrement : la taille de la zone cliente pour les minimums, 0 pour les
// maximums.
Encombrement DépartEncombrement(double largeurClient, double hauteurClient)
{
    Encombrement e;
    e.XMin = largeurClient;
    e.YMin = hauteurClient;
    return e;
}

void Étend(Encombrement& e, const QLineF& c)
{
    // Counting comes first: both callers read NbCôtés right after this call as the number, from 1,
    // of the side just added.
    ++e.NbCôtés;
    // With a client width of 9000, starts at 300 and 12000 give XMin 300; if every start lies
    // beyond 9000, XMin stays 9000.
    if (c.x1() < e.XMin)
        e.XMin = c.x1();
    if (c.y1() < e.YMin)
        e.YMin = c.y1();
    if (c.x2() > e.XMax)
        e.XMax = c.x2();
    if (c.y2() > e.YMax)
        e.YMax = c.y2();
}

} // namespace

QList<CôtéPièce> CôtésPièce(const QString& x1, const QString& y1, const QString& x2, const QString& y2)
{
    const QList<double> débutsX = EntréesNumériques(x1);
    const QList<double> débutsY = LitListeCoordonnées(y1);
    const QList<double> finsX = LitListeCoordonnées(x2);
    const QList<double> finsY = LitListeCoordonnées(y2);
    QList<CôtéPièce> côtés;
    côtés.reserve(débutsX.size());
    // With four entries in X1 but three in Y2, the fourth side still exists and ends at y = 0.
    for (qsizetype i = 0; i < débutsX.size(); ++i)
        côtés.append({QPointF(débutsX[i], EntréeOuZéro(débutsY, i)),
                      QPointF(EntréeOuZéro(finsX, i), EntréeOuZéro(finsY, i))});
    return côtés;
}

QList<CôtéPièce> CôtésObjet(const ModèlePlan& plan, int k)
{
    if (k < 0 || k >= plan.nombreEmplacements())
        return {};
    return CôtésPièce(plan.ObjetX1.at(k).texte(), plan.ObjetY1.at(k).texte(), plan.ObjetX2.at(k).texte(),
                      plan.ObjetY2.at(k).texte());
}

QList<CôtéPièce> CôtésCopieTravail(const ModèlePlan& plan)
{
    return CôtésPièce(plan.CourantX1.texte(), plan.CourantY1.texte(), plan.CourantX2.texte(),
                      plan.CourantY2.texte());
}

QLineF CôtéSurCanevas(const VuePlan& vue, const CôtéPièce& côté)
{
    return {vue.versCanevas(côté.début), vue.versCanevas(côté.fin)};
}

Encombrement EncombrementSurface(const QList<CôtéPièce>& côtés, const VuePlan& vue, double largeurClient,
                                 double hauteurClient)
{
    Encombrement e = DépartEncombrement(largeurClient, hauteurClient);
    double plusLong = 0;
    for (const CôtéPièce& côté : côtés) {
        const QLineF c = CôtéSurCanevas(vue, côté);
        Étend(e, c);
        const double longueur = std::hypot(c.x2() - c.x1(), c.y2() - c.y1());
        if (longueur > plusLong) {
            plusLong = longueur;
            e.CôtéLePlusLong = e.NbCôtés;
        }
    }
    return e;
}

PolygoneCanevas PolygoneSurface(const QList<CôtéPièce>& côtés, const VuePlan& vue, double largeurClient,
                                double hauteurClient, int côtéAlignement)
{
    PolygoneCanevas p;
    p.encombrement = DépartEncombrement(largeurClient, hauteurClient);
    for (const CôtéPièce& côté : côtés) {
        const QLineF c = CôtéSurCanevas(vue, côté);
        Étend(p.encombrement, c);
        p.sommets.append(QPointF(EnSimple(c.x1()), EnSimple(c.y1())));
        // The pixel comes from the unreduced coordinate, not from the single-precision vertex
        // above, so that rounding does not enter it.
        p.pixels.append(QPoint(PixelDuCanevas(c.x1()), PixelDuCanevas(c.y1())));
        // A number of 0 or less, or above the count of sides, never matches and leaves the
        // alignment side empty.
        if (p.encombrement.NbCôtés == côtéAlignement)
            p.côtéAlignement = c;
    }
    return p;
}

int PixelDuCanevas(double canevas)
{
    const double pixels = ValeurNumérique(NombreEnTexte(canevas / 15.0));
    // A coordinate too large for int gives the nearest int limit, and NaN gives 0.
    return EnEntierBorné<int>(pixels);
}

double AireSurface(const QList<CôtéPièce>& côtés)
{
    QList<QPointF> sommets;
    sommets.reserve(côtés.size());
    // The ends are ignored, so a gap between one side's end and the next start does not change the
    // area.
    for (const CôtéPièce& c : côtés)
        sommets.append(c.début);
    return AirePièce(sommets);
}

void EcritAireSurface(Grille& propriétés, int ligne, double aire)
{
    if (ligne < 0 || ligne >= propriétés.lignes() || propriétés.colonnes() < 2)
        return;
    propriétés.fixeTexte(ligne, 0, QStringLiteral("Surface (m²)"));
    propriétés.fixeTexte(ligne, 1, FormatMasque(aire, QStringLiteral("###,##0.00")));
}
