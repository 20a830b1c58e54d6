#pragma once
// Le dossier programme : le dossier où la suite garde ses bibliothèques, ses réglages
// et ses données. C'est $OMBRELIS_DOSSIER quand elle est définie, sinon le dossier de
// données de l'utilisateur (~/.local/share/Ombrelis), rempli au premier démarrage par
// une copie du dossier de données livré. Les deux programmes de la suite le partagent.

#include <QString>
#include <QStringList>

#include <optional>

namespace DossierProgramme {

// Chemin absolu du dossier programme (sans barre finale).
QString racine();

// Dossier de données livré avec le programme (« donnees » à côté de l'exécutable, sinon
// « share/ombrelis-donnees » d'une installation, sinon celui des sources), vide s'il est
// introuvable.
QString donnéesLivrées();

// Crée le dossier programme au besoin et y copie chaque fichier livré qui manque
// (aucun fichier existant n'est remplacé). Faux avec un message en cas d'échec.
bool prépare(QString* erreur = nullptr);

// Copie récursive des fichiers de `source` absents de `cible`.
bool copieManquants(const QString& source, const QString& cible, QString* erreur = nullptr);

// Chemin d'un fichier du dossier programme à partir d'un nom fixé par le programme,
// écrit à la manière des textes « \Dossier\Nom.txt » : les « \ » deviennent des
// séparateurs. Ne pas l'utiliser pour un nom venu d'une donnée ou d'une saisie.
QString chemin(const QString& relatif);

// Le nom venu d'une donnée ou d'une saisie est-il un simple nom de fichier ? (ni
// séparateur, ni « . » ou « .. », ni chemin absolu, ni caractère de contrôle, non vide)
bool nomSûr(const QString& nom);

// Chemin de `nom` dans le dossier `dossier` (absolu), seulement si `nom` est sûr.
std::optional<QString> joint(const QString& dossier, const QString& nom);

// Chemin sous le dossier programme d'une suite de noms venus de données
// (« Composants », catégorie, variété, composant…) : chaque nom doit être sûr.
std::optional<QString> jointNoms(const QStringList& noms);

} // namespace DossierProgramme
