#pragma once
// Page de code Windows-1252 : les fichiers de la suite sont écrits dans ce codage (un
// octet par caractère) et lus en UTF-8 quand ils sont de l'UTF-8 valide, sinon en
// Windows-1252.

#include <QByteArray>
#include <QString>

// Texte en octets Windows-1252 ; un caractère hors de la page devient « ? ».
QByteArray EnWindows1252(QStringView texte);

// Octets Windows-1252 en texte. Les cinq octets sans caractère (0x81, 0x8D, 0x8F, 0x90,
// 0x9D) gardent le point de code de même valeur.
QString DepuisWindows1252(QByteArrayView octets);

// Le caractère existe-t-il dans la page Windows-1252 ?
bool EstDansWindows1252(QChar c);

// Contenu d'un fichier texte : UTF-8 (marque d'ordre retirée) quand les octets sont de
// l'UTF-8 valide, sinon Windows-1252.
QString DécodeTexteFichier(const QByteArray& octets);
