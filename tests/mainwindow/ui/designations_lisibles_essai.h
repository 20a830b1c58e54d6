#pragma once
// Les textes qui disent ce qu'est un chiffre se lisent, dans la vraie fenêtre principale, la
// boucle des événements tournant, sur l'écran où l'essai tourne : 1920 × 1080 avec les autres
// essais des fenêtres (designations_lisibles_test.cpp), 1366 × 768 et 1024 × 768 avec
// test_fenetres_ecran_portable (fenetres/designations_lisibles_portable_test.cpp).
//
// - Les lignes de la feuille des déperditions d'une pièce disent le Tau qu'elles prennent,
//   celles du plancher et du plafond comme celles des murs (« …, (0.32 W/m².K), Tau 0.80 »),
//   et la pièce vers laquelle elles perdent (« … vers la pièce « … » à 18 °C ») ; une
//   désignation se montre entière, la fenêtre s'élargissant autant que l'écran le permet ;
//   plus longue que la place, elle se coupe avant ce qui dit ce qu'est la ligne (le U, le
//   Tau, la pièce), qui reste écrit, et son infobulle la montre entière.
// - La recherche de parois de la feuille des coefficients U montre chaque nom de la
//   bibliothèque livrée entier : sur une ligne tant que la fenêtre peut s'élargir, sinon à
//   la ligne, jamais coupé en son milieu (les vitrages de deux fenêtres se distinguent).
//
// La maison de 8 m × 4.50 m à Grenoble (−11 °C) tracée comme on la trace : ses murs
// extérieurs en une chaîne (un clic à chaque coin, fermée sur son départ), la cloison
// ensuite, de haut en bas, Tau 0.00 (entre pièces chauffées), une porte-fenêtre en elle ; la
// chambre d'amis (18 °C, son nom tapé dans son dialogue, plus long que ceux de la liste des
// locaux) puis la salle de bains (22 °C) fermées et identifiées. Les parois livrées
// (parois_livrees_essai.h) aux longues désignations : mur en blocs pleins U 0.31, cloison en
// plaques de plâtre U 1.84, porte-fenêtre PVC U 1.60 (1.40 × 2.15 = 3.01 m²), plancher sur
// vide sanitaire U 0.32 (Tau 0.80), plafond sous combles U 0.13 (Tau 1.00 dans la chambre,
// 0.60 dans la salle de bains) ; 2.50 m sous plafond.
//
//   (0, 0) ───── mur 1 ───── (300, 0) ─────────────── (800, 0)
//     │  Salle de bains        │    Chambre d'amis       │
//   mur 4      22 °C     cloison 5 (porte-fenêtre)  18 °C  mur 2
//     │                        │                         │
//   (0, 450) ──── mur 3 ──── (300, 450) ─────────── (800, 450)
//
// À la main, chaque perte arrondie au watt comme la feuille l'écrit :
// - salle de bains, 3 × 4.50 = 13.50 m², ΔT 22 + 11 = 33 vers dehors, 22 − 18 = 4 vers la
//   chambre : la cloison 4.50 × 2.50 − 3.01 = 8.24 m², 1.84 × 8.24 × 4 = 60.6 → 61 ; la
//   porte-fenêtre 1.60 × 3.01 × 4 = 19.3 → 19 ; le plancher 0.32 × 0.80 × 13.50 × 33 = 114.0
//   → 114 ; le plafond 0.13 × 0.60 × 13.50 × 33 = 34.7 → 35 ;
// - chambre, 5 × 4.50 = 22.50 m², ΔT 29 : le plancher 0.32 × 0.80 × 22.50 × 29 = 167.0 →
//   167 ; le plafond, de Tau 1.00, que sa ligne ne dit pas (comme celle d'un mur), 0.13 ×
//   22.50 × 29 = 84.8 → 85.

#include "fenetre_canevas_essai.h"
#include "feuille_u_essai.h"
#include "maison_grenoble_essai.h"
#include "mene_dialogues.h"
#include "murs_exterieurs_essai.h"
#include "parois_livrees_essai.h"
#include "site_essai.h"

#include "commun/textes_coupes.h"
#include "core/ui/elements_entiers.h"
#include "heatloss/cloisons_chauffees.h"
#include "heatloss/feuille_deperditions.h"
#include "heatloss/lignes_perte.h"
#include "heatloss/ui/frm_deperditions.h"
#include "identification/ui/dialogue_paroi.h"
#include "identification/ui/frm_pieces_identification.h"
#include "walls/ui/frm_recherche.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace DésignationsLisibles {

inline const QPointF DansLaSalleDeBains(150, 225), DansLaChambre(550, 225);
// Le nom de la chambre, tapé dans son dialogue.
inline const QString ChambreDAmis = QStringLiteral("Chambre d'amis au-dessus du garage, côté jardin");

// La largeur de la zone utile de l'écran de l'essai.
inline int LargeurÉcran()
{
    return QGuiApplication::primaryScreen()->availableGeometry().width();
}

// La fenêtre s'est-elle élargie jusqu'au bord de l'écran (son cadre compris) ?
inline bool AussiLargeQueLÉcran(const QWidget& fenêtre)
{
    return fenêtre.frameGeometry().width() >= LargeurÉcran() - 1;
}

// Ce qu'on voit d'une ligne de la feuille : ses textes, ce que la vue écrit de sa
// désignation, l'infobulle de sa désignation, et si la fenêtre est aussi large que l'écran.
struct LigneVue {
    bool trouvée = false;
    QString quantité, perte, écrit, infobulle;
    bool fenêtreAuBordDeLÉcran = false;
};

// La feuille de la pièce ouverte par le menu de la grille des propriétés, la pièce cliquée :
// la ligne de la désignation donnée ; `examine` voit la fenêtre montrée.
inline LigneVue VoitLaLigne(FenêtreCanevasEssai& f, MèneDialogues& dialogues, QPointF dans,
                            const QString& désignation, const std::function<void(Frm_Deperditions&)>& examine = {})
{
    LigneVue r;
    dialogues.pertes = [&](Frm_Deperditions& d) {
        QApplication::processEvents();
        VueGrille* vue = d.vueFeuille();
        const Grille& g = *vue->grille();
        for (int l = DispositionPertes::PremièreLignePerte; l < g.lignes() && !r.trouvée; ++l) {
            if (g.texte(l, 0) != désignation)
                continue;
            r.trouvée = true;
            r.quantité = g.texte(l, 5);
            r.perte = g.texte(l, 7);
            vue->montreCellule(l, 0);
            QApplication::processEvents();
            r.écrit = vue->texteÉcrit(l, 0);
            const QRect cellule = vue->rectangleÉtendue(l, 0).intersected(vue->zoneCellules());
            r.infobulle = textes_coupes::InfobulleEn(vue, cellule.center());
        }
        r.fenêtreAuBordDeLÉcran = AussiLargeQueLÉcran(d);
        if (examine)
            examine(d);
        d.close();
    };
    f.touche(Qt::Key_Escape);
    f.clic(dans.x(), dans.y());
    f.pertesParLaGrille();
    dialogues.pertes = {};
    f.touche(Qt::Key_Escape);
    return r;
}

// La maison tracée et identifiée comme on le fait ; `t` reçoit les types choisis.
inline void TraceLaMaison(FenêtreCanevasEssai& f, MèneDialogues& dialogues, ParoisLivrées::Types& t)
{
    using namespace ParoisLivrées;
    dialogues.bibliothèque = [&t](Frm_Coefficient_U_Calcul& u) { ChoisitLesTypes(u, t); };
    dialogues.murs << Paroi(t, t.mur) << Paroi(t, t.mur) << Paroi(t, t.mur) << Paroi(t, t.mur)
                   << Paroi(t, t.cloison, 0, 1);
    TraceLaChaîneEtLaCloison(f, QSizeF(800, 450), 300);
    f.touche(Qt::Key_Escape);
    ASSERT_EQ(dialogues.mursMenés, 5);
    dialogues.bibliothèque = {};
    ChoisitLeSite(f, dialogues, QStringLiteral("Auvergne-Rhône-Alpes"), QStringLiteral("Isère"),
                  QStringLiteral("Grenoble"));
    ASSERT_EQ(f.étude.déperditions.températureExtérieure(), QStringLiteral("-11"));
    dialogues.pièces << Pièce(t, ChambreDAmis, QStringLiteral("18"));
    TraceLaPièce(f, 300, 0, 800, 450);
    f.touche(Qt::Key_Escape);
    dialogues.pièces << [&t](Frm_PiecesIdentification& d) {
        Pièce(t, QStringLiteral("Salle de bains"), QStringLiteral("22"))(d);
        Tape(d.tauPlafond(), QStringLiteral("0.60"));
    };
    TraceLaPièce(f, 0, 0, 300, 450);
    f.touche(Qt::Key_Escape);
    ASSERT_EQ(dialogues.piècesMenées, 2);
    ASSERT_EQ(f.étude.plan.nombreObjets(), 7);
}

inline void LesLignesDeLaFeuilleDisentLeurTauEtLeurPièce()
{
    FenêtreCanevasEssai f([](DossierEssai& d) { MaisonDeGrenoble::ÉcritLaFiche(d); });
    MèneDialogues dialogues;
    ParoisLivrées::Types t;
    TraceLaMaison(f, dialogues, t);
    if (::testing::Test::HasFatalFailure())
        return;
    // Les U des calculs à la main.
    for (const auto& [type, u] : {std::pair{&t.cloison, "1.84"}, {&t.porteFenêtre, "1.60"}, {&t.plancher, "0.32"},
                                  {&t.plafond, "0.13"}})
        ASSERT_TRUE(type->entrée.endsWith(QStringLiteral(", (%1 W/m².K)").arg(QString::fromLatin1(u))))
            << type->entrée.toStdString();

    const QString à18 = QStringLiteral("18");
    const struct {
        const char* quoi;
        QPointF dans;
        QString désignation, quantité, perte;
    } lignes[] = {
        {"la cloison de la salle de bains, vers la chambre", DansLaSalleDeBains,
         TextesPertes::VersLaPièce(t.cloison.entrée, ChambreDAmis, à18), QStringLiteral("8.24"), QStringLiteral("61")},
        {"la porte-fenêtre de la cloison, au plus long nom, vers la chambre", DansLaSalleDeBains,
         TextesPertes::VersLaPièce(t.porteFenêtre.entrée, ChambreDAmis, à18), QStringLiteral("3.01"),
         QStringLiteral("19")},
        {"le plancher de la salle de bains, Tau 0.80", DansLaSalleDeBains,
         t.plancher.entrée + QStringLiteral(", Tau 0.80"), QStringLiteral("13.50"), QStringLiteral("114")},
        {"le plafond de la salle de bains, Tau 0.60", DansLaSalleDeBains,
         t.plafond.entrée + QStringLiteral(", Tau 0.60"), QStringLiteral("13.50"), QStringLiteral("35")},
        {"le plancher de la chambre, Tau 0.80", DansLaChambre, t.plancher.entrée + QStringLiteral(", Tau 0.80"),
         QStringLiteral("22.50"), QStringLiteral("167")},
        {"le plafond de la chambre, de Tau 1.00, que sa ligne ne dit pas, comme celle d'un mur", DansLaChambre,
         t.plafond.entrée, QStringLiteral("22.50"), QStringLiteral("85")},
    };
    for (const auto& a : lignes) {
        SCOPED_TRACE(a.quoi);
        const LigneVue v = VoitLaLigne(f, dialogues, a.dans, a.désignation, [&](Frm_Deperditions& d) {
            EXPECT_EQ(ListeTextesCoupés(TextesCoupés(&d)), QString());
        });
        ASSERT_TRUE(v.trouvée) << a.désignation.toStdString();
        EXPECT_EQ(v.quantité, a.quantité);
        EXPECT_EQ(v.perte, a.perte);
        if (v.écrit == a.désignation)
            continue;
        // Coupée : seulement quand la fenêtre ne peut plus s'élargir, avant ce qui dit ce
        // qu'est la ligne, et entière dans son infobulle.
        EXPECT_TRUE(v.fenêtreAuBordDeLÉcran) << v.écrit.toStdString();
        EXPECT_TRUE(textes_coupes::CoupéLisible(v.écrit, a.désignation)) << v.écrit.toStdString();
        const QString fin = a.désignation.right(TextesPertes::FinQuiDitLaLigne(a.désignation));
        EXPECT_FALSE(fin.isEmpty());
        EXPECT_TRUE(v.écrit.endsWith(fin)) << v.écrit.toStdString();
        EXPECT_EQ(v.infobulle, a.désignation);
    }

    // La porte-fenêtre vers la chambre d'amis, la plus longue des lignes, se lit entière sur
    // un écran de bureau comme sur un écran de portable ; sur un écran de 1024 pixels, elle
    // est coupée avant « , (1.60 W/m².K) vers la pièce « Chambre d'amis… » à 18 °C ».
    const LigneVue porteFenêtre =
        VoitLaLigne(f, dialogues, DansLaSalleDeBains, lignes[1].désignation, [](Frm_Deperditions& d) {
            QDir().mkpath(QStringLiteral(OMBRELIS_ARTEFACTS));
            d.grab().save(QStringLiteral(OMBRELIS_ARTEFACTS "/feuille_designations_%1.png").arg(LargeurÉcran()));
        });
    if (LargeurÉcran() >= 1366)
        EXPECT_EQ(porteFenêtre.écrit, lignes[1].désignation);
    else
        EXPECT_TRUE(porteFenêtre.écrit.endsWith(QStringLiteral("…, (1.60 W/m².K) vers la pièce « ") + ChambreDAmis
                                                + QStringLiteral(" » à 18 °C")))
            << porteFenêtre.écrit.toStdString();
    EXPECT_TRUE(f.messages.textes().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

// La recherche de parois, ouverte par son bouton dans la feuille des coefficients U de la
// bibliothèque livrée, toutes branches ouvertes : chaque nom se lit entier, sur une ligne
// tant que la fenêtre peut s'élargir ; les fenêtres PVC qui ne diffèrent que par leur
// vitrage se distinguent ; la fenêtre tient dans l'écran.
inline void LaRechercheDeParoisMontreLesNomsEntiers()
{
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    const QString début = QStringLiteral("Fenêtre 2 vantaux L 1.00 x H 1.20 m, PVC trois chambres, double vitrage 4/16/4 ");
    const QStringList vitrages = {début + QStringLiteral("argon faible émissivité, intercalaire métallique"),
                                  début + QStringLiteral("air sans couche faible émissivité, intercalaire métallique")};
    QStringList vus;
    const auto examine = [&](Frm_Recherche& recherche) {
        QTreeWidget* arbre = recherche.arbre();
        arbre->expandAll();
        QApplication::processEvents();
        const int place = arbre->viewport()->width();
        for (QTreeWidgetItemIterator it(arbre); *it; ++it) {
            const QModelIndex i = arbre->indexFromItem(*it);
            const QString nom = (*it)->text(0);
            SCOPED_TRACE(nom.toStdString());
            vus << TexteMontréÉlément(*arbre, i);
            EXPECT_EQ(vus.last(), nom);
            // Sur plusieurs lignes seulement quand la fenêtre ne peut plus s'élargir.
            arbre->scrollToItem(*it);
            const textes_coupes::PlaceÉlément p = textes_coupes::PlaceTexteÉlément(*arbre, i, false);
            int lignes = 0;
            HauteurTexteÀLaLigne(nom, p.police, p.largeur, &lignes);
            if (lignes > 1) {
                EXPECT_TRUE(AussiLargeQueLÉcran(recherche)) << lignes << " lignes dans " << place << " px";
            }
        }
        EXPECT_GT(recherche.width(), qRound(7275 / 15.0)) << "la fenêtre s'élargit aux noms";
        EXPECT_EQ(ListeTextesCoupés(TextesCoupés(&recherche) + ZonesCoupéesEnHauteur(&recherche)), QString());
        QDir().mkpath(QStringLiteral(OMBRELIS_ARTEFACTS));
        recherche.grab().save(QStringLiteral(OMBRELIS_ARTEFACTS "/recherche_parois_noms_entiers_%1.png")
                                  .arg(LargeurÉcran()));
        recherche.reject();
    };
    EXPECT_TRUE(MèneDepuisLaFeuille<Frm_Recherche>(
        f, dialogues, [](Frm_Coefficient_U_Calcul& u) { QTest::mouseClick(u.bouton(2), Qt::LeftButton); }, examine));
    for (const QString& v : vitrages)
        EXPECT_TRUE(vus.contains(v)) << v.toStdString();
}

} // namespace DésignationsLisibles
