/*
 * Everything here is stateless spherical trigonometry, apart from the month table built once on
 * first use. Declinations come out in degrees and the caller converts them to radians, while hour
 * angles stay in degrees throughout. Sunrise and sunset are settled first, since an empty result
 * there means the month has no course to walk; positions are then computed hour by hour.
 */
#include "sunpath/course_soleil.h"

#include "core/conversion_entier.h"
#include "core/nombres.h"

#include <algorithm>
#include <cmath>

namespace CourseSoleil {

namespace {
double Borne(double v)
{
    return std::clamp(v, -1.0, 1.0);
}
} // namespace

double Pi()
{
    return 4 * std::atan(1.0);
}

QString TableDéclinaisons()
{
    return QStringLiteral("-20.8-12.7-01.9+09.9+18.9+23.1+21.3+13.7+03.0-08.8-18.4-23.0");
}

double Déclinaison(int mois)
{
    // Month 6 reads five characters from index 25, "+23.1"; every field must keep that width and
    // its sign.
    return ValeurNumérique(TableDéclinaisons().mid(5 * (mois - 1), 5));
}

const std::array<Mois, NombreMois>& TableMois()
{
    static const std::array<Mois, NombreMois> mois{{
        {QStringLiteral("Janvier"), Couleur(0x000040)},
        {QStringLiteral("Février"), Couleur(0x0000FF)},
        {QStringLiteral("Mars"), Couleur(0x8080FF)},
        {QStringLiteral("Avril"), Couleur(0x008000)},
        {QStringLiteral("Mai"), Couleur(0xFF0000)},
        {QStringLiteral("Juin"), Couleur(0xFFFF80)},
        {QStringLiteral("Juillet"), Couleur(0x00C000)},
        {QStringLiteral("Août"), Couleur(0xFF8080)},
        {QStringLiteral("Septembre"), Couleur(0x800080)},
        {QStringLiteral("Octobre"), Couleur(0x0080FF)},
        {QStringLiteral("Novembre"), Couleur(0xC000C0)},
        {QStringLiteral("Décembre"), Couleur(0x008080)},
    }};
    return mois;
}

Position PositionSoleil(double H, double δ, double φ, double rayon)
{
    const double cosH = std::cos(H * Pi() / 180);
    Position p;
    p.h = std::asin(Borne(std::sin(φ) * std::sin(δ) + std::cos(δ) * std::cos(φ) * cosH));
    // A non-finite quotient is caught before Borne, which would let a NaN through to acos.
    const double x = (std::sin(φ) * std::cos(δ) * cosH - std::sin(δ) * std::cos(φ)) / std::cos(p.h);
    if (H == 0 || x == 1 || !std::isfinite(x))
        p.A = 0;
    else
        p.A = std::acos(Borne(x));
    p.r = rayon * std::cos(p.h);
    return p;
}

std::optional<double> AzimutLever(double δ, double φ)
{
    const double c = std::sin(δ) / std::cos(φ);
    if (!std::isfinite(c) || c < -1 || c > 1)
        return std::nullopt;
    return std::acos(c);
}

std::optional<double> AngleHoraireCoucher(double δ, double φ)
{
    // This test rejects polar cases first, so Borne only absorbs rounding; alone it would turn
    // them into 0° or 180°.
    if (!AzimutLever(δ, φ))
        return std::nullopt;
    return std::acos(Borne(-std::tan(φ) * std::tan(δ))) * 180 / Pi();
}

// With H0 = 100, floor(-6.67) + 1 = -6 gives -90. A sunrise exactly on the hour is skipped: H0 =
// 90 gives -75.
std::optional<int> AngleDébut(double δ, double φ)
{
    const std::optional<double> H0 = AngleHoraireCoucher(δ, φ);
    if (!H0)
        return std::nullopt;
    // Le lever est à −H0 ; la première heure entière qui le suit, au-dessus de l'horizon.
    return EnEntier<int>(15 * (std::floor(-*H0 / 15) + 1));
}

double DéclinaisonÀLHorizon(double H, double φ)
{
    // atan2 takes the sine as a separate argument, so φ = 0 causes no division by zero.
    return std::atan2(-std::cos(φ) * std::cos(H * Pi() / 180), std::sin(φ));
}

Position PositionÀLHorizon(double H, double δ, double φ, double rayon)
{
    const double cosH = std::cos(H * Pi() / 180);
    Position p;
    // At zero height cos h is 1, so the division in PositionSoleil disappears; p.h keeps its
    // default 0.
    p.A = std::acos(Borne(std::sin(φ) * std::cos(δ) * cosH - std::sin(δ) * std::cos(φ)));
    p.r = rayon;
    return p;
}

} // namespace CourseSoleil
