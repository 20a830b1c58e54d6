#include "core/cp1252.h"
#include "core/messages.h"
#include "core/processus.h"
#include "core/ui/vue_grille.h"
#include "launcher/disposition_lanceur.h"
#include "launcher/dossiers_etudes.h"
#include "launcher/tuiles.h"
#include "launcher/ui/fenetre_lanceur.h"
#include "launcher/ui/images_lanceur.h"
#include "launcher/ui/page_applications.h"
#include "launcher/ui/page_dossiers.h"
#include "launcher/ui/page_references.h"
#include "launcher/ui/twips.h"

#include "lanceur_essai.h"

#include "commun/disque_plein.h"
#include "commun/utilisateur_ordinaire.h"
#include "commun/impression_qt.h"
#include "commun/largeur_titre.h"
#include "commun/textes_coupes.h"
#include "commun/contraste_invite.h"
#include "commun/pixels_test.h"

#include <QBuffer>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

class LanceurNoté : public LanceurProcessus {
public:
    bool démarre(const QString& programme, const QStringList& arguments, const QString&) override
    {
        démarrés << programme;
        this->arguments << arguments;
        return true;
    }
    QStringList démarrés;
    QList<QStringList> arguments;
};

class OuvreurNoté : public OuvreurDocument {
public:
    bool ouvre(const QString& chemin) override
    {
        ouverts << chemin;
        return true;
    }
    QStringList ouverts;
};

void Écrit(const QString& chemin, const QByteArray& octets)
{
    QDir().mkpath(QFileInfo(chemin).absolutePath());
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(octets);
}

QByteArray Lit(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Un dossier programme temporaire (jamais celui de l'utilisateur) avec la couleur de
// l'interface, un registre et quelques études, et la fenêtre du lanceur.
class FenetreLanceur : public testing::Test {
protected:
    void SetUp() override
    {
        m_ancien = qgetenv("OMBRELIS_DOSSIER");
        qputenv("OMBRELIS_DOSSIER", programme.path().toUtf8());
        Écrit(chemin(QStringLiteral("Couleur.txt")), "12648447\r\n"); // &HC0FFFF
        Écrit(chemin(FichierRegistreÉtudes),
              EnWindows1252(u"\"R2\"\r\n\"Dumas\"\r\n\"Chauffage\"\r\n\"\"\r\n\"2023\"\r\n"
                            u"\"R1\"\r\n\"Durand\"\r\n\"Maison\"\r\n\"DCE\"\r\n\"2022\"\r\n"));
        for (const char* nom : {"Alpha.dep", "Bureau.dep", "Cabane.dep", "Garage.dep", "Zabre.dep", "Plan.vec"})
            Écrit(chemin(QStringLiteral("Dossiers/") + QString::fromLatin1(nom)), "x");
        fenêtre = std::make_unique<Frm_Lanceur>(
            ServicesLanceur{messages, lanceur, ouvreur, exécutables.path()});
    }
    void TearDown() override
    {
        fenêtre.reset();
        qputenv("OMBRELIS_DOSSIER", m_ancien);
    }
    QString chemin(const QString& nom) const { return programme.filePath(nom); }
    // Un clic sur l'onglet `o` de la barre des onglets, qui le montre.
    void cliqueOnglet(Onglet o)
    {
        QTabBar* barre = fenêtre->barreOnglets();
        QTest::mouseClick(barre, Qt::LeftButton, Qt::NoModifier, barre->tabRect(int(o)).center());
        ASSERT_EQ(fenêtre->ongletMontré(), o);
    }
    // Hauteur de la zone d'aide pour un texte de `lignes` lignes qui tiennent chacune
    // dans sa largeur.
    int pixelsAide(int lignes) const
    {
        return Px(lignes * fenêtre->zoneAide()->fontMetrics().lineSpacing() * 15 + 330);
    }

    QTemporaryDir programme, exécutables;
    MessagesScriptés messages;
    LanceurNoté lanceur;
    OuvreurNoté ouvreur;
    std::unique_ptr<Frm_Lanceur> fenêtre;

private:
    QByteArray m_ancien;
};

TEST_F(FenetreLanceur, DemarrageEtZoneDAide)
{
    EXPECT_EQ(fenêtre->windowTitle(),
              QStringLiteral("Vestrane 2022. Calcul et mise au point des installations de chauffage à eau chaude."));
    // Sa largeur de départ, 626 pixels, ou plus quand la barre de titre ne pourrait pas y
    // écrire le titre entier : la largeur minimale de la fenêtre.
    EXPECT_GE(fenêtre->minimumWidth(), LargeurTitreVoulue(*fenêtre));
    EXPECT_EQ(fenêtre->size(), QSize(std::max(Frm_Lanceur::LargeurDépart, fenêtre->minimumWidth()), 645));
    EXPECT_EQ(fenêtre->ongletMontré(), Onglet::Applications);
    EXPECT_TRUE(fenêtre->pageApplications()->isVisibleTo(fenêtre.get()));
    EXPECT_FALSE(fenêtre->pageReferences()->isVisibleTo(fenêtre.get()));
    EXPECT_EQ(fenêtre->barreOnglets()->tabText(2), QStringLiteral("Références dossiers d'études"));
    // Le texte par défaut. La zone d'aide a la hauteur du plus long des textes d'aide, lus
    // chacun en entier : dans une fenêtre de 626 pixels (sa largeur minimale ôtée), où les
    // plus longues lignes passent à la ligne, comme dans la fenêtre de départ.
    EXPECT_EQ(fenêtre->zoneAide()->toPlainText(), TexteAideParDéfaut());
    fenêtre->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenêtre.get()));
    const auto chaqueTexteLuEntier = [&](const char* quand) {
        SCOPED_TRACE(quand);
        const int hauteur = fenêtre->zoneAide()->height();
        for (int n = 0; n < NombreTuiles; ++n) {
            fenêtre->survoleTuile(n);
            QApplication::processEvents();
            EXPECT_EQ(fenêtre->zoneAide()->verticalScrollBar()->maximum(), 0) << n;
            EXPECT_EQ(fenêtre->zoneAide()->height(), hauteur) << n;
        }
        for (Onglet o : {Onglet::Applications, Onglet::Dossiers, Onglet::Références})
            for (ZoneSurvol z : {ZoneSurvol::CadreApplicationsLiées, ZoneSurvol::Fond, ZoneSurvol::Onglets}) {
                fenêtre->montreOnglet(o);
                fenêtre->survole(z);
                QApplication::processEvents();
                EXPECT_EQ(fenêtre->zoneAide()->verticalScrollBar()->maximum(), 0) << int(o) << int(z);
                EXPECT_EQ(fenêtre->zoneAide()->height(), hauteur) << int(o) << int(z);
            }
        fenêtre->montreOnglet(Onglet::Applications);
    };
    chaqueTexteLuEntier("au départ");
    const int largeurMinimale = fenêtre->minimumWidth();
    fenêtre->setMinimumWidth(0);
    fenêtre->resize(626, 645);
    fenêtre->appliqueRedimensionnement();
    EXPECT_GT(fenêtre->zoneAide()->height(), pixelsAide(4));
    chaqueTexteLuEntier("626 pixels");
    fenêtre->setMinimumWidth(largeurMinimale);
    EXPECT_EQ(fenêtre->zoneAide()->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xC0));
    EXPECT_EQ(fenêtre->registre().grille().format(3, 1).couleurFond, 12648447);
    EXPECT_TRUE(messages.montrés().isEmpty());

    // Une fenêtre assez large pour que chaque ligne des textes d'aide tienne sur une ligne :
    // la zone d'aide a les quatre lignes des tuiles les plus longues (Dravik, Ombrelis) et
    // 330 twips, quel que soit le texte montré ; les onglets ne bougent pas.
    fenêtre->resize(1600, 645);
    fenêtre->appliqueRedimensionnement();
    EXPECT_EQ(fenêtre->zoneAide()->height(), pixelsAide(4));
    const QRect onglets = fenêtre->onglets()->geometry();
    fenêtre->survoleTuile(int(NuméroTuile::Dravik));
    EXPECT_EQ(fenêtre->zoneAide()->toPlainText(), TuileNuméro(NuméroTuile::Dravik).aide);
    EXPECT_EQ(fenêtre->zoneAide()->height(), pixelsAide(4));
    EXPECT_EQ(fenêtre->onglets()->geometry(), onglets);
    EXPECT_EQ(fenêtre->zoneAide()->geometry().bottom() + 1, fenêtre->height() - Px(60));
    // Le cadre des applications liées, puis les onglets (une seule phrase) : le texte
    // change, ni la zone d'aide ni les onglets ne bougent.
    fenêtre->survole(ZoneSurvol::CadreApplicationsLiées);
    EXPECT_EQ(fenêtre->zoneAide()->toPlainText(), TexteAideParDéfaut());
    EXPECT_EQ(fenêtre->zoneAide()->height(), pixelsAide(4));
    fenêtre->survole(ZoneSurvol::Onglets);
    EXPECT_EQ(fenêtre->zoneAide()->toPlainText().count(u'\n'), 0);
    EXPECT_EQ(fenêtre->zoneAide()->height(), pixelsAide(4));
    EXPECT_EQ(fenêtre->onglets()->geometry(), onglets);
    chaqueTexteLuEntier("1600 pixels");

    // Par la souris : survol d'une tuile, puis du fond de la page.
    fenêtre->resize(626, 645);
    fenêtre->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenêtre.get()));
    QLabel* tuile = fenêtre->pageApplications()->tuile(int(NuméroTuile::Ombrane));
    QTest::mouseMove(tuile, QPoint(10, 10));
    EXPECT_EQ(fenêtre->zoneAide()->toPlainText(), TuileNuméro(NuméroTuile::Ombrane).aide);
    const QPoint fond = fenêtre->pageApplications()->mapTo(fenêtre.get(), QPoint(Px(4000), Px(3430)));
    QTest::mouseMove(fenêtre.get(), fond);
    EXPECT_EQ(fenêtre->zoneAide()->toPlainText(), AideSurvol(ZoneSurvol::Fond, Onglet::Applications));

    // Les trois pages, pour les voir.
    QDir().mkpath(QStringLiteral(OMBRELIS_ARTEFACTS));
    for (Onglet o : {Onglet::Applications, Onglet::Dossiers, Onglet::Références}) {
        fenêtre->montreOnglet(o);
        fenêtre->grab().save(QStringLiteral(OMBRELIS_ARTEFACTS "/vestrane-onglet-%1.png").arg(int(o)));
    }
}

TEST_F(FenetreLanceur, RedimensionnementsSansCouleurNiChangementDeTexte)
{
    // Deux redimensionnements de suite : la zone d'aide garde les quatre lignes du plus long
    // texte d'aide et 330 twips, et les listes suivent la fenêtre.
    fenêtre->resize(1600, 800);
    fenêtre->appliqueRedimensionnement();
    fenêtre->appliqueRedimensionnement();
    EXPECT_EQ(fenêtre->zoneAide()->height(), pixelsAide(4));
    const DispositionLanceur d =
        DisposeLanceur(1600 * 15 + 90, 800 * 15 + 440, 4 * fenêtre->zoneAide()->fontMetrics().lineSpacing() * 15);
    EXPECT_EQ(fenêtre->onglets()->geometry(), PxRect(d.onglets));
    EXPECT_EQ(fenêtre->pageDossiers()->fichiers()->height(), Px(d.hauteurFichiers));
    EXPECT_EQ(fenêtre->pageReferences()->vue()->height(), Px(d.hauteurGrille));

    // Sans « Couleur.txt », la disposition se fait quand même, avec la couleur par défaut.
    QFile::remove(chemin(QStringLiteral("Couleur.txt")));
    fenêtre->survoleTuile(int(NuméroTuile::Dravik));
    fenêtre->resize(1500, 700);
    fenêtre->appliqueRedimensionnement();
    EXPECT_EQ(fenêtre->zoneAide()->toPlainText(), TexteAideParDéfaut());
    EXPECT_EQ(fenêtre->zoneAide()->height(), pixelsAide(4));
    EXPECT_EQ(fenêtre->zoneAide()->geometry().bottom() + 1, 700 - Px(60));
    EXPECT_EQ(fenêtre->couleurInterface(), 16247773);
    EXPECT_TRUE(messages.montrés().isEmpty());
}

// Les textes des douze tuiles, lus dans l'image de la fenêtre montrée : la légende sous la
// tuile (sur l'orangé du cadre), le nom écrit en blanc sur le bas de la tuile et son
// initiale en grand. Chacun se lit à au moins 4,5:1, celui d'un petit texte, sur chaque
// teinte, les verts, les ocres, le bleu clair d'« Ombrelis » et le gris de « Chaufferies »
// compris.
TEST_F(FenetreLanceur, TextesDesTuilesLisibles)
{
    fenêtre->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenêtre.get()));
    const QImage image = fenêtre->grab().toImage();
    QDir().mkpath(QStringLiteral(OMBRELIS_ARTEFACTS));
    image.save(QStringLiteral(OMBRELIS_ARTEFACTS "/vestrane-legendes.png"));
    // La zone du texte d'un libellé seulement : le libellé est plus large que ce qu'il écrit.
    const auto zoneDuTexte = [&](const QLabel* l) {
        const QRect texte =
            QStyle::alignedRect(Qt::LeftToRight, l->alignment(), l->fontMetrics().size(0, l->text()), l->rect());
        return QRect(l->mapTo(fenêtre.get(), texte.topLeft()), texte.size());
    };
    int légendes = 0, noms = 0, initiales = 0;
    for (const Tuile& t : Tuiles()) {
        SCOPED_TRACE(NomTuile(t).toStdString());
        const QList<QLabel*> libellés = fenêtre->pageApplications()->findChildren<QLabel*>();
        QLabel* tuile = fenêtre->pageApplications()->tuile(int(t.numéro));
        ASSERT_TRUE(tuile->isVisible());
        struct Texte {
            const char* quoi;
            QRect zone;
        };
        QList<Texte> textes;
        if (!t.légende.isEmpty()) {
            QLabel* légende = nullptr;
            for (QLabel* l : libellés)
                if (l->text() == t.légende && l->parentWidget() != tuile)
                    légende = l;
            ASSERT_NE(légende, nullptr);
            ASSERT_TRUE(légende->isVisible());
            textes.append({"légende", zoneDuTexte(légende)});
            ++légendes;
        }
        auto* nom = tuile->findChild<QLabel*>(QStringLiteral("NomTuile%1").arg(int(t.numéro)));
        ASSERT_NE(nom, nullptr);
        ASSERT_TRUE(nom->isVisible());
        EXPECT_EQ(nom->text(), NomTuile(t));
        textes.append({"nom", zoneDuTexte(nom)});
        ++noms;
        const QRect initiale = PlaceInitialeTuile(t, tuile->size());
        ASSERT_TRUE(tuile->rect().contains(initiale));
        textes.append({"initiale", QRect(tuile->mapTo(fenêtre.get(), initiale.topLeft()), initiale.size())});
        ++initiales;
        for (const Texte& texte : textes) {
            const double contraste = ContrasteDuTexte(image, texte.zone);
            EXPECT_GE(contraste, 4.5) << texte.quoi << " : " << contraste << ":1 sur son fond";
        }
    }
    EXPECT_GE(légendes, 8);
    EXPECT_EQ(noms, NombreTuiles);
    EXPECT_EQ(initiales, NombreTuiles);
}

// Les invites « Texte à rechercher » des zones de recherche des onglets « Dossiers d'études »
// et « Références dossiers d'études », entrés par un clic sur leur onglet, lues dans l'image
// de la zone vide : le texte de l'invite se lit à au moins 4,5:1 sur le fond de la zone.
TEST_F(FenetreLanceur, InvitesDeRechercheLisibles)
{
    fenêtre->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenêtre.get()));
    const struct {
        const char* onglet;
        Onglet numéro;
        QLineEdit* zone;
    } cas[] = {
        {"Dossiers d'études", Onglet::Dossiers, fenêtre->pageDossiers()->recherche()},
        {"Références dossiers d'études", Onglet::Références, fenêtre->pageReferences()->recherche()},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.onglet);
        cliqueOnglet(c.numéro);
        ASSERT_EQ(fenêtre->ongletMontré(), c.numéro);
        QLineEdit* zone = c.zone;
        ASSERT_TRUE(zone->isVisible());
        ASSERT_EQ(zone->text(), QString());
        ASSERT_EQ(zone->placeholderText(), QStringLiteral("Texte à rechercher"));
        const double contraste =
            ContrasteDeLInvite(*zone, QStringLiteral("vestrane-invite-%1.png").arg(int(c.numéro)));
        EXPECT_GE(contraste, 4.5) << contraste << ":1 sur le fond de la zone";
    }
}

// L'infobulle de chaque tuile, lue où la souris s'arrête : sur l'initiale comme sur le nom.
TEST_F(FenetreLanceur, InfobulleDesTuiles)
{
    fenêtre->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenêtre.get()));
    for (const Tuile& t : Tuiles()) {
        SCOPED_TRACE(NomTuile(t).toStdString());
        QLabel* tuile = fenêtre->pageApplications()->tuile(int(t.numéro));
        for (const QPoint& p : {PlaceInitialeTuile(t, tuile->size()).center(), PlaceNomTuile(tuile->size()).center()})
            EXPECT_EQ(textes_coupes::InfobulleEn(tuile, p), QStringLiteral("Clic gauche pour lancer l'application."));
    }
}

TEST_F(FenetreLanceur, ClicsSurLesTuiles)
{
    fenêtre->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenêtre.get()));
    // La tuile 9 : rien.
    fenêtre->cliqueTuile(int(NuméroTuile::Chaufferie));
    EXPECT_FALSE(fenêtre->isMinimized());
    EXPECT_TRUE(messages.montrés().isEmpty());
    EXPECT_TRUE(lanceur.démarrés.isEmpty());
    // Kalvent absent : le message, la fenêtre n'est pas réduite.
    fenêtre->cliqueTuile(int(NuméroTuile::Kalvent));
    EXPECT_FALSE(fenêtre->isMinimized());
    ASSERT_EQ(messages.montrés().size(), 1);
    EXPECT_EQ(messages.montrés()[0].titre, QStringLiteral("Vestrane"));
    EXPECT_TRUE(messages.montrés()[0].texte.startsWith(QStringLiteral("Application non disponible\n")));
    // Dravik absent : la fenêtre est réduite, puis le message.
    fenêtre->cliqueTuile(int(NuméroTuile::Dravik));
    EXPECT_TRUE(fenêtre->isMinimized());
    EXPECT_EQ(messages.montrés().size(), 2);

    // Un clic de la souris sur la tuile 4 démarre « ombrelis » pris à côté du lanceur.
    fenêtre->showNormal();
    Écrit(exécutables.filePath(QStringLiteral("ombrelis")), "#!/bin/sh\n");
    QFile::setPermissions(exécutables.filePath(QStringLiteral("ombrelis")), QFile::ReadOwner | QFile::ExeOwner);
    QTest::mouseClick(fenêtre->pageApplications()->tuile(int(NuméroTuile::Ombrane)), Qt::LeftButton);
    EXPECT_EQ(lanceur.démarrés, QStringList{exécutables.filePath(QStringLiteral("ombrelis"))});
    EXPECT_TRUE(fenêtre->isMinimized());
}

// Le registre édité à la souris et au clavier : chaque case validée (Entrée, une flèche vers
// le haut ou vers le bas) écrit aussitôt le fichier, guillemet compris ; Échap rend la case
// et le clavier à la grille ; la recherche trouve depuis sa zone, qui garde le clavier.
TEST_F(FenetreLanceur, RegistreEditeEtEnregistre)
{
    fenêtre->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenêtre.get()));
    QApplication::setActiveWindow(fenêtre.get());
    RegistreÉtudes& r = fenêtre->registre();
    EXPECT_EQ(r.grille().texte(2, 0), QStringLiteral("R2"));
    fenêtre->montreOnglet(Onglet::Références);
    PageReferences* page = fenêtre->pageReferences();
    EXPECT_TRUE(page->isVisible());
    EXPECT_TRUE(page->recherche()->hasFocus());
    EXPECT_EQ(page->recherche()->text(), QString());
    EXPECT_EQ(page->recherche()->placeholderText(), QStringLiteral("Texte à rechercher"));
    const QByteArray avant = Lit(chemin(FichierRegistreÉtudes));
    const QByteArray deuxÉtudes = EnWindows1252(u"\"R2\"\r\n\"Dumas\"\r\n\"Chauffage\"\r\n\"\"\r\n\"2023\"\r\n"
                                                u"\"R1\"\r\n\"Durand\"\r\n\"Maison\"\r\n\"DCE\"\r\n\"2022\"\r\n");

    // Un clic sur une cellule y pose l'éditeur ; la frappe remplit la cellule, que le fichier
    // ne tient qu'une fois la case validée.
    VueGrille* vue = page->vue();
    const QRect cellule = vue->rectangleCellule(1, 1);
    ASSERT_FALSE(cellule.isEmpty());
    QTest::mouseClick(vue, Qt::LeftButton, Qt::NoModifier, cellule.center());
    QLineEdit* éditeur = page->éditeur();
    ASSERT_TRUE(éditeur->isVisible());
    EXPECT_EQ(éditeur->geometry(), cellule);
    QTest::keyClicks(éditeur, QStringLiteral("Mme \"Petit\""));
    EXPECT_EQ(r.grille().texte(1, 1), QStringLiteral("Mme \"Petit\""));
    EXPECT_EQ(Lit(chemin(FichierRegistreÉtudes)), avant);
    // Entrée : la case validée et écrite, la cellule de droite ; flèche vers le haut sur la
    // ligne 1 : la case validée, la cellule reste.
    QTest::keyClick(éditeur, Qt::Key_Return);
    EXPECT_EQ(Lit(chemin(FichierRegistreÉtudes)),
              EnWindows1252(u"\"\"\r\n\"Mme $$$Petit$$$\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n") + deuxÉtudes);
    EXPECT_EQ(r.grille().colonneCourante(), 2);
    EXPECT_EQ(éditeur->geometry(), vue->rectangleCellule(1, 2));
    QTest::keyClicks(éditeur, QStringLiteral("Gymnase"));
    QTest::keyClick(éditeur, Qt::Key_Up);
    EXPECT_EQ(r.grille().ligneCourante(), 1);
    const QByteArray avecPetit = EnWindows1252(u"\"\"\r\n\"Mme $$$Petit$$$\"\r\n\"Gymnase\"\r\n\"\"\r\n\"\"\r\n") + deuxÉtudes;
    EXPECT_EQ(Lit(chemin(FichierRegistreÉtudes)), avecPetit);
    QTest::keyClick(éditeur, Qt::Key_Down);
    EXPECT_EQ(r.grille().ligneCourante(), 2);
    EXPECT_EQ(éditeur->text(), QStringLiteral("Chauffage"));
    // Échap : l'éditeur caché, le clavier à la grille, la cellule choisie reste.
    QTest::keyClick(éditeur, Qt::Key_Escape);
    EXPECT_FALSE(éditeur->isVisible());
    EXPECT_TRUE(vue->hasFocus());
    EXPECT_EQ(QPoint(r.grille().ligneCourante(), r.grille().colonneCourante()), QPoint(2, 2));

    // Recherche, d'un clic dans sa zone : « du », puis flèche vers le bas.
    QTest::mouseClick(page->recherche(), Qt::LeftButton);
    QTest::keyClicks(page->recherche(), QStringLiteral("du"));
    EXPECT_EQ(r.grille().ligneCourante(), 2);
    EXPECT_EQ(r.grille().colonneCourante(), 1); // « Dumas »
    EXPECT_TRUE(éditeur->isVisible());
    EXPECT_TRUE(page->recherche()->hasFocus());
    QTest::keyClick(page->recherche(), Qt::Key_Down);
    EXPECT_EQ(r.grille().ligneCourante(), 3); // « Durand »

    // Insérer une ligne au-dessus de la ligne 3 : une ligne blanche ne change pas le fichier.
    QTest::mouseClick(page->boutonInsérer(), Qt::LeftButton);
    EXPECT_TRUE(r.ligneBlanche(3));
    EXPECT_EQ(r.grille().texte(4, 0), QStringLiteral("R1"));
    fenêtre->montreOnglet(Onglet::Applications);
    EXPECT_EQ(Lit(chemin(FichierRegistreÉtudes)), avecPetit);

    // « Initialiser » relit le registre : triée, la ligne sans référence vient en dernier.
    fenêtre->initialise();
    EXPECT_EQ(r.grille().texte(2, 0), QStringLiteral("R2"));
    EXPECT_EQ(r.grille().texte(4, 1), QStringLiteral("Mme \"Petit\""));
    EXPECT_TRUE(messages.montrés().isEmpty());
}

// Une étude nouvelle tapée au clavier dans la ligne blanche du registre, comme on remplit un
// tableau : chaque texte, puis Tab, qui passe à la cellule suivante (Majuscule + Tab à la
// précédente) et jamais à la zone de recherche ni aux boutons ; après la dernière cellule,
// Tab passe à la première cellule de la ligne suivante, sans rien insérer : l'étude qui
// suivait reste à sa place.
// Les espaces des textes restent dans leurs cellules ; une espace tapée dans la zone de
// recherche est une espace de la recherche, Tab mène de la zone à la grille, et aucune
// touche n'insère ni ne supprime de ligne. Le registre tient l'étude entière, puis les deux
// d'avant.
TEST_F(FenetreLanceur, RegistreRempliAuClavier)
{
    fenêtre->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenêtre.get()));
    QApplication::setActiveWindow(fenêtre.get());
    cliqueOnglet(Onglet::Références);
    PageReferences* page = fenêtre->pageReferences();
    RegistreÉtudes& r = fenêtre->registre();
    QList<QWidget*> focus; // le contrôle qui a le focus à chaque touche
    const auto frappe = [&](Qt::Key touche, const QString& texte = {}, Qt::KeyboardModifiers touches = {}) {
        QWidget* à = QApplication::focusWidget();
        ASSERT_NE(à, nullptr);
        focus << à;
        QTest::sendKeyEvent(QTest::Press, à, touche, texte, touches);
        QTest::sendKeyEvent(QTest::Release, à, touche, texte, touches);
        QApplication::processEvents();
    };
    const auto tape = [&](const QString& texte) {
        for (const QChar c : texte)
            frappe(c == u' ' ? Qt::Key_Space : Qt::Key_unknown, QString(c));
    };
    const QStringList étude = {QStringLiteral("R3"), QStringLiteral("Mme Dupont-Lefèvre"),
                               QStringLiteral("Réhabilitation de l'école primaire Jules-Ferry"),
                               QStringLiteral("Diagnostic et chauffage"), QStringLiteral("2024")};
    const auto ligne = [&](int l) {
        QStringList t;
        for (int c = 0; c < RegistreÉtudes::Colonnes; ++c)
            t << r.grille().texte(l, c);
        return t;
    };
    const QStringList avant2 = ligne(2), avant3 = ligne(3);

    // La ligne blanche 1 cliquée, puis chaque texte et Tab.
    QTest::mouseClick(page->vue(), Qt::LeftButton, Qt::NoModifier, page->vue()->rectangleCellule(1, 0).center());
    ASSERT_EQ(QApplication::focusWidget(), page->éditeur());
    for (const QString& texte : étude) {
        tape(texte);
        frappe(Qt::Key_Tab);
    }
    EXPECT_EQ(ligne(1), étude);
    EXPECT_EQ(QPoint(r.grille().ligneCourante(), r.grille().colonneCourante()), QPoint(2, 0));
    EXPECT_EQ(ligne(2), avant2);
    EXPECT_EQ(ligne(3), avant3);
    // Majuscule + Tab : la dernière cellule de la ligne du dessus, puis celle d'avant.
    frappe(Qt::Key_Backtab, {}, Qt::ShiftModifier);
    frappe(Qt::Key_Backtab, {}, Qt::ShiftModifier);
    EXPECT_EQ(QPoint(r.grille().ligneCourante(), r.grille().colonneCourante()), QPoint(1, 3));
    EXPECT_EQ(page->éditeur()->text(), étude.at(3));
    for (QWidget* w : focus)
        EXPECT_EQ(w, page->éditeur());

    // La zone de recherche, d'un clic : une espace y est une espace de la recherche.
    focus.clear();
    QTest::mouseClick(page->recherche(), Qt::LeftButton, Qt::NoModifier, page->recherche()->rect().center());
    tape(QStringLiteral("Jules Ferry"));
    EXPECT_EQ(page->recherche()->text(), QStringLiteral("Jules Ferry"));
    // « Jules Ferry » n'est nulle part (« Jules-Ferry ») : la zone le dit, aucune ligne n'est
    // choisie.
    EXPECT_EQ(page->avisRecherche()->text(), QStringLiteral("Aucune étude ne contient ce texte."));
    EXPECT_FALSE(r.ligneChoisie());
    EXPECT_FALSE(page->éditeur()->isVisible());
    // Tab de la zone de recherche mène à la grille, pas aux boutons : la première case de la
    // ligne du haut s'y choisit, et une espace y ouvre l'éditeur sans rien changer.
    frappe(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), page->vue());
    EXPECT_EQ(QPoint(r.grille().ligneCourante(), r.grille().colonneCourante()), QPoint(1, 0));
    tape(QStringLiteral(" "));
    EXPECT_EQ(QApplication::focusWidget(), page->éditeur());
    EXPECT_EQ(page->éditeur()->text(), étude.at(0));
    for (QWidget* w : focus) {
        EXPECT_NE(w, page->boutonInsérer());
        EXPECT_NE(w, page->boutonSupprimer());
    }
    EXPECT_EQ(ligne(1), étude);
    EXPECT_EQ(ligne(2), avant2);
    EXPECT_EQ(ligne(3), avant3);

    fenêtre->montreOnglet(Onglet::Applications);
    EXPECT_EQ(Lit(chemin(FichierRegistreÉtudes)),
              EnWindows1252(u"\"R3\"\r\n\"Mme Dupont-Lefèvre\"\r\n\"Réhabilitation de l'école primaire Jules-Ferry\"\r\n"
                            u"\"Diagnostic et chauffage\"\r\n\"2024\"\r\n"
                            u"\"R2\"\r\n\"Dumas\"\r\n\"Chauffage\"\r\n\"\"\r\n\"2023\"\r\n"
                            u"\"R1\"\r\n\"Durand\"\r\n\"Maison\"\r\n\"DCE\"\r\n\"2022\"\r\n"));
}

// Un registre retouché à la main, dont des textes entre guillemets tiennent un saut de ligne
// (avant le guillemet fermant, au milieu, un LF seul), relu par « Initialiser » de l'onglet
// « Dossiers d'études » : chaque étude garde ses textes à leur place, le saut devenu un
// blanc. Les changements d'onglets n'y écrivent rien : le fichier reste celui de la
// personne. Une case validée l'écrit en cinq lignes par étude ; relu, il montre les mêmes
// études, et chaque écriture l'écrit de même.
TEST_F(FenetreLanceur, RegistreAuxSautsDeLigneReluPareil)
{
    fenêtre->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenêtre.get()));
    QApplication::setActiveWindow(fenêtre.get());
    const auto initialise = [&] {
        cliqueOnglet(Onglet::Dossiers);
        QTest::mouseClick(fenêtre->pageDossiers()->initialiser(), Qt::LeftButton);
        cliqueOnglet(Onglet::Références);
    };
    // La mission de l'étude « 9 » (ligne 4) retapée, puis validée par Entrée.
    const auto retapeMission = [&](const QString& mission) {
        VueGrille* vue = fenêtre->pageReferences()->vue();
        QTest::mouseClick(vue, Qt::LeftButton, Qt::NoModifier, vue->rectangleCellule(4, 3).center());
        QLineEdit* éditeur = fenêtre->pageReferences()->éditeur();
        ASSERT_TRUE(éditeur->hasFocus());
        QTest::keyClicks(éditeur, mission);
        QTest::keyClick(éditeur, Qt::Key_Return);
    };
    // Le registre écrit à la main pendant que le lanceur montre l'onglet « Dossiers
    // d'études ».
    cliqueOnglet(Onglet::Dossiers);
    const QByteArray àLaMain =
        EnWindows1252(u"\"11\"\r\n\"Dupont-Lefèvre\"\r\n\"Maison individuelle\r\n\"\r\n\"\"\r\n\"2023\"\r\n"
                      u"\"10\"\r\n\"Martin\"\r\n\"Le\r\nMans\"\r\n\"DCE\"\r\n\"2022\"\r\n"
                      u"\"9\"\r\n\"Le Grand\"\r\n\"Hangar\nagricole\"\r\n\"APS\"\r\n\"2021\"\r\n");
    Écrit(chemin(FichierRegistreÉtudes), àLaMain);
    initialise();
    const QList<QStringList> montrées = {
        {"11", "Dupont-Lefèvre", "Maison individuelle ", "", "2023"},
        {"10", "Martin", "Le Mans", "DCE", "2022"},
        {"9", "Le Grand", "Hangar agricole", "APS", "2021"},
    };
    const auto études = [&] {
        QList<QStringList> lues;
        for (int l = 2; l <= 4; ++l)
            lues << fenêtre->registre().grille().ligneTextes(l).mid(0, RegistreÉtudes::Colonnes);
        return lues;
    };
    EXPECT_EQ(études(), montrées);
    EXPECT_TRUE(fenêtre->registre().ligneBlanche(5));
    for (Onglet o : {Onglet::Applications, Onglet::Références, Onglet::Dossiers, Onglet::Références})
        cliqueOnglet(o);
    EXPECT_EQ(Lit(chemin(FichierRegistreÉtudes)), àLaMain);

    // Une case validée : cinq lignes par étude, chacune un texte entre guillemets.
    retapeMission(QStringLiteral("APS"));
    EXPECT_EQ(Lit(chemin(FichierRegistreÉtudes)), àLaMain) << "la même mission retapée ne change rien";
    retapeMission(QStringLiteral("APD"));
    const QByteArray écrit = Lit(chemin(FichierRegistreÉtudes));
    EXPECT_EQ(écrit, EnWindows1252(u"\"11\"\r\n\"Dupont-Lefèvre\"\r\n\"Maison individuelle \"\r\n\"\"\r\n\"2023\"\r\n"
                                   u"\"10\"\r\n\"Martin\"\r\n\"Le Mans\"\r\n\"DCE\"\r\n\"2022\"\r\n"
                                   u"\"9\"\r\n\"Le Grand\"\r\n\"Hangar agricole\"\r\n\"APD\"\r\n\"2021\"\r\n"));
    // Relu, validé de nouveau, deux fois : rien ne bouge.
    for (int fois = 1; fois <= 2; ++fois) {
        SCOPED_TRACE(fois);
        initialise();
        EXPECT_EQ(études().value(2).value(3), QStringLiteral("APD"));
        retapeMission(QStringLiteral("APS"));
        retapeMission(QStringLiteral("APD"));
        EXPECT_EQ(Lit(chemin(FichierRegistreÉtudes)), écrit);
    }
    EXPECT_TRUE(messages.montrés().isEmpty());
}

// Ce qu'une personne tape dans les cellules du registre se relit tel qu'elle l'a tapé :
// « $$$ » (que le fichier écrivait tel quel et relisait en guillemet), des guillemets, des
// « $ » et des barres obliques inverses autour d'eux, des accents qui formeraient de
// l'UTF-8 (« Ã© »), une flèche hors de Windows-1252. Chaque texte est tapé dans la cellule
// « Client » d'une étude nouvelle ; le registre est enregistré par l'entrée dans l'onglet
// « Applications », relu par « Initialiser », puis le lanceur est fermé et relancé.
TEST_F(FenetreLanceur, TextesTapésRelusÀLIdentique)
{
    struct Cas {
        QString référence;
        QString tapé;
        QString écrit; // la ligne du fichier, entre ses guillemets
    };
    const QList<Cas> cas = {
        {"A1", "$$$", "\\$\\$$"},
        {"A2", "Mme \"Petit\"", "Mme $$$Petit$$$"},
        {"A3", "Prix : 500 $, \"$$\" ou $\"", "Prix : 500 $, $$$\\$\\$$$$ ou \\$$$$"},
        {"A4", "C:\\Études\\\"neuf\"\\", "C:\\Études\\\\$$$neuf$$$\\"},
        {"A5", "Ã©té", "Ã©té"},
        {"A6", "Chauffage → sud", "Chauffage → sud"},
    };
    fenêtre->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenêtre.get()));
    cliqueOnglet(Onglet::Références);
    PageReferences* page = fenêtre->pageReferences();
    // Tape le texte touche après touche dans l'éditeur de la cellule.
    const auto tape = [](QLineEdit* éditeur, const QString& texte) {
        for (const QChar c : texte)
            QTest::sendKeyEvent(QTest::Click, éditeur, Qt::Key_unknown, QString(c), Qt::NoModifier);
    };
    for (const Cas& c : cas) {
        // Une ligne insérée au-dessus de la ligne 1, la référence, Entrée, le client.
        VueGrille* vue = page->vue();
        QTest::mouseClick(vue, Qt::LeftButton, Qt::NoModifier, vue->rectangleCellule(1, 0).center());
        QTest::mouseClick(page->boutonInsérer(), Qt::LeftButton);
        QTest::mouseClick(vue, Qt::LeftButton, Qt::NoModifier, vue->rectangleCellule(1, 0).center());
        QLineEdit* éditeur = page->éditeur();
        ASSERT_TRUE(éditeur->isVisible());
        tape(éditeur, c.référence);
        QTest::keyClick(éditeur, Qt::Key_Return);
        tape(éditeur, c.tapé);
        QTest::keyClick(éditeur, Qt::Key_Return);
        ASSERT_EQ(fenêtre->registre().grille().texte(1, 1), c.tapé);
    }
    const auto client = [&](const QString& référence) {
        const Grille& g = fenêtre->registre().grille();
        for (int l = 1; l < g.lignes(); ++l)
            if (g.texte(l, 0) == référence)
                return g.texte(l, 1);
        return QStringLiteral("(pas d'étude %1)").arg(référence);
    };

    // Enregistré : une flèche hors de Windows-1252 fait écrire le fichier en UTF-8.
    cliqueOnglet(Onglet::Applications);
    const QByteArray écrit = Lit(chemin(FichierRegistreÉtudes));
    EXPECT_TRUE(écrit.startsWith("\xEF\xBB\xBF"));
    const QString contenu = DécodeTexteFichier(écrit);
    for (const Cas& c : cas)
        EXPECT_TRUE(contenu.contains(u'"' + c.écrit + QStringLiteral("\"\r\n"))) << c.référence.toStdString();
    // Les études d'avant gardent leurs lignes.
    EXPECT_TRUE(contenu.contains(QStringLiteral("\"R1\"\r\n\"Durand\"\r\n\"Maison\"\r\n\"DCE\"\r\n\"2022\"\r\n")));

    // Relu par « Initialiser », puis après une fermeture et un nouveau lancement.
    cliqueOnglet(Onglet::Dossiers);
    QTest::mouseClick(fenêtre->pageDossiers()->initialiser(), Qt::LeftButton);
    for (const Cas& c : cas)
        EXPECT_EQ(client(c.référence), c.tapé) << "relu par « Initialiser »";
    fenêtre->close();
    fenêtre = std::make_unique<Frm_Lanceur>(ServicesLanceur{messages, lanceur, ouvreur, exécutables.path()});
    for (const Cas& c : cas)
        EXPECT_EQ(client(c.référence), c.tapé) << "relu au lancement";
    EXPECT_EQ(client(QStringLiteral("R2")), QStringLiteral("Dumas"));
    // Fermé de nouveau sans rien changer, le registre écrit chaque texte comme avant (les
    // études, relues, sont rangées par référence décroissante).
    fenêtre->close();
    const QString réécrit = DécodeTexteFichier(Lit(chemin(FichierRegistreÉtudes)));
    for (const Cas& c : cas)
        EXPECT_TRUE(réécrit.contains(u'"' + c.écrit + QStringLiteral("\"\r\n"))) << c.référence.toStdString();
    EXPECT_EQ(réécrit.size(), contenu.size());
    EXPECT_TRUE(messages.montrés().isEmpty());
}

TEST_F(FenetreLanceur, RegistreImpossibleAEcrire)
{
    // Le registre remplacé par un dossier : la case validée ne s'écrit pas, un message le
    // dit (une fois tant que l'écriture échoue), et la fermeture demande avant de perdre les
    // changements.
    QFile::remove(chemin(FichierRegistreÉtudes));
    QDir().mkpath(chemin(FichierRegistreÉtudes));
    messages.vide();
    fenêtre = std::make_unique<Frm_Lanceur>(ServicesLanceur{messages, lanceur, ouvreur, exécutables.path()});
    fenêtre->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenêtre.get()));
    ASSERT_EQ(messages.montrés().size(), 1);
    EXPECT_TRUE(messages.montrés()[0].texte.startsWith(QStringLiteral("Le registre des études n'a pas pu être lu")));
    // Un dossier à la place du fichier ne se lit pas : rien ne s'y écrit jamais.
    EXPECT_TRUE(fenêtre->pageReferences()->avisIllisible()->text().startsWith(
        QStringLiteral("Le registre des études n'a pas pu être lu")));
    for (Onglet o : {Onglet::Références, Onglet::Dossiers, Onglet::Applications})
        cliqueOnglet(o);
    EXPECT_TRUE(fenêtre->close());
    EXPECT_EQ(messages.montrés().size(), 1);
    EXPECT_TRUE(QFileInfo(chemin(FichierRegistreÉtudes)).isDir());

    // Lu, puis remplacé par un dossier : la case validée ne s'écrit pas.
    QDir(chemin(FichierRegistreÉtudes)).removeRecursively();
    Écrit(chemin(FichierRegistreÉtudes), EnWindows1252(u"\"R1\"\r\n\"Durand\"\r\n\"Maison\"\r\n\"DCE\"\r\n\"2022\"\r\n"));
    messages.vide();
    fenêtre = std::make_unique<Frm_Lanceur>(ServicesLanceur{messages, lanceur, ouvreur, exécutables.path()});
    fenêtre->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenêtre.get()));
    QApplication::setActiveWindow(fenêtre.get());
    QFile::remove(chemin(FichierRegistreÉtudes));
    QDir().mkpath(chemin(FichierRegistreÉtudes));
    cliqueOnglet(Onglet::Références);
    VueGrille* vue = fenêtre->pageReferences()->vue();
    QTest::mouseClick(vue, Qt::LeftButton, Qt::NoModifier, vue->rectangleCellule(1, 0).center());
    QLineEdit* éditeur = fenêtre->pageReferences()->éditeur();
    QTest::keyClicks(éditeur, QStringLiteral("R2"));
    QTest::keyClick(éditeur, Qt::Key_Return);
    ASSERT_EQ(messages.montrés().size(), 1);
    EXPECT_TRUE(messages.montrés()[0].texte.startsWith(QStringLiteral("Le registre des études n'a pas pu être enregistré.")));
    QTest::keyClicks(éditeur, QStringLiteral("Dumas"));
    QTest::keyClick(éditeur, Qt::Key_Return);
    EXPECT_EQ(messages.montrés().size(), 1);
    // « Initialiser » ne relit pas par-dessus ce qui n'a pas pu être écrit sans demander.
    messages.vide();
    messages.prévoit(RéponseMessage::Non);
    cliqueOnglet(Onglet::Dossiers);
    QTest::mouseClick(fenêtre->pageDossiers()->initialiser(), Qt::LeftButton);
    ASSERT_EQ(messages.montrés().size(), 1);
    EXPECT_TRUE(messages.montrés()[0].texte.contains(QStringLiteral("Le relire quand même ?")));
    EXPECT_EQ(fenêtre->registre().grille().texte(1, 0), QStringLiteral("R2"));
    EXPECT_EQ(fenêtre->registre().grille().texte(1, 1), QStringLiteral("Dumas"));
    messages.vide();
    messages.prévoit(RéponseMessage::Non);
    EXPECT_FALSE(fenêtre->close());
    EXPECT_TRUE(fenêtre->isVisible());
    ASSERT_EQ(messages.montrés().size(), 1);
    EXPECT_TRUE(messages.montrés()[0].texte.contains(QStringLiteral("Fermer quand même le lanceur ?")));
    messages.prévoit(RéponseMessage::Oui);
    EXPECT_TRUE(fenêtre->close());
    EXPECT_TRUE(QFileInfo(chemin(FichierRegistreÉtudes)).isDir());
}

// Le registre sur un disque plein (la taille des fichiers du programme limitée sous celle du
// registre) : la mission d'une étude tapée et validée ne s'écrit pas. Un message le dit, qui
// nomme le fichier et la cause ; le fichier reste octet pour octet celui d'avant, avec ses
// droits (lisible et modifiable par le groupe), et rien d'autre n'est laissé dans le dossier.
// La mission tapée reste dans la grille, et la fermeture demande avant de la perdre. Le
// disque de nouveau libre, la case suivante validée écrit tout, les droits gardés.
TEST_F(FenetreLanceur, RegistreSurUnDisquePlein)
{
    QList<QStringList> études;
    for (int i = 0; i < 12; ++i)
        études << QStringList{QStringLiteral("2025-%1").arg(117 - i, 3, 10, QLatin1Char('0')),
                              QStringLiteral("Syndicat des copropriétaires du Clos Sainte-Cécile, bâtiment %1").arg(i + 1),
                              QStringLiteral("Chaufferie collective au gaz : remplacement et équilibrage du réseau"),
                              QStringLiteral("Diagnostic"), QStringLiteral("15/12/2025")};
    const QString registre = chemin(FichierRegistreÉtudes);
    Écrit(registre, OctetsRegistre(études));
    const QFileDevice::Permissions droits = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                            | QFileDevice::WriteGroup | QFileDevice::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(registre, droits));
    const QByteArray avant = Lit(registre);
    const QStringList contenuDossier = QDir(programme.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    messages.vide();
    fenêtre = std::make_unique<Frm_Lanceur>(ServicesLanceur{messages, lanceur, ouvreur, exécutables.path()});
    fenêtre->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenêtre.get()));
    QApplication::setActiveWindow(fenêtre.get());
    cliqueOnglet(Onglet::Références);
    PageReferences* page = fenêtre->pageReferences();
    VueGrille* vue = page->vue();
    const Grille& g = fenêtre->registre().grille();
    ASSERT_EQ(g.texte(2, 0), QStringLiteral("2025-117"));
    QTest::mouseClick(vue, Qt::LeftButton, Qt::NoModifier, vue->rectangleCellule(2, 3).center());
    QLineEdit* éditeur = page->éditeur();
    ASSERT_TRUE(éditeur->isVisible());
    ASSERT_EQ(QApplication::focusWidget(), éditeur);
    const QString mission = QStringLiteral("Dossier de consultation des entreprises et suivi de chantier");
    QTest::keyClicks(QApplication::focusWidget(), mission);
    {
        DisquePlein disque(avant.size() / 2);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    ASSERT_EQ(messages.montrés().size(), 1);
    const QString texte = messages.montrés()[0].texte;
    EXPECT_TRUE(texte.startsWith(QStringLiteral("Le registre des études n'a pas pu être enregistré.\n")))
        << texte.toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral("« ") + registre + QStringLiteral(" »"))) << texte.toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral("disque plein"))) << texte.toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral("le fichier précédent est conservé"))) << texte.toStdString();
    EXPECT_EQ(Lit(registre), avant);
    // Les droits du propriétaire, du groupe et des autres.
    constexpr int Droits = 0x7077;
    EXPECT_EQ(int(QFile::permissions(registre)) & Droits, int(droits));
    EXPECT_EQ(QDir(programme.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), contenuDossier);
    EXPECT_EQ(g.texte(2, 3), mission);

    // La fermeture demande avant de perdre la mission ; Non : le lanceur reste ouvert.
    messages.vide();
    messages.prévoit(RéponseMessage::Non);
    {
        DisquePlein disque(avant.size() / 2);
        EXPECT_FALSE(fenêtre->close());
    }
    ASSERT_EQ(messages.montrés().size(), 1);
    EXPECT_TRUE(messages.montrés()[0].texte.contains(QStringLiteral("Fermer quand même le lanceur ?")));
    EXPECT_EQ(Lit(registre), avant);

    // Le disque libre : la date validée écrit la mission avec elle, aux mêmes droits.
    messages.vide();
    QApplication::setActiveWindow(fenêtre.get());
    QTest::mouseClick(vue, Qt::LeftButton, Qt::NoModifier, vue->rectangleCellule(2, 4).center());
    ASSERT_EQ(QApplication::focusWidget(), éditeur);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("08/01/2026"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    études[0][3] = mission;
    études[0][4] = QStringLiteral("08/01/2026");
    EXPECT_EQ(Lit(registre), OctetsRegistre(études));
    EXPECT_EQ(int(QFile::permissions(registre)) & Droits, int(droits));
    EXPECT_TRUE(fenêtre->close());
    EXPECT_TRUE(messages.montrés().isEmpty()) << messages.textes().join(u'\n').toStdString();
}

// Un registre que la personne ne peut pas écrire : le sien en lecture seule, ou celui d'un
// autre utilisateur (préparé en superutilisateur seul). La mission tapée et validée ne
// s'écrit pas ; le message nomme le fichier et la vraie cause, pas « l'écriture a échoué » ;
// le fichier reste octet pour octet.
TEST_F(FenetreLanceur, RegistreQuiNeSEcritPasDitPourquoi)
{
    const struct {
        const char* quoi;
        bool autreUtilisateur;
        QString cause;
    } cas[] = {
        {"en lecture seule", false, QStringLiteral("le fichier est en lecture seule")},
        {"d'un autre utilisateur", true,
         QStringLiteral("l'écriture n'est pas permise : le fichier appartient à l'utilisateur « root »")},
    };
    const QString registre = chemin(FichierRegistreÉtudes);
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        if (c.autreUtilisateur && !UtilisateurOrdinaire::AutreUtilisateurPossible())
            continue;
        UtilisateurOrdinaire::Appartient(programme.path());
        // Lisible de tous ; écrit par son propriétaire seul (le superutilisateur pour le
        // registre d'un autre), ou par personne.
        const QFileDevice::Permissions lisible =
            QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
        if (c.autreUtilisateur) {
            ASSERT_EQ(::lchown(QFile::encodeName(registre).constData(), 0, 0), 0);
        }
        ASSERT_TRUE(QFile::setPermissions(registre, c.autreUtilisateur ? lisible | QFileDevice::WriteOwner : lisible));
        const QByteArray avant = Lit(registre);
        messages.vide();
        {
            UtilisateurOrdinaire ordinaire;
            ASSERT_TRUE(ordinaire.ordinaire());
            fenêtre = std::make_unique<Frm_Lanceur>(ServicesLanceur{messages, lanceur, ouvreur, exécutables.path()});
            fenêtre->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(fenêtre.get()));
            QApplication::setActiveWindow(fenêtre.get());
            cliqueOnglet(Onglet::Références);
            VueGrille* vue = fenêtre->pageReferences()->vue();
            QTest::mouseClick(vue, Qt::LeftButton, Qt::NoModifier, vue->rectangleCellule(2, 3).center());
            ASSERT_EQ(QApplication::focusWidget(), fenêtre->pageReferences()->éditeur());
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Dossier de consultation des entreprises"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            ASSERT_EQ(messages.montrés().size(), 1) << messages.textes().join(u'\n').toStdString();
            const QString texte = messages.montrés()[0].texte;
            EXPECT_TRUE(texte.contains(QStringLiteral("« %1 » (%2)").arg(registre, c.cause))) << texte.toStdString();
            EXPECT_FALSE(texte.contains(QStringLiteral("l'écriture a échoué"))) << texte.toStdString();
            messages.vide();
            messages.prévoit(RéponseMessage::Oui);
            fenêtre->close();
            fenêtre.reset();
        }
        EXPECT_EQ(Lit(registre), avant);
        ASSERT_EQ(::lchown(QFile::encodeName(registre).constData(), ::geteuid(), ::getegid()), 0);
        ASSERT_TRUE(QFile::setPermissions(registre, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    }
}

// Un registre qui ne se lit pas en entier, mis à la place du bon pendant que le lanceur
// montre l'onglet « Dossiers d'études », puis relu par « Initialiser » : un message nomme le
// fichier, la ligne et ce qui était attendu. L'onglet du registre montre ce message à la
// place de la grille, la recherche et les boutons inactifs : rien ne s'y tape. Après des
// changements d'onglets faits à la souris, le fichier est octet pour octet celui de la
// personne. Réparé et relu, le registre se modifie et s'enregistre de nouveau. Un lanceur
// démarré sur un fichier binaire le laisse tel quel, jusqu'après sa fermeture.
TEST_F(FenetreLanceur, RegistreQuiNeSeLitPasGardeTelQuel)
{
    const QByteArray bon = Lit(chemin(FichierRegistreÉtudes));
    QByteArray image;
    {
        QBuffer tampon(&image);
        tampon.open(QIODevice::WriteOnly);
        QImage(64, 64, QImage::Format_RGB32).save(&tampon, "PNG");
    }
    QByteArray nuls = bon;
    nuls.replace(bon.indexOf("Durand"), 6, QByteArray(6, '\0')); // un fichier mal écrit, des zéros au milieu
    const struct {
        const char* nom;
        QByteArray octets;
        const char* défaut;
    } cas[] = {
        {"guillemet fermant oublié",
         EnWindows1252(u"\"R2\"\r\n\"Dumas-Lefèvre\r\n\"Chauffage\"\r\n\"\"\r\n\"2023\"\r\n"
                       u"\"R1\"\r\n\"Durand\"\r\n\"Maison\"\r\n\"DCE\"\r\n\"2022\"\r\n"),
         "ligne 2 : un guillemet fermant était attendu à la fin du texte ; sans lui, le texte se poursuivrait "
         "jusqu'au guillemet de la ligne 3, que d'autres caractères suivent"},
        {"guillemet fermant oublié à la fin", bon.chopped(2 + 1) + "\r\n",
         "ligne 10 : le guillemet qui ouvre le texte n'est jamais fermé (un guillemet fermant était attendu avant "
         "la fin du fichier)"},
        {"image", image, "ligne 1 : un texte entre guillemets était attendu, et la ligne ne commence pas par un guillemet"},
        {"zéros au milieu", nuls, "ligne 7 : un caractère de contrôle (code 0) dans le texte"},
        {"ligne de 2 Mo", "\"R3\"\r\n\"Martin\"\r\n\"" + QByteArray("Gymnase ").repeated(1 << 18) + "\"\r\n\"\"\r\n\"\"\r\n",
         "ligne 3 : le texte est trop long (2\u00A0097\u00A0152 caractères entre ses guillemets) ; une case du registre "
         "en admet au plus 1\u00A0000"},
        {"une ligne perdue", bon.left(bon.indexOf("\"Maison\"")) + bon.mid(bon.indexOf("\"DCE\"")),
         "ligne 9 : le fichier finit au milieu d'une étude, qui n'a que 4 textes sur 5"},
    };
    fenêtre->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenêtre.get()));
    PageReferences* page = fenêtre->pageReferences();
    const QString fichier = chemin(FichierRegistreÉtudes);
    const auto grilleVide = [&] {
        for (int l = 1; l < fenêtre->registre().grille().lignes(); ++l)
            if (!fenêtre->registre().ligneBlanche(l))
                return false;
        return true;
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        cliqueOnglet(Onglet::Dossiers);
        Écrit(fichier, c.octets);
        messages.vide();
        QTest::mouseClick(fenêtre->pageDossiers()->initialiser(), Qt::LeftButton);
        ASSERT_EQ(messages.montrés().size(), 1);
        const QString texte = messages.montrés()[0].texte;
        EXPECT_TRUE(texte.startsWith(QStringLiteral("Le registre des études n'a pas pu être lu : le fichier « %1 » ne "
                                                    "se lit pas en entier, %2")
                                         .arg(fichier, QString::fromUtf8(c.défaut))))
            << texte.toStdString();
        EXPECT_TRUE(texte.contains(QStringLiteral("Le fichier est gardé tel quel")));
        EXPECT_EQ(messages.montrés()[0].icône, IcôneMessage::Exclamation);

        // L'onglet du registre : le message au lieu de la grille, rien à taper.
        cliqueOnglet(Onglet::Références);
        ASSERT_TRUE(page->avisIllisible()->isVisible());
        EXPECT_EQ(page->avisIllisible()->text(), texte);
        EXPECT_FALSE(page->vue()->isVisible());
        EXPECT_FALSE(page->recherche()->isEnabled());
        EXPECT_FALSE(page->boutonInsérer()->isEnabled());
        EXPECT_FALSE(page->boutonSupprimer()->isEnabled());
        EXPECT_EQ(ListeTextesCoupés(TextesCoupés(fenêtre.get())), QString());
        if (&c == &cas[0]) {
            QDir().mkpath(QStringLiteral(OMBRELIS_ARTEFACTS));
            fenêtre->grab().save(QStringLiteral(OMBRELIS_ARTEFACTS "/vestrane-registre-illisible.png"));
        }
        QTest::mouseClick(page->avisIllisible(), Qt::LeftButton);
        QTest::keyClicks(page->recherche(), QStringLiteral("du"));
        QTest::mouseClick(page->boutonInsérer(), Qt::LeftButton);
        EXPECT_FALSE(page->éditeur()->isVisible());
        EXPECT_EQ(page->recherche()->text(), QString());
        EXPECT_TRUE(grilleVide());

        // Les onglets passés de l'un à l'autre : le fichier n'est jamais écrit.
        for (Onglet o : {Onglet::Applications, Onglet::Références, Onglet::Dossiers, Onglet::Applications})
            cliqueOnglet(o);
        EXPECT_EQ(Lit(fichier), c.octets);
        EXPECT_EQ(messages.montrés().size(), 1);
    }

    // Réparé, puis relu : la grille revient et s'enregistre de nouveau.
    cliqueOnglet(Onglet::Dossiers);
    Écrit(fichier, bon);
    messages.vide();
    QTest::mouseClick(fenêtre->pageDossiers()->initialiser(), Qt::LeftButton);
    EXPECT_TRUE(messages.montrés().isEmpty());
    cliqueOnglet(Onglet::Références);
    EXPECT_FALSE(page->avisIllisible()->isVisible());
    ASSERT_TRUE(page->vue()->isVisible());
    EXPECT_TRUE(page->recherche()->isEnabled());
    EXPECT_TRUE(page->boutonInsérer()->isEnabled());
    QTest::mouseClick(page->vue(), Qt::LeftButton, Qt::NoModifier, page->vue()->rectangleCellule(1, 0).center());
    ASSERT_TRUE(page->éditeur()->isVisible());
    QTest::keyClicks(page->éditeur(), QStringLiteral("R3"));
    cliqueOnglet(Onglet::Applications);
    EXPECT_EQ(Lit(fichier), "\"R3\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n" + bon);

    // Au démarrage, sur l'image : le message, l'onglet qui le montre, et le fichier gardé
    // après les changements d'onglets et la fermeture.
    fenêtre.reset();
    Écrit(fichier, image);
    messages.vide();
    fenêtre = std::make_unique<Frm_Lanceur>(ServicesLanceur{messages, lanceur, ouvreur, exécutables.path()});
    ASSERT_EQ(messages.montrés().size(), 1);
    EXPECT_TRUE(messages.montrés()[0].texte.contains(QStringLiteral("« %1 » ne se lit pas en entier, ligne 1 :").arg(fichier)));
    fenêtre->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenêtre.get()));
    for (Onglet o : {Onglet::Références, Onglet::Dossiers, Onglet::Applications, Onglet::Références})
        cliqueOnglet(o);
    EXPECT_TRUE(fenêtre->pageReferences()->avisIllisible()->isVisible());
    EXPECT_TRUE(fenêtre->close());
    EXPECT_EQ(Lit(fichier), image);
    EXPECT_EQ(messages.montrés().size(), 1);
}

// Un texte collé dans une case, plus long que ce qu'une case garde : coupé à 1 000
// caractères, et un message le dit ; une touche de plus au bout est refusée de même. Le
// registre enregistré puis relu garde les 1 000 caractères.
TEST_F(FenetreLanceur, TexteTropLongCoupeEtDit)
{
    fenêtre->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenêtre.get()));
    cliqueOnglet(Onglet::Références);
    PageReferences* page = fenêtre->pageReferences();
    VueGrille* vue = page->vue();
    QTest::mouseClick(vue, Qt::LeftButton, Qt::NoModifier, vue->rectangleCellule(1, 0).center());
    QLineEdit* éditeur = page->éditeur();
    ASSERT_TRUE(éditeur->isVisible());
    QTest::keyClicks(éditeur, QStringLiteral("R3"));
    QTest::keyClick(éditeur, Qt::Key_Return);
    QTest::keyClick(éditeur, Qt::Key_Return);
    // Dans l'affaire, un long descriptif collé.
    const QString descriptif =
        QStringLiteral("Réhabilitation thermique du gymnase intercommunal de Saint-Rémy-de-Provence, ").repeated(20);
    ASSERT_GT(descriptif.size(), RegistreÉtudes::LongueurMaxTexte);
    QApplication::clipboard()->setText(descriptif);
    QTest::keyClick(éditeur, Qt::Key_V, Qt::ControlModifier);
    const QString gardé = descriptif.left(RegistreÉtudes::LongueurMaxTexte);
    EXPECT_EQ(fenêtre->registre().grille().texte(1, 2), gardé);
    EXPECT_EQ(éditeur->text(), gardé);
    ASSERT_EQ(messages.montrés().size(), 1);
    EXPECT_EQ(messages.montrés()[0].texte,
              QStringLiteral("Une case du registre des études admet au plus 1\u00A0000 caractères : le texte tapé ou "
                             "collé a été coupé après le 1\u00A0000e."));
    QTest::keyClick(éditeur, Qt::Key_End);
    QTest::keyClicks(éditeur, QStringLiteral("x"));
    EXPECT_EQ(fenêtre->registre().grille().texte(1, 2), gardé);
    EXPECT_EQ(messages.montrés().size(), 2);

    cliqueOnglet(Onglet::Dossiers);
    QTest::mouseClick(fenêtre->pageDossiers()->initialiser(), Qt::LeftButton);
    EXPECT_EQ(messages.montrés().size(), 2);
    const Grille& g = fenêtre->registre().grille();
    EXPECT_EQ(g.texte(2, 0), QStringLiteral("R3"));
    EXPECT_EQ(g.texte(2, 2), gardé);
}

TEST_F(FenetreLanceur, NavigateurDesEtudes)
{
    fenêtre->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenêtre.get()));
    PageDossiers* page = fenêtre->pageDossiers();
    // Au démarrage : le dossier des études, les études « *.dep ».
    EXPECT_EQ(page->dossierMontré(), QDir::cleanPath(chemin(QStringLiteral("Dossiers"))));
    EXPECT_EQ(page->entrées(), (QStringList{QStringLiteral("Alpha.dep"), QStringLiteral("Bureau.dep"),
                                            QStringLiteral("Cabane.dep"), QStringLiteral("Garage.dep"),
                                            QStringLiteral("Zabre.dep")}));
    EXPECT_GE(page->volumes()->currentIndex(), 0);

    fenêtre->montreOnglet(Onglet::Dossiers);
    QLineEdit* recherche = page->recherche();
    EXPECT_TRUE(recherche->hasFocus());
    EXPECT_EQ(recherche->text(), QString());
    EXPECT_EQ(recherche->placeholderText(), QStringLiteral("Texte à rechercher"));
    // « a » puis « ab » : la première qui contient « A », puis « AB » depuis là.
    QTest::keyClicks(recherche, QStringLiteral("a"));
    EXPECT_EQ(page->entréeChoisie(), 0);
    QTest::keyClicks(recherche, QStringLiteral("b"));
    EXPECT_EQ(page->entréeChoisie(), 2); // Cabane
    QTest::keyClick(recherche, Qt::Key_Down);
    EXPECT_EQ(page->entréeChoisie(), 4); // Zabre
    QTest::keyClick(recherche, Qt::Key_Down);
    EXPECT_EQ(page->entréeChoisie(), 4); // la dernière : rien
    QTest::keyClick(recherche, Qt::Key_Up);
    EXPECT_EQ(page->entréeChoisie(), 2);

    // Le double clic ouvre le fichier du dossier montré.
    page->ouvreEntrée(page->entréeChoisie());
    EXPECT_EQ(ouvreur.ouverts, QStringList{chemin(QStringLiteral("Dossiers/Cabane.dep"))});

    // Filtre : les dessins ; « Radiateurs » garde le filtre d'avant.
    page->option(FiltreÉtudes::Ombrane)->click();
    EXPECT_EQ(page->entrées(), QStringList{QStringLiteral("Plan.vec")});
    page->option(FiltreÉtudes::Radiateurs)->click();
    EXPECT_EQ(page->entrées(), QStringList{QStringLiteral("Plan.vec")});
    page->option(FiltreÉtudes::Ombrane)->click();

    // Un autre dossier montré, puis « Initialiser » : retour au dossier des études, le
    // filtre choisi reste.
    Écrit(chemin(QStringLiteral("Ailleurs/Loin.vec")), "x");
    page->dossiers()->setCurrentIndex(
        static_cast<QFileSystemModel*>(page->dossiers()->model())->index(chemin(QStringLiteral("Ailleurs"))));
    EXPECT_EQ(page->dossierMontré(), QDir::cleanPath(chemin(QStringLiteral("Ailleurs"))));
    EXPECT_EQ(page->entrées(), QStringList{QStringLiteral("Loin.vec")});
    // Un double clic sur un dessin l'ouvre dans l'Ombrelis qui est à côté du lanceur, son
    // chemin pour seul argument, sans passer par le bureau.
    const QString ombrelis = exécutables.filePath(QStringLiteral("ombrelis"));
    Écrit(ombrelis, "#!/bin/sh\n");
    QFile::setPermissions(ombrelis, QFile::ReadOwner | QFile::ExeOwner);
    const int ouvertsAvant = int(ouvreur.ouverts.size());
    QListWidget* liste = page->fichiers();
    const QPoint surLoin = liste->visualItemRect(liste->item(0)).center();
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, Qt::NoModifier, surLoin);
    QTest::mouseDClick(liste->viewport(), Qt::LeftButton, Qt::NoModifier, surLoin);
    EXPECT_EQ(lanceur.démarrés, QStringList{ombrelis});
    EXPECT_EQ(lanceur.arguments, QList<QStringList>{{chemin(QStringLiteral("Ailleurs/Loin.vec"))}});
    EXPECT_EQ(ouvreur.ouverts.size(), ouvertsAvant);
    EXPECT_TRUE(messages.montrés().isEmpty());
    QTest::mouseClick(page->initialiser(), Qt::LeftButton);
    EXPECT_EQ(page->dossierMontré(), QDir::cleanPath(chemin(QStringLiteral("Dossiers"))));
    EXPECT_TRUE(page->option(FiltreÉtudes::Ombrane)->isChecked());
    EXPECT_EQ(page->entrées(), QStringList{QStringLiteral("Plan.vec")});
}

// Les zones de recherche des onglets « Dossiers d'études » et « Références dossiers
// d'études », entrés par un clic sur leur onglet : la zone est vide, « Texte à rechercher »
// n'y est que l'invite. Un clic dans la zone puis la frappe d'un morceau de nom choisissent
// ce qui le contient (rien ne s'ajoute à l'invite) ; la zone vidée, la liste et le registre
// montrent tout, et les flèches passent d'une ligne à l'autre sans rien chercher.
TEST_F(FenetreLanceur, RechercheDesOngletsDansUneZoneVide)
{
    fenêtre->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenêtre.get()));
    const QStringList études{QStringLiteral("Alpha.dep"), QStringLiteral("Bureau.dep"), QStringLiteral("Cabane.dep"),
                             QStringLiteral("Garage.dep"), QStringLiteral("Zabre.dep")};
    // La ligne choisie par la recherche : l'entrée de la liste des fichiers, ou la ligne et la
    // colonne de la cellule du registre.
    PageDossiers* dossiers = fenêtre->pageDossiers();
    RegistreÉtudes& registre = fenêtre->registre();
    const auto choixDossiers = [&] { return QPoint(dossiers->entréeChoisie(), 0); };
    const auto choixRéférences = [&] { return QPoint(registre.grille().ligneCourante(), registre.grille().colonneCourante()); };
    const struct {
        const char* onglet;
        Onglet numéro;
        QLineEdit* zone;
        std::function<QPoint()> choix;
        const char* frappe;
        QPoint trouvé;     // après la frappe
        QPoint aprèsBas;   // zone vidée, puis flèche vers le bas
    } cas[] = {
        {"Dossiers d'études", Onglet::Dossiers, dossiers->recherche(), choixDossiers, "cab", QPoint(2, 0), QPoint(3, 0)},
        // « Durand », colonne du client de la ligne 3.
        {"Références dossiers d'études", Onglet::Références, fenêtre->pageReferences()->recherche(), choixRéférences,
         "durand", QPoint(3, 1), QPoint(4, 1)},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.onglet);
        cliqueOnglet(c.numéro);
        ASSERT_EQ(fenêtre->ongletMontré(), c.numéro);
        QLineEdit* zone = c.zone;
        ASSERT_TRUE(zone->isVisible());
        EXPECT_TRUE(zone->hasFocus());
        EXPECT_EQ(zone->text(), QString());
        EXPECT_EQ(zone->placeholderText(), QStringLiteral("Texte à rechercher"));

        // Un clic au milieu de la zone, puis la frappe.
        QTest::mouseClick(zone, Qt::LeftButton, Qt::NoModifier, zone->rect().center());
        QTest::keyClicks(zone, QString::fromUtf8(c.frappe));
        EXPECT_EQ(zone->text(), QString::fromUtf8(c.frappe));
        EXPECT_EQ(c.choix(), c.trouvé);

        // La zone vidée : tout reste montré ; la flèche vers le bas passe à la ligne suivante.
        zone->selectAll();
        QTest::keyClick(zone, Qt::Key_Backspace);
        EXPECT_EQ(zone->text(), QString());
        EXPECT_EQ(dossiers->entrées(), études);
        EXPECT_EQ(registre.grille().texte(2, 0), QStringLiteral("R2"));
        EXPECT_EQ(registre.grille().texte(3, 0), QStringLiteral("R1"));
        EXPECT_EQ(c.choix(), c.trouvé);
        QTest::keyClick(zone, Qt::Key_Down);
        EXPECT_EQ(c.choix(), c.aprèsBas);
    }
}

} // namespace
