// Un nom trop large pour sa place est écrit coupé entre son début et sa fin, dans sa place,
// et jamais comme l'un de ses frères pourrait l'être, quel que soit l'endroit où ils
// diffèrent ; un nom qui tient est écrit entier.

#include "core/ui/texte_coupe.h"

#include "commun/application_test.h"

#include <QFontMetrics>
#include <QFontMetricsF>

#include <gtest/gtest.h>

TEST(TexteCoupeDistinct, DebutEtFinGardesFreresDistincts)
{
    ApplicationDeTest();
    const QFontMetrics m(QApplication::font());
    const QString points(QChar(0x2026));
    const QString fenêtre = QStringLiteral("Fenêtre 2 vantaux L 1.00 x H 1.20 m, PVC trois chambres, double vitrage "
                                           "4/16/4 argon faible émissivité, intercalaire ");
    const QString dalle = QStringLiteral("PI Th-U dalle pleine, mur en maçonnerie isolante type a ou b, ");
    struct Cas {
        const char* quoi;
        QString texte;
        QStringList frères;
        int largeur;
    };
    const Cas cas[] = {
        {"ne diffèrent qu'à leur fin", fenêtre + QStringLiteral("métallique"),
         {fenêtre + QStringLiteral("à isolation améliorée")}, 300},
        {"l'autre des deux", fenêtre + QStringLiteral("à isolation améliorée"), {fenêtre + QStringLiteral("métallique")},
         300},
        {"avec et sans", dalle + QStringLiteral("avec chape flottante"),
         {dalle + QStringLiteral("sans chape flottante"), QStringLiteral("PI mur ITI")}, 200},
        {"ne diffèrent qu'en leur milieu",
         QStringLiteral("Mur en blocs pleins de béton 20 cm, doublage laine minérale 100 mm et plaque de plâtre"),
         {QStringLiteral("Mur en blocs pleins de béton 20 cm, doublage laine minérale 140 mm et plaque de plâtre"),
          QStringLiteral("Mur en blocs pleins de béton 20 cm, doublage laine minérale 120 mm et plaque de plâtre")},
         220},
        {"un frère identique ne peut être distingué", QStringLiteral("Dossier des études de la maison Dupont-Lefebvre"),
         {QStringLiteral("Dossier des études de la maison Dupont-Lefebvre")}, 120},
        {"une place minuscule garde un caractère du début", QStringLiteral("Isolation par l'intérieur"), {}, 20},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        const QString écrit = TexteCoupéDistinct(c.texte, c.frères, m, c.largeur);
        const qsizetype coupure = écrit.indexOf(points);
        ASSERT_GE(coupure, 1) << écrit.toStdString();
        EXPECT_TRUE(c.texte.startsWith(écrit.left(coupure))) << écrit.toStdString();
        EXPECT_TRUE(c.texte.endsWith(écrit.mid(coupure + 1))) << écrit.toStdString();
        EXPECT_LE(m.horizontalAdvance(écrit), c.largeur) << écrit.toStdString();
        for (const QString& frère : c.frères) {
            if (frère == c.texte)
                continue;
            // Le frère, coupé à sa façon, ne s'écrit jamais comme le texte.
            EXPECT_NE(TexteCoupéDistinct(frère, {c.texte}, m, c.largeur), écrit);
            EXPECT_FALSE(frère.startsWith(écrit.left(coupure)) && frère.endsWith(écrit.mid(coupure + 1))
                         && frère.size() > écrit.size() - 1)
                << écrit.toStdString() << " / " << frère.toStdString();
        }
    }
    // Un nom qui tient est écrit entier.
    EXPECT_EQ(TexteCoupéDistinct(QStringLiteral("Mur"), {QStringLiteral("Murs")}, m, 200), u"Mur");
}

// Le texte coupé tient dans sa place au pixel près, fractions de pixel comprises (celles
// de la police des fenêtres, dont les largeurs ne sont pas entières) : Qt, qui coupe un
// texte dont la largeur exacte dépasse sa place, ne le recoupe jamais à sa fin. Essayé sur
// toutes les places d'un long dallage, d'un mur et d'une porte-fenêtre livrés.
TEST(TexteCoupeDistinct, TientAuPixelPres)
{
    ApplicationDeTest();
    const QFontMetrics m(QApplication::font());
    const QFontMetricsF exacte(QApplication::font());
    const QStringList textes = {
        QStringLiteral("Dallage sur terre-plein, isolation périphérique verticale XPS 60 mm sur 0.60 m (plain-pied de "
                       "100 m², périmètre 40 m)"),
        QStringLiteral("Mur à ossature bois, laine minérale 145 mm (montants non comptés), OSB et plaque de plâtre"),
        QStringLiteral("Porte-fenêtre 2 vantaux L 1.40 x H 2.15 m, PVC trois chambres, double vitrage 4/16/4 argon "
                       "faible émissivité, intercalaire à isolation améliorée, (1.54 W/m².K)"),
    };
    for (const QString& texte : textes) {
        SCOPED_TRACE(texte.toStdString());
        QStringList débordent;
        for (int largeur = 40; largeur <= m.horizontalAdvance(texte) + 2; ++largeur) {
            const QString écrit = TexteCoupéDistinct(texte, {}, m, largeur);
            if (exacte.horizontalAdvance(écrit) > largeur || !TexteTient(écrit, m, largeur))
                débordent << QStringLiteral("%1 px : %2").arg(largeur).arg(écrit);
        }
        EXPECT_TRUE(débordent.isEmpty()) << débordent.join(u'\n').toStdString();
    }
}
