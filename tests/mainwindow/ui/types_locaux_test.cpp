// La liste des types de locaux telle que l'utilisateur la voit dans le dialogue des pièces
// de la vraie fenêtre principale : les types livrés dans « LocauxListe.txt », rangés par
// le programme dans l'ordre alphabétique français.

#include "fenetre_canevas_essai.h"
#include "mene_dialogues.h"

#include "commun/impression_qt.h"
#include "editor/barre_outils.h"

#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>

#include <gtest/gtest.h>

TEST(TypesLocaux, ListeDuDialogueDesPiècesÀLaFrançaise)
{
    FenêtreCanevasEssai f;
    QStringList vus;
    MèneDialogues dialogues;
    dialogues.pièce = [&vus](Frm_PiecesIdentification& pièce) {
        for (int i = 0; i < pièce.nom()->count(); ++i)
            vus << pièce.nom()->itemText(i);
        // La pièce n'est sur aucun mur : sa perte est tapée.
        QTest::keyClicks(pièce.boîte(7), QStringLiteral("100"));
    };
    // Une pièce rectangulaire tracée avec Ctrl : son dialogue s'ouvre.
    f.fenêtre.boutonBarre(BoutonBarre::Surface)->click();
    QTest::keyClick(f.canevas(), Qt::Key_Control);
    f.clic(0, 0);
    f.clic(600, 400, Qt::RightButton);
    ASSERT_EQ(dialogues.piècesMenées, 1);
    EXPECT_EQ(vus, QStringList({"Buanderie", "Bureau", "Cellier", "Chambre", "Cuisine", "Dégagement", "Dressing",
                                "Entrée", "Escalier", "Salle à manger", "Salle d'eau", "Salle de bains", "Séjour",
                                "WC"}));
}
