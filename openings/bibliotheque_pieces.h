#pragma once
// Les cinq bibliothèques des parties de fenêtre : vitrages, menuiseries, intercalaires
// (« warm edge »), volets et coffres de volets. Chacune est un fichier du dossier
// programme, une ligne par ligne de la liste :
//
//   "<cellule 0><TAB><cellule 1><TAB>…"   (5 cellules pour les vitrages, 2 sinon)
//
// entre guillemets, chaque cellule suivie d'une tabulation, un guillemet d'une cellule
// écrit « $$$ ». Une ligne du fichier est toujours une ligne de la liste : une ligne trop
// longue perd ses cellules en trop, une ligne courte a des cellules vides, une ligne vide
// est sautée ; il n'y a pas de nombre maximal de lignes. Un fichier absent est une liste
// vide. L'enregistrement est atomique et ne garde que les lignes qui ont un caractère
// autre qu'une espace.
//
// Le genre se lit dans le libellé (colonne 6) de la ligne en cours de la feuille des
// coefficients U :
//   Vitrages       « Coefficient surfacique du vitrage (Ug) : »     « Vitrages.txt »
//   Menuiseries    20 premiers caractères « Coefficient des prof »  « Menuiseries.txt »
//   WarmEdge       « Coefficient linéique du vitrage (psi-g) : »    « WarmEdge.txt »
//   Volets         « Résistance additionnelle volets (R) : »        « Volets.txt »
//   CoffreVolets   « Coefficient surfacique du coffre (Uc) : »      « CoffreVolets.txt »

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class CalculatriceExpression;
class PortBlocFenêtre;

enum class GenrePièce { Vitrages, Menuiseries, WarmEdge, Volets, CoffreVolets };

// Genre de la bibliothèque qu'ouvre le libellé ; rien pour un autre libellé.
std::optional<GenrePièce> GenreBibliothèque(const QString& libellé);
// Genre qu'un choix écrit d'après le libellé (la menuiserie sur ses 38 premiers
// caractères « Coefficient des profils de menuiserie ») ; rien pour un autre libellé.
std::optional<GenrePièce> GenreChoix(const QString& libellé);

QString NomFichierPièces(GenrePièce genre);   // « \Vitrages.txt » …
int ColonnesPièces(GenrePièce genre);         // 5 ou 2
QStringList TitresPièces(GenrePièce genre);   // titres de la ligne 0 (unités après CR LF)
QList<int> LargeursPièces(GenrePièce genre);  // twips
QString AidePièces(GenrePièce genre);

// Lignes d'un contenu de fichier, chacune de `ColonnesPièces(genre)` cellules ; les lignes
// vides sont sautées. `raison`, quand il est donné, reçoit ce qui empêche de relire le
// contenu en entier (une ligne qui a plus de cellules remplies que le genre n'a de colonnes,
// nommée par son rang), vide sinon.
QList<QStringList> DécoupePièces(const QString& contenu, GenrePièce genre, QString* raison = nullptr);
// Lignes du fichier ; un fichier absent ou illisible donne une liste vide.
QList<QStringList> LitBibliothèquePièces(const QString& chemin, GenrePièce genre);
// La ligne a-t-elle un caractère autre qu'une espace (seules celles-là s'enregistrent) ?
bool LignePièceRemplie(const QStringList& ligne);
// Forme du fichier pour ces lignes (seules celles qui ont un caractère autre qu'une
// espace), en octets Windows-1252.
QByteArray ContenuBibliothèquePièces(const QList<QStringList>& lignes, GenrePièce genre);
// Enregistre atomiquement ; faux avec un message en français.
bool ÉcritBibliothèquePièces(const QString& chemin, GenrePièce genre, const QList<QStringList>& lignes,
                             QString* erreur);

// Tri « générique » des lignes sur une colonne : les cellules qui sont des nombres (point
// ou virgule décimale) par valeur, avant les textes, les textes par ordre alphabétique ;
// les lignes entières bougent. Dans une colonne de valeurs (≥ 1) la virgule décimale
// devient un point.
void TriePièces(QList<QStringList>& lignes, int colonne, bool décroissant);
// La virgule décimale de la colonne (≥ 1) devient un point, comme au tri.
void PointsDécimauxPièces(QList<QStringList>& lignes, int colonne);
// L'ordre de ce tri, sans rien changer aux lignes : les rangs des lignes, dans l'ordre trié.
QList<int> OrdrePièces(const QList<QStringList>& lignes, int colonne, bool décroissant);

// Le choix d'une ligne de la bibliothèque pour la ligne en cours de la feuille :
//   menuiserie   Uf en colonne 9 (« #,##0.000 »), libellé « Coefficient des profils de
//                menuiserie <mot> (Uf) : », le mot étant celui de la désignation qui
//                commence à son 12e caractère (la désignation entière quand elle est
//                plus courte) ;
//   vitrage      Ug en colonne 9, son facteur solaire en colonne 5 deux lignes plus haut
//                (« #,##0.00 »), sa transmission lumineuse en colonne 13 ;
//   intercalaire, volet, coffre : la valeur en colonne 9.
// Chaque valeur passe par la calculatrice (une cellule peut tenir une expression) ; un
// résultat vide s'écrit vide. Puis le bloc est recalculé, même sans genre reconnu.
void ChoisitPièce(PortBlocFenêtre& bloc, CalculatriceExpression& calculatrice, const QStringList& ligne);
