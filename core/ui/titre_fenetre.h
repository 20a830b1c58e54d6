#pragma once
// La barre de titre d'une fenêtre écrit son titre entier quand la fenêtre est assez large :
// le gestionnaire de fenêtres l'écrit dans sa propre police, plus large que celle des
// fenêtres, à côté de l'icône et des boutons de la barre, et coupe ce qui ne tient pas.

class QWidget;

// La largeur (pixels, sans le cadre) à laquelle la barre de titre de la fenêtre écrit son
// titre entier : le titre dans la police des titres du système, en gras et d'au moins
// 10 points, plus la place de l'icône et des boutons de la barre.
int LargeurTitreEntier(const QWidget& fenêtre);
