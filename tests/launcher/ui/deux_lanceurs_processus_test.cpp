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
#include <QProcess>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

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

    QTemporaryDir programme, exécutables;
    LanceurMuet lanceur;
    OuvreurMuet ouvreur;

private:
    QByteArray m_ancien;
};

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
    enum class Question { Aucune, LaisserSupprimée, Recréer };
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
         Question::Recréer, a01B},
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
