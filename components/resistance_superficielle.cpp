/*
 * Computes a surface resistance from a set of text fields and writes it into the grid's current
 * row. The fields in m_cases are both the inputs and the results: calcule parses some of them and
 * overwrites others. ouvre must come first, as it chooses the face and the starting values from
 * the row's label; edits then pass through fixeTexte, and valide writes whatever text the Rs field
 * holds.
 */
#include "components/resistance_superficielle.h"

#include "components/port_feuille_u.h"
#include "core/messages.h"
#include "core/nombres.h"

#include <cmath>

namespace {

constexpr double Sigma = 5.67e-8;

using F = FaceRésistance;

} // namespace

RésistanceSuperficielle::RésistanceSuperficielle(PortFeuilleU& feuille, Messages& messages)
    : m_feuille(feuille)
    , m_messages(messages)
{
}

// The order matters. Changing Tm, Hro or V runs calcule while m_face is still the exterior face
// set by ouvre, which overwrites Ha with 4 + 4v. Ha therefore comes after V, or the 2.5 of an
// interior wall would be lost. The results of these intermediate runs are replaced by the last
// calcule in ouvre.
void RésistanceSuperficielle::applique(const Préréglage& p)
{
    fixeTexte(CaseRs::Tm, QString::fromUtf8(p.tm));
    fixeTexte(CaseRs::Hro, QString::fromUtf8(p.hro));
    fixeTexte(CaseRs::E, QString::fromUtf8(p.e));
    fixeTexte(CaseRs::Hr, QString::fromUtf8(p.hr));
    fixeTexte(CaseRs::V, QString::fromUtf8(p.v));
    fixeTexte(CaseRs::Ha, QString::fromUtf8(p.ha));
    fixeTexte(CaseRs::Rs, QString::fromUtf8(p.rs));
    m_ventActif = p.ventActif;
    m_face = p.face;
}

void RésistanceSuperficielle::ouvre()
{
    static constexpr Préréglage Conception{"0", "4.6", "0.9", "4.14", "4", "20", "0.040", true, F::Extérieure};
    static constexpr Préréglage MurIntérieur{"20", "5.7", "0.9", "5.13", "", "2.5", "0.131", false, F::Intérieure};
    static constexpr Préréglage Plancher{"20", "5.7", "0.9", "5.13", "", "0.7", "0.170", false, F::Intérieure};
    static constexpr Préréglage Plafond{"20", "5.7", "0.9", "5.13", "", "5.0", "0.100", false, F::Intérieure};
    static constexpr Préréglage SortieMurIntérieur{"20", "5.7", "0.9", "5.13", "", "2.5", "0.130", false,
                                                   F::Intérieure};
    static constexpr Préréglage SortieSousSol{"10", "5.7", "0.9", "5.13", "", "0.7", "0.170", false, F::Intérieure};

    // Assigned directly rather than through fixeTexte, so no calculation runs on half-filled
    // fields.
    m_cases = {QStringLiteral("0"),    QStringLiteral("4.6"), QStringLiteral("0.9"),  QStringLiteral("4.14"),
               QStringLiteral("4"),    QStringLiteral("20"),  QStringLiteral("0.040")};
    m_ventActif = true;
    m_entête = EntêteFaceExtérieure;
    m_face = F::Extérieure;

    const QString L = m_feuille.texte(m_feuille.ligneGrille(), ChampFeuilleU::Composant);
    if (L.left(19) == QStringLiteral("Résistance d'entrée")) {
        m_entête = EntêteFaceIntérieure;
        // The prefix has 19 characters and a space follows, so the kind starts at index 20:
        // "Résistance d'entrée mur extérieur" gives "mur exté". The constants compared below must
        // keep exactly 8 characters, trailing space included.
        const QString genre = L.mid(20, 8);
        if (genre == u"mur exté" || genre == u"mur inté")
            applique(MurIntérieur);
        else if (genre == u"plancher")
            applique(Plancher);
        else if (genre == u"plafond ")
            applique(Plafond);
        else
            applique(Conception);
    }
    if (L.left(20) == QStringLiteral("Résistance de sortie")) {
        m_entête = EntêteFaceExtérieure;
        // Seventeen characters are needed because the first eight, "plancher", do not tell a floor
        // over the outside from one over a basement or a crawl space.
        const QString plancher = L.mid(21, 17);
        if (L.mid(21, 8) == u"mur inté") {
            m_entête = EntêteFaceIntérieure;
            applique(SortieMurIntérieur);
        } else if (plancher == u"plancher sur exté") {
            applique(Conception);
        } else if (plancher == u"plancher sur sous" || plancher == u"plancher sur vide") {
            m_entête = EntêteFaceIntérieure;
            // With Tm 10, e 0.9 and ha 0.7, the final calculation shows 1 / (4.634 + 0.7) = 0.187,
            // not the preset 0.170.
            applique(SortieSousSol);
        } else {
            applique(Conception);
        }
    }
    // Ce que la fenêtre montre suit ses propres cases : Rs (et hro, hr, ha d'une face
    // extérieure) est calculé des valeurs préréglées, pour la face finale. Le Rs arrondi
    // d'un préréglage (0.040, quand 0 °C, e 0.9 et 4 m/s donnent 0.041) n'est donc ni
    // montré, ni écrit par « Valider » sans saisie.
    calcule();
}

// A value typed into Hro is replaced at once by the one derived from Tm, whereas a typed Rs stays
// until the next calculation and can be written by valide.
void RésistanceSuperficielle::fixeTexte(CaseRs c, const QString& texte)
{
    QString& t = m_cases[std::size_t(c)];
    if (t == texte)
        return;
    t = texte;
    if (c == CaseRs::Tm || c == CaseRs::Hro || c == CaseRs::V)
        calcule();
}

// Results go straight into m_cases, since fixeTexte would start the calculation again from within.
// Only the displayed texts are rounded; hro and hr go on at full precision. For Tm 20, e 0.9 and
// an interior ha of 2.5: hro 5.714, hr 5.142, Rs = 1 / 7.642 = 0.131.
void RésistanceSuperficielle::calcule()
{
    const double tm = ValeurSaisie(texte(CaseRs::Tm));
    const double hro = 4 * Sigma * std::pow(tm + 273.15, 3);
    m_cases[std::size_t(CaseRs::Hro)] = FormatMasque(hro, QStringLiteral("#0.00"));
    const double hr = hro * ValeurSaisie(texte(CaseRs::E));
    m_cases[std::size_t(CaseRs::Hr)] = FormatMasque(hr, QStringLiteral("#0.00"));
    double ha = 0;
    if (m_face == F::Extérieure) {
        ha = 4 + 4 * ValeurSaisie(texte(CaseRs::V));
        m_cases[std::size_t(CaseRs::Ha)] = FormatMasque(ha, QStringLiteral("#0.0"));
    } else {
        // On an interior face ha is an input, read from its field and left as typed.
        ha = ValeurSaisie(texte(CaseRs::Ha));
    }
    // The second test also catches a sum so small that its inverse overflows, or one that is not a
    // number. An interior face with e and ha both at 0 ends here; Rs is emptied, which makes
    // valide refuse.
    if (hr + ha == 0 || !std::isfinite(1 / (hr + ha))) {
        m_cases[std::size_t(CaseRs::Rs)].clear();
        m_messages.affiche(QStringLiteral("La somme hr + ha est nulle : la résistance superficielle ne peut pas "
                                          "être calculée.\nVérifiez l'émissivité et la vitesse du vent."),
                           BoutonsMessage::Ok, IcôneMessage::Exclamation, QStringLiteral("Vestrane"));
        return;
    }
    m_cases[std::size_t(CaseRs::Rs)] = FormatMasque(1 / (hr + ha), QStringLiteral("0.000"));
}

// False only means that Rs is blank; the text is otherwise written as it stands, without being
// parsed.
bool RésistanceSuperficielle::valide()
{
    const QString rs = texte(CaseRs::Rs).trimmed();
    if (rs.isEmpty()) {
        m_messages.affiche(QStringLiteral("Aucune résistance superficielle n'est calculée : rien n'est écrit dans "
                                          "la feuille."),
                           BoutonsMessage::Ok, IcôneMessage::Exclamation, QStringLiteral("Vestrane"));
        return false;
    }
    const int r = m_feuille.ligneGrille();
    // A row that is not editable receives nothing, but the block is still recalculated and the
    // result is true.
    if (m_feuille.ligneÉditable(r)) {
        m_feuille.fixeTexte(r, ChampFeuilleU::RésistanceSuperficielle, rs);
        m_feuille.fixeTexte(r, ChampFeuilleU::Résistance, rs);
    }
    m_feuille.recalculeBloc();
    return true;
}
