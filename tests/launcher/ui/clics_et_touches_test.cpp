// Les clics et les touches d'une personne dans Vestrane arrivent à la ligne et à la case
// qu'elle voit, dans la vraie fenêtre du lanceur et sa boucle d'événements, sur un registre
// d'études aux longs noms (une affaire de 300 caractères) :
// - l'éditeur d'une longue affaire déborde sur la mission et la date : un clic sur l'une
//   d'elles l'édite, et la frappe y va ;
// - deux lanceurs sur le même registre : un clic dans le lanceur A, qui montre encore la
//   liste d'avant ce que B y a changé, le rend actif et édite l'étude qu'il montrait ; la
//   relecture du registre qui suit l'activation ne glisse pas une autre étude sous ce clic ;
// - la zone d'aide change de texte sous le pointeur sans déplacer aucun contrôle, et un clic
//   visé sur un contrôle tombe sur lui ;
// - la recherche des dossiers d'études dit quand elle ne trouve rien, et ne laisse alors
//   aucun fichier choisi.
//
// Sans serveur X (la plate-forme hors écran des essais), les gestes passent par la boucle
// d'événements, et un clic dans une fenêtre qui n'est pas active la rend d'abord active,
// comme un gestionnaire de fenêtres de bureau : l'activation arrive avant l'appui. Sous
// Openbox, sur un serveur X virtuel de 1366 × 768 (ClicsEtTouchesVestrane.*.Openbox), ce
// sont les vrais gestes du serveur (XTest) : le gestionnaire rend active la fenêtre où
// tombe le clic, et les touches vont là où le serveur envoie le clavier.

#include "core/cp1252.h"
#include "core/messages.h"
#include "core/processus.h"
#include "core/ui/vue_grille.h"
#include "launcher/dossiers_etudes.h"
#include "launcher/registre_etudes.h"
#include "launcher/textes_aide.h"
#include "launcher/tuiles.h"
#include "launcher/ui/fenetre_lanceur.h"
#include "launcher/ui/page_applications.h"
#include "launcher/ui/page_dossiers.h"
#include "launcher/ui/page_references.h"

#include "lanceur_essai.h"

#include "commun/gestes_personne.h"
#include "commun/textes_coupes.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

#include <gtest/gtest.h>

#include <memory>

namespace essai_clics_touches_vestrane {

// Une affaire détaillée de 300 caractères.
const QString LongueAffaire = QStringLiteral(
    "Réhabilitation thermique du groupe scolaire Jean-Moulin : remplacement de la chaufferie gaz par deux pompes à "
    "chaleur air-eau en cascade, plancher chauffant basse température dans les classes du rez-de-chaussée, "
    "radiateurs basse température à l'étage, équilibrage hydraulique et régulation par zones.");

// Le registre, par référence décroissante (l'ordre de la grille, sous sa ligne blanche).
const QList<QStringList> Études = {
    {"2026-006", "Commune de Villeneuve-lès-Avignon", LongueAffaire, "", ""},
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
    {"2025-117", "Syndicat des copropriétaires du Clos Sainte-Cécile",
     "Chaufferie collective au gaz : remplacement et équilibrage du réseau", "Diagnostic", "15/12/2025"},
    {"2025-112", "M. Jean-Baptiste Œuvray", "Maison individuelle à ossature bois, plancher chauffant au rez-de-chaussée",
     "Déperditions et plancher chauffant", "27/11/2025"},
    {"2025-098", "École maternelle Jules-Ferry – Mairie de Forcalquier",
     "Salles de classe et dortoir : remplacement des émetteurs", "Dossier de consultation des entreprises",
     "09/10/2025"},
    {"2025-085", "Boulangerie-pâtisserie Aux Délices d'Émilie",
     "Laboratoire et magasin : récupération de chaleur sur les fours", "Étude de faisabilité", "18/09/2025"},
    {"2025-071", "Commune de Saint-Michel-l'Observatoire",
     "Église Saint-Pierre : chauffage par rayonnement de la nef et de la sacristie", "Avant-projet détaillé",
     "03/07/2025"},
    {"2025-054", "Maison de santé pluriprofessionnelle de Manosque",
     "Construction neuve : pompe à chaleur et plancher chauffant-rafraîchissant", "Avant-projet sommaire",
     "22/05/2025"},
};

// L'indice d'une étude dans une liste, par sa référence.
qsizetype IndiceÉtude(const QList<QStringList>& études, const QString& référence)
{
    for (qsizetype i = 0; i < études.size(); ++i)
        if (études[i].value(0) == référence)
            return i;
    return -1;
}

// Les gestes d'une personne (commun/gestes_personne.h) : les vrais gestes du serveur X
// sous un gestionnaire de fenêtres, sinon ceux de la boucle d'événements, où le clic rend
// d'abord active la fenêtre où il tombe.
class Personne {
public:
    bool réelle() const { return GestesDuServeurX(); }

    // Un clic du bouton gauche au point `p` de `visé`, tel que la fenêtre le reçoit : au
    // contrôle qui est sous le pointeur.
    void clic(QWidget* visé, QPoint p) const
    {
        CliqueCommeLaPersonne(visé, p);
        if (réelle()) {
            QWidget* fenêtre = visé->window();
            EXPECT_TRUE(QTest::qWaitFor([&] { return fenêtre->isActiveWindow(); }, 3000))
                << "le clic n'a pas rendu sa fenêtre active";
        }
    }
    void clicAuMilieu(QWidget* visé) const { clic(visé, visé->rect().center()); }

    // Le pointeur amené au point `p` de `visé`.
    void survole(QWidget* visé, QPoint p) const { SurvoleCommeLaPersonne(visé, p); }

    // La molette tournée vers le bas de `crans` crans au point `p` de `visé`.
    void molette(QWidget* visé, QPoint p, int crans) const { TourneLaMoletteCommeLaPersonne(visé, p, crans); }

    // Un texte tapé au clavier, là où le clavier est.
    void tape(const QString& texte) const { TapeCommeLaPersonne(texte); }
    void touche(Qt::Key touche, const QString& texte = {}) const { FrappeCommeLaPersonne(touche, texte); }
};

// Un dossier programme temporaire qui tient le registre et quelques dossiers d'études aux
// longs noms.
class ClicsEtTouchesVestrane : public testing::Test {
protected:
    void SetUp() override
    {
        m_ancien = qgetenv("OMBRELIS_DOSSIER");
        qputenv("OMBRELIS_DOSSIER", programme.path().toUtf8());
        écritRegistre(Études);
        QDir().mkpath(programme.filePath(QStringLiteral("Dossiers")));
        for (const QString& nom : NomsDesDossiers)
            écritOctets(QStringLiteral("Dossiers/") + nom, "x");
    }
    void TearDown() override { qputenv("OMBRELIS_DOSSIER", m_ancien); }

    inline static const QStringList NomsDesDossiers = {
        QStringLiteral("2025-098 École maternelle Jules-Ferry, Forcalquier.dep"),
        QStringLiteral("2025-117 Clos Sainte-Cécile, chaufferie collective.dep"),
        QStringLiteral("2026-001 Longère Lefèbvre-Dussautoy, déperditions.dep"),
        QStringLiteral("2026-003 Gymnase du Haut-Verdon, plancher chauffant.dep"),
        QStringLiteral("2026-005 Maison de maître Dupont-Lefèvre, rue des Tanneurs.dep"),
    };

    QString fichier() const { return programme.filePath(FichierRegistreÉtudes); }
    void écritOctets(const QString& nom, const QByteArray& octets) const
    {
        QFile f(programme.filePath(nom));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(octets);
    }
    void écritRegistre(const QList<QStringList>& études) const { écritOctets(FichierRegistreÉtudes, OctetsRegistre(études)); }
    // Les études que le fichier du registre tient, relues comme un lanceur les relit.
    QList<QStringList> étudesDuFichier() const
    {
        RegistreÉtudes r;
        QString erreur;
        EXPECT_TRUE(r.chargeFichier(fichier(), &erreur)) << erreur.toStdString();
        QList<QStringList> études;
        for (const QStringList& é : r.études())
            études << é.mid(0, RegistreÉtudes::Colonnes);
        return études;
    }

    // Un lanceur ouvert et montré : seul, à sa taille de départ en haut à gauche de
    // l'écran ; ou l'un de deux lanceurs qui partagent l'écran, la moitié haute à gauche,
    // la moitié basse à droite (sur l'écran d'un portable, deux lanceurs côte à côte se
    // couvriraient).
    enum class Place { Seul, EnHaut, EnBas };
    std::unique_ptr<Frm_Lanceur> ouvre(Messages& messages, Place place = Place::Seul)
    {
        auto f = std::make_unique<Frm_Lanceur>(ServicesLanceur{messages, lanceur, ouvreur, exécutables.path()});
        f->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(f.get()));
        AttendsLeCalme();
        const QRect écran = f->screen()->availableGeometry();
        const QSize cadre = f->frameGeometry().size() - f->size();
        if (place != Place::Seul)
            f->resize(f->width(), écran.height() / 2 - cadre.height());
        f->move(place == Place::EnBas ? écran.right() + 1 - f->frameGeometry().width() : écran.left(),
                place == Place::EnBas ? écran.top() + écran.height() / 2 : écran.top());
        AttendsLeCalme();
        return f;
    }
    // Un clic sur l'onglet `o` du lanceur, qui le montre.
    void cliqueOnglet(Frm_Lanceur& f, Onglet o)
    {
        QTabBar* barre = f.barreOnglets();
        personne.clic(barre, barre->tabRect(int(o)).center());
        ASSERT_EQ(f.ongletMontré(), o);
    }
    // Le rectangle de la case dans la vue du registre.
    static QRect rectangle(Frm_Lanceur& f, int ligne, int colonne)
    {
        return f.pageReferences()->vue()->rectangleCellule(ligne, colonne);
    }
    void cliqueCase(Frm_Lanceur& f, int ligne, int colonne)
    {
        personne.clic(f.pageReferences()->vue(), rectangle(f, ligne, colonne).center());
    }
    static QStringList ligne(Frm_Lanceur& f, int l)
    {
        return f.registre().grille().ligneTextes(l).mid(0, RegistreÉtudes::Colonnes);
    }
    // La ligne de la grille qui tient l'étude de cette référence (−1 sans elle).
    static int ligneDe(Frm_Lanceur& f, const QString& référence)
    {
        const Grille& g = f.registre().grille();
        for (int l = 1; l < g.lignes(); ++l)
            if (g.texte(l, 0) == référence)
                return l;
        return -1;
    }
    static QPoint courante(Frm_Lanceur& f)
    {
        return {f.registre().grille().ligneCourante(), f.registre().grille().colonneCourante()};
    }

    Personne personne;
    QTemporaryDir programme, exécutables;
    LanceurMuet lanceur;
    OuvreurMuet ouvreur;

private:
    QByteArray m_ancien;
};

// L'affaire de 300 caractères de 2026-006, éditée en place : l'éditeur déborde sur la
// mission et la date, pour la lire. Un clic sur la mission ou sur la date (là où l'éditeur
// déborde) valide l'affaire et édite cette case : ce qui est tapé ensuite y va, et
// l'affaire reste entière. Un clic dans la case de l'affaire y reste.
TEST_F(ClicsEtTouchesVestrane, LeClicSurUneCaseSousLeDebordDeLEditeurEditeCetteCase)
{
    const struct {
        const char* nom;
        int colonne; // la case cliquée, dans la ligne de 2026-006
        QStringList frappes; // tapées, chacune suivie de Tab
        QStringList attendue; // l'étude 2026-006 ensuite
    } cas[] = {
        {"la mission", 3, {"Mission $$ 4", "04/04/2026"},
         {"2026-006", "Commune de Villeneuve-lès-Avignon", LongueAffaire, "Mission $$ 4", "04/04/2026"}},
        {"la date", 4, {"04/04/2026"},
         {"2026-006", "Commune de Villeneuve-lès-Avignon", LongueAffaire, "", "04/04/2026"}},
        {"l'affaire elle-même", 2, {}, Études[0]},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        écritRegistre(Études);
        MessagesScriptés messages;
        std::unique_ptr<Frm_Lanceur> f = ouvre(messages);
        cliqueOnglet(*f, Onglet::Références);
        PageReferences* page = f->pageReferences();
        QLineEdit* éditeur = page->éditeur();
        const int l = ligneDe(*f, QStringLiteral("2026-006"));
        ASSERT_EQ(ligne(*f, l), Études[0]);

        // L'affaire éditée : l'éditeur couvre la mission et la date.
        cliqueCase(*f, l, 2);
        ASSERT_TRUE(éditeur->isVisible());
        ASSERT_EQ(courante(*f), QPoint(l, 2));
        EXPECT_EQ(éditeur->text(), LongueAffaire);
        for (int colonne : {3, 4})
            EXPECT_TRUE(éditeur->geometry().contains(rectangle(*f, l, colonne).center())) << colonne;

        // Le clic sur la case visée, par la fenêtre : il tombe sur l'éditeur qui déborde.
        const QRect visée = rectangle(*f, l, c.colonne);
        const QPoint point = c.colonne == 2 ? visée.topLeft() + QPoint(20, visée.height() / 2) : visée.center();
        personne.clic(page->vue(), point);
        EXPECT_EQ(courante(*f), QPoint(l, c.colonne));
        EXPECT_TRUE(éditeur->isVisible());
        EXPECT_EQ(éditeur->x(), visée.x());
        EXPECT_EQ(QApplication::focusWidget(), éditeur);
        EXPECT_EQ(ligne(*f, l)[2], LongueAffaire);
        for (const QString& frappe : c.frappes) {
            personne.tape(frappe);
            personne.touche(Qt::Key_Tab);
        }
        EXPECT_EQ(ligne(*f, l), c.attendue);
        QList<QStringList> attendues = Études;
        attendues[0] = c.attendue;
        EXPECT_EQ(étudesDuFichier(), attendues);
        if (c.frappes.isEmpty())
            personne.touche(Qt::Key_Escape);
        EXPECT_TRUE(f->close());
        EXPECT_TRUE(messages.montrés().isEmpty()) << messages.textes().join(u'\n').toStdString();
    }
}

// Deux lanceurs ouverts sur le même registre, l'onglet du registre montré dans chacun. Dans
// B, une étude change ; A, qui n'est pas actif, montre encore la liste d'avant. Un clic dans
// A sur la date de 2026-001 rend A active et édite la date de 2026-001 : la relecture du
// registre qui suit l'activation ne glisse pas 2025-117 sous le clic, et « 08/01/2026 » puis
// Tab remplacent la date de 2026-001, écrite dans le fichier avec ce que B a fait. Quand B
// a supprimé 2026-001 elle-même, le clic n'édite rien, et la frappe ne va dans aucune étude.
TEST_F(ClicsEtTouchesVestrane, LeClicQuiActiveUnLanceurEditeLEtudeQuIlMontrait)
{
    enum class GesteB { Supprime, Ajoute };
    const QStringList nouvelle = {"2026-007", "SCI Les Hauts de Manosque", "Salle polyvalente : plancher chauffant",
                                  "APD", "12/01/2026"};
    const struct {
        const char* nom;
        GesteB geste;
        QString référenceB;   // l'étude que B supprime
        int crans;            // la grille de A défilée d'abord (trois lignes par cran)
        bool éditée;          // A édite 2026-001 ; sinon rien n'est choisi
        bool mêmePlace;       // la ligne de 2026-001 reste sous le pointeur
    } cas[] = {
        {"B supprime une étude au-dessus, A en haut de sa liste", GesteB::Supprime, "2026-002", 0, true, false},
        {"B supprime une étude au-dessus, A défilée", GesteB::Supprime, "2026-003", 1, true, true},
        {"B ajoute une étude au-dessus", GesteB::Ajoute, {}, 0, true, true},
        {"B supprime 2026-001 elle-même", GesteB::Supprime, "2026-001", 0, false, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        écritRegistre(Études);
        MessagesScriptés mA, mB;
        std::unique_ptr<Frm_Lanceur> a = ouvre(mA, Place::EnHaut);
        std::unique_ptr<Frm_Lanceur> b = ouvre(mB, Place::EnBas);
        cliqueOnglet(*a, Onglet::Références);
        if (c.crans > 0) {
            VueGrille* vue = a->pageReferences()->vue();
            personne.molette(vue, vue->rect().center(), c.crans);
            ASSERT_EQ(a->registre().grille().ligneHaut(), 1 + 3 * c.crans);
        }
        cliqueOnglet(*b, Onglet::Références);

        // B change le registre.
        QList<QStringList> attendues = Études;
        if (c.geste == GesteB::Supprime) {
            cliqueCase(*b, ligneDe(*b, c.référenceB), 0);
            mB.prévoit(RéponseMessage::Oui);
            personne.clicAuMilieu(b->pageReferences()->boutonSupprimer());
            attendues.removeAt(IndiceÉtude(attendues, c.référenceB));
        } else {
            cliqueCase(*b, 1, 0);
            for (const QString& texte : nouvelle) {
                personne.tape(texte);
                personne.touche(Qt::Key_Tab);
            }
            attendues.prepend(nouvelle);
        }
        ASSERT_EQ(étudesDuFichier(), attendues);

        // A montre encore la liste d'avant ; le clic sur la date de 2026-001.
        ASSERT_FALSE(a->isActiveWindow());
        const int lA = ligneDe(*a, QStringLiteral("2026-001"));
        ASSERT_EQ(ligne(*a, lA), Études[IndiceÉtude(Études, QStringLiteral("2026-001"))]);
        const QRect date = rectangle(*a, lA, 4);
        ASSERT_FALSE(date.isEmpty());
        cliqueCase(*a, lA, 4);
        EXPECT_TRUE(a->isActiveWindow());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !a->relectureEnAttente(); }));
        QApplication::processEvents();
        PageReferences* page = a->pageReferences();
        if (c.éditée) {
            const int l = a->registre().grille().ligneCourante();
            EXPECT_EQ(a->registre().grille().texte(l, 0), QStringLiteral("2026-001"));
            EXPECT_EQ(courante(*a).y(), 4);
            EXPECT_TRUE(page->éditeur()->isVisible());
            EXPECT_EQ(page->éditeur()->geometry().topLeft(), rectangle(*a, l, 4).topLeft());
            EXPECT_EQ(QApplication::focusWidget(), page->éditeur());
            if (c.mêmePlace) {
                EXPECT_EQ(rectangle(*a, l, 4), date) << "la ligne éditée a glissé sous le pointeur";
            }
        } else {
            EXPECT_FALSE(a->registre().ligneChoisie());
            EXPECT_FALSE(page->éditeur()->isVisible());
            EXPECT_NE(QApplication::focusWidget(), page->vue());
        }
        // Les touches vont au lanceur où le clic est tombé.
        personne.tape(QStringLiteral("08/01/2026"));
        personne.touche(Qt::Key_Tab);
        if (c.éditée)
            attendues[IndiceÉtude(attendues, QStringLiteral("2026-001"))][4] = QStringLiteral("08/01/2026");
        EXPECT_EQ(étudesDuFichier(), attendues);
        EXPECT_EQ(ligne(*a, ligneDe(*a, QStringLiteral("2025-117")))[4], QStringLiteral("15/12/2025"));

        for (Frm_Lanceur* l : {a.get(), b.get()})
            EXPECT_TRUE(l->close());
        EXPECT_EQ(étudesDuFichier(), attendues);
        EXPECT_TRUE(mA.montrés().isEmpty()) << mA.textes().join(u'\n').toStdString();
        EXPECT_EQ(mB.montrés().size(), c.geste == GesteB::Supprime ? 1 : 0);
    }
}

// Le pointeur passe sur chaque contrôle de chaque onglet (les tuiles, les options du
// filtre, les listes, les zones de recherche, les boutons, la barre des onglets) : la zone
// d'aide montre le texte de chacun, lu en entier, et rien ne bouge ; un clic visé sur une
// option du filtre, sur la zone de recherche ou sur « Insérer une ligne », le pointeur
// venu d'une tuile ou de la barre des onglets, tombe sur ce contrôle. Dans la fenêtre de
// départ, la plus étroite, et une fenêtre qui prend l'écran d'un portable de 1366 × 768.
TEST_F(ClicsEtTouchesVestrane, LaZoneDAideNeDeplaceAucunControle)
{
    const struct {
        const char* nom;
        QSize taille; // vide : celle de départ ; largeur 0 : la plus étroite
    } cas[] = {
        {"fenêtre de départ", {}},
        {"la plus étroite", {0, Frm_Lanceur::HauteurDépart}},
        {"l'écran d'un portable", {1366 - 10, 768 - 60}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        MessagesScriptés messages;
        std::unique_ptr<Frm_Lanceur> f = ouvre(messages);
        if (c.taille.isValid())
            f->resize(std::max(c.taille.width(), f->minimumWidth()), c.taille.height());
        AttendsLeCalme();
        QApplication::processEvents();
        PageDossiers* dossiers = f->pageDossiers();
        PageReferences* références = f->pageReferences();

        // Ce qui doit rester en place : chaque contrôle des pages, et la zone d'aide.
        const auto places = [&] {
            QMap<QString, QRect> p;
            const auto note = [&](const QString& nom, QWidget* w) { p[nom] = QRect(w->mapTo(f.get(), QPoint()), w->size()); };
            for (int i = 0; i < NombreFiltres; ++i)
                note(QStringLiteral("option %1").arg(i), dossiers->option(FiltreÉtudes(i)));
            note(QStringLiteral("recherche des dossiers"), dossiers->recherche());
            note(QStringLiteral("Initialiser"), dossiers->initialiser());
            note(QStringLiteral("dossiers"), dossiers->dossiers());
            note(QStringLiteral("fichiers"), dossiers->fichiers());
            note(QStringLiteral("recherche du registre"), références->recherche());
            note(QStringLiteral("grille du registre"), références->vue());
            note(QStringLiteral("Insérer une ligne"), références->boutonInsérer());
            note(QStringLiteral("supprimer une ligne"), références->boutonSupprimer());
            for (int t = 0; t < NombreTuiles; ++t)
                note(QStringLiteral("tuile %1").arg(t), f->pageApplications()->tuile(t));
            note(QStringLiteral("zone d'aide"), f->zoneAide());
            note(QStringLiteral("onglets"), f->onglets());
            return p;
        };
        const QMap<QString, QRect> départ = places();
        const QStringList tousLesTextes = TousLesTextesAide();
        const QSet<QString> textesAide(tousLesTextes.cbegin(), tousLesTextes.cend());
        QSet<QString> montrés;
        for (Onglet o : {Onglet::Applications, Onglet::Dossiers, Onglet::Références}) {
            SCOPED_TRACE(int(o));
            cliqueOnglet(*f, o);
            // Chaque contrôle visible de la page, la barre des onglets et le fond.
            QList<QWidget*> survolés{f->barreOnglets()};
            for (QWidget* w : f->onglets()->findChildren<QWidget*>())
                if (w->isVisible() && w->width() > 4 && w->height() > 4 && !w->inherits("QScrollBar"))
                    survolés << w;
            for (QWidget* w : survolés) {
                personne.survole(w, w->rect().center());
                const QString texte = f->zoneAide()->toPlainText();
                montrés << texte;
                EXPECT_TRUE(textesAide.contains(texte)) << texte.toStdString();
                EXPECT_EQ(f->zoneAide()->verticalScrollBar()->maximum(), 0) << texte.toStdString();
                const QMap<QString, QRect> maintenant = places();
                for (auto it = départ.cbegin(); it != départ.cend(); ++it)
                    EXPECT_EQ(maintenant.value(it.key()), it.value())
                        << it.key().toStdString() << " a bougé sous le pointeur, sur " << w->metaObject()->className()
                        << " « " << texte.toStdString() << " »";
            }
        }
        // Les tuiles de quatre lignes d'aide ont été survolées, et la barre des onglets.
        EXPECT_TRUE(montrés.contains(TuileNuméro(NuméroTuile::Dravik).aide));
        EXPECT_TRUE(montrés.contains(AideSurvol(ZoneSurvol::Onglets, Onglet::Références)));

        // Les clics visés, le pointeur venu d'ailleurs.
        cliqueOnglet(*f, Onglet::Applications);
        personne.survole(f->pageApplications()->tuile(int(NuméroTuile::Dravik)), QPoint(10, 10));
        cliqueOnglet(*f, Onglet::Dossiers);
        QRadioButton* tous = dossiers->option(FiltreÉtudes::Tous);
        personne.clic(tous, QPoint(6, tous->height() / 2)); // sur son rond
        EXPECT_TRUE(tous->isChecked());
        EXPECT_EQ(dossiers->entrées().size(), NomsDesDossiers.size());
        personne.survole(f->barreOnglets(), f->barreOnglets()->tabRect(1).center());
        personne.clicAuMilieu(dossiers->recherche());
        EXPECT_EQ(QApplication::focusWidget(), dossiers->recherche());
        personne.survole(f->barreOnglets(), f->barreOnglets()->tabRect(0).center());
        cliqueOnglet(*f, Onglet::Références);
        personne.clicAuMilieu(références->boutonInsérer());
        EXPECT_EQ(QApplication::focusWidget(), références->éditeur());
        EXPECT_TRUE(f->registre().ligneChoisie());
        EXPECT_TRUE(f->registre().ligneBlanche(f->registre().grille().ligneCourante()));
        personne.touche(Qt::Key_Escape);
        EXPECT_EQ(places(), départ);
        EXPECT_TRUE(f->close());
        EXPECT_TRUE(messages.montrés().isEmpty()) << messages.textes().join(u'\n').toStdString();
    }
}

// La recherche des dossiers d'études, au clavier : « zzz » ne trouve rien, le dit sous la
// zone et ne laisse aucun fichier choisi ; une flèche qui ne trouve rien plus loin garde le
// fichier trouvé et le dit ; la zone vidée, l'avis s'efface.
TEST_F(ClicsEtTouchesVestrane, LaRechercheDesDossiersDitQuandElleNeTrouveRien)
{
    MessagesScriptés messages;
    std::unique_ptr<Frm_Lanceur> f = ouvre(messages);
    cliqueOnglet(*f, Onglet::Dossiers);
    PageDossiers* page = f->pageDossiers();
    ASSERT_EQ(page->entrées(), NomsDesDossiers);
    QLabel* avis = page->avisRecherche();
    const auto choisi = [&]() -> QString {
        const QList<QListWidgetItem*> choisis = page->fichiers()->selectedItems();
        return page->entréeChoisie() < 0 || choisis.isEmpty() ? QString() : page->fichiers()->currentItem()->text();
    };
    personne.clicAuMilieu(page->recherche());
    const struct {
        const char* geste;
        QString frappe;  // tapée
        bool flècheBas;  // ou la flèche vers le bas
        QString choisi;  // le fichier choisi ensuite (vide : aucun)
        QString avis;
    } étapes[] = {
        {"« lefe »", QStringLiteral("lefe"), false, NomsDesDossiers[2], {}},
        {"flèche vers le bas", {}, true, NomsDesDossiers[4], {}},
        {"flèche vers le bas, plus rien", {}, true, NomsDesDossiers[4], QStringLiteral("Pas d'autre fichier plus bas.")},
        {"« zzz » à la suite", QStringLiteral("zzz"), false, {}, QStringLiteral("Aucun fichier ne contient ce texte.")},
    };
    for (const auto& é : étapes) {
        SCOPED_TRACE(é.geste);
        if (é.flècheBas) {
            personne.touche(Qt::Key_Down);
        } else {
            personne.tape(é.frappe);
        }
        EXPECT_EQ(choisi(), é.choisi);
        EXPECT_EQ(avis->text(), é.avis);
        EXPECT_EQ(avis->isVisible(), true);
        EXPECT_EQ(QApplication::focusWidget(), page->recherche());
    }
    // L'avis se lit entier, sans rien couvrir.
    EXPECT_EQ(ListeTextesCoupés(TextesCoupés(f.get())), QString());
    // La zone vidée : l'avis s'efface ; « zzz » tapé seul : l'avis revient.
    page->recherche()->selectAll();
    personne.tape(QStringLiteral("z"));
    EXPECT_EQ(choisi(), QString());
    EXPECT_EQ(avis->text(), QStringLiteral("Aucun fichier ne contient ce texte."));
    page->recherche()->clear();
    personne.tape(QStringLiteral("cecile"));
    EXPECT_EQ(choisi(), NomsDesDossiers[1]);
    EXPECT_EQ(avis->text(), QString());
    EXPECT_TRUE(f->close());
    EXPECT_TRUE(messages.montrés().isEmpty()) << messages.textes().join(u'\n').toStdString();
}

} // namespace essai_clics_touches_vestrane
