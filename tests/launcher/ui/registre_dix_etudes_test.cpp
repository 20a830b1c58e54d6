// Une journée de travail dans le registre des études de Vestrane, dans la vraie fenêtre du
// lanceur et sa boucle d'événements : dix études aux longs noms français dans le registre,
// des études nouvelles tapées au clavier seul, corrigées, insérées, supprimées, cherchées ;
// deux lanceurs ouverts sur le même registre ; la fermeture et Échap. Après chaque case
// validée, les octets du fichier du registre sont ceux attendus.

#include "core/cp1252.h"
#include "core/messages.h"
#include "core/processus.h"
#include "core/ui/vue_grille.h"
#include "launcher/dossiers_etudes.h"
#include "launcher/registre_etudes.h"
#include "launcher/tuiles.h"
#include "launcher/ui/fenetre_lanceur.h"
#include "launcher/ui/page_references.h"

#include "lanceur_essai.h"

#include "commun/textes_coupes.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <memory>

namespace essai_registre_dix_etudes {

// Les dix études du registre, par référence décroissante (l'ordre de la grille).
const QList<QStringList> DixÉtudes = {
    {"2024-031", "SCI Les Jardins de l'Orangerie – M. et Mme Dupont-Lefèvre",
     "Réhabilitation thermique de la maison de maître, 12 rue des Tanneurs à Saint-Rémy-de-Provence",
     "Diagnostic, avant-projet et dimensionnement des émetteurs", "14/03/2024"},
    {"2024-027", "Commune de Saint-Michel-l'Observatoire",
     "Église Saint-Pierre : chauffage par rayonnement de la nef et de la sacristie", "Avant-projet détaillé",
     "02/02/2024"},
    {"2024-019", "Office public de l'habitat du Pays d'Aix",
     "Résidence « Les Pâquerettes » : 24 logements, remplacement des chaudières",
     "Dossier de consultation des entreprises", "11/01/2024"},
    {"2023-112", "Communauté de communes du Haut-Verdon", "Gymnase intercommunal : plancher chauffant basse température",
     "Étude d'exécution", "27/11/2023"},
    {"2023-098", "Mme Marie-Thérèse Lefèbvre-Dussautoy", "Extension d'une longère en pierre, séjour et deux chambres à l'étage",
     "Déperditions et plancher chauffant", "09/10/2023"},
    {"2023-085", "Clinique vétérinaire des Trois Vallées", "Locaux de soins et chenil : radiateurs et eau chaude sanitaire",
     "Avant-projet sommaire", "18/09/2023"},
    {"2023-071", "Syndicat des copropriétaires du Clos Sainte-Cécile",
     "Chaufferie collective au gaz : remplacement et équilibrage du réseau", "Diagnostic", "03/07/2023"},
    {"2023-054", "M. Jean-Baptiste Œuvray", "Maison individuelle à ossature bois, plancher chauffant au rez-de-chaussée",
     "Déperditions et plancher chauffant", "22/05/2023"},
    {"2023-040", "École maternelle Jules-Ferry – Mairie de Forcalquier",
     "Salles de classe et dortoir : remplacement des émetteurs", "Dossier de consultation des entreprises", "17/04/2023"},
    {"2023-012", "Boulangerie-pâtisserie Aux Délices d'Émilie",
     "Laboratoire et magasin : récupération de chaleur sur les fours", "Étude de faisabilité", "30/01/2023"},
};

// Une touche comme une personne la donne : appuyée dans le contrôle qui a le clavier,
// relâchée dans celui qui l'a ensuite.
void Touche(Qt::Key touche, const QString& texte = {}, Qt::KeyboardModifiers modificateurs = {})
{
    QWidget* appui = QApplication::focusWidget();
    ASSERT_NE(appui, nullptr);
    QTest::sendKeyEvent(QTest::Press, appui, touche, texte, modificateurs);
    QApplication::processEvents();
    QWidget* relâche = QApplication::focusWidget();
    ASSERT_NE(relâche, nullptr);
    QTest::sendKeyEvent(QTest::Release, relâche, touche, texte, modificateurs);
    QApplication::processEvents();
}

// Un double clic comme le système le donne, par la fenêtre : appui, relâchement, second
// appui (le double clic), relâchement.
void DoubleClic(QWidget* w)
{
    QWidget* fenêtre = w->window();
    QTest::mouseDClick(fenêtre->windowHandle(), Qt::LeftButton, {}, w->mapTo(fenêtre, w->rect().center()));
    QApplication::processEvents();
}

void Tape(const QString& texte)
{
    for (const QChar c : texte)
        Touche(c == u' ' ? Qt::Key_Space : Qt::Key_unknown, QString(c));
}

// Un dossier programme temporaire qui tient le registre des dix études.
class RegistreDeDixEtudes : public testing::Test {
protected:
    void SetUp() override
    {
        m_ancien = qgetenv("OMBRELIS_DOSSIER");
        qputenv("OMBRELIS_DOSSIER", programme.path().toUtf8());
        écrit(OctetsRegistre(DixÉtudes));
        QDir().mkpath(programme.filePath(QStringLiteral("Dossiers")));
    }
    void TearDown() override { qputenv("OMBRELIS_DOSSIER", m_ancien); }

    QString fichier() const { return programme.filePath(FichierRegistreÉtudes); }
    QByteArray octets() const
    {
        QFile f(fichier());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void écrit(const QByteArray& octets)
    {
        QFile f(fichier());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(octets);
    }
    // Un lanceur ouvert, montré, et l'onglet du registre cliqué.
    std::unique_ptr<Frm_Lanceur> ouvre(Messages& messages)
    {
        auto f = std::make_unique<Frm_Lanceur>(ServicesLanceur{messages, lanceur, ouvreur, exécutables.path()});
        f->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(f.get()));
        active(*f);
        return f;
    }
    // La fenêtre rendue active, puis le registre relu comme après l'activation.
    static void active(Frm_Lanceur& f)
    {
        QApplication::setActiveWindow(&f);
        QApplication::processEvents();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !f.relectureEnAttente(); }));
    }
    static void cliqueOnglet(Frm_Lanceur& f, Onglet o)
    {
        QTabBar* barre = f.barreOnglets();
        QTest::mouseClick(barre, Qt::LeftButton, Qt::NoModifier, barre->tabRect(int(o)).center());
        ASSERT_EQ(f.ongletMontré(), o);
    }
    static void cliqueCase(Frm_Lanceur& f, int ligne, int colonne)
    {
        VueGrille* vue = f.pageReferences()->vue();
        vue->montreCellule(ligne, colonne);
        QTest::mouseClick(vue, Qt::LeftButton, Qt::NoModifier, vue->rectangleCellule(ligne, colonne).center());
    }
    static QStringList ligne(Frm_Lanceur& f, int l)
    {
        return f.registre().grille().ligneTextes(l).mid(0, RegistreÉtudes::Colonnes);
    }
    static QPoint courante(Frm_Lanceur& f)
    {
        return {f.registre().grille().ligneCourante(), f.registre().grille().colonneCourante()};
    }

    QTemporaryDir programme, exécutables;
    LanceurMuet lanceur;
    OuvreurMuet ouvreur;

private:
    QByteArray m_ancien;
};

// Deux études nouvelles tapées au clavier seul, l'une après l'autre, Entrée entre les cases
// pour la première, Tab pour la seconde : après la dernière case, la ligne suivante, sans rien
// insérer ni déplacer ; la seconde dans une ligne insérée par Inser. Aucune étude existante
// n'est touchée. Une coquille corrigée aux flèches, une case abandonnée par Échap,
// une case reprise par F2, l'espace et Entrée ; une ligne insérée qui prend le clavier ; une
// suppression qui nomme l'étude et demande ; une recherche sans accents, et qui dit quand
// elle ne trouve rien.
TEST_F(RegistreDeDixEtudes, UneJourneeAuClavier)
{
    MessagesScriptés messages;
    std::unique_ptr<Frm_Lanceur> f = ouvre(messages);
    PageReferences* page = f->pageReferences();
    QLineEdit* éditeur = page->éditeur();
    QList<QStringList> attendu = DixÉtudes; // ce que le fichier doit tenir
    const auto fichierAttendu = [&](const char* quand) {
        EXPECT_EQ(octets(), OctetsRegistre(attendu)) << quand;
    };
    cliqueOnglet(*f, Onglet::Références);
    ASSERT_EQ(QApplication::focusWidget(), page->recherche());
    for (int i = 0; i < DixÉtudes.size(); ++i)
        ASSERT_EQ(ligne(*f, i + 2), DixÉtudes[i]);

    // Aucune ligne choisie : « supprimer une ligne » est inactif, un double clic n'y fait rien.
    EXPECT_FALSE(f->registre().ligneChoisie());
    EXPECT_FALSE(page->boutonSupprimer()->isEnabled());
    DoubleClic(page->boutonSupprimer());
    fichierAttendu("double clic sur « supprimer une ligne » sans ligne choisie");
    EXPECT_TRUE(messages.montrés().isEmpty());

    // De la zone de recherche, Tab mène à la grille, qui choisit la première case de la ligne
    // blanche ; la frappe y ouvre l'éditeur. Entrée entre les cases : chaque case validée est
    // écrite.
    QTest::mouseClick(page->recherche(), Qt::LeftButton);
    Touche(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), page->vue());
    EXPECT_EQ(courante(*f), QPoint(1, 0));
    EXPECT_TRUE(page->boutonSupprimer()->isEnabled());
    const QStringList première = {"2024-032", "Maison de santé pluriprofessionnelle de Manosque",
                                  "Construction neuve : pompe à chaleur et plancher chauffant-rafraîchissant",
                                  "Avant-projet sommaire", "08/04/2024"};
    attendu.prepend(QStringList{"", "", "", "", ""});
    for (int c = 0; c < RegistreÉtudes::Colonnes; ++c) {
        Tape(première[c]);
        ASSERT_EQ(QApplication::focusWidget(), éditeur);
        Touche(Qt::Key_Return);
        attendu[0][c] = première[c];
        fichierAttendu("Entrée après chaque case de la première étude");
    }
    // Entrée après la dernière case : la première case de la ligne suivante, 2024-031, sa
    // valeur choisie ; rien n'est inséré, aucune étude ne bouge.
    EXPECT_EQ(courante(*f), QPoint(2, 0));
    EXPECT_EQ(éditeur->selectedText(), DixÉtudes[0][0]);
    for (int i = 0; i < DixÉtudes.size(); ++i)
        EXPECT_EQ(ligne(*f, i + 2), DixÉtudes[i]);
    fichierAttendu("Entrée après la dernière case");
    // Échap, puis Inser : une ligne blanche insérée, l'éditeur sur elle.
    Touche(Qt::Key_Escape);
    ASSERT_EQ(QApplication::focusWidget(), page->vue());
    Touche(Qt::Key_Insert);
    ASSERT_EQ(QApplication::focusWidget(), éditeur);
    EXPECT_EQ(courante(*f), QPoint(2, 0));
    EXPECT_TRUE(f->registre().ligneBlanche(2));
    EXPECT_EQ(ligne(*f, 3), DixÉtudes[0]);

    // La seconde étude tout de suite, Tab entre les cases. Dans la mission, une coquille
    // corrigée : les flèches vers la gauche et vers la droite restent dans le texte.
    const QStringList seconde = {"2024-033", "Société d'économie mixte du Val de Durance",
                                 "Bureaux « Le Belvédère » : 3 niveaux, radiateurs basse température",
                                 "Chauffage et équilibrage", "09/04/2024"};
    attendu.insert(1, QStringList{"", "", "", "", ""});
    for (int c = 0; c < RegistreÉtudes::Colonnes; ++c) {
        if (c == 3) {
            Tape(QStringLiteral("Chaufage et équilibrage"));
            for (int i = 0; i < 18; ++i)
                Touche(Qt::Key_Left);
            Tape(QStringLiteral("f"));
            for (int i = 0; i < 30; ++i)
                Touche(Qt::Key_Left); // au début du texte : la case reste
            Touche(Qt::Key_Right);
            EXPECT_EQ(courante(*f), QPoint(2, 3));
            EXPECT_EQ(éditeur->cursorPosition(), 1);
            EXPECT_EQ(éditeur->text(), seconde[3]);
        } else {
            Tape(seconde[c]);
        }
        Touche(Qt::Key_Tab);
        attendu[1][c] = seconde[c];
        fichierAttendu("Tab après chaque case de la seconde étude");
    }
    EXPECT_EQ(courante(*f), QPoint(3, 0));
    EXPECT_EQ(ligne(*f, 1), première);
    EXPECT_EQ(ligne(*f, 2), seconde);
    for (int i = 0; i < DixÉtudes.size(); ++i)
        EXPECT_EQ(ligne(*f, i + 3), DixÉtudes[i]);

    // Une frappe abandonnée par Échap : la case reprend son texte, rien n'est écrit, le
    // clavier revient à la grille.
    Tape(QStringLiteral("2024-0"));
    Touche(Qt::Key_Escape);
    EXPECT_EQ(ligne(*f, 3), DixÉtudes[0]);
    EXPECT_FALSE(éditeur->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), page->vue());
    fichierAttendu("Échap");
    // Les flèches de la grille ; F2 reprend la référence de la seconde étude, le curseur à la
    // fin ; Entrée valide.
    Touche(Qt::Key_Up);
    EXPECT_EQ(courante(*f), QPoint(2, 0));
    Touche(Qt::Key_F2);
    ASSERT_EQ(QApplication::focusWidget(), éditeur);
    EXPECT_EQ(éditeur->text(), seconde[0]);
    EXPECT_EQ(éditeur->selectedText(), QString());
    Tape(QStringLiteral("-bis"));
    Touche(Qt::Key_Return);
    attendu[1][0] = QStringLiteral("2024-033-bis");
    fichierAttendu("F2, puis Entrée");
    // Échap, puis l'espace sur la date de la première étude : sa valeur choisie entière, que
    // la frappe remplace ; Entrée sur une case : de même.
    Touche(Qt::Key_Escape);
    for (Qt::Key t : {Qt::Key_Up, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right})
        Touche(t);
    EXPECT_EQ(courante(*f), QPoint(1, 4));
    Touche(Qt::Key_Space, QStringLiteral(" "));
    ASSERT_EQ(QApplication::focusWidget(), éditeur);
    EXPECT_EQ(éditeur->selectedText(), première[4]);
    Tape(QStringLiteral("10/04/2024"));
    Touche(Qt::Key_Escape);
    EXPECT_EQ(ligne(*f, 1), première);
    Touche(Qt::Key_Return);
    EXPECT_EQ(éditeur->selectedText(), première[4]);
    Tape(QStringLiteral("10/04/2024"));
    Touche(Qt::Key_Return);
    attendu[0][4] = QStringLiteral("10/04/2024");
    fichierAttendu("l'espace, puis Entrée sur une case");
    // Entrée sur la dernière case de la première étude : la première case de la seconde.
    EXPECT_EQ(courante(*f), QPoint(2, 0));
    EXPECT_EQ(ligne(*f, 2)[0], QStringLiteral("2024-033-bis"));
    EXPECT_EQ(ligne(*f, 3), DixÉtudes[0]);

    // « Insérer une ligne » : l'éditeur sur la ligne insérée prend le clavier, la zone de
    // recherche ne reçoit rien.
    cliqueCase(*f, 4, 1); // 2024-027, Commune de Saint-Michel-l'Observatoire
    EXPECT_EQ(ligne(*f, 4), DixÉtudes[1]);
    QTest::mouseClick(page->boutonInsérer(), Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), éditeur);
    EXPECT_EQ(courante(*f), QPoint(4, 0));
    Tape(QStringLiteral("2024-028"));
    Touche(Qt::Key_Tab);
    Tape(QStringLiteral("Mairie de Forcalquier"));
    Touche(Qt::Key_Return);
    EXPECT_EQ(page->recherche()->text(), QString());
    EXPECT_EQ(ligne(*f, 4), (QStringList{"2024-028", "Mairie de Forcalquier", "", "", ""}));
    EXPECT_EQ(ligne(*f, 5), DixÉtudes[1]);
    attendu.insert(3, QStringList{"2024-028", "Mairie de Forcalquier", "", "", ""});
    fichierAttendu("une ligne insérée, remplie");

    // Supprimer : la question nomme l'étude ; Non (Entrée) la garde, Oui la supprime.
    // Ensuite aucune ligne n'est choisie : un double clic de plus ne supprime rien.
    const int ligneSyndic = 10; // 2023-071
    ASSERT_EQ(ligne(*f, ligneSyndic), DixÉtudes[6]);
    cliqueCase(*f, ligneSyndic, 3);
    messages.vide();
    messages.prévoit(RéponseMessage::Non);
    QTest::mouseClick(page->boutonSupprimer(), Qt::LeftButton);
    ASSERT_EQ(messages.montrés().size(), 1);
    EXPECT_EQ(messages.montrés()[0].texte,
              QStringLiteral("Supprimer l'étude « 2023-071 – Syndicat des copropriétaires du Clos Sainte-Cécile – "
                             "Chaufferie collective au gaz : remplacement et équilibrage du réseau » du registre des "
                             "études ?"));
    EXPECT_EQ(messages.montrés()[0].boutons, BoutonsMessage::OuiNonDéfautNon);
    EXPECT_EQ(messages.montrés()[0].titre, QStringLiteral("Vestrane"));
    EXPECT_EQ(ligne(*f, ligneSyndic), DixÉtudes[6]);
    fichierAttendu("suppression refusée");
    messages.prévoit(RéponseMessage::Oui);
    messages.prévoit(RéponseMessage::Oui);
    QTest::qWait(QApplication::doubleClickInterval() + 50); // le clic d'avant ne fait pas un double clic
    DoubleClic(page->boutonSupprimer());
    EXPECT_EQ(messages.montrés().size(), 2);
    EXPECT_EQ(ligne(*f, ligneSyndic), DixÉtudes[7]);
    EXPECT_FALSE(f->registre().ligneChoisie());
    EXPECT_FALSE(page->boutonSupprimer()->isEnabled());
    attendu.removeAt(attendu.indexOf(DixÉtudes[6]));
    fichierAttendu("suppression acceptée, double clic");

    // La recherche, d'un clic dans sa zone : sans accents ni majuscules.
    QTest::mouseClick(page->recherche(), Qt::LeftButton);
    Tape(QStringLiteral("eglise"));
    EXPECT_EQ(ligne(*f, courante(*f).x()), DixÉtudes[1]);
    EXPECT_EQ(courante(*f).y(), 2);
    EXPECT_TRUE(éditeur->isVisible());
    EXPECT_EQ(page->avisRecherche()->text(), QString());
    // Rien de trouvé : la zone le dit, aucune ligne ne reste choisie ni montrée comme trouvée.
    Tape(QStringLiteral(" romane"));
    EXPECT_EQ(page->avisRecherche()->text(), QStringLiteral("Aucune étude ne contient ce texte."));
    EXPECT_TRUE(page->avisRecherche()->isVisible());
    EXPECT_EQ(ListeTextesCoupés(TextesCoupés(f.get())), QString());
    EXPECT_FALSE(f->registre().ligneChoisie());
    EXPECT_FALSE(éditeur->isVisible());
    EXPECT_FALSE(page->boutonSupprimer()->isEnabled());
    page->recherche()->selectAll();
    Tape(QStringLiteral("OEUVRAY"));
    EXPECT_EQ(ligne(*f, courante(*f).x()), DixÉtudes[7]);
    EXPECT_EQ(page->avisRecherche()->text(), QString());
    Touche(Qt::Key_Down);
    EXPECT_EQ(page->avisRecherche()->text(), QStringLiteral("Pas d'autre étude plus bas."));
    EXPECT_EQ(ListeTextesCoupés(TextesCoupés(f.get())), QString());
    EXPECT_EQ(ligne(*f, courante(*f).x()), DixÉtudes[7]);

    // Une étude choisie, Échap, puis une recherche : la suppression agit sur la ligne trouvée,
    // que la question nomme.
    cliqueCase(*f, 8, 0); // 2023-098
    Touche(Qt::Key_Escape);
    QTest::mouseClick(page->recherche(), Qt::LeftButton);
    page->recherche()->selectAll();
    Tape(QStringLiteral("verdon"));
    messages.vide();
    messages.prévoit(RéponseMessage::Non);
    QTest::mouseClick(page->boutonSupprimer(), Qt::LeftButton);
    ASSERT_EQ(messages.montrés().size(), 1);
    EXPECT_TRUE(messages.montrés()[0].texte.startsWith(
        QStringLiteral("Supprimer l'étude « 2023-112 – Communauté de communes du Haut-Verdon – ")));
    fichierAttendu("suppression refusée après une recherche");
    ASSERT_EQ(messages.montrés().size(), 1);

    // La molette fait défiler la grille pendant une frappe : la case est validée et écrite,
    // l'éditeur se cache et le clavier revient à la grille.
    cliqueCase(*f, 3, 3); // 2024-031
    Tape(QStringLiteral("Diagnostic"));
    const int hautAvant = f->registre().grille().ligneHaut();
    const QPoint milieu = page->vue()->rect().center();
    QWheelEvent molette(milieu, page->vue()->mapToGlobal(milieu), QPoint(), QPoint(0, -120), Qt::NoButton,
                        Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(page->vue(), &molette);
    EXPECT_EQ(f->registre().grille().ligneHaut(), hautAvant + 3);
    EXPECT_FALSE(éditeur->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), page->vue());
    attendu[2][3] = QStringLiteral("Diagnostic");
    fichierAttendu("la grille défile pendant une frappe");

    // Rien n'est perdu : relu par un autre lanceur, le registre tient ce qui a été validé.
    EXPECT_TRUE(f->close());
    EXPECT_EQ(messages.montrés().size(), 1);
    fichierAttendu("fermé");
}

// Deux lanceurs sur le même registre, et un troisième ouvert et jamais touché : chacun écrit
// ce qu'il valide, aucun n'écrit par-dessus les études de l'autre, et celui qu'on n'a pas
// touché n'écrit rien, quel que soit l'ordre des fermetures.
TEST_F(RegistreDeDixEtudes, DeuxLanceursSurLeMemeRegistre)
{
    MessagesScriptés mA, mB, mC;
    std::unique_ptr<Frm_Lanceur> c = ouvre(mC);
    std::unique_ptr<Frm_Lanceur> a = ouvre(mA);
    std::unique_ptr<Frm_Lanceur> b = ouvre(mB);
    QList<QStringList> attendu = DixÉtudes;

    // A : une étude nouvelle dans sa ligne blanche.
    active(*a);
    cliqueOnglet(*a, Onglet::Références);
    cliqueCase(*a, 1, 0);
    const QStringList nouvelle = {"2024-040", "Lycée professionnel Alphonse-Daudet", "Ateliers : aérothermes",
                                  "Diagnostic", "15/04/2024"};
    for (const QString& texte : nouvelle) {
        Tape(texte);
        Touche(Qt::Key_Tab);
    }
    attendu.prepend(nouvelle);
    EXPECT_EQ(octets(), OctetsRegistre(attendu));

    // B, ouvert avant : l'entrée dans l'onglet du registre y montre l'étude de A. Le client
    // de 2023-085 changé, validé : le fichier garde l'étude de A.
    active(*b);
    cliqueOnglet(*b, Onglet::Références);
    EXPECT_EQ(ligne(*b, 2), nouvelle);
    EXPECT_EQ(ligne(*b, 1), (QStringList{"", "", "", "", ""}));
    ASSERT_EQ(ligne(*b, 8), DixÉtudes[5]);
    cliqueCase(*b, 8, 1);
    Tape(QStringLiteral("Clinique vétérinaire des Trois Vallées – Dr Sauvaire"));
    Touche(Qt::Key_Return);
    attendu[6][1] = QStringLiteral("Clinique vétérinaire des Trois Vallées – Dr Sauvaire");
    EXPECT_EQ(octets(), OctetsRegistre(attendu));

    // A, de nouveau active : sa grille montre le client changé par B, à sa place. La date de
    // 2023-054 changée, validée : le client changé par B reste.
    active(*a);
    EXPECT_EQ(ligne(*a, 7)[1], attendu[6][1]);
    ASSERT_EQ(ligne(*a, 9), DixÉtudes[7]);
    cliqueCase(*a, 9, 4);
    Tape(QStringLiteral("23/05/2023"));
    Touche(Qt::Key_Return);
    attendu[8][4] = QStringLiteral("23/05/2023");
    EXPECT_EQ(octets(), OctetsRegistre(attendu));
    EXPECT_EQ(ligne(*a, 7)[1], attendu[6][1]);
    EXPECT_EQ(courante(*a), QPoint(10, 0)) << "Entrée après la dernière case : la ligne suivante";
    EXPECT_EQ(ligne(*a, 10), DixÉtudes[8]);

    // B : une étude supprimée ; A, qui l'avait encore, ne la réécrit pas à sa prochaine case
    // validée.
    active(*b);
    ASSERT_EQ(ligne(*b, 12), DixÉtudes[9]);
    cliqueCase(*b, 12, 0);
    mB.prévoit(RéponseMessage::Oui);
    QTest::mouseClick(b->pageReferences()->boutonSupprimer(), Qt::LeftButton);
    attendu.removeLast();
    EXPECT_EQ(octets(), OctetsRegistre(attendu));
    active(*a);
    cliqueCase(*a, 2, 3);
    Tape(QStringLiteral("Avant-projet détaillé et suivi"));
    Touche(Qt::Key_Return);
    attendu[1][3] = QStringLiteral("Avant-projet détaillé et suivi");
    EXPECT_EQ(octets(), OctetsRegistre(attendu));
    EXPECT_FALSE(a->registre().lignesÉtudes().contains(DixÉtudes[9])) << "l'étude supprimée par B quitte la grille de A";

    // Les fermetures, A, B, puis C qu'on n'a pas touché : rien n'est écrit de plus.
    const QByteArray final = octets();
    for (Frm_Lanceur* l : {a.get(), b.get(), c.get()}) {
        active(*l);
        EXPECT_TRUE(l->close());
        EXPECT_EQ(octets(), final);
    }
    for (MessagesScriptés* m : {&mA, &mB, &mC})
        EXPECT_EQ(m->montrés().size(), m == &mB ? 1 : 0);
    EXPECT_FALSE(QFileInfo::exists(fichier() + QStringLiteral(".verrou")));
}

// La case de fermeture et Échap, la même règle : un texte tapé et pas encore validé n'est
// jamais pris sans question ; Échap le laisse tomber ; sans changement, le lanceur se ferme
// sans question ni écriture.
TEST_F(RegistreDeDixEtudes, FermetureEtEchap)
{
    const QString question = QStringLiteral("Des changements ont été faits dans cette fenêtre. Les garder ?");
    const QString tapé = QStringLiteral("Mme Dupont-Lefèvre et M. Lefèvre");
    QList<QStringList> avecClient = DixÉtudes;
    avecClient[2][1] = tapé; // 2024-019, ligne 4
    const struct {
        const char* nom;
        bool tape;          // le client de 2024-019 retapé, sans Entrée
        bool entrée;        // puis validé par Entrée
        bool échap;         // puis Échap
        QList<RéponseMessage> réponses; // aux questions de la case de fermeture, dans l'ordre
        int questions;
        bool fermé;
        bool écrit;         // le fichier tient le client tapé
    } cas[] = {
        {"rien de changé", false, false, false, {}, 0, true, false},
        {"texte tapé, Annuler puis Non", true, false, false, {RéponseMessage::Annuler, RéponseMessage::Non}, 2, true,
         false},
        {"texte tapé, Oui", true, false, false, {RéponseMessage::Oui}, 1, true, true},
        {"case validée par Entrée", true, true, false, {}, 0, true, true},
        {"texte tapé puis Échap", true, false, true, {}, 0, true, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        écrit(OctetsRegistre(DixÉtudes));
        MessagesScriptés messages;
        std::unique_ptr<Frm_Lanceur> f = ouvre(messages);
        cliqueOnglet(*f, Onglet::Références);
        if (c.tape) {
            cliqueCase(*f, 4, 1);
            Tape(tapé);
        }
        if (c.entrée)
            Touche(Qt::Key_Return);
        if (c.échap) {
            Touche(Qt::Key_Escape);
            EXPECT_EQ(ligne(*f, 4), DixÉtudes[2]);
        }
        EXPECT_EQ(octets(), OctetsRegistre(c.entrée ? avecClient : DixÉtudes));
        for (RéponseMessage r : c.réponses)
            messages.prévoit(r);
        bool fermé = f->close();
        if (!c.réponses.isEmpty() && c.réponses.first() == RéponseMessage::Annuler) {
            // Annuler : le lanceur reste ouvert, le texte tapé dans l'éditeur.
            EXPECT_FALSE(fermé);
            EXPECT_TRUE(f->isVisible());
            EXPECT_EQ(f->pageReferences()->éditeur()->text(), tapé);
            EXPECT_EQ(octets(), OctetsRegistre(DixÉtudes));
            fermé = f->close();
        }
        EXPECT_EQ(fermé, c.fermé);
        ASSERT_EQ(messages.montrés().size(), c.questions);
        for (const MessageMontré& m : messages.montrés()) {
            EXPECT_EQ(m.texte, question);
            EXPECT_EQ(m.boutons, BoutonsMessage::OuiNonAnnuler);
            EXPECT_EQ(m.titre, QStringLiteral("Vestrane"));
        }
        EXPECT_EQ(octets(), OctetsRegistre(c.écrit ? avecClient : DixÉtudes));
    }
}

} // namespace essai_registre_dix_etudes
