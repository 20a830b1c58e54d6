/*
 * Computes moist-air quantities from temperature, water content and site pressure. Results go into
 * the object's fields, or into TempH for the saturation search, so one call can feed the next;
 * PressionSite starts at 0 and must be set first. Dew point, wet-bulb and saturation temperatures
 * are searched for, not solved: Passe narrows them in three sweeps, each starting where the
 * previous one stopped.
 */
#include "condensation/air_humide.h"

#include "core/conversion_entier.h"
#include "core/nombres.h"

#include <cmath>

using AirHumideConstantes::BorneRecherche;
using AirHumideConstantes::K;

namespace {

// Une passe de recherche : le candidat part de `début` et avance de `pas` (addition en
// double) tant qu'il n'a pas dépassé `borne` (il peut l'égaler) ; la passe s'arrête au
// premier candidat qui satisfait `test`, sinon au premier candidat au-delà de la borne.
template <class Test>
double Passe(double début, double borne, double pas, Test test)
{
    double t = début;
    if (pas > 0) {
        // The bound itself is tested: going from 20 to -15 by -1, a test that never holds gives
        // -16. A start already beyond the bound comes back untested.
        for (; t <= borne; t += pas)
            if (test(t))
                return t;
    } else {
        for (; t >= borne; t += pas)
            if (test(t))
                return t;
    }
    return t;
}

} // namespace

double Psat(double T)
{
    return 100000.0 * std::exp(std::log(140974.0) - 3928.5 / (T + 231.667));
}

qint32 PressionSelonAltitude(double z)
{
    return EnEntierBorné<qint32>(1.19745E-08 * std::pow(288.15 - 0.0065 * z, 5.25588));
}

double AirHumide::psat(double T)
{
    PressionSaturante = Psat(T);
    return PressionSaturante;
}

void AirHumide::fixeAltitude(qint16 altitude)
{
    AltitudeSite = altitude;
    PressionSite = PressionSelonAltitude(altitude);
}

void AirHumide::TeneurEau(double Ts, double HR)
{
    const double ps = psat(Ts);
    // HR is a percentage, so the pressure is multiplied by 100 to match. At 20 °C, 50 % and 101325
    // Pa, ps is about 2343 Pa and the content about 7.27 g/kg.
    const double cent_P = double(100LL * PressionSite);
    TeneurCourante = K * (HR * ps) / (cent_P - HR * ps);
}

double AirHumide::humidité(double T, double x)
{
    const double ps = psat(T);
    const double P = PressionSite;
    const double xs = K * (100.0 * ps) / (double(100LL * PressionSite) - 100.0 * ps);
    // Since 1 + xs / K equals P / (P - ps), this reduces to 100 × x / xs.
    return ((x / K) * P / (1.0 + xs / K)) / ps * 100.0;
}

void AirHumide::HumiditéRelative(double Ts, double TeneurEnEau)
{
    HumiditéCourante = humidité(Ts, TeneurEnEau);
}

void AirHumide::TRosée(double Ts, double TeneurEnEau)
{
    const double x = TeneurEnEau;
    // Cooling raises the humidity. For a dew point of 9.274 sought from 20, the sweeps stop at 9,
    // then 9.3, then 9.27.
    double t = Passe(Ts, BorneRecherche, -1, [&](double T) { return humidité(T, x) > 100; });
    t = Passe(t, Ts, 0.1, [&](double T) { return humidité(T, x) < 100; });
    t = Passe(t, BorneRecherche, -0.01, [&](double T) { return humidité(T, x) > 100; });
    TempératureRosée = t;
}

void AirHumide::Thumide(double Ts, double TeneurEnEau)
{
    const double x = TeneurEnEau;
    const double P = PressionSite;
    const double h = (1.007 * Ts + (x / 1000.0) * (2500.8 + 1.846 * Ts)) / 3.6;
    Enthalpie = h;
    // Pression de vapeur de l'air de même enthalpie à t.
    const auto pv = [&](double t) {
        // Solves the enthalpy formula above for the water content at t. The colder the air, the
        // more water the same enthalpy implies, while psat falls, so the two curves cross.
        const double xt = 1000.0 * (3.6 * h - 1.007 * t) / (2500.8 + 1.846 * t);
        return xt * P / (K + xt);
    };
    double t = Passe(Ts, BorneRecherche, -1, [&](double T) { return pv(T) > psat(T); });
    t = Passe(t, Ts, 0.1, [&](double T) { return pv(T) < psat(T); });
    t = Passe(t, BorneRecherche, -0.01, [&](double T) { return pv(T) > psat(T); });
    TempératureHumide = t;
}

void AirHumide::VolumeAir(double Ts, double TeneurEnEau)
{
    const double v = 462222.2222222222 * (0.6215469613259669 + TeneurEnEau / 1000.0) * ((Ts + 273.15) / 1000.0)
                     / double(PressionSite);
    VolumeSpécifique = v;
    MasseVolumique = 1.0 / v;
}

void AirHumide::TempHumideSelonTeneurEnEau(double& TempH, double TeneurEnEau, qint16 altitude)
{
    fixeAltitude(altitude);
    const double x = TeneurEnEau;
    const double pv = x * double(PressionSite) / (K + x);
    double t = Passe(TempH, BorneRecherche, -1, [&](double T) { return pv > psat(T); });
    // One degree upward is enough: from an unsaturated start, the first sweep passes the
    // saturation point by no more than its own step.
    t = Passe(t, t + 1, 0.1, [&](double T) { return pv < psat(T); });
    t = Passe(t, BorneRecherche, -0.01, [&](double T) { return pv > psat(T); });
    TempH = t;
}

QString AirHumide::PressionAtmosphérique(const QString& texteAltitude)
{
    PressionSite = PressionSelonAltitude(ValeurNumérique(texteAltitude));
    return FormatMasque(double(PressionSite), QStringLiteral("############"));
}
