// La liste déroulante lisible : fermée, elle montre le texte choisi entier quand il tient,
// sinon son début, « … » et sa fin gardée (le U d'un type de paroi), et son infobulle le
// montre entier ; les entrées et le texte choisi restent ceux de la liste.

#include "core/ui/liste_lisible.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QToolTip>

#include <gtest/gtest.h>

namespace essai_liste_lisible {

namespace {

const QString Plancher = QStringLiteral("Dallage sur terre-plein, isolation périphérique verticale XPS 60 mm sur 0.60 m "
                                        "(plain-pied de 100 m², périmètre 40 m), (0.55 W/m².K)");
const QString Marque = QStringLiteral(", (");
const QChar Points(0x2026);

QString Infobulle(QWidget& w)
{
    QHelpEvent aide(QEvent::ToolTip, w.rect().center(), w.mapToGlobal(w.rect().center()));
    QApplication::sendEvent(&w, &aide);
    const QString texte = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    return texte;
}

} // namespace

TEST(ListeLisible, TexteCoupéFinGardée)
{
    const QFontMetrics m(QApplication::font());
    const int entier = m.horizontalAdvance(Plancher);
    const int u = m.horizontalAdvance(QStringLiteral(", (0.55 W/m².K)"));
    struct Cas {
        const char* nom;
        int largeur;
        QString marque;
        bool finGardée; // le texte montré finit par le U
    };
    const Cas cas[] = {
        {"tient", entier, Marque, true},
        {"étroite, U gardé", entier / 3, Marque, true},
        {"sans marque, coupé à sa fin", entier / 3, QString(), false},
        {"marque absente du texte", entier / 3, QStringLiteral(" ; ("), false},
        {"trop étroite pour le U et un caractère", u, Marque, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const QString montré = TexteCoupéFinGardée(Plancher, m, c.largeur, c.marque);
        EXPECT_LE(m.horizontalAdvance(montré), c.largeur) << montré.toStdString();
        if (c.largeur >= entier) {
            EXPECT_EQ(montré, Plancher);
            continue;
        }
        // Le début du texte, jamais perdu, puis « … ».
        const qsizetype coupure = montré.indexOf(Points);
        ASSERT_GE(coupure, 1) << montré.toStdString();
        EXPECT_TRUE(Plancher.startsWith(montré.left(coupure))) << montré.toStdString();
        EXPECT_EQ(montré.endsWith(QStringLiteral(", (0.55 W/m².K)")), c.finGardée) << montré.toStdString();
        if (!c.finGardée) {
            EXPECT_EQ(montré.back(), Points) << montré.toStdString();
        }
    }
}

TEST(ListeLisible, BoîteFerméeEtInfobulle)
{
    ListeLisible liste;
    liste.setToolTip(QStringLiteral("Type de plancher."));
    liste.fixeFinGardée(Marque);
    liste.addItems({QStringLiteral("Plancher bas, (0.30 W/m².K)"), Plancher});
    liste.resize(220, liste.sizeHint().height());
    liste.show();
    QApplication::processEvents();

    // Un texte qui tient : entier, l'infobulle de la liste.
    EXPECT_EQ(liste.texteMontré(), QStringLiteral("Plancher bas, (0.30 W/m².K)"));
    EXPECT_EQ(Infobulle(liste), QStringLiteral("Type de plancher."));

    // Un texte trop long : coupé entre son début et son U, entier dans l'infobulle ; le
    // texte choisi reste le texte entier.
    liste.setCurrentIndex(1);
    const QString montré = liste.texteMontré();
    EXPECT_NE(montré, Plancher);
    EXPECT_TRUE(montré.startsWith(QStringLiteral("Dallage"))) << montré.toStdString();
    EXPECT_TRUE(montré.endsWith(QStringLiteral(", (0.55 W/m².K)"))) << montré.toStdString();
    EXPECT_LE(liste.fontMetrics().horizontalAdvance(montré), liste.placeTexte());
    EXPECT_EQ(liste.currentText(), Plancher);
    EXPECT_EQ(Infobulle(liste), Plancher);

    // Élargie, la liste montre le texte entier.
    liste.resize(liste.fontMetrics().horizontalAdvance(Plancher) + 80, liste.height());
    QApplication::processEvents();
    EXPECT_EQ(liste.texteMontré(), Plancher);
}

} // namespace essai_liste_lisible
