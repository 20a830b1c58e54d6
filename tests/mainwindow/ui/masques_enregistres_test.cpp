// Les masques lointains et l'orientation du plan que la fenêtre du diagramme solaire
// montrait en se fermant sont ceux du dessin enregistré ensuite, dans la vraie fenêtre
// principale : une maison tracée comme on la trace (les murs extérieurs d'une seule chaîne,
// la cloison après), enregistrée, puis la fenêtre ouverte par la barre d'outils, des hauteurs
// tapées dans sa grille (une hauteur de 95° refusée sans rien changer) et la fenêtre fermée
// de chaque façon (Échap, la case de fermeture, « Rose des vents » et retour, une hauteur
// tapée sans Entrée, puis fermée et gardée par Oui à la question de la fenêtre, ou suivie de
// « Rose des vents » et retour, ou d'« Imprimer »),
// et le dessin enregistré ou quitté de chaque façon (« Enregistrer », « Enregistrer sous »,
// « Quitter » et sa question, la sauvegarde automatique de la minuterie). Le fichier écrit
// est relu.

#include "fenetre_canevas_essai.h"
#include "mene_dialogues.h"

#include "core/ui/vue_grille.h"
#include "editor/barre_outils.h"
#include "identification/paroi_essai.h"
#include "mainwindow/fichier_dessin.h"
#include "mainwindow/sauvegarde_automatique.h"
#include "sunpath/ui/frm_rose_des_vents.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <map>

namespace essai_masques_enregistres {

namespace {

const QString QuestionEnregistrement = QStringLiteral("Sauvegarder le dessin et les pertes de chaleur calculées.");

// La maison de 12 m × 9 m : les quatre murs extérieurs d'une seule chaîne, le bouton droit
// la finissant, puis une cloison ; chaque dialogue des parois validé tel qu'il s'ouvre.
void TraceLaMaison(FenêtreCanevasEssai& f, MèneDialogues& dialogues)
{
    ParoiEssai::RemplitProjet(f.étude.déperditions);
    const auto valide = [](Frm_ParoiExtSelection& d) { d.valider()->click(); };
    for (int i = 0; i < 5; ++i)
        dialogues.murs << valide;
    f.fenêtre.boutonBarre(BoutonBarre::MurExtérieur)->click();
    for (const QPointF& p : {QPointF(0, 0), QPointF(1200, 0), QPointF(1200, 900), QPointF(0, 900), QPointF(0, 0)})
        f.clic(p.x(), p.y());
    f.clic(0, 0, Qt::RightButton);
    f.fenêtre.boutonBarre(BoutonBarre::Cloison)->click();
    f.clic(700, 0);
    f.clic(700, 900);
    f.clic(700, 900, Qt::RightButton);
    QApplication::setActiveWindow(&f.fenêtre);
}

// Une hauteur tapée comme on la tape : un clic sur sa cellule, le premier caractère sur la
// grille (qui ouvre l'éditeur), les suivants dans l'éditeur, puis Entrée ou rien.
void TapeHauteur(Frm_RoseDesVents& rose, int ligne, const QString& texte, bool entrée)
{
    VueGrille* grille = rose.grilleMasques();
    ClicGrille(grille, ligne, 1);
    QTest::keyClicks(grille, texte.left(1));
    QLineEdit* éditeur = rose.éditeurMasques();
    ASSERT_TRUE(éditeur->isVisible()) << ligne;
    QTest::keyClicks(éditeur, texte.mid(1));
    if (entrée)
        QTest::keyClick(éditeur, Qt::Key_Return);
}

// Une touche à ce qui a le focus dans la fenêtre (la fenêtre elle-même sinon).
void Touche(Frm_RoseDesVents& rose, Qt::Key touche)
{
    QApplication::setActiveWindow(&rose);
    QWidget* cible = QApplication::focusWidget() && rose.isAncestorOf(QApplication::focusWidget())
                         ? QApplication::focusWidget()
                         : static_cast<QWidget*>(&rose);
    QTest::keyClick(cible, touche);
}

// Les hauteurs du Sud-Est au Sud (lignes 28 à 34), tapées avec Entrée ; « 45,5 » est gardé
// « 45.5 », écrit avec le point.
const std::map<int, QString> HauteursValidées = {{28, "12.5"}, {29, "25"},  {30, "31"},  {31, "31"},
                                                 {32, "28"},   {33, "20"}, {34, "45,5"}};
// Une hauteur tapée sans Entrée, à la ligne 35.
constexpr int LigneEnCours = 35;
const QString HauteurEnCours = QStringLiteral("18");

enum class Fermeture {
    Échap,            // retour à la rose, puis Échap
    Case,             // la case de fermeture, sur la grille
    RoseEtRetour,     // « Rose des vents », « Masques lointains », « Rose des vents », la case
    SansEntrée,       // une hauteur tapée sans Entrée, puis la case de fermeture et Oui à sa question
    SansEntréeEtRose, // une hauteur tapée sans Entrée, « Rose des vents » et retour, la case
    ÉchapDansSaisie,  // une hauteur tapée, Échap l'abandonne, Échap ferme
    Impression,       // une hauteur tapée sans Entrée, « Imprimer » à la souris, puis Échap
};

enum class Sortie { Enregistrer, EnregistrerSous, Quitter, SauvegardeAutomatique };

struct Cas {
    const char* nom;
    Fermeture fermeture;
    bool tournée;       // l'orientation changée par la barre, dans la vue de la rose
    bool hauteurEnCours; // la fenêtre montrait la hauteur tapée sans Entrée en se fermant
};

} // namespace

TEST(MasquesLointainsEnregistres, LeDessinGardeCeQueLaFenetreMontraitEnSeFermant)
{
    const Cas fermetures[] = {
        {"Échap", Fermeture::Échap, true, false},
        {"case de fermeture", Fermeture::Case, false, false},
        {"Rose des vents et retour", Fermeture::RoseEtRetour, true, false},
        {"hauteur sans Entrée", Fermeture::SansEntrée, false, true},
        {"hauteur sans Entrée, Rose des vents et retour", Fermeture::SansEntréeEtRose, false, true},
        {"Échap dans la saisie", Fermeture::ÉchapDansSaisie, false, false},
        {"Imprimer", Fermeture::Impression, false, true},
    };
    const std::pair<const char*, Sortie> sorties[] = {
        {"Enregistrer", Sortie::Enregistrer},
        {"Enregistrer sous", Sortie::EnregistrerSous},
        {"Quitter", Sortie::Quitter},
        {"sauvegarde automatique", Sortie::SauvegardeAutomatique},
    };
    for (const Cas& c : fermetures)
        for (const auto& [nomSortie, sortie] : sorties) {
            SCOPED_TRACE(std::string(c.nom) + " puis " + nomSortie);
            FenêtreCanevasEssai f;
            MèneDialogues dialogues;
            TraceLaMaison(f, dialogues);
            ASSERT_EQ(f.étude.plan.nombreObjets(), 5);

            // Le dessin enregistré d'abord : il n'a plus rien de changé.
            QDir().mkpath(f.dossier.chemin(QStringLiteral("Dossiers")));
            const QString nom = QStringLiteral("Dossiers/Maison de Saint-Étienne-de-Saint-Geoirs.vec");
            f.fichier.dialogues.prévoit(f.dossier.chemin(nom));
            QTest::mouseClick(f.fenêtre.boutonFichier(BoutonFichier::EnregistrerSous), Qt::LeftButton);
            QApplication::processEvents();
            ASSERT_TRUE(QFileInfo::exists(f.dossier.chemin(nom)));
            ASSERT_FALSE(f.fenêtre.logique().dessinModifié());

            auto* rose = f.fenêtre.findChild<Frm_RoseDesVents*>();
            ASSERT_NE(rose, nullptr);
            QList<QImage> pages;
            rose->fixeImpression([&](const QImage& page) { pages << page; });
            const QString cheminSauvegarde =
                f.dossier.chemin(SauvegardeAutomatique::Dossier.mid(1) + u'/' + QFileInfo(nom).fileName());
            QFile::remove(cheminSauvegarde);

            // La fenêtre du diagramme, par la barre d'outils.
            int menées = 0;
            int orientationMontrée = -1;
            dialogues.autre = [&](QWidget& w) {
                if (&w != rose)
                    return false;
                ++menées;
                QApplication::setActiveWindow(rose);
                QTest::mouseClick(rose->boutonMasques(), Qt::LeftButton);
                EXPECT_TRUE(rose->vueGrille());
                for (const auto& [ligne, texte] : HauteursValidées)
                    TapeHauteur(*rose, ligne, texte, true);
                // 95 sur les 12.5 de la ligne 28 : refusé par le message qui nomme le champ
                // et sa plage ; la cellule garde 12.5 (le dessin enregistré aussi).
                f.messages.vide();
                TapeHauteur(*rose, 28, QStringLiteral("95"), true);
                EXPECT_EQ(f.messages.textes(),
                          QStringList{QStringLiteral("« Hauteur du masque (en °) » : 95 ° n'est pas une "
                                                     "valeur possible.\nLe champ accepte une hauteur de masque "
                                                     "de 0 à 90 ° ; la virgule ou le point marque les décimales.")});
                EXPECT_EQ(rose->grilleMasques()->grille()->texte(28, 1), QStringLiteral("12.5"));
                switch (c.fermeture) {
                case Fermeture::Échap:
                case Fermeture::RoseEtRetour:
                    QTest::mouseClick(rose->boutonMasques(), Qt::LeftButton);
                    break;
                case Fermeture::Case:
                    break;
                case Fermeture::SansEntrée:
                case Fermeture::SansEntréeEtRose:
                case Fermeture::ÉchapDansSaisie:
                case Fermeture::Impression:
                    TapeHauteur(*rose, LigneEnCours, HauteurEnCours, false);
                    break;
                }
                if (c.tournée && !rose->vueGrille()) {
                    for (int i = 0; i < 3; ++i)
                        rose->barreOrientation()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
                }
                if (sortie == Sortie::SauvegardeAutomatique) {
                    // La minuterie passe pendant que la fenêtre est ouverte : une sauvegarde
                    // automatique est écrite.
                    f.fenêtre.logique().état.HeureDernièreSauvegarde = -1'000'000;
                    QTest::qWait(300);
                    EXPECT_TRUE(QFileInfo::exists(cheminSauvegarde));
                }
                switch (c.fermeture) {
                case Fermeture::Échap:
                    Touche(*rose, Qt::Key_Escape);
                    break;
                case Fermeture::Case:
                    rose->close();
                    break;
                case Fermeture::SansEntrée:
                    // La hauteur qui attend d'être validée n'est prise qu'à la question, par Oui.
                    f.messages.prévoit(RéponseMessage::Oui);
                    rose->close();
                    EXPECT_EQ(f.messages.textes().value(f.messages.textes().size() - 1),
                              QStringLiteral("Des changements ont été faits dans cette fenêtre. Les garder ?"));
                    break;
                case Fermeture::RoseEtRetour:
                    QTest::mouseClick(rose->boutonMasques(), Qt::LeftButton);
                    EXPECT_TRUE(rose->vueGrille());
                    QTest::mouseClick(rose->boutonMasques(), Qt::LeftButton);
                    rose->close();
                    break;
                case Fermeture::SansEntréeEtRose: {
                    // La rose montre le masque tapé ; revenue, la grille montre sa hauteur.
                    QTest::mouseClick(rose->boutonMasques(), Qt::LeftButton);
                    EXPECT_FALSE(rose->vueGrille());
                    EXPECT_FALSE(rose->éditeurMasques()->isVisible());
                    QTest::mouseClick(rose->boutonMasques(), Qt::LeftButton);
                    EXPECT_TRUE(rose->vueGrille());
                    EXPECT_EQ(rose->grilleMasques()->grille()->texte(LigneEnCours, 1), HauteurEnCours);
                    rose->close();
                    break;
                }
                case Fermeture::ÉchapDansSaisie:
                    Touche(*rose, Qt::Key_Escape);
                    EXPECT_FALSE(rose->éditeurMasques()->isVisible());
                    EXPECT_TRUE(rose->isVisible());
                    Touche(*rose, Qt::Key_Escape);
                    break;
                case Fermeture::Impression:
                    QTest::mouseClick(rose->boutonImprimer(), Qt::LeftButton);
                    EXPECT_EQ(pages.size(), 1);
                    Touche(*rose, Qt::Key_Escape);
                    break;
                }
                orientationMontrée = rose->barreOrientation()->value();
                return true;
            };
            f.fenêtre.boutonBarre(BoutonBarre::Boussole)->click();
            QApplication::processEvents();
            ASSERT_EQ(menées, 1);
            EXPECT_FALSE(rose->isVisible());
            EXPECT_EQ(orientationMontrée, c.tournée ? 150 : 0);

            // Les hauteurs et l'orientation changées comptent : « Quitter » demande s'il faut
            // enregistrer.
            EXPECT_TRUE(f.fenêtre.logique().dessinModifié());
            f.messages.vide();
            QString enregistré = nom;
            switch (sortie) {
            case Sortie::Enregistrer:
                QTest::mouseClick(f.fenêtre.boutonFichier(BoutonFichier::Enregistrer), Qt::LeftButton);
                break;
            case Sortie::EnregistrerSous:
                enregistré = QStringLiteral("Dossiers/Maison de Saint-Étienne-de-Saint-Geoirs, masques.vec");
                f.fichier.dialogues.prévoit(f.dossier.chemin(enregistré));
                QTest::mouseClick(f.fenêtre.boutonFichier(BoutonFichier::EnregistrerSous), Qt::LeftButton);
                break;
            case Sortie::Quitter:
                f.messages.prévoit(RéponseMessage::Oui);
                QTest::mouseClick(f.fenêtre.findChild<QPushButton*>(QStringLiteral("Command5")), Qt::LeftButton);
                break;
            case Sortie::SauvegardeAutomatique:
                // Encore une sauvegarde automatique, la fenêtre fermée, puis « Enregistrer ».
                QFile::remove(cheminSauvegarde);
                f.fenêtre.logique().état.HeureDernièreSauvegarde = -1'000'000;
                QTest::qWait(300);
                EXPECT_TRUE(QFileInfo::exists(cheminSauvegarde));
                QTest::mouseClick(f.fenêtre.boutonFichier(BoutonFichier::Enregistrer), Qt::LeftButton);
                break;
            }
            QApplication::processEvents();
            if (sortie == Sortie::Quitter)
                EXPECT_EQ(f.messages.textes(), QStringList{QuestionEnregistrement});
            else
                EXPECT_TRUE(f.messages.montrés().isEmpty()) << f.messages.textes().join(u'\n').toStdString();

            // Le dessin relu porte ce que la fenêtre montrait.
            Etude relue;
            QString erreur;
            ASSERT_TRUE(LitFichierDessin(f.dossier.lit(enregistré), relue, &erreur)) << erreur.toStdString();
            QStringList hauteurs, attendues;
            for (int l = 1; l <= 72; ++l) {
                hauteurs << relue.solaire.FeuilleMasquesLointains.texte(l, 1);
                QString h = QStringLiteral("0");
                if (const auto i = HauteursValidées.find(l); i != HauteursValidées.end())
                    h = QString(i->second).replace(u',', u'.');
                else if (l == LigneEnCours && c.hauteurEnCours)
                    h = HauteurEnCours;
                attendues << h;
            }
            EXPECT_EQ(hauteurs.join(u'|').toStdString(), attendues.join(u'|').toStdString());
            EXPECT_EQ(relue.solaire.orientation, orientationMontrée);
            EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'|').toStdString();
        }
}

// « Quitter » demande s'il faut enregistrer dès que la fenêtre du diagramme a changé le
// dessin, même d'une seule hauteur tapée sans Entrée avant la case de fermeture (gardée par
// Oui à la question de la fenêtre), ou de la seule orientation ; « Oui » l'enregistre.
TEST(MasquesLointainsEnregistres, QuitterDemandeApresUnSeulChangement)
{
    struct Changement {
        const char* nom;
        bool hauteur;
        bool orientation;
    };
    const Changement changements[] = {
        {"une hauteur tapée sans Entrée", true, false},
        {"l'orientation", false, true},
    };
    for (const Changement& c : changements) {
        SCOPED_TRACE(c.nom);
        FenêtreCanevasEssai f;
        MèneDialogues dialogues;
        TraceLaMaison(f, dialogues);
        QDir().mkpath(f.dossier.chemin(QStringLiteral("Dossiers")));
        const QString nom = QStringLiteral("Dossiers/Maison de Saint-Étienne-de-Saint-Geoirs.vec");
        f.fichier.dialogues.prévoit(f.dossier.chemin(nom));
        QTest::mouseClick(f.fenêtre.boutonFichier(BoutonFichier::EnregistrerSous), Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_FALSE(f.fenêtre.logique().dessinModifié());

        auto* rose = f.fenêtre.findChild<Frm_RoseDesVents*>();
        ASSERT_NE(rose, nullptr);
        dialogues.autre = [&](QWidget& w) {
            if (&w != rose)
                return false;
            QApplication::setActiveWindow(rose);
            if (c.orientation)
                rose->barreOrientation()->triggerAction(QAbstractSlider::SliderSingleStepSub);
            if (c.hauteur) {
                QTest::mouseClick(rose->boutonMasques(), Qt::LeftButton);
                TapeHauteur(*rose, 1, QStringLiteral("7.5"), false);
            }
            rose->close();
            return true;
        };
        f.fenêtre.boutonBarre(BoutonBarre::Boussole)->click();
        QApplication::processEvents();
        ASSERT_FALSE(rose->isVisible());

        f.messages.vide();
        f.messages.prévoit(RéponseMessage::Oui);
        QTest::mouseClick(f.fenêtre.findChild<QPushButton*>(QStringLiteral("Command5")), Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(f.messages.textes(), QStringList{QuestionEnregistrement});
        Etude relue;
        ASSERT_TRUE(LitFichierDessin(f.dossier.lit(nom), relue, nullptr));
        EXPECT_EQ(relue.solaire.FeuilleMasquesLointains.texte(1, 1), c.hauteur ? QStringLiteral("7.5") : QStringLiteral("0"));
        // Un pas à gauche depuis 0 : 3600, le Nord en haut comme à 0.
        EXPECT_EQ(relue.solaire.orientation, c.orientation ? 3600 : 0);
    }
}

} // namespace essai_masques_enregistres
