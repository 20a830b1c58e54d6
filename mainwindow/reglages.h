#pragma once
// Le paramétrage général sans fenêtre : le chargement des deux grilles depuis leurs
// fichiers, la saisie des nombres dans leurs cellules, la validation (bornes des valeurs
// par défaut avec leur message de repli, écriture de « LocauxListe.txt » et de
// « ParamétrageDépers.txt »), les mots de l'étanchéité à l'air et la lecture des
// distances d'installation.
//
// Les valeurs par défaut que la fenêtre montre sont celles de l'étude : celles du dessin
// ouvert, que son fichier apporte, ou celles de « ParamétrageDépers.txt » pour un dessin
// neuf. Le paramétrage général (« ParamétrageDépers.txt », « LocauxListe.txt ») ne reçoit
// que ce que la personne a changé dans la fenêtre, porté sur ce que ses fichiers tiennent
// (parametrage_general.h) ; jamais les valeurs d'un dessin ouvert qu'elle n'y a pas
// touchées.
//
// Le `Paramétrage` de l'étude survit à la fenêtre de paramétrage, qui ne fait que le
// montrer et le modifier : la montrer ne recharge pas les fichiers par-dessus les valeurs
// que le dessin ouvert tient (seul ce qu'un autre programme a changé du paramétrage général
// vient aux valeurs qui le suivent), et la fermer ne perd ni les distances ni la matière
// des tubes.

#include "core/defauts_parametrage.h"
#include "core/saisie_nombre.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <span>

class Grille;
class Messages;
class ParamétrageGénéral;
struct Paramétrage;

// Une ligne de la grille des valeurs par défaut (lignes 1 à 11).
struct LigneDéfaut {
    int ligne;
    QString libellé;          // colonne 0, avec son blanc final
    double mini = 0;          // bornes permises, incluses
    double maxi = 0;
    QString masque;           // mise en forme du texte gardé : « ## » ou « 0.00 »
    QString repli;            // texte mis dans la cellule hors bornes
    QString libelléMessage;   // trois lignes du message de repli
    QString ligneBornes;
    QString ligneRepli;
    QString DéfautsParamétrage::* variable = nullptr; // texte partagé ; aucun pour la ligne 7
    bool bornée() const { return !masque.isEmpty(); }
    bool entière() const { return bornée() && !masque.contains(u'.'); }
};

struct ValeursDéfaut {
    static constexpr int Nombre = 11;
    static constexpr int LigneRécupération = 7; // récupération de la VMC double flux, %
    static constexpr int LigneÉtanchéité = 8;   // étanchéité à l'air : un mot, un code dans le fichier
    static constexpr int LignesGrille = 50;
};

// Les onze lignes, dans l'ordre.
std::span<const LigneDéfaut> LignesDéfauts();
// La ligne bornée (un nombre, mis en forme par son masque) de ce numéro ; rien pour la
// ligne de l'étanchéité (un mot) et pour une autre ligne.
const LigneDéfaut* LigneDéfautDe(int ligne);

// Ce que « Valider » garde du texte d'une ligne bornée : le nombre lu comme on le tape (la
// virgule ou le point pour décimale), écrit par le masque de la ligne ; hors de ses bornes,
// ou qui n'est pas un nombre, la valeur de repli de la ligne (`repli` vrai).
struct ValeurDéfautRetenue {
    QString texte;
    bool repli = false;
};
ValeurDéfautRetenue RetientValeurParDéfaut(const LigneDéfaut& l, const QString& texte);

// Mot de l'étanchéité à l'air d'un code « 0 » à « 3 » ; vide pour un autre code.
QString MotÉtanchéité(const QString& code);
// Code d'un des quatre mots (écrits exactement) ; rien pour un autre texte.
std::optional<QString> CodeÉtanchéité(const QString& mot);
// Mot suivant dans le cycle « Médiocre », « Moyenne », « Bonne », « Très bonne » ; un
// autre texte reste tel quel.
QString MotÉtanchéitéSuivant(const QString& mot);

// Premier chargement du paramétrage (création de la fenêtre) : la liste des locaux depuis
// « LocauxListe.txt », rangée, et les valeurs par défaut depuis « ParamétrageDépers.txt »
// dans la grille, sans contrôle ; les fichiers lus deviennent la base de `général`. Un
// fichier des locaux absent ou incomplet est signalé ; celui des valeurs par défaut l'est
// par `ValeursParDéfaut`.
void InitialiseParamétrage(Paramétrage& p, ParamétrageGénéral& général, Messages& messages);

// Les textes de « LocauxListe.txt », deux par ligne (nom, température), dans la grille
// des locaux depuis sa ligne d'en-tête (l'en-tête « Désignation », « °C » quand le fichier
// n'en a pas). Une température écrite avec la virgule est gardée avec le point, comme on
// la tape. Faux quand le fichier est incomplet (vide, ou une paire coupée).
bool RemplitLocaux(Grille& locaux, const QStringList& textes);

// La liste des locaux rangée : lignes au nom blanc ôtées, lignes triées par nom (les
// nombres comme nombres), une ligne vide à la fin pour une entrée nouvelle.
void RangeLocaux(Grille& locaux);

// Avant chaque affichage de la fenêtre : la liste des locaux rangée. Les valeurs de
// l'étude restent.
void PrépareAffichageParamétrage(Paramétrage& p);

// Un clic sur la ligne de l'étanchéité de la grille des valeurs par défaut : le mot passe
// au suivant.
void ChangeÉtanchéité(Paramétrage& p);

// Entrée frappée dans l'éditeur de la liste des locaux à la ligne donnée : une ligne est
// ajoutée quand c'est la dernière.
void EntréeLocaux(Grille& locaux, int ligne);

// Le nombre que tape une personne dans une cellule des deux grilles : les valeurs par
// défaut (l'étanchéité exceptée) et la colonne « °C » de la liste des locaux
// (mainwindow/champs_reglages.h). Rien pour une cellule de texte.
std::optional<ChampNombre> ChampCelluleParamétrage(const Paramétrage& p, const Grille& g, int ligne, int colonne);

// Le texte de l'éditeur posé sur une cellule, à chaque frappe : un nombre qui se lit va
// dans la cellule, écrit avec le point ; un texte qui ne se lit pas (« - » en début de
// frappe, « abc ») n'y va pas. Une cellule de texte prend le texte tel quel.
void FrappeCelluleParamétrage(Paramétrage& p, Grille& g, int ligne, int colonne, const QString& texte);

// La fin de la saisie d'une cellule (Entrée, le focus qui s'en va, « Valider ») : un
// nombre accepté est gardé écrit avec le point, et une valeur par défaut tout de suite
// telle que « Valider » la garde (écrite par le masque de sa ligne : « 2.6 » devient
// « 2.60 », « 0 » de la récupération du double flux un texte vide) ; un texte refusé est
// dit par un message qui nomme le champ et ce qu'il accepte, la cellule reprend `avant`,
// et c'est faux.
bool TermineCelluleParamétrage(Paramétrage& p, Grille& g, int ligne, int colonne, const QString& avant,
                               const QString& texte, Messages& messages);

// Le texte de la ligne tel que « ParamétrageDépers.txt » le tient : le code de l'étanchéité
// (celui des textes partagés), la valeur de la grille des autres lignes.
QString TexteFichierValeur(const Paramétrage& p, const LigneDéfaut& l);

// Les deux grilles tiennent-elles les mêmes textes (une cellule hors d'une grille est vide) ?
bool MêmesTextes(const Grille& a, const Grille& b);

// « Valider » : contrôle chaque valeur par défaut de l'étude, la met en forme et met à jour
// les textes partagés (une valeur se lit comme on la tape, la virgule ou le point pour
// décimale ; hors de ses bornes, ou qui n'est pas un nombre, venue d'un fichier ou d'un
// dessin, elle donne son message de repli et sa valeur de repli) ; puis écrit dans le
// paramétrage général ce que la personne a changé depuis l'ouverture de la fenêtre
// (`àLOuverture`), ajouté à ce qui attendait (`ÉcritParamétrageGénéral`). Les valeurs de
// l'étude sont celles du dessin ouvert : celles qu'elle n'a pas changées ne vont jamais au
// paramétrage général. Vrai quand ce qui devait être écrit l'est.
bool ValideEtÉcritParamétrage(Paramétrage& p, const Paramétrage& àLOuverture, ParamétrageGénéral& général,
                              Messages& messages);

// Écrit dans le paramétrage général ce que la personne a changé (parametrage_general.h : sur
// ce que les fichiers tiennent, les valeurs changées ailleurs autrement demandées), et l'en
// retire une fois écrit. Vrai quand ce qui devait être écrit l'est ; un échec (le fichier et
// sa cause) est dit, avec ce qu'il en est : les valeurs servent au dessin et restent en
// attente, pour le prochain « Valider » ou la fermeture du programme.
bool ÉcritParamétrageGénéral(Paramétrage& p, ParamétrageGénéral& général, Messages& messages);
// La même écriture à la fermeture du programme : un échec est dit par la question de fermer
// quand même, qui perdrait les valeurs en attente. Vrai quand tout est écrit ou que la
// personne répond « Oui » ; faux, le programme reste ouvert.
bool ÉcritParamétrageGénéralÀLaFermeture(Paramétrage& p, ParamétrageGénéral& général, Messages& messages);

// L'étanchéité à l'air prise quand aucun code ne vaut : « Bonne ».
inline const QString ÉtanchéitéDeRepli = QStringLiteral("2");

// Les valeurs par défaut du fichier (onze textes au plus, lus tels quels) dans la grille
// et les textes partagés ; `couleurLibellés` est le fond des cellules de libellé. Une
// valeur absente laisse sa ligne vide.
void ChargeValeursParDéfaut(Paramétrage& p, const QStringList& valeurs, double couleurLibellés);

// Distance d'installation i (0 à 3) en mètres : le nombre en tête du texte (« . »
// décimal, 0 sans nombre). La fenêtre de paramétrage garde chaque distance tapée écrite
// avec le point.
double DistanceInstallation(const Paramétrage& p, int i);
