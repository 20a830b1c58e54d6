/*
 * Draws known scenes on a SurfaceImage and reads back the pixels of its rendered image. Positions
 * are given to the surface in twips, as pixels times T, and checked in pixels. Thickness, style,
 * colours, mode and scale are state of the surface that stays in force from one call to the next,
 * so the tests either start from a new surface or put the values back. Where the exact pattern or
 * font may vary, the checks count pixels or test a property of the drawing instead of comparing it
 * with a stored picture.
 */
#include "core/texte_sur_dessin.h"
#include "core/ui/surface_image.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QTemporaryDir>

#include "commun/pixels_test.h"

#include <gtest/gtest.h>

#include <functional>
#include <numbers>

namespace essai_surface_image {

namespace {

constexpr double T = TwipsParPixel;
constexpr double Pi = std::numbers::pi;

int PixelsDeCouleur(const QImage& im, const QRect& zone, Couleur c)
{
    int n = 0;
    for (int y = zone.top(); y <= zone.bottom(); ++y)
        for (int x = zone.left(); x <= zone.right(); ++x)
            n += Rvb(im, x, y) == CouleurRVB(c);
    return n;
}

struct Sonde {
    const char* quoi;
    int x, y;
    Couleur attendue;
    int marge = 0; // 0 : le pixel exact ; sinon un voisin suffit (courbes)
};

void VérifieSondes(const QImage& im, const QList<Sonde>& sondes)
{
    for (const Sonde& s : sondes) {
        if (s.marge == 0) {
            EXPECT_EQ(Rvb(im, s.x, s.y), CouleurRVB(s.attendue))
                << s.quoi << " en (" << s.x << ", " << s.y << ")";
        } else {
            EXPECT_TRUE(CouleurPrès(im, s.x, s.y, s.attendue, s.marge))
                << s.quoi << " près de (" << s.x << ", " << s.y << ")";
        }
    }
}

TEST(SurfaceImage, ScèneDeRéférence)
{
    SurfaceImage s(300, 200);
    ASSERT_EQ(s.largeurTwips(), 300 * T);
    ASSERT_EQ(s.hauteurTwips(), 200 * T);
    s.couleurFond = Couleurs::Blanc;
    s.efface();

    // Traits de x = 10 à x = 110 pixels, de plusieurs épaisseurs et styles.
    struct Trait {
        int épaisseur;
        StyleTrait style;
        Couleur couleur;
        int y;
    };
    const QList<Trait> traits = {
        {1, StyleTrait::Plein, Couleurs::Rouge, 10},
        {4, StyleTrait::Plein, Couleurs::Bleu, 20},
        {1, StyleTrait::Tirets, Couleurs::Vert, 30},
        {1, StyleTrait::Points, Couleurs::Rouge, 40},
        {3, StyleTrait::Tirets, Couleurs::Bleu, 50}, // large : plein malgré son style
        {1, StyleTrait::Invisible, Couleurs::Rouge, 60},
    };
    for (const Trait& t : traits) {
        s.épaisseur = t.épaisseur;
        s.styleTrait = t.style;
        s.ligne(10 * T, t.y * T, 110 * T, t.y * T, t.couleur);
    }
    // Thickness and style would otherwise carry over to the boxes and circles drawn next.
    s.épaisseur = 1;
    s.styleTrait = StyleTrait::Plein;

    // Un trait en ou exclusif tracé deux fois ne laisse rien.
    s.modeTracé = ModeTracé::OuExclusif;
    s.ligne(10 * T, 70 * T, 110 * T, 70 * T, Couleurs::Vert);
    s.ligne(10 * T, 70 * T, 110 * T, 70 * T, Couleurs::Vert);
    s.modeTracé = ModeTracé::Copie;

    // Both corners belong to the box: (160, 30) is probed yellow and (161, 20) white. The final
    // true fills it with the line's colour; the next box leaves it out and keeps a white inside.
    s.boîte(130 * T, 10 * T, 160 * T, 30 * T, Couleurs::Jaune, true);
    s.boîte(170 * T, 10 * T, 200 * T, 30 * T, Couleurs::Noir);

    s.cercle(60 * T, 110 * T, 20 * T, Couleurs::Noir);
    // Angles are in radians and turn anticlockwise from the right: 0 to Pi / 2 goes from (150,
    // 110) up to (130, 90), for centre (130, 110) and radius 20.
    s.cercle(130 * T, 110 * T, 20 * T, Couleurs::Noir, 0.0, Pi / 2);
    // Secteur du quart haut gauche, rempli de rouge.
    s.styleRemplissage = StyleRemplissage::Plein;
    s.couleurRemplissage = Couleurs::Rouge;
    // A negative angle asks for the radius at its absolute value, which closes the arc into a
    // sector that can be filled: here from the top to the left, with radii probed at (200, 95) and
    // (185, 110).
    s.cercle(200 * T, 110 * T, 25 * T, Couleurs::Noir, -Pi / 2, -Pi);

    s.styleRemplissage = StyleRemplissage::Croix;
    s.couleurRemplissage = Couleurs::Bleu;
    // polygone takes no colour: its outline comes from couleurAvant and its hatching from
    // couleurRemplissage.
    s.couleurAvant = Couleurs::Noir;
    s.polygone({{230 * T, 20 * T}, {290 * T, 20 * T}, {290 * T, 80 * T}, {230 * T, 80 * T}});
    s.styleRemplissage = StyleRemplissage::Transparent;

    // Texte tourné d'un quart de tour à partir de (250, 190).
    s.xCourant = 250 * T;
    s.yCourant = 190 * T;
    PoliceTexte police;
    police.Taille = 15;
    police.Angle = 90;
    ASSERT_TRUE(EcritTexteSurDessin(s, QStringLiteral("Nord"), police));

    const QImage& im = s.rendu();
    ASSERT_TRUE(QDir().mkpath(QStringLiteral(OMBRELIS_ARTEFACTS)));
    EXPECT_TRUE(im.save(QStringLiteral(OMBRELIS_ARTEFACTS "/surface_image_scene.png")));

    // Straight edges are probed to the exact pixel: the line of thickness 4 at y = 20 covers rows
    // 18 to 21, two above its own and one below. Points on curves take a margin of 1, since the
    // rounding of the curve may shift them.
    VérifieSondes(im, {
        {"trait fin, début sur son pixel", 10, 10, Couleurs::Rouge},
        {"trait fin", 60, 10, Couleurs::Rouge},
        {"au-dessus du trait fin", 60, 9, Couleurs::Blanc},
        {"au-dessous du trait fin", 60, 11, Couleurs::Blanc},
        {"trait de 4, bord haut", 60, 18, Couleurs::Bleu},
        {"trait de 4, bord bas", 60, 21, Couleurs::Bleu},
        {"hors du trait de 4", 60, 24, Couleurs::Blanc},
        {"premier tiret", 15, 30, Couleurs::Vert},
        {"entre deux tirets", 30, 30, Couleurs::Blanc},
        {"second tiret", 40, 30, Couleurs::Vert},
        {"premier point", 11, 40, Couleurs::Rouge},
        {"entre deux points", 14, 40, Couleurs::Blanc},
        {"point suivant", 17, 40, Couleurs::Rouge},
        {"trait large en tirets : plein", 30, 50, Couleurs::Bleu},
        {"trait invisible", 60, 60, Couleurs::Blanc},
        {"boîte pleine", 145, 20, Couleurs::Jaune},
        {"boîte pleine, coin haut gauche", 130, 10, Couleurs::Jaune},
        {"boîte pleine, coin bas droit", 160, 30, Couleurs::Jaune},
        {"à droite de la boîte pleine", 161, 20, Couleurs::Blanc},
        {"boîte vide, bord gauche", 170, 20, Couleurs::Noir},
        {"boîte vide, bord droit", 200, 20, Couleurs::Noir},
        {"boîte vide, intérieur", 185, 20, Couleurs::Blanc},
        {"cercle, à droite", 80, 110, Couleurs::Noir, 1},
        {"cercle, en haut", 60, 90, Couleurs::Noir, 1},
        {"cercle, centre", 60, 110, Couleurs::Blanc},
        {"arc, début à 0", 150, 110, Couleurs::Noir, 1},
        {"arc, fin à un quart de tour (en haut)", 130, 90, Couleurs::Noir, 1},
        {"hors de l'arc, à gauche", 110, 110, Couleurs::Blanc},
        {"hors de l'arc, en bas", 130, 130, Couleurs::Blanc},
        {"secteur, intérieur rempli", 190, 100, Couleurs::Rouge},
        {"secteur, rayon vertical", 200, 95, Couleurs::Noir},
        {"secteur, rayon horizontal", 185, 110, Couleurs::Noir},
        {"hors du secteur", 210, 120, Couleurs::Blanc},
        {"polygone, contour", 230, 50, Couleurs::Noir},
    });

    // Le trait en ou exclusif a disparu.
    EXPECT_EQ(PixelsNonBlancs(im, QRect(0, 68, 130, 5)), 0);

    // Hachures croisées dans le polygone : lignes bleues sur fond laissé blanc.
    const QRect intérieur(232, 22, 56, 56);
    const int bleus = PixelsDeCouleur(im, intérieur, Couleurs::Bleu);
    const int blancs = PixelsDeCouleur(im, intérieur, Couleurs::Blanc);
    const int total = intérieur.width() * intérieur.height();
    // Blue and white must account for all 56 × 56 = 3136 pixels, so neither a mixed shade nor the
    // black outline may appear. Blue has to lie strictly between 470 and 1097 pixels; one-pixel
    // lines every 8 pixels both ways would cover 1 − (7/8)² of the zone, about 23 %.
    EXPECT_EQ(bleus + blancs, total);
    EXPECT_GT(bleus, total * 15 / 100);
    EXPECT_LT(bleus, total * 35 / 100);

    // Le texte tourné monte depuis son point de départ : encre au-dessus, rien à droite
    // sur la ligne de départ ni au-dessous.
    EXPECT_GT(PixelsNonBlancs(im, QRect(250, 130, 26, 60)), 30);
    EXPECT_EQ(PixelsNonBlancs(im, QRect(251, 191, 49, 9)), 0);
    EXPECT_EQ(PixelsNonBlancs(im, QRect(278, 130, 22, 70)), 0);
}

TEST(SurfaceImage, ModesDeTrace)
{
    struct Cas {
        ModeTracé mode;
        Couleur couleur;
        // Colours as RRGGBB on a surface that starts white: exclusive or with green gives FFFFFF ^
        // 00FF00 = FF00FF, and the second pass restores white. Inversion ignores the colour given:
        // red still yields black, where an exclusive or would give 00FFFF.
        quint32 aprèsUnTracé;
        quint32 aprèsDeux;
    };
    const QList<Cas> cas = {
        {ModeTracé::Copie, Couleurs::Vert, 0x00FF00, 0x00FF00},
        {ModeTracé::OuExclusif, Couleurs::Vert, 0xFF00FF, 0xFFFFFF},
        {ModeTracé::Inversion, Couleurs::Rouge, 0x000000, 0xFFFFFF},
    };
    for (const Cas& c : cas) {
        for (const int épaisseur : {1, 3}) {
            SurfaceImage s(40, 20);
            s.modeTracé = c.mode;
            s.épaisseur = épaisseur;
            s.ligne(5 * T, 10 * T, 35 * T, 10 * T, c.couleur);
            EXPECT_EQ(Rvb(s.rendu(), 20, 10), c.aprèsUnTracé) << int(c.mode) << " / " << épaisseur;
            s.ligne(5 * T, 10 * T, 35 * T, 10 * T, c.couleur);
            EXPECT_EQ(Rvb(s.rendu(), 20, 10), c.aprèsDeux) << int(c.mode) << " / " << épaisseur;
            // The middle pixel says nothing about the ends and edges: the whole image has to be
            // white again, so the second pass must touch exactly the pixels of the first.
            if (c.mode != ModeTracé::Copie) {
                EXPECT_EQ(PixelsNonBlancs(s.rendu(), s.rendu().rect()), 0) << int(c.mode);
            }
        }
    }
}

// Each style is judged by a property of its ink, not by an exact pattern, so the spacing and phase
// of the hatching stay free. Encre says whether a pixel of the zone is inked, and Règle combines
// such questions into a verdict.
TEST(SurfaceImage, MotifsDeRemplissage)
{
    using Encre = std::function<bool(int, int)>;
    using Règle = std::function<bool(const Encre&)>;
    constexpr int n = 24; // zone examinée : 24 × 24 pixels, au milieu de la boîte
    auto pourTous = [](const std::function<bool(int, int)>& f) {
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x)
                if (!f(x, y))
                    return false;
        return true;
    };
    auto ilExiste = [&](const std::function<bool(int, int)>& f) {
        return !pourTous([&](int x, int y) { return !f(x, y); });
    };
    auto ligneEntière = [&](const Encre& e) {
        for (int y = 0; y < n; ++y) {
            bool pleine = true;
            for (int x = 0; x < n; ++x)
                pleine = pleine && e(x, y);
            if (pleine)
                return true;
        }
        return false;
    };
    auto colonneEntière = [&](const Encre& e) {
        for (int x = 0; x < n; ++x) {
            bool pleine = true;
            for (int y = 0; y < n; ++y)
                pleine = pleine && e(x, y);
            if (pleine)
                return true;
        }
        return false;
    };
    // Needed beside the other rules: a blank or solid zone has uniform rows and columns and would
    // pass for horizontal or vertical hatching.
    auto partiel = [&](const Encre& e) {
        return ilExiste(e) && ilExiste([&](int x, int y) { return !e(x, y); });
    };
    // Une diagonale montante (« / ») continue en haut à droite, une descendante en bas à droite.
    auto suit = [&](const Encre& e, int dy) {
        // An inked pixel must have an inked neighbour one column to the right and dy rows down,
        // unless that neighbour falls outside the zone. With dy = −1, ink at (5, 7) calls for ink
        // at (6, 6), while ink in column 23 asks for nothing.
        return pourTous([&](int x, int y) {
            return !e(x, y) || x + 1 >= n || y + dy < 0 || y + dy >= n || e(x + 1, y + dy);
        });
    };

    struct Cas {
        StyleRemplissage style;
        Règle règle;
    };
    const QList<Cas> cas = {
        {StyleRemplissage::Plein, [&](const Encre& e) { return pourTous(e); }},
        {StyleRemplissage::Transparent, [&](const Encre& e) { return !ilExiste(e); }},
        {StyleRemplissage::Horizontal,
         [&](const Encre& e) {
             return partiel(e) && pourTous([&](int x, int y) { return e(x, y) == e(0, y); });
         }},
        {StyleRemplissage::Vertical,
         [&](const Encre& e) {
             return partiel(e) && pourTous([&](int x, int y) { return e(x, y) == e(x, 0); });
         }},
        {StyleRemplissage::DiagonaleMontante,
         [&](const Encre& e) { return partiel(e) && suit(e, -1) && !ligneEntière(e); }},
        {StyleRemplissage::DiagonaleDescendante,
         [&](const Encre& e) { return partiel(e) && suit(e, +1) && !ligneEntière(e); }},
        {StyleRemplissage::Croix,
         [&](const Encre& e) { return partiel(e) && ligneEntière(e) && colonneEntière(e); }},
        {StyleRemplissage::CroixDiagonale,
         [&](const Encre& e) {
             // Crossed diagonals break both one-way rules, since the ink of one direction has no
             // follower in the other, yet steps down-right and up-right must each occur somewhere.
             return partiel(e) && !ligneEntière(e) && !suit(e, -1) && !suit(e, +1)
                    && ilExiste([&](int x, int y) { return x + 1 < n && y + 1 < n && e(x, y) && e(x + 1, y + 1); })
                    && ilExiste([&](int x, int y) { return x + 1 < n && y >= 1 && e(x, y) && e(x + 1, y - 1); });
         }},
    };
    for (const Cas& c : cas) {
        SurfaceImage s(40, 40);
        s.styleTrait = StyleTrait::Invisible; // le remplissage seul
        s.styleRemplissage = c.style;
        s.couleurRemplissage = Couleurs::Noir;
        s.boîte(2 * T, 2 * T, 38 * T, 38 * T, Couleurs::Rouge);
        const QImage& im = s.rendu();
        // The zone covers pixels 8 to 31 of a box that runs from 2 to 38, so it stays 6 pixels
        // clear of the edges. Black reads as 0.
        const Encre encre = [&](int x, int y) { return Rvb(im, 8 + x, 8 + y) == 0; };
        EXPECT_TRUE(c.règle(encre)) << "style " << int(c.style);
        EXPECT_EQ(PixelsDeCouleur(im, im.rect(), Couleurs::Rouge), 0) << "contour invisible tracé";
    }
}

TEST(SurfaceImage, CerclesArcsEtEllipses)
{
    struct Cas {
        const char* quoi;
        // Ratio of height to width, where the larger half-axis keeps the radius of 20. At 0.5 the
        // height shrinks to 10, hence (50, 40); at 2 the width does, hence (60, 50).
        double aspect;
        // Left empty, they give a full circle. In the cases, positive angles draw an open arc that
        // ignores the fill, and negative ones draw radii and let it in. Zero has no sign, so 0 to
        // −Pi / 2 gets one radius only and stays empty; 3 Pi / 2 to Pi / 2 runs through the
        // right-hand side; 7.0 exceeds 2 Pi ≈ 6.28 and draws nothing.
        std::optional<double> début, fin;
        StyleRemplissage remplissage;
        QList<QPoint> traits; // noirs (à un pixel près)
        QList<QPoint> rouges; // remplis
        QList<QPoint> blancs;
    };
    const QList<Cas> cas = {
        {"cercle", 1, {}, {}, StyleRemplissage::Transparent, {{70, 50}, {50, 30}, {30, 50}, {50, 70}}, {}, {{50, 50}}},
        {"cercle rempli", 1, {}, {}, StyleRemplissage::Plein, {{70, 50}}, {{50, 50}, {60, 45}}, {{72, 50}}},
        {"ellipse aplatie", 0.5, {}, {}, StyleRemplissage::Transparent, {{70, 50}, {50, 40}}, {}, {{50, 30}, {50, 35}}},
        {"ellipse haute", 2, {}, {}, StyleRemplissage::Transparent, {{60, 50}, {50, 30}}, {}, {{70, 50}, {65, 50}}},
        {"arc non rempli", 1, 0.0, Pi / 2, StyleRemplissage::Plein, {{70, 50}, {50, 30}}, {}, {{50, 50}, {30, 50}, {55, 45}}},
        {"arc qui passe par zéro", 1, 3 * Pi / 2, Pi / 2, StyleRemplissage::Transparent, {{70, 50}, {50, 30}, {50, 70}}, {}, {{30, 50}}},
        {"secteur rempli", 1, -Pi, -3 * Pi / 2, StyleRemplissage::Plein, {{40, 50}, {50, 60}}, {{42, 55}}, {{58, 45}}},
        {"angle nul : pas de rayon de ce côté", 1, 0.0, -Pi / 2, StyleRemplissage::Plein, {{50, 40}}, {}, {{60, 50}, {55, 45}}},
        {"plus d'un tour : rien", 1, 7.0, 1.0, StyleRemplissage::Transparent, {}, {}, {{70, 50}, {50, 30}, {50, 50}}},
    };
    for (const Cas& c : cas) {
        SurfaceImage s(100, 100);
        s.styleRemplissage = c.remplissage;
        s.couleurRemplissage = Couleurs::Rouge;
        s.cercle(50 * T, 50 * T, 20 * T, Couleurs::Noir, c.début, c.fin, c.aspect);
        const QImage& im = s.rendu();
        for (const QPoint& p : c.traits)
            EXPECT_TRUE(CouleurPrès(im, p.x(), p.y(), Couleurs::Noir)) << c.quoi << " trait " << p.x() << "," << p.y();
        for (const QPoint& p : c.rouges)
            EXPECT_EQ(Rvb(im, p.x(), p.y()), CouleurRVB(Couleurs::Rouge)) << c.quoi << " rempli " << p.x() << "," << p.y();
        for (const QPoint& p : c.blancs)
            EXPECT_EQ(Rvb(im, p.x(), p.y()), 0xFFFFFFu) << c.quoi << " blanc " << p.x() << "," << p.y();
    }
}

TEST(SurfaceImage, PetitsCerclesEtArcsRecopiésAuPixelPrès)
{
    // Des milliers de petits cercles, arcs et secteurs larges, à des centres pris partout
    // (près de 0 et des puissances de 2 compris), peints une fois par leurs tampons et une
    // fois directement : les deux images sont identiques. Chaque tracé est répété à un
    // autre centre pour que les tampons servent.
    quint64 état = 20261213;
    // A generator with a fixed seed, so each run tests the same circles: the 64-bit product wraps
    // modulo 2⁶⁴, as unsigned arithmetic does, and the top 53 bits divided by 2⁵³ give a number
    // from 0 up to but not including 1, scaled to a..b. Adding, removing or reordering a call
    // changes the later draws.
    auto tire = [&](double a, double b) {
        état = état * 6364136223846793005ULL + 1442695040888963407ULL;
        return a + (b - a) * double(état >> 11) / double(1ULL << 53);
    };
    const QList<double> repères = {0, 16, 32, 64, 128, 256, 512, 1024};
    // About seven draws in ten fall anywhere; the others land within 60 pixels of 0 or a power of
    // two, then are held between 0 and maximum − 1, so a draw of −30 around 0 becomes 0. The index
    // stays in range because the draw never reaches its upper bound, here 8.
    auto coordonnée = [&](double maximum) {
        if (tire(0, 1) < 0.7)
            return std::floor(tire(0, maximum));
        const double r = repères[qsizetype(tire(0, double(repères.size())))];
        return std::clamp(std::floor(r + tire(-60, 60)), 0.0, maximum - 1);
    };
    SurfaceImage parTampons(1300, 1100), directs(1300, 1100);
    directs.utiliseTampons(false);
    for (SurfaceImage* s : {&parTampons, &directs})
        s->commenceLot();
    for (int i = 0; i < 3000; ++i) {
        const double rayon = std::floor(i % 10 == 0 ? tire(1, 50) : tire(1, 16)) * T;
        const int épaisseur = int(tire(2, 7));
        const double quart = Pi / 2;
        std::optional<double> début, fin;
        switch (i % 4) {
        case 0: break; // cercle entier
        case 1: // arc aux angles ronds (coudes à angle droit)
            // Rounded to two decimals, as in 1.57 to 3.14, the angles fall just short of the true
            // right angles.
            début = std::round(quart * std::floor(tire(0, 4)) * 100) / 100;
            fin = std::round((*début + quart) * 100) / 100;
            break;
        case 2: // arc quelconque
            début = tire(0, 2 * Pi);
            fin = tire(0, 2 * Pi);
            break;
        default: // secteur
            // Kept away from 0 because a zero angle would carry no sign and so draw no radius.
            début = -tire(0.01, 2 * Pi);
            fin = -tire(0.01, 2 * Pi);
            break;
        }
        const bool plein = i % 7 == 0;
        const Couleur couleur = Couleur(0x100000 * (i % 13) + 0x40 * (i % 3));
        double x = coordonnée(1300) * T, y = coordonnée(1100) * T;
        for (int fois = 0; fois < 2; ++fois) {
            if (fois == 1) {
                x = std::clamp(x + std::floor(tire(-40, 40)) * T, 0.0, 1299 * T);
                y = std::clamp(y + std::floor(tire(-40, 40)) * T, 0.0, 1099 * T);
            }
            for (SurfaceImage* s : {&parTampons, &directs}) {
                s->épaisseur = épaisseur;
                s->styleRemplissage = plein ? StyleRemplissage::Plein : StyleRemplissage::Transparent;
                s->couleurRemplissage = Couleurs::Rouge;
                s->cercle(x, y, rayon, couleur, début, fin);
            }
        }
    }
    for (SurfaceImage* s : {&parTampons, &directs})
        s->termineLot();
    const QImage& a = parTampons.rendu();
    const QImage& b = directs.rendu();
    int différents = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            différents += a.pixel(x, y) != b.pixel(x, y);
    EXPECT_EQ(différents, 0);
    // Two blank images would also be identical: this bound makes sure that a good amount was
    // painted.
    EXPECT_GT(PixelsNonBlancs(a, a.rect()), 100000);
}

TEST(SurfaceImage, PointsEtÉchelleUtilisateur)
{
    struct Cas {
        const char* quoi;
        int épaisseur;
        bool échelleUtilisateur; // 0..100 de gauche à droite, 100..0 de haut en bas
        PointDessin point;
        QList<QPoint> encrés;
        QList<QPoint> blancs;
    };
    // At 15 twips a pixel, 157 twips is 10.47 pixels and goes to 10, while 158 is 10.53 and goes
    // to 11. The point of thickness 5 at 50 covers 48 to 52. With the reversed scale, y = 75 lies
    // 25 units below the top, so on row 25.
    const QList<Cas> cas = {
        {"point fin", 1, false, {10 * T, 10 * T}, {{10, 10}}, {{9, 10}, {11, 10}, {10, 9}, {10, 11}}},
        {"arrondi au pixel proche", 1, false, {10 * T + 7, 10 * T + 8}, {{10, 11}}, {{10, 10}, {11, 11}}},
        {"point large", 5, false, {50 * T, 50 * T}, {{50, 50}, {48, 50}, {52, 50}, {50, 48}, {50, 52}}, {{55, 50}, {50, 45}}},
        {"échelle renversée", 1, true, {25, 75}, {{25, 25}}, {{25, 75}}},
    };
    for (const Cas& c : cas) {
        SurfaceImage s(100, 100);
        if (c.échelleUtilisateur)
            s.échelle(0, 100, 100, 0);
        s.épaisseur = c.épaisseur;
        s.point(c.point.x, c.point.y, Couleurs::Bleu);
        for (const QPoint& p : c.encrés)
            EXPECT_EQ(Rvb(s.rendu(), p.x(), p.y()), CouleurRVB(Couleurs::Bleu)) << c.quoi << " " << p.x() << "," << p.y();
        for (const QPoint& p : c.blancs)
            EXPECT_EQ(Rvb(s.rendu(), p.x(), p.y()), 0xFFFFFFu) << c.quoi << " " << p.x() << "," << p.y();
    }
}

// The font actually found varies with the machine, so the checks use bounds and ratios rather than
// fixed widths.
TEST(SurfaceImage, MesureDuTexte)
{
    SurfaceImage s(100, 100);
    s.nomPolice = QStringLiteral("Arial");
    s.taillePolice = 10;
    const double un = s.largeurTexte(QStringLiteral("A"));
    const double quatre = s.largeurTexte(QStringLiteral("AAAA"));
    EXPECT_GT(un, 0);
    EXPECT_GT(quatre, 3 * un);
    EXPECT_EQ(s.largeurTexte(QString()), 0);
    const double hauteur = s.hauteurTexte(QStringLiteral("A"));
    EXPECT_GT(hauteur, 8 * T);
    EXPECT_LT(hauteur, 25 * T);
    // « \r\n » counts as a single line break: two lines give exactly twice the height, not three
    // times.
    EXPECT_DOUBLE_EQ(s.hauteurTexte(QStringLiteral("A\r\nB")), 2 * hauteur);
    s.policeGrasse = true;
    EXPECT_GE(s.largeurTexte(QStringLiteral("AAAA")), quatre);
    // Mesures dans l'échelle courante.
    s.policeGrasse = false;
    // The surface is 100 × 15 = 1500 twips wide, so 3000 units double each measure; bold is turned
    // off first because quatre was taken without it.
    s.échelle(0, 0, 3000, 3000); // deux unités par twip
    EXPECT_DOUBLE_EQ(s.largeurTexte(QStringLiteral("AAAA")), 2 * quatre);
}

TEST(SurfaceImage, ImageDeFichier)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString chemin = dossier.filePath(QStringLiteral("fond.png"));
    // Stretched to 20 × 20, each of the four pixels covers a 10-pixel quarter. The probes sit 2
    // pixels from the outer corners, away from the middle where scaling may blend colours; PNG
    // keeps the colours exact.
    QImage quatre(2, 2, QImage::Format_RGB32);
    quatre.setPixel(0, 0, 0xFFFF0000u);
    quatre.setPixel(1, 0, 0xFF00FF00u);
    quatre.setPixel(0, 1, 0xFF0000FFu);
    quatre.setPixel(1, 1, 0xFFFFFF00u);
    ASSERT_TRUE(quatre.save(chemin));

    SurfaceImage s(60, 60);
    s.image(chemin, 10 * T, 10 * T, 20 * T, 20 * T);
    VérifieSondes(s.rendu(), {
        {"haut gauche", 12, 12, RVB(255, 0, 0)},
        {"haut droit", 27, 12, RVB(0, 255, 0)},
        {"bas gauche", 12, 27, RVB(0, 0, 255)},
        {"bas droit", 27, 27, RVB(255, 255, 0)},
        {"avant le coin", 9, 9, Couleurs::Blanc},
        {"après le bord", 30, 30, Couleurs::Blanc},
    });

    // Fichier absent, illisible ou nom vide : rien n'est peint, rien ne casse.
    QFile illisible(dossier.filePath(QStringLiteral("faux.png")));
    ASSERT_TRUE(illisible.open(QIODevice::WriteOnly));
    illisible.write("pas une image");
    illisible.close();
    const QImage avant = s.rendu();
    for (const QString& mauvais : {dossier.filePath(QStringLiteral("absent.png")), illisible.fileName(),
                                   QString(), dossier.path()})
        s.image(mauvais, 0, 0, 60 * T, 60 * T);
    EXPECT_EQ(s.rendu(), avant);

    // Le fichier remplacé est relu, malgré l'image gardée en mémoire.
    QImage noire(3, 3, QImage::Format_RGB32);
    noire.fill(Qt::black);
    ASSERT_TRUE(noire.save(chemin));
    s.image(chemin, 10 * T, 10 * T, 20 * T, 20 * T);
    EXPECT_EQ(Rvb(s.rendu(), 12, 12), 0u);

    // Le fichier effacé ne se peint plus.
    ASSERT_TRUE(QFile::remove(chemin));
    s.efface();
    s.image(chemin, 10 * T, 10 * T, 20 * T, 20 * T);
    EXPECT_EQ(PixelsNonBlancs(s.rendu(), s.rendu().rect()), 0);
}

TEST(SurfaceImage, RedimensionnementGardeLeDessin)
{
    SurfaceImage s(20, 20);
    // Yellow tells the added area apart from the default white: (35, 25) lies outside the old 20 ×
    // 20 surface and must take couleurFond.
    s.couleurFond = Couleurs::Jaune;
    s.efface();
    s.point(5 * T, 5 * T, Couleurs::Rouge);
    int rappels = 0;
    // Registered after the first drawings, so only the two resizes and the last line count: 3
    // calls.
    s.quandModifiée([&] { ++rappels; });
    s.redimensionne(40, 30);
    EXPECT_EQ(s.rendu().size(), QSize(40, 30));
    EXPECT_EQ(s.largeurTwips(), 40 * T);
    EXPECT_EQ(Rvb(s.rendu(), 5, 5), CouleurRVB(Couleurs::Rouge));
    EXPECT_EQ(Rvb(s.rendu(), 35, 25), CouleurRVB(Couleurs::Jaune));
    // Sizes below 1 are brought up to 1 × 1, which keeps an image that can still be painted: the
    // line drawn next runs past its edge and still notifies.
    s.redimensionne(0, -3);
    EXPECT_EQ(s.rendu().size(), QSize(1, 1));
    s.ligne(0, 0, 100, 100);
    EXPECT_EQ(rappels, 3);
}

} // namespace

} // namespace essai_surface_image
