#pragma once
// Chemins de la bibliothèque des planchers, « \Planchers Chauffants\ » du dossier
// programme : « <position>\<revêtement>\<plancher>.txt ».
//
// Les noms des revêtements et des planchers sont tapés par l'utilisateur dans l'arbre :
// un nom n'est accepté que s'il ne peut ni sortir de son dossier ni casser les fichiers
// qui le recopient, et tout chemin bâti depuis des noms est vérifié rester sous le
// dossier de la bibliothèque, liens symboliques résolus, avant qu'un dossier soit créé,
// un fichier écrit ou quoi que ce soit supprimé.

#include <QString>
#include <QStringList>

#include <optional>

namespace BibliothèquePlanchers {

// Le dossier de la bibliothèque dans le dossier programme.
QString dossier();

// Message qui refuse un nom tapé pour un revêtement ou un plancher ; vide quand le nom
// est acceptable (non blanc ; sans « / », « \ », « .. », « : », guillemet ni caractère
// de contrôle).
QString RefusNom(const QString& nom);

// Chemin des noms sous le dossier de la bibliothèque ; rien quand un nom n'est pas sûr.
std::optional<QString> Chemin(const QString& dossierBibliothèque, const QStringList& noms);

// Le chemin (existant ou non) reste-t-il sous le dossier de la bibliothèque, une fois les
// liens symboliques de ce qui existe résolus ?
bool SousLaBibliothèque(const QString& dossierBibliothèque, const QString& chemin);

} // namespace BibliothèquePlanchers
