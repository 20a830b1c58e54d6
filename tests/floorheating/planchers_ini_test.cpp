// « Planchers.ini » : lecture, écriture d'un coup, liste des types de plancher chauffant.

#include "plan_boucles_essai.h"
#include "plancher_essai.h"

#include "floorheating/etude_plancher_chauffant.h"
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

TEST(PlanchersIni, FichierIlisibleLaisseLAncienFichierEtLaListe)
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
    // Le chemin du fichier est un dossier : il ne se lit pas, rien n'est écrit.
    d.créeDossier("Bloqué.ini");
    FichierPartagé bloqué = FichierPlanchersIni(d.chemin("Bloqué.ini"));
    const RésultatPlanchersIni r = EcritPlanchersIni(bloqué, arbre, d.bibliothèque(), {}, types, {});
    EXPECT_FALSE(r.réussi);
    EXPECT_FALSE(r.écrit);
    EXPECT_FALSE(r.message().isEmpty());
    EXPECT_EQ(types.entrées, QStringList{"avant"});

    // Dalle A, cochée à l'ouverture, ne l'est plus : le fichier ne la tient plus, la liste
    // est vide.
    const QString cléA = TerrePlein + QStringLiteral("\\Carrelage\\Dalle A.txt");
    d.écritOctets("Planchers.ini",
                  OctetsPlanchersIni({{TerrePlein, "Carrelage", "Dalle A.txt", QStringList(11, "a\t")}}));
    FichierPartagé ini = FichierPlanchersIni(d.chemin("Planchers.ini"));
    ArbrePlanchers rien;
    rien.construit(d.bibliothèque());
    const RésultatPlanchersIni vide = EcritPlanchersIni(ini, rien, d.bibliothèque(), {{cléA}, {}}, types, {});
    EXPECT_TRUE(vide.réussi);
    EXPECT_TRUE(vide.écrit);
    EXPECT_TRUE(vide.message().isEmpty());
    EXPECT_EQ(d.lit("Planchers.ini"), QByteArray());
    EXPECT_EQ(types.nombre(), 0);
}

// À l'ouverture d'une étude, les planchers que ses pièces nomment et que « Planchers.ini »
// n'a plus (une autre étude l'a réécrit) sont choisis de nouveau dans la bibliothèque ;
// ceux du fichier restent tels quels, même absents de la bibliothèque. Un nom que la
// bibliothèque n'a pas est rendu absent ; un plancher trouvé mais vide est écarté.
TEST(PlanchersIni, PlanchersDEtudeChoisisDeNouveau)
{
    BibliothèqueEssai d;
    RemplitDossier(d);
    const EnregistrementPlanchersIni autre{Intermédiaire, "Parquet", "Parquet B.txt", QStringList(11, "x\t")};
    d.écritOctets("Planchers.ini", OctetsPlanchersIni({autre}));
    ListeChoix types;
    const RésultatRechoixPlanchers r =
        RechoisitPlanchers({"Dalle A", "Parquet B", "Inconnu", "Dalle A", "Dalle B", "Autre inconnu"},
                           d.bibliothèque(), d.chemin("Planchers.ini"), types);
    EXPECT_EQ(r.absents, (QStringList{"Inconnu", "Autre inconnu"}));
    EXPECT_EQ(r.écriture.écartés, QStringList{"Carrelage / Dalle B"});
    EXPECT_TRUE(r.écriture.écrit);
    const QList<EnregistrementPlanchersIni> lus = LitPlanchersIni(d.lit("Planchers.ini"));
    ASSERT_EQ(lus.size(), 2);
    EXPECT_EQ(lus.at(0), autre);
    EXPECT_EQ(lus.at(1), essaiBoucles::PlancherDalleA());
    EXPECT_EQ(types.entrées, (QStringList{"Parquet B", "Dalle A"}));
    EXPECT_EQ(types.sélection, 0);

    // Tout est déjà choisi : le fichier n'est pas réécrit (il garde même son
    // enregistrement coupé), la liste le suit.
    QByteArray octets = d.lit("Planchers.ini") + "\"Sur terre plein\"\r\n";
    d.écritOctets("Planchers.ini", octets);
    types.vide();
    const RésultatRechoixPlanchers rien =
        RechoisitPlanchers({"Dalle A", "Parquet B"}, d.bibliothèque(), d.chemin("Planchers.ini"), types);
    EXPECT_TRUE(rien.absents.isEmpty());
    EXPECT_TRUE(rien.écriture.message().isEmpty());
    EXPECT_EQ(d.lit("Planchers.ini"), octets);
    EXPECT_EQ(types.entrées, (QStringList{"Parquet B", "Dalle A"}));

    // Le fichier ne peut pas être écrit : l'erreur est dite, la liste suit ce qui est sur
    // le disque.
    d.créeDossier("Bloqué.ini");
    const RésultatRechoixPlanchers bloqué =
        RechoisitPlanchers({"Dalle A"}, d.bibliothèque(), d.chemin("Bloqué.ini"), types);
    EXPECT_FALSE(bloqué.écriture.écrit);
    EXPECT_FALSE(bloqué.écriture.message().isEmpty());
    EXPECT_EQ(types.nombre(), 0);
}

// Le message de l'ouverture nomme, en une fois, chaque plancher absent de la bibliothèque
// avec les pièces qui le portent ; les pièces sans plancher et le plancher trouvé n'y sont
// pas.
TEST(PlanchersIni, MessageDesPlanchersAbsentsALOuverture)
{
    BibliothèqueEssai d;
    RemplitDossier(d);
    ModèlePlan plan;
    ASSERT_TRUE(plan.RedimensionneVariables().réussi());
    const auto pièce = [&](const char* nom, const char* plancher, double x) {
        essaiBoucles::Pièce p;
        p.nom = QString::fromUtf8(nom);
        p.plancher = QString::fromUtf8(plancher);
        essaiBoucles::AjoutePièce(plan, x, 0, 100, 100, p);
    };
    const char* parquet = "Parquet chêne 14 - chape 50 - PUR 80 - terre-plein, pose collée";
    pièce("Séjour", parquet, 0);
    pièce("Chambre des parents", "Dalle A", 100);
    pièce("Salle de bains", "Carrelage 10 - chape anhydrite 45 - PSE 30", 200);
    pièce("Dégagement", parquet, 300);
    pièce("Cellier", "", 400);
    ListeChoix types;
    const QString message = RechoisitPlanchersÉtude(plan, types);
    EXPECT_EQ(message,
              QStringLiteral("Ces planchers chauffants, que des pièces du dessin portent, ne sont pas dans la "
                             "bibliothèque des planchers : ils ne sont pas choisis pour l'étude, et le calcul des "
                             "boucles ne peut pas compter ces pièces.\n"
                             "- « Parquet chêne 14 - chape 50 - PUR 80 - terre-plein, pose collée » : Séjour, "
                             "Dégagement\n"
                             "- « Carrelage 10 - chape anhydrite 45 - PSE 30 » : Salle de bains\n"
                             "Pour calculer ces pièces, recréer ces planchers sous le même nom dans la fenêtre des "
                             "types de plancher (le bouton « + » du dialogue d'une pièce), ou choisir dans le "
                             "dialogue de chaque pièce un plancher de la bibliothèque."));
    EXPECT_EQ(types.entrées, QStringList{"Dalle A"});
    EXPECT_EQ(LitPlanchersIni(d.lit("Planchers.ini")), QList<EnregistrementPlanchersIni>{essaiBoucles::PlancherDalleA()});
}

} // namespace essai_planchers_ini
