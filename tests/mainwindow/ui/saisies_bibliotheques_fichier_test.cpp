// Ce qu'une personne tape dans les bibliothèques de la suite va dans leurs fichiers
// (Windows-1252) tel qu'elle l'a tapé, ou est refusé aussitôt, dans la vraie fenêtre
// principale : un caractère que le fichier ne tient pas, tapé (en première touche aussi, celle
// qui ouvre l'éditeur d'une cellule) ou collé, n'entre pas dans sa boîte, un message le
// nomme, et le reste de ce qui est tapé entre et s'enregistre ; un tiret demi-cadratin, que
// le fichier tient, est gardé. Un nom de composant qui sortirait de sa variété reste refusé
// par sa règle de chemin.
//
// - Depuis la feuille des coefficients U : le catalogue des composants (le nom et les
//   références de la plaque de plâtre livrée), la bibliothèque des menuiseries (une
//   désignation ajoutée), la feuille elle-même (la touche qui ouvre l'éditeur).
// - Sur la maison de Grenoble : la bibliothèque des ponts thermiques ouverte depuis le
//   dialogue de la cloison (la description et la référence de la table « PI mur ITI »), la
//   fenêtre des types de plancher ouverte depuis le dialogue du séjour (un revêtement ajouté
//   et nommé en place), l'image de fond importée (son nom de fichier, que le dessin garde et
//   par lequel il la retrouve).

#include "feuille_u_essai.h"
#include "maison_grenoble_essai.h"
#include "menuiseries_essai.h"
#include "mene_dialogues.h"
#include "ponts_essai.h"

#include "components/catalogue_composants.h"
#include "components/fichier_composant.h"
#include "components/ui/frm_composants.h"
#include "core/caracteres_fichier.h"
#include "core/cp1252.h"
#include "core/demande.h"
#include "mainwindow/import_image.h"
#include "mainwindow/ui/lecture_image_qt.h"
#include "openings/table_pont.h"
#include "openings/ui/frm_ponts_thermiques.h"
#include "openings/ui/frm_uvitrages_1.h"
#include "walls/ui/frm_coefficient_u_calcul.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace essai_saisies_bibliotheques_fichier {

namespace {

const QString Oméga = QStringLiteral("Ω");
const QString Flèche = QStringLiteral("→");
const QString Émoji = QString::fromUtf8("\xF0\x9F\x98\x80");

QString Refus(const QStringList& caractères, const char* boîte, const char* fichier)
{
    return RefusCaractèresHorsFichier(caractères, QString::fromUtf8(boîte), QString::fromUtf8(fichier));
}

// Le refus d'un nom du catalogue ou d'une table de pont par sa règle de chemin.
QString RefusDuNom(const char* niveau, const char* saut = "\n")
{
    return QString::fromUtf8(niveau) + QString::fromUtf8(saut)
        + QStringLiteral("Veuillez n'utiliser que des caractères autorisés.");
}

// Un texte collé dans une boîte, comme par Ctrl+V.
void Colle(QWidget* boîte, const QString& texte)
{
    QGuiApplication::clipboard()->setText(texte);
    boîte->setFocus();
    QTest::keyClick(boîte, Qt::Key_V, Qt::ControlModifier);
    QApplication::processEvents();
}

// Le fichier tel que son lecteur le lit : un « ? » n'y est entré que s'il a été tapé.
QString Lu(const QByteArray& octets)
{
    return DepuisWindows1252(octets);
}

// Les cas d'une table : un geste, les messages qu'il fait dire, ce que la boîte montre
// après la frappe refusée, ce qui est enregistré.
struct Cas {
    const char* nom;
    std::function<void()> geste;
    QStringList messages;
    QString montréAttendu;
    std::function<void()> vérifie;
};

void Mène(MessagesScriptés& messages, MèneDialogues& dialogues, const QList<Cas>& cas, QString& montré)
{
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        messages.vide();
        montré.clear();
        dialogues.bibliothèquesMenées = 0;
        c.geste();
        QApplication::processEvents();
        EXPECT_EQ(messages.textes(), c.messages);
        EXPECT_EQ(montré, c.montréAttendu);
        c.vérifie();
        EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'|').toStdString();
        dialogues.autres.clear();
    }
}

// --- Depuis la feuille des coefficients U ------------------------------------------------

const QString DossierPlâtre = QStringLiteral("Composants/Plâtres et enduits/Plaques de plâtre/");
const QString PlaquePlâtre = QStringLiteral("Plâtres et enduits/Plaques de plâtre/Plaque de plâtre 900");

// Dans le catalogue ouvert par un clic droit sur le composant de la couche de plâtre du mur
// livré : la plaque de plâtre 900 cliquée, « Modifier », le `geste` dans ses cases, puis
// « Enregistrer » et « Valider ». La feuille est refermée sans rien garder.
void DansLeCatalogue(FenêtreCanevasEssai& f, MèneDialogues& dialogues, const std::function<void(Frm_Composants&)>& geste)
{
    const bool vu = MèneDepuisLeMurLivré<Frm_Composants>(
        f, dialogues, MurBlocs::Plâtre, ColonneU::Composant, [&](Frm_Composants& catalogue) {
            CliqueNœudCatalogue(catalogue, PlaquePlâtre);
            QTest::mouseClick(catalogue.bouton(1), Qt::LeftButton);
            EXPECT_EQ(catalogue.bouton(1)->text(), u"Enregistrer");
            // La coupe du mur qui suit la remise du composant s'est refermée.
            QApplication::setActiveWindow(&catalogue);
            geste(catalogue);
            QTest::mouseClick(catalogue.bouton(1), Qt::LeftButton);
            QApplication::processEvents();
            QTest::mouseClick(catalogue.bouton(4), Qt::LeftButton);
            if (catalogue.isVisible()) {
                ADD_FAILURE() << "le catalogue reste ouvert";
                catalogue.close();
            }
        });
    EXPECT_TRUE(vu);
}

QLineEdit* Case(Frm_Composants& catalogue, int c)
{
    return qobject_cast<QLineEdit*>(catalogue.caseValeur(c));
}

// Les entrées d'un dossier du dossier programme, dans l'ordre des octets de leurs noms.
QStringList Entrées(FenêtreCanevasEssai& f, const QString& relatif)
{
    QStringList e = QDir(f.dossier.chemin(relatif)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    e.sort();
    return e;
}

QStringList Avec(QStringList entrées, const QString& ajoutée)
{
    entrées << ajoutée;
    entrées.sort();
    return entrées;
}

} // namespace

TEST(SaisiesPourFichier, BibliothèquesDeLaFeuilleDesParoisRefusentCeQueLeursFichiersNeTiennentPas)
{
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    QString montré;
    const QStringList plâtresLivrés = Entrées(f, DossierPlâtre);
    ASSERT_EQ(plâtresLivrés, QStringList({QStringLiteral("Plaque de plâtre 700.txt"), QStringLiteral("Plaque de plâtre 900.txt")}));
    const QStringList variétésLivrées = Entrées(f, QStringLiteral("Composants/Plâtres et enduits"));
    const QString nomTapé = QStringLiteral("Plaque de plâtre  900 – hydrofugée");
    const QString références = QStringLiteral("NF EN ISO 10456:2007, tableau 3  NF EN 520");
    const QString menuiserie =
        QStringLiteral("Menuiserie bois feuillus, conductivité 0.18 W/(m.K), profilé de 68 mm – chêne");

    const QList<Cas> cas = {
        {"le nom d'un composant du catalogue, un oméga tapé",
         [&] {
             DansLeCatalogue(f, dialogues, [&](Frm_Composants& catalogue) {
                 QLineEdit* nom = Case(catalogue, CaseComposant::Composant);
                 Tape(nom, QStringLiteral("Plaque de plâtre ") + Oméga + QStringLiteral(" 900 – hydrofugée"));
                 QApplication::processEvents();
                 montré = nom->text();
             });
         },
         {Refus({Oméga}, "le nom du composant", "le catalogue des composants (et la bibliothèque des parois)")},
         nomTapé,
         [&] {
             // Le nouveau composant s'ajoute au catalogue, sous le nom tapé ; la plaque de
             // 900 reste.
             EXPECT_EQ(Entrées(f, DossierPlâtre), Avec(plâtresLivrés, nomTapé + QStringLiteral(".txt")));
             EXPECT_EQ(LitComposant(f.dossier.lit(DossierPlâtre + nomTapé + QStringLiteral(".txt"))).valeurs.at(0),
                       QStringLiteral("NF EN ISO 10456:2007, tableau 3"));
         }},
        {"les références du composant, collées avec une flèche et un émoji",
         [&] {
             DansLeCatalogue(f, dialogues, [&](Frm_Composants& catalogue) {
                 QLineEdit* réf = Case(catalogue, CaseComposant::Références);
                 réf->selectAll();
                 Colle(réf, QStringLiteral("NF EN ISO 10456:2007, tableau 3 ") + Flèche + Émoji
                                + QStringLiteral(" NF EN 520"));
                 montré = réf->text();
             });
         },
         {Refus({Flèche, Émoji}, "les références du composant", "le catalogue des composants")}, références,
         [&] {
             EXPECT_EQ(LitComposant(f.dossier.lit(DossierPlâtre + QStringLiteral("Plaque de plâtre 900.txt"))).valeurs.at(0),
                       références);
         }},
        {"un nom de composant qui sortirait de sa variété, avec un oméga",
         [&] {
             DansLeCatalogue(f, dialogues, [&](Frm_Composants& catalogue) {
                 QLineEdit* nom = Case(catalogue, CaseComposant::Composant);
                 Tape(nom, QStringLiteral("../Plaque ") + Oméga + QStringLiteral(" 900"));
                 QApplication::processEvents();
                 montré = nom->text();
             });
         },
         {Refus({Oméga}, "le nom du composant", "le catalogue des composants (et la bibliothèque des parois)"),
          RefusDuNom("Nom de composant erroné.")},
         QStringLiteral("../Plaque  900"),
         [&] {
             EXPECT_EQ(Entrées(f, DossierPlâtre), Avec(plâtresLivrés, nomTapé + QStringLiteral(".txt")));
             EXPECT_EQ(Entrées(f, QStringLiteral("Composants/Plâtres et enduits")), variétésLivrées);
         }},
        {"une menuiserie ajoutée à sa bibliothèque, l'oméga en première touche de la cellule",
         [&] {
             MèneDepuisLaFeuille<Frm_UVitrages_1>(
                 f, dialogues, OuvreLesMenuiseriesDeLaFenêtrePVC,
                 [&](Frm_UVitrages_1& bibliothèque) {
                     // La bibliothèque s'ouvre sur la première ligne libre, sous les
                     // menuiseries livrées (un clic la choisirait pour le bloc).
                     QTableWidget* liste = bibliothèque.grille();
                     ASSERT_NE(liste->currentItem(), nullptr);
                     EXPECT_EQ(liste->currentColumn(), 0);
                     EXPECT_TRUE(liste->currentItem()->text().isEmpty());
                     EXPECT_FALSE(liste->item(liste->currentRow() - 1, 0)->text().isEmpty());
                     liste->setFocus();
                     // La première touche, sur la liste, ouvre l'éditeur de la cellule ; les
                     // suivantes vont à l'éditeur.
                     TexteAuFocus(Oméga + menuiserie);
                     if (auto* éditeur = qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
                         montré = éditeur->text();
                         QTest::keyClick(éditeur, Qt::Key_Return);
                     } else {
                         ADD_FAILURE() << "l'éditeur de la cellule n'est pas ouvert";
                     }
                     QTest::mouseClick(bibliothèque.valider(), Qt::LeftButton);
                     if (bibliothèque.isVisible()) {
                         ADD_FAILURE() << "la bibliothèque reste ouverte";
                         bibliothèque.close();
                     }
                 });
         },
         {Refus({Oméga}, "une cellule de la bibliothèque", "« Menuiseries.txt »")}, menuiserie,
         [&] {
             const QString lu = Lu(f.dossier.lit(QStringLiteral("Menuiseries.txt")));
             EXPECT_TRUE(lu.contains(u'"' + menuiserie + u'\t')) << lu.toStdString();
             EXPECT_FALSE(lu.contains(u'?'));
         }},
        {"la désignation d'une paroi, l'oméga en première touche sur la feuille",
         [&] {
             dialogues.bibliothèque = [&](Frm_Coefficient_U_Calcul& u) {
                 const int r = MontreMurBlocsPleins(u);
                 ASSERT_GT(r, 0);
                 ClicGrille(u.feuille(), r, ColonneU::Paroi);
                 TexteAuFocus(Oméga + QStringLiteral("Mur en blocs pleins – 20 cm"));
                 auto* éditeur = u.findChild<QLineEdit*>(QStringLiteral("Text1"));
                 ASSERT_NE(éditeur, nullptr);
                 montré = éditeur->text();
                 FrappeAuFocus(Qt::Key_Escape);
                 EXPECT_EQ(u.feuille()->grille()->texte(r, ColonneU::Paroi), MurBlocsPleins);
                 u.close();
             };
             OuvreLaBibliothèque(f, dialogues);
             dialogues.bibliothèque = {};
         },
         {Refus({Oméga}, "une cellule de la feuille des parois", "la bibliothèque des parois (et le fichier du dessin)")},
         QStringLiteral("Mur en blocs pleins – 20 cm"), [] {}},
    };
    Mène(f.messages, dialogues, cas, montré);
}

// --- Sur la maison de Grenoble ---------------------------------------------------------

namespace {

const QString DossierPI = QStringLiteral("Ponts Thermiques/Isolation par l'intérieur/Plancher intermédiaire/Mur/3CL-DPE 2021/");
const QString DossierIntermédiaire = QStringLiteral("Planchers Chauffants/Intermédiaire entre locaux chauffés/");

// La bibliothèque des ponts thermiques ouverte comme on l'ouvre (le bouton droit sur la
// première ligne de la grille des ponts du dialogue de la cloison) ; la table « PI mur ITI »
// cliquée, « Modifier », le `geste` dans ses cases, puis « Enregistrer » et la fenêtre
// fermée.
void DansLaTablePIMurITI(FenêtreCanevasEssai& f, MèneDialogues& dialogues,
                         const std::function<void(Frm_PontsThermiques&)>& geste)
{
    const bool vue = MèneLesPontsDeLaCloison(f, dialogues, [&](Frm_PontsThermiques& p) {
        MontreLaTablePIMurITI(p);
        QTest::mouseClick(p.bouton(1), Qt::LeftButton);
        EXPECT_EQ(p.bouton(1)->text(), u"Enregistrer");
        geste(p);
        QTest::mouseClick(p.bouton(1), Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(p.bouton(1)->text(), u"Modifier");
        p.close();
    });
    EXPECT_TRUE(vue) << "la bibliothèque des ponts thermiques ne s'est pas ouverte";
}

QTreeWidgetItem* NœudDesPlanchers(Frm_CalculsPlancher& fenêtre, const QString& texte)
{
    const QList<QTreeWidgetItem*> trouvés = fenêtre.arbre()->findItems(texte, Qt::MatchExactly | Qt::MatchRecursive);
    return trouvés.size() == 1 ? trouvés.first() : nullptr;
}

void CliqueDansLArbre(QTreeWidget* arbre, QTreeWidgetItem* item)
{
    arbre->scrollToItem(item);
    QTest::mouseClick(arbre->viewport(), Qt::LeftButton, {}, arbre->visualItemRect(item).center());
    QApplication::processEvents();
}

} // namespace

TEST(SaisiesPourFichier, PontsPlanchersEtImageDeFondRefusentCeQueLeursFichiersNeTiennentPas)
{
    using namespace MaisonDeGrenoble;
    FenêtreCanevasEssai f([](DossierEssai& d) { ÉcritLaFiche(d); }, Maison().dessin);
    MèneDialogues dialogues;
    QString montré;
    const QString description =
        QStringLiteral("Valeur par défaut du coefficient k, en W/(m.K), pour un mur isolé par l'intérieur  : "
                       "divisée par deux quand le plancher ne sépare pas deux niveaux du logement  – d'après la "
                       "méthode 3CL-DPE 2021 § 3.4.2");
    const QString référence = QStringLiteral("PI mur ITI – plancher lourd");
    const QString revêtement = QStringLiteral("Moquette sur chape – laine");
    const QString image = f.dossier.chemin(QStringLiteral("Plan ") + Flèche + QStringLiteral(" rez-de-chaussée.bmp"));
    DemandeScriptée<QString, DialogueFichier> images;
    f.fenêtre.logique().brancheImportImage(&images, TailleImageQt);

    // Un revêtement ajouté aux types de plancher (sous « Intermédiaire entre locaux
    // chauffés », depuis le dialogue du séjour) et nommé en place : `tapé` tapé dans sa boîte.
    const auto revêtementNommé = [&](const QString& tapé) {
        return [&, tapé] {
            const int menés = dialogues.planchersMenés;
            auto* plancherChauffant = f.fenêtre.findChild<QCheckBox*>(QStringLiteral("Check1"));
            ASSERT_NE(plancherChauffant, nullptr);
            if (!plancherChauffant->isChecked())
                QTest::mouseClick(plancherChauffant, Qt::LeftButton);
            dialogues.planchers = [&](Frm_CalculsPlancher& fenêtre) {
                QTreeWidget* arbre = fenêtre.arbre();
                QTreeWidgetItem* position = NœudDesPlanchers(fenêtre, QStringLiteral("Intermédiaire entre locaux chauffés"));
                ASSERT_NE(position, nullptr);
                CliqueDansLArbre(arbre, position);
                ASSERT_TRUE(fenêtre.boutonAjouter()->isVisible());
                QTest::mouseClick(fenêtre.boutonAjouter(), Qt::LeftButton);
                QApplication::processEvents();
                QTreeWidgetItem* nouveau = NœudDesPlanchers(fenêtre, QStringLiteral("Revêtement "));
                ASSERT_NE(nouveau, nullptr);
                // Le nouveau revêtement cliqué, puis F2 : sa boîte s'ouvre sur son nom.
                CliqueDansLArbre(arbre, nouveau);
                QTest::keyClick(arbre, Qt::Key_F2);
                QApplication::processEvents();
                auto* éditeur = qobject_cast<QLineEdit*>(QApplication::focusWidget());
                ASSERT_NE(éditeur, nullptr) << "la boîte du nom ne s'est pas ouverte";
                Tape(éditeur, tapé);
                QApplication::processEvents();
                montré = éditeur->text();
                QTest::keyClick(éditeur, Qt::Key_Return);
                QApplication::processEvents();
                QTest::mouseClick(fenêtre.boutonValider(), Qt::LeftButton);
            };
            // Le séjour n'a pas de type de plancher à choisir parmi les revêtements : son
            // dialogue est quitté par Échap.
            dialogues.pièces << [](Frm_PiecesIdentification& d) {
                QTest::mouseClick(d.boutonTypesPlancher(), Qt::LeftButton);
                QApplication::setActiveWindow(&d);
                QTest::keyClick(&d, Qt::Key_Escape);
                QApplication::processEvents();
                if (d.isVisible()) {
                    ADD_FAILURE() << "le dialogue du séjour reste ouvert après Échap";
                    d.close();
                }
            };
            ASSERT_NO_FATAL_FAILURE(f.propriétésDe(DansLeSéjour.x(), DansLeSéjour.y()));
            f.touche(Qt::Key_Escape);
            dialogues.planchers = {};
            EXPECT_EQ(dialogues.planchersMenés, menés + 1);
        };
    };

    const QList<Cas> cas = {
        {"la description de la table « PI mur ITI », collée avec une flèche et un émoji",
         [&] {
             DansLaTablePIMurITI(f, dialogues, [&](Frm_PontsThermiques& p) {
                 auto* zone = p.findChild<QPlainTextEdit*>();
                 ASSERT_NE(zone, nullptr);
                 zone->setFocus();
                 QTest::keyClick(zone, Qt::Key_A, Qt::ControlModifier);
                 QGuiApplication::clipboard()->setText(
                     QStringLiteral("Valeur par défaut du coefficient k, en W/(m.K), pour un mur isolé par l'intérieur ")
                     + Émoji + QStringLiteral(" : divisée par deux quand le plancher ne sépare pas deux niveaux du "
                                             "logement ")
                     + Flèche + QStringLiteral(" – d'après la méthode 3CL-DPE 2021 § 3.4.2"));
                 QTest::keyClick(zone, Qt::Key_V, Qt::ControlModifier);
                 QApplication::processEvents();
                 montré = zone->toPlainText();
             });
         },
         {Refus({Émoji, Flèche}, "la description du pont", "le fichier de la table du pont")}, description,
         [&] {
             const QString lu = Lu(f.dossier.lit(DossierPI + QStringLiteral("PI mur ITI.txt")));
             EXPECT_TRUE(lu.contains(u'"' + description + u'"')) << lu.toStdString();
             EXPECT_FALSE(lu.contains(u'?'));
         }},
        {"la référence de la table, un oméga tapé",
         [&] {
             DansLaTablePIMurITI(f, dialogues, [&](Frm_PontsThermiques& p) {
                 QLineEdit* nom = p.nom(TablePont::Référence);
                 Tape(nom, QStringLiteral("PI mur ITI") + Oméga + QStringLiteral(" – plancher lourd"));
                 QApplication::processEvents();
                 montré = nom->text();
             });
         },
         {Refus({Oméga}, "la case « Référence »", "le fichier de la table du pont")}, référence,
         [&] {
             // La table s'enregistre sous la référence tapée, dans son dossier.
             const QString lu = Lu(f.dossier.lit(DossierPI + référence + QStringLiteral(".txt")));
             EXPECT_TRUE(lu.contains(u'"' + référence + u'"')) << lu.toStdString();
             EXPECT_FALSE(lu.contains(u'?'));
         }},
        {"un revêtement ajouté aux types de plancher et nommé en place, un oméga tapé",
         revêtementNommé(QStringLiteral("Moquette ") + Oméga + QStringLiteral("sur chape – laine")),
         {Refus({Oméga}, "le nom d'un revêtement ou d'un plancher", "la bibliothèque des planchers")}, revêtement,
         [&] {
             EXPECT_TRUE(QFileInfo(f.dossier.chemin(DossierIntermédiaire + revêtement)).isDir());
             EXPECT_FALSE(QFileInfo::exists(f.dossier.chemin(DossierIntermédiaire + QStringLiteral("Revêtement "))));
         }},
        {"un autre revêtement nommé en place, « $$$ » tapé, que la bibliothèque relirait guillemet",
         revêtementNommé(QStringLiteral("Parquet $$$ flottant – 12 mm")),
         {RefusSuitesHorsFichier({SuiteTroisDollars}, QStringLiteral("le nom d'un revêtement ou d'un plancher"),
                                 QStringLiteral("la bibliothèque des planchers"))},
         QStringLiteral("Parquet $$ flottant – 12 mm"),
         [&] {
             EXPECT_TRUE(QFileInfo(f.dossier.chemin(DossierIntermédiaire + QStringLiteral("Parquet $$ flottant – 12 mm")))
                             .isDir());
         }},
        {"l'image de fond importée, une flèche dans son nom de fichier",
         [&] {
             QImage fond(469, 300, QImage::Format_RGB32);
             fond.fill(Qt::lightGray);
             ASSERT_TRUE(fond.save(image, "BMP"));
             images.prévoit(image);
             QTest::mouseClick(f.fenêtre.boutonBarre(BoutonBarre::ImporterImage), Qt::LeftButton);
             QApplication::processEvents();
             montré = f.étude.plan.CheminImageFond;
         },
         {TextesImportImage::NomHorsDuDessin(QFileInfo(image).fileName(), {Flèche})}, QString(),
         [&] {
             // Rien n'est copié sous « DessinPlans », l'image de fond n'a pas changé.
             EXPECT_TRUE(QDir(f.dossier.chemin(QStringLiteral("DessinPlans")))
                             .entryList(QDir::Files).filter(QStringLiteral("rez-de-chaussée")).isEmpty());
             EXPECT_FALSE(f.fenêtre.boutonBarre(BoutonBarre::EffacerImage)->isEnabled());
         }},
    };
    Mène(f.messages, dialogues, cas, montré);
}

} // namespace essai_saisies_bibliotheques_fichier
