#include "core/cp1252.h"
#include "core/fichier_grille.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

QByteArray fixture(const char* nom)
{
    QFile f(QStringLiteral(OMBRELIS_FIXTURES "/") + QString::fromUtf8(nom));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// Fichier de grille écrit à la main, en Windows-1252 : 5 lignes, 3 colonnes, 1 ligne fixe.
QByteArray fichierExemple()
{
    return fixture("grille_cp1252.txt");
}

std::string s(const QString& t)
{
    return t.toStdString();
}

TEST(FichierGrille, FixtureLueEtReecriteOctetPourOctet)
{
    const QByteArray octets = fichierExemple();
    ASSERT_FALSE(octets.isEmpty());

    // Une cible plus grande dont les deux dernières lignes du fichier ont un format
    // marqué, et une cible plus petite : les lignes sans format gardent ce que la cible
    // leur donnait en prenant le nombre de lignes du fichier.
    FormatCellule marqué;
    marqué.gras = true;
    marqué.couleurFond = 12345;
    Grille grande(7, 3, 2, 1);
    for (int l = 3; l < 5; ++l)
        for (int c = 0; c < 3; ++c)
            grande.fixeFormat(l, c, marqué);
    const Grille petite(2, 2, 1, 1);

    struct Cas {
        const char* nom;
        Grille cible;
        QByteArray octets;
        std::function<FormatCellule(int ligne, int colonne)> formatFin;
    };
    const QList<Cas> cas = {
        {"grande cible", grande, octets, [&](int, int) { return marqué; }},
        {"petite cible", petite, octets, [](int l, int c) {
             Grille g(2, 2, 1, 1);
             g.fixeLignes(5);
             g.fixeColonnes(3);
             return g.formatParDéfaut(l, c);
         }},
        // Le même contenu en UTF-8 se lit de même.
        {"UTF-8", grande, DécodeTexteFichier(octets).toUtf8(), [&](int, int) { return marqué; }},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        Grille g = k.cible;
        LectureFichierGrille lu;
        QString erreur;
        ASSERT_TRUE(LitFichierGrille(k.octets, &g, &lu, &erreur)) << s(erreur);

        EXPECT_EQ(g.lignes(), 5);
        EXPECT_EQ(g.colonnes(), 3);
        EXPECT_EQ(g.lignesFixes(), 1);
        EXPECT_EQ(g.colonnesFixes(), 0);
        EXPECT_EQ(g.ligneTextes(0), QStringList({"Désignation", "Prix £", "Note"}));
        EXPECT_EQ(g.ligneTextes(1), QStringList({"Mur \"A\"", "12.5", ", virgule"}));
        EXPECT_EQ(g.ligneTextes(2), QStringList({"", "", ""}));
        EXPECT_EQ(g.ligneTextes(3), QStringList({"Fenêtre", "-3", "À voir"}));
        EXPECT_EQ(g.ligneTextes(4), QStringList({"Fin", "", ""}));
        EXPECT_TRUE(lu.lignesIrrégulières.isEmpty());

        EXPECT_EQ(g.largeurColonne(0), 1500);
        EXPECT_EQ(g.largeurColonne(1), 900);
        EXPECT_EQ(g.largeurColonne(2), 0);
        EXPECT_EQ(g.hauteurLigne(0), 300);
        EXPECT_TRUE(g.ligneCachée(2));
        EXPECT_EQ(g.hauteurLigne(4), 240);
        EXPECT_EQ(g.barresDéfilement, 2);
        EXPECT_EQ(lu.place, (PlaceFenêtre{1230.5, 600, 7000, 16935}));
        EXPECT_EQ(g.colonneCourante(), 1);
        EXPECT_EQ(g.ligneCourante(), 3);

        EXPECT_TRUE(g.format(0, 2).gras);
        EXPECT_EQ(g.format(0, 2).alignement, AlignementCellule::CentreCentre);
        EXPECT_EQ(g.format(0, 2).couleurFond, Couleurs::SystèmeBouton);
        EXPECT_DOUBLE_EQ(g.format(0, 2).taille, 8.25);
        // La marque de paroi choisie : fond rouge, texte blanc.
        EXPECT_EQ(g.format(1, 0).couleurFond, Couleurs::Rouge);
        EXPECT_EQ(g.format(1, 0).couleurTexte, Couleurs::Blanc);
        EXPECT_EQ(g.format(1, 0).police, QStringLiteral("Arial"));
        const FormatCellule attendu{false, 7, Couleur(-2147483643), true, QStringLiteral("Times New Roman"),
                                    9.75, true, true, Couleurs::SystèmeTexteFenêtre, 2};
        EXPECT_EQ(g.format(1, 1), attendu);
        EXPECT_EQ(g.format(1, 2).couleurTexte, 8421504);
        EXPECT_EQ(g.format(1, 2).styleTexte, 1);
        EXPECT_EQ(g.format(2, 1).couleurFond, Couleurs::SystèmeFenêtre);
        for (int l = 3; l < 5; ++l)
            for (int c = 0; c < 3; ++c)
                EXPECT_EQ(g.format(l, c), k.formatFin(l, c)) << l << "," << c;

        QByteArray écrit;
        ASSERT_TRUE(ÉcritFichierGrille(g, lu.place, &écrit, &erreur));
        EXPECT_EQ(écrit, octets);
    }
}

TEST(FichierGrille, LignesTabuleesEtGuillemets)
{
    // Écriture : chaque texte suivi d'une tabulation, « " » devient « $$$ », une
    // tabulation dans un texte devient une espace.
    const QList<std::pair<QStringList, QString>> écritures = {
        {{"a", "b"}, "a\tb\t"},
        {{"", "", ""}, "\t\t\t"},
        {{"Mur \"A\"", "x"}, "Mur $$$A$$$\tx\t"},
        {{"deux\tmots"}, "deux mots\t"},
        {{}, ""},
    };
    for (const auto& [textes, ligne] : écritures)
        EXPECT_EQ(LigneTabulée(textes), ligne) << s(ligne);

    // Lecture : « $$$ » redevient un guillemet (la suite « $$$ » d'un texte ne
    // survit donc pas) ; chaque ligne donne exactement ses `colonnes` cellules.
    struct Cas {
        QString ligne;
        int colonnes;
        QStringList cellules;
        bool régulière;
    };
    const QList<Cas> lectures = {
        {"a\tb\t", 2, {"a", "b"}, true},
        {"$$$x$$$\t\t", 2, {"\"x\"", ""}, true},
        {"$$$$\t", 1, {"\"$"}, true},
        {"a\tb\tfin sans tabulation", 2, {"a", "b"}, true},
        {"a\t", 3, {"a", "", ""}, false},
        {"", 2, {"", ""}, false},
        {"a\tb\tc\td\t", 2, {"a", "b"}, false},
    };
    for (const Cas& k : lectures) {
        bool régulière = !k.régulière;
        EXPECT_EQ(CellulesLigneTabulée(k.ligne, k.colonnes, &régulière), k.cellules) << s(k.ligne);
        EXPECT_EQ(régulière, k.régulière) << s(k.ligne);
    }
}

TEST(FichierGrille, LigneIrreguliereNeDecalePasLesSuivantes)
{
    Grille source(4, 2, 1, 0);
    const QStringList textes = {"a1", "a2", "b1", "b2", "c1", "c2", "d1", "d2"};
    for (int i = 0; i < textes.size(); ++i)
        source.fixeTexte(i, textes[i]);
    source.fixeTexte(0, 1, QStringLiteral("x\ty"));
    QByteArray octets;
    ASSERT_TRUE(ÉcritFichierGrille(source, {}, &octets));
    EXPECT_TRUE(octets.contains("\"a1\tx y\t\"\r\n"));

    // Une ligne trop courte, une ligne trop longue, une ligne sans tabulation.
    octets.replace("\"b1\tb2\t\"", "\"b1\t\"");
    octets.replace("\"c1\tc2\t\"", "\"c1\tc2\tc3\tc4\t\"");
    octets.replace("\"d1\td2\t\"", "\"d1\"");
    Grille g;
    LectureFichierGrille lu;
    QString erreur;
    QList<int> lignesVues;
    OptionsLectureGrille options;
    options.aprèsLigne = [&](Grille& grille, int ligne) {
        lignesVues << ligne;
        // Les textes de la ligne sont déjà là.
        if (grille.texte(ligne, 0) == u"c1") {
            grille.modeFusion = FusionCellules::Libre;
            grille.fixeFusionLigne(ligne, true);
        }
    };
    ASSERT_TRUE(LitFichierGrille(octets, &g, &lu, &erreur, options)) << s(erreur);
    EXPECT_EQ(g.ligneTextes(0), QStringList({"a1", "x y"}));
    EXPECT_EQ(g.ligneTextes(1), QStringList({"b1", ""}));
    EXPECT_EQ(g.ligneTextes(2), QStringList({"c1", "c2"}));
    EXPECT_EQ(g.ligneTextes(3), QStringList({"", ""}));
    EXPECT_EQ(lu.lignesIrrégulières, QList<int>({1, 2, 3}));
    EXPECT_EQ(lignesVues, QList<int>({0, 1, 2, 3}));
    EXPECT_EQ(g.modeFusion, FusionCellules::Libre);
    EXPECT_TRUE(g.fusionLigne(2));
    EXPECT_FALSE(g.fusionLigne(1));
}

TEST(FichierGrille, AllerRetourDeChaqueProprieteDeFormat)
{
    const QList<std::pair<const char*, std::function<void(FormatCellule&)>>> propriétés = {
        {"gras", [](FormatCellule& f) { f.gras = true; }},
        {"alignement", [](FormatCellule& f) { f.alignement = AlignementCellule::DroiteBas; }},
        {"fond", [](FormatCellule& f) { f.couleurFond = Couleur(0x80000018u); }},
        {"italique", [](FormatCellule& f) { f.italique = true; }},
        {"police", [](FormatCellule& f) { f.police = QStringLiteral("Times New Roman, « é »"); }},
        {"police à guillemet", [](FormatCellule& f) { f.police = QStringLiteral("Arial\"Gras"); }},
        {"taille", [](FormatCellule& f) { f.taille = 13.5; }},
        {"barré", [](FormatCellule& f) { f.barré = true; }},
        {"souligné", [](FormatCellule& f) { f.souligné = true; }},
        {"texte", [](FormatCellule& f) { f.couleurTexte = RVB(1, 2, 3); }},
        {"style", [](FormatCellule& f) { f.styleTexte = 4; }},
    };
    // Une propriété par colonne d'une ligne, toutes ensemble dans la ligne suivante.
    Grille source(5, int(propriétés.size()), 1, 1);
    for (int c = 0; c < propriétés.size(); ++c) {
        propriétés[c].second(source.format(1, c));
        for (const auto& p : propriétés)
            p.second(source.format(2, c));
        // Les deux dernières lignes n'ont pas de format dans le fichier.
        source.format(4, c).gras = true;
    }
    source.fixeTexte(1, 0, QStringLiteral("« x »"));
    source.fixeCellule(2, 3);
    source.barresDéfilement = 1;
    const PlaceFenêtre place{-15, 0.25, 1e6, 3};
    QByteArray octets;
    ASSERT_TRUE(ÉcritFichierGrille(source, place, &octets));

    Grille lue;
    LectureFichierGrille lu;
    QString erreur;
    ASSERT_TRUE(LitFichierGrille(octets, &lue, &lu, &erreur)) << s(erreur);
    for (int c = 0; c < propriétés.size(); ++c) {
        SCOPED_TRACE(propriétés[c].first);
        for (int l = 0; l < 3; ++l)
            EXPECT_EQ(lue.format(l, c), source.format(l, c)) << l;
        EXPECT_EQ(lue.format(4, c), lue.formatParDéfaut(4, c));
    }
    EXPECT_EQ(lue.texte(1, 0), QStringLiteral("« x »"));
    EXPECT_EQ(lue.ligneCourante(), 2);
    EXPECT_EQ(lue.colonneCourante(), 3);
    EXPECT_EQ(lue.barresDéfilement, 1);
    EXPECT_EQ(lu.place, place);

    // La taille de police en nombre entier, la moitié vers le pair.
    const QList<std::pair<double, double>> tailles = {{8.25, 8}, {8.5, 8}, {9.5, 10}, {12, 12}, {10.75, 11}};
    OptionsLectureGrille entière;
    entière.tailleEntière = true;
    for (const auto& [taille, attendue] : tailles) {
        Grille g(3, 1, 0, 0);
        g.format(0, 0).taille = taille;
        ASSERT_TRUE(ÉcritFichierGrille(g, {}, &octets));
        Grille relue;
        ASSERT_TRUE(LitFichierGrille(octets, &relue, nullptr, nullptr, entière));
        EXPECT_EQ(relue.format(0, 0).taille, attendue) << taille;
        ASSERT_TRUE(LitFichierGrille(octets, &relue, nullptr));
        EXPECT_EQ(relue.format(0, 0).taille, taille);
    }
}

TEST(FichierGrille, RelectureStableDeToutFichierAccepte)
{
    // Lire, écrire, relire : la grille et la place relues sont celles de la première
    // lecture, et la seconde écriture est la première, octet pour octet.
    auto fichier = [](const char* police, const char* taille, const char* place) {
        return QByteArray("3,1,1,0\r\n\"a$$$b\t\"\r\n\"x\t\"\r\n\"\t\"\r\n960\r\n240\r\n240\r\n240\r\n3\r\n")
            + place + "\r\n0,1\r\n#FALSE#\r\n9\r\n-2147483643\r\n#FALSE#\r\n" + police + "\r\n" + taille
            + "\r\n#FALSE#\r\n#FALSE#\r\n-2147483640\r\n0\r\n";
    };
    struct Cas {
        const char* nom;
        QByteArray octets;
        QString police;
    };
    const QList<Cas> cas = {
        {"police à guillemet échappé", fichier("\"Arial$$$Gras\"", "8.25", "0,0,0,0"), "Arial\"Gras"},
        // Un guillemet non échappé finit le nom : le reste de la ligne est écarté.
        {"police à guillemet d'un ancien fichier", fichier("\"Arial\"Gras\"", "8.25", "0,0,0,0"), "Arial"},
        {"taille et place à 17 chiffres", fichier("\"Arial\"", "8.2500000000000018", "0.10000000000000001,1e-300,3,4"),
         "Arial"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Grille première;
        LectureFichierGrille lue1;
        QString erreur;
        ASSERT_TRUE(LitFichierGrille(c.octets, &première, &lue1, &erreur)) << s(erreur);
        EXPECT_EQ(première.format(0, 0).police, c.police);
        EXPECT_EQ(première.texte(0, 0), QStringLiteral("a\"b"));
        QByteArray écrit1, écrit2;
        ASSERT_TRUE(ÉcritFichierGrille(première, lue1.place, &écrit1));
        Grille seconde;
        LectureFichierGrille lue2;
        ASSERT_TRUE(LitFichierGrille(écrit1, &seconde, &lue2, &erreur)) << s(erreur);
        EXPECT_EQ(seconde, première);
        EXPECT_EQ(lue2.place, lue1.place);
        ASSERT_TRUE(ÉcritFichierGrille(seconde, lue2.place, &écrit2));
        EXPECT_EQ(écrit2, écrit1);
    }
}

TEST(FichierGrille, FichiersAbimesRefusesSansToucherLaCible)
{
    const QByteArray exemple = fichierExemple();
    ASSERT_FALSE(exemple.isEmpty());
    auto remplace = [&](const QByteArray& avant, const QByteArray& après) {
        QByteArray o = exemple;
        const qsizetype i = o.indexOf(avant);
        EXPECT_GE(i, 0) << avant.toStdString();
        return o.replace(i, avant.size(), après);
    };

    struct Cas {
        std::string nom;
        QByteArray octets;
        QString attendu; // morceau du message
    };
    QList<Cas> cas = {
        {"vide", QByteArray(), "est incomplet : il s'arrête avant la taille de la grille"},
        {"taille non numérique", "abc,3,1,0\r\n", "la taille de la grille n'est pas un nombre (« abc »)"},
        {"taille vide", ",3,1,0\r\n", "la taille de la grille n'est pas un nombre"},
        {"lignes négatives", "-1,3,0,0\r\n", "hors des bornes permises (0 à 32767)"},
        {"trop de lignes", "40000,3,0,0\r\n", "la taille de la grille vaut 40000"},
        {"fixes en trop", "5,3,6,0\r\n", "6 lignes fixes et 0 colonnes fixes pour 5 lignes et 3 colonnes"},
        {"des gigaoctets annoncés", "32767,32767,1,0\r\n\"\t\"\r\n1\r\n",
         "sa taille annonce 32767 lignes et 32767 colonnes, plus que le fichier ne peut en contenir"},
        {"ligne de textes sans guillemets", remplace("\"Fin\t\t\t\"", "Fin"),
         "la ligne de textes de la ligne 4 n'est pas un texte entre guillemets"},
        {"largeur non numérique", remplace("\r\n900\r\n", "\r\nlarge\r\n"),
         "la largeur de la colonne 1 n'est pas un nombre (« large ») (ligne 8 du fichier)"},
        {"place non numérique", remplace("1230.5,", "haut,"), "la place de la fenêtre n'est pas un nombre"},
        {"booléen illisible", remplace("1,3\r\n#TRUE#", "1,3\r\noui"),
         "le format de la cellule (ligne 0, colonne 0), gras n'est pas un booléen (« oui »)"},
        {"couleur hors de 32 bits", remplace("\r\n255\r\n", "\r\n99999999999\r\n"),
         "le format de la cellule (ligne 1, colonne 0), couleur de fond vaut 99999999999"},
        {"coupé dans une ligne de textes", exemple.left(exemple.indexOf("12.5")), "Le fichier de grille est endommagé"},
    };
    // Coupé à la fin de chaque ligne du fichier : jamais lu.
    qsizetype fin = 0;
    for (int n = 0; (fin = exemple.indexOf("\r\n", fin)) >= 0 && fin + 2 < exemple.size(); ++n) {
        fin += 2;
        cas.append({"coupé après " + std::to_string(n + 1) + " lignes", exemple.left(fin), "Le fichier de grille est "});
    }

    Grille origine(3, 2, 1, 0);
    origine.fixeTexte(1, 1, QStringLiteral("garde"));
    origine.format(1, 1).couleurFond = 255;
    origine.fixeLargeurColonne(0, 77);
    origine.barresDéfilement = 0;
    OptionsLectureGrille options;
    options.aprèsLigne = [](Grille& g, int ligne) { g.fixeFusionLigne(ligne, true); };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        Grille g = origine;
        LectureFichierGrille lu;
        lu.place = {1, 2, 3, 4};
        lu.lignesIrrégulières = {9};
        QString erreur;
        EXPECT_FALSE(LitFichierGrille(k.octets, &g, &lu, &erreur, options));
        EXPECT_TRUE(erreur.contains(k.attendu)) << s(erreur);
        EXPECT_TRUE(erreur.startsWith(u"Le fichier de grille est ")) << s(erreur);
        EXPECT_EQ(g, origine);
        EXPECT_EQ(lu.place, (PlaceFenêtre{1, 2, 3, 4}));
        EXPECT_EQ(lu.lignesIrrégulières, QList<int>({9}));
    }
}

TEST(FichierGrille, EnregistrementEtChargementSurDisque)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString chemin = dossier.filePath(QStringLiteral("Bibliothèque Parois.txt"));
    Grille g(4, 2, 1, 0);
    g.fixeTexte(1, 0, QStringLiteral("Paroi"));
    QString erreur;
    ASSERT_TRUE(EnregistreFichierGrille(chemin, g, {10, 20, 30, 40}, &erreur)) << s(erreur);
    Grille lue;
    LectureFichierGrille lu;
    ASSERT_TRUE(ChargeFichierGrille(chemin, &lue, &lu, &erreur)) << s(erreur);
    EXPECT_EQ(lue.texte(1, 0), QStringLiteral("Paroi"));
    EXPECT_EQ(lu.place, (PlaceFenêtre{10, 20, 30, 40}));

    // Un fichier abîmé est nommé dans le message ; un fichier absent aussi.
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("4,2,1,0\r\n\"a\t\"\r\n");
    f.close();
    EXPECT_FALSE(ChargeFichierGrille(chemin, &lue, &lu, &erreur));
    EXPECT_TRUE(erreur.startsWith(u"Le fichier « Bibliothèque Parois.txt » est ")) << s(erreur);
    EXPECT_FALSE(ChargeFichierGrille(dossier.filePath(QStringLiteral("absent.txt")), &lue, &lu, &erreur));
    EXPECT_FALSE(erreur.isEmpty());
    EXPECT_EQ(lue.texte(1, 0), QStringLiteral("Paroi"));

    // Une grille trop grande pour le format n'est pas écrite.
    Grille énorme(MaxLignesFichierGrille + 1, 1, 0, 0);
    QByteArray octets;
    EXPECT_FALSE(ÉcritFichierGrille(énorme, {}, &octets, &erreur));
    EXPECT_TRUE(erreur.contains(u"32767")) << s(erreur);
}

} // namespace

// Une écriture ne change que ce qui a changé : sur le fichier qu'elle remplace, chaque élément
// que la grille tient tel qu'il était garde ses octets, même ceux qu'un lecteur arrondit (la
// taille 8.25 lue 8) ou qu'un autre écrivain a écrits autrement (une fin de ligne LF seule).
TEST(FichierGrille, UneEcritureNeChangeQueCeQuiAChange)
{
    // 5 lignes × 2 colonnes, 1 ligne fixe, tailles 8.25.
    Grille source(5, 2, 1, 0);
    const QStringList noms = {"Titre", "Ardoise", "Béton", "Brique", "Liège"};
    for (int l = 0; l < 5; ++l) {
        source.fixeTexte(l, 0, noms[l]);
        source.fixeTexte(l, 1, QString::number(l * 0.5, 'f', 1));
        for (int c = 0; c < 2; ++c)
            source.format(l, c).taille = 8.25;
    }
    QByteArray fichier;
    ASSERT_TRUE(ÉcritFichierGrille(source, {1, 2, 3, 4}, &fichier));
    // La hauteur de la dernière ligne finie par LF seul, comme un autre programme l'écrirait :
    // les lignes de la place de la fenêtre (« 1,2,3,4 »), des barres, et de cette hauteur avant.
    const qsizetype place = fichier.indexOf("\r\n1,2,3,4\r\n");
    ASSERT_GT(place, 0);
    const qsizetype finHauteur = fichier.lastIndexOf("\r\n", place - 1);
    ASSERT_GT(finHauteur, 0);
    fichier.remove(finHauteur, 1);
    const qsizetype débutHauteur = fichier.lastIndexOf('\n', finHauteur - 1) + 1;
    const QByteArray motifLF = fichier.mid(débutHauteur, place + 9 - débutHauteur);
    ASSERT_TRUE(motifLF.contains('\n'));
    ASSERT_EQ(fichier.count("8.25"), 6); // les formats des lignes 0 à 2, deux colonnes

    OptionsLectureGrille entière;
    entière.tailleEntière = true;
    const auto relue = [&](const QByteArray& octets) {
        Grille g;
        LectureFichierGrille lecture;
        EXPECT_TRUE(LitFichierGrille(octets, &g, &lecture, nullptr, entière));
        return std::pair(g, lecture.place);
    };

    // Rien de changé : les mêmes octets, 8.25 et LF compris.
    {
        const auto [g, place] = relue(fichier);
        ASSERT_EQ(g.format(1, 0).taille, 8);
        QByteArray écrits;
        ASSERT_TRUE(ÉcritFichierGrille(g, place, &écrits, nullptr, fichier));
        EXPECT_EQ(écrits, fichier);
        // Sans le fichier précédent, la même grille s'écrivait 8 et CR LF.
        ASSERT_TRUE(ÉcritFichierGrille(g, place, &écrits));
        EXPECT_NE(écrits, fichier);
    }
    // Une cellule changée : sa seule ligne de textes.
    {
        auto [g, place] = relue(fichier);
        g.fixeTexte(1, 1, QStringLiteral("2.3"));
        QByteArray écrits;
        ASSERT_TRUE(ÉcritFichierGrille(g, place, &écrits, nullptr, fichier));
        QByteArray attendu = fichier;
        attendu.replace("\"Ardoise\t0.5\t\"", "\"Ardoise\t2.3\t\"");
        EXPECT_EQ(écrits, attendu);
    }
    // Une ligne insérée : les lignes qui n'ont pas changé gardent leurs octets, formats compris
    // (sans le fichier précédent, les trois premières s'écrivaient 8).
    {
        auto [g, place] = relue(fichier);
        g.ajouteLigne(QStringLiteral("Bois\t0.8"), 3);
        QByteArray écrits;
        ASSERT_TRUE(ÉcritFichierGrille(g, place, &écrits, nullptr, fichier));
        Grille r;
        ASSERT_TRUE(LitFichierGrille(écrits, &r, nullptr));
        EXPECT_EQ(r.texte(3, 0), QStringLiteral("Bois"));
        EXPECT_EQ(r.texte(4, 0), QStringLiteral("Brique"));
        for (int l = 0; l < 3; ++l)
            EXPECT_EQ(r.format(l, 0).taille, 8.25) << l;
        EXPECT_TRUE(écrits.contains(motifLF)) << "la fin de ligne LF gardée";
    }
}
