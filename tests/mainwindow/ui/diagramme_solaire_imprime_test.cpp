// Le diagramme solaire imprimé depuis la vraie fenêtre principale, sans imprimante : la
// maison de Grenoble ouverte, le site de l'étude changé pour une commune au long nom des
// données livrées (Beaujeu-Saint-Vallier-Pierrejux-et-Quitteur, Haute-Saône, par « Site de
// l'étude… »), la boussole de la barre d'outils ouvre le diagramme ; le plan tourné de 30°
// par la barre de l'orientation et juin décoché comme on le fait, « Imprimer » écrit le
// fichier PDF choisi dans la boîte d'impression. La page du PDF rendue en image (l'image
// qu'elle porte, décodée pixel par pixel) ne montre que le diagramme :
// - en haut, l'image du diagramme telle que la fenêtre la dessine, pixel pour pixel, le bas
//   que la barre de l'orientation couvre à l'écran compris : la barre n'est pas sur la page
//   (à l'écran, ce bas est bien couvert par elle) ; les étiquettes du site y sont telles que
//   la fenêtre les montre, la commune entière, et celles qui disent la projection et le temps
//   des heures ;
// - sous le diagramme, ni case ni bouton : la légende des mois tracés, chacun par un trait
//   de la couleur de sa course ; juin, décoché, n'est nulle part sur la page.
// La fenêtre, elle, garde sa barre et ses boutons.

#include "fenetre_canevas_essai.h"
#include "maison_grenoble_essai.h"
#include "mene_dialogues.h"
#include "site_essai.h"

#include "commun/images_pdf.h"
#include "core/ui/couleur_qt.h"
#include "editor/barre_outils.h"
#include "sunpath/course_soleil.h"
#include "sunpath/ui/frm_rose_des_vents.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

namespace essai_diagramme_solaire_imprime {

namespace {

// Ce que la fenêtre du diagramme montrait quand « Imprimer » a été cliqué.
struct Écran {
    QImage diagramme;  // l'image que la fenêtre dessine sous ses contrôles
    QImage fenêtre;    // la fenêtre telle qu'elle se voit
    QRect image;       // la place de l'image dans la fenêtre
    QRect barre;       // la barre de l'orientation, dans l'image
    QList<std::pair<QRect, QImage>> étiquettes; // place dans l'image et ce qu'elle montre
    QString commune;
    bool contrôlesAprès = false; // barre et boutons encore montrés après l'impression
};

// Les pixels de `page` dans `zone` qui diffèrent de ceux de `référence` placée en `origine`.
int PixelsDifférents(const QImage& page, const QImage& référence, const QRect& zone, QPoint origine = {})
{
    int n = 0;
    for (int y = zone.top(); y <= zone.bottom(); ++y)
        for (int x = zone.left(); x <= zone.right(); ++x)
            n += page.pixel(x, y) != référence.pixel(x - origine.x(), y - origine.y());
    return n;
}

bool ContientLaCouleur(const QImage& image, const QRect& zone, QRgb couleur)
{
    for (int y = zone.top(); y <= zone.bottom(); ++y)
        for (int x = zone.left(); x <= zone.right(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFFu) == (couleur & 0xFFFFFFu))
                return true;
    return false;
}

} // namespace

TEST(DiagrammeSolaireImprimé, LaPageNeMontreQueLeDiagramme)
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "une imprimante est installée";
    using namespace CommunesAuxLongsNoms;
    FenêtreCanevasEssai f(
        [](DossierEssai& d) {
            MaisonDeGrenoble::ÉcritLaFiche(d);
            ÉcritLesFiches(d);
        },
        MaisonDeGrenoble::Maison().dessin);
    MèneDialogues dialogues;
    ChoisitLeSite(f, dialogues, Région, Département, Commune);
    ASSERT_EQ(f.étude.déperditions.commune(), Commune);
    f.messages.vide();

    QTemporaryDir sortie;
    const QString pdf = sortie.filePath(QStringLiteral("diagramme de Beaujeu.pdf"));
    Écran écran;
    int roses = 0, boîtes = 0;
    dialogues.autre = [&](QWidget& w) {
        if (auto* boîte = qobject_cast<QPrintDialog*>(&w)) {
            ++boîtes;
            QApplication::processEvents();
            auto* nom = boîte->findChild<QLineEdit*>(QStringLiteral("filename"));
            auto* boutons = boîte->findChild<QDialogButtonBox*>();
            if (!nom || !boutons || !boutons->button(QDialogButtonBox::Ok)) {
                ADD_FAILURE() << "la boîte d'impression ne propose pas de fichier";
                boîte->reject();
                return true;
            }
            nom->setText(pdf);
            QTest::mouseClick(boutons->button(QDialogButtonBox::Ok), Qt::LeftButton);
            return true;
        }
        auto* rose = qobject_cast<Frm_RoseDesVents*>(&w);
        if (!rose)
            return false;
        ++roses;
        // Le plan tourné de 30° : six pas de 5° de la barre ; juin décoché d'un clic.
        for (int i = 0; i < 6; ++i)
            rose->barreOrientation()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QTest::mouseClick(rose->caseMois(5), Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(rose->barreOrientation()->value(), 300);
        EXPECT_FALSE(rose->caseMois(5)->isChecked());
        écran.diagramme = rose->image()->image;
        écran.fenêtre = rose->grab().toImage();
        écran.image = rose->image()->geometry();
        écran.barre = rose->barreOrientation()->geometry();
        for (int i = 0; i < 6; ++i) {
            QLabel* é = i < 4 ? rose->étiquetteSite(i) : rose->mention(i - 4);
            écran.étiquettes.append({é->geometry(), é->grab().toImage()});
        }
        écran.commune = rose->étiquetteSite(0)->text();
        QTest::mouseClick(rose->boutonImprimer(), Qt::LeftButton);
        QApplication::processEvents();
        écran.contrôlesAprès = rose->barreOrientation()->isVisible() && rose->boutonImprimer()->isVisible()
            && rose->boutonMasques()->isVisible();
        rose->close();
        return true;
    };
    QTest::mouseClick(f.fenêtre.boutonBarre(BoutonBarre::Boussole), Qt::LeftButton);
    QApplication::processEvents();
    dialogues.autre = {};
    ASSERT_EQ(roses, 1);
    ASSERT_EQ(boîtes, 1);
    EXPECT_TRUE(f.messages.montrés().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
    EXPECT_TRUE(écran.contrôlesAprès);
    EXPECT_EQ(écran.commune, Commune);

    QFile fichier(pdf);
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly)) << "aucun fichier PDF";
    const QList<ImagePdf> images = ImagesDuPdf(fichier.readAll());
    ASSERT_EQ(images.size(), 1);
    // Sans compression qui brouille les traits d'un pixel.
    EXPECT_EQ(images[0].filtre, QStringLiteral("FlateDecode"));
    const QImage& page = images[0].image;
    ASSERT_FALSE(page.isNull());
    const QImage& diagramme = écran.diagramme;
    ASSERT_EQ(page.width(), diagramme.width());
    ASSERT_GT(page.height(), diagramme.height());
    QDir().mkpath(QStringLiteral(OMBRELIS_ARTEFACTS));
    page.save(QStringLiteral(OMBRELIS_ARTEFACTS "/diagramme_solaire_page_imprimee.png"));

    // La barre de l'orientation couvre le bas du diagramme à l'écran ; sur la page, ce bas
    // est celui du diagramme.
    ASSERT_TRUE(écran.barre.isValid());
    const QRect bas(0, écran.barre.top(), diagramme.width(), écran.barre.height());
    EXPECT_GT(PixelsDifférents(écran.fenêtre, diagramme, bas.translated(écran.image.topLeft()), écran.image.topLeft()),
              bas.width())
        << "la barre n'est pas là où l'essai la cherche";
    EXPECT_EQ(PixelsDifférents(page, diagramme, bas), 0) << "la barre de l'orientation est imprimée";

    // Les étiquettes (le site, la projection, le temps des heures), telles que la fenêtre les
    // montre, la commune entière sur la page.
    QRegion étiquettes;
    for (const auto& [place, vue] : écran.étiquettes) {
        ASSERT_TRUE(QRect(QPoint(0, 0), diagramme.size()).contains(place)) << "une étiquette sort du diagramme";
        EXPECT_EQ(PixelsDifférents(page, vue, place, place.topLeft()), 0);
        étiquettes += place;
    }
    // Partout ailleurs dans le carré, le diagramme tel qu'il est dessiné.
    int ailleurs = 0;
    for (int y = 0; y < diagramme.height(); ++y)
        for (int x = 0; x < diagramme.width(); ++x)
            if (!étiquettes.contains(QPoint(x, y)))
                ailleurs += page.pixel(x, y) != diagramme.pixel(x, y);
    EXPECT_EQ(ailleurs, 0);

    // Sous le diagramme, la légende : un trait de la couleur de chaque course tracée ; juin,
    // décoché, nulle part.
    const QRect légende(0, diagramme.height(), page.width(), page.height() - diagramme.height());
    for (int m = 0; m < CourseSoleil::NombreMois; ++m) {
        const CourseSoleil::Mois& mois = CourseSoleil::TableMois()[std::size_t(m)];
        SCOPED_TRACE(mois.libellé.toStdString());
        const QRgb couleur = CouleurQt(mois.couleur).rgb();
        if (m == 5)
            EXPECT_FALSE(ContientLaCouleur(page, page.rect(), couleur));
        else
            EXPECT_TRUE(ContientLaCouleur(page, légende, couleur));
    }
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

} // namespace essai_diagramme_solaire_imprime
