/*
 * Exercises the rotated label Obliquo from the outside: its setters, its two kinds of property
 * bag, the picture it draws, the signals it sends and the Qt Designer plugin that creates it. A
 * typical test fixes the font of a parent, builds a label under it, changes it through the fixe
 * setters, then reads back properties, size or the pixels of image(). The pixel helpers take white
 * as the absence of ink, so a drawing test must set a white background before using them. Expected
 * text sizes are derived from QFontMetrics, and refusals are judged by comparing the label with a
 * state captured beforehand.
 */
#include "rotlabel/ui/designer/greffon_obliquo.h"
#include "rotlabel/placement_etiquette.h"
#include "rotlabel/sac_proprietes.h"
#include "rotlabel/ui/obliquo.h"

#include "commun/impression_qt.h"

#include <QDir>
#include <QFontMetrics>
#include <QMetaProperty>
#include <QPluginLoader>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr int Blanc = 0xFFFFFF;
// Property colours and image pixels have opposite byte orders: Rouge, given to a setter as
// 0x0000FF, is looked for in the image as 0xFF0000, and Bleu the other way round. Blanc reads the
// same both ways.
constexpr int Rouge = 0x0000FF; // &HBBGGRR
constexpr int Bleu = 0xFF0000;

QFont PoliceEssai()
{
    QFont f(QStringLiteral("DejaVu Sans"));
    // A size in pixels rather than points keeps the measurements independent of the screen
    // resolution.
    f.setPixelSize(14);
    return f;
}

// Toutes les propriétés gardées, pour comparer deux étiquettes.
QVariantMap Propriétés(const Obliquo& o)
{
    QVariantMap m;
    const QMetaObject* méta = o.metaObject();
    // Starting at propertyOffset() skips what QWidget and QObject declare, so geometry or object
    // name cannot make two equivalent labels differ.
    for (int i = méta->propertyOffset(); i < méta->propertyCount(); ++i) {
        const QMetaProperty p = méta->property(i);
        // Properties declared as not stored are left out: a window identifier, for example,
        // differs between two live widgets and would defeat any comparison.
        if (p.isStored())
            m.insert(QString::fromLatin1(p.name()), p.read(&o));
    }
    return m;
}

// Rectangle des pixels de la couleur donnée (0xRRGGBB).
QRect Encre(const QImage& im, QRgb couleur)
{
    // Uniting with a null rectangle gives the other rectangle, so the first match sets the box and
    // later ones enlarge it. With no match the result stays empty, which callers must test before
    // using its edges.
    QRect r;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x)
            if ((im.pixel(x, y) & 0xFFFFFF) == couleur)
                r |= QRect(x, y, 1, 1);
    return r;
}

// Pixels encrés (autres que le fond blanc) de la zone.
int Encrés(const QImage& im, const QRect& zone)
{
    int n = 0;
    // QRect::bottom() and right() are the last row and column inside the rectangle, hence the <=
    // bounds: a zone with top 0 and height 4 covers rows 0 to 3. Positions outside the image count
    // as zero, so a zone may overhang it.
    for (int y = zone.top(); y <= zone.bottom(); ++y)
        for (int x = zone.left(); x <= zone.right(); ++x)
            n += im.valid(x, y) && (im.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
    return n;
}

// Rectangle des pixels encrés (autres que le fond blanc).
QRect BoîteEncrée(const QImage& im)
{
    // Unlike Encre, which wants one exact colour, this also takes in the blended pixels at the
    // edges of smoothed glyphs.
    QRect r;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x)
            if ((im.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                r |= QRect(x, y, 1, 1);
    return r;
}

int Compte(const QImage& im, QRgb couleur, const QRect& zone)
{
    int n = 0;
    for (int y = zone.top(); y <= zone.bottom(); ++y)
        for (int x = zone.left(); x <= zone.right(); ++x)
            n += im.valid(x, y) && (im.pixel(x, y) & 0xFFFFFF) == couleur;
    return n;
}

TEST(Obliquo, EtiquetteNouvelle)
{
    QWidget parent;
    parent.setFont(PoliceEssai());
    Obliquo o(&parent);
    EXPECT_EQ(o.Caption(), QStringLiteral("LabelAngle"));
    EXPECT_TRUE(o.AutoRedraw());
    EXPECT_EQ(o.BackStyle(), Obliquo::Opaque);
    EXPECT_EQ(o.BorderStyle(), Obliquo::None);
    // System colours have their top bit set and are therefore negative as int: 0x8000000F reads as
    // -2147483633. The cast compares the bit patterns instead.
    EXPECT_EQ(quint32(o.BackColor()), 0x8000000Fu);
    EXPECT_EQ(quint32(o.ForeColor()), 0x80000012u);
    EXPECT_EQ(o.ForeColorBis(), 0);
    EXPECT_EQ(o.EpaisseurEdge(), 0);
    EXPECT_FALSE(o.ContourText());
    EXPECT_EQ(o.AngleRotate(), 0);
    // La police du parent ; la taille du texte horizontal, plus 5 sur 6 pixels.
    EXPECT_EQ(o.Font(), parent.font());
    const QFontMetrics m(parent.font());
    EXPECT_EQ(o.size(), QSize(m.horizontalAdvance(QStringLiteral("LabelAngle")) + 5, m.height() + 6));
    EXPECT_EQ(o.policeÉtiquette().hauteur, m.height());
    EXPECT_EQ(o.policeÉtiquette().nom, parent.font().family());
    // Les couleurs du système suivent la palette.
    EXPECT_EQ(o.couleurAffichée(o.BackColor()), o.palette().color(QPalette::Button));
    EXPECT_EQ(o.couleurAffichée(o.ForeColor()), o.palette().color(QPalette::ButtonText));
    EXPECT_EQ(o.couleurAffichée(Rouge), QColor(255, 0, 0));
    // L'identifiant de fenêtre se lit et ne s'écrit pas.
    const QMetaProperty hWnd = o.metaObject()->property(o.metaObject()->indexOfProperty("hWnd"));
    EXPECT_FALSE(hWnd.isWritable());
    EXPECT_NE(o.hWnd(), 0u);
}

TEST(Obliquo, SacVideDonneUnFondTransparent)
{
    QWidget parent;
    parent.setFont(PoliceEssai());
    Obliquo o(&parent);
    // These three properties are moved away from their defaults first, so that a read which merely
    // skipped missing keys would be caught: an absent key must bring back the default, not keep
    // the current value.
    o.fixeCaption(QStringLiteral("autre"));
    o.fixeAngleRotate(30);
    o.fixeEpaisseurEdge(4);
    QString erreur;
    ASSERT_TRUE(o.litPropriétés(SacVariantes(), &erreur)) << erreur.toStdString();
    EXPECT_TRUE(o.AutoRedraw());
    EXPECT_EQ(quint32(o.BackColor()), 0x8000000Fu);
    EXPECT_EQ(o.BackStyle(), Obliquo::Transparent); // une étiquette nouvelle est opaque
    EXPECT_EQ(o.BorderStyle(), Obliquo::None);
    EXPECT_EQ(o.Font().toString(), parent.font().toString());
    EXPECT_EQ(o.AngleRotate(), 0);
    EXPECT_EQ(o.Caption(), QStringLiteral("LabelAngle"));
    EXPECT_EQ(quint32(o.ForeColor()), 0x80000012u);
    EXPECT_EQ(o.ForeColorBis(), 0);
    EXPECT_EQ(o.EpaisseurEdge(), 0);
    EXPECT_FALSE(o.ContourText());
}

// Chaque clé, avec une valeur autre que son défaut puis avec son défaut, passe par les
// deux sacs et revient à l'identique.
TEST(Obliquo, ProprietesAllerRetourParLesDeuxSacs)
{
    QWidget parent;
    parent.setFont(PoliceEssai());
    QFont autrePolice(QStringLiteral("DejaVu Serif"));
    autrePolice.setPixelSize(20);
    autrePolice.setItalic(true);

    // The table holds one setter sequence per pass. The second lambda refers to autrePolice by
    // reference, which holds because both are run before the test ends.
    const std::function<void(Obliquo&)> réglages[] = {
        [](Obliquo&) {}, // une étiquette nouvelle
        [&](Obliquo& o) {
            o.fixeAutoRedraw(false);
            o.fixeBackColor(Bleu);
            o.fixeBackStyle(Obliquo::Transparent);
            o.fixeBorderStyle(Obliquo::FixedSingle);
            o.fixeFont(autrePolice);
            // This is the lowest angle accepted; one degree less is turned down in the test of
            // refused values.
            o.fixeAngleRotate(-3276);
            // The accents, comma and straight quotes are the characters that JSON or an INI file
            // has to encode or escape, so a lossy writer would show up here.
            o.fixeCaption(QStringLiteral("Séjour « 1 », \"nord\""));
            o.fixeForeColor(Rouge);
            // A system colour goes through the bags as a negative number, so the sign has to
            // survive both formats.
            o.fixeForeColorBis(int(0x80000008u));
            o.fixeEpaisseurEdge(-7);
            o.fixeContourText(true);
        },
    };
    for (const auto& règle : réglages) {
        Obliquo source(&parent);
        règle(source);
        const QVariantMap attendu = Propriétés(source);

        // Table de valeurs, écrite et relue en JSON.
        SacVariantes sac;
        source.écritPropriétés(sac);
        const auto relu = SacVariantes::depuisJson(sac.versJson());
        // The result is dereferenced just below, so the test must stop here if the JSON could not
        // be read back.
        ASSERT_TRUE(relu);
        Obliquo cibleJson(&parent);
        QString erreur;
        ASSERT_TRUE(cibleJson.litPropriétés(*relu, &erreur)) << erreur.toStdString();
        EXPECT_EQ(Propriétés(cibleJson), attendu);

        // QSettings dans un fichier.
        QTemporaryDir dossier;
        // The directory is new on each pass, so keys written for the previous label cannot be
        // picked up by this one.
        const QString fichier = dossier.filePath(QStringLiteral("formulaire.ini"));
        {
            // The inner block ends the life of the writing QSettings, whose destructor flushes
            // pending changes to the file, before the reading one is opened on the same path.
            QSettings réglagesÉcrits(fichier, QSettings::IniFormat);
            // The name given here must be the one used for reading below.
            SacRéglages sacÉcrit(réglagesÉcrits, QStringLiteral("Obliquo1"));
            source.écritPropriétés(sacÉcrit);
        }
        QSettings réglagesLus(fichier, QSettings::IniFormat);
        Obliquo cibleRéglages(&parent);
        ASSERT_TRUE(cibleRéglages.litPropriétés(SacRéglages(réglagesLus, QStringLiteral("Obliquo1")), &erreur))
            << erreur.toStdString();
        EXPECT_EQ(Propriétés(cibleRéglages), attendu);
    }

    // Les valeurs égales au défaut ne sont pas écrites : une étiquette nouvelle n'écrit
    // que son fond opaque.
    Obliquo nouvelle(&parent);
    SacVariantes sac;
    nouvelle.écritPropriétés(sac);
    // BackStyle is written because a missing key reads back as transparent, while a new label is
    // opaque: left out, the label would change its background after a save and a load.
    EXPECT_EQ(sac.valeurs().keys(), QStringList{QStringLiteral("BackStyle")});
}

TEST(Obliquo, ValeursRefuseesLaissentLEtiquetteInchangee)
{
    QWidget parent;
    parent.setFont(PoliceEssai());
    Obliquo o(&parent);
    o.fixeAngleRotate(45);
    o.fixeEpaisseurEdge(2);
    const QVariantMap avant = Propriétés(o);
    const PoliceÉtiquette policeAvant = o.policeÉtiquette();
    // A QImage gets another cache key when its content is altered or when a different image
    // replaces it, so an equal key at the end shows that no refused value caused a redraw.
    const qint64 imageAvant = o.image().cacheKey();
    QSignalSpy signalés(&o, &Obliquo::ProprieteModifiee);

    EXPECT_FALSE(o.fixeAngleRotate(3277));
    EXPECT_FALSE(o.fixeAngleRotate(-3277));
    EXPECT_FALSE(o.fixeEpaisseurEdge(1001));
    // The smallest int has no positive counterpart, so a range check made through the absolute
    // value would overflow on it.
    EXPECT_FALSE(o.fixeEpaisseurEdge(std::numeric_limits<int>::min()));
    EXPECT_FALSE(o.fixeBackStyle(2));
    EXPECT_FALSE(o.fixeBorderStyle(-1));
    // setProperty can report success as soon as the property exists and the type converts, even
    // though the setter refuses the value. The failure looked for is therefore success together
    // with the value 5000 actually kept.
    EXPECT_FALSE(o.setProperty("AngleRotate", 5000) && o.AngleRotate() == 5000);

    // Dans un sac : la lecture s'arrête avant de garder quoi que ce soit.
    struct Cas {
        QVariantMap valeurs;
        QString erreur;
    };
    // In the first case a valid Caption accompanies a bad angle: if properties were applied one by
    // one, « lu » would remain on the label. The other cases hold a single bad value each,
    // covering numbers out of range, text that is no number, a value beyond 32 bits, and a list,
    // which has no text form and so appears as empty quotes in the message.
    const QList<Cas> cas = {
        {{{QStringLiteral("Caption"), QStringLiteral("lu")}, {QStringLiteral("AngleRotate"), 5000}},
         QStringLiteral("La propriété « AngleRotate » de l'étiquette ne peut pas valoir « 5000 » : il faut un "
                        "entier de -3276 à 3276.")},
        {{{QStringLiteral("EpaisseurEdge"), 2147483647}},
         QStringLiteral("La propriété « EpaisseurEdge » de l'étiquette ne peut pas valoir « 2147483647 » : il faut "
                        "un entier de -1000 à 1000.")},
        {{{QStringLiteral("AngleRotate"), QStringLiteral("quarante")}},
         QStringLiteral("La propriété « AngleRotate » de l'étiquette ne peut pas valoir « quarante » : il faut un "
                        "entier de -3276 à 3276.")},
        {{{QStringLiteral("BackStyle"), 3}},
         QStringLiteral("La propriété « BackStyle » de l'étiquette ne peut pas valoir « 3 » : il faut 0 "
                        "(transparent) ou 1 (opaque).")},
        {{{QStringLiteral("AutoRedraw"), QStringLiteral("peut-être")}},
         QStringLiteral("La propriété « AutoRedraw » de l'étiquette ne peut pas valoir « peut-être » : il faut un "
                        "booléen (vrai ou faux, 1 ou 0).")},
        {{{QStringLiteral("ForeColor"), 1e12}},
         QStringLiteral("La propriété « ForeColor » de l'étiquette ne peut pas valoir « 1e+12 » : il faut "
                        "une couleur sur 32 bits.")},
        {{{QStringLiteral("Caption"), QVariantList{1}}},
         QStringLiteral("La propriété « Caption » de l'étiquette ne peut pas valoir «  » : il faut un texte.")},
    };
    for (const Cas& c : cas) {
        QString erreur;
        EXPECT_FALSE(o.litPropriétés(SacVariantes(c.valeurs), &erreur));
        EXPECT_EQ(erreur, c.erreur);
    }

    // The comparison comes after the whole series, so a trace left by any one of the refused
    // setters or bags would be seen here.
    EXPECT_EQ(Propriétés(o), avant);
    EXPECT_EQ(o.policeÉtiquette(), policeAvant);
    EXPECT_EQ(o.image().cacheKey(), imageAvant);
    EXPECT_EQ(signalés.count(), 0);
}

TEST(Obliquo, AffectationsSignaleesEtRedessinees)
{
    QWidget parent;
    parent.setFont(PoliceEssai());
    Obliquo o(&parent);
    QSignalSpy signalés(&o, &Obliquo::ProprieteModifiee);
    QSignalSpy angle(&o, &Obliquo::AngleRotateModifie);

    // Même valeur : signalée et redessinée quand même.
    qint64 image = o.image().cacheKey();
    EXPECT_TRUE(o.fixeAngleRotate(0));
    EXPECT_EQ(angle.count(), 1);
    EXPECT_NE(o.image().cacheKey(), image);

    // La bordure ne redessine pas le texte.
    image = o.image().cacheKey();
    o.fixeBorderStyle(Obliquo::FixedSingle);
    EXPECT_EQ(o.image().cacheKey(), image);

    // Change suit le redessin du nouveau texte, même quand le texte ne change pas.
    QList<QSize> tailleAuChangement;
    QObject::connect(&o, &Obliquo::Change, [&] { tailleAuChangement << o.size(); });
    o.fixeCaption(QStringLiteral("Un texte bien plus long que le premier"));
    o.fixeCaption(o.Caption());
    ASSERT_EQ(tailleAuChangement.size(), 2);
    // The slot recorded the size at the moment of the signal. Had Change been sent before the
    // redraw, the first entry would hold the size of the shorter, earlier text.
    EXPECT_EQ(tailleAuChangement[0], o.size());

    QStringList noms;
    for (const auto& a : signalés)
        noms << a.at(0).toString();
    // The spy has been listening since the start, so this gives one name per assignment in call
    // order, including those that set the value already present.
    EXPECT_EQ(noms, (QStringList{QStringLiteral("AngleRotate"), QStringLiteral("BorderStyle"),
                                 QStringLiteral("Caption"), QStringLiteral("Caption")}));

    // Un nouveau texte sans nouvelle police garde la hauteur et la largeur moyenne
    // mesurées sur l'ancien.
    const PoliceÉtiquette police = o.policeÉtiquette();
    o.fixeCaption(QStringLiteral("iii"));
    EXPECT_EQ(o.policeÉtiquette(), police);
    // Une police affectée les mesure de nouveau.
    o.fixeFont(o.Font());
    // Adding 1, the integer half of 3 characters, before dividing rounds the mean width to the
    // nearest pixel: an advance of 10 gives 11 / 3 = 3, and an advance of 11 gives 12 / 3 = 4.
    EXPECT_EQ(o.policeÉtiquette().largeur, (QFontMetrics(o.Font()).horizontalAdvance(QStringLiteral("iii")) + 1) / 3);

    // Un texte vide : largeur 0, l'étiquette prend la hauteur de la police.
    o.fixeCaption(QString());
    o.fixeFont(o.Font());
    // A mean over zero characters has no value, so the empty text needs its own result, 0, instead
    // of a division.
    EXPECT_EQ(o.policeÉtiquette().largeur, 0);
    EXPECT_EQ(o.size(), QSize(5, QFontMetrics(o.Font()).height() + 6));

    // 400° : l'échappement gardé redevient 400 ; −90° devient 2700.
    o.fixeAngleRotate(400);
    // The escapement is in tenths of a degree, brought into one turn of 3600: 400 * 10 = 4000,
    // less 3600, leaves 400, and -90 * 10 = -900, plus 3600, gives 2700.
    EXPECT_EQ(o.policeÉtiquette().échappement, 400);
    o.fixeAngleRotate(-90);
    EXPECT_EQ(o.policeÉtiquette().échappement, 2700);
}

TEST(Obliquo, TailleAuTexteOuTailleGardee)
{
    QWidget parent;
    parent.setFont(PoliceEssai());
    Obliquo o(&parent);
    parent.show(); // un redimensionnement n'arrive à l'étiquette que lorsqu'elle est montrée
    o.fixeAngleRotate(90);
    const QFontMetrics m(o.Font());
    const int cx = m.horizontalAdvance(o.Caption()), cy = m.height();
    // At 90° the text's width and height change places, but the margins do not turn with it: 5
    // pixels still go to the width and 6 to the height.
    EXPECT_EQ(o.size(), QSize(cy + 5, cx + 6));
    // Redimensionnée par le conteneur, l'étiquette reprend la taille de son texte.
    o.resize(300, 40);
    EXPECT_EQ(o.size(), QSize(cy + 5, cx + 6));
    // Sans ajustement, la taille reste et le texte est coupé.
    o.fixeAutoRedraw(false);
    o.resize(40, 30);
    EXPECT_EQ(o.size(), QSize(40, 30));
    o.fixeAngleRotate(0);
    EXPECT_EQ(o.size(), QSize(40, 30));
    // With adjustment off, the image follows the widget's size instead of the text's, which is why
    // the text gets cut.
    EXPECT_EQ(o.image().size(), QSize(40, 30));
    // Le dessin à l'écran ne change pas la taille.
    o.fixeAutoRedraw(true);
    // The size is read after AutoRedraw is turned back on, so that nothing but the painting lies
    // between the two readings.
    const QSize taille = o.size();
    // grab() sends the widget through its paint code into a pixmap, without needing anything
    // visible on screen.
    o.grab();
    EXPECT_EQ(o.size(), taille);
}

// Un texte lourd à gauche (« WWW… ») : l'encre du texte tourné est du côté où il commence.
TEST(Obliquo, DessinDesQuatreQuadrants)
{
    QWidget parent;
    parent.setFont(PoliceEssai());
    struct Cas {
        int angle;
        const char* fichier;
        std::function<bool(const QImage&, const QRect&)> début; // le début du texte est là
    };
    // The second half starts at the centre and is one pixel wider, so no column is missed whatever
    // the parity: for columns 0 to 9 the halves are 0 to 4 and 4 to 9, for columns 0 to 10 they
    // are 0 to 4 and 5 to 10. The shared column can only favour the second half.
    const auto moitiéGauche = [](const QImage& im, const QRect& r) {
        return Encrés(im, QRect(r.left(), r.top(), r.width() / 2, r.height()))
            > Encrés(im, QRect(r.center().x(), r.top(), r.width() / 2 + 1, r.height()));
    };
    // Rows grow downwards, so the half starting at the centre is the lower one, where a text
    // climbing at 90° begins.
    const auto moitiéBasse = [](const QImage& im, const QRect& r) {
        return Encrés(im, QRect(r.left(), r.center().y(), r.width(), r.height() / 2 + 1))
            > Encrés(im, QRect(r.left(), r.top(), r.width(), r.height() / 2));
    };
    // The opposite directions reuse the same two measures negated: at 180° the text begins on the
    // right, at 270° at the top.
    const QList<Cas> cas = {
        {0, "obliquo-0.png", moitiéGauche},
        {90, "obliquo-90.png", moitiéBasse},
        {180, "obliquo-180.png", [&](const QImage& im, const QRect& r) { return !moitiéGauche(im, r); }},
        {270, "obliquo-270.png", [&](const QImage& im, const QRect& r) { return !moitiéBasse(im, r); }},
    };
    // QImage::save does not create missing directories.
    QDir().mkpath(QStringLiteral(OMBRELIS_ARTEFACTS));
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.angle);
        Obliquo o(&parent);
        // BoîteEncrée and Encrés count whatever is not white, so another background would make the
        // whole image pass for ink.
        o.fixeBackColor(Blanc);
        o.fixeForeColor(Rouge);
        o.fixeCaption(QStringLiteral("WWWW...."));
        o.fixeAngleRotate(c.angle);
        const QImage& im = o.image();
        im.save(QStringLiteral(OMBRELIS_ARTEFACTS "/") + QString::fromLatin1(c.fichier));

        const QFontMetrics m(o.Font());
        const int cx = m.horizontalAdvance(o.Caption()), h = o.policeÉtiquette().hauteur;
        // The angle goes in as tenths of a degree, 90 becoming 900. The starting point obtained
        // here is checked for the three turned texts, while the horizontal case relies on its
        // fixed start instead.
        const PlacementÉtiquette p = PlaceÉtiquette(c.angle * 10, cx, m.height(), h);
        const QRect encre = BoîteEncrée(im);
        ASSERT_FALSE(encre.isEmpty());
        // La cellule de texte tournée part du point de départ, dans le sens de l'angle.
        switch (c.angle) {
        case 0: // vers la droite depuis (2, −2) : le haut de la cellule est coupé
            EXPECT_GE(encre.left(), 2);
            EXPECT_LE(encre.right(), 2 + cx);
            // The cell starts at y = -2 and is h high, so it ends at h - 2.
            EXPECT_LE(encre.bottom(), h - 2);
            // Eight characters in a row are far longer than they are high; this ratio, reversed
            // for 90°, tells a turned text from one that was merely moved.
            EXPECT_GT(encre.width(), 3 * encre.height());
            break;
        case 90: // vers le haut depuis (0, W)
            EXPECT_EQ(p.départ, QPoint(0, cx));
            EXPECT_LE(encre.bottom(), cx);
            EXPECT_LE(encre.right(), h);
            EXPECT_GT(encre.height(), 3 * encre.width());
            break;
        case 180: // vers la gauche depuis (W, h + 2), tête en bas
            EXPECT_EQ(p.départ, QPoint(cx, h + 2));
            EXPECT_LE(encre.right(), cx);
            // Upside down, the cell rises from its start: h + 2 less its height h leaves 2 as the
            // upper limit.
            EXPECT_GE(encre.top(), 2);
            EXPECT_LE(encre.bottom(), h + 2);
            break;
        case 270: // vers le bas depuis (h, 2)
            EXPECT_EQ(p.départ, QPoint(h, 2));
            EXPECT_GE(encre.top(), 2);
            // Going down, the cell extends to the left of its start, so x = h is its right edge.
            EXPECT_LE(encre.right(), h);
            EXPECT_LE(encre.bottom(), 2 + cx);
            break;
        }
        EXPECT_TRUE(c.début(im, encre));
        // Hors du texte, le fond.
        EXPECT_EQ(im.pixel(o.width() - 1, o.height() - 1) & 0xFFFFFF, 0xFFFFFFu);
    }
}

TEST(Obliquo, CopiesDecaleesEtFondTransparent)
{
    QWidget parent;
    parent.setFont(PoliceEssai());
    Obliquo o(&parent);
    o.fixeBackColor(Blanc);
    o.fixeForeColor(Rouge);
    o.fixeForeColorBis(Bleu);
    o.fixeCaption(QStringLiteral("HHHH"));

    // Une seule copie, exactement sous le texte : rien de bleu ne se voit.
    const QRect tout = o.rect();
    EXPECT_EQ(Compte(o.image(), 0x0000FF, tout), 0);
    // Trois pixels vers le bas à droite : le bleu dépasse du rouge de ce côté.
    o.fixeEpaisseurEdge(3);
    // The red text is drawn over the blue copies, so the blue box covers only what sticks out from
    // under it.
    const QRect rouge = Encre(o.image(), 0xFF0000), bleu = Encre(o.image(), 0x0000FF);
    ASSERT_FALSE(bleu.isEmpty());
    // The copy has the same shape moved by (3, 3), so its last column and last row lie beyond the
    // red and remain visible, which makes this equality exact.
    EXPECT_EQ(bleu.bottomRight(), rouge.bottomRight() + QPoint(3, 3));
    EXPECT_GE(bleu.left(), rouge.left());
    // Des deux côtés : le bleu dépasse aussi vers le haut à gauche.
    o.fixeContourText(true);
    const QRect bleu2 = Encre(o.image(), 0x0000FF);
    EXPECT_LT(bleu2.left(), rouge.left());

    // Fond transparent et texte de la couleur du fond : seules les copies se voient et
    // reçoivent la souris.
    o.fixeBackStyle(Obliquo::Transparent);
    o.fixeForeColor(Blanc);
    const QImage& im = o.image();
    // Qt neither shows nor sends mouse events to the part of a widget outside its mask, so this
    // region decides both what is seen and what can be clicked.
    const QRegion masque = o.mask();
    int bleus = 0, masqués = 0;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x) {
            const bool estBleu = (im.pixel(x, y) & 0xFFFFFF) == 0x0000FF;
            bleus += estBleu;
            masqués += masque.contains(QPoint(x, y));
            if (!estBleu) {
                // A smoothed edge would give colours that are neither blue nor background, and
                // these would show as a fringe around the cut-out text.
                EXPECT_EQ(im.pixel(x, y) & 0xFFFFFF, 0xFFFFFFu); // pas de pixel mêlé
            }
        }
    // Without this check, an image with no blue and an empty mask would satisfy the next equality
    // with 0 on both sides.
    EXPECT_GT(bleus, 0);
    EXPECT_EQ(masqués, bleus);
}

TEST(Obliquo, Evenements)
{
    QWidget parent;
    parent.setFont(PoliceEssai());
    Obliquo o(&parent);
    parent.show();
    // The handlers write into one shared list, which checks the order between different signals;
    // one spy per signal would lose it.
    QStringList reçus;
    QObject::connect(&o, &Obliquo::MouseDown, [&](int b, int s, float x, float y) {
        reçus << QStringLiteral("MouseDown %1 %2 %3 %4").arg(b).arg(s).arg(x).arg(y);
    });
    QObject::connect(&o, &Obliquo::MouseUp, [&](int b, int s, float x, float y) {
        reçus << QStringLiteral("MouseUp %1 %2 %3 %4").arg(b).arg(s).arg(x).arg(y);
    });
    QObject::connect(&o, &Obliquo::Click, [&] { reçus << QStringLiteral("Click"); });
    QObject::connect(&o, &Obliquo::DblClick, [&] { reçus << QStringLiteral("DblClick"); });
    QObject::connect(&o, &Obliquo::KeyDown, [&](int k, int s) { reçus << QStringLiteral("KeyDown %1 %2").arg(k).arg(s); });
    QObject::connect(&o, &Obliquo::KeyPress, [&](int a) { reçus << QStringLiteral("KeyPress %1").arg(a); });
    QObject::connect(&o, &Obliquo::KeyUp, [&](int k, int s) { reçus << QStringLiteral("KeyUp %1 %2").arg(k).arg(s); });

    // Positions are reported at 15 units per pixel, so (4, 3) arrives as 60 and 45. The right
    // button is 2 and Shift is 1, and Click follows the release for this button too.
    QTest::mouseClick(&o, Qt::RightButton, Qt::ShiftModifier, QPoint(4, 3));
    // The double click adds DblClick alone to the expected list, with no MouseDown, MouseUp or
    // Click around it.
    QTest::mouseDClick(&o, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    // KeyDown and KeyUp carry the key's code, 65, whereas KeyPress carries the character typed, 97
    // for a lowercase a.
    QTest::keyClick(&o, Qt::Key_A, Qt::NoModifier);
    // QTest presses and releases Control around the key, hence the additional code 17 on both
    // sides. The state is 2 while Control is held and back to 0 when its own release is reported.
    QTest::keyClick(&o, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(reçus, (QStringList{
                         QStringLiteral("MouseDown 2 1 60 45"), QStringLiteral("MouseUp 2 1 60 45"),
                         QStringLiteral("Click"), QStringLiteral("DblClick"),
                         QStringLiteral("KeyDown 65 0"), QStringLiteral("KeyPress 97"), QStringLiteral("KeyUp 65 0"),
                         QStringLiteral("KeyDown 17 2"), QStringLiteral("KeyDown 13 2"), QStringLiteral("KeyPress 13"),
                         QStringLiteral("KeyUp 13 2"), QStringLiteral("KeyUp 17 0"),
                     }));
}

TEST(Obliquo, GreffonDeQtDesigner)
{
    // instance() loads the library on demand and returns null on failure, in which case
    // errorString() gives the reason. The object belongs to the loader and must not be deleted
    // here.
    QPluginLoader chargeur(QStringLiteral(GREFFON_OBLIQUO));
    QObject* instance = chargeur.instance();
    ASSERT_NE(instance, nullptr) << chargeur.errorString().toStdString();
    auto* greffon = qobject_cast<QDesignerCustomWidgetInterface*>(instance);
    ASSERT_NE(greffon, nullptr);
    EXPECT_EQ(greffon->name(), QStringLiteral("Obliquo"));
    EXPECT_EQ(greffon->includeFile(), QStringLiteral("rotlabel/ui/obliquo.h"));
    EXPECT_FALSE(greffon->isContainer());
    EXPECT_EQ(greffon->icon().availableSizes(), QList<QSize>{QSize(16, 15)});

    QWidget parent;
    // The widget has two owners, the parent and this pointer. Being declared after the parent, the
    // pointer is destroyed first, even when an assertion leaves the test early.
    std::unique_ptr<QWidget> créé(greffon->createWidget(&parent));
    // The cast compares meta-objects, not class names, so the plugin and the test have to share
    // the same Obliquo class.
    auto* étiquette = qobject_cast<Obliquo*>(créé.get());
    ASSERT_NE(étiquette, nullptr);
    EXPECT_EQ(étiquette->Caption(), QStringLiteral("LabelAngle"));

    // Le modèle de Designer : les valeurs de départ et les descriptions des propriétés.
    QMap<QString, QString> valeurs, descriptions;
    QString classe, propriété;
    // The reader moves forward only, so the name of a property is remembered until the element
    // holding its value comes up.
    QXmlStreamReader xml(greffon->domXml());
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto a = xml.attributes();
        if (xml.name() == u"widget")
            classe = a.value(QStringLiteral("class")).toString();
        else if (xml.name() == u"property")
            propriété = a.value(QStringLiteral("name")).toString();
        else if (xml.name() == u"tooltip")
            descriptions.insert(a.value(QStringLiteral("name")).toString(), a.value(QStringLiteral("value")).toString());
        else if (!propriété.isEmpty() && xml.name() != u"rect") {
            // This consumes the text up to the closing tag, whatever the value's element is
            // called. The name is then cleared so that later elements are not taken for values of
            // the same property.
            valeurs.insert(propriété, xml.readElementText(QXmlStreamReader::IncludeChildElements));
            propriété.clear();
        }
    }
    // atEnd() also becomes true on a syntax error, so leaving the loop does not prove that the
    // whole document was read.
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(classe, QStringLiteral("Obliquo"));
    EXPECT_EQ(valeurs.value(QStringLiteral("Caption")), QStringLiteral("LabelAngle"));
    EXPECT_EQ(valeurs.value(QStringLiteral("BackStyle")), QStringLiteral("Obliquo::Opaque"));
    // The model holds the colour as a signed decimal, -2147483633, and not as hexadecimal.
    EXPECT_EQ(valeurs.value(QStringLiteral("BackColor")), QString::number(qint32(0x8000000Fu)));
    EXPECT_EQ(descriptions.value(QStringLiteral("BorderStyle")),
              QStringLiteral("Renvoie ou définit le style de la bordure d'un objet."));
    EXPECT_EQ(descriptions.value(QStringLiteral("hWnd")),
              QStringLiteral("Renvoie l'identifiant de la fenêtre native de l'objet."));
    // Deleting the child removes it from its parent's list, so the parent will not delete it a
    // second time.
    créé.reset();
}

} // namespace
