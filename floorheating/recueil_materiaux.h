#pragma once
// Recueil des matériaux des planchers (`RecueilMatériaux`) : la liste des matériaux et de
// leur conductivité, chargée du fichier de grille « \Planchers-Composants.txt » livré avec
// le programme et triée par nom. Ce que la personne y change est enregistré à la validation
// de la fenêtre des types de plancher (recueil_partage.h).
//
// Colonne 0 le nom, colonne 1 la conductivité en W/(m.K) (« . » ou « , » décimal) ; les
// autres colonnes, s'il y en a, sont montrées et non lues (la source de la valeur, dans le
// fichier livré). Une ligne fixe en tête titre les colonnes : celle du fichier, ou, quand
// il n'en a pas, celle que le chargement ajoute (« Matériau », « Conductivité λ (W/m.K) »,
// « Source de la valeur »). Les matériaux suivent les lignes fixes.

#include "core/fichier_grille.h"
#include "core/grille.h"

#include <QString>
#include <QStringList>

#include <optional>

// Marque qui tient lieu de nom vide pendant le tri (19 « z ») : elle range les lignes sans
// nom après les autres ; une ligne sans nom mais avec une conductivité la garde.
extern const QString MarqueNomVide;

// Premier élément de la liste des matériaux : vide la couche.
extern const QString MatériauAucun; // « Aucun »

// Trie les lignes non fixes par nom (ordre générique de la grille), les lignes sans nom
// à la fin.
void TrieRecueilMatériaux(Grille& recueil);

// Met la grille lue du fichier en recueil : sa barre de défilement, ses titres (une ligne
// fixe ajoutée en tête quand le fichier n'en a pas), ses lignes triées. `origines` reçoit,
// pour chaque ligne du recueil, celle du fichier d'où elle vient (-1 : la ligne des titres
// ajoutée).
void MetEnFormeRecueil(Grille& recueil, QList<int>* origines = nullptr);

// La lecture du fichier du recueil (tailles de police entières, son nom dans les messages).
OptionsLectureGrille OptionsLectureRecueil();

// Charge le fichier de grille dans le recueil, lui donne ses titres puis le trie. Faux, avec un message en
// français, quand le fichier manque ou est abîmé : le recueil reste alors tel qu'il était.
bool ChargeRecueilMatériaux(const QString& chemin, Grille& recueil, QString* erreur = nullptr);

// La liste des matériaux : « Aucun » puis les noms de la colonne 0 depuis la première
// ligne non fixe, jusqu'à la première ligne dont le nom est blanc.
QStringList ListeMatériaux(const Grille& recueil);

// Conductivité du premier matériau de ce nom (virgule changée en point) ; rien quand le
// recueil ne le tient pas.
std::optional<QString> ConductivitéMatériau(const Grille& recueil, const QString& nom);
