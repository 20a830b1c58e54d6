#pragma once
// Les images des boutons de la fenêtre principale, le logo de la suite et l'icône de la
// fenêtre, dessinés ici au QPainter : rien n'est pris ailleurs.

#include <QIcon>
#include <QPixmap>
#include <QSize>

// Image du bouton `Command1(indice)` de la barre d'outils (0 à 31).
QIcon IcôneBarre(int indice);
// Image du bouton de fichier `Command2(indice)` (0 charger, 1 enregistrer, 2 nouveau,
// 3 enregistrer sous).
QIcon IcôneFichier(int indice);
// Logo d'Ombrelis : une maison sous un toit en ombrelle, la chaleur qui en sort.
QPixmap LogoOmbrelis(QSize taille);
// Icône de la fenêtre principale.
QIcon IcôneProgramme();
