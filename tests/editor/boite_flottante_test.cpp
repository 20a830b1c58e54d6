// Le texte de la boîte flottante : sa lecture, ses champs, ses réécritures par la
// minuterie, les caractères d'un nombre et sa place près du pointeur.

#include "editor/boite_flottante.h"

#include <QList>

#include <gtest/gtest.h>

#include <tuple>

TEST(BoîteFlottante, TexteDeLecture)
{
    EXPECT_EQ(TexteLectureVide(), QStringLiteral("0.00° ; 0.00 m"));
    EXPECT_EQ(TexteLecture(45, 3.5), QStringLiteral("45.00° ; 3.50 m"));
    EXPECT_EQ(TexteLecture(12.344, 2.565), QStringLiteral("12.34° ; 2.57 m"));
    EXPECT_EQ(TexteLecture(359.999, 0.004), QStringLiteral("360.00° ; 0.00 m"));
    // Au-delà de mille mètres, le masque groupe les milliers par une espace insécable.
    EXPECT_EQ(TexteLecture(0, 1234.5), QStringLiteral("0.00° ; 1\u00A0234.50 m"));
}

TEST(BoîteFlottante, LectureDeCeQuElleMontre)
{
    // Un texte de la boîte se lit comme il se montre : angle et longueur, unités et blancs
    // facultatifs, virgule ou point décimal ; une partie absente suit l'élastique ; ce qui
    // ne se lit pas est refusé en disant pourquoi, jamais lu chiffres collés.
    struct Cas {
        const char* texte;
        ChampBoîte seul;
        std::optional<double> angle, longueur;
        const char* refus; // début du refus, vide quand le texte se lit
    };
    const auto L = ChampBoîte::Longueur;
    const auto A = ChampBoîte::Angle;
    const QList<Cas> cas = {
        {"90.00° ; 3.00 m", L, 90.0, 3.0, ""},
        {"45° ; 2 m", L, 45.0, 2.0, ""},
        {"180° ; 4.2 m", L, 180.0, 4.2, ""},
        {"12,34° ; 2,57 m", L, 12.34, 2.57, ""},
        {"45;2", L, 45.0, 2.0, ""},
        {"  90 ; 3,5  ", L, 90.0, 3.5, ""},
        {"-90° ; 2M", L, -90.0, 2.0, ""},
        {"0.00° ; 1\u00A0000.00 m", L, 0.0, 1000.0, ""},
        {"270°", L, 270.0, std::nullopt, ""},
        {"2 m", A, std::nullopt, 2.0, ""},
        {"2,5", L, std::nullopt, 2.5, ""},
        {"270", A, 270.0, std::nullopt, ""},
        {"1e1 ; 2", L, 10.0, 2.0, ""},
        // Jamais les chiffres de deux nombres collés.
        {"45 2 m", L, std::nullopt, std::nullopt, "« Longueur (m) » : « 45 2 » n'est pas un nombre"},
        {"45° 2 m", L, std::nullopt, std::nullopt, "« 45° 2 m » ne se lit pas comme un angle et une longueur."},
        {"45° ; 2 m ; 3", L, std::nullopt, std::nullopt, "« 45° ; 2 m ; 3 » ne se lit pas comme un angle"},
        {"45.00° ; 3/4 m", L, std::nullopt, std::nullopt, "« Longueur (m) » : « 3/4 » n'est pas un nombre."},
        {"a5° ; 2.00 m", L, std::nullopt, std::nullopt, "« Angle (°) » : « a5 » n'est pas un nombre."},
        {"90.00° ; 0.00 m", L, std::nullopt, std::nullopt, "« Longueur (m) » : 0 m n'est pas une valeur possible."},
        {"400° ; 2 m", L, std::nullopt, std::nullopt, "« Angle (°) » : 400 ° n'est pas une valeur possible."},
        {"\u0663", L, std::nullopt, std::nullopt, "« Longueur (m) » : « \u0663 » n'est pas un nombre."},
        {"xyz", L, std::nullopt, std::nullopt, "« Longueur (m) » : « xyz » n'est pas un nombre."},
        // Un « ; » sans nombre d'un côté : la partie qui manque, dite avec la forme de la
        // boîte, jamais par le nom d'un champ qu'elle ne montre pas.
        {"; 2 m", L, std::nullopt, std::nullopt, "« ; 2 m » : l'angle manque avant le « ; »."},
        {"° ; 3.00 m", A, std::nullopt, std::nullopt, "« ° ; 3.00 m » : l'angle manque avant le « ; »."},
        {"90.00° ; m", L, std::nullopt, std::nullopt, "« 90.00° ; m » : la longueur manque après le « ; »."},
        {"45°;", L, std::nullopt, std::nullopt, "« 45°; » : la longueur manque après le « ; »."},
        {" ; ", L, std::nullopt, std::nullopt, "« ; » : l'angle manque avant le « ; »."},
        {"", L, std::nullopt, std::nullopt, "« Longueur (m) » : une valeur doit être tapée."},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        const LectureBoîte lu = LitBoîte(QString::fromUtf8(c.texte), c.seul);
        const QString refus = QString::fromUtf8(c.refus);
        EXPECT_TRUE(refus.isEmpty() ? lu.refus.isEmpty() : lu.refus.startsWith(refus)) << lu.refus.toStdString();
        if (!refus.isEmpty())
            continue;
        EXPECT_EQ(lu.angle.has_value(), c.angle.has_value());
        EXPECT_EQ(lu.longueur.has_value(), c.longueur.has_value());
        if (lu.angle && c.angle) {
            EXPECT_DOUBLE_EQ(*lu.angle, *c.angle);
        }
        if (lu.longueur && c.longueur) {
            EXPECT_DOUBLE_EQ(*lu.longueur, *c.longueur);
        }
    }
    // Le refus d'une autre forme, ou d'une partie qui manque, dit celle que la boîte lit.
    for (const char* texte : {"45° 2 m", "; 2 m", "90° ; ", "2 ; m"})
        EXPECT_TRUE(LitBoîte(QString::fromUtf8(texte)).refus.contains(QStringLiteral("« angle° ; longueur m »")))
            << texte;
    // Un champ vidé, l'autre suivant l'élastique : le même refus.
    for (const auto& [texte, champ, refus] :
         {std::tuple{"° ; 3.00 m", ChampBoîte::Angle, "« ° ; 3.00 m » : l'angle manque avant le « ; »."},
          std::tuple{"90.00° ;  m", ChampBoîte::Longueur, "« 90.00° ;  m » : la longueur manque après le « ; »."}}) {
        const SaisieLue lue = LitChampBoîte(QString::fromUtf8(texte), champ);
        EXPECT_FALSE(lue.acceptée()) << texte;
        EXPECT_TRUE(lue.refus.startsWith(QString::fromUtf8(refus))) << lue.refus.toStdString();
        EXPECT_TRUE(lue.refus.contains(QStringLiteral("« angle° ; longueur m »"))) << texte;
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
    EXPECT_FALSE(CurseurDuChamp(QStringLiteral("m"), ChampBoîte::Angle));
    // Les champs d'une lecture tapée sans unités ni blancs.
    EXPECT_EQ(SélectionDuChamp(QStringLiteral("4;3.5"), ChampBoîte::Angle), (std::pair{0, 1}));
    EXPECT_EQ(SélectionDuChamp(QStringLiteral("4;3.5"), ChampBoîte::Longueur), (std::pair{2, 3}));
    // Le champ cliqué : l'angle jusqu'au « ; », la longueur après.
    EXPECT_EQ(ChampEn(t, 2), ChampBoîte::Angle);
    EXPECT_EQ(ChampEn(t, 7), ChampBoîte::Angle);
    EXPECT_EQ(ChampEn(t, 8), ChampBoîte::Longueur);
    EXPECT_FALSE(ChampEn(QStringLiteral("45"), 1));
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
    // Les caractères d'un nombre du champ : chiffres, point et virgule décimaux, signes.
    for (int c = 0; c < 256; ++c)
        EXPECT_EQ(CaractèreDeNombre(QChar(c)), (c >= '0' && c <= '9') || c == '.' || c == ',' || c == '-' || c == '+')
            << c;
    EXPECT_FALSE(CaractèreDeNombre(QChar(0x0663)));
    // « 2,5 » tapé sur la longueur se lit 2.5 m, pas 25.
    BoîteFlottante virgule;
    virgule.fixeTexte(QStringLiteral("0.00° ; 3.50 m"));
    virgule.sélectionne(8, 4);
    for (const QChar c : QStringLiteral("2,5"))
        virgule.tape(c);
    EXPECT_EQ(virgule.texte, QStringLiteral("0.00° ; 2,5 m"));
    ASSERT_TRUE(LitBoîte(virgule.texte).longueur);
    EXPECT_DOUBLE_EQ(*LitBoîte(virgule.texte).longueur, 2.5);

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
    // Retour arrière : la sélection, sinon le caractère qui précède.
    b.fixeTexte(QStringLiteral("45° ; 2 m"));
    b.placeCurseur(8);
    b.effaceAvant();
    EXPECT_EQ(b.texte, QStringLiteral("45° ; 2m"));
    EXPECT_EQ(b.curseur(), 7);
    b.sélectionne(0, 2);
    b.effaceAvant();
    EXPECT_EQ(b.texte, QStringLiteral("° ; 2m"));
    b.placeCurseur(0);
    b.effaceAvant();
    EXPECT_EQ(b.texte, QStringLiteral("° ; 2m"));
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
