/*
 * Checks how Valeur reports its kind, converts between number and text, and compares for equality.
 */
#include "core/valeur.h"

#include <gtest/gtest.h>

namespace {

TEST(Valeur, GenresEtConversions)
{
    const Valeur vide;
    EXPECT_TRUE(vide.estVide());
    EXPECT_EQ(vide.nombre(), 0);
    EXPECT_EQ(vide.texte(), QString());

    const Valeur n(2.5);
    EXPECT_TRUE(n.estNombre());
    EXPECT_EQ(n.texte(), QStringLiteral("2.5"));

    // The comma is read as the decimal separator and reading stops at the first $, giving 12.5.
    const Valeur t(QStringLiteral("12,5$3$"));
    EXPECT_TRUE(t.estTexte());
    EXPECT_EQ(t.nombre(), 12.5);
    EXPECT_EQ(Valeur(QStringLiteral("abc")).nombre(), 0);

    // Equality takes the kind into account, but not int against double.
    EXPECT_NE(Valeur(1.0), Valeur(QStringLiteral("1")));
    EXPECT_EQ(Valeur(1), Valeur(1.0));
}

} // namespace
