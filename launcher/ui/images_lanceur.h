#pragma once
// Les images du lanceur, dessinées au démarrage : les tuiles des programmes, l'icône de
// Vestrane et celles des boutons d'insertion et de suppression de lignes.

#include "launcher/tuiles.h"

#include <QFont>
#include <QIcon>
#include <QPixmap>

// L'image d'une tuile, à la taille donnée : le fond et l'initiale du programme. Son nom
// s'écrit par-dessus, dans une légende de la tuile, en blanc sur le bas de la tuile que sa
// teinte assombrie remplit ; l'initiale, blanche, est cernée de la même teinte assombrie.
QPixmap ImageTuile(const Tuile& tuile, QSize taille);
// Le nom écrit sur une tuile, la place qu'il a dans l'image et sa police (tirée de celle
// de la tuile).
QString NomTuile(const Tuile& tuile);
QRect PlaceNomTuile(QSize taille);
// La place de l'initiale dans l'image, contour compris.
QRect PlaceInitialeTuile(const Tuile& tuile, QSize taille);
QFont PoliceNomTuile(const QFont& police, QSize taille);

QIcon IcôneVestrane();
QIcon IcôneInsérerLigne();
QIcon IcôneSupprimerLigne();
