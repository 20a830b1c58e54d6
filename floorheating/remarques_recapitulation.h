#pragma once
// Ce que la récapitulation des boucles dit de ce que ses chiffres laissent de côté, en watts
// tels que ses cases les montrent :
// - les pièces que le choix de la température de départ n'a pas comptées : la pièce
//   principale de boucles dont aucune ne se calcule, avec ses déperditions par m² et
//   pourquoi (son type de plancher n'est pas choisi, ou ses boucles, nommées, ne se
//   calculent pas ; leur feuille dit ce qui les arrête) ;
// - chaque pièce à qui les boucles donnent moins que ses déperditions : ce qu'elle reçoit
//   vers le haut (la colonne Qh), ses déperditions et ce qui lui manque. Une pièce qu'aucune
//   boucle ne chauffe, ou dont les émissions ne sont pas connues, est dite ailleurs.
//   Le débit d'une pièce se cherche au kg/h près et baisse tant qu'elle reçoit plus que ce
//   qui lui manque (et que l'eau en sort plus chaude qu'elle, jusqu'à 10 kg/h au plus bas) :
//   il lui manque donc presque toujours quelques watts, moins
//   que ce qu'un kg/h d'eau de plus lui donnerait (le pas du débit) ; de même, à la pièce qui
//   fixe la température de départ, moins que ce qu'un degré de plus au départ lui donnerait.
//   Ces pièces sont dites ensemble, en une phrase par pas, avec leurs watts et ce pas ; chaque
//   autre manque, un vrai, est dit seul.

#include "core/grille.h"

#include <QList>
#include <QStringList>

class ModèlePlan;

// Une remarque par pièce hors du choix de la température de départ, dans l'ordre des
// boucles : « « Salle de bains » (250 W/m²) n'est pas comptée : son type de plancher n'est
// pas choisi ». `calculées` : les boucles qui se calculent ; `nomsBoucles` : le nom de
// chaque boucle.
QStringList PiècesHorsDuChoixDuDépart(const QList<Grille>& feuilles, const QList<bool>& calculées,
                                      const ModèlePlan& plan, const QStringList& nomsBoucles);

// Le pas d'une pièce : ce que le pas de la recherche qui a réglé ses boucles lui donnerait
// de plus, vers le haut, sommé sur les boucles calculées dont elle est la pièce principale.
// - La pièce qui fixe la température de départ (`départ.objet`, quand 50 °C lui suffisent) :
//   ses boucles restent au débit d'où part la recherche du débit, et sa température de départ
//   se cherche de degré en degré ; le pas est ce qu'un degré de plus au départ lui donnerait.
//   L'écart de l'eau à la température équivalente d'un tronçon (Ta × s + (1 − s) × Ta/s, s la
//   part vers le haut, Em h / Em t) garde d'un bout à l'autre du tronçon la même proportion
//   r = (sortie − Teq) / (entrée − Teq) : un degré de plus au départ arrive au tronçon i
//   multiplié par les r des tronçons d'avant, et lui donne 1.163 × débit × (1 − r) de ce degré,
//   dont la part s vers le haut ; la pièce reçoit la somme de ses tronçons.
// - Une autre pièce : son débit se cherche au kg/h près ; chaque boucle dont la recherche a
//   baissé le débit (ni resté au plus haut, où la recherche ne se faisait pas, ni au plus bas
//   en donnant encore trop) compte sa part vers le haut de ce qu'un kg/h d'eau porte dans sa
//   chute de température : 1.163 × 1 kg/h × (départ − sortie de son dernier tronçon) × Qh de
//   la boucle dans la pièce / Qt de la boucle, jamais plus que ce que ce kg/h porte.
// 0 W quand aucune boucle n'a de pas.
struct PasDeLaPièce {
    double watts = 0;
    int boucles = 0;
    bool départ = false; // le pas d'un degré de la température de départ, et non d'un kg/h
};
struct DépartInstallation;
PasDeLaPièce PasDeLaRecherche(const QList<Grille>& feuilles, const QList<bool>& calculées, int pièce,
                              const DépartInstallation& départ);

// Ce que la récapitulation dit des pièces de son tableau (lignes de la première pièce à
// `ligneTotal` exclue) à qui les boucles donnent moins que ses déperditions ; `pas` : le pas
// de chaque ligne, dans l'ordre (une ligne au-delà compte 0 W) ; `auPlusBas` : les pièces
// principales (leur nom dans le tableau) des boucles restées au débit le plus bas en donnant
// encore trop.
// - chaque pièce à qui il manque au moins son pas, une remarque à elle :
//   « « Salle de bains » : les boucles lui donnent 318 W vers le haut (Qh) des 1 000 W de ses
//   déperditions ; 682 W manquent. » ;
// - puis, en une seule remarque, celles à qui il manque moins qu'un kg/h d'eau de plus :
//   « À « Cuisine » (8 W) et « Bureau » (5 W), il manque moins que ce qu'un kg/h d'eau de
//   plus leur donnerait (leur part vers le haut des 1.163 W par kelvin de la chute de
//   température de leurs boucles, ici de 14 à 16 W) : le débit se cherche au kg/h près, sans
//   jamais donner à une pièce plus que ce qui lui manque. » ; « jamais » seulement quand c'est
//   vrai : sinon, la phrase nomme chaque pièce qui reçoit plus que ses déperditions (« sauf à
//   « WC » (21 W de plus que ses déperditions) »), et celle d'une boucle restée au débit le
//   plus bas ;
// - et celle qui fixe la température de départ, à qui il manque moins qu'un degré de plus :
//   « À « Séjour » (12 W), qui fixe la température de départ, il manque moins que ce qu'un
//   degré de plus au départ lui donnerait (ici 81 W vers le haut) : […] ».
QStringList PiècesEnManque(const Grille& récapitulation, int ligneTotal, const QList<PasDeLaPièce>& pas = {},
                           const QStringList& auPlusBas = {});
