// La fenêtre de condensation, ouverte dans la vraie fenêtre principale par le calcul d'un mur
// de la feuille des coefficients U, montre l'altitude du site de l'étude et la pression
// atmosphérique qui s'en déduit ; 0 m et 101325 Pa seulement tant qu'aucun site n'est choisi.

#include "feuille_u_essai.h"
#include "site_essai.h"

#include "components/ui/frm_resistance_superficielle.h"
#include "condensation/ui/frm_condensation.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace essai_condensation_site {

// Les fiches météo des communes de l'essai ; positions et altitudes de GeoNames, comme les
// données livrées.
void ÉcritMétéo(const DossierEssai& dossier)
{
    ÉcritFicheMétéo(dossier, QStringLiteral("Auvergne-Rhône-Alpes/Isère/Grenoble.met"),
                    QStringLiteral("Grenoble\t38185\t38000\t38\t45.17869\t5.71479\t225\tIsère\t"
                                   "Auvergne-Rhône-Alpes\t156140\r\n"));
    ÉcritFicheMétéo(dossier, QStringLiteral("Provence-Alpes-Côte d'Azur/Hautes-Alpes/Briançon.met"),
                    QStringLiteral("Briançon\t05023\t05100\t05\t44.89978\t6.64201\t1301\tHautes-Alpes\t"
                                   "Provence-Alpes-Côte d'Azur\t11411\r\n"));
}

TEST(CondensationSiteÉtude, LAltitudeMontréeEstCelleDuSiteChoisi)
{
    struct Cas {
        const char* quoi;
        QString région, département, commune; // vides : aucun site
        QString altitude, pression;
    };
    const QList<Cas> cas = {
        {"aucun site", {}, {}, {}, QStringLiteral("Altitude : 0 m ;"),
         QStringLiteral("Pression atmosphérique : 101325 Pa")},
        {"Grenoble", QStringLiteral("Auvergne-Rhône-Alpes"), QStringLiteral("Isère"), QStringLiteral("Grenoble"),
         QStringLiteral("Altitude : 225 m ;"), QStringLiteral("Pression atmosphérique : 98651 Pa")},
        {"Briançon", QStringLiteral("Provence-Alpes-Côte d'Azur"), QStringLiteral("Hautes-Alpes"),
         QStringLiteral("Briançon"), QStringLiteral("Altitude : 1301 m ;"),
         QStringLiteral("Pression atmosphérique : 86642 Pa")},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        FenêtreCanevasEssai f;
        ÉcritMétéo(f.dossier);
        MèneDialogues dialogues;
        if (!c.commune.isEmpty()) {
            ChoisitLeSite(f, dialogues, c.région, c.département, c.commune);
            ASSERT_EQ(f.étude.déperditions.commune(), c.commune);
        }
        // Le mur livré recalculé par le calcul de sa résistance superficielle extérieure, que
        // suit la fenêtre de condensation.
        QStringList vus;
        EXPECT_TRUE(MèneDepuisLeMurLivré<Frm_Condensation>(
            f, dialogues, 0, ColonneU::RésistanceSuperficielle, [&](Frm_Condensation& condensation) {
                vus << condensation.libelléAltitude()->text() << condensation.libelléPression()->text();
                // Les libellés se lisent entiers.
                for (QLabel* l : {condensation.libelléAltitude(), condensation.libelléPression()})
                    EXPECT_GE(l->width(), l->sizeHint().width()) << l->text().toStdString();
                condensation.close();
            }));
        EXPECT_EQ(vus, (QStringList{c.altitude, c.pression}));
    }
}

} // namespace essai_condensation_site
