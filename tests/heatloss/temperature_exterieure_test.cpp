#include "heatloss/temperature_exterieure.h"

#include "heatloss/etude_deperditions.h"
#include "core/messages.h"
#include "heatloss/feuille_deperditions.h"
#include "heatloss/services_site.h"
#include "tests/heatloss/dossier_site.h"

#include <gtest/gtest.h>

#include <optional>

namespace essai_temperature_exterieure {

namespace {

using namespace DispositionPertes;

// Une feuille mise en page, la ligne 6 remplie d'une valeur témoin, l'altitude donnée
// et la ligne courante sur la commune.
struct Feuille {
    ÉtudeDéperditions étude;
    Grille& g = étude.FeuilleDéperditions();
    MessagesScriptés messages;
    DemandeScriptée<QString> distance;
    ServicesSite services{messages, distance, {}};

    explicit Feuille(const QString& altitude)
    {
        ConstruitFeuilleDéperditions(étude);
        for (int c = 5; c <= 8; ++c) {
            g.fixeTexte(LigneAltitude, c, altitude);
            g.fixeTexte(LigneTempératureExt, c, QStringLiteral("témoin"));
        }
        g.fixeCellule(LigneCommune, 5);
    }
    QString te() const { return g.texte(LigneTempératureExt, 5); }
};

void départementsEssai(const DossierSite& d)
{
    d.départements({{"06", "-6"},  {"11", "-5"}, {"20", "-2"}, {"29", "-4"}, {"35", "-4"},  {"62", "-9"},
                    {"75", "-5"},  {"76", "-7"}, {"83", "-5"}, {"98", "-11"}, {"62", "-9"}});
}

TEST(TemperatureExterieure, DepartementsEtDistanceALaMer)
{
    DossierSite dossier;
    départementsEssai(dossier);
    struct Cas {
        QString codePostal;
        QString altitude;
        std::optional<QString> distance; // réponse du dialogue ; rien : fermé sans valider
        bool dialogue;
        QString attendue;
    };
    const Cas cas[] = {
        // Départements non côtiers : jamais de dialogue.
        {"75001", "42", {}, false, "-5"},
        {"98000", "150", {}, false, "-12"},
        // Côte, moins de 3 km, 3 km tout juste, moins de 25 km, 25 km tout juste.
        {"62100", "6", "2", true, "-7"},
        {"62100", "600", "2", true, "-7"},
        {"62100", "6", "3", true, "-9"},
        {"11000", "10", "10", true, "-4"},
        {"11000", "10", "2", true, "-3"},
        {"35000", "10", "2", true, "-4"},
        {"06000", "10", "24.9", true, "-2"},
        {"06000", "10", "25", true, "-6"},
        {"06000", "10", "1", true, "0"},
        {"20000", "10", "2", true, "0"},
        {"20000", "10", "10", true, "-2"},
        {"76200", "9", "1", true, "-5"},
        // La virgule décimale est lue comme le point.
        {"06000", "10", "24,9", true, "-2"},
        {"06000", "10", "25,5", true, "-6"},
        // Distance négative, blanche ou qui n'est pas un nombre : 0 km.
        {"62100", "6", "-4", true, "-7"},
        {"62100", "6", " ", true, "-7"},
        {"62100", "6", "loin", true, "-7"},
        // Dialogue fermé sans valider (Échap, case de fermeture, Alt+F4) : aucune distance
        // dite, 0 km, comme une boîte validée à 0 ou vide de nombre.
        {"62100", "6", std::nullopt, true, "-7"},
        {"06000", "10", std::nullopt, true, "0"},
        {"29200", "60", std::nullopt, true, "-2"},
        {"29200", "60", "0", true, "-2"},
        {"29200", "60", "2", true, "-2"},
        {"29200", "60", "3", true, "-4"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE((c.codePostal + u' ' + c.altitude + u' ' + c.distance.value_or("(fermé)")).toStdString());
        Feuille f(c.altitude);
        f.distance.prévoit(c.distance);
        EXPECT_EQ(TempératureExtCorrigée(f.étude, c.codePostal, f.services), IssueTempératureExt::Écrite);
        EXPECT_EQ(f.distance.nombreDeQuestions(), c.dialogue ? 1 : 0);
        for (int col = 5; col <= 8; ++col) {
            EXPECT_EQ(f.g.texte(LigneTempératureExt, col), c.attendue);
            EXPECT_EQ(f.g.format(LigneTempératureExt, col).alignement, AlignementCellule::GaucheCentre);
        }
        EXPECT_TRUE(f.messages.montrés().isEmpty());
        // La ligne courante descend d'une ligne.
        EXPECT_EQ(f.g.ligneCourante(), LigneAltitude);
    }
}

// La distance tapée : la virgule décimale ne coupe pas le nombre.
TEST(TemperatureExterieure, DistanceLue)
{
    const QList<QPair<QString, double>> cas = {
        {"12.5", 12.5}, {"12,5", 12.5}, {"1,5", 1.5}, {" 3 ", 3}, {"2 km", 2}, {"-4", 0}, {"-0,5", 0},
        {" ", 0},       {"", 0},        {"loin", 0},
    };
    for (const auto& [texte, km] : cas)
        EXPECT_EQ(DistanceMerLue(texte), km) << texte.toStdString();
}

// À 1600 m pour une base de −11 °C, la table n'a pas de valeur : message, et la valeur
// de 1500 m.
TEST(TemperatureExterieure, AltitudeHorsTableSignalee)
{
    DossierSite dossier;
    départementsEssai(dossier);
    Feuille f(QStringLiteral("1600"));
    EXPECT_EQ(TempératureExtCorrigée(f.étude, QStringLiteral("98000"), f.services), IssueTempératureExt::Écrite);
    EXPECT_EQ(f.te(), QStringLiteral("-24"));
    ASSERT_EQ(f.messages.montrés().size(), 1);
    const MessageMontré& m = f.messages.montrés().at(0);
    EXPECT_EQ(m.texte, QStringLiteral("À 1600 m, la table des altitudes n'a pas de valeur pour la température de "
                                      "base de -11 °C.\nLa température retenue est celle de la tranche qui finit "
                                      "à 1500 m : -24 °C."));
    EXPECT_EQ(m.icône, IcôneMessage::Exclamation);
    EXPECT_EQ(m.titre, QStringLiteral("Vestrane"));
}

// Code postal vide, département inconnu, fichier absent ou endommagé : un message qui
// dit pourquoi, la ligne 6 gardée, pas de dialogue ; la ligne courante descend quand même.
TEST(TemperatureExterieure, DefautsLaissentLaTemperature)
{
    const QString suite = QStringLiteral("\nLa température extérieure corrigée reste inchangée.");
    const QString nom = QStringLiteral("Base de données - Coordonnées des départements.txt");
    struct Cas {
        QString nom;
        QString codePostal;
        QStringList fichier; // vide : pas de fichier
        QString message;
    };
    const QStringList bon = {QStringLiteral("en-tête"),
                             QStringLiteral("62\t62\tPas-de-Calais\tR\t1\t2\t3\t4\t-9\tS\t5")};
    const Cas cas[] = {
        {"code postal vide", "", bon,
         "La commune du site n'a pas de code postal : choisissez la commune dans la liste du site."},
        {"code postal sans département", "AB123", bon, "Le code postal « AB123 » ne désigne pas de département."},
        {"département inconnu", "99100", bon, "Le département 99 ne figure pas dans le fichier « " + nom + " »."},
        {"fichier absent", "62100", {}, "Le fichier « %1/" + nom + " » est introuvable."},
        {"ligne trop courte", "62100", {"en-tête", "62\t62\tPas-de-Calais\tR\t1\t2\t3\t4\t-9\tS"},
         "Le fichier « " + nom + " » est endommagé : la ligne du département 62 a 10 champs au lieu de 11 au "
                                 "moins."},
        {"température illisible", "62100", {"en-tête", "62\t62\tPas-de-Calais\tR\t1\t2\t3\t4\tfroid\tS\t5"},
         "Le fichier « " + nom + " » est endommagé : la température de base du département 62 n'est pas un "
                                 "nombre (« froid »)."},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom.toStdString());
        DossierSite dossier;
        if (!c.fichier.isEmpty())
            dossier.écrit(nom, c.fichier);
        Feuille f(QStringLiteral("10"));
        f.distance.prévoit(QStringLiteral("1"));
        EXPECT_EQ(TempératureExtCorrigée(f.étude, c.codePostal, f.services), IssueTempératureExt::Inchangée);
        EXPECT_EQ(f.te(), QStringLiteral("témoin"));
        EXPECT_EQ(f.distance.nombreDeQuestions(), 0);
        ASSERT_EQ(f.messages.montrés().size(), 1);
        EXPECT_EQ(f.messages.montrés().at(0).texte, QString(c.message).replace("%1", dossier.racine()) + suite);
        EXPECT_EQ(f.messages.montrés().at(0).icône, IcôneMessage::Critique);
        EXPECT_EQ(f.g.ligneCourante(), LigneAltitude);
    }
}

// Plusieurs lignes pour une clé : la dernière compte.
TEST(TemperatureExterieure, DerniereLigneDuDepartement)
{
    DossierSite dossier;
    dossier.départements({{"75", "-3"}, {"75", "-5"}});
    Feuille f(QStringLiteral("42"));
    TempératureExtCorrigée(f.étude, QStringLiteral("75001"), f.services);
    EXPECT_EQ(f.te(), QStringLiteral("-5"));
}

} // namespace

} // namespace essai_temperature_exterieure
