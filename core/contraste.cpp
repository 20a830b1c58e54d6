/*
 * Measures contrast from sRGB luminances and, when a colour is too close to its background, moves
 * it step by step towards black or white until the wanted ratio is reached. CouleursTexteLisibles
 * decides which of the two colours moves and leaves the other untouched.
 */
#include "core/contraste.h"

#include <algorithm>
#include <cmath>

namespace {

double Linéaire(int composante)
{
    const double c = composante / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

quint32 Rvb(int r, int v, int b)
{
    return (quint32(r) << 16) | (quint32(v) << 8) | quint32(b);
}

} // namespace

double LuminanceRelative(quint32 rvb)
{
    return 0.2126 * Linéaire(int((rvb >> 16) & 0xFF)) + 0.7152 * Linéaire(int((rvb >> 8) & 0xFF))
           + 0.0722 * Linéaire(int(rvb & 0xFF));
}

double Contraste(quint32 rvb1, quint32 rvb2)
{
    const double a = LuminanceRelative(rvb1), b = LuminanceRelative(rvb2);
    // Ordering the luminances makes the arguments interchangeable, and 0.05 keeps the divisor
    // above zero for black.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

Couleur CouleurLisible(Couleur couleur, quint32 fondRVB, double voulu)
{
    const quint32 rvb = CouleurRVB(couleur);
    if (Contraste(rvb, fondRVB) >= voulu)
        return couleur;
    const int r = int((rvb >> 16) & 0xFF), v = int((rvb >> 8) & 0xFF), b = int(rvb & 0xFF);
    // Sur un fond clair, les trois composantes diminuent ensemble (même teinte, même
    // saturation) ; sur un fond sombre, elles vont ensemble vers le blanc.
    const bool fondClair = LuminanceRelative(fondRVB) >= 0.18;
    // Kept when no step is enough: on a background of luminance 0.18, black reaches only 0.23 /
    // 0.05 = 4.6, short of the default 6.
    Couleur lisible = fondClair ? Couleurs::Noir : Couleurs::Blanc;
    for (int pas = 1; pas <= 100; ++pas) {
        const double t = pas / 100.0;
        const auto vers = [&](int c) {
            // At t = 0.5, 200 becomes 100 on a light background, and 0 becomes 128 on a dark one.
            return int(std::lround(fondClair ? c * (1 - t) : c + (255 - c) * t));
        };
        const int r2 = vers(r), v2 = vers(v), b2 = vers(b);
        if (Contraste(Rvb(r2, v2, b2), fondRVB) >= voulu) {
            lisible = RVB(r2, v2, b2);
            break;
        }
    }
    return lisible;
}

CouleursTexte CouleursTexteLisibles(Couleur texte, Couleur fond)
{
    const quint32 texteRVB = CouleurRVB(texte), fondRVB = CouleurRVB(fond);
    if (Contraste(texteRVB, fondRVB) >= ContrasteTexteMinimal)
        return {texte, fond};
    const double lTexte = LuminanceRelative(texteRVB);
    // Un texte clair (blanc, rose pâle) sur un fond vif : le fond s'assombrit sous lui.
    if (lTexte > LuminanceRelative(fondRVB) && lTexte >= 0.18)
        return {texte, CouleurLisible(fond, texteRVB)};
    // In the return above the roles are swapped: the text serves as the background, and its
    // luminance of at least 0.18 makes CouleurLisible darken `fond`.
    return {CouleurLisible(texte, fondRVB), fond};
}
