#pragma once
// Le passage du calcul des coefficients U à la vérification de condensation.
//
// Après le calcul d'un bloc opaque de la feuille U, le calcul montre la fenêtre de
// condensation pour ce bloc, seulement quand `ParoiÀVérifier` le dit. Elle se montre
// au-dessus de la feuille sans lui prendre le clavier : ce que la personne tape ensuite va
// à la feuille, et la cellule courante de la feuille ne change pas. La fenêtre retrouve
// elle-même le bloc depuis `LigneCourante`, pose `LigneDébutBloc` et `LigneFinBloc` à
// chaque calcul de son profil, colore la colonne 6 des couches pendant qu'elle est
// ouverte et leur rend `CouleurSaisie` en se fermant. Elle ne rend rien au calcul, qui
// redonne ensuite le focus à la feuille. La feuille la ferme dès qu'elle reprend la main
// (une touche, un clic, une commande) : ses lignes peuvent alors bouger, et ses couches
// se retapent.
//
// Le calcul tient une `VérificationCondensation` ; la fenêtre de condensation (ui/) la
// réalise, les tests en donnent une qui note les demandes.

#include "core/couleurs.h"
#include "core/grille.h"

#include <QString>
#include <QtGlobal>

// Ce que la fenêtre de condensation reçoit de la feuille U, et l'altitude du site de
// l'étude, que la feuille tient de l'étude.
struct FeuilleCondensation {
    Grille& FeuilleU;
    int LigneCourante;
    int& LigneDébutBloc;
    int& LigneFinBloc;
    // Fond des libellés et des cellules calculées, et fond des cellules de saisie (rendu
    // aux couches à la fermeture).
    Couleur CouleurInterface;
    Couleur CouleurSaisie;
    // Drapeau de la liste déroulante de la feuille (ouverte ou non), baissé à l'ouverture ;
    // rien quand l'appelant n'en a pas.
    bool* ListeTypeOuverte = nullptr;
    // Altitude du site de l'étude (m), d'où la pression atmosphérique ; 0 sans site choisi.
    qint16 AltitudeSite = 0;
};

class VérificationCondensation {
public:
    virtual ~VérificationCondensation() = default;
    // Montre la fenêtre de condensation pour le bloc de la feuille qui tient
    // `LigneCourante`, sans prendre le clavier à la feuille, à la place de celle qui était
    // montrée ; revient aussitôt.
    virtual void montre(FeuilleCondensation feuille) = 0;
    // Ferme la fenêtre montrée, s'il y en a une : les couches reprennent leur fond de saisie.
    virtual void ferme() {}
};

// Le bloc `LigneDébutBloc`..`LigneFinBloc` se vérifie-t-il ? Toutes les lignes
// strictement entre les deux ont en colonne 7 une épaisseur dont le nombre n'est pas 0,
// et la colonne 1 de la ligne de type ne commence pas par « Plan. TP, » (plancher sur
// terre-plein).
bool ParoiÀVérifier(const Grille& FeuilleU, int LigneDébutBloc, int LigneFinBloc);
