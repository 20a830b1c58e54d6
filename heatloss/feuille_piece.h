#pragma once
// La feuille des déperditions quand elle montre une pièce du plan (la surface sélectionnée,
// dont le recalcul écrit les lignes) : chaque valeur qu'elle montre est celle que ses lignes
// et son total emploient et que la pièce garde.
//
// - La température de chauffage (ligne 14) et la perméabilité à l'air (ligne 8) se changent
//   dans la feuille comme dans le dialogue de la pièce : l'enregistrement de la pièce les
//   garde (champs 5 et 15), ses valeurs aussi, puis la pièce est recalculée (ses données, la
//   grille des propriétés, le dessin enregistré et son résumé « .Pc1 » suivent).
// - La surface et le volume (lignes 12 et 13), qui viennent du plan, et les lignes de perte,
//   que le recalcul écrit d'après le plan et le dialogue de la pièce, ne prennent aucune
//   saisie : leur aide dit où la valeur se change.
//
// La perméabilité ne connaît qu'une liste, celle de l'enregistrement et du dialogue des
// pièces (`EntréesPerméabilité`).

#include <QString>

class Grille;
class ModèlePlan;
struct ValeursPièce;

// L'objet `indice` du plan est-il une pièce (une surface) ?
bool EstPièceDuPlan(const ModèlePlan& plan, int indice);

// La ligne de la feuille d'une pièce prend-elle une saisie ? Les lignes du site (2 à 6), la
// perméabilité à l'air (8, par sa liste) et la température de chauffage (14).
bool LignePièceEnSaisie(int ligne);

// L'aide d'une ligne de la feuille d'une pièce : ce que la ligne prend et ce qu'il en advient,
// ou, pour une ligne sans saisie, où sa valeur se change. Rien pour les en-têtes et les
// lignes du site.
QString AideLignePièce(const Grille& feuille, const ValeursPièce& valeurs, int ligne);

// L'aide de la surface d'une pièce montrée sans saisie (la ligne de la feuille, le plancher
// et le plafond du dialogue de la pièce) : d'où elle vient et où elle se change.
QString AideSurfacePièce();
// L'aide du volume d'une pièce montré sans saisie (la ligne de la feuille, le dialogue de la
// pièce) : d'où il vient et où il se change.
QString AideVolumePièce();

// La température de chauffage tapée, déjà lue (le nombre écrit avec le point), devient celle
// de la pièce `indice` : champ 5 de son enregistrement et ses valeurs. Faux, rien de changé,
// quand son enregistrement ne se lit pas.
bool ChangeTempératurePièce(ModèlePlan& plan, int indice, ValeursPièce& valeurs, const QString& température);

// L'entrée `position` de `EntréesPerméabilité` devient la perméabilité de la pièce `indice` :
// champ 15 de son enregistrement et ses valeurs. Faux, rien de changé, pour une position
// hors de la liste ou un enregistrement qui ne se lit pas.
bool ChangePerméabilitéPièce(ModèlePlan& plan, int indice, ValeursPièce& valeurs, int position);
