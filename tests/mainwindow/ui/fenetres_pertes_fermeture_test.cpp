// Échap et la case de fermeture des fenêtres des pertes de chaleur font la même chose, dans la
// vraie fenêtre principale, sur la maison de Grenoble (maison_grenoble_essai.h) rouverte une
// fois pour toute la table :
// - le site de l'étude (menu de la grille des propriétés) : une altitude tapée sans Entrée
//   (650 m, qui donnerait une autre température extérieure et d'autres pertes à toutes les
//   pièces) n'est jamais prise ; la fenêtre n'a pas de bouton qui valide : ce qu'on y choisit
//   compte aussitôt (la distance à la mer plus bas) ;
// - la feuille des déperditions du séjour : une température tapée dans sa cellule sans
//   Entrée, des lettres tapées dans la liste de la perméabilité sans choisir, ne sont jamais
//   prises ;
// - le sélecteur des coefficients b, ouvert par « Choix » du plancher dans le dialogue du
//   séjour : rien n'est écrit ;
// - la distance à la mer, demandée pour Brest (Finistère, −4 °C de base) : « 1 » tapé puis
//   Échap ou la case, aucune distance n'est prise, la température reste celle de la base ;
//   « OK » la prend (à moins de 3 km, −2 °C).
// Échap quitte d'abord la saisie en cours (la boîte, la liste), puis ferme la fenêtre ; la
// case la ferme d'un coup. Après l'une ou l'autre, l'étude est celle d'avant : le site, les
// enregistrements des pièces et leurs pertes. Aucune boîte de message.

#include "grille_proprietes_essai.h"
#include "maison_grenoble_essai.h"
#include "mene_dialogues.h"
#include "site_essai.h"

#include "heatloss/feuille_deperditions.h"
#include "heatloss/ui/frm_calculb.h"
#include "heatloss/ui/frm_deperditions.h"
#include "heatloss/ui/frm_distance_mer.h"
#include "heatloss/ui/frm_site_etude.h"
#include "identification/ui/frm_pieces_identification.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace essai_fenetres_pertes_fermeture {

using namespace MaisonDeGrenoble;
using namespace DispositionPertes;

namespace {

enum class Fermeture { Échap, Case };

// Ce que l'étude garde et que ces fenêtres pourraient changer : les lignes du site, les
// enregistrements des pièces et leurs données (dont la perte).
QStringList ÉtatDeLÉtude(const Etude& étude)
{
    QStringList r = étude.déperditions.cellulesSite();
    const ModèlePlan& plan = étude.plan;
    for (int k = 1; k < plan.IndiceObjetEnCours(); ++k)
        r << plan.ObjetPièce.at(k) << plan.ObjetPièceDonnées.at(k);
    return r;
}

// Échap à ce qui a le focus : un contrôle de la fenêtre `w`, ou la liste déroulée d'une de
// ses listes.
void Échap(QWidget& w)
{
    QWidget* focus = QApplication::focusWidget();
    const bool àElle = focus && (w.isAncestorOf(focus) || focus->window() == QApplication::activePopupWidget());
    QTest::keyClick(àElle ? focus : &w, Qt::Key_Escape);
    QApplication::processEvents();
}

// La fenêtre fermée comme le cas le dit. Par Échap, une saisie en cours est d'abord quittée
// (`échapsDeLaSaisie` fois : une boîte d'une Échap, une liste déroulée de deux, qui la
// referment puis la cachent), la fenêtre restant ouverte ; l'Échap suivante la ferme.
void Ferme(QWidget& w, Fermeture fermeture, int échapsDeLaSaisie)
{
    if (fermeture == Fermeture::Case) {
        w.close();
        QApplication::processEvents();
        EXPECT_FALSE(w.isVisible()) << "la case ferme la fenêtre";
        return;
    }
    for (int i = 0; i < échapsDeLaSaisie; ++i) {
        Échap(w);
        EXPECT_TRUE(w.isVisible()) << "Échap quitte d'abord la saisie";
    }
    Échap(w);
    EXPECT_FALSE(w.isVisible()) << "Échap ferme la fenêtre";
    // Jamais laissée ouverte : l'essai ne resterait pas bloqué.
    if (w.isVisible())
        w.close();
}

} // namespace

TEST(FenêtresDesPertes, ÉchapEtLaCaseNePrennentRienDeCeQuiEstTapéSansÊtreValidé)
{
    FenêtreCanevasEssai f(
        [](DossierEssai& d) {
            ÉcritLaFiche(d);
            ÉcritFicheMétéo(d, QStringLiteral("Bretagne/Finistère/Brest.met"),
                            QStringLiteral("Brest\t29019\t29200\t29\t48.39029\t-4.48628\t49\tFinistère\tBretagne\t"
                                           "142346\r\n"));
        },
        Maison().dessin);
    MèneDialogues dialogues;
    ASSERT_EQ(f.étude.plan.nombreObjets(), 7);
    ASSERT_EQ(f.étude.déperditions.températureExtérieure(), QStringLiteral("-11"));
    ASSERT_EQ(f.étude.déperditions.altitude().trimmed(), QStringLiteral("212"));
    f.messages.vide();

    struct Cas {
        const char* quoi;
        std::function<void(Fermeture)> geste;
    };
    int montrées = 0;
    const QList<Cas> cas = {
        {"site de l'étude : 650 tapé dans l'altitude sans Entrée",
         [&](Fermeture fermeture) {
             dialogues.site = [&](Frm_SiteEtude& s) {
                 ++montrées;
                 Tape(s.boîteAltitude(), QStringLiteral("650"));
                 Ferme(s, fermeture, 1);
             };
             f.menuDeLaGrille(QStringLiteral("ActionSiteEtude"));
             dialogues.site = {};
         }},
        {"feuille du séjour : 24 tapé dans sa température sans Entrée",
         [&](Fermeture fermeture) {
             dialogues.pertes = [&](Frm_Deperditions& d) {
                 ++montrées;
                 ClicGrille(d.vueFeuille(), LigneTempératureLocal, PremièreColonneValeur);
                 ASSERT_TRUE(d.boîte()->isVisible());
                 Tape(d.boîte(), QStringLiteral("24"));
                 Ferme(d, fermeture, 1);
             };
             f.clic(DansLeSéjour.x(), DansLeSéjour.y());
             f.pertesParLaGrille();
             dialogues.pertes = {};
         }},
        {"feuille du séjour : lettres tapées dans la liste de la perméabilité sans choisir",
         [&](Fermeture fermeture) {
             dialogues.pertes = [&](Frm_Deperditions& d) {
                 ++montrées;
                 ClicGrille(d.vueFeuille(), LigneÉtanchéité, PremièreColonneValeur);
                 ASSERT_TRUE(d.liste()->isVisible());
                 QTest::keyClicks(d.liste(), QStringLiteral("Bo"));
                 QApplication::processEvents();
                 Ferme(d, fermeture, 2);
             };
             f.clic(DansLeSéjour.x(), DansLeSéjour.y());
             f.pertesParLaGrille();
             dialogues.pertes = {};
         }},
        {"coefficients b, ouverts par « Choix » du plancher du séjour",
         [&](Fermeture fermeture) {
             QString tauAvant, tauAprès;
             dialogues.autre = [&](QWidget& w) {
                 auto* b = qobject_cast<Frm_Calculb*>(&w);
                 if (!b)
                     return false;
                 ++montrées;
                 Ferme(*b, fermeture, 0);
                 return true;
             };
             dialogues.pièce = [&](Frm_PiecesIdentification& d) {
                 tauAvant = d.tauPlancher()->text();
                 auto* choix = d.findChild<QPushButton*>(QStringLiteral("Command4"));
                 ASSERT_NE(choix, nullptr);
                 QTest::mouseClick(choix, Qt::LeftButton);
                 QApplication::processEvents();
                 tauAprès = d.tauPlancher()->text();
             };
             f.propriétésDe(DansLeSéjour.x(), DansLeSéjour.y());
             dialogues.pièce = {};
             dialogues.autre = {};
             EXPECT_EQ(tauAvant, QStringLiteral("0.80"));
             EXPECT_EQ(tauAprès, tauAvant);
         }},
    };
    for (const Cas& c : cas)
        for (const Fermeture fermeture : {Fermeture::Échap, Fermeture::Case}) {
            SCOPED_TRACE(std::string(c.quoi) + (fermeture == Fermeture::Échap ? " ; Échap" : " ; la case"));
            const QStringList avant = ÉtatDeLÉtude(f.étude);
            const QStringList pertes = PertesMontrées(f);
            montrées = 0;
            c.geste(fermeture);
            f.touche(Qt::Key_Escape);
            EXPECT_EQ(montrées, 1);
            EXPECT_EQ(ÉtatDeLÉtude(f.étude), avant);
            EXPECT_EQ(PertesMontrées(f), pertes);
            EXPECT_TRUE(f.messages.textes().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
        }

    // La distance à la mer, demandée quand Brest est choisie dans la fenêtre du site : tapée
    // puis fermée par Échap ou la case, elle n'est pas prise (la question fermée ne dit aucune
    // distance : 0 km, moins de 3 km de la mer, −2 °C dans le Finistère) ; « OK » la prend
    // (10 km : la température du département, −4 °C).
    const struct {
        const char* quoi;
        std::optional<Fermeture> fermeture; // rien : « OK »
        QString température;
    } distances[] = {
        {"10 km tapés, Échap", Fermeture::Échap, QStringLiteral("-2")},
        {"10 km tapés, la case", Fermeture::Case, QStringLiteral("-2")},
        {"10 km tapés, « OK »", std::nullopt, QStringLiteral("-4")},
    };
    for (const auto& d : distances) {
        SCOPED_TRACE(d.quoi);
        int demandes = 0;
        dialogues.autre = [&](QWidget& w) {
            auto* m = qobject_cast<Frm_DistanceMer*>(&w);
            if (!m)
                return false;
            ++demandes;
            Tape(m->boîte(), QStringLiteral("10"));
            if (d.fermeture)
                Ferme(*m, *d.fermeture, 0);
            else
                QTest::mouseClick(m->boutonOk(), Qt::LeftButton);
            return true;
        };
        dialogues.site = [&](Frm_SiteEtude& s) {
            Choisit(s.listeRégions(), QStringLiteral("Bretagne"));
            Choisit(s.listeDépartements(), QStringLiteral("Finistère"));
            Choisit(s.listeCommunes(), QStringLiteral("Brest"));
            Ferme(s, Fermeture::Case, 0);
        };
        f.menuDeLaGrille(QStringLiteral("ActionSiteEtude"));
        dialogues.site = {};
        dialogues.autre = {};
        EXPECT_EQ(demandes, 1);
        EXPECT_EQ(f.étude.déperditions.commune(), QStringLiteral("Brest"));
        EXPECT_EQ(f.étude.déperditions.températureExtérieure(), d.température);
        // Chaque pièce garde la perte que le site choisi lui donne.
        EXPECT_EQ(PertesGardées(f.étude.plan), PertesRecalculées(f.étude));
        EXPECT_TRUE(f.messages.textes().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
    }
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

} // namespace essai_fenetres_pertes_fermeture
