// Une valeur tapée dans l'éditeur d'une cellule, dans la vraie fenêtre principale, puis
// l'éditeur quitté de chaque façon : Tab, Majuscule + Tab, une flèche (là où elle quitte
// l'éditeur), un clic sur une autre cellule. La valeur est gardée, et ses chiffres
// recalculés comme par Entrée, ou refusée aussitôt par un message qui la nomme, la cellule
// gardant la sienne ; seul Échap l'abandonne. Dans la feuille des déperditions et dans celle
// des couches d'un plancher, Tab (Majuscule + Tab) mène aussi, d'une seule touche, à la
// cellule suivante (précédente) de celle qui était éditée, gardée ou refusée. Chaque table se mène dans une seule ouverture
// de sa fenêtre, sur la maison de Grenoble (maison_grenoble_essai.h), touche après touche,
// chaque touche allant au contrôle qui a le focus :
// - la feuille des déperditions du séjour : l'altitude (quatre chiffres, l'espace des
//   milliers), qui donne la température extérieure corrigée, et la température du séjour,
//   qui donne sa perte ;
// - « Paramétrage » : le pas de pose des valeurs par défaut, la température du type
//   « Séjour » de la liste des locaux ;
// - les types de plancher : l'épaisseur de la chape, qui donne sa résistance ;
// - la grille des masques lointains : la hauteur au Sud ;
// - la grille des baies du dialogue d'un mur, qui ne prend pas de nombre tapé : l'aide du
//   dialogue le dit aussitôt.

#include "feuille_u_essai.h"
#include "nombres_tapes_reglages.h"

#include "heatloss/feuille_deperditions.h"
#include "identification/etat_paroi.h"

#include <QPlainTextEdit>

namespace essai_saisies_quittees {

using namespace NombresTapés;

namespace {

enum class Sortie { Entrée, Tab, MajTab, Haut, Bas, Clic, Échap };

// Un pas d'une table : ce qui est tapé dans l'éditeur ouvert sur la cellule, la façon de le
// quitter, ce que la cellule montre ensuite, et le début du message d'un refus (vide : aucun
// message).
struct Pas {
    const char* quoi;
    QString tapé;
    Sortie sortie;
    QString montré;
    QString refus = {};
};

// L'éditeur quitté par `sortie` ; `clic` clique une autre cellule de la grille.
void Quitte(Sortie sortie, const std::function<void()>& clic)
{
    switch (sortie) {
    case Sortie::Entrée: FrappeAuFocus(Qt::Key_Return); break;
    case Sortie::Tab: FrappeAuFocus(Qt::Key_Tab); break;
    case Sortie::MajTab: FrappeAuFocus(Qt::Key_Backtab, {}, Qt::ShiftModifier); break;
    case Sortie::Haut: FrappeAuFocus(Qt::Key_Up); break;
    case Sortie::Bas: FrappeAuFocus(Qt::Key_Down); break;
    case Sortie::Clic: clic(); break;
    case Sortie::Échap: FrappeAuFocus(Qt::Key_Escape); break;
    }
    QApplication::processEvents();
}

// Les messages montrés depuis le dernier `vide` : aucun, ou un seul, qui commence par
// `refus`.
void AttendsLeRefus(const MessagesScriptés& messages, const QString& refus)
{
    const QStringList textes = messages.textes();
    if (refus.isEmpty()) {
        EXPECT_TRUE(textes.isEmpty()) << textes.join(u'\n').toStdString();
        return;
    }
    ASSERT_EQ(textes.size(), 1) << textes.join(u'\n').toStdString();
    EXPECT_TRUE(textes.first().startsWith(refus)) << textes.first().toStdString();
}

// L'éditeur resté ouvert (une flèche qui le rouvre sur la cellule voisine) fermé par Échap.
void FermeLÉditeur(QLineEdit* éditeur)
{
    if (!éditeur->isVisible())
        return;
    éditeur->setFocus();
    FrappeAuFocus(Qt::Key_Escape);
}

} // namespace

// La feuille du séjour. L'altitude de Grenoble (212 m) tapée « 1 312 » puis « 1 250 » :
// Entrée donne d'abord la température extérieure corrigée de chacune, que chaque autre
// sortie doit redonner ; la perte du séjour à 19,5 °C et à 21 °C de même. Un texte qui
// n'est pas un nombre est refusé ; Échap laisse la valeur d'avant, et ses chiffres. Tab
// mène de la valeur de l'altitude au libellé de la ligne suivante, « Température extérieure
// corrigée : », Majuscule + Tab à celui de sa ligne, « Altitude (m) : », quoi que la valeur
// gardée ait fait de la cellule courante (elle mène à la température extérieure).
TEST(SaisiesQuittées, FeuilleDesPertes)
{
    using namespace DispositionPertes;
    struct Cas {
        Pas pas;
        int ligne;
        QString aprèsTab = {}; // après Tab ou Majuscule + Tab, le libellé de la cellule atteinte
    };
    const QString température = QStringLiteral("Température extérieure corrigée :");
    const QString altitude = QStringLiteral("Altitude (m) :");
    const QString estimation = QStringLiteral("Estimation des pertes de chaleur :");
    const QString chauffage = QStringLiteral("Température de chauffage (°C) :");
    const Cas cas[] = {
        {{"altitude, Entrée", QStringLiteral("1 312"), Sortie::Entrée, QStringLiteral("1312")}, LigneAltitude},
        {{"altitude, Entrée", QStringLiteral("1 250"), Sortie::Entrée, QStringLiteral("1250")}, LigneAltitude},
        {{"altitude, Entrée", QStringLiteral("1 234,5"), Sortie::Entrée, QStringLiteral("1234.5")}, LigneAltitude},
        {{"altitude, Majuscule + Tab", QStringLiteral("1 234,5"), Sortie::MajTab, QStringLiteral("1234.5")},
         LigneAltitude, altitude},
        {{"altitude, Tab", QStringLiteral("1 312"), Sortie::Tab, QStringLiteral("1312")}, LigneAltitude, température},
        {{"altitude, Majuscule + Tab", QStringLiteral("1 250"), Sortie::MajTab, QStringLiteral("1250")}, LigneAltitude,
         altitude},
        {{"altitude, clic sur la surface", QStringLiteral("1 312"), Sortie::Clic, QStringLiteral("1312")},
         LigneAltitude},
        {{"altitude, Échap", QStringLiteral("1 250"), Sortie::Échap, QStringLiteral("1312")}, LigneAltitude},
        {{"altitude refusée, Tab", QStringLiteral("abc"), Sortie::Tab, QStringLiteral("1312"), QStringLiteral("«")},
         LigneAltitude, température},
        {{"température du séjour, Entrée", QStringLiteral("19,5"), Sortie::Entrée, QStringLiteral("19.5")},
         LigneTempératureLocal},
        {{"température du séjour, Entrée", QStringLiteral("21"), Sortie::Entrée, QStringLiteral("21")},
         LigneTempératureLocal},
        {{"température du séjour, Tab", QStringLiteral("19,5"), Sortie::Tab, QStringLiteral("19.5")},
         LigneTempératureLocal, estimation},
        {{"température du séjour, clic sur la surface", QStringLiteral("21"), Sortie::Clic, QStringLiteral("21")},
         LigneTempératureLocal},
        {{"température du séjour, Majuscule + Tab", QStringLiteral("19,5"), Sortie::MajTab, QStringLiteral("19.5")},
         LigneTempératureLocal, chauffage},
        {{"température du séjour, Échap", QStringLiteral("21"), Sortie::Échap, QStringLiteral("19.5")},
         LigneTempératureLocal},
        {{"température du séjour refusée, clic sur la surface", QStringLiteral("abc"), Sortie::Clic,
          QStringLiteral("19.5"), QStringLiteral("« Température de chauffage (°C) » : « abc »")},
         LigneTempératureLocal},
    };
    Banc b;
    int menées = 0;
    b.dialogues.pertes = [&](Frm_Deperditions& d) {
        ++menées;
        const Grille& g = *d.vueFeuille()->grille();
        // Les chiffres que donne chaque valeur gardée par Entrée : la température extérieure
        // corrigée pour l'altitude, la perte gardée du séjour pour sa température.
        QHash<QString, QString> chiffres;
        const auto chiffre = [&](int ligne) {
            return ligne == LigneAltitude ? g.texte(LigneTempératureExt, PremièreColonneValeur).trimmed()
                                          : PertesGardées(b.f.étude.plan).join(u'|');
        };
        for (const Cas& c : cas) {
            SCOPED_TRACE(c.pas.quoi);
            QApplication::setActiveWindow(&d);
            FermeLÉditeur(d.boîte());
            b.f.messages.vide();
            const QString avant = chiffre(c.ligne);
            ClicGrille(d.vueFeuille(), c.ligne, PremièreColonneValeur);
            QApplication::processEvents();
            ASSERT_TRUE(d.boîte()->isVisible());
            TexteAuFocus(c.pas.tapé);
            ASSERT_EQ(d.boîte()->text(), c.pas.tapé);
            Quitte(c.pas.sortie, [&] { ClicGrille(d.vueFeuille(), LigneSurface, PremièreColonneValeur); });
            EXPECT_EQ(g.texte(c.ligne, PremièreColonneValeur).trimmed(), c.pas.montré);
            AttendsLeRefus(b.f.messages, c.pas.refus);
            if (c.pas.sortie == Sortie::Entrée)
                chiffres.insert(c.pas.montré, chiffre(c.ligne));
            else if (!c.pas.refus.isEmpty() || c.pas.sortie == Sortie::Échap)
                EXPECT_EQ(chiffre(c.ligne), avant);
            else
                EXPECT_EQ(chiffre(c.ligne), chiffres.value(c.pas.montré, QStringLiteral("<sans Entrée>")));
            // La boîte fermée (une flèche ou Entrée la mène à la ligne suivante, où elle se
            // ferme aussi) ; la feuille, ou la cellule cliquée, a la main.
            if (c.pas.sortie != Sortie::Entrée) {
                EXPECT_FALSE(d.boîte()->isVisible());
            }
            EXPECT_EQ(QApplication::focusWidget(), d.vueFeuille());
            // Tab : une seule touche mène à la cellule d'à côté, sur la ligne éditée ou la
            // suivante (la précédente pour Majuscule + Tab).
            if (c.pas.sortie == Sortie::Tab || c.pas.sortie == Sortie::MajTab) {
                EXPECT_EQ(g.texteCourant(), c.aprèsTab);
                EXPECT_EQ(g.ligneCourante(), c.ligne + (c.pas.sortie == Sortie::Tab ? 1 : 0));
            }
        }
        // Les deux altitudes et les deux températures donnent des chiffres différents.
        EXPECT_NE(chiffres.value(QStringLiteral("1312")), chiffres.value(QStringLiteral("1250")));
        EXPECT_NE(chiffres.value(QStringLiteral("19.5")), chiffres.value(QStringLiteral("21")));
        d.close();
    };
    b.f.clic(DansLeSéjour.x(), DansLeSéjour.y());
    b.f.menuDeLaGrille(QStringLiteral("ActionPertesChaleur"));
    EXPECT_EQ(menées, 1);
    // Ce que la feuille a gardé, l'étude le garde : l'altitude tapée la dernière fois.
    EXPECT_EQ(b.f.étude.déperditions.altitude().trimmed(), QStringLiteral("1312"));
}

// « Paramétrage » : le pas de pose des tubes (0.20) et la température du type « Séjour » de
// la liste des locaux, chaque valeur tapée dans l'éditeur de sa cellule. Échap rend à la
// cellule ce qu'elle tenait, bien que la frappe y aille à mesure.
TEST(SaisiesQuittées, Paramétrage)
{
    Banc b;
    DansLeParamétrage(b, [&](Frm_Parametrage& p) {
        const int séjour = LigneDuLocal(*p.grilleLocaux()->grille(), QStringLiteral("Séjour"));
        ASSERT_GT(séjour, 0);
        struct Cas {
            Pas pas;
            bool locaux;
        };
        const Cas cas[] = {
            {{"pas de pose, Tab", QStringLiteral("0,35"), Sortie::Tab, QStringLiteral("0.35")}, false},
            {{"pas de pose, Majuscule + Tab", QStringLiteral("0,15"), Sortie::MajTab, QStringLiteral("0.15")}, false},
            {{"pas de pose, clic sur une autre valeur", QStringLiteral("0,25"), Sortie::Clic, QStringLiteral("0.25")},
             false},
            {{"pas de pose, Échap", QStringLiteral("0,3"), Sortie::Échap, QStringLiteral("0.25")}, false},
            {{"pas de pose refusé, Tab", QStringLiteral("abc"), Sortie::Tab, QStringLiteral("0.25"),
              QStringLiteral("« Pas de pose des tubes (m) » : « abc »")},
             false},
            {{"séjour, Tab", QStringLiteral("19,5"), Sortie::Tab, QStringLiteral("19.5")}, true},
            {{"séjour, clic sur un autre local", QStringLiteral("21"), Sortie::Clic, QStringLiteral("21")}, true},
            {{"séjour, Échap", QStringLiteral("22"), Sortie::Échap, QStringLiteral("21")}, true},
            {{"séjour, Majuscule + Tab", QStringLiteral("20,5"), Sortie::MajTab, QStringLiteral("20.5")}, true},
        };
        for (const Cas& c : cas) {
            SCOPED_TRACE(c.pas.quoi);
            VueGrille* vue = c.locaux ? p.grilleLocaux() : p.grilleDéfauts();
            QLineEdit* éditeur = c.locaux ? p.éditeurLocaux() : p.éditeurDéfauts();
            const int ligne = c.locaux ? séjour : 2;
            QApplication::setActiveWindow(&p);
            QApplication::processEvents();
            b.f.messages.vide();
            ClicGrille(vue, ligne, 1);
            QApplication::processEvents();
            ASSERT_TRUE(éditeur->isVisible());
            ASSERT_EQ(QApplication::focusWidget(), éditeur);
            TexteAuFocus(c.pas.tapé);
            Quitte(c.pas.sortie, [&] { ClicGrille(vue, ligne + 2, 1); });
            QApplication::processEvents();
            EXPECT_EQ(vue->grille()->texte(ligne, 1), c.pas.montré);
            AttendsLeRefus(b.f.messages, c.pas.refus);
            if (c.pas.sortie == Sortie::Échap) {
                EXPECT_FALSE(éditeur->isVisible());
                EXPECT_EQ(QApplication::focusWidget(), vue);
            }
            // Un refus rend le curseur à la cellule refusée, sa valeur choisie.
            if (!c.pas.refus.isEmpty()) {
                EXPECT_EQ(QApplication::focusWidget(), éditeur);
                EXPECT_EQ(éditeur->selectedText(), c.pas.montré);
            }
        }
    });
    // « Valider » garde ce que les cellules montrent.
    EXPECT_EQ(b.f.étude.paramétrage.FeuilleValeursParDéfaut.texte(2, 1), QStringLiteral("0.25"));
    EXPECT_EQ(TempératureEnregistrée(QStringLiteral("Séjour")), QStringLiteral("20.5"));
}

// Les types de plancher : l'épaisseur de la chape (0.050 m à 1.20 W/m.K, R 0.042) tapée
// dans la feuille des couches. 0,065 donne R 0.054, 0,055 R 0.046, 0,075 R 0.063. Haut
// garde la saisie et rouvre l'éditeur sur la couche du dessus, qu'Échap referme. Tab mène
// d'une seule touche à la conductivité de la chape, Majuscule + Tab à son matériau.
TEST(SaisiesQuittées, TypesDePlancher)
{
    using namespace FeuilleCouches;
    const int e = ColonneÉpaisseur, r = ColonneRésistance;
    struct Cas {
        Pas pas;
        QString résistance;
        int aprèsTab = -1; // après Tab ou Majuscule + Tab, la colonne atteinte sur la chape
    };
    const Cas cas[] = {
        {{"Tab", QStringLiteral("0,065"), Sortie::Tab, QStringLiteral("0.065")}, QStringLiteral("0.054"),
         ColonneConductivité},
        {{"Majuscule + Tab", QStringLiteral("0,055"), Sortie::MajTab, QStringLiteral("0.055")}, QStringLiteral("0.046"),
         ColonneMatériau},
        {{"clic sur la couche du dessous", QStringLiteral("0,075"), Sortie::Clic, QStringLiteral("0.075")},
         QStringLiteral("0.063")},
        {{"flèche haute", QStringLiteral("0,065"), Sortie::Haut, QStringLiteral("0.065")}, QStringLiteral("0.054")},
        {{"Échap", QStringLiteral("0,055"), Sortie::Échap, QStringLiteral("0.065")}, QStringLiteral("0.054")},
        {{"refusée, Tab", QStringLiteral("abc"), Sortie::Tab, QStringLiteral("0.065"),
          QStringLiteral("« Epaisseur (m) » : « abc »")},
         QStringLiteral("0.054"), ColonneConductivité},
    };
    Banc b;
    DansLesTypesDePlancher(b, [&](Frm_CalculsPlancher& w) {
        const Grille& g = w.calculs().feuille;
        ASSERT_EQ(g.texte(LigneChape, e), QStringLiteral("0.050"));
        ASSERT_EQ(g.texte(LigneChape, r), QStringLiteral("0.042"));
        for (const Cas& c : cas) {
            SCOPED_TRACE(c.pas.quoi);
            QApplication::setActiveWindow(&w);
            FermeLÉditeur(w.éditeur());
            b.f.messages.vide();
            CliqueCasePlancher(w, GrillePlancher::Couches, LigneChape, e);
            ASSERT_TRUE(w.éditeur()->isVisible());
            TexteAuFocus(c.pas.tapé);
            ASSERT_EQ(w.éditeur()->text(), c.pas.tapé);
            Quitte(c.pas.sortie, [&] { CliqueCasePlancher(w, GrillePlancher::Couches, LigneChape + 1, e); });
            EXPECT_EQ(g.texte(LigneChape, e), c.pas.montré);
            EXPECT_EQ(g.texte(LigneChape, r), c.résistance);
            AttendsLeRefus(b.f.messages, c.pas.refus);
            if (c.pas.sortie == Sortie::Haut) {
                // L'éditeur rouvert sur la couche du dessus, sa valeur montrée.
                ASSERT_TRUE(w.éditeur()->isVisible());
                EXPECT_EQ(g.ligneCourante(), LigneChape - 1);
                EXPECT_EQ(w.éditeur()->text(), g.texte(LigneChape - 1, e));
            } else if (c.pas.sortie != Sortie::Clic) {
                EXPECT_FALSE(w.éditeur()->isVisible());
                EXPECT_EQ(QApplication::focusWidget(), w.vue(GrillePlancher::Couches));
            }
            if (c.aprèsTab >= 0) {
                EXPECT_EQ(g.ligneCourante(), LigneChape);
                EXPECT_EQ(g.colonneCourante(), c.aprèsTab);
            }
        }
        FermeLÉditeur(w.éditeur());
    });
    // La couche que relit le calcul : celle que la feuille montrait à la fermeture.
    EXPECT_EQ(CouchesDuCarrelage().texte(LigneChape, e), QStringLiteral("0.065"));
}

// La grille des masques lointains : la hauteur au Sud, tapée sur la grille (le premier
// caractère ouvre l'éditeur). Une hauteur au-delà de 90° est refusée.
TEST(SaisiesQuittées, MasquesLointains)
{
    const Pas pas[] = {
        {"Tab", QStringLiteral("12,5"), Sortie::Tab, QStringLiteral("12.5")},
        {"Majuscule + Tab", QStringLiteral("17,5"), Sortie::MajTab, QStringLiteral("17.5")},
        {"flèche haute", QStringLiteral("22,5"), Sortie::Haut, QStringLiteral("22.5")},
        {"flèche basse", QStringLiteral("12,5"), Sortie::Bas, QStringLiteral("12.5")},
        {"clic sur une autre orientation", QStringLiteral("17,5"), Sortie::Clic, QStringLiteral("17.5")},
        {"Échap", QStringLiteral("22,5"), Sortie::Échap, QStringLiteral("17.5")},
        {"refusée, Tab", QStringLiteral("95"), Sortie::Tab, QStringLiteral("17.5"),
         QStringLiteral("« Hauteur du masque (en °) » : 95")},
    };
    Banc b;
    DansLesMasquesLointains(b, [&](Frm_RoseDesVents& rose) {
        VueGrille* grille = rose.grilleMasques();
        const Grille& g = *grille->grille();
        for (const Pas& p : pas) {
            SCOPED_TRACE(p.quoi);
            QApplication::setActiveWindow(&rose);
            b.f.messages.vide();
            ClicGrille(grille, LigneSud, 1);
            TexteAuFocus(p.tapé);
            ASSERT_TRUE(rose.éditeurMasques()->isVisible());
            ASSERT_EQ(rose.éditeurMasques()->text(), p.tapé);
            Quitte(p.sortie, [&] { ClicGrille(grille, LigneSud + 2, 1); });
            EXPECT_EQ(g.texte(LigneSud, 1), p.montré);
            AttendsLeRefus(b.f.messages, p.refus);
            EXPECT_FALSE(rose.éditeurMasques()->isVisible());
            EXPECT_EQ(QApplication::focusWidget(), grille);
        }
    });
    EXPECT_EQ(b.enregistréEtRelu()->solaire.FeuilleMasquesLointains.texte(LigneSud, 1), QStringLiteral("17.5"));
}

// Le dialogue du mur du haut, qui porte deux fenêtres et une porte-fenêtre : un nombre tapé
// sur la grille des baies n'y entre pas ; un message dit aussitôt comment les nombres
// changent, et aucun ne change.
TEST(SaisiesQuittées, GrilleDesBaiesDUneParoi)
{
    Banc b;
    QStringList messages;
    QStringList nombresAvant, nombresAprès;
    b.dialogues.murs << [&](Frm_ParoiExtSelection& d) {
        QApplication::setActiveWindow(&d);
        VueGrille* grille = d.grilleBaies();
        const Grille& g = *grille->grille();
        const auto nombres = [&] {
            QStringList n;
            for (int l = g.lignesFixes(); l < g.lignes(); ++l)
                n << g.texte(l, 1);
            return n;
        };
        ASSERT_GT(g.lignes(), g.lignesFixes());
        grille->setFocus();
        nombresAvant = nombres();
        b.f.messages.vide();
        TexteAuFocus(QStringLiteral("2"));
        messages = b.f.messages.textes();
        nombresAprès = nombres();
        d.valider()->click();
    };
    b.f.propriétésDe(500, 0);
    EXPECT_EQ(b.dialogues.mursMenés, 1);
    EXPECT_EQ(messages, QStringList{TextesParoi::RefusNombreBaiesTapé()});
    EXPECT_TRUE(messages.value(0).startsWith(QStringLiteral("Baie(s) incluse(s) : le nombre de baies d'un type ne se tape pas.")))
        << messages.join(u'\n').toStdString();
    EXPECT_EQ(nombresAprès, nombresAvant);
}

} // namespace essai_saisies_quittees
