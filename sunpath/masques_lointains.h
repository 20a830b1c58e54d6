#pragma once
// Masques lointains : la hauteur, en degrés au-dessus de l'horizon, de ce qui cache le
// ciel loin du bâtiment (relief, autres bâtiments), pour 72 directions espacées de 5°.
//
// La feuille `FeuilleMasquesLointains` a 73 lignes et 2 colonnes : la ligne 0 est l'en-tête
// (ses deux cellules fusionnées), la ligne i = 1 à 72 porte en colonne 0 le libellé de
// l'azimut a(i) = −180 + 5 × (i − 1) (azimuts comptés depuis le Sud, Est négatif, Ouest
// positif : −180 Nord, −90 Est, 0 Sud, 90 Ouest) et en colonne 1 la hauteur, un texte : une
// hauteur tapée y est écrite avec le point (saisie_masques.h), une hauteur lue d'un fichier
// avec la virgule aussi. Partout où une hauteur sert de nombre, c'est le nombre de tête de
// son texte (« . » décimal ; un texte sans nombre vaut 0).
//
// `FeuilleMasquesOrientés` est la même colonne tournée de l'orientation du plan : 72
// textes, le premier dessiné en haut du diagramme.

#include "core/couleurs.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class Grille;

namespace MasquesLointains {

inline constexpr int Directions = 72;
inline constexpr int Lignes = Directions + 1;
inline constexpr int Colonnes = 2;
inline constexpr int ColonneLibellé = 0;
inline constexpr int ColonneHauteur = 1;
inline constexpr int PasDegrés = 5;
// La hauteur la plus grande que la saisie accepte, en degrés.
inline constexpr double HauteurMax = 90;

// Fichier des hauteurs par défaut, dans le dossier programme.
QString FichierDéfaut();

// Azimut de la ligne 1 à 72, en degrés.
int Azimut(int ligne);
// Libellé de la ligne 1 à 72 : « Azimut -175° : », « Azimut -180° (Nord) : »,
// « Azimut 0° (Sud) : »…
QString LibelléAzimut(int ligne);
// Texte de l'en-tête (ligne 0, les deux cellules).
QString EnTête();
// Hauteur d'un texte de la feuille, en degrés.
double Hauteur(const QString& texte);

// Hauteurs par défaut : la feuille prend 73 lignes et 2 colonnes, « 0 » dans la colonne 1
// des lignes 1 à 72, puis les éléments du fichier, dans l'ordre, de la ligne 1 à la ligne
// 72 (le premier est le Nord) ; un nombre écrit avec la virgule y prend le point. Un fichier absent, illisible ou trop court laisse « 0 » dans
// les lignes qu'il ne fournit pas ; ce qui suit le 72e élément est ignoré.
void RemplitParDéfaut(Grille& feuille, const QByteArray& contenuFichier);
// La même chose depuis le fichier du dossier programme.
void RemplitDepuisDossierProgramme(Grille& feuille);

// Mise en page de la vue de la grille : taille 73 × 2, une ligne fixe, aucune colonne
// fixe, chaque colonne de (largeur − 338) / 2 twips, l'en-tête centré et fusionné, les
// libellés alignés à droite sur le fond `couleurInterface`, les hauteurs à gauche ; la
// cellule courante en ligne 72, colonne 1.
void MetEnPage(Grille& feuille, int largeurGrilleTwips, Couleur couleurInterface);

// Hauteur lue dans un dessin : refusée comme à la saisie quand son nombre de tête dépasse
// 90° (elle devient « 0 » et la ligne est notée dans `refusées`), sinon gardée telle quelle.
QString HauteurLue(int ligne, const QString& texte, QStringList* refusées);
// Message des hauteurs refusées à la lecture d'un dessin.
QString MessageHauteursRefusées(const QStringList& refusées);

// Nombre de pas de 5° d'une orientation (dixièmes de degré) : la plus proche, la moitié
// vers le pas pair ; 0 et 3600 donnent 0 modulo 72.
int PasOrientation(int orientation);

// Les hauteurs tournées de l'orientation : l'élément j (0 à 71) est la hauteur de la
// ligne ((j + n) mod 72) + 1 de la feuille, n le nombre de pas de l'orientation.
QStringList Tourne(const Grille& feuille, int orientation);

} // namespace MasquesLointains
