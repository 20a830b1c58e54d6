#pragma once
// Les listes de parois du projet, tirées de la bibliothèque générale des parois (la feuille
// des coefficients U et son fichier « Bibliothèque Parois.txt ») dans la part des
// déperditions de l'étude :
//
//   `RecueilParois`        le recueil : une ligne par type (nature, désignation, U,
//                          surface d'une fenêtre ou d'une porte), rangé par groupe de
//                          nature (murs extérieurs, fenêtres et portes, murs intérieurs et
//                          enterrés, planchers, plafonds) puis par désignation ; le calcul
//                          des pertes y retrouve un type par son texte « <désignation>,
//                          (<U> W/m².K) »
//   listes par nature      les grilles 2 à 6, triées par désignation
//   blocs par nature       les grilles 8 à 12 : les blocs entiers des types choisis
//   `FeuilleParoisProjet`  la bibliothèque du projet : les blocs des grilles 8 à 12, formats
//                          compris
//   listes des dialogues   types de parois du dialogue des parois, planchers et plafonds du
//                          dialogue des pièces, grille des baies et compteurs de types de
//                          baies (`ParoisDuProjet`)
//
// Deux chemins y mènent : l'enregistrement de la bibliothèque générale
// (`BibliothèqueChargerFichier`, les types marqués choisis) et la fermeture de la feuille
// en mode « projet » (`TransfertParoisProjet`, toute la feuille). Le recueil garde ses
// types, et un seul type par nom dans chaque liste : un type de la bibliothèque dont la
// liste tient déjà le nom avec un autre U (une autre surface de baie, une autre nature de
// la liste) remplace l'ancien, partout où le projet le nomme. Les textes remplacés sont
// notés dans `ParoisDuProjet::typesRemplacés` ; `RemplaceTypesDansLePlan` les porte aux
// murs, aux baies et aux planchers et plafonds des pièces, que l'on recalcule ensuite.

#include "heatloss/etude_deperditions.h"
#include "heatloss/recueil_parois.h"

#include <QList>
#include <QString>

#include <optional>

class FeuilleU;
class Messages;
class ModèlePlan;
struct DrapeauxTraitement;

// Les listes des dialogues dont la première entrée vient d'être choisie.
enum class ListeDuProjet { TypesParoi, Planchers, Plafonds };

// Ce que les dialogues font quand les listes du projet choisissent leur première entrée
// (le dialogue des pièces recalcule la pièce choisie). Rien par défaut.
class SuitesListesProjet {
public:
    virtual ~SuitesListesProjet() = default;
    virtual void premièreEntréeChoisie(ListeDuProjet) {}
};

struct ServicesListesProjet {
    Messages& messages;
    DrapeauxTraitement& drapeaux;
    SuitesListesProjet* suites = nullptr;
};

// Un type de paroi de la bibliothèque tel que les listes le prennent, lu sur sa ligne de type.
struct TypeParoiProjet {
    int ligne = 0;          // ligne de type dans la grille lue
    int dernièreLigne = 0;  // dernière ligne du bloc, ligne de résultat comprise
    QString nature;         // colonne 13
    QString désignation;    // colonne 1
    QString u;              // colonne 11 de la ligne de résultat du bloc (vide : non calculé)
    QString surface;        // fenêtre ou porte : largeur × hauteur hors tout, « ###0.00 »
    QString libelléSurface; // fenêtre ou porte : colonne 6 de la ligne sous la ligne de type
    QString géométrie;      // fenêtre ou porte : colonne 0 de la cinquième ligne sous elle

    EntréeRecueil entrée() const { return {nature, désignation, u, surface}; }
    QString texte() const { return TexteTypeParoi(désignation, u); }
};

// La liste d'une nature ; rien pour une autre nature (comparaisons exactes).
std::optional<NatureListe> NatureListeDe(const QString& nature);

// Surface hors tout d'une baie, d'après le libellé « Surface de menuiserie (m²), (hors tout :
// L <largeur> x H <hauteur>) : » : largeur × hauteur, « ###0.00 », point décimal.
QString SurfaceHorsTout(const QString& libelléSurface);

// Le type dont la ligne de type est `ligne`.
TypeParoiProjet TypeDeLaLigne(const Grille& bibliothèque, int ligne);

// Les types de la grille (lignes de type dont la nature a une liste et la désignation n'est
// pas blanche), dans l'ordre des lignes, un par nom dans chaque liste (le premier de la
// grille) ; `choisisSeulement` : ceux qui portent la marque de paroi choisie.
QList<TypeParoiProjet> TypesDeLaBibliothèque(const Grille& bibliothèque, bool choisisSeulement);

// Les listes des dialogues (types de parois, planchers, plafonds) dans l'ordre des types de
// la bibliothèque du projet, celui que le chargement de la bibliothèque et la fermeture de
// la feuille du projet leur donnent ; les entrées qu'elle ne tient pas suivent, dans leur
// ordre. Un dessin relu (dont le recueil, trié par désignation, a refait les listes) offre
// ainsi à une pièce ou à un mur neufs les mêmes premiers choix qu'avant son enregistrement.
// L'entrée choisie reste choisie.
void RangeListesCommeLaBibliothèque(ParoisDuProjet& parois, const Grille& bibliothèqueProjet);

// Ce que le rangement a fait : les types que le recueil ne tenait pas tels quels (nouveaux
// ou remplaçants), dans l'ordre donné, et les types du projet remplacés.
struct RangementRecueil {
    QList<TypeParoiProjet> ajoutés;
    QList<TypeRemplacé> remplacés;
};

// Range les types dans le recueil : les listes par nature sont refaites des lignes du
// recueil ; un type dont la liste tient déjà le nom (même désignation) sous une autre forme
// (U, nature, surface) y remplace chaque entrée de ce nom ; un type dont elle ne tient pas
// le nom y est ajouté ; chaque liste est triée par désignation, puis le recueil est refait
// des listes dans l'ordre des groupes (agrandi quand il le faut ; une ligne sans
// désignation n'y entre pas). Un ancien texte qu'une entrée restante porte encore (un mur
// extérieur et un mur intérieur de même nom et de même U) n'est pas compté remplacé.
RangementRecueil RangeDansLeRecueil(ÉtudeDéperditions& déperditions, const QList<TypeParoiProjet>& types);

// Le texte d'un type après les remplacements : le nouveau texte quand c'est un ancien, le
// même sinon.
QString TexteAprèsRemplacement(const QString& texte, const QList<TypeRemplacé>& remplacés);

// Un enregistrement aux champs séparés par « £ » (parties de paroi, liste des baies,
// composition d'un plancher ou d'un plafond) dont chaque champ qui est l'ancien texte d'un
// type remplacé prend le nouveau ; le reste ne change pas.
QString RemplaceTypesDansLEnregistrement(const QString& enregistrement, const QList<TypeRemplacé>& remplacés);

// Les remplacements portés au plan : parties et baies des murs et des cloisons, planchers et
// plafonds des pièces, dans tous les emplacements (le patron compris). Rend le nombre
// d'objets changés.
int RemplaceTypesDansLePlan(ModèlePlan& plan, const QList<TypeRemplacé>& remplacés);

// `BibliothèqueChargerFichier` : relit le fichier de la bibliothèque générale que l'on vient
// d'enregistrer et refait les listes du projet de ses types choisis ; un type remplacé
// garde sa place dans les listes des dialogues, sous son nouveau texte, et le nombre tapé de
// ses baies. Faux, avec un message, quand le fichier ne se lit pas : rien n'est alors
// touché. Un type de fenêtre ou de porte au-delà de la 49e ligne de la grille des baies est
// signalé par un message.
bool BibliothèqueChargerFichier(ÉtudeDéperditions& déperditions, const QString& chemin,
                                ServicesListesProjet& services);

// `TransfertParoisProjet` : toute la feuille des coefficients U (lignes 3 et suivantes,
// textes et formats) devient la bibliothèque du projet ; les listes des dialogues sont
// vidées et refaites de tous ses types (un par nom), dans l'ordre de la feuille ; le
// recueil les range (`RangeDansLeRecueil`), pour que le calcul des pertes les trouve.
void TransfertParoisProjet(ÉtudeDéperditions& déperditions, const FeuilleU& feuille,
                           ServicesListesProjet& services);
