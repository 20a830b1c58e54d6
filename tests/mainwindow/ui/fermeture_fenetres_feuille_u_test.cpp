// Échap et la case de fermeture (×) des fenêtres que la feuille des coefficients U ouvre,
// dans la vraie fenêtre principale, sur le mur livré en blocs pleins de béton et la fenêtre
// PVC livrée. Dans chaque fenêtre les deux font la même chose ; une valeur tapée et pas
// encore validée (une boîte sans Entrée, l'éditeur ouvert d'une cellule) n'est jamais prise ;
// ce qui a changé depuis l'ouverture est défait, ou la question « Des changements ont été
// faits dans cette fenêtre. Les garder ? » (Oui, Non, Annuler) le demande d'abord ; une
// fenêtre où rien n'a changé se ferme sans question.
//
// - la saisie des dimensions d'une baie (et l'ancienne feuille des dimensions qu'elle
//   offre) : rien n'est gardé, la feuille redevient ce qu'elle était ;
// - la bibliothèque des menuiseries : la question quand une menuiserie a été choisie pour la
//   feuille ou la bibliothèque changée ;
// - le catalogue des composants : la question quand un composant a été pris ou qu'un
//   composant modifié a changé ;
// - le calcul d'une résistance superficielle, les options du sol et les aides des surfaces :
//   rien n'est écrit ; les flèches ne choisissent aucune option ;
// - la fenêtre de condensation, dont la fermeture garde les ambiances : la question quand
//   elles ont changé ; et ses références d'humidité.

#include "fermeture_essai.h"
#include "feuille_u_essai.h"
#include "menuiseries_essai.h"
#include "parois_livrees_essai.h"

#include "components/catalogue_composants.h"
#include "components/fichier_composant.h"
#include "components/ui/frm_composants.h"
#include "components/ui/frm_resistance_superficielle.h"
#include "components/ui/frm_uvitrages.h"
#include "condensation/ui/frm_condensation.h"
#include "condensation/ui/frm_references_humidite.h"
#include "openings/saisie_fenetre.h"
#include "openings/ui/frm_fenetres_donnees.h"
#include "openings/ui/frm_fenetres_saisies.h"
#include "openings/ui/frm_uvitrages_1.h"
#include "walls/libelles_feuille_u.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace essai_fermeture_fenetres_feuille_u {

namespace {

const QString Question = QStringLiteral("Des changements ont été faits dans cette fenêtre. Les garder ?");
const QString Polystyrène = QStringLiteral("Isolants/Polystyrènes/Polystyrène extrudé 0.034");
const QString LaineMinérale = QStringLiteral("Isolants/Laines minérales/Laine minérale 0.035");

// Un cas d'une table : dans la feuille ouverte, `ouvre` ouvre la fenêtre (et attend qu'elle
// se ferme) ; `mène` la mène, de l'ouverture jusqu'à sa fermeture, quand elle se montre, et
// `imbriquée` mène une fenêtre qu'elle ouvre à son tour ; `réponses` répond aux questions ;
// `messages` sont ceux qui viennent ; `vérifie` regarde la feuille et les fichiers ensuite.
struct Cas {
    const char* nom;
    std::function<void(Frm_Coefficient_U_Calcul&)> ouvre;
    std::function<void(QWidget&)> mène;
    QList<RéponseMessage> réponses;
    QStringList messages;
    std::function<void(Frm_Coefficient_U_Calcul&)> vérifie;
    std::function<bool(QWidget&)> imbriquée = {};
};

// Les cas d'une table, tous dans une seule ouverture de la feuille. Une fenêtre de
// condensation montrée par un calcul qu'aucun cas ne mène est refermée.
void MèneLesCas(FenêtreCanevasEssai& f, MèneDialogues& dialogues, const QList<Cas>& cas)
{
    const Cas* courant = nullptr;
    int menées = 0;
    bool dedans = false;
    dialogues.autre = [&](QWidget& w) {
        if (w.inherits("Frm_Condensation")) {
            w.close();
            return true;
        }
        if (!courant || !courant->mène)
            return false;
        if (dedans)
            return courant->imbriquée && courant->imbriquée(w);
        ++menées;
        dedans = true;
        courant->mène(w);
        dedans = false;
        if (w.isVisible()) {
            ADD_FAILURE() << "la fenêtre reste ouverte";
            w.hide();
        }
        return true;
    };
    dialogues.bibliothèque = [&](Frm_Coefficient_U_Calcul& u) {
        ASSERT_GT(MontreMurBlocsPleins(u), 0);
        for (const Cas& c : cas) {
            SCOPED_TRACE(c.nom);
            courant = &c;
            menées = 0;
            PrévoitLesRéponses(f.messages, c.réponses);
            QApplication::setActiveWindow(&u);
            c.ouvre(u);
            QApplication::processEvents();
            EXPECT_EQ(menées, c.mène ? 1 : 0);
            EXPECT_EQ(f.messages.textes(), c.messages);
            c.vérifie(u);
            EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'|').toStdString();
            dialogues.autres.clear();
        }
        courant = nullptr;
        // Une feuille qui garde une baie sans U (une saisie fermée sans la valider, une baie
        // validée sans ses coefficients) ne se ferme pas d'elle-même : elle se cache.
        u.close();
        if (u.isVisible())
            u.hide();
    };
    OuvreLaBibliothèque(f, dialogues);
    dialogues.autre = {};
}

// Le clic, puis le bouton droit, sur une cellule de la feuille : le sélecteur s'ouvre.
void OuvreSurLaCellule(Frm_Coefficient_U_Calcul& u, int ligne, int colonne)
{
    u.feuille()->montreCellule(ligne, colonne);
    ClicGrille(u.feuille(), ligne, colonne);
    ClicGrille(u.feuille(), ligne, colonne, Qt::RightButton);
}

int LigneDuMur(Frm_Coefficient_U_Calcul& u)
{
    return LigneDuBloc(*u.feuille()->grille(), MurBlocsPleins);
}

// La fermeture d'une fenêtre où une boîte de nombre est en cours de saisie : Échap reprend
// d'abord la valeur de la boîte, la fenêtre restant ouverte, puis la ferme ; × la ferme
// d'un coup, sans prendre ce qui est tapé.
void FermeEnSaisie(QWidget& fenêtre, Fermeture fermeture)
{
    Ferme(fenêtre, fermeture);
    if (fermeture == Fermeture::Échap) {
        EXPECT_TRUE(fenêtre.isVisible()) << "le premier Échap n'abandonne pas seulement la saisie";
        Ferme(fenêtre, fermeture);
    }
}

// Un clic sur le carré d'une case à cocher, comme à la souris.
void CliqueLaCase(QCheckBox* c)
{
    QStyleOptionButton option;
    option.initFrom(c);
    const QRect carré = c->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, c);
    QTest::mouseClick(c, Qt::LeftButton, {}, carré.center());
    QApplication::processEvents();
}

// Le geste d'un cas mené dans une fenêtre de genre `Fenêtre` : la feuille notée telle qu'elle
// est à l'ouverture, `fait` dans la fenêtre, puis la fermeture ; `puis`, quand la question
// a laissé la fenêtre ouverte (Annuler), la ferme.
template <typename Fenêtre>
std::function<void(QWidget&)> GesteEtFermeture(QStringList& àLOuverture, Frm_Coefficient_U_Calcul*& feuille,
                                               const std::function<void(Fenêtre&)>& fait, Fermeture fermeture,
                                               const std::function<void(Fenêtre&)>& puis = {})
{
    return [&àLOuverture, &feuille, fait, fermeture, puis](QWidget& w) {
        auto* fenêtre = qobject_cast<Fenêtre*>(&w);
        ASSERT_NE(fenêtre, nullptr);
        àLOuverture = TextesDe(*feuille->feuille()->grille());
        QApplication::setActiveWindow(fenêtre);
        fait(*fenêtre);
        QApplication::setActiveWindow(fenêtre);
        Ferme(*fenêtre, fermeture);
        if (puis) {
            EXPECT_TRUE(fenêtre->isVisible()) << "Annuler a fermé la fenêtre";
            puis(*fenêtre);
        }
    };
}

} // namespace

// La saisie des dimensions d'une baie, que le choix de la nature « Fen. Porte et
// Porte-fen. » ouvre sur le bloc qu'il pose : une largeur tapée sans Entrée, l'allège cochée
// pleine (la feuille en reçoit aussitôt le libellé), puis Échap ou × : rien n'est gardé, la
// feuille redevient ce qu'elle était à l'ouverture (le bloc posé, sans U) et la saisie
// gardée ne change pas. L'ancienne feuille des dimensions, qu'offre son bouton, se ferme de
// même sans rien dire d'un texte tapé qui ne se lit pas.
TEST(FermetureDesFenetres, SaisieDesDimensionsDUneBaie)
{
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    const QString valeurs = QStringLiteral("FenêtreSaisieValeurs.txt");
    QStringList àLOuverture;
    Frm_Coefficient_U_Calcul* feuille = nullptr;
    const auto saisie = [&](Fermeture fermeture, bool ancienne) {
        return [&, fermeture, ancienne](QWidget& w) {
            auto* e = qobject_cast<Frm_FenetresSaisies*>(&w);
            ASSERT_NE(e, nullptr);
            // La feuille à l'ouverture de la saisie : le bloc posé, sans U.
            const Grille& g = *feuille->feuille()->grille();
            àLOuverture = TextesDe(g);
            CliqueLaCase(e->allègePleine());
            // La case cochée a écrit son libellé dans la feuille.
            EXPECT_TRUE(e->allègePleine()->isChecked());
            EXPECT_NE(TextesDe(g), àLOuverture);
            if (ancienne) {
                QPushButton* bouton = nullptr;
                for (QPushButton* b : e->findChildren<QPushButton*>())
                    if (b->text() == u"Feuille des dimensions")
                        bouton = b;
                ASSERT_NE(bouton, nullptr);
                QTest::mouseClick(bouton, Qt::LeftButton);
                QApplication::processEvents();
            }
            // La largeur tapée, sans Entrée.
            Tape(e->caseSaisie(SaisieBaie::Largeur), QStringLiteral("1,35"));
            FermeEnSaisie(*e, fermeture);
        };
    };
    // L'ancienne feuille des dimensions : une largeur « abc » tapée, puis la même fermeture.
    const auto ancienneFeuille = [](Fermeture fermeture) {
        return [fermeture](QWidget& a) {
            auto* d = qobject_cast<Frm_FenetresDonnees*>(&a);
            if (!d)
                return false;
            Tape(d->caseTexte(6), QStringLiteral("abc"));
            FermeEnSaisie(*d, fermeture);
            EXPECT_FALSE(d->isVisible());
            return true;
        };
    };
    const auto rienGardé = [&](Frm_Coefficient_U_Calcul& u) {
        EXPECT_EQ(TextesDe(*u.feuille()->grille()), àLOuverture);
        EXPECT_TRUE(f.dossier.lit(valeurs).isEmpty());
    };
    const auto pose = [&](Frm_Coefficient_U_Calcul& u) {
        feuille = &u;
        PoseUneBaie(u);
    };
    ASSERT_TRUE(f.dossier.lit(valeurs).isEmpty());
    MèneLesCas(f, dialogues,
               {{"Échap", pose, saisie(Fermeture::Échap, false), {}, {}, rienGardé},
                {"la case de fermeture", pose, saisie(Fermeture::Croix, false), {}, {}, rienGardé},
                {"l'ancienne feuille, puis la saisie, par Échap", pose, saisie(Fermeture::Échap, true), {}, {}, rienGardé,
                 ancienneFeuille(Fermeture::Échap)},
                {"l'ancienne feuille, puis la saisie, par la case de fermeture", pose, saisie(Fermeture::Croix, true), {},
                 {}, rienGardé, ancienneFeuille(Fermeture::Croix)}});
}

// La liste « Couleur de la menuiserie » de la saisie des dimensions, au clavier : les flèches
// et les lettres l'ouvrent et y cherchent sans rien choisir (ni « Bleu clair » ni « Noir »
// ne passent dans la saisie), Échap la referme sur la couleur d'avant sans fermer la
// saisie ; seul Entrée choisit. La baie validée porte le facteur d'absorption de la couleur
// choisie : 0.60 pour le bleu clair.
TEST(FermetureDesFenetres, ListeDesCouleursDeLaMenuiserie)
{
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    int R = -1;
    Frm_Coefficient_U_Calcul* feuille = nullptr;
    QStringList vus;
    const QStringList dimensions = {QStringLiteral("2"),    QStringLiteral("1.20"), QStringLiteral("1.35"),
                                    QStringLiteral("0"),    QStringLiteral("0"),    QStringLiteral("0"),
                                    QStringLiteral("0.07"), QStringLiteral("0.05")};
    const auto mène = [&](QWidget& w) {
        auto* e = qobject_cast<Frm_FenetresSaisies*>(&w);
        ASSERT_NE(e, nullptr);
        QComboBox* couleur = e->couleur();
        // Le bloc posé est sur la ligne courante de la feuille.
        R = feuille->feuille()->grille()->ligneCourante();
        const auto note = [&](const char* quoi) {
            vus << QString::fromUtf8(quoi) + u'|' + QString::number(couleur->currentIndex()) + u'|'
                    + QString::number(e->logique().couleur) + u'|' + (couleur->view()->isVisible() ? u'o' : u'f')
                    + u'|' + (e->isVisible() ? u'v' : u'c');
        };
        QApplication::setActiveWindow(e);
        couleur->setFocus();
        note("départ");
        FrappeAuFocus(Qt::Key_Down);
        FrappeAuFocus(Qt::Key_Down);
        note("deux flèches");
        TexteAuFocus(QStringLiteral("noi"));
        note("« noi »");
        FrappeAuFocus(Qt::Key_Escape);
        note("Échap");
        TexteAuFocus(QStringLiteral("bleu c"));
        FrappeAuFocus(Qt::Key_Return);
        note("« bleu c », Entrée");
        for (int i = 0; i < SaisieBaie::Nombre; ++i)
            Tape(e->caseSaisie(i), dimensions[i]);
        e->genre(0)->click();
        QTest::mouseClick(e->valider(), Qt::LeftButton);
    };
    MèneLesCas(f, dialogues,
               {{"la couleur au clavier",
                 [&](Frm_Coefficient_U_Calcul& u) {
                     feuille = &u;
                     PoseUneBaie(u);
                 },
                 mène,
                 {},
                 {},
                 [&](Frm_Coefficient_U_Calcul& u) {
                     ASSERT_GT(R, 0);
                     EXPECT_EQ(u.feuille()->grille()->texte(R, ColonneU::Teinte), QStringLiteral("0.60"));
                 }}});
    // Sans saisie gardée, la couleur de départ est la première, « Blanc ».
    EXPECT_EQ(vus, (QStringList{"départ|0|0|f|v", "deux flèches|0|0|o|v", "« noi »|0|0|o|v", "Échap|0|0|f|v",
                                "« bleu c », Entrée|1|1|f|v"}));
}

// La bibliothèque des menuiseries, ouverte par le bouton droit sur la valeur Uf de la
// fenêtre PVC livrée.
TEST(FermetureDesFenetres, BibliothequeDesMenuiseries)
{
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    const QString fichier = QStringLiteral("Menuiseries.txt");
    const QByteArray livré = f.dossier.lit(fichier);
    ASSERT_FALSE(livré.isEmpty());
    int R = -1;
    QStringList àLOuverture;
    QString ufChoisi;
    Frm_Coefficient_U_Calcul* feuille = nullptr;
    const auto ouvre = [&](Frm_Coefficient_U_Calcul& u) {
        feuille = &u;
        R = LigneDeLaFenêtrePVC(u);
        OuvreLesMenuiseriesDeLaFenêtrePVC(u);
    };
    const auto geste = [&](const std::function<void(Frm_UVitrages_1&)>& fait, Fermeture fermeture,
                           const std::function<void(Frm_UVitrages_1&)>& puis = {}) {
        return GesteEtFermeture<Frm_UVitrages_1>(àLOuverture, feuille, fait, fermeture, puis);
    };
    const auto rien = [](Frm_UVitrages_1&) {};
    // Un clic sur la première menuiserie : son Uf va à la feuille.
    const auto choisitLaPremière = [&](Frm_UVitrages_1& b) {
        QTableWidget* g = b.grille();
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(0, 0)).center());
        QApplication::processEvents();
        ufChoisi = feuille->feuille()->grille()->texte(R, ColonneU::RésistanceSuperficielle);
        EXPECT_NE(TextesDe(*feuille->feuille()->grille()), àLOuverture);
    };
    // Une menuiserie tapée dans la première ligne libre (la cellule courante à l'ouverture).
    const QString ajoutée = QStringLiteral("Menuiserie chêne massif 68 mm – essai");
    const auto tapeUneMenuiserie = [&](bool entrée) {
        return [&, entrée](Frm_UVitrages_1& b) {
            b.grille()->setFocus();
            TexteAuFocus(ajoutée);
            auto* éditeur = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            ASSERT_NE(éditeur, nullptr) << "l'éditeur de la cellule n'est pas ouvert";
            if (entrée)
                FrappeAuFocus(Qt::Key_Return);
        };
    };
    const auto rienNeChange = [&](Frm_Coefficient_U_Calcul& u) {
        EXPECT_EQ(TextesDe(*u.feuille()->grille()), àLOuverture);
        EXPECT_EQ(f.dossier.lit(fichier), livré);
    };
    MèneLesCas(
        f, dialogues,
        {{"rien de changé, Échap", ouvre, geste(rien, Fermeture::Échap), {}, {}, rienNeChange},
         {"rien de changé, la case de fermeture", ouvre, geste(rien, Fermeture::Croix), {}, {}, rienNeChange},
         {"une menuiserie choisie, la case de fermeture, Non", ouvre, geste(choisitLaPremière, Fermeture::Croix),
          {RéponseMessage::Non}, {Question}, rienNeChange},
         {"une menuiserie choisie, Échap, Annuler, puis « Valider »", ouvre,
          geste(choisitLaPremière, Fermeture::Échap,
                [](Frm_UVitrages_1& b) { QTest::mouseClick(b.valider(), Qt::LeftButton); }),
          {RéponseMessage::Annuler}, {Question},
          [&](Frm_Coefficient_U_Calcul& u) {
              // Le choix est gardé ; la bibliothèque, que personne n'a changée, reste telle
              // quelle.
              EXPECT_EQ(u.feuille()->grille()->texte(R, ColonneU::RésistanceSuperficielle), ufChoisi);
              EXPECT_EQ(f.dossier.lit(fichier), livré);
          }},
         {"une menuiserie tapée sans Entrée, la case de fermeture", ouvre,
          geste(tapeUneMenuiserie(false), Fermeture::Croix), {}, {}, rienNeChange},
         {"une menuiserie tapée sans Entrée, Échap deux fois", ouvre,
          geste(
              [&](Frm_UVitrages_1& b) {
                  tapeUneMenuiserie(false)(b);
                  // La première touche Échap abandonne l'éditeur, la fenêtre reste.
                  FrappeAuFocus(Qt::Key_Escape);
                  EXPECT_TRUE(b.isVisible());
              },
              Fermeture::Échap),
          {}, {}, rienNeChange},
         {"une menuiserie ajoutée, Échap, Oui", ouvre, geste(tapeUneMenuiserie(true), Fermeture::Échap),
          {RéponseMessage::Oui}, {Question}, [&](Frm_Coefficient_U_Calcul&) {
              const QString lu = DepuisWindows1252(f.dossier.lit(fichier));
              EXPECT_TRUE(lu.contains(u'"' + ajoutée + u'\t')) << lu.toStdString();
          }}});
}

// Le catalogue des composants, ouvert par le bouton droit sur le composant de la laine.
TEST(FermetureDesFenetres, CatalogueDesComposants)
{
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    int r = -1;
    QStringList àLOuverture;
    Frm_Coefficient_U_Calcul* feuille = nullptr;
    const QString fichierLaine = QStringLiteral("Composants/") + LaineMinérale + QStringLiteral(".txt");
    const QByteArray laineLivrée = f.dossier.lit(fichierLaine);
    const auto ouvre = [&](Frm_Coefficient_U_Calcul& u) {
        feuille = &u;
        r = LigneDuMur(u);
        ASSERT_GT(r, 0);
        OuvreSurLaCellule(u, r + MurBlocs::Laine, ColonneU::Composant);
    };
    const auto geste = [&](const std::function<void(Frm_Composants&)>& fait, Fermeture fermeture,
                           const std::function<void(Frm_Composants&)>& puis = {}) {
        return GesteEtFermeture<Frm_Composants>(àLOuverture, feuille, fait, fermeture, puis);
    };
    const auto prendLePolystyrène = [&](Frm_Composants& c) {
        CliqueNœudCatalogue(c, Polystyrène);
        QApplication::processEvents();
        EXPECT_EQ(feuille->feuille()->grille()->texte(r + MurBlocs::Laine, ColonneU::Composant),
                  u"Polystyrène extrudé 0.034");
    };
    // La laine cliquée, « Modifier », puis son commentaire complété à sa fin.
    const auto complèteLeCommentaire = [&](Frm_Composants& c) {
        CliqueNœudCatalogue(c, LaineMinérale);
        QTest::mouseClick(c.bouton(1), Qt::LeftButton);
        auto* zone = qobject_cast<QPlainTextEdit*>(c.caseValeur(CaseComposant::Commentaire));
        zone->setFocus();
        zone->moveCursor(QTextCursor::End);
        TapeÀLaSuite(zone, QStringLiteral(" Rouleaux de 1,20 m."));
    };
    const auto laineEtUDuMur = [&](Frm_Coefficient_U_Calcul& u, const char* composant) {
        const Grille& g = *u.feuille()->grille();
        EXPECT_EQ(g.texte(r + MurBlocs::Laine, ColonneU::Composant), QString::fromUtf8(composant));
        EXPECT_EQ(u.catalogue(), nullptr) << "le catalogue reste chargé";
    };
    const auto rienNeChange = [&](Frm_Coefficient_U_Calcul& u) {
        EXPECT_EQ(TextesDe(*u.feuille()->grille()), àLOuverture);
        EXPECT_EQ(u.catalogue(), nullptr) << "le catalogue reste chargé";
        EXPECT_EQ(f.dossier.lit(fichierLaine), laineLivrée);
    };
    MèneLesCas(
        f, dialogues,
        {{"rien de changé, Échap", ouvre, geste([](Frm_Composants&) {}, Fermeture::Échap), {}, {}, rienNeChange},
         {"une laine cliquée qui est déjà celle de la couche, la case de fermeture", ouvre,
          geste([&](Frm_Composants& c) { CliqueNœudCatalogue(c, LaineMinérale); }, Fermeture::Croix), {}, {},
          [&](Frm_Coefficient_U_Calcul& u) { laineEtUDuMur(u, "Laine minérale 0.035"); }},
         {"le polystyrène pris, la case de fermeture, Non", ouvre, geste(prendLePolystyrène, Fermeture::Croix),
          {RéponseMessage::Non}, {Question}, rienNeChange},
         {"le polystyrène pris, Échap, Annuler, puis « Valider »", ouvre,
          geste(prendLePolystyrène, Fermeture::Échap,
                [](Frm_Composants& c) { QTest::mouseClick(c.bouton(4), Qt::LeftButton); }),
          {RéponseMessage::Annuler}, {Question},
          [&](Frm_Coefficient_U_Calcul& u) {
              EXPECT_EQ(u.feuille()->grille()->texte(r + MurBlocs::Laine, ColonneU::Composant),
                        u"Polystyrène extrudé 0.034");
              // « Valider » cache le catalogue, qui reste chargé.
              EXPECT_NE(u.catalogue(), nullptr);
          }},
         {"la laine reprise, Échap, Oui", ouvre,
          geste([&](Frm_Composants& c) { CliqueNœudCatalogue(c, LaineMinérale); }, Fermeture::Échap),
          {RéponseMessage::Oui}, {Question},
          [&](Frm_Coefficient_U_Calcul& u) { laineEtUDuMur(u, "Laine minérale 0.035"); }},
         {"la laine modifiée, son λ tapé sans Entrée, la case de fermeture", ouvre,
          geste(
              [&](Frm_Composants& c) {
                  CliqueNœudCatalogue(c, LaineMinérale);
                  QTest::mouseClick(c.bouton(1), Qt::LeftButton);
                  Tape(qobject_cast<QLineEdit*>(c.caseValeur(CaseComposant::Conductivité)), QStringLiteral("0,037"));
              },
              Fermeture::Croix),
          {}, {}, rienNeChange},
         {"la laine modifiée, son commentaire complété, Échap, Non", ouvre,
          geste(complèteLeCommentaire, Fermeture::Échap), {RéponseMessage::Non}, {Question}, rienNeChange},
         {"la laine modifiée, son commentaire complété, la case de fermeture, Oui", ouvre,
          geste(complèteLeCommentaire, Fermeture::Croix),
          {RéponseMessage::Oui}, {Question}, [&](Frm_Coefficient_U_Calcul& u) {
              EXPECT_EQ(u.catalogue(), nullptr);
              EXPECT_TRUE(LitComposant(f.dossier.lit(fichierLaine))
                              .valeurs[ÉlémentComposant::Commentaire]
                              .endsWith(QStringLiteral(" Rouleaux de 1,20 m.")));
          }}});
}

// Les sélecteurs sans autre validation que leur choix : le calcul d'une résistance
// superficielle (ε tapé sans Entrée), les options du sol d'un dallage posé (une flèche n'y
// choisit rien) et l'aide de la surface de menuiserie. Échap et × n'écrivent rien ; les
// options se déchargent dans les deux cas.
TEST(FermetureDesFenetres, SelecteursDeLaFeuille)
{
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    int r = -1, sol = -1, fenêtre = -1;
    QStringList àLOuverture;
    Frm_Coefficient_U_Calcul* feuille = nullptr;
    const auto ouvreRse = [&](Frm_Coefficient_U_Calcul& u) {
        feuille = &u;
        r = LigneDuMur(u);
        ASSERT_GT(r, 0);
        OuvreSurLaCellule(u, r, ColonneU::RésistanceSuperficielle);
    };
    const auto résistance = [&](Fermeture fermeture) {
        return [&, fermeture](QWidget& w) {
            auto* rs = qobject_cast<Frm_ResistanceSuperficielle*>(&w);
            ASSERT_NE(rs, nullptr);
            àLOuverture = TextesDe(*feuille->feuille()->grille());
            Tape(rs->boîte(2), QStringLiteral("0,5"));
            FermeEnSaisie(*rs, fermeture);
        };
    };
    const auto ouvreSol = [&](Frm_Coefficient_U_Calcul& u) {
        feuille = &u;
        if (sol < 0) {
            PoseUnBloc(u, QStringLiteral("Plan. TP, isol. continue."));
            const Grille& g = *u.feuille()->grille();
            for (int l = g.lignes() - 1; l >= FeuilleU::LignesFixes && sol < 0; --l)
                if (g.texte(l, ColonneU::Composant) == Libellé::ConductivitéSol)
                    sol = l;
        }
        ASSERT_GT(sol, 0);
        OuvreSurLaCellule(u, sol, ColonneU::Épaisseur);
    };
    const auto options = [&](Fermeture fermeture) {
        return [&, fermeture](QWidget& w) {
            auto* o = qobject_cast<Frm_UVitrages*>(&w);
            ASSERT_NE(o, nullptr);
            àLOuverture = TextesDe(*feuille->feuille()->grille());
            QApplication::setActiveWindow(o);
            o->option(0)->setFocus();
            FrappeAuFocus(Qt::Key_Down);
            EXPECT_TRUE(o->isVisible());
            EXPECT_EQ(QApplication::focusWidget(), o->option(1));
            EXPECT_EQ(TextesDe(*feuille->feuille()->grille()), àLOuverture);
            Ferme(*o, fermeture);
        };
    };
    const auto ouvreAide = [&](Frm_Coefficient_U_Calcul& u) {
        feuille = &u;
        fenêtre = LigneDeLaFenêtrePVC(u);
        ASSERT_GT(fenêtre, 0);
        OuvreSurLaCellule(u, fenêtre + 1, ColonneU::Composant);
    };
    const auto aide = [&](Fermeture fermeture) {
        return [&, fermeture](QWidget& w) {
            auto* o = qobject_cast<Frm_UVitrages*>(&w);
            ASSERT_NE(o, nullptr);
            àLOuverture = TextesDe(*feuille->feuille()->grille());
            Ferme(*o, fermeture);
        };
    };
    const auto rienÉcrit = [&](Frm_Coefficient_U_Calcul& u) {
        EXPECT_EQ(TextesDe(*u.feuille()->grille()), àLOuverture);
        EXPECT_EQ(u.fenêtreOptions(), nullptr) << "la fenêtre des options reste chargée";
    };
    MèneLesCas(
        f, dialogues,
        {{"résistance superficielle, Échap", ouvreRse, résistance(Fermeture::Échap), {}, {}, rienÉcrit},
         {"résistance superficielle, la case de fermeture", ouvreRse, résistance(Fermeture::Croix), {}, {}, rienÉcrit},
         {"options du sol, une flèche, Échap", ouvreSol, options(Fermeture::Échap), {}, {}, rienÉcrit},
         {"options du sol, une flèche, la case de fermeture", ouvreSol, options(Fermeture::Croix), {}, {}, rienÉcrit},
         {"options du sol, une flèche, Entrée : l'option qui a le focus est choisie", ouvreSol,
          [&](QWidget& w) {
              auto* o = qobject_cast<Frm_UVitrages*>(&w);
              ASSERT_NE(o, nullptr);
              QApplication::setActiveWindow(o);
              o->option(0)->setFocus();
              FrappeAuFocus(Qt::Key_Down);
              FrappeAuFocus(Qt::Key_Return);
          },
          {}, {},
          [&](Frm_Coefficient_U_Calcul& u) {
              // « sable ou gravier : 2.00 ».
              EXPECT_EQ(u.feuille()->grille()->texte(sol, ColonneU::Épaisseur), QStringLiteral("2.00"));
          }},
         {"aide de la surface de menuiserie, Échap", ouvreAide, aide(Fermeture::Échap), {}, {}, rienÉcrit},
         {"aide de la surface de menuiserie, la case de fermeture", ouvreAide, aide(Fermeture::Croix), {}, {},
          rienÉcrit}});
}

// La fenêtre de condensation, montrée par l'épaisseur de la laine tapée dans la feuille : sa
// fermeture garde ses ambiances dans « Condensation.txt ». Sans changement, Échap et × la
// ferment sans question ; une humidité changée par sa barre fait poser la question (Non
// garde les ambiances de l'ouverture, Annuler la laisse ouverte, Oui garde la nouvelle) ;
// une humidité tapée dans sa cellule sans Entrée n'est pas prise. Ses références d'humidité
// se ferment par Échap comme par ×.
TEST(FermetureDesFenetres, FenetreDeCondensation)
{
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    const QString fichier = QStringLiteral("Condensation.txt");
    QPointer<Frm_Condensation> condensation;
    int épaisseurs = 0;
    // La laine retapée (une épaisseur neuve à chaque fois) : la fenêtre de condensation se
    // montre, et reste montrée.
    const auto montreLaCondensation = [&](Frm_Coefficient_U_Calcul& u) {
        const int r = LigneDuMur(u);
        ASSERT_GT(r, 0);
        condensation = nullptr;
        dialogues.autre = [&](QWidget& w) {
            if (auto* c = qobject_cast<Frm_Condensation*>(&w)) {
                condensation = c;
                return true;
            }
            return false;
        };
        ParoisLivrées::TapeDansLaFeuille(u, r + MurBlocs::Laine, ColonneU::Épaisseur,
                                         QStringLiteral("0,1%1").arg(++épaisseurs));
        ASSERT_TRUE(condensation && condensation->isVisible());
        // Un clic dans sa grille lui donne le clavier.
        ClicGrille(condensation->vueSaisies(), 1, 1);
        QApplication::processEvents();
    };
    const auto humidité = [&](const QString& lue) {
        return DécoupeLignes(DepuisWindows1252(f.dossier.lit(fichier))).value(1) == u'"' + lue + u'"';
    };
    struct Pas {
        const char* nom;
        std::function<void(Frm_Condensation&)> geste;
        Fermeture fermeture;
        QList<RéponseMessage> réponses;
        QStringList messages;
        bool resteOuverte;
        std::function<void()> vérifie;
    };
    const QList<Pas> pas = {
        {"rien de changé, Échap", [](Frm_Condensation&) {}, Fermeture::Échap, {}, {}, false,
         [&] { EXPECT_TRUE(humidité(QStringLiteral("50"))); }},
        {"rien de changé, la case de fermeture", [](Frm_Condensation&) {}, Fermeture::Croix, {}, {}, false,
         [&] { EXPECT_TRUE(humidité(QStringLiteral("50"))); }},
        {"l'humidité à 65 % par sa barre, Échap, Non", [](Frm_Condensation& c) { c.barre(1)->setValue(65); },
         Fermeture::Échap, {RéponseMessage::Non}, {Question}, false,
         [&] { EXPECT_TRUE(humidité(QStringLiteral("50"))); }},
        {"l'humidité à 65 % par sa barre, la case de fermeture, Annuler",
         [](Frm_Condensation& c) { c.barre(1)->setValue(65); }, Fermeture::Croix, {RéponseMessage::Annuler}, {Question},
         true, [&] { EXPECT_TRUE(humidité(QStringLiteral("50"))); }},
        {"puis la case de fermeture, Oui", [](Frm_Condensation&) {}, Fermeture::Croix, {RéponseMessage::Oui},
         {Question}, false, [&] { EXPECT_TRUE(humidité(QStringLiteral("65"))); }},
        {"l'humidité tapée 80 sans Entrée, la case de fermeture",
         [](Frm_Condensation&) { TexteAuFocus(QStringLiteral("80")); }, Fermeture::Croix, {}, {}, false,
         [&] { EXPECT_TRUE(humidité(QStringLiteral("65"))); }},
        {"ses références d'humidité, Échap puis la case de fermeture",
         [&](Frm_Condensation& c) {
             for (Fermeture fermeture : {Fermeture::Échap, Fermeture::Croix}) {
                 bool vues = false;
                 dialogues.autre = [&vues, fermeture](QWidget& w) {
                     auto* r = qobject_cast<Frm_ReferencesHumidite*>(&w);
                     if (!r)
                         return false;
                     vues = true;
                     Ferme(*r, fermeture);
                     EXPECT_FALSE(r->isVisible());
                     return true;
                 };
                 QTest::mouseClick(c.boutonRéférences(), Qt::LeftButton);
                 QApplication::processEvents();
                 EXPECT_TRUE(vues) << NomFermeture(fermeture);
                 EXPECT_TRUE(c.isVisible());
             }
             dialogues.autre = {};
         },
         Fermeture::Échap, {}, {}, false, [] {}},
    };
    dialogues.bibliothèque = [&](Frm_Coefficient_U_Calcul& u) {
        ASSERT_GT(MontreMurBlocsPleins(u), 0);
        bool ouverte = false;
        for (const Pas& p : pas) {
            SCOPED_TRACE(p.nom);
            if (!ouverte)
                montreLaCondensation(u);
            ASSERT_TRUE(condensation);
            PrévoitLesRéponses(f.messages, p.réponses);
            p.geste(*condensation);
            Ferme(*condensation, p.fermeture);
            ouverte = condensation && condensation->isVisible();
            EXPECT_EQ(ouverte, p.resteOuverte);
            EXPECT_EQ(f.messages.textes(), p.messages);
            p.vérifie();
        }
        dialogues.autre = {};
        u.close();
    };
    OuvreLaBibliothèque(f, dialogues);
}

} // namespace essai_fermeture_fenetres_feuille_u
