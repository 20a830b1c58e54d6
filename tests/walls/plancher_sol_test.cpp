#include "walls/calcul_coef_u.h"
#include "walls/lignes_feuille_u.h"
#include "walls/plancher_sol.h"

#include "banc_feuille_u.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Un plancher posé en ligne 3 par son modèle : aire 4, périmètre 5, épaisseur du mur 6,
// puis (sous-sol) profondeur 7 ; conductivité du sol, composition, première couche…
struct BancSol : BancFeuilleU {
    explicit BancSol(TypeParoi type) : sousSol(type == TypeParoi::PlanSousSolChauffé)
    {
        poseBloc(3, type);
    }
    bool sousSol;
    int ligneLambda() const { return sousSol ? 8 : 7; }
    int premièreCouche() const { return sousSol ? 10 : 9; }

    void paramètres(const QString& a, const QString& p, const QString& w, const QString& lambda,
                    const QString& z = QString())
    {
        feuille.fixeTexte(4, ColonneU::Épaisseur, a);
        feuille.fixeTexte(5, ColonneU::Épaisseur, p);
        feuille.fixeTexte(6, ColonneU::Épaisseur, w);
        if (sousSol)
            feuille.fixeTexte(7, ColonneU::Épaisseur, z);
        feuille.fixeTexte(ligneLambda(), ColonneU::Épaisseur, lambda);
    }
    void calcule(int ligne = 4)
    {
        clic(ligne, ColonneU::Épaisseur);
        CalculCoefUParoi(feuille, services);
    }
    QString u(int ligneRésultat) const { return feuille.texte(ligneRésultat, ColonneU::UJour); }
};

TEST(PlancherSol, ExemplesDesQuatreNatures)
{
    const struct {
        TypeParoi type;
        const char* couche; // épaisseur / conductivité de la couche du plancher
        const char* lambdaCouche;
        const char* z;
        const char* largeur; // isolation périphérique 0.05 m à 0.035
        int résultat;
        const char* u;
        const char* cas;
    } cas[] = {
        {TypeParoi::PlanTPContinue, "0.1", "0.04", "", "", 11, "0.25", "isolant continu : dt ≥ B'"},
        {TypeParoi::PlanTPContinue, "0.2", "1.75", "", "", 11, "0.71", "dalle mince : dt < B'"},
        {TypeParoi::PlanSousSolChauffé, "0.2", "1.75", "2", "", 12, "0.51", "sous-sol chauffé à 2 m"},
        {TypeParoi::PlanTPPériHor, "0.2", "1.75", "", "1", 14, "0.58", "isolation horizontale de 1 m"},
        {TypeParoi::PlanTPPériVert, "0.2", "1.75", "", "1", 14, "0.52", "isolation verticale de 1 m"},
        {TypeParoi::PlanTPPériHor, "0.2", "1.75", "", "", 14, "0.71", "largeur vide : U sans correction"},
    };
    for (const auto& c : cas) {
        BancSol b(c.type);
        b.paramètres("100", "40", "0.3", "2", QString::fromUtf8(c.z));
        b.couche(b.premièreCouche(), "Dalle", QString::fromUtf8(c.couche), QString::fromUtf8(c.lambdaCouche));
        if (c.type == TypeParoi::PlanTPPériHor || c.type == TypeParoi::PlanTPPériVert) {
            b.couche(12, "Polystyrène", "0.05", "0.035");
            b.feuille.fixeTexte(13, ColonneU::Épaisseur, QString::fromUtf8(c.largeur));
        }
        b.calcule();
        EXPECT_EQ(b.u(c.résultat), c.u) << c.cas;
        EXPECT_EQ(b.feuille.texte(c.résultat, ColonneU::UNuit), c.u) << c.cas;
        // L'aire et le périmètre sont lus tels que leurs cellules les montrent.
        EXPECT_EQ(b.feuille.texte(4, ColonneU::Épaisseur), "100") << c.cas;
        EXPECT_EQ(b.feuille.texte(5, ColonneU::Épaisseur), "40") << c.cas;
        EXPECT_EQ(b.feuille.texte(6, ColonneU::Épaisseur), "0.3000") << c.cas;
        EXPECT_EQ(b.feuille.texte(b.ligneLambda(), ColonneU::Épaisseur), "2") << c.cas; // lu tel quel
        EXPECT_EQ(b.feuille.grille.ligneCourante(), 4) << c.cas;
        EXPECT_EQ(b.feuille.grille.colonneCourante(), 7) << c.cas;
        EXPECT_FALSE(b.passages.appels.contains("condensation")) << c.cas;
    }
}

TEST(PlancherSol, CouchesRemisesEnForme)
{
    BancSol b(TypeParoi::PlanTPContinue);
    b.paramètres("100", "40", "0.3", "2");
    b.clic(9, ColonneU::Composant);
    MnuInsertionLigne_Click(b.feuille, b.drapeaux); // deux couches : 9 et 10
    MnuInsertionLigne_Click(b.feuille, b.drapeaux); // trois : 9 à 11 ; entrée 12, résultat 13
    b.couche(9, "Dalle", "0.1", "0.04");
    b.couche(10, "Vide", "", "");
    b.couche(11, "Sans épaisseur", "", "1.5");
    b.feuille.fixeTexte(10, ColonneU::Résistance, "9.999");
    b.calcule();
    const FeuilleU& f = b.feuille;
    EXPECT_EQ(f.texte(9, ColonneU::Épaisseur), "0.1000");
    EXPECT_EQ(f.texte(9, ColonneU::Conductivité), "0.040");
    EXPECT_EQ(f.texte(9, ColonneU::Résistance), "2.500");
    EXPECT_EQ(f.texte(10, ColonneU::Épaisseur), "0.0000");
    EXPECT_EQ(f.texte(10, ColonneU::Conductivité), "0.000");
    EXPECT_EQ(f.texte(10, ColonneU::Résistance), "9.999"); // rien n'y est écrit, rien n'est ajouté
    EXPECT_EQ(f.texte(11, ColonneU::Résistance), "0.000");
    EXPECT_EQ(b.u(13), "0.25");
}

TEST(PlancherSol, SeuilDesDeuxFormules)
{
    const double lambda = 2, bPrime = 5;
    EXPECT_DOUBLE_EQ(UPlancherSol(lambda, bPrime, 5.0), lambda / (0.457 * bPrime + 5.0));
    const double juste = std::nextafter(5.0, 0.0);
    EXPECT_DOUBLE_EQ(UPlancherSol(lambda, bPrime, juste),
                     2 * lambda / (3.1416 * bPrime + juste) * std::log(3.1416 * bPrime / juste + 1));
}

TEST(PlancherSol, ParametreManquantArreteSurSaCellule)
{
    const struct {
        const char* a;
        const char* p;
        const char* w;
        const char* lambda;
        int ligne;
        const char* texteArrêt;
    } cas[] = {
        {"", "40", "0.3", "2", 4, ""},
        {"100", "abc", "0.3", "2", 5, "abc"},
        {"100", "40", "0", "2", 6, "0.0000"},
        {"100", "40", "0.3", "", 7, ""},
    };
    for (const auto& c : cas) {
        BancSol b(TypeParoi::PlanTPContinue);
        b.paramètres(c.a, c.p, c.w, c.lambda);
        b.couche(9, "Dalle", "0.2", "1.75");
        b.feuille.fixeTexte(11, ColonneU::UJour, "0.99");
        b.feuille.fixeTexte(11, ColonneU::Épaisseur, "3"); // une fin commune calculerait un mur enterré
        b.calcule(9);
        EXPECT_EQ(b.feuille.grille.ligneCourante(), c.ligne) << c.ligne;
        EXPECT_EQ(b.feuille.grille.colonneCourante(), 7) << c.ligne;
        EXPECT_EQ(b.feuille.texte(c.ligne, ColonneU::Épaisseur), c.texteArrêt) << c.ligne;
        // Aucun U ne reste d'un calcul d'avant, fait de valeurs que la feuille ne montre plus.
        EXPECT_EQ(b.u(11), "") << c.ligne;
        EXPECT_EQ(b.feuille.texte(11, ColonneU::UNuit), "") << c.ligne;
        EXPECT_EQ(b.feuille.texte(9, ColonneU::Épaisseur), "0.2") << c.ligne; // rien après l'arrêt
        EXPECT_TRUE(b.messages.montrés().isEmpty());
    }
}

TEST(PlancherSol, ProfondeurNegativeDevientZero)
{
    BancSol b(TypeParoi::PlanSousSolChauffé);
    b.paramètres("100", "40", "0.3", "2", "-1");
    b.couche(10, "Dalle", "0.2", "1.75");
    b.calcule();
    EXPECT_EQ(b.feuille.texte(7, ColonneU::Épaisseur), "0");
    EXPECT_EQ(b.u(12), "0.71"); // comme la dalle sur terre-plein : z = 0
}

TEST(PlancherSol, VirguleDecimaleDansLesValeurs)
{
    // « 1,5 » se lit 1.5 et non 1 : dt = 0.3 + 1.5 × 2.67 = 4.305 < B' = 5
    BancSol b(TypeParoi::PlanTPContinue);
    b.paramètres("100", "40", "0,3", "1,5");
    b.couche(9, "Isolant", "0,1", "0,04");
    b.calcule();
    EXPECT_EQ(b.feuille.texte(6, ColonneU::Épaisseur), "0.3000");
    EXPECT_EQ(b.feuille.texte(9, ColonneU::Résistance), "2.500");
    EXPECT_EQ(b.u(11), "0.23");
}

TEST(PlancherSol, BlocRenommeResteCalcule)
{
    BancSol b(TypeParoi::PlanTPContinue);
    b.feuille.fixeTexte(3, ColonneU::Paroi, "Dallage isolé sous chape");
    b.paramètres("100", "40", "0.3", "2");
    b.couche(9, "Dalle", "0.2", "1.75");
    b.calcule();
    EXPECT_EQ(b.u(11), "0.71");
}

TEST(PlancherSol, PlusieursCouchesDIsolationPeripherique)
{
    BancSol b(TypeParoi::PlanTPPériVert);
    b.paramètres("100", "40", "0.3", "2");
    b.couche(9, "Dalle", "0.2", "1.75");
    b.clic(12, ColonneU::Composant);
    MnuInsertionLigne_Click(b.feuille, b.drapeaux); // couches 12 et 13, hauteur 14, résultat 15
    b.couche(12, "Polystyrène", "0.03", "0.035");
    b.couche(13, "Polystyrène", "0.02", "0.035");
    b.feuille.fixeTexte(14, ColonneU::Épaisseur, "1");
    b.calcule();
    EXPECT_EQ(b.u(15), "0.52"); // comme une seule couche de 0.05 m
    EXPECT_EQ(b.feuille.texte(12, ColonneU::Épaisseur), "0.03"); // lue telle quelle
}

TEST(PlancherSol, LigneDIsolationSupprimeeEffaceLeU)
{
    // Sans l'en-tête de son isolation périphérique, le bloc ne se calcule plus : le U d'un
    // calcul d'avant ne reste pas.
    BancSol b(TypeParoi::PlanTPPériHor);
    b.paramètres("100", "40", "0.3", "2");
    b.couche(9, "Dalle", "0.2", "1.75");
    b.feuille.fixeTexte(11, ColonneU::Composant, "Autre chose"); // plus d'en-tête d'isolation
    b.feuille.fixeTexte(14, ColonneU::UJour, "0.99");
    b.feuille.fixeTexte(14, ColonneU::UNuit, "0.99");
    b.calcule();
    EXPECT_EQ(b.u(14), "");
    EXPECT_EQ(b.feuille.texte(14, ColonneU::UNuit), "");
}

TEST(PlancherSol, AireEtPerimetreAuCentimetre)
{
    // Lus tels qu'écrits, au centimètre, l'aire et le périmètre ne sont jamais ramenés au
    // format d'une épaisseur (« 1234.6 » pour 1 234.56 m²). Dalle sur terre-plein, couche
    // vide du modèle : R = 0.17, dt = 0.3 + 2 × 0.17 = 0.64.
    //   31.50 m², 16.40 m : B' = 3.8415, U = 4 / (π·B' + dt) · ln(π·B'/dt + 1) = 0.94 ;
    //   arrondis au mètre (32 et 16), ils donneraient 0.92.
    //   1 234.56 m², 150.50 m : B' = 16.4061, U = 0.34.
    const struct {
        QString aire, périmètre, u;
    } cas[] = {
        {"31.50", "16.40", "0.94"},
        {"32.00", "16.00", "0.92"},
        {QString("1") + QChar(0x00A0) + "234.56", "150.50", "0.34"},
    };
    for (const auto& c : cas) {
        BancSol b(TypeParoi::PlanTPContinue);
        b.paramètres(c.aire, c.périmètre, "0.30", "2");
        b.calcule();
        EXPECT_EQ(b.u(11), c.u) << c.aire.toStdString();
        EXPECT_EQ(b.feuille.texte(4, ColonneU::Épaisseur), c.aire);
        EXPECT_EQ(b.feuille.texte(5, ColonneU::Épaisseur), c.périmètre);
    }
}

} // namespace
