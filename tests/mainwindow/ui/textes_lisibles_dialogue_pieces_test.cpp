// Le dialogue d'une pièce tracée sur ses murs dans la vraie fenêtre principale se lit : le numéro de la
// partie de plancher et de plafond montrée (« Plancher 1 : », « Plafond 1 : ») se lit sur
// son fond (contraste d'au moins 3:1 entre les pixels de son texte et ceux qui l'entourent,
// dans l'image du dialogue), les deux boutons de métré s'écrivent « Métré », et l'invite
// « sans site » de la boîte des pertes, vide tant que le site n'est pas choisi, se lit à au
// moins 4,5:1 sur le fond bleu pâle de la boîte verrouillée.

#include "fenetre_canevas_essai.h"
#include "mene_dialogues.h"
#include "murs_exterieurs_essai.h"

#include "commun/contraste_invite.h"
#include "commun/pixels_test.h"
#include "commun/textes_coupes.h"
#include "editor/barre_outils.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace essai_textes_lisibles_dialogue_pieces {

TEST(TextesLisiblesDialoguePieces, NumerosDesPartiesEtMetre)
{
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    bool vu = false;
    dialogues.pièce = [&](Frm_PiecesIdentification& p) {
        // Le séjour nommé, à 20 °C : « Valider » le prend.
        Tape(p.nom()->lineEdit(), QStringLiteral("Sejour"));
        Tape(p.boîte(6), QStringLiteral("20"));
        if (vu)
            return;
        vu = true;
        QApplication::processEvents();
        const QImage image = p.grab().toImage();
        QDir().mkpath(QStringLiteral(OMBRELIS_ARTEFACTS));
        image.save(QStringLiteral(OMBRELIS_ARTEFACTS "/dialogue_piece_numeros.png"));
        for (const char* nom : {"Text6", "Text9"}) {
            SCOPED_TRACE(nom);
            auto* numéro = p.findChild<QLineEdit*>(QString::fromLatin1(nom));
            ASSERT_NE(numéro, nullptr);
            EXPECT_TRUE(numéro->isVisible());
            EXPECT_EQ(numéro->text(), QStringLiteral("1"));
            const QRect zone(numéro->mapTo(&p, QPoint(0, 0)), numéro->size());
            const double contraste = ContrasteDuTexte(image, zone);
            EXPECT_GE(contraste, 3.0) << "le numéro de la partie : " << contraste << ":1 sur son fond";
        }
        for (const char* nom : {"Command6", "Command7"}) {
            auto* métré = p.findChild<QPushButton*>(QString::fromLatin1(nom));
            ASSERT_NE(métré, nullptr) << nom;
            EXPECT_EQ(métré->text(), QStringLiteral("Métré")) << nom;
        }
        QLineEdit* pertes = p.boîte(7);
        EXPECT_EQ(pertes->text(), QString());
        EXPECT_EQ(pertes->placeholderText(), QStringLiteral("sans site"));
        const double invite = ContrasteDeLInvite(*pertes, QStringLiteral("dialogue_piece_sans_site.png"));
        EXPECT_GE(invite, ContrasteTexteMinimal) << "« sans site » : " << invite << ":1 sur le fond de la boîte";
    };
    // La maison de 10 m × 8 m, ses murs extérieurs en une chaîne ; sa surface tracée d'un
    // rectangle Ctrl tenu, fermé d'un clic droit sur le coin opposé : son dialogue s'ouvre,
    // avec ses parties de plancher et de plafond.
    TraceLesMursExtérieurs(f, dialogues);
    f.fenêtre.boutonBarre(BoutonBarre::Surface)->click();
    QTest::keyClick(f.canevas(), Qt::Key_Control);
    f.clic(0, 0);
    f.clic(1000, 800, Qt::RightButton);
    EXPECT_TRUE(vu);
    EXPECT_EQ(dialogues.piècesMenées, 1);
}

// Une pièce tracée avant ses murs n'a ni plancher, ni plafond, ni ventilation : son dialogue,
// raccourci, ne laisse ni le numéro des parties ni leur barre sous le bas du cadre « Local : »,
// et tous ses textes se lisent entiers.
TEST(TextesLisiblesDialoguePieces, PieceSansMurSansNumerosDeParties)
{
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    bool vu = false;
    dialogues.pièce = [&](Frm_PiecesIdentification& p) {
        // La chambre nommée, à 19 °C, sa perte tapée (sans murs, rien ne la calcule) :
        // « Valider » la prend.
        Tape(p.nom()->lineEdit(), QStringLiteral("Chambre"));
        Tape(p.boîte(6), QStringLiteral("19"));
        Tape(p.boîte(7), QStringLiteral("1250"));
        if (vu)
            return;
        vu = true;
        QApplication::processEvents();
        for (const char* nom : {"Text6", "Text9", "HScroll2", "HScroll3"}) {
            auto* contrôle = p.findChild<QWidget*>(QString::fromLatin1(nom));
            ASSERT_NE(contrôle, nullptr) << nom;
            EXPECT_FALSE(contrôle->isVisible()) << nom;
        }
        EXPECT_EQ(ListeTextesCoupés(TextesCoupés(&p)), QString());
    };
    f.fenêtre.boutonBarre(BoutonBarre::Surface)->click();
    QTest::keyClick(f.canevas(), Qt::Key_Control);
    f.clic(100, 100);
    f.clic(700, 500, Qt::RightButton);
    EXPECT_TRUE(vu);
}

} // namespace essai_textes_lisibles_dialogue_pieces
