// Le premier démarrage, comme `main` le fait (`DossierProgramme::prépareAuDémarrage`, puis
// la fenêtre principale), sur un dossier programme neuf que le programme remplit des
// données livrées :
// - sur un disque plein (un fichier n'y peut plus dépasser 12 000 octets : les coordonnées
//   des départements tiennent, la bibliothèque des parois non), le message nomme le fichier
//   qui n'a pas pu être copié, la cause, et ce qui manque encore ; aucun fichier du dossier
//   n'est vide, coupé ou temporaire : chacun est le fichier livré, octet pour octet ;
// - au démarrage suivant, la place revenue, le dossier est complété sans message : chaque
//   fichier livré y est, entier (les réglages, la bibliothèque des parois, les bibliothèques
//   des volets et des planchers chauffants…), et la fenêtre principale démarre sans
//   message, le paramétrage lu du fichier ;
// - un dossier programme qui ne peut pas être créé le dit avec la cause (un fichier à la
//   place d'un de ses dossiers, un dossier où l'on ne peut pas écrire) ;
// - le vrai programme « ombrelis », lancé deux fois sur un dossier neuf (le disque plein,
//   puis la place revenue), ses fiches météo comprises : le premier lancement ne laisse
//   aucun fichier vide, coupé ou temporaire, le second complète le dossier.

#include "fenetre_canevas_essai.h"

#include "commun/disque_plein.h"
#include "commun/fichiers_dossier.h"
#include "commun/utilisateur_ordinaire.h"
#include "core/dossier_programme.h"
#include "core/fichiers.h"
#include "mainwindow/fichiers_reglages.h"

#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace essai_premier_demarrage {

namespace {

// Le nombre de fichiers d'un dossier et de ses dossiers, les fichiers cachés compris, le
// registre des fichiers reçus et les fichiers de la gestion des sources (« .gitattributes »,
// qui ne sont pas livrés) à part.
int NombreDeFichiers(const QString& racine)
{
    int n = 0;
    QDirIterator it(racine, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString nom = QFileInfo(it.next()).fileName();
        n += nom != DossierProgramme::RegistreFichiersReçus && !nom.startsWith(QStringLiteral(".git"));
    }
    return n;
}

QByteArray Octets(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(illisible)");
}

// Le dossier programme que désigne `OMBRELIS_DOSSIER` le temps de l'essai.
class DossierDésigné {
public:
    explicit DossierDésigné(const QString& chemin) : m_ancien(qgetenv("OMBRELIS_DOSSIER"))
    {
        qputenv("OMBRELIS_DOSSIER", chemin.toUtf8());
    }
    ~DossierDésigné() { qputenv("OMBRELIS_DOSSIER", m_ancien); }

private:
    QByteArray m_ancien;
};

} // namespace

TEST(PremierDemarrage, DisquePleinPuisLeDemarrageSuivantComplete)
{
    QApplication::setQuitOnLastWindowClosed(false);
    const QString livré = DossierProgramme::donnéesLivrées();
    ASSERT_FALSE(livré.isEmpty());
    const QStringList fichiersLivrés = FichiersSousDossier(livré);
    QTemporaryDir racine;
    const QString dossier = racine.filePath(QStringLiteral("Ombrelis"));
    const DossierDésigné désigné(dossier);

    // Le premier démarrage, sur un disque plein.
    MessagesScriptés messages;
    {
        DisquePlein plein(12000);
        DossierProgramme::prépareAuDémarrage(messages, QStringLiteral("Vestrane."));
    }
    ASSERT_EQ(messages.montrés().size(), 1);
    const MessageMontré& m = messages.montrés()[0];
    EXPECT_EQ(m.icône, IcôneMessage::Critique);
    const QStringList présents = FichiersSousDossier(dossier);
    EXPECT_EQ(m.texte.toStdString(),
              QStringLiteral("Le dossier programme « %1 » n'est pas complet : le fichier « Bibliothèque Parois.txt » "
                             "n'a pas pu y être copié (le fichier dépasse la taille qu'un fichier peut avoir ici "
                             "(disque plein ou limite de taille)). %2 fichiers livrés avec le programme y manquent "
                             "encore ; ils y seront copiés au prochain démarrage.")
                  .arg(dossier)
                  .arg(NombreDeFichiers(livré) - NombreDeFichiers(dossier))
                  .toStdString());
    // Rien de vide, de coupé ou de temporaire : chaque fichier présent est le fichier livré.
    EXPECT_FALSE(présents.isEmpty());
    for (const QString& nom : présents) {
        EXPECT_TRUE(fichiersLivrés.contains(nom)) << nom.toStdString();
        EXPECT_EQ(Octets(dossier + u'/' + nom), Octets(livré + u'/' + nom)) << nom.toStdString();
    }
    EXPECT_FALSE(présents.contains(QStringLiteral("Bibliothèque Parois.txt")));

    // Le démarrage suivant, la place revenue : le dossier complété, sans message.
    messages.vide();
    DossierProgramme::prépareAuDémarrage(messages, QStringLiteral("Vestrane."));
    EXPECT_TRUE(messages.montrés().isEmpty()) << messages.textes().join(u'\n').toStdString();
    EXPECT_EQ(FichiersSousDossier(dossier), fichiersLivrés);
    for (const QString& nom : fichiersLivrés)
        EXPECT_EQ(Octets(dossier + u'/' + nom), Octets(livré + u'/' + nom)) << nom.toStdString();
    for (const char* nom : {"ParamétrageDépers.txt", "Bibliothèque Parois.txt",
                            "Base de données - Coordonnées des départements.txt", "CoffreVolets.txt", "Volets.txt",
                            "WarmEdge.txt"})
        EXPECT_TRUE(QFileInfo(dossier + u'/' + QString::fromUtf8(nom)).isFile()) << nom;
    EXPECT_TRUE(QFileInfo(dossier + QStringLiteral("/Planchers Chauffants")).isDir());

    // La fenêtre principale démarre sur le dossier complet (l'accueil déjà vu) : aucun
    // message, le paramétrage lu de son fichier.
    QByteArray ini = Octets(dossier + QStringLiteral("/Dideveraviva.ini"));
    ini.chop(QByteArray("0\r\n").size());
    ASSERT_TRUE(EnregistreFichier(dossier + QStringLiteral("/Dideveraviva.ini"), ini + "4\r\n"));
    FenêtreCanevasEssai f(DossierEssai::Partagé{}, dossier);
    EXPECT_TRUE(f.messages.montrés().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
    const QByteArray paramétrage = Octets(dossier + u'/' + FichiersRéglages::ParamétrageDépers);
    EXPECT_TRUE(paramétrage.startsWith(
        "\"" + f.étude.paramétrage.défauts.DéfautTempérature.toUtf8() + "\"\r\n"))
        << paramétrage.left(20).toStdString();
    f.messages.vide();
    EXPECT_TRUE(f.fenêtre.close());
}

// Le dossier programme qui ne peut pas être créé : le message dit lequel et pourquoi.
TEST(PremierDemarrage, DossierQuiNePeutPasEtreCreeDitPourquoi)
{
    QTemporaryDir racine;
    UtilisateurOrdinaire::Appartient(racine.path());
    ASSERT_TRUE(EnregistreFichier(racine.filePath(QStringLiteral("Données")), "un fichier"));
    ASSERT_TRUE(QDir().mkpath(racine.filePath(QStringLiteral("Lecture seule"))));
    UtilisateurOrdinaire::Appartient(racine.path());
    ASSERT_TRUE(QFile::setPermissions(racine.filePath(QStringLiteral("Lecture seule")),
                                      QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                                          | QFile::ReadOther | QFile::ExeOther));
    const struct {
        const char* quoi;
        QString dossier;
        QString cause;
    } cas[] = {
        {"un fichier à la place d'un de ses dossiers", racine.filePath(QStringLiteral("Données/Ombrelis")),
         QStringLiteral("« %1 » est un fichier, pas un dossier").arg(racine.filePath(QStringLiteral("Données")))},
        {"dans un dossier en lecture seule", racine.filePath(QStringLiteral("Lecture seule/Ombrelis")),
         QStringLiteral("la création d'un dossier dans « %1 » n'est pas permise")
             .arg(racine.filePath(QStringLiteral("Lecture seule")))},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        const DossierDésigné désigné(c.dossier);
        MessagesScriptés messages;
        {
            UtilisateurOrdinaire ordinaire;
            ASSERT_TRUE(ordinaire.ordinaire());
            DossierProgramme::prépareAuDémarrage(messages, QStringLiteral("Vestrane."));
        }
        EXPECT_EQ(messages.textes(),
                  QStringList{QStringLiteral("Impossible de créer le dossier programme « %1 » (%2).")
                                  .arg(c.dossier, c.cause)});
        EXPECT_FALSE(QFileInfo::exists(c.dossier));
    }
}

#ifdef OMBRELIS_PROGRAMME
namespace {

// Le vrai programme lancé sur le dossier programme `dossier`, sans écran, chacun de ses
// fichiers limité à `limite` octets (le disque plein) quand elle est donnée : la limite
// de taille des fichiers passe au programme lancé.
class ProgrammeLancé {
public:
    ProgrammeLancé(const QString& dossier, std::optional<rlim_t> limite)
    {
        QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
        environnement.insert(QStringLiteral("OMBRELIS_DOSSIER"), dossier);
        environnement.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        m_processus.setProcessEnvironment(environnement);
        m_processus.setProcessChannelMode(QProcess::MergedChannels);
        std::optional<DisquePlein> plein;
        if (limite)
            plein.emplace(*limite);
        m_processus.start(QStringLiteral(OMBRELIS_PROGRAMME), {});
        EXPECT_TRUE(m_processus.waitForStarted(30000));
    }
    ~ProgrammeLancé()
    {
        if (m_processus.state() != QProcess::NotRunning) {
            m_processus.kill();
            m_processus.waitForFinished(10000);
        }
    }
    ProgrammeLancé(const ProgrammeLancé&) = delete;
    ProgrammeLancé& operator=(const ProgrammeLancé&) = delete;

    // Attend que `fait` soit vrai tant que le programme tourne ; faux (et sa sortie dite)
    // s'il a fini avant ou que l'attente a duré trop.
    bool attends(const std::function<bool()>& fait)
    {
        if (QTest::qWaitFor([&] { return fait() || m_processus.state() == QProcess::NotRunning; }, 180000)
            && fait())
            return true;
        ADD_FAILURE() << "le programme a fini ou tarde : " << m_processus.readAll().toStdString();
        return false;
    }

private:
    QProcess m_processus;
};

// Le registre des fichiers reçus du dossier : vide tant qu'il n'est pas écrit.
QByteArray Registre(const QString& dossier)
{
    QFile f(dossier + u'/' + DossierProgramme::RegistreFichiersReçus);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Le vrai programme, lancé sur un dossier programme neuf qu'il remplit des données livrées à
// côté de lui (les fiches météo des communes comprises), le disque plein : il n'y copie que
// ce qui tient, chaque fichier présent est le fichier livré octet pour octet (aucun fichier
// vide, coupé ou temporaire). Relancé la place revenue, il complète le dossier : chaque
// fichier livré y est, entier.
TEST(PremierDemarrage, LeProgrammeLanceSurUnDisquePleinPuisAvecDeLaPlace)
{
    const QString livré = QFileInfo(QStringLiteral(OMBRELIS_PROGRAMME)).absolutePath() + QStringLiteral("/donnees");
    const QStringList fichiersLivrés = FichiersSousDossier(livré);
    ASSERT_TRUE(fichiersLivrés.contains(QStringLiteral("Météo/Auvergne-Rhône-Alpes/Isère/Chanas.met")));
    QTemporaryDir racine;
    const QString dossier = racine.filePath(QStringLiteral("Ombrelis"));
    const auto fichiersEntiers = [&](const QStringList& présents) {
        for (const QString& nom : présents) {
            EXPECT_TRUE(fichiersLivrés.contains(nom)) << nom.toStdString();
            EXPECT_EQ(Octets(dossier + u'/' + nom), Octets(livré + u'/' + nom)) << nom.toStdString();
        }
    };
    {
        // Le registre écrit, la copie est finie : le programme montre son message, qui
        // attend la personne ; il est arrêté là.
        ProgrammeLancé programme(dossier, 12000);
        ASSERT_TRUE(programme.attends([&] { return !Registre(dossier).isEmpty(); }));
    }
    const QStringList présents = FichiersSousDossier(dossier);
    EXPECT_FALSE(présents.isEmpty());
    EXPECT_FALSE(présents.contains(QStringLiteral("Bibliothèque Parois.txt")));
    EXPECT_LT(présents.size(), fichiersLivrés.size());
    fichiersEntiers(présents);

    {
        // La place revenue : le dossier complet, le programme continue vers sa fenêtre.
        ProgrammeLancé programme(dossier, std::nullopt);
        ASSERT_TRUE(programme.attends([&] { return Registre(dossier).contains("# Complet"); }));
    }
    EXPECT_EQ(FichiersSousDossier(dossier), fichiersLivrés);
    fichiersEntiers(fichiersLivrés);
}
#endif

} // namespace essai_premier_demarrage
