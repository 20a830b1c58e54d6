/*
 * Checks the reading of the weather data kept as region folders, département folders and one .met
 * file per commune, along with the byte transformation paired with it. The tests that touch the
 * disk first build a DossierSite and write their tree under its root, because the calls being
 * tested take names and no path. Those calls answer with a bool, fill an output list or record,
 * and put the reason for a failure in an error string. Error texts are mostly compared whole, so
 * rewording one in the reader breaks these tests.
 */
#include "heatloss/meteo.h"

#include "heatloss/brouillage_meteo.h"
#include "tests/heatloss/dossier_site.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

TEST(BrouillageMeteo, TransformationReversible)
{
    // Pins the exact output bytes: a round trip alone would still pass if both functions changed
    // together, while existing files would no longer decode.
    EXPECT_EQ(BrouilleMétéo(QByteArray(3, '\0')), QByteArray::fromHex("4f92ac"));
    // Même longueur, chaque octet à sa place ; débrouiller rend le clair.
    QByteArray clair;
    // Because 7 is odd, i * 7 modulo 256 goes through all 256 byte values in 256 steps (i = 37
    // gives 259, so 3). The sample therefore holds zero bytes and bytes above 127.
    for (int i = 0; i < 1000; ++i)
        clair.append(char(i * 7));
    const QByteArray brouillé = BrouilleMétéo(clair);
    EXPECT_EQ(brouillé.size(), clair.size());
    EXPECT_NE(brouillé, clair);
    EXPECT_EQ(DébrouilleMétéo(brouillé), clair);
    // A truncated input decodes to the same truncated text, so a byte's result must not depend on
    // the total length or on the bytes after it.
    EXPECT_EQ(DébrouilleMétéo(brouillé.left(10)), clair.left(10));
    EXPECT_EQ(BrouilleMétéo(QByteArray()), QByteArray());
}

TEST(Meteo, DossierDuDepartement)
{
    EXPECT_EQ(Météo::DossierDépartement(QStringLiteral("Finistère")), QStringLiteral("Finistère"));
    EXPECT_EQ(Météo::DossierDépartement(QStringLiteral("(29) Finistère")), QStringLiteral("Finistère"));
    // An opening parenthesis that is never closed gives an empty name, not the raw text.
    EXPECT_EQ(Météo::DossierDépartement(QStringLiteral("(29")), QString());
}

TEST(Meteo, ListesDansLOrdreAlphabetique)
{
    DossierSite d;
    // The same record serves all the communes: its name is "X", yet Vannes or Quimper is expected
    // below, so the lists come from file and folder names.
    const QString ligne = DossierSite::fiche("X", "29000", "48", "-4", "10");
    for (const char* r : {"Normandie", "Île-de-France", "Bretagne", "Hauts-de-France"})
        d.commune(r, "Dépt", "X", ligne);
    d.commune("Bretagne", "Morbihan", "Vannes", ligne);
    d.commune("Bretagne", "Finistère", "Quimper", ligne);
    d.commune("Bretagne", "Finistère", "Brest", ligne);
    d.commune("Bretagne", "Finistère", "Île-Tudy", ligne);
    // Neither this text file nor the one at region level may show up in the lists expected below.
    d.écrit("Météo/Bretagne/Finistère/notes.txt", {"pas une commune"});
    d.écrit("Météo/SOURCES.txt", {"pas une région"});

    QStringList noms;
    QString erreur;
    ASSERT_TRUE(Météo::ListeRégions(&noms, &erreur)) << erreur.toStdString();
    // "Île-de-France" sorts as if it began with a plain I; a comparison by code point would put it
    // after "Normandie".
    EXPECT_EQ(noms, QStringList({"Bretagne", "Hauts-de-France", "Île-de-France", "Normandie"}));
    ASSERT_TRUE(Météo::ListeDépartements("Bretagne", &noms, &erreur));
    EXPECT_EQ(noms, QStringList({"Dépt", "Finistère", "Morbihan"}));
    ASSERT_TRUE(Météo::ListeCommunes("Bretagne", "Finistère", &noms, &erreur));
    EXPECT_EQ(noms, QStringList({"Brest", "Île-Tudy", "Quimper"}));
    // Le département montré après son code entre parenthèses.
    ASSERT_TRUE(Météo::ListeCommunes("Bretagne", "(29) Finistère", &noms, &erreur));
    // The list still held three names from the previous call, so 3 also shows that it is replaced,
    // not extended to 6.
    EXPECT_EQ(noms.size(), 3);
}

// Les noms viennent de cellules que le fichier de dessin recharge : aucun ne sort de
// « Météo ».
TEST(Meteo, NomsRefuses)
{
    DossierSite d;
    const QString ligne = DossierSite::fiche("X", "29000", "48", "-4", "10");
    d.commune("Bretagne", "Finistère", "Brest", ligne);
    // Written inside "Météo", then moved beside it by the rename below, so
    // "../Ailleurs/Secret/Brest" leads to a real file and its refusal can't be explained by a
    // missing one.
    d.commune("Ailleurs", "Secret", "Brest", ligne);
    // Un lien dans « Météo » qui mène hors de « Météo ».
    QTemporaryDir dehors;
    ASSERT_TRUE(QFile::link(dehors.path(), d.chemin("Météo/Lien")));
    ASSERT_TRUE(QDir(d.racine()).rename("Météo/Ailleurs", "Ailleurs"));

    struct Cas {
        QString région, département, commune;
        QString message;
    };
    // The first six cases are refusals, the last two plain absences with their own wording.
    // "../Finistère/Brest" would land on an existing file inside "Météo" and is still refused: the
    // form of the name decides, not only where it leads.
    const Cas cas[] = {
        {"../Ailleurs", "Secret", "Brest",
         "Le dossier de la région « ../Ailleurs » est refusé : ce n'est pas un simple nom du dossier des données "
         "météo."},
        {"..", "Ailleurs", "Brest",
         "Le dossier de la région « .. » est refusé : ce n'est pas un simple nom du dossier des données météo."},
        {"Bretagne", "../../Ailleurs/Secret", "Brest",
         "Le dossier du département « ../../Ailleurs/Secret » est refusé : ce n'est pas un simple nom du dossier "
         "des données météo."},
        {"Bretagne", "Finistère", "../Finistère/Brest",
         "Le fichier météo de la commune « ../Finistère/Brest.met » est refusé : ce n'est pas un simple nom du "
         "dossier des données météo."},
        {"/etc", "x", "y",
         "Le dossier de la région « /etc » est refusé : ce n'est pas un simple nom du dossier des données météo."},
        {"Lien", "x", "y", "« Lien » mène hors du dossier des données météo : il est refusé."},
        {"Bretagne", "Morbihan", "Vannes", "Le dossier du département « Morbihan » est introuvable dans « %1/Bretagne »."},
        {"Bretagne", "Finistère", "Quimper",
         "Le fichier météo de la commune « Quimper.met » est introuvable dans « %1/Bretagne/Finistère »."},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.région.toStdString() + " / " + c.département.toStdString() + " / " + c.commune.toStdString());
        Météo::FicheCommune fiche;
        QString erreur;
        EXPECT_FALSE(Météo::LitCommune(c.région, c.département, c.commune, &fiche, &erreur));
        // replace() modifies its string in place, hence the copy of the const message.
        EXPECT_EQ(erreur, QString(c.message).replace("%1", d.racine() + "/Météo"));
    }
    QStringList noms;
    QString erreur;
    // The listing calls must apply the same rule as LitCommune; followed literally, this name
    // would reach a folder that does contain "Secret".
    EXPECT_FALSE(Météo::ListeDépartements(QStringLiteral("../Ailleurs"), &noms, &erreur));
    EXPECT_FALSE(Météo::ListeCommunes(QStringLiteral("Lien"), QStringLiteral("x"), &noms, &erreur));
}

TEST(Meteo, LectureDUneCommune)
{
    DossierSite d;
    // The five arguments come back below in this order as name, postal code, latitude, longitude
    // and altitude, still as text.
    d.commune("Bretagne", "Finistère", "Brest", DossierSite::fiche("Brest", "29200", "48.39", "-4.49", "52"));
    Météo::FicheCommune fiche;
    QString erreur;
    ASSERT_TRUE(Météo::LitCommune("Bretagne", "Finistère", "Brest", &fiche, &erreur)) << erreur.toStdString();
    EXPECT_EQ(fiche.nom(), QStringLiteral("Brest"));
    EXPECT_EQ(fiche.codePostal(), QStringLiteral("29200"));
    EXPECT_EQ(fiche.latitude(), QStringLiteral("48.39"));
    EXPECT_EQ(fiche.longitude(), QStringLiteral("-4.49"));
    EXPECT_EQ(fiche.altitude(), QStringLiteral("52"));
    // La copie en clair n'est pas laissée dans le dossier programme.
    EXPECT_FALSE(QFile::exists(d.chemin("Tampon.tmp")));
}

TEST(Meteo, FichiersEndommages)
{
    DossierSite d;
    d.écritOctets("Météo/R/D/Vide.met", QByteArray());
    // Nine tab-separated fields, one short of the minimum of ten.
    d.commune("R", "D", "Court", "a\tb\tc\td\te\tf\tg\th\ti");
    // Une virgule termine le premier élément.
    d.commune("R", "D", "Virgule", "a\tb\tc, d\te\tf\tg\th\ti\tj");
    struct Cas {
        QString commune;
        QString message;
    };
    // "Virgule" is cut at its comma, leaving a, b and c, hence 3 fields although the whole line
    // has 9 between tabs.
    const Cas cas[] = {
        {"Vide", "Le fichier météo « %1/Vide.met » est vide."},
        {"Court", "Le fichier météo « %1/Court.met » est endommagé : sa première ligne a 9 champ(s) au lieu de 10 "
                  "au moins."},
        {"Virgule", "Le fichier météo « %1/Virgule.met » est endommagé : sa première ligne a 3 champ(s) au lieu de "
                    "10 au moins."},
    };
    for (const Cas& c : cas) {
        Météo::FicheCommune fiche;
        QString erreur;
        EXPECT_FALSE(Météo::LitCommune("R", "D", c.commune, &fiche, &erreur));
        EXPECT_EQ(erreur, QString(c.message).replace("%1", d.racine() + "/Météo/R/D"));
    }
    QStringList noms;
    QString erreur;
    // The folder exists but is empty, which must be reported differently from a folder that can't
    // be found.
    QDir().mkpath(d.chemin("Météo/R/Vide"));
    EXPECT_FALSE(Météo::ListeCommunes("R", "Vide", &noms, &erreur));
    EXPECT_EQ(erreur, "Le dossier « " + d.racine() + "/Météo/R/Vide » ne contient aucun fichier météo de commune.");
}

TEST(Meteo, DossierAbsent)
{
    // No commune is written, so the root has no "Météo" folder.
    DossierSite d;
    QStringList noms;
    QString erreur;
    EXPECT_FALSE(Météo::ListeRégions(&noms, &erreur));
    EXPECT_EQ(erreur, "Le dossier des données météo « " + d.racine() + "/Météo » est introuvable.");
    Météo::FicheCommune fiche;
    // The missing data folder is reported before the unknown region "R", with the same text as for
    // the listing.
    EXPECT_FALSE(Météo::LitCommune("R", "D", "C", &fiche, &erreur));
    EXPECT_EQ(erreur, "Le dossier des données météo « " + d.racine() + "/Météo » est introuvable.");
}

} // namespace
