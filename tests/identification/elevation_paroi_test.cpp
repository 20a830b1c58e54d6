// L'élévation d'une partie de mur, sans fenêtre : lecture des cellules de construction des
// baies, échelle, contour centré, place et dessin de chaque baie.

#include "paroi_essai.h"

#include "identification/elevation_paroi.h"

#include <gtest/gtest.h>

namespace essai_elevation_paroi {

using namespace ParoiEssai;
using Genre = FormeÉlévation::Genre;

namespace {

BaieÉlévation Baie(int nombre, double l, double h, const QString& données)
{
    BaieÉlévation b;
    b.nombre = nombre;
    b.largeur = l;
    b.hauteur = h;
    b.données = *RechercheDimensions(données);
    return b;
}

const FormeÉlévation* Première(const ÉlévationParoi& é, Genre g, Couleur c, int rang = 0)
{
    for (const FormeÉlévation& f : é.formes)
        if (f.genre == g && f.couleur == c && rang-- == 0)
            return &f;
    return nullptr;
}

} // namespace

TEST(ElevationParoi, LectureDesCellulesDeConstruction)
{
    struct CasDimensions {
        QString cellule;
        std::optional<DimensionsBaie> attendu;
    };
    const CasDimensions dimensions[] = {
        {Dimensions(QStringLiteral("1.20"), QStringLiteral("1.35")), DimensionsBaie{"1.20", "1.35"}},
        {Dimensions(QStringLiteral("0,90"), QStringLiteral("2,15")), DimensionsBaie{"0.90", "2.15"}},
        {QStringLiteral("Surface de menuiserie (m²), (hors tout : L 1 x H 2) :"), DimensionsBaie{"1", "2"}},
        {QString(), std::nullopt},
        {QStringLiteral("Surface de menuiserie (m²)"), std::nullopt},
        {QStringLiteral("hors tout : L 1.20 et H 1.35"), std::nullopt},
    };
    for (const CasDimensions& c : dimensions)
        EXPECT_EQ(RechercheLongueur(c.cellule), c.attendu) << c.cellule.toStdString();

    const std::optional<DonnéesBaie> d = RechercheDimensions(QStringLiteral("Faux$2$0.2$0.4$0.3$1$0"));
    ASSERT_TRUE(d);
    EXPECT_EQ(*d, (DonnéesBaie{QStringLiteral("Faux"), 2, 0.2, 0.4, 0.3, 1, 0}));
    EXPECT_EQ(RechercheDimensions(QStringLiteral("Vrai$1$0$0$0$0")), std::nullopt);
    // Une cellule qui porte la désignation après ses sept champs : le dernier caractère
    // donne l'imposte opaque.
    EXPECT_EQ(RechercheDimensions(QStringLiteral("Vrai$1$2$3$4$1$1$Fenêtre 1")),
              (DonnéesBaie{QStringLiteral("Vrai"), 1, 2, 3, 4, 1, 1}));
    EXPECT_EQ(RechercheDimensions(QStringLiteral("Vrai$1$2$3$4$1$1$Fenêtre")),
              (DonnéesBaie{QStringLiteral("Vrai"), 1, 2, 3, 4, 1, 0}));
    EXPECT_EQ(RechercheDimensions(QString()), std::nullopt);

    // Les types comptés de la grille, dans l'ordre ; un type sans construction lisible est laissé.
    ÉtudeDéperditions d2;
    RemplitProjet(d2);
    Grille& g = d2.parois.FeuilleBaiesParoi;
    g.fixeTexte(1, 1, QStringLiteral("2"));
    g.fixeTexte(2, 1, QStringLiteral("0"));
    g.fixeTexte(3, 1, QStringLiteral("1"));
    g.fixeTexte(4, 0, QStringLiteral("Sans construction, (1.00 W/m².K)"));
    g.fixeTexte(4, 1, QStringLiteral("4"));
    const QList<BaieÉlévation> baies = BaiesDeLaGrille(g);
    ASSERT_EQ(baies.size(), 2);
    EXPECT_EQ(baies[0].nombre, 2);
    EXPECT_DOUBLE_EQ(baies[0].largeur, 1.20);
    EXPECT_EQ(baies[0].données.Seuil, u"Vrai");
    EXPECT_EQ(baies[1].nombre, 1);
    EXPECT_DOUBLE_EQ(baies[1].hauteur, 2.10);
}

TEST(ElevationParoi, EchelleEtContour)
{
    struct Cas {
        const char* nom;
        double L, h0, h2, échelle, xL, xR, yT0, yT2;
    };
    // Zone de 135 × 50 unités.
    const Cas cas[] = {
        // La longueur fixe l'échelle : le contour prend la largeur moins 5 unités.
        {"10 m", 10, 2.5, 2.5, 130.0 / 10000, 2.5, 132.5, 25 - 130.0 / 10000 * 2500 / 2, 25 - 130.0 / 10000 * 2500 / 2},
        // La hauteur fixe l'échelle : le contour est centré.
        {"4 m", 4, 2.5, 2.5, 45.0 / 2500, 67.5 - 36, 67.5 + 36, 2.5, 2.5},
        // Hauteurs différentes : le haut penche.
        {"pente", 4, 2.5, 4.0, 45.0 / 4000, 67.5 - 22.5, 67.5 + 22.5, 47.5 - 45.0 / 4000 * 2500, 2.5},
        // Sans hauteur, l'échelle suit la longueur et le contour est plat.
        {"plat", 4, 0, 0, 130.0 / 4000, 2.5, 132.5, 25, 25},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const ÉlévationParoi é = CalculeÉlévation(c.L, c.h0, c.h2, {}, 135, 50);
        ASSERT_TRUE(é.tracée);
        EXPECT_NEAR(é.échelle, c.échelle, 1e-12);
        ASSERT_EQ(é.formes.size(), 4);
        const double yB = é.ySol;
        const FormeÉlévation attendus[] = {
            {Genre::Trait, c.xL, yB, c.xR, yB, CouleursÉlévation::Contour},
            {Genre::Trait, c.xL, yB, c.xL, c.yT0, CouleursÉlévation::Contour},
            {Genre::Trait, c.xR, yB, c.xR, c.yT2, CouleursÉlévation::Contour},
            {Genre::Trait, c.xL, c.yT0, c.xR, c.yT2, CouleursÉlévation::Contour},
        };
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(é.formes[i].x1, attendus[i].x1, 1e-9);
            EXPECT_NEAR(é.formes[i].y1, attendus[i].y1, 1e-9);
            EXPECT_NEAR(é.formes[i].x2, attendus[i].x2, 1e-9);
            EXPECT_NEAR(é.formes[i].y2, attendus[i].y2, 1e-9);
            EXPECT_EQ(é.formes[i].couleur, CouleursÉlévation::Contour);
        }
    }
    // Un mur de longueur nulle ne trace rien.
    EXPECT_FALSE(CalculeÉlévation(0, 2.5, 2.5, {Baie(1, 1.2, 1.35, QStringLiteral("Vrai$1$0$0$0$0$0"))}, 135, 50).tracée);
}

TEST(ElevationParoi, FenetreSansSeuil)
{
    const ÉlévationParoi é =
        CalculeÉlévation(4, 2.5, 2.5, {Baie(1, 1.20, 1.35, QStringLiteral("Vrai$1$0$0$0$0$0"))}, 135, 50);
    const double s = é.échelle;
    const FormeÉlévation* cadre = Première(é, Genre::Plein, CouleursÉlévation::Cadre);
    const FormeÉlévation* bord = Première(é, Genre::Contour, CouleursÉlévation::BordBaie);
    const FormeÉlévation* vitre = Première(é, Genre::Plein, CouleursÉlévation::Vitrage);
    ASSERT_TRUE(cadre && bord && vitre);
    EXPECT_EQ(*bord, (FormeÉlévation{Genre::Contour, cadre->x1, cadre->y1, cadre->x2, cadre->y2, CouleursÉlévation::BordBaie}));
    // Sur l'allège à 700 mm, haute de 1 350 mm, centrée dans le mur (une seule baie).
    EXPECT_NEAR(cadre->y2, é.ySol - 700 * s, 1e-9);
    EXPECT_NEAR(cadre->y2 - cadre->y1, 1350 * s, 1e-9);
    EXPECT_NEAR((cadre->x1 + cadre->x2) / 2, (é.xGauche + é.xDroite) / 2, 1e-9);
    // Le vitrage à 70 mm des montants, 70 mm sous le haut et 120 mm au-dessus du bas.
    EXPECT_NEAR(vitre->x1, cadre->x1 + 70 * s, 1e-9);
    EXPECT_NEAR(vitre->x2, cadre->x2 - 70 * s, 1e-9);
    EXPECT_NEAR(vitre->x2 - vitre->x1, (1200 - 140) * s, 1e-9);
    EXPECT_NEAR(vitre->y1, cadre->y1 + 70 * s, 1e-9);
    EXPECT_NEAR(vitre->y2, cadre->y2 - 120 * s, 1e-9);
    EXPECT_EQ(Première(é, Genre::Plein, CouleursÉlévation::Opaque), nullptr);
}

TEST(ElevationParoi, PorteFenetreAvecAllegePleineEtCoffre)
{
    const ÉlévationParoi é =
        CalculeÉlévation(4, 2.5, 2.5, {Baie(1, 1.40, 2.15, QStringLiteral("Faux$2$0.2$0.4$0.3$1$1"))}, 135, 50);
    const double s = é.échelle;
    const FormeÉlévation* cadre = Première(é, Genre::Plein, CouleursÉlévation::Cadre);
    ASSERT_TRUE(cadre);
    // Avec seuil : au sol.
    EXPECT_NEAR(cadre->y2, é.ySol, 1e-9);
    const FormeÉlévation* coffre = Première(é, Genre::Plein, CouleursÉlévation::Coffre);
    ASSERT_TRUE(coffre);
    EXPECT_NEAR(coffre->y1, cadre->y1, 1e-9);
    EXPECT_NEAR(coffre->y2, cadre->y1 + 200 * s, 1e-9);
    // L'imposte pleine sous le coffre, puis deux vantaux, puis deux allèges pleines.
    const FormeÉlévation* imposte = Première(é, Genre::Plein, CouleursÉlévation::Opaque, 0);
    ASSERT_TRUE(imposte);
    EXPECT_NEAR(imposte->y1, coffre->y2 + 70 * s, 1e-9);
    EXPECT_NEAR(imposte->y2, coffre->y2 + 70 * s + 300 * s, 1e-9);
    const double sw = s * 1000 * (1.40 - 0.07 * 3) / 2;
    const double gb = é.ySol - s * 1000 * (0.4 + 0.12);
    for (int v = 0; v < 2; ++v) {
        SCOPED_TRACE(v);
        const FormeÉlévation* vitre = Première(é, Genre::Plein, CouleursÉlévation::Vitrage, v);
        const FormeÉlévation* allège = Première(é, Genre::Plein, CouleursÉlévation::Opaque, 1 + v);
        ASSERT_TRUE(vitre && allège);
        EXPECT_NEAR(vitre->x1, cadre->x1 + 70 * s + v * (70 * s + sw), 1e-9);
        EXPECT_NEAR(vitre->x2 - vitre->x1, sw, 1e-9);
        EXPECT_NEAR(vitre->y1, imposte->y2 + 70 * s, 1e-9);
        EXPECT_NEAR(vitre->y2, gb, 1e-9);
        EXPECT_NEAR(allège->y1, gb + 70 * s, 1e-9);
        EXPECT_NEAR(allège->y2, é.ySol - 120 * s, 1e-9);
        EXPECT_NEAR(allège->x1, vitre->x1, 1e-9);
    }
    EXPECT_EQ(Première(é, Genre::Plein, CouleursÉlévation::Vitrage, 2), nullptr);
}

TEST(ElevationParoi, BaiesDansLeContour)
{
    // La hauteur fixe l'échelle : les baies restent entre les bouts du mur, à intervalles égaux.
    const QList<BaieÉlévation> baies = {Baie(3, 1.20, 1.35, QStringLiteral("Vrai$1$0$0$0$0$0")),
                                        Baie(2, 0.90, 2.10, QStringLiteral("Faux$1$0$0$0$0$0"))};
    const ÉlévationParoi é = CalculeÉlévation(6, 3, 3, baies, 135, 50);
    QList<const FormeÉlévation*> cadres;
    for (int i = 0; const FormeÉlévation* f = Première(é, Genre::Plein, CouleursÉlévation::Cadre, i); ++i)
        cadres << f;
    ASSERT_EQ(cadres.size(), 5);
    const double gap = cadres[0]->x1 - é.xGauche;
    EXPECT_GT(gap, 0);
    for (int i = 1; i < 5; ++i)
        EXPECT_NEAR(cadres[i]->x1 - cadres[i - 1]->x2, gap, 1e-9) << i;
    EXPECT_NEAR(é.xDroite - cadres[4]->x2, gap, 1e-9);

    // Un type sans vantail lisible garde son cadre, sans vantaux ni allège.
    const ÉlévationParoi sans =
        CalculeÉlévation(4, 2.5, 2.5, {Baie(1, 1.0, 2.0, QStringLiteral("Faux$0$0$0.5$0$0$0"))}, 135, 50);
    EXPECT_TRUE(Première(sans, Genre::Plein, CouleursÉlévation::Cadre));
    EXPECT_FALSE(Première(sans, Genre::Plein, CouleursÉlévation::Vitrage));
}

} // namespace essai_elevation_paroi
