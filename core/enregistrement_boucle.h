#pragma once
// Enregistrement de boucle de chauffage d'un « Tube » (`ObjetBoucle`) :
// « <nom de la boucle>-<diamètre nominal>-<indice du matériau du tube>- ».

#include "core/resultat.h"

#include <QString>

struct EnregistrementBoucle {
    QString nom;       // « Boucle <n> »
    QString diamètre;  // « Automatique » ou une dimension du matériau choisi
    int matériau = 0;  // position du matériau dans le paramétrage, 0 à 3

    bool operator==(const EnregistrementBoucle&) const = default;
};

// Refusé quand le nom ou le diamètre contient « - », ou que le matériau est négatif.
Résultat<QString> ÉcritEnregistrementBoucle(const EnregistrementBoucle& boucle);

// Lit l'enregistrement ; un champ absent est vide, un matériau absent vaut 0.
EnregistrementBoucle LitEnregistrementBoucle(const QString& texte);
