#pragma once
// Fichier de revêtement : un plancher de la bibliothèque,
// « \Planchers Chauffants\<position>\<revêtement>\<plancher>.txt ».
//
// Exactement 11 lignes, les lignes de couches 4 à 14 de la feuille des couches dans
// l'ordre (la ligne 6 du fichier est la ligne de l'axe des tubes), sans en-tête :
//   "<texte colonne 0><TAB><texte colonne 1><TAB>…<texte colonne 10><TAB>"   CR LF
// chaque texte suivi d'une tabulation, le guillemet d'un texte écrit « $$$ », une
// tabulation d'un texte écrite comme une espace ; Windows-1252. Les 11 colonnes sont
// gardées telles quelles, blancs compris ; les nombres tels que les cases les montrent.
// Un fichier de 0 octet est valable : c'est un plancher qui vient d'être nommé.
//
// À la lecture, chaque ligne remplit sa propre ligne de la feuille : une ligne qui a trop
// ou trop peu de textes ne décale pas les suivantes ; au-delà de 11 lignes rien n'est lu.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Contenu du fichier pour ces lignes de couches (11 lignes de 11 textes attendues).
QByteArray ÉcritFichierRevêtement(const QList<QStringList>& lignes);

// Lignes de couches lues d'un contenu : au plus 11 lignes de 11 textes (moins quand le
// fichier est court ; aucune pour un fichier vide).
QList<QStringList> LitFichierRevêtement(const QByteArray& octets);

// Les 11 lignes brutes du fichier, telles que « Planchers.ini » les recopie (« $$$ »
// gardé) ; moins de 11 quand le fichier est court.
QStringList LignesBrutesRevêtement(const QByteArray& octets);
