#pragma once
// Les textes coupés d'une vue d'éléments (un arbre, une liste) : un élément dont le texte
// est plus large que la place que la vue lui laisse le montre coupé à sa fin, « … »
// compris (son début, qui le distingue des autres, reste lisible), et l'infobulle de
// l'élément le montre entier quand la souris passe dessus. Les éléments qui tiennent
// gardent leur propre infobulle, s'ils en ont une.

class QAbstractItemView;

// Vue qui coupe ses textes à leur fin et montre en infobulle ceux qu'elle coupe.
void MontreTextesCoupésEnInfobulle(QAbstractItemView& vue);
