/*
 * Lays out the two grids of the heat-loss estimate, the calculation sheet and the wall collection,
 * and recognises the sheet's special rows. The label and value rows come from one table, which the
 * sheet's construction walks after sizing and colouring the grid. EnteteParois is a separate step
 * that puts the loss area, row 16 and below, back to its empty state. The two row tests work from
 * row numbers and cell texts, so the titles returned here also serve as markers: changing the
 * wording of one changes which rows count as headings.
 */
#include "heatloss/feuille_deperditions.h"

#include "core/grille.h"
#include "heatloss/etude_deperditions.h"
#include "heatloss/valeurs_piece.h"

namespace {

using namespace DispositionPertes;

// Fond de toute la grille : la couleur par défaut des cellules nouvelles et celle de
// chaque cellule existante.
void fondGrille(Grille& g, Couleur couleur)
{
    g.couleurFond = couleur;
    for (int l = 0; l < g.lignes(); ++l)
        for (int c = 0; c < g.colonnes(); ++c)
            g.format(l, c).couleurFond = couleur;
}

struct Style {
    int alignement;
    bool gras;
    double taille = 0; // 0 : la taille de la cellule reste
};

// Repeats the same text in each cell from colonneDébut to colonneFin, both included. On a row
// whose merging is on, neighbours with equal text show as a single wide cell, so a label held in
// columns 0 to 4 reads as one.
void écrit(Grille& g, int ligne, int colonneDébut, int colonneFin, const QString& texte, const Style& style)
{
    for (int c = colonneDébut; c <= colonneFin; ++c) {
        g.fixeTexte(ligne, c, texte);
        FormatCellule& f = g.format(ligne, c);
        f.alignement = style.alignement;
        f.gras = style.gras;
        if (style.taille > 0)
            f.taille = style.taille;
    }
}

// Une ligne du tableau de mise en page : libellé des colonnes 0 à 4 et valeur des
// colonnes 5 à 8.
struct LigneFeuille {
    int ligne;
    QString libellé;
    QString valeur;
    Style styleLibellé;
    Style styleValeur;
    bool saisie = false; // valeur sur la couleur des zones de saisie
};

// The table is built on the first call and shared afterwards. Section rows and the title carry the
// same text as label and as value, so columns 0 to 8 hold one text; the other rows hold their
// label in 0 to 4 and, until real values arrive, a single space in 5 to 8. The permeability row
// starts on the entry at position 1 of its list.
const QList<LigneFeuille>& lignesFeuille()
{
    using namespace AlignementCellule;
    const Style titre{CentreCentre, true, 16};
    const Style rubrique{GaucheHaut, true, 10};
    const Style rubriqueValeur{GaucheCentre, false, 10};
    const Style libellé{DroiteCentre, true};
    const Style valeur{GaucheCentre, false};
    const QString blanc = QStringLiteral(" ");
    static const QList<LigneFeuille> lignes = {
        {LigneTitre, QStringLiteral("Estimation des pertes de chaleur d'un local."),
         QStringLiteral("Estimation des pertes de chaleur d'un local."), titre, titre},
        {LigneSite, QStringLiteral("Caractéristiques du site :"), QStringLiteral("Caractéristiques du site :"),
         rubrique, rubriqueValeur},
        {LigneRégion, QStringLiteral("Région :"), blanc, libellé, valeur, true},
        {LigneDépartement, QStringLiteral("Département :"), blanc, libellé, valeur, true},
        {LigneCommune, QStringLiteral("Commune :"), blanc, libellé, valeur, true},
        {LigneAltitude, QStringLiteral("Altitude (m) :"), blanc, libellé, valeur, true},
        {LigneTempératureExt, QStringLiteral("Température extérieure corrigée :"), blanc, libellé, valeur, true},
        {LigneLocal, QStringLiteral("Caractéristiques du local :"), QStringLiteral("Caractéristiques du local :"),
         rubrique, rubriqueValeur},
        // La perméabilité et la température de la pièce se changent dans la feuille : sur la
        // couleur des saisies ; sa surface et son volume, qui viennent du plan, non.
        {LigneÉtanchéité, QStringLiteral("Perméabilité à l'air :"),
         MotPerméabilité(EntréesPerméabilité().at(1)), libellé, valeur, true},
        {LigneLongueur, QStringLiteral("Longueur (m) :"), blanc, libellé, valeur},
        {LigneLargeur, QStringLiteral("Largeur (m) :"), blanc, libellé, valeur},
        {LigneHauteur, QStringLiteral("Hauteur (m) :"), blanc, libellé, valeur},
        {LigneSurface, QStringLiteral("Surface (m²) :"), blanc, libellé, valeur},
        {LigneVolume, QStringLiteral("Volume (m³) :"), blanc, libellé, valeur},
        {LigneTempératureLocal, QStringLiteral("Température de chauffage (°C) :"), blanc, libellé, valeur, true},
        {LigneEstimation, QStringLiteral("Estimation des pertes de chaleur :"),
         QStringLiteral("Estimation des pertes de chaleur :"), rubrique, rubriqueValeur},
    };
    return lignes;
}

void construitFeuille(Grille& g)
{
    DessinSuspendu suspendu(g);
    g.fixeLignesFixes(0);
    g.fixeColonnesFixes(0);
    g.fixeLignes(Lignes);
    g.fixeColonnes(Colonnes);
    // Has to follow the sizing, since only existing cells are painted, and precede the table loop,
    // which gives the input rows their own colour on top. In the other order the input cells would
    // lose the colour that editing tests.
    fondGrille(g, Couleurs::SystèmeInfoBulle);
    g.modeFusion = FusionCellules::LignesSeules;

    for (int l = 0; l < Lignes; ++l)
        g.fixeHauteurLigne(l, HauteurLigneListe);
    // Columns 0 to 4 take 1500 each and 5 to 8 take 1000 each, so the visible width is 5 × 1500 +
    // 4 × 1000 = 11500 twips. Column 9 gets width 0: it holds data without being shown.
    for (int c = 0; c < Colonnes; ++c)
        g.fixeLargeurColonne(c, c <= DernièreColonneLibellé ? 1500 : (c <= DernièreColonneValeur ? 1000 : 0));

    for (int l = 0; l < Lignes; ++l)
        g.fixeFusionLigne(l, true);
    // Set after the loop above, which would otherwise bring the title back to 315, too low for its
    // text of size 16.
    g.fixeHauteurLigne(LigneTitre, 400);
    for (const LigneFeuille& l : lignesFeuille()) {
        écrit(g, l.ligne, 0, DernièreColonneLibellé, l.libellé, l.styleLibellé);
        écrit(g, l.ligne, PremièreColonneValeur, DernièreColonneValeur, l.valeur, l.styleValeur);
        // Only the value cells, columns 5 to 8, take the input colour; the label keeps the sheet
        // background even on a row that accepts input.
        if (l.saisie)
            for (int c = PremièreColonneValeur; c <= DernièreColonneValeur; ++c)
                g.format(l.ligne, c).couleurFond = Couleurs::SystèmeFenêtre;
    }
    // Length, width and height, rows 9 to 11, keep their labels and cells but are folded to height
    // 0. The row numbers after them therefore stay fixed, and this must come after the general
    // height loop.
    for (int l = LigneLongueur; l <= LigneHauteur; ++l)
        g.fixeHauteurLigne(l, 0);
}

void construitRecueil(Grille& g)
{
    DessinSuspendu suspendu(g);
    g.fixeLignesFixes(0);
    g.fixeColonnesFixes(0);
    g.fixeLignes(500);
    g.fixeColonnes(4);
    fondGrille(g, Couleurs::SystèmeInfoBulle);
    for (int l = 0; l < g.lignes(); ++l)
        g.fixeHauteurLigne(l, HauteurLigneListe);
    // Column 0 has width 0 and stays hidden; the three visible columns add up to 7500 + 1000 +
    // 1000 = 9500 twips.
    const int largeurs[] = {0, 7500, 1000, 1000};
    for (int c = 0; c < 4; ++c)
        g.fixeLargeurColonne(c, largeurs[c]);
    g.fixeCellule(0, 0);
}

} // namespace

QString DispositionPertes::TitreDémarrage()
{
    return QStringLiteral("Estimation des pertes de chaleur.");
}

QString DispositionPertes::TitreVentilation()
{
    return QStringLiteral("Ventilation");
}

QString DispositionPertes::TitreVolumeVentilation()
{
    return QStringLiteral("Volume (m³/h)");
}

// Five headings sit on fixed rows and are known by number. The ventilation heading moves with the
// number of loss rows above it, so it is known by its two titles, in columns 0 and 5. Below row 16
// the cells are read, so both callers in these sources check the row against the grid size first.
bool EstLigneEntête(const Grille& feuille, int ligne)
{
    switch (ligne) {
    case LigneTitre:
    case LigneSite:
    case LigneLocal:
    case LigneEstimation:
    case LigneEntêteParois:
        return true;
    default:
        return ligne > LigneEntêteParois && feuille.texte(ligne, 0) == TitreVentilation()
            && feuille.texte(ligne, PremièreColonneValeur) == TitreVolumeVentilation();
    }
}

// A ventilation row is the one just under a heading in the loss area. Row 17 is excluded because
// the heading above it, row 16, is that of the walls; the first possible case is row 18 under a
// ventilation heading on row 17. The bounds are tested before any cell is read.
bool EstLigneVentilation(const Grille& feuille, int ligne)
{
    return ligne > LigneEntêteParois + 1 && ligne < feuille.lignes() && EstLigneEntête(feuille, ligne - 1);
}

void ConstruitFeuilleDéperditions(ÉtudeDéperditions& étude)
{
    construitFeuille(étude.FeuilleDéperditions());
    construitRecueil(étude.RecueilParois());
}

QStringList TitresOngletsDéperditions()
{
    return {QStringLiteral("Calculs"), QStringLiteral("Recueil de parois")};
}

void EnteteParois(ÉtudeDéperditions& étude)
{
    using namespace AlignementCellule;
    Grille& g = étude.FeuilleDéperditions();
    DessinSuspendu suspendu(g);
    // A calculation may have left more or fewer rows; the grid returns to 23 before the loop
    // writes up to row 22.
    g.fixeLignes(Lignes);
    const Style entête{CentreCentre, true};
    const Style vide{DroiteCentre, false};
    // Runs over rows 16 to 22: the first becomes the heading, the six others are blanked. Only
    // columns 0 to 8 are rewritten; hidden column 9 is not touched here.
    for (int l = LigneEntêteParois; l < Lignes; ++l) {
        g.fixeFusionLigne(l, true);
        const bool estEntête = l == LigneEntêteParois;
        const Style& s = estEntête ? entête : vide;
        // Des blancs de longueurs différentes gardent séparés les trois groupes d'une
        // ligne vide.
        écrit(g, l, 0, DernièreColonneLibellé, estEntête ? QStringLiteral("Parois") : QStringLiteral(" "), s);
        écrit(g, l, 5, 6, estEntête ? QStringLiteral("Surface (m²)") : QStringLiteral("  "), s);
        écrit(g, l, 7, 8, estEntête ? QStringLiteral("Pertes (W)") : QStringLiteral("   "), s);
    }
}
