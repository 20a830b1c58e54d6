// Les heures du diagramme solaire se lisent : écrites dans les polices de la fenêtre (la
// mesure et le peintre du diagramme), aucune ligne des heures ni aucune course d'un mois ne
// passe sur la boîte d'une heure, et chaque heure reste dans l'image. Du nord au sud de la France, plan droit ou
// tourné, tous les mois cochés (positions des communes du tableau livré). L'image de Dunkerque est gardée parmi les artefacts.

#include "core/texte_sur_dessin.h"
#include "core/ui/police_qt.h"
#include "sunpath/diagramme_solaire.h"
#include "sunpath/ui/peintre_diagramme.h"

#include <QDir>
#include <QFontMetricsF>
#include <QImage>
#include <QLineF>
#include <QPolygonF>
#include <QRectF>

#include <gtest/gtest.h>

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

} // namespace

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
        // de 10 points.
        QList<QLineF> lignes;
        QList<TexteAffiché> heures;
        bool aprèsRose = false;
        for (const ÉlémentAffiché& x : d.affichage) {
            if (const auto* t = std::get_if<TraitAffiché>(&x)) {
                if (aprèsRose && t->épaisseur == 2)
                    lignes << QLineF(t->début.x, t->début.y, t->fin.x, t->fin.y);
            } else if (const auto* t = std::get_if<TexteAffiché>(&x)) {
                aprèsRose = true;
                if (t->police.Taille == 10)
                    heures << *t;
            }
        }
        ASSERT_GE(lignes.size(), 10 * 12);
        ASSERT_GE(heures.size(), 13);
        const QRectF image(0, 0, e.largeurImage, e.hauteurImage);
        for (const TexteAffiché& h : heures) {
            const QRectF boîte = BoîteÉcrite(h);
            EXPECT_TRUE(image.contains(boîte)) << h.texte.toStdString();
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
