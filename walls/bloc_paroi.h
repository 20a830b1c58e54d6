#pragma once
// Repérage d'un bloc de la feuille des coefficients U (`BlocParoi`) par les libellés de
// sa colonne 6 :
//
//   ligne de type d'une paroi opaque      « Résistance de sortie … »
//   première ligne d'une fenêtre, porte   « Coefficient des profils … »
//   lignes intermédiaires                 composants, paramètres
//   dernière ligne d'une paroi opaque     « Résistance d'entrée … »
//   dernière ligne d'une fenêtre          « Coefficients de la fenêtre … » (porte son U)
//   dernière ligne d'un plancher sur terre-plein à isolation périphérique
//                                         « Largeur (Hauteur) de l'isolation périphérique … »
//
// Le U d'une paroi opaque est sur la ligne de résultat, juste sous sa dernière ligne ;
// celui d'une fenêtre sur sa dernière ligne, en colonne 11.

#include <QString>

#include <optional>

class FeuilleU;
class Grille;

namespace LibelléBloc {
inline const QString Sortie = QStringLiteral("Résistance de sortie");
inline const QString Profils = QStringLiteral("Coefficient des profils");
inline const QString Entrée = QStringLiteral("Résistance d'entrée");
inline const QString Fenêtre = QStringLiteral("Coefficients de la fenêtre");
inline const QString LargeurIsolation = QStringLiteral("Largeur de l'isolation périphérique");
inline const QString HauteurIsolation = QStringLiteral("Hauteur de l'isolation périphérique");
} // namespace LibelléBloc

// Le libellé ouvre-t-il un bloc (ligne de type ou première ligne d'une fenêtre) ?
bool EstLibelléDébutBloc(const QString& libellé);
// Le libellé ferme-t-il un bloc ?
bool EstLibelléFinBloc(const QString& libellé);

// Remonte depuis la ligne courante de la grille jusqu'à la première ligne du bloc qui la
// tient et la met dans `LigneDébutBloc`. `Message` reçoit « Faux » quand la ligne n'est
// dans aucun bloc (la remontée rencontre le U d'un bloc calculé, ou arrive en ligne 3
// sans clé de type) ; il n'est pas touché sinon. Rien d'autre ne change.
void ChercheLigneDébut(FeuilleU& feuille, QString& Message);

// Descend depuis la ligne sous `LigneDébut` jusqu'au premier libellé de fin de bloc et
// met cette ligne dans `LigneFinBloc` ; sans libellé de fin, la dernière ligne de la
// feuille. Toujours une ligne de la feuille.
void ChercheLigneFin(FeuilleU& feuille, int LigneDébut);

// Dernière ligne du bloc qui commence en `ligneDébut`, sans rien changer.
int FinBloc(const Grille& grille, int ligneDébut);

// Ligne qui porte le U du bloc qui commence en `ligneDébut` : sa dernière ligne pour une
// fenêtre ou une porte, la ligne qui suit sa dernière ligne sinon.
int LigneRésultatBloc(const Grille& grille, int ligneDébut);

// La première ligne du bloc qui tient `ligne` (de sa ligne de type à sa ligne de résultat
// comprise) : la ligne de début de bloc la plus proche au-dessus d'elle, ou elle-même ; rien
// hors d'un bloc (les lignes vides entre deux blocs, les lignes de titre).
std::optional<int> PremièreLigneDuBloc(const Grille& grille, int ligne);

// La ligne est-elle de la charpente du bloc qui commence en `début`, que son calcul lit
// et qu'aucune suppression de ligne ne peut lui retirer ? Toute ligne d'une fenêtre ou d'une
// porte ; d'une paroi opaque, sa ligne de type, sa dernière ligne, sa ligne de résultat et les
// lignes de paramètres d'un plancher sur le sol. Les couches d'une paroi n'en sont pas.
bool EstLigneFixeDuBloc(const Grille& grille, int début, int ligne);

// U du bloc qui commence en `ligneDébut`, tel que l'écrit son calcul (colonne 11 de sa
// ligne de résultat) ; vide quand le bloc n'est pas calculé. Seule la ligne de résultat
// du bloc compte : un bloc non calculé ne prend jamais le U d'un bloc qui le suit.
QString UDuBloc(const Grille& grille, int ligneDébut);
