#pragma once
// La feuille des déperditions remplie à la main, par ses propres listes : chaque ligne de
// perte faite ainsi porte dans sa colonne cachée un code `CodeDéperdition` avec ses deux
// facteurs, « Paroi-<U>-<b> » pour une paroi, « Venti-0.34-<rapport> » pour la ventilation.
//
// - `CalculVentilation` prépare la ligne de ventilation (air parasite estimé des lignes
//   codées et du niveau d'étanchéité de la ligne 8, plus le débit du mode choisi), puis fait
//   évaluer les lignes ;
// - `CalculDéperditions` évalue chaque ligne codée par la calculatrice d'expressions :
//   écart de température × valeur × facteur 1 × facteur 2, et écrit le total dans la
//   dernière ligne.
//
// Les lignes écrites par le recalcul d'une pièce (la perte elle-même en colonne 9, pas de
// code) ne sont pas réévaluées : leur perte reste et compte dans le total.
//
// Une température vide (ou qui ne commence pas par un nombre) manque, et rien n'est évalué ;
// 0 °C est une température comme une autre.

#include <QString>
#include <QStringList>

class Grille;
class Messages;

namespace CodesPertes {
inline const QString DébutParoi = QStringLiteral("Paroi-");
inline const QString DébutVentilation = QStringLiteral("Venti-");
inline const QString VentilationSimple = QStringLiteral("Venti-0.34-1.00");
inline const QString ParoiVide = QStringLiteral("Paroi-0.00-0.00");
} // namespace CodesPertes

// Les deux facteurs d'un code (« , » lue comme « . ») ; faux pour un texte qui n'est pas un
// code.
bool FacteursCode(const QString& code, double& facteur1, double& facteur2);

// Les douze modes de la liste de ventilation de la feuille, avec le pourcentage de
// récupération `p` écrit par `PourcentageÉcrit` (debits_air.h : « R=0% » pour un
// pourcentage vide).
QStringList ModesVentilationFeuille(const QString& p);
// Position d'un mode dans cette liste, reconnu par son genre (un double flux quel que soit
// le pourcentage écrit) ; -1 pour un autre texte.
int PositionModeVentilation(const QString& texte);

// `CalculDéperditions`.
void CalculDéperditions(Grille& feuille, Messages& messages);

// `CalculVentilation`. `r` : le pourcentage de récupération du paramétrage (texte).
void CalculVentilation(Grille& feuille, const QString& r, Messages& messages);
