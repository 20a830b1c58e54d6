// Le type de plancher chauffant d'une pièce ne change jamais sans qu'on le choisisse, dans
// la vraie fenêtre principale hors écran, la minuterie tournant et les fenêtres modales
// menées à mesure qu'elles s'ouvrent :
// - décoché depuis dans la bibliothèque des planchers, il reste celui de la pièce quand
//   son dialogue se ferme, par « Valider » comme par sa case de fermeture ; la liste du
//   dialogue le montre encore, choisi, et le calcul des boucles le nomme ;
// - une pièce dont la perte n'est pas encore calculée (pas de site) garde le sien quand
//   son dialogue se ferme, au lieu de prendre celui de la pièce ouverte avant elle.

#include "fenetre_canevas_essai.h"
#include "mene_dialogues.h"

#include "core/cp1252.h"
#include "core/enregistrement_piece.h"
#include "editor/barre_outils.h"
#include "heatloss/feuille_deperditions.h"
#include "identification/paroi_essai.h"

#include <QCheckBox>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace essai_type_plancher_piece {

namespace {

// Deux revêtements livrés, aux noms parmi les plus longs de la bibliothèque des planchers.
const QString Carrelage = QStringLiteral("Carrelage 10 - chape anhydrite 45 - PSE 30");
const QString Parquet = QStringLiteral("Parquet chêne 14 - chape 50 - PUR 80 - terre-plein");
const QString Chambre = QStringLiteral("Chambre d'enfant");

// Dans la fenêtre des types de plancher : le revêtement coché ou décoché, puis « Valider
// les planchers sélectionnés ».
void CochePlanchers(Frm_CalculsPlancher& fenêtre, const QList<std::pair<QString, bool>>& revêtements)
{
    for (const auto& [nom, coché] : revêtements) {
        const QList<QTreeWidgetItem*> trouvés = fenêtre.arbre()->findItems(nom, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(trouvés.size(), 1) << nom.toStdString();
        trouvés.first()->setCheckState(0, coché ? Qt::Checked : Qt::Unchecked);
    }
    QTest::mouseClick(fenêtre.boutonValider(), Qt::LeftButton);
}

// Le type de plancher chauffant que les données de la pièce k nomment.
QString TypeDeLaPièce(const ModèlePlan& plan, int k)
{
    return LitDonnéesPièce(plan.ObjetPièceDonnées.at(k)).value_or(DonnéesPièce()).typePlancher;
}

// Les entrées de la liste des types de plancher du dialogue, l'entrée choisie après « → ».
QString ListeMontrée(const Frm_PiecesIdentification& p)
{
    QStringList entrées;
    for (int i = 0; i < p.typePlancher()->count(); ++i)
        entrées << p.typePlancher()->itemText(i);
    return entrées.join(u'|') + QStringLiteral(" → ") + p.typePlancher()->currentText();
}

// « Plancher chauffant » coché à la souris.
void CochePlancherChauffant(FenêtreCanevasEssai& f)
{
    QCheckBox* plancher = f.fenêtre.findChild<QCheckBox*>(QStringLiteral("Check1"));
    ASSERT_NE(plancher, nullptr);
    QTest::mouseClick(plancher, Qt::LeftButton);
    ASSERT_TRUE(plancher->isChecked());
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

} // namespace

// Le séjour, 5 m × 4 m sans murs (sa perte se tape), sur le parquet, coché dans la
// bibliothèque des planchers avec un carrelage ; une boucle le parcourt. Son dialogue
// rouvert, le parquet est décoché par le « + », puis le dialogue fermé ; rouvert encore et
// refermé tel quel : le séjour reste sur le parquet, et le calcul des boucles dit que ce
// parquet n'est plus parmi les planchers de l'étude au lieu de calculer avec le carrelage.
// La chambre à côté, tracée sous « Radiateur » avant que « Plancher chauffant » soit coché,
// a aussi sa boucle : le calcul dit qu'elle n'a pas de type de plancher et où le choisir ;
// son dialogue n'en montre aucun (pas le parquet que le séjour vient de recevoir) ; choisi
// là et validé (la case de fermeture, elle, annule), la chambre n'a plus de message.
TEST(TypePlancherDUnePièce, GardéQuandIlEstDécochéDansLaBibliothèque)
{
    // La chambre sans type de plancher : son message nomme sa boucle.
    const QString sansType =
        QStringLiteral("Boucle n° 2 (« Boucle 2 ») : la pièce « %1 » n'a pas de type de plancher chauffant ; le "
                       "choisir dans la liste « Plancher chauffant » du dialogue de la pièce (un clic dans la pièce, "
                       "puis « Propriétés »), ou le créer par le bouton « + » de cette liste ; la boucle n'est pas "
                       "calculée.")
            .arg(Chambre);
    const struct {
        const char* fermeture;
        std::function<void(Frm_PiecesIdentification&)> ferme;
    } cas[] = {
        {"Valider", [](Frm_PiecesIdentification& p) { QTest::mouseClick(p.boutonValider(), Qt::LeftButton); }},
        {"case de fermeture", [](Frm_PiecesIdentification& p) { p.close(); }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.fermeture);
        FenêtreCanevasEssai f;
        MèneDialogues dialogues;
        const ModèlePlan& plan = f.étude.plan;
        // Le site n'est pas le sujet : sa température extérieure de base, posée.
        for (int col = DispositionPertes::PremièreColonneValeur; col <= DispositionPertes::DernièreColonneValeur; ++col)
            f.étude.déperditions.FeuilleDéperditions().fixeTexte(DispositionPertes::LigneTempératureExt, col,
                                                                QStringLiteral("-7"));
        // La chambre, tracée d'abord sous « Radiateur » : elle n'a pas de type de plancher.
        dialogues.pièce = [&](Frm_PiecesIdentification& p) {
            Tape(p.nom()->lineEdit(), Chambre);
            Tape(p.boîte(6), QStringLiteral("18"));
            Tape(p.boîte(7), QStringLiteral("1250"));
            QTest::mouseClick(p.boutonValider(), Qt::LeftButton);
        };
        TraceLaPièce(f, QRectF(600, 0, 400, 400));
        ASSERT_EQ(dialogues.piècesMenées, 1);
        ASSERT_EQ(TypeDeLaPièce(plan, 1), QString());
        ASSERT_NO_FATAL_FAILURE(CochePlancherChauffant(f));

        // La pièce : les deux revêtements cochés par le « + » de son dialogue, le parquet
        // choisi.
        dialogues.planchers = [](Frm_CalculsPlancher& w) { CochePlanchers(w, {{Carrelage, true}, {Parquet, true}}); };
        dialogues.pièce = [&](Frm_PiecesIdentification& p) {
            Tape(p.nom()->lineEdit(), QStringLiteral("Séjour"));
            Tape(p.boîte(6), QStringLiteral("20"));
            Tape(p.boîte(7), QStringLiteral("1500"));
            QTest::mouseClick(p.boutonTypesPlancher(), Qt::LeftButton);
            Choisit(p.typePlancher(), Parquet);
            QTest::mouseClick(p.boutonValider(), Qt::LeftButton);
        };
        TraceLaPièce(f, QRectF(0, 0, 500, 400));
        ASSERT_EQ(dialogues.piècesMenées, 2);
        ASSERT_EQ(plan.nombreObjets(), 2);
        const int pièce = 2;
        ASSERT_EQ(TypeDeLaPièce(plan, pièce), Parquet);

        // Une boucle d'un bout à l'autre de chaque pièce.
        dialogues.tube = [](Frm_TubesIdentification& d) { QTest::mouseClick(d.valider(), Qt::LeftButton); };
        for (double x : {0, 600}) {
            f.fenêtre.boutonBarre(BoutonBarre::Tube)->click();
            for (const QPointF& p : {QPointF(x + 60, 60), QPointF(x + 340, 60), QPointF(x + 340, 340),
                                     QPointF(x + 60, 340)})
                f.clic(p.x(), p.y());
            f.clic(x + 60, 340, Qt::RightButton);
        }
        ASSERT_EQ(dialogues.tubesMenés, 2);
        ASSERT_EQ(plan.NombreBoucles, 2);

        // Le séjour rouvert : le « + », le parquet décoché ; la liste montre le carrelage et,
        // encore choisi, le parquet du séjour ; le dialogue fermé.
        QStringList listes;
        dialogues.planchers = [](Frm_CalculsPlancher& w) { CochePlanchers(w, {{Parquet, false}}); };
        dialogues.pièce = [&](Frm_PiecesIdentification& p) {
            QTest::mouseClick(p.boutonTypesPlancher(), Qt::LeftButton);
            listes << ListeMontrée(p);
            c.ferme(p);
        };
        f.touche(Qt::Key_Escape);
        ASSERT_NO_FATAL_FAILURE(f.propriétésDe(250, 200));
        EXPECT_EQ(dialogues.planchersMenés, 2);
        EXPECT_FALSE(f.dossier.lit(QStringLiteral("Planchers.ini")).contains(EnWindows1252(Parquet)));
        EXPECT_EQ(TypeDeLaPièce(plan, pièce), Parquet);

        // Rouvert et refermé tel quel : toujours le parquet.
        dialogues.pièce = [&](Frm_PiecesIdentification& p) {
            listes << ListeMontrée(p);
            c.ferme(p);
        };
        ASSERT_NO_FATAL_FAILURE(f.propriétésDe(250, 200));
        EXPECT_EQ(dialogues.piècesMenées, 4);
        const QString montrée = Carrelage + u'|' + Parquet + QStringLiteral(" → ") + Parquet;
        EXPECT_EQ(listes, (QStringList{montrée, montrée}));
        EXPECT_EQ(TypeDeLaPièce(plan, pièce), Parquet);

        // Le calcul des boucles nomme le plancher du séjour, qui n'est plus parmi ceux de
        // l'étude, et dit, une fois, que la chambre n'a pas de type de plancher et où il se
        // choisit.
        dialogues.résultats = [](Frm_CalculsBoucles& r) { r.close(); };
        f.messages.vide();
        f.fenêtre.boutonBarre(BoutonBarre::CalculPlancher)->click();
        QApplication::processEvents();
        const QString montrés = f.messages.textes().join(u'\n');
        EXPECT_TRUE(montrés.contains(
            QStringLiteral("le plancher « %1 » de la pièce « Séjour » n'est pas parmi les planchers choisis pour "
                           "l'étude")
                .arg(Parquet)))
            << montrés.toStdString();
        EXPECT_TRUE(f.messages.textes().contains(sansType)) << montrés.toStdString();
        EXPECT_EQ(montrés.count(Chambre), 1) << montrés.toStdString();
        EXPECT_FALSE(montrés.contains(QStringLiteral("«  »"))) << montrés.toStdString();

        // Comme le message le dit : la chambre cliquée, « Propriétés », le carrelage choisi
        // dans sa liste « Plancher chauffant » ; le calcul suivant n'a plus rien à en dire.
        // La case de fermeture ne garde pas le choix : seul « Valider » le garde.
        QString typeMontré;
        dialogues.pièce = [&](Frm_PiecesIdentification& p) {
            typeMontré = p.typePlancher()->currentText();
            Choisit(p.typePlancher(), Carrelage);
            c.ferme(p);
        };
        f.touche(Qt::Key_Escape);
        ASSERT_NO_FATAL_FAILURE(f.propriétésDe(800, 200));
        EXPECT_EQ(dialogues.piècesMenées, 5);
        EXPECT_EQ(typeMontré, QString()) << "la chambre n'a pas de type : pas le parquet du séjour";
        const bool validé = QString(c.fermeture) == QStringLiteral("Valider");
        EXPECT_EQ(TypeDeLaPièce(plan, 1), validé ? Carrelage : QString());
        if (!validé) {
            dialogues.pièce = [&](Frm_PiecesIdentification& p) { Choisit(p.typePlancher(), Carrelage); };
            f.touche(Qt::Key_Escape);
            ASSERT_NO_FATAL_FAILURE(f.propriétésDe(800, 200));
            EXPECT_EQ(TypeDeLaPièce(plan, 1), Carrelage);
        }
        f.messages.vide();
        f.fenêtre.boutonBarre(BoutonBarre::CalculPlancher)->click();
        QApplication::processEvents();
        EXPECT_FALSE(f.messages.textes().join(u'\n').contains(Chambre))
            << f.messages.textes().join(u'\n').toStdString();
        EXPECT_EQ(dialogues.résultatsMenés, 2);
        EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
    }
}

// Sans site, aucune perte n'est calculée : le séjour sur le carrelage, la chambre sur le
// parquet (les deux cochés), chacun rouvert puis validé tel quel, le séjour d'abord, après
// la chambre : chacun garde son plancher.
TEST(TypePlancherDUnePièce, GardéDansUnePièceSansPerteCalculée)
{
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    const ModèlePlan& plan = f.étude.plan;
    ASSERT_FALSE(f.étude.déperditions.siteChoisi());
    ASSERT_NO_FATAL_FAILURE(CochePlancherChauffant(f));
    // Les quatre murs extérieurs, de 10 m × 4 m, validés avec le type de mur du projet.
    ParoiEssai::RemplitProjet(f.étude.déperditions);
    f.fenêtre.boutonBarre(BoutonBarre::MurExtérieur)->click();
    for (const QPointF& p : {QPointF(0, 0), QPointF(1000, 0), QPointF(1000, 400), QPointF(0, 400), QPointF(0, 0)})
        f.clic(p.x(), p.y());
    f.clic(0, 0, Qt::RightButton);
    ASSERT_EQ(plan.nombreObjets(), 4);

    dialogues.planchers = [](Frm_CalculsPlancher& w) { CochePlanchers(w, {{Carrelage, true}, {Parquet, true}}); };
    const struct {
        QString nom, type;
        QRectF contour;
    } pièces[] = {
        {QStringLiteral("Séjour"), Carrelage, {0, 0, 500, 400}},
        {QStringLiteral("Chambre"), Parquet, {500, 0, 500, 400}},
    };
    for (const auto& p : pièces) {
        dialogues.pièce = [&](Frm_PiecesIdentification& d) {
            Tape(d.nom()->lineEdit(), p.nom);
            if (d.typePlancher()->findText(p.type) < 0)
                QTest::mouseClick(d.boutonTypesPlancher(), Qt::LeftButton);
            Choisit(d.typePlancher(), p.type);
            EXPECT_EQ(d.boîte(7)->text(), QString()) << "sans site, aucune perte";
        };
        TraceLaPièce(f, p.contour);
        f.touche(Qt::Key_Escape);
    }
    ASSERT_EQ(dialogues.piècesMenées, 2);
    EXPECT_EQ(dialogues.planchersMenés, 1);
    ASSERT_EQ(plan.nombreObjets(), 6);
    ASSERT_EQ(TypeDeLaPièce(plan, 5), Carrelage);
    ASSERT_EQ(TypeDeLaPièce(plan, 6), Parquet);

    QStringList vus;
    dialogues.pièce = [&](Frm_PiecesIdentification& d) { vus << d.typePlancher()->currentText(); };
    for (const auto& p : pièces)
        ASSERT_NO_FATAL_FAILURE(f.propriétésDe(p.contour.center().x(), p.contour.center().y()));
    EXPECT_EQ(vus, (QStringList{Carrelage, Parquet}));
    EXPECT_EQ(TypeDeLaPièce(plan, 5), Carrelage);
    EXPECT_EQ(TypeDeLaPièce(plan, 6), Parquet);
}

} // namespace essai_type_plancher_piece
