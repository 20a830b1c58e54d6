// Les données du site livrées : les deux fichiers de data/ à jour de leurs tableaux
// sources, lus par le programme comme le disent les tableaux, et l'arborescence
// « Météo » que la construction écrit, complète et fidèle au tableau des communes.

#include "core/drapeaux_traitement.h"
#include "heatloss/etude_deperditions.h"
#include "core/fichiers.h"
#include "core/messages.h"
#include "heatloss/coefficients_b.h"
#include "heatloss/departements.h"
#include "heatloss/feuille_deperditions.h"
#include "heatloss/meteo.h"
#include "heatloss/services_site.h"
#include "heatloss/site.h"
#include "tests/heatloss/dossier_site.h"
#include "tools/donnees_site/donnees_site.h"

#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

namespace essai_donnees_livrees {

namespace {

using namespace DonnéesSiteSource;
using namespace DispositionPertes;

const QString Sources = QStringLiteral(OMBRELIS_DATA_SRC);
const QString Données = QStringLiteral(OMBRELIS_DATA);
const QString Construites = QStringLiteral(OMBRELIS_DONNEES_CONSTRUITES);

Tableau tableau(const QString& nom)
{
    Tableau t;
    QString erreur;
    EXPECT_TRUE(LitTableau(Sources + u'/' + nom, &t, &erreur)) << erreur.toStdString();
    return t;
}

QByteArray octets(const QString& chemin)
{
    QByteArray o;
    QString erreur;
    EXPECT_TRUE(LitFichier(chemin, &o, &erreur)) << erreur.toStdString();
    return o;
}

// Un dossier programme temporaire dont « Météo » mène à l'arborescence construite, avec
// une copie du fichier des départements livré.
struct DossierAvecMétéo {
    DossierSite dossier;
    DossierAvecMétéo()
    {
        EXPECT_TRUE(QFile::link(Construites + QStringLiteral("/Météo"), dossier.chemin(QStringLiteral("Météo"))));
        dossier.écritOctets(Départements::NomFichier, octets(Données + u'/' + Départements::NomFichier));
    }
};

TEST(DonneesLivrees, FichiersDeDataAJour)
{
    QByteArray départements, coefficients;
    QString erreur;
    ASSERT_TRUE(ContenuDépartements(tableau("departements-fr.tsv"), tableau("communes-fr.tsv"), &départements,
                                    &erreur))
        << erreur.toStdString();
    ASSERT_TRUE(ContenuCoefficientsB(tableau("coefficients-b.tsv"), &coefficients, &erreur)) << erreur.toStdString();
    EXPECT_EQ(octets(Données + u'/' + Départements::NomFichier), départements)
        << "data/ n'est plus à jour : lancer tools/genere_donnees_site.sh";
    EXPECT_EQ(octets(Données + u'/' + CoefficientsB::NomFichier), coefficients)
        << "data/ n'est plus à jour : lancer tools/genere_donnees_site.sh";
}

// Chaque département du tableau, lu par le programme sous sa clé de code postal, donne
// sa température de base.
TEST(DonneesLivrees, TemperatureDeChaqueDepartement)
{
    const Tableau t = tableau("departements-fr.tsv");
    ASSERT_EQ(t.lignes.size(), 96);
    QString contenu;
    QString erreur;
    ASSERT_TRUE(LitFichierTexte(Données + u'/' + Départements::NomFichier, &contenu, &erreur));
    for (const QStringList& l : t.lignes) {
        const int clé = l.at(t.colonne("cle_code_postal")).toInt();
        const TempératureBase base = TempératureBaseDansContenu(contenu, clé, Départements::NomFichier);
        ASSERT_TRUE(base.trouvée()) << base.erreur.toStdString();
        EXPECT_EQ(*base.valeur, l.at(t.colonne("temperature_base_C")).toDouble()) << clé;
    }
}

// Le sélecteur montre chaque coefficient du tableau, dans l'ordre, sous des titres.
TEST(DonneesLivrees, CoefficientsB)
{
    DossierSite dossier;
    dossier.écritOctets(CoefficientsB::NomFichier, octets(Données + u'/' + CoefficientsB::NomFichier));
    QStringList éléments;
    QString erreur;
    ASSERT_TRUE(LitCoefficientsB(&éléments, &erreur)) << erreur.toStdString();
    const Tableau t = tableau("coefficients-b.tsv");
    QStringList attendus, lus;
    for (const QStringList& l : t.lignes)
        attendus << l.at(t.colonne("b"));
    for (const QString& é : éléments) {
        if (EstLigneValeurB(é)) {
            EXPECT_EQ(é.at(4), u' ') << é.toStdString();
            lus << é.left(4);
        } else {
            EXPECT_LE(é.size(), 60) << é.toStdString();
        }
    }
    // Les lignes sont regroupées par catégorie : même multiensemble, mêmes valeurs par
    // catégorie dans l'ordre du tableau.
    EXPECT_EQ(lus.size(), 283);
    QStringList triésLus = lus, triésAttendus = attendus;
    triésLus.sort();
    triésAttendus.sort();
    EXPECT_EQ(triésLus, triésAttendus);
    EXPECT_EQ(lus.first(9), attendus.first(9));   // valeurs forfaitaires
    EXPECT_EQ(lus.last(18), attendus.last(18));   // vérandas
    EXPECT_TRUE(éléments.first().startsWith("Coefficient de réduction"));
}

TEST(DonneesLivrees, ArborescenceMeteoComplete)
{
    const Tableau communes = tableau("communes-fr.tsv");
    ASSERT_EQ(communes.lignes.size(), 14650);
    int fichiers = 0;
    QDirIterator it(Construites + QStringLiteral("/Météo"), {QStringLiteral("*.met")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        ++fichiers;
    }
    EXPECT_EQ(fichiers, 14650);

    // Un échantillon, lu comme le programme le lit, comparé au tableau.
    DossierAvecMétéo d;
    const int région = communes.colonne("region"), département = communes.colonne("nom_departement"),
              nom = communes.colonne("nom");
    for (qsizetype i = 0; i < communes.lignes.size(); i += 97) {
        const QStringList& l = communes.lignes.at(i);
        SCOPED_TRACE(l.at(nom).toStdString());
        Météo::FicheCommune fiche;
        QString erreur;
        ASSERT_TRUE(Météo::LitCommune(l.at(région), l.at(département), l.at(nom), &fiche, &erreur))
            << erreur.toStdString();
        EXPECT_EQ(fiche.nom(), l.at(nom));
        EXPECT_EQ(fiche.codePostal(), l.at(communes.colonne("code_postal")));
        EXPECT_EQ(fiche.latitude(), l.at(communes.colonne("latitude")));
        EXPECT_EQ(fiche.longitude(), l.at(communes.colonne("longitude")));
        EXPECT_EQ(fiche.altitude(), l.at(communes.colonne("altitude_m")));
    }
    QStringList régions;
    QString erreur;
    ASSERT_TRUE(Météo::ListeRégions(&régions, &erreur));
    EXPECT_EQ(régions.size(), 13);
    EXPECT_EQ(régions.at(5), QStringLiteral("Grand Est"));
    EXPECT_EQ(régions.at(7), QStringLiteral("Île-de-France"));
}

// Trois communes du tableau, du choix dans la feuille à la température corrigée.
TEST(DonneesLivrees, TroisCommunesReelles)
{
    DossierAvecMétéo d;
    struct Cas {
        QString région, département, commune;
        std::optional<QString> distance;
        QString altitude, température;
    };
    const Cas cas[] = {
        // Hautes-Alpes, base −10 °C ; Briançon à 1301 m : tranche de 1301 à 1400 m,
        // colonne −10 : −21 °C.
        {"Provence-Alpes-Côte d'Azur", "Hautes-Alpes", "Briançon", std::nullopt, "1301", "-21"},
        // Pas-de-Calais, base −9 °C ; Calais à 6 m, à 2 km de la mer : −7 °C ; à 40 km,
        // tranche jusqu'à 200 m, colonne −9 : −9 °C.
        {"Hauts-de-France", "Pas-de-Calais", "Calais", "2", "6", "-7"},
        {"Hauts-de-France", "Pas-de-Calais", "Calais", "40", "6", "-9"},
        // Paris, base −5 °C ; 42 m : tranche jusqu'à 200 m, colonne −5 : −5 °C.
        {"Île-de-France", "Paris", "Paris", std::nullopt, "42", "-5"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.commune.toStdString());
        ÉtudeDéperditions étude;
        DrapeauxTraitement drapeaux;
        ConstruitFeuilleDéperditions(étude);
        Grille& g = étude.FeuilleDéperditions();
        MessagesScriptés messages;
        DemandeScriptée<QString> distance;
        distance.prévoit(c.distance);
        ServicesSite services{messages, distance, {}};
        for (const auto& [ligne, choix] :
             {std::pair{LigneRégion, c.région}, {LigneDépartement, c.département}, {LigneCommune, c.commune}}) {
            g.fixeCellule(ligne, 5);
            ASSERT_EQ(ChoixSite(étude, drapeaux, choix, services), IssueChoixSite::Fait);
        }
        EXPECT_EQ(étude.altitude(), c.altitude);
        EXPECT_EQ(étude.températureExtérieure(), c.température);
        EXPECT_EQ(distance.nombreDeQuestions(), c.distance ? 1 : 0);
        EXPECT_TRUE(messages.montrés().isEmpty());
    }
}

} // namespace

} // namespace essai_donnees_livrees
