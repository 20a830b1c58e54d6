// L'arbre des parois (« Recherche ») ouvert, dans la vraie fenêtre principale, comme une
// personne l'ouvre quand un mur neuf demande un type : le premier mur d'un dessin neuf
// tracé, la feuille des coefficients U montrée d'elle-même, son bouton de recherche. Une
// paroi cochée par Espace l'est comme d'un clic : la paroi marquée sur la feuille, son nom
// en rouge dans l'arbre, et « Valider » (Entrée) la met dans la liste des types du
// dialogue du mur. Décochée, par Espace ou d'un clic, elle n'y est plus : ce que la case
// montre est ce que « Valider » prend.
//
// L'arbre est mené au clavier seul : Majuscule + Tab depuis « Valider » jusqu'à l'arbre,
// les flèches jusqu'à la paroi, Espace, puis Entrée ; le clic, quand un cas le demande, est
// celui de la souris sur la case de la paroi.

#include "fenetre_canevas_essai.h"
#include "feuille_u_essai.h"
#include "mene_dialogues.h"

#include "editor/barre_outils.h"
#include "heatloss/recueil_parois.h"
#include "walls/bloc_paroi.h"
#include "walls/marque_paroi.h"
#include "walls/ui/frm_recherche.h"

#include <QApplication>
#include <QComboBox>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace essai_choix_parois_au_clavier {

namespace {

enum class Geste { Espace, Clic };

// Une touche à ce qui a le focus dans l'arbre des parois (l'arbre lui-même sinon).
void Touche(Frm_Recherche& r, Qt::Key touche, Qt::KeyboardModifiers modificateurs = Qt::NoModifier)
{
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus && r.isAncestorOf(focus) ? focus : static_cast<QWidget*>(&r), touche, modificateurs);
    QApplication::processEvents();
}

// Le clic de la souris sur la case à cocher d'un élément de l'arbre.
void CliqueLaCase(QTreeWidget* arbre, QTreeWidgetItem* é)
{
    arbre->scrollToItem(é);
    QStyleOptionViewItem option;
    option.initFrom(arbre);
    option.rect = arbre->visualItemRect(é);
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QRect caseÀCocher = arbre->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, arbre);
    const QPoint p = caseÀCocher.isValid() ? caseÀCocher.center() : option.rect.topLeft() + QPoint(10, option.rect.height() / 2);
    QTest::mouseClick(arbre->viewport(), Qt::LeftButton, Qt::NoModifier, p);
    QApplication::processEvents();
}

} // namespace

TEST(ChoixParoisAuClavier, EspaceEtClicChoisissentLaMemeParoiQueValiderPrend)
{
    const struct {
        const char* quoi;
        QList<Geste> gestes;
        bool choisie;
    } cas[] = {
        {"Espace", {Geste::Espace}, true},
        {"un clic", {Geste::Clic}, true},
        {"Espace deux fois", {Geste::Espace, Geste::Espace}, false},
        {"un clic puis Espace", {Geste::Clic, Geste::Espace}, false},
        {"Espace puis un clic", {Geste::Espace, Geste::Clic}, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        FenêtreCanevasEssai f;
        MèneDialogues dialogues;
        QString type;             // l'entrée du mur dans la liste des types
        QList<bool> marquée;      // la paroi marquée sur la feuille après chaque geste
        QList<bool> cochée;       // sa case après chaque geste
        QList<bool> rouge;        // son nom en rouge après chaque geste
        bool arbreVu = false, arbreFermé = false;
        const Grille* feuille = nullptr;
        int ligne = -1;
        dialogues.autre = [&](QWidget& w) {
            auto* r = qobject_cast<Frm_Recherche*>(&w);
            if (!r)
                return false;
            arbreVu = true;
            QTreeWidget* arbre = r->arbre();
            // Active aussitôt hors écran ; après la réponse du gestionnaire de fenêtres sous
            // un vrai serveur X.
            EXPECT_TRUE(QTest::qWaitFor([&] { return r->isActiveWindow(); }, 3000));
            // Depuis « Valider », qui a le focus à l'ouverture, jusqu'à l'arbre.
            EXPECT_EQ(QApplication::focusWidget(), r->boutonValider());
            for (int i = 0; i < 6 && QApplication::focusWidget() != arbre; ++i)
                Touche(*r, Qt::Key_Backtab, Qt::ShiftModifier);
            EXPECT_EQ(QApplication::focusWidget(), arbre);
            const QList<QTreeWidgetItem*> trouvés =
                arbre->findItems(MurBlocsPleins, Qt::MatchExactly | Qt::MatchRecursive);
            EXPECT_EQ(trouvés.size(), 1);
            if (trouvés.size() != 1) {
                r->reject();
                return true;
            }
            QTreeWidgetItem* paroi = trouvés.first();
            // Les flèches jusqu'à la paroi.
            for (int i = 0; i < 400 && arbre->currentItem() != paroi; ++i)
                Touche(*r, Qt::Key_Down);
            EXPECT_EQ(arbre->currentItem(), paroi);
            const QColor texteOrdinaire = paroi->foreground(0).color();
            for (Geste g : c.gestes) {
                if (g == Geste::Espace) {
                    arbre->setFocus();
                    Touche(*r, Qt::Key_Space);
                } else {
                    CliqueLaCase(arbre, paroi);
                }
                cochée << (paroi->checkState(0) == Qt::Checked);
                marquée << EstParoiChoisie(*feuille, ligne);
                rouge << (paroi->foreground(0).color() != texteOrdinaire);
            }
            // « Valider » : Entrée, le focus dans l'arbre ou sur « Valider ».
            Touche(*r, Qt::Key_Return);
            arbreFermé = !r->isVisible();
            if (!arbreFermé)
                r->reject();
            return true;
        };
        dialogues.bibliothèque = [&](Frm_Coefficient_U_Calcul& u) {
            feuille = u.feuille()->grille();
            ligne = LigneDuBloc(*feuille, MurBlocsPleins);
            ASSERT_GT(ligne, 0);
            type = TexteTypeParoi(MurBlocsPleins, UDuBloc(*feuille, ligne));
            ASSERT_FALSE(EstParoiChoisie(*feuille, ligne));
            QTest::mouseClick(u.bouton(2), Qt::LeftButton);
            QApplication::processEvents();
            // « Valider » de l'arbre a fait l'OK de la feuille et l'a cachée.
            if (u.isVisible()) {
                ADD_FAILURE() << "la feuille reste ouverte après « Valider » de l'arbre";
                ValideLaFeuille(u);
            }
        };
        QStringList types;
        dialogues.murs << [&](Frm_ParoiExtSelection& d) {
            types = EntréesDeLaListe(d.types());
            QTest::keyClick(&d, Qt::Key_Escape);
        };

        // Le premier mur d'un dessin neuf : 6 m, fini au bouton droit.
        f.fenêtre.boutonBarre(BoutonBarre::MurExtérieur)->click();
        f.clic(0, 0);
        f.clic(600, 0);
        f.clic(600, 0, Qt::RightButton);
        f.touche(Qt::Key_Escape);

        ASSERT_TRUE(arbreVu);
        EXPECT_TRUE(arbreFermé);
        EXPECT_EQ(dialogues.mursMenés, 1);
        // Après chaque geste, la case, la marque de la feuille et le rouge du nom disent la
        // même chose, que le geste soit Espace ou un clic.
        QList<bool> attendues;
        bool état = false;
        for (int i = 0; i < c.gestes.size(); ++i)
            attendues << (état = !état);
        EXPECT_EQ(cochée, attendues);
        EXPECT_EQ(marquée, attendues);
        EXPECT_EQ(rouge, attendues);
        // « Valider » prend ce que la case montre.
        EXPECT_EQ(types.contains(type), c.choisie) << types.join(u'|').toStdString();
        EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'|').toStdString();
    }
}

} // namespace essai_choix_parois_au_clavier
