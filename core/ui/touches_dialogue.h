#pragma once
// Le clavier dans un dialogue, pour qu'il atteigne et appuie chaque bouton comme la souris.
//
// - Entrée sur un bouton qui a le focus l'appuie, comme Espace. (Qt ne le fait que pour un
//   bouton « par défaut automatique » ; nos dialogues n'en ont pas, car le premier d'entre
//   eux deviendrait le bouton par défaut du dialogue, et Entrée tapée dans une boîte qui a
//   son propre sens pour elle l'appuierait.)
// - Une fenêtre ouverte depuis un dialogue (une fenêtre modale, un message), une fois
//   fermée, rend la main au dialogue : il redevient la fenêtre active, ce qui est tapé
//   ensuite lui va, au lieu de se perdre jusqu'au prochain clic.
// - Le focus se voit à l'ouverture : le contrôle où la personne commence le prend, comme
//   après une tabulation, cadre de focus compris.
// - Dans un dialogue qui a son « Valider », Entrée fait « Valider » où qu'on soit, sauf là
//   où un contrôle a son propre usage d'Entrée ; une boîte de nombre termine d'abord ce qui
//   y est tapé.
// - Une fenêtre ouverte d'un bouton du dialogue fermée, le focus revient là où la personne
//   était avant ce bouton, et non sur lui : Entrée n'ouvre pas la fenêtre une seconde fois.

#include <functional>

class QAbstractButton;
class QWidget;

// Pose la règle d'Entrée sur chaque bouton d'action (bouton poussoir, bouton outil) de la
// fenêtre, montré ou non (une fois, quand ses boutons sont créés). Une case à cocher ou
// une option la laisse au dialogue.
void EntréeAppuieLeBouton(QWidget& fenêtre);

// Entrée fait `valider` dans la fenêtre, comme un clic :
// - sur un bouton qui a le focus, Entrée appuie ce bouton-là (`EntréeAppuieLeBouton`) ;
// - dans une boîte de nombre où un nombre est en train d'être tapé, Entrée termine la saisie,
//   seulement : la valeur est prise (ou refusée, et dite), et la personne voit ce qu'elle
//   change ; l'Entrée suivante fait « Valider » ;
// - un contrôle qui garde Entrée pour lui (une liste ouverte, l'éditeur d'une cellule, un
//   arbre où elle prend le nœud choisi) la garde ;
// - partout ailleurs (une boîte de texte, une boîte de nombre sans saisie en cours, une
//   liste fermée, une grille, une case, les onglets), Entrée appuie `valider`, quand il est
//   montré et actif.
// À poser une fois, quand les contrôles de la fenêtre sont créés.
void EntréeFaitValider(QWidget& fenêtre, QAbstractButton& valider);
// De même pour une zone de la fenêtre (la fenêtre, ou un panneau qui a son propre
// « Valider », posé avant elle) : Entrée dans la zone appuie le bouton que `valider` donne
// à ce moment (aucun quand il n'en donne pas).
void EntréeFaitValider(QWidget& zone, std::function<QAbstractButton*()> valider);

// Rend la main à la fenêtre montrée qui n'est plus active : elle passe devant et prend le
// clavier. Le focus revient au contrôle où la personne était avant le bouton qui a ouvert
// la fenêtre qui vient de se fermer (un contrôle qui n'est pas un bouton, le dernier qui a
// eu le focus dans la fenêtre), et non au bouton : Entrée ou Espace ne rouvre pas ce qu'on
// vient de fermer.
void RendLaMain(QWidget& fenêtre);

// Donne le focus à `contrôle` comme une tabulation le donne (le texte d'une boîte choisi,
// le cadre de focus montré).
void FocusDOuverture(QWidget& contrôle);
