#include "walls/calcul_fenetre.h"

#include "banc_feuille_u.h"
#include "core/fichiers.h"
#include "walls/calcul_coef_u.h"
#include "walls/libelles_feuille_u.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Un bloc de fenêtre posé en ligne 3 (ses 20 lignes, résultat en ligne 20), avec le cas
// courant : Af 0.40, Uf 1.80, Ag 1.20, Ug 1.10, lg 4.40, ψg 0.06.
struct BancFenêtre : BancFeuilleU {
    BancFenêtre()
    {
        poseBloc(3, TypeParoi::FenêtrePorte);
        valeur(0, "1.80");
        valeur(1, "0.40");
        valeur(2, "1.10");
        valeur(3, "1.20");
        valeur(4, "0.06");
        valeur(5, "4.40");
    }
    void valeur(int relative, const QString& v) { feuille.fixeTexte(3 + relative, ColonneU::RésistanceSuperficielle, v); }
    void libellé(int relative, const QString& l) { feuille.fixeTexte(3 + relative, ColonneU::Composant, l); }
    void calcule(const QString& tampon = QString())
    {
        clic(3, ColonneU::RésistanceSuperficielle);
        feuille.LigneDébutBloc = 3;
        CalculFenêtre(feuille, tampon);
    }
    QString résultat(int colonne) const { return feuille.texte(20, colonne); }
};

TEST(CalculFenetre, ExempleCourantEtVariantes)
{
    struct Cas {
        const char* nom;
        std::function<void(BancFenêtre&)> prépare;
        const char* uw;
        const char* uwf;
        const char* texte; // colonnes 6 à 10, vide : non vérifié
    };
    const Cas cas[] = {
        {"courant", [](BancFenêtre&) {}, "1.44", " 1.44",
         "Coefficients de la fenêtre, (Uw = 1.44), (Uwf =  1.44), (Ujn = 1.44), (Sw1 = 0.38) :"},
        {"volet", [](BancFenêtre& b) { b.valeur(14, "0.15"); }, "1.44", "1.18",
         "Coefficients de la fenêtre, (Uw = 1.44), (Uwf = 1.18), (Ujn = 1.31), (Sw1 = 0.38) :"},
        {"coffre", [](BancFenêtre& b) { b.valeur(15, "0.80"); b.valeur(16, "0.20"); }, "1.37", "1.37", ""},
        {"imposte vitrée comptée une fois",
         [](BancFenêtre& b) { b.valeur(7, "0.30"); }, "1.39", " 1.39", ""},
        {"imposte pleine", [](BancFenêtre& b) {
             b.libellé(7, "Surface pleine en imposte (m²) : ");
             b.valeur(7, "0.30");
             b.valeur(6, "0.50");
         }, "1.29", " 1.29", ""},
        {"imposte pleine sans Up", [](BancFenêtre& b) {
             b.libellé(7, "Surface pleine en imposte (m²) : ");
             b.valeur(7, "0.30");
         }, "Faux", "Faux", ""},
        {"Uf manquant", [](BancFenêtre& b) { b.valeur(0, ""); }, "Faux", "Faux", ""},
        {"ψg manquant", [](BancFenêtre& b) { b.valeur(4, " "); }, "Faux", "Faux", ""},
        {"virgule décimale", [](BancFenêtre& b) { b.valeur(2, "1,10"); }, "1.44", " 1.44", ""},
    };
    for (const Cas& c : cas) {
        BancFenêtre b;
        c.prépare(b);
        b.calcule();
        EXPECT_EQ(b.résultat(ColonneU::UJour), c.uw) << c.nom;
        EXPECT_EQ(b.résultat(ColonneU::UNuit), c.uwf) << c.nom;
        if (*c.texte) {
            for (int col = ColonneU::Composant; col <= ColonneU::Résistance; ++col)
                EXPECT_EQ(b.résultat(col), QString::fromUtf8(c.texte)) << c.nom << " colonne " << col;
        }
        if (QString(c.uw) == "Faux") { // le libellé du résultat ne change pas
            EXPECT_EQ(b.résultat(ColonneU::Composant), Libellé::RésultatFenêtre) << c.nom;
        }
        EXPECT_EQ(b.feuille.grille.colonneCourante(), ColonneU::RésistanceSuperficielle) << c.nom;
    }
}

TEST(CalculFenetre, ResultatsEnGrasEtFusionLibre)
{
    BancFenêtre b;
    b.calcule();
    EXPECT_TRUE(b.feuille.grille.format(20, ColonneU::UJour).gras);
    EXPECT_TRUE(b.feuille.grille.format(20, ColonneU::UNuit).gras);
    EXPECT_EQ(b.feuille.grille.modeFusion, FusionCellules::Libre);
    EXPECT_TRUE(b.feuille.grille.fusionLigne(20));
}

TEST(CalculFenetre, TransmissionLumineuseEtRapportsDeBaie)
{
    // Avec les dimensions hors tout, Rcl et Rfix puis TL ; sans elles, TL seul, ajouté au
    // libellé tel qu'il est. Dans les deux cas le libellé ne grandit pas d'un calcul à
    // l'autre.
    const struct {
        const char* cas;
        const char* menuiserie;
        const char* suite; // ce qui suit le libellé de la surface de vitrage d'origine
        bool coupé;        // le libellé d'origine coupé à ses 24 premiers caractères
    } cas[] = {
        {"hors tout", "Surface de menuiserie (m²), (hors tout : L 1.00 x H 1.60) :",
         ", (Rcl = 0.75), (Rfix = 0.20), (TL = 0.60) :", true},
        {"sans hors tout", "Surface de menuiserie (m²) :", ", (TL = 0.60) :", false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        BancFenêtre b;
        b.libellé(1, QString::fromUtf8(c.menuiserie));
        b.feuille.fixeTexte(7, ColonneU::Cachée, "1.28"); // surface des ouvrants
        b.feuille.fixeTexte(5, ColonneU::Données, "0.80"); // TL du vitrage
        const QString origine = b.feuille.texte(6, ColonneU::Composant);
        const QString attendu = (c.coupé ? origine.left(24) : origine) + QString::fromUtf8(c.suite);
        b.calcule();
        EXPECT_EQ(b.feuille.texte(6, ColonneU::Composant), attendu);
        b.calcule();
        b.calcule();
        EXPECT_EQ(b.feuille.texte(6, ColonneU::Composant), attendu);
    }
}

TEST(CalculFenetre, RappportsDeBaieQuandUnSelecteurEcritLeVitrage)
{
    // Le sélecteur de vitrage laisse la ligne en cours sur la ligne Ug : les dimensions
    // hors tout se lisent quand même sur la ligne de la surface de menuiserie.
    BancFenêtre b;
    b.libellé(1, "Surface de menuiserie (m²), (hors tout : L 1.00 x H 1.60) :");
    b.feuille.fixeTexte(7, ColonneU::Cachée, "1.28");
    b.clic(5, ColonneU::RésistanceSuperficielle);
    CalculCoefUParoi(b.feuille, b.services);
    EXPECT_EQ(b.feuille.texte(6, ColonneU::Composant), "Surface de vitrage (m²) , (Rcl = 0.75), (Rfix = 0.20) :");
    EXPECT_EQ(b.résultat(ColonneU::UJour), "1.44");
}

TEST(CalculFenetre, TamponMenuiserie)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("TamponMenuiserie.txt");
    BancFenêtre b;
    b.calcule(chemin);
    QString contenu;
    ASSERT_TRUE(LitFichierTexte(chemin, &contenu));
    const QStringList lignes = contenu.split("\r\n", Qt::SkipEmptyParts);
    EXPECT_EQ(lignes, QStringList({"\"A7\"", "\"0.30\"", "\"0.50\"",
                                   "\"Coefficient des profils de menuiserie (Uf) :\"", "\"\"", "\"\"", "\"1.80\"",
                                   "\"VitrageCoef;1.10\"", "\"TL;\"", "\"VitrageCoef1;0.06\"", "\"VoletR;\"",
                                   "\"Coffre;\""}));

    // Un Uf blanc : le tampon n'est pas récrit.
    BancFenêtre sansUf;
    sansUf.valeur(0, "");
    const QString autre = dossier.filePath("Autre.txt");
    sansUf.calcule(autre);
    EXPECT_FALSE(QFile::exists(autre));
}

TEST(CalculFenetre, LigneBlancheArreteLaLecture)
{
    BancFenêtre b;
    b.libellé(4, "");
    b.valeur(5, "4.40"); // longueur sous la ligne blanche : ignorée
    b.calcule();
    // Sans ψg ni lg lus, ni résultat trouvé : rien n'est écrit.
    EXPECT_TRUE(b.résultat(ColonneU::UJour).isEmpty());
}

} // namespace
