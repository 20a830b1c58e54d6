#include "heatloss/etude_deperditions.h"

#include "core/sections_dessin.h"

#include <limits>

using namespace DispositionPertes;

ParoisDuProjet::ParoisDuProjet()
    : FeuilleBaiesParoi(LignesGrilleBaies, ColonnesGrilleBaies, 1, 0)
{
}

void ParoisDuProjet::range(const QString& nature, const QString& désignation, const QString& u)
{
    const QString entrée = QStringLiteral("%1, (%2 W/m².K)").arg(désignation, u);
    if (nature == u"Mur Ext." || nature == u"Mur Int.") {
        typesParoi.ajoute(entrée);
    } else if (nature == u"Fen. Porte et Porte-fen.") {
        if (CompteurTypesBaies < std::numeric_limits<qint16>::max())
            ++CompteurTypesBaies;
        FeuilleBaiesParoi.fixeTexte(CompteurTypesBaies, 0, entrée);
    } else if (nature.left(5) == u"Plan.") {
        catégoriesPlancher.ajoute(entrée);
    } else if (nature.left(5) == u"Plaf.") {
        catégoriesPlafond.ajoute(entrée);
    }
}

void ParoisDuProjet::videListes()
{
    typesParoi.vide();
    catégoriesPlancher.vide();
    catégoriesPlafond.vide();
    CompteurTypesBaies = 0;
}

void ParoisDuProjet::nouveauDessin()
{
    FeuilleBaiesParoi.vide();
    typesParoi.vide();
    typesParoi.ajoute(InviteTypesParoi());
    typesParoi.choisit(0);
}

void ParoisDuProjet::prépareGrilleBaies(Couleur couleurInterface, Couleur couleurSaisie)
{
    Grille& g = FeuilleBaiesParoi;
    FixeFondGrille(g, couleurInterface);
    for (int l = 1; l < g.lignes(); ++l)
        g.format(l, 1).couleurFond = couleurSaisie;
    for (int c = 0; c < g.colonnes(); ++c) {
        FormatCellule& f = g.format(0, c);
        f.alignement = AlignementCellule::CentreCentre;
        f.gras = true;
        f.couleurFond = couleurInterface;
    }
    g.fixeLargeurColonne(0, 6910);
    g.fixeTexte(0, 0, QStringLiteral("Désignation"));
    g.fixeLargeurColonne(1, 400);
    g.fixeTexte(0, 1, QStringLiteral("Nb"));
}

QString ParoisDuProjet::InviteTypesParoi()
{
    return QStringLiteral("Charger la liste de parois du projet - Bouton Bibliothèque générale - ci-dessous.");
}

ÉtudeDéperditions::ÉtudeDéperditions()
{
    for (int i = 0; i < NombreGrilles; ++i)
        m_grilles.append(Grille(2, 2, 0, 0));
}

void ÉtudeDéperditions::nouveauDessin()
{
    for (Grille& g : m_grilles)
        g.vide();
    parois.nouveauDessin();
}

QString ÉtudeDéperditions::région() const
{
    return FeuilleDéperditions().texte(LigneRégion, PremièreColonneValeur);
}

QString ÉtudeDéperditions::département() const
{
    return FeuilleDéperditions().texte(LigneDépartement, PremièreColonneValeur);
}

QString ÉtudeDéperditions::commune() const
{
    return FeuilleDéperditions().texte(LigneCommune, PremièreColonneValeur);
}

QString ÉtudeDéperditions::altitude() const
{
    return FeuilleDéperditions().texte(LigneAltitude, PremièreColonneValeur);
}

QString ÉtudeDéperditions::donnéesSite() const
{
    // Par son numéro plat, comme le choix de la commune l'écrit.
    const Grille& g = FeuilleDéperditions();
    return g.texte(LigneAltitude * g.colonnes() + g.colonnes() - 1);
}

QString ÉtudeDéperditions::températureExtérieure() const
{
    return FeuilleDéperditions().texte(LigneTempératureExt, PremièreColonneValeur);
}
