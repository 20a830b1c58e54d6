// Les valeurs d'une pièce tirées de ses enregistrements, et le recalcul de toutes les
// pièces du plan, chacune avec les siennes.

#include "core/enregistrement_paroi.h"
#include "core/enregistrement_piece.h"
#include "core/enregistrements.h"
#include "core/messages.h"
#include "core/parois_pieces.h"
#include "heatloss/debits_air.h"
#include "heatloss/feuille_deperditions.h"
#include "heatloss/moteur_deperditions.h"
#include "heatloss/plan_pertes.h"

#include <gtest/gtest.h>

#include <functional>

namespace essai_toutes_pieces {

using namespace PlanPertes;

namespace {

const QString Nbsp(QChar(0x00A0));

std::optional<ValeursPièce> ValeursDe(const Étude& e, int k, bool* murs = nullptr)
{
    const IndexParois parois(e.plan);
    const RecueilIndexé recueil(e.déperditions.RecueilParois());
    return ValeursPièceDuPlan(e.plan, k, parois, recueil, e.listes(), murs);
}

} // namespace

TEST(ValeursPièce, TiréesDesEnregistrements)
{
    Étude e;
    bool murs = false;
    const std::optional<ValeursPièce> v = ValeursDe(e, 4, &murs);
    ASSERT_TRUE(v);
    EXPECT_TRUE(murs);
    ValeursPièce attendues = e.valeurs();
    attendues.débitAir = QStringLiteral("0.00"); // une pièce sans perte calculée
    EXPECT_EQ(*v, attendues);

    // Une perte déjà calculée ramène le débit d'air gardé, mis en forme.
    e.plan.ObjetPièceDonnées[4] = QStringLiteral("850£a£b£Plancher bois£499,5£20.00£39.33");
    const std::optional<ValeursPièce> calculée = ValeursDe(e, 4);
    EXPECT_EQ(calculée->pertes, QStringLiteral("850"));
    EXPECT_EQ(calculée->débitAir, QStringLiteral("499.50"));
    EXPECT_EQ(calculée->typePlancher, QStringLiteral("Plancher bois"));

    EXPECT_FALSE(ValeursDe(e, 1)) << "un mur n'est pas une pièce";
    e.plan.ObjetPièce[4] = QStringLiteral("abîmé");
    EXPECT_FALSE(ValeursDe(e, 4));
}

TEST(ValeursPièce, TauSelonLaNatureDuPlancher)
{
    struct Cas {
        const char* nature;
        const char* tauGardé;
        const char* tau;
    };
    for (const Cas& c : {Cas{"Plan. TP, isol. continue.", "0.80", "1.00"},
                         Cas{"Plan. sur local chauffé, (sans déperditions).", "0.80", "0.00"},
                         Cas{"Plan. sur VS.", "0.00", "1.00"}, Cas{"Plan. sur VS.", "0.60", "0.60"}}) {
        SCOPED_TRACE(c.nature);
        Étude e;
        e.déperditions.RecueilParois().fixeTexte(5, 0, c.nature);
        QString enregistrement = EnregistrementSéjour();
        enregistrement.replace(QStringLiteral("-0.80-"), QStringLiteral("-") + c.tauGardé + QStringLiteral("-"));
        e.plan.ObjetPièce[4] = enregistrement;
        EXPECT_EQ(ValeursDe(e, 4)->tauPlancher, QString(c.tau));
    }
    // Un plafond sous local chauffé ; des listes vides.
    Étude e;
    e.déperditions.parois.catégoriesPlafond.entrées = {"Plaf. sous local chauffé, (0.00 W/m².K)"};
    ListesPièce l = e.listes();
    l.catégoriesPlafond = {"Plaf. sous local chauffé, (0.00 W/m².K)"};
    l.catégoriesPlancher.clear();
    const IndexParois parois(e.plan);
    const RecueilIndexé recueil(e.déperditions.RecueilParois());
    const std::optional<ValeursPièce> v = ValeursPièceDuPlan(e.plan, 4, parois, recueil, l);
    EXPECT_EQ(v->tauPlafond, QStringLiteral("0.00"));
    EXPECT_EQ(v->catégoriePlancher, AucunPlancher);
}

// Chaque pièce avec ses propres valeurs ; la sélection et la copie de travail reviennent ;
// une pièce sans mur garde la perte tapée ; seule la pièce sélectionnée écrit les
// propriétés.
TEST(RecalculToutesPièces, ChacuneAvecSesValeurs)
{
    Étude e;
    e.plan.RedimensionneVariables();
    e.plan.RedimensionneVariables();
    // La chambre à droite, à 18 °C, ventilée à 15 m³/h, contre la cloison.
    PoseSurface(e.plan, 5, {{500, 0}, {800, 0}, {800, 400}, {500, 400}},
                QStringLiteral("4-1-Chambre-0.20-18- - - - -0-0-0.80-1.00-5.00-1-1-0.00-0.00-0.00-0.00-"),
                DonnéesVides);
    // Un bureau loin de tout mur, dont on a tapé la perte.
    PoseSurface(e.plan, 6, {{2000, 0}, {2300, 0}, {2300, 300}, {2000, 300}},
                QStringLiteral("4-1-Bureau-0.20-19- - - - -0-0-0.80-1.00-5.00-1-2-0.00-0.00-0.00-0.00-"),
                QStringLiteral("1500£a£b££0.00£9.00£"));
    e.plan.ObjetSélectionné = 5;
    e.plan.copieCourant(5);
    e.propriétés.fixeTexte(1, 0, QStringLiteral("Nom"));
    e.propriétés.fixeTexte(2, 0, QStringLiteral("Dideveraviva (W)"));

    MoteurDéperditions m(e.plan, e.déperditions, e.paramétrage);
    m.brancheGrillePropriétés(&e.propriétés);
    // La chambre, sans mur au-dessus d'elle dans le prolongement du mur 1 : elle le dit, et
    // le séjour dit qu'elle ne compte aucune baie de ce mur ; rien d'autre.
    for (const QString& a : SansCôtésOuverts(m.recalculeToutesPièces(e.listes())))
        EXPECT_TRUE(a.contains(QStringLiteral("la pièce « Chambre »"))) << a.toStdString();

    EXPECT_TRUE(e.plan.ObjetPièceDonnées[4].startsWith("1" + Nbsp + "215£")) << e.plan.ObjetPièceDonnées[4].toStdString();
    EXPECT_TRUE(e.plan.ObjetPièceDonnées[4].contains(SimpleFlux30));
    EXPECT_TRUE(e.plan.ObjetPièceDonnées[5].contains(QStringLiteral("Ventilation simple flux : 15 m3/h")));
    EXPECT_EQ(e.plan.ObjetPièceDonnées[6], QStringLiteral("1500£a£b££0.00£9.00£"));
    EXPECT_EQ(e.plan.ObjetSélectionné, 5);
    EXPECT_EQ(e.plan.CourantX1, e.plan.ObjetX1[5]);

    // La chambre seule, recalculée de ses valeurs, donne le même total, qui est aussi celui
    // des propriétés.
    const QString totalChambre = e.plan.ObjetPièceDonnées[5].section(QChar(0x00A3), 0, 0);
    EXPECT_EQ(e.propriétés.texte(1, 1), QStringLiteral("Chambre"));
    EXPECT_EQ(e.propriétés.texte(2, 1), totalChambre);
    std::optional<ValeursPièce> v = ValeursDe(e, 5);
    MoteurDéperditions seul(e.plan, e.déperditions, e.paramétrage);
    EXPECT_EQ(seul.recalculePièce(5, *v).total, totalChambre);
    EXPECT_NE(totalChambre, "1" + Nbsp + "215");
}

// Une pièce loin de tout mur ne se calcule pas : la perte tapée reste ; celle qu'un calcul
// lui avait donnée (ses données portent alors le volume que la hauteur de ses murs donnait)
// est oubliée avec ce volume et le débit d'air calculé ; un débit tapé, la perméabilité, la
// ventilation et la surface restent. La perte qu'on lui avait tapée avant ce calcul, gardée
// à part, lui revient.
TEST(RecalculToutesPièces, UnePièceSansMurOublieSaPerteCalculée)
{
    const QString moyenne = QStringLiteral("Perméabilité à l'air : Moyenne");
    const QString manuelle = QStringLiteral("Ventilation naturelle: Saisie manuelle");
    const struct {
        const char* quoi;
        QString données, attendues;
        QString gardée;
    } cas[] = {
        {"perte tapée", QStringLiteral("1500£a£b££0.00£9.00£"), QStringLiteral("1500£a£b££0.00£9.00£"), {}},
        {"perte calculée", "540£" + moyenne + "£" + SimpleFlux30 + "££36.89£9.00£22.50",
         "£" + moyenne + "£" + SimpleFlux30 + "£££9.00£", {}},
        {"perte calculée, perte tapée gardée", "540£" + moyenne + "£" + SimpleFlux30 + "££36.89£9.00£22.50",
         "1250£" + moyenne + "£" + SimpleFlux30 + "£££9.00£", QStringLiteral("1250")},
        {"perte calculée, débit tapé", "612£" + moyenne + "£" + manuelle + "£Plancher bois£45£9.00£22.50",
         "£" + moyenne + "£" + manuelle + "£Plancher bois£45£9.00£", {}},
        {"perte calculée sans site", "£" + moyenne + "£" + SimpleFlux30 + "££36.89£9.00£22.50",
         "£" + moyenne + "£" + SimpleFlux30 + "£££9.00£", {}},
        {"données illisibles", QStringLiteral("540£a£b£22.50"), QStringLiteral("540£a£b£22.50"), {}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        Étude e;
        e.plan.RedimensionneVariables();
        PoseSurface(e.plan, 5, {{2000, 0}, {2300, 0}, {2300, 300}, {2000, 300}},
                    QStringLiteral("4-1-Atelier-0.20-18- - - - -0-0-0.80-1.00-5.00-1-2-0.00-0.00-0.00-0.00-"),
                    c.données);
        e.plan.ObjetPerteTapée[5] = c.gardée;
        MoteurDéperditions m(e.plan, e.déperditions, e.paramétrage);
        m.recalculeToutesPièces(e.listes());
        EXPECT_EQ(e.plan.ObjetPièceDonnées[5], c.attendues);
        EXPECT_EQ(e.plan.ObjetPerteTapée[5], QString()) << "revenue, elle n'est plus gardée à part";
        EXPECT_TRUE(e.plan.ObjetPièceDonnées[4].startsWith("1" + Nbsp + "215£"));
    }
}

// Un nombre illisible d'une pièce ne prend part à aucun chiffre : ni perte, ni débit d'air
// calculé (l'air parasite dépend des lignes que ce nombre aurait données : un Tau lu 0 ôte
// celle du plafond) ; le débit tapé d'une saisie manuelle reste tel qu'il est gardé, même
// sans perte, et un débit tapé illisible n'est pas lu 0 : il est nommé.
TEST(RecalculToutesPièces, UnNombreIllisibleNeDonneNiPerteNiDébit)
{
    const QString manuelle = QStringLiteral("Ventilation simple flux : Saisie manuelle");
    const QString moyenne = QStringLiteral("Perméabilité à l'air : Moyenne");
    const int positionManuelle = int(EntréesVentilation(QStringLiteral("80")).indexOf(manuelle));
    ASSERT_GT(positionManuelle, 0);
    QString tauIllisible = EnregistrementSéjour();
    tauIllisible.replace(QStringLiteral("-0.80-1.00-"), QStringLiteral("-0.80-abc-"));
    // Un Tau est un rapport de 0 à 1 : 19.5 ne se calcule pas plus que « abc ».
    QString tauImpossible = EnregistrementSéjour();
    tauImpossible.replace(QStringLiteral("-0.80-1.00-"), QStringLiteral("-0.80-19.5-"));
    const struct {
        const char* quoi;
        QString enregistrement, données, débit, avertissement;
    } cas[] = {
        {"Tau du plafond illisible", tauIllisible, DonnéesVides, QString(),
         QStringLiteral("Coefficient Tau du plafond « abc »")},
        {"température illisible, débit tapé", EnregistrementSéjour(QStringLiteral("abc"), positionManuelle),
         "   £" + moyenne + "£" + manuelle + "££45.5£   £     ", QStringLiteral("45.5"),
         QStringLiteral("Température (°C) « abc »")},
        {"Tau du plafond hors de 0 à 1", tauImpossible, DonnéesVides, QString(),
         QStringLiteral("Coefficient Tau du plafond « 19.5 »")},
        {"température que le champ refuse, débit tapé", EnregistrementSéjour(QStringLiteral("45"), positionManuelle),
         "   £" + moyenne + "£" + manuelle + "££45.5£   £     ", QStringLiteral("45.5"),
         QStringLiteral("Température (°C) « 45 »")},
        {"débit tapé illisible", EnregistrementSéjour(QStringLiteral("20"), positionManuelle),
         "   £" + moyenne + "£" + manuelle + "££abc£   £     ", QStringLiteral("abc"),
         QStringLiteral("Total d'air renouvelé (m³/h) « abc »")},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        Étude e;
        e.plan.ObjetPièce[4] = c.enregistrement;
        e.plan.ObjetPièceDonnées[4] = c.données;
        MoteurDéperditions m(e.plan, e.déperditions, e.paramétrage);
        const QStringList avertissements = m.recalculeToutesPièces(e.listes());
        const std::optional<DonnéesPièce> d = LitDonnéesPièce(e.plan.ObjetPièceDonnées[4]);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->pertes, QString());
        EXPECT_EQ(d->débitManuel, c.débit);
        EXPECT_TRUE(avertissements.join(u'\n').contains(c.avertissement)) << avertissements.join(u'\n').toStdString();
    }
}

// Un mur qui vient le long d'une pièce à la perte tapée la fait calculer : la perte tapée est
// gardée à part, et un calcul suivant ne la remplace pas.
TEST(RecalculToutesPièces, LaPerteTapéeEstGardéeQuandLaPièceSeCalcule)
{
    Étude e;
    e.plan.ObjetPièceDonnées[4] = QStringLiteral("1 250£a£b££0.00£20.00£");
    MoteurDéperditions m(e.plan, e.déperditions, e.paramétrage);
    m.recalculeToutesPièces(e.listes());
    EXPECT_TRUE(e.plan.ObjetPièceDonnées[4].startsWith("1" + Nbsp + "215£"));
    EXPECT_EQ(e.plan.ObjetPerteTapée[4], QStringLiteral("1 250"));
    m.recalculeToutesPièces(e.listes());
    EXPECT_EQ(e.plan.ObjetPerteTapée[4], QStringLiteral("1 250"));
}

// La feuille finit comme la pièce sélectionnée la laisse (titre, surface, volume, total),
// même quand une autre pièce est recalculée après elle ; telle qu'elle était quand la
// sélection n'est pas une pièce.
TEST(RecalculToutesPièces, LaFeuilleFinitSurLaPièceSélectionnée)
{
    using namespace DispositionPertes;
    for (const int sélection : {4, 1}) {
        SCOPED_TRACE(sélection);
        Étude e;
        e.plan.RedimensionneVariables();
        // La chambre, 3 m × 4 m, après le séjour.
        PoseSurface(e.plan, 5, {{500, 0}, {800, 0}, {800, 400}, {500, 400}},
                    QStringLiteral("4-1-Chambre-0.20-18- - - - -0-0-0.80-1.00-5.00-1-1-0.00-0.00-0.00-0.00-"),
                    DonnéesVides);
        Grille& f = e.déperditions.FeuilleDéperditions();
        f.fixeTexte(LigneTitre, 0, QStringLiteral("Avant"));
        e.plan.ObjetSélectionné = qint16(sélection);
        MoteurDéperditions m(e.plan, e.déperditions, e.paramétrage);
        m.recalculeToutesPièces(e.listes());
        if (sélection == 4) {
            EXPECT_EQ(f.texte(LigneTitre, 0), QStringLiteral("Séjour, estimation des pertes de chaleur."));
            EXPECT_EQ(f.texte(LigneSurface, PremièreColonneValeur), QStringLiteral("20.00"));
            EXPECT_EQ(f.texte(LigneVolume, PremièreColonneValeur), e.valeurs().volume);
            bool total = false;
            for (int l = PremièreLignePerte; l < f.lignes(); ++l)
                if (f.texte(l, 5) == QStringLiteral("Total (W)")) {
                    total = true;
                    EXPECT_EQ(f.texte(l, 7), "1" + Nbsp + "215");
                }
            EXPECT_TRUE(total);
        } else {
            EXPECT_EQ(f.texte(LigneTitre, 0), QStringLiteral("Avant"));
        }
        EXPECT_EQ(e.plan.ObjetSélectionné, sélection);
    }
}

// Le volume d'une pièce ne prend que les murs qui comptent dans ses pertes : la cloison à la
// hauteur 0, « abc » ou au Tau de 1.5 (que leurs champs refusent, et que le calcul des
// pertes ne compte pas) n'entre pas dans la hauteur moyenne : 20 m² × (1.00 + 2.40) / 2 =
// 34.00 m³, et non 20 × (1.00 + 0 + 2.40) / 3 = 22.67 m³ ; avec la cloison de 2.50 m, 20 ×
// (1.00 + 2.50 + 2.40) / 3 = 39.33 m³. Le volume gardé par le recalcul est le même.
TEST(ValeursPièce, LeVolumeNePrendQueLesMursQuiComptent)
{
    const struct {
        const char* hauteur;
        const char* tau;
        QString volume;
    } cas[] = {
        {"2.50", "0.20", QStringLiteral("39.33")},
        {"0", "0.20", QStringLiteral("34.00")},
        {"abc", "0.20", QStringLiteral("34.00")},
        {"2.50", "1.5", QStringLiteral("34.00")},
        {"0.00", "0.00", QStringLiteral("34.00")},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.hauteur) + " / " + c.tau);
        Étude e;
        e.plan.ObjetParoi[2] = *ÉcritParoi({Partie(2, Plâtre, QString(c.hauteur), QString(c.tau))});
        bool murs = false;
        const std::optional<ValeursPièce> v = ValeursDe(e, 4, &murs);
        ASSERT_TRUE(v);
        EXPECT_TRUE(murs);
        EXPECT_EQ(v->volume, c.volume);
        MoteurDéperditions m(e.plan, e.déperditions, e.paramétrage);
        m.recalculeToutesPièces(e.listes());
        const std::optional<DonnéesPièce> d = LitDonnéesPièce(e.plan.ObjetPièceDonnées[4]);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->volume, c.volume);
    }
    // Aucun mur qui compte : la pièce est sur aucun mur, sa perte se tape.
    Étude e;
    for (int k = 1; k <= 3; ++k)
        e.plan.ObjetParoi[k] = *ÉcritParoi({Partie(k, Béton, QStringLiteral("0"), QStringLiteral("1.00"))});
    bool murs = true;
    const std::optional<ValeursPièce> v = ValeursDe(e, 4, &murs);
    ASSERT_TRUE(v);
    EXPECT_FALSE(murs);
    EXPECT_EQ(v->volume, QString());
}

// Chaque partie d'un côté du séjour où aucun mur ne compte est dite par le recalcul, tirée
// du plan seul : un mur qui passe près d'elle sans être sur elle (à 8 cm, à 30 cm, à 60 cm),
// ou plus aucun mur (effacé), ou la partie d'un côté qu'une cloison d'un mètre ne longe
// pas ; ou tous ses murs ôtés. Le côté gauche, qu'aucun mur ni aucune autre pièce ne longe,
// est dit dès le premier recalcul ; un texte déjà dit ne se redit pas tant que le plan ne le
// change pas. Le séjour : côtés n° 1 en haut (mur 1), n° 2 à droite (cloison 2), n° 3 en bas
// (mur 3), n° 4 à gauche.
TEST(RecalculToutesPièces, ChaquePartieDeCôtéOùAucunMurNeCompteEstDite)
{
    using Mur = TextesPertes::MurNommé;
    const QString séjour = QStringLiteral("Séjour");
    const QString bas = QStringLiteral("le côté n° 3 (5.00 m, en bas)");
    const QString gauche = QStringLiteral("le côté n° 4 (4.00 m, à gauche)");
    const QString gaucheOuvert = TextesPertes::CôtéHorsMur(séjour, gauche, QStringLiteral("4.00"), {});
    const auto déplaceY = [](ModèlePlan& plan, int k, double y) {
        plan.ObjetY1[k] = Valeur(y);
        plan.ObjetY2[k] = Valeur(y);
    };
    // Le mur du haut, la cloison de droite et le mur du bas à 20 cm au dehors du séjour.
    const auto ÉcarteLesMurs = [&](ModèlePlan& p) {
        déplaceY(p, 1, -20);
        p.ObjetX1[2] = Valeur(520);
        p.ObjetX2[2] = Valeur(520);
        déplaceY(p, 3, 420);
    };
    const auto basÀ = [&](double cm, bool dansLaPièce = false, bool coinAccrochéAilleurs = true) {
        return TextesPertes::CôtéHorsMur(séjour, bas, QStringLiteral("5.00"),
                                         {Mur{3, QStringLiteral("5.00"), {cm, cm}, false, false, dansLaPièce, {}, true,
                                              coinAccrochéAilleurs}});
    };
    const struct {
        const char* geste;
        std::function<void(ModèlePlan&)> fait;
        QStringList dits; // par chaque recalcul qui suit le geste
        bool calculée = true;
        // Sans perte calculée, le texte revient encore du recalcul suivant (la pièce près
        // des murs) ; celui de la perte oubliée ne vient qu'une fois.
        bool revient = false;
    } cas[] = {
        {"le mur du bas à 8 cm sous le côté, sans l'aimant", [&](ModèlePlan& p) { déplaceY(p, 3, 408); },
         {basÀ(8), gaucheOuvert}},
        // À 3 mm, cliqué sans l'aimant le plan très agrandi : pas sur le côté, et pas « à 0 cm ».
        // Les coins du côté sont à 3 mm de la droite du mur, dans sa bande : l'aimant, qui
        // prendrait un coin au bout du mur, poserait le côté sur lui.
        {"le mur du bas à 3 mm sous le côté", [&](ModèlePlan& p) { déplaceY(p, 3, 400.3); },
         {basÀ(0.3, false, false), gaucheOuvert}},
        // À un millième de millimètre, ce que le canevas et le texte d'une liste de coordonnées
        // laissent d'un coin pris sur le mur : il est sur le côté, rien n'est dit de lui.
        {"le mur du bas à un millième de millimètre du côté", [&](ModèlePlan& p) { déplaceY(p, 3, 400.0001); },
         {gaucheOuvert}},
        // Remonté dans la pièce : il la traverse, à 30 cm de son côté.
        {"le mur du bas déplacé de 30 cm dans la pièce", [&](ModèlePlan& p) { déplaceY(p, 3, 370); },
         {basÀ(30, true), gaucheOuvert}},
        {"le mur du bas déplacé de 60 cm", [&](ModèlePlan& p) { déplaceY(p, 3, 460); }, {basÀ(60), gaucheOuvert}},
        {"le mur du bas effacé (le séjour devient l'objet 3)", [](ModèlePlan& p) { ASSERT_TRUE(p.supprime(3)); },
         {TextesPertes::CôtéHorsMur(séjour, bas, QStringLiteral("5.00"), {}), gaucheOuvert}},
        {"un mur tracé à 30 cm du côté gauche",
         [](ModèlePlan& p) {
             ASSERT_TRUE(p.RedimensionneVariables());
             PoseLigne(p, 5, QStringLiteral("Mur Extérieur"), {-30, 400}, {-30, 0});
             p.ObjetParoi[5] = *ÉcritParoi({Partie(5, Béton, QStringLiteral("2.50"), QStringLiteral("1.00"))});
         },
         {TextesPertes::CôtéHorsMur(séjour, gauche, QStringLiteral("4.00"),
                                    {Mur{5, QStringLiteral("4.00"), {30, 30}, false, false, false, {}, true, true}})}},
        {"une cloison d'un mètre sur le côté gauche, loin de son milieu : elle compte, le reste est dit, la "
         "cloison dans son prolongement",
         [](ModèlePlan& p) {
             ASSERT_TRUE(p.RedimensionneVariables());
             PoseLigne(p, 5, QStringLiteral("Cloison"), {0, 400}, {0, 300});
             p.ObjetParoi[5] = *ÉcritParoi({Partie(5, Plâtre, QStringLiteral("2.50"), QStringLiteral("0.20"))});
         },
         {TextesPertes::CôtéHorsMur(séjour, gauche, QStringLiteral("3.00"),
                                    {Mur{5, QStringLiteral("1.00"), {0, 0}, true}})}},
        // Une cloison d'un mètre au milieu du côté gauche : elle compte, les deux parties qui
        // restent sont dites, la cloison entre elles.
        {"une cloison d'un mètre au milieu du côté gauche",
         [](ModèlePlan& p) {
             ASSERT_TRUE(p.RedimensionneVariables());
             PoseLigne(p, 5, QStringLiteral("Cloison"), {0, 250}, {0, 150});
             p.ObjetParoi[5] = *ÉcritParoi({Partie(5, Plâtre, QStringLiteral("2.50"), QStringLiteral("0.20"))});
         },
         {TextesPertes::CôtéHorsMur(séjour, gauche, QStringLiteral("3.00"),
                                    {Mur{5, QStringLiteral("1.00"), {0, 0}, true, false, false, {}, true, false,
                                         true}})}},
        // Une cloison de Tau 0 près du côté ne compterait pour rien : le côté reste sans mur
        // qui compte, et se dit, la cloison nommée comme telle.
        {"une cloison de Tau 0 à 30 cm du côté gauche",
         [](ModèlePlan& p) {
             ASSERT_TRUE(p.RedimensionneVariables());
             PoseLigne(p, 5, QStringLiteral("Cloison"), {-30, 400}, {-30, 0});
             p.ObjetParoi[5] = *ÉcritParoi({Partie(5, Plâtre, QStringLiteral("2.50"), QStringLiteral("0.00"))});
         },
         {TextesPertes::CôtéHorsMur(séjour, gauche, QStringLiteral("4.00"),
                                    {Mur{5, QStringLiteral("4.00"), {30, 30}, false, false, false, {}, false}})}},
        // La même dans le prolongement du côté gauche, au-dessus de lui : rien ne le borde.
        {"une cloison de Tau 0 dans le prolongement du côté gauche",
         [](ModèlePlan& p) {
             ASSERT_TRUE(p.RedimensionneVariables());
             PoseLigne(p, 5, QStringLiteral("Cloison"), {0, 0}, {0, -300});
             p.ObjetParoi[5] = *ÉcritParoi({Partie(5, Plâtre, QStringLiteral("2.50"), QStringLiteral("0.00"))});
         },
         {TextesPertes::CôtéHorsMur(séjour, gauche, QStringLiteral("4.00"),
                                    {Mur{5, QStringLiteral("3.00"), {0, 0}, true, false, false, {}, false}})}},
        // Ses trois murs déplacés de 20 cm vers le dehors : le séjour n'est sur aucun mur, et
        // l'aimant reposerait ses coins sur eux.
        {"ses trois murs à 20 cm au dehors", [&](ModèlePlan& p) { ÉcarteLesMurs(p); },
         {TextesPertes::PièceSansMur(séjour, ÉcartAuxMurs{20, 20})},
         false,
         true},
        // Les mêmes, et une cloison qui part vers le haut du coin du haut à gauche : l'aimant
        // reposerait ce coin à son bout, hors du mur du haut ; la pièce se retrace sans lui.
        {"ses trois murs à 20 cm au dehors, un coin au bout d'une cloison",
         [&](ModèlePlan& p) {
             ÉcarteLesMurs(p);
             ASSERT_TRUE(p.RedimensionneVariables());
             PoseLigne(p, 5, QStringLiteral("Cloison"), {0, 0}, {0, -300});
             p.ObjetParoi[5] = *ÉcritParoi({Partie(5, Plâtre, QStringLiteral("2.50"), QStringLiteral("0.50"))});
         },
         {TextesPertes::PièceSansMur(séjour, ÉcartAuxMurs{20, 20}, true)},
         false,
         true},
        {"tous ses murs déplacés loin",
         [&](ModèlePlan& p) {
             for (int k = 1; k <= 3; ++k)
                 déplaceY(p, k, 3000 + 100 * k);
         },
         {TextesPertes::PièceNonPlusSurUnMur(séjour)},
         false},
    };
    EXPECT_TRUE(basÀ(30, true).contains(QStringLiteral("Le mur n° 3 (5.00 m) traverse la pièce à 30 cm de ce côté")))
        << basÀ(30, true).toStdString();
    EXPECT_TRUE(basÀ(60).contains(QStringLiteral("Le mur n° 3 (5.00 m) passe à 60 cm d'elle"))) << basÀ(60).toStdString();
    EXPECT_TRUE(basÀ(0.3, false, false)
                    .contains(QStringLiteral("Le mur n° 3 (5.00 m) passe à moins d'un centimètre d'elle sans que le "
                                             "côté soit posé dessus")))
        << basÀ(0.3, false, false).toStdString();
    // Les coins du côté du bas sont aux bouts du mur du haut et de la cloison, là où l'aimant
    // les reposerait : retracer la pièce avec lui n'est pas conseillé.
    EXPECT_TRUE(basÀ(60).contains(QStringLiteral("(« Déplacer »)"))) << basÀ(60).toStdString();
    EXPECT_TRUE(basÀ(60).contains(QStringLiteral("la tracer de nouveau sans l'aimant"))) << basÀ(60).toStdString();
    EXPECT_FALSE(basÀ(60).contains(QStringLiteral("avec l'aimant"))) << basÀ(60).toStdString();
    // Un mur qui ne compte pas est nommé comme tel, et ne donne aucun geste : la longueur se
    // borde d'un mur, ou d'une pièce voisine.
    const QString prèsDUneCloisonDeTau0 = TextesPertes::CôtéHorsMur(
        séjour, gauche, QStringLiteral("4.00"), {Mur{5, QStringLiteral("4.00"), {30, 30}, false, false, false, {}, false}});
    EXPECT_TRUE(prèsDUneCloisonDeTau0.contains(
        QStringLiteral("Le mur n° 5 (4.00 m), qui ne compte dans aucune perte vers l'extérieur (son Tau ou sa hauteur est nul), passe à "
                       "30 cm d'elle")))
        << prèsDUneCloisonDeTau0.toStdString();
    EXPECT_TRUE(prèsDUneCloisonDeTau0.endsWith(
        QStringLiteral("Pour que cette longueur compte, si un mur la borde, le tracer le long de ce côté ; si c'est la "
                       "limite ouverte vers une pièce voisine, tracer cette pièce le long de ce côté.")))
        << prèsDUneCloisonDeTau0.toStdString();
    for (const char* geste : {"Déplacer", "Étendre", "aimant"})
        EXPECT_FALSE(prèsDUneCloisonDeTau0.contains(QString::fromUtf8(geste))) << geste;
    // Un mur dans le prolongement du côté, qu'il soit avant la partie sans mur ou après elle
    // le long du côté, s'arrête à son bout ; entre deux parties, à leurs bouts.
    const auto prolongement = [&](bool entreDeux) {
        return TextesPertes::CôtéHorsMur(séjour, gauche, QStringLiteral("3.00"),
                                         {Mur{5, QStringLiteral("1.00"), {0, 0}, true, false, false, {}, true, false,
                                              entreDeux}});
    };
    EXPECT_TRUE(prolongement(false).contains(QStringLiteral(
        "Le mur n° 5 (1.00 m) s'arrête au bout de cette longueur, et le côté continue sans mur au-delà de lui.")))
        << prolongement(false).toStdString();
    EXPECT_TRUE(prolongement(true).contains(
        QStringLiteral("Le mur n° 5 (1.00 m) s'arrête aux bouts de cette longueur, et le côté continue sans mur "
                       "au-delà de lui, de part et d'autre.")))
        << prolongement(true).toStdString();
    // Le séjour sur aucun mur se retrace avec l'aimant, sauf quand un de ses coins est au
    // bout d'un autre mur.
    const QString avecLAimant = TextesPertes::PièceSansMur(séjour, ÉcartAuxMurs{20, 20});
    const QString sansLAimant = TextesPertes::PièceSansMur(séjour, ÉcartAuxMurs{20, 20}, true);
    EXPECT_TRUE(avecLAimant.contains(QStringLiteral("la tracer de nouveau avec l'aimant"))) << avecLAimant.toStdString();
    EXPECT_TRUE(sansLAimant.contains(QStringLiteral("la tracer de nouveau sans l'aimant, chaque coin cliqué sur le "
                                                    "trait du mur près de lui")))
        << sansLAimant.toStdString();
    EXPECT_TRUE(sansLAimant.contains(QStringLiteral("un coin de la pièce est au bout d'un autre mur")))
        << sansLAimant.toStdString();
    EXPECT_FALSE(sansLAimant.contains(QStringLiteral("avec l'aimant"))) << sansLAimant.toStdString();
    for (const auto& c : cas) {
        SCOPED_TRACE(c.geste);
        Étude e;
        MessagesScriptés messages;
        MoteurDéperditions m(e.plan, e.déperditions, e.paramétrage);
        m.brancheMessages(&messages);
        EXPECT_EQ(m.recalculeToutesPièces(e.listes()), QStringList{gaucheOuvert});
        EXPECT_EQ(messages.textes(), QStringList{gaucheOuvert});
        messages.vide();
        c.fait(e.plan);
        EXPECT_EQ(m.recalculeToutesPièces(e.listes()), c.dits);
        // Seul ce qui n'était pas dit se dit.
        QStringList nouveaux = c.dits;
        nouveaux.removeAll(gaucheOuvert);
        EXPECT_EQ(messages.textes(), nouveaux.isEmpty() ? QStringList{} : QStringList{nouveaux.join(u'\n')});
        messages.vide();
        // Le plan inchangé : rien n'est redit ; la pièce qui a perdu sa perte calculée ne le
        // redit pas non plus (le texte de la pièce près des murs revient du recalcul, sans
        // être montré de nouveau).
        const QStringList ensuite = c.calculée || c.revient ? c.dits : QStringList{};
        EXPECT_EQ(m.recalculeToutesPièces(e.listes()), ensuite);
        EXPECT_TRUE(messages.textes().isEmpty()) << messages.textes().join(u'\n').toStdString();
        int séjourIndice = 0;
        for (int k = 1; k < e.plan.IndiceObjetEnCours(); ++k)
            if (e.plan.ObjetType[k].texte() == QStringLiteral("Surface"))
                séjourIndice = k;
        const std::optional<DonnéesPièce> d = LitDonnéesPièce(e.plan.ObjetPièceDonnées[séjourIndice]);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->pertes.isEmpty(), !c.calculée) << d->pertes.toStdString();
    }
}

// Un débit d'air, une seule écriture : la ligne de la ventilation de la feuille, les données
// de la pièce et la grille des propriétés. La chambre 2, 4 m × 3 m à 18 °C, sur deux murs
// extérieurs (7 m sous 2.50 m : 17.50 m²), ses deux autres côtés ouverts, perméabilité
// moyenne, simple flux 15 m³/h : 15 + 0.51 × 17.50 + 0.17 × 12 × 2 = 15 + 8.925 + 4.08 =
// 28.005 m³/h, 28.01 au centième (en simple précision 28.00499…, que la ligne de la
// ventilation arrondissait seule à 28.00).
TEST(RecalculToutesPièces, UnDébitDAirUneSeuleÉcriture)
{
    using namespace DispositionPertes;
    Étude e;
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(e.plan.RedimensionneVariables());
    PoseSurface(e.plan, 5, {{1000, 0}, {1400, 0}, {1400, 300}, {1000, 300}},
                QStringLiteral("4-1-Chambre 2-0.20-18- - - - -0-0-0.80-1.00-5.00-1-1-0.00-0.00-0.00-0.00-"),
                DonnéesVides);
    PoseLigne(e.plan, 6, QStringLiteral("Mur Extérieur"), {1000, 0}, {1400, 0});
    PoseLigne(e.plan, 7, QStringLiteral("Mur Extérieur"), {1400, 0}, {1400, 300});
    for (int k : {6, 7})
        e.plan.ObjetParoi[k] = *ÉcritParoi({Partie(k, Béton, QStringLiteral("2.50"), QStringLiteral("1.00"))});
    e.plan.ObjetSélectionné = 5;
    e.propriétés.fixeTexte(1, 0, LibellesProprietes::Ventilation);
    MoteurDéperditions m(e.plan, e.déperditions, e.paramétrage);
    m.brancheGrillePropriétés(&e.propriétés);
    EXPECT_TRUE(SansCôtésOuverts(m.recalculeToutesPièces(e.listes())).isEmpty());

    const Grille& f = e.déperditions.FeuilleDéperditions();
    QString feuille;
    for (int l = PremièreLignePerte; l < f.lignes(); ++l)
        if (f.texte(l, 0).endsWith(QStringLiteral(", plus entrée d'air parasite")))
            feuille = f.texte(l, 5);
    EXPECT_EQ(feuille, QStringLiteral("28.01"));
    EXPECT_EQ(Partie(e.plan.ObjetPièceDonnées[5], 5), QStringLiteral("28.01"));
    EXPECT_EQ(e.propriétés.texte(1, 1), QStringLiteral("28.01"));
}

} // namespace essai_toutes_pieces
