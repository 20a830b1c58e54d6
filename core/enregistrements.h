#pragma once
// Champs des enregistrements texte du plan. Tout code qui lit ou écrit un champ d'un
// enregistrement passe par ces fonctions plutôt que de découper le texte à la main.
//
// Deux formes :
// - champs terminés : chaque champ est suivi de son séparateur (« a-b-c- ») ; le champ k
//   est le texte entre le (k − 1)-ième et le k-ième séparateur (enregistrement de pièce,
//   de boucle) ;
// - parties jointes : les parties sont séparées par le séparateur (« a£b£c ») ; la partie
//   i est le i-ième morceau (données de pièce).
// Les numéros de champ et de partie partent de 1.
//
// Aucune écriture ne produit un champ qui casse son enregistrement : une valeur qui
// contient le séparateur est refusée.

#include "core/resultat.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <optional>

// Séparateur des champs de l'enregistrement de pièce et de l'enregistrement de boucle.
inline constexpr QChar SéparateurChamps{u'-'};
// Séparateur des données de pièce, des compositions, des parties de paroi et des baies.
inline constexpr QChar SéparateurParties{u'\u00A3'}; // « £ »

// La valeur peut-elle figurer dans un champ de cet enregistrement ? Refus
// `SéparateurDansChamp` (avec le numéro de champ donné) quand elle contient le séparateur.
Résultat<> VérifieChamp(const QString& valeur, QChar séparateur, int champ = 0);

// Nombre de champs terminés (nombre de séparateurs).
int NombreChamps(const QString& enregistrement, QChar séparateur = SéparateurChamps);

// Les champs terminés d'un enregistrement, dans l'ordre ; `reste` reçoit ce qui suit le
// dernier séparateur (vide quand l'enregistrement finit par lui).
QStringList ChampsTerminés(const QString& enregistrement, QChar séparateur, QString* reste = nullptr);

// Champ k d'un enregistrement à champs terminés ; rien quand le k-ième séparateur manque.
std::optional<QString> Champ(const QString& enregistrement, int k,
                             QChar séparateur = SéparateurChamps);

// Remplace sur place le champ k d'un enregistrement à champs terminés, entre le séparateur
// qui termine le champ précédent et celui qui termine le champ lui-même ; le reste ne
// bouge pas. Refusé (enregistrement inchangé) quand le champ n'existe pas ou que la valeur
// contient le séparateur.
Résultat<> RemplaceChamp(QString& enregistrement, int k, const QString& valeur,
                         QChar séparateur = SéparateurChamps);

// Écrit des champs terminés : chaque valeur suivie du séparateur. Refusé quand une valeur
// contient le séparateur (le refus donne son numéro, compté depuis `premierChamp`).
Résultat<QString> ÉcritChamps(const QStringList& valeurs, QChar séparateur = SéparateurChamps,
                              int premierChamp = 1);

// Partie i d'un enregistrement à parties jointes ; rien quand il a moins de i parties.
std::optional<QString> Partie(const QString& enregistrement, int i,
                              QChar séparateur = SéparateurParties);

// Écrit des parties jointes par le séparateur. Refusé quand une partie le contient.
Résultat<QString> JointParties(const QStringList& parties,
                               QChar séparateur = SéparateurParties);
