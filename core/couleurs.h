#pragma once
// Couleurs telles que les fichiers et les grilles les gardent : des entiers &HBBGGRR
// (bleu dans l'octet haut, rouge dans l'octet bas) et les couleurs système &H8000xxxx
// (négatives en 32 bits signés). Les vues les traduisent en RGB par `CouleurRVB`.

#include <QtGlobal>

#include <limits>
#include <optional>

using Couleur = qint32;

namespace Couleurs {
inline constexpr Couleur Noir = 0x000000;
inline constexpr Couleur Blanc = 0xFFFFFF;
inline constexpr Couleur Rouge = 0x0000FF;
inline constexpr Couleur Vert = 0x00FF00;
inline constexpr Couleur Bleu = 0xFF0000;
inline constexpr Couleur Jaune = 0x00FFFF;
// Couleurs système (index dans l'octet bas).
inline constexpr Couleur SystèmeFenêtre = Couleur(0x80000005u);      // fond des fenêtres
inline constexpr Couleur SystèmeTexteFenêtre = Couleur(0x80000008u); // texte des fenêtres
inline constexpr Couleur SystèmeBouton = Couleur(0x8000000Fu);       // face des boutons
inline constexpr Couleur SystèmeTexteBouton = Couleur(0x80000012u);  // texte des boutons
inline constexpr Couleur SystèmeSélection = Couleur(0x8000000Du);    // fond de sélection
inline constexpr Couleur SystèmeTexteSélection = Couleur(0x8000000Eu);
inline constexpr Couleur SystèmeInfoBulle = Couleur(0x80000018u);    // fond des infobulles
inline constexpr Couleur SystèmeFondAppli = Couleur(0x8000000Cu);    // fond d'application
inline constexpr Couleur SystèmeOmbreBouton = Couleur(0x80000010u);
} // namespace Couleurs

// Couleur &HBBGGRR à partir des composantes.
constexpr Couleur RVB(int r, int v, int b)
{
    return Couleur((r & 0xFF) | ((v & 0xFF) << 8) | ((b & 0xFF) << 16));
}

// Valeur 0xRRGGBB à afficher (les couleurs système prennent la palette Windows
// classique, une couleur hors norme garde ses trois octets bas).
quint32 CouleurRVB(Couleur c);

// Bornes d'une couleur écrite en nombre (fichier, réglage) : un entier 32 bits signé (les
// couleurs système sont négatives), ou écrit sans signe jusqu'à 2^32 − 1.
inline constexpr qint64 CouleurÉcriteMin = std::numeric_limits<qint32>::min();
inline constexpr qint64 CouleurÉcriteMax = std::numeric_limits<quint32>::max();

// La lecture de toute couleur écrite en nombre : le nombre arrondi à l'entier (la moitié
// vers le pair) quand il tient dans les bornes ci-dessus ; rien sinon (hors bornes,
// infini, pas un nombre).
std::optional<Couleur> CouleurDeNombre(double valeur);
// La même, ou `défaut` pour un nombre qui n'est pas une couleur : pour les valeurs déjà
// vérifiées à leur lecture, que rien ne doit pouvoir rendre indéfinies.
Couleur CouleurOuDéfaut(double valeur, Couleur défaut);

// Est-ce une couleur système (&H8000xxxx) ?
inline bool EstCouleurSystème(Couleur c) { return (quint32(c) & 0xFF000000u) == 0x80000000u; }
