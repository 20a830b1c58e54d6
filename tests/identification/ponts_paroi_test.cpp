// La grille des ponts thermiques de la paroi : mise en page, première ligne libre, ajout
// d'un pont retenu, grille pleine, et nom de l'image d'une désignation.

#include "core/grille.h"
#include "identification/ponts_paroi.h"

#include <QList>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Checks the thermal-bridge grid of a wall and the image name drawn from a bridge's designation.
// Each test that needs a grid builds its own and has MiseEnPage lay it out before any cell is
// written. The table-driven cases then ask LigneLibre for a row and let AjoutePont fill it, so
// both must agree on which row is free. The image cases need no grid: NomImage and CheminImage
// work from the text alone and must accept or refuse together.
TEST(PontsParoi, MiseEnPage)
{
    Grille g;
    PontsParoi::MiseEnPage(g);
    EXPECT_EQ(g.lignes(), 50);
    EXPECT_EQ(g.colonnes(), 3);
    EXPECT_EQ(g.lignesFixes(), 1);
    EXPECT_EQ(g.colonnesFixes(), 0);
    EXPECT_EQ(g.texte(0, 0), u"Désignation");
    EXPECT_EQ(g.texte(0, 1), u"Longueur");
    EXPECT_EQ(g.largeurColonne(0), 6340);
    // Zero width hides column 2, yet its text still counts when a row is tested for being free.
    EXPECT_EQ(g.largeurColonne(2), 0);
    EXPECT_GT(g.largeurColonne(1), 0);
}

// Cellules remplies avant l'ajout : ligne, colonne, texte.
struct Remplie {
    int ligne, colonne;
    const char16_t* texte;
};

struct CasAjout {
    const char* nom;
    QList<Remplie> remplies;
    int attendue; // −1 : grille pleine
};

TEST(PontsParoi, PremiereLigneLibre)
{
    // Fills rows 1 to 49 through the hidden column alone, which is enough to leave no free row.
    QList<Remplie> toutes;
    for (int l = 1; l < 50; ++l)
        toutes.append({l, 2, u"x"});
    const QList<CasAjout> cas = {
        {"grille vide : ligne 1", {}, 1},
        {"une désignation en ligne 1", {{1, 0, u"PB1"}}, 2},
        {"la longueur seule occupe la ligne", {{1, 1, u"3.5"}}, 2},
        {"la colonne cachée seule occupe la ligne", {{1, 2, u"7"}}, 2},
        {"des blancs seuls laissent la ligne libre", {{1, 0, u"   "}, {1, 1, u" "}}, 1},
        {"un trou avant des lignes remplies plus bas",
         {{1, 0, u"PB1"}, {3, 0, u"PI2"}, {4, 1, u"2"}},
         2},
        {"la ligne de titres ne compte pas", {{0, 0, u""}, {0, 1, u""}}, 1},
        {"la dernière ligne", {}, 49},
        {"grille pleine", toutes, -1},
    };
    for (const CasAjout& c : cas) {
        SCOPED_TRACE(c.nom);
        Grille g;
        PontsParoi::MiseEnPage(g);
        // The table leaves this case's cells empty; rows 1 to 48 are filled here, so 49 is the
        // only row left.
        if (c.attendue == 49)
            for (int l = 1; l < 49; ++l)
                g.fixeTexte(l, 0, QStringLiteral("P%1").arg(l));
        for (const Remplie& r : c.remplies)
            g.fixeTexte(r.ligne, r.colonne, QString::fromUtf16(r.texte));
        // No case expects row 5, so a successful add must visibly move the current row and a
        // refused one must leave it at 5.
        g.fixeLigneCourante(5);
        // The copy has to precede AjoutePont, since it is the reference for the cells that must
        // stay unchanged.
        const Grille avant = g;
        EXPECT_EQ(PontsParoi::LigneLibre(g), c.attendue);
        const bool ajouté = PontsParoi::AjoutePont(g, QStringLiteral("PH-TP 3"));
        EXPECT_EQ(ajouté, c.attendue >= 0);
        if (ajouté) {
            EXPECT_EQ(g.texte(c.attendue, 0), u"PH-TP 3");
            EXPECT_EQ(g.ligneCourante(), c.attendue);
            // The add writes the designation but not the length: in the blanks case, the single
            // space in column 1 is still there afterwards.
            EXPECT_EQ(g.texte(c.attendue, 1), avant.texte(c.attendue, 1));
        } else {
            // Rien n'est perdu ni écrit.
            for (int l = 0; l < g.lignes(); ++l)
                for (int col = 0; col < g.colonnes(); ++col)
                    EXPECT_EQ(g.texte(l, col), avant.texte(l, col)) << l << ',' << col;
            EXPECT_EQ(g.ligneCourante(), 5);
        }
    }
}

TEST(PontsParoi, MessageGrillePleine)
{
    EXPECT_EQ(PontsParoi::MessageGrillePleine(QStringLiteral("PB1")),
              u"La grille des ponts thermiques de la paroi n'a plus de ligne libre : « PB1 » n'y est pas ajouté. "
              u"Il reste dans la liste des ponts thermiques choisis.");
}

struct CasImage {
    const char16_t* désignation;
    const char16_t* nom; // nullptr : pas d'image
};

TEST(PontsParoi, NomImageDeLaDesignation)
{
    const char16_t* aucune = nullptr;
    // The first " :" ends the name, so "PI 2 : Epaisseur = 15 ; Isolant = : 10" gives "PI 2.bmp".
    // Dots inside a name are kept: "PB-TP-l1.1" gains ".bmp" and loses nothing.
    const QList<CasImage> cas = {
        {u"PB-TP-l1.1", u"PB-TP-l1.1.bmp"},
        {u"PB-TP-l1.1 : ep = 20 cm", u"PB-TP-l1.1.bmp"},
        {u"PI 2 : Epaisseur = 15 ; Isolant = : 10", u"PI 2.bmp"},
        {u"PH3 :", u"PH3.bmp"},
        // Seul " :" coupe la désignation ; un deux-points collé n'est pas un nom de fichier.
        {u"PB1: ep", aucune},
        {u"", aucune},
        {u"   ", aucune},
        {u" : ep = 20 cm", aucune},
        // Jamais un chemin pris dans le texte.
        {u"../Réglages", aucune},
        {u"..", aucune},
        {u"Sous\\Dossier", aucune},
        {u"Sous/Dossier : ep", aucune},
        {u"/etc/passwd", aucune},
        {u"C:\\Windows\\x", aucune},
    };
    for (const CasImage& c : cas) {
        const QString d = QString::fromUtf16(c.désignation);
        SCOPED_TRACE(d.toStdString());
        const std::optional<QString> nom = PontsParoi::NomImage(d);
        if (!c.nom) {
            EXPECT_FALSE(nom.has_value()) << nom.value_or(QString()).toStdString();
            EXPECT_FALSE(PontsParoi::CheminImage(QStringLiteral("/dessins"), d).has_value());
            continue;
        }
        // Stops the test here when there is no name, because the lines below dereference the
        // optional.
        ASSERT_TRUE(nom.has_value());
        EXPECT_EQ(*nom, QString::fromUtf16(c.nom));
        EXPECT_EQ(PontsParoi::CheminImage(QStringLiteral("/dessins"), d), QStringLiteral("/dessins/") + *nom);
    }
}

} // namespace
