#include "core/dossier_programme.h"
#include "core/fichiers.h"
#include "commun/disque_plein.h"
#include "commun/fichiers_dossier.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

TEST(Fichiers, EnregistrementAtomique)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString chemin = dossier.filePath(QStringLiteral("sous/Pièces.txt"));
    QString erreur;
    ASSERT_TRUE(EnregistreFichier(chemin, QByteArray("un"), &erreur)) << erreur.toStdString();
    ASSERT_TRUE(EnregistreFichier(chemin, QByteArray("deux"), &erreur));
    QByteArray lu;
    ASSERT_TRUE(LitFichier(chemin, &lu));
    EXPECT_EQ(lu, QByteArray("deux"));

    // Un dossier sans droit d'écriture : l'échec est rapporté, l'ancien fichier reste.
    QFile::setPermissions(dossier.filePath(QStringLiteral("sous")), QFile::ReadOwner | QFile::ExeOwner);
    if (!QFileInfo(dossier.filePath(QStringLiteral("sous"))).isWritable()) {
        EXPECT_FALSE(EnregistreFichier(chemin, QByteArray("trois"), &erreur));
        EXPECT_FALSE(erreur.isEmpty());
        ASSERT_TRUE(LitFichier(chemin, &lu));
        EXPECT_EQ(lu, QByteArray("deux"));
    }
    QFile::setPermissions(dossier.filePath(QStringLiteral("sous")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Un enregistrement tué entre l'écriture de son fichier temporaire et le renommage laisse
// « <fichier>.XXXXXX » (le nom que donne Qt) : l'enregistrement suivant du même fichier le
// retire et écrit le bon contenu ; tout autre fichier voisin reste.
TEST(Fichiers, EnregistrementSuivantRetireLeResteDUnEnregistrementTue)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("Maison.vec"));
    ASSERT_TRUE(EnregistreFichier(chemin, "première version"));

    {
        // Le fichier temporaire de Qt : six lettres au hasard après le nom du fichier.
        QTemporaryFile temporaireQt(chemin + QStringLiteral(".XXXXXX"));
        ASSERT_TRUE(temporaireQt.open());
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^Maison\\.vec\\.[A-Za-z]{6}$"))
                        .match(QFileInfo(temporaireQt.fileName()).fileName())
                        .hasMatch())
            << temporaireQt.fileName().toStdString();
    }

    const struct {
        const char* nom;
        bool retiré;
    } voisins[] = {
        {"Maison.vec.QkWmZr", true},   // reste complet d'un enregistrement tué
        {"Maison.vec.hTrEuX", true},   // reste à moitié écrit
        {"Maison.vec.backup", false},  // copie nommée par l'utilisateur
        {"Maison.vec.ANCIEN", false},
        {"Maison.vec.AbCdE", false},
        {"Maison.vec.AbCdEfG", false},
        {"Maison.vec.Ab1dEf", false},
        {"maison.vec.QkWmZr", false},  // un autre fichier
        {"Garage.vec.QkWmZr", false},
    };
    for (const auto& v : voisins) {
        QFile f(dossier.filePath(QString::fromUtf8(v.nom)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("deuxième vers");
    }
    ASSERT_TRUE(QDir(dossier.path()).mkdir(QStringLiteral("Maison.vec.DoSsIe")));

    ASSERT_TRUE(EnregistreFichier(chemin, "troisième version"));
    QByteArray lu;
    ASSERT_TRUE(LitFichier(chemin, &lu));
    EXPECT_EQ(lu, QByteArray("troisième version"));
    for (const auto& v : voisins)
        EXPECT_EQ(QFileInfo::exists(dossier.filePath(QString::fromUtf8(v.nom))), !v.retiré) << v.nom;
    EXPECT_TRUE(QFileInfo(dossier.filePath(QStringLiteral("Maison.vec.DoSsIe"))).isDir());
}

TEST(Fichiers, EchecRapporteQuandLaCibleEstUnDossier)
{
    QTemporaryDir dossier;
    QDir().mkpath(dossier.filePath(QStringLiteral("Dessin.vec")));
    QString erreur;
    EXPECT_FALSE(EnregistreFichier(dossier.filePath(QStringLiteral("Dessin.vec")), "x", &erreur));
    EXPECT_TRUE(erreur.contains(QStringLiteral("Dessin.vec")));
    EXPECT_TRUE(QFileInfo(dossier.filePath(QStringLiteral("Dessin.vec"))).isDir());
}

TEST(Fichiers, RaisonsDesEchecsEnFrancais)
{
    // La raison d'un échec est dite en français, jamais par le texte anglais de Qt
    // (« file to open is a directory », « Filename refers to a directory »…).
    QTemporaryDir dossier;
    const QString sousDossier = dossier.filePath(QStringLiteral("Dessin.vec"));
    QDir().mkpath(sousDossier);
    QString lecture, écriture;
    QByteArray lu;
    EXPECT_FALSE(LitFichier(sousDossier, &lu, &lecture));
    EXPECT_FALSE(EnregistreFichier(sousDossier, "x", &écriture));
    EXPECT_EQ(lecture.toStdString(),
              QStringLiteral("Impossible d'ouvrir le fichier « %1 » (c'est un dossier, pas un fichier).")
                  .arg(sousDossier)
                  .toStdString());
    EXPECT_EQ(écriture.toStdString(),
              QStringLiteral("Impossible d'écrire le fichier « %1 » (c'est un dossier, pas un fichier).")
                  .arg(sousDossier)
                  .toStdString());
}

// Sur un disque plein, un enregistrement ne remplace jamais l'ancien fichier par un
// fichier vide ou coupé, quelle que soit sa taille : sous le tampon de 16 Ko de Qt (le
// fichier n'était écrit qu'à la validation, dont l'échec n'était pas vu : 0 octet et
// « enregistré »), au-delà (coupé à 4 096 octets), ou un fichier neuf. L'échec nomme le
// fichier et sa cause ; aucun fichier temporaire ne reste.
TEST(Fichiers, DisquePleinGardeLAncienFichierEtLeDit)
{
    const struct {
        const char* nom;
        int ancien;       // octets de l'ancien fichier, -1 : pas d'ancien fichier
        int nouveau;      // octets à écrire
        rlim_t place;     // taille qu'un fichier peut prendre sur le « disque »
    } cas[] = {
        {"Small.vec", 13118, 13200, 0},
        {"Small.Pc1", 900, 950, 0},
        {"Salon.vec", 20000, 20100, 4096},
        {"Grand.vec", 17300, 17400, 0},
        {"Neuf.vec", -1, 1000, 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(QString::fromUtf8(c.nom));
        const QByteArray ancien(qMax(c.ancien, 0), 'a');
        if (c.ancien >= 0) {
            ASSERT_TRUE(EnregistreFichier(chemin, ancien));
        }
        QString erreur;
        {
            DisquePlein plein(c.place);
            EXPECT_FALSE(EnregistreFichier(chemin, QByteArray(c.nouveau, 'b'), &erreur));
        }
        const QString fin = c.ancien >= 0 ? QStringLiteral("le fichier précédent est conservé.")
                                          : QStringLiteral("le fichier n'a pas été créé.");
        EXPECT_EQ(erreur.toStdString(),
                  QStringLiteral("L'enregistrement du fichier « %1 » a échoué (le fichier dépasse la "
                                 "taille qu'un fichier peut avoir ici (disque plein ou limite de "
                                 "taille)) ; %2")
                      .arg(chemin, fin)
                      .toStdString());
        if (c.ancien >= 0) {
            QByteArray lu;
            ASSERT_TRUE(LitFichier(chemin, &lu));
            EXPECT_EQ(lu, ancien);
        } else {
            EXPECT_FALSE(QFileInfo::exists(chemin));
        }
        EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden).size(), c.ancien >= 0 ? 1 : 0);
        // La place revenue, l'enregistrement passe.
        EXPECT_TRUE(EnregistreFichier(chemin, QByteArray(c.nouveau, 'b'), &erreur));
    }
}

TEST(Fichiers, FichierAbsent)
{
    QTemporaryDir dossier;
    QByteArray lu;
    QString erreur;
    EXPECT_FALSE(LitFichier(dossier.filePath(QStringLiteral("absent.txt")), &lu, &erreur));
    EXPECT_TRUE(erreur.contains(QStringLiteral("absent.txt")));
}

TEST(DossierProgramme, VariableEtCheminsSurs)
{
    QTemporaryDir dossier;
    qputenv("OMBRELIS_DOSSIER", dossier.path().toUtf8());
    EXPECT_EQ(DossierProgramme::racine(), QDir::cleanPath(dossier.path()));
    EXPECT_EQ(DossierProgramme::chemin(QStringLiteral("\\Dessin sauvegarde automatique\\Dessin.vec")),
              dossier.path() + QStringLiteral("/Dessin sauvegarde automatique/Dessin.vec"));

    for (const char* refusé : {"", "..", ".", "../x", "a/b", "a\\b", "/etc/passwd", "C:x", "a\nb", "  "})
        EXPECT_FALSE(DossierProgramme::nomSûr(QString::fromUtf8(refusé))) << refusé;
    EXPECT_TRUE(DossierProgramme::nomSûr(QStringLiteral("Béton cellulaire.txt")));
    EXPECT_EQ(DossierProgramme::joint(QStringLiteral("/a/b"), QStringLiteral("c.txt")), QStringLiteral("/a/b/c.txt"));
    EXPECT_EQ(DossierProgramme::joint(QStringLiteral("/a/b"), QStringLiteral("../c.txt")), std::nullopt);
    EXPECT_EQ(DossierProgramme::jointNoms({QStringLiteral("Composants"), QStringLiteral("..")}), std::nullopt);
    qunsetenv("OMBRELIS_DOSSIER");
}

TEST(DossierProgramme, PremierDemarrageCopieLesDonneesSansRienRemplacer)
{
    QTemporaryDir source, cible;
    QDir().mkpath(source.filePath(QStringLiteral("Composants/Bois")));
    EnregistreFichier(source.filePath(QStringLiteral("Couleur.txt")), "1");
    EnregistreFichier(source.filePath(QStringLiteral("Composants/Bois/Chêne.txt")), "2");
    EnregistreFichier(cible.filePath(QStringLiteral("Couleur.txt")), "modifié");
    // Un dossier livré en lecture seule donne des copies que l'utilisateur peut modifier.
    QFile::setPermissions(source.filePath(QStringLiteral("Composants/Bois/Chêne.txt")), QFile::ReadOwner);
    ASSERT_TRUE(DossierProgramme::copieManquants(source.path(), cible.path()));
    EXPECT_TRUE(QFileInfo(cible.filePath(QStringLiteral("Composants/Bois/Chêne.txt"))).isWritable());
    QByteArray lu;
    ASSERT_TRUE(LitFichier(cible.filePath(QStringLiteral("Couleur.txt")), &lu));
    EXPECT_EQ(lu, QByteArray("modifié"));
    ASSERT_TRUE(LitFichier(cible.filePath(QStringLiteral("Composants/Bois/Chêne.txt")), &lu));
    EXPECT_EQ(lu, QByteArray("2"));
}

// Un dossier livré pour les essais du dossier programme : des fichiers à la racine, des
// bibliothèques de plusieurs lignes terminées par CR LF, un fichier livré vide et des
// dossiers.
struct DossierLivré {
    QTemporaryDir dossier;
    QMap<QString, QByteArray> fichiers;

    DossierLivré()
    {
        QByteArray volets, bordures;
        for (int i = 1; i <= 40; ++i) {
            volets += QStringLiteral("\"Volet roulant PVC à lames n° %1\",\"0.2%2\"\r\n").arg(i).arg(i % 10).toUtf8();
            bordures += QStringLiteral("\"Intercalaire acier inoxydable %1\",\"0.0%2\"\r\n").arg(i).arg(i % 10).toUtf8();
        }
        fichiers = {
            {QStringLiteral("Couleur.txt"), "12632256\r\n"},
            {QStringLiteral("Volets.txt"), volets},
            {QStringLiteral("WarmEdge.txt"), bordures},
            {QStringLiteral("CoffreVolets.txt"), QByteArray()},
            {QStringLiteral("Composants/Bois/Bois massif/Chêne.txt"), "\"Chêne\",\"0.18\"\r\n"},
            {QStringLiteral("Tubes/Cuivre.txt"), "\"Cuivre 12x1\",\"12\",\"1\"\r\n"},
        };
        for (auto i = fichiers.cbegin(); i != fichiers.cend(); ++i)
            EXPECT_TRUE(EnregistreFichier(dossier.filePath(i.key()), i.value()));
    }
    QString chemin() const { return dossier.path(); }
    // Un fichier livré de plus, comme une version suivante du programme en apporte.
    void ajoute(const QString& nom, const QByteArray& octets)
    {
        fichiers.insert(nom, octets);
        EXPECT_TRUE(EnregistreFichier(dossier.filePath(nom), octets));
    }
};

QByteArray Octets(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(absent)");
}

// Un dossier programme rempli par une version précédente, qui ne tenait pas de registre :
// chaque fichier qu'elle a laissé est gardé tel quel, sauf le fichier livré coupé par sa
// copie interrompue (vide, ou arrêté au milieu d'une ligne), copié de nouveau ; ce qui
// manque est copié ; le reste d'une copie tuée à côté d'un fichier livré est retiré, un
// fichier de la personne au nom voisin jamais.
TEST(DossierProgramme, DossierDUneVersionPrecedenteCompleteSansRienRemplacer)
{
    DossierLivré livré;
    const QByteArray volets = livré.fichiers.value(QStringLiteral("Volets.txt"));
    const QByteArray bordures = livré.fichiers.value(QStringLiteral("WarmEdge.txt"));
    const qsizetype troisLignes = volets.indexOf("\r\n", volets.indexOf("\r\n", volets.indexOf("\r\n") + 2) + 2) + 2;
    const struct {
        const char* quoi;
        QString nom;
        std::optional<QByteArray> laissé; // rien : absent
        QByteArray attendu;
    } cas[] = {
        {"vide, laissé par la copie qui a échoué", QStringLiteral("WarmEdge.txt"), QByteArray(), bordures},
        {"coupé au milieu d'une ligne", QStringLiteral("Volets.txt"), volets.left(701), volets},
        {"changé par la personne", QStringLiteral("Couleur.txt"), QByteArray("255\r\n"), "255\r\n"},
        {"absent", QStringLiteral("Composants/Bois/Bois massif/Chêne.txt"), std::nullopt,
         livré.fichiers.value(QStringLiteral("Composants/Bois/Bois massif/Chêne.txt"))},
        {"livré vide, absent", QStringLiteral("CoffreVolets.txt"), std::nullopt, QByteArray()},
    };
    QTemporaryDir cible;
    for (const auto& c : cas) {
        if (c.laissé) {
            ASSERT_TRUE(EnregistreFichier(cible.filePath(c.nom), *c.laissé));
        }
    }
    // Un autre fichier livré dont la personne a retiré les dernières lignes (il finit sur
    // une fin de ligne) : gardé.
    livré.ajoute(QStringLiteral("Menuiseries.txt"), volets);
    ASSERT_TRUE(EnregistreFichier(cible.filePath(QStringLiteral("Menuiseries.txt")), volets.left(troisLignes)));
    // Les restes d'une copie tuée il y a une heure, et un fichier de la personne. La copie
    // qu'un autre programme qui démarre en même temps est en train d'écrire (son fichier
    // temporaire a l'instant pour date) n'est pas touchée.
    for (const char* nom : {"Tubes/Cuivre.txt.QkWmZr", "Tubes/Notes.txt.QkWmZr", "Tubes/Cuivre.txt.backup"}) {
        QFile reste(cible.filePath(QString::fromUtf8(nom)));
        ASSERT_TRUE(EnregistreFichier(reste.fileName(), "reste"));
        ASSERT_TRUE(reste.open(QIODevice::ReadWrite));
        ASSERT_TRUE(reste.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    }
    ASSERT_TRUE(EnregistreFichier(cible.filePath(QStringLiteral("Tubes/Cuivre.txt.PxTrAn")), "en cours"));

    QString erreur;
    ASSERT_TRUE(DossierProgramme::copieManquants(livré.chemin(), cible.path(), &erreur)) << erreur.toStdString();
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        EXPECT_EQ(Octets(cible.filePath(c.nom)), c.attendu);
    }
    EXPECT_EQ(Octets(cible.filePath(QStringLiteral("Menuiseries.txt"))), volets.left(troisLignes));
    EXPECT_EQ(FichiersSousDossier(cible.path()),
              (QStringList{"CoffreVolets.txt", "Composants/Bois/Bois massif/Chêne.txt", "Couleur.txt",
                           "Menuiseries.txt", "Tubes/Cuivre.txt", "Tubes/Cuivre.txt.PxTrAn", "Tubes/Cuivre.txt.backup",
                           "Tubes/Notes.txt.QkWmZr", "Volets.txt", "WarmEdge.txt"}));

    // Ce que la personne fait ensuite n'est plus touché : un fichier reçu changé, un autre
    // retiré par le programme (un composant supprimé du catalogue). Un fichier livré de plus
    // arrive.
    ASSERT_TRUE(EnregistreFichier(cible.filePath(QStringLiteral("Volets.txt")), volets.left(troisLignes)));
    {
        const QByteArray avant = qgetenv("OMBRELIS_DOSSIER");
        qputenv("OMBRELIS_DOSSIER", cible.path().toUtf8());
        ASSERT_TRUE(QFile::remove(cible.filePath(QStringLiteral("Composants/Bois/Bois massif/Chêne.txt"))));
        DossierProgramme::NoteRetiréParLeProgramme(cible.filePath(QStringLiteral("Composants/Bois/Bois massif/Chêne.txt")));
        qputenv("OMBRELIS_DOSSIER", avant);
    }
    ASSERT_TRUE(DossierProgramme::copieManquants(livré.chemin(), cible.path(), &erreur)) << erreur.toStdString();
    livré.ajoute(QStringLiteral("Composants/Bois/Bois massif/Hêtre.txt"), "\"Hêtre\",\"0.18\"\r\n");
    ASSERT_TRUE(DossierProgramme::copieManquants(livré.chemin(), cible.path(), &erreur)) << erreur.toStdString();
    EXPECT_EQ(Octets(cible.filePath(QStringLiteral("Volets.txt"))), volets.left(troisLignes));
    EXPECT_FALSE(QFileInfo::exists(cible.filePath(QStringLiteral("Composants/Bois/Bois massif/Chêne.txt"))));
    EXPECT_EQ(Octets(cible.filePath(QStringLiteral("Composants/Bois/Bois massif/Hêtre.txt"))),
              QByteArray("\"Hêtre\",\"0.18\"\r\n"));
}

// Un premier remplissage sur un disque plein : la copie s'arrête au premier fichier qui ne
// tient pas, les fichiers de la racine d'abord ; le message nomme ce fichier, la cause et ce
// qui manque encore ; aucun fichier vide, coupé ou temporaire ne reste. La place revenue,
// l'appel suivant complète le dossier sans toucher ce que la personne a changé entre-temps.
TEST(DossierProgramme, DisquePleinAuPremierRemplissagePuisComplete)
{
    DossierLivré livré;
    QTemporaryDir racine;
    const QString cible = racine.filePath(QStringLiteral("Ombrelis"));
    QString erreur;
    {
        // Couleur.txt (10 octets) tient, Volets.txt non.
        DisquePlein plein(100);
        EXPECT_FALSE(DossierProgramme::copieManquants(livré.chemin(), cible, &erreur));
    }
    EXPECT_EQ(erreur.toStdString(),
              QStringLiteral("Le dossier programme « %1 » n'est pas complet : le fichier « Volets.txt » n'a pas pu y "
                             "être copié (le fichier dépasse la taille qu'un fichier peut avoir ici (disque plein ou "
                             "limite de taille)). 4 fichiers livrés avec le programme y manquent encore ; ils y "
                             "seront copiés au prochain démarrage.")
                  .arg(cible)
                  .toStdString());
    EXPECT_EQ(FichiersSousDossier(cible), (QStringList{"CoffreVolets.txt", "Couleur.txt"}));
    for (const QString& nom : FichiersSousDossier(cible))
        EXPECT_EQ(Octets(cible + u'/' + nom), livré.fichiers.value(nom)) << nom.toStdString();

    // La personne change la couleur ; la place revient.
    ASSERT_TRUE(EnregistreFichier(cible + QStringLiteral("/Couleur.txt"), "255\r\n"));
    ASSERT_TRUE(DossierProgramme::copieManquants(livré.chemin(), cible, &erreur)) << erreur.toStdString();
    EXPECT_EQ(FichiersSousDossier(cible), QStringList(livré.fichiers.keys()));
    for (const QString& nom : livré.fichiers.keys())
        EXPECT_EQ(Octets(cible + u'/' + nom),
                  nom == QStringLiteral("Couleur.txt") ? QByteArray("255\r\n") : livré.fichiers.value(nom))
            << nom.toStdString();
}

// Un dossier d'une version précédente (sans registre), sur un disque plein : les fichiers
// qu'elle a laissés entiers ne sont pas comptés parmi ceux qui manquent ; le fichier vide
// qu'elle a laissé, et celui qui n'y est pas, le sont.
TEST(DossierProgramme, DisquePleinNeCompteQueCeQuiManqueVraiment)
{
    DossierLivré livré;
    QTemporaryDir racine;
    const QString cible = racine.filePath(QStringLiteral("Ombrelis"));
    for (auto i = livré.fichiers.cbegin(); i != livré.fichiers.cend(); ++i) {
        if (i.key() != QStringLiteral("Volets.txt")) {
            ASSERT_TRUE(EnregistreFichier(cible + u'/' + i.key(),
                                          i.key() == QStringLiteral("WarmEdge.txt") ? QByteArray() : i.value()));
        }
    }
    QString erreur;
    {
        DisquePlein plein(100);
        EXPECT_FALSE(DossierProgramme::copieManquants(livré.chemin(), cible, &erreur));
    }
    EXPECT_EQ(erreur.toStdString(),
              QStringLiteral("Le dossier programme « %1 » n'est pas complet : le fichier « Volets.txt » n'a pas pu y "
                             "être copié (le fichier dépasse la taille qu'un fichier peut avoir ici (disque plein ou "
                             "limite de taille)). 2 fichiers livrés avec le programme y manquent encore ; ils y "
                             "seront copiés au prochain démarrage.")
                  .arg(cible)
                  .toStdString());
    ASSERT_TRUE(DossierProgramme::copieManquants(livré.chemin(), cible, &erreur)) << erreur.toStdString();
    for (auto i = livré.fichiers.cbegin(); i != livré.fichiers.cend(); ++i)
        EXPECT_EQ(Octets(cible + u'/' + i.key()), i.value()) << i.key().toStdString();
}

// Un dossier programme complet, puis ce que la personne et le programme y font, démarrage
// après démarrage : un fichier livré que la personne supprime (à la racine, dans un dossier,
// un dossier entier) revient, entier, au démarrage suivant ; un fichier qu'elle a changé
// n'est jamais remplacé ; une entrée de bibliothèque que le programme a supprimée ou renommée
// ne revient pas. Les fichiers de la gestion des sources (« .gitattributes », « .gitkeep »)
// ne sont jamais copiés. Les restes vides d'une copie tuée (« Wimille.met.QjLPUs ») sont
// retirés même quand le dossier est complet, dès qu'ils ont plus d'une minute.
TEST(DossierProgramme, FichierLivreSupprimeRevientAuDemarrageSuivant)
{
    DossierLivré livré;
    livré.ajoute(QStringLiteral("LocauxListe.txt"), "\"Séjour\",\"20\"\r\n\"Chambre\",\"18\"\r\n");
    livré.ajoute(QStringLiteral("Menuiseries.txt"), "\"Fenêtre PVC double vitrage 4/16/4\",\"1.4\"\r\n");
    livré.ajoute(QStringLiteral("Météo/Hauts-de-France/Pas-de-Calais/Wimille.met"), "\"Wimille\",\"62\",\"-7\"\r\n");
    livré.ajoute(QStringLiteral("Météo/Hauts-de-France/Pas-de-Calais/Calais.met"), "\"Calais\",\"62\",\"-7\"\r\n");
    EXPECT_TRUE(EnregistreFichier(livré.dossier.filePath(QStringLiteral(".gitattributes")), "* -text\n"));
    EXPECT_TRUE(EnregistreFichier(livré.dossier.filePath(QStringLiteral("Composants/Lame d'air/.gitkeep")), ""));
    QTemporaryDir racine;
    const QString cible = racine.filePath(QStringLiteral("Ombrelis"));
    const QByteArray avant = qgetenv("OMBRELIS_DOSSIER");
    qputenv("OMBRELIS_DOSSIER", cible.toUtf8());
    QString erreur;
    ASSERT_TRUE(DossierProgramme::copieManquants(livré.chemin(), cible, &erreur)) << erreur.toStdString();
    // Le dossier programme reçoit les fichiers livrés, rien de la gestion des sources.
    QStringList attendus = livré.fichiers.keys();
    EXPECT_EQ(FichiersSousDossier(cible), attendus);
    EXPECT_FALSE(QFileInfo::exists(cible + QStringLiteral("/.gitattributes")));
    // Le dossier livré qui ne tient que « .gitkeep » est fait, vide.
    EXPECT_TRUE(QFileInfo(cible + QStringLiteral("/Composants/Lame d'air")).isDir());
    EXPECT_FALSE(QFileInfo::exists(cible + QStringLiteral("/Composants/Lame d'air/.gitkeep")));

    const QString reste = cible + QStringLiteral("/Météo/Hauts-de-France/Pas-de-Calais/Wimille.met.QjLPUs");
    const auto vieillit = [](const QString& chemin, int secondes) {
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-secondes), QFileDevice::FileModificationTime));
    };
    struct Cas {
        const char* quoi;
        std::function<void()> geste;
        QStringList absents;              // après le démarrage suivant
        QMap<QString, QByteArray> changés; // ce que tiennent ces fichiers, gardé
    };
    const QList<Cas> cas = {
        {"la liste des locaux supprimée", [&] { QFile::remove(cible + QStringLiteral("/LocauxListe.txt")); }, {}, {}},
        {"la bibliothèque des menuiseries et une fiche météo supprimées",
         [&] {
             QFile::remove(cible + QStringLiteral("/Menuiseries.txt"));
             QFile::remove(cible + QStringLiteral("/Météo/Hauts-de-France/Pas-de-Calais/Calais.met"));
         },
         {},
         {}},
        {"un dossier entier supprimé", [&] { QDir(cible + QStringLiteral("/Tubes")).removeRecursively(); }, {}, {}},
        {"un fichier changé, puis supprimé un autre",
         [&] {
             EnregistreFichier(cible + QStringLiteral("/Volets.txt"), "\"Volet de la personne\",\"0.3\"\r\n");
             QFile::remove(cible + QStringLiteral("/Couleur.txt"));
         },
         {},
         {{QStringLiteral("Volets.txt"), "\"Volet de la personne\",\"0.3\"\r\n"}}},
        {"un composant supprimé par le programme",
         [&] {
             const QString chêne = cible + QStringLiteral("/Composants/Bois/Bois massif/Chêne.txt");
             QFile::remove(chêne);
             DossierProgramme::NoteRetiréParLeProgramme(chêne);
         },
         {QStringLiteral("Composants/Bois/Bois massif/Chêne.txt")},
         {{QStringLiteral("Volets.txt"), "\"Volet de la personne\",\"0.3\"\r\n"}}},
        {"le reste vide d'une copie tuée, d'une heure", [&] {
             ASSERT_TRUE(EnregistreFichier(reste, QByteArray()));
             vieillit(reste, 3600);
         },
         {QStringLiteral("Composants/Bois/Bois massif/Chêne.txt")},
         {{QStringLiteral("Volets.txt"), "\"Volet de la personne\",\"0.3\"\r\n"}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        c.geste();
        ASSERT_TRUE(DossierProgramme::copieManquants(livré.chemin(), cible, &erreur)) << erreur.toStdString();
        QStringList présents = attendus;
        for (const QString& absent : c.absents)
            présents.removeAll(absent);
        EXPECT_EQ(FichiersSousDossier(cible), présents);
        for (const QString& nom : std::as_const(présents))
            EXPECT_EQ(Octets(cible + u'/' + nom), c.changés.value(nom, livré.fichiers.value(nom))) << nom.toStdString();
    }

    // Le reste d'une copie qu'un programme qui démarre à l'instant écrit encore est laissé ;
    // une minute plus tard, le démarrage suivant le retire, le dossier complet.
    ASSERT_TRUE(EnregistreFichier(reste, QByteArray()));
    ASSERT_TRUE(DossierProgramme::copieManquants(livré.chemin(), cible, &erreur)) << erreur.toStdString();
    EXPECT_TRUE(QFileInfo::exists(reste));
    vieillit(reste, 120);
    ASSERT_TRUE(DossierProgramme::copieManquants(livré.chemin(), cible, &erreur)) << erreur.toStdString();
    EXPECT_FALSE(QFileInfo::exists(reste));
    qputenv("OMBRELIS_DOSSIER", avant);
}

} // namespace
