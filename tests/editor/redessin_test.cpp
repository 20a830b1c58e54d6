/*
 * Checks what Redessine sends to a recording canvas when it redraws a plan: the operations
 * themselves, their order, their pens and their points. A test builds a Rendu, prepares its plan
 * and its context, then calls redessine, which clears the recording, redraws and hands back the
 * operations for comparison. Many checks go by position: the erasure comes first, then the
 * background image, the objects, the texts, and the pending envelope last. The tables of cases
 * build a fresh Rendu per case, because a redraw can write into both the plan and the work state.
 */
#include "editor/plan_essai.h"

#include "core/enregistreur_dessin.h"
#include "editor/redessin.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>

namespace essai_redessin {

namespace {

using Genre = OpérationDessin::Genre;
constexpr double Pi = std::numbers::pi;

// Résolveur d'essai : l'image est toujours à la même place.
QString FondEssai(const QString&)
{
    // The argument is ignored, so a path comes back even for an empty name. Tests that leave
    // CheminImageFond unset still expect no image operation: skipping the image is up to
    // Redessine, not to this resolver.
    return QStringLiteral("/essai/fond.bmp");
}

// One plan with all that a redraw needs. The context and the work state live as long as the Rendu,
// so a test can set them before the call and read back what the redraw left in them.
struct Rendu {
    ModèlePlan plan;
    ContexteRedessin contexte;
    TravailRedessin travail;
    // The size matters to the zoom cross test, which expects its centre at half of it: (7500,
    // 4500).
    EnregistreurDessin canevas{15000, 9000};

    // With this view plan coordinates reach the canvas unchanged, which is why tests that set
    // neither zoom nor scroll compare points directly with the coordinates of their objects.
    Rendu() { VueUnitaire(plan); }

    // Forgetting first makes the result hold one pass only, even after several calls. The check is
    // an EXPECT because the ASSERT macros return without a value and cannot be used in a function
    // that returns a list.
    QList<OpérationDessin> redessine(const RésolveurImageFond& résolveur = FondEssai)
    {
        canevas.oublie();
        EXPECT_TRUE(Redessine(plan, canevas, contexte, travail, résolveur));
        return canevas.opérations();
    }
    // Does the full redraw, then filters the recording. The unfiltered list remains in canevas, so
    // a test can still read the rank of an operation among all the others.
    QList<OpérationDessin> redessine(Genre g)
    {
        redessine();
        return canevas.opérations(g);
    }
};

// Serves for segments and for boxes alike: a box is recorded by two opposite corners.
QList<PointDessin> Points(double x1, double y1, double x2, double y2)
{
    return {{x1, y1}, {x2, y2}};
}

TEST(Redessin, OccupéNeTouchePasAuCanevas)
{
    Rendu r;
    Ajoute(r.plan, Ligne("Epure", "Epure", 0, 0, 100, 100));
    r.plan.drapeaux.EtatTraitement = 1;
    // Called directly because the redessine helper expects success. A busy plan must give false
    // and leave the recording empty, without even the erasure.
    EXPECT_FALSE(Redessine(r.plan, r.canevas, r.contexte, r.travail, FondEssai));
    EXPECT_TRUE(r.canevas.opérations().isEmpty());
}

TEST(Redessin, DernierEmplacementNulNeMontreQueLeFond)
{
    Rendu r;
    r.plan.vide(); // plus aucun emplacement
    r.plan.CheminImageFond = QStringLiteral("fond.bmp");
    // The cursor mode, the selection key and the envelope lists set here would each draw something
    // on a plan with objects, as later tests show. Finding only two operations proves that the
    // redraw stops after the background.
    r.contexte.ModeCurseur = CurseurVue::ZoomAvant;
    r.contexte.SélectionCourante = QStringLiteral("1-10-10-20-20");
    ZonesTravail& t = r.plan.travail;
    t.EnveloppeX1 = t.EnveloppeY1 = t.EnveloppeX2 = t.EnveloppeY2 = QStringLiteral("1$");
    const auto ops = r.redessine();
    ASSERT_EQ(ops.size(), 2);
    EXPECT_EQ(ops[0].genre, Genre::Efface);
    EXPECT_EQ(ops[1].genre, Genre::Image);
}

// The slot under construction and a finished object follow different rules: of the four cases,
// only a surface held in that slot gives a line, and just one for its two segments.
TEST(Redessin, PatronDessinéSeulementQuandCEstUnePolyligne)
{
    struct Cas {
        const char* nom;
        ObjetEssai objet;
        bool patron; // dans l'emplacement en construction, sinon objet terminé
        int lignes;
    };
    const QList<Cas> cas = {
        {"ligne en cours", Ligne("Mur Extérieur", "Mur", 0, 0, 500, 0), true, 0},
        {"surface en cours", Polyligne("Surface", {{0, 0}, {500, 0}, {500, 500}}, 2330219), true, 1},
        {"surface terminée", Polyligne("Surface", {{0, 0}, {500, 0}, {500, 500}}, 2330219), false, 0},
        {"polyligne d'une autre famille", Polyligne("Epure", {{0, 0}, {500, 0}}), false, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Rendu r;
        if (c.patron)
            Pose(r.plan, r.plan.IndiceObjetEnCours(), c.objet);
        else
            Ajoute(r.plan, c.objet);
        const auto lignes = r.redessine(Genre::Ligne);
        // An ASSERT, since the first element is read just below. When it fails it leaves the whole
        // test, so the cases after it do not run.
        ASSERT_EQ(lignes.size(), c.lignes);
        if (c.lignes == 1) {
            // La surface en cours ne montre que son premier côté, rouge, fin, tiret-point.
            EXPECT_EQ(lignes[0].points, Points(0, 0, 500, 0));
            EXPECT_EQ(lignes[0].couleur, Couleurs::Rouge);
            EXPECT_EQ(lignes[0].épaisseur, 1);
            EXPECT_EQ(lignes[0].styleTrait, StyleTrait::TiretPoint);
        }
    }
}

TEST(Redessin, PrimitivesSurLeCanevas)
{
    // Zoom 2, défilement (100, −50) : un point (x, y) du plan tombe en (2x + 200, 2y − 100).
    auto objet = [](const char* primitive, double x1, double y1, double x2, double y2,
                    Valeur début = {}, Valeur fin = {}) {
        // The angles stay empty unless a case gives them, and the same four numbers change meaning
        // with the primitive: for the round ones, x1 and y1 are the centre and x2 is the radius.
        ObjetEssai o = Ligne("", "", x1, y1, x2, y2, 4210752);
        o.primitive = QString::fromUtf8(primitive);
        o.angleDébut = début;
        o.angleFin = fin;
        return o;
    };
    struct Cas {
        const char* nom;
        ObjetEssai objet;
        std::optional<Genre> genre; // rien : l'objet ne dessine rien
        QList<PointDessin> points;
        double rayon = 0;
        // Empty angles mean a full circle. This differs from an angle of zero, which must be
        // recorded as a value.
        std::optional<double> début{}, fin{};
    };
    // The circle shows the conversion: centre (100, 150) gives 2 × 100 + 200 = 400 and 2 × 150 −
    // 100 = 200, and radius 50 gives 100, since the scroll does not touch lengths. Arc angles stay
    // positive, 90° giving π/2, while those of a sector are negated, 30° giving −π/6. An arc
    // ending at 400° draws nothing.
    const QList<Cas> cas = {
        {"ligne", objet("Line", 1000, 500, 2000, 500), Genre::Ligne, Points(2200, 900, 4200, 900)},
        {"rayon", objet("Rayon", 0, 100, 100, 200), Genre::Ligne, Points(200, 100, 400, 300)},
        {"rectangle", objet("Rect", 0, 100, 100, 200), Genre::Boîte, Points(200, 100, 400, 300)},
        {"cercle", objet("Cercle", 100, 150, 50, 0), Genre::Cercle, {{400, 200}}, 100},
        {"arc", objet("Arc", 100, 150, 50, 0, 90, 180), Genre::Cercle, {{400, 200}}, 100, Pi / 2, Pi},
        {"secteur", objet("Secteur", 100, 150, 50, 0, 30, 270), Genre::Cercle, {{400, 200}}, 100,
         -Pi / 6, -3 * Pi / 2},
        {"secteur d'angle nul", objet("Secteur", 100, 150, 50, 0, 30, 0), Genre::Cercle, {{400, 200}},
         100, -Pi / 6, 0.0},
        {"arc au-delà d'un tour", objet("Arc", 100, 150, 50, 0, 0, 400), std::nullopt, {}},
        {"primitive inconnue", objet("Spline", 0, 0, 10, 10), std::nullopt, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Rendu r;
        r.plan.vue.fixeZoom(2);
        r.plan.vue.DéfilementH = 100;
        // The scroll is added before the zoom: 2 × (y − 50) = 2y − 100.
        r.plan.vue.DéfilementV = -50;
        Ajoute(r.plan, c.objet);
        Ajoute(r.plan, Ligne("", "", 0, 0, 1, 1, 255)); // le suivant est toujours dessiné
        const auto ops = r.redessine();
        // Three operations are the erasure, the object and the witness line; without a drawable
        // object only two remain.
        ASSERT_EQ(ops.size(), c.genre ? 3 : 2);
        const OpérationDessin& fin = ops.back();
        EXPECT_EQ(fin.points, Points(200, -100, 202, -98));
        if (!c.genre)
            continue;
        const OpérationDessin& o = ops[1];
        EXPECT_EQ(o.genre, *c.genre);
        EXPECT_EQ(o.points, c.points);
        EXPECT_EQ(o.couleur, 4210752);
        EXPECT_FALSE(o.plein);
        EXPECT_DOUBLE_EQ(o.rayon, c.rayon);
        // Must stop here on a mismatch, because the optional values are dereferenced below.
        ASSERT_EQ(o.début.has_value(), c.début.has_value());
        if (c.début) {
            EXPECT_NEAR(*o.début, *c.début, 1e-12);
            EXPECT_NEAR(*o.fin, *c.fin, 1e-12);
            // Un angle nul, même opposé, n'est pas négatif : pas de rayon de ce côté.
            EXPECT_EQ(*o.fin < 0, *c.fin < 0);
        }
    }
}

// A bad value must cost only its own object: the good line added after it has to appear, and
// nothing of the bad one.
TEST(Redessin, ObjetIndessinableLaisséDeCôté)
{
    struct Cas {
        const char* nom;
        ObjetEssai objet;
    };
    ObjetEssai texteEnX = Ligne("Epure", "Epure", 0, 0, 10, 10);
    texteEnX.x1 = Valeur(QStringLiteral("abc"));
    ObjetEssai tropLarge = Ligne("", "", 0, 0, 10, 10, 0, 40000);
    ObjetEssai épaisseurNégative = Ligne("", "", 0, 0, 10, 10, 0, -2);
    ObjetEssai couleurTexte = Ligne("", "", 0, 0, 10, 10);
    couleurTexte.couleur = Valeur(QStringLiteral("rouge"));
    ObjetEssai polyligneAbîmée = Polyligne("Tube", {{0, 0}, {10, 0}, {10, 10}});
    // Three points make two segments, so this list should hold two end ordinates and now holds
    // one. The first segment, (0, 0) to (10, 0), is still complete; the second has no y2.
    polyligneAbîmée.y2 = Valeur(QStringLiteral("0$")); // une entrée de moins
    const QList<Cas> cas = {
        {"coordonnée qui n'est pas un nombre", texteEnX},
        {"épaisseur hors de portée", tropLarge},
        {"épaisseur négative", épaisseurNégative},
        {"couleur qui n'est pas un nombre", couleurTexte},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Rendu r;
        Ajoute(r.plan, c.objet);
        Ajoute(r.plan, Ligne("", "", 100, 100, 200, 200, 255));
        const auto lignes = r.redessine(Genre::Ligne);
        ASSERT_EQ(lignes.size(), 1);
        EXPECT_EQ(lignes[0].points, Points(100, 100, 200, 200));
    }
    // Une liste plus courte que les autres termine la polyligne à son dernier segment entier.
    Rendu r;
    Ajoute(r.plan, polyligneAbîmée);
    Ajoute(r.plan, Ligne("", "", 100, 100, 200, 200, 255));
    const auto lignes = r.redessine(Genre::Ligne);
    // One segment saved from the damaged polyline, plus the witness line.
    ASSERT_EQ(lignes.size(), 2);
    EXPECT_EQ(lignes[0].points, Points(0, 0, 10, 0));
}

// The redraw writes its defaults into the plan: an empty colour becomes 0, an empty or zero
// thickness becomes 1. A colour held as numeric text is drawn as a number but keeps its text form
// in the plan.
TEST(Redessin, DéfautsDeCouleurEtDÉpaisseurGardésDansLeModèle)
{
    struct Cas {
        const char* nom;
        Valeur couleur, épaisseur;
        Couleur couleurTracée;
        int épaisseurTracée;
        Valeur couleurGardée, épaisseurGardée;
    };
    const QList<Cas> cas = {
        {"couleur vide", Valeur(), 3, 0, 3, Valeur(0), Valeur(3)},
        {"épaisseur nulle", 255, 0, 255, 1, Valeur(255), Valeur(1)},
        {"épaisseur vide", 255, Valeur(), 255, 1, Valeur(255), Valeur(1)},
        {"couleur en texte", Valeur(QStringLiteral("16711680")), 2, 16711680, 2,
         Valeur(QStringLiteral("16711680")), Valeur(2)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Rendu r;
        // The family is one without a pen of its own; with a known family the thickness drawn
        // would come from the family and hide the value under test.
        ObjetEssai o = Ligne("", "Autre", 0, 0, 10, 10);
        o.couleur = c.couleur;
        o.épaisseur = c.épaisseur;
        const int k = Ajoute(r.plan, o);
        const auto lignes = r.redessine(Genre::Ligne);
        ASSERT_EQ(lignes.size(), 1);
        EXPECT_EQ(lignes[0].couleur, c.couleurTracée);
        EXPECT_EQ(lignes[0].couleurRemplissage, c.couleurTracée);
        EXPECT_EQ(lignes[0].épaisseur, c.épaisseurTracée);
        // Read after the redraw, at the index Ajoute returned, to see what was stored rather than
        // what was drawn.
        EXPECT_EQ(r.plan.ObjetCouleur[k], c.couleurGardée);
        EXPECT_EQ(r.plan.ObjetEpaisseur[k], c.épaisseurGardée);
    }
}

// For the families with a fixed pen, the object is given another thickness than the expected one,
// for instance 1 for a wall drawn at 4. The result therefore cannot come from the object itself.
// The double tube and the unknown family keep their own, 5 and 7.
TEST(Redessin, PlumeDeLaFamille)
{
    struct Cas {
        const char* nom;
        ObjetEssai objet;
        bool radiateur;
        int épaisseur;
        StyleTrait style;
    };
    const QList<Cas> cas = {
        {"mur extérieur d'épaisseur 1", Ligne("Mur Extérieur", "Mur", 0, 0, 900, 0, 9498256, 1), false, 4,
         StyleTrait::Tirets},
        {"cloison", Ligne("Cloison", "Cloison", 0, 0, 900, 0, 14772545, 5), false, 2, StyleTrait::Tirets},
        {"épure", Ligne("Epure", "Epure", 0, 0, 900, 0, 8421504, 3), false, 1, StyleTrait::Points},
        {"collecteur", Ligne("Collecteur", "Collecteur", 0, 0, 900, 0, 255, 1), false, 6,
         StyleTrait::Tirets},
        {"tube", Polyligne("Tube", {{0, 0}, {900, 0}}, 255, 1), false, 3, StyleTrait::Tirets},
        {"bitube : son épaisseur", Polyligne("2Tubes", {{0, 0}, {900, 0}}, 255, 5), true, 5,
         StyleTrait::Plein},
        {"famille inconnue : son épaisseur", Ligne("", "Autre", 0, 0, 900, 0, 0, 7), false, 7,
         StyleTrait::Plein},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Rendu r;
        r.contexte.Radiateur = c.radiateur;
        Ajoute(r.plan, c.objet);
        const auto lignes = r.redessine(Genre::Ligne);
        // Without this check, a case that drew nothing would pass, the loop below having nothing
        // to compare.
        ASSERT_FALSE(lignes.isEmpty());
        for (const OpérationDessin& l : lignes) {
            EXPECT_EQ(l.épaisseur, c.épaisseur);
            EXPECT_EQ(l.styleTrait, c.style);
        }
    }
}

// The wall's line disappears only when three conditions meet: the wall is the selected object, the
// move is at step 3 and copy mode is 0. The other cases each break one of them. The mark of its
// window is expected in all four.
TEST(Redessin, MurDéplacéSansSonTraitMaisAvecSesBaies)
{
    struct Cas {
        const char* nom;
        qint16 étape, copie;
        bool sélectionné;
        bool trait;
    };
    const QList<Cas> cas = {
        {"déplacement à l'étape 3", 3, 0, true, false},
        {"copie à l'étape 3", 3, 1, true, true},
        {"déplacement avant l'étape 3", 2, 0, true, true},
        {"un autre objet suit la souris", 3, 0, false, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Rendu r;
        const int k = Ajoute(r.plan, Ligne("Mur Extérieur", "Mur", 0, 0, 2000, 0, 9498256, 4,
                                           QStringLiteral("Fenêtre£1£")));
        // Zero stands for no selected object.
        r.plan.ObjetSélectionné = c.sélectionné ? k : 0;
        r.contexte.EtapeDéplacement = c.étape;
        r.contexte.ModeCopie = c.copie;
        r.redessine();
        EXPECT_EQ(r.canevas.opérations(Genre::Ligne).size(), c.trait ? 1 : 0);
        const auto marques = r.canevas.opérations(Genre::Cercle);
        // One window gives one mark, placed in the middle of the wall: 2000 / 2 = 1000.
        ASSERT_EQ(marques.size(), 1);
        EXPECT_EQ(marques[0].points, (QList<PointDessin>{{1000, 0}}));
        // Les marques sont remplies de la couleur du mur (quand le remplissage est plein).
        EXPECT_EQ(marques[0].couleurRemplissage, 9498256);
    }
}

TEST(Redessin, TextesParDessusLesObjets)
{
    Rendu r;
    // A colour other than that of the texts, so that the check at the end can tell whether the
    // canvas got its own back.
    r.canevas.couleurAvant = 4210752;
    Ajoute(r.plan, Texte("Salon", 100.5, 200));
    Ajoute(r.plan, Texte("", 0, 0));
    // Un texte qui s'appelle comme un type d'objet reste un texte.
    ObjetEssai cloison = Texte("Cloison", 101.5, 300);
    // Openings on a text must give no marks, even though its name is that of a partition. The
    // exact count of operations below would reveal them.
    cloison.baies = QStringLiteral("Fenêtre£2£");
    Ajoute(r.plan, cloison);
    Ajoute(r.plan, Texte("Tube", 101.5, 300));
    Ajoute(r.plan, Ligne("Epure", "Epure", 0, 0, 5000, 5000, 8421504));

    const auto ops = r.redessine();
    // The empty text keeps its place in the list although it is never drawn, so ranks in the list
    // and ranks on the canvas differ.
    ASSERT_EQ(r.travail.NbTextes(), 4);
    EXPECT_EQ(r.travail.textes[0].texte, QStringLiteral("Salon"));
    EXPECT_EQ(r.travail.textes[0].x, 100); // moitié au pair
    // 101.5 goes up to 102 whereas 100.5 went down to 100: a half goes to the even neighbour.
    EXPECT_EQ(r.travail.textes[2].x, 102);
    EXPECT_TRUE(r.travail.textes[1].texte.isEmpty());

    // Après la ligne, pour chaque texte non vide : le fond blanc puis le texte.
    const QStringList attendus = {"Salon", "Cloison", "Tube"};
    ASSERT_EQ(ops.size(), 2 + 2 * attendus.size()); // effacement, ligne, textes, rien d'autre
    EXPECT_EQ(ops[1].genre, Genre::Ligne);
    for (qsizetype i = 0; i < attendus.size(); ++i) {
        SCOPED_TRACE(attendus[i].toStdString());
        const OpérationDessin& fond = ops[2 + 2 * i];
        const OpérationDessin& texte = ops[3 + 2 * i];
        // Skips the empty text at rank 1: drawn texts 0, 1 and 2 are entries 0, 2 and 3.
        const TexteDessin& t = r.travail.textes[i == 0 ? 0 : i + 1];
        ASSERT_EQ(fond.genre, Genre::Boîte);
        EXPECT_TRUE(fond.plein);
        EXPECT_EQ(fond.couleur, Couleurs::Blanc);
        // Mesuré dans la police de l'étiquette (8,25 points : 11 pixels de haut ; la
        // mesure de l'enregistreur donne une demi-hauteur par caractère).
        const double largeur = attendus[i].size() * 11 * TwipsParPixel / 2;
        // The white box is 80 units wider than the measured text, and exactly as tall as the font.
        EXPECT_EQ(fond.points, Points(t.x, t.y, t.x + largeur + 80, t.y + 11 * TwipsParPixel));
        ASSERT_EQ(texte.genre, Genre::Texte);
        EXPECT_EQ(texte.texte, attendus[i]);
        EXPECT_EQ(texte.points, (QList<PointDessin>{{double(t.x), double(t.y)}}));
        EXPECT_EQ(texte.police.nom, QStringLiteral("Arial"));
        EXPECT_EQ(texte.police.hauteur, -13);
        EXPECT_EQ(texte.police.échappement, 0);
        EXPECT_EQ(texte.police.poids, 400);
        // Le texte s'écrit dans sa couleur, quelle que soit la plume laissée au canevas.
        EXPECT_EQ(texte.couleur, CouleurTextes);
    }
    // La plume du canevas lui est rendue après les textes.
    EXPECT_EQ(r.canevas.couleurAvant, 4210752);
    EXPECT_EQ(r.canevas.nomPolice, QStringLiteral("MS Sans Serif"));
}

// Pose le dossier programme pour la durée d'un essai.
class DossierProgrammeEssai {
public:
    // The old value is read in the initialiser list, before the body replaces it.
    DossierProgrammeEssai() : m_avant(qgetenv("OMBRELIS_DOSSIER"))
    {
        qputenv("OMBRELIS_DOSSIER", m_dossier.path().toUtf8());
    }
    // The body runs before the members are destroyed, so the variable no longer names the
    // temporary folder when that folder is deleted.
    ~DossierProgrammeEssai() { qputenv("OMBRELIS_DOSSIER", m_avant); }
    QString chemin() const { return m_dossier.path(); }

private:
    QTemporaryDir m_dossier;
    QByteArray m_avant;
};

TEST(Redessin, ImageDeFondCherchéeDansDessinPlans)
{
    DossierProgrammeEssai dossier;
    // The test puts no file there: the path is expected from the name alone.
    const QString attendu = QDir(dossier.chemin()).filePath(QStringLiteral("DessinPlans/maison.bmp"));
    struct Cas {
        const char* nom;
        QString enregistré;
        QString lu; // vide : pas d'image
    };
    // Only the last component of the stored path counts, whichever separator it uses, and it is
    // looked up in the program folder. A last component of ".." gives no image, since it would
    // lead out of DessinPlans.
    const QList<Cas> cas = {
        {"chemin d'une autre machine", QStringLiteral("C:\\Plans\\DessinPlans\\maison.bmp"), attendu},
        {"chemin à barres obliques", QStringLiteral("/home/x/autre/maison.bmp"), attendu},
        {"simple nom", QStringLiteral("maison.bmp"), attendu},
        {"aucune image", QString(), QString()},
        {"nom qui remonte", QStringLiteral("C:\\Plans\\.."), QString()},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Rendu r;
        r.plan.vue.fixeZoom(2);
        r.plan.vue.DéfilementH = 100;
        r.plan.vue.DéfilementV = -50;
        r.plan.CheminImageFond = c.enregistré;
        // 10.25 is exact in a float, so 2 × (10.25 + 100) falls exactly on 220.5 and really tests
        // the rounding of a half.
        r.plan.ImageFondX = 10.25f;
        r.plan.ImageFondY = 0;
        r.plan.ImageFondLargeur = 300;
        r.plan.ImageFondHauteur = 200;
        Ajoute(r.plan, Ligne("Epure", "Epure", 0, 0, 10, 10));
        // Passes the real resolver in place of FondEssai.
        r.redessine(CheminImageFondDessinPlans);
        const auto images = r.canevas.opérations(Genre::Image);
        if (c.lu.isEmpty()) {
            EXPECT_TRUE(images.isEmpty());
            continue;
        }
        ASSERT_EQ(images.size(), 1);
        EXPECT_EQ(QDir::cleanPath(images[0].texte), QDir::cleanPath(c.lu));
        EXPECT_EQ(images[0].points, (QList<PointDessin>{{220, -100}})); // 2 × 110,25 arrondi au pair
        EXPECT_EQ(images[0].largeur, 600);
        EXPECT_EQ(images[0].hauteur, 400);
        EXPECT_EQ(r.canevas.opérations()[1].genre, Genre::Image); // sous tout le reste
    }
}

TEST(Redessin, MireDuZoomAuCentreDuCanevas)
{
    // Modes 102 and 103 show the cross; 0 and 106 must leave the erasure alone.
    for (qint16 mode : {qint16(102), qint16(103), qint16(0), qint16(106)}) {
        SCOPED_TRACE(mode);
        Rendu r;
        r.plan.vue.DéfilementH = 1234; // quel que soit le défilement
        r.contexte.ModeCurseur = CurseurVue(mode);
        const auto ops = r.redessine();
        if (mode != 102 && mode != 103) {
            EXPECT_EQ(ops.size(), 1);
            continue;
        }
        ASSERT_EQ(ops.size(), 4);
        // The arms reach 1000 on both sides of the centre, 7500 − 1000 = 6500 and 7500 + 1000 =
        // 8500, and go past the circle of radius 900.
        EXPECT_EQ(ops[1].points, Points(6500, 4500, 8500, 4500));
        EXPECT_EQ(ops[2].points, Points(7500, 3500, 7500, 5500));
        EXPECT_EQ(ops[3].genre, Genre::Cercle);
        EXPECT_EQ(ops[3].points, (QList<PointDessin>{{7500, 4500}}));
        EXPECT_EQ(ops[3].rayon, 900);
        for (int i = 1; i < 4; ++i) {
            EXPECT_EQ(ops[i].couleur, Couleurs::Rouge);
            EXPECT_EQ(ops[i].styleTrait, StyleTrait::Tirets);
            EXPECT_EQ(ops[i].épaisseur, 1);
            EXPECT_EQ(ops[i].styleRemplissage, StyleRemplissage::Transparent);
        }
    }
}

TEST(Redessin, EnveloppeEnAttentePardessusTout)
{
    Rendu r;
    r.plan.vue.fixeZoom(2);
    Ajoute(r.plan, Texte("Salon", 0, 0));
    // Turns on the zoom cross too: the envelope must come after it as well as after the text,
    // hence the reading from the end of the list.
    r.contexte.ModeCurseur = CurseurVue::ZoomAvant;
    ZonesTravail& t = r.plan.travail;
    // The four lists are read in parallel, one segment per rank. Rank 1 gives (20, 5) to (20, 30),
    // which zoom 2 turns into (40, 10) to (40, 60).
    t.EnveloppeX1 = QStringLiteral("10$20$");
    t.EnveloppeY1 = QStringLiteral("0$5$");
    t.EnveloppeX2 = QStringLiteral("20$20$");
    t.EnveloppeY2 = QStringLiteral("0$30$");
    const auto ops = r.redessine();
    ASSERT_GE(ops.size(), 2);
    const OpérationDessin& a = ops[ops.size() - 2];
    const OpérationDessin& b = ops.back();
    EXPECT_EQ(a.points, Points(20, 0, 40, 0));
    EXPECT_EQ(b.points, Points(40, 10, 40, 60));
    for (const OpérationDessin& o : {a, b}) {
        EXPECT_EQ(o.couleur, 128);
        EXPECT_EQ(o.épaisseur, 3);
    }
    EXPECT_EQ(t.EnveloppeX1, QStringLiteral("10$20$")); // les listes restent
}

// The key reads index, x1, y1, x2, y2, separated by dashes. A second dash in a row is a minus
// sign: "12--100-200.5-300--400" gives −100, 200.5, 300 and −400. Keys naming a polyline carry no
// coordinates and give no handles.
TEST(Redessin, PoignéesDeLaLigneSélectionnée)
{
    struct Cas {
        const char* nom;
        QString clé;
        qint16 étape;
        QList<PointDessin> centres;
    };
    const QList<Cas> cas = {
        {"ligne", QStringLiteral("2-100-200-300-400"), 0, {{100, 200}, {300, 400}}},
        {"coordonnées négatives", QStringLiteral("12--100-200.5-300--400"), 0, {{-100, 200.5}, {300, -400}}},
        {"déplacement en cours", QStringLiteral("2-100-200-300-400"), 3, {}},
        {"polyligne", QStringLiteral("2-PolyLine"), 0, {}},
        {"polyligne d'indice à deux chiffres", QStringLiteral("12-PolyLine"), 0, {}},
        {"pièce", QStringLiteral("  PolyLine"), 0, {}},
        {"rien", QString(), 0, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Rendu r;
        Ajoute(r.plan, Ligne("Epure", "Epure", 0, 0, 10, 10));
        // The handles follow the key and not the object: the line in the plan runs from (0, 0) to
        // (10, 10), yet they are expected around (100, 200) and (300, 400).
        r.contexte.SélectionCourante = c.clé;
        r.contexte.EtapeDéplacement = c.étape;
        const auto boîtes = r.redessine(Genre::Boîte);
        ASSERT_EQ(boîtes.size(), c.centres.size());
        for (qsizetype i = 0; i < boîtes.size(); ++i) {
            const PointDessin p = c.centres[i];
            // A handle is a square of side 140 centred on the end of the line.
            EXPECT_EQ(boîtes[i].points, Points(p.x - 70, p.y - 70, p.x + 70, p.y + 70));
            EXPECT_EQ(boîtes[i].couleur, 128);
            EXPECT_EQ(boîtes[i].styleRemplissage, StyleRemplissage::Plein);
            EXPECT_EQ(boîtes[i].épaisseur, 1);
            EXPECT_EQ(boîtes[i].styleTrait, StyleTrait::Plein);
        }
        if (!c.centres.isEmpty()) {
            EXPECT_EQ(r.canevas.styleRemplissage, StyleRemplissage::Plein); // la plume le garde
        }
    }
}

TEST(Redessin, BorneGardéeJamaisAuDelàDesTableaux)
{
    Rendu r;
    Ajoute(r.plan, Ligne("Epure", "Epure", 0, 0, 10, 10));
    Pose(r.plan, r.plan.IndiceObjetEnCours(), Polyligne("Tube", {{0, 0}, {100, 0}}, 255, 3));
    // Far beyond the two objects in use. The redraw must limit this saved bound to the arrays and
    // still reach the slot under construction.
    r.contexte.IndiceEnCoursSauvegardé = 500;
    const auto lignes = r.redessine(Genre::Ligne);
    ASSERT_EQ(lignes.size(), 2); // l'épure et le tube en construction
    EXPECT_EQ(lignes[1].points, Points(0, 0, 100, 0));
}

TEST(Redessin, PremierSegmentRemetLePointPrécédentÀZéro)
{
    struct Cas {
        const char* nom;
        ObjetEssai objet;
        bool radiateur;
        bool remis;
    };
    const QList<Cas> cas = {
        {"tube", Polyligne("Tube", {{0, 0}, {100, 0}}), false, true},
        {"bitube avec radiateur", Polyligne("2Tubes", {{0, 0}, {100, 0}}), true, true},
        {"bitube sans radiateur", Polyligne("2Tubes", {{0, 0}, {100, 0}}), false, false},
        {"mur", Ligne("Mur Extérieur", "Mur", 0, 0, 10, 10), true, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Rendu r;
        r.contexte.Radiateur = c.radiateur;
        // Starting from true makes a stale value visible: the last two cases pass only if the
        // redraw itself clears the flag. The wall has the radiator option on, which shows that the
        // option alone does not set it.
        r.travail.PointPrécédentXRemisÀZéro = true; // d'un redessin précédent
        Ajoute(r.plan, c.objet);
        r.redessine();
        EXPECT_EQ(r.travail.PointPrécédentXRemisÀZéro, c.remis);
    }
}

} // namespace

} // namespace essai_redessin
