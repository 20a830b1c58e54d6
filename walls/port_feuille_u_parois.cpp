/*
 * Gives component pickers access to the U-value sheet, with fields in place of column numbers.
 * Reads go straight through; each change to the sheet is followed by `signaleChangement`, which
 * runs the callback before the method returns. The sheet and services are held by reference and
 * must outlive the port.
 */
#include "walls/port_feuille_u_parois.h"

#include "walls/calcul_coef_u.h"
#include "walls/feuille_u.h"

namespace {

struct FeuilleGardée : PortFeuilleU::État {
    explicit FeuilleGardée(const FeuilleU& f) : feuille(f) {}
    FeuilleU feuille;
};

} // namespace

// Les champs du port sont les colonnes de la feuille.
static_assert(int(ChampFeuilleU::Code) == ColonneU::Code);
static_assert(int(ChampFeuilleU::Composant) == ColonneU::Composant);
static_assert(int(ChampFeuilleU::Épaisseur) == ColonneU::Épaisseur);
static_assert(int(ChampFeuilleU::Conductivité) == ColonneU::Conductivité);
static_assert(int(ChampFeuilleU::RésistanceSuperficielle) == ColonneU::RésistanceSuperficielle);
static_assert(int(ChampFeuilleU::Résistance) == ColonneU::Résistance);
static_assert(int(ChampFeuilleU::Données) == ColonneU::Données);

int PortFeuilleUParois::ligneCourante() const
{
    return m_feuille.LigneCourante;
}

int PortFeuilleUParois::ligneGrille() const
{
    // The grid's own row, which can differ from `LigneCourante`: a cell search moves the first and
    // leaves the second.
    return m_feuille.grille.ligneCourante();
}

bool PortFeuilleUParois::ligneÉditable(int ligne) const
{
    // Accepts rows from `LignesFixes` up to the last one, and does not look at whether the cell is
    // an input cell. The writing methods do not call it.
    return ligne >= FeuilleU::LignesFixes && ligne < m_feuille.lignes();
}

QString PortFeuilleUParois::texte(int ligne, ChampFeuilleU champ) const
{
    // The cast gives the right column only while the assertions above hold.
    return m_feuille.texte(ligne, int(champ));
}

void PortFeuilleUParois::fixeTexte(int ligne, ChampFeuilleU champ, const QString& texte)
{
    m_feuille.fixeTexte(ligne, int(champ), texte);
    signaleChangement();
}

void PortFeuilleUParois::marqueSaisie(int ligne, ChampFeuilleU champ)
{
    m_feuille.fixeFond(ligne, int(champ), m_feuille.CouleurSaisie);
    signaleChangement();
}

void PortFeuilleUParois::marqueCalculée(int ligne, ChampFeuilleU champ)
{
    // The background is more than decoration: the cell searches stop on `CouleurSaisie`, so a cell
    // marked as calculated is passed over.
    m_feuille.fixeFond(ligne, int(champ), m_feuille.CouleurInterface);
    signaleChangement();
}

void PortFeuilleUParois::fixeCelluleCourante(int ligne, ChampFeuilleU champ)
{
    m_feuille.grille.fixeCellule(ligne, int(champ));
    signaleChangement();
}

void PortFeuilleUParois::recalculeBloc()
{
    CalculCoefUParoi(m_feuille, m_services);
    signaleChangement();
}

std::unique_ptr<PortFeuilleU::État> PortFeuilleUParois::garde() const
{
    return std::make_unique<FeuilleGardée>(m_feuille);
}

void PortFeuilleUParois::remet(const État& état)
{
    if (const auto* gardée = dynamic_cast<const FeuilleGardée*>(&état)) {
        m_feuille = gardée->feuille;
        // Signalled only when the sheet was really replaced.
        signaleChangement();
    }
}

void PortFeuilleUParois::signaleChangement()
{
    // Calling an empty `std::function` throws, and the callback is optional.
    if (m_changée)
        m_changée();
}
