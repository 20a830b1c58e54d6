/*
 * Checks that toolbar indices, button values and the description table agree, first by converting
 * chosen indices to buttons, then by walking the table with a running count.
 */
#include "editor/barre_outils.h"

#include <QList>

#include <gtest/gtest.h>

namespace {

TEST(BarreOutils, ChaqueBoutonASaPlaceDansLaTable)
{
    struct Cas {
        int indice;
        std::optional<BoutonBarre> bouton;
    };
    // Both ends are tested from each side: 0 and 31 give a button, −1 and 32 give none.
    const QList<Cas> cas = {
        {-1, std::nullopt},
        {0, BoutonBarre::MurExtérieur},
        {13, BoutonBarre::ZoomMoins},
        {14, BoutonBarre::AimantExtrémité},
        {23, BoutonBarre::ÉchelleFond},
        {31, BoutonBarre::Bouton31},
        {32, std::nullopt},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.indice);
        EXPECT_EQ(BoutonDIndice(c.indice), c.bouton);
    }
    // La table est dans l'ordre des indices : la description d'un bouton est la sienne.
    int indice = 0;
    for (const DescriptionBoutonBarre& d : DescriptionsBoutonsBarre()) {
        EXPECT_EQ(int(d.bouton), indice);
        EXPECT_EQ(DescriptionBouton(d.bouton).infoBulle, d.infoBulle);
        ++indice;
    }
    // The loop would also pass on an empty or shortened table; this count catches that.
    EXPECT_EQ(indice, 32);
    EXPECT_EQ(DescriptionBouton(BoutonBarre::Imprimer).infoBulle, QStringLiteral("Imprimer"));
}

} // namespace
