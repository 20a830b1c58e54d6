#pragma once
// Les côtés d'une pièce où aucun mur ne compte, dits une fois au lieu d'être passés en
// silence :
//
// - une pièce calculée dont un côté passe près d'un mur sans être sur lui (un coin cliqué à
//   quelques centimètres, sans l'aimant ; un mur déplacé ou étiré hors du côté) : la pièce,
//   le côté, le mur et la distance qui les sépare, et comment poser la pièce sur le mur ;
// - une pièce calculée dont un geste ôte un côté de son mur (le mur effacé) : le côté n'est
//   plus sur un mur ; une pièce qu'un geste laisse sur aucun mur : sa perte ne se calcule
//   plus, elle se tape ;
// - une pièce sur aucun mur dont des côtés passent près des murs : ses côtés, leur
//   distance aux murs, et comment la tracer dessus.
//
// Un côté qu'aucun mur ne longe (la limite ouverte entre deux pièces) ne dit rien. Les
// distances sont celles de `TolerancesParois` (core/parois_pieces.h) ; les textes sont
// redits tant qu'ils reviennent par le moteur des pertes (une fois par recalcul nouveau).

#include "core/parois_pieces.h"

#include <QHash>
#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <optional>

class ModèlePlan;

// Les côtés des pièces vus au dernier recalcul de chacune : côté par côté, s'il était sur
// un mur. Une pièce s'y reconnaît à son contour (unités du plan), non à son indice, que
// l'effacement d'un objet avant elle change : un côté qui était sur un mur et ne l'est plus,
// le contour étant le même, en a été ôté par un geste sur les murs.
class CôtésVus {
public:
    // Les côtés de la pièce de contour `contour`, sur un mur ou non ; rien quand aucune
    // pièce de ce contour n'a été vue.
    std::optional<QList<bool>> surUnMur(const QList<QPointF>& contour) const;
    void retient(const QList<QPointF>& contour, const QList<bool>& surUnMur);
    // N'en garde que les pièces de ces contours (celles du plan).
    void gardeSeulement(const QList<QList<QPointF>>& contours);
    void vide() { m_vus.clear(); }

private:
    static QString clef(const QList<QPointF>& contour);
    QHash<QString, QList<bool>> m_vus;
};

// Ce qui sépare des côtés de leurs murs, unités du plan : de `de` à `à`.
struct ÉcartAuxMurs {
    double de = 0, à = 0;
};

// Le plus petit et le plus grand écart de côtés près des murs ; rien sans côté.
std::optional<ÉcartAuxMurs> ÉcartDesCôtés(const QList<CôtéPrèsDUnMur>& côtés);

// Les avertissements des côtés de la pièce `nom` de sommets `sommets` où aucun mur ne compte
// (voir plus haut). `vus` : ce que les recalculs précédents ont vu ; ce que celui-ci voit
// de la pièce y est retenu.
QStringList AvertissementsCôtés(const ModèlePlan& plan, const IndexParois& parois, const QString& nom,
                                const QList<QPointF>& sommets, CôtésVus& vus);

namespace TextesPertes {
// Une pièce sur aucun mur : sa perte ne se calcule pas, elle se tape. `près` : ses côtés
// passent près des murs sans être sur eux (tracée à côté, sans l'aimant), à cet écart ; le
// texte dit alors comment la tracer sur eux.
QString PièceSansMur(const QString& nom, const std::optional<ÉcartAuxMurs>& près = std::nullopt);
// Une pièce qu'un geste laisse sur aucun mur, aucun mur près d'elle.
QString PièceNonPlusSurUnMur(const QString& nom);
// Le côté `côté` (« le côté n° 3 (15.00 m, en bas) ») de la pièce passe à `écart` du mur
// n° `mur` (de `longueurMur`) sans être sur lui ; à 0 cm, il le longe sur une partie
// seulement, son milieu sur aucun mur.
QString CôtéPrèsDUnMur(const QString& nom, const QString& côté, const ÉcartAuxMurs& écart, int mur,
                       const QString& longueurMur);
// Le côté de la pièce qu'un geste a ôté de son mur, aucun mur près de lui.
QString CôtéNonPlusSurUnMur(const QString& nom, const QString& côté);
// Un côté d'une pièce nommé pour une personne : « le côté n° 3 (15.00 m, en bas) », la
// place du côté dans la pièce dite quand il est à peu près horizontal ou vertical.
QString NomDuCôté(const QList<QPointF>& sommets, int côté);
} // namespace TextesPertes
