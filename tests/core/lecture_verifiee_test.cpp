// Lecture vérifiée : bornes, booléens, éléments abîmés, compte des éléments possibles,
// lieu et ligne dans les messages.

#include "core/format_cellule_fichier.h"
#include "core/lecture_verifiee.h"

#include <gtest/gtest.h>

#include <functional>
#include <type_traits>

namespace essai_lecture_verifiee {

namespace {

// Un format de fichier d'essai : le lieu est un texte que le test fixe.
class LectureEssai : public LectureVérifiée {
public:
    explicit LectureEssai(const QString& contenu)
        : LectureVérifiée(contenu, QStringLiteral("Le fichier d'essai"))
    {
    }
    // Public and mutable, so a test or a property callback can change it between two reads; a
    // failure message carries the text held when the read fails.
    QString lieu = QStringLiteral("l'élément");

protected:
    QString lieuEnMots() const override { return lieu; }
};

// Gives gtest a UTF-8 std::string, so a failed comparison prints the accented text in readable
// form.
std::string s(const QString& t)
{
    return t.toStdString();
}

// Common start of the damage messages. It matches only while lieu keeps its default value.
const QString endommagé = QStringLiteral("Le fichier d'essai est endommagé : l'élément ");

// Une lecture d'un élément, qui rend la valeur lue en texte.
using Lit = std::function<bool(LectureEssai&, QString*)>;

// Wraps a reading method and its bounds into a Lit. T is deduced from the method's output pointer.
// Bounds have two separate packs, one for the types the method declares and one for the values
// supplied, so plain int literals convert at the call instead of making the deduction conflict.
template <typename T, typename... Bornes, typename... Arguments>
Lit Lecture(bool (LectureVérifiée::*lit)(T*, Bornes...), Arguments... bornes)
{
    // Captured by copy, since the returned function outlives the parameters of Lecture.
    return [=](LectureEssai& l, QString* texte) {
        // Zeroed because it is turned into text even when the read fails and leaves it untouched.
        T v{};
        const bool ok = (l.*lit)(&v, bornes...);
        // Nine significant digits are enough to tell the two precisions apart: 0.1 prints as 0.1
        // when read as a double, but as 0.100000001 when read as a float.
        if constexpr (std::is_floating_point_v<T>)
            *texte = QString::number(double(v), 'g', 9);
        else
            *texte = QString::number(v);
        return ok;
    };
}

TEST(LectureVérifiée, ÉlémentsTypesBornesEtMessages)
{
    const Lit entier = Lecture(&LectureVérifiée::entier, 0, 10);
    const Lit entier16 = Lecture(&LectureVérifiée::entier16);
    const Lit entier32 = Lecture(&LectureVérifiée::entier32);
    const Lit couleur = Lecture(&LectureVérifiée::couleur);
    // This reader takes the number at the head of the text and ignores what follows: "12abc" gives
    // 12, and "abc" gives 0 rather than a failure. The bounds still apply to that number.
    const Lit deTête = Lecture(&LectureVérifiée::entierDeTête, -5, 100);
    const Lit nombre = Lecture(&LectureVérifiée::nombre);
    const Lit simple = Lecture(&LectureVérifiée::simple);
    // The text readers fill a QString themselves, so they bypass Lecture, whose QString::number
    // accepts only numbers.
    const Lit texte = [](LectureEssai& l, QString* v) { return l.texte(v); };
    const Lit entreGuillemets = [](LectureEssai& l, QString* v) { return l.texteEntreGuillemets(v); };

    struct Cas {
        const char* nom;
        QString contenu;
        Lit lit;
        QString attendu; // la valeur lue, ou le message d'échec
    };
    const QString long50(50, u'x');
    // Integers round halves to even before the bounds are tested: 10.5 becomes 10 and passes, 10.6
    // becomes 11 and fails, yet the message quotes 10.6. A decimal comma needs quotes, as a bare
    // comma separates elements. An unsigned colour wraps to its signed value: 2147483653 -
    // 4294967296 = -2147483643. 1e308 still fits a double, so it fails on bounds, whereas 1e400
    // fails as not being a number.
    const QList<Cas> cas = {
        {"entier", "7\r\n", entier, "7"},
        {"entier arrondi au pair", "10.5\r\n", entier, "10"},
        {"entier entre guillemets", "\"3\"\r\n", entier, "3"},
        {"entier à virgule décimale", "\"2,5\"", entier, "2"},
        {"entier hors bornes", "11\r\n", entier,
         endommagé + "vaut 11, hors des bornes permises (0 à 10) (ligne 1 du fichier)."},
        {"entier négatif hors bornes", "-1", entier,
         endommagé + "vaut -1, hors des bornes permises (0 à 10) (ligne 1 du fichier)."},
        // Hors des bornes, le nombre est dit tel qu'il est lu, non borné à la portée d'un
        // entier ni arrondi.
        {"entier démesuré", "1e308\r\n", entier,
         endommagé + "vaut 1E+308, hors des bornes permises (0 à 10) (ligne 1 du fichier)."},
        {"entier démesuré négatif", "-1e300\r\n", entier,
         endommagé + "vaut -1E+300, hors des bornes permises (0 à 10) (ligne 1 du fichier)."},
        {"entier arrondi hors bornes", "10.6\r\n", entier,
         endommagé + "vaut 10.6, hors des bornes permises (0 à 10) (ligne 1 du fichier)."},
        {"entier 16 bits démesuré", "1e308", entier16,
         endommagé + "vaut 1E+308, hors des bornes permises (-32768 à 32767) (ligne 1 du fichier)."},
        {"nombre de tête démesuré", "\"1e308 m\"", deTête,
         endommagé + "vaut 1E+308, hors des bornes permises (-5 à 100) (ligne 1 du fichier)."},
        {"entier illisible", "abc\r\n", entier, endommagé + "n'est pas un nombre (« abc ») (ligne 1 du fichier)."},
        {"entier vide", "\r\n", entier, endommagé + "n'est pas un nombre («  ») (ligne 1 du fichier)."},
        {"entier suivi de lettres", "12abc", Lecture(&LectureVérifiée::entier, 0, 100), endommagé + "n'est pas un nombre (« 12abc ») (ligne 1 du fichier)."},
        {"entier 16 bits au bord", "-32768", entier16, "-32768"},
        {"entier 16 bits dépassé", "32768", entier16,
         endommagé + "vaut 32768, hors des bornes permises (-32768 à 32767) (ligne 1 du fichier)."},
        {"entier 32 bits dépassé", "-2147483649", entier32,
         endommagé + "vaut -2147483649, hors des bornes permises (-2147483648 à 2147483647) (ligne 1 du fichier)."},
        {"couleur système signée", "-2147483643", couleur, "-2147483643"},
        {"couleur écrite sans signe", "2147483653", couleur, "-2147483643"},
        {"couleur trop grande", "4294967296", couleur,
         endommagé + "vaut 4294967296, hors des bornes permises (-2147483648 à 4294967295) (ligne 1 du fichier)."},
        {"nombre de tête", "12abc", deTête, "12"},
        {"pas de nombre de tête", "abc", deTête, "0"},
        {"nombre de tête hors bornes", "\"101 m\"", deTête,
         endommagé + "vaut 101, hors des bornes permises (-5 à 100) (ligne 1 du fichier)."},
        {"nombre", "-1.25E2", nombre, "-125"},
        {"nombre exact", "0.1", nombre, "0.1"},
        {"nombre à virgule décimale", "\"1,5\"", nombre, "1.5"},
        {"nombre trop grand pour un double", "1e400", nombre, endommagé + "n'est pas un nombre (« 1e400 ») (ligne 1 du fichier)."},
        {"simple arrondi", "0.1", simple, "0.100000001"},
        {"simple dépassé", "1e39", simple, endommagé + "dépasse la simple précision (« 1E+39 ») (ligne 1 du fichier)."},
        {"texte entre guillemets", "\"a,b\",c", texte, "a,b"},
        {"texte nu", "  mot  \r\n", texte, "mot"},
        {"texte vide", "\r\n", texte, ""},
        {"texte exigé entre guillemets", "\"x\"", entreGuillemets, "x"},
        {"texte nu refusé", "abc", entreGuillemets,
         endommagé + "n'est pas un texte entre guillemets (« abc ») (ligne 1 du fichier)."},
        {"extrait d'un long texte", long50, Lecture(&LectureVérifiée::entier, 0, 1),
         endommagé + "n'est pas un nombre (« " + long50.left(40) + "… ») (ligne 1 du fichier)."},
        {"fichier vide", "", texte, "Le fichier d'essai est incomplet : il s'arrête avant l'élément."},
    };
    for (const Cas& c : cas) {
        LectureEssai l(c.contenu);
        QString lu;
        const bool ok = c.lit(l, &lu);
        // One comparison covers both outcomes: a read that wrongly succeeds sets its value against
        // the expected message, and one that wrongly fails sets its message against the expected
        // value.
        EXPECT_EQ(s(ok ? lu : l.erreur()), s(c.attendu)) << c.nom;
    }
}

TEST(LectureVérifiée, BooléensReconnusEtRefusés)
{
    struct Cas {
        QString élément;
        bool reconnu;
        bool valeur;
    };
    // Words are matched without regard to case, with or without quotes, and a number is true
    // unless it is zero, so 2.5 is true. The # marks go only with the English words: "Vrai" is
    // read but "#VRAI#" is refused.
    const QList<Cas> cas = {
        {"#TRUE#", true, true},   {"#FALSE#", true, false}, {"#true#", true, true},  {"True", true, true},
        {"FALSE", true, false},   {"Vrai", true, true},     {"faux", true, false},   {"\"Vrai\"", true, true},
        {"-1", true, true},       {"0", true, false},       {"2.5", true, true},     {" 0 ", true, false},
        {"oui", false, false},    {"", false, false},       {"#VRAI#", false, false}, {"1x", false, false},
    };
    for (const Cas& c : cas) {
        // The line end turns the empty case into an empty element. Without it the content would be
        // an empty file, which fails with the "incomplet" message instead.
        LectureEssai l(c.élément + QStringLiteral("\r\n"));
        // Starts as the opposite of the expected value, so a read that reports success without
        // writing the result is caught.
        bool v = !c.valeur;
        const bool ok = l.booléen(&v);
        EXPECT_EQ(ok, c.reconnu) << s(c.élément);
        if (c.reconnu)
            EXPECT_EQ(v, c.valeur) << s(c.élément);
        else
            EXPECT_TRUE(l.erreur().contains(QStringLiteral("l'élément n'est pas un booléen"))) << s(l.erreur());
    }
}

TEST(LectureVérifiée, LeMessageNommeLeLieuEtLaLigneDeLÉlémentEnCause)
{
    struct Cas {
        const char* nom;
        QString contenu;
        int lectures; // entiers lus avant celui qui échoue
        int ligne;
    };
    const QList<Cas> cas = {
        {"CR LF", "1\r\n2\r\nabc\r\n4\r\n", 2, 3},
        {"LF seuls", "1\n2\nabc\n", 2, 3},
        {"CR seuls", "1\r2\rabc\r", 2, 3},
        {"même ligne", "1,2,abc\r\n", 2, 1},
        {"texte sur deux lignes avant", "\"a\r\nb\"\r\nabc", 1, 3},
        {"lignes vides", "1\r\n\r\n\r\nabc", 3, 4},
    };
    for (const Cas& c : cas) {
        LectureEssai l(c.contenu);
        ÉlémentLu e;
        // Reads raw elements, which may be quoted text or empty, so the loop can step over content
        // that entier32 would refuse.
        for (int i = 0; i < c.lectures; ++i)
            ASSERT_TRUE(l.élément(&e)) << c.nom;
        // Set after the successful reads and just before the failing one: the message must use the
        // place as it stands at that moment.
        l.lieu = QStringLiteral("la largeur de la colonne 3");
        int v = 42;
        ASSERT_FALSE(l.entier32(&v)) << c.nom;
        EXPECT_EQ(v, 42) << c.nom; // la valeur n'est pas touchée
        EXPECT_EQ(s(l.erreur()),
                  s(QStringLiteral("Le fichier d'essai est endommagé : la largeur de la colonne 3 n'est pas un "
                                   "nombre (« abc ») (ligne %1 du fichier).")
                        .arg(c.ligne)))
            << c.nom;
    }

    // Échecs décidés par le format : avec la ligne de l'élément en cours, ou sans.
    LectureEssai l(QStringLiteral("1\r\n-3\r\n"));
    int n = 0;
    ASSERT_TRUE(l.entier32(&n));
    ASSERT_TRUE(l.entier32(&n));
    EXPECT_FALSE(l.endommagé(QStringLiteral("le nombre d'objets est négatif (-3)")));
    EXPECT_EQ(s(l.erreur()), "Le fichier d'essai est endommagé : le nombre d'objets est négatif (-3) (ligne 2 du fichier).");
    // Takes the place of the previous message and leaves out the line, since a wrong count belongs
    // to the file as a whole and not to one element.
    EXPECT_FALSE(l.incohérent(QStringLiteral("il annonce 9 objets")));
    EXPECT_EQ(s(l.erreur()), "Le fichier d'essai est endommagé : il annonce 9 objets.");
    l.lieu = QStringLiteral("la cellule courante");
    // Both elements have been read, and the final CR LF does not open a third, so this fails as an
    // incomplete file and not as a bad number.
    EXPECT_FALSE(l.entier32(&n));
    EXPECT_EQ(s(l.erreur()), "Le fichier d'essai est incomplet : il s'arrête avant la cellule courante.");
}

// La ligne de chaque élément, demandée à mesure que la lecture avance (elle se compte depuis
// la précédente), puis celle d'un élément relu depuis le début.
TEST(LectureVérifiée, LigneDeChaqueÉlémentÀMesureDeLaLecture)
{
    const QString contenu = QStringLiteral("1\r\n2\r3\n\"a\r\nb\",4\r\n\r\n5");
    LectureEssai l(contenu);
    ÉlémentLu e;
    QList<int> lignes;
    while (l.élément(&e)) {
        lignes << l.ligne();
        // Asked twice for the same element, since a count kept from the previous call must not
        // advance again.
        EXPECT_EQ(l.ligne(), lignes.last());
    }
    EXPECT_EQ(lignes, QList<int>({1, 2, 3, 4, 5, 6, 7}));
    LectureEssai autre(contenu);
    ASSERT_TRUE(autre.élément(&e));
    EXPECT_EQ(autre.ligne(), 1);
}

TEST(LectureVérifiée, ÉlémentsPossiblesBornentCeQuiPeutEncoreSeLire)
{
    // Le compte des éléments possibles ne refuse jamais ce qui se lit vraiment.
    const QStringList contenus = {
        "", ",", ",,,", "a,b\r\n", "\r\n\r\n", "\"x\",\"\"", "1\n2\n3", "\"a,b\r\nc\"", "  ,  ,\r\n",
    };
    for (const QString& contenu : contenus) {
        LectureEssai l(contenu);
        // Taken before the loop, because the bound covers only what is still unread and shrinks
        // with each read.
        const qint64 possibles = l.élémentsPossibles();
        EXPECT_EQ(l.resteÀLire(), contenu.size());
        qint64 lus = 0;
        ÉlémentLu e;
        while (l.élément(&e))
            ++lus;
        EXPECT_LE(lus, possibles) << s(contenu);
        EXPECT_LE(lus, contenu.size()) << s(contenu); // un caractère au moins par élément
    }
    // Après une lecture, le compte ne porte que sur le reste.
    LectureEssai l(QStringLiteral("100\r\n2,3\r\n"));
    qint64 n = 0;
    ASSERT_TRUE(l.entier(&n, 0, 1000));
    // "100" and its CR LF are consumed, leaving the five characters of "2,3" and its line end.
    EXPECT_EQ(l.resteÀLire(), 5);
    // An upper bound, not a forecast: six are allowed for five characters, though only two
    // elements remain.
    EXPECT_EQ(l.élémentsPossibles(), 6);
}

TEST(LectureVérifiée, FinDeLigneEtResteDuFichier)
{
    struct Cas {
        QString contenu;
        bool finDeLigne;
        bool resteBlanc;
    };
    // The end of the file is not a line end, so "5" alone gives false for the first flag. The rest
    // is blank when it holds nothing but spaces, tabs and line ends.
    const QList<Cas> cas = {
        {"5\r\n", true, true}, {"5\n  \r\n\t", true, true}, {"5", false, true},
        {"5,6", false, false}, {"5\r\nx", true, false},
    };
    for (const Cas& c : cas) {
        LectureEssai l(c.contenu);
        ÉlémentLu e;
        ASSERT_TRUE(l.élément(&e));
        // Tells what closed the last element read: true after a line end, false after a comma or
        // at the end of the file.
        EXPECT_EQ(l.finDeLigneLue(), c.finDeLigne) << s(c.contenu);
        EXPECT_EQ(l.resteBlanc(), c.resteBlanc) << s(c.contenu);
    }
}

TEST(FormatCelluleFichier, LesDeuxFormesSeRelisentEtNommentLaPropriété)
{
    FormatCellule f;
    f.gras = true;
    f.alignement = 4;
    f.couleurFond = Couleurs::SystèmeBouton;
    // 9.75 is exact in single precision, so it comes back equal in both forms; a value such as 0.1
    // would not survive tailleSimple.
    f.taille = 9.75;
    f.souligné = true;
    f.couleurTexte = 0x123456;
    f.styleTexte = 2;

    FormeFormatCellule double_;
    FormeFormatCellule simple;
    // Switches the four options on together, while double_ keeps the defaults, so the loop covers
    // both forms with one set of checks.
    simple.tailleSimple = simple.guillemetsÉchappés = simple.alignement16 = simple.couleursSansSigne = true;
    for (const FormeFormatCellule& forme : {double_, simple}) {
        // Un guillemet ne passe que dans la forme qui l'écrit « $$$ ».
        f.police = forme.guillemetsÉchappés ? QStringLiteral("Police \"large\"") : QStringLiteral("Police large");
        ÉcritureSéquentielle e;
        ÉcritFormatCellule(e, f, forme);
        // One line per property: this is what lets a line number in a message point to a property.
        EXPECT_EQ(e.contenu().count(QStringLiteral("\r\n")), PropriétésFormatCellule);
        EXPECT_EQ(e.contenu().contains(QStringLiteral("$$$")), forme.guillemetsÉchappés);
        LectureEssai l(e.contenu());
        FormatCellule lu;
        // The callback gets the number of the property being read so that the caller can name the
        // place. It does nothing here because no failure is expected.
        ASSERT_TRUE(LitFormatCellule(l, &lu, forme, [](int) {})) << s(l.erreur());
        EXPECT_EQ(lu, f);
        // Shows that the reader consumed as many elements as the writer produced, which equality
        // of the formats alone would not prove.
        EXPECT_TRUE(l.resteBlanc());
    }

    // Taille entière ; propriété abîmée nommée par le lieu que donne l'appelant.
    ÉcritureSéquentielle e;
    // Written as 10.5 and read back with tailleEntière, the size becomes 10.
    f.taille = 10.5;
    ÉcritFormatCellule(e, f, {});
    FormeFormatCellule entière;
    entière.tailleEntière = true;
    {
        LectureEssai l(e.contenu());
        FormatCellule lu;
        ASSERT_TRUE(LitFormatCellule(l, &lu, entière, [](int) {}));
        EXPECT_EQ(lu.taille, 10.0);
    }
    QString abîmé = e.contenu();
    // Damages the size alone, leaving the properties before it readable, so the failure must come
    // at the sixth line.
    abîmé.replace(QStringLiteral("10.5"), QStringLiteral("grande"));
    LectureEssai l(abîmé);
    FormatCellule lu;
    // The callback updates lieu before each property is read, so the message names the one that
    // failed, here « le format, taille ».
    EXPECT_FALSE(LitFormatCellule(l, &lu, {}, [&](int p) { l.lieu = QStringLiteral("le format, ") + NomPropriétéFormat(p); }));
    EXPECT_EQ(s(l.erreur()),
              "Le fichier d'essai est endommagé : le format, taille n'est pas un nombre (« grande ») (ligne 6 du fichier).");
    EXPECT_EQ(lu, FormatCellule()); // rien n'est touché
}

// Un nom de police est fait de lettres : un caractère de contrôle (des octets nuls d'un
// fichier abîmé) le fait refuser, nommé ; les accents, les espaces et la ponctuation non.
TEST(FormatCelluleFichier, UnNomDePoliceÀCaractèresDeContrôleEstRefusé)
{
    struct Cas {
        const char* nom;
        QString police;
        QString attendu; // vide : le nom est lu tel quel
    };
    const QString refus = QStringLiteral("Le fichier d'essai est endommagé : le format, police tient un caractère de "
                                         "contrôle (U+%1), qu'aucun nom de police ne porte (ligne 5 du fichier).");
    // Refusal does not depend on where the control character sits or how many there are: one at
    // the end is enough, and a thousand give the same message. U+0081 shows that the upper control
    // range is covered as well as the codes below the space.
    const QList<Cas> cas = {
        {"nom ordinaire", QStringLiteral("MS Sans Serif"), {}},
        {"accents et ponctuation", QStringLiteral("Liberation Sans Narrow (Gras-Étroit), 2"), {}},
        {"mille octets nuls", QString(1000, QChar(0)), refus.arg(QStringLiteral("0000"))},
        {"un octet nul au bout", QStringLiteral("Arial") + QChar(0), refus.arg(QStringLiteral("0000"))},
        {"tabulation", QStringLiteral("Arial\tBlack"), refus.arg(QStringLiteral("0009"))},
        {"contrôle du haut de la page", QStringLiteral("Arial") + QChar(0x81), refus.arg(QStringLiteral("0081"))},
    };
    for (const Cas& c : cas) {
        FormatCellule f;
        f.police = c.police;
        ÉcritureSéquentielle e(ÉcritureSéquentielle::Forme::Texte);
        // Writing lets the control character through; the refusal comes from LitFormatCellule.
        ÉcritFormatCellule(e, f, {});
        LectureEssai l(e.contenu());
        FormatCellule lu;
        const bool ok =
            LitFormatCellule(l, &lu, {}, [&](int p) { l.lieu = QStringLiteral("le format, ") + NomPropriétéFormat(p); });
        // An empty attendu stands for an expected success, and the next check then compares the
        // name read with the name written.
        EXPECT_EQ(ok, c.attendu.isEmpty()) << c.nom;
        EXPECT_EQ(s(ok ? lu.police : l.erreur()), s(ok ? c.police : c.attendu)) << c.nom;
    }
}

} // namespace

} // namespace essai_lecture_verifiee
