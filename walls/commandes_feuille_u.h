#pragma once
// Clavier et souris de la feuille des coefficients U, sans fenêtre : les gestionnaires de
// la grille (touche appuyée, caractère tapé, clic, double clic, appui d'un bouton), ceux de
// l'éditeur de cellule `Text1` et ceux de la liste `Combo3`. La fenêtre leur passe les
// codes des touches (core/codes_evenements.h), montre la liste et l'éditeur d'après l'état tenu
// ici, et fait traiter par la grille, après coup, les touches mises en file.
//
// Cellule courante notée : `LigneCourante` et `ColonneCouranteU` (une touche appuyée, un
// caractère tapé, un clic, un appui du bouton droit) ; les recherches, les gardes de bord
// et les déplacements propres de la grille ne la notent pas. Un clic laisse courante la
// cellule cliquée, libellé compris : il ne cherche jamais une cellule de saisie ailleurs.
// Le bouton droit vise la cellule pointée, que la vue a rendue courante : elle est notée
// avant que le choix ne s'ouvre, et ce qu'il écrit va dans sa ligne.
//
// Touches de la grille (la grille se déplace ensuite d'elle-même pour les flèches et les
// pages, depuis là où le gestionnaire l'a laissée) :
//   F12              effacement total de la feuille, après une question
//   Ctrl+I ou F2     insère une ligne (`IndexFeuilleActive` 1 ou 2), puis Échap en file
//   Ctrl+S ou F3     supprime la ligne ou la paroi (`IndexFeuilleActive` 1 ou 2)
//   F4 / F5          fond de la ligne / de la cellule : interface ↔ saisie
//   F6               gras de la cellule
//   F7               marque de paroi choisie (colonne 1)
//   pages            comme un clic sur la cellule courante
//   flèches          gardes de bord (ligne 0, colonne 0, au-delà de `ColonneDépart`),
//                    une ligne ajoutée sous la dernière par la flèche basse, puis depuis un
//                    libellé la recherche de la cellule de saisie dans le sens de la flèche
//   Suppr            chaque cellule de saisie de la sélection vidée, comme si rien y
//                    était tapé et validé (la même règle : une cellule qui ne peut pas
//                    rester vide garde sa valeur, et le message le dit ; un libellé n'est
//                    pas touché), puis chaque bloc dont un nombre a changé est calculé
// Tant que la liste est montrée, une touche ne fait que remettre la cellule notée.
//
// Éditeur : un caractère tapé sur une cellule de saisie (ou sur la désignation marquée
// d'une paroi choisie, ou sur une cellule laissée au fond des fenêtres par une insertion)
// l'ouvre, ce caractère seul, jamais sur une cellule cachée ; un double clic aussi, sur une
// cellule de saisie ou sur le nom d'une paroi (pour le renommer), et
// Entrée, sur la valeur de la cellule choisie (une touche la remplace) ; le retour arrière
// l'ouvre sur la valeur, le curseur à sa fin. Entrée écrit et
// calcule le bloc ; Échap abandonne la saisie ; Tab, les flèches et un clic ailleurs rendent
// la main à la grille en gardant la saisie, comme Entrée (Tab et Majuscule + Tab vont à la
// cellule de droite et de gauche) ; haut et bas rouvrent l'éditeur sur la cellule voisine.
// Entrée ne calcule le bloc que pour une cellule de nombre : sur le nom d'une paroi ou sur
// un composant, elle écrit le texte, sans rien calculer ni montrer la fenêtre de
// condensation, qui suit le calcul d'une valeur.
// Une désignation déjà portée par une autre paroi est refusée avec un message ; un nombre
// refusé aussi (edition_cellule_u.h), l'éditeur se fermant sur la cellule inchangée.

#include "core/codes_evenements.h"
#include "core/ouverture_editeur.h"
#include "walls/clic_droit_feuille_u.h"
#include "walls/liste_feuille_u.h"
#include "walls/touches_feuille_u.h"

#include <QString>

class FeuilleU;
struct ServicesFeuilleU;

// L'éditeur de cellule `Text1`.
struct ÉditeurCelluleU {
    bool montré = false;
    bool aLeFocus = false;
    QString texte;
    // Ouvert sur la valeur de la cellule, choisie (une touche la remplace), ou sur le
    // caractère tapé, le curseur après lui.
    OuvertureÉditeur ouverture;
    // Fond de l'éditeur : celui des fenêtres jusqu'à la première validation, puis
    // `CouleurSaisie`.
    bool fondSaisie = false;
};

// Ce qu'une touche de l'éditeur a fait.
struct ToucheÉditeur {
    bool traitée = false; // faux : la touche agit dans l'éditeur comme d'ordinaire
    ToucheDifférée suite = ToucheDifférée::Aucune;
};

class CommandesFeuilleU {
public:
    CommandesFeuilleU(FeuilleU& feuille, ServicesFeuilleU& services);

    const ÉditeurCelluleU& éditeur() const { return m_éditeur; }
    bool listeMontrée() const { return m_listeMontrée; }
    const ListeFeuilleU& liste() const { return m_liste; }
    // Liste et éditeur cachés (défilement de la grille, réinitialisation de la fenêtre).
    void cacheListeEtÉditeur();
    // Liste et éditeur cachés sans rien prendre de ce qui est tapé dans l'éditeur, comme
    // par Échap : la fenêtre qu'on ferme sans la valider (sa case, Échap).
    void abandonneListeEtÉditeur();

    // --- Grille ---
    ToucheDifférée MSHFlexGrid_KeyDown(CodeTouche touche, int maj);
    // Caractère tapé : `code` son code (Entrée 13, Échap 27, retour arrière 8, espace 32…),
    // `caractère` le texte tapé.
    void MSHFlexGrid_KeyPress(int code, const QString& caractère = QString());
    void MshFlexGrid_Click();
    void MSHFlexGrid_DblClick();
    // Appui d'un bouton (`maj` : somme des `Modificateurs`) : les choix du clic droit. La
    // liste ouverte (aussi tenue ici) et si la grille reprend le focus.
    AppuiFeuilleU MSHFlexGrid_MouseDown(BoutonSouris bouton, int maj);
    // La grille traite une touche mise en file. Entrée (après Haut ou Bas dans l'éditeur) :
    // appui puis caractère, qui rouvre l'éditeur sur la nouvelle cellule. Échap (après une
    // insertion ou une suppression de ligne) : l'appui seul ; aucun éditeur ne reste
    // ouvert sur la ligne, les clics suivants vont à la grille.
    void traiteToucheDifférée(ToucheDifférée touche);

    // --- Liste `Combo3` ---
    // Le choix d'un élément : il va à la cellule pour laquelle la liste s'est ouverte, même
    // si la cellule courante a bougé depuis.
    void Combo3_Click(const QString& choisi);
    // La liste quittée sans choix (Échap, Tab) : elle se cache, rien ne change.
    void quitteListe() { m_listeMontrée = false; }

    // --- Éditeur `Text1` ---
    void Text1_Change(const QString& texte) { m_éditeur.texte = texte; }
    // `maj` : somme des `Modificateurs` tenus (Majuscule + Tab va à gauche).
    ToucheÉditeur Text1_KeyDown(CodeTouche touche, int maj = Modificateurs::Aucun);
    // L'éditeur perd le focus (Tab, une flèche, un clic ailleurs, une commande) : la saisie
    // va dans la cellule notée, quelle que soit sa colonne, comme par Entrée, et un nombre
    // changé fait calculer son bloc ; refusée, elle est dite par son message et la cellule
    // garde ce qu'elle avait. Seul Échap abandonne une saisie.
    void Text1_LostFocus();

private:
    bool estLibellé(int ligne, int colonne) const;
    bool estModifiable(int ligne, int colonne) const;
    // La cellule porte-t-elle le nom d'une paroi (colonne 1 d'une ligne de type) ?
    bool estNomDeParoi(int ligne, int colonne) const;
    void MSHFlexGridEdit(int code, const QString& caractère);
    // Suppr sur la sélection.
    void effaceSélection();
    // L'éditeur rend le focus à la grille (validation de perte de focus comprise).
    void rendFocus();
    void cacheÉditeur();

    FeuilleU& m_feuille;
    ServicesFeuilleU& m_services;
    ÉditeurCelluleU m_éditeur;
    bool m_listeMontrée = false;
    ListeFeuilleU m_liste;
    int m_ligneListe = 0, m_colonneListe = 0; // la cellule pour laquelle elle s'est ouverte
};
