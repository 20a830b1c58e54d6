#pragma once
// Le fichier d'une bibliothèque des parties de fenêtre (voir bibliotheque_pieces.h), que les
// programmes ouverts sur le même dossier programme partagent : « Valider » n'y porte que ce
// que la fenêtre a changé, sur ce que le fichier tient maintenant (core/fichier_partage.h).
//
// Chaque ligne du fichier est un enregistrement repéré par sa désignation (la première
// cellule) ; ses champs sont les cellules de la ligne, autant que le genre a de colonnes.
// Une ligne qui n'a que des espaces n'est pas un enregistrement (l'écriture ne la garde pas).
// Une ligne qui a plus de cellules remplies que le genre n'a de colonnes ne se lit pas en
// entier : la fenêtre ne pourrait pas les récrire, et le fichier n'est alors pas remplacé.

#include "core/fichier_partage.h"
#include "core/fusion_partagee.h"
#include "core/question_fusion.h"

#include <QList>
#include <QString>
#include <QStringList>

enum class GenrePièce;

// Les enregistrements des lignes (seulement celles qui ont un caractère autre qu'une espace),
// et les lignes des enregistrements.
EnregistrementsPartagés EnregistrementsPièces(const QList<QStringList>& lignes, GenrePièce genre);
QList<QStringList> LignesPièces(const EnregistrementsPartagés& enregistrements, GenrePièce genre);

// Une ligne que montre la fenêtre, et le rang dans le fichier lu de l'enregistrement dont elle
// vient (−1 : une ligne tapée dans la fenêtre).
struct LignePièceMontrée {
    QStringList cellules;
    int origine = -1;
};

// Ce que la fenêtre tient, dans l'ordre du fichier lu : chaque ligne venue du fichier à la
// place de son enregistrement, quel que soit l'ordre où la fenêtre la montre (un tri ne
// change rien au fichier), puis les lignes tapées, dans l'ordre montré. Les lignes vidées
// (seulement des espaces) sont supprimées. Une cellule que la fenêtre montre avec le point
// décimal là où la ligne lue (`lues`, dont `origine` est le rang) a une virgule garde le texte
// lu : la fenêtre ne l'a pas changée, rien ne s'écrit pour elle.
EnregistrementsPartagés EnregistrementsMontrés(const QList<LignePièceMontrée>& lignes, const QList<QStringList>& lues,
                                               GenrePièce genre);

// Le fichier partagé de la bibliothèque au chemin donné.
FichierPartagé FichierPièces(const QString& chemin, GenrePièce genre);

// Les mots de la question quand une ligne a été changée ici et par un autre programme :
// « Le vitrage « … » », « le coefficient Ug »…
MotsConflit MotsConflitPièces(GenrePièce genre);
