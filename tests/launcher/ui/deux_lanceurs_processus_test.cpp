// Deux lanceurs Vestrane, deux vrais processus, sur le même dossier programme : A est ce
// programme d'essais relancé sur le seul cas `LanceurDeLAutreProcessus.Geste`, qui ouvre sa
// fenêtre, y fait un geste dans le registre (une date changée, une étude supprimée) par la
// souris et le clavier, et se ferme. B est la fenêtre de cet essai, qui montrait le
// registre d'avant et n'était pas active : un clic sur la mission de A-01 la rend active et
// édite A-01, telle que A l'a laissée, et les touches qui suivent y vont, tapées avant la
// relecture du registre qui suit l'activation ou après. Le registre tient A-01 une fois,
// avec la date de A et la mission de B ; une étude supprimée par A, que B a modifiée, ne part
// ni ne revient sans question.

#include "core/dossier_programme.h"
#include "core/messages.h"
#include "core/ui/messages_qt.h"
#include "core/ui/vue_grille.h"
#include "launcher/registre_etudes.h"
#include "launcher/tuiles.h"
#include "launcher/ui/fenetre_lanceur.h"
#include "launcher/ui/page_references.h"

#include "lanceur_essai.h"

#include "commun/gestes_personne.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace essai_deux_lanceurs_processus {

// Le geste que fait le lanceur A, donné par l'essai qui le lance : « date|<référence>|<date> »
// ou « supprime|<référence> ».
const char* const VariableGeste = "VESTRANE_ESSAI_GESTE_AUTRE_LANCEUR";

// Le registre, par référence décroissante (l'ordre de la grille, sous sa ligne blanche).
const QList<QStringList> Études = {
    {"A-04", "SCI Les Jardins de l'Orangerie – M. et Mme Dupont-Lefèvre",
     "Réhabilitation de la maison de maître, 12 rue des Tanneurs à Saint-Rémy-de-Provence",
     "Diagnostic, avant-projet et dimensionnement des émetteurs", "14/01/2026"},
    {"A-03", "Office public de l'habitat du Pays d'Aix",
     "Résidence « Les Pâquerettes » : 24 logements, remplacement des chaudières",
     "Dossier de consultation des entreprises", "09/01/2026"},
    {"A-02", "Communauté de communes du Haut-Verdon", "Gymnase intercommunal : plancher chauffant basse température",
     "Étude d'exécution", "07/01/2026"},
    {"A-01", "Mme Marie-Thérèse Lefèbvre-Dussautoy", "Extension d'une longère en pierre, séjour et deux chambres",
     "Avant-projet sommaire", "06/01/2026"},
    {"2025-117", "Syndicat des copropriétaires du Clos Sainte-Cécile",
     "Chaufferie collective au gaz : remplacement et équilibrage du réseau", "Diagnostic", "15/12/2025"},
};

// La ligne de la grille qui tient l'étude de cette référence (−1 sans elle), et combien de
// lignes la tiennent.
int LigneDe(Frm_Lanceur& f, const QString& référence, int* nombre = nullptr)
{
    const Grille& g = f.registre().grille();
    int trouvée = -1;
    if (nombre)
        *nombre = 0;
    for (int l = 1; l < g.lignes(); ++l)
        if (g.texte(l, 0) == référence) {
            if (trouvée < 0)
                trouvée = l;
            if (nombre)
                ++*nombre;
        }
    return trouvée;
}

QStringList Ligne(Frm_Lanceur& f, int l)
{
    return f.registre().grille().ligneTextes(l).mid(0, RegistreÉtudes::Colonnes);
}

void CliqueCase(Frm_Lanceur& f, int ligne, int colonne)
{
    VueGrille* vue = f.pageReferences()->vue();
    CliqueCommeLaPersonne(vue, vue->rectangleCellule(ligne, colonne).center());
}

void CliqueOnglet(Frm_Lanceur& f, Onglet o)
{
    QTabBar* barre = f.barreOnglets();
    CliqueCommeLaPersonne(barre, barre->tabRect(int(o)).center());
    ASSERT_EQ(f.ongletMontré(), o);
}

// Les études que le fichier du registre tient, relues comme un lanceur les relit.
QList<QStringList> ÉtudesDuFichier(const QString& chemin)
{
    RegistreÉtudes r;
    QString erreur;
    EXPECT_TRUE(r.chargeFichier(chemin, &erreur)) << erreur.toStdString();
    return r.études();
}

// Le lanceur A, dans son propre processus : son geste, puis sa fermeture.
TEST(LanceurDeLAutreProcessus, Geste)
{
    const QStringList geste = QString::fromUtf8(qgetenv(VariableGeste)).split(u'|');
    if (geste.size() < 2)
        GTEST_SKIP() << "le lanceur A des essais de deux lanceurs en processus : lancé par eux seuls";
    QTemporaryDir exécutables;
    MessagesScriptés messages;
    messages.prévoit(RéponseMessage::Oui); // la suppression demandée : Oui
    LanceurMuet lanceur;
    OuvreurMuet ouvreur;
    Frm_Lanceur a(ServicesLanceur{messages, lanceur, ouvreur, exécutables.path()});
    a.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&a));
    AttendsLeCalme();
    CliqueOnglet(a, Onglet::Références);
    const int l = LigneDe(a, geste[1]);
    ASSERT_GT(l, 0);
    const QString chemin = DossierProgramme::chemin(QStringLiteral("\\") + FichierRegistreÉtudes);
    if (geste[0] == QStringLiteral("date")) {
        CliqueCase(a, l, 4);
        TapeCommeLaPersonne(geste.value(2));
        FrappeCommeLaPersonne(Qt::Key_Return);
    } else {
        CliqueCase(a, l, 0);
        CliqueCommeLaPersonne(a.pageReferences()->boutonSupprimer(), a.pageReferences()->boutonSupprimer()->rect().center());
    }
    bool fait = false;
    for (const QStringList& é : ÉtudesDuFichier(chemin))
        if (é[0] == geste[1])
            fait = geste[0] == QStringLiteral("date") && é[4] == geste.value(2);
    EXPECT_TRUE(fait || (geste[0] == QStringLiteral("supprime") && LigneDe(a, geste[1]) < 0));
    EXPECT_TRUE(a.close());
}

// Le lanceur A qui reste ouvert, dans son propre processus : son geste (« case|<référence>|
// <colonne>|<texte> » ou « nouvelle|<référence>|<client> »), le marqueur « geste-fait » posé
// dans le dossier programme ; puis, le marqueur « relis » venu, il relit le registre (l'onglet
// quitté puis repris) et vérifie ce qu'il montre : `VariableNombre` études, dont celle de
// `VariableAttendue`, et le message de `VariableMessage` (aucun message quand elle est vide).
const char* const VariableGesteOuvert = "VESTRANE_ESSAI_GESTE_LANCEUR_OUVERT";
const char* const VariableNombre = "VESTRANE_ESSAI_NOMBRE";
const char* const VariableAttendue = "VESTRANE_ESSAI_ETUDE_ATTENDUE";
const char* const VariableMessage = "VESTRANE_ESSAI_MESSAGE_ATTENDU";

QString Marqueur(const QString& nom)
{
    return DossierProgramme::chemin(QStringLiteral("\\") + nom + QStringLiteral(".marque"));
}

void PoseMarqueur(const QString& nom)
{
    QFile f(Marqueur(nom));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

TEST(LanceurQuiResteOuvert, GestePuisRelecture)
{
    const QStringList geste = QString::fromUtf8(qgetenv(VariableGesteOuvert)).split(u'|');
    if (geste.size() < 3)
        GTEST_SKIP() << "le lanceur A des essais de deux lanceurs en processus : lancé par eux seuls";
    QTemporaryDir exécutables;
    MessagesScriptés messages;
    LanceurMuet lanceur;
    OuvreurMuet ouvreur;
    Frm_Lanceur a(ServicesLanceur{messages, lanceur, ouvreur, exécutables.path()});
    a.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&a));
    AttendsLeCalme();
    CliqueOnglet(a, Onglet::Références);
    if (geste[0] == QStringLiteral("case")) {
        const int l = LigneDe(a, geste[1]);
        ASSERT_GT(l, 0);
        CliqueCase(a, l, geste[2].toInt());
        TapeCommeLaPersonne(geste.value(3));
        FrappeCommeLaPersonne(Qt::Key_Return);
    } else {
        CliqueCase(a, 1, 0);
        TapeCommeLaPersonne(geste[1]);
        FrappeCommeLaPersonne(Qt::Key_Return);
        TapeCommeLaPersonne(geste[2]);
        FrappeCommeLaPersonne(Qt::Key_Return);
    }
    EXPECT_TRUE(messages.montrés().isEmpty()) << messages.textes().join(u'\n').toStdString();
    PoseMarqueur(QStringLiteral("geste-fait"));
    ASSERT_TRUE(QTest::qWaitFor([] { return QFile::exists(Marqueur(QStringLiteral("relis"))); }, 120000));

    CliqueOnglet(a, Onglet::Applications);
    CliqueOnglet(a, Onglet::Références);
    const QList<QStringList> études = a.registre().études();
    EXPECT_EQ(études.size(), qgetenv(VariableNombre).toInt());
    const QStringList attendue = QString::fromUtf8(qgetenv(VariableAttendue)).split(u'|');
    EXPECT_TRUE(études.contains(attendue)) << attendue.join(u'|').toStdString();
    const QString message = QString::fromUtf8(qgetenv(VariableMessage));
    if (message.isEmpty()) {
        EXPECT_TRUE(messages.montrés().isEmpty()) << messages.textes().join(u'\n').toStdString();
    } else {
        ASSERT_EQ(messages.montrés().size(), 1) << messages.textes().join(u'\n').toStdString();
        EXPECT_TRUE(messages.montrés()[0].texte.contains(message)) << messages.montrés()[0].texte.toStdString();
    }
    EXPECT_TRUE(a.close());
}

class DeuxLanceursEnProcessus : public testing::Test {
protected:
    void SetUp() override
    {
        m_ancien = qgetenv("OMBRELIS_DOSSIER");
        qputenv("OMBRELIS_DOSSIER", programme.path().toUtf8());
        QFile f(fichier());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(OctetsRegistre(Études));
    }
    void TearDown() override { qputenv("OMBRELIS_DOSSIER", m_ancien); }

    QString fichier() const { return programme.filePath(FichierRegistreÉtudes); }

    // Le lanceur A : ce programme relancé sur son seul cas, le geste donné.
    void lanceurA(const QString& geste)
    {
        QProcess a;
        QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
        environnement.insert(QString::fromLatin1(VariableGeste), geste);
        a.setProcessEnvironment(environnement);
        a.setProcessChannelMode(QProcess::MergedChannels);
        a.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=LanceurDeLAutreProcessus.Geste")});
        ASSERT_TRUE(a.waitForFinished(120000));
        const QByteArray sortie = a.readAll();
        ASSERT_EQ(a.exitStatus(), QProcess::NormalExit) << sortie.toStdString();
        ASSERT_EQ(a.exitCode(), 0) << sortie.toStdString();
        ASSERT_TRUE(sortie.contains("[  PASSED  ] 1 test")) << sortie.toStdString();
    }

    // Le lanceur A qui reste ouvert : démarré avec son geste et ce qu'il doit voir à la fin ;
    // rendu quand son geste est fait.
    std::unique_ptr<QProcess> démarreLanceurOuvert(const QString& geste, int nombre, const QStringList& attendue,
                                                   const QString& message)
    {
        QFile::remove(Marqueur(QStringLiteral("geste-fait")));
        QFile::remove(Marqueur(QStringLiteral("relis")));
        auto a = std::make_unique<QProcess>();
        QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
        environnement.insert(QString::fromLatin1(VariableGesteOuvert), geste);
        environnement.insert(QString::fromLatin1(VariableNombre), QString::number(nombre));
        environnement.insert(QString::fromLatin1(VariableAttendue), attendue.join(u'|'));
        environnement.insert(QString::fromLatin1(VariableMessage), message);
        a->setProcessEnvironment(environnement);
        a->setProcessChannelMode(QProcess::MergedChannels);
        a->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_filter=LanceurQuiResteOuvert.GestePuisRelecture")});
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return QFile::exists(Marqueur(QStringLiteral("geste-fait"))) || a->state() == QProcess::NotRunning; },
            120000));
        EXPECT_TRUE(QFile::exists(Marqueur(QStringLiteral("geste-fait")))) << a->readAll().toStdString();
        return a;
    }
    // Le lanceur A relit, vérifie ce qu'il montre et se ferme.
    static void finisLanceurOuvert(QProcess& a)
    {
        PoseMarqueur(QStringLiteral("relis"));
        ASSERT_TRUE(a.waitForFinished(120000));
        const QByteArray sortie = a.readAll();
        ASSERT_EQ(a.exitCode(), 0) << sortie.toStdString();
        ASSERT_TRUE(sortie.contains("[  PASSED  ] 1 test")) << sortie.toStdString();
    }

    QTemporaryDir programme, exécutables;
    LanceurMuet lanceur;
    OuvreurMuet ouvreur;

private:
    QByteArray m_ancien;
};

// Le registre d'un mois de bureau : 50 études aux longs noms.
QList<QStringList> RegistreDuMois()
{
    const QStringList clients = {"Commune de Villeneuve-lès-Avignon",
                                 "SCI Les Jardins de l'Orangerie – M. et Mme Dupont-Lefèvre",
                                 "Office public de l'habitat du Pays d'Aix", "Communauté de communes du Haut-Verdon",
                                 "Mme Marie-Thérèse Lefèbvre-Dussautoy",
                                 "Syndicat des copropriétaires du Clos Sainte-Cécile",
                                 "Clinique vétérinaire des Trois Vallées"};
    const QStringList affaires = {"Groupe scolaire Jean-Moulin : remplacement de la chaufferie",
                                  "Réhabilitation de la maison de maître, 12 rue des Tanneurs",
                                  "Résidence « Les Pâquerettes » : 24 logements",
                                  "Gymnase intercommunal : plancher chauffant basse température",
                                  "Extension d'une longère en pierre, séjour et deux chambres"};
    const QStringList missions = {"Avant-projet sommaire", "Diagnostic", "Dossier de consultation des entreprises",
                                  "Étude d'exécution", "Déperditions et plancher chauffant"};
    QList<QStringList> études;
    for (int i = 50; i >= 1; --i)
        études << QStringList{QStringLiteral("E26-%1").arg(i, 3, 10, QLatin1Char('0')), clients[i % clients.size()],
                              affaires[i % affaires.size()] + QStringLiteral(", lot %1").arg(i),
                              missions[i % missions.size()],
                              QStringLiteral("%1/%2/2026").arg(1 + i % 28, 2, 10, QLatin1Char('0')).arg(1 + i % 12, 2, 10, QLatin1Char('0'))};
    return études;
}

TEST_F(DeuxLanceursEnProcessus, LeClicEditeLEtudeQueLAutreAChangee)
{
    const QString mission = QStringLiteral("Dossier de consultation des entreprises et suivi de chantier");
    const QString dateA = QStringLiteral("12/02/2026");
    const QStringList a01 = Études[3];
    QStringList a01A = a01;
    a01A[4] = dateA;
    QStringList a01AB = a01A;
    a01AB[3] = mission;
    QStringList a01B = a01;
    a01B[3] = mission;
    enum class Question { Aucune, LaisserSupprimée, Garder };
    const struct {
        const char* nom;
        QString gesteA;
        bool avantRelecture;   // B tape avant la relecture qui suit l'activation
        Question question;     // la question posée à B, et sa réponse
        QStringList attendue;  // A-01 dans le registre à la fin (vide : absente)
    } cas[] = {
        {"A change la date ; B tape la mission après la relecture", "date|A-01|" + dateA, false, Question::Aucune, a01AB},
        {"A change la date ; B tape la mission dans la demi-seconde", "date|A-01|" + dateA, true, Question::Aucune, a01AB},
        {"A supprime A-01 ; B a tapé sa mission dans la demi-seconde, la laisse supprimée", "supprime|A-01", true,
         Question::LaisserSupprimée, {}},
        {"A supprime A-01 ; B a tapé sa mission dans la demi-seconde, la garde (Entrée)", "supprime|A-01", true,
         Question::Garder, a01B},
        {"A supprime A-01 ; B relit avant de taper : rien n'est choisi", "supprime|A-01", false, Question::Aucune, {}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        {
            QFile f(fichier());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(OctetsRegistre(Études));
        }
        MessagesScriptés messages;
        auto b = std::make_unique<Frm_Lanceur>(ServicesLanceur{messages, lanceur, ouvreur, exécutables.path()});
        b->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(b.get()));
        AttendsLeCalme();
        CliqueOnglet(*b, Onglet::Références);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !b->relectureEnAttente(); }));
        // La personne passe au lanceur A (ici, une fenêtre de ce processus qui devient active à
        // la place de B), qui fait son geste dans son processus et se ferme.
        QWidget ailleurs;
        ailleurs.setGeometry(b->geometry().translated(40, 40));
        ailleurs.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&ailleurs));
        CliqueCommeLaPersonne(&ailleurs, ailleurs.rect().center());
        ASSERT_FALSE(b->isActiveWindow());
        lanceurA(c.gesteA);
        if (HasFatalFailure())
            return;

        // B montre encore A-01 telle qu'elle était ; un clic sur sa mission.
        const int l = LigneDe(*b, QStringLiteral("A-01"));
        ASSERT_EQ(Ligne(*b, l), a01);
        CliqueCase(*b, l, 3);
        ASSERT_TRUE(b->isActiveWindow());
        PageReferences* page = b->pageReferences();
        QLineEdit* éditeur = page->éditeur();
        ASSERT_TRUE(éditeur->isVisible());
        ASSERT_EQ(QApplication::focusWidget(), éditeur);
        if (c.avantRelecture) {
            ASSERT_TRUE(b->relectureEnAttente());
            TapeCommeLaPersonne(mission);
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return !b->relectureEnAttente(); }));
        QApplication::processEvents();
        const Grille& g = b->registre().grille();
        int nombre = 0;
        const int lAprès = LigneDe(*b, QStringLiteral("A-01"), &nombre);
        if (c.gesteA.startsWith(QStringLiteral("date"))) {
            // L'étude que B montrait, avec la date de A ; l'éditeur sur sa mission, le clavier à lui.
            ASSERT_EQ(nombre, 1);
            EXPECT_EQ(g.ligneCourante(), lAprès);
            EXPECT_EQ(g.colonneCourante(), 3);
            EXPECT_EQ(Ligne(*b, lAprès)[4], dateA);
            EXPECT_TRUE(éditeur->isVisible());
            EXPECT_EQ(éditeur->geometry().topLeft(), page->vue()->rectangleCellule(lAprès, 3).topLeft());
            EXPECT_EQ(QApplication::focusWidget(), éditeur);
        } else if (c.avantRelecture) {
            // Tapée ici : gardée jusqu'à sa validation, qui demande.
            ASSERT_EQ(nombre, 1);
            EXPECT_EQ(Ligne(*b, lAprès), a01B);
            EXPECT_EQ(QApplication::focusWidget(), éditeur);
        } else {
            // Rien n'y avait été tapé : partie, rien n'est choisi, la frappe ne va dans aucune étude.
            EXPECT_EQ(nombre, 0);
            EXPECT_FALSE(b->registre().ligneChoisie());
            EXPECT_FALSE(éditeur->isVisible());
        }
        if (!c.avantRelecture)
            TapeCommeLaPersonne(mission);
        if (c.question == Question::LaisserSupprimée)
            messages.prévoit(RéponseMessage::Non);
        FrappeCommeLaPersonne(Qt::Key_Return);

        // Le registre tient A-01 une fois au plus, telle qu'attendue, et B montre le registre.
        QList<QStringList> attendues = Études;
        if (c.attendue.isEmpty())
            attendues.removeAt(3);
        else
            attendues[3] = c.attendue;
        EXPECT_EQ(ÉtudesDuFichier(fichier()), attendues);
        EXPECT_EQ(b->registre().études(), attendues);
        if (c.question == Question::Aucune) {
            EXPECT_TRUE(messages.montrés().isEmpty()) << messages.textes().join(u'\n').toStdString();
        } else {
            ASSERT_EQ(messages.montrés().size(), 1);
            const MessageMontré& m = messages.montrés()[0];
            EXPECT_EQ(m.boutons, BoutonsMessage::OuiNon);
            EXPECT_TRUE(m.texte.startsWith(QStringLiteral("L'étude « A-01 – Mme Marie-Thérèse Lefèbvre-Dussautoy – "
                                                          "Extension d'une longère en pierre, séjour et deux chambres » a "
                                                          "été supprimée par un autre programme")))
                << m.texte.toStdString();
            EXPECT_TRUE(m.texte.contains(QStringLiteral("La garder, avec ce qui a été changé ici ? (Non la laisse "
                                                        "supprimée.)")))
                << m.texte.toStdString();
        }
        EXPECT_TRUE(b->close());
        EXPECT_EQ(ÉtudesDuFichier(fichier()), attendues);
    }
}

} // namespace essai_deux_lanceurs_processus

namespace essai_deux_lanceurs_processus {

// Deux lanceurs sur le registre de 50 études, la même case : le lanceur 1 (celui de cet
// essai) y tape un texte sans le valider ; le lanceur 2 (un autre processus) en tape un autre
// dans la même case et le valide ; le lanceur 1, redevenu actif, valide. La question dit un
// texte changé des deux côtés et nomme les deux textes ; Oui (Entrée) garde celui du lanceur
// 1, Non celui du lanceur 2 ; aucune des deux réponses ne supprime l'étude : le registre
// garde ses 50 études, et le lanceur 2, qui relit, les montre toutes, sans un mot.
TEST_F(DeuxLanceursEnProcessus, LaMemeCaseDansLesDeux)
{
    const QList<QStringList> départ = RegistreDuMois();
    const struct {
        const char* nom;
        int colonne;
        QString texte1, texte2;
        std::optional<RéponseMessage> réponse; // sans réponse : Entrée (« Annuler »)
        const char* nomTexte;
    } cas[] = {
        {"la mission, Entrée", 3, QStringLiteral("Avant-projet détaillé et suivi de chantier"),
         QStringLiteral("Dossier de consultation des entreprises, lots 1 à 4"), std::nullopt, "sa mission"},
        {"la mission, Non", 3, QStringLiteral("Avant-projet détaillé et suivi de chantier"),
         QStringLiteral("Dossier de consultation des entreprises, lots 1 à 4"), RéponseMessage::Non, "sa mission"},
        {"le client, Oui", 1, QStringLiteral("Mairie de Villeneuve-lès-Avignon, services techniques"),
         QStringLiteral("Commune de Villeneuve-lès-Avignon – M. le Maire"), RéponseMessage::Oui, "son client"},
        {"la référence, Non", 0, QStringLiteral("E26-027-A"), QStringLiteral("E26-027-B"), RéponseMessage::Non,
         "sa référence"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        {
            QFile f(fichier());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(OctetsRegistre(départ));
        }
        const QStringList e027 = départ[50 - 27];
        ASSERT_EQ(e027[0], QStringLiteral("E26-027"));
        // Ce que le fichier tient ensuite : le texte d'ici pour Oui, celui de l'autre lanceur
        // pour Non et pour Entrée (« Annuler » n'écrit rien) ; le lanceur 1 garde dans sa grille
        // le texte tapé ici, sauf pour Non.
        QStringList attendue = e027;
        attendue[c.colonne] = c.réponse == RéponseMessage::Oui ? c.texte1 : c.texte2;
        QStringList dansLaGrille = e027;
        dansLaGrille[c.colonne] = c.réponse == RéponseMessage::Non ? c.texte2 : c.texte1;

        MessagesScriptés messages;
        auto un = std::make_unique<Frm_Lanceur>(ServicesLanceur{messages, lanceur, ouvreur, exécutables.path()});
        un->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(un.get()));
        AttendsLeCalme();
        CliqueOnglet(*un, Onglet::Références);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !un->relectureEnAttente(); }));
        // Le lanceur 1 : le texte tapé dans la case, pas validé.
        const int l = LigneDe(*un, QStringLiteral("E26-027"));
        ASSERT_GT(l, 0);
        CliqueCase(*un, l, c.colonne);
        QLineEdit* éditeur = un->pageReferences()->éditeur();
        ASSERT_EQ(QApplication::focusWidget(), éditeur);
        TapeCommeLaPersonne(c.texte1);
        // La personne passe au lanceur 2, qui tape l'autre texte dans la même case et le valide.
        QWidget ailleurs;
        ailleurs.setGeometry(un->geometry().translated(40, 40));
        ailleurs.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&ailleurs));
        CliqueCommeLaPersonne(&ailleurs, ailleurs.rect().center());
        ASSERT_FALSE(un->isActiveWindow());
        std::unique_ptr<QProcess> deux = démarreLanceurOuvert(
            QStringLiteral("case|E26-027|%1|%2").arg(c.colonne).arg(c.texte2), 50, attendue, QString());
        if (HasFatalFailure())
            return;
        QStringList deDeux = e027;
        deDeux[c.colonne] = c.texte2;
        EXPECT_TRUE(ÉtudesDuFichier(fichier()).contains(deDeux));

        // De retour au lanceur 1, par un clic sur la case qu'il éditait : la relecture garde le
        // texte tapé ici, sans rien demander.
        ailleurs.hide();
        CliqueCase(*un, l, c.colonne);
        ASSERT_TRUE(un->isActiveWindow());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !un->relectureEnAttente(); }));
        QApplication::processEvents();
        EXPECT_EQ(éditeur->text(), c.texte1);
        EXPECT_EQ(QApplication::focusWidget(), éditeur);
        EXPECT_TRUE(messages.montrés().isEmpty()) << messages.textes().join(u'\n').toStdString();

        // Entrée valide : la question, puis la réponse.
        if (c.réponse)
            messages.prévoit(*c.réponse);
        FrappeCommeLaPersonne(Qt::Key_Return);
        ASSERT_EQ(messages.montrés().size(), 1) << messages.textes().join(u'\n').toStdString();
        const MessageMontré& m = messages.montrés()[0];
        EXPECT_EQ(m.texte, QStringLiteral("L'étude « %1 – %2 – %3 » a été modifiée aussi par un autre programme pendant "
                                          "qu'elle était modifiée ici : %4 vaut « %5 » pour l'autre programme et « %6 » "
                                          "ici.\n\nGarder « %6 », ce qui a été tapé ici ? (Non garde « %5 » ; Annuler "
                                          "n'écrit rien, et ce qui a été tapé ici reste à valider.)")
                               .arg(e027[0], e027[1], e027[2], QString::fromUtf8(c.nomTexte), c.texte2, c.texte1));
        EXPECT_EQ(m.boutons, BoutonsMessage::OuiNonAnnulerDéfautAnnuler);
        EXPECT_EQ(m.titre, QStringLiteral("Vestrane"));

        // 50 études, l'une avec le texte choisi, dans le fichier ; le lanceur 1 garde ce qui a
        // été tapé tant que rien n'est choisi.
        const QList<QStringList> fichierAprès = ÉtudesDuFichier(fichier());
        EXPECT_EQ(fichierAprès.size(), 50);
        EXPECT_TRUE(fichierAprès.contains(attendue));
        EXPECT_EQ(un->registre().études().size(), 50);
        EXPECT_TRUE(un->registre().études().contains(dansLaGrille));
        // Le lanceur 2 relit : les 50 études, sans un mot.
        finisLanceurOuvert(*deux);
        if (!c.réponse) {
            // Entrée a gardé les deux textes : la fermeture redemande, puis dit que le registre
            // n'est pas enregistré ; Non garde le lanceur ouvert, le fichier intact.
            messages.prévoit(RéponseMessage::Annuler);
            messages.prévoit(RéponseMessage::Non);
            EXPECT_FALSE(un->close());
            ASSERT_EQ(messages.montrés().size(), 3) << messages.textes().join(u'\n').toStdString();
            EXPECT_TRUE(messages.montrés()[2].texte.startsWith(
                QStringLiteral("Le registre des études n'a pas pu être enregistré.\nUn texte a été changé ici et par "
                               "un autre lanceur, et la question qui demandait lequel garder a été annulée.")))
                << messages.montrés()[2].texte.toStdString();
            EXPECT_EQ(ÉtudesDuFichier(fichier()), fichierAprès);
            // Oui à la question suivante : le texte d'ici est écrit.
            messages.vide();
            messages.prévoit(RéponseMessage::Oui);
            EXPECT_TRUE(un->close());
            EXPECT_TRUE(ÉtudesDuFichier(fichier()).contains(dansLaGrille));
            EXPECT_EQ(ÉtudesDuFichier(fichier()).size(), 50);
            continue;
        }
        EXPECT_TRUE(un->close());
        EXPECT_EQ(ÉtudesDuFichier(fichier()), fichierAprès);
        EXPECT_EQ(messages.montrés().size(), 1);
    }
}

// La même référence tapée dans deux lanceurs, pour deux études différentes : les deux restent,
// et chaque lanceur le dit quand la seconde lui arrive, le lanceur 1 à sa validation, le
// lanceur 2 à sa relecture.
TEST_F(DeuxLanceursEnProcessus, LaMemeReferenceDansLesDeux)
{
    const QList<QStringList> départ = RegistreDuMois();
    {
        QFile f(fichier());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(OctetsRegistre(départ));
    }
    const QStringList deUn = {"E26-058", "Office public de l'habitat du Pays d'Aix", "", "", ""};
    const QStringList deDeux = {"E26-058", "SCI Les Tanneurs – M. Roux", "", "", ""};
    MessagesScriptés messages;
    auto un = std::make_unique<Frm_Lanceur>(ServicesLanceur{messages, lanceur, ouvreur, exécutables.path()});
    un->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(un.get()));
    AttendsLeCalme();
    CliqueOnglet(*un, Onglet::Références);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !un->relectureEnAttente(); }));
    QWidget ailleurs;
    ailleurs.setGeometry(un->geometry().translated(40, 40));
    ailleurs.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ailleurs));
    CliqueCommeLaPersonne(&ailleurs, ailleurs.rect().center());
    std::unique_ptr<QProcess> deux = démarreLanceurOuvert(QStringLiteral("nouvelle|%1|%2").arg(deDeux[0], deDeux[1]), 52,
                                                          deUn, QStringLiteral("ont la référence « E26-058 »"));
    if (HasFatalFailure())
        return;

    // Le lanceur 1 : l'étude nouvelle dans sa ligne blanche, la référence validée, puis le client.
    ailleurs.hide();
    CliqueCase(*un, 1, 0);
    ASSERT_TRUE(un->isActiveWindow());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !un->relectureEnAttente(); }));
    ASSERT_EQ(QApplication::focusWidget(), un->pageReferences()->éditeur());
    TapeCommeLaPersonne(deUn[0]);
    FrappeCommeLaPersonne(Qt::Key_Return);
    ASSERT_EQ(messages.montrés().size(), 1) << messages.textes().join(u'\n').toStdString();
    EXPECT_EQ(messages.montrés()[0].texte,
              QStringLiteral("Deux études du registre ont la référence « E26-058 » :\n« E26-058 »\n« E26-058 – SCI Les "
                             "Tanneurs – M. Roux »\n\nToutes sont gardées. Si ce ne sont pas les mêmes études, changez la "
                             "référence de l'une d'elles."));
    TapeCommeLaPersonne(deUn[1]);
    FrappeCommeLaPersonne(Qt::Key_Return);
    EXPECT_EQ(messages.montrés().size(), 1) << messages.textes().join(u'\n').toStdString();

    const QList<QStringList> fichierAprès = ÉtudesDuFichier(fichier());
    EXPECT_EQ(fichierAprès.size(), 52);
    EXPECT_TRUE(fichierAprès.contains(deUn));
    EXPECT_TRUE(fichierAprès.contains(deDeux));
    finisLanceurOuvert(*deux);
    EXPECT_TRUE(un->close());
}

} // namespace essai_deux_lanceurs_processus

namespace essai_deux_lanceurs_processus {

// Les vraies boîtes de message du lanceur, chacune lue puis répondue par Entrée, comme une
// personne qui ne fait que valider.
class EntréeAuxBoîtes {
public:
    struct Vue {
        QString texte;
        QString défaut; // le bouton qu'Entrée presse
    };

    EntréeAuxBoîtes()
    {
        m_minuterie.setInterval(10);
        QObject::connect(&m_minuterie, &QTimer::timeout, [this] {
            auto* boîte = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!boîte || !boîte->isVisible() || boîte == m_répondue)
                return;
            m_répondue = boîte;
            m_vues << Vue{boîte->text(), boîte->defaultButton() ? boîte->defaultButton()->text() : QString()};
            QApplication::setActiveWindow(boîte);
            QApplication::processEvents();
            QWidget* focus = QApplication::focusWidget();
            QTest::keyClick(focus && boîte->isAncestorOf(focus) ? focus : boîte, Qt::Key_Return);
        });
        m_minuterie.start();
    }
    const QList<Vue>& vues() const { return m_vues; }
    QStringList textes() const
    {
        QStringList t;
        for (const Vue& v : m_vues)
            t << v.texte;
        return t;
    }
    void vide() { m_vues.clear(); }

private:
    QTimer m_minuterie;
    QPointer<QMessageBox> m_répondue;
    QList<Vue> m_vues;
};

// Une étude peu remplie (sa référence, son client, sa date) dans le registre de 50 études,
// que les deux lanceurs changent : le lanceur 1 (celui de cet essai, aux vraies boîtes de
// message, répondues par Entrée) y tape un texte sans le valider ; le lanceur 2 (un autre
// processus) change sa référence et l'écrit ; le lanceur 1, redevenu actif, valide.
// - Le client tapé ici : l'étude reste une, avec la référence du lanceur 2 et le client
//   d'ici, sans une question, dans les deux lanceurs.
// - Une autre référence tapée ici : la question nomme les deux références, Entrée
//   (« Annuler ») n'écrit rien ; changer d'onglet ne la repose pas ; la fermeture la repose,
//   puis demande s'il faut fermer en perdant le registre : Entrée (Non) laisse le lanceur
//   ouvert, la référence tapée dans sa grille.
TEST_F(DeuxLanceursEnProcessus, EtudePeuRemplieDansLesDeux)
{
    QList<QStringList> départ = RegistreDuMois();
    const QStringList e058 = {"E26-058", "Office public de l'habitat du Pays d'Aix", "", "", "12/03/2026"};
    départ.prepend(e058);
    const QString référence2 = QStringLiteral("E26-059");
    const struct {
        const char* nom;
        int colonne;  // la case que le lanceur 1 change
        QString texte1;
        QStringList fichier; // l'étude dans le fichier à la fin
    } cas[] = {
        {"le client ici, la référence dans le lanceur 2", 1, QStringLiteral("SCI Les Tanneurs – M. et Mme Roux"),
         {référence2, "SCI Les Tanneurs – M. et Mme Roux", "", "", e058[4]}},
        {"la référence des deux côtés", 0, QStringLiteral("E26-060"), {référence2, e058[1], "", "", e058[4]}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        {
            QFile f(fichier());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(OctetsRegistre(départ));
        }
        QStringList dansLaGrille = e058;
        dansLaGrille[0] = référence2;
        dansLaGrille[c.colonne] = c.texte1;
        const bool mêmeCase = c.colonne == 0;

        MessagesQt boîtes;
        auto un = std::make_unique<Frm_Lanceur>(ServicesLanceur{boîtes, lanceur, ouvreur, exécutables.path()});
        un->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(un.get()));
        AttendsLeCalme();
        CliqueOnglet(*un, Onglet::Références);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !un->relectureEnAttente(); }));
        const int l = LigneDe(*un, e058[0]);
        ASSERT_GT(l, 0);
        CliqueCase(*un, l, c.colonne);
        QLineEdit* éditeur = un->pageReferences()->éditeur();
        ASSERT_EQ(QApplication::focusWidget(), éditeur);
        TapeCommeLaPersonne(c.texte1);
        QWidget ailleurs;
        ailleurs.setGeometry(un->geometry().translated(40, 40));
        ailleurs.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&ailleurs));
        CliqueCommeLaPersonne(&ailleurs, ailleurs.rect().center());
        ASSERT_FALSE(un->isActiveWindow());
        std::unique_ptr<QProcess> deux = démarreLanceurOuvert(QStringLiteral("case|%1|0|%2").arg(e058[0], référence2),
                                                              51, c.fichier, QString());
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(ÉtudesDuFichier(fichier()).contains(QStringList{référence2, e058[1], "", "", e058[4]}));

        // De retour au lanceur 1 : la relecture garde l'étude sur sa ligne, avec la référence du
        // lanceur 2, et le texte tapé ici ; Entrée le valide.
        ailleurs.hide();
        EntréeAuxBoîtes entrée;
        CliqueCase(*un, l, c.colonne);
        ASSERT_TRUE(un->isActiveWindow());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !un->relectureEnAttente(); }));
        QApplication::processEvents();
        EXPECT_EQ(un->registre().études().size(), 51);
        EXPECT_EQ(Ligne(*un, l)[4], e058[4]);
        if (!mêmeCase) {
            EXPECT_EQ(Ligne(*un, l)[0], référence2);
            EXPECT_EQ(LigneDe(*un, e058[0]), -1);
        }
        EXPECT_EQ(éditeur->text(), c.texte1);
        FrappeCommeLaPersonne(Qt::Key_Return);
        QApplication::processEvents();

        QList<QStringList> attendues = départ;
        attendues[0] = c.fichier;
        EXPECT_EQ(ÉtudesDuFichier(fichier()), attendues);
        if (!mêmeCase) {
            EXPECT_TRUE(entrée.vues().isEmpty()) << entrée.textes().join(u'\n').toStdString();
            EXPECT_EQ(un->registre().études(), attendues);
            finisLanceurOuvert(*deux);
            EXPECT_TRUE(un->close());
            EXPECT_EQ(ÉtudesDuFichier(fichier()), attendues);
            continue;
        }
        // Le même texte changé des deux côtés : la question nomme les deux références.
        ASSERT_EQ(entrée.vues().size(), 1) << entrée.textes().join(u'\n').toStdString();
        EXPECT_EQ(entrée.vues()[0].texte,
                  QStringLiteral("L'étude « E26-058 – Office public de l'habitat du Pays d'Aix » a été modifiée aussi "
                                 "par un autre programme pendant qu'elle était modifiée ici : sa référence vaut "
                                 "« E26-059 » pour l'autre programme et « E26-060 » ici.\n\nGarder « E26-060 », ce "
                                 "qui a été tapé ici ? (Non garde « E26-059 » ; Annuler n'écrit rien, et ce qui a "
                                 "été tapé ici reste à valider.)"));
        EXPECT_EQ(entrée.vues()[0].défaut, QStringLiteral("Annuler"));
        EXPECT_EQ(LigneDe(*un, c.texte1), l);
        // Les onglets passés : rien n'est redemandé.
        CliqueOnglet(*un, Onglet::Dossiers);
        CliqueOnglet(*un, Onglet::Applications);
        CliqueOnglet(*un, Onglet::Références);
        EXPECT_EQ(entrée.vues().size(), 1) << entrée.textes().join(u'\n').toStdString();
        finisLanceurOuvert(*deux);

        // Fermer : la question revient (Entrée : « Annuler »), puis celle de la fermeture, dont
        // Entrée (Non) laisse le lanceur ouvert, avec la référence tapée ici.
        entrée.vide();
        EXPECT_FALSE(un->close());
        ASSERT_EQ(entrée.vues().size(), 2) << entrée.textes().join(u'\n').toStdString();
        EXPECT_TRUE(entrée.vues()[1].texte.startsWith(
            QStringLiteral("Le registre des études n'a pas pu être enregistré.\nUn texte a été changé ici et par "
                           "un autre lanceur")))
            << entrée.vues()[1].texte.toStdString();
        EXPECT_TRUE(entrée.vues()[1].texte.endsWith(
            QStringLiteral("Fermer quand même le lanceur ? Les changements du registre seront perdus.")));
        EXPECT_EQ(entrée.vues()[1].défaut, QStringLiteral("Non"));
        EXPECT_TRUE(un->isVisible());
        EXPECT_EQ(Ligne(*un, l), dansLaGrille);
        EXPECT_EQ(ÉtudesDuFichier(fichier()), attendues);
    }
}

} // namespace essai_deux_lanceurs_processus
