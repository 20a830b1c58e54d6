#pragma once
// Lecture et enregistrement des fichiers en entier. L'enregistrement est atomique : un
// fichier temporaire est écrit puis renommé, si bien qu'un échec laisse l'ancien
// fichier intact et est rapporté.

#include <QByteArray>
#include <QString>

class QFileDevice;

// Enregistre `octets` dans `chemin` (crée le dossier parent au besoin). En cas d'échec,
// rend faux, laisse le fichier précédent et met dans `erreur` un message en français.
// Après un enregistrement réussi, le fichier temporaire qu'un enregistrement du même
// fichier interrompu (programme tué) a laissé à côté de lui est retiré.
bool EnregistreFichier(const QString& chemin, const QByteArray& octets, QString* erreur = nullptr);

// Lit tout le fichier. Faux avec un message en français s'il manque, ne s'ouvre pas ou
// dépasse `tailleMax` octets.
bool LitFichier(const QString& chemin, QByteArray* octets, QString* erreur = nullptr,
                qint64 tailleMax = 256LL * 1024 * 1024);

// Lit un fichier texte (UTF-8 valide, sinon Windows-1252).
bool LitFichierTexte(const QString& chemin, QString* texte, QString* erreur = nullptr);

// La raison d'un échec sur `fichier`, en français, pour les messages (jamais le texte
// anglais de Qt) : d'après son code d'erreur et l'état du chemin sur le disque (un
// dossier, un fichier absent, un fichier en lecture seule ou d'un autre utilisateur, un
// dossier où l'on ne peut pas écrire). `écriture` : le fichier était ouvert pour être
// écrit.
QString RaisonÉchecFichier(const QFileDevice& fichier, bool écriture);

// La cause d'un numéro d'erreur du système (errno), en français ; vide quand il n'est pas
// connu.
QString CauseSystème(int numéro);

// Crée le dossier `chemin` et ceux qui lui manquent au-dessus. Faux quand il ne peut pas
// l'être, avec la cause en français dans `cause` (un fichier à la place d'un dossier, un
// dossier où l'on ne peut pas écrire, un disque plein ou en lecture seule…).
bool CréeDossier(const QString& chemin, QString* cause = nullptr);

// Le suffixe « XXXXXX » d'un fichier temporaire écrit à côté d'un fichier (« plan.vec.QkWmZr ») :
// six lettres où se mêlent majuscules et minuscules. Tout en minuscules ou tout en majuscules
// (« plan.vec.backup »), c'est un nom donné par la personne.
bool EstSuffixeTemporaire(const QString& suffixe);

// Copie le fichier `source` en `cible` (dont le dossier existe), entier ou pas du tout :
// écrite dans un fichier temporaire « <cible>.XXXXXX » puis renommée. Une `cible` qui
// existe n'est remplacée que si `remplace` ; sinon la copie échoue (elle ne remplace rien
// même quand un autre programme crée la cible pendant la copie). Faux avec la cause en
// français dans `cause` ; rien n'est laissé. Sans synchronisation du disque (fsync) : pour
// les copies nombreuses.
bool CopieFichierEntier(const QString& source, const QString& cible, bool remplace, QString* cause = nullptr);
