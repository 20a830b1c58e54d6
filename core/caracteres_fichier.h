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

// Les fichiers de grille et les bibliothèques de la suite, formes partagées avec ses autres
// programmes, écrivent chaque guillemet d'un texte « $$$ » et relisent « $$$ » en
// guillemet : un texte tapé qui tient lui-même « $$$ » s'y relirait guillemet, et un « $ »
// juste devant un guillemet (« $" », écrit « $$$$ ») s'y relirait « "$ ». Ces deux suites
// sont refusées dès la frappe dans les boîtes dont le texte va dans de tels fichiers ; un ou
// deux « $ » de suite, et le guillemet, s'y écrivent et s'y relisent tels quels.
inline const QString SuiteTroisDollars = QStringLiteral("$$$");
inline const QString SuiteDollarGuillemet = QStringLiteral("$\"");

// Les suites du texte que ces fichiers ne relisent pas telles quelles, chacune une fois,
// dans l'ordre où elles viennent. Vide quand le texte s'y relit tel qu'il est.
QStringList SuitesHorsFichier(QStringView texte);

// Le texte sans ces suites : de chaque « $$$ » part le « $ » de trop (celui qui vient d'être
// tapé quand le curseur `position` est contre eux), de chaque « $" » le caractère qui vient
// d'être tapé (le « $ » quand le curseur le suit, sinon le guillemet). `position`, quand il
// est donné, recule d'autant de caractères ôtés devant lui.
QString SansSuitesHorsFichier(QStringView texte, int* position = nullptr);

// Le refus des suites `suites` dans `boîte`, dont le texte va dans `fichier` : chaque suite
// nommée, pourquoi le fichier ne la relirait pas, ce qui n'est pas pris et ce qu'il faut
// faire.
QString RefusSuitesHorsFichier(const QStringList& suites, const QString& boîte, const QString& fichier);
