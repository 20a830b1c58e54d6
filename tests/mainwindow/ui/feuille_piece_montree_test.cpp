// La feuille des déperditions calcule la pièce qu'elle montre, dans la vraie fenêtre
// principale : après un changement du site fait dans la feuille (la température extérieure
// corrigée tapée puis Entrée, une autre commune choisie dans ses listes) comme par « Site de
// l'étude… », chaque pièce, celle que la feuille montre comprise, tient la perte qu'un
// recalcul de toutes les pièces donne, dans la grille des propriétés, ses données, le
// dessin et le résumé « .Pc1 » enregistrés ; la feuille montre la surface, le volume et la
// perte de sa propre pièce, et non ceux de la dernière pièce du dessin.
//
// La maison de 10 m × 6 m est tracée comme on la trace : ses murs extérieurs en une chaîne
// (clic à chaque coin, fermée sur son départ), la cloison ensuite (Tau 0.20), ses parois
// choisies dans la bibliothèque livrée ; le séjour puis la chambre fermés et identifiés ;
// le site choisi par « Site de l'étude… » : Beaujeu-Saint-Vallier-Pierrejux-et-Quitteur
// (Haute-Saône, Bourgogne-Franche-Comté, −10 °C de base, 215 m : −11 °C corrigée).
//
//   (0, 0) ─────────── mur 1 ──────────────── (1000, 0)
//     │                        │                  │
//   mur 4   Séjour, 20 °C   cloison 5  Chambre   mur 2
//     │     42 m², 105 m³      │  18 °C, 18 m²   │
//   (0, 600) ────────── mur 3 ──────────────── (1000, 600)
//
// Le séjour est ventilé naturellement, un volume par heure ; la chambre en simple flux,
// 30 m³/h ; perméabilité moyenne, plancher Tau 0.80, plafond Tau 1.00, ponts thermiques
// 5 %. La chambre, la dernière pièce du dessin, a un autre volume que le séjour : la
// feuille qui garderait ses lignes calculerait le séjour avec ses 45 m³.

#include "fenetre_canevas_essai.h"
#include "grille_proprietes_essai.h"
#include "mene_dialogues.h"
#include "parois_livrees_essai.h"
#include "site_essai.h"

#include "core/cp1252.h"
#include "core/enregistrements.h"
#include "core/messages.h"
#include "editor/barre_outils.h"
#include "heatloss/feuille_deperditions.h"
#include "identification/recalcul_pieces.h"
#include "mainwindow/fichier_dessin.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace essai_feuille_piece_montree {

using namespace ParoisLivrées;
using namespace DispositionPertes;

namespace {

const QPointF DansLeSéjour(300, 300), DansLaChambre(850, 300);

using namespace CommunesAuxLongsNoms;

// Les pertes à la main, contre la température extérieure `te`, chaque ligne arrondie au
// watt comme la feuille l'écrit (les ponts thermiques prennent 5 % de la somme des lignes
// arrondies au-dessus d'eux). H = 2.50 m ; U des parois livrées choisies : mur en blocs
// pleins 0.31, cloison en plaques de plâtre 1.84 (b = Tau 0.20), plancher sur vide
// sanitaire 0.32 (Tau 0.80), plafond sous combles 0.13 (Tau 1.00) ; perte = b × U × A ×
// ΔT ; ventilation 0.34 × air × ΔT, l'air étant le débit du mode plus l'air parasite de la
// perméabilité moyenne (0.51 m³/h par m² de mur extérieur, 0.17 par m² de cloison, de
// plancher et de plafond).
//
// Séjour, 20 °C, 7 m × 6 m = 42 m², 105 m³ ; murs 1 et 3 de 7 m (17.50 m² chacun), mur 4
// de 6 m (15 m²) : 50 m² de mur extérieur ; cloison 15 m² ; air 105 + 0.51 × 50 + 0.17 ×
// 15 + 0.17 × 42 × 2 = 105 + 25.50 + 2.55 + 14.28 = 147.33 m³/h.
//   à −13 °C, ΔT 33 : murs 0.31 × 33 × 17.50 = 179.03 → 179 deux fois, 0.31 × 33 × 15 =
//   153.45 → 153 ; cloison 0.20 × 1.84 × 33 × 15 = 182.16 → 182 ; plancher 0.32 × 33 ×
//   0.80 × 42 = 354.82 → 355 ; plafond 0.13 × 33 × 42 = 180.18 → 180 ; somme 179 + 179 +
//   153 + 182 + 355 + 180 = 1 228 ; ponts 61.40 → 61 ; ventilation 0.34 × 33 × 147.33 =
//   1 653.04 → 1 653 ; total 1 228 + 61 + 1 653 = 2 942 W.
//   à −5 °C, ΔT 25 : murs 135.63 → 136 deux fois, 116.25 → 116 ; cloison 138 ; plancher
//   268.80 → 269 ; plafond 136.50 → 137 ; somme 932 ; ponts 46.60 → 47 ; ventilation
//   0.34 × 25 × 147.33 = 1 252.31 → 1 252 ; total 2 231 W.
// Chambre, 18 °C, 3 m × 6 m = 18 m², 45 m³ ; murs 1 et 3 de 3 m (7.50 m²), mur 2 de 6 m
// (15 m²) : 30 m². La cloison la sépare du séjour, plus chaud : elle en reçoit de la chaleur,
// et la cloison ne compte pas dans ses lignes ; l'air passe par elle (Tau 0.20) : air 30 +
// 0.51 × 30 + 0.17 × 15 + 0.17 × 18 × 2 = 30 + 15.30 + 2.55 + 6.12 = 53.97 m³/h.
//   à −13 °C, ΔT 31 : murs 72.08 → 72 deux fois, 144.15 → 144 ; plancher 142.85 → 143 ;
//   plafond 72.54 → 73 ; somme 504 ; ponts 25.20 → 25 ; ventilation 0.34 × 31 × 53.97 =
//   568.86 → 569 ; total 1 098 W.
//   à −5 °C, ΔT 23 : murs 53.48 → 53 deux fois, 106.95 → 107 ; plancher 105.98 → 106 ;
//   plafond 53.82 → 54 ; somme 373 ; ponts 18.65 → 19 ; ventilation 0.34 × 23 × 53.97 =
//   422.05 → 422 ; total 814 W.
// Le séjour calculé avec le volume de la chambre (45 m³) aurait 45 + 42.33 = 87.33 m³/h
// d'air : 980 W de ventilation à −13 °C au lieu de 1 653, 2 269 W en tout.
struct Attendu {
    double te;
    QStringList pertes; // séjour, chambre
};

// La maison tracée, identifiée, le site choisi, enregistrée : le contenu de son fichier.
QByteArray TraceLaMaison()
{
    FenêtreCanevasEssai f;
    ÉcritLesFiches(f.dossier);
    MèneDialogues dialogues;
    Types t;
    dialogues.bibliothèque = [&t](Frm_Coefficient_U_Calcul& u) { ChoisitLesTypes(u, t); };
    dialogues.murs << Paroi(t, t.mur) << Paroi(t, t.mur) << Paroi(t, t.mur) << Paroi(t, t.mur)
                   << Paroi(t, t.cloison, 0, 0, QStringLiteral("0.20"));
    f.fenêtre.boutonBarre(BoutonBarre::MurExtérieur)->click();
    for (const QPointF& p : {QPointF(0, 0), QPointF(1000, 0), QPointF(1000, 600), QPointF(0, 600), QPointF(0, 0)})
        f.clic(p.x(), p.y());
    f.clic(0, 0, Qt::RightButton);
    f.fenêtre.boutonBarre(BoutonBarre::Cloison)->click();
    f.clic(700, 0);
    f.clic(700, 600);
    f.clic(700, 600, Qt::RightButton);
    EXPECT_EQ(f.étude.plan.nombreObjets(), 5);
    EXPECT_EQ(dialogues.mursMenés, 5);
    // Les U des parois livrées de ce jour, ceux du calcul à la main.
    EXPECT_TRUE(t.mur.entrée.endsWith(QStringLiteral("(0.31 W/m².K)"))) << t.mur.entrée.toStdString();
    EXPECT_TRUE(t.cloison.entrée.endsWith(QStringLiteral("(1.84 W/m².K)"))) << t.cloison.entrée.toStdString();
    EXPECT_TRUE(t.plancher.entrée.endsWith(QStringLiteral("(0.32 W/m².K)"))) << t.plancher.entrée.toStdString();
    EXPECT_TRUE(t.plafond.entrée.endsWith(QStringLiteral("(0.13 W/m².K)"))) << t.plafond.entrée.toStdString();

    const struct {
        QString nom, température, ventilation;
        double x1, x2;
    } pièces[] = {{QStringLiteral("Séjour"), QStringLiteral("20"), QStringLiteral("Ventilation naturelle : 1 volume/h"),
                   0, 700},
                  {QStringLiteral("Chambre"), QStringLiteral("18"),
                   QStringLiteral("Ventilation simple flux : 30 m3/h"), 700, 1000}};
    for (const auto& p : pièces) {
        dialogues.pièces << [&t, &p](Frm_PiecesIdentification& d) {
            Pièce(t, p.nom, p.température)(d);
            Choisit(d.ventilation(), p.ventilation);
        };
        f.fenêtre.boutonBarre(BoutonBarre::Surface)->click();
        QTest::keyClick(f.canevas(), Qt::Key_Control);
        f.clic(p.x1, 0);
        f.clic(p.x2, 600, Qt::RightButton);
    }
    f.touche(Qt::Key_Escape);
    EXPECT_EQ(dialogues.piècesMenées, 2);
    ChoisitLeSite(f, dialogues, Région, Département, Commune);
    EXPECT_EQ(f.étude.déperditions.températureExtérieure(), QStringLiteral("-11"));

    const QByteArray dessin = f.enregistreSous(QStringLiteral("Maison.vec"));
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
    return dessin;
}

const QByteArray& Maison()
{
    static const QByteArray dessin = TraceLaMaison();
    return dessin;
}


// Le résumé « .Pc1 » attendu.
QString Résumé(const QStringList& pertes)
{
    const QStringList noms = {QStringLiteral("Séjour"), QStringLiteral("Chambre")};
    const QStringList températures = {QStringLiteral("20"), QStringLiteral("18")};
    QString r;
    for (int i = 0; i < pertes.size(); ++i) {
        QString w = pertes[i];
        w.remove(QChar(0x00A0));
        r += QStringLiteral("\"%1\"\r\n\"%2\"\r\n\"%3\"\r\n").arg(noms.value(i), températures.value(i), w);
    }
    return r;
}

// Ce que la feuille montre en se fermant.
struct FeuilleVue {
    QString titre, surface, volume, total;
};

FeuilleVue LitLaFeuille(const Grille& f)
{
    FeuilleVue v{f.texte(LigneTitre, 0), f.texte(LigneSurface, PremièreColonneValeur),
                 f.texte(LigneVolume, PremièreColonneValeur), {}};
    for (int l = PremièreLignePerte; l < f.lignes(); ++l)
        if (f.texte(l, 5) == QStringLiteral("Total (W)"))
            v.total = f.texte(l, 7);
    return v;
}

// La température extérieure corrigée tapée dans la feuille, puis Entrée.
void TapeLaTempérature(Frm_Deperditions& d, const QString& texte)
{
    ClicGrille(d.vueFeuille(), LigneTempératureExt, PremièreColonneValeur);
    ASSERT_TRUE(d.boîte()->isVisible());
    Tape(d.boîte(), texte);
    QTest::keyClick(d.boîte(), Qt::Key_Return);
    QApplication::processEvents();
}

} // namespace

// Le site changé de trois façons ; la feuille du séjour ouverte, selon le cas, par le menu
// de la grille des propriétés ou par « … » du dialogue du séjour :
// - −13 tapé dans la température extérieure corrigée de la feuille, Entrée ;
// - Javerlhac choisie dans les listes de la feuille (−5 °C) ;
// - Javerlhac choisie par « Site de l'étude… », la feuille ouverte ensuite.
TEST(FeuillePièceMontrée, ChaquePièceTientSaPerteAprèsUnChangementDuSite)
{
    const QByteArray& maison = Maison();
    ASSERT_FALSE(maison.isEmpty());
    enum class Ouverture { MenuDeLaGrille, DialogueDeLaPièce };
    struct Cas {
        const char* quoi;
        Ouverture ouverture;
        std::function<void(FenêtreCanevasEssai&, MèneDialogues&)> site; // avant la feuille
        std::function<void(Frm_Deperditions&)> geste;                    // dans la feuille
        Attendu attendu;
    };
    const Attendu àMoins13{-13, {QStringLiteral("2\u00A0942"), QStringLiteral("1\u00A0098")}};
    const Attendu àMoins5{-5, {QStringLiteral("2\u00A0231"), QStringLiteral("814")}};
    const auto tapeMoins13 = [](Frm_Deperditions& d) { TapeLaTempérature(d, QStringLiteral("-13")); };
    const auto choisitJaverlhac = [](Frm_Deperditions& d) {
        ChoisitDansLaFeuille(d, LigneRégion, AutreRégion);
        ChoisitDansLaFeuille(d, LigneDépartement, AutreDépartement);
        ChoisitDansLaFeuille(d, LigneCommune, AutreCommune);
    };
    const QList<Cas> cas = {
        {"−13 tapé dans la feuille du menu de la grille, Entrée", Ouverture::MenuDeLaGrille, {}, tapeMoins13,
         àMoins13},
        {"−13 tapé dans la feuille du dialogue du séjour, Entrée", Ouverture::DialogueDeLaPièce, {}, tapeMoins13,
         àMoins13},
        {"une autre commune choisie dans la feuille du menu de la grille", Ouverture::MenuDeLaGrille, {},
         choisitJaverlhac, àMoins5},
        {"une autre commune choisie dans la feuille du dialogue du séjour", Ouverture::DialogueDeLaPièce, {},
         choisitJaverlhac, àMoins5},
        {"une autre commune choisie par « Site de l'étude… »", Ouverture::MenuDeLaGrille,
         [](FenêtreCanevasEssai& f, MèneDialogues& dialogues) {
             ChoisitLeSite(f, dialogues, AutreRégion, AutreDépartement, AutreCommune);
         },
         {}, àMoins5},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        FenêtreCanevasEssai f([](DossierEssai& d) { ÉcritLesFiches(d); }, maison);
        MèneDialogues dialogues;
        ASSERT_EQ(f.étude.plan.nombreObjets(), 7);
        ASSERT_EQ(f.étude.déperditions.températureExtérieure(), QStringLiteral("-11"));

        if (c.site)
            c.site(f, dialogues);
        FeuilleVue vue;
        dialogues.pertes = [&](Frm_Deperditions& d) {
            if (c.geste)
                c.geste(d);
            vue = LitLaFeuille(*d.vueFeuille()->grille());
            d.close();
        };
        if (c.ouverture == Ouverture::MenuDeLaGrille) {
            // Le séjour cliqué, puis le menu de la grille : la grille le montre encore après.
            f.clic(DansLeSéjour.x(), DansLeSéjour.y());
            ASSERT_EQ(Propriété(f.étude, LibellesProprietes::Nom), QStringLiteral("Séjour"));
            f.pertesParLaGrille();
            EXPECT_EQ(Propriété(f.étude, LignePertes), c.attendu.pertes[0]);
        } else {
            // Le dialogue du séjour ouvert par « Propriétés », sa feuille par « … », puis
            // « Valider ».
            dialogues.pièce = [](Frm_PiecesIdentification& p) {
                QTest::mouseClick(p.boutonDéperditions(), Qt::LeftButton);
            };
            f.propriétésDe(DansLeSéjour.x(), DansLeSéjour.y());
            ASSERT_EQ(dialogues.piècesMenées, 1);
        }
        ASSERT_EQ(dialogues.pertesMenées, 1);

        EXPECT_EQ(f.étude.déperditions.températureExtérieure(), QString::number(c.attendu.te));
        EXPECT_EQ(vue.titre, QStringLiteral("Séjour, estimation des pertes de chaleur."));
        EXPECT_EQ(vue.surface, QStringLiteral("42.00"));
        EXPECT_EQ(vue.volume, QStringLiteral("105.00"));
        EXPECT_EQ(vue.total, c.attendu.pertes[0]);
        EXPECT_EQ(PertesGardées(f.étude.plan), c.attendu.pertes);
        EXPECT_EQ(PertesRecalculées(f.étude), c.attendu.pertes);
        f.touche(Qt::Key_Escape);
        QStringList montrées;
        for (const QPointF& p : {DansLeSéjour, DansLaChambre}) {
            f.clic(p.x(), p.y());
            montrées << Propriété(f.étude, LignePertes);
        }
        EXPECT_EQ(montrées, c.attendu.pertes);

        // Enregistré : le dessin et son résumé tiennent les mêmes pertes.
        const QString chemin = f.dossier.chemin(QStringLiteral("Dossiers/Maison changée.vec"));
        QDir().mkpath(f.dossier.chemin(QStringLiteral("Dossiers")));
        f.fichier.dialogues.prévoit(chemin);
        QTest::mouseClick(f.fenêtre.boutonFichier(BoutonFichier::EnregistrerSous), Qt::LeftButton);
        QApplication::processEvents();
        Etude lue;
        ASSERT_TRUE(LitFichierDessin(f.dossier.lit(QStringLiteral("Dossiers/Maison changée.vec")), lue));
        EXPECT_EQ(PertesGardées(lue.plan), c.attendu.pertes);
        EXPECT_EQ(DécodeTexteFichier(f.dossier.lit(QStringLiteral("Dossiers/Maison changée.Pc1"))),
                  Résumé(c.attendu.pertes));
        EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
    }
}

} // namespace essai_feuille_piece_montree
