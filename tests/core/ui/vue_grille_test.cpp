#include "core/ui/sous_classement.h"
#include "core/ui/vue_grille.h"

#include "commun/application_test.h"

#include <QDir>
#include <QFontMetrics>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

// 30 lignes de 300 twips (20 pixels), 4 colonnes de 900 twips (60 pixels), une ligne
// et une colonne fixes ; la ligne 3 est cachée ; la ligne 5 fusionne ses colonnes 1 à 3.
Grille grilleEssai()
{
    Grille g(30, 4, 1, 1);
    for (int c = 0; c < 4; ++c)
        g.fixeLargeurColonne(c, 900);
    for (int l = 0; l < 30; ++l)
        g.fixeHauteurLigne(l, 300);
    g.fixeHauteurLigne(3, 0);
    g.format(0, 2).couleurFond = Couleurs::Jaune;
    g.format(2, 2).couleurFond = RVB(0, 128, 0);
    g.format(2, 1).couleurFond = Couleurs::SystèmeInfoBulle;
    g.format(3, 2).couleurFond = Couleurs::Rouge; // cachée
    g.format(4, 2).couleurFond = Couleurs::Bleu;
    g.format(10, 2).couleurFond = Couleurs::Rouge;
    g.modeFusion = FusionCellules::Libre;
    g.fixeFusionLigne(5, true);
    for (int c = 1; c < 4; ++c)
        g.fixeTexte(5, c, QStringLiteral("Fusion"));
    g.format(5, 1).couleurFond = RVB(200, 100, 50);
    g.format(5, 1).alignement = AlignementCellule::GaucheCentre;
    for (int l = 1; l < 30; ++l)
        g.fixeTexte(l, 0, QString::number(l));
    g.fixeTexte(0, 1, QStringLiteral("Désignation"));
    return g;
}

QImage capture(VueGrille& vue, const char* nom)
{
    const QImage image = vue.grab().toImage();
    QDir().mkpath(QStringLiteral(OMBRELIS_ARTEFACTS));
    image.save(QStringLiteral(OMBRELIS_ARTEFACTS "/") + QString::fromUtf8(nom) + QStringLiteral(".png"));
    return image;
}

quint32 pixel(const QImage& image, int x, int y)
{
    return image.pixel(x, y) & 0xFFFFFFu;
}

TEST(VueGrille, DessinCouleursLignesCachéesFusionEtDéfilement)
{
    ApplicationDeTest();
    Grille g = grilleEssai();
    g.fixeCellule(7, 1);
    g.fixeSélection(8, 2);
    VueGrille vue(&g);
    vue.resize(300, 200);
    vue.show();
    vue.rafraîchit();

    const QImage avant = capture(vue, "vue_grille");
    struct Cas {
        const char* nom;
        int x, y;
        quint32 attendu;
    };
    const QList<Cas> points = {
        {"fond d'une cellule", 150, 45, 0x008000},
        {"couleur système", 90, 45, 0xFFFFE1},
        {"cellule fixe", 150, 10, 0xFFFF00},
        {"colonne fixe", 30, 45, CouleurRVB(Couleurs::SystèmeBouton)},
        {"la ligne cachée ne prend pas de place", 150, 65, 0x0000FF},
        {"ligne de grille entre deux cellules", 119, 65, 0xC0C0C0},
        {"étendue fusionnée d'un seul tenant", 119, 82, 0xC86432},
        {"fusion : colonne 2", 150, 82, 0xC86432},
        {"fusion : colonne 3", 230, 82, 0xC86432},
        {"sélection surlignée", 150, 145, CouleurRVB(Couleurs::SystèmeSélection)},
        {"cellule courante non surlignée", 90, 125, 0xFFFFFF},
    };
    for (const Cas& k : points)
        EXPECT_EQ(pixel(avant, k.x, k.y), k.attendu) << k.nom;

    // Après défilement, la ligne fixe reste en haut et la ligne 10 suit directement.
    g.fixeLigneHaut(10);
    vue.rafraîchit();
    const QImage après = capture(vue, "vue_grille_defilee");
    EXPECT_EQ(g.ligneHaut(), 10);
    EXPECT_EQ(pixel(après, 150, 10), 0xFFFF00u);
    EXPECT_EQ(pixel(après, 150, 30), 0xFF0000u);
    EXPECT_TRUE(vue.rectangleCellule(5, 2).isEmpty());
}

TEST(VueGrille, GéométrieEtÉditeurPoséSurUneCellule)
{
    ApplicationDeTest();
    Grille g = grilleEssai();
    QWidget fenêtre;
    fenêtre.resize(400, 300);
    VueGrille vue(&g, &fenêtre);
    vue.setGeometry(10, 20, 300, 200);
    fenêtre.show();
    vue.rafraîchit();

    struct Cas {
        int ligne, colonne;
        QRect rectangle;
    };
    const QList<Cas> rectangles = {
        {0, 0, QRect(0, 0, 60, 20)},
        {2, 1, QRect(60, 40, 60, 20)},
        {3, 1, QRect()},             // ligne cachée
        {4, 2, QRect(120, 60, 60, 20)},
        {40, 1, QRect()},            // hors de la grille
        {29, 1, QRect()},            // sous la vue
    };
    for (const Cas& k : rectangles)
        EXPECT_EQ(vue.rectangleCellule(k.ligne, k.colonne), k.rectangle) << k.ligne << "," << k.colonne;
    EXPECT_EQ(vue.rectangleÉtendue(5, 2), QRect(60, 80, 180, 20));

    int l = 0, c = 0;
    EXPECT_TRUE(vue.celluleEn(QPoint(150, 65), &l, &c));
    EXPECT_EQ(std::pair(l, c), std::pair(4, 2));
    EXPECT_FALSE(vue.celluleEn(QPoint(250, 65), &l, &c)); // à droite de la dernière colonne
    EXPECT_EQ(l, -1);

    QLineEdit éditeur(&fenêtre);
    EXPECT_TRUE(vue.placeSurCellule(&éditeur, 4, 2));
    EXPECT_EQ(éditeur.geometry(), QRect(130, 80, 60, 20));
    QLineEdit éditeurInterne(&vue);
    EXPECT_TRUE(vue.placeSurCellule(&éditeurInterne, 2, 1));
    EXPECT_EQ(éditeurInterne.geometry(), QRect(60, 40, 60, 20));
    EXPECT_FALSE(vue.placeSurCellule(&éditeur, 3, 1));
    EXPECT_EQ(éditeur.geometry(), QRect(130, 80, 60, 20));

    // Une colonne cachée ne prend pas de place non plus.
    g.fixeLargeurColonne(2, 0);
    vue.rafraîchit();
    EXPECT_TRUE(vue.rectangleCellule(4, 2).isEmpty());
    EXPECT_EQ(vue.rectangleCellule(4, 3), QRect(120, 60, 60, 20));
    EXPECT_TRUE(vue.celluleEn(QPoint(150, 65), &l, &c));
    EXPECT_EQ(c, 3);
}

TEST(VueGrille, SourisEtClavier)
{
    ApplicationDeTest();
    Grille g = grilleEssai();
    VueGrille vue(&g);
    vue.resize(300, 200);
    vue.show();
    vue.rafraîchit();
    QSignalSpy changée(&vue, &VueGrille::celluleChangee);
    QSignalSpy clic(&vue, &VueGrille::clic);
    QSignalSpy double_(&vue, &VueGrille::doubleClic);
    QSignalSpy touche(&vue, &VueGrille::toucheAppuyee);
    QSignalSpy caractère(&vue, &VueGrille::caractereTape);
    QSignalSpy défilement(&vue, &VueGrille::defilement);

    // Un clic choisit la cellule et le dit.
    QTest::mouseClick(&vue, Qt::LeftButton, {}, QPoint(150, 65));
    EXPECT_EQ(g.ligneCourante(), 4);
    EXPECT_EQ(g.colonneCourante(), 2);
    ASSERT_EQ(changée.size(), 1);
    EXPECT_EQ(changée[0], QList<QVariant>({4, 2}));
    ASSERT_EQ(clic.size(), 1);
    EXPECT_EQ(vue.ligneSouris(), 4);

    // Un clic sur une cellule fixe ne change pas la cellule courante.
    QTest::mouseClick(&vue, Qt::LeftButton, {}, QPoint(150, 10));
    EXPECT_EQ(g.ligneCourante(), 4);
    EXPECT_EQ(changée.size(), 1);
    EXPECT_EQ(clic.last(), QList<QVariant>({0, 2}));

    // Maj-clic étend la sélection.
    QTest::mouseClick(&vue, Qt::LeftButton, Qt::ShiftModifier, QPoint(210, 105));
    EXPECT_EQ(g.ligneCourante(), 4);
    EXPECT_EQ(g.ligneSélection(), 6);
    EXPECT_EQ(g.colonneSélection(), 3);

    QTest::mouseDClick(&vue, Qt::LeftButton, {}, QPoint(90, 45));
    ASSERT_EQ(double_.size(), 1);
    EXPECT_EQ(double_[0], QList<QVariant>({2, 1}));

    // Les flèches sautent la ligne cachée ; Ctrl+Fin va à la dernière cellule et fait
    // défiler pour la montrer.
    struct Cas {
        int touche;
        Qt::KeyboardModifiers modificateurs;
        int ligne, colonne;
    };
    const QList<Cas> touches = {
        {Qt::Key_Down, {}, 4, 1},
        {Qt::Key_Up, {}, 2, 1},
        {Qt::Key_Up, {}, 1, 1},
        {Qt::Key_Up, {}, 1, 1},   // pas dans les lignes fixes
        {Qt::Key_Left, {}, 1, 1}, // ni dans les colonnes fixes
        {Qt::Key_End, {}, 1, 3},
        {Qt::Key_End, Qt::ControlModifier, 29, 3},
        {Qt::Key_Home, Qt::ControlModifier, 1, 1},
    };
    g.fixeCellule(2, 1);
    for (const Cas& k : touches) {
        QTest::keyClick(&vue, Qt::Key(k.touche), k.modificateurs);
        EXPECT_EQ(std::pair(g.ligneCourante(), g.colonneCourante()), std::pair(k.ligne, k.colonne)) << k.touche;
        if (k.ligne == 29) {
            const QRect r = vue.rectangleCellule(29, 3);
            EXPECT_FALSE(r.isEmpty());
            EXPECT_LE(r.bottom(), vue.zoneCellules().bottom());
        }
    }
    // Toutes les touches sont signalées (Ctrl compris, appuyée avant la touche).
    const qsizetype avecCtrl = std::count_if(touches.cbegin(), touches.cend(),
                                             [](const Cas& k) { return k.modificateurs != Qt::NoModifier; });
    EXPECT_EQ(touche.size(), touches.size() + avecCtrl);
    EXPECT_GE(défilement.size(), 2);
    EXPECT_EQ(g.ligneHaut(), 1);

    // Sans navigation, les touches sont seulement signalées.
    vue.fixeNavigationClavier(false);
    QTest::keyClick(&vue, Qt::Key_Down);
    QTest::keyClick(&vue, 'a');
    EXPECT_EQ(g.ligneCourante(), 1);
    ASSERT_EQ(caractère.size(), 1);
    EXPECT_EQ(caractère[0][0].toString(), QStringLiteral("a"));
}

// Tab et Majuscule + Tab passent d'une cellule à l'autre : la ligne cachée sautée, la
// cellule fusionnée comptée pour une, à la ligne suivante au bout d'une ligne ; de la
// dernière cellule (de la première), ils passent au contrôle voisin, la cellule restant où
// elle est. Ctrl + Tab et Ctrl + Majuscule + Tab quittent la grille de n'importe quelle
// cellule, comme dans les vues de Qt, même sans navigation par le clavier.
TEST(VueGrille, TabDUneCelluleÀLAutre)
{
    ApplicationDeTest();
    Grille g = grilleEssai();
    QWidget fenêtre;
    auto* avant = new QLineEdit(&fenêtre);
    avant->setGeometry(0, 0, 100, 20);
    auto* vue = new VueGrille(&g, &fenêtre);
    vue->setGeometry(0, 30, 300, 200);
    auto* après = new QLineEdit(&fenêtre);
    après->setGeometry(0, 240, 100, 20);
    fenêtre.resize(300, 270);
    fenêtre.show();
    QApplication::setActiveWindow(&fenêtre);
    QSignalSpy changée(vue, &VueGrille::celluleChangee);
    enum class Focus { Grille, Avant, Après };
    const struct {
        int départLigne, départColonne;
        bool arrière, ctrl;
        int ligne, colonne;
        Focus focus;
    } cas[] = {
        {2, 1, false, false, 2, 2, Focus::Grille}, {2, 3, false, false, 4, 1, Focus::Grille}, // la ligne 3 est cachée
        {4, 3, false, false, 5, 1, Focus::Grille}, {5, 1, false, false, 6, 1, Focus::Grille}, // la ligne 5 fusionne
        {5, 2, false, false, 6, 1, Focus::Grille}, {6, 1, true, false, 5, 1, Focus::Grille},
        {5, 1, true, false, 4, 3, Focus::Grille},  {4, 1, true, false, 2, 3, Focus::Grille},
        {1, 1, true, false, 1, 1, Focus::Avant},   // la première cellule : vers le contrôle d'avant
        {29, 3, false, false, 29, 3, Focus::Après}, // la dernière : vers le contrôle d'après
        {4, 1, false, true, 4, 1, Focus::Après},   // Ctrl + Tab, du milieu de la feuille
        {4, 1, true, true, 4, 1, Focus::Avant},    // Ctrl + Majuscule + Tab
    };
    int atteintes = 0;
    for (const auto& c : cas) {
        vue->setFocus();
        g.fixeCellule(c.départLigne, c.départColonne);
        Qt::KeyboardModifiers touches = c.arrière ? Qt::ShiftModifier : Qt::NoModifier;
        if (c.ctrl)
            touches |= Qt::ControlModifier;
        QTest::keyClick(vue, c.arrière ? Qt::Key_Backtab : Qt::Key_Tab, touches);
        const char* quoi = c.ctrl ? (c.arrière ? " Ctrl+Maj+Tab" : " Ctrl+Tab") : (c.arrière ? " Maj+Tab" : " Tab");
        EXPECT_EQ(std::pair(g.ligneCourante(), g.colonneCourante()), std::pair(c.ligne, c.colonne))
            << c.départLigne << "," << c.départColonne << quoi;
        QWidget* attendu = c.focus == Focus::Grille ? static_cast<QWidget*>(vue)
                           : c.focus == Focus::Avant ? static_cast<QWidget*>(avant)
                                                     : static_cast<QWidget*>(après);
        EXPECT_EQ(QApplication::focusWidget(), attendu) << c.départLigne << "," << c.départColonne << quoi;
        if (c.focus == Focus::Grille)
            ++atteintes;
    }
    // Chaque cellule atteinte est dite ; une cellule qui reste ne l'est pas.
    EXPECT_EQ(changée.size(), atteintes);

    // Sans navigation par le clavier, Tab passe au contrôle suivant comme Ctrl + Tab.
    vue->fixeNavigationClavier(false);
    vue->setFocus();
    QTest::keyClick(vue, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), après);
    vue->setFocus();
    QTest::keyClick(vue, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), après);
}

TEST(VueGrille, DessinSuspenduPendantUnTravailDeMasse)
{
    ApplicationDeTest();
    Grille g = grilleEssai();
    VueGrille vue(&g);
    vue.resize(300, 200);
    vue.show();
    vue.rafraîchit();
    EXPECT_EQ(pixel(vue.grab().toImage(), 150, 45), 0x008000u);

    g.redessin = false;
    g.format(2, 2).couleurFond = Couleurs::Noir;
    vue.rafraîchit();
    EXPECT_EQ(pixel(vue.grab().toImage(), 150, 45), 0x008000u);

    g.redessin = true;
    vue.rafraîchit();
    EXPECT_EQ(pixel(vue.grab().toImage(), 150, 45), 0x000000u);
}

// Une fenêtre qui fait défiler la grille de trois lignes par cran de molette, à la
// manière des fenêtres des grandes feuilles.
class DefileurMolette : public ISubclasser {
public:
    DefileurMolette(VueGrille* vue) : m_vue(vue) {}
    SubclassState état;
    int reçus = 0;

    bool WindowProc(QObject* fenêtre, QEvent* e) override
    {
        ++reçus;
        const bool résultat = CallOldWindowProc(état, fenêtre, e);
        if (e->type() == QEvent::Wheel) {
            Grille& g = *m_vue->grille();
            const int crans = static_cast<QWheelEvent*>(e)->angleDelta().y() / 120;
            g.fixeLigneHaut(std::max(g.ligneHaut() - 3 * crans, g.lignesFixes()));
            m_vue->rafraîchit();
        }
        return résultat;
    }

private:
    VueGrille* m_vue;
};

TEST(VueGrille, MoletteParAbonnementOuDéfilementOrdinaire)
{
    ApplicationDeTest();
    Grille g = grilleEssai();
    VueGrille vue(&g);
    vue.resize(300, 200);
    vue.show();
    vue.rafraîchit();
    auto cran = [&vue]() {
        QWheelEvent e(QPointF(150, 100), vue.mapToGlobal(QPointF(150, 100)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&vue, &e);
        return e.isAccepted();
    };

    // Par défaut la molette passe au parent sans faire défiler.
    EXPECT_FALSE(cran());
    EXPECT_EQ(g.ligneHaut(), 1);

    DefileurMolette défileur(&vue);
    Subclass(défileur.état, défileur, &vue, {QEvent::Wheel});
    cran();
    EXPECT_EQ(g.ligneHaut(), 4);
    EXPECT_EQ(défileur.reçus, 1); // les autres événements ne passent pas par lui
    vue.update();
    QTest::mouseClick(&vue, Qt::LeftButton, {}, QPoint(150, 65));
    EXPECT_EQ(défileur.reçus, 1);

    UnSubclass(défileur.état);
    cran();
    EXPECT_EQ(g.ligneHaut(), 4);

    vue.fixeDéfilementMolette(true);
    EXPECT_TRUE(cran());
    EXPECT_EQ(g.ligneHaut(), 7);
}

} // namespace

// Largeurs montrées des colonnes : un nombre plus large que sa colonne l'élargit à
// l'écran (la grille garde sa largeur), un texte non plus sauf dans une colonne ajustée
// au texte ; une colonne cachée le reste, comme une colonne de données de quelques
// pixels ; sans défilement horizontal, les colonnes cèdent leur place en trop pour tenir
// dans la vue ; avec lui, une colonne vide garde la sienne.
TEST(VueGrille, LargeursMontreesDesColonnes)
{
    ApplicationDeTest();
    struct Cas {
        const char* quoi;
        QString texte;           // écrit en (1, 1)
        int largeurTwips;        // de la colonne 1
        bool ajustéeAuTexte;     // colonne 1 ajustée au texte
        int barres;              // barresDéfilement de la grille
        bool élargie;            // la colonne 1 montrée est plus large que sa largeur
    };
    const QString long_ = QStringLiteral("Mur en blocs creux de béton 20 cm, doublage laine minérale");
    const QList<Cas> cas = {
        {"nombre qui tient", QStringLiteral("0.45"), 900, false, 3, false},
        {"nombre coupé", QStringLiteral("123456789.0150"), 300, false, 3, true},
        {"milliers séparés", QStringLiteral("1\u00A0234\u00A0567\u00A0890"), 300, false, 3, true},
        {"texte non ajusté", long_, 300, false, 3, false},
        {"texte ajusté", long_, 300, true, 3, true},
        {"colonne cachée", QStringLiteral("123456789.0150"), 0, false, 3, false},
        {"colonne de données de 10 twips, nombre", QStringLiteral("1.120"), 10, false, 3, false},
        {"colonne de données de 10 twips, texte ajusté", QStringLiteral("Faux$"), 10, true, 3, false},
        {"verticale seule : la place en trop est cédée", QStringLiteral("12.5"), 3000, false, 2, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        Grille g(40, 3, 1, 0);
        g.barresDéfilement = c.barres;
        g.fixeLargeurColonne(0, 900);
        g.fixeLargeurColonne(1, c.largeurTwips);
        g.fixeLargeurColonne(2, 900);
        g.fixeTexte(1, 1, c.texte);
        g.fixeTexte(2, 2, QStringLiteral("Valeur"));
        VueGrille vue(&g);
        vue.fixeColonneAjustéeAuTexte(1, c.ajustéeAuTexte);
        vue.resize(250, 200); // la barre verticale prend sa place : 40 lignes ne tiennent pas
        vue.show();
        vue.rafraîchit();
        const int largeur = vue.largeurColonnePixels(1);
        const int voulue = QFontMetrics(PoliceCellule(g.format(1, 1))).horizontalAdvance(c.texte) + MargeTexteCellule;
        EXPECT_EQ(g.largeurColonne(1), c.largeurTwips) << "la grille garde sa largeur";
        if (c.largeurTwips == 0) {
            EXPECT_EQ(largeur, 0);
        } else if (c.élargie) {
            EXPECT_GE(largeur, voulue);
        } else {
            EXPECT_LE(largeur, qRound(c.largeurTwips / 15.0));
        }
        const int total = vue.largeurColonnePixels(0) + largeur + vue.largeurColonnePixels(2);
        if (c.barres == 2) {
            EXPECT_LE(total, vue.zoneCellules().width()) << "sans défilement horizontal, tout tient";
        }
        // Le rectangle de la cellule suit la largeur montrée.
        if (largeur > 0) {
            EXPECT_EQ(vue.rectangleCellule(1, 1).width(), largeur);
        }
        // Une colonne vide d'une grille qui défile garde sa largeur.
        if (c.barres == 3) {
            EXPECT_EQ(vue.largeurColonnePixels(0), 60);
        }
    }
}
