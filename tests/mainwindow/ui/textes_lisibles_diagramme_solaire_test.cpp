// Les textes du diagramme solaire se lisent, dans la fenêtre ouverte par la barre d'outils de
// la vraie fenêtre principale, sur le site d'une commune de montagne au long nom :
// - aucune ligne du diagramme (masques, cercles de hauteur, diamètres et pointillés de la
//   rose, courses, lignes des heures) ni aucun texte ne passe sous une heure : sous l'encre
//   de chaque heure, l'image dessinée sans les heures n'a qu'une couleur (le fond, ou le gris
//   d'un masque) ; une heure ne couvre ni une autre heure, ni une étiquette posée sur l'image
//   (le site, la projection, le temps des heures), ni la barre de l'orientation. Plan droit et tourné, fenêtre ordinaire et élargie, sans puis
//   avec des masques lointains tapés dans la grille ;
// - chaque légende des mois se lit sur le fond de la fenêtre (contraste d'au moins 3:1 entre
//   les pixels de son texte et ceux qui l'entourent), « Août » écrit avec son accent, et
//   chaque course garde la couleur de son mois.

#include "fenetre_canevas_essai.h"
#include "mene_dialogues.h"

#include "commun/pixels_test.h"

#include "core/texte_sur_dessin.h"
#include "core/ui/police_qt.h"
#include "core/ui/vue_grille.h"
#include "editor/barre_outils.h"
#include "heatloss/feuille_deperditions.h"
#include "mainwindow/dernier_site.h"
#include "sunpath/course_soleil.h"
#include "sunpath/diagramme_solaire.h"
#include "sunpath/rose_des_vents.h"
#include "sunpath/ui/frm_rose_des_vents.h"
#include "sunpath/ui/peintre_diagramme.h"

#include <QCheckBox>
#include <QDir>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolButton>
#include <QTransform>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace essai_textes_lisibles_diagramme_solaire {

namespace {

using namespace DispositionPertes;

// Le dernier site de l'utilisateur, repris au démarrage : Saint-Étienne-de-Tinée, 1144 m.
void SiteTinée(DossierEssai& dossier)
{
    Etude site;
    ConstruitFeuilleDéperditions(site.déperditions);
    Grille& f = site.déperditions.FeuilleDéperditions();
    const QString valeurs[] = {QStringLiteral("Provence-Alpes-Côte d'Azur"), QStringLiteral("Alpes-Maritimes"),
                               QStringLiteral("Saint-Étienne-de-Tinée"), QStringLiteral("1144"),
                               QStringLiteral("-14")};
    for (int l = LigneRégion; l <= LigneTempératureExt; ++l)
        for (int c = PremièreColonneValeur; c <= DernièreColonneValeur; ++c)
            f.fixeTexte(l, c, valeurs[l - LigneRégion]);
    f.fixeTexte(LigneAltitude, ColonneDonnées, QStringLiteral("Saint-Étienne-de-Tinée;06660;6.92333;44.25667"));
    site.plan.communs.CompteurDémarrages = 4;
    dossier.écritOctets(QStringLiteral("Dideveraviva.ini"), ContenuDéperditionsIni(site));
}

// Le contraste du texte d'une case sur ce qui l'entoure, dans l'image de la fenêtre.
double ContrasteLégende(const QImage& fenêtre, QCheckBox* c, QWidget* dialogue)
{
    QStyleOptionButton option;
    option.initFrom(c);
    option.text = c->text();
    return ContrasteDuTexte(fenêtre, c->style()
                                         ->subElementRect(QStyle::SE_CheckBoxContents, &option, c)
                                         .translated(c->mapTo(dialogue, QPoint(0, 0))));
}

// Ce que l'encre d'une heure couvre dans l'image, tel que le peintre l'écrit depuis son coin.
QRectF EncreHeure(const TexteAffiché& t)
{
    const QFontMetricsF m(PoliceQt(*CréePoliceLogique(t.police)));
    return m.tightBoundingRect(t.texte).translated(t.coin.x, t.coin.y + m.ascent());
}

// Les étiquettes posées sur l'image : celles du site, puis celles qui disent la projection et
// le temps des heures.
QList<const QLabel*> ÉtiquettesPosées(const Frm_RoseDesVents& rose)
{
    QList<const QLabel*> étiquettes;
    for (int s = 0; s < 4; ++s)
        étiquettes << rose.étiquetteSite(s);
    for (int s = 0; s < 2; ++s)
        étiquettes << rose.mention(s);
    return étiquettes;
}

// Les heures de ce que la fenêtre montre : chacune lisible. Rend la liste des fautes.
QStringList FautesDesHeures(Frm_RoseDesVents& rose)
{
    QStringList fautes;
    const DiagrammeSolaire* d = rose.dernierDiagramme();
    if (!d || !d->complet)
        return {QStringLiteral("aucun diagramme dessiné")};
    // L'image telle que la fenêtre la dessine, sans les heures.
    ListeAffichage sansHeures;
    QList<TexteAffiché> heures;
    for (const ÉlémentAffiché& x : d->affichage) {
        const auto* t = std::get_if<TexteAffiché>(&x);
        if (t && t->police.Taille == 10)
            heures << *t;
        else
            sansHeures << x;
    }
    if (heures.size() < 12)
        fautes << QStringLiteral("%1 heures seulement").arg(heures.size());
    QImage image(rose.image()->size(), QImage::Format_RGB32);
    PeintDiagramme(image, CouleurFond, sansHeures);
    const int basVisible = rose.barreOrientation()->y();
    for (qsizetype i = 0; i < heures.size(); ++i) {
        const TexteAffiché& h = heures[i];
        const QRectF encre = EncreHeure(h);
        const QRect dessous = encre.adjusted(-1, -1, 1, 1).toAlignedRect();
        if (!QRect(0, 0, image.width(), basVisible).contains(dessous)) {
            fautes << QStringLiteral("« %1 » sort de l'image ou passe sous la barre").arg(h.texte);
            continue;
        }
        QSet<QRgb> couleurs;
        for (int y = dessous.top(); y <= dessous.bottom(); ++y)
            for (int x = dessous.left(); x <= dessous.right(); ++x)
                couleurs.insert(image.pixel(x, y) & 0xFFFFFFu);
        if (couleurs.size() != 1) {
            QStringList c;
            for (QRgb v : couleurs)
                c << QString::number(v, 16);
            fautes << QStringLiteral("sous « %1 » en (%2, %3) : %4").arg(h.texte).arg(dessous.x()).arg(dessous.y()).arg(c.join(u' '));
        }
        for (qsizetype j = i + 1; j < heures.size(); ++j)
            if (EncreHeure(heures[j]).intersects(encre))
                fautes << QStringLiteral("« %1 » couvre « %2 »").arg(h.texte, heures[j].texte);
        for (const QLabel* étiquette : ÉtiquettesPosées(rose))
            if (étiquette->geometry().intersects(dessous))
                fautes << QStringLiteral("« %1 » est sous « %2 »").arg(h.texte, étiquette->text());
    }
    return fautes;
}

// L'encre d'un libellé de la rose, tournée comme le peintre l'écrit depuis son coin.
QPolygonF EncreLibelléRose(const TexteAffiché& t)
{
    const QFontMetricsF m(PoliceQt(*CréePoliceLogique(t.police)));
    QTransform tourne;
    tourne.translate(t.coin.x, t.coin.y);
    tourne.rotate(-t.police.Angle);
    return tourne.map(QPolygonF(m.tightBoundingRect(t.texte).translated(0, m.ascent())));
}

// Les étiquettes de ce que la fenêtre montre (le site, la projection, le temps des heures) :
// dans l'image au-dessus de la barre de l'orientation, entières, l'une hors de l'autre, et
// sous aucun libellé de la rose. Rend la liste des fautes.
QStringList FautesDesÉtiquettes(Frm_RoseDesVents& rose)
{
    QStringList fautes;
    const DiagrammeSolaire* d = rose.dernierDiagramme();
    if (!d || !d->complet)
        return {QStringLiteral("aucun diagramme dessiné")};
    const QRect visible(0, 0, rose.image()->width(), rose.barreOrientation()->y());
    const QList<const QLabel*> étiquettes = ÉtiquettesPosées(rose);
    for (qsizetype s = 0; s < étiquettes.size(); ++s) {
        const QLabel* étiquette = étiquettes[s];
        const QRect place = étiquette->geometry();
        if (!étiquette->isVisible() || !visible.contains(place))
            fautes << QStringLiteral("« %1 » hors de l'image").arg(étiquette->text());
        if (étiquette->width() < étiquette->fontMetrics().horizontalAdvance(étiquette->text()))
            fautes << QStringLiteral("« %1 » coupée").arg(étiquette->text());
        for (qsizetype a = s + 1; a < étiquettes.size(); ++a)
            if (étiquettes[a]->geometry().intersects(place))
                fautes << QStringLiteral("« %1 » sur « %2 »").arg(étiquette->text(), étiquettes[a]->text());
        for (const ÉlémentAffiché& x : d->affichage) {
            const auto* t = std::get_if<TexteAffiché>(&x);
            if (t && t->police.Taille != 10 && EncreLibelléRose(*t).intersects(QPolygonF(QRectF(place))))
                fautes << QStringLiteral("« %1 » est écrit sur « %2 »").arg(t->texte, étiquette->text());
        }
    }
    return fautes;
}

// Une hauteur tapée comme on la tape, puis Entrée.
void TapeHauteur(Frm_RoseDesVents& rose, int ligne, const QString& texte)
{
    VueGrille* grille = rose.grilleMasques();
    ClicGrille(grille, ligne, 1);
    QTest::keyClicks(grille, texte.left(1));
    QTest::keyClicks(rose.éditeurMasques(), texte.mid(1));
    QTest::keyClick(rose.éditeurMasques(), Qt::Key_Return);
}

// La rose des vents ouverte par son bouton de la barre d'outils de la vraie fenêtre
// principale, sur le site de Saint-Étienne-de-Tinée, menée par `examine` puis fermée ;
// aucun message, aucune autre fenêtre.
void MèneLaRose(const std::function<void(Frm_RoseDesVents&)>& examine)
{
    FenêtreCanevasEssai f(SiteTinée);
    MèneDialogues dialogues;
    auto* rose = f.fenêtre.findChild<Frm_RoseDesVents*>();
    ASSERT_NE(rose, nullptr);
    bool vue = false;
    dialogues.autre = [&](QWidget& w) {
        if (&w != rose)
            return false;
        vue = true;
        QApplication::setActiveWindow(rose);
        const int largeurOrdinaire = rose->width();
        examine(*rose);
        rose->resize(largeurOrdinaire, rose->height());
        rose->close();
        return true;
    };
    f.fenêtre.boutonBarre(BoutonBarre::Boussole)->click();
    QApplication::processEvents();
    EXPECT_TRUE(vue);
    EXPECT_TRUE(f.messages.montrés().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

} // namespace

TEST(TextesLisiblesDiagrammeSolaire, HeuresHorsDesLignesEtLegendesDesMoisLisibles)
{
    int examens = 0;
    MèneLaRose([&](Frm_RoseDesVents& r) {
        Frm_RoseDesVents* rose = &r;
        EXPECT_EQ(rose->étiquetteSite(0)->text(), QStringLiteral("Saint-Étienne-de-Tinée"));
        EXPECT_EQ(rose->étiquetteSite(1)->text(), QStringLiteral("Altitude : 1144 m"));
        EXPECT_EQ(rose->caseMois(7)->text(), QStringLiteral("Août"));
        const int largeurOrdinaire = rose->width();
        for (const bool masques : {false, true}) {
            if (masques) {
                // La vallée : des masques tapés de l'est au sud-ouest et au nord-ouest.
                QTest::mouseClick(rose->boutonMasques(), Qt::LeftButton);
                for (int ligne = 16; ligne <= 48; ++ligne)
                    TapeHauteur(*rose, ligne, QString::number(ligne >= 28 && ligne <= 40 ? 32 : 12 + ligne % 17));
                for (int ligne = 58; ligne <= 70; ++ligne)
                    TapeHauteur(*rose, ligne, QString::number(20 + ligne % 9));
                QTest::mouseClick(rose->boutonMasques(), Qt::LeftButton);
                EXPECT_FALSE(rose->vueGrille());
            }
            for (const int largeur : {largeurOrdinaire, 760}) {
                rose->resize(largeur, rose->height());
                QApplication::processEvents();
                // Les légendes des mois, sur l'image de la fenêtre.
                const QImage image = rose->grab().toImage();
                QDir().mkpath(QStringLiteral(OMBRELIS_ARTEFACTS));
                image.save(QStringLiteral(OMBRELIS_ARTEFACTS "/diagramme_solaire_%1_%2.png")
                               .arg(masques ? QStringLiteral("masques") : QStringLiteral("sans_masques"))
                               .arg(largeur));
                for (int m = 0; m < 12; ++m) {
                    QCheckBox* c = rose->caseMois(m);
                    const double contraste = ContrasteLégende(image, c, rose);
                    EXPECT_GE(contraste, 3.0) << "la légende « " << c->text().toStdString() << " » : "
                                              << contraste << ":1 sur le fond de la fenêtre";
                }
                for (const int orientation : {0, 450, 900, 1800, 2250, 3150}) {
                    SCOPED_TRACE(std::to_string(largeur) + " px, orientation " + std::to_string(orientation)
                                 + (masques ? ", masques" : ""));
                    rose->barreOrientation()->setValue(orientation);
                    QApplication::processEvents();
                    ++examens;
                    const QStringList fautes = FautesDesHeures(*rose);
                    EXPECT_TRUE(fautes.isEmpty()) << fautes.join(u'\n').toStdString();
                    // Chaque course garde la couleur de son mois.
                    for (int m = 0; m < 12; ++m) {
                        const Couleur couleur = CourseSoleil::TableMois()[std::size_t(m)].couleur;
                        const auto& liste = rose->dernierDiagramme()->affichage;
                        EXPECT_TRUE(std::any_of(liste.begin(), liste.end(), [&](const ÉlémentAffiché& x) {
                            const auto* t = std::get_if<TraitAffiché>(&x);
                            return t && t->couleur == couleur && t->épaisseur == 2;
                        })) << "la course du mois " << m + 1;
                    }
                }
            }
            rose->resize(largeurOrdinaire, rose->height());
        }
    });
    EXPECT_EQ(examens, 2 * 2 * 6);
}

// Les étiquettes du site (la commune au long nom, son altitude, sa latitude et sa
// longitude) et celles qui disent la projection et le temps des heures se lisent entières et
// ne sont sous aucun libellé de la rose des vents, quelle que soit l'orientation du plan : à
// 45°, « Nord (géographique) » passe là où celles du site s'écrivent d'ordinaire.
TEST(TextesLisiblesDiagrammeSolaire, EtiquettesDuSiteHorsDesLibellesDeLaRose)
{
    int examens = 0;
    MèneLaRose([&](Frm_RoseDesVents& r) {
        Frm_RoseDesVents* rose = &r;
        EXPECT_EQ(rose->étiquetteSite(3)->text(), QStringLiteral("Longitude : 6.92333° E"));
        EXPECT_EQ(rose->mention(0)->text(), QStringLiteral("Projection orthographique"));
        EXPECT_EQ(rose->mention(1)->text(), QStringLiteral("Heures en heure solaire vraie"));
        const int largeurOrdinaire = rose->width();
        for (const int largeur : {largeurOrdinaire, 760}) {
            rose->resize(largeur, rose->height());
            QApplication::processEvents();
            for (const int orientation : {0, 300, 450, 600, 900, 1350, 1800, 2250, 2700, 3150, 3300}) {
                SCOPED_TRACE(std::to_string(largeur) + " px, orientation " + std::to_string(orientation));
                rose->barreOrientation()->setValue(orientation);
                QApplication::processEvents();
                ++examens;
                const QStringList fautes = FautesDesÉtiquettes(*rose);
                EXPECT_TRUE(fautes.isEmpty()) << fautes.join(u'\n').toStdString();
                if (orientation == 450) {
                    QDir().mkpath(QStringLiteral(OMBRELIS_ARTEFACTS));
                    rose->grab().save(QStringLiteral(OMBRELIS_ARTEFACTS "/diagramme_solaire_45_%1.png").arg(largeur));
                }
                // Les heures ne couvrent toujours ni les lignes ni les étiquettes déplacées.
                const QStringList heures = FautesDesHeures(*rose);
                EXPECT_TRUE(heures.isEmpty()) << heures.join(u'\n').toStdString();
            }
        }
    });
    EXPECT_EQ(examens, 2 * 11);
}

} // namespace essai_textes_lisibles_diagramme_solaire
