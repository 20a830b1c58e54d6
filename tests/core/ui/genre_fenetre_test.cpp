// Genre et place des fenêtres : drapeaux de chaque genre, taille fixe, centrage à la
// première ou à chaque ouverture, fenêtre toujours dans la zone utile de l'écran, et tenue
// tout entière dans cette zone quand elle est plus grande qu'elle.

#include "core/ui/genre_fenetre.h"

#include "commun/controles_a_portee.h"

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>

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

// Un dialogue dont le bouton « Valider » est au coin bas droit : posé à sa place une fois
// pour toutes, ou replacé à chaque changement de taille (le dialogue se dispose à sa
// taille).
class DialogueAuCoin : public QDialog {
public:
    explicit DialogueAuCoin(bool seDispose) : m_seDispose(seDispose) {}
    QPushButton* coin = new QPushButton(QStringLiteral("Valider"), this);
    void placeCoin() { coin->setGeometry(width() - 90, height() - 35, 80, 25); }

protected:
    void resizeEvent(QResizeEvent* e) override
    {
        QDialog::resizeEvent(e);
        if (m_seDispose)
            placeCoin();
    }

private:
    bool m_seDispose;
};

// Une fenêtre plus grande que la zone utile de l'écran y est tenue, cadre compris, chacun de
// ses contrôles à portée : réduite quand sa disposition se resserre (disposition de Qt,
// fenêtre redimensionnable, fenêtre disposée à sa taille), ses contrôles dans une zone qui
// défile sinon, à leurs places. Une fenêtre qui tient garde sa taille.
TEST(GenreFenetre, PlusGrandeQueLEcranTenueDansLaZone)
{
    const QSize zone = ZoneUtile(QDialog()).size();
    const QSize trop = zone + QSize(500, 300);
    enum Contrôles { ÀLeursPlaces, DispositionQt, SeDispose };
    const struct {
        const char* cas;
        GenreFenêtre genre;
        Contrôles contrôles;
        QSize minimum; // que la fenêtre se donne (vide : aucun)
        QSize taille;
        bool défile;
    } cas[] = {
        {"dialogue fixe, contrôles à leurs places", {CadreFenêtre::DialogueFixe}, ÀLeursPlaces, {}, trop, true},
        {"dialogue fixe, disposition de Qt", {CadreFenêtre::DialogueFixe}, DispositionQt, {}, trop, false},
        {"fixe, disposé à sa taille", {.cadre = CadreFenêtre::DialogueFixe, .disposéeÀSaTaille = true}, SeDispose,
         {}, trop, false},
        {"redimensionnable", {CadreFenêtre::OutilRedimensionnable}, SeDispose, {}, trop, false},
        {"redimensionnable, minimum plus grand que l'écran", {CadreFenêtre::DialogueRedimensionnable}, ÀLeursPlaces,
         QSize(zone.width() + 200, 300), trop, true},
        {"plus large seulement", {CadreFenêtre::DialogueFixe}, ÀLeursPlaces, {}, QSize(zone.width() + 100, 400), true},
        {"tient", {CadreFenêtre::DialogueFixe}, ÀLeursPlaces, {}, QSize(900, 600), false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        DialogueAuCoin d(c.contrôles == SeDispose);
        DonneGenre(d, c.genre);
        QPushButton* coin = d.coin;
        auto* départ = new QPushButton(QStringLiteral("Aide"), &d);
        if (c.contrôles == DispositionQt) {
            auto* l = new QVBoxLayout(&d);
            l->addWidget(départ);
            l->addWidget(new QPlainTextEdit(&d), 1);
            l->addWidget(coin);
        } else {
            départ->setGeometry(10, 10, 80, 25);
        }
        if (!c.minimum.isEmpty())
            d.setMinimumSize(c.minimum);
        d.resize(c.taille);
        if (c.contrôles != DispositionQt)
            d.placeCoin();
        const QRect avant = coin->geometry();
        Montre(d);
        EXPECT_TRUE(ZoneUtile(d).contains(d.frameGeometry()))
            << d.frameGeometry().width() << " × " << d.frameGeometry().height();
        EXPECT_EQ(HorsDePortée(d).join(u'\n'), QString());
        QScrollArea* défilement = DéfilementFenêtre(d);
        EXPECT_EQ(défilement != nullptr, c.défile);
        if (c.taille.width() <= zone.width() && c.taille.height() <= zone.height()) {
            EXPECT_EQ(d.size(), c.taille) << "la taille de la fenêtre qui tient est gardée";
        }
        if (défilement) {
            // Les contrôles à leurs places dans le contenu, le coin atteint par la barre.
            EXPECT_EQ(coin->geometry(), avant);
            EXPECT_TRUE(coin->isVisible());
            défilement->ensureWidgetVisible(coin);
            const QRect montré(coin->mapTo(&d, QPoint(0, 0)), coin->size());
            EXPECT_TRUE(d.rect().contains(montré));
            EXPECT_TRUE(textes_coupes::rectangleVisible(coin, &d) == montré);
        } else if (c.contrôles != DispositionQt) {
            EXPECT_EQ(coin->parentWidget(), &d);
        }
    }
}

// Une fenêtre dont la taille est calculée avant son affichage sur le cadre supposé (celui
// de la fenêtre qui l'ouvre, ou aucun quand celle-ci est agrandie ou sans bord) : affichée
// avec son propre cadre, plus large, elle est réduite pour tenir dans la zone.
TEST(GenreFenetre, TailleCalculeeSurUnCadreSuppose)
{
    const struct {
        const char* cas;
        std::function<void(QWidget&)> prépare;
    } cas[] = {
        {"fenêtre qui l'ouvre sans bord", [](QWidget& w) { w.setWindowFlags(Qt::Window | Qt::FramelessWindowHint); w.show(); }},
        {"fenêtre qui l'ouvre agrandie", [](QWidget& w) { w.showMaximized(); }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        QMainWindow principale;
        c.prépare(principale);
        QApplication::processEvents();
        QDialog feuille(&principale);
        DonneGenre(feuille, {.cadre = CadreFenêtre::DialogueFixe, .disposéeÀSaTaille = true});
        // La taille prise de l'écran, comme la feuille des coefficients U la prend.
        const QMargins supposé = MargesCadre(feuille);
        EXPECT_TRUE(supposé.isNull());
        feuille.setFixedSize(ZoneUtile(feuille).size().shrunkBy(supposé));
        Montre(feuille);
        ASSERT_FALSE(MargesCadre(feuille).isNull()) << "l'écran hors écran de l'essai ne donne pas de cadre";
        EXPECT_TRUE(ZoneUtile(feuille).contains(feuille.frameGeometry()))
            << feuille.frameGeometry().width() << " × " << feuille.frameGeometry().height();
    }
}

// Une fenêtre montrée qui s'agrandit (à un texte plus long) est ramenée dans la zone ; une
// fenêtre sans genre (la fenêtre principale) y est tenue aussi, et laissée au gestionnaire
// de fenêtres quand elle est agrandie.
TEST(GenreFenetre, TenueDansLaZoneQuandSaTailleChange)
{
    QDialog d;
    DonneGenre(d, {CadreFenêtre::DialogueFixe});
    d.resize(400, 200);
    Montre(d);
    const QRect zone = ZoneUtile(d);
    PlaceCadre(d, QPoint(zone.right() - d.frameGeometry().width() - 10, zone.top() + 100));
    d.setFixedSize(700, 200);
    QApplication::processEvents();
    EXPECT_TRUE(zone.contains(d.frameGeometry())) << d.frameGeometry().x() << " + " << d.frameGeometry().width();

    QMainWindow principale;
    TiensDansLÉcran(principale);
    principale.resize(zone.size() + QSize(400, 300));
    Montre(principale);
    EXPECT_TRUE(zone.contains(principale.frameGeometry()));
    EXPECT_EQ(principale.windowFlags() & Qt::WindowType_Mask, Qt::Window);
    principale.showNormal();
    principale.resize(zone.size() + QSize(400, 300));
    QApplication::processEvents();
    EXPECT_TRUE(zone.contains(principale.frameGeometry())) << "rendue plus grande que l'écran";
    principale.showMaximized();
    QApplication::processEvents();
    EXPECT_TRUE(principale.isMaximized());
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
