/*
 * Reads the rooms of a plan and answers geometric questions about them for the loop calculation.
 * The free functions decode a room's record on each call. LocauxPlan instead projects all contours
 * onto the canvas once, in its constructor, and its queries search those stored copies in object
 * order. It holds the plan by reference, so the plan must outlive it, and a new instance is needed
 * after a change of zoom, scrolling or contours.
 */
#include "floorheating/locaux_boucles.h"

#include "core/contour_piece.h"
#include "core/conversion_entier.h"
#include "core/enregistrement_piece.h"
#include "core/enregistrements.h"
#include "core/genres_objets.h"
#include "core/nombres.h"
#include "core/plan_model.h"
#include "core/region_polygone.h"

#include <algorithm>
#include <cmath>

namespace {

bool EstPièce(const ModèlePlan& plan, int k)
{
    return plan.ObjetPrimitive.at(k).texte() == Primitives::PolyLigne
        && plan.ObjetType.at(k).texte() == TypesObjets::Surface;
}

int Entier(double v)
{
    return EnEntierBorné<int>(v);
}

} // namespace

std::optional<CaractéristiquesLocal> LocalCaractéristiques(const ModèlePlan& plan, int indice)
{
    if (indice <= 0 || indice >= plan.nombreEmplacements())
        return std::nullopt;
    const QString& e = plan.ObjetPièce.at(indice);
    const QStringList champs = ChampsTerminés(e, SéparateurChamps);
    if (champs.isEmpty())
        return std::nullopt;
    CaractéristiquesLocal c;
    // Decimals are cut off, and a number that does not convert to an int counts as 0, which ends
    // the reading just below.
    c.NbCôtés = EnEntier<int>(ValeurNumérique(champs.at(0)), Arrondi::VersZéro).value_or(0);
    if (c.NbCôtés == 0)
        return c;
    // Index 11 is the highest one read, hence twelve fields at least.
    if (champs.size() < 12)
        return std::nullopt;
    c.CôtéSélection = champs.at(1);
    c.PièceNom = NomMontré(champs.at(2));
    c.Pas = champs.at(3);
    c.Température = champs.at(4);
    c.sens1 = champs.at(5);
    c.sens2 = champs.at(6);
    c.sensX = champs.at(7);
    c.sensY = champs.at(8);
    c.PlancherTau = float(ValeurNumérique(champs.at(11)));
    return c;
}

QString DéperditionsPièce(const ModèlePlan& plan, int indice)
{
    if (indice <= 0 || indice >= plan.nombreEmplacements())
        return {};
    const QString& d = plan.ObjetPièceDonnées.at(indice);
    // Without a separator the whole text is returned.
    return d.left(d.indexOf(SéparateurParties) < 0 ? d.size() : d.indexOf(SéparateurParties));
}

QString TypePlancherPièce(const ModèlePlan& plan, int indice)
{
    if (indice <= 0 || indice >= plan.nombreEmplacements())
        return {};
    return Partie(plan.ObjetPièceDonnées.at(indice), 4).value_or(QString());
}

QList<int> PiècesAuPlancherChauffant(const ModèlePlan& plan)
{
    QList<int> pièces;
    for (int k = 1; k <= plan.IndiceObjetEnCours() && k < plan.nombreEmplacements(); ++k) {
        // A floor type made only of whitespace counts as not chosen.
        if (EstPièce(plan, k) && !TypePlancherPièce(plan, k).trimmed().isEmpty())
            pièces << k;
    }
    return pièces;
}

QHash<int, QString> NomsDesPièces(const ModèlePlan& plan)
{
    QList<std::pair<int, QString>> pièces;
    QHash<QString, int> nombre;
    // The first pass counts each name, because the first room can only be given a rank once a
    // later namesake is known. Rooms whose record cannot be read get no entry.
    for (int k = 1; k <= plan.IndiceObjetEnCours() && k < plan.nombreEmplacements(); ++k) {
        if (!EstPièce(plan, k))
            continue;
        const std::optional<CaractéristiquesLocal> c = LocalCaractéristiques(plan, k);
        if (!c)
            continue;
        pièces.append({k, c->PièceNom});
        ++nombre[c->PièceNom];
    }
    QHash<int, QString> noms;
    QHash<QString, int> rang;
    for (const auto& [k, nom] : pièces) {
        const int r = ++rang[nom];
        if (nombre.value(nom) < 2)
            noms.insert(k, nom);
        else
            noms.insert(k, r == 1 ? QStringLiteral("%1 (1re de ce nom)").arg(nom)
                                  : QStringLiteral("%1 (%2e de ce nom)").arg(nom).arg(r));
    }
    return noms;
}

double MesureSurface(const ModèlePlan& plan, int indice)
{
    return AireSurface(CôtésObjet(plan, indice));
}

std::optional<QPointF> IntersectionTronçons(QPointF a1, QPointF b1, QPointF a2, QPointF b2)
{
    // Coordinates are narrowed to float before the test, so the result has single precision
    // although it is returned as a QPointF.
    const auto point = [](QPointF p) { return PointPlan{float(p.x()), float(p.y()), true}; };
    const PointPlan i = IntersectionSegments({point(a1), point(b1)}, {point(a2), point(b2)});
    if (!i.Valide)
        return std::nullopt;
    return QPointF(i.X, i.Y);
}

LocauxPlan::LocauxPlan(const ModèlePlan& plan)
    : m_plan(plan)
{
    const VuePlan& vue = plan.vue;
    for (int k = 1; k <= plan.IndiceObjetEnCours() && k < plan.nombreEmplacements(); ++k) {
        if (!EstPièce(plan, k))
            continue;
        Local l;
        l.indice = k;
        const QList<CôtéPièce> côtés = CôtésObjet(plan, k);
        for (const CôtéPièce& c : côtés) {
            const QPointF a(float(vue.canevasX(c.début.x())), float(vue.canevasY(c.début.y())));
            const QPointF b(float(vue.canevasX(c.fin.x())), float(vue.canevasY(c.fin.y())));
            l.sommets << QPoint(Entier(a.x()), Entier(a.y()));
            // Normalising matters for sides drawn leftwards or upwards, whose rectangle would
            // otherwise have a negative size.
            m_côtés << CôtéCanevas{a, b, QRectF(a, b).normalized(), k};
        }
        if (!l.sommets.isEmpty()) {
            // One-unit squares keep the extreme vertices inside the box: (0,0) and (10,5) give 11
            // × 6, which contains (10,5).
            QRect boîte(l.sommets.first(), QSize(1, 1));
            for (const QPoint& p : l.sommets)
                boîte |= QRect(p, QSize(1, 1));
            l.boîte = boîte;
        }
        // A room without sides is still counted by nombre(), but its empty box never contains a
        // point.
        m_locaux << l;
    }
    m_noms = NomsDesPièces(plan);
}

int LocauxPlan::PointDansSurface(QPointF canevas) const
{
    const QPoint p(Entier(canevas.x()), Entier(canevas.y()));
    for (const Local& l : m_locaux) {
        // The box test spares the full contour test for distant rooms.
        if (l.boîte.contains(p) && PointDansRégion(l.sommets, p))
            return l.indice;
    }
    return 0;
}

int LocauxPlan::PièceAuBord(QPointF p, int préférée) const
{
    constexpr double Tolérance = 1.0; // unité du canevas
    int trouvée = 0;
    for (const CôtéCanevas& c : m_côtés) {
        // A horizontal or vertical side has a flat box, in which contains() finds nothing; the
        // margin gives it thickness.
        if (!c.boîte.adjusted(-Tolérance, -Tolérance, Tolérance, Tolérance).contains(p))
            continue;
        const QPointF d = c.b - c.a;
        const double l2 = d.x() * d.x() + d.y() * d.y();
        // Position of the nearest point along the side, held between its ends. With a = (0,0), b =
        // (10,0) and p = (10.6,0.5), 1.06 becomes 1, the nearest point is (10,0) and the distance
        // 0.78 is accepted. A side of zero length uses its start.
        const double u = l2 > 0 ? std::clamp(((p.x() - c.a.x()) * d.x() + (p.y() - c.a.y()) * d.y()) / l2, 0.0, 1.0)
                                : 0.0;
        const QPointF proche = c.a + d * u;
        if (std::hypot(p.x() - proche.x(), p.y() - proche.y()) > Tolérance)
            continue;
        if (c.pièce == préférée)
            return préférée;
        // The search goes on after a first match, since a side of the preferred room may come
        // later.
        if (trouvée == 0)
            trouvée = c.pièce;
    }
    return trouvée;
}

QString LocauxPlan::nom(int indice) const
{
    return m_noms.value(indice);
}
