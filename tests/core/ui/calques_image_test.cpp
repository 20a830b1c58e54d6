// Les deux couches d'un canevas : ce qui se trace par-dessus s'efface en rendant les
// pixels de la couche retenue, sur la seule zone touchée.

#include "commun/pixels_test.h"
#include "core/ui/calques_image.h"
#include "core/ui/dialogue_provisoire.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

namespace essai_calques_image {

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

TEST(CalquesImage, CoucheMontréeDansUnPolygone)
{
    CalquesImage calques(200, 100);
    QList<QRect> zones;
    calques.quandÀRepeindre([&zones](const QRect& z) { zones << z; });
    calques.retenue().boîte(0, 0, 200 * T, 100 * T, Couleurs::Blanc, true);
    SurfaceImage& polygone = calques.polygone();
    polygone.couleurFond = 0xFFF8F0;
    polygone.efface();
    polygone.ligne(0, 50 * T, 200 * T, 50 * T, Couleurs::Rouge);
    const quint32 fond = CouleurRVB(0xFFF8F0);
    // Tant qu'elle n'est pas montrée, rien d'elle ne se voit.
    EXPECT_EQ(Rvb(calques.image(), 50, 40), 0xFFFFFFu);

    // Ce qui est tracé par-dessus avant qu'elle se montre disparaît dans le polygone ; le
    // reste demeure.
    calques.dessus().point(50 * T, 30 * T, Couleurs::Vert);
    calques.dessus().point(150 * T, 30 * T, Couleurs::Vert);
    zones.clear();
    const QPolygon pièce({QPoint(20, 20), QPoint(100, 20), QPoint(100, 80), QPoint(20, 80)});
    calques.montrePolygone(pièce);
    EXPECT_TRUE(calques.polygoneMontré());
    ASSERT_FALSE(zones.isEmpty());
    EXPECT_TRUE(zones.last().contains(pièce.boundingRect()));
    EXPECT_LT(zones.last().width(), 120); // pas toute l'image
    const QImage& montrée = calques.image();
    EXPECT_EQ(Rvb(montrée, 50, 30), fond);
    EXPECT_EQ(Rvb(montrée, 50, 50), CouleurRVB(Couleurs::Rouge));
    EXPECT_EQ(Rvb(montrée, 150, 50), 0xFFFFFFu); // la ligne hors du polygone ne se voit pas
    EXPECT_EQ(Rvb(montrée, 150, 30), CouleurRVB(Couleurs::Vert));
    EXPECT_EQ(Rvb(montrée, 10, 10), 0xFFFFFFu);
    // Ce qui se trace ensuite reste dessus, et son effacement rend la couche du polygone.
    calques.dessus().point(60 * T, 60 * T, Couleurs::Bleu);
    EXPECT_EQ(Rvb(calques.image(), 60, 60), CouleurRVB(Couleurs::Bleu));
    calques.effaceDessus();
    EXPECT_EQ(Rvb(calques.image(), 60, 60), fond);
    EXPECT_EQ(Rvb(calques.image(), 150, 30), 0xFFFFFFu);

    // La couche redessinée pendant qu'elle se montre.
    polygone.ligne(0, 70 * T, 200 * T, 70 * T, Couleurs::Bleu);
    EXPECT_EQ(Rvb(calques.image(), 50, 70), CouleurRVB(Couleurs::Bleu));
    // La couche retenue redessinée : la couche du polygone reste par-dessus.
    calques.retenue().boîte(0, 0, 200 * T, 100 * T, Couleurs::Noir, true);
    EXPECT_EQ(Rvb(calques.image(), 50, 30), fond);
    EXPECT_EQ(Rvb(calques.image(), 10, 10), 0u);

    // Cachée : la couche retenue partout.
    calques.cachePolygone();
    EXPECT_FALSE(calques.polygoneMontré());
    EXPECT_EQ(Rvb(calques.image(), 50, 30), 0u);
    EXPECT_EQ(Rvb(calques.image(), 50, 50), 0u);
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

} // namespace essai_calques_image
