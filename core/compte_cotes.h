#pragma once
// Le compte des côtés d'une pièce, tiré du plan seul : chaque partie de chaque côté, sur
// toute sa longueur, est
//
// - sur un mur extérieur ou une cloison qui longe le côté : le calcul des pertes l'y compte ;
// - le long d'un côté d'une autre pièce, sans mur : la limite ouverte entre deux pièces, qui
//   ne perd rien ; le compte la relève à part, avec les murs qui passent près d'elle (une
//   cloison déplacée dans l'une des deux pièces laisse leurs côtés sans mur) ;
// - ou hors de tout mur : elle ne compte dans aucune perte, et le compte la relève pour
//   qu'elle soit nommée, avec les murs qui passent près d'elle (où ramener le mur, ou poser
//   la pièce).
//
// Un mur qui passe dans la pièce sans en border un côté (une façade que traverse une pièce
// tracée un mètre trop loin) ne compte pas non plus : le compte le relève aussi.
//
// Le même plan donne toujours le même compte, qu'on vienne d'y faire un geste ou qu'on
// vienne d'ouvrir le dessin : rien de ce qu'un geste d'avant a vu n'y entre. Tout se
// mesure en unités du plan (centimètres).

#include "core/parois_pieces.h"

#include <QList>
#include <QPointF>
#include <QtGlobal>

#include <optional>
#include <unordered_map>

namespace TolerancesParois {
// (`PartieNégligeable`, core/parois_pieces.h : une partie de côté hors mur plus courte
// qu'un centimètre n'est pas relevée.)
// Les murs qu'on dit près d'une partie de côté hors mur : parallèles à elle à 30° près (un
// côté tracé de biais, à 15° de son mur) et à 1.20 m au plus (un vieux mur de 60 cm tracé
// sur sa face extérieure, un côté tracé un mètre en dedans), en face d'elle ou dans son
// prolongement (un mur coupé ou raccourci, qui s'arrête avant elle).
inline constexpr double ParallèleÀNommer = 0.5;
inline constexpr double VoisinageÀNommer = 120;
// Un mur extérieur qui entre de moins de 5 cm dans une pièce n'y passe pas : un coin cliqué
// à quelques centimètres.
inline constexpr double EntréeNégligeable = 5;
} // namespace TolerancesParois

// Un mur près d'une partie hors mur d'un côté : son indice, et la distance (unités du plan)
// de la partie à sa droite, de `de` à `à` ; `prolongement` : le mur est dans le
// prolongement de la partie, son bout à `de` d'elle, et non en face.
struct MurPrèsDuCôté {
    qint16 indice = 0;
    double de = 0, à = 0;
    bool prolongement = false;
    // En face de la partie, le mur passe dans la pièce (une façade que traverse une pièce
    // tracée un mètre trop loin) : il la traverse, et non seulement près d'elle.
    bool dansLaPièce = false;
    // En face de la partie, un coin du côté est au bout d'un autre mur, hors de la droite de
    // celui-ci : l'aimant, qui accroche un coin au bout de mur près du pointeur, l'y
    // reposerait, et la pièce tracée de nouveau avec lui resterait à côté de ce mur (un mur
    // déplacé loin des bouts des murs voisins, une cloison qui s'arrête avant lui).
    bool coinAccrochéAilleurs = false;
    // Dans le prolongement de la partie, le long du côté (du sommet `côté` au suivant) : le
    // mur s'arrête là où une partie commence (`avant`), ou commence là où elle finit
    // (`après`) ; les deux pour un mur entre deux parties.
    bool avant = false, après = false;
};

// Un côté dont une partie au moins est hors de tout mur et de toute autre pièce ; ou, parmi
// les côtés ouverts (`CompteCôtés::ouverts`), hors de tout mur mais le long d'autres pièces.
struct CôtéHorsMur {
    int côté = 0;         // du sommet `côté` au suivant, compté depuis 0
    double longueur = 0;  // la longueur hors mur, unités du plan (la somme des parties)
    QList<std::pair<double, double>> parties; // sur le côté, unités du plan depuis son début
    QList<MurPrèsDuCôté> murs; // les murs près de ces parties, par indice croissant
    QList<int> pièces = {};    // d'un côté ouvert : les pièces le long de ces parties
    // Un mur est-il en face des parties (et non seulement dans leur prolongement) ?
    bool murEnFace() const;
};

// Un mur qui passe dans la pièce sans en border un côté, sur `longueur` unités du plan.
struct MurDansLaPièce {
    qint16 indice = 0;
    double longueur = 0;
    bool extérieur = true;
};

struct CompteCôtés {
    bool surUnMur = false; // une partie d'un côté au moins est sur un mur
    QList<CôtéHorsMur> horsMur;
    // Les parties de côtés sans mur le long d'une autre pièce : la limite ouverte entre
    // deux pièces, ou le côté dont la cloison a été ôtée par un geste (déplacée dans l'une
    // des deux, un mur alors en face d'elles). Aucun mur n'y compte non plus.
    QList<CôtéHorsMur> ouverts;
    // Les murs extérieurs qui entrent dans la pièce, et les cloisons qui la traversent d'un
    // côté à l'autre ; sans ceux qui sont déjà près d'un côté hors mur.
    QList<MurDansLaPièce> traversants;
    // Les murs qui longent un côté de la pièce.
    QList<qint16> murs;
};

// Le compte des côtés de la pièce `pièce` de sommets `sommets` ; les autres pièces sont
// celles de `pièces` (la pièce donnée de `pièces` comprise quand ce n'est pas elle).
CompteCôtés CompteLesCôtés(const IndexParois& parois, const TronçonsMurs& pièces, int pièce,
                           const QList<QPointF>& sommets);

// Les comptes des côtés des pièces d'un plan, chacun fait une seule fois, à la première
// demande : le contour de chaque pièce est celui que `pièces` en garde. Les pièces et les
// murs d'un recalcul se demandent souvent les uns les autres (une façade d'un seul trait le
// long de vingt pièces) ; le plan ne change pas pendant que les comptes vivent.
class ComptesCôtés {
public:
    ComptesCôtés(const IndexParois& parois, const TronçonsMurs& pièces)
        : m_parois(parois)
        , m_pièces(pièces)
    {
    }
    const CompteCôtés& de(int pièce) const;
    const IndexParois& parois() const { return m_parois; }
    const TronçonsMurs& pièces() const { return m_pièces; }

private:
    const IndexParois& m_parois;
    const TronçonsMurs& m_pièces;
    // Une référence rendue reste valable quand d'autres comptes s'ajoutent.
    mutable std::unordered_map<int, CompteCôtés> m_comptes;
};

// Une pièce sur aucun mur, dont les côtés `près` passent près des murs (`PlacePièce`) : un
// coin de l'un de ces côtés est-il au bout d'un autre mur, hors de la droite du mur près du
// côté ? L'aimant l'y reposerait, comme pour `MurPrèsDuCôté::coinAccrochéAilleurs`.
bool CoinAccrochéAilleurs(const IndexParois& parois, const QList<QPointF>& sommets,
                          const QList<CôtéPrèsDUnMur>& près);

// Le contour `sommets` est-il une pièce ? Rien quand il l'est ; sinon ce qui ne va pas :
// `Croisé` quand deux côtés qui ne se suivent pas se coupent (les coins cliqués dans le
// désordre, un nœud papillon) ; `Plat` quand son aire est nulle ou presque (trois coins en
// ligne, moins d'un centimètre carré par mètre de tour).
enum class DéfautContour { Croisé, Plat };
std::optional<DéfautContour> DéfautDuContour(const QList<QPointF>& sommets);
