/*
 * Builds the starting state of three grids and gives the rest of the program row-level access to
 * the layer sheet. Each layout function replaces the whole grid it receives, so earlier texts,
 * formats and sizes are lost. The accessors and the reset then change texts alone and rely on the
 * colours and merges set by the layout, which must run first. Merging depends on cell text:
 * repeating a text makes several cells show as one, and runs of blanks of different lengths keep
 * neighbours apart.
 */
#include "floorheating/feuille_couches_plancher.h"

#include "core/nombres.h"

using namespace FeuilleCouches;

const QString FeuilleCouches::TexteAxe = QStringLiteral("Axe horizontal des tubes");

// A negative count gives an empty string.
QString Blancs(int n)
{
    return QString(std::max(n, 0), u' ');
}

// Only the plain space counts, so a tab or a no-break space makes the answer false. Cells that
// look empty often hold filler blanks, which a plain isEmpty() test would take for content.
bool EstBlanc(const QString& texte)
{
    for (QChar c : texte) {
        if (c != u' ')
            return false;
    }
    return true;
}

namespace {

// Leaves the background colour alone, so a cell styled after FondInfo keeps the tooltip colour
// until it is set explicitly.
void Style(Grille& g, int ligne, int colonne, int alignement, bool gras, double taille)
{
    FormatCellule& f = g.format(ligne, colonne);
    f.alignement = alignement;
    f.gras = gras;
    f.taille = taille;
}

// Toute la grille dans la couleur des infobulles.
void FondInfo(Grille& g)
{
    g.couleurFond = CouleurInfo;
    for (int l = 0; l < g.lignes(); ++l) {
        for (int c = 0; c < g.colonnes(); ++c)
            g.format(l, c).couleurFond = CouleurInfo;
    }
}

// Suite de blancs de remplissage d'une case : aussi longue que ligne + colonne.
QString Remplissage(int ligne, int colonne)
{
    return Blancs(ligne + colonne);
}

} // namespace

void DisposeFeuilleCouchesPlancher(Grille& feuille)
{
    feuille = Grille(Lignes, Colonnes, 1, 0);
    feuille.redessin = false;
    feuille.modeFusion = FusionCellules::Libre;
    // Has to come before the input cells are coloured, since it repaints every cell.
    FondInfo(feuille);
    // Rows 0 to 3 merge sideways, which turns a label written in columns 0 and 1 into a single
    // cell.
    for (int l = 0; l <= LigneTitres; ++l)
        feuille.fixeFusionLigne(l, true);
    // These columns also merge downwards, so texts there must change from one row to the next.
    for (int c = 5; c < Colonnes; ++c)
        feuille.fixeFusionColonne(c, true);

    // Lignes d'en-tête : libellé en colonnes 0 et 1, valeur blanche en colonnes 2 à 10 ;
    // des nombres de blancs différents pour que les trois valeurs ne se fusionnent pas.
    const QString libellés[] = {QStringLiteral("Position du plancher : "),
                                QStringLiteral("Revêtement de surface : "),
                                QStringLiteral("Référence du plancher : ")};
    const int blancs[] = {1, 3, 4};
    for (int l = 0; l < 3; ++l) {
        for (int c = 0; c < Colonnes; ++c) {
            if (c < ColonneValeur) {
                feuille.fixeTexte(l, c, libellés[l]);
                Style(feuille, l, c, AlignementCellule::DroiteCentre, true, 10);
            } else {
                feuille.fixeTexte(l, c, Blancs(blancs[l]));
                Style(feuille, l, c, AlignementCellule::GaucheCentre, true, 10);
            }
        }
    }

    // Titres des colonnes, celles des calculs comprises : chacune dit ce qu'elle tient et
    // son unité. Les colonnes 5, 7 et 9, sans contenu, ne sont qu'un étroit intervalle
    // blanc entre elles.
    feuille.fixeHauteurLigne(LigneTitres, 550);
    // "Matériau" appears twice so that the number and material columns share one title. The two
    // blanks of columns 5, 7 and 9 differ from the four blanks of row 2 just above.
    const QString titres[] = {QStringLiteral("Matériau"),
                              QStringLiteral("Matériau"),
                              QStringLiteral("Epaisseur\r\n(m)"),
                              QStringLiteral("Conductivité\r\n(W/m.K)"),
                              QStringLiteral("Résistance\r\n(m².K/W)"),
                              Blancs(2),
                              QStringLiteral("Part de chaleur\r\nde ce côté"),
                              Blancs(2),
                              QStringLiteral("Coefficient h\r\n(W/m².K)"),
                              Blancs(2),
                              QStringLiteral("R axe-air\r\n(m².K/W)")};
    const int largeurs[] = {300, 5000, 1100, 1200, 1100, 150, 1500, 150, 1300, 150, 1300};
    for (int c = Colonnes - 1; c >= 0; --c) {
        feuille.fixeTexte(LigneTitres, c, titres[c]);
        FormatCellule& f = feuille.format(LigneTitres, c);
        f.gras = true;
        f.alignement = AlignementCellule::CentreCentre;
        feuille.fixeLargeurColonne(c, largeurs[c]);
    }

    // Lignes 0 à 2 et lignes de couches : hauteur de l'éditeur ; numéros des couches,
    // cases de saisie, blancs de remplissage ; ligne de l'axe.
    for (int l = 0; l < Lignes; ++l) {
        // The title row keeps the taller height given to it above.
        if (l != LigneTitres)
            feuille.fixeHauteurLigne(l, HauteurEditeur);
    }
    // The counter is changed before it is written: from 6 it gives 5, 4, 3, 2, 1 for rows 4 to 8,
    // is set to 0 on the axis row, then gives 1 to 5 for rows 10 to 14.
    int compteur = 6;
    for (int l = PremièreCouche; l <= DernièreCouche; ++l) {
        if (l == LigneAxe) {
            feuille.fixeFusionLigne(l, true);
            for (int c = 0; c < Colonnes; ++c) {
                if (c < ColonneValeur) {
                    feuille.fixeTexte(l, c, TexteAxe);
                    feuille.format(l, c).alignement = AlignementCellule::DroiteCentre;
                } else {
                    // This row merges sideways too; blanks of 11 to 19 characters keep columns 2
                    // to 10 separate.
                    feuille.fixeTexte(l, c, Remplissage(l, c));
                }
            }
            compteur = 0;
            continue;
        }
        compteur += l < LigneAxe ? -1 : 1;
        feuille.fixeTexte(l, ColonneNuméro, QString::number(compteur));
        // Only these two columns get the input colour. The other cells of a layer row stay in the
        // tooltip colour, which is what EstCaseInfo tests.
        for (int c : {ColonneMatériau, ColonneÉpaisseur}) {
            FormatCellule& f = feuille.format(l, c);
            f.couleurFond = CouleurSaisiePlancher;
            f.alignement = AlignementCellule::DroiteCentre;
        }
        for (int c = 6; c < Colonnes; ++c)
            feuille.fixeTexte(l, c, Remplissage(l, c));
    }
    feuille.fixeCellule(DernièreCouche, Colonnes - 1);
    feuille.fixeLigneHaut(1);
    feuille.redessin = true;
}

void DisposeTableauEmissionTubes(Grille& tableau, const QString& tube)
{
    namespace T = TableauÉmission;
    tableau = Grille(T::Lignes, T::Colonnes, 0, 0);
    tableau.modeFusion = FusionCellules::Libre;
    FondInfo(tableau);
    for (int l = 0; l < T::Lignes; ++l) {
        tableau.fixeFusionLigne(l, true);
        tableau.fixeHauteurLigne(l, 300);
    }
    // Two label columns, then six narrower ones, one for each pipe spacing.
    for (int c = 0; c < T::Colonnes; ++c)
        tableau.fixeLargeurColonne(c, c < 2 ? 2150 : 730);

    for (int c = 0; c < T::Colonnes; ++c) {
        tableau.fixeTexte(0, c, QStringLiteral("Emission des tubes, (W/m.K)."));
        Style(tableau, 0, c, AlignementCellule::CentreCentre, true, 12);
    }
    // The empty first entry keeps the index equal to the row number, row 0 being the title.
    const QString libellés[] = {QString(), QStringLiteral("Tube : "), QStringLiteral("Pas de pose (m) : "),
                                QStringLiteral("Emission haute (W/m.K) : "),
                                QStringLiteral("Emission Basse (W/m.K) : "),
                                QStringLiteral("Emission Totale (W/m.K) : "),
                                QStringLiteral("Emission Basse (%) : ")};
    for (int l = 1; l < T::Lignes; ++l) {
        for (int c = 0; c < T::PremièreColonnePas; ++c) {
            tableau.fixeTexte(l, c, libellés[l]);
            Style(tableau, l, c, AlignementCellule::DroiteCentre, true, l <= T::LignePas ? 10 : 8);
        }
        for (int c = T::PremièreColonnePas; c <= T::DernièreColonnePas; ++c) {
            if (l == T::LigneTube) {
                // The same tube name in columns 2 to 7 merges into one cell, whereas the spacings
                // of the next row all differ and stay apart.
                tableau.fixeTexte(l, c, tube);
                Style(tableau, l, c, AlignementCellule::GaucheCentre, true, 10);
                tableau.format(l, c).couleurFond = CouleurSaisiePlancher;
            } else {
                if (l == T::LignePas)
                    tableau.fixeTexte(l, c, TextePasDePose(c));
                Style(tableau, l, c, AlignementCellule::CentreCentre, false, 10);
            }
        }
    }
    tableau.fixeCellule(T::LigneTube, T::PremièreColonnePas);
}

void DisposeRecueilMatériaux(Grille& recueil)
{
    recueil = Grille(500, 2, 0, 0);
    for (int l = 0; l < recueil.lignes(); ++l) {
        recueil.fixeHauteurLigne(l, 315);
        recueil.format(l, 0).alignement = AlignementCellule::DroiteCentre;
    }
    recueil.fixeLargeurColonne(0, 11980);
    recueil.fixeLargeurColonne(1, 1000);
    recueil.fixeCellule(0, 0);
}

QString ValeurEnTête(const Grille& feuille, int ligne)
{
    // Reading one column is enough because ÉcritValeurEnTête writes the same text in all of them.
    // On a freshly laid out sheet the result is blanks, not an empty string.
    return feuille.texte(ligne, ColonneValeur);
}

void ÉcritValeurEnTête(Grille& feuille, int ligne, const QString& valeur)
{
    for (int c = ColonneValeur; c < feuille.colonnes(); ++c)
        feuille.fixeTexte(ligne, c, valeur);
}

void RemetCouchesAZéro(Grille& feuille)
{
    for (int l = PremièreCouche; l <= DernièreCouche; ++l) {
        if (l == LigneAxe) {
            feuille.fixeTexte(l, 0, TexteAxe);
            feuille.fixeTexte(l, 1, TexteAxe);
            continue;
        }
        // The number is the distance to the axis row: row 4 gives 5, row 8 gives 1, row 10 gives
        // 1. It must agree with the counter used by the layout.
        const int numéro = l < LigneAxe ? LigneAxe - l : l - LigneAxe;
        feuille.fixeTexte(l, ColonneNuméro, QString::number(numéro));
        for (int c = 1; c <= 5; ++c)
            feuille.fixeTexte(l, c, QString());
        for (int c = 6; c < feuille.colonnes(); ++c)
            feuille.fixeTexte(l, c, Remplissage(l, c));
    }
}

QList<QStringList> LignesCouches(const Grille& feuille)
{
    QList<QStringList> lignes;
    // The axis row is included, at index 5, so that an index plus PremièreCouche is always the
    // sheet row.
    for (int l = PremièreCouche; l <= DernièreCouche; ++l)
        lignes << feuille.ligneTextes(l);
    return lignes;
}

void PoseLignesCouches(Grille& feuille, const QList<QStringList>& lignes)
{
    // Extra rows or texts are ignored. Cells for which nothing is supplied keep their former text,
    // so a short list does not clear the sheet.
    for (int i = 0; i < lignes.size() && i < NombreLignesCouches; ++i) {
        const QStringList& textes = lignes.at(i);
        for (int c = 0; c < textes.size() && c < feuille.colonnes(); ++c)
            feuille.fixeTexte(PremièreCouche + i, c, textes.at(c));
    }
}

bool EstCaseInfo(const Grille& grille, int ligne, int colonne)
{
    // The bounds test comes first so that format() is not asked for a cell outside the grid; such
    // a cell gives false.
    return grille.contient(ligne, colonne) && grille.format(ligne, colonne).couleurFond == CouleurInfo;
}

double PasDePose(int colonne)
{
    // Valeur courante qui part de 0.05 et croît de 0.05 avant chaque colonne.
    double pas = 0.05;
    // Column 2 gives 0.10 and column 7 gives 0.35; a column before 2 gives 0.05. The repeated
    // additions leave rounding residue (column 3 is not exactly the literal 0.15), so compare with
    // a tolerance.
    for (int c = TableauÉmission::PremièreColonnePas; c <= colonne; ++c)
        pas += 0.05;
    return pas;
}

QString TextePasDePose(int colonne)
{
    return FormatMasque(PasDePose(colonne), QStringLiteral("0.00"));
}
