#pragma once
// Les sections du fichier de dessin qui portent le modèle du plan :
//
//   zoom           le zoom (valeur)
//   sélection      l'objet sélectionné (entier 16 bits ; sauvegarde automatique seule)
//   objets         N = nombre d'objets (entier 16 bits), puis N fois une ligne par champ
//                  de la table des champs que porte le fichier (16 lignes)
//   défilement     défilements horizontal et vertical (entiers 16 bits)
//   compteurs      compteur de pièces (entier 16 bits), nombre de boucles (valeur)
//   image de fond  chemin, deux lignes vides, place (simples) et taille (entiers 16 bits)
//
// Le fichier de dessin (mainwindow/fichier_dessin.h) les met à leur place. Une lecture
// rend faux, avec le message du lecteur, quand la section ne se lit pas en entier ; tout
// compte lu est confronté à ce que le reste du fichier peut tenir avant toute allocation.

#include <QStringList>

class ÉcrivainDessin;
class LecteurDessin;
class ModèlePlan;

// Ce que la lecture remet d'aplomb sans refuser le fichier (un zoom hors de 1 à
// `VuePlan::ZoomMaximalDessin`, un défilement hors de la course de sa barre, le trait d'un
// objet que le plan ne trace pas, un texte trop long) est dit dans `remarques`, avec sa
// ligne dans le fichier.

void ÉcritZoom(ÉcrivainDessin& e, const ModèlePlan& p);
// Un zoom sous 1 devient 1 ; au-delà du plus grand, le zoom d'un nouveau dessin.
bool LitZoom(LecteurDessin& l, ModèlePlan& p, QStringList* remarques = nullptr);

void ÉcritObjets(ÉcrivainDessin& e, const ModèlePlan& p);
// Le plan est remis à zéro puis dimensionné pour les N objets lus et le patron (N de 0 à
// `ModèlePlan::NombreMaximalObjets`). Une coordonnée (X1, Y1, X2, Y2, ou une entrée de leur
// liste) au-delà de ±10^12 unités du plan refuse le fichier : aucun geste ne la pose, et les
// calculs du plan n'en diraient rien de juste. Une couleur ou une épaisseur que le plan ne
// trace pas (une couleur au-delà de 32 bits, 1e308) laisserait l'objet invisible, alors
// que ses calculs le comptent : elle prend celle du type de l'objet (le noir et un pixel
// pour un texte), et c'est dit dans `remarques`, objet par objet, avec sa ligne. Un texte
// du plan plus long que `LongueurMaximaleTexte` est coupé, et dit de même ; un champ d'un
// enregistrement de pièce plus long que `LongueurMaximaleChampPièce` aussi. Un tel champ
// démesuré coûte un passage sur ses caractères : il n'est copié que coupé.
bool LitObjets(LecteurDessin& l, ModèlePlan& p, QStringList* remarques = nullptr);

void ÉcritDéfilement(ÉcrivainDessin& e, const ModèlePlan& p);
// Les défilements lus, quels qu'ils soient (un nombre au-delà de 16 bits aussi), sont
// ramenés dans la course de leurs barres.
bool LitDéfilement(LecteurDessin& l, ModèlePlan& p, QStringList* remarques = nullptr);

void ÉcritCompteurs(ÉcrivainDessin& e, const ModèlePlan& p);
// Le compteur de pièces va de 0 à 32767, le nombre de boucles de 0 au nombre d'objets
// qu'un plan peut tenir.
bool LitCompteurs(LecteurDessin& l, ModèlePlan& p);

void ÉcritImageFond(ÉcrivainDessin& e, const ModèlePlan& p);
// Les deux lignes vides acceptent n'importe quel élément.
bool LitImageFond(LecteurDessin& l, ModèlePlan& p);
