#pragma once
// Fichier de dessin « <nom>.vec » : l'étude entière dans un fichier texte séquentiel
// (Windows-1252, CR LF, un élément par ligne). Il est positionnel : ni signature, ni
// version ; le lecteur sait ce qu'est une ligne par sa place seule. Dans l'ordre :
//
//   en-tête        Zoom (valeur), N = nombre d'objets (entier 16 bits)
//   objets         N fois 16 lignes, les champs du plan que porte le fichier : X1, Y1, X2,
//                  Y2, couleur, épaisseur, primitive (valeurs), famille (texte), type
//                  (valeur), paroi, plancher, plafond, baies, pièce, données de pièce,
//                  boucle (textes)
//   fin du dessin  19 lignes : défilements horizontal et vertical, trois distances
//                  d'installation (textes), quatre booléens de la matière des tubes,
//                  compteur de pièces, nombre de boucles, nombre de types de baies,
//                  chemin de l'image de fond, deux lignes vides, place (simples) et taille
//                  (entiers) de l'image de fond
//   site           lignes 2 à 6 de la feuille des déperditions, colonnes 0 à 9 (50 textes)
//   recueil        recueil des parois : lignes R, colonnes C (deux lignes), R × C textes
//   baies          grille des baies du dialogue des parois, 50 × 10 textes
//   défauts        colonne 1 des lignes 1 à 15 des valeurs par défaut
//   bibliothèque   bibliothèque de parois du projet : R et C (deux lignes), puis pour chaque
//                  cellule ses dix propriétés de format et son texte (11 lignes)
//   masques        colonne 1 des lignes 1 à 72 des masques lointains
//   orientation    orientation du plan (entier 16 bits)
//
// Chaque section est écrite et relue par le sous-système qui en possède les données
// (core/sections_plan.h, core/sections_parametrage.h, heatloss/sections_deperditions.h,
// sunpath/sections_solaire.h, avec les outils de
// core/sections_dessin.h) ; ce fichier ne fait que les mettre dans leur ordre.
//
// La sauvegarde automatique est un dessin comme celui-ci, qui se rouvre par « Charger un
// dessin » (celle des versions précédentes, sélection après le zoom, sans baies, masques ni
// orientation, avec les ponts thermiques choisis, ne se relisait pas). Le dessin de transfert
// de l'exportation partage cette disposition, sans baies, la bibliothèque en dernier avec sa
// taille sur une ligne.
//
// La lecture se fait dans une copie de l'étude, qui ne remplace l'étude qu'une fois le
// fichier lu en entier. Tout compte lu (objets, lignes, colonnes) est confronté à ce que
// le reste du fichier peut contenir avant toute allocation. Un fichier vide, tronqué,
// abîmé ou étranger donne un message en français et laisse l'étude intacte.

#include "mainwindow/etude.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

enum class VarianteDessin {
    Dessin,               // « Enregistrer », « Enregistrer sous »
    SauvegardeAutomatique, // « \Dessin sauvegarde automatique\<nom> » : un dessin ordinaire
    Transfert,            // « DessinTransfert.vec » de l'exportation
    Empreinte,            // le dessin sans la vue (zoom, défilement) : ce qui dit qu'un
                          // dessin a changé ; jamais écrit sur disque
};

// Contenu du fichier de la variante donnée, tiré de l'étude telle qu'elle est ; l'écriture
// ne change rien à l'étude (les commandes mettent elles-mêmes la grille des masques à
// 73 × 2, et l'exportation renumérote la bibliothèque).
QString ContenuFichierDessin(const Etude& étude, VarianteDessin variante = VarianteDessin::Dessin);
// Le même contenu en octets Windows-1252.
QByteArray ÉcritFichierDessin(const Etude& étude, VarianteDessin variante = VarianteDessin::Dessin);

// Lit un fichier de dessin (UTF-8 valide, sinon Windows-1252 ; une marque d'ordre en tête
// est lue, core/cp1252.h) : l'étude prend le plan, la
// fin du dessin, les blocs de grilles, et les listes que le recueil des parois remplit
// (types de parois du dialogue des parois, planchers et plafonds du dialogue des pièces,
// compteur des types de baies). Ce que le fichier ne porte pas (autres grilles, listes et
// réglages) reste tel quel. Faux, avec un message en français dans `erreur`, quand le
// fichier ne se lit pas en entier : l'étude n'est alors pas touchée. Un dessin dont la
// dernière ligne, l'orientation, n'a pas de fin de ligne se lit quand elle est un entier bien
// écrit (un outil a ôté la fin de ligne finale) ; sinon, elle est dite coupée.
//
// Ce que la lecture corrige sans refuser le fichier est rapporté dans `avertissements` :
// un zoom hors de 1 à 1000 (montré à 1, ou au zoom d'un nouveau dessin), un défilement hors
// de la course de sa barre, quel qu'il soit (ramené à son bout), la couleur ou l'épaisseur
// d'un objet que le plan ne tracerait pas (celle de son type), un texte du plan plus long
// que `LongueurMaximaleTexte` (coupé), un champ d'enregistrement de pièce plus long que
// `LongueurMaximaleChampPièce` (coupé), un caractère que Windows-1252 n'a pas, dans un dessin
// lu en UTF-8 ou en UTF-16 (remplacé par « ? », comme l'enregistrement l'écrirait), une
// hauteur de masque lointain au-dessus de 90°
// devient « 0 » comme à la saisie, une orientation du plan hors de −50 à 3650, quelle
// qu'elle soit, devient l'orientation par défaut (0). Les objets que le plan ne dessinerait
// pas, et les murs dont l'enregistrement de paroi ne se lit pas, y sont nommés
// (core/objets_illisibles.h).
bool LitFichierDessin(const QByteArray& octets, Etude& étude, QString* erreur = nullptr,
                      QStringList* avertissements = nullptr);

// --- Fichier résumé des pièces « <nom>.Pc1 » ----------------------------------------------

// Chemin du résumé : le chemin du dessin dont les trois derniers caractères deviennent
// « Pc1 » (Maison.vec → Maison.Pc1, MAISON.VEC → MAISON.Pc1). Un dessin dont le nom ne
// finit pas par « .vec » (ouvert par la ligne de commande) : « .Pc1 » ajouté à son nom
// (plan.dat → plan.dat.Pc1).
QString CheminRésuméPièces(const QString& cheminDessin);

// Trois lignes par objet qui a un enregistrement de pièce, dans l'ordre des objets : nom
// de la pièce (champ 3) tel qu'il a été tapé, température (champ 5), déperditions (première
// partie des données de pièce, espaces insécables retirées) ; textes entre guillemets, écrits
// comme le dessin écrit un texte tapé (`ÉcritureSéquentielle::texteTapé`) : le guillemet en
// « $$$ », et un « $$$ » tapé de la façon fidèle, marquée. Octets Windows-1252.
QByteArray ÉcritRésuméPièces(const ModèlePlan& plan);
