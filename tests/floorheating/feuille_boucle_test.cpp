// Feuille d'une boucle : disposition, lignes de tronçons et en-tête.

#include "plan_boucles_essai.h"

#include "core/messages.h"
#include "floorheating/feuille_boucle.h"
#include "floorheating/locaux_boucles.h"

#include <gtest/gtest.h>

namespace essai_feuille_boucle {

using namespace essaiBoucles;
using namespace FeuilleBoucle;

namespace {

// With tau left at "1", the temperature under the floor is the outside temperature itself.
Pièce Nommée(const char* nom, const char* tau = "1")
{
    Pièce p;
    p.nom = QString::fromUtf8(nom);
    p.tau = QString::fromUtf8(tau);
    return p;
}

// The index must be one returned by AjoutePièce for the same plan, since the room found is
// dereferenced at once. The length is kept whole in the piece and also cut into equal segments
// numbered from 1: 1 m in 2 segments gives two of 0.5 m.
MorceauTube Morceau(const ModèlePlan& plan, int indice, float longueur, int segments = 1)
{
    MorceauTube m;
    m.indiceLocal = indice;
    m.local = LocalCaractéristiques(plan, indice)->PièceNom;
    m.longueur = longueur;
    for (int i = 0; i < segments; ++i)
        m.lignes << LigneSegment{m.local, longueur / float(segments), 0, 0, 0, 0, i + 1, indice};
    return m;
}

// « n°Collecteur.n°Boucle » : le collecteur, un point, le rang de la boucle parmi celles du
// collecteur, sans le lire comme un nombre décimal (la dixième boucle du premier collecteur
// est 1.10, non « 2. »).
TEST(FeuilleBoucle, NuméroDeCollecteurEtDeBoucle)
{
    // The pair 0, 0 yields a phrase instead of a number, so the result cannot be assumed to hold a
    // dot and two ranks.
    const struct {
        int collecteur, rang;
        const char* texte;
    } cas[] = {{1, 1, "1.1"}, {1, 9, "1.9"}, {1, 10, "1.10"}, {1, 11, "1.11"}, {2, 3, "2.3"},
               {0, 0, "aucun collecteur tracé"}};
    for (const auto& c : cas)
        EXPECT_EQ(NuméroCollecteurBoucle(c.collecteur, c.rang), QString::fromUtf8(c.texte)) << c.texte;
}

TEST(FeuilleBoucle, DispositionEtEnTête)
{
    ModèlePlan plan;
    Pièce p = Nommée("Séjour");
    p.pertes = QStringLiteral("1 234");
    const int a = AjoutePièce(plan, 0, 0, 400, 300, p);
    Grille f;
    DisposeFeuilleBoucle(f, 1, QStringLiteral("Cuivre nu."), QStringLiteral("Automatique"), 0xF7EBDD);
    EXPECT_EQ(f.lignes(), 50);
    EXPECT_EQ(f.colonnes(), 20);
    EXPECT_EQ(f.texte(3, 7), QStringLiteral("Cuivre nu. : "));
    EXPECT_EQ(f.texte(3, 9), QStringLiteral("Automatique"));
    EXPECT_EQ(f.texte(7, 5), QStringLiteral("Perte de charge (daPa) : "));
    EXPECT_EQ(f.texte(9, 1), QStringLiteral("  "));
    EXPECT_EQ(f.texte(14, 10), QStringLiteral("T  (°C)"));
    // A zero width or height hides the column or row but keeps it in the grid, so the indices used
    // elsewhere still count it.
    EXPECT_EQ(f.largeurColonne(3), 0);
    EXPECT_EQ(f.hauteurLigne(1), 0);
    EXPECT_EQ(f.hauteurLigne(0), 630);
    // Rien de caché près de la température de départ ; le bilan de la pièce nomme la part
    // de la boucle et le déficit de la pièce.
    EXPECT_EQ(f.texte(2, 9), QString());
    EXPECT_EQ(f.texte(LigneApportsTubes, 0), QStringLiteral("Apports des autres boucles (W) : "));
    EXPECT_EQ(f.texte(LigneÉmissionPlancher, 0), QStringLiteral("Part de la boucle (W) : "));
    EXPECT_EQ(f.texte(LigneDéficit, 0), QStringLiteral("Déficit de la pièce (W) : "));
    QStringList sansDéperditions;
    RemplitFeuilleBoucle(f, {Morceau(plan, a, 12)}, plan, -7, &sansDéperditions);
    EXPECT_EQ(f.texte(LigneDésignation, 1), QStringLiteral("Séjour"));
    EXPECT_EQ(f.texte(LigneSurface, 1), QStringLiteral("12.00"));
    EXPECT_EQ(f.texte(LigneTempérature, 1), QStringLiteral("20"));
    // The heat loss is shown as typed, space included, and "1 234" counts as a given value: the
    // room stays out of sansDéperditions.
    EXPECT_EQ(f.texte(LigneDéperditions, 1), QStringLiteral("1 234"));
    // This 12.00 is the tube length passed to Morceau; the surface above happens to show the same
    // figure.
    EXPECT_EQ(f.texte(LigneLongueur, 9), QStringLiteral("12.00"));
    EXPECT_EQ(f.texte(15, ColLongueur), QStringLiteral("12.00"));
    EXPECT_EQ(f.texte(15, ColPas), QStringLiteral("0.20"));
    EXPECT_EQ(f.texte(15, ColPlancher), QStringLiteral("Dalle A"));
    EXPECT_EQ(f.texte(15, ColIndice), QString::number(a));
    // Pieces are written from row 15 on, one per row, and an empty length on the following row
    // marks the end of the list.
    EXPECT_TRUE(f.texte(16, ColLongueur).isEmpty());
    EXPECT_TRUE(sansDéperditions.isEmpty());
}

// The temperature under the floor goes from the room's to the outside one in proportion to tau: 20
// − tau × (20 − (−7)). This gives −7 for tau 1, 20 − 13.5 = 6.5 for tau 0.5, and 20 for tau 0.
TEST(FeuilleBoucle, TemperatureSousLePlancher)
{
    ModèlePlan plan;
    const int un = AjoutePièce(plan, 0, 0, 400, 300, Nommée("A", "1"));
    const int demi = AjoutePièce(plan, 400, 0, 400, 300, Nommée("B", "0.5"));
    const int zéro = AjoutePièce(plan, 800, 0, 400, 300, Nommée("C", "0"));
    Grille f;
    DisposeFeuilleBoucle(f, 1, QStringLiteral("Polyéthylène avec BAO."), QStringLiteral("12/16"), 0);
    RemplitFeuilleBoucle(f, {Morceau(plan, un, 1), Morceau(plan, demi, 1), Morceau(plan, zéro, 1)}, plan, -7);
    EXPECT_EQ(f.texte(15, ColTaSous), QStringLiteral("-7.00"));
    EXPECT_EQ(f.texte(16, ColTaSous), QStringLiteral("6.50"));
    EXPECT_EQ(f.texte(17, ColTaSous), QStringLiteral("20.00"));
    EXPECT_EQ(f.texte(15, ColTa), QStringLiteral("20.00"));
}

// The main room is the one with the longest single piece, not the longest sum: with A 1, B 5, A 5,
// room A totals 6 yet B is kept, and the first of two equal pieces wins. When every length is
// zero, the last room is named instead, hence B in that case.
TEST(FeuilleBoucle, PiècePrincipaleEtLongueurs)
{
    ModèlePlan plan;
    const int a = AjoutePièce(plan, 0, 0, 400, 300, Nommée("A"));
    const int b = AjoutePièce(plan, 400, 0, 400, 300, Nommée("B"));
    const struct {
        const char* nom;
        QList<std::pair<int, float>> morceaux;
        const char* principale;
        const char* total;
        QStringList longueurs;
    } cas[] = {
        {"égalité à l'affichage", {{a, 4.204f}, {b, 4.196f}}, "A", "8.40", {"4.20", "4.20"}},
        {"A, B, A", {{a, 2.0f}, {b, 3.456f}, {a, 1.0f}}, "B", "6.46", {"2.00", "3.46", "1.00"}},
        {"B la plus longue puis A", {{a, 1.0f}, {b, 5.0f}, {a, 5.0f}}, "B", "11.00", {"1.00", "5.00", "5.00"}},
        {"aucune longueur", {{a, 0.0f}, {b, 0.0f}}, "B", "0.00", {"0.00", "0.00"}},
        // La longueur totale additionne les longueurs exactes puis arrondit : 3.012 m, non la
        // somme des trois 1.00 montrés.
        {"longueurs exactes", {{a, 1.004f}, {b, 1.004f}, {a, 1.004f}}, "A", "3.01", {"1.00", "1.00", "1.00"}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        QList<MorceauTube> morceaux;
        for (const auto& [k, l] : c.morceaux)
            morceaux << Morceau(plan, k, l);
        Grille f;
        DisposeFeuilleBoucle(f, 1, QStringLiteral("Polyéthylène avec BAO."), QStringLiteral("12/16"), 0);
        RemplitFeuilleBoucle(f, morceaux, plan, -7);
        EXPECT_EQ(f.texte(LigneDésignation, 1), QString::fromUtf8(c.principale));
        EXPECT_EQ(f.texte(LigneLongueur, 9), QString::fromUtf8(c.total));
        for (int i = 0; i < c.longueurs.size(); ++i) {
            // Rows follow the order of travel, and a room crossed twice keeps two rows: A, B, A
            // fills rows 15, 16 and 17.
            EXPECT_EQ(f.texte(15 + i, ColLongueur), c.longueurs[i]);
            EXPECT_EQ(f.texte(15 + i, ColPièce), morceaux[i].local);
        }
        EXPECT_TRUE(f.texte(15 + int(c.longueurs.size()), ColLongueur).isEmpty());
    }
}

TEST(FeuilleBoucle, PlancherNonSélectionnéEtFeuilleAgrandie)
{
    ModèlePlan plan;
    const int a = AjoutePièce(plan, 0, 0, 400, 300, Nommée("A"));
    Pièce p = Nommée("B");
    // Blanks here and a null string for C stand for two forms of a missing heat loss; both must be
    // reported.
    p.pertes = QStringLiteral("     ");
    const int b = AjoutePièce(plan, 400, 0, 400, 300, p);
    Pièce q = Nommée("C");
    q.pertes = QString();
    const int c = AjoutePièce(plan, 800, 0, 400, 300, q);
    Grille f;
    DisposeFeuilleBoucle(f, 1, QStringLiteral("Polyéthylène avec BAO."), QStringLiteral("12/16"), 0);
    // B traversé deux fois, en 3 puis 2 segments, et dernier ; C une fois : chaque pièce
    // relevée une seule fois, dans l'ordre du parcours, pour un seul message du calcul.
    QStringList sansDéperditions{QStringLiteral("Z")};
    // The list passed in is added to, not cleared, so "Z" stays first. B is crossed before C and
    // again at the end, but is added only at its first crossing.
    RemplitFeuilleBoucle(f,
                         {Morceau(plan, b, 1, 3), Morceau(plan, a, 2, 4), Morceau(plan, c, 1), Morceau(plan, b, 1, 2)},
                         plan, -7, &sansDéperditions);
    EXPECT_EQ(sansDéperditions, (QStringList{"Z", "B", "C"}));
    EXPECT_EQ(f.texte(15, ColPièce), QStringLiteral("B")); // les lignes sont écrites quand même
    // Row 18 holds the fourth piece, the second crossing of B. The segments do not get rows of
    // their own: with one row each, the 3 segments of B would fill rows 15 to 17 and row 18 would
    // show A.
    EXPECT_EQ(f.texte(18, ColPièce), QStringLiteral("B"));

    // Plus de 35 tronçons : la feuille grandit et la liste finit sur une ligne vide.
    QList<MorceauTube> beaucoup;
    // The sheet starts with 50 rows, so rows 15 to 49 hold 35 pieces. Forty pieces end on row 15 +
    // 39 = 54, and the closing empty row 55 requires at least 56 rows.
    for (int i = 0; i < 40; ++i)
        beaucoup << Morceau(plan, i % 2 ? b : a, 1);
    Grille g;
    DisposeFeuilleBoucle(g, 2, QStringLiteral("Polyéthylène avec BAO."), QStringLiteral("12/16"), 0);
    // The list of rooms without heat loss is optional: it is left out here although B, crossed
    // twenty times, has none.
    RemplitFeuilleBoucle(g, beaucoup, plan, -7);
    EXPECT_GE(g.lignes(), 56);
    EXPECT_EQ(g.texte(54, ColLongueur), QStringLiteral("1.00"));
    EXPECT_TRUE(g.texte(55, ColLongueur).isEmpty());
    // The header total covers the pieces on the added rows too: 40 × 1 m.
    EXPECT_EQ(g.texte(LigneLongueur, 9), QStringLiteral("40.00"));
}

} // namespace

} // namespace essai_feuille_boucle
