// Genres et places des fenêtres telles qu'on les rencontre dans la vraie fenêtre
// principale, sur un écran hors écran de 1920 × 1080 (ecran.json) : « Paramétrage »
// centré à chaque ouverture, le dialogue des parois à côté du mur qu'on vient de tracer,
// les fenêtres outils sans réduire ni agrandir, et aucune fenêtre ne montre un texte
// standard en anglais.

#include "../ui/fenetre_canevas_essai.h"

#include "commun/textes_anglais.h"
#include "commun/textes_coupes.h"

#include "condensation/ui/frm_references_humidite.h"
#include "core/ui/dialogue_provisoire.h"
#include "core/ui/genre_fenetre.h"
#include "editor/barre_outils.h"
#include "editor/ui/frm_dessin_echelle.h"
#include "heatloss/ui/frm_deperditions.h"
#include "heatloss/ui/frm_site_etude.h"
#include "identification/ui/dialogue_paroi.h"
#include "mainwindow/fenetre_principale.h"
#include "mainwindow/fenetres_annexes.h"
#include "mainwindow/ui/frm_parametrage.h"
#include "mainwindow/ui/frm_splash.h"
#include "sunpath/ui/frm_rose_des_vents.h"
#include "walls/feuille_u.h"
#include "walls/ui/frm_coefficient_u_calcul.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

// Mène chaque fenêtre modale qui s'ouvre : `mène` la regarde puis la ferme. Les textes
// anglais de chaque fenêtre rencontrée sont notés.
class MèneModales {
public:
    explicit MèneModales(std::function<void(QWidget&)> mène) : m_mène(std::move(mène))
    {
        m_minuterie.setInterval(20);
        QObject::connect(&m_minuterie, &QTimer::timeout, [this] {
            QWidget* modale = QApplication::activeModalWidget();
            if (!modale || !modale->isVisible())
                return;
            m_minuterie.stop();
            anglais << TextesAnglais(*modale);
            m_mène(*modale);
            m_minuterie.start();
        });
        m_minuterie.start();
    }
    QStringList anglais;

private:
    std::function<void(QWidget&)> m_mène;
    QTimer m_minuterie;
};

// L'écart entre le milieu du cadre et le milieu de la zone utile de l'écran.
int ÉcartAuCentre(const QWidget& w)
{
    return (w.frameGeometry().center() - ZoneUtile(w).center()).manhattanLength();
}

bool SansRéduireNiAgrandir(const QWidget& w)
{
    return !(w.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
}

// « Paramétrage », ouvert par son bouton, s'ouvre au centre de l'écran ; l'utilisateur le
// déplace et le ferme ; rouvert, il revient au centre. Dialogue fixe sans réduire ni
// agrandir.
TEST(FenetresPlaces, ParametrageCentreAChaqueOuverture)
{
    FenêtreCanevasEssai f;
    QList<QRect> cadres;
    MèneModales mène([&](QWidget& w) {
        auto* p = qobject_cast<Frm_Parametrage*>(&w);
        if (!p) {
            ADD_FAILURE() << w.objectName().toStdString();
            w.close();
            return;
        }
        cadres << p->frameGeometry();
        EXPECT_EQ(p->windowType(), Qt::Dialog);
        EXPECT_TRUE(SansRéduireNiAgrandir(*p));
        EXPECT_EQ(p->minimumSize(), p->maximumSize());
        // L'utilisateur le déplace avant de le fermer.
        p->move(ZoneUtile(*p).topLeft() + QPoint(25, 40));
        p->close();
    });
    auto* bouton = f.fenêtre.findChild<QPushButton*>(QStringLiteral("Command3"));
    ASSERT_NE(bouton, nullptr);
    bouton->click();
    bouton->click();
    ASSERT_EQ(cadres.size(), 2);
    for (const QRect& c : cadres)
        EXPECT_LE((c.center() - ZoneUtile(f.fenêtre).center()).manhattanLength(), 2);
    EXPECT_EQ(mène.anglais, QStringList());
}

// Chaque mur tracé ouvre le dialogue des parois à côté de lui, sans le couvrir ; le
// dialogue ne change de place que si sa place couvrirait le mur suivant.
TEST(FenetresPlaces, DialogueDesParoisACoteDuMurTrace)
{
    FenêtreCanevasEssai f;
    // Les deux murs, dans le plan, et leur rectangle sur l'écran.
    const QList<QLineF> murs = {QLineF(1500, 1500, 3500, 1500), QLineF(3500, 1500, 3500, 3500)};
    auto surÉcran = [&](const QLineF& m) {
        const QPoint a = f.canevas()->mapToGlobal(f.pixel(m.x1(), m.y1()));
        const QPoint b = f.canevas()->mapToGlobal(f.pixel(m.x2(), m.y2()));
        return QRect(a, b).normalized().adjusted(-2, -2, 2, 2);
    };
    QList<QRect> places;
    MèneModales mène([&](QWidget& w) {
        if (auto* d = qobject_cast<Frm_ParoiExtSelection*>(&w)) {
            places << d->frameGeometry();
            EXPECT_TRUE(ZoneUtile(*d).contains(d->frameGeometry()));
            d->valider()->click();
        } else if (auto* u = qobject_cast<Frm_Coefficient_U_Calcul*>(&w)) {
            // La feuille des coefficients U s'ouvre d'abord (aucun type de paroi chargé) :
            // le haut de son cadre, barre de titre comprise, à 100 twips du haut de l'écran,
            // centrée en largeur, dans l'écran.
            const QRect zone = ZoneUtile(*u);
            EXPECT_EQ(u->frameGeometry().top(), zone.top() + 7);
            EXPECT_LE(std::abs(u->frameGeometry().center().x() - zone.center().x()), 1);
            EXPECT_TRUE(zone.contains(u->frameGeometry()));
            u->close();
        } else if (auto* t = qobject_cast<DialogueProvisoire*>(&w)) {
            t->accept();
        } else {
            w.close();
        }
    });
    f.fenêtre.boutonBarre(BoutonBarre::MurExtérieur)->click();
    f.clic(murs[0].x1(), murs[0].y1());
    f.clic(murs[0].x2(), murs[0].y2());
    f.clic(murs[1].x2(), murs[1].y2());
    f.clic(murs[1].x2(), murs[1].y2(), Qt::RightButton);
    ASSERT_EQ(places.size(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_FALSE(places[i].intersects(surÉcran(murs[i]))) << "mur " << i + 1;
    // La place du premier ne couvre pas le second : gardée.
    EXPECT_EQ(places[1], places[0]);
    EXPECT_EQ(mène.anglais, QStringList());
}

// La feuille des coefficients U sur la bibliothèque livrée : les colonnes de données (la
// première et la dernière) et les colonnes cachées de la vue de bibliothèque (« Teinte »,
// « Code », « m », « S ») ne montrent rien ; les noms des parois se lisent entiers et les
// colonnes des épaisseurs, des résistances et des coefficients U sont à l'écran sans
// défilement ; la fenêtre tient dans l'écran.
TEST(FenetresPlaces, FeuilleDesCoefficientsUMontreNomsEtCoefficients)
{
    FenêtreCanevasEssai f;
    bool vue = false;
    MèneModales mène([&](QWidget& w) {
        auto* u = qobject_cast<Frm_Coefficient_U_Calcul*>(&w);
        if (!u) {
            w.close();
            return;
        }
        vue = true;
        EXPECT_TRUE(ZoneUtile(*u).contains(u->frameGeometry()));
        auto* grille = u->findChild<VueGrille*>(QStringLiteral("MSHFlexGrid"));
        ASSERT_NE(grille, nullptr);
        const Grille& g = *grille->grille();
        ASSERT_GT(g.lignes(), FeuilleU::LignesFixes + 10);
        for (int c : {0, 13})
            EXPECT_LE(grille->largeurColonnePixels(c), 1) << "colonne " << c << " : " << g.texte(4, c).toStdString();
        for (int c : {2, 3, 4, 5})
            EXPECT_EQ(grille->largeurColonnePixels(c), 0) << "colonne " << c;
        const QRect zone = grille->zoneCellules();
        for (int c = 6; c <= 12; ++c) {
            const QRect r = grille->rectangleCellule(FeuilleU::LignesFixes, c);
            EXPECT_FALSE(r.isEmpty()) << "colonne " << c;
            EXPECT_LE(r.right(), zone.right()) << "colonne " << c << " hors de la vue";
        }
        QStringList coupés;
        for (const TexteCoupé& t : TextesCoupés(u))
            coupés << TexteTexteCoupé(t);
        EXPECT_EQ(coupés, QStringList());
        u->close();
    });
    f.fenêtre.montreBibliothèqueParois();
    EXPECT_TRUE(vue);
    EXPECT_EQ(mène.anglais, QStringList());
}

// La mise à l'échelle de l'image de fond : fenêtre outil fixe, au-dessus des autres, sans
// réduire ni agrandir. La rose des vents : fenêtre outil redimensionnable, sans réduire ni
// agrandir, centrée sur l'écran à sa première ouverture.
TEST(FenetresPlaces, FenetresOutils)
{
    FenêtreCanevasEssai f;
    // Le bouton ne s'allume qu'avec une image de fond : sa commande, comme il la lance.
    f.fenêtre.logique().éditeur.Command1_Click(BoutonBarre::ÉchelleFond);
    QApplication::processEvents();
    Frm_DessinEchelle* échelle = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* e = qobject_cast<Frm_DessinEchelle*>(w); e && e->isVisible())
            échelle = e;
    ASSERT_NE(échelle, nullptr);
    EXPECT_EQ(échelle->windowType(), Qt::Tool);
    EXPECT_TRUE(échelle->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(SansRéduireNiAgrandir(*échelle));
    EXPECT_EQ(échelle->minimumSize(), échelle->maximumSize());
    EXPECT_TRUE(ZoneUtile(*échelle).contains(échelle->frameGeometry()));
    EXPECT_EQ(TextesAnglais(*échelle), QStringList());

    int roses = 0;
    MèneModales mène([&](QWidget& w) {
        if (auto* r = qobject_cast<Frm_RoseDesVents*>(&w)) {
            ++roses;
            EXPECT_EQ(r->windowType(), Qt::Tool);
            EXPECT_TRUE(SansRéduireNiAgrandir(*r));
            EXPECT_LE(ÉcartAuCentre(*r), 2);
            EXPECT_TRUE(ZoneUtile(*r).contains(r->frameGeometry()));
        }
        w.close();
    });
    f.fenêtre.boutonBarre(BoutonBarre::Boussole)->click();
    QApplication::processEvents();
    EXPECT_EQ(roses, 1);
    EXPECT_EQ(mène.anglais, QStringList());
}

// La fenêtre des déperditions : fenêtre outil sans réduire ni agrandir, centrée sur
// l'écran à sa première ouverture. L'accueil : sans cadre, au centre de l'écran. Ni l'une
// ni l'autre ne montre de texte anglais.
TEST(FenetresPlaces, DeperditionsEtAccueil)
{
    FenêtreCanevasEssai f;
    QStringList vues;
    MèneModales mène([&](QWidget& w) {
        vues << w.objectName();
        if (auto* d = qobject_cast<Frm_Deperditions*>(&w)) {
            EXPECT_EQ(d->windowType(), Qt::Tool);
            EXPECT_TRUE(SansRéduireNiAgrandir(*d));
            EXPECT_LE(ÉcartAuCentre(*d), 2);
            EXPECT_TRUE(ZoneUtile(*d).contains(d->frameGeometry()));
        } else if (auto* a = qobject_cast<Frm_Splash*>(&w)) {
            EXPECT_TRUE(a->windowFlags() & Qt::FramelessWindowHint);
            EXPECT_LE(ÉcartAuCentre(*a), 2);
        }
        w.close();
    });
    f.fenêtre.logique().annexes().montreDéperditions();
    f.fenêtre.logique().annexes().montreAccueil();
    EXPECT_EQ(vues, QStringList({QStringLiteral("Frm_Deperditions"), QStringLiteral("frm_Splash")}));
    EXPECT_EQ(mène.anglais, QStringList());
}

// Les fenêtres qui portaient un bouton standard de Qt, et les menus contextuels des
// boîtes de la fenêtre principale : aucun texte anglais.
TEST(FenetresPlaces, AucunTexteAnglais)
{
    FenêtreCanevasEssai f;
    EXPECT_EQ(TextesAnglais(f.fenêtre), QStringList());
    for (QLineEdit* boîte : f.fenêtre.findChildren<QLineEdit*>())
        EXPECT_EQ(TextesAnglaisMenuContextuel(*boîte), QStringList());

    Frm_ReferencesHumidite références(&f.fenêtre);
    références.show();
    EXPECT_EQ(TextesAnglais(références), QStringList());
    Frm_SiteEtude site(f.étude.déperditions, f.étude.plan.drapeaux, f.messages, {}, &f.fenêtre);
    site.show();
    EXPECT_EQ(TextesAnglais(site), QStringList());
    for (QLineEdit* boîte : site.findChildren<QLineEdit*>())
        EXPECT_EQ(TextesAnglaisMenuContextuel(*boîte), QStringList());
}

} // namespace
