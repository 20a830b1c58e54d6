#pragma once
// Les textes coupés d'une vue d'éléments (un arbre, une liste) : un élément dont le texte
// est plus large que la place que la vue lui laisse le montre coupé au milieu, son début
// puis « … » puis sa fin (texte_coupe.h), et l'infobulle de l'élément le montre entier
// quand la souris passe dessus. Le début reste toujours écrit ; la coupure est choisie pour
// que deux éléments d'un même parent ne se lisent jamais de la même façon : deux noms qui
// ne diffèrent qu'à leur fin (« …intercalaire métallique », « …intercalaire à isolation
// améliorée ») gardent chacun la fin qui les distingue. Les éléments qui tiennent gardent
// leur propre infobulle, s'ils en ont une. Une liste ne défile pas en largeur : ses
// entrées se coupent au bord de sa zone.

#include "core/ui/texte_coupe.h"

#include <QStringList>

class QAbstractItemView;
class QFontMetrics;
class QModelIndex;

// Vue qui écrit ses textes coupés de cette façon et montre en infobulle ceux qu'elle coupe.
void MontreTextesCoupésEnInfobulle(QAbstractItemView& vue);

// Vue qui garde sa façon de couper ses textes (celle de son style, celle de son délégué)
// et montre en infobulle, au survol, le texte entier d'un élément qu'elle coupe ou qui sort
// de sa zone d'affichage.
void MontreEnInfobulleLesTextesCoupés(QAbstractItemView& vue);

// Le texte que la vue écrit pour l'élément dans la place qu'elle lui donne : entier quand
// il y tient, sinon coupé (au milieu pour une vue de `MontreTextesCoupésEnInfobulle`,
// selon le mode de coupure de la vue pour une autre) ; toujours entier, à la ligne, dans
// un arbre qui écrit ses éléments entiers (elements_entiers.h).
QString TexteMontréÉlément(const QAbstractItemView& vue, const QModelIndex& élément);
