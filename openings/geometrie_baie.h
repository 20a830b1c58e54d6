#pragma once
// Géométrie d'une baie (fenêtre ou porte-fenêtre) à partir de ses dimensions hors tout :
// les surfaces et longueurs de joint que la saisie des fenêtres écrit dans le bloc de la
// feuille des coefficients U, la surface d'ouvrant proposée et le schéma à l'échelle.
//
// De haut en bas : un coffre de volet roulant intégré Hc sur toute la largeur L ; le
// dormant (montants et traverse haute de largeur e) ; une imposte Hi ; les N vantaux,
// séparés par des meneaux de 1.5·e ; une allège Ha ; l'appui Hs. Une traverse de largeur e
// sépare le vitrage de l'imposte et de l'allège quand elles existent.
//
//   n  = 1 + (Ha > 0) + (Hi > 0)             Wp = L − 2e
//   Hg = H − Hc − Ha − Hi − n·e − Hs          Wg = Wp − 1.5·e·(N − 1)
//   Ai = Wp·Hi   Av = Wg·Hg   Ac = L·Hc
//   Aa = Wp·Ha (fenêtre), Wg·Ha (porte-fenêtre), rien sans genre choisi
//   Am = L·H − Ai − Av − Aa − Ac
//   Hv = Hg (+ Ha si l'allège est vitrée) (+ Hi si l'imposte est vitrée)
//   Lv = 2·N·(Wg/N + Hg)   Li = 2·(Wp + Hi)
//   La = 2·(Wp + Ha) (fenêtre), 2·(Wg + Ha) + 2·N·Ha (porte-fenêtre)
//   ouvrant proposé = 1.25 × (Av affiché + Ai affiché si l'imposte est ouvrante)
//
// Les saisies se lisent avec la virgule décimale acceptée. Résultats en « ##0.000 »,
// ouvrant en « ##0.00 », toujours avec le point.
//
// « Faux » dans toutes les cases calculées : N nul, une surface négative (menuiserie
// comprise), ou une hauteur ou une largeur vitrée nulle ou négative (deux valeurs négatives
// donneraient une surface vitrée positive).

#include "core/couleurs.h"

#include <QString>

#include <array>

class SurfaceDessin;

enum class GenreBaie { Aucun, Fenêtre, PorteFenêtre };

// Les huit cases de saisie, dans l'ordre des boîtes `Text1(0)` à `Text1(7)`.
namespace SaisieBaie {
enum : int { Vantaux = 0, Largeur, Hauteur, Coffre, Allège, Imposte, Dormants, Appui, Nombre };
}

// Les dix cases calculées, dans l'ordre des boîtes `Text1(8)` à `Text1(17)`.
namespace CalculéBaie {
enum : int {
    Menuiserie = 0,
    VitréeVantaux,
    JointVantaux,
    Imposte,
    JointImposte,
    Allège,
    JointAllège,
    Coffre,
    HauteurVitrée,
    LargeurVitrée,
    Nombre
};
}

struct EntréesBaie {
    std::array<QString, SaisieBaie::Nombre> textes;
    GenreBaie genre = GenreBaie::Aucun;
    bool allègePleine = false;    // Check1
    bool impostePleine = false;   // Check2
    bool imposteOuvrante = false; // Check3
};

struct RésultatsBaie {
    bool faux = false;
    // Textes des cases calculées ; vide : case non écrite (pas d'imposte, pas d'allège).
    std::array<QString, CalculéBaie::Nombre> textes;
    // Surface d'ouvrant proposée (« ##0.00 »), vide quand le calcul est faux.
    QString ouvrant;
    // Schéma : montré seulement pour une baie de largeur et de hauteur non nulles et assez
    // grande pour son échelle (twips par mètre, sur 16 bits).
    bool schéma = false;
    int échelle = 0;
};

// Nombre lu dans une saisie (virgule acceptée) ; 0 sans nombre.
double ValeurBaie(const QString& texte);

RésultatsBaie CalculBaie(const EntréesBaie& entrées);

// Largeur et hauteur du schéma, en twips (1.5 % plus large que la baie).
double LargeurSchéma(const EntréesBaie& entrées, int échelle);
double HauteurSchéma(const EntréesBaie& entrées, int échelle);

// Dessine le schéma d'une baie dont le calcul montre le schéma, origine au coin haut
// gauche ; `indexCliqué` : la case dont la cote est tracée (1 largeur, 2 hauteur,
// 3 coffre, 4 allège, 5 imposte, autre : aucune).
void DessineSchémaBaie(SurfaceDessin& surface, const EntréesBaie& entrées, const RésultatsBaie& résultats,
                       int indexCliqué);

namespace CouleursBaie {
inline constexpr Couleur Coffre = RVB(0, 160, 255);
inline constexpr Couleur Dormant = RVB(160, 128, 96);
inline constexpr Couleur Vitrage = RVB(160, 255, 255);
inline constexpr Couleur Panneau = RVB(224, 224, 128);
inline constexpr Couleur Cote = RVB(255, 0, 0);
inline constexpr Couleur CoteCoffre = RVB(255, 255, 0);
} // namespace CouleursBaie
