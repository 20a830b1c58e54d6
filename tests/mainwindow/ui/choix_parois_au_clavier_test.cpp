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
#include "maison_lyon_essai.h"
#include "mene_dialogues.h"
#include "murs_exterieurs_essai.h"
#include "parois_livrees_essai.h"
#include "site_essai.h"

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

namespace {

// La ligne de l'arbre au texte donné (une seule) ; nulle sans elle.
QTreeWidgetItem* Ligne(QTreeWidget* arbre, const QString& texte)
{
    const QList<QTreeWidgetItem*> trouvés = arbre->findItems(texte, Qt::MatchExactly | Qt::MatchRecursive);
    return trouvés.size() == 1 ? trouvés.first() : nullptr;
}

// Les flèches jusqu'à la ligne : vers le bas ou vers le haut, selon où elle est.
void FlèchesJusquÀ(QTreeWidget* arbre, QTreeWidgetItem* visée)
{
    ASSERT_NE(visée, nullptr);
    arbre->scrollToItem(visée);
    const bool versLeBas = arbre->currentItem()
                           && arbre->visualItemRect(visée).top() > arbre->visualItemRect(arbre->currentItem()).top();
    for (int i = 0; i < 400 && arbre->currentItem() != visée && QApplication::focusWidget() == arbre; ++i)
        Touche(versLeBas ? Qt::Key_Down : Qt::Key_Up);
    EXPECT_EQ(arbre->currentItem(), visée) << visée->text(0).toStdString();
}

// Le débit d'air que montre le dialogue de la pièce, rouvert par « Propriétés » (Échap le
// ferme sans rien changer).
QString AirDeLaPièce(FenêtreCanevasEssai& f, MèneDialogues& dialogues, QPointF dans)
{
    QString air;
    dialogues.pièces << [&](Frm_PiecesIdentification& d) {
        air = d.débitAir()->text();
        d.close();
    };
    f.touche(Qt::Key_Escape);
    f.propriétésDe(dans.x(), dans.y());
    return air;
}

} // namespace

// La maison d'une pièce de 9 × 6 m, ses quatre murs extérieurs tracés en une chaîne (le mur 1
// fait 9.00 m). Le premier mur d'un dessin neuf ouvre la feuille des coefficients U, puis
// l'arbre des parois par son bouton : le clavier y part de la ligne mise en évidence
// (« Murs extérieurs ») ; « Valider » (Entrée) sans paroi cochée est refusé, l'arbre reste
// ouvert, et Bas y descend aux parois (pas vers « Créer une nouvelle paroi ») ; le mur en
// blocs, le plancher et le plafond cochés par Espace, Entrée les prend.
//
// L'air de la pièce (perméabilité moyenne, sans entrée d'air neuf), à la main : murs
// extérieurs 0.51 × 2.50 × (9 + 6 + 9 + 6) = 38.25 m³/h, plancher et plafond 0.17 × 54 =
// 9.18 m³/h chacun : 56.61 m³/h. Le mur 1 sans type en ôterait 0.51 × 2.50 × 9 = 11.475 :
// 45.14 m³/h.
//
// Puis le mur 1 rouvert par « Propriétés » : « Bibliothèque générale » par le clavier, la
// feuille, l'arbre où toutes les cases sont ôtées (Espace deux fois sur « Parois ») :
// « Valider » est refusé, Échap ramène à la feuille telle qu'elle était, Échap la ferme, et
// le mur garde son type : l'air reste 56.61 m³/h, aucun mur n'est sans type.
TEST(ChoixParoisAuClavier, ValiderSansParoiCocheeNeLaissePasLeMurSansType)
{
    using namespace ParoisLivrées;
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    MaisonDeLyon::ÉcritLaFiche(f.dossier);
    const QString refus = ArbreParois::RefusSansParoiCochée();

    QString mur, plancher, plafond; // les entrées des types choisis
    QStringList refusVus;
    bool arbreVu = false, arbreFermé = false, focusDOuverture = false, basDansLArbre = false;
    dialogues.autre = [&](QWidget& w) {
        auto* r = qobject_cast<Frm_Recherche*>(&w);
        if (!r)
            return false;
        arbreVu = true;
        QTreeWidget* arbre = r->arbre();
        EXPECT_TRUE(QTest::qWaitFor([&] { return r->isActiveWindow(); }, 3000));
        AttendsLeCalme();
        focusDOuverture = QApplication::focusWidget() == arbre && arbre->currentItem()
                          && arbre->currentItem()->text(0) == QStringLiteral("Murs extérieurs");
        // Entrée tout de suite : rien n'est coché.
        f.messages.vide();
        Touche(Qt::Key_Return);
        AttendsLeCalme();
        refusVus = f.messages.textes();
        EXPECT_TRUE(r->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), arbre);
        // Bas descend dans l'arbre, à la première paroi du groupe.
        Touche(Qt::Key_Down);
        basDansLArbre = QApplication::focusWidget() == arbre && arbre->currentItem()
                        && arbre->currentItem()->parent()
                        && arbre->currentItem()->parent()->text(0) == QStringLiteral("Murs extérieurs");
        for (const QString& nom : {MurBlocsPleins, plancher, plafond}) {
            FlèchesJusquÀ(arbre, Ligne(arbre, nom));
            Touche(Qt::Key_Space);
            EXPECT_EQ(Ligne(arbre, nom) ? Ligne(arbre, nom)->checkState(0) : Qt::Unchecked, Qt::Checked)
                << nom.toStdString();
        }
        Touche(Qt::Key_Return);
        AttendsLeCalme();
        arbreFermé = !r->isVisible();
        if (!arbreFermé)
            r->reject();
        return true;
    };
    dialogues.bibliothèque = [&](Frm_Coefficient_U_Calcul& u) {
        const Grille& g = *u.feuille()->grille();
        const int lignes[] = {LigneDuBloc(g, MurBlocsPleins), LigneDeType(g, QStringLiteral("Plan. sur VS.")),
                              LigneDeType(g, QStringLiteral("Plaf. sous Comble."))};
        for (int r : lignes)
            ASSERT_GT(r, 0);
        mur = TexteTypeParoi(MurBlocsPleins, UDuBloc(g, lignes[0]));
        plancher = g.texte(lignes[1], ColonneU::Paroi);
        plafond = g.texte(lignes[2], ColonneU::Paroi);
        QTest::mouseClick(u.bouton(2), Qt::LeftButton);
        QApplication::processEvents();
        if (u.isVisible()) {
            ADD_FAILURE() << "la feuille reste ouverte après « Valider » de l'arbre";
            u.close();
        }
    };
    QStringList typesDesMurs;
    for (int i = 0; i < 4; ++i)
        dialogues.murs << [&](Frm_ParoiExtSelection& d) {
            typesDesMurs << d.types()->currentText();
            QTest::mouseClick(d.valider(), Qt::LeftButton);
        };
    TraceLaChaîne(f, QSizeF(900, 600));
    f.touche(Qt::Key_Escape);
    ASSERT_TRUE(arbreVu);
    EXPECT_TRUE(focusDOuverture);
    EXPECT_EQ(refusVus, QStringList{refus});
    EXPECT_TRUE(basDansLArbre);
    EXPECT_TRUE(arbreFermé);
    EXPECT_EQ(typesDesMurs, QStringList(4, mur));
    dialogues.bibliothèque = {};
    dialogues.autre = {};

    // La pièce : perméabilité moyenne, sans entrée d'air neuf ; le plancher et le plafond
    // du projet.
    dialogues.pièces << [&](Frm_PiecesIdentification& d) {
        Tape(d.nom()->lineEdit(), QStringLiteral("Séjour"));
        Tape(d.boîte(6), QStringLiteral("20"));
        Choisit(d.plancher(), EntréesDeLaListe(d.plancher()).filter(plancher).value(0));
        Choisit(d.plafond(), EntréesDeLaListe(d.plafond()).filter(plafond).value(0));
        Choisit(d.perméabilité(), QStringLiteral("Perméabilité à l'air : Moyenne"));
        Choisit(d.ventilation(), QStringLiteral("Sans entrée d'air neuf : 0 m3/h"));
    };
    TraceLaPièce(f, 0, 0, 900, 600);
    f.touche(Qt::Key_Escape);
    ASSERT_EQ(dialogues.piècesMenées, 1);
    ChoisitLeSite(f, dialogues, QStringLiteral("Auvergne-Rhône-Alpes"), QStringLiteral("Rhône"), QStringLiteral("Lyon"));
    const QPointF dansLaPièce(450, 300);
    EXPECT_EQ(AirDeLaPièce(f, dialogues, dansLaPièce), QStringLiteral("56.61"));

    // Le mur 1 rouvert : « Bibliothèque générale » au clavier, puis l'arbre vidé de ses coches.
    f.messages.vide();
    bool feuilleVue = false, refusé = false, feuilleFermée = false;
    QString typeAprès;
    dialogues.autre = [&](QWidget& w) {
        auto* r = qobject_cast<Frm_Recherche*>(&w);
        if (!r)
            return false;
        QTreeWidget* arbre = r->arbre();
        EXPECT_TRUE(QTest::qWaitFor([&] { return r->isActiveWindow(); }, 3000));
        AttendsLeCalme();
        // Les types du dessin sont cochés ; Espace sur « Parois » coche tout, une seconde
        // fois ôte tout.
        FlèchesJusquÀ(arbre, Ligne(arbre, QStringLiteral("Parois")));
        Touche(Qt::Key_Space);
        Touche(Qt::Key_Space);
        EXPECT_TRUE(r->logique().aucuneParoiCochée());
        Touche(Qt::Key_Return);
        AttendsLeCalme();
        refusé = r->isVisible() && f.messages.textes() == QStringList{refus};
        Touche(Qt::Key_Escape);
        AttendsLeCalme();
        if (r->isVisible())
            r->reject();
        return true;
    };
    dialogues.bibliothèque = [&](Frm_Coefficient_U_Calcul& u) {
        feuilleVue = true;
        QTest::mouseClick(u.bouton(2), Qt::LeftButton);
        QApplication::processEvents();
        // Revenue telle qu'elle était : Échap la ferme sans question.
        EXPECT_TRUE(QTest::qWaitFor([&] { return u.isActiveWindow(); }, 3000));
        Touche(Qt::Key_Escape);
        AttendsLeCalme();
        feuilleFermée = !u.isVisible();
        if (u.isVisible())
            u.close();
    };
    dialogues.murs << [&](Frm_ParoiExtSelection& d) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return d.isActiveWindow(); }, 3000));
        AttendsLeCalme();
        for (int i = 0; i < 12 && QApplication::focusWidget() != d.bibliothèqueGénérale(); ++i)
            Touche(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), d.bibliothèqueGénérale());
        Touche(Qt::Key_Space);
        EXPECT_TRUE(QTest::qWaitFor([&] { return d.isActiveWindow(); }, 3000));
        AttendsLeCalme();
        typeAprès = d.types()->currentText();
        Touche(Qt::Key_Return);
        AttendsLeCalme();
        EXPECT_FALSE(d.isVisible());
    };
    f.touche(Qt::Key_Escape);
    f.propriétésDe(450, 0);
    EXPECT_TRUE(feuilleVue);
    EXPECT_TRUE(refusé) << f.messages.textes().join(u'\n').toStdString();
    EXPECT_TRUE(feuilleFermée);
    EXPECT_EQ(typeAprès, mur);
    EXPECT_EQ(AirDeLaPièce(f, dialogues, dansLaPièce), QStringLiteral("56.61"));
    for (const QString& m : f.messages.textes())
        EXPECT_FALSE(m.contains(QStringLiteral("n'a pas de type de paroi"))) << m.toStdString();
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'|').toStdString();
}

} // namespace essai_choix_parois_au_clavier
