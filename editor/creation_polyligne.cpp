// Les clics d'une commande « PolyLine » (`prog_PolyLine`) : surfaces des pièces, tubes et
// tubes doubles, un côté par clic, et l'enveloppe d'une boucle tracée dans une pièce
// pendant un tube (`ValideEnveloppe`).

#include "editor/session_editeur.h"

#include "core/drapeaux_traitement.h"
#include "core/genres_objets.h"
#include "core/liste_coordonnees.h"
#include "core/messages.h"
#include "core/conversion_entier.h"
#include "core/plan_model.h"
#include "editor/canevas_editeur.h"
#include "editor/fenetres_editeur.h"
#include "editor/port_editeur.h"
#include "editor/stylos_plan.h"

namespace {

// Ajoute un côté (unités du plan) au bout des quatre listes.
void AjouteCôté(QString& x1, QString& y1, QString& x2, QString& y2, QPointF a, QPointF b)
{
    // The four lists grow in step, so the same rank in each describes one side. A side from (0,0)
    // to (5,0) adds 0, 0, 5 and 0 to x1, y1, x2 and y2.
    AjouteCoordonnée(x1, a.x());
    AjouteCoordonnée(y1, a.y());
    AjouteCoordonnée(x2, b.x());
    AjouteCoordonnée(y2, b.y());
}

} // namespace

int SessionÉditeur::objetEnConstruction() const
{
    // A TubeRepris above 0 is the slot of an existing tube being continued; 0 means a new object
    // in the free slot.
    return m_état.TubeRepris > 0 ? m_état.TubeRepris : m_plan.IndiceObjetEnCours();
}

void SessionÉditeur::finCommunePolyligne()
{
    // A surface keeps its snap mode from one click to the next; the other types must arm it again.
    // The type is read at the time of the call, so once an object is finished it is that of the
    // slot then under construction.
    if (typePatron() != TypesObjets::Surface) {
        m_état.AimantEnGras = false;
        m_état.ModeAimant = GenreAimant::Aucun;
    }
    m_état.CurseurCanevas = 0;
    m_état.commande.ModeCurseur = CurseurVue::Aucun;
}

// A left click adds a side to the object or, while TraceEnveloppe is -1, to the separate envelope
// lists. A right click ends whichever of the two is in progress. An object's sides all stay in one
// slot, unlike those of prog_line, which opens a slot per segment.
void SessionÉditeur::prog_PolyLine(BoutonSouris bouton, double& X, double& Y)
{
    ÉtatÉditeur& é = m_état;
    CommandeEnCours& c = é.commande;
    ZonesTravail& travail = m_plan.travail;
    const VuePlan& vue = m_plan.vue;
    const int k = objetEnConstruction();

    if (bouton == BoutonSouris::Gauche) {
        if (c.EtapeSaisie == 0) {
            premierPoint(X, Y);
        } else if (c.EtapeSaisie == 1 && travail.TraceEnveloppe != -1) {
            if (é.boîteLue()) {
                // Un angle ou une longueur tapés qui ne se lisent pas ne posent rien.
                if (boîteRefusée())
                    return;
                // The distance is not rounded here. If no point can be worked out, X and Y keep
                // the clicked position.
                pointDeLaBoîte(X, Y, false);
            }
            const QPointF a(vue.planX(travail.PointDépartX.nombre()), vue.planY(travail.PointDépartY.nombre()));
            const QPointF b(vue.planX(X), vue.planY(Y));
            QString x1, y1, x2, y2;
            // An empty list marks the first side. Colour, primitive and width are set at that
            // moment only, so changing the current colour halfway does not alter an object already
            // begun.
            if (!m_plan.ObjetX1.at(k).texte().isEmpty()) {
                x1 = m_plan.ObjetX1.at(k).texte();
                y1 = m_plan.ObjetY1.at(k).texte();
                x2 = m_plan.ObjetX2.at(k).texte();
                y2 = m_plan.ObjetY2.at(k).texte();
            } else {
                m_plan.ObjetCouleur[k] = Valeur(m_plan.communs.CouleurCourante);
                m_plan.ObjetPrimitive[k] = Valeur(c.PrimitiveCourante);
                m_plan.ObjetEpaisseur[k] =
                    Valeur(ÉpaisseurDuTracé(m_plan.ObjetFamille.at(k), EnEntierBorné<int>(m_plan.ObjetEpaisseur.at(k).nombre(), Arrondi::VersZéro)));
            }
            AjouteCôté(x1, y1, x2, y2, a, b);
            m_plan.ObjetX1[k] = Valeur(x1);
            m_plan.ObjetY1[k] = Valeur(y1);
            m_plan.ObjetX2[k] = Valeur(x2);
            m_plan.ObjetY2[k] = Valeur(y2);
            é.PointDépartPlanX = b.x();
            é.PointDépartPlanY = b.y();
            // Must come before PointDépart is overwritten. With a start at (10,10) and a click at
            // (40,10), the previous point becomes (10,10) and the start (40,10).
            é.PointPrécédentX = travail.PointDépartX.nombre();
            é.PointPrécédentY = travail.PointDépartY.nombre();
            travail.PointDépartX = Valeur(X);
            travail.PointDépartY = Valeur(Y);
            c.EtapeSaisie = 1;
            é.AngleTapé = 0;
            é.LongueurTapée = 0;
            é.boîte.visible = false;
            // An envelope is meant for a tube that already has a side, so the button is lit here
            // and put out when the tube ends.
            if (m_plan.ObjetFamille.at(k) == TypesObjets::Tube)
                m_port.activeBouton(BoutonBarre::TubeDansLocal, true);
        } else if (c.EtapeSaisie == 1) {
            // Un point de l'enveloppe de la boucle, dans une seule pièce.
            ChercheSurface(X, Y);
            // Any value other than -1 means the point lies in no room. The whole envelope is then
            // dropped, and the next left click adds sides to the tube again.
            if (é.PointDansSurface != -1) {
                m_port.messages().information(MessagesTracé::EnveloppeHorsSurface(), IcôneMessage::Critique,
                                              MessagesTracé::Titre());
                videEnveloppe();
                travail.TraceEnveloppe = 0;
                return;
            }
            // 0 means no room is remembered yet: the first point of the envelope settles which
            // room the following ones must be in.
            if (m_plan.IndiceMémorisé == 0)
                m_plan.IndiceMémorisé = m_plan.ObjetSélectionné;
            // Only this point is refused. The envelope and its start are kept, so the user can
            // click again inside the right room.
            if (m_plan.ObjetSélectionné != m_plan.IndiceMémorisé) {
                m_port.messages().information(MessagesTracé::EnveloppeDansPlusieurs(), IcôneMessage::Critique,
                                              MessagesTracé::Titre());
                return;
            }
            // The sides wait in the work lists, apart from the tube, until ValideEnveloppe joins
            // them to it. This is what lets a bad envelope be thrown away without touching the
            // tube.
            AjouteCôté(travail.EnveloppeX1, travail.EnveloppeY1, travail.EnveloppeX2, travail.EnveloppeY2,
                       QPointF(vue.planX(travail.PointDépartX.nombre()), vue.planY(travail.PointDépartY.nombre())),
                       QPointF(vue.planX(X), vue.planY(Y)));
            travail.PointDépartX = Valeur(X);
            travail.PointDépartY = Valeur(Y);
            é.PointDépartPlanX = vue.planX(X);
            é.PointDépartPlanY = vue.planY(Y);
            é.AngleTapé = 0;
            é.LongueurTapée = 0;
            é.boîte.visible = false;
        }
        finCommunePolyligne();
        return;
    }

    if (bouton != BoutonSouris::Droit) {
        finCommunePolyligne();
        return;
    }
    // Leaves at once, without the common ending, so a right click during a view move does not
    // finish the object.
    if (é.EtatDéplacementVue > 0)
        return;

    const QString famille = m_plan.ObjetFamille.at(k);
    // The flag is 0 for a real click. When the closing of a surface calls this method itself the
    // flag is 1, and without this test the surface would be closed a second time.
    if (famille == TypesObjets::Surface && m_plan.drapeaux.EtatTraitement == 0) {
        if (!fermeSurface(X, Y))
            return; // aucun côté : rien de plus
    }
    // Le drapeau d'occupation tient jusqu'à la fin du clic, et pas au-delà : il reprend la
    // valeur qu'il avait en entrant (0 pour un clic, 1 quand la fermeture d'une surface
    // appelle ce clic elle-même).
    GardeDrapeau occupation(m_plan.drapeaux.EtatTraitement, 1);

    if (famille == TypesObjets::Tube || famille == TypesObjets::DeuxTubes) {
        // With an envelope in progress, the right click ends the envelope alone. The return skips
        // finTracé, so the tube stays open and a second right click is needed to finish it.
        if (famille == TypesObjets::Tube && travail.TraceEnveloppe == -1) {
            ValideEnveloppe();
            travail.TraceEnveloppe = 0;
            return;
        }
        const bool aDesCôtés = !m_plan.ObjetX1.at(k).texte().isEmpty();
        if (aDesCôtés) {
            // Only a single tube is closed: with points (0,0), (4,0) and (4,3) it gets a last side
            // from (4,3) to (0,0). A double tube stays open where its last click left it.
            if (famille == TypesObjets::Tube) {
                // Une boucle revient toujours à son premier point.
                const double px = travail.PointDépartX.nombre(), py = travail.PointDépartY.nombre();
                // The closing side is drawn only if a tracking layer exists; it is stored in
                // either case.
                if (SurfaceDessin* s = suivi())
                    s->ligne(px, py, é.PremierPointX, é.PremierPointY, Couleurs::Rouge);
                QString x1 = m_plan.ObjetX1.at(k).texte(), y1 = m_plan.ObjetY1.at(k).texte();
                QString x2 = m_plan.ObjetX2.at(k).texte(), y2 = m_plan.ObjetY2.at(k).texte();
                AjouteCôté(x1, y1, x2, y2, QPointF(vue.planX(px), vue.planY(py)),
                           QPointF(vue.planX(é.PremierPointX), vue.planY(é.PremierPointY)));
                m_plan.ObjetX1[k] = Valeur(x1);
                m_plan.ObjetY1[k] = Valeur(y1);
                m_plan.ObjetX2[k] = Valeur(x2);
                m_plan.ObjetY2[k] = Valeur(y2);
            }
            m_plan.copieCourant(k);
            m_plan.ObjetSélectionné = qint16(k);
            const bool supprimé = famille == TypesObjets::Tube && !IdentifieBoucle(k);
            // L'objet est terminé : un tube repris reste dans son emplacement, un objet
            // nouveau ouvre l'emplacement suivant. Un tube supprimé dans le dialogue des
            // tubes ne laisse rien : le tube repris a été effacé du plan, le patron se vide.
            if (é.TubeRepris > 0)
                finitTubeRepris();
            else if (supprimé)
                m_plan.videPatron();
            else if (!m_plan.RedimensionneVariables().réussi())
                m_port.messages().information(MessagesTracé::PlanComplet(), IcôneMessage::Critique,
                                              MessagesTracé::Titre());
        } else {
            // Sans aucun côté, il n'y a rien à terminer.
            if (é.TubeRepris > 0)
                rendTubeRepris();
            else
                m_plan.videPatron();
        }
        m_plan.ObjetSélectionné = 0;
        m_port.GestionCommandesAllume();
        m_port.écritAide(QStringLiteral("Cliquer sur un objet ou, cliquer dans une surface, pour afficher ses "
                                        "caractéristiques via la commande \"Propriétés\"."));
        m_port.activeBouton(BoutonBarre::TubeDansLocal, false);
    }

    // Surfaces come straight here, while tubes arrive once their slot has been settled.
    // EtapeSaisie returns to 0, so the next left click lays a first point.
    finTracé();
    finCommunePolyligne();
}

void SessionÉditeur::ValideEnveloppe()
{
    ZonesTravail& travail = m_plan.travail;
    // Testing one list is enough, since AjouteCôté fills all four together. With no side there is
    // nothing to join, and only the mode and its button are reset.
    if (travail.EnveloppeX1.isEmpty()) {
        m_port.activeBouton(BoutonBarre::TubeDansLocal, false);
        travail.TraceEnveloppe = 0;
        return;
    }
    const int k = objetEnConstruction();
    // The envelope's text is put directly after the tube's, in the same order for the four lists,
    // so its sides become the last sides of the tube.
    m_plan.ObjetX1[k] = Valeur(m_plan.ObjetX1.at(k).texte() + travail.EnveloppeX1);
    m_plan.ObjetY1[k] = Valeur(m_plan.ObjetY1.at(k).texte() + travail.EnveloppeY1);
    m_plan.ObjetX2[k] = Valeur(m_plan.ObjetX2.at(k).texte() + travail.EnveloppeX2);
    m_plan.ObjetY2[k] = Valeur(m_plan.ObjetY2.at(k).texte() + travail.EnveloppeY2);
    // Emptied once joined, otherwise the next envelope would add these sides to the tube again.
    videEnveloppe();
}

// Gives a resumed tube back the coordinates it had before, dropping the sides added since. With no
// resumed tube it does nothing.
void SessionÉditeur::rendTubeRepris()
{
    ÉtatÉditeur& é = m_état;
    const int k = é.TubeRepris;
    if (k <= 0)
        return;
    // If the object is no longer in the plan, nothing is written into its slot; only the resume
    // state is cleared.
    if (m_plan.estObjet(k)) {
        m_plan.ObjetX1[k] = Valeur(é.TubeReprisX1);
        m_plan.ObjetY1[k] = Valeur(é.TubeReprisY1);
        m_plan.ObjetX2[k] = Valeur(é.TubeReprisX2);
        m_plan.ObjetY2[k] = Valeur(é.TubeReprisY2);
    }
    // Must come last: it erases the saved coordinates that have just been copied back.
    finitTubeRepris();
}

// Ends the resumption without touching the plan: the tube keeps whatever its slot holds. With
// TubeRepris at 0, objetEnConstruction points to the free slot again.
void SessionÉditeur::finitTubeRepris()
{
    ÉtatÉditeur& é = m_état;
    é.TubeRepris = 0;
    é.IndiceEnCoursSauvegardé = 0;
    é.TubeReprisX1.clear();
    é.TubeReprisY1.clear();
    é.TubeReprisX2.clear();
    é.TubeReprisY2.clear();
}
