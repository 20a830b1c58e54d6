// Le découpage en enregistrements des réglages que les programmes partagent : ce que chaque
// fichier devient (les clés sur lesquelles deux programmes s'accordent), et ses octets refaits
// tels qu'ils étaient, pour qu'un programme qui n'a rien changé n'y change rien.

#include "dossier_essai.h"

#include "core/cp1252.h"
#include "core/grille.h"
#include "mainwindow/reglages_partages.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace essai_reglages_partages {

namespace {

using namespace RéglagesPartagés;

// Des textes, chacun entre guillemets sur sa ligne finie par CR LF, puis les nombres nus
// `nus`, en Windows-1252 comme le programme les écrit.
QByteArray Lignes(const QStringList& textes, const QStringList& nus = {})
{
    QString o;
    for (const QString& t : textes)
        o += u'"' + t + QStringLiteral("\"\r\n");
    for (const QString& n : nus)
        o += n + QStringLiteral("\r\n");
    return EnWindows1252(o);
}

struct Cas {
    const char* quoi;
    QByteArray octets;
    EnregistrementsPartagés attendus;
    // Les octets refaits des enregistrements lus ; rien : les mêmes que lus.
    std::optional<QByteArray> refaits = std::nullopt;
};

void Vérifie(const Cas& c, const std::function<std::optional<EnregistrementsPartagés>(const QByteArray&)>& lit,
             const std::function<QByteArray(const EnregistrementsPartagés&)>& écrit)
{
    SCOPED_TRACE(c.quoi);
    const std::optional<EnregistrementsPartagés> lus = lit(c.octets);
    ASSERT_TRUE(lus.has_value());
    ASSERT_EQ(lus->size(), c.attendus.size());
    for (qsizetype i = 0; i < lus->size(); ++i) {
        EXPECT_EQ(lus->at(i).clé, c.attendus[i].clé) << i;
        EXPECT_EQ(lus->at(i).champs, c.attendus[i].champs) << i;
    }
    EXPECT_EQ(écrit(*lus).toStdString(), c.refaits.value_or(c.octets).toStdString());
}

} // namespace

TEST(RéglagesPartagés, ValeursParDéfautUneLigneUnEnregistrement)
{
    const QStringList livrées = {"20", "0.20", "1.00", "0.00", "1.00", "1.00", "75", "1", "2.50", "5.00", "28"};
    EnregistrementsPartagés onze;
    for (int i = 0; i < livrées.size(); ++i)
        onze << EnregistrementValeur(i + 1, livrées[i]);
    const Cas cas[] = {
        {"les onze valeurs livrées", Lignes(livrées), onze},
        {"la récupération vide", Lignes({"20", "0.20", "1.00", "0.00", "1.00", "1.00", ""}),
         {EnregistrementValeur(1, "20"), EnregistrementValeur(2, "0.20"), EnregistrementValeur(3, "1.00"),
          EnregistrementValeur(4, "0.00"), EnregistrementValeur(5, "1.00"), EnregistrementValeur(6, "1.00"),
          EnregistrementValeur(7, "")}},
        {"écrit à la main, fins de ligne LF : relu pareil, refait en CR LF", "\"19\"\n\"0.15\"\n",
         {EnregistrementValeur(1, "19"), EnregistrementValeur(2, "0.15")}, Lignes({"19", "0.15"})},
        {"vide", "", {}},
    };
    for (const Cas& c : cas)
        Vérifie(c, [](const QByteArray& o) { return LitValeurs(o, nullptr); }, ÉcritValeurs);
    EXPECT_EQ(LigneValeur(EnregistrementValeur(11, "28")), 11);
    EXPECT_EQ(LigneValeur({QStringLiteral("Bureau"), {}}), 0);
}

TEST(RéglagesPartagés, LocauxUnTypeUnEnregistrement)
{
    // L'en-tête est un enregistrement qu'aucun type de local ne peut prendre.
    const EnregistrementPartagé entête{CléEntêteLocaux, {"Désignation", "°C"}};
    const Cas cas[] = {
        {"l'en-tête et deux types, accentués (Windows-1252)",
         Lignes({"Désignation", "°C", "Bureau", "20", "Séjour", "20"}),
         {entête, {"Bureau", {"20"}}, {"Séjour", {"20"}}}},
        {"un nom avec une virgule, une température vide",
         Lignes({"Désignation", "°C", "Salle, étage", "19", "Grenier", ""}),
         {entête, {"Salle, étage", {"19"}}, {"Grenier", {""}}}},
        {"deux types du même nom : deux enregistrements",
         Lignes({"Désignation", "°C", "Chambre", "18", "Chambre", "16"}),
         {entête, {"Chambre", {"18"}}, {"Chambre", {"16"}}}},
        {"la dernière paire coupée : la température vide, comme la liste la montre",
         Lignes({"Désignation", "°C", "Atelier"}), {entête, {"Atelier", {""}}},
         Lignes({"Désignation", "°C", "Atelier", ""})},
        {"un type nommé « Désignation » reste un type", Lignes({"Désignation", "°C", "Désignation", "12"}),
         {entête, {"Désignation", {"12"}}}},
        {"l'en-tête blanc, gardé tel quel", Lignes({"", "", "Bureau", "19"}),
         {{CléEntêteLocaux, {"", ""}}, {"Bureau", {"19"}}}},
    };
    for (const Cas& c : cas)
        Vérifie(c, [](const QByteArray& o) { return LitLocaux(o, nullptr); }, ÉcritLocaux);

    // L'en-tête s'écrit toujours en tête : où que l'accord l'ait mis, et « Désignation »,
    // « °C » quand la liste ne l'a plus (un fichier ôté par un autre programme) ; le premier
    // type ne devient jamais l'en-tête à la relecture.
    EXPECT_EQ(ÉcritLocaux({{"Bureau", {"19"}}}).toStdString(), Lignes({"Désignation", "°C", "Bureau", "19"}).toStdString());
    EXPECT_EQ(ÉcritLocaux({{"Bureau", {"19"}}, entête, {"Garage", {"10"}}}).toStdString(),
              Lignes({"Désignation", "°C", "Bureau", "19", "Garage", "10"}).toStdString());
    EXPECT_EQ(ÉcritLocaux({}).toStdString(), Lignes({"Désignation", "°C"}).toStdString());

    // La grille comme le fichier l'écrit : l'en-tête toujours, un nom blanc omis, un
    // guillemet devenu une apostrophe.
    Grille g(5, 2, 1, 0);
    const QStringList textes = {"Désignation", "°C", "Salle \"jeux\"", "19", "   ", "17", "Garage", "10"};
    for (int i = 0; i < textes.size(); ++i)
        g.fixeTexte(i / 2, i % 2, textes[i]);
    const EnregistrementsPartagés attendus = {entête, {"Salle 'jeux'", {"19"}}, {"Garage", {"10"}}};
    EXPECT_EQ(LocauxDeLaGrille(g), attendus);
    EXPECT_EQ(TextesLocaux(attendus), QStringList({"Désignation", "°C", "Salle 'jeux'", "19", "Garage", "10"}));
}

TEST(RéglagesPartagés, DernierSiteUnSeulEnregistrementPourLeSite)
{
    DossierEssai dossier;
    const QByteArray livré = dossier.lit(QStringLiteral("Dideveraviva.ini"));
    QStringList cellules;
    for (int i = 0; i < 50; ++i)
        cellules << QStringLiteral("c%1").arg(i);
    const Cas cas[] = {
        {"le site et le compteur", Lignes(cellules, {"4"}), {Site(cellules), Compteur(4)}},
        {"le compteur négatif (« Ne plus afficher »)", Lignes(cellules, {"-1"}), {Site(cellules), Compteur(-1)}},
        {"sans compteur : le site seul, refait avec le compteur à 0", Lignes(cellules), {Site(cellules)},
         Lignes(cellules, {"0"})},
        {"trop court pour le site : rien, refait du site à défaut", Lignes(cellules.mid(0, 49)), {},
         Lignes(QStringList(50, QStringLiteral("d")), {"0"})},
    };
    for (const Cas& c : cas)
        Vérifie(c, [](const QByteArray& o) { return LitDernierSite(o, 10, nullptr); },
                [](const EnregistrementsPartagés& e) { return ÉcritDernierSite(e, QStringList(50, QStringLiteral("d"))); });

    // Le fichier livré (un site vide, les libellés en Windows-1252) se refait octet pour octet.
    const std::optional<EnregistrementsPartagés> lu = LitDernierSite(livré, 10, nullptr);
    ASSERT_TRUE(lu.has_value());
    ASSERT_EQ(lu->size(), 2);
    EXPECT_EQ(CellulesSite(lu->at(0)).value(0), QStringLiteral("Région :"));
    EXPECT_EQ(CellulesSite(lu->at(0)).size(), 50);
    EXPECT_TRUE(ÉcritDernierSite(*lu, {}) == livré);
}

TEST(RéglagesPartagés, DansLOrdreDeLaBase)
{
    const auto e = [](const char* clé, const char* champ) { return EnregistrementPartagé{clé, {champ}}; };
    struct CasOrdre {
        const char* quoi;
        EnregistrementsPartagés base, ici, attendu;
    };
    const CasOrdre cas[] = {
        {"triés autrement, rien de changé : l'ordre de la base", {e("Séjour", "20"), e("Bureau", "20")},
         {e("Bureau", "20"), e("Séjour", "20")}, {e("Séjour", "20"), e("Bureau", "20")}},
        {"un type ajouté : après ceux de la base", {e("Séjour", "20"), e("Bureau", "20")},
         {e("Atelier", "15"), e("Bureau", "19"), e("Séjour", "20")},
         {e("Séjour", "20"), e("Bureau", "19"), e("Atelier", "15")}},
        {"un type ôté", {e("Séjour", "20"), e("Bureau", "20")}, {e("Bureau", "20")}, {e("Bureau", "20")}},
        {"deux du même nom : chacun à son rang", {e("Chambre", "18"), e("WC", "18"), e("Chambre", "16")},
         {e("Chambre", "18"), e("Chambre", "17"), e("WC", "18")},
         {e("Chambre", "18"), e("WC", "18"), e("Chambre", "17")}},
    };
    for (const CasOrdre& c : cas) {
        SCOPED_TRACE(c.quoi);
        EXPECT_EQ(DansLOrdreDe(c.base, c.ici), c.attendu);
    }
}

} // namespace essai_reglages_partages
