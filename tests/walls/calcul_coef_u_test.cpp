/*
 * Runs the U calculation of a wall, floor, ceiling or window block on a test bench and reads the
 * outcome back from the sheet. Each case lays a block at row 3, fills its layers, clicks a cell
 * and starts CalculCoefUParoi, which finds the block from the current cell. The calculation
 * rewrites the layer resistances, their sum, U, the solar factor and the phase lag, so the
 * expected values follow from one another. The bench also records messages shown and calls made to
 * other services, among them condensation and focus. Rounded texts are compared, not numbers.
 */
#include "walls/calcul_coef_u.h"

#include "banc_feuille_u.h"
#include "walls/lignes_feuille_u.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Un bloc « Mur Ext. » posé en ligne 3 : type 3, couche 4, résistance d'entrée 5,
// résultat 6.
struct BancMur : BancFeuilleU {
    explicit BancMur(TypeParoi type = TypeParoi::MurExt) { poseBloc(3, type); }
    void calcule(int ligne = 4)
    {
        // The click comes first because the calculation starts from the current cell. The list is
        // then emptied so that it holds only the calls made by the calculation.
        clic(ligne, ColonneU::Épaisseur);
        passages.appels.clear();
        CalculCoefUParoi(feuille, services);
    }
    // Row 6 is the result only while the block has a single layer; each inserted row pushes it
    // down by one.
    QString résultat(int colonne) const { return feuille.texte(6, colonne); }
};

TEST(CalculCoefUParoi, NouveauMurExterieur)
{
    BancFeuilleU b;
    b.feuille.fixeTexte(3, ColonneU::Paroi, "Ancienne ligne 3");
    b.poseBloc(3, TypeParoi::MurExt);
    const FeuilleU& f = b.feuille;
    // The block takes six rows, so what stood on row 3 is now on row 9.
    EXPECT_EQ(f.texte(9, ColonneU::Paroi), "Ancienne ligne 3");
    EXPECT_EQ(f.texte(4, ColonneU::Épaisseur), "0.0000");
    EXPECT_EQ(f.texte(4, ColonneU::Conductivité), "0.000");
    // The layer has no thickness yet, which leaves the two surface resistances: 0.040 + 0.130 =
    // 0.170, and U = 1 / 0.170 = 5.88.
    EXPECT_EQ(f.texte(6, ColonneU::Résistance), "0.170");
    EXPECT_EQ(f.texte(6, ColonneU::UJour), "5.88");
    EXPECT_EQ(f.texte(6, ColonneU::UNuit), "5.88");
    EXPECT_EQ(f.texte(3, ColonneU::FacteurSolaire), "0.38");
    EXPECT_TRUE(f.texte(6, ColonneU::Composant).isEmpty());
    EXPECT_TRUE(f.grille.format(6, ColonneU::UJour).gras);
    EXPECT_TRUE(f.grille.format(6, ColonneU::UNuit).gras);
    EXPECT_EQ(f.grille.ligneCourante(), 4);
    EXPECT_EQ(f.grille.colonneCourante(), 6);
    EXPECT_EQ(f.LigneCourante, 4);
    EXPECT_EQ(f.ColonneCouranteU, 6);
    EXPECT_EQ(f.LigneDébutBloc, 3);
    EXPECT_EQ(f.LigneFinBloc, 5);
    // A layer of zero thickness is enough to hold back the condensation study.
    EXPECT_FALSE(b.passages.appels.contains("condensation"));
    EXPECT_TRUE(b.messages.montrés().isEmpty());
}

TEST(CalculCoefUParoi, CoucheDeBetonEtDephasage)
{
    BancMur b;
    b.couche(4, "Béton plein", "0.20", "1.75", "2300£1000£60£");
    b.calcule();
    const FeuilleU& f = b.feuille;
    EXPECT_EQ(f.texte(4, ColonneU::Épaisseur), "0.2000");
    EXPECT_EQ(f.texte(4, ColonneU::Conductivité), "1.750");
    // R = 0.20 / 1.75 = 0.114; with the surfaces, 0.170 + 0.114 = 0.284, and U = 1 / 0.284 = 3.52.
    EXPECT_EQ(f.texte(4, ColonneU::Résistance), "0.114");
    EXPECT_EQ(b.résultat(ColonneU::Résistance), "0.284");
    EXPECT_EQ(b.résultat(ColonneU::UJour), "3.52");
    EXPECT_EQ(b.résultat(ColonneU::UNuit), "3.52");
    EXPECT_EQ(f.texte(3, ColonneU::FacteurSolaire), "0.23");
    // The expected lag agrees with 1.38 × d × √(ρc/λ) in minutes: 1.38 × 0.20 × √(2300 × 1000 /
    // 1.75) = 316.4, that is 5 h 16 mn once the fraction is dropped.
    EXPECT_EQ(b.résultat(ColonneU::Composant), "Déphasage thermique de la paroi : 5 h 16 mn");
    EXPECT_EQ(f.grille.ligneCourante(), 4);
    EXPECT_EQ(f.grille.colonneCourante(), 7);
    // Toutes les couches ont une épaisseur : la condensation, puis le focus à la feuille.
    EXPECT_EQ(b.passages.appels, QStringList({"condensation", "focus"}));
    EXPECT_EQ(b.passages.blocCondensation, std::make_pair(3, 5));
}

TEST(CalculCoefUParoi, VirguleDecimaleDansUneCouche)
{
    BancMur b;
    // A comma is accepted on entry, and the calculation writes the value back with a point; the
    // results are those of the same layer typed with points.
    b.couche(4, "Béton plein", "0,20", "1,75", "2300£1000£60£");
    b.calcule();
    EXPECT_EQ(b.feuille.texte(4, ColonneU::Épaisseur), "0.2000");
    EXPECT_EQ(b.feuille.texte(4, ColonneU::Conductivité), "1.750");
    EXPECT_EQ(b.feuille.texte(4, ColonneU::Résistance), "0.114");
    EXPECT_EQ(b.résultat(ColonneU::UJour), "3.52");
}

TEST(CalculCoefUParoi, DeuxCouchesEtUneLameDair)
{
    BancMur b;
    b.clic(5, ColonneU::Composant);
    MnuInsertionLigne_Click(b.feuille, b.drapeaux); // la résistance d'entrée passe en 6
    MnuInsertionLigne_Click(b.feuille, b.drapeaux); // en 7, le résultat en 8
    b.couche(4, "Béton plein", "0.20", "1.75", "2300£1000£60£");
    b.couche(5, "Lame d'air", "", "");
    // With neither thickness nor conductivity there is nothing to divide, so the resistance
    // written here is kept and enters the sum as it is.
    b.feuille.fixeTexte(5, ColonneU::Résistance, "0.160");
    b.couche(6, "Plaque de plâtre", "0.013", "0.25", "900£1000£10£");
    // Starting from the last layer gives the whole block, since the calculation goes back to its
    // type row.
    b.calcule(6);
    const FeuilleU& f = b.feuille;
    EXPECT_EQ(f.texte(5, ColonneU::Résistance), "0.160");
    EXPECT_EQ(f.texte(6, ColonneU::Résistance), "0.052");
    EXPECT_EQ(f.texte(8, ColonneU::Résistance), "0.496"); // 0.040 + 0.114 + 0.160 + 0.052 + 0.130
    EXPECT_EQ(f.texte(8, ColonneU::UJour), "2.02");
    // La lame d'air n'a pas d'épaisseur : pas de condensation ; elle n'ajoute rien au
    // déphasage des deux autres couches.
    EXPECT_FALSE(b.passages.appels.contains("condensation"));
    EXPECT_TRUE(f.texte(8, ColonneU::Composant).startsWith("Déphasage thermique de la paroi : 5 h "));
}

TEST(CalculCoefUParoi, AffichageDuDephasage)
{
    // Minutes are truncated, and a larger unit appears only once its limit is passed: 60 stays «
    // 60 mn » and 1440 stays « 24 h », while 1441 gives one day and one minute. Parts equal to
    // zero are left out, which leaves nothing at all for 0.5 and a trailing space after whole
    // hours. For 3000, two days take 2880 and the remaining 120 make two hours.
    const struct {
        double minutes;
        const char* fin;
    } cas[] = {
        {316.4, "5 h 16 mn"}, {60, "60 mn"},      {1440, "24 h "},  {0.5, ""},
        {61, "1 h 1 mn"},     {1441, "1 j 1 mn"}, {3000, "2 j 2 h "}, {59.99, "59 mn"},
        {1e15, "694444444444 j 10 h 40 mn"},
        // Des jours qui ne tiennent pas dans un entier : pas de conversion hors de portée.
        {1.7e25, "Non déterminé"},
        {std::numeric_limits<double>::infinity(), "Non déterminé"},
        {std::nan(""), "Non déterminé"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(TexteDéphasage(c.minutes), "Déphasage thermique de la paroi : " + QString::fromUtf8(c.fin))
            << c.minutes;
}

TEST(CalculCoefUParoi, DonneesDuMateriau)
{
    // The fields are separated by « £ », density first and heat capacity second. A density range
    // counts as its mean, (1200 + 1500) / 2 = 1350, but a capacity range as its first value, so
    // the first three cases describe the same brick. Without a usable density or capacity the lag
    // is not determined.
    const struct {
        const char* données;
        const char* texte;
        const char* cas;
    } cas[] = {
        {"1200 à 1500£1000£10£", "Déphasage thermique de la paroi : 7 h 33 mn", "masse volumique en plage : 1350"},
        {"1350£1000 à 1200£10£", "Déphasage thermique de la paroi : 7 h 33 mn", "capacité en plage : la première"},
        {" 1 350 £ 1 000 £", "Déphasage thermique de la paroi : 7 h 33 mn", "espaces ignorées"},
        {"", "Déphasage thermique de la paroi : Non déterminé", "sans données"},
        {"   ", "Déphasage thermique de la paroi : Non déterminé", "données blanches"},
        {"0£1000£", "Déphasage thermique de la paroi : Non déterminé", "masse nulle"},
        {"1350", "Déphasage thermique de la paroi : Non déterminé", "sans capacité"},
        {"1350£1.6E49£10£", "Déphasage thermique de la paroi : Non déterminé", "capacité démesurée"},
    };
    for (const auto& c : cas) {
        BancMur b;
        b.couche(4, "Brique", "0.20", "0.50", QString::fromUtf8(c.données));
        b.calcule();
        EXPECT_EQ(b.résultat(ColonneU::Composant), QString::fromUtf8(c.texte)) << c.cas;
    }
}

TEST(CalculCoefUParoi, DephasageSansObjet)
{
    // For these types the calculation leaves the label cell of the result row alone, yet still
    // gives a U.
    for (TypeParoi type : {TypeParoi::MurInt, TypeParoi::MurEnt, TypeParoi::PlanSurVS, TypeParoi::PlanSurExt,
                           TypeParoi::PlanSurSousSol}) {
        BancMur b(type);
        const QString avant = b.résultat(ColonneU::Composant);
        b.couche(4, "Béton plein", "0.20", "1.75", "2300£1000£60£");
        b.calcule();
        EXPECT_EQ(b.résultat(ColonneU::Composant), avant) << TexteTypeParoi(type).toStdString();
        EXPECT_EQ(b.résultat(ColonneU::UJour).isEmpty(), false);
    }
    // On a buried wall this cell names the depth to be typed, and a lag written there would erase
    // that label.
    EXPECT_EQ(BancMur(TypeParoi::MurEnt).résultat(ColonneU::Composant), "Profondeur moyenne au-dessous du sol");
}

TEST(CalculCoefUParoi, MurEnterre)
{
    // A depth that is empty, zero or negative is ignored and U is the plain inverse, 1 / 2.000 =
    // 0.50. A depth of 2 lowers it to 0.34 while ΣR stays the same.
    const struct {
        const char* profondeur;
        const char* u;
    } cas[] = {{"2", "0.34"}, {"2,0", "0.34"}, {"", "0.50"}, {"0", "0.50"}, {"-1", "0.50"}};
    for (const auto& c : cas) {
        BancMur b(TypeParoi::MurEnt);
        // ΣR = 0.130 + 1.740 + 0.130 = 2.000
        b.couche(4, "Isolant", "0.174", "0.1");
        // The depth is typed on the result row, in the thickness column, not on a layer.
        b.feuille.fixeTexte(6, ColonneU::Épaisseur, QString::fromUtf8(c.profondeur));
        b.calcule();
        EXPECT_EQ(b.résultat(ColonneU::Résistance), "2.000") << c.profondeur;
        EXPECT_EQ(b.résultat(ColonneU::UJour), c.u) << c.profondeur;
        EXPECT_EQ(b.résultat(ColonneU::UNuit), c.u) << c.profondeur;
    }
}

TEST(CalculCoefUParoi, FacteurSolaireSelonLaTeinte)
{
    // The layer stays at zero thickness, so U is 5.88 throughout and only the shade changes S.
    // Shades are matched exactly: an unknown, empty or lower-case one leaves the text already in
    // the cell.
    const struct {
        const char* teinte;
        const char* s;
    } cas[] = {{"Clair", "0.08"}, {"Moyen", "0.38"}, {"Sombre", "0.54"}, {"Noir", "0.69"},
               {"Blanc", "avant"}, {"", "avant"}, {"noir", "avant"}};
    for (const auto& c : cas) {
        BancMur b;
        b.feuille.fixeTexte(3, ColonneU::Teinte, QString::fromUtf8(c.teinte));
        b.feuille.fixeTexte(3, ColonneU::FacteurSolaire, "avant");
        b.calcule();
        EXPECT_EQ(b.feuille.texte(3, ColonneU::FacteurSolaire), c.s) << c.teinte;
    }
}

TEST(CalculCoefUParoi, ResistanceTotaleNulleLaisseLeResultat)
{
    BancMur b;
    // Emptying both surface resistances brings ΣR to zero, as the layer adds nothing. There is no
    // inverse to take, and the U already in place must remain.
    for (int l : {3, 5})
        b.feuille.fixeTexte(l, ColonneU::Résistance, "");
    b.feuille.fixeTexte(6, ColonneU::UNuit, "2.00");
    b.feuille.fixeTexte(6, ColonneU::UJour, "2.00");
    b.calcule(5);
    EXPECT_EQ(b.résultat(ColonneU::UJour), "2.00");
    EXPECT_EQ(b.feuille.grille.ligneCourante(), 5); // la cellule courante ne bouge pas
    // S keeps the ratio it had for the new wall: 0.38 / 5.88 × 2.00 = 0.13.
    EXPECT_EQ(b.feuille.texte(3, ColonneU::FacteurSolaire), "0.13"); // S tiré du U en place
}

TEST(CalculCoefUParoi, ConductiviteNulleGardeLaResistanceDeLaCouche)
{
    BancMur b;
    // Without a conductivity the layer's R is not recomputed: 1.250 + 0.170 = 1.420. The lag,
    // which needs the conductivity and the material data, cannot be given.
    b.couche(4, "Panneau", "0.05", "");
    b.feuille.fixeTexte(4, ColonneU::Résistance, "1.250");
    b.calcule();
    EXPECT_EQ(b.feuille.texte(4, ColonneU::Résistance), "1.250");
    EXPECT_EQ(b.résultat(ColonneU::Résistance), "1.420");
    EXPECT_EQ(b.résultat(ColonneU::Composant), "Déphasage thermique de la paroi : Non déterminé");
}

TEST(CalculCoefUParoi, LigneHorsDeToutBloc)
{
    BancFeuilleU b;
    b.poseBloc(3, TypeParoi::MurExt); // calculé : U en ligne 6
    const Grille avant = b.feuille.grille;
    // Row 7 lies just under the U of row 6, where the climb finds no open block, so the
    // calculation must stop with a message.
    b.clic(7, ColonneU::Composant);
    CalculCoefUParoi(b.feuille, b.services);
    ASSERT_EQ(b.messages.montrés().size(), 1);
    const MessageMontré& m = b.messages.montrés().first();
    EXPECT_EQ(m.texte, "La sélection dans la colonne 1 de la ligne en cours est incorrecte !\n"
                       "Le calcul ne peut pas être poursuivi.\n"
                       "Voir l'aide en bas de page concernant la colonne 1.");
    EXPECT_EQ(m.icône, IcôneMessage::Critique);
    EXPECT_EQ(m.boutons, BoutonsMessage::Ok);
    EXPECT_EQ(m.titre, "Vestrane.");
    Grille après = b.feuille.grille;
    // The click moved the current cell; putting it back lets the comparison bear on everything
    // else in the sheet.
    après.fixeCellule(avant.ligneCourante(), avant.colonneCourante());
    EXPECT_TRUE(après == avant);
}

TEST(CalculCoefUParoi, UnBlocDeFenetrePasseAuCalculDesFenetres)
{
    BancFeuilleU b;
    b.poseBloc(3, TypeParoi::FenêtrePorte);
    const Grille avant = b.feuille.grille;
    b.clic(5, ColonneU::RésistanceSuperficielle);
    b.passages.appels.clear();
    CalculCoefUParoi(b.feuille, b.services);
    EXPECT_TRUE(b.passages.appels.isEmpty()); // ni condensation ni focus
    EXPECT_EQ(b.feuille.LigneDébutBloc, 3);
    // The window's bounds are found as for a wall, but its result is on row 20, the last of the
    // block, not on the row below.
    EXPECT_EQ(b.feuille.LigneFinBloc, 20);
    // Un bloc sans surface : Uw reste tel quel, « U nuit » reçoit son espace de tête.
    EXPECT_EQ(b.feuille.texte(20, ColonneU::UJour), avant.texte(20, ColonneU::UJour));
    EXPECT_EQ(b.feuille.texte(20, ColonneU::UNuit), " " + avant.texte(20, ColonneU::UJour));
}

TEST(CalculCoefUParoi, CondensationSeulementQuandToutesLesCouchesOntUneEpaisseur)
{
    // A usable thickness is necessary, and an empty one counts like « 0 ». It is not sufficient:
    // the floor of the last case has 0.20 and still gets no condensation study.
    const struct {
        TypeParoi type;
        const char* nom;
        const char* épaisseur;
        bool condensation;
    } cas[] = {
        {TypeParoi::MurExt, "Mur Ext.", "0.20", true},
        {TypeParoi::PlafSousComble, "Plafond", "0.10", true},
        {TypeParoi::MurExt, "Mur Ext.", "", false},
        {TypeParoi::MurExt, "Mur Ext.", "0", false},
        {TypeParoi::PlanSurVS, "Plan. TP, renommé", "0.20", false},
    };
    for (const auto& c : cas) {
        BancMur b(c.type);
        b.feuille.fixeTexte(3, ColonneU::Paroi, QString::fromUtf8(c.nom));
        b.couche(4, "Béton", QString::fromUtf8(c.épaisseur), "1.75", "2300£1000£");
        b.calcule();
        EXPECT_EQ(b.passages.appels.contains("condensation"), c.condensation) << c.nom << " " << c.épaisseur;
    }
}

} // namespace
