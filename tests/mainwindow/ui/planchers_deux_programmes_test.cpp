// Deux programmes Ombrelis sur le même dossier programme, en vrais processus
// (deux_programmes_essai.h), chacun avec sa fenêtre des types de plancher ouverte par le « + »
// du dialogue d'une pièce, comme une personne l'ouvre (« Plancher chauffant » coché, la pièce
// tracée). Le premier (cet essai) a ouvert sa fenêtre et y change des choses ; le second, lancé
// pendant ce temps, change les siennes dans sa propre fenêtre et la valide ; puis le premier
// valide. Les fichiers que les deux fenêtres écrivent : le plancher « Carrelage 10 - chape 50 -
// PSE 30 », « Planchers.ini » (les planchers cochés ; l'étude a déjà choisi la moquette) et
// « Planchers-Composants.txt » (le recueil des matériaux de l'onglet « Composants »).
// - Des changements différents s'accordent sans question : la chape de l'un et l'isolant de
//   l'autre, le plancher coché par chacun, l'ardoise de l'un (λ 2.2 → 2.1, qui n'était
//   jamais enregistrée) et le marbre de l'autre. La fenêtre rouverte montre le tout ; fermée
//   sans changement, elle n'écrit rien et ne défait pas ce qu'un autre programme a coché
//   entre-temps.
// - La même case changée autrement des deux côtés (la chape, l'ardoise) : la question nomme
//   la case et les deux valeurs ; Oui garde celle de ce programme, Non celle de l'autre.
// - Un plancher supprimé par l'un pendant que l'autre le change : la question, et chaque
//   réponse fait ce qu'elle dit ; supprimé ici après qu'un autre l'a changé : la question
//   dont la réponse par défaut le garde.

#include "commun/deux_programmes_essai.h"
#include "fenetre_canevas_essai.h"
#include "feuille_u_essai.h"
#include "mene_dialogues.h"
#include "parois_livrees_essai.h"

#include "core/cp1252.h"
#include "core/ui/vue_grille.h"
#include "editor/barre_outils.h"
#include "floorheating/feuille_couches_plancher.h"
#include "floorheating/fichier_revetement.h"
#include "floorheating/planchers_ini.h"
#include "floorheating/ui/frm_calculs_plancher.h"

#include <QCheckBox>
#include <QJsonArray>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>

namespace essai_planchers_deux_programmes {

using namespace DeuxProgrammes;
using namespace FeuilleCouches;

namespace {

const QString Carrelage = QStringLiteral("Carrelage 10 - chape 50 - PSE 30");
const QString Parquet = QStringLiteral("Parquet chêne 14 - chape 50 - PSE 30");
const QString Stratifié = QStringLiteral("Stratifié 8 - chape 50 - PSE 30");
const QString FichierCarrelage =
    QStringLiteral("Planchers Chauffants/Intermédiaire entre locaux chauffés/Carrelage/") + Carrelage + QStringLiteral(".txt");
const QString Moquette = QStringLiteral("Moquette 6 - chape 50 - PSE 30");
constexpr int LigneChape = 8;   // couche 1 au-dessus de l'axe des tubes : chape ciment 0.050
constexpr int LigneIsolant = 11; // couche 2 sous l'axe : PSE 0.030

// Le dossier programme d'une étude qui a déjà choisi la moquette : le dialogue de la pièce a
// toujours un type de plancher à prendre.
void AvecLaMoquetteChoisie(DossierEssai& d)
{
    const QString intermédiaire = QStringLiteral("Intermédiaire entre locaux chauffés");
    const QByteArray moquette =
        d.lit(QStringLiteral("Planchers Chauffants/%1/Moquette/%2.txt").arg(intermédiaire, Moquette));
    ASSERT_FALSE(moquette.isEmpty());
    d.écritOctets(QStringLiteral("Planchers.ini"),
                  OctetsPlanchersIni({{intermédiaire, QStringLiteral("Moquette"), Moquette + QStringLiteral(".txt"),
                                       LignesBrutesRevêtement(moquette)}}));
}

// La fenêtre des types de plancher ouverte par le « + » du dialogue de la pièce, menée par
// `geste` ; le dialogue validé ensuite. La première fois, « Plancher chauffant » est coché et
// la pièce tracée ; ensuite son dialogue s'ouvre par « Propriétés ». Rend les types de
// plancher que la liste du dialogue montre quand la fenêtre s'est fermée.
QStringList DansLesTypesDePlancher(FenêtreCanevasEssai& f, MèneDialogues& dialogues,
                                   const std::function<void(Frm_CalculsPlancher&)>& geste)
{
    const int avant = dialogues.planchersMenés;
    QStringList types;
    auto* plancherChauffant = f.fenêtre.findChild<QCheckBox*>(QStringLiteral("Check1"));
    EXPECT_NE(plancherChauffant, nullptr);
    const bool nouvelle = plancherChauffant && !plancherChauffant->isChecked();
    dialogues.planchers = geste;
    dialogues.pièces << [&types, nouvelle](Frm_PiecesIdentification& d) {
        if (nouvelle) {
            Tape(d.nom()->lineEdit(), QStringLiteral("Séjour"));
            Tape(d.boîte(6), QStringLiteral("20"));
            Tape(d.boîte(7), QStringLiteral("1500"));
        }
        QTest::mouseClick(d.boutonTypesPlancher(), Qt::LeftButton);
        types = EntréesDeLaListe(d.typePlancher());
        // La pièce sur le type que la liste montre, ou le premier de l'étude : « Valider »
        // en demande un.
        if (!types.isEmpty())
            Choisit(d.typePlancher(), d.typePlancher()->currentIndex() >= 0 ? d.typePlancher()->currentText()
                                                                             : types.first());
    };
    if (nouvelle) {
        QTest::mouseClick(plancherChauffant, Qt::LeftButton);
        f.fenêtre.boutonBarre(BoutonBarre::Surface)->click();
        QTest::keyClick(f.canevas(), Qt::Key_Control);
        f.clic(0, 0);
        f.clic(600, 400, Qt::RightButton);
    } else {
        f.propriétésDe(300, 200);
    }
    f.touche(Qt::Key_Escape);
    dialogues.planchers = {};
    EXPECT_EQ(dialogues.planchersMenés, avant + 1);
    return types;
}

QTreeWidgetItem* Noeud(Frm_CalculsPlancher& w, const QString& texte)
{
    const QList<QTreeWidgetItem*> trouvés = w.arbre()->findItems(texte, Qt::MatchExactly | Qt::MatchRecursive);
    return trouvés.size() == 1 ? trouvés.first() : nullptr;
}

// Un clic sur le nœud `texte` de l'arbre, comme à la souris.
void CliqueLeNoeud(Frm_CalculsPlancher& w, const QString& texte)
{
    QTreeWidgetItem* item = Noeud(w, texte);
    ASSERT_NE(item, nullptr) << texte.toStdString();
    w.arbre()->scrollToItem(item);
    const QRect r = w.arbre()->visualItemRect(item);
    QTest::mouseClick(w.arbre()->viewport(), Qt::LeftButton, {}, r.center() + QPoint(r.width() / 4, 0));
}

void CocheLeNoeud(Frm_CalculsPlancher& w, const QString& texte)
{
    QTreeWidgetItem* item = Noeud(w, texte);
    ASSERT_NE(item, nullptr) << texte.toStdString();
    item->setCheckState(0, Qt::Checked);
}

// Un clic sur la case, puis le texte tapé dans son éditeur et Entrée.
void TapeDansLaCase(Frm_CalculsPlancher& w, GrillePlancher g, int ligne, int colonne, const QString& texte)
{
    VueGrille* v = w.vue(g);
    v->montreCellule(ligne, colonne);
    v->rafraîchit();
    QTest::mouseClick(v, Qt::LeftButton, {}, v->rectangleCellule(ligne, colonne).center());
    ASSERT_TRUE(w.éditeur()->isVisible());
    Tape(w.éditeur(), texte);
    QTest::keyClick(w.éditeur(), Qt::Key_Return);
    ASSERT_EQ(w.calculs().grille(g).texte(ligne, colonne), texte);
}

void ChoisitLOnglet(Frm_CalculsPlancher& w, int onglet)
{
    QTabBar* barre = w.onglets()->tabBar();
    QTest::mouseClick(barre, Qt::LeftButton, {}, barre->tabRect(onglet).center());
    ASSERT_EQ(w.onglets()->currentIndex(), onglet);
}

// La ligne du matériau dans le recueil de la fenêtre.
int LigneDuMatériau(const Grille& recueil, const QString& matériau)
{
    for (int l = recueil.lignesFixes(); l < recueil.lignes(); ++l)
        if (recueil.texte(l, 0) == matériau)
            return l;
    return -1;
}

// La conductivité du matériau tapée dans l'onglet « Composants », comme une personne la tape.
void TapeLaConductivité(Frm_CalculsPlancher& w, const QString& matériau, const QString& lambda)
{
    ChoisitLOnglet(w, 1);
    const int l = LigneDuMatériau(w.calculs().recueil, matériau);
    ASSERT_GT(l, 0) << matériau.toStdString();
    TapeDansLaCase(w, GrillePlancher::Recueil, l, 1, lambda);
    ChoisitLOnglet(w, 0);
}

// Ce que le dossier tient : l'épaisseur d'une couche du carrelage (rien quand son fichier
// n'est plus), les planchers choisis, la conductivité d'un matériau du recueil.
QString ÉpaisseurDuCarrelage(const DossierEssai& d, int ligne)
{
    if (!QFileInfo::exists(d.chemin(FichierCarrelage)))
        return QStringLiteral("(supprimé)");
    return LitFichierRevêtement(d.lit(FichierCarrelage)).value(ligne - PremièreCouche).value(ColonneÉpaisseur);
}

QStringList PlanchersChoisis(const DossierEssai& d)
{
    QStringList noms;
    for (const EnregistrementPlanchersIni& e : LitPlanchersIni(d.lit(QStringLiteral("Planchers.ini"))))
        noms << e.nom();
    return noms;
}

QString ConductivitéDuRecueil(const DossierEssai& d, const QString& matériau)
{
    for (const QByteArray& ligne : d.lit(QStringLiteral("Planchers-Composants.txt")).split('\n')) {
        const QString texte = QString::fromLatin1(ligne);
        if (texte.startsWith(u'"' + matériau + u'\t'))
            return texte.section(u'\t', 1, 1);
    }
    return {};
}

// Les lignes d'un fichier récrit qui diffèrent de celles qu'il avait, octet pour octet (fins de
// ligne comprises) ; « (nombre de lignes changé) » quand il n'en a plus autant.
QList<QByteArray> LignesChangées(const QByteArray& avant, const QByteArray& après)
{
    const QList<QByteArray> a = avant.split('\n'), b = après.split('\n');
    if (a.size() != b.size())
        return {"(nombre de lignes changé)"};
    QList<QByteArray> changées;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
            changées << b[i];
    return changées;
}

// L'autre programme, lancé sur le dossier de l'essai avec ce qu'il doit changer ; l'essai
// attend qu'il ait fini.
void LAutreProgrammeChange(const DossierEssai& d, const QMap<QString, QString>& changements,
                           QJsonObject* vu = nullptr)
{
    QTemporaryDir échange;
    QMap<QString, QString> variables = changements;
    variables.insert(QStringLiteral("DOSSIER"), d.racine());
    Enfant autre(QStringLiteral("ChangeSesPlanchers"), échange.path(), variables);
    ASSERT_TRUE(autre.attends(QStringLiteral("fini")));
    autre.attendsLaFin();
    if (vu)
        *vu = autre.lit(QStringLiteral("fini"));
}

} // namespace

// --- L'autre programme -----------------------------------------------------------------------

// Sa fenêtre principale sur le dossier du premier, sa pièce tracée, sa fenêtre des types de
// plancher ouverte par le « + » : il y fait ce que disent ses variables, valide, et écrit les
// messages qu'il a vus.
TEST(DeuxProgrammesEnfant, DISABLED_ChangeSesPlanchers)
{
    FenêtreCanevasEssai f(DossierEssai::Partagé{}, Variable("DOSSIER"));
    MèneDialogues dialogues;
    DansLesTypesDePlancher(f, dialogues, [&](Frm_CalculsPlancher& w) {
        if (const QString plancher = Variable("PLANCHER"); !plancher.isEmpty()) {
            CliqueLeNoeud(w, plancher);
            if (const QString e = Variable("EPAISSEUR"); !e.isEmpty())
                TapeDansLaCase(w, GrillePlancher::Couches, Variable("LIGNE").toInt(), ColonneÉpaisseur, e);
            if (Variable("SUPPRIME") == u"1") {
                f.messages.prévoit(RéponseMessage::Oui);
                QTest::mouseClick(w.boutonSupprimer(), Qt::LeftButton);
            }
        }
        if (const QString coche = Variable("COCHE"); !coche.isEmpty())
            CocheLeNoeud(w, coche);
        if (const QString matériau = Variable("MATERIAU"); !matériau.isEmpty())
            TapeLaConductivité(w, matériau, Variable("LAMBDA"));
        QTest::mouseClick(w.boutonValider(), Qt::LeftButton);
    });
    Signale(QStringLiteral("fini"), {{QStringLiteral("messages"), QJsonArray::fromStringList(f.messages.textes())}});
}

// --- Le premier programme --------------------------------------------------------------------

TEST(PlanchersDeuxProgrammes, DesChangementsDifferentsSAccordentSansQuestion)
{
    FenêtreCanevasEssai f(AvecLaMoquetteChoisie);
    MèneDialogues dialogues;
    const QByteArray recueilLivré = f.dossier.lit(QStringLiteral("Planchers-Composants.txt"));
    ASSERT_EQ(ConductivitéDuRecueil(f.dossier, QStringLiteral("Ardoise")), u"2.2");
    ASSERT_EQ(ConductivitéDuRecueil(f.dossier, QStringLiteral("Marbre")), u"3.5");
    ASSERT_EQ(ÉpaisseurDuCarrelage(f.dossier, LigneChape), u"0.050");
    ASSERT_EQ(ÉpaisseurDuCarrelage(f.dossier, LigneIsolant), u"0.030");

    // 1. Le premier change la chape du carrelage et l'ardoise, coche le carrelage ; l'autre,
    //    pendant ce temps, change l'isolant du carrelage et le marbre, coche le parquet, valide.
    QJsonObject vuAilleurs;
    const QStringList types = DansLesTypesDePlancher(f, dialogues, [&](Frm_CalculsPlancher& w) {
        CliqueLeNoeud(w, Carrelage);
        TapeDansLaCase(w, GrillePlancher::Couches, LigneChape, ColonneÉpaisseur, QStringLiteral("0.070"));
        TapeLaConductivité(w, QStringLiteral("Ardoise"), QStringLiteral("2.1"));
        CocheLeNoeud(w, Carrelage);
        LAutreProgrammeChange(f.dossier, {{QStringLiteral("PLANCHER"), Carrelage},
                                          {QStringLiteral("LIGNE"), QString::number(LigneIsolant)},
                                          {QStringLiteral("EPAISSEUR"), QStringLiteral("0.040")},
                                          {QStringLiteral("COCHE"), Parquet},
                                          {QStringLiteral("MATERIAU"), QStringLiteral("Marbre")},
                                          {QStringLiteral("LAMBDA"), QStringLiteral("3.4")}},
                              &vuAilleurs);
        ASSERT_EQ(ÉpaisseurDuCarrelage(f.dossier, LigneIsolant), u"0.040");
        ASSERT_EQ(PlanchersChoisis(f.dossier), (QStringList{Moquette, Parquet}));
        QTest::mouseClick(w.boutonValider(), Qt::LeftButton);
    });
    EXPECT_TRUE(vuAilleurs[QStringLiteral("messages")].toArray().isEmpty());
    EXPECT_TRUE(f.messages.textes().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
    EXPECT_EQ(ÉpaisseurDuCarrelage(f.dossier, LigneChape), u"0.070");
    EXPECT_EQ(ÉpaisseurDuCarrelage(f.dossier, LigneIsolant), u"0.040");
    // La résistance de l'isolant suit l'épaisseur accordée : 0.040 / 0.035.
    EXPECT_EQ(LitFichierRevêtement(f.dossier.lit(FichierCarrelage)).value(LigneIsolant - PremièreCouche).value(ColonneRésistance),
              u"1.143");
    EXPECT_EQ(PlanchersChoisis(f.dossier), (QStringList{Carrelage, Moquette, Parquet}));
    // La liste du dialogue de la pièce suit ce que le fichier tient.
    EXPECT_EQ(types, (QStringList{Carrelage, Moquette, Parquet}));
    EXPECT_EQ(ConductivitéDuRecueil(f.dossier, QStringLiteral("Ardoise")), u"2.1");
    EXPECT_EQ(ConductivitéDuRecueil(f.dossier, QStringLiteral("Marbre")), u"3.4");
    EXPECT_EQ(ConductivitéDuRecueil(f.dossier, QStringLiteral("Granit")), u"2.8");
    // Les deux écritures du recueil n'ont changé que les lignes de l'ardoise et du marbre : les
    // formats (taille 8.25) et tout le reste gardent leurs octets.
    EXPECT_EQ(LignesChangées(recueilLivré, f.dossier.lit(QStringLiteral("Planchers-Composants.txt"))),
              (QList<QByteArray>{"\"Marbre\t3.4\tNF EN ISO 10456, tableau 3\t\"\r",
                                 "\"Ardoise\t2.1\tNF EN ISO 10456, tableau 3\t\"\r"}));

    // 2. Rouverte, la fenêtre montre ce que les fichiers tiennent. L'autre coche le stratifié
    //    pendant qu'elle est ouverte ; fermée sans changement, elle n'écrit rien.
    const QByteArray carrelage = f.dossier.lit(FichierCarrelage);
    const QByteArray recueil = f.dossier.lit(QStringLiteral("Planchers-Composants.txt"));
    EXPECT_NE(recueil, recueilLivré);
    QString chape, isolant, ardoise, marbre;
    const QStringList typesAprès = DansLesTypesDePlancher(f, dialogues, [&](Frm_CalculsPlancher& w) {
        CliqueLeNoeud(w, Carrelage);
        chape = w.calculs().feuille.texte(LigneChape, ColonneÉpaisseur);
        isolant = w.calculs().feuille.texte(LigneIsolant, ColonneÉpaisseur);
        const Grille& r = w.calculs().recueil;
        ardoise = r.texte(LigneDuMatériau(r, QStringLiteral("Ardoise")), 1);
        marbre = r.texte(LigneDuMatériau(r, QStringLiteral("Marbre")), 1);
        LAutreProgrammeChange(f.dossier, {{QStringLiteral("COCHE"), Stratifié}});
        ASSERT_EQ(PlanchersChoisis(f.dossier), (QStringList{Carrelage, Moquette, Parquet, Stratifié}));
        w.close();
    });
    EXPECT_EQ(chape, u"0.070");
    EXPECT_EQ(isolant, u"0.040");
    EXPECT_EQ(ardoise, u"2.1");
    EXPECT_EQ(marbre, u"3.4");
    EXPECT_TRUE(f.messages.textes().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
    EXPECT_EQ(PlanchersChoisis(f.dossier), (QStringList{Carrelage, Moquette, Parquet, Stratifié}));
    EXPECT_EQ(typesAprès, (QStringList{Carrelage, Moquette, Parquet, Stratifié}));
    EXPECT_EQ(f.dossier.lit(FichierCarrelage), carrelage);
    EXPECT_EQ(f.dossier.lit(QStringLiteral("Planchers-Composants.txt")), recueil);
}

TEST(PlanchersDeuxProgrammes, LaMemeCaseChangeeDesDeuxCotesDemande)
{
    struct Cas {
        RéponseMessage réponse;
        QString chape, ardoise; // ce que les fichiers tiennent ensuite
    };
    const Cas cas[] = {
        {RéponseMessage::Oui, QStringLiteral("0.080"), QStringLiteral("2.1")},
        {RéponseMessage::Non, QStringLiteral("0.090"), QStringLiteral("2.0")},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.réponse == RéponseMessage::Oui ? "Oui" : "Non");
        FenêtreCanevasEssai f(AvecLaMoquetteChoisie);
        MèneDialogues dialogues;
        DansLesTypesDePlancher(f, dialogues, [&](Frm_CalculsPlancher& w) {
            CliqueLeNoeud(w, Carrelage);
            TapeDansLaCase(w, GrillePlancher::Couches, LigneChape, ColonneÉpaisseur, QStringLiteral("0.080"));
            TapeLaConductivité(w, QStringLiteral("Ardoise"), QStringLiteral("2.1"));
            LAutreProgrammeChange(f.dossier, {{QStringLiteral("PLANCHER"), Carrelage},
                                              {QStringLiteral("LIGNE"), QString::number(LigneChape)},
                                              {QStringLiteral("EPAISSEUR"), QStringLiteral("0.090")},
                                              {QStringLiteral("MATERIAU"), QStringLiteral("Ardoise")},
                                              {QStringLiteral("LAMBDA"), QStringLiteral("2.0")}});
            f.messages.vide();
            f.messages.prévoit(c.réponse);
            f.messages.prévoit(c.réponse);
            QTest::mouseClick(w.boutonValider(), Qt::LeftButton);
        });
        ASSERT_EQ(f.messages.montrés().size(), 2) << f.messages.textes().join(u'\n').toStdString();
        const MessageMontré& plancher = f.messages.montrés().at(0);
        EXPECT_EQ(plancher.texte,
                  QStringLiteral("Le plancher « %1 » (revêtement « Carrelage ») a été modifié aussi par un autre "
                                 "programme pendant qu'il était modifié ici : l'épaisseur de la couche 1 au-dessus de "
                                 "l'axe des tubes vaut « 0.090 » pour l'autre programme et « 0.080 » ici.\n\n"
                                 "Garder « 0.080 », ce qui a été tapé ici ? (Non garde « 0.090 ».)")
                      .arg(Carrelage));
        EXPECT_EQ(plancher.boutons, BoutonsMessage::OuiNon);
        EXPECT_EQ(plancher.titre, u"Vestrane");
        EXPECT_EQ(f.messages.montrés().at(1).texte,
                  QStringLiteral("Le matériau « Ardoise » du recueil a été modifié aussi par un autre programme pendant "
                                 "qu'il était modifié ici : la conductivité vaut « 2.0 » pour l'autre programme et "
                                 "« 2.1 » ici.\n\nGarder « 2.1 », ce qui a été tapé ici ? (Non garde « 2.0 ».)"));
        EXPECT_EQ(ÉpaisseurDuCarrelage(f.dossier, LigneChape), c.chape);
        EXPECT_EQ(ConductivitéDuRecueil(f.dossier, QStringLiteral("Ardoise")), c.ardoise);
        // Le reste du plancher et du recueil est ce qu'il était.
        EXPECT_EQ(ÉpaisseurDuCarrelage(f.dossier, LigneIsolant), u"0.030");
        EXPECT_EQ(ConductivitéDuRecueil(f.dossier, QStringLiteral("Marbre")), u"3.5");
    }
}

TEST(PlanchersDeuxProgrammes, UnPlancherSupprimeDUnCoteEtChangeDeLAutreDemande)
{
    const QString SuppriméAilleurs =
        QStringLiteral("Le plancher « %1 » (revêtement « Carrelage ») a été supprimé par un autre programme pendant "
                       "qu'il était modifié ici.\n\nLe garder, avec ce qui a été changé ici ? (Non le laisse supprimé.)")
            .arg(Carrelage);
    const QString ChangéAilleurs =
        QStringLiteral("Le plancher « %1 » (revêtement « Carrelage ») a été modifié par un autre programme pendant "
                       "qu'il était supprimé ici.\n\nLe supprimer quand même ? (Non le garde, avec les changements de "
                       "l'autre programme.)")
            .arg(Carrelage);
    struct Cas {
        const char* quoi;
        bool suppriméIci;      // ici la suppression, là-bas le changement ; sinon l'inverse
        std::optional<RéponseMessage> réponse; // rien : la réponse par défaut
        QString question;
        BoutonsMessage boutons;
        QString chape;         // ce que le fichier tient ensuite
        bool dansLArbre;       // la fenêtre rouverte le montre
    };
    const Cas cas[] = {
        {"supprimé ailleurs, changé ici, Oui : gardé avec la chape d'ici", false, RéponseMessage::Oui, SuppriméAilleurs,
         BoutonsMessage::OuiNon, QStringLiteral("0.070"), true},
        {"supprimé ailleurs, changé ici, Non : laissé supprimé", false, RéponseMessage::Non, SuppriméAilleurs,
         BoutonsMessage::OuiNon, QStringLiteral("(supprimé)"), false},
        {"changé ailleurs, supprimé ici, réponse par défaut : gardé avec la chape de l'autre", true, std::nullopt,
         ChangéAilleurs, BoutonsMessage::OuiNonDéfautNon, QStringLiteral("0.060"), true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        FenêtreCanevasEssai f(AvecLaMoquetteChoisie);
        MèneDialogues dialogues;
        bool montréAprès = false;
        DansLesTypesDePlancher(f, dialogues, [&](Frm_CalculsPlancher& w) {
            CliqueLeNoeud(w, Carrelage);
            if (c.suppriméIci) {
                LAutreProgrammeChange(f.dossier, {{QStringLiteral("PLANCHER"), Carrelage},
                                                  {QStringLiteral("LIGNE"), QString::number(LigneChape)},
                                                  {QStringLiteral("EPAISSEUR"), QStringLiteral("0.060")}});
                f.messages.vide();
                f.messages.prévoit(RéponseMessage::Oui); // « Supprimer le plancher … ? »
                if (c.réponse)
                    f.messages.prévoit(*c.réponse);
                QTest::mouseClick(w.boutonSupprimer(), Qt::LeftButton);
                montréAprès = Noeud(w, Carrelage) != nullptr;
            } else {
                TapeDansLaCase(w, GrillePlancher::Couches, LigneChape, ColonneÉpaisseur, QStringLiteral("0.070"));
                LAutreProgrammeChange(f.dossier, {{QStringLiteral("PLANCHER"), Carrelage},
                                                  {QStringLiteral("SUPPRIME"), QStringLiteral("1")}});
                ASSERT_FALSE(QFileInfo::exists(f.dossier.chemin(FichierCarrelage)));
                f.messages.vide();
                if (c.réponse)
                    f.messages.prévoit(*c.réponse);
            }
            QTest::mouseClick(w.boutonValider(), Qt::LeftButton);
        });
        const QStringList textes = f.messages.textes();
        ASSERT_GE(textes.size(), c.suppriméIci ? 2 : 1) << textes.join(u'\n').toStdString();
        const MessageMontré& question = f.messages.montrés().at(c.suppriméIci ? 1 : 0);
        EXPECT_EQ(question.texte, c.question);
        EXPECT_EQ(question.boutons, c.boutons);
        EXPECT_EQ(textes.size(), c.suppriméIci ? 2 : 1) << textes.join(u'\n').toStdString();
        EXPECT_EQ(ÉpaisseurDuCarrelage(f.dossier, LigneChape), c.chape);
        if (c.suppriméIci) {
            EXPECT_EQ(montréAprès, c.dansLArbre);
        }
        // Le reste du plancher gardé est ce qu'il était.
        if (c.dansLArbre) {
            EXPECT_EQ(ÉpaisseurDuCarrelage(f.dossier, LigneIsolant), u"0.030");
        }
        bool dansLArbre = false;
        DansLesTypesDePlancher(f, dialogues, [&](Frm_CalculsPlancher& w) {
            dansLArbre = Noeud(w, Carrelage) != nullptr;
            w.close();
        });
        EXPECT_EQ(dansLArbre, c.dansLArbre);
    }
}

// Chaque fichier de grille que le programme écrit, par sa vraie fenêtre : une écriture ne change
// que les cellules qui ont changé, octet pour octet (le recueil passait ses 102 tailles de police
// 8.25 à 8 : 11 622 octets devenus 11 316).
TEST(FichiersDeGrille, UneEcritureNeChangeQueLesCellulesQuiOntChange)
{
    struct Cas {
        const char* fichier;
        std::function<void(FenêtreCanevasEssai&, MèneDialogues&)> change;
        // Ce que les lignes de textes changées tiennent : chacune en contient un.
        QList<QByteArray> changées;
    };
    const Cas cas[] = {
        {"Planchers-Composants.txt",
         [](FenêtreCanevasEssai& f, MèneDialogues& dialogues) {
             // « Ardoise » λ 2.2 → 2.3 dans l'onglet « Composants », la fenêtre fermée par sa
             // case, « Oui » à « garder les changements ».
             f.messages.prévoit(RéponseMessage::Oui);
             DansLesTypesDePlancher(f, dialogues, [](Frm_CalculsPlancher& w) {
                 TapeLaConductivité(w, QStringLiteral("Ardoise"), QStringLiteral("2.3"));
                 w.close();
             });
         },
         {"\"Ardoise\t2.3\t"}},
        {"Bibliothèque Parois.txt",
         [](FenêtreCanevasEssai& f, MèneDialogues& dialogues) {
             // L'enduit du mur en blocs pleins, 0.015 → 0.020 : sa couche et la ligne de résultat
             // de ce mur (R, ΣR, U, déphasage) seules.
             dialogues.autre = [](QWidget& w) { return w.inherits("Frm_Condensation"); };
             DansLaFeuilleJusquÀOK(f, dialogues, [](Frm_Coefficient_U_Calcul& u) {
                 const int r = LigneDuBloc(*u.feuille()->grille(), MurBlocsPleins);
                 ASSERT_GT(r, 0);
                 ParoisLivrées::TapeDansLaFeuille(u, r + MurBlocs::Enduit, ColonneU::Épaisseur, QStringLiteral("0.02"));
             });
         },
         {"Enduit ciment et sable 1800\t0.0200", "Déphasage thermique de la paroi"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.fichier);
        FenêtreCanevasEssai f(AvecLaMoquetteChoisie);
        MèneDialogues dialogues;
        const QString nom = QString::fromUtf8(c.fichier);
        const QByteArray avant = f.dossier.lit(nom);
        ASSERT_FALSE(avant.isEmpty());
        c.change(f, dialogues);
        const QByteArray après = f.dossier.lit(nom);
        // Les lignes de textes changées ; les autres lignes changées ne peuvent être que la place
        // de la fenêtre et la cellule courante, que la personne a déplacées.
        QList<QByteArray> textes, autres;
        for (const QByteArray& l : LignesChangées(avant, après))
            (l.startsWith('"') ? textes : autres) << l;
        ASSERT_EQ(textes.size(), c.changées.size()) << QByteArrayList(textes).join('\n').toStdString();
        for (qsizetype i = 0; i < textes.size(); ++i)
            EXPECT_TRUE(textes[i].contains(EnWindows1252(QString::fromUtf8(c.changées[i])))) << textes[i].toStdString();
        EXPECT_LE(autres.size(), 2) << QByteArrayList(autres).join('\n').toStdString();
        for (const QByteArray& l : autres)
            EXPECT_TRUE(l.contains(',')) << l.toStdString(); // « haut,gauche,… » ou « colonne,ligne »
        EXPECT_EQ(après.count("8.25"), avant.count("8.25"));
    }
}

} // namespace essai_planchers_deux_programmes
