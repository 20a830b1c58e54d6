#pragma once
// Enregistrements d'une pièce (objet « Surface ») : l'enregistrement de pièce
// (`ObjetPièce`), les données de pièce (`ObjetPièceDonnées`) et les compositions du
// plancher et du plafond (`ObjetPlancher`, `ObjetPlafond`).

#include "core/defauts_parametrage.h"
#include "core/resultat.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// --- Enregistrement de pièce --------------------------------------------------------------
// Seize champs suivis chacun de « - », puis une distance tube-paroi par côté (m, forme
// « 0.00 » de quatre caractères), suivie elle aussi de « - ». Une pièce qui vient d'être
// fermée porte à la place des distances un seul champ de quatre blancs.

// Numéros des champs.
// (Une structure plutôt qu'un espace de noms : le moc refuse un espace de noms accentué
// dans un en-tête qu'il lit.)
struct ChampPièce {
    static constexpr int NombreCôtés = 1;
    static constexpr int CôtéAlignement = 2;
    static constexpr int Nom = 3;
    static constexpr int PasPose = 4;
    static constexpr int Température = 5;
    static constexpr int CodeLignesVerticales = 6;
    static constexpr int CodeLignesHorizontales = 7;
    static constexpr int MarqueHachures1 = 8;
    static constexpr int MarqueHachures2 = 9;
    static constexpr int CatégoriePlancher = 10;
    static constexpr int CatégoriePlafond = 11;
    static constexpr int TauPlancher = 12;
    static constexpr int TauPlafond = 13;
    static constexpr int PourcentagePonts = 14;
    static constexpr int Étanchéité = 15;
    static constexpr int Ventilation = 16;
    static constexpr int PremièreDistance = 17; // distance du côté i : champ 16 + i
};

// Les quatre blancs qui tiennent la place des distances d'une pièce nouvelle, et qui
// valent la distance par défaut de la paroi le long du côté.
inline const QString DistanceNonSaisie = QStringLiteral("    ");

struct EnregistrementPièce {
    QString NombreCôtés;            // 1
    QString CôtéAlignement;         // 2 : côté d'alignement de la grille des tubes
    QString nom;                    // 3
    QString pasPose;                // 4 : m
    QString température;            // 5 : °C
    QString codeLignesVerticales;   // 6 : « 1 » depuis la gauche, « 2 » depuis la droite
    QString codeLignesHorizontales; // 7 : « 3 » depuis le haut, « 4 » depuis le bas
    QString marqueHachures1;        // 8 : « Dispo »
    QString marqueHachures2;        // 9 : « Dispo »
    QString catégoriePlancher;      // 10 : position dans la liste des planchers
    QString catégoriePlafond;       // 11 : position dans la liste des plafonds
    QString tauPlancher;            // 12
    QString tauPlafond;             // 13
    QString pourcentagePonts;       // 14 : %
    QString étanchéité;             // 15 : position « 0 » à « 3 »
    QString ventilation;            // 16 : position dans la liste des ventilations
    QStringList distances;          // 17 … : une par côté, m

    bool operator==(const EnregistrementPièce&) const = default;
};

// Écrit l'enregistrement. Les distances sont mises à la forme « 0.00 » (un texte vide ou
// blanc donne les quatre blancs de la distance par défaut). Refusé quand un champ
// contient « - » (un nombre négatif, un indice −1 de liste sans choix) ou qu'une distance
// n'est pas un nombre de 0.00 à 9.99.
Résultat<QString> ÉcritEnregistrementPièce(const EnregistrementPièce& pièce);

// Le nom tel que l'enregistrement de la pièce le garde : un « - » y deviendrait un
// séparateur de champs ; il est gardé en tiret demi-cadratin « – » (un caractère de
// Windows-1252, que les autres programmes de la suite lisent). Un tiret demi-cadratin tapé
// s'écrit « \– », pour ne pas se relire en « - » ; les barres obliques inverses tapées juste
// devant un tiret écrit se doublent (« \- » tapé s'écrit « \\– »). Un nom sans tiret s'écrit
// tel quel.
QString NomEnregistré(const QString& nom);
// Le nom tel qu'on le montre, celui qui a été tapé : devant un « – » de l'enregistrement, n
// barres obliques inverses se lisent n / 2, et une barre de reste fait de lui un « – » tapé ;
// sinon il redevient « - ». Un nom écrit avant se relit comme avant, sauf une barre oblique
// inverse tapée juste devant un « - ».
QString NomMontré(const QString& champ);

// Longueur maximale d'un champ de l'enregistrement d'une pièce, en caractères UTF-16 : celle
// du plus long nom que tient la boîte du nom du dialogue des pièces (32767, ce que tient une
// boîte de saisie) ; les autres champs sont des nombres et des codes de quelques caractères.
// Un enregistrement lu d'un dessin dont un champ est plus long le voit coupé, et c'est dit.
inline constexpr qsizetype LongueurMaximaleChampPièce = 32767;

// Un champ coupé par `CoupeChampsPièce` : son numéro (depuis 1 ; le texte qui suit le
// dernier « - » compte pour le champ d'après) et sa longueur avant la coupe.
struct ChampPièceCoupé {
    int champ;
    qsizetype longueur;
};
// L'enregistrement dont chaque champ plus long que `LongueurMaximaleChampPièce` est coupé à
// cette longueur (sans séparer les deux moitiés d'un caractère) ; les séparateurs restent,
// les autres champs aussi. Les champs coupés vont dans `coupés`. Un seul passage sur le
// texte, et aucun quand il n'est pas plus long qu'un champ.
QString CoupeChampsPièce(QStringView enregistrement, QList<ChampPièceCoupé>* coupés);

// Lit l'enregistrement ; rien quand il a moins de seize champs. Les champs au-delà du
// seizième sont les distances.
std::optional<EnregistrementPièce> LitEnregistrementPièce(const QString& texte);

// Distance tube-paroi en m à la forme « 0.00 » ; refusée hors de 0.00 à 9.99.
Résultat<QString> DistanceTubeEnTexte(double distanceM);

// Enregistrement d'une surface qu'on vient de fermer : nombre de côtés, alignement 1,
// « Pièce <numéro> » (le numéro est `CompteurPièces` après son incrément), le pas de
// pose, la température, les Tau, les ponts thermiques et l'étanchéité par défaut (ou
// « 0.20 », « 20 », « 0.50 », « 0.90 », « 5.00 », « 2 » quand le défaut est vide),
// catégories et ventilation à 0, et le champ unique de quatre blancs. Refusé quand une
// valeur par défaut contient « - ».
Résultat<QString> NouvelEnregistrementPièce(int nombreCôtés, int numéroPièce,
                                            const DéfautsParamétrage& défauts);

// --- Données de pièce ---------------------------------------------------------------------
// Sept champs joints par « £ ».

struct DonnéesPièce {
    QString pertes;             // déperditions de la pièce, W
    QString perméabilité;       // texte de la liste de perméabilité à l'air
    QString ventilation;        // texte de la liste de ventilation
    QString typePlancher;       // type de plancher chauffant
    QString débitManuel;        // m³/h
    QString surface;            // m², « . » décimal
    QString volume;             // m³, « . » décimal

    bool operator==(const DonnéesPièce&) const = default;
};

// Refusé quand un champ contient « £ ».
Résultat<QString> ÉcritDonnéesPièce(const DonnéesPièce& données);
// Rien quand le texte n'a pas exactement sept champs.
std::optional<DonnéesPièce> LitDonnéesPièce(const QString& texte);
// Données d'une surface qu'on vient de fermer : les textes courants des listes de
// perméabilité, de ventilation et de type de plancher, les autres champs en blancs.
DonnéesPièce NouvellesDonnéesPièce(const QString& perméabilité, const QString& ventilation,
                                   const QString& typePlancher);

// --- Composition du plancher ou du plafond ------------------------------------------------
// Neuf parties « £ catégorie £ Tau £ surface », puis un « £ » final : 28 « £ ».

struct PartieComposition {
    QString catégorie;
    QString tau;
    QString surface;

    bool operator==(const PartieComposition&) const = default;
};

inline constexpr int PartiesComposition = 9;
using CompositionPièce = std::array<PartieComposition, PartiesComposition>;

// Refusé quand une valeur contient « £ ».
Résultat<QString> ÉcritComposition(const CompositionPièce& composition);
// Rien quand le texte n'a pas la forme attendue (28 « £ », le premier et le dernier aux
// bouts) ; "" (composition pas encore saisie) donne rien aussi.
std::optional<CompositionPièce> LitComposition(const QString& texte);
