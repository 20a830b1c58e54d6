#include "core/grille.h"
#include "core/sections_dessin.h"

#include <QList>

#include <gtest/gtest.h>

namespace {

QString LieuCellule(int ligne, int colonne, int)
{
    return QStringLiteral("la cellule (%1, %2)").arg(ligne).arg(colonne);
}

// Un bloc de cellules écrit puis relu : les textes reviennent à leur place, les lignes
// hors du bloc ne bougent pas ; un bloc coupé arrête la lecture sur la cellule qui manque.
TEST(SectionsDessin, BlocDeCellules)
{
    Grille source(4, 3, 0, 0);
    source.fixeTexte(1, 0, QStringLiteral("Mur \"nord\""));
    source.fixeTexte(1, 2, QStringLiteral("0,35"));
    source.fixeTexte(2, 1, QStringLiteral("été"));
    source.fixeTexte(2, 2, QStringLiteral(" "));
    source.fixeTexte(3, 0, QStringLiteral("hors du bloc"));
    ÉcrivainDessin e;
    e.textesCellules(source, 1, 2, 3);
    const QString contenu = e.contenu();

    struct Cas {
        const char* quoi;
        QString contenu;
        bool lu;
        int cellulesLues; // dans l'ordre des lignes
        const char* erreur;
    };
    const qsizetype coupure = contenu.indexOf(QStringLiteral("\r\n")) + 2; // la première cellule seule
    const QList<Cas> cas = {
        {"bloc entier", contenu, true, 6, ""},
        {"bloc coupé après la première cellule", contenu.left(coupure), false, 1,
         "incomplet : il s'arrête avant la cellule (1, 1)"},
        {"rien", QString(), false, 0, "avant la cellule (1, 0)"},
    };
    for (const Cas& c : cas) {
        Grille lue(4, 3, 0, 0);
        lue.fixeTexte(0, 0, QStringLiteral("avant"));
        LecteurDessin l(c.contenu);
        EXPECT_EQ(l.textesCellules(lue, 1, 2, 3, LieuCellule), c.lu) << c.quoi;
        EXPECT_TRUE(l.erreur().contains(QString::fromUtf8(c.erreur))) << c.quoi << " : " << l.erreur().toStdString();
        for (int n = 0; n < 6; ++n) {
            const int ligne = 1 + n / 3, colonne = n % 3;
            EXPECT_EQ(lue.texte(ligne, colonne), n < c.cellulesLues ? source.texte(ligne, colonne) : QString())
                << c.quoi << " (" << ligne << ", " << colonne << ")";
        }
        EXPECT_EQ(lue.texte(0, 0), QStringLiteral("avant")) << c.quoi;
        EXPECT_EQ(lue.texte(3, 0), QString()) << c.quoi;
    }
}

} // namespace
