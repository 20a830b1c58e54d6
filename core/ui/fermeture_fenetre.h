#pragma once
// Échap et la case de fermeture d'une fenêtre font une même chose : ils n'emportent jamais
// une valeur tapée et pas encore validée, puis défont ce qui a changé depuis l'ouverture de
// la fenêtre, ou demandent s'il faut le garder.
//
// - `AbandonneSaisiesEnCours` : chaque boîte de nombre en cours de saisie reprend la valeur
//   qu'elle gardait, et l'éditeur ouvert sur une cellule d'une grille (ou un nœud d'un arbre)
//   se ferme sans que la cellule prenne ce qui y est tapé ;
// - `DemandeSiGarder` : la question d'une fenêtre où quelque chose a changé, avec Oui (garder,
//   comme le bouton de validation), Non (défaire et fermer) et Annuler (rester, rien de perdu).

#include <QString>

class Messages;
class QWidget;

inline const QString QuestionGarderChangements =
    QStringLiteral("Des changements ont été faits dans cette fenêtre. Les garder ?");

void AbandonneSaisiesEnCours(QWidget& fenêtre);

enum class ChoixFermeture {
    Garder,     // Oui
    Abandonner, // Non
    Rester,     // Annuler (ou la question fermée sans réponse)
};
// `titre` : le titre des messages de la fenêtre.
ChoixFermeture DemandeSiGarder(Messages& messages, const QString& titre);
