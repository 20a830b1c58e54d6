// Fenêtre Qt des types de plancher : ce que l'utilisateur voit et fait avec la souris et
// le clavier (plate-forme « offscreen »).

#include "../plancher_essai.h"

#include "core/ui/vue_grille.h"
#include "core/ui/zone_dessin.h"
#include "floorheating/feuille_couches_plancher.h"
#include "floorheating/planchers_ini.h"
#include "floorheating/ui/frm_calculs_plancher.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace essai_frm_calculs_plancher {

using namespace essai;

namespace {

QTreeWidgetItem* Élément(const Frm_CalculsPlancher& f, const QString& texte)
{
    const QList<QTreeWidgetItem*> trouvés = f.arbre()->findItems(texte, Qt::MatchExactly | Qt::MatchRecursive);
    EXPECT_EQ(trouvés.size(), 1) << texte.toStdString();
    return trouvés.value(0);
}

void CliqueNoeud(Frm_CalculsPlancher& f, const QString& texte)
{
    QTreeWidgetItem* item = Élément(f, texte);
    f.arbre()->scrollToItem(item);
    const QRect r = f.arbre()->visualItemRect(item);
    QTest::mouseClick(f.arbre()->viewport(), Qt::LeftButton, {}, r.center() + QPoint(r.width() / 4, 0));
}

void CliqueCase(Frm_CalculsPlancher& f, GrillePlancher g, int ligne, int colonne)
{
    VueGrille* v = f.vue(g);
    v->montreCellule(ligne, colonne);
    v->rafraîchit();
    QTest::mouseClick(v, Qt::LeftButton, {}, v->rectangleCellule(ligne, colonne).center());
}

void Molette(QWidget* w, int rotation)
{
    QWheelEvent e(QPointF(10, 10), w->mapToGlobal(QPointF(10, 10)), {}, QPoint(0, rotation), Qt::NoButton, {},
                  Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(w, &e);
}

} // namespace

TEST(FrmCalculsPlancher, OuvertureEtOnglets)
{
    BibliothèqueEssai d;
    RemplitDossier(d);
    ListeChoix types;
    Frm_CalculsPlancher f(types);
    f.show();
    EXPECT_EQ(f.windowTitle(), u" Calcul plancher chauffant.");
    EXPECT_EQ(f.arbre()->topLevelItemCount(), 1);
    EXPECT_EQ(f.arbre()->topLevelItem(0)->text(0), u"Planchers/Plafonds");
    EXPECT_EQ(f.arbre()->topLevelItem(0)->childCount(), 5);
    EXPECT_EQ(f.arbre()->currentItem(), f.arbre()->topLevelItem(0));
    // Chaque nœud montre sa case à cocher.
    EXPECT_TRUE(f.arbre()->topLevelItem(0)->data(0, Qt::CheckStateRole).isValid());
    EXPECT_TRUE(Élément(f, "Dalle B")->data(0, Qt::CheckStateRole).isValid());
    EXPECT_TRUE(f.optionSchéma()->isChecked());
    // La coupe couvre les colonnes de calcul là où la feuille, qui défile sur ce petit
    // écran, les montre.
    VueGrille* feuille = f.vue(GrillePlancher::Couches);
    feuille->montreCellule(FeuilleCouches::PremièreCouche, FeuilleCouches::ColonneRésistanceCôté);
    QApplication::processEvents();
    EXPECT_TRUE(f.coupe()->isVisible());
    const QRect cellule = feuille->rectangleCellule(FeuilleCouches::PremièreCouche, FeuilleCouches::ColonnePart);
    ASSERT_FALSE(cellule.isEmpty());
    EXPECT_TRUE(f.coupe()->geometry().contains(feuille->mapTo(f.coupe()->parentWidget(), cellule.center())));
    EXPECT_FALSE(f.éditeur()->isVisible());
    EXPECT_FALSE(f.liste()->isVisible());
    EXPECT_FALSE(f.boutonAjouter()->isVisible());
    EXPECT_EQ(f.boutonValider()->text(), u"Valider les planchers sélectionnés");
    EXPECT_TRUE(f.aide()->toPlainText().startsWith(u"Sélectionner un plancher.\n"));

    // « Calculs » cache la coupe ; le second onglet montre le recueil et bloque l'arbre.
    f.optionCalculs()->click();
    EXPECT_FALSE(f.coupe()->isVisible());
    f.onglets()->setCurrentIndex(1);
    EXPECT_FALSE(f.arbre()->isEnabled());
    EXPECT_TRUE(f.vue(GrillePlancher::Recueil)->isVisible());
    EXPECT_EQ(f.calculs().onglet, 1);
    f.onglets()->setCurrentIndex(0);
    EXPECT_TRUE(f.arbre()->isEnabled());
}

TEST(FrmCalculsPlancher, SaisieALaSourisEtAuClavier)
{
    BibliothèqueEssai d;
    RemplitDossier(d);
    ListeChoix types;
    Frm_CalculsPlancher f(types);
    f.show();
    CliqueNoeud(f, "Dalle A");
    const Grille& feuille = f.calculs().feuille;
    EXPECT_EQ(feuille.texte(8, 1), u"Chape");
    EXPECT_TRUE(f.boutonSupprimer()->isVisible());
    EXPECT_EQ(f.boutonSupprimer()->text(), u"Supprimer le plancher.");
    EXPECT_FALSE(f.calculs().tableau.texte(5, 2).isEmpty());

    // L'éditeur se pose sur l'épaisseur cliquée ; « 0,05 » puis Bas : 0.050 et la liste du
    // matériau suivant s'ouvre sur sa case.
    CliqueCase(f, GrillePlancher::Couches, 11, 2);
    ASSERT_TRUE(f.éditeur()->isVisible());
    EXPECT_EQ(f.éditeur()->geometry().topLeft(),
              f.éditeur()->parentWidget()->mapFromGlobal(f.vue(GrillePlancher::Couches)->mapToGlobal(
                  f.vue(GrillePlancher::Couches)->rectangleCellule(11, 2).topLeft())));
    f.éditeur()->selectAll();
    QTest::keyClicks(f.éditeur(), "0,05");
    QTest::keyClick(f.éditeur(), Qt::Key_Down);
    EXPECT_EQ(feuille.texte(11, 2), u"0.050");
    EXPECT_FALSE(f.éditeur()->isVisible());
    ASSERT_TRUE(f.liste()->isVisible());
    EXPECT_EQ(f.liste()->currentText(), u"Aucun");

    // Un choix dans la liste écrit le matériau et sa conductivité.
    f.liste()->setCurrentIndex(f.liste()->findText("Béton"));
    emit f.liste()->activated(f.liste()->currentIndex());
    EXPECT_EQ(feuille.texte(12, 1), u"Béton");
    EXPECT_EQ(feuille.texte(12, 3), u"2.0");
    EXPECT_TRUE(f.éditeur()->isVisible());
    QTest::keyClick(f.éditeur(), Qt::Key_Escape);
    EXPECT_FALSE(f.éditeur()->isVisible());
    EXPECT_TRUE(f.isVisible());

    // La coupe se dessine au clic : une bande grise juste au-dessus de l'axe.
    f.optionSchéma()->click();
    QTest::mouseClick(f.coupe(), Qt::LeftButton, {}, QPoint(5, 5));
    const QImage& image = f.coupe()->surface().rendu();
    EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() / 2 - 3), QColor(169, 169, 169));
    // Image de contrôle de la fenêtre.
    QDir().mkpath(QStringLiteral(OMBRELIS_ARTEFACTS));
    EXPECT_TRUE(f.grab().save(QStringLiteral(OMBRELIS_ARTEFACTS "/calcul_plancher.png")));
}

TEST(FrmCalculsPlancher, MoletteTroisLignesParCran)
{
    BibliothèqueEssai d;
    RemplitDossier(d);
    ListeChoix types;
    Frm_CalculsPlancher f(types);
    f.show();
    VueGrille* v = f.vue(GrillePlancher::Couches);
    // L'éditeur ouvert sur une épaisseur suivra sa case au lieu de se cacher.
    CliqueCase(f, GrillePlancher::Couches, 8, 2);
    ASSERT_TRUE(f.éditeur()->isVisible());
    v->resize(v->width(), 90); // assez petite pour défiler
    Grille& g = f.calculs().feuille;
    g.fixeLigneHaut(1);
    v->rafraîchit();
    Molette(v, -60); // un demi-cran ne fait rien
    EXPECT_EQ(g.ligneHaut(), 1);
    Molette(v, -60);
    EXPECT_EQ(g.ligneHaut(), 4);
    Molette(v, -120);
    EXPECT_EQ(g.ligneHaut(), 7);
    // La case de l'éditeur (ligne 8) est en vue : l'éditeur est posé dessus.
    EXPECT_TRUE(f.éditeur()->isVisible());
    EXPECT_EQ(f.éditeur()->geometry().topLeft(),
              f.éditeur()->parentWidget()->mapFromGlobal(v->mapToGlobal(v->rectangleCellule(8, 2).topLeft())));
    Molette(v, 240);
    EXPECT_EQ(g.ligneHaut(), 1);
    EXPECT_TRUE(f.calculs().éditeur.visible);
}

TEST(FrmCalculsPlancher, CochesNomsEtValidation)
{
    BibliothèqueEssai d;
    RemplitDossier(d);
    ListeChoix types;
    Frm_CalculsPlancher f(types);
    f.show();

    // Cocher la position coche le revêtement et ses planchers, en rouge.
    Élément(f, TerrePlein)->setCheckState(0, Qt::Checked);
    EXPECT_EQ(Élément(f, "Carrelage")->checkState(0), Qt::Checked);
    EXPECT_EQ(Élément(f, "Dalle A")->checkState(0), Qt::Checked);
    EXPECT_EQ(Élément(f, "Dalle A")->foreground(0).color(), QColor(255, 0, 0));
    Élément(f, "Dalle B")->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(Élément(f, "Carrelage")->checkState(0), Qt::Unchecked);
    EXPECT_EQ(Élément(f, "Dalle B")->foreground(0).color(), QColor(0, 0, 0));

    // Un revêtement ajouté puis nommé en place : le dossier est créé.
    CliqueNoeud(f, Intermédiaire);
    ASSERT_TRUE(f.boutonAjouter()->isVisible());
    EXPECT_EQ(f.boutonAjouter()->text(), u"Ajouter un revêtement.");
    f.boutonAjouter()->click();
    QTreeWidgetItem* nouveau = Élément(f, "Revêtement ");
    ASSERT_TRUE(nouveau);
    EXPECT_TRUE(nouveau->flags() & Qt::ItemIsEditable);
    EXPECT_FALSE(Élément(f, TerrePlein)->flags() & Qt::ItemIsEditable);
    nouveau->setText(0, "Moquette");
    EXPECT_TRUE(QFileInfo(d.chemin("Planchers Chauffants/Intermédiaire entre locaux chauffés/Moquette")).isDir());

    // Valider écrit Planchers.ini (Dalle A cochée) et ferme la fenêtre.
    f.boutonValider()->click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_FALSE(f.isVisible());
    const QList<EnregistrementPlanchersIni> choix = LitPlanchersIni(d.lit("Planchers.ini"));
    ASSERT_EQ(choix.size(), 1);
    EXPECT_EQ(choix.at(0).nom(), u"Dalle A");
    EXPECT_EQ(types.entrées, QStringList{"Dalle A"});
}

} // namespace essai_frm_calculs_plancher
