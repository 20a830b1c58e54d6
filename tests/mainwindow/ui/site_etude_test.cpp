#include "../dossier_essai.h"
#include "grille_proprietes_essai.h"
#include "site_essai.h"

#include "mainwindow/etude.h"
#include "core/messages.h"
#include "core/ui/vue_grille.h"
#include "editor/barre_outils.h"
#include "heatloss/feuille_deperditions.h"
#include "heatloss/ui/frm_calculb.h"
#include "heatloss/ui/frm_site_etude.h"
#include "mainwindow/ui/frm_principale.h"
#include "sunpath/ui/frm_rose_des_vents.h"
#include "tests/heatloss/ui/dialogue_modal.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QToolButton>

#include <gtest/gtest.h>

namespace essai_site_etude {

namespace {

// Le site de l'étude et la table des coefficients b s'ouvrent par le menu du clic droit
// de la grille des propriétés ; fermer la fenêtre du site écrit le dernier site.
TEST(FenetrePrincipale, SiteEtudeParLaGrilleDesProprietes)
{
    DossierEssai dossier;
    QByteArray dernierSite = dossier.lit(QStringLiteral("Dideveraviva.ini"));
    dernierSite.chop(QByteArray("0\r\n").size());
    dossier.écritOctets(QStringLiteral("Dideveraviva.ini"), dernierSite + "4\r\n");
    Etude étude;
    MessagesScriptés messages;
    Frm_Principale fenêtre(étude, messages);
    fenêtre.démarre(QString());
    messages.vide();

    VueGrille* grille = fenêtre.grillePropriétés();
    EXPECT_EQ(grille->contextMenuPolicy(), Qt::ActionsContextMenu);
    auto* site = grille->findChild<QAction*>(QStringLiteral("ActionSiteEtude"));
    auto* coefficients = grille->findChild<QAction*>(QStringLiteral("ActionCoefficientsB"));
    ASSERT_NE(site, nullptr);
    ASSERT_NE(coefficients, nullptr);
    EXPECT_EQ(site->text(), QStringLiteral("Site de l'étude…"));
    EXPECT_TRUE(grille->actions().contains(site));

    for (int c = 5; c <= 8; ++c)
        étude.déperditions.FeuilleDéperditions().fixeTexte(DispositionPertes::LigneRégion, c, QStringLiteral("Bretagne"));
    bool montrée = false;
    QuandModal<Frm_SiteEtude>([&](Frm_SiteEtude* f) {
        montrée = true;
        f->close();
    });
    site->trigger();
    EXPECT_TRUE(montrée);
    EXPECT_TRUE(dossier.lit(QStringLiteral("Dideveraviva.ini")).contains("\"Bretagne\""));

    montrée = false;
    QuandModal<Frm_Calculb>([&](Frm_Calculb* f) {
        montrée = true;
        f->close();
    });
    coefficients->trigger();
    EXPECT_TRUE(montrée);
}

} // namespace

namespace {

using namespace DispositionPertes;

// Les fiches météo de Brest (sauf `brest` faux) et de Vannes, comme la construction les
// écrit des données livrées (positions et altitudes de GeoNames).
void ÉcritBrestEtVannes(const DossierEssai& dossier, bool brest = true)
{
    if (brest)
        ÉcritFicheMétéo(dossier, QStringLiteral("Bretagne/Finistère/Brest.met"),
                        QStringLiteral("Brest\t29019\t29200\t29\t48.39029\t-4.48628\t49\tFinistère\tBretagne\t"
                                       "142346\r\n"));
    ÉcritFicheMétéo(dossier, QStringLiteral("Bretagne/Morbihan/Vannes.met"),
                    QStringLiteral("Vannes\t56260\t56000\t56\t47.65688\t-2.76205\t20\tMorbihan\tBretagne\t55790\r\n"));
}

// Le dernier site d'une version ancienne : Bretagne / Finistère / Brest, 50 m, −4 °C, sans
// la position de Brest.
void DernierSiteSansPosition(DossierEssai& dossier)
{
    ÉcritDernierSite(dossier,
                     {QStringLiteral("Bretagne"), QStringLiteral("Finistère"), QStringLiteral("Brest"),
                      QStringLiteral("50"), QStringLiteral("-4")},
                     QString());
}

// Le dessin des essais du fichier de dessin : une pièce, le Séjour, sur un mur, le site
// Bretagne / Finistère / Brest à 50 m comme un dessin ancien le garde, sans la position de
// Brest.
QByteArray DessinAncienÀBrest()
{
    QFile f(QStringLiteral(OMBRELIS_FIXTURES "/maison.vec"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Le titre et les quatre étiquettes du diagramme solaire ouvert par la boussole de la barre
// d'outils, puis fermé.
QStringList DiagrammeSolaireVu(FenêtreCanevasEssai& f, MèneDialogues& dialogues)
{
    QStringList vu;
    dialogues.autre = [&vu](QWidget& w) {
        auto* rose = qobject_cast<Frm_RoseDesVents*>(&w);
        if (!rose)
            return false;
        vu << rose->windowTitle();
        for (int i = 0; i < 4; ++i)
            vu << rose->étiquetteSite(i)->text();
        rose->close();
        return true;
    };
    QTest::mouseClick(f.fenêtre.boutonBarre(BoutonBarre::Boussole), Qt::LeftButton);
    QApplication::processEvents();
    dialogues.autre = {};
    return vu;
}

// La fenêtre du site ouverte par le menu de la grille des propriétés : `geste`, puis ce que
// dit « Commune choisie : » ; la fenêtre fermée par sa case.
QString CommuneChoisieVue(FenêtreCanevasEssai& f, MèneDialogues& dialogues,
                          const std::function<void(Frm_SiteEtude&)>& geste = {})
{
    QString vue;
    dialogues.site = [&](Frm_SiteEtude& s) {
        if (geste)
            geste(s);
        vue = s.donnéesCommune()->text();
        s.close();
    };
    f.menuDeLaGrille(QStringLiteral("ActionSiteEtude"));
    dialogues.site = {};
    return vue;
}

const QString TitreDiagramme = QStringLiteral("Diagramme solaire, projection orthographique");

} // namespace

// Le site d'une étude relu puis changé, dans la vraie fenêtre principale : la fenêtre du site
// (« Commune choisie : ») et le diagramme solaire (titre et étiquettes) montrent la commune
// que l'étude tient, et aucune autre.
// - Un dessin ancien ouvert au démarrage (Bretagne / Finistère / Brest, sans la position de
//   Brest), ou le même site repris de « Dideveraviva.ini » : la grille des propriétés montre
//   Brest, et le diagramme est celui de Brest, 48.39029° N, 4.48628° O, position reprise de
//   sa fiche météo. Sans la fiche, le diagramme est celui de 45° N et dit que les coordonnées
//   de Brest manquent ; la fenêtre du site le dit aussi.
// - Un autre département choisi avant une commune, dans la fenêtre du site ou dans la feuille
//   des déperditions : Brest n'est plus dite choisie à côté de « Bretagne / Morbihan », ni
//   tracée ; l'altitude tapée alors ne prend pas le code postal de Brest. Vannes choisie
//   ensuite est la commune montrée et tracée.
TEST(SiteDeLEtude, LaCommuneMontréeEstCelleDeLÉtude)
{
    enum class Source { Dessin, DernierSite };
    enum class Changement { Aucun, FenêtreDuSite, Feuille };
    const struct {
        const char* nom;
        Source source;
        bool ficheBrest; // Brest est dans les données météo
        Changement changement;
    } cas[] = {
        {"dessin ancien, un autre département dans la fenêtre du site", Source::Dessin, true,
         Changement::FenêtreDuSite},
        {"dessin ancien, un autre département dans la feuille", Source::Dessin, true, Changement::Feuille},
        {"dernier site ancien", Source::DernierSite, true, Changement::Aucun},
        {"dessin ancien, Brest absente des données météo", Source::Dessin, false, Changement::Aucun},
    };
    const QString brest = QStringLiteral("Brest, code postal 29200, latitude 48.39029° N, longitude 4.48628° O");
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const auto prépare = [&c](DossierEssai& dossier) {
            ÉcritBrestEtVannes(dossier, c.ficheBrest);
            if (c.source == Source::DernierSite)
                DernierSiteSansPosition(dossier);
        };
        FenêtreCanevasEssai f(prépare, c.source == Source::Dessin ? DessinAncienÀBrest() : QByteArray());
        MèneDialogues dialogues;
        ASSERT_EQ(f.étude.déperditions.commune(), QStringLiteral("Brest"));
        f.messages.vide();

        // Le site relu : Brest dans la grille (celle du Séjour, choisi d'un clic, qui finit par
        // le site), la fenêtre du site et le diagramme.
        if (c.source == Source::Dessin) {
            f.clic(DansLeSéjourDeLaMaison.x(), DansLeSéjourDeLaMaison.y());
            EXPECT_EQ(Propriété(f.étude, QStringLiteral("Commune : ")), QStringLiteral("Brest"));
            f.messages.vide();
        }
        if (c.ficheBrest) {
            EXPECT_EQ(CommuneChoisieVue(f, dialogues), brest);
            EXPECT_EQ(DiagrammeSolaireVu(f, dialogues),
                      (QStringList{TitreDiagramme, QStringLiteral("Brest"), QStringLiteral("Altitude : 50 m"),
                                   QStringLiteral("Latitude : 48.39029° N"), QStringLiteral("Longitude : 4.48628° O")}));
        } else {
            EXPECT_EQ(CommuneChoisieVue(f, dialogues),
                      QStringLiteral("Brest, code postal et position inconnus : choisissez de nouveau la commune "
                                     "dans la liste"));
            EXPECT_EQ(DiagrammeSolaireVu(f, dialogues),
                      (QStringList{TitreDiagramme, QStringLiteral("Brest : coordonnées manquantes"),
                                   QStringLiteral("Altitude : 50 m"), QStringLiteral("Latitude supposée : 45° N"),
                                   QStringLiteral("Longitude : inconnue")}));
        }
        EXPECT_TRUE(f.messages.montrés().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
        EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
        if (c.changement == Changement::Aucun)
            continue;

        // Le Morbihan choisi avant une commune.
        if (c.changement == Changement::FenêtreDuSite) {
            QString avant, aprèsLeDépartement;
            CommuneChoisieVue(f, dialogues, [&](Frm_SiteEtude& s) {
                avant = s.donnéesCommune()->text();
                Choisit(s.listeDépartements(), QStringLiteral("Morbihan"));
                aprèsLeDépartement = s.donnéesCommune()->text();
                EXPECT_EQ(s.listeCommunes()->currentIndex(), -1);
            });
            EXPECT_EQ(avant, brest);
            EXPECT_EQ(aprèsLeDépartement, QStringLiteral("aucune"));
        } else {
            dialogues.pertes = [](Frm_Deperditions& d) {
                ChoisitDansLaFeuille(d, LigneDépartement, QStringLiteral("Morbihan"));
                d.close();
            };
            f.clic(DansLeSéjourDeLaMaison.x(), DansLeSéjourDeLaMaison.y());
            f.pertesParLaGrille();
            dialogues.pertes = {};
            EXPECT_EQ(dialogues.pertesMenées, 1);
        }
        ASSERT_EQ(f.étude.déperditions.département(), QStringLiteral("Morbihan"));
        EXPECT_EQ(f.étude.déperditions.commune().trimmed(), QString());
        f.messages.vide();
        EXPECT_EQ(CommuneChoisieVue(f, dialogues), QStringLiteral("aucune"));
        EXPECT_EQ(DiagrammeSolaireVu(f, dialogues).mid(0, 2),
                  (QStringList{TitreDiagramme, QStringLiteral("Aucun site choisi")}));
        // L'altitude tapée sans commune : aucune température tirée du code postal de Brest
        // (Finistère, −4 °C de base).
        CommuneChoisieVue(f, dialogues, [](Frm_SiteEtude& s) {
            Tape(s.boîteAltitude(), QStringLiteral("20"));
            QTest::keyClick(s.boîteAltitude(), Qt::Key_Return);
        });
        EXPECT_EQ(f.étude.déperditions.températureExtérieure().trimmed(), QString());
        EXPECT_EQ(f.messages.textes(),
                  QStringList{QStringLiteral("La commune du site n'a pas de code postal : choisissez la commune dans la "
                                             "liste du site.\nLa température extérieure corrigée reste inchangée.")});
        f.messages.vide();

        // Vannes choisie : la commune dite et tracée.
        dialogues.distanceMer = QStringLiteral("10");
        EXPECT_EQ(CommuneChoisieVue(f, dialogues,
                                    [](Frm_SiteEtude& s) { Choisit(s.listeCommunes(), QStringLiteral("Vannes")); }),
                  QStringLiteral("Vannes, code postal 56000, latitude 47.65688° N, longitude 2.76205° O"));
        EXPECT_EQ(DiagrammeSolaireVu(f, dialogues),
                  (QStringList{TitreDiagramme, QStringLiteral("Vannes"), QStringLiteral("Altitude : 20 m"),
                               QStringLiteral("Latitude : 47.65688° N"), QStringLiteral("Longitude : 2.76205° O")}));
        EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
    }
}

} // namespace essai_site_etude
