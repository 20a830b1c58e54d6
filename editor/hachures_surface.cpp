/*
 * Turns a room's sides into canvas geometry and draws its tube-laying grid on the hatch layer.
 * PrépareHachures comes first: it gives the bounding box and the chosen side that
 * DessineHachuresSurface takes as arguments. The latter reads the room's record, computes the
 * grid, and only then erases the layer, has DessineMargesSurface paint the margins and draws the
 * lines over them. The plan is only read, and a rewritten record travels back in the result for
 * the caller to store.
 */
#include "editor/hachures_surface.h"

#include "core/conversion_entier.h"
#include "core/genres_objets.h"
#include "core/hachures_piece.h"
#include "core/messages.h"
#include "core/nombres.h"
#include "core/plan_model.h"

#include <algorithm>
#include <cmath>

namespace {

// Largeur d'une marge : 13.1 pixels par mètre de distance au zoom 1.
constexpr double PixelsParMètreDeMarge = 13.1;

} // namespace

QString MessagesMarges::Erreur()
{
    return QStringLiteral("Une erreur s'est produite.\nVous devriez reprendre la saisie de surface avant de continuer.");
}

QString MessagesMarges::Titre()
{
    return QStringLiteral("Vestrane.");
}

int LargeurMarge(double zoom, const QString& distance)
{
    // At zoom 2, a traced distance of 0.15 gives 2 × 0.15 × 13.1 = 3.93, so 4 pixels. At zoom 1,
    // 0.05 gives 0.655, which is raised to 1.
    const double w = zoom * (DistanceTracée(distance) * PixelsParMètreDeMarge);
    // Written as a negation so that a NaN, for which every comparison is false, also ends up as 1.
    if (!(w >= 1))
        return 1;
    return EnEntierBorné<int>(w);
}

void DessineMargesSurface(SurfaceDessin& calque, const ModèlePlan& plan, const QList<QLineF>& côtés,
                          const QStringList& distances, Messages& messages)
{
    for (qsizetype k = 0; k < côtés.size(); ++k) {
        if (k >= distances.size()) {
            messages.information(MessagesMarges::Erreur(), IcôneMessage::Critique, MessagesMarges::Titre());
            return;
        }
        calque.épaisseur = LargeurMarge(plan.vue.Zoom(), distances[k]);
        const QLineF& c = côtés[k];
        calque.ligne(c.x1(), c.y1(), c.x2(), c.y2(), CouleurMarge);
    }
    // The width stays at this value on return, so callers set their own before drawing anything
    // else.
    calque.épaisseur = ÉpaisseurCollecteurSurHachures;
    const VuePlan& vue = plan.vue;
    // Slot 0 and the object in progress are left out, and the bound also stays inside the storage.
    // With IndiceObjetEnCours at 8 and 6 slots, the last index read is min(7, 5) = 5.
    const int dernier = std::min<int>(plan.IndiceObjetEnCours() - 1, plan.nombreEmplacements() - 1);
    for (int i = 1; i <= dernier; ++i) {
        if (plan.ObjetPrimitive.at(i).texte() != Primitives::Ligne
            || plan.ObjetType.at(i).texte() != TypesObjets::Collecteur)
            continue;
        calque.ligne(vue.canevasX(plan.ObjetX1.at(i).nombre()), vue.canevasY(plan.ObjetY1.at(i).nombre()),
                     vue.canevasX(plan.ObjetX2.at(i).nombre()), vue.canevasY(plan.ObjetY2.at(i).nombre()),
                     CouleurCollecteurSurHachures);
    }
}

RésultatHachures DessineHachuresSurface(SurfaceDessin& calque, const ModèlePlan& plan, int indice,
                                        const QList<CôtéPièce>& côtés, std::optional<int> côtéRemis,
                                        const Encombrement& boîte, const DistancesPose& distancesPose,
                                        Messages& messages)
{
    RésultatHachures r;
    if (!côtéRemis || indice < 0 || indice >= plan.nombreEmplacements())
        return r;
    const QString& enregistrement = plan.ObjetPièce.at(indice);
    const std::optional<PièceÀHachurer> pièce = LitPièceÀHachurer(enregistrement);
    if (!pièce)
        return r;
    const VuePlan& vue = plan.vue;
    const double zoom = vue.Zoom();

    ParamètresHachures p;
    QList<QLineF> côtésCanevas;
    for (const CôtéPièce& c : côtés) {
        const QLineF l = CôtéSurCanevas(vue, c);
        côtésCanevas.append(l);
        p.sommets.append(QPointF(EnSimple(l.x1()), EnSimple(l.y1())));
    }
    p.XMin = boîte.XMin, p.YMin = boîte.YMin, p.XMax = boîte.XMax, p.YMax = boîte.YMax;
    p.côtéAlignement = EnEntierBorné<int>(ValeurNumérique(pièce->côtéAlignement), Arrondi::VersZéro);
    p.pas = zoom * (PasDePose(pièce->pas) * 100);
    p.distanceExtérieure = zoom * ValeurNumérique(distancesPose.extérieure) * 100;
    p.distanceIntérieure = zoom * ValeurNumérique(distancesPose.intérieure) * 100;
    p.zoom = zoom;
    // The same texts feed the grid, the margins and the rewritten record, which keeps the three in
    // agreement.
    p.distances = DistancesTubeParoiPièce(plan, enregistrement, côtés, distancesPose);
    p.genres = GenresCôtés(plan, côtés);
    r.côtéAlignement = pièce->côtéAlignement;
    r.nombreCôtés = int(côtés.size());
    r.distances = p.distances;

    // The grid is computed before anything is erased, so a refusal leaves the layer as it was. The
    // result then still carries the side, the count and the distances, with tracées false.
    const std::optional<GrilleHachures> grille = CalculeHachures(p);
    if (!grille)
        return r;
    calque.efface();
    calque.épaisseur = 1;
    calque.styleTrait = StyleTrait::Plein;
    DessineMargesSurface(calque, plan, côtésCanevas, p.distances, messages);
    calque.épaisseur = 1;
    for (const QLineF& l : grille->lignes)
        calque.ligne(l.x1(), l.y1(), l.x2(), l.y2(), CouleurGrillePose);
    r.tracées = true;
    if (grille->codes)
        r.enregistrement = EnregistrementAprèsHachures(enregistrement, r.nombreCôtés, r.côtéAlignement,
                                                       *grille->codes, p.distances);
    return r;
}

PièceMontrée PrépareHachures(const QList<CôtéPièce>& côtés, const VuePlan& vue, double largeurClient,
                             double hauteurClient, std::optional<QLineF> pointé)
{
    PièceMontrée m;
    // An empty list of sides gives the starting box, which the loop then widens side by side.
    m.encombrement = EncombrementSurface({}, vue, largeurClient, hauteurClient);
    double plusLong = 0;
    for (const CôtéPièce& côté : côtés) {
        const QLineF c = CôtéSurCanevas(vue, côté);
        Encombrement& e = m.encombrement;
        ++e.NbCôtés;
        // A match with the pointed segment is not final, as a later side longer than all before it
        // takes over. With lengths 4, 3, 5, 2 and side 2 pointed, the choice goes 1, 2, then 3.
        if (pointé && c.x1() == pointé->x1() && c.y1() == pointé->y1() && c.x2() == pointé->x2()
            && c.y2() == pointé->y2())
            e.CôtéLePlusLong = e.NbCôtés;
        // Minima come from starts and maxima from ends. That is enough on a closed contour, where
        // the end of each side is the start of another.
        e.XMin = std::min(e.XMin, c.x1());
        e.YMin = std::min(e.YMin, c.y1());
        e.XMax = std::max(e.XMax, c.x2());
        e.YMax = std::max(e.YMax, c.y2());
        const double longueur = std::hypot(c.x2() - c.x1(), c.y2() - c.y1()) / 10;
        // The strict comparison keeps the first of equal sides and ignores sides of zero length.
        // The division by 10 scales all lengths alike and does not change the choice.
        if (longueur > plusLong) {
            plusLong = longueur;
            e.CôtéLePlusLong = e.NbCôtés;
        }
        m.sommets.append(QPointF(EnSimple(c.x1()), EnSimple(c.y1())));
        m.pixels.append(QPoint(PixelDuCanevas(c.x1()), PixelDuCanevas(c.y1())));
    }
    return m;
}
