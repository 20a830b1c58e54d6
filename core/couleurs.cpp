#include "core/couleurs.h"

#include "core/conversion_entier.h"

#include <cmath>

quint32 CouleurRVB(Couleur c)
{
    if (EstCouleurSystème(c)) {
        // Palette système classique, index 0 à 30.
        static constexpr quint32 palette[] = {
            0xC8C8C8, // 0 barre de défilement
            0x3A6EA5, // 1 bureau
            0x0A246A, // 2 titre actif
            0x808080, // 3 titre inactif
            0xF0F0F0, // 4 menu
            0xFFFFFF, // 5 fond des fenêtres
            0x646464, // 6 cadre
            0x000000, // 7 texte des menus
            0x000000, // 8 texte des fenêtres
            0xFFFFFF, // 9 texte des titres
            0xB4B4B4, // 10 bordure active
            0xF4F7FC, // 11 bordure inactive
            0xABABAB, // 12 fond d'application
            0x3399FF, // 13 sélection
            0xFFFFFF, // 14 texte sélectionné
            0xF0F0F0, // 15 face des boutons
            0xA0A0A0, // 16 ombre des boutons
            0x6D6D6D, // 17 texte grisé
            0x000000, // 18 texte des boutons
            0x434E54, // 19 texte des titres inactifs
            0xFFFFFF, // 20 lumière des boutons
            0x696969, // 21 ombre 3D sombre
            0xE3E3E3, // 22 lumière 3D
            0x000000, // 23 texte des infobulles
            0xFFFFE1, // 24 fond des infobulles
            0xB5B5B5, // 25
            0x0066CC, // 26 lien
            0xB9D1EA, // 27 dégradé titre actif
            0xD7E4F2, // 28 dégradé titre inactif
            0x3399FF, // 29 menu en surbrillance
            0xF0F0F0, // 30 barre de menu
        };
        const quint32 index = quint32(c) & 0xFFu;
        return index < sizeof(palette) / sizeof(palette[0]) ? palette[index] : 0xFFFFFF;
    }
    const quint32 v = quint32(c) & 0xFFFFFFu;
    const quint32 r = v & 0xFF, g = (v >> 8) & 0xFF, b = (v >> 16) & 0xFF;
    return (r << 16) | (g << 8) | b;
}

std::optional<Couleur> CouleurDeNombre(double valeur)
{
    const std::optional<qint64> r = EnEntier<qint64>(valeur);
    if (!r || *r < CouleurÉcriteMin || *r > CouleurÉcriteMax)
        return std::nullopt;
    return Couleur(quint32(*r));
}

Couleur CouleurOuDéfaut(double valeur, Couleur défaut)
{
    return CouleurDeNombre(valeur).value_or(défaut);
}
