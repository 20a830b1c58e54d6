#pragma once
// Les caractères qu'un texte tapé ne peut pas porter jusqu'à son fichier. Les dessins, les
// bibliothèques et les listes de la suite s'écrivent en Windows-1252, un octet par
// caractère : un caractère hors de cette page (« Ω », « → », un émoji) y deviendrait « ? ».
// Une boîte dont le texte va dans un tel fichier le refuse donc dès qu'il est tapé ou collé,
// en le nommant (core/ui/saisie_fichier.h), au lieu de le perdre à l'enregistrement.

#include <QString>
#include <QStringList>
#include <QStringView>

// Les caractères du texte que Windows-1252 n'a pas, chacun une fois, dans l'ordre où ils
// viennent ; un caractère hors du plan de base (les deux moitiés d'une paire, ou une moitié
// seule) en est un. Vide quand le texte s'écrit tel qu'il est.
QStringList CaractèresHorsFichier(QStringView texte);

// Le texte sans ces caractères. `position` (un indice dans le texte, le curseur d'une boîte),
// quand il est donné, recule d'autant de caractères ôtés devant lui.
QString SansCaractèresHorsFichier(QStringView texte, int* position = nullptr);

// Les caractères nommés chacun avec son numéro Unicode : « « Ω » (U+03A9) et « → » (U+2192) ».
QString CaractèresNommés(const QStringList& caractères);

// Le refus des caractères `caractères` dans `boîte` (« le nom de la pièce »), dont le texte
// va dans `fichier` (« le fichier du dessin ») : chaque caractère nommé, avec son numéro
// Unicode, ce qu'il en advient (il n'est pas pris) et ce qu'il faut faire.
QString RefusCaractèresHorsFichier(const QStringList& caractères, const QString& boîte, const QString& fichier);
