// La boîte des pertes après un geste sur une cloison entre deux pièces, ou sur l'une d'elles,
// dit ce qui a changé, et seulement ce qui est vrai. Dans la vraie fenêtre principale, à
// Clermont-Ferrand (−10 °C), une maison de 8 × 3.60 m tracée comme on la trace : ses murs
// extérieurs en une chaîne (un clic à chaque coin, fermée sur son départ), la cloison 5 de
// (400, 0) à (400, 360) ensuite, en plaques de plâtre U 1.84, Tau 0.00, une fenêtre de 1.20 m²
// U 1.81 ; une chambre de 4 × 3.60 m à 18 °C à gauche, un bureau de même taille à 23 °C (ΔT
// 33) à droite. Les autres parois livrées (parois_livrees_essai.h) : mur en blocs pleins U
// 0.31, plancher U 0.32 (Tau 0.80), plafond U 0.13 ; ponts thermiques 5 %, perméabilité
// moyenne, simple flux 30 m³/h ; 2.50 m sous plafond.
//
// À la main, chaque perte arrondie au watt comme la feuille l'écrit (air 30 + 0.51 × 29 m² de
// murs extérieurs + 0.17 × 28.80 m² de plancher et de plafond = 49.686 m³/h, la cloison de
// Tau 0 n'y comptant pas) :
//
// - bureau, la chambre en face : murs 1 et 3, 10 m², 0.31 × 33 × 10 = 102.3 → 102 chacun ;
//   mur 2, 9 m², 92.07 → 92 ; vers la chambre à 18 °C, la fenêtre 1.81 × 1.20 × 5 = 10.86 →
//   11, la cloison 9 − 1.20 = 7.80 m², 1.84 × 7.80 × 5 = 71.76 → 72 ; plancher 0.32 × 33 ×
//   0.80 × 14.40 = 121.65 → 122, plafond 0.13 × 33 × 14.40 = 61.78 → 62 : somme 563, ponts
//   28.15 → 28 ; ventilation 0.34 × 33 × 49.686 = 557.48 → 557 : total 1 148 W ;
// - la chambre effacée, la cloison de Tau 0 n'a plus de pièce en face : sa perte et celle de
//   sa fenêtre ne comptent plus, somme 480, ponts 24 : total 1 061 W ;
// - la chambre tracée de nouveau : 1 148 W ; la cloison changée dans son dialogue en mur en
//   blocs (le type d'un mur extérieur, Tau 1.00) : le bureau perd vers la chambre par
//   l'écart de leurs températures, la fenêtre 11, le mur 0.31 × 7.80 × 5 = 12.09 → 12 : somme
//   503, ponts 25.15 → 25 ; de Tau 1.00, l'air passe désormais par elle dans l'une et l'autre
//   pièce, 0.51 × 7.80 + 0.68 × 1.20 = 4.794 m³/h : air 54.48, ventilation 0.34 × 33 × 54.48 =
//   611.3 → 611 : total 1 139 W. La fenêtre compte dans le bureau avant comme après, jamais
//   dans les pertes de la chambre, plus froide : rien n'a passé d'une pièce à l'autre, et la
//   boîte n'en dit rien ; la chambre, son air de même : ventilation 0.34 × 28 × 54.48 = 518.6
//   → 519, total 407 + 20 + 519 = 946 W ;
// - la chambre, 14.40 m² à 18 °C (ΔT 28), plus froide, ne compte jamais la perte de la
//   cloison : murs 86.8 → 87, 78.12 → 78, 87 ; plancher 103.22 → 103, plafond 52.42 → 52 :
//   somme 407, ponts 20.35 → 20 ; ventilation 0.34 × 28 × 49.686 = 473.01 → 473 : total 900 W.

#include "fenetre_canevas_essai.h"
#include "lignes_feuille_essai.h"
#include "mene_dialogues.h"
#include "murs_exterieurs_essai.h"
#include "parois_livrees_essai.h"
#include "site_essai.h"

#include "core/messages.h"
#include "editor/barre_outils.h"
#include "heatloss/baies_comptees.h"
#include "heatloss/feuille_deperditions.h"
#include "heatloss/moteur_deperditions.h"
#include "heatloss/ui/frm_deperditions.h"
#include "identification/ui/dialogue_paroi.h"
#include "identification/ui/frm_pieces_identification.h"

#include <QApplication>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace essai_boite_apres_geste_cloison {

using namespace ParoisLivrées;
using namespace DispositionPertes;
using namespace LignesFeuille;

namespace {

const QRectF ContourChambre(0, 0, 400, 360);
const QPointF DansLaChambre(200, 180), DansLeBureau(600, 180), SurLaCloison(400, 250);

// Les avertissements des pertes montrés depuis le dernier appel, boîte par boîte.
QStringList Boîtes(FenêtreCanevasEssai& f)
{
    QStringList r;
    for (const MessageMontré& m : f.messages.montrés())
        if (m.titre == TitreAvertissements)
            r << m.texte;
    f.messages.vide();
    return r;
}

// Le total de la feuille de la pièce sous `dans`.
QString TotalDe(FenêtreCanevasEssai& f, MèneDialogues& dialogues, QPointF dans)
{
    QString total;
    MontreLaFeuille(f, dialogues, dans, [&total](Frm_Deperditions& d) {
        const Grille& g = *d.vueFeuille()->grille();
        for (int l = PremièreLignePerte; l < g.lignes(); ++l)
            if (g.texte(l, 5) == QStringLiteral("Total (W)")) {
                total = g.texte(l, 7);
                break;
            }
        d.close();
    });
    return total;
}

} // namespace

TEST(BoîteAprèsUnGesteSurUneCloison, DitCeQuiAChangéEtRienDeFaux)
{
    FenêtreCanevasEssai f(ÉcritFicheClermontFerrand);
    MèneDialogues dialogues;
    Types t;
    dialogues.bibliothèque = [&t](Frm_Coefficient_U_Calcul& u) { ChoisitLesTypes(u, t); };
    for (int i = 0; i < 4; ++i)
        dialogues.murs << Paroi(t, t.mur);
    TraceLaChaîne(f, QSizeF(800, 360));
    f.touche(Qt::Key_Escape);
    dialogues.murs << Paroi(t, t.cloison, 1);
    f.fenêtre.boutonBarre(BoutonBarre::Cloison)->click();
    f.clic(400, 0);
    f.clic(400, 360);
    f.clic(400, 360, Qt::RightButton);
    f.touche(Qt::Key_Escape);
    ASSERT_EQ(dialogues.mursMenés, 5);
    ChoisitLeSite(f, dialogues, QStringLiteral("Auvergne-Rhône-Alpes"), QStringLiteral("Puy-de-Dôme"),
                  QStringLiteral("Clermont-Ferrand"));
    ASSERT_EQ(f.étude.déperditions.températureExtérieure(), QStringLiteral("-10"));
    const auto traceLaChambre = [&] {
        dialogues.pièces << Pièce(t, QStringLiteral("Chambre"), QStringLiteral("18"));
        TraceLaPièce(f, ContourChambre.left(), ContourChambre.top(), ContourChambre.right(), ContourChambre.bottom());
        f.touche(Qt::Key_Escape);
    };
    traceLaChambre();
    dialogues.pièces << Pièce(t, QStringLiteral("Bureau"), QStringLiteral("23"));
    TraceLaPièce(f, 400, 0, 800, 360);
    f.touche(Qt::Key_Escape);
    ASSERT_EQ(f.étude.plan.nombreObjets(), 7);
    Boîtes(f);
    EXPECT_EQ(TotalDe(f, dialogues, DansLeBureau), QStringLiteral("1\u00A0148"));
    EXPECT_EQ(TotalDe(f, dialogues, DansLaChambre), QStringLiteral("900"));
    ASSERT_EQ(Boîtes(f), QStringList());

    const QString laFenêtre = TextesPertes::NombreDeBaies(1, t.fenêtre.entrée);
    const struct Étape {
        const char* quoi;
        std::function<void()> geste;
        QString bureau, chambre; // les totaux après le geste (vide : pièce effacée)
        QStringList boîtes;      // les boîtes des pertes montrées après le geste
    } étapes[] = {
        {"la chambre effacée (« Propriétés », « Supprimer la surface »)",
         [&] {
             f.messages.prévoit(RéponseMessage::Oui);
             dialogues.pièces << [](Frm_PiecesIdentification& d) {
                 QTest::mouseClick(d.boutonSupprimer(), Qt::LeftButton);
             };
             f.touche(Qt::Key_Escape);
             f.propriétésDe(DansLaChambre.x(), DansLaChambre.y());
             f.touche(Qt::Key_Escape);
         },
         QStringLiteral("1\u00A0061"),
         {},
         {QStringLiteral("La pièce « Bureau » perd maintenant 1\u00A0061 W au lieu de 1\u00A0148 W : la pièce « Chambre », "
                         "effacée, était en face de la cloison n° 5 (3.60 m), de Tau 0, par laquelle elle perdait vers "
                         "elle ; aucune pièce n'y est plus en face, et sa perte ne compte plus. Pour la compter, tracer "
                         "la pièce de l'autre côté, ou donner à cette paroi le Tau du local qui y est (un clic sur elle, "
                         "puis « Propriétés »).")}},
        {"la chambre tracée de nouveau", traceLaChambre, QStringLiteral("1\u00A0148"), QStringLiteral("900"), {}},
        {"la cloison changée en mur en blocs dans son dialogue",
         [&] {
             dialogues.murs << [&t](Frm_ParoiExtSelection& d) {
                 Choisit(d.types(), t.mur.entrée);
                 QApplication::processEvents();
                 QTest::mouseClick(d.valider(), Qt::LeftButton);
             };
             f.touche(Qt::Key_Escape);
             f.propriétésDe(SurLaCloison.x(), SurLaCloison.y());
             f.touche(Qt::Key_Escape);
         },
         QStringLiteral("1\u00A0139"),
         QStringLiteral("946"),
         {}},
    };
    for (const Étape& é : étapes) {
        SCOPED_TRACE(é.quoi);
        é.geste();
        const QStringList boîtes = Boîtes(f);
        EXPECT_EQ(boîtes, é.boîtes);
        // Aucune boîte ne dit qu'une baie est venue devant une pièce quand sa marque n'a pas
        // bougé.
        for (const QString& b : boîtes)
            EXPECT_FALSE(b.contains(laFenêtre)) << b.toStdString();
        EXPECT_EQ(TotalDe(f, dialogues, DansLeBureau), é.bureau);
        if (!é.chambre.isEmpty()) {
            EXPECT_EQ(TotalDe(f, dialogues, DansLaChambre), é.chambre);
        }
        EXPECT_EQ(Boîtes(f), QStringList()) << "les feuilles ouvertes ne disent rien de plus";
    }
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

} // namespace essai_boite_apres_geste_cloison
