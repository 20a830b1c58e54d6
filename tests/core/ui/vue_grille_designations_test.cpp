// Des désignations écrites sur un groupe de cellules fusionnées, comme celles des lignes de
// perte de la feuille des déperditions (colonnes 0 à 2 ici), un nombre à leur droite : la
// dernière colonne du groupe, ajustée au texte, s'élargit pour qu'elles se lisent entières ;
// quand la vue n'a pas cette place, elle la cède (le nombre reste montré, que la grille
// défile en largeur ou non) et chaque désignation se coupe avant la fin qui dit ce qu'est
// la ligne, qui reste écrite, son infobulle la montrant entière.

#include "core/ui/vue_grille.h"

#include "commun/application_test.h"
#include "commun/textes_coupes.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

namespace vue_grille_designations {

const QString Porte = QStringLiteral("Porte-fenêtre 2 vantaux L 1.40 x H 2.15 m, PVC trois chambres, double vitrage "
                                     "4/16/4 argon faible émissivité, intercalaire métallique, (1.60 W/m².K) vers la "
                                     "pièce « Chambre » à 18 °C");
const QString Cloison = QStringLiteral("Cloison en plaques de plâtre sur ossature, lame d'air 48 mm, (1.84 W/m².K) vers "
                                       "la pièce « Chambre » à 18 °C");
const QString Plancher = QStringLiteral("Plancher sur vide sanitaire, (0.32 W/m².K), Tau 0.80");

// La fin d'une désignation qui dit ce qu'est la ligne : à partir de « , ( » du U.
qsizetype FinDuU(const QString& texte)
{
    const qsizetype i = texte.lastIndexOf(QStringLiteral(", ("));
    return i < 0 ? 0 : texte.size() - i;
}

// Les trois désignations sur les colonnes 0 à 2 (100 pixels chacune), leur perte dans la
// colonne 3 (67 pixels).
Grille GrilleDesLignes(int barres)
{
    Grille g(4, 4, 0, 0);
    g.barresDéfilement = barres;
    g.modeFusion = FusionCellules::Libre;
    for (int c = 0; c < 3; ++c)
        g.fixeLargeurColonne(c, 1500);
    g.fixeLargeurColonne(3, 1000);
    const QStringList textes = {Porte, Cloison, Plancher};
    for (int l = 0; l < 4; ++l) {
        g.fixeHauteurLigne(l, 315);
        g.fixeFusionLigne(l, true);
    }
    for (int l = 1; l <= 3; ++l) {
        for (int c = 0; c < 3; ++c) {
            g.fixeTexte(l, c, textes[l - 1]);
            g.format(l, c).alignement = AlignementCellule::DroiteCentre;
        }
        g.fixeTexte(l, 3, QStringLiteral("1\u00A0234"));
    }
    return g;
}

} // namespace vue_grille_designations

TEST(VueGrille, DesignationsFusionneesEntieresOuCoupeesAvantLeurFin)
{
    using namespace vue_grille_designations;
    ApplicationDeTest();
    const struct {
        const char* quoi;
        int largeurVue;
        int barres; // défilement horizontal de la grille (1) ou non (0)
        bool finGardée;
        bool entières;
    } cas[] = {
        {"la place de tout : entières", 1400, 0, true, true},
        {"vue étroite : coupées avant leur fin", 560, 0, true, false},
        {"vue étroite, grille qui défile : coupées de même, le nombre montré", 560, 1, true, false},
        {"sans fin gardée : coupées à leur fin", 560, 0, false, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        Grille g = GrilleDesLignes(c.barres);
        VueGrille vue(&g);
        vue.fixeColonneAjustéeAuTexte(2);
        if (c.finGardée)
            vue.fixeFinGardée(0, FinDuU);
        vue.resize(c.largeurVue, 140);
        vue.show();
        QApplication::processEvents();
        const QFontMetrics m(PoliceCellule(g.format(1, 0)));
        // La dernière colonne du groupe demande la place de la plus longue désignation.
        EXPECT_GE(vue.largeurColonnesVoulue(), m.horizontalAdvance(Porte) + 67);
        for (int l = 1; l <= 3; ++l) {
            const QString texte = g.texte(l, 0);
            SCOPED_TRACE(texte.toStdString());
            const QString écrit = vue.texteÉcrit(l, 0);
            // Le nombre reste montré entier dans la vue.
            EXPECT_LE(vue.rectangleCellule(l, 3).right(), vue.zoneCellules().right());
            EXPECT_EQ(vue.texteÉcrit(l, 3), QStringLiteral("1\u00A0234"));
            if (c.entières || écrit == texte) {
                EXPECT_EQ(écrit, texte);
                continue;
            }
            EXPECT_TRUE(textes_coupes::CoupéLisible(écrit, texte)) << écrit.toStdString();
            if (c.finGardée) {
                EXPECT_TRUE(écrit.endsWith(texte.right(FinDuU(texte)))) << écrit.toStdString();
            } else {
                EXPECT_TRUE(textes_coupes::CoupéÀLaFin(écrit, texte)) << écrit.toStdString();
            }
            EXPECT_EQ(textes_coupes::InfobulleEn(&vue, vue.rectangleÉtendue(l, 0).center()), texte);
        }
        if (!c.entières) {
            EXPECT_NE(vue.texteÉcrit(1, 0), Porte) << "la plus longue ne tient pas";
        }
        EXPECT_EQ(ListeTextesCoupés(TextesCoupés(&vue)), QString());
    }
}
