/*
 * Inserts a ready-made block of rows for a chosen wall, floor, ceiling or window nature into the U
 * sheet, with its labels, default values and cell colours. PoseModèleParoi drives the work: it
 * moves the target row out of an existing block, inserts the number of rows LignesModèle gives,
 * then hands over to the filler for that nature. The fillers address rows by fixed offsets from
 * the block's first row, so those offsets and the counts in LignesModèle must change together.
 * Position is shared through the sheet's LigneCourante and the grid's current cell, which the
 * fillers move as they go.
 */
#include "walls/modeles_parois.h"

#include "walls/bloc_paroi.h"
#include "walls/feuille_u.h"
#include "walls/libelles_feuille_u.h"
#include "walls/lignes_feuille_u.h"
#include "walls/services_feuille_u.h"

#include <QList>
#include <QMap>

namespace {

using Saisies = QMap<int, QList<int>>; // ligne relative → colonnes de saisie

// Un modèle de six lignes (ou de cinq pour les deux natures « sans déperditions »).
struct ModèleSimple {
    TypeParoi type;
    QString code;
    // Empty where the model sets no value; poseSimple writes it all the same, which leaves the
    // cell blank.
    QString teinte;
    QString sortie;
    // Kept as text, like rsi, because it goes into the cells exactly as spelled here, "0.040" with
    // its three decimals.
    QString rse;
    QString entrée;
    QString rsi;
    QList<int> saisiesType; // colonnes de saisie de la ligne de type
};

// Being listed here decides more than the texts: a nature in this table is posed by poseSimple and
// makes ModèleRecalculé true. The list is built on the first call and then kept, so the pointers
// modèleSimple hands out stay valid.
const QList<ModèleSimple>& modèlesSimples()
{
    static const QList<ModèleSimple> m = {
        {TypeParoi::MurExt, QStringLiteral("A1"), QStringLiteral("Moyen"),
         QStringLiteral("Résistance de sortie mur extérieur"), QStringLiteral("0.040"),
         QStringLiteral("Résistance d'entrée mur extérieur"), QStringLiteral("0.130"), {1, 2, 9}},
        {TypeParoi::MurInt, QStringLiteral("A1"), QString(), QStringLiteral("Résistance de sortie mur intérieur"),
         QStringLiteral("0.130"), QStringLiteral("Résistance d'entrée mur intérieur"), QStringLiteral("0.130"), {1, 9}},
        {TypeParoi::MurEnt, QStringLiteral("A1"), QString(), QStringLiteral("Résistance de sortie mur intérieur"),
         QStringLiteral("0.130"), QStringLiteral("Résistance d'entrée mur intérieur"), QStringLiteral("0.130"), {1}},
        {TypeParoi::PlanSurVS, QStringLiteral("A4"), QString(), QStringLiteral("Résistance de sortie Plan. VS"),
         QStringLiteral("0.170"), QStringLiteral("Résistance d'entrée Plan. VS"), QStringLiteral("0.170"), {1, 9}},
        {TypeParoi::PlanSurSousSol, QStringLiteral("A4"), QString(),
         QStringLiteral("Résistance de sortie plancher sur sous-sol"), QStringLiteral("0.170"),
         QStringLiteral("Résistance d'entrée plancher sur sous-sol"), QStringLiteral("0.170"), {1, 9}},
        {TypeParoi::PlanSurExt, QStringLiteral("A4"), QString(), QStringLiteral("Résistance de sortie Plan. Ext."),
         QStringLiteral("0.040"), QStringLiteral("Résistance d'entrée Plan. Ext."), QStringLiteral("0.170"), {1, 9}},
        {TypeParoi::PlafSousTerrasse, QStringLiteral("A3"), QStringLiteral("Moyen"),
         QStringLiteral("Résistance de sortie plafond sous terrasse"), QStringLiteral("0.040"),
         QStringLiteral("Résistance d'entrée plafond sous terrasse"), QStringLiteral("0.100"), {1, 2, 3, 9}},
        {TypeParoi::PlafSousComble, QStringLiteral("A2"), QString(),
         QStringLiteral("Résistance de sortie plafond sous comble"), QStringLiteral("0.100"),
         QStringLiteral("Résistance d'entrée plafond sous comble"), QStringLiteral("0.100"), {1, 9}},
        {TypeParoi::PlafSousRampant, QStringLiteral("A2"), QStringLiteral("Moyen"),
         QStringLiteral("Résistance de sortie plafond sous rampant"), QStringLiteral("0.040"),
         QStringLiteral("Résistance d'entrée plafond sous rampant"), QStringLiteral("0.100"), {1, 9}},
    };
    return m;
}

// A null result is the normal answer for a nature outside the table, and callers use it as their
// test, so it must be checked before use.
const ModèleSimple* modèleSimple(TypeParoi type)
{
    for (const ModèleSimple& m : modèlesSimples())
        if (m.type == type)
            return &m;
    return nullptr;
}

bool sansDéperditions(TypeParoi type)
{
    return type == TypeParoi::PlanSurLocalChauffé || type == TypeParoi::PlafSousLocalChauffé;
}

// Colonnes 1 à 12 des lignes L à L + n − 1 : saisie où la table le dit, verrouillé ailleurs.
void colore(FeuilleU& f, int l, int n, const Saisies& saisies)
{
    // A row absent from the map yields an empty list, so its twelve cells all get
    // CouleurInterface; poseSansDéperditions relies on this by passing an empty map.
    for (int r = 0; r < n; ++r)
        for (int c = 1; c <= 12; ++c)
            f.fixeFond(l + r, c, saisies.value(r).contains(c) ? f.CouleurSaisie : f.CouleurInterface);
}

// Colonnes 11 et 12 de la ligne de résultat en gras ; la cellule courante y passe.
void résultatEnGras(FeuilleU& f, int ligne)
{
    f.fixeGras(ligne, ColonneU::UJour, true);
    f.fixeGras(ligne, ColonneU::UNuit, true);
    f.grille.fixeCellule(ligne, ColonneU::UNuit);
}

// The same text goes into the surface resistance column and the resistance column, so the row
// already shows its resistance before a calculation runs.
void écritRésistance(FeuilleU& f, int ligne, const QString& libellé, const QString& r)
{
    f.fixeTexte(ligne, ColonneU::Composant, libellé);
    f.fixeTexte(ligne, ColonneU::RésistanceSuperficielle, r);
    f.fixeTexte(ligne, ColonneU::Résistance, r);
}

// The nature is written twice because column 1 can be renamed by the user. Column 13 keeps the
// key, and NatureBlocSol falls back on it when the name no longer matches a nature.
void écritNature(FeuilleU& f, int l, TypeParoi type)
{
    const QString texte = TexteTypeParoi(type);
    f.fixeTexte(l, ColonneU::Données, texte);
    f.fixeTexte(l, ColonneU::Paroi, texte);
}

void poseSimple(FeuilleU& f, const ModèleSimple& m, int l)
{
    // Relative rows are 0 type, 1 layer, 2 entry resistance, 3 result, 4 and 5 separators. MurEnt
    // opens column 7 of row 3 instead of column 9 of row 2, since its mean depth is labelled on
    // the result row.
    Saisies saisies{{0, m.saisiesType}, {1, {6, 7, 8}}};
    if (m.type == TypeParoi::MurEnt)
        saisies.insert(3, {7});
    else
        saisies.insert(2, {9});
    colore(f, l, 6, saisies);
    if (m.type != TypeParoi::MurEnt)
        f.fixeCouleurTexte(l, f.ColonneCouranteU, Couleurs::Noir);
    résultatEnGras(f, l + 3);
    écritNature(f, l, m.type);
    f.fixeTexte(l, ColonneU::Teinte, m.teinte);
    f.fixeTexte(l, ColonneU::Code, m.code);
    écritRésistance(f, l, m.sortie, m.rse);
    écritRésistance(f, l + 2, m.entrée, m.rsi);
    if (m.type == TypeParoi::MurEnt)
        f.fixeTexte(l + 3, ColonneU::Composant, Libellé::ProfondeurMoyenne);
}

void poseSansDéperditions(FeuilleU& f, TypeParoi type, int l)
{
    // No layer row here: exit on row 0, entry on row 1, result on row 2, then two separators,
    // which makes the 5 rows of LignesModèle.
    colore(f, l, 5, {});
    f.fixeCouleurTexte(l, f.ColonneCouranteU, Couleurs::Noir);
    résultatEnGras(f, l + 2);
    écritNature(f, l, type);
    f.fixeTexte(l, ColonneU::Composant, QStringLiteral("Résistance de sortie."));
    f.fixeTexte(l + 1, ColonneU::Composant, QStringLiteral("Résistance d'entrée."));
    f.fixeTexte(l + 2, ColonneU::UJour, QStringLiteral("0.00"));
    f.fixeTexte(l + 2, ColonneU::UNuit, QStringLiteral("0.00"));
}

void posePlancherSol(FeuilleU& f, TypeParoi type, int l)
{
    // The parameter rows must match the offsets CalculPlancherSol reads: area 1, perimeter 2, wall
    // thickness 3, then depth 4 and ground conductivity 5 for a heated basement, or ground
    // conductivity 4 for the other natures. A row moved on one side only would feed the wrong
    // value to the formula.
    const int n = LignesModèle(type);
    Saisies saisies{{0, {1}}};
    int ligneEntrée = 0, ligneRésultat = 0;
    QStringList libellés; // lignes relatives 1 et suivantes
    if (type == TypeParoi::PlanSousSolChauffé) {
        for (int r = 1; r <= 5; ++r)
            saisies.insert(r, {7});
        // CalculPlancherSol reads the layers from row 7 for a basement and from row 6 otherwise,
        // stopping just before the entry resistance row.
        saisies.insert(7, {6, 7, 8});
        libellés = {Libellé::AirePlancher, Libellé::PérimètrePlancher, Libellé::ÉpaisseurMur, Libellé::Profondeur,
                    Libellé::ConductivitéSol, Libellé::CompositionPlancher};
        ligneEntrée = 8;
        ligneRésultat = 9;
    } else {
        for (int r = 1; r <= 4; ++r)
            saisies.insert(r, {7});
        libellés = {Libellé::AirePlancher, Libellé::PérimètrePlancher, Libellé::ÉpaisseurMur, Libellé::ConductivitéSol,
                    Libellé::CompositionPlancher};
        ligneEntrée = 7;
        if (type == TypeParoi::PlanTPContinue) {
            saisies.insert(6, {6, 7});
            ligneRésultat = 8;
        } else {
            // Rows 8 to 10 hold the peripheral insulation: heading, insulation layer, then width
            // or height. With the result on row 11 and two separators, the block reaches its 14
            // rows.
            saisies.insert(6, {6, 7, 8});
            saisies.insert(9, {6, 7, 8});
            saisies.insert(10, {7});
            ligneRésultat = 11;
        }
    }
    colore(f, l, n, saisies);
    f.fixeCouleurTexte(l, ColonneU::Paroi, Couleurs::Noir);
    écritNature(f, l, type);
    f.fixeTexte(l, ColonneU::Code, QStringLiteral("A4"));
    écritRésistance(f, l, Libellé::SortieSol, QStringLiteral("0.170"));
    for (int i = 0; i < libellés.size(); ++i)
        f.fixeTexte(l + 1 + i, ColonneU::Composant, libellés[i]);
    // These labels are also search keys: CalculPlancherSol finds the peripheral entry row, the
    // heading and the dimension by exact text, and clears U when one of them is not found.
    const bool périphérique = type == TypeParoi::PlanTPPériHor || type == TypeParoi::PlanTPPériVert;
    écritRésistance(f, l + ligneEntrée, périphérique ? Libellé::EntréeSolPériphérique : Libellé::EntréeSol,
                    QStringLiteral("0.170"));
    if (périphérique) {
        const bool horizontale = type == TypeParoi::PlanTPPériHor;
        f.fixeTexte(l + 8, ColonneU::Composant,
                    horizontale ? Libellé::NatureIsolationHorizontale : Libellé::NatureIsolationVerticale);
        f.fixeTexte(l + 10, ColonneU::Composant,
                    horizontale ? Libellé::LargeurIsolationHorizontale : Libellé::HauteurIsolationVerticale);
    }
    résultatEnGras(f, l + ligneRésultat);
    // Has to follow résultatEnGras, which has just put the current cell on the result row; a
    // basement block keeps it there.
    if (type != TypeParoi::PlanSousSolChauffé)
        f.grille.fixeCellule(l + 1, ColonneU::Épaisseur);
}

void poseFenêtre(FeuilleU& f, int l)
{
    const int n = LignesModèle(TypeParoi::FenêtrePorte);
    Grille& g = f.grille;
    // The row count is checked before each move, so the row about to become current exists. With
    // 30 rows and l = 29, the first pass adds row 30, the second moves onto it after adding row
    // 31, and so on.
    for (int k = 0; k < n; ++k) {
        if (g.ligneCourante() == g.lignes() - 1)
            g.fixeLignes(g.lignes() + 1);
        g.fixeLigneCourante(l + k);
        for (int c = 1; c <= 12; ++c)
            f.fixeFond(l + k, c, k < 17 && c == ColonneU::RésistanceSuperficielle ? f.CouleurSaisie : f.CouleurInterface);
    }
    // Comes after the loop, which has painted these four cells of the type row as locked.
    for (int c : {1, 2, 4, 5})
        f.fixeFond(l, c, f.CouleurSaisie);
    écritNature(f, l, TypeParoi::FenêtrePorte);
    f.fixeTexte(l, ColonneU::Code, QStringLiteral("A7"));
    f.fixeCouleurTexte(l, ColonneU::Paroi, Couleurs::Noir);
    f.fixeTexte(l, ColonneU::Teinte, QStringLiteral("0.40"));
    f.fixeTexte(l, ColonneU::Perméabilité, QStringLiteral("0.30"));
    f.fixeTexte(l, ColonneU::FacteurSolaire, QStringLiteral("0.50"));
    // Eighteen labels: the first 17 match the input cells coloured above in column 9, the last
    // names the result row. Two unlabelled rows complete the 20.
    const QStringList libellés = {
        Libellé::ProfilsMenuiserie, Libellé::SurfaceMenuiserie, Libellé::CoefficientVitrage, Libellé::SurfaceVitrage,
        Libellé::LinéiqueVitrage,   Libellé::LiaisonVitrage,    Libellé::CoefficientImposte, Libellé::SurfaceImposte,
        Libellé::LinéiqueImposte,   Libellé::LiaisonImposte,    Libellé::CoefficientAllège,  Libellé::SurfaceAllège,
        Libellé::LinéiqueAllège,    Libellé::LiaisonAllège,     Libellé::RésistanceVolets,   Libellé::CoefficientCoffre,
        Libellé::SurfaceCoffre,     Libellé::RésultatFenêtre};
    for (int k = 0; k < libellés.size(); ++k)
        f.fixeTexte(l + k, ColonneU::Composant, libellés[k]);
    g.fixeCellule(l, ColonneU::RésistanceSuperficielle);
}

} // namespace

int LignesModèle(TypeParoi type)
{
    // Each count includes the two separator rows that end the block. The default covers the
    // natures of the simple table.
    switch (type) {
    case TypeParoi::PlanTPContinue:
        return 11;
    case TypeParoi::PlanTPPériHor:
    case TypeParoi::PlanTPPériVert:
        return 14;
    case TypeParoi::PlanSousSolChauffé:
        return 12;
    case TypeParoi::FenêtrePorte:
        return 20;
    case TypeParoi::PlanSurLocalChauffé:
    case TypeParoi::PlafSousLocalChauffé:
        return 5;
    default:
        return 6;
    }
}

bool ModèleRecalculé(TypeParoi type)
{
    return modèleSimple(type) != nullptr;
}

int LigneDuNouveauBloc(const FeuilleU& feuille, int ligne)
{
    if (ligne <= FeuilleU::LignesFixes)
        return ligne;
    // The search starts one row above, so a choice made on a block's first row does not count as
    // inside that block: the new one goes in before it.
    int début = ligne - 1;
    while (début >= FeuilleU::LignesFixes && !EstLibelléDébutBloc(feuille.texte(début, ColonneU::Composant)))
        --début;
    if (début < FeuilleU::LignesFixes)
        return ligne;
    const int résultat = LigneRésultatBloc(feuille.grille, début);
    if (ligne > résultat)
        return ligne;
    // Dans le bloc : après sa ligne de résultat et ses lignes de séparation vides.
    int l = résultat + 1;
    // Skips at most two blank rows and stops at the first row in use. For a block starting at 10
    // with its result at 13, a choice on row 12 gives 16 if 14 and 15 are blank, or 14 if another
    // block follows directly. The answer can equal lignes(), one past the last row.
    for (int vides = 0; vides < 2 && l < feuille.lignes(); ++vides, ++l) {
        if (!feuille.estBlanche(l, ColonneU::Paroi) || !feuille.estBlanche(l, ColonneU::Composant)
            || !feuille.estBlanche(l, ColonneU::UJour))
            break;
    }
    return l;
}

void PoseModèleParoi(FeuilleU& feuille, ServicesFeuilleU& services, TypeParoi type)
{
    if (feuille.LigneCourante < FeuilleU::LignesFixes)
        return; // les lignes de titre ne reçoivent pas de bloc
    // Une nature choisie dans un bloc existant ne le coupe pas en deux : le nouveau bloc
    // vient après lui.
    if (const int après = LigneDuNouveauBloc(feuille, feuille.LigneCourante); après != feuille.LigneCourante) {
        // Adds the missing row when the block to step over ends the sheet.
        if (après >= feuille.lignes())
            feuille.grille.fixeLignes(après + 1);
        feuille.LigneCourante = après;
        feuille.grille.fixeCellule(après, feuille.grille.colonneCourante());
    }
    const int l = feuille.LigneCourante;
    for (int i = LignesModèle(type); i > 0; --i)
        MnuInsertionLigne_Click(feuille, services.drapeaux);
    Grille& g = feuille.grille;
    // The previous state is saved rather than assumed true, so a caller that had already turned
    // redrawing off finds it still off.
    const bool redessin = g.redessin;
    g.redessin = false;
    if (type == TypeParoi::FenêtrePorte) {
        feuille.LigneCourante = g.ligneCourante();
        poseFenêtre(feuille, feuille.LigneCourante);
        // Restored before the dimension entry is shown, because this branch returns without
        // reaching the restore at the end.
        g.redessin = redessin;
        services.passages.montreSaisieFenêtre(feuille);
        return;
    }
    // The last branch takes whatever the first two refuse, so a new nature needs an entry in the
    // table, in sansDéperditions or in posePlancherSol, as well as its count in LignesModèle.
    if (const ModèleSimple* m = modèleSimple(type))
        poseSimple(feuille, *m, l);
    else if (sansDéperditions(type))
        poseSansDéperditions(feuille, type, l);
    else
        posePlancherSol(feuille, type, l);
    g.redessin = redessin;
}
