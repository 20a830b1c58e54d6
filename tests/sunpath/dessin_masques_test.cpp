#include "sunpath/dessin_masques.h"
#include "sunpath/course_soleil.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double Cx = 300, Cy = 250, R = 200;

QStringList Hauteurs(const QList<std::pair<int, QString>>& valeurs)
{
    QStringList h;
    for (int j = 0; j < 72; ++j)
        h << QStringLiteral("0");
    for (const auto& [ligne, texte] : valeurs)
        h[ligne - 1] = texte;
    return h;
}

PointDessin Point(double θdeg, double r)
{
    // Screen y grows downwards, so the sine is subtracted: 90° at radius 200 gives (300, 50).
    const double θ = θdeg * CourseSoleil::Pi() / 180;
    return {Cx + r * std::cos(θ), Cy - r * std::sin(θ)};
}

double Cos(double deg)
{
    return std::cos(deg * CourseSoleil::Pi() / 180);
}

void AttendPoint(PointDessin p, PointDessin attendu, const char* quoi)
{
    EXPECT_NEAR(p.x, attendu.x, 1e-9) << quoi;
    EXPECT_NEAR(p.y, attendu.y, 1e-9) << quoi;
}

} // namespace

TEST(DessinMasques, Secteurs)
{
    struct Cas {
        const char* quoi;
        QList<std::pair<int, QString>> hauteurs;
        // Secteurs attendus : angles à l'écran des deux bords et hauteurs des deux bords.
        QList<std::array<double, 4>> secteurs;
    };
    const QList<Cas> cas = {
        {"toutes nulles", {}, {}},
        {"lignes 1 et 2 à 20° : du haut à 5° à sa droite", {{1, "20"}, {2, "20"}}, {{90, 85, 20, 20}}},
        {"lignes 72 et 1 : du haut à 5° à sa gauche", {{72, "20"}, {1, "20"}}, {{95, 90, 20, 20}}},
        {"une direction seule au Sud", {{37, "20"}}, {}},
        {"une direction seule au Nord", {{1, "20"}}, {}},
        {"10 puis 40", {{10, "10"}, {11, "40"}}, {{45, 40, 10, 40}}},
        {"90 : un triangle jusqu'au centre", {{19, "90"}, {20, "90"}}, {{0, -5, 90, 90}}},
        {"trois voisines : deux secteurs", {{30, "5"}, {31, "15,5"}, {32, "25"}}, {{-55, -60, 5, 15}, {-60, -65, 15, 25}}},
        {"une hauteur négative coupe la suite", {{40, "30"}, {41, "-5"}, {42, "30"}}, {}},
        {"un texte sans nombre coupe la suite", {{40, "30"}, {41, "haut"}, {42, "30"}}, {}},
    };
    for (const Cas& c : cas) {
        // A height h lies at radius R cos h: 20° gives about 187.9 and 90° the centre. « 15,5 »
        // counts as 15.
        const QList<PolygoneAffiché> s = TracéDesMasques(Cx, Cy, R, CourseSoleil::Pi(), Hauteurs(c.hauteurs));
        ASSERT_EQ(s.size(), c.secteurs.size()) << c.quoi;
        for (qsizetype i = 0; i < s.size(); ++i) {
            const auto& [θ1, θ2, h1, h2] = c.secteurs[i];
            ASSERT_EQ(s[i].sommets.size(), 4) << c.quoi;
            EXPECT_EQ(s[i].remplissage, RVB(211, 211, 211)) << c.quoi;
            AttendPoint(s[i].sommets[0], Point(θ1, R), c.quoi);
            AttendPoint(s[i].sommets[1], Point(θ1, R * Cos(h1)), c.quoi);
            AttendPoint(s[i].sommets[2], Point(θ2, R * Cos(h2)), c.quoi);
            AttendPoint(s[i].sommets[3], Point(θ2, R), c.quoi);
        }
    }
}
