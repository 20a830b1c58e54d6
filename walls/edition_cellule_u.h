#pragma once
// Ce qu'une saisie devient dans une cellule de la feuille des coefficients U. Le libellé
// de la ligne (colonne 6) choisit la règle : les lignes de dimensions des planchers sur
// le sol et des fenêtres passent par la calculatrice et sont écrites avec un masque fixe
// (milliers groupés par une espace insécable, point décimal) ; une autre cellule de nombre
// reçoit le nombre tapé écrit avec le point ; une cellule de texte, le texte tel qu'il est
// tapé. Un nombre refusé (champs_feuille_u.h) n'écrit rien : le message le dit, la cellule
// garde ce qu'elle avait et rien n'est calculé.

#include <QString>

class FeuilleU;
class Messages;
struct ServicesFeuilleU;

// Masque de la ligne de libellé `libellé` ; vide pour une ligne en texte simple.
QString MasqueFormuleLigne(const QString& libellé);

// Texte tel qu'une cellule le garde : une tabulation (que le fichier de la bibliothèque ne
// sait pas écrire) devient une espace. Le nom d'une paroi (colonne 1) se garde sans les
// blancs tapés autour de lui : ils ne se voient pas, et deux noms ne diffèrent pas par eux.
QString TexteDeCellule(const QString& saisie, int colonne = -1);

// Une autre ligne de la feuille porte-t-elle déjà la désignation `texte` en colonne 1 ?
// Les noms se comparent tels qu'ils se montrent, sans les blancs autour d'eux. (Un texte
// blanc n'est jamais en double.)
bool DésignationEnDouble(const FeuilleU& feuille, int ligne, const QString& texte);
// Message du refus d'une désignation en double.
QString MessageDésignationEnDouble(const QString& texte);

// Écrit la saisie `texte` dans la cellule (ligne, colonne), selon ce qu'elle accepte ; une
// résistance superficielle va aussi dans la colonne « R », que le calcul du bloc lit ; la
// conductivité d'une couche effacée ou tapée 0 emporte sa résistance « R », calculée d'elle. Faux,
// rien n'étant écrit, quand la saisie est refusée : `refus` reçoit alors le message.
bool ÉcritSaisieCellule(FeuilleU& feuille, int ligne, int colonne, const QString& texte, QString* refus);
// Le message d'une saisie refusée.
void MontreRefusSaisie(Messages& messages, const QString& refus);

// Écrit `texte` dans la cellule courante de la grille (`CalculCelluleSi`), comme
// `ÉcritSaisieCellule`. Faux, rien n'étant écrit, quand la saisie est refusée (le message a
// été montré).
bool CalculCelluleSi(FeuilleU& feuille, const QString& texte, Messages& messages);

// Début d'une édition de la cellule courante : le texte de l'éditeur (le caractère tapé,
// ou le texte de la cellule pour une touche de commande, un double clic) ; une édition
// commencée dans les colonnes 0 à 5 passe sur la colonne 1 de la ligne.
QString DébutÉditionCellule(FeuilleU& feuille, const QString& caractère);

// Entrée dans l'éditeur : écrit la saisie, calcule le bloc quand la cellule tient un nombre
// (un nom de paroi ou un composant ne se calcule pas) ; une ligne est ajoutée sous la
// dernière quand la cellule courante y est restée ; la colonne 1 passe en colonne 9. Une
// saisie refusée s'arrête après son message. Faux quand elle est refusée.
bool ValideÉditionCellule(FeuilleU& feuille, ServicesFeuilleU& services, const QString& texte);
// La suite de la validation, une fois la saisie écrite : le calcul du bloc (d'une cellule
// de nombre), la ligne ajoutée, la colonne 9.
void SuiteValidationÉdition(FeuilleU& feuille, ServicesFeuilleU& services);
