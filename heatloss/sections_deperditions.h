#pragma once
// Les sections du fichier de dessin qui portent la part des déperditions de l'étude :
//
//   site           lignes 2 à 6 de la feuille des déperditions, colonnes 0 à 9 (50 textes)
//   types de baies le nombre de types de baies (une ligne de la fin du dessin)
//   recueil        recueil des parois : lignes R, colonnes C (deux lignes), R × C textes ;
//                  chaque ligne lue est rangée dans la liste de sa nature
//   baies          grille des baies du dialogue des parois, 50 × 10 textes
//   bibliothèque   bibliothèque de parois du projet : R et C (deux lignes, ou une seule
//                  séparés d'une virgule dans la sauvegarde automatique et le dessin de
//                  transfert), puis pour chaque cellule ses dix propriétés de format et son
//                  texte (11 lignes)
//
// Le fichier de dessin (mainwindow/fichier_dessin.h) les met à leur place. Une lecture
// rend faux, avec le message du lecteur, quand la section ne se lit pas en entier.

#include "core/couleurs.h"

class ÉcrivainDessin;
class LecteurDessin;
class ÉtudeDéperditions;
struct ParoisDuProjet;

void ÉcritSite(ÉcrivainDessin& e, const ÉtudeDéperditions& d);
bool LitSite(LecteurDessin& l, ÉtudeDéperditions& d);

void ÉcritNombreTypesBaies(ÉcrivainDessin& e, const ParoisDuProjet& p);
bool LitNombreTypesBaies(LecteurDessin& l, ParoisDuProjet& p);

void ÉcritRecueil(ÉcrivainDessin& e, const ÉtudeDéperditions& d);
// Le recueil prend la taille lue, ses colonnes 0 et 3 cachées, son fond et sa sélection
// dans la couleur de l'interface ; les listes des parois du projet sont refaites de ses
// lignes.
bool LitRecueil(LecteurDessin& l, ÉtudeDéperditions& d, Couleur couleurInterface);

void ÉcritBaies(ÉcrivainDessin& e, const ParoisDuProjet& p);
bool LitBaies(LecteurDessin& l, ParoisDuProjet& p);

void ÉcritBibliothèque(ÉcrivainDessin& e, const ÉtudeDéperditions& d, bool tailleSurUneLigne);
// Seule la forme à deux lignes se relit.
bool LitBibliothèque(LecteurDessin& l, ÉtudeDéperditions& d);
