#pragma once
// L'éditeur d'une ligne posé sur une cellule d'une grille (la feuille des déperditions, les
// grilles du paramétrage, les couches d'un plancher, les hauteurs des masques lointains, la
// feuille des coefficients U) montre ce qu'il édite comme un tableur (core/ouverture_editeur.h) :
//
// - la valeur de la cellule montrée pour être éditée est choisie entière : une touche tapée
//   la remplace, le retour arrière ou Suppr l'effacent ;
// - un premier clic dans l'éditeur laisse la valeur choisie : la touche tapée ensuite la
//   remplace, comme sans le clic (après un refus aussi) ;
// - F2 pose le curseur à la fin de la valeur choisie, pour la modifier ; une flèche, Début,
//   Fin ou un clic de plus dans l'éditeur y posent le curseur, comme dans toute boîte ;
// - tant que rien n'a été tapé ni montré du curseur, la valeur reste choisie quand le focus
//   revient à l'éditeur (après le message d'un refus, Tab ou un clic qui y revient).
//
// Quitter l'éditeur autrement que par Échap (Entrée, Tab, une flèche, un clic ailleurs)
// garde ce qui y est tapé, ou le refuse aussitôt par un message qui dit pourquoi : chaque
// feuille le fait par sa propre logique, avertie par `QuandQuitté` des sorties que ses
// touches ne voient pas.

#include "core/ouverture_editeur.h"

#include <QString>

#include <functional>

class QEvent;
class QLineEdit;

namespace ÉditeurEnPlace {

// Montre dans l'éditeur la valeur d'une cellule, choisie entière.
void MontreValeur(QLineEdit& éditeur, const QString& texte);
// Montre un texte le curseur à sa fin (le caractère qui a ouvert l'éditeur).
void MontreCurseurÀLaFin(QLineEdit& éditeur, const QString& texte);
// Montre l'éditeur tel que la logique de sa feuille le tient : une ouverture pas encore
// montrée l'est selon son genre ; sinon seul un texte changé par la logique est récrit.
void Suit(QLineEdit& éditeur, const QString& texte, const OuvertureÉditeur& ouverture);

// Le focus que perd un éditeur (l'événement `e`, de tout genre) part-il à un autre
// contrôle de sa fenêtre (un clic sur une autre cellule, un bouton, Tab) ? Non quand une
// autre fenêtre s'active (un message, une fenêtre qu'un calcul montre) ou qu'une liste
// s'ouvre : l'éditeur reste ouvert, et le focus lui revient.
bool FocusPourUnAutreContrôle(const QEvent& e);

// Comment la personne quitte un éditeur sans Entrée, flèche ni Échap.
enum class Sortie {
    Tab,           // Tab
    MajTab,        // Majuscule + Tab
    AutreContrôle, // le focus pris par un autre contrôle de la fenêtre (un clic ailleurs)
};
// `quitté` est appelé quand la personne quitte ainsi l'éditeur montré. Tab et Majuscule +
// Tab ne passent pas au contrôle suivant : la fenêtre rend la main à sa grille, qui passe
// alors d'une cellule en avant (en arrière) comme sous Tab (`VueGrille::tabulation`). Un
// éditeur qu'on cache ne se quitte pas.
void QuandQuitté(QLineEdit& éditeur, std::function<void(Sortie)> quitté);

} // namespace ÉditeurEnPlace
