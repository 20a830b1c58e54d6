/*
 * Pins down, character by character, the texts in which rooms, walls, openings, heating loops and
 * coordinate lists are kept. The tests compare what is written with a literal and often read it
 * back to recover the same values. Fields end with « - » in rooms and loops, « £ » divides walls,
 * room data and compositions, and « $ » ends each coordinate. A value holding its record's own
 * separator would shift the fields after it, so those writers refuse it through a Résultat, while
 * readers of whole records answer nullopt when the shape is wrong. PièceNeuve is the shared sample
 * room, and mur builds walls for the last tests.
 */
#include "core/enregistrement_boucle.h"
#include "core/enregistrement_paroi.h"
#include "core/enregistrement_piece.h"
#include "core/enregistrements.h"
#include "core/grille.h"
#include "core/liste_coordonnees.h"

#include <gtest/gtest.h>

namespace {

// Seventeen fields, each ended by « - », the last one included. Fields 6 to 9 hold one blank each,
// and field 17 holds four blanks, the mark of a distance not yet entered. The distances between
// tube and wall start at field 17, so a room with more of them simply has a longer record.
const QString PièceNeuve = QStringLiteral("4-1-Pièce 3-0.20-20- - - - -0-0-0.50-0.90-5.00-2-0-    -");

// RemplaceChamp edits the record in place. Each row starts again from the intact record, so one
// replacement never influences the next.
TEST(Enregistrements, ChampsLusEtRemplacésSurPlace)
{
    struct Cas {
        // Fields are counted from 1, which is why 0 is refused in the same way as 18, one past the
        // end.
        int k;
        QString valeur;
        QString attendu; // "" : refus
    };
    const QString pièce = PièceNeuve;
    // The new value may be longer or shorter than the old one: « 12 » in field 1 pushes the rest
    // along by one character. Emptying field 15 leaves « -- », so the field still exists and field
    // 16 keeps its number. Writing « -1 » would instead create an extra field and is refused.
    const Cas cas[] = {
        {2, QStringLiteral("3"), QStringLiteral("4-3-Pièce 3-0.20-20- - - - -0-0-0.50-0.90-5.00-2-0-    -")},
        {1, QStringLiteral("12"), QStringLiteral("12-1-Pièce 3-0.20-20- - - - -0-0-0.50-0.90-5.00-2-0-    -")},
        {15, QString(), QStringLiteral("4-1-Pièce 3-0.20-20- - - - -0-0-0.50-0.90-5.00--0-    -")},
        {16, QStringLiteral("12"), QStringLiteral("4-1-Pièce 3-0.20-20- - - - -0-0-0.50-0.90-5.00-2-12-    -")},
        {17, QStringLiteral("0.35"), QStringLiteral("4-1-Pièce 3-0.20-20- - - - -0-0-0.50-0.90-5.00-2-0-0.35-")},
        {15, QStringLiteral("-1"), QString()}, // indice de liste sans choix
        {18, QStringLiteral("1"), QString()},  // champ absent
        {0, QStringLiteral("1"), QString()},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.k);
        QString texte = pièce;
        const Résultat<> r = RemplaceChamp(texte, c.k, c.valeur);
        if (c.attendu.isEmpty()) {
            EXPECT_FALSE(r.réussi());
            // A refusal must leave the text exactly as it was, since the caller's own string is
            // being edited.
            EXPECT_EQ(texte, pièce);
        } else {
            EXPECT_TRUE(r.réussi());
            EXPECT_EQ(texte, c.attendu);
            EXPECT_EQ(Champ(texte, c.k), c.valeur);
        }
    }
    EXPECT_EQ(Champ(pièce, 3), QStringLiteral("Pièce 3"));
    EXPECT_EQ(Champ(pièce, 17), QStringLiteral("    "));
    EXPECT_EQ(Champ(pièce, 18), std::nullopt);
    EXPECT_EQ(NombreChamps(pièce), 17);
    // Partie does for « £ » what Champ does for « - »: it counts from 1 and answers nullopt past
    // the last part, which is different from an empty part.
    EXPECT_EQ(Partie(QStringLiteral("a£b£c"), 2), QStringLiteral("b"));
    EXPECT_EQ(Partie(QStringLiteral("a£b£c"), 4), std::nullopt);

    QString refusé = pièce;
    const Résultat<> r = RemplaceChamp(refusé, 5, QStringLiteral("-5"));
    ASSERT_FALSE(r.réussi());
    // The refusal carries both its reason and the number of the field at fault, along with a
    // message that is not empty.
    EXPECT_EQ(r.refus().motif, MotifRefus::SéparateurDansChamp);
    EXPECT_EQ(r.refus().champ, 5);
    EXPECT_FALSE(r.refus().message().isEmpty());
}

// The first two arguments are the number of sides and the room's number, the latter used only to
// build the name « Pièce 3 ».
TEST(Enregistrements, NouvellePièceAvecEtSansDéfauts)
{
    // With empty defaults, the record takes built-in values: 0.20 for the laying step, 20 for the
    // temperature, then 0.50, 0.90, 5.00 and 2 in fields 12 to 15.
    EXPECT_EQ(*NouvelEnregistrementPièce(4, 3, DéfautsParamétrage{}), PièceNeuve);

    // Every default differs from the built-in value it replaces, so one that was ignored or put in
    // the wrong field would show. The step goes to field 4, the temperature to field 5, and the
    // floor, ceiling, bridges and airtightness values to fields 12 to 15.
    DéfautsParamétrage d;
    d.DéfautTempérature = QStringLiteral("19");
    d.DéfautPasPose = QStringLiteral("0.15");
    d.DéfautTauPlancher = QStringLiteral("0.40");
    d.DéfautTauPlafond = QStringLiteral("0.80");
    d.DéfautPourcentagePonts = QStringLiteral("10");
    d.DéfautEtanchéité = QStringLiteral("3");
    d.DéfautTauMurExt = QStringLiteral("1"); // sans effet sur la pièce
    EXPECT_EQ(*NouvelEnregistrementPièce(4, 3, d),
              QStringLiteral("4-1-Pièce 3-0.15-19- - - - -0-0-0.40-0.80-10-3-0-    -"));

    // A negative temperature is refused because its minus sign is also the field separator. The
    // refusal names the temperature field, so the caller can tell which default to correct.
    d.DéfautTempérature = QStringLiteral("-5");
    const Résultat<QString> r = NouvelEnregistrementPièce(4, 3, d);
    ASSERT_FALSE(r.réussi());
    EXPECT_EQ(r.refus().champ, ChampPièce::Température);

    // La pièce neuve se relit champ par champ.
    const auto p = LitEnregistrementPièce(PièceNeuve);
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(p->NombreCôtés, QStringLiteral("4"));
    EXPECT_EQ(p->nom, QStringLiteral("Pièce 3"));
    EXPECT_EQ(p->étanchéité, QStringLiteral("2"));
    // A new room has a single blank distance even though it has four sides: the list of distances
    // need not match the number of sides.
    EXPECT_EQ(p->distances, QStringList{DistanceNonSaisie});
    // Three fields are too few for a room, so the reader gives nothing rather than a partly filled
    // structure.
    EXPECT_EQ(LitEnregistrementPièce(QStringLiteral("4-1-Pièce-")), std::nullopt);
}

// A distance takes exactly four characters, either digits with two decimals or four blanks when
// nothing was entered. That limits it to 9.99, and the writer refuses what does not fit instead of
// cutting it.
TEST(Enregistrements, DistancesTubeParoiDeQuatreCaractères)
{
    EnregistrementPièce p = *LitEnregistrementPièce(PièceNeuve);
    struct Cas {
        QString distance;
        QString écrit; // "" : refus
    };
    // Commas are accepted and missing decimals added. The limit applies after rounding: 9.996
    // would become 10.00, five characters long, so it is refused although it is below 10. An empty
    // text and four blanks both mean not entered and are written alike.
    const Cas cas[] = {
        {QStringLiteral("0.3"), QStringLiteral("0.30")},
        {QStringLiteral("0,25"), QStringLiteral("0.25")},
        {QStringLiteral("0"), QStringLiteral("0.00")},
        {QStringLiteral("9.99"), QStringLiteral("9.99")},
        {QStringLiteral(""), QStringLiteral("    ")},
        {QStringLiteral("    "), QStringLiteral("    ")},
        {QStringLiteral("10"), QString()},
        {QStringLiteral("9.996"), QString()},
        {QStringLiteral("-0.2"), QString()},
        {QStringLiteral("abc"), QString()},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.distance.toStdString());
        // The tested distance sits third among four, between valid ones. The distances start at
        // field 17, so it lands in field 19, and the whole record has 16 + 4 = 20 fields.
        p.distances = {QStringLiteral("0.20"), QStringLiteral("0.20"), c.distance,
                       QStringLiteral("0.20")};
        const Résultat<QString> r = ÉcritEnregistrementPièce(p);
        if (c.écrit.isEmpty()) {
            ASSERT_FALSE(r.réussi());
            EXPECT_EQ(r.refus().motif, MotifRefus::DistanceHorsChamp);
            EXPECT_EQ(r.refus().champ, 19);
        } else {
            ASSERT_TRUE(r.réussi());
            EXPECT_EQ(Champ(*r, 19), c.écrit);
            EXPECT_EQ(NombreChamps(*r), 20);
        }
    }
    // The double nearest to 1.255 lies slightly below it, so plain rounding to two decimals would
    // give 1.25. The expected 1.26 is the rounding of the decimal value as typed.
    EXPECT_EQ(*DistanceTubeEnTexte(1.255), QStringLiteral("1.26"));
    EXPECT_FALSE(DistanceTubeEnTexte(12).réussi());
}

// Le nom d'une pièce dans son enregistrement : un « - » tapé y est gardé en tiret
// demi-cadratin, un tiret demi-cadratin tapé y est marqué pour ne pas se relire en « - » ;
// chaque nom se relit tel qu'il a été tapé, et un nom écrit avant se relit comme avant.
TEST(Enregistrements, NomsDePièceRelusTelsQuTapés)
{
    const struct {
        QString tapé;
        QString écrit;
    } tapés[] = {
        {QStringLiteral("Séjour"), QStringLiteral("Séjour")},
        {QStringLiteral("Arrière-cuisine"), QStringLiteral("Arrière–cuisine")},
        {QStringLiteral("Séjour – sud"), QStringLiteral("Séjour \\– sud")},
        {QStringLiteral("Chambre 1 – côté jardin - étage"), QStringLiteral("Chambre 1 \\– côté jardin – étage")},
        {QStringLiteral("––"), QStringLiteral("\\–\\–")},
        {QStringLiteral("C:\\Plans\\-1"), QStringLiteral("C:\\Plans\\\\–1")},
        {QStringLiteral("a\\–b"), QStringLiteral("a\\\\\\–b")},
        {QStringLiteral("fin\\"), QStringLiteral("fin\\")},
        {QString(), QString()},
    };
    for (const auto& c : tapés) {
        const QString écrit = NomEnregistré(c.tapé);
        EXPECT_EQ(écrit, c.écrit) << c.tapé.toStdString();
        // This is what keeps a typed name from splitting the record: no raw separator may remain
        // once the name is encoded.
        EXPECT_FALSE(écrit.contains(SéparateurChamps)) << c.tapé.toStdString();
        EXPECT_EQ(NomMontré(écrit), c.tapé) << c.tapé.toStdString();
        // Dans son enregistrement, écrit puis relu.
        const std::optional<EnregistrementPièce> lu =
            LitEnregistrementPièce(QStringLiteral("4-1-%1-0.20-20- - - - -0-0-0.50-0.90-5.00-2-0-    -").arg(écrit));
        // Reading the name back through a complete record also shows that the fields around it
        // have kept their places.
        ASSERT_TRUE(lu) << c.tapé.toStdString();
        EXPECT_EQ(NomMontré(lu->nom), c.tapé);
    }
    // Écrits avant : le tiret demi-cadratin se relit « - », comme il se relisait.
    EXPECT_EQ(NomMontré(QStringLiteral("Arrière–cuisine")), QStringLiteral("Arrière-cuisine"));
    // An en dash without a mark is read as « - », wherever it stands in the name. Changing this
    // would alter the names in existing records.
    EXPECT_EQ(NomMontré(QStringLiteral("–Nord–Sud–")), QStringLiteral("-Nord-Sud-"));
    EXPECT_EQ(NomMontré(QStringLiteral("C:\\Plans\\")), QStringLiteral("C:\\Plans\\"));
}

// Un enregistrement de pièce dont un champ est démesuré (un nom de 40 000 caractères) : ce
// champ est coupé à la longueur d'un champ, le reste de l'enregistrement gardé.
TEST(Enregistrements, ChampsDePièceDémesurésCoupés)
{
    const QString long_ = QString(40000, u'a');
    const QString paire = QString::fromUtf8("\xF0\x9F\x98\x80");
    // Un nom dont la coupe tomberait au milieu d'une paire.
    const QString coupéEnPaire = QString(LongueurMaximaleChampPièce - 1, u'b') + paire + QStringLiteral("c");
    // The last column lists the fields that were cut, counted from 1. Without any separator, the
    // whole text is field 1. Text after the final « - » of a seventeen-field record counts as
    // field 18 and is cut like the others.
    const struct {
        const char* nom;
        QString enregistrement;
        QString attendu;
        QList<int> champs;
    } cas[] = {
        {"ordinaire", PièceNeuve, PièceNeuve, {}},
        {"nom démesuré", QStringLiteral("4-1-%1-0.20-20- - - - -0-0-0.50-0.90-5.00-2-0-    -").arg(long_),
         QStringLiteral("4-1-%1-0.20-20- - - - -0-0-0.50-0.90-5.00-2-0-    -")
             .arg(QString(LongueurMaximaleChampPièce, u'a')),
         {3}},
        {"nom coupé devant une paire",
         QStringLiteral("4-1-%1-0.20-20- - - - -0-0-0.50-0.90-5.00-2-0-    -").arg(coupéEnPaire),
         QStringLiteral("4-1-%1-0.20-20- - - - -0-0-0.50-0.90-5.00-2-0-    -")
             .arg(QString(LongueurMaximaleChampPièce - 1, u'b')),
         {3}},
        {"sans séparateur", long_, QString(LongueurMaximaleChampPièce, u'a'), {1}},
        {"reste démesuré", PièceNeuve + long_, PièceNeuve + QString(LongueurMaximaleChampPièce, u'a'), {18}},
    };
    for (const auto& c : cas) {
        QList<ChampPièceCoupé> coupés;
        EXPECT_EQ(CoupeChampsPièce(c.enregistrement, &coupés), c.attendu) << c.nom;
        QList<int> champs;
        for (const ChampPièceCoupé& coupé : coupés) {
            champs << coupé.champ;
            // The reported length is the one before the cut, otherwise it could not exceed the
            // maximum.
            EXPECT_GT(coupé.longueur, LongueurMaximaleChampPièce) << c.nom;
        }
        EXPECT_EQ(champs, c.champs) << c.nom;
    }
    // The list of cut fields is optional: a null pointer is accepted when only the shortened text
    // is wanted. The temperature checked below shows that the fields after the name survive the
    // cut.
    const std::optional<EnregistrementPièce> lu = LitEnregistrementPièce(
        CoupeChampsPièce(QStringLiteral("4-1-%1-0.20-20- - - - -0-0-0.50-0.90-5.00-2-0-    -").arg(long_), nullptr));
    ASSERT_TRUE(lu);
    EXPECT_EQ(lu->nom.size(), LongueurMaximaleChampPièce);
    EXPECT_EQ(lu->température, QStringLiteral("20"));
}

// Room data and compositions both use « £ » but not in the same way: the data has it only between
// its seven parts, whereas a composition has it at both ends.
TEST(Enregistrements, DonnéesEtCompositionsDePièce)
{
    const DonnéesPièce neuves = NouvellesDonnéesPièce(
        QStringLiteral("Bonne"), QStringLiteral("Ventilation simple flux : 15 m3/h"),
        QStringLiteral("Carrelage"));
    const QString texte = *ÉcritDonnéesPièce(neuves);
    EXPECT_EQ(texte, QStringLiteral("   £Bonne£Ventilation simple flux : 15 m3/h£Carrelage£   £   £     "));
    EXPECT_EQ(LitDonnéesPièce(texte), neuves);
    EXPECT_EQ(LitDonnéesPièce(QStringLiteral("1£2")), std::nullopt);
    // One « £ » inside a value would give eight parts instead of seven, so writing is refused.
    DonnéesPièce cassées = neuves;
    cassées.typePlancher = QStringLiteral("Parquet £");
    EXPECT_FALSE(ÉcritDonnéesPièce(cassées).réussi());

    // Only the first and last of the nine entries are filled, which shows that empty ones are
    // still written and keep their place. Each entry has three values: 9 x 3 = 27 values, each
    // followed by « £ », plus the leading one, make 28.
    CompositionPièce c;
    c[0] = {QStringLiteral("Sur terre-plein"), QStringLiteral("1"), QStringLiteral("12.50")};
    c[8] = {QStringLiteral("Sur local non chauffé"), QStringLiteral("0.8"), QStringLiteral("3")};
    const QString composition = *ÉcritComposition(c);
    EXPECT_EQ(composition.count(u'£'), 28);
    EXPECT_TRUE(composition.startsWith(QStringLiteral("£Sur terre-plein£1£12.50££££")));
    EXPECT_TRUE(composition.endsWith(QStringLiteral("£Sur local non chauffé£0.8£3£")));
    EXPECT_EQ(LitComposition(composition), c);
    // An empty text is not an empty composition: the reader expects the full set of separators.
    EXPECT_EQ(LitComposition(QString()), std::nullopt);
    c[4].tau = QStringLiteral("£");
    EXPECT_FALSE(ÉcritComposition(c).réussi());
}

// Covers a wall from its grid of openings to its text and back, then the renumbering of its parts
// and the shorter list that keeps only the openings in use.
TEST(Enregistrements, PartiesDeParoiEtBaies)
{
    // Row 0 is left out of the cells, so the data starts in row 1. Column 0 holds the name of the
    // opening and column 1 its quantity.
    Grille grille(LignesGrilleBaies, ColonnesGrilleBaies);
    grille.fixeTexte(1, 0, QStringLiteral("Fenêtre 120x100"));
    grille.fixeTexte(1, 1, QStringLiteral("2"));
    grille.fixeTexte(2, 0, QStringLiteral("Porte d'entrée"));
    grille.fixeTexte(2, 1, QStringLiteral("0"));
    grille.fixeTexte(3, 0, QStringLiteral("Porte-fenêtre"));
    grille.fixeTexte(3, 1, QStringLiteral("1"));

    PartieParoi p{7, QStringLiteral("Mur brique U=0.45"), QStringLiteral("2.50"),
                  QStringLiteral("2.50"), QStringLiteral("2.50"), QStringLiteral("1"),
                  CellulesBaies(grille)};
    ASSERT_EQ(p.cellules.size(), CellulesGrilleBaies);
    const QString partie = *ÉcritPartieParoi(p);
    // Six fixed fields and 490 cells, each ended by « £ », give 496. Empty cells are written too,
    // because the reader finds the next part by counting fields.
    EXPECT_EQ(partie.count(u'£'), 496);
    EXPECT_TRUE(partie.startsWith(QStringLiteral("7£Mur brique U=0.45£2.50£2.50£2.50£1£Fenêtre 120x100£2£")));
    EXPECT_TRUE(partie.endsWith(u'£'));

    PartieParoi haut = p;
    haut.typeParoi = QStringLiteral("Mur bois");
    const QString paroi = *ÉcritParoi({p, haut});
    // Parts follow one another with nothing added between them, so the order of the list is the
    // order in the text.
    EXPECT_EQ(paroi, partie + *ÉcritPartieParoi(haut));
    const auto lu = LitParoi(paroi);
    ASSERT_TRUE(lu.has_value());
    EXPECT_EQ(*lu, (QList<PartieParoi>{p, haut}));
    // Losing just the final « £ » makes the last part incomplete, and the whole wall is then
    // rejected. An empty text, by contrast, is a valid wall with no parts.
    EXPECT_EQ(LitParoi(paroi.chopped(1)), std::nullopt);
    EXPECT_EQ(LitParoi(QString()), QList<PartieParoi>{});

    // Renumérotation de toutes les têtes, sur une grille réduite aussi.
    const QString renuméroté = RenumérotéParoi(paroi, 12);
    // Going from 7 to 12 adds one character to each of the two heads, and nothing else changes
    // length.
    EXPECT_EQ(renuméroté.size(), paroi.size() + 2);
    const auto relu = LitParoi(renuméroté);
    ASSERT_TRUE(relu.has_value());
    EXPECT_EQ((*relu)[0].numéro, 12);
    EXPECT_EQ((*relu)[1].numéro, 12);
    EXPECT_EQ((*relu)[1].typeParoi, QStringLiteral("Mur bois"));
    // The last argument is the number of cells in each part. With 2 cells, a part has 6 + 2 = 8
    // fields, so the second head is field 9. A wrong count would overwrite some other field.
    EXPECT_EQ(RenumérotéParoi(QStringLiteral("5£A£1£1£1£1£x£y£5£B£1£1£1£1£z£t£"), 4, 2),
              QStringLiteral("4£A£1£1£1£1£x£y£4£B£1£1£1£1£z£t£"));
    EXPECT_EQ(RenumérotéParoi(QString(), 4), QString());
    // Un texte qui ne forme pas une partie entière garde au moins sa tête à jour.
    EXPECT_EQ(RenumérotéParoi(QStringLiteral("5£A£reste"), 4), QStringLiteral("4£A£reste"));

    p.hauteurMilieu = QStringLiteral("2£5");
    EXPECT_FALSE(ÉcritPartieParoi(p).réussi());

    // The second opening has a quantity of zero and the fourth is blank. Neither is written, so
    // reading the list back gives the first and third only, and positions in it do not match grid
    // rows.
    const QList<BaieParoi> baies{{QStringLiteral("Fenêtre 120x100"), QStringLiteral("2")},
                                 {QStringLiteral("Porte d'entrée"), QStringLiteral("0")},
                                 {QStringLiteral("Porte-fenêtre"), QStringLiteral("1")},
                                 {QString(), QString()}};
    const QString liste = *ÉcritListeBaies(baies);
    EXPECT_EQ(liste, QStringLiteral("Fenêtre 120x100£2£Porte-fenêtre£1£"));
    EXPECT_EQ(LitListeBaies(liste), (QList<BaieParoi>{baies[0], baies[2]}));
    EXPECT_EQ(*ÉcritListeBaies({}), QString());
    EXPECT_FALSE(ÉcritListeBaies({{QStringLiteral("Baie £"), QStringLiteral("1")}}).réussi());
}

// A loop record has a name, a type and a material number. Reading is lenient, with a missing or
// unusable material becoming 0, while writing is strict.
TEST(Enregistrements, BouclesDeChauffage)
{
    struct Cas {
        QString texte;
        EnregistrementBoucle attendu;
    };
    const Cas cas[] = {
        {QStringLiteral("Boucle 2-Automatique-3-"), {QStringLiteral("Boucle 2"), QStringLiteral("Automatique"), 3}},
        {QStringLiteral("Boucle 1-16x2-"), {QStringLiteral("Boucle 1"), QStringLiteral("16x2"), 0}},
        {QString(), {}},
        // Un matériau écrit à la main : sa partie entière, 0 hors des entiers.
        {QStringLiteral("Boucle 3-Automatique-2.7-"), {QStringLiteral("Boucle 3"), QStringLiteral("Automatique"), 2}},
        {QStringLiteral("Boucle 4-Automatique-1e11-"), {QStringLiteral("Boucle 4"), QStringLiteral("Automatique"), 0}},
        {QStringLiteral("Boucle 5-Automatique-1e300-"), {QStringLiteral("Boucle 5"), QStringLiteral("Automatique"), 0}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte.toStdString());
        EXPECT_EQ(LitEnregistrementBoucle(c.texte), c.attendu);
    }
    EXPECT_EQ(*ÉcritEnregistrementBoucle(cas[0].attendu), cas[0].texte);
    // A dash in the name and a negative material are refused for the same reason: both would put
    // an extra separator in the record.
    EXPECT_FALSE(ÉcritEnregistrementBoucle({QStringLiteral("Boucle-1"), QStringLiteral("Automatique"), 0}).réussi());
    EXPECT_FALSE(ÉcritEnregistrementBoucle({QStringLiteral("Boucle 1"), QStringLiteral("Automatique"), -1}).réussi());
}

// Writing uses the point whatever the machine's settings, and reading accepts both forms.
TEST(Enregistrements, ListesDeCoordonnéesÉcritesAvecLePointLuesAvecPointOuVirgule)
{
    // These values are exact in binary, so the lists can be compared for strict equality after the
    // round trip.
    const QList<double> valeurs{10, -20.5, 0.125, 1234.75};
    const QString liste = ÉcritListeCoordonnées(valeurs);
    EXPECT_EQ(liste, QStringLiteral("10$-20.5$0.125$1234.75$"));
    EXPECT_EQ(LitListeCoordonnées(liste), valeurs);
    EXPECT_EQ(NombreEntrées(liste), 4);

    // Une liste écrite sur une machine réglée avec la virgule.
    const QString virgules = QStringLiteral("10$-20,5$0,125$1234,75$");
    EXPECT_EQ(LitListeCoordonnées(virgules), valeurs);
    EXPECT_EQ(EntréeCoordonnée(virgules, 2), -20.5);
    // An entry past the end reads as 0, so a caller cannot tell it from a real zero without
    // checking NombreEntrées first.
    EXPECT_EQ(EntréeCoordonnée(virgules, 5), 0);

    EXPECT_EQ(LitListeCoordonnées(QString()), QList<double>{});
    // The 4 has no closing « $ », so it does not count as an entry.
    EXPECT_EQ(LitListeCoordonnées(QStringLiteral("3$4")), QList<double>{3});

    QString ajout;
    AjouteCoordonnée(ajout, 1.5);
    AjouteCoordonnée(ajout, 2);
    EXPECT_EQ(ajout, QStringLiteral("1.5$2$"));
}

// EntréesNumériques stops at the first entry it cannot use instead of skipping it or taking it as
// 0. The values returned are therefore the unbroken start of the list, and each keeps its original
// rank.
TEST(Enregistrements, EntréesNumériquesJusquÀLaPremièreIllisible)
{
    struct Cas {
        QString liste;
        QList<double> entrées;
    };
    const QList<Cas> cas = {
        {"10$-20,5$0.125$", {10, -20.5, 0.125}},
        {"", {}},
        {"$3$", {}},                  // une entrée vide arrête la lecture
        {"1$abc$3$", {1}},            // une entrée qui n'est pas un nombre aussi
        {"1$2x$3$", {1}},             // tout le texte de l'entrée doit être un nombre
        {"1$1e999$3$", {1}},          // un nombre infini ne se trace pas
        {"1$2$3", {1, 2}},            // un reste sans « $ » est ignoré
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.liste.toStdString());
        EXPECT_EQ(EntréesNumériques(c.liste), c.entrées);
    }
}

// A field exists only once its separator has been met. In « F£1 » the field is « F » and « 1 »
// goes to the remainder, while a leading « £ » gives an empty first field.
TEST(Enregistrements, ChampsTerminésEtReste)
{
    struct Cas {
        QString texte;
        QStringList champs;
        QString reste;
    };
    const QList<Cas> cas = {
        {"Fenêtre£2£Porte£1£", {"Fenêtre", "2", "Porte", "1"}, ""},
        {"F£1", {"F"}, "1"},
        {"£2£", {"", "2"}, ""},
        {"sans séparateur", {}, "sans séparateur"},
        {"", {}, ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte.toStdString());
        // The remainder starts with a marker text, so the test fails if the function leaves it
        // untouched when nothing is left over.
        QString reste = QStringLiteral("témoin");
        EXPECT_EQ(ChampsTerminés(c.texte, SéparateurParties, &reste), c.champs);
        EXPECT_EQ(reste, c.reste);
    }
}

// L'enregistrement du mur n° 7 en `parties` parties, écrit avec une grille des baies de
// `lignes` lignes ; `tête` remplace le numéro en tête du texte.
QString mur(int parties, int lignes, const QString& tête = QStringLiteral("7"))
{
    QString texte;
    for (int i = 0; i < parties; ++i) {
        PartieParoi p;
        p.numéro = 7;
        p.typeParoi = QStringLiteral("Mur, (0.40 W/m².K)");
        p.hauteurDébut = p.hauteurMilieu = p.hauteurFin = QStringLiteral("2.50");
        p.tau = QStringLiteral("1.00");
        // The heading row is not stored, so 50 rows of 10 columns give 49 x 10 = 490 cells. At
        // least two rows are needed, otherwise the next line would index an empty list.
        p.cellules = QStringList((lignes - 1) * ColonnesGrilleBaies);
        // Each part holds its own index in one cell, so that parts swapped or repeated by a reader
        // can be told apart.
        p.cellules[1] = QString::number(i);
        texte += *ÉcritPartieParoi(p);
    }
    // Dropping one character removes the number only because 7 is a single digit. The heads of the
    // later parts keep their 7.
    return texte.isEmpty() ? texte : tête + texte.mid(1);
}

} // namespace

// Le découpage d'un mur se lit dans son enregistrement, quelle que soit la taille de la
// grille des baies qui l'a écrit.
// Le U d'un texte de type de paroi : après la dernière « ( », la désignation pouvant porter
// les siennes ; le nombre de tête sans « ( ».
TEST(EnregistrementParoi, UDuTypeParoi)
{
    // Earlier brackets may hold numbers as well: the third text contains 16 and 3.15, yet its U is
    // 1.2, from the last bracket. A text with no usable number gives 0.
    const QList<std::pair<QString, double>> cas = {
        {QStringLiteral("Mur béton isolé, (0.36 W/m².K)"), 0.36},
        {QStringLiteral("Mur à ossature bois, laine minérale 145 mm (montants non comptés), (0.28 W/m².K)"), 0.28},
        {QStringLiteral("Plancher (dalle 16 cm) (R 3.15), (1.2 W/m².K)"), 1.2},
        {QStringLiteral("0.45"), 0.45},
        {QStringLiteral("Mur sans U"), 0},
        {QString(), 0},
    };
    for (const auto& [texte, u] : cas)
        EXPECT_DOUBLE_EQ(UDuTypeParoi(texte), u) << texte.toStdString();
}

TEST(EnregistrementParoi, DecoupageTireDeLEnregistrement)
{
    struct Cas {
        const char* nom;
        QString texte;
        std::optional<DécoupageParoi> attendu;
    };
    // The size of a part is deduced from the text alone: two parts of 290 cells make 2 x 296 = 592
    // fields. Five parts are accepted and seven refused here, although the current grid can still
    // explain seven in the next test. An empty text has a valid split into zero parts, unlike a
    // text that cannot be split.
    const Cas cas[] = {
        {"vide", QString(), DécoupageParoi{0, 0}},
        {"une partie", mur(1, 50), DécoupageParoi{1, 490}},
        {"trois parties", mur(3, 50), DécoupageParoi{3, 490}},
        {"cinq parties", mur(5, 50), DécoupageParoi{5, 490}},
        {"grille de 30 lignes", mur(2, 30), DécoupageParoi{2, 290}},
        {"grille de 80 lignes", mur(4, 80), DécoupageParoi{4, 790}},
        {"grille d'une ligne", mur(5, 2), DécoupageParoi{5, 10}},
        {"tête qui n'est pas un numéro", mur(1, 50, QStringLiteral("x")), std::nullopt},
        {"sept parties", mur(7, 50), std::nullopt},
        {"« £ » final perdu", mur(2, 50).chopped(1), std::nullopt},
        {"reste", mur(1, 50) + QStringLiteral("7£A£"), std::nullopt},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(DécoupageDeParoi(c.texte), c.attendu);
    }
    const QString trois = mur(3, 30);
    const QStringList parties = TextesPartiesParoi(trois, {3, 290});
    ASSERT_EQ(parties.size(), 3);
    // Joined again, the pieces give back the original text, so nothing is lost or repeated at the
    // cuts.
    EXPECT_EQ(parties.join(QString()), trois);
    for (const QString& p : parties)
        EXPECT_EQ(p.count(SéparateurParties), 296);
}

// Les parties d'un mur se lisent d'abord avec la grille des baies du moment, sinon avec le
// découpage tiré de l'enregistrement, chaque partie portant le numéro du mur.
TEST(EnregistrementParoi, PartiesDuMurSelonLaGrilleOuLEnregistrement)
{
    struct Cas {
        const char* nom;
        QString texte;
        int numéro;
        int lignesBaies;
        std::optional<DécoupageParoi> attendu; // parties et cellules lues
    };
    // Seven fields leave a single cell after the six fixed ones, which is less than a row of ten.
    const QString abîmé = QStringLiteral("7£Plâtre£2.50£2.50£2.50£0.20£x£");
    QString centMille;
    for (int i = 1; i <= 100000; ++i)
        centMille += QString::number(i) + SéparateurParties;
    // With a grid of 30 rows a part would take 296 fields, but the wall of three parts has 3 x 496
    // = 1488, not a multiple, so the split comes from the record. Seven parts make 3472 = 7 x 496
    // and fit the current grid directly. One number too many gives 497 fields, which leaves 491
    // cells, not whole rows.
    const Cas cas[] = {
        {"vide", QString(), 7, LignesGrilleBaies, DécoupageParoi{0, 0}},
        {"grille du moment", mur(2, 50), 7, LignesGrilleBaies, DécoupageParoi{2, 490}},
        {"grille plus petite que celle du mur", mur(3, 50), 7, 30, DécoupageParoi{3, 490}},
        {"mur d'une grille de 30 lignes", mur(2, 30), 7, LignesGrilleBaies, DécoupageParoi{2, 290}},
        {"sept parties de la grille du moment", mur(7, 50), 7, LignesGrilleBaies, DécoupageParoi{7, 490}},
        {"tête d'un autre mur", mur(2, 30), 8, LignesGrilleBaies, std::nullopt},
        {"pas de ligne entière de baies", abîmé, 7, LignesGrilleBaies, std::nullopt},
        {"« £ » final perdu", mur(2, 30).chopped(1), 7, LignesGrilleBaies, std::nullopt},
        {"six champs sans cellule", QStringLiteral("7£Plâtre£2.50£2.50£2.50£0.20£"), 7, LignesGrilleBaies,
         std::nullopt},
        {"cent mille nombres", centMille, 7, LignesGrilleBaies, std::nullopt},
        {"un numéro de trop", QStringLiteral("7£") + mur(1, 50), 7, LignesGrilleBaies, std::nullopt},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const std::optional<QList<PartieParoi>> parties = PartiesDuMur(c.texte, c.numéro, c.lignesBaies);
        ASSERT_EQ(parties.has_value(), c.attendu.has_value());
        // La même réponse sans faire les parties.
        EXPECT_EQ(ParoiSeDécoupe(c.texte, c.numéro, c.lignesBaies), c.attendu.has_value());
        if (!parties)
            continue;
        EXPECT_EQ(parties->size(), c.attendu->parties);
        for (const PartieParoi& p : *parties) {
            EXPECT_EQ(p.numéro, c.numéro);
            EXPECT_EQ(p.cellules.size(), c.attendu->cellules);
        }
        // Writing the parts again must give the same text, whichever grid size was used to read
        // them.
        EXPECT_EQ(*ÉcritParoi(*parties), c.texte) << "relu tel qu'il a été écrit";
    }
}
