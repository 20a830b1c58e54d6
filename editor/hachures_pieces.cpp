// Les pièces montrées avec leurs hachures : la couche des hachures dessinée (grille de
// pose, marges, plan par-dessus, côté d'alignement) et montrée dans le contour de la
// pièce ; le point d'un tube tiré sur la grille.

#include "editor/session_editeur.h"

#include "core/contour_piece.h"
#include "core/conversion_entier.h"
#include "core/enregistrement_piece.h"
#include "core/hachures_piece.h"
#include "core/nombres.h"
#include "core/plan_model.h"
#include "editor/aimant_grille.h"
#include "editor/canevas_editeur.h"
#include "editor/port_editeur.h"
#include "editor/redessin_hachures.h"

namespace {

constexpr int ÉpaisseurCôtéAlignementDialogue = 10;
constexpr int ÉpaisseurCôtéAlignementSurvol = 6;

// Le côté d'alignement de la copie de travail sur le canevas ; un côté qui n'existe pas
// marque un trait de longueur nulle au coin du canevas.
QLineF CôtéMarqué(const ModèlePlan& plan, double largeur, double hauteur, int côté)
{
    return PolygoneSurface(CôtésCopieTravail(plan), plan.vue, largeur, hauteur, côté)
        .côtéAlignement.value_or(QLineF());
}

} // namespace

// On a heated floor the request asks for the grid, the plan over it and the alignment side marked
// last. For other heating all three flags are false, and montreHachures still shows the layer and
// the room's outline.
DemandeHachures SessionÉditeur::demandePièceChoisie(int k)
{
    const bool plancher = m_port.typeChauffage().plancherChauffant;
    DemandeHachures d;
    d.pièce = k;
    d.grille = plancher;
    d.plan = plancher;
    d.marqueAprèsLePlan = plancher;
    const ÉtatÉditeur& é = m_état;
    // These are canvas units, and PrépareHachures compares them with each side by exact equality.
    // The segment must therefore come from the same conversion as the sides, because a rounded
    // copy would match none.
    d.pointé = QLineF(é.SegmentSélectionnéX1, é.SegmentSélectionnéY1, é.SegmentSélectionnéX2,
                      é.SegmentSélectionnéY2);
    return d;
}

// Unlike demandePièceChoisie, this asks for neither the plan over the grid nor the alignment side
// mark, whatever the heating type.
void SessionÉditeur::Hachures(int k)
{
    DemandeHachures d;
    d.pièce = k;
    d.grille = m_port.typeChauffage().plancherChauffant;
    const ÉtatÉditeur& é = m_état;
    d.pointé = QLineF(é.SegmentSélectionnéX1, é.SegmentSélectionnéY1, é.SegmentSélectionnéX2,
                      é.SegmentSélectionnéY2);
    montreHachures(d);
}

// The grid and the plan are asked for whatever the heating type. The side goes in before the plan,
// so the plan's strokes cover it, and side 0 marks nothing.
void SessionÉditeur::AfficheCôtéAlignement(int côté)
{
    DemandeHachures d;
    d.pièce = m_plan.ObjetSélectionné;
    d.grille = true;
    d.côtéMarquéAvantLePlan = côté;
    d.plan = true;
    montreHachures(d);
}

void SessionÉditeur::montreHachures(const DemandeHachures& d)
{
    const ModèlePlan& plan = m_plan;
    if (!m_canevas || !plan.estObjet(d.pièce))
        return;
    SurfaceDessin& calque = m_canevas->coucheHachures();
    // The geometry is worked out on every call, even when the layer is kept, because the pixels
    // below are needed to show the layer and to trace the outline.
    const PièceMontrée pièce =
        PrépareHachures(CôtésObjet(plan, d.pièce), plan.vue, largeurCanevas(), hauteurCanevas(), d.pointé);
    const DistancesPose distances = m_port.distancesPose();
    const ContexteRedessin contexte = contexteRedessin();
    const CurseurVue curseur = m_état.commande.ModeCurseur;
    // Everything dessineHachures depends on has to be in this list and in the identical one given
    // to retient. An input left out could change while the old drawing stays on show.
    if (!m_coucheHachures.àJour(d, distances, plan, contexte, curseur, calque.largeurTwips(), calque.hauteurTwips())) {
        dessineHachures(d, pièce);
        // This comes after the drawing because dessineHachures may rewrite the room's record in
        // the plan, and what is remembered must be the plan as the drawing left it.
        m_coucheHachures.retient(d, distances, plan, contexte, curseur, calque.largeurTwips(),
                                 calque.hauteurTwips());
    }
    m_canevas->montreHachures(pièce.pixels);

    // Le contour de la pièce, sur le canevas.
    SurfaceDessin* s = suivi();
    if (!s || pièce.pixels.size() < 2)
        return;
    QList<PointDessin> contour;
    // The outline starts from the whole pixels given to montreHachures, not from the exact
    // corners, so that it follows the edge of the shape shown.
    for (const QPoint& p : pièce.pixels)
        contour.append({p.x() * TwipsParPixel, p.y() * TwipsParPixel});
    const Couleur avant = s->couleurAvant;
    const StyleRemplissage remplissage = s->styleRemplissage;
    s->épaisseur = 1;
    s->styleTrait = StyleTrait::Plein;
    s->styleRemplissage = StyleRemplissage::Transparent;
    s->couleurAvant = CouleurGrillePose;
    s->polygone(contour);
    s->couleurAvant = avant;
    s->styleRemplissage = remplissage;
}

// Each step paints over the one before, so the order is part of the result. The grid comes first
// because drawing it erases the layer again, and anything painted earlier would be lost. A side
// marked before the plan lies under it, and one marked after lies on top.
void SessionÉditeur::dessineHachures(const DemandeHachures& d, const PièceMontrée& pièce)
{
    const ModèlePlan& plan = m_plan;
    SurfaceDessin& calque = m_canevas->coucheHachures();
    const double largeur = largeurCanevas(), hauteur = hauteurCanevas();
    calque.couleurFond = CouleurFondHachures;
    calque.couleurAvant = CouleurAvantHachures;
    calque.efface();
    calque.épaisseur = 1;
    calque.styleTrait = StyleTrait::Plein;
    const DistancesPose distances = m_port.distancesPose();

    if (d.grille) {
        const RésultatHachures r =
            DessineHachuresSurface(calque, plan, d.pièce, CôtésCopieTravail(plan), pièce.encombrement.CôtéLePlusLong,
                                   pièce.encombrement, distances, m_port.messages());
        // L'enregistrement n'est écrit que s'il change : montrer une pièce ne doit pas
        // faire paraître le plan modifié.
        if (r.enregistrement && *r.enregistrement != plan.ObjetPièce.at(d.pièce))
            m_plan.ObjetPièce[d.pièce] = *r.enregistrement;
    }
    if (d.margesSurLaGrille) {
        const QList<CôtéPièce> côtés = CôtésObjet(plan, d.pièce);
        QList<QLineF> côtésCanevas;
        for (const CôtéPièce& c : côtés)
            côtésCanevas.append(CôtéSurCanevas(plan.vue, c));
        DessineMargesSurface(calque, plan, côtésCanevas,
                             DistancesTubeParoiPièce(plan, plan.ObjetPièce.at(d.pièce), côtés, distances),
                             m_port.messages());
        // DessineMargesSurface changes the line width for each band and for the collectors, so it
        // is set back to 1 for the steps that follow.
        calque.épaisseur = 1;
    }
    if (d.côtéMarquéAvantLePlan != 0) {
        const QLineF l = CôtéMarqué(plan, largeur, hauteur, d.côtéMarquéAvantLePlan);
        calque.épaisseur = ÉpaisseurCôtéAlignementDialogue;
        calque.ligne(l.x1(), l.y1(), l.x2(), l.y2(), CouleurCôtéAlignement);
    }
    if (d.plan) {
        // Seul l'intérieur de la pièce se verra.
        const Encombrement& e = pièce.encombrement;
        // normalized() swaps the edges if they are inverted, so that the zone has no negative
        // width or height.
        const QRectF zone(QPointF(e.XMin, e.YMin), QPointF(e.XMax, e.YMax));
        // The leading :: is required, since inside the class the plain name finds the member
        // function that takes no argument. The free function only reports that the previous vertex
        // was reset, and the session applies it to its own state.
        const RésultatSurHachures r =
            ::RedessineSurHachures(plan, calque, m_travail.textes, m_état.commande.ModeCurseur, zone.normalized());
        if (r.sommetPrécédentRemisÀZéro)
            m_état.PointPrécédentX = 0;
    }
    if (d.marqueAprèsLePlan) {
        // The record is read here, after the grid, so that the mark follows the record the grid
        // may just have rewritten. An unreadable record gives side 0.
        const std::optional<EnregistrementPièce> e = LitEnregistrementPièce(plan.ObjetPièce.at(d.pièce));
        const int côté = e ? EnEntierBorné<int>(ValeurNumérique(e->CôtéAlignement), Arrondi::VersZéro) : 0;
        const QLineF l = CôtéMarqué(plan, largeur, hauteur, côté);
        calque.épaisseur = ÉpaisseurCôtéAlignementSurvol;
        calque.ligne(l.x1(), l.y1(), l.x2(), l.y2(), CouleurCôtéAlignement);
    }
}

// The point x, y is both input and output. It keeps its value without floor heating, when k is not
// an object, when the record cannot be read or when PointSurGrille finds nothing.
void SessionÉditeur::RecherchePointIntersectionLignesHachures(int k, double& x, double& y)
{
    if (!m_port.typeChauffage().plancherChauffant)
        return;
    m_état.AimantEnGras = true;
    const ModèlePlan& plan = m_plan;
    if (!plan.estObjet(k))
        return;
    const QString& enregistrement = plan.ObjetPièce.at(k);
    const std::optional<EnregistrementPièce> pièce = LitEnregistrementPièce(enregistrement);
    if (!pièce)
        return;
    const VuePlan& vue = plan.vue;
    const double zoom = vue.Zoom();
    const QList<CôtéPièce> côtés = CôtésObjet(plan, k);
    const Encombrement e = EncombrementSurface(côtés, vue, largeurCanevas(), hauteurCanevas());
    GrilleAimant g;
    // The corners go through EnSimple just as in DessineHachuresSurface, so that the snap and the
    // drawn lines start from the same rounded coordinates.
    for (const CôtéPièce& c : côtés) {
        const QLineF l = CôtéSurCanevas(vue, c);
        g.sommets.append(QPointF(EnSimple(l.x1()), EnSimple(l.y1())));
    }
    g.minX = e.XMin, g.minY = e.YMin, g.maxX = e.XMax, g.maxY = e.YMax;
    g.côté = EnEntierBorné<int>(ValeurNumérique(pièce->CôtéAlignement), Arrondi::VersZéro);
    // The factors are those of the drawn grid: a PasDePose result of 0.2 at zoom 1.5 gives 0.2 ×
    // 100 × 1.5 = 30 canvas units.
    g.pas = PasDePose(pièce->pasPose) * 100 * zoom;
    const QStringList distances = DistancesTubeParoiPièce(plan, enregistrement, côtés, m_port.distancesPose());
    // Les distances telles que la grille dessinée les prend, pour que le point tombe sur
    // ses droites.
    for (const QString& d : distances)
        g.distances.append(DistanceTracée(d) * 100 * zoom);
    // Sides count from 1 and the list from 0, so side 3 reads distances[2]. The value is taken
    // through ValeurNumérique, without the minimum that DistanceTracée applies to « 0.00 ».
    if (g.côté >= 1 && g.côté <= distances.size())
        g.distanceCôtéOblique = ValeurNumérique(distances[g.côté - 1]) * 100 * zoom;
    // A vertical line is placed by its x and a horizontal one by its y, which is why the code of
    // the vertical lines goes to origineX.
    g.origineX = pièce->codeLignesVerticales;
    g.origineY = pièce->codeLignesHorizontales;
    if (const std::optional<QPointF> p = PointSurGrille(g, QPointF(x, y))) {
        x = p->x();
        y = p->y();
    }
}

// The plan is drawn over the layer as it stands, with no erasing and no limiting zone. Forgetting
// the remembered state afterwards makes the next montreHachures draw the layer afresh.
void SessionÉditeur::RedessineSurHachures()
{
    if (!m_canevas)
        return;
    const RésultatSurHachures r = ::RedessineSurHachures(m_plan, m_canevas->coucheHachures(), m_travail.textes,
                                                         m_état.commande.ModeCurseur);
    if (r.sommetPrécédentRemisÀZéro)
        m_état.PointPrécédentX = 0;
    // La couche ne montre plus ce qui a été retenu.
    m_coucheHachures.oublie();
}
