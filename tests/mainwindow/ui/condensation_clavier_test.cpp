// La fenêtre de condensation sous un vrai gestionnaire de fenêtres : les clics et les
// touches d'une personne, partis du serveur X, vont à la fenêtre qu'elle voit. Sous Openbox
// (essais « .Openbox »), seul le clic rend une fenêtre active, et l'activation arrive avant
// le clic ; sous notre gestionnaire des essais (« .Gestionnaire_gravite »), toute fenêtre
// montrée est activée.
//
// Dans la vraie fenêtre principale, la feuille des coefficients U ouverte par son bouton,
// l'épaisseur du béton du « Mur en béton banché 20 cm non isolé » (0.2000 m, U 2.97) est
// validée telle quelle (un clic sur la cellule, Entrée, Entrée) : le mur est recalculé et la
// fenêtre de condensation se montre sans prendre le clavier, qui reste à la feuille.
// - Un clic dans la fenêtre de condensation la rend active, et ce qui est tapé ensuite lui
//   va : l'ambiance tapée dans sa cellule, jamais l'épaisseur du béton (qui ferait 5.0000 m
//   et U 0.37), et « Bibliothèque Parois.txt » garde 0.2000 m après « OK ».
// - Après un message qu'elle donne (le diagramme de l'air humide, dont le programme manque
//   dans le dossier d'essai ; Te −20 °C refusée) et son « OK », comme après sa fenêtre des
//   références fermée par Échap, elle reste active et devant la feuille, et ce qui est tapé
//   lui va.
// La saisie des dimensions d'une baie, ouverte modale sur la même feuille, suit la même règle :
// après le refus d'une largeur de 25 m et son « OK », elle reste active devant la feuille,
// et la largeur tapée ensuite lui va.
// Sur la plate-forme hors écran, les mêmes gestes passent par QTest, le clic rendant d'abord
// active la fenêtre où il tombe, comme un gestionnaire de fenêtres.
//
// Rendue active sans clic dedans, par les gestes d'une personne que le gestionnaire de
// fenêtres reçoit (un clic sur sa barre de titre, sa barre de titre glissée, Alt+Tab, son
// bouton dans la barre des tâches), elle garde l'activation et reste devant : « 5 » puis
// Entrée lui vont, jamais à l'épaisseur du béton de la feuille derrière elle (5.0000 m, U
// 0.37). Sous Openbox et sous IceWM (essais « .Openbox », « .IceWM ») ; pas sur la
// plate-forme hors écran, qui n'a pas de gestionnaire de fenêtres.
//
// Pression de vapeur à la main, Psat(T) = 100000 · exp(ln 140974 − 3928.5 / (T + 231.667)) :
// Psat(5) = 871.3 Pa, d'où Pve = 697.0 Pa à 80 % et 784.2 Pa à 90 % ; Psat(20) = 2343.4 Pa,
// d'où Pvi = 1523.2 Pa à 65 %.

#include "feuille_u_essai.h"
#include "parois_livrees_essai.h"

#include "commun/gestes_personne.h"
#include "condensation/ui/frm_condensation.h"
#include "core/ui/vue_grille.h"
#include "walls/bibliotheque_parois.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QWindow>

#include <gtest/gtest.h>

namespace essai_condensation_clavier {

namespace {

const QString MurBanché =
    QStringLiteral("Mur en béton banché 20 cm non isolé, enduit extérieur et plaque de plâtre collée");
// Les lignes du mur sous sa ligne de type : enduit, béton, plâtre, entrée, résultats.
constexpr int Béton = 2, Résultat = 5;

enum Colonne { Ta = 0, Hri = 1, Pvi = 2, Te = 3, Hre = 4, Pve = 5 };

// Le centre de la cellule, montrée au besoin.
QPoint CentreCellule(VueGrille* vue, int ligne, int colonne)
{
    vue->montreCellule(ligne, colonne);
    QApplication::processEvents();
    return vue->rectangleCellule(ligne, colonne).center();
}

void CliqueCellule(VueGrille* vue, int ligne, int colonne)
{
    CliqueCommeLaPersonne(vue, CentreCellule(vue, ligne, colonne));
}

// L'épaisseur du béton validée telle quelle (un clic sur sa cellule, Entrée, Entrée) : la
// fenêtre de condensation du mur recalculé, montrée sur la feuille.
Frm_Condensation* OuvreLaCondensationDuBéton(Frm_Coefficient_U_Calcul& u, int r)
{
    CliqueCellule(u.feuille(), r + Béton, ColonneU::Épaisseur);
    FrappeCommeLaPersonne(Qt::Key_Return);
    EXPECT_TRUE(u.éditeur()->isVisible());
    FrappeCommeLaPersonne(Qt::Key_Return);
    auto* condensation = u.findChild<Frm_Condensation*>();
    EXPECT_NE(condensation, nullptr);
    if (condensation) {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(condensation));
    }
    AttendsLeCalme();
    return condensation;
}

QStringList Ambiances(const Frm_Condensation& condensation)
{
    QStringList vues;
    for (int c = Ta; c <= Pve; ++c)
        vues << condensation.vueSaisies()->grille()->texte(1, c);
    return vues;
}

// Ce que la personne voit de la feuille : l'épaisseur du béton et le U du mur inchangés,
// aucun éditeur ouvert.
void LaFeuilleNAPasChangé(Frm_Coefficient_U_Calcul& u, int r)
{
    const Grille& g = *u.feuille()->grille();
    EXPECT_EQ(g.texte(r + Béton, ColonneU::Épaisseur), QStringLiteral("0.2000"));
    EXPECT_EQ(g.texte(r + Résultat, ColonneU::UJour), QStringLiteral("2.97"));
    EXPECT_FALSE(u.éditeur()->isVisible());
}

// La fenêtre de condensation est celle où la personne travaille : active, ce qu'elle tape
// lui va, et devant la feuille d'où elle vient (à l'écran, sous un serveur X).
void ElleEstActiveEtDevant(Frm_Condensation* condensation, Frm_Coefficient_U_Calcul& u)
{
    ASSERT_NE(condensation, nullptr);
    EXPECT_TRUE(condensation->isVisible());
    EXPECT_EQ(QApplication::activeWindow(), condensation) << QApplication::activeWindow();
    EXPECT_TRUE(condensation->isActiveWindow());
    EXPECT_FALSE(u.isActiveWindow());
    if (const std::optional<bool> devant = AuDessusÀLÉcran(condensation, &u)) {
        EXPECT_TRUE(*devant) << "la fenêtre de condensation est derrière la feuille";
    }
}

// Les fenêtres que le programme a eues pour actives pendant le geste, dans l'ordre : ce que la
// personne voit passer d'une barre de titre à l'autre.
QStringList Activations(const std::function<void()>& geste)
{
    QStringList vues;
    const QMetaObject::Connection suivi =
        QObject::connect(qApp, &QGuiApplication::focusWindowChanged, [&vues](QWindow* w) {
            if (w)
                vues << w->title();
        });
    geste();
    QObject::disconnect(suivi);
    return vues;
}

// La bibliothèque enregistrée : l'épaisseur du béton du mur banché.
QString ÉpaisseurEnregistrée(FenêtreCanevasEssai& f)
{
    const FeuilleU gardée = BibliothèqueEnregistrée(f);
    const int r = LigneDuBloc(gardée.grille, MurBanché);
    EXPECT_GT(r, 0);
    return r > 0 ? gardée.grille.texte(r + Béton, ColonneU::Épaisseur) : QString();
}

} // namespace

TEST(CondensationAuClavier, UnClicLaRendActiveEtLesTouchesLaSuivent)
{
    struct Cas {
        const char* quoi;
        int colonne;     // la cellule cliquée
        QString tapé;
        Qt::Key sortie;  // Entrée ou Tab
        QStringList ambiances; // Ta, Hri, Pvi, Te, Hre, Pve après la frappe
    };
    const Cas cas[] = {
        {"Te cliquée, 5, Entrée", Te, QStringLiteral("5"), Qt::Key_Return,
         {"20", "50", "1171.7", "5", "80", "697.0"}},
        {"Hre cliquée, 90, Tab", Hre, QStringLiteral("90"), Qt::Key_Tab, {"20", "50", "1171.7", "5", "90", "784.2"}},
        {"Hri cliquée, 65, Entrée", Hri, QStringLiteral("65"), Qt::Key_Return,
         {"20", "65", "1523.2", "5", "90", "784.2"}},
    };

    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    // La fenêtre de condensation reste montrée : l'essai la mène lui-même.
    dialogues.autre = [](QWidget& w) { return w.inherits("Frm_Condensation"); };
    DansLaFeuilleJusquÀOK(f, dialogues, [&](Frm_Coefficient_U_Calcul& u) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&u));
        AttendsLeCalme();
        const int r = LigneDuBloc(*u.feuille()->grille(), MurBanché);
        ASSERT_GT(r, 0);
        LaFeuilleNAPasChangé(u, r);
        for (const Cas& c : cas) {
            SCOPED_TRACE(c.quoi);
            // Chaque cas sur une fenêtre de condensation qui vient de se montrer : le clic sur
            // la feuille ferme celle d'avant.
            QPointer<Frm_Condensation> condensation = OuvreLaCondensationDuBéton(u, r);
            ASSERT_TRUE(condensation);
            // Montrée, elle laisse le clavier à la feuille.
            EXPECT_TRUE(u.isActiveWindow());
            EXPECT_FALSE(condensation->isActiveWindow());
            LaFeuilleNAPasChangé(u, r);

            // Le clic la rend active, et l'activation ne repasse pas à la feuille, même un
            // instant.
            EXPECT_EQ(Activations([&] { CliqueCellule(condensation->vueSaisies(), 1, c.colonne); }),
                      QStringList{condensation->windowTitle()});
            ElleEstActiveEtDevant(condensation, u);
            TapeCommeLaPersonne(c.tapé);
            ASSERT_TRUE(condensation) << "ce qui est tapé est allé à la feuille";
            EXPECT_TRUE(condensation->éditeur()->isVisible());
            EXPECT_EQ(condensation->éditeur()->text(), c.tapé);
            FrappeCommeLaPersonne(c.sortie);
            LaFeuilleNAPasChangé(u, r);
            ASSERT_TRUE(condensation);
            EXPECT_FALSE(condensation->éditeur()->isVisible());
            EXPECT_EQ(Ambiances(*condensation), c.ambiances);
            ElleEstActiveEtDevant(condensation, u);
            EXPECT_TRUE(f.messages.textes().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
        }
    });
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
    // « OK » a enregistré la bibliothèque : le béton garde ses 20 cm.
    EXPECT_EQ(ÉpaisseurEnregistrée(f), QStringLiteral("0.2000"));
}

TEST(CondensationActiveeParLeGestionnaire, LesTouchesLaSuiventJamaisLaFeuille)
{
    if (!GestesDuServeurX())
        GTEST_SKIP() << "les gestes du gestionnaire de fenêtres demandent un serveur X et son gestionnaire";
    struct Cas {
        const char* quoi;
        std::function<void(Frm_Condensation&)> geste;
    };
    const Cas cas[] = {
        {"un clic sur sa barre de titre", [](Frm_Condensation& c) { CliqueLaBarreDeTitre(&c); }},
        {"sa barre de titre glissée", [](Frm_Condensation& c) { GlisseLaBarreDeTitre(&c, QPoint(-60, 40)); }},
        {"Alt+Tab", [](Frm_Condensation&) { PasseÀLaFenêtreSuivante(); }},
        {"son bouton dans la barre des tâches", [](Frm_Condensation& c) { ActiveParLaBarreDesTâches(&c); }},
    };

    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    dialogues.autre = [](QWidget& w) { return w.inherits("Frm_Condensation"); };
    DansLaFeuilleJusquÀOK(f, dialogues, [&](Frm_Coefficient_U_Calcul& u) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&u));
        AttendsLeCalme();
        const int r = LigneDuBloc(*u.feuille()->grille(), MurBanché);
        ASSERT_GT(r, 0);
        for (const Cas& c : cas) {
            SCOPED_TRACE(c.quoi);
            QPointer<Frm_Condensation> condensation = OuvreLaCondensationDuBéton(u, r);
            ASSERT_TRUE(condensation);
            EXPECT_TRUE(u.isActiveWindow());
            LaFeuilleNAPasChangé(u, r);
            const int colonne = condensation->vueSaisies()->grille()->colonneCourante();

            // Le geste la rend active, et l'activation ne repasse pas à la feuille.
            const QStringList activations = Activations([&] { c.geste(*condensation); });
            ASSERT_TRUE(condensation);
            EXPECT_FALSE(activations.contains(u.windowTitle())) << activations.join(u'|').toStdString();
            ElleEstActiveEtDevant(condensation, u);

            // « 5 », puis Entrée : l'ambiance de sa cellule courante, pas la feuille.
            TapeCommeLaPersonne(QStringLiteral("5"));
            ASSERT_TRUE(condensation) << "ce qui est tapé est allé à la feuille";
            EXPECT_TRUE(condensation->éditeur()->isVisible());
            EXPECT_EQ(condensation->éditeur()->text(), QStringLiteral("5"));
            FrappeCommeLaPersonne(Qt::Key_Return);
            LaFeuilleNAPasChangé(u, r);
            ASSERT_TRUE(condensation) << "Entrée est allée à la feuille";
            EXPECT_EQ(Ambiances(*condensation).value(colonne), QStringLiteral("5"))
                << Ambiances(*condensation).join(u'|').toStdString();
            ElleEstActiveEtDevant(condensation, u);
            EXPECT_TRUE(f.messages.textes().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
        }
    });
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
    EXPECT_EQ(ÉpaisseurEnregistrée(f), QStringLiteral("0.2000"));
}

TEST(CondensationAuClavier, ResteDevantLaFeuilleApresSesMessages)
{
    const QString refusTe = QStringLiteral("« Te (°C) » : -20 °C n'est pas une valeur possible.\nLe champ accepte une "
                                           "température de -15 à 40 °C.");
    struct Cas {
        const char* quoi;
        // Le geste dans la fenêtre de condensation qui ouvre le message ou la fenêtre.
        std::function<void(Frm_Condensation&)> geste;
        QString message; // le début du message ; vide : la fenêtre des références
    };
    const Cas cas[] = {
        {"le diagramme de l'air humide, son programme absent",
         [](Frm_Condensation& c) {
             CliqueCommeLaPersonne(c.boutonDiagramme(), c.boutonDiagramme()->rect().center());
         },
         QStringLiteral("Le diagramme de l'air humide ne peut pas être ouvert.")},
        {"Te tapée -20, hors de la plage de sa barre",
         [](Frm_Condensation& c) {
             CliqueCellule(c.vueSaisies(), 1, Te);
             TapeCommeLaPersonne(QStringLiteral("-20"));
             FrappeCommeLaPersonne(Qt::Key_Return);
         },
         refusTe},
        {"les références, fermées par Échap",
         [](Frm_Condensation& c) {
             CliqueCommeLaPersonne(c.boutonRéférences(), c.boutonRéférences()->rect().center());
         },
         {}},
    };

    FenêtreCanevasEssai f;
    // Les messages dans de vraies boîtes, que la personne ferme par leur bouton « OK ».
    f.messagesFenêtre.boîtesRéelles = true;
    MèneDialogues dialogues;
    QStringList vus;
    dialogues.autre = [&](QWidget& w) {
        if (w.inherits("Frm_Condensation"))
            return true;
        if (auto* boîte = qobject_cast<QMessageBox*>(&w)) {
            vus << boîte->text();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(boîte));
            AttendsLeCalme();
            QAbstractButton* ok = boîte->buttons().value(0);
            if (ok)
                CliqueCommeLaPersonne(ok, ok->rect().center());
            if (boîte->isVisible())
                boîte->close();
            return true;
        }
        if (w.inherits("Frm_ReferencesHumidite")) {
            vus << w.windowTitle();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
            AttendsLeCalme();
            FrappeCommeLaPersonne(Qt::Key_Escape);
            if (w.isVisible())
                w.close();
            return true;
        }
        return false;
    };
    DansLaFeuilleJusquÀOK(f, dialogues, [&](Frm_Coefficient_U_Calcul& u) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&u));
        AttendsLeCalme();
        const int r = LigneDuBloc(*u.feuille()->grille(), MurBanché);
        ASSERT_GT(r, 0);
        for (const Cas& c : cas) {
            SCOPED_TRACE(c.quoi);
            vus.clear();
            QPointer<Frm_Condensation> condensation = OuvreLaCondensationDuBéton(u, r);
            ASSERT_TRUE(condensation);
            const QStringList départ = Ambiances(*condensation);
            c.geste(*condensation);
            ASSERT_EQ(vus.size(), 1) << vus.join(u'\n').toStdString();
            if (c.message.isEmpty())
                EXPECT_EQ(vus.first(), QStringLiteral(" Humidité - Références"));
            else
                EXPECT_TRUE(vus.first().startsWith(c.message)) << vus.first().toStdString();
            // Après « OK », elle est toujours là, devant la feuille, active ; le refus n'a rien
            // changé.
            ASSERT_TRUE(condensation);
            ElleEstActiveEtDevant(condensation, u);
            EXPECT_EQ(Ambiances(*condensation), départ);
            // Ce que la personne tape ensuite lui va : Te tapée 5 dans sa cellule.
            CliqueCellule(condensation->vueSaisies(), 1, Te);
            ASSERT_TRUE(condensation);
            TapeCommeLaPersonne(QStringLiteral("5"));
            FrappeCommeLaPersonne(Qt::Key_Return);
            ASSERT_TRUE(condensation);
            EXPECT_EQ(Ambiances(*condensation).value(Te), QStringLiteral("5"));
            ElleEstActiveEtDevant(condensation, u);
            LaFeuilleNAPasChangé(u, r);
        }
    });
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
    EXPECT_EQ(ÉpaisseurEnregistrée(f), QStringLiteral("0.2000"));
}

TEST(SaisieDesBaiesAuClavier, ResteDevantLaFeuilleApresSonMessage)
{
    FenêtreCanevasEssai f;
    f.messagesFenêtre.boîtesRéelles = true;
    MèneDialogues dialogues;
    QStringList vus;
    Frm_Coefficient_U_Calcul* feuille = nullptr;
    bool menée = false;
    dialogues.autre = [&](QWidget& w) {
        if (auto* boîte = qobject_cast<QMessageBox*>(&w)) {
            // Le refus : « OK » ; une question en fermant la saisie : « Non », rien n'est gardé.
            vus << boîte->text();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(boîte));
            AttendsLeCalme();
            QAbstractButton* bouton = nullptr;
            for (QAbstractButton* b : boîte->buttons())
                if (b->text() == u"OK" || (!bouton && b->text() == u"Non"))
                    bouton = b;
            if (bouton)
                CliqueCommeLaPersonne(bouton, bouton->rect().center());
            if (boîte->isVisible())
                boîte->close();
            return true;
        }
        auto* saisie = qobject_cast<Frm_FenetresSaisies*>(&w);
        if (!saisie)
            return false;
        menée = true;
        EXPECT_TRUE(QTest::qWaitForWindowExposed(saisie));
        AttendsLeCalme();
        QLineEdit* largeur = saisie->caseSaisie(SaisieBaie::Largeur);
        CliqueCommeLaPersonne(largeur, largeur->rect().center());
        EXPECT_TRUE(saisie->isActiveWindow());
        EXPECT_TRUE(largeur->hasFocus());
        FrappeCommeLaPersonne(Qt::Key_End);
        for (int i = 0; i < 6; ++i)
            FrappeCommeLaPersonne(Qt::Key_Backspace);
        TapeCommeLaPersonne(QStringLiteral("25"));
        FrappeCommeLaPersonne(Qt::Key_Return);
        EXPECT_EQ(vus.size(), 1) << vus.join(u'\n').toStdString();
        EXPECT_TRUE(vus.value(0).startsWith(QStringLiteral("« Largeur de la baie, hors tout (m) » : 25")))
            << vus.value(0).toStdString();
        // Après « OK », la saisie est toujours là, active, devant la feuille ; la largeur
        // refusée a repris sa valeur, choisie : ce qui est tapé la remplace.
        EXPECT_TRUE(saisie->isVisible());
        EXPECT_EQ(QApplication::activeWindow(), saisie) << QApplication::activeWindow();
        if (const std::optional<bool> devant = AuDessusÀLÉcran(saisie, feuille)) {
            EXPECT_TRUE(*devant) << "la saisie est derrière la feuille";
        }
        TapeCommeLaPersonne(QStringLiteral("1.35"));
        FrappeCommeLaPersonne(Qt::Key_Tab);
        EXPECT_EQ(largeur->text(), QStringLiteral("1.35"));
        EXPECT_TRUE(saisie->isActiveWindow());
        FrappeCommeLaPersonne(Qt::Key_Escape);
        if (saisie->isVisible()) {
            ADD_FAILURE() << "la saisie reste ouverte après Échap";
            saisie->close();
        }
        return true;
    };
    DansLaFeuilleJusquÀOK(f, dialogues, [&](Frm_Coefficient_U_Calcul& u) {
        feuille = &u;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&u));
        AttendsLeCalme();
        PoseUneBaie(u);
        AttendsLeCalme();
    });
    EXPECT_TRUE(menée);
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

} // namespace essai_condensation_clavier
