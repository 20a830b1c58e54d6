// Les fenêtres du catalogue et des sélecteurs, sous la plate-forme hors écran : ce que
// l'utilisateur voit et ce que ses clics et ses touches écrivent dans la feuille.

#include "components/catalogue_composants.h"
#include "components/choix_options.h"
#include "components/lame_air.h"
#include "components/resistance_superficielle.h"
#include "components/ui/frm_composants.h"
#include "components/ui/frm_lame_air_resistance.h"
#include "components/ui/frm_resistance_superficielle.h"
#include "components/ui/frm_uvitrages.h"
#include "core/messages.h"

#include "commun/application_test.h"
#include "commun/utilisateur_ordinaire.h"
#include "components/catalogue_essai.h"
#include "components/feuille_essai.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

using C = ChampFeuilleU;

struct BancFrmComposants {
    CatalogueEssai disque;
    FeuilleEssai feuille;
    MessagesScriptés messages;
    std::unique_ptr<Frm_Composants> fenêtre;

    BancFrmComposants()
    {
        ApplicationDeTest();
        disque.composant("Isolants/Laines/Laine 035.txt",
                         Valeurs("Essai", "10 à 200", "0.035", "1030", "1", "1", "Deux\nlignes"));
        disque.crée("Lame d'air");
        feuille.fixeTexte(3, C::Code, "A1");
        feuille.clic(5);
        fenêtre = std::make_unique<Frm_Composants>(feuille, messages, disque.dossier);
        fenêtre->show();
        QCoreApplication::processEvents();
    }
    void clic(const QString& relatif)
    {
        QTreeWidgetItem* e = nullptr;
        const QString chemin = fenêtre->logique().dossier() + '/' + relatif;
        for (int i = 0; i < fenêtre->logique().arbre().taille(); ++i)
            if (fenêtre->logique().arbre().chemin(i) == chemin)
                e = fenêtre->élément(i);
        ASSERT_NE(e, nullptr) << relatif.toStdString();
        for (QTreeWidgetItem* p = e->parent(); p; p = p->parent())
            p->setExpanded(true);
        QTreeWidget* arbre = fenêtre->arbre();
        arbre->scrollToItem(e);
        QTest::mouseClick(arbre->viewport(), Qt::LeftButton, {}, arbre->visualItemRect(e).center());
    }
};

} // namespace

TEST(FrmComposants, ChargementEtComposantMontré)
{
    BancFrmComposants b;
    EXPECT_EQ(b.fenêtre->windowTitle(), "Catalogue des composants de parois.");
    QTreeWidget* arbre = b.fenêtre->arbre();
    ASSERT_EQ(arbre->topLevelItemCount(), 1);
    // La racine se montre sous son nom, non sous le chemin du dossier.
    EXPECT_EQ(arbre->topLevelItem(0)->text(0), "Composants");
    EXPECT_TRUE(arbre->topLevelItem(0)->isExpanded());
    EXPECT_EQ(b.fenêtre->légende(0)->text(), "Sélectionner un composant.");
    EXPECT_FALSE(b.fenêtre->bouton(1)->isVisible());
    EXPECT_FALSE(b.fenêtre->bouton(2)->isVisible());
    EXPECT_TRUE(b.fenêtre->bouton(4)->isVisible());
    // « Rechercher » n'est qu'une invite : la boîte est vide.
    EXPECT_EQ(b.fenêtre->recherche()->text(), "");
    EXPECT_EQ(b.fenêtre->recherche()->placeholderText(), "Rechercher");

    b.clic("Isolants/Laines/Laine 035");
    EXPECT_EQ(b.fenêtre->légende(4)->text(), "Masse volumique sèche (kg/m³) : ");
    EXPECT_TRUE(b.fenêtre->caseValeur(5)->isVisible());
    EXPECT_EQ(b.fenêtre->texteCase(5), "0.035");
    EXPECT_EQ(b.fenêtre->texteCase(9), "Deux\nlignes");
    EXPECT_TRUE(b.fenêtre->bouton(1)->isVisible());
    EXPECT_EQ(b.fenêtre->bouton(1)->text(), "Modifier");
    EXPECT_EQ(b.feuille.texte(5, C::Composant), "Laine 035");
    QDir().mkpath(QStringLiteral(OMBRELIS_ARTEFACTS));
    EXPECT_TRUE(b.fenêtre->grab().save(QStringLiteral(OMBRELIS_ARTEFACTS "/catalogue_composant.png")));
    // La case montre la valeur à la manière d'une étiquette, à la droite de sa légende.
    auto* lambda = qobject_cast<QLineEdit*>(b.fenêtre->caseValeur(5));
    ASSERT_NE(lambda, nullptr);
    EXPECT_TRUE(lambda->isReadOnly());
    EXPECT_GT(lambda->x(), b.fenêtre->légende(5)->x() + b.fenêtre->légende(5)->width() - 1);

    // « Modifier » : les cases se saisissent ; un nouveau nom ajoute un composant.
    QTest::mouseClick(b.fenêtre->bouton(1), Qt::LeftButton);
    EXPECT_EQ(b.fenêtre->bouton(1)->text(), "Enregistrer");
    EXPECT_FALSE(lambda->isReadOnly());
    b.fenêtre->fixeTexteCase(2, "Laine 032");
    b.fenêtre->fixeTexteCase(5, "0.032");
    // Une recherche sans résultat ne reprend pas ce qui a été tapé.
    b.fenêtre->recherche()->setText("introuvable");
    EXPECT_EQ(b.fenêtre->texteCase(2), "Laine 032");
    QTest::mouseClick(b.fenêtre->bouton(1), Qt::LeftButton);
    EXPECT_TRUE(b.messages.montrés().isEmpty());
    EXPECT_EQ(LitComposant(b.disque.lit("Isolants/Laines/Laine 032.txt")).valeurs[2], "0.032");
    EXPECT_EQ(b.fenêtre->bouton(1)->text(), "Modifier");
    EXPECT_FALSE(b.fenêtre->caseValeur(5)->isVisible());

    // La recherche choisit le premier nœud trouvé ; Entrée le prend.
    b.fenêtre->recherche()->setText("032");
    EXPECT_EQ(b.feuille.texte(5, C::Composant), "Laine 035");
    EXPECT_EQ(b.fenêtre->arbre()->currentItem()->text(0), "Laine 032");
    QTest::keyClick(b.fenêtre->recherche(), Qt::Key_Return);
    EXPECT_EQ(b.feuille.texte(5, C::Composant), "Laine 032");

    // « Valider » cache la fenêtre sans la décharger.
    QTest::mouseClick(b.fenêtre->bouton(4), Qt::LeftButton);
    EXPECT_FALSE(b.fenêtre->isVisible());
    EXPECT_FALSE(b.fenêtre->àDécharger());
}

TEST(FrmComposants, LePanneauDesLamesDairEstMontréSurLeCatalogue)
{
    BancFrmComposants b;
    b.clic("Lame d'air");
    Frm_LameAirResistance* panneau = b.fenêtre->panneauLameAir();
    ASSERT_NE(panneau, nullptr);
    EXPECT_TRUE(panneau->isVisible());
    EXPECT_GE(panneau->x(), b.fenêtre->arbre()->width() - 40);
    EXPECT_LE(panneau->geometry().right(), b.fenêtre->width());
    EXPECT_EQ(panneau->résultat(1)->text(), "0.18");
    EXPECT_FALSE(panneau->résultat(1)->isEnabled());
    EXPECT_TRUE(panneau->option(0)->isChecked());
    EXPECT_EQ(b.feuille.texte(5, C::Résistance), "0.180");
    EXPECT_EQ(b.feuille.recalculs.size(), 1);

    // L'épaisseur tapée est écrite à chaque caractère ; Entrée fait recalculer.
    QLineEdit* épaisseur = panneau->épaisseur();
    épaisseur->setFocus();
    épaisseur->selectAll();
    QTest::keyClicks(épaisseur, "0,3");
    EXPECT_EQ(b.feuille.texte(5, C::Épaisseur), "0.300");
    EXPECT_EQ(panneau->résultat(0)->text(), "0.16");
    EXPECT_EQ(b.feuille.recalculs.size(), 1);
    QTest::keyClick(épaisseur, Qt::Key_Return);
    EXPECT_EQ(b.feuille.recalculs.size(), 2);
    QTest::mouseClick(panneau->option(1), Qt::LeftButton, {}, QPoint(8, panneau->option(1)->height() / 2));
    EXPECT_EQ(panneau->résultat(1)->text(), "0.09");
    EXPECT_EQ(b.feuille.texte(5, C::Composant), "Lame d'air verticale faiblement ventilée, flux horizontal");
    EXPECT_EQ(b.feuille.recalculs.size(), 3);
    QDir().mkpath(QStringLiteral(OMBRELIS_ARTEFACTS));
    EXPECT_TRUE(b.fenêtre->grab().save(QStringLiteral(OMBRELIS_ARTEFACTS "/catalogue_lame_air.png")));

    // « Valider » du panneau ferme le panneau et décharge le catalogue.
    QTest::mouseClick(panneau->boutonValider(), Qt::LeftButton);
    EXPECT_EQ(b.fenêtre->panneauLameAir(), nullptr);
    EXPECT_TRUE(b.fenêtre->àDécharger());
    EXPECT_FALSE(b.fenêtre->isVisible());

    // Un clic sur un autre nœud ferme le panneau.
    BancFrmComposants c;
    c.clic("Lame d'air");
    ASSERT_NE(c.fenêtre->panneauLameAir(), nullptr);
    c.clic("Isolants");
    QCoreApplication::processEvents();
    EXPECT_EQ(c.fenêtre->panneauLameAir(), nullptr);
}

TEST(FrmComposants, SupprimerDemandeOuiOuNon)
{
    BancFrmComposants b;
    b.clic("Isolants/Laines/Laine 035");
    b.messages.prévoit(RéponseMessage::Non);
    QTest::mouseClick(b.fenêtre->bouton(2), Qt::LeftButton);
    ASSERT_EQ(b.messages.montrés().size(), 1);
    EXPECT_EQ(b.messages.montrés()[0].boutons, BoutonsMessage::OuiNonDéfautNon);
    EXPECT_TRUE(b.disque.existe("Isolants/Laines/Laine 035.txt"));
    b.messages.prévoit(RéponseMessage::Oui);
    QTest::mouseClick(b.fenêtre->bouton(2), Qt::LeftButton);
    EXPECT_FALSE(b.disque.existe("Isolants/Laines/Laine 035.txt"));
    EXPECT_EQ(b.fenêtre->légende(0)->text(), "Sélectionner un composant.");
}

// « Enregistrer » dans un catalogue où un dossier ne peut pas être créé (dossier en lecture
// seule) : le message nomme le dossier et la cause, pas le nom tapé ; rien n'est créé, la
// fenêtre reste en édition avec ce qui a été tapé, et le même « Enregistrer » écrit quand le
// dossier redevient permis. Un nom aux caractères interdits reste refusé comme tel. En
// superutilisateur, le geste est fait en utilisateur ordinaire (il passerait outre les droits).
TEST(FrmComposants, UnDossierQuiNePeutPasÊtreCrééDitSaCause)
{
    struct Cas {
        const char* quoi;
        QString verrouillé; // le dossier mis en lecture seule, relatif au catalogue
        QStringList noms;   // catégorie, variété, composant tapés
        QString message;    // %1 : le dossier du catalogue
    };
    const Cas cas[] = {
        {"une catégorie nouvelle, le catalogue en lecture seule", "",
         {"Plâtres et enduits", "Plaques de plâtre", "Plaque de plâtre standard BA13"},
         "Impossible de créer le dossier « %1/Plâtres et enduits » (la création d'un dossier dans « %1 » n'est pas "
         "permise)."},
        {"une variété nouvelle, sa catégorie en lecture seule", "Isolants",
         {"Isolants", "Bétons de granulats courants", "Laine 035"},
         "Impossible de créer le dossier « %1/Isolants/Bétons de granulats courants » (la création d'un dossier dans "
         "« %1/Isolants » n'est pas permise)."},
        {"une variété aux caractères interdits : son nom est refusé", "Isolants", {"Isolants", "Laines/Bois", "Laine 035"},
         "Nom de variété erroné.\nVeuillez n'utiliser que des caractères autorisés."},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        BancFrmComposants b;
        const QString verrouillé = QDir::cleanPath(b.disque.dossier + u'/' + c.verrouillé);
        b.clic("Isolants/Laines/Laine 035");
        QTest::mouseClick(b.fenêtre->bouton(1), Qt::LeftButton);
        ASSERT_EQ(b.fenêtre->bouton(1)->text(), "Enregistrer");
        for (int i = 0; i < 3; ++i) {
            auto* saisie = qobject_cast<QLineEdit*>(b.fenêtre->caseValeur(i));
            ASSERT_NE(saisie, nullptr) << i;
            // Tapé caractère par caractère, les accents compris.
            saisie->setFocus();
            saisie->selectAll();
            QTest::keyClick(saisie, Qt::Key_Delete);
            for (const QChar lettre : c.noms[i]) {
                QTest::sendKeyEvent(QTest::Press, saisie, Qt::Key_unknown, QString(lettre), Qt::NoModifier);
                QTest::sendKeyEvent(QTest::Release, saisie, Qt::Key_unknown, QString(lettre), Qt::NoModifier);
            }
        }
        const QStringList avant = b.disque.contenu();
        UtilisateurOrdinaire::Appartient(b.disque.temporaire.path());
        QFile::setPermissions(verrouillé, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                                              | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther);
        {
            UtilisateurOrdinaire ordinaire;
            ASSERT_TRUE(ordinaire.ordinaire());
            QTest::mouseClick(b.fenêtre->bouton(1), Qt::LeftButton);
        }
        QFile::setPermissions(verrouillé, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        ASSERT_EQ(b.messages.montrés().size(), 1) << b.messages.textes().join(u'\n').toStdString();
        const MessageMontré& m = b.messages.montrés()[0];
        EXPECT_EQ(m.texte, c.message.contains(u"%1") ? c.message.arg(b.disque.dossier) : c.message);
        EXPECT_EQ(m.icône, IcôneMessage::Critique);
        EXPECT_EQ(m.titre, "Vestrane");
        EXPECT_EQ(b.disque.contenu(), avant);
        EXPECT_EQ(b.fenêtre->bouton(1)->text(), "Enregistrer");
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(b.fenêtre->texteCase(i), c.noms[i]) << i;
        if (c.message.contains(u"%1")) {
            // Le dossier permis de nouveau, le même « Enregistrer » écrit.
            b.messages.vide();
            QTest::mouseClick(b.fenêtre->bouton(1), Qt::LeftButton);
            EXPECT_TRUE(b.messages.montrés().isEmpty()) << b.messages.textes().join(u'\n').toStdString();
            EXPECT_TRUE(b.disque.existe(c.noms.join(u'/') + ".txt"));
        }
    }
}

TEST(FrmResistanceSuperficielle, PréréglageSaisieEtValider)
{
    ApplicationDeTest();
    FeuilleEssai feuille;
    MessagesScriptés messages;
    feuille.fixeTexte(7, C::Composant, "Résistance d'entrée mur extérieur");
    feuille.clic(7);
    Frm_ResistanceSuperficielle f(feuille, messages);
    f.show();
    QCoreApplication::processEvents();
    // Un titre qui dit le calcul ; les résultats (hro, hr, ha, Rs) se lisent sans se taper ;
    // le vent ne compte pas sur une face intérieure.
    EXPECT_EQ(f.windowTitle(), "Calcul d'une résistance superficielle");
    EXPECT_EQ(f.entête()->text(), "Calcul d'une résistance superficielle de face intérieure :");
    EXPECT_EQ(f.boîte(6)->text(), "0.131");
    EXPECT_FALSE(f.boîte(4)->isEnabled());
    for (int i : {1, 3, 5, 6}) {
        EXPECT_TRUE(f.boîte(i)->isEnabled()) << i;
        EXPECT_TRUE(f.boîte(i)->isReadOnly()) << i;
    }
    for (int i : {0, 2})
        EXPECT_FALSE(f.boîte(i)->isReadOnly()) << i;
    EXPECT_EQ(f.boîte(0)->toolTip(), "Dans les règles Th-U, Tm est pris égal à 0°C.");

    // Un clic dans une case ne fait que placer le curseur : la fenêtre reste, rien ne change.
    for (int i : {0, 2, 1, 3, 5, 6}) {
        QTest::mouseClick(f.boîte(i), Qt::LeftButton);
        EXPECT_TRUE(f.isVisible()) << i;
    }
    EXPECT_EQ(f.boîte(6)->text(), "0.131");

    // Tm = 10 : recalcul à chaque changement.
    f.boîte(0)->selectAll();
    QTest::keyClicks(f.boîte(0), "10");
    EXPECT_EQ(f.boîte(6)->text(), "0.140");
    // L'émissivité seule ne recalcule qu'à Entrée ; la virgule est décimale.
    f.boîte(2)->selectAll();
    QTest::keyClicks(f.boîte(2), "0,5");
    EXPECT_EQ(f.boîte(6)->text(), "0.140");
    QTest::keyClick(f.boîte(2), Qt::Key_Return);
    EXPECT_EQ(f.boîte(3)->text(), "2.57");
    EXPECT_EQ(f.boîte(6)->text(), "0.197");
    QTest::mouseClick(f.boutonValider(), Qt::LeftButton);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(feuille.texte(7, C::RésistanceSuperficielle), "0.197");
    EXPECT_EQ(feuille.texte(7, C::Résistance), "0.197");
    EXPECT_EQ(feuille.recalculs.size(), 1);
}

TEST(FrmUVitrages, ConductivitéDuSolEtAides)
{
    ApplicationDeTest();
    FeuilleEssai feuille;
    MessagesScriptés messages;
    feuille.fixeTexte(12, C::Composant, LibelléConductivitéSol);
    feuille.clic(12);
    Frm_UVitrages f(feuille, messages);
    EXPECT_EQ(f.windowTitle(), " Vestrane");
    f.prépareConductivitéSol();
    f.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(f.titre()->text(), "Conductivité thermique du sol (W/(m.K)).");
    EXPECT_FALSE(f.dessin()->isVisible());
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(f.option(i)->isVisible(), i <= 3) << i;
        EXPECT_FALSE(f.option(i)->isChecked()) << i;
    }
    EXPECT_EQ(f.option(2)->text(), "roche homogène    : 3.50");
    QTest::mouseClick(f.option(2), Qt::LeftButton, {}, QPoint(f.option(2)->width() - 8, f.option(2)->height() / 2));
    EXPECT_EQ(feuille.texte(12, C::Épaisseur), "3.50");
    EXPECT_EQ(feuille.recalculs.size(), 1);
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(f.àDécharger());
    // Rouverte : aucune option n'est choisie.
    f.show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(f.option(2)->isChecked());
    f.close();
    EXPECT_TRUE(f.àDécharger());
    EXPECT_EQ(feuille.recalculs.size(), 1);

    Frm_UVitrages aide(feuille, messages);
    aide.prépareAideSurfaceVitrage();
    aide.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(aide.dessin()->isVisible());
    EXPECT_EQ(aide.titre()->text(), "Surface de la menuiserie.");
    EXPECT_TRUE(aide.aide()->toPlainText().startsWith("Entrez la surface de vitrage (bleu), dans la colonne 8.\n"));
    for (int i = 0; i < 9; ++i)
        EXPECT_FALSE(aide.option(i)->isVisible());
}
