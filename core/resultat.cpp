/*
 * Turns a refusal into the sentence shown to the user, choosing it by motif and filling in only
 * the members that motif uses.
 */
#include "core/resultat.h"

QString Refus::message() const
{
    switch (motif) {
    case MotifRefus::SéparateurDansChamp:
        return QStringLiteral("La valeur « %1 » ne peut pas être enregistrée : le caractère "
                              "« %2 » y est réservé à la séparation des champs.")
            .arg(valeur, QString(séparateur));
    case MotifRefus::DistanceHorsChamp:
        return QStringLiteral("La distance entre tube et paroi « %1 » doit être un nombre "
                              "compris entre 0.00 et 9.99 m.")
            .arg(valeur);
    case MotifRefus::ChampAbsent:
        return QStringLiteral("L'enregistrement ne comporte pas de champ %1.").arg(champ);
    case MotifRefus::PlanComplet:
        // 32766 is written out here and must follow ModèlePlan::NombreMaximalObjets if that limit
        // changes.
        return QStringLiteral("Le dessin compte déjà 32766 objets : il ne peut pas en "
                              "recevoir davantage.");
    case MotifRefus::IndiceHorsPlan:
        return QStringLiteral("L'objet %1 n'existe pas dans le dessin.").arg(valeur);
    }
    // Reached only by a value outside the enumeration, as each motif returns above.
    return {};
}
