#pragma once
// La coupure d'un texte trop large pour sa place, la même pour les éléments des arbres et
// des listes, les entrées des listes déroulantes et les cellules des grilles : le texte
// s'écrit coupé, son début, « … » puis sa fin, de sorte qu'aucun de ses frères (les autres
// éléments d'un même parent, les autres entrées de la liste, les autres cellules coupées de
// la colonne) ne puisse s'écrire de la même façon ; deux noms qui ne diffèrent qu'à leur
// fin (« …intercalaire métallique », « …intercalaire à isolation améliorée ») gardent
// chacun la fin qui les distingue. Le contrôle montre le texte entier dans son infobulle.
//
// Les largeurs sont celles, fractions de pixel comprises, avec lesquelles Qt écrit les
// textes : un texte qui « tient » ne déborde pas de sa place, et Qt ne le coupe pas une
// seconde fois en l'écrivant.

#include <QStringList>

class QFontMetrics;

// Le texte tient-il entier dans `largeur` pixels, tel que Qt l'écrit ?
bool TexteTient(const QString& texte, const QFontMetrics& mesure, int largeur);

// Le texte dans `largeur` pixels : entier quand il y tient ; sinon son début, « … » et sa
// fin, coupé de sorte qu'aucun des `frères` ne puisse s'écrire de la même façon (il ne
// commence pas par ce début ou ne finit pas par cette fin). Au moins un caractère du début
// reste écrit.
// Sans `finGardée`, la fin prend aussi près que possible une moitié de la place. Avec
// elle, les `finGardée` derniers caractères du texte (le U d'un type de paroi) restent
// écrits entiers et le début prend le reste de la place : la fin ne s'allonge que pour
// distinguer le texte de ses frères ; quand même cette fin et un caractère du début ne
// tiennent pas, elle ne compte plus.
QString TexteCoupéDistinct(const QString& texte, const QStringList& frères, const QFontMetrics& mesure, int largeur,
                           qsizetype finGardée = 0);
