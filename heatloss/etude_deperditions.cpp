#include "heatloss/etude_deperditions.h"

#include "core/nombres.h"

#include "core/sections_dessin.h"
#include "heatloss/recueil_parois.h"

#include <limits>

using namespace DispositionPertes;

ParoisDuProjet::ParoisDuProjet()
    : FeuilleBaiesParoi(LignesGrilleBaies, ColonnesGrilleBaies, 1, 0)
{
    // Le premier dessin du programme est un dessin neuf : la liste des types de parois y
    // montre son texte de conception, l'invite à charger la bibliothèque.
    typesParoi.ajoute(InviteTypesParoi());
    typesParoi.choisit(0);
}

void ParoisDuProjet::range(const QString& nature, const QString& désignation, const QString& u)
{
    const QString entrée = TexteTypeParoi(désignation, u);
    // Les murs enterrés aussi, comme les listes du projet les y mettent : un dessin rouvert
    // offre les mêmes types de parois qu'à son enregistrement.
    if (nature == NaturesParoi::MurExtérieur || nature == NaturesParoi::MurIntérieur
        || nature == NaturesParoi::MurEnterré) {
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
    typesRemplacés.clear();
}

void ParoisDuProjet::nouveauDessin()
{
    // La grille des baies garde sa mise en page (ses titres, ses largeurs, ses couleurs), que
    // le dialogue des parois lui a donnée ; ses types s'effacent.
    Grille baies = std::move(FeuilleBaiesParoi);
    for (int l = baies.lignesFixes(); l < baies.lignes(); ++l)
        for (int c = 0; c < baies.colonnes(); ++c)
            baies.fixeTexte(l, c, QString());
    baies.fixeCellule(baies.lignesFixes(), 0);
    *this = ParoisDuProjet();
    FeuilleBaiesParoi = std::move(baies);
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
    g.fixeLargeurColonne(1, 400);
    // Les autres colonnes gardent les données des types (dimensions, composition) : cachées,
    // la grille ne défile pas jusqu'à elles et le clavier ne s'y arrête pas.
    for (int c = 2; c < g.colonnes(); ++c)
        g.fixeLargeurColonne(c, 0);
    poseTitresGrilleBaies();
}

const QString ParoisDuProjet::TitreDésignationBaies = QStringLiteral("Désignation");
const QString ParoisDuProjet::TitreNombreBaies = QStringLiteral("Nb");

void ParoisDuProjet::poseTitresGrilleBaies()
{
    FeuilleBaiesParoi.fixeTexte(0, 0, TitreDésignationBaies);
    FeuilleBaiesParoi.fixeTexte(0, 1, TitreNombreBaies);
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
    // La feuille et le recueil, que leur mise en page refait ; les autres grilles, tirées du
    // dessin ou de la bibliothèque, reviennent à ce qu'elles sont au démarrage.
    for (int i = 0; i < NombreGrilles; ++i) {
        if (i == 0 || i == 1)
            m_grilles[i].vide();
        else
            m_grilles[i] = Grille(2, 2, 0, 0);
    }
    parois.nouveauDessin();
    avertissementsMontrés.clear();
    avertissementsDeLaPièce.clear();
    relevéBaies = {};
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

QString ÉtudeDéperditions::températureExtérieure() const
{
    return FeuilleDéperditions().texte(LigneTempératureExt, PremièreColonneValeur);
}

bool ÉtudeDéperditions::siteChoisi() const
{
    // Une température qui n'est pas un nombre (un ancien dessin) ne donne aucun site : les
    // pertes ne se calculent jamais contre 0 °C.
    return EstNombre(températureExtérieure().trimmed());
}

EntréeRecueil ÉtudeDéperditions::entréeRecueil(int ligne) const
{
    const Grille& g = RecueilParois();
    return {g.texte(ligne, ColonneRecueil::Nature), g.texte(ligne, ColonneRecueil::Désignation),
            g.texte(ligne, ColonneRecueil::U), g.texte(ligne, ColonneRecueil::Surface)};
}

QList<EntréeRecueil> ÉtudeDéperditions::entréesRecueil() const
{
    QList<EntréeRecueil> e;
    for (int l = 0; l < lignesRecueil(); ++l) {
        const EntréeRecueil entrée = entréeRecueil(l);
        if (entrée.désignation.isEmpty())
            break;
        e << entrée;
    }
    return e;
}

QString ÉtudeDéperditions::DonnéesSite() const
{
    return FeuilleDéperditions().texte(LigneAltitude, ColonneDonnées);
}

QStringList ÉtudeDéperditions::cellulesSite() const
{
    const Grille& g = FeuilleDéperditions();
    QStringList cellules;
    for (int l = PremièreLigneSite; l <= DernièreLigneSite; ++l)
        for (int c = 0; c < g.colonnes(); ++c)
            cellules << g.texte(l, c);
    return cellules;
}

int ÉtudeDéperditions::nombreCellulesSite() const
{
    return (DernièreLigneSite - PremièreLigneSite + 1) * FeuilleDéperditions().colonnes();
}

void ÉtudeDéperditions::fixeCellulesSite(const QStringList& cellules)
{
    Grille& g = FeuilleDéperditions();
    qsizetype i = 0;
    for (int l = PremièreLigneSite; l <= DernièreLigneSite; ++l)
        for (int c = 0; c < g.colonnes() && i < cellules.size(); ++c)
            g.fixeTexte(l, c, cellules.at(i++));
}

void ÉtudeDéperditions::fixeTitre(const QString& titre)
{
    for (int c = 0; c <= DernièreColonneLibellé; ++c)
        FeuilleDéperditions().fixeTexte(LigneTitre, c, titre);
}

void ÉtudeDéperditions::ramèneEtRenuméroteBibliothèque(qint16& repère)
{
    Grille& g = FeuilleParoisProjet();
    int dernière = -1;
    for (int l = g.lignes() - 1; l >= 0 && dernière < 0; --l)
        for (int c = 0; c < g.colonnes(); ++c) {
            QString t = g.texte(l, c);
            if (!t.remove(u' ').isEmpty()) {
                dernière = l;
                break;
            }
        }
    g.fixeLignes(dernière + 5);
    for (int l = 0; l < g.lignes(); ++l) {
        if (g.texte(l, 2).isEmpty())
            continue;
        if (repère == std::numeric_limits<qint16>::max())
            repère = 0;
        ++repère;
        g.fixeTexte(l, 0, QString::number(repère).rightJustified(4, u'0'));
    }
}
