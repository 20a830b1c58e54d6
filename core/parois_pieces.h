#pragma once
// Les murs le long des côtés d'une pièce : une pièce est une surface fermée tracée sur les
// murs, et rien dans son enregistrement ne dit quel mur longe quel côté ; ces routines le
// tirent de la géométrie du plan.
//
// - `ChercheParoiAuPoint` : le premier trait du plan sous un point, et s'il s'agit d'un
//   mur extérieur, d'une cloison ou de rien ;
// - `EcritDépersCôté` : chaque mur extérieur et chaque cloison qui longe un côté, avec la
//   longueur qu'ils ont en commun ;
// - `HauteurMoyennePièce` : la hauteur sous plafond moyenne des murs sous les côtés ;
// - `LectureNomTempératurePièce` : le nom et la température d'une pièce (champs 3 et 5 de
//   son enregistrement).
//
// Tout se mesure en unités du plan (centimètres), jamais en unités du canevas : ce qui
// longe un côté ne dépend ni du zoom ni du défilement. Les tolérances sont celles que le
// canevas a au zoom 5.
//
// `IndexParois` range une fois les murs et les cloisons d'un plan pour les recherches
// répétées (toutes les pièces d'un plan de 10 000 objets) ; il donne les mêmes réponses que
// les recherches directes sur le plan.

#include <QList>
#include <QPointF>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>

class ModèlePlan;

namespace TolerancesParois {
// Un point trouve un trait quand il est dans sa boîte élargie de `Boîte` de chaque côté et
// à moins de `Droite` de la droite qui le porte.
inline constexpr double Boîte = 10;
inline constexpr double Droite = 20;
// Un mur longe un côté quand ses deux bouts sont à `Bande` au plus de la droite du côté.
inline constexpr double Bande = 3;
} // namespace TolerancesParois

// Genres rendus par la recherche : « Paroi ext. » (mur extérieur), « Paroi int. »
// (cloison), « Vide » (rien, ou un trait d'un autre type).
namespace GenresParoi {
inline const QString Extérieure = QStringLiteral("Paroi ext.");
inline const QString Intérieure = QStringLiteral("Paroi int.");
inline const QString Vide = QStringLiteral("Vide");
} // namespace GenresParoi

// Types d'objets « Line » que la recherche reconnaît comme murs.
inline const QString TypeMurExtérieur = QStringLiteral("Mur Extérieur");
inline const QString TypeCloison = QStringLiteral("Cloison");

struct ParoiAuPoint {
    QString genre = GenresParoi::Vide;
    // L'objet où la recherche s'est arrêtée ; `IndiceObjetEnCours()` quand rien n'a été trouvé.
    qint16 indice = 0;
};

// Le premier objet « Line » (par indice croissant, objets terminés seulement) dont la
// boîte élargie contient (x, y) et dont la droite passe à moins de la tolérance. Un trait
// de longueur nulle n'est jamais trouvé. Avec `paroisSeules`, les traits qui ne sont ni des
// murs extérieurs ni des cloisons (épures, collecteurs) sont passés : ils ne cachent plus
// le mur qu'ils recouvrent.
ParoiAuPoint ChercheParoiAuPoint(const ModèlePlan& plan, double x, double y, bool paroisSeules = false);

// Longueur, en unités du plan, du tronçon commun au côté (a, b) et au trait (p, q), sur les
// deux axes : rien quand, sur un axe, les intervalles ne se recouvrent pas, ou ne partagent
// qu'un point sans que l'un contienne l'autre (bout à bout).
std::optional<double> LongueurCommune(QPointF a, QPointF b, QPointF p, QPointF q);

// Un mur le long d'un côté : son indice, son type (« Mur Extérieur » ou « Cloison ») et la
// longueur commune en mètres.
struct ParoiLeLong {
    qint16 indice = 0;
    QString type;
    double longueurM = 0;
};
using RappelParoiLeLong = std::function<void(const ParoiLeLong&)>;

// Chaque mur extérieur et cloison « Line » qui longe le côté (a, b), par indice croissant :
// ses deux bouts dans la bande du côté et un tronçon commun. Un côté de longueur nulle n'en
// a aucun.
void EcritDépersCôté(const ModèlePlan& plan, QPointF a, QPointF b, const RappelParoiLeLong& rappel);

// Les murs extérieurs et les cloisons d'un plan, rangés pour des recherches rapides. À
// refaire quand le plan change.
class IndexParois {
public:
    explicit IndexParois(const ModèlePlan& plan);

    // Comme `ChercheParoiAuPoint(plan, x, y, true)`.
    ParoiAuPoint chercheAuPoint(double x, double y) const;
    // Comme `EcritDépersCôté`.
    void paroisLeLong(QPointF a, QPointF b, const RappelParoiLeLong& rappel) const;

private:
    struct Trait {
        qint16 indice;
        QPointF p, q;
        bool extérieur;
    };
    // Cases carrées du plan, chacune avec les traits dont la boîte élargie la touche.
    QList<int> traitsDans(double xMin, double yMin, double xMax, double yMax) const;
    int caseX(double x) const;
    int caseY(double y) const;

    QList<Trait> m_traits;
    qint16 m_indiceEnCours = 0;
    double m_xMin = 0, m_yMin = 0;
    double m_côté = 500;
    int m_colonnes = 0, m_lignes = 0;
    QList<QList<int>> m_cases;
};

// Hauteur sous plafond moyenne des murs sous les côtés de la pièce de sommets `sommets`
// (unités du plan, le côté i allant du sommet i au suivant, le dernier revenant au
// premier) : la moyenne, côté par côté, du champ 4 de la première partie de paroi du mur
// trouvé au milieu du côté. Rien quand aucun côté n'est sur un mur ou que la somme est 0.
// Un mur dont l'enregistrement n'a pas de champ 4 ne compte pas.
std::optional<double> HauteurMoyennePièce(const ModèlePlan& plan, const IndexParois& index,
                                          const QList<QPointF>& sommets);

// Nom (champ 3, son tiret demi-cadratin redevenu « - ») et température (champ 5) de
// l'enregistrement de pièce de l'objet `indice` ;
// rien n'est changé quand l'enregistrement est vide, et un champ absent laisse sa sortie.
void LectureNomTempératurePièce(const ModèlePlan& plan, int indice, QString& nom, QString& température);

// Sommets d'une pièce, unités du plan, d'après ses listes de coordonnées des débuts de
// côté : le sommet i est le début du côté i ; le contour s'arrête à la première entrée de
// X vide ou qui n'est pas un nombre (un Y qui manque vaut 0).
QList<QPointF> SommetsPièce(const QString& x1, const QString& y1);

// Aire d'un polygone en m² (formule du lacet en simple précision, sommets en mètres depuis
// le coin le plus bas) ; 0 pour moins de trois sommets.
double AirePièce(const QList<QPointF>& sommets);
