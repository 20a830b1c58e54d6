#pragma once
// Page de code Windows-1252 : les fichiers de la suite sont écrits dans ce codage (un
// octet par caractère) et lus en UTF-8 quand ils sont de l'UTF-8 valide, sinon en
// Windows-1252.

#include <QByteArray>
#include <QString>

// Texte en octets Windows-1252 ; un caractère hors de la page devient « ? ».
QByteArray EnWindows1252(QStringView texte);
// Le même, ajouté au bout de `octets`.
void AjouteEnWindows1252(QByteArray& octets, QStringView texte);

// Octets Windows-1252 en texte. Les cinq octets sans caractère (0x81, 0x8D, 0x8F, 0x90,
// 0x9D) gardent le point de code de même valeur.
QString DepuisWindows1252(QByteArrayView octets);

// Le caractère existe-t-il dans la page Windows-1252 ?
bool EstDansWindows1252(QChar c);

// Contenu d'un fichier texte : UTF-8 quand les octets sont de l'UTF-8 valide, sinon
// Windows-1252. Une marque d'ordre en tête est lue, et retirée : après celle de l'UTF-8,
// le reste se lit de même (UTF-8 s'il en est, sinon Windows-1252) ; celles de l'UTF-16 et
// de l'UTF-32 font lire le reste dans leur codage.
// `luEnWindows1252`, quand il est donné, dit si le contenu a été lu en Windows-1252 : il ne
// tient alors que des caractères de la page.
QString DécodeTexteFichier(const QByteArray& octets, bool* luEnWindows1252 = nullptr);

// Octets d'un fichier que `DécodeTexteFichier` relit en `contenu`, à l'identique : en
// Windows-1252 quand ils s'y relisent ainsi (le cas de tout texte de la page qui ne forme
// pas par hasard de l'UTF-8), sinon en UTF-8 précédé de sa marque d'ordre (un caractère
// hors de la page, « Ã© » tapé tel quel).
QByteArray OctetsRelusÀLIdentique(const QString& contenu);
