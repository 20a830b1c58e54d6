// Le dialogue des parois sous la plate-forme hors écran : l'élévation dessinée à l'échelle
// (gardée en PNG parmi les artefacts des essais), les contrôles repris de l'état, la grille
// des baies à la souris, les hauteurs à Entrée, les onglets des parties et « Valider ».

#include "../paroi_essai.h"

#include "commun/pixels_test.h"
#include "core/enregistrement_paroi.h"
#include "core/enregistrements.h"
#include "core/ui/surface_image.h"
#include "core/ui/vue_grille.h"
#include "core/ui/zone_dessin.h"
#include "identification/elevation_paroi.h"
#include "identification/ponts_paroi.h"
#include "identification/ui/dialogue_paroi.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace essai_dialogue_paroi {

using namespace ParoiEssai;

namespace {

QPoint Pixel(const SurfaceImage& s, double x, double y)
{
    const QPointF p = s.versPixels({x, y});
    return QPoint(qRound(p.x()), qRound(p.y()));
}

// Le centre d'une forme de l'élévation, en pixels.
QPoint Centre(const SurfaceImage& s, const FormeÉlévation& f)
{
    return Pixel(s, (f.x1 + f.x2) / 2, (f.y1 + f.y2) / 2);
}

struct Dialogue {
    Banc b;
    Frm_ParoiExtSelection fenêtre{b.plan, b.déperditions, b.services};
    bool ouvre(int k)
    {
        b.plan.ObjetSélectionné = qint16(k);
        const bool ouvert = fenêtre.état().ouvre();
        fenêtre.actualise();
        fenêtre.show();
        QApplication::processEvents();
        return ouvert;
    }
    void clicGrille(const QString& type, Qt::MouseButton bouton)
    {
        VueGrille* g = fenêtre.grilleBaies();
        const QPoint p = g->rectangleCellule(b.ligne(type), 1).center();
        QTest::mouseClick(g, bouton, Qt::NoModifier, p);
    }
};

} // namespace

TEST(DialogueParoi, ElevationAvecFenetrePorteFenetreEtPorte)
{
    // La zone d'image du dialogue, ses bords ôtés.
    SurfaceImage surface(517, 189);
    ÉchelleMillimètres(surface);
    EXPECT_NEAR(surface.échelleLargeur(), 517 * 15 / TwipsParMillimètre, 1e-9);
    ÉtudeDéperditions d;
    RemplitProjet(d);
    Grille& g = d.parois.FeuilleBaiesParoi;
    g.fixeTexte(1, 1, QStringLiteral("1"));
    g.fixeTexte(2, 1, QStringLiteral("1"));
    g.fixeTexte(3, 1, QStringLiteral("1"));
    const ÉlévationParoi é = CalculeÉlévation(6.0, 2.5, 2.5, BaiesDeLaGrille(g), surface.échelleLargeur(),
                                              surface.échelleHauteur());
    DessineParoi(surface, é);
    const QImage& image = surface.rendu();
    QDir().mkpath(QStringLiteral(OMBRELIS_ARTEFACTS));
    image.save(QStringLiteral(OMBRELIS_ARTEFACTS "/elevation_paroi.png"));

    // Le sol dans la couleur du contour, au milieu du mur ; le blanc hors du mur.
    const QPoint sol = Pixel(surface, é.xGauche + 2, é.ySol);
    EXPECT_TRUE(CouleurPrès(image, sol.x(), sol.y(), CouleursÉlévation::Contour));
    EXPECT_EQ(Rvb(image, 2, 2), 0xFFFFFFu);
    // Chaque forme pleine montre sa couleur en son centre : vitrages, cadres, coffre, allège
    // et imposte pleines.
    QList<Couleur> vues;
    for (const FormeÉlévation& f : é.formes) {
        if (f.genre != FormeÉlévation::Genre::Plein)
            continue;
        const QPoint c = Centre(surface, f);
        if (Rvb(image, c.x(), c.y()) == CouleurRVB(f.couleur) && !vues.contains(f.couleur))
            vues << f.couleur;
    }
    for (Couleur c : {CouleursÉlévation::Vitrage, CouleursÉlévation::Coffre, CouleursÉlévation::Opaque})
        EXPECT_TRUE(vues.contains(c)) << std::hex << c;
    // La fenêtre sur son allège : sous elle, le mur est blanc ; sa vitre est au-dessus.
    const FormeÉlévation* cadreFenêtre = nullptr;
    for (const FormeÉlévation& f : é.formes)
        if (f.genre == FormeÉlévation::Genre::Plein && f.couleur == CouleursÉlévation::Cadre) {
            cadreFenêtre = &f;
            break;
        }
    ASSERT_TRUE(cadreFenêtre);
    const QPoint sous = Pixel(surface, (cadreFenêtre->x1 + cadreFenêtre->x2) / 2, é.ySol - 350 * é.échelle);
    EXPECT_EQ(Rvb(image, sous.x(), sous.y()), 0xFFFFFFu);
    const QPoint vitre = Pixel(surface, (cadreFenêtre->x1 + cadreFenêtre->x2) / 2, é.ySol - 1300 * é.échelle);
    EXPECT_EQ(Rvb(image, vitre.x(), vitre.y()), CouleurRVB(CouleursÉlévation::Vitrage));
    // Le bord du cadre dans sa couleur.
    const QPoint bord = Pixel(surface, cadreFenêtre->x1, (cadreFenêtre->y1 + cadreFenêtre->y2) / 2);
    EXPECT_TRUE(CouleurPrès(image, bord.x(), bord.y(), CouleursÉlévation::BordBaie));
}

TEST(DialogueParoi, ControlesEtSaisies)
{
    Dialogue d;
    ASSERT_TRUE(d.ouvre(1));
    Frm_ParoiExtSelection& f = d.fenêtre;
    EXPECT_EQ(f.windowTitle(), u" Identification de la paroi.");
    EXPECT_EQ(f.cadrePartie()->title(), u"Identification de la paroi (Longueur = 12.50 m) :");
    EXPECT_EQ(f.types()->currentText(), Béton);
    EXPECT_EQ(f.types()->count(), 4);
    EXPECT_EQ(f.boîteTau()->text(), u"1.00");
    EXPECT_EQ(f.onglets()->count(), 1);
    EXPECT_EQ(f.onglets()->tabText(0), u"Partie 1");
    EXPECT_EQ(f.aide()->toPlainText().split(u'\n').size(), 6);

    // Les baies à la souris : deux clics gauches, un droit.
    d.clicGrille(Fenêtre, Qt::LeftButton);
    d.clicGrille(Fenêtre, Qt::LeftButton);
    d.clicGrille(Fenêtre, Qt::RightButton);
    EXPECT_EQ(d.b.baies().texte(d.b.ligne(Fenêtre), 1), u"1");
    // Un autre bouton agit sur la ligne sous le pointeur, qui devient la ligne courante, et
    // non sur celle que le dernier clic gauche a choisie.
    d.clicGrille(Porte, Qt::LeftButton);
    d.clicGrille(Fenêtre, Qt::RightButton);
    EXPECT_EQ(d.b.baies().texte(d.b.ligne(Porte), 1), u"1");
    EXPECT_EQ(d.b.baies().texte(d.b.ligne(Fenêtre), 1), u"0");
    d.clicGrille(Porte, Qt::RightButton);
    d.clicGrille(Fenêtre, Qt::LeftButton);
    EXPECT_EQ(d.b.baies().texte(d.b.ligne(Porte), 1), u"0");
    EXPECT_EQ(d.b.baies().texte(d.b.ligne(Fenêtre), 1), u"1");
    EXPECT_TRUE(f.aide()->toPlainText().startsWith(u"Un clic gauche sur la ligne d'un type de baie, ou la touche Espace ou +, ajoute une baie"));

    // L'élévation montre la fenêtre comptée.
    const QImage image = f.élévation()->surface().rendu();
    int vitrage = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            vitrage += Rvb(image, x, y) == CouleurRVB(CouleursÉlévation::Vitrage);
    EXPECT_GT(vitrage, 50);

    // Hauteurs à Entrée.
    QLineEdit* départ = f.hauteur(0);
    départ->setFocus();
    départ->selectAll();
    QTest::keyClicks(départ, QStringLiteral("2,5"));
    f.hauteur(2)->setText(QStringLiteral("3.00"));
    f.état().changeHauteur(2, QStringLiteral("3.00"));
    QTest::keyClick(départ, Qt::Key_Return);
    EXPECT_EQ(départ->text(), u"2.50");
    EXPECT_EQ(f.hauteur(1)->text(), u"2.75");
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(d.b.services.marques.value(0), qMakePair(1, 0));

    // Tau tapé au-delà de 1 : la boîte le garde tel qu'il est tapé et le Tau n'en prend
    // rien ; Entrée le refuse par un message qui nomme la boîte, qui reprend le Tau d'avant.
    MessagesScriptés& messages = d.b.services.messagesNotés;
    messages.vide();
    f.boîteTau()->setFocus();
    f.boîteTau()->selectAll();
    QTest::keyClicks(f.boîteTau(), QStringLiteral("5"));
    EXPECT_EQ(f.boîteTau()->text(), u"5");
    EXPECT_EQ(f.état().tau, u"1.00");
    QTest::keyClick(f.boîteTau(), Qt::Key_Return);
    ASSERT_EQ(messages.montrés().size(), 1);
    EXPECT_TRUE(messages.montrés().front().texte.startsWith(u"« Coefficient Tau » : 5 n'est pas une valeur possible."));
    EXPECT_EQ(f.boîteTau()->text(), u"1.00");
    // Tau tapé touche après touche sous 1 : le « 0 » de tête ne devient pas « 0.00 », et
    // « 0,8 » se garde avec le point.
    f.boîteTau()->selectAll();
    QTest::keyClicks(f.boîteTau(), QStringLiteral("0,8"));
    EXPECT_EQ(f.boîteTau()->text(), u"0,8");
    EXPECT_EQ(f.état().tau, u"0.8");
    QTest::keyClick(f.boîteTau(), Qt::Key_Return);
    EXPECT_EQ(f.boîteTau()->text(), u"0.80");
    EXPECT_EQ(f.état().tau, u"0.80");
    f.boîteTau()->selectAll();
    QTest::keyClicks(f.boîteTau(), QStringLiteral("5"));
    QTest::keyClick(f.boîteTau(), Qt::Key_Return);
    EXPECT_EQ(f.boîteTau()->text(), u"0.80");
    EXPECT_EQ(f.état().tau, u"0.80");
    EXPECT_EQ(messages.montrés().size(), 2);

    // Le dialogue tel qu'il se montre, gardé parmi les artefacts.
    QDir().mkpath(QStringLiteral(OMBRELIS_ARTEFACTS));
    f.grab().save(QStringLiteral(OMBRELIS_ARTEFACTS "/dialogue_paroi.png"));

    // Un autre type, puis « Valider ».
    f.types()->setCurrentIndex(f.types()->findText(Brique));
    emit f.types()->activated(f.types()->currentIndex());
    QTest::mouseClick(f.valider(), Qt::LeftButton);
    EXPECT_FALSE(f.isVisible());
    const auto parties = LitParoi(d.b.plan.ObjetParoi.at(1));
    ASSERT_TRUE(parties);
    ASSERT_EQ(parties->size(), 1);
    EXPECT_EQ(parties->front().typeParoi, Brique);
    EXPECT_EQ(parties->front().hauteurMilieu, u"2.75");
    EXPECT_EQ(parties->front().tau, u"0.80");
    EXPECT_EQ(d.b.plan.ObjetBaies.at(1), Fenêtre + QStringLiteral("£1£"));
    EXPECT_EQ(d.b.services.recalculs, 1);
}

TEST(DialogueParoi, CinqPartiesEtOnglets)
{
    Dialogue d;
    QString enregistrement;
    for (int i = 0; i < 5; ++i) {
        PartieParoi p;
        p.numéro = 3;
        p.typeParoi = i % 2 ? Brique : Béton;
        p.hauteurDébut = p.hauteurMilieu = p.hauteurFin = QString::number(1 + i) + QStringLiteral(".00");
        p.tau = QStringLiteral("1.00");
        p.cellules = QStringList(CellulesGrilleBaies);
        p.cellules[0] = Fenêtre;
        p.cellules[1] = QString::number(i);
        enregistrement += *ÉcritPartieParoi(p);
    }
    d.b.plan.ObjetParoi[3] = enregistrement;
    ASSERT_TRUE(d.ouvre(3));
    Frm_ParoiExtSelection& f = d.fenêtre;
    ASSERT_EQ(f.onglets()->count(), 5);
    EXPECT_EQ(f.onglets()->tabText(0), u"    Partie 1");
    EXPECT_EQ(f.onglets()->tabText(4), u"Partie 5");
    f.onglets()->setCurrentIndex(3);
    EXPECT_EQ(f.types()->currentText(), Brique);
    EXPECT_EQ(f.hauteur(1)->text(), u"4.00");
    EXPECT_EQ(d.b.baies().texte(1, 1), u"3");
    // Une hauteur tapée sans Entrée, puis un autre onglet (qui ne prend pas le focus) : la
    // saisie se termine comme par Entrée, la hauteur gardée au masque.
    f.hauteur(1)->setFocus();
    f.hauteur(1)->selectAll();
    QTest::keyClicks(f.hauteur(1), QStringLiteral("4,4"));
    f.onglets()->setCurrentIndex(1);
    EXPECT_EQ(f.onglets()->currentIndex(), 1);
    EXPECT_EQ(f.hauteur(1)->text(), u"2.00");
    QTest::mouseClick(f.valider(), Qt::LeftButton);
    EXPECT_FALSE(f.isVisible());
    const auto parties = LitParoi(d.b.plan.ObjetParoi.at(3));
    ASSERT_TRUE(parties);
    ASSERT_EQ(parties->size(), 5);
    EXPECT_EQ(parties->at(3).hauteurMilieu, u"4.40");
    EXPECT_EQ(parties->at(3).hauteurDébut, u"4.40");
    EXPECT_EQ(parties->at(4).hauteurMilieu, u"5.00");
    EXPECT_EQ(d.b.plan.ObjetBaies.at(3), QString());
    EXPECT_EQ(f.onglets()->count(), 1);

    // Rouvert, une hauteur de la quatrième partie changée, puis la case de fermeture : les
    // cinq parties restent telles que « Valider » les a écrites.
    const QString validé = d.b.plan.ObjetParoi.at(3);
    ASSERT_TRUE(d.ouvre(3));
    f.onglets()->setCurrentIndex(3);
    f.hauteur(1)->setFocus();
    f.hauteur(1)->selectAll();
    QTest::keyClicks(f.hauteur(1), QStringLiteral("3,1"));
    f.onglets()->setCurrentIndex(0);
    f.close();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(d.b.plan.ObjetParoi.at(3), validé);
    EXPECT_EQ(d.b.services.recalculs, 1);
}

namespace {

// Le dossier programme des essais, temporaire, rendu à la fin.
class DossierProgrammeEssai {
public:
    DossierProgrammeEssai()
        : m_avant(qgetenv("OMBRELIS_DOSSIER"))
    {
        qputenv("OMBRELIS_DOSSIER", m_dossier.path().toUtf8());
    }
    ~DossierProgrammeEssai() { qputenv("OMBRELIS_DOSSIER", m_avant); }
    QString chemin(const QString& relatif) const { return m_dossier.filePath(relatif); }

private:
    QTemporaryDir m_dossier;
    QByteArray m_avant;
};

void ClicDroit(VueGrille* g, int ligne)
{
    QTest::mouseClick(g, Qt::RightButton, Qt::NoModifier, g->rectangleCellule(ligne, 0).center());
    QApplication::processEvents();
}

void Survole(VueGrille* g, int ligne)
{
    QTest::mouseMove(g, g->rectangleCellule(ligne, 0).center());
    QApplication::processEvents();
}

} // namespace

TEST(DialogueParoi, GrillePontsThermiquesAuClicDroit)
{
    Dialogue d;
    ASSERT_TRUE(d.ouvre(1));
    Frm_ParoiExtSelection& f = d.fenêtre;
    Grille& g = f.pontsParoi();
    EXPECT_EQ(g.texte(0, 0), u"Désignation");
    EXPECT_EQ(g.texte(0, 1), u"Longueur");
    EXPECT_EQ(g.lignes(), 50);
    EXPECT_EQ(qobject_cast<QGroupBox*>(f.grillePonts()->parentWidget())->title(), u"Ponts thermiques :");

    // La ligne 1 n'a que sa colonne cachée, la ligne 3 une désignation : le pont va en
    // ligne 2, même sous un clic droit sur la ligne 4, et elle devient la ligne courante.
    g.fixeTexte(1, 2, QStringLiteral("1"));
    g.fixeTexte(3, 0, QStringLiteral("PI-1 : ep = 20 cm"));
    d.b.services.pontRetenu = QStringLiteral("PB-TP-l1.1");
    ClicDroit(f.grillePonts(), 4);
    EXPECT_EQ(d.b.services.pontsOuverts, 1);
    EXPECT_EQ(g.texte(2, 0), u"PB-TP-l1.1");
    EXPECT_EQ(g.ligneCourante(), 2);
    EXPECT_EQ(g.texte(1, 0), QString());
    EXPECT_EQ(g.texte(3, 0), u"PI-1 : ep = 20 cm");

    // Le bouton gauche n'ouvre pas la bibliothèque.
    QTest::mouseClick(f.grillePonts(), Qt::LeftButton, Qt::NoModifier, f.grillePonts()->rectangleCellule(6, 0).center());
    EXPECT_EQ(d.b.services.pontsOuverts, 1);

    // La bibliothèque fermée sans « Valider » : rien ne change.
    d.b.services.pontRetenu.clear();
    ClicDroit(f.grillePonts(), 1);
    EXPECT_EQ(d.b.services.pontsOuverts, 2);
    EXPECT_EQ(PontsParoi::LigneLibre(g), 4);
    EXPECT_TRUE(d.b.services.messagesNotés.montrés().isEmpty());

    // Grille pleine : le message, et rien de perdu.
    for (int l = 4; l < g.lignes(); ++l)
        g.fixeTexte(l, 1, QStringLiteral("2.5"));
    d.b.services.pontRetenu = QStringLiteral("PH-3");
    ClicDroit(f.grillePonts(), 1);
    ASSERT_EQ(d.b.services.messagesNotés.montrés().size(), 1);
    EXPECT_EQ(d.b.services.messagesNotés.montrés().at(0).texte, PontsParoi::MessageGrillePleine(QStringLiteral("PH-3")));
    for (int l = 4; l < g.lignes(); ++l) {
        EXPECT_EQ(g.texte(l, 0), QString()) << l;
        EXPECT_EQ(g.texte(l, 1), u"2.5") << l;
    }
}

TEST(DialogueParoi, ImageDuPontSurvole)
{
    DossierProgrammeEssai dossier;
    ASSERT_TRUE(QDir().mkpath(dossier.chemin(QStringLiteral("Dessins Ponts Thermiques"))));
    QImage dessin(40, 30, QImage::Format_RGB32);
    dessin.fill(Qt::red);
    ASSERT_TRUE(dessin.save(dossier.chemin(QStringLiteral("Dessins Ponts Thermiques/PB-TP-l1.1.bmp")), "BMP"));
    // Une image hors du dossier des dessins, qu'une désignation en forme de chemin viserait.
    ASSERT_TRUE(dessin.save(dossier.chemin(QStringLiteral("Secret.bmp")), "BMP"));

    Dialogue d;
    ASSERT_TRUE(d.ouvre(1));
    Frm_ParoiExtSelection& f = d.fenêtre;
    Grille& g = f.pontsParoi();
    g.fixeTexte(1, 0, QStringLiteral("PB-TP-l1.1 : ep = 20 cm"));
    g.fixeTexte(2, 0, QStringLiteral("PI-9"));
    g.fixeTexte(3, 0, QStringLiteral("../Secret"));
    g.fixeTexte(4, 0, QStringLiteral("PB-TP-l1.1"));
    f.grillePonts()->rafraîchit();

    const struct {
        int ligne;
        bool image;
    } cas[] = {{1, true}, {2, false}, {4, true}, {3, false}, {5, false}, {0, false}, {1, true}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.ligne);
        Survole(f.grillePonts(), c.ligne);
        EXPECT_EQ(!f.imagePont()->pixmap().isNull(), c.image);
        if (c.image) {
            EXPECT_EQ(f.imagePont()->pixmap().size(), QSize(40, 30));
        }
    }
}

} // namespace essai_dialogue_paroi
