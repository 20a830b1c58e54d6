#include "core/place_fenetre.h"

#include <gtest/gtest.h>

namespace essai_place_fenetre {

namespace {

using namespace PlacementFenêtre;

// Une zone utile de 1600 × 1000 dont le bureau prend les 40 premiers pixels en haut.
const QRect Zone(0, 40, 1600, 960);

TEST(PlaceFenetre, CadreRameneDansLaZone)
{
    const struct {
        const char* cas;
        QRect cadre;
        QPoint attendu;
    } cas[] = {
        {"déjà dedans", QRect(100, 100, 400, 300), QPoint(100, 100)},
        {"barre de titre au-dessus de l'écran", QRect(600, 0, 400, 300), QPoint(600, 40)},
        {"au-dessus et à gauche", QRect(-50, -20, 400, 300), QPoint(0, 40)},
        {"dépasse à droite et en bas", QRect(1500, 900, 400, 300), QPoint(1200, 700)},
        // Plus haut que la zone : le haut du cadre reste visible.
        {"plus haut que la zone", QRect(300, -10, 400, 1200), QPoint(300, 40)},
        {"plus large que la zone", QRect(-100, 100, 1800, 300), QPoint(0, 100)},
    };
    for (const auto& c : cas)
        EXPECT_EQ(DansZone(c.cadre, Zone), c.attendu) << c.cas;
}

// La taille du contenu qui tient dans la zone, cadre compris : gardée quand elle y tient,
// réduite dans chaque dimension où elle dépasse.
TEST(PlaceFenetre, TailleTenueDansLaZone)
{
    const QMargins cadre(4, 30, 4, 4); // une barre de titre de 30 pixels
    const struct {
        const char* cas;
        QSize contenu;
        QSize attendue;
    } cas[] = {
        {"tient", QSize(800, 600), QSize(800, 600)},
        {"tient juste, cadre compris", QSize(1592, 926), QSize(1592, 926)},
        {"plus haute : le cadre compté", QSize(700, 927), QSize(700, 926)},
        {"plus large", QSize(1700, 500), QSize(1592, 500)},
        {"plus grande des deux côtés", QSize(2000, 1200), QSize(1592, 926)},
    };
    for (const auto& c : cas)
        EXPECT_EQ(TailleDansZone(c.contenu, cadre, Zone), c.attendue) << c.cas;
}

TEST(PlaceFenetre, AuCentreDeLaZone)
{
    EXPECT_EQ(AuCentre(QSize(400, 300), Zone), QPoint(600, 370));
    // Plus grand que la zone : le coin haut gauche dans la zone.
    EXPECT_EQ(AuCentre(QSize(2000, 1200), Zone), QPoint(0, 40));
}

// Le dialogue d'un mur s'ouvre à côté de lui sans le couvrir ; il garde sa place tant
// qu'elle ne couvre pas le mur suivant.
TEST(PlaceFenetre, ACoteDeCeQuIlFautLaisserVoir)
{
    const QSize dialogue(700, 600);
    const struct {
        const char* cas;
        QRect mur;
        std::optional<QPoint> précédente;
        QPoint attendu;
    } cas[] = {
        // Mur horizontal à gauche de l'écran : le dialogue à sa droite, centré sur sa hauteur
        // (le milieu du mur : 401).
        {"à droite", QRect(100, 400, 400, 4), std::nullopt, QPoint(100 + 400 + Écart, 401 - 300)},
        // Mur près du bord droit : à gauche.
        {"à gauche", QRect(1200, 500, 300, 4), std::nullopt, QPoint(1200 - Écart - 700, 501 - 300)},
        // Mur qui traverse l'écran en largeur, en haut : dessous.
        {"dessous", QRect(50, 100, 1500, 4), std::nullopt, QPoint(799 - 350, 100 + 4 + Écart)},
        // Mur qui traverse l'écran en largeur, en bas : dessus.
        {"dessus", QRect(50, 900, 1500, 4), std::nullopt, QPoint(799 - 350, 900 - Écart - 600)},
        // La place d'avant ne couvre pas le mur : gardée.
        {"place gardée", QRect(100, 400, 400, 4), QPoint(850, 60), QPoint(850, 60)},
        // La place d'avant couvre le mur : à côté.
        {"place quittée", QRect(100, 400, 400, 4), QPoint(150, 100), QPoint(100 + 400 + Écart, 401 - 300)},
        // La place d'avant sort de l'écran : ramenée dedans, gardée si elle ne couvre pas.
        {"place ramenée", QRect(100, 400, 400, 4), QPoint(1400, -30), QPoint(900, 40)},
    };
    for (const auto& c : cas) {
        const QPoint p = ÀCôté(dialogue, c.mur, Zone, c.précédente);
        EXPECT_EQ(p, c.attendu) << c.cas;
        EXPECT_FALSE(QRect(p, dialogue).intersects(c.mur)) << c.cas;
        EXPECT_TRUE(Zone.contains(QRect(p, dialogue))) << c.cas;
    }
}

// Aucune place ne laisse voir tout le mur (une fenêtre presque aussi large que l'écran, un
// mur près du bord gauche) : celle qui en couvre le moins, dans la zone.
TEST(PlaceFenetre, ACoteQuandRienNeTient)
{
    const QSize large(1550, 900);
    const QRect mur(30, 500, 60, 60);
    const QRect évité = mur.adjusted(-Écart, -Écart, Écart, Écart);
    // À droite, ramenée dans la zone : x = 1600 − 1550 ; y = milieu du mur (529) − 450.
    const QPoint p = ÀCôté(large, mur, Zone);
    EXPECT_EQ(p, QPoint(50, 79));
    EXPECT_TRUE(Zone.contains(QRect(p, large)));
    const QRect couvert = QRect(p, large).intersected(évité);
    EXPECT_LT(qint64(couvert.width()) * couvert.height(), qint64(évité.width()) * évité.height());
}

} // namespace

} // namespace essai_place_fenetre
