#pragma once
// Les images des boutons de la fenêtre principale, le logo de la suite et l'icône de la
// fenêtre, dessinés ici au QPainter : rien n'est pris ailleurs.

#include "editor/barre_outils.h"
#include "mainwindow/commandes_fichier.h"

#include <QIcon>
#include <QPixmap>
#include <QSize>

// Image d'un bouton de la barre d'outils (`Command1`).
QIcon IcôneBarre(BoutonBarre bouton);
// Image d'un bouton de fichier (`Command2`).
QIcon IcôneFichier(BoutonFichier bouton);
// Logo d'Ombrelis : une maison sous un toit en ombrelle, la chaleur qui en sort.
QPixmap LogoOmbrelis(QSize taille);
// Icône de la fenêtre principale.
QIcon IcôneProgramme();
