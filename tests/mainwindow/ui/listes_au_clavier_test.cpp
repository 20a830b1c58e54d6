// Les listes et les touches comme une personne les mène, dans la vraie fenêtre principale, sur
// la maison de Grenoble (maison_grenoble_essai.h) : chaque touche va au contrôle qui a le
// focus, comme au clavier, et les lettres tapées dans une liste y cherchent sans rien
// choisir ; seuls Entrée, Tab ou un clic choisissent, et Échap laisse tout comme avant.
// - la feuille des déperditions du séjour : les listes du site (région, département,
//   commune), dont le choix au clavier fait ce que fait le choix à la souris ;
// - la fenêtre du site de l'étude : la commune d'un département côtier, la distance à la mer
//   tapée ensuite dans son propre dialogue ;
// - les types de plancher : le matériau d'une couche ;
// - le sélecteur du coefficient b du dialogue d'un mur : les flèches, Entrée et Espace ;
// - la liste des natures de la feuille des coefficients U.
// Les fiches météo sont celles des communes des données livrées (positions et altitudes).

#include "feuille_u_essai.h"
#include "nombres_tapes_reglages.h"

#include "floorheating/feuille_couches_plancher.h"
#include "heatloss/feuille_deperditions.h"
#include "heatloss/ui/frm_calculb.h"
#include "heatloss/ui/frm_distance_mer.h"

#include <QAbstractItemView>
#include <QLabel>

namespace essai_listes_au_clavier {

using namespace NombresTapés;
using namespace DispositionPertes;

namespace {

// Les fiches météo de communes du Bas-Rhin (−15 °C de base), du Haut-Rhin, du Finistère et du
// Calvados (département côtier, −7 °C de base), comme la construction les écrit des données
// livrées.
void ÉcritLesFiches(const DossierEssai& dossier)
{
    const QString bas = QStringLiteral("Grand Est/Bas-Rhin/");
    ÉcritFicheMétéo(dossier, bas + QStringLiteral("Saales.met"),
                    QStringLiteral("Saales\t67421\t67420\t67\t48.34969\t7.10665\t555\tBas-Rhin\tGrand Est\t826\r\n"));
    ÉcritFicheMétéo(dossier, bas + QStringLiteral("Schiltigheim.met"),
                    QStringLiteral("Schiltigheim\t67447\t67300\t67\t48.60749\t7.74931\t144\tBas-Rhin\tGrand Est\t"
                                   "34708\r\n"));
    ÉcritFicheMétéo(dossier, bas + QStringLiteral("Strasbourg.met"),
                    QStringLiteral("Strasbourg\t67482\t67000\t67\t48.58392\t7.74553\t147\tBas-Rhin\tGrand Est\t"
                                   "293771\r\n"));
    ÉcritFicheMétéo(dossier, QStringLiteral("Grand Est/Haut-Rhin/Colmar.met"),
                    QStringLiteral("Colmar\t68066\t68000\t68\t48.08078\t7.35584\t194\tHaut-Rhin\tGrand Est\t68703\r\n"));
    ÉcritFicheMétéo(dossier, QStringLiteral("Bretagne/Finistère/Brest.met"),
                    QStringLiteral("Brest\t29019\t29200\t29\t48.39029\t-4.48628\t49\tFinistère\tBretagne\t142346\r\n"));
    ÉcritFicheMétéo(dossier, QStringLiteral("Normandie/Calvados/Cabourg.met"),
                    QStringLiteral("Cabourg\t14117\t14390\t14\t49.2911\t-0.1133\t7\tCalvados\tNormandie\t3725\r\n"));
    ÉcritFicheMétéo(dossier, QStringLiteral("Normandie/Calvados/Caen.met"),
                    QStringLiteral("Caen\t14118\t14000\t14\t49.18585\t-0.35912\t21\tCalvados\tNormandie\t109400\r\n"));
}

// Les valeurs des lignes du site de la feuille : région, département, commune, altitude,
// température extérieure corrigée.
QStringList Site(const Grille& g)
{
    QStringList site;
    for (int l = LigneRégion; l <= LigneTempératureExt; ++l)
        site << g.texte(l, PremièreColonneValeur).trimmed();
    return site;
}

// Un geste au clavier : des lettres, puis des touches, chacune au contrôle qui a le focus.
struct Geste {
    QString lettres;
    QList<Qt::Key> touches;
};

void Fais(const Geste& g)
{
    TexteAuFocus(g.lettres);
    for (Qt::Key t : g.touches)
        FrappeAuFocus(t, {}, t == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
}

// Un clic sur l'entrée `texte` de la liste ouverte, comme à la souris ; la liste fermée
// s'ouvre d'abord d'un clic.
void CliqueLEntrée(QComboBox* liste, const QString& texte)
{
    QAbstractItemView* vue = liste->view();
    if (!vue->isVisible()) {
        QTest::mouseClick(liste, Qt::LeftButton);
        // Le relâchement qui suit de près l'appui qui ouvre la liste n'y choisirait rien.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
    }
    ASSERT_TRUE(vue->isVisible());
    const int i = liste->findText(texte);
    ASSERT_GE(i, 0) << texte.toStdString();
    const QModelIndex entrée = liste->model()->index(i, 0);
    vue->scrollTo(entrée);
    QTest::mouseClick(vue->viewport(), Qt::LeftButton, {}, vue->visualRect(entrée).center());
    QApplication::processEvents();
}

} // namespace

// Les listes du site de la feuille du séjour, à Grenoble (212 m, −11 °C), menées au clavier
// dans une seule ouverture de la fenêtre. Chaque liste s'ouvre sur la valeur de sa ligne et
// prend le clavier : les flèches s'y déplacent sans bouger la feuille, les lettres y
// cherchent (« Stras » : Strasbourg, pas Saales à la première lettre) et rien ne change avant
// Entrée, Tab ou un clic ; Échap laisse tout, la région « Bre » tapée n'efface rien. Un clic
// sur une entrée après des flèches va à la ligne de la liste. Strasbourg choisie au clavier
// donne ce qu'elle donne à la souris : 147 m, −15 °C, et les pertes des pièces à 35 K
// d'écart au lieu de 31 pour le séjour (20 °C), 33 au lieu de 29 pour la chambre (18 °C).
TEST(ListesAuClavier, SiteDeLaFeuilleDesPertes)
{
    const QStringList grenoble = {"Auvergne-Rhône-Alpes", "Isère", "Grenoble", "212", "-11"};
    const QStringList grandEst = {"Grand Est", "", "", "", ""};
    const QStringList basRhin = {"Grand Est", "Bas-Rhin", "", "", ""};
    const QStringList strasbourg = {"Grand Est", "Bas-Rhin", "Strasbourg", "147", "-15"};
    const QStringList saales = {"Grand Est", "Bas-Rhin", "Saales", "555", "-17"};
    const struct {
        const char* nom;
        int ligne;
        QString ouverteSur; // l'entrée que la liste montre à son ouverture
        Geste geste;
        QString cliquée; // puis un clic sur cette entrée
        QStringList site;
        bool listeMontrée; // la liste reste montrée, fermée, le clavier à elle
        bool sansChoix;    // les touches ne choisissent rien : la feuille reste sur la ligne
    } cas[] = {
        {"région « Bre », Échap : rien n'est effacé", LigneRégion, "Auvergne-Rhône-Alpes",
         {"Bre", {Qt::Key_Escape}}, {}, grenoble, true, true},
        {"puis Échap sur la liste fermée : elle se cache", LigneRégion, "Auvergne-Rhône-Alpes",
         {"Bre", {Qt::Key_Escape, Qt::Key_Escape}}, {}, grenoble, false, true},
        {"région : Tab sans rien choisir", LigneRégion, "Auvergne-Rhône-Alpes",
         {"", {Qt::Key_Tab}}, {}, grenoble, false, true},
        {"région « grand », Entrée", LigneRégion, "Auvergne-Rhône-Alpes", {"grand", {Qt::Key_Return}}, {}, grandEst,
         false, false},
        {"département : flèches, Entrée", LigneDépartement, "Bas-Rhin",
         {"", {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Return}}, {}, basRhin, false, false},
        {"commune « Stras », Entrée", LigneCommune, "Saales", {"Stras", {Qt::Key_Return}}, {}, strasbourg, false, false},
        {"commune « S », Tab : Saales", LigneCommune, "Strasbourg", {"S", {Qt::Key_Tab}}, {}, saales, false, false},
        {"commune : flèches, puis un clic sur Strasbourg", LigneCommune, "Saales", {"", {Qt::Key_Down, Qt::Key_Down}},
         "Strasbourg", strasbourg, false, true},
        {"commune : Entrée sur la liste fermée, comme un clic sur l'entrée montrée", LigneCommune, "Strasbourg",
         {"", {Qt::Key_Return}}, {}, strasbourg, false, false},
    };
    Banc b;
    ÉcritLesFiches(b.f.dossier);
    const QStringList pertesÀGrenoble = PertesGardées(b.f.étude.plan);
    ASSERT_EQ(pertesÀGrenoble.size(), 2);
    QHash<QString, QStringList> pertes; // par geste qui a choisi Strasbourg
    int menées = 0;
    // Les cas menés dans la feuille ouverte ; la feuille fermée ensuite, même quand un cas
    // s'arrête en route.
    const auto mène = [&](Frm_Deperditions& d) {
        const Grille& g = *d.vueFeuille()->grille();
        ASSERT_EQ(Site(g), grenoble);
        for (const auto& c : cas) {
            SCOPED_TRACE(c.nom);
            QApplication::setActiveWindow(&d);
            b.f.messages.vide();
            ClicGrille(d.vueFeuille(), c.ligne, PremièreColonneValeur);
            QApplication::processEvents();
            QComboBox* liste = d.liste();
            ASSERT_TRUE(liste->isVisible());
            EXPECT_EQ(liste->currentText(), c.ouverteSur);
            ASSERT_EQ(QApplication::focusWidget(), liste);
            const QStringList avant = Site(g);
            Fais(c.geste);
            // Sans choix, rien n'a changé, et la feuille n'a pas bougé sous la liste.
            if (c.sansChoix) {
                EXPECT_EQ(g.ligneCourante(), c.ligne);
                EXPECT_EQ(Site(g), avant);
            }
            if (!c.cliquée.isEmpty())
                CliqueLEntrée(liste, c.cliquée);
            EXPECT_EQ(Site(g), c.site);
            EXPECT_EQ(liste->isVisible(), c.listeMontrée);
            EXPECT_FALSE(liste->view()->isVisible());
            EXPECT_EQ(QApplication::focusWidget(), c.listeMontrée ? static_cast<QWidget*>(liste) : d.vueFeuille());
            EXPECT_TRUE(b.f.messages.textes().isEmpty()) << b.f.messages.textes().join(u'\n').toStdString();
            EXPECT_TRUE(b.dialogues.autres.isEmpty()) << b.dialogues.autres.join(u'\n').toStdString();
            if (c.site == grenoble) {
                EXPECT_EQ(PertesGardées(b.f.étude.plan), pertesÀGrenoble);
            }
            if (c.site == strasbourg)
                pertes.insert(QString::fromUtf8(c.nom), PertesGardées(b.f.étude.plan));
        }
    };
    b.dialogues.pertes = [&](Frm_Deperditions& d) {
        ++menées;
        mène(d);
        d.close();
    };
    b.f.clic(DansLeSéjour.x(), DansLeSéjour.y());
    b.f.menuDeLaGrille(QStringLiteral("ActionPertesChaleur"));
    EXPECT_EQ(menées, 1);
    ASSERT_EQ(pertes.size(), 3);
    // Au clavier comme à la souris, et comme à la main : chaque perte suit l'écart de
    // température de sa pièce.
    const QStringList àLaSouris = pertes.value(QStringLiteral("commune : flèches, puis un clic sur Strasbourg"));
    for (auto p = pertes.cbegin(); p != pertes.cend(); ++p)
        EXPECT_EQ(p.value(), àLaSouris) << p.key().toStdString();
    ASSERT_EQ(àLaSouris.size(), 2);
    EXPECT_NEAR(ValeurNumérique(àLaSouris.at(0)), ValeurNumérique(pertesÀGrenoble.at(0)) * 35 / 31, 1.0);
    EXPECT_NEAR(ValeurNumérique(àLaSouris.at(1)), ValeurNumérique(pertesÀGrenoble.at(1)) * 33 / 29, 1.0);
    EXPECT_EQ(b.f.étude.déperditions.commune().trimmed(), QStringLiteral("Strasbourg"));
}

// La fenêtre du site de l'étude, menée au clavier : « Norm » puis Entrée dans la liste des
// régions, « calv » puis Tab dans celle des départements (le clavier passe à la liste des
// communes), « Caen » puis Entrée. Caen est choisie entière, pas Cabourg à la première
// lettre, et le dialogue de la distance à la mer s'ouvre vide : on y tape la distance,
// 2 km, puis Entrée. Caen, à 21 m dans le Calvados (−7 °C de base, −8 °C à son altitude),
// prend −5 °C à moins de 3 km de la mer. Échap dans une liste n'y change rien.
TEST(ListesAuClavier, FenêtreDuSite)
{
    Banc b;
    ÉcritLesFiches(b.f.dossier);
    QStringList boîteÀLOuverture;
    b.dialogues.autre = [&](QWidget& w) {
        auto* distance = qobject_cast<Frm_DistanceMer*>(&w);
        if (!distance)
            return false;
        boîteÀLOuverture << distance->boîte()->text();
        QApplication::setActiveWindow(distance);
        EXPECT_EQ(QApplication::focusWidget(), distance->boîte());
        Fais({QStringLiteral("2"), {Qt::Key_Return}});
        return true;
    };
    QStringList vus;
    b.dialogues.site = [&](Frm_SiteEtude& s) {
        QApplication::setActiveWindow(&s);
        s.listeRégions()->setFocus();
        Fais({QStringLiteral("Bre"), {Qt::Key_Escape}});
        vus << s.listeRégions()->currentText() + u'|' + s.listeDépartements()->currentText();
        Fais({QStringLiteral("Norm"), {Qt::Key_Return}});
        s.listeDépartements()->setFocus();
        Fais({QStringLiteral("calv"), {Qt::Key_Tab}});
        vus << s.listeRégions()->currentText() + u'|' + s.listeDépartements()->currentText();
        EXPECT_EQ(QApplication::focusWidget(), s.listeCommunes());
        Fais({QStringLiteral("Caen"), {Qt::Key_Return}});
        vus << s.listeCommunes()->currentText() + u'|' + s.boîteAltitude()->text() + u'|'
                + s.boîteTempérature()->text();
        vus << s.donnéesCommune()->text();
        s.close();
    };
    b.f.menuDeLaGrille(QStringLiteral("ActionSiteEtude"));
    EXPECT_EQ(vus, (QStringList{QStringLiteral("Auvergne-Rhône-Alpes|Isère"), QStringLiteral("Normandie|Calvados"),
                                QStringLiteral("Caen|21|-5"),
                                QStringLiteral("Caen, code postal 14000, latitude 49.18585° N, longitude 0.35912° O")}));
    EXPECT_EQ(boîteÀLOuverture, QStringList{QString()});
    EXPECT_EQ(b.f.étude.déperditions.commune().trimmed(), QStringLiteral("Caen"));
    EXPECT_EQ(b.f.étude.déperditions.températureExtérieure().trimmed(), QStringLiteral("-5"));
    EXPECT_TRUE(b.f.messages.textes().isEmpty()) << b.f.messages.textes().join(u'\n').toStdString();
    EXPECT_TRUE(b.dialogues.autres.isEmpty()) << b.dialogues.autres.join(u'\n').toStdString();
}

// Le carrelage sur chape et PSE 30 dans la fenêtre des types de plancher : le matériau d'une
// couche choisi au clavier dans la liste du recueil. « Polys » cherche le premier polystyrène
// (PSE, λ 0.035), que seul Entrée choisit ; l'éditeur de l'épaisseur s'ouvre alors, et
// 0,02 m (0.020) donne R = 0.020 / 0.035 = 0.571. « Parq » puis Échap laisse le béton armé et son
// épaisseur : rien de tapé ne va dans l'épaisseur. Le fichier du plancher garde ce que la
// feuille montre à sa validation.
TEST(ListesAuClavier, MatériauDUneCouche)
{
    using namespace FeuilleCouches;
    constexpr int LigneBéton = 12, LigneVide = 13;
    const QString béton = QStringLiteral("Béton armé (1 % d'acier)");
    const QString pse = QStringLiteral("Polystyrène expansé PSE - lambda 0.035");
    const struct {
        const char* nom;
        int ligne;
        Geste geste;
        QStringList couche; // matériau, épaisseur, conductivité, résistance
        bool éditeurÉpaisseur;
    } cas[] = {
        {"« Parq », Échap : le béton reste", LigneBéton, {"Parq", {Qt::Key_Escape}},
         {béton, "0.200", "2.3", "0.087"}, false},
        {"« Parq », Échap, Échap : la liste se cache", LigneBéton, {"Parq", {Qt::Key_Escape, Qt::Key_Escape}},
         {béton, "0.200", "2.3", "0.087"}, false},
        {"« Polys », Entrée, puis l'épaisseur", LigneVide, {"Polys", {Qt::Key_Return}}, {pse, "", "0.035", ""}, true},
    };
    Banc b;
    DansLesTypesDePlancher(b, [&](Frm_CalculsPlancher& w) {
        const Grille& g = w.calculs().feuille;
        for (const auto& c : cas) {
            SCOPED_TRACE(c.nom);
            QApplication::setActiveWindow(&w);
            b.f.messages.vide();
            CliqueCasePlancher(w, GrillePlancher::Couches, c.ligne, ColonneMatériau);
            ASSERT_TRUE(w.liste()->isVisible());
            ASSERT_EQ(QApplication::focusWidget(), w.liste());
            Fais(c.geste);
            const QStringList couche = {g.texte(c.ligne, ColonneMatériau).trimmed(), g.texte(c.ligne, ColonneÉpaisseur).trimmed(),
                                        g.texte(c.ligne, ColonneConductivité).trimmed(),
                                        g.texte(c.ligne, ColonneRésistance).trimmed()};
            EXPECT_EQ(couche, c.couche);
            EXPECT_EQ(w.éditeur()->isVisible(), c.éditeurÉpaisseur);
            if (c.éditeurÉpaisseur) {
                EXPECT_EQ(QApplication::focusWidget(), w.éditeur());
                EXPECT_EQ(g.colonneCourante(), ColonneÉpaisseur);
                Fais({QStringLiteral("0,02"), {Qt::Key_Return}});
                EXPECT_EQ(g.texte(c.ligne, ColonneÉpaisseur), QStringLiteral("0.020"));
                EXPECT_EQ(g.texte(c.ligne, ColonneRésistance), QStringLiteral("0.571"));
            }
            EXPECT_TRUE(b.f.messages.textes().isEmpty()) << b.f.messages.textes().join(u'\n').toStdString();
        }
    });
    const Grille relu = CouchesDuCarrelage();
    EXPECT_EQ(relu.texte(LigneBéton, ColonneMatériau), béton);
    EXPECT_EQ(relu.texte(LigneBéton, ColonneÉpaisseur), QStringLiteral("0.200"));
    EXPECT_EQ(relu.texte(LigneVide, ColonneMatériau), pse);
    EXPECT_EQ(relu.texte(LigneVide, ColonneConductivité), QStringLiteral("0.035"));
    EXPECT_EQ(relu.texte(LigneVide, ColonneÉpaisseur), QStringLiteral("0.020"));
}

// Le coefficient b du mur du haut, pris dans le sélecteur qu'ouvre « Choix » de son
// dialogue, au clavier : le sélecteur s'ouvre sur sa première ligne de valeur (« 1.00
// Extérieur ») ; les flèches mènent la ligne, Entrée ou Espace la choisissent comme un clic.
// Sur un titre ou une ligne vide, rien : le sélecteur reste ouvert, et Échap le ferme sans
// rien écrire.
TEST(ListesAuClavier, SélecteurDuCoefficientB)
{
    const struct {
        const char* nom;
        QList<Qt::Key> touches;
        QString tau; // le coefficient que la boîte montre ensuite
    } cas[] = {
        {"trois lignes plus bas, Espace", {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Space}, "0.20"},
        {"Entrée sur la ligne d'ouverture", {Qt::Key_Return}, "1.00"},
        {"six lignes plus bas, Entrée",
         {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}, "0.95"},
        {"le titre au-dessus : ni Entrée ni Espace, puis Échap", {Qt::Key_Up, Qt::Key_Return, Qt::Key_Space, Qt::Key_Escape},
         "0.95"},
    };
    Banc b;
    b.dialogues.murs << [&](Frm_ParoiExtSelection& d) {
        for (const auto& c : cas) {
            SCOPED_TRACE(c.nom);
            // Le nombre de touches frappées quand le sélecteur s'est fermé : la dernière.
            qsizetype fermé = -1;
            b.dialogues.autre = [&](QWidget& w) {
                auto* sélecteur = qobject_cast<Frm_Calculb*>(&w);
                if (!sélecteur)
                    return false;
                QApplication::setActiveWindow(sélecteur);
                EXPECT_EQ(QApplication::focusWidget(), sélecteur->grille());
                for (qsizetype i = 0; i < c.touches.size() && sélecteur->isVisible(); ++i) {
                    const Qt::Key t = c.touches.at(i);
                    FrappeAuFocus(t, t == Qt::Key_Space ? QStringLiteral(" ") : QString());
                    if (!sélecteur->isVisible())
                        fermé = i + 1;
                }
                if (sélecteur->isVisible())
                    sélecteur->close();
                return true;
            };
            QTest::mouseClick(d.choix(), Qt::LeftButton);
            QApplication::processEvents();
            EXPECT_EQ(fermé, c.touches.size());
            EXPECT_EQ(d.boîteTau()->text(), c.tau);
        }
        b.dialogues.autre = {};
        d.valider()->click();
    };
    b.f.propriétésDe(500, 0);
    EXPECT_EQ(b.dialogues.mursMenés, 1);
    EXPECT_TRUE(b.dialogues.autres.isEmpty()) << b.dialogues.autres.join(u'\n').toStdString();
}

// La liste des natures de la feuille des coefficients U (« Bibliothèque générale des
// parois »), ouverte par le bouton droit sur la désignation d'une paroi, menée au clavier
// dans une seule ouverture de la feuille. Elle s'ouvre sur la nature que la cellule tient
// (aucune sous le nom d'un mur livré ni sur une ligne libre) et prend le clavier : les
// lettres y cherchent (« Plaf. sous C » : le plafond sous comble, pas la première nature
// en « P » ni le plafond sous terrasse), les flèches s'y déplacent sans bouger la feuille, et rien
// ne change avant Entrée, Tab ou un clic ; Échap referme la liste puis la cache, la feuille
// intacte. La nature choisie pose son bloc sur la ligne où la liste s'est ouverte, et
// « OK » enregistre les parois calculées.
TEST(ListesAuClavier, NaturesDeLaFeuilleDesCoefficientsU)
{
    const struct {
        const char* nom;
        bool surLeMur; // sous le nom du mur livré, sinon sur la première ligne libre
        Geste geste;
        QString cliquée; // puis un clic sur cette entrée
        QString nature;  // la nature posée (vide : rien ne change)
        bool listeMontrée;
    } cas[] = {
        {"« Plaf », Échap : rien ne change", true, {"Plaf", {Qt::Key_Escape}}, {}, {}, true},
        {"« Plaf », Échap, Échap : la liste se cache", true, {"Plaf", {Qt::Key_Escape, Qt::Key_Escape}}, {}, {}, false},
        {"Tab sans rien choisir", false, {"", {Qt::Key_Tab}}, {}, {}, false},
        {"« Plaf. sous C », Entrée", false, {"Plaf. sous C", {Qt::Key_Return}}, {}, "Plaf. sous Comble.", false},
        {"« plaf », Tab : la première nature qui commence ainsi", false, {"plaf", {Qt::Key_Tab}}, {},
         "Plaf. sous  Terr.", false},
        {"flèches, puis un clic sur « Plaf. sous Ramp. »", false, {"", {Qt::Key_Down, Qt::Key_Down}},
         "Plaf. sous Ramp.", "Plaf. sous Ramp.", false},
    };
    Banc b;
    QStringList posées;
    DansLaFeuilleJusquÀOK(b.f, b.dialogues, [&](Frm_Coefficient_U_Calcul& u) {
        const Grille& g = *u.feuille()->grille();
        const int mur = LigneDuBloc(g, MurBlocsPleins);
        ASSERT_GT(mur, 0);
        for (const auto& c : cas) {
            SCOPED_TRACE(c.nom);
            const int ligne = c.surLeMur ? mur : LigneLibreSousLesParois(g);
            QApplication::setActiveWindow(&u);
            b.f.messages.vide();
            ClicGrille(u.feuille(), ligne, ColonneU::Paroi);
            ClicGrille(u.feuille(), ligne, ColonneU::Paroi, Qt::RightButton);
            QApplication::processEvents();
            QComboBox* liste = u.listeType();
            ASSERT_TRUE(liste->isVisible());
            ASSERT_TRUE(liste->view()->isVisible()) << "la liste ne s'est pas ouverte";
            EXPECT_EQ(liste->currentText(), QString());
            ASSERT_EQ(QApplication::focusWidget(), liste->view());
            const Grille avant = g;
            Fais(c.geste);
            if (!c.cliquée.isEmpty()) {
                // Rien n'est choisi avant le clic, et la feuille n'a pas bougé sous la liste.
                EXPECT_EQ(g.ligneCourante(), ligne);
                EXPECT_EQ(g.texte(ligne, ColonneU::Paroi), avant.texte(ligne, ColonneU::Paroi));
                CliqueDansLaListeDeLaFeuille(u, c.cliquée, true);
            }
            EXPECT_EQ(liste->isVisible(), c.listeMontrée);
            EXPECT_FALSE(liste->view()->isVisible());
            EXPECT_EQ(QApplication::focusWidget(), c.listeMontrée ? static_cast<QWidget*>(liste) : u.feuille());
            if (c.nature.isEmpty()) {
                // Sans choix, la feuille est celle d'avant, cellule courante comprise.
                EXPECT_EQ(g.ligneCourante(), ligne);
                EXPECT_EQ(g.lignes(), avant.lignes());
                for (int l = 0; l < std::min(g.lignes(), avant.lignes()); ++l)
                    EXPECT_EQ(g.ligneTextes(l), avant.ligneTextes(l)) << l;
            } else {
                // Le bloc de la nature posé sur la ligne de la liste, sous les parois d'avant.
                EXPECT_EQ(g.texte(ligne, ColonneU::Paroi), c.nature);
                for (int l = 0; l < ligne; ++l)
                    EXPECT_EQ(g.ligneTextes(l), avant.ligneTextes(l)) << l;
                posées << c.nature;
            }
            // La liste qui reste montrée, cachée pour le cas suivant.
            if (liste->isVisible())
                FrappeAuFocus(Qt::Key_Escape);
            EXPECT_TRUE(b.f.messages.textes().isEmpty()) << b.f.messages.textes().join(u'\n').toStdString();
        }
        b.f.messages.vide();
    });
    EXPECT_TRUE(b.dialogues.autres.isEmpty()) << b.dialogues.autres.join(u'\n').toStdString();
    const FeuilleU enregistrée = BibliothèqueEnregistrée(b.f);
    for (const QString& nature : posées)
        EXPECT_GT(LigneDuBloc(enregistrée.grille, nature), 0) << nature.toStdString();
}

} // namespace essai_listes_au_clavier
