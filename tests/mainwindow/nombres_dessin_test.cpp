// La relecture des nombres tapés d'un dessin rouvert : chaque champ à la virgule réécrit
// avec le point, chaque champ qui n'est pas un nombre nommé, les champs vides et les chiffres
// que le programme a groupés par milliers laissés tels quels.

#include "core/enregistrement_paroi.h"
#include "core/enregistrement_piece.h"
#include "core/enregistrements.h"
#include "core/genres_objets.h"
#include "mainwindow/etude.h"
#include "mainwindow/nombres_dessin.h"
#include "mainwindow/reglages.h"

#include <gtest/gtest.h>

namespace {

TEST(NombresDuDessin, VirguleRéécriteIllisiblesNommés)
{
    Etude étude;
    ModèlePlan& plan = étude.plan;
    ASSERT_TRUE(plan.RedimensionneVariables());
    plan.ObjetType[1] = Valeur(TypesObjets::Surface);
    EnregistrementPièce e = *LitEnregistrementPièce(*NouvelEnregistrementPièce(4, 1, DéfautsParamétrage{}));
    e.nom = QStringLiteral("Salle à manger");
    e.température = QStringLiteral("19,5");
    e.pourcentagePonts = QStringLiteral("7.5");
    e.tauPlancher = QStringLiteral("un");
    plan.ObjetPièce[1] = *ÉcritEnregistrementPièce(e);
    DonnéesPièce d = NouvellesDonnéesPièce(QStringLiteral("Bonne"), QStringLiteral("Saisie manuelle"), {});
    d.pertes = QStringLiteral("1\u00A0233");
    d.débitManuel = QStringLiteral("80,5");
    plan.ObjetPièceDonnées[1] = *ÉcritDonnéesPièce(d);
    étude.paramétrage.distances = {QStringLiteral("0,30"), QStringLiteral("0.10"), QString(), QStringLiteral("x")};
    étude.paramétrage.FeuilleValeursParDéfaut.fixeLignes(ValeursDéfaut::LignesGrille);
    étude.paramétrage.FeuilleValeursParDéfaut.fixeTexte(1, 1, QStringLiteral("19,5"));
    étude.paramétrage.FeuilleValeursParDéfaut.fixeTexte(8, 1, QStringLiteral("Bonne"));

    const NombresRelus relus = RelitNombresDuDessin(étude);

    const EnregistrementPièce lu = *LitEnregistrementPièce(plan.ObjetPièce.at(1));
    EXPECT_EQ(lu.température, QStringLiteral("19.5"));
    EXPECT_EQ(lu.pourcentagePonts, QStringLiteral("7.5"));
    EXPECT_EQ(lu.tauPlancher, QStringLiteral("un"));
    const DonnéesPièce dl = *LitDonnéesPièce(plan.ObjetPièceDonnées.at(1));
    EXPECT_EQ(dl.pertes, QStringLiteral("1\u00A0233"));
    EXPECT_EQ(dl.débitManuel, QStringLiteral("80.5"));
    EXPECT_EQ(étude.paramétrage.distances[0], QStringLiteral("0.30"));
    EXPECT_EQ(étude.paramétrage.distances[2], QString());
    EXPECT_EQ(étude.paramétrage.FeuilleValeursParDéfaut.texte(1, 1), QStringLiteral("19.5"));
    EXPECT_EQ(étude.paramétrage.FeuilleValeursParDéfaut.texte(8, 1), QStringLiteral("Bonne"));
    EXPECT_EQ(relus.réécrits, 4);
    EXPECT_EQ(relus.illisibles,
              (QStringList{QStringLiteral("Pièce « Salle à manger » : Coefficient Tau du plancher « un »"),
                           QStringLiteral("Paramétrage : Longueur du sol au collecteur (m) « x »")}));
    EXPECT_TRUE(MessageNombresIllisibles(relus.illisibles)
                    .endsWith(QStringLiteral(":\nPièce « Salle à manger » : Coefficient Tau du plancher « un »\n"
                                             "Paramétrage : Longueur du sol au collecteur (m) « x »")));
    EXPECT_TRUE(MessageNombresIllisibles({}).isEmpty());

    // Une seconde relecture ne trouve plus rien à réécrire.
    EXPECT_EQ(RelitNombresDuDessin(étude).réécrits, 0);
}

// Une perte tapée qu'un dessin plus ancien garde sans ses milliers groupés se relit écrite
// comme le calcul écrit les pertes : la grille, le dialogue et les boucles la montrent comme
// les autres.
TEST(NombresDuDessin, PerteTapéeRelueMilliersGroupés)
{
    const struct {
        const char16_t* gardée;
        const char16_t* relue;
    } cas[] = {
        {u"1250", u"1\u00A0250"},
        {u"1312.5", u"1\u00A0312.5"},
        {u"1\u00A0885", u"1\u00A0885"},
        {u"850", u"850"},
        {u"", u""},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(QString::fromUtf16(c.gardée).toStdString());
        Etude étude;
        ModèlePlan& plan = étude.plan;
        ASSERT_TRUE(plan.RedimensionneVariables());
        plan.ObjetType[1] = Valeur(TypesObjets::Surface);
        plan.ObjetPièce[1] = *NouvelEnregistrementPièce(4, 1, DéfautsParamétrage{});
        DonnéesPièce d = NouvellesDonnéesPièce(QStringLiteral("Bonne"), QStringLiteral("Naturelle"), {});
        d.pertes = QString::fromUtf16(c.gardée);
        plan.ObjetPièceDonnées[1] = *ÉcritDonnéesPièce(d);
        const NombresRelus relus = RelitNombresDuDessin(étude);
        EXPECT_EQ(LitDonnéesPièce(plan.ObjetPièceDonnées.at(1))->pertes, QString::fromUtf16(c.relue));
        EXPECT_TRUE(relus.illisibles.isEmpty()) << relus.illisibles.join(u'\n').toStdString();
    }
}

// Le message nomme chaque pièce par son nom, celles qui portent le même nom par leur rang
// parmi elles, et chaque champ une fois : le Tau d'un plafond que gardent l'enregistrement
// de la pièce et la composition de son plafond est un seul champ, celui de la composition,
// que lit la pièce.
TEST(NombresDuDessin, ChaquePièceParSonNomChaqueChampUneFois)
{
    Etude étude;
    ModèlePlan& plan = étude.plan;
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(plan.RedimensionneVariables());
    const auto pièce = [&](int k, const QString& nom, const QString& température, const QString& tauPlafond,
                           const QString& tauComposition) {
        plan.ObjetType[k] = Valeur(TypesObjets::Surface);
        EnregistrementPièce e = *LitEnregistrementPièce(*NouvelEnregistrementPièce(4, k, DéfautsParamétrage{}));
        e.nom = nom;
        e.température = température;
        e.tauPlafond = tauPlafond;
        plan.ObjetPièce[k] = *ÉcritEnregistrementPièce(e);
        CompositionPièce plafond;
        plafond[0] = {QStringLiteral("Plafond sous combles"), tauComposition, QStringLiteral("24.00")};
        plan.ObjetPlafond[k] = *ÉcritComposition(plafond);
    };
    pièce(1, QStringLiteral("Chambre"), QStringLiteral("18"), QStringLiteral("abc"), QStringLiteral("abc"));
    pièce(2, QStringLiteral("Séjour"), QStringLiteral("20"), QStringLiteral("xyz"), QStringLiteral("1.00"));
    pièce(3, QStringLiteral("Chambre"), QStringLiteral("dix huit"), QStringLiteral("1.00"), QStringLiteral("1.00"));

    EXPECT_EQ(RelitNombresDuDessin(étude).illisibles,
              (QStringList{QStringLiteral("Pièce « Chambre » (1re de ce nom) : Coefficient Tau du plafond « abc »"),
                           QStringLiteral("Pièce « Chambre » (2e de ce nom) : Température (°C) « dix huit »")}));
}

// Un nombre que son champ refuserait si on le tapait (un Tau de 19.5, une température de
// 45 °C, une hauteur de mur nulle) est nommé comme un texte qui n'est pas un nombre : le
// calcul ne le prend pas. Écrit à la virgule, il est réécrit avec le point comme les autres.
TEST(NombresDuDessin, HorsDeLaPlageDuChampNommés)
{
    Etude étude;
    ModèlePlan& plan = étude.plan;
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(plan.RedimensionneVariables());
    plan.ObjetType[1] = Valeur(TypesObjets::Surface);
    EnregistrementPièce e = *LitEnregistrementPièce(*NouvelEnregistrementPièce(4, 1, DéfautsParamétrage{}));
    e.nom = QStringLiteral("Séjour");
    e.température = QStringLiteral("45");
    e.tauPlancher = QStringLiteral("0.80");
    plan.ObjetPièce[1] = *ÉcritEnregistrementPièce(e);
    CompositionPièce plafond;
    plafond[0] = {QStringLiteral("Plafond sous combles"), QStringLiteral("19,5"), QStringLiteral("24.00")};
    plan.ObjetPlafond[1] = *ÉcritComposition(plafond);
    PartieParoi mur;
    mur.numéro = 2;
    mur.typeParoi = QStringLiteral("Mur extérieur");
    mur.hauteurDébut = QStringLiteral("2.50");
    mur.hauteurMilieu = QStringLiteral("0");
    mur.hauteurFin = QStringLiteral("2.50");
    mur.tau = QStringLiteral("1.5");
    for (int i = 0; i < CellulesGrilleBaies; ++i)
        mur.cellules.append(QString());
    plan.ObjetParoi[2] = *ÉcritParoi({mur});

    const NombresRelus relus = RelitNombresDuDessin(étude);
    EXPECT_EQ(relus.illisibles,
              (QStringList{QStringLiteral("Pièce « Séjour » : Température (°C) « 45 »"),
                           QStringLiteral("Pièce « Séjour » : Coefficient Tau du plafond « 19,5 »"),
                           QStringLiteral("Mur n° 2 : Hauteur moyenne (m) « 0 »"),
                           QStringLiteral("Mur n° 2 : Coefficient Tau « 1.5 »")}));
    EXPECT_EQ(LitComposition(plan.ObjetPlafond.at(1))->at(0).tau, QStringLiteral("19.5"));
    EXPECT_EQ(relus.réécrits, 1);
}

} // namespace
