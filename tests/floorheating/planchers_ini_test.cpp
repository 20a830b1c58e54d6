// « Planchers.ini » : lecture, écriture d'un coup, liste des types de plancher chauffant.

#include "plancher_essai.h"

#include "floorheating/planchers_ini.h"

#include <gtest/gtest.h>

namespace essai_planchers_ini {

using namespace essai;

TEST(PlanchersIni, LectureDesEnregistrementsEntiers)
{
    EnregistrementPlanchersIni a{TerrePlein, "Carrelage", "Dalle A.txt", QStringList(11, "1\t$$$\t")};
    EnregistrementPlanchersIni b{Intermédiaire, "Parquet", "P.txt", QStringList(11, "x\t")};
    QByteArray octets = OctetsPlanchersIni({a, b});
    EXPECT_EQ(octets.count('\n'), 28);
    EXPECT_TRUE(octets.contains("\"1\t$$$\t\"\r\n")); // recopié tel quel
    // Un enregistrement coupé à la fin est ignoré.
    octets += "\"Sur terre plein\"\r\n\"Dalle\"\r\n";
    const QList<EnregistrementPlanchersIni> lus = LitPlanchersIni(octets);
    EXPECT_EQ(lus, (QList<EnregistrementPlanchersIni>{a, b}));
    EXPECT_EQ(lus.at(0).nom(), u"Dalle A");
    EXPECT_EQ(lus.at(0).couches().at(0), (QStringList{"1", "\"", "", "", "", "", "", "", "", "", ""}));
    ListeChoix liste;
    liste.ajoute("ancien");
    RemplitTypesPlancherChauffant(lus, liste);
    EXPECT_EQ(liste.entrées, (QStringList{"Dalle A", "P"}));
    EXPECT_EQ(liste.sélection, 0);
    RemplitTypesPlancherChauffant({}, liste);
    EXPECT_EQ(liste.nombre(), 0);
    EXPECT_EQ(liste.sélection, -1);
}

TEST(PlanchersIni, GuillemetNuDUneLigneDeCouches)
{
    // Une ligne de couches venue d'un fichier de revêtement écrit sans guillemets peut tenir
    // un guillemet nu : il s'écrit « $$$ », et la relecture donne les mêmes cases (sans
    // quoi le guillemet finirait le texte et la fin de la ligne serait perdue).
    QStringList lignes(11, "x\t");
    lignes[0] = "1\tMur \"A\" nord\t";
    const EnregistrementPlanchersIni a{TerrePlein, "Carrelage", "Dalle A.txt", lignes};
    const QByteArray octets = OctetsPlanchersIni({a});
    EXPECT_TRUE(octets.contains("\"1\tMur $$$A$$$ nord\t\"\r\n"));
    const QList<EnregistrementPlanchersIni> lus = LitPlanchersIni(octets);
    ASSERT_EQ(lus.size(), 1);
    EXPECT_EQ(lus.at(0).couches(), a.couches());
    EXPECT_EQ(lus.at(0).couches().at(0).mid(0, 2), (QStringList{"1", "Mur \"A\" nord"}));
}

TEST(PlanchersIni, EcritureManqueeLaisseLAncienFichierEtLaListe)
{
    BibliothèqueEssai d;
    RemplitDossier(d);
    ArbrePlanchers arbre;
    arbre.construit(d.bibliothèque());
    for (const NoeudPlancher& n : arbre.noeuds())
        if (n.texte == u"Dalle A")
            arbre.fixeCoche(n.id, true);
    ListeChoix types;
    types.ajoute("avant");
    // Le chemin du fichier est un dossier : l'écriture échoue.
    d.créeDossier("Bloqué.ini");
    const RésultatPlanchersIni r = EcritPlanchersIni(arbre, d.bibliothèque(), d.chemin("Bloqué.ini"), types);
    EXPECT_FALSE(r.écrit);
    EXPECT_FALSE(r.message().isEmpty());
    EXPECT_EQ(types.entrées, QStringList{"avant"});

    // Aucun plancher coché : un fichier vide, une liste vide.
    d.écrit("Planchers.ini", {"\"ancien\""});
    ArbrePlanchers rien;
    rien.construit(d.bibliothèque());
    const RésultatPlanchersIni vide = EcritPlanchersIni(rien, d.bibliothèque(), d.chemin("Planchers.ini"), types);
    EXPECT_TRUE(vide.écrit);
    EXPECT_TRUE(vide.message().isEmpty());
    EXPECT_EQ(d.lit("Planchers.ini"), QByteArray());
    EXPECT_EQ(types.nombre(), 0);
}

} // namespace essai_planchers_ini
