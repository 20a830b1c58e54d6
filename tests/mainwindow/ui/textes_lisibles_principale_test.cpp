// Textes de la fenêtre principale et des fenêtres qu'elle ouvre, sur une vraie étude (le
// dessin de la maison des essais des fenêtres) et les données livrées :
//
// - la ligne « Sol » de la grille des propriétés d'une pièce sous plancher chauffant nomme
//   son type de plancher tel qu'on l'a choisi dans le dialogue de la pièce, pour chacun
//   des revêtements livrés que les dossiers « Carrelage sur terre-plein », « Parquet sur
//   terre-plein » et « Carrelage sur sous-sol » portent (le plus long nom de la
//   bibliothèque des planchers parmi eux) : rien n'en est coupé à son début, ce que le
//   détecteur des textes coupés ne peut voir quand le texte est coupé avant d'être écrit ;
//   et aucun texte de la fenêtre n'est coupé ;
// - le « Paramétrage » et le dialogue des pièces, ouverts par leurs boutons, ne montrent
//   aucun bouton muet : chaque bouton montré a une légende ou une infobulle.

#include "fenetres_programmes.h"
#include "mene_dialogues.h"

#include "commun/textes_coupes.h"
#include "core/dossier_programme.h"
#include "core/enregistrement_piece.h"
#include "floorheating/ui/frm_calculs_plancher.h"
#include "identification/ui/frm_pieces_identification.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>

namespace essai_textes_lisibles_principale {

namespace {

// Le revêtement livré de chaque dossier nommé : le nom de son fichier, sans « .txt » (le
// plus long quand le dossier en a plusieurs).
QStringList RevêtementsLivrés(const QStringList& dossiers)
{
    QStringList noms;
    for (const QString& dossier : dossiers) {
        QString plusLong;
        QDirIterator it(DossierProgramme::racine() + QStringLiteral("/Planchers Chauffants"), {QStringLiteral("*.txt")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo fichier(it.next());
            if (fichier.dir().dirName() == dossier && fichier.completeBaseName().size() > plusLong.size())
                plusLong = fichier.completeBaseName();
        }
        EXPECT_FALSE(plusLong.isEmpty()) << dossier.toStdString();
        noms << plusLong;
    }
    return noms;
}

// Dans la fenêtre des types de plancher : les revêtements cochés, puis « Valider les
// planchers sélectionnés ».
void CochePlanchers(Frm_CalculsPlancher& fenêtre, const QStringList& revêtements)
{
    for (const QString& nom : revêtements) {
        const QList<QTreeWidgetItem*> trouvés = fenêtre.arbre()->findItems(nom, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(trouvés.size(), 1) << nom.toStdString();
        trouvés.first()->setCheckState(0, Qt::Checked);
    }
    QTest::mouseClick(fenêtre.boutonValider(), Qt::LeftButton);
}

// Les valeurs des lignes de la grille des propriétés qui portent ce libellé.
QStringList Lignes(const Etude& étude, const QString& libellé)
{
    const Grille& g = étude.FeuillePropriétés;
    QStringList valeurs;
    for (int l = 0; l < g.lignes(); ++l)
        if (g.texte(l, 0) == libellé)
            valeurs << g.texte(l, 1);
    return valeurs;
}

// Les boutons montrés qui ne disent rien : ni légende, ni infobulle.
QStringList BoutonsMuets(QWidget& fenêtre)
{
    QStringList muets;
    for (QAbstractButton* b : fenêtre.findChildren<QAbstractButton*>()) {
        if (!b->isVisible() || b->objectName().startsWith(QLatin1String("qt_")))
            continue;
        QString légende = b->text();
        légende.remove(u'&');
        if (légende.trimmed().isEmpty() && b->toolTip().trimmed().isEmpty())
            muets << textes_coupes::nomContrôle(b, &fenêtre);
    }
    return muets;
}

} // namespace

TEST(TextesLisiblesPrincipale, LigneSolDuTypeDePlancherChoisi)
{
    BancFenêtres b;
    MèneDialogues dialogues;
    const QStringList revêtements = RevêtementsLivrés(
        {QStringLiteral("Carrelage sur terre-plein"), QStringLiteral("Parquet sur terre-plein"),
         QStringLiteral("Carrelage sur sous-sol")});
    ASSERT_EQ(revêtements.size(), 3);
    EXPECT_TRUE(revêtements.contains(QStringLiteral("Parquet chêne 14 - chape 50 - PUR 80 - terre-plein")));

    // « Plancher chauffant » coché à la souris.
    QCheckBox* plancher = b.fenêtre.findChild<QCheckBox*>(QStringLiteral("Check1"));
    ASSERT_NE(plancher, nullptr);
    QTest::mouseClick(plancher, Qt::LeftButton);
    ASSERT_TRUE(plancher->isChecked());

    // Le dialogue de la pièce ouvert par « Propriétés » : la première fois, les trois
    // revêtements cochés par son « + » ; chaque fois, l'un d'eux choisi.
    dialogues.planchers = [&](Frm_CalculsPlancher& w) { CochePlanchers(w, revêtements); };
    for (const QString& revêtement : revêtements) {
        SCOPED_TRACE(revêtement.toStdString());
        dialogues.pièce = [&](Frm_PiecesIdentification& p) {
            if (p.typePlancher()->findText(revêtement) < 0)
                QTest::mouseClick(p.boutonTypesPlancher(), Qt::LeftButton);
            Choisit(p.typePlancher(), revêtement);
        };
        ASSERT_NO_FATAL_FAILURE(b.principal.propriétésDe(DansLeSéjourDeLaMaison.x(), DansLeSéjourDeLaMaison.y()));
        b.principal.touche(Qt::Key_Escape);

        // Un clic dans la pièce : sa ligne « Sol » nomme le revêtement choisi, entier.
        b.principal.clic(DansLeSéjourDeLaMaison.x(), DansLeSéjourDeLaMaison.y());
        EXPECT_EQ(Lignes(b.étude, QStringLiteral("Sol")), QStringList{revêtement});
        EXPECT_EQ(ListeTextesCoupés(TextesCoupés(&b.fenêtre)), QString());
    }
    EXPECT_EQ(dialogues.planchersMenés, 1);
    EXPECT_EQ(dialogues.piècesMenées, 3);
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

TEST(TextesLisiblesPrincipale, ChaqueBoutonDitCeQuIlFait)
{
    BancFenêtres b;
    // Le « Paramétrage », par son bouton.
    auto* paramétrage = b.fenêtre.findChild<QPushButton*>(QStringLiteral("Command3"));
    ASSERT_NE(paramétrage, nullptr);
    EXPECT_TRUE(ExamineModale([paramétrage] { paramétrage->click(); },
                              [](QWidget& w) {
                                  EXPECT_EQ(BoutonsMuets(w), QStringList());
                                  EXPECT_EQ(ListeTextesCoupés(TextesCoupés(&w)), QString());
                              },
                              "Frm_Parametrage"));
    // Le dialogue de la pièce, par « Propriétés » après un clic en elle.
    b.principal.clic(DansLeSéjourDeLaMaison.x(), DansLeSéjourDeLaMaison.y());
    auto* propriétés = b.fenêtre.findChild<QPushButton*>(QStringLiteral("Command4"));
    ASSERT_TRUE(propriétés && propriétés->isVisible());
    EXPECT_TRUE(ExamineModale([propriétés] { propriétés->click(); },
                              [](QWidget& w) {
                                  EXPECT_EQ(BoutonsMuets(w), QStringList());
                                  EXPECT_EQ(ListeTextesCoupés(TextesCoupés(&w)), QString());
                              },
                              "Frm_PiecesIdentification"));
}

} // namespace essai_textes_lisibles_principale
