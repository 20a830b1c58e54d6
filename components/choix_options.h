#pragma once
// Fenêtre des options à valeur (`Frm_UVitrages`), sans fenêtre : le choix de la
// conductivité du sol d'un plancher sur terre-plein, et les deux fenêtres d'aide des lignes
// de surface d'une menuiserie. Les textes que le clic droit de la feuille y met, et ce que
// fait le choix d'une option.
//
// La valeur d'une option est la fin de son texte (les quatre derniers caractères pour le
// sol), évaluée par la calculatrice d'expressions ; elle va en colonne « d » de la ligne
// courante de la grille quand son libellé est celui de la conductivité du sol, puis le bloc
// est recalculé, que quelque chose ait été écrit ou non.

#include <QString>
#include <QStringList>

class CalculatriceExpression;
class PortFeuilleU;

inline const QString LibelléConductivitéSol = QStringLiteral("Conductivité thermique du sol non gelé");

// Textes des quatre options du sol (valeurs de la NF EN ISO 13370 : argile ou limon 1.5,
// sable ou gravier 2.0, roche homogène 3.5 W/(m.K) ; 2.0 sans autre information).
QStringList OptionsConductivitéSol();
QString TitreConductivitéSol();
// Titre commun et textes des deux aides de surface.
QString TitreAideSurface();
QString TexteAideSurfaceMenuiserie();
QString TexteAideSurfaceVitrage();

// Choix de l'option de texte `option` : écrit sa valeur quand la ligne est celle du sol, puis
// fait recalculer le bloc. Vrai quand une valeur a été écrite.
bool ChoisitOption(PortFeuilleU& feuille, CalculatriceExpression& calculatrice, const QString& option);
