// Les messages du tracé sur le canevas.

#include "editor/session_editeur.h"

// Supplies the fixed French texts that the editor shows about drawing on the canvas: refused
// segments and surfaces, a full plan, a heating loop envelope placed wrongly, and the deletion
// prompt. The functions keep no state and decide nothing; the caller tests the condition and picks
// the matching text, with `Titre` available as the box title.
QString MessagesTracé::SegmentNul()
{
    return QStringLiteral("Le segment tracé a une longueur nulle : il n'est pas enregistré.");
}

QString MessagesTracé::PlanComplet()
{
    return QStringLiteral("Le plan compte déjà le nombre maximal d'objets : le tracé s'arrête.");
}

// Zero-length sides do not count: corners A, A, B close into only two real sides.
QString MessagesTracé::SurfaceTropPetite()
{
    return QStringLiteral("Une surface doit avoir au moins trois côtés de longueur non nulle : "
                          "elle n'est pas enregistrée.");
}

QString MessagesTracé::SurfaceCroisée()
{
    return QStringLiteral("Deux côtés de cette surface se croisent : ses coins n'ont pas été cliqués dans l'ordre du "
                          "tour de la pièce, et son aire ne serait pas celle de la pièce. Elle n'est pas enregistrée : "
                          "la tracer de nouveau, chaque coin cliqué dans l'ordre du tour.");
}

QString MessagesTracé::SurfacePlate()
{
    return QStringLiteral("Les coins de cette surface sont en ligne : elle n'a pas d'aire et n'est pas enregistrée. "
                          "La tracer de nouveau, chaque coin cliqué dans l'ordre du tour de la pièce.");
}

QString MessagesTracé::EnveloppeHorsSurface()
{
    return QStringLiteral("L'enveloppe de la boucle doit être située dans une surface");
}

QString MessagesTracé::EnveloppeDansPlusieurs()
{
    return QStringLiteral("L'enveloppe de la boucle ne peut pas être située dans plusieurs surfaces à la fois.");
}

// `arg` puts the type of the selected object in place of %1.
QString MessagesTracé::QuestionSuppression(const QString& type)
{
    return QStringLiteral("Attention, effacement irréversible.\nEffacer l'objet sélectionné (%1) ?").arg(type);
}

QString MessagesTracé::Titre()
{
    return QStringLiteral("Vestrane.");
}
