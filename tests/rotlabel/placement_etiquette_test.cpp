#include "rotlabel/placement_etiquette.h"
#include "rotlabel/police_etiquette.h"

#include <QList>

#include <gtest/gtest.h>

namespace {

// Texte de 60 × 13 pixels, police de 13 pixels de haut.
constexpr int Cx = 60, Cy = 13, H = 13;

struct CasPlacement {
    int échappement;
    int largeur, hauteur;
    QPoint départ;
    int échappementGardé;
};

TEST(PlacementEtiquette, EtenduesEtPointDeDepartSelonLAngle)
{
    const QList<CasPlacement> cas = {
        // Les quatre quadrants.
        {0, 60, 13, {2, -2}, 0},
        {900, 13, 60, {0, 60}, 900},    // 900 suit la dernière règle, pas celle de 0 à 899
        {1800, 60, 13, {60, 15}, 1800},
        {2700, 13, 60, {13, 2}, 2700},  // 2700 suit la première règle
        // Limites des règles.
        {899, 13, 60, {2, 60 - 0 - 2}, 899},
        {2710, 14, 60, {15, 1}, 2710},  // 271° : deuxième règle
        {3600, 60, 13, {2, 1}, 3600},   // 360° : deuxième règle
        // 400° : l'échappement devient 400 et la règle de 0 à 899 place le texte.
        {4000, 54, 49, {2, 49 - 10 - 2}, 400},
        // Au-delà de deux tours, le texte est placé dès le premier dessin.
        {7200, 60, 13, {2, 1}, 3600},
        // Angles négatifs : pris modulo 3600.
        {-900, 13, 60, {13, 2}, 2700},
        {-3600, 60, 13, {2, -2}, 0},
    };
    for (const CasPlacement& c : cas) {
        SCOPED_TRACE(c.échappement);
        const PlacementÉtiquette p = PlaceÉtiquette(c.échappement, Cx, Cy, H);
        EXPECT_EQ(p.largeur, c.largeur);
        EXPECT_EQ(p.hauteur, c.hauteur);
        EXPECT_EQ(p.départ, c.départ);
        EXPECT_EQ(p.échappement, c.échappementGardé);
    }
}

TEST(PlacementEtiquette, TailleAjusteeAuTexte)
{
    EXPECT_EQ(TailleAjustée(PlaceÉtiquette(0, Cx, Cy, H)), QSize(65, 19));
    EXPECT_EQ(TailleAjustée(PlaceÉtiquette(900, Cx, Cy, H)), QSize(18, 66));
    // Un texte vide : la hauteur de la police seule.
    EXPECT_EQ(TailleAjustée(PlaceÉtiquette(0, 0, Cy, H)), QSize(5, 19));
}

TEST(PlacementEtiquette, NormalisationDeLEchappement)
{
    const QList<std::pair<int, int>> cas = {
        {0, 0},       {1799, 1799}, {3600, 3600}, {3601, 1},     {4000, 400},  {7200, 3600},
        {32760, 360}, {-1, 3599},   {-900, 2700}, {-3600, 0},    {-32760, 3240},
    };
    for (const auto& [e, attendu] : cas)
        EXPECT_EQ(NormaliseÉchappement(e), attendu) << e;
}

TEST(PlacementEtiquette, DecalagesDesCopies)
{
    struct Cas {
        bool contour;
        int épaisseur;
        int premier, nombre;
    };
    const QList<Cas> cas = {
        {false, 3, 0, 4},  // 0, 1, 2, 3
        {true, 3, -3, 7},  // −3 à 3
        {true, -2, 0, 0},  // aucune copie
        {false, -2, -2, 3}, // −2, −1, 0
        {false, 0, 0, 1},  // une copie exactement sous le texte
        {true, 0, 0, 1},
        {true, 1000, -1000, 2001},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.contour << " " << c.épaisseur);
        const DécalagesCopies d = Décalages(c.contour, c.épaisseur);
        EXPECT_EQ(d.nombre(), c.nombre);
        if (c.nombre > 0) {
            EXPECT_EQ(d.premier, c.premier);
        }
    }
}

TEST(PoliceEtiquette, MesuresDeLaPreparation)
{
    struct Cas {
        int cx, cy, longueur, angle;
        int largeur;
    };
    const QList<Cas> cas = {
        {60, 13, 10, 0, 6},
        {61, 13, 2, 90, 30},  // 30,5 : la moitié vers le pair
        {63, 13, 2, 90, 32},  // 31,5
        {0, 13, 0, -45, 0},   // texte vide : largeur 0, sans division par zéro
        {120, 13, 10, 3276, 12},
    };
    for (const Cas& c : cas) {
        PoliceÉtiquette p;
        PoseMesuresPolice(p, c.cx, c.cy, c.longueur, c.angle);
        EXPECT_EQ(p.hauteur, c.cy);
        EXPECT_EQ(p.largeur, c.largeur) << c.cx << "/" << c.longueur;
        EXPECT_EQ(p.échappement, c.angle * 10);
    }
    EXPECT_EQ(NomPoliceGardé(QString(40, u'x')).size(), 31);
    EXPECT_EQ(NomPoliceGardé(QStringLiteral("DejaVu Sans")), QStringLiteral("DejaVu Sans"));
}

} // namespace
