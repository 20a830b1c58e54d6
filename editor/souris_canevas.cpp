// Les boutons de la souris sur le canevas : l'aiguillage du bouton enfoncé
// (`Picture2_MouseDown`), le relâchement (`Picture2_MouseUp`) et le clic
// (`Picture2_Click`).

#include "editor/session_editeur.h"

#include "core/conversion_entier.h"
#include "core/drapeaux_traitement.h"
#include "core/genres_objets.h"
#include "core/geometrie.h"
#include "core/liste_coordonnees.h"
#include "core/nombres.h"
#include "core/plan_model.h"
#include "editor/fenetres_editeur.h"
#include "editor/port_editeur.h"

#include <QPoint>

// Runs the press through ordered cases, and the first one that returns hides the click from the
// rest. X and Y are local copies that the zoom, the magnet and the ortho alignment may rewrite, so
// the drawing commands receive the adjusted point, while SourisX and SourisY keep the raw one.
// EtatDéplacementVue and ModeCurseur, set here, decide what Picture2_MouseUp does on release.
void SessionÉditeur::Picture2_MouseDown(BoutonSouris bouton, int touches, double X, double Y)
{
    const Geste geste(*this);
    ÉtatÉditeur& é = m_état;
    CommandeEnCours& c = é.commande;
    ZonesTravail& travail = m_plan.travail;
    const VuePlan& vue = m_plan.vue;

    // 1. Étalonnage de l'image de fond : deux clics, de n'importe quel bouton.
    if (m_plan.communs.ModeEchelle == -1) {
        // The list is padded to two entries so that the writes at index 0 and 1 below are in
        // range, even on the very first calibration click.
        QList<QPoint>& points = travail.PointsPixels;
        while (points.size() < 2)
            points.append(QPoint());
        const QPoint p(EnEntierBorné<int>(X), EnEntierBorné<int>(Y));
        // NbPoints tells the two clicks apart: 0 stores the first end, anything else takes the
        // second, writes the measure and goes back to 0, so a third click starts a new
        // measurement.
        if (travail.NbPoints == 0) {
            points[0] = p;
            travail.NbPoints = 1;
        } else {
            points[1] = p;
            const double d = Distance2Points(points[0].x(), points[1].x(), points[0].y(), points[1].y());
            // The zoom is divided out so that the figure does not grow with the magnification: 500
            // canvas units at zoom 2 give 500 / 100 / 2 = 2.5.
            QString texte = FormatMasque(d / 100 / vue.Zoom(), QStringLiteral("###,##0.00"));
            texte.replace(u',', u'.');
            fenêtres().écritDimensionMesurée(texte);
            travail.NbPoints = 0;
        }
        return;
    }

    // 2. Le pointeur.
    é.SourisX = float(X);
    é.SourisY = float(Y);

    // 3. Surface rectangulaire tracée avec Ctrl.
    if (c.ToucheEnfoncée == Code(CodeTouche::Ctrl)) {
        // With no entry started, the press only switches toolbar buttons. Neither branch returns,
        // so the steps below still run.
        if (c.EtapeSaisie == 0) {
            m_port.GestionCommandesEteint(BoutonBarre::TubeDansLocal);
            m_port.activeBouton(BoutonBarre::DéplacementVue, true);
        } else if (bouton == BoutonSouris::Droit) {
            // Le coin opposé s'accroche comme le premier, et comme tout point posé (le clic
            // gauche, Entrée dans la boîte flottante) : l'aimant armé le met sur le bout de
            // paroi cliqué près de lui.
            if (é.AimantEnGras)
                aimantDuClic(X, Y);
            const int k = objetEnConstruction();
            const double x0 = vue.planX(é.PremierPointX), y0 = vue.planY(é.PremierPointY);
            const double x1 = vue.planX(X), y1 = vue.planY(Y);
            // Entry i of the four lists is one side, from (X1, Y1) to (X2, Y2). With corners (0,
            // 0) and (4, 3) the sides are (0,0)-(4,0), (4,0)-(4,3), (4,3)-(0,3) and (0,3)-(0,0):
            // each side starts where the previous one ends, and the outline closes. Changing the
            // order in one list alone breaks this.
            m_plan.ObjetX1[k] = Valeur(ÉcritListeCoordonnées({x0, x1, x1, x0}));
            m_plan.ObjetY1[k] = Valeur(ÉcritListeCoordonnées({y0, y0, y1, y1}));
            m_plan.ObjetX2[k] = Valeur(ÉcritListeCoordonnées({x1, x1, x0, x0}));
            m_plan.ObjetY2[k] = Valeur(ÉcritListeCoordonnées({y0, y1, y1, y0}));
            m_plan.ObjetPrimitive[k] = Valeur(Primitives::PolyLigne);
            m_plan.drapeaux.EtatTraitement = 0;
            // Copies are passed so that X and Y keep their values for the steps that follow,
            // whatever the call does to its arguments.
            double x = X, y = Y;
            prog_PolyLine(BoutonSouris::Droit, x, y);
            c.ToucheEnfoncée = 0;
        }
    }

    // 4. Texte multiple.
    if (m_plan.communs.ModeTexteMultiple == 1) {
        // A left click places a text without clearing the mode here, so several can follow; a
        // right click ends the mode. Other buttons fall through.
        if (bouton == BoutonSouris::Gauche) {
            m_plan.drapeaux.EtatTraitement = 0;
            SaisieTexteAuClic(X, Y);
            return;
        }
        if (bouton == BoutonSouris::Droit) {
            m_plan.communs.ModeTexteMultiple = 0;
            m_port.écritAide(AideRepos());
            return;
        }
    }

    // 5. Point pris.
    if (c.EtapeDéplacement == 0) {
        travail.PointCliquéX = float(X);
        travail.PointCliquéY = float(Y);
    }

    // 6 à 8. Zoom avant, zoom arrière, début d'un glissé de la vue.
    if (bouton == BoutonSouris::Gauche) {
        if (c.ModeCurseur == CurseurVue::ZoomAvant || c.ModeCurseur == CurseurVue::ZoomArrière) {
            zoomeAuClic(bouton, touches, X, Y, c.ModeCurseur == CurseurVue::ZoomAvant);
            return;
        }
        if (c.ModeCurseur == CurseurVue::Déplacement) {
            // The clicked point becomes the anchor that Picture2_MouseUp pans from, so it is
            // written even if step 5 skipped it.
            é.EtatDéplacementVue = 2;
            travail.PointCliquéX = float(X);
            travail.PointCliquéY = float(Y);
            return;
        }
    }

    // 9. Bouton droit dans un mode de vue.
    if (bouton == BoutonSouris::Droit && c.ModeCurseur != CurseurVue::Aucun) {
        if (c.ModeCurseur == CurseurVue::ZoomAvant || c.ModeCurseur == CurseurVue::ZoomArrière) {
            é.EtatDéplacementVue = 2; // le bouton droit fait glisser la vue ; son relâchement finit le zoom
            return;
        }
        // State 0 means that no drag has taken place, so the mode ends on the press. After a drag
        // the state is 1, and the mode is ended by the release instead.
        if (é.EtatDéplacementVue == 0) {
            c.ModeCurseur = CurseurVue::Aucun;
            m_port.écritAide(AideRepos());
            m_port.GestionCommandesAllume();
            return;
        }
    }

    // 10 et 11. Aimant, ou angle droit.
    if (bouton == BoutonSouris::Gauche && é.AimantEnGras) {
        aimantDuClic(X, Y);
    } else if ((bouton == BoutonSouris::Gauche && !é.AimantEnGras) || (bouton == BoutonSouris::Droit && é.AimantEnGras)) {
        // Left without the magnet and right with it both land here, which leaves the ortho test to
        // a right click without the magnet and to the other buttons.
        é.CurseurCanevas = 0;
    } else if (é.ModeOrtho == 1) {
        alignementOrtho(X, Y);
    }

    // 12. La commande de dessin armée.
    if (c.PrimitiveCourante == Primitives::Ligne) {
        // Lines return here and skip step 13, whereas polylines go on to it.
        prog_line(bouton, X, Y);
        return;
    }
    if (c.PrimitiveCourante == Primitives::PolyLigne)
        prog_PolyLine(bouton, X, Y);
    // « Texte » : un texte ne se crée qu'avec la fenêtre de saisie.

    // 13. Fin du clic.
    if (bouton != BoutonSouris::Droit || é.EtatDéplacementVue != 0) {
        if (!c.PrimitiveCourante.isEmpty())
            é.sélection.vide();
        else
            Picture2Clique(X, Y);
    } else if (!é.sélection.estVide()) {
        Picture2_KeyPress(CaractèreÉchap);
    } else {
        m_plan.drapeaux.EtatTraitement = 0;
        m_port.montreBoutonPropriétés(false);
        m_port.montreBarrePartiesParoi(false);
    }
}

// Canvas coordinates lose their meaning when the zoom changes, so the points are converted to plan
// coordinates, the zoom is set, and they are converted back. X and Y are updated for the caller
// too.
void SessionÉditeur::zoomeAuClic(BoutonSouris, int touches, double& X, double& Y, bool avant)
{
    VuePlan& vue = m_plan.vue;
    ÉtatÉditeur& é = m_état;
    ZonesTravail& travail = m_plan.travail;
    // At zoom 1 or below, zooming out leaves the zoom mode instead of shrinking further.
    if (!avant && vue.Zoom() <= 1) {
        é.commande.ModeCurseur = CurseurVue::Aucun;
        return;
    }
    // Les points du tracé et le point cliqué gardent leur place dans le plan.
    const double premierX = vue.planX(é.PremierPointX), premierY = vue.planY(é.PremierPointY);
    const double départX = vue.planX(travail.PointDépartX.nombre()), départY = vue.planY(travail.PointDépartY.nombre());
    const double x = vue.planX(X), y = vue.planY(Y);
    const bool pas5 = touches != Modificateurs::Aucun;
    if (avant)
        vue.fixeZoom(vue.Zoom() + (pas5 ? 5 : 1));
    else if (!pas5)
        vue.fixeZoom(vue.Zoom() - 1);
    else if (vue.Zoom() > 5)
        vue.fixeZoom(vue.Zoom() - 5);
    X = vue.canevasX(x);
    Y = vue.canevasY(y);
    // Le point cliqué vient au centre du canevas, si les barres le permettent.
    DéplacementDessin(X, Y, largeurCanevas() / 2, hauteurCanevas() / 2);
    // Converted after the pan, not before, so that the stored canvas points take in both the new
    // zoom and the shift of the view.
    travail.PointDépartX = Valeur(vue.canevasX(départX));
    travail.PointDépartY = Valeur(vue.canevasY(départY));
    é.PremierPointX = vue.canevasX(premierX);
    é.PremierPointY = vue.canevasY(premierY);
    Redessine();
}

// Each axis is tested alone, with strict bounds of 200 canvas units around the start point. For a
// start x of 1000, 850 becomes 1000 but 800 is left alone. A point close on both axes ends up on
// the start point itself.
void SessionÉditeur::alignementOrtho(double& x, double& y) const
{
    const double px = m_plan.travail.PointDépartX.nombre(), py = m_plan.travail.PointDépartY.nombre();
    if (px - 200 < x && x < px + 200)
        x = px;
    if (py - 200 < y && y < py + 200)
        y = py;
}

// Moves X and Y onto a snap target and leaves them untouched when none is found. The tube handling
// at the end runs even with no magnet mode, on the point as already snapped.
void SessionÉditeur::aimantDuClic(double& X, double& Y)
{
    const GenreAimant mode = m_état.ModeAimant;
    if (mode == GenreAimant::Extrémité) {
        if (const std::optional<QPointF> p = ExtrémitéProche(m_plan, X, Y)) {
            X = p->x();
            Y = p->y();
        }
    } else if (mode != GenreAimant::Aucun && AuMoinsUnObjetAccrochable(m_plan)) {
        SegmentCanevas a;
        int début = 0;
        // Une ligne trouvée se reconnaît à son début qui n'est pas en x = 0 sur le canevas.
        const bool trouvée = Picture2ObjetAimant(X, Y, a, début) && a.x1 != 0;
        if (trouvée) {
            const QPointF départ(m_plan.travail.PointDépartX.nombre(), m_plan.travail.PointDépartY.nombre());
            std::optional<QPointF> p;
            switch (mode) {
            case GenreAimant::Milieu:
                // For a line from (100, 40) to (300, 80) this gives (200, 60).
                p = QPointF((a.x1 + a.x2) / 2, (a.y1 + a.y2) / 2);
                break;
            case GenreAimant::Perpendiculaire:
                p = PiedPerpendiculaire(a, départ);
                break;
            case GenreAimant::PointQuelconque:
                p = PiedDepuisLePointeur(a, X, Y);
                break;
            case GenreAimant::Intersection: {
                SegmentCanevas b;
                // The search resumes one past the first line, 5 after a hit at 4, because the
                // first line must not be crossed with itself.
                int suivant = début + 1;
                if (Picture2ObjetAimant(X, Y, b, suivant) && b.x1 != 0)
                    p = CroisementDroites(a, b); // deux parallèles : le point reste
                break;
            }
            default:
                break;
            }
            if (p) {
                X = p->x();
                Y = p->y();
            }
        }
    }

    // Les tubes : la pièce sous le point ; les tubes doubles : d'équerre sur le segment
    // sous le pointeur.
    const int k = objetEnConstruction();
    if (m_état.commande.PrimitiveCourante != Primitives::PolyLigne)
        return;
    // Reading through a const reference selects the const access to ObjetType, so the lookup
    // cannot modify the plan.
    const QString type = static_cast<const ModèlePlan&>(m_plan).ObjetType.at(k).texte();
    if (type == TypesObjets::Tube) {
        ChercheSurface(X, Y);
    } else if (type == TypesObjets::DeuxTubes) {
        SegmentCanevas a;
        int début = 0;
        if (Picture2ObjetAimant(X, Y, a, début) && a.x1 != 0) {
            // The double tube is squared from its start point, not from the pointer, so the
            // pointer only chooses the segment.
            const QPointF pied = PiedPerpendiculaire(
                a, QPointF(m_plan.travail.PointDépartX.nombre(), m_plan.travail.PointDépartY.nombre()));
            X = pied.x();
            Y = pied.y();
        }
    }
}

// Returns true only for a line, and only then are ligne and début filled, so callers must test the
// result first. Finding nothing clears the selection and the processing state; another kind of
// object is highlighted but still returns false.
bool SessionÉditeur::Picture2ObjetAimant(double x, double y, SegmentCanevas& ligne, int& début)
{
    const ObjetSousPoint trouvé = ObjetSousLePoint(m_plan, x, y, début);
    if (!trouvé.trouvé()) {
        m_état.sélection.vide();
        m_plan.drapeaux.EtatTraitement = 0;
        return false;
    }
    if (trouvé.genre == ObjetSousPoint::Genre::Ligne) {
        m_plan.ObjetSélectionné = qint16(trouvé.indice);
        ligne = trouvé.canevas;
        début = trouvé.indice;
        return true;
    }
    surligneSegment(trouvé);
    return false;
}

void SessionÉditeur::Picture2_MouseUp(BoutonSouris bouton, int, double X, double Y)
{
    const Geste geste(*this);
    ÉtatÉditeur& é = m_état;
    CommandeEnCours& c = é.commande;
    if (bouton == BoutonSouris::Gauche && c.ModeCurseur == CurseurVue::Déplacement) {
        DéplacementDessin(m_plan.travail.PointCliquéX, m_plan.travail.PointCliquéY, X, Y);
        // State 1 records that a drag was made. The mode stays on, so the view can be dragged
        // again until a right click ends it.
        é.EtatDéplacementVue = 1;
        Redessine();
        return;
    }
    if (bouton != BoutonSouris::Droit)
        return;
    // With no view movement to finish, the right release abandons any move or copy and hides the
    // floating box.
    if (é.EtatDéplacementVue == 0) {
        c.EtapeDéplacement = 0;
        c.ModeCopie = 0;
        é.sélection.vide();
        é.boîte.visible = false;
        Redessine();
        m_port.GestionCommandesAllume();
        return;
    }
    // Otherwise the release closes the view mode, and a move or copy in progress keeps its stage.
    é.EtatDéplacementVue = 0;
    c.ModeCurseur = CurseurVue::Aucun;
    m_port.GestionCommandesAllume();
    Redessine();
}

// Receives no position and acts only while PoseCollecteur is 1.
void SessionÉditeur::Picture2_Click()
{
    const Geste geste(*this);
    if (m_état.commande.PoseCollecteur == 1)
        m_port.DessinDeCollecteur();
}
