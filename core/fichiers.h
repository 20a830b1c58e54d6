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
// anglais de Qt) : d'après son code d'erreur et, pour une ouverture, l'état du chemin
// sur le disque (un dossier, un fichier absent, un droit qui manque). `écriture` : le
// fichier était ouvert pour être écrit.
QString RaisonÉchecFichier(const QFileDevice& fichier, bool écriture);
