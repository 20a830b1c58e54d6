/*
 * Keeps a table of texts and formats in one flat list, row after row, with parallel lists for row
 * heights, column widths and merge flags. Whatever adds, removes or moves a row must change the
 * cells, the heights and the row flags together, or they no longer describe the same row. The
 * constructor, fixeLignes and fixeColonnes go through redimensionne, while the row operations
 * further down edit the lists directly. Operations that can shrink the grid finish with
 * borneCurseur, which brings the current cell, the selection end and the scroll position back
 * inside.
 */
#include "core/grille.h"

#include "core/nombres.h"
#include "core/ordre_francais.h"

#include <algorithm>

Grille::Grille(int lignes, int colonnes, int lignesFixes, int colonnesFixes)
{
    redimensionne(std::max(lignes, 0), std::max(colonnes, 0));
    // The fixed counts are clamped against m_lignes and m_colonnes, so the resize has to come
    // first.
    m_lignesFixes = std::clamp(lignesFixes, 0, m_lignes);
    m_colonnesFixes = std::clamp(colonnesFixes, 0, m_colonnes);
    // The cells were created while both fixed counts were still 0, so they all carry the ordinary
    // colours. Rebuilding them here gives the fixed rows and columns their own.
    vide();
    fixeCellule(m_lignesFixes, m_colonnesFixes);
    m_ligneHaut = m_lignesFixes;
    m_colonneGauche = m_colonnesFixes;
}

void Grille::redimensionne(int lignes, int colonnes)
{
    if (colonnes == m_colonnes) {
        // Même nombre de colonnes : les cellules restent en place, les lignes nouvelles
        // s'ajoutent au bout. Une grille qui grandit ligne après ligne le fait en un temps
        // proportionnel à sa taille.
        m_cellules.resize(qsizetype(std::min(lignes, m_lignes)) * colonnes);
        // m_lignes still holds the old count here, so the loop runs for added rows and does
        // nothing when the grid shrinks.
        for (int l = m_lignes; l < lignes; ++l)
            for (int c = 0; c < colonnes; ++c) {
                Cellule cel;
                cel.format = formatParDéfaut(l, c);
                m_cellules.append(std::move(cel));
            }
    } else {
        // A different column count moves the flat index of the cells after the first row, so the
        // list is rebuilt. Going from 2 to 3 columns, cell (1, 0) moves from index 2 to index 3.
        QList<Cellule> nouvelles;
        nouvelles.resize(qsizetype(lignes) * colonnes);
        for (int l = 0; l < lignes; ++l) {
            for (int c = 0; c < colonnes; ++c) {
                // The new list is addressed with the new column count, while indice() below still
                // uses the old m_colonnes. That member must therefore not change before the copy
                // is finished.
                Cellule& cel = nouvelles[qsizetype(l) * colonnes + c];
                if (l < m_lignes && c < m_colonnes)
                    cel = m_cellules[indice(l, c)];
                else
                    cel.format = formatParDéfaut(l, c);
            }
        }
        m_cellules = std::move(nouvelles);
    }
    m_largeurs.resize(colonnes, largeurParDéfaut);
    m_fusionColonnes.resize(colonnes, false);
    for (int c = m_colonnes; c < colonnes; ++c) {
        m_largeurs[c] = largeurParDéfaut;
        m_fusionColonnes[c] = false;
    }
    m_hauteurs.resize(lignes);
    m_fusionLignes.resize(lignes);
    for (int l = m_lignes; l < lignes; ++l) {
        m_hauteurs[l] = hauteurParDéfaut;
        m_fusionLignes[l] = false;
    }
    // The counts are updated after the lists because the loops above start from the old values to
    // find which rows and columns are new.
    m_lignes = lignes;
    m_colonnes = colonnes;
    m_lignesFixes = std::min(m_lignesFixes, m_lignes);
    m_colonnesFixes = std::min(m_colonnesFixes, m_colonnes);
    borneCurseur();
}

void Grille::borneCurseur()
{
    // The inner max keeps the upper bound at 0 for an empty grid; std::clamp requires a lower
    // bound no greater than the upper one.
    auto borne = [](int v, int max) { return std::clamp(v, 0, std::max(max - 1, 0)); };
    m_ligne = borne(m_ligne, m_lignes);
    m_colonne = borne(m_colonne, m_colonnes);
    m_ligneSél = borne(m_ligneSél, m_lignes);
    m_colonneSél = borne(m_colonneSél, m_colonnes);
    m_ligneHaut = borne(m_ligneHaut, m_lignes);
    m_colonneGauche = borne(m_colonneGauche, m_colonnes);
}

void Grille::fixeLignes(int n)
{
    redimensionne(std::max(n, 0), m_colonnes);
}

void Grille::fixeColonnes(int n)
{
    redimensionne(m_lignes, std::max(n, 0));
}

void Grille::fixeLignesFixes(int n)
{
    // Just the count changes. Existing cells keep the colours they have, whichever zone they now
    // fall in; vide() reapplies the defaults but also clears the texts.
    m_lignesFixes = std::clamp(n, 0, m_lignes);
}

void Grille::fixeColonnesFixes(int n)
{
    m_colonnesFixes = std::clamp(n, 0, m_colonnes);
}

bool Grille::contient(int ligne, int colonne) const
{
    return ligne >= 0 && ligne < m_lignes && colonne >= 0 && colonne < m_colonnes;
}

QString Grille::texte(int ligne, int colonne) const
{
    return contient(ligne, colonne) ? m_cellules[indice(ligne, colonne)].texte : QString();
}

void Grille::fixeTexte(int ligne, int colonne, const QString& t)
{
    if (contient(ligne, colonne))
        m_cellules[indice(ligne, colonne)].texte = t;
}

QString Grille::texte(int numéro) const
{
    // The column count is tested because it divides below. With 3 columns, number 7 is row 2,
    // column 1; a number past the last cell gives a row that contient() refuses, hence an empty
    // text.
    if (m_colonnes == 0 || numéro < 0)
        return {};
    return texte(numéro / m_colonnes, numéro % m_colonnes);
}

void Grille::fixeTexte(int numéro, const QString& t)
{
    if (m_colonnes == 0 || numéro < 0)
        return;
    fixeTexte(numéro / m_colonnes, numéro % m_colonnes, t);
}

QStringList Grille::ligneTextes(int ligne) const
{
    // A row outside the grid still gives one entry per column, each an empty text.
    QStringList r;
    for (int c = 0; c < m_colonnes; ++c)
        r << texte(ligne, c);
    return r;
}

void Grille::videTextes()
{
    for (Cellule& c : m_cellules)
        c.texte.clear();
}

void Grille::vide()
{
    for (int l = 0; l < m_lignes; ++l)
        for (int c = 0; c < m_colonnes; ++c)
            m_cellules[indice(l, c)] = Cellule{QString(), formatParDéfaut(l, c)};
}

FormatCellule Grille::formatParDéfaut(int ligne, int colonne) const
{
    FormatCellule f;
    // One fixed coordinate is enough, so a cell in a fixed column has the fixed colours on every
    // row. The properties not set below keep the defaults of FormatCellule.
    const bool fixe = ligne < m_lignesFixes || colonne < m_colonnesFixes;
    f.couleurFond = fixe ? couleurFondFixe : couleurFond;
    f.couleurTexte = fixe ? couleurTexteFixe : couleurTexte;
    f.police = policeParDéfaut;
    f.taille = tailleParDéfaut;
    return f;
}

const FormatCellule& Grille::format(int ligne, int colonne) const
{
    if (!contient(ligne, colonne))
        return m_formatJetable;
    return m_cellules[indice(ligne, colonne)].format;
}

FormatCellule& Grille::format(int ligne, int colonne)
{
    if (!contient(ligne, colonne)) {
        // The spare format is reset so that what a caller wrote into it earlier does not come
        // back. It is a single shared object: the next such call also resets what an earlier
        // reference points to.
        m_formatJetable = FormatCellule();
        return m_formatJetable;
    }
    return m_cellules[indice(ligne, colonne)].format;
}

void Grille::fixeFormat(int ligne, int colonne, const FormatCellule& f)
{
    if (contient(ligne, colonne))
        m_cellules[indice(ligne, colonne)].format = f;
}

int Grille::largeurColonne(int colonne) const
{
    return colonne >= 0 && colonne < m_colonnes ? m_largeurs[colonne] : 0;
}

void Grille::fixeLargeurColonne(int colonne, int twips)
{
    // A negative width is stored as 0, which means a hidden column.
    if (colonne >= 0 && colonne < m_colonnes)
        m_largeurs[colonne] = std::max(twips, 0);
}

int Grille::hauteurLigne(int ligne) const
{
    return ligne >= 0 && ligne < m_lignes ? m_hauteurs[ligne] : 0;
}

void Grille::fixeHauteurLigne(int ligne, int twips)
{
    if (ligne >= 0 && ligne < m_lignes)
        m_hauteurs[ligne] = std::max(twips, 0);
}

bool Grille::fusionLigne(int ligne) const
{
    return ligne >= 0 && ligne < m_lignes && m_fusionLignes[ligne];
}

void Grille::fixeFusionLigne(int ligne, bool oui)
{
    if (ligne >= 0 && ligne < m_lignes)
        m_fusionLignes[ligne] = oui;
}

bool Grille::fusionColonne(int colonne) const
{
    return colonne >= 0 && colonne < m_colonnes && m_fusionColonnes[colonne];
}

void Grille::fixeFusionColonne(int colonne, bool oui)
{
    if (colonne >= 0 && colonne < m_colonnes)
        m_fusionColonnes[colonne] = oui;
}

bool Grille::peutFusionnerHorizontal(int ligne) const
{
    const bool mode = modeFusion == FusionCellules::Libre || modeFusion == FusionCellules::LignesSeules
        || modeFusion == FusionCellules::LignesEtColonnes;
    // Two conditions must hold: the grid's mode allows merging along rows, and this row has its
    // own flag set.
    return mode && fusionLigne(ligne);
}

bool Grille::peutFusionnerVertical(int colonne) const
{
    const bool mode = modeFusion == FusionCellules::Libre || modeFusion == FusionCellules::ColonnesSeules
        || modeFusion == FusionCellules::LignesEtColonnes;
    return mode && fusionColonne(colonne);
}

Grille::Étendue Grille::étendue(int ligne, int colonne) const
{
    // Starts as the cell alone, which is also the answer outside the grid or when no neighbour can
    // join.
    Étendue e{ligne, colonne, ligne, colonne};
    if (!contient(ligne, colonne))
        return e;
    const QString t = texte(ligne, colonne);
    // Les cellules fixes ne fusionnent qu'avec des cellules fixes, et de même pour les autres.
    auto mêmeZone = [&](int l, int c) {
        return (l < m_lignesFixes) == (ligne < m_lignesFixes) && (c < m_colonnesFixes) == (colonne < m_colonnesFixes);
    };
    if (peutFusionnerHorizontal(ligne)) {
        // Grows to the left, then to the right, as long as the neighbour has exactly the same
        // text. Empty texts are equal too, so a run of empty cells merges in a flagged row.
        while (e.colonne1 > 0 && mêmeZone(ligne, e.colonne1 - 1) && texte(ligne, e.colonne1 - 1) == t)
            --e.colonne1;
        while (e.colonne2 + 1 < m_colonnes && mêmeZone(ligne, e.colonne2 + 1) && texte(ligne, e.colonne2 + 1) == t)
            ++e.colonne2;
    }
    // Rows are tried when the cell found no partner along its own row. The extent is therefore one
    // row wide or one column high, never a block: for four equal texts in a 2 × 2 square with
    // everything allowed, the top left cell gives its row pair.
    if (e.colonne1 == e.colonne2 && peutFusionnerVertical(colonne)) {
        while (e.ligne1 > 0 && mêmeZone(e.ligne1 - 1, colonne) && texte(e.ligne1 - 1, colonne) == t)
            --e.ligne1;
        while (e.ligne2 + 1 < m_lignes && mêmeZone(e.ligne2 + 1, colonne) && texte(e.ligne2 + 1, colonne) == t)
            ++e.ligne2;
    }
    return e;
}

void Grille::fixeLigneCourante(int ligne)
{
    if (ligne < 0 || ligne >= m_lignes)
        return;
    // Both ends of the selection return to the current cell, so a selection has to be set after
    // the current cell, not before.
    m_ligne = m_ligneSél = ligne;
    m_colonneSél = m_colonne;
}

void Grille::fixeColonneCourante(int colonne)
{
    if (colonne < 0 || colonne >= m_colonnes)
        return;
    m_colonne = m_colonneSél = colonne;
    m_ligneSél = m_ligne;
}

void Grille::fixeCellule(int ligne, int colonne)
{
    // Row and column are checked separately: if one is out of range, the other is still applied.
    fixeLigneCourante(ligne);
    fixeColonneCourante(colonne);
}

void Grille::fixeSélection(int ligneFin, int colonneFin)
{
    if (contient(ligneFin, colonneFin)) {
        m_ligneSél = ligneFin;
        m_colonneSél = colonneFin;
    }
}

void Grille::fixeLigneHaut(int ligne)
{
    // The first scrolled row cannot lie among the fixed ones: with 2 fixed rows, asking for row 0
    // gives row 2. When all rows are fixed, the lower limit falls back to 0.
    if (ligne >= 0 && ligne < m_lignes)
        m_ligneHaut = std::max(ligne, m_lignesFixes < m_lignes ? m_lignesFixes : 0);
}

void Grille::fixeColonneGauche(int colonne)
{
    if (colonne >= 0 && colonne < m_colonnes)
        m_colonneGauche = std::max(colonne, m_colonnesFixes < m_colonnes ? m_colonnesFixes : 0);
}

void Grille::ajouteLigne(const QString& textesTabulés, int position)
{
    // The default −1, like any position out of range, means adding at the end.
    if (position < 0 || position > m_lignes)
        position = m_lignes;
    QList<Cellule> ligne(m_colonnes);
    const QStringList textes = textesTabulés.split(u'\t');
    for (int c = 0; c < m_colonnes; ++c) {
        // Raising the row number to at least m_lignesFixes selects the ordinary row colours even
        // for an insertion above that limit; cells in fixed columns still get the fixed colours.
        ligne[c].format = formatParDéfaut(std::max(position, m_lignesFixes), c);
        // Missing texts leave their cells empty, and texts beyond the last column are dropped.
        if (c < textes.size())
            ligne[c].texte = textes[c];
    }
    // Opens a gap of one whole row, then fills it. Cells from this position on move down by one
    // row, and the current cell and selection keep their row numbers.
    m_cellules.insert(qsizetype(position) * m_colonnes, m_colonnes, Cellule());
    for (int c = 0; c < m_colonnes; ++c)
        m_cellules[qsizetype(position) * m_colonnes + c] = ligne[c];
    m_hauteurs.insert(position, hauteurParDéfaut);
    m_fusionLignes.insert(position, false);
    ++m_lignes;
}

void Grille::retireLigne(int ligne)
{
    if (ligne < 0 || ligne >= m_lignes)
        return;
    // The block is located with the row number before any count changes; the heights and merge
    // flags then lose the same entry.
    m_cellules.remove(qsizetype(ligne) * m_colonnes, m_colonnes);
    m_hauteurs.remove(ligne);
    m_fusionLignes.remove(ligne);
    --m_lignes;
    m_lignesFixes = std::min(m_lignesFixes, m_lignes);
    borneCurseur();
}

void Grille::retireLignes(const QList<bool>& retirées)
{
    // Serves as both the count of kept rows and the next row to write. It never exceeds l, so a
    // move overwrites a row already handled. Removing rows 1 and 3 out of five moves row 2 to 1
    // and row 4 to 2.
    int gardées = 0;
    for (int l = 0; l < m_lignes; ++l) {
        if (l < retirées.size() && retirées[l])
            continue;
        if (gardées != l) {
            for (int c = 0; c < m_colonnes; ++c)
                m_cellules[indice(gardées, c)] = std::move(m_cellules[indice(l, c)]);
            m_hauteurs[gardées] = m_hauteurs[l];
            m_fusionLignes[gardées] = m_fusionLignes[l];
        }
        ++gardées;
    }
    // Nothing was removed, so no row moved either and the lists already have the right size.
    if (gardées == m_lignes)
        return;
    m_cellules.resize(qsizetype(gardées) * m_colonnes);
    m_hauteurs.resize(gardées);
    m_fusionLignes.resize(gardées);
    m_lignes = gardées;
    m_lignesFixes = std::min(m_lignesFixes, m_lignes);
    borneCurseur();
}

void Grille::déplaceLigne(int de, int vers)
{
    if (de < 0 || de >= m_lignes || vers < 0 || vers >= m_lignes || de == vers)
        return;
    // The row is copied before being removed. `vers` is its final number, counted once it has been
    // taken out: moving row 1 to 3 in A B C D E gives A C D B E.
    const QList<Cellule> ligne = m_cellules.mid(qsizetype(de) * m_colonnes, m_colonnes);
    const int hauteur = m_hauteurs[de];
    const bool fusion = m_fusionLignes[de];
    m_cellules.remove(qsizetype(de) * m_colonnes, m_colonnes);
    m_hauteurs.remove(de);
    m_fusionLignes.remove(de);
    for (int c = 0; c < m_colonnes; ++c)
        m_cellules.insert(qsizetype(vers) * m_colonnes + c, ligne[c]);
    m_hauteurs.insert(vers, hauteur);
    m_fusionLignes.insert(vers, fusion);
}

void Grille::trie(int mode, int ligneDébut, int ligneFin, int colonneDébut, int colonneFin)
{
    // Bounds may come in either order, as with a selection drawn upwards or to the left.
    if (ligneDébut > ligneFin)
        std::swap(ligneDébut, ligneFin);
    if (colonneDébut > colonneFin)
        std::swap(colonneDébut, colonneFin);
    ligneDébut = std::max(ligneDébut, 0);
    ligneFin = std::min(ligneFin, m_lignes - 1);
    colonneDébut = std::max(colonneDébut, 0);
    colonneFin = std::min(colonneFin, m_colonnes - 1);
    // A single row needs no sorting; the test also stops ranges left empty by the clamping above.
    if (ligneDébut >= ligneFin || colonneDébut > colonneFin)
        return;

    // A mode outside the known list is not descending and reaches the default branch below, so it
    // sorts as generic ascending.
    const bool décroissant = mode == TriGrille::GénériqueDécroissant || mode == TriGrille::NumériqueDécroissant
        || mode == TriGrille::TexteSansCasseDécroissant || mode == TriGrille::TexteDécroissant;
    auto compareTextes = [mode](const QString& a, const QString& b) -> int {
        switch (mode) {
        case TriGrille::NumériqueCroissant:
        case TriGrille::NumériqueDécroissant: {
            const double va = ValeurSaisie(a), vb = ValeurSaisie(b);
            return va < vb ? -1 : (va > vb ? 1 : 0);
        }
        case TriGrille::TexteSansCasseCroissant:
        case TriGrille::TexteSansCasseDécroissant:
            return CompareEnFrançais(a, b, Qt::CaseInsensitive);
        case TriGrille::TexteCroissant:
        case TriGrille::TexteDécroissant:
            return CompareEnFrançais(a, b, Qt::CaseSensitive);
        default: {
            // Générique : deux nombres se comparent comme nombres, sinon comme textes,
            // dans l'ordre alphabétique français.
            double va = 0, vb = 0;
            if (EstNombre(a, &va) && EstNombre(b, &vb))
                return va < vb ? -1 : (va > vb ? 1 : 0);
            return CompareEnFrançais(a, b, Qt::CaseInsensitive);
        }
        }
    };

    // Row numbers are sorted instead of the rows, so the cells stay in place while the comparisons
    // read them.
    QList<int> ordre;
    for (int l = ligneDébut; l <= ligneFin; ++l)
        ordre << l;
    std::stable_sort(ordre.begin(), ordre.end(), [&](int a, int b) {
        for (int c = colonneDébut; c <= colonneFin; ++c) {
            const int r = compareTextes(texte(a, c), texte(b, c));
            // The first column that differs decides, and later ones just break ties. Descending
            // order reverses the test rather than the result, so rows equal in all sort columns
            // keep their relative order both ways.
            if (r != 0)
                return décroissant ? r > 0 : r < 0;
        }
        return false;
    });
    // Rows are read from copies because writing a target row would destroy one still needed as a
    // source. Starting at row 2 with the order 4, 2, 3, row 2 receives old row 4, row 3 old row 2
    // and row 4 old row 3.
    QList<Cellule> copie = m_cellules;
    QList<int> hauteurs = m_hauteurs;
    QList<bool> fusions = m_fusionLignes;
    for (int i = 0; i < ordre.size(); ++i) {
        const int cible = ligneDébut + i, source = ordre[i];
        // Whole rows move, including the columns outside the sort range, together with their
        // formats, heights and merge flags.
        for (int c = 0; c < m_colonnes; ++c)
            m_cellules[indice(cible, c)] = copie[indice(source, c)];
        m_hauteurs[cible] = hauteurs[source];
        m_fusionLignes[cible] = fusions[source];
    }
}

void Grille::trieSélection(int mode)
{
    trie(mode, m_ligne, m_ligneSél, m_colonne, m_colonneSél);
}
