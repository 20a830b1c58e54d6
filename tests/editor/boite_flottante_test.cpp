// Le texte de la boîte flottante : sa lecture, ses champs, ses réécritures par la
// minuterie, son filtre de caractères et sa place près du pointeur.

#include "editor/boite_flottante.h"

#include <QList>

#include <gtest/gtest.h>

TEST(BoîteFlottante, TexteDeLecture)
{
    EXPECT_EQ(TexteLectureVide(), QStringLiteral("0.00° ; 0.00 m"));
    EXPECT_EQ(TexteLecture(45, 3.5), QStringLiteral("45.00° ; 3.50 m"));
    EXPECT_EQ(TexteLecture(12.344, 2.565), QStringLiteral("12.34° ; 2.57 m"));
    EXPECT_EQ(TexteLecture(359.999, 0.004), QStringLiteral("360.00° ; 0.00 m"));
    // Au-delà de mille mètres, le masque groupe les milliers par une espace insécable.
    EXPECT_EQ(TexteLecture(0, 1234.5), QStringLiteral("0.00° ; 1\u00A0234.50 m"));
}

TEST(BoîteFlottante, LectureDesChamps)
{
    struct Cas {
        const char* texte;
        std::optional<std::pair<double, double>> lu; // angle, longueur
    };
    const QList<Cas> cas = {
        {"90.00° ; 3.00 m", std::pair{90.0, 3.0}},
        {"12,34° ; 2,57 m", std::pair{12.34, 2.57}}, // la virgule décimale se lit comme le point
        {"0° ; 10 m", std::pair{0.0, 10.0}},
        {"45.00° ; 3/4 m", std::pair{45.0, 3.0}},   // la barre arrête le nombre
        {"a5° ; 2.00 m", std::pair{0.0, 2.0}},      // un champ qui ne commence pas par un nombre vaut 0
        {"90.00° ; 0.00 m", std::pair{90.0, 0.0}},
        {"0.00° ; 1\u00A0234.50 m", std::pair{0.0, 1234.5}},
        {"c", std::nullopt},                // la touche C
        {"90 3 m", std::nullopt},           // sans « ; »
        {"9 ; 3 m", std::nullopt},          // moins de trois caractères avant « ; »
        {"90.00° ; m", std::nullopt},       // moins de deux caractères après « ;␣ »
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        const std::optional<LectureBoîte> lu = LitBoîte(QString::fromUtf8(c.texte));
        ASSERT_EQ(lu.has_value(), c.lu.has_value());
        if (lu) {
            EXPECT_DOUBLE_EQ(lu->angle, c.lu->first);
            EXPECT_DOUBLE_EQ(lu->longueur, c.lu->second);
        }
    }
}

TEST(BoîteFlottante, SélectionEtPointDInsertionDesChamps)
{
    const QString t = QStringLiteral("45.00° ; 3.50 m");
    EXPECT_EQ(SélectionDuChamp(t, ChampBoîte::Angle), (std::pair{0, 5}));     // « 45.00 »
    EXPECT_EQ(SélectionDuChamp(t, ChampBoîte::Longueur), (std::pair{9, 4}));  // « 3.50 »
    EXPECT_EQ(CurseurDuChamp(t, ChampBoîte::Angle), 5);    // avant « ° »
    EXPECT_EQ(CurseurDuChamp(t, ChampBoîte::Longueur), 13); // avant « ␣m »
    // Un texte qui n'a plus la forme de la lecture n'a pas de champs.
    EXPECT_FALSE(SélectionDuChamp(QStringLiteral("453.50 m"), ChampBoîte::Angle));
    EXPECT_FALSE(SélectionDuChamp(QStringLiteral("; 3.50 m"), ChampBoîte::Longueur));
    EXPECT_EQ(SélectionDuChamp(QStringLiteral("4 ; 3.50 m"), ChampBoîte::Angle), (std::pair{0, 0}));
    EXPECT_FALSE(CurseurDuChamp(QStringLiteral("m"), ChampBoîte::Angle));
}

TEST(BoîteFlottante, RéécritureDuChampQuiSuitLePointeur)
{
    // La longueur tapée reste, l'angle suit ; l'angle tapé reste, la longueur suit.
    EXPECT_EQ(TexteLongueurTapée(45, QStringLiteral("12.00° ; 5 m")), QStringLiteral("45.00° ; 5 m"));
    EXPECT_EQ(TexteAngleTapé(QStringLiteral("30° ; 1.00 m"), 3.5), QStringLiteral("30° ; 3.50 m"));
    // Sans « ; » : l'angle tapé ne garde rien ; la longueur tapée garde le texte depuis son
    // deuxième caractère.
    EXPECT_EQ(TexteAngleTapé(QStringLiteral("30° 1.00 m"), 3.5), QStringLiteral(" 3.50 m"));
    EXPECT_EQ(TexteLongueurTapée(45, QStringLiteral("x5 m")), QStringLiteral("45.00° ; 5 m"));
    // Une virgule dans la partie gardée devient un point.
    EXPECT_EQ(TexteLongueurTapée(0, QStringLiteral("0.00° ; 2,5 m")), QStringLiteral("0.00° ; 2.5 m"));
}

TEST(BoîteFlottante, FiltreEtÉditionDuTexte)
{
    // Seuls « . », « / », les chiffres et la virgule décimale entrent.
    for (int c = 0; c < 256; ++c)
        EXPECT_EQ(CaractèreAdmisDansBoîte(c), c == ',' || (c >= '.' && c <= '9')) << c;
    // « 2,5 » tapé sur la longueur se lit 2.5 m, pas 25.
    BoîteFlottante virgule;
    virgule.fixeTexte(QStringLiteral("0.00° ; 3.50 m"));
    virgule.sélectionne(8, 4);
    for (const QChar c : QStringLiteral("2,5"))
        if (CaractèreAdmisDansBoîte(c.unicode()))
            virgule.tape(c);
    EXPECT_EQ(virgule.texte, QStringLiteral("0.00° ; 2,5 m"));
    ASSERT_TRUE(LitBoîte(virgule.texte));
    EXPECT_DOUBLE_EQ(LitBoîte(virgule.texte)->longueur, 2.5);

    BoîteFlottante b;
    b.fixeTexte(QStringLiteral("45.00° ; 3.50 m"));
    b.sélectionne(9, 4);
    b.tape(u'5');
    EXPECT_EQ(b.texte, QStringLiteral("45.00° ; 5 m"));
    EXPECT_EQ(b.curseur(), 10);
    b.tape(u'.');
    b.tape(u'2');
    EXPECT_EQ(b.texte, QStringLiteral("45.00° ; 5.2 m"));
    // Suppr : la sélection, sinon le caractère qui suit.
    b.sélectionne(0, 2);
    b.supprime();
    EXPECT_EQ(b.texte, QStringLiteral(".00° ; 5.2 m"));
    b.placeCurseur(0);
    b.supprime();
    EXPECT_EQ(b.texte, QStringLiteral("00° ; 5.2 m"));
    // Une sélection hors du texte est bornée.
    b.sélectionne(40, 3);
    EXPECT_EQ(b.débutSélection, int(b.texte.size()));
    EXPECT_EQ(b.longueurSélection, 0);
}

TEST(BoîteFlottante, PlacePrèsDuPointeur)
{
    struct Cas {
        double x, y;
        PlaceBoîte place;
    };
    // Canevas 9000 × 6000, boîte 1000 × 285.
    const QList<Cas> cas = {
        {1000, 1000, {1180, 1180}},          // à droite et en dessous
        {7849, 5514, {8029, 5694}},          // juste assez de place des deux côtés
        {7850, 1000, {6670, 1180}},          // trop près du bord droit : à gauche
        {1000, 5515, {1180, 5515 - 180 - 285 - 50}}, // trop près du bas : au-dessus
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(PlacePrèsDuPointeur(9000, 6000, 1000, 285, c.x, c.y), c.place);
    }
}
