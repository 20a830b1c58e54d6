// Un nom trop large pour sa place est écrit coupé entre son début et sa fin, dans sa place,
// et jamais comme l'un de ses frères pourrait l'être, quel que soit l'endroit où ils
// diffèrent ; un nom qui tient est écrit entier.

#include "core/ui/infobulle_element_coupe.h"

#include "commun/application_test.h"

#include <QFontMetrics>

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
