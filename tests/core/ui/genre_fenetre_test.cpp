// Genre et place des fenêtres : drapeaux de chaque genre, taille fixe, centrage à la
// première ou à chaque ouverture, fenêtre toujours dans la zone utile de l'écran.

#include "core/ui/genre_fenetre.h"

#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

// L'écart entre le milieu du cadre de la fenêtre et le milieu de la zone utile.
int ÉcartAuCentre(const QWidget& w)
{
    return (w.frameGeometry().center() - ZoneUtile(w).center()).manhattanLength();
}

void Montre(QWidget& w)
{
    w.show();
    QApplication::processEvents();
}

TEST(GenreFenetre, DrapeauxDesGenres)
{
    const struct {
        const char* cas;
        GenreFenêtre genre;
        Qt::WindowType type;
        bool réduireAgrandir, fermeture, auDessus, sansCadre;
    } cas[] = {
        {"dialogue fixe", {CadreFenêtre::DialogueFixe}, Qt::Dialog, false, true, false, false},
        {"outil fixe au-dessus", {.cadre = CadreFenêtre::OutilFixe, .auDessus = true}, Qt::Tool, false, true, true,
         false},
        {"outil redimensionnable", {CadreFenêtre::OutilRedimensionnable}, Qt::Tool, false, true, false, false},
        {"dialogue sans case", {.cadre = CadreFenêtre::DialogueFixe, .caseFermeture = false}, Qt::Dialog, false,
         false, false, false},
        {"sans cadre", {CadreFenêtre::SansCadre}, Qt::Dialog, false, false, false, true},
        {"principale", {CadreFenêtre::Principale}, Qt::Window, true, true, false, false},
    };
    for (const auto& c : cas) {
        QDialog d;
        DonneGenre(d, c.genre);
        const Qt::WindowFlags f = d.windowFlags();
        EXPECT_EQ(d.windowType(), c.type) << c.cas;
        EXPECT_EQ(bool(f & Qt::WindowMinimizeButtonHint), c.réduireAgrandir) << c.cas;
        EXPECT_EQ(bool(f & Qt::WindowMaximizeButtonHint), c.réduireAgrandir) << c.cas;
        EXPECT_EQ(bool(f & Qt::WindowCloseButtonHint), c.fermeture) << c.cas;
        EXPECT_EQ(bool(f & Qt::WindowStaysOnTopHint), c.auDessus) << c.cas;
        EXPECT_EQ(bool(f & Qt::FramelessWindowHint), c.sansCadre) << c.cas;
        EXPECT_FALSE(f & Qt::WindowContextHelpButtonHint) << c.cas;
    }
}

// Un dialogue fixe garde la taille qu'il s'est donnée, sur tous les systèmes : le
// gestionnaire de fenêtres ne peut ni l'agrandir ni le réduire à la main.
TEST(GenreFenetre, TailleFixeALAffichage)
{
    QDialog d;
    DonneGenre(d, {CadreFenêtre::DialogueFixe});
    d.resize(300, 200);
    Montre(d);
    EXPECT_EQ(d.minimumSize(), QSize(300, 200));
    EXPECT_EQ(d.maximumSize(), QSize(300, 200));
    QDialog libre;
    DonneGenre(libre, {CadreFenêtre::OutilRedimensionnable});
    libre.resize(300, 200);
    Montre(libre);
    EXPECT_NE(libre.minimumSize(), libre.maximumSize());
}

// Centrée à chaque ouverture : déplacée puis rouverte, elle revient au centre. Centrée à
// la première ouverture : rouverte, elle reste où l'utilisateur l'a mise.
TEST(GenreFenetre, CentreeALOuverture)
{
    QDialog chaque;
    DonneGenre(chaque, {CadreFenêtre::DialogueFixe, OuvertureFenêtre::CentréeChaqueFois});
    chaque.resize(300, 200);
    QDialog première;
    DonneGenre(première, {CadreFenêtre::DialogueFixe, OuvertureFenêtre::CentréePremièreFois});
    première.resize(300, 200);
    for (QDialog* d : {&chaque, &première}) {
        Montre(*d);
        EXPECT_LE(ÉcartAuCentre(*d), 2);
        d->move(ZoneUtile(*d).topLeft() + QPoint(20, 30));
        d->hide();
        Montre(*d);
    }
    EXPECT_LE(ÉcartAuCentre(chaque), 2);
    EXPECT_EQ(première.pos(), ZoneUtile(première).topLeft() + QPoint(20, 30));
}

// Une fenêtre mise hors de l'écran (barre de titre au-dessus, ou au-delà du bord droit)
// revient dans la zone utile, cadre compris.
TEST(GenreFenetre, ToujoursDansLaZoneUtile)
{
    QDialog d;
    DonneGenre(d, {CadreFenêtre::DialogueFixe});
    d.resize(300, 200);
    const QRect zone = ZoneUtile(d);
    for (const QPoint coin : {zone.topLeft() + QPoint(100, -150), zone.bottomRight() - QPoint(50, 50)}) {
        d.move(coin);
        Montre(d);
        EXPECT_TRUE(zone.contains(d.frameGeometry())) << coin.x() << ", " << coin.y();
        d.hide();
    }
    // Placée par son cadre : le haut du cadre, et non celui du contenu, au point donné.
    Montre(d);
    PlaceCadre(d, zone.topLeft() + QPoint(40, 0));
    EXPECT_EQ(d.frameGeometry().topLeft(), zone.topLeft() + QPoint(40, 0));
}

// Une barre de titre vide reste vide : Qt ne la remplace pas par le nom du programme.
TEST(GenreFenetre, TitreVide)
{
    QDialog d;
    DonneGenre(d, {.cadre = CadreFenêtre::DialogueFixe, .titreVide = true});
    Montre(d);
    EXPECT_FALSE(d.windowTitle().isEmpty());
    EXPECT_TRUE(d.windowTitle().trimmed().isEmpty());
    ASSERT_NE(d.windowHandle(), nullptr);
    EXPECT_TRUE(d.windowHandle()->title().trimmed().isEmpty());
}

} // namespace
