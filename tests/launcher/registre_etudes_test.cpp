#include "core/cp1252.h"
#include "launcher/recherche_flechee.h"
#include "launcher/registre_etudes.h"

#include "commun/impression_qt.h"

#include <QDir>
#include <QFile>
#include <QPoint>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Contenu d'un fichier du registre : cinq lignes entre guillemets par étude.
QString Fichier(const QList<QStringList>& études)
{
    QString t;
    for (const QStringList& é : études)
        for (const QString& texte : é)
            t += u'"' + texte + QStringLiteral("\"\r\n");
    return t;
}

QStringList Ligne(const RegistreÉtudes& r, int ligne)
{
    return r.grille().ligneTextes(ligne);
}

QStringList Références(const RegistreÉtudes& r)
{
    QStringList refs;
    for (int l = 1; l < r.grille().lignes(); ++l)
        refs << r.grille().texte(l, 0);
    return refs;
}

TEST(RegistreEtudes, ChargementNombreDeLignes)
{
    struct Cas {
        int études;
        int lignes;
    };
    const QList<Cas> cas = {{0, 50}, {1, 50}, {48, 50}, {49, 51}, {50, 52}, {120, 122}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.études);
        QList<QStringList> études;
        for (int i = 0; i < c.études; ++i)
            études << QStringList{QString::number(1000 + i), QStringLiteral("Client"), QString(), QString(), QString()};
        RegistreÉtudes r;
        r.charge(Fichier(études));
        EXPECT_EQ(r.grille().lignes(), c.lignes);
        // Aucune ligne choisie : rien ne s'y supprime avant que la personne n'en choisisse une.
        EXPECT_EQ(r.grille().ligneCourante(), RegistreÉtudes::AucuneLigne);
        EXPECT_FALSE(r.ligneChoisie());
        EXPECT_EQ(r.grille().ligneHaut(), 1);
        // Ligne 1 blanche, puis les études, puis des lignes blanches.
        EXPECT_TRUE(r.ligneBlanche(1));
        for (int l = 2; l < r.grille().lignes(); ++l)
            EXPECT_EQ(r.ligneBlanche(l), l > c.études + 1) << l;
        if (c.études > 0) {
            EXPECT_EQ(r.grille().texte(2, 0), QString::number(1000 + c.études - 1));
            EXPECT_EQ(r.grille().texte(c.études + 1, 0), QStringLiteral("1000"));
        }
    }
    // L'en-tête, gras, centré en bas, et les largeurs des colonnes.
    RegistreÉtudes r;
    EXPECT_EQ(Ligne(r, 0), (QStringList{QStringLiteral("Référence"), QStringLiteral("Client"),
                                        QStringLiteral("Affaire"), QStringLiteral("Mission"), QStringLiteral("Date")}));
    EXPECT_TRUE(r.grille().format(0, 2).gras);
    EXPECT_EQ(r.grille().format(0, 2).alignement, AlignementCellule::CentreBas);
    EXPECT_EQ(r.grille().largeurColonne(2), 3880);
}

TEST(RegistreEtudes, TriParReferenceDecroissanteEtEnregistrement)
{
    RegistreÉtudes r;
    r.charge(Fichier({
        {QStringLiteral("B12"), QStringLiteral("Martin"), QStringLiteral("Maison"), QStringLiteral("DCE"), QStringLiteral("2021")},
        {QStringLiteral("9"), QStringLiteral("Neuf"), QString(), QString(), QString()},
        {QStringLiteral("A7"), QStringLiteral("Durand"), QString(), QString(), QStringLiteral("2020")},
        {QStringLiteral("   "), QString(), QStringLiteral(" "), QString(), QString()}, // blanche
        {QStringLiteral("C3"), QStringLiteral("Dubois"), QString(), QString(), QString()},
        {QStringLiteral("12"), QStringLiteral("Douze"), QString(), QString(), QString()},
        {QString(), QStringLiteral("Sans référence"), QString(), QString(), QString()},
    }));
    // Deux nombres se comparent comme nombres (12 avant 9), sinon comme textes.
    EXPECT_EQ(Références(r).mid(0, 8), (QStringList{QString(), QStringLiteral("C3"), QStringLiteral("B12"),
                                                    QStringLiteral("A7"), QStringLiteral("12"), QStringLiteral("9"),
                                                    QString(), QString()}));
    EXPECT_EQ(r.grille().texte(7, 1), QStringLiteral("Sans référence"));
    EXPECT_TRUE(r.ligneBlanche(8));

    // L'enregistrement suit l'ordre de la grille et laisse les lignes blanches.
    const QString attendu = Fichier({
        {QStringLiteral("C3"), QStringLiteral("Dubois"), QString(), QString(), QString()},
        {QStringLiteral("B12"), QStringLiteral("Martin"), QStringLiteral("Maison"), QStringLiteral("DCE"), QStringLiteral("2021")},
        {QStringLiteral("A7"), QStringLiteral("Durand"), QString(), QString(), QStringLiteral("2020")},
        {QStringLiteral("12"), QStringLiteral("Douze"), QString(), QString(), QString()},
        {QStringLiteral("9"), QStringLiteral("Neuf"), QString(), QString(), QString()},
        {QString(), QStringLiteral("Sans référence"), QString(), QString(), QString()},
    });
    EXPECT_EQ(r.contenuFichier(), EnWindows1252(attendu));
}

TEST(RegistreEtudes, GuillemetsEtAccentsSurviventALEnregistrement)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(FichierRegistreÉtudes);
    RegistreÉtudes r;
    r.grille().fixeTexte(1, 0, QStringLiteral("R1"));
    r.grille().fixeTexte(1, 1, QStringLiteral("Mme \"Dupont\""));
    r.grille().fixeTexte(1, 2, QStringLiteral("Chauffage, « sol »"));
    QString erreur;
    ASSERT_TRUE(r.enregistre(chemin, &erreur)) << erreur.toStdString();

    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), EnWindows1252(u"\"R1\"\r\n\"Mme $$$Dupont$$$\"\r\n\"Chauffage, « sol »\"\r\n\"\"\r\n\"\"\r\n"));

    RegistreÉtudes relu;
    ASSERT_TRUE(relu.chargeFichier(chemin, &erreur));
    EXPECT_EQ(Ligne(relu, 2), (QStringList{QStringLiteral("R1"), QStringLiteral("Mme \"Dupont\""),
                                           QStringLiteral("Chauffage, « sol »"), QString(), QString()}));
}

// Un registre écrit avant que les « $ » tapés ne s'échappent se relit comme avant : « $$$ »
// en guillemet, un « $ » seul ou doublé, une barre oblique inverse sans « $ » après elle,
// tels quels. Réécrit, chaque texte se relit de même.
TEST(RegistreEtudes, RegistreÉcritAvantReluCommeAvant)
{
    const struct {
        const char* nom;
        const char16_t* écrit; // le client de l'étude dans le fichier
        const char* lu;
    } cas[] = {
        {"guillemets écrits « $$$ »", u"Mme $$$Dupont$$$", "Mme \"Dupont\""},
        {"un « $ »", u"Budget 500 $", "Budget 500 $"},
        {"deux « $ »", u"Note $$", "Note $$"},
        {"quatre « $ »", u"$$$$", "\"$"},
        {"chemin", u"C:\\Dossiers\\Études 2024\\", "C:\\Dossiers\\Études 2024\\"},
        {"accents et ponctuation", u"Dupont-Lefèvre, « sol » & Cie", "Dupont-Lefèvre, « sol » & Cie"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        RegistreÉtudes r;
        r.charge(Fichier({{"R1", QString::fromUtf16(c.écrit), "Maison", "", "2024"}}));
        EXPECT_EQ(Ligne(r, 2), (QStringList{"R1", QString::fromUtf8(c.lu), "Maison", "", "2024"}));
        RegistreÉtudes relu;
        relu.charge(DécodeTexteFichier(r.contenuFichier()));
        EXPECT_EQ(Ligne(relu, 2), Ligne(r, 2));
    }
}

// Un texte entre guillemets qui tient un saut de ligne (un fichier retouché à la main) :
// lu à sa place, le saut devenu un blanc ; réécrit en cinq lignes par étude, le fichier se
// relit pareil, et chaque enregistrement l'écrit de même. Les études qui suivent gardent
// leurs textes.
TEST(RegistreEtudes, SautDeLigneDansUnTexteRelu)
{
    const struct {
        const char* nom;
        const char16_t* écrit; // l'affaire de l'étude « 11 » dans le fichier
        const char* lu;
    } cas[] = {
        {"CR LF avant le guillemet fermant", u"Maison\r\n", "Maison "},
        {"CR LF au milieu", u"Le\r\nMans", "Le Mans"},
        {"LF seul", u"Le\nMans", "Le Mans"},
        {"CR seul", u"Le\rMans", "Le Mans"},
        {"deux sauts", u"Maison\r\n\r\nneuve", "Maison  neuve"},
        {"saut et guillemet écrit « $$$ »", u"Le $$$Mans$$$\r\n", "Le \"Mans\" "},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const QString fichier = QStringLiteral("\"11\"\r\n\"Dupont\"\r\n\"") + QString::fromUtf16(c.écrit)
                                + QStringLiteral("\"\r\n\"\"\r\n\"2023\"\r\n"
                                                 "\"10\"\r\n\"Martin\"\r\n\"Le Mans\"\r\n\"DCE\"\r\n\"2022\"\r\n");
        RegistreÉtudes r;
        r.charge(fichier);
        EXPECT_EQ(Ligne(r, 2), (QStringList{"11", "Dupont", QString::fromUtf8(c.lu), "", "2023"}));
        EXPECT_EQ(Ligne(r, 3), (QStringList{"10", "Martin", "Le Mans", "DCE", "2022"}));
        const QByteArray écrit = r.contenuFichier();
        // Cinq lignes par étude, chacune un texte entre guillemets.
        const QStringList lignes = QString::fromLatin1(écrit).split(QStringLiteral("\r\n"));
        ASSERT_EQ(lignes.size(), 11);
        for (const QString& l : lignes.mid(0, 10)) {
            EXPECT_TRUE(l.size() >= 2 && l.startsWith(u'"') && l.endsWith(u'"')) << l.toStdString();
            EXPECT_FALSE(l.contains(u'\r') || l.contains(u'\n')) << l.toStdString();
        }
        RegistreÉtudes relu;
        relu.charge(DécodeTexteFichier(écrit));
        EXPECT_EQ(relu.grille(), r.grille());
        EXPECT_EQ(relu.contenuFichier(), écrit);
    }
    // Un saut mis dans une cellule autrement que par le fichier s'écrit aussi sur sa ligne.
    RegistreÉtudes r;
    r.grille().fixeTexte(1, 0, QStringLiteral("R1"));
    r.grille().fixeTexte(1, 2, QStringLiteral("Chauffage\nsol"));
    EXPECT_EQ(r.contenuFichier(), QByteArray("\"R1\"\r\n\"\"\r\n\"Chauffage sol\"\r\n\"\"\r\n\"\"\r\n"));
}

TEST(RegistreEtudes, FichierAbsentIncompletOuImpossibleAEcrire)
{
    QTemporaryDir dossier;
    RegistreÉtudes r;
    QString erreur;
    // Absent : un registre vide.
    EXPECT_TRUE(r.chargeFichier(dossier.filePath(QStringLiteral("absent.txt")), &erreur));
    EXPECT_EQ(r.grille().lignes(), 50);
    // Des lignes vides à la fin du fichier ne comptent pas.
    ASSERT_TRUE(r.charge(Fichier({{"R1", "Client", "Affaire", "", ""}}) + QStringLiteral("\r\n \r\n\n")));
    EXPECT_EQ(Ligne(r, 2), (QStringList{QStringLiteral("R1"), QStringLiteral("Client"), QStringLiteral("Affaire"),
                                        QString(), QString()}));
    // Impossible à écrire : un message, rien de perdu dans la grille.
    QDir().mkpath(dossier.filePath(QStringLiteral("dossier.txt")));
    EXPECT_FALSE(r.enregistre(dossier.filePath(QStringLiteral("dossier.txt")), &erreur));
    EXPECT_TRUE(erreur.contains(QStringLiteral("dossier.txt")));
    EXPECT_EQ(r.grille().texte(2, 0), QStringLiteral("R1"));
}

// Un registre qui ne se lit pas en entier : aucune étude n'est lue (rien de décalé, rien
// de tronqué), et le défaut dit la ligne et ce qui était attendu. Relu par le fichier, le
// message nomme aussi le fichier.
TEST(RegistreEtudes, RegistreQuiNeSeLitPasEnEntier)
{
    const QString longueMax(RegistreÉtudes::LongueurMaxTexte, u'é');
    const struct {
        const char* nom;
        QByteArray octets;
        const char* défaut;
    } cas[] = {
        {"guillemet fermant oublié au milieu",
         EnWindows1252(u"\"R2\"\r\n\"Dumas\r\n\"Chauffage\"\r\n\"\"\r\n\"2023\"\r\n"),
         "ligne 2 : un guillemet fermant était attendu à la fin du texte ; sans lui, le texte se poursuivrait "
         "jusqu'au guillemet de la ligne 3, que d'autres caractères suivent"},
        {"guillemet fermant oublié au dernier texte",
         EnWindows1252(u"\"R2\"\r\n\"Dumas\"\r\n\"Chauffage\"\r\n\"\"\r\n\"2023\r\n"),
         "ligne 5 : le guillemet qui ouvre le texte n'est jamais fermé (un guillemet fermant était attendu avant "
         "la fin du fichier)"},
        {"deux textes sur une ligne", QByteArray("\"R2\",\"Dumas\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n"),
         "ligne 1 : la fin de la ligne était attendue après le guillemet qui ferme le texte"},
        {"texte sans guillemets", QByteArray("\"R2\"\r\nDumas\r\n\"\"\r\n\"\"\r\n\"\"\r\n"),
         "ligne 2 : un texte entre guillemets était attendu, et la ligne ne commence pas par un guillemet"},
        {"ligne vide au milieu", QByteArray("\"R2\"\r\n\"Dumas\"\r\n\r\n\"\"\r\n\"\"\r\n\"2023\"\r\n"),
         "ligne 3 : la ligne est vide, alors qu'un texte entre guillemets était attendu (\"\" pour un texte vide)"},
        {"une ligne perdue", QByteArray("\"R2\"\r\n\"Dumas\"\r\n\"Chauffage\"\r\n\"\"\r\n\"2023\"\r\n"
                                        "\"R1\"\r\n\"Durand\"\r\n\"Maison\"\r\n\"2022\"\r\n"),
         "ligne 9 : le fichier finit au milieu d'une étude, qui n'a que 4 textes sur 5 (il manque la date) ; une "
         "ligne manque ou est de trop dans le fichier"},
        {"une seule ligne", QByteArray("\"R2\""),
         "ligne 1 : le fichier finit au milieu d'une étude, qui n'a qu'un texte sur 5 (il manque le client, "
         "l'affaire, la mission et la date) ; une ligne manque ou est de trop dans le fichier"},
        {"octets nuls dans un texte", QByteArrayLiteral("\"R2\"\r\n\"Du\0\0\0\0\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n"),
         "ligne 2 : un caractère de contrôle (code 0) dans le texte ; un registre des études ne tient que du texte "
         "(ce fichier n'en est peut-être pas un)"},
        {"fichier binaire", QByteArrayLiteral("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10"),
         "ligne 1 : un texte entre guillemets était attendu, et la ligne ne commence pas par un guillemet"},
        {"binaire entre guillemets", QByteArray("\"\x81\x02\xff\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n"),
         "ligne 1 : un caractère de contrôle (code 129) dans le texte ; un registre des études ne tient que du texte "
         "(ce fichier n'en est peut-être pas un)"},
        {"texte trop long",
         "\"R2\"\r\n\"Dumas\"\r\n\"" + QByteArray(RegistreÉtudes::LongueurMaxTexte + 1, 'x') + "\"\r\n\"\"\r\n\"\"\r\n",
         "ligne 3 : le texte est trop long (1\u00A0001 caractères entre ses guillemets) ; une case du registre en admet "
         "au plus 1\u00A0000"},
        {"ligne de 3 Mo", "\"R2\"\r\n\"Dumas\"\r\n\"" + QByteArray(3 << 20, 'x') + "\"\r\n\"\"\r\n\"\"\r\n",
         "ligne 3 : le texte est trop long (3\u00A0145\u00A0728 caractères entre ses guillemets) ; une case du "
         "registre en admet au plus 1\u00A0000"},
    };
    QTemporaryDir dossier;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        RegistreÉtudes r;
        r.grille().fixeTexte(3, 1, QStringLiteral("d'avant"));
        QString défaut;
        EXPECT_FALSE(r.charge(DécodeTexteFichier(c.octets), &défaut));
        EXPECT_EQ(défaut, QString::fromUtf8(c.défaut));
        for (int l = 1; l < r.grille().lignes(); ++l)
            EXPECT_TRUE(r.ligneBlanche(l)) << l;
        EXPECT_EQ(r.contenuFichier(), QByteArray());

        const QString chemin = dossier.filePath(FichierRegistreÉtudes);
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.octets);
        f.close();
        QString erreur;
        EXPECT_FALSE(r.chargeFichier(chemin, &erreur));
        EXPECT_EQ(erreur, QStringLiteral("le fichier « %1 » ne se lit pas en entier, %2.").arg(chemin, défaut));
    }

    // Au plus long, un texte se lit : 1 000 caractères, ou 1 000 guillemets écrits « $$$ ».
    const QString guillemets(RegistreÉtudes::LongueurMaxTexte, u'"');
    RegistreÉtudes r;
    r.grille().fixeTexte(1, 0, QStringLiteral("R1"));
    r.grille().fixeTexte(1, 1, longueMax);
    r.grille().fixeTexte(1, 2, guillemets);
    const QByteArray écrit = r.contenuFichier();
    RegistreÉtudes relu;
    QString défaut;
    ASSERT_TRUE(relu.charge(DécodeTexteFichier(écrit), &défaut)) << défaut.toStdString();
    EXPECT_EQ(Ligne(relu, 2), (QStringList{"R1", longueMax, guillemets, "", ""}));
}

// Ce qu'une case garde d'un texte tapé ou collé : au plus 1 000 caractères (sans couper un
// caractère écrit en deux demi-caractères), les caractères de contrôle devenus des blancs,
// si bien que tout ce qu'une case tient s'écrit et se relit.
TEST(RegistreEtudes, TexteDeCase)
{
    const QString mille(RegistreÉtudes::LongueurMaxTexte, u'a');
    const struct {
        const char* nom;
        QString tapé;
        QString gardé;
        bool coupé;
    } cas[] = {
        {"ordinaire", "Dupont-Lefèvre", "Dupont-Lefèvre", false},
        {"au plus long", mille, mille, false},
        {"un de trop", mille + u'b', mille, true},
        {"collé très long", QString(40000, u'c'), QString(RegistreÉtudes::LongueurMaxTexte, u'c'), true},
        {"demi-caractère à la coupe", mille.left(999) + QStringLiteral("\U0001F525"), mille.left(999), true},
        {"sauts de ligne et tabulation", "Le\r\nMans\tsud\nouest", "Le Mans sud ouest", false},
        {"caractères de contrôle", QString::fromUtf16(u"Du\u0000pont\u007F\u0085", 9), "Du pont  ", false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        bool coupé = !c.coupé;
        EXPECT_EQ(RegistreÉtudes::TexteDeCase(c.tapé, &coupé), c.gardé);
        EXPECT_EQ(coupé, c.coupé);
        // Dans une case, écrit et relu.
        RegistreÉtudes r;
        r.grille().fixeTexte(1, 0, QStringLiteral("R1"));
        r.grille().fixeTexte(1, 2, c.gardé);
        RegistreÉtudes relu;
        QString défaut;
        ASSERT_TRUE(relu.charge(DécodeTexteFichier(r.contenuFichier()), &défaut)) << défaut.toStdString();
        EXPECT_EQ(relu.grille().texte(2, 2), c.gardé);
    }
}

TEST(RegistreEtudes, RelectureDeuxFoisDeSuite)
{
    const QString contenu = Fichier({{QStringLiteral("A1"), QStringLiteral("x"), QString(), QString(), QString()},
                                     {QStringLiteral("A2"), QStringLiteral("y"), QString(), QString(), QString()}});
    RegistreÉtudes r;
    r.charge(contenu);
    const Grille aprèsDémarrage = r.grille();
    r.grille().fixeTexte(5, 3, QStringLiteral("modifié puis relu"));
    r.grille().fixeLignes(60);
    r.charge(contenu);
    r.charge(contenu);
    // Le nombre de lignes ne fait que croître ; le contenu est celui du démarrage.
    EXPECT_EQ(r.grille().lignes(), 60);
    r.grille().fixeLignes(50);
    EXPECT_EQ(r.grille(), aprèsDémarrage);
}

// Entrée (et Tab) d'une case à la suivante ; après la dernière case d'une ligne, la première
// case de la ligne suivante, étude ou blanche : rien n'est inséré, aucune étude ne bouge.
TEST(RegistreEtudes, EditeurEntreeEtFleches)
{
    const auto registre = [] {
        RegistreÉtudes r;
        r.charge(Fichier({{"C3", "Dubois", "École", "", ""}, {"B12", "Martin", "", "", ""}}));
        return r; // 1 blanche, 2 C3, 3 B12, puis des blanches
    };
    const struct {
        const char* nom;
        int ligne, colonne;
        QList<QString> tapés; // textes mis dans la ligne avant Entrée
        int ligneAprès, colonneAprès;
        QStringList références; // lignes 1 à 5 après Entrée
    } cas[] = {
        {"une colonne à droite", 2, 1, {}, 2, 2, {"", "C3", "B12", "", ""}},
        {"étude nouvelle de la ligne 1, l'étude C3 dessous", 1, 4, {"R9"}, 2, 0, {"R9", "C3", "B12", "", ""}},
        {"la ligne blanche 1 elle-même", 1, 4, {}, 2, 0, {"", "C3", "B12", "", ""}},
        {"l'étude B12, une blanche dessous", 3, 4, {}, 4, 0, {"", "C3", "B12", "", ""}},
        {"l'étude C3, l'étude B12 dessous", 2, 4, {}, 3, 0, {"", "C3", "B12", "", ""}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        RegistreÉtudes r = registre();
        for (int i = 0; i < c.tapés.size(); ++i)
            r.grille().fixeTexte(c.ligne, i, c.tapés[i]);
        r.grille().fixeCellule(c.ligne, c.colonne);
        r.entrée();
        EXPECT_EQ(QPoint(r.grille().ligneCourante(), r.grille().colonneCourante()), QPoint(c.ligneAprès, c.colonneAprès));
        EXPECT_EQ(Références(r).mid(0, 5), c.références);
        // Tab fait de même.
        RegistreÉtudes t = registre();
        for (int i = 0; i < c.tapés.size(); ++i)
            t.grille().fixeTexte(c.ligne, i, c.tapés[i]);
        t.grille().fixeCellule(c.ligne, c.colonne);
        EXPECT_TRUE(t.tabulation(false));
        EXPECT_EQ(t.grille(), r.grille());
    }
    // Entrée en colonne 4 de l'avant-dernière ligne : la grille garde une ligne blanche sous
    // la ligne nouvelle.
    RegistreÉtudes r;
    r.grille().fixeTexte(48, 0, QStringLiteral("R48"));
    r.grille().fixeCellule(48, 4);
    r.entrée();
    EXPECT_EQ(r.grille().ligneCourante(), 49);
    EXPECT_EQ(r.grille().lignes(), 51);

    // Les flèches vers le haut et vers le bas changent de ligne ; celles vers la gauche et
    // vers la droite restent au texte édité.
    struct Cas {
        int ligne, colonne;
        CodeTouche touche;
        bool bouge;
        int ligneAprès, colonneAprès;
    };
    const QList<Cas> flèches = {
        {1, 2, CodeTouche::Haut, false, 1, 2}, // pas au-dessus de la ligne 1
        {2, 2, CodeTouche::Haut, true, 1, 2},
        {50, 2, CodeTouche::Bas, false, 50, 2}, // la dernière ligne
        {49, 2, CodeTouche::Bas, true, 50, 2},
        {5, 1, CodeTouche::Gauche, false, 5, 1},
        {5, 1, CodeTouche::Droite, false, 5, 1},
        {5, 1, CodeTouche::Échap, false, 5, 1},
    };
    for (const Cas& c : flèches) {
        r.grille().fixeCellule(c.ligne, c.colonne);
        EXPECT_EQ(r.flèche(c.touche), c.bouge) << c.ligne << "," << c.colonne << " " << int(c.touche);
        EXPECT_EQ(r.grille().ligneCourante(), c.ligneAprès);
        EXPECT_EQ(r.grille().colonneCourante(), c.colonneAprès);
    }

    // Majuscule + Tab : la précédente, la dernière colonne de la ligne du dessus depuis la
    // colonne 0, jamais au-dessus de la ligne 1.
    const struct {
        int ligne, colonne;
        bool bouge;
        int ligneAprès, colonneAprès;
    } arrière[] = {{5, 2, true, 5, 1}, {5, 0, true, 4, 4}, {1, 0, false, 1, 0}, {1, 3, true, 1, 2}};
    for (const auto& c : arrière) {
        r.grille().fixeCellule(c.ligne, c.colonne);
        EXPECT_EQ(r.tabulation(true), c.bouge) << c.ligne << "," << c.colonne;
        EXPECT_EQ(r.grille().ligneCourante(), c.ligneAprès);
        EXPECT_EQ(r.grille().colonneCourante(), c.colonneAprès);
    }
}

TEST(RegistreEtudes, InsertionEtSuppressionDeLignes)
{
    RegistreÉtudes r;
    for (int l = 1; l <= 4; ++l)
        r.grille().fixeTexte(l, 0, QStringLiteral("E%1").arg(l));
    r.grille().fixeCellule(2, 3);
    r.insèreLigne();
    EXPECT_EQ(Références(r).mid(0, 6), (QStringList{QStringLiteral("E1"), QString(), QStringLiteral("E2"),
                                                    QStringLiteral("E3"), QStringLiteral("E4"), QString()}));
    EXPECT_EQ(QPoint(r.grille().ligneCourante(), r.grille().colonneCourante()), QPoint(2, 0));
    EXPECT_EQ(r.grille().lignes(), 50);
    r.grille().fixeCellule(3, 2);
    r.supprimeLigne();
    EXPECT_EQ(Références(r).mid(0, 5),
              (QStringList{QStringLiteral("E1"), QString(), QStringLiteral("E3"), QStringLiteral("E4"), QString()}));
    // Après une suppression, aucune ligne n'est choisie : une seconde suppression ne fait rien.
    EXPECT_FALSE(r.ligneChoisie());
    r.supprimeLigne();
    EXPECT_EQ(Références(r).mid(0, 5),
              (QStringList{QStringLiteral("E1"), QString(), QStringLiteral("E3"), QStringLiteral("E4"), QString()}));
    // Sans ligne choisie, l'insertion se fait à la ligne du haut montrée.
    r.grille().fixeLigneHaut(3);
    r.insèreLigne();
    EXPECT_EQ(Références(r).mid(0, 5),
              (QStringList{QStringLiteral("E1"), QString(), QString(), QStringLiteral("E3"), QStringLiteral("E4")}));
    EXPECT_EQ(r.grille().ligneCourante(), 3);

    // La dernière ligne occupée : l'insertion ajoute une ligne, rien ne sort de la grille.
    r.grille().fixeTexte(49, 0, QStringLiteral("Dernière"));
    r.grille().fixeCellule(1, 0);
    r.insèreLigne();
    EXPECT_EQ(r.grille().lignes(), 51);
    EXPECT_EQ(r.grille().texte(50, 0), QStringLiteral("Dernière"));
    // Supprimer la dernière ligne ne fait que la vider.
    r.grille().fixeCellule(50, 0);
    r.supprimeLigne();
    EXPECT_EQ(r.grille().lignes(), 51);
    EXPECT_TRUE(r.ligneBlanche(50));
}

TEST(RegistreEtudes, RechercheAuClavier)
{
    RegistreÉtudes r;
    r.charge(Fichier({
        {QStringLiteral("R5"), QStringLiteral("Martin"), QStringLiteral("École du bourg"), QString(), QString()},
        {QStringLiteral("R4"), QStringLiteral("Durand"), QString(), QString(), QString()},
        {QStringLiteral("R3"), QStringLiteral("Leroy"), QStringLiteral("Pavillon"), QString(), QString()},
        {QStringLiteral("R2"), QStringLiteral("Dumas"), QStringLiteral("Église Saint-Œuvre"), QString(), QString()},
    }));
    // Lignes : 1 blanche, 2 R5 (« du bourg »), 3 R4 Durand, 4 R3, 5 R2 Dumas.
    using I = IssueRecherche;
    struct Cas {
        CodeTouche touche;
        QString texte;
        IssueRecherche issue;
        int ligne, colonne;
    };
    const QList<Cas> cas = {
        {CodeTouche::Autre, QStringLiteral("d"), I::Trouvée, 2, 2},  // depuis la ligne 1 : « du bourg »
        {CodeTouche::Bas, QStringLiteral("d"), I::Trouvée, 2, 2},    // un caractère : la même cellule
        {CodeTouche::Autre, QStringLiteral("du"), I::Trouvée, 2, 2}, // la recherche repart de la ligne trouvée
        {CodeTouche::Bas, QStringLiteral("du"), I::Trouvée, 3, 1},   // la ligne suivante qui tient « DU »
        {CodeTouche::Bas, QStringLiteral("du"), I::Trouvée, 5, 1},
        {CodeTouche::Bas, QStringLiteral("du"), I::AucuneAutre, 5, 1}, // plus rien dessous : la ligne trouvée reste
        {CodeTouche::Haut, QStringLiteral("du"), I::Trouvée, 3, 1},
        {CodeTouche::Haut, QStringLiteral("d"), I::Trouvée, 5, 1},   // un caractère : depuis la dernière ligne
        {CodeTouche::Autre, QStringLiteral("pav"), I::Introuvable, 0, 1}, // rien après la ligne 5 : aucune ligne choisie
        {CodeTouche::Autre, QStringLiteral("p"), I::Trouvée, 4, 2},
        {CodeTouche::Autre, QString(), I::Rien, 4, 2},              // texte vide : rien
        {CodeTouche::Bas, QString(), I::Déplacée, 5, 2},            // flèche sans texte : une ligne plus bas
        // Ni les accents ni les majuscules ne comptent ; les lettres liées s'écrivent en deux.
        {CodeTouche::Autre, QStringLiteral("e"), I::Trouvée, 2, 2},
        {CodeTouche::Autre, QStringLiteral("eglise"), I::Trouvée, 5, 2},
        {CodeTouche::Autre, QStringLiteral("ECOLE"), I::Introuvable, 0, 2}, // depuis la ligne 5, plus rien
        {CodeTouche::Autre, QStringLiteral("e"), I::Trouvée, 2, 2},
        {CodeTouche::Autre, QStringLiteral("ecole du"), I::Trouvée, 2, 2},
        {CodeTouche::Autre, QStringLiteral("o"), I::Trouvée, 2, 2},
        {CodeTouche::Autre, QStringLiteral("saint-oeuvre"), I::Trouvée, 5, 2},
        {CodeTouche::Autre, QStringLiteral("xyz"), I::Introuvable, 0, 2},
        {CodeTouche::Bas, QStringLiteral("xyz"), I::Introuvable, 0, 2}, // aucune ligne choisie : rien plus bas
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte.toStdString() + " " + std::to_string(int(c.touche)));
        EXPECT_EQ(r.recherche(c.touche, c.texte), c.issue);
        EXPECT_EQ(r.grille().ligneCourante(), c.ligne);
        EXPECT_EQ(r.grille().colonneCourante(), c.colonne);
        if (c.issue == I::Trouvée) {
            EXPECT_EQ(r.grille().ligneHaut(), c.ligne);
        }
    }
    // La flèche vers le bas n'agit pas sur la ligne 1, ni sous l'avant-dernière.
    r.grille().fixeCellule(1, 0);
    EXPECT_EQ(r.recherche(CodeTouche::Bas, QString()), I::Rien);
    EXPECT_EQ(r.grille().ligneCourante(), 1);
    r.grille().fixeCellule(48, 0);
    EXPECT_EQ(r.recherche(CodeTouche::Bas, QStringLiteral("du")), I::AucuneAutre);
    EXPECT_EQ(r.grille().ligneCourante(), 48);
    // La flèche vers le haut n'agit pas sur la ligne 1.
    r.grille().fixeCellule(1, 0);
    EXPECT_EQ(r.recherche(CodeTouche::Haut, QStringLiteral("du")), I::AucuneAutre);
    EXPECT_EQ(r.grille().ligneCourante(), 1);
}

// La forme sous laquelle les textes se comparent dans une recherche.
TEST(RegistreEtudes, RechercheSansAccentsNiMajuscules)
{
    const struct {
        const char* texte;
        const char* recherche;
        bool contient;
    } cas[] = {
        {"Église Saint-Éloi", "eglise", true},   {"Église Saint-Éloi", "SAINT-ELOI", true},
        {"Crèche « Les Pâquerettes »", "paquerettes", true}, {"Maçonnerie", "macon", true},
        {"L’Œuvre de l’Âtre", "l'oeuvre", true}, {"Cæcilia", "caecilia", true},
        {"Straße", "strasse", true},              {"Dupont", "Dupond", false},
        {"eglise", "Église", true},               {"Noël", "noel", true},
    };
    for (const auto& c : cas)
        EXPECT_EQ(ContientRecherche(QString::fromUtf8(c.texte), QString::fromUtf8(c.recherche)), c.contient)
            << c.texte << " / " << c.recherche;
}

} // namespace

// Les études d'un autre lanceur accordées dans la grille : la ligne choisie suit son étude
// et garde son rang sous la ligne du haut, si bien qu'elle ne bouge pas dans la vue (sauf en
// haut de la liste, qui ne défile pas plus haut que la ligne 1) ; sans ligne choisie, la
// ligne du haut suit son étude ; une ligne choisie partie ne laisse rien de choisi.
TEST(RegistreEtudes, AccordGardeLaLigneChoisieASaPlace)
{
    // Vingt études, R120 à R101, dans les lignes 2 à 21.
    QList<QStringList> études;
    for (int i = 0; i < 20; ++i)
        études << QStringList{QStringLiteral("R%1").arg(120 - i), QStringLiteral("Client %1").arg(i), QString(),
                              QString(), QString()};
    const QStringList nouvelle{QStringLiteral("R121"), QStringLiteral("Nouveau client"), QString(), QString(),
                               QString()};
    const struct {
        const char* nom;
        int choisie, haut; // avant (choisie 0 : aucune)
        int supprimée;     // la ligne de l'étude que l'autre lanceur a supprimée, ou 0
        int insérée;       // la ligne où vient l'étude qu'il a ajoutée, ou 0
        int choisieAprès, hautAprès;
    } cas[] = {
        {"une étude supprimée au-dessus", 10, 6, 3, 0, 9, 5},
        {"une étude supprimée au-dessus, en haut de la liste", 10, 1, 3, 0, 9, 1},
        {"une étude supprimée dans la vue, au-dessus", 10, 6, 8, 0, 9, 5},
        {"une étude supprimée au-dessous", 10, 6, 15, 0, 10, 6},
        {"une étude ajoutée au-dessus", 10, 6, 0, 2, 11, 7},
        {"une étude ajoutée en haut de la liste", 10, 1, 0, 2, 11, 2},
        {"l'étude choisie supprimée", 10, 6, 10, 0, 0, 6},
        {"aucune ligne choisie, une étude supprimée au-dessus", 0, 6, 3, 0, 0, 5},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        RegistreÉtudes r;
        ASSERT_TRUE(r.charge(Fichier(études)));
        r.grille().fixeCellule(c.choisie, 4);
        r.grille().fixeLigneHaut(c.haut);
        const QString référenceChoisie = r.grille().texte(c.choisie, 0);
        QList<QStringList> lignes = r.lignesÉtudes();
        QList<int> origine;
        for (int i = 0; i < lignes.size(); ++i)
            origine << i;
        if (c.supprimée > 0) {
            lignes.removeAt(c.supprimée - 1);
            origine.removeAt(c.supprimée - 1);
        }
        if (c.insérée > 0) {
            lignes.insert(c.insérée - 1, nouvelle);
            origine.insert(c.insérée - 1, -1);
        }
        r.remplaceLignes(lignes, origine);
        EXPECT_EQ(r.grille().ligneCourante(), c.choisieAprès);
        EXPECT_EQ(r.grille().ligneHaut(), c.hautAprès);
        if (c.choisieAprès > 0) {
            EXPECT_EQ(r.grille().texte(c.choisieAprès, 0), référenceChoisie);
            EXPECT_EQ(r.grille().colonneCourante(), 4);
        }
    }
}
