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

class ÉcrivainDessin;
class LecteurDessin;
class ModèlePlan;

void ÉcritZoom(ÉcrivainDessin& e, const ModèlePlan& p);
bool LitZoom(LecteurDessin& l, ModèlePlan& p);

void ÉcritSélection(ÉcrivainDessin& e, const ModèlePlan& p);

void ÉcritObjets(ÉcrivainDessin& e, const ModèlePlan& p);
// Le plan est remis à zéro puis dimensionné pour les N objets lus et le patron.
bool LitObjets(LecteurDessin& l, ModèlePlan& p);

void ÉcritDéfilement(ÉcrivainDessin& e, const ModèlePlan& p);
// Les défilements lus sont ramenés dans la course de leurs barres.
bool LitDéfilement(LecteurDessin& l, ModèlePlan& p);

void ÉcritCompteurs(ÉcrivainDessin& e, const ModèlePlan& p);
bool LitCompteurs(LecteurDessin& l, ModèlePlan& p);

void ÉcritImageFond(ÉcrivainDessin& e, const ModèlePlan& p);
// Les deux lignes vides acceptent n'importe quel élément.
bool LitImageFond(LecteurDessin& l, ModèlePlan& p);
