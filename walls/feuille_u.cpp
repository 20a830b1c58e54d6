/*
 * Builds the grid of the U coefficient sheet and gives access to its cells by row and column or by
 * flat number. The constructor and `vide` both start from a new grid and hand it to
 * `FeuilleUConstruction`, which sets the size, default font, merging, titles, widths and heights.
 * `MiseEnPageBibliothèque` works on a grid already filled: it rewrites titles, widths and heights
 * but leaves the number of rows and the wall texts alone. Both write titles through
 * `CelluleIndex`, so they depend on the column count the grid has at that moment.
 */
#include "walls/feuille_u.h"

#include "core/nombres.h"

namespace {

// Largeurs des colonnes de la feuille vide, en twips.
constexpr int LargeursVide[FeuilleU::Colonnes] = {10, 5200, 650, 590, 450, 450, 6500, 680, 620, 1000, 900, 900, 900, 10};
// Largeurs de la vue de bibliothèque : « Teinte », « Code », « m » et « S » cachées.
constexpr int LargeursBibliothèque[FeuilleU::Colonnes] = {10, 5200, 0, 0, 0, 0, 6500, 680, 620, 1000, 900, 900, 900, 10};

constexpr double TaillePolice = 10;
constexpr double TailleUnités = 8;

// Alignement et taille des cellules de titre (lignes 1 et 2) : colonnes 4 à 12 centrées,
// unités de la ligne 2 en 8 points dans les colonnes 8 à 12.
void metEnFormeTitres(Grille& g)
{
    for (int c = 4; c <= 12; ++c) {
        g.format(1, c).alignement = AlignementCellule::CentreCentre;
        g.format(2, c).alignement = AlignementCellule::CentreCentre;
    }
    for (int c = 8; c <= 12; ++c)
        g.format(2, c).taille = TailleUnités;
}

} // namespace

QStringList TitresLigne1FeuilleU()
{
    return {QString(),
            QString(35, u' ') + QStringLiteral("Paroi"),
            QStringLiteral("Teinte"),
            QStringLiteral("Code"),
            QStringLiteral("m"),
            QStringLiteral("S"),
            QStringLiteral("Composant"),
            QStringLiteral("d"),
            QString(QChar(0x03BB)),
            QStringLiteral("Rsi et Rse"),
            QStringLiteral("R"),
            QStringLiteral("U jour"),
            QStringLiteral("U nuit"),
            QString()};
}

// Starts from the row 1 titles and replaces only columns 7 to 12, so columns 1 to 6, the merged
// ones, hold the same text in both title rows.
QStringList TitresLigne2FeuilleU()
{
    QStringList t = TitresLigne1FeuilleU();
    t[7] = QStringLiteral("(m)");
    t[8] = QStringLiteral("W/(m.K)");
    t[9] = QStringLiteral("(m².K)/W");
    t[10] = QStringLiteral("(m².K)/W");
    t[11] = QStringLiteral("W/(m².K)");
    t[12] = QStringLiteral("W/(m².K)");
    return t;
}

FeuilleU::FeuilleU()
    : grille(LignesVide, Colonnes, LignesFixes, 0)
{
    FeuilleUConstruction(*this);
}

double FeuilleU::valeur(int ligne, int colonne) const
{
    return ValeurSaisie(texte(ligne, colonne));
}

// Only the ordinary space is skipped: a tab or a non-breaking space makes the cell count as
// filled. An empty text never enters the loop and is blank.
bool FeuilleU::estBlanche(int ligne, int colonne) const
{
    const QString t = texte(ligne, colonne);
    for (QChar c : t)
        if (c != u' ')
            return false;
    return true;
}

Couleur FeuilleU::fond(int ligne, int colonne) const
{
    return grille.format(ligne, colonne).couleurFond;
}

void FeuilleU::fixeFond(int ligne, int colonne, Couleur c)
{
    if (grille.contient(ligne, colonne))
        grille.format(ligne, colonne).couleurFond = c;
}

void FeuilleU::fixeCouleurTexte(int ligne, int colonne, Couleur c)
{
    if (grille.contient(ligne, colonne))
        grille.format(ligne, colonne).couleurTexte = c;
}

void FeuilleU::fixeGras(int ligne, int colonne, bool gras)
{
    if (grille.contient(ligne, colonne))
        grille.format(ligne, colonne).gras = gras;
}

// The background colour itself carries the state, compared for exact equality: repainting a cell
// also changes whether it takes an entry. The bounds test comes first, so `fond` is asked only
// about cells of the grid.
bool FeuilleU::estSaisie(int ligne, int colonne) const
{
    return grille.contient(ligne, colonne) && fond(ligne, colonne) == CouleurSaisie;
}

// With 14 columns, row 1 column 7 gives 1 × 14 + 7 = 21. A number kept across a change of column
// count would point to another cell.
qint32 FeuilleU::CelluleIndex(int ligne, int colonne) const
{
    return qint32(ligne) * grille.colonnes() + colonne;
}

void FeuilleU::vide()
{
    // A new grid is needed because `FeuilleUConstruction` alone keeps the texts of rows 3 to 39.
    // The mode, the active sheet index and the two colours are not reset.
    grille = Grille(LignesVide, Colonnes, LignesFixes, 0);
    FeuilleUConstruction(*this);
    LigneCourante = ColonneCouranteU = 0;
    LigneDébutBloc = LigneFinBloc = 0;
    ListeTypeOuverte = false;
}

void FeuilleUConstruction(FeuilleU& feuille)
{
    Grille& g = feuille.grille;
    g.tailleParDéfaut = TaillePolice;
    g.fixeLignes(FeuilleU::LignesVide);
    // The column count must be set before the titles, whose flat numbers are computed from it.
    g.fixeColonnes(FeuilleU::Colonnes);
    g.fixeColonnesFixes(0);
    g.fixeLignesFixes(FeuilleU::LignesFixes);
    // This pass covers every cell, title rows included, so it has to come before
    // `metEnFormeTitres`, which lowers the units to the smaller size.
    for (int l = 0; l < g.lignes(); ++l)
        for (int c = 0; c < g.colonnes(); ++c)
            g.format(l, c).taille = TaillePolice;
    g.modeFusion = FusionCellules::ColonnesSeules;
    for (int c = 0; c < g.colonnes(); ++c)
        g.fixeFusionColonne(c, c >= 1 && c <= 6);
    const QStringList titres1 = TitresLigne1FeuilleU();
    const QStringList titres2 = TitresLigne2FeuilleU();
    for (int c = 1; c <= 12; ++c) {
        feuille.fixeTexteIndex(feuille.CelluleIndex(1, c), titres1[c]);
        feuille.fixeTexteIndex(feuille.CelluleIndex(2, c), titres2[c]);
    }
    for (int c = 0; c < FeuilleU::Colonnes; ++c)
        g.fixeLargeurColonne(c, LargeursVide[c]);
    metEnFormeTitres(g);
    g.fixeHauteurLigne(0, FeuilleU::HauteurLigne0);
    for (int l = 1; l < g.lignes(); ++l)
        g.fixeHauteurLigne(l, FeuilleU::HauteurLigne);
    g.fixeCellule(2, 12);
}

void MiseEnPageBibliothèque(FeuilleU& feuille)
{
    Grille& g = feuille.grille;
    if (g.colonnes() < FeuilleU::Colonnes)
        return; // une grille qui n'a pas les colonnes de la feuille garde ce qu'elle a
    QStringList titres1 = TitresLigne1FeuilleU();
    QStringList titres2 = TitresLigne2FeuilleU();
    titres1[1] = titres2[1] = QStringLiteral("Paroi");
    // The early return protects this loop: with 12 columns, row 1 column 12 would give 24, which
    // is row 2 column 0, and titles would land in the wrong cells.
    for (int c = 1; c <= 12; ++c) {
        feuille.fixeTexteIndex(feuille.CelluleIndex(1, c), titres1[c]);
        feuille.fixeTexteIndex(feuille.CelluleIndex(2, c), titres2[c]);
    }
    for (int c = 0; c < FeuilleU::Colonnes; ++c)
        g.fixeLargeurColonne(c, LargeursBibliothèque[c]);
    metEnFormeTitres(g);
    g.fixeHauteurLigne(0, FeuilleU::HauteurLigne0);
    for (int l = 1; l < g.lignes(); ++l)
        g.fixeHauteurLigne(l, FeuilleU::HauteurLigne);
}
