// Les heures du diagramme solaire se lisent : écrites dans les polices de la fenêtre (la
// mesure et le peintre du diagramme), aucune ligne du diagramme ne passe sur l'encre d'une
// heure (une heure du zénith, où aucune place n'est libre, s'écrit sur une plaque qui cache
// les lignes sous elle), et chaque heure reste dans l'image. Du nord au sud de la France, plan
// droit ou tourné, tous les mois cochés (positions des communes du tableau livré). Les images
// de Dunkerque et d'une vallée des Alpes-Maritimes sont gardées parmi les artefacts.

#include "core/texte_sur_dessin.h"
#include "core/ui/police_qt.h"
#include "sunpath/dessin_masques.h"
#include "sunpath/diagramme_solaire.h"
#include "sunpath/ui/peintre_diagramme.h"

#include <QDir>
#include <QFontMetricsF>
#include <QImage>
#include <QLineF>
#include <QPolygonF>
#include <QRectF>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace essai_heures_diagramme {

namespace {

// Le segment passe-t-il dans le rectangle ? (extrémités dedans, ou un côté croisé)
bool Croise(const QLineF& segment, const QRectF& boîte)
{
    if (boîte.contains(segment.p1()) || boîte.contains(segment.p2()))
        return true;
    const QLineF côtés[] = {{boîte.topLeft(), boîte.topRight()},
                            {boîte.topRight(), boîte.bottomRight()},
                            {boîte.bottomRight(), boîte.bottomLeft()},
                            {boîte.bottomLeft(), boîte.topLeft()}};
    for (const QLineF& c : côtés)
        if (segment.intersects(c, nullptr) == QLineF::BoundedIntersection)
            return true;
    return false;
}

// La boîte d'un texte tel que le peintre l'écrit : depuis son coin, la largeur du texte et
// la hauteur d'une ligne de sa police.
QRectF BoîteÉcrite(const TexteAffiché& t)
{
    const QFontMetricsF m(PoliceQt(*CréePoliceLogique(t.police)));
    return {t.coin.x, t.coin.y, m.horizontalAdvance(t.texte), m.height()};
}

// Ce que l'encre d'un texte couvre, tel que le peintre l'écrit depuis son coin (non tourné).
QRectF EncreÉcrite(const TexteAffiché& t)
{
    const QFontMetricsF m(PoliceQt(*CréePoliceLogique(t.police)));
    return m.tightBoundingRect(t.texte).translated(t.coin.x, t.coin.y + m.ascent());
}

// Boîte englobante d'un texte tourné autour de son coin (libellés de la rose).
QRectF BoîteTournée(const TexteAffiché& t)
{
    const QRectF b = BoîteÉcrite(t);
    const double a = t.police.Angle * M_PI / 180;
    QPolygonF coins;
    for (const QPointF& p : {QPointF(0, 0), QPointF(b.width(), 0), QPointF(0, b.height()), QPointF(b.width(), b.height())})
        coins << QPointF(t.coin.x + p.x() * std::cos(a) + p.y() * std::sin(a),
                         t.coin.y - p.x() * std::sin(a) + p.y() * std::cos(a));
    return coins.boundingRect();
}

// Les heures (textes de 10 points) du diagramme, chacune avec la plaque qui la précède
// aussitôt dans l'ordre du tracé quand elle en a une (un rectangle plein de la couleur du
// fond, tracé après toutes les lignes : elles ne passent pas dessus).
struct HeureÉcrite {
    TexteAffiché texte;
    std::optional<QRectF> plaque;
};
QList<HeureÉcrite> Heures(const DiagrammeSolaire& d)
{
    QList<HeureÉcrite> heures;
    for (qsizetype i = 0; i < d.affichage.size(); ++i) {
        const auto* t = std::get_if<TexteAffiché>(&d.affichage[i]);
        if (!t || t->police.Taille != 10)
            continue;
        HeureÉcrite h{*t, std::nullopt};
        if (i > 0)
            if (const auto* p = std::get_if<PolygoneAffiché>(&d.affichage[i - 1]); p && p->remplissage == CouleurFond) {
                QPolygonF g;
                for (const PointDessin& s : p->sommets)
                    g << QPointF(s.x, s.y);
                h.plaque = g.boundingRect();
            }
        heures << h;
    }
    return heures;
}

// Une ligne du diagramme telle que le peintre la trace : son épaisseur peinte (pointillés et
// tirets sur un pixel) et ce qu'elle est.
struct LigneDessinée {
    QLineF segment;
    double épaisseur;
    QString genre;
};

// Toutes les lignes du diagramme, dans l'ordre du tracé : les contours des masques (les
// côtés que deux secteurs voisins partagent ne se voient pas), la rose des vents, les
// courses des mois et les lignes des heures. Les cercles de hauteur à part.
QList<LigneDessinée> Lignes(const DiagrammeSolaire& d)
{
    QList<QLineF> côtés;
    for (const ÉlémentAffiché& x : d.affichage)
        if (const auto* p = std::get_if<PolygoneAffiché>(&x); p && p->remplissage == CouleurMasques)
            for (qsizetype i = 0; i < p->sommets.size(); ++i) {
                const PointDessin a = p->sommets[i], b = p->sommets[(i + 1) % p->sommets.size()];
                côtés << QLineF(a.x, a.y, b.x, b.y);
            }
    QList<LigneDessinée> lignes;
    for (const QLineF& c : côtés)
        if (côtés.count(c) + côtés.count(QLineF(c.p2(), c.p1())) == 1)
            lignes << LigneDessinée{c, 1, QStringLiteral("le bord d'un masque")};
    bool aprèsRose = false;
    for (const ÉlémentAffiché& x : d.affichage) {
        if (const auto* t = std::get_if<TraitAffiché>(&x)) {
            const double é = t->allure == AllureTrait::Plein ? t->épaisseur : 1.0;
            QString genre = aprèsRose ? QStringLiteral("une course ou une ligne des heures")
                            : t->allure == AllureTrait::Plein ? QStringLiteral("un diamètre de la rose")
                                                               : QStringLiteral("un pointillé de la rose");
            lignes << LigneDessinée{QLineF(t->début.x, t->début.y, t->fin.x, t->fin.y), é, genre};
        } else if (const auto* t = std::get_if<TexteAffiché>(&x)) {
            if (t->texte == QStringLiteral("Ese"))
                aprèsRose = true;
        }
    }
    return lignes;
}

// Le cercle (centre, rayon, épaisseur peinte) passe-t-il dans la boîte ?
bool CercleDans(const CercleAffiché& c, const QRectF& boîte)
{
    const double demi = (c.allure == AllureTrait::Plein ? c.épaisseur : 1.0) / 2;
    const double px = std::clamp(c.centre.x, boîte.left(), boîte.right());
    const double py = std::clamp(c.centre.y, boîte.top(), boîte.bottom());
    const double près = std::hypot(c.centre.x - px, c.centre.y - py);
    double loin = 0;
    for (const QPointF& q : {boîte.topLeft(), boîte.topRight(), boîte.bottomLeft(), boîte.bottomRight()})
        loin = std::max(loin, std::hypot(c.centre.x - q.x(), c.centre.y - q.y()));
    return près <= c.rayon + demi && loin >= c.rayon - demi;
}

} // namespace

// Aucune ligne du diagramme ne passe sur l'encre d'une heure : ni le bord d'un masque, ni un
// cercle de hauteur, ni un diamètre ou un pointillé de la rose, ni une course, ni une ligne
// des heures ; une heure ne couvre aucun autre texte (libellés de la rose, autres heures),
// ni les étiquettes du site, et reste au-dessus de la barre de l'orientation. Du nord au sud
// de la France, en montagne, plan droit ou tourné, petite et grande fenêtre, avec ou sans
// masques lointains.
TEST(HeuresDuDiagrammeSolaire, AucuneLigneDuDiagrammeNePasseSurUneHeure)
{
    enum class Masques { Aucun, SudEst, Vallée };
    struct Cas {
        const char* site;
        int orientation;
        int côté; // pixels de l'image carrée
        Masques masques;
    };
    const Cas cas[] = {
        {"Dunkerque;59140;2.37681;51.0344", 0, 525, Masques::Aucun},
        {"Dunkerque;59140;2.37681;51.0344", 1800, 525, Masques::Vallée},
        {"Strasbourg;67000;7.75211;48.57341", 450, 525, Masques::SudEst},
        {"Brest;29200;-4.48628;48.39", 2700, 600, Masques::Aucun},
        {"Lyon;69001;4.84671;45.74846", 0, 525, Masques::SudEst},
        {"Lyon;69001;4.84671;45.74846", 300, 400, Masques::Aucun},
        {"Saint-Étienne-de-Tinée;06660;6.92333;44.25667", 0, 525, Masques::Vallée},
        {"Saint-Étienne-de-Tinée;06660;6.92333;44.25667", 1234, 760, Masques::Vallée},
        {"Bordeaux;33000;-0.57918;44.83778", 900, 525, Masques::SudEst},
        {"Perpignan;66000;2.89541;42.69764", 0, 525, Masques::Aucun},
        {"Perpignan;66000;2.89541;42.69764", -450, 525, Masques::Vallée},
        {"Bonifacio;20169;9.15667;41.38723", 900, 525, Masques::Aucun},
        {"Bonifacio;20169;9.15667;41.38723", 3150, 450, Masques::SudEst},
    };
    constexpr double HauteurBarre = 17;
    MesureTextesQt mesure;
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.site) + " " + std::to_string(c.orientation) + " " + std::to_string(c.côté) + " "
                     + std::to_string(int(c.masques)));
        EntréesDiagramme e;
        e.largeurImage = c.côté;
        e.hauteurImage = c.côté;
        e.orientation = c.orientation;
        e.moisCochés.fill(true);
        e.altitudeSite = QStringLiteral("1144");
        e.donnéesSite = QString::fromUtf8(c.site);
        e.hauteurCachéeBas = HauteurBarre;
        for (int j = 1; j <= 72; ++j) {
            QString h = QStringLiteral("0");
            if (c.masques == Masques::SudEst && j >= 28 && j <= 40)
                h = QStringLiteral("25");
            else if (c.masques == Masques::Vallée)
                h = QString::number(12 + (j * 37) % 29); // 12° à 40°, tout autour
            e.masquesOrientés << h;
        }
        const DiagrammeSolaire d = Dessine(e, mesure);
        ASSERT_TRUE(d.complet);

        if (c.masques == Masques::Vallée && c.orientation == 1234) {
            QImage im(c.côté, c.côté, QImage::Format_RGB32);
            PeintDiagramme(im, Couleur(0xFFFFF0), d.affichage);
            QDir().mkpath(QStringLiteral(OMBRELIS_ARTEFACTS));
            im.save(QStringLiteral(OMBRELIS_ARTEFACTS "/heures_diagramme_vallee_tournee.png"));
        }

        const QList<LigneDessinée> lignes = Lignes(d);
        const QList<HeureÉcrite> heures = Heures(d);
        QList<TexteAffiché> autres;
        QList<CercleAffiché> cercles;
        QList<QRectF> pointes;
        for (const ÉlémentAffiché& x : d.affichage) {
            if (const auto* t = std::get_if<TexteAffiché>(&x)) {
                if (t->police.Taille != 10)
                    autres << *t;
            } else if (const auto* k = std::get_if<CercleAffiché>(&x)) {
                cercles << *k;
            } else if (const auto* p = std::get_if<PolygoneAffiché>(&x);
                       p && p->remplissage != CouleurMasques && p->remplissage != CouleurFond) {
                QPolygonF g;
                for (const PointDessin& s : p->sommets)
                    g << QPointF(s.x, s.y);
                pointes << g.boundingRect();
            }
        }
        ASSERT_GE(heures.size(), 13);
        ASSERT_EQ(cercles.size(), 9);
        ASSERT_GE(lignes.size(), 8 + 10 * 12);
        const QRectF visible(0, 0, e.largeurImage, e.hauteurImage - HauteurBarre);
        int plaques = 0;
        for (qsizetype i = 0; i < heures.size(); ++i) {
            const TexteAffiché& h = heures[i].texte;
            const QRectF encre = EncreÉcrite(h);
            // Ce que l'heure occupe : son encre, ou sa plaque.
            const QRectF occupé = heures[i].plaque.value_or(encre);
            const std::string heure = h.texte.toStdString();
            EXPECT_TRUE(visible.contains(occupé)) << "l'heure « " << heure << " » sort de l'image ou passe sous la barre";
            if (heures[i].plaque) {
                // Les lignes passent sous la plaque, qui couvre toute l'encre.
                ++plaques;
                EXPECT_TRUE(heures[i].plaque->contains(encre.adjusted(-1, -1, 1, 1)))
                    << "la plaque de l'heure « " << heure << " » ne couvre pas son encre";
            } else {
                for (const LigneDessinée& l : lignes) {
                    const double m = l.épaisseur / 2;
                    EXPECT_FALSE(Croise(l.segment, encre.adjusted(-m, -m, m, m)))
                        << l.genre.toStdString() << " passe sur l'heure « " << heure << " » : (" << l.segment.x1()
                        << ", " << l.segment.y1() << ") – (" << l.segment.x2() << ", " << l.segment.y2() << ")";
                }
                for (const CercleAffiché& k : cercles)
                    EXPECT_FALSE(CercleDans(k, encre))
                        << "le cercle de rayon " << k.rayon << " passe sur l'heure « " << heure << " »";
            }
            for (const QRectF& p : pointes)
                EXPECT_FALSE(p.intersects(occupé)) << "la pointe de la flèche du Nord couvre l'heure « " << heure << " »";
            for (const TexteAffiché& t : autres)
                EXPECT_FALSE(BoîteTournée(t).intersects(occupé))
                    << "l'heure « " << heure << " » couvre « " << t.texte.toStdString() << " »";
            for (qsizetype j = i + 1; j < heures.size(); ++j)
                EXPECT_FALSE(heures[j].plaque.value_or(EncreÉcrite(heures[j].texte)).intersects(occupé))
                    << "l'heure « " << heure << " » couvre « " << heures[j].texte.texte.toStdString() << " »";
            std::vector<ÉtiquetteSite> étiquettes(d.étiquettes.begin(), d.étiquettes.end());
            étiquettes.insert(étiquettes.end(), d.mentions.begin(), d.mentions.end());
            for (const ÉtiquetteSite& s : étiquettes) {
                const QFontMetricsF m(PoliceÉtiquettesSite());
                const QRectF étiquette(s.gauche, s.haut, m.horizontalAdvance(s.texte), m.height());
                EXPECT_FALSE(étiquette.intersects(occupé))
                    << "l'heure « " << heure << " » est sous l'étiquette « " << s.texte.toStdString() << " »";
            }
        }
        // Les plaques restent l'exception (le zénith, une petite fenêtre) : la plupart des
        // heures trouvent une place libre. Dans une petite fenêtre, les courses tracées
        // depuis le lever serrent les lignes du côté Est : deux tiers des heures au plus.
        EXPECT_LE(plaques, c.côté >= 525 ? 5 : 10) << plaques << " heures sur " << heures.size()
                                                 << " écrites sur une plaque";
    }
}

TEST(HeuresDuDiagrammeSolaire, AucuneLigneNePasseSurUneHeure)
{
    struct Cas {
        const char* site; // comme la feuille des déperditions le garde
        int orientation;  // dixièmes de degré
    };
    const Cas cas[] = {
        {"Dunkerque;59140;2.37681;51.0344", 0},
        {"Lyon;69001;4.84671;45.74846", 0},
        {"Lyon;69001;4.84671;45.74846", 300},
        {"Perpignan;66000;2.89541;42.69764", 0},
        {"Perpignan;66000;2.89541;42.69764", -450},
        {"Bonifacio;20169;9.15667;41.38723", 900},
    };
    MesureTextesQt mesure;
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.site) + " " + std::to_string(c.orientation));
        EntréesDiagramme e;
        e.largeurImage = 525;
        e.hauteurImage = 525;
        e.orientation = c.orientation;
        e.moisCochés.fill(true);
        e.altitudeSite = QStringLiteral("10");
        e.donnéesSite = QString::fromUtf8(c.site);
        for (int j = 0; j < 72; ++j)
            e.masquesOrientés << QStringLiteral("0");
        const DiagrammeSolaire d = Dessine(e, mesure);
        ASSERT_TRUE(d.complet);

        // Les courses des mois et les lignes des heures : les traits de deux pixels qui
        // suivent la pointe de la rose (après le premier texte) ; les heures : les textes
        // de 10 points, sauf celles qu'une plaque isole des lignes.
        QList<QLineF> lignes;
        QList<TexteAffiché> heures;
        bool aprèsRose = false;
        for (const ÉlémentAffiché& x : d.affichage) {
            if (const auto* t = std::get_if<TraitAffiché>(&x)) {
                if (aprèsRose && t->épaisseur == 2)
                    lignes << QLineF(t->début.x, t->début.y, t->fin.x, t->fin.y);
            } else if (std::get_if<TexteAffiché>(&x)) {
                aprèsRose = true;
            }
        }
        for (const HeureÉcrite& h : Heures(d))
            if (!h.plaque)
                heures << h.texte;
        ASSERT_GE(lignes.size(), 10 * 12);
        ASSERT_GE(heures.size(), 9);
        const QRectF image(0, 0, e.largeurImage, e.hauteurImage);
        for (const TexteAffiché& h : heures) {
            // Ce que couvre l'encre de l'heure : une ligne qui ne passe que dans le blanc de
            // sa cellule (l'espace de tête, l'interligne) ne passe pas sur elle.
            const QRectF boîte = EncreÉcrite(h);
            EXPECT_TRUE(image.contains(BoîteÉcrite(h))) << h.texte.toStdString();
            int croisées = 0;
            for (const QLineF& l : lignes)
                croisées += Croise(l, boîte) ? 1 : 0;
            EXPECT_EQ(croisées, 0) << "l'heure « " << h.texte.toStdString() << " » est sous " << croisées
                                   << " segments de lignes des heures ou de courses";
        }
        if (c.orientation == 0 && e.donnéesSite.startsWith(QStringLiteral("Dunkerque"))) {
            QImage im(int(e.largeurImage), int(e.hauteurImage), QImage::Format_RGB32);
            PeintDiagramme(im, Couleurs::Blanc, d.affichage);
            QDir().mkpath(QStringLiteral(OMBRELIS_ARTEFACTS));
            im.save(QStringLiteral(OMBRELIS_ARTEFACTS "/heures_diagramme_dunkerque.png"));
            // Les heures du matin, près de l'horizon Est, trois fois plus grandes.
            im.copy(360, 140, 120, 160).scaled(360, 480).save(QStringLiteral(OMBRELIS_ARTEFACTS "/heures_diagramme_dunkerque_est.png"));
        }
    }
}

} // namespace essai_heures_diagramme
