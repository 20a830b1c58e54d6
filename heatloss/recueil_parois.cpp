/*
 * Finds a project's wall, window, door, floor and ceiling types by their display text. The index
 * maps each text to a row number only, and the cells are read from the grid at each call. The grid
 * must therefore outlive the index, which has to be rebuilt once rows move or a designation or U
 * changes.
 */
#include "heatloss/recueil_parois.h"

#include "core/grille.h"
#include "core/nombres.h"
#include "heatloss/etude_deperditions.h"

QString TexteTypeParoi(const QString& désignation, const QString& u)
{
    // The U goes in as written, so "0.4" and "0.40" name two different types.
    return désignation + QStringLiteral(", (") + u + QStringLiteral(" W/m².K)");
}

RecueilIndexé::RecueilIndexé(const Grille& recueil)
    : m_recueil(recueil)
{
    m_lignes.reserve(recueil.lignes());
    // `insert` remplace : rangées de la dernière à la première, la première l'emporte.
    for (int l = recueil.lignes() - 1; l >= 0; --l)
        m_lignes.insert(TexteTypeParoi(recueil.texte(l, ColonneRecueil::Désignation), recueil.texte(l, ColonneRecueil::U)), l);
}

QString RecueilIndexé::nature(int ligne) const
{
    return m_recueil.texte(ligne, ColonneRecueil::Nature);
}

QString RecueilIndexé::u(int ligne) const
{
    return m_recueil.texte(ligne, ColonneRecueil::U);
}

double RecueilIndexé::valeurU(int ligne) const
{
    return ValeurNumérique(m_recueil.texte(ligne, ColonneRecueil::U));
}

double RecueilIndexé::surfaceUnitaire(int ligne) const
{
    return ValeurNumérique(m_recueil.texte(ligne, ColonneRecueil::Surface));
}

bool ChercheSurfaceMenuiserie(const RecueilIndexé& recueil, const QString& nom, double& surface, double& u)
{
    const int l = recueil.ligne(nom);
    if (l < 0)
        return false;
    surface = recueil.surfaceUnitaire(l);
    u = recueil.valeurU(l);
    return true;
}

bool ChercheUPlancher(const RecueilIndexé& recueil, QString& référence, const QString& nom, double& u)
{
    const int l = recueil.ligne(nom);
    if (l < 0)
        return false;
    référence = recueil.nature(l);
    u = recueil.valeurU(l);
    return true;
}

bool ChercheUPlafond(const RecueilIndexé& recueil, const QString& nom, double& u)
{
    // The text alone decides: the row's nature is not checked, and with equal texts the lowest row
    // answers, whatever its nature.
    const int l = recueil.ligne(nom);
    if (l < 0)
        return false;
    u = recueil.valeurU(l);
    return true;
}
