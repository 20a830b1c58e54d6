#pragma once
// Les sections du fichier de dessin qui portent le paramétrage :
//
//   installation   les trois premières distances d'installation (textes), puis les quatre
//                  matières de tube (booléens, vrai pour la matière choisie)
//   défauts        colonne 1 des lignes 1 à 15 de la grille des valeurs par défaut
//
// Le fichier de dessin (mainwindow/fichier_dessin.h) les met à leur place. Une lecture
// rend faux, avec le message du lecteur, quand la section ne se lit pas en entier.

class ÉcrivainDessin;
class LecteurDessin;
struct Paramétrage;

void ÉcritInstallation(ÉcrivainDessin& e, const Paramétrage& p);
// Chaque matière lue vraie devient le choix ; aucune : le choix reste.
bool LitInstallation(LecteurDessin& l, Paramétrage& p);

void ÉcritDéfauts(ÉcrivainDessin& e, const Paramétrage& p);
// La grille des valeurs par défaut est agrandie au besoin pour tenir les 15 lignes. Les
// textes partagés (`défauts`) restent ceux d'avant : l'ouverture du dessin les règle sur la
// grille, après contrôle de chaque ligne (mainwindow/parametrage_dessin.h).
bool LitDéfauts(LecteurDessin& l, Paramétrage& p);
