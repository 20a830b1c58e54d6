// Le diagramme solaire de Lille et de Nice, dans la fenêtre que la boussole de la barre
// d'outils ouvre dans la vraie fenêtre principale : une maison tracée comme on la trace, le
// site choisi par « Site de l'étude… » (les fiches météo de Lille et de Nice écrites comme la
// construction les écrit des données livrées), puis les mois cochés et décochés d'un clic,
// tous d'abord, puis chacun seul. Dans l'image telle qu'elle se voit :
// - rien sous l'horizon : là où passeraient les courses et les lignes des heures repliées
//   dans le ciel (Lille, 5 h de janvier à −25,3° tracée à 25° de haut : les zigzags de 5 à
//   7 h et de 17 à 19 h), loin de tout ce qui doit être dessiné, ni le bleu des lignes ni la
//   couleur du mois ;
// - chaque heure entière où le soleil d'un mois est au-dessus de l'horizon a son sommet sur
//   la course, à 2 pixels au plus de la position que les formules classiques donnent en
//   heure solaire vraie (Lille en janvier à 8 h, +1,26° ; Nice en décembre à 8 h, +3,60°),
//   et la course part du lever, sur l'horizon ;
// - le titre et deux étiquettes disent ce qui est dessiné : la projection orthographique et
//   les heures en heure solaire vraie, chacune entière dans l'image.

#include "fenetre_canevas_essai.h"
#include "mene_dialogues.h"
#include "murs_exterieurs_essai.h"
#include "site_essai.h"

#include "commun/pixels_test.h"
#include "core/texte_sur_dessin.h"
#include "core/ui/couleur_qt.h"
#include "core/ui/police_qt.h"
#include "editor/barre_outils.h"
#include "sunpath/course_soleil.h"
#include "sunpath/diagramme_solaire.h"
#include "sunpath/ui/frm_rose_des_vents.h"

#include <QCheckBox>
#include <QDir>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineF>
#include <QPolygonF>
#include <QScrollBar>
#include <QToolButton>
#include <QTransform>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace essai_diagramme_solaire_horizon {

namespace {

double Rad(double degrés)
{
    return degrés * std::numbers::pi / 180;
}
double Deg(double radians)
{
    return radians * 180 / std::numbers::pi;
}

// Hauteur et azimut du soleil (degrés ; l'azimut depuis le Sud, positif vers l'Ouest) par
// les formules classiques de l'astronomie de position, en heure solaire vraie : angle
// horaire H = 15° × (heure − 12), sin h = sin φ sin δ + cos φ cos δ cos H, et l'azimut par
// ses sinus et cosinus.
struct Soleil {
    double hauteur;
    double azimut;
};
Soleil SoleilÀ(double latitude, double δ, double H)
{
    const double φ = Rad(latitude), d = Rad(δ), h = Rad(H);
    const double sinHauteur = std::sin(φ) * std::sin(d) + std::cos(φ) * std::cos(d) * std::cos(h);
    const double hauteur = std::asin(sinHauteur);
    const double sinA = std::cos(d) * std::sin(h) / std::cos(hauteur);
    const double cosA = (sinHauteur * std::sin(φ) - std::sin(d)) / (std::cos(hauteur) * std::cos(φ));
    return {Deg(hauteur), Deg(std::atan2(sinA, cosA))};
}

// Angle horaire du coucher, cos H0 = −tan φ tan δ (degrés).
double Coucher(double latitude, double δ)
{
    return Deg(std::acos(-std::tan(Rad(latitude)) * std::tan(Rad(δ))));
}

// L'image du diagramme : centre, rayon de l'horizon ; le plan droit (le Sud en bas, l'Est
// à droite), une hauteur h à Rayon × cos h du centre.
struct Ciel {
    double cx, cy, R;
    QPointF point(double hauteur, double azimut) const
    {
        const double r = R * std::cos(Rad(hauteur));
        return {cx - r * std::sin(Rad(azimut)), cy + r * std::cos(Rad(azimut))};
    }
};

double DistanceAuSegment(QPointF p, QLineF s)
{
    const QPointF d = s.p2() - s.p1();
    const double l2 = d.x() * d.x() + d.y() * d.y();
    const double t = l2 > 0 ? std::clamp(QPointF::dotProduct(p - s.p1(), d) / l2, 0.0, 1.0) : 0;
    const QPointF q = s.p1() + t * d;
    return std::hypot(p.x() - q.x(), p.y() - q.y());
}

struct Site {
    const char* nom;
    QString région, département, commune, fiche;
    double latitude;
};

const Site Lille{"Lille", QStringLiteral("Hauts-de-France"), QStringLiteral("Nord"), QStringLiteral("Lille"),
                 QStringLiteral("Lille\t59350\t59000\t59\t50.63297\t3.05858\t27\tNord\tHauts-de-France\t238246\r\n"),
                 50.63297};
const Site Nice{"Nice", QStringLiteral("Provence-Alpes-Côte d'Azur"), QStringLiteral("Alpes-Maritimes"),
                QStringLiteral("Nice"),
                QStringLiteral("Nice\t06088\t06000\t06\t43.70313\t7.26608\t18\tAlpes-Maritimes\t"
                               "Provence-Alpes-Côte d'Azur\t357737\r\n"),
                43.70313};

// Ce qui doit être dessiné pour les mois cochés, calculé par les formules classiques : les
// courses (du lever au coucher par chaque heure entière au soleil), les lignes des heures
// (janvier à juin à chaque heure où un mois coché a le soleil au-dessus de l'horizon, coupées
// sur l'horizon) ; et ce que les anciennes courses et lignes repliaient dans le ciel : les
// traits vers une position sous l'horizon, placée à Rayon × cos h comme la hauteur −h.
struct Tracés {
    QList<QLineF> dessinés;
    QList<QLineF> repliés;
    // Les sommets au soleil des courses (côtés Est et Ouest), et leurs levers et couchers.
    QList<QPointF> sommets;
};

Tracés Attendus(const Ciel& ciel, double latitude, const QList<int>& moisCochés)
{
    Tracés t;
    const auto deuxCôtés = [&](QList<QLineF>& liste, const Soleil& a, const Soleil& b, double ha, double hb) {
        liste << QLineF(ciel.point(ha, a.azimut), ciel.point(hb, b.azimut))
              << QLineF(ciel.point(ha, -a.azimut), ciel.point(hb, -b.azimut));
    };
    int premièreHeure = 15;
    for (const int m : moisCochés) {
        const double δ = CourseSoleil::Déclinaison(m);
        const double H0 = Coucher(latitude, δ);
        Soleil avant = SoleilÀ(latitude, δ, -H0);
        t.sommets << ciel.point(0, avant.azimut) << ciel.point(0, -avant.azimut);
        double hAvant = 0;
        for (int H = -15 * int(std::floor(H0 / 15)); H <= 0; H += 15) {
            const Soleil s = SoleilÀ(latitude, δ, H);
            deuxCôtés(t.dessinés, avant, s, hAvant, s.hauteur);
            t.sommets << ciel.point(s.hauteur, s.azimut) << ciel.point(s.hauteur, -s.azimut);
            premièreHeure = std::min(premièreHeure, H);
            avant = s;
            hAvant = s.hauteur;
        }
        for (int H = -180; H < 0; H += 15) {
            const Soleil a = SoleilÀ(latitude, δ, H), b = SoleilÀ(latitude, δ, H + 15);
            if (a.hauteur < 0)
                deuxCôtés(t.repliés, a, b, std::abs(a.hauteur), std::abs(b.hauteur));
        }
    }
    for (int H = -165; H <= 165; H += 15)
        for (int m = 2; m <= 6; ++m) {
            const double δa = CourseSoleil::Déclinaison(m - 1), δb = CourseSoleil::Déclinaison(m);
            const Soleil a = SoleilÀ(latitude, δa, H), b = SoleilÀ(latitude, δb, H);
            if (a.hauteur < 0 || b.hauteur < 0)
                deuxCôtés(t.repliés, a, b, std::abs(a.hauteur), std::abs(b.hauteur));
            if (H < premièreHeure || H > -premièreHeure || (a.hauteur < 0 && b.hauteur < 0))
                continue;
            // Coupée sur l'horizon : la déclinaison où le soleil y est, par dichotomie.
            double bas = a.hauteur < 0 ? δa : δb, haut = a.hauteur < 0 ? δb : δa;
            if (a.hauteur >= 0 && b.hauteur >= 0) {
                deuxCôtés(t.dessinés, a, b, a.hauteur, b.hauteur);
                continue;
            }
            for (int i = 0; i < 60; ++i) {
                const double milieu = (bas + haut) / 2;
                (SoleilÀ(latitude, milieu, H).hauteur < 0 ? bas : haut) = milieu;
            }
            const Soleil c = SoleilÀ(latitude, bas, H);
            const Soleil& auSoleil = a.hauteur >= 0 ? a : b;
            deuxCôtés(t.dessinés, c, auSoleil, 0, auSoleil.hauteur);
        }
    return t;
}

// Les boîtes des textes de l'image (libellés de la rose, heures), tournées comme le peintre
// les écrit depuis leur coin, et celles des étiquettes posées sur elle.
QList<QPolygonF> BoîtesDesTextes(const Frm_RoseDesVents& rose)
{
    QList<QPolygonF> boîtes;
    for (const ÉlémentAffiché& x : rose.dernierDiagramme()->affichage)
        if (const auto* t = std::get_if<TexteAffiché>(&x)) {
            const QFontMetricsF m(PoliceQt(*CréePoliceLogique(t->police)));
            QTransform tourne;
            tourne.translate(t->coin.x, t->coin.y);
            tourne.rotate(-t->police.Angle);
            boîtes << tourne.map(QPolygonF(QRectF(QPointF(0, 0), m.size(0, t->texte)).adjusted(-3, -3, 3, 3)));
        }
    for (int i = 0; i < 4; ++i)
        boîtes << QPolygonF(QRectF(rose.étiquetteSite(i)->geometry()).adjusted(-3, -3, 3, 3));
    for (int i = 0; i < 2; ++i)
        boîtes << QPolygonF(QRectF(rose.mention(i)->geometry()).adjusted(-3, -3, 3, 3));
    return boîtes;
}

// Les traits repliés sous l'horizon qui se voient dans l'image : pris pixel après pixel, loin
// (4 pixels) de tout ce qui doit être dessiné (courses, lignes des heures, cercles de hauteur,
// diamètres de la rose, textes), un pixel bleu ou de la couleur d'un mois coché.
QStringList RepliésVisibles(const QImage& image, const Ciel& ciel, const Tracés& t, const QList<QPolygonF>& textes,
                            const QList<QRgb>& couleurs)
{
    QStringList vus;
    for (const QLineF& replié : t.repliés) {
        const int pas = std::max(1, int(std::ceil(replié.length() * 2)));
        for (int k = 0; k <= pas; ++k) {
            const QPointF p = replié.pointAt(double(k) / pas);
            const double r = std::hypot(p.x() - ciel.cx, p.y() - ciel.cy);
            bool près = false;
            for (int e = 0; e <= 80 && !près; e += 10)
                près = std::abs(r - ciel.R * std::cos(Rad(e))) < 4;
            for (const double b : {90.0, 180.0, 45.0, -45.0, -22.5, -67.5, 67.5, 22.5}) {
                const QPointF d(std::cos(Rad(b)), std::sin(Rad(b)));
                près = près || std::abs((p.x() - ciel.cx) * d.y() - (p.y() - ciel.cy) * d.x()) < 4;
            }
            for (qsizetype i = 0; i < t.dessinés.size() && !près; ++i)
                près = DistanceAuSegment(p, t.dessinés[i]) < 4;
            for (qsizetype i = 0; i < textes.size() && !près; ++i)
                près = textes[i].containsPoint(p, Qt::OddEvenFill);
            if (près)
                continue;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int x = int(std::lround(p.x())) + dx, y = int(std::lround(p.y())) + dy;
                    if (image.valid(x, y) && couleurs.contains(image.pixel(x, y) | 0xFF000000u)) {
                        if (vus.size() < 10)
                            vus << QStringLiteral("(%1, %2)").arg(x).arg(y);
                        dx = dy = 2;
                    }
                }
        }
    }
    return vus;
}

// Les mois cochés et décochés d'un clic, tous d'abord, puis chacun seul : ce que l'image
// montre, sur le site `site`.
void Examine(Frm_RoseDesVents& rose, const Site& site)
{
    EXPECT_EQ(rose.windowTitle(), QStringLiteral("Diagramme solaire, projection orthographique"));
    EXPECT_EQ(rose.mention(0)->text(), QStringLiteral("Projection orthographique"));
    EXPECT_EQ(rose.mention(1)->text(), QStringLiteral("Heures en heure solaire vraie"));
    const Ciel ciel{rose.image()->width() / 2.0, rose.image()->height() / 2.0,
                    std::min(rose.image()->width(), rose.image()->height()) / 2.0 - 80};
    // Tous les mois, comme la fenêtre s'ouvre, puis chacun seul.
    QList<QList<int>> cas{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}};
    for (int m = 1; m <= 12; ++m)
        cas << QList<int>{m};
    for (const QList<int>& mois : cas) {
        SCOPED_TRACE(mois.size() == 1 ? CourseSoleil::TableMois()[std::size_t(mois[0] - 1)].libellé.toStdString()
                                      : std::string("tous les mois"));
        for (int m = 1; m <= 12; ++m)
            if (rose.caseMois(m - 1)->isChecked() != mois.contains(m))
                QTest::mouseClick(rose.caseMois(m - 1), Qt::LeftButton);
        QApplication::processEvents();
        const DiagrammeSolaire* d = rose.dernierDiagramme();
        ASSERT_TRUE(d && d->complet);
        ASSERT_DOUBLE_EQ(d->géométrie.Rayon, ciel.R);
        const QImage image = rose.image()->grab().toImage();
        const Tracés t = Attendus(ciel, site.latitude, mois);
        QList<QRgb> couleurs{CouleurQt(CouleurDessin).rgb()};
        for (const int m : mois)
            couleurs << CouleurQt(CourseSoleil::TableMois()[std::size_t(m - 1)].couleur).rgb();
        const QStringList repliés = RepliésVisibles(image, ciel, t, BoîtesDesTextes(rose), couleurs);
        EXPECT_TRUE(repliés.isEmpty()) << "un trait sous l'horizon se voit en " << repliés.join(u' ').toStdString();
        if (mois.size() != 1) {
            QDir().mkpath(QStringLiteral(OMBRELIS_ARTEFACTS));
            image.save(QStringLiteral(OMBRELIS_ARTEFACTS "/diagramme_solaire_%1.png").arg(site.nom));
            continue;
        }
        // Chaque sommet au soleil, le lever et le coucher : la couleur du mois à 2
        // pixels au plus.
        for (const QPointF& s : t.sommets) {
            const QPoint p(int(std::lround(s.x())), int(std::lround(s.y())));
            EXPECT_TRUE(CouleurPrès(image, p.x(), p.y(), CourseSoleil::TableMois()[std::size_t(mois[0] - 1)].couleur, 2))
                << "aucun sommet en (" << p.x() << ", " << p.y() << ")";
        }
    }
    // Le cas du premier essai de la personne : Lille en janvier a son sommet de 8 h
    // (+1,26°), Nice en décembre le sien (+3,60°).
    const int mois = site.latitude > 50 ? 1 : 12;
    const Soleil huit = SoleilÀ(site.latitude, CourseSoleil::Déclinaison(mois), -60);
    EXPECT_NEAR(huit.hauteur, site.latitude > 50 ? 1.26 : 3.60, 0.005);
}

} // namespace

TEST(DiagrammeSolaireHorizon, RienSousLHorizonEtChaqueHeureAuSoleilASonSommet)
{
    for (const Site& site : {Lille, Nice}) {
        SCOPED_TRACE(site.nom);
        FenêtreCanevasEssai f([&](DossierEssai& d) {
            ÉcritFicheMétéo(d, site.région + u'/' + site.département + u'/' + site.commune + QStringLiteral(".met"),
                            site.fiche);
        });
        MèneDialogues dialogues;
        TraceLesMursExtérieurs(f, dialogues);
        // Nice est au bord de la mer : sa distance est demandée, à 2 km.
        dialogues.distanceMer = QStringLiteral("2");
        ChoisitLeSite(f, dialogues, site.région, site.département, site.commune);
        ASSERT_EQ(f.étude.déperditions.commune(), site.commune);
        f.messages.vide();
        auto* rose = f.fenêtre.findChild<Frm_RoseDesVents*>();
        ASSERT_NE(rose, nullptr);
        int vues = 0;
        dialogues.autre = [&](QWidget& w) {
            if (&w != rose)
                return false;
            ++vues;
            QApplication::setActiveWindow(rose);
            Examine(*rose, site);
            rose->close();
            return true;
        };
        QTest::mouseClick(f.fenêtre.boutonBarre(BoutonBarre::Boussole), Qt::LeftButton);
        QApplication::processEvents();
        dialogues.autre = {};
        EXPECT_EQ(vues, 1);
        EXPECT_TRUE(f.messages.montrés().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
        EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
    }
}

} // namespace essai_diagramme_solaire_horizon
