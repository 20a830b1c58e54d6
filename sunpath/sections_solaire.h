#pragma once
// Les sections du fichier de dessin qui portent la part solaire de l'étude :
//
//   masques        colonne 1 des lignes 1 à 72 des masques lointains (72 textes)
//   orientation    orientation du plan (entier 16 bits)
//
// Le fichier de dessin (mainwindow/fichier_dessin.h) les met à leur place. Une lecture
// rend faux, avec le message du lecteur, quand la section ne se lit pas en entier. Ce
// qu'elle corrige sans refuser le fichier va dans `avertissements` : une hauteur au-dessus
// de 90° devient « 0 », comme à la saisie ; une orientation hors de −50 à 3650 devient
// l'orientation par défaut (0).

#include <QStringList>

class ÉcrivainDessin;
class LecteurDessin;
struct ÉtudeSolaire;

// Les masques de la grille telle qu'elle est (l'appelant la dimensionne avant).
void ÉcritMasques(ÉcrivainDessin& e, const ÉtudeSolaire& s);
// La grille prend 73 lignes et 2 colonnes, puis les hauteurs lues.
bool LitMasques(LecteurDessin& l, ÉtudeSolaire& s, QStringList* avertissements = nullptr);

void ÉcritOrientation(ÉcrivainDessin& e, const ÉtudeSolaire& s);
// Le nombre en tête de la ligne, tel que la barre de l'orientation le prend (3650 devient
// 0 et −50 devient 3600).
bool LitOrientation(LecteurDessin& l, ÉtudeSolaire& s, QStringList* avertissements = nullptr);
