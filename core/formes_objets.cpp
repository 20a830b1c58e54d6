/*
 * Turns the plan's parallel tables of values into shapes ready to draw, and keeps a cached list of
 * them in step with the plan. LitForme builds the shape of one slot from nothing but the tables.
 * FormesPlan remembers the revision of each table's journal, replays what came after it, and calls
 * LitForme again for the slots concerned. When a journal cannot be replayed, or the number of
 * shapes no longer matches the plan, everything is read again.
 */
#include "core/formes_objets.h"

#include "core/genres_objets.h"
#include "core/liste_coordonnees.h"
#include "core/nombres.h"
#include "core/plan_model.h"

#include <algorithm>
#include <cmath>

// The comparison is exact, case included: « mur » or an empty text gives Autre.
FamilleForme FamilleDeTexte(const QString& famille)
{
    if (famille == u"Mur")
        return FamilleForme::Mur;
    if (famille == u"Cloison")
        return FamilleForme::Cloison;
    if (famille == u"Tube")
        return FamilleForme::Tube;
    if (famille == u"2Tubes")
        return FamilleForme::DeuxTubes;
    if (famille == u"Surface")
        return FamilleForme::Surface;
    if (famille == u"Epure")
        return FamilleForme::Épure;
    if (famille == u"Collecteur")
        return FamilleForme::Collecteur;
    return FamilleForme::Autre;
}

std::optional<double> NombreDessinable(const Valeur& v)
{
    double n = 0;
    if (v.estVide())
        return 0.0;
    if (v.estNombre())
        n = v.nombre();
    else if (!EstNombre(v.texte(), &n))
        return std::nullopt;
    // Tested for stored numbers as well as parsed texts; it rejects NaN along with the infinities,
    // so neither can reach the bounding box.
    if (!std::isfinite(n))
        return std::nullopt;
    return n;
}

namespace {

PrimitiveForme PrimitiveDeTexte(const QString& primitive)
{
    if (primitive == Primitives::Ligne)
        return PrimitiveForme::Ligne;
    if (primitive == Primitives::PolyLigne)
        return PrimitiveForme::Polyligne;
    if (primitive == Primitives::Texte)
        return PrimitiveForme::Texte;
    if (primitive == u"Rayon")
        return PrimitiveForme::Rayon;
    if (primitive == u"Arc")
        return PrimitiveForme::Arc;
    if (primitive == u"Secteur")
        return PrimitiveForme::Secteur;
    if (primitive == u"Cercle")
        return PrimitiveForme::Cercle;
    if (primitive == u"Rect")
        return PrimitiveForme::Rect;
    return PrimitiveForme::Aucune;
}

// An index outside the table gives a default element, so a table shorter than the others reads as
// if its missing slots were empty. The result is a copy, not a reference into the table.
template <class Tableau>
auto Élément(const Tableau& tableau, int k)
{
    return k >= 0 && k < tableau.size() ? tableau.at(k) : typename Tableau::value_type{};
}

void Englobe(FormeObjet& f, double x, double y)
{
    // The first point sets all four edges; otherwise the initial zeros would pull the origin into
    // the box. Points (5, 7) then (2, 9) give left 2, right 5, top 7, bottom 9.
    if (!f.boîte) {
        f.boîte = true;
        f.gauche = f.droite = x;
        f.haut = f.bas = y;
        return;
    }
    f.gauche = std::min(f.gauche, x);
    f.droite = std::max(f.droite, x);
    f.haut = std::min(f.haut, y);
    f.bas = std::max(f.bas, y);
}

// Les tableaux dont la forme d'un objet est tirée, dans un ordre fixe.
template <class F>
void PourChaqueTableauLu(const ModèlePlan& p, F&& f)
{
    // ObjetPrimitive must stay first, because metÀJour takes position 0 as the journal of
    // structural changes. A table newly read by LitForme must be added here too, or writes to it
    // would leave stale shapes.
    f(p.ObjetPrimitive.journal());
    f(p.ObjetX1.journal());
    f(p.ObjetY1.journal());
    f(p.ObjetX2.journal());
    f(p.ObjetY2.journal());
    f(p.ObjetCouleur.journal());
    f(p.ObjetEpaisseur.journal());
    f(p.ObjetFamille.journal());
    f(p.ObjetType.journal());
    f(p.ObjetBaies.journal());
    f(p.ObjetAngleDébut.journal());
    f(p.ObjetAngleFin.journal());
}

// Indices touchés par les changements d'un journal, dans la numérotation d'après tous ces
// changements.
class IndicesTouchés {
public:
    void applique(const JournalTableau::Changement& c)
    {
        using Genre = JournalTableau::Changement::Genre;
        switch (c.genre) {
        case Genre::Écriture:
            m_indices.push_back(c.indice);
            break;
        case Genre::Suppression:
            // The deleted index goes before the others shift: in the reverse order, 3 would become
            // 2 and be erased when slot 2 is deleted. With 2 and 5 touched, deleting 2 leaves only
            // 4.
            std::erase(m_indices, c.indice);
            for (int& i : m_indices)
                if (i > c.indice)
                    --i;
            break;
        case Genre::Taille:
            // Here `indice` is the new size, so indices from it upwards no longer exist.
            std::erase_if(m_indices, [&](int i) { return i >= c.indice; });
            break;
        }
    }
    std::vector<int>& indices() { return m_indices; }

private:
    std::vector<int> m_indices;
};

} // namespace

FormeObjet LitForme(const ModèlePlan& p, int k)
{
    FormeObjet f;
    f.primitive = PrimitiveDeTexte(Élément(p.ObjetPrimitive, k).texte());
    f.famille = FamilleDeTexte(Élément(p.ObjetFamille, k));
    const QString type = Élément(p.ObjetType, k).texte();
    f.paroi = type == TypesObjets::MurExtérieur || type == TypesObjets::Cloison;
    f.couleur = NombreDessinable(Élément(p.ObjetCouleur, k));
    f.épaisseur = NombreDessinable(Élément(p.ObjetEpaisseur, k));
    f.angleDébut = NombreDessinable(Élément(p.ObjetAngleDébut, k));
    f.angleFin = NombreDessinable(Élément(p.ObjetAngleFin, k));
    if (f.primitive == PrimitiveForme::Polyligne) {
        const QList<double> a = EntréesNumériques(Élément(p.ObjetX1, k).texte());
        const QList<double> b = EntréesNumériques(Élément(p.ObjetY1, k).texte());
        const QList<double> c = EntréesNumériques(Élément(p.ObjetX2, k).texte());
        const QList<double> d = EntréesNumériques(Élément(p.ObjetY2, k).texte());
        // The shortest list sets the count: lists of 3, 3, 2 and 3 entries give two segments,
        // hence eight numbers.
        const qsizetype n = std::min({a.size(), b.size(), c.size(), d.size()});
        f.segments.reserve(4 * n);
        for (qsizetype i = 0; i < n; ++i) {
            f.segments << a[i] << b[i] << c[i] << d[i];
            Englobe(f, a[i], b[i]);
            Englobe(f, c[i], d[i]);
        }
        // A polyline leaves here with x1, y1, x2 and y2 unset, since its coordinates are lists.
        return f;
    }
    f.x1 = NombreDessinable(Élément(p.ObjetX1, k));
    f.y1 = NombreDessinable(Élément(p.ObjetY1, k));
    f.x2 = NombreDessinable(Élément(p.ObjetX2, k));
    f.y2 = NombreDessinable(Élément(p.ObjetY2, k));
    switch (f.primitive) {
    case PrimitiveForme::Texte:
        f.texte = type;
        if (f.x2 && f.y2)
            Englobe(f, *f.x2, *f.y2);
        break;
    case PrimitiveForme::Arc:
    case PrimitiveForme::Secteur:
    case PrimitiveForme::Cercle:
        if (f.x1 && f.y1 && f.x2) {
            // X2 holds the radius, whose sign is ignored: centre (10, 20) with X2 = -5 gives a box
            // from (5, 15) to (15, 25).
            const double r = std::abs(*f.x2);
            Englobe(f, *f.x1 - r, *f.y1 - r);
            Englobe(f, *f.x1 + r, *f.y1 + r);
        }
        break;
    case PrimitiveForme::Ligne:
        if (f.paroi) {
            // Binding the returned copy to a const reference keeps it alive until the end of the
            // block.
            const QString& baies = Élément(p.ObjetBaies, k);
            if (!baies.isEmpty())
                f.baies = CompteBaies(baies);
        }
        // A line still needs the box of its two ends, computed below.
        [[fallthrough]];
    default:
        // Each end counts on its own, so a shape with one unreadable end still gets a box around
        // the other.
        if (f.x1 && f.y1)
            Englobe(f, *f.x1, *f.y1);
        if (f.x2 && f.y2)
            Englobe(f, *f.x2, *f.y2);
        break;
    }
    return f;
}

void FormesPlan::oublie()
{
    m_lues = false;
    m_formes.clear();
    m_révisions.clear();
}

void FormesPlan::relitTout(const ModèlePlan& plan)
{
    const int n = int(plan.ObjetPrimitive.size());
    m_formes.clear();
    m_formes.reserve(std::size_t(n));
    for (int k = 0; k < n; ++k)
        m_formes.push_back(LitForme(plan, k));
    m_révisions.clear();
    // Revisions are stored in visiting order, the same order in which metÀJour looks them up.
    PourChaqueTableauLu(plan, [&](const JournalTableau& j) {
        m_révisions.push_back(j.révision());
        j.marqueLu();
    });
    m_lues = true;
    m_relus = n;
}

void FormesPlan::metÀJour(const ModèlePlan& plan)
{
    m_relus = 0;
    if (!m_lues) {
        relitTout(plan);
        return;
    }
    // Le journal des primitives donne aussi les changements de forme des tableaux (tous
    // les tableaux changent de forme ensemble) : les formes gardées les suivent.
    std::vector<int> àRelire;
    bool rejoué = true;
    std::size_t t = 0;
    PourChaqueTableauLu(plan, [&](const JournalTableau& j) {
        // Counted before the early return, so that skipped tables do not shift the match with
        // m_révisions.
        const std::size_t i = t++;
        if (!rejoué || j.révision() == m_révisions[i])
            return;
        IndicesTouchés touchés;
        // Only the first journal resizes m_formes; applying the same deletion from every table
        // would remove several shapes instead of one.
        const bool structure = i == 0;
        rejoué = j.rejoue(m_révisions[i], [&](const JournalTableau::Changement& c) {
            touchés.applique(c);
            if (!structure)
                return;
            using Genre = JournalTableau::Changement::Genre;
            if (c.genre == Genre::Suppression && c.indice >= 0 && std::size_t(c.indice) < m_formes.size()) {
                m_formes.erase(m_formes.begin() + c.indice);
            } else if (c.genre == Genre::Taille) {
                // Slots gained by growth join the touched indices, so later changes in the replay
                // renumber them too. Going from 3 to 5 adds 3 and 4; deleting slot 0 afterwards
                // makes them 2 and 3.
                const std::size_t avant = m_formes.size();
                m_formes.resize(std::size_t(std::max(c.indice, 0)));
                for (std::size_t nouveau = avant; nouveau < m_formes.size(); ++nouveau)
                    touchés.indices().push_back(int(nouveau));
            }
        });
        àRelire.insert(àRelire.end(), touchés.indices().begin(), touchés.indices().end());
        m_révisions[i] = j.révision();
    });
    // A replay that stopped midway may have left m_formes partly changed; relitTout rebuilds it
    // from scratch.
    if (!rejoué || m_formes.size() != std::size_t(plan.ObjetPrimitive.size())) {
        relitTout(plan);
        return;
    }
    // A slot written in several tables appears several times: after a move touching all four
    // coordinates, it is read and counted once.
    std::sort(àRelire.begin(), àRelire.end());
    àRelire.erase(std::unique(àRelire.begin(), àRelire.end()), àRelire.end());
    for (int k : àRelire)
        if (k >= 0 && std::size_t(k) < m_formes.size()) {
            m_formes[std::size_t(k)] = LitForme(plan, k);
            ++m_relus;
        }
}
