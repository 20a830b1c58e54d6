// Le parcours des fenêtres des deux programmes, court et partagé : construit aussi avec
// AddressSanitizer et UndefinedBehaviorSanitizer (scripts/test), il mène le code des
// fenêtres là où les tests du calcul ne vont pas. Une faute de mémoire ou un comportement
// indéfini (un événement lu comme un autre, un filtre qui touche une vue qu'on détruit)
// y arrête l'essai.
//
// - Chaque fenêtre des deux programmes, sur son contenu représentatif et sur le contenu
//   réel des données livrées (fenetres_programmes.h, fenetres_contenu_reel.h) : peinte,
//   chaque vue d'éléments survolée jusqu'à son infobulle, puis fermée.
// - Une maison tracée comme on la trace, puis chaque commande de la barre, la grille des
//   propriétés survolée, cliquée et son menu ouvert, « Propriétés ».
// - Des dessins changés fenêtres ouvertes : l'image de fond en cours de mise aux dimensions,
//   une pièce choisie, « Charger un dessin » par la boîte des fichiers de Qt, puis
//   « Nouveau dessin ».
// - Une marche au hasard (graine fixe) des clics, des touches et des boutons.
// - Des dessins étranges : vides, tronqués, abîmés, ceux du corpus du fuzzing.

#include "../ui/fenetres_contenu_reel.h"
#include "../ui/murs_exterieurs_essai.h"

#include "editor/ui/frm_dessin_echelle.h"
#include "mainwindow/commandes_fichier.h"
#include "mainwindow/ui/dialogue_fichier_qt.h"
#include "mainwindow/ui/lecture_image_qt.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QDirIterator>
#include <QFileDialog>
#include <QHelpEvent>
#include <QMenu>
#include <QPrintDialog>
#include <QToolTip>

#include <gtest/gtest.h>

#include <random>

namespace essai_parcours {

// Une fenêtre montrée, parcourue : peinte, chaque vue d'éléments survolée sur son premier
// élément jusqu'à la demande de son infobulle.
void Parcourt(QWidget& fenêtre)
{
    QApplication::processEvents();
    (void)fenêtre.grab();
    for (QAbstractItemView* vue : fenêtre.findChildren<QAbstractItemView*>()) {
        if (!vue->isVisible() || !vue->model())
            continue;
        const QModelIndex premier = vue->model()->index(0, 0);
        const QPoint p = premier.isValid() ? vue->visualRect(premier).center() : QPoint(4, 4);
        QHelpEvent aide(QEvent::ToolTip, p, vue->viewport()->mapToGlobal(p));
        QApplication::sendEvent(vue->viewport(), &aide);
    }
    QToolTip::hideText();
    QApplication::processEvents();
}

// Les fenêtres qu'un geste ouvre sans que l'essai les attende (boîte des fichiers, boîte
// d'impression, vidéo, menus) : parcourues, puis fermées sans rien choisir.
void FermeLesAutres(MèneDialogues& dialogues)
{
    dialogues.autre = [](QWidget& w) {
        Parcourt(w);
        if (auto* d = qobject_cast<QDialog*>(&w))
            d->reject();
        else
            w.close();
        return true;
    };
    // Le dialogue d'une pièce validé ; refusé (une valeur que la marche a laissée), il se
    // ferme sans rien garder.
    dialogues.pièce = [](Frm_PiecesIdentification& p) {
        if (p.nom()->currentText().trimmed().isEmpty())
            Tape(p.nom()->lineEdit(), QStringLiteral("Chambre"));
        p.boutonValider()->click();
        if (p.isVisible())
            p.close();
        if (p.isVisible())
            static_cast<QDialog&>(p).reject();
    };
    dialogues.pertes = [](Frm_Deperditions& p) {
        Parcourt(p);
        p.close();
    };
    dialogues.site = [](Frm_SiteEtude& s) {
        Parcourt(s);
        s.close();
    };
    dialogues.bibliothèque = [](Frm_Coefficient_U_Calcul& u) {
        Parcourt(u);
        u.close();
    };
    dialogues.tube = [](Frm_TubesIdentification& t) {
        Parcourt(t);
        t.close();
    };
    dialogues.planchers = [](Frm_CalculsPlancher& p) {
        Parcourt(p);
        p.close();
    };
    dialogues.résultats = [](Frm_CalculsBoucles& r) {
        Parcourt(r);
        r.close();
    };
}

// Un menu contextuel qui s'ouvre (grille des propriétés) se referme aussitôt.
class FermeLesMenus : public QObject {
public:
    FermeLesMenus()
    {
        m_minuterie.setInterval(20);
        QObject::connect(&m_minuterie, &QTimer::timeout, [] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
                menu->close();
        });
        m_minuterie.start();
    }

private:
    QTimer m_minuterie;
};

// La maison de 10 × 8 m, ses murs en une chaîne, une cloison, deux pièces nommées dans leur
// dialogue et un texte.
void TraceLaMaison(FenêtreCanevasEssai& f, MèneDialogues& dialogues)
{
    TraceLesMursExtérieurs(f, dialogues);
    f.fenêtre.boutonBarre(BoutonBarre::Cloison)->click();
    f.clic(600, 0);
    f.clic(600, 800);
    f.clic(600, 800, Qt::RightButton);
    f.touche(Qt::Key_Escape);
    for (const auto& [nom, x1, x2] : {std::tuple{QStringLiteral("Salle à manger"), 0.0, 600.0},
                                     std::tuple{QStringLiteral("Chambre parentale"), 600.0, 1000.0}}) {
        const QString n = nom;
        dialogues.pièces << [n](Frm_PiecesIdentification& p) { Tape(p.nom()->lineEdit(), n); };
        f.fenêtre.boutonBarre(BoutonBarre::Surface)->click();
        QTest::keyClick(f.canevas(), Qt::Key_Control);
        f.clic(x1, 0);
        f.clic(x2, 800, Qt::RightButton);
    }
    f.touche(Qt::Key_Escape);
}

// La grille des propriétés survolée, cliquée des deux boutons (le menu qui s'ouvre se
// referme).
void ManieLaGrille(FenêtreCanevasEssai& f)
{
    VueGrille* grille = f.fenêtre.grillePropriétés();
    QApplication::setActiveWindow(&f.fenêtre);
    for (int ligne = 0; ligne < 4; ++ligne) {
        const QPoint p = grille->mapTo(&f.fenêtre, grille->rectangleCellule(ligne, 1).center());
        QTest::mouseMove(f.fenêtre.windowHandle(), p);
        QTest::mouseClick(f.fenêtre.windowHandle(), Qt::LeftButton, Qt::NoModifier, p);
    }
    const QPoint p = grille->mapTo(&f.fenêtre, grille->rectangleCellule(2, 1).center());
    QTest::mousePress(f.fenêtre.windowHandle(), Qt::RightButton, Qt::NoModifier, p);
    QTest::mouseRelease(f.fenêtre.windowHandle(), Qt::RightButton, Qt::NoModifier, p);
    QApplication::processEvents();
}

TEST(ParcoursFenetres, ChaqueFenetreDesDeuxProgrammes)
{
    const auto parcourt = [](const char* nom, const auto& ouvre) {
        SCOPED_TRACE(nom);
        BancFenêtres banc;
        int parcourues = 0;
        ouvre(banc, [&](QWidget& fenêtre) {
            ++parcourues;
            Parcourt(fenêtre);
        });
        EXPECT_GT(parcourues, 0) << nom << " : la fenêtre ne s'est pas montrée";
    };
    for (const FenêtreDeProgramme& f : FenêtresDesProgrammes())
        parcourt(f.nom, f.ouvre);
    for (const FenêtreAuContenuRéel& f : FenêtresAuContenuRéel())
        parcourt(f.nom, f.ouvre);
}

TEST(ParcoursFenetres, ChaqueCommandeDeLaBarreSurUneMaison)
{
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    FermeLesMenus menus;
    ASSERT_NO_FATAL_FAILURE(TraceLaMaison(f, dialogues));
    FermeLesAutres(dialogues);
    ASSERT_EQ(f.étude.plan.nombreObjets(), 7);

    // Chaque bouton de la barre que la personne voit, essayé sur la maison sous chaque type
    // de chauffage : deux clics sur le plan, un clic droit, Échap.
    auto* plancher = f.fenêtre.findChild<QCheckBox*>(QStringLiteral("Check1"));
    ASSERT_NE(plancher, nullptr);
    int essayés = 0;
    for (bool plancherChauffant : {false, true}) {
        if (plancher->isChecked() != plancherChauffant && plancher->isEnabled())
            QTest::mouseClick(plancher, Qt::LeftButton);
        for (const DescriptionBoutonBarre& b : DescriptionsBoutonsBarre()) {
            QToolButton* bouton = f.fenêtre.boutonBarre(b.bouton);
            if (!bouton->isVisible() || !bouton->isEnabled())
                continue;
            SCOPED_TRACE(bouton->toolTip().toStdString());
            ++essayés;
            QTest::mouseClick(bouton, Qt::LeftButton);
            QApplication::processEvents();
            f.clic(300, 300);
            f.clic(800, 500);
            f.clic(800, 500, Qt::RightButton);
            f.touche(Qt::Key_Escape);
        }
    }
    EXPECT_GT(essayés, 30);

    // La grille des propriétés sur un mur et sur une pièce ; « Propriétés » de chacun.
    for (const QPointF& p : {QPointF(300, 0), QPointF(300, 400), QPointF(600, 400), QPointF(800, 400)}) {
        f.clic(p.x(), p.y());
        ManieLaGrille(f);
        f.clic(p.x(), p.y());
        if (auto* propriétés = f.fenêtre.findChild<QPushButton*>(QStringLiteral("Command4")); propriétés->isVisible())
            QTest::mouseClick(propriétés, Qt::LeftButton);
        QApplication::processEvents();
    }
    EXPECT_EQ(f.étude.plan.nombreObjets() >= 7, true);
}

TEST(ParcoursFenetres, DessinsChangesFenetresOuvertes)
{
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    FermeLesMenus menus;
    ASSERT_NO_FATAL_FAILURE(TraceLaMaison(f, dialogues));
    FermeLesAutres(dialogues);
    const QByteArray maison = f.enregistreSous(QStringLiteral("maison.vec"));
    ASSERT_FALSE(maison.isEmpty());

    const QString image = f.dossier.chemin(QStringLiteral("rez-de-chaussée.bmp"));
    QImage fond(320, 200, QImage::Format_RGB32);
    fond.fill(Qt::lightGray);
    ASSERT_TRUE(fond.save(image, "BMP"));
    DemandeScriptée<QString, DialogueFichier> images;
    f.fenêtre.logique().brancheImportImage(&images, TailleImageQt);

    auto* plancher = f.fenêtre.findChild<QCheckBox*>(QStringLiteral("Check1"));
    for (int tour = 0; tour < 2; ++tour) {
        SCOPED_TRACE(tour);
        // L'image de fond importée, sa mise aux dimensions en cours (une mesure commencée),
        // la salle à manger choisie, sous plancher chauffant au second tour.
        if (tour == 1 && plancher->isEnabled() && !plancher->isChecked())
            QTest::mouseClick(plancher, Qt::LeftButton);
        images.prévoit(image);
        QTest::mouseClick(f.fenêtre.boutonBarre(BoutonBarre::ImporterImage), Qt::LeftButton);
        QApplication::processEvents();
        QTest::mouseClick(f.fenêtre.boutonBarre(BoutonBarre::ÉchelleFond), Qt::LeftButton);
        f.clic(0, 0);
        f.clic(500, 0);
        f.clic(300, 400);
        ManieLaGrille(f);
        // « Charger un dessin » : la boîte des fichiers de Qt ouverte, parcourue, refermée
        // sans choisir ; puis la maison rouverte.
        {
            DemandeFichierQt boîtesQt(&f.fenêtre);
            FichierDessinEssai fichierQt(f.fenêtre.logique(), boîtesQt);
            f.messages.prévoit(RéponseMessage::Non);
            QTest::mouseClick(f.fenêtre.boutonFichier(BoutonFichier::ChargerDessin), Qt::LeftButton);
            QApplication::processEvents();
        }
        FichierDessinEssai fichier(f.fenêtre.logique());
        fichier.dialogues.prévoit(f.dossier.chemin(QStringLiteral("Dossiers/maison.vec")));
        f.messages.prévoit(RéponseMessage::Non);
        QTest::mouseClick(f.fenêtre.boutonFichier(BoutonFichier::ChargerDessin), Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(f.étude.plan.nombreObjets(), 7);
        f.clic(300, 400);
        f.clic(700, 300);
        // « Nouveau dessin » sans enregistrer.
        f.messages.prévoit(RéponseMessage::Non);
        QTest::mouseClick(f.fenêtre.boutonFichier(BoutonFichier::NouveauDessin), Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(f.étude.plan.nombreObjets(), 0);
        f.clic(300, 400);
        // La maison de nouveau, pour le tour suivant.
        fichier.dialogues.prévoit(f.dossier.chemin(QStringLiteral("Dossiers/maison.vec")));
        f.messages.prévoit(RéponseMessage::Non);
        QTest::mouseClick(f.fenêtre.boutonFichier(BoutonFichier::ChargerDessin), Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_EQ(f.étude.plan.nombreObjets(), 7);
    }
}

TEST(ParcoursFenetres, MarcheAuHasard)
{
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    FermeLesMenus menus;
    ASSERT_NO_FATAL_FAILURE(TraceLaMaison(f, dialogues));
    FermeLesAutres(dialogues);
    QList<QToolButton*> boutons;
    for (const DescriptionBoutonBarre& b : DescriptionsBoutonsBarre())
        if (f.fenêtre.boutonBarre(b.bouton)->isVisible())
            boutons << f.fenêtre.boutonBarre(b.bouton);
    const Qt::Key touches[] = {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Delete, Qt::Key_Tab, Qt::Key_F3,
                               Qt::Key_F8,     Qt::Key_C,      Qt::Key_U,      Qt::Key_Left, Qt::Key_Right,
                               Qt::Key_1,      Qt::Key_5,      Qt::Key_Period, Qt::Key_Control};
    std::mt19937 hasard(20240611);
    const auto tire = [&](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(hasard)); };
    const QSize canevas = f.canevas()->size();
    for (int pas = 0; pas < 400; ++pas) {
        SCOPED_TRACE(pas);
        const QPoint p(tire(canevas.width()), tire(canevas.height()));
        switch (tire(8)) {
        case 0:
        case 1:
            f.souris(QEvent::MouseMove, p);
            f.souris(QEvent::MouseButtonPress, p, Qt::LeftButton);
            f.souris(QEvent::MouseButtonRelease, p, Qt::LeftButton);
            break;
        case 2:
            f.souris(QEvent::MouseMove, p);
            f.souris(QEvent::MouseButtonPress, p, Qt::RightButton);
            f.souris(QEvent::MouseButtonRelease, p, Qt::RightButton);
            break;
        case 3:
            f.souris(QEvent::MouseMove, p);
            QTest::qWait(30);
            break;
        case 4:
            f.touche(touches[tire(int(std::size(touches)))]);
            break;
        case 5: {
            QToolButton* b = boutons[tire(int(boutons.size()))];
            if (b->isEnabled())
                QTest::mouseClick(b, Qt::LeftButton);
            break;
        }
        case 6:
            ManieLaGrille(f);
            break;
        default:
            if (auto* propriétés = f.fenêtre.findChild<QPushButton*>(QStringLiteral("Command4")); propriétés->isVisible())
                QTest::mouseClick(propriétés, Qt::LeftButton);
            break;
        }
        QApplication::processEvents();
    }
    // La fenêtre tient encore : elle se redessine et se ferme.
    f.touche(Qt::Key_Escape);
    f.fenêtre.logique().Redessine();
    (void)f.fenêtre.grab();
}

// Un dessin ouvert par « Charger un dessin » : ses messages.
QStringList OuvreDessin(FenêtreCanevasEssai& f, const QString& nom, const QByteArray& octets)
{
    f.dossier.écritOctets(nom, octets);
    f.messages.vide();
    f.fichier.dialogues.prévoit(f.dossier.chemin(nom));
    QTest::mouseClick(f.fenêtre.boutonFichier(BoutonFichier::ChargerDessin), Qt::LeftButton);
    QApplication::processEvents();
    return f.messages.textes();
}

TEST(ParcoursFenetres, DessinsEtranges)
{
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    FermeLesAutres(dialogues);
    const QByteArray maison = DessinMaison();
    ASSERT_FALSE(maison.isEmpty());
    QList<std::pair<QString, QByteArray>> dessins = {
        {QStringLiteral("vide.vec"), QByteArray()},
        {QStringLiteral("blancs.vec"), QByteArray("\r\n  \r\n")},
        {QStringLiteral("moitié.vec"), maison.left(maison.size() / 2)},
        {QStringLiteral("sans fin.vec"), maison.left(maison.size() - 3)},
        {QStringLiteral("octets.vec"), QByteArray("\xff\xfe\x00\x01\x80\x81", 6).repeated(50)},
        {QStringLiteral("objets sans nombre.vec"), QByteArray("3\r\n32767\r\n")},
    };
    QDirIterator corpus(QStringLiteral(OMBRELIS_CORPUS_DESSINS), QDir::Files);
    while (corpus.hasNext()) {
        QFile fichier(corpus.next());
        ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
        dessins.append({QStringLiteral("corpus ") + QFileInfo(fichier).fileName() + QStringLiteral(".vec"),
                        fichier.readAll()});
    }
    for (const auto& [nom, octets] : dessins) {
        SCOPED_TRACE(nom.toStdString());
        (void)OuvreDessin(f, nom, octets);
        // Ce qui s'est ouvert se montre, se choisit et se redessine.
        f.clic(350, 200);
        f.clic(350, 350);
        f.fenêtre.logique().Redessine();
        (void)f.fenêtre.grab();
        // La maison rouverte entre deux.
        (void)OuvreDessin(f, QStringLiteral("maison.vec"), maison);
        EXPECT_GT(f.étude.plan.nombreObjets(), 0);
    }
}

} // namespace essai_parcours
