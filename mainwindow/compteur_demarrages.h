#pragma once
// Le compteur des démarrages et la fenêtre d'accueil : l'accueil se montre une fois tous
// les dix démarrages, jusqu'à ce que l'utilisateur coche « Ne plus afficher ».
//
// Compteur : 0 l'accueil se montre à ce démarrage ; 1 à 9 démarrages depuis le dernier
// accueil ; négatif, l'accueil ne se montre plus jamais.

#include <QtGlobal>

#include <functional>

// Valeur du compteur quand « Ne plus afficher » est coché.
inline constexpr qint16 CompteurAccueilDésactivé = -1;

// La règle appliquée une fois par démarrage, juste après la lecture du compteur ; rend le
// nouveau compteur. `montreAccueil` montre la fenêtre d'accueil (modale) et rend vrai
// quand « Ne plus afficher » est coché à sa fermeture.
// - compteur positif : plus 1, 10 devenant 0 ; un compteur retouché au-delà de 9 continue
//   de croître et repart de 0 quand il atteindrait 32768 ;
// - compteur nul : l'accueil se montre, puis 1, ou `CompteurAccueilDésactivé` ;
// - compteur négatif : rien.
qint16 AppliqueCompteurDémarrages(qint16 compteur, const std::function<bool()>& montreAccueil);
