#pragma once
// La part de l'étude qui revient aux fenêtres, portes et ponts thermiques : la liste des
// ponts thermiques choisis (`FeuillePontsChoisis`) et le repère courant du programme
// (`NuméroRepère`), qui numérote les ponts choisis et les parois exportées.
//
// Ni le fichier de dessin ni la sauvegarde automatique (un dessin comme lui) ne portent la
// liste des ponts choisis.

#include "core/grille.h"

#include <QtGlobal>

struct ÉtudeOuvertures {
    ÉtudeOuvertures();

    Grille FeuillePontsChoisis;
    // La liste a-t-elle reçu sa mise en page (au premier pont choisi) ?
    bool FeuillePontsConstruite = false;
    // Repère courant du programme : 0 au lancement, jamais remis à zéro ; augmenté de 1
    // avant chaque emploi.
    qint16 NuméroRepère = 0;
    // Nœud de la bibliothèque des ponts thermiques où la dernière marche s'est arrêtée
    // (garde le sens de la marche d'une ouverture de la bibliothèque à l'autre).
    int DernierIndexNoeud = 0;

    // Un dessin ouvert ou nouveau : la liste des ponts choisis est vide, comme au démarrage ;
    // le repère courant et la marche dans la bibliothèque, qui sont du programme, restent.
    void oublieLeDessin();
};
