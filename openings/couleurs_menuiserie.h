#pragma once
// Les couleurs de menuiserie et le coefficient d'absorption solaire du cadre de chacune,
// que la feuille des coefficients U et la saisie des fenêtres proposent.

#include <QString>
#include <QStringList>

// Les treize couleurs de menuiserie, dans l'ordre de la liste.
QStringList CouleursMenuiserie();
// Coefficient d'absorption du cadre pour une couleur (« 0.40 », « 0.60 », « 0.80 »,
// « 1.00 ») ; vide pour un autre texte.
QString CoefficientCouleurMenuiserie(const QString& couleur);
