#pragma once
// Marques des baies d'un mur : un petit cercle rouge par fenêtre ou porte, espacés
// régulièrement le long du mur. Le plan ne garde pas la place d'une baie, seulement le
// nombre de chaque type dans la liste des baies du mur (`ObjetBaies`) ; les marques
// montrent donc combien le mur en porte, et devant quelle pièce chacune compte dans le
// calcul des pertes (`PlaceMarqueBaie`, core/parois_pieces.h).

#include "core/enregistrement_paroi.h"
#include "core/surface_dessin.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

class ModèlePlan;

// Ce que la lecture des baies laisse à la fenêtre principale.
struct BaiesDeParoi {
    // Nombre total de baies du dernier mur traité (somme des nombres de sa liste).
    qint16 NbBaiesParoi = 0;
    // Désignations des types de baies du mur sélectionné, dans l'ordre de sa liste ;
    // refaites seulement quand le mur traité est l'objet sélectionné.
    QStringList ListeBaiesParoi;
    // Nombre de ces types, en chiffres ; posé seulement pour le mur sélectionné.
    QString NombreBaiesParoi;
};

// Rayon des marques sur le canevas, quel que soit le zoom, et leur couleur.
inline constexpr double RayonMarqueBaie = 40;
inline constexpr Couleur CouleurMarqueBaie = Couleurs::Rouge;

// Compte les baies du mur `a` et dessine ses marques entre ses extrémités du canevas
// (v1, v2) et (v3, v4) : n baies donnent n cercles à 1/(n + 1), 2/(n + 1) … n/(n + 1)
// du chemin, aucun aux extrémités. La plume est celle que l'appelant a posée. Un nombre
// qui n'est pas un nombre compte 0 ; la somme courante est arrondie à l'entier (moitié
// au pair) ; un total hors de la portée d'un entier 16 bits ne dessine aucune marque.
void RedessineFenêtres(const ModèlePlan& plan, int a, double v1, double v2, double v3, double v4,
                       SurfaceDessin& canevas, BaiesDeParoi& baies);

// Les deux moitiés de `RedessineFenêtres`, pour des baies déjà comptées :
// ce que la lecture laisse (`NbBaiesParoi` ; pour le mur sélectionné, ses désignations
// quand il en a) …
void RetientBaies(const BaiesComptées& comptées, bool sélectionné, BaiesDeParoi& baies);
// … et les marques, sans rien retenir.
void DessineMarquesBaies(const BaiesComptées& comptées, double v1, double v2, double v3, double v4,
                         SurfaceDessin& canevas);
