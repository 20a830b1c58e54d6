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

class QWidget;

// Pose la règle d'Entrée sur chaque bouton de la fenêtre, montré ou non (une fois, quand
// ses boutons sont créés).
void EntréeAppuieLeBouton(QWidget& fenêtre);

// Rend la main à la fenêtre montrée qui n'est plus active : elle passe devant et prend le
// clavier, sur le contrôle qui avait le focus.
void RendLaMain(QWidget& fenêtre);

// Donne le focus à `contrôle` comme une tabulation le donne (le texte d'une boîte choisi,
// le cadre de focus montré).
void FocusDOuverture(QWidget& contrôle);
