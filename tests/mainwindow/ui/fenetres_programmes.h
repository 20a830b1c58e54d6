/*
 * Builds a table of named openers and runs them one after another under Google Test.
 * ExamineChaqueFenêtre walks the table and makes a fresh BancFenêtres for each entry, started on
 * the bytes of DessinMaison, then hands it to the entry's function along with the examination
 * callback. The entry sets up the state its window needs and reaches the callback in one of four
 * ways: directly on the main window, through ExamineMontrée for a window it builds itself, through
 * ExamineModale for one that blocks its opener, or through OuvreLanceur. The callback must run
 * before the entry returns, because the windows and their supporting objects are mostly locals of
 * the entry.
 */
#pragma once
// Les fenêtres des deux programmes, chacune ouverte hors écran sur un contenu
// représentatif : la fenêtre principale d'Ombrelis démarrée sur le dessin « maison.vec »
// (un mur, le Séjour, un texte) dans un dossier programme d'essai (copie des données
// livrées), et les fenêtres qu'elle ouvre, par le chemin d'une personne quand il existe
// (bouton, fenêtres annexes), sinon construites sur les objets de l'étude ; le lanceur
// Vestrane et ses trois onglets. Chaque entrée de `FenêtresDesProgrammes` ouvre sa
// fenêtre sur un banc neuf et la passe, montrée, à l'examen qu'on lui donne : un test peut
// ainsi parcourir toutes les fenêtres (textes_lisibles_test.cpp).

#include "fenetre_canevas_essai.h"

#include "components/catalogue_composants.h"
#include "components/ui/frm_composants.h"
#include "components/ui/frm_resistance_superficielle.h"
#include "components/ui/frm_uvitrages.h"
#include "condensation/condensation_paroi.h"
#include "condensation/ui/frm_condensation.h"
#include "condensation/ui/frm_references_humidite.h"
#include "core/cp1252.h"
#include "core/liste_choix.h"
#include "core/processus.h"
#include "core/ui/vue_grille.h"
#include "editor/barre_outils.h"
#include "editor/identification_boucle.h"
#include "editor/ui/frm_dessin_echelle.h"
#include "editor/ui/frm_texte.h"
#include "editor/ui/frm_tubes_identification.h"
#include "floorheating/ui/frm_calculs_boucles.h"
#include "floorheating/ui/frm_calculs_plancher.h"
#include "heatloss/brouillage_meteo.h"
#include "heatloss/feuille_deperditions.h"
#include "heatloss/ui/frm_deperditions.h"
#include "heatloss/ui/frm_distance_mer.h"
#include "heatloss/ui/frm_site_etude.h"
#include "mainwindow/ui/frm_camera.h"
#include "mainwindow/ui/frm_splash.h"
#include "openings/etude_ouvertures.h"
#include "openings/saisie_fenetre.h"
#include "openings/ui/frm_fenetres_donnees.h"
#include "openings/ui/frm_fenetres_saisies.h"
#include "openings/ui/frm_ponts_thermiques.h"
#include "openings/ui/frm_uvitrages_1.h"
#include "walls/ui/frm_recherche.h"

#include "components/catalogue_essai.h"
#include "components/feuille_essai.h"
#include "condensation/feuille_essai.h"
#include "floorheating/plan_boucles_essai.h"
#include "openings/port_bloc_note.h"

#include "fenetres_vestrane.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>
#include <memory>
#include <vector>

// Le dessin des essais des fenêtres : « maison.vec » des essais du fichier de dessin, le
// Séjour renommé « Salle à manger » (le plus long des types de locaux livrés), un plancher
// et un plafond de plus, à de longs noms, dans la bibliothèque du projet, et chaque
// libellé du site dans ses cinq colonnes, comme le programme les écrit.
inline QByteArray DessinMaison()
{
    QFile f(QStringLiteral(OMBRELIS_FIXTURES "/maison.vec"));
    // An unreadable drawing gives an empty array and no failure at this point, so the bench would
    // then be started on empty content.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QByteArray octets = f.readAll();
    // The drawing is handled as raw Windows-1252 bytes, where \xe9 is é and \xe0 is à. Searching
    // with UTF-8 text would find nothing, and replace() silently leaves the data unchanged when
    // the pattern is absent.
    octets.replace("-S\xe9jour-", "-Salle \xe0 manger-");
    // Un plancher et un plafond de plus à la bibliothèque du projet, aux noms plus larges
    // que les listes des planchers et des plafonds du dialogue des pièces.
    octets.replace("\r\n6\r\n4\r\n\"Mur Ext.\"", "\r\n8\r\n4\r\n\"Mur Ext.\"");
    // The two records inserted here go with the count raised from 6 to 8 just above; the two
    // changes must stay in step, 6 + 2 = 8. The literal is cut after \xe9 in "soufflé" because a
    // hexadecimal escape takes every hex digit that follows, so the next "e" would otherwise
    // become part of it.
    octets.replace("\"Plafond combles\"\r\n\"0.2\"\r\n\"\"\r\n",
                   "\"Plafond combles\"\r\n\"0.2\"\r\n\"\"\r\n"
                   "\"Plan. sur VS.\"\r\n\"Plancher sur vide sanitaire, entrevous en polystyr\xe8ne\"\r\n\"0.27\"\r\n\"\"\r\n"
                   "\"Plaf. combles\"\r\n\"Plafond sous combles perdus, laine souffl\xe9" "e 300 mm\"\r\n\"0.15\"\r\n\"\"\r\n");
    // "corrigée" is split after \xe9 for the same reason as above: the final "e" is itself a hex
    // digit.
    for (const QByteArray& libellé : {QByteArray("R\xe9gion :"), QByteArray("D\xe9partement :"),
                                      QByteArray("Commune :"), QByteArray("Altitude (m) :"),
                                      QByteArray("Temp\xe9rature ext\xe9rieure corrig\xe9" "e :")}) {
        const QByteArray cellule = '"' + libellé + "\"\r\n";
        // A label followed by four empty cells becomes the same label five times, so the number of
        // lines does not change and whatever follows keeps its position. A label whose next four
        // cells are not all empty is left as it is.
        octets.replace(cellule + QByteArray("\"\"\r\n").repeated(4), cellule.repeated(5));
    }
    return octets;
}

// Le banc : la fenêtre principale démarrée sur un dessin (la maison sans autre choix),
// maximisée à 1600 × 1000.
struct BancFenêtres {
    // Must stay the first member: the references below are bound to parts of it, and members are
    // initialised in declaration order.
    FenêtreCanevasEssai principal;
    Etude& étude = principal.étude;
    Frm_Principale& fenêtre = principal.fenêtre;
    MessagesScriptés& messages = principal.messages;
    FenêtresAnnexes& annexes() { return fenêtre.logique().annexes(); }
    explicit BancFenêtres(const QByteArray& dessin = DessinMaison())
        : principal({}, dessin)
    {
        // The events are processed after the resize so that the layout has its final size before
        // an entry turns plan points into pixels and clicks on them.
        fenêtre.resize(1600, 1000);
        QApplication::processEvents();
    }
};

// Ouvre une fenêtre modale par `ouvre` et l'examine pendant qu'elle est montrée, puis la
// ferme ; faux quand aucune fenêtre modale ne s'est montrée. Avec `classe`, seule une
// fenêtre de cette classe est examinée (les autres, une progression, passent).
inline bool ExamineModale(const std::function<void()>& ouvre, const ExamenFenêtre& examen,
                          const char* classe = nullptr)
{
    // Shared with the timer's lambda by reference. That is sound because the timer is deleted
    // before this function returns.
    bool vue = false;
    // A modal window normally holds its opener in a nested event loop, so code placed after
    // ouvre() would run too late. A timer still fires inside that loop, and this one looks every
    // 10 ms for a modal window to examine.
    auto* minuterie = new QTimer;
    minuterie->setInterval(10);
    QObject::connect(minuterie, &QTimer::timeout, [&, minuterie] {
        QWidget* modale = QApplication::activeModalWidget();
        // Leaves the timer running while there is no modal window yet, or only one of another
        // class. With "Frm_Deperditions", for example, a progress window is skipped and the next
        // tick looks again.
        if (!modale || vue || (classe && !modale->inherits(classe)))
            return;
        vue = true;
        // Stopped before the examination, which may process events itself and would otherwise let
        // the timer fire again in the middle of it.
        minuterie->stop();
        // Lets the window finish its pending layout and painting, so the examination sees it as
        // displayed.
        QApplication::processEvents();
        examen(*modale);
        // Fermée sans rien valider, même quand Échap ne la ferme pas.
        if (auto* d = qobject_cast<QDialog*>(modale))
            d->done(QDialog::Rejected);
        else
            modale->close();
    });
    minuterie->start();
    // Returns once the window has been closed by the lambda, or at once if nothing modal was
    // opened; in that second case vue is still false.
    ouvre();
    minuterie->stop();
    delete minuterie;
    return vue;
}

// Montre une fenêtre non modale et l'examine.
inline void ExamineMontrée(QWidget& fenêtre, const ExamenFenêtre& examen)
{
    // The window belongs to the caller and is left open here; a local one disappears when its
    // entry ends.
    fenêtre.show();
    QApplication::processEvents();
    examen(fenêtre);
}

// One row of the table. The name identifies the window in test failures, and the function receives
// everything it needs as arguments, so an entry keeps nothing from one call to the next.
struct FenêtreDeProgramme {
    const char* nom;
    std::function<void(BancFenêtres&, const ExamenFenêtre&)> ouvre;
};

// Toutes les fenêtres des deux programmes.
inline const std::vector<FenêtreDeProgramme>& FenêtresDesProgrammes()
{
    // Built once, on the first call. The lambdas capture nothing from this function, so the same
    // table can be walked several times with different benches and examinations.
    static const std::vector<FenêtreDeProgramme> fenêtres = {
        {"Fenêtre principale, mur choisi",
         [](BancFenêtres& b, const ExamenFenêtre& examen) {
             b.principal.clic(350, 200);
             examen(b.fenêtre);
         }},
        {"Fenêtre principale, pièce choisie",
         [](BancFenêtres& b, const ExamenFenêtre& examen) {
             b.principal.clic(DansLeSéjourDeLaMaison.x(), DansLeSéjourDeLaMaison.y());
             examen(b.fenêtre);
         }},
        {"Fenêtre principale, mur en cours de tracé",
         [](BancFenêtres& b, const ExamenFenêtre& examen) {
             // Le départ d'un mur posé, le pointeur passe près de lui (une lecture courte),
             // puis loin à gauche où il reste : la boîte flottante montre la lecture longue.
             b.fenêtre.boutonBarre(BoutonBarre::MurExtérieur)->click();
             // The click takes plan coordinates, while souris wants a pixel, hence the conversion
             // by pixel() in the two moves that follow.
             b.principal.clic(4000, 2500);
             b.principal.souris(QEvent::MouseMove, b.principal.pixel(4100, 2500));
             // Keeps the event loop running for 250 ms between the moves, so the short reading has
             // time to appear before the long one replaces it. Sending both moves at once would
             // not exercise a box that has to grow.
             QTest::qWait(250);
             // Ends 1000 units to the left and 65 off the horizontal. atan(65 / 1000) is about
             // 3.7°, so the angle is near 176.3°, and the length is about 1002 units, read as
             // about 10.02 m. Rounding to whole pixels shifts these figures slightly, which is why
             // the check below matches a pattern and not an exact text.
             b.principal.souris(QEvent::MouseMove, b.principal.pixel(4000 - 1000, 2500 - 65));
             QTest::qWait(250);
             QLineEdit* boîte = b.fenêtre.saisieFlottante();
             EXPECT_TRUE(boîte->isVisible());
             // Trois chiffres d'angle, deux de longueur, comme « 176.40° ; 10.00 m ».
             static const QRegularExpression lectureLongue(QStringLiteral("^1\\d\\d\\.\\d\\d° ; \\d\\d\\.\\d\\d m$"));
             // Accepts angles from 100.00 to 199.99 and lengths from 10.00 to 99.99. A short
             // reading such as "0.00° ; 1.00 m" fails, so the window is not examined unnoticed
             // with a text shorter than intended.
             EXPECT_TRUE(lectureLongue.match(boîte->text()).hasMatch()) << boîte->text().toStdString();
             examen(b.fenêtre);
         }},
        {"Accueil",
         [](BancFenêtres&, const ExamenFenêtre& examen) {
             Frm_Splash accueil;
             ExamineMontrée(accueil, examen);
         }},
        {"Paramétrage",
         [](BancFenêtres& b, const ExamenFenêtre& examen) {
             // Found by its object name. The click is passed as the opening action and not made
             // here, since it does not return while the modal window is open.
             auto* bouton = b.fenêtre.findChild<QPushButton*>(QStringLiteral("Command3"));
             ExamineModale([bouton] { bouton->click(); }, examen);
         }},
        {"Mise aux dimensions de l'image",
         [](BancFenêtres&, const ExamenFenêtre& examen) {
             // The callbacks do nothing: the window is only displayed with its two dimensions
             // filled in, and no image is rescaled.
             Frm_DessinEchelle échelle([](QString&, QString&) {}, [] {}, QColor(255, 255, 192));
             échelle.ecritDimensionMesuree(QStringLiteral("12.35"));
             échelle.adaptee()->setText(QStringLiteral("10.00"));
             ExamineMontrée(échelle, examen);
         }},
        {"Texte du plan",
         [](BancFenêtres&, const ExamenFenêtre& examen) {
             Frm_Texte texte;
             texte.fixeTexte(QStringLiteral("Séjour et cuisine"));
             ExamineMontrée(texte, examen);
         }},
        {"Tubes",
         [](BancFenêtres& b, const ExamenFenêtre& examen) {
             // Declared before the window that refers to it, so it is destroyed after it. The
             // other entries that build their own windows follow the same order.
             IdentificationBoucle boucle(b.fenêtre.logique().éditeur);
             Frm_TubesIdentification tubes(boucle);
             ExamineMontrée(tubes, examen);
         }},
        {"Dialogue des pièces",
         [](BancFenêtres& b, const ExamenFenêtre& examen) {
             // The argument is an object index in the plan; 2 is the Séjour, the same index the
             // heat loss entries select.
             ExamineModale([&b] { b.annexes().montreDialoguePièce(2); }, examen);
         }},
        {"Dialogue des parois",
         [](BancFenêtres& b, const ExamenFenêtre& examen) {
             ExamineModale([&b] { b.annexes().montreDialogueParoi(1); }, examen);
         }},
        {"Déperditions du Séjour",
         [](BancFenêtres& b, const ExamenFenêtre& examen) {
             // montreDéperditions takes no argument, so the room has to be made the plan's
             // selected and current object before the call.
             b.étude.plan.ObjetSélectionné = 2;
             b.étude.plan.copieCourant(2);
             ExamineModale([&b] { b.annexes().montreDéperditions(); }, examen);
         }},
        {"Déperditions, liste des régions",
         [](BancFenêtres& b, const ExamenFenêtre& examen) {
             b.étude.plan.ObjetSélectionné = 2;
             b.étude.plan.copieCourant(2);
             ExamineModale([&b] { b.annexes().montreDéperditions(); },
                           [&examen](QWidget& w) {
                               // The cast is sound because the class name given to ExamineModale
                               // lets only a Frm_Deperditions reach this lambda.
                               auto& f = static_cast<Frm_Deperditions&>(w);
                               VueGrille* vue = f.vueFeuille();
                               const int ligne = DispositionPertes::LigneRégion;
                               // The cell is scrolled into view first: its rectangle is used as
                               // the click position, and a click outside the visible area would
                               // miss it.
                               vue->montreCellule(ligne, 5);
                               QTest::mouseClick(vue, Qt::LeftButton, {}, vue->rectangleCellule(ligne, 5).center());
                               // The first click puts the sheet's box on the region cell; this
                               // second one, on the box itself, opens its list. The list is then
                               // still open during the examination.
                               QTest::mouseClick(f.boîte(), Qt::LeftButton);
                               QApplication::processEvents();
                               examen(w);
                           },
                           "Frm_Deperditions");
         }},
        {"Site de l'étude",
         [](BancFenêtres& b, const ExamenFenêtre& examen) {
             ExamineModale([&b] { b.fenêtre.montreSiteEtude(); }, examen);
         }},
        {"Site de l'étude, commune au long nom choisie",
         [](BancFenêtres& b, const ExamenFenêtre& examen) {
             // Les données météo d'une commune au long nom, comme le programme les livre.
             const QString département = QStringLiteral("Météo/Bourgogne-Franche-Comté/Haute-Saône");
             // The folder is created first, and the file is written before the window opens, so
             // that the new commune can be found when the lists are filled.
             QDir().mkpath(b.principal.dossier.chemin(département));
             // One record of ten fields separated by tabs. The third, 70100, is the postal code
             // expected in the window's text further down; the second, 70058, is a different code.
             const QString fiche = QStringList{QStringLiteral("Beaujeu-Saint-Vallier-Pierrejux-et-Quitteur"),
                                               QStringLiteral("70058"), QStringLiteral("70100"), QStringLiteral("70"),
                                               QStringLiteral("47.5"), QStringLiteral("5.68333"), QStringLiteral("215"),
                                               QStringLiteral("Haute-Saône"), QStringLiteral("Bourgogne-Franche-Comté"),
                                               QStringLiteral("921")}
                                       .join(u'\t');
             // The order matters: the text is first turned into Windows-1252 bytes, then those
             // bytes are scrambled as the program's weather files are.
             b.principal.dossier.écritOctets(département + QStringLiteral("/Beaujeu-Saint-Vallier-Pierrejux-et-Quitteur.met"),
                                             BrouilleMétéo(EnWindows1252(fiche + QStringLiteral("\r\n"))));
             ExamineModale([&b] { b.fenêtre.montreSiteEtude(); },
                           [&examen](QWidget& w) {
                               auto& site = static_cast<Frm_SiteEtude&>(w);
                               // La région, le département puis la commune, choisis dans
                               // leurs listes comme l'utilisateur le fait.
                               const auto choisit = [](QComboBox* liste, const QString& texte) {
                                   // A partial match is enough, so an item may carry more text
                                   // than the name sought. If nothing matches, findText gives -1
                                   // and the expectation names the missing text.
                                   const int i = liste->findText(texte, Qt::MatchContains);
                                   EXPECT_GE(i, 0) << texte.toStdString();
                                   liste->setCurrentIndex(i);
                                   // Qt emits activated only when a user picks an item, not after
                                   // setCurrentIndex, so it is sent by hand to run the code tied
                                   // to a real choice.
                                   emit liste->activated(i);
                                   // The effects of one choice are processed before the next list
                                   // is searched.
                                   QApplication::processEvents();
                               };
                               choisit(site.listeRégions(), QStringLiteral("Bourgogne-Franche-Comté"));
                               choisit(site.listeDépartements(), QStringLiteral("Haute-Saône"));
                               choisit(site.listeCommunes(), QStringLiteral("Beaujeu-Saint-Vallier-Pierrejux-et-Quitteur"));
                               // Confirms that the three choices really led to the record written
                               // above; otherwise the examination could pass on a window still
                               // showing shorter text.
                               EXPECT_TRUE(site.donnéesCommune()->text().startsWith(
                                   QStringLiteral("Beaujeu-Saint-Vallier-Pierrejux-et-Quitteur, code postal 70100")))
                                   << site.donnéesCommune()->text().toStdString();
                               examen(w);
                           },
                           "Frm_SiteEtude");
         }},
        {"Coefficients b",
         [](BancFenêtres& b, const ExamenFenêtre& examen) {
             ExamineModale([&b] { b.fenêtre.montreCoefficientsB(); }, examen);
         }},
        {"Distance à la mer",
         [](BancFenêtres& b, const ExamenFenêtre& examen) {
             Frm_DistanceMer distance(b.messages);
             ExamineMontrée(distance, examen);
         }},
        {"Feuille des coefficients U, bibliothèque livrée",
         [](BancFenêtres& b, const ExamenFenêtre& examen) {
             ExamineModale([&b] { b.fenêtre.montreBibliothèqueParois(); }, examen);
         }},
        {"Recherche de parois",
         [](BancFenêtres& b, const ExamenFenêtre& examen) {
             Frm_Recherche recherche(b.étude.parois.feuilleU, [] {});
             ExamineMontrée(recherche, examen);
         }},
        {"Catalogue des composants, longue référence",
         [](BancFenêtres& b, const ExamenFenêtre& examen) {
             // Holds the catalogue folder on disk and must outlive the window, which is given its
             // path.
             CatalogueEssai disque;
             disque.composant(QStringLiteral("Isolants/Laines/Laine de verre 035.txt"),
                              Valeurs("NF EN ISO 10456, tableau 3 (valeurs de calcul à vérifier)", "10 à 200",
                                      "0.035", "1030", "1", "1", "Laine de verre en rouleaux"));
             FeuilleEssai feuille;
             // The sheet is prepared before the window is built: a code on row 3, then a click on
             // row 5, which sets the row the catalogue works for.
             feuille.fixeTexte(3, ChampFeuilleU::Code, QStringLiteral("A1"));
             feuille.clic(5);
             Frm_Composants catalogue(feuille, b.messages, disque.dossier);
             // Shown before the tree is used, because item rectangles are only meaningful once the
             // tree has been laid out. ExamineMontrée calls show() again later, which has no
             // effect on a visible window.
             catalogue.show();
             QTreeWidget* arbre = catalogue.arbre();
             for (int i = 0; i < catalogue.logique().arbre().taille(); ++i) {
                 // Compares the end of the path, so the folders above the component do not matter.
                 // The index i is the same in the logical tree and for élément(i), which gives the
                 // matching visual item.
                 if (catalogue.logique().arbre().chemin(i).endsWith(QStringLiteral("Laine de verre 035"))) {
                     QTreeWidgetItem* e = catalogue.élément(i);
                     // Opens every ancestor up to the root. An item under a collapsed parent has
                     // an empty rectangle, and the click would land nowhere useful.
                     for (QTreeWidgetItem* p = e->parent(); p; p = p->parent())
                         p->setExpanded(true);
                     arbre->scrollToItem(e);
                     // The click goes to the viewport because visualItemRect gives viewport
                     // coordinates, not those of the tree widget with its frame.
                     QTest::mouseClick(arbre->viewport(), Qt::LeftButton, {}, arbre->visualItemRect(e).center());
                 }
             }
             ExamineMontrée(catalogue, examen);
         }},
        {"Catalogue des composants, lame d'air",
         [](BancFenêtres& b, const ExamenFenêtre& examen) {
             CatalogueEssai disque;
             disque.crée(QStringLiteral("Lame d'air"));
             FeuilleEssai feuille;
             feuille.fixeTexte(3, ChampFeuilleU::Code, QStringLiteral("A1"));
             feuille.clic(5);
             Frm_Composants catalogue(feuille, b.messages, disque.dossier);
             catalogue.show();
             QTreeWidget* arbre = catalogue.arbre();
             // Same search as in the previous entry, without opening ancestors: this folder was
             // created at the root of the catalogue, so its item is already visible.
             for (int i = 0; i < catalogue.logique().arbre().taille(); ++i) {
                 if (catalogue.logique().arbre().chemin(i).endsWith(QStringLiteral("Lame d'air"))) {
                     QTreeWidgetItem* e = catalogue.élément(i);
                     arbre->scrollToItem(e);
                     QTest::mouseClick(arbre->viewport(), Qt::LeftButton, {}, arbre->visualItemRect(e).center());
                 }
             }
             ExamineMontrée(catalogue, examen);
         }},
        {"Résistance superficielle",
         [](BancFenêtres& b, const ExamenFenêtre& examen) {
             FeuilleEssai feuille;
             // The text is placed on row 7 before that row is clicked, so the window opens on a
             // row that already names a surface resistance.
             feuille.fixeTexte(7, ChampFeuilleU::Composant, QStringLiteral("Résistance d'entrée mur extérieur"));
             feuille.clic(7);
             Frm_ResistanceSuperficielle résistance(feuille, b.messages);
             ExamineMontrée(résistance, examen);
         }},
        {"Vitrages, conductivité du sol",
         [](BancFenêtres& b, const ExamenFenêtre& examen) {
             FeuilleEssai feuille;
             feuille.clic(7);
             Frm_UVitrages vitrages(feuille, b.messages);
             // One window class serves several tasks, so the variant is prepared before it is
             // shown; the next entry prepares another variant of it.
             vitrages.prépareConductivitéSol();
             ExamineMontrée(vitrages, examen);
         }},
        {"Vitrages, aide de la surface de menuiserie",
         [](BancFenêtres& b, const ExamenFenêtre& examen) {
             FeuilleEssai feuille;
             feuille.clic(7);
             Frm_UVitrages vitrages(feuille, b.messages);
             vitrages.prépareAideSurfaceMenuiserie();
             ExamineMontrée(vitrages, examen);
         }},
        {"Saisie d'une fenêtre",
         [](BancFenêtres& b, const ExamenFenêtre& examen) {
             // Gives the saved-values file a folder of its own, deleted when the entry ends, so no
             // values left by another run can fill the boxes.
             QTemporaryDir dossier;
             PortBlocNoté bloc;
             MémoireSaisieFenêtre mémoire;
             Frm_FenetresSaisies saisie(bloc, b.messages, mémoire, dossier.filePath("FenêtreSaisieValeurs.txt"),
                                        QString());
             const char* valeurs[] = {"1", "1.00", "1.25", "0.25", "0", "0", "0.07", "0.10"};
             for (int i = 0; i < 8; ++i) {
                 saisie.caseSaisie(i)->setText(QString::fromLatin1(valeurs[i]));
                 // setText does not emit textEdited, which Qt reserves for typing. Sending it
                 // makes the window react to each value as if it had been typed; the loop bound
                 // must match the eight values.
                 emit saisie.caseSaisie(i)->textEdited(QString::fromLatin1(valeurs[i]));
             }
             ExamineMontrée(saisie, examen);
         }},
        {"Bibliothèque des vitrages",
         [](BancFenêtres& b, const ExamenFenêtre& examen) {
             PortBlocNoté bloc;
             // The label is written into the sheet before the window is built on it.
             bloc.fixeTexte(10, 6, QStringLiteral("Coefficient surfacique du vitrage (Ug) :"));
             Frm_UVitrages_1 vitrages(bloc, b.messages, DossierProgramme::racine());
             ExamineMontrée(vitrages, examen);
         }},
        {"Données des fenêtres",
         [](BancFenêtres& b, const ExamenFenêtre& examen) {
             Frm_FenetresDonnees données(b.messages);
             ExamineMontrée(données, examen);
         }},
        {"Bibliothèque des ponts thermiques",
         [](BancFenêtres& b, const ExamenFenêtre& examen) {
             ÉtudeOuvertures ouvertures;
             Frm_PontsThermiques ponts(ouvertures, b.messages,
                                       DossierProgramme::racine() + QStringLiteral("/Ponts Thermiques"),
                                       DossierProgramme::racine() + QStringLiteral("/Dessins Ponts Thermiques"),
                                       b.étude.plan.communs.couleurInterface());
             ExamineMontrée(ponts, examen);
         }},
        {"Condensation d'un mur de cinq couches",
         [](BancFenêtres& b, const ExamenFenêtre& examen) {
             Grille feuille = FeuilleUVide();
             // From outside to inside: name, thickness, thermal resistance, then a group of values
             // ended by £. The resistance is thickness over conductivity for the wool: 0.1000 /
             // 0.035 = 2.857. The vapour barrier is so thin that its resistance is written 0.000.
             // The long names are there to test the width of the columns.
             const QList<CoucheEssai> couches = {
                 {QStringLiteral("Enduit de mortier ciment-sable"), QStringLiteral("0.0150"), QStringLiteral("0.015"),
                  QStringLiteral("1800£1000£10£")},
                 {QStringLiteral("Bloc creux en béton de granulats courants"), QStringLiteral("0.2000"),
                  QStringLiteral("0.190"), QStringLiteral("1200£1000£10£")},
                 {QStringLiteral("Laine minérale, 0.035 W/(m.K)"), QStringLiteral("0.1000"), QStringLiteral("2.857"),
                  QStringLiteral("20£1030£1£")},
                 {QStringLiteral("Pare-vapeur polyéthylène"), QStringLiteral("0.0002"), QStringLiteral("0.000"),
                  QStringLiteral("980£1800£100000£")},
                 {QStringLiteral("Plaque de plâtre"), QStringLiteral("0.0130"), QStringLiteral("0.052"),
                  QStringLiteral("825£1000£10£")}};
             PoseBloc(feuille, 3, QStringLiteral("0.04"), couches, QStringLiteral("0.13"),
                      QStringLiteral("Mur en blocs creux de béton 20 cm, doublage laine minérale 100 mm"));
             int début = 0, fin = 0;
             CondensationParoi condensation;
             // Reports success without starting a process, so nothing the window launches can open
             // outside the test.
             struct LanceurMuet : LanceurProcessus {
                 bool démarre(const QString&, const QStringList&, const QString&) override { return true; }
             } lanceur;
             // Row 5 lies inside the block placed from row 3, which is how the window is pointed
             // at this wall.
             Frm_Condensation fenêtre(condensation,
                                      FeuilleCondensation{feuille, 5, début, fin, b.étude.plan.communs.couleurInterface(),
                                                          b.étude.plan.communs.couleurSaisie()},
                                      b.messages, lanceur);
             ExamineMontrée(fenêtre, examen);
         }},
        {"Références de l'air humide",
         [](BancFenêtres&, const ExamenFenêtre& examen) {
             Frm_ReferencesHumidite références;
             ExamineMontrée(références, examen);
         }},
        {"Types de planchers chauffants",
         [](BancFenêtres&, const ExamenFenêtre& examen) {
             ListeChoix types;
             Frm_CalculsPlancher planchers(types);
             ExamineMontrée(planchers, examen);
         }},
        {"Calcul des boucles",
         [](BancFenêtres& b, const ExamenFenêtre& examen) {
             // A plan of its own, separate from the bench's drawing, which the calculation reads
             // through Entrées(plan).
             ModèlePlan plan;
             const QString noms[] = {QStringLiteral("Séjour et cuisine"), QStringLiteral("Chambre parentale")};
             for (int i = 0; i < 2; ++i) {
                 essaiBoucles::Pièce p;
                 p.nom = noms[i];
                 // Two rooms of 400 by 300 side by side: the first starts at x = 0, the second at
                 // x = 400.
                 essaiBoucles::AjoutePièce(plan, 400.0 * i, 0, 400, 300, p);
             }
             // Each tube stays 50 units inside its own room. For i = 1 it runs from (450, 50) to
             // (750, 50) and then to (750, 250), and it is named "Boucle 2-12/16-0-".
             for (int i = 0; i < 2; ++i)
                 essaiBoucles::AjouteTube(plan, {{400.0 * i + 50, 50}, {400.0 * i + 350, 50}, {400.0 * i + 350, 250}},
                                          QStringLiteral("Boucle %1-12/16-0-").arg(i + 1));
             // The class filter leaves aside any other modal window shown during the calculation
             // and waits for the results window.
             ExamineModale([&] { LanceCalculBoucles(essaiBoucles::Entrées(plan), b.messages, &b.fenêtre, [] {}); },
                           examen, "Frm_CalculsBoucles");
         }},
        {"Rose des vents",
         [](BancFenêtres& b, const ExamenFenêtre& examen) {
             ExamineModale([&b] { b.annexes().montreRoseDesVents(); }, examen);
         }},
        {"Vidéo d'aide",
         [](BancFenêtres& b, const ExamenFenêtre& examen) {
             Frm_Camera vidéo(b.messages);
             ExamineMontrée(vidéo, examen);
         }},
        {"Vestrane, applications", [](BancFenêtres& b, const ExamenFenêtre& examen) { OuvreLanceur(b.principal.dossier, b.messages, 0, examen); }},
        {"Vestrane, dossiers d'études",
         [](BancFenêtres& b, const ExamenFenêtre& examen) { OuvreLanceur(b.principal.dossier, b.messages, 1, examen); }},
        {"Vestrane, références des études",
         [](BancFenêtres& b, const ExamenFenêtre& examen) { OuvreLanceur(b.principal.dossier, b.messages, 2, examen); }},
    };
    return fenêtres;
}

// Chaque fenêtre des deux programmes, ouverte sur un banc neuf, passée à `examen` ; une
// fenêtre qui ne s'est pas montrée est une faute.
inline void ExamineChaqueFenêtre(const std::function<void(const FenêtreDeProgramme&, QWidget&)>& examen)
{
    for (const FenêtreDeProgramme& f : FenêtresDesProgrammes()) {
        // Adds the window's name to every failure reported in this pass, including those raised
        // inside the entry or the examination.
        SCOPED_TRACE(f.nom);
        // Created inside the loop and destroyed at the end of each pass, so a selection, file or
        // message left by one window cannot affect the next.
        BancFenêtres banc;
        bool examinée = false;
        f.ouvre(banc, [&](QWidget& fenêtre) {
            examinée = true;
            examen(f, fenêtre);
        });
        // The entries ignore the result of ExamineModale, so this flag is what reveals a modal
        // window that never appeared; without it such an entry would pass with nothing examined.
        EXPECT_TRUE(examinée) << f.nom << " : la fenêtre ne s'est pas montrée";
    }
}
