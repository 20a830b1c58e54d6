// Les textes du diagramme solaire se lisent, dans la fenêtre ouverte par la barre d'outils de
// la vraie fenêtre principale, sur le site d'une commune de montagne au long nom :
// - aucune ligne du diagramme (masques, cercles de hauteur, diamètres et pointillés de la
//   rose, courses, lignes des heures) ni aucun texte ne passe sous une heure : sous l'encre
//   de chaque heure, l'image dessinée sans les heures n'a qu'une couleur (le fond, ou le gris
//   d'un masque) ; une heure ne couvre ni une autre heure, ni une étiquette du site, ni la
//   barre de l'orientation. Plan droit et tourné, fenêtre ordinaire et élargie, sans puis
//   avec des masques lointains tapés dans la grille ;
// - chaque légende des mois se lit sur le fond de la fenêtre (contraste d'au moins 3:1 entre
//   les pixels de son texte et ceux qui l'entourent), « Août » écrit avec son accent, et
//   chaque course garde la couleur de son mois.

#include "fenetre_canevas_essai.h"
#include "mene_dialogues.h"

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

// Contraste de deux couleurs 0xRRGGBB (luminances relatives sRVB), de 1 à 21.
double ContrasteCouleurs(QRgb a, QRgb b)
{
    const auto luminance = [](QRgb c) {
        const auto lin = [](int v) {
            const double x = v / 255.0;
            return x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * lin(qRed(c)) + 0.7152 * lin(qGreen(c)) + 0.0722 * lin(qBlue(c));
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Le contraste du texte d'une case sur ce qui l'entoure, dans l'image de la fenêtre : le fond
// est la couleur la plus fréquente de la zone du libellé, le texte le pixel qui s'en écarte le
// plus.
double ContrasteLégende(const QImage& fenêtre, QCheckBox* c, QWidget* dialogue)
{
    QStyleOptionButton option;
    option.initFrom(c);
    option.text = c->text();
    const QRect zone = c->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, c)
                           .translated(c->mapTo(dialogue, QPoint(0, 0)))
                           .intersected(fenêtre.rect());
    std::map<QRgb, int> nombres;
    for (int y = zone.top(); y <= zone.bottom(); ++y)
        for (int x = zone.left(); x <= zone.right(); ++x)
            ++nombres[fenêtre.pixel(x, y) & 0xFFFFFFu];
    if (nombres.empty())
        return 0;
    const QRgb fond =
        std::max_element(nombres.begin(), nombres.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
    double meilleur = 1;
    for (const auto& [couleur, n] : nombres)
        meilleur = std::max(meilleur, ContrasteCouleurs(couleur, fond));
    return meilleur;
}

// Ce que l'encre d'une heure couvre dans l'image, tel que le peintre l'écrit depuis son coin.
QRectF EncreHeure(const TexteAffiché& t)
{
    const QFontMetricsF m(PoliceQt(*CréePoliceLogique(t.police)));
    return m.tightBoundingRect(t.texte).translated(t.coin.x, t.coin.y + m.ascent());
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
        for (int s = 0; s < 4; ++s)
            if (rose.étiquetteSite(s)->geometry().intersects(dessous))
                fautes << QStringLiteral("« %1 » est sous « %2 »").arg(h.texte, rose.étiquetteSite(s)->text());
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

} // namespace

TEST(TextesLisiblesDiagrammeSolaire, HeuresHorsDesLignesEtLegendesDesMoisLisibles)
{
    FenêtreCanevasEssai f(SiteTinée);
    MèneDialogues dialogues;
    auto* rose = f.fenêtre.findChild<Frm_RoseDesVents*>();
    ASSERT_NE(rose, nullptr);
    int examens = 0;
    dialogues.autre = [&](QWidget& w) {
        if (&w != rose)
            return false;
        QApplication::setActiveWindow(rose);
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
        rose->close();
        return true;
    };
    f.fenêtre.boutonBarre(BoutonBarre::Boussole)->click();
    QApplication::processEvents();
    EXPECT_EQ(examens, 2 * 2 * 6);
    EXPECT_TRUE(f.messages.montrés().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

} // namespace essai_textes_lisibles_diagramme_solaire
