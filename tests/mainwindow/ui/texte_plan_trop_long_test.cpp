// Un texte du plan tient au plus `LongueurMaximaleTexte` caractères, à la saisie comme à la
// lecture d'un dessin : sur la maison de Grenoble ouverte dans la vraie fenêtre principale, une
// note de plus de 12 000 caractères collée dans la fenêtre de saisie d'un nouveau texte, puis
// dans celle d'un texte existant ouverte par « Propriétés », est coupée et c'est dit ; le
// dessin enregistré se rouvre sans autre message, le texte tel qu'il a été gardé.

#include "maison_grenoble_essai.h"
#include "mene_dialogues.h"

#include "core/genres_objets.h"
#include "editor/barre_outils.h"
#include "editor/ui/frm_texte.h"
#include "mainwindow/commandes_fichier.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace essai_texte_plan_trop_long {

namespace {

using namespace MaisonDeGrenoble;

// Une note de chantier répétée : 12 600 caractères.
QString NoteCollée()
{
    return QStringLiteral("Note de chantier : reprendre l'isolant du rampant nord. ").repeated(225);
}

const QString Coupée = QStringLiteral(
    "Un texte du plan tient au plus 10000 caractères : le texte tapé en a %1, il est coupé à ses 10000 premiers "
    "caractères.");

} // namespace

TEST(TextePlanTropLong, CoupéÀLaSaisieCommeÀLaLecture)
{
    const QByteArray& maison = Maison().dessin;
    FenêtreCanevasEssai f([](DossierEssai& d) { ÉcritLaFiche(d); }, maison);
    MèneDialogues dialogues;
    const QString note = NoteCollée();
    ASSERT_EQ(note.size(), 12600);
    // La fenêtre de saisie : tout ce qu'elle montre remplacé par la note collée (Ctrl+V),
    // puis « OK ».
    int saisies = 0;
    dialogues.autre = [&](QWidget& w) {
        auto* t = qobject_cast<Frm_Texte*>(&w);
        if (!t)
            return false;
        ++saisies;
        auto* zone = t->findChild<QPlainTextEdit*>(QStringLiteral("RichTextBox1"));
        QGuiApplication::clipboard()->setText(note);
        QTest::keyClick(zone, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(zone, Qt::Key_V, Qt::ControlModifier);
        QTest::mouseClick(t->findChild<QToolButton*>(QStringLiteral("Command1")), Qt::LeftButton);
        return true;
    };
    const ModèlePlan& plan = f.étude.plan;
    const int texte = plan.nombreObjets() + 1;
    f.messages.vide();

    // Un nouveau texte dans le séjour.
    f.fenêtre.boutonBarre(BoutonBarre::TexteMultiple)->click();
    f.clic(100, 450);
    ASSERT_EQ(saisies, 1);
    ASSERT_EQ(plan.nombreObjets(), texte);
    EXPECT_EQ(f.messages.textes(), QStringList{Coupée.arg(note.size())});
    EXPECT_EQ(plan.ObjetType.at(texte).texte(), note.left(LongueurMaximaleTexte));

    // Le même texte modifié par « Propriétés ».
    f.messages.vide();
    f.touche(Qt::Key_Escape);
    f.clic(110, 458);
    ASSERT_EQ(plan.ObjetSélectionné, texte);
    QTest::mouseClick(f.fenêtre.findChild<QPushButton*>(QStringLiteral("Command4")), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(saisies, 2);
    EXPECT_EQ(f.messages.textes(), QStringList{Coupée.arg(note.size())});
    EXPECT_EQ(plan.ObjetType.at(texte).texte(), note.left(LongueurMaximaleTexte));
    f.touche(Qt::Key_Escape);

    // Enregistré puis rouvert : le texte gardé, sans autre message.
    const QByteArray enregistré = f.enregistreSous(QStringLiteral("Maison annotée.vec"));
    ASSERT_FALSE(enregistré.isEmpty());
    f.messages.vide();
    f.fichier.dialogues.prévoit(f.dossier.chemin(QStringLiteral("Dossiers/Maison annotée.vec")));
    QTest::mouseClick(f.fenêtre.boutonFichier(BoutonFichier::ChargerDessin), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(f.messages.textes().isEmpty()) << f.messages.textes().join(u'|').toStdString();
    EXPECT_EQ(plan.ObjetType.at(texte).texte(), note.left(LongueurMaximaleTexte));
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'|').toStdString();
}

} // namespace essai_texte_plan_trop_long
