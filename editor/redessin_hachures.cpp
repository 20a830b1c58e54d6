/*
 * Draws the objects of a plan over a surface that already carries a drawing, reading the model
 * without changing it. The entry function walks the indices in order and hands each one to a
 * drawing class, which checks colour, width and coordinates, converts them to canvas units, leaves
 * out what misses the optional zone and then draws by primitive. Polylines take their own path
 * through a list of segments and, for tubes, the elbow geometry. The class remembers between
 * objects whether a tube was traced, and the entry function reports it.
 */
#include "editor/redessin_hachures.h"

#include "core/formes_objets.h"
#include "core/genres_objets.h"
#include "core/nombres.h"
#include "core/plan_model.h"
#include "editor/coudes_hachures.h"
#include "editor/geometrie_rendu.h"
#include "editor/segments_plan.h"

#include <algorithm>
#include <cmath>

namespace {

// Ce qu'un objet peut dépasser de la boîte de ses points (traits larges), en twips.
constexpr double MargeObjet = 20 * TwipsParPixel;

class SurHachures {
public:
    // The plan, its view and the surface are held by reference and must outlive this object; only
    // the zone is copied.
    SurHachures(const ModèlePlan& plan, SurfaceDessin& calque, std::optional<QRectF> zone)
        : m_plan(plan), m_calque(calque), m_vue(plan.vue), m_zone(zone)
    {
    }

    void objet(int k);
    bool sommetRemisÀZéro() const { return m_sommetRemisÀZéro; }

private:
    // Gives nothing as soon as one coordinate cannot be drawn, so the caller drops that object and
    // the walk goes on.
    std::optional<PointDessin> point(const Valeur& x, const Valeur& y) const
    {
        const auto px = NombreDessinable(x), py = NombreDessinable(y);
        if (!px || !py)
            return std::nullopt;
        return PointDessin{m_vue.canevasX(*px), m_vue.canevasY(*py)};
    }
    // La boîte (unités du canevas) touche-t-elle la zone qui se verra ?
    bool visible(double x1, double y1, double x2, double y2) const
    {
        if (!m_zone)
            return true;
        // The corners may come in either order, hence the normalising. The margin also gives a
        // horizontal or vertical line a box with some area; QRectF finds no intersection for a box
        // of zero width or height.
        const QRectF boîte = QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized().adjusted(
            -MargeObjet, -MargeObjet, MargeObjet, MargeObjet);
        return boîte.intersects(*m_zone);
    }
    void polyligne(int k, Couleur couleur, int épaisseur);
    void tracéTube(const QList<CôtéTube>& côtés, Couleur couleur, int épaisseur);

    const ModèlePlan& m_plan;
    SurfaceDessin& m_calque;
    const VuePlan& m_vue;
    std::optional<QRectF> m_zone;
    bool m_sommetRemisÀZéro = false;
};

void SurHachures::objet(int k)
{
    // Couleur vide : noir ; largeur vide ou nulle : 1 (le redessin du canevas les écrit).
    const std::optional<double> couleurLue = NombreDessinable(m_plan.ObjetCouleur.at(k));
    if (!couleurLue)
        return;
    const std::optional<qint32> couleur = EnEntier32(*couleurLue);
    const Valeur& largeur = m_plan.ObjetEpaisseur.at(k);
    const std::optional<double> largeurLue = largeur.estVide() || largeur.texte().isEmpty() || largeur.nombre() == 0
                                                 ? std::optional<double>(1)
                                                 : NombreDessinable(largeur);
    if (!couleur || !largeurLue)
        return;
    const std::optional<qint16> épaisseur = EnEntier16(*largeurLue);
    if (!épaisseur || *épaisseur < 1)
        return;
    // Set again for each object, because the surface keeps its width and a tube or the surface in
    // construction may have changed it.
    m_calque.épaisseur = *épaisseur;

    const QString primitive = m_plan.ObjetPrimitive.at(k).texte();
    // Polylines leave before the coordinates are read as numbers, since theirs are lists.
    if (primitive == Primitives::PolyLigne) {
        polyligne(k, Couleur(*couleur), *épaisseur);
        return;
    }
    const auto c = point(m_plan.ObjetX1.at(k), m_plan.ObjetY1.at(k));
    if (!c)
        return;
    // For these shapes X1 and Y1 are the centre and X2 is the radius, which takes the zoom but no
    // offset: 50 at zoom 2 gives 100.
    if (primitive == u"Arc" || primitive == u"Secteur" || primitive == u"Cercle") {
        const auto r = NombreDessinable(m_plan.ObjetX2.at(k));
        if (!r)
            return;
        const double rayon = m_vue.Zoom() * *r;
        // The test uses the whole circle even for an arc, so an arc may be drawn although its
        // visible part misses the zone.
        if (!visible(c->x - rayon, c->y - rayon, c->x + rayon, c->y + rayon))
            return;
        if (primitive == u"Cercle") {
            m_calque.cercle(c->x, c->y, rayon, Couleur(*couleur));
            return;
        }
        const auto début = NombreDessinable(m_plan.ObjetAngleDébut.value(k));
        const auto fin = NombreDessinable(m_plan.ObjetAngleFin.value(k));
        if (!début || !fin)
            return;
        // The two calls below differ only in the sign of the angles, which is what sets a sector
        // apart from an arc: 90° is passed as about 1.57 for an arc and -1.57 for a sector.
        const double a = GéoRendu::DegresEnRadians(*début), b = GéoRendu::DegresEnRadians(*fin);
        if (primitive == u"Arc")
            m_calque.cercle(c->x, c->y, rayon, Couleur(*couleur), a, b);
        else
            m_calque.cercle(c->x, c->y, rayon, Couleur(*couleur), -a, -b);
        return;
    }
    const auto e = point(m_plan.ObjetX2.at(k), m_plan.ObjetY2.at(k));
    if (!e || !visible(c->x, c->y, e->x, e->y))
        return;
    if (primitive == Primitives::Ligne || primitive == u"Rayon")
        m_calque.ligne(c->x, c->y, e->x, e->y, Couleur(*couleur));
    else if (primitive == u"Rect")
        m_calque.boîte(c->x, c->y, e->x, e->y, Couleur(*couleur));
}

void SurHachures::polyligne(int k, Couleur couleur, int épaisseur)
{
    const QString famille = m_plan.ObjetFamille.at(k);
    const bool tube = famille == TypesObjets::Tube;
    const bool surfaceEnConstruction = famille == TypesObjets::Surface && k == m_plan.IndiceObjetEnCours();
    if (!tube && !surfaceEnConstruction)
        return;
    QList<CôtéTube> côtés;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    for (const QLineF& s : SegmentsPolyligne(m_plan, k)) {
        const PointDessin a{m_vue.canevasX(s.x1()), m_vue.canevasY(s.y1())};
        const PointDessin b{m_vue.canevasX(s.x2()), m_vue.canevasY(s.y2())};
        // The first segment seeds the box; starting from the zeros would stretch it to the canvas
        // origin.
        if (côtés.isEmpty())
            x1 = x2 = a.x, y1 = y2 = a.y;
        x1 = std::min({x1, a.x, b.x}), x2 = std::max({x2, a.x, b.x});
        y1 = std::min({y1, a.y, b.y}), y2 = std::max({y2, a.y, b.y});
        côtés.append({a, b});
    }
    if (côtés.isEmpty() || !visible(x1, y1, x2, y2))
        return;
    if (surfaceEnConstruction) {
        m_calque.épaisseur = 1;
        for (const auto& [a, b] : côtés)
            m_calque.ligne(a.x, a.y, b.x, b.y, Couleurs::Rouge);
        return;
    }
    tracéTube(côtés, couleur, épaisseur);
}

void SurHachures::tracéTube(const QList<CôtéTube>& côtés, Couleur couleur, int épaisseur)
{
    // The sides are already in canvas units, so the bend radius must be scaled by the zoom too.
    const double R = m_plan.communs.RayonCourbure * m_vue.Zoom();
    for (const MorceauDessinTube& m : TubeSurHachures(côtés, R)) {
        const Couleur teinte = m.teinte == MorceauDessinTube::Teinte::Tube   ? couleur
                               : m.teinte == MorceauDessinTube::Teinte::Fond ? m_calque.couleurFond
                                                                       : Couleurs::Rouge;
        // A piece of width 0 takes the width of the object.
        m_calque.épaisseur = m.épaisseur == 0 ? épaisseur : m.épaisseur;
        if (m.genre == MorceauDessinTube::Genre::Trait)
            m_calque.ligne(m.a.x, m.a.y, m.b.x, m.b.y, teinte);
        else
            m_calque.cercle(m.centre.x, m.centre.y, m.rayon, teinte, m.début, m.fin);
    }
    // Reached only when a tube was traced: one with no segments or outside the zone returns
    // earlier.
    m_sommetRemisÀZéro = true;
}

} // namespace

RésultatSurHachures RedessineSurHachures(const ModèlePlan& plan, SurfaceDessin& calque,
                                         const QList<TexteDessin>& textes, CurseurVue curseur,
                                         std::optional<QRectF> zone)
{
    RésultatSurHachures r;
    if (plan.drapeaux.EtatTraitement == 1)
        return r;
    SurHachures dessin(plan, calque, zone);
    const int borne = plan.IndiceObjetEnCours();
    // The index in progress may lie past the last slot: with 12 slots and index 12, the walk stops
    // at 11.
    const int dernier = std::min(borne, plan.nombreEmplacements() - 1);
    // The object in progress itself is drawn only if it is a polyline.
    for (int k = 0; k <= dernier; ++k)
        if (k < borne || plan.ObjetPrimitive.at(k).texte() == Primitives::PolyLigne)
            dessin.objet(k);
    DessineTextes(calque, textes);
    // Comes last because it leaves the surface with a dashed stroke.
    DessineMireZoom(calque, curseur);
    r.dessiné = true;
    r.sommetPrécédentRemisÀZéro = dessin.sommetRemisÀZéro();
    return r;
}
