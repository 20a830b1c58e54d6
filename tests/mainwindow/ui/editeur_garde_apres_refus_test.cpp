// L'éditeur d'une cellule de la bibliothèque des menuiseries, dans la vraie fenêtre
// principale, les messages montrés dans de vraies boîtes : un caractère refusé (« Ω », que
// le fichier ne tient pas, ou le troisième « $ » de « $$$ ») est ôté seul, et le message de
// son refus ne ferme pas l'éditeur. Quand la boîte se ferme, l'éditeur a repris le clavier,
// tient ce qui a été tapé, le curseur où il était : la lettre suivante s'ajoute au texte au
// lieu de remplacer la cellule entière, et Entrée garde le tout.

#include "feuille_u_essai.h"
#include "menuiseries_essai.h"

#include "openings/ui/frm_uvitrages_1.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace essai_editeur_garde_apres_refus {

TEST(EditeurGardeApresRefus, BibliothequeDesMenuiseries)
{
    struct Cas {
        const char* nom;
        QString avant;  // tapé avant le caractère refusé
        QString refusé; // le caractère refusé
        QString après;  // tapé une fois la boîte du refus fermée
        QString gardé;  // ce que la cellule garde
    };
    const QList<Cas> cas = {
        {"un oméga", QStringLiteral("Menuiserie bois dur "), QStringLiteral("Ω"),
         QStringLiteral("68 mm – chêne"), QStringLiteral("Menuiserie bois dur 68 mm – chêne")},
        {"le troisième « $ »", QStringLiteral("Menuiserie alu « éco » $$"), QStringLiteral("$"),
         QStringLiteral(" à rupture de pont"), QStringLiteral("Menuiserie alu « éco » $$ à rupture de pont")},
    };

    FenêtreCanevasEssai f;
    f.messagesFenêtre.boîtesRéelles = true;
    MèneDialogues dialogues;
    QStringList boîtes;
    int ligne = -1;
    QStringList gardés;
    dialogues.autre = [&](QWidget& w) {
        if (auto* boîte = qobject_cast<QMessageBox*>(&w)) {
            boîtes << boîte->text();
            boîte->accept();
            return true;
        }
        if (w.inherits("Frm_Condensation")) {
            w.close();
            return true;
        }
        auto* bibliothèque = qobject_cast<Frm_UVitrages_1*>(&w);
        if (!bibliothèque)
            return false;
        QTableWidget* liste = bibliothèque->grille();
        ligne = liste->currentRow();
        for (const Cas& c : cas) {
            SCOPED_TRACE(c.nom);
            boîtes.clear();
            QApplication::setActiveWindow(bibliothèque);
            liste->setFocus();
            liste->setCurrentCell(ligne, 0);
            TexteAuFocus(c.avant);
            QPointer<QLineEdit> éditeur = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            if (!éditeur) {
                ADD_FAILURE() << "l'éditeur de la cellule n'est pas ouvert";
                break;
            }
            TexteAuFocus(c.refusé);
            // La boîte du refus se montre, puis se ferme.
            for (int i = 0; i < 100 && boîtes.isEmpty(); ++i)
                QTest::qWait(20);
            EXPECT_EQ(boîtes.size(), 1);
            QTest::qWait(50);
            // La boîte fermée, le système de fenêtres rend l'activation à la bibliothèque, qui
            // rend le clavier au contrôle qui l'avait.
            QApplication::setActiveWindow(bibliothèque);
            QApplication::processEvents();
            // L'éditeur est resté ouvert, avec le clavier, ce qui a été tapé et le curseur.
            if (!éditeur) {
                ADD_FAILURE() << "l'éditeur s'est fermé au message du refus";
                break;
            }
            EXPECT_TRUE(éditeur->isVisible());
            EXPECT_EQ(QApplication::focusWidget(), éditeur.data());
            EXPECT_EQ(éditeur->text(), c.avant);
            EXPECT_EQ(éditeur->cursorPosition(), c.avant.size());
            EXPECT_FALSE(éditeur->hasSelectedText());
            TexteAuFocus(c.après);
            EXPECT_EQ(éditeur->text(), c.gardé);
            FrappeAuFocus(Qt::Key_Return);
            gardés << liste->item(ligne, 0)->text();
            ++ligne;
        }
        QTest::mouseClick(bibliothèque->valider(), Qt::LeftButton);
        return true;
    };
    dialogues.bibliothèque = [&](Frm_Coefficient_U_Calcul& u) {
        OuvreLesMenuiseriesDeLaFenêtrePVC(u);
        u.close();
    };
    OuvreLaBibliothèque(f, dialogues);
    QStringList attendus;
    for (const Cas& c : cas)
        attendus << c.gardé;
    EXPECT_EQ(gardés, attendus);
    const QString lu = DepuisWindows1252(f.dossier.lit(QStringLiteral("Menuiseries.txt")));
    for (const Cas& c : cas)
        EXPECT_TRUE(lu.contains(u'"' + c.gardé + u'\t')) << lu.toStdString();
}

} // namespace essai_editeur_garde_apres_refus
