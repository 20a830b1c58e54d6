// Une pièce tracée dans une autre, à une autre température : les murs qu'elle longe comptent
// pour elle là où elle les longe, chaque paroi entre deux pièces une fois, pour la plus
// chaude, par l'écart de leurs températures ; les mêmes chiffres quel que soit l'ordre du
// tracé. Dans la vraie fenêtre principale, à Clermont-Ferrand (−8 °C de base, 406 m :
// −10 °C), chaque maison tracée comme on la trace : ses murs extérieurs en une chaîne (un
// clic à chaque coin, fermée sur son départ), la cloison ensuite, d'un bout à l'autre, puis
// les pièces fermées sur les coins (Ctrl, deux coins) et identifiées, dans un ordre puis dans
// l'autre. Les parois livrées (parois_livrees_essai.h) : mur en blocs pleins U 0.31, cloison
// en plaques de plâtre U 1.84 (Tau 0.00, celui que son dialogue donne) ; plancher U 0.32 (Tau
// 0.80), plafond U 0.13 ; ponts thermiques 5 %, perméabilité moyenne, simple flux 30 m³/h ;
// 2.50 m sous plafond.
//
// À la main, chaque perte arrondie au watt comme la feuille l'écrit ; air parasite
// (perméabilité moyenne) 0.51 × murs extérieurs + 0.17 × plancher et plafond ; ventilation
// 0.34 × ΔT × (30 + air parasite) ; ponts 5 % des lignes au-dessus.
//
// Le garage et sa buanderie : un garage de 5 × 3 m à 5 °C (ΔT 15), une buanderie chauffée de
// 1.10 × 1.50 m à 18 °C (ΔT 28) dans son coin en haut à gauche, sans cloisons :
//
//   (0, 0) ──── mur 1 ──── (500, 0)
//     │ Buanderie │            │
//   mur 4 ────────┘  Garage   mur 2
//     │                        │
//   (0, 300) ─── mur 3 ─── (500, 300)
//
// - buanderie, tracée dans le garage, avant ou après lui : elle compte les murs qu'elle
//   longe, mur 1 sur 1.10 m, 2.75 m², 0.31 × 28 × 2.75 = 23.87 → 24 ; mur 4 sur 1.50 m, 3.75
//   m², 0.31 × 28 × 3.75 = 32.55 → 33 ; 1.65 m², plancher 0.32 × 28 × 0.80 × 1.65 = 11.83 →
//   12, plafond 0.13 × 28 × 1.65 = 6.01 → 6 : somme 75, ponts 3.75 → 4 ; air 30 + 0.51 × 6.50
//   + 0.17 × 3.30 = 33.876, ventilation 0.34 × 28 × 33.876 = 322.50 → 322 : total 401 W ;
// - garage : le reste de ses murs à son propre écart de 15 K, mur 1 sur 3.90 m, 9.75 m²,
//   0.31 × 15 × 9.75 = 45.34 → 45 ; mur 2, 7.50 m², 34.88 → 35 ; mur 3, 12.50 m², 58.13 → 58 ;
//   mur 4 sur 1.50 m, 3.75 m², 17.44 → 17 ; 15 − 1.65 = 13.35 m², plancher 0.32 × 15 × 0.80 ×
//   13.35 = 51.26 → 51, plafond 0.13 × 15 × 13.35 = 26.03 → 26 : somme 232, ponts 11.6 → 12 ;
//   air 30 + 0.51 × 33.50 + 0.17 × 26.70 = 51.624, ventilation 0.34 × 15 × 51.624 = 263.28 →
//   263 : total 507 W.
//
// Avant, la buanderie tracée après le garage ne comptait aucun mur (310 W), le garage les
// comptant pour elle à son écart de 15 K ; tracée avant lui, elle les comptait.
//
// La chambre, son placard et le bureau : une maison de 8 × 3.60 m, la cloison de (400, 0) à
// (400, 360) ; une chambre de 4 × 3.60 m à 18 °C (ΔT 28) à gauche, un bureau de même taille
// à droite, à 18 °C puis à 19 °C ; un placard de 0.90 × 0.90 m à 22 °C (ΔT 32) dans le coin
// en haut à droite de la chambre, le long de la cloison, sans cloisons à lui :
//
//   (0, 0) ──────── mur 1 ───────┬───────────── (800, 0)
//     │  Chambre 18 °C  │Placard│     Bureau       │
//   mur 4               └───────5                 mur 2
//     │                         │                  │
//   (0, 360) ─────── mur 3 ─────┴──────────── (800, 360)
//
// - placard : mur 1 sur 0.90 m, 2.25 m², 0.31 × 32 × 2.25 = 22.32 → 22 ; la cloison 5 sur
//   0.90 m, 2.25 m², vers le bureau à 18 °C, 1.84 × 2.25 × 4 = 16.56 → 17 (à 19 °C, × 3 =
//   12.42 → 12) ; 0.81 m², plancher 0.32 × 32 × 0.80 × 0.81 = 6.64 → 7, plafond 0.13 × 32 ×
//   0.81 = 3.37 → 3 : somme 49 (44), ponts 2.45 → 2 (2.20 → 2) ; air 30 + 0.51 × 2.25 + 0.17 ×
//   1.62 = 31.42, ventilation 0.34 × 32 × 31.42 = 341.88 → 342 : total 393 W (388 W) ;
// - chambre : 14.40 − 0.81 = 13.59 m², 36 × 13.59 / 14.40 = 33.98 m³ ; mur 1 sur 3.10 m,
//   7.75 m², 0.31 × 28 × 7.75 = 67.27 → 67 ; mur 4, 9 m², 78.12 → 78 ; mur 3 sur 4 m, 10 m²,
//   86.80 → 87 ; la cloison 5 sur 2.70 m vers le bureau, à sa température ou plus chaud :
//   rien ; plancher 0.32 × 28 × 0.80 × 13.59 = 97.41 → 97, plafond 0.13 × 28 × 13.59 = 49.47
//   → 49 : somme 378, ponts 18.9 → 19 ; air 30 + 0.51 × 26.75 + 0.17 × 27.18 = 48.26,
//   ventilation 0.34 × 28 × 48.26 = 459.46 → 459 : total 856 W ;
// - bureau à 18 °C : murs 1 et 3 sur 4 m, 10 m², 86.80 → 87 chacun ; mur 2, 9 m², 78.12 → 78 ;
//   rien vers la chambre à sa température ni vers le placard plus chaud ; 14.40 m², plancher
//   103.22 → 103, plafond 52.42 → 52 : somme 407, ponts 20.35 → 20 ; air 30 + 0.51 × 29 +
//   0.17 × 28.80 = 49.686, ventilation 473.01 → 473 : total 900 W ;
// - bureau à 19 °C (ΔT 29) : murs 1 et 3 0.31 × 29 × 10 = 89.9 → 90, mur 2 80.91 → 81 ; la
//   cloison 5 vers la chambre sur 2.70 m seulement, 6.75 m², 1.84 × 6.75 × 1 = 12.42 → 12 ;
//   rien vers le placard, plus chaud ; plancher 106.91 → 107, plafond 54.29 → 54 : somme 434,
//   ponts 21.7 → 22 ; ventilation 0.34 × 29 × 49.686 = 489.90 → 490 : total 946 W.
//
// Avant, le placard tracé après la chambre ne comptait pas ses 2.25 m² de cloison, ni la
// chambre (à la température du bureau) ; le bureau à 19 °C comptait les 9.00 m² de la cloison
// vers la chambre.

#include "fenetre_canevas_essai.h"
#include "grille_proprietes_essai.h"
#include "lignes_feuille_essai.h"
#include "mene_dialogues.h"
#include "murs_exterieurs_essai.h"
#include "parois_livrees_essai.h"
#include "site_essai.h"

#include "editor/barre_outils.h"
#include "heatloss/cloisons_chauffees.h"
#include "heatloss/cotes_pres_des_murs.h"
#include "heatloss/feuille_deperditions.h"
#include "heatloss/longueurs_une_fois.h"
#include "heatloss/moteur_deperditions.h"
#include "heatloss/ui/frm_deperditions.h"
#include "identification/edition_piece.h"
#include "identification/ui/dialogue_paroi.h"
#include "identification/ui/frm_pieces_identification.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace essai_piece_dans_une_autre {

using namespace ParoisLivrées;
using namespace DispositionPertes;
using namespace LignesFeuille;

namespace {

// Une pièce à tracer : son nom, sa température, son contour, et un point où un clic la
// choisit (la plus petite des pièces sous le pointeur).
struct PièceÀTracer {
    QString nom, température;
    QRectF contour;
    QPointF dedans() const { return contour.center(); }
};

// Une maison : la taille de sa chaîne de murs extérieurs, ses cloisons (chacune d'un bout à
// l'autre, en plaques de plâtre, Tau 0.00) et ses pièces.
struct Maison {
    QSizeF taille;
    QList<QLineF> cloisons;
    QList<PièceÀTracer> pièces;
};

// La maison tracée dans la vraie fenêtre principale, les pièces dans l'ordre `ordre` (leurs
// rangs dans `maison.pièces`).
struct Tracée {
    std::unique_ptr<FenêtreCanevasEssai> f = std::make_unique<FenêtreCanevasEssai>(ÉcritFicheClermontFerrand);
    MèneDialogues dialogues;
    Types t;
    QStringList boîtes; // les avertissements des pertes montrés pendant le tracé des pièces
};

// Les avertissements des pertes montrés depuis le dernier appel, un par ligne de chaque
// boîte.
QStringList Avertissements(FenêtreCanevasEssai& f)
{
    QStringList r;
    for (const MessageMontré& m : f.messages.montrés())
        if (m.titre == TitreAvertissements)
            r << m.texte.split(u'\n');
    f.messages.vide();
    return r;
}

void Trace(Tracée& m, const Maison& maison, const QList<int>& ordre)
{
    FenêtreCanevasEssai& f = *m.f;
    m.dialogues.bibliothèque = [&m](Frm_Coefficient_U_Calcul& u) { ChoisitLesTypes(u, m.t); };
    for (int i = 0; i < 4; ++i)
        m.dialogues.murs << Paroi(m.t, m.t.mur);
    TraceLaChaîne(f, maison.taille);
    f.touche(Qt::Key_Escape);
    for (const QLineF& c : maison.cloisons) {
        m.dialogues.murs << Paroi(m.t, m.t.cloison);
        f.fenêtre.boutonBarre(BoutonBarre::Cloison)->click();
        f.clic(c.x1(), c.y1());
        f.clic(c.x2(), c.y2());
        f.clic(c.x2(), c.y2(), Qt::RightButton);
        f.touche(Qt::Key_Escape);
    }
    ASSERT_EQ(m.dialogues.mursMenés, 4 + maison.cloisons.size());
    ChoisitLeSite(f, m.dialogues, QStringLiteral("Auvergne-Rhône-Alpes"), QStringLiteral("Puy-de-Dôme"),
                  QStringLiteral("Clermont-Ferrand"));
    ASSERT_EQ(f.étude.déperditions.températureExtérieure(), QStringLiteral("-10"));
    Avertissements(f);
    for (int i : ordre) {
        const PièceÀTracer& p = maison.pièces.at(i);
        m.dialogues.pièces << Pièce(m.t, p.nom, p.température);
        TraceLaPièce(f, p.contour.left(), p.contour.top(), p.contour.right(), p.contour.bottom());
        f.touche(Qt::Key_Escape);
    }
    ASSERT_EQ(m.dialogues.piècesMenées, int(ordre.size()));
    ASSERT_EQ(f.étude.plan.nombreObjets(), 4 + maison.cloisons.size() + ordre.size());
    m.boîtes = Avertissements(f);
}

// Toute la feuille d'une pièce telle qu'elle se montre : ses lignes 12 et 13 (surface et
// volume), ses lignes de perte jusqu'au total, et le total.
struct FeuilleLue {
    QString surface, volume, total;
    QList<Ligne> lignes;
};

FeuilleLue FeuilleDe(Tracée& m, QPointF dans)
{
    FeuilleLue r;
    MontreLaFeuille(*m.f, m.dialogues, dans, [&r](Frm_Deperditions& d) {
        const Grille& g = *d.vueFeuille()->grille();
        r.surface = g.texte(LigneSurface, PremièreColonneValeur);
        r.volume = g.texte(LigneVolume, PremièreColonneValeur);
        for (int l = PremièreLignePerte; l < g.lignes(); ++l) {
            if (g.texte(l, 5) == QStringLiteral("Total (W)")) {
                r.total = g.texte(l, 7);
                break;
            }
            r.lignes.append({g.texte(l, 0), g.texte(l, 5), g.texte(l, 7)});
        }
        d.close();
    });
    r.lignes = Rangées(r.lignes);
    return r;
}

// Les lignes de la feuille qui disent qu'un mur compte pour une autre pièce.
QList<Ligne> LignesSousUneAutre(const FeuilleLue& f)
{
    QList<Ligne> r;
    for (const Ligne& l : f.lignes)
        if (TextesPertes::EstLignePièceSurPièce(l.désignation))
            r << l;
    return r;
}

// La température tapée dans le dialogue de la pièce sous `dans`, ouvert par « Propriétés »,
// puis Tab, et « Valider ».
void TapeLaTempérature(Tracée& m, QPointF dans, const QString& température)
{
    m.dialogues.pièce = [&](Frm_PiecesIdentification& d) {
        Tape(d.boîte(6), température);
        QTest::keyClick(d.boîte(6), Qt::Key_Tab);
        QApplication::processEvents();
    };
    m.f->touche(Qt::Key_Escape);
    m.f->propriétésDe(dans.x(), dans.y());
    m.dialogues.pièce = {};
    m.f->touche(Qt::Key_Escape);
}

const Maison GarageEtBuanderie{QSizeF(500, 300),
                               {},
                               {{QStringLiteral("Garage"), QStringLiteral("5"), QRectF(0, 0, 500, 300)},
                                {QStringLiteral("Buanderie"), QStringLiteral("18"), QRectF(0, 0, 110, 150)}}};
enum { Garage, Buanderie };

const Maison ChambrePlacardBureau{QSizeF(800, 360),
                                  {QLineF(400, 0, 400, 360)},
                                  {{QStringLiteral("Chambre"), QStringLiteral("18"), QRectF(0, 0, 400, 360)},
                                   {QStringLiteral("Bureau"), QStringLiteral("18"), QRectF(400, 0, 400, 360)},
                                   {QStringLiteral("Placard"), QStringLiteral("22"), QRectF(310, 0, 90, 90)}}};
enum { Chambre, Bureau, Placard };

// Ce qu'un ordre du tracé donne à chaque pièce : sa feuille entière.
struct Chiffres {
    QList<FeuilleLue> feuilles;
};

} // namespace

// Le garage et sa buanderie, dans un ordre puis dans l'autre : la buanderie compte les murs
// qu'elle longe (401 W), le garage le reste (507 W), et sa feuille dit, mur par mur, ce que
// la buanderie en compte ; l'aire commune une fois, pour la buanderie ; aucune boîte ne
// demande de corriger un contour.
TEST(PièceDansUneAutre, LaBuanderieDuGarageCompteSesMursQuelQueSoitLOrdreDuTracé)
{
    const struct {
        const char* quoi;
        QList<int> ordre;
    } ordres[] = {{"le garage, puis la buanderie dans son coin", {Garage, Buanderie}},
                  {"la buanderie, puis le garage autour d'elle", {Buanderie, Garage}}};
    QList<QList<FeuilleLue>> vues;
    for (const auto& o : ordres) {
        SCOPED_TRACE(o.quoi);
        Tracée m;
        Trace(m, GarageEtBuanderie, o.ordre);
        if (HasFatalFailure())
            return;
        // Le seul avertissement : la buanderie tracée dans le garage, son aire comptée une
        // fois ; aucun contour à corriger le long des murs.
        for (const QString& a : m.boîtes)
            EXPECT_FALSE(a.contains(QStringLiteral("ce qu'elles partagent ne compte qu'une fois"))) << a.toStdString();
        const FeuilleLue garage = FeuilleDe(m, GarageEtBuanderie.pièces[Garage].contour.center() + QPointF(100, 50));
        const FeuilleLue buanderie = FeuilleDe(m, GarageEtBuanderie.pièces[Buanderie].dedans());
        EXPECT_EQ(buanderie.total, QStringLiteral("401"));
        EXPECT_EQ(buanderie.surface, QStringLiteral("1.65"));
        EXPECT_EQ(LignesSousUneAutre(buanderie), QList<Ligne>());
        EXPECT_EQ(garage.total, QStringLiteral("507"));
        EXPECT_EQ(garage.surface, QStringLiteral("13.35"));
        // Les murs 1 et 4 le long de la buanderie : sur la feuille du garage, ce qu'elle en
        // compte.
        EXPECT_EQ(LignesSousUneAutre(garage),
                  Rangées({{TextesPertes::LignePièceSurPièce(true, 1, QStringLiteral("1.10"), QStringLiteral("Buanderie")),
                            QStringLiteral(" "), QStringLiteral(" ")},
                           {TextesPertes::LignePièceSurPièce(true, 4, QStringLiteral("1.50"), QStringLiteral("Buanderie")),
                            QStringLiteral(" "), QStringLiteral(" ")}}));
        // Ses murs, à son écart de 15 K : 3.90 m du mur 1 et 1.50 m du mur 4 seulement.
        QStringList surfacesMurs, pertesMurs;
        for (const Ligne& l : garage.lignes)
            if (l.désignation.startsWith(m.t.mur.entrée))
                surfacesMurs << l.quantité, pertesMurs << l.perte;
        surfacesMurs.sort();
        pertesMurs.sort();
        EXPECT_EQ(surfacesMurs, (QStringList{"12.50", "3.75", "7.50", "9.75"}));
        EXPECT_EQ(pertesMurs, (QStringList{"17", "35", "45", "58"}));
        QStringList murs;
        for (const Ligne& l : buanderie.lignes)
            if (l.désignation.startsWith(m.t.mur.entrée))
                murs << l.quantité + QStringLiteral(" → ") + l.perte;
        murs.sort();
        EXPECT_EQ(murs, (QStringList{QStringLiteral("2.75 → 24"), QStringLiteral("3.75 → 33")}));
        EXPECT_EQ(PertesGardées(m.f->étude.plan), PertesRecalculées(m.f->étude));
        EXPECT_TRUE(m.dialogues.autres.isEmpty()) << m.dialogues.autres.join(u'\n').toStdString();
        vues << QList<FeuilleLue>{garage, buanderie};
    }
    // Les mêmes feuilles, ligne pour ligne, dans l'un et l'autre ordre.
    ASSERT_EQ(vues.size(), 2);
    for (int p = 0; p < 2; ++p) {
        EXPECT_EQ(vues[0][p].lignes, vues[1][p].lignes) << GarageEtBuanderie.pièces[p].nom.toStdString();
        EXPECT_EQ(vues[0][p].volume, vues[1][p].volume);
    }
}

// La chambre, son placard le long de la cloison et le bureau, dans un ordre puis dans
// l'autre, le bureau à 18 °C puis à 19 °C : le placard compte ses 2.25 m² de cloison vers le
// bureau plus froid, le bureau à 19 °C n'est chargé que de ce qui est en face de la chambre ;
// le dialogue de la chambre dit la surface et le volume que sa feuille compte.
TEST(PièceDansUneAutre, LePlacardCompteSaPartDeLaCloisonQuelQueSoitLOrdreDuTracé)
{
    const struct {
        const char* quoi;
        QList<int> ordre;
    } ordres[] = {{"la chambre, le bureau, puis le placard", {Chambre, Bureau, Placard}},
                  {"le placard, puis la chambre autour de lui et le bureau", {Placard, Chambre, Bureau}}};
    const struct {
        const char* bureau;
        QString total[3]; // chambre, bureau, placard
    } attendus[] = {
        {"18", {"856", "900", "393"}},
        {"19", {"856", "946", "388"}},
    };
    QList<QList<FeuilleLue>> vues;
    for (const auto& o : ordres) {
        SCOPED_TRACE(o.quoi);
        Tracée m;
        Trace(m, ChambrePlacardBureau, o.ordre);
        if (HasFatalFailure())
            return;
        for (const QString& a : m.boîtes)
            EXPECT_FALSE(a.contains(QStringLiteral("ce qu'elles partagent ne compte qu'une fois"))) << a.toStdString();
        const QPointF dansLaChambre(150, 250), dansLePlacard = ChambrePlacardBureau.pièces[Placard].dedans(),
                      dansLeBureau = ChambrePlacardBureau.pièces[Bureau].dedans();
        for (const auto& a : attendus) {
            SCOPED_TRACE(std::string("bureau à ") + a.bureau);
            if (QString(a.bureau) != QStringLiteral("18"))
                TapeLaTempérature(m, dansLeBureau, QString(a.bureau));
            Avertissements(*m.f);
            const FeuilleLue chambre = FeuilleDe(m, dansLaChambre), bureau = FeuilleDe(m, dansLeBureau),
                             placard = FeuilleDe(m, dansLePlacard);
            EXPECT_EQ(chambre.total, a.total[0]);
            EXPECT_EQ(bureau.total, a.total[1]);
            EXPECT_EQ(placard.total, a.total[2]);
            EXPECT_EQ(chambre.surface, QStringLiteral("13.59"));
            EXPECT_EQ(chambre.volume, QStringLiteral("33.98"));
            // Les lignes de la cloison 5, en plaques de plâtre : celle du placard vers le
            // bureau, celle du bureau vers la chambre à 19 °C.
            QList<Ligne> cloisons;
            for (const FeuilleLue* fl : {&chambre, &bureau, &placard})
                for (const Ligne& l : fl->lignes)
                    if (l.désignation.startsWith(m.t.cloison.entrée))
                        cloisons << l;
            const QString placardVersLeBureau =
                TextesPertes::VersLaPièce(m.t.cloison.entrée, QStringLiteral("Bureau"), QString(a.bureau));
            const QString bureauVersLaChambre =
                TextesPertes::VersLaPièce(m.t.cloison.entrée, QStringLiteral("Chambre"), QStringLiteral("18"));
            if (QString(a.bureau) == QStringLiteral("18"))
                EXPECT_EQ(Rangées(cloisons), (QList<Ligne>{{placardVersLeBureau, "2.25", "17"}}));
            else
                EXPECT_EQ(Rangées(cloisons),
                          Rangées({{placardVersLeBureau, "2.25", "12"}, {bureauVersLaChambre, "6.75", "12"}}));
            EXPECT_EQ(PertesGardées(m.f->étude.plan), PertesRecalculées(m.f->étude));
            vues << QList<FeuilleLue>{chambre, bureau, placard};
        }

        // Le dialogue de la chambre : ses boîtes montrent l'aire dessinée, et la note sous
        // le volume ce que sa feuille compte.
        QString surface, volume, note;
        bool noteVisible = false;
        m.dialogues.pièce = [&](Frm_PiecesIdentification& d) {
            surface = d.boîte(int(BoîtePièce::Surface))->text();
            volume = d.boîte(int(BoîtePièce::Volume))->text();
            note = d.noteSurface()->text();
            noteVisible = d.noteSurface()->isVisible();
            // La note ne cache rien : la température est sous elle.
            EXPECT_GT(d.boîte(int(BoîtePièce::Température))->geometry().top(), d.noteSurface()->geometry().bottom());
            d.close();
        };
        m.f->touche(Qt::Key_Escape);
        m.f->propriétésDe(dansLaChambre.x(), dansLaChambre.y());
        m.dialogues.pièce = {};
        m.f->touche(Qt::Key_Escape);
        EXPECT_EQ(surface, QStringLiteral("14.40"));
        EXPECT_EQ(volume, QStringLiteral("36.00"));
        EXPECT_TRUE(noteVisible);
        EXPECT_EQ(note, QStringLiteral("Sur sa feuille : 13.59\u00A0m² et 33.98\u00A0m³, sans les 0.81\u00A0m² de la "
                                       "pièce « Placard », comptés par elle."));
        // Celui du bureau, qui compte toute son aire, n'a pas de note.
        m.dialogues.pièce = [&](Frm_PiecesIdentification& d) {
            noteVisible = d.noteSurface()->isVisible();
            d.close();
        };
        m.f->touche(Qt::Key_Escape);
        m.f->propriétésDe(ChambrePlacardBureau.pièces[Bureau].dedans().x(), ChambrePlacardBureau.pièces[Bureau].dedans().y());
        m.dialogues.pièce = {};
        m.f->touche(Qt::Key_Escape);
        EXPECT_FALSE(noteVisible);
        EXPECT_TRUE(m.dialogues.autres.isEmpty()) << m.dialogues.autres.join(u'\n').toStdString();
    }
    // Les mêmes feuilles, ligne pour ligne, dans l'un et l'autre ordre.
    ASSERT_EQ(vues.size(), 4);
    for (int i = 0; i < 2; ++i)
        for (int p = 0; p < 3; ++p)
            EXPECT_EQ(vues[i][p].lignes, vues[i + 2][p].lignes) << i << ", " << p;
}

} // namespace essai_piece_dans_une_autre
