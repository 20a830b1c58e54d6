#include "dossier_essai.h"

#include "commun/ecritures_comptees.h"

#include "core/cp1252.h"
#include "core/grille.h"
#include "core/messages.h"
#include "core/ordre_francais.h"
#include "core/parametrage.h"
#include "mainwindow/fichiers_reglages.h"
#include "mainwindow/parametrage_dessin.h"
#include "mainwindow/parametrage_general.h"
#include "mainwindow/reglages.h"

#include <QFile>
#include <QFileInfo>

#include <functional>
#include <map>
#include <optional>

#include <gtest/gtest.h>

namespace {

QByteArray fixture(const char* nom)
{
    QFile f(QStringLiteral(OMBRELIS_FIXTURES "/") + QString::fromUtf8(nom));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nom;
    return f.readAll();
}

// Des valeurs par défaut toutes dans leurs bornes.
void remplitValides(Paramétrage& p)
{
    const QStringList valeurs = {"19", "0.25", "0.9", "0.1", "0.8", "0.7", "60", "Bonne", "2.6", "7", "25"};
    for (int i = 0; i < valeurs.size(); ++i) {
        p.FeuilleValeursParDéfaut.fixeTexte(i + 1, 0, LignesDéfauts()[std::size_t(i)].libellé);
        p.FeuilleValeursParDéfaut.fixeTexte(i + 1, 1, valeurs[i]);
    }
}

// La fenêtre telle qu'elle s'était ouverte avant que la personne n'y tape chaque valeur par
// défaut et ne change la liste des locaux : rien n'y est comme après.
Paramétrage AvantToutTapé()
{
    Paramétrage avant;
    for (const LigneDéfaut& l : LignesDéfauts())
        avant.FeuilleValeursParDéfaut.fixeTexte(l.ligne, 1, QStringLiteral("<avant>"));
    avant.FeuilleLocaux.fixeTexte(1, 0, QStringLiteral("<avant>"));
    return avant;
}

// « Valider » après que la personne a tapé chaque valeur et changé la liste des locaux :
// tout va au paramétrage général.
bool ValideToutTapé(Paramétrage& p, Messages& messages)
{
    ParamétrageGénéral général;
    const bool écrits = ValideEtÉcritParamétrage(p, AvantToutTapé(), général, messages);
    EXPECT_EQ(général.enAttente.vide(), écrits);
    return écrits;
}

// « Valider » sans que la personne n'ait rien changé depuis l'ouverture de la fenêtre.
bool ValideSansChangement(Paramétrage& p, Messages& messages)
{
    ParamétrageGénéral général;
    const Paramétrage ouverture = p;
    return ValideEtÉcritParamétrage(p, ouverture, général, messages);
}

TEST(Parametrage, BornesEtMessagesDeRepli)
{
    DossierEssai dossier;
    struct Cas {
        int ligne;
        QString saisi;
        QString gardé;
        QString message; // vide : aucun message
    };
    const QString tau = QStringLiteral("Coefficient tau pour mur intérieur :\nValeur mini = 0 et maxi = 1\n"
                                       "La valeur retenue est de 0");
    const QList<Cas> cas = {
        {1, "", "20", "Température :\nValeur mini = 5 et maxi = 30\nLa valeur retenue est de 20°C"},
        {1, "abc", "20", "Température :\nValeur mini = 5 et maxi = 30\nLa valeur retenue est de 20°C"},
        {1, "5", "5", ""},
        {1, "30", "30", ""},
        // La virgule marque les décimales, comme le point : « 0,15 » est 0.15.
        {2, "0,15", "0.15", ""},
        {2, "0.15", "0.15", ""},
        {2, "0,5", "0.20", "Pas de pose des tubes :\nValeur mini = 0.10 et maxi = 0.40\n"
                           "La valeur retenue est de 0.20 m"},
        {2, "0.10", "0.10", ""},
        {2, "0.40", "0.40", ""},
        {2, " 0.4", "0.40", ""},
        {3, "0", "0.00", ""},
        {3, "1", "1.00", ""},
        {3, "0,5", "0.50", ""},
        // Un texte qui n'est pas un nombre (venu d'un fichier ou d'un dessin) n'est pas pris
        // pour 0 : il est dit, et la valeur retenue le remplace.
        {3, "abc", "1.00", "Coefficient tau pour mur extérieur :\nValeur mini = 0 et maxi = 1\n"
                           "La valeur retenue est de 1"},
        {4, "", "0.00", tau},
        {4, "1.5", "0.00", tau},
        {4, "-0.01", "0.00", tau},
        {7, "0", "", ""},
        {7, "", "", ""},
        {7, "12,4", "12", ""},
        {7, "75.4", "75", ""},
        {7, "101", "75", "Rendement de l'échangeur double flux :\nValeur mini = 0 et maxi = 100\n"
                         "La valeur retenue est de 75%"},
        {9, "3.5", "2.50", "Hauteur sous plafond :\nValeur mini = 0.10 et maxi = 3.00\nLa valeur retenue est de 2.50 m"},
        {10, "-1", "5.00", "Pourcentage de Ponts thermiques :\nValeur mini = 0 et maxi = 100\n"
                           "La valeur retenue est de 5 %"},
        {11, "20", "20", ""},
        {11, "28", "28", ""},
        {11, "29", "28", "Température de surface du sol chauffant :\nValeur mini = 20°C et maxi = 28°C\n"
                         "La valeur retenue est de 28°C"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(QStringLiteral("ligne %1, « %2 »").arg(c.ligne).arg(c.saisi).toStdString());
        Paramétrage p;
        remplitValides(p);
        p.FeuilleValeursParDéfaut.fixeTexte(c.ligne, 1, c.saisi);
        MessagesScriptés messages;
        EXPECT_TRUE(ValideToutTapé(p, messages));
        EXPECT_EQ(p.FeuilleValeursParDéfaut.texte(c.ligne, 1), c.gardé);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(messages.montrés().isEmpty());
        } else {
            ASSERT_EQ(messages.montrés().size(), 1);
            EXPECT_EQ(messages.montrés()[0].texte, c.message);
            EXPECT_EQ(messages.montrés()[0].icône, IcôneMessage::Critique);
            EXPECT_EQ(messages.montrés()[0].boutons, BoutonsMessage::Ok);
            EXPECT_EQ(messages.montrés()[0].titre, QStringLiteral("Vestrane."));
        }
        // Le fichier tient la valeur gardée à sa ligne, et le texte partagé la suit.
        const auto lus = LitTextesFichier(FichiersRéglages::ParamétrageDépers);
        ASSERT_TRUE(lus.has_value());
        ASSERT_EQ(lus->size(), 11);
        EXPECT_EQ(lus->at(c.ligne - 1), c.gardé);
        const LigneDéfaut& l = LignesDéfauts()[std::size_t(c.ligne - 1)];
        if (l.variable) {
            EXPECT_EQ(p.défauts.*l.variable, c.gardé);
        }
    }
}

TEST(Parametrage, FichiersEcritsAuOctetPres)
{
    DossierEssai dossier;
    Paramétrage p;
    // Toutes les valeurs hors bornes : un message par ligne, dans l'ordre des lignes, et
    // chaque valeur de repli dans le fichier.
    for (const LigneDéfaut& l : LignesDéfauts())
        p.FeuilleValeursParDéfaut.fixeTexte(l.ligne, 1, l.bornée() ? QStringLiteral("-5") : QStringLiteral("Bonne"));
    // Liste des locaux : une ligne au nom blanc omise, un nom avec une virgule, une
    // température vide.
    Grille& locaux = p.FeuilleLocaux;
    locaux.fixeLignes(5);
    locaux.fixeTexte(1, 0, QStringLiteral("Séjour"));
    locaux.fixeTexte(1, 1, QStringLiteral("20"));
    locaux.fixeTexte(2, 0, QStringLiteral("   "));
    locaux.fixeTexte(2, 1, QStringLiteral("17"));
    locaux.fixeTexte(3, 0, QStringLiteral("Salle, étage"));
    locaux.fixeTexte(3, 1, QStringLiteral("19"));
    locaux.fixeTexte(4, 0, QStringLiteral("Grenier"));

    MessagesScriptés messages;
    ASSERT_TRUE(ValideToutTapé(p, messages));
    QStringList premièresLignes;
    for (const MessageMontré& m : messages.montrés())
        premièresLignes << m.texte.section(u'\n', 0, 0);
    EXPECT_EQ(premièresLignes, QStringList({"Température :", "Pas de pose des tubes :",
                                            "Coefficient tau pour mur extérieur :",
                                            "Coefficient tau pour mur intérieur :", "Coefficient tau pour plancher :",
                                            "Coefficient tau pour plafond :", "Rendement de l'échangeur double flux :",
                                            "Hauteur sous plafond :", "Pourcentage de Ponts thermiques :",
                                            "Température de surface du sol chauffant :"}));
    EXPECT_EQ(dossier.lit(QStringLiteral("ParamétrageDépers.txt")), fixture("ParametrageDepers_replis.txt"));
    EXPECT_EQ(dossier.lit(QStringLiteral("LocauxListe.txt")), fixture("LocauxListe_attendu.txt"));

    // Relus, la virgule reste dans le nom, la température vide reste vide, les noms
    // sont rangés et une ligne vide attend une entrée nouvelle.
    Paramétrage relu;
    MessagesScriptés silence;
    ParamétrageGénéral général;
    InitialiseParamétrage(relu, général, silence);
    EXPECT_TRUE(silence.montrés().isEmpty());
    const Grille& g = relu.FeuilleLocaux;
    ASSERT_EQ(g.lignes(), 5);
    EXPECT_EQ(g.ligneTextes(0), QStringList({"Désignation", "°C"}));
    EXPECT_EQ(g.ligneTextes(1), QStringList({"Grenier", ""}));
    EXPECT_EQ(g.ligneTextes(2), QStringList({"Salle, étage", "19"}));
    EXPECT_EQ(g.ligneTextes(3), QStringList({"Séjour", "20"}));
    EXPECT_EQ(g.ligneTextes(4), QStringList({"", ""}));
    EXPECT_EQ(relu.FeuilleValeursParDéfaut.texte(8, 1), QStringLiteral("Bonne"));
    EXPECT_EQ(relu.FeuilleValeursParDéfaut.texte(9, 1), QStringLiteral("2.50"));
}

TEST(Parametrage, EtancheiteALAir)
{
    DossierEssai dossier;
    Paramétrage p;
    remplitValides(p);
    p.défauts.DéfautEtanchéité = QStringLiteral("1");
    MessagesScriptés messages;

    // Un texte autre que les quatre mots garde le code précédent, qui est écrit.
    p.FeuilleValeursParDéfaut.fixeTexte(8, 1, QStringLiteral("bonne"));
    ValideToutTapé(p, messages);
    EXPECT_EQ(p.défauts.DéfautEtanchéité, QStringLiteral("1"));
    EXPECT_EQ(p.FeuilleValeursParDéfaut.texte(8, 1), QStringLiteral("bonne"));
    EXPECT_EQ(LitTextesFichier(FichiersRéglages::ParamétrageDépers)->at(7), QStringLiteral("1"));

    // Un des mots donne son code.
    p.FeuilleValeursParDéfaut.fixeTexte(8, 1, QStringLiteral("Très bonne"));
    ValideToutTapé(p, messages);
    EXPECT_EQ(p.défauts.DéfautEtanchéité, QStringLiteral("3"));
    EXPECT_TRUE(messages.montrés().isEmpty());

    // Quatre clics ramènent le mot de départ.
    QStringList vus;
    for (int i = 0; i < 4; ++i) {
        ChangeÉtanchéité(p);
        vus << p.FeuilleValeursParDéfaut.texte(8, 1);
    }
    EXPECT_EQ(vus, QStringList({"Médiocre", "Moyenne", "Bonne", "Très bonne"}));
}

TEST(Parametrage, ListeDesLocaux)
{
    DossierEssai dossier;
    // Le fichier livré se lit sans message, rangé dans l'ordre alphabétique français,
    // suivi d'une ligne vide.
    Paramétrage p;
    MessagesScriptés messages;
    ParamétrageGénéral général;
    InitialiseParamétrage(p, général, messages);
    EXPECT_TRUE(messages.montrés().isEmpty());
    const Grille& g = p.FeuilleLocaux;
    ASSERT_GT(g.lignes(), 3);
    EXPECT_EQ(g.texte(1, 0), QStringLiteral("Buanderie"));
    EXPECT_EQ(g.texte(g.lignes() - 1, 0), QString());
    for (int l = 2; l < g.lignes() - 1; ++l)
        EXPECT_LT(CompareEnFrançais(g.texte(l - 1, 0), g.texte(l, 0)), 0) << l;

    // Entrée sur la dernière ligne en ajoute une ; ailleurs, rien.
    Grille locaux = p.FeuilleLocaux;
    const int n = locaux.lignes();
    EntréeLocaux(locaux, 1);
    EXPECT_EQ(locaux.lignes(), n);
    EntréeLocaux(locaux, n - 1);
    EXPECT_EQ(locaux.lignes(), n + 1);

    // Un guillemet ne peut pas s'écrire entre guillemets : il devient une apostrophe,
    // et l'utilisateur le sait.
    p.FeuilleLocaux.fixeTexte(1, 0, QStringLiteral("Salle \"jeux\""));
    ASSERT_TRUE(ValideToutTapé(p, messages));
    EXPECT_EQ(p.FeuilleLocaux.texte(1, 0), QStringLiteral("Salle 'jeux'"));
    EXPECT_EQ(messages.montrés().size(), 1);
    EXPECT_TRUE(LitTextesFichier(FichiersRéglages::LocauxListe)->contains(QStringLiteral("Salle 'jeux'")));

    // Fichier absent : un message qui le nomme, l'en-tête reste.
    dossier.retire(QStringLiteral("LocauxListe.txt"));
    Paramétrage sansFichier;
    MessagesScriptés m2;
    ParamétrageGénéral généralSansFichier;
    InitialiseParamétrage(sansFichier, généralSansFichier, m2);
    ASSERT_EQ(m2.montrés().size(), 1);
    EXPECT_TRUE(m2.montrés()[0].texte.contains(QStringLiteral("« LocauxListe.txt »")));
    EXPECT_EQ(sansFichier.FeuilleLocaux.ligneTextes(0), QStringList({"Désignation", "°C"}));
}

TEST(Parametrage, ListeDesLocauxAuxNombreusesLignesBlanches)
{
    // Des dizaines de milliers de paires blanches entre les types de locaux : elles sont
    // ôtées en une passe (le démarrage reste proportionnel à la taille du fichier), les
    // types restent, rangés.
    DossierEssai dossier;
    QByteArray octets = "\"Désignation\"\r\n\"°C\"\r\n\"Séjour\"\r\n\"20\"\r\n";
    const QByteArray blanche = "\"\"\r\n\"\"\r\n";
    octets.reserve(80000 * blanche.size() + 100);
    for (int i = 0; i < 40000; ++i)
        octets += blanche;
    octets += "\"Bureau\"\r\n\"19\"\r\n\"  \"\r\n\"18\"\r\n";
    for (int i = 0; i < 40000; ++i)
        octets += blanche;
    dossier.écritOctets(QStringLiteral("LocauxListe.txt"), EnWindows1252(QString::fromUtf8(octets)));
    Paramétrage p;
    MessagesScriptés messages;
    ParamétrageGénéral général;
    InitialiseParamétrage(p, général, messages);
    EXPECT_TRUE(messages.montrés().isEmpty());
    const Grille& g = p.FeuilleLocaux;
    ASSERT_EQ(g.lignes(), 4);
    EXPECT_EQ(g.ligneTextes(0), QStringList({"Désignation", "°C"}));
    EXPECT_EQ(g.ligneTextes(1), QStringList({"Bureau", "19"}));
    EXPECT_EQ(g.ligneTextes(2), QStringList({"Séjour", "20"}));
    EXPECT_EQ(g.ligneTextes(3), QStringList({"", ""}));
}

TEST(Parametrage, EnTeteBlancDeLaListeDesLocaux)
{
    // Un fichier dont la paire d'en-tête a un nom vide : l'en-tête se réécrit tel quel et
    // aucun type de local ne prend sa place à la relecture.
    DossierEssai dossier;
    dossier.écrit(QStringLiteral("LocauxListe.txt"), {"\"\"", "\"\"", "\"Séjour\"", "\"20\"", "\"Bureau\"", "\"19\""});
    Paramétrage p;
    MessagesScriptés messages;
    ParamétrageGénéral général;
    InitialiseParamétrage(p, général, messages);
    remplitValides(p);
    ASSERT_TRUE(ValideToutTapé(p, messages));
    Paramétrage relu;
    ParamétrageGénéral généralRelu;
    InitialiseParamétrage(relu, généralRelu, messages);
    EXPECT_TRUE(messages.montrés().isEmpty());
    ASSERT_EQ(relu.FeuilleLocaux.lignes(), 4);
    EXPECT_EQ(relu.FeuilleLocaux.ligneTextes(0), QStringList({"", ""}));
    EXPECT_EQ(relu.FeuilleLocaux.ligneTextes(1), QStringList({"Bureau", "19"}));
    EXPECT_EQ(relu.FeuilleLocaux.ligneTextes(2), QStringList({"Séjour", "20"}));
}

TEST(Parametrage, CouleurDeLInterface)
{
    DossierEssai dossier;
    const QString horsBornes = QStringLiteral("Le fichier « Couleur.txt » ne tient pas une couleur (« %1 »).\n"
                                              "Le programme continue avec la couleur par défaut.");
    struct Cas {
        const char* contenu;
        double couleur;
        QString message; // vide : aucun
    };
    const QString incomplet = QStringLiteral("Le fichier « Couleur.txt » est incomplet.\n"
                                             "Le programme continue avec les valeurs initiales pour ce qui manque.");
    const QList<Cas> cas = {
        {"255\r\n", 255, QString()},
        {"16247773", 16247773, QString()},
        {"254.5\r\n", 254, QString()},
        {"2147483663\r\n", -2147483633.0, QString()}, // couleur système écrite sans signe
        {"-2147483633\r\n", -2147483633.0, QString()},
        {"1e300\r\n", CouleurInterfaceParDéfaut, horsBornes.arg("1e300")},
        {"-1E300\r\n", CouleurInterfaceParDéfaut, horsBornes.arg("-1E300")},
        {"4294967296\r\n", CouleurInterfaceParDéfaut, horsBornes.arg("4294967296")},
        {"abc\r\n", CouleurInterfaceParDéfaut, incomplet},
        {"", CouleurInterfaceParDéfaut, incomplet},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.contenu);
        dossier.écritOctets(QStringLiteral("Couleur.txt"), c.contenu);
        MessagesScriptés messages;
        EXPECT_EQ(LitCouleurInterface(messages), c.couleur);
        EXPECT_EQ(messages.textes(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
    }
}

// Le paramétrage qu'un dessin ouvert apporte : chaque valeur par défaut et chaque distance
// d'installation du dessin, sur un programme dont les valeurs sont celles du fichier livré
// (la température 20 °C, la récupération 75 %, l'étanchéité « Moyenne »). Ce que la ligne
// accepte est gardé (réécrit avec le point), ce qu'elle refuse est remplacé par ce que
// « Valider » en garderait et nommé ; le texte partagé que lisent les calculs est celui que
// la grille montre.
TEST(Parametrage, ParamétrageDUnDessinRégléSurCeQueMontreLaGrille)
{
    DossierEssai dossier;
    const QString nom = QStringLiteral("Paramétrage : %1 « %2 » : la valeur retenue est %3");
    struct Cas {
        int ligne; // ligne des valeurs par défaut ; 0 : distance d'installation `distance`
        int distance;
        QString duDessin, montré, remplacé; // remplacé vide : rien n'est nommé
    };
    const QList<Cas> cas = {
        {11, 0, "25", "25", {}},
        {1, 0, "22", "22", {}},
        {2, 0, "0,25", "0.25", {}},
        {3, 0, "0.5", "0.50", {}},
        {7, 0, "80", "80", {}},
        // Vide : aucune récupération, comme « Valider » l'écrit.
        {7, 0, "", "", {}},
        // Une ligne que le dessin ne tient pas : la valeur du programme.
        {1, 0, "", "20", {}},
        {8, 0, "", "Moyenne", {}},
        {8, 0, "Très bonne", "Très bonne", {}},
        {8, 0, "3", "Très bonne", {}},
        {1, 0, "45", "20", nom.arg("Température dans les locaux (°C)", "45", "20 °C")},
        {1, 0, "19.5", "20", nom.arg("Température dans les locaux (°C)", "19.5", "20 °C")},
        {2, 0, "0.5", "0.20", nom.arg("Pas de pose des tubes (m)", "0.5", "0.20 m")},
        {3, 0, "abc", "1.00", nom.arg("Mur extérieur, Tau (0 à 1)", "abc", "1.00")},
        {4, 0, "1.5", "0.00", nom.arg("Mur intérieur, Tau (0 à 1)", "1.5", "0.00")},
        {7, 0, "101", "75", nom.arg("Récupération VMC double flux (%)", "101", "75 %")},
        {8, 0, "bonne", "Moyenne", nom.arg("Étanchéité à l'air des locaux", "bonne", "Moyenne")},
        {9, 0, "0", "2.50", nom.arg("Hauteur sous plafond (m)", "0", "2.50 m")},
        {11, 0, "abc", "28", nom.arg("T surface du sol chauffant (°C)", "abc", "28 °C")},
        {11, 0, "45", "28", nom.arg("T surface du sol chauffant (°C)", "45", "28 °C")},
        {0, 0, "0,25", "0.25", {}},
        {0, 1, "", "0.10", {}},
        {0, 0, "abc", "0.30", nom.arg("Distance d'une paroi extérieure (m)", "abc", "0.30 m")},
        {0, 2, "-1", "0.10", nom.arg("Rayon de courbure (m)", "-1", "0.10 m")},
        // Trois décimales, qu'un autre programme a écrites : arrondies aux deux que la ligne
        // garde (la moitié loin de zéro), et dites ; jamais remplacées par la valeur du
        // programme (0.10), que chaque enregistrement écrivait ensuite.
        {0, 1, "0.125", "0.13",
         QStringLiteral("Paramétrage : Distance d'une paroi intérieure (m) « 0.125 » : arrondie à 0.13 m, la ligne "
                        "gardant 2 décimales")},
        {0, 0, "0,304", "0.30",
         QStringLiteral("Paramétrage : Distance d'une paroi extérieure (m) « 0,304 » : arrondie à 0.30 m, la ligne "
                        "gardant 2 décimales")},
        // Arrondie, elle passerait la borne de la ligne (9.99 m) : la valeur du programme.
        {0, 1, "9.996", "0.10", nom.arg("Distance d'une paroi intérieure (m)", "9.996", "0.10 m")},
    };
    const QByteArray livré = dossier.lit(QStringLiteral("ParamétrageDépers.txt"));
    for (const Cas& c : cas) {
        SCOPED_TRACE(QStringLiteral("ligne %1, distance %2, « %3 »").arg(c.ligne).arg(c.distance).arg(c.duDessin)
                         .toStdString());
        // Le programme : les valeurs du fichier livré ; puis le dessin lu, qui ne change que
        // la grille et les distances.
        dossier.écritOctets(QStringLiteral("ParamétrageDépers.txt"), livré);
        Paramétrage p;
        MessagesScriptés messages;
        ParamétrageGénéral général;
        InitialiseParamétrage(p, général, messages);
        ChargeValeursParDéfaut(p, *LitTextesFichier(FichiersRéglages::ParamétrageDépers), 0);
        if (c.ligne > 0)
            p.FeuilleValeursParDéfaut.fixeTexte(c.ligne, 1, c.duDessin);
        else
            p.distances[std::size_t(c.distance)] = c.duDessin;

        const QStringList remplacées = RègleParamétrageDuDessin(p);

        EXPECT_EQ(remplacées, c.remplacé.isEmpty() ? QStringList() : QStringList{c.remplacé});
        if (c.ligne == 0) {
            EXPECT_EQ(p.distances[std::size_t(c.distance)], c.montré);
            continue;
        }
        EXPECT_EQ(p.FeuilleValeursParDéfaut.texte(c.ligne, 1), c.montré);
        const LigneDéfaut& l = LignesDéfauts()[std::size_t(c.ligne - 1)];
        if (c.ligne == ValeursDéfaut::LigneÉtanchéité) {
            EXPECT_EQ(p.défauts.DéfautEtanchéité, CodeÉtanchéité(c.montré).value_or(QStringLiteral("?")));
        } else if (l.variable) {
            EXPECT_EQ(p.défauts.*l.variable, c.montré);
        }
        // « Valider » ensuite ne dit rien et ne change rien : ce que la grille montre est ce
        // qu'il garde.
        // Le paramétrage général ne prend rien du dessin : la personne n'a rien changé.
        const Paramétrage réglé = p;
        EXPECT_TRUE(ValideSansChangement(p, messages));
        EXPECT_TRUE(messages.montrés().isEmpty()) << messages.textes().join(u'\n').toStdString();
        EXPECT_EQ(p.FeuilleValeursParDéfaut.texte(c.ligne, 1), réglé.FeuilleValeursParDéfaut.texte(c.ligne, 1));
        EXPECT_EQ(p.défauts, réglé.défauts);
        EXPECT_TRUE(dossier.lit(QStringLiteral("ParamétrageDépers.txt")) == livré);
    }
}

// Ce que le paramétrage général reçoit : les lignes changées par la personne, sur ce que le
// fichier tient ; les autres lignes telles qu'il les tient (une valeur que sa ligne n'accepte
// pas reprise comme « Valider » la reprend) ; une ligne qui lui manque, sa valeur initiale.
// Rien n'est écrit quand rien n'a changé ni ne manque.
TEST(Parametrage, ParamétrageGénéralNeReçoitQueLesLignesChangées)
{
    DossierEssai dossier;
    const QStringList initiales = {"20", "0.20", "1.00", "0.00", "1.00", "1.00", "75", "2", "2.50", "5.00", "28"};
    const auto octets = [](const QStringList& valeurs, const char* fin = "\r\n") {
        QByteArray o;
        for (const QString& v : valeurs)
            o += '"' + v.toLatin1() + '"' + fin;
        return o;
    };
    const QStringList général = {"19", "0.15", "1.00", "0.00", "0.90", "0.80", "60", "3", "2.70", "7.00", "26"};
    const auto avec = [&](QStringList v, int ligne, const QString& valeur) {
        v[ligne - 1] = valeur;
        return v;
    };
    struct Cas {
        const char* quoi;
        std::optional<QByteArray> fichier; // rien : absent
        std::map<int, QString> changées;
        QByteArray attendu;
    };
    const QList<Cas> cas = {
        {"rien de changé : le fichier écrit à la main (fins de ligne LF) reste tel quel", octets(général, "\n"), {},
         octets(général, "\n")},
        {"le pas de pose changé : sa ligne seule", octets(général, "\n"), {{2, "0.25"}},
         octets(avec(général, 2, "0.25"))},
        {"l'étanchéité et la récupération changées", octets(général), {{7, ""}, {8, "0"}},
         octets(avec(avec(général, 7, ""), 8, "0"))},
        {"le fichier absent : refait des valeurs initiales", std::nullopt, {}, octets(initiales)},
        {"le fichier absent et une ligne changée", std::nullopt, {{11, "24"}}, octets(avec(initiales, 11, "24"))},
        {"le fichier coupé après la neuvième ligne", octets(général.mid(0, 9)), {},
         octets(général.mid(0, 9) + QStringList{"5.00", "28"})},
        {"35 °C et « abc » écrits à la main : repris", octets(avec(avec(général, 1, "35"), 3, "abc")), {},
         octets(avec(avec(général, 1, "20"), 3, "1.00"))},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        if (c.fichier)
            dossier.écritOctets(QStringLiteral("ParamétrageDépers.txt"), *c.fichier);
        else
            dossier.retire(QStringLiteral("ParamétrageDépers.txt"));
        const QByteArray locaux = dossier.lit(QStringLiteral("LocauxListe.txt"));
        Paramétrage p;
        // Les valeurs de l'étude (un dessin ouvert) ne comptent pas.
        for (const LigneDéfaut& l : LignesDéfauts())
            p.FeuilleValeursParDéfaut.fixeTexte(l.ligne, 1, QStringLiteral("12"));
        ParamétrageGénéral général;
        général.enAttente.valeurs = c.changées;
        MessagesScriptés messages;
        EXPECT_TRUE(ÉcritParamétrageGénéral(p, général, messages));
        EXPECT_TRUE(messages.montrés().isEmpty()) << messages.textes().join(u'\n').toStdString();
        EXPECT_TRUE(général.enAttente.vide());
        EXPECT_EQ(dossier.lit(QStringLiteral("ParamétrageDépers.txt")).toStdString(), c.attendu.toStdString());
        EXPECT_TRUE(dossier.lit(QStringLiteral("LocauxListe.txt")) == locaux);
    }
}

// Ce qu'un autre programme a mis dans « ParamétrageDépers.txt » depuis que celui-ci l'a lu,
// hors de ce que « Valider » retient (une valeur hors bornes, des lignes coupées) : repris
// dans la même et seule écriture que les lignes changées ici, jamais écrit tel quel puis
// réécrit ; la question d'une ligne changée des deux côtés nomme les deux valeurs, comme
// toujours.
TEST(Parametrage, ParamétrageGénéralRepritEnUneSeuleÉcriture)
{
    const QStringList général = {"19", "0.15", "1.00", "0.00", "0.90", "0.80", "60", "3", "2.70", "7.00", "26"};
    const auto octets = [](const QStringList& valeurs) {
        QByteArray o;
        for (const QString& v : valeurs)
            o += '"' + v.toLatin1() + "\"\r\n";
        return o;
    };
    const auto avec = [](QStringList v, int ligne, const QString& valeur) {
        v[ligne - 1] = valeur;
        return v;
    };
    const QString question = QStringLiteral(
        "La valeur par défaut « Température dans les locaux (°C) » a été modifiée aussi par un autre programme "
        "pendant qu'elle était modifiée ici : elle vaut « 35 » pour l'autre programme et « 21 » ici.\n\n"
        "Garder « 21 », ce qui a été tapé ici ? (Non garde « 35 ».)");
    struct Cas {
        const char* quoi;
        QByteArray autre; // ce que l'autre programme écrit après la lecture de celui-ci
        std::map<int, QString> changées;
        QList<RéponseMessage> réponses;
        QStringList questions;
        QByteArray attendu;
        int écritures;
    };
    const QList<Cas> cas = {
        {"l'autre écrit 35 °C, le pas de pose changé ici : 35 repris en 20", octets(avec(général, 1, "35")),
         {{2, "0.25"}}, {}, {}, octets(avec(avec(général, 1, "20"), 2, "0.25")), 1},
        {"l'autre coupe le fichier après la neuvième ligne, rien de changé ici : les deux lignes refaites",
         octets(général.mid(0, 9)), {}, {}, {}, octets(général.mid(0, 9) + QStringList{"5.00", "28"}), 1},
        {"l'autre écrit « abc » en tau, coupé, et la température changée des deux côtés : « Oui »",
         octets(avec(avec(général, 1, "35"), 3, "abc").mid(0, 8)), {{1, "21"}}, {RéponseMessage::Oui}, {question},
         octets(avec(avec(général.mid(0, 8), 1, "21"), 3, "1.00") + QStringList{"2.50", "5.00", "28"}), 1},
        {"la même, « Non » : les 35 °C de l'autre, repris en 20", octets(avec(général, 1, "35")), {{1, "21"}},
         {RéponseMessage::Non}, {question}, octets(avec(général, 1, "20")), 1},
        {"l'autre écrit des valeurs justes, rien de changé ici : rien d'écrit", octets(avec(général, 10, "10.00")), {},
         {}, {}, octets(avec(général, 10, "10.00")), 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        DossierEssai dossier;
        dossier.écritOctets(QStringLiteral("ParamétrageDépers.txt"), octets(général));
        Paramétrage p;
        MessagesScriptés messages;
        ParamétrageGénéral partagé;
        InitialiseParamétrage(p, partagé, messages);
        ASSERT_TRUE(messages.montrés().isEmpty());
        dossier.écritOctets(QStringLiteral("ParamétrageDépers.txt"), c.autre);
        ÉcrituresComptées écritures(dossier.racine(), QStringLiteral("ParamétrageDépers.txt"));
        ASSERT_TRUE(écritures.actif());
        partagé.enAttente.valeurs = c.changées;
        for (RéponseMessage r : c.réponses)
            messages.prévoit(r);
        EXPECT_TRUE(ÉcritParamétrageGénéral(p, partagé, messages));
        EXPECT_EQ(messages.textes(), c.questions);
        EXPECT_EQ(écritures.écritures(), c.écritures);
        EXPECT_EQ(dossier.lit(QStringLiteral("ParamétrageDépers.txt")).toStdString(), c.attendu.toStdString());
        // Ce que le fichier tient, la fenêtre le montre.
        const QStringList attendues = LitTextesFichier(FichiersRéglages::ParamétrageDépers).value_or(QStringList());
        for (const LigneDéfaut& l : LignesDéfauts()) {
            if (l.ligne != ValeursDéfaut::LigneÉtanchéité) {
                EXPECT_EQ(p.FeuilleValeursParDéfaut.texte(l.ligne, 1), attendues.value(l.ligne - 1)) << l.ligne;
            }
        }
    }
}

// « LocauxListe.txt » ôté ou vidé par un autre programme pendant que celui-ci tourne : sans
// changement de la liste, rien n'est écrit et la liste reste entière ; un type changé refait
// le fichier en une écriture, l'en-tête en tête et chaque type gardé, sans question (aucun
// type n'a été supprimé ailleurs). Un type que l'autre a vraiment supprimé et que celui-ci a
// changé est demandé, et l'en-tête reste.
TEST(Parametrage, FichierDesLocauxÔtéParUnAutreProgramme)
{
    const QString bureauSupprimé = QStringLiteral(
        "Le type de local « Bureau » a été supprimé par un autre programme pendant qu'il était modifié ici.\n\n"
        "Le garder, avec ce qui a été changé ici ? (Non le laisse supprimé.)");
    struct Cas {
        const char* quoi;
        std::function<void(const DossierEssai&)> autre;
        QString bureau; // la température tapée ici ; vide : rien de changé
        QList<RéponseMessage> réponses;
        QStringList questions;
        bool absentEnsuite;
        int écritures;
    };
    const auto ôté = [](const DossierEssai& d) { d.retire(QStringLiteral("LocauxListe.txt")); };
    const auto vidé = [](const DossierEssai& d) { d.écritOctets(QStringLiteral("LocauxListe.txt"), {}); };
    const auto sansBureau = [](const DossierEssai& d) {
        QStringList textes = LitTextesFichier(FichiersRéglages::LocauxListe).value_or(QStringList());
        const qsizetype i = textes.indexOf(QStringLiteral("Bureau"));
        ASSERT_GT(i, 1);
        textes.remove(i, 2);
        QStringList lignes;
        for (const QString& t : textes)
            lignes << u'"' + t + u'"';
        d.écrit(QStringLiteral("LocauxListe.txt"), lignes);
    };
    const Cas cas[] = {
        {"ôté, rien de changé : rien d'écrit", ôté, {}, {}, {}, true, 0},
        {"ôté, Bureau à 22 °C : le fichier refait entier", ôté, "22", {}, {}, false, 1},
        {"vidé, Bureau à 22 °C : de même", vidé, "22", {}, {}, false, 1},
        {"Bureau supprimé par l'autre, changé ici : demandé, « Oui » le garde", sansBureau, "22",
         {RéponseMessage::Oui}, {bureauSupprimé}, false, 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        DossierEssai dossier;
        Paramétrage p;
        MessagesScriptés messages;
        ParamétrageGénéral partagé;
        InitialiseParamétrage(p, partagé, messages);
        ASSERT_TRUE(messages.montrés().isEmpty());
        const Paramétrage ouverture = p;
        const Grille avant = p.FeuilleLocaux;
        c.autre(dossier);
        ÉcrituresComptées écritures(dossier.racine(), QStringLiteral("LocauxListe.txt"));
        ASSERT_TRUE(écritures.actif());
        Grille attendue = p.FeuilleLocaux;
        if (!c.bureau.isEmpty()) {
            int ligne = 1;
            while (ligne < p.FeuilleLocaux.lignes() && p.FeuilleLocaux.texte(ligne, 0) != u"Bureau")
                ++ligne;
            ASSERT_LT(ligne, p.FeuilleLocaux.lignes());
            p.FeuilleLocaux.fixeTexte(ligne, 1, c.bureau);
            attendue.fixeTexte(ligne, 1, c.bureau);
        }
        for (RéponseMessage r : c.réponses)
            messages.prévoit(r);
        EXPECT_TRUE(ValideEtÉcritParamétrage(p, ouverture, partagé, messages));
        EXPECT_EQ(messages.textes(), c.questions);
        EXPECT_EQ(écritures.écritures(), c.écritures);
        // La liste de ce programme reste entière.
        EXPECT_TRUE(MêmesTextes(p.FeuilleLocaux, attendue)) << p.FeuilleLocaux.lignes() << " lignes";
        if (c.absentEnsuite) {
            EXPECT_FALSE(QFileInfo::exists(dossier.chemin(QStringLiteral("LocauxListe.txt"))));
            continue;
        }
        // Relu par un programme qui démarre : l'en-tête, chaque type gardé, Bureau à 22 °C.
        const QStringList textes = LitTextesFichier(FichiersRéglages::LocauxListe).value_or(QStringList());
        EXPECT_EQ(textes.mid(0, 2), QStringList({"Désignation", "°C"}));
        Paramétrage relu;
        MessagesScriptés silence;
        ParamétrageGénéral généralRelu;
        InitialiseParamétrage(relu, généralRelu, silence);
        EXPECT_TRUE(silence.montrés().isEmpty()) << silence.textes().join(u'\n').toStdString();
        EXPECT_EQ(relu.FeuilleLocaux.lignes(), avant.lignes());
        EXPECT_TRUE(MêmesTextes(relu.FeuilleLocaux, attendue));
    }
}

TEST(Parametrage, FichiersLivres)
{
    DossierEssai dossier;
    // Les valeurs livrées sont dans leurs bornes : les valider ne dit rien et ne change
    // pas le fichier.
    const QByteArray livré = dossier.lit(QStringLiteral("ParamétrageDépers.txt"));
    Paramétrage p;
    MessagesScriptés messages;
    ParamétrageGénéral général;
    InitialiseParamétrage(p, général, messages);
    ValideSansChangement(p, messages);
    EXPECT_TRUE(messages.montrés().isEmpty());
    EXPECT_EQ(dossier.lit(QStringLiteral("ParamétrageDépers.txt")), livré);
    EXPECT_EQ(LitCouleurInterface(messages), CouleurInterfaceParDéfaut);
}

} // namespace
