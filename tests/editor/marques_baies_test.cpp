/*
 * Checks the marks drawn for a wall's openings by sending the drawing to a recorder instead of a
 * screen and reading back the circles it kept. The first two tests call RedessineFenêtres directly
 * and compare the total and the centres with worked values. The last one follows a BaiesDeParoi
 * from wall to wall, first through direct calls and then through the full Redessine, because its
 * lists and its total do not follow the same rule: the lists depend on the selected wall, the
 * total on the last wall handled.
 */
#include "editor/plan_essai.h"

#include "core/enregistreur_dessin.h"
#include "editor/marques_baies.h"
#include "editor/redessin.h"

#include <gtest/gtest.h>

namespace {

using Genre = OpérationDessin::Genre;

TEST(MarquesBaies, CercleRougeParBaieRégulièrementEspacés)
{
    struct Cas {
        const char* nom;
        QString baies;
        double v1, v2, v3, v4;
        // Kept apart from the centres because the two can differ: an out-of-range total still
        // reports 30000 but draws no circle.
        int nombre;
        QList<PointDessin> centres;
    };
    // The list alternates name and number, each ended by £. With n marks, mark i sits at i/(n+1)
    // of the wall, so 2 + 1 openings on 4000 units fall at 1000, 2000 and 3000. Halves round to
    // the even number: 1.5 and 2.5 both give 2. Rounding happens after each type, so 0.5 then 0.5
    // stays at 0 instead of reaching 1. Adding 3000 to 30000 would pass 32767, the 16-bit limit,
    // so the total stays at 30000.
    const QList<Cas> cas = {
        {"deux types : 2 et 1", QStringLiteral("Fenêtre£2£Porte£1£"), 0, 0, 4000, 0, 3,
         {{1000, 0}, {2000, 0}, {3000, 0}}},
        {"liste qui commence par £", QStringLiteral("£2£Porte£1£"), 0, 0, 4000, 0, 0, {}},
        {"mur horizontal de droite à gauche", QStringLiteral("F£3£"), 4000, 100, 0, 100, 3,
         {{3000, 100}, {2000, 100}, {1000, 100}}},
        {"mur vertical vers le haut", QStringLiteral("F£1£"), 500, 2000, 500, 0, 1, {{500, 1000}}},
        {"mur vertical vers le bas", QStringLiteral("F£3£"), 500, 0, 500, 4000, 3,
         {{500, 1000}, {500, 2000}, {500, 3000}}},
        {"mur de longueur nulle", QStringLiteral("F£2£"), 700, 300, 700, 300, 2, {{700, 300}, {700, 300}}},
        {"nombre 1.5", QStringLiteral("F£1.5£"), 0, 0, 3000, 0, 2, {{1000, 0}, {2000, 0}}},
        {"nombre 2.5", QStringLiteral("F£2.5£"), 0, 0, 3000, 0, 2, {{1000, 0}, {2000, 0}}},
        {"somme arrondie à chaque type", QStringLiteral("F£0.5£P£0.5£"), 0, 0, 3000, 0, 0, {}},
        {"chiffre suivi de lettres", QStringLiteral("F£2 fenêtres£"), 0, 0, 3000, 0, 2,
         {{1000, 0}, {2000, 0}}},
        {"nombre qui n'en est pas un", QStringLiteral("F£beaucoup£"), 0, 0, 3000, 0, 0, {}},
        {"total hors de portée", QStringLiteral("F£30000£P£3000£"), 0, 0, 3000, 0, 30000, {}},
        {"dernier nombre sans £ final", QStringLiteral("F£1"), 0, 0, 3000, 0, 1, {{1500, 0}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ModèlePlan plan;
        // The wall's own coordinates are all zero, so the expected centres can only come from the
        // end points passed to the call.
        const int k = Ajoute(plan, Ligne("Mur Extérieur", "Mur", 0, 0, 0, 0, 9498256, 4, c.baies));
        EnregistreurDessin canevas;
        BaiesDeParoi baies;
        // A starting value no case expects: a result of 0 then proves that the call wrote the
        // total.
        baies.NbBaiesParoi = 99;
        RedessineFenêtres(plan, k, c.v1, c.v2, c.v3, c.v4, canevas, baies);
        EXPECT_EQ(baies.NbBaiesParoi, c.nombre);
        const auto cercles = canevas.opérations(Genre::Cercle);
        // Must stop the test on a mismatch, since the loop below indexes both lists together.
        ASSERT_EQ(cercles.size(), c.centres.size());
        // No other kind of drawing operation may accompany the circles.
        ASSERT_EQ(canevas.opérations().size(), cercles.size());
        for (qsizetype i = 0; i < cercles.size(); ++i) {
            EXPECT_NEAR(cercles[i].points[0].x, c.centres[i].x, 1e-9);
            EXPECT_NEAR(cercles[i].points[0].y, c.centres[i].y, 1e-9);
            EXPECT_EQ(cercles[i].rayon, 40);
            EXPECT_EQ(cercles[i].couleur, Couleurs::Rouge);
            EXPECT_FALSE(cercles[i].début.has_value());
        }
    }
}

TEST(MarquesBaies, MurEnBiais)
{
    // Un mur qui descend vers la droite à l'écran : les marques restent sur sa ligne.
    ModèlePlan plan;
    // Three marks cut the wall into four steps of 4000/4 = 1000 across and 3000/4 = 750 down,
    // which puts the first at (2000, 1750).
    const int k = Ajoute(plan, Ligne("Cloison", "Cloison", 0, 0, 0, 0, 0, 2, QStringLiteral("P£3£")));
    EnregistreurDessin canevas;
    BaiesDeParoi baies;
    RedessineFenêtres(plan, k, 1000, 1000, 5000, 4000, canevas, baies);
    const auto cercles = canevas.opérations(Genre::Cercle);
    ASSERT_EQ(cercles.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(cercles[i].points[0].x, 1000 + 1000 * (i + 1), 1e-6);
        EXPECT_NEAR(cercles[i].points[0].y, 1000 + 750 * (i + 1), 1e-6);
    }
}

TEST(MarquesBaies, DésignationsDuMurSélectionné)
{
    ModèlePlan plan;
    const int a = Ajoute(plan, Ligne("Mur Extérieur", "Mur", 0, 0, 1000, 0, 9498256, 4,
                                     QStringLiteral("Fenêtre 1£2£Porte d'entrée£1£")));
    const int b = Ajoute(plan, Ligne("Cloison", "Cloison", 0, 500, 1000, 500, 14772545, 2,
                                     QStringLiteral("Porte£4£")));
    const int c = Ajoute(plan, Ligne("Mur Extérieur", "Mur", 0, 900, 1000, 900, 9498256, 4));
    EnregistreurDessin canevas;
    BaiesDeParoi baies;

    // Le mur sélectionné donne ses désignations ; l'autre mur ne change que le total.
    plan.ObjetSélectionné = a;
    RedessineFenêtres(plan, a, 0, 0, 1000, 0, canevas, baies);
    RedessineFenêtres(plan, b, 0, 500, 1000, 500, canevas, baies);
    EXPECT_EQ(baies.ListeBaiesParoi, (QStringList{"Fenêtre 1", "Porte d'entrée"}));
    // This text counts the types of opening, not the marks: two types here, although the wall
    // carries 2 + 1 = 3 openings.
    EXPECT_EQ(baies.NombreBaiesParoi, QStringLiteral("2"));
    EXPECT_EQ(baies.NbBaiesParoi, 4);

    // Le redessin ne traite pas un mur sélectionné sans baies : les listes restent celles
    // du mur sélectionné avant lui, le total est celui du dernier mur à baies.
    ContexteRedessin contexte;
    TravailRedessin travail;
    // Hands the state left by the direct calls to the redraw, so the checks below can tell lists
    // that were kept from lists that were emptied.
    travail.baies = baies;
    plan.ObjetSélectionné = c;
    ASSERT_TRUE(Redessine(plan, canevas, contexte, travail, {}));
    EXPECT_EQ(travail.baies.ListeBaiesParoi, (QStringList{"Fenêtre 1", "Porte d'entrée"}));
    EXPECT_EQ(travail.baies.NombreBaiesParoi, QStringLiteral("2"));
    EXPECT_EQ(travail.baies.NbBaiesParoi, 4);

    // Sélectionné à son tour, le second mur remplace les listes.
    plan.ObjetSélectionné = b;
    ASSERT_TRUE(Redessine(plan, canevas, contexte, travail, {}));
    EXPECT_EQ(travail.baies.ListeBaiesParoi, QStringList{"Porte"});
    // One type, even though it stands for four doors.
    EXPECT_EQ(travail.baies.NombreBaiesParoi, QStringLiteral("1"));
}

} // namespace
