#include "core/enregistrement_boucle.h"

#include "core/enregistrements.h"
#include "core/nombres.h"

Résultat<QString> ÉcritEnregistrementBoucle(const EnregistrementBoucle& b)
{
    return ÉcritChamps({b.nom, b.diamètre, QString::number(b.matériau)});
}

EnregistrementBoucle LitEnregistrementBoucle(const QString& texte)
{
    EnregistrementBoucle b;
    b.nom = Champ(texte, 1).value_or(QString());
    b.diamètre = Champ(texte, 2).value_or(QString());
    if (const std::optional<QString> m = Champ(texte, 3))
        b.matériau = int(ValeurNumérique(*m));
    return b;
}
