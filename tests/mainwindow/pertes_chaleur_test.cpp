// Les pertes de chaleur dans l'étude : le Séjour fait à la main recalculé avant et après un
// enregistrement et une réouverture du dessin ; l'ouverture de la fenêtre des
// déperditions sur une pièce ; l'écriture de « Dideveraviva.ini ».

#include "dossier_essai.h"

#include "core/enregistrements.h"
#include "core/messages.h"
#include "heatloss/plan_pertes.h"
#include "identification/recalcul_pieces.h"
#include "mainwindow/dernier_site.h"
#include "mainwindow/etude.h"
#include "mainwindow/fenetre_principale.h"
#include "mainwindow/fichier_dessin.h"

#include <QDir>

#include <gtest/gtest.h>

namespace essai_pertes_chaleur {

using namespace PlanPertes;
using namespace DispositionPertes;

namespace {

// L'étude du programme avec le Séjour.
void MetLeSéjour(Etude& étude)
{
    const PlanPertes::Étude séjour;
    étude.plan = séjour.plan;
    étude.déperditions = séjour.déperditions;
    étude.paramétrage.FeuilleValeursParDéfaut.fixeTexte(7, 1, QStringLiteral("80"));
    étude.identification.ventilations.entrées = EntréesVentilation(QStringLiteral("80"));
}

struct AnnexesEssai : FenêtresAnnexes {
    int déperditions = 0;
    void montreDéperditions() override { ++déperditions; }
};

} // namespace

TEST(PertesChaleurÉtude, SéjourAvantEtAprèsRéouverture)
{
    Etude a;
    MetLeSéjour(a);
    // Le côté gauche du séjour, sans mur, est dit ; rien d'autre.
    MessagesSansCôtésOuverts messages;
    RecalculPièces ra(a.plan, a.déperditions, a.identification, a.paramétrage, &a.FeuillePropriétés, messages);
    ASSERT_TRUE(ra.prépare(4));
    const BilanPièce avant = ra.recalculePièce();
    EXPECT_EQ(avant.total, QStringLiteral("1\u00A0215"));
    const QList<LigneVue> lignes = LignesDe(a.déperditions.FeuilleDéperditions(), 28);

    Etude b;
    ConstruitFeuilleDéperditions(b.déperditions);
    EnteteParois(b.déperditions);
    QString erreur;
    ASSERT_TRUE(LitFichierDessin(ÉcritFichierDessin(a), b, &erreur)) << erreur.toStdString();
    b.identification.ventilations.entrées = EntréesVentilation(QStringLiteral("80"));
    EXPECT_EQ(b.plan.ObjetPièceDonnées[4], a.plan.ObjetPièceDonnées[4]);
    RecalculPièces rb(b.plan, b.déperditions, b.identification, b.paramétrage, &b.FeuillePropriétés, messages);
    ASSERT_TRUE(rb.prépare(4));
    EXPECT_EQ(rb.recalculePièce().total, avant.total);
    EXPECT_EQ(LignesDe(b.déperditions.FeuilleDéperditions(), 28), lignes);
    EXPECT_TRUE(messages.montrés().isEmpty());
}

TEST(PertesChaleurÉtude, OuvertureDeLaFenêtre)
{
    struct Cas {
        const char* nom;
        std::function<void(Etude&)> prépare;
        QString message; // vide : la fenêtre s'ouvre
        int pièce = 4;   // la pièce sur laquelle elle s'ouvre
    };
    // Le Séjour posé loin de ses murs, en (2000, 0) : aucun de ses côtés n'est sur un mur.
    const auto loinDesMurs = [](Etude& e, int k, const QString& pièce, const QString& données) {
        PoseSurface(e.plan, k, {{2000, 0}, {2500, 0}, {2500, 400}, {2000, 400}}, pièce, données);
    };
    const QList<Cas> cas = {
        {"sans pièce", [](Etude& e) { e.plan.ObjetType[4] = Valeur(QStringLiteral("Epure")); },
         "Le dessin ne contient aucune pièce : tracer d'abord une surface sur les murs."},
        {"température au-delà de 30 °C", [](Etude& e) { e.plan.ObjetPièce[4] = EnregistrementSéjour("35"); },
         "La température ambiante, entre 0 et 30°C doit être saisie."},
        {"température vide", [](Etude& e) { e.plan.ObjetPièce[4] = EnregistrementSéjour(""); },
         "La température ambiante, entre 0 et 30°C doit être saisie."},
        {"0 °C", [](Etude& e) { e.plan.ObjetPièce[4] = EnregistrementSéjour("0"); }, ""},
        {"le Séjour", [](Etude&) {}, ""},
        // Sa perte se tape : la feuille ne la remplace pas.
        {"le Séjour loin de ses murs, sa perte tapée",
         [&](Etude& e) { loinDesMurs(e, 4, EnregistrementSéjour(), QStringLiteral("1250") + DonnéesVides.mid(3)); },
         TextesPertesChaleur::PièceSansMur(QStringLiteral("Séjour"))},
        // Rien de choisi : la première pièce sur des murs, pas la première pièce.
        {"une pièce sans mur avant le Séjour",
         [&](Etude& e) {
             ASSERT_TRUE(e.plan.RedimensionneVariables());
             e.plan.pose(5, e.plan.objet(4));
             loinDesMurs(e, 4, EnregistrementSéjour(), QStringLiteral("1250") + DonnéesVides.mid(3));
         },
         "", 5},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Etude étude;
        MetLeSéjour(étude);
        c.prépare(étude);
        MessagesScriptés messages;
        AnnexesEssai annexes;
        FenêtrePrincipale fenêtre(étude, messages);
        fenêtre.brancheAnnexes(&annexes);
        const QString données4 = étude.plan.ObjetPièceDonnées[4];
        EXPECT_EQ(fenêtre.EstimationPertes(), c.message.isEmpty());
        if (c.message.isEmpty()) {
            EXPECT_EQ(annexes.déperditions, 1);
            EXPECT_EQ(étude.plan.ObjetSélectionné, c.pièce);
            EXPECT_EQ(étude.plan.CourantX1, étude.plan.ObjetX1[c.pièce]);
            EXPECT_EQ(étude.identification.pièce.surface, QStringLiteral("20.00"));
            EXPECT_TRUE(messages.montrés().isEmpty());
        } else {
            EXPECT_EQ(annexes.déperditions, 0);
            ASSERT_EQ(messages.montrés().size(), 1);
            EXPECT_EQ(messages.montrés()[0].texte, c.message);
            EXPECT_EQ(messages.montrés()[0].icône, IcôneMessage::Critique);
        }
        EXPECT_EQ(étude.plan.ObjetPièceDonnées[4], données4);
    }
}

// La fenêtre des déperditions ouverte sur une pièce (par la grille des propriétés) : la
// ligne 8 de la feuille montre la perméabilité de cette pièce, celle dont le calcul prend
// les coefficients, et non celle qu'un autre dialogue y avait laissée.
TEST(PertesChaleurÉtude, LaFeuilleMontreLaPerméabilitéDeLaPièce)
{
    for (int position = 0; position < EntréesPerméabilité().size(); ++position) {
        SCOPED_TRACE(position);
        Etude étude;
        MetLeSéjour(étude);
        ASSERT_TRUE(RemplaceChamp(étude.plan.ObjetPièce[4], 15, QString::number(position)));
        Grille& feuille = étude.déperditions.FeuilleDéperditions();
        for (int c = 5; c <= 9; ++c)
            feuille.fixeTexte(LigneÉtanchéité, c, QStringLiteral("Perméabilité à l'air : Médiocre"));
        MessagesScriptés messages;
        AnnexesEssai annexes;
        FenêtrePrincipale fenêtre(étude, messages);
        fenêtre.brancheAnnexes(&annexes);
        ASSERT_TRUE(fenêtre.EstimationPertes());
        for (int c = 5; c <= 9; ++c)
            EXPECT_EQ(feuille.texte(LigneÉtanchéité, c), MotPerméabilité(EntréesPerméabilité().at(position))) << c;
        EXPECT_EQ(étude.identification.pièce.perméabilité, EntréesPerméabilité().at(position));
    }
}

// Tant que le plan a une pièce et que le site n'est pas choisi, aucune perte ne se calcule :
// la boîte d'aide le dit sous le texte de chaque commande, et sous celui du repos.
TEST(PertesChaleurÉtude, LAideDitDeChoisirLeSite)
{
    const struct {
        const char* cas;
        bool pièce, site, rappel;
    } cas[] = {{"pièce sans site", true, false, true},
               {"pièce et site", true, true, false},
               {"ni pièce ni site", false, false, false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        Etude étude;
        MetLeSéjour(étude);
        if (!c.pièce)
            étude.plan.ObjetPièce[4].clear();
        if (!c.site)
            for (int col = 5; col <= 8; ++col)
                étude.déperditions.FeuilleDéperditions().fixeTexte(LigneTempératureExt, col, QStringLiteral("  "));
        MessagesScriptés messages;
        AnnexesEssai annexes;
        FenêtrePrincipale fenêtre(étude, messages);
        fenêtre.brancheAnnexes(&annexes);
        const QString rappel = QStringLiteral("\r\n") + TextesAide::SiteÀChoisir();
        fenêtre.écritAide(QStringLiteral("Tracer la surface."));
        EXPECT_EQ(fenêtre.état.texteAide, QStringLiteral("Tracer la surface.") + (c.rappel ? rappel : QString()));
        fenêtre.ArrêteCommande();
        EXPECT_EQ(fenêtre.état.texteAide.endsWith(rappel), c.rappel);
    }
    EXPECT_TRUE(TextesAide::SiteÀChoisir().contains(QStringLiteral("« Site de l'étude… »")));
}

// La pièce remontrée dans la grille des propriétés après un changement du site qui ne
// change pas sa perte (une autre commune à la même température) : les lignes du site
// suivent.
TEST(PertesChaleurÉtude, LaGrilleSuitLeSiteDeLaPièceMontrée)
{
    Etude étude;
    MetLeSéjour(étude);
    MessagesScriptés messages;
    AnnexesEssai annexes;
    FenêtrePrincipale fenêtre(étude, messages);
    fenêtre.brancheAnnexes(&annexes);
    Grille& feuille = étude.déperditions.FeuilleDéperditions();
    const auto commune = [&](const QString& nom) {
        for (int c = 5; c <= 8; ++c)
            feuille.fixeTexte(LigneCommune, c, nom);
    };
    const auto communeMontrée = [&] {
        const Grille& g = étude.FeuillePropriétés;
        for (int l = 0; l < g.lignes(); ++l)
            if (g.texte(l, 0) == QStringLiteral("Commune : "))
                return g.texte(l, 1);
        return QStringLiteral("<aucune>");
    };
    étude.plan.copieCourant(4);
    commune(QStringLiteral("Brest"));
    fenêtre.ProprietesSurface(4);
    EXPECT_EQ(communeMontrée(), QStringLiteral("Brest"));
    commune(QStringLiteral("Quimper"));
    fenêtre.ProprietesSurface(4);
    EXPECT_EQ(communeMontrée(), QStringLiteral("Quimper"));
}

// Une perte gardée entre 0 et 2 W est recalculée avant d'être montrée dans la grille ;
// tapée dans une pièce sans mur, elle reste telle quelle.
TEST(PertesChaleurÉtude, UnePetitePerteTapéeResteDansLaGrille)
{
    const struct {
        const char* quoi;
        bool surLesMurs;
        bool recalculée;
    } cas[] = {{"le Séjour sur ses murs", true, true}, {"le Séjour loin de ses murs", false, false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        Etude étude;
        MetLeSéjour(étude);
        const QString données = QStringLiteral("1.5") + DonnéesVides.mid(3);
        if (c.surLesMurs)
            étude.plan.ObjetPièceDonnées[4] = données;
        else
            PoseSurface(étude.plan, 4, {{2000, 0}, {2500, 0}, {2500, 400}, {2000, 400}}, EnregistrementSéjour(),
                        données);
        MessagesScriptés messages;
        FenêtrePrincipale fenêtre(étude, messages);
        étude.plan.copieCourant(4);
        fenêtre.ProprietesSurface(4);
        EXPECT_EQ(Partie(étude.plan.ObjetPièceDonnées[4], 1).value_or(QString()) != QStringLiteral("1.5"),
                  c.recalculée);
    }
}

TEST(PertesChaleurÉtude, DernierSiteÉcritOuRefusé)
{
    DossierEssai dossier;
    Etude étude;
    MetLeSéjour(étude);
    DernierSitePartagé dernierSite;
    dernierSite.retient(étude);
    étude.déperditions.FeuilleDéperditions().fixeTexte(LigneCommune, 5, QStringLiteral("Quimper"));
    étude.plan.communs.CompteurDémarrages = 3;
    MessagesScriptés messages;
    ASSERT_TRUE(dernierSite.écrit(étude, messages));
    const QStringList lignes = QString::fromLatin1(dossier.lit(QStringLiteral("Dideveraviva.ini")))
                                   .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lignes.size(), 51);
    EXPECT_EQ(lignes[2 * 10 + 5], QStringLiteral("\"Quimper\""));
    EXPECT_EQ(lignes[4 * 10 + 5], QStringLiteral("\"-7\""));
    EXPECT_EQ(lignes[50], QStringLiteral("3"));

    // Un fichier qu'on ne peut pas remplacer : un message, rien de perdu dans la feuille.
    dossier.retire(QStringLiteral("Dideveraviva.ini"));
    ASSERT_TRUE(QDir(dossier.chemin(QString())).mkdir(QStringLiteral("Dideveraviva.ini")));
    étude.déperditions.FeuilleDéperditions().fixeTexte(LigneCommune, 5, QStringLiteral("Brest"));
    EXPECT_FALSE(DernierSitePartagé().écrit(étude, messages));
    ASSERT_EQ(messages.montrés().size(), 1);
    EXPECT_TRUE(messages.montrés()[0].texte.contains(QStringLiteral("Dideveraviva.ini")));
    EXPECT_EQ(étude.déperditions.FeuilleDéperditions().texte(LigneCommune, 5), QStringLiteral("Brest"));
}

} // namespace essai_pertes_chaleur
