#pragma once
// Fichier des départements « Base de données - Coordonnées des départements.txt » du
// dossier programme : la température extérieure de base de chaque département.
//
// Lu élément par élément avec le lecteur séquentiel (une ligne est un élément : elle ne
// contient pas de virgule). Le premier élément (l'en-tête) est sauté. Chaque autre ligne
// porte des champs séparés par des tabulations : le champ 1 est le numéro du département
// (sa valeur numérique est la clé de la ligne ; la Corse a la clé 20), le champ 9 la
// température extérieure de base en °C ; une ligne de département a au moins onze
// champs. Quand plusieurs lignes ont la même clé, la dernière compte. Le fichier est
// relu en entier à chaque demande.

#include <QString>

#include <optional>

namespace Départements {
inline const QString NomFichier = QStringLiteral("Base de données - Coordonnées des départements.txt");
inline constexpr int ChampTempératureBase = 9;
inline constexpr int ChampsMinimum = 11;
} // namespace Départements

// Température de base d'un département, ou le message qui dit pourquoi elle manque.
struct TempératureBase {
    std::optional<double> valeur;
    QString erreur; // vide quand la valeur est trouvée

    bool trouvée() const { return valeur.has_value(); }
};

// Cherche le département `numéro` dans le contenu du fichier ; `nomFichier` sert aux
// messages. Pas de ligne pour ce numéro, ligne de trop peu de champs ou température qui
// n'est pas un nombre : pas de valeur et un message en français.
TempératureBase TempératureBaseDansContenu(const QString& contenu, int numéro, const QString& nomFichier);

// Même recherche dans le fichier du dossier programme ; un fichier absent ou illisible
// donne un message qui le nomme.
TempératureBase TempératureBaseDuDépartement(int numéro);
