// L'identification d'une pièce sans fenêtre : lecture des enregistrements, changements
// des boîtes et des listes, validation, refus des valeurs qui casseraient les
// enregistrements.

#include "commun/impression_qt.h"
#include "core/drapeaux_traitement.h"
#include "core/enregistrements.h"
#include "core/liste_choix.h"
#include "core/messages.h"
#include "heatloss/debits_air.h"
#include "heatloss/plan_pertes.h"
#include "identification/edition_piece.h"
#include "identification/etude_identification.h"

#include <gtest/gtest.h>

namespace essai_edition_piece {

using namespace PlanPertes;

namespace {

struct PortEssai : PortPièce {
    bool plancher = false;
    QList<int> supprimées;
    int déperditions = 0;
    int typesPlancher = 0;
    QList<int> côtésMontrés;
    std::optional<QString> coefficient;
    bool plancherChauffant() const override { return plancher; }
    void supprimeSurface(int k) override { supprimées << k; }
    void montreDéperditions() override { ++déperditions; }
    void montreTypesPlancher() override { ++typesPlancher; }
    void AfficheCôtéAlignement(int c) override { côtésMontrés << c; }
    std::optional<QString> choisitCoefficientB(bool) override { return coefficient; }
};

const QString Livre(QChar(0x00A3));

// Le Séjour (objet 4 : trois côtés sur des murs, le côté gauche sans mur) dans le dialogue ;
// ses messages sans celui du côté gauche, que le compte des côtés dit.
struct Dialogue : Étude {
    ÉtudeIdentification identification;
    ListeChoix typesPlancher;
    MessagesSansCôtésOuverts messages;
    PortEssai port;
    ÉditionPièce édition{plan,          déperditions, identification, typesPlancher, paramétrage,
                         propriétés,    messages,     port};

    Dialogue()
    {
        identification.ventilations.entrées = EntréesVentilation(QStringLiteral("80"));
        identification.ventilations.sélection = 0;
        identification.perméabilités.sélection = 0;
        typesPlancher.entrées = {QStringLiteral("Carrelage"), QStringLiteral("Parquet")};
        typesPlancher.sélection = 0;
        paramétrage.FeuilleLocaux.fixeLignes(5);
        const QStringList locaux[] = {{"Cuisine", "20"}, {"  ", "99"}, {"Salle de bain", "24"}, {"Cellier", "12"}};
        for (int l = 0; l < 4; ++l)
            for (int c = 0; c < 2; ++c)
                paramétrage.FeuilleLocaux.fixeTexte(l + 1, c, locaux[l][c]);
        // Une pièce qu'on vient de fermer : l'enregistrement de création.
        plan.ObjetPièce[4] = *NouvelEnregistrementPièce(4, 3, DéfautsParamétrage{});
    }
    bool ouvre(int k = 4)
    {
        plan.ObjetSélectionné = qint16(k);
        return édition.ouvre();
    }
    const ÉtatPièce& é() const { return édition.état(); }
    const ValeursPièce& v() const { return édition.valeurs(); }
    QString champ(int k) const { return Champ(plan.ObjetPièce[4], k).value_or(QStringLiteral("<absent>")); }
};

} // namespace

// Une surface fermée validée tout de suite : seize champs, une distance par côté (celle du
// mur sous le côté, « 0.00 » sans mur), sept données, deux compositions de neuf parties ;
// relue, la partie 1 revient dans les boîtes.
TEST(EditionPièce, SurfaceFerméeValidéeEtRelue)
{
    Dialogue d;
    ASSERT_TRUE(d.ouvre());
    EXPECT_EQ(d.plan.drapeaux.RemplissageEnCours, 0);
    EXPECT_EQ(d.é().nom, QStringLiteral("Pièce 3"));
    EXPECT_EQ(d.é().distances, (QStringList{"0.30", "0.10", "0.30", "0.00"}));
    EXPECT_EQ(d.é().surfacePlancher, QStringLiteral("20.00"));
    EXPECT_EQ(d.é().surfacePlafond, QStringLiteral("20.00"));
    EXPECT_EQ(d.v().volume, QStringLiteral("39.33"));
    EXPECT_EQ(d.v().tauPlancher, QStringLiteral("0.50"));
    EXPECT_EQ(d.identification.perméabilités.sélection, 2);
    EXPECT_FALSE(d.v().pertes.isEmpty()) << "la pièce est calculée à l'ouverture";

    ASSERT_EQ(d.édition.valide(true), IssueValidation::Faite);
    EXPECT_TRUE(d.messages.montrés().isEmpty()) << d.messages.textes().join(u'|').toStdString();
    EXPECT_EQ(d.plan.ObjetPièce[4],
              QStringLiteral("4-1-Pièce 3-0.20-20- - - - -0-0-0.50-0.90-5.00-2-0-0.30-0.10-0.30-0.00-"));
    EXPECT_EQ(NombreChamps(d.plan.ObjetPièce[4]), 20);
    const QStringList données = d.plan.ObjetPièceDonnées[4].split(Livre);
    ASSERT_EQ(données.size(), 7);
    EXPECT_EQ(données[0], d.v().pertes);
    EXPECT_EQ(données[1], QStringLiteral("Perméabilité à l'air : Bonne"));
    // La pièce n'avait pas de type de plancher chauffant : elle ne prend pas celui que la
    // liste de l'étude a choisi pour une autre.
    EXPECT_TRUE(d.é().sansTypePlancher);
    EXPECT_EQ(données[3], QString());
    EXPECT_EQ(données[5], QStringLiteral("20.00"));
    EXPECT_EQ(données[6], QStringLiteral("39.33"));
    for (const QString* c : {&d.plan.ObjetPlancher[4], &d.plan.ObjetPlafond[4]}) {
        EXPECT_EQ(c->count(Livre), 28);
        EXPECT_EQ(c->split(Livre).size() - 2, 27);
    }
    EXPECT_TRUE(d.plan.ObjetPlancher[4].startsWith(Livre + Plancher + Livre + "0.50" + Livre + "20.00" + Livre + Livre));
    EXPECT_TRUE(d.plan.ObjetPlafond[4].startsWith(Livre + Plafond + Livre + "0.90" + Livre + "20.00" + Livre));

    // Relue : la partie 1, et les parties 2 à 9 passent sans changer.
    QString plancher = d.plan.ObjetPlancher[4];
    CompositionPièce c = *LitComposition(plancher);
    c[1] = {Plancher, QStringLiteral("0.70"), QStringLiteral("4.00")};
    d.plan.ObjetPlancher[4] = *ÉcritComposition(c);
    Dialogue& e = d;
    ASSERT_TRUE(e.ouvre());
    EXPECT_EQ(e.é().plancher, 0);
    EXPECT_EQ(e.é().surfacePlancher, QStringLiteral("20.00"));
    EXPECT_EQ(e.v().tauPlancher, QStringLiteral("0.50"));
    EXPECT_EQ(e.é().partiesPlancher[1].tau, QStringLiteral("0.70"));
    e.édition.changeTauPlancher(QStringLiteral("0.60"));
    ASSERT_EQ(e.édition.valide(true), IssueValidation::Faite);
    const CompositionPièce relue = *LitComposition(e.plan.ObjetPlancher[4]);
    EXPECT_EQ(relue[0].tau, QStringLiteral("0.60"));
    EXPECT_EQ(relue[1], (PartieComposition{Plancher, QStringLiteral("0.70"), QStringLiteral("4.00")}));
}

// Les replis de la validation et les lectures de l'ouverture.
// Une pièce sur des murs s'ouvre avec `IgnoreEvénement` baissé : resté levé par une autre
// fenêtre (la feuille des coefficients U qui se charge), il arrêterait chaque recalcul avant
// son total, et les boîtes de la perte et du débit ne suivraient plus les changements.
TEST(EditionPièce, LaPerteSuitMêmeAprèsUnDrapeauResteLevé)
{
    Dialogue d;
    d.plan.drapeaux.IgnoreEvénement = 1;
    ASSERT_TRUE(d.ouvre());
    EXPECT_EQ(d.plan.drapeaux.IgnoreEvénement, 0);
    const QString avant = d.v().pertes, débitAvant = d.v().débitAir;
    ASSERT_FALSE(avant.isEmpty());
    d.édition.changeBoîte(BoîtePièce::Température, QStringLiteral("25"));
    EXPECT_NE(d.v().pertes, avant);
    d.édition.choisitVentilation(3);
    EXPECT_NE(d.v().débitAir, débitAvant);
    EXPECT_EQ(Partie(d.plan.ObjetPièceDonnées[4], 1), d.v().pertes);
}

TEST(EditionPièce, ReplisEtLectures)
{
    struct Cas {
        const char* titre;
        QString nom, pas, défautPas;
        QString champNom, champPas;
    };
    const Cas cas[] = {
        {"nom vide", "", "0.25", "", "Sans nom", "0.25"},
        {"pas vide, défaut du paramétrage", "Bureau", "", "0.15", "Bureau", "0.15"},
        {"pas vide sans défaut", "Bureau", "", "", "Bureau", "0.20"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.titre);
        Dialogue d;
        d.paramétrage.défauts.DéfautPasPose = c.défautPas;
        ASSERT_TRUE(d.ouvre());
        d.édition.tapeNom(c.nom);
        d.édition.changeBoîte(BoîtePièce::Pas, c.pas);
        ASSERT_EQ(d.édition.valide(true), IssueValidation::Faite);
        EXPECT_EQ(d.champ(3), c.champNom);
        EXPECT_EQ(d.champ(4), c.champPas);
        EXPECT_EQ(d.é().nom, c.champNom);
    }

    // Une distance gardée à « 0.00 » prend le défaut du mur ; 0.35 reste.
    Dialogue d;
    d.plan.ObjetPièce[4] = QStringLiteral("4-1-Séjour-0.20-20- - - - -0-0-0.80-1.00-5.00-1-2-0.00-0.35-    -");
    ASSERT_TRUE(d.ouvre());
    EXPECT_EQ(d.é().distances, (QStringList{"0.30", "0.35", "0.30", "0.00"}));

    // Débit d'air gardé avec une perte : 499,5 → 499.50, 650,4 → 650 (une pièce sans mur,
    // que rien ne recalcule ensuite).
    for (const auto& [gardé, montré] : {std::pair{"499,5", "499.50"}, std::pair{"650,4", "650"}}) {
        Dialogue e;
        PoseSurface(e.plan, 4, {{1000, 1000}, {1300, 1000}, {1300, 1200}, {1000, 1200}},
                    *NouvelEnregistrementPièce(4, 5, {}),
                    QStringLiteral("1200£Perméabilité à l'air : Moyenne£") + SimpleFlux30 + QStringLiteral("£Parquet£")
                        + gardé + QStringLiteral("£6.00£"));
        ASSERT_TRUE(e.ouvre());
        EXPECT_EQ(e.v().pertes, QStringLiteral("1200"));
        EXPECT_EQ(e.v().débitAir, QString::fromUtf8(montré));
        EXPECT_EQ(e.typesPlancher.texte(), QStringLiteral("Parquet"));
        EXPECT_EQ(e.plan.drapeaux.RemplissageEnCours, 0);
    }
}

// « Plan. TP » : un plancher sur terre-plein a un Tau de 1.00, verrouillé, quel que soit le
// champ 12 ; un plafond sous local chauffé 0.00 ; revenir à un autre plancher déverrouille.
TEST(EditionPièce, TauSelonLaNature)
{
    Dialogue d;
    Grille& r = d.déperditions.RecueilParois();
    const int l = 7;
    const QStringList tp = {"Plan. TP", "Dalle sur terre-plein", "0.25", ""};
    const QStringList local = {"Plaf. sous local", "Plaf. sous local chauffé", "0.50", ""};
    for (int c = 0; c < 4; ++c) {
        r.fixeTexte(l, c, tp[c]);
        r.fixeTexte(l + 1, c, local[c]);
    }
    d.déperditions.parois.range(tp[0], tp[1], tp[2]);
    d.déperditions.parois.range(local[0], local[1], local[2]);
    const int plancherTP = int(d.édition.entréesPlancher().size()) - 1;
    const int plafondLocal = int(d.édition.entréesPlafond().size()) - 1;
    ASSERT_TRUE(d.édition.entréesPlancher().at(plancherTP).startsWith(QStringLiteral("Dalle sur terre-plein")));
    ASSERT_TRUE(d.édition.entréesPlafond().at(plafondLocal).startsWith(QStringLiteral("Plaf. sous local")));
    d.plan.ObjetPièce[4] = QStringLiteral("4-1-Séjour-0.20-20- - - - -%1-0-0.60-1.00-5.00-1-2-    -").arg(plancherTP);
    ASSERT_TRUE(d.ouvre());
    EXPECT_EQ(d.v().tauPlancher, QStringLiteral("1.00"));
    EXPECT_TRUE(d.é().tauPlancherVerrouillé);

    d.édition.choisitPlancher(0);
    EXPECT_FALSE(d.é().tauPlancherVerrouillé);
    EXPECT_EQ(d.v().tauPlancher, QStringLiteral("1.00"));
    d.édition.changeTauPlancher(QStringLiteral("0.60"));
    d.édition.choisitPlancher(plancherTP);
    d.édition.choisitPlancher(0);
    EXPECT_EQ(d.v().tauPlancher, QStringLiteral("1.00")) << "le Tau du terre-plein est gardé";

    d.édition.choisitPlafond(plafondLocal);
    EXPECT_EQ(d.v().tauPlafond, QStringLiteral("0.00"));
    EXPECT_TRUE(d.é().tauPlafondVerrouillé);
    d.édition.choisitPlafond(0);
    EXPECT_EQ(d.v().tauPlafond, QStringLiteral("1.00")) << "0.00 devient 1.00";
    EXPECT_FALSE(d.é().tauPlafondVerrouillé);
}

// Ce qu'on tape dans un Tau que la nature fixe est refusé par un message qui dit pourquoi et
// ce qu'il faut choisir à la place : les entrées de la liste qui conviennent (trois au plus,
// puis « une autre de la liste »), ou, quand la liste n'en a aucune, le chemin de la
// bibliothèque générale des parois. Un Tau qui se tape n'a pas de refus.
TEST(EditionPièce, TauFixéRefuséAvecCeQuIlFautChoisirÀLaPlace)
{
    const QString tp = QStringLiteral("Dalle sur terre-plein, (0.25 W/m².K)");
    const QString vs = Plancher;
    const QString surLocal = QStringLiteral("Plancher entre locaux chauffés, (0.00 W/m².K)");
    const QString sousLocal = QStringLiteral("Plaf. sous local chauffé, (0.00 W/m².K)");
    const QString sousSol = QStringLiteral("Plancher sur sous-sol, (0.40 W/m².K)");
    const QString extérieur = QStringLiteral("Plancher sur passage ouvert, (0.22 W/m².K)");
    const QString autreVS = QStringLiteral("Plancher bois sur vide sanitaire, (0.27 W/m².K)");
    const QString bibliothèque = QStringLiteral("fermer ce dialogue, ajouter au projet %1 par le bouton « Bibliothèque "
                                                "générale des parois » de la barre d'outils (un clic sur son nom, puis "
                                                "clic droit avec la touche Majuscule : son fond devient rouge ; puis "
                                                "« OK »), rouvrir la pièce et le choisir dans la liste %2.");
    const QString surTerrePlein = QStringLiteral("Coefficient Tau du plancher : le plancher choisi est sur terre-plein ; "
                                                 "son Tau est fixé à 1.00 par sa nature (« Plan. TP ») et ne se tape "
                                                 "pas.");
    const QString surUnLocal = QStringLiteral("Coefficient Tau du plancher : le plancher choisi est sur un local "
                                              "chauffé ; il ne perd rien : son Tau est fixé à 0.00 par sa nature "
                                              "(« Plan. sur local chauffé ») et ne se tape pas.");
    const QString sousUnLocal = QStringLiteral("Coefficient Tau du plafond : le plafond choisi est sous un local "
                                               "chauffé ; il ne perd rien : son Tau est fixé à 0.00 par sa nature "
                                               "(« Plaf. sous local chauffé ») et ne se tape pas.");
    const struct {
        const char* nom;
        QStringList planchers, plafonds; // les listes du projet ; la première entrée est choisie
        bool plafond;
        QStringList refus; // ses lignes ; vide : aucun
    } cas[] = {
        {"plancher sur vide sanitaire : son Tau se tape", {vs, tp}, {Plafond}, false, {}},
        {"plafond sous combles : son Tau se tape", {vs}, {Plafond, sousLocal}, true, {}},
        {"terre-plein, un plancher sur local chauffé et un sur vide sanitaire au projet",
         {tp, vs, surLocal},
         {Plafond},
         false,
         {surTerrePlein,
          QStringLiteral("Pour une pièce au-dessus d'un local chauffé, choisir dans la liste du plancher « %1 » : son "
                         "Tau est 0.00.")
              .arg(surLocal),
          QStringLiteral("Pour un plancher sur vide sanitaire, sur sous-sol ou sur l'extérieur, choisir dans la liste "
                         "« %1 », puis taper son Tau ou cliquer sur « Choix ».")
              .arg(vs)}},
        {"terre-plein seul au projet",
         {tp},
         {Plafond},
         false,
         {surTerrePlein,
          QStringLiteral("Pour une pièce au-dessus d'un local chauffé, le projet n'a aucun plancher sur local "
                         "chauffé : ")
              + bibliothèque.arg(QStringLiteral("un plancher de nature « Plan. sur local chauffé »"),
                                 QStringLiteral("du plancher"))
              + QStringLiteral(" Son Tau est 0.00."),
          QStringLiteral("Pour un plancher sur vide sanitaire, sur sous-sol ou sur l'extérieur, l'ajouter au projet de "
                         "même, puis taper son Tau ou cliquer sur « Choix ».")}},
        {"sur local chauffé, quatre planchers qui perdent au projet",
         {surLocal, tp, vs, sousSol, extérieur},
         {Plafond},
         false,
         {surUnLocal, QStringLiteral("Pour un plancher qui perd (sur terre-plein, sur vide sanitaire, sur sous-sol, "
                                     "sur l'extérieur), choisir dans la liste du plancher « %1 », « %2 », « %3 » ou "
                                     "une autre de la liste.")
                          .arg(tp, vs, sousSol)}},
        {"sur local chauffé, deux planchers qui perdent au projet",
         {surLocal, vs, autreVS},
         {Plafond},
         false,
         {surUnLocal, QStringLiteral("Pour un plancher qui perd (sur terre-plein, sur vide sanitaire, sur sous-sol, "
                                     "sur l'extérieur), choisir dans la liste du plancher « %1 » ou « %2 ».")
                          .arg(vs, autreVS)}},
        {"sur local chauffé seul au projet",
         {surLocal},
         {Plafond},
         false,
         {surUnLocal, QStringLiteral("Pour un plancher qui perd (sur terre-plein, sur vide sanitaire, sur sous-sol, "
                                     "sur l'extérieur), le projet n'en a aucun : ")
                          + bibliothèque.arg(QStringLiteral("un plancher de cette nature"), QStringLiteral("du plancher"))}},
        {"plafond sous local chauffé seul au projet",
         {vs},
         {sousLocal},
         true,
         {sousUnLocal, QStringLiteral("Pour un plafond qui perd (sous combles, sous toiture-terrasse, en rampant), le "
                                      "projet n'en a aucun : ")
                           + bibliothèque.arg(QStringLiteral("un plafond de cette nature"), QStringLiteral("du plafond"))}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Dialogue d;
        Grille& r = d.déperditions.RecueilParois();
        const QStringList lignes[] = {
            {"Plan. TP, isol. continue.", "Dalle sur terre-plein", "0.25"},
            {"Plan. sur local chauffé, (sans déperditions).", "Plancher entre locaux chauffés", "0.00"},
            {"Plaf. sous local chauffé, (sans déperditions).", "Plaf. sous local chauffé", "0.00"},
            {"Plan. sur Sous-Sol.", "Plancher sur sous-sol", "0.40"},
            {"Plan. sur Ext.", "Plancher sur passage ouvert", "0.22"},
            {"Plan. sur VS.", "Plancher bois sur vide sanitaire", "0.27"},
        };
        for (int l = 0; l < int(std::size(lignes)); ++l)
            for (int k = 0; k < 3; ++k)
                r.fixeTexte(7 + l, k, lignes[l][k]);
        d.déperditions.parois.catégoriesPlancher.entrées = c.planchers;
        d.déperditions.parois.catégoriesPlafond.entrées = c.plafonds;
        d.plan.ObjetPièce[4] = QStringLiteral("4-1-Séjour-0.20-20- - - - -0-0-0.60-0.70-5.00-1-2-    -");
        ASSERT_TRUE(d.ouvre());
        ASSERT_TRUE(d.é().avecMurs);
        EXPECT_EQ(c.plafond ? d.é().tauPlafondVerrouillé : d.é().tauPlancherVerrouillé, !c.refus.isEmpty());
        EXPECT_EQ(d.édition.refusTauFixé(c.plafond).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts), c.refus);
        // L'autre boîte, que rien ne fixe, n'a pas de refus.
        EXPECT_EQ(d.édition.refusTauFixé(!c.plafond), QString());
    }
}

// Le débit d'air que la ventilation choisie donne ne se tape pas : son refus nomme la
// ventilation et conseille, par son texte exact, la saisie manuelle du même genre (simple
// flux, double flux au pourcentage du paramétrage, naturelle), ou les trois quand la pièce
// n'a pas d'air neuf ; une ventilation en saisie manuelle prend le débit. La perte d'une
// pièce sur des murs ne se tape pas : son refus dit ce qui la fait et, sans site, comment
// en avoir une. Une pièce sur aucun mur prend sa perte, et n'a pas de débit à refuser.
TEST(EditionPièce, ValeurMontréeRefuséeAvecCeQuIlFautFaire)
{
    const QString simple = QStringLiteral("Ventilation simple flux : Saisie manuelle");
    const QString double_ = QStringLiteral("Ventilation double flux (80%) : Saisie manuelle");
    const QString naturelle = QStringLiteral("Ventilation naturelle: Saisie manuelle");
    const QString raison = QStringLiteral("Total d'air renouvelé (m³/h) : le débit d'air de la pièce se calcule de la "
                                          "ventilation choisie (« %1 ») et de l'air parasite que laisse passer sa "
                                          "perméabilité à l'air ; il ne se tape pas.");
    const QString choisir = QStringLiteral("Pour taper le débit, choisir %1, puis le taper ici : il compte alors pour "
                                           "tout l'air de la pièce, air parasite compris.");
    const QString liste = QStringLiteral("dans la liste des ventilations (cadre « Ventilation : », sous la perméabilité)");
    const struct {
        int ventilation; // sa position dans la liste
        QString conseil; // ce que le refus fait choisir ; vide : le débit se tape
    } cas[] = {
        {0, QStringLiteral("une saisie manuelle ") + liste
                + QStringLiteral(" : « %1 », « %2 » ou « %3 »").arg(simple, double_, naturelle)},
        {2, QStringLiteral("« %1 » ").arg(simple) + liste},
        {5, {}},
        {8, QStringLiteral("« %1 » ").arg(double_) + liste},
        {10, {}},
        {11, QStringLiteral("« %1 » ").arg(naturelle) + liste},
        {15, QStringLiteral("« %1 » ").arg(naturelle) + liste},
        {16, {}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.ventilation);
        Dialogue d;
        d.plan.ObjetPièce[4] =
            QStringLiteral("4-1-Séjour-0.20-20- - - - -0-0-0.60-0.70-5.00-1-%1-    -").arg(c.ventilation);
        ASSERT_TRUE(d.ouvre());
        ASSERT_TRUE(d.é().avecMurs);
        EXPECT_EQ(d.é().débitSaisi, c.conseil.isEmpty());
        const QString refus = d.édition.refusValeurMontrée(ValeurMontrée::DébitAir);
        if (c.conseil.isEmpty()) {
            EXPECT_EQ(refus, QString());
            continue;
        }
        const QString entrée = d.identification.ventilations.texte();
        EXPECT_EQ(refus.split(QStringLiteral("\r\n")), (QStringList{raison.arg(entrée), choisir.arg(c.conseil)}));
    }

    const QString calculée = QStringLiteral("Dideveraviva (W) : la pièce est sur des murs ; sa perte de chaleur se "
                                            "calcule de ses murs et de leurs baies, de son plancher, de son plafond, "
                                            "des ponts thermiques et de sa ventilation, et ne se tape pas.");
    const QString seulementSansMur = QStringLiteral("Une perte ne se tape que pour une pièce tracée sur aucun mur : son "
                                                    "dialogue la demande alors.");
    {
        Dialogue d;
        ASSERT_TRUE(d.ouvre());
        const QStringList refus = d.édition.refusValeurMontrée(ValeurMontrée::Pertes).split(QStringLiteral("\r\n"));
        ASSERT_EQ(refus.size(), 3);
        EXPECT_EQ(refus[0], calculée);
        EXPECT_TRUE(refus[1].startsWith(QStringLiteral("Pour la changer, changer ce qui la fait : "))) << refus[1].toStdString();
        EXPECT_EQ(refus[2], seulementSansMur);
    }
    {
        // Sans site : aucune perte n'est calculée, le refus dit où choisir le site.
        Dialogue d;
        d.fixeTe(QString());
        ASSERT_TRUE(d.ouvre());
        EXPECT_EQ(d.édition.refusValeurMontrée(ValeurMontrée::Pertes).split(QStringLiteral("\r\n")),
                  (QStringList{calculée,
                               QStringLiteral("Aucune n'est calculée tant que le site de l'étude n'est pas choisi : ce "
                                              "dialogue fermé, clic droit sur la grille des propriétés, « Site de "
                                              "l'étude… »."),
                               seulementSansMur}));
    }
    {
        // Une pièce sans mur sous ses côtés : la perte se tape, la ventilation est cachée.
        Dialogue d;
        PoseSurface(d.plan, 4, {{1000, 1000}, {1300, 1000}, {1300, 1200}, {1000, 1200}},
                    *NouvelEnregistrementPièce(4, 5, {}), DonnéesVides);
        ASSERT_TRUE(d.ouvre());
        ASSERT_FALSE(d.é().avecMurs);
        EXPECT_EQ(d.édition.refusValeurMontrée(ValeurMontrée::Pertes), QString());
        EXPECT_EQ(d.édition.refusValeurMontrée(ValeurMontrée::DébitAir), QString());
        // Ses surfaces et son volume ne se tapent pas plus que ceux d'une autre pièce.
        for (const ValeurMontrée v : {ValeurMontrée::SurfaceChauffante, ValeurMontrée::Surface, ValeurMontrée::Volume,
                                       ValeurMontrée::SurfacePlancher, ValeurMontrée::SurfacePlafond})
            EXPECT_EQ(d.édition.refusValeurMontrée(v).split(QStringLiteral("\r\n")).size(), 2) << int(v);
    }
}

// Les boîtes pendant l'édition : Tau ramenés, pas vérifié à l'Entrée, température vérifiée
// avant la feuille des déperditions.
TEST(EditionPièce, BoîtesEnCoursDÉdition)
{
    {
        Dialogue d;
        ASSERT_TRUE(d.ouvre());
        const std::pair<const char*, const char*> taus[] = {{"1.5", "1.00"}, {"-0.2", "0.05"}, {"0.7", "0.7"}, {"0,7", "0,7"}};
        for (const auto& [tapé, gardé] : taus) {
            d.édition.changeTauPlancher(QString::fromUtf8(tapé));
            EXPECT_EQ(d.v().tauPlancher, QString::fromUtf8(gardé)) << tapé;
            d.édition.changeTauPlafond(QString::fromUtf8(tapé));
            EXPECT_EQ(d.v().tauPlafond, QString::fromUtf8(gardé)) << tapé;
        }
    }
    // Un pas que la boîte n'a pas lu (celui que la pièce porte) se refuse dans la plage de la
    // boîte et sous son nom, non sous celui du pas du paramétrage.
    const QString plage = QStringLiteral("Le champ accepte un pas de pose de 0.1 à 0.4 m, à deux décimales au plus ; "
                                         "la virgule ou le point marque les décimales.\nLa valeur retenue est de "
                                         "0.20 m.");
    struct CasPas {
        QString tapé, gardé;
        QString message;
    };
    const CasPas pas[] = {
        {"0.5", "0.20", QStringLiteral("« Pas de la grille (m) » : 0.5 m n'est pas une valeur possible.\n") + plage},
        {"0.1", "0.10", {}},
        {"0,25", "0.25", {}},
        {"0.05", "0.20", QStringLiteral("« Pas de la grille (m) » : 0.05 m n'est pas une valeur possible.\n") + plage},
        {"", "0.20", QStringLiteral("« Pas de la grille (m) » : une valeur doit être tapée.\n") + plage}};
    for (const CasPas& c : pas) {
        SCOPED_TRACE(c.tapé.toStdString());
        Dialogue d;
        ASSERT_TRUE(d.ouvre());
        d.propriétés.fixeTexte(9, 0, QStringLiteral("Pas grille (m)"));
        d.propriétés.fixeTexte(4, 1, QStringLiteral("39.33"));
        d.édition.changeBoîte(BoîtePièce::Pas, c.tapé);
        EXPECT_EQ(d.champ(4), QStringLiteral("0.20")) << "rien n'est écrit avant l'Entrée";
        d.édition.entrée(BoîtePièce::Pas);
        EXPECT_EQ(d.v().pasPose, c.gardé);
        EXPECT_EQ(d.champ(4), c.gardé);
        EXPECT_EQ(d.messages.textes(), c.message.isEmpty() ? QStringList{} : QStringList{c.message});
        EXPECT_EQ(d.propriétés.texte(4, 1), QStringLiteral("39.33")) << "la ligne du volume reste";
        EXPECT_EQ(d.propriétés.texte(9, 1), c.tapé) << "la ligne du pas prend la boîte";
    }
    struct CasTempérature {
        QString tapée;
        bool ouverte;
    };
    const CasTempérature températures[] = {{"0", true}, {"30", true}, {"19,5", true}, {"35", false},
                                           {"-1", false}, {"", false}, {"abc", false}};
    for (const CasTempérature& c : températures) {
        SCOPED_TRACE(c.tapée.toStdString());
        Dialogue d;
        ASSERT_TRUE(d.ouvre());
        d.édition.changeBoîte(BoîtePièce::Température, c.tapée);
        EXPECT_EQ(d.édition.ouvreDéperditions(), c.ouverte);
        EXPECT_EQ(d.port.déperditions, c.ouverte ? 1 : 0);
        // Une température qui n'est pas un nombre, ou que la boîte refuse (la boîte du dialogue
        // la refuse avant), ne se calcule pas : l'avertissement du calcul le dit, jamais 0 °C
        // ni 35 °C.
        QStringList attendus;
        if (c.tapée == QStringLiteral("abc") || c.tapée == QStringLiteral("35"))
            attendus << QStringLiteral("La pièce « Pièce 3 » n'a pas de perte : Température (°C) « %1 » n'est pas un "
                                       "nombre que son champ accepte. Corriger la valeur dans le dialogue de la pièce "
                                       "(clic dans la pièce, puis « Propriétés »).")
                            .arg(c.tapée);
        if (!c.ouverte)
            attendus << MessagesPièce::Température;
        EXPECT_EQ(d.messages.textes(), attendus);
    }
}

// Les listes et le nom : le champ de l'enregistrement suit, et la pièce est recalculée.
TEST(EditionPièce, ListesEtNom)
{
    Dialogue d;
    ASSERT_TRUE(d.ouvre());
    d.édition.choisitVentilation(2);
    EXPECT_EQ(d.champ(16), QStringLiteral("2"));
    EXPECT_FALSE(d.é().débitSaisi);
    const int manuelle = int(d.identification.ventilations.entrées.indexOf(
        *std::find_if(d.identification.ventilations.entrées.begin(), d.identification.ventilations.entrées.end(),
                      [](const QString& e) { return e.contains(QStringLiteral("Saisie manuelle")); })));
    d.édition.choisitVentilation(manuelle);
    EXPECT_TRUE(d.é().débitSaisi);
    EXPECT_EQ(d.champ(16), QString::number(manuelle));

    d.édition.choisitPerméabilité(1);
    EXPECT_EQ(d.champ(15), QStringLiteral("1"));
    EXPECT_EQ(d.déperditions.FeuilleDéperditions().texte(8, 5), QStringLiteral("Moyenne"));

    // Un type de pièce : le nom et la température du paramétrage ; les blancs sont écartés.
    EXPECT_EQ(d.édition.typesPièce(), (QStringList{"Cuisine", "Salle de bain", "Cellier"}));
    d.édition.choisitTypePièce(1);
    EXPECT_EQ(d.champ(3), QStringLiteral("Salle de bain"));
    EXPECT_EQ(d.champ(5), QStringLiteral("24"));
    EXPECT_EQ(d.déperditions.FeuilleDéperditions().texte(14, 5), QStringLiteral("24"));

    // Le côté d'alignement : champ 2, la distance du côté, le libellé.
    d.édition.changeCôtéAlignement(3);
    EXPECT_EQ(d.champ(1), QStringLiteral("4"));
    EXPECT_EQ(d.champ(2), QStringLiteral("3"));
    EXPECT_EQ(d.é().distanceCôté, QStringLiteral("0.30"));
    EXPECT_EQ(d.é().libelléCôté, QStringLiteral("Côté d'alignement, 3 : "));
    d.plan.drapeaux.EtatTraitement = 1;
    d.édition.changeCôtéAlignement(2);
    EXPECT_EQ(d.champ(2), QStringLiteral("3")) << "rien pendant un changement du programme";
    d.plan.drapeaux.EtatTraitement = 0;

    // La température changée : distances et champs 6 à 9 restent.
    d.édition.changeBoîte(BoîtePièce::Distance, QStringLiteral("0,45"));
    d.édition.changeBoîte(BoîtePièce::Température, QStringLiteral("21"));
    EXPECT_EQ(d.champ(5), QStringLiteral("21"));
    EXPECT_EQ(d.champ(19), QStringLiteral("0.45"));
    EXPECT_EQ(d.champ(6), QStringLiteral(" "));
}

// Le type de plancher chauffant que les données de la pièce nomment et que la liste de
// l'étude n'a plus (décoché dans la bibliothèque des planchers) : montré au bout de la liste,
// choisi, et gardé par la validation ; le choisir de nouveau ne change rien, en choisir un
// autre le remplace. Avec une liste vide, il suffit à la validation sous plancher chauffant.
TEST(EditionPièce, TypeDePlancherQuiNEstPlusDansLaListe)
{
    const QString dalle = QStringLiteral("Dalle 20 - PUR 100 - plafond sous terrasse");
    const QString données = QStringLiteral("   £Perméabilité à l'air : Moyenne£") + SimpleFlux30 + u'£' + dalle
                            + QStringLiteral("£   £   £     ");
    const struct {
        const char* cas;
        QStringList liste;  // les types de l'étude
        int choix;          // la position choisie ensuite dans la liste montrée ; -1 : aucune
        QString attendu;    // le type écrit par la validation
    } cas[] = {
        {"le type gardé choisi de nouveau", {"Carrelage", "Parquet"}, 2, dalle},
        {"rien choisi", {"Carrelage", "Parquet"}, -1, dalle},
        {"un autre type choisi", {"Carrelage", "Parquet"}, 1, QStringLiteral("Parquet")},
        {"liste vide", {}, -1, dalle},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        Dialogue d;
        d.port.plancher = true;
        d.typesPlancher.entrées = c.liste;
        d.typesPlancher.sélection = c.liste.isEmpty() ? -1 : 0;
        d.plan.ObjetPièceDonnées[4] = données;
        ASSERT_TRUE(d.ouvre());
        QStringList montrée = c.liste;
        montrée << dalle;
        EXPECT_EQ(d.édition.typesPlancher().entrées, montrée);
        EXPECT_EQ(d.édition.typesPlancher().texte(), dalle);
        EXPECT_EQ(d.é().bulleTypePlancher, dalle);
        if (c.choix >= 0)
            d.édition.choisitTypePlancher(c.choix);
        ASSERT_EQ(d.édition.valide(true), IssueValidation::Faite) << d.messages.textes().join(u'\n').toStdString();
        EXPECT_EQ(LitDonnéesPièce(d.plan.ObjetPièceDonnées[4]).value_or(DonnéesPièce()).typePlancher, c.attendu);
        EXPECT_EQ(d.typesPlancher.entrées, c.liste) << "la liste de l'étude ne change pas";
    }
}

// Un nom avec « - » est gardé en tiret demi-cadratin et revient avec son « - » ; les
// valeurs qui casseraient l'enregistrement sont refusées par un message qui nomme la boîte,
// et l'enregistrement ne change pas.
TEST(EditionPièce, ValeursQuiCasseraientLEnregistrement)
{
    {
        Dialogue d;
        ASSERT_TRUE(d.ouvre());
        d.édition.tapeNom(QStringLiteral("Arrière-cuisine"));
        EXPECT_EQ(d.champ(3), QStringLiteral("Arrière\u2013cuisine"));
        ASSERT_EQ(d.édition.valide(true), IssueValidation::Faite);
        EXPECT_EQ(d.champ(4), QStringLiteral("0.20"));
        EXPECT_EQ(d.champ(16), QStringLiteral("0"));
        ASSERT_TRUE(d.ouvre());
        EXPECT_EQ(d.é().nom, QStringLiteral("Arrière-cuisine"));
    }
    struct Cas {
        const char* titre;
        std::function<void(Dialogue&)> change;
        QString message;
        // L'avertissement du recalcul que le changement a déclenché, avant le refus.
        QString avertissement = {};
    };
    const Cas cas[] = {
        {"« £ » dans le nom", [](Dialogue& d) { d.édition.tapeNom("Salon" + Livre); },
         QStringLiteral("Nom : le caractère « £ » ne peut pas être enregistré.")},
        {"température négative",
         [](Dialogue& d) { d.édition.changeBoîte(BoîtePièce::Température, QStringLiteral("-5")); },
         QStringLiteral("Température (°C) : le signe « - » ne peut pas être enregistré (une valeur négative n'est "
                        "pas permise).")},
        {"ponts thermiques négatifs", [](Dialogue& d) { d.édition.changePonts(QStringLiteral("-3")); },
         QStringLiteral("Taux de ponts thermiques (%) : le signe « - » ne peut pas être enregistré (une valeur "
                        "négative n'est pas permise)."),
         QStringLiteral("La pièce « Pièce 3 » n'a pas de perte : Taux de ponts thermiques (%) « -3 » n'est pas un "
                        "nombre que son champ accepte. Corriger la valeur dans le dialogue de la pièce (clic dans la "
                        "pièce, puis « Propriétés »).")},
        {"ventilation sans choix", [](Dialogue& d) { d.identification.ventilations.sélection = -1; },
         QStringLiteral("Ventilation : choisir une entrée de la liste.")},
        {"plancher sans choix", [](Dialogue& d) { d.édition.choisitPlancher(-1); },
         QStringLiteral("Plancher : choisir une entrée de la liste.")},
        {"distance de 10 m", [](Dialogue& d) { d.édition.changeBoîte(BoîtePièce::Distance, QStringLiteral("12")); },
         QStringLiteral("Distance tube paroi (m), côté 1 : la distance doit être comprise entre 0.00 et 9.99 m.")},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.titre);
        Dialogue d;
        ASSERT_TRUE(d.ouvre());
        const QString avant = d.plan.ObjetPièce[4], donnéesAvant = d.plan.ObjetPièceDonnées[4];
        c.change(d);
        EXPECT_EQ(d.plan.ObjetPièce[4], avant) << "un changement qui casserait le champ n'est pas écrit";
        EXPECT_EQ(d.édition.valide(true), IssueValidation::Refusée);
        const QStringList attendus =
            c.avertissement.isEmpty() ? QStringList{c.message} : QStringList{c.avertissement, c.message};
        EXPECT_EQ(d.messages.textes(), attendus);
        EXPECT_EQ(d.plan.ObjetPièce[4], avant);
        EXPECT_EQ(d.plan.ObjetPlancher[4], QString());
        EXPECT_EQ(d.messages.montrés().value(attendus.size() - 1).titre, MessagesPièce::Titre);
    }
}

// Les deux refus de la validation : type de plancher chauffant et perte tapée. Un refus
// n'avale pas la validation suivante ; la perte se vérifie sur le verrou de la boîte.
TEST(EditionPièce, RefusDeLaValidation)
{
    {
        Dialogue d;
        d.port.plancher = true;
        d.typesPlancher.sélection = -1;
        ASSERT_TRUE(d.ouvre());
        EXPECT_EQ(d.édition.valide(true), IssueValidation::Refusée);
        EXPECT_EQ(d.messages.textes(), QStringList{MessagesPièce::TypePlancher});
        EXPECT_EQ(d.édition.dernierRefus(), RefusValidation::TypePlancher);
        EXPECT_EQ(d.édition.valide(false), IssueValidation::Faite) << "la fin du programme ne le demande pas";
    }
    {
        // Une pièce sans mur sous ses côtés : la perte se tape.
        Dialogue d;
        PoseSurface(d.plan, 4, {{1000, 1000}, {1300, 1000}, {1300, 1200}, {1000, 1200}},
                    *NouvelEnregistrementPièce(4, 5, {}), DonnéesVides);
        ASSERT_TRUE(d.ouvre());
        EXPECT_FALSE(d.é().avecMurs);
        EXPECT_EQ(d.v().volume, QString());
        EXPECT_EQ(d.édition.valide(true), IssueValidation::Refusée);
        EXPECT_EQ(d.édition.valide(true), IssueValidation::Refusée) << "le clic suivant n'est pas avalé";
        EXPECT_EQ(d.messages.textes(), (QStringList{MessagesPièce::Pertes(), MessagesPièce::Pertes()}));
        EXPECT_EQ(d.édition.dernierRefus(), RefusValidation::Pertes);
        d.messages.vide();
        d.édition.changeBoîte(BoîtePièce::Pertes, "850" + Livre);
        EXPECT_EQ(d.édition.valide(true), IssueValidation::Refusée);
        EXPECT_EQ(d.messages.textes(),
                  QStringList{QStringLiteral("Dideveraviva (W) : le caractère « £ » ne peut pas être enregistré.")});
        d.édition.changeBoîte(BoîtePièce::Pertes, QStringLiteral("850"));
        EXPECT_EQ(d.édition.valide(true), IssueValidation::Faite);
        EXPECT_TRUE(d.plan.ObjetPièceDonnées[4].startsWith(QStringLiteral("850") + Livre));
        ASSERT_TRUE(d.ouvre());
        EXPECT_EQ(d.v().pertes, QStringLiteral("850")) << "la perte tapée revient";
    }
    {
        // Une pièce sur des murs dont la perte calculée vaut 0 : pas de refus.
        Dialogue d;
        d.fixeTe(QStringLiteral("25"));
        ASSERT_TRUE(d.ouvre());
        EXPECT_EQ(d.édition.valide(true), IssueValidation::Faite);
    }
    // Pas une pièce : le dialogue se cache, rien n'est écrit.
    Dialogue d;
    d.plan.ObjetSélectionné = 1;
    EXPECT_FALSE(d.édition.ouvre());
    EXPECT_EQ(d.édition.valide(true), IssueValidation::Cachée);
}

// Des enregistrements endommagés : un message, jamais de plantage, le remplissage retombé.
TEST(EditionPièce, EnregistrementsEndommagés)
{
    struct Cas {
        const char* titre;
        QString pièce, plancher;
        bool ouvert;
    };
    const QString neuf = *NouvelEnregistrementPièce(4, 3, {});
    QString dixParties = Livre;
    for (int i = 0; i < 30; ++i)
        dixParties += QStringLiteral("x") + Livre;
    const Cas cas[] = {
        {"aucun côté", QStringLiteral("0-1-A-0.20-20- - - - -0-0-0.50-0.90-5.00-2-0-    -"), {}, false},
        {"99 côtés", QStringLiteral("99-1-A-0.20-20- - - - -0-0-0.50-0.90-5.00-2-0-    -"), {}, false},
        {"moins de seize champs", QStringLiteral("4-1-A-"), {}, false},
        {"côté d'alignement 7", QStringLiteral("4-7-A-0.20-20- - - - -0-0-0.50-0.90-5.00-2-0-    -"), {}, true},
        {"côté d'alignement -1", QStringLiteral("4--1-A-0.20-20- - - - -0-0-0.50-0.90-5.00-2-0-    -"), {}, true},
        {"composition de dix parties", neuf, dixParties, true},
        {"positions hors des listes", QStringLiteral("4-1-A-0.20-20- - - - -40-x-0.50-0.90-5.00-9-99-    -"), {}, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.titre);
        Dialogue d;
        d.plan.ObjetPièce[4] = c.pièce;
        d.plan.ObjetPlancher[4] = c.plancher;
        EXPECT_EQ(d.ouvre(), c.ouvert);
        EXPECT_EQ(d.plan.drapeaux.RemplissageEnCours, 0);
        if (std::string(c.titre) != "positions hors des listes") {
            EXPECT_EQ(d.messages.montrés().size(), 1);
        }
        if (c.ouvert) {
            EXPECT_GE(d.é().côtéAlignement, 1);
            EXPECT_LE(d.é().côtéAlignement, 4);
        }
    }
    // Une position hors de sa liste laisse la liste sans choix : la validation le demande.
    Dialogue d;
    d.plan.ObjetPièce[4] = QStringLiteral("4-1-A-0.20-20- - - - -40-0-0.50-0.90-5.00-2-0-    -");
    ASSERT_TRUE(d.ouvre());
    EXPECT_EQ(d.é().plancher, -1);
    EXPECT_EQ(d.édition.valide(true), IssueValidation::Refusée);
    EXPECT_EQ(d.messages.textes().value(0), QStringLiteral("Plancher : choisir une entrée de la liste."));
}

// « Supprimer la surface » demande Oui/Non.
TEST(EditionPièce, SuppressionConfirmée)
{
    Dialogue d;
    ASSERT_TRUE(d.ouvre());
    d.messages.prévoit(RéponseMessage::Non);
    EXPECT_FALSE(d.édition.supprime());
    EXPECT_TRUE(d.port.supprimées.isEmpty());
    d.messages.prévoit(RéponseMessage::Oui);
    EXPECT_TRUE(d.édition.supprime());
    EXPECT_EQ(d.port.supprimées, QList<int>{4});
    ASSERT_EQ(d.messages.montrés().size(), 2);
    EXPECT_EQ(d.messages.montrés()[0].boutons, BoutonsMessage::OuiNonDéfautNon);
    EXPECT_EQ(d.édition.valide(true), IssueValidation::Cachée) << "plus de pièce sous le dialogue";
}

// Le coefficient b choisi va dans le Tau, ramené comme une saisie.
TEST(EditionPièce, CoefficientB)
{
    Dialogue d;
    ASSERT_TRUE(d.ouvre());
    d.port.coefficient = QStringLiteral("0.95");
    d.édition.choisitCoefficientB(false);
    EXPECT_EQ(d.v().tauPlancher, QStringLiteral("0.95"));
    d.port.coefficient = std::nullopt;
    d.édition.choisitCoefficientB(true);
    EXPECT_EQ(d.v().tauPlafond, QStringLiteral("0.90"));
}

// La ligne « À revoir » du dialogue : la première phrase de chaque avertissement, jusqu'à
// son « : », chacun sur sa ligne ; au-delà de quatre, les trois premiers et combien d'autres.
TEST(EditionPièce, LigneÀRevoirDitChaqueAvertissement)
{
    Dialogue d;
    ASSERT_TRUE(d.ouvre());
    const auto avertissement = [](int i) {
        return QStringLiteral("Dans la pièce « Pièce 3 », le côté n° %1 (4.00 m) n'est sur aucun mur sur 4.00 m : "
                              "cette longueur ne compte pas.")
            .arg(i);
    };
    const auto phrase = [](int i) {
        return QStringLiteral("Dans la pièce « Pièce 3 », le côté n° %1 (4.00 m) n'est sur aucun mur sur 4.00 m.").arg(i);
    };
    const struct {
        int nombre;
        QString ligne;
    } cas[] = {
        {0, QString()},
        {1, QStringLiteral("À revoir : ") + phrase(1)},
        {3, QStringLiteral("À revoir (3) :\n– ") + phrase(1) + QStringLiteral("\n– ") + phrase(2) + QStringLiteral("\n– ")
                + phrase(3)},
        {4, QStringLiteral("À revoir (4) :\n– ") + phrase(1) + QStringLiteral("\n– ") + phrase(2) + QStringLiteral("\n– ")
                + phrase(3) + QStringLiteral("\n– ") + phrase(4)},
        {6, QStringLiteral("À revoir (6) :\n– ") + phrase(1) + QStringLiteral("\n– ") + phrase(2) + QStringLiteral("\n– ")
                + phrase(3) + QStringLiteral("\n– et 3 autres, dits en entier dans la bulle de cette ligne.")},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nombre);
        QStringList a;
        for (int i = 1; i <= c.nombre; ++i)
            a << avertissement(i);
        d.déperditions.avertissementsDeLaPièce[4] = a;
        EXPECT_EQ(d.édition.rappel(), c.ligne);
    }
}

} // namespace essai_edition_piece
