#pragma once
// Les parois de la feuille des coefficients U dont le U n'est pas calculé (un bloc posé
// par la liste des natures, puis laissé : la saisie d'une fenêtre fermée sans la valider) :
// elles n'entrent dans aucune bibliothèque. Une paroi sans U
// compterait pour rien dans les pertes de chaque pièce qui la prendrait.
//
// La feuille enregistrée ou copiée dans le projet est une copie sans elles ; la feuille
// montrée les garde, pour qu'on les finisse, et un message les nomme.

#include "walls/feuille_u.h"

#include <QStringList>

#include <optional>

// Ce qu'OK ou la case de fermeture font de la feuille.
enum class DestinationFeuille { BibliothèqueGénérale, BibliothèqueProjet };

// La feuille sans ses parois dont le U n'est pas calculé, et leurs noms (dans l'ordre de
// la feuille) ; rien quand chaque paroi a son U.
struct FeuilleSansParoisNonCalculées {
    FeuilleU feuille;
    QStringList noms;
};
std::optional<FeuilleSansParoisNonCalculées> SansParoisNonCalculées(const FeuilleU& feuille);

// Le message qui nomme ces parois : pourquoi elles ne sont pas dans la bibliothèque, et
// comment les y mettre, selon que la feuille les garde (OK la cache) ou non (la case de
// fermeture la jette).
QString MessageParoisNonCalculées(const QStringList& noms, DestinationFeuille destination, bool feuilleGardée);
