#pragma once
// La barre d'outils de la fenêtre principale : les 32 boutons de commande `Command1(0)` à
// `Command1(31)`, chacun avec son infobulle, sa place dans le panneau latéral (twips), son
// appartenance au type de chauffage « Plancher chauffant » et le texte d'aide qu'il écrit
// dans la boîte d'aide. Ce que fait chaque bouton : `SessionÉditeur::Command1_Click`
// (commandes_barre.cpp).

#include <QString>

#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <span>

namespace BarreOutils {
inline constexpr int NombreBoutons = 32;
// Côté d'un bouton (twips).
inline constexpr int CôtéBouton = 420;
} // namespace BarreOutils

// Les boutons de la barre, `Command1(0)` à `Command1(31)` : la valeur est l'indice du bouton.
enum class BoutonBarre {
    MurExtérieur = 0,
    Cloison = 1,
    Tube = 2,
    Surface = 3,
    Gommer = 4,
    Déplacer = 5,
    VidéoAide = 6,
    Rotation = 7,
    CalculPlancher = 8,
    Couper = 9,
    Étendre = 10,
    TexteMultiple = 11,
    ZoomPlus = 12,
    ZoomMoins = 13,
    AimantExtrémité = 14,
    AimantCentre = 15,
    AimantPerpendiculaire = 16,
    AimantQuelconque = 17,
    AimantIntersection = 18,
    Boussole = 19,
    TubeDansLocal = 20,
    DéplacementVue = 21, // « Déplacement sur le dessin »
    Copier = 22,
    ÉchelleFond = 23,
    Épure = 24,
    Collecteur = 25,
    ImporterImage = 26,
    Imprimer = 27,
    EffacerImage = 28,
    DeuxTubes = 29,
    DeuxTubes30 = 30, // sans commande : jamais montré
    Bouton31 = 31,    // sans commande ni infobulle : jamais montré
};

// Le bouton d'indice i, quand i est de 0 à 31.
std::optional<BoutonBarre> BoutonDIndice(int indice);

// Un drapeau par bouton de la barre (actif, visible…), lu et écrit par le bouton.
class DrapeauxBarre {
public:
    bool& operator[](BoutonBarre b) { return m_drapeaux[std::size_t(b)]; }
    bool operator[](BoutonBarre b) const { return m_drapeaux[std::size_t(b)]; }
    void fixeTous(bool valeur) { m_drapeaux.fill(valeur); }
    // Les drapeaux dans l'ordre des indices.
    const std::array<bool, BarreOutils::NombreBoutons>& parIndice() const { return m_drapeaux; }
    bool operator==(const DrapeauxBarre&) const = default;

private:
    std::array<bool, BarreOutils::NombreBoutons> m_drapeaux{};
};

// Ce que la fenêtre montre d'un bouton et ce qu'il écrit dans la boîte d'aide.
struct DescriptionBoutonBarre {
    BoutonBarre bouton;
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
    // Montré dans la barre ; un bouton sans commande ne l'est jamais.
    bool montré = true;
};

// Les 32 boutons, dans l'ordre des indices.
std::span<const DescriptionBoutonBarre> DescriptionsBoutonsBarre();

// Lignes de la boîte d'aide jointes par un retour à la ligne (CR LF).
QString LignesAide(std::initializer_list<QString> lignes);

// La description d'un bouton.
const DescriptionBoutonBarre& DescriptionBouton(BoutonBarre bouton);
