#include "floorheating/trace_refuse.h"

#include "core/contour_piece.h"
#include "core/coude_jonction.h"
#include "core/plan_model.h"
#include "floorheating/feuille_boucle.h"
#include "floorheating/locaux_boucles.h"

namespace {

QString Mètres(double unitésDuPlan)
{
    return TexteMasque(unitésDuPlan / 100, "0.00");
}

} // namespace

std::optional<QString> CoudeEnArrièreRefusé(const LocauxPlan& locaux, int k, double rayonCourbure)
{
    const ModèlePlan& plan = locaux.plan();
    const QList<CôtéPièce> côtés = CôtésObjet(plan, k);
    if (côtés.isEmpty())
        return std::nullopt;
    QList<QPointF> points;
    for (const CôtéPièce& c : côtés)
        points << c.début;
    points << côtés.last().fin;
    const std::optional<CoudeImpossible> refus = CoudeQuiRepartEnArrière(points, float(rayonCourbure));
    if (!refus)
        return std::nullopt;
    const VuePlan& vue = plan.vue;
    const int pièce = locaux.PointDansSurface(
        QPointF(float(vue.canevasX(refus->point.x())), float(vue.canevasY(refus->point.y()))));
    const QString où = pièce != 0 ? QStringLiteral(", dans la pièce « %1 »").arg(locaux.nom(pièce)) : QString();
    return QStringLiteral("son tube repart en arrière au point n° %1 (x = %2 m, y = %3 m)%4, et son coude n'y tient "
                          "pas : au rayon de courbure de %5 m, il prend %6 m de tube de chaque côté du point, plus que "
                          "son côté de %7 m n'en a. Un tube qui revient sur ses pas se trace exactement sur le côté "
                          "d'avant (un demi-tour) ; sinon, ouvrir l'angle ou allonger ses côtés")
        .arg(QString::number(refus->sommet + 1), Mètres(refus->point.x()), Mètres(refus->point.y()), où,
             Mètres(rayonCourbure), Mètres(refus->coupe), Mètres(refus->place));
}

std::optional<QString> TronçonNégatif(const QList<MorceauTube>& morceaux)
{
    for (qsizetype i = 0; i < morceaux.size(); ++i) {
        if (morceaux[i].longueur >= 0)
            continue;
        return QStringLiteral("son tronçon n° %1, dans la pièce « %2 », mesurerait %3 m : un coude tracé tout près "
                              "d'un côté de la pièce y prend plus de tube que le tronçon n'en passe ; écarter ce coude "
                              "du côté de la pièce")
            .arg(QString::number(i + 1), morceaux[i].local, TexteMasque(morceaux[i].longueur, "0.00"));
    }
    return std::nullopt;
}
