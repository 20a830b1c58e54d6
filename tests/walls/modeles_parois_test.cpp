/*
 * Checks what choosing a wall type does to the U-value sheet: rows are inserted, labelled, filled
 * with surface resistances, coloured for input, and the cursor is moved. Each case starts from a
 * fresh 40-row bench, poses a block through it, then reads back texts, backgrounds, cursor, and
 * the calls recorded in passages. Row counts and a marker text show that blocks push existing rows
 * down and overwrite none. The last tests cover a type chosen inside an existing block or on a
 * title row, and the insertion of a single row.
 */
#include "walls/lignes_feuille_u.h"
#include "walls/modeles_parois.h"

#include "banc_feuille_u.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

// Row 2 is still a title row, where nothing can be posed, so the blocks go lower down. Expected
// rows are written as offsets from this one.
constexpr int R = 5; // ligne où les modèles sont posés

// Pose la nature en ligne R d'une feuille dont la ligne R portait « Ancienne ».
struct BancModèle : BancFeuilleU {
    // The block is posed during construction, so a test has only to read the sheet afterwards.
    explicit BancModèle(TypeParoi type)
    {
        // This text must be written before the block is posed. It is then found just below the
        // inserted rows, for instance on row 11 after a six-row block, which proves that the old
        // row was moved and not replaced.
        feuille.fixeTexte(R, ColonneU::Composant, "Ancienne");
        poseBloc(R, type);
    }
    // Colonnes de saisie (1 à 12) d'une ligne.
    QSet<int> saisies(int ligne) const
    {
        // Returns the columns that have the input colour. It is also a check in itself: a cell of
        // columns 1 to 12 with neither the input nor the interface colour fails the calling test,
        // even if the returned set is as expected.
        QSet<int> s;
        for (int c = 1; c <= 12; ++c) {
            if (feuille.fond(ligne, c) == feuille.CouleurSaisie)
                s.insert(c);
            else
                EXPECT_EQ(feuille.fond(ligne, c), feuille.CouleurInterface) << ligne << "," << c;
        }
        return s;
    }
};

// Six rows: type and exit resistance, one layer, entry resistance, result, then two more rows. The
// layer is still empty, so U comes from the two surface resistances alone.
TEST(ModelesParois, BlocsDeSixLignes)
{
    // u is 1 / (rse + rsi) to two decimals. For the exterior wall, 1 / (0.040 + 0.130) = 5.88; for
    // the floor over the outside, 1 / (0.040 + 0.170) = 4.76. Changing a resistance in a row
    // therefore means changing its u as well.
    const struct {
        TypeParoi type;
        const char* code;
        const char* teinte;
        const char* sortie;
        const char* rse;
        const char* entrée;
        const char* rsi;
        // Input columns of the type row only. They don't follow from the teinte: the ceiling under
        // a sloping roof has "Moyen" like the exterior wall, yet column 2 is not open for input
        // there.
        QSet<int> saisiesType;
        const char* u;
    } cas[] = {
        {TypeParoi::MurExt, "A1", "Moyen", "Résistance de sortie mur extérieur", "0.040",
         "Résistance d'entrée mur extérieur", "0.130", {1, 2, 9}, "5.88"},
        {TypeParoi::MurInt, "A1", "", "Résistance de sortie mur intérieur", "0.130", "Résistance d'entrée mur intérieur",
         "0.130", {1, 9}, "3.85"},
        {TypeParoi::PlanSurVS, "A4", "", "Résistance de sortie Plan. VS", "0.170", "Résistance d'entrée Plan. VS",
         "0.170", {1, 9}, "2.94"},
        {TypeParoi::PlanSurSousSol, "A4", "", "Résistance de sortie plancher sur sous-sol", "0.170",
         "Résistance d'entrée plancher sur sous-sol", "0.170", {1, 9}, "2.94"},
        {TypeParoi::PlanSurExt, "A4", "", "Résistance de sortie Plan. Ext.", "0.040", "Résistance d'entrée Plan. Ext.",
         "0.170", {1, 9}, "4.76"},
        {TypeParoi::PlafSousTerrasse, "A3", "Moyen", "Résistance de sortie plafond sous terrasse", "0.040",
         "Résistance d'entrée plafond sous terrasse", "0.100", {1, 2, 3, 9}, "7.14"},
        {TypeParoi::PlafSousComble, "A2", "", "Résistance de sortie plafond sous comble", "0.100",
         "Résistance d'entrée plafond sous comble", "0.100", {1, 9}, "5.00"},
        {TypeParoi::PlafSousRampant, "A2", "Moyen", "Résistance de sortie plafond sous rampant", "0.040",
         "Résistance d'entrée plafond sous rampant", "0.100", {1, 9}, "7.14"},
    };
    // A new bench for each type, so one block can't shift the rows of the next. The type's name is
    // added to each message to tell which case failed.
    for (const auto& c : cas) {
        const QString nature = TexteTypeParoi(c.type);
        const std::string nom = nature.toStdString();
        BancModèle b(c.type);
        const FeuilleU& f = b.feuille;
        // 40 rows at the start plus the 6 inserted.
        EXPECT_EQ(f.lignes(), 46) << nom;
        EXPECT_EQ(f.texte(R + 6, ColonneU::Composant), "Ancienne") << nom;
        EXPECT_EQ(f.texte(R, ColonneU::Paroi), nature) << nom;
        EXPECT_EQ(f.texte(R, ColonneU::Données), nature) << nom;
        EXPECT_EQ(f.texte(R, ColonneU::Code), c.code) << nom;
        EXPECT_EQ(f.texte(R, ColonneU::Teinte), QString::fromUtf8(c.teinte)) << nom;
        EXPECT_EQ(f.texte(R, ColonneU::Composant), QString::fromUtf8(c.sortie)) << nom;
        EXPECT_EQ(f.texte(R, ColonneU::RésistanceSuperficielle), c.rse) << nom;
        // The type row shows the exit resistance twice, as surface resistance and as the row's
        // resistance. The entry row two rows below does the same with rsi.
        EXPECT_EQ(f.texte(R, ColonneU::Résistance), c.rse) << nom;
        EXPECT_EQ(f.texte(R + 2, ColonneU::Composant), QString::fromUtf8(c.entrée)) << nom;
        EXPECT_EQ(f.texte(R + 2, ColonneU::RésistanceSuperficielle), c.rsi) << nom;
        EXPECT_EQ(f.texte(R + 2, ColonneU::Résistance), c.rsi) << nom;
        EXPECT_EQ(b.saisies(R), c.saisiesType) << nom;
        // The layer row has the same input columns, 6 to 8, whatever the type; only the type row
        // varies from one case to another.
        EXPECT_EQ(b.saisies(R + 1), (QSet<int>{6, 7, 8})) << nom;
        EXPECT_EQ(b.saisies(R + 2), (QSet<int>{9})) << nom;
        for (int l = R + 3; l <= R + 5; ++l)
            EXPECT_TRUE(b.saisies(l).isEmpty()) << nom << " ligne " << l;
        EXPECT_EQ(f.grille.format(R, ColonneU::Paroi).couleurTexte, Couleurs::Noir) << nom;
        // Recalculé aussitôt : U sur la ligne de résultat, en gras.
        EXPECT_EQ(f.texte(R + 3, ColonneU::UJour), c.u) << nom;
        EXPECT_TRUE(f.grille.format(R + 3, ColonneU::UNuit).gras) << nom;
        // The cursor lands on the first input cell of the layer, ready for typing. The grid's own
        // position and the sheet's LigneCourante and ColonneCouranteU are separate values and must
        // agree here.
        EXPECT_EQ(f.grille.ligneCourante(), R + 1) << nom;
        EXPECT_EQ(f.grille.colonneCourante(), 6) << nom;
        EXPECT_EQ(f.LigneCourante, R + 1) << nom;
        EXPECT_EQ(f.ColonneCouranteU, 6) << nom;
        // Only the last call is checked, as the recalculation comes before it. The types posed
        // without any calculation are held to a list containing "focus" alone.
        EXPECT_EQ(b.passages.appels.last(), "focus") << nom;
        // The flag must be back to zero once the block is posed.
        EXPECT_EQ(b.drapeaux.IgnoreEvénement, 0) << nom;
    }
}

// The buried wall keeps the six-row pattern but puts its depth on the result row, in column 7.
// With the depth still empty, U is 1 / (0.130 + 0.130) = 3.85. Unlike the types above, its name is
// not written in black.
TEST(ModelesParois, MurEnterre)
{
    BancModèle b(TypeParoi::MurEnt);
    const FeuilleU& f = b.feuille;
    EXPECT_EQ(f.texte(R, ColonneU::RésistanceSuperficielle), "0.130");
    EXPECT_EQ(f.texte(R + 2, ColonneU::RésistanceSuperficielle), "0.130");
    EXPECT_EQ(b.saisies(R), QSet<int>{1});
    EXPECT_TRUE(b.saisies(R + 2).isEmpty());
    EXPECT_EQ(b.saisies(R + 3), QSet<int>{7});
    EXPECT_EQ(f.texte(R + 3, ColonneU::Composant), "Profondeur moyenne au-dessous du sol");
    EXPECT_NE(f.grille.format(R, ColonneU::Paroi).couleurTexte, Couleurs::Noir);
    EXPECT_EQ(f.texte(R + 3, ColonneU::UJour), "3.85");
}

// Types facing a heated room get five rows with no input cell at all, and no code, teinte or
// surface resistance. U is written as 0.00 by the model itself, not worked out from layers.
TEST(ModelesParois, SansDeperditions)
{
    for (TypeParoi type : {TypeParoi::PlanSurLocalChauffé, TypeParoi::PlafSousLocalChauffé}) {
        BancModèle b(type);
        const FeuilleU& f = b.feuille;
        const std::string nom = TexteTypeParoi(type).toStdString();
        EXPECT_EQ(f.lignes(), 45) << nom;
        EXPECT_EQ(f.texte(R + 5, ColonneU::Composant), "Ancienne") << nom;
        for (int l = R; l < R + 5; ++l)
            EXPECT_TRUE(b.saisies(l).isEmpty()) << nom;
        EXPECT_EQ(f.texte(R, ColonneU::Paroi), TexteTypeParoi(type)) << nom;
        EXPECT_TRUE(f.texte(R, ColonneU::Code).isEmpty()) << nom;
        EXPECT_TRUE(f.texte(R, ColonneU::Teinte).isEmpty()) << nom;
        EXPECT_TRUE(f.texte(R, ColonneU::RésistanceSuperficielle).isEmpty()) << nom;
        EXPECT_EQ(f.texte(R, ColonneU::Composant), "Résistance de sortie.") << nom;
        EXPECT_EQ(f.texte(R + 1, ColonneU::Composant), "Résistance d'entrée.") << nom;
        EXPECT_EQ(f.texte(R + 2, ColonneU::UJour), "0.00") << nom;
        EXPECT_EQ(f.texte(R + 2, ColonneU::UNuit), "0.00") << nom;
        EXPECT_TRUE(f.grille.format(R + 2, ColonneU::UJour).gras) << nom;
        // The two positions differ on purpose here: LigneCourante stays on the type row while the
        // grid cursor goes to the result row, column 12.
        EXPECT_EQ(f.LigneCourante, R) << nom;
        EXPECT_EQ(f.grille.ligneCourante(), R + 2) << nom;
        EXPECT_EQ(f.grille.colonneCourante(), 12) << nom;
        EXPECT_EQ(b.passages.appels, QStringList{"focus"}) << nom;
    }
}

TEST(ModelesParois, PlanchersSurLeSol)
{
    // In libellés and saisies the first number is an offset from R, as is résultat, whereas
    // courante holds absolute grid positions. Only the offsets listed are checked, so a row left
    // out of a case is not covered by it. Labels are compared exactly, down to the double space in
    // "Résistance  d'entrée" of the two perimeter-insulation types.
    const struct {
        TypeParoi type;
        int lignes;
        int résultat;
        QList<std::pair<int, QString>> libellés;
        QList<std::pair<int, QSet<int>>> saisies;
        std::pair<int, int> courante;
    } cas[] = {
        {TypeParoi::PlanTPContinue, 11, 8,
         {{0, "Résistance de sortie contact avec le sol"}, {1, "Aire du plancher en contact avec le sol"},
          {2, "Périmètre du plancher mesuré côté int."}, {3, "Epai. mur sup., toutes couches comprises"},
          {4, "Conductivité thermique du sol non gelé"}, {5, "Composition du plancher en partie courante"},
          {6, ""}, {7, "Résistance d'entrée contact avec le sol"}, {8, ""}},
         {{0, {1}}, {1, {7}}, {2, {7}}, {3, {7}}, {4, {7}}, {5, {}}, {6, {6, 7}}, {7, {}}, {8, {}}, {10, {}}},
         {R + 1, 7}},
        {TypeParoi::PlanTPPériHor, 14, 11,
         {{7, "Résistance  d'entrée contact avec le sol"}, {8, "Nature de l'isolation périphérique horizontale"},
          {10, "Largeur de l'isolation périphérique horizontale"}},
         {{0, {1}}, {4, {7}}, {6, {6, 7, 8}}, {7, {}}, {8, {}}, {9, {6, 7, 8}}, {10, {7}}, {11, {}}},
         {R + 1, 7}},
        {TypeParoi::PlanTPPériVert, 14, 11,
         {{7, "Résistance  d'entrée contact avec le sol"}, {8, "Nature de l'isolation périphérique verticale"},
          {10, "Hauteur de l'isolation périphérique verticale"}},
         {{6, {6, 7, 8}}, {9, {6, 7, 8}}, {10, {7}}},
         {R + 1, 7}},
        {TypeParoi::PlanSousSolChauffé, 12, 9,
         {{4, "Profondeur d'assise du plancher par rapport au sol environnant"},
          {5, "Conductivité thermique du sol non gelé"}, {6, "Composition du plancher en partie courante"},
          {8, "Résistance d'entrée contact avec le sol"}},
         {{0, {1}}, {4, {7}}, {5, {7}}, {6, {}}, {7, {6, 7, 8}}, {8, {}}, {9, {}}},
         {R + 9, 12}},
    };
    // These floors need an area, a perimeter and other values before they have a U, so posing them
    // leaves the result cell bold but empty. In each case the result row is followed by two rows:
    // 11 rows with the result at +8, 14 at +11, 12 at +9.
    for (const auto& c : cas) {
        BancModèle b(c.type);
        const FeuilleU& f = b.feuille;
        const std::string nom = TexteTypeParoi(c.type).toStdString();
        EXPECT_EQ(f.lignes(), 40 + c.lignes) << nom;
        EXPECT_EQ(f.texte(R + c.lignes, ColonneU::Composant), "Ancienne") << nom;
        EXPECT_EQ(f.texte(R, ColonneU::Paroi), TexteTypeParoi(c.type)) << nom;
        EXPECT_EQ(f.texte(R, ColonneU::Données), TexteTypeParoi(c.type)) << nom;
        EXPECT_EQ(f.texte(R, ColonneU::Code), "A4") << nom;
        EXPECT_EQ(f.texte(R, ColonneU::RésistanceSuperficielle), "0.170") << nom;
        EXPECT_EQ(f.texte(R, ColonneU::Résistance), "0.170") << nom;
        EXPECT_TRUE(f.texte(R, ColonneU::Teinte).isEmpty()) << nom;
        for (const auto& [r, libellé] : c.libellés)
            EXPECT_EQ(f.texte(R + r, ColonneU::Composant), libellé) << nom << " ligne +" << r;
        for (const auto& [r, s] : c.saisies)
            EXPECT_EQ(b.saisies(R + r), s) << nom << " ligne +" << r;
        EXPECT_TRUE(f.grille.format(R + c.résultat, ColonneU::UJour).gras) << nom;
        EXPECT_TRUE(f.texte(R + c.résultat, ColonneU::UJour).isEmpty()) << nom; // aucun calcul
        EXPECT_EQ(f.grille.ligneCourante(), c.courante.first) << nom;
        EXPECT_EQ(f.grille.colonneCourante(), c.courante.second) << nom;
        EXPECT_EQ(f.LigneCourante, R) << nom;
        EXPECT_EQ(b.passages.appels, QStringList{"focus"}) << nom;
    }
}

// The window block takes 20 rows, from 5 to 24, and pushes the old row to 25. Choosing it opens
// the dimension entry before the focus returns to the grid.
TEST(ModelesParois, FenetreEtPorte)
{
    BancModèle b(TypeParoi::FenêtrePorte);
    const FeuilleU& f = b.feuille;
    EXPECT_EQ(f.lignes(), 60);
    EXPECT_EQ(f.texte(R + 20, ColonneU::Composant), "Ancienne");
    // One label per row, compared exactly, including the trailing space that some of them carry.
    // The last two are the empty separation rows.
    const QStringList libellés = {"Coefficient des profils de menuiserie (Uf) :",
                                  "Surface de menuiserie (m²) :",
                                  "Coefficient surfacique du vitrage (Ug) :",
                                  "Surface de vitrage (m²) : ",
                                  "Coefficient linéique du vitrage (psi-g) :",
                                  "Longueur de liaison vit. men. (m) :",
                                  "Coefficient surfacique de l'imposte (Up) :",
                                  "Surface vitrée en imposte (m²) : ",
                                  "Coefficient linéique de l'imposte (psi-p) :",
                                  "Longueur de liaison men. imp. (m) :",
                                  "Coefficient surfacique de l'allège (Up) :",
                                  "Surface vitrée en allège (m²) : ",
                                  "Coefficient linéique de l'allège (psi-p) :",
                                  "Longueur de liaison men. allè. (m) :",
                                  "Résistance additionnelle volets (R) :",
                                  "Coefficient surfacique du coffre (Uc) :",
                                  "Surface du coffre (m²) :",
                                  "Coefficients de la fenêtre (Uw) et (Uwf) :",
                                  "",
                                  ""};
    for (int k = 0; k < 20; ++k) {
        EXPECT_EQ(f.texte(R + k, ColonneU::Composant), libellés[k]) << k;
        // Row 0 also holds the type's own input cells. Rows 1 to 16 take one value each in column
        // 9; row 17, the result, and the two separation rows take none.
        const QSet<int> attendu = k == 0 ? QSet<int>{1, 2, 4, 5, 9} : k < 17 ? QSet<int>{9} : QSet<int>{};
        EXPECT_EQ(b.saisies(R + k), attendu) << k;
    }
    EXPECT_EQ(f.texte(R, ColonneU::Paroi), "Fen. Porte et Porte-fen.");
    EXPECT_EQ(f.texte(R, ColonneU::Données), "Fen. Porte et Porte-fen.");
    EXPECT_EQ(f.texte(R, ColonneU::Code), "A7");
    EXPECT_EQ(f.texte(R, ColonneU::Teinte), "0.40");
    EXPECT_EQ(f.texte(R, ColonneU::Perméabilité), "0.30");
    EXPECT_EQ(f.texte(R, ColonneU::FacteurSolaire), "0.50");
    EXPECT_EQ(f.grille.format(R, ColonneU::Paroi).couleurTexte, Couleurs::Noir);
    // La saisie des dimensions s'ouvre aussitôt, avant tout calcul.
    EXPECT_EQ(b.passages.appels, QStringList({"saisie fenêtre", "focus"}));
    EXPECT_EQ(b.passages.ligneSaisieFenêtre, R);
    EXPECT_EQ(f.grille.ligneCourante(), R);
    EXPECT_EQ(f.grille.colonneCourante(), 9);
}

// With a first block on rows 3 to 8, a type chosen on row 4, 5 or 6 goes to row 9, and one chosen
// on row 3 pushes the old block down to row 9.
TEST(ModelesParois, NaturePoseeDansUnBlocExistant)
{
    BancFeuilleU b;
    b.poseBloc(3, TypeParoi::MurExt); // 3 à 8
    b.couche(4, "Béton", "0.20", "1.75");
    // Choisie sur la couche, la ligne d'entrée ou la ligne de résultat du premier, la
    // nouvelle nature se pose après lui et ses deux lignes de séparation : le premier
    // bloc reste entier.
    for (int ligne : {4, 5, 6}) {
        // A separate bench for each row tried; b is kept untouched for the last case, after the
        // loop.
        BancFeuilleU c;
        c.poseBloc(3, TypeParoi::MurExt);
        c.couche(4, "Béton", "0.20", "1.75");
        c.feuille.fixeTexte(20, ColonneU::Paroi, "Repère");
        c.poseBloc(ligne, TypeParoi::MurInt);
        EXPECT_EQ(c.feuille.texte(3, ColonneU::Paroi), "Mur Ext.") << ligne;
        EXPECT_EQ(c.feuille.texte(4, ColonneU::Composant), "Béton") << ligne;
        EXPECT_EQ(c.feuille.texte(5, ColonneU::Composant), "Résistance d'entrée mur extérieur") << ligne;
        EXPECT_EQ(c.feuille.texte(9, ColonneU::Paroi), "Mur Int.") << ligne;
        EXPECT_EQ(c.feuille.texte(9, ColonneU::Données), "Mur Int.") << ligne;
        // The marker moves from row 20 to 26, so exactly six rows were inserted above it.
        EXPECT_EQ(c.feuille.texte(26, ColonneU::Paroi), "Repère") << ligne;
    }
    // Sur la ligne de type même, le nouveau bloc se pose devant l'ancien, entier lui aussi.
    b.poseBloc(3, TypeParoi::MurInt);
    // The layer follows its block: "Béton" goes from row 4 to row 10, still just under its type
    // row.
    EXPECT_EQ(b.feuille.texte(3, ColonneU::Paroi), "Mur Int.");
    EXPECT_EQ(b.feuille.texte(9, ColonneU::Paroi), "Mur Ext.");
    EXPECT_EQ(b.feuille.texte(10, ColonneU::Composant), "Béton");
}

TEST(ModelesParois, ListeSurUneLigneDeTitreNePoseRien)
{
    BancFeuilleU b;
    const Grille avant = b.feuille.grille;
    b.clic(2, ColonneU::Paroi);
    // Called directly after the click, to test the refusal of a title row: no row is added and the
    // title text is unchanged.
    PoseModèleParoi(b.feuille, b.services, TypeParoi::MurExt);
    EXPECT_EQ(b.feuille.lignes(), 40);
    EXPECT_EQ(b.feuille.texte(2, ColonneU::Composant), avant.texte(2, ColonneU::Composant));
}

TEST(ModelesParois, InsertionDUneLigne)
{
    BancFeuilleU b;
    FeuilleU& f = b.feuille;
    // Each row gets text, colours, weight and height derived from its own number, so a row that
    // has moved can still be recognised.
    for (int l = 3; l < 40; ++l) {
        f.fixeTexte(l, ColonneU::Composant, QString::number(l));
        f.fixeFond(l, 2, RVB(l, 0, 0));
        // This value is the same on rows 3 to 39, so only row 40, added by the insertion, can show
        // that alignment moves with its row.
        f.grille.format(l, 3).alignement = AlignementCellule::DroiteBas;
        f.fixeCouleurTexte(l, 4, RVB(0, l, 0));
        f.fixeGras(l, 5, l % 2 == 0);
        f.grille.fixeHauteurLigne(l, 300 + l);
        f.grille.format(l, 6).italique = true;
    }
    // Raised beforehand, so that the zero expected at the end is not simply the starting value.
    b.drapeaux.IgnoreEvénement = 1;
    b.clic(3, ColonneU::Composant);
    MnuInsertionLigne_Click(f, b.drapeaux);
    EXPECT_EQ(f.lignes(), 41);
    // Row l must now hold what row l - 1 had. Row 4, for instance, shows "3", a height of 303 and
    // no bold, since 3 is odd.
    for (int l = 4; l <= 40; ++l) {
        EXPECT_EQ(f.texte(l, ColonneU::Composant), QString::number(l - 1));
        EXPECT_EQ(f.fond(l, 2), RVB(l - 1, 0, 0));
        EXPECT_EQ(f.grille.format(l, 3).alignement, AlignementCellule::DroiteBas);
        EXPECT_EQ(f.grille.format(l, 4).couleurTexte, RVB(0, l - 1, 0));
        EXPECT_EQ(f.grille.format(l, 5).gras, (l - 1) % 2 == 0);
        EXPECT_EQ(f.grille.hauteurLigne(l), 300 + l - 1);
    }
    // L'italique ne suit pas la ligne : il reste à sa place.
    EXPECT_TRUE(f.grille.format(40, 6).italique == false);
    for (int c = 0; c < 14; ++c)
        EXPECT_TRUE(f.texte(3, c).isEmpty());
    // The new row is ready as a layer: column 6 has the input colour, 7 and 8 the system window
    // colour, and the others the interface colour.
    EXPECT_EQ(f.fond(3, 6), f.CouleurSaisie);
    EXPECT_EQ(f.fond(3, 7), Couleurs::SystèmeFenêtre);
    EXPECT_EQ(f.fond(3, 8), Couleurs::SystèmeFenêtre);
    for (int c : {0, 1, 2, 3, 4, 5, 9, 10, 11, 12, 13})
        EXPECT_EQ(f.fond(3, c), f.CouleurInterface) << c;
    // Heights are copied downwards without resetting the source, so rows 3 and 4 both measure 303.
    EXPECT_EQ(f.grille.hauteurLigne(3), 303); // la ligne insérée garde sa hauteur
    EXPECT_EQ(f.grille.ligneCourante(), 3);
    EXPECT_EQ(f.grille.colonneCourante(), 6);
    EXPECT_EQ(b.drapeaux.IgnoreEvénement, 0);

    // Depuis la colonne 1 : la recherche descendante finit sur la colonne 6.
    b.clic(3, ColonneU::Paroi);
    MnuInsertionLigne_Click(f, b.drapeaux);
    EXPECT_EQ(f.grille.ligneCourante(), 3);
    EXPECT_EQ(f.grille.colonneCourante(), 6);
    // The grid cursor has moved to column 6, but ColonneCouranteU still holds the column clicked.
    EXPECT_EQ(f.ColonneCouranteU, 1);
    EXPECT_EQ(f.LigneCourante, 3);

    // Sur une ligne de titre : rien.
    b.clic(2, ColonneU::Paroi);
    MnuInsertionLigne_Click(f, b.drapeaux);
    // 42 is 40 plus the two insertions above; the click on the title row adds nothing.
    EXPECT_EQ(f.lignes(), 42);
}

} // namespace
