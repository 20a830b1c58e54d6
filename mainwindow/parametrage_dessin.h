#pragma once
// Le paramétrage qu'un dessin ouvert apporte : les valeurs par défaut (colonne 1 de la
// grille) et les distances d'installation que son fichier tient remplacent celles du
// programme. Dès l'ouverture, la fenêtre « Paramétrage » montre ce que les calculs prennent
// (la limite de température de surface des boucles, les valeurs d'une pièce ou d'un mur
// nouveaux) : chaque texte partagé (`DéfautsParamétrage`) suit la grille.
//
// Une valeur que sa ligne n'accepte pas (« abc », 45 °C, un pas de 0.5 m) n'est jamais
// gardée telle quelle : elle est remplacée par ce que « Valider » en garderait (la valeur de
// repli de la ligne, ou le nombre arrondi par son masque), et nommée pour le message de
// l'ouverture. Une valeur écrite autrement (« 0,5 » pour « 0.50 ») est seulement réécrite.
// Une ligne vide (un dessin qui ne la tient pas) prend la valeur du programme, sans un mot ;
// vide, la récupération de la ventilation double flux est nulle, comme « Valider » l'écrit.
// L'étanchéité à l'air se montre par un des quatre mots (son code « 0 » à « 3 » est lu comme
// son mot) ; un autre texte prend le mot du programme. Les lignes que le dessin tient sont
// les siennes (`Paramétrage::valeurDuDessin`) ; les autres suivent le paramétrage général.

#include <QStringList>

struct Paramétrage;

// Règle le paramétrage lu d'un dessin comme ci-dessus, avant que les textes partagés ne
// servent ; rend une ligne par valeur remplacée (« Paramétrage : Température dans les
// locaux (°C) « 45 » : la valeur retenue est 20 °C »).
QStringList RègleParamétrageDuDessin(Paramétrage& p);
