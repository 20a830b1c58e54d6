// Un mur extérieur tracé d'un seul trait le long de deux pièces, dans la vraie fenêtre
// principale, la boucle des événements tournant : la maison de 12 m × 5 m tracée comme on
// la trace (les murs extérieurs en une chaîne, clic à chaque coin, fermée sur son départ ;
// la cloison ensuite), ses parois choisies dans la bibliothèque livrée par la feuille des
// coefficients U que le premier dialogue des parois ouvre de lui-même ; une porte-fenêtre
// et deux fenêtres sur le mur du haut, une porte-fenêtre dans la cloison (Tau 0.20) ; le
// séjour et la chambre fermés et nommés. La feuille des déperditions de chaque pièce,
// ouverte par la grille des propriétés, compte les baies dont la marque est devant elle,
// et la ligne de son mur est la longueur de son morceau × 2.50 m moins ses propres baies.
//
//   (0, 0) ────────────── mur 1, tracé vers la droite ────────────── (1200, 0)
//     │       Séjour            │ cloison        Chambre             │
//   (0, 500) ───────────────────────────────────────────────────── (1200, 500)
//
// Sur le mur 1, les baies dans l'ordre de la grille des baies (la porte-fenêtre, que la
// grille montre avant la fenêtre, puis les deux fenêtres) ont leurs marques à 12 / 4 = 3, 6
// et 9 m de son premier bout.

#include "fenetre_canevas_essai.h"
#include "grille_proprietes_essai.h"
#include "mene_dialogues.h"
#include "parois_livrees_essai.h"
#include "pixels_canevas.h"
#include "site_essai.h"

#include "core/couleurs.h"
#include "core/enregistrement_piece.h"
#include "core/nombres.h"
#include "editor/barre_outils.h"
#include "heatloss/cotes_pres_des_murs.h"
#include "heatloss/lignes_perte.h"

#include <QApplication>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <tuple>
#include <utility>

namespace essai_baies_mur_partage {

using namespace ParoisLivrées;

namespace {

constexpr double Hauteur = 2.50; // la hauteur sous plafond par défaut des réglages

// Une ligne de la feuille : sa désignation et sa surface.
struct Ligne {
    QString désignation, surface;
    bool operator==(const Ligne&) const = default;
};

void PrintTo(const Ligne& l, std::ostream* os)
{
    *os << '{' << l.désignation.toStdString() << " | " << l.surface.toStdString() << '}';
}

// Les lignes des murs et des baies de la pièce qui contient (x, y), dans sa feuille des
// déperditions ouverte par le menu de la grille des propriétés après un clic en elle.
QList<Ligne> LignesDesMurs(FenêtreCanevasEssai& f, MèneDialogues& dialogues, const Types& t, double x, double y)
{
    QList<Ligne> lignes;
    const QStringList murs = {t.mur.entrée, t.cloison.entrée, t.fenêtre.entrée, t.porteFenêtre.entrée};
    dialogues.pertes = [&](Frm_Deperditions& d) {
        const Grille& g = *d.vueFeuille()->grille();
        for (int l = DispositionPertes::PremièreLignePerte; l < g.lignes(); ++l)
            if (const QString type = TextesPertes::TypeDeLaLigne(g.texte(l, 0)); murs.contains(type))
                lignes.append({type, g.texte(l, 5)});
        d.close();
    };
    f.clic(x, y);
    f.pertesParLaGrille();
    dialogues.pertes = {};
    return lignes;
}

QString Surface(double s)
{
    return FormatMasque(s, QStringLiteral("###,##0.00"));
}

} // namespace

// Trois maisons, chacune tracée dans une fenêtre neuve :
// - la cloison à 7 m : marques à 3 et 6 m devant le séjour (la porte-fenêtre et une
//   fenêtre), à 9 m devant la chambre (l'autre fenêtre) ;
// - la cloison à 6 m : la marque à 6 m, juste sur la limite des deux pièces, compte dans le
//   séjour, la pièce d'avant du côté du premier bout du mur ;
// - le mur du haut tracé sur 16 m, plus long que la maison (un mur de clôture dans son
//   prolongement), le reste de la maison en une seconde chaîne : une porte-fenêtre et trois
//   fenêtres, marques à 3.20, 6.40, 9.60 et 12.80 m ; la dernière, devant laquelle aucune
//   pièce n'est posée (un abri qu'on ne chauffe pas), ne compte dans aucune, et aucune
//   pièce n'en parle.
// Le séjour, tracé avant la chambre, ne dit rien de la baie devant la place de la chambre,
// qui n'est pas devant lui ; la chambre tracée la compte sans un mot. Aucune boîte de
// message : c'est une maison ordinaire.
// Dans chaque cas, les deux pièces, nommées sans qu'on y tape de température, ont celle des
// réglages : à la même température, ni l'une ni l'autre ne compte la cloison de Tau 0.20 qui
// les sépare, ni sa porte-fenêtre (chacune les comptait « vers » l'autre). Chaque mur le long
// d'une seule pièce donne la surface de son morceau (5 m × 2.50 = 12.50 m²).
//
// Avec la bibliothèque livrée à ce jour (fenêtre 1.00 m × 1.20 m = 1.20 m², porte-fenêtre
// 1.40 m × 2.15 m = 3.01 m²), le mur du haut de chaque pièce :
//   cloison à 7 m    séjour 7 × 2.50 − 3.01 − 1.20 = 13.29 m² ; chambre 5 × 2.50 − 1.20 = 11.30 m²
//   limite à 6 m     séjour 6 × 2.50 − 3.01 − 1.20 = 10.79 m² ; chambre 6 × 2.50 − 1.20 = 13.80 m²
//   mur de 16 m      séjour 13.29 m² ; chambre 5 × 2.50 − 1.20 = 11.30 m²
// (la cloison, de chaque côté, 5 × 2.50 − 3.01 = 9.49 m², ne compte pas). Compter toutes les baies du mur
// dans chaque pièce donnerait, la cloison à 7 m, 17.50 − 5.41 = 12.09 m² au séjour et 12.50
// − 5.41 = 7.09 m² à la chambre.
TEST(BaiesDUnMurPartagé, ChaquePièceLesSiennes)
{
    struct Baies {
        int fenêtres = 0, portesFenêtres = 0;
    };
    const struct Cas {
        const char* nom;
        double cloison;    // abscisse de la cloison (unités du plan)
        double mur1;       // longueur du mur du haut (unités du plan)
        Baies surLeMur1;   // ses baies
        Baies séjour, chambre; // celles qui comptent devant chaque pièce
        QList<QPointF> marques; // où le plan les montre
        const char* murSéjour;  // le mur du haut de chaque pièce, la bibliothèque de ce jour
        const char* murChambre;
    } cas[] = {
        {"cloison à 7 m", 700, 1200, {2, 1}, {1, 1}, {1, 0}, {{300, 0}, {600, 0}, {900, 0}}, "13.29", "11.30"},
        {"marque sur la limite", 600, 1200, {2, 1}, {1, 1}, {1, 0}, {{300, 0}, {600, 0}, {900, 0}}, "10.79", "13.80"},
        {"mur plus long que la maison", 700, 1600, {3, 1}, {1, 1}, {1, 0},
         {{320, 0}, {640, 0}, {960, 0}, {1280, 0}}, "13.29", "11.30"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        FenêtreCanevasEssai f;
        MèneDialogues dialogues;
        const ModèlePlan& plan = f.étude.plan;
        Types t;
        dialogues.bibliothèque = [&t](Frm_Coefficient_U_Calcul& u) { ChoisitLesTypes(u, t); };
        const int n1 = c.surLeMur1.fenêtres, p1 = c.surLeMur1.portesFenêtres;
        dialogues.murs << Paroi(t, t.mur, n1, p1) << Paroi(t, t.mur) << Paroi(t, t.mur) << Paroi(t, t.mur)
                       << Paroi(t, t.cloison, 0, 1, QStringLiteral("0.20"));

        f.fenêtre.boutonBarre(BoutonBarre::MurExtérieur)->click();
        if (c.mur1 == 1200) {
            // Une seule chaîne autour de la maison, fermée sur son départ.
            for (const QPointF& p : {QPointF(0, 0), QPointF(1200, 0), QPointF(1200, 500), QPointF(0, 500),
                                     QPointF(0, 0)})
                f.clic(p.x(), p.y());
            f.clic(0, 0, Qt::RightButton);
        } else {
            // Le mur du haut d'un trait jusqu'au bout de la clôture, puis le reste de la maison.
            f.clic(0, 0);
            f.clic(c.mur1, 0);
            f.clic(c.mur1, 0, Qt::RightButton);
            f.fenêtre.boutonBarre(BoutonBarre::MurExtérieur)->click();
            for (const QPointF& p : {QPointF(1200, 0), QPointF(1200, 500), QPointF(0, 500), QPointF(0, 0)})
                f.clic(p.x(), p.y());
            f.clic(0, 0, Qt::RightButton);
        }
        f.fenêtre.boutonBarre(BoutonBarre::Cloison)->click();
        f.clic(c.cloison, 0);
        f.clic(c.cloison, 500);
        f.clic(c.cloison, 500, Qt::RightButton);
        ASSERT_EQ(plan.nombreObjets(), 5);
        ASSERT_EQ(dialogues.mursMenés, 5);
        ASSERT_EQ(dialogues.bibliothèquesMenées, 1);
        ASSERT_FALSE(t.porteFenêtre.entrée.isEmpty());
        EXPECT_NEAR(plan.ObjetX2.at(1).nombre(), c.mur1, 1e-9);

        // Le séjour et la chambre, chacun un rectangle fermé d'un clic droit, Ctrl tenu,
        // nommés dans leur dialogue.
        for (const auto& [nom, x1, x2] : {std::tuple{QStringLiteral("Séjour"), 0.0, c.cloison},
                                         std::tuple{QStringLiteral("Chambre"), c.cloison, 1200.0}}) {
            const QString n = nom;
            dialogues.pièces << [n](Frm_PiecesIdentification& p) { Tape(p.nom()->lineEdit(), n); };
            f.fenêtre.boutonBarre(BoutonBarre::Surface)->click();
            QTest::keyClick(f.canevas(), Qt::Key_Control);
            f.clic(x1, 0);
            f.clic(x2, 500, Qt::RightButton);
        }
        f.touche(Qt::Key_Escape);
        ASSERT_EQ(dialogues.piècesMenées, 2);

        // Les marques du mur du haut, là où le plan les montre.
        for (const QPointF& m : c.marques)
            EXPECT_TRUE(PeintEn(f, m.x(), m.y(), Couleurs::Rouge, 4)) << m.x();

        // Les lignes de chaque pièce, faites à la main : côté haut (ses baies du mur 1, puis
        // son morceau du mur 1 moins elles), côté de la cloison (rien : à la même
        // température, ni la porte-fenêtre ni les 5 m × 2.50 moins elle ne comptent), côté
        // bas (son morceau du mur 3), côté extérieur (5 m du mur 2 ou 4).
        const double a = t.fenêtre.surface, pf = t.porteFenêtre.surface;
        const Ligne cloison = {t.cloison.entrée, Surface(5 * Hauteur - pf)};
        const Ligne bout = {t.mur.entrée, Surface(5 * Hauteur)};
        const auto haut = [&](const Baies& b, double longueur) {
            QList<Ligne> l;
            if (b.portesFenêtres > 0)
                l << Ligne{t.porteFenêtre.entrée, Surface(b.portesFenêtres * pf)};
            if (b.fenêtres > 0)
                l << Ligne{t.fenêtre.entrée, Surface(b.fenêtres * a)};
            l << Ligne{t.mur.entrée, Surface(longueur * Hauteur - b.fenêtres * a - b.portesFenêtres * pf)};
            return l;
        };
        const double séjour = c.cloison / 100, chambre = 12 - séjour;
        const QList<Ligne> attenduSéjour =
            haut(c.séjour, séjour) + QList<Ligne>{{t.mur.entrée, Surface(séjour * Hauteur)}, bout};
        const QList<Ligne> attenduChambre =
            haut(c.chambre, chambre) + QList<Ligne>{bout, {t.mur.entrée, Surface(chambre * Hauteur)}};
        if (std::abs(a - 1.20) < 1e-9 && std::abs(pf - 3.01) < 1e-9) {
            EXPECT_EQ(attenduSéjour.value(2).surface, QString::fromLatin1(c.murSéjour));
            EXPECT_EQ(attenduChambre.value(int(c.chambre.portesFenêtres > 0) + int(c.chambre.fenêtres > 0)).surface,
                      QString::fromLatin1(c.murChambre));
            EXPECT_EQ(cloison.surface, QStringLiteral("9.49"));
        }
        EXPECT_EQ(LignesDesMurs(f, dialogues, t, séjour * 50, 250), attenduSéjour);
        EXPECT_EQ(LignesDesMurs(f, dialogues, t, c.cloison + chambre * 50, 250), attenduChambre);
        EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
        EXPECT_TRUE(f.messages.textes().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
    }
}

// La maison tracée après le choix du site (comme le garde le dernier site d'une étude) :
// le séjour, identifié le premier, longe seul le mur du haut et ne compte que ses deux baies
// dont la marque est devant lui ; la chambre tracée et identifiée ensuite prend celle dont
// la marque est devant elle. Une porte
// d'entrée pleine, saisie dans la feuille des coefficients U avant d'y choisir les parois
// (aucune porte n'est livrée), est posée dans le mur du bas : sa marque, au milieu du mur
// (6 m de son premier bout, en (600, 500)), est devant le séjour. Rend la perte que le
// dialogue de chaque pièce montrait en se fermant.
QStringList TraceLaMaisonPièceAprèsPièce(FenêtreCanevasEssai& f, MèneDialogues& dialogues, Types& t)
{
    ÉcritFicheMétéo(f.dossier, QStringLiteral("Auvergne-Rhône-Alpes/Isère/Grenoble.met"),
                    QStringLiteral("Grenoble\t38185\t38000\t38\t45.19\t5.72\t212\tIsère\tAuvergne-Rhône-Alpes\t0\r\n"));
    ChoisitLeSite(f, dialogues, QStringLiteral("Auvergne-Rhône-Alpes"), QStringLiteral("Isère"),
                  QStringLiteral("Grenoble"));
    EXPECT_EQ(f.étude.déperditions.températureExtérieure(), QStringLiteral("-11"));
    dialogues.bibliothèque = [&t, &dialogues](Frm_Coefficient_U_Calcul& u) {
        PoseLaPorte(u, dialogues, t);
        ChoisitLesTypes(u, t);
    };
    dialogues.murs << Paroi(t, t.mur, 2, 1) << Paroi(t, t.mur) << ParoiAvecLaPorte(t, t.mur) << Paroi(t, t.mur)
                   << Paroi(t, t.cloison, 0, 1, QStringLiteral("0.20"));
    f.fenêtre.boutonBarre(BoutonBarre::MurExtérieur)->click();
    for (const QPointF& p : {QPointF(0, 0), QPointF(1200, 0), QPointF(1200, 500), QPointF(0, 500), QPointF(0, 0)})
        f.clic(p.x(), p.y());
    f.clic(0, 0, Qt::RightButton);
    f.fenêtre.boutonBarre(BoutonBarre::Cloison)->click();
    f.clic(700, 0);
    f.clic(700, 500);
    f.clic(700, 500, Qt::RightButton);
    EXPECT_EQ(dialogues.mursMenés, 5);

    // Chaque pièce identifiée dans son dialogue, qui montre sa perte.
    QStringList vues;
    for (const auto& [nom, température, x1, x2] :
         {std::tuple{QStringLiteral("Séjour"), QStringLiteral("20"), 0.0, 700.0},
          std::tuple{QStringLiteral("Chambre"), QStringLiteral("18"), 700.0, 1200.0}}) {
        const QString n = nom, ti = température;
        dialogues.pièces << [n, ti, &t, &vues](Frm_PiecesIdentification& p) {
            Tape(p.nom()->lineEdit(), n);
            Tape(p.boîte(6), ti);
            Choisit(p.plancher(), t.plancher.entrée);
            Tape(p.tauPlancher(), QStringLiteral("0.80"));
            Choisit(p.plafond(), t.plafond.entrée);
            Choisit(p.ventilation(), QStringLiteral("Ventilation simple flux : 30 m3/h"));
            vues << p.boîte(7)->text();
        };
        f.fenêtre.boutonBarre(BoutonBarre::Surface)->click();
        QTest::keyClick(f.canevas(), Qt::Key_Control);
        f.clic(x1, 0);
        f.clic(x2, 500, Qt::RightButton);
    }
    f.touche(Qt::Key_Escape);
    return vues;
}

// La perte que la grille des propriétés montre pour la pièce qui contient (x, y), le total
// de sa feuille des déperditions ouverte par le menu de la grille, et les surfaces de ses
// lignes de baies.
struct PerteMontrée {
    QString grille, feuille;
    QStringList baies;
    QStringList porte; // la ligne de la porte d'entrée : sa surface et sa perte
    QString murDuBas;  // la surface de la ligne du mur qui suit la porte
};

PerteMontrée PerteDeLaPièce(FenêtreCanevasEssai& f, MèneDialogues& dialogues, const Types& t, double x, double y)
{
    PerteMontrée p;
    dialogues.pertes = [&](Frm_Deperditions& d) {
        const Grille& g = *d.vueFeuille()->grille();
        for (int l = DispositionPertes::PremièreLignePerte; l < g.lignes(); ++l) {
            // Une baie de la cloison dit son Tau, et la pièce en face quand il y en a une.
            const QString type = TextesPertes::TypeDeLaLigne(g.texte(l, 0));
            if (type == t.fenêtre.entrée || type == t.porteFenêtre.entrée)
                p.baies << g.texte(l, 5);
            if (g.texte(l, 0) == t.porte.entrée && !t.porte.entrée.isEmpty()) {
                p.porte << g.texte(l, 5) << g.texte(l, 7);
                if (l + 1 < g.lignes() && g.texte(l + 1, 0) == t.mur.entrée)
                    p.murDuBas = g.texte(l + 1, 5);
            }
            if (g.texte(l, 5) == QStringLiteral("Total (W)"))
                p.feuille = g.texte(l, 7);
        }
        d.close();
    };
    f.clic(x, y);
    p.grille = Propriété(f.étude, LignePertes);
    f.pertesParLaGrille();
    dialogues.pertes = {};
    return p;
}

// Le séjour : la grille montre la perte de sa feuille, qui ne compte pas la fenêtre de la
// chambre ; la même que celle que son dialogue montrait, la chambre pas encore tracée.
TEST(BaiesDUnMurPartagé, LeSéjourSansLaBaieDeLaChambreTracéeAprèsLui)
{
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    Types t;
    const QStringList vues = TraceLaMaisonPièceAprèsPièce(f, dialogues, t);
    ASSERT_EQ(vues.size(), 2);
    ASSERT_FALSE(vues[0].isEmpty());

    const PerteMontrée séjour = PerteDeLaPièce(f, dialogues, t, 350, 250);
    EXPECT_EQ(séjour.grille, séjour.feuille);
    EXPECT_EQ(séjour.grille, vues[0]);
    // Ses baies : la porte-fenêtre et une fenêtre du mur du haut, la porte-fenêtre de la
    // cloison.
    EXPECT_EQ(séjour.baies, (QStringList{Surface(t.porteFenêtre.surface), Surface(t.fenêtre.surface),
                                         Surface(t.porteFenêtre.surface)}));
    // La porte d'entrée, choisie dans la grille des baies du mur du bas, compte dans la perte
    // du séjour (20 °C, Grenoble −11 °C, Tau 1.00 du mur extérieur) sur une ligne qui porte
    // son U et sa surface hors tout : 1.00 × 2.15 = 2.15 m², 1.00 × 1.70 × 2.15 × (20 + 11)
    // = 113.305, 113 W ; le morceau du mur du bas qui la suit perd sa surface :
    // 7 × 2.50 − 2.15 = 15.35 m².
    EXPECT_EQ(t.porte.entrée, PorteDEntrée::Entrée);
    EXPECT_EQ(séjour.porte, (QStringList{QStringLiteral("2.15"), QStringLiteral("113")}));
    EXPECT_EQ(séjour.murDuBas, QStringLiteral("15.35"));
    // La chambre ne la compte pas.
    EXPECT_TRUE(PerteDeLaPièce(f, dialogues, t, 950, 250).porte.isEmpty());
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

// La chambre effacée du plan (choisie d'un clic, touche Suppr, « Oui ») : la fenêtre dont la
// marque était devant elle ne passe pas au séjour, qui n'est pas devant elle, et il n'en
// parle pas ; la perte qu'il garde est celle de sa feuille, la même que quand il longeait
// seul le mur, sans qu'on rouvre son dialogue.
TEST(BaiesDUnMurPartagé, LaChambreEffacéeNeDonnePasSaFenêtreAuSéjour)
{
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    Types t;
    const QStringList vues = TraceLaMaisonPièceAprèsPièce(f, dialogues, t);
    ASSERT_EQ(vues.size(), 2);
    ASSERT_FALSE(vues[0].isEmpty());

    f.clic(950, 250);
    ASSERT_FALSE(f.étude.plan.ObjetPièce.at(f.étude.plan.ObjetSélectionné).isEmpty());
    f.messages.vide();
    f.messages.prévoit(RéponseMessage::Oui);
    f.touche(Qt::Key_Delete);
    QApplication::processEvents();
    int pièces = 0;
    for (int k = 1; k < f.étude.plan.IndiceObjetEnCours(); ++k)
        pièces += f.étude.plan.ObjetType.at(k).texte() == QStringLiteral("Surface");
    ASSERT_EQ(pièces, 1);

    // La perte gardée dans les données du séjour, avant qu'on le choisisse : celle de son
    // dialogue quand il était seul le long du mur.
    int séjourK = 0;
    for (int k = 1; k < f.étude.plan.IndiceObjetEnCours(); ++k)
        if (f.étude.plan.ObjetType.at(k).texte() == QStringLiteral("Surface"))
            séjourK = k;
    const std::optional<DonnéesPièce> données = LitDonnéesPièce(f.étude.plan.ObjetPièceDonnées.at(séjourK));
    ASSERT_TRUE(données.has_value());
    EXPECT_EQ(données->pertes, vues[0]);

    const PerteMontrée séjour = PerteDeLaPièce(f, dialogues, t, 350, 250);
    EXPECT_EQ(séjour.grille, séjour.feuille);
    EXPECT_EQ(séjour.grille, vues[0]);
    EXPECT_EQ(séjour.baies, (QStringList{Surface(t.porteFenêtre.surface), Surface(t.fenêtre.surface),
                                         Surface(t.porteFenêtre.surface)}));
    // La question de l'effacement, et rien d'autre.
    EXPECT_EQ(f.messages.textes().size(), 1) << f.messages.textes().join(u'\n').toStdString();
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

} // namespace essai_baies_mur_partage
