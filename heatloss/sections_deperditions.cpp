#include "heatloss/sections_deperditions.h"

#include "core/sections_dessin.h"
#include "heatloss/etude_deperditions.h"
#include "heatloss/listes_parois_projet.h"

#include <limits>

using namespace DispositionPertes;
namespace {

// Le site : lignes 2 à 6 de la feuille des déperditions, colonnes 0 à 9.
constexpr int ColonnesSite = 10;

QString LieuCelluleSite(int ligne, int colonne, int)
{
    return QStringLiteral("la cellule (ligne %1, colonne %2) du site").arg(ligne).arg(colonne);
}

QString LieuNombreTypesBaies(int, int, int)
{
    return QStringLiteral("le nombre de types de baies");
}

// La taille d'une grille : son nombre de lignes (0), puis de colonnes (1).
QString LieuTailleRecueil(int colonnes, int, int)
{
    return colonnes ? QStringLiteral("le nombre de colonnes du recueil de parois")
                    : QStringLiteral("le nombre de lignes du recueil de parois");
}

QString LieuCelluleRecueil(int ligne, int colonne, int)
{
    return QStringLiteral("la cellule (ligne %1, colonne %2) du recueil de parois").arg(ligne).arg(colonne);
}

QString LieuCelluleBaies(int ligne, int colonne, int)
{
    return QStringLiteral("la cellule (ligne %1, colonne %2) de la grille des baies").arg(ligne).arg(colonne);
}

QString LieuTailleBibliothèque(int colonnes, int, int)
{
    return colonnes ? QStringLiteral("le nombre de colonnes de la bibliothèque de parois du projet")
                    : QStringLiteral("le nombre de lignes de la bibliothèque de parois du projet");
}

QString LieuCelluleBibliothèque(int ligne, int colonne, int propriété)
{
    return QStringLiteral("la cellule (ligne %1, colonne %2) de la bibliothèque de parois du projet, %3")
        .arg(QString::number(ligne), QString::number(colonne),
             propriété < PropriétésFormatCellule ? NomPropriétéFormat(propriété) : QStringLiteral("texte"));
}

} // namespace

// --- Site ----------------------------------------------------------------------------------

void ÉcritSite(ÉcrivainDessin& e, const ÉtudeDéperditions& d)
{
    e.textesCellules(d.FeuilleDéperditions(), PremièreLigneSite, DernièreLigneSite, ColonnesSite);
}

bool LitSite(LecteurDessin& l, ÉtudeDéperditions& d)
{
    Grille& g = d.FeuilleDéperditions();
    AgranditGrille(g, DernièreLigneSite + 1, ColonnesSite);
    return l.textesCellules(g, PremièreLigneSite, DernièreLigneSite, ColonnesSite, LieuCelluleSite);
}

// --- Nombre de types de baies --------------------------------------------------------------

void ÉcritNombreTypesBaies(ÉcrivainDessin& e, const ParoisDuProjet& p)
{
    e.texte(p.NombreTypesBaies);
}

bool LitNombreTypesBaies(LecteurDessin& l, ParoisDuProjet& p)
{
    l.lieu(LieuNombreTypesBaies);
    return l.texteDessin(&p.NombreTypesBaies);
}

// --- Recueil des parois --------------------------------------------------------------------

void ÉcritRecueil(ÉcrivainDessin& e, const ÉtudeDéperditions& d)
{
    const Grille& g = d.RecueilParois();
    e.entier(g.lignes());
    e.entier(g.colonnes());
    e.textesCellules(g, 0, g.lignes() - 1, g.colonnes());
}

bool LitRecueil(LecteurDessin& l, ÉtudeDéperditions& d, Couleur couleurInterface)
{
    Grille& g = d.RecueilParois();
    // Deux comptes : de 0 à ce qu'une grille peut tenir.
    qint64 lignes = 0, colonnes = 0;
    l.lieu(LieuTailleRecueil, 0);
    if (!l.entier(&lignes, 0, std::numeric_limits<int>::max()))
        return false;
    l.lieu(LieuTailleRecueil, 1);
    if (!l.entier(&colonnes, 0, std::numeric_limits<int>::max()))
        return false;
    const qint64 possibles = l.élémentsPossibles();
    if (lignes > possibles || colonnes > possibles || qint64(lignes) * colonnes > possibles)
        return l.incohérent(QStringLiteral("il annonce un recueil de parois de %1 × %2 cellules, plus que le "
                                           "reste du fichier ne peut en tenir")
                                .arg(lignes).arg(colonnes));
    // Préparation : cellules vidées, colonnes 0 et 3 cachées, fond et sélection dans la
    // couleur de l'interface.
    g.videTextes();
    RetailleGrille(g, int(lignes), int(colonnes));
    g.fixeLargeurColonne(0, 0);
    g.fixeLargeurColonne(3, 0);
    FixeFondGrille(g, couleurInterface);
    g.couleurSélection = couleurInterface;
    d.parois.videListes();
    if (!l.textesCellules(g, 0, int(lignes) - 1, int(colonnes), LieuCelluleRecueil))
        return false;
    // Chaque paroi (nature, désignation, colonne 2) rangée dans les listes du projet.
    if (colonnes > 2)
        for (int r = 0; r < lignes; ++r)
            d.parois.range(g.texte(r, 0), g.texte(r, 1), g.texte(r, 2));
    return true;
}

// --- Grille des baies ----------------------------------------------------------------------

void ÉcritBaies(ÉcrivainDessin& e, const ParoisDuProjet& p)
{
    // La ligne 0 : les titres de la mise en page, que la lecture repose ; un dessin relu
    // s'écrit de nouveau aux mêmes octets.
    const Grille& g = p.FeuilleBaiesParoi;
    e.texte(ParoisDuProjet::TitreDésignationBaies);
    e.texte(ParoisDuProjet::TitreNombreBaies);
    for (int c = 2; c < ColonnesGrilleBaies; ++c)
        e.texte(g.texte(0, c));
    e.textesCellules(g, 1, LignesGrilleBaies - 1, ColonnesGrilleBaies);
}

bool LitBaies(LecteurDessin& l, ParoisDuProjet& p)
{
    Grille& g = p.FeuilleBaiesParoi;
    if (g.lignes() != LignesGrilleBaies || g.colonnes() != ColonnesGrilleBaies)
        RetailleGrille(g, LignesGrilleBaies, ColonnesGrilleBaies);
    if (!l.textesCellules(g, 0, LignesGrilleBaies - 1, ColonnesGrilleBaies, LieuCelluleBaies))
        return false;
    // La ligne 0 du fichier tient les titres ; ils sont ceux de la mise en page, quoi que le
    // fichier en dise. Les lignes des baies restent celles du fichier.
    p.poseTitresGrilleBaies();
    return true;
}

// --- Bibliothèque de parois du projet ------------------------------------------------------

void ÉcritBibliothèque(ÉcrivainDessin& e, const ÉtudeDéperditions& d, bool tailleSurUneLigne)
{
    e.grilleFormatée(d.FeuilleParoisProjet(), tailleSurUneLigne);
}

bool LitBibliothèque(LecteurDessin& l, ÉtudeDéperditions& d)
{
    Grille& g = d.FeuilleParoisProjet();
    const qint64 possibles = l.élémentsPossibles();
    qint64 lignes = 0, colonnes = 0;
    l.lieu(LieuTailleBibliothèque, 0);
    if (!l.entierDeTête(&lignes, 0, std::numeric_limits<qint32>::max()))
        return false;
    l.lieu(LieuTailleBibliothèque, 1);
    if (!l.entierDeTête(&colonnes, 0, std::numeric_limits<qint32>::max()))
        return false;
    if (lignes > possibles || colonnes > possibles || lignes * colonnes * (PropriétésFormatCellule + 1) > possibles)
        return l.incohérent(QStringLiteral("il annonce une bibliothèque de parois du projet de %1 × %2 "
                                           "cellules, plus que le reste du fichier ne peut en tenir")
                                .arg(lignes).arg(colonnes));
    RetailleGrille(g, int(lignes), int(colonnes));
    for (int r = 0; r < lignes; ++r)
        for (int c = 0; c < colonnes; ++c) {
            FormatCellule f;
            if (!l.format(&f, LieuCelluleBibliothèque, r, c))
                return false;
            l.lieu(LieuCelluleBibliothèque, r, c, PropriétésFormatCellule); // le texte
            QString t;
            if (!l.texteDessin(&t))
                return false;
            g.fixeCellule(r, c);
            g.fixeFormat(r, c, f);
            g.fixeTexte(r, c, t);
        }
    // Les listes des dialogues, refaites du recueil trié par désignation, reprennent l'ordre
    // de la bibliothèque du projet qu'elles avaient avant l'enregistrement.
    RangeListesCommeLaBibliothèque(d.parois, g);
    return true;
}
