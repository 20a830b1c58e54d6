// Les deux couches d'un canevas : ce qui se trace par-dessus s'efface en rendant les
// pixels de la couche retenue, sur la seule zone touchée.

#include "commun/pixels_test.h"
#include "core/ui/calques_image.h"
#include "core/ui/dialogue_provisoire.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

constexpr double T = TwipsParPixel;

} // namespace

TEST(CalquesImage, DessusEffacéSurLaZoneTouchée)
{
    CalquesImage calques(200, 100);
    QList<QRect> zones;
    calques.quandÀRepeindre([&zones](const QRect& z) { zones << z; });
    SurfaceImage& retenue = calques.retenue();
    retenue.boîte(0, 0, 200 * T, 100 * T, Couleurs::Blanc, true);
    retenue.ligne(0, 50 * T, 200 * T, 50 * T, Couleurs::Bleu);
    const QImage avant = retenue.rendu();
    // Tant que rien n'est tracé par-dessus, la couche retenue se montre.
    EXPECT_EQ(calques.image(), avant);

    zones.clear();
    calques.dessus().épaisseur = 3;
    calques.dessus().ligne(20 * T, 10 * T, 60 * T, 40 * T, Couleurs::Rouge);
    EXPECT_TRUE(CouleurPrès(calques.image(), 40, 25, Couleurs::Rouge));
    EXPECT_EQ(Rvb(calques.image(), 100, 50), CouleurRVB(Couleurs::Bleu)); // la couche retenue dessous
    ASSERT_FALSE(zones.isEmpty());
    const QRect touchée = zones.last();
    EXPECT_TRUE(touchée.contains(QRect(20, 10, 41, 31)));
    EXPECT_LT(touchée.width(), 60); // pas toute l'image

    zones.clear();
    calques.effaceDessus();
    EXPECT_EQ(calques.image(), avant);
    ASSERT_EQ(zones.size(), 1);
    EXPECT_EQ(zones.front(), touchée);
    // Un second effacement n'a rien à faire.
    calques.effaceDessus();
    EXPECT_EQ(zones.size(), 1);

    // La couche retenue change : elle se montre, et la suite se trace par-dessus elle.
    retenue.ligne(0, 80 * T, 200 * T, 80 * T, Couleurs::Vert);
    EXPECT_EQ(Rvb(calques.image(), 100, 80), CouleurRVB(Couleurs::Vert));
    calques.dessus().point(150 * T, 20 * T, Couleurs::Rouge);
    EXPECT_EQ(Rvb(calques.image(), 100, 80), CouleurRVB(Couleurs::Vert));
    EXPECT_EQ(Rvb(calques.image(), 150, 20), CouleurRVB(Couleurs::Rouge));
    calques.effaceDessus();
    EXPECT_EQ(calques.image(), retenue.rendu());
}

TEST(DialogueProvisoire, GardeLElementEtSeFermeParOK)
{
    QString lu;
    QTimer::singleShot(0, [&lu] {
        auto* d = qobject_cast<DialogueProvisoire*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        lu = d->texte();
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Identification des parois"));
        d->accept();
    });
    MontreDialogueProvisoire(nullptr, QStringLiteral("Identification des parois"), QStringLiteral("Gardé tel quel."));
    EXPECT_EQ(lu, QStringLiteral("Gardé tel quel."));
}
