// Les fenêtres des fenêtres et des ponts thermiques, hors écran : la saisie des dimensions
// d'une baie, une bibliothèque des parties de fenêtre, la bibliothèque des ponts thermiques.

#include "core/fichiers.h"
#include "core/messages.h"
#include "core/ui/messages_qt.h"
#include "openings/arbre_ponts.h"
#include "openings/etude_ouvertures.h"
#include "openings/saisie_fenetre.h"
#include "openings/table_pont.h"
#include "openings/ui/frm_fenetres_donnees.h"
#include "openings/ui/frm_fenetres_saisies.h"
#include "openings/ui/frm_ponts_thermiques.h"
#include "openings/ui/frm_uvitrages_1.h"

#include "commun/application_test.h"
#include "openings/port_bloc_note.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

constexpr Couleur Séparation = RVB(0xDD, 0xEB, 0xF7);

TEST(FenetresOuvertures, SaisieDesDimensions)
{
    ApplicationDeTest();
    QTemporaryDir dossier;
    PortBlocNoté bloc;
    MessagesScriptés messages;
    MémoireSaisieFenêtre mémoire;
    Frm_FenetresSaisies f(bloc, messages, mémoire, dossier.filePath("FenêtreSaisieValeurs.txt"), QString());
    EXPECT_EQ(f.caseCalculée(0)->text(), "Faux"); // rien de gardé : « Faux »
    const auto tape = [](QLineEdit* boîte, const QString& texte) {
        boîte->setFocus();
        boîte->selectAll();
        QTest::keyClicks(boîte, texte);
        QTest::keyClick(boîte, Qt::Key_Return);
    };
    const char* valeurs[] = {"1", "1.00", "1.25", "0.25", "0", "0", "0.07", "0.10"};
    for (int i = 0; i < 8; ++i)
        tape(f.caseSaisie(i), QString::fromUtf8(valeurs[i]));
    EXPECT_EQ(f.caseCalculée(0)->text(), "0.286");
    EXPECT_EQ(f.caseCalculée(1)->text(), "0.714");
    EXPECT_EQ(f.ouvrant()->text(), "0.89");
    EXPECT_FALSE(f.schéma()->pixmap().isNull());
    // La surface d'ouvrant : une formule à la virgule décimale est calculée et gardée au
    // masque ; « abc » est refusé par un message qui nomme la case, qui reprend sa valeur.
    tape(f.ouvrant(), QStringLiteral("1,25*0,714"));
    EXPECT_EQ(f.ouvrant()->text(), "0.89");
    tape(f.ouvrant(), QStringLiteral("1,2*0,8"));
    EXPECT_EQ(f.ouvrant()->text(), "0.96");
    EXPECT_TRUE(messages.montrés().isEmpty());
    tape(f.ouvrant(), QStringLiteral("abc"));
    ASSERT_EQ(messages.montrés().size(), 1);
    EXPECT_TRUE(messages.montrés().front().texte.startsWith(
        "« Surface totale d'ouvrant (m²) » : « abc » n'est ni un nombre ni un calcul."))
        << messages.montrés().front().texte.toStdString();
    EXPECT_EQ(f.ouvrant()->text(), "0.96");
    // Une largeur à la virgule se calcule comme au point ; un vantail et demi est refusé.
    tape(f.caseSaisie(1), QStringLiteral("1,00"));
    EXPECT_EQ(f.caseSaisie(1)->text(), "1.00");
    EXPECT_EQ(f.caseCalculée(0)->text(), "0.286");
    tape(f.caseSaisie(0), QStringLiteral("1,5"));
    ASSERT_EQ(messages.montrés().size(), 2);
    EXPECT_TRUE(messages.montrés().back().texte.startsWith("« Nombre de vantaux » : 1.5 n'est pas un nombre entier."));
    EXPECT_EQ(f.caseSaisie(0)->text(), "1");
    EXPECT_EQ(f.caseCalculée(0)->text(), "0.286");
    messages.vide();
    // Sans genre, « Valider » refuse.
    f.valider()->click();
    ASSERT_EQ(messages.montrés().size(), 1);
    EXPECT_EQ(f.result(), QDialog::Rejected);
    f.genre(0)->click();
    f.valider()->click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(bloc.texte(10, 1), "FE. 1.00 x 1 et coffre VR");
    EXPECT_EQ(bloc.texte(15, 0), "Vrai$1$0.25$0$0$0$0");
    EXPECT_EQ(bloc.appels.first(), "retire 20 4"); // l'allège d'abord, puis l'imposte
}

TEST(FenetresOuvertures, BibliothequeDesVitrages)
{
    ApplicationDeTest();
    QTemporaryDir dossier;
    ASSERT_TRUE(EnregistreFichier(dossier.filePath("Vitrages.txt"),
                                  "\"Simple\t0.004\t0.85\t5.8\t0.90\t\"\r\n\"Double\t0.024\t0.76\t2.7\t0.81\t\"\r\n"
                                  "\"Triple\t0.036\t0.50\t0.7\t0.72\t\"\r\n"));
    PortBlocNoté bloc;
    bloc.fixeTexte(10, 6, "Coefficient surfacique du vitrage (Ug) :");
    MessagesScriptés messages;
    Frm_UVitrages_1 f(bloc, messages, dossier.path());
    ASSERT_TRUE(f.aUnGenre());
    // Trié à l'ouverture sur TL, décroissant.
    EXPECT_EQ(f.grille()->item(0, 0)->text(), "Simple");
    EXPECT_EQ(f.grille()->item(2, 0)->text(), "Triple");
    f.trie(3); // croissant sur Ug
    EXPECT_EQ(f.grille()->item(0, 0)->text(), "Triple");
    f.choisit(1);
    EXPECT_EQ(bloc.texte(10, 9), "2.700");
    EXPECT_EQ(bloc.texte(8, 5), "0.76");
    EXPECT_EQ(bloc.texte(10, 13), "0.81");
    f.grille()->item(5, 0)->setText("Ajouté");
    f.grille()->item(5, 3)->setText("1,1");
    ASSERT_TRUE(f.enregistre());
    QString contenu;
    ASSERT_TRUE(LitFichierTexte(dossier.filePath("Vitrages.txt"), &contenu));
    EXPECT_EQ(contenu.count("\r\n"), 4);
    EXPECT_TRUE(contenu.contains("\"Ajouté\t\t\t1,1\t\t\"\r\n"));
}

// Une bibliothèque écrite à la main avec des virgules décimales : la fenêtre les montre avec
// le point, et triée, ouverte puis validée ou fermée sans rien y changer, elle n'écrit rien et
// ne demande rien.
TEST(FenetresOuvertures, BibliothequeLueAvecDesVirgulesRienNEstEcrit)
{
    ApplicationDeTest();
    QTemporaryDir dossier;
    const QByteArray octets = "\"Simple\t0.004\t0.85\t5.8\t0,90\t\"\r\n\"Double\t0.024\t0.76\t2.7\t0,81\t\"\r\n";
    const QString chemin = dossier.filePath("Vitrages.txt");
    for (const bool valide : {true, false}) {
        SCOPED_TRACE(valide ? "« Valider »" : "Échap");
        ASSERT_TRUE(EnregistreFichier(chemin, octets));
        PortBlocNoté bloc;
        bloc.fixeTexte(10, 6, "Coefficient surfacique du vitrage (Ug) :");
        MessagesScriptés messages;
        Frm_UVitrages_1 f(bloc, messages, dossier.path());
        ASSERT_TRUE(f.aUnGenre());
        EXPECT_EQ(f.grille()->item(0, 4)->text(), "0.90");
        f.trie(4);
        if (valide)
            EXPECT_TRUE(f.enregistre());
        else
            f.reject();
        EXPECT_TRUE(messages.montrés().isEmpty()) << messages.montrés().front().texte.toStdString();
        QByteArray relus;
        ASSERT_TRUE(LitFichier(chemin, &relus));
        EXPECT_EQ(relus, octets);
    }
}

struct BancPonts {
    QTemporaryDir dossier;
    QString racine = dossier.filePath("Ponts Thermiques");
    ÉtudeOuvertures ouvertures;
    MessagesScriptés messages;

    BancPonts()
    {
        ApplicationDeTest();
        TablePont t;
        t.tableau = {"Essai", "3", "3"};
        t.dimensionne();
        t.noms[TablePont::Isolation] = "ITI";
        t.noms[TablePont::Pont] = "Plancher bas";
        t.noms[TablePont::Paroi] = "Mur";
        t.noms[TablePont::Type] = "Tableau";
        t.noms[TablePont::Référence] = "PB-essai";
        t.coin = "z";
        t.plages = {{"0", "à", "10"}, {"10", "à", "20"}, {"20", "à", "30"}};
        t.colonnes = {{"ep", "ep", "ep"}, {"10", "20", "30"}};
        t.valeurs = {{"0.40", "0.30", "0.20"}, {"0.50", "0.60", "0.70"}, {"0.10", "0.20", "0.30"}};
        t.données = {"5", "15", "", ""};
        QDir().mkpath(racine);
        ÉcritTablePont(racine, t, nullptr);
    }
};

TEST(FenetresOuvertures, BibliothequeDesPontsThermiques)
{
    BancPonts b;
    Frm_PontsThermiques f(b.ouvertures, b.messages, b.racine, b.dossier.filePath("Dessins"), Séparation);
    ASSERT_EQ(f.arbre().taille(), 6); // racine, ITI, Plancher bas, Mur, Tableau, PB-essai
    f.ouvreNœud(5);
    EXPECT_TRUE(f.panneau()->isVisibleTo(&f));
    EXPECT_EQ(f.résultat()->text(), "0.35");
    // Les données changent : ψ suit.
    f.donnée(1)->setText("20");
    emit f.donnée(1)->textEdited("20");
    EXPECT_EQ(f.résultat()->text(), "0.30");
    f.donnée(0)->setText("40");
    emit f.donnée(0)->textEdited("40");
    EXPECT_EQ(f.résultat()->text(), "Faux");
    // « Faux » n'est pas retenu.
    f.valide();
    EXPECT_EQ(b.messages.montrés().size(), 1);
    EXPECT_TRUE(f.référenceRetenue().isEmpty());
    f.donnée(0)->setText("15");
    emit f.donnée(0)->textEdited("15");
    f.valide();
    EXPECT_EQ(f.référenceRetenue(), "PB-essai");
    EXPECT_EQ(b.ouvertures.FeuillePontsChoisis.texte(3, 13), "0.60");
    EXPECT_EQ(b.ouvertures.FeuillePontsChoisis.texte(3, 3), "L8");
    EXPECT_EQ(b.ouvertures.FeuillePontsChoisis.texte(3, 0), "0001");
}

TEST(FenetresOuvertures, NomsForgesRefusesEtRacineGardee)
{
    BancPonts b;
    Frm_PontsThermiques f(b.ouvertures, b.messages, b.racine, b.dossier.filePath("Dessins"), Séparation);
    f.ouvreNœud(5);
    f.modifie();
    ASSERT_TRUE(f.enÉdition());
    f.nom(0)->setText("../../dehors");
    f.modifie(); // « Enregistrer » refusé
    ASSERT_EQ(b.messages.montrés().size(), 1);
    EXPECT_EQ(b.messages.montrés().first().texte,
              "Nom de catégorie erroné.\r\nVeuillez n'utiliser que des caractères autorisés.");
    EXPECT_TRUE(f.enÉdition());
    EXPECT_EQ(QDir(b.dossier.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList({"Ponts Thermiques"}));
    f.nom(0)->setText("Autre isolation");
    f.modifie();
    EXPECT_FALSE(f.enÉdition());
    EXPECT_TRUE(QFile::exists(b.racine + "/Autre isolation/Plancher bas/Mur/Tableau/PB-essai.txt"));
    // La racine n'est jamais offerte à la suppression.
    f.ouvreNœud(0);
    EXPECT_FALSE(f.bouton(2)->isEnabled());
    f.supprime();
    EXPECT_TRUE(QDir(b.racine).exists());
    EXPECT_EQ(b.messages.montrés().size(), 1);
}

// « Supprimer », dans une vraie boîte : la question nomme ce qu'elle effacerait, et Entrée, le
// bouton par défaut, n'efface rien ; seul « OK » cliqué efface. (Entrée effaçait la table,
// que la boîte ne nommait pas.)
TEST(FenetresOuvertures, SupprimerNommeCeQuIlEffaceEtEntreeNEffaceRien)
{
    struct Cas {
        const char* quoi;
        int nœud;
        QString chemin;   // sous la racine
        QString question;
    };
    const Cas cas[] = {
        {"la table", 5, "ITI/Plancher bas/Mur/Tableau/PB-essai.txt",
         "Attention, Effacement irrémédiable du fichier.\n\n« Ponts Thermiques/ITI/Plancher bas/Mur/Tableau/"
         "PB-essai.txt » sera effacé."},
        {"un dossier", 4, "ITI/Plancher bas/Mur/Tableau",
         "Attention, Effacement irrémédiable du dossier.\n\n« Ponts Thermiques/ITI/Plancher bas/Mur/Tableau » sera "
         "effacé avec tout ce qu'il contient."},
    };
    for (const Cas& c : cas) {
        for (const bool entrée : {true, false}) {
            SCOPED_TRACE(std::string(c.quoi) + (entrée ? " : Entrée" : " : OK cliqué"));
            BancPonts b;
            MessagesQt boîtes;
            Frm_PontsThermiques f(b.ouvertures, boîtes, b.racine, b.dossier.filePath("Dessins"), Séparation);
            f.show();
            f.ouvreNœud(c.nœud);
            QApplication::processEvents();
            ASSERT_TRUE(f.bouton(2)->isEnabled());
            const QString chemin = b.racine + u'/' + c.chemin;
            ASSERT_TRUE(QFileInfo::exists(chemin));
            QString vue;
            QString défaut;
            QTimer minuterie;
            int essais = 0;
            QObject::connect(&minuterie, &QTimer::timeout, [&] {
                auto* boîte = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!boîte) {
                    if (++essais > 500)
                        minuterie.stop();
                    return;
                }
                minuterie.stop();
                vue = boîte->text();
                défaut = boîte->defaultButton() ? boîte->defaultButton()->text() : QString();
                if (entrée) {
                    QWidget* focus = QApplication::focusWidget();
                    QTest::keyClick(focus && boîte->isAncestorOf(focus) ? focus : static_cast<QWidget*>(boîte),
                                    Qt::Key_Return);
                } else {
                    for (QAbstractButton* bouton : boîte->buttons())
                        if (bouton->text() == u"OK")
                            bouton->click();
                }
            });
            minuterie.start(10);
            QTest::mouseClick(f.bouton(2), Qt::LeftButton);
            EXPECT_EQ(vue, c.question);
            EXPECT_EQ(défaut, u"Annuler");
            EXPECT_EQ(QFileInfo::exists(chemin), entrée);
        }
    }
}

} // namespace

namespace {

TEST(FenetresOuvertures, AncienneFeuilleDesDimensions)
{
    ApplicationDeTest();
    MessagesScriptés messages;
    Frm_FenetresDonnees f(messages);
    // Calculée dès l'ouverture : les cases calculées montrent ce que les dimensions donnent
    // (et non plus leur texte de conception, « 0.10 », qu'aucun calcul n'avait donné) ;
    // elles ne se tapent pas.
    EXPECT_EQ(f.caseTexte(13)->text(), "0.069");
    EXPECT_EQ(f.caseTexte(14)->text(), "1.55");
    EXPECT_EQ(f.caseTexte(15)->text(), "4.480");
    EXPECT_EQ(f.caseTexte(18)->text(), "0.300");
    EXPECT_TRUE(f.caseTexte(13)->isReadOnly());
    // Une formule : Entrée la remplace par sa valeur au masque « #0.00 », le calcul suit.
    const auto tape = [](QLineEdit* boîte, const QString& texte) {
        boîte->setFocus();
        boîte->selectAll();
        QTest::keyClicks(boîte, texte);
        QTest::keyClick(boîte, Qt::Key_Return);
    };
    tape(f.caseTexte(5), QStringLiteral("2*1"));
    EXPECT_EQ(f.caseTexte(5)->text(), "2.00");
    EXPECT_EQ(f.caseTexte(15)->text(), "6.560");
    // La virgule décimale : « 1,6 » de large est 1.6 m, comme « 1.6 » (coffre 1.6 × 0.25).
    tape(f.caseTexte(6), QStringLiteral("1,6"));
    EXPECT_EQ(f.caseTexte(6)->text(), "1.60");
    EXPECT_EQ(f.caseTexte(18)->text(), "0.400");
    // « abc » : refusé par un message qui nomme la case, qui reprend 1.60 ; rien ne change.
    EXPECT_TRUE(messages.montrés().isEmpty());
    tape(f.caseTexte(6), QStringLiteral("abc"));
    ASSERT_EQ(messages.montrés().size(), 1);
    EXPECT_TRUE(messages.montrés().front().texte.startsWith(
        "« Largeur de la baie, (m) » : « abc » n'est ni un nombre ni un calcul."))
        << messages.montrés().front().texte.toStdString();
    EXPECT_EQ(f.caseTexte(6)->text(), "1.60");
    EXPECT_EQ(f.caseTexte(18)->text(), "0.400");
}

} // namespace

namespace {

TEST(FenetresOuvertures, TailleDuTableauEnEdition)
{
    BancPonts b;
    Frm_PontsThermiques f(b.ouvertures, b.messages, b.racine, b.dossier.filePath("Dessins"), Séparation);
    f.ouvreNœud(5);
    f.modifie();
    auto* colonnes = f.findChildren<QLineEdit*>().value(0);
    ASSERT_NE(colonnes, nullptr);
    QLineEdit* m = nullptr;
    QLineEdit* n = nullptr;
    for (QLineEdit* e : f.findChildren<QLineEdit*>()) {
        if (e->toolTip() == "Entrez le nombre de colonnes fixes")
            m = e;
        if (e->toolTip() == "Entrez le nombre de lignes fixes")
            n = e;
    }
    ASSERT_TRUE(m && n);
    // Un nombre de colonnes (1 à 9) ou de lignes (1 à 6) qui se lit donne sa taille au
    // tableau ; un autre, à Entrée, est refusé par un message qui nomme la case, qui reprend
    // la taille d'avant (il n'est plus ramené en silence à 9, 1 ou 6).
    const struct {
        QLineEdit* boîte;
        const char* tapé;
        const char* gardé;
        const char* refus;
    } cas[] = {{m, "12", "3", "« Nombre de colonnes fixes » : 12 n'est pas une valeur possible."},
               {m, "0", "3", "« Nombre de colonnes fixes » : 0 n'est pas une valeur possible."},
               {m, "2,5", "3", "« Nombre de colonnes fixes » : 2.5 n'est pas un nombre entier."},
               {n, "7", "3", "« Nombre de lignes fixes » : 7 n'est pas une valeur possible."},
               {n, "2", "2", ""}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.tapé);
        b.messages.vide();
        c.boîte->setFocus();
        c.boîte->selectAll();
        QTest::keyClicks(c.boîte, QString::fromUtf8(c.tapé));
        QTest::keyClick(c.boîte, Qt::Key_Return);
        EXPECT_EQ(c.boîte->text(), c.gardé);
        if (*c.refus) {
            ASSERT_EQ(b.messages.montrés().size(), 1);
            EXPECT_TRUE(b.messages.montrés().front().texte.startsWith(QString::fromUtf8(c.refus)))
                << b.messages.montrés().front().texte.toStdString();
        } else {
            EXPECT_TRUE(b.messages.montrés().isEmpty());
        }
    }
    EXPECT_EQ(f.valeurs()->columnCount(), 3);
    EXPECT_EQ(f.valeurs()->rowCount(), 2);

    // Un ψ tapé dans le tableau (F2 sur la cellule) : « 0,45 » se garde 0.45 ; « abc » est
    // refusé par un message qui nomme la cellule, qui garde 0.45.
    f.show();
    QApplication::setActiveWindow(&f);
    QApplication::processEvents();
    QTableWidget* psi = f.valeurs();
    const auto tapeCellule = [&](const QString& texte) {
        psi->setFocus();
        psi->setCurrentCell(0, 1);
        QTest::keyClick(psi, Qt::Key_F2);
        auto* éditeur = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(éditeur, nullptr);
        éditeur->selectAll();
        QTest::keyClicks(éditeur, texte);
        QTest::keyClick(éditeur, Qt::Key_Return);
        QApplication::processEvents();
    };
    b.messages.vide();
    tapeCellule(QStringLiteral("0,45"));
    EXPECT_EQ(psi->item(0, 1)->text(), "0.45");
    EXPECT_TRUE(b.messages.montrés().isEmpty());
    tapeCellule(QStringLiteral("abc"));
    ASSERT_EQ(b.messages.montrés().size(), 1);
    EXPECT_TRUE(b.messages.montrés().front().texte.startsWith("« ψ » : « abc » n'est pas un nombre."))
        << b.messages.montrés().front().texte.toStdString();
    EXPECT_EQ(psi->item(0, 1)->text(), "0.45");
}

} // namespace
