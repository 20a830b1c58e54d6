// Les boucles d'un appartement de 10 m × 6 m tracé comme on le trace, dans la vraie fenêtre
// principale hors écran : les murs extérieurs en une chaîne, la cloison du séjour, puis
// celle qui sépare le bureau de la chambre, leurs parois prises dans la bibliothèque livrée ;
// le site à Beaujeu-Saint-Vallier-Pierrejux-et-Quitteur ; « Plancher chauffant » coché, le
// séjour, le bureau et la chambre nommés dans leur dialogue, sur le carrelage livré ; le
// collecteur dans le séjour, contre la cloison ; une boucle par pièce, tracée par la
// commande des tubes. Le calcul lancé par le bouton de la barre d'outils, ses feuilles et sa
// récapitulation lues comme la personne les voit :
// - la boucle du bureau qui passe dans la chambre et revient dans le bureau, ou qui sort de
//   la maison et y revient, est jugée sur toute son émission vers le haut dans le bureau :
//   la température de départ est la plus haute à laquelle ses deux tronçons du bureau
//   ensemble ne donnent pas plus que ce qui lui manque ; le bureau n'a pas d'excès ;
// - aucune pièce n'a d'excès : le séjour et la chambre, qui reçoivent les tronçons des
//   autres boucles, baissent leur débit jusqu'à ce qu'il ne leur manque presque plus rien ;
// - les boucles tracées dans un autre ordre donnent, boucle par boucle, les mêmes chiffres
//   sur chaque feuille et dans la récapitulation.

#include "fenetre_canevas_essai.h"
#include "mene_dialogues.h"
#include "murs_exterieurs_essai.h"
#include "parois_livrees_essai.h"
#include "resultats_boucles_essai.h"
#include "site_essai.h"

#include "core/nombres.h"
#include "editor/barre_outils.h"
#include "floorheating/catalogue_tubes.h"
#include "floorheating/couches_boucle.h"
#include "floorheating/emission_boucle.h"
#include "floorheating/feuille_boucle.h"
#include "floorheating/planchers_ini.h"
#include "floorheating/recapitulation.h"

#include <QCheckBox>
#include <QMap>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>

namespace essai_boucles_ordre_et_sorties {

namespace {

using namespace FeuilleBoucle;
using namespace ParoisLivrées;
using essaiBoucles::EffaceLaBoucle;
using essaiBoucles::TraceLaBoucle;

const QString Carrelage = QStringLiteral("Carrelage 10 - chape 50 - PSE 30");

// Le dialogue d'une pièce : son nom et sa température, ses parois, et le carrelage livré
// comme plancher chauffant (pris pour l'étude par le « + » de la liste pour la première).
std::function<void(Frm_PiecesIdentification&)> PièceChauffée(const Types& t, const QString& nom,
                                                             const QString& température, bool prendLePlancher)
{
    const auto pièce = Pièce(t, nom, température);
    return [pièce, prendLePlancher](Frm_PiecesIdentification& d) {
        pièce(d);
        if (prendLePlancher)
            QTest::mouseClick(d.boutonTypesPlancher(), Qt::LeftButton);
        Choisit(d.typePlancher(), Carrelage);
    };
}

// L'appartement : la chaîne des murs extérieurs, 10 m × 6 m ; la cloison du séjour à 4 m,
// puis celle du bureau (en haut) et de la chambre (en bas) à 3 m ; le site ; « Plancher
// chauffant » ; les trois pièces ; le collecteur contre la cloison, dans le séjour.
void TraceLAppartement(FenêtreCanevasEssai& f, MèneDialogues& dialogues, Types& t)
{
    using namespace CommunesAuxLongsNoms;
    dialogues.bibliothèque = [&t](Frm_Coefficient_U_Calcul& u) { ChoisitLesTypes(u, t); };
    dialogues.murs << Paroi(t, t.mur) << Paroi(t, t.mur) << Paroi(t, t.mur) << Paroi(t, t.mur) << Paroi(t, t.cloison)
                   << Paroi(t, t.cloison);
    TraceLaChaîneEtLaCloison(f, {1000, 600}, 400);
    f.touche(Qt::Key_Escape);
    f.fenêtre.boutonBarre(BoutonBarre::Cloison)->click();
    f.clic(400, 300);
    f.clic(1000, 300);
    f.clic(1000, 300, Qt::RightButton);
    f.touche(Qt::Key_Escape);
    ASSERT_EQ(dialogues.mursMenés, 6);
    ChoisitLeSite(f, dialogues, Région, Département, Commune);
    auto* plancherChauffant = f.fenêtre.findChild<QCheckBox*>(QStringLiteral("Check1"));
    ASSERT_NE(plancherChauffant, nullptr);
    QTest::mouseClick(plancherChauffant, Qt::LeftButton);
    ASSERT_TRUE(plancherChauffant->isChecked());
    dialogues.planchers = CocheLePlancher(Carrelage);
    dialogues.pièces << PièceChauffée(t, QStringLiteral("Séjour"), QStringLiteral("20"), true)
                     << PièceChauffée(t, QStringLiteral("Bureau"), QStringLiteral("20"), false)
                     << PièceChauffée(t, QStringLiteral("Chambre"), QStringLiteral("18"), false);
    TraceLaPièce(f, 0, 0, 400, 600);
    f.touche(Qt::Key_Escape);
    TraceLaPièce(f, 400, 0, 1000, 300);
    f.touche(Qt::Key_Escape);
    TraceLaPièce(f, 400, 300, 1000, 600);
    f.touche(Qt::Key_Escape);
    ASSERT_EQ(dialogues.piècesMenées, 3);
    ASSERT_EQ(dialogues.planchersMenés, 1);
    f.fenêtre.boutonBarre(BoutonBarre::Collecteur)->click();
    f.clic(370, 250);
    f.clic(370, 350);
    f.touche(Qt::Key_Escape);
    ASSERT_TRUE(f.messages.textes().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
}

// Un serpentin de `départ` : des allers et retours horizontaux de x1 à x2, de y en y + pas,
// `allers` fois, le premier vers x2.
QList<QPointF> Serpentin(QPointF départ, double x1, double x2, double y, double pas, int allers)
{
    QList<QPointF> p{départ};
    for (int k = 0; k < allers; ++k) {
        const double yk = y + pas * k;
        const bool versX2 = k % 2 == 0;
        if (k > 0)
            p << QPointF(versX2 ? x1 : x2, yk);
        p << QPointF(versX2 ? x2 : x1, yk);
    }
    return p;
}

// Les boucles, chacune partant du collecteur et y revenant.
// Le séjour : sept allers et retours de haut en bas, de la cloison vers le mur de gauche, et
// le retour le long du mur du bas.
QList<QPointF> BoucleDuSéjour()
{
    QList<QPointF> p{{350, 240}, {350, 30}};
    for (int k = 0; k < 7; ++k) {
        const double x = 310 - 40.0 * k;
        const bool versLeBas = k % 2 == 0;
        p << QPointF(x, versLeBas ? 30 : 570) << QPointF(x, versLeBas ? 570 : 30);
    }
    p << QPointF(70, 590) << QPointF(350, 590) << QPointF(350, 360);
    return p;
}

// La chambre : du collecteur, le long de la cloison, un serpentin de six allers et retours,
// et le retour par le séjour.
QList<QPointF> BoucleDeLaChambre()
{
    QList<QPointF> p = Serpentin({360, 340}, 440, 940, 340, 40, 6);
    p << QPointF(440, 570) << QPointF(380, 570) << QPointF(380, 350);
    return p;
}

// Le bureau : trois allers et retours depuis la cloison de la chambre, puis un passage hors
// du bureau (`dansLaChambre` : un crochet de 30 cm dans la chambre ; sinon 20 cm hors de la
// maison, au-delà du mur de droite), puis deux allers et retours vers le haut, et le retour
// au collecteur le long du mur du haut.
QList<QPointF> BoucleDuBureau(bool dansLaChambre)
{
    QList<QPointF> p{{360, 280}, {940, 280}, {940, 240}, {440, 240}, {440, 200}};
    if (dansLaChambre)
        p << QPointF(960, 200) << QPointF(960, 330) << QPointF(990, 330) << QPointF(990, 160);
    else
        p << QPointF(1020, 200) << QPointF(1020, 160) << QPointF(990, 160);
    p << QPointF(440, 160) << QPointF(440, 120) << QPointF(990, 120) << QPointF(990, 20) << QPointF(370, 20)
      << QPointF(370, 250);
    return p;
}

// Le carrelage de l'étude tel que le calcul le prend, et le tube des boucles : le premier
// tube polyéthylène de 15 à 23 mm, que leur diamètre « Automatique » prend.
struct ConditionsÀLaMain {
    CôtésCouches côtés;
    DonnéesTube tube;
};

ConditionsÀLaMain LitLesConditions(const DossierEssai& dossier)
{
    ConditionsÀLaMain c;
    const QList<EnregistrementPlanchersIni> planchers = LitPlanchersIni(dossier.lit(QStringLiteral("Planchers.ini")));
    const EnregistrementPlanchersIni* carrelage = TrouvePlancher(planchers, Carrelage);
    EXPECT_NE(carrelage, nullptr);
    if (carrelage) {
        Grille couches = FeuilleCouchesBoucle(*carrelage);
        EXPECT_EQ(CalculRésistanceBoucle(couches, &c.côtés), IssueCouches::Calculé);
    }
    const std::optional<DonnéesTube> tube =
        CatalogueTubes::chargeDossierProgramme().tube(QStringLiteral("Polyéthylène"), QStringLiteral("12/16"));
    EXPECT_TRUE(tube.has_value());
    c.tube = tube.value_or(DonnéesTube{});
    return c;
}

// L'émission vers le haut de chaque tronçon de la boucle dans sa pièce principale, l'eau
// partant à T au débit D, refaite à la main d'après sa feuille : chaque tronçon, dans
// l'ordre du tube, depuis la température où l'eau y entre (le départ, puis la sortie du
// tronçon d'avant), Teq = Ta × s + (1 − s) × Ta/s, la résistance du tube au pas du
// tronçon, l'émission de sa longueur ; l'eau en sort à entrée − E / (1.163 D).
QList<double> ÉmissionsDansLaPièce(const Grille& f, float T, float D, const ConditionsÀLaMain& c)
{
    QList<double> émissions;
    const float s = c.côtés.s;
    float entrée = T;
    for (int l = PremierTronçon; l <= DernierTronçon(f); ++l) {
        const float Teq = float(NombreCase(f, l, ColTa)) * s + (1 - s) * float(NombreCase(f, l, ColTaSous));
        const float R = RésistanceTronçon(c.côtés, c.tube, float(NombreCase(f, l, ColPas)));
        const float E = ÉmissionTronçon(D, entrée - Teq, float(NombreCase(f, l, ColLongueur)), R);
        entrée -= E / (1.163f * D);
        if (IndicePièce(f, l) == IndicePièceprincipale(f))
            émissions << double(s * E);
    }
    return émissions;
}

double Somme(const QList<double>& v)
{
    double s = 0;
    for (double x : v)
        s += x;
    return s;
}

// Les pièces des tronçons d'une feuille, dans l'ordre du tube.
QStringList PiècesDesTronçons(const Grille& f)
{
    QStringList p;
    for (int l = PremierTronçon; l <= DernierTronçon(f); ++l)
        p << f.texte(l, ColPièce);
    return p;
}

// Ce que montre le calcul, boucle par boucle et pièce par pièce, sans ce qui suit l'ordre
// du tracé (numéros, rangs des lignes) : la légende de l'onglet sans son numéro, les
// chiffres de la feuille de chaque boucle, chaque ligne de la récapitulation sous le nom
// de sa pièce, et ses deux totaux.
QMap<QString, QStringList> ChiffresParNom(const essaiBoucles::RésultatsMontrés& r)
{
    QMap<QString, QStringList> chiffres;
    for (int i = 0; i + 1 < r.feuilles.size(); ++i) {
        const QString nom = r.onglets[i].section(QStringLiteral(" : "), 0, 0).section(u' ', 2);
        chiffres[QStringLiteral("feuille ") + nom] =
            QStringList{r.onglets[i].section(QStringLiteral(" : "), 1)} + essaiBoucles::ChiffresDeLaFeuille(r.feuilles[i], false);
    }
    const Grille& g = r.récapitulation();
    const int T = LigneTotalPièces(g);
    const auto ligne = [&g](int l, int de, int à) {
        QStringList t;
        for (int c = de; c <= à; ++c)
            t << g.texte(l, c);
        return t;
    };
    for (int l = Récapitulation::PremièrePièce; l < T; ++l)
        chiffres[QStringLiteral("pièce ") + g.texte(l, 1)] = ligne(l, 2, 7);
    chiffres[QStringLiteral("total des pièces")] = ligne(T, 1, 7);
    for (int l = T + 4; l < g.lignes() && !g.texte(l, 0).isEmpty(); ++l)
        chiffres[QStringLiteral("boucle de la pièce ") + g.texte(l, 1)] = ligne(l, 2, 9);
    for (int l = T + 4; l < g.lignes(); ++l)
        if (g.texte(l, 1) == QStringLiteral("Total : "))
            chiffres[QStringLiteral("total des boucles")] = ligne(l, 2, 9);
    return chiffres;
}

} // namespace

// La boucle du bureau quitte le bureau et y revient, par la chambre ou par le dehors : le
// bureau est jugé sur ses deux tronçons ensemble. Chaque tronçon seul, il recevrait bien
// plus que ce qui lui manque avant que la température de départ ne baisse.
TEST(BouclesOrdreEtSorties, LaBoucleDuBureauJugéeSurTousSesTronçonsDansLeBureau)
{
    FenêtreCanevasEssai f([](DossierEssai& d) { CommunesAuxLongsNoms::ÉcritLesFiches(d); });
    MèneDialogues dialogues;
    Types t;
    ASSERT_NO_FATAL_FAILURE(TraceLAppartement(f, dialogues, t));
    ASSERT_NO_FATAL_FAILURE(TraceLaBoucle(f, dialogues, BoucleDuSéjour(), QStringLiteral("Séjour")));
    ASSERT_NO_FATAL_FAILURE(TraceLaBoucle(f, dialogues, BoucleDeLaChambre(), QStringLiteral("Chambre")));
    const ConditionsÀLaMain conditions = LitLesConditions(f.dossier);
    // Le bureau perd 1 013 W. Carrelage : s = 0.946, Teq = 20 × 0.946 + 0.054 × (−4.8)
    // = 18.66 °C (16.75 °C dans la chambre, à 18 °C) ; tube 16 × 2 au pas de 0.20 m :
    // R = 0.6409 m.K/W. À 300 kg/h (348.9 W/K), x = 0.434 L / (1.163 × 0.6409 × 300) ; chaque
    // tronçon prend 348.9 (entrée − Teq) (1 − 10^−x), depuis la température où l'eau y entre,
    // et la rend à entrée − E / 348.9. Vers le haut, 0.946 E.
    // - Par la chambre, 0.40 m de séjour, 16.99 m de bureau, 0.71 m de chambre, 19.19 m de
    //   bureau : à 39 °C, l'eau entre dans le bureau à 38.96 °C (490.0 W vers le haut), en
    //   ressort à 37.48 °C, passe la chambre et y revient à 37.41 °C (508.7 W) : 998.7 W ; à
    //   40 °C, 514.1 + 533.7 = 1 047.8 W : 39 °C. Tronçon par tronçon, 755.0 et 783.9 W
    //   chacun à 50 °C, moins que 1 013 W : le bureau aurait reçu 1 539 W à 50 °C.
    // - Par le dehors, 16.23 m puis 17.83 m (l'eau ne perd rien dehors, où rien ne se
    //   calcule) : 491.9 + 500.8 = 992.7 W à 40 °C, 515.0 + 524.3 = 1 039.2 W à 41 °C :
    //   40 °C (1 458 W à 50 °C tronçon par tronçon).
    // Le séjour et la chambre, à cette température, reçoivent trop à 300 kg/h : leur débit
    // baisse jusqu'à ce qu'il ne leur manque presque plus rien.
    const struct {
        const char* nom;
        bool dansLaChambre;
        QStringList pièces; // les pièces des tronçons de la boucle du bureau
        const char *départ, *part, *déficit;
        QStringList débits; // séjour, chambre, bureau
    } cas[] = {
        {"bureau, chambre, bureau", true, {"Séjour", "Bureau", "Chambre", "Bureau", "Séjour"}, "39.00", "999", "14",
         {"122", "122", "300"}},
        {"bureau, dehors, bureau", false, {"Séjour", "Bureau", "Bureau", "Séjour"}, "40.00", "993", "20",
         {"100", "110", "300"}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        ASSERT_NO_FATAL_FAILURE(TraceLaBoucle(f, dialogues, BoucleDuBureau(c.dansLaChambre), QStringLiteral("Bureau")));
        const essaiBoucles::RésultatsMontrés r = essaiBoucles::CalculeLesBoucles(f, dialogues);
        EXPECT_TRUE(f.messages.textes().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
        f.messages.vide();
        ASSERT_EQ(r.onglets.size(), 4);
        EXPECT_EQ(r.résolues, QList<bool>(3, true));
        const Grille* bureau = r.boucle(QStringLiteral("Bureau"));
        ASSERT_NE(bureau, nullptr);
        EXPECT_EQ(PiècesDesTronçons(*bureau), c.pièces);
        EXPECT_EQ(bureau->texte(LigneRemarques, 0).contains(QStringLiteral("Hors de toute pièce")), !c.dansLaChambre);
        // Le bureau ne reçoit rien d'autre que sa boucle : la température de départ est la
        // plus haute à laquelle ses deux tronçons ensemble ne donnent pas plus que ses
        // déperditions, à 300 kg/h.
        const double pertes = NombreCase(*bureau, LigneDéperditions, ColonneValeur);
        const float T = float(NombreCase(*bureau, LigneDépart, ColonneValeur));
        EXPECT_EQ(bureau->texte(LigneDébit, ColonneValeurDroite), QStringLiteral("300"));
        EXPECT_EQ(NombreCase(*bureau, LigneApportsTubes, ColonneValeur), 0);
        const QList<double> àT = ÉmissionsDansLaPièce(*bureau, T, 300, conditions);
        const QList<double> auDegréSuivant = ÉmissionsDansLaPièce(*bureau, T + 1, 300, conditions);
        ASSERT_EQ(àT.size(), 2);
        EXPECT_LE(Somme(àT), pertes);
        EXPECT_GT(Somme(auDegréSuivant), pertes);
        // Jugé tronçon par tronçon, le bureau aurait pris plus chaud : même à 50 °C, chaque
        // tronçon seul donne moins que ce qui lui manque.
        const QList<double> à50 = ÉmissionsDansLaPièce(*bureau, 50, 300, conditions);
        EXPECT_LT(*std::max_element(à50.begin(), à50.end()), pertes);
        EXPECT_GT(Somme(à50), pertes + 400);
        EXPECT_EQ(bureau->texte(LigneDépart, ColonneValeur), QString::fromUtf8(c.départ));
        EXPECT_EQ(bureau->texte(LigneÉmissionPlancher, ColonneValeur), QString::fromUtf8(c.part));
        EXPECT_EQ(bureau->texte(LigneDéficit, ColonneValeur), QString::fromUtf8(c.déficit));
        QStringList débits;
        for (const char* pièce : {"Séjour", "Chambre", "Bureau"}) {
            const Grille* f = r.boucle(QString::fromUtf8(pièce));
            ASSERT_NE(f, nullptr) << pièce;
            débits << f->texte(LigneDébit, ColonneValeurDroite);
            // Aucune pièce n'a d'excès : chacune reçoit au plus ce qui lui manque.
            EXPECT_GE(NombreCase(*f, LigneDéficit, ColonneValeur), 0) << pièce;
        }
        EXPECT_EQ(débits, c.débits);
        // Sa feuille : sa part, ses deux tronçons, et ce qui lui manque encore, pas d'excès.
        EXPECT_EQ(NombreCase(*bureau, LigneÉmissionPlancher, ColonneValeur),
                  NombreCase(*bureau, 16, ColÉmHaute) + NombreCase(*bureau, c.dansLaChambre ? 18 : 17, ColÉmHaute));
        EXPECT_GE(NombreCase(*bureau, LigneDéficit, ColonneValeur), 0);
        EXPECT_EQ(NombreCase(*bureau, LigneDéficit, ColonneValeur),
                  pertes - NombreCase(*bureau, LigneÉmissionPlancher, ColonneValeur));
        ASSERT_NO_FATAL_FAILURE(EffaceLaBoucle(f, BoucleDuBureau(c.dansLaChambre)[1]));
    }
}

// Les trois boucles tracées dans chacun des six ordres possibles : boucle par boucle, pièce
// par pièce, les mêmes chiffres sur chaque feuille et dans la récapitulation.
TEST(BouclesOrdreEtSorties, MêmesChiffresQuelQueSoitLOrdreDuTracé)
{
    FenêtreCanevasEssai f([](DossierEssai& d) { CommunesAuxLongsNoms::ÉcritLesFiches(d); });
    MèneDialogues dialogues;
    Types t;
    ASSERT_NO_FATAL_FAILURE(TraceLAppartement(f, dialogues, t));
    const struct {
        QString nom;
        QList<QPointF> tube;
    } boucles[] = {
        {QStringLiteral("Séjour"), BoucleDuSéjour()},
        {QStringLiteral("Chambre"), BoucleDeLaChambre()},
        {QStringLiteral("Bureau"), BoucleDuBureau(true)},
    };
    // Chaque boucle à chaque rang une fois, puis l'ordre inverse du premier.
    const QList<QList<int>> ordres{{0, 1, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    QMap<QString, QStringList> premiers;
    for (const QList<int>& ordre : ordres) {
        QStringList noms;
        for (int i : ordre)
            noms << boucles[i].nom;
        SCOPED_TRACE(noms.join(QStringLiteral(", ")).toStdString());
        for (int i : ordre)
            ASSERT_NO_FATAL_FAILURE(TraceLaBoucle(f, dialogues, boucles[i].tube, boucles[i].nom));
        const essaiBoucles::RésultatsMontrés r = essaiBoucles::CalculeLesBoucles(f, dialogues);
        EXPECT_TRUE(f.messages.textes().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
        f.messages.vide();
        ASSERT_EQ(r.onglets.size(), 4);
        const QMap<QString, QStringList> chiffres = ChiffresParNom(r);
        if (premiers.isEmpty()) {
                premiers = chiffres;
            EXPECT_EQ(chiffres.size(), 3 + 3 + 1 + 3 + 1);
            // Le séjour et la chambre reçoivent l'un de l'autre et du bureau, et leur débit
            // en dépend : l'ordre de leur calcul aurait compté.
            for (const char* pièce : {"Séjour", "Chambre"})
                EXPECT_LT(ValeurNumérique(chiffres.value(QStringLiteral("boucle de la pièce ") + QString::fromUtf8(pièce))
                                              .value(5)),
                          300)
                    << pièce;
        } else {
            for (auto c = premiers.cbegin(); c != premiers.cend(); ++c)
                EXPECT_EQ(chiffres.value(c.key()), c.value()) << c.key().toStdString();
        }
        for (int i : ordre)
            ASSERT_NO_FATAL_FAILURE(EffaceLaBoucle(f, boucles[i].tube[1]));
    }
}

} // namespace essai_boucles_ordre_et_sorties
