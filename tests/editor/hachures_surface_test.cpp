// La grille de pose dessinée sur la couche des hachures : marges des côtés et
// collecteurs, grille et enregistrement réécrit, refus ; ce que la pièce montrée tire de
// son contour (côté remis à la grille, pixels).

#include "editor/plan_essai.h"

#include "core/contour_piece.h"
#include "core/enregistreur_dessin.h"
#include "core/messages.h"
#include "editor/hachures_surface.h"

#include <gtest/gtest.h>

namespace {

using Genre = OpérationDessin::Genre;

// Only the first distance shows up in the expected records below: side 4, under the exterior wall,
// is filled in as 0.15. No expected record holds 0.10.
const DistancesPose Distances{QStringLiteral("0.15"), QStringLiteral("0.10")};

// La pièce (100, 100)–(300, 200) du plan, au zoom 5 sans défilement, tracée dans le sens
// des aiguilles d'une montre depuis le coin haut gauche ; un mur extérieur le long de son
// côté gauche (côté 4).
struct PlanDePièce {
    ModèlePlan plan;
    // The wall is added before the room, so this is the index Ajoute returns for the room, not the
    // first object of the plan.
    int pièce = 0;
    // A copy of the sides taken when the plan is built; objects added to the plan afterwards, such
    // as the collectors in a test, do not change it.
    QList<CôtéPièce> côtés;

    explicit PlanDePièce(const QString& enregistrement)
    {
        // With zoom 5 and no scrolling, one plan unit is 5 twips on the canvas, so the room covers
        // (500, 500)–(1500, 1000). The expected positions below rest on this.
        plan.vue.fixeZoom(5);
        plan.vue.DéfilementH = 0;
        plan.vue.DéfilementV = 0;
        // The wall runs from y = 220 to y = 80 and so overshoots side 4 by 20 units at each end.
        Ajoute(plan, Ligne("Mur Extérieur", "Mur", 100, 220, 100, 80, 9498256, 4));
        pièce = Ajoute(plan, Polyligne("Surface", {{100, 100}, {300, 100}, {300, 200}, {100, 200}, {100, 100}}));
        plan.ObjetPièce[pièce] = enregistrement;
        côtés = CôtésObjet(plan, pièce);
    }
    Encombrement boîte() const { return EncombrementSurface(côtés, plan.vue, 15000, 12000); }
};

// The part of the record that comes before the distances of the sides. Each test appends its own:
// four values, a single one, or blanks for a room that has none yet.
const QString Fixes = QStringLiteral("4-1-Séjour-0.20-20- - - - -0-0-0.50-0.90-5.00-2-0-");

// Keeps the grid lines whose two ends share the same y, in drawing order, so comparing with a list
// also checks that order. The colour test leaves out the margins, two of which are horizontal as
// well.
QList<double> Horizontales(const QList<OpérationDessin>& lignes)
{
    QList<double> ys;
    for (const OpérationDessin& o : lignes)
        if (o.couleur == CouleurGrillePose && o.points[0].y == o.points[1].y)
            ys.append(o.points[0].y);
    return ys;
}

} // namespace

TEST(HachuresSurface, LargeurDesMarges)
{
    struct Cas {
        double zoom;
        const char* distance;
        int largeur;
    };
    const QList<Cas> cas = {
        {5, "0.30", 20}, // 19.65
        {5, "0.00", 1},  // compte pour 0.01 : 0.655
        {1, "0.10", 1},  // 1.31
        {5, "0.15", 10}, // 9.825
        {3, "0.40", 16}, // 15.72
        {5, "", 1},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(LargeurMarge(c.zoom, QString::fromUtf8(c.distance)), c.largeur) << c.zoom << " " << c.distance;
}

TEST(HachuresSurface, MargesEtCollecteurs)
{
    PlanDePièce p(Fixes + QStringLiteral("    -"));
    Ajoute(p.plan, Ligne("Collecteur", "Collecteur", 10, 10, 40, 10, 255, 6));
    Ajoute(p.plan, Ligne("Collecteur", "Collecteur", 1000, 1000, 1030, 1000, 255, 6));
    QList<QLineF> côtés;
    // DessineMargesSurface takes segments already in canvas coordinates, whereas
    // DessineHachuresSurface below is given the sides in plan units.
    for (const CôtéPièce& c : p.côtés)
        côtés.append(CôtéSurCanevas(p.plan.vue, c));

    EnregistreurDessin calque;
    MessagesScriptés messages;
    DessineMargesSurface(calque, p.plan, côtés,
                         {QStringLiteral("0.30"), QStringLiteral("0.00"), QStringLiteral("0.30"), QStringLiteral("0.15")},
                         messages);
    const QList<OpérationDessin> lignes = calque.opérations(Genre::Ligne);
    ASSERT_EQ(lignes.size(), 6);
    // One distance per side, in the order of the sides, at zoom 5: 0.30, 0.00, 0.30 and 0.15 give
    // these four widths.
    const QList<int> largeurs = {20, 1, 20, 10};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(lignes[i].couleur, CouleurMarge);
        EXPECT_EQ(lignes[i].épaisseur, largeurs[i]);
        EXPECT_EQ(lignes[i].points[0], (PointDessin{côtés[i].x1(), côtés[i].y1()}));
    }
    // Les collecteurs, qu'ils soient dans la pièce ou non.
    for (int i : {4, 5}) {
        EXPECT_EQ(lignes[i].couleur, CouleurCollecteurSurHachures);
        EXPECT_EQ(lignes[i].épaisseur, 6);
    }
    // The second collector lies far outside the room; its ends are simply multiplied by 5: 1000
    // gives 5000 and 1030 gives 5150.
    EXPECT_EQ(lignes[5].points, (QList<PointDessin>{{5000, 5000}, {5150, 5000}}));
    EXPECT_TRUE(messages.montrés().isEmpty());

    // Un côté sans distance : le message, les marges d'avant restent, pas de collecteur.
    calque.oublie();
    DessineMargesSurface(calque, p.plan, côtés, {QStringLiteral("0.30"), QStringLiteral("0.30")}, messages);
    EXPECT_EQ(calque.opérations(Genre::Ligne).size(), 2);
    ASSERT_EQ(messages.montrés().size(), 1);
    EXPECT_EQ(messages.montrés()[0].texte,
              QStringLiteral("Une erreur s'est produite.\nVous devriez reprendre la saisie de surface avant de continuer."));
    EXPECT_EQ(messages.montrés()[0].titre, QStringLiteral("Vestrane."));
    EXPECT_EQ(messages.montrés()[0].icône, IcôneMessage::Critique);
}

// The step 0.20 m is 20 plan units, or 100 twips. From the top edge at 500, a distance of 0.30 m
// adds 150: 650, 750, 850, 950, and 1050 would pass the bottom edge at 1000. The 0.30 m kept for
// side 3 does not stop the line at 950. Without a wall the start is 5 twips from the edge, which
// makes room for a fifth line at 905.
TEST(HachuresSurface, GrilleEtEnregistrement)
{
    struct Cas {
        const char* nom;
        QString enregistrement;
        bool tracées;
        QList<double> horizontales;
        std::optional<QString> réécrit;
    };
    // Distances missing from the record are completed side by side: in the "côté 0" case the
    // recorded 0.30 stays, then come 0.00, 0.00 and 0.15. Side 0 falls back to side 1, but side 9
    // of a four-sided room is refused.
    const QList<Cas> cas = {
        {"distances enregistrées", Fixes + QStringLiteral("0.30-0.30-0.30-0.30-"), true, {650, 750, 850, 950},
         QStringLiteral("4-1-Séjour-0.20-20-1-3-Dispo-Dispo-0-0-0.50-0.90-5.00-2-0-0.30-0.30-0.30-0.30-")},
        // Une pièce qu'on vient de fermer : le défaut du mur sous chaque côté ; un côté sans
        // mur garde « 0.00 » dans l'enregistrement, sa grille part à une unité du plan du bord.
        {"pièce nouvelle", Fixes + QStringLiteral("    -"), true, {505, 605, 705, 805, 905},
         QStringLiteral("4-1-Séjour-0.20-20-1-3-Dispo-Dispo-0-0-0.50-0.90-5.00-2-0-0.00-0.00-0.00-0.15-")},
        {"côté 0 : le côté 1", QStringLiteral("4-0-Séjour-0.20-20- - - - -0-0-0.50-0.90-5.00-2-0-0.30-"), true,
         {650, 750, 850, 950},
         QStringLiteral("4-1-Séjour-0.20-20-1-3-Dispo-Dispo-0-0-0.50-0.90-5.00-2-0-0.30-0.00-0.00-0.15-")},
        {"nom vide", QStringLiteral("4-1--0.20-20- - - - -0-0-0.50-0.90-5.00-2-0-    -"), false, {}, std::nullopt},
        {"pas nul", QStringLiteral("4-1-Séjour-0-20- - - - -0-0-0.50-0.90-5.00-2-0-    -"), false, {}, std::nullopt},
        {"côté hors de la pièce", QStringLiteral("4-9-Séjour-0.20-20- - - - -0-0-0.50-0.90-5.00-2-0-    -"), false,
         {}, std::nullopt},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        PlanDePièce p(c.enregistrement);
        EnregistreurDessin calque;
        MessagesScriptés messages;
        const Encombrement boîte = p.boîte();
        const RésultatHachures r = DessineHachuresSurface(calque, p.plan, p.pièce, p.côtés, boîte.CôtéLePlusLong,
                                                          boîte, Distances, messages);
        EXPECT_EQ(r.tracées, c.tracées);
        // A refusal gives no record at all, not an empty one, so the caller can tell that there is
        // nothing to write back.
        EXPECT_EQ(r.enregistrement, c.réécrit);
        if (!c.tracées) {
            EXPECT_TRUE(calque.opérations().isEmpty()) << "la couche n'est pas même effacée";
            continue;
        }
        ASSERT_FALSE(calque.opérations().isEmpty());
        EXPECT_EQ(calque.opérations().front().genre, Genre::Efface);
        const QList<OpérationDessin> lignes = calque.opérations(Genre::Ligne);
        EXPECT_EQ(Horizontales(lignes), c.horizontales);
        // Quatre marges d'abord, puis la grille en largeur 1 ; dix verticales à partir de
        // 575 (mur extérieur à gauche, 0.15 m).
        ASSERT_GT(lignes.size(), 4);
        // Indices 3 and 4 are the boundary between the last margin and the first grid line, which
        // pins the drawing order.
        EXPECT_EQ(lignes[3].couleur, CouleurMarge);
        EXPECT_EQ(lignes[4].couleur, CouleurGrillePose);
        EXPECT_EQ(lignes[4].épaisseur, 1);
        // The verticals run from 575 to 1475 by 100, hence ten; 1575 would pass the right edge at
        // 1500.
        EXPECT_EQ(lignes.size(), 4 + c.horizontales.size() + 10);
        EXPECT_TRUE(messages.montrés().isEmpty());
    }

    // Pas de contour (aucun côté remis) : rien.
    PlanDePièce p(Fixes + QStringLiteral("    -"));
    EnregistreurDessin calque;
    MessagesScriptés messages;
    // The record and the sides are valid here; the missing side alone is enough to stop the
    // drawing. PrépareHachures gives such an empty value when all the sides have zero length.
    EXPECT_FALSE(DessineHachuresSurface(calque, p.plan, p.pièce, p.côtés, std::nullopt, p.boîte(), Distances, messages)
                     .tracées);
    EXPECT_TRUE(calque.opérations().isEmpty());
}

TEST(HachuresSurface, CôtéRemisEtPixels)
{
    VuePlan vue;
    vue.fixeZoom(1);
    vue.DéfilementH = 0;
    vue.DéfilementV = 0;
    // Closes the outline by joining the last point to the first, so the list must not repeat the
    // first point: that would add a side of zero length.
    const auto pièce = [](const QList<QPointF>& points) {
        QList<CôtéPièce> c;
        for (qsizetype i = 0; i < points.size(); ++i)
            c.append({points[i], points[(i + 1) % points.size()]});
        return c;
    };
    const QList<CôtéPièce> carré = pièce({{0, 0}, {300, 0}, {300, 300}, {0, 300}});
    const QList<CôtéPièce> large = pièce({{0, 0}, {600, 0}, {600, 300}, {0, 300}});
    struct Cas {
        const char* nom;
        QList<CôtéPièce> côtés;
        std::optional<QLineF> pointé;
        std::optional<int> remis;
    };
    // A pointed side wins over an equally long one before it (side 3 over side 1, both 600), but a
    // longer side after it takes its place (side 2, 600 against 300). A segment that matches no
    // side counts for nothing.
    const QList<Cas> cas = {
        {"deux côtés les plus longs : le premier", carré, {}, 1},
        {"côté pointé après le plus long", large, QLineF(600, 300, 0, 300), 3},
        {"côté pointé suivi d'un plus long", pièce({{0, 0}, {300, 0}, {300, 600}, {0, 600}}),
         QLineF(0, 0, 300, 0), 2},
        {"segment d'un autre objet", large, QLineF(1, 2, 3, 4), 1},
        {"côtés de longueur nulle", {{{5, 5}, {5, 5}}, {{5, 5}, {5, 5}}}, {}, std::nullopt},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(PrépareHachures(c.côtés, vue, 15000, 12000, c.pointé).encombrement.CôtéLePlusLong, c.remis);
    }
    // Pixels : la moitié vers l'entier pair.
    const PièceMontrée m = PrépareHachures(pièce({{337.5, 352.5}, {600, 352.5}, {600, 600}}), vue, 15000, 12000, {});
    // At 15 twips per pixel, 337.5 gives 22.5 and then 22, while 352.5 gives 23.5 and then 24.
    // Rounding halves upwards would give 23 for the first.
    EXPECT_EQ(m.pixels, (QList<QPoint>{{22, 24}, {40, 24}, {40, 40}}));
    EXPECT_EQ(m.encombrement.NbCôtés, 3);
    // The bounding box stays in unrounded twips; only the polygon is reduced to pixels.
    EXPECT_DOUBLE_EQ(m.encombrement.XMin, 337.5);
}
