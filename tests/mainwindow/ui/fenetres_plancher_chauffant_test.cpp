// Les fenêtres du plancher chauffant dans la vraie fenêtre principale hors écran, sur une
// étude faite comme une personne la fait : « Plancher chauffant » coché, un séjour tracé et
// son dialogue rempli (le carrelage livré pris pour l'étude par le « + »), une boucle tracée.
// - La fenêtre des types de plancher (« + » du dialogue de la pièce) : Échap et la case de
//   fermeture font la même chose ; sans changement, elle se ferme sans question ; avec des
//   changements (un plancher coché, une épaisseur tapée, validée ou non, un plancher
//   enregistré en passant à un autre, la conductivité de l'ardoise tapée dans l'onglet
//   « Composants »), elle demande « Des changements ont été faits dans cette fenêtre. Les
//   garder ? » : Oui garde comme « Valider les planchers sélectionnés » (le recueil des
//   matériaux enregistré aussi), Non laisse les planchers, « Planchers.ini » et le recueil
//   comme à l'ouverture, Annuler la laisse ouverte, rien de perdu.
// - Son tableau des émissions nomme le tube de l'étude : celui qu'une boucle tracée prendrait,
//   puis celui des boucles, tel que leur dialogue l'a choisi ; aucun quand le catalogue ne
//   l'a pas.
// - La fenêtre des résultats du calcul des boucles, qui n'a rien à valider : Échap et la case
//   la ferment de même, et la bande d'aide de la fenêtre principale revient.

#include "fenetre_canevas_essai.h"
#include "mene_dialogues.h"
#include "site_essai.h"

#include "core/fichiers.h"
#include "core/ui/vue_grille.h"
#include "editor/barre_outils.h"
#include "editor/ui/frm_tubes_identification.h"
#include "floorheating/calcul_boucles.h"
#include "floorheating/feuille_couches_plancher.h"
#include "floorheating/planchers_ini.h"
#include "floorheating/tube_etude.h"
#include "floorheating/ui/frm_calculs_boucles.h"
#include "floorheating/ui/frm_calculs_plancher.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>

namespace essai_fenetres_plancher_chauffant {

namespace {

const QString Carrelage = QStringLiteral("Carrelage 10 - chape 50 - PSE 30");
const QString Parquet = QStringLiteral("Parquet chêne 14 - chape 50 - PSE 30");
const QString Question = QStringLiteral("Des changements ont été faits dans cette fenêtre. Les garder ?");

// L'étude : « Plancher chauffant » coché, le séjour de 6 m × 4 m tracé (Ctrl), son dialogue
// rempli, le carrelage pris pour l'étude par le « + » et choisi.
void PrépareLÉtude(FenêtreCanevasEssai& f, MèneDialogues& dialogues)
{
    auto* plancherChauffant = f.fenêtre.findChild<QCheckBox*>(QStringLiteral("Check1"));
    ASSERT_NE(plancherChauffant, nullptr);
    QTest::mouseClick(plancherChauffant, Qt::LeftButton);
    ASSERT_TRUE(plancherChauffant->isChecked());
    dialogues.planchers = CocheLePlancher(Carrelage);
    dialogues.pièces << [](Frm_PiecesIdentification& d) {
        Tape(d.nom()->lineEdit(), QStringLiteral("Séjour"));
        Tape(d.boîte(6), QStringLiteral("20"));
        Tape(d.boîte(7), QStringLiteral("1500"));
        QTest::mouseClick(d.boutonTypesPlancher(), Qt::LeftButton);
        Choisit(d.typePlancher(), Carrelage);
    };
    f.fenêtre.boutonBarre(BoutonBarre::Surface)->click();
    QTest::keyClick(f.canevas(), Qt::Key_Control);
    f.clic(0, 0);
    f.clic(600, 400, Qt::RightButton);
    f.touche(Qt::Key_Escape);
    ASSERT_EQ(dialogues.piècesMenées, 1);
    ASSERT_EQ(dialogues.planchersMenés, 1);
    dialogues.planchers = {};
    ASSERT_TRUE(f.messages.textes().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
}

// Une boucle dans le séjour, son dialogue mené par `dialogue` puis validé.
void TraceUneBoucle(FenêtreCanevasEssai& f, MèneDialogues& dialogues, double y,
                    const std::function<void(Frm_TubesIdentification&)>& dialogue = {})
{
    dialogues.tube = [dialogue](Frm_TubesIdentification& d) {
        if (dialogue)
            dialogue(d);
        QTest::mouseClick(d.valider(), Qt::LeftButton);
    };
    f.fenêtre.boutonBarre(BoutonBarre::Tube)->click();
    for (const QPointF& p : {QPointF(60, y), QPointF(540, y), QPointF(540, y + 80), QPointF(80, y + 80)})
        f.clic(p.x(), p.y());
    f.clic(80, y + 80, Qt::RightButton);
    f.touche(Qt::Key_Escape);
    dialogues.tube = {};
}

// La fenêtre des types de plancher ouverte par le « + » du dialogue du séjour, menée par
// `geste` ; le dialogue validé ensuite.
void DansLesTypesDePlancher(FenêtreCanevasEssai& f, MèneDialogues& dialogues,
                            const std::function<void(Frm_CalculsPlancher&)>& geste)
{
    const int avant = dialogues.planchersMenés;
    dialogues.planchers = geste;
    dialogues.pièces << [](Frm_PiecesIdentification& d) {
        QTest::mouseClick(d.boutonTypesPlancher(), Qt::LeftButton);
    };
    ASSERT_NO_FATAL_FAILURE(f.propriétésDe(300, 200));
    f.touche(Qt::Key_Escape);
    dialogues.planchers = {};
    ASSERT_EQ(dialogues.planchersMenés, avant + 1);
}

QTreeWidgetItem* Noeud(Frm_CalculsPlancher& w, const QString& texte)
{
    const QList<QTreeWidgetItem*> trouvés = w.arbre()->findItems(texte, Qt::MatchExactly | Qt::MatchRecursive);
    EXPECT_EQ(trouvés.size(), 1) << texte.toStdString();
    return trouvés.value(0);
}

// Un clic sur le plancher `texte` de l'arbre, comme à la souris.
void CliqueLePlancher(Frm_CalculsPlancher& w, const QString& texte)
{
    QTreeWidgetItem* item = Noeud(w, texte);
    ASSERT_NE(item, nullptr);
    w.arbre()->scrollToItem(item);
    const QRect r = w.arbre()->visualItemRect(item);
    QTest::mouseClick(w.arbre()->viewport(), Qt::LeftButton, {}, r.center() + QPoint(r.width() / 4, 0));
}

// L'épaisseur de la couche 8 (la chape au-dessus des tubes) tapée dans l'éditeur de sa case.
void TapeLÉpaisseur(Frm_CalculsPlancher& w, const QString& épaisseur)
{
    VueGrille* v = w.vue(GrillePlancher::Couches);
    v->montreCellule(8, FeuilleCouches::ColonneÉpaisseur);
    v->rafraîchit();
    QTest::mouseClick(v, Qt::LeftButton, {}, v->rectangleCellule(8, FeuilleCouches::ColonneÉpaisseur).center());
    ASSERT_TRUE(w.éditeur()->isVisible());
    Tape(w.éditeur(), épaisseur);
}

// Le chemin du fichier du plancher `nom` dans la bibliothèque du dossier programme.
QString FichierDuPlancher(const DossierEssai& dossier, const QString& nom)
{
    QDirIterator it(dossier.chemin(QStringLiteral("Planchers Chauffants")), {nom + QStringLiteral(".txt")},
                    QDir::Files, QDirIterator::Subdirectories);
    return it.hasNext() ? it.next() : QString();
}

QByteArray Octets(const QString& chemin)
{
    QByteArray o;
    LitFichier(chemin, &o);
    return o;
}

// Les noms des planchers de « Planchers.ini ».
QStringList PlanchersChoisis(const DossierEssai& dossier)
{
    QStringList noms;
    for (const EnregistrementPlanchersIni& e : LitPlanchersIni(dossier.lit(QStringLiteral("Planchers.ini"))))
        noms << e.nom();
    return noms;
}

enum class Geste { Échap, Case };

void Ferme(Frm_CalculsPlancher& w, Geste g)
{
    if (g == Geste::Échap)
        QTest::keyClick(&w, Qt::Key_Escape);
    else
        w.close();
}

} // namespace

TEST(FenêtresPlancherChauffant, TypesDePlancherÉchapEtCaseDemandentAvantDeGarder)
{
    FenêtreCanevasEssai f(ÉcritSiteRennes);
    MèneDialogues dialogues;
    ASSERT_NO_FATAL_FAILURE(PrépareLÉtude(f, dialogues));
    const QString carrelage = FichierDuPlancher(f.dossier, Carrelage);
    ASSERT_FALSE(carrelage.isEmpty());
    const QByteArray carrelageLivré = Octets(carrelage);
    const QByteArray iniAvant = f.dossier.lit(QStringLiteral("Planchers.ini"));
    ASSERT_EQ(PlanchersChoisis(f.dossier), QStringList{Carrelage});

    const QByteArray recueilLivré = f.dossier.lit(QStringLiteral("Planchers-Composants.txt"));
    enum class Changement { Aucun, Coché, ÉpaisseurTapée, ÉpaisseurEnregistrée, ConductivitéDuRecueil };
    const struct {
        const char* nom;
        Changement changement;
        std::optional<RéponseMessage> réponse; // rien : aucune question
        QStringList choisis;                   // « Planchers.ini » après la fermeture
        bool carrelageChangé;                  // le fichier du carrelage garde la nouvelle épaisseur
        bool recueilChangé = false;            // le recueil garde l'ardoise à 2.1
    } cas[] = {
        {"rien de changé", Changement::Aucun, std::nullopt, {Carrelage}, false},
        {"un plancher coché, Non", Changement::Coché, RéponseMessage::Non, {Carrelage}, false},
        {"un plancher coché, Oui", Changement::Coché, RéponseMessage::Oui, {Carrelage, Parquet}, false},
        {"un plancher coché, Annuler, puis Valider", Changement::Coché, RéponseMessage::Annuler,
         {Carrelage, Parquet}, false},
        {"une épaisseur tapée sans Entrée, Non", Changement::ÉpaisseurTapée, RéponseMessage::Non, {Carrelage}, false},
        {"une épaisseur tapée sans Entrée, Oui", Changement::ÉpaisseurTapée, RéponseMessage::Oui, {Carrelage}, true},
        {"une épaisseur validée, le plancher enregistré en passant à un autre, Non", Changement::ÉpaisseurEnregistrée,
         RéponseMessage::Non, {Carrelage}, false},
        {"l'ardoise du recueil à 2.1, Non", Changement::ConductivitéDuRecueil, RéponseMessage::Non, {Carrelage}, false,
         false},
        {"l'ardoise du recueil à 2.1, Oui", Changement::ConductivitéDuRecueil, RéponseMessage::Oui, {Carrelage}, false,
         true},
    };
    for (Geste geste : {Geste::Échap, Geste::Case}) {
        for (const auto& c : cas) {
            SCOPED_TRACE(std::string(geste == Geste::Échap ? "Échap, " : "case, ") + c.nom);
            // Chaque cas part de l'étude telle qu'elle était : le carrelage seul choisi, son
            // fichier livré.
            ASSERT_TRUE(EnregistreFichier(carrelage, carrelageLivré));
            f.dossier.écritOctets(QStringLiteral("Planchers.ini"), iniAvant);
            f.dossier.écritOctets(QStringLiteral("Planchers-Composants.txt"), recueilLivré);
            f.messages.vide();
            bool ouverteAprès = false, ferméeÀLaFin = false;
            DansLesTypesDePlancher(f, dialogues, [&](Frm_CalculsPlancher& w) {
                switch (c.changement) {
                case Changement::Aucun:
                    break;
                case Changement::Coché:
                    Noeud(w, Parquet)->setCheckState(0, Qt::Checked);
                    break;
                case Changement::ÉpaisseurTapée:
                    CliqueLePlancher(w, Carrelage);
                    TapeLÉpaisseur(w, QStringLiteral("0.070"));
                    break;
                case Changement::ÉpaisseurEnregistrée:
                    CliqueLePlancher(w, Carrelage);
                    TapeLÉpaisseur(w, QStringLiteral("0.070"));
                    QTest::keyClick(w.éditeur(), Qt::Key_Return);
                    CliqueLePlancher(w, Parquet);
                    // Le carrelage est enregistré avec sa nouvelle épaisseur.
                    EXPECT_NE(Octets(carrelage), carrelageLivré);
                    break;
                case Changement::ConductivitéDuRecueil: {
                    // L'onglet « Composants » : la conductivité de l'ardoise tapée, Entrée ;
                    // l'aide dit quand le recueil s'enregistre.
                    QTabBar* onglets = w.onglets()->tabBar();
                    QTest::mouseClick(onglets, Qt::LeftButton, {}, onglets->tabRect(1).center());
                    const Grille& recueil = w.calculs().recueil;
                    int ardoise = -1;
                    for (int l = recueil.lignesFixes(); l < recueil.lignes(); ++l)
                        if (recueil.texte(l, 0) == u"Ardoise")
                            ardoise = l;
                    ASSERT_GT(ardoise, 0);
                    VueGrille* v = w.vue(GrillePlancher::Recueil);
                    v->montreCellule(ardoise, 1);
                    v->rafraîchit();
                    QTest::mouseClick(v, Qt::LeftButton, {}, v->rectangleCellule(ardoise, 1).center());
                    ASSERT_TRUE(w.éditeur()->isVisible());
                    Tape(w.éditeur(), QStringLiteral("2.1"));
                    QTest::keyClick(w.éditeur(), Qt::Key_Return);
                    EXPECT_EQ(recueil.texte(ardoise, 1), u"2.1");
                    EXPECT_TRUE(w.aide()->toPlainText().contains(
                        QStringLiteral("Le recueil est enregistré quand la fenêtre est validée")));
                    break;
                }
                }
                if (c.réponse)
                    f.messages.prévoit(*c.réponse);
                Ferme(w, geste);
                QApplication::processEvents();
                ouverteAprès = w.isVisible();
                if (ouverteAprès) {
                    // Rien n'est perdu : la coche est là, « Valider » la garde.
                    EXPECT_EQ(Noeud(w, Parquet)->checkState(0), Qt::Checked);
                    QTest::mouseClick(w.boutonValider(), Qt::LeftButton);
                }
                ferméeÀLaFin = !w.isVisible();
            });
            if (c.réponse) {
                ASSERT_EQ(f.messages.montrés().size(), 1) << f.messages.textes().join(u'\n').toStdString();
                const MessageMontré& m = f.messages.montrés().first();
                EXPECT_EQ(m.texte, Question);
                EXPECT_EQ(m.titre, QStringLiteral("Vestrane"));
                EXPECT_EQ(m.boutons, BoutonsMessage::OuiNonAnnuler);
            } else {
                EXPECT_TRUE(f.messages.montrés().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
            }
            EXPECT_EQ(ouverteAprès, c.réponse == RéponseMessage::Annuler);
            EXPECT_TRUE(ferméeÀLaFin);
            EXPECT_EQ(PlanchersChoisis(f.dossier), c.choisis);
            const QByteArray fichier = Octets(carrelage);
            EXPECT_EQ(fichier != carrelageLivré, c.carrelageChangé);
            if (c.carrelageChangé) {
                EXPECT_TRUE(fichier.contains("0.070"));
            }
            const QByteArray recueil = f.dossier.lit(QStringLiteral("Planchers-Composants.txt"));
            EXPECT_EQ(recueil != recueilLivré, c.recueilChangé);
            EXPECT_EQ(recueil.contains("\"Ardoise\t2.1\t"), c.recueilChangé);
        }
    }
    ASSERT_TRUE(EnregistreFichier(carrelage, carrelageLivré));
    f.dossier.écritOctets(QStringLiteral("Planchers-Composants.txt"), recueilLivré);
}

TEST(FenêtresPlancherChauffant, LeTableauDesÉmissionsNommeLeTubeDeLÉtude)
{
    FenêtreCanevasEssai f(ÉcritSiteRennes);
    MèneDialogues dialogues;
    ASSERT_NO_FATAL_FAILURE(PrépareLÉtude(f, dialogues));
    const auto lit = [&](QString& tube, QString& aide, QString& émission) {
        DansLesTypesDePlancher(f, dialogues, [&](Frm_CalculsPlancher& w) {
            QApplication::processEvents();
            aide = w.aide()->toPlainText();
            // Le carrelage montré : le tableau donne les émissions du tube de sa case.
            CliqueLePlancher(w, Carrelage);
            const Grille& t = w.calculs().tableau;
            tube = t.texte(TableauÉmission::LigneTube, TableauÉmission::PremièreColonnePas);
            for (int c = TableauÉmission::PremièreColonnePas; c <= TableauÉmission::DernièreColonnePas; ++c)
                EXPECT_EQ(t.texte(TableauÉmission::LigneTube, c), tube) << c;
            émission = t.texte(TableauÉmission::LigneTotale, TableauÉmission::PremièreColonnePas);
            w.close();
        });
    };
    const struct {
        const char* nom;
        std::function<void()> geste;
        QString tube, aide;
        bool émission;
    } cas[] = {
        {"aucune boucle : celui que prendra une boucle tracée", [] {}, QStringLiteral("Polyéthylène, 12/16"),
         QStringLiteral("Tube de l'étude : « Polyéthylène, 12/16 », celui que prendra une boucle tracée "
                        "(Polyéthylène avec BAO., diamètre « Automatique », choisi au paramétrage)."),
         true},
        {"une boucle en cuivre nu 14/16",
         [&] {
             TraceUneBoucle(f, dialogues, 60, [](Frm_TubesIdentification& d) {
                 Choisit(d.materiau(), QStringLiteral("Cuivre nu."));
                 QTest::mouseClick(d.diametre(), Qt::LeftButton);
                 EXPECT_EQ(d.diametre()->text(), QStringLiteral("14/16"));
             });
         },
         QStringLiteral("Cuivre, 14/16"),
         QStringLiteral("Tube de l'étude : « Cuivre, 14/16 », celui des boucles (Cuivre nu., diamètre « 14/16 »)."), true},
        {"une seconde boucle en polyéthylène, diamètre « Automatique »", [&] { TraceUneBoucle(f, dialogues, 220); },
         QStringLiteral("Cuivre, 14/16"),
         QStringLiteral("Tube de l'étude : « Cuivre, 14/16 », celui des boucles (Cuivre nu., diamètre « 14/16 »).\n"
                        "Les boucles de l'étude ont plusieurs tubes : « Cuivre, 14/16 », « Polyéthylène, 12/16 » ; le "
                        "tableau montre celui de la première, les autres se choisissent dans la case « Tube : »."),
         true},
        {"le fichier des tubes de cuivre absent : aucun tube",
         [&] { ASSERT_TRUE(QFile::remove(f.dossier.chemin(QStringLiteral("Tubes/Cuivre.txt")))); },
         TextesTubes::AucunTube,
         QStringLiteral("Aucun tube n'est montré pour l'étude : le catalogue des tubes n'a pas de fichier pour la "
                        "matière « Cuivre nu. » (Cuivre nu., diamètre « 14/16 », choisi dans le dialogue de la "
                        "boucle). Choisir un tube dans la case « Tube : » du tableau des émissions.\n"
                        "Les boucles de l'étude ont plusieurs tubes : Cuivre nu., diamètre « 14/16 », « Polyéthylène, "
                        "12/16 » ; le tableau montre celui de la première, les autres se choisissent dans la case "
                        "« Tube : »."),
         false},
    };
    QStringList émissions;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        ASSERT_NO_FATAL_FAILURE(c.geste());
        QString tube, aide, émission;
        ASSERT_NO_FATAL_FAILURE(lit(tube, aide, émission));
        EXPECT_EQ(tube, c.tube);
        EXPECT_NE(tube, QStringLiteral("Acier noir, 12/17"));
        EXPECT_TRUE(aide.contains(c.aide)) << aide.toStdString();
        EXPECT_EQ(!émission.trimmed().isEmpty(), c.émission) << émission.toStdString();
        émissions << émission;
    }
    // Le cuivre et le polyéthylène n'émettent pas de même : le tableau suit le tube montré.
    EXPECT_NE(émissions[0], émissions[1]);
}

TEST(FenêtresPlancherChauffant, RésultatsDesBouclesFermésParÉchapOuParLaCase)
{
    FenêtreCanevasEssai f(ÉcritSiteRennes);
    MèneDialogues dialogues;
    ASSERT_NO_FATAL_FAILURE(PrépareLÉtude(f, dialogues));
    ASSERT_NO_FATAL_FAILURE(TraceUneBoucle(f, dialogues, 60));
    for (Geste geste : {Geste::Échap, Geste::Case}) {
        SCOPED_TRACE(geste == Geste::Échap ? "Échap" : "case");
        bool fermée = false;
        QString aideOuverte;
        dialogues.résultats = [&](Frm_CalculsBoucles& w) {
            aideOuverte = f.fenêtre.boîteAide()->toPlainText();
            if (geste == Geste::Échap)
                QTest::keyClick(w.onglets(), Qt::Key_Escape);
            else
                w.close();
            QApplication::processEvents();
            fermée = !w.isVisible();
        };
        const int menés = dialogues.résultatsMenés;
        f.fenêtre.boutonBarre(BoutonBarre::CalculPlancher)->click();
        QApplication::processEvents();
        ASSERT_EQ(dialogues.résultatsMenés, menés + 1);
        EXPECT_TRUE(fermée);
        EXPECT_TRUE(f.messages.textes().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
        // La bande d'aide dit de nouveau ce que la personne peut faire.
        EXPECT_EQ(f.fenêtre.boîteAide()->toPlainText(),
                  QString(TextesBoucles::AideFermeture).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    }
}

} // namespace essai_fenetres_plancher_chauffant
