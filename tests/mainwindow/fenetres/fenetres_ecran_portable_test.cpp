// Chaque fenêtre d'une étude sur l'écran le plus courant des portables, 1366 × 768, avec
// les cadres des fenêtres (ecran_portable.json) : le cadre de chaque fenêtre tient dans la
// zone utile de l'écran (sa barre de titre et sa case de fermeture comprises), chacun de
// ses boutons, cases, listes, boîtes, onglets, grilles et barres de défilement est tout
// entier à l'écran ou dans une zone qui défile et qui l'est, et ses textes se lisent
// entiers (le détecteur des textes coupés, qui note aussi une fenêtre plus grande que
// l'écran). Les fenêtres des deux programmes sur leur contenu représentatif et sur le
// contenu réel des données livrées, puis une étude menée par une personne dans la vraie
// fenêtre principale agrandie : la feuille des coefficients U et ses sélecteurs, le dialogue
// d'un mur et la bibliothèque des ponts thermiques, le dialogue d'une pièce et les types de
// plancher chauffant, la fenêtre des déperditions, le site, le coefficient b, le
// paramétrage, la rose des vents, la boîte des fichiers et le calcul des boucles, deux
// boucles dans une même pièce.
//
// Les mêmes cas tournent aussi sur un écran de 1024 × 768 (ecran_1024.json) : chaque
// fenêtre y tient et tout s'y atteint, au besoin par une zone qui défile ; les textes n'y
// sont lus que sur l'écran du portable.

#include "../ui/feuille_u_essai.h"
#include "../ui/murs_exterieurs_essai.h"
#include "../ui/fenetres_contenu_reel.h"
#include "../ui/ponts_essai.h"

#include "commun/controles_a_portee.h"
#include "commun/textes_coupes.h"
#include "components/ui/frm_resistance_superficielle.h"
#include "condensation/ui/frm_condensation.h"
#include "core/ui/genre_fenetre.h"
#include "heatloss/ui/frm_calculb.h"
#include "mainwindow/commandes_fichier.h"
#include "mainwindow/ui/dialogue_fichier_qt.h"
#include "mainwindow/ui/frm_parametrage.h"
#include "openings/ui/frm_uvitrages_1.h"
#include "sunpath/ui/frm_rose_des_vents.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QScreen>
#include <QTest>
#include <QTreeWidget>
#include <QWindow>

#include <gtest/gtest.h>

namespace essai_ecran_portable {

// Sur l'écran du portable (1366 pixels de large au moins), les textes se lisent aussi.
bool TextesÀLire()
{
    return QGuiApplication::primaryScreen()->availableGeometry().width() >= 1366;
}

// Ce que la personne ne peut pas atteindre ou lire dans la fenêtre montrée.
QString Défauts(QWidget& fenêtre)
{
    QApplication::processEvents();
    QStringList défauts = HorsDePortée(fenêtre);
    if (TextesÀLire())
        for (const TexteCoupé& t : TextesCoupés(&fenêtre))
            défauts << TexteTexteCoupé(t);
    défauts.removeDuplicates();
    return défauts.join(QStringLiteral("\n  "));
}

TEST(FenetresEcranPortable, ChaqueFenetreDesDeuxProgrammesTientEtSeManie)
{
    const auto examine = [](const char* nom, const auto& ouvre) {
        SCOPED_TRACE(nom);
        BancFenêtres banc;
        int examens = 0;
        ouvre(banc, [&](QWidget& fenêtre) {
            ++examens;
            EXPECT_EQ(Défauts(fenêtre), QString()) << nom;
        });
        EXPECT_GT(examens, 0) << nom << " : la fenêtre ne s'est pas montrée";
    };
    for (const FenêtreDeProgramme& f : FenêtresDesProgrammes())
        examine(f.nom, f.ouvre);
    for (const FenêtreAuContenuRéel& f : FenêtresAuContenuRéel())
        examine(f.nom, f.ouvre);
}

// La fenêtre PVC livrée : un clic droit sur ses profils ouvre le choix des menuiseries.
const QString FenêtrePVC = QStringLiteral("Fenêtre 2 vantaux L 1.00 x H 1.20 m, PVC trois chambres, double vitrage "
                                          "4/16/4 argon faible émissivité, intercalaire métallique");

// Une étude menée dans la vraie fenêtre principale agrandie, comme le programme s'ouvre :
// chaque fenêtre qu'elle ouvre est examinée pendant qu'elle est montrée, puis fermée.
TEST(FenetresEcranPortable, UneEtudeDansLaFenetrePrincipaleAgrandie)
{
    BancFenêtres b;
    b.fenêtre.showMaximized();
    QApplication::processEvents();
    ASSERT_TRUE(b.fenêtre.isMaximized());
    QStringList vues;
    const auto examine = [&](QWidget& w) {
        const QString nom = QString::fromLatin1(w.metaObject()->className());
        vues << nom;
        EXPECT_EQ(Défauts(w), QString()) << nom.toStdString();
    };

    // La fenêtre principale, la pièce choisie et le plancher chauffant coché.
    b.principal.clic(350, 350);
    auto* plancherChauffant = b.fenêtre.findChild<QCheckBox*>(QStringLiteral("Check1"));
    ASSERT_NE(plancherChauffant, nullptr);
    QTest::mouseClick(plancherChauffant, Qt::LeftButton);
    ASSERT_TRUE(plancherChauffant->isChecked());
    examine(b.fenêtre);

    MèneDialogues d;
    // Les fenêtres ouvertes depuis une autre : examinées, puis fermées sans rien choisir
    // (le calcul d'une résistance superficielle validé, la condensation suit).
    d.autre = [&](QWidget& w) {
        examine(w);
        if (auto* rs = qobject_cast<Frm_ResistanceSuperficielle*>(&w))
            QTest::mouseClick(rs->boutonValider(), Qt::LeftButton);
        else if (auto* boîte = qobject_cast<QFileDialog*>(&w))
            boîte->reject();
        else
            w.close();
        return true;
    };

    // La feuille des coefficients U par son bouton, et ses sélecteurs sur le mur livré en
    // blocs pleins et la fenêtre PVC : la résistance superficielle (puis la condensation),
    // le catalogue des composants, les menuiseries, la recherche de parois.
    d.bibliothèque = [&](Frm_Coefficient_U_Calcul& u) {
        examine(u);
        const int r = MontreMurBlocsPleins(u);
        if (r > 0) {
            for (const auto& [ligne, colonne] : {std::pair{r, int(ColonneU::RésistanceSuperficielle)},
                                                 std::pair{r + MurBlocs::Laine, int(ColonneU::Composant)}}) {
                ClicGrille(u.feuille(), ligne, colonne);
                ClicGrille(u.feuille(), ligne, colonne, Qt::RightButton);
            }
        }
        const int pvc = LigneDuBloc(*u.feuille()->grille(), FenêtrePVC);
        EXPECT_GT(pvc, 0);
        if (pvc > 0) {
            ClicGrille(u.feuille(), pvc, ColonneU::RésistanceSuperficielle);
            ClicGrille(u.feuille(), pvc, ColonneU::RésistanceSuperficielle, Qt::RightButton);
        }
        QTest::mouseClick(u.bouton(2), Qt::LeftButton);
        u.close();
    };
    b.fenêtre.boutonBibliothèqueParois()->click();
    EXPECT_EQ(d.bibliothèquesMenées, 1);

    // Le dialogue du mur par « Propriétés », et la bibliothèque des ponts thermiques par
    // un clic droit sur sa grille des ponts.
    d.murs << [&](Frm_ParoiExtSelection& m) {
        examine(m);
        ClicDroit(m.grillePonts(), 1);
        QTest::mouseClick(m.valider(), Qt::LeftButton);
    };
    b.principal.propriétésDe(350, 200);
    EXPECT_EQ(d.mursMenés, 1);

    // Le dialogue de la pièce par « Propriétés », et les types de plancher chauffant par
    // son bouton.
    // Un carrelage livré coché et validé ; la pièce le prend.
    const QString carrelage = QStringLiteral("Carrelage 10 - chape anhydrite 45 - PSE 30");
    d.pièce = [&](Frm_PiecesIdentification& p) {
        examine(p);
        EXPECT_TRUE(p.boutonTypesPlancher()->isVisible());
        QTest::mouseClick(p.boutonTypesPlancher(), Qt::LeftButton);
        Choisit(p.typePlancher(), carrelage);
    };
    d.planchers = [&](Frm_CalculsPlancher& t) {
        examine(t);
        const QList<QTreeWidgetItem*> trouvés = t.arbre()->findItems(carrelage, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(trouvés.size(), 1);
        trouvés.first()->setCheckState(0, Qt::Checked);
        QTest::mouseClick(t.boutonValider(), Qt::LeftButton);
    };
    b.principal.propriétésDe(350, 350);
    EXPECT_EQ(d.piècesMenées, 1);
    EXPECT_EQ(d.planchersMenés, 1);

    // La fenêtre des déperditions par le menu de la grille des propriétés ; le site ; le
    // coefficient b ; le paramétrage par son bouton ; la rose des vents par la barre.
    d.pertes = [&](Frm_Deperditions& p) {
        examine(p);
        p.close();
    };
    d.site = [&](Frm_SiteEtude& s) {
        examine(s);
        s.close();
    };
    b.principal.clic(350, 350);
    b.principal.pertesParLaGrille();
    EXPECT_EQ(d.pertesMenées, 1);
    b.fenêtre.montreSiteEtude();
    b.fenêtre.montreCoefficientsB();
    b.fenêtre.findChild<QPushButton*>(QStringLiteral("Command3"))->click();
    b.fenêtre.boutonBarre(BoutonBarre::Boussole)->click();
    QApplication::processEvents();

    // Le calcul des boucles d'une maison par la barre : le séjour et cuisine a deux boucles.
    BouclesDUneMaison(b);
    d.résultats = [&](Frm_CalculsBoucles& c) {
        EXPECT_EQ(c.résultats().résolues.size(), 5);
        ExamineChaqueOnglet(c, c.onglets(), examine);
        c.close();
    };
    b.fenêtre.boutonBarre(BoutonBarre::CalculPlancher)->click();
    QApplication::processEvents();
    EXPECT_EQ(d.résultatsMenés, 1);

    // La boîte des fichiers de Qt : « Charger un dessin », le dessin en cours non enregistré.
    DemandeFichierQt dialoguesQt(&b.fenêtre);
    FichierDessinEssai fichier(b.fenêtre.logique(), dialoguesQt);
    b.messages.prévoit(RéponseMessage::Non);
    b.fenêtre.boutonFichier(BoutonFichier::ChargerDessin)->click();
    QApplication::processEvents();

    for (const char* fenêtre :
         {"Frm_Principale", "Frm_Coefficient_U_Calcul", "Frm_ResistanceSuperficielle", "Frm_Condensation",
          "Frm_Composants", "Frm_UVitrages_1", "Frm_Recherche", "Frm_ParoiExtSelection", "Frm_PontsThermiques",
          "Frm_PiecesIdentification", "Frm_CalculsPlancher", "Frm_Deperditions", "Frm_SiteEtude", "Frm_Calculb",
          "Frm_Parametrage", "Frm_RoseDesVents", "Frm_CalculsBoucles", "QFileDialog"})
        EXPECT_TRUE(vues.contains(QString::fromLatin1(fenêtre))) << fenêtre << " : " << vues.join(u' ').toStdString();
    EXPECT_TRUE(d.autres.isEmpty()) << d.autres.join(u'\n').toStdString();
}

// Les murs extérieurs d'une maison tracés en une chaîne dans la fenêtre principale
// agrandie, la maison au milieu du canevas : le dialogue de chaque mur, qui s'ouvre à côté
// du mur, est tout entier sur l'écran, barre de titre et bords compris (le troisième mur, en
// bas de la maison, met le dialogue contre le bas de l'écran). Sous un gestionnaire de
// fenêtres de bureau (sous_gestionnaire_fenetres.sh, qui donne la hauteur de sa barre de
// titre par OMBRELIS_BARRE_TITRE), le cadre n'est connu qu'une fois le dialogue montré, il
// se perd quand le dialogue se cache, et le gestionnaire peut lire la place demandée comme
// celle du cadre ; le dialogue y est suivi jusqu'à ce que sa place ne change plus.
TEST(FenetresEcranPortable, DialoguesDesMursDUneChaineTenusSurLEcran)
{
    const int barreTitre = qEnvironmentVariableIntValue("OMBRELIS_BARRE_TITRE");
    FenêtreCanevasEssai f;
    f.fenêtre.showMaximized();
    QApplication::processEvents();
    MèneDialogues dialogues;
    QStringList places;
    TraceLesMursExtérieurs(f, dialogues, QPointF(0, 2000), [&](Frm_ParoiExtSelection& d) {
        const QRect zone = ZoneUtile(d);
        const auto posé = [&] {
            const QMargins cadre = d.windowHandle() ? d.windowHandle()->frameMargins() : QMargins();
            return (barreTitre == 0 || cadre.top() == barreTitre) && zone.contains(d.windowHandle()->frameGeometry());
        };
        // Pas encore posé : l'attente finit, et l'essai dit où il est.
        if (QTest::qWaitFor(posé, 2000) && barreTitre > 0)
            QTest::qWait(300);
        // Le cadre tel que le gestionnaire de fenêtres l'a posé.
        const QRect cadre = d.windowHandle()->frameGeometry();
        places << QStringLiteral("(%1, %2) %3 × %4").arg(cadre.x()).arg(cadre.y()).arg(cadre.width()).arg(cadre.height());
        EXPECT_TRUE(zone.contains(cadre)) << "mur " << places.size() << " : cadre " << places.last().toStdString()
                                          << " hors de la zone " << zone.width() << " × " << zone.height();
        if (barreTitre > 0) {
            EXPECT_EQ(d.windowHandle()->frameMargins().top(), barreTitre) << "mur " << places.size();
        }
    });
    EXPECT_EQ(places.size(), 4) << places.join(u'|').toStdString();
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

} // namespace essai_ecran_portable
