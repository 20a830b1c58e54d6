/*
 * Turns a selection held in plan units into a text key; the segment ends pass through the given
 * view at each call, so a key kept across a zoom goes stale.
 */
#include "editor/selection_plan.h"

#include "core/nombres.h"

QString SélectionPlan::clé(const VuePlan& vue) const
{
    switch (genre) {
    case Genre::Aucune:
        return {};
    case Genre::Pièce:
        return QStringLiteral("  PolyLine");
    case Genre::Polyligne:
        return QString::number(objet) + QStringLiteral("-PolyLine");
    case Genre::Segment:
        break;
    }
    const QChar tiret = u'-';
    // The segment number is left out, so two segments of one object with equal canvas ends share a
    // key.
    return QString::number(objet) + tiret + NombreEnTexte(vue.canevasX(début.x())) + tiret
           + NombreEnTexte(vue.canevasY(début.y())) + tiret + NombreEnTexte(vue.canevasX(fin.x())) + tiret
           + NombreEnTexte(vue.canevasY(fin.y()));
}

SélectionPlan SélectionSegment(int objet, int segment, QPointF début, QPointF fin)
{
    SélectionPlan s;
    s.genre = SélectionPlan::Genre::Segment;
    s.objet = objet;
    s.segment = segment;
    s.début = début;
    s.fin = fin;
    return s;
}
