// Les fenêtres de l'éditeur à l'écran (hors écran) : la saisie d'un texte, le dialogue
// des tubes et le dialogue de mise aux dimensions de l'image de fond.

#include "editor/editeur_essai.h"
#include "editor/plan_essai.h"

#include "core/genres_objets.h"
#include "editor/identification_boucle.h"
#include "editor/ui/fenetres_editeur_qt.h"
#include "editor/ui/frm_dessin_echelle.h"
#include "editor/ui/frm_texte.h"
#include "editor/ui/frm_tubes_identification.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

// Un éditeur d'essai dont les fenêtres sont celles de Qt.
struct ÉditeurQt : ÉditeurEssai {
    QWidget parent;
    FenêtresÉditeurQt qt{port.messagesScriptés, &parent, [] { return QSize(640, 480); }};
    ÉditeurQt()
    {
        qt.brancheSession(&session);
        qt.brancheVersÉcran([](double x, double y) { return QPoint(int(x / 15), int(y / 15)); });
        session.brancheFenêtres(&qt);
    }
    ~ÉditeurQt() { session.brancheFenêtres(&fenêtres); }
};

// Pendant l'exécution modale qui suit, `geste` reçoit la fenêtre modale du type donné.
template <class F>
void PendantModale(std::function<void(F*)> geste)
{
    QTimer::singleShot(0, [geste] {
        auto* f = qobject_cast<F*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        geste(f);
    });
}

} // namespace

TEST(FenêtreTexte, TexteSélectionnéSautsDeLigneEtValidation)
{
    Frm_Texte f;
    EXPECT_TRUE(f.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(f.texte(), QStringLiteral("Entrez votre texte\r\n"));
    EXPECT_EQ(f.zoneTexte()->textCursor().selectedText().size(), f.zoneTexte()->toPlainText().size());
    EXPECT_EQ(Frm_Texte::VersZone(QStringLiteral("a\r\nb\rc")), QStringLiteral("a\nb\nc"));
    EXPECT_EQ(Frm_Texte::DepuisZone(QStringLiteral("a\nb")), QStringLiteral("a\r\nb"));

    // Par les fenêtres de l'éditeur : ouverte au point du canevas, le texte tapé remplace
    // la sélection, OK le rend.
    ÉditeurQt e;
    PendantModale<Frm_Texte>([](Frm_Texte* t) {
        EXPECT_EQ(t->pos(), QPoint(200, 100));
        // Une saisie remplace la sélection (insérée dans la zone : le clavier simulé
        // n'écrit que l'ASCII).
        t->zoneTexte()->insertPlainText(QStringLiteral("Séjour $ £ \"1\""));
        t->boutonOk()->click();
    });
    EXPECT_EQ(e.qt.montreSaisieTexte(3000, 1500, QStringLiteral("Entrez votre texte\r\n")),
              std::optional<QString>(QStringLiteral("Séjour $ £ \"1\"")));
    // Échap ferme sans rien rendre.
    PendantModale<Frm_Texte>([](Frm_Texte* t) { QTest::keyClick(t, Qt::Key_Escape); });
    EXPECT_EQ(e.qt.montreSaisieTexte(0, 0, QStringLiteral("x")), std::nullopt);
}

TEST(FenêtreTexte, CommandeDeTexteComplète)
{
    ÉditeurQt e;
    e.presse(BoutonBarre::TexteMultiple);
    PendantModale<Frm_Texte>([](Frm_Texte* t) {
        QTest::keyClicks(t->zoneTexte(), QStringLiteral("Garage"));
        t->boutonOk()->click();
    });
    e.clic({3000, 2000});
    ASSERT_EQ(e.objets(), 1);
    EXPECT_EQ(e.plan.ObjetType.at(1), Valeur(QStringLiteral("Garage")));
    EXPECT_EQ(e.plan.ObjetX2.at(1), Valeur(400));

    PendantModale<Frm_Texte>([](Frm_Texte* t) {
        EXPECT_EQ(t->texte(), QStringLiteral("Garage"));
        QTest::keyClick(t->zoneTexte(), Qt::Key_End);
        QTest::keyClicks(t->zoneTexte(), QStringLiteral(" 2"));
        t->boutonOk()->click();
    });
    EXPECT_TRUE(e.session.ModifieTexte(1));
    EXPECT_EQ(e.objets(), 1);
    EXPECT_EQ(e.plan.ObjetType.at(1), Valeur(QStringLiteral("Garage 2")));
}

TEST(DialogueTubes, ContrôlesGestesEtValidation)
{
    ÉditeurQt e;
    e.plan.NombreBoucles = 2;
    e.port.matièreTube = 3;
    const int k = Ajoute(e.plan, Polyligne(TypesObjets::Tube, {{0, 0}, {600, 0}, {600, 800}, {0, 0}}, 255, 3));
    PendantModale<Frm_TubesIdentification>([](Frm_TubesIdentification* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral(" Identification boucle :"));
        EXPECT_EQ(d->nom()->text(), QStringLiteral("Boucle 3"));
        EXPECT_EQ(d->materiau()->currentText(), QStringLiteral("Acier noir."));
        EXPECT_EQ(d->materiau()->count(), 4);
        EXPECT_EQ(d->diametre()->text(), QStringLiteral("Automatique"));
        EXPECT_TRUE(d->diametre()->isReadOnly());
        EXPECT_EQ(d->longueur()->text(), QStringLiteral("24.000 m."));
        EXPECT_EQ(d->nom()->toolTip(), QStringLiteral("Saisir le nom de la boucle"));
        EXPECT_FALSE(d->refus()->isVisible());
        // Un clic sur le diamètre : un pas du cycle. Un triple clic dans le nom pour le
        // retaper, puis le nom tapé : le diamètre ne bouge pas.
        QTest::mouseClick(d->diametre(), Qt::LeftButton);
        EXPECT_EQ(d->diametre()->text(), QStringLiteral("15/21"));
        QTest::mouseClick(d->nom(), Qt::LeftButton);
        QTest::mouseDClick(d->nom(), Qt::LeftButton);
        QTest::mouseClick(d->nom(), Qt::LeftButton);
        QTest::keyClicks(d->nom(), QStringLiteral("Sejour"));
        EXPECT_EQ(d->diametre()->text(), QStringLiteral("15/21"));
        QTest::mouseClick(d->diametre(), Qt::LeftButton);
        EXPECT_EQ(d->diametre()->text(), QStringLiteral("12/17"));
        // Les lettres tapées dans la liste des tubes cherchent sans rien choisir : le
        // diamètre reste ; Échap referme la liste sur le tube d'avant.
        // Chaque touche va à la liste ouverte, sinon à la liste fermée.
        QComboBox* liste = d->materiau();
        const auto àLaListe = [liste]() -> QWidget* {
            return liste->view()->isVisible() ? static_cast<QWidget*>(liste->view()) : liste;
        };
        const auto tape = [&](const QString& lettres) {
            for (const QChar c : lettres)
                QTest::keyClicks(àLaListe(), QString(c));
        };
        const auto touche = [&](Qt::Key t) { QTest::keyClick(àLaListe(), t); };
        d->materiau()->setFocus();
        tape(QStringLiteral("Cuivre g"));
        EXPECT_TRUE(d->materiau()->view()->isVisible());
        EXPECT_EQ(d->materiau()->currentText(), QStringLiteral("Acier noir."));
        EXPECT_EQ(d->diametre()->text(), QStringLiteral("12/17"));
        touche(Qt::Key_Escape);
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(d->materiau()->currentText(), QStringLiteral("Acier noir."));
        EXPECT_EQ(d->diametre()->text(), QStringLiteral("12/17"));
        // Le même tube choisi par Entrée garde son diamètre ; un autre tube, cherché puis
        // choisi par Entrée : « Automatique ».
        tape(QStringLiteral("Acier"));
        touche(Qt::Key_Return);
        EXPECT_EQ(d->diametre()->text(), QStringLiteral("12/17"));
        tape(QStringLiteral("Cuivre g"));
        touche(Qt::Key_Return);
        EXPECT_EQ(d->materiau()->currentIndex(), 2);
        EXPECT_EQ(d->diametre()->text(), QStringLiteral("Automatique"));
        QTest::mouseClick(d->diametre(), Qt::LeftButton);
        // Un tiret dans le nom est refusé : le dialogue reste ouvert.
        d->nom()->selectAll();
        QTest::keyClicks(d->nom(), QStringLiteral("Rdc-Sejour"));
        d->valider()->click();
        EXPECT_TRUE(d->isVisible());
        d->nom()->selectAll();
        QTest::keyClicks(d->nom(), QStringLiteral("Rdc Sejour"));
        d->valider()->click();
        EXPECT_FALSE(d->isVisible());
    });
    EXPECT_TRUE(e.session.IdentifieBoucle(k));
    EXPECT_EQ(e.plan.ObjetBoucle.at(k), QStringLiteral("Rdc Sejour-14/16-2-"));
    EXPECT_EQ(e.plan.NombreBoucles, 3);
    ASSERT_EQ(e.port.messagesScriptés.montrés().size(), 1);
    EXPECT_EQ(e.port.messagesScriptés.montrés().front().texte, IdentificationBoucle::MessageTiret());

    // Fermé par sa case : rien n'est écrit.
    PendantModale<Frm_TubesIdentification>([](Frm_TubesIdentification* d) {
        EXPECT_EQ(d->nom()->text(), QStringLiteral("Rdc Sejour"));
        EXPECT_EQ(d->materiau()->currentIndex(), 2);
        d->nom()->selectAll();
        QTest::keyClicks(d->nom(), QStringLiteral("Autre"));
        d->close();
    });
    e.session.IdentifieBoucle(k);
    EXPECT_EQ(e.plan.ObjetBoucle.at(k), QStringLiteral("Rdc Sejour-14/16-2-"));

    // Supprimé après « Oui » (la question a « Non » par défaut).
    e.port.messagesScriptés.prévoit(RéponseMessage::Oui);
    PendantModale<Frm_TubesIdentification>([](Frm_TubesIdentification* d) { d->supprimer()->click(); });
    EXPECT_FALSE(e.session.IdentifieBoucle(k));
    EXPECT_EQ(e.objets(), 0);
    EXPECT_EQ(e.plan.NombreBoucles, 2);
}

TEST(DialogueÉchelle, OutilAuDessusSansFocusEtMiseÀLÉchelle)
{
    ÉditeurQt e;
    e.parent.show();
    e.plan.CheminImageFond = QStringLiteral("rdc.bmp");
    e.plan.ImageFondLargeur = 1500;
    e.plan.ImageFondHauteur = 900;
    e.presse(BoutonBarre::ÉchelleFond);
    Frm_DessinEchelle* d = e.qt.dialogueÉchelle();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
    EXPECT_FALSE(d->isModal());
    EXPECT_TRUE(d->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(d->windowType(), Qt::Tool);
    EXPECT_TRUE(d->testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Mise aux dimensions de l'image."));
    EXPECT_EQ(d->aide()->toPlainText(), Frm_DessinEchelle::TexteAide());
    EXPECT_TRUE(d->mesuree()->isReadOnly());

    // Deux clics sur le canevas : 4.00 m ; 8 voulus : l'image double.
    e.session.Picture2_MouseDown(BoutonSouris::Gauche, 0, 1000, 1000);
    e.session.Picture2_MouseDown(BoutonSouris::Gauche, 0, 1000, 3000);
    EXPECT_EQ(d->mesuree()->text(), QStringLiteral("4.00"));
    QTest::keyClicks(d->adaptee(), QStringLiteral("8,0"));
    d->boutonValider()->click();
    EXPECT_EQ(d->adaptee()->text(), QStringLiteral("8.0"));
    EXPECT_EQ(e.plan.ImageFondLargeur, 3000);
    EXPECT_EQ(e.plan.ImageFondHauteur, 1800);

    // « Terminer » : le mode d'étalonnage finit et le dialogue se ferme.
    QPointer<Frm_DessinEchelle> gardé(d);
    d->boutonTerminer()->click();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(e.plan.communs.ModeEchelle, 0);
    EXPECT_TRUE(gardé.isNull());
    EXPECT_EQ(e.qt.dialogueÉchelle(), nullptr);

    // Rouvert puis fermé par un nouveau dessin ; sa case de fermeture termine aussi.
    e.presse(BoutonBarre::ÉchelleFond);
    ASSERT_NE(e.qt.dialogueÉchelle(), nullptr);
    e.session.nouveauDessin(Couleurs::Blanc);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(e.qt.dialogueÉchelle(), nullptr);
    e.presse(BoutonBarre::ÉchelleFond);
    ASSERT_EQ(e.plan.communs.ModeEchelle, -1);
    e.qt.dialogueÉchelle()->close();
    EXPECT_EQ(e.plan.communs.ModeEchelle, 0);
}
