#pragma once
// Le fichier d'un plancher de la bibliothèque (fichier_revetement.h), que plusieurs
// programmes ouverts sur le même dossier programme lisent et écrivent : ce qu'une fenêtre y
// a changé est porté sur ce que le fichier tient maintenant (core/fichier_partage.h).
//
// Le fichier est un seul enregistrement, de clé « plancher » : le plancher entier, ajouté
// quand le fichier est créé, supprimé avec lui. Ses 30 champs sont ce que la personne saisit,
// couche après couche (les lignes 4 à 8 puis 10 à 14 de la feuille, l'axe des tubes sauté) :
// le matériau, l'épaisseur, la conductivité. Deux programmes qui changent deux couches, ou
// deux cases d'une couche, s'accordent sans question ; la même case changée autrement des
// deux côtés est demandée, en nommant la couche et les deux textes. Une case qui ne tient que
// des blancs (« Aucun ») vaut une case vide.
//
// Les autres colonnes (numéros, résistances, parts de chaleur, coefficients, résistances des
// côtés) se refont à l'écriture, d'après les couches accordées et la position du plancher :
// un fichier écrit tient toujours les résultats de ses couches.

#include "core/fichier_partage.h"
#include "core/grille.h"
#include "core/question_fusion.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace PlancherPartagé {

// Nombre de champs de l'enregistrement : 10 couches de 3 saisies.
inline constexpr int Champs = 30;

// L'enregistrement des lignes de couches d'un fichier (11 lignes de 11 textes, moins pour un
// fichier court ; aucune pour un fichier de 0 octet, qui est un plancher vide).
EnregistrementsPartagés DepuisLignes(const QList<QStringList>& lignes);
// L'enregistrement du plancher que montre la feuille des couches.
EnregistrementsPartagés DepuisFeuille(const Grille& feuille);
// Pose les saisies de l'enregistrement dans les couches de la feuille (remise à zéro avant).
void PoseDansFeuille(Grille& feuille, const EnregistrementsPartagés& enregistrements);
// Le contenu du fichier pour cet enregistrement d'un plancher de la position `position`.
QByteArray Octets(const EnregistrementsPartagés& enregistrements, const QString& position);

// Le fichier partagé du plancher `chemin`, de la position `position`.
FichierPartagé Fichier(const QString& chemin, const QString& position);

// Le champ `champ` nommé : « l'épaisseur de la couche 2 sous l'axe des tubes ».
QString NomChamp(int champ);
// Les mots de la question : « Le plancher « Dalle A » (revêtement « Carrelage ») ».
MotsConflit Mots(const QString& plancher, const QString& revêtement);

} // namespace PlancherPartagé
