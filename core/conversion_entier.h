#pragma once
// Conversion d'un nombre calculé en entier : la seule conversion d'un double en entier du
// code de calcul, vérifiée (convertir un double hors de la portée du type est un
// comportement indéfini). Les raccourcis de core/nombres.h (`ArrondiPair`, `EnEntier16`,
// `EnEntier32`) passent par elle.

#include <cmath>
#include <concepts>
#include <limits>
#include <optional>

// L'arrondi : `Pair`, la moitié vers le voisin pair (2.5 → 2, 3.5 → 4, −2.5 → −2) ;
// `VersZéro`, la partie entière (7.9 → 7, −7.9 → −7) ; `Inférieur` et `Supérieur`,
// l'entier immédiatement inférieur ou supérieur, ou égal (−7.1 → −8, 7.1 → 8).
enum class Arrondi { Pair, VersZéro, Inférieur, Supérieur };

// L'entier, ou rien quand la valeur arrondie dépasse la portée de `Entier` ou n'est pas un
// nombre (infini, NaN).
template <std::integral Entier>
std::optional<Entier> EnEntier(double valeur, Arrondi arrondi = Arrondi::Pair)
{
    const double r = arrondi == Arrondi::Pair        ? std::nearbyint(valeur)
                     : arrondi == Arrondi::VersZéro  ? std::trunc(valeur)
                     : arrondi == Arrondi::Inférieur ? std::floor(valeur)
                                                     : std::ceil(valeur);
    // Bornes exactes en double : le minimum (0 ou −2^(n−1)) et le maximum plus un (2^n ou
    // 2^(n−1)), que le maximum lui-même (2^63 − 1…) ne serait pas.
    constexpr double minimum = double(std::numeric_limits<Entier>::min());
    constexpr double auDelà = 2.0 * double(std::numeric_limits<Entier>::max() / 2 + 1);
    if (!(r >= minimum && r < auDelà))
        return std::nullopt;
    return static_cast<Entier>(r);
}

// La même conversion, bornée : la valeur hors de portée donne le minimum ou le maximum de
// `Entier`, NaN donne 0.
template <std::integral Entier>
Entier EnEntierBorné(double valeur, Arrondi arrondi = Arrondi::Pair)
{
    if (const std::optional<Entier> e = EnEntier<Entier>(valeur, arrondi))
        return *e;
    if (std::isnan(valeur))
        return 0;
    return valeur < 0 ? std::numeric_limits<Entier>::min() : std::numeric_limits<Entier>::max();
}

// `valeur` quand c'est un entier (sans partie décimale) qui tient dans `Entier`, sinon rien.
template <std::integral Entier>
std::optional<Entier> EntierExact(double valeur)
{
    if (std::trunc(valeur) != valeur)
        return std::nullopt;
    return EnEntier<Entier>(valeur, Arrondi::VersZéro);
}
