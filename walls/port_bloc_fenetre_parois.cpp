/*
 * Forwards the window-block interface to a `FeuilleU` and its services, held by reference, so both
 * must outlive the port. Rows and columns pass through as plain numbers, without conversion. A
 * caller can take a copy with `garde`, change the sheet, then go back with `remet`.
 */
#include "walls/port_bloc_fenetre_parois.h"

#include "walls/calcul_coef_u.h"
#include "walls/feuille_u.h"

namespace {

struct FeuilleGardée : PortBlocFenêtre::État {
    explicit FeuilleGardée(const FeuilleU& f) : feuille(f) {}
    FeuilleU feuille;
};

} // namespace

// These values must match because `texte` and `fixeTexte` hand the caller's column number straight
// to the sheet, even where the names differ (`Valeur` is `RésistanceSuperficielle`).
static_assert(int(ColonneBloc::Cachée) == ColonneU::Cachée);
static_assert(int(ColonneBloc::Nom) == ColonneU::Paroi);
static_assert(int(ColonneBloc::Absorption) == ColonneU::Teinte);
static_assert(int(ColonneBloc::FacteurSolaire) == ColonneU::FacteurSolaire);
static_assert(int(ColonneBloc::Libellé) == ColonneU::Composant);
static_assert(int(ColonneBloc::Valeur) == ColonneU::RésistanceSuperficielle);
static_assert(int(ColonneBloc::Transmission) == ColonneU::Données);

int PortBlocFenêtreParois::ligneCourante() const
{
    return m_feuille.LigneCourante;
}

QString PortBlocFenêtreParois::texte(int ligne, int colonne) const
{
    return m_feuille.texte(ligne, colonne);
}

void PortBlocFenêtreParois::fixeTexte(int ligne, int colonne, const QString& texte)
{
    m_feuille.fixeTexte(ligne, colonne, texte);
}

void PortBlocFenêtreParois::retireLignes(int ligne, int nombre)
{
    Grille& g = m_feuille.grille;
    if (nombre <= 0 || ligne < FeuilleU::LignesFixes || ligne >= g.lignes())
        return;
    const int colonneAvant = g.colonneCourante();
    // Goes top down so that a row is read before it is overwritten: with 20 rows, `ligne` 10 and
    // `nombre` 3, row 13 goes to 10, and so on until 19 goes to 16.
    for (int i = ligne; i < g.lignes() - nombre; ++i)
        for (int j = 0; j < g.colonnes(); ++j) {
            FormatCellule& source = g.format(i + nombre, j);
            FormatCellule& cible = g.format(i, j);
            cible.couleurFond = source.couleurFond;
            cible.alignement = source.alignement;
            cible.couleurTexte = source.couleurTexte;
            cible.gras = source.gras;
            source.couleurFond = Couleurs::SystèmeFenêtre;
            g.fixeTexte(i, j, g.texte(i + nombre, j));
        }
    // A `nombre` that runs past the end only cuts from `ligne`: 20 rows, `ligne` 18, `nombre` 5
    // leaves 18.
    g.fixeLignes(std::max(g.lignes() - nombre, ligne));
    if (g.lignes() <= m_feuille.LigneCourante)
        g.fixeLignes(m_feuille.LigneCourante + 1);
    g.fixeCellule(m_feuille.LigneCourante, colonneAvant);
}

void PortBlocFenêtreParois::fixeDessin(bool oui)
{
    m_feuille.grille.redessin = oui;
}

void PortBlocFenêtreParois::recalculeBloc(int ligne)
{
    // The calculation is not given a row, so the grid is placed on it first.
    m_feuille.grille.fixeLigneCourante(ligne);
    CalculCoefUParoi(m_feuille, m_services);
}

std::unique_ptr<PortBlocFenêtre::État> PortBlocFenêtreParois::garde() const
{
    return std::make_unique<FeuilleGardée>(m_feuille);
}

void PortBlocFenêtreParois::remet(const État& état)
{
    // A state of another type is ignored and the sheet stays as it is.
    if (const auto* gardée = dynamic_cast<const FeuilleGardée*>(&état))
        m_feuille = gardée->feuille;
}
