#include "editor/plan_essai.h"

#include "core/couleurs.h"
#include "core/ui/surface_image.h"
#include "editor/redessin.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QRect>
#include <QTemporaryDir>

#include "commun/pixels_test.h"

#include <gtest/gtest.h>

namespace essai_rendu_plan {

namespace {

// Zoom 3 sans défilement : un point du plan (x, y) tombe au pixel (x / 5, y / 5).
int Px(double plan)
{
    return int(plan * 3 / TwipsParPixel + 0.5);
}

int PixelsSombres(const QImage& im, const QRect& zone)
{
    int n = 0;
    for (int y = zone.top(); y <= zone.bottom(); ++y)
        for (int x = zone.left(); x <= zone.right(); ++x)
            n += QColor(im.pixel(x, y)).lightness() < 100;
    return n;
}

constexpr Couleur CouleurMur = 9498256;
constexpr Couleur CouleurCloison = 14772545;
constexpr Couleur CouleurÉpure = 8421504;
constexpr Couleur CouleurPrimitives = 32768; // vert sombre
constexpr quint32 CouleurFond = 0xC8DCF0;

TEST(RenduPlan, PlanCompletSurUneImage)
{
    // Dossier programme temporaire avec l'image de fond dans « DessinPlans ».
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QByteArray avant = qgetenv("OMBRELIS_DOSSIER");
    qputenv("OMBRELIS_DOSSIER", dossier.path().toUtf8());
    ASSERT_TRUE(QDir(dossier.path()).mkpath(QStringLiteral("DessinPlans")));
    QImage fond(50, 50, QImage::Format_RGB32);
    fond.fill(QColor::fromRgb(CouleurFond));
    ASSERT_TRUE(fond.save(QDir(dossier.path()).filePath(QStringLiteral("DessinPlans/fond.bmp"))));

    ModèlePlan plan;
    plan.vue.fixeZoom(3);
    plan.vue.DéfilementH = 0;
    plan.vue.DéfilementV = 0;
    plan.communs.RayonCourbure = 50;
    plan.CheminImageFond = QStringLiteral("C:\\Anciens plans\\fond.bmp");
    plan.ImageFondX = 2700;
    plan.ImageFondY = 100;
    plan.ImageFondLargeur = 500;
    plan.ImageFondHauteur = 500;

    // Une pièce entourée de murs, le mur du haut avec trois baies, une cloison.
    const QString baies = QStringLiteral("Fenêtre£2£Porte£1£");
    Ajoute(plan, Ligne("Mur Extérieur", "Mur", 200, 200, 2200, 200, CouleurMur, 4, baies));
    Ajoute(plan, Ligne("Mur Extérieur", "Mur", 2200, 200, 2200, 1700, CouleurMur, 4));
    Ajoute(plan, Ligne("Mur Extérieur", "Mur", 2200, 1700, 200, 1700, CouleurMur, 4));
    Ajoute(plan, Ligne("Mur Extérieur", "Mur", 200, 1700, 200, 200, CouleurMur, 4));
    Ajoute(plan, Ligne("Cloison", "Cloison", 1000, 200, 1000, 1700, CouleurCloison, 2,
                       QStringLiteral("Porte£1£")));
    Ajoute(plan, Polyligne("Surface", {{200, 200}, {2200, 200}, {2200, 1700}, {200, 1700}, {200, 200}},
                           2330219));
    Ajoute(plan, Ligne("Epure", "Epure", 100, 2000, 2200, 2000, CouleurÉpure, 1));
    Ajoute(plan, Ligne("Collecteur", "Collecteur", 2400, 300, 2400, 600, 255, 6));
    // Un tube en serpentin et un bitube, avec leurs coudes.
    Ajoute(plan, Polyligne("Tube", {{400, 400}, {900, 400}, {900, 800}, {400, 800}, {400, 1200}}, 255, 3));
    Ajoute(plan, Polyligne("2Tubes", {{2500, 1000}, {3500, 1000}, {3500, 1600}}, 255, 2));
    Ajoute(plan, Texte("Salon", 500, 1300));
    // Les primitives venues des fichiers de dessin.
    auto primitive = [](const char* nom, double x1, double y1, double x2, double y2, double début = 0,
                        double fin = 0) {
        ObjetEssai o = Ligne("", "", x1, y1, x2, y2, CouleurPrimitives, 2);
        o.primitive = QString::fromUtf8(nom);
        o.angleDébut = début;
        o.angleFin = fin;
        return o;
    };
    Ajoute(plan, primitive("Rayon", 2600, 2200, 3000, 2600));
    Ajoute(plan, primitive("Arc", 3300, 2400, 200, 0, 0, 180));
    Ajoute(plan, primitive("Secteur", 3500, 2000, 200, 0, 30, 150));
    Ajoute(plan, primitive("Cercle", 2300, 2600, 150, 0));
    Ajoute(plan, primitive("Rect", 3200, 2600, 3600, 2900));

    ContexteRedessin contexte;
    contexte.PlancherChauffant = true;
    contexte.Radiateur = true;
    TravailRedessin travail;
    SurfaceImage canevas(800, 600);
    ASSERT_TRUE(Redessine(plan, canevas, contexte, travail));
    const QImage& im = canevas.rendu();
    QDir().mkpath(QStringLiteral(OMBRELIS_ARTEFACTS));
    EXPECT_TRUE(im.save(QStringLiteral(OMBRELIS_ARTEFACTS "/rendu_plan.png")));
    qputenv("OMBRELIS_DOSSIER", avant);

    // Murs, cloison, collecteur dans leurs couleurs ; la surface terminée ne se dessine pas.
    EXPECT_EQ(Rvb(im, Px(200), Px(1000)), CouleurRVB(CouleurMur)) << "mur de gauche";
    EXPECT_EQ(Rvb(im, Px(1000), Px(1400)), CouleurRVB(CouleurCloison)) << "cloison";
    EXPECT_EQ(Rvb(im, Px(2400), Px(450)), CouleurRVB(255)) << "collecteur";
    // Trois marques rouges au quart, à la moitié et aux trois quarts du mur du haut.
    for (double x : {700.0, 1200.0, 1700.0})
        EXPECT_TRUE(CouleurPrès(im, Px(x), Px(200), Couleurs::Rouge, 3)) << "baie en " << x;
    EXPECT_FALSE(CouleurPrès(im, Px(450), Px(200), Couleurs::Rouge, 3)) << "rien entre les baies";
    // Le tube en rouge, avec un coude arrondi : le coin extérieur reste blanc au second coude.
    EXPECT_EQ(Rvb(im, Px(650), Px(400)), CouleurRVB(Couleurs::Rouge)) << "tube";
    EXPECT_EQ(Rvb(im, Px(900), Px(800)), 0xFFFFFFu) << "coin coupé par l'arc";
    EXPECT_TRUE(CouleurPrès(im, Px(900 - 50 + 35), Px(800 - 50 + 35), Couleurs::Rouge, 2)) << "arc";
    // Le bitube : rouge sur ses points, bleu à sa droite (dessous, tracé vers la droite).
    EXPECT_TRUE(CouleurPrès(im, Px(3000), Px(1000), Couleurs::Rouge, 1)) << "bitube rouge";
    EXPECT_TRUE(CouleurPrès(im, Px(3000), Px(1025), Couleurs::Bleu, 1)) << "bitube bleu";
    // L'image de fond, le texte sur son fond blanc, les primitives.
    EXPECT_EQ(Rvb(im, Px(2950), Px(350)), CouleurFond) << "image de fond";
    EXPECT_GT(PixelsSombres(im, QRect(Px(500), Px(1300), 40, 15)), 10) << "texte";
    EXPECT_EQ(Rvb(im, Px(2800), Px(2400)), CouleurRVB(CouleurPrimitives)) << "rayon";
    EXPECT_EQ(Rvb(im, Px(3300), Px(2200)), CouleurRVB(CouleurPrimitives)) << "arc";
    EXPECT_FALSE(CouleurPrès(im, Px(3441), Px(2541), CouleurPrimitives, 1)) << "pas de moitié basse de l'arc";
    EXPECT_EQ(Rvb(im, Px(3500), Px(1800)), CouleurRVB(CouleurPrimitives)) << "secteur";
    EXPECT_EQ(Rvb(im, Px(2450), Px(2600)), CouleurRVB(CouleurPrimitives)) << "cercle";
    EXPECT_EQ(Rvb(im, Px(3400), Px(2900)), CouleurRVB(CouleurPrimitives)) << "rectangle";
    // Rien hors du plan.
    EXPECT_EQ(PixelsNonBlancs(im, QRect(770, 0, 30, 600)), 0) << "à droite du plan";
    EXPECT_EQ(PixelsNonBlancs(im, QRect(0, 590, 800, 10)), 0) << "sous le plan";
    EXPECT_EQ(PixelsNonBlancs(im, QRect(Px(1100), Px(400), 100, 100)), 0) << "au milieu de la pièce";
}

} // namespace

} // namespace essai_rendu_plan
