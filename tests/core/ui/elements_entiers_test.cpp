// Un arbre qui écrit ses éléments entiers : les noms de fenêtres livrés, plus longs que
// l'arbre, passent à la ligne et sa ligne les tient tous ; élargi, chaque nom retient une
// seule ligne ; jamais un nom n'est coupé.

#include "core/ui/elements_entiers.h"
#include "core/ui/infobulle_element_coupe.h"

#include "commun/application_test.h"
#include "commun/textes_coupes.h"

#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace essai_elements_entiers {

const QString Début = QStringLiteral("Fenêtre 2 vantaux L 1.00 x H 1.20 m, PVC trois chambres, double vitrage 4/16/4 ");
// The order matters: the test takes the height of the last child as that of a single line, so the
// short name must stay last. Début is defined above because this list is built from it during
// static initialisation.
const QStringList Noms = {Début + QStringLiteral("argon faible émissivité, intercalaire métallique"),
                          Début + QStringLiteral("argon faible émissivité, intercalaire à isolation améliorée"),
                          Début + QStringLiteral("air sans couche faible émissivité, intercalaire métallique"),
                          QStringLiteral("Mur de refend en béton 16 cm")};

} // namespace essai_elements_entiers

TEST(ÉlémentsEntiers, LesNomsPassentÀLaLigneSansÊtreCoupés)
{
    using namespace essai_elements_entiers;
    // Comes before the first widget, since a QWidget cannot be created without a QApplication.
    ApplicationDeTest();
    QWidget fenêtre;
    auto* disposition = new QVBoxLayout(&fenêtre);
    auto* arbre = new QTreeWidget;
    arbre->setHeaderHidden(true);
    disposition->addWidget(arbre);
    MontreÉlémentsEntiers(*arbre);
    auto* baies = new QTreeWidgetItem(arbre, {QStringLiteral("Baies")});
    for (const QString& nom : Noms) {
        auto* é = new QTreeWidgetItem(baies, {nom});
        // A check state adds a box in front of the name, which leaves less width for the text.
        é->setCheckState(0, Qt::Unchecked);
    }
    arbre->expandAll();
    // One tree goes through the three widths in turn. The return to 320 checks that rows which
    // shrank to one line at 1400 grow again.
    const struct {
        const char* quoi;
        int largeur;
        bool surUneLigne; // chaque nom tient sur une ligne
    } cas[] = {
        {"un arbre étroit", 320, false},
        {"élargi", 1400, true},
        {"de nouveau étroit", 320, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        fenêtre.resize(c.largeur, 500);
        fenêtre.show();
        // A resize can post further layout events, so several passes let the row heights settle
        // before they are measured.
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        // La hauteur d'une ligne de texte : celle du nom court.
        const int hauteurLigne = arbre->visualItemRect(baies->child(baies->childCount() - 1)).height();
        for (int i = 0; i < baies->childCount(); ++i) {
            QTreeWidgetItem* é = baies->child(i);
            const QModelIndex index = arbre->indexFromItem(é);
            SCOPED_TRACE(é->text(0).toStdString());
            EXPECT_EQ(TexteMontréÉlément(*arbre, index), é->text(0));
            const textes_coupes::PlaceÉlément p = textes_coupes::PlaceTexteÉlément(*arbre, index, false);
            int lignes = 0;
            // Wraps the name again with the font and width the item really has, which gives the
            // least height its row needs and the number of lines.
            const int hauteur = HauteurTexteÀLaLigne(é->text(0), p.police, p.largeur, &lignes);
            EXPECT_GE(arbre->visualItemRect(é).height(), hauteur);
            // Separates the 28-character name, on one line even at 320, from the three others,
            // whose shared beginning alone has 79 characters.
            if (c.surUneLigne || é->text(0).size() < 40) {
                EXPECT_EQ(lignes, 1);
                // Equality, not just a minimum: once widened, a row must give back the height its
                // extra lines took.
                EXPECT_EQ(arbre->visualItemRect(é).height(), hauteurLigne);
            } else {
                EXPECT_GT(lignes, 1);
            }
        }
        EXPECT_FALSE(arbre->horizontalScrollBar()->isVisible());
        EXPECT_EQ(ListeTextesCoupés(TextesCoupés(&fenêtre)), QString());
    }
}
