#pragma once
// Le dossier programme : le dossier où la suite garde ses bibliothèques, ses réglages
// et ses données. C'est $OMBRELIS_DOSSIER quand elle est définie, sinon le dossier de
// données de l'utilisateur (~/.local/share/Ombrelis), rempli au premier démarrage par
// une copie du dossier de données livré, et complété à chaque démarrage de ce qui lui en
// manque encore. Les deux programmes de la suite le partagent.

#include <QString>
#include <QStringList>

#include <optional>

class Messages;

namespace DossierProgramme {

// Chemin absolu du dossier programme (sans barre finale).
QString racine();

// Dossier de données livré avec le programme (« donnees » à côté de l'exécutable, sinon
// « share/ombrelis-donnees » d'une installation, sinon celui des sources), vide s'il est
// introuvable.
QString donnéesLivrées();

// Crée le dossier programme au besoin et le complète à partir des données livrées
// (`copieManquants`), à chaque démarrage. Faux avec un message qui dit la cause en cas
// d'échec.
bool prépare(QString* erreur = nullptr);

// Le démarrage d'un programme de la suite : `prépare`, et son échec dit par `messages`
// sous le titre `titre`. Le programme continue, sur le dossier tel qu'il est.
void prépareAuDémarrage(Messages& messages, const QString& titre);

// Le registre, à la racine du dossier programme, des fichiers livrés que le dossier a
// reçus entiers (ou qu'il avait déjà) : un chemin relatif par ligne.
extern const QString RegistreFichiersReçus;

// Complète `cible` à partir du dossier livré `source` : chaque fichier livré que `cible`
// n'a pas encore reçu y est copié entier, au travers d'un fichier temporaire renommé, si
// bien qu'aucun fichier vide ou coupé n'y reste, même sur un disque plein ou quand le
// programme est tué. Le registre `RegistreFichiersReçus` de `cible` retient les fichiers
// reçus : un fichier reçu que la personne a changé n'est jamais remplacé ; un fichier reçu
// qu'elle a supprimé est copié de nouveau (elle reçoit ainsi la version livrée), sauf quand
// c'est le programme qui l'a retiré ou renommé (`NoteRetiréParLeProgramme`). Les restes de
// copies interrompues (« <nom>.XXXXXX ») sont retirés dès qu'aucun programme ne les écrit.
// Les fichiers de la gestion des sources (« .gitattributes »…) ne sont jamais copiés. Un
// dossier complet n'est relu que dans ses dossiers changés depuis la dernière revue. Un fichier
// déjà là sans être au registre (dossier rempli par une version précédente, qui n'en
// tenait pas) est gardé tel quel, sauf s'il n'est que le fichier livré coupé par une
// copie interrompue (vide, ou son début arrêté au milieu d'une ligne) : il est copié de
// nouveau. Les fichiers de la racine
// passent avant ceux des dossiers ; sur un disque plein ou en lecture seule, la copie
// s'arrête au premier échec (les suivants échoueraient aussi) ; une autre cause n'arrête
// que la copie de son fichier. Ce qui n'a pas été copié l'est au prochain appel. Faux
// avec un message qui nomme le premier fichier non copié, la cause et le nombre de
// fichiers qui manquent encore.
bool copieManquants(const QString& source, const QString& cible, QString* erreur = nullptr);

// Le fichier ou le dossier `chemin` du dossier programme vient d'être supprimé ou renommé par
// le programme (une entrée d'une bibliothèque que la personne a supprimée ou renommée) :
// s'il était livré, il n'y est jamais remis par `copieManquants`.
void NoteRetiréParLeProgramme(const QString& chemin);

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
