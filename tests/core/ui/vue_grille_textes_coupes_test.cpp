// Un texte plus large que sa cellule n'est jamais coupé à son début : la vue l'écrit coupé
// à sa fin, « … » compris, quel que soit son alignement, et l'infobulle de la cellule le
// montre entier ; les cellules qui tiennent gardent leur texte et l'infobulle de la vue.

#include "core/ui/vue_grille.h"

#include "commun/application_test.h"
#include "commun/textes_coupes.h"

#include <QDir>
#include <QFontMetrics>

#include <gtest/gtest.h>

namespace vue_grille_textes_coupes {

// Une grille de deux colonnes de 66 pixels, comme les valeurs de la grille des propriétés.
Grille GrilleÀDeuxColonnes()
{
    Grille g(6, 3, 1, 1);
    g.barresDéfilement = 0;
    g.fixeLargeurColonne(0, 990);
    g.fixeLargeurColonne(1, 990);
    g.fixeLargeurColonne(2, 990);
    for (int l = 0; l < 6; ++l)
        g.fixeHauteurLigne(l, 315);
    return g;
}

QImage Image(VueGrille& vue)
{
    vue.rafraîchit();
    return vue.grab().toImage();
}

} // namespace vue_grille_textes_coupes

TEST(VueGrille, TexteTropLargeCoupeASaFinEtEntierEnInfobulle)
{
    using namespace vue_grille_textes_coupes;
    ApplicationDeTest();
    struct Cas {
        const char* quoi;
        QString texte;
        int alignement;
        bool fusion;  // la cellule (2, 1) fusionnée avec (2, 2)
        bool coupé;   // la vue écrit le texte coupé à sa fin
    };
    const QString région = QStringLiteral("Provence-Alpes-Côte d'Azur");
    const QList<Cas> cas = {
        {"à droite, comme les valeurs de la grille des propriétés", région, AlignementCellule::DroiteCentre, false,
         true},
        {"à gauche", région, AlignementCellule::GaucheCentre, false, true},
        {"centré", région, AlignementCellule::CentreCentre, false, true},
        {"alignement général", région, AlignementCellule::Général, false, true},
        {"deux lignes, la seconde trop large", QStringLiteral("Région\n") + région, AlignementCellule::DroiteCentre,
         false, true},
        {"fusionné sur deux colonnes où il tient", QStringLiteral("Provence-Alpes"), AlignementCellule::DroiteCentre,
         true, false},
        {"qui tient", QStringLiteral("Var"), AlignementCellule::DroiteCentre, false, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        Grille g = GrilleÀDeuxColonnes();
        g.fixeTexte(2, 1, c.texte);
        g.format(2, 1).alignement = c.alignement;
        if (c.texte.contains(u'\n'))
            g.fixeHauteurLigne(2, 630);
        if (c.fusion) {
            g.modeFusion = FusionCellules::Libre;
            g.fixeFusionLigne(2, true);
            g.fixeTexte(2, 2, c.texte);
            g.format(2, 2).alignement = c.alignement;
        }
        VueGrille vue(&g);
        vue.setToolTip(QStringLiteral("Infobulle de la grille."));
        vue.resize(220, 140);
        vue.show();
        QApplication::processEvents();

        const QString écrit = vue.texteÉcrit(2, 1);
        const QRect boîte = RectangleTexteCellule(vue.rectangleÉtendue(2, 1));
        const QFontMetrics m(PoliceCellule(g.format(2, 1)));
        const QPoint survol = vue.rectangleCellule(2, 1).center();
        if (!c.coupé) {
            EXPECT_EQ(écrit, c.texte);
            EXPECT_EQ(textes_coupes::InfobulleEn(&vue, survol), QStringLiteral("Infobulle de la grille."));
            EXPECT_TRUE(TextesCoupés(&vue).isEmpty());
            continue;
        }
        // Chaque ligne écrite tient dans la cellule ; la trop large garde son début.
        const QStringList lignes = c.texte.split(u'\n');
        const QStringList écrites = écrit.split(u'\n');
        ASSERT_EQ(écrites.size(), lignes.size()) << écrit.toStdString();
        for (qsizetype i = 0; i < lignes.size(); ++i) {
            EXPECT_LE(m.horizontalAdvance(écrites[i]), boîte.width()) << écrites[i].toStdString();
            if (m.horizontalAdvance(lignes[i]) <= boîte.width())
                EXPECT_EQ(écrites[i], lignes[i]);
            else
                EXPECT_TRUE(textes_coupes::CoupéÀLaFin(écrites[i], lignes[i])) << écrites[i].toStdString();
        }
        EXPECT_TRUE(écrites.last().startsWith(QStringLiteral("Provence-"))) << écrit.toStdString();
        // Le survol montre le texte entier.
        EXPECT_EQ(textes_coupes::InfobulleEn(&vue, survol), c.texte);
        // Ce que la vue peint est ce texte écrit : la même grille qui tient le texte écrit
        // se peint à l'identique.
        Grille témoin = g;
        témoin.fixeTexte(2, 1, écrit);
        VueGrille vueTémoin(&témoin);
        vueTémoin.resize(vue.size());
        vueTémoin.show();
        QApplication::processEvents();
        const QImage image = Image(vue);
        EXPECT_TRUE(image == Image(vueTémoin));
        QDir().mkpath(QStringLiteral(OMBRELIS_ARTEFACTS));
        image.save(QStringLiteral(OMBRELIS_ARTEFACTS "/vue_grille_texte_coupe.png"));
        // La vue est lisible pour l'examen des textes coupés.
        QStringList coupés;
        for (const TexteCoupé& t : TextesCoupés(&vue))
            coupés << TexteTexteCoupé(t);
        EXPECT_TRUE(coupés.isEmpty()) << coupés.join(u'\n').toStdString();
    }
}

// Une colonne de quelques pixels garde des données qu'elle ne montre pas : son texte n'est
// pas réécrit coupé, et son survol garde l'infobulle de la vue.
TEST(VueGrille, ColonneDeDonneesNonCoupee)
{
    using namespace vue_grille_textes_coupes;
    ApplicationDeTest();
    Grille g = GrilleÀDeuxColonnes();
    g.fixeLargeurColonne(2, 150);
    g.fixeTexte(2, 2, QStringLiteral("1800£1000£10£"));
    VueGrille vue(&g);
    vue.resize(220, 140);
    vue.show();
    QApplication::processEvents();
    EXPECT_EQ(vue.texteÉcrit(2, 2), QStringLiteral("1800£1000£10£"));
}

// Deux cellules d'une colonne qui se liraient de la même façon coupées à leur fin (deux
// types de baies qui ne diffèrent qu'à leur fin) écrivent leur texte coupé entre son début
// et sa fin, chacune avec la fin qui la distingue, entier dans l'infobulle de sa cellule ;
// un texte que la coupure à sa fin distingue des autres la garde. Quand la colonne est
// trop étroite pour les distinguer, l'examen des textes coupés nomme les deux lignes.
TEST(VueGrille, ColonneAuxTextesQuiSeLiraientPareil)
{
    using namespace vue_grille_textes_coupes;
    ApplicationDeTest();
    const QString fenêtre = QStringLiteral("Fenêtre 2 vantaux L 1.00 x H 1.20 m, PVC trois chambres, double vitrage "
                                           "4/16/4 argon faible émissivité, intercalaire ");
    const QString métallique = fenêtre + QStringLiteral("métallique, (1.81 W/m².K)");
    const QString améliorée = fenêtre + QStringLiteral("à isolation améliorée, (1.72 W/m².K)");
    const QString porte = QStringLiteral("Porte-fenêtre 2 vantaux L 1.40 x H 2.15 m, PVC trois chambres, double vitrage");
    struct Cas {
        const char* quoi;
        QStringList textes; // lignes 1, 2, 3 de la colonne 1
        int twips;          // largeur de la colonne
        QList<bool> entreDébutEtFin; // chaque texte coupé entre son début et sa fin, non à sa fin
        QStringList fins;            // la fin que chaque texte garde
        bool seLisentPareil;
    };
    const QList<Cas> cas = {
        {"ne diffèrent qu'à leur fin", {métallique, améliorée, porte}, 4500, {true, true, false},
         {QStringLiteral("métallique, (1.81 W/m².K)"), QStringLiteral("améliorée, (1.72 W/m².K)"), {}}, false},
        {"distinguées par leur début", {métallique, porte, QStringLiteral("Porte")}, 4500, {false, false, false}, {},
         false},
        {"trop étroite pour les distinguer", {métallique, améliorée, QStringLiteral("P")}, 300, {}, {}, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        Grille g = GrilleÀDeuxColonnes();
        g.fixeLargeurColonne(1, c.twips);
        for (qsizetype i = 0; i < c.textes.size(); ++i)
            g.fixeTexte(int(i) + 1, 1, c.textes[i]);
        VueGrille vue(&g);
        vue.resize(c.twips / 15 + 120, 140);
        vue.show();
        QApplication::processEvents();
        QStringList écrits;
        for (qsizetype i = 0; i < c.textes.size(); ++i) {
            const int l = int(i) + 1;
            const QString& texte = c.textes[i];
            const QString écrit = vue.texteÉcrit(l, 1);
            écrits << écrit;
            if (écrit == texte)
                continue;
            EXPECT_TRUE(textes_coupes::CoupéLisible(écrit, texte)) << écrit.toStdString();
            if (!c.seLisentPareil) {
                EXPECT_EQ(textes_coupes::CoupéÀLaFin(écrit, texte), !c.entreDébutEtFin.value(i)) << écrit.toStdString();
            }
            if (!c.fins.value(i).isEmpty()) {
                EXPECT_TRUE(écrit.endsWith(c.fins[i])) << écrit.toStdString();
            }
            EXPECT_EQ(textes_coupes::InfobulleEn(&vue, vue.rectangleCellule(l, 1).center()), texte);
        }
        EXPECT_EQ(écrits[0] == écrits[1], c.seLisentPareil) << écrits.join(u'\n').toStdString();
        // Ce que la vue peint est ce qu'elle écrit : la grille des textes écrits se peint à
        // l'identique.
        Grille témoin = g;
        for (qsizetype i = 0; i < écrits.size(); ++i)
            témoin.fixeTexte(int(i) + 1, 1, écrits[i]);
        VueGrille vueTémoin(&témoin);
        vueTémoin.resize(vue.size());
        vueTémoin.show();
        QApplication::processEvents();
        EXPECT_TRUE(Image(vue) == Image(vueTémoin));
        const QString coupés = ListeTextesCoupés(TextesCoupés(&vue));
        if (c.seLisentPareil) {
            EXPECT_TRUE(coupés.contains(QStringLiteral("[colonne 1 : lignes 1 et 2 écrites"))) << coupés.toStdString();
        } else {
            EXPECT_EQ(coupés, QString());
        }
    }
}
