/*
 * Follows a loop's tube through the rooms and either returns its pieces or a sentence saying why
 * it is refused. ParcoursVérifié runs the checks in order and stops at the first refusal: a bend
 * that turns back without fitting, a path that enters no room, then a passage of negative length.
 * The bend check works on the drawn sides alone, while the other two need the path computed with
 * the bend radius. A refused tube is followed again with a zero radius, to find the room it is
 * attached to.
 */
#include "floorheating/trace_refuse.h"

#include "core/contour_piece.h"
#include "core/coude_jonction.h"
#include "core/plan_model.h"
#include "floorheating/feuille_boucle.h"
#include "floorheating/locaux_boucles.h"

#include <QLineF>

#include <algorithm>

namespace {

QString Mètres(double unitésDuPlan)
{
    return TexteMasque(unitésDuPlan / 100, "0.00");
}

// « au point n° 4 (à 6.20 m du départ de la boucle, en suivant son tracé) »
QString Point(const QList<CôtéPièce>& côtés, int point)
{
    return QStringLiteral("point n° %1 (à %2 m du départ de la boucle, en suivant son tracé)")
        .arg(QString::number(point + 1), TexteMasque(LongueurTracéeJusquÀ(côtés, point), "0.00"));
}

// Needs at least one side, because it reads the last one; ParcoursVérifié tests this before
// calling.
std::optional<QString> CoudeEnArrière(const LocauxPlan& locaux, const QList<CôtéPièce>& côtés, double rayon)
{
    QList<QPointF> points;
    for (const CôtéPièce& c : côtés)
        points << c.début;
    // n sides laid end to end give n + 1 points, so the index of the refused vertex can be passed
    // to Point unchanged.
    points << côtés.last().fin;
    const std::optional<CoudeImpossible> refus = CoudeQuiRepartEnArrière(points, float(rayon));
    if (!refus)
        return std::nullopt;
    const VuePlan& vue = locaux.plan().vue;
    // The point is in plan units and is converted to canvas coordinates for the room lookup; a
    // result of 0 leaves the room out of the message.
    const int pièce = locaux.PointDansSurface(
        QPointF(float(vue.canevasX(refus->point.x())), float(vue.canevasY(refus->point.y()))));
    const QString où = pièce != 0 ? QStringLiteral(", dans la pièce « %1 »").arg(locaux.nom(pièce)) : QString();
    return QStringLiteral("son tube repart en arrière au %1%2, et son coude n'y tient pas : au rayon de courbure de "
                          "%3 m, il prend %4 m de tube de chaque côté du point, plus que son côté de %5 m n'en a. Un "
                          "tube qui revient sur ses pas se trace exactement sur le côté d'avant (un demi-tour) ; sinon, "
                          "ouvrir l'angle ou allonger ses côtés")
        .arg(Point(côtés, refus->sommet), où, Mètres(rayon), Mètres(refus->coupe), Mètres(refus->place));
}

// Le premier passage dans une pièce que ses coudes rendraient plus court que rien : sa pièce,
// la longueur tracée qu'il y passe, le plus serré de ses coudes et ce que ses coudes prennent.
std::optional<QString> PassageNégatif(const QList<MorceauTube>& morceaux, const QList<CôtéPièce>& côtés,
                                      double rayon)
{
    for (const MorceauTube& m : morceaux) {
        if (m.longueur >= 0)
            continue;
        double tracée = 0;
        for (const LigneSegment& l : m.lignes)
            tracée += l.longueur;
        // Les coudes du passage sont aux bouts de ses lignes qui finissent un segment du tube ;
        // le plus serré est celui qui coupe le plus.
        int coude = -1, coudes = 0;
        // Starting below zero lets a bend that cuts nothing still be named when it is the only
        // one.
        float coupe = -1;
        for (qsizetype j = 0; j + 1 < m.lignes.size() && j + 1 < m.segments.size(); ++j) {
            // Two successive lines of the same segment are one straight run split in two, not a
            // bend. With segments 2, 2, 3 the only bend is at the end of segment 2, so coude is 3
            // and the message shows point n° 4.
            if (m.segments[j] == m.segments[j + 1])
                continue;
            ++coudes;
            if (m.lignes[j].coupeFin > coupe) {
                coupe = m.lignes[j].coupeFin;
                coude = m.segments[j] + 1;
            }
        }
        const QString autour = coude >= 0 ? QStringLiteral(", autour de son coude du %1").arg(Point(côtés, coude))
                                          : QString();
        const QString où = DansUnePièce(m) ? QStringLiteral("dans la pièce « %1 »").arg(m.local)
                                           : QStringLiteral("hors de toute pièce");
        return QStringLiteral("son tube ne passe que %1 m %2%3 : au rayon de courbure de %4 m, %5 le tube de %6 m, "
                              "plus qu'il n'y en passe ; écarter ce coude du côté de la pièce")
            .arg(TexteMasque(tracée, "0.00"), où, autour, Mètres(rayon),
                 coudes > 1 ? QStringLiteral("ses coudes y raccourcissent") : QStringLiteral("son coude y raccourcit"),
                 TexteMasque(tracée - m.longueur, "0.00"));
    }
    return std::nullopt;
}

// La pièce où le tube passe le plus de longueur tracée (la première à égalité).
int PièceDuTracé(const LocauxPlan& locaux, int k)
{
    // A zero radius takes nothing off at the bends, so drawn lengths are compared. The strict
    // comparison keeps the first passage on a tie, and 0 remains when no passage lies in a room.
    int pièce = 0;
    double plusLongue = 0;
    for (const MorceauTube& m : ParcoursTube(locaux, k, 0)) {
        if (DansUnePièce(m) && m.longueur > plusLongue) {
            plusLongue = m.longueur;
            pièce = m.indiceLocal;
        }
    }
    return pièce;
}

} // namespace

// Sides of 300 and 400 plan units give 0 m at point 0, 3 m at point 1 and 7 m at point 2; an index
// past the end gives the whole length.
double LongueurTracéeJusquÀ(const QList<CôtéPièce>& côtés, int point)
{
    double longueur = 0;
    for (int i = 0; i < point && i < côtés.size(); ++i)
        longueur += QLineF(côtés[i].début, côtés[i].fin).length();
    return longueur / 100;
}

TubeParcouru ParcoursVérifié(const LocauxPlan& locaux, int k, double rayonCourbure)
{
    TubeParcouru t;
    const QList<CôtéPièce> côtés = CôtésObjet(locaux.plan(), k);
    if (!côtés.isEmpty())
        t.refus = CoudeEnArrière(locaux, côtés, rayonCourbure);
    if (!t.refus) {
        t.morceaux = ParcoursTube(locaux, k, rayonCourbure);
        // none_of is true for an empty list, so a tube with no pieces at all is refused here too.
        if (std::none_of(t.morceaux.begin(), t.morceaux.end(), DansUnePièce))
            t.refus = QStringLiteral("son tube ne passe dans aucune pièce du plan");
        else
            t.refus = PassageNégatif(t.morceaux, côtés, rayonCourbure);
    }
    if (t.refus) {
        t.morceaux.clear();
        t.pièce = PièceDuTracé(locaux, k);
    }
    return t;
}
