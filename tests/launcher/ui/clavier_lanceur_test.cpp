// Vestrane au clavier seul, dans la vraie fenêtre du lanceur et sa boucle d'événements : la
// fenêtre rendue active, plus aucun clic.
// - Ctrl + Tab passe à l'onglet suivant, Ctrl + Majuscule + Tab au précédent, de la zone de
//   recherche comme de l'éditeur d'une case ;
// - dans la liste des dossiers d'études, Entrée et l'espace ouvrent le fichier choisi, comme
//   le double clic, et Entrée dans la zone de recherche celui qu'elle a trouvé ;
// - Entrée ou Tab dans la date d'une étude mène à la première case de l'étude suivante :
//   rien n'est inséré, aucune étude ne bouge ;
// - les boutons que la souris atteint, le clavier aussi : les tuiles des applications,
//   « Insérer une ligne » et « supprimer une ligne ».
//
// Sans serveur X, les touches passent par la boucle d'événements ; sous Openbox et IceWM, sur
// un serveur X virtuel de 1366 × 768 (ClavierVestrane.*.Openbox, .IceWM), ce sont les vraies
// touches du serveur (XTest), qui vont à la fenêtre que le gestionnaire a rendue active.

#include "core/messages.h"
#include "core/processus.h"
#include "core/ui/vue_grille.h"
#include "launcher/dossiers_etudes.h"
#include "launcher/registre_etudes.h"
#include "launcher/tuiles.h"
#include "launcher/ui/fenetre_lanceur.h"
#include "launcher/ui/page_applications.h"
#include "launcher/ui/page_dossiers.h"
#include "launcher/ui/page_references.h"

#include "lanceur_essai.h"

#include "commun/gestes_personne.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace essai_clavier_vestrane {

// Le registre, par référence décroissante (l'ordre de la grille, sous sa ligne blanche).
const QList<QStringList> Études = {
    {"2026-005", "SCI Les Jardins de l'Orangerie – M. et Mme Dupont-Lefèvre",
     "Réhabilitation de la maison de maître, 12 rue des Tanneurs à Saint-Rémy-de-Provence",
     "Diagnostic, avant-projet et dimensionnement des émetteurs", "14/01/2026"},
    {"2026-004", "Office public de l'habitat du Pays d'Aix",
     "Résidence « Les Pâquerettes » : 24 logements, remplacement des chaudières",
     "Dossier de consultation des entreprises", "09/01/2026"},
    {"2026-003", "Communauté de communes du Haut-Verdon", "Gymnase intercommunal : plancher chauffant basse température",
     "Étude d'exécution", "07/01/2026"},
    {"2026-002", "Clinique vétérinaire des Trois Vallées", "Locaux de soins et chenil : radiateurs et eau chaude sanitaire",
     "Avant-projet sommaire", "06/01/2026"},
    {"2026-001", "Mme Marie-Thérèse Lefèbvre-Dussautoy", "Extension d'une longère en pierre, séjour et deux chambres",
     "Déperditions et plancher chauffant", ""},
};

const QStringList NomsDesDossiers = {
    QStringLiteral("2025-117 Clos Sainte-Cécile, chaufferie collective.dep"),
    QStringLiteral("2026-001 Longère Lefèbvre-Dussautoy, déperditions.dep"),
    QStringLiteral("2026-003 Gymnase du Haut-Verdon, plancher chauffant.dep"),
    QStringLiteral("2026-005 Maison de maître Dupont-Lefèvre, rue des Tanneurs.dep"),
};

// Ce que le lanceur démarre et ouvre, noté.
struct LanceurNoté : LanceurProcessus {
    QStringList démarrés;
    bool démarre(const QString& programme, const QStringList&, const QString&) override
    {
        démarrés << QFileInfo(programme).fileName();
        return true;
    }
};
struct OuvreurNoté : OuvreurDocument {
    QStringList ouverts;
    bool ouvre(const QString& chemin) override
    {
        ouverts << QFileInfo(chemin).fileName();
        return true;
    }
};

class ClavierVestrane : public testing::Test {
protected:
    void SetUp() override
    {
        m_ancien = qgetenv("OMBRELIS_DOSSIER");
        qputenv("OMBRELIS_DOSSIER", programme.path().toUtf8());
        écrit(FichierRegistreÉtudes, OctetsRegistre(Études));
        QDir().mkpath(programme.filePath(QStringLiteral("Dossiers")));
        for (const QString& nom : NomsDesDossiers)
            écrit(QStringLiteral("Dossiers/") + nom, "x");
        fenêtre = std::make_unique<Frm_Lanceur>(ServicesLanceur{messages, lanceur, ouvreur, exécutables.path()});
        fenêtre->move(0, 0);
        fenêtre->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenêtre.get()));
        AttendsLeCalme();
        // La fenêtre active, comme le gestionnaire la rend à un programme qui s'ouvre ; puis le
        // clavier seul.
        fenêtre->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return fenêtre->isActiveWindow(); }, 5000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !fenêtre->relectureEnAttente(); }));
    }
    void TearDown() override
    {
        fenêtre.reset();
        qputenv("OMBRELIS_DOSSIER", m_ancien);
    }

    void écrit(const QString& nom, const QByteArray& octets) const
    {
        QFile f(programme.filePath(nom));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(octets);
    }
    QList<QStringList> étudesDuFichier() const
    {
        RegistreÉtudes r;
        EXPECT_TRUE(r.chargeFichier(programme.filePath(FichierRegistreÉtudes)));
        return r.études();
    }
    QStringList ligne(int l) const { return fenêtre->registre().grille().ligneTextes(l).mid(0, RegistreÉtudes::Colonnes); }
    QPoint courante() const
    {
        return {fenêtre->registre().grille().ligneCourante(), fenêtre->registre().grille().colonneCourante()};
    }
    static QWidget* auClavier() { return QApplication::focusWidget(); }
    static void ctrlTab() { FrappeTenantCommeLaPersonne(Qt::ControlModifier, Qt::Key_Tab); }
    static void ctrlMajTab() { FrappeTenantCommeLaPersonne(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Tab); }
    static void majTab() { FrappeTenantCommeLaPersonne(Qt::ShiftModifier, Qt::Key_Tab); }

    QTemporaryDir programme, exécutables;
    MessagesScriptés messages;
    LanceurNoté lanceur;
    OuvreurNoté ouvreur;
    std::unique_ptr<Frm_Lanceur> fenêtre;

private:
    QByteArray m_ancien;
};

// Ctrl + Tab et Ctrl + Majuscule + Tab font le tour des trois onglets, dans les deux sens, et
// chaque page prend le clavier (sa zone de recherche) ; depuis l'éditeur d'une case, la case
// est validée et écrite.
TEST_F(ClavierVestrane, CtrlTabChangeDOnglet)
{
    ASSERT_EQ(fenêtre->ongletMontré(), Onglet::Applications);
    const struct {
        bool arrière;
        Onglet après;
    } pas[] = {{false, Onglet::Dossiers}, {false, Onglet::Références}, {false, Onglet::Applications},
               {true, Onglet::Références}, {true, Onglet::Dossiers}, {true, Onglet::Applications},
               {true, Onglet::Références}};
    for (const auto& p : pas) {
        p.arrière ? ctrlMajTab() : ctrlTab();
        ASSERT_EQ(fenêtre->ongletMontré(), p.après) << int(p.après);
        if (p.après == Onglet::Dossiers) {
            EXPECT_EQ(auClavier(), fenêtre->pageDossiers()->recherche());
        } else if (p.après == Onglet::Références) {
            EXPECT_EQ(auClavier(), fenêtre->pageReferences()->recherche());
        } else {
            EXPECT_EQ(auClavier(), fenêtre->barreOnglets());
        }
        EXPECT_TRUE(fenêtre->isActiveWindow());
    }
    // Dans la grille, l'éditeur ouvert sur une mission, un texte tapé : Ctrl + Tab valide la
    // case, l'écrit, et passe aux applications.
    FrappeCommeLaPersonne(Qt::Key_Tab);
    ASSERT_EQ(auClavier(), fenêtre->pageReferences()->vue());
    for (Qt::Key t : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right})
        FrappeCommeLaPersonne(t);
    ASSERT_EQ(courante(), QPoint(2, 3));
    FrappeCommeLaPersonne(Qt::Key_Return);
    ASSERT_EQ(auClavier(), fenêtre->pageReferences()->éditeur());
    TapeCommeLaPersonne(QStringLiteral("APD et suivi de chantier"));
    ctrlTab();
    EXPECT_EQ(fenêtre->ongletMontré(), Onglet::Applications);
    QList<QStringList> attendues = Études;
    attendues[0][3] = QStringLiteral("APD et suivi de chantier");
    EXPECT_EQ(étudesDuFichier(), attendues);
    EXPECT_TRUE(messages.montrés().isEmpty()) << messages.textes().join(u'\n').toStdString();
}

// La liste des dossiers d'études : Entrée dans la zone de recherche ouvre le fichier trouvé ;
// Tab mène à la liste, où la flèche choisit, Entrée et l'espace ouvrent le fichier choisi.
TEST_F(ClavierVestrane, EntreeEtEspaceOuvrentUnDossier)
{
    ctrlTab();
    ASSERT_EQ(fenêtre->ongletMontré(), Onglet::Dossiers);
    PageDossiers* page = fenêtre->pageDossiers();
    ASSERT_EQ(page->entrées(), NomsDesDossiers);
    ASSERT_EQ(auClavier(), page->recherche());
    TapeCommeLaPersonne(QStringLiteral("gymnase"));
    ASSERT_EQ(page->entréeChoisie(), 2);
    FrappeCommeLaPersonne(Qt::Key_Return);
    EXPECT_EQ(ouvreur.ouverts, QStringList{NomsDesDossiers[2]});
    FrappeCommeLaPersonne(Qt::Key_Tab);
    ASSERT_EQ(auClavier(), page->fichiers());
    FrappeCommeLaPersonne(Qt::Key_Down);
    ASSERT_EQ(page->entréeChoisie(), 3);
    FrappeCommeLaPersonne(Qt::Key_Return);
    FrappeCommeLaPersonne(Qt::Key_Up);
    FrappeCommeLaPersonne(Qt::Key_Up);
    FrappeCommeLaPersonne(Qt::Key_Space, QStringLiteral(" "));
    EXPECT_EQ(ouvreur.ouverts, (QStringList{NomsDesDossiers[2], NomsDesDossiers[3], NomsDesDossiers[1]}));
    EXPECT_TRUE(messages.montrés().isEmpty()) << messages.textes().join(u'\n').toStdString();
    EXPECT_TRUE(fenêtre->isActiveWindow());
}

// Entrée, puis Tab, dans la date d'une étude : la case validée et écrite, puis la référence
// de l'étude suivante, sa valeur choisie ; aucune ligne insérée, aucune étude déplacée, rien
// d'autre écrit.
TEST_F(ClavierVestrane, EntreeOuTabDansLaDateVontALaLigneSuivante)
{
    ctrlMajTab();
    ASSERT_EQ(fenêtre->ongletMontré(), Onglet::Références);
    PageReferences* page = fenêtre->pageReferences();
    const int lignes = fenêtre->registre().grille().lignes();
    FrappeCommeLaPersonne(Qt::Key_Tab);
    ASSERT_EQ(auClavier(), page->vue());
    FrappeCommeLaPersonne(Qt::Key_Down);
    FrappeCommeLaPersonne(Qt::Key_Down);
    QList<QStringList> attendues = Études;
    const struct {
        Qt::Key touche;
        const char* date;
        int étude; // dans `Études`, à la ligne étude + 2
    } pas[] = {{Qt::Key_Return, "12/01/2026", 1}, {Qt::Key_Tab, "08/01/2026", 2}};
    for (const auto& p : pas) {
        SCOPED_TRACE(p.date);
        // La date de l'étude : Échap rend le clavier à la grille, Fin mène à la date, Entrée y
        // ouvre l'éditeur.
        FrappeCommeLaPersonne(Qt::Key_Escape);
        ASSERT_EQ(auClavier(), page->vue());
        FrappeCommeLaPersonne(Qt::Key_End);
        ASSERT_EQ(courante(), QPoint(p.étude + 2, 4));
        FrappeCommeLaPersonne(Qt::Key_Return);
        ASSERT_EQ(auClavier(), page->éditeur());
        TapeCommeLaPersonne(QString::fromUtf8(p.date));
        FrappeCommeLaPersonne(p.touche);
        attendues[p.étude][4] = QString::fromUtf8(p.date);
        EXPECT_EQ(courante(), QPoint(p.étude + 3, 0));
        EXPECT_EQ(auClavier(), page->éditeur());
        EXPECT_EQ(page->éditeur()->selectedText(), Études[p.étude + 1][0]);
        for (int i = 0; i < Études.size(); ++i)
            EXPECT_EQ(ligne(i + 2), attendues[i]);
        EXPECT_EQ(fenêtre->registre().grille().lignes(), lignes);
        EXPECT_EQ(étudesDuFichier(), attendues);
    }
    EXPECT_TRUE(messages.montrés().isEmpty()) << messages.textes().join(u'\n').toStdString();
}

// Les boutons au clavier. Dans le registre, une étude trouvée par la recherche : Majuscule +
// Tab mène à « supprimer une ligne », que l'espace presse (la question nomme l'étude, Entrée
// la garde) et qu'Entrée presse (Oui la supprime) ; une autre étude trouvée, Majuscule + Tab
// deux fois mène à « Insérer une ligne », qu'Entrée presse ; Inser dans la grille insère
// aussi. Aux applications, Tab mène de la barre des onglets aux tuiles, dans l'ordre où elles
// se lisent, les flèches à la tuile voisine, et Entrée démarre la tuile.
TEST_F(ClavierVestrane, LesBoutonsAuClavier)
{
    ctrlMajTab();
    ASSERT_EQ(fenêtre->ongletMontré(), Onglet::Références);
    PageReferences* page = fenêtre->pageReferences();
    TapeCommeLaPersonne(QStringLiteral("verdon"));
    ASSERT_EQ(courante().x(), 4); // 2026-003
    majTab();
    ASSERT_EQ(auClavier(), page->boutonSupprimer());
    FrappeCommeLaPersonne(Qt::Key_Space, QStringLiteral(" "));
    ASSERT_EQ(messages.montrés().size(), 1);
    EXPECT_EQ(messages.montrés()[0].texte,
              QStringLiteral("Supprimer l'étude « 2026-003 – Communauté de communes du Haut-Verdon – Gymnase "
                             "intercommunal : plancher chauffant basse température » du registre des études ?"));
    EXPECT_EQ(messages.montrés()[0].boutons, BoutonsMessage::OuiNonDéfautNon);
    EXPECT_EQ(étudesDuFichier(), Études);
    EXPECT_EQ(ligne(4), Études[2]);
    // Entrée sur le bouton, Oui.
    ASSERT_EQ(auClavier(), page->boutonSupprimer());
    messages.prévoit(RéponseMessage::Oui);
    FrappeCommeLaPersonne(Qt::Key_Return);
    QList<QStringList> attendues = Études;
    attendues.removeAt(2);
    EXPECT_EQ(étudesDuFichier(), attendues);
    EXPECT_EQ(ligne(4), Études[3]);
    EXPECT_FALSE(page->boutonSupprimer()->isEnabled());

    // « Insérer une ligne » : au-dessus de l'étude trouvée. De la grille, Ctrl + Tab fait le
    // tour des onglets et revient à la zone de recherche, son texte choisi entier.
    ASSERT_EQ(auClavier(), page->vue());
    for (int i = 0; i < 3; ++i)
        ctrlTab();
    ASSERT_EQ(auClavier(), page->recherche());
    TapeCommeLaPersonne(QStringLiteral("clinique"));
    ASSERT_EQ(courante().x(), 4); // 2026-002
    majTab();
    majTab();
    ASSERT_EQ(auClavier(), page->boutonInsérer());
    FrappeCommeLaPersonne(Qt::Key_Return);
    EXPECT_EQ(auClavier(), page->éditeur());
    EXPECT_TRUE(fenêtre->registre().ligneBlanche(4));
    EXPECT_EQ(ligne(5), Études[3]);
    // Échap, puis Inser dans la grille : une autre ligne blanche.
    FrappeCommeLaPersonne(Qt::Key_Escape);
    ASSERT_EQ(auClavier(), page->vue());
    FrappeCommeLaPersonne(Qt::Key_Insert);
    EXPECT_EQ(auClavier(), page->éditeur());
    EXPECT_TRUE(fenêtre->registre().ligneBlanche(5));
    EXPECT_EQ(ligne(6), Études[3]);
    EXPECT_EQ(étudesDuFichier(), attendues);

    // Les tuiles : de la barre des onglets, Tab mène à la première tuile qui se lit (Brisolt),
    // la flèche à sa voisine (Kalvent), que la zone d'aide explique ; Entrée la démarre.
    ctrlTab();
    ASSERT_EQ(fenêtre->ongletMontré(), Onglet::Applications);
    ASSERT_EQ(auClavier(), fenêtre->barreOnglets());
    FrappeCommeLaPersonne(Qt::Key_Tab);
    PageApplications* applications = fenêtre->pageApplications();
    ASSERT_EQ(auClavier(), applications->tuile(int(NuméroTuile::Brisolt)));
    FrappeCommeLaPersonne(Qt::Key_Right);
    ASSERT_EQ(auClavier(), applications->tuile(int(NuméroTuile::Kalvent)));
    EXPECT_EQ(fenêtre->zoneAide()->toPlainText(), TuileNuméro(NuméroTuile::Kalvent).aide);
    FrappeCommeLaPersonne(Qt::Key_Down);
    ASSERT_EQ(auClavier(), applications->tuile(int(NuméroTuile::Feldrun)));
    FrappeCommeLaPersonne(Qt::Key_Tab);
    ASSERT_EQ(auClavier(), applications->tuile(int(NuméroTuile::Quellin)));
    FrappeCommeLaPersonne(Qt::Key_Up);
    ASSERT_EQ(auClavier(), applications->tuile(int(NuméroTuile::Ombrane)));
    FrappeCommeLaPersonne(Qt::Key_Left);
    ASSERT_EQ(auClavier(), applications->tuile(int(NuméroTuile::Kalvent)));
    écrit(QStringLiteral("Kalvent"), "#!/bin/sh\n");
    ASSERT_TRUE(QFile::setPermissions(programme.filePath(QStringLiteral("Kalvent")),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    messages.vide();
    FrappeCommeLaPersonne(Qt::Key_Return);
    EXPECT_EQ(lanceur.démarrés, QStringList{QStringLiteral("Kalvent")});
    EXPECT_TRUE(messages.montrés().isEmpty()) << messages.textes().join(u'\n').toStdString();
}

} // namespace essai_clavier_vestrane
