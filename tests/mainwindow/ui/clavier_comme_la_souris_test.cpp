// Chaque touche fait ce que fait le geste de la souris qu'elle remplace, dans la vraie
// fenêtre principale, par les gestes d'une personne : sur un vrai serveur X par XTest (les
// essais « .Openbox » et « .IceWM », où une touche va à la fenêtre que le serveur a au
// clavier), ailleurs par la boucle d'événements, sur la plate-forme hors écran.
// - L'accueil du démarrage (le compteur de démarrages à 0), le programme lancé depuis la
//   fenêtre d'un autre (un terminal, qui avait le clavier), a le clavier dès qu'il se montre :
//   Entrée, Échap ou Espace le ferment comme un clic, « Ne plus afficher » compté.
// - La grille des baies du dialogue d'un mur (le mur 2 de la maison de Lyon, une fenêtre et
//   une porte-fenêtre) : Tab et Majuscule + Tab n'y passent que par la désignation et le
//   nombre, jamais par les données cachées des types (« Faux$2$0$… »), et la grille ne défile
//   pas vers elles ; Espace et « + » ajoutent une baie comme le clic gauche, « - », la touche
//   Menu et Majuscule + F10 en retirent une comme le clic droit, jamais sous 0 ; un chiffre
//   tapé est refusé par le message qui nomme ces touches ; Entrée valide le nombre gardé.
// - La touche Menu et Majuscule + F10 ouvrent ce que le clic droit ouvre sur la cellule
//   courante : le catalogue des composants sur la laine minérale du mur livré, la
//   bibliothèque des vitrages sur le Ug d'une fenêtre livrée, la liste des natures sur la
//   colonne des parois, et, dans le dialogue d'un mur, la bibliothèque des ponts thermiques ;
//   chacune a le clavier (Échap la ferme) et le rend ensuite.
// - La grille des propriétés d'une pièce : la touche Menu et Majuscule + F10 y ouvrent, sur
//   la cellule courante, le menu du clic droit ; Échap le ferme, la flèche et Entrée en
//   choisissent « Estimation des pertes de chaleur… », ouverte sur la pièce ; la grille
//   montre encore la pièce et garde le clavier.
// - La feuille des coefficients U : Tab ne va pas dans la colonne des données au bout d'une
//   ligne ; rouverte, sa cellule courante est dans une colonne montrée, celle qu'elle avait
//   quand elle l'était, sinon la plus proche sur sa ligne.

#include "feuille_u_essai.h"
#include "maison_lyon_essai.h"
#include "mene_dialogues.h"
#include "parois_livrees_essai.h"

#include "commun/gestes_personne.h"
#include "components/ui/frm_composants.h"
#include "core/ui/vue_grille.h"
#include "identification/etat_paroi.h"
#include "identification/ui/dialogue_paroi.h"
#include "mainwindow/ui/frm_splash.h"
#include "openings/ui/frm_ponts_thermiques.h"
#include "openings/ui/frm_uvitrages_1.h"
#include "walls/libelles_feuille_u.h"
#include "heatloss/moteur_deperditions.h"
#include "heatloss/ui/frm_deperditions.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace essai_clavier_comme_la_souris {

namespace {

// La fenêtre qui vient de s'ouvrir devient active : aussitôt hors écran, après la réponse
// du gestionnaire de fenêtres sous un vrai serveur X.
bool Active(QWidget& fenêtre)
{
    return QTest::qWaitFor([&] { return fenêtre.isActiveWindow(); }, 3000);
}

// Tab (Ctrl + Tab pour quitter une grille), une touche à la fois, jusqu'à `but`.
bool TabulationJusquÀ(QWidget* but, int auPlus = 25)
{
    for (int i = 0; i < auPlus && QApplication::focusWidget() != but; ++i) {
        if (qobject_cast<VueGrille*>(QApplication::focusWidget()))
            FrappeTenantCommeLaPersonne(Qt::ControlModifier, Qt::Key_Tab);
        else
            FrappeCommeLaPersonne(Qt::Key_Tab);
    }
    return QApplication::focusWidget() == but;
}

// La ligne de la grille des baies qui tient le type `entrée` (-1 sans elle).
int LigneDuType(const Grille& g, const QString& entrée)
{
    for (int l = g.lignesFixes(); l < g.lignes(); ++l)
        if (g.texte(l, 0) == entrée)
            return l;
    return -1;
}

// Une ligne plus haut ou plus bas, aux flèches, jusqu'à la ligne `ligne`.
void FlèchesJusquÀLaLigne(const Grille& g, int ligne)
{
    for (int i = 0; i < 60 && g.ligneCourante() != ligne; ++i)
        FrappeCommeLaPersonne(g.ligneCourante() < ligne ? Qt::Key_Down : Qt::Key_Up);
}

// Les gestes du clavier qui changent un nombre de baies, ou qui font le clic droit.
enum class Geste { Espace, Plus, Moins, Menu, MajF10, Chiffre };

void Fais(Geste g)
{
    switch (g) {
    case Geste::Espace: FrappeCommeLaPersonne(Qt::Key_Space, QStringLiteral(" ")); break;
    case Geste::Plus: FrappeCommeLaPersonne(Qt::Key_Plus, QStringLiteral("+")); break;
    case Geste::Moins: FrappeCommeLaPersonne(Qt::Key_Minus, QStringLiteral("-")); break;
    case Geste::Menu: FrappeCommeLaPersonne(Qt::Key_Menu); break;
    case Geste::MajF10: FrappeTenantCommeLaPersonne(Qt::ShiftModifier, Qt::Key_F10); break;
    case Geste::Chiffre: FrappeCommeLaPersonne(Qt::Key_2, QStringLiteral("2")); break;
    }
}

// L'accueil montré, s'il l'est.
Frm_Splash* AccueilMontré()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* accueil = qobject_cast<Frm_Splash*>(w); accueil && accueil->isVisible())
            return accueil;
    return nullptr;
}

} // namespace

// --- L'accueil du démarrage --------------------------------------------------------------

TEST(ClavierCommeLaSouris, LAccueilSeFermeParEntreeEchapOuEspaceCommeParUnClic)
{
    const struct {
        const char* quoi;
        Qt::Key touche;
        QString texte;
        bool coché; // « Ne plus afficher » cochée d'un clic d'abord
    } cas[] = {
        {"Entrée", Qt::Key_Return, {}, false},
        {"Échap, « Ne plus afficher » cochée", Qt::Key_Escape, {}, true},
        {"Espace", Qt::Key_Space, QStringLiteral(" "), false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        // La personne lance le programme depuis la fenêtre d'un autre (un terminal), qui a
        // le clavier jusque-là.
        const FenêtreDUnAutreProgramme terminal(QRect(40, 40, 480, 320));
        if (GestesDuServeurX()) {
            EXPECT_TRUE(terminal.auClavier());
        }
        bool montré = false, actif = false, fermé = false;
        FenêtreCanevasEssai f([&](DossierEssai& dossier) {
            // Le compteur de démarrages à 0 : l'accueil se montre au démarrage.
            QByteArray octets = dossier.lit(QStringLiteral("Dideveraviva.ini"));
            ASSERT_TRUE(octets.endsWith("4\r\n"));
            octets.chop(3);
            dossier.écritOctets(QStringLiteral("Dideveraviva.ini"), octets + "0\r\n");
            QTimer::singleShot(0, [&] {
                QPointer<Frm_Splash> accueil;
                if (!QTest::qWaitFor([&] { return (accueil = AccueilMontré()) != nullptr; }, 5000))
                    return;
                montré = QTest::qWaitForWindowExposed(accueil);
                AttendsLeCalme();
                // Montré, il a le clavier, sans clic de la personne.
                actif = Active(*accueil);
                if (c.coché) {
                    CliqueCommeLaPersonne(accueil->caseNePlusAfficher(),
                                          accueil->caseNePlusAfficher()->rect().center());
                    EXPECT_TRUE(accueil && accueil->isVisible()) << "la case ne ferme pas l'accueil";
                }
                FrappeCommeLaPersonne(c.touche, c.texte);
                fermé = QTest::qWaitFor([&] { return !accueil || !accueil->isVisible(); }, 3000);
                // L'essai ne reste jamais bloqué sur un accueil que la touche n'a pas fermé.
                if (accueil && accueil->isVisible())
                    accueil->accept();
            });
        });
        EXPECT_TRUE(montré);
        EXPECT_TRUE(actif) << "l'accueil montré n'a pas le clavier";
        EXPECT_TRUE(fermé);
        if (c.coché) {
            EXPECT_LT(f.étude.plan.communs.CompteurDémarrages, 0);
        } else {
            EXPECT_EQ(f.étude.plan.communs.CompteurDémarrages, 1);
        }
    }
}

// --- Le nombre de baies d'un mur ----------------------------------------------------------

TEST(ClavierCommeLaSouris, LeNombreDeBaiesSeChangeAuClavierCommeAuClic)
{
    using namespace ParoisLivrées;
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    Types t;
    MaisonDeLyon::Trace(f, dialogues, t);
    const QPointF surLeMur2(1200, 400);
    const QString refus = TextesParoi::RefusNombreBaiesTapé();

    // Le nombre de la fenêtre (1 au tracé) après chaque geste, et le message montré.
    const struct {
        const char* quoi;
        Geste geste;
        QString nombre;
        bool refusé;
    } gestes[] = {
        {"Espace", Geste::Espace, QStringLiteral("2"), false},
        {"« + »", Geste::Plus, QStringLiteral("3"), false},
        {"« - »", Geste::Moins, QStringLiteral("2"), false},
        {"la touche Menu", Geste::Menu, QStringLiteral("1"), false},
        {"Majuscule + F10", Geste::MajF10, QStringLiteral("0"), false},
        {"« - » à 0", Geste::Moins, QStringLiteral("0"), false},
        {"« 2 » tapé", Geste::Chiffre, QStringLiteral("0"), true},
        {"Espace de nouveau", Geste::Espace, QStringLiteral("1"), false},
        {"« + » de nouveau", Geste::Plus, QStringLiteral("2"), false},
    };
    bool àLaGrille = false, fermé = false;
    QString aide;
    QStringList parcours; // les cellules atteintes par Tab et Majuscule + Tab
    dialogues.murs << [&](Frm_ParoiExtSelection& d) {
        ASSERT_TRUE(Active(d));
        VueGrille* vue = d.grilleBaies();
        const Grille& g = *vue->grille();
        àLaGrille = TabulationJusquÀ(vue);
        ASSERT_TRUE(àLaGrille);
        aide = d.aide()->toPlainText();
        // Les données des types ne se montrent pas : la grille n'écrit que la désignation et
        // le nombre.
        for (int c = 0; c < g.colonnes(); ++c)
            EXPECT_EQ(vue->colonneMontrée(c), c <= 1) << c;
        for (int l = 0; l < g.lignes(); ++l)
            for (int c = 0; c <= 1; ++c)
                EXPECT_FALSE(vue->texteÉcrit(l, c).contains(u'$')) << l << " " << c;

        // Tab et Majuscule + Tab, de la fenêtre à la porte-fenêtre et retour.
        const int fenêtre = LigneDuType(g, t.fenêtre.entrée);
        ASSERT_GT(fenêtre, 0);
        FlèchesJusquÀLaLigne(g, fenêtre);
        ASSERT_EQ(g.ligneCourante(), fenêtre);
        for (bool arrière : {false, true}) {
            for (int i = 0; i < 4; ++i) {
                if (arrière)
                    FrappeTenantCommeLaPersonne(Qt::ShiftModifier, Qt::Key_Tab);
                else
                    FrappeCommeLaPersonne(Qt::Key_Tab);
                parcours << QStringLiteral("%1,%2").arg(g.ligneCourante()).arg(g.colonneCourante());
                EXPECT_EQ(QApplication::focusWidget(), vue);
                EXPECT_LE(g.colonneCourante(), 1) << parcours.join(u' ').toStdString();
                EXPECT_EQ(g.colonneGauche(), 0) << "la grille a défilé vers les colonnes cachées";
            }
        }

        FlèchesJusquÀLaLigne(g, fenêtre);
        ASSERT_EQ(g.ligneCourante(), fenêtre);
        const int porteFenêtre = LigneDuType(g, t.porteFenêtre.entrée);
        for (const auto& c : gestes) {
            SCOPED_TRACE(c.quoi);
            f.messages.vide();
            Fais(c.geste);
            EXPECT_EQ(g.texte(fenêtre, 1), c.nombre);
            EXPECT_EQ(g.ligneCourante(), fenêtre);
            if (porteFenêtre > 0) {
                EXPECT_EQ(g.texte(porteFenêtre, 1), QStringLiteral("1"));
            }
            if (c.refusé) {
                EXPECT_EQ(f.messages.textes(), QStringList{refus});
            } else {
                EXPECT_TRUE(f.messages.textes().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
            }
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(QApplication::focusWidget(), vue);
        }
        // Entrée dans la grille : « Valider ».
        FrappeCommeLaPersonne(Qt::Key_Return);
        fermé = !d.isVisible();
        if (!fermé)
            d.valider()->click();
    };
    f.propriétésDe(surLeMur2.x(), surLeMur2.y());
    EXPECT_TRUE(dialogues.murs.isEmpty());
    EXPECT_TRUE(àLaGrille);
    EXPECT_TRUE(fermé);
    // Le clavier arrivé dans la grille, l'aide dit les touches ; le refus les nomme.
    EXPECT_EQ(aide, TextesParoi::AideBaies().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    EXPECT_TRUE(refus.contains(QStringLiteral("la touche Espace ou +"))) << refus.toStdString();
    EXPECT_TRUE(refus.contains(QStringLiteral("la touche -"))) << refus.toStdString();
    EXPECT_EQ(parcours.size(), 8);
    const QString baies = f.étude.plan.ObjetBaies.at(2);
    EXPECT_TRUE(baies.contains(t.fenêtre.entrée + QStringLiteral("£2£"))) << baies.toStdString();
    EXPECT_TRUE(baies.contains(t.porteFenêtre.entrée + QStringLiteral("£1£"))) << baies.toStdString();
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

// --- La touche Menu et Majuscule + F10 ----------------------------------------------------

TEST(ClavierCommeLaSouris, LaToucheMenuEtMajF10OuvrentCeQueLeClicDroitOuvre)
{
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    // Les fenêtres ouvertes par les touches, chacune active à son ouverture, fermée par Échap.
    QStringList ouvertes, inactives;
    const auto ferme = [&](QWidget& w, const char* nom) {
        ouvertes << QString::fromUtf8(nom);
        if (!Active(w))
            inactives << QString::fromUtf8(nom);
        FrappeCommeLaPersonne(Qt::Key_Escape);
        if (w.isVisible())
            w.close();
        return true;
    };
    dialogues.autre = [&](QWidget& w) {
        if (auto* catalogue = qobject_cast<Frm_Composants*>(&w))
            return ferme(*catalogue, "catalogue");
        if (auto* vitrages = qobject_cast<Frm_UVitrages_1*>(&w))
            return ferme(*vitrages, "vitrages");
        if (auto* ponts = qobject_cast<Frm_PontsThermiques*>(&w))
            return ferme(*ponts, "ponts");
        return false;
    };

    // La feuille des coefficients U : la cellule choisie d'un clic (ou aux flèches), puis la
    // touche.
    const struct {
        const char* quoi;
        std::function<QPoint(const Grille&, int)> cellule; // (colonne, ligne) pour le mur livré en r
        Geste geste;
        QString ouverte; // la fenêtre ouverte ; vide : la liste des natures
    } cas[] = {
        {"Menu sur la laine minérale", [](const Grille&, int r) { return QPoint(ColonneU::Composant, r + MurBlocs::Laine); },
         Geste::Menu, QStringLiteral("catalogue")},
        {"Majuscule + F10 sur les blocs de béton",
         [](const Grille&, int r) { return QPoint(ColonneU::Composant, r + MurBlocs::Bloc); }, Geste::MajF10,
         QStringLiteral("catalogue")},
        {"Menu sur le Ug d'une fenêtre livrée",
         [](const Grille& g, int) {
             for (int l = FeuilleU::LignesFixes; l < g.lignes(); ++l)
                 if (g.texte(l, ColonneU::Composant) == Libellé::CoefficientVitrage)
                     return QPoint(ColonneU::RésistanceSuperficielle, l);
             return QPoint(-1, -1);
         },
         Geste::Menu, QStringLiteral("vitrages")},
        {"Majuscule + F10 sur le nom d'une ligne libre",
         [](const Grille& g, int) { return QPoint(ColonneU::Paroi, LigneLibreSousLesParois(g)); }, Geste::MajF10,
         QString()},
    };
    QStringList listes;
    DansLaFeuilleJusquÀOK(f, dialogues, [&](Frm_Coefficient_U_Calcul& u) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&u));
        AttendsLeCalme();
        const int r = MontreMurBlocsPleins(u);
        ASSERT_GT(r, 0);
        for (const auto& c : cas) {
            SCOPED_TRACE(c.quoi);
            const QPoint cellule = c.cellule(*u.feuille()->grille(), r);
            ASSERT_GE(cellule.y(), 0);
            u.feuille()->montreCellule(cellule.y(), cellule.x());
            CliqueCommeLaPersonne(u.feuille(), u.feuille()->rectangleCellule(cellule.y(), cellule.x()).center());
            ASSERT_EQ(u.feuille()->grille()->ligneCourante(), cellule.y());
            const qsizetype avant = ouvertes.size();
            Fais(c.geste);
            if (!c.ouverte.isEmpty()) {
                EXPECT_EQ(ouvertes.mid(avant), QStringList{c.ouverte});
            } else {
                // La liste des natures, ouverte sur la cellule, a le clavier ; Échap la ferme
                // puis la cache.
                EXPECT_EQ(ouvertes.size(), avant);
                EXPECT_TRUE(u.listeType()->isVisible());
                EXPECT_TRUE(QTest::qWaitFor([&] { return u.listeType()->view()->isVisible(); }, 2000));
                listes << u.listeType()->itemText(0);
                for (int i = 0; i < 2 && u.listeType()->isVisible(); ++i)
                    FrappeCommeLaPersonne(Qt::Key_Escape);
                EXPECT_FALSE(u.listeType()->isVisible());
            }
            // Le clavier revient à la feuille.
            EXPECT_TRUE(QTest::qWaitFor([&] { return u.isActiveWindow(); }, 3000));
            EXPECT_EQ(QApplication::focusWidget(), u.feuille());
        }
    });
    EXPECT_EQ(listes.size(), 1);

    // Le dialogue d'un mur : la grille des ponts thermiques atteinte par Tab, puis la touche.
    using namespace ParoisLivrées;
    Types t;
    MaisonDeLyon::Trace(f, dialogues, t);
    bool àLaGrille = false;
    QStringList pontsOuverts;
    dialogues.murs << [&](Frm_ParoiExtSelection& d) {
        ASSERT_TRUE(Active(d));
        àLaGrille = TabulationJusquÀ(d.grillePonts());
        ASSERT_TRUE(àLaGrille);
        for (Geste g : {Geste::Menu, Geste::MajF10}) {
            const qsizetype avant = ouvertes.size();
            Fais(g);
            pontsOuverts << ouvertes.mid(avant);
            // Fermée, la bibliothèque rend le clavier au dialogue.
            EXPECT_TRUE(Active(d));
            EXPECT_EQ(QApplication::focusWidget(), d.grillePonts());
        }
        FrappeCommeLaPersonne(Qt::Key_Escape);
        if (d.isVisible())
            d.annule();
    };
    f.propriétésDe(MaisonDeLyon::SurLeMur1.x(), MaisonDeLyon::SurLeMur1.y());
    EXPECT_TRUE(àLaGrille);
    EXPECT_EQ(pontsOuverts, (QStringList{QStringLiteral("ponts"), QStringLiteral("ponts")}));
    EXPECT_TRUE(inactives.isEmpty()) << inactives.join(u' ').toStdString();
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

// --- Le menu de la grille des propriétés ----------------------------------------------------

TEST(ClavierCommeLaSouris, LeMenuDeLaGrilleDesProprietesSOuvreAuClavier)
{
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    ParoisLivrées::Types t;
    MaisonDeLyon::Trace(f, dialogues, t);
    VueGrille* grille = f.fenêtre.grillePropriétés();
    const QString nom = LibellesProprietes::Nom;
    QStringList pertesSur;
    dialogues.pertes = [&](Frm_Deperditions& d) {
        pertesSur << Propriété(f.étude, nom);
        d.close();
    };

    const struct {
        const char* quoi;
        Geste geste;
        bool choisit; // la flèche puis Entrée ; sinon Échap
    } cas[] = {
        {"Menu, Échap", Geste::Menu, false},
        {"Majuscule + F10, Échap", Geste::MajF10, false},
        {"Menu, flèche et Entrée", Geste::Menu, true},
        {"Majuscule + F10, flèche et Entrée", Geste::MajF10, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        // La pièce choisie d'un clic dans le dessin, puis la grille prise d'un clic.
        f.touche(Qt::Key_Escape);
        f.clic(MaisonDeLyon::DansLeSéjour.x(), MaisonDeLyon::DansLeSéjour.y());
        ASSERT_EQ(Propriété(f.étude, nom), MaisonDeLyon::Séjour);
        CliqueCommeLaPersonne(grille, grille->rectangleCellule(1, 1).center());
        ASSERT_EQ(QApplication::focusWidget(), grille);
        const qsizetype ouvertes = pertesSur.size();

        QStringList entrées;
        bool dansLaGrille = false;
        const Grille& g = *grille->grille();
        QTimer minuterie;
        minuterie.setInterval(20);
        QObject::connect(&minuterie, &QTimer::timeout, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu || !menu->isVisible())
                return;
            minuterie.stop();
            for (const QAction* a : menu->actions())
                entrées << a->text();
            // Le menu s'ouvre sur la grille, à la hauteur de la cellule courante (poussé à
            // gauche quand il ne tient pas à droite de l'écran).
            QRect cellule = grille->rectangleCellule(g.ligneCourante(), g.colonneCourante()).intersected(grille->rect());
            cellule.moveTopLeft(grille->mapToGlobal(cellule.topLeft()));
            dansLaGrille = menu->geometry().intersects(QRect(grille->mapToGlobal(QPoint(0, 0)), grille->size()))
                           && menu->geometry().intersects(cellule);
            if (c.choisit) {
                FrappeCommeLaPersonne(Qt::Key_Down);
                FrappeCommeLaPersonne(Qt::Key_Return);
            } else {
                FrappeCommeLaPersonne(Qt::Key_Escape);
            }
        });
        minuterie.start();
        Fais(c.geste);
        EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }, 3000));
        minuterie.stop();
        QApplication::processEvents();

        EXPECT_EQ(entrées, (QStringList{QStringLiteral("Estimation des pertes de chaleur…"),
                                        QStringLiteral("Site de l'étude…"),
                                        QStringLiteral("Coefficients de réduction b…")}));
        EXPECT_TRUE(dansLaGrille);
        EXPECT_EQ(pertesSur.mid(ouvertes), c.choisit ? QStringList{MaisonDeLyon::Séjour} : QStringList{});
        // Fermé, le menu laisse la grille montrer la pièce, et le clavier à la grille.
        EXPECT_EQ(Propriété(f.étude, nom), MaisonDeLyon::Séjour);
        EXPECT_TRUE(QTest::qWaitFor([&] { return f.fenêtre.isActiveWindow(); }, 3000));
        EXPECT_EQ(QApplication::focusWidget(), grille);
    }
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

// --- La feuille des coefficients U rouverte ------------------------------------------------

TEST(ClavierCommeLaSouris, LaFeuilleURouverteAUneCelluleCouranteMontree)
{
    FenêtreCanevasEssai f;
    // La feuille ouverte, le `geste` fait, puis « OK ».
    const auto ouvre = [&f](const std::function<void(Frm_Coefficient_U_Calcul&)>& geste) {
        MèneDialogues dialogues;
        DansLaFeuilleJusquÀOK(f, dialogues, geste);
    };
    // La cellule courante à la réouverture, et si sa colonne se montre ; le clavier à la
    // feuille.
    QPoint àLaRéouverture;
    bool montrée = false;
    const auto rouvre = [&] {
        ouvre([&](Frm_Coefficient_U_Calcul& u) {
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&u));
            const Grille& g = *u.feuille()->grille();
            àLaRéouverture = QPoint(g.colonneCourante(), g.ligneCourante());
            montrée = u.feuille()->colonneMontrée(g.colonneCourante());
            EXPECT_EQ(QApplication::focusWidget(), u.feuille());
        });
    };

    // Le U de nuit de la laine minérale cliqué, puis Tab : une cellule montrée de la ligne
    // suivante (la colonne des données, au bout de la ligne, ne l'est pas) ; rouverte, la
    // feuille la reprend.
    QPoint avantOK;
    ouvre([&](Frm_Coefficient_U_Calcul& u) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&u));
        AttendsLeCalme();
        const Grille& g = *u.feuille()->grille();
        EXPECT_TRUE(u.feuille()->colonneMontrée(g.colonneCourante())) << g.colonneCourante();
        const int r = MontreMurBlocsPleins(u);
        ASSERT_GT(r, 0);
        u.feuille()->montreCellule(r + MurBlocs::Laine, ColonneU::UNuit);
        CliqueCommeLaPersonne(u.feuille(),
                              u.feuille()->rectangleCellule(r + MurBlocs::Laine, ColonneU::UNuit).center());
        ASSERT_EQ(g.colonneCourante(), ColonneU::UNuit);
        FrappeCommeLaPersonne(Qt::Key_Tab);
        avantOK = QPoint(g.colonneCourante(), g.ligneCourante());
        EXPECT_EQ(avantOK.y(), r + MurBlocs::Laine + 1);
        EXPECT_TRUE(u.feuille()->colonneMontrée(avantOK.x())) << avantOK.x();
    });
    rouvre();
    EXPECT_EQ(àLaRéouverture, avantOK);
    EXPECT_TRUE(montrée);

    // Une cellule laissée dans une colonne cachée (la teinte, que les recherches de la
    // feuille visitent) : la feuille rouverte revient à la cellule montrée la plus proche
    // sur sa ligne.
    int ligneLibre = -1;
    ouvre([&](Frm_Coefficient_U_Calcul& u) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&u));
        AttendsLeCalme();
        Grille& g = *u.feuille()->grille();
        ligneLibre = LigneLibreSousLesParois(g);
        g.fixeCellule(ligneLibre, ColonneU::Teinte);
        u.feuille()->rafraîchit();
        EXPECT_FALSE(u.feuille()->colonneMontrée(ColonneU::Teinte));
    });
    rouvre();
    EXPECT_EQ(àLaRéouverture, QPoint(ColonneU::Paroi, ligneLibre));
    EXPECT_TRUE(montrée);
}

} // namespace essai_clavier_comme_la_souris
