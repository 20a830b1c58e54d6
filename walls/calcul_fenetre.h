#pragma once
// Calcul d'un bloc de fenêtre ou de porte de la feuille des coefficients U (code « A7 »),
// le bloc qui commence en `LigneDébutBloc`. Les lignes sont trouvées par leurs libellés
// (colonne 6), jamais par leur place : la saisie des fenêtres retire les lignes des parties
// absentes (imposte, allège, coffre).
//
//   Uw  = (Af·Uf + Ag·Ug + lg·ψg + Aa·Up,a + la·ψp,a + Ai·Up,i + li·ψp,i) / (Af + Ag + Aa + Ai)
//         en colonne 11 de la ligne « Coefficients de la fenêtre … » (« ##0.00 ») ;
//   Uwf = 1 / (ΔR + 1 / Uw) avec un volet, en colonne 12 (sans volet : « » + Uw) ;
//   coffre : les deux deviennent (U·(Af + Ag) + Uc·Ac) / (Af + Ag + Ac) ;
//   Ujn = (U11 + U12) / 2 ; Rcl = Ag / (Ag + Af + Ac) ;
//   Sw1 = Rcl·S + (1 − Rcl)·α·Uf / 25 ; TLw = TL·Rcl.
// Une imposte ou une allège vitrée (« Surface vitrée en … ») compte une fois, dans Ag avec
// Ug ; pleine (« Surface pleine en … »), elle compte en Ai ou Aa avec son Up.
//
// Une surface ou une longueur présente sans son coefficient, c'est-à-dire devant une cellule
// de coefficient blanche (un coffre de volet roulant sans son Uc compris) : « Faux » en
// colonnes 11 et 12, le libellé du résultat sans chiffres (« Coefficients de la fenêtre (Uw)
// et (Uwf) : »), et rien d'autre ne change. Un coefficient tapé 0 est une valeur, prise
// telle quelle (le ψg d'un simple vitrage). Une étape impossible (somme nulle) n'écrit rien.
//
// Le tampon « TamponMenuiserie.txt » (les sept cellules des colonnes 3 à 9 de la première
// ligne, puis « VitrageCoef; », « TL; », « VitrageCoef1; », « PanneauCoef; », « PanneauLin; »,
// « AllègeCoef; », « AllègeLin; », « VoletR; », « Coffre; » suivis de la valeur, un texte
// entre guillemets par ligne) est récrit à chaque calcul d'un bloc dont le Uf n'est pas
// blanc, avant les vérifications.

#include <QString>
#include <QStringList>

class FeuilleU;
class Grille;

// Calcule le bloc de fenêtre qui commence en `feuille.LigneDébutBloc`. `cheminTampon` :
// le fichier tampon (vide : rien n'est écrit).
void CalculFenêtre(FeuilleU& feuille, const QString& cheminTampon);

// Ce qui manque au calcul du bloc de fenêtre qui commence en `début` : pour chaque surface
// ou longueur présente dont le coefficient est blanc, le nom du coefficient (« le coefficient
// surfacique du coffre (Uc) »…), dans l'ordre des lignes du bloc ; vide quand rien ne manque.
QStringList CoefficientsManquantsFenêtre(const Grille& grille, int début);

// Le chemin du tampon dans le dossier de l'utilisateur.
QString CheminTamponMenuiserie();
