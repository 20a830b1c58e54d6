// La question de la distance à la mer, quittée de chaque façon, dans la vraie fenêtre
// principale : un seul chiffre par réponse, quel que soit le chemin. Fermée sans valider
// (Échap, la case de fermeture, que le gestionnaire de fenêtres actionne aussi par Alt+F4),
// elle ne dit aucune distance : 0 km, comme « OK » sur 0 ; dans le Finistère, à moins de 3 km
// de la mer, la température extérieure corrigée est −2 °C, comme pour 2 km tapés. Elle se pose
// dans la fenêtre du site (la commune choisie, l'altitude tapée) et dans la feuille des
// pertes (les mêmes lignes) : chaque chemin, chaque façon de la quitter.
//
// La maison de Brest (fiche de la commune livrée : Finistère, code postal 29200, 49 m ; −4 °C
// de base) tracée comme on la trace : ses murs extérieurs en une chaîne (12 m × 8 m), la
// cloison ensuite à 6 m du mur de gauche (Tau 0 : entre pièces chauffées), le séjour (20 °C)
// et la chambre (18 °C) fermés et identifiés. Types livrés (parois_livrees_essai.h) : mur en
// blocs pleins U 0.31, plancher sur vide sanitaire U 0.32 Tau 0.80, plafond sous combles U
// 0.13 Tau 1.00 ; ponts 5 %, perméabilité moyenne, simple flux 30 m³/h ; 2.50 m sous plafond.
//
// La chambre, 6 m × 8 m = 48 m² : murs du haut et du bas 15 m² chacun, de droite 20 m² ; la
// cloison vers le séjour plus chaud ne compte pas pour elle (Tau 0, ni perte ni air).
// Air : 30 + 0.51 × 50 + 0.17 × 48 × 2 = 71.82 m³/h. Chaque ligne arrondie au watt :
// - à −4 °C (ΔT 22) : murs 0.31 × 22 × 15 = 102.3 → 102 (deux fois), 0.31 × 22 × 20 = 136.4
//   → 136 ; plancher 0.32 × 0.80 × 22 × 48 = 270.3 → 270 ; plafond 0.13 × 22 × 48 = 137.3 →
//   137 ; somme 747, ponts 37.35 → 37 ; ventilation 0.34 × 22 × 71.82 = 537.2 → 537 ; total
//   747 + 37 + 537 = 1 321 W ;
// - à −2 °C (ΔT 20) : murs 93 (deux fois) et 124 ; plancher 245.76 → 246 ; plafond 124.8 →
//   125 ; somme 681, ponts 34.05 → 34 ; ventilation 0.34 × 20 × 71.82 = 488.4 → 488 ; total
//   681 + 34 + 488 = 1 203 W.
// Avant chaque cas, Brest est reprise avec 10 km tapés (−4 °C, 1 321 W) : le cas seul donne
// ses chiffres.

#include "fenetre_canevas_essai.h"
#include "grille_proprietes_essai.h"
#include "mene_dialogues.h"
#include "murs_exterieurs_essai.h"
#include "parois_livrees_essai.h"
#include "site_essai.h"

#include "heatloss/feuille_deperditions.h"
#include "heatloss/ui/frm_deperditions.h"
#include "heatloss/ui/frm_distance_mer.h"
#include "heatloss/ui/frm_site_etude.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace essai_distance_mer_fermee {

using namespace ParoisLivrées;
using namespace DispositionPertes;

namespace {

const QPointF DansLeSéjour(300, 400), DansLaChambre(900, 400);

// La fiche de Brest, comme la construction l'écrit des données livrées.
void ÉcritLaFicheDeBrest(const DossierEssai& dossier)
{
    ÉcritFicheMétéo(dossier, QStringLiteral("Bretagne/Finistère/Brest.met"),
                    QStringLiteral("Brest\t29019\t29200\t29\t48.39029\t-4.48628\t49\tFinistère\tBretagne\t"
                                   "142346\r\n"));
}

// Les façons de quitter la question.
enum class Quitte { Échap, Croix, OkZéro, Deux, OkDix };

const char* Nom(Quitte q)
{
    switch (q) {
    case Quitte::Échap:
        return "Échap";
    case Quitte::Croix:
        return "la case de fermeture (Alt+F4)";
    case Quitte::OkZéro:
        return "0 tapé, « OK »";
    case Quitte::Deux:
        return "2 tapé, Entrée";
    case Quitte::OkDix:
        return "10 tapé, « OK »";
    }
    return "";
}

// Les chemins où la question se pose.
enum class Chemin { CommuneDuSite, AltitudeDuSite, CommuneDeLaFeuille, AltitudeDeLaFeuille };

const char* Nom(Chemin c)
{
    switch (c) {
    case Chemin::CommuneDuSite:
        return "Brest choisie dans la fenêtre du site";
    case Chemin::AltitudeDuSite:
        return "60 m tapés dans la fenêtre du site";
    case Chemin::CommuneDeLaFeuille:
        return "Brest choisie dans la feuille des pertes";
    case Chemin::AltitudeDeLaFeuille:
        return "60 m tapés dans la feuille des pertes";
    }
    return "";
}

struct Banc {
    FenêtreCanevasEssai f{[](DossierEssai& d) { ÉcritLaFicheDeBrest(d); }};
    MèneDialogues dialogues;
    Types t;
    int questions = 0;
    Quitte réponse = Quitte::OkDix;

    Banc()
    {
        // La question de la distance, quittée comme le cas le veut.
        dialogues.autre = [this](QWidget& w) {
            auto* d = qobject_cast<Frm_DistanceMer*>(&w);
            if (!d)
                return false;
            ++questions;
            switch (réponse) {
            case Quitte::Échap:
                QTest::keyClick(d->boîte(), Qt::Key_Escape);
                break;
            case Quitte::Croix:
                d->close();
                break;
            case Quitte::OkZéro:
                Tape(d->boîte(), QStringLiteral("0"));
                QTest::mouseClick(d->boutonOk(), Qt::LeftButton);
                break;
            case Quitte::Deux:
                Tape(d->boîte(), QStringLiteral("2"));
                QTest::keyClick(d->boîte(), Qt::Key_Return);
                break;
            case Quitte::OkDix:
                Tape(d->boîte(), QStringLiteral("10"));
                QTest::mouseClick(d->boutonOk(), Qt::LeftButton);
                break;
            }
            if (d->isVisible()) {
                ADD_FAILURE() << "la question reste ouverte : " << Nom(réponse);
                d->reject();
            }
            return true;
        };
        dialogues.bibliothèque = [this](Frm_Coefficient_U_Calcul& u) { ChoisitLesTypes(u, t); };
        dialogues.murs << Paroi(t, t.mur) << Paroi(t, t.mur) << Paroi(t, t.mur) << Paroi(t, t.mur)
                       << Paroi(t, t.cloison);
        TraceLaChaîneEtLaCloison(f, QSizeF(1200, 800), 600);
        f.touche(Qt::Key_Escape);
        dialogues.bibliothèque = {};
        EXPECT_EQ(dialogues.mursMenés, 5);
        dialogues.pièces << Pièce(t, QStringLiteral("Séjour-cuisine ouvert sur la terrasse"), QStringLiteral("20"))
                         << Pièce(t, QStringLiteral("Chambre parentale avec dressing"), QStringLiteral("18"));
        TraceLaPièce(f, 0, 0, 600, 800);
        TraceLaPièce(f, 600, 0, 1200, 800);
        f.touche(Qt::Key_Escape);
        EXPECT_EQ(dialogues.piècesMenées, 2);
    }

    // La question posée par le chemin ; rien d'autre n'est changé.
    void pose(Chemin chemin)
    {
        const bool parLeSite = chemin == Chemin::CommuneDuSite || chemin == Chemin::AltitudeDuSite;
        const bool commune = chemin == Chemin::CommuneDuSite || chemin == Chemin::CommuneDeLaFeuille;
        if (parLeSite) {
            dialogues.site = [&](Frm_SiteEtude& s) {
                if (commune) {
                    Choisit(s.listeRégions(), QStringLiteral("Bretagne"));
                    Choisit(s.listeDépartements(), QStringLiteral("Finistère"));
                    Choisit(s.listeCommunes(), QStringLiteral("Brest"));
                } else {
                    Tape(s.boîteAltitude(), QStringLiteral("60"));
                    QTest::keyClick(s.boîteAltitude(), Qt::Key_Return);
                }
                if (s.isVisible())
                    s.close();
            };
            f.touche(Qt::Key_Escape);
            f.menuDeLaGrille(QStringLiteral("ActionSiteEtude"));
            dialogues.site = {};
            return;
        }
        dialogues.pertes = [&](Frm_Deperditions& d) {
            if (commune) {
                ChoisitDansLaFeuille(d, LigneRégion, QStringLiteral("Bretagne"));
                ChoisitDansLaFeuille(d, LigneDépartement, QStringLiteral("Finistère"));
                ChoisitDansLaFeuille(d, LigneCommune, QStringLiteral("Brest"));
            } else {
                ClicGrille(d.vueFeuille(), LigneAltitude, PremièreColonneValeur);
                QApplication::processEvents();
                EXPECT_TRUE(d.boîte()->isVisible());
                Tape(d.boîte(), QStringLiteral("60"));
                QTest::keyClick(d.boîte(), Qt::Key_Return);
            }
            d.close();
        };
        f.touche(Qt::Key_Escape);
        f.clic(DansLaChambre.x(), DansLaChambre.y());
        f.pertesParLaGrille();
        dialogues.pertes = {};
    }

    // La température extérieure corrigée que l'étude garde, et la perte de la chambre que la
    // grille des propriétés montre, après un clic dans elle.
    QStringList chiffres()
    {
        f.touche(Qt::Key_Escape);
        f.clic(DansLaChambre.x(), DansLaChambre.y());
        const QStringList r = {f.étude.déperditions.températureExtérieure().trimmed(),
                               Propriété(f.étude, LignePertes)};
        f.touche(Qt::Key_Escape);
        return r;
    }
};

} // namespace

TEST(DistanceDeLaMerFermée, ChaqueFaçonDeQuitterLaQuestionDonneLeChiffreDeSaDistance)
{
    Banc b;
    const QStringList àMoinsDe3Km = {QStringLiteral("-2"), QStringLiteral("1\u00A0203")};
    const QStringList àDixKm = {QStringLiteral("-4"), QStringLiteral("1\u00A0321")};
    const struct {
        Quitte quitte;
        QStringList attendus;
    } réponses[] = {
        {Quitte::Échap, àMoinsDe3Km},
        {Quitte::Croix, àMoinsDe3Km},
        {Quitte::OkZéro, àMoinsDe3Km},
        {Quitte::Deux, àMoinsDe3Km},
        {Quitte::OkDix, àDixKm},
    };
    // Le site d'abord choisi, puis l'altitude de 60 m tapée, chacun à 10 km.
    b.réponse = Quitte::OkDix;
    b.pose(Chemin::CommuneDuSite);
    b.pose(Chemin::AltitudeDuSite);
    ASSERT_EQ(b.questions, 2);
    ASSERT_EQ(b.f.étude.déperditions.altitude().trimmed(), QStringLiteral("60"));
    ASSERT_EQ(b.chiffres(), àDixKm);

    for (const Chemin chemin :
         {Chemin::CommuneDuSite, Chemin::AltitudeDuSite, Chemin::CommuneDeLaFeuille, Chemin::AltitudeDeLaFeuille})
        for (const auto& r : réponses) {
            SCOPED_TRACE(std::string(Nom(chemin)) + ", la question quittée par " + Nom(r.quitte));
            // Brest à 10 km d'abord : −4 °C, quoi que le cas d'avant ait laissé.
            b.réponse = Quitte::OkDix;
            b.pose(Chemin::AltitudeDuSite);
            ASSERT_EQ(b.chiffres(), àDixKm);
            b.questions = 0;
            b.réponse = r.quitte;
            b.pose(chemin);
            EXPECT_EQ(b.questions, 1);
            EXPECT_EQ(b.chiffres(), r.attendus);
        }
    EXPECT_TRUE(b.f.messages.montrés().isEmpty()) << b.f.messages.textes().join(u'\n').toStdString();
    EXPECT_TRUE(b.dialogues.autres.isEmpty()) << b.dialogues.autres.join(u'\n').toStdString();
}

} // namespace essai_distance_mer_fermee
