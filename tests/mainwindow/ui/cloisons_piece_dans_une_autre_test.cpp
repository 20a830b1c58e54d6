// Une pièce tracée dans une autre avec ses propres cloisons : la pièce autour est de l'autre
// côté de ces cloisons, et la plus chaude des deux les compte, une fois, par l'écart de leurs
// températures ; chaque aire de sol ne compte qu'une fois, même emboîtée deux fois ; la
// même maison donne les mêmes chiffres dans un ordre du tracé ou dans l'autre, ses pièces
// autour tracées d'un rectangle ou en L autour de la pièce qu'elles tiennent ; et la boîte
// des pertes nomme chaque pièce dont un effacement ou une température changée change la
// perte, avec celle d'avant et celle de maintenant.
//
// Dans la vraie fenêtre principale, à Clermont-Ferrand (−8 °C de base, 406 m : −10 °C), une
// maison de plain-pied de 16 × 8 m tracée comme on la trace : ses murs extérieurs en une
// chaîne, un clic à chaque coin (aussi là où le garage touche la maison), fermée sur son
// départ ; les cloisons ensuite, chacune d'un bout à l'autre ; puis les pièces, chacune
// fermée sur les coins (Ctrl, deux coins, ou un clic à chaque coin pour une pièce en L) et
// identifiée dans son dialogue. L'entrée n'est pas tracée (on ne la chauffe pas).
//
//   (0, 0) ─────────── mur 1 ───────────(1000, 0)──── mur 2 ────(1600, 0)
//     │Dressing│      Chambre      │  entrée   7 refend          │
//     │ 18 °C 10      18 °C  13────┤ (pas     │                  │
//   mur 6      │             14Plac.11 tracée)│     Garage      mur 3
//     ├────────┴──── 9 ───────────┤          │     12 °C        │
//     │                            ├── 12 ────┼──── 15 ───┐      │
//     │      Séjour 20 °C          │ WC │ SdB 8 Buanderie 16      │
//     │                           11   17    │  16 °C    │      │
//   (0, 800) ────────── mur 5 ───────────(1000, 800)─── mur 4 ─(1600, 800)
//
// Murs extérieurs : 1 (0, 0)–(1000, 0), cinq fenêtres ; 2 et 3 du garage ; 4 (1600, 800)–
// (1000, 800) ; 5 (1000, 800)–(0, 800), deux portes-fenêtres et trois fenêtres ; 6 (0, 800)–
// (0, 0), une porte-fenêtre. Les marques des baies d'un mur se répartissent sur sa longueur
// (k / (n + 1)) : mur 1, à 1.67 m (le dressing), 3.33, 5.00 et 6.67 m (la chambre) et 8.33 m
// (l'entrée, qui ne compte dans aucune pièce) ; mur 5, depuis (1000, 800), les portes-
// fenêtres à 1.67 m (la salle de bains) et 3.33 m (le séjour), les fenêtres à 5.00, 6.67 et
// 8.33 m (le séjour) ; mur 6, à 4.00 m de (0, 800) (le séjour).
//
// Cloisons : 7 (1000, 0)–(1000, 550) et 8 (1000, 550)–(1000, 800), le mur de refend en béton
// entre la maison et le garage, tracé en deux morceaux (un clic au coin de la buanderie) ;
// en plaques de plâtre : 9 (0, 360)–(710, 360), 10 (200, 0)–(200, 360), 11 (710, 0)–
// (710, 800), 12 (710, 450)–(1000, 450) ; celles du placard, 13 (590, 300)–(710, 300) (1.20 m)
// et 14 (590, 300)–(590, 360) (0.60 m) ; celles de la buanderie, 15 (1000, 550)–(1250, 550)
// et 16 (1250, 550)–(1250, 800), 2.50 m chacune ; 17 (830, 450)–(830, 800), entre le WC et la
// salle de bains, tracée la dernière ; et pour la réserve tracée dans la buanderie, 18
// (1170, 710)–(1250, 710) (0.80 m) et 19 (1170, 710)–(1170, 800) (0.90 m).
//
// Les parois livrées (parois_livrees_essai.h) : mur en blocs pleins U 0.31 ; cloison en
// plaques de plâtre U 1.84 et mur de refend en béton U 2.94, Tau 0.00 (ceux que leur dialogue
// donne) ; fenêtre 1.20 m² U 1.81, porte-fenêtre 3.01 m² U 1.60 ; plancher U 0.32, son Tau
// tapé 1.00 ; plafond U 0.13 ; ponts thermiques 5 %, perméabilité moyenne ; 2.50 m sous
// plafond. Ventilation : simple flux 30 m³/h au séjour, 15 m³/h au WC, naturelle d'un volume
// par heure à la salle de bains, sans entrée d'air neuf ailleurs.
//
// À la main, chaque perte arrondie au watt comme la feuille l'écrit ; air parasite 0.51 ×
// murs extérieurs + 0.68 × baies + 0.17 × (plancher + plafond), les lignes vers une pièce n'y
// comptant pas ; ventilation 0.34 × ΔT × débit ; ponts 5 % des lignes au-dessus.
//
// - Buanderie, 2.50 × 2.50 m à 16 °C (ΔT 26) : mur 4 sur 2.50 m, 6.25 m², 0.31 × 26 × 6.25 =
//   50.4 → 50 ; les cloisons 15 et 16 ont le garage de l'autre côté, à 12 °C : 1.84 × 6.25 ×
//   4 = 46 chacune ; le refend 8 vers la salle de bains, plus chaude : rien ; plancher 0.32 ×
//   26 × 6.25 = 52, plafond 0.13 × 26 × 6.25 = 21.1 → 21 : somme 215, ponts 10.75 → 11 ; air
//   0.51 × 6.25 + 0.17 × 12.50 = 5.31 m³/h, 0.34 × 26 × 5.31 = 47.0 → 47 : 273 W. Avant, ses
//   cloisons n'avaient « pas de pièce en face » : somme 123, ponts 6, 176 W.
// - Garage, 6 × 8 m à 12 °C (ΔT 22), moins les 6.25 m² de la buanderie : murs 2 (15 m²)
//   102.3 → 102, 3 (20 m²) 136.4 → 136, 4 sur 3.50 m (8.75 m²) 59.7 → 60 ; le refend 7 vers
//   l'entrée pas tracée, et vers la salle de bains plus chaude : rien ; 41.75 m², plancher
//   293.9 → 294, plafond 119.4 → 119 : somme 711, ponts 35.55 → 36 ; air 0.51 × 43.75 + 0.17
//   × 83.50 = 36.51, 0.34 × 22 × 36.51 = 273.1 → 273 : 1 020 W ; plus chaud que rien en face
//   des cloisons 15 et 16, il ne les compte pas.
// - Chambre, 5.10 × 3.60 m à 18 °C (ΔT 28), moins les 0.72 m² du placard : 17.64 m² ; trois
//   fenêtres 1.81 × 3.60 × 28 = 182.4 → 182 ; mur 1 sur 5.10 m, 12.75 − 3.60 = 9.15 m², 79.4 →
//   79 ; les cloisons 13 et 14 ont le placard de l'autre côté, à 16 °C : 1.84 × 3.00 × 2 = 11.0
//   → 11 et 1.84 × 1.50 × 2 = 5.5 → 6 ; le séjour plus chaud, le dressing à sa température,
//   l'entrée : rien ; plancher 0.32 × 28 × 17.64 = 158.1 → 158, plafond 64.2 → 64 : somme
//   500, ponts 25 ; air 0.51 × 9.15 + 0.68 × 3.60 + 0.17 × 35.28 = 13.11, 124.8 → 125 :
//   650 W (avant, sans ses deux cloisons, somme 483, ponts 24.15 → 24 : 632 W).
// - Placard, 1.20 × 0.60 m à 16 °C (ΔT 26) : ses cloisons vers la chambre et son côté vers
//   le séjour, plus chauds : rien ; la cloison 11 vers l'entrée : sans pièce en face ;
//   plancher 6.0 → 6, plafond 2.4 → 2, ponts 0.4 → 0 ; air 0.17 × 1.44 = 0.24, 2.2 → 2 :
//   10 W. À 20 °C (ΔT 30), plus chaud que la chambre : cloisons 1.84 × 3.00 × 2 = 11.0 → 11 et
//   1.84 × 1.50 × 2 = 5.5 → 6 ; le séjour à sa température : rien ; plancher 6.9 → 7, plafond
//   2.8 → 3 : somme 27, ponts 1.35 → 1, air 2.5 → 2 : 30 W (avant 13 : somme 10, ponts 1).
//   La chambre, plus froide, ne compte plus les cloisons : 632 W.
// - Séjour, 7.10 × 4.40 m = 31.24 m² à 20 °C (ΔT 30) : mur 5 sur 7.10 m, la porte-fenêtre
//   1.60 × 3.01 × 30 = 144.5 → 144, trois fenêtres 195.5 → 195, mur 17.75 − 6.61 = 11.14 m²,
//   103.6 → 104 ; mur 6 sur 4.40 m, la porte-fenêtre 144, mur 7.99 m² 74.3 → 74 ; cloison 9
//   vers le dressing à 18 °C, 5 m², 18.4 → 18, vers la chambre sur 3.90 m, 9.75 m², 35.9 → 36,
//   vers le placard à 16 °C, 3 m², 1.84 × 3 × 4 = 22.1 → 22 ; cloison 11 vers le WC à 18 °C,
//   8.75 m², 32.2 → 32, vers l'entrée sur 0.90 m : sans pièce en face ; plancher 299.9 → 300,
//   plafond 121.8 → 122 : somme 1 191, ponts 59.55 → 60 ; air 30 + 0.51 × 19.13 + 0.68 ×
//   9.62 + 0.17 × 62.48 = 56.92, 0.34 × 30 × 56.92 = 580.6 → 581 : 1 832 W. La chambre
//   effacée, sa ligne de 36 W n'est plus : somme 1 155, ponts 57.75 → 58 : 1 794 W ; le
//   placard effacé, la chambre est en face sur 5.10 m, 12.75 m², 46.9 → 47 au lieu de 36 + 22 :
//   somme 1 180, ponts 59 : 1 820 W ; le placard à 20 °C, rien vers lui : somme 1 169, ponts
//   58.45 → 58 : 1 808 W.
// - Salle de bains, 1.70 × 3.50 m = 5.95 m² à 22 °C (ΔT 32) : refend 7 vers le garage sur
//   1 m, 2.50 m², 2.94 × 2.50 × 10 = 73.5 → 74 ; refend 8 vers la buanderie à 16 °C, 6.25 m²,
//   2.94 × 6.25 × 6 = 110.3 → 110 ; mur 5 sur 1.70 m, la porte-fenêtre 1.60 × 3.01 × 32 =
//   154.1 → 154, mur 1.24 m² 12.3 → 12 ; cloison 17 vers le WC à 18 °C, 8.75 m², 64.4 → 64 ;
//   cloison 12 vers l'entrée : sans pièce en face ; plancher 60.9 → 61, plafond 24.8 → 25 :
//   somme 500, ponts 25 ; air 14.88 (un volume) + 0.51 × 1.24 + 0.68 × 3.01 + 0.17 × 11.90 =
//   19.58, 0.34 × 32 × 19.58 = 213.0 → 213 : 738 W. La buanderie effacée, le garage est en
//   face du refend 8 : 2.94 × 6.25 × 10 = 183.75 → 184, somme 574, ponts 28.7 → 29 : 816 W ;
//   le garage effacé, le refend 7 n'a plus de pièce en face : somme 426, ponts 21.3 → 21 :
//   660 W ; la buanderie à 20 °C : 2.94 × 6.25 × 2 = 36.75 → 37, somme 427, ponts 21.35 →
//   21 : 661 W.
// - WC, 1.20 × 3.50 m à 18 °C : mur 5, 3 m², 26 ; plancher 37.6 → 38, plafond 15.3 → 15 :
//   79, ponts 3.95 → 4 ; air 15 + 0.51 × 3 + 0.17 × 8.40 = 17.96, 171.0 → 171 : 254 W.
//   Dressing, 2 × 3.60 m à 18 °C : la fenêtre 60.8 → 61, mur 1 sur 2 m 3.80 m² 33.0 → 33,
//   mur 6 sur 3.60 m 78.1 → 78 ; plancher 64.5 → 65, plafond 26.2 → 26 : 263, ponts 13.15 →
//   13 ; air 0.51 × 12.80 + 0.68 × 1.20 + 0.17 × 14.40 = 9.79, 93.2 → 93 : 369 W.
//
// Avec la réserve, 0.80 × 0.90 m à 14 °C (ΔT 24) dans le coin de la buanderie, ses
// cloisons 18 et 19 tracées :
// - réserve : mur 4 sur 0.80 m, 2 m², 14.9 → 15 ; cloison 16 sur 0.90 m, le garage de l'autre
//   côté : 2.25 m² × 1.84 × 2 = 8.3 → 8 ; ses cloisons vers la buanderie, plus chaude : rien ;
//   plancher 5.5 → 6, plafond 2.2 → 2 : somme 31, ponts 1.55 → 2 ; air 0.51 × 2 + 0.17 × 1.44
//   = 1.26, 10.3 → 10 : 43 W ;
// - buanderie, 6.25 − 0.72 = 5.53 m² : mur 4 sur 1.70 m, 4.25 m², 34.3 → 34 ; cloison 15 vers
//   le garage 46 ; cloison 16 sur 1.60 m, 4 m², 1.84 × 4 × 4 = 29.4 → 29 ; vers la réserve à
//   14 °C, les cloisons 18 (2 m², 7.4 → 7) et 19 (2.25 m², 8.3 → 8) ; plancher 46.0 → 46,
//   plafond 18.7 → 19 : somme 189, ponts 9.45 → 9 ; air 0.51 × 4.25 + 0.17 × 11.06 = 4.05,
//   35.8 → 36 : 234 W ;
// - garage : son sol perd la buanderie, qui tient la réserve : 41.75 m² et 120 × 41.75 / 48 =
//   104.38 m³, 1 020 W comme sans réserve (avant, 48 − 6.25 − 0.72 = 41.03 m², 1 010 W).
//   La buanderie effacée : 48 − 0.72 = 47.28 m², mur 4 sur 6 − 0.80 = 5.20 m, 13 m², 88.7 →
//   89, plancher 332.9 → 333, plafond 135.2 → 135 : somme 795, ponts 39.75 → 40 ; air 0.51 ×
//   48 + 0.17 × 94.56 = 40.56, 303.4 → 303 : 1 138 W ; la réserve a le garage de l'autre côté
//   de ses cloisons 18 et 19 : 7 et 8 de plus, somme 46, ponts 2.3 → 2 : 58 W. Le garage
//   effacé : la buanderie ne compte plus les cloisons 15 et 16 (somme 114, ponts 5.7 → 6 :
//   156 W), la réserve plus la cloison 16 (somme 23, ponts 1.15 → 1 : 34 W).

#include "cotes_pieces_essai.h"
#include "fenetre_canevas_essai.h"
#include "grille_proprietes_essai.h"
#include "lignes_feuille_essai.h"
#include "mene_dialogues.h"
#include "parois_livrees_essai.h"
#include "site_essai.h"

#include "core/enregistrements.h"
#include "core/messages.h"
#include "core/parois_pieces.h"
#include "editor/barre_outils.h"
#include "heatloss/baies_comptees.h"
#include "heatloss/cloisons_chauffees.h"
#include "heatloss/debits_air.h"
#include "heatloss/feuille_deperditions.h"
#include "heatloss/longueurs_une_fois.h"
#include "heatloss/moteur_deperditions.h"
#include "heatloss/pertes_changees.h"
#include "heatloss/ui/frm_deperditions.h"
#include "identification/edition_piece.h"
#include "identification/ui/dialogue_paroi.h"
#include "identification/ui/frm_pieces_identification.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace essai_cloisons_piece_dans_une_autre {

using namespace ParoisLivrées;
using namespace DispositionPertes;
using namespace LignesFeuille;

namespace {

const QString SansAirNeuf = QStringLiteral("Sans entrée d'air neuf : 0 m3/h");
const QString SimpleFlux15 = QStringLiteral("Ventilation simple flux : 15 m3/h");
const QString SimpleFlux30 = QStringLiteral("Ventilation simple flux : 30 m3/h");
const QString UnVolume = QStringLiteral("Ventilation naturelle : 1 volume/h");

// Une pièce à tracer : son nom, sa température, sa ventilation, ses coins (deux : un
// rectangle fermé d'un clic droit, Ctrl tenu ; plus : un clic à chaque coin, le clic droit au
// dernier) et un point où un clic la choisit (la plus petite des pièces sous le pointeur).
struct PièceÀTracer {
    QString nom, température, ventilation;
    QList<QPointF> coins;
    QPointF dedans;
};

enum Nom { Dressing, Chambre, Placard, Séjour, WC, SalleDeBains, Garage, Buanderie, Réserve, NombrePièces };

const PièceÀTracer Pièces[NombrePièces] = {
    {"Dressing", "18", SansAirNeuf, {{0, 0}, {200, 360}}, {100, 100}},
    {"Chambre", "18", SansAirNeuf, {{200, 0}, {710, 360}}, {400, 150}},
    {"Placard", "16", SansAirNeuf, {{590, 300}, {710, 360}}, {650, 330}},
    {"Séjour", "20", SimpleFlux30, {{0, 360}, {710, 800}}, {350, 600}},
    {"WC", "18", SimpleFlux15, {{710, 450}, {830, 800}}, {770, 650}},
    {"Salle de bains", "22", UnVolume, {{830, 450}, {1000, 800}}, {915, 650}},
    {"Garage", "12", SansAirNeuf, {{1000, 0}, {1600, 800}}, {1400, 300}},
    {"Buanderie", "16", SansAirNeuf, {{1000, 550}, {1250, 800}}, {1080, 620}},
    {"Reserve", "14", SansAirNeuf, {{1170, 710}, {1250, 800}}, {1210, 760}},
};

// Le garage et la chambre tracés en L autour de la pièce qu'ils tiennent, un clic à chaque
// coin.
const QList<QPointF> GarageEnL = {{1000, 0}, {1600, 0}, {1600, 800}, {1250, 800}, {1250, 550}, {1000, 550}};
const QList<QPointF> ChambreEnL = {{200, 0}, {710, 0}, {710, 300}, {590, 300}, {590, 360}, {200, 360}};

// Le dialogue d'une pièce qu'on vient de fermer : son nom et sa température tapés, le
// plancher et le plafond du projet (Tau 1.00 tous deux), 5 % de ponts thermiques, la
// perméabilité moyenne et sa ventilation.
std::function<void(Frm_PiecesIdentification&)> PièceDeLaMaison(const Types& t, const PièceÀTracer& p)
{
    return [&t, p](Frm_PiecesIdentification& d) {
        Tape(d.nom()->lineEdit(), p.nom);
        Tape(d.boîte(int(BoîtePièce::Température)), p.température);
        Choisit(d.plancher(), t.plancher.entrée);
        Tape(d.tauPlancher(), QStringLiteral("1.00"));
        Choisit(d.plafond(), t.plafond.entrée);
        Tape(d.tauPlafond(), QStringLiteral("1.00"));
        Tape(d.ponts(), QStringLiteral("5"));
        Choisit(d.perméabilité(), QStringLiteral("Perméabilité à l'air : Moyenne"));
        Choisit(d.ventilation(), p.ventilation);
    };
}

// Un trait tracé avec l'outil des cloisons comme on le trace : un clic à chaque bout, le clic
// droit au second, puis Échap.
void TraceLaCloison(FenêtreCanevasEssai& f, QLineF trait)
{
    f.fenêtre.boutonBarre(BoutonBarre::Cloison)->click();
    f.clic(trait.x1(), trait.y1());
    f.clic(trait.x2(), trait.y2());
    f.clic(trait.x2(), trait.y2(), Qt::RightButton);
    f.touche(Qt::Key_Escape);
}

// La pièce tracée comme on la trace : deux coins, Ctrl tenu, le clic droit au second ; ou
// un clic à chaque coin, puis le clic droit au dernier, qui ferme le contour sur le premier.
void TraceLaPièce(FenêtreCanevasEssai& f, const QList<QPointF>& coins)
{
    f.fenêtre.boutonBarre(BoutonBarre::Surface)->click();
    const bool rectangle = coins.size() == 2;
    if (rectangle)
        QTest::keyClick(f.canevas(), Qt::Key_Control);
    for (int i = 0; i + 1 < coins.size() || (!rectangle && i < coins.size()); ++i)
        f.clic(coins[i].x(), coins[i].y());
    f.clic(coins.last().x(), coins.last().y(), Qt::RightButton);
    f.touche(Qt::Key_Escape);
}

// Les textes des boîtes des pertes montrées depuis le dernier appel, boîte par boîte.
QStringList Boîtes(FenêtreCanevasEssai& f)
{
    const QStringList r = CôtésDesPièces::Boîtes(f.messages);
    f.messages.vide();
    return r;
}

// Comment la maison se trace : ses pièces dans l'ordre `ordre`, la chambre et le garage en L
// autour du placard et de la buanderie (`enL`), la réserve et ses cloisons avec elles.
struct Tracé {
    QList<Nom> ordre;
    bool enL = false;
    bool réserve = false;
};

// La maison tracée dans la vraie fenêtre principale.
struct Maison {
    std::unique_ptr<FenêtreCanevasEssai> f;
    MèneDialogues dialogues;
    Types t;
    Type refend;
    QStringList boîtes; // les boîtes des pertes montrées pendant le tracé des pièces

    explicit Maison(const Tracé& tracé, const QByteArray& dessin = {})
        : f(std::make_unique<FenêtreCanevasEssai>(ÉcritFicheClermontFerrand, dessin))
    {
        if (dessin.isEmpty())
            trace(tracé);
    }

    void trace(const Tracé& tracé)
    {
        FenêtreCanevasEssai& fe = *f;
        dialogues.bibliothèque = [this](Frm_Coefficient_U_Calcul& u) { ChoisitLesTypesEtLeRefend(u, t, refend); };
        dialogues.murs << Paroi(t, t.mur, 5) << Paroi(t, t.mur) << Paroi(t, t.mur) << Paroi(t, t.mur)
                       << Paroi(t, t.mur, 3, 2) << Paroi(t, t.mur, 0, 1);
        fe.fenêtre.boutonBarre(BoutonBarre::MurExtérieur)->click();
        for (const QPointF& c : {QPointF(0, 0), QPointF(1000, 0), QPointF(1600, 0), QPointF(1600, 800),
                                 QPointF(1000, 800), QPointF(0, 800), QPointF(0, 0)})
            fe.clic(c.x(), c.y());
        fe.clic(0, 0, Qt::RightButton);
        fe.touche(Qt::Key_Escape);
        ASSERT_EQ(dialogues.mursMenés, 6);
        dialogues.murs << Paroi(t, refend) << Paroi(t, refend);
        QList<QLineF> cloisons = {QLineF(1000, 0, 1000, 550), QLineF(1000, 550, 1000, 800), QLineF(0, 360, 710, 360),
                                  QLineF(200, 0, 200, 360),   QLineF(710, 0, 710, 800),     QLineF(710, 450, 1000, 450),
                                  QLineF(590, 300, 710, 300), QLineF(590, 300, 590, 360),   QLineF(1000, 550, 1250, 550),
                                  QLineF(1250, 550, 1250, 800), QLineF(830, 450, 830, 800)};
        if (tracé.réserve)
            cloisons << QLineF(1170, 710, 1250, 710) << QLineF(1170, 710, 1170, 800);
        for (int i = 2; i < cloisons.size(); ++i)
            dialogues.murs << Paroi(t, t.cloison);
        for (const QLineF& c : cloisons)
            TraceLaCloison(fe, c);
        ASSERT_EQ(dialogues.mursMenés, 6 + cloisons.size());
        ASSERT_EQ(fe.étude.plan.nombreObjets(), 6 + cloisons.size());
        ChoisitLeSite(fe, dialogues, QStringLiteral("Auvergne-Rhône-Alpes"), QStringLiteral("Puy-de-Dôme"),
                      QStringLiteral("Clermont-Ferrand"));
        ASSERT_EQ(fe.étude.déperditions.températureExtérieure(), QStringLiteral("-10"));
        Boîtes(fe);
        for (Nom n : tracé.ordre) {
            const PièceÀTracer& p = Pièces[n];
            dialogues.pièces << PièceDeLaMaison(t, p);
            TraceLaPièce(fe, !tracé.enL ? p.coins : n == Garage ? GarageEnL : n == Chambre ? ChambreEnL : p.coins);
        }
        ASSERT_EQ(dialogues.piècesMenées, int(tracé.ordre.size()));
        boîtes = Boîtes(fe);
    }
};

// La feuille d'une pièce telle qu'elle se montre : ses lignes 12 et 13 (surface et volume),
// ses lignes jusqu'au total, et le total.
struct FeuilleLue {
    QString surface, volume, total;
    QList<Ligne> lignes;
    // Ses lignes qui portent une perte, rangées : ce qu'elle compte, où que la ligne soit.
    QList<Ligne> pertes() const
    {
        QList<Ligne> r;
        for (const Ligne& l : lignes)
            if (std::any_of(l.perte.cbegin(), l.perte.cend(), [](QChar c) { return c.isDigit(); }))
                r << l;
        return Rangées(r);
    }
};

FeuilleLue FeuilleDe(Maison& m, Nom n)
{
    FeuilleLue r;
    MontreLaFeuille(*m.f, m.dialogues, Pièces[n].dedans, [&r](Frm_Deperditions& d) {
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
    return r;
}

// La feuille de chaque pièce de `noms`, ouverte une fois.
QMap<Nom, FeuilleLue> FeuillesDe(Maison& m, const QList<Nom>& noms)
{
    QMap<Nom, FeuilleLue> r;
    for (Nom n : noms)
        r.insert(n, FeuilleDe(m, n));
    return r;
}

// Le total de chaque feuille, tel qu'elle l'écrit : « Séjour 1 832 ».
QStringList Totaux(const QMap<Nom, FeuilleLue>& feuilles)
{
    QStringList r;
    for (auto f = feuilles.cbegin(); f != feuilles.cend(); ++f)
        r << Pièces[f.key()].nom + QStringLiteral(" ") + f->total;
    return r;
}

// La perte que chaque pièce du plan garde, telle que la grille des propriétés la montre
// quand on clique dans la pièce : « Séjour 1 832 ».
QStringList PertesDesPièces(const ModèlePlan& plan)
{
    QStringList r;
    for (int k = 1; k < plan.IndiceObjetEnCours(); ++k)
        if (plan.ObjetType.at(k).texte() == QStringLiteral("Surface")) {
            QString nom, température;
            LectureNomTempératurePièce(plan, k, nom, température);
            r << nom + QStringLiteral(" ") + Partie(plan.ObjetPièceDonnées.at(k), 1).value_or(QString());
        }
    return r;
}

// Le dialogue de la pièce sous `dans`, ouvert par « Propriétés » : `geste` y est fait, puis
// il est validé.
void DansSonDialogue(Maison& m, Nom n, const std::function<void(Frm_PiecesIdentification&)>& geste)
{
    m.dialogues.pièce = geste;
    m.f->touche(Qt::Key_Escape);
    m.f->propriétésDe(Pièces[n].dedans.x(), Pièces[n].dedans.y());
    m.dialogues.pièce = {};
    m.f->touche(Qt::Key_Escape);
}

void TapeLaTempérature(Maison& m, Nom n, const QString& température)
{
    DansSonDialogue(m, n, [température](Frm_PiecesIdentification& d) {
        QLineEdit* boîte = d.boîte(int(BoîtePièce::Température));
        Tape(boîte, température);
        QTest::keyClick(boîte, Qt::Key_Tab);
        QApplication::processEvents();
    });
}

// La pièce effacée par « Supprimer la surface » de son dialogue, confirmé.
void Efface(Maison& m, Nom n)
{
    m.f->messages.prévoit(RéponseMessage::Oui);
    DansSonDialogue(m, n, [](Frm_PiecesIdentification& d) { QTest::mouseClick(d.boutonSupprimer(), Qt::LeftButton); });
}

// Un nombre de watts tel que la feuille l'écrit : « 1 832 », l'espace des milliers insécable.
QString W(const char* chiffres)
{
    return QString::fromUtf8(chiffres).replace(u' ', QChar(0x00A0));
}

// Les totaux attendus, pièce par pièce : « Séjour 1 832 ».
QStringList Totaux(const QList<std::pair<Nom, const char*>>& totaux)
{
    QStringList r;
    for (const auto& [n, total] : totaux)
        r << Pièces[n].nom + QStringLiteral(" ") + W(total);
    return r;
}

// La ligne d'une cloison en plaques de plâtre vers une pièce : désignation, surface, perte.
Ligne VersLaPièce(const Types& t, Nom n, const char* température, const char* surface, const char* perte)
{
    return {TextesPertes::VersLaPièce(t.cloison.entrée, Pièces[n].nom, QString::fromUtf8(température)),
            QString::fromUtf8(surface), QString::fromUtf8(perte)};
}

const QList<Nom> SansRéserve = {Dressing, Chambre, Placard, Séjour, WC, SalleDeBains, Garage, Buanderie};

} // namespace

// La maison tracée de trois façons : les pièces autour d'abord, puis celles tracées dans
// elles ; celles-ci d'abord ; le garage et la chambre en L autour d'elles. Chaque fois, la
// buanderie compte ses deux cloisons vers le garage, la chambre les deux du placard, et
// chaque pièce perd ce que la main dit ; aucune feuille ne dit de ces cloisons qu'elles n'ont
// « pas de pièce en face ». Puis le placard à 20 °C : il compte ses cloisons vers la chambre,
// qui ne les compte plus, et la boîte le dit au séjour et à la chambre.
TEST(CloisonsPièceDansUneAutre, ChaqueCloisonCompteUneFoisQuelsQueSoientLOrdreEtLaForme)
{
    const struct {
        const char* quoi;
        Tracé tracé;
    } tracés[] = {
        {"les pièces autour d'abord", {SansRéserve}},
        {"les pièces tracées dans une autre d'abord",
         {{Placard, Buanderie, Dressing, Chambre, Séjour, WC, SalleDeBains, Garage}}},
        {"le garage et la chambre en L autour de la buanderie et du placard", {SansRéserve, true}},
    };
    const QStringList attendus = Totaux({{Dressing, "369"}, {Chambre, "650"}, {Placard, "10"}, {Séjour, "1 832"},
                                         {WC, "254"}, {SalleDeBains, "738"}, {Garage, "1 020"}, {Buanderie, "273"}});
    const QStringList placardÀ20 = Totaux({{Dressing, "369"}, {Chambre, "632"}, {Placard, "30"}, {Séjour, "1 808"},
                                           {WC, "254"}, {SalleDeBains, "738"}, {Garage, "1 020"}, {Buanderie, "273"}});
    // Les lignes d'une feuille qui sont celles d'une cloison en plaques de plâtre.
    const auto cloisons = [](const Types& t, const FeuilleLue& f) {
        QList<Ligne> r;
        for (const Ligne& l : f.pertes())
            if (l.désignation.startsWith(t.cloison.entrée))
                r << l;
        return r;
    };
    QList<QList<QList<Ligne>>> vues; // chaque tracé : les lignes de perte de chaque pièce
    for (const auto& c : tracés) {
        SCOPED_TRACE(c.quoi);
        Maison m(c.tracé);
        if (HasFatalFailure())
            return;
        // Rien qu'un dessin ordinaire : aucune boîte ne dit un côté hors des murs ni deux pièces
        // l'une sur l'autre à corriger.
        for (const QString& b : m.boîtes) {
            EXPECT_FALSE(b.contains(QStringLiteral("n'est sur aucun mur"))) << b.toStdString();
            EXPECT_FALSE(b.contains(QStringLiteral("ce qu'elles partagent"))) << b.toStdString();
        }
        const QMap<Nom, FeuilleLue> feuilles = FeuillesDe(m, SansRéserve);
        EXPECT_EQ(Totaux(feuilles), attendus);
        EXPECT_EQ(feuilles[Buanderie].pertes(),
                  Rangées({VersLaPièce(m.t, Garage, "12", "6.25", "46"), VersLaPièce(m.t, Garage, "12", "6.25", "46"),
                           {m.t.mur.entrée, "6.25", "50"},
                           {m.t.plancher.entrée, "6.25", "52"},
                           {m.t.plafond.entrée, "6.25", "21"},
                           {"Ponts thermiques (5%)", " ", "11"},
                           {LibelléLigneVentilation(SansAirNeuf), "5.31", "47"}}));
        EXPECT_EQ(cloisons(m.t, feuilles[Chambre]), Rangées({VersLaPièce(m.t, Placard, "16", "3.00", "11"),
                                                             VersLaPièce(m.t, Placard, "16", "1.50", "6")}));
        EXPECT_EQ(feuilles[Chambre].surface, QStringLiteral("17.64"));
        EXPECT_EQ(feuilles[Garage].surface, QStringLiteral("41.75"));
        // Les cloisons 13 à 16 ont une pièce de chaque côté : aucune feuille ne dit le
        // contraire.
        for (auto f = feuilles.cbegin(); f != feuilles.cend(); ++f)
            for (const Ligne& l : f->lignes)
                for (int cloison : {13, 14, 15, 16})
                    EXPECT_FALSE(l.désignation.startsWith(QStringLiteral("Cloison n° %1, Tau 0, sans pièce").arg(cloison)))
                        << Pièces[f.key()].nom.toStdString() << " : " << l.désignation.toStdString();
        EXPECT_EQ(PertesGardées(m.f->étude.plan), PertesRecalculées(m.f->étude));
        QList<QList<Ligne>> lignes;
        for (const FeuilleLue& f : feuilles)
            lignes << f.pertes();
        vues << lignes;

        // Le placard à 20 °C, plus chaud que la chambre : il compte ses cloisons, elle plus ;
        // la boîte le dit à la chambre et au séjour.
        Boîtes(*m.f);
        TapeLaTempérature(m, Placard, QStringLiteral("20"));
        const TextesPertes::TempératureChangée placard{QStringLiteral("Placard"), "16", "20"};
        EXPECT_EQ(Boîtes(*m.f), QStringList{TextesPertes::PerteChangée(QStringLiteral("Chambre"), W("650"), W("632"),
                                                                       {}, {placard})
                                            + u'\n'
                                            + TextesPertes::PerteChangée(QStringLiteral("Séjour"), W("1 832"),
                                                                         W("1 808"), {}, {placard})});
        const QMap<Nom, FeuilleLue> à20 = FeuillesDe(m, SansRéserve);
        EXPECT_EQ(Totaux(à20), placardÀ20);
        EXPECT_EQ(cloisons(m.t, à20[Placard]), Rangées({VersLaPièce(m.t, Chambre, "18", "3.00", "11"),
                                                        VersLaPièce(m.t, Chambre, "18", "1.50", "6")}));
        EXPECT_EQ(cloisons(m.t, à20[Chambre]), QList<Ligne>());
        EXPECT_EQ(PertesGardées(m.f->étude.plan), PertesRecalculées(m.f->étude));
        EXPECT_TRUE(m.dialogues.autres.isEmpty()) << m.dialogues.autres.join(u'\n').toStdString();
    }
    // Ce que chaque pièce compte, ligne pour ligne, de quelque façon que la maison soit tracée.
    ASSERT_EQ(vues.size(), 3);
    for (int i = 1; i < 3; ++i)
        EXPECT_EQ(vues[i], vues[0]) << tracés[i].quoi;
}

// La réserve tracée dans la buanderie, elle-même dans le garage, dans un ordre puis dans
// l'autre : le garage ne perd que l'aire de la buanderie, qui tient celle de la réserve ; son
// dialogue le dit, et il perd 1 020 W comme sans réserve ; la réserve compte sa part de la
// cloison 16 vers le garage, la buanderie ses cloisons vers la réserve.
TEST(CloisonsPièceDansUneAutre, UneRéserveDansLaBuanderieNeSeRetireQuUneFoisDuSolDuGarage)
{
    const struct {
        const char* quoi;
        QList<Nom> ordre;
    } ordres[] = {
        {"le garage, la buanderie, puis la réserve", {SalleDeBains, Garage, Buanderie, Réserve}},
        {"la réserve, la buanderie, puis le garage", {SalleDeBains, Réserve, Buanderie, Garage}},
    };
    for (const auto& o : ordres) {
        SCOPED_TRACE(o.quoi);
        Maison m({o.ordre, false, true});
        if (HasFatalFailure())
            return;
        const FeuilleLue garage = FeuilleDe(m, Garage), buanderie = FeuilleDe(m, Buanderie),
                         réserve = FeuilleDe(m, Réserve);
        EXPECT_EQ(garage.surface, QStringLiteral("41.75"));
        EXPECT_EQ(garage.volume, QStringLiteral("104.38"));
        EXPECT_EQ(garage.total, W("1 020"));
        EXPECT_EQ(buanderie.surface, QStringLiteral("5.53"));
        EXPECT_EQ(buanderie.total, QStringLiteral("234"));
        EXPECT_EQ(réserve.total, QStringLiteral("43"));
        QList<Ligne> cloisons;
        for (const FeuilleLue* f : {&buanderie, &réserve})
            for (const Ligne& l : f->pertes())
                if (l.désignation.startsWith(m.t.cloison.entrée))
                    cloisons << l;
        EXPECT_EQ(Rangées(cloisons),
                  Rangées({VersLaPièce(m.t, Garage, "12", "6.25", "46"), VersLaPièce(m.t, Garage, "12", "4.00", "29"),
                           VersLaPièce(m.t, Réserve, "14", "2.00", "7"), VersLaPièce(m.t, Réserve, "14", "2.25", "8"),
                           VersLaPièce(m.t, Garage, "12", "2.25", "8")}));
        // Le dialogue du garage : l'aire dessinée, et sous le volume ce que sa feuille compte.
        QString note;
        DansSonDialogue(m, Garage, [&note](Frm_PiecesIdentification& d) {
            note = d.noteSurface()->text();
            d.close();
        });
        EXPECT_EQ(note, QStringLiteral("Sur sa feuille : 41.75\u00A0m² et 104.38\u00A0m³, sans les 6.25\u00A0m² de la "
                                       "pièce « Buanderie », comptés par elle."));
        EXPECT_EQ(PertesGardées(m.f->étude.plan), PertesRecalculées(m.f->étude));
        EXPECT_TRUE(m.dialogues.autres.isEmpty()) << m.dialogues.autres.join(u'\n').toStdString();
    }
}

// La maison avec sa réserve, tracée une fois et enregistrée ; chaque geste sur le dessin
// rouvert : la boîte des pertes nomme chaque pièce dont la perte change, et seulement
// celles-là, avec sa perte d'avant et celle de maintenant ; chaque pièce garde la perte que
// la main dit, celle que la grille des propriétés montre quand on clique dans la pièce.
TEST(CloisonsPièceDansUneAutre, LaBoîteNommeChaquePièceDontLaPerteChange)
{
    QByteArray dessin;
    {
        Maison m({{Dressing, Chambre, Placard, Séjour, WC, SalleDeBains, Garage, Buanderie, Réserve}, false, true});
        if (HasFatalFailure())
            return;
        dessin = m.f->enregistreSous(QStringLiteral("Maison.vec"));
    }
    ASSERT_FALSE(dessin.isEmpty());
    const QStringList avant = Totaux({{Dressing, "369"}, {Chambre, "650"}, {Placard, "10"}, {Séjour, "1 832"},
                                      {WC, "254"}, {SalleDeBains, "738"}, {Garage, "1 020"}, {Buanderie, "234"},
                                      {Réserve, "43"}});
    const QString garage = QStringLiteral("Garage");
    // « … perd maintenant … depuis l'effacement de … », « … était en face de … ».
    const auto effacée = [](const char* nom, const char* avant, const char* après, const char* effacée) {
        return TextesPertes::PerteChangée(QString::fromUtf8(nom), W(avant), W(après), {QString::fromUtf8(effacée)},
                                          {});
    };
    const auto enFaceDuGarage = [&](const char* nom, const QStringList& parois, const char* avant, const char* après) {
        return TextesPertes::PièceEnFaceEffacée(QString::fromUtf8(nom), parois, garage, W(avant), W(après));
    };
    const struct Geste {
        const char* quoi;
        std::function<void(Maison&)> geste;
        QList<std::pair<Nom, const char*>> totaux; // de chaque pièce qui reste, après le geste
        QStringList boîte;                         // les lignes de la boîte des pertes montrée après le geste
    } gestes[] = {
        {"la chambre effacée",
         [](Maison& m) { Efface(m, Chambre); },
         {{Dressing, "369"}, {Placard, "10"}, {Séjour, "1 794"}, {WC, "254"}, {SalleDeBains, "738"}, {Garage, "1 020"},
          {Buanderie, "234"}, {Réserve, "43"}},
         {effacée("Séjour", "1 832", "1 794", "Chambre")}},
        {"le placard effacé",
         [](Maison& m) { Efface(m, Placard); },
         {{Dressing, "369"}, {Chambre, "645"}, {Séjour, "1 820"}, {WC, "254"}, {SalleDeBains, "738"}, {Garage, "1 020"},
          {Buanderie, "234"}, {Réserve, "43"}},
         {effacée("Chambre", "650", "645", "Placard"), effacée("Séjour", "1 832", "1 820", "Placard")}},
        {"le garage effacé",
         [](Maison& m) { Efface(m, Garage); },
         {{Dressing, "369"}, {Chambre, "650"}, {Placard, "10"}, {Séjour, "1 832"}, {WC, "254"}, {SalleDeBains, "660"},
          {Buanderie, "156"}, {Réserve, "34"}},
         {enFaceDuGarage("Salle de bains", {QStringLiteral("la cloison n° 7 (5.50 m)")}, "738", "660"),
          enFaceDuGarage("Buanderie",
                         {QStringLiteral("la cloison n° 15 (2.50 m)"), QStringLiteral("la cloison n° 16 (2.50 m)")},
                         "234", "156"),
          enFaceDuGarage("Reserve", {QStringLiteral("la cloison n° 16 (2.50 m)")}, "43", "34")}},
        {"la buanderie effacée",
         [](Maison& m) { Efface(m, Buanderie); },
         {{Dressing, "369"}, {Chambre, "650"}, {Placard, "10"}, {Séjour, "1 832"}, {WC, "254"}, {SalleDeBains, "816"},
          {Garage, "1 138"}, {Réserve, "58"}},
         // La réserve, dans le garage maintenant, le dit comme toute pièce tracée dans une autre.
         {TextesPertes::PiècesSurLeMêmeSol({QStringLiteral("Reserve"), garage, QStringLiteral("0.72"),
                                            QStringLiteral("Reserve"), true}),
          effacée("Salle de bains", "738", "816", "Buanderie"), effacée("Garage", "1 020", "1 138", "Buanderie"),
          effacée("Reserve", "43", "58", "Buanderie")}},
        {"la buanderie à 20 °C",
         [](Maison& m) { TapeLaTempérature(m, Buanderie, QStringLiteral("20")); },
         {{Dressing, "369"}, {Chambre, "650"}, {Placard, "10"}, {Séjour, "1 832"}, {WC, "254"}, {SalleDeBains, "661"},
          {Garage, "1 020"}, {Buanderie, "370"}, {Réserve, "43"}},
         {TextesPertes::PerteChangée(QStringLiteral("Salle de bains"), W("738"), W("661"), {},
                                     {{QStringLiteral("Buanderie"), "16", "20"}})}},
    };
    for (const Geste& g : gestes) {
        SCOPED_TRACE(g.quoi);
        Maison m({}, dessin);
        EXPECT_EQ(PertesDesPièces(m.f->étude.plan), avant);
        // Ce que le dessin rouvert redit de lui-même (les pièces tracées dans une autre) n'est
        // pas du geste.
        Boîtes(*m.f);
        g.geste(m);
        EXPECT_EQ(Boîtes(*m.f), QStringList{g.boîte.join(u'\n')});
        EXPECT_EQ(PertesDesPièces(m.f->étude.plan), Totaux(g.totaux));
        EXPECT_EQ(PertesGardées(m.f->étude.plan), PertesRecalculées(m.f->étude));
        EXPECT_TRUE(m.dialogues.autres.isEmpty()) << m.dialogues.autres.join(u'\n').toStdString();
    }
}

} // namespace essai_cloisons_piece_dans_une_autre
