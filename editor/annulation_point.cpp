// Annulation du dernier point d'une polyligne en cours (touche U,
// `PolyLineEffaceDernierPoint`) : le dernier côté disparaît et l'élastique repart du point
// d'avant ; pendant le tracé d'une enveloppe de boucle, c'est le dernier côté de
// l'enveloppe qui disparaît.

#include "editor/session_editeur.h"

#include "core/liste_coordonnees.h"
#include "core/plan_model.h"
#include "editor/port_editeur.h"

namespace {

// Dernière entrée d'une liste (0 quand elle n'en a pas).
double DernièreEntrée(const QString& liste)
{
    return EntréeCoordonnée(liste, NombreEntrées(liste));
}

// La liste sans sa dernière entrée.
QString SansDernièreEntrée(const QString& liste)
{
    QString l = liste;
    l.chop(1); // le « $ » final
    const qsizetype fin = l.lastIndexOf(FinEntréeCoordonnée);
    return fin < 0 ? QString() : l.left(fin + 1);
}

} // namespace

void SessionÉditeur::PolyLineEffaceDernierPoint()
{
    ÉtatÉditeur& é = m_état;
    ZonesTravail& travail = m_plan.travail;
    const VuePlan& vue = m_plan.vue;
    const int e = objetEnConstruction();
    const QString x1 = m_plan.ObjetX1.at(e).texte();

    // Rien de tracé : la commande s'arrête.
    if (!x1.contains(FinEntréeCoordonnée)) {
        finTracé();
        return;
    }

    // Un côté de l'enveloppe en attente.
    if (!travail.EnveloppeX1.isEmpty()) {
        travail.PointDépartX = Valeur(vue.canevasX(DernièreEntrée(travail.EnveloppeX1)));
        travail.PointDépartY = Valeur(vue.canevasY(DernièreEntrée(travail.EnveloppeY1)));
        travail.EnveloppeX1 = SansDernièreEntrée(travail.EnveloppeX1);
        travail.EnveloppeY1 = SansDernièreEntrée(travail.EnveloppeY1);
        travail.EnveloppeX2 = SansDernièreEntrée(travail.EnveloppeX2);
        travail.EnveloppeY2 = SansDernièreEntrée(travail.EnveloppeY2);
        é.PointDépartPlanX = vue.planX(travail.PointDépartX.nombre());
        é.PointDépartPlanY = vue.planY(travail.PointDépartY.nombre());
        if (!travail.EnveloppeX1.contains(FinEntréeCoordonnée)) {
            é.boîte.visible = false;
            videEnveloppe();
            travail.TraceEnveloppe = 0;
            m_port.GestionCommandesEteint(BoutonBarre::Tube);
            return;
        }
        Redessine();
        return;
    }

    // Un tube repris qui n'a plus qu'un côté le garde : la reprise s'arrête là, rien
    // n'est perdu et le patron reste à sa place.
    if (é.TubeRepris > 0 && NombreEntrées(x1) <= 1) {
        finitTubeRepris();
        finTracé();
        Redessine();
        return;
    }

    // Le dernier côté de la polyligne.
    travail.PointDépartX = Valeur(vue.canevasX(DernièreEntrée(x1)));
    travail.PointDépartY = Valeur(vue.canevasY(DernièreEntrée(m_plan.ObjetY1.at(e).texte())));
    é.PointDépartPlanX = vue.planX(travail.PointDépartX.nombre());
    é.PointDépartPlanY = vue.planY(travail.PointDépartY.nombre());
    const QString nx1 = SansDernièreEntrée(x1);
    const QString ny1 = SansDernièreEntrée(m_plan.ObjetY1.at(e).texte());
    m_plan.ObjetX1[e] = Valeur(nx1);
    m_plan.ObjetY1[e] = Valeur(ny1);
    m_plan.ObjetX2[e] = Valeur(SansDernièreEntrée(m_plan.ObjetX2.at(e).texte()));
    m_plan.ObjetY2[e] = Valeur(SansDernièreEntrée(m_plan.ObjetY2.at(e).texte()));
    if (!nx1.contains(FinEntréeCoordonnée)) {
        finTracé();
        m_plan.ObjetX1[e] = Valeur(QString());
        m_plan.ObjetY1[e] = Valeur(QString());
        m_plan.ObjetX2[e] = Valeur(QString());
        m_plan.ObjetY2[e] = Valeur(QString());
        return;
    }
    é.PointPrécédentX = vue.canevasX(DernièreEntrée(nx1));
    é.PointPrécédentY = vue.canevasY(DernièreEntrée(ny1));
    Redessine();
}
