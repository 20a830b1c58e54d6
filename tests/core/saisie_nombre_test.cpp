#include "core/saisie_nombre.h"

#include <gtest/gtest.h>

#include <QList>

namespace {

const ChampNombre Température =
    ChampNombre::Entre(QStringLiteral("Température (°C)"), QStringLiteral("une température"), 0, 30, QStringLiteral("°C"));
const ChampNombre Hauteur = ChampNombre::Positif(QStringLiteral("Hauteur sous plafond (m)"), QStringLiteral("une hauteur"),
                                                 100, QStringLiteral("m"));
const ChampNombre Débit = ChampNombre::Entre(QStringLiteral("Total d'air renouvelé (m³/h)"), QStringLiteral("un débit"), 0,
                                             1e6, QStringLiteral("m³/h"))
                              .vide(QStringLiteral("le débit de la ventilation choisie"));
const ChampNombre Baies = ChampNombre::Entre(QStringLiteral("Nombre de baies"), {}, 0, 99).entiers();
const ChampNombre Masse = ChampNombre::Positif(QStringLiteral("Masse volumique sèche (kg/m³)"),
                                               QStringLiteral("une masse volumique"), 30000, QStringLiteral("kg/m³"))
                             .fourchettes()
                             .vide(QStringLiteral("le déphasage n'est pas déterminé"));
const ChampNombre Pas =
    ChampNombre::Entre(QStringLiteral("Pas de la grille (m)"), QStringLiteral("un pas de pose"), 0.10, 0.40,
                       QStringLiteral("m"))
        .décimales(2);

struct Cas {
    const ChampNombre* champ;
    const char16_t* tapé;
    SaisieLue::Issue issue;
    double valeur;
    const char16_t* gardé;
    const char16_t* refus;
};

TEST(SaisieNombre, VirguleOuPointEtRefusQuiNommentLeChamp)
{
    using I = SaisieLue::Issue;
    const char16_t* rien = u"";
    const QList<Cas> cas = {
        // La virgule et le point décimaux, le texte gardé toujours avec le point.
        {&Température, u"19,5", I::Nombre, 19.5, u"19.5", rien},
        {&Température, u"19.5", I::Nombre, 19.5, u"19.5", rien},
        {&Température, u" 19,50 ", I::Nombre, 19.5, u"19.50", rien},
        {&Température, u"+20", I::Nombre, 20, u"20", rien},
        {&Température, u"20.", I::Nombre, 20, u"20", rien},
        {&Température, u"0", I::Nombre, 0, u"0", rien},
        {&Température, u"30", I::Nombre, 30, u"30", rien},
        {&Hauteur, u"2,5", I::Nombre, 2.5, u"2.5", rien},
        {&Débit, u"1\u00A0250,5", I::Nombre, 1250.5, u"1250.5", rien},
        {&Baies, u"3", I::Nombre, 3, u"3", rien},
        // Un zéro se garde sans signe ; un exposant se garde comme le programme écrit le nombre.
        {&Température, u"-0", I::Nombre, 0, u"0", rien},
        {&Température, u"-0,00", I::Nombre, 0, u"0.00", rien},
        {&Débit, u"1e3", I::Nombre, 1000, u"1000", rien},
        {&Hauteur, u"2,5E0", I::Nombre, 2.5, u"2.5", rien},
        {&Hauteur, u"-0", I::Refusée, 0, rien,
         u"« Hauteur sous plafond (m) » : 0 m n'est pas une valeur possible.\n"
         u"Le champ accepte une hauteur au-dessus de 0 m et jusqu'à 100 m ; la virgule ou le point marque les "
         u"décimales."},
        // Des chiffres d'une autre écriture ne se lisent pas : refusés, jamais écartés.
        {&Température, u"\u0663", I::Refusée, 0, rien,
         u"« Température (°C) » : « \u0663 » n'est pas un nombre.\n"
         u"Le champ accepte une température de 0 à 30 °C ; la virgule ou le point marque les décimales."},
        {&Température, u"1\u0669", I::Refusée, 0, rien,
         u"« Température (°C) » : « 1\u0669 » n'est pas un nombre.\n"
         u"Le champ accepte une température de 0 à 30 °C ; la virgule ou le point marque les décimales."},
        // Le vide, là où il a un sens.
        {&Débit, u"  ", I::Vide, 0, rien, rien},
        // Ce qui n'est pas un nombre.
        {&Température, u"abc", I::Refusée, 0, rien,
         u"« Température (°C) » : « abc » n'est pas un nombre.\n"
         u"Le champ accepte une température de 0 à 30 °C ; la virgule ou le point marque les décimales."},
        {&Température, u"19,5.2", I::Refusée, 0, rien,
         u"« Température (°C) » : « 19,5.2 » n'est pas un nombre.\n"
         u"Le champ accepte une température de 0 à 30 °C ; la virgule ou le point marque les décimales."},
        {&Température, u"-", I::Refusée, 0, rien,
         u"« Température (°C) » : « - » n'est pas un nombre.\n"
         u"Le champ accepte une température de 0 à 30 °C ; la virgule ou le point marque les décimales."},
        {&Température, u"19 °C", I::Refusée, 0, rien,
         u"« Température (°C) » : « 19 °C » n'est pas un nombre.\n"
         u"Le champ accepte une température de 0 à 30 °C ; la virgule ou le point marque les décimales."},
        {&Température, u"", I::Refusée, 0, rien,
         u"« Température (°C) » : une valeur doit être tapée.\n"
         u"Le champ accepte une température de 0 à 30 °C ; la virgule ou le point marque les décimales."},
        // Ce que le champ ne peut pas vouloir dire.
        {&Température, u"-99999", I::Refusée, 0, rien,
         u"« Température (°C) » : -99999 °C n'est pas une valeur possible.\n"
         u"Le champ accepte une température de 0 à 30 °C ; la virgule ou le point marque les décimales."},
        {&Température, u"30,01", I::Refusée, 0, rien,
         u"« Température (°C) » : 30.01 °C n'est pas une valeur possible.\n"
         u"Le champ accepte une température de 0 à 30 °C ; la virgule ou le point marque les décimales."},
        {&Hauteur, u"0", I::Refusée, 0, rien,
         u"« Hauteur sous plafond (m) » : 0 m n'est pas une valeur possible.\n"
         u"Le champ accepte une hauteur au-dessus de 0 m et jusqu'à 100 m ; la virgule ou le point marque les "
         u"décimales."},
        {&Débit, u"-5", I::Refusée, 0, rien,
         u"« Total d'air renouvelé (m³/h) » : -5 m³/h n'est pas une valeur possible.\n"
         u"Le champ accepte un débit de 0 à 1000000 m³/h, ou rien (le débit de la ventilation choisie) ; la virgule "
         u"ou le point marque les décimales."},
        {&Baies, u"1,5", I::Refusée, 0, rien,
         u"« Nombre de baies » : 1.5 n'est pas un nombre entier.\nLe champ accepte un nombre entier de 0 à 99."},
        {&Baies, u"1e400", I::Refusée, 0, rien,
         u"« Nombre de baies » : « 1e400 » n'est pas un nombre.\nLe champ accepte un nombre entier de 0 à 99."},
        // Une fourchette, là où elle est permise : ses deux bornes lues comme les nombres du
        // champ, la valeur leur moyenne, le texte gardé avec le point.
        {&Masse, u"1600 à 2400", I::Nombre, 2000, u"1600 à 2400", rien},
        {&Masse, u" 10,5à200 ", I::Nombre, 105.25, u"10.5 à 200", rien},
        {&Masse, u"1800,5", I::Nombre, 1800.5, u"1800.5", rien},
        {&Masse, u"", I::Vide, 0, rien, rien},
        {&Masse, u"1600 à", I::Refusée, 0, rien,
         u"« Masse volumique sèche (kg/m³) » : « 1600 à » n'est pas une fourchette de deux nombres.\n"
         u"Le champ accepte une masse volumique au-dessus de 0 kg/m³ et jusqu'à 30000 kg/m³, ou une fourchette "
         u"« a à b », ou rien (le déphasage n'est pas déterminé) ; la virgule ou le point marque les décimales."},
        {&Masse, u"0 à 200", I::Refusée, 0, rien,
         u"« Masse volumique sèche (kg/m³) » : 0 kg/m³ n'est pas une valeur possible.\n"
         u"Le champ accepte une masse volumique au-dessus de 0 kg/m³ et jusqu'à 30000 kg/m³, ou une fourchette "
         u"« a à b », ou rien (le déphasage n'est pas déterminé) ; la virgule ou le point marque les décimales."},
        {&Masse, u"2700 à 2500", I::Refusée, 0, rien,
         u"« Masse volumique sèche (kg/m³) » : dans « 2700 à 2500 », la première borne dépasse la seconde.\n"
         u"Le champ accepte une masse volumique au-dessus de 0 kg/m³ et jusqu'à 30000 kg/m³, ou une fourchette "
         u"« a à b », ou rien (le déphasage n'est pas déterminé) ; la virgule ou le point marque les décimales."},
        // Un champ gardé à deux décimales : ce qui en a plus est refusé plutôt qu'arrondi
        // ensuite ; des zéros de plus ne changent pas la valeur.
        {&Pas, u"0,25", I::Nombre, 0.25, u"0.25", rien},
        {&Pas, u"0.150", I::Nombre, 0.15, u"0.150", rien},
        {&Pas, u"0.1", I::Nombre, 0.1, u"0.1", rien},
        {&Pas, u"0,125", I::Refusée, 0, rien,
         u"« Pas de la grille (m) » : 0.125 a plus de deux décimales.\n"
         u"Le champ accepte un pas de pose de 0.1 à 0.4 m, à deux décimales au plus ; la virgule ou le point marque "
         u"les décimales."},
        {&Pas, u"0.6", I::Refusée, 0, rien,
         u"« Pas de la grille (m) » : 0.6 m n'est pas une valeur possible.\n"
         u"Le champ accepte un pas de pose de 0.1 à 0.4 m, à deux décimales au plus ; la virgule ou le point marque "
         u"les décimales."},
        {&Température, u"18 à 20", I::Refusée, 0, rien,
         u"« Température (°C) » : « 18 à 20 » n'est pas un nombre.\n"
         u"Le champ accepte une température de 0 à 30 °C ; la virgule ou le point marque les décimales."},
    };
    for (const Cas& c : cas) {
        const SaisieLue lue = LitSaisie(*c.champ, QString::fromUtf16(c.tapé));
        SCOPED_TRACE(QString::fromUtf16(c.tapé).toStdString());
        EXPECT_EQ(int(lue.issue), int(c.issue));
        EXPECT_EQ(lue.refus, QString::fromUtf16(c.refus));
        if (c.issue != I::Refusée) {
            EXPECT_EQ(lue.valeur, c.valeur);
            EXPECT_EQ(lue.texte, QString::fromUtf16(c.gardé));
        }
    }
}

// Une boîte que lit la calculatrice (`formule`) : le calcul est mené, la valeur gardée avec
// le point ; un calcul qui ne se mène pas, ou dont la valeur sort du champ, est refusé par
// le seul message du champ, qui dit que la boîte accepte un calcul. Le même champ sans
// calcul refuse le même texte.
TEST(SaisieNombre, FormuleCalculéeDansUneCaseQuiEnAccepte)
{
    using I = SaisieLue::Issue;
    const ChampNombre ouvrant = ChampNombre::Positif(QStringLiteral("Surface totale d'ouvrant (m²)"),
                                                     QStringLiteral("une surface"), 100, QStringLiteral("m²"))
                                    .formules();
    const QString accepte = QStringLiteral("Le champ accepte une surface au-dessus de 0 m² et jusqu'à 100 m², ou un "
                                           "calcul qui le donne (« 1.2*0.8 ») ; la virgule ou le point marque les "
                                           "décimales.");
    const char16_t* rien = u"";
    const QList<Cas> cas = {
        {&ouvrant, u"0,89", I::Nombre, 0.89, u"0.89", rien},
        {&ouvrant, u"1,2*0,8", I::Nombre, 0.96, u"0.96", rien},
        {&ouvrant, u"1.25*(0.714+0.2)", I::Nombre, 1.1425, u"1.1425", rien},
        {&ouvrant, u"abc", I::Refusée, 0, rien, u"« Surface totale d'ouvrant (m²) » : « abc » n'est ni un nombre ni un calcul."},
        {&ouvrant, u"1,2*", I::Refusée, 0, rien, u"« Surface totale d'ouvrant (m²) » : « 1,2* » n'est ni un nombre ni un calcul."},
        {&ouvrant, u"1/0", I::Refusée, 0, rien, u"« Surface totale d'ouvrant (m²) » : « 1/0 » n'est ni un nombre ni un calcul."},
        {&ouvrant, u"2-3", I::Refusée, 0, rien, u"« Surface totale d'ouvrant (m²) » : -1 m² n'est pas une valeur possible."},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(QString::fromUtf16(c.tapé).toStdString());
        const SaisieLue lue = LitSaisie(*c.champ, QString::fromUtf16(c.tapé));
        EXPECT_EQ(int(lue.issue), int(c.issue));
        if (c.issue == I::Refusée) {
            EXPECT_EQ(lue.refus, QString::fromUtf16(c.refus) + u'\n' + accepte);
        } else {
            EXPECT_DOUBLE_EQ(lue.valeur, c.valeur);
            EXPECT_EQ(lue.texte, QString::fromUtf16(c.gardé));
        }
    }
    ChampNombre sansFormule = ouvrant;
    sansFormule.formule = false;
    EXPECT_EQ(LitSaisie(sansFormule, QStringLiteral("1,2*0,8")).issue, I::Refusée);
}

// Une espace groupe les milliers d'un nombre tapé, comme le programme écrit ses chiffres
// (« 1 885 ») : une espace ordinaire, insécable ou fine, seule, entre des groupes de trois
// chiffres de la partie entière. Des chiffres qu'une espace sépare autrement ne sont jamais
// lus collés : le refus dit pourquoi et comment les taper.
TEST(SaisieNombre, EspaceDesMilliers)
{
    using I = SaisieLue::Issue;
    const char16_t* rien = u"";
    const QString accepte = Débit.accepte();
    const QList<Cas> cas = {
        {&Débit, u"1 250", I::Nombre, 1250, u"1250", rien},
        {&Débit, u" 12 345,5 ", I::Nombre, 12345.5, u"12345.5", rien},
        {&Débit, u"1 000 000", I::Nombre, 1000000, u"1000000", rien},
        {&Débit, u"1\u00A0250", I::Nombre, 1250, u"1250", rien},
        {&Débit, u"1\u202F250.75", I::Nombre, 1250.75, u"1250.75", rien},
        {&Débit, u"-1 250", I::Refusée, 0, rien, rien},
        {&Débit, u"12 34", I::Refusée, 0, rien,
         u"« Total d'air renouvelé (m³/h) » : « 12 34 » n'est pas un nombre : une espace n'y sépare que les milliers, "
         u"par groupes de trois chiffres (« 1\u00A0250 », « 12\u00A0345,5 »)."},
        {&Débit, u"1 2", I::Refusée, 0, rien,
         u"« Total d'air renouvelé (m³/h) » : « 1 2 » n'est pas un nombre : une espace n'y sépare que les milliers, "
         u"par groupes de trois chiffres (« 1\u00A0250 », « 12\u00A0345,5 »)."},
        {&Débit, u"1  250", I::Refusée, 0, rien,
         u"« Total d'air renouvelé (m³/h) » : « 1  250 » n'est pas un nombre : une espace n'y sépare que les milliers, "
         u"par groupes de trois chiffres (« 1\u00A0250 », « 12\u00A0345,5 »)."},
        {&Débit, u"1250 000", I::Refusée, 0, rien,
         u"« Total d'air renouvelé (m³/h) » : « 1250 000 » n'est pas un nombre : une espace n'y sépare que les "
         u"milliers, par groupes de trois chiffres (« 1\u00A0250 », « 12\u00A0345,5 »)."},
        {&Débit, u"1 2345", I::Refusée, 0, rien,
         u"« Total d'air renouvelé (m³/h) » : « 1 2345 » n'est pas un nombre : une espace n'y sépare que les milliers, "
         u"par groupes de trois chiffres (« 1\u00A0250 », « 12\u00A0345,5 »)."},
        {&Débit, u"0,123 456", I::Refusée, 0, rien,
         u"« Total d'air renouvelé (m³/h) » : « 0,123 456 » n'est pas un nombre : une espace n'y sépare que les "
         u"milliers, par groupes de trois chiffres (« 1\u00A0250 », « 12\u00A0345,5 »)."},
        // Une espace qui ne sépare pas des chiffres n'est pas un groupement : le texte n'est
        // simplement pas un nombre.
        {&Débit, u"1 250 m³", I::Refusée, 0, rien,
         u"« Total d'air renouvelé (m³/h) » : « 1 250 m³ » n'est pas un nombre."},
        {&Débit, u"- 5", I::Refusée, 0, rien, u"« Total d'air renouvelé (m³/h) » : « - 5 » n'est pas un nombre."},
        // Dans une fourchette, chaque borne se lit ainsi.
        {&Masse, u"1 600 à 2 400", I::Nombre, 2000, u"1600 à 2400", rien},
    };
    for (const Cas& c : cas) {
        const SaisieLue lue = LitSaisie(*c.champ, QString::fromUtf16(c.tapé));
        SCOPED_TRACE(QString::fromUtf16(c.tapé).toStdString());
        EXPECT_EQ(int(lue.issue), int(c.issue));
        if (c.issue != I::Refusée) {
            EXPECT_EQ(lue.valeur, c.valeur);
            EXPECT_EQ(lue.texte, QString::fromUtf16(c.gardé));
        } else if (*c.refus) {
            EXPECT_EQ(lue.refus, QString::fromUtf16(c.refus) + u'\n' + accepte);
        }
    }

    // Un champ dont le programme écrit la grandeur ses milliers groupés (une perte) garde le
    // nombre tapé ainsi écrit, avec ou sans l'espace tapée.
    const ChampNombre perte = ChampNombre::Positif(QStringLiteral("Dideveraviva (W)"), QStringLiteral("une perte"), 1e7,
                                                   QStringLiteral("W"))
                                  .milliers();
    for (const char16_t* tapé : {u"1250", u"1 250", u"1\u00A0250"})
        EXPECT_EQ(LitSaisie(perte, QString::fromUtf16(tapé)).texte, QStringLiteral("1\u00A0250"));
    EXPECT_EQ(LitSaisie(perte, QStringLiteral("1312,5")).texte, QStringLiteral("1\u00A0312.5"));
    EXPECT_EQ(LitSaisie(perte, QStringLiteral("850")).texte, QStringLiteral("850"));
    EXPECT_TRUE(MêmeNombre(QStringLiteral("1\u00A0312.5"), QStringLiteral("1312.5")));
}

TEST(SaisieNombre, MêmeNombre)
{
    EXPECT_TRUE(MêmeNombre(QStringLiteral("19,5"), QStringLiteral("19.5")));
    EXPECT_TRUE(MêmeNombre(QStringLiteral("19.50"), QStringLiteral("19.5")));
    EXPECT_TRUE(MêmeNombre(QStringLiteral(""), QStringLiteral(" ")));
    EXPECT_FALSE(MêmeNombre(QStringLiteral("19,"), QStringLiteral("1")));
    EXPECT_FALSE(MêmeNombre(QStringLiteral("abc"), QStringLiteral("0")));
    EXPECT_FALSE(MêmeNombre(QStringLiteral("0.00.5"), QStringLiteral("0")));
}

} // namespace

namespace {

// Une cellule de feuille accepte aussi un calcul, gardé par sa valeur écrite avec le point.
TEST(SaisieNombre, NombreOuCalcul)
{
    const ChampNombre surface = ChampNombre::Entre(QStringLiteral("Surface (m²)"), QStringLiteral("une surface"), 0, 1e6,
                                                   QStringLiteral("m²"));
    const struct {
        const char16_t* tapé;
        bool acceptée;
        const char16_t* gardé; // ou le début du refus
    } cas[] = {
        {u"12,5", true, u"12.5"},
        {u"2*3,5", true, u"7"},
        {u"(4.2+1)/2", true, u"2.6"},
        {u"2(3+4)", true, u"14"},
        {u"abc", false, u"« Surface (m²) » : « abc » n'est ni un nombre ni un calcul."},
        {u"1.2.3", false, u"« Surface (m²) » : « 1.2.3 » n'est ni un nombre ni un calcul."},
        {u"2*(3", false, u"« Surface (m²) » : « 2*(3 » ne se calcule pas : Erreur du nombre de parenthèses, calcul erroné"},
        {u"2/0", false, u"« Surface (m²) » : « 2/0 » n'est ni un nombre ni un calcul."},
        {u"2-5", false, u"« Surface (m²) » : -3 m² n'est pas une valeur possible."},
        // Des espaces autour des opérateurs ne sont que de la mise en page ; les nombres d'un
        // calcul se tapent comme les autres, milliers groupés compris ; des chiffres qu'une
        // espace sépare autrement ne sont ni un nombre ni un calcul.
        {u"2 + 3", true, u"5"},
        {u" ( 4,2 + 1 ) / 2 ", true, u"2.6"},
        {u"2 000*1,5", true, u"3000"},
        {u"1\u00A0000+1", true, u"1001"},
        {u"12 34*2", false,
         u"« Surface (m²) » : « 12 34*2 » n'est pas un nombre : une espace n'y sépare que les milliers"},
        {u"2 3", false, u"« Surface (m²) » : « 2 3 » n'est pas un nombre : une espace n'y sépare que les milliers"},
        {u"", false, u"« Surface (m²) » : une valeur doit être tapée."},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(QString::fromUtf16(c.tapé).toStdString());
        const SaisieLue lue = LitSaisieOuCalcul(surface, QString::fromUtf16(c.tapé));
        EXPECT_EQ(lue.acceptée(), c.acceptée);
        if (c.acceptée)
            EXPECT_EQ(lue.texte, QString::fromUtf16(c.gardé));
        else
            EXPECT_TRUE(lue.refus.startsWith(QString::fromUtf16(c.gardé))) << lue.refus.toStdString();
    }
}

} // namespace
