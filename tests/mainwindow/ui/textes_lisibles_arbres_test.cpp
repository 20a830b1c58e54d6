// Les arbres, le sélecteur du coefficient b et les boîtes d'aide se lisent, dans la vraie
// fenêtre principale, sur les données livrées :
// - l'arbre de la recherche de parois de la feuille des coefficients U, qui écrit ses noms
//   entiers (« …intercalaire métallique » et « …intercalaire à isolation améliorée ») ;
//   celui de la bibliothèque des ponts thermiques ouverte depuis le dialogue d'un mur,
//   celui du catalogue des composants, et l'arbre des dossiers d'études de Vestrane : aucun
//   nom coupé à son début, aucun coupé sans infobulle, et deux éléments d'un même parent ne
//   se lisent jamais de la même façon (« …avec chape flottante » et « …sans chape
//   flottante ») ;
// - le titre du sélecteur du coefficient b tient dans sa barre de titre ;
// - la boîte d'aide de la feuille des coefficients U montre des lignes entières ;
// - après le choix d'un coefficient b dans le dialogue d'un mur, la boîte d'aide de la
//   fenêtre principale montre l'aide du mur, et non l'enregistrement de sa partie.

#include "feuille_u_essai.h"
#include "fenetres_vestrane.h"
#include "murs_exterieurs_essai.h"
#include "ponts_essai.h"

#include "commun/contraste_invite.h"
#include "commun/largeur_titre.h"
#include "commun/textes_coupes.h"
#include "core/ui/infobulle_element_coupe.h"
#include "heatloss/coefficients_b.h"
#include "heatloss/ui/frm_calculb.h"
#include "walls/ui/frm_recherche.h"

#include <QDir>
#include <QFileSystemModel>
#include <QFontDatabase>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTreeView>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace essai_textes_lisibles_arbres {

// Ce que l'arbre écrit pour l'élément.
QString Écrit(const QTreeView& arbre, const QModelIndex& élément)
{
    return TexteMontréÉlément(arbre, élément);
}

// Les éléments d'un arbre dont le texte est `texte`, dans tout l'arbre.
QList<QTreeWidgetItem*> Éléments(QTreeWidget* arbre, const QString& texte)
{
    QList<QTreeWidgetItem*> trouvés;
    for (QTreeWidgetItemIterator it(arbre); *it; ++it)
        if ((*it)->text(0) == texte)
            trouvés << *it;
    return trouvés;
}

// Deux éléments frères de l'arbre, aux textes donnés, sont coupés et se lisent autrement :
// chacun montre sa propre fin.
void SeLisentAutrement(QTreeWidget* arbre, const QString& un, const QString& autre, const QString& fin1,
                       const QString& fin2)
{
    SCOPED_TRACE(un.toStdString());
    const QList<QTreeWidgetItem*> a = Éléments(arbre, un), b = Éléments(arbre, autre);
    ASSERT_FALSE(a.isEmpty());
    ASSERT_FALSE(b.isEmpty());
    bool frères = false;
    for (QTreeWidgetItem* x : a) {
        for (QTreeWidgetItem* y : b) {
            if (x->parent() != y->parent())
                continue;
            frères = true;
            const QString écritX = Écrit(*arbre, arbre->indexFromItem(x));
            const QString écritY = Écrit(*arbre, arbre->indexFromItem(y));
            EXPECT_NE(écritX, un) << "le nom devrait être coupé dans cet arbre";
            EXPECT_NE(écritX, écritY);
            EXPECT_TRUE(écritX.endsWith(fin1)) << écritX.toStdString();
            EXPECT_TRUE(écritY.endsWith(fin2)) << écritY.toStdString();
        }
    }
    EXPECT_TRUE(frères);
}

void OuvreTout(QTreeView* arbre)
{
    arbre->expandAll();
    QApplication::processEvents();
}

// L'élément de l'arbre au texte donné est écrit coupé une seule fois : ce que le style
// écrit de son texte coupé, dans la place qu'il lui donne, est ce texte même (un texte
// coupé qui déborderait de sa place d'une fraction de pixel serait recoupé à sa fin).
void CoupéUneFois(QTreeWidget* arbre, const QString& texte)
{
    SCOPED_TRACE(texte.toStdString());
    const QList<QTreeWidgetItem*> trouvés = Éléments(arbre, texte);
    ASSERT_EQ(trouvés.size(), 1);
    const QModelIndex élément = arbre->indexFromItem(trouvés.first());
    const QString écrit = Écrit(*arbre, élément);
    const textes_coupes::PlaceÉlément place =
        textes_coupes::PlaceTexteÉlément(*arbre, élément, arbre->horizontalScrollBar()->isVisibleTo(arbre));
    const QString dessiné = QFontMetrics(place.police).elidedText(écrit, Qt::ElideRight, place.largeur);
    EXPECT_EQ(dessiné, écrit);
    EXPECT_EQ(dessiné.count(QChar(0x2026)), 1) << dessiné.toStdString();
    EXPECT_TRUE(textes_coupes::CoupéLisible(dessiné, texte)) << dessiné.toStdString();
}

} // namespace essai_textes_lisibles_arbres

// La recherche de parois, ouverte par son bouton dans la feuille des coefficients U de la
// bibliothèque livrée, toutes branches ouvertes. Les deux fenêtres qui ne diffèrent que par
// leur intercalaire, et le dallage sur terre-plein à isolation périphérique, au plus long
// nom des planchers, s'y lisent entiers (designations_lisibles_test.cpp).
TEST(TextesLisiblesArbres, RechercheDeParoisLivree)
{
    using namespace essai_textes_lisibles_arbres;
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    const auto examine = [](Frm_Recherche& recherche) {
        QTreeWidget* arbre = recherche.arbre();
        OuvreTout(arbre);
        const QString début = QStringLiteral("Fenêtre 2 vantaux L 1.00 x H 1.20 m, PVC trois chambres, double vitrage "
                                             "4/16/4 argon faible émissivité, intercalaire ");
        for (const QString& nom : {début + QStringLiteral("métallique"), début + QStringLiteral("à isolation améliorée"),
                                   QStringLiteral("Dallage sur terre-plein, isolation périphérique verticale XPS 60 mm "
                                                  "sur 0.60 m (plain-pied de 100 m², périmètre 40 m)")}) {
            const QList<QTreeWidgetItem*> trouvés = Éléments(arbre, nom);
            ASSERT_EQ(trouvés.size(), 1) << nom.toStdString();
            EXPECT_EQ(Écrit(*arbre, arbre->indexFromItem(trouvés.first())), nom);
        }
        EXPECT_EQ(ListeTextesCoupés(TextesCoupés(&recherche) + ZonesCoupéesEnHauteur(&recherche)), QString());
        recherche.reject();
    };
    EXPECT_TRUE(MèneDepuisLaFeuille<Frm_Recherche>(
        f, dialogues, [](Frm_Coefficient_U_Calcul& u) { QTest::mouseClick(u.bouton(2), Qt::LeftButton); }, examine));
}

// La bibliothèque des ponts thermiques livrée, ouverte d'un clic droit sur la grille des
// ponts du dialogue d'un mur de la maison, toutes branches ouvertes ; une table ouverte, ses
// longs noms coupés ne le sont qu'une fois.
TEST(TextesLisiblesArbres, PontsThermiquesLivres)
{
    using namespace essai_textes_lisibles_arbres;
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    TraceLesMursExtérieurs(f, dialogues);
    bool vue = false;
    dialogues.autre = [&](QWidget& w) {
        auto* ponts = qobject_cast<Frm_PontsThermiques*>(&w);
        if (!ponts)
            return false;
        vue = true;
        QTreeWidget* arbre = ponts->arbreVue();
        // La racine se lit « Ponts thermiques », et non le chemin du dossier programme.
        EXPECT_EQ(arbre->topLevelItemCount(), 1);
        EXPECT_EQ(Écrit(*arbre, arbre->model()->index(0, 0)), QStringLiteral("Ponts thermiques"));
        OuvreTout(arbre);
        EXPECT_EQ(ListeTextesCoupés(TextesCoupés(ponts)), QString());
        // Une table ouverte : la partie droite prend sa place, l'arbre se resserre et ses
        // longs noms se coupent.
        const QString début = QStringLiteral("PI Th-U dalle pleine, mur en maçonnerie isolante type a ou b, ");
        QTreeWidgetItem* longue = Éléments(arbre, début + QStringLiteral("sans chape flottante")).value(0);
        EXPECT_TRUE(longue);
        if (longue)
            Clique(arbre, longue);
        EXPECT_TRUE(ponts->panneau()->isVisible());
        SeLisentAutrement(arbre, début + QStringLiteral("avec chape flottante"),
                          début + QStringLiteral("sans chape flottante"), QStringLiteral("avec chape flottante"),
                          QStringLiteral("sans chape flottante"));
        CoupéUneFois(arbre, début + QStringLiteral("sans chape flottante"));
        EXPECT_EQ(ListeTextesCoupés(TextesCoupés(ponts)), QString());
        ponts->reject();
        return true;
    };
    dialogues.murs << [](Frm_ParoiExtSelection& d) {
        ClicDroit(d.grillePonts(), 1);
        QTest::mouseClick(d.valider(), Qt::LeftButton);
    };
    f.propriétésDe(500, 0);
    EXPECT_TRUE(vue);
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

// Le catalogue des composants livré, ouvert d'un clic droit sur la couche de plâtre du mur
// livré, toutes branches ouvertes, auquel l'utilisateur a ajouté deux panneaux aux longs
// noms qui ne diffèrent que par leur épaisseur : ils se lisent chacun avec la sienne ; la
// racine se lit « Composants », et non le chemin du dossier programme ; l'invite
// « Rechercher » de la boîte de recherche vide se lit à au moins 4,5:1 sur son fond ; et le
// composant choisi sous elle va à la feuille.
TEST(TextesLisiblesArbres, CatalogueDesComposantsLivre)
{
    using namespace essai_textes_lisibles_arbres;
    const QString panneau = QStringLiteral("Panneau de fibres de bois haute densité pour isolation par l'extérieur "
                                           "sous enduit, rainé bouveté, épaisseur ");
    FenêtreCanevasEssai f([&panneau](DossierEssai& d) {
        const QString variété = QStringLiteral("Composants/Isolants/Fibres de bois/");
        ASSERT_TRUE(QDir().mkpath(d.chemin(variété)));
        for (const char* épaisseur : {"60 mm", "80 mm"})
            d.écrit(variété + panneau + QString::fromLatin1(épaisseur) + QStringLiteral(".txt"),
                    {QStringLiteral("\"NF EN 13171\""), QStringLiteral("\"230\""), QStringLiteral("\"0.046\""),
                     QStringLiteral("\"2100\""), QStringLiteral("\"5\""), QStringLiteral("\"5\""), QStringLiteral("\"\"")});
    });
    MèneDialogues dialogues;
    const auto examine = [&panneau](Frm_Composants& catalogue) {
        OuvreTout(catalogue.arbre());
        SeLisentAutrement(catalogue.arbre(), panneau + QStringLiteral("60 mm"), panneau + QStringLiteral("80 mm"),
                          QStringLiteral("60 mm"), QStringLiteral("80 mm"));
        EXPECT_EQ(ListeTextesCoupés(TextesCoupés(&catalogue)), QString());
        const QModelIndex racine = catalogue.arbre()->model()->index(0, 0);
        EXPECT_EQ(Écrit(*catalogue.arbre(), racine), QStringLiteral("Composants"));
        auto* recherche = catalogue.findChild<QLineEdit*>(QStringLiteral("Text2"));
        EXPECT_NE(recherche, nullptr);
        if (recherche) {
            EXPECT_EQ(recherche->text(), QString());
            EXPECT_EQ(recherche->placeholderText(), QStringLiteral("Rechercher"));
            const double invite = ContrasteDeLInvite(*recherche, QStringLiteral("catalogue_rechercher.png"));
            EXPECT_GE(invite, ContrasteTexteMinimal) << "« Rechercher » : " << invite << ":1 sur son fond";
        }
        CliqueNœudCatalogue(catalogue, QStringLiteral("Isolants/Fibres de bois/") + panneau + QStringLiteral("80 mm"));
        catalogue.bouton(4)->click();
    };
    // Le composant pris va à la feuille.
    const auto après = [&panneau](Frm_Coefficient_U_Calcul& u, int r) {
        EXPECT_EQ(u.feuille()->grille()->texte(r + MurBlocs::Plâtre, ColonneU::Composant),
                  panneau + QStringLiteral("80 mm"));
    };
    EXPECT_TRUE(MèneDepuisLeMurLivré<Frm_Composants>(f, dialogues, MurBlocs::Plâtre, ColonneU::Composant, examine,
                                                     après));
}

// Les dossiers d'études de Vestrane : deux dossiers aux longs noms qui ne diffèrent qu'à
// leur fin, dans le dossier des études.
TEST(TextesLisiblesArbres, DossiersDEtudesDeVestrane)
{
    using namespace essai_textes_lisibles_arbres;
    FenêtreCanevasEssai f;
    const QString nom = QStringLiteral("Étude thermique de la maison individuelle de Monsieur et Madame "
                                       "Dupont-Lefebvre à Saint-Michel-l'Observatoire, variante ");
    const QStringList variantes = {nom + QStringLiteral("A"), nom + QStringLiteral("B")};
    for (const QString& v : variantes)
        ASSERT_TRUE(QDir().mkpath(f.dossier.chemin(QStringLiteral("Dossiers/") + v)));
    bool vue = false;
    OuvreLanceur(f.dossier, f.messages, 1, [&](QWidget& lanceur) {
        QTreeView* arbre = nullptr;
        for (QTreeView* a : lanceur.findChildren<QTreeView*>())
            if (a->isVisible() && qobject_cast<QFileSystemModel*>(a->model()))
                arbre = a;
        ASSERT_TRUE(arbre);
        auto* modèle = qobject_cast<QFileSystemModel*>(arbre->model());
        const QModelIndex études = modèle->index(QDir::cleanPath(f.dossier.chemin(QStringLiteral("Dossiers"))));
        ASSERT_TRUE(études.isValid());
        arbre->expand(études);
        // Le modèle des dossiers lit le disque à part : ses deux dossiers arrivent.
        for (int i = 0; i < 100 && modèle->rowCount(études) < 2; ++i)
            QTest::qWait(20);
        ASSERT_EQ(modèle->rowCount(études), 2);
        arbre->scrollTo(modèle->index(0, 0, études));
        QApplication::processEvents();
        vue = true;
        const QString a = Écrit(*arbre, modèle->index(0, 0, études));
        const QString b = Écrit(*arbre, modèle->index(1, 0, études));
        EXPECT_NE(a, modèle->index(0, 0, études).data().toString()) << "le nom devrait être coupé dans cet arbre";
        EXPECT_NE(a, b);
        EXPECT_EQ(ListeTextesCoupés(TextesCoupés(&lanceur)), QString());
    });
    EXPECT_TRUE(vue);
}

namespace essai_textes_lisibles_arbres {

// La première ligne de valeur de la table du sélecteur.
int PremièreLigneDeValeur(const Frm_Calculb& b)
{
    for (int l = 0; l < b.table().lignes(); ++l)
        if (EstLigneValeurB(b.table().texte(l, 0)))
            return l;
    return -1;
}

} // namespace essai_textes_lisibles_arbres

// Le dialogue du mur du haut de la maison ; « Choix » ouvre le sélecteur du coefficient b,
// où l'on clique une valeur. Le titre du sélecteur tient dans sa barre, ses textes dans
// leurs boîtes ; après le choix, la boîte d'aide de la fenêtre principale montre l'aide du
// mur telle que sa sélection l'écrit, et non l'enregistrement de sa partie (« …£2.50£… ») ;
// le dialogue refermé, elle n'en montre pas davantage.
TEST(TextesLisiblesArbres, SelecteurDuCoefficientBEtAideDuMur)
{
    using namespace essai_textes_lisibles_arbres;
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    TraceLesMursExtérieurs(f, dialogues);
    bool sélecteurVu = false;
    QString valeur;
    dialogues.autre = [&](QWidget& w) {
        auto* b = qobject_cast<Frm_Calculb*>(&w);
        if (!b)
            return false;
        sélecteurVu = true;
        EXPECT_EQ(b->windowTitle(), u" Vestrane : Coefficient de température réduite selon le local en contact.");
        EXPECT_GE(b->width(), LargeurTitreVoulue(*b));
        EXPECT_EQ(ListeTextesCoupés(TextesCoupés(b)), QString());
        QDir().mkpath(QStringLiteral(OMBRELIS_ARTEFACTS));
        b->grab().save(QStringLiteral(OMBRELIS_ARTEFACTS "/selecteur_coefficient_b.png"));
        const int ligne = PremièreLigneDeValeur(*b);
        EXPECT_GT(ligne, 0);
        valeur = b->table().texte(ligne, 0).left(4);
        ClicGrille(b->grille(), ligne, 0);
        return true;
    };
    f.clic(500, 0);
    QPlainTextEdit* aide = f.fenêtre.boîteAide();
    const QString aideDuMur = aide->toPlainText();
    EXPECT_TRUE(aideDuMur.contains(QStringLiteral("Élément sélectionné"))) << aideDuMur.toStdString();
    const auto aucunEnregistrement = [&](const char* quand) {
        SCOPED_TRACE(quand);
        QApplication::processEvents();
        const QString montrée = aide->toPlainText();
        EXPECT_FALSE(montrée.contains(u'£')) << montrée.toStdString();
        return montrée;
    };
    dialogues.murs << [&](Frm_ParoiExtSelection& d) {
        QTest::mouseClick(d.choix(), Qt::LeftButton);
        EXPECT_TRUE(sélecteurVu);
        EXPECT_EQ(d.boîteTau()->text(), valeur);
        EXPECT_EQ(aucunEnregistrement("le sélecteur refermé, le dialogue ouvert"), aideDuMur);
        QTest::mouseClick(d.valider(), Qt::LeftButton);
    };
    f.propriétésDe(500, 0);
    EXPECT_EQ(dialogues.mursMenés, 5);
    aucunEnregistrement("le dialogue refermé");
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

// La feuille des coefficients U de la bibliothèque livrée : le pointeur passe sur chaque
// colonne de la feuille, sur OK et sur la boîte d'aide ; chaque aide montrée l'est en
// lignes entières, la dernière comprise.
TEST(TextesLisiblesArbres, BoiteDAideDeLaFeuilleU)
{
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    int aides = 0;
    dialogues.bibliothèque = [&](Frm_Coefficient_U_Calcul& u) {
        const int r = MontreMurBlocsPleins(u);
        VueGrille* grille = u.feuille();
        const auto examine = [&](const QString& où) {
            SCOPED_TRACE(où.toStdString());
            QApplication::processEvents();
            if (!u.boîteAide()->toPlainText().trimmed().isEmpty())
                ++aides;
            EXPECT_EQ(ListeTextesCoupés(ZonesCoupéesEnHauteur(&u)), QString());
        };
        for (int colonne = 1; colonne <= 11 && r > 0; ++colonne) {
            const QPoint p = grille->rectangleCellule(r + MurBlocs::Laine, colonne).center();
            QMouseEvent survol(QEvent::MouseMove, p, grille->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(grille, &survol);
            examine(QStringLiteral("colonne %1").arg(colonne));
        }
        for (QWidget* w : {static_cast<QWidget*>(u.boutonOK()), u.boîteAide()->viewport()}) {
            QEnterEvent entrée(QPointF(2, 2), w->mapTo(&u, QPointF(2, 2)), w->mapToGlobal(QPointF(2, 2)));
            QApplication::sendEvent(w, &entrée);
            examine(w->objectName());
        }
        u.close();
    };
    OuvreLaBibliothèque(f, dialogues);
    EXPECT_GT(aides, 5);
}
