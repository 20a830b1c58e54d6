#include "core/messages.h"
#include "core/processus.h"
#include "launcher/couleur_interface.h"
#include "launcher/disposition_lanceur.h"
#include "launcher/dossiers_etudes.h"
#include "launcher/textes_aide.h"
#include "launcher/tuiles.h"

#include "commun/impression_qt.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// Un lanceur qui note ce qu'on lui demande de démarrer.
class LanceurNoté : public LanceurProcessus {
public:
    bool démarre(const QString& programme, const QStringList& arguments, const QString& dossierTravail) override
    {
        démarrés << programme;
        if (journal)
            *journal << QStringLiteral("démarre ") + QDir(base).relativeFilePath(programme);
        this->arguments = arguments;
        this->dossierTravail = dossierTravail;
        return réussit;
    }
    QStringList démarrés;
    QStringList arguments;
    QString dossierTravail;
    bool réussit = true;
    QStringList* journal = nullptr;
    QString base;
};

// Un fichier exécutable (un script) à `chemin`.
void ÉcritExécutable(const QString& chemin, const QByteArray& contenu = "#!/bin/sh\nexit 0\n")
{
    QDir().mkpath(QFileInfo(chemin).absolutePath());
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenu);
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

class ClicsTuiles : public testing::Test {
protected:
    QTemporaryDir programme, exécutables;
    LanceurNoté lanceur;
    MessagesScriptés messages;
    QStringList journal; // réductions de la fenêtre et démarrages, dans l'ordre

    DémarrageTuile démarrage()
    {
        return DémarrageTuile{programme.path(), exécutables.path(), lanceur, messages,
                              [this] { journal << QStringLiteral("réduite"); }};
    }
    IssueTuile clic(NuméroTuile n)
    {
        lanceur.journal = &journal;
        lanceur.base = programme.path();
        const IssueTuile issue = LanceTuile(n, démarrage());
        if (!messages.montrés().isEmpty())
            journal << QStringLiteral("message");
        messages.vide();
        return issue;
    }
};

TEST_F(ClicsTuiles, ProgrammePresentAbsentOuSansProgramme)
{
    ÉcritExécutable(programme.filePath(QStringLiteral("Kalvent")));
    ÉcritExécutable(programme.filePath(QStringLiteral("Trevandel/Zemorant")));
    ÉcritExécutable(programme.filePath(QStringLiteral("Pluvane")));
    QFile(programme.filePath(QStringLiteral("Gorvane"))).open(QIODevice::WriteOnly); // pas exécutable

    struct Cas {
        NuméroTuile tuile;
        IssueTuile issue;
        QStringList journal;
    };
    const QList<Cas> cas = {
        // La tuile 9 ne fait rien : ni programme, ni message, ni réduction.
        {NuméroTuile::Chaufferie, IssueTuile::Rien, {}},
        // Tuile 0 : démarrer, puis réduire ; absente, le message sans réduction.
        {NuméroTuile::Kalvent, IssueTuile::Démarrée, {QStringLiteral("démarre Kalvent"), QStringLiteral("réduite")}},
        // Les autres : réduire, puis démarrer ; absentes, la fenêtre reste réduite.
        {NuméroTuile::Dravik, IssueTuile::NonDisponible, {QStringLiteral("réduite"), QStringLiteral("message")}},
        {NuméroTuile::Zemorant, IssueTuile::Démarrée,
         {QStringLiteral("réduite"), QStringLiteral("démarre Trevandel/Zemorant")}},
        {NuméroTuile::Pluvane, IssueTuile::Démarrée, {QStringLiteral("réduite"), QStringLiteral("démarre Pluvane")}},
        {NuméroTuile::Gorvane, IssueTuile::NonDisponible, {QStringLiteral("réduite"), QStringLiteral("message")}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(int(c.tuile));
        journal.clear();
        EXPECT_EQ(clic(c.tuile), c.issue);
        EXPECT_EQ(journal, c.journal);
    }
    EXPECT_EQ(lanceur.dossierTravail, programme.path());
    EXPECT_TRUE(lanceur.arguments.isEmpty());

    // Kalvent absent : le message, et la fenêtre n'est pas réduite.
    QFile::remove(programme.filePath(QStringLiteral("Kalvent")));
    LanceTuile(NuméroTuile::Kalvent, démarrage());
    ASSERT_EQ(messages.montrés().size(), 1);
    const MessageMontré& m = messages.montrés().first();
    EXPECT_EQ(m.texte, QStringLiteral("Application non disponible\nPour l'obtenir, adressez-vous au fournisseur de la suite."));
    EXPECT_EQ(m.icône, IcôneMessage::Critique);
    EXPECT_EQ(m.titre, QStringLiteral("Vestrane"));

    // Un programme qui ne démarre pas : le même message.
    messages.vide();
    ÉcritExécutable(programme.filePath(QStringLiteral("Kalvent")));
    lanceur.réussit = false;
    EXPECT_EQ(LanceTuile(NuméroTuile::Kalvent, démarrage()), IssueTuile::NonDisponible);
    EXPECT_EQ(messages.montrés().size(), 1);
}

// La tuile 4 démarre « ombrelis » pris à côté du lanceur (et non dans le dossier
// programme), ici un programme de remplacement qui laisse une trace.
TEST_F(ClicsTuiles, TuileQuatreDemarreOmbrelis)
{
    const QString trace = exécutables.filePath(QStringLiteral("trace.txt"));
    ÉcritExécutable(exécutables.filePath(QStringLiteral("ombrelis")),
                    "#!/bin/sh\necho \"démarré dans $(pwd)\" > '" + trace.toUtf8() + "'\n");
    ÉcritExécutable(programme.filePath(QStringLiteral("ombrelis")), "#!/bin/sh\nexit 1\n"); // pas celui-ci
    EXPECT_EQ(CheminProgrammeTuile(TuileNuméro(NuméroTuile::Ombrane), programme.path(), exécutables.path()),
              exécutables.filePath(QStringLiteral("ombrelis")));

    LanceurDétaché vrai;
    bool réduite = false;
    const DémarrageTuile d{programme.path(), exécutables.path(), vrai, messages, [&] { réduite = true; }};
    EXPECT_EQ(LanceTuile(NuméroTuile::Ombrane, d), IssueTuile::Démarrée);
    EXPECT_TRUE(réduite);
    EXPECT_TRUE(messages.montrés().isEmpty());
    QDeadlineTimer limite(10000);
    while (!QFile::exists(trace) && !limite.hasExpired())
        QThread::msleep(20);
    QFile f(trace);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "le programme de remplacement n'a pas été démarré";
    EXPECT_EQ(QString::fromUtf8(f.readAll()).trimmed(), QStringLiteral("démarré dans ") + programme.path());

    // Sans « ombrelis » à côté du lanceur : le message.
    QFile::remove(exécutables.filePath(QStringLiteral("ombrelis")));
    EXPECT_EQ(LanceTuile(NuméroTuile::Ombrane, d), IssueTuile::NonDisponible);
    EXPECT_EQ(messages.montrés().size(), 1);
}

TEST(TuilesLanceur, PlacesEtTextesDAide)
{
    // Chaque place de chaque cadre est prise une fois.
    QSet<QString> places;
    for (const Tuile& t : Tuiles())
        places.insert(QStringLiteral("%1 %2 %3").arg(int(t.cadre)).arg(HautTuile(t)).arg(GaucheTuile(t)));
    EXPECT_EQ(places.size(), NombreTuiles);
    EXPECT_EQ(GaucheTuile(TuileNuméro(NuméroTuile::Dravik)), 6900);
    EXPECT_EQ(HautTuile(TuileNuméro(NuméroTuile::Pluvane)), 2640);
    // Nombre de lignes des textes d'aide.
    const QList<std::pair<NuméroTuile, int>> lignes = {
        {NuméroTuile::Kalvent, 3}, {NuméroTuile::Dravik, 4},  {NuméroTuile::Pluvane, 2},
        {NuméroTuile::Zemorant, 2}, {NuméroTuile::Ombrane, 4}, {NuméroTuile::Brisolt, 2},
        {NuméroTuile::Feldrun, 1}, {NuméroTuile::Quellin, 3}, {NuméroTuile::Chaufferie, 1},
    };
    for (const auto& [n, nombre] : lignes)
        EXPECT_EQ(TuileNuméro(n).aide.split(u'\n').size(), nombre) << int(n);
    EXPECT_TRUE(TuileNuméro(NuméroTuile::Quellin).aide.endsWith(QStringLiteral("\n(Non applicable dans cette version).")));
    EXPECT_TRUE(TuileNuméro(NuméroTuile::Chaufferie).aide.endsWith(QStringLiteral("(non applicable dans cette version).")));
    EXPECT_EQ(TuileNuméro(NuméroTuile::Dravik).aide.split(u'\n').join(u' ').count(PhraseApplicationsLiées), 1);

    // Survols : le texte.
    const QString liées = PhraseApplicationsLiées;
    const QString flèches =
        QStringLiteral("Touches flèche vers le bas et flèche vers le haut pour le sens de la recherche.");
    struct Cas {
        ZoneSurvol zone;
        Onglet onglet;
        QString texte;
    };
    const QList<Cas> cas = {
        {ZoneSurvol::CadreApplicationsLiées, Onglet::Applications,
         QStringLiteral("Vestrane 2022, déplacer le pointeur de la souris sur une image pour sélectionner une "
                        "application.\n") + liées},
        {ZoneSurvol::Fond, Onglet::Applications,
         QStringLiteral("Vestrane 2023, déplacer le pointeur de la souris sur une image pour sélectionner une "
                        "application.\n") + liées},
        {ZoneSurvol::Fond, Onglet::Dossiers,
         QStringLiteral("Vestrane 2023, Liste des fichiers enregistrés sur le disque. Recherche dans la liste.\n")
             + flèches},
        {ZoneSurvol::Fond, Onglet::Références,
         QStringLiteral("Vestrane 2023, Référencement des études et recherche. Enregistrement automatique du "
                        "fichier\n") + flèches},
        {ZoneSurvol::Onglets, Onglet::Applications,
         QStringLiteral("Vestrane 2022, déplacer le pointeur de la souris sur une image pour sélectionner une "
                        "application.")},
        {ZoneSurvol::Onglets, Onglet::Dossiers,
         QStringLiteral("Vestrane 2022, Liste des fichiers enregistrés sur le disque. Recherche dans la liste.\n")
             + flèches},
        {ZoneSurvol::Onglets, Onglet::Références,
         QStringLiteral("Vestrane 2022, Référencement des études et recherche. Enregistrement automatique du "
                        "fichier\n") + flèches},
    };
    const QStringList textes = TousLesTextesAide();
    for (const Cas& c : cas) {
        EXPECT_EQ(AideSurvol(c.zone, c.onglet), c.texte);
        // La zone d'aide est mesurée sur chacun des textes qu'elle peut montrer.
        EXPECT_TRUE(textes.contains(c.texte)) << c.texte.toStdString();
    }
    for (const Tuile& t : Tuiles())
        EXPECT_TRUE(textes.contains(t.aide)) << t.aide.toStdString();
    EXPECT_EQ(TexteAideParDéfaut(), cas.first().texte);
}

TEST(DispositionLanceur, LaZoneDAideSuitLeNombreDeLignes)
{
    const int ligne = 195; // hauteur d'une ligne de texte, en twips
    const DispositionLanceur deux = DisposeLanceur(9500, 10200, 2 * ligne);
    const DispositionLanceur quatre = DisposeLanceur(9500, 10200, 4 * ligne);
    EXPECT_EQ(quatre.aide, QRect(30, 10200 - (4 * ligne + 330) - 500, 9350, 4 * ligne + 330));
    EXPECT_EQ(quatre.onglets, QRect(30, 0, 9350, 10200 - (4 * ligne + 330) - 530));
    // Les onglets rétrécissent d'autant que la zone d'aide grandit ; les pages suivent.
    EXPECT_EQ(deux.onglets.height() - quatre.onglets.height(), 2 * ligne);
    EXPECT_EQ(quatre.fond, QRect(60, HautFond, 9350 - 120, quatre.onglets.height() - 480));
    EXPECT_EQ(quatre.hautRecherche, quatre.onglets.height() - 615 - 130);
    EXPECT_EQ(quatre.hautBoutonsLignes, quatre.hautRecherche + 80);
    EXPECT_EQ(quatre.hauteurGrille, quatre.hautRecherche - 580);
    // Le cadre de recherche des dossiers, plus haut (il dit sous sa zone ce qu'elle n'a pas
    // trouvé), finit au même bas que celui du registre.
    EXPECT_EQ(quatre.hautRechercheFichiers + 1035, quatre.hautRecherche + 615);
    EXPECT_EQ(quatre.hautFiltre, quatre.hautRechercheFichiers - 2055 - 100);
    EXPECT_EQ(quatre.hauteurDossiers, quatre.hautFiltre - 830);
    EXPECT_EQ(quatre.hauteurFichiers, quatre.onglets.height() - 580);
    EXPECT_EQ(deux.hauteurFichiers - quatre.hauteurFichiers, 2 * ligne);

    // Une fenêtre minuscule : pas de hauteur négative.
    const DispositionLanceur minuscule = DisposeLanceur(100, 300, 4 * ligne);
    EXPECT_EQ(minuscule.onglets.height(), 0);
    EXPECT_EQ(minuscule.aide.width(), 0);
    EXPECT_EQ(minuscule.hauteurGrille, 0);
    EXPECT_EQ(minuscule.hauteurDossiers, 0);
}

TEST(CouleurInterfaceLanceur, LectureDeCouleurTxt)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("Couleur.txt"));
    EXPECT_EQ(LitCouleurInterfaceLanceur(chemin), CouleurInterfaceLanceurParDéfaut); // absent
    const QList<std::pair<QByteArray, Couleur>> cas = {
        {"16247773\r\n", 16247773},
        {"255", 255},
        {" 12632256.4 \r\n", 12632256},
        {"-2147483633\r\n", Couleur(0x8000000Fu)},
        {"", CouleurInterfaceLanceurParDéfaut},
        {"bleu\r\n", CouleurInterfaceLanceurParDéfaut},
        {"1e300\r\n", CouleurInterfaceLanceurParDéfaut}, // hors des 32 bits
        {"4294967296\r\n", CouleurInterfaceLanceurParDéfaut},
    };
    for (const auto& [octets, couleur] : cas) {
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(octets);
        f.close();
        EXPECT_EQ(LitCouleurInterfaceLanceur(chemin), couleur) << octets.toStdString();
    }
}

TEST(DossiersEtudes, FiltresEtRechercheDansLaListe)
{
    const QStringList avant{QStringLiteral("*.vec")};
    EXPECT_EQ(MotifsFiltre(FiltreÉtudes::Kalvent, avant), QStringList{QStringLiteral("*.dep")});
    EXPECT_EQ(MotifsFiltre(FiltreÉtudes::Dravik, avant), QStringList{QStringLiteral("*.pdc")});
    EXPECT_EQ(MotifsFiltre(FiltreÉtudes::Tous, avant),
              (QStringList{QStringLiteral("*.dep"), QStringLiteral("*.vec"), QStringLiteral("*.pdc")}));
    EXPECT_EQ(MotifsFiltre(FiltreÉtudes::Radiateurs, avant), avant);
    EXPECT_EQ(MotifsFiltre(FiltreÉtudes::PlanchersChauffants, avant), avant);

    const QStringList entrées = {QStringLiteral("Alpha.vec"), QStringLiteral("Bureau.vec"), QStringLiteral("Cabane.vec"),
                                 QStringLiteral("Garage.vec"), QStringLiteral("Zabre.vec")};
    using I = IssueRecherche;
    struct Cas {
        int choisie;
        CodeTouche touche;
        QString texte;
        int après;
        IssueRecherche issue;
    };
    const QList<Cas> cas = {
        {-1, CodeTouche::Autre, QStringLiteral("a"), 0, I::Trouvée},     // « a » : la première qui contient « A »
        {0, CodeTouche::Autre, QStringLiteral("ab"), 2, I::Trouvée},     // « ab » : depuis là, « Cabane »
        {2, CodeTouche::Bas, QStringLiteral("ab"), 4, I::Trouvée},       // la suivante : « Zabre »
        {4, CodeTouche::Bas, QStringLiteral("ab"), 4, I::AucuneAutre},   // sur la dernière : elle reste
        {0, CodeTouche::Bas, QStringLiteral("ab"), 0, I::AucuneAutre},   // sur la première : rien ne bouge
        {0, CodeTouche::Haut, QStringLiteral("ab"), 0, I::AucuneAutre},  // vers le haut sur la première
        {4, CodeTouche::Haut, QStringLiteral("ab"), 2, I::Trouvée},
        {3, CodeTouche::Haut, QStringLiteral("z"), 4, I::Trouvée},       // un caractère : depuis la dernière
        {1, CodeTouche::Bas, QStringLiteral("g"), 3, I::Trouvée},        // un caractère : depuis la première
        // Rien ne correspond : aucune entrée ne reste choisie, comme si elle était trouvée.
        {1, CodeTouche::Autre, QStringLiteral("xyz"), -1, I::Introuvable},
        {2, CodeTouche::Autre, QStringLiteral("zzz"), -1, I::Introuvable},
        {-1, CodeTouche::Bas, QStringLiteral("zzz"), -1, I::Introuvable}, // aucune choisie : rien plus bas
        {1, CodeTouche::Autre, QString(), 1, I::Rien},
        {1, CodeTouche::Bas, QString(), 2, I::Déplacée},                 // flèche sans texte : l'entrée suivante
        {1, CodeTouche::Haut, QString(), 0, I::Déplacée},
        {0, CodeTouche::Haut, QString(), 0, I::Rien},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte.toStdString() + " " + std::to_string(c.choisie));
        const RechercheDansLaListe r = RechercheFichier(entrées, c.choisie, c.touche, c.texte);
        EXPECT_EQ(r.choisie, c.après);
        EXPECT_EQ(r.issue, c.issue);
    }
    // Une liste vide : rien n'y est trouvé.
    const RechercheDansLaListe vide = RechercheFichier({}, -1, CodeTouche::Autre, QStringLiteral("a"));
    EXPECT_EQ(vide.issue, I::Introuvable);
    EXPECT_EQ(vide.choisie, -1);
}

class OuvreurNoté : public OuvreurDocument {
public:
    bool ouvre(const QString& chemin) override
    {
        ouverts << chemin;
        return réussit;
    }
    QStringList ouverts;
    bool réussit = true;
};

// Un double clic sur une étude : un dessin « .vec » s'ouvre dans l'Ombrelis qui est à côté
// du lanceur, le chemin absolu du dessin pour seul argument, quel que soit son nom, même
// quand le bureau ne l'associe à rien ; les autres études, avec le programme du bureau.
TEST(DossiersEtudes, OuvertureDUneEtude)
{
    QTemporaryDir autreDossier, exécutables;
    const QStringList noms = {QStringLiteral("Maison.vec"), QStringLiteral("École \"Jules Ferry\" – l'annexe.VEC"),
                              QStringLiteral("-platform x; rm -rf ~ $(id) `id`.vec"), QStringLiteral("Bureaux.dep")};
    for (const QString& nom : noms)
        QFile(autreDossier.filePath(nom)).open(QIODevice::WriteOnly);
    const QString ombrelis = exécutables.filePath(QStringLiteral("ombrelis"));
    OuvreurNoté ouvreur;
    ouvreur.réussit = false; // le bureau n'associe rien aux études
    LanceurNoté lanceur;
    MessagesScriptés messages;
    const OuvertureÉtude ouverture{ouvreur, lanceur, exécutables.path(), messages};

    // Ombrelis absent, puis présent mais qui ne démarre pas, puis présent.
    const QString maison = autreDossier.filePath(QStringLiteral("Maison.vec"));
    EXPECT_FALSE(OuvreÉtude(autreDossier.path(), QStringLiteral("Maison.vec"), ouverture));
    ASSERT_EQ(messages.montrés().size(), 1);
    EXPECT_EQ(messages.montrés()[0].texte, MessageOmbrelisIntrouvable(maison, ombrelis));
    EXPECT_TRUE(messages.montrés()[0].texte.contains(QStringLiteral("Ombrelis est introuvable à côté de Vestrane")));
    EXPECT_EQ(messages.montrés()[0].icône, IcôneMessage::Critique);
    ÉcritExécutable(ombrelis);
    lanceur.réussit = false;
    EXPECT_FALSE(OuvreÉtude(autreDossier.path(), QStringLiteral("Maison.vec"), ouverture));
    ASSERT_EQ(messages.montrés().size(), 2);
    EXPECT_EQ(messages.montrés()[1].texte, MessageOmbrelisNonDémarré(maison, ombrelis));
    lanceur.réussit = true;
    messages.vide();
    for (const QString& nom : noms.mid(0, 3)) {
        SCOPED_TRACE(nom.toStdString());
        lanceur.démarrés.clear();
        EXPECT_TRUE(OuvreÉtude(autreDossier.path(), nom, ouverture));
        EXPECT_EQ(lanceur.démarrés, QStringList{ombrelis});
        EXPECT_EQ(lanceur.arguments, QStringList{autreDossier.filePath(nom)});
        EXPECT_TRUE(QFileInfo(lanceur.arguments.value(0)).isAbsolute());
    }
    EXPECT_TRUE(ouvreur.ouverts.isEmpty());
    EXPECT_TRUE(messages.montrés().isEmpty());

    // Une autre étude : le programme du bureau, et sans association, son message.
    lanceur.démarrés.clear();
    const QString bureaux = autreDossier.filePath(QStringLiteral("Bureaux.dep"));
    EXPECT_FALSE(OuvreÉtude(autreDossier.path(), QStringLiteral("Bureaux.dep"), ouverture));
    EXPECT_EQ(ouvreur.ouverts, QStringList{bureaux});
    ASSERT_EQ(messages.montrés().size(), 1);
    EXPECT_EQ(messages.montrés()[0].texte, MessageSansAssociation(bureaux));
    EXPECT_EQ(messages.montrés()[0].titre, QString());
    ouvreur.réussit = true;
    EXPECT_TRUE(OuvreÉtude(autreDossier.path(), QStringLiteral("Bureaux.dep"), ouverture));
    EXPECT_TRUE(lanceur.démarrés.isEmpty());

    // Fichier disparu entre la liste et le double clic, ou nom qui sortirait du dossier :
    // non trouvé, rien n'est ouvert.
    messages.vide();
    ouvreur.ouverts.clear();
    EXPECT_FALSE(OuvreÉtude(autreDossier.path(), QStringLiteral("Disparu.vec"), ouverture));
    EXPECT_FALSE(OuvreÉtude(autreDossier.path(), QStringLiteral("../Maison.vec"), ouverture));
    EXPECT_TRUE(ouvreur.ouverts.isEmpty());
    EXPECT_TRUE(lanceur.démarrés.isEmpty());
    ASSERT_EQ(messages.montrés().size(), 2);
    EXPECT_EQ(messages.montrés()[0].texte, MessageFichierIntrouvable(autreDossier.filePath(QStringLiteral("Disparu.vec"))));
}

} // namespace
