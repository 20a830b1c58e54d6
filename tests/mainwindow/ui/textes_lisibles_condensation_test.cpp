// La fenêtre de condensation, ouverte dans la vraie fenêtre principale par le calcul du mur
// livré de la feuille des coefficients U (blocs pleins de béton doublés à l'intérieur de
// laine minérale et de plâtre, sans pare-vapeur) : l'hiver, l'air intérieur humide amené
// par sa barre comme on la tire, la vapeur sature dans la paroi. L'avertissement « Risque
// de condensation dans la paroi ! » se lit clair du dessin : rien de la coupe (bandes des
// couches, grille des températures, courbe de rosée) n'est peint sous son texte.

#include "feuille_u_essai.h"

#include "commun/pixels_test.h"
#include "commun/textes_coupes.h"
#include "components/ui/frm_resistance_superficielle.h"
#include "condensation/ui/frm_condensation.h"
#include "core/ui/zone_dessin.h"

#include "core/nombres.h"

#include <QDir>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace essai_textes_lisibles_condensation {

// Les couleurs que la coupe peint : ses bandes, sa grille, ses courbes.
QList<Couleur> CouleursDeLaCoupe()
{
    QList<Couleur> couleurs{CouleursCondensation::Graduation, CouleursCondensation::Rosée, Couleurs::Noir};
    for (int position = 1; position <= 6; ++position)
        couleurs << CouleurCouche(position);
    return couleurs;
}

// La couleur 0xRRGGBB est-elle celle de `c`, à `écart` près sur chaque composante ?
bool Proche(quint32 rvb, Couleur c, int écart)
{
    const quint32 voulu = CouleurRVB(c);
    for (int décalage : {0, 8, 16})
        if (std::abs(int((rvb >> décalage) & 0xFF) - int((voulu >> décalage) & 0xFF)) > écart)
            return false;
    return true;
}

// Ce que le dessin de la fenêtre peint dans le rectangle de son avertissement : le nombre
// de pixels de la coupe, et celui des pixels rouges du texte.
struct SousLAvertissement {
    int pixelsDeLaCoupe = 0;
    int pixelsRouges = 0;
    bool dansLaZone = false;
};

SousLAvertissement LitSousLAvertissement(const Frm_Condensation& fenêtre)
{
    SousLAvertissement lu;
    const SurfaceImage& surface = fenêtre.zoneDessin()->surface();
    const QImage image = surface.rendu();
    const DessinParoi::Rectangle& place = fenêtre.dessin().placeAvertissement;
    const QPointF a = surface.versPixels({place.x, place.y});
    const QPointF b = surface.versPixels({place.x + place.largeur, place.y + place.hauteur});
    const QRect r = QRectF(a, b).toAlignedRect();
    lu.dansLaZone = image.rect().contains(r);
    const QList<Couleur> coupe = CouleursDeLaCoupe();
    for (int y = std::max(r.top(), 0); y <= std::min(r.bottom(), image.height() - 1); ++y) {
        for (int x = std::max(r.left(), 0); x <= std::min(r.right(), image.width() - 1); ++x) {
            const quint32 p = Rvb(image, x, y);
            if (Proche(p, CouleursCondensation::Sèche, 40))
                ++lu.pixelsRouges;
            else if (std::any_of(coupe.cbegin(), coupe.cend(), [&](Couleur c) { return Proche(p, c, 12); }))
                ++lu.pixelsDeLaCoupe;
        }
    }
    return lu;
}

// La fenêtre de condensation qui suit le calcul de la résistance superficielle extérieure du
// mur livré.
TEST(TextesLisiblesCondensation, AvertissementClairDeLaCoupe)
{
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    const bool examinée = MèneDepuisLeMurLivré<Frm_Condensation>(
        f, dialogues, 0, ColonneU::RésistanceSuperficielle, [](Frm_Condensation& fenêtre) {
            // L'hiver : un clic sous « Hri » montre sa barre, tirée jusqu'à 80 % ; dehors, -5 °C.
            VueGrille* saisies = fenêtre.vueSaisies();
            QTest::mouseClick(saisies, Qt::LeftButton, {},
                              saisies->rectangleCellule(1, int(ColonneSaisie::Hri)).center());
            EXPECT_TRUE(fenêtre.barre(1)->isVisible());
            fenêtre.barre(1)->setValue(80);
            QTest::mouseClick(saisies, Qt::LeftButton, {},
                              saisies->rectangleCellule(1, int(ColonneSaisie::Te)).center());
            fenêtre.barre(2)->setValue(-5);
            QApplication::processEvents();
            EXPECT_EQ(fenêtre.dessin().avertissement, AvertissementCondensation::Paroi);

            const SousLAvertissement lu = LitSousLAvertissement(fenêtre);
            EXPECT_TRUE(lu.dansLaZone);
            EXPECT_GT(lu.pixelsRouges, 50) << "l'avertissement n'est pas écrit";
            EXPECT_EQ(lu.pixelsDeLaCoupe, 0) << "l'avertissement est écrit sur la coupe";
            EXPECT_EQ(ListeTextesCoupés(TextesCoupés(&fenêtre)), QString());
            QDir().mkpath(QStringLiteral(OMBRELIS_ARTEFACTS));
            fenêtre.capture().save(QStringLiteral(OMBRELIS_ARTEFACTS "/condensation_avertissement.png"));
            fenêtre.close();
        });
    EXPECT_TRUE(examinée);
}

// Les libellés de l'échelle des températures (« 20°C », « 10°C »…), lus dans le dessin que la
// fenêtre de condensation montre : le contraste de leur texte sur le fond de la zone, à
// gauche de la grille où rien d'autre n'est peint, est d'au moins 3:1.
TEST(TextesLisiblesCondensation, EchelleDesTemperaturesLisible)
{
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    QStringList libellés;
    const bool examinée = MèneDepuisLeMurLivré<Frm_Condensation>(
        f, dialogues, 0, ColonneU::RésistanceSuperficielle, [&](Frm_Condensation& fenêtre) {
            QApplication::processEvents();
            const DessinParoi& d = fenêtre.dessin();
            EXPECT_TRUE(d.dessiné);
            const SurfaceImage& surface = fenêtre.zoneDessin()->surface();
            const QImage image = surface.rendu();
            const double décalage = 0.19805 * std::pow(1.0405, d.H);
            const int droite = int(surface.versPixels({d.XMinGraduation, 0}).x()) - 2;
            for (int y = 0; y <= d.H; ++y) {
                const QString t = NombreEnTexte(d.D - y);
                if (!t.endsWith(u'0'))
                    continue;
                const QString libellé = t + QStringLiteral("°C");
                libellés << libellé;
                const QPointF coin = surface.versPixels({d.x0 - 20, y - décalage});
                const QRect zone(QPoint(int(coin.x()), int(coin.y())), QPoint(droite, int(coin.y()) + 14));
                EXPECT_GT(zone.width(), 10) << libellé.toStdString();
                const double contraste = ContrasteDuTexte(image, zone);
                EXPECT_GE(contraste, 3.0) << "« " << libellé.toStdString() << " » : " << contraste
                                          << ":1 sur le fond de la zone";
            }
            QDir().mkpath(QStringLiteral(OMBRELIS_ARTEFACTS));
            fenêtre.capture().save(QStringLiteral(OMBRELIS_ARTEFACTS "/condensation_echelle.png"));
            fenêtre.close();
        });
    EXPECT_TRUE(examinée);
    EXPECT_GE(libellés.size(), 3) << libellés.join(u' ').toStdString();
    EXPECT_TRUE(libellés.contains(QStringLiteral("20°C"))) << libellés.join(u' ').toStdString();
}

} // namespace essai_textes_lisibles_condensation
