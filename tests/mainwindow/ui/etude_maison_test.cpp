// Une étude menée comme un utilisateur la mène, dans la vraie fenêtre principale, sous la
// plate-forme hors écran, la boucle des événements et la minuterie de 100 ms tournant,
// chaque fenêtre modale menée quand elle s'ouvre :
//
// - une maison de 10 m × 8 m tracée comme on la trace : ses murs extérieurs en une seule
//   chaîne autour d'elle (une commande, un clic à chaque coin, fermée sur son départ), ses
//   cloisons ensuite à la longueur tapée dans la boîte flottante (« 8 », et « 2,5 » avec la
//   virgule) ; chaque mur identifié après que la feuille des coefficients U, ouverte
//   d'elle-même par le premier dialogue des parois, a chargé les parois choisies dans la
//   bibliothèque générale ; quatre fenêtres sur le long mur du haut, que le séjour et une
//   chambre se partagent (chaque pièce compte celles dont la marque est devant elle), une
//   sur le mur de gauche ; trois pièces fermées et identifiées ; tant que le site n'est pas
//   choisi, aucune perte ; le site
//   choisi, chaque pièce a la perte calculée à la main ci-dessous, et le menu de la
//   grille des propriétés qui la montre ouvre sa propre feuille (la dernière pièce
//   d'abord) ; le dessin enregistré puis rouvert garde chaque chiffre ;
// - la feuille des déperditions ouverte par la grille des propriétés sur une pièce
//   « Bonne » montre « Bonne » ;
// - les trois actions du menu de la grille agissent sur la pièce qu'elle montre (la
//   troisième du dessin), et la grille la montre encore après ;
// - le dialogue d'une pièce suit chaque changement de la ventilation et de la
//   température, comme la grille des propriétés ; le site passé de Grenoble à Brest
//   recalcule toutes les pièces, et le résumé « .Pc1 » enregistré ne tient que des
//   chiffres de Brest ;
// - le mur du bas effacé, retracé, puis celui de droite déplacé de 0.30 m et ramené : après
//   chaque commande, chaque pièce a la perte de son nouveau plan, calculée à la main, dans
//   la grille des propriétés, dans ses données et dans le dessin et le résumé enregistrés ;
// - un nouveau dessin sans site ne montre aucune perte et dit de choisir le site.

#include "fenetre_canevas_essai.h"
#include "grille_proprietes_essai.h"
#include "site_essai.h"
#include "mene_dialogues.h"

#include "core/cp1252.h"
#include "core/enregistrements.h"
#include "core/fichiers.h"
#include "core/genres_objets.h"
#include "core/nombres.h"
#include "core/parois_pieces.h"
#include "editor/barre_outils.h"
#include "heatloss/brouillage_meteo.h"
#include "heatloss/cotes_pres_des_murs.h"
#include "heatloss/moteur_deperditions.h"
#include "heatloss/ui/frm_calculb.h"
#include "heatloss/recueil_parois.h"
#include "identification/paroi_essai.h"
#include "mainwindow/fichier_dessin.h"
#include "walls/bloc_paroi.h"
#include "walls/marque_paroi.h"

#include <QAction>
#include <QAbstractItemView>
#include <QDir>
#include <QPlainTextEdit>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>

namespace essai_etude_maison {

using namespace DispositionPertes;

namespace {

constexpr double Hauteur = 2.50; // la hauteur sous plafond par défaut des réglages

// --- Le dossier programme de l'essai ------------------------------------------------------

// Les fiches météo de Grenoble (Isère, −10 °C de base, 212 m) et de Brest (Finistère,
// −4 °C de base, département côtier).
void ÉcritMétéo(const DossierEssai& dossier)
{
    ÉcritFicheMétéo(dossier, QStringLiteral("Auvergne-Rhône-Alpes/Isère/Grenoble.met"),
                    QStringLiteral("Grenoble\t38185\t38000\t38\t45.19\t5.72\t212\tIsère\tAuvergne-Rhône-Alpes\t0\r\n"));
    ÉcritFicheMétéo(dossier, QStringLiteral("Bretagne/Finistère/Brest.met"),
                    QStringLiteral("Brest\t29019\t29200\t29\t48.39\t-4.49\t52\tFinistère\tBretagne\t0\r\n"));
}

// --- Les parois choisies dans la bibliothèque ---------------------------------------------

// Un type de paroi choisi : sa désignation et son U, lus dans la feuille chargée ; pour une
// fenêtre, sa surface hors tout (largeur × hauteur de son libellé « hors tout : L … x H … »).
struct TypeChoisi {
    QString désignation;
    QString u;
    double surface = 0;
    QString entrée() const { return TexteTypeParoi(désignation, u); }
    double valeur() const { return ValeurNumérique(u); }
};

// La surface hors tout d'un bloc de fenêtre, lue dans le libellé de sa deuxième ligne.
double SurfaceHorsTout(const Grille& g, int ligneType)
{
    const QString libellé = g.texte(ligneType + 1, ColonneU::Composant);
    const qsizetype l = libellé.indexOf(QStringLiteral("hors tout : L "));
    const qsizetype h = libellé.indexOf(QStringLiteral(" x H "), l);
    if (l < 0 || h < 0)
        return 0;
    return ValeurNumérique(libellé.mid(l + 14)) * ValeurNumérique(libellé.mid(h + 5));
}

struct ParoisChoisies {
    TypeChoisi mur, cloison, plancher, plafond, fenêtre;
};

// La première ligne de type de la nature dans la feuille.
int LigneDeType(const Grille& g, const QString& nature)
{
    for (int r = FeuilleU::LignesFixes; r < g.lignes(); ++r)
        if (g.texte(r, ColonneU::Données) == nature)
            return r;
    return -1;
}

// Dans la feuille des coefficients U : la première paroi livrée de chaque nature voulue
// marquée comme on la marque, un clic sur sa désignation puis Maj et bouton droit ; la
// feuille fermée par sa case de fermeture, qui enregistre la bibliothèque générale.
void ChoisitLesParois(Frm_Coefficient_U_Calcul& u, ParoisChoisies& choisies)
{
    VueGrille* vue = u.feuille();
    const Grille& g = *vue->grille();
    const struct {
        TypeChoisi* type;
        QString nature;
    } voulues[] = {
        {&choisies.mur, QStringLiteral("Mur Ext.")},
        {&choisies.cloison, QStringLiteral("Mur Int.")},
        {&choisies.plancher, QStringLiteral("Plan. sur VS.")},
        {&choisies.plafond, QStringLiteral("Plaf. sous Comble.")},
        {&choisies.fenêtre, QStringLiteral("Fen. Porte et Porte-fen.")},
    };
    for (const auto& v : voulues) {
        const int r = LigneDeType(g, v.nature);
        EXPECT_GE(r, 0) << v.nature.toStdString();
        if (r < 0)
            continue;
        *v.type = {g.texte(r, ColonneU::Paroi), UDuBloc(g, r), SurfaceHorsTout(g, r)};
        ClicGrille(vue, r, ColonneU::Paroi);
        ClicGrille(vue, r, ColonneU::Paroi, Qt::RightButton, Qt::ShiftModifier);
        EXPECT_TRUE(EstParoiChoisie(g, r)) << v.nature.toStdString();
    }
    ValideLaFeuille(u);
}

// --- Les pièces et leurs pertes à la main ---------------------------------------------------

// Air parasite d'une perméabilité, m³/h par m² : murs extérieurs, fenêtres et portes,
// planchers, plafonds.
struct Perméabilité {
    QString niveau; // « Moyenne », « Bonne »
    double mur, fenêtre, plancher, plafond;
    QString entrée() const { return QStringLiteral("Perméabilité à l'air : ") + niveau; }
};
const Perméabilité Moyenne{QStringLiteral("Moyenne"), 0.51, 0.68, 0.17, 0.17};
const Perméabilité Bonne{QStringLiteral("Bonne"), 0.18, 0.24, 0.06, 0.06};

// Une pièce de la maison : ce qu'on tape dans son dialogue et ce que le calcul en voit.
struct PièceÀLaMain {
    QString type;            // type de pièce de « LocauxListe.txt »
    QString nom;             // nom tapé après le type
    QString température;     // celle du type
    bool auClavier;          // le type choisi aux flèches (sinon à la souris)
    QRectF contour;          // unités du plan
    // Les morceaux de mur extérieur le long de ses côtés : leur longueur (m) et les fenêtres
    // qui y comptent, celles dont la marque est devant la pièce.
    struct Mur {
        double longueur;
        int fenêtres = 0;
    };
    QList<Mur> murs;
    // Les morceaux de cloison (Tau 0, entre pièces chauffées) le long de ses côtés : leur
    // longueur (m) et la température de la pièce en face.
    struct Cloison {
        double longueur;
        QString températureEnFace;
    };
    QList<Cloison> cloisons = {};
    Perméabilité perméabilité = Moyenne;
    int ventilation = 30;    // simple flux, m³/h
    QString tauPlancher = QStringLiteral("0.80");
    QString tauPlafond = QStringLiteral("1.00");
    QString ponts = QStringLiteral("5"); // %

    double surface() const { return contour.width() * contour.height() / 10000; }
    QPointF dedans() const { return contour.center(); }
    QString ventilationEntrée() const { return QStringLiteral("Ventilation simple flux : %1 m3/h").arg(ventilation); }
};

// La perte totale d'une pièce contre la température extérieure `te`, calculée comme la
// feuille l'écrit ligne par ligne, chaque perte arrondie au watt (les ponts thermiques
// prennent leur pourcentage des pertes arrondies au-dessus d'eux, le total additionne les
// lignes arrondies) :
//
//   ΔT = Ti − Te ; H = 2.50 m ; b = 1.00 pour un mur extérieur ; a la surface de la fenêtre
//   fenêtre      Uw × ΔT × n × a
//   mur          U × ΔT × (L × H − n × a)
//   cloison      U × (Ti − Ten face) × L × H, vers une pièce plus froide seulement
//   plancher     U × ΔT × Tau × S ; plafond de même
//   ponts        p % × (somme des lignes au-dessus)
//   air          débit du mode + Σ k × surface, par nature (surfaces au centième)
//   ventilation  0.34 × ΔT × air
//
// Les U et la surface de la fenêtre sont ceux que la feuille chargée donne aux parois
// choisies. Avec ceux de la bibliothèque livrée à ce jour (mur en blocs pleins 0.31,
// cloison en plaques de plâtre 1.84, plancher sur vide sanitaire 0.32, plafond sous combles
// perdus 0.13, fenêtre PVC de 1.00 m × 1.20 m hors tout, 1.20 m², Uw 1.81) et Grenoble à
// −11 °C ; les quatre fenêtres
// du mur 1 (10 m, tracé depuis le coin du séjour) ont leurs marques à 2, 4, 6 et 8 m, le
// séjour allant de 0 à 7.50 m et la chambre 1 de 7.50 à 10 m :
//   Séjour, 20 °C, ΔT 31 :
//     mur 1, 7.50 m, ses trois fenêtres : fenêtres 3 × 1.20 = 3.60 m², 1.81 × 31 × 3.60 =
//     202.00 → 202 ; mur 7.50 × 2.50 − 3.60 = 15.15 m², 0.31 × 31 × 15.15 = 145.59 → 146 ;
//     mur 3, 7.50 m : 18.75 m², 0.31 × 31 × 18.75 = 180.19 → 180 ;
//     mur 4, 8 m, sa fenêtre : 1.81 × 31 × 1.20 = 67.33 → 67 ; mur 8 × 2.50 − 1.20 =
//     18.80 m², 0.31 × 31 × 18.80 = 180.67 → 181 ;
//     cloison 5 (Tau 0), 4 m en face de la chambre 1 et 4 m en face de la chambre 2, à
//     18 °C : 1.84 × 2 × 10 = 36.80 → 37 chacune ;
//     plancher 0.32 × 31 × 0.80 × 60 = 476.16 → 476 ; plafond 0.13 × 31 × 60 = 241.80 →
//     242 ; somme 202 + 146 + 180 + 67 + 181 + 37 + 37 + 476 + 242 = 1 568 ; ponts 5 % =
//     78.40 → 78 ; air (les cloisons n'y comptent pas) 30 + 0.51 × (15.15 + 18.75 + 18.80
//     = 52.70) + 0.68 × (3.60 + 1.20 = 4.80) + 0.17 × 60 × 2 = 30 + 26.877 + 3.264 + 20.40
//     = 80.541 m³/h ; ventilation 0.34 × 31 × 80.541 = 848.90 → 849 ; total 1 568 + 78 +
//     849 = 2 495 W.
//   Chambre 1, 18 °C, ΔT 29 :
//     mur 1, 2.50 m, sa fenêtre (marque à 8 m) : 1.81 × 29 × 1.20 = 62.99 → 63 ; mur 2.50 ×
//     2.50 − 1.20 = 5.05 m², 0.31 × 29 × 5.05 = 45.40 → 45 ; mur 2, 4 m : 10 m², 0.31 × 29
//     × 10 = 89.90 → 90 ; plancher 0.32 × 29 × 0.80 × 10 = 74.24 → 74 ; plafond 0.13 × 29
//     × 10 = 37.70 → 38 ; somme 63 + 45 + 90 + 74 + 38 = 310 ; ponts 5 % = 15.50 → 16 ;
//     air 30 + 0.51 × (5.05 + 10 = 15.05) + 0.68 × 1.20 + 0.17 × 10 × 2 = 30 + 7.6755 +
//     0.816 + 3.40 = 41.8915 m³/h ; ventilation 0.34 × 29 × 41.8915 = 413.05 → 413 ; total
//     310 + 16 + 413 = 739 W.
//   Chambre 2, 18 °C, ΔT 29, sans fenêtre : murs 0.31 × 29 × 6.25 = 56.19 → 56 et 0.31 ×
//     29 × 10 = 89.90 → 90 ; plancher 74 ; plafond 38 ; somme 258 ; ponts 12.90 → 13 ; air
//     30 + 0.51 × 16.25 + 0.17 × 10 × 2 = 41.69 ; ventilation 0.34 × 29 × 41.69 = 411.04 →
//     411 ; total 682 W.
//   Les chambres, plus froides que le séjour et à la même température l'une que l'autre,
//   ne perdent rien par leurs cloisons.
// Compter les quatre fenêtres du mur 1 dans chacune des deux pièces qu'il longe donnerait
// au séjour 4 fenêtres de ce mur (4.80 m², mur 13.95 m²) et à la chambre 1 les 4 aussi, sur
// un morceau de 6.25 m² (mur 1.45 m²).
double PerteÀLaMain(const ParoisChoisies& t, const PièceÀLaMain& p, double te)
{
    const double dT = ValeurNumérique(p.température) - te;
    const double s = p.surface();
    double écrites = 0, surfaceMurs = 0, surfaceFenêtres = 0;
    for (const PièceÀLaMain::Mur& m : p.murs) {
        const int n = m.fenêtres;
        if (n > 0) {
            écrites += std::lround(t.fenêtre.valeur() * dT * n * t.fenêtre.surface);
            surfaceFenêtres += n * t.fenêtre.surface;
        }
        const double nette = std::round((m.longueur * Hauteur - n * t.fenêtre.surface) * 100) / 100;
        écrites += std::lround(t.mur.valeur() * dT * nette);
        surfaceMurs += nette;
    }
    for (const PièceÀLaMain::Cloison& c : p.cloisons)
        if (const double écart = ValeurNumérique(p.température) - ValeurNumérique(c.températureEnFace); écart > 0)
            écrites += std::lround(t.cloison.valeur() * écart * c.longueur * Hauteur);
    écrites += std::lround(t.plancher.valeur() * dT * ValeurNumérique(p.tauPlancher) * s);
    écrites += std::lround(t.plafond.valeur() * dT * ValeurNumérique(p.tauPlafond) * s);
    const double ponts = std::lround(ValeurNumérique(p.ponts) / 100 * écrites);
    const Perméabilité& k = p.perméabilité;
    const double parasite =
        k.mur * surfaceMurs + k.fenêtre * surfaceFenêtres + k.plancher * s + k.plafond * s;
    const float air = float(p.ventilation + parasite);
    const double ventilation = std::lround(0.34 * dT * air);
    return écrites + ponts + ventilation;
}

// Les parois choisies ont-elles les U et la surface de fenêtre du calcul détaillé
// ci-dessus ?
bool UsDeCeJour(const ParoisChoisies& t)
{
    return t.mur.u == QStringLiteral("0.31") && t.cloison.u == QStringLiteral("1.84")
           && t.plancher.u == QStringLiteral("0.32")
           && t.plafond.u == QStringLiteral("0.13") && t.fenêtre.u == QStringLiteral("1.81")
           && std::abs(t.fenêtre.surface - 1.20) < 1e-9;
}

// La maison : 10 m × 8 m, une cloison à 7.50 m du mur de gauche sur toute la profondeur,
// une autre de 2.50 m à mi-profondeur entre elle et le mur de droite. Les murs extérieurs
// sont une chaîne tracée depuis le coin (0, 0) : le mur 1 va vers la droite et porte quatre
// fenêtres, marques à 2, 4, 6 et 8 m ; le mur 4 une fenêtre.
//
//   (0, 0) ──o────o────o──── mur 1, 10 m ──o─── (1000, 0)
//     │                  │ Chambre 1 │        │
//   mur 4  Séjour        │───────────│ mur 2, 8 m
//     o                  │ Chambre 2 │        │
//   (0, 800) ────── mur 3, 10 m ──────── (1000, 800)
//
// Perméabilité moyenne, ventilation simple flux de 30 m³/h, plancher Tau 0.80, plafond
// Tau 1.00, ponts thermiques 5 %.
QList<PièceÀLaMain> PiècesDeLaMaison()
{
    return {
        // Séjour, 7.50 m × 8 m = 60 m², à 20 °C : 7.50 m du mur 1 avec les trois fenêtres
        // dont la marque est devant lui (2, 4 et 6 m), 7.50 m du mur 3 et les 8 m du mur 4
        // avec sa fenêtre. Type choisi à la souris.
        // La cloison de 8 m le long de son côté droit est en face des deux chambres.
        {QStringLiteral("Séjour"), QStringLiteral("Séjour"), QStringLiteral("20"), false, {0, 0, 750, 800},
         {{7.5, 3}, {7.5}, {8, 1}}, {{4, QStringLiteral("18")}, {4, QStringLiteral("18")}}},
        // Chambres, 2.50 m × 4 m = 10 m², à 18 °C : 2.50 m d'un des murs 1 et 3, 4 m du mur
        // 2 ; la chambre 1 a la quatrième fenêtre du mur 1 (marque à 8 m). Type choisi à
        // la souris pour la première, aux flèches pour la seconde.
        {QStringLiteral("Chambre"), QStringLiteral("Chambre 1"), QStringLiteral("18"), false, {750, 0, 250, 400},
         {{2.5, 1}, {4}}},
        {QStringLiteral("Chambre"), QStringLiteral("Chambre 2"), QStringLiteral("18"), true, {750, 400, 250, 400},
         {{4}, {2.5}}},
    };
}

// Les pertes des pièces, calculées à la main, contre `te`.
QStringList PertesAttendues(const ParoisChoisies& t, const QList<PièceÀLaMain>& pièces, double te)
{
    QStringList w;
    for (const PièceÀLaMain& p : pièces)
        w << Watts(PerteÀLaMain(t, p, te));
    return w;
}

// Le résumé « .Pc1 » attendu : nom, température et perte (sans espace) de chaque pièce.
QString RésuméAttendu(const QList<PièceÀLaMain>& pièces, const QStringList& pertes)
{
    QString r;
    for (int i = 0; i < pièces.size(); ++i) {
        QString w = pertes.value(i);
        w.remove(QChar(0x00A0));
        r += QStringLiteral("\"%1\"\r\n\"%2\"\r\n\"%3\"\r\n").arg(pièces[i].nom, pièces[i].température, w);
    }
    return r;
}

// Les avertissements des pertes montrés (les messages sous leur titre), dans l'ordre.
QStringList AvertissementsMontrés(const MessagesScriptés& messages)
{
    QStringList r;
    for (const MessageMontré& m : messages.montrés())
        if (m.titre == TitreAvertissements)
            r << m.texte;
    return r;
}

// Le côté de la pièce `nom` dont les deux bouts sont sur la droite x = `x` (`x` ≥ 0) ou
// y = −`x` (`x` < 0), nommé comme ses messages le nomment ; vide sans lui.
QString CôtéDe(const ModèlePlan& plan, const QString& nom, double x)
{
    for (int k = 1; k < plan.IndiceObjetEnCours(); ++k) {
        QString n, température;
        LectureNomTempératurePièce(plan, k, n, température);
        if (plan.ObjetType.at(k).texte() != TypesObjets::Surface || n != nom)
            continue;
        const QList<QPointF> s = SommetsPièce(plan.ObjetX1.at(k).texte(), plan.ObjetY1.at(k).texte());
        const auto sur = [x](QPointF p) { return x >= 0 ? p.x() == x : p.y() == -x; };
        for (int i = 0; i < s.size(); ++i)
            if (sur(s[i]) && sur(s[(i + 1) % s.size()]))
                return TextesPertes::NomDuCôté(s, i);
    }
    return {};
}

// --- Les gestes -----------------------------------------------------------------------------

// Choisit dans la liste des noms du dialogue des pièces le type `type` à la souris : la
// liste s'ouvre d'un clic sur sa flèche, elle défile jusqu'à l'entrée, le pointeur y va,
// un temps passe, puis le clic.
void ChoisitÀLaSouris(QComboBox* liste, const QString& type)
{
    QTest::mouseClick(liste, Qt::LeftButton, Qt::NoModifier, QPoint(liste->width() - 6, liste->height() / 2));
    QAbstractItemView* vue = liste->view();
    QTest::qWait(50);
    ASSERT_TRUE(vue->isVisible()) << "la liste ne s'ouvre pas";
    const int i = liste->findText(type);
    ASSERT_GE(i, 0) << type.toStdString();
    const QModelIndex entrée = vue->model()->index(i, 0);
    vue->scrollTo(entrée);
    const QRect r = vue->visualRect(entrée);
    ASSERT_TRUE(vue->viewport()->rect().contains(r.center())) << "l'entrée n'a pas de place dans la liste ouverte";
    QTest::mouseMove(vue->viewport(), r.center());
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    QTest::mouseClick(vue->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    QApplication::processEvents();
}

// Choisit le type `type` au clavier : la flèche basse ouvre la liste fermée sans rien
// choisir, les flèches y mènent au type, Entrée le choisit.
void ChoisitAuClavier(QComboBox* liste, const QString& type)
{
    QApplication::setActiveWindow(liste->window());
    liste->setFocus();
    const QString avant = liste->currentText();
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : liste, Qt::Key_Down);
    QAbstractItemView* vue = liste->view();
    ASSERT_TRUE(vue->isVisible()) << "la flèche n'ouvre pas la liste";
    ASSERT_EQ(liste->currentText(), avant) << "la flèche a choisi";
    for (int i = 0; i <= liste->count() && vue->currentIndex().data().toString() != type; ++i)
        QTest::keyClick(vue, Qt::Key_Down);
    QTest::keyClick(vue, Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(liste->currentText(), type);
}

// La pièce remplie dans son dialogue : le type de pièce (à la souris ou aux flèches), puis
// le nom, le plancher, le plafond, les Tau, les ponts, la perméabilité et la ventilation.
// `pertesVues` reçoit la perte que montre le dialogue.
std::function<void(Frm_PiecesIdentification&)> Remplit(const ParoisChoisies& t, const PièceÀLaMain& pièce,
                                                       QStringList* pertesVues)
{
    return [&t, pièce, pertesVues](Frm_PiecesIdentification& p) {
        if (pièce.auClavier)
            ChoisitAuClavier(p.nom(), pièce.type);
        else
            ChoisitÀLaSouris(p.nom(), pièce.type);
        // Le type de pièce donne son nom et sa température (« LocauxListe.txt »).
        EXPECT_EQ(p.nom()->currentText(), pièce.type);
        EXPECT_EQ(p.boîte(6)->text(), pièce.température);
        if (pièce.nom != pièce.type)
            Tape(p.nom()->lineEdit(), pièce.nom);
        Choisit(p.plancher(), t.plancher.entrée());
        Tape(p.tauPlancher(), pièce.tauPlancher);
        Choisit(p.plafond(), t.plafond.entrée());
        Tape(p.tauPlafond(), pièce.tauPlafond);
        Tape(p.ponts(), pièce.ponts);
        Choisit(p.perméabilité(), pièce.perméabilité.entrée());
        Choisit(p.ventilation(), pièce.ventilationEntrée());
        if (pertesVues)
            *pertesVues << p.boîte(7)->text();
    };
}

// Les pièces montrées une à une dans la grille des propriétés : un clic dans chacune, aucune
// commande armée. Rend la perte que la grille montre pour chacune.
QStringList PertesMontrées(FenêtreCanevasEssai& f, const QList<PièceÀLaMain>& pièces)
{
    QStringList pertes;
    for (const PièceÀLaMain& p : pièces) {
        f.clic(p.dedans().x(), p.dedans().y());
        pertes << Propriété(f.étude, LignePertes);
    }
    return pertes;
}

// Un clic dans la pièce, puis « Propriétés » : son dialogue s'ouvre.
void OuvreLaPièce(FenêtreCanevasEssai& f, const PièceÀLaMain& p)
{
    f.propriétésDe(p.dedans().x(), p.dedans().y());
}

// La maison tracée et identifiée dans un nouveau dessin : chaque mur à la longueur tapée,
// les types des parois chargés par la feuille des coefficients U que le premier dialogue
// des parois ouvre de lui-même ; les pièces fermées et remplies. Rend les parois choisies ;
// `pertesVues` reçoit ce que le dialogue de chaque pièce montrait comme perte ;
// `aprèsChaquePièce` passe après que le dialogue de chaque pièce s'est refermé.
void TraceLaMaison(FenêtreCanevasEssai& f, MèneDialogues& dialogues, ParoisChoisies& t,
                   const QList<PièceÀLaMain>& pièces, QStringList* pertesVues = nullptr,
                   const std::function<void(const PièceÀLaMain&)>& aprèsChaquePièce = {})
{
    // Le premier dialogue des parois d'un nouveau dessin : sa liste des types dit de charger
    // la bibliothèque, et la feuille des coefficients U s'ouvre d'elle-même.
    QStringList listesVues;
    dialogues.bibliothèque = [&](Frm_Coefficient_U_Calcul& u) {
        listesVues << f.étude.déperditions.parois.typesParoi.texte();
        ChoisitLesParois(u, t);
    };
    // Murs extérieurs : le dialogue de chacun validé avec le type par défaut, le seul mur
    // extérieur choisi ; quatre fenêtres sur le mur du haut, une sur le mur de gauche.
    // Cloisons : le type de cloison choisi, Tau 0.00.
    const auto mur = [&t](int fenêtres) {
        return [&t, fenêtres](Frm_ParoiExtSelection& d) {
            EXPECT_EQ(d.types()->currentText(), t.mur.entrée());
            VueGrille* g = d.grilleBaies();
            EXPECT_EQ(g->grille()->texte(1, 0), t.fenêtre.entrée());
            for (int i = 0; i < fenêtres; ++i)
                QTest::mouseClick(g, Qt::LeftButton, Qt::NoModifier, g->rectangleCellule(1, 1).center());
            QTest::mouseClick(d.valider(), Qt::LeftButton);
        };
    };
    const auto cloison = [&t](Frm_ParoiExtSelection& d) {
        EXPECT_EQ(d.types()->currentText(), t.cloison.entrée());
        EXPECT_EQ(d.boîteTau()->text(), QStringLiteral("0.00"));
        QTest::mouseClick(d.valider(), Qt::LeftButton);
    };
    dialogues.murs << mur(4) << mur(0) << mur(0) << mur(1) << cloison << cloison;

    // Les murs extérieurs : une seule chaîne autour de la maison, une commande, un clic à
    // chaque coin depuis (0, 0) vers la droite, fermée sur son départ ; le bouton droit la
    // finit.
    f.fenêtre.boutonBarre(BoutonBarre::MurExtérieur)->click();
    for (const QPointF& coin : {QPointF(0, 0), QPointF(1000, 0), QPointF(1000, 800), QPointF(0, 800), QPointF(0, 0)})
        f.clic(coin.x(), coin.y());
    f.clic(0, 0, Qt::RightButton);
    // Les cloisons : « 8 » vers le bas depuis le mur 1, « 2,5 » (virgule décimale) vers la
    // droite depuis la première cloison.
    f.fenêtre.boutonBarre(BoutonBarre::Cloison)->click();
    f.clic(750, 0);
    f.tapeDansLaBoîte(750, 300, QStringLiteral("8"));
    f.clic(750, 800, Qt::RightButton);
    f.fenêtre.boutonBarre(BoutonBarre::Cloison)->click();
    f.clic(750, 400);
    f.tapeDansLaBoîte(900, 400, QStringLiteral("2,5"));
    f.clic(1000, 400, Qt::RightButton);

    EXPECT_EQ(listesVues, QStringList{ParoisDuProjet::InviteTypesParoi()});
    EXPECT_EQ(dialogues.bibliothèquesMenées, 1);
    EXPECT_EQ(dialogues.mursMenés, 6);
    dialogues.bibliothèque = {};

    // Les pièces, chacune un rectangle fermé d'un clic droit, Ctrl tenu.
    for (const PièceÀLaMain& p : pièces) {
        dialogues.pièces << Remplit(t, p, pertesVues);
        f.fenêtre.boutonBarre(BoutonBarre::Surface)->click();
        QTest::keyClick(f.canevas(), Qt::Key_Control);
        f.clic(p.contour.left(), p.contour.top());
        f.clic(p.contour.right(), p.contour.bottom(), Qt::RightButton);
        if (aprèsChaquePièce)
            aprèsChaquePièce(p);
    }
    EXPECT_EQ(dialogues.piècesMenées, pièces.size());
    f.touche(Qt::Key_Escape);
}

// Le total de la feuille des déperditions.
QString TotalDeLaFeuille(const Grille& g)
{
    for (int l = PremièreLignePerte; l < g.lignes(); ++l)
        if (g.texte(l, 5) == QStringLiteral("Total (W)"))
            return g.texte(l, 7);
    return QStringLiteral("<pas de total>");
}

// Ce que la grille des propriétés montre d'une pièce : son nom et sa perte ; et le bouton
// « Propriétés », qui ouvre son dialogue, est offert.
QString PièceMontrée(FenêtreCanevasEssai& f)
{
    const QPushButton* propriétés = f.fenêtre.findChild<QPushButton*>(QStringLiteral("Command4"));
    return Propriété(f.étude, LibellesProprietes::Nom) + u'|' + Propriété(f.étude, LignePertes)
           + (propriétés && propriétés->isVisible() ? QStringLiteral("|Propriétés") : QString());
}

// La maison tracée, le site de Grenoble choisi : Isère, −10 °C de base ; à 212 m (tranche
// de 201 à 300 m), la colonne −10 du tableau d'altitude donne −11 °C.
struct MaisonÀGrenoble {
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    ParoisChoisies t;
    QList<PièceÀLaMain> pièces;
    explicit MaisonÀGrenoble(QList<PièceÀLaMain> p = PiècesDeLaMaison())
        : pièces(std::move(p))
    {
        ÉcritMétéo(f.dossier);
        TraceLaMaison(f, dialogues, t, pièces);
        ChoisitLeSite(f, dialogues, QStringLiteral("Auvergne-Rhône-Alpes"), QStringLiteral("Isère"),
                      QStringLiteral("Grenoble"));
        EXPECT_EQ(f.étude.déperditions.températureExtérieure(), QStringLiteral("-11"));
    }
    // Enregistré sous `nom` dans « Dossiers » ; rend le texte du résumé « .Pc1 ».
    QString enregistreSous(const QString& nom)
    {
        QDir().mkpath(f.dossier.chemin(QStringLiteral("Dossiers")));
        f.fichier.dialogues.prévoit(f.dossier.chemin(QStringLiteral("Dossiers/%1.vec").arg(nom)));
        QTest::mouseClick(f.fenêtre.boutonFichier(BoutonFichier::EnregistrerSous), Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_TRUE(QFileInfo::exists(f.dossier.chemin(QStringLiteral("Dossiers/%1.vec").arg(nom))));
        return DécodeTexteFichier(f.dossier.lit(QStringLiteral("Dossiers/%1.Pc1").arg(nom)));
    }
    // Les pertes que le dessin enregistré sous `nom` porte, lu tel quel, sans recalcul.
    QStringList pertesDuDessin(const QString& nom)
    {
        Etude lue;
        QString erreur;
        EXPECT_TRUE(LitFichierDessin(f.dossier.lit(QStringLiteral("Dossiers/%1.vec").arg(nom)), lue, &erreur))
            << erreur.toStdString();
        return PertesGardées(lue.plan);
    }
};

} // namespace

TEST(ÉtudeMaison, TracéeIdentifiéeChiffréeEnregistréeEtRelue)
{
    FenêtreCanevasEssai f;
    ÉcritMétéo(f.dossier);
    MèneDialogues dialogues;
    const ModèlePlan& plan = f.étude.plan;
    const QList<PièceÀLaMain> pièces = PiècesDeLaMaison();

    ParoisChoisies t;
    QStringList pertesVues;
    TraceLaMaison(f, dialogues, t, pièces, &pertesVues);
    ASSERT_EQ(plan.nombreObjets(), 9);
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();

    // Les murs extérieurs tracés aux coins cliqués, les cloisons aux longueurs tapées,
    // « 2,5 » compris.
    AttendsLesTraits(plan,
                     {{0, 0, 1000, 0}, {1000, 0, 1000, 800}, {1000, 800, 0, 800}, {0, 800, 0, 0}, {750, 0, 750, 800},
                      {750, 400, 1000, 400}},
                     QStringList(4, TypesObjets::MurExtérieur) << TypesObjets::Cloison << TypesObjets::Cloison, 1e-3);

    // Sans site, aucune perte : ni dans le dialogue des pièces, ni dans la grille des
    // propriétés, et la boîte d'aide dit de choisir le site.
    const QStringList aucune = {QString(), QString(), QString()};
    EXPECT_EQ(pertesVues, aucune);
    EXPECT_EQ(PertesMontrées(f, pièces), aucune);
    EXPECT_TRUE(f.fenêtre.boîteAide()->toPlainText().contains(QStringLiteral("« Site de l'étude… »")))
        << f.fenêtre.boîteAide()->toPlainText().toStdString();

    // Le site : Grenoble, −11 °C (voir `MaisonÀGrenoble`). Toutes les pièces sont calculées,
    // et la grille montre le site.
    ChoisitLeSite(f, dialogues, QStringLiteral("Auvergne-Rhône-Alpes"), QStringLiteral("Isère"),
                  QStringLiteral("Grenoble"));
    EXPECT_EQ(f.étude.déperditions.températureExtérieure(), QStringLiteral("-11"));
    const QStringList attendues = PertesAttendues(t, pièces, -11);
    if (UsDeCeJour(t)) {
        EXPECT_EQ(attendues, (QStringList{Watts(2495), Watts(739), Watts(682)}));
    }
    EXPECT_EQ(PertesMontrées(f, pièces), attendues);
    EXPECT_EQ(Propriété(f.étude, QStringLiteral("Commune : ")), QStringLiteral("Grenoble"));
    EXPECT_EQ(Propriété(f.étude, QStringLiteral("Temp ext.(°C) : ")), QStringLiteral("-11"));

    // La feuille de chaque pièce, la dernière d'abord, par le menu de la grille des
    // propriétés qui la montre après un clic en elle : la feuille est celle de cette pièce,
    // et la grille la montre encore après.
    for (int i = int(pièces.size()) - 1; i >= 0; --i) {
        const PièceÀLaMain& p = pièces[i];
        SCOPED_TRACE(p.nom.toStdString());
        const QString montrée = p.nom + u'|' + attendues[i] + QStringLiteral("|Propriétés");
        f.clic(p.dedans().x(), p.dedans().y());
        ASSERT_EQ(PièceMontrée(f), montrée);
        QString titre, total;
        dialogues.pertes = [&](Frm_Deperditions& d) {
            titre = d.vueFeuille()->grille()->texte(LigneTitre, 0);
            total = TotalDeLaFeuille(*d.vueFeuille()->grille());
            d.close();
        };
        ASSERT_NO_FATAL_FAILURE(f.pertesParLaGrille());
        EXPECT_EQ(titre, p.nom + QStringLiteral(", estimation des pertes de chaleur."));
        EXPECT_EQ(total, attendues[i]);
        EXPECT_EQ(PièceMontrée(f), montrée);
    }
    dialogues.pertes = {};
    EXPECT_EQ(dialogues.pertesMenées, int(pièces.size()));

    // Enregistré sous « Maison » : le résumé des pièces tient les mêmes chiffres.
    const QString maison = f.dossier.chemin(QStringLiteral("Dossiers/Maison.vec"));
    QDir().mkpath(f.dossier.chemin(QStringLiteral("Dossiers")));
    f.fichier.dialogues.prévoit(maison);
    QTest::mouseClick(f.fenêtre.boutonFichier(BoutonFichier::EnregistrerSous), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_TRUE(QFileInfo::exists(maison));
    EXPECT_EQ(DécodeTexteFichier(f.dossier.lit(QStringLiteral("Dossiers/Maison.Pc1"))), RésuméAttendu(pièces, attendues));

    // Un nouveau dessin, puis « Maison » rouverte : chaque pièce montre sa perte d'avant, et
    // son dialogue, qui la recalcule en s'ouvrant, la même.
    QTest::mouseClick(f.fenêtre.boutonFichier(BoutonFichier::NouveauDessin), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(plan.nombreObjets(), 0);
    f.fichier.dialogues.prévoit(maison);
    QTest::mouseClick(f.fenêtre.boutonFichier(BoutonFichier::ChargerDessin), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(plan.nombreObjets(), 9);
    EXPECT_EQ(PertesMontrées(f, pièces), attendues);
    QStringList rouverts;
    dialogues.pièce = [&](Frm_PiecesIdentification& p) { rouverts << p.boîte(7)->text(); };
    for (const PièceÀLaMain& p : pièces)
        OuvreLaPièce(f, p);
    EXPECT_EQ(rouverts, attendues);
    // Aucun message de toute l'étude : le séjour, tracé avant la chambre 1, ne dit rien de
    // la fenêtre du mur 1 devant la place de la chambre (sa marque à 8 m), qui n'est pas
    // devant lui ; la chambre tracée la compte, ni rien à la réouverture.
    EXPECT_TRUE(f.messages.textes().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
}

// Le plan change après que les pièces sont chiffrées : le mur du bas (mur 3) effacé, puis
// retracé, puis le mur de droite (mur 2) déplacé de 0.30 m avec « Déplacer » et ramené.
// Après chaque commande, sans rouvrir aucun dialogue, chaque pièce a la perte de son
// nouveau plan, calculée à la main, dans la grille des propriétés, dans ses données, et
// dans le dessin et le résumé « .Pc1 » enregistrés. Rouvert, le dessin la montre.
//
// Les pertes à la main (voir `PerteÀLaMain` ; U de ce jour, Grenoble à −11 °C) :
// - le mur 3 effacé, le séjour perd ses 7.50 m de mur 3 et la chambre 2 ses 2.50 m :
//   Séjour : fenêtres et murs 202 + 146 + 67 + 181, cloison 37 + 37, plancher 476,
//     plafond 242 : somme 1 388 ; ponts 5 % = 69.40 → 69 ; air 30 + 0.51 × (15.15 + 18.80
//     = 33.95) + 0.68 × 4.80 + 0.17 × 60 × 2 = 30 + 17.3145 + 3.264 + 20.40 = 70.9785
//     m³/h ; ventilation 0.34 × 31 × 70.9785 = 748.11 → 748 ; total 1 388 + 69 + 748 =
//     2 205 W (2 495 avant) ;
//   Chambre 1 : rien ne change, 739 W ;
//   Chambre 2 : mur 2, 4 m : 90 ; plancher 74 ; plafond 38 ; somme 202 ; ponts 10.10 → 10 ;
//     air 30 + 0.51 × 10 + 0.17 × 10 × 2 = 38.50 ; ventilation 0.34 × 29 × 38.50 = 379.61
//     → 380 ; total 202 + 10 + 380 = 592 W (682 avant) ;
// - le mur 3 retracé (le même trait, de (1000, 800) à (0, 800)) : 2 495, 739 et 682 W de
//   nouveau, et dès que son trait est posé, la commande encore armée ;
// - le mur 2 déplacé à x = 1030 : les côtés des chambres à x = 1000 ne sont plus sur un
//   mur ; le séjour garde 2 495 W ;
//   Chambre 1 : mur 1, 2.50 m, sa fenêtre 63 et son mur 45 ; plancher 74 ; plafond 38 ;
//     somme 220 ; ponts 11 ; air 30 + 0.51 × 5.05 + 0.68 × 1.20 + 0.17 × 10 × 2 = 30 +
//     2.5755 + 0.816 + 3.40 = 36.7915 ; ventilation 0.34 × 29 × 36.7915 = 362.76 → 363 ;
//     total 220 + 11 + 363 = 594 W ;
//   Chambre 2 : mur 3, 2.50 m : 6.25 m², 56 ; plancher 74 ; plafond 38 ; somme 168 ; ponts
//     8.40 → 8 ; air 30 + 0.51 × 6.25 + 3.40 = 36.5875 ; ventilation 0.34 × 29 × 36.5875 =
//     360.75 → 361 ; total 168 + 8 + 361 = 537 W ;
// - le mur 2 ramené à x = 1000 : 2 495, 739 et 682 W de nouveau.
// Aucun côté ne perd son mur en silence : le mur 3 effacé, un message dit, une fois, que le
// côté du bas du séjour et celui de la chambre 2 ne sont plus sur un mur ; le mur 2 déplacé,
// que les côtés de droite des chambres passent à 30 cm du mur n° 2 sans être posés dessus
// (redit une fois à la réouverture du dessin) ; retracé ou ramené, rien.
TEST(ÉtudeMaison, MurEffacéRetracéDéplacéChiffresDuPlanPartout)
{
    MaisonÀGrenoble m;
    FenêtreCanevasEssai& f = m.f;
    const ModèlePlan& plan = f.étude.plan;
    const QList<PièceÀLaMain> maison = m.pièces;
    const QStringList avant = PertesAttendues(m.t, maison, -11);
    ASSERT_EQ(PertesMontrées(f, maison), avant);
    ASSERT_EQ(plan.nombreObjets(), 9);

    // Ce que chaque pièce montre et garde, et ce que le dessin enregistré sous `nom` et son
    // résumé portent.
    const auto attends = [&](const QList<PièceÀLaMain>& pièces, const QStringList& pertes, const QString& nom) {
        EXPECT_EQ(PertesGardées(plan), pertes);
        EXPECT_EQ(PertesMontrées(f, pièces), pertes);
        EXPECT_EQ(m.enregistreSous(nom), RésuméAttendu(pièces, pertes));
        EXPECT_EQ(m.pertesDuDessin(nom), pertes);
    };

    // Le mur du bas choisi d'un clic, Suppr, « Oui ».
    const QString séjourBas = CôtéDe(plan, QStringLiteral("Séjour"), -800);
    const QString chambre2Bas = CôtéDe(plan, QStringLiteral("Chambre 2"), -800);
    ASSERT_TRUE(séjourBas.contains(QStringLiteral("7.50 m, en bas"))) << séjourBas.toStdString();
    ASSERT_TRUE(chambre2Bas.contains(QStringLiteral("2.50 m, en bas"))) << chambre2Bas.toStdString();
    f.messages.vide();
    f.clic(500, 800);
    f.messages.prévoit(RéponseMessage::Oui);
    f.touche(Qt::Key_Delete);
    ASSERT_EQ(plan.nombreObjets(), 8);
    // Chaque pièce qui longeait le mur dit la longueur de son côté laissée de côté ; aucun
    // mur n'est près d'elle.
    const QString sansMurDuBas =
        TextesPertes::CôtéHorsMur(QStringLiteral("Séjour"), séjourBas, QStringLiteral("7.50"), {}) + u'\n'
        + TextesPertes::CôtéHorsMur(QStringLiteral("Chambre 2"), chambre2Bas, QStringLiteral("2.50"), {});
    EXPECT_TRUE(sansMurDuBas.contains(QStringLiteral("n'est sur aucun mur sur 7.50 m"))) << sansMurDuBas.toStdString();
    EXPECT_EQ(AvertissementsMontrés(f.messages), QStringList{sansMurDuBas});
    QList<PièceÀLaMain> sansMur3 = maison;
    sansMur3[0].murs = {{7.5, 3}, {8, 1}};
    sansMur3[2].murs = {{4}};
    const QStringList effacé = PertesAttendues(m.t, sansMur3, -11);
    if (UsDeCeJour(m.t)) {
        EXPECT_EQ(effacé, (QStringList{Watts(2205), Watts(739), Watts(592)}));
    }
    attends(sansMur3, effacé, QStringLiteral("Sans mur du bas"));
    EXPECT_EQ(AvertissementsMontrés(f.messages).size(), 1) << "dit une fois";
    // Rouvert, le dessin dit ce que le geste disait, une fois, et garde ses chiffres.
    f.messages.vide();
    f.fichier.dialogues.prévoit(f.dossier.chemin(QStringLiteral("Dossiers/Sans mur du bas.vec")));
    QTest::mouseClick(f.fenêtre.boutonFichier(BoutonFichier::ChargerDessin), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(plan.nombreObjets(), 8);
    EXPECT_EQ(AvertissementsMontrés(f.messages), QStringList{sansMurDuBas});
    EXPECT_EQ(PertesMontrées(f, sansMur3), effacé);
    EXPECT_EQ(AvertissementsMontrés(f.messages), QStringList{sansMurDuBas}) << "dit une fois";
    f.messages.vide();

    // Le mur retracé : « Mur Ext. », ses deux bouts, son dialogue validé avec le mur
    // extérieur du projet, sans baie ; compté dès que son trait est posé.
    m.dialogues.murs << [&m](Frm_ParoiExtSelection& d) {
        EXPECT_EQ(d.types()->currentText(), m.t.mur.entrée());
        QTest::mouseClick(d.valider(), Qt::LeftButton);
    };
    f.fenêtre.boutonBarre(BoutonBarre::MurExtérieur)->click();
    f.clic(1000, 800);
    f.clic(0, 800);
    ASSERT_EQ(plan.nombreObjets(), 9);
    EXPECT_EQ(plan.ObjetType.at(plan.IndiceObjetEnCours()).texte(), TypesObjets::MurExtérieur);
    EXPECT_EQ(PertesGardées(plan), avant);
    f.clic(0, 800, Qt::RightButton);
    f.touche(Qt::Key_Escape);
    if (UsDeCeJour(m.t)) {
        EXPECT_EQ(avant, (QStringList{Watts(2495), Watts(739), Watts(682)}));
    }
    attends(maison, avant, QStringLiteral("Mur retracé"));
    EXPECT_EQ(AvertissementsMontrés(f.messages), QStringList());

    // Le mur de droite déplacé de 0.30 m : « Déplacer », le mur pris, le point de base, la
    // destination.
    const auto déplaceMurDeDroite = [&f](double de, double à) {
        f.fenêtre.boutonBarre(BoutonBarre::Déplacer)->click();
        f.clic(de, 200);
        f.clic(de, 200);
        f.clic(à, 200);
    };
    const QString chambre1Droite = CôtéDe(plan, QStringLiteral("Chambre 1"), 1000);
    const QString chambre2Droite = CôtéDe(plan, QStringLiteral("Chambre 2"), 1000);
    ASSERT_TRUE(chambre1Droite.contains(QStringLiteral("4.00 m, à droite"))) << chambre1Droite.toStdString();
    ASSERT_TRUE(chambre2Droite.contains(QStringLiteral("4.00 m, à droite"))) << chambre2Droite.toStdString();
    // Aucune autre pièce n'est posée sur le mur 2 : le ramener est conseillé. Les coins des
    // chambres restent aux bouts des murs du haut, du bas et de la cloison, où l'aimant les
    // reposerait : les retracer avec lui ne l'est pas.
    const TextesPertes::MurNommé mur2{2, QStringLiteral("8.00"), {30, 30}, false, false, false, {}, true, true};
    const QString àTrenteCm =
        TextesPertes::CôtéHorsMur(QStringLiteral("Chambre 1"), chambre1Droite, QStringLiteral("4.00"), {mur2}) + u'\n'
        + TextesPertes::CôtéHorsMur(QStringLiteral("Chambre 2"), chambre2Droite, QStringLiteral("4.00"), {mur2});
    EXPECT_TRUE(àTrenteCm.contains(QStringLiteral("Le mur n° 2 (8.00 m) passe à 30 cm d'elle")))
        << àTrenteCm.toStdString();
    EXPECT_TRUE(àTrenteCm.contains(QStringLiteral("(« Déplacer »)"))) << àTrenteCm.toStdString();
    EXPECT_FALSE(àTrenteCm.contains(QStringLiteral("avec l'aimant"))) << àTrenteCm.toStdString();
    f.messages.vide();
    déplaceMurDeDroite(1000, 1030);
    EXPECT_EQ(plan.ObjetX1.at(2).nombre(), 1030);
    EXPECT_EQ(plan.ObjetX2.at(2).nombre(), 1030);
    EXPECT_EQ(AvertissementsMontrés(f.messages), QStringList{àTrenteCm});
    QList<PièceÀLaMain> mur2Déplacé = maison;
    mur2Déplacé[1].murs = {{2.5, 1}};
    mur2Déplacé[2].murs = {{2.5}};
    const QStringList déplacé = PertesAttendues(m.t, mur2Déplacé, -11);
    if (UsDeCeJour(m.t)) {
        EXPECT_EQ(déplacé, (QStringList{Watts(2495), Watts(594), Watts(537)}));
    }
    attends(mur2Déplacé, déplacé, QStringLiteral("Mur déplacé"));

    EXPECT_EQ(AvertissementsMontrés(f.messages), QStringList{àTrenteCm}) << "dit une fois";

    // Rouvert, le dessin du mur déplacé montre ses pertes, et le message le redit une fois.
    f.messages.vide();
    f.fichier.dialogues.prévoit(f.dossier.chemin(QStringLiteral("Dossiers/Mur déplacé.vec")));
    QTest::mouseClick(f.fenêtre.boutonFichier(BoutonFichier::ChargerDessin), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(plan.nombreObjets(), 9);
    EXPECT_EQ(PertesMontrées(f, mur2Déplacé), déplacé);
    EXPECT_EQ(AvertissementsMontrés(f.messages), QStringList{àTrenteCm});

    // Ramené : les pertes d'avant, rien à dire.
    f.messages.vide();
    déplaceMurDeDroite(1030, 1000);
    EXPECT_EQ(plan.ObjetX1.at(2).nombre(), 1000);
    EXPECT_EQ(plan.ObjetX2.at(2).nombre(), 1000);
    attends(maison, avant, QStringLiteral("Mur ramené"));
    EXPECT_EQ(AvertissementsMontrés(f.messages), QStringList());
    EXPECT_TRUE(m.dialogues.autres.isEmpty()) << m.dialogues.autres.join(u'\n').toStdString();
}

// La feuille des déperditions ouverte par la grille des propriétés sur le séjour, de
// perméabilité « Bonne », après qu'une chambre « Moyenne » a été rouverte : la feuille
// montre « Bonne », et le total qu'elle calcule est celui des coefficients « Bonne ».
TEST(ÉtudeMaison, FeuilleOuverteParLaGrilleSurUnePièceBonne)
{
    QList<PièceÀLaMain> pièces = PiècesDeLaMaison();
    pièces[0].perméabilité = Bonne;
    MaisonÀGrenoble m(pièces);
    FenêtreCanevasEssai& f = m.f;
    // La chambre 1 rouverte et validée telle quelle.
    OuvreLaPièce(f, pièces[1]);
    EXPECT_EQ(m.dialogues.piècesMenées, 4);

    f.clic(pièces[0].dedans().x(), pièces[0].dedans().y());
    QString perméabilité, titre, total;
    m.dialogues.pertes = [&](Frm_Deperditions& d) {
        const Grille& g = *d.vueFeuille()->grille();
        perméabilité = g.texte(LigneÉtanchéité, 5);
        titre = g.texte(LigneTitre, 0);
        for (int l = PremièreLignePerte; l < g.lignes(); ++l)
            if (g.texte(l, 5) == QStringLiteral("Total (W)"))
                total = g.texte(l, 7);
        d.close();
    };
    ASSERT_NO_FATAL_FAILURE(f.pertesParLaGrille());
    EXPECT_EQ(titre, QStringLiteral("Séjour, estimation des pertes de chaleur."));
    EXPECT_EQ(perméabilité, QStringLiteral("Bonne"));
    // Séjour « Bonne » (U de ce jour, voir `PerteÀLaMain`) : air 30 + 0.18 × 52.70 + 0.24 ×
    // 4.80 + 0.06 × 60 × 2 = 30 + 9.486 + 1.152 + 7.20 = 47.838 m³/h, ventilation 0.34 × 31
    // × 47.838 = 504.21 → 504 W au lieu de 849 : total 1 568 + 78 + 504 = 2 150 W.
    EXPECT_EQ(total, Watts(PerteÀLaMain(m.t, pièces[0], -11)));
    if (UsDeCeJour(m.t)) {
        EXPECT_EQ(total, Watts(2150));
    }
}

// Les trois actions du menu de la grille des propriétés, la grille montrant la chambre 2,
// troisième pièce du dessin, d'un clic en elle : chacune agit sur elle et la grille la
// montre encore après, avec ce que l'action a changé. Le clic droit qui ouvre le menu
// annule pourtant, comme Échap, le choix de la pièce.
TEST(ÉtudeMaison, MenuDeLaGrilleSurLaPièceQuElleMontre)
{
    MaisonÀGrenoble m;
    FenêtreCanevasEssai& f = m.f;
    const PièceÀLaMain& chambre = m.pièces[2];
    const QString grenoble = Watts(PerteÀLaMain(m.t, chambre, -11));
    // Brest, Finistère (−4 °C de base, à 52 m), à moins de 3 km de la mer : −2 °C.
    const QString brest = Watts(PerteÀLaMain(m.t, chambre, -2));
    m.dialogues.distanceMer = QStringLiteral("1");
    QStringList vus;
    m.dialogues.pertes = [&](Frm_Deperditions& d) {
        vus << d.vueFeuille()->grille()->texte(LigneTitre, 0) + u'|' + TotalDeLaFeuille(*d.vueFeuille()->grille());
        d.close();
    };
    m.dialogues.site = [&](Frm_SiteEtude& s) {
        vus << s.listeCommunes()->currentText();
        Choisit(s.listeRégions(), QStringLiteral("Bretagne"));
        Choisit(s.listeDépartements(), QStringLiteral("Finistère"));
        Choisit(s.listeCommunes(), QStringLiteral("Brest"));
        s.close();
    };
    m.dialogues.autre = [&](QWidget& w) {
        auto* b = qobject_cast<Frm_Calculb*>(&w);
        if (!b)
            return false;
        vus << b->windowTitle();
        b->close();
        return true;
    };
    const struct {
        const char* action;
        QString vu;      // ce que la fenêtre ouverte par l'action montrait
        QString montrée; // la pièce que la grille montre après
    } cas[] = {
        {"ActionPertesChaleur", chambre.nom + QStringLiteral(", estimation des pertes de chaleur.|") + grenoble,
         chambre.nom + u'|' + grenoble},
        {"ActionCoefficientsB", QString(), chambre.nom + u'|' + grenoble},
        {"ActionSiteEtude", QStringLiteral("Grenoble"), chambre.nom + u'|' + brest},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.action);
        f.clic(chambre.dedans().x(), chambre.dedans().y());
        ASSERT_EQ(PièceMontrée(f), chambre.nom + u'|' + Propriété(f.étude, LignePertes) + QStringLiteral("|Propriétés"));
        vus.clear();
        ASSERT_NO_FATAL_FAILURE(f.menuDeLaGrille(QString::fromLatin1(c.action)));
        ASSERT_EQ(vus.size(), 1);
        if (!c.vu.isEmpty()) {
            EXPECT_EQ(vus.value(0), c.vu);
        }
        EXPECT_EQ(PièceMontrée(f), c.montrée + QStringLiteral("|Propriétés"));
    }
    EXPECT_EQ(m.dialogues.distancesMenées, 1);
    EXPECT_EQ(Propriété(f.étude, QStringLiteral("Commune : ")), QStringLiteral("Brest"));
    EXPECT_TRUE(m.dialogues.autres.isEmpty()) << m.dialogues.autres.join(u'\n').toStdString();
}

// Le dialogue du séjour suit chaque changement comme la grille des propriétés ; le site
// passé de Grenoble à Brest, depuis la feuille ouverte par ce dialogue, recalcule toutes
// les pièces ; le résumé enregistré ne tient que des chiffres de Brest.
TEST(ÉtudeMaison, DialogueQuiSuitEtSiteChangéPourToutesLesPièces)
{
    MaisonÀGrenoble m;
    FenêtreCanevasEssai& f = m.f;
    PièceÀLaMain séjour = m.pièces[0];
    QStringList vus, grille;
    m.dialogues.distanceMer = QStringLiteral("1");
    m.dialogues.pièce = [&](Frm_PiecesIdentification& p) {
        // La ventilation passe à 60 m³/h, puis la température à 21 °C : le dialogue montre
        // chaque fois la perte nouvelle, la même que la grille des propriétés.
        séjour.ventilation = 60;
        Choisit(p.ventilation(), séjour.ventilationEntrée());
        vus << p.boîte(7)->text();
        grille << Propriété(f.étude, LignePertes);
        EXPECT_EQ(vus.last(), Watts(PerteÀLaMain(m.t, séjour, -11)));
        séjour.température = QStringLiteral("21");
        Tape(p.boîte(6), séjour.température);
        vus << p.boîte(7)->text();
        grille << Propriété(f.étude, LignePertes);
        EXPECT_EQ(vus.last(), Watts(PerteÀLaMain(m.t, séjour, -11)));
        // La feuille des déperditions du dialogue : Brest, Finistère (−4 °C de base, à 52 m)
        // à moins de 3 km de la mer : −2 °C.
        m.dialogues.pertes = [&](Frm_Deperditions& d) {
            ChoisitDansLaFeuille(d, LigneRégion, QStringLiteral("Bretagne"));
            ChoisitDansLaFeuille(d, LigneDépartement, QStringLiteral("Finistère"));
            ChoisitDansLaFeuille(d, LigneCommune, QStringLiteral("Brest"));
            EXPECT_EQ(d.vueFeuille()->grille()->texte(LigneTempératureExt, 5), QStringLiteral("-2"));
            d.close();
        };
        QTest::mouseClick(p.boutonDéperditions(), Qt::LeftButton);
        QApplication::processEvents();
        vus << p.boîte(7)->text();
        grille << Propriété(f.étude, LignePertes);
        EXPECT_EQ(vus.last(), Watts(PerteÀLaMain(m.t, séjour, -2)));
        // La perte de Brest sous les lignes du site de Brest.
        EXPECT_EQ(Propriété(f.étude, QStringLiteral("Commune : ")), QStringLiteral("Brest"));
        EXPECT_EQ(Propriété(f.étude, QStringLiteral("Temp ext.(°C) : ")), QStringLiteral("-2"));
    };
    // La bibliothèque générale des parois rouverte par son bouton et validée telle quelle par
    // OK : la feuille des coefficients U, qui se recharge, n'empêche aucun recalcul qui suit.
    m.dialogues.bibliothèque = [](Frm_Coefficient_U_Calcul& u) { QTest::mouseClick(u.boutonOK(), Qt::LeftButton); };
    QTest::mouseClick(f.fenêtre.boutonBibliothèqueParois(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(m.dialogues.bibliothèquesMenées, 2);
    OuvreLaPièce(f, séjour);
    EXPECT_EQ(m.dialogues.distancesMenées, 1);
    EXPECT_EQ(vus.size(), 3);
    EXPECT_EQ(vus, grille);

    // Chaque pièce à Brest, dans la grille et dans le résumé enregistré.
    QList<PièceÀLaMain> pièces = m.pièces;
    pièces[0] = séjour;
    const QStringList brest = PertesAttendues(m.t, pièces, -2);
    EXPECT_EQ(PertesMontrées(f, pièces), brest);
    EXPECT_EQ(Propriété(f.étude, QStringLiteral("Commune : ")), QStringLiteral("Brest"));
    EXPECT_EQ(m.enregistreSous(QStringLiteral("Brest")), RésuméAttendu(pièces, brest));
}

// Un nouveau dessin sans site : la pièce tracée sur quatre murs n'a aucune perte, ni dans
// son dialogue, ni dans la grille des propriétés, ni dans la feuille des déperditions, et
// la boîte d'aide dit de choisir le site ; le site choisi dans la feuille, la perte vient.
TEST(ÉtudeMaison, SansSiteAucunePerte)
{
    FenêtreCanevasEssai f;
    ÉcritMétéo(f.dossier);
    MèneDialogues dialogues;
    EXPECT_FALSE(f.étude.déperditions.siteChoisi());
    // Les types du projet déjà chargés (le dialogue des parois prend le premier mur
    // extérieur, « Mur béton »).
    ParoiEssai::RemplitProjet(f.étude.déperditions);
    f.fenêtre.boutonBarre(BoutonBarre::MurExtérieur)->click();
    for (const QPointF& p : {QPointF(0, 0), QPointF(500, 0), QPointF(500, 400), QPointF(0, 400), QPointF(0, 0)})
        f.clic(p.x(), p.y());
    f.clic(0, 0, Qt::RightButton);
    ASSERT_EQ(f.étude.plan.nombreObjets(), 4);

    QString perteVue, rappel;
    dialogues.pièce = [&](Frm_PiecesIdentification& p) {
        perteVue = p.boîte(7)->text();
        rappel = p.boîte(7)->placeholderText() + u'|' + p.boîte(7)->toolTip();
    };
    f.fenêtre.boutonBarre(BoutonBarre::Surface)->click();
    QTest::keyClick(f.canevas(), Qt::Key_Control);
    f.clic(0, 0);
    f.clic(500, 400, Qt::RightButton);
    ASSERT_EQ(dialogues.piècesMenées, 1);
    EXPECT_EQ(perteVue, QString());
    EXPECT_TRUE(rappel.contains(QStringLiteral("« Site de l'étude… »"))) << rappel.toStdString();
    f.touche(Qt::Key_Escape);
    f.clic(250, 200);
    EXPECT_EQ(Propriété(f.étude, LignePertes), QString());
    EXPECT_TRUE(f.fenêtre.boîteAide()->toPlainText().contains(QStringLiteral("« Site de l'étude… »")))
        << f.fenêtre.boîteAide()->toPlainText().toStdString();

    // La feuille ouverte par la grille : les surfaces, pas de perte, pas de total ; puis
    // Grenoble choisie dans la feuille : la pièce a sa perte.
    QStringList murs, totaux;
    dialogues.pertes = [&](Frm_Deperditions& d) {
        const Grille& g = *d.vueFeuille()->grille();
        for (int l = PremièreLignePerte; l < g.lignes(); ++l) {
            if (g.texte(l, 0) == ParoiEssai::Béton)
                murs << g.texte(l, 5) + u'|' + g.texte(l, 7);
            if (g.texte(l, 5) == QStringLiteral("Total (W)"))
                totaux << g.texte(l, 7);
        }
        ChoisitDansLaFeuille(d, LigneRégion, QStringLiteral("Auvergne-Rhône-Alpes"));
        ChoisitDansLaFeuille(d, LigneDépartement, QStringLiteral("Isère"));
        ChoisitDansLaFeuille(d, LigneCommune, QStringLiteral("Grenoble"));
        for (int l = PremièreLignePerte; l < g.lignes(); ++l)
            if (g.texte(l, 5) == QStringLiteral("Total (W)"))
                totaux << g.texte(l, 7);
        d.close();
    };
    ASSERT_NO_FATAL_FAILURE(f.pertesParLaGrille());
    ASSERT_EQ(totaux.size(), 2);
    EXPECT_EQ(totaux[0], QStringLiteral(" "));
    EXPECT_FALSE(totaux[1].trimmed().isEmpty());
    // Les quatre murs : leur surface, pas de perte.
    EXPECT_EQ(murs, (QStringList{QStringLiteral("12.50| "), QStringLiteral("10.00| "), QStringLiteral("12.50| "),
                                 QStringLiteral("10.00| ")}));
    f.clic(250, 200);
    EXPECT_EQ(Propriété(f.étude, LignePertes), totaux[1]);
    EXPECT_FALSE(f.fenêtre.boîteAide()->toPlainText().contains(QStringLiteral("« Site de l'étude… »")));
}

// Les planchers du projet ajoutés après coup, un à un, par la bibliothèque générale rouverte,
// vont au bout de la liste du projet ; la bibliothèque du projet, ouverte puis fermée sans
// changement depuis le dialogue d'un mur, ne change rien à cette liste. La chambre 1, posée
// sur un dallage sur terre-plein, garde partout ce dallage et une seule perte : dans son
// dialogue, dans la grille des propriétés et dans la feuille des déperditions ouverte par la
// grille.
TEST(ÉtudeMaison, PlancherDUnePièceGardéQuandLaListeDuProjetChange)
{
    MaisonÀGrenoble m;
    FenêtreCanevasEssai& f = m.f;
    const PièceÀLaMain& chambre = m.pièces[1];
    const QStringList& planchers = f.étude.déperditions.parois.catégoriesPlancher.entrées;

    // Dans la feuille des coefficients U, le plancher livré de la nature donnée marqué (Maj
    // et clic droit) ; rend son entrée.
    const auto ajoute = [&](const QString& nature) {
        QString entrée;
        m.dialogues.bibliothèque = [&](Frm_Coefficient_U_Calcul& u) {
            VueGrille* vue = u.feuille();
            const Grille& g = *vue->grille();
            const int r = LigneDeType(g, nature);
            if (r >= 0) {
                entrée = TexteTypeParoi(g.texte(r, ColonneU::Paroi), UDuBloc(g, r));
                ClicGrille(vue, r, ColonneU::Paroi);
                ClicGrille(vue, r, ColonneU::Paroi, Qt::RightButton, Qt::ShiftModifier);
            }
            ValideLaFeuille(u);
        };
        QTest::mouseClick(f.fenêtre.boutonBibliothèqueParois(), Qt::LeftButton);
        QApplication::processEvents();
        m.dialogues.bibliothèque = {};
        return entrée;
    };
    const QString dallage = ajoute(QStringLiteral("Plan. TP, isol. continue."));
    const QString périphérique = ajoute(QStringLiteral("Plan. TP, isol. péri. vert."));
    ASSERT_FALSE(dallage.isEmpty());
    ASSERT_FALSE(périphérique.isEmpty());
    ASSERT_EQ(planchers, (QStringList{m.t.plancher.entrée(), dallage, périphérique}));

    // La chambre 1 sur le dallage à isolation périphérique, validée : la perte que son
    // dialogue montre.
    QString perte;
    m.dialogues.pièce = [&](Frm_PiecesIdentification& p) {
        Choisit(p.plancher(), périphérique);
        perte = p.boîte(7)->text();
    };
    OuvreLaPièce(f, chambre);
    ASSERT_FALSE(perte.isEmpty());

    // Le mur du haut : « Propriétés », puis « Bibliothèque projet », fermée par sa case, puis
    // « Valider ». La liste des planchers est celle d'avant.
    m.dialogues.bibliothèque = [](Frm_Coefficient_U_Calcul& u) { u.close(); };
    m.dialogues.murs << [](Frm_ParoiExtSelection& d) {
        QTest::mouseClick(d.bibliothèqueProjet(), Qt::LeftButton);
        QApplication::processEvents();
        QTest::mouseClick(d.valider(), Qt::LeftButton);
    };
    const int mursMenés = m.dialogues.mursMenés;
    f.clic(300, 0);
    QPushButton* propriétés = f.fenêtre.findChild<QPushButton*>(QStringLiteral("Command4"));
    ASSERT_TRUE(propriétés->isVisible());
    QTest::mouseClick(propriétés, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(m.dialogues.mursMenés, mursMenés + 1);
    m.dialogues.bibliothèque = {};
    EXPECT_EQ(planchers, (QStringList{m.t.plancher.entrée(), dallage, périphérique}));

    // La grille des propriétés, après un clic dans le séjour puis dans la chambre.
    f.clic(m.pièces[0].dedans().x(), m.pièces[0].dedans().y());
    f.clic(chambre.dedans().x(), chambre.dedans().y());
    EXPECT_EQ(Propriété(f.étude, LignePertes), perte);

    // La feuille ouverte par la grille : son plancher, et le même total.
    QStringList planchersFeuille;
    QString total;
    m.dialogues.pertes = [&](Frm_Deperditions& d) {
        const Grille& g = *d.vueFeuille()->grille();
        for (int l = PremièreLignePerte; l < g.lignes(); ++l) {
            if (planchers.contains(g.texte(l, 0)))
                planchersFeuille << g.texte(l, 0);
            if (g.texte(l, 5) == QStringLiteral("Total (W)"))
                total = g.texte(l, 7);
        }
        d.close();
    };
    ASSERT_NO_FATAL_FAILURE(f.pertesParLaGrille());
    EXPECT_EQ(planchersFeuille, QStringList{périphérique});
    EXPECT_EQ(total, perte);

    // Le dialogue de la chambre : le même plancher, la même perte.
    QString plancherVu, perteVue;
    m.dialogues.pièce = [&](Frm_PiecesIdentification& p) {
        plancherVu = p.plancher()->currentText();
        perteVue = p.boîte(7)->text();
    };
    OuvreLaPièce(f, chambre);
    EXPECT_EQ(plancherVu, périphérique);
    EXPECT_EQ(perteVue, perte);
}

// Le débit d'air d'une pièce dans la grille des propriétés : le texte que la boîte du débit
// de son dialogue montre, juste après que le dialogue de la pièce fermée s'est refermé comme
// après un clic dans la pièce. Le séjour, identifié le premier, longe seul le mur 1 : seules
// les trois fenêtres dont la marque est devant lui y comptent, jamais celle qui est devant la
// place de la chambre 1 ; la chambre 1 tracée, le séjour, recalculé avec elle, garde son
// débit, que la grille et son dialogue rouvert montrent sous la même forme.
TEST(ÉtudeMaison, DébitDAirMontréSousUneSeuleForme)
{
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    ParoisChoisies t;
    const QList<PièceÀLaMain> pièces = PiècesDeLaMaison();
    QStringList débitsVus, aprèsDialogue;
    TraceLaMaison(f, dialogues, t, pièces, nullptr, [&](const PièceÀLaMain&) {
        auto* d = f.fenêtre.findChild<Frm_PiecesIdentification*>();
        ASSERT_NE(d, nullptr);
        débitsVus << d->débitAir()->text();
        aprèsDialogue << Propriété(f.étude, LibellesProprietes::Ventilation);
    });
    QStringList aprèsClic;
    for (const PièceÀLaMain& p : pièces) {
        f.clic(p.dedans().x(), p.dedans().y());
        aprèsClic << Propriété(f.étude, LibellesProprietes::Ventilation);
    }
    ASSERT_EQ(débitsVus.size(), pièces.size());
    EXPECT_EQ(aprèsDialogue, débitsVus);
    EXPECT_EQ(aprèsClic.mid(1), débitsVus.mid(1));
    // Le dialogue du séjour rouvert montre le débit que la grille montre.
    QString rouvert;
    dialogues.pièce = [&](Frm_PiecesIdentification& p) { rouvert = p.débitAir()->text(); };
    OuvreLaPièce(f, pièces[0]);
    EXPECT_EQ(rouvert, aprèsClic.value(0));
    // Le séjour à la main (voir `PerteÀLaMain`), au centième sous 500 m³/h, seul le long du
    // mur 1 comme après la chambre 1 tracée : 80.541 → 80.54 m³/h (ses quatre fenêtres
    // comptées, la quatrième devant la chambre, donneraient 80.745 → 80.75 m³/h).
    if (UsDeCeJour(t)) {
        EXPECT_EQ(débitsVus.value(0), QStringLiteral("80.54"));
        EXPECT_EQ(aprèsClic.value(0), QStringLiteral("80.54"));
    }
}

} // namespace essai_etude_maison
