/*
 * Works out the tube-to-wall distance text for the sides of a room outline. A distance stored in
 * the room record wins when it reads as non-zero; otherwise the wall found under the middle of the
 * side selects one of the configured texts. Public functions number sides from 1, so the list
 * lookup subtracts one.
 */
#include "core/distances_pose.h"

#include "core/enregistrements.h"
#include "core/nombres.h"
#include "core/parois_pieces.h"
#include "core/plan_model.h"

namespace {

constexpr int ChampsAvantDistances = 16;
constexpr int LargeurDistance = 4;
constexpr int PasDistance = 5; // quatre caractères et leur « - »

const QString SansMur = QStringLiteral("0.00");

} // namespace

QString GenreSousCôté(const ModèlePlan& plan, const CôtéPièce& côté)
{
    const QPointF milieu = (côté.début + côté.fin) / 2.0;
    return ChercheParoiAuPoint(plan, milieu.x(), milieu.y(), true).genre;
}

QStringList GenresCôtés(const ModèlePlan& plan, const QList<CôtéPièce>& côtés)
{
    QStringList genres;
    genres.reserve(côtés.size());
    for (const CôtéPièce& c : côtés)
        genres.append(GenreSousCôté(plan, c));
    return genres;
}

std::optional<QString> DistancePoseCôté(const ModèlePlan& plan, const QList<CôtéPièce>& côtés, int numCôté,
                                        const DistancesPose& distances)
{
    if (numCôté < 1 || numCôté > côtés.size())
        return std::nullopt;
    const QString genre = GenreSousCôté(plan, côtés[numCôté - 1]);
    if (genre == GenresParoi::Extérieure)
        return distances.extérieure;
    if (genre == GenresParoi::Intérieure)
        return distances.intérieure;
    return SansMur;
}

QString DistanceStockéeCôté(const QString& enregistrement, int i)
{
    if (i < 1)
        return {};
    qsizetype p = -1;
    for (int k = 0; k < ChampsAvantDistances; ++k) {
        p = enregistrement.indexOf(SéparateurChamps, p + 1);
        if (p < 0)
            return {};
    }
    // With the sixteenth separator at index 40, side 3 is read from 41 + 5 × 2 = 51 to 54. Past
    // the end of the record, mid returns an empty string.
    return enregistrement.mid(p + 1 + qsizetype(PasDistance) * (i - 1), LargeurDistance);
}

QStringList DistancesTubeParoiPièce(const ModèlePlan& plan, const QString& enregistrement,
                                    const QList<CôtéPièce>& côtés, const DistancesPose& distances)
{
    QStringList r;
    r.reserve(côtés.size());
    for (int i = 1; i <= côtés.size(); ++i) {
        const QString stockée = DistanceStockéeCôté(enregistrement, i);
        // i stays between 1 and the number of sides, so DistancePoseCôté has an answer here and
        // the stored text merely completes the optional.
        if (ValeurNumérique(stockée) != 0)
            r.append(stockée);
        else
            r.append(DistancePoseCôté(plan, côtés, i, distances).value_or(stockée));
    }
    return r;
}
