// La liste déroulante lisible : fermée, elle montre le texte choisi entier quand il tient,
// sinon son début, « … » et sa fin gardée (le U d'un type de paroi), et son infobulle le
// montre entier ; les entrées et le texte choisi restent ceux de la liste.

#include "core/ui/liste_lisible.h"
#include "core/ui/texte_coupe.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QToolTip>

#include <cmath>
#include <optional>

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

// La coupure des listes est celle des arbres (texte_coupe.h), la fin gardée en plus : le
// U d'un type reste écrit entier quand il tient avec un caractère du début ; sans fin
// gardée, ou quand elle ne tient pas, le texte est coupé entre son début et sa fin. Deux
// types qui ne diffèrent que juste avant leur U ne s'écrivent pas pareil.
TEST(ListeLisible, CoupureFinGardée)
{
    const QFontMetrics m(QApplication::font());
    const int entier = int(std::ceil(QFontMetricsF(m).horizontalAdvance(Plancher)));
    const QString u = QStringLiteral(", (0.55 W/m².K)");
    const QString autre = QString(Plancher).replace(QStringLiteral("périmètre 40 m"), QStringLiteral("périmètre 50 m"));
    struct Cas {
        const char* nom;
        int largeur;
        QString marque;
        QStringList frères;
        std::optional<bool> finGardée; // le texte montré finit par le U (sans fin gardée : où la coupure tombe)
    };
    const Cas cas[] = {
        {"tient", entier, Marque, {}, true},
        {"étroite, U gardé", entier / 3, Marque, {}, true},
        {"sans marque, coupé entre son début et sa fin", entier / 3, QString(), {}, {}},
        {"marque absente du texte", entier / 3, QStringLiteral(" ; ("), {}, {}},
        {"trop étroite pour le U et un caractère", m.horizontalAdvance(u), Marque, {}, false},
        {"un frère qui ne diffère que juste avant le U", entier / 3, Marque, {autre}, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const QString montré = TexteCoupéDistinct(Plancher, c.frères, m, c.largeur, FinGardée(Plancher, c.marque));
        EXPECT_TRUE(TexteTient(montré, m, c.largeur)) << montré.toStdString();
        if (c.largeur >= entier) {
            EXPECT_EQ(montré, Plancher);
            continue;
        }
        // Le début du texte, jamais perdu, « … », puis sa fin.
        const qsizetype coupure = montré.indexOf(Points);
        ASSERT_GE(coupure, 1) << montré.toStdString();
        EXPECT_TRUE(Plancher.startsWith(montré.left(coupure))) << montré.toStdString();
        EXPECT_TRUE(Plancher.endsWith(montré.mid(coupure + 1))) << montré.toStdString();
        EXPECT_GT(montré.size(), coupure + 1) << montré.toStdString();
        if (c.finGardée) {
            EXPECT_EQ(montré.endsWith(u), *c.finGardée) << montré.toStdString();
        }
        for (const QString& frère : c.frères)
            EXPECT_NE(TexteCoupéDistinct(frère, {Plancher}, m, c.largeur, FinGardée(frère, c.marque)), montré);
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
