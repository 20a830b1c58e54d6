// Les dialogues d'une étude menés au clavier seul, dans la vraie fenêtre principale, sur
// des études faites comme une personne les fait :
// - le dialogue d'un mur ouvert par « Propriétés » (la maison de Lyon) : le focus part du
//   type de paroi, montré ; Tab (Ctrl + Tab dans une grille) atteint « Valider » en
//   quelques touches, Majuscule + Tab revient de même ; l'élévation du mur ne garde pas la
//   tabulation ; un Tau tapé est gardé par Entrée deux fois dans sa boîte, par Entrée ou
//   Espace sur « Valider », par Entrée dans la grille des baies ;
// - le dialogue d'une pièce (un séjour à plancher chauffant) : le focus part du nom,
//   montré ; le « + » appuyé par Espace ouvre la fenêtre des types de plancher, qui, fermée,
//   rend la main au dialogue, redevenu la fenêtre active ; une température tapée est gardée
//   par Entrée sur « Valider » ;
// - la fenêtre des types de plancher : un plancher coché, un autre mis en évidence par les
//   flèches ; Tab n'y donne le focus qu'à des contrôles qu'on voit (« Supprimer » n'est plus
//   caché sous « Valider les planchers sélectionnés ») ; la question de l'effacement nomme
//   le plancher mis en évidence, Non par défaut (Entrée garde son fichier) ; Oui efface
//   celui-là, non celui qui est coché, et la feuille qui le montrait est vidée.

#include "fenetre_canevas_essai.h"
#include "maison_lyon_essai.h"
#include "mene_dialogues.h"
#include "site_essai.h"

#include "commun/gestes_personne.h"
#include "core/genres_objets.h"

#include "core/fichiers.h"
#include "core/ui/vue_grille.h"
#include "editor/barre_outils.h"
#include "floorheating/feuille_couches_plancher.h"
#include "floorheating/ui/frm_calculs_plancher.h"
#include "identification/ui/dialogue_paroi.h"
#include "identification/ui/frm_pieces_identification.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>

namespace essai_dialogues_au_clavier {

namespace {

// La fenêtre qui vient de s'ouvrir devient active : aussitôt hors écran, après la réponse
// du gestionnaire de fenêtres sous un vrai serveur X.
bool Active(QWidget& fenêtre)
{
    return QTest::qWaitFor([&] { return fenêtre.isActiveWindow(); }, 3000);
}

// Ce qui reçoit le clavier dans la fenêtre : ce qui y a le focus, la fenêtre sinon.
QWidget* Clavier(QWidget& fenêtre)
{
    QWidget* focus = QApplication::focusWidget();
    return focus && (focus == &fenêtre || fenêtre.isAncestorOf(focus)) ? focus : &fenêtre;
}

void Touche(QWidget& fenêtre, Qt::Key touche, Qt::KeyboardModifiers modificateurs = Qt::NoModifier)
{
    QTest::keyClick(Clavier(fenêtre), touche, modificateurs);
    QApplication::processEvents();
}

// Le texte tapé touche après touche là où est le focus.
void Tape(QWidget& fenêtre, const QString& texte)
{
    for (const QChar c : texte) {
        QWidget* cible = Clavier(fenêtre);
        QTest::sendKeyEvent(QTest::Press, cible, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, cible, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    QApplication::processEvents();
}

// Tab (Majuscule + Tab en `arrière`), Ctrl en plus quand le focus est dans une grille, une
// touche à la fois jusqu'à `but` ; les contrôles atteints en chemin. Un contrôle qu'on ne
// voit pas, ou un bouton caché sous un autre, est une faute.
QStringList TabulationJusquÀ(QWidget& fenêtre, const std::function<bool(QWidget*)>& but, bool arrière = false,
                             int auPlus = 30)
{
    QStringList chemin;
    for (int i = 0; i < auPlus && !but(QApplication::focusWidget()); ++i) {
        const bool grille = qobject_cast<VueGrille*>(QApplication::focusWidget()) != nullptr;
        Qt::KeyboardModifiers m = arrière ? Qt::ShiftModifier : Qt::NoModifier;
        if (grille)
            m |= Qt::ControlModifier;
        Touche(fenêtre, arrière ? Qt::Key_Backtab : Qt::Key_Tab, m);
        QWidget* w = QApplication::focusWidget();
        chemin << (w ? (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName())
                     : QStringLiteral("<aucun>"));
        if (!w)
            continue;
        EXPECT_TRUE(w->isVisible()) << chemin.last().toStdString();
        if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->parentWidget())
            for (QAbstractButton* autre :
                 b->parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly)) {
                EXPECT_FALSE(autre != b && autre->isVisible() && autre->geometry().intersects(b->geometry()))
                    << b->text().toStdString() << " sous " << autre->text().toStdString();
            }
    }
    return chemin;
}

// La boîte de message ouverte : son texte, son bouton par défaut.
struct Question {
    QString texte, défaut;
};

} // namespace

// --- Le dialogue d'un mur ---------------------------------------------------------------

TEST(DialoguesAuClavier, LeDialogueDuMurAtteintValiderEtGardeLeTauTapé)
{
    using namespace ParoisLivrées;
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    Types t;
    MaisonDeLyon::Trace(f, dialogues, t);

    // Le chemin du clavier, d'un bout à l'autre, sur le mur 1 : le dialogue ne change rien.
    QStringList enAvant, enArrière;
    bool focusDOuverture = false, focusMontré = false, àValider = false, retour = false;
    dialogues.murs << [&](Frm_ParoiExtSelection& d) {
        EXPECT_TRUE(Active(d));
        focusDOuverture = QApplication::focusWidget() == d.types();
        focusMontré = d.testAttribute(Qt::WA_KeyboardFocusChange);
        enAvant = TabulationJusquÀ(d, [&](QWidget* w) { return w == d.valider(); });
        àValider = QApplication::focusWidget() == d.valider();
        enArrière = TabulationJusquÀ(d, [&](QWidget* w) { return w == d.types(); }, true);
        retour = QApplication::focusWidget() == d.types();
        Touche(d, Qt::Key_Escape);
    };
    f.propriétésDe(MaisonDeLyon::SurLeMur1.x(), MaisonDeLyon::SurLeMur1.y());
    EXPECT_TRUE(focusDOuverture);
    EXPECT_TRUE(focusMontré);
    EXPECT_TRUE(àValider) << enAvant.join(u' ').toStdString();
    EXPECT_LE(enAvant.size(), 10) << enAvant.join(u' ').toStdString();
    EXPECT_FALSE(enAvant.contains(QStringLiteral("Picture1"))) << enAvant.join(u' ').toStdString();
    EXPECT_TRUE(retour) << enArrière.join(u' ').toStdString();
    EXPECT_LE(enArrière.size(), 10) << enArrière.join(u' ').toStdString();

    // Un Tau tapé dans la boîte de la cloison, puis gardé de chaque façon.
    enum class Fin { EntréeDeuxFois, EntréeSurValider, EspaceSurValider, EntréeDansLaGrille };
    const struct {
        const char* quoi;
        Fin fin;
        QString tau;
    } cas[] = {
        {"Entrée deux fois dans la boîte", Fin::EntréeDeuxFois, QStringLiteral("0.30")},
        {"Entrée sur « Valider »", Fin::EntréeSurValider, QStringLiteral("0.40")},
        {"Espace sur « Valider »", Fin::EspaceSurValider, QStringLiteral("0.50")},
        {"Entrée dans la grille des baies", Fin::EntréeDansLaGrille, QStringLiteral("0.60")},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        f.messages.vide();
        bool dansLaBoîte = false, fermé = false;
        dialogues.murs << [&](Frm_ParoiExtSelection& d) {
            EXPECT_TRUE(Active(d));
            TabulationJusquÀ(d, [&](QWidget* w) { return w == d.boîteTau(); });
            dansLaBoîte = QApplication::focusWidget() == d.boîteTau();
            Tape(d, c.tau);
            switch (c.fin) {
            case Fin::EntréeDeuxFois:
                Touche(d, Qt::Key_Return);
                EXPECT_TRUE(d.isVisible()) << "la première Entrée termine la saisie seulement";
                Touche(d, Qt::Key_Return);
                break;
            case Fin::EntréeSurValider:
            case Fin::EspaceSurValider:
                TabulationJusquÀ(d, [&](QWidget* w) { return w == d.valider(); });
                EXPECT_EQ(QApplication::focusWidget(), d.valider());
                Touche(d, c.fin == Fin::EntréeSurValider ? Qt::Key_Return : Qt::Key_Space);
                break;
            case Fin::EntréeDansLaGrille:
                TabulationJusquÀ(d, [&](QWidget* w) { return w == d.grilleBaies(); });
                EXPECT_EQ(QApplication::focusWidget(), d.grilleBaies());
                Touche(d, Qt::Key_Return);
                break;
            }
            fermé = !d.isVisible();
            if (!fermé)
                Touche(d, Qt::Key_Escape);
        };
        f.propriétésDe(MaisonDeLyon::SurLaCloison.x(), MaisonDeLyon::SurLaCloison.y());
        EXPECT_TRUE(dansLaBoîte);
        EXPECT_TRUE(fermé);
        // Le dialogue rouvert montre le Tau gardé.
        QString gardé;
        dialogues.murs << [&](Frm_ParoiExtSelection& d) {
            gardé = d.boîteTau()->text();
            Touche(d, Qt::Key_Escape);
        };
        f.propriétésDe(MaisonDeLyon::SurLaCloison.x(), MaisonDeLyon::SurLaCloison.y());
        EXPECT_EQ(gardé, c.tau);
        EXPECT_TRUE(f.messages.textes().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
    }
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'|').toStdString();
}

// --- Le dialogue d'une pièce et la fenêtre des types de plancher -------------------------

namespace {

const QString Carrelage = QStringLiteral("Carrelage 10 - chape 50 - PSE 30");
const QString Anhydrite = QStringLiteral("Carrelage 10 - chape anhydrite 45 - PSE 30");
const QString Stratifié = QStringLiteral("Stratifié 8 - chape 50 - PSE 30");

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
        ::Tape(d.nom()->lineEdit(), QStringLiteral("Séjour"));
        ::Tape(d.boîte(6), QStringLiteral("20"));
        ::Tape(d.boîte(7), QStringLiteral("1500"));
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

QString FichierDuPlancher(const DossierEssai& dossier, const QString& nom)
{
    QDirIterator it(dossier.chemin(QStringLiteral("Planchers Chauffants")), {nom + QStringLiteral(".txt")},
                    QDir::Files, QDirIterator::Subdirectories);
    return it.hasNext() ? it.next() : QString();
}

QTreeWidgetItem* Noeud(Frm_CalculsPlancher& w, const QString& texte)
{
    const QList<QTreeWidgetItem*> trouvés = w.arbre()->findItems(texte, Qt::MatchExactly | Qt::MatchRecursive);
    return trouvés.size() == 1 ? trouvés.first() : nullptr;
}

// Les textes de la feuille des couches.
QStringList TextesDeLaFeuille(Frm_CalculsPlancher& w)
{
    QStringList textes;
    const Grille& g = *w.vue(GrillePlancher::Couches)->grille();
    for (int l = 0; l < g.lignes(); ++l)
        for (int c = 0; c < g.colonnes(); ++c)
            textes << g.texte(l, c).trimmed();
    return textes;
}

} // namespace

TEST(DialoguesAuClavier, LaPièceSeValideParEntréeEtReprendLaMainAprèsLesTypesDePlancher)
{
    FenêtreCanevasEssai f(ÉcritSiteRennes);
    MèneDialogues dialogues;
    ASSERT_NO_FATAL_FAILURE(PrépareLÉtude(f, dialogues));

    bool focusDOuverture = false, focusMontré = false, plancherOuvert = false, activeAprès = false;
    bool clavierAprès = false, fermé = false;
    QStringList chemin;
    dialogues.planchers = [&](Frm_CalculsPlancher& w) {
        plancherOuvert = true;
        EXPECT_TRUE(Active(w));
        // Rien de changé : Échap la ferme sans question.
        Touche(w, Qt::Key_Escape);
    };
    dialogues.pièces << [&](Frm_PiecesIdentification& d) {
        EXPECT_TRUE(Active(d));
        focusDOuverture = d.nom()->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == d.nom();
        focusMontré = d.testAttribute(Qt::WA_KeyboardFocusChange);
        // Le « + » par Espace.
        chemin = TabulationJusquÀ(d, [&](QWidget* w) { return w == d.boutonTypesPlancher(); });
        EXPECT_EQ(QApplication::focusWidget(), d.boutonTypesPlancher()) << chemin.join(u' ').toStdString();
        Touche(d, Qt::Key_Space);
        // Sous un gestionnaire de fenêtres, l'activation arrive après sa réponse.
        activeAprès = QTest::qWaitFor([&] { return QApplication::activeWindow() == &d; }, 3000);
        clavierAprès = d.isAncestorOf(QApplication::focusWidget());
        // 21 °C, puis Entrée sur « Valider ».
        TabulationJusquÀ(d, [&](QWidget* w) { return w == d.boîte(6); });
        EXPECT_EQ(QApplication::focusWidget(), d.boîte(6));
        Tape(d, QStringLiteral("21"));
        chemin = TabulationJusquÀ(d, [&](QWidget* w) { return w == d.boutonValider(); });
        EXPECT_EQ(QApplication::focusWidget(), d.boutonValider()) << chemin.join(u' ').toStdString();
        Touche(d, Qt::Key_Return);
        fermé = !d.isVisible();
    };
    ASSERT_NO_FATAL_FAILURE(f.propriétésDe(300, 200));
    EXPECT_TRUE(focusDOuverture);
    EXPECT_TRUE(focusMontré);
    EXPECT_TRUE(plancherOuvert);
    EXPECT_TRUE(activeAprès);
    EXPECT_TRUE(clavierAprès);
    EXPECT_TRUE(fermé);

    // Le dialogue rouvert montre la température gardée ; Entrée sur « Valider » le ferme.
    QString température;
    dialogues.pièces << [&](Frm_PiecesIdentification& d) {
        EXPECT_TRUE(Active(d));
        température = d.boîte(6)->text();
        d.boutonValider()->setFocus();
        Touche(d, Qt::Key_Return);
        fermé = !d.isVisible();
    };
    fermé = false;
    ASSERT_NO_FATAL_FAILURE(f.propriétésDe(300, 200));
    EXPECT_EQ(température, QStringLiteral("21"));
    EXPECT_TRUE(fermé);
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'|').toStdString();
}

TEST(DialoguesAuClavier, LesTypesDePlancherEffacentLePlancherMisEnÉvidenceAprèsUneQuestionQuiLeNomme)
{
    const struct {
        const char* quoi;
        QString enÉvidence; // le plancher que les flèches mettent en évidence
        bool feuilleVidée;  // la feuille montrait le plancher effacé
    } cas[] = {
        {"un autre plancher que le plancher coché", Stratifié, false},
        {"le plancher coché, que la feuille montre", Anhydrite, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        FenêtreCanevasEssai f(ÉcritSiteRennes);
        MèneDialogues dialogues;
        ASSERT_NO_FATAL_FAILURE(PrépareLÉtude(f, dialogues));
        const QString fichierCoché = FichierDuPlancher(f.dossier, Anhydrite);
        const QString fichierEffacé = FichierDuPlancher(f.dossier, c.enÉvidence);
        ASSERT_FALSE(fichierCoché.isEmpty());
        ASSERT_FALSE(fichierEffacé.isEmpty());

        // Les boîtes de message réelles : la première est laissée à Entrée, la seconde à Oui.
        QList<Question> questions;
        dialogues.autre = [&](QWidget& w) {
            auto* boîte = qobject_cast<QMessageBox*>(&w);
            if (!boîte)
                return false;
            EXPECT_TRUE(Active(*boîte));
            questions << Question{boîte->text(), boîte->defaultButton() ? boîte->defaultButton()->text() : QString()};
            if (questions.size() == 1) {
                Touche(*boîte, Qt::Key_Return);
            } else {
                for (QAbstractButton* b : boîte->buttons())
                    if (b->text() == QStringLiteral("Oui"))
                        QTest::keyClick(b, Qt::Key_Space);
            }
            return true;
        };
        f.messagesFenêtre.boîtesRéelles = true;

        bool aprèsNon = false, aprèsOui = true, cochéGardé = false, nœudParti = false, feuilleSansLui = false;
        bool fermée = false, pièceActive = false;
        QStringList chemin;
        dialogues.planchers = [&](Frm_CalculsPlancher& w) {
            EXPECT_TRUE(Active(w));
            QTreeWidget* arbre = w.arbre();
            QTreeWidgetItem* coché = Noeud(w, Anhydrite);
            QTreeWidgetItem* visé = Noeud(w, c.enÉvidence);
            ASSERT_NE(coché, nullptr);
            ASSERT_NE(visé, nullptr);
            arbre->setFocus();
            // L'anhydrite coché par Espace (la feuille le montre), puis les flèches jusqu'au
            // plancher visé.
            for (int i = 0; i < 60 && arbre->currentItem() != coché; ++i)
                Touche(w, Qt::Key_Down);
            ASSERT_EQ(arbre->currentItem(), coché);
            Touche(w, Qt::Key_Space);
            ASSERT_EQ(coché->checkState(0), Qt::Checked);
            ASSERT_TRUE(TextesDeLaFeuille(w).contains(Anhydrite));
            const bool versLeBas = arbre->visualItemRect(visé).top() > arbre->visualItemRect(coché).top();
            for (int i = 0; i < 60 && arbre->currentItem() != visé; ++i)
                Touche(w, versLeBas ? Qt::Key_Down : Qt::Key_Up);
            ASSERT_EQ(arbre->currentItem(), visé);

            // Tab jusqu'à « Supprimer le plancher. », sans jamais passer par ce qu'on ne voit pas.
            chemin = TabulationJusquÀ(w, [&](QWidget* x) { return x == w.boutonSupprimer(); }, false, 12);
            ASSERT_EQ(QApplication::focusWidget(), w.boutonSupprimer()) << chemin.join(u' ').toStdString();
            EXPECT_EQ(w.boutonSupprimer()->text(), QStringLiteral("Supprimer le plancher."));
            // Espace : la question ; Entrée y répond Non.
            Touche(w, Qt::Key_Space);
            aprèsNon = QFileInfo::exists(fichierEffacé);
            // Espace encore, Oui.
            if (QApplication::focusWidget() != w.boutonSupprimer())
                w.boutonSupprimer()->setFocus();
            Touche(w, Qt::Key_Space);
            aprèsOui = QFileInfo::exists(fichierEffacé);
            cochéGardé = c.enÉvidence == Anhydrite || QFileInfo::exists(fichierCoché);
            nœudParti = Noeud(w, c.enÉvidence) == nullptr;
            feuilleSansLui = !TextesDeLaFeuille(w).contains(c.enÉvidence);
            EXPECT_EQ(!TextesDeLaFeuille(w).contains(Anhydrite), c.feuilleVidée);

            // Tout le tour de la fenêtre par Tab : rien de caché n'y prend le focus.
            chemin = TabulationJusquÀ(w, [](QWidget*) { return false; }, false, 16);
            // « Valider les planchers sélectionnés » par Espace.
            TabulationJusquÀ(w, [&](QWidget* x) { return x == w.boutonValider(); }, false, 20);
            ASSERT_EQ(QApplication::focusWidget(), w.boutonValider());
            Touche(w, Qt::Key_Space);
            fermée = !w.isVisible();
        };
        dialogues.pièces << [&](Frm_PiecesIdentification& d) {
            EXPECT_TRUE(Active(d));
            d.boutonTypesPlancher()->setFocus();
            Touche(d, Qt::Key_Space);
            pièceActive = QTest::qWaitFor([&] { return QApplication::activeWindow() == &d; }, 3000);
            Touche(d, Qt::Key_Escape);
        };
        ASSERT_NO_FATAL_FAILURE(f.propriétésDe(300, 200));
        f.messagesFenêtre.boîtesRéelles = false;

        ASSERT_EQ(questions.size(), 2);
        for (const Question& q : questions) {
            EXPECT_TRUE(q.texte.contains(QStringLiteral("« %1 »").arg(c.enÉvidence))) << q.texte.toStdString();
            EXPECT_TRUE(q.texte.contains(QStringLiteral("Attention, effacement irréversible"))) << q.texte.toStdString();
            EXPECT_EQ(q.défaut, QStringLiteral("Non"));
        }
        EXPECT_TRUE(aprèsNon);
        EXPECT_FALSE(aprèsOui);
        EXPECT_TRUE(cochéGardé);
        EXPECT_TRUE(nœudParti);
        EXPECT_TRUE(feuilleSansLui);
        EXPECT_TRUE(fermée);
        EXPECT_TRUE(pièceActive);
        EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'|').toStdString();
    }
}

// --- Entrée fait « Valider », au clavier d'une personne ----------------------------------

namespace {

// La touche d'une personne, là où est le clavier (XTest sous un gestionnaire de fenêtres).
void Frappe(Qt::Key touche)
{
    FrappeCommeLaPersonne(touche, touche == Qt::Key_Space ? QStringLiteral(" ") : QString());
    AttendsLeCalme();
}

// Le focus est sur `but` (ou dans lui : la boîte d'une liste où l'on tape).
bool FocusSur(QWidget* but)
{
    QWidget* focus = QApplication::focusWidget();
    return focus && but && (focus == but || but->isAncestorOf(focus));
}

// Tab, une touche à la fois, jusqu'à `but` (Majuscule + Tab en `arrière`) ; le dernier
// contrôle, autre qu'un bouton, qui a eu le focus en chemin (ou au départ).
QWidget* TabJusquÀ(QWidget* but, bool arrière = false, int auPlus = 20)
{
    QWidget* avant = nullptr;
    for (int i = 0; i < auPlus && !FocusSur(but); ++i) {
        if (!qobject_cast<QPushButton*>(QApplication::focusWidget()))
            avant = QApplication::focusWidget();
        Frappe(arrière ? Qt::Key_Backtab : Qt::Key_Tab);
    }
    EXPECT_TRUE(FocusSur(but)) << (but ? but->objectName().toStdString() : std::string());
    return avant;
}

// La fenêtre active, après la réponse du gestionnaire de fenêtres sous un vrai serveur X.
bool ActiveEtCalme(QWidget& fenêtre)
{
    const bool active = Active(fenêtre);
    AttendsLeCalme();
    return active;
}

} // namespace

// Le dialogue d'une pièce de la maison de Lyon mené au clavier d'une personne : Entrée fait
// « Valider » depuis le nom (sans compléter un début de noms de la liste), la température,
// le taux des ponts thermiques, la perte tapée d'une pièce qui n'est sur aucun mur, et une
// liste fermée. Dans une boîte de nombre, la
// première Entrée termine ce qui y est tapé (le dialogue reste ouvert et montre la valeur
// prise), la seconde fait « Valider » ; dans le nom, Entrée valide aussitôt. Le dialogue
// rouvert montre ce qui a été tapé.
TEST(DialoguesAuClavier, EntreeFaitValiderDepuisChaqueBoiteDeLaPiece)
{
    using namespace ParoisLivrées;
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    Types t;
    MaisonDeLyon::Trace(f, dialogues, t);
    // L'abri de jardin, loin des murs : sa perte se tape.
    const QPointF dansLAbri(1700, 150);
    dialogues.pièces << [](Frm_PiecesIdentification& d) {
        ::Tape(d.nom()->lineEdit(), QStringLiteral("Abri de jardin"));
        ::Tape(d.boîte(7), QStringLiteral("800"));
    };
    TraceLaPièce(f, 1500, 0, 1900, 300);
    f.touche(Qt::Key_Escape);
    ASSERT_EQ(dialogues.piècesMenées, 3);
    ASSERT_TRUE(f.messages.textes().isEmpty()) << f.messages.textes().join(u'\n').toStdString();

    using Boîte = QWidget* (*)(Frm_PiecesIdentification&);
    const struct {
        const char* quoi;
        QPointF pièce;
        Boîte boîte;     // là où la personne tape (et dont le texte est relu)
        QString tapé;    // vide : rien de tapé
        bool deuxEntrées; // une boîte de nombre : la première Entrée termine la saisie
    } cas[] = {
        {"le nom", MaisonDeLyon::DansLeSéjour, [](Frm_PiecesIdentification& d) -> QWidget* { return d.nom(); },
         QStringLiteral("Salon"), false},
        {"le nom, début de noms de la liste : pas de complétion", MaisonDeLyon::DansLaChambre,
         [](Frm_PiecesIdentification& d) -> QWidget* { return d.nom(); }, QStringLiteral("salle"), false},
        {"la température", MaisonDeLyon::DansLeSéjour,
         [](Frm_PiecesIdentification& d) -> QWidget* { return d.boîte(6); }, QStringLiteral("21"), true},
        {"le taux des ponts thermiques", MaisonDeLyon::DansLaChambre,
         [](Frm_PiecesIdentification& d) -> QWidget* { return d.ponts(); }, QStringLiteral("10"), true},
        {"la perte d'une pièce sur aucun mur", dansLAbri,
         [](Frm_PiecesIdentification& d) -> QWidget* { return d.boîte(7); }, QStringLiteral("950"), true},
        {"la perméabilité, liste fermée", MaisonDeLyon::DansLaChambre,
         [](Frm_PiecesIdentification& d) -> QWidget* { return d.perméabilité(); }, QString(), false},
    };
    const auto texte = [](QWidget* w) {
        if (auto* liste = qobject_cast<QComboBox*>(w))
            return liste->currentText();
        auto* boîte = qobject_cast<QLineEdit*>(w);
        return boîte ? boîte->text() : QString();
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        f.messages.vide();
        bool atteinte = false, ouvertAprèsUne = false, fermé = false;
        QString montréAprèsUne, avant;
        dialogues.pièces << [&](Frm_PiecesIdentification& d) {
            EXPECT_TRUE(ActiveEtCalme(d));
            QWidget* boîte = c.boîte(d);
            avant = texte(boîte);
            if (!FocusSur(boîte))
                TabJusquÀ(boîte);
            atteinte = FocusSur(boîte);
            if (!c.tapé.isEmpty())
                TapeCommeLaPersonne(c.tapé);
            Frappe(Qt::Key_Return);
            if (c.deuxEntrées) {
                ouvertAprèsUne = d.isVisible();
                montréAprèsUne = texte(boîte);
                Frappe(Qt::Key_Return);
            }
            fermé = !d.isVisible();
        };
        f.touche(Qt::Key_Escape);
        f.propriétésDe(c.pièce.x(), c.pièce.y());
        EXPECT_TRUE(atteinte);
        EXPECT_TRUE(fermé);
        if (c.deuxEntrées) {
            EXPECT_TRUE(ouvertAprèsUne) << "la première Entrée termine la saisie seulement";
            EXPECT_EQ(montréAprèsUne, c.tapé);
        }
        // Rouvert, le dialogue montre ce qui a été tapé ; Échap le ferme.
        QString relu;
        dialogues.pièces << [&](Frm_PiecesIdentification& d) {
            relu = texte(c.boîte(d));
            d.close();
        };
        f.touche(Qt::Key_Escape);
        f.propriétésDe(c.pièce.x(), c.pièce.y());
        EXPECT_EQ(relu, c.tapé.isEmpty() ? avant : c.tapé);
        EXPECT_TRUE(f.messages.textes().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
    }
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'|').toStdString();
}

// Une température refusée (« abc », Entrée : le message le dit, la boîte garde la touche),
// puis le nom atteint par Tab : Entrée y fait « Valider », comme si rien n'avait été refusé.
TEST(DialoguesAuClavier, EntreeValideDepuisLeNomApresUneTemperatureRefusee)
{
    using namespace ParoisLivrées;
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    Types t;
    MaisonDeLyon::Trace(f, dialogues, t);
    f.messages.vide();
    bool refusée = false, fermé = false;
    dialogues.pièces << [&](Frm_PiecesIdentification& d) {
        EXPECT_TRUE(ActiveEtCalme(d));
        TabJusquÀ(d.boîte(6));
        ASSERT_TRUE(FocusSur(d.boîte(6)));
        TapeCommeLaPersonne(QStringLiteral("abc"));
        Frappe(Qt::Key_Return);
        refusée = d.isVisible() && !f.messages.textes().isEmpty();
        if (!FocusSur(d.nom()))
            TabJusquÀ(d.nom(), true);
        ASSERT_TRUE(FocusSur(d.nom()));
        Frappe(Qt::Key_Return);
        fermé = !d.isVisible();
    };
    f.touche(Qt::Key_Escape);
    f.propriétésDe(MaisonDeLyon::DansLeSéjour.x(), MaisonDeLyon::DansLeSéjour.y());
    EXPECT_TRUE(refusée) << f.messages.textes().join(u'\n').toStdString();
    ASSERT_EQ(f.messages.textes().size(), 1) << f.messages.textes().join(u'\n').toStdString();
    EXPECT_TRUE(f.messages.textes().front().contains(QStringLiteral("« abc »"))) << f.messages.textes().front().toStdString();
    EXPECT_TRUE(fermé);
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'|').toStdString();
}

// Les bibliothèques ouvertes du dialogue d'un mur au clavier (Tab jusqu'au bouton, Espace),
// puis fermées : le dialogue reprend la main, le focus là où la personne était avant les
// boutons (le dernier contrôle qui n'en est pas un), et non sur le bouton ; Entrée fait
// alors « Valider », sans rouvrir la bibliothèque.
TEST(DialoguesAuClavier, UneBibliothequeFermeeRendLeFocusOuLaPersonneEtait)
{
    using namespace ParoisLivrées;
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    Types t;
    MaisonDeLyon::Trace(f, dialogues, t);
    const QString uAvant = MaisonDeLyon::UMontré(f, MaisonDeLyon::SurLeMur1);
    using Bouton = QPushButton* (Frm_ParoiExtSelection::*)() const;
    const struct {
        const char* quoi;
        Bouton bouton;
    } cas[] = {
        {"« Bibliothèque générale »", &Frm_ParoiExtSelection::bibliothèqueGénérale},
        {"« Bibliothèque projet »", &Frm_ParoiExtSelection::bibliothèqueProjet},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        int feuilles = 0;
        dialogues.bibliothèque = [&](Frm_Coefficient_U_Calcul& u) {
            ++feuilles;
            EXPECT_TRUE(ActiveEtCalme(u));
            // Rien de changé : Échap la ferme sans question.
            Frappe(Qt::Key_Escape);
            if (u.isVisible())
                u.close();
        };
        QWidget* avant = nullptr;
        QWidget* après = nullptr;
        bool revenu = false, fermé = false;
        dialogues.murs << [&](Frm_ParoiExtSelection& d) {
            EXPECT_TRUE(ActiveEtCalme(d));
            avant = TabJusquÀ((d.*c.bouton)());
            Frappe(Qt::Key_Space);
            revenu = QTest::qWaitFor([&] { return d.isActiveWindow(); }, 3000);
            AttendsLeCalme();
            après = QApplication::focusWidget();
            Frappe(Qt::Key_Return);
            fermé = !d.isVisible();
            if (!fermé)
                d.close();
        };
        f.touche(Qt::Key_Escape);
        f.propriétésDe(MaisonDeLyon::SurLeMur1.x(), MaisonDeLyon::SurLeMur1.y());
        EXPECT_EQ(feuilles, 1);
        EXPECT_TRUE(revenu);
        ASSERT_NE(avant, nullptr);
        EXPECT_EQ(après, avant) << (après ? après->objectName().toStdString() : std::string("<aucun>")) << " au lieu de "
                                << (avant ? avant->objectName().toStdString() : std::string("<aucun>"));
        EXPECT_TRUE(fermé);
        // Le mur garde son type, son U.
        EXPECT_EQ(MaisonDeLyon::UMontré(f, MaisonDeLyon::SurLeMur1), uAvant);
        dialogues.bibliothèque = {};
    }
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'|').toStdString();
}

// L'effacement d'une pièce au clavier, dans de vraies boîtes de message : Majuscule + Tab
// depuis le nom atteint « Supprimer la surface », Entrée la demande ; la question a Non par
// défaut, et Entrée y garde la pièce (Majuscule + Tab, Entrée, Entrée n'efface plus rien).
// Oui, atteint par Majuscule + Tab dans la boîte puis Espace, l'efface.
TEST(DialoguesAuClavier, LEffacementDUnePieceANonParDefaut)
{
    using namespace ParoisLivrées;
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    Types t;
    MaisonDeLyon::Trace(f, dialogues, t);
    const auto chambreLà = [&] {
        for (int k = 1; k < f.étude.plan.IndiceObjetEnCours(); ++k)
            if (f.étude.plan.ObjetType.at(k).texte() == TypesObjets::Surface
                && f.étude.plan.ObjetPièce.at(k).contains(MaisonDeLyon::Chambre))
                return true;
        return false;
    };
    ASSERT_TRUE(chambreLà());

    f.messagesFenêtre.boîtesRéelles = true;
    QList<Question> questions;
    bool ouiVisé = false;
    dialogues.autre = [&](QWidget& w) {
        auto* boîte = qobject_cast<QMessageBox*>(&w);
        if (!boîte)
            return false;
        EXPECT_TRUE(ActiveEtCalme(*boîte));
        questions << Question{boîte->text(), boîte->defaultButton() ? boîte->defaultButton()->text() : QString()};
        if (questions.size() == 1) {
            Frappe(Qt::Key_Return);
        } else {
            for (int i = 0; i < 3 && !(QApplication::focusWidget() && qobject_cast<QAbstractButton*>(QApplication::focusWidget())
                                        && static_cast<QAbstractButton*>(QApplication::focusWidget())->text()
                                               == QStringLiteral("Oui"));
                 ++i)
                Frappe(Qt::Key_Backtab);
            ouiVisé = qobject_cast<QAbstractButton*>(QApplication::focusWidget())
                      && static_cast<QAbstractButton*>(QApplication::focusWidget())->text() == QStringLiteral("Oui");
            Frappe(Qt::Key_Space);
        }
        return true;
    };
    bool surSupprimer = false, gardée = false, effacée = false;
    dialogues.pièces << [&](Frm_PiecesIdentification& d) {
        EXPECT_TRUE(ActiveEtCalme(d));
        Frappe(Qt::Key_Backtab);
        surSupprimer = QApplication::focusWidget() == d.boutonSupprimer();
        if (!surSupprimer)
            TabJusquÀ(d.boutonSupprimer(), true);
        Frappe(Qt::Key_Return);
        gardée = d.isVisible() && chambreLà();
        // Encore, Oui cette fois.
        if (QApplication::focusWidget() != d.boutonSupprimer())
            TabJusquÀ(d.boutonSupprimer(), true);
        Frappe(Qt::Key_Return);
        effacée = !d.isVisible() && !chambreLà();
    };
    f.touche(Qt::Key_Escape);
    f.propriétésDe(MaisonDeLyon::DansLaChambre.x(), MaisonDeLyon::DansLaChambre.y());
    f.messagesFenêtre.boîtesRéelles = false;
    EXPECT_TRUE(surSupprimer);
    ASSERT_EQ(questions.size(), 2);
    for (const Question& q : questions)
        EXPECT_EQ(q.défaut, QStringLiteral("Non")) << q.texte.toStdString();
    EXPECT_TRUE(gardée);
    EXPECT_TRUE(ouiVisé);
    EXPECT_TRUE(effacée);
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'|').toStdString();
}

} // namespace essai_dialogues_au_clavier
