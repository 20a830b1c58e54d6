// Un appartement de six pièces dont le dessin s'ouvre au démarrage, dans la vraie fenêtre
// principale hors écran : le séjour, la chambre, la salle de bains, le cellier et le WC sur
// le carrelage livré « Carrelage 10 - chape 50 - PSE 80 - sous-sol », l'entrée chauffée par
// un radiateur (sans type de plancher) ; le site à −10 °C. « Plancher chauffant » coché, le
// collecteur posé contre le mur du séjour et du cellier, puis une boucle par pièce tracée
// par la commande des tubes, chacune nommée dans son dialogue : celle du séjour y reste,
// les autres partent du cellier, celle du cellier passe par la chambre et y revient. Le
// calcul lancé par le bouton de la barre d'outils, ses feuilles et sa récapitulation lues
// comme la personne les voit :
// - l'eau donne à chaque tronçon depuis la température où elle y entre : au débit le plus
//   bas, la boucle du cellier ne donne pas plus que ce que son eau porte, ni à la chambre
//   qu'elle traverse, ni en tout ;
// - la boucle du séjour, d'un seul tronçon, garde les chiffres qu'elle a toujours eus ;
// - la récapitulation nomme la pièce qui fixe la température de départ ;
// - la boucle du WC effacée, le WC reste dans la récapitulation, ses déperditions dans le
//   total, et la ligne sous le total dit que rien ne le chauffe ; le fichier de remise le
//   porte avec des émissions nulles ; l'entrée, sans plancher chauffant, n'y est pas ;
// - chaque texte de la récapitulation se lit entier dans la fenêtre.

#include "../../floorheating/plan_boucles_essai.h"
#include "fenetre_canevas_essai.h"
#include "mene_dialogues.h"
#include "resultats_boucles_essai.h"

#include "commun/textes_coupes.h"
#include "core/cp1252.h"
#include "core/fichier_texte.h"
#include "core/nombres.h"
#include "editor/barre_outils.h"
#include "floorheating/couches_boucle.h"
#include "floorheating/feuille_boucle.h"
#include "floorheating/planchers_ini.h"
#include "floorheating/recapitulation.h"

#include <QCheckBox>
#include <QDir>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <algorithm>

namespace essai_boucles_eau_et_pieces_chauffees {

namespace {

using namespace FeuilleBoucle;
using essaiBoucles::EffaceLaBoucle;
using essaiBoucles::TraceLaBoucle;

const QString CarrelageSousSol = QStringLiteral("Carrelage 10 - chape 50 - PSE 80 - sous-sol");

// Les pièces de l'appartement (unités du plan : le centimètre), leur température, leurs
// déperditions telles que le programme les garde, leur pas de pose et leur plancher.
struct PièceDuPlan {
    const char* nom;
    double x1, y1, x2, y2;
    const char* température;
    const char* pertes;
    const char* pas;
    bool plancherChauffant;
};
const PièceDuPlan Appartement[] = {
    {"Séjour", 0, 0, 450, 600, "20", "2\u00A0050", "0.20", true},
    {"Chambre", 450, 0, 750, 300, "18", "800", "0.20", true},
    {"Salle de bains", 750, 0, 1000, 300, "22", "600", "0.15", true},
    {"Cellier", 450, 300, 650, 600, "12", "150", "0.20", true},
    {"WC", 650, 300, 800, 600, "18", "450", "0.15", true},
    {"Entrée", 800, 300, 1000, 600, "18", "600", "0.20", false},
};

void PoseLAppartement(ModèlePlan& plan)
{
    for (const PièceDuPlan& p : Appartement) {
        essaiBoucles::Pièce pièce;
        pièce.nom = QString::fromUtf8(p.nom);
        pièce.température = QString::fromUtf8(p.température);
        pièce.pertes = QString::fromUtf8(p.pertes);
        pièce.pas = QString::fromUtf8(p.pas);
        pièce.plancher = p.plancherChauffant ? CarrelageSousSol : QString();
        essaiBoucles::AjoutePièce(plan, p.x1, p.y1, p.x2 - p.x1, p.y2 - p.y1, pièce);
    }
}

// Les allers et retours verticaux d'un serpentin, de x en x, entre yA et yB, le premier
// vers yB.
QList<QPointF> Passes(const QList<double>& xs, double yA, double yB)
{
    QList<QPointF> p;
    bool versB = true;
    for (double x : xs) {
        p << QPointF(x, versB ? yA : yB) << QPointF(x, versB ? yB : yA);
        versB = !versB;
    }
    return p;
}

// Les boucles, tracées du collecteur (contre le mur du séjour et du cellier, x = 450, de
// y = 330 à 440), chacune revenant à son premier point : le séjour y reste ; les autres
// partent du cellier et y reviennent.
struct BoucleTracée {
    QString nom;
    QList<QPointF> tube;
};

QList<BoucleTracée> Boucles()
{
    // Le séjour : neuf allers et retours de 5.20 m, de x = 50 à x = 370.
    QList<QPointF> séjour{{445, 345}, {415, 345}, {415, 20}, {50, 20}};
    séjour << Passes({50, 90, 130, 170, 210, 250, 290, 330, 370}, 60, 580).mid(1);
    séjour[4] = QPointF(50, 580);
    séjour << QPointF(395, 580) << QPointF(395, 430) << QPointF(445, 430);
    // La chambre : monte du cellier, cinq allers et retours, redescend au cellier.
    QList<QPointF> chambre{{510, 360}, {510, 45}, {735, 45}};
    chambre << Passes({735, 695, 655, 615, 575}, 65, 200).mid(1);
    chambre[3] = QPointF(735, 200);
    chambre << QPointF(540, 200) << QPointF(540, 360);
    // La salle de bains : par le haut de la chambre, six allers et retours, et le retour le
    // long du haut de la chambre.
    QList<QPointF> salleDeBains{{465, 345}, {465, 12}, {985, 12}};
    salleDeBains << Passes({985, 945, 905, 865, 825, 785}, 55, 280).mid(1);
    salleDeBains[3] = QPointF(985, 280);
    salleDeBains << QPointF(785, 25) << QPointF(495, 25) << QPointF(495, 345);
    // Le cellier : un crochet dans la chambre, puis quatre allers et retours dans le cellier.
    const QList<QPointF> cellier{{455, 400}, {560, 400}, {560, 230}, {720, 230}, {720, 265}, {590, 265},
                                 {590, 385}, {635, 385}, {635, 430}, {470, 430}, {470, 460}, {635, 460},
                                 {635, 490}, {470, 490}, {470, 520}, {635, 520}, {635, 545}, {455, 545}};
    // Le WC : par le bas du cellier, trois allers et retours.
    const QList<QPointF> wc{{470, 560}, {670, 560}, {670, 320}, {705, 320}, {705, 540},
                            {740, 540}, {740, 320}, {775, 320}, {775, 590}, {470, 590}};
    return {{QStringLiteral("Séjour"), séjour},
            {QStringLiteral("Chambre"), chambre},
            {QStringLiteral("Salle de bains"), salleDeBains},
            {QStringLiteral("Cellier"), cellier},
            {QStringLiteral("WC"), wc}};
}

// « Plancher chauffant » coché, le collecteur, puis les boucles.
void TraceLesBoucles(FenêtreCanevasEssai& f, MèneDialogues& dialogues)
{
    auto* plancherChauffant = f.fenêtre.findChild<QCheckBox*>(QStringLiteral("Check1"));
    ASSERT_NE(plancherChauffant, nullptr);
    QTest::mouseClick(plancherChauffant, Qt::LeftButton);
    ASSERT_TRUE(plancherChauffant->isChecked());
    f.fenêtre.boutonBarre(BoutonBarre::Collecteur)->click();
    f.clic(450, 330);
    f.clic(450, 440);
    f.touche(Qt::Key_Escape);
    for (const BoucleTracée& b : Boucles())
        ASSERT_NO_FATAL_FAILURE(TraceLaBoucle(f, dialogues, b.tube, b.nom));
    ASSERT_EQ(f.étude.plan.NombreBoucles, 5);
}

// La part vers le haut du carrelage de l'étude, tel que le calcul le prend.
float PartVersLeHaut(const DossierEssai& dossier)
{
    const QList<EnregistrementPlanchersIni> planchers = LitPlanchersIni(dossier.lit(QStringLiteral("Planchers.ini")));
    const EnregistrementPlanchersIni* carrelage = TrouvePlancher(planchers, CarrelageSousSol);
    EXPECT_NE(carrelage, nullptr);
    CôtésCouches côtés;
    if (carrelage) {
        Grille couches = FeuilleCouchesBoucle(*carrelage);
        EXPECT_EQ(CalculRésistanceBoucle(couches, &côtés), IssueCouches::Calculé);
    }
    return côtés.s;
}

// Ce que l'eau de chaque boucle calculée donne, refait depuis sa feuille : chaque tronçon ne
// donne pas plus que 1.163 × débit × (son entrée − sa température équivalente), ce que l'eau
// porte au-dessus de celle-ci, et la boucle pas plus que 1.163 × débit × (départ − la plus
// basse des températures équivalentes de ses tronçons) ; l'entrée d'un tronçon est la sortie
// du précédent. (Un demi-watt par tronçon : les émissions se montrent en watts entiers.)
void LEauNeDonnePasPlusQuElleNePorte(const essaiBoucles::RésultatsMontrés& r, float s)
{
    for (int i = 0; i + 1 < r.feuilles.size(); ++i) {
        if (!r.résolues.value(i))
            continue;
        const Grille& f = r.feuilles[i];
        SCOPED_TRACE(r.onglets[i].toStdString());
        const double eau = 1.163 * NombreCase(f, LigneDébit, ColonneValeurDroite);
        double total = 0, plusBasse = 1e9;
        for (int l = PremierTronçon; l <= DernierTronçon(f); ++l) {
            const double Teq = NombreCase(f, l, ColTa) * s + (1 - s) * NombreCase(f, l, ColTaSous);
            plusBasse = std::min(plusBasse, Teq);
            EXPECT_LE(NombreCase(f, l, ColÉmTotale), eau * (NombreCase(f, l, ColEntrée) - Teq) + 0.5) << l;
            if (l > PremierTronçon) {
                EXPECT_EQ(f.texte(l, ColEntrée), f.texte(l - 1, ColSortie)) << l;
            }
            total += NombreCase(f, l, ColÉmTotale);
        }
        EXPECT_EQ(NombreCase(f, LigneÉmissionTotale, ColonneValeurDroite), total);
        EXPECT_LE(total, eau * (NombreCase(f, LigneDépart, ColonneValeur) - plusBasse)
                             + 0.5 * (DernierTronçon(f) - PremierTronçon + 1));
    }
}

// Les textes d'un tronçon : pièce, entrée, émission vers le haut, émission totale, sortie.
QStringList Tronçon(const Grille& f, int l)
{
    return {f.texte(l, ColPièce), f.texte(l, ColEntrée), f.texte(l, ColÉmHaute), f.texte(l, ColÉmTotale),
            f.texte(l, ColSortie)};
}

// Les lignes du fichier de remise, relu comme un autre programme de la suite le relit.
QStringList FichierDeRemise(const DossierEssai& dossier)
{
    return DécoupeLignes(DécodeTexteFichier(dossier.lit(QStringLiteral("BoîteAuxLettresPlanchers.txt"))));
}

} // namespace

// Les cinq boucles calculées : le séjour, la salle de bains et le WC partent à 300 kg/h ;
// le cellier reçoit déjà des tubes qui le traversent plus que ses 150 W : sa boucle reste
// au débit le plus bas, 10 kg/h.
// Carrelage sur sous-sol : s = 0.978 ; au pas de 0.20 m, R = 0.60187 m.K/W, au pas de
// 0.15 m, R = 0.62521 m.K/W ; Teq = Ta × 0.978 + 0.022 × (−10) : 11.516 °C au cellier (12 °C),
// 17.384 °C à la chambre et au WC (18 °C), 19.34 °C au séjour, 21.296 °C à la salle de bains.
// Un tronçon de L m prend 1.163 D (entrée − Teq) (1 − 10^−x), x = 0.434 L / (1.163 R D), et
// rend l'eau à entrée − E / (1.163 D).
//
// La température de départ : le WC (450 W pour 4.50 m², 100 W/m²) est la plus chargée des
// pièces qu'aucune boucle d'une autre pièce ne traverse. Sa boucle passe 1.80 m dans le
// cellier, 11.68 m dans le WC au pas de 0.15 m, 1.96 m dans le cellier : à 42 °C, l'eau entre
// au WC à 41.74 °C et lui donne 442.75 W, 433.01 W vers le haut ; à 43 °C, 460.78 W, 450.64 W
// vers le haut, plus que ses 450 W : 42 °C.
//
// Le séjour, d'un seul tronçon de 59.84 m à 300 kg/h depuis 42 °C : x = 0.434 × 59.84 /
// (1.163 × 0.60187 × 300) = 0.12367, 10^−x = 0.75219 ; E = 348.9 × 22.66 × 0.24781
// = 1 959.2 W, 1 916.1 vers le haut, 43.1 vers le bas ; sortie 42 − 1 959.2 / 348.9
// = 36.38 °C, celle que le calcul a toujours donnée à une boucle d'un seul tronçon.
//
// Le cellier, à 10 kg/h (11.63 W/K), son eau partie à 42 °C ; elle porte au plus 11.63 ×
// (42 − 11.516) = 354.5 W au-dessus de la plus basse de ses températures équivalentes :
//   cellier 1.93 m : x = 0.11968, 10^−x = 0.7592, E = 11.63 × 30.484 × 0.2408 = 85.4 W,
//     sortie 42 − 85.4 / 11.63 = 34.66 °C ;
//   chambre 4.21 m : x = 0.2610, 10^−x = 0.5482, E = 11.63 × (34.658 − 17.384) × 0.4518
//     = 90.8 W (au plus 200.9 W depuis 34.66 °C), sortie 26.85 °C ;
//   cellier 11.90 m : x = 0.7378, 10^−x = 0.1829, E = 11.63 × (26.854 − 11.516) × 0.8171
//     = 145.8 W (au plus 178.4 W), sortie 14.32 °C ;
//   en tout 321.9 W, sous les 354.5 W. Calculés chacun depuis 42 °C, la chambre aurait reçu
//   129.3 W et le second tronçon du cellier 289.7 W : 504.4 W, plus que l'eau n'en porte.
//
// La boucle du WC effacée : la salle de bains (600 W pour 7.50 m², 80 W/m²) fixe la
// température de départ. Sa boucle passe 0.45 m dans le cellier et 5.74 m dans la chambre
// avant ses 18.56 m au pas de 0.15 m : à 43 °C, l'eau y entre à 42.24 °C et lui donne
// 595.76 W, 582.65 W vers le haut ; à 44 °C, 609.66 W vers le haut, plus que ses 600 W :
// 43 °C. Le WC garde sa ligne : 4.50 m², 18 °C, 450 W, « aucune boucle » ; le total des
// pièces le compte, 54.00 m² (l'entrée, sans plancher chauffant, n'y est pas) et 2 050 + 800
// + 600 + 150 + 450 = 4 050 W.
//
// Sous le total des pièces. Ce qui manque à la pièce qui fixe la température de départ vient
// du degré près : un degré de plus donnerait au WC 450.64 − 433.01 = 17.63 W, « 18 W » ; ses
// 450 − 433 = 17 W tiennent dessous, ce n'est pas un vrai manque. De même la salle de bains à
// 43 °C : 609.66 − 582.65 = 27.01 W, « 27 W », pour 600 − 583 = 17 W.
// La chambre : sa boucle part du cellier, passe 14.47 m dans la chambre et revient au
// cellier ; à 42 °C et 15 kg/h, la feuille montre Qt 343 W, 292 W vers le haut dans la
// chambre, sortie 22.34 °C : un kg/h de plus porte 1.163 × (42 − 22.34) = 22.86 W, dont la
// part de la chambre, 292 / 343 : 19.46 W, « 19 W », pour les 2 W qui lui manquent (1.163 ×
// la chute, 23 W, compterait ce que l'eau donne au cellier et vers le bas). La boucle du WC
// effacée, à 43 °C et 12 kg/h : 1.163 × (43 − 20.70) × 263 / 311 = 21.93 W, « 22 W », pour
// 11 W. Le cellier, au débit le plus bas, reçoit 150 + 352 = 502 W vers le haut (150 + 177 =
// 327 W sans la boucle du WC) : la phrase des kg/h ne dit pas « jamais », elle le nomme.
TEST(BouclesEauEtPiècesChauffées, AppartementDeSixPièces)
{
    FenêtreCanevasEssai f({}, essaiBoucles::DessinÉtude(PoseLAppartement, QStringLiteral("-10")));
    MèneDialogues dialogues;
    EXPECT_TRUE(f.messages.textes().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
    f.messages.vide();
    ASSERT_NO_FATAL_FAILURE(TraceLesBoucles(f, dialogues));
    const float s = PartVersLeHaut(f.dossier);
    EXPECT_FLOAT_EQ(s, 0.978f);

    const QString départFixé = QStringLiteral(
        "Température de départ de toutes les boucles : %1 °C, fixée par la pièce « %2 » (la plus chargée par m², "
        "d'abord parmi les pièces qu'aucune boucle d'une autre pièce ne traverse) : la plus haute, de degré en degré "
        "depuis 50 °C, à laquelle ses boucles ne lui donnent pas plus que ce qui lui manque. Les autres boucles "
        "partent à cette température et baissent leur débit là où elles donneraient trop.");
    const QString wcSansBoucle = QStringLiteral(
        "La pièce « WC » a un plancher chauffant choisi mais aucune boucle : rien ne la chauffe, ses 450 W de "
        "déperditions ne sont pas couverts ; le total des pièces les compte, et le fichier de remise "
        "« BoîteAuxLettresPlanchers.txt » la porte avec des émissions nulles.");
    const struct {
        const char* nom;
        bool wcEffacé;
        QString départ, pièce; // la température de départ et la pièce qui la fixe
        QStringList pièces;    // les lignes du tableau des pièces
        QStringList wc;        // la ligne du WC, colonnes 1 à 7
        QStringList total;     // la ligne des totaux, colonnes 1 à 7
        // Les pièces à qui les boucles donnent moins que leurs déperditions, de plus que leur
        // pas : le nom, ce qu'elles reçoivent vers le haut, leurs déperditions, ce qui manque.
        QList<QStringList> manques;
        // La chambre, à qui il manque moins que le pas de son débit : ce qui lui manque, et ce
        // pas, sa part vers le haut de 1.163 W par kelvin de la chute de température de sa
        // boucle ; les chiffres de sa feuille pris à la main : débit, Qt de la boucle, Qh de
        // son tronçon dans la chambre, sortie du dernier tronçon.
        QString manqueChambre, pasChambre;
        QStringList feuilleChambre;
        // Ce que le cellier, au débit le plus bas, reçoit de plus que ses 150 W.
        QString plusAuCellier;
        // La pièce qui fixe la température de départ : ce qui lui manque, et ce qu'un degré de
        // plus au départ lui donnerait.
        QString manqueDépart, pasDépart;
    } cas[] = {
        {"les cinq boucles", false, "42.00", "WC", {"Séjour", "Chambre", "Salle de bains", "Cellier", "WC"},
         {"WC", "4.50", "18", "450", "433", "10", "443"},
         {"Total : ", "54.00", "", "4\u00A0050", "4\u00A0205", "93", "4\u00A0298"},
         {{"Séjour", "1\u00A0916", "2\u00A0050", "134"}, {"Salle de bains", "556", "600", "44"}},
         "2", "19", {"15", "343", "292", "22.34"}, "352", "17", "18"},
        {"la boucle du WC effacée", true, "43.00", "Salle de bains", {"Séjour", "Chambre", "Salle de bains", "Cellier", "WC"},
         {"WC", "4.50", "18", "450", "aucune boucle", "aucune boucle", "aucune boucle"},
         {"Total : ", "54.00", "", "4\u00A0050", "3\u00A0700", "82", "3\u00A0782"},
         {{"Séjour", "2\u00A0001", "2\u00A0050", "49"}},
         "11", "22", {"12", "311", "263", "20.70"}, "177", "17", "27"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        if (c.wcEffacé) {
            ASSERT_NO_FATAL_FAILURE(EffaceLaBoucle(f, Boucles()[4].tube[1]));
        }
        // Le calcul, et chaque texte de la récapitulation lu entier dans la fenêtre.
        QString coupés;
        const essaiBoucles::RésultatsMontrés r =
            essaiBoucles::CalculeLesBoucles(f, dialogues, [&](Frm_CalculsBoucles& w, int onglet) {
                if (onglet + 1 < w.onglets()->count())
                    return;
                coupés = ListeTextesCoupés(TextesCoupés(&w) + ZonesCoupéesEnHauteur(&w));
                QDir().mkpath(QStringLiteral(OMBRELIS_ARTEFACTS));
                w.grab().save(QStringLiteral(OMBRELIS_ARTEFACTS "/boucles_appartement_%1.png").arg(c.wcEffacé ? 2 : 1));
            });
        EXPECT_EQ(coupés, QString());
        EXPECT_TRUE(f.messages.textes().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
        f.messages.vide();
        const int boucles = c.wcEffacé ? 4 : 5;
        ASSERT_EQ(r.feuilles.size(), boucles + 1);
        EXPECT_EQ(r.résolues, QList<bool>(boucles, true));
        LEauNeDonnePasPlusQuElleNePorte(r, s);

        // La récapitulation : une ligne par pièce au plancher chauffant, le WC compris, et
        // leurs totaux ; sous le tableau des boucles, la pièce qui fixe la température de départ.
        const Grille& g = r.récapitulation();
        const int T = LigneTotalPièces(g);
        ASSERT_EQ(T, Récapitulation::PremièrePièce + 5);
        QStringList pièces, wc, total;
        for (int l = Récapitulation::PremièrePièce; l < T; ++l) {
            pièces << g.texte(l, 1);
            if (g.texte(l, 1) == QStringLiteral("WC"))
                for (int col = 1; col <= 7; ++col)
                    wc << g.texte(l, col);
        }
        for (int col = 1; col <= 7; ++col)
            total << g.texte(T, col);
        EXPECT_EQ(pièces, c.pièces);
        EXPECT_EQ(wc, c.wc);
        EXPECT_EQ(total, c.total);
        // Sous le total : le WC sans boucle, puis chaque pièce à qui les boucles donnent moins
        // que ses déperditions de plus que son pas ; en une phrase, la chambre, à qui il manque
        // moins qu'un kg/h d'eau de plus lui donnerait, le cellier nommé parce qu'au débit le
        // plus bas il reçoit plus que ses déperditions ; en une autre, la pièce qui fixe la
        // température de départ, à qui il manque moins qu'un degré de plus au départ.
        const Grille* chambre = r.boucle(QStringLiteral("Chambre"));
        ASSERT_NE(chambre, nullptr);
        EXPECT_EQ((QStringList{chambre->texte(LigneDébit, ColonneValeurDroite),
                               chambre->texte(LigneÉmissionTotale, ColonneValeurDroite),
                               chambre->texte(PremierTronçon + 1, ColÉmHaute),
                               chambre->texte(DernierTronçon(*chambre), ColSortie)}),
                  c.feuilleChambre);
        EXPECT_EQ(chambre->texte(PremierTronçon + 1, ColPièce), QStringLiteral("Chambre"));
        EXPECT_EQ(DernierTronçon(*chambre), PremierTronçon + 2);
        QStringList sousLeTotal;
        if (c.wcEffacé)
            sousLeTotal << wcSansBoucle;
        for (const QStringList& m : c.manques)
            sousLeTotal << QStringLiteral("« %1 » : les boucles lui donnent %2 W vers le haut (Qh) des %3 W de ses "
                                          "déperditions ; %4 W manquent.")
                               .arg(m[0], m[1], m[2], m[3]);
        sousLeTotal << QStringLiteral("À « Chambre » (%1 W), il manque moins que ce qu'un kg/h d'eau de plus lui "
                                      "donnerait (sa part vers le haut des 1.163 W par kelvin de la chute de température "
                                      "de sa boucle, ici %2 W) : le débit se cherche au kg/h près, sans donner à une "
                                      "pièce plus que ce qui lui manque, sauf à « Cellier » (%3 W de plus que ses "
                                      "déperditions, au débit le plus bas, 10 kg/h).")
                           .arg(c.manqueChambre, c.pasChambre, c.plusAuCellier);
        sousLeTotal << QStringLiteral("À « %1 » (%2 W), qui fixe la température de départ, il manque moins que ce qu'un "
                                      "degré de plus au départ lui donnerait (ici %3 W vers le haut) : la température de "
                                      "départ se cherche de degré en degré, sans jamais donner à cette pièce plus que ce "
                                      "qui lui manque.")
                           .arg(c.pièce, c.manqueDépart, c.pasDépart);
        EXPECT_EQ(QString(g.texte(T + 1, 0)).replace(u'\n', u' '), sousLeTotal.join(u' '));
        const int TB = T + 4 + boucles;
        ASSERT_EQ(g.texte(TB, 1), QStringLiteral("Total : "));
        EXPECT_EQ(QString(g.texte(TB + 2, 0)).replace(u'\n', u' '), départFixé.arg(c.départ, c.pièce));
        for (int i = 0; i < boucles; ++i)
            EXPECT_EQ(r.feuilles[i].texte(LigneDépart, ColonneValeur), c.départ) << i;

        // Le fichier de remise : une fiche par pièce au plancher chauffant, le WC avec ses
        // déperditions et des émissions nulles quand rien ne le chauffe, puis le total.
        const QStringList remise = FichierDeRemise(f.dossier);
        ASSERT_EQ(remise.size(), 6 * 6) << remise.join(u'|').toStdString();
        const auto guillemets = [](const QString& t) { return u'"' + t + u'"'; };
        const QStringList fiche = remise.mid(6 * 4, 6);
        EXPECT_EQ(fiche, (QStringList{guillemets(QStringLiteral("WC 4.50 18")), guillemets(QStringLiteral("450")),
                                      guillemets(c.wcEffacé ? QStringLiteral("0") : QStringLiteral("433")),
                                      guillemets(c.wcEffacé ? QStringLiteral("0") : QStringLiteral("10")),
                                      guillemets(QStringLiteral("5")),
                                      guillemets(c.wcEffacé ? QStringLiteral("0") : QStringLiteral("443"))}));
        EXPECT_EQ(remise.mid(6 * 5, 2),
                  (QStringList{guillemets(QStringLiteral("Total :  54.00 ")), guillemets(c.total[3])}));
        EXPECT_FALSE(remise.join(u'|').contains(QStringLiteral("Entrée")));

        if (c.wcEffacé)
            continue;
        // Le séjour, d'un seul tronçon à 300 kg/h : ses chiffres de toujours.
        const Grille* séjour = r.boucle(QStringLiteral("Séjour"));
        ASSERT_NE(séjour, nullptr);
        EXPECT_EQ(séjour->texte(LigneDébit, ColonneValeurDroite), QStringLiteral("300"));
        EXPECT_EQ(DernierTronçon(*séjour), PremierTronçon);
        EXPECT_EQ(Tronçon(*séjour, PremierTronçon),
                  (QStringList{"Séjour", "42.00", "1\u00A0916", "1\u00A0959", "36.38"}));
        EXPECT_EQ(séjour->texte(PremierTronçon, ColÉmBasse), QStringLiteral("43"));
        // Le WC fixe la température de départ : à 42 °C, 433 W de ses 450 W.
        const Grille* wcBoucle = r.boucle(QStringLiteral("WC"));
        ASSERT_NE(wcBoucle, nullptr);
        EXPECT_EQ(Tronçon(*wcBoucle, PremierTronçon + 1), (QStringList{"WC", "41.74", "433", "443", "40.47"}));
        EXPECT_EQ(wcBoucle->texte(LigneDéficit, ColonneValeur), QStringLiteral("17"));
        // Le cellier au débit le plus bas : chaque tronçon depuis l'eau qu'il reçoit.
        const Grille* cellier = r.boucle(QStringLiteral("Cellier"));
        ASSERT_NE(cellier, nullptr);
        EXPECT_EQ(cellier->texte(LigneDébit, ColonneValeurDroite), QStringLiteral("10"));
        ASSERT_EQ(DernierTronçon(*cellier), PremierTronçon + 2);
        EXPECT_EQ(Tronçon(*cellier, PremierTronçon), (QStringList{"Cellier", "42.00", "84", "85", "34.66"}));
        EXPECT_EQ(Tronçon(*cellier, PremierTronçon + 1), (QStringList{"Chambre", "34.66", "89", "91", "26.85"}));
        EXPECT_EQ(Tronçon(*cellier, PremierTronçon + 2), (QStringList{"Cellier", "26.85", "143", "146", "14.32"}));
        EXPECT_EQ(cellier->texte(LigneÉmissionTotale, ColonneValeurDroite), QStringLiteral("322"));
        EXPECT_TRUE(cellier->texte(LigneRemarques, 0).simplified().contains(
            QStringLiteral("Débit au plus bas (10 kg/h) : à la température de départ de 42.00 °C, la boucle donne "
                           "encore à la pièce « Cellier » plus que ce qui lui manque")));
    }
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

} // namespace essai_boucles_eau_et_pieces_chauffees
