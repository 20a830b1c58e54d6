// Débits d'air d'une pièce : air parasite par nature de paroi, débit et facteur du mode de
// ventilation, débit d'air affiché ; et les recherches dans le recueil des parois.

#include "core/drapeaux_traitement.h"
#include "core/grille.h"
#include "heatloss/debits_air.h"
#include "heatloss/feuille_deperditions.h"
#include "heatloss/recueil_parois.h"
#include "heatloss/valeurs_piece.h"

#include <gtest/gtest.h>

namespace essai_debits_air {

namespace {

const QString Nbsp(QChar(0x00A0));

// Un recueil : murs extérieurs, fenêtres, plancher, plafond, mur enterré.
Grille Recueil()
{
    Grille r(500, 4, 0, 0);
    const QStringList lignes[] = {
        {"Mur Ext.", "Béton", "0.36", ""},
        {"Fen. Porte et Porte-fen.", "Fenêtre", "1.40", "1.50"},
        {"Plan. sur VS.", "Plancher", "0.30", ""},
        {"Plaf. sous Comble.", "Plafond", "0.20", ""},
        {"Mur Ent.", "Mur enterré", "0.50", ""},
        {"Mur Int.", "Cloison", "1.50", ""},
    };
    for (int l = 0; l < 6; ++l)
        for (int c = 0; c < 4; ++c)
            r.fixeTexte(l, c, lignes[l][c]);
    return r;
}

// Une feuille dont les lignes 17 et suivantes portent (désignation, surface).
Grille Feuille(const QList<std::pair<QString, QString>>& lignes, const QString& volume = {})
{
    Grille f(40, 10, 0, 0);
    for (int i = 0; i < lignes.size(); ++i) {
        f.fixeTexte(17 + i, 0, lignes[i].first);
        f.fixeTexte(17 + i, 5, lignes[i].second);
    }
    f.fixeTexte(DispositionPertes::LigneVolume, 5, volume);
    return f;
}

// Murs extérieurs 40 m², fenêtres 6 m², plancher et plafond 25 m² chacun.
const QList<std::pair<QString, QString>> LignesCas = {
    {"Fenêtre, (1.40 W/m².K)", "6.00"},  {"Béton, (0.36 W/m².K)", "40.00"},
    {"Plancher, (0.30 W/m².K)", "25.00"}, {"Plafond, (0.20 W/m².K)", "25.00"},
    {"Ponts thermiques (5%)", " "},
};

struct Résultat {
    DébitsAir d;
    QString débitAffiché;
};

Résultat Calcule(const QString& ventilation, const QString& r = QStringLiteral("80"), const QString& volume = {},
                 const QString& perméabilité = QStringLiteral("Perméabilité à l'air : Moyenne"),
                 const QString& débitTapé = {}, const QString& données = {},
                 const QList<std::pair<QString, QString>>& lignes = LignesCas)
{
    const Grille recueil = Recueil();
    const RecueilIndexé index(recueil);
    const Grille f = Feuille(lignes, volume);
    ValeursPièce v;
    v.perméabilité = perméabilité;
    v.ventilation = ventilation;
    v.débitAir = débitTapé;
    DrapeauxTraitement drapeaux;
    const DébitsAir d = CalculDébitsAir(f, 17, 17 + int(lignes.size()) - 1, index, v, r, données, drapeaux);
    EXPECT_EQ(drapeaux.IgnoreEvénement, 0);
    EXPECT_EQ(drapeaux.EtatTraitement, 0);
    return {d, v.débitAir};
}

} // namespace

TEST(DébitsAir, AirParasiteEtModes)
{
    struct Cas {
        const char* nom;
        QString ventilation;
        QString r;
        QString volume;
        double parasite, débit, facteur;
        QString affiché;
    };
    // 0.51 × 40 + 0.68 × 6 + 0.17 × 25 + 0.17 × 25 = 32.98 m³/h.
    const QList<Cas> cas = {
        {"simple flux 30", "Ventilation simple flux : 30 m3/h", "80", "", 32.98, 30, 1, "62.98"},
        {"double flux 30 à R = 80", "Ventilation double flux (80%) : 30 m3/h", "80", "", 32.98, 30, 0.2, "62.98"},
        // La liste date d'un R de 70 : le double flux est reconnu, avec le R du moment.
        {"double flux d'une liste plus ancienne", "Ventilation double flux (70%) : 60 m3/h", "80", "", 32.98, 60, 0.2,
         "92.98"},
        {"naturelle 2 volumes/h", "Ventilation naturelle : 2 volumes/h", "80", "62.5", 32.98, 125, 1, "157.98"},
        {"naturelle 1 volume/h", "Ventilation naturelle : 1 volume/h", "80", "62.5", 32.98, 62.5, 1, "95.48"},
        {"sans air neuf", "Sans entrée d'air neuf : 0 m3/h", "80", "", 32.98, 0, 1, "32.98"},
        {"aucun mode", "", "80", "", 32.98, 0, 1, "0.00"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const Résultat r = Calcule(c.ventilation, c.r, c.volume);
        EXPECT_NEAR(r.d.DébitParasite, c.parasite, 1e-9);
        EXPECT_NEAR(r.d.DébitVentilation, c.débit, 1e-9);
        EXPECT_NEAR(r.d.FacteurVentilation, c.facteur, 1e-12);
        EXPECT_EQ(r.d.NiveauPerméabilité, QStringLiteral("Moyenne"));
        EXPECT_EQ(r.débitAffiché, c.affiché);
    }
    // Double flux à R = 80 : l'air perdu est 0.2 × 30 + 32.98 = 38.98 m³/h.
    const Résultat d = Calcule("Ventilation double flux (80%) : 30 m3/h");
    EXPECT_NEAR(d.d.FacteurVentilation * d.d.DébitVentilation + d.d.DébitParasite, 38.98, 1e-9);
}

TEST(DébitsAir, PerméabilitésEtSurfaces)
{
    const QList<std::pair<QString, double>> perméabilités = {
        {"Perméabilité à l'air : Médiocre", 0.9 * 40 + 1.2 * 6 + 0.3 * 50},
        {"Perméabilité à l'air : Bonne", 0.18 * 40 + 0.24 * 6 + 0.06 * 50},
        {"Perméabilité à l'air : Très bonne", 0.06 * 40 + 0.08 * 6 + 0.02 * 50},
        {"Perméabilité inconnue", 0},
    };
    for (const auto& [texte, attendu] : perméabilités) {
        SCOPED_TRACE(texte.toStdString());
        EXPECT_NEAR(Calcule("Ventilation simple flux : 30 m3/h", "80", "", texte).d.DébitParasite, attendu, 1e-9);
    }
    EXPECT_EQ(Calcule("", "80", "", "autre").d.NiveauPerméabilité, QString());

    // Un type listé deux fois compte une fois ; un mur enterré ne compte pas ; une surface
    // groupée par milliers est lue entière.
    Grille recueil = Recueil();
    recueil.fixeTexte(6, 0, "Mur Ext.");
    recueil.fixeTexte(6, 1, "Béton");
    recueil.fixeTexte(6, 2, "0.36");
    const RecueilIndexé index(recueil);
    const Grille f = Feuille({{"Béton, (0.36 W/m².K)", "40.00"},
                              {"Mur enterré, (0.50 W/m².K)", "30.00"},
                              {"Plancher, (0.30 W/m².K)", "1" + Nbsp + "200.00"}});
    ValeursPièce v;
    v.perméabilité = "Perméabilité à l'air : Moyenne";
    DrapeauxTraitement drapeaux;
    const DébitsAir d = CalculDébitsAir(f, 17, 19, index, v, "80", {}, drapeaux);
    EXPECT_NEAR(d.DébitParasite, 0.51 * 40 + 0.17 * 1200, 1e-9);
}

// Les murs et leurs baies donnés à part, partie par partie (ceux qu'aucune ligne ne porte : une
// cloison dont la voisine plus chaude compte la perte), comptent comme leurs lignes : à la
// nature de leur type dans le recueil. Murs extérieurs 40 m² en deux parties, fenêtres 6 m²,
// cloison 10 m², plancher et plafond par leurs lignes : 0.51 × 40 + 0.68 × 6 + 0.17 × 10 + 0.17
// × 25 × 2 = 34.68 m³/h ; un type hors du recueil, un mur enterré ne comptent pas.
TEST(DébitsAir, MursDonnésPartieParPartie)
{
    const Grille recueil = Recueil();
    const RecueilIndexé index(recueil);
    const Grille f = Feuille({{"Plancher, (0.30 W/m².K)", "25.00"}, {"Plafond, (0.20 W/m².K)", "25.00"}});
    ValeursPièce v;
    v.perméabilité = "Perméabilité à l'air : Moyenne";
    v.ventilation = "Ventilation simple flux : 30 m3/h";
    DrapeauxTraitement drapeaux;
    const QList<SurfaceAir> parois = {{"Béton, (0.36 W/m².K)", 25},      {"Fenêtre, (1.40 W/m².K)", 6},
                                      {"Béton, (0.36 W/m².K)", 15},      {"Cloison, (1.50 W/m².K)", 10},
                                      {"Inconnu, (0.90 W/m².K)", 12},    {"Mur enterré, (0.50 W/m².K)", 30}};
    const DébitsAir d = CalculDébitsAir(f, 17, 18, index, v, "80", {}, drapeaux, parois);
    EXPECT_NEAR(d.DébitParasite, 34.68, 1e-9);
    EXPECT_EQ(v.débitAir, QStringLiteral("64.68"));
}

TEST(DébitsAir, SaisieManuelleEtAffichage)
{
    // Un débit tapé : tout l'air, sans air parasite, gardé tel qu'il est tapé.
    const Résultat m = Calcule("Ventilation simple flux : Saisie manuelle", "80", "", "Perméabilité à l'air : Moyenne",
                               "150");
    EXPECT_EQ(m.d.DébitVentilation, 150);
    EXPECT_EQ(m.d.DébitParasite, 0);
    EXPECT_EQ(m.débitAffiché, QStringLiteral("150"));
    // Double flux manuel : le facteur de récupération reste.
    const Résultat dm = Calcule("Ventilation double flux (80%) : Saisie manuelle", "80", "",
                                "Perméabilité à l'air : Moyenne", "100");
    EXPECT_NEAR(dm.d.FacteurVentilation, 0.2, 1e-12);
    // Le débit gardé dans les données de la pièce revient, qu'elle ait déjà une perte ou
    // pas (sans site, ou une valeur illisible : le débit tapé n'est pas perdu) ; un débit
    // blanc (surface qu'on vient de fermer) laisse celui des valeurs.
    const Résultat gardé = Calcule("Ventilation naturelle: Saisie manuelle", "80", "", "Perméabilité à l'air : Moyenne",
                                   "12", "850£x£y£z£240£20£50");
    EXPECT_EQ(gardé.d.DébitVentilation, 240);
    EXPECT_EQ(gardé.débitAffiché, QStringLiteral("240"));
    const Résultat sansPerte = Calcule("Ventilation naturelle: Saisie manuelle", "80", "",
                                       "Perméabilité à l'air : Moyenne", "12", "   £x£y£z£45.5£20£50");
    EXPECT_EQ(sansPerte.d.DébitVentilation, 45.5);
    EXPECT_EQ(sansPerte.débitAffiché, QStringLiteral("45.5"));
    const Résultat blanc = Calcule("Ventilation naturelle: Saisie manuelle", "80", "",
                                   "Perméabilité à l'air : Moyenne", "12", "   £x£y£z£   £20£50");
    EXPECT_EQ(blanc.d.DébitVentilation, 12);

    // Mise en forme du débit : sans décimale à partir de 500.
    const QList<std::pair<QString, QString>> formes = {
        {"512.4", "512"}, {"499.5", "499.50"}, {"499,5", "499.50"}, {"650,4", "650"}, {"1" + Nbsp + "234", "1" + Nbsp + "234"},
    };
    for (const auto& [texte, attendu] : formes)
        EXPECT_EQ(DébitAirAffiché(texte), attendu) << texte.toStdString();
}

TEST(DébitsAir, EntréesDeLaListe)
{
    const QStringList e = EntréesVentilation("80");
    ASSERT_EQ(e.size(), 17);
    EXPECT_EQ(e[0], QStringLiteral("Sans entrée d'air neuf : 0 m3/h"));
    EXPECT_EQ(e[7], QStringLiteral("Ventilation double flux (80%) : 30 m3/h"));
    EXPECT_EQ(e[16], QStringLiteral("Ventilation naturelle: Saisie manuelle"));
    // Chaque entrée se reconnaît.
    for (const QString& entrée : e)
        EXPECT_TRUE(ModeDeVentilation(entrée).reconnu) << entrée.toStdString();
    EXPECT_FALSE(ModeDeVentilation("Ventilation double flux (80%) : 45 m3/h").reconnu);
    // Une récupération vide (le paramétrage écrit ainsi 0) s'écrit 0 %, jamais « (%) ».
    for (const QString& vide : {QString(), QStringLiteral(" ")}) {
        const QStringList sans = EntréesVentilation(vide);
        ASSERT_EQ(sans.size(), 17);
        for (int i = 6; i <= 10; ++i)
            EXPECT_TRUE(sans[i].startsWith(QStringLiteral("Ventilation double flux (0%) : "))) << sans[i].toStdString();
        EXPECT_EQ(sans[7], QStringLiteral("Ventilation double flux (0%) : 30 m3/h"));
        EXPECT_TRUE(ModeDeVentilation(sans[7]).doubleFlux);
    }
}

// Le libellé de la ligne de ventilation dit de quoi est fait le débit montré à côté de lui
// (le débit du mode et l'air parasite) : pour chaque entrée de la liste, une entrée vide et
// une entrée inconnue, le libellé, et ce que le calcul des débits compte vraiment (sur les
// murs de `LignesCas`, perméabilité moyenne : 32.98 m³/h d'air parasite ; 150 m³/h tapés
// pour une saisie manuelle).
TEST(DébitsAir, LeLibelléDeLaLigneDitDeQuoiEstFaitLeDébit)
{
    enum class Air { ModeEtParasite, ParasiteSeul, TapéSeul };
    const struct {
        QString entrée, libellé;
        Air air;
    } cas[] = {
        {"Sans entrée d'air neuf : 0 m3/h", "Sans entrée d'air neuf : entrée d'air parasite seule", Air::ParasiteSeul},
        {"Ventilation simple flux : 30 m3/h", "Ventilation simple flux : 30 m3/h, plus entrée d'air parasite",
         Air::ModeEtParasite},
        {"Ventilation double flux (80%) : 90 m3/h",
         "Ventilation double flux (80%) : 90 m3/h, plus entrée d'air parasite", Air::ModeEtParasite},
        {"Ventilation naturelle : 3 volumes/h", "Ventilation naturelle : 3 volumes/h, plus entrée d'air parasite",
         Air::ModeEtParasite},
        {"Ventilation simple flux : Saisie manuelle",
         "Ventilation simple flux : Saisie manuelle, entrée d'air parasite comprise", Air::TapéSeul},
        {"Ventilation double flux (80%) : Saisie manuelle",
         "Ventilation double flux (80%) : Saisie manuelle, entrée d'air parasite comprise", Air::TapéSeul},
        {"Ventilation naturelle: Saisie manuelle",
         "Ventilation naturelle: Saisie manuelle, entrée d'air parasite comprise", Air::TapéSeul},
        {"", "Aucune ventilation choisie : entrée d'air parasite seule", Air::ParasiteSeul},
        {"Ventilation double flux (80%) : 45 m3/h",
         "Ventilation inconnue (« Ventilation double flux (80%) : 45 m3/h ») : entrée d'air parasite seule",
         Air::ParasiteSeul},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.entrée.toStdString());
        EXPECT_EQ(LibelléLigneVentilation(c.entrée), c.libellé);
        const Résultat r = Calcule(c.entrée, "80", "62.5", "Perméabilité à l'air : Moyenne", "150");
        switch (c.air) {
        case Air::ModeEtParasite:
            EXPECT_GT(r.d.DébitVentilation, 0);
            EXPECT_NEAR(r.d.DébitParasite, 32.98, 1e-9);
            break;
        case Air::ParasiteSeul:
            EXPECT_EQ(r.d.DébitVentilation, 0);
            EXPECT_NEAR(r.d.DébitParasite, 32.98, 1e-9);
            break;
        case Air::TapéSeul:
            EXPECT_EQ(r.d.DébitVentilation, 150);
            EXPECT_EQ(r.d.DébitParasite, 0);
            break;
        }
    }
    // Chaque entrée de la liste a un libellé qui nomme l'air parasite, et aucune ne dit
    // « 0 m3/h » à côté d'un débit qui n'est que de l'air parasite.
    for (const QString& entrée : EntréesVentilation("80")) {
        const QString libellé = LibelléLigneVentilation(entrée);
        EXPECT_TRUE(libellé.contains(QStringLiteral("entrée d'air parasite"))) << libellé.toStdString();
        EXPECT_FALSE(libellé.contains(QStringLiteral(" 0 m3/h"))) << libellé.toStdString();
    }
}

TEST(RecueilParois, Recherches)
{
    Grille r(500, 4, 0, 0);
    const QStringList lignes[] = {
        {"Fen. Porte et Porte-fen.", "Fenêtre", "1.40", "1.62"},
        {"Fen. Porte et Porte-fen.", "Fenêtre", "1.40", "2.00"},
        {"Plan. TP, isol. continue.", "Dalle", "0.25", ""},
        {"Mur Ext.", "Béton", "2.50", ""},
    };
    for (int l = 0; l < 4; ++l)
        for (int c = 0; c < 4; ++c)
            r.fixeTexte(l, c, lignes[l][c]);
    const RecueilIndexé index(r);
    double surface = -1, u = -1;
    // La première ligne l'emporte.
    EXPECT_TRUE(ChercheSurfaceMenuiserie(index, "Fenêtre, (1.40 W/m².K)", surface, u));
    EXPECT_EQ(surface, 1.62);
    EXPECT_EQ(u, 1.40);
    // « 2.5 » n'est pas « 2.50 » : rien ne change.
    surface = u = -1;
    EXPECT_FALSE(ChercheSurfaceMenuiserie(index, "Béton, (2.5 W/m².K)", surface, u));
    EXPECT_EQ(surface, -1);
    // La nature n'est pas regardée, et la référence d'un plancher sur terre-plein revient.
    QString référence = "inchangée";
    EXPECT_TRUE(ChercheUPlancher(index, référence, "Dalle, (0.25 W/m².K)", u));
    EXPECT_EQ(référence, QStringLiteral("Plan. TP, isol. continue."));
    EXPECT_TRUE(ChercheUPlafond(index, "Béton, (2.50 W/m².K)", u));
    EXPECT_EQ(u, 2.5);
    // Un texte vide trouve la première ligne vide : 0 et une nature vide.
    EXPECT_TRUE(ChercheUPlancher(index, référence, TexteTypeParoi({}, {}), u));
    EXPECT_EQ(référence, QString());
    EXPECT_EQ(u, 0);
}

} // namespace essai_debits_air
