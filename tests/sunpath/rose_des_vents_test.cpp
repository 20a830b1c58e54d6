#include "mesure_fixe.h"

#include "sunpath/rose_des_vents.h"

#include <QHash>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Les textes de la rose, par leur libellé.
QHash<QString, TexteAffiché> Textes(const ListeAffichage& liste)
{
    QHash<QString, TexteAffiché> textes;
    for (const ÉlémentAffiché& e : liste)
        if (const auto* t = std::get_if<TexteAffiché>(&e))
            textes.insert(t->texte, *t);
    return textes;
}

} // namespace

TEST(RoseDesVents, GéométrieDeLImage)
{
    struct Cas {
        double largeur, hauteur;
        int barre;
        float cx, cy;
        double rayon, orientation;
    };
    const QList<Cas> cas = {
        {500, 500, 0, 250, 250, 170, 0},
        {700, 500, 125, 350, 250, 170, 12.5},  // plus large que haute
        {500, 801, 900, 250, 400.5, 170, 90},  // plus haute que large
        {500, 500, 3600, 250, 250, 170, 0},    // un tour entier
        {500, 500, -49, 250, 250, 170, 355.1},
    };
    for (const Cas& c : cas) {
        const GéométrieDiagramme g = CalculeGéométrie(c.largeur, c.hauteur, c.barre);
        EXPECT_EQ(g.CentreX, c.cx);
        EXPECT_EQ(g.CentreY, c.cy);
        EXPECT_EQ(g.Rayon, c.rayon);
        EXPECT_NEAR(g.Orientation, c.orientation, 1e-12);
    }
}

TEST(RoseDesVents, AnglesDesTextes)
{
    struct Cas {
        int barre;
        QList<std::pair<QString, int>> angles;
    };
    const QList<Cas> cas = {
        {125, {{"Nord (géographique)", 12}, {"Sud", 12}, {"Sso", -10}, {"Nne", -10}, {"Oso", -55}, {"Ene", -55},
               {"Est", 102}, {"NO", 58}, {"SO", -32}}},
        {0, {{"Nord (géographique)", 0}, {"Est", 90}, {"Ouest", 90}, {"Sso", -22}, {"Nne", -22}, {"Nno", 22},
             {"Sse", 22}, {"Oso", -68}, {"Ene", -68}, {"Ono", 68}, {"Ese", 68}}},
        {900, {{"Nord (géographique)", 90}, {"Est", 180}}},
        {-49, {{"Nord (géographique)", 355}, {"Sso", 333}}},
    };
    MesureFixe mesure;
    for (const Cas& c : cas) {
        ListeAffichage liste;
        TraceRose(CalculeGéométrie(500, 500, c.barre), mesure, liste);
        const auto textes = Textes(liste);
        EXPECT_EQ(textes.size(), 16);
        for (const auto& [texte, angle] : c.angles)
            EXPECT_EQ(textes.value(texte).police.Angle, angle) << c.barre << " " << texte.toStdString();
    }
}

TEST(RoseDesVents, OrientationZéro)
{
    MesureFixe mesure;
    ListeAffichage liste;
    const GéométrieDiagramme g = CalculeGéométrie(500, 500, 0);
    const AxeNordSud axe = TraceRose(g, mesure, liste);
    // Nord au-dessus du centre, à Rayon + 40 ; Sud dessous, à Rayon + 10.
    EXPECT_FLOAT_EQ(axe.PointNord.X, 250);
    EXPECT_FLOAT_EQ(axe.PointNord.Y, 250 - 210);
    EXPECT_FLOAT_EQ(axe.PointSud.Y, 250 + 180);

    // Premier diamètre : trait plein de 2 pixels, pointe pleine en haut.
    const auto& nordSud = std::get<TraitAffiché>(liste[0]);
    EXPECT_EQ(nordSud.début, (PointDessin{250, 40}));
    EXPECT_EQ(nordSud.fin, (PointDessin{250, 430}));
    EXPECT_EQ(nordSud.épaisseur, 2);
    const auto& pointe = std::get<PolygoneAffiché>(liste[1]);
    EXPECT_EQ(pointe.sommets[0], (PointDessin{250, 40}));
    EXPECT_DOUBLE_EQ(pointe.sommets[1].y, 80);

    const auto textes = Textes(liste);
    // « Nord (géographique) » centré au-dessus de la pointe, à Rayon + 65 : 19 caractères,
    // 190 pixels mesurés.
    const TexteAffiché nord = textes.value("Nord (géographique)");
    EXPECT_NEAR(nord.coin.x, 250 - 95, 1e-9);
    EXPECT_NEAR(nord.coin.y, 250 - 235, 1e-9);
    EXPECT_EQ(nord.police.Taille, 15);
    EXPECT_TRUE(nord.police.Gras);
    EXPECT_EQ(nord.police.Nom, QStringLiteral("Arial"));
    EXPECT_EQ(nord.couleur, CouleurDessin);
    // « Sud » sous le cercle, horizontal.
    const TexteAffiché sud = textes.value("Sud");
    EXPECT_NEAR(sud.coin.x, 250 - 15, 1e-9);
    EXPECT_NEAR(sud.coin.y, 250 + 185, 1e-9);
    // « Est » à droite, écrit vers le haut, centré verticalement sur l'horizontale.
    const TexteAffiché est = textes.value("Est");
    EXPECT_NEAR(est.coin.x, 250 + 183, 1e-9);
    EXPECT_NEAR(est.coin.y, 250 + 15, 1e-9);
    const TexteAffiché ouest = textes.value("Ouest");
    EXPECT_NEAR(ouest.coin.x, 250 - 205, 1e-9);
    EXPECT_NEAR(ouest.coin.y, 250 + 25, 1e-9);
    // Libellés de 12 points, non gras.
    EXPECT_EQ(textes.value("Oso").police.Taille, 12);
    EXPECT_FALSE(textes.value("Oso").police.Gras);

    // Deux diamètres pleins, six pointillés d'un pixel.
    int pleins = 0, tirets = 0, courtLong = 0;
    for (const ÉlémentAffiché& e : liste)
        if (const auto* t = std::get_if<TraitAffiché>(&e)) {
            pleins += t->allure == AllureTrait::Plein;
            tirets += t->allure == AllureTrait::TiretsLongs;
            courtLong += t->allure == AllureTrait::TiretCourtLong;
        }
    EXPECT_EQ(pleins, 2);
    EXPECT_EQ(tirets, 2);
    EXPECT_EQ(courtLong, 4);
}

TEST(RoseDesVents, OrientationQuatreVingtDix)
{
    MesureFixe mesure;
    ListeAffichage liste;
    const AxeNordSud axe = TraceRose(CalculeGéométrie(500, 500, 900), mesure, liste);
    // La flèche du Nord pointe à gauche.
    EXPECT_NEAR(axe.PointNord.X, 40, 1e-4);
    EXPECT_NEAR(axe.PointNord.Y, 250, 1e-4);
    const auto textes = Textes(liste);
    // « Nord » à gauche, écrit vers le haut ; « Est » en haut, à l'envers.
    EXPECT_LT(textes.value("Nord (géographique)").coin.x, 40);
    EXPECT_LT(textes.value("Est").coin.y, 250 - 170);
}
