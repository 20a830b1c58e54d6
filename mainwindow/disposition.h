#pragma once
// Places des contrôles de la fenêtre principale, en twips, et leur disposition quand la
// fenêtre change de taille. Le calcul est sans fenêtre ; la fenêtre Qt le traduit en
// pixels (15 twips par pixel).

#include "mainwindow/commandes_fichier.h"

#include <QRect>
#include <QString>

#include <array>

namespace DispositionPrincipale {

// --- Sur la fenêtre ---
inline constexpr QRect Picture2{120, 120, 12015, 9540};   // canevas
inline constexpr QRect Vs1{12075, 120, 300, 9795};        // défilement vertical
inline constexpr QRect Hs1{0, 9960, 12210, 300};          // défilement horizontal
inline constexpr QRect Picture3{90, 10200, 12165, 800};   // bande d'aide
inline constexpr QRect Picture1{12420, 0, 2600, 10785};   // panneau latéral
// Taille de la fenêtre quand elle n'est pas agrandie.
inline constexpr int LargeurFenêtre = 15375;
inline constexpr int HauteurFenêtre = 11865;

// --- Dans la bande d'aide ---
inline constexpr QRect LabelMessage{1100, 120, 9495, 580};
inline constexpr QRect Label_Aimant{30, 120, 900, 195};
inline constexpr QRect LabelOrtho{30, 400, 900, 195};

// --- Dans le canevas ---
inline constexpr QRect Text2{1800, 360, 3135, 285};       // boîte de saisie flottante

// --- Dans le panneau latéral ---
inline constexpr QRect Frame1{80, 0, 2430, 3945};         // pavé des boutons de commandes
inline constexpr QRect Frame2{80, 3900, 2430, 765};       // type de chauffage
inline constexpr QRect Check1{180, 4080, 2000, 195};      // « Plancher chauffant »
inline constexpr QRect Check2{180, 4325, 1755, 195};      // « Radiateur »
inline constexpr QRect Command4{240, 4620, 915, 255};     // « Propriétés »
inline constexpr QRect FlexGrid1{60, 4690, 2430, 2755};   // grille des propriétés
inline constexpr QRect HScroll1{1440, 4800, 915, 255};    // parties de paroi
inline constexpr QRect Combo1{480, 5280, 1455, 315};      // liste cachée : hauteur des lignes
inline constexpr QRect Command6{180, 8040, 1755, 315};    // « Exportation Dideveraviva »
inline constexpr QRect Command5{240, 8520, 1815, 255};    // « Quitter »
inline constexpr QRect Command3{240, 8880, 1695, 255};    // « Paramétrage »
inline constexpr QRect Text_offset{120, 9600, 615, 285};
inline constexpr QRect Text1{840, 9600, 1215, 285};

// Largeur de la grille des propriétés donnée par la remise à zéro : celle du panneau
// moins 150 ; ses deux colonnes.
inline constexpr int LargeurFeuillePropriétés = 2600 - 150;
inline constexpr int LargeurColonne0Propriétés = 1400;
inline constexpr int LargeurColonne1Propriétés = LargeurFeuillePropriétés - 1400 - 60;
// Hauteur des lignes de la grille des propriétés : celle de la liste cachée `Combo1`.
inline constexpr int HauteurLignePropriétés = 315;

} // namespace DispositionPrincipale

// Un bouton de fichier `Command2(i)` : infobulle et place dans le panneau latéral.
struct DescriptionBoutonFichier {
    BoutonFichier bouton;
    QString infoBulle;
    int gauche;
    int haut;
};
// Les quatre boutons de fichier, dans l'ordre des indices : 0 « Charger un dessin »,
// 1 « Enregistrer », 2 « Nouveau dessin », 3 « Enregistrer sous ».
const std::array<DescriptionBoutonFichier, 4>& BoutonsFichier();

// Ce que la disposition déplace quand la taille de la fenêtre change.
struct DispositionFenêtre {
    QRect Picture2 = DispositionPrincipale::Picture2;
    QRect Vs1 = DispositionPrincipale::Vs1;
    QRect Hs1 = DispositionPrincipale::Hs1;
    QRect Picture3 = DispositionPrincipale::Picture3;
    QRect Picture1 = DispositionPrincipale::Picture1;
    QRect LabelMessage = DispositionPrincipale::LabelMessage;
    QRect FlexGrid1{DispositionPrincipale::FlexGrid1.x(), DispositionPrincipale::FlexGrid1.y(),
                    DispositionPrincipale::LargeurFeuillePropriétés, DispositionPrincipale::FlexGrid1.height()};
    QRect Command4 = DispositionPrincipale::Command4;
    QRect Command5 = DispositionPrincipale::Command5;
    QRect Command3 = DispositionPrincipale::Command3;
    QRect Command6 = DispositionPrincipale::Command6;
};

// Disposition pour une fenêtre de largeur et de hauteur extérieures w et h (twips).
// Chaque réglage vaut pour lui seul : celui qui donnerait une taille négative est
// ignoré, le contrôle garde la sienne et la suite se fait avec elle. `largeurCellule00`
// et `hauteurCellule00` sont la taille de la première cellule de la grille des
// propriétés, où se pose le bouton « Propriétés ».
void DisposeFenêtre(DispositionFenêtre& d, int w, int h, int largeurCellule00, int hauteurCellule00);

// Twips en pixels de l'écran (`twipsParPixel` arrondi), chaque résultat arrondi à
// l'entier le plus proche, la moitié vers le pair.
int TwipsEnPixels(int twips, double twipsParPixel = 15);
// Les deux valeurs d'un point changées en place de twips en pixels.
void TwipsToPixel(qint16& x, qint16& y, double twipsParPixel = 15);

// L'aide en bas de page de la fenêtre des planchers : ne fait rien.
inline void AfficheAideBasDePage() {}
