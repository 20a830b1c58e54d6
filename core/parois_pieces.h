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
//   son enregistrement) ;
// - `TronçonsPièce`, `TronçonsMurs` et `RépartitBaies` : les morceaux des murs le long des
//   pièces, et les baies d'un mur partagées entre les pièces qu'il longe, chacune comptant
//   dans la pièce devant laquelle sa marque se trouve.
//
// Tout se mesure en unités du plan (centimètres), jamais en unités du canevas : ce qui
// longe un côté ne dépend ni du zoom ni du défilement. Les tolérances sont celles que le
// canevas a au zoom 5.
//
// `IndexParois` range une fois les murs et les cloisons d'un plan pour les recherches
// répétées (toutes les pièces d'un plan de 10 000 objets) ; il donne les mêmes réponses que
// les recherches directes sur le plan.

#include <QHash>
#include <QList>
#include <QPointF>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>
#include <utility>

class ModèlePlan;

namespace TolerancesParois {
// Un point trouve un trait quand il est dans sa boîte élargie de `Boîte` de chaque côté et
// à moins de `Droite` de la droite qui le porte.
inline constexpr double Boîte = 10;
inline constexpr double Droite = 20;
// Un mur longe un côté quand ses deux bouts sont à `Bande` au plus de la droite du côté.
inline constexpr double Bande = 3;
// Deux places à `Confondues` au plus l'une de l'autre (un dixième de millimètre) sont la
// même : un point que l'aimant a pris sur un mur passe par le canevas et par le texte de
// la liste des coordonnées de la pièce, et n'y retombe pas au binaire près (au zoom 7, un
// coin gardé « 462.857142857143 » sur un mur à 462.85714285714289) ; une longueur tapée
// non plus. C'est bien moins que ce qu'on trace ou tape (un pixel, un centimètre).
inline constexpr double Confondues = 0.01;
// Une partie plus courte qu'un centimètre ne compte pas : un coin accroché ou une longueur
// tapée tombe à moins d'un centimètre du bout d'un mur. Une partie de côté hors mur, un mur
// tracé sur un autre ou deux pièces l'une sur l'autre sur moins que cela ne se relèvent pas.
inline constexpr double PartieNégligeable = 1;
// Un mur passe près d'un côté qui n'est pas sur lui quand il lui est parallèle (le sinus
// de l'angle entre eux au plus `Parallèle`, une dizaine de degrés : un coin cliqué à
// quelques pixels de sa place sans l'aimant) et que la partie du côté en face de lui en
// est à `Voisinage` au plus : l'épaisseur d'un mur extérieur et de son isolant (40 cm) et
// une marge, 50 cm, moins que la largeur de toute pièce. Un mur de l'autre côté d'une
// pièce n'est jamais près de ses côtés.
inline constexpr double Parallèle = 0.17;
inline constexpr double Voisinage = 50;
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
// qu'un point sans que l'un contienne l'autre (bout à bout). Les bornes se comparent à
// `Confondues` près : un côté vertical posé sur un mur vertical partage avec lui un seul x,
// même quand l'un et l'autre ne le gardent pas au binaire près.
std::optional<double> LongueurCommune(QPointF a, QPointF b, QPointF p, QPointF q);

// Un mur le long d'un côté : son indice, son type (« Mur Extérieur » ou « Cloison ») et la
// longueur commune en mètres ; et où se trouve ce tronçon commun sur le mur : de `début` à
// `fin` (unités du plan, `début` ≤ `fin`), mesurés depuis le premier bout du mur, le côté
// projeté sur le mur et borné à ses bouts. `mêmeSens` : le mur va dans le sens du côté (de
// son premier bout vers le second).
struct ParoiLeLong {
    qint16 indice = 0;
    QString type;
    double longueurM = 0;
    double début = 0, fin = 0;
    bool mêmeSens = true;
    // Le même tronçon sur le côté : de `surCôtéDe` à `surCôtéÀ` (unités du plan depuis le
    // début du côté, `surCôtéDe` ≤ `surCôtéÀ`), le mur projeté sur le côté et borné à ses
    // bouts.
    double surCôtéDe = 0, surCôtéÀ = 0;
};
using RappelParoiLeLong = std::function<void(const ParoiLeLong&)>;

// Chaque mur extérieur et cloison « Line » qui longe le côté (a, b), par indice croissant :
// ses deux bouts dans la bande du côté et un tronçon commun. Un côté de longueur nulle n'en
// a aucun.
void EcritDépersCôté(const ModèlePlan& plan, QPointF a, QPointF b, const RappelParoiLeLong& rappel);

// Des boîtes du plan rangées dans des cases carrées, pour trouver vite celles qui touchent
// une autre boîte.
class CasesPlan {
public:
    struct Boîte {
        double gauche, haut, droite, bas;
    };
    CasesPlan() = default;
    // Les boîtes, chacune élargie de `marge` de chaque côté ; leurs coordonnées sont finies.
    CasesPlan(const QList<Boîte>& boîtes, double marge);
    // Les rangs (dans `boîtes`), croissants et chacun une fois, des boîtes dont une case
    // touche la boîte (xMin, yMin)–(xMax, yMax) : toutes celles qui la touchent, et d'autres.
    QList<int> près(double xMin, double yMin, double xMax, double yMax) const;

private:
    int caseX(double x) const;
    int caseY(double y) const;

    double m_xMin = 0, m_yMin = 0;
    double m_côté = 500;
    int m_colonnes = 0, m_lignes = 0;
    QList<QList<int>> m_cases;
};

// Les murs extérieurs et les cloisons d'un plan, rangés pour des recherches rapides. À
// refaire quand le plan change.
class IndexParois {
public:
    explicit IndexParois(const ModèlePlan& plan);

    // Comme `ChercheParoiAuPoint(plan, x, y, true)`.
    ParoiAuPoint chercheAuPoint(double x, double y) const;
    // Comme `EcritDépersCôté`.
    void paroisLeLong(QPointF a, QPointF b, const RappelParoiLeLong& rappel) const;
    // Le mur qui passe le plus près du côté (a, b), parallèle à lui et à `Voisinage` au plus
    // (`TolerancesParois`), et ce qui les sépare ; rien quand aucun. À égale distance, le
    // premier par indice.
    struct MurPrès {
        qint16 indice = 0;
        // Les distances, unités du plan, des deux bouts de la partie du côté en face du mur
        // à la droite du mur : `de` ≤ `à`.
        double de = 0, à = 0;
    };
    std::optional<MurPrès> murPrès(QPointF a, QPointF b) const;
    // Chaque mur extérieur et cloison dont la boîte approche la boîte (xMin, yMin)–(xMax,
    // yMax), par indice croissant : son indice, ses deux bouts, et s'il est extérieur.
    using RappelTrait = std::function<void(qint16 indice, QPointF p, QPointF q, bool extérieur)>;
    void traitsPrès(double xMin, double yMin, double xMax, double yMax, const RappelTrait& rappel) const;

private:
    struct Trait {
        qint16 indice;
        QPointF p, q;
        bool extérieur;
    };

    QList<Trait> m_traits;
    qint16 m_indiceEnCours = 0;
    // Les traits, chacun dans les cases que touche sa boîte élargie.
    CasesPlan m_cases;
};

// --- Les pièces le long des murs, et leurs baies ----------------------------------------
//
// Le plan ne garde pas la place d'une baie : un mur porte seulement le nombre de chaque type
// de fenêtre ou de porte, partie par partie. Sur le plan, les n baies d'un mur sont ses n
// marques, posées à k / (n + 1) de sa longueur depuis son premier bout, dans l'ordre des
// types de sa liste de baies (celle de sa première partie : la grille des baies, dans
// l'ordre de ses lignes). Une baie compte dans la pièce devant laquelle sa marque se trouve :
//
// - un mur a deux faces ; les pièces de chaque face se partagent ses marques, chaque face
//   toutes : une cloison entre deux pièces (le même tronçon de mur borde l'une et l'autre,
//   chacune d'un côté) garde sa porte dans les deux pièces, chacune y perdant sa chaleur ;
// - sur une face, une marque compte dans chaque tronçon qui va d'avant elle jusqu'à elle
//   comprise (début < place ≤ fin) : une marque posée juste où deux pièces se touchent
//   compte dans celle d'avant, du côté du premier bout du mur ;
// - une baie comptée dans une pièce est sur un tronçon de mur le long de cette pièce : une
//   marque qu'aucun tronçon de sa face ne porte (un mur plus long que la maison, une pièce
//   tracée à côté du mur devant elle, un mur raccourci, un garage qu'on ne chauffe pas) ne
//   compte dans aucune pièce, et jamais dans une voisine ; seule une pièce dont une partie
//   de côté sans mur est devant elle la nomme ;
// - les baies des autres parties d'un mur (l'une au-dessus de l'autre, toutes de la
//   longueur du mur) n'ont pas de marque ; chacune suit la même règle sur ses propres
//   nombres, ses n baies à k / (n + 1) du mur ;
// - un type de baie au nombre entier a autant de marques ; un nombre qui n'est pas entier
//   (que le dialogue des parois n'écrit pas) prend ce nombre arrondi de marques, une au
//   moins, et se partage entre elles.

// Le sens du contour de sommets `sommets` : +1 quand la somme du lacet est positive ou
// nulle, −1 sinon. L'intérieur d'un côté est à gauche de son sens pour +1 (à sa droite
// quand on regarde le plan, dont les y vont vers le bas), à droite pour −1.
int SensContour(const QList<QPointF>& sommets);

// La place de la marque k (de 1 à n) des n baies d'un mur, en part de sa longueur depuis son
// premier bout : k / (n + 1). Aucune marque n'est sur un bout.
double PlaceMarqueBaie(int k, int n);

// Un tronçon de mur le long du côté d'une pièce.
struct TronçonMur {
    int pièce = 0; // l'objet « Surface »
    int côté = 0;  // le côté (du sommet `côté` au suivant), compté depuis 0 ; −1 pour la
                   // pièce autour d'une autre (`TronçonsMurs::autour`), qu'aucun côté ne pose là
    // +1 quand la pièce est à gauche du mur regardé de son premier bout vers le second, −1 à
    // droite ; deux pièces de part et d'autre d'une cloison ont des faces opposées.
    int face = 1;
    double début = 0, fin = 0; // sur le mur, unités du plan depuis son premier bout

    bool operator==(const TronçonMur&) const = default;
};

using RappelTronçon = std::function<void(const ParoiLeLong&, const TronçonMur&)>;

// Un mur tracé sur un autre le long d'un côté d'une pièce (deux fois la même façade, une
// cloison tracée sur un mur) : là où ils se recouvrent, seul le premier tracé (le plus petit
// indice) compte ; `mur` n'y compte pas, sur `longueur` unités du plan, et ses baies dont la
// marque y est ne comptent dans aucune pièce.
struct MurSurUnMur {
    int côté = 0;        // du sommet `côté` au suivant, compté depuis 0
    qint16 mur = 0;      // le mur qui ne compte pas sur cette longueur
    qint16 sous = 0;     // celui qui y compte
    double longueur = 0; // unités du plan
};

// Le même mur le long du même côté, borné au tronçon de `début` à `fin` (unités du plan sur
// le mur, depuis son premier bout, dans le tronçon de `p`) : sa longueur commune et sa place
// sur le côté suivent.
ParoiLeLong PartieDeLaParoi(const ParoiLeLong& p, double début, double fin);

// Les murs le long des côtés de la pièce `pièce` de sommets `sommets` (unités du plan), tels
// que le calcul des pertes les parcourt : côté par côté, et sur un côté chaque mur qui le
// longe, sur une partie de sa longueur au moins, par indice croissant. Un mur tracé sur un
// mur d'indice plus petit le long du même côté n'est donné que hors de ce qu'ils partagent,
// en un ou plusieurs tronçons (`MurSurUnMur`, relevés dans `dessus` quand il est donné) :
// une longueur de côté ne compte qu'une fois.
void TronçonsPièce(const IndexParois& parois, int pièce, const QList<QPointF>& sommets, const RappelTronçon& rappel,
                   QList<MurSurUnMur>* dessus = nullptr);

// Deux pièces tracées l'une sur l'autre le long d'un mur : leurs tronçons de la même face du
// mur se recouvrent. Là, une seule compte le mur, `sous` : celle qui est tracée dans l'autre
// (`dedans`), sinon la première tracée (le plus petit indice) ; le tronçon de `pièce` sur son
// côté `côté` n'y est pas, de `début` à `fin` (unités du plan sur le mur).
struct PièceSurPièce {
    int mur = 0;
    int pièce = 0;
    int côté = 0;
    int sous = 0;
    double début = 0, fin = 0;
    bool dedans = false; // `sous` est tracée dans `pièce`
};

// Les tronçons des murs le long des pièces du plan (objets « Surface » terminés). Les
// pièces sont rangées par leurs boîtes : un mur ne parcourt que celles qui l'approchent,
// chacune une fois, et ce qui est relevé est gardé. Le plan et l'index doivent vivre
// autant que lui ; à refaire quand le plan change.
class TronçonsMurs {
public:
    TronçonsMurs(const ModèlePlan& plan, const IndexParois& parois);
    // Avec la pièce `pièce` de contour `contour` (unités du plan) à la place de ce que le
    // plan en garde, même quand elle est encore en construction : la pièce que son dialogue
    // identifie, par exemple, qui ne devient un objet du plan qu'à sa fermeture.
    TronçonsMurs(const ModèlePlan& plan, const IndexParois& parois, int pièce, const QList<QPointF>& contour);
    // Les tronçons du mur `mur`, pièce par pièce dans l'ordre des objets ; aucun quand il
    // ne longe aucune pièce. Deux pièces tracées l'une sur l'autre ne le comptent qu'une
    // fois : le tronçon de l'une n'y est que hors de celui de l'autre, de la même face
    // (`PièceSurPièce`), en un ou plusieurs morceaux ; celle qui est tracée dans l'autre le
    // compte là où elle le longe, sinon la première tracée (`passeAvant`).
    QList<TronçonMur> duMur(int mur) const;
    // Ce que les pièces tracées l'une sur l'autre le long du mur `mur` partagent.
    QList<PièceSurPièce> recouvrements(int mur) const;
    // Une pièce tracée dans une autre avec ses propres cloisons (la buanderie dans le coin du
    // garage, ses deux cloisons tracées) : aucun côté de l'autre ne longe ces cloisons, et
    // pourtant elle est de l'autre côté. Les tronçons du mur `mur` que tient ainsi la pièce
    // autour : là où des pièces d'une face longent le mur (`duMur`) et aucune de l'autre, la
    // pièce dans laquelle est l'autre face, la plus petite quand plusieurs s'emboîtent (le
    // garage pour une cloison de la buanderie, la buanderie pour celle de la réserve tracée
    // dans elle), sur cette autre face, sans côté (`côté` −1). Là où l'autre face n'est dans
    // aucune pièce (dehors, un couloir qu'on n'a pas tracé), rien.
    QList<TronçonMur> autour(int mur) const;
    // Les tronçons du mur `mur` des pièces qui le longent (`duMur`), puis ceux des pièces
    // autour (`autour`) : tout ce qui est de l'une et l'autre face du mur.
    QList<TronçonMur> desDeuxFaces(int mur) const;
    // Les tronçons que la pièce `pièce` tient autour des pièces tracées dans elle
    // (`autour`), mur par mur, par indice de mur croissant.
    QList<std::pair<int, TronçonMur>> autourDe(int pièce) const;
    // La pièce `pièce` est-elle tracée dans la pièce `autre`, plus grande qu'elle, son
    // intérieur dans le sien (un placard dans la chambre) ?
    bool dans(int pièce, int autre) const;
    // Le long d'un mur qu'elles longent toutes deux de la même face, la pièce `pièce`
    // compte-t-elle ce qu'elles partagent, avant `autre` ? Celle qui est tracée dans l'autre,
    // quel que soit l'ordre du tracé ; sinon la première tracée.
    bool passeAvant(int pièce, int autre) const;
    // Les pièces dont la boîte approche la boîte (xMin, yMin)–(xMax, yMax), par indice
    // croissant, avec leur contour (celui qui est donné pour la pièce
    // donnée) : toutes celles qui l'approchent, et d'autres.
    using RappelPièce = std::function<void(int pièce, const QList<QPointF>& contour)>;
    void piècesPrès(double xMin, double yMin, double xMax, double yMax, const RappelPièce& rappel) const;
    // Le contour de la pièce `pièce` (celui qui est donné pour la pièce donnée), lu une
    // fois du plan pour toutes les recherches.
    QList<QPointF> contour(int pièce) const;

private:
    const ModèlePlan& m_plan;
    const IndexParois& m_parois;
    QList<int> m_pièces; // les pièces rangées dans les cases, par indice croissant
    CasesPlan m_cases;
    // La pièce donnée à la place de ce que le plan en garde (0 : aucune).
    int m_pièceDonnée = 0;
    QList<QPointF> m_contourDonné;
    // Le contour de chaque pièce du plan, lu de son texte une seule fois.
    QHash<int, QList<QPointF>> m_contours;
    // Le parcours de chaque pièce déjà faite : ses tronçons et leurs murs.
    mutable QHash<int, QList<std::pair<int, TronçonMur>>> m_parcours;
    mutable QHash<int, QList<TronçonMur>> m_tronçons;
    mutable QHash<int, QList<PièceSurPièce>> m_recouvrements;
    mutable QHash<quint64, bool> m_dans;
    mutable QHash<int, QList<TronçonMur>> m_autour;
    mutable QHash<int, double> m_aires; // l'aire du contour de chaque pièce, unités du plan au carré
    double aire(int pièce) const;
};

// Les baies d'une partie d'un mur de `longueurMur` unités du plan, partagées entre ses
// tronçons selon leurs marques : `nombres` les nombres de baies de chaque type de la partie
// (ceux au-dessus de 0, dans l'ordre de la grille des baies). Rend, pour chaque tronçon de
// `tronçons`, ses nombres type par type. Un tronçon de longueur nulle ne prend rien.
// `horsDesPièces`, quand il est donné, reçoit type par type ce qui ne compte dans aucun
// tronçon : sur une face qui a des tronçons, les marques qu'aucun d'eux ne porte.
QList<QList<double>> RépartitBaies(const QList<TronçonMur>& tronçons, double longueurMur, const QList<double>& nombres,
                                   QList<double>* horsDesPièces = nullptr);

// Un côté (a, b) d'une pièce est sur un mur quand un mur au moins le longe, sur une partie
// de sa longueur au moins : c'est ainsi que le calcul des pertes parcourt les côtés
// (`TronçonsPièce`). `auMilieu` reçoit le mur qui donne sa hauteur au côté : celui que la
// recherche trouve en son milieu quand il le longe, sinon le premier qui le longe. Un côté
// qui passe seulement près d'un mur, parallèle à quelques centimètres, n'y est pas : aucun
// mur ne s'y compterait.
bool CôtéSurUnMur(const IndexParois& index, QPointF a, QPointF b, ParoiAuPoint* auMilieu = nullptr);

// Un côté d'une pièce qui n'est pas sur un mur (`CôtéSurUnMur`) et qu'un mur longe de près
// (`IndexParois::murPrès`) : tracé à côté du mur (un coin cliqué à quelques centimètres,
// sans l'aimant), ou le mur ôté de sous lui par un geste (déplacé, étiré). Aucun mur n'y est
// compté : la pièce le dit, jamais en silence.
struct CôtéPrèsDUnMur {
    int côté = 0; // du sommet `côté` au suivant, compté depuis 0
    IndexParois::MurPrès mur;
};
// Les côtés de la pièce de sommets `sommets` qui passent près d'un mur sans être sur un
// mur, dans l'ordre des côtés. Un côté qu'aucun mur ne longe (la limite ouverte entre deux
// pièces) n'y est pas.
QList<CôtéPrèsDUnMur> CôtésPrèsDesMurs(const IndexParois& index, const QList<QPointF>& sommets);

// Une pièce et les murs du plan : une seule règle pour tout ce qui dit si une pièce se
// calcule (recalcul après un geste, dialogue de la pièce, grille des propriétés, feuille
// des déperditions).
enum class PièceEtMurs {
    SurDesMurs,  // un côté au moins est sur un mur : sa perte se calcule
    PrèsDesMurs, // aucun côté sur un mur, mais un mur passe près d'un côté
                 // (`CôtésPrèsDesMurs`) : tracée à côté des murs
    LoinDesMurs, // aucun mur près de ses côtés : sa perte se tape
};
// `près` reçoit, pour une pièce près des murs, ses côtés près d'un mur.
PièceEtMurs PlacePièce(const IndexParois& index, const QList<QPointF>& sommets,
                       QList<CôtéPrèsDUnMur>* près = nullptr);

// La hauteur qu'un mur donne à la hauteur moyenne d'une pièce, tirée de son enregistrement
// de parois (`ObjetParoi`) ; rien quand le mur ne compte pas dans les pertes (une hauteur
// nulle, un nombre que son champ refuse) : la règle est celle du calcul des pertes.
using HauteurDuMur = std::function<std::optional<double>(const QString& paroi)>;

// Hauteur sous plafond moyenne des murs sous les côtés de la pièce de sommets `sommets`
// (unités du plan, le côté i allant du sommet i au suivant, le dernier revenant au
// premier) : la moyenne, sur les côtés qui sont sur un mur (`CôtéSurUnMur`) dont le mur
// qui donne sa hauteur compte (`hauteur`), de la hauteur de ce mur. Rien quand aucun côté n'est
// sur un mur qui compte : la pièce ne se calcule pas, sa perte se tape.
std::optional<double> HauteurMoyennePièce(const ModèlePlan& plan, const IndexParois& index,
                                          const QList<QPointF>& sommets, const HauteurDuMur& hauteur);

// Nom (champ 3, son tiret demi-cadratin redevenu « - ») et température (champ 5) de
// l'enregistrement de pièce de l'objet `indice` ;
// rien n'est changé quand l'enregistrement est vide, et un champ absent laisse sa sortie.
void LectureNomTempératurePièce(const ModèlePlan& plan, int indice, QString& nom, QString& température);

// Le nom de chaque pièce du plan (objet « Surface » terminé dont l'enregistrement donne un
// nom, `LectureNomTempératurePièce`), tel qu'un texte la nomme parmi les autres : son nom
// seul quand il n'est qu'à elle (ou qu'il est vide) ; parmi plusieurs pièces du même nom,
// suivi de son rang dans l'ordre où elles ont été tracées : « Chambre (1re de ce nom) »,
// « Chambre (2e de ce nom) ».
QHash<int, QString> NomsDistinctsDesPièces(const ModèlePlan& plan);

// Sommets d'une pièce, unités du plan, d'après ses listes de coordonnées des débuts de
// côté : le sommet i est le début du côté i ; le contour s'arrête à la première entrée de
// X vide ou qui n'est pas un nombre (un Y qui manque vaut 0).
QList<QPointF> SommetsPièce(const QString& x1, const QString& y1);

// Aire d'un polygone en m² (formule du lacet en simple précision, sommets en mètres depuis
// le coin le plus bas) ; 0 pour moins de trois sommets.
double AirePièce(const QList<QPointF>& sommets);
