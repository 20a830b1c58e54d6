#include "core/pas_pose.h"

#include "core/nombres.h"

std::optional<double> PasDePoseLu(const QString& texte)
{
    double pas = 0;
    if (!EstNombre(texte, &pas))
        return std::nullopt;
    // Au millionième près : « 0.4 » écrit avec ses arrondis reste dans la plage.
    constexpr double jeu = 1e-6;
    if (pas < PasDePoseMinimal - jeu || pas > PasDePoseMaximal + jeu)
        return std::nullopt;
    return pas;
}
