#pragma once
// Les gestes d'une personne sur un vrai serveur X, par son extension XTest : le pointeur
// qui se déplace, le bouton qui s'appuie et se relâche, les touches. Le serveur les traite
// comme ceux de la souris et du clavier : le gestionnaire de fenêtres les voit (un clic
// rend active la fenêtre où il tombe), et les touches vont à la fenêtre qui a le clavier
// pour le serveur, pas à celle qu'un essai viserait.
//
// Seulement quand les programmes s'affichent sur un serveur X (plate-forme « xcb ») et que
// l'essai a été construit avec XTest (scripts/install-deps l'installe) : `Disponibles`.
// Chaque geste est envoyé au serveur et attendu par lui ; l'essai laisse ensuite sa boucle
// d'événements les recevoir.

#include <QPoint>
#include <QString>

namespace GestesX11 {

bool Disponibles();

// Le pointeur amené au point `global` de l'écran (pixels).
void AmènePointeur(QPoint global);
// Le bouton gauche appuyé puis relâché au point `global`.
void Clic(QPoint global);
// La molette tournée de `crans` crans au point `global` : vers le bas (le contenu monte)
// pour un nombre positif.
void Molette(QPoint global, int crans);

// Une touche sans caractère, nommée comme dans X (« Tab », « Return », « Escape », « Up »,
// « Down », « Left », « Right », « BackSpace », « F2 »), appuyée puis relâchée.
void Touche(const char* nom);
// Un texte tapé caractère par caractère, Majuscule tenue pour ceux qui la demandent ;
// faux, sans rien taper, quand un caractère n'a pas de touche sur le clavier du serveur.
bool Tape(const QString& texte);

} // namespace GestesX11
