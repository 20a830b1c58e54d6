/*
 * Turns the thickness and ventilation of an air layer into three resistance texts, one per flow
 * direction, and writes the one that suits the wall's code into the grid's current row. The
 * setters and the loading step all go through calculeEtÉcrit: calcule fills m_résistances, then
 * écrit reads them back as text, so that order matters. A successful write only raises
 * m_recalculEnAttente; recalculeSiNécessaire lowers it and has the block recalculated, so several
 * writes can share one recalculation.
 */
#include "components/lame_air.h"

#include "components/port_feuille_u.h"
#include "core/messages.h"
#include "core/nombres.h"

#include <cmath>
#include <optional>

namespace {

// The bound itself is excluded. The message in écrit quotes 0.301 as text, so the two must change
// together.
constexpr double ÉpaisseurMax = 0.301;

// The factor applies to the resistance, not to a conductance: 0.18 becomes 0.09 for a slightly
// ventilated layer.
double facteurVentilation(VentilationLame v)
{
    switch (v) {
    case VentilationLame::NonVentilée:
        return 1;
    case VentilationLame::FaiblementVentilée:
        return 0.5;
    case VentilationLame::FortementVentilée:
        break;
    }
    return 0;
}

// Spaces inside the text go too, so "A 1" matches "A1"; other kinds of blank stay.
QString sansBlancs(QString t)
{
    t.remove(u' ');
    return t;
}

// Sens du flux d'un bloc d'après son code ; rien pour un bloc qui n'en a pas.
std::optional<SensFlux> sensDuBloc(const QString& code)
{
    if (code == u"A1")
        return SensFlux::Horizontal;
    if (code == u"A4")
        return SensFlux::Descendant;
    if (code == u"A2" || code == u"A3")
        return SensFlux::Ascendant;
    return std::nullopt;
}

QString titre()
{
    return QStringLiteral("Vestrane");
}

} // namespace

// At e = 0.05 the exponentials have almost vanished, giving 0.161 upward and 0.180 horizontally,
// while the downward quotient is 2.107 / 10.144 = 0.208. At e = 0 that quotient is slightly
// negative; calcule only calls this with e above 0.
double RésistanceLameAir(SensFlux sens, double e)
{
    switch (sens) {
    case SensFlux::Ascendant:
        return 0.161154856967 * (1 - std::exp(-238.82660788 * e));
    case SensFlux::Horizontal:
        return 0.180401649775 * (1 - std::exp(-184.133198261 * e));
    case SensFlux::Descendant:
        break;
    }
    const double a = 5.18236945535 * e;
    return (42.1418412071 * e - 0.0000545585688854) / (a * a + 181.534926749 * e + 1);
}

// Gives "1.23£1008£1£": the last value is followed by its separator too.
QString DonnéesMatériauAir()
{
    const QChar livre(0x00A3);
    return QStringLiteral("1.23") + livre + QStringLiteral("1008") + livre + QStringLiteral("1") + livre;
}

// The code is compared as it stands, so its spaces must be removed beforehand, as écrit does.
QString DésignationLameAir(const QString& code, VentilationLame v)
{
    const auto sens = sensDuBloc(code);
    if (!sens)
        return {};
    // Indexed by the value of VentilationLame, so the order here must follow the enum.
    static const char* const ventilations[] = {"non ventilée", "faiblement ventilée", "fortement ventilée"};
    const QString ventilation = QString::fromUtf8(ventilations[int(v)]);
    switch (*sens) {
    case SensFlux::Horizontal:
        return QStringLiteral("Lame d'air verticale %1, flux horizontal").arg(ventilation);
    case SensFlux::Descendant:
        return QStringLiteral("Lame d'air horizontale %1, flux vers le bas").arg(ventilation);
    case SensFlux::Ascendant:
        break;
    }
    return QStringLiteral("Lame d'air horizontale %1, flux vers le haut").arg(ventilation);
}

LameAirRésistance::LameAirRésistance(PortFeuilleU& feuille, Messages& messages)
    : m_feuille(feuille)
    , m_messages(messages)
{
}

void LameAirRésistance::charge()
{
    m_épaisseur = QStringLiteral("0.05");
    m_ventilation = VentilationLame::NonVentilée;
    m_résistances = {};
    calculeEtÉcrit();
    recalculeSiNécessaire();
}

void LameAirRésistance::fixeÉpaisseur(const QString& texte)
{
    m_épaisseur = texte;
    calculeEtÉcrit();
}

void LameAirRésistance::fixeVentilation(VentilationLame v)
{
    m_ventilation = v;
    calculeEtÉcrit();
    recalculeSiNécessaire();
}

void LameAirRésistance::recalculeSiNécessaire()
{
    if (!m_recalculEnAttente)
        return;
    // Lowered before the call, so that coming back here during the recalculation does nothing.
    m_recalculEnAttente = false;
    m_feuille.recalculeBloc();
}

void LameAirRésistance::calculeEtÉcrit()
{
    calcule();
    // A refused write leaves the flag as it was, since an earlier write may still be waiting for
    // its recalculation.
    if (écrit())
        m_recalculEnAttente = true;
}

void LameAirRésistance::calcule()
{
    const double e = ValeurSaisie(m_épaisseur);
    m_calculéeÀLÉpaisseur = e > 0 && e < ÉpaisseurMax;
    if (!m_calculéeÀLÉpaisseur)
        return;
    const double f = facteurVentilation(m_ventilation);
    // The rounded text is what écrit uses later: 0.1804 is kept as "0.18", and the sheet receives
    // 0.180.
    for (SensFlux s : {SensFlux::Ascendant, SensFlux::Horizontal, SensFlux::Descendant})
        m_résistances[std::size_t(s)] = FormatMasque(f * RésistanceLameAir(s, e), QStringLiteral("0.00"));
}

bool LameAirRésistance::écrit()
{
    const int r = m_feuille.ligneGrille();
    if (!m_feuille.ligneÉditable(r))
        return false;
    // Ligne de type du bloc : la ligne elle-même ou la plus proche au-dessus qui a un code.
    int t = r;
    // The climb ends at row 0 at the latest; if that row has no code either, sens stays empty and
    // no resistance is written.
    while (t > 0 && sansBlancs(m_feuille.texte(t, ChampFeuilleU::Code)).isEmpty())
        --t;
    const QString code = sansBlancs(m_feuille.texte(t, ChampFeuilleU::Code));
    const auto sens = sensDuBloc(code);
    const bool ventilée = m_ventilation == VentilationLame::FortementVentilée;
    const QString résistance = sens ? m_résistances[std::size_t(*sens)] : QString();

    // Une résistance nulle écrite donnerait λ = d / 0 : l'épaisseur est refusée.
    if (sens && !ventilée && !(ValeurSaisie(résistance) > 0)) {
        // Within the range, a tiny thickness can still round to nothing: 0.0001 m with horizontal
        // flow gives 0.0033, hence "0.00".
        m_messages.affiche(m_calculéeÀLÉpaisseur
                               ? QStringLiteral("L'épaisseur de la lame d'air est trop faible : sa résistance "
                                                "thermique s'arrondit à 0.00 (m².K)/W.\nLa ligne de la paroi "
                                                "n'est pas modifiée.")
                               : QStringLiteral("La résistance de la lame d'air n'est calculée que pour une "
                                                "épaisseur supérieure à 0 et inférieure à 0.301 m.\nLa ligne "
                                                "de la paroi n'est pas modifiée."),
                           BoutonsMessage::Ok, IcôneMessage::Exclamation, titre());
        return false;
    }

    m_feuille.fixeTexte(r, ChampFeuilleU::Épaisseur,
                        FormatMasque(ValeurSaisie(m_épaisseur), QStringLiteral("0.000")));
    // Emptied first in every case, because only horizontal and downward flows fill it again below.
    m_feuille.fixeTexte(r, ChampFeuilleU::Conductivité, QString());
    if (sens) {
        m_feuille.fixeTexte(r, ChampFeuilleU::Résistance,
                            FormatMasque(ValeurSaisie(résistance), QStringLiteral("0.000")));
        m_feuille.fixeTexte(r, ChampFeuilleU::Composant, DésignationLameAir(code, m_ventilation));
        m_feuille.fixeTexte(r, ChampFeuilleU::Données, DonnéesMatériauAir());
        // A strongly ventilated layer is exempt from the refusal above although its resistance is
        // "0.00"; its resistance cells are left blank, while its label and material data stay.
        if (ventilée) {
            m_feuille.fixeTexte(r, ChampFeuilleU::Conductivité, QString());
            m_feuille.fixeTexte(r, ChampFeuilleU::RésistanceSuperficielle, QString());
            m_feuille.fixeTexte(r, ChampFeuilleU::Résistance, QString());
        } else if (*sens != SensFlux::Ascendant) {
            // λ is derived from the rounded cells, so that the row agrees with itself: 0.050 /
            // 0.180 gives 0.278. The refusal above keeps the divisor from being zero.
            const double d = ValeurSaisie(m_feuille.texte(r, ChampFeuilleU::Épaisseur));
            const double rés = ValeurSaisie(m_feuille.texte(r, ChampFeuilleU::Résistance));
            m_feuille.fixeTexte(r, ChampFeuilleU::Conductivité, FormatMasque(d / rés, QStringLiteral("0.000")));
        }
    }
    m_feuille.marqueCalculée(r, ChampFeuilleU::Épaisseur);
    m_feuille.marqueCalculée(r, ChampFeuilleU::Conductivité);
    // The row does not change, so the next write, which asks for ligneGrille again, reaches the
    // same layer.
    m_feuille.fixeCelluleCourante(r, ChampFeuilleU::Conductivité);
    return true;
}
