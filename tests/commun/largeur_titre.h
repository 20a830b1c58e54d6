#pragma once
// La largeur qu'il faut à une barre de titre pour y écrire le titre entier, mesurée sans le
// gestionnaire de fenêtres : le titre dans une police de barre de titre courante des
// bureaux (« DejaVu Sans » gras, 10 points), plus l'icône de la fenêtre et sa case de
// fermeture.

#include <QFont>
#include <QFontMetrics>
#include <QWidget>

inline int LargeurTitreVoulue(const QWidget& fenêtre)
{
    QFont police(QStringLiteral("DejaVu Sans"), 10);
    police.setBold(true);
    return QFontMetrics(police).horizontalAdvance(fenêtre.windowTitle().trimmed()) + 100;
}
