#include "core/enregistrement_boucle.h"

#include "core/conversion_entier.h"
#include "core/enregistrements.h"
#include "core/nombres.h"

#include <cmath>

Résultat<QString> ÉcritEnregistrementBoucle(const EnregistrementBoucle& b)
{
    return ÉcritChamps({b.nom, b.diamètre, QString::number(b.matériau)});
}

EnregistrementBoucle LitEnregistrementBoucle(const QString& texte)
{
    EnregistrementBoucle b;
    b.nom = Champ(texte, 1).value_or(QString());
    b.diamètre = Champ(texte, 2).value_or(QString());
    // Le nombre en tête du champ, partie entière ; un nombre hors des entiers donne 0
    // (aucun matériau n'a un tel indice).
    if (const std::optional<QString> m = Champ(texte, 3)) {
        b.matériau = EnEntier<qint32>(ValeurNumérique(*m), Arrondi::VersZéro).value_or(0);
    }
    return b;
}
