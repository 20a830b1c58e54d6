#pragma once
// Liste d'affichage du diagramme solaire : ce que le redessin trace, dans l'ordre, en
// pixels de l'image (y vers le bas). Un peintre (ui/) la trace sur une image ; les tests
// la lisent en nombres.

#include "core/couleurs.h"
#include "core/surface_dessin.h" // PointDessin
#include "core/texte_sur_dessin.h" // PoliceTexte

#include <QList>
#include <QString>

#include <variant>

// Allure d'un trait.
enum class AllureTrait {
    Plein,
    Pointillé,        // points d'un pixel
    TiretsLongs,      // 15, 4, 15, 4 pixels
    TiretCourtLong,   // 5, 2, 15, 2 pixels
};

// Bouts d'un trait : carrés coupés au point (plats) ou arrondis.
enum class BoutTrait { Plat, Rond };

struct TraitAffiché {
    PointDessin début;
    PointDessin fin;
    Couleur couleur = Couleurs::Noir;
    double épaisseur = 1; // pixels
    AllureTrait allure = AllureTrait::Plein;
    BoutTrait bout = BoutTrait::Rond;
    bool operator==(const TraitAffiché&) const = default;
};

struct CercleAffiché {
    PointDessin centre;
    double rayon = 0;
    Couleur couleur = Couleurs::Noir;
    double épaisseur = 1;
    AllureTrait allure = AllureTrait::Plein;
    bool operator==(const CercleAffiché&) const = default;
};

// Polygone rempli d'une couleur unie, sans contour, en remplissage alterné.
struct PolygoneAffiché {
    QList<PointDessin> sommets;
    Couleur remplissage = Couleurs::Noir;
    bool operator==(const PolygoneAffiché&) const = default;
};

// Texte dont le coin haut gauche de la cellule non tournée est `coin`, tourné autour de
// ce coin de l'angle de sa police (degrés, sens inverse des aiguilles d'une montre).
struct TexteAffiché {
    QString texte;
    PointDessin coin;
    PoliceTexte police;
    Couleur couleur = Couleurs::Noir;
};

using ÉlémentAffiché = std::variant<TraitAffiché, CercleAffiché, PolygoneAffiché, TexteAffiché>;
using ListeAffichage = QList<ÉlémentAffiché>;
