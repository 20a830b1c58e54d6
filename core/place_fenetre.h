#pragma once
// Place d'une fenêtre sur l'écran, sans fenêtre : tout se compte sur le cadre extérieur
// (barre de titre et bords compris) et sur la zone utile de l'écran (l'écran moins les
// barres et panneaux du bureau), en pixels.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

namespace PlacementFenêtre {

// Écart laissé entre une fenêtre et ce qu'elle ne doit pas couvrir.
inline constexpr int Écart = 12;

// Le coin haut gauche du cadre ramené dans la zone : le cadre entier quand il y tient ;
// plus grand que la zone, son coin haut gauche reste dans la zone (la barre de titre
// reste à l'écran).
QPoint DansZone(QRect cadre, QRect zone);

// La taille du contenu (le cadre ôté) qui tient dans la zone, cadre compris : celle qu'il
// a quand elle y tient, sinon, dans chaque dimension où elle dépasse, la place que la zone
// laisse sous le cadre.
QSize TailleDansZone(QSize contenu, QMargins cadre, QRect zone);

// Le coin du cadre centré dans la zone (puis ramené dans la zone).
QPoint AuCentre(QSize cadre, QRect zone);

// Le coin du cadre placé à côté de `àLaisserVoir` sans le couvrir, dans la zone. La
// place précédente est gardée quand elle ne le couvre pas (la fenêtre ne saute pas d'un
// objet à l'autre sans raison) ; sinon, dans l'ordre, à droite, à gauche, dessous,
// dessus, centré sur ce qu'il faut laisser voir ; quand aucune place ne le laisse voir
// en entier, celle qui en couvre le moins.
QPoint ÀCôté(QSize cadre, QRect àLaisserVoir, QRect zone, std::optional<QPoint> précédente = std::nullopt);

} // namespace PlacementFenêtre
