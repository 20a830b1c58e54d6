// Un mur rempli depuis le catalogue livré : ses couches prennent le nom, la conductivité et
// les données de matériau des fichiers, et le bloc montre le U et le déphasage qu'on calcule
// ici à la main à partir des mêmes fichiers. Puis les sélecteurs de résistances sur la même
// feuille.

#include "components/catalogue_composants.h"
#include "components/choix_options.h"
#include "components/fichier_composant.h"
#include "components/resistance_superficielle.h"
#include "core/calcul_expression.h"
#include "core/dossier_programme.h"
#include "core/fichiers.h"
#include "core/nombres.h"
#include "walls/calcul_coef_u.h"
#include "walls/lignes_feuille_u.h"
#include "walls/port_feuille_u_parois.h"

#include "commun/impression_qt.h"
#include "walls/banc_feuille_u.h"

#include <QDir>
#include <QTemporaryDir>

#include <cmath>

#include <gtest/gtest.h>

namespace {

// Une copie du catalogue livré.
struct CatalogueLivré {
    QTemporaryDir temporaire;
    QString dossier = temporaire.filePath("Composants");
    CatalogueLivré()
    {
        EXPECT_TRUE(DossierProgramme::copieManquants(DossierProgramme::donnéesLivrées() + "/Composants", dossier));
    }
    ValeursComposant lit(const QString& relatif) const
    {
        QByteArray octets;
        EXPECT_TRUE(LitFichier(dossier + '/' + relatif + ".txt", &octets)) << relatif.toStdString();
        return LitComposant(octets).valeurs;
    }
};

int nœud(const CatalogueComposants& c, const QString& relatif)
{
    for (int i = 0; i < c.arbre().taille(); ++i)
        if (c.arbre().chemin(i) == c.dossier() + '/' + relatif)
            return i;
    ADD_FAILURE() << relatif.toStdString();
    return -1;
}

// Valeur d'un texte du fichier ; une fourchette « a à b » compte pour sa moyenne.
double valeur(const QString& t)
{
    const qsizetype à = t.indexOf(QStringLiteral(" à "));
    if (à < 0)
        return ValeurNumérique(t);
    return (ValeurNumérique(t.left(à)) + ValeurNumérique(t.mid(à + 3))) / 2;
}

double arrondi3(double v)
{
    return std::round(v * 1000) / 1000;
}

} // namespace

TEST(CatalogueDansLaFeuille, MurRempliDepuisLeCatalogueLivré)
{
    CatalogueLivré livré;
    BancFeuilleU b;
    b.poseBloc(3, TypeParoi::MurExt);
    b.clic(5, ColonneU::Composant);
    MnuInsertionLigne_Click(b.feuille, b.drapeaux);
    MnuInsertionLigne_Click(b.feuille, b.drapeaux); // couches 4 à 6, Rsi en 7, résultat en 8
    ASSERT_TRUE(b.feuille.texte(7, ColonneU::Composant).startsWith("Résistance d'entrée"));

    PortFeuilleUParois port(b.feuille, b.services);
    CatalogueComposants catalogue(livré.dossier, port, b.messages);
    catalogue.Form_Load();

    struct Couche {
        int ligne;
        const char* composant;
        const char* épaisseur;
    };
    const Couche couches[] = {
        {4, "Maçonnerie/Blocs de béton/Bloc plein de béton de granulats courants", "0.20"},
        {5, "Isolants/Laines minérales/Laine minérale 0.035", "0.10"},
        {6, "Plâtres et enduits/Plaques de plâtre/Plaque de plâtre 900", "0.013"},
    };
    for (const Couche& c : couches) {
        b.clic(c.ligne, ColonneU::Composant);
        catalogue.TreeViewCtl_NodeClick(nœud(catalogue, QString::fromUtf8(c.composant)));
        // L'épaisseur, tapée dans la feuille.
        b.feuille.fixeTexte(c.ligne, ColonneU::Épaisseur, QString::fromUtf8(c.épaisseur));
        b.clic(c.ligne, ColonneU::Épaisseur);
        CalculCoefUParoi(b.feuille, b.services);
    }
    EXPECT_TRUE(b.messages.montrés().isEmpty());

    // À la main, à partir des fichiers livrés.
    double sommeR = b.feuille.valeur(3, ColonneU::Résistance) + b.feuille.valeur(7, ColonneU::Résistance);
    double minutes = 0;
    for (const Couche& c : couches) {
        const ValeursComposant v = livré.lit(QString::fromUtf8(c.composant));
        const QString nom = QString::fromUtf8(c.composant).section('/', -1);
        EXPECT_EQ(b.feuille.texte(c.ligne, ColonneU::Composant), nom);
        EXPECT_EQ(b.feuille.texte(c.ligne, ColonneU::Données), v[1] + "£" + v[3] + "£" + v[4] + "£");
        const double d = ValeurNumérique(QString::fromUtf8(c.épaisseur));
        const double lambda = ValeurNumérique(v[ÉlémentComposant::Conductivité]);
        const double masse = valeur(v[ÉlémentComposant::MasseVolumique]);
        const double capacité = valeur(v[ÉlémentComposant::CapacitéThermique]);
        ASSERT_GT(lambda, 0);
        ASSERT_GT(masse * capacité, 0);
        EXPECT_EQ(b.feuille.texte(c.ligne, ColonneU::Résistance), FormatMasque(d / lambda, "#0.000"));
        sommeR += arrondi3(d / lambda);
        minutes += 60 * 1.38 * d * std::sqrt(masse * capacité / 3600 / lambda);
    }
    const QString u = FormatMasque(1 / sommeR, "#0.00");
    EXPECT_EQ(b.feuille.texte(8, ColonneU::Résistance), FormatMasque(sommeR, "#0.000"));
    EXPECT_EQ(b.feuille.texte(8, ColonneU::UJour), u);
    EXPECT_EQ(b.feuille.texte(8, ColonneU::UNuit), u);
    // Bloc 0.20 / 1.35, laine 0.10 / 0.035, plâtre 0.013 / 0.25 : ΣR = 3.227.
    EXPECT_EQ(u, "0.31");
    const int heures = int(minutes / 60);
    const int reste = int(minutes - 60 * heures);
    EXPECT_EQ(b.feuille.texte(8, ColonneU::Composant),
              QString("Déphasage thermique de la paroi : %1 h %2 mn").arg(heures).arg(reste));
    EXPECT_EQ(heures, 10);
}

// Une capacité thermique mal tapée (1.6E49 J/(kg.K)) dans un fichier du catalogue, cliquée
// dans une couche de 0.10 m : le déphasage ne se compte plus en jours entiers et se lit
// « Non déterminé » ; U reste calculé.
TEST(CatalogueDansLaFeuille, CapaciteDemesureeDonneUnDephasageNonDetermine)
{
    QTemporaryDir temporaire;
    const QString dossier = temporaire.filePath("Composants");
    ValeursComposant v;
    v[ÉlémentComposant::MasseVolumique] = "2000";
    v[ÉlémentComposant::Conductivité] = "1.00";
    v[ÉlémentComposant::CapacitéThermique] = "1.6E49";
    v[ÉlémentComposant::FacteurVapeurSec] = "10";
    ASSERT_TRUE(EnregistreFichier(dossier + "/Maçonnerie/Essais/Bloc mal saisi.txt", ÉcritComposant(v)));

    BancFeuilleU b;
    b.poseBloc(3, TypeParoi::MurExt); // couche 4, Rsi en 5, résultat en 6
    PortFeuilleUParois port(b.feuille, b.services);
    CatalogueComposants catalogue(dossier, port, b.messages);
    catalogue.Form_Load();
    b.clic(4, ColonneU::Composant);
    catalogue.TreeViewCtl_NodeClick(nœud(catalogue, "Maçonnerie/Essais/Bloc mal saisi"));
    b.feuille.fixeTexte(4, ColonneU::Épaisseur, "0.10");
    b.clic(4, ColonneU::Épaisseur);
    CalculCoefUParoi(b.feuille, b.services);

    EXPECT_EQ(b.feuille.texte(4, ColonneU::Données), "2000£1.6E49£10£");
    EXPECT_EQ(b.feuille.texte(6, ColonneU::Composant), "Déphasage thermique de la paroi : Non déterminé");
    EXPECT_EQ(b.feuille.texte(6, ColonneU::Résistance), "0.270"); // 0.040 + 0.100 + 0.130
    EXPECT_EQ(b.feuille.texte(6, ColonneU::UJour), "3.70");
    EXPECT_TRUE(b.messages.montrés().isEmpty());
}

TEST(CatalogueDansLaFeuille, LameDairDansUnMur)
{
    CatalogueLivré livré;
    BancFeuilleU b;
    b.poseBloc(3, TypeParoi::MurExt);
    b.clic(4, ColonneU::Composant);
    PortFeuilleUParois port(b.feuille, b.services);
    CatalogueComposants catalogue(livré.dossier, port, b.messages);
    catalogue.Form_Load();
    catalogue.TreeViewCtl_NodeClick(nœud(catalogue, "Lame d'air"));
    const FeuilleU& f = b.feuille;
    EXPECT_EQ(f.texte(4, ColonneU::Composant), "Lame d'air verticale non ventilée, flux horizontal");
    EXPECT_EQ(f.texte(4, ColonneU::Épaisseur), "0.0500");
    EXPECT_EQ(f.texte(4, ColonneU::Résistance), "0.180");
    EXPECT_EQ(f.fond(4, ColonneU::Épaisseur), f.CouleurInterface);
    // Le bloc est recalculé : 0.040 + 0.180 + 0.130.
    EXPECT_EQ(f.texte(6, ColonneU::Résistance), "0.350");
    EXPECT_EQ(f.texte(6, ColonneU::UJour), "2.86");
    catalogue.lameAir()->fixeÉpaisseur("0.01");
    catalogue.fermeLameAir();
    // R 0.15 écrit avec λ = 0.010 / 0.150 = 0.067 ; le calcul du bloc reprend R = d / λ.
    EXPECT_EQ(f.texte(4, ColonneU::Conductivité), "0.067");
    EXPECT_EQ(f.texte(4, ColonneU::Résistance), "0.149");
    EXPECT_EQ(f.texte(6, ColonneU::UJour), "3.13");
}

TEST(CatalogueDansLaFeuille, RésistanceSuperficielleEtConductivitéDuSol)
{
    BancFeuilleU b;
    b.poseBloc(3, TypeParoi::MurExt);
    PortFeuilleUParois port(b.feuille, b.services);
    // Face intérieure d'un mur à 10 °C : 0.140 va dans Rsi et R, et le U suit.
    b.clic(5, ColonneU::RésistanceSuperficielle);
    ASSERT_TRUE(b.feuille.texte(5, ColonneU::Composant).startsWith("Résistance d'entrée mur"));
    RésistanceSuperficielle rs(port, b.messages);
    rs.ouvre();
    rs.fixeTexte(CaseRs::Tm, "10");
    ASSERT_TRUE(rs.valide());
    EXPECT_EQ(b.feuille.texte(5, ColonneU::RésistanceSuperficielle), "0.140");
    EXPECT_EQ(b.feuille.texte(5, ColonneU::Résistance), "0.140");
    EXPECT_EQ(b.feuille.texte(6, ColonneU::Résistance), "0.180"); // 0.040 + 0.140
    EXPECT_EQ(b.feuille.texte(6, ColonneU::UJour), "5.56");

    // Plancher sur terre-plein : la conductivité du sol choisie va en colonne d.
    BancFeuilleU p;
    p.poseBloc(3, TypeParoi::PlanTPContinue);
    int sol = -1;
    for (int r = 3; r < p.feuille.lignes(); ++r)
        if (p.feuille.texte(r, ColonneU::Composant) == LibelléConductivitéSol)
            sol = r;
    ASSERT_GT(sol, 0);
    PortFeuilleUParois portSol(p.feuille, p.services);
    CalculatriceExpression calculatrice(p.messages);
    p.clic(sol, ColonneU::Composant);
    EXPECT_TRUE(ChoisitOption(portSol, calculatrice, "roche homogène    : 3.50"));
    EXPECT_EQ(p.feuille.texte(sol, ColonneU::Épaisseur), "3.50");
}
