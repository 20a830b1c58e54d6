#pragma once
// La page imprimée du diagramme solaire : le diagramme tel que la fenêtre le montre (son
// image et les étiquettes du site), sans aucun contrôle de la fenêtre (ni la barre de
// l'orientation qui longe son bas, ni les cases des mois, ni les boutons), et sous lui la
// légende des mois tracés : pour chacun, un trait de la couleur de sa course suivi de son
// nom, écrit dans une couleur qui se lit sur le fond du diagramme. Les mois vont en lignes,
// chacun entier ; sans mois tracé, la page n'est que le diagramme.

#include "core/couleurs.h"

#include <QFont>
#include <QImage>
#include <QList>
#include <QString>

struct MoisLégende {
    QString nom;
    Couleur course;
};

QImage PageDiagramme(const QImage& diagramme, const QList<MoisLégende>& mois, const QFont& police, Couleur fond);
