#pragma once
// Ce qu'une saisie devient dans une cellule de la feuille des coefficients U. Le libellé
// de la ligne (colonne 6) choisit la règle : les lignes de dimensions des planchers sur
// le sol et des fenêtres passent par la calculatrice et sont écrites avec un masque fixe
// (milliers groupés par une espace insécable, point décimal) ; toute autre cellule reçoit
// le texte tel qu'il est tapé, virgule comprise (le calcul du bloc la lit comme un point).

#include <QString>

class CalculatriceExpression;
class FeuilleU;
struct ServicesFeuilleU;

// Masque de la ligne de libellé `libellé` ; vide pour une ligne en texte simple.
QString MasqueFormuleLigne(const QString& libellé);

// Texte tel qu'une cellule le garde : une tabulation (que le fichier de la bibliothèque ne
// sait pas écrire) devient une espace.
QString TexteDeCellule(const QString& saisie);

// Une autre ligne de la feuille porte-t-elle déjà la désignation `texte` en colonne 1 ?
// (Un texte blanc n'est jamais en double.)
bool DésignationEnDouble(const FeuilleU& feuille, int ligne, const QString& texte);
// Message du refus d'une désignation en double.
QString MessageDésignationEnDouble(const QString& texte);

// Écrit `texte` dans la cellule courante de la grille (`CalculCelluleSi`).
void CalculCelluleSi(FeuilleU& feuille, const QString& texte, CalculatriceExpression& calculatrice);

// Début d'une édition de la cellule courante : le texte de l'éditeur (le caractère tapé,
// ou le texte de la cellule pour une touche de commande, un double clic) ; une édition
// commencée dans les colonnes 0 à 5 passe sur la colonne 1 de la ligne.
QString DébutÉditionCellule(FeuilleU& feuille, const QString& caractère);

// Entrée dans l'éditeur : écrit la saisie, calcule le bloc ; une ligne est ajoutée sous
// la dernière quand la cellule courante y est restée ; la colonne 1 passe en colonne 9.
void ValideÉditionCellule(FeuilleU& feuille, ServicesFeuilleU& services, const QString& texte,
                          CalculatriceExpression& calculatrice);
// La suite de la validation, une fois la saisie écrite : le calcul du bloc, la ligne
// ajoutée, la colonne 9.
void SuiteValidationÉdition(FeuilleU& feuille, ServicesFeuilleU& services);
