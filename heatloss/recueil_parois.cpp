#include "heatloss/recueil_parois.h"

#include "core/grille.h"
#include "core/nombres.h"

QString TexteTypeParoi(const QString& désignation, const QString& u)
{
    return désignation + QStringLiteral(", (") + u + QStringLiteral(" W/m².K)");
}

RecueilIndexé::RecueilIndexé(const Grille& recueil)
    : m_recueil(recueil)
{
    m_lignes.reserve(recueil.lignes());
    // `insert` remplace : rangées de la dernière à la première, la première l'emporte.
    for (int l = recueil.lignes() - 1; l >= 0; --l)
        m_lignes.insert(TexteTypeParoi(recueil.texte(l, 1), recueil.texte(l, 2)), l);
}

QString RecueilIndexé::nature(int ligne) const
{
    return m_recueil.texte(ligne, 0);
}

QString RecueilIndexé::u(int ligne) const
{
    return m_recueil.texte(ligne, 2);
}

double RecueilIndexé::valeurU(int ligne) const
{
    return ValeurNumérique(m_recueil.texte(ligne, 2));
}

double RecueilIndexé::surfaceUnitaire(int ligne) const
{
    return ValeurNumérique(m_recueil.texte(ligne, 3));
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
    const int l = recueil.ligne(nom);
    if (l < 0)
        return false;
    u = recueil.valeurU(l);
    return true;
}
