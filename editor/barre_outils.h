#pragma once
// La barre d'outils de la fenêtre principale : les 32 boutons de commande `Command1(0)` à
// `Command1(31)`, chacun avec son infobulle, sa place dans le panneau latéral (twips), son
// appartenance au type de chauffage « Plancher chauffant » et le texte d'aide qu'il écrit
// dans la boîte d'aide. Ce que fait chaque bouton : `CommandesBarre` (commandes_barre.h).

#include <QString>

#include <initializer_list>
#include <span>

namespace BarreOutils {

inline constexpr int NombreBoutons = 32;
// Côté d'un bouton (twips).
inline constexpr int CôtéBouton = 420;

// Indices des boutons que d'autres parties du programme nomment.
inline constexpr int MurExtérieur = 0;
inline constexpr int Cloison = 1;
inline constexpr int Tube = 2;
inline constexpr int Surface = 3;
inline constexpr int Gommer = 4;
inline constexpr int Déplacer = 5;
inline constexpr int VidéoAide = 6;
inline constexpr int Rotation = 7;
inline constexpr int CalculPlancher = 8;
inline constexpr int Couper = 9;
inline constexpr int Étendre = 10;
inline constexpr int TexteMultiple = 11;
inline constexpr int ZoomPlus = 12;
inline constexpr int ZoomMoins = 13;
inline constexpr int AimantExtrémité = 14;
inline constexpr int AimantCentre = 15;
inline constexpr int AimantPerpendiculaire = 16;
inline constexpr int AimantQuelconque = 17;
inline constexpr int AimantIntersection = 18;
inline constexpr int Boussole = 19;
inline constexpr int TubeDansLocal = 20;
inline constexpr int DéplacementVue = 21;  // « Déplacement sur le dessin »
inline constexpr int Copier = 22;
inline constexpr int ÉchelleFond = 23;
inline constexpr int Épure = 24;
inline constexpr int Collecteur = 25;
inline constexpr int ImporterImage = 26;
inline constexpr int Imprimer = 27;
inline constexpr int EffacerImage = 28;
inline constexpr int DeuxTubes = 29;
inline constexpr int DeuxTubes30 = 30; // sans commande
inline constexpr int Bouton31 = 31;    // sans commande ni infobulle

} // namespace BarreOutils

struct BoutonBarreOutils {
    int indice;
    QString infoBulle;        // vide : pas d'infobulle
    int gauche;               // place dans son conteneur (twips)
    int haut;
    bool dansCadre;           // dans le cadre `Frame1` plutôt que sur le panneau
    bool plancherChauffant;   // offert seulement sous le type « Plancher chauffant »
    bool inactifAuDépart;     // désactivé dès la création de la fenêtre
    // Texte d'aide écrit dans la boîte d'aide quand la commande s'arme, lignes séparées
    // par CR LF ; vide : le bouton n'en écrit pas. Celui du tube dans le local n'est
    // écrit que quand la fin du tube est dans une pièce.
    QString aide = {};
};

// Les 32 boutons, dans l'ordre des indices.
std::span<const BoutonBarreOutils> BoutonsBarreOutils();

// Lignes de la boîte d'aide jointes par un retour à la ligne (CR LF).
QString LignesAide(std::initializer_list<QString> lignes);

// Le bouton d'indice i (0 à 31).
const BoutonBarreOutils& BoutonBarre(int indice);
