// Les planchers chauffants d'une étude rouverte, dans la vraie fenêtre principale hors
// écran, la minuterie tournant et les fenêtres modales menées à mesure qu'elles s'ouvrent.
// « Planchers.ini », commun à toutes les études, tient les planchers choisis : la maison
// du rez-de-chaussée (les murs extérieurs d'une seule chaîne, la cloison ensuite, le séjour
// sur un parquet, la chambre sur un carrelage, une boucle dans chacun) est enregistrée,
// puis l'étage, une autre étude sur un autre plancher, réécrit ce fichier. Le
// rez-de-chaussée rouvert se calcule comme il a été enregistré : ses planchers sont choisis
// de nouveau (la ligne « Sol », les coches de la fenêtre des types de plancher, la liste du
// dialogue des pièces), le calcul des boucles les trouve, et son fichier de dessin ne
// change pas. Les deux planchers supprimés de la bibliothèque, la réouverture les nomme dans
// un seul message.

#include "fenetre_canevas_essai.h"
#include "grille_proprietes_essai.h"
#include "mene_dialogues.h"
#include "murs_exterieurs_essai.h"

#include "core/cp1252.h"
#include "core/enregistrement_piece.h"
#include "editor/barre_outils.h"
#include "floorheating/planchers_ini.h"
#include "heatloss/feuille_deperditions.h"
#include "heatloss/moteur_deperditions.h"

#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

namespace essai_planchers_reouverture {

namespace {

// Trois planchers livrés, aux noms parmi les plus longs de la bibliothèque.
const QString Parquet = QStringLiteral("Parquet chêne 14 - chape 50 - PUR 80 - terre-plein");
const QString Carrelage = QStringLiteral("Carrelage 10 - chape anhydrite 45 - PSE 30");
const QString SousSol = QStringLiteral("Carrelage 10 - chape 50 - PSE 80 - sous-sol");
const QString FichierParquet =
    QStringLiteral("Planchers Chauffants/Sur terre plein/Parquet sur terre-plein/") + Parquet + QStringLiteral(".txt");
const QString FichierCarrelage =
    QStringLiteral("Planchers Chauffants/Intermédiaire entre locaux chauffés/Carrelage/") + Carrelage + QStringLiteral(".txt");

const QString RezDeChaussée = QStringLiteral("Dossiers/Maison Dupont-Lefèvre, rez-de-chaussée.vec");
const QString Étage = QStringLiteral("Dossiers/Maison Dupont-Lefèvre, étage.vec");

// Dans la fenêtre des types de plancher : les planchers cochés ou décochés, puis « Valider
// les planchers sélectionnés ».
void CochePlanchers(Frm_CalculsPlancher& fenêtre, const QList<std::pair<QString, bool>>& planchers)
{
    for (const auto& [nom, coché] : planchers) {
        const QList<QTreeWidgetItem*> trouvés = fenêtre.arbre()->findItems(nom, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(trouvés.size(), 1) << nom.toStdString();
        trouvés.first()->setCheckState(0, coché ? Qt::Checked : Qt::Unchecked);
    }
    QTest::mouseClick(fenêtre.boutonValider(), Qt::LeftButton);
}

// Les planchers cochés dans l'arbre de la fenêtre des types de plancher.
QStringList PlanchersCochés(const Frm_CalculsPlancher& fenêtre)
{
    QStringList cochés;
    for (QTreeWidgetItemIterator i(fenêtre.arbre()); *i; ++i)
        if ((*i)->childCount() == 0 && (*i)->checkState(0) == Qt::Checked)
            cochés << (*i)->text(0);
    return cochés;
}

// Les planchers que « Planchers.ini » choisit.
QStringList PlanchersChoisis(const DossierEssai& dossier)
{
    QStringList noms;
    for (const EnregistrementPlanchersIni& e : LitPlanchersIni(dossier.lit(QStringLiteral("Planchers.ini"))))
        noms << e.nom();
    return noms;
}

// Un rectangle fermé d'un clic droit, Ctrl tenu : la surface d'une pièce, dont le
// dialogue s'ouvre.
void TraceLaPièce(FenêtreCanevasEssai& f, const QRectF& r)
{
    f.fenêtre.boutonBarre(BoutonBarre::Surface)->click();
    QTest::keyClick(f.canevas(), Qt::Key_Control);
    f.clic(r.left(), r.top());
    f.clic(r.right(), r.bottom(), Qt::RightButton);
}

// Une boucle d'un bout à l'autre de la pièce, fermée d'un clic droit ; son dialogue validé.
void TraceLaBoucle(FenêtreCanevasEssai& f, MèneDialogues& dialogues, const QRectF& r)
{
    dialogues.tube = [](Frm_TubesIdentification& d) { QTest::mouseClick(d.valider(), Qt::LeftButton); };
    f.fenêtre.boutonBarre(BoutonBarre::Tube)->click();
    const QRectF dedans = r.adjusted(60, 60, -60, -60);
    for (const QPointF& p : {dedans.topLeft(), dedans.topRight(), dedans.bottomRight(), dedans.bottomLeft()})
        f.clic(p.x(), p.y());
    f.clic(dedans.left(), dedans.bottom(), Qt::RightButton);
    f.touche(Qt::Key_Escape);
}

// Le dessin de la fenêtre enregistré sous `nom` par « Enregistrer sous ».
void EnregistreSous(FenêtreCanevasEssai& f, const QString& nom)
{
    f.fichier.dialogues.prévoit(f.dossier.chemin(nom));
    QTest::mouseClick(f.fenêtre.boutonFichier(BoutonFichier::EnregistrerSous), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_TRUE(QFileInfo::exists(f.dossier.chemin(nom))) << nom.toStdString();
}

// Le dessin `nom` ouvert par « Charger un dessin ».
void Charge(FenêtreCanevasEssai& f, const QString& nom)
{
    f.fichier.dialogues.prévoit(f.dossier.chemin(nom));
    QTest::mouseClick(f.fenêtre.boutonFichier(BoutonFichier::ChargerDessin), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(f.fenêtre.windowTitle(), f.dossier.chemin(nom));
}

// Le plancher que la ligne « Sol » de la grille des propriétés montre, la pièce cliquée.
QString SolMontré(FenêtreCanevasEssai& f, double x, double y)
{
    f.touche(Qt::Key_Escape);
    f.clic(x, y);
    return Propriété(f.étude, QStringLiteral("Sol"));
}

} // namespace

TEST(PlanchersALaReouverture, LEtudeRouverteSeCalculeCommeEnregistree)
{
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    // Le site n'est pas le sujet : sa température extérieure de base, posée.
    for (int col = DispositionPertes::PremièreColonneValeur; col <= DispositionPertes::DernièreColonneValeur; ++col)
        f.étude.déperditions.FeuilleDéperditions().fixeTexte(DispositionPertes::LigneTempératureExt, col,
                                                            QStringLiteral("-7"));
    QCheckBox* plancherChauffant = f.fenêtre.findChild<QCheckBox*>(QStringLiteral("Check1"));
    ASSERT_NE(plancherChauffant, nullptr);
    QTest::mouseClick(plancherChauffant, Qt::LeftButton);
    ASSERT_TRUE(plancherChauffant->isChecked());

    // Le rez-de-chaussée de 10 m × 8 m : les murs extérieurs d'une seule chaîne, la cloison
    // à 6 m, le séjour à gauche, la chambre à droite.
    TraceLesMursExtérieurs(f, dialogues);
    dialogues.murs << [](Frm_ParoiExtSelection& d) { QTest::mouseClick(d.valider(), Qt::LeftButton); };
    f.fenêtre.boutonBarre(BoutonBarre::Cloison)->click();
    f.clic(600, 0);
    f.clic(600, 800);
    f.clic(600, 800, Qt::RightButton);
    f.touche(Qt::Key_Escape);
    ASSERT_EQ(f.étude.plan.nombreObjets(), 5);

    const QRectF séjour(0, 0, 600, 800), chambre(600, 0, 400, 800);
    // Le séjour : le parquet et le carrelage cochés par le « + » de son dialogue, le parquet
    // choisi ; la chambre : le carrelage.
    dialogues.planchers = [](Frm_CalculsPlancher& w) { CochePlanchers(w, {{Parquet, true}, {Carrelage, true}}); };
    dialogues.pièces << [](Frm_PiecesIdentification& p) {
        Tape(p.nom()->lineEdit(), QStringLiteral("Séjour"));
        Tape(p.boîte(6), QStringLiteral("20"));
        QTest::mouseClick(p.boutonTypesPlancher(), Qt::LeftButton);
        Choisit(p.typePlancher(), Parquet);
    };
    dialogues.pièces << [](Frm_PiecesIdentification& p) {
        Tape(p.nom()->lineEdit(), QStringLiteral("Chambre"));
        Tape(p.boîte(6), QStringLiteral("18"));
        Choisit(p.typePlancher(), Carrelage);
    };
    TraceLaPièce(f, séjour);
    TraceLaPièce(f, chambre);
    ASSERT_EQ(dialogues.piècesMenées, 2);
    ASSERT_EQ(dialogues.planchersMenés, 1);
    TraceLaBoucle(f, dialogues, séjour);
    TraceLaBoucle(f, dialogues, chambre);
    ASSERT_EQ(f.étude.plan.NombreBoucles, 2);
    EXPECT_EQ(SolMontré(f, 300, 400), Parquet);
    EXPECT_EQ(SolMontré(f, 800, 400), Carrelage);
    ASSERT_NO_FATAL_FAILURE(EnregistreSous(f, RezDeChaussée));
    const QByteArray rezDeChaussée = f.dossier.lit(RezDeChaussée);

    // L'étage : une autre étude, sur un autre plancher ; les deux du rez-de-chaussée
    // décochés, « Planchers.ini » ne les a plus.
    QTest::mouseClick(f.fenêtre.boutonFichier(BoutonFichier::NouveauDessin), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(f.étude.plan.nombreObjets(), 0);
    dialogues.planchers = [](Frm_CalculsPlancher& w) {
        CochePlanchers(w, {{Parquet, false}, {Carrelage, false}, {SousSol, true}});
    };
    dialogues.pièces << [](Frm_PiecesIdentification& p) {
        Tape(p.nom()->lineEdit(), QStringLiteral("Studio"));
        Tape(p.boîte(6), QStringLiteral("20"));
        Tape(p.boîte(7), QStringLiteral("1250"));
        QTest::mouseClick(p.boutonTypesPlancher(), Qt::LeftButton);
        Choisit(p.typePlancher(), SousSol);
    };
    if (!plancherChauffant->isChecked())
        QTest::mouseClick(plancherChauffant, Qt::LeftButton);
    TraceLaPièce(f, QRectF(0, 0, 500, 400));
    ASSERT_EQ(dialogues.piècesMenées, 3);
    ASSERT_NO_FATAL_FAILURE(EnregistreSous(f, Étage));
    ASSERT_EQ(PlanchersChoisis(f.dossier), QStringList{SousSol});

    // Le rez-de-chaussée rouvert : ses deux planchers sont choisis de nouveau, celui de
    // l'étage reste ; son fichier n'a pas changé.
    // La cloison, validée sans type (le projet n'en a aucun), est de Tau 0 entre le séjour à
    // 20 °C et la chambre à 18 °C : la perte du séjour vers la chambre n'est pas comptée, et
    // la réouverture le redit, seule.
    const QString cloisonSansType = TextesPertes::MurSansType(5, QStringLiteral("8.00"), 0);
    f.messages.vide();
    ASSERT_NO_FATAL_FAILURE(Charge(f, RezDeChaussée));
    EXPECT_EQ(f.messages.textes(), QStringList{cloisonSansType});
    EXPECT_EQ(f.dossier.lit(RezDeChaussée), rezDeChaussée);
    EXPECT_EQ(PlanchersChoisis(f.dossier), (QStringList{SousSol, Carrelage, Parquet}));
    EXPECT_EQ(SolMontré(f, 300, 400), Parquet);
    EXPECT_EQ(SolMontré(f, 800, 400), Carrelage);

    // Le dialogue du séjour offre ses planchers, le parquet choisi ; le « + » montre les
    // planchers de l'étude cochés.
    QString listeMontrée;
    QStringList cochés;
    dialogues.planchers = [&](Frm_CalculsPlancher& w) {
        cochés = PlanchersCochés(w);
        w.close();
    };
    dialogues.pièces << [&](Frm_PiecesIdentification& p) {
        QStringList entrées;
        for (int i = 0; i < p.typePlancher()->count(); ++i)
            entrées << p.typePlancher()->itemText(i);
        listeMontrée = entrées.join(u'|') + QStringLiteral(" → ") + p.typePlancher()->currentText();
        QTest::mouseClick(p.boutonTypesPlancher(), Qt::LeftButton);
    };
    f.touche(Qt::Key_Escape);
    ASSERT_NO_FATAL_FAILURE(f.propriétésDe(300, 400));
    EXPECT_EQ(listeMontrée, SousSol + u'|' + Carrelage + u'|' + Parquet + QStringLiteral(" → ") + Parquet);
    EXPECT_EQ(cochés, (QStringList{Carrelage, SousSol, Parquet}));
    EXPECT_EQ(f.dossier.lit(RezDeChaussée), rezDeChaussée);

    // Le calcul des boucles par la barre d'outils : une feuille par pièce et la
    // récapitulation, sans message.
    QStringList onglets;
    dialogues.résultats = [&](Frm_CalculsBoucles& r) {
        for (int i = 0; i < r.onglets()->count(); ++i)
            onglets << r.onglets()->tabText(i);
        r.close();
    };
    f.messages.vide();
    f.fenêtre.boutonBarre(BoutonBarre::CalculPlancher)->click();
    QApplication::processEvents();
    EXPECT_EQ(dialogues.résultatsMenés, 1);
    EXPECT_EQ(onglets, (QStringList{"n° 1 (« Boucle 1 ») : Séjour", "n° 2 (« Boucle 2 ») : Chambre", "Récapitulation"}));
    EXPECT_TRUE(f.messages.montrés().isEmpty()) << f.messages.textes().join(u'\n').toStdString();

    // L'étage rouvert, les deux planchers du rez-de-chaussée supprimés de la bibliothèque
    // dans sa fenêtre des types de plancher (« Supprimer le plancher. », Oui), son plancher
    // seul choisi de nouveau : le rez-de-chaussée rouvert les nomme, avec leurs pièces, dans
    // un seul message ; son fichier ne change toujours pas.
    ASSERT_NO_FATAL_FAILURE(Charge(f, Étage));
    // L'étage n'a pas de boucle : il s'ouvre sous « Radiateur », comme au démarrage ; le
    // « + » du dialogue d'une pièce s'offre une fois « Plancher chauffant » coché.
    EXPECT_FALSE(plancherChauffant->isChecked());
    QTest::mouseClick(plancherChauffant, Qt::LeftButton);
    ASSERT_TRUE(plancherChauffant->isChecked());
    dialogues.planchers = [&f](Frm_CalculsPlancher& w) {
        for (const QString& nom : {Parquet, Carrelage}) {
            const QList<QTreeWidgetItem*> trouvés = w.arbre()->findItems(nom, Qt::MatchExactly | Qt::MatchRecursive);
            ASSERT_EQ(trouvés.size(), 1) << nom.toStdString();
            w.arbre()->scrollToItem(trouvés.first());
            const QRect r = w.arbre()->visualItemRect(trouvés.first());
            QTest::mouseClick(w.arbre()->viewport(), Qt::LeftButton, {}, r.center() + QPoint(r.width() / 4, 0));
            f.messages.prévoit(RéponseMessage::Oui);
            QTest::mouseClick(w.boutonSupprimer(), Qt::LeftButton);
        }
        CochePlanchers(w, {{SousSol, true}});
    };
    dialogues.pièces << [](Frm_PiecesIdentification& p) { QTest::mouseClick(p.boutonTypesPlancher(), Qt::LeftButton); };
    f.touche(Qt::Key_Escape);
    ASSERT_NO_FATAL_FAILURE(f.propriétésDe(250, 200));
    ASSERT_EQ(PlanchersChoisis(f.dossier), QStringList{SousSol});
    EXPECT_FALSE(QFileInfo::exists(f.dossier.chemin(FichierParquet)));
    EXPECT_FALSE(QFileInfo::exists(f.dossier.chemin(FichierCarrelage)));
    f.messages.vide();
    // L'étage n'est pas enregistré de nouveau.
    if (f.fenêtre.logique().dessinModifié())
        f.messages.prévoit(RéponseMessage::Non);
    ASSERT_NO_FATAL_FAILURE(Charge(f, RezDeChaussée));
    QList<MessageMontré> montrés = f.messages.montrés();
    montrés.removeIf([&](const MessageMontré& m) { return m.boutons != BoutonsMessage::Ok || m.texte == cloisonSansType; });
    ASSERT_EQ(montrés.size(), 1) << f.messages.textes().join(u'\n').toStdString();
    const MessageMontré& m = montrés.front();
    EXPECT_EQ(m.icône, IcôneMessage::Exclamation);
    EXPECT_EQ(m.titre, QStringLiteral("Vestrane"));
    EXPECT_TRUE(m.texte.contains(QStringLiteral("- « %1 » : Séjour\n- « %2 » : Chambre").arg(Parquet, Carrelage)))
        << m.texte.toStdString();
    EXPECT_TRUE(m.texte.contains(QStringLiteral("ne sont pas dans la bibliothèque des planchers")));
    EXPECT_EQ(PlanchersChoisis(f.dossier), QStringList{SousSol});
    EXPECT_EQ(f.dossier.lit(RezDeChaussée), rezDeChaussée);
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

} // namespace essai_planchers_reouverture
