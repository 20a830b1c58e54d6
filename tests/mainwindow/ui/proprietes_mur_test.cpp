// La grille des propriétés d'un mur identifié, dans la vraie fenêtre principale : le mur
// tracé au canevas, son type choisi dans le dialogue des parois, puis le mur cliqué. Le U
// montré est celui du type, même quand la désignation porte elle-même des parenthèses
// (« Mur à ossature bois, laine minérale 145 mm (montants non comptés), … » de la
// bibliothèque livrée), et non un 0 lu dans la désignation.

#include "fenetre_canevas_essai.h"
#include "mene_dialogues.h"

#include "core/grille.h"
#include "editor/barre_outils.h"
#include "heatloss/recueil_parois.h"
#include "identification/paroi_essai.h"

#include <QComboBox>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

QString ValeurDe(const Grille& g, const QString& libellé)
{
    for (int l = 0; l < g.lignes(); ++l)
        if (g.texte(l, 0) == libellé)
            return g.texte(l, 1);
    return QStringLiteral("<absent>");
}

} // namespace

TEST(ProprietesMur, LeUDuTypeMêmeAvecDesParenthèsesDansLaDésignation)
{
    struct Cas {
        const char* quoi;
        QString désignation, u;
    };
    const QList<Cas> cas = {
        {"sans parenthèse", QStringLiteral("Mur béton"), QStringLiteral("0.36")},
        {"une parenthèse dans la désignation",
         QStringLiteral("Mur à ossature bois, laine minérale 145 mm (montants non comptés), OSB et plaque de plâtre"),
         QStringLiteral("0.22")},
        {"deux parenthèses dont une en tête", QStringLiteral("(Ancien) mur en pierre (60 cm)"),
         QStringLiteral("1.90")},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        FenêtreCanevasEssai f;
        ParoiEssai::RemplitProjet(f.étude.déperditions);
        f.étude.déperditions.parois.range(NaturesParoi::MurExtérieur, c.désignation, c.u);
        const QString type = TexteTypeParoi(c.désignation, c.u);
        MèneDialogues dialogues;
        dialogues.murs << [&type](Frm_ParoiExtSelection& d) {
            Choisit(d.types(), type);
            d.valider()->click();
        };

        // Un mur de 6 m, fini au bouton droit, puis cliqué.
        f.fenêtre.boutonBarre(BoutonBarre::MurExtérieur)->click();
        f.clic(0, 0);
        f.clic(600, 0);
        f.clic(600, 0, Qt::RightButton);
        ASSERT_EQ(dialogues.mursMenés, 1);
        ASSERT_EQ(f.étude.plan.nombreObjets(), 1);
        ASSERT_TRUE(f.étude.plan.ObjetParoi.at(1).contains(type));
        f.clic(300, 0);
        QApplication::processEvents();

        const Grille& g = f.étude.FeuillePropriétés;
        EXPECT_EQ(ValeurDe(g, QStringLiteral("Long (m)")), QStringLiteral("6.000"));
        EXPECT_EQ(ValeurDe(g, QStringLiteral("Coef. U (W/m².K)")), c.u);
        EXPECT_EQ(ValeurDe(g, QStringLiteral("Coef. Tau")), QStringLiteral("1.00"));
        EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'|').toStdString();
    }
}
