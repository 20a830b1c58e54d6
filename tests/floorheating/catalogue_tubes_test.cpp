// Catalogue des tubes : lecture des fichiers et liste des tubes proposés.

#include "bibliotheque_essai.h"

#include "floorheating/catalogue_tubes.h"

#include <gtest/gtest.h>

namespace {

// Une ligne de tube : les huit champs, chacun suivi d'une tabulation, entre guillemets.
QString Ligne(const QString& désignation, const QString& d, const QString& e = "2", const QString& di = "12")
{
    return u'"' + QStringList{désignation, "x", d, e, di, "", "", ""}.join(u'\t') + QStringLiteral("\t\"");
}

QStringList Fichier(const QString& lambda, const QStringList& lignes)
{
    return QStringList{"0", "0", "0", lambda} + lignes;
}

} // namespace

TEST(CatalogueTubes, ListeDesTubesDeTousLesFichiers)
{
    BibliothèqueEssai dossier;
    // Le premier fichier de la liste alphabétique et « Acier galvanisé.txt » sont lus comme les autres.
    dossier.écrit("Tubes/Aaa.txt", Fichier("50", {Ligne("A1", "16")}));
    dossier.écrit("Tubes/Acier galvanisé.txt", Fichier("50", {Ligne("G1", "17.2", "2.3", "12.6")}));
    dossier.écrit("Tubes/Polyéthylène.txt",
                  Fichier("0.35", {Ligne("d15", "15"), Ligne("d15.5", "15.5"), Ligne("12/16", "16"),
                                   Ligne("d22.9", "22.9"), Ligne("d23", "23")}));
    dossier.écrit("Tubes/Notes.doc", {"pas un fichier de tubes"});
    const CatalogueTubes c = CatalogueTubes::chargeDossierProgramme();
    EXPECT_TRUE(c.erreurs().isEmpty()) << c.erreurs().join(u'\n').toStdString();
    EXPECT_EQ(c.listeTubes(), (QStringList{"Aaa, A1", "Acier galvanisé, G1", "Polyéthylène, d15.5",
                                           "Polyéthylène, 12/16", "Polyéthylène, d22.9"}));
    ASSERT_TRUE(c.tube("Acier galvanisé", "G1"));
    EXPECT_EQ(*c.tube("Acier galvanisé", "G1"), (DonnéesTube{17.2, 2.3, 12.6, 50}));
    EXPECT_EQ(*c.tube("Polyéthylène", "12/16"), (DonnéesTube{16, 2, 12, 0.35}));
    // Un tube hors de la liste reste lisible (le calcul des boucles s'en sert).
    EXPECT_TRUE(c.tube("Polyéthylène", "d23"));
}

TEST(CatalogueTubes, FichiersAbimesEtEnregistrementsEnDouble)
{
    BibliothèqueEssai dossier;
    dossier.écrit("Tubes/Court.txt", {"0", "0", "0"});
    dossier.écrit("Tubes/Lambda.txt", Fichier("abc", {Ligne("L1", "16")}));
    dossier.écrit("Tubes/Cuivre.txt",
                  Fichier("380", {Ligne("14/16", "16", "1", "13"), QStringLiteral("\"sans diamètre\t\""),
                                  Ligne("14/16", "16", "1", "14"), QStringLiteral("\"incomplet\tx\t16\t\"")}));
    const CatalogueTubes c = CatalogueTubes::chargeDossierProgramme();
    ASSERT_EQ(c.erreurs().size(), 2);
    EXPECT_EQ(c.erreurs().at(0),
              u"Le fichier de tubes « Court.txt » est incomplet : il lui manque ses quatre valeurs de tête.");
    EXPECT_TRUE(c.erreurs().at(1).startsWith(u"Le fichier de tubes « Lambda.txt » est endommagé"));
    // Le fichier lisible l'est entièrement ; le dernier enregistrement d'une désignation compte.
    EXPECT_EQ(c.listeTubes(), (QStringList{"Cuivre, 14/16", "Cuivre, 14/16", "Cuivre, incomplet"}));
    EXPECT_EQ(c.tube("Cuivre", "14/16")->diamètreIntérieur, 14);
    EXPECT_FALSE(c.tube("Cuivre", "incomplet")); // pas d'épaisseur ni de diamètre intérieur
    EXPECT_FALSE(c.tube("Cuivre", "inconnu"));
    EXPECT_FALSE(c.tube("Laiton", "14/16"));

    BibliothèqueEssai sansTubes;
    EXPECT_EQ(CatalogueTubes::chargeDossierProgramme().erreurs().size(), 1);
}

TEST(CatalogueTubes, ElementDeLaListe)
{
    QString m, d;
    ASSERT_TRUE(SépareÉlémentTube(ÉlémentListeTube("Multicouche", "16/20"), &m, &d));
    EXPECT_EQ(m, u"Multicouche");
    EXPECT_EQ(d, u"16/20");
    EXPECT_FALSE(SépareÉlémentTube("sans virgule", &m, &d));
}
