#pragma once
// Le fichier d'un composant du catalogue, « Composants/<catégorie>/<variété>/<composant>.txt » :
// sept éléments, chacun sur sa ligne entre guillemets, dans cet ordre :
//
//   1 références du matériau
//   2 masse volumique sèche, kg/m³
//   3 conductivité thermique utile λ, W/(m.K)
//   4 capacité thermique massique, J/(kg.K)
//   5 facteur de résistance à la diffusion de vapeur d'eau, à l'état sec
//   6 facteur de résistance à la diffusion de vapeur d'eau, à l'état humide
//   7 commentaire (plusieurs lignes possibles, gardées entre les guillemets)
//
// Les valeurs restent des textes : une fourchette « a à b » s'écrit et se relit telle
// quelle. Un guillemet d'une valeur s'écrit « $$$ » (la forme des fichiers de grille et de
// dessin) et se relit guillemet. Le fichier est en Windows-1252, lignes finies par CR LF.

#include <QByteArray>
#include <QString>

#include <array>

inline constexpr int ÉlémentsComposant = 7;

namespace ÉlémentComposant {
enum : int {
    Références = 0,
    MasseVolumique = 1,
    Conductivité = 2,
    CapacitéThermique = 3,
    FacteurVapeurSec = 4,
    FacteurVapeurHumide = 5,
    Commentaire = 6,
};
} // namespace ÉlémentComposant

using ValeursComposant = std::array<QString, ÉlémentsComposant>;

// Contenu d'un fichier lu : les éléments présents, dans l'ordre (ceux qui suivent le
// septième sont lus et laissés). `lus` dit combien il y en avait, au plus sept.
struct ComposantLu {
    ValeursComposant valeurs;
    int lus = 0;
    // Le contenu du fichier en texte, et où chaque élément lu y commence : l'élément i va de
    // `débuts[i]` (juste après le séparateur du précédent) à `débuts[i + 1]` (son propre
    // séparateur compris) ; ce qui suit le septième commence en `débuts[7]`.
    QString contenu;
    std::array<qsizetype, ÉlémentsComposant + 1> débuts{};
};

// Les octets du fichier d'un composant. Les fins de ligne d'un commentaire deviennent
// CR LF.
QByteArray ÉcritComposant(const ValeursComposant& valeurs);

// Le fichier lu `lu` réécrit avec les valeurs `valeurs` : chaque élément dont la valeur n'a
// pas changé garde le texte exact que le fichier lui donnait (ses guillemets, ses fins de
// ligne), les autres s'écrivent comme `ÉcritComposant` les écrit, et ce qui suivait le
// septième élément reste ; un fichier qui en avait moins de sept n'en reçoit que jusqu'au
// dernier qui a changé. Un fichier en Windows-1252 garde ainsi chaque octet de ce que
// personne n'a changé.
QByteArray RécritComposant(const ComposantLu& lu, const ValeursComposant& valeurs);

// Lecture d'un contenu de fichier (UTF-8 valide, sinon Windows-1252). Les fins de ligne
// d'un commentaire (CR LF, ou CR seul) se relisent « \n ».
ComposantLu LitComposant(const QByteArray& octets);

// Données du matériau que la ligne d'une couche garde dans sa colonne cachée :
// masse volumique, capacité thermique et facteur de vapeur à l'état sec, chacun suivi de
// « £ », tels qu'ils sont écrits.
QString DonnéesMatériau(const ValeursComposant& valeurs);
