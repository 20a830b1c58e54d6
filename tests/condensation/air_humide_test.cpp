// Propriétés de l'air humide : pression saturante, pression du site, teneur en eau,
// humidité relative, point de rosée et les opérations de la psychrométrie.

#include "condensation/air_humide.h"

#include <gtest/gtest.h>

namespace {

// Each test calls an operation of AirHumide and then reads the result from fields of the same
// object, since the operations mostly leave their answers there. The site pressure has to be set
// before any water content is computed, so the tests start from a fresh object at altitude 0, that
// is 101325 Pa. Saturation pressure, water content and relative humidity are checked first, then
// the dew point search built on them, then the wet-bulb, volume and altitude operations. An
// operation may also overwrite the saturation pressure or the site pressure, and several tests pin
// down that side effect.
AirHumide AuNiveauDeLaMer()
{
    AirHumide a;
    a.fixeAltitude(0);
    return a;
}

TEST(AirHumide, PressionSaturante)
{
    struct Cas {
        double T, attendu;
    };
    for (const Cas& c : {Cas{-15, 188.2}, Cas{0, 608.9}, Cas{10, 1228.3}, Cas{20, 2343.4}, Cas{30, 4255.2},
                         Cas{40, 7394.8}})
        EXPECT_NEAR(Psat(c.T), c.attendu, 0.05) << c.T;
}

TEST(AirHumide, PressionDuSiteSelonAltitude)
{
    struct Cas {
        qint16 altitude;
        qint32 attendu;
    };
    for (const Cas& c : {Cas{0, 101325}, Cas{500, 95461}, Cas{1000, 89875}}) {
        AirHumide a;
        a.fixeAltitude(c.altitude);
        // Whole numbers compared for equality: a change in the rounding of the pressure fails
        // here.
        EXPECT_EQ(a.PressionSite, c.attendu) << c.altitude;
        EXPECT_EQ(a.AltitudeSite, c.altitude);
    }
}

TEST(AirHumide, TeneurEnEau)
{
    struct Cas {
        double Ts, HR, teneur;
    };
    for (const Cas& c : {Cas{20, 50, 7.2714}, Cas{20, 0, 0}, Cas{30, 100, 27.2465}, Cas{-10, 90, 1.5683}}) {
        AirHumide a = AuNiveauDeLaMer();
        a.TeneurEau(c.Ts, c.HR);
        EXPECT_NEAR(a.TeneurCourante, c.teneur, 5e-5) << c.Ts << " °C, " << c.HR << " %";
        // TeneurEau also leaves the saturation pressure at Ts, which the window needs for the
        // vapour pressure: 50 % of 2343.36 gives 1171.7.
        EXPECT_EQ(a.PressionSaturante, Psat(c.Ts));
    }
    // La pression de vapeur que montre la fenêtre.
    AirHumide a = AuNiveauDeLaMer();
    a.TeneurEau(20, 50);
    EXPECT_NEAR(a.PressionSaturante, 2343.36, 0.005);
    EXPECT_NEAR(50 * a.PressionSaturante / 100, 1171.7, 0.05);
}

TEST(AirHumide, HumiditeRelativeNonBorneeEtPasInverseExacte)
{
    struct Cas {
        double Ts, teneur, HR;
    };
    // The expected values fit a ratio of water contents, not of vapour pressures: 7.2714 over
    // about 14.715 at saturation gives 49.42, though that content came from 50 %. At 5 °C the same
    // content exceeds saturation and the result is not capped at 100.
    for (const Cas& c : {Cas{20, 7.2714, 49.42}, Cas{5, 7.2714, 134.88}}) {
        AirHumide a = AuNiveauDeLaMer();
        a.HumiditéRelative(c.Ts, c.teneur);
        EXPECT_NEAR(a.HumiditéCourante, c.HR, 0.005) << c.Ts;
        EXPECT_EQ(a.PressionSaturante, Psat(c.Ts));
    }
    // À saturation : 100.
    AirHumide a = AuNiveauDeLaMer();
    a.TeneurEau(12, 100);
    a.HumiditéRelative(12, a.TeneurCourante);
    EXPECT_NEAR(a.HumiditéCourante, 100, 1e-9);
}

TEST(AirHumide, PointDeRosee)
{
    AirHumide a = AuNiveauDeLaMer();
    a.TeneurEau(0, 80);
    const double teneur0_80 = a.TeneurCourante;
    a.TeneurEau(20, 100);
    const double saturé20 = a.TeneurCourante;

    struct Cas {
        double Ts, teneur, rosée;
    };
    // Without water nothing saturates, and the expected result lies 36 whole degrees below the
    // start, just past −15: −16 from 20, −15.5 from 20.5. Air exactly saturated at 20 gives 19.99,
    // because 100 % does not yet count as beyond saturation.
    for (const Cas& c : {Cas{20, 7.2714, 9.30}, Cas{0, teneur0_80, -3.01}, Cas{20, 0, -16}, Cas{20.5, 0, -15.5},
                         Cas{20, saturé20, 19.99}}) {
        a.TRosée(c.Ts, c.teneur);
        EXPECT_NEAR(a.TempératureRosée, c.rosée, 1e-6) << c.Ts << " °C, " << c.teneur << " g/kg";
    }
}

TEST(AirHumide, PointDeRoseeEstLePremierCentiemeSousLaSaturation)
{
    // Le résultat sature (humidité au-delà de 100) et le centième au-dessus non.
    for (double HR : {30.0, 55.0, 80.0, 95.0}) {
        AirHumide a = AuNiveauDeLaMer();
        a.TeneurEau(21, HR);
        const double x = a.TeneurCourante;
        a.TRosée(21, x);
        const double Td = a.TempératureRosée;
        EXPECT_EQ(a.PressionSaturante, Psat(Td)) << "pression de la dernière température essayée";
        AirHumide b = AuNiveauDeLaMer();
        b.HumiditéRelative(Td, x);
        EXPECT_GT(b.HumiditéCourante, 100) << HR;
        // The extra 1e-9 leaves a margin for floating-point error at the edge of saturation.
        b.HumiditéRelative(Td + 0.01 + 1e-9, x);
        EXPECT_LE(b.HumiditéCourante, 100) << HR;
    }
}

TEST(AirHumide, PointDeRoseeLaissePressionDeLaDerniereTemperature)
{
    AirHumide a = AuNiveauDeLaMer();
    a.TRosée(20, 7.2714);
    // After TRosée, the saturation pressure at the starting temperature has to be computed again
    // by whoever needs it.
    EXPECT_NE(a.PressionSaturante, Psat(20));
    EXPECT_EQ(a.PressionSaturante, Psat(a.TempératureRosée));
    // Ni la teneur ni l'humidité courantes ne changent.
    EXPECT_EQ(a.TeneurCourante, 0);
    EXPECT_EQ(a.HumiditéCourante, 0);
}

TEST(AirHumide, OperationsPsychrometriques)
{
    AirHumide a = AuNiveauDeLaMer();
    a.Thumide(20, 7.2714);
    EXPECT_NEAR(a.Enthalpie, 10.72, 0.005);
    EXPECT_NEAR(a.TempératureHumide, 13.73, 1e-6);

    a.VolumeAir(20, 7.2714);
    EXPECT_NEAR(a.VolumeSpécifique, 0.8409, 5e-5);
    // Volume and density are reciprocals here: 0.8409 × 1.1892 is 1 to within rounding.
    EXPECT_NEAR(a.MasseVolumique, 1.1892, 5e-5);

    // TempH is both the starting temperature and the result. The call lands on the dew point found
    // above, 9.30, not on the wet-bulb 13.73.
    double TempH = 20;
    a.TempHumideSelonTeneurEnEau(TempH, 7.2714, 0);
    EXPECT_NEAR(TempH, 9.30, 1e-6);
    EXPECT_EQ(a.PressionSite, 101325);

    // En altitude, l'air de même teneur sature plus bas.
    double TempH500 = 20;
    // The altitude argument replaces the one held by the object, together with its site pressure.
    a.TempHumideSelonTeneurEnEau(TempH500, 7.2714, 500);
    EXPECT_EQ(a.AltitudeSite, 500);
    EXPECT_EQ(a.PressionSite, 95461);
    EXPECT_LT(TempH500, TempH);

    EXPECT_EQ(a.PressionAtmosphérique(QStringLiteral("1000")), QStringLiteral("89875"));
    // The conversion from text to text also moves the object to the new pressure.
    EXPECT_EQ(a.PressionSite, 89875);
}

} // namespace
