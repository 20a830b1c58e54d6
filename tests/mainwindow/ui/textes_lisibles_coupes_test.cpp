// Les entrées coupées se lisent chacune pour elle-même dans les vraies fenêtres des deux
// programmes, sur les données livrées et de longs noms d'études :
// - la grille des baies du dialogue d'un mur, qui liste les fenêtres et portes livrées :
//   deux types qui ne diffèrent qu'à leur fin (« …intercalaire métallique » et
//   « …intercalaire à isolation améliorée ») ne s'écrivent pas pareil, chacun coupé entre
//   son début et sa fin, entier dans l'infobulle de sa cellule ;
// - la liste des planchers chauffants du dialogue d'une pièce, tous les planchers livrés
//   cochés : chaque plancher trop long s'y écrit coupé, « … » compris, autrement que les
//   autres, et entier dans l'infobulle ;
// - la liste des fichiers des dossiers d'études de Vestrane : deux études aux longs noms
//   qui ne diffèrent qu'à leur fin s'y lisent chacune pour elle-même, coupées au bord de la
//   liste, qui ne défile pas en largeur, et entières au survol.

#include "fenetres_vestrane.h"
#include "murs_exterieurs_essai.h"

#include "commun/textes_coupes.h"
#include "core/ui/infobulle_element_coupe.h"
#include "core/ui/liste_lisible.h"
#include "core/ui/texte_coupe.h"
#include "editor/barre_outils.h"
#include "launcher/dossiers_etudes.h"

#include <QCheckBox>
#include <QDir>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollBar>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace essai_textes_lisibles_coupes {

const QChar Points(0x2026);

// Les cellules écrites d'une colonne de la grille dont le texte commence par `début`.
QList<int> LignesQuiCommencentPar(const Grille& g, int colonne, const QString& début)
{
    QList<int> lignes;
    for (int l = g.lignesFixes(); l < g.lignes(); ++l)
        if (g.texte(l, colonne).startsWith(début))
            lignes << l;
    return lignes;
}

void Enregistre(QWidget& fenêtre, const char* nom)
{
    QDir().mkpath(QStringLiteral(OMBRELIS_ARTEFACTS));
    fenêtre.grab().save(QStringLiteral(OMBRELIS_ARTEFACTS "/") + QString::fromUtf8(nom));
}

} // namespace essai_textes_lisibles_coupes

// Le mur du haut de la maison ; dans son dialogue, « Bibliothèque générale » ouvre la feuille
// des coefficients U, où les fenêtres et portes-fenêtres livrées en PVC sont choisies pour le
// projet (Maj et clic droit sur leur nom), puis « OK » : la grille des baies les liste. Les
// deux fenêtres de 1.00 × 1.20 m en PVC et les deux portes-fenêtres de 1.40 × 2.15 m en PVC
// ne diffèrent qu'à la fin de leur intercalaire : chacune se lit avec la sienne.
TEST(TextesLisiblesCoupes, BaiesLivréesDuDialogueDUnMur)
{
    using namespace essai_textes_lisibles_coupes;
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    TraceLesMursExtérieurs(f, dialogues);
    const QString vitrage = QStringLiteral(", PVC trois chambres, double vitrage 4/16/4 argon faible émissivité, "
                                           "intercalaire ");
    const QStringList baies = {QStringLiteral("Fenêtre 2 vantaux L 1.00 x H 1.20 m"),
                               QStringLiteral("Porte-fenêtre 2 vantaux L 1.40 x H 2.15 m")};
    dialogues.bibliothèque = [&](Frm_Coefficient_U_Calcul& u) {
        VueGrille* feuille = u.feuille();
        const Grille& g = *feuille->grille();
        for (int r = FeuilleU::LignesFixes; r < g.lignes(); ++r)
            for (const QString& baie : baies)
                if (g.texte(r, ColonneU::Paroi).startsWith(baie + vitrage)) {
                    ClicGrille(feuille, r, ColonneU::Paroi);
                    ClicGrille(feuille, r, ColonneU::Paroi, Qt::RightButton, Qt::ShiftModifier);
                }
        QTest::mouseClick(u.boutonOK(), Qt::LeftButton);
    };
    bool vu = false;
    dialogues.murs << [&](Frm_ParoiExtSelection& d) {
        QTest::mouseClick(d.bibliothèqueGénérale(), Qt::LeftButton);
        QApplication::processEvents();
        VueGrille* vue = d.grilleBaies();
        const Grille& g = *vue->grille();
        for (const QString& baie : baies) {
            SCOPED_TRACE(baie.toStdString());
            const QList<int> métallique = LignesQuiCommencentPar(g, 0, baie + vitrage + QStringLiteral("métallique"));
            const QList<int> améliorée =
                LignesQuiCommencentPar(g, 0, baie + vitrage + QStringLiteral("à isolation améliorée"));
            ASSERT_EQ(métallique.size(), 1);
            ASSERT_EQ(améliorée.size(), 1);
            vu = true;
            QStringList écrits;
            for (const int l : {métallique.first(), améliorée.first()}) {
                const QString texte = g.texte(l, 0);
                const QString écrit = vue->texteÉcrit(l, 0);
                EXPECT_TRUE(textes_coupes::CoupéLisible(écrit, texte)) << écrit.toStdString();
                // La fin qui distingue les deux types reste écrite.
                EXPECT_TRUE(écrit.mid(écrit.indexOf(Points))
                                .contains(l == métallique.first() ? QStringLiteral("métallique")
                                                                  : QStringLiteral("améliorée")))
                    << écrit.toStdString();
                vue->montreCellule(l, 0);
                EXPECT_EQ(textes_coupes::InfobulleEn(vue, vue->rectangleCellule(l, 0).center()), texte);
                écrits << écrit;
            }
            EXPECT_NE(écrits.first(), écrits.last());
        }
        vue->montreCellule(g.lignesFixes(), 0);
        EXPECT_EQ(ListeTextesCoupés(TextesCoupés(&d)), QString());
        Enregistre(d, "dialogue_mur_baies_livrees.png");
        QTest::mouseClick(d.valider(), Qt::LeftButton);
    };
    f.propriétésDe(500, 0);
    EXPECT_TRUE(vu);
    EXPECT_EQ(dialogues.mursMenés, 5);
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

// Les murs extérieurs de la maison, puis le mode « Plancher chauffant » ; la pièce tracée
// sur eux d'un rectangle, Ctrl tenu, fermé d'un clic droit ; dans son dialogue, le « + »
// de la liste des planchers chauffants ouvre la bibliothèque des planchers, où tous les
// planchers livrés sont cochés puis validés.
// Chaque plancher choisi dans la liste s'y lit : entier, ou coupé (« … » entre son début
// et sa fin) autrement que tout autre plancher, et entier dans l'infobulle de la liste.
TEST(TextesLisiblesCoupes, PlanchersChauffantsLivrésDuDialogueDUnePièce)
{
    using namespace essai_textes_lisibles_coupes;
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    TraceLesMursExtérieurs(f, dialogues);
    auto* plancherChauffant = f.fenêtre.findChild<QCheckBox*>(QStringLiteral("Check1"));
    ASSERT_NE(plancherChauffant, nullptr);
    QTest::mouseClick(plancherChauffant, Qt::LeftButton);
    ASSERT_TRUE(plancherChauffant->isChecked());
    int revêtements = 0;
    dialogues.planchers = [&](Frm_CalculsPlancher& w) {
        for (QTreeWidgetItemIterator it(w.arbre()); *it; ++it) {
            if ((*it)->childCount() == 0 && ((*it)->flags() & Qt::ItemIsUserCheckable)) {
                (*it)->setCheckState(0, Qt::Checked);
                ++revêtements;
            }
        }
        QTest::mouseClick(w.boutonValider(), Qt::LeftButton);
    };
    QStringList entrées, montrés;
    dialogues.pièce = [&](Frm_PiecesIdentification& p) {
        Tape(p.nom()->lineEdit(), QStringLiteral("Séjour"));
        Tape(p.boîte(6), QStringLiteral("20"));
        Tape(p.boîte(7), QStringLiteral("1500"));
        QTest::mouseClick(p.boutonTypesPlancher(), Qt::LeftButton);
        QApplication::processEvents();
        QComboBox* liste = p.typePlancher();
        auto* lisible = qobject_cast<ListeLisible*>(liste);
        ASSERT_TRUE(liste->isEnabled());
        for (int i = 0; i < liste->count(); ++i) {
            liste->setCurrentIndex(i);
            emit liste->activated(i);
            QApplication::processEvents();
            const QString texte = liste->currentText();
            // Une liste ordinaire écrit le texte entier, que son bord coupe.
            const QString montré = lisible ? lisible->texteMontré() : texte;
            SCOPED_TRACE(texte.toStdString());
            entrées << texte;
            montrés << montré;
            if (lisible) {
                EXPECT_TRUE(TexteTient(montré, liste->fontMetrics(), lisible->placeTexte())) << montré.toStdString();
            }
            if (montré != texte) {
                EXPECT_TRUE(textes_coupes::CoupéLisible(montré, texte)) << montré.toStdString();
                EXPECT_EQ(textes_coupes::InfobulleEn(liste, liste->rect().center()), texte);
            }
            EXPECT_EQ(ListeTextesCoupés(TextesCoupés(&p)), QString());
        }
        Enregistre(p, "dialogue_piece_plancher_chauffant.png");
    };
    f.fenêtre.boutonBarre(BoutonBarre::Surface)->click();
    QTest::keyClick(f.canevas(), Qt::Key_Control);
    f.clic(0, 0);
    f.clic(1000, 800, Qt::RightButton);
    EXPECT_EQ(dialogues.piècesMenées, 1);
    EXPECT_EQ(dialogues.planchersMenés, 1);
    EXPECT_GE(revêtements, 12);
    EXPECT_EQ(entrées.size(), revêtements);
    // Au moins un plancher livré est trop long pour la liste ; deux planchers ne s'y
    // écrivent jamais pareil.
    EXPECT_NE(montrés, entrées);
    EXPECT_EQ(QSet<QString>(montrés.cbegin(), montrés.cend()).size(), montrés.size())
        << montrés.join(u'\n').toStdString();
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

// Vestrane, onglet « Dossiers d'études », filtre des dessins d'Ombrelis : deux études aux
// longs noms qui ne diffèrent qu'à leur fin, dans le dossier des études. Chacune s'écrit
// coupée au bord de la liste, son début, « … » et la fin qui la distingue, dans sa place au
// pixel près, et entière au survol ; un nom court s'écrit entier.
TEST(TextesLisiblesCoupes, EtudesAuxLongsNomsDeVestrane)
{
    using namespace essai_textes_lisibles_coupes;
    FenêtreCanevasEssai f;
    const QString début =
        QStringLiteral("Étude de chauffage de la maison individuelle de la famille Dupont-Lefèvre, variante ");
    const struct {
        QString nom, fin; // la fin qui distingue l'étude
    } études[] = {
        {début + QStringLiteral("au rez-de-chaussée.vec"), QStringLiteral("chaussée.vec")},
        {début + QStringLiteral("à l'étage.vec"), QStringLiteral("étage.vec")},
        {QStringLiteral("Plan du garage.vec"), QStringLiteral("Plan du garage.vec")},
    };
    ASSERT_TRUE(QDir().mkpath(f.dossier.chemin(QStringLiteral("Dossiers"))));
    for (const auto& é : études)
        f.dossier.écritOctets(QStringLiteral("Dossiers/") + é.nom, "x");
    bool vu = false;
    OuvreLanceur(f.dossier, f.messages, 1, [&](QWidget& lanceur) {
        for (QRadioButton* option : lanceur.findChildren<QRadioButton*>())
            if (option->text() == LégendeFiltre(FiltreÉtudes::Ombrane))
                option->click();
        QApplication::processEvents();
        QListWidget* liste = nullptr;
        for (QListWidget* l : lanceur.findChildren<QListWidget*>())
            if (l->isVisible())
                liste = l;
        ASSERT_NE(liste, nullptr);
        EXPECT_FALSE(liste->horizontalScrollBar()->isVisible());
        QStringList écrits;
        for (const auto& é : études) {
            SCOPED_TRACE(é.nom.toStdString());
            const QList<QListWidgetItem*> entrées = liste->findItems(é.nom, Qt::MatchExactly);
            ASSERT_EQ(entrées.size(), 1);
            vu = true;
            const QModelIndex entrée = liste->indexFromItem(entrées.first());
            const QString écrit = TexteMontréÉlément(*liste, entrée);
            écrits << écrit;
            EXPECT_TRUE(écrit.endsWith(é.fin)) << écrit.toStdString();
            // Ce que le style écrit dans la partie visible de l'entrée est le texte coupé même.
            const textes_coupes::PlaceÉlément place = textes_coupes::PlaceTexteÉlément(*liste, entrée, false);
            EXPECT_TRUE(TexteTient(écrit, QFontMetrics(place.police), place.largeur)) << écrit.toStdString();
            if (écrit == é.nom)
                continue;
            EXPECT_TRUE(textes_coupes::CoupéLisible(écrit, é.nom)) << écrit.toStdString();
            const QRect montrée = liste->visualItemRect(entrées.first()).intersected(liste->viewport()->rect());
            EXPECT_EQ(textes_coupes::InfobulleEn(liste->viewport(), montrée.center()), é.nom);
        }
        ASSERT_EQ(écrits.size(), 3);
        EXPECT_NE(écrits[0], études[0].nom) << "le nom devrait être coupé dans cette liste";
        EXPECT_NE(écrits[0], écrits[1]);
        EXPECT_EQ(ListeTextesCoupés(TextesCoupés(&lanceur)), QString());
        Enregistre(lanceur, "vestrane_etudes_longs_noms.png");
    });
    EXPECT_TRUE(vu);
}
