// La feuille remplie par ses propres listes : débit de la ligne de ventilation et
// évaluation des lignes codées.

#include "core/grille.h"
#include "core/messages.h"
#include "heatloss/etude_deperditions.h"
#include "heatloss/evaluation_feuille.h"
#include "heatloss/feuille_deperditions.h"

#include <gtest/gtest.h>

namespace essai_evaluation_feuille {

using namespace DispositionPertes;

namespace {

// The expected losses group thousands with a no-break space, so 1171 W is compared as "1", this
// character, "171"; an ordinary space would not match.
const QString Nbsp(QChar(0x00A0));

// Feuille de 23 lignes : lignes de perte 17 à 19, en-tête de ventilation 20, ventilation
// 21, total 22 ; Te −7, Ti 20.
struct Feuille {
    ÉtudeDéperditions d;
    MessagesScriptés messages;

    // The sheet is built first, then given its wall header, and the two temperatures go in last.
    // The defaults give Ti − Te = 20 − (−7) = 27, the factor behind most losses expected below.
    // Passing a blank or another number changes that gap for one test.
    Feuille(const QString& te = QStringLiteral("-7"), const QString& ti = QStringLiteral("20"))
    {
        ConstruitFeuilleDéperditions(d);
        EnteteParois(d);
        valeur(LigneTempératureExt, te);
        valeur(LigneTempératureLocal, ti);
    }
    Grille& f() { return d.FeuilleDéperditions(); }
    // Writes the same text in columns 5 to 8, the span the upper rows use for one value.
    void valeur(int ligne, const QString& t)
    {
        for (int c = 5; c <= 8; ++c)
            f().fixeTexte(ligne, c, t);
    }
    // Puts the quantity in columns 5 and 6 and the code in 9, leaving the loss columns 7 and 8 for
    // the calculation to fill. The quantity is an area on a wall row and an airflow when the row
    // is 21.
    void ligne(int l, const QString& surface, const QString& code)
    {
        f().fixeTexte(l, 5, surface);
        f().fixeTexte(l, 6, surface);
        f().fixeTexte(l, 9, code);
    }
    // Deux lignes de 20 m² : U 0.50 b 1.00 et U 0.40 b 0.80 (ΣA = 40, ΣAUb = 16.4).
    void deuxParois()
    {
        // ΣA = 20 + 20 = 40 and ΣAUb = 20 × 0.50 × 1.00 + 20 × 0.40 × 0.80 = 10 + 6.4.
        ligne(17, "20.00", "Paroi-0.50-1.00");
        ligne(18, "20.00", "Paroi-0.40-0.80");
    }
    // The mode is stored as its full label, repeated across columns 0 to 4 of the ventilation row.
    // `position` must lie within the twelve entries, as `at` does not accept another index.
    void mode(int position, const QString& r = QStringLiteral("80"))
    {
        for (int c = 0; c <= 4; ++c)
            f().fixeTexte(21, c, ModesVentilationFeuille(r).at(position));
    }
};

} // namespace

TEST(CalculVentilation, AirParasiteEtModes)
{
    // One row of the table: airtightness level and mode position go in; airflow, code and loss are
    // expected out. For "Mauvais", 137.56 equals (2.439 + 1) × 40, with no inlet airflow added.
    struct Cas {
        const char* nom;
        QString niveau;
        int mode;
        QString débit;
        QString code;
        QString perte;
    };
    // m = 40 / 16.4 ; moyen : Q = 2.439 × 40 = 97.56 ; très bonne : (2.439 − 0.8) × 40 = 65.56.
    const QList<Cas> cas = {
        {"moyen, autoréglable 30", "Moyen", 5, "127.56", "Venti-0.34-1.00", "1" + Nbsp + "171"},
        {"très bonne, autoréglable 30", "Très bonne", 5, "95.56", "Venti-0.34-1.00", "877"},
        {"mauvais, sans entrée d'air", "Mauvais", 3, "137.56", "Venti-0.34-1.00", "1" + Nbsp + "263"},
        // Double flux à R = 80 : seul l'air neuf est récupéré,
        // (97.56 + 0.2 × 30) / 127.56 = 0.8119 ; 27 × 127.56 × 0.34 × 0.8119 = 950.7.
        {"moyen, double flux 30", "Moyen", 10, "127.56", "Venti-0.34-0.8119", "951"},
        // Niveau hors de la table : pas d'air parasite.
        {"niveau inconnu", "Inconnu", 5, "30", "Venti-0.34-1.00", "275"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // A new sheet for each case, so no airflow, code or loss carries over from the previous
        // one.
        Feuille s;
        s.deuxParois();
        s.valeur(LigneÉtanchéité, c.niveau);
        s.mode(c.mode);
        // The walls, level and mode must be in place before this call, since the airflow is
        // derived from all three. It also evaluates the coded wall rows, which is why rows 17 and
        // 18 are checked afterwards.
        CalculVentilation(s.f(), "80", s.messages);
        EXPECT_EQ(s.f().texte(21, 5), c.débit);
        EXPECT_EQ(s.f().texte(21, 6), c.débit);
        EXPECT_EQ(s.f().texte(21, 9), c.code);
        // The loss is 27 × airflow × both factors of the code, rounded to the watt: 27 × 95.56 ×
        // 0.34 = 877.2 gives 877.
        EXPECT_EQ(s.f().texte(21, 7), c.perte);
        EXPECT_EQ(s.f().texte(17, 7), QStringLiteral("270")) << "27 × 20 × 0.50 × 1.00";
        EXPECT_EQ(s.f().texte(18, 7), QStringLiteral("173")) << "27 × 20 × 0.40 × 0.80";
    }
}

TEST(CalculVentilation, SortiesSansÉvaluation)
{
    {
        SCOPED_TRACE("sans mode choisi : le code seul");
        Feuille s;
        s.deuxParois();
        CalculVentilation(s.f(), "80", s.messages);
        EXPECT_EQ(s.f().texte(21, 9), QStringLiteral("Venti-0.34-1.00"));
        // The three blanks are what the cell held before the call: without a mode, the wall losses
        // are not evaluated.
        EXPECT_EQ(s.f().texte(17, 7), QStringLiteral("   "));
    }
    {
        SCOPED_TRACE("débit saisi : les cellules du débit gardent leur texte");
        Feuille s;
        s.deuxParois();
        s.mode(0);
        // The row gets an empty code here, so the factor 0.34 in the expected loss comes from the
        // code the calculation writes itself.
        s.ligne(21, "45", QString());
        CalculVentilation(s.f(), "80", s.messages);
        EXPECT_EQ(s.f().texte(21, 5), QStringLiteral("45"));
        EXPECT_EQ(s.f().texte(21, 7), QStringLiteral("413")) << "27 × 45 × 0.34";
    }
    // An empty outside temperature, a blank inside one and a text that is no number all count as
    // missing.
    for (const auto& [te, ti] : {std::pair{"", "20"}, std::pair{"-7", " "}, std::pair{"abc", "20"}}) {
        SCOPED_TRACE("température manquante");
        Feuille s(te, ti);
        s.deuxParois();
        s.mode(5);
        // A copy taken before the call lets the whole grid be compared, so a code or airflow
        // written too early would show.
        const Grille avant = s.f();
        CalculVentilation(s.f(), "80", s.messages);
        EXPECT_EQ(s.f(), avant);
    }
    {
        SCOPED_TRACE("sans ligne codée");
        Feuille s;
        // The code column holds a formatted number rather than a wall code, so the sheet has no
        // coded wall and even the ventilation code is not written.
        s.ligne(17, "20.00", "1" + Nbsp + "234");
        s.mode(5);
        const Grille avant = s.f();
        CalculVentilation(s.f(), "80", s.messages);
        EXPECT_EQ(s.f(), avant);
    }
}

TEST(CalculDéperditions, LignesCodées)
{
    {
        SCOPED_TRACE("12.50 m² à U 0.45 b 1.00 : 151.875 W");
        Feuille s;
        s.ligne(17, "12.50", "Paroi-0.45-1.00");
        CalculDéperditions(s.f(), s.messages);
        EXPECT_EQ(s.f().texte(17, 7), QStringLiteral("152"));
        EXPECT_EQ(s.f().texte(17, 8), QStringLiteral("152"));
        EXPECT_EQ(s.f().texte(17, 5), QStringLiteral("12.50")) << "la cellule de la valeur reste telle quelle";
        EXPECT_EQ(s.f().texte(22, 7), QStringLiteral("152"));
        EXPECT_TRUE(s.messages.montrés().isEmpty());
    }
    {
        SCOPED_TRACE("0 °C dehors est une température");
        // Zero must not be taken for a missing temperature: 20 × 10 × 0.50 = 100.
        Feuille s(QStringLiteral("0"));
        s.ligne(17, "10", "Paroi-0.50-1.00");
        CalculDéperditions(s.f(), s.messages);
        EXPECT_EQ(s.f().texte(17, 7), QStringLiteral("100"));
    }
    {
        SCOPED_TRACE("perte nulle et total nul : cellules vides");
        Feuille s;
        s.ligne(17, "10", "Paroi-0.00-1.00");
        CalculDéperditions(s.f(), s.messages);
        EXPECT_EQ(s.f().texte(17, 7), QString());
        EXPECT_EQ(s.f().texte(22, 7), QString());
    }
    {
        SCOPED_TRACE("ligne sans valeur : sa perte d'avant ne compte plus");
        Feuille s;
        s.ligne(17, "  ", "Paroi-0.50-1.00");
        // The old loss must be cleared before the sum: the total is 27 × 10 × 0.50 = 135, and
        // would be 1134 if 999 were still counted.
        s.f().fixeTexte(17, 7, "999");
        s.f().fixeTexte(17, 8, "999");
        s.ligne(18, "10", "Paroi-0.50-1.00");
        CalculDéperditions(s.f(), s.messages);
        EXPECT_EQ(s.f().texte(17, 7), QString());
        EXPECT_EQ(s.f().texte(22, 7), QStringLiteral("135"));
    }
    {
        SCOPED_TRACE("Ti sous Te : pertes négatives");
        Feuille s(QStringLiteral("25"));
        s.ligne(17, "10", "Paroi-0.50-1.00");
        CalculDéperditions(s.f(), s.messages);
        EXPECT_EQ(s.f().texte(17, 7), QStringLiteral("-25"));
    }
    {
        SCOPED_TRACE("ligne du recalcul d'une pièce : gardée et comptée ; total en dernière ligne");
        Feuille s;
        s.f().fixeLignes(26); // lignes vides après le total
        s.ligne(17, "10", "Paroi-0.50-1.00");
        s.ligne(18, "5.00", "1" + Nbsp + "234");
        s.f().fixeTexte(18, 7, "1" + Nbsp + "234");
        CalculDéperditions(s.f(), s.messages);
        EXPECT_EQ(s.f().texte(18, 7), "1" + Nbsp + "234");
        // The total moves to row 25, the last of 26, and reads the grouped figure back as a
        // number: 135 + 1234 = 1369.
        EXPECT_EQ(s.f().texte(25, 7), "1" + Nbsp + "369");
    }
    {
        SCOPED_TRACE("lettre dans la valeur : refusée par la calculatrice, perte vide");
        Feuille s;
        s.ligne(17, "12x", "Paroi-0.50-1.00");
        CalculDéperditions(s.f(), s.messages);
        EXPECT_EQ(s.f().texte(17, 7), QString());
        // One message for the bad value, not one for each cell that holds it.
        ASSERT_EQ(s.messages.montrés().size(), 1);
        EXPECT_EQ(s.messages.montrés()[0].texte, QStringLiteral("Caractère non compatible."));
    }
}

TEST(CalculDéperditions, CodesEtModes)
{
    double f1 = 0, f2 = 0;
    // A decimal comma is read like a point.
    EXPECT_TRUE(FacteursCode("Paroi-0,45-1.00", f1, f2));
    EXPECT_DOUBLE_EQ(f1, 0.45);
    EXPECT_EQ(f2, 1.0);
    EXPECT_TRUE(FacteursCode("Venti-0.34-0.8119", f1, f2));
    EXPECT_DOUBLE_EQ(f2, 0.8119);
    EXPECT_FALSE(FacteursCode("1 234", f1, f2));

    const QStringList modes = ModesVentilationFeuille("80");
    ASSERT_EQ(modes.size(), 12);
    EXPECT_EQ(modes[4], QStringLiteral("Ventilation mécanique autoréglable, local avec 2 entrées d'air 30 m³/h"));
    EXPECT_EQ(modes[9], QStringLiteral("Ventilation mécanique double flux, R=80%, local avec 1 entrée d'air 15 m³/h"));
    // Label to position must undo position to label for each entry, since the sheet keeps the
    // label alone.
    for (int i = 0; i < modes.size(); ++i)
        EXPECT_EQ(PositionModeVentilation(modes[i]), i);
    // The recovery rate is part of the label but not of the match, so a sheet filled at 65 % still
    // finds its mode.
    EXPECT_EQ(PositionModeVentilation(ModesVentilationFeuille("65")[11]), 11) << "un R plus ancien";
    EXPECT_EQ(ModesVentilationFeuille("")[10],
              QStringLiteral("Ventilation mécanique double flux, R=0%, local avec 1 entrée d'air 30 m³/h"))
        << "un R vide s'écrit 0";
    EXPECT_EQ(PositionModeVentilation(ModesVentilationFeuille("")[10]), 10);
    EXPECT_EQ(PositionModeVentilation("Ventilation"), -1);
}

} // namespace essai_evaluation_feuille
