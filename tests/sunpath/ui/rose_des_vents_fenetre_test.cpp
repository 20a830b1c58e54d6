#include "commun/pixels_test.h"

#include "core/grille.h"
#include "core/messages.h"
#include "core/ui/vue_grille.h"
#include "heatloss/etude_deperditions.h"
#include "heatloss/feuille_deperditions.h"
#include "sunpath/course_soleil.h"
#include "sunpath/etude_solaire.h"
#include "sunpath/masques_lointains.h"
#include "sunpath/rose_des_vents.h"
#include "sunpath/ui/frm_rose_des_vents.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Chamonix-Mont-Blanc, d'après le tableau des communes livré : 45,92375° N, 6,86933° E,
// 1044 m.
void SiteChamonix(ÉtudeDéperditions& étude)
{
    ConstruitFeuilleDéperditions(étude);
    Grille& g = étude.FeuilleDéperditions();
    for (int c = DispositionPertes::PremièreColonneValeur; c <= DispositionPertes::DernièreColonneValeur; ++c)
        g.fixeTexte(DispositionPertes::LigneAltitude, c, QStringLiteral("1044"));
    g.fixeTexte(DispositionPertes::LigneAltitude, DispositionPertes::ColonneDonnées,
                QStringLiteral("Chamonix-Mont-Blanc;74056;6.86933;45.92375"));
}

// Masques d'essai : 25° du Sud-Est au Sud (azimuts −45 à 15, lignes 28 à 40).
void MasquesSudEst(ÉtudeSolaire& étude)
{
    QByteArray fichier;
    for (int l = 1; l <= 72; ++l)
        fichier += (l >= 28 && l <= 40 ? "25" : "0") + QByteArray("\r\n");
    MasquesLointains::RemplitParDéfaut(étude.FeuilleMasquesLointains, fichier);
}

struct Fenêtre {
    ÉtudeSolaire étude;
    ÉtudeDéperditions déperditions;
    MessagesScriptés messages;
    std::unique_ptr<Frm_RoseDesVents> f;

    explicit Fenêtre(bool avecSite = true)
    {
        if (avecSite)
            SiteChamonix(déperditions);
        else
            ConstruitFeuilleDéperditions(déperditions);
        MasquesSudEst(étude);
        f = std::make_unique<Frm_RoseDesVents>(
            étude, déperditions, [] { return Couleur(16247773); } /* &HF7EBDD */, messages);
    }
    const QImage& image() const { return f->image()->image; }
};

double Rad(double deg)
{
    return deg * CourseSoleil::Pi() / 180;
}

// Pixel du point à l'angle θ (degrés à l'écran, sens inverse des aiguilles d'une montre
// depuis la droite) et à la distance r du centre.
QPoint PointEcran(const QImage& im, double θ, double r)
{
    const double cx = im.width() / 2.0, cy = im.height() / 2.0;
    return {int(std::lround(cx + r * std::cos(Rad(θ)))), int(std::lround(cy - r * std::sin(Rad(θ))))};
}

} // namespace

// Brest, à l'ouest du méridien : la longitude sans signe suivie de « O », comme la fenêtre
// du site l'écrit.
TEST(FenetreRoseDesVents, LongitudeOuest)
{
    Fenêtre t(false);
    Grille& g = t.déperditions.FeuilleDéperditions();
    for (int c = DispositionPertes::PremièreColonneValeur; c <= DispositionPertes::DernièreColonneValeur; ++c)
        g.fixeTexte(DispositionPertes::LigneAltitude, c, QStringLiteral("52"));
    g.fixeTexte(DispositionPertes::LigneAltitude, DispositionPertes::ColonneDonnées,
                QStringLiteral("Brest;29200;-4.48628;48.39"));
    QString longitude;
    QTimer::singleShot(0, [&] {
        longitude = t.f->étiquetteSite(3)->text();
        t.f->close();
    });
    t.f->montre();
    EXPECT_EQ(longitude, QStringLiteral("Longitude : 4.48628° O"));
}

TEST(FenetreRoseDesVents, CréationEtSite)
{
    Fenêtre t;
    Frm_RoseDesVents& f = *t.f;
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Diagramme solaire, projection orthographique"));
    EXPECT_EQ(f.étiquetteSite(0)->text(), QStringLiteral("Chamonix-Mont-Blanc"));
    EXPECT_EQ(f.étiquetteSite(1)->text(), QStringLiteral("Altitude : 1044 m"));
    EXPECT_EQ(f.étiquetteSite(2)->text(), QStringLiteral("Latitude : 45.92375° N"));
    EXPECT_EQ(f.étiquetteSite(3)->text(), QStringLiteral("Longitude : 6.86933° E"));
    EXPECT_LT(f.étiquetteSite(0)->y(), f.étiquetteSite(1)->y());
    EXPECT_EQ(f.caseMois(7)->text(), QStringLiteral("Août"));
    for (int m = 0; m < 12; ++m)
        EXPECT_TRUE(f.caseMois(m)->isChecked());
    EXPECT_EQ(f.boutonImprimer()->text(), QStringLiteral("Imprimer"));
    EXPECT_EQ(f.boutonMasques()->text(), QStringLiteral("Masques lointains"));
    QScrollBar* b = f.barreOrientation();
    EXPECT_EQ(b->minimum(), -50);
    EXPECT_EQ(b->maximum(), 3650);
    EXPECT_EQ(b->singleStep(), 50);
    EXPECT_EQ(b->pageStep(), 450);
    // L'image est carrée et la barre longe son bas.
    EXPECT_EQ(f.image()->width(), f.image()->height());
    EXPECT_EQ(b->geometry().bottom(), f.image()->height() - 1);

    Fenêtre sans(false);
    EXPECT_EQ(sans.f->windowTitle(), QStringLiteral("Diagramme solaire, projection orthographique"));
    EXPECT_EQ(sans.f->étiquetteSite(0)->text(), QStringLiteral("Aucun site choisi"));
    EXPECT_EQ(sans.f->étiquetteSite(2)->text(), QStringLiteral("Latitude supposée : 45° N"));
}

TEST(FenetreRoseDesVents, BarreDOrientation)
{
    Fenêtre t;
    QScrollBar* b = t.f->barreOrientation();
    const QImage àZéro = t.image();
    struct Pas {
        QAbstractSlider::SliderAction action;
        int valeur;
    };
    const QList<Pas> pas = {
        {QAbstractSlider::SliderSingleStepSub, 3600}, // −50 devient 3600
        {QAbstractSlider::SliderSingleStepSub, 3550},
        {QAbstractSlider::SliderSingleStepAdd, 3600},
        {QAbstractSlider::SliderSingleStepAdd, 0},    // 3650 devient 0
        {QAbstractSlider::SliderPageStepAdd, 450},
        {QAbstractSlider::SliderPageStepSub, 0},
    };
    // Le curseur glissé s'arrête sur un multiple de 5°.
    b->setSliderDown(true);
    b->setSliderPosition(137);
    b->setSliderDown(false);
    EXPECT_EQ(b->value(), 150);
    EXPECT_EQ(t.étude.orientation, 150);
    b->setValue(0);
    for (const Pas& p : pas) {
        b->triggerAction(p.action);
        EXPECT_EQ(b->value(), p.valeur);
        EXPECT_EQ(t.étude.orientation, p.valeur) << "l'étude garde l'orientation";
        if (p.valeur == 3600) {
            EXPECT_EQ(t.image(), àZéro) << "3600 et 0 dessinent la même chose";
        } else if (p.valeur == 3550) {
            EXPECT_NE(t.image(), àZéro);
        }
    }
}

TEST(FenetreRoseDesVents, MoisCochésEtRedessin)
{
    Fenêtre t;
    Frm_RoseDesVents& f = *t.f;
    // Juin seul : le milieu de sa course entre 11 h et midi, côté Est.
    for (int m = 0; m < 12; ++m)
        f.caseMois(m)->setChecked(m == 5);
    f.dispose();
    const QImage juin = t.image();
    const double δ = Rad(CourseSoleil::Déclinaison(6));
    const double φ = Rad(45.92375);
    const double R = juin.width() / 2.0 - 80;
    auto point = [&](double H) {
        const CourseSoleil::Position p = CourseSoleil::PositionSoleil(H, δ, φ, R);
        return QPointF(juin.width() / 2.0 + p.r * std::sin(p.A), juin.height() / 2.0 + p.r * std::cos(p.A));
    };
    const QPointF milieu = (point(-15) + point(0)) / 2;
    const QPoint m(int(std::lround(milieu.x())), int(std::lround(milieu.y())));
    EXPECT_TRUE(CouleurPrès(juin, m.x(), m.y(), Couleur(0xFFFF80)));
    // Et son image côté Ouest.
    EXPECT_TRUE(CouleurPrès(juin, juin.width() - m.x(), m.y(), Couleur(0xFFFF80)));

    // Un clic sur juin l'enlève : aucun mois, la rose, les cercles et les masques restent.
    QTest::mouseClick(f.caseMois(5), Qt::LeftButton);
    EXPECT_FALSE(f.caseMois(5)->isChecked());
    const QImage vide = t.image();
    EXPECT_FALSE(CouleurPrès(vide, m.x(), m.y(), Couleur(0xFFFF80)));
    EXPECT_EQ(Rvb(vide, vide.width() / 2, 60), CouleurRVB(Couleurs::Bleu)) << "la pointe du Nord";
    const QPoint masque = PointEcran(vide, -70, R - 8);
    EXPECT_EQ(Rvb(vide, masque.x(), masque.y()), CouleurRVB(RVB(211, 211, 211)));
    // Aucune ligne des heures : le milieu de l'axe Sud reste bleu seulement sur l'axe.
    EXPECT_EQ(Rvb(vide, vide.width() / 2 + 40, vide.height() / 2 + 60), CouleurRVB(CouleurFond));

    // Le recocher la ramène.
    QTest::mouseClick(f.caseMois(5), Qt::LeftButton);
    EXPECT_EQ(t.image(), juin);
}

TEST(FenetreRoseDesVents, LaHauteurSuitLaLargeur)
{
    Fenêtre t;
    Frm_RoseDesVents& f = *t.f;
    f.show();
    const int hauteur = f.height();
    const int image = f.image()->width();
    f.resize(f.width() + 60, f.height());
    QCoreApplication::processEvents();
    EXPECT_EQ(f.image()->width(), image + 60);
    EXPECT_EQ(f.image()->height(), image + 60);
    EXPECT_EQ(f.height(), hauteur + 60);
    EXPECT_EQ(t.image().size(), QSize(image + 60, image + 60));
    EXPECT_GT(f.boutonImprimer()->y(), f.image()->height());
    f.hide();
}

TEST(FenetreRoseDesVents, FermerPuisRouvrirGardeTout)
{
    Fenêtre t;
    Frm_RoseDesVents& f = *t.f;
    f.show();
    f.barreOrientation()->setValue(900);
    f.caseMois(2)->setChecked(false);
    f.basculeVue();
    ASSERT_TRUE(f.vueGrille());
    f.close();
    EXPECT_FALSE(f.isVisible());
    f.show();
    EXPECT_TRUE(f.vueGrille());
    EXPECT_EQ(f.barreOrientation()->value(), 900);
    EXPECT_FALSE(f.caseMois(2)->isChecked());
    EXPECT_EQ(t.étude.FeuilleMasquesLointains.texte(30, 1), QStringLiteral("25"));
    f.hide();
}

TEST(FenetreRoseDesVents, VueDesMasquesEtSaisie)
{
    Fenêtre t;
    Frm_RoseDesVents& f = *t.f;
    f.show();
    f.basculeVue();
    EXPECT_TRUE(f.image()->isHidden());
    EXPECT_FALSE(f.grilleMasques()->isHidden());
    EXPECT_TRUE(f.caseMois(0)->isHidden());
    EXPECT_EQ(f.boutonMasques()->text(), QStringLiteral("Rose des vents"));
    EXPECT_EQ(f.boutonMasques()->toolTip(), QStringLiteral("Pour revenir à la rose des vents."));
    Grille& g = t.étude.FeuilleMasquesLointains;
    EXPECT_EQ(g.texte(1, 0), QStringLiteral("Azimut -180° (Nord) : "));
    QDir().mkpath(QStringLiteral(OMBRELIS_ARTEFACTS));
    f.grab().save(QStringLiteral(OMBRELIS_ARTEFACTS "/fenetre_masques_lointains.png"));
    EXPECT_EQ(g.ligneCourante(), 72);
    EXPECT_EQ(g.format(5, 0).couleurFond, Couleur(16247773));

    // 12 sur la ligne 3, puis 95 et -1 : chacun refusé par le message qui nomme le champ et
    // sa plage ; la cellule garde 12 et la ligne reste la 3.
    const QString plage = QStringLiteral("Le champ accepte une hauteur de masque de 0 à 90 ° ; la virgule ou le "
                                         "point marque les décimales.");
    g.fixeCellule(3, 1);
    f.grilleMasques()->setFocus();
    QTest::keyClicks(f.grilleMasques(), QStringLiteral("1"));
    ASSERT_TRUE(f.éditeurMasques()->isVisible());
    QTest::keyClicks(f.éditeurMasques(), QStringLiteral("2"));
    QTest::keyClick(f.éditeurMasques(), Qt::Key_Return);
    EXPECT_EQ(g.texte(3, 1), QStringLiteral("12"));
    g.fixeCellule(3, 1);
    for (const QString& tapé : {QStringLiteral("95"), QStringLiteral("-1")}) {
        SCOPED_TRACE(tapé.toStdString());
        t.messages.vide();
        f.grilleMasques()->setFocus();
        QTest::keyClicks(f.grilleMasques(), tapé.left(1));
        ASSERT_TRUE(f.éditeurMasques()->isVisible());
        QTest::keyClicks(f.éditeurMasques(), tapé.mid(1));
        QTest::keyClick(f.éditeurMasques(), Qt::Key_Return);
        EXPECT_EQ(g.texte(3, 1), QStringLiteral("12"));
        EXPECT_EQ(g.ligneCourante(), 3);
        ASSERT_EQ(t.messages.montrés().size(), 1);
        EXPECT_EQ(t.messages.montrés()[0].texte,
                  QStringLiteral("« Hauteur du masque (en °) » : %1 ° n'est pas une valeur possible.\n").arg(tapé)
                      + plage);
    }
    EXPECT_FALSE(f.éditeurMasques()->isVisible());
    t.messages.vide();

    // 30 sur les lignes 1 et 2 : un masque au Nord une fois revenu à la rose.
    g.fixeCellule(1, 1);
    QTest::keyClicks(f.grilleMasques(), QStringLiteral("3"));
    QTest::keyClicks(f.éditeurMasques(), QStringLiteral("0"));
    QTest::keyClick(f.éditeurMasques(), Qt::Key_Down);
    QTest::keyClicks(f.grilleMasques(), QStringLiteral("3"));
    QTest::keyClicks(f.éditeurMasques(), QStringLiteral("0"));
    QTest::keyClick(f.éditeurMasques(), Qt::Key_Return);
    EXPECT_EQ(g.texte(1, 1), QStringLiteral("30"));
    EXPECT_EQ(g.texte(2, 1), QStringLiteral("30"));

    // Une hauteur en cours de saisie est validée au retour à la rose, comme quand on quitte
    // sa cellule.
    g.fixeCellule(50, 1);
    QTest::keyClicks(f.grilleMasques(), QStringLiteral("4"));
    ASSERT_TRUE(f.éditeurMasques()->isVisible());
    f.basculeVue();
    EXPECT_FALSE(f.vueGrille());
    EXPECT_EQ(g.texte(50, 1), QStringLiteral("4"));
    EXPECT_FALSE(f.éditeurMasques()->isVisible());
    EXPECT_FALSE(f.caseMois(0)->isHidden());
    const QImage& im = t.image();
    const double R = im.width() / 2.0 - 80;
    const QPoint nord = PointEcran(im, 87.5, R - 5);
    EXPECT_TRUE(CouleurPrès(im, nord.x(), nord.y(), RVB(211, 211, 211), 0)) << "le nouveau masque est dessiné";

    // Au-dessus de 90°, la hauteur tapée est refusée au retour à la rose comme à Entrée : le
    // message du champ, et la cellule garde ses 25°. Échap dans l'éditeur l'abandonne : la
    // cellule garde son texte.
    f.basculeVue();
    g.fixeCellule(30, 1);
    f.grilleMasques()->setFocus();
    QTest::keyClicks(f.grilleMasques(), QStringLiteral("9"));
    QTest::keyClicks(f.éditeurMasques(), QStringLiteral("5"));
    f.basculeVue();
    EXPECT_EQ(g.texte(30, 1), QStringLiteral("25"));
    ASSERT_EQ(t.messages.montrés().size(), 1);
    EXPECT_EQ(t.messages.montrés()[0].texte,
              QStringLiteral("« Hauteur du masque (en °) » : 95 ° n'est pas une valeur possible.\n") + plage);
    f.basculeVue();
    g.fixeCellule(52, 1);
    f.grilleMasques()->setFocus();
    QTest::keyClicks(f.grilleMasques(), QStringLiteral("7"));
    ASSERT_TRUE(f.éditeurMasques()->isVisible());
    QTest::keyClick(f.éditeurMasques(), Qt::Key_Escape);
    EXPECT_FALSE(f.éditeurMasques()->isVisible());
    f.basculeVue();
    EXPECT_EQ(g.texte(52, 1), QStringLiteral("0"));
    EXPECT_EQ(t.messages.montrés().size(), 1);
    f.hide();
}

TEST(FenetreRoseDesVents, ImpressionSansLesBoutons)
{
    QDir().mkpath(QStringLiteral(OMBRELIS_ARTEFACTS));
    const QString pdf = QStringLiteral(OMBRELIS_ARTEFACTS "/rose_des_vents_imprimee.pdf");
    QFile::remove(pdf);
    Fenêtre t;
    Frm_RoseDesVents& f = *t.f;
    f.show();
    QImage page;
    bool réussie = false;
    f.fixeImpression([&](const QImage& p) {
        page = p;
        QPrinter imprimante(QPrinter::HighResolution);
        imprimante.setOutputFormat(QPrinter::PdfFormat);
        imprimante.setOutputFileName(pdf);
        réussie = Frm_RoseDesVents::ImprimeImage(imprimante, p, 96);
    });
    const int largeur = f.width();
    const QImage diagramme = t.image();
    const QRect barre = f.barreOrientation()->geometry();
    f.boutonImprimer()->click();
    EXPECT_TRUE(réussie);
    ASSERT_FALSE(page.isNull());
    // En vue de la rose, la page ne montre que le diagramme, et sous lui la légende des mois :
    // le bas de l'image que la barre de l'orientation couvre à l'écran est celui du
    // diagramme.
    ASSERT_EQ(page.width(), diagramme.width());
    ASSERT_GT(page.height(), diagramme.height());
    int sousLaBarre = 0;
    for (int y = barre.top(); y <= barre.bottom(); ++y)
        for (int x = 0; x < diagramme.width(); ++x)
            sousLaBarre += page.pixel(x, y) != diagramme.pixel(x, y);
    EXPECT_EQ(sousLaBarre, 0) << "la barre de l'orientation est sur la page";
    // La fenêtre garde ses boutons et suit toujours sa largeur.
    EXPECT_TRUE(f.boutonImprimer()->isVisible());
    EXPECT_TRUE(f.boutonMasques()->isVisible());
    f.resize(largeur + 30, f.height());
    QCoreApplication::processEvents();
    EXPECT_EQ(f.image()->width(), largeur + 30);
    QFile fichier(pdf);
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    EXPECT_TRUE(fichier.readAll().startsWith("%PDF"));

    // En vue des masques, la page montre la grille entière, son en-tête et ses 72 lignes de
    // hauteurs, plus haute que la grille à l'écran : ni la rose, ni les boutons, ni la barre
    // de défilement n'y sont.
    const QImage pageRose = page;
    f.basculeVue();
    f.boutonImprimer()->click();
    EXPECT_TRUE(réussie);
    const Grille& g = t.étude.FeuilleMasquesLointains;
    int hauteurGrille = 0, largeurGrille = 0;
    for (int l = 0; l < g.lignes(); ++l)
        hauteurGrille += g.hauteurLigne(l) / 15;
    for (int c = 0; c < g.colonnes(); ++c)
        largeurGrille += f.grilleMasques()->largeurColonnePixels(c);
    EXPECT_EQ(page.height(), hauteurGrille);
    EXPECT_GT(page.height(), f.grilleMasques()->height());
    EXPECT_EQ(page.width(), largeurGrille) << "la barre de défilement est sur la page";
    const QPoint pointe(pageRose.width() / 2, 60);
    EXPECT_EQ(Rvb(pageRose, pointe.x(), pointe.y()), CouleurRVB(Couleurs::Bleu));
    EXPECT_NE(Rvb(page, pointe.x(), pointe.y()), CouleurRVB(Couleurs::Bleu));
    EXPECT_TRUE(t.messages.montrés().isEmpty());
    f.hide();
}

TEST(FenetreRoseDesVents, ImpressionSansImprimante)
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "une imprimante par défaut est installée";
    // La boîte d'impression propose un fichier PDF ; « Imprimer » l'écrit.
    QDir().mkpath(QStringLiteral(OMBRELIS_ARTEFACTS));
    const QString pdf = QStringLiteral(OMBRELIS_ARTEFACTS "/rose_des_vents_sans_imprimante.pdf");
    QFile::remove(pdf);
    Fenêtre t;
    QString proposé;
    QTimer::singleShot(0, [&] {
        // Un échec ferme la boîte : l'essai échoue sans rester en attente.
        QWidget* modale = QApplication::activeModalWidget();
        auto* boîte = qobject_cast<QPrintDialog*>(modale);
        if (boîte == nullptr) {
            ADD_FAILURE() << "la boîte d'impression n'est pas ouverte";
            if (modale != nullptr)
                modale->close();
            return;
        }
        auto* nom = boîte->findChild<QLineEdit*>(QStringLiteral("filename"));
        if (nom == nullptr) {
            ADD_FAILURE() << "la boîte d'impression ne propose pas de fichier";
            boîte->reject();
            return;
        }
        proposé = QFileInfo(nom->text()).fileName();
        nom->setText(pdf);
        boîte->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        if (boîte->isVisible()) {
            ADD_FAILURE() << "« Imprimer » n'a pas fermé la boîte";
            boîte->reject();
        }
    });
    t.f->boutonImprimer()->click();
    EXPECT_EQ(proposé, QStringLiteral("Dessin - Rose des vents.pdf"));
    QFile fichier(pdf);
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    EXPECT_TRUE(fichier.readAll().startsWith("%PDF"));
    EXPECT_TRUE(t.messages.montrés().isEmpty());
    EXPECT_TRUE(t.f->boutonImprimer()->isVisibleTo(t.f.get()));
}

TEST(FenetreRoseDesVents, ImageDeChamonix)
{
    QDir().mkpath(QStringLiteral(OMBRELIS_ARTEFACTS));
    Fenêtre t;
    Frm_RoseDesVents& f = *t.f;
    f.show();
    f.resize(600, f.height());
    QCoreApplication::processEvents();
    const QImage im = t.image();
    ASSERT_EQ(im.size(), QSize(600, 600));
    EXPECT_TRUE(f.image()->grab().save(QStringLiteral(OMBRELIS_ARTEFACTS "/diagramme_solaire_chamonix.png")));
    EXPECT_TRUE(im.save(QStringLiteral(OMBRELIS_ARTEFACTS "/diagramme_solaire_chamonix_seul.png")));
    EXPECT_TRUE(f.grab().save(QStringLiteral(OMBRELIS_ARTEFACTS "/fenetre_rose_des_vents.png")));

    const double c = 300, R = c - 80;
    // Le fond.
    EXPECT_EQ(Rvb(im, 3, 3), CouleurRVB(CouleurFond));
    // Le masque du Sud-Est au Sud, gris clair, entre l'horizon et le cercle de 25°.
    for (const auto& [angle, retrait] : {std::pair{-60.0, 5.0}, std::pair{-80.0, 8.0}, std::pair{-100.0, 8.0}}) {
        const QPoint masque = PointEcran(im, angle, R - retrait);
        EXPECT_EQ(Rvb(im, masque.x(), masque.y()), CouleurRVB(RVB(211, 211, 211))) << angle;
    }
    // Hors des masques, au Nord-Est et juste après le dernier masqué (azimut 20°), le fond.
    for (const double angle : {47.5, -110.0}) {
        const QPoint libre = PointEcran(im, angle, R - 8);
        EXPECT_EQ(Rvb(im, libre.x(), libre.y()), CouleurRVB(CouleurFond)) << angle;
    }
    // La pointe du Nord, pleine, au-dessus de l'horizon.
    EXPECT_EQ(Rvb(im, 300, int(c - R - 20)), CouleurRVB(Couleurs::Bleu));
    // L'horizon en pointillés bleus, 10° à l'Ouest du Nord.
    const QPoint horizon = PointEcran(im, 100, R);
    EXPECT_TRUE(CouleurPrès(im, horizon.x(), horizon.y(), Couleurs::Bleu));
    EXPECT_EQ(Rvb(im, horizon.x(), horizon.y() + 6), CouleurRVB(CouleurFond));
    // Midi de décembre sur l'axe, côté Sud : hauteur 90 − 45,92 − 23 = 21,08°.
    const int yMidi = int(std::lround(c + R * std::cos(Rad(90 - 45.92375 - 23))));
    EXPECT_TRUE(CouleurPrès(im, 300, yMidi, Couleur(0x008080)));
    // Les étiquettes du site sont sur l'image.
    EXPECT_TRUE(f.étiquetteSite(0)->isVisible());
    f.hide();
}
