/*
 * Checks the picker of b coefficients from its text file to the cell it fills. The lines read from
 * the file are the elements shown in the grid, and a click on one is judged by its text: a value
 * line is written to the target chosen by the origin, while a title leaves the picker open. Each
 * case builds its own targets and flags, so no state passes from one to the next.
 */
#include "heatloss/coefficients_b.h"

#include "core/drapeaux_traitement.h"
#include "core/grille.h"
#include "tests/heatloss/dossier_site.h"

#include <gtest/gtest.h>

namespace {

TEST(CoefficientsB, LigneDeValeurOuTitre)
{
    // "10.0 deux chiffres" is refused because its second character is "0", not a point; "0" and
    // the empty string have no second character at all.
    const QList<QPair<QString, bool>> cas = {
        {"0.95 Local non chauffé", true},
        {"1.00", true},
        // Le deuxième caractère décide seul.
        {"1.Titre qui ressemble à une valeur", true},
        {"Garage, cellier", false},
        {"10.0 deux chiffres", false},
        {"0", false},
        {"", false},
    };
    for (const auto& [élément, valeur] : cas)
        EXPECT_EQ(EstLigneValeurB(élément), valeur) << élément.toStdString();
}

// Un clic sur une ligne de valeur écrit ses quatre premiers caractères dans la case
// que désigne l'origine et ferme le sélecteur ; un titre ou une ligne vide ne fait rien.
TEST(CoefficientsB, Choix)
{
    struct Cas {
        QString élément;
        OrigineCoefficientB origine;
        bool ferme;
        QString paroi, plancher, plafond;
        qint16 etatTraitement;
    };
    // Closing and writing are separate results: with origin Aucune, "0.60 Véranda" closes the
    // picker yet fills no cell. Only the Paroi origin leaves EtatTraitement at 2.
    const Cas cas[] = {
        {"0.95 Aiu/Aue jusqu'à 0,25", OrigineCoefficientB::Paroi, true, "0.95", "", "", 2},
        {"0.80 Garage", OrigineCoefficientB::PiècePlancher, true, "", "0.80", "", 0},
        {"0.20 Local tertiaire", OrigineCoefficientB::PiècePlafond, true, "", "", "0.20", 0},
        {"1.00", OrigineCoefficientB::PiècePlafond, true, "", "", "1.00", 0},
        {"0.60 Véranda", OrigineCoefficientB::Aucune, true, "", "", "", 0},
        {"Valeurs forfaitaires.", OrigineCoefficientB::Paroi, false, "", "", "", 0},
        {"", OrigineCoefficientB::Paroi, false, "", "", "", 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.élément.toStdString());
        QString paroi, plancher, plafond;
        // Starts at -1, a value no case expects, so a callback that never ran cannot pass for one
        // that saw the flag at 2.
        qint16 étatAuMoment = -1;
        DrapeauxTraitement drapeaux;
        // The flag is captured inside the callback because its final value alone would not show
        // whether it was set before or after the write.
        CiblesCoefficientB cibles{[&](const QString& v) {
                                      paroi = v;
                                      étatAuMoment = drapeaux.EtatTraitement;
                                  },
                                  [&](const QString& v) { plancher = v; }, [&](const QString& v) { plafond = v; }};
        EXPECT_EQ(ChoisitCoefficientB(c.élément, c.origine, cibles, drapeaux), c.ferme);
        EXPECT_EQ(paroi, c.paroi);
        EXPECT_EQ(plancher, c.plancher);
        EXPECT_EQ(plafond, c.plafond);
        EXPECT_EQ(drapeaux.EtatTraitement, c.etatTraitement);
        if (!c.paroi.isEmpty()) {
            EXPECT_EQ(étatAuMoment, 2) << "EtatTraitement à 2 avant l'écriture";
        }
    }
}

TEST(CoefficientsB, GrilleDuSelecteur)
{
    const Couleur interface = 16247773;
    // Moins de vingt éléments : vingt lignes.
    {
        // Two elements still give 20 rows, so row 5 has no element behind it and must carry the
        // interface background.
        const Grille g = GrilleCoefficientsB({"Titre", "0.80 Cas"}, interface);
        EXPECT_EQ(g.lignes(), 20);
        EXPECT_EQ(g.colonnes(), 2);
        EXPECT_EQ(g.lignesFixes(), 0);
        EXPECT_EQ(g.colonnesFixes(), 0);
        EXPECT_EQ(g.largeurColonne(0), 7100);
        EXPECT_EQ(g.largeurColonne(1), 0);
        EXPECT_TRUE(g.format(0, 0).gras);
        EXPECT_FALSE(g.format(1, 0).gras);
        EXPECT_EQ(g.format(1, 0).alignement, AlignementCellule::GaucheBas);
        EXPECT_EQ(g.texte(1, 0), QStringLiteral("0.80 Cas"));
        EXPECT_EQ(g.couleurSélection, interface);
        EXPECT_EQ(g.format(5, 0).couleurFond, interface);
    }
    // Vingt éléments et plus : une ligne vide après le dernier.
    for (int n : {20, 21, 300}) {
        QStringList éléments;
        // Labels repeat after 100 elements: with n = 300 the last is "0.99 cas", as at rows 99 and
        // 199.
        for (int i = 0; i < n; ++i)
            éléments << QStringLiteral("0.%1 cas").arg(i % 100, 2, 10, QChar(u'0'));
        const Grille g = GrilleCoefficientsB(éléments, interface);
        // With n = 20 the last element sits at row 19 and the empty row is 20, hence 21 rows.
        EXPECT_EQ(g.lignes(), n + 1) << n;
        EXPECT_EQ(g.texte(n - 1, 0), éléments.last());
        EXPECT_EQ(g.texte(n, 0), QString());
        EXPECT_EQ(g.format(n, 0).couleurFond, interface);
    }
}

TEST(CoefficientsB, LectureDuFichier)
{
    DossierSite d;
    QStringList éléments;
    QString erreur;
    // This read must come before the file is written, since it expects the missing-file message.
    EXPECT_FALSE(LitCoefficientsB(&éléments, &erreur));
    EXPECT_EQ(erreur, "Le fichier « " + d.chemin("Coefficients-b.txt") + " » est introuvable.");
    // Surrounding quotes are dropped, commas do not split a line, and the blank line stays as an
    // empty element.
    d.écrit("Coefficients-b.txt", {"\"Titre, avec virgule\"", "\"0.95 Cas, avec virgule\"", "", "0.20 Nu"});
    ASSERT_TRUE(LitCoefficientsB(&éléments, &erreur));
    EXPECT_EQ(éléments, QStringList({"Titre, avec virgule", "0.95 Cas, avec virgule", "", "0.20 Nu"}));
}

} // namespace
