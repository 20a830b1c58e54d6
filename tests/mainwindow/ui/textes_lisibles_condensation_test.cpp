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
#include "walls/marque_paroi.h"
#include "walls/ui/frm_recherche.h"

#include "core/nombres.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <tuple>

namespace essai_textes_lisibles_condensation {

// Les couleurs que la coupe peint : ses bandes, sa grille, ses courbes.
QList<Couleur> CouleursDeLaCoupe()
{
    QList<Couleur> couleurs{CouleursCondensation::Graduation, CouleursCondensation::Rosée, Couleurs::Noir};
    for (int position = 1; position <= 6; ++position)
        couleurs << CouleurCouche(position);
    return couleurs;
}

// Le pixel 0xRRGGBB est-il de l'encre rouge de l'avertissement (un rouge franc, pur ou
// assombri pour se lire) ?
bool EncreRouge(quint32 rvb)
{
    const int r = int((rvb >> 16) & 0xFF), v = int((rvb >> 8) & 0xFF), b = int(rvb & 0xFF);
    return r >= 100 && v < 60 && b < 60;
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

// Le rectangle de l'avertissement dans l'image du dessin.
QRect PlaceAvertissement(const Frm_Condensation& fenêtre)
{
    const SurfaceImage& surface = fenêtre.zoneDessin()->surface();
    const DessinParoi::Rectangle& place = fenêtre.dessin().placeAvertissement;
    const QPointF a = surface.versPixels({place.x, place.y});
    const QPointF b = surface.versPixels({place.x + place.largeur, place.y + place.hauteur});
    return QRectF(a, b).toAlignedRect();
}

// L'hiver : un clic sous « Hri » montre sa barre, tirée jusqu'à 80 % ; dehors, -5 °C. La
// vapeur sature dans la paroi.
void HiverHumide(Frm_Condensation& fenêtre)
{
    VueGrille* saisies = fenêtre.vueSaisies();
    QTest::mouseClick(saisies, Qt::LeftButton, {}, saisies->rectangleCellule(1, int(ColonneSaisie::Hri)).center());
    EXPECT_TRUE(fenêtre.barre(1)->isVisible());
    fenêtre.barre(1)->setValue(80);
    QTest::mouseClick(saisies, Qt::LeftButton, {}, saisies->rectangleCellule(1, int(ColonneSaisie::Te)).center());
    fenêtre.barre(2)->setValue(-5);
    QApplication::processEvents();
    EXPECT_EQ(fenêtre.dessin().avertissement, AvertissementCondensation::Paroi);
}

SousLAvertissement LitSousLAvertissement(const Frm_Condensation& fenêtre)
{
    SousLAvertissement lu;
    const QImage image = fenêtre.zoneDessin()->surface().rendu();
    const QRect r = PlaceAvertissement(fenêtre);
    lu.dansLaZone = image.rect().contains(r);
    const QList<Couleur> coupe = CouleursDeLaCoupe();
    for (int y = std::max(r.top(), 0); y <= std::min(r.bottom(), image.height() - 1); ++y) {
        for (int x = std::max(r.left(), 0); x <= std::min(r.right(), image.width() - 1); ++x) {
            const quint32 p = Rvb(image, x, y);
            if (EncreRouge(p))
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
            HiverHumide(fenêtre);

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

// Les petits textes en rouge de la feuille des coefficients U et de ce qu'elle ouvre, et les
// résultats de ses calculs, dans la vraie fenêtre principale : le mur livré choisi pour le
// projet comme on le choisit (un clic sur sa désignation, F7), sa désignation blanche sur le
// rouge des parois choisies ; la même paroi cochée dans l'arbre de la recherche, écrite en
// rouge sur le fond de l'arbre ; dans le calcul de la résistance superficielle extérieure (un clic droit sur son Rse), ses résultats
// hro, hr, ha et Rse, sous un titre qui dit le calcul ; dans la coupe du mur (la fenêtre de
// condensation, qui suit), la légende « Sèche » et l'avertissement « Risque de condensation
// dans la paroi ! » sur le bleu pâle du dessin. Chacun se lit à au moins 4,5:1, mesuré sur
// les pixels que la fenêtre peint.
TEST(TextesLisiblesCondensation, TextesRougesDeLaFeuilleUEtDeLaCoupe)
{
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    struct TexteLu {
        const char* quoi;
        double contraste;
    };
    QList<TexteLu> lus;
    QString titreRs;
    dialogues.bibliothèque = [&](Frm_Coefficient_U_Calcul& u) {
        VueGrille* vue = u.feuille();
        const int r = MontreMurBlocsPleins(u);
        if (r > 0) {
            ClicGrille(vue, r, ColonneU::Paroi);
            QTest::keyClick(vue, Qt::Key_F7);
            EXPECT_TRUE(EstParoiChoisie(*vue->grille(), r));
            // La désignation montrée hors de la cellule courante.
            ClicGrille(vue, r + MurBlocs::Bloc, ColonneU::Composant);
            vue->montreCellule(r, ColonneU::Paroi);
            QApplication::processEvents();
            lus.append({"paroi choisie de la feuille",
                        ContrasteDuTexte(vue->grab().toImage(),
                                         RectangleTexteCellule(vue->rectangleCellule(r, ColonneU::Paroi)))});
            // L'arbre de la recherche, puis la coupe du mur.
            QTest::mouseClick(u.bouton(2), Qt::LeftButton);
            ClicGrille(vue, r, ColonneU::RésistanceSuperficielle);
            ClicGrille(vue, r, ColonneU::RésistanceSuperficielle, Qt::RightButton);
        }
        u.close();
    };
    dialogues.autre = [&](QWidget& w) {
        if (auto* recherche = qobject_cast<Frm_Recherche*>(&w)) {
            QTreeWidget* arbre = recherche->arbre();
            QApplication::processEvents();
            for (QTreeWidgetItemIterator it(arbre); *it; ++it) {
                QTreeWidgetItem* é = *it;
                if (é->text(0) != MurBlocsPleins)
                    continue;
                EXPECT_EQ(é->checkState(0), Qt::Checked);
                é->setSelected(false);
                arbre->scrollToItem(é);
                QApplication::processEvents();
                // La boîte du texte de l'élément, après sa case à cocher.
                QStyleOptionViewItem option;
                option.initFrom(arbre->viewport());
                option.rect = arbre->visualItemRect(é);
                option.text = é->text(0);
                option.font = arbre->font();
                option.fontMetrics = arbre->fontMetrics();
                option.features = QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasCheckIndicator;
                option.checkState = Qt::Checked;
                const QRect texte = arbre->style()->subElementRect(QStyle::SE_ItemViewItemText, &option, arbre);
                lus.append({"paroi cochée de la recherche",
                            ContrasteDuTexte(arbre->viewport()->grab().toImage(), texte)});
            }
            recherche->reject();
            return true;
        }
        if (auto* rs = qobject_cast<Frm_ResistanceSuperficielle*>(&w)) {
            // Sous un titre français, ses résultats hro, hr, ha et Rse montrés lisibles.
            titreRs = rs->windowTitle();
            QApplication::processEvents();
            const QImage image = rs->grab().toImage();
            for (const auto& [quoi, i, valeur] : {std::tuple{"hro du calcul de Rse", 1, "4.62"},
                                                 std::tuple{"hr du calcul de Rse", 3, "4.16"},
                                                 std::tuple{"ha du calcul de Rse", 5, "20.0"},
                                                 std::tuple{"Rse du calcul de Rse", 6, "0.041"}}) {
                QLineEdit* boîte = rs->boîte(i);
                EXPECT_EQ(boîte->text(), QString::fromLatin1(valeur)) << quoi;
                const QRect place(boîte->mapTo(rs, QPoint(0, 0)), boîte->size());
                lus.append({quoi, ContrasteDuTexte(image, place.adjusted(3, 3, -3, -3))});
            }
            QTest::mouseClick(rs->boutonValider(), Qt::LeftButton);
            return true;
        }
        if (auto* coupe = qobject_cast<Frm_Condensation*>(&w)) {
            HiverHumide(*coupe);
            auto* sèche = coupe->findChild<QLabel*>(QStringLiteral("Label3"));
            EXPECT_NE(sèche, nullptr);
            if (sèche && sèche->isVisible()) {
                const QImage image = sèche->grab().toImage();
                lus.append({"légende « Sèche »", ContrasteDuTexte(image, image.rect())});
            }
            lus.append({"avertissement de la coupe",
                        ContrasteDuTexte(coupe->zoneDessin()->surface().rendu(), PlaceAvertissement(*coupe))});
            QDir().mkpath(QStringLiteral(OMBRELIS_ARTEFACTS));
            coupe->capture().save(QStringLiteral(OMBRELIS_ARTEFACTS "/condensation_textes_rouges.png"));
            coupe->close();
            return true;
        }
        return false;
    };
    OuvreLaBibliothèque(f, dialogues);

    QStringList vus;
    for (const TexteLu& lu : lus) {
        vus << QString::fromUtf8(lu.quoi);
        EXPECT_GE(lu.contraste, ContrasteTexteMinimal) << lu.quoi << " : " << lu.contraste << ":1 sur son fond";
    }
    EXPECT_EQ(vus, (QStringList{QStringLiteral("paroi choisie de la feuille"),
                                QStringLiteral("paroi cochée de la recherche"), QStringLiteral("hro du calcul de Rse"),
                                QStringLiteral("hr du calcul de Rse"), QStringLiteral("ha du calcul de Rse"),
                                QStringLiteral("Rse du calcul de Rse"), QStringLiteral("légende « Sèche »"),
                                QStringLiteral("avertissement de la coupe")}));
    EXPECT_EQ(titreRs, QStringLiteral("Calcul d'une résistance superficielle"));
}

} // namespace essai_textes_lisibles_condensation
