// L'arbre des parois (« Recherche ») ouvert, dans la vraie fenêtre principale, comme une
// personne l'ouvre quand un mur neuf demande un type : le premier mur d'un dessin neuf
// tracé, la feuille des coefficients U montrée d'elle-même, son bouton de recherche. Une
// paroi cochée par Espace l'est comme d'un clic : la paroi marquée sur la feuille, son nom
// en rouge dans l'arbre, et « Valider » (Entrée) la met dans la liste des types du
// dialogue du mur. Décochée, par Espace ou d'un clic, elle n'y est plus : ce que la case
// montre est ce que « Valider » prend ; sans aucune paroi cochée, « Valider » le dit et
// l'arbre reste ouvert, le focus dans l'arbre (le mur ne prend pas en silence une liste
// vide).
//
// L'arbre est mené au clavier seul, par les touches d'une personne (XTest sous Openbox et
// IceWM) : le focus est à l'ouverture sur la ligne mise en évidence, le groupe « Murs
// extérieurs », les flèches vont jusqu'à la paroi (Bas ne quitte pas l'arbre pour
// « Créer une nouvelle paroi »), Espace la coche, puis Entrée ; le clic, quand un cas le
// demande, est celui de la souris sur la case de la paroi.

#include "fenetre_canevas_essai.h"
#include "feuille_u_essai.h"
#include "mene_dialogues.h"

#include "commun/gestes_personne.h"

#include "editor/barre_outils.h"
#include "heatloss/recueil_parois.h"
#include "walls/bloc_paroi.h"
#include "walls/marque_paroi.h"
#include "walls/arbre_parois.h"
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

// La touche d'une personne, là où est le clavier (l'arbre des parois, actif).
void Touche(Qt::Key touche)
{
    FrappeCommeLaPersonne(touche, touche == Qt::Key_Space ? QStringLiteral(" ") : QString());
}

// Le clic de la souris sur la case à cocher d'un élément de l'arbre.
void CliqueLaCase(QTreeWidget* arbre, QTreeWidgetItem* é)
{
    arbre->scrollToItem(é);
    QApplication::processEvents();
    QStyleOptionViewItem option;
    option.initFrom(arbre);
    option.rect = arbre->visualItemRect(é);
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QRect caseÀCocher = arbre->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, arbre);
    const QPoint p = caseÀCocher.isValid() ? caseÀCocher.center() : option.rect.topLeft() + QPoint(10, option.rect.height() / 2);
    CliqueCommeLaPersonne(arbre->viewport(), p);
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
        QStringList refus; // les messages de « Valider »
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
            AttendsLeCalme();
            // Le clavier commence sur la ligne mise en évidence, le groupe « Murs extérieurs ».
            EXPECT_EQ(QApplication::focusWidget(), arbre);
            EXPECT_EQ(arbre->currentItem() ? arbre->currentItem()->text(0) : QString(),
                      QStringLiteral("Murs extérieurs"));
            const QList<QTreeWidgetItem*> trouvés =
                arbre->findItems(MurBlocsPleins, Qt::MatchExactly | Qt::MatchRecursive);
            EXPECT_EQ(trouvés.size(), 1);
            if (trouvés.size() != 1) {
                r->reject();
                return true;
            }
            QTreeWidgetItem* paroi = trouvés.first();
            // Les flèches jusqu'à la paroi, sans quitter l'arbre.
            for (int i = 0; i < 400 && arbre->currentItem() != paroi && QApplication::focusWidget() == arbre; ++i)
                Touche(Qt::Key_Down);
            EXPECT_EQ(arbre->currentItem(), paroi);
            const QColor texteOrdinaire = paroi->foreground(0).color();
            for (Geste g : c.gestes) {
                if (g == Geste::Espace)
                    Touche(Qt::Key_Space);
                else
                    CliqueLaCase(arbre, paroi);
                // Le clic laisse le clavier dans l'arbre, là où la personne a cliqué.
                EXPECT_EQ(QApplication::focusWidget(), arbre);
                cochée << (paroi->checkState(0) == Qt::Checked);
                marquée << EstParoiChoisie(*feuille, ligne);
                rouge << (paroi->foreground(0).color() != texteOrdinaire);
            }
            // « Valider » : Entrée dans l'arbre.
            f.messages.vide();
            Touche(Qt::Key_Return);
            AttendsLeCalme();
            arbreFermé = !r->isVisible();
            refus = f.messages.textes();
            if (!arbreFermé) {
                // Refusé : le clavier reste dans l'arbre ; Échap ramène à la feuille.
                EXPECT_EQ(QApplication::focusWidget(), arbre);
                Touche(Qt::Key_Escape);
                AttendsLeCalme();
                EXPECT_FALSE(r->isVisible());
                if (r->isVisible())
                    r->reject();
            }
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
            // « Valider » de l'arbre a fait l'OK de la feuille et l'a cachée ; refusé, la
            // feuille est là, telle qu'à l'ouverture de l'arbre : sa case de fermeture.
            if (u.isVisible()) {
                EXPECT_FALSE(c.choisie) << "la feuille reste ouverte après « Valider » de l'arbre";
                u.close();
            }
        };
        QStringList types;
        dialogues.murs << [&](Frm_ParoiExtSelection& d) {
            types = EntréesDeLaListe(d.types());
            EXPECT_TRUE(QTest::qWaitFor([&] { return d.isActiveWindow(); }, 3000));
            Touche(Qt::Key_Escape);
        };

        // Le premier mur d'un dessin neuf : 6 m, fini au bouton droit.
        f.fenêtre.boutonBarre(BoutonBarre::MurExtérieur)->click();
        f.clic(0, 0);
        f.clic(600, 0);
        f.clic(600, 0, Qt::RightButton);
        f.touche(Qt::Key_Escape);

        ASSERT_TRUE(arbreVu);
        // Sans paroi cochée, « Valider » le dit et l'arbre reste ouvert.
        EXPECT_EQ(arbreFermé, c.choisie);
        EXPECT_EQ(refus, c.choisie ? QStringList() : QStringList{ArbreParois::RefusSansParoiCochée()})
            << refus.join(u'\n').toStdString();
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
