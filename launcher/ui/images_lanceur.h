#pragma once
// Les images du lanceur, dessinées au démarrage : les tuiles des programmes, l'icône de
// Vestrane et celles des boutons d'insertion et de suppression de lignes.

#include "launcher/tuiles.h"

#include <QIcon>
#include <QPixmap>

// L'image d'une tuile, à la taille donnée.
QPixmap ImageTuile(const Tuile& tuile, QSize taille);

QIcon IcôneVestrane();
QIcon IcôneInsérerLigne();
QIcon IcôneSupprimerLigne();
