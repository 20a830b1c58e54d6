#pragma once
// Enregistrements d'un mur ou d'une cloison : les parties de paroi (`ObjetParoi`) et la
// liste des baies (`ObjetBaies`).
//
// Une partie de paroi : numéro de l'objet, type de paroi du projet, hauteurs au premier
// bout, au milieu et au second bout (m), Tau, joints par « £ » ; puis « £ » devant chaque
// cellule de la grille des baies (lignes 1 à la dernière, toutes les colonnes) ; puis un
// « £ » final. Une partie compte donc 6 + nombre de cellules « £ » ; les parties d'un mur
// se suivent sans autre séparateur, et le texte finit toujours par « £ ».

#include "core/resultat.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class Grille;

// Grille des baies de la fenêtre des parois : 50 lignes (la ligne 0 d'en-tête) et 10
// colonnes, soit 490 cellules par partie de paroi et 496 « £ ».
inline constexpr int LignesGrilleBaies = 50;
inline constexpr int ColonnesGrilleBaies = 10;
inline constexpr int CellulesGrilleBaies = (LignesGrilleBaies - 1) * ColonnesGrilleBaies;
// Les deux cellules de construction d'un type de baie, que le dialogue des parois ne
// modifie jamais : ses dimensions hors tout (`DimensionsBaie`) et sa géométrie
// (`DonnéesBaie`), tirées de son bloc de la bibliothèque ; l'élévation d'un mur les lit.
inline constexpr int ColonneDimensionsBaie = 4;
inline constexpr int ColonneDonnéesBaie = 5;
constexpr int SéparateursPartieParoi(int cellules) { return 6 + cellules; }

struct PartieParoi {
    int numéro = 0;          // numéro de l'objet
    QString typeParoi;       // désignation et U de la paroi du projet
    QString hauteurDébut;    // m
    QString hauteurMilieu;   // m
    QString hauteurFin;      // m
    QString tau;
    QStringList cellules;    // cellules de la grille des baies, ligne par ligne

    bool operator==(const PartieParoi&) const = default;
};

// Le U écrit à la fin du texte d'un type de paroi « <désignation>, (<U> W/m².K) » : le
// nombre au début du texte qui suit la dernière « ( », car la désignation peut porter ses
// propres parenthèses (« … 145 mm (montants non comptés), … ») ; le nombre de tête du texte
// quand il n'a pas de « ( ».
double UDuTypeParoi(const QString& typeParoi);

// Cellules de la grille des baies, lignes 1 à la dernière, toutes les colonnes.
QStringList CellulesBaies(const Grille& grille);

// Écrit une partie, ou toutes les parties d'un mur à la suite. Refusé quand une valeur
// contient « £ ».
Résultat<QString> ÉcritPartieParoi(const PartieParoi& partie);
Résultat<QString> ÉcritParoi(const QList<PartieParoi>& parties);

// Lit les parties d'un mur ; chaque partie porte `cellules` cellules. Rien quand le texte
// ne se découpe pas en parties entières ; "" donne une liste vide.
std::optional<QList<PartieParoi>> LitParoi(const QString& texte,
                                           int cellules = CellulesGrilleBaies);

// Les parties du mur n° `numéro`, découpées sur l'enregistrement lui-même : d'abord avec
// les cellules de la grille des baies telle qu'elle est (`lignesBaies` lignes, la ligne 0
// d'en-tête comprise, et `colonnesBaies` colonnes) ; un enregistrement écrit quand la
// grille avait une autre taille se découpe comme `DécoupageDeParoi` le dit, en parties qui
// commencent toutes par le numéro du mur. Rien quand aucun découpage ne convient ; "" donne
// une liste vide.
std::optional<QList<PartieParoi>> PartiesDuMur(const QString& paroi, int numéro,
                                               int lignesBaies = LignesGrilleBaies,
                                               int colonnesBaies = ColonnesGrilleBaies);

// `PartiesDuMur(paroi, numéro, …)` rend-il des parties ? La même réponse, sans faire les
// parties ni copier leurs cellules : pour parcourir tous les murs d'un grand dessin.
bool ParoiSeDécoupe(const QString& paroi, int numéro, int lignesBaies = LignesGrilleBaies,
                    int colonnesBaies = ColonnesGrilleBaies);

// Un mur a au plus cinq parties, l'une au-dessus de l'autre.
inline constexpr int PartiesParoiMax = 5;

// Le découpage d'un mur tiré de son enregistrement seul, sans la taille de la grille des
// baies du moment : n parties (1 à `PartiesParoiMax`) de 6 + c « £ », c un nombre de
// lignes entières de `colonnes` cellules (au moins une ligne). Avec dix colonnes, le
// nombre de « £ » ne laisse qu'un découpage possible (6 × n se termine par un chiffre
// différent pour chaque n de 1 à 5) ; avec d'autres, le premier découpage dont chaque
// partie commence par un numéro. Un enregistrement écrit avec une grille de baies d'une
// autre taille se relit donc tel qu'il a été écrit. Rien quand aucun découpage ne va ;
// "" donne 0 partie de 0 cellule.
struct DécoupageParoi {
    int parties = 0;
    int cellules = 0; // cellules de la grille des baies par partie
    bool operator==(const DécoupageParoi&) const = default;
};
std::optional<DécoupageParoi> DécoupageDeParoi(const QString& texte, int colonnes = ColonnesGrilleBaies);

// Les textes des parties selon leur découpage, chacun jusqu'à son dernier « £ » compris,
// tels qu'ils sont écrits.
QStringList TextesPartiesParoi(const QString& texte, const DécoupageParoi& découpage);

// Remplace le numéro en tête de chaque partie (le texte devant son premier « £ ») par
// `numéro`. Un texte vide reste vide. La tête du texte est toujours renumérotée ; un
// reste qui ne forme pas une partie entière après la première partie est laissé tel quel.
QString RenumérotéParoi(const QString& texte, int numéro, int cellules = CellulesGrilleBaies);

// --- Liste des baies ----------------------------------------------------------------------
// « <désignation>£<nombre>£ » pour chaque type de baie dont le nombre dépasse 0.

struct BaieParoi {
    QString désignation;
    QString nombre;

    bool operator==(const BaieParoi&) const = default;
};

// Écrit les baies dont le nombre est au-dessus de 0, dans l'ordre ; "" quand il n'y en a
// aucune. Refusé quand une valeur contient « £ ».
Résultat<QString> ÉcritListeBaies(const QList<BaieParoi>& baies);
// Lit les paires « désignation £ nombre £ » (un reste sans « £ » final est ignoré).
QList<BaieParoi> LitListeBaies(const QString& texte);

// Les baies d'un mur telles que ses marques les comptent : « désignation £ nombre £ » par
// paires, sauf quand la liste s'ouvre sur un « £ » ; un dernier nombre sans « £ » compte
// encore. Un nombre qui n'est pas un nombre compte 0 ; la somme courante est arrondie à
// l'entier (moitié au pair) ; un total qui sort de la portée d'un entier 16 bits arrête la
// lecture.
struct BaiesComptées {
    // Désignations des paires lues, dans l'ordre (celle qui fait sortir de la portée comprise).
    QStringList désignations;
    // Le total avant l'arrêt de la lecture.
    qint16 nombre = 0;
    // Le total est sorti de la portée d'un entier 16 bits.
    bool horsPortée = false;

    bool operator==(const BaiesComptées&) const = default;
};
BaiesComptées CompteBaies(const QString& liste);
