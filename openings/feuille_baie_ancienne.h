#pragma once
// La feuille des dimensions d'une baie (`Frm_FenêtresDonnées`), ancienne forme de la saisie
// des fenêtres : à chaque touche tapée dans une case, les surfaces et longueurs de la baie
// sont recalculées à partir des textes des cases tels qu'ils sont avant la touche.
//
//   Wg = (L − 2b) − 1.5·b·(n − 1)          Hg = (H − b) − hs
//   menuiserie  A = L·(H − hc) − Wg·Hg (+ Wg·b avec un linteau ou une allège)  « ##0.000 »
//   vitrage       (L·H − A) − Wg·(hl + ha), A relu à trois décimales           « ##0.00 »
//   joint         2·((L − 2b) − 2b·(n − 1)) + 2·n·Hg                           « ##0.000 »
//   coffre        L·hc                                                          « ##0.000 »
//   panneaux      Wg·(hl + ha)                                                  « ##0.000 »
// Les saisies se lisent avec la virgule acceptée ; les valeurs s'écrivent avec le point.

#include <QString>

struct SaisiesBaieAncienne {
    QString vantaux = QStringLiteral("1");   // n, `Text1(5)`
    QString largeur = QStringLiteral("1.20"); // L, `Text1(6)`
    QString hauteur = QStringLiteral("1.35"); // H, `Text1(7)`
    QString coffre = QStringLiteral("0.25");  // hc, `Text1(8)`
    QString linteau = QStringLiteral("0.00"); // hl, `Text1(9)`
    QString allège = QStringLiteral("0.00");  // ha, `Text1(10)`
    QString montants = QStringLiteral("0.07"); // b, `Text1(11)`
    QString appui = QStringLiteral("0.10");   // hs, `Text1(12)`
};

struct RésultatsBaieAncienne {
    QString menuiserie; // `Text1(13)`
    QString vitrage;    // `Text1(14)`
    QString joint;      // `Text1(15)`
    QString coffre;     // `Text1(18)`
    QString panneaux;   // `Text1(16)`
};

RésultatsBaieAncienne CalculFeuilleBaie(const SaisiesBaieAncienne& saisies);
