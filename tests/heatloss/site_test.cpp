#include "heatloss/site.h"

#include "core/drapeaux_traitement.h"
#include "heatloss/etude_deperditions.h"
#include "core/messages.h"
#include "heatloss/feuille_deperditions.h"
#include "heatloss/services_site.h"
#include "tests/heatloss/dossier_site.h"

#include <QFile>

#include <functional>

#include <gtest/gtest.h>

namespace essai_site {

namespace {

using namespace DispositionPertes;

// Une feuille mise en page avec un site déjà choisi et quelques lignes de perte ; les
// services notent les messages, les questions et les recalculs.
struct Essai : SiteEssai {
    DemandeScriptée<QString> distance;
    ServicesSite services{messages, distance, [this] { ++recalculs; }};

    Essai()
    {
        dossier.commune("Bretagne", "Finistère", "Sans code", DossierSite::fiche("Sans code", "", "48", "-4", "52"));
        dossier.commune("Île-de-France", "Paris", "Paris", DossierSite::fiche("Paris", "75001", "48.85", "2.35", "42"));
        site({"Bretagne", "Finistère", "Brest", "52", "-4"});
        g.fixeTexte(LigneAltitude, ColonneDonnées, QStringLiteral("Brest;29200;-4.49;48.39"));
        // Lignes de perte : positive (avec l'espace insécable d'un groupement), nulle,
        // vide ; puis le total.
        const QStringList pertes = {QStringLiteral("1\u00a0234"), QStringLiteral("0"), QStringLiteral("   "),
                                    QStringLiteral("85")};
        for (int i = 0; i < pertes.size(); ++i)
            for (int c = 7; c <= 8; ++c)
                g.fixeTexte(PremièreLignePerte + i, c, pertes.at(i));
    }
    void site(const QStringList& valeurs)
    {
        for (int l = 0; l < valeurs.size(); ++l)
            for (int c = 5; c <= 8; ++c)
                g.fixeTexte(LigneRégion + l, c, valeurs.at(l));
    }
    QStringList valeursSite() const
    {
        QStringList v;
        for (int l = LigneRégion; l <= LigneTempératureExt; ++l)
            v << g.texte(l, 5);
        return v;
    }
    QStringList pertes() const
    {
        QStringList v;
        for (int l = PremièreLignePerte; l < PremièreLignePerte + 4; ++l)
            v << g.texte(l, 7) + u'|' + g.texte(l, 8);
        return v;
    }
    IssueChoixSite choisit(int ligne, const QString& choix)
    {
        g.fixeCellule(ligne, 5);
        drapeaux.IgnoreEvénement = 1;
        return ChoixSite(étude, drapeaux, choix, services);
    }
};

TEST(Site, ChoixDeRegionEtDeDepartement)
{
    const QString deux = QStringLiteral("  ");
    const QStringList effacées = {"1\u00a0234|1\u00a0234", "0|0", "   |   ", "   |   "};
    // Région : les lignes du site au-dessous et les pertes positives effacées, pas de
    // température calculée, pas de recalcul.
    {
        Essai e;
        EXPECT_EQ(e.choisit(LigneRégion, "Île-de-France"), IssueChoixSite::Fait);
        EXPECT_EQ(e.valeursSite(), QStringList({"Île-de-France", deux, deux, deux, deux}));
        // Brest n'est plus la commune du site : ni son code postal ni sa position ne restent.
        EXPECT_EQ(e.étude.DonnéesSite(), QString());
        for (int c = 5; c <= 8; ++c)
            EXPECT_EQ(e.g.texte(LigneRégion, c), QStringLiteral("Île-de-France"));
        EXPECT_EQ(e.pertes(), QStringList({"   |   ", "0|0", "   |   ", "   |   "}));
        EXPECT_EQ(e.drapeaux.IgnoreEvénement, 0);
        EXPECT_EQ(e.recalculs, 0);
        EXPECT_EQ(e.distance.nombreDeQuestions(), 0);
        EXPECT_TRUE(e.messages.montrés().isEmpty());
    }
    // Département : les lignes 4 à 6 effacées.
    {
        Essai e;
        EXPECT_EQ(e.choisit(LigneDépartement, "Morbihan"), IssueChoixSite::Fait);
        EXPECT_EQ(e.valeursSite(), QStringList({"Bretagne", "Morbihan", deux, deux, deux}));
        EXPECT_EQ(e.étude.DonnéesSite(), QString());
        EXPECT_EQ(e.recalculs, 0);
        // L'altitude tapée avant une commune ne prend pas le code postal de Brest : un
        // message, la température reste blanche.
        e.g.fixeCellule(LigneAltitude, 5);
        EXPECT_TRUE(ValideAltitude(e.étude, e.drapeaux, QStringLiteral("30"), e.services));
        EXPECT_EQ(e.valeursSite(), QStringList({"Bretagne", "Morbihan", deux, "30", deux}));
        EXPECT_EQ(e.messages.textes(),
                  QStringList{QStringLiteral("La commune du site n'a pas de code postal : choisissez la commune dans "
                                             "la liste du site.\nLa température extérieure corrigée reste inchangée.")});
    }
    // Département montré après son code : la colonne 5 garde le nom de son dossier.
    {
        Essai e;
        e.choisit(LigneDépartement, "(29) Finistère");
        EXPECT_EQ(e.g.texte(LigneDépartement, 5), QStringLiteral("Finistère"));
        for (int c = 6; c <= 8; ++c)
            EXPECT_EQ(e.g.texte(LigneDépartement, c), QStringLiteral("(29) Finistère"));
        // Le nom court désigne le dossier des communes.
        EXPECT_EQ(e.choisit(LigneCommune, "Brest"), IssueChoixSite::Fait);
        EXPECT_EQ(e.g.texte(LigneAltitude, 5), QStringLiteral("52"));
    }
}

TEST(Site, ChoixDUneCommune)
{
    Essai e;
    e.site({"Provence-Alpes-Côte d'Azur", "Hautes-Alpes", " ", " ", " "});
    EXPECT_EQ(e.choisit(LigneCommune, "Briançon"), IssueChoixSite::Fait);
    // Hautes-Alpes, base −10 °C ; 1301 m : tranche de 1301 à 1400 m, colonne −10 : −21.
    EXPECT_EQ(e.valeursSite(),
              QStringList({"Provence-Alpes-Côte d'Azur", "Hautes-Alpes", "Briançon", "1301", "-21"}));
    for (int c = 5; c <= 8; ++c) {
        EXPECT_EQ(e.g.texte(LigneCommune, c), QStringLiteral("Briançon"));
        EXPECT_EQ(e.g.texte(LigneAltitude, c), QStringLiteral("1301"));
        EXPECT_EQ(e.g.texte(LigneTempératureExt, c), QStringLiteral("-21"));
        EXPECT_EQ(e.g.format(LigneCommune, c).alignement, AlignementCellule::GaucheCentre);
    }
    EXPECT_EQ(e.étude.DonnéesSite(), QStringLiteral("Briançon;05100;6.63;44.89"));
    const DonnéesSiteLues lues = LitDonnéesSite(e.étude);
    EXPECT_EQ(lues.codePostal, QStringLiteral("05100"));
    EXPECT_EQ(lues.longitude, QStringLiteral("6.63"));
    EXPECT_EQ(lues.latitude, QStringLiteral("44.89"));
    EXPECT_EQ(e.pertes(), QStringList({"   |   ", "0|0", "   |   ", "   |   "}));
    EXPECT_EQ(e.g.ligneCourante(), LigneAltitude);
    EXPECT_EQ(e.drapeaux.IgnoreEvénement, 0);
    EXPECT_EQ(e.distance.nombreDeQuestions(), 0);
    EXPECT_EQ(e.recalculs, 1);
    EXPECT_TRUE(e.messages.montrés().isEmpty());
    // Pendant un remplissage, pas de recalcul du local.
    e.drapeaux.RemplissageEnCours = 1;
    e.choisit(LigneCommune, "Briançon");
    EXPECT_EQ(e.recalculs, 1);
}

// Département côtier : le dialogue avant l'écriture de la ligne 6, à chaque choix, même
// de la même commune.
TEST(Site, CommuneCotiere)
{
    Essai e;
    QStringList vuesPendantLeDialogue;
    DemandeFonction<QString> dialogue([&]() -> std::optional<QString> {
        vuesPendantLeDialogue << e.g.texte(LigneTempératureExt, 5);
        return QStringLiteral("1");
    });
    ServicesSite services{e.messages, dialogue, {}};
    e.g.fixeCellule(LigneCommune, 5);
    EXPECT_EQ(ChoixSite(e.étude, e.drapeaux, "Brest", services), IssueChoixSite::Fait);
    EXPECT_EQ(e.g.texte(LigneTempératureExt, 5), QStringLiteral("-2"));
    e.g.fixeCellule(LigneCommune, 5);
    ChoixSite(e.étude, e.drapeaux, "Brest", services);
    EXPECT_EQ(vuesPendantLeDialogue, QStringList({"  ", "  "}));
}

// Ce qui vient d'un fichier de dessin est vérifié avant tout : un nom qui sortirait de
// « Météo », un fichier absent ou endommagé laisse la feuille telle quelle.
TEST(Site, CommuneRefuseeLaisseLaFeuille)
{
    struct Cas {
        QStringList site;
        QString commune;
        QString message;
    };
    const Cas cas[] = {
        {{"../x", "Finistère"}, "Brest",
         "Le dossier de la région « ../x » est refusé : ce n'est pas un simple nom du dossier des données météo."},
        {{"Bretagne", "../../Île-de-France/Paris"}, "Paris",
         "Le dossier du département « ../../Île-de-France/Paris » est refusé : ce n'est pas un simple nom du dossier "
         "des données météo."},
        {{"Bretagne", "Finistère"}, "Quimper",
         "Le fichier météo de la commune « Quimper.met » est introuvable dans « %1/Météo/Bretagne/Finistère »."},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.site.join(u'/').toStdString());
        Essai e;
        e.site(c.site);
        Grille avant = e.g;
        avant.fixeCellule(LigneCommune, 5);
        EXPECT_EQ(e.choisit(LigneCommune, c.commune), IssueChoixSite::Refusé);
        ASSERT_EQ(e.messages.montrés().size(), 1);
        EXPECT_EQ(e.messages.montrés().at(0).texte, QString(c.message).replace("%1", e.dossier.racine()));
        EXPECT_EQ(e.messages.montrés().at(0).icône, IcôneMessage::Critique);
        EXPECT_TRUE(e.g == avant);
        EXPECT_EQ(e.recalculs, 0);
    }
}

// Une commune sans code postal : le site est écrit, la température gardée avec un
// message.
TEST(Site, CommuneSansCodePostal)
{
    Essai e;
    EXPECT_EQ(e.choisit(LigneCommune, "Sans code"), IssueChoixSite::Fait);
    EXPECT_EQ(e.valeursSite(), QStringList({"Bretagne", "Finistère", "Sans code", "52", "  "}));
    ASSERT_EQ(e.messages.montrés().size(), 1);
    EXPECT_TRUE(e.messages.montrés().at(0).texte.startsWith("La commune du site n'a pas de code postal"));
}

TEST(Site, LignesSansListeIgnorees)
{
    for (int ligne : {LigneAltitude, LigneTempératureExt, LigneÉtanchéité, PremièreLignePerte}) {
        Essai e;
        const Grille avant = e.g;
        e.g.fixeCellule(ligne, 5);
        EXPECT_EQ(ChoixSite(e.étude, e.drapeaux, "Brest", e.services), IssueChoixSite::Ignoré);
        Grille après = e.g;
        après.fixeCellule(avant.ligneCourante(), avant.colonneCourante());
        EXPECT_TRUE(après == avant) << ligne;
    }
}

// Une altitude ou une température extérieure qui n'en est pas une est refusée par un
// message qui nomme le champ : la feuille, le site et les pertes restent tels quels, rien
// n'est recalculé.
TEST(Site, SaisiesRefuséesSansRienChanger)
{
    const struct {
        bool altitude;
        const char* tapé;
        const char16_t* message;
    } cas[] = {
        {true, "abc", u"« Altitude (m) » : « abc » n'est pas un nombre.\n"
                      u"Le champ accepte une altitude de -500 à 9000 m ; la virgule ou le point marque les décimales."},
        {true, "99999", u"« Altitude (m) » : 99999 m n'est pas une valeur possible.\n"
                        u"Le champ accepte une altitude de -500 à 9000 m ; la virgule ou le point marque les décimales."},
        {true, "", u"« Altitude (m) » : une valeur doit être tapée.\n"
                   u"Le champ accepte une altitude de -500 à 9000 m ; la virgule ou le point marque les décimales."},
        {false, "abc", u"« Température extérieure corrigée » : « abc » n'est pas un nombre.\n"
                       u"Le champ accepte une température de base de -60 à 20 °C ; la virgule ou le point marque les "
                       u"décimales."},
        {false, "-99999", u"« Température extérieure corrigée » : -99999 °C n'est pas une valeur possible.\n"
                          u"Le champ accepte une température de base de -60 à 20 °C ; la virgule ou le point marque "
                          u"les décimales."},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.tapé);
        Essai e;
        const Grille avant = e.g;
        const bool validée = c.altitude
                                 ? ValideAltitude(e.étude, e.drapeaux, QString::fromUtf8(c.tapé), e.services)
                                 : ValideTempératureExtérieure(e.étude, e.drapeaux, QString::fromUtf8(c.tapé), e.services);
        EXPECT_FALSE(validée);
        EXPECT_EQ(e.messages.textes(), QStringList{QString::fromUtf16(c.message)});
        EXPECT_TRUE(e.g == avant);
        EXPECT_EQ(e.recalculs, 0);
        EXPECT_EQ(e.distance.nombreDeQuestions(), 0);
    }
}

// Un site relu d'un dessin ou de « Dideveraviva.ini », accordé à la commune qu'il montre :
// la position d'une commune qui n'en a pas (dessin ancien) reprise de sa fiche météo, sans
// rien changer d'autre ; celle d'une commune effacée, effacée ; une fiche introuvable dite,
// rien ne changeant.
TEST(Site, DonnéesSiteAccordéesÀLaCommuneMontrée)
{
    const QString brest = QStringLiteral("Brest;29200;-4.49;48.39");
    const struct {
        const char* cas;
        QString commune, données;
        AccordDonnéesSite accord;
        QString après;
        QString erreur; // le début de l'erreur dite
    } cas[] = {
        {"position donnée", "Brest", brest, AccordDonnéesSite::Juste, brest, {}},
        {"dessin ancien, colonne vide", "Brest", {}, AccordDonnéesSite::Repris, brest, {}},
        {"dessin ancien, coordonnées vides", "Brest", "Brest;29200;;", AccordDonnéesSite::Repris, brest, {}},
        {"latitude qui n'est pas un nombre", "Brest", "Brest;29200;-4.49;n", AccordDonnéesSite::Repris, brest, {}},
        {"commune effacée", "  ", brest, AccordDonnéesSite::Effacé, {}, {}},
        {"aucun site", "  ", {}, AccordDonnéesSite::Juste, {}, {}},
        {"fiche introuvable", "Quimper", "Quimper;29000;;", AccordDonnéesSite::Introuvable, "Quimper;29000;;",
         "Le fichier"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        Essai e;
        e.site({"Bretagne", "Finistère", c.commune, "50", "-4"});
        e.g.fixeTexte(LigneAltitude, ColonneDonnées, c.données);
        QString erreur;
        EXPECT_EQ(AccordeDonnéesSite(e.étude, &erreur), c.accord);
        EXPECT_EQ(e.étude.DonnéesSite(), c.après);
        EXPECT_TRUE(erreur.startsWith(c.erreur)) << erreur.toStdString();
        EXPECT_EQ(c.erreur.isEmpty(), erreur.isEmpty()) << erreur.toStdString();
        // Ni l'altitude de la feuille ni la température ne changent, aucun message.
        EXPECT_EQ(e.valeursSite(), QStringList({"Bretagne", "Finistère", c.commune, "50", "-4"}));
        EXPECT_TRUE(e.messages.montrés().isEmpty());
    }
}

// Altitude validée : le code postal de `DonnéesSite`, la ligne 6 recalculée, la ligne 6
// courante ; la virgule décimale devient un point ; `DonnéesSite` reste.
TEST(Site, AltitudeValidee)
{
    Essai e;
    e.distance.prévoit(QStringLiteral("30"));
    e.g.fixeCellule(LigneAltitude, 5);
    ValideAltitude(e.étude, e.drapeaux, QStringLiteral("450,5"), e.services);
    // Finistère, base −4 °C, 450.5 m (tranche de 401 à 500 m) : −6 ; à 30 km de la mer,
    // pas de correction côtière.
    EXPECT_EQ(e.valeursSite(), QStringList({"Bretagne", "Finistère", "Brest", "450.5", "-6"}));
    for (int c = 5; c <= 8; ++c)
        EXPECT_EQ(e.g.texte(LigneAltitude, c), QStringLiteral("450.5"));
    EXPECT_EQ(e.étude.DonnéesSite(), QStringLiteral("Brest;29200;-4.49;48.39"));
    EXPECT_EQ(e.distance.nombreDeQuestions(), 1);
    EXPECT_EQ(e.g.ligneCourante(), LigneTempératureExt);
    EXPECT_EQ(e.recalculs, 1);

    // Sans `DonnéesSite` (site d'un ancien fichier) : message, température gardée.
    Essai sans;
    sans.g.fixeTexte(LigneAltitude, ColonneDonnées, QString());
    ValideAltitude(sans.étude, sans.drapeaux, QStringLiteral("800"), sans.services);
    EXPECT_EQ(sans.valeursSite(), QStringList({"Bretagne", "Finistère", "Brest", "800", "-4"}));
    ASSERT_EQ(sans.messages.montrés().size(), 1);
}

// Chaque fois que la température extérieure corrigée change (une région ou un département
// la blanchit, une commune, une altitude ou une saisie la change), toutes les pièces sont
// recalculées, puis le local, que la feuille montre ; une température inchangée ne
// recalcule que le local, comme avant ; rien pendant un remplissage.
TEST(Site, ToutesLesPiecesQuandLaTemperatureChange)
{
    const struct {
        const char* cas;
        std::function<void(Essai&)> geste;
        QStringList recalculs;
    } cas[] = {
        {"région", [](Essai& e) { e.choisit(LigneRégion, "Île-de-France"); }, {"toutes", "local"}},
        {"département", [](Essai& e) { e.choisit(LigneDépartement, "Morbihan"); }, {"toutes", "local"}},
        {"commune de même température",
         [](Essai& e) {
             e.distance.prévoit(QStringLiteral("30"));
             e.choisit(LigneCommune, "Brest");
         },
         {"local"}},
        {"commune d'une autre température",
         [](Essai& e) {
             e.site({"Provence-Alpes-Côte d'Azur", "Hautes-Alpes", " ", " ", "-4"});
             e.choisit(LigneCommune, "Briançon");
         },
         {"toutes", "local"}},
        {"altitude",
         [](Essai& e) {
             e.distance.prévoit(QStringLiteral("30"));
             ValideAltitude(e.étude, e.drapeaux, QStringLiteral("450"), e.services);
         },
         {"toutes", "local"}},
        {"même température saisie",
         [](Essai& e) { ValideTempératureExtérieure(e.étude, e.drapeaux, QStringLiteral("-4"), e.services); },
         {"local"}},
        {"température saisie",
         [](Essai& e) { ValideTempératureExtérieure(e.étude, e.drapeaux, QStringLiteral("-7,5"), e.services); },
         {"toutes", "local"}},
        {"remplissage en cours",
         [](Essai& e) {
             e.drapeaux.RemplissageEnCours = 1;
             ValideTempératureExtérieure(e.étude, e.drapeaux, QStringLiteral("-7,5"), e.services);
         },
         {}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        Essai e;
        QStringList recalculs;
        e.services.recalculeLocal = [&] { recalculs << QStringLiteral("local"); };
        e.services.recalculeToutesPièces = [&] { recalculs << QStringLiteral("toutes"); };
        c.geste(e);
        EXPECT_EQ(recalculs, c.recalculs);
    }
}

TEST(Site, TemperatureSaisie)
{
    Essai e;
    e.drapeaux.RemplissageEnCours = 1;
    ValideTempératureExtérieure(e.étude, e.drapeaux, QStringLiteral("-7,5"), e.services);
    EXPECT_EQ(e.étude.températureExtérieure(), QStringLiteral("-7.5"));
    EXPECT_EQ(e.g.texte(LigneTempératureExt, 8), QStringLiteral("-7.5"));
    EXPECT_EQ(e.recalculs, 0);
    EXPECT_EQ(e.g.ligneCourante(), LigneTempératureExt);
}

} // namespace

} // namespace essai_site
