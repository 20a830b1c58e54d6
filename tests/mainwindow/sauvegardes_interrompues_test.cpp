// Les noms de sauvegarde tenus par les programmes en marche, et les sauvegardes des
// programmes arrêtés sans finir : jamais écrasées, mises à part et dites.

#include "etude_exemple.h"

#include "commun/disque_plein.h"

#include "mainwindow/sauvegarde_automatique.h"
#include "mainwindow/sauvegardes_interrompues.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace essai_sauvegardes_interrompues {

using namespace exemple;

namespace {

QStringList Fichiers(const QString& dossier)
{
    return QDir(dossier).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace

// Deux places sur le même nom dans ce programme (deux verrous, comme deux programmes) : la
// seconde prend « (2) » ; le nom rendu se reprend ; un nom voulu qui change rend l'ancien.
TEST(SauvegardesInterrompues, UnNomParProgrammeEnMarche)
{
    DossierProgrammeTemporaire dossier;
    const QString d = dossier.chemin(QStringLiteral("Dessin sauvegarde automatique"));
    const QString dessin = d + QStringLiteral("/Dessin.vec");
    PlaceSauvegarde un;
    auto deux = std::make_unique<PlaceSauvegarde>();
    EXPECT_EQ(un.chemin(dessin, QStringLiteral("Dessin.vec")), dessin);
    EXPECT_EQ(deux->chemin(dessin, QStringLiteral("Dessin.vec")), d + QStringLiteral("/Dessin (2).vec"));
    // Le même nom voulu garde la même place.
    EXPECT_EQ(un.chemin(dessin, QStringLiteral("Dessin.vec")), dessin);
    EXPECT_EQ(Fichiers(d), (QStringList{QStringLiteral("Dessin (2).vec.verrou"), QStringLiteral("Dessin.vec.verrou")}));
    // Le verrou porte le numéro du programme et le dessin.
    EXPECT_EQ(LignesFichier(d + QStringLiteral("/Dessin.vec.verrou")),
              (QStringList{QString::number(QCoreApplication::applicationPid()), QStringLiteral("Dessin.vec")}));
    // Le premier passe à un dessin enregistré : le nom d'avant est rendu, un troisième le prend.
    const QString maison = d + QStringLiteral("/Maison Dupont-Lefèvre.vec");
    EXPECT_EQ(un.chemin(maison, QStringLiteral("/home/dupont/Maison Dupont-Lefèvre.vec")), maison);
    PlaceSauvegarde trois;
    EXPECT_EQ(trois.chemin(dessin, QStringLiteral("Dessin.vec")), dessin);
    // Fin normale : le verrou est retiré.
    deux.reset();
    EXPECT_EQ(Fichiers(d), (QStringList{QStringLiteral("Dessin.vec.verrou"),
                                        QStringLiteral("Maison Dupont-Lefèvre.vec.verrou")}));
    // Aucun n'est pris pour celui d'un programme arrêté.
    EXPECT_TRUE(GardeSauvegardesInterrompues(d).isEmpty());
}

// La sauvegarde d'un programme arrêté sans finir (son verrou écrit, que plus personne ne
// tient) : aucun programme ne prend son nom ; elle est mise à part, telle quelle, et dite.
TEST(SauvegardesInterrompues, SauvegardeDUnProgrammeArrêtéGardéeÀPart)
{
    DossierProgrammeTemporaire dossier;
    const QString d = dossier.chemin(QStringLiteral("Dessin sauvegarde automatique"));
    ASSERT_TRUE(QDir().mkpath(d));
    const QString maison = d + QStringLiteral("/Maison Dupont-Lefèvre.vec");
    const QByteArray travail = ÉcritFichierDessin(ÉtudeComplète());
    dossier.écrit(QStringLiteral("Dessin sauvegarde automatique/Maison Dupont-Lefèvre.vec"), travail);
    dossier.écrit(QStringLiteral("Dessin sauvegarde automatique/Maison Dupont-Lefèvre.vec.verrou"),
                  "4242\n/home/dupont/Maison Dupont-Lefèvre.vec\n");
    const QDateTime écrite(QDate(2026, 3, 14), QTime(9, 5));
    {
        QFile f(maison);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(écrite, QFileDevice::FileModificationTime));
    }
    // Un programme sur un dessin pas encore enregistré, en marche.
    PlaceSauvegarde enMarche;
    EXPECT_EQ(enMarche.chemin(d + QStringLiteral("/Dessin.vec"), QStringLiteral("Dessin.vec")),
              d + QStringLiteral("/Dessin.vec"));

    // Le même dessin rouvert avant que la sauvegarde soit mise à part : un autre nom.
    {
        PlaceSauvegarde rouvert;
        EXPECT_EQ(rouvert.chemin(maison, QStringLiteral("/home/dupont/Maison Dupont-Lefèvre.vec")),
                  d + QStringLiteral("/Maison Dupont-Lefèvre (2).vec"));
        EXPECT_EQ(Octets(maison), travail);
    }

    const QList<SauvegardeGardée> gardées = GardeSauvegardesInterrompues(d);
    ASSERT_EQ(gardées.size(), 1);
    const QString àPart = d + QStringLiteral("/Maison Dupont-Lefèvre (interrompu le 2026-03-14 à 09 h 05).vec");
    EXPECT_EQ(gardées[0].chemin, àPart);
    EXPECT_EQ(gardées[0].dessin, u"/home/dupont/Maison Dupont-Lefèvre.vec");
    EXPECT_EQ(gardées[0].écrite, écrite);
    EXPECT_EQ(Octets(àPart), travail);
    // Le verrou abandonné est retiré ; celui du programme en marche reste.
    EXPECT_EQ(Fichiers(d), (QStringList{QStringLiteral("Dessin.vec.verrou"),
                                        QStringLiteral("Maison Dupont-Lefèvre (interrompu le 2026-03-14 à 09 h 05).vec")}));
    const QString message = MessageSauvegardesGardées(gardées, QStringLiteral("Dessin.vec"));
    for (const QString& attendu :
         {QStringLiteral("pendant le travail sur le dessin « /home/dupont/Maison Dupont-Lefèvre.vec »"),
          QStringLiteral("du 14/03/2026 à 09 h 05"),
          QStringLiteral("« Maison Dupont-Lefèvre (interrompu le 2026-03-14 à 09 h 05).vec », du dossier « %1 »")
              .arg(QDir::toNativeSeparators(d)),
          QStringLiteral("ouvrir ce fichier par « Charger un dessin »")})
        EXPECT_TRUE(message.contains(attendu)) << attendu.toStdString() << "\n" << message.toStdString();
    // Le nom est libre de nouveau.
    PlaceSauvegarde ensuite;
    EXPECT_EQ(ensuite.chemin(maison, QStringLiteral("/home/dupont/Maison Dupont-Lefèvre.vec")), maison);
    EXPECT_TRUE(GardeSauvegardesInterrompues(d).isEmpty());

    // Deux programmes arrêtés, dont un sur un dessin pas encore enregistré, et un même nom
    // déjà mis à part : un message pour les deux, par date ; aucun fichier remplacé.
    dossier.écrit(QStringLiteral("Dessin sauvegarde automatique/Maison Dupont-Lefèvre (3).vec"), travail);
    dossier.écrit(QStringLiteral("Dessin sauvegarde automatique/Maison Dupont-Lefèvre (3).vec.verrou"),
                  "4243\n/home/dupont/Maison Dupont-Lefèvre.vec\n");
    dossier.écrit(QStringLiteral("Dessin sauvegarde automatique/Dessin (2).vec"), "plus ancien");
    dossier.écrit(QStringLiteral("Dessin sauvegarde automatique/Dessin (2).vec.verrou"), "4244\nDessin.vec\n");
    for (const auto& [nom, quand] : {std::pair{QStringLiteral("Maison Dupont-Lefèvre (3).vec"), écrite},
                                     std::pair{QStringLiteral("Dessin (2).vec"), écrite.addDays(-1)}}) {
        QFile f(d + u'/' + nom);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(quand, QFileDevice::FileModificationTime));
    }
    const QList<SauvegardeGardée> deux = GardeSauvegardesInterrompues(d);
    ASSERT_EQ(deux.size(), 2);
    EXPECT_EQ(QFileInfo(deux[0].chemin).fileName(), u"Dessin (2) (interrompu le 2026-03-13 à 09 h 05).vec");
    EXPECT_EQ(QFileInfo(deux[1].chemin).fileName(), u"Maison Dupont-Lefèvre (3) (interrompu le 2026-03-14 à 09 h 05).vec");
    EXPECT_EQ(Octets(deux[0].chemin), QByteArray("plus ancien"));
    EXPECT_EQ(Octets(àPart), travail);
    const QString message2 = MessageSauvegardesGardées(deux, QStringLiteral("Dessin.vec"));
    EXPECT_TRUE(message2.startsWith(u"Des programmes Ombrelis se sont arrêtés sans finir normalement"))
        << message2.toStdString();
    EXPECT_TRUE(message2.contains(QStringLiteral("« Dessin (2) (interrompu le 2026-03-13 à 09 h 05).vec » : un "
                                                 "dessin pas encore enregistré, sauvegardé le 13/03/2026 à 09 h 05")))
        << message2.toStdString();
}

// Le dessin d'une sauvegarde mise à part est sur le disque : le message dit lequel des deux
// est le plus récent, pour une sauvegarde seule comme dans la liste.
TEST(SauvegardesInterrompues, LeMessageDitLePlusRécentDuDessinEtDeLaSauvegarde)
{
    DossierProgrammeTemporaire dossier;
    const QString d = dossier.chemin(QStringLiteral("Dessin sauvegarde automatique"));
    const QString dessin = dossier.chemin(QStringLiteral("Dossiers/Maison Dupont-Lefèvre.vec"));
    dossier.écrit(QStringLiteral("Dossiers/Maison Dupont-Lefèvre.vec"), ÉcritFichierDessin(ÉtudeComplète()));
    const QDateTime sauvegardée(QDate(2026, 3, 14), QTime(9, 5));
    struct Cas {
        const char* quoi;
        QDateTime enregistré;
        QString phrase;
        QString enListe;
    };
    const Cas cas[] = {
        {"le dessin enregistré après", sauvegardée.addSecs(600),
         QStringLiteral("Le dessin a été enregistré depuis, le 14/03/2026 à 09 h 15 : il est plus récent que cette "
                        "sauvegarde, qui ne tient que le travail d'avant."),
         QStringLiteral("(le dessin, enregistré le 14/03/2026 à 09 h 15, est plus récent)")},
        {"le dessin enregistré avant", sauvegardée.addSecs(-3600),
         QStringLiteral("Cette sauvegarde est plus récente que le dessin, enregistré le 14/03/2026 à 08 h 05 : elle "
                        "tient du travail qui n'y est pas."),
         QStringLiteral("(plus récente que le dessin, enregistré le 14/03/2026 à 08 h 05)")},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        dossier.écrit(QStringLiteral("Dessin sauvegarde automatique/Maison Dupont-Lefèvre.vec"), "travail");
        dossier.écrit(QStringLiteral("Dessin sauvegarde automatique/Maison Dupont-Lefèvre.vec.verrou"),
                      "4242\n" + dessin.toUtf8() + '\n');
        for (const auto& [chemin, quand] : {std::pair{d + QStringLiteral("/Maison Dupont-Lefèvre.vec"), sauvegardée},
                                            std::pair{dessin, c.enregistré}}) {
            QFile f(chemin);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            ASSERT_TRUE(f.setFileTime(quand, QFileDevice::FileModificationTime));
        }
        QList<SauvegardeGardée> gardées = GardeSauvegardesInterrompues(d);
        ASSERT_EQ(gardées.size(), 1);
        EXPECT_EQ(gardées[0].dessinEnregistré, c.enregistré);
        const QString seule = MessageSauvegardesGardées(gardées, QStringLiteral("Dessin.vec"));
        EXPECT_TRUE(seule.contains(QStringLiteral("pendant le travail sur le dessin « %1 »")
                                       .arg(QDir::toNativeSeparators(dessin))))
            << seule.toStdString();
        EXPECT_TRUE(seule.contains(c.phrase)) << seule.toStdString();
        gardées << SauvegardeGardée{d + QStringLiteral("/Dessin.vec"), QStringLiteral("Dessin.vec"), sauvegardée, {}};
        const QString liste = MessageSauvegardesGardées(gardées, QStringLiteral("Dessin.vec"));
        EXPECT_TRUE(liste.contains(c.enListe)) << liste.toStdString();
        EXPECT_TRUE(liste.contains(QStringLiteral("« Dessin.vec » : un dessin pas encore enregistré, sauvegardé le "
                                                  "14/03/2026 à 09 h 05\n")
                                       .chopped(1)))
            << liste.toStdString();
        QFile::remove(gardées[0].chemin);
    }
}

// La sauvegarde automatique tient son nom par la place de ce programme : deux objets (deux
// programmes) sur un dessin sans nom écrivent deux fichiers.
TEST(SauvegardesInterrompues, DeuxSauvegardesDeuxFichiers)
{
    DossierProgrammeTemporaire dossier;
    const Etude un = ÉtudeComplète();
    Etude deux = ÉtudeComplète();
    deux.plan.supprime(1);
    SauvegardeAutomatique a(un, [] { return QStringLiteral("Dessin.vec"); });
    SauvegardeAutomatique b(deux, [] { return QStringLiteral("Dessin.vec"); });
    ASSERT_TRUE(a.sauvegarde());
    ASSERT_TRUE(b.sauvegarde());
    EXPECT_EQ(Octets(dossier.chemin(QStringLiteral("Dessin sauvegarde automatique/Dessin.vec"))),
              ÉcritFichierDessin(un));
    EXPECT_EQ(Octets(dossier.chemin(QStringLiteral("Dessin sauvegarde automatique/Dessin (2).vec"))),
              ÉcritFichierDessin(deux));
}

// Chaque verrou resté sur le disque sans qu'aucun programme le tienne garde sa sauvegarde,
// qu'il soit écrit, vide (le démarrage sur un disque plein n'a pas pu l'écrire) ou illisible :
// aucun programme ne prend son nom ; elle est mise à part et dite, et le message dit ce
// qu'elle tient au regard du dessin, comparés par ce qu'ils portent.
TEST(SauvegardesInterrompues, ToutVerrouLaisséGardeSaSauvegarde)
{
    DossierProgrammeTemporaire dossier;
    const QString d = dossier.chemin(QStringLiteral("Dessin sauvegarde automatique"));
    const QString dessin = dossier.chemin(QStringLiteral("Dossiers/Maison Dupont-Lefèvre.vec"));
    const Etude enregistrée = ÉtudeComplète();
    Etude plusLoin = ÉtudeComplète();
    plusLoin.plan.supprime(1);
    Etude autreVue = ÉtudeComplète();
    autreVue.plan.vue.fixeZoom(autreVue.plan.vue.Zoom() * 2);
    dossier.écrit(QStringLiteral("Dossiers/Maison Dupont-Lefèvre.vec"), ÉcritFichierDessin(enregistrée));
    const QByteArray nommé = "4242\n" + dessin.toUtf8() + '\n';
    const QByteArray ferméSansEnregistrer = nommé + "fermé sans enregistrer\n";
    struct Cas {
        const char* quoi;
        QByteArray verrou;
        QByteArray sauvegarde;
        bool gardée;        // mise à part (sinon le verrou seul est retiré)
        QString àPart;      // le début de son nom mis à part
        QStringList dit;    // ce que le message dit
    };
    const QString interrompue = QStringLiteral("Maison Dupont-Lefèvre (interrompu le ");
    const QString nonEnregistrée = QStringLiteral("Maison Dupont-Lefèvre (non enregistré le ");
    const QString même = QStringLiteral("Cette sauvegarde tient le même dessin que le fichier du dessin, enregistré le ");
    const QString arrêté = QStringLiteral("Ombrelis s'est arrêté sans finir normalement");
    const QString fermé = QStringLiteral("Le travail sur le dessin « %1 » a été laissé sans être enregistré")
                              .arg(QDir::toNativeSeparators(dessin));
    const Cas cas[] = {
        {"verrou vide (disque plein)", QByteArray(), ÉcritFichierDessin(plusLoin), true, interrompue,
         {arrêté, QStringLiteral("un dessin que son verrou ne nomme pas")}},
        {"verrou illisible", QByteArray("\x01\xff\xfe", 3), ÉcritFichierDessin(plusLoin), true, interrompue, {arrêté}},
        {"verrou écrit, sauvegarde octet pour octet le dessin", nommé, ÉcritFichierDessin(enregistrée), true,
         interrompue, {arrêté, même}},
        {"verrou écrit, le même dessin vu autrement", nommé, ÉcritFichierDessin(autreVue), true, interrompue,
         {arrêté, même}},
        {"verrou écrit, un autre dessin", nommé, ÉcritFichierDessin(plusLoin), true, interrompue,
         {arrêté, QStringLiteral("Cette sauvegarde est plus récente que le dessin")}},
        {"fermé sans enregistrer, un autre dessin", ferméSansEnregistrer, ÉcritFichierDessin(plusLoin), true,
         nonEnregistrée, {fermé, QStringLiteral("qui tient ce travail")}},
        {"fermé sans enregistrer, le même dessin", ferméSansEnregistrer, ÉcritFichierDessin(autreVue), false, {}, {}},
    };
    const QString sauvegarde = d + QStringLiteral("/Maison Dupont-Lefèvre.vec");
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        QDir(d).removeRecursively();
        dossier.écrit(QStringLiteral("Dessin sauvegarde automatique/Maison Dupont-Lefèvre.vec"), c.sauvegarde);
        dossier.écrit(QStringLiteral("Dessin sauvegarde automatique/Maison Dupont-Lefèvre.vec.verrou"), c.verrou);
        {
            // La sauvegarde du dessin sauvegardé plus tard qu'il n'a été enregistré.
            QFile f(dessin);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
        }
        // Le dessin rouvert avant la mise à part : un autre nom, la sauvegarde telle quelle.
        {
            PlaceSauvegarde rouvert;
            EXPECT_EQ(rouvert.chemin(sauvegarde, dessin), d + QStringLiteral("/Maison Dupont-Lefèvre (2).vec"));
        }
        EXPECT_EQ(Octets(sauvegarde), c.sauvegarde);

        const QList<SauvegardeGardée> gardées = GardeSauvegardesInterrompues(d);
        EXPECT_FALSE(QFileInfo::exists(sauvegarde + PlaceSauvegarde::SuffixeVerrou));
        if (!c.gardée) {
            EXPECT_TRUE(gardées.isEmpty());
            EXPECT_EQ(Octets(sauvegarde), c.sauvegarde);
            continue;
        }
        ASSERT_EQ(gardées.size(), 1);
        EXPECT_TRUE(QFileInfo(gardées[0].chemin).fileName().startsWith(c.àPart)) << gardées[0].chemin.toStdString();
        EXPECT_EQ(Octets(gardées[0].chemin), c.sauvegarde);
        EXPECT_FALSE(QFileInfo::exists(sauvegarde));
        const QString message = MessageSauvegardesGardées(gardées, QStringLiteral("Dessin.vec"));
        for (const QString& attendu : c.dit)
            EXPECT_TRUE(message.contains(attendu)) << attendu.toStdString() << "\n" << message.toStdString();
        // Ce qui n'est pas vrai n'est pas dit.
        if (!c.dit.contains(même)) {
            EXPECT_FALSE(message.contains(même)) << message.toStdString();
        } else {
            EXPECT_FALSE(message.contains(QStringLiteral("plus récente"))) << message.toStdString();
        }
        // Le nom est libre de nouveau.
        PlaceSauvegarde ensuite;
        EXPECT_EQ(ensuite.chemin(sauvegarde, dessin), sauvegarde);
    }
}

// Un programme qui démarre sur un disque plein n'écrit pas son verrou (vide) ; la place
// revenue, la sauvegarde suivante l'écrit. Tué après, sa sauvegarde est mise à part.
TEST(SauvegardesInterrompues, VerrouÉcritÀLaSauvegardeSuivanteAprèsUnDisquePlein)
{
    DossierProgrammeTemporaire dossier;
    Etude étude = ÉtudeComplète();
    const QString d = dossier.chemin(QStringLiteral("Dessin sauvegarde automatique"));
    ASSERT_TRUE(QDir().mkpath(d));
    auto sauvegarde = std::make_unique<SauvegardeAutomatique>(étude, [] { return QStringLiteral("Dessin.vec"); });
    {
        DisquePlein plein(0);
        sauvegarde->suitLeDessin();
        EXPECT_FALSE(sauvegarde->sauvegarde());
    }
    const QString verrou = d + QStringLiteral("/Dessin.vec.verrou");
    EXPECT_EQ(Octets(verrou), QByteArray());
    // Un autre programme ne le prend pas pour un nom libre.
    EXPECT_TRUE(GardeSauvegardesInterrompues(d).isEmpty());
    PlaceSauvegarde autre;
    EXPECT_EQ(autre.chemin(d + QStringLiteral("/Dessin.vec"), QStringLiteral("Dessin.vec")),
              d + QStringLiteral("/Dessin (2).vec"));
    ASSERT_TRUE(sauvegarde->sauvegarde());
    EXPECT_EQ(LignesFichier(verrou),
              (QStringList{QString::number(QCoreApplication::applicationPid()), QStringLiteral("Dessin.vec")}));
}

// La fin normale : la sauvegarde qui tient du travail que le dessin n'a pas garde son nom
// (le verrou marqué reste, personne ne le tient) et le programme suivant la met à part ; sans
// travail perdu, le nom est rendu.
TEST(SauvegardesInterrompues, FinNormaleSansEnregistrerGardeLaSauvegarde)
{
    DossierProgrammeTemporaire dossier;
    const QString d = dossier.chemin(QStringLiteral("Dessin sauvegarde automatique"));
    const QString fichier = d + QStringLiteral("/Dessin.vec");
    struct Cas {
        const char* quoi;
        bool travailNonEnregistré;
        bool àJour;
    };
    for (const Cas& c : {Cas{"travail enregistré", false, false}, Cas{"non enregistré, case de fermeture", true, false},
                         Cas{"non enregistré, « Quitter »", true, true}}) {
        SCOPED_TRACE(c.quoi);
        QDir(d).removeRecursively();
        Etude étude = ÉtudeComplète();
        {
            SauvegardeAutomatique sauvegarde(étude, [] { return QStringLiteral("Dessin.vec"); });
            ASSERT_TRUE(sauvegarde.sauvegarde());
            étude.plan.supprime(1);
            if (c.àJour) {
                ASSERT_TRUE(sauvegarde.sauvegarde());
            }
            sauvegarde.termine(c.travailNonEnregistré, c.àJour);
        }
        EXPECT_EQ(QFileInfo::exists(fichier + PlaceSauvegarde::SuffixeVerrou), c.travailNonEnregistré);
        // La sauvegarde tient le travail de la fin.
        EXPECT_EQ(Octets(fichier), c.travailNonEnregistré ? ÉcritFichierDessin(étude) : ÉcritFichierDessin(ÉtudeComplète()));
        PlaceSauvegarde suivant;
        EXPECT_EQ(suivant.chemin(fichier, QStringLiteral("Dessin.vec")),
                  c.travailNonEnregistré ? d + QStringLiteral("/Dessin (2).vec") : fichier);
        suivant.libère();
        const QList<SauvegardeGardée> gardées = GardeSauvegardesInterrompues(d);
        ASSERT_EQ(gardées.size(), c.travailNonEnregistré ? 1 : 0);
        if (c.travailNonEnregistré) {
            EXPECT_TRUE(gardées[0].ferméSansEnregistrer);
            EXPECT_EQ(Octets(gardées[0].chemin), ÉcritFichierDessin(étude));
            EXPECT_TRUE(MessageSauvegardesGardées(gardées, QStringLiteral("Dessin.vec"))
                            .contains(QStringLiteral("Le travail sur un dessin pas encore enregistré a été "
                                                     "laissé sans être enregistré")));
        }
    }
}

} // namespace essai_sauvegardes_interrompues
