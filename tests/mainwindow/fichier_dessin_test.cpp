// Fichier de dessin : aller-retour complet, fichier fait main, cas limites du format,
// fichiers abîmés et troncatures.

#include "etude_exemple.h"

#include "core/cp1252.h"
#include "core/enregistrement_piece.h"
#include "core/enregistrements.h"
#include "core/fichier_texte.h"
#include "core/messages.h"
#include "mainwindow/commandes_dessin.h"
#include "mainwindow/fichier_dessin.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace essai_fichier_dessin {

using namespace exemple;

namespace {

// Reads one of the hand-made drawings as raw bytes, with no decoding, so the tests can cut or
// replace lines before handing them to LitFichierDessin. OMBRELIS_FIXTURES must expand to a string
// literal, because it is joined to "/" when the code is compiled.
QByteArray Fixture(const QString& nom)
{
    return Octets(QStringLiteral(OMBRELIS_FIXTURES "/") + nom);
}

// Full round trip through the commands: save a filled study, open the file in an empty one,
// compare the two, then save again. Comparing the studies finds what the reader loses or
// misplaces, and comparing the bytes finds what a second writing would change.
TEST(FichierDessin, EnregistrerOuvrirEnregistrerDonneLesMêmesOctets)
{
    DossierProgrammeTemporaire dossier;
    dossier.écrit(QStringLiteral("DessinPlans/rdc.bmp"), "BM");
    const QString chemin = dossier.chemin(QStringLiteral("Dossiers/Maison.vec"));
    QDir().mkpath(dossier.chemin(QStringLiteral("Dossiers")));

    Etude source = ÉtudeComplète();
    MessagesScriptés messages;
    // One single path is scripted. The opening below takes its path as an argument and asks
    // nothing.
    DialoguesScriptés dialogues({chemin});
    FenêtreNotée fenêtre;
    CommandesDessin commandes(source, messages, dialogues, fenêtre);
    ASSERT_EQ(commandes.enregistrer(), IssueCommandeDessin::Faite);
    const QByteArray premier = Octets(chemin);
    ASSERT_FALSE(premier.isEmpty());
    // Les guillemets des textes sont écrits « $$$ » ; chaque texte reste sur sa ligne.
    EXPECT_TRUE(premier.contains(EnWindows1252(u"\"Cuisine $$$ouest$$$, 3 m²\"\r\n")));
    // é is the single byte E9 in Windows-1252. The escape ends by itself before the t, which is
    // not a hexadecimal digit; a letter from a to f in that place would be swallowed into the
    // escape.
    EXPECT_TRUE(premier.contains("\"Mur $$$b\xe9ton$$$ 20 cm\"\r\n"));

    // The drawing is opened in a new study with its own command object, so a value that matches
    // the source can only have come from the file or from the defaults of a new study.
    Etude lue;
    CommandesDessin ouverture(lue, messages, dialogues, fenêtre);
    ASSERT_EQ(ouverture.ouvrir(chemin), IssueCommandeDessin::Faite) << messages.textes().join(u'\n').toStdString();
    EXPECT_TRUE(messages.montrés().isEmpty()) << messages.textes().join(u'\n').toStdString();
    // The differences come back as a list of texts, so a failure prints them together instead of
    // stopping at the first.
    const QStringList différences = DifférencesDessin(source, lue);
    EXPECT_TRUE(différences.isEmpty()) << différences.join(u'\n').toStdString();

    ASSERT_EQ(ouverture.enregistrer(), IssueCommandeDessin::Faite);
    // The second save comes from the study that was read, not from the source: equal bytes show
    // that nothing was reformatted, reordered or dropped on the way.
    EXPECT_EQ(Octets(chemin), premier);
}

// Checks where each value of a file not written by the program lands. The round trip above could
// not see a writer and a reader that agree on the same wrong place; here the expected values are
// written out by hand.
TEST(FichierDessin, FichierFaitMainArriveOuIlFaut)
{
    Etude e;
    QString erreur;
    ASSERT_TRUE(LitFichierDessin(Fixture(QStringLiteral("maison.vec")), e, &erreur)) << erreur.toStdString();
    const ModèlePlan& p = e.plan;
    const Grille& bibliothèque = e.déperditions.FeuilleParoisProjet();
    // The table is filled after the reading, so lu holds the value already taken from the study,
    // as text, and quoi names the row when it fails.
    struct Cas {
        const char* quoi;
        QString lu;
        QString attendu;
    };
    // The prefix keeps the kind of the value in the comparison: the number 100 gives "nombre 100",
    // while a text holding 100 would give "texte 100". An empty value shows as "<vide>", distinct
    // from an empty text.
    auto v = [](const Valeur& x) {
        return x.estVide() ? QStringLiteral("<vide>")
                           : (x.estNombre() ? QStringLiteral("nombre ") : QStringLiteral("texte ")) + x.texte();
    };
    // QString::number keeps six significant digits by default, enough for the values here. The
    // wall colour 9498256 has seven and would come out as 9.49826e+06, which is why it goes
    // through v. Booleans become 1 or 0.
    auto n = [](double x) { return QString::number(x); };
    // Objects are numbered from 1. The file holds three: the wall, the surface and the text; index
    // 4 is the slot after them, the pattern of the next object, hence an index of 4 and an empty
    // primitive. A surface keeps its coordinates as one text, each value closed by "$", where the
    // wall has plain numbers. Grid cells are given as (row, column) from 0. The mask grid has a
    // first row apart, so its 72 heights sit in rows 1 to 72.
    const Cas cas[] = {
        {"zoom", n(p.vue.Zoom()), "2.5"},
        {"indice du patron", n(p.IndiceObjetEnCours()), "4"},
        {"mur X1", v(p.ObjetX1[1]), "nombre 100"},
        {"mur Y2", v(p.ObjetY2[1]), "nombre 200"},
        {"mur couleur", v(p.ObjetCouleur[1]), "nombre 9498256"},
        {"mur primitive", v(p.ObjetPrimitive[1]), "texte Line"},
        {"mur famille", p.ObjetFamille[1], "Mur"},
        {"mur type", v(p.ObjetType[1]), "texte Mur Extérieur"},
        {"mur paroi", p.ObjetParoi[1], "1£Mur béton, (0.36 W/m².K)£2.50£2.50£2.50£1.00" + QString(491, u'£')},
        {"mur baies", p.ObjetBaies[1], "Fenêtre PVC, (1.4 W/m².K)£2£"},
        {"surface X1", v(p.ObjetX1[2]), "texte 100$600$600$100$"},
        {"surface Y2", v(p.ObjetY2[2]), "texte 200$500$500$200$"},
        {"surface pièce", p.ObjetPièce[2], "4-1-Séjour-0.20-20- - - - -0-0-0.50-0.90-5.00-2-0-    -"},
        {"surface données", p.ObjetPièceDonnées[2],
         QStringLiteral("1\u00A0250£Perméabilité à l'air : Bonne£Naturelle££   £15.00£37.50")},
        {"surface plancher", p.ObjetPlancher[2].left(38), "£Plancher VS, (0.25 W/m².K)£0.50£15.00"},
        {"texte X1 non affecté", v(p.ObjetX1[3]), "<vide>"},
        {"texte X2", v(p.ObjetX2[3]), "nombre 150"},
        {"texte famille", p.ObjetFamille[3], "1"},
        {"texte lui-même", v(p.ObjetType[3]), "texte Cuisine \"ouest\""},
        {"patron vide", v(p.ObjetPrimitive[4]), "<vide>"},
        {"Hs1", n(p.vue.DéfilementH), "15000"},
        {"Vs1", n(p.vue.DéfilementV), "-2500"},
        {"distance extérieure", e.paramétrage.distances[0], "0.25"},
        {"distance intérieure", e.paramétrage.distances[1], "0.12"},
        {"rayon de courbure", e.paramétrage.distances[2], "0.15"},
        {"quatrième distance (pas dans le fichier)", e.paramétrage.distances[3], "0.60"},
        {"matière", n(e.paramétrage.matièreTube), "1"},
        {"CompteurPièces", n(p.CompteurPièces), "1"},
        {"NombreBoucles", n(p.NombreBoucles), "0"},
        {"NombreTypesBaies", e.déperditions.parois.NombreTypesBaies, "2"},
        {"CheminImageFond", p.CheminImageFond, "C:\\Program Files\\Ombrelis\\DessinPlans\\rdc.bmp"},
        {"ImageFondX", n(p.ImageFondX), "12.5"},
        {"ImageFondY", n(p.ImageFondY), "-30.25"},
        {"ImageFondLargeur", n(p.ImageFondLargeur), "800"},
        {"ImageFondHauteur", n(p.ImageFondHauteur), "600"},
        {"site région, colonne 0", e.déperditions.FeuilleDéperditions().texte(2, 0), "Région :"},
        {"site région, colonne 5", e.déperditions.FeuilleDéperditions().texte(2, 5), "Bretagne"},
        {"site département, colonne 8", e.déperditions.FeuilleDéperditions().texte(3, 8), "Finistère"},
        {"site température, colonne 6", e.déperditions.FeuilleDéperditions().texte(6, 6), "-4"},
        {"recueil taille", QStringLiteral("%1x%2").arg(e.déperditions.RecueilParois().lignes()).arg(e.déperditions.RecueilParois().colonnes()),
         "6x4"},
        {"recueil (2, 3)", e.déperditions.RecueilParois().texte(2, 3), "1.8"},
        {"recueil colonne 0 cachée", n(e.déperditions.RecueilParois().largeurColonne(0)), "0"},
        {"recueil colonne 3 cachée", n(e.déperditions.RecueilParois().largeurColonne(3)), "0"},
        {"types de parois", e.déperditions.parois.typesParoi.entrées.join(u'|'),
         "Mur béton, (0.36 W/m².K)|Cloison plâtre, (2.1 W/m².K)|Mur enterré, (0.5 W/m².K)"},
        {"type de paroi choisi", n(e.déperditions.parois.typesParoi.sélection), "-1"},
        {"planchers (« Plan. sur VS. » seulement)", e.déperditions.parois.catégoriesPlancher.entrées.join(u'|'),
         "Plancher VS, (0.25 W/m².K)"},
        {"plafonds", e.déperditions.parois.catégoriesPlafond.entrées.join(u'|'), "Plafond combles, (0.2 W/m².K)"},
        {"CompteurTypesBaies", n(e.déperditions.parois.CompteurTypesBaies), "1"},
        {"baies (1, 0), le bloc des baies passe après le recueil", e.déperditions.parois.FeuilleBaiesParoi.texte(1, 0),
         "Fenêtre bois, (1.6 W/m².K)"},
        {"baies (1, 4)", e.déperditions.parois.FeuilleBaiesParoi.texte(1, 4), "1.20x1.50"},
        {"baies (0, 0)", e.déperditions.parois.FeuilleBaiesParoi.texte(0, 0), "Désignation"},
        {"défaut 1", e.paramétrage.FeuilleValeursParDéfaut.texte(1, 1), "20"},
        {"défaut 9", e.paramétrage.FeuilleValeursParDéfaut.texte(9, 1), "2.50"},
        {"défaut 11", e.paramétrage.FeuilleValeursParDéfaut.texte(11, 1), "25"},
        {"bibliothèque taille", QStringLiteral("%1x%2").arg(bibliothèque.lignes()).arg(bibliothèque.colonnes()),
         "2x2"},
        {"bibliothèque (0, 0) texte", bibliothèque.texte(0, 0), "Réf."},
        {"bibliothèque (0, 0) gras", n(bibliothèque.format(0, 0).gras), "1"},
        {"bibliothèque (0, 0) alignement", n(bibliothèque.format(0, 0).alignement), "4"},
        {"bibliothèque (0, 0) fond", n(bibliothèque.format(0, 0).couleurFond), n(Couleurs::SystèmeBouton)},
        {"bibliothèque (0, 0) police", bibliothèque.format(0, 0).police, "Arial"},
        {"bibliothèque (0, 0) taille", n(bibliothèque.format(0, 0).taille), "9.75"},
        {"bibliothèque (0, 0) encre", n(bibliothèque.format(0, 0).couleurTexte), n(Couleurs::SystèmeTexteBouton)},
        {"bibliothèque (0, 1) italique", n(bibliothèque.format(0, 1).italique), "1"},
        {"bibliothèque (0, 1) barré", n(bibliothèque.format(0, 1).barré), "1"},
        {"bibliothèque (0, 1) souligné", n(bibliothèque.format(0, 1).souligné), "1"},
        {"bibliothèque (0, 1) style", n(bibliothèque.format(0, 1).styleTexte), "3"},
        {"bibliothèque (1, 1) texte", bibliothèque.texte(1, 1), "Mur \"béton\" 20 cm"},
        {"bibliothèque (1, 1) police", bibliothèque.format(1, 1).police, "Courier New"},
        {"bibliothèque (1, 1) encre", n(bibliothèque.format(1, 1).couleurTexte), "128"},
        {"masques taille", QStringLiteral("%1x%2").arg(e.solaire.FeuilleMasquesLointains.lignes()).arg(
                               e.solaire.FeuilleMasquesLointains.colonnes()),
         "73x2"},
        {"masque 1", e.solaire.FeuilleMasquesLointains.texte(1, 1), "1"},
        {"masque 7", e.solaire.FeuilleMasquesLointains.texte(7, 1), "0"},
        {"masque 72", e.solaire.FeuilleMasquesLointains.texte(72, 1), "45,5"},
        {"orientation", n(e.solaire.orientation), "450"},
    };
    // Every row is checked with EXPECT, so one wrong field does not hide the others.
    for (const Cas& c : cas)
        EXPECT_EQ(c.lu, c.attendu) << c.quoi;
}

// Remplace la ligne `numéro` (depuis 1) d'un contenu CR LF.
QByteArray RemplaceLigne(const QByteArray& octets, int numéro, const QByteArray& ligne)
{
    // Splitting on LF leaves the CR at the end of each line, so the replacement must bring its own
    // and the other lines keep theirs. The number must lie between 1 and the line count. The line
    // count does not change, so several replacements can be chained with the same numbering.
    QList<QByteArray> lignes = octets.split('\n');
    lignes[numéro - 1] = ligne + '\r';
    return lignes.join('\n');
}

// Each block takes one freedom or limit of the format and uses its own study, so that no block
// depends on what another has read.
TEST(FichierDessin, CasLimitesDuFormat)
{
    // Un dessin sans objet : l'en-tête est suivi directement de la fin du dessin.
    {
        Etude vide;
        const QStringList lignes = DécoupeLignes(ContenuFichierDessin(vide));
        // Stops the test before the indexing below if the file came out too short.
        ASSERT_GE(lignes.size(), 3);
        EXPECT_EQ(lignes[1], u"0");
        EXPECT_EQ(lignes[2], QString::number(vide.plan.vue.DéfilementH));
        // The sum follows the sections of the file: 2 lines of header, 19 for the end of the
        // drawing, then the study's tables, with 11 lines for each of the 4 library cells, 72 mask
        // heights and the orientation, 711 lines in all. A field added to the format must be added
        // here too, and it moves the fixed line numbers used by the tests below.
        EXPECT_EQ(lignes.size(), 2 + 19 + 50 + 2 + 4 + 500 + 15 + 2 + 11 * 4 + 72 + 1);
        // The empty drawing is read over a filled study on purpose: the current index falls back
        // to 1, the first free slot, so none of the former objects remain.
        Etude lue = ÉtudeComplète();
        ASSERT_TRUE(LitFichierDessin(ÉcritFichierDessin(vide), lue));
        EXPECT_EQ(lue.plan.IndiceObjetEnCours(), 1);
    }
    const QByteArray maison = Fixture(QStringLiteral("maison.vec"));
    // Lignes 14 et 15 de la fin du dessin (lignes 64 et 65 du fichier) : tout élément seul.
    {
        // The same two lines receive a text and then a number, and both are accepted: the reader
        // does not hold them to a type.
        QByteArray modifié = RemplaceLigne(RemplaceLigne(maison, 64, "\"quelque chose\""), 65, "42");
        Etude e;
        QString erreur;
        EXPECT_TRUE(LitFichierDessin(modifié, e, &erreur)) << erreur.toStdString();
    }
    // Un fichier en LF seuls et un fichier en UTF-8 se lisent aussi.
    {
        QByteArray lf = maison;
        // With the CRs gone, a reader that relied on the CR LF pair would see one single line.
        lf.replace("\r\n", "\n");
        Etude a, b;
        EXPECT_TRUE(LitFichierDessin(lf, a));
        // In UTF-8 the é of "Mur Extérieur" takes two bytes. Read as Windows-1252 it would become
        // two characters, which the comparison below would show.
        EXPECT_TRUE(LitFichierDessin(DepuisWindows1252(maison).toUtf8(), b));
        EXPECT_EQ(b.plan.ObjetType[1].texte(), u"Mur Extérieur");
    }
    // Les bornes des barres de défilement sont tenues.
    {
        QList<QByteArray> lignes = maison.split('\n');
        lignes[50] = "32000\r"; // ligne 51 : défilement horizontal
        Etude e;
        ASSERT_TRUE(LitFichierDessin(lignes.join('\n'), e));
        // Despite its name, DéfilementHMin is the high end of the horizontal scroll: the same
        // value 32000 on the same line is expected to give 31560 in the test of the view's bounds.
        EXPECT_EQ(e.plan.vue.DéfilementH, VuePlan::DéfilementHMin);
    }
    // La grille des masques a 73 × 2 cellules après une lecture, quelle que soit sa taille avant.
    {
        Etude e;
        // The grid starts with too few rows and one column too many, so the reading has to both
        // grow and shrink it.
        e.solaire.FeuilleMasquesLointains.fixeLignes(10);
        e.solaire.FeuilleMasquesLointains.fixeColonnes(3);
        ASSERT_TRUE(LitFichierDessin(maison, e));
        EXPECT_EQ(e.solaire.FeuilleMasquesLointains.lignes(), 73);
        EXPECT_EQ(e.solaire.FeuilleMasquesLointains.colonnes(), 2);
    }
    // Deux ouvertures de suite : les listes ne gardent que les entrées du second dessin.
    {
        Etude e;
        ASSERT_TRUE(LitFichierDessin(maison, e));
        Etude autre = ÉtudeComplète();
        // The name changed here is the one from which the floor list takes its entry: row 3 of the
        // collection gives "Dalle, (0.25 W/m².K)".
        autre.déperditions.RecueilParois().fixeTexte(3, 1, QStringLiteral("Dalle"));
        ASSERT_TRUE(LitFichierDessin(ÉcritFichierDessin(autre), e));
        // The list must hold this entry alone. If the second reading added to the first, "Plancher
        // VS" would still be there, the wall types would number six instead of three and the
        // counter below would be 2.
        EXPECT_EQ(e.déperditions.parois.catégoriesPlancher.entrées, QStringList{QStringLiteral("Dalle, (0.25 W/m².K)")});
        EXPECT_EQ(e.déperditions.parois.typesParoi.nombre(), 3);
        EXPECT_EQ(e.déperditions.parois.CompteurTypesBaies, 1);
    }
}

// Checks the values at the very end of the file, the 72 mask heights and the orientation. A value
// out of range there does not refuse the drawing: it is replaced and a warning says so, while
// values at the ends of the range pass in silence.
TEST(FichierDessin, MasquesEtOrientationLusSousContrôle)
{
    const QByteArray maison = Fixture(QStringLiteral("maison.vec"));
    // Splitting after the final LF yields one empty element more than there are lines, hence the
    // minus one: 780 elements for 779 lines.
    const int nombreLignes = int(maison.split('\n').size()) - 1; // la dernière ligne finit le fichier
    const int ligneOrientation = nombreLignes;
    auto ligneMasque = [&](int r) { return nombreLignes - 72 + r - 1; };
    // Only %1, the line, is filled here; %2 stays in the text and each case below fills it with
    // its own value.
    const QString horsPlage = QStringLiteral(
        "L'orientation du plan (ligne %1 du fichier) vaut %2 dixièmes de degré, hors de la course de sa barre (-50 à "
        "3650) : le plan prend l'orientation par défaut, 0, le Nord en haut.")
                                  .arg(ligneOrientation);
    struct Cas {
        const char* quoi;
        QList<std::pair<int, QByteArray>> lignes; // numéro de ligne, contenu
        qint16 orientation;
        QList<std::pair<int, QString>> masques;    // ligne de la grille, texte lu
        QStringList avertissements;
    };
    // Rounding comes before the wrap at the ends: 3649.6 becomes 3650, which gives 0. The value
    // 99999 must be compared with the range before it is narrowed to 16 bits, or the warning could
    // not quote it. For the heights, exactly 90 is kept, as is a negative one, and "90.5 colline"
    // is judged on its leading number. Row r stands for the azimuth (r - 1) × 5 - 180, so row 2 is
    // -175° and row 37 is 0°. Cases on masks expect 450, the orientation already in the drawing.
    const QList<Cas> cas = {
        {"orientation dans la plage", {{ligneOrientation, "1800"}}, 1800, {}, {}},
        {"3650 revient à 0", {{ligneOrientation, "3650"}}, 0, {}, {}},
        {"-50 devient 3600", {{ligneOrientation, "-50"}}, 3600, {}, {}},
        {"au-delà de 3650", {{ligneOrientation, "9000"}}, 0, {}, {horsPlage.arg(9000)}},
        {"en deçà de -50", {{ligneOrientation, "-51"}}, 0, {}, {horsPlage.arg(-51)}},
        {"au-delà d'un entier 16 bits", {{ligneOrientation, "99999"}}, 0, {}, {horsPlage.arg(99999)}},
        {"démesurée", {{ligneOrientation, "1e308"}}, 0, {}, {horsPlage.arg(QStringLiteral("1E+308"))}},
        {"arrondie dans la plage", {{ligneOrientation, "3649.6"}}, 0, {}, {}},
        {"hauteurs de 90 et 45,5 gardées", {{ligneMasque(2), "\"90\""}, {ligneMasque(3), "\"45,5\""}}, 450,
         {{2, "90"}, {3, "45,5"}}, {}},
        {"hauteurs au-dessus de 90 refusées",
         {{ligneMasque(2), "\"95\""}, {ligneMasque(37), "\"90.5 colline\""}, {ligneMasque(4), "\"-10\""}}, 450,
         {{2, "0"}, {37, "0"}, {4, "-10"}},
         {QStringLiteral("Le dessin porte des hauteurs de masques lointains supérieures à 90°, remplacées par 0 "
                         "(azimut -175° : « 95 » ; azimut 0° : « 90.5 colline »).")}},
    };
    for (const Cas& c : cas) {
        QByteArray modifié = maison;
        // A case may change several lines; one call for each is enough, since a replacement never
        // shifts the others.
        for (const auto& [numéro, contenu] : c.lignes)
            modifié = RemplaceLigne(modifié, numéro, contenu);
        Etude e;
        QString erreur;
        // The list starts with an old entry to check that the reader replaces its content: if it
        // only appended, "ancien" would show up in each comparison below.
        QStringList avertissements{QStringLiteral("ancien")};
        ASSERT_TRUE(LitFichierDessin(modifié, e, &erreur, &avertissements)) << c.quoi << erreur.toStdString();
        EXPECT_EQ(e.solaire.orientation, c.orientation) << c.quoi;
        for (const auto& [ligne, texte] : c.masques)
            EXPECT_EQ(e.solaire.FeuilleMasquesLointains.texte(ligne, 1), texte) << c.quoi << " ligne " << ligne;
        // The whole list is compared, so an unexpected warning fails the case just as a missing
        // one does.
        EXPECT_EQ(avertissements, c.avertissements) << c.quoi;
    }
}

// Une sauvegarde automatique des versions précédentes : l'objet choisi (3) sur une ligne
// après le zoom, ce qui décale tout le reste.
QByteArray AncienneSauvegarde(const Etude& e)
{
    const QByteArray dessin = ÉcritFichierDessin(e);
    // Start of the second line, just past the first CR LF. The inserted 3 therefore lands where
    // the reader expects the number of objects, and the true number is pushed down to where the
    // first coordinate of object 1 should be.
    const qsizetype fin = dessin.indexOf("\r\n") + 2;
    return dessin.left(fin) + "3\r\n" + dessin.mid(fin);
}

// Reading must be all or nothing. Each damaged file has to return false, explain itself in the
// message and leave a filled study exactly as it was, so a reader that stored values as it went
// along would fail here.
TEST(FichierDessin, FichiersAbîmésDonnentUnMessageEtNeChangentRien)
{
    const QByteArray maison = Fixture(QStringLiteral("maison.vec"));
    QByteArray aléatoire(4096, '\0');
    // The fixed seed gives the same bytes at each run, so a failure can be replayed. The number
    // list below draws from the same generator, and changing how many bytes are taken first
    // changes those numbers too.
    QRandomGenerator générateur(20240611);
    for (char& c : aléatoire)
        c = char(générateur.bounded(256));
    // Here each line is a well-formed number from 0 to 99, so the file cannot be refused for its
    // syntax alone. Which field fails first depends on the draw, hence the very general extract
    // expected for this case.
    QByteArray chiffres;
    for (int i = 0; i < 2000; ++i)
        chiffres += QByteArray::number(générateur.bounded(100)) + "\r\n";
    Etude pourSauvegarde = ÉtudeComplète();
    pourSauvegarde.plan.supprime(9);

    struct Cas {
        const char* nom;
        QByteArray octets;
        const char* extrait; // ce que le message doit contenir
    };
    // Some cases are plausible at first sight. 30000 objects is within the bounds 0 to 32766, but
    // would need 480000 lines where the file has 779. Two million rows by two million columns make
    // 4 × 10¹² cells, more than a 32-bit integer can count. One object too many or too few shifts
    // what follows by 16 lines. For the cut last line, chopped(4) removes "35" and the CR LF from
    // "-35", leaving the lone sign quoted in the message.
    const Cas cas[] = {
        {"vide", QByteArray(), "vide"},
        {"blancs seuls", "\r\n  \r\n", "vide"},
        {"tronqué au milieu", maison.left(maison.size() / 2), "incomplet"},
        {"tronqué dans la dernière ligne", RemplaceLigne(maison, 779, "-35").chopped(4), "coupée (« - »)"},
        {"octets au hasard", aléatoire, "endommagé"},
        {"nombres au hasard", chiffres, "Le fichier de dessin"},
        {"nombre d'objets démesuré", RemplaceLigne(maison, 2, "30000"), "30000 objets"},
        {"nombre d'objets négatif", RemplaceLigne(maison, 2, "-3"), "vaut -3, hors des bornes permises (0 à 32766)"},
        {"zoom qui n'est pas un nombre", RemplaceLigne(maison, 1, "\"abc\""), "le zoom"},
        {"booléen illisible", RemplaceLigne(maison, 56, "\"peut-être\""), "matière de tube"},
        {"recueil démesuré", RemplaceLigne(RemplaceLigne(maison, 120, "2000000"), 121, "2000000"),
         "recueil de parois"},
        {"bibliothèque démesurée", RemplaceLigne(maison, 661, "900000000"), "bibliothèque de parois du projet"},
        {"objets en trop", RemplaceLigne(maison, 2, "4"), "Le fichier de dessin"},
        {"objets en moins", RemplaceLigne(maison, 2, "2"), "Le fichier de dessin"},
        {"données après l'orientation", maison + "\"encore\"\r\n", "suivent l'orientation"},
        // Les sauvegardes des versions précédentes : l'objet choisi sur une ligne après le zoom.
        {"ancienne sauvegarde automatique", AncienneSauvegarde(pourSauvegarde), "Le fichier de dessin"},
    };
    for (const Cas& c : cas) {
        // A new filled study for each case: a change left by one file cannot be mistaken for the
        // effect of the next.
        Etude e = ÉtudeComplète();
        const QString avant = ContenuFichierDessin(e);
        QString erreur;
        EXPECT_FALSE(LitFichierDessin(c.octets, e, &erreur)) << c.nom;
        EXPECT_TRUE(erreur.contains(QString::fromUtf8(c.extrait))) << c.nom << " : " << erreur.toStdString();
        // The study is compared through the content it would be saved with, which covers what the
        // format carries in one go. The list of wall types is compared separately just below.
        EXPECT_EQ(ContenuFichierDessin(e), avant) << c.nom;
        EXPECT_EQ(e.déperditions.parois.typesParoi, ÉtudeComplète().déperditions.parois.typesParoi) << c.nom;
    }
}

// Ce qu'aucun geste ne met dans un dessin, mis à la place d'une ligne du dessin fait main :
// le fichier est refusé, son message nomme le champ, sa valeur telle qu'elle est lue, les
// bornes de ce champ et la ligne du fichier ; l'étude ouverte n'est pas touchée.
TEST(FichierDessin, ValeursDémesuréesRefuséesAvecLeurChampEtLeursBornes)
{
    const QByteArray maison = Fixture(QStringLiteral("maison.vec"));
    // Shared beginning of the messages. The rest is written out in full in each case, because the
    // test checks the whole sentence and not an extract.
    const QString tête = QStringLiteral("Le fichier de dessin est endommagé : ");
    struct Cas {
        const char* nom;
        int ligne;
        QByteArray remplaçant;
        QString message;
    };
    const Cas cas[] = {
        {"nombre d'objets", 2, "1e308",
         tête + "le nombre d'objets vaut 1E+308, hors des bornes permises (0 à 32766) (ligne 2 du fichier)."},
        {"coordonnée d'un mur", 3, "1e308",
         tête + "la ligne 1 (X1) de l'objet 1 vaut 1E+308, hors des bornes permises (-1000000000000 à "
                "1000000000000) (ligne 3 du fichier)."},
        {"contour d'une pièce", 19, "\"1e308$1e308$1e308$1e308$\"",
         tête + "la ligne 1 (X1) de l'objet 2, entrée 1 de sa liste, vaut 1E+308, hors des bornes permises "
                "(-1000000000000 à 1000000000000) (ligne 19 du fichier)."},
        {"contour d'une pièce, dernière entrée", 20, "\"200$200$500$-1e300$\"",
         tête + "la ligne 2 (Y1) de l'objet 2, entrée 4 de sa liste, vaut -1E+300, hors des bornes permises "
                "(-1000000000000 à 1000000000000) (ligne 20 du fichier)."},
        {"contour d'une pièce, infini", 19, "\"100$1e999$600$100$\"",
         tête + "la ligne 1 (X1) de l'objet 2, entrée 2 de sa liste, vaut 1.79769313486232E+308, hors des bornes "
                "permises (-1000000000000 à 1000000000000) (ligne 19 du fichier)."},
        {"compteur de pièces", 60, "1e308",
         tête + "le compteur de pièces vaut 1E+308, hors des bornes permises (0 à 32767) (ligne 60 du fichier)."},
        {"compteur de pièces négatif", 60, "-1",
         tête + "le compteur de pièces vaut -1, hors des bornes permises (0 à 32767) (ligne 60 du fichier)."},
        {"nombre de boucles", 61, "1e308",
         tête + "le nombre de boucles vaut 1E+308, hors des bornes permises (0 à 32766) (ligne 61 du fichier)."},
        {"lignes du recueil", 120, "1e308",
         tête + "le nombre de lignes du recueil de parois vaut 1E+308, hors des bornes permises (0 à 2147483647) "
                "(ligne 120 du fichier)."},
        {"colonnes du recueil", 121, "-4",
         tête + "le nombre de colonnes du recueil de parois vaut -4, hors des bornes permises (0 à 2147483647) "
                "(ligne 121 du fichier)."},
        {"lignes de la bibliothèque", 661, "1e308",
         tête + "le nombre de lignes de la bibliothèque de parois du projet vaut 1E+308, hors des bornes permises "
                "(0 à 2147483647) (ligne 661 du fichier)."},
        {"police de la bibliothèque", 667, "\"" + QByteArray(1000, '\0') + "\"",
         tête + "la cellule (ligne 0, colonne 0) de la bibliothèque de parois du projet, police tient un caractère "
                "de contrôle (U+0000), qu'aucun nom de police ne porte (ligne 667 du fichier)."},
    };
    for (const Cas& c : cas) {
        // The study is filled beforehand, so that a refusal that had already stored part of the
        // file would be seen.
        Etude e = ÉtudeComplète();
        const QString avant = ContenuFichierDessin(e);
        QString erreur;
        EXPECT_FALSE(LitFichierDessin(RemplaceLigne(maison, c.ligne, c.remplaçant), e, &erreur)) << c.nom;
        // Both sides go through std::string so that a failure prints the two sentences as readable
        // text.
        EXPECT_EQ(erreur.toStdString(), c.message.toStdString()) << c.nom;
        EXPECT_EQ(ContenuFichierDessin(e), avant) << c.nom;
    }
}

// La vue d'un dessin (zoom, défilements) hors de ce qu'elle peut montrer est remise
// d'aplomb, et dite avec sa ligne ; le reste du dessin est lu.
TEST(FichierDessin, VueHorsDeSesBornesRemiseDAplombEtDite)
{
    // The hand-made drawing has a zoom of 2.5 and scrolls of 15000 and -2500, which is what a case
    // expects for the values it does not touch.
    const QByteArray maison = Fixture(QStringLiteral("maison.vec"));
    struct Cas {
        const char* nom;
        int ligne;
        QByteArray remplaçant;
        double zoom;
        int défilementH, défilementV;
        QStringList avertissements;
    };
    // The replacement for the zoom depends on the side it fails on: too small gives 1, the lowest,
    // while too large gives 5, the zoom of a new drawing, and not 1000. The scrolls go to the
    // nearest end of their bar, however far the value lies. The value 1000 is allowed and gives no
    // warning.
    const QList<Cas> cas = {
        {"zoom ordinaire", 1, "17", 17, 15000, -2500, {}},
        {"zoom au plus grand", 1, "1000", 1000, 15000, -2500, {}},
        {"zoom nul", 1, "0", 1, 15000, -2500,
         {"Le zoom du dessin (ligne 1 du fichier) vaut 0, hors des zooms permis (1 à 1000) : le plan est montré au "
          "zoom 1, le plus petit."}},
        {"zoom négatif", 1, "-3.5", 1, 15000, -2500,
         {"Le zoom du dessin (ligne 1 du fichier) vaut -3.5, hors des zooms permis (1 à 1000) : le plan est montré "
          "au zoom 1, le plus petit."}},
        {"zoom démesuré", 1, "1e300", 5, 15000, -2500,
         {"Le zoom du dessin (ligne 1 du fichier) vaut 1E+300, hors des zooms permis (1 à 1000) : le plan est montré "
          "au zoom 5, celui d'un nouveau dessin."}},
        {"défilement horizontal", 51, "32000", 2.5, 31560, -2500,
         {"Le défilement horizontal du dessin (ligne 51 du fichier) vaut 32000, hors de la course de sa barre (0 à "
          "31560) : le plan est montré au défilement horizontal 31560."}},
        {"défilement vertical", 52, "-7000", 2.5, 15000, -6000,
         {"Le défilement vertical du dessin (ligne 52 du fichier) vaut -7000, hors de la course de sa barre (-6000 "
          "à 6000) : le plan est montré au défilement vertical -6000."}},
        // Au-delà d'un entier 16 bits, le défilement est ramené de même : le dessin s'ouvre.
        {"défilement horizontal au-delà de 16 bits", 51, "99999", 2.5, 31560, -2500,
         {"Le défilement horizontal du dessin (ligne 51 du fichier) vaut 99999, hors de la course de sa barre (0 à "
          "31560) : le plan est montré au défilement horizontal 31560."}},
        {"défilement vertical démesuré", 52, "-1e308", 2.5, 15000, -6000,
         {"Le défilement vertical du dessin (ligne 52 du fichier) vaut -1E+308, hors de la course de sa barre (-6000 "
          "à 6000) : le plan est montré au défilement vertical -6000."}},
    };
    for (const Cas& c : cas) {
        Etude e;
        QString erreur;
        QStringList avertissements;
        ASSERT_TRUE(LitFichierDessin(RemplaceLigne(maison, c.ligne, c.remplaçant), e, &erreur, &avertissements))
            << c.nom << erreur.toStdString();
        EXPECT_EQ(e.plan.vue.Zoom(), c.zoom) << c.nom;
        EXPECT_EQ(e.plan.vue.DéfilementH, c.défilementH) << c.nom;
        EXPECT_EQ(e.plan.vue.DéfilementV, c.défilementV) << c.nom;
        EXPECT_EQ(avertissements, c.avertissements) << c.nom;
        // The three objects are still there: a view put right must not cost the drawing its
        // content.
        EXPECT_EQ(e.plan.nombreObjets(), 3) << c.nom;
    }
}

// Le trait d'un objet que le plan ne tracerait pas (l'objet serait invisible, ses calculs le
// comptant) prend celui de son type, et c'est dit objet par objet avec sa ligne ; un trait qui
// se trace reste tel quel. La maison : le mur (objet 1, couleur et épaisseur lignes 7 et 8),
// la surface (objet 2, lignes 23 et 24) et le texte (objet 3, lignes 39 et 40).
TEST(FichierDessin, TraitQueLePlanNeTracePasRemplacéEtDit)
{
    const QByteArray maison = Fixture(QStringLiteral("maison.vec"));
    // Heading for a single object. The case with two objects spells out its plural form instead,
    // and in both the lines for each object follow in the same warning.
    const QString un = QStringLiteral(
        "La couleur ou l'épaisseur d'un objet du dessin ne se trace pas : le plan ne le montrerait pas, alors que ses "
        "calculs le comptent. Elle est remplacée, et l'objet est montré.\n");
    const QString horsCouleurs = QStringLiteral("hors des couleurs permises (-2147483648 à 2147483647)");
    // The five expected values cover the colour and thickness of the wall and the surface and the
    // colour of the text, so a case also shows that the objects it leaves alone keep their own.
    struct Cas {
        const char* nom;
        QList<std::pair<int, QByteArray>> lignes;
        QString message; // vide : rien n'est dit
        Valeur couleurMur, épaisseurMur, couleurSurface, épaisseurSurface, couleurTexte;
    };
    // The limits are taken from both sides. -2147483649 is one below the smallest 32-bit integer
    // and is replaced, while -2147483643 is a system colour and stays, though negative. A
    // thickness of 0 also stays without a word, although the message gives 1 to 32767; -3 is
    // replaced by the thickness of the type. The text object is named by its number alone, and its
    // colour falls back to 0.
    const QList<Cas> cas = {
        {"couleur du mur à 1e308", {{7, "1e308"}},
         un + "- l'objet n° 1 (« Mur Extérieur ») : sa couleur (ligne 7 du fichier) vaut 1E+308, " + horsCouleurs
             + " ; il prend 9498256, la couleur de son type.",
         9498256.0, 4.0, 2330219.0, 1.0, 0.0},
        {"couleur du mur à -2147483649", {{7, "-2147483649"}},
         un + "- l'objet n° 1 (« Mur Extérieur ») : sa couleur (ligne 7 du fichier) vaut -2147483649, " + horsCouleurs
             + " ; il prend 9498256, la couleur de son type.",
         9498256.0, 4.0, 2330219.0, 1.0, 0.0},
        {"couleur du texte « rouge »", {{39, "\"rouge\""}},
         un + "- l'objet n° 3 : sa couleur (ligne 39 du fichier) n'est pas un nombre (« rouge ») ; il prend 0, le noir.",
         9498256.0, 4.0, 2330219.0, 1.0, 0.0},
        {"épaisseurs du mur à 1e308 et de la surface à -3", {{8, "1e308"}, {24, "-3"}},
         "La couleur ou l'épaisseur de 2 objets du dessin ne se trace pas : le plan ne les montrerait pas, alors que "
         "ses calculs les comptent. Elles sont remplacées, et les objets sont montrés.\n"
         "- l'objet n° 1 (« Mur Extérieur ») : son épaisseur (ligne 8 du fichier) vaut 1E+308, hors des épaisseurs "
         "permises (1 à 32767) ; il prend 4, l'épaisseur de son type.\n"
         "- l'objet n° 2 (« Surface ») : son épaisseur (ligne 24 du fichier) vaut -3, hors des épaisseurs permises (1 "
         "à 32767) ; il prend 1, l'épaisseur de son type.",
         9498256.0, 4.0, 2330219.0, 1.0, 0.0},
        {"couleur système, épaisseur nulle : tracées", {{7, "-2147483643"}, {24, "0"}}, {}, -2147483643.0, 4.0,
         2330219.0, 0.0, 0.0},
    };
    for (const Cas& c : cas) {
        QByteArray modifié = maison;
        for (const auto& [numéro, contenu] : c.lignes)
            modifié = RemplaceLigne(modifié, numéro, contenu);
        Etude e;
        QString erreur;
        QStringList avertissements;
        ASSERT_TRUE(LitFichierDessin(modifié, e, &erreur, &avertissements)) << c.nom << erreur.toStdString();
        // An empty message stands for no warning at all. Otherwise exactly one is expected, even
        // when two objects are concerned.
        EXPECT_EQ(avertissements, c.message.isEmpty() ? QStringList() : QStringList{c.message}) << c.nom;
        EXPECT_EQ(e.plan.ObjetCouleur.at(1), c.couleurMur) << c.nom;
        EXPECT_EQ(e.plan.ObjetEpaisseur.at(1), c.épaisseurMur) << c.nom;
        EXPECT_EQ(e.plan.ObjetCouleur.at(2), c.couleurSurface) << c.nom;
        EXPECT_EQ(e.plan.ObjetEpaisseur.at(2), c.épaisseurSurface) << c.nom;
        EXPECT_EQ(e.plan.ObjetCouleur.at(3), c.couleurTexte) << c.nom;
        // Réécrit, le dessin porte le trait pris : relu, plus rien à dire.
        Etude relue;
        avertissements.clear();
        // Writing and reading again shows that the replacement is stored in the study itself and
        // not merely applied to the display.
        ASSERT_TRUE(LitFichierDessin(ÉcritFichierDessin(e), relue, &erreur, &avertissements)) << c.nom;
        EXPECT_TRUE(avertissements.isEmpty()) << c.nom;
    }
}

// Plusieurs centaines de troncatures d'un vrai dessin : aucune ne plante (le test tourne
// aussi sous les sanitizers), aucune ne se lit, sauf celles qui n'ôtent que la fin de ligne
// finale, et celles qui laissent de l'orientation, la dernière ligne, un entier bien écrit
// (une coupe entre deux de ses chiffres ne se voit pas).
TEST(FichierDessin, TroncaturesDUnVraiDessin)
{
    Etude source = ÉtudeComplète();
    const QByteArray complet = ÉcritFichierDessin(source);
    ASSERT_TRUE(complet.endsWith("\r\n"));
    // The search goes backwards from the CR of the last line, so it skips the final LF and finds
    // the one before; adding 1 gives the first byte of the orientation.
    const qsizetype orientation = complet.lastIndexOf('\n', complet.size() - 2) + 1;
    ASSERT_EQ(complet.mid(orientation), "450\r\n");
    QList<qsizetype> coupes;
    // Both ends of the file are cut byte by byte: lengths 0 to 63, then from one byte short of the
    // whole down to 64 bytes short.
    for (qsizetype i = 0; i < 64; ++i) {
        coupes << i << complet.size() - 1 - i;
    }
    // Spreads about 300 more cuts over the middle. The drawing must hold at least 300 bytes,
    // otherwise the step would be 0 and the loop below would not end.
    const qsizetype pas = complet.size() / 300;
    for (qsizetype i = 64; i < complet.size() - 64; i += pas)
        coupes << i;
    ASSERT_GE(coupes.size(), 300);
    for (qsizetype coupe : coupes) {
        Etude e;
        const bool lu = LitFichierDessin(complet.left(coupe), e);
        // A cut at the start of the orientation leaves no last line and must fail. One byte
        // further leaves "4", then "45", then "450", each a valid integer, so the file is read.
        // This holds because the orientation here is positive: after a minus sign, the first cut
        // would leave a lone "-", which is refused.
        EXPECT_EQ(lu, coupe > orientation) << "coupe à " << coupe;
    }
}

// Un dessin tel que d'autres outils le laissent : sans sa fin de ligne finale, précédé d'une
// marque d'ordre, gardé en UTF-8 ou en UTF-16 : il se lit comme le dessin écrit, sans un mot.
TEST(FichierDessin, DessinsLaissésParDAutresOutilsLus)
{
    const QByteArray maison = Fixture(QStringLiteral("maison.vec"));
    // The cases below remove one or two bytes from the end, and this ensures that those are the
    // line ending and not digits.
    ASSERT_TRUE(maison.endsWith("450\r\n"));
    Etude référence;
    ASSERT_TRUE(LitFichierDessin(maison, référence));
    const QString texte = DepuisWindows1252(maison);
    // A byte order mark does not settle the encoding: in front of Windows-1252 bytes the text
    // after it is not valid UTF-8, because é is a lone E9, and the reader must still find the
    // right page. The UTF-16 case copies the units of the QString as they lie in memory, which
    // matches the FF FE mark on a little-endian machine.
    const struct {
        const char* nom;
        QByteArray octets;
    } cas[] = {
        {"sans CR LF final", maison.chopped(2)},
        {"sans LF final", maison.chopped(1)},
        {"marque UTF-8 devant le Windows-1252", "\xEF\xBB\xBF" + maison},
        {"marque UTF-8 devant le Windows-1252, sans CR LF final", "\xEF\xBB\xBF" + maison.chopped(2)},
        {"UTF-8 marqué", "\xEF\xBB\xBF" + texte.toUtf8()},
        {"UTF-16 marqué", QByteArray("\xFF\xFE")
                              + QByteArray(reinterpret_cast<const char*>(texte.utf16()), texte.size() * 2)},
        {"orientation négative sans CR LF final", RemplaceLigne(maison, 779, " -35 ").chopped(2)},
    };
    for (const auto& c : cas) {
        Etude e;
        QString erreur;
        QStringList avertissements;
        ASSERT_TRUE(LitFichierDessin(c.octets, e, &erreur, &avertissements)) << c.nom << erreur.toStdString();
        EXPECT_TRUE(avertissements.isEmpty()) << c.nom << avertissements.join(u'|').toStdString();
        // This case changes the orientation, so it cannot equal the reference and is checked by
        // its own value, spaces around the number included. The choice rests on the start of its
        // name, to be kept if the case is renamed.
        if (QByteArray(c.nom).startsWith("orientation")) {
            EXPECT_EQ(e.solaire.orientation, -35);
            continue;
        }
        // Comparing the content as it would be saved covers the whole drawing, whatever encoding
        // it arrived in.
        EXPECT_EQ(ContenuFichierDessin(e), ContenuFichierDessin(référence)) << c.nom;
    }
}

// Un dessin gardé en UTF-8 qui tient des caractères que Windows-1252 n'a pas : chacun devient
// « ? », comme l'enregistrement l'écrirait, et c'est dit, avec la ligne de sa première venue.
TEST(FichierDessin, CaractèresHorsDeLaPageRemplacésEtDits)
{
    const QByteArray maison = Fixture(QStringLiteral("maison.vec"));
    Etude référence;
    ASSERT_TRUE(LitFichierDessin(maison, référence));
    // Le type du premier objet-texte du dessin, un texte du plan.
    int texte = 0;
    // Stops at the first object found. Index 0 can stand for none because objects are numbered
    // from 1.
    for (int k = 1; k <= référence.plan.nombreObjets() && !texte; ++k)
        if (référence.plan.ObjetPrimitive.at(k).texte() == u"Texte")
            texte = k;
    ASSERT_GT(texte, 0);
    // The type is the ninth of an object's 16 lines, after the 2 lines of the header. For object 3
    // this gives 2 + 32 + 9 = 43.
    const int ligne = 2 + (texte - 1) * 16 + 9;
    // This character takes four bytes in UTF-8 and two units in a QString, but must give one
    // single "?".
    const QString émoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    const QByteArray utf8 =
        RemplaceLigne(DepuisWindows1252(maison).toUtf8(), ligne,
                      (QStringLiteral("\"Flèche → Ω ") + émoji + QStringLiteral(" Ω\"")).toUtf8());
    Etude e;
    QStringList avertissements;
    ASSERT_TRUE(LitFichierDessin(utf8, e, nullptr, &avertissements));
    // Four question marks for the arrow, Ω, the emoji and Ω again, while è, which Windows-1252
    // has, stays. The warning below names Ω only once, since it reports first occurrences.
    EXPECT_EQ(e.plan.ObjetType.at(texte).texte(), QStringLiteral("Flèche ? ? ? ?"));
    EXPECT_EQ(avertissements,
              QStringList{QStringLiteral("Le dessin tient des caractères que son fichier, qui s'écrit en Windows-1252, "
                                         "ne peut pas garder : « → » (ligne %1), « Ω » (ligne %1), « %2 » (ligne %1). "
                                         "Chacun y est remplacé par « ? », comme l'enregistrement l'écrirait ; les "
                                         "noms et les textes qui les portaient sont à revoir.")
                              .arg(ligne)
                              .arg(émoji)});

    // Douze lettres grecques : chacune nommée, aucune passée sous silence.
    const QString grec = QStringLiteral("αβγδεζηθικλμ");
    const QByteArray enGrec =
        RemplaceLigne(DepuisWindows1252(maison).toUtf8(), ligne, (u'"' + grec + u'"').toUtf8());
    // The same study and the same list serve again: the comparison below holds only if the second
    // reading clears the warnings of the first.
    ASSERT_TRUE(LitFichierDessin(enGrec, e, nullptr, &avertissements));
    QStringList nommés;
    // Going through the text QChar by QChar is enough, as each of these letters takes a single
    // unit. The Greek μ is among them: it is not the micro sign that Windows-1252 has.
    for (const QChar c : grec)
        nommés << QStringLiteral("« %1 » (ligne %2)").arg(c).arg(ligne);
    EXPECT_EQ(avertissements,
              QStringList{QStringLiteral("Le dessin tient des caractères que son fichier, qui s'écrit en Windows-1252, "
                                         "ne peut pas garder : %1. Chacun y est remplacé par « ? », comme "
                                         "l'enregistrement l'écrirait ; les noms et les textes qui les portaient sont "
                                         "à revoir.")
                              .arg(nommés.join(QStringLiteral(", ")))});
}

// Un enregistrement de pièce démesuré (un nom de 40 000 caractères) : le champ est coupé à la
// longueur d'un champ, et c'est dit avec l'objet et sa ligne ; le reste de la pièce est gardé.
TEST(FichierDessin, EnregistrementDePièceDémesuréCoupéEtDit)
{
    Etude source = ÉtudeComplète();
    int pièce = 0;
    // Takes the first object with a room record; the other objects leave that field empty.
    for (int k = 1; k <= source.plan.nombreObjets() && !pièce; ++k)
        if (!source.plan.ObjetPièce.at(k).isEmpty())
            pièce = k;
    ASSERT_GT(pièce, 0);
    QString enregistrement = source.plan.ObjetPièce.at(pièce);
    // Fields are counted from 1 and separated by "-". In "4-1-Séjour-0.20-20", field 3 is the name
    // and field 5 the 20 that is checked further down.
    ASSERT_TRUE(RemplaceChamp(enregistrement, 3, QString(40000, u'n')));
    source.plan.ObjetPièce[pièce] = enregistrement;
    Etude e;
    QStringList avertissements;
    // The writer lets the 40000 characters through, and the cut is made on reading, which is why
    // the warning can give the original length.
    ASSERT_TRUE(LitFichierDessin(ÉcritFichierDessin(source), e, nullptr, &avertissements));
    const QString lu = e.plan.ObjetPièce.at(pièce);
    EXPECT_EQ(*Champ(lu, 3), QString(LongueurMaximaleChampPièce, u'n'));
    // A later field and the number of fields show that the cut stayed inside the name: one made on
    // the whole record would have lost what follows it.
    EXPECT_EQ(*Champ(lu, 5), *Champ(enregistrement, 5));
    EXPECT_EQ(NombreChamps(lu), NombreChamps(enregistrement));
    EXPECT_EQ(avertissements,
              QStringList{QStringLiteral("Un champ d'un enregistrement de pièce du dessin est plus long qu'une pièce ne "
                                         "peut le tenir (32767 caractères) : il est coupé à ses 32767 premiers "
                                         "caractères.\n"
                                         "- l'enregistrement de pièce de l'objet n° %1 (ligne %2 du fichier) : le nom "
                                         "de la pièce tient 40000 caractères.")
                              .arg(pièce)
                              .arg(2 + (pièce - 1) * 16 + 14)});
}

// The summary gives three lines for each room, in the order of the objects: name, temperature and
// heat losses. The test checks the exact text, then reads it back, and ends with the path the
// summary is given.
TEST(FichierDessin, RésuméDesPièces)
{
    Etude e = ÉtudeComplète();
    // Une pièce que la fenêtre des pièces n'a pas encore confirmée est listée aussi.
    ModèlePlan& p = e.plan;
    // The data of this room still has blanks in its first field. The summary repeats those three
    // blanks as its losses, and the temperature 19 comes from field 5 of the room record.
    exemple::Ajoute(p, {u"0$", u"0$", u"10$", u"0$", 2330219, 1, u"PolyLine", QStringLiteral("Surface"), u"Surface",
                        {}, {}, {}, {}, QStringLiteral("3-1-Pièce 2-0.20-19- - - - -0-0-0.50-0.90-5.00-2-0-    -"),
                        QStringLiteral("   £Bonne£Naturelle££   £   £     "), {}});
    // Un nom tapé avec « $$$ », un tiret demi-cadratin et un « - ».
    const QString tapé = QStringLiteral("Salle $$$ – nord-est");
    // The name goes through NomEnregistré before entering the record: its "-" would otherwise
    // count as a field separator and its "$$$" as a quotation mark. The losses hold a no-break
    // space between the thousands, which the summary drops: 1020.
    exemple::Ajoute(p, {u"0$", u"0$", u"10$", u"0$", 2330219, 1, u"PolyLine", QStringLiteral("Surface"), u"Surface",
                        {}, {}, {}, {},
                        QStringLiteral("3-1-%1-0.20-18- - - - -0-0-0.50-0.90-5.00-2-0-    -").arg(NomEnregistré(tapé)),
                        QStringLiteral("1\u00A0020£Bonne£Naturelle££   £   £     "), {}});
    const QStringList lignes = DécoupeLignes(DécodeTexteFichier(ÉcritRésuméPièces(p)));
    // The typed "$$$" is written with backslashes and a "$" after the closing quotation mark,
    // which sets it apart from the "$$$" of the first name, where it stands for a real quotation
    // mark.
    const QStringList attendues = {"\"Séjour $$$sud$$$\"", "\"20\"", "\"1250\"", "\"Pièce 2\"", "\"19\"", "\"   \"",
                                   QStringLiteral("\"Salle \\$\\$$ – nord-est\"$"), "\"18\"", "\"1020\""};
    EXPECT_EQ(lignes, attendues);
    // Son lecteur, qui lit les éléments entre guillemets, retrouve chaque nom tel qu'il a été
    // tapé.
    LectureSéquentielle lecture = LectureSéquentielle::depuisOctets(ÉcritRésuméPièces(p));
    QStringList noms;
    // Elements are read three at a time and the && stops at the first one missing, so a name is
    // kept only when its temperature and losses follow it.
    for (ÉlémentLu nom, température, pertes;
         lecture.élément(&nom) && lecture.élément(&température) && lecture.élément(&pertes);)
        noms << nom.texteTapé();
    EXPECT_EQ(noms, QStringList({QStringLiteral("Séjour \"sud\""), QStringLiteral("Pièce 2"), tapé}));
    EXPECT_TRUE(ÉcritRésuméPièces(ModèlePlan()).isEmpty());
    // The extension .vec is replaced whatever its case. Any other name keeps its own extension and
    // gets .Pc1 added, so a drawing called plan.Pc1 gives plan.Pc1.Pc1 and is not overwritten by
    // its own summary.
    EXPECT_EQ(CheminRésuméPièces(QStringLiteral("/d/Maison.vec")), u"/d/Maison.Pc1");
    EXPECT_EQ(CheminRésuméPièces(QStringLiteral("/d/MAISON.VEC")), u"/d/MAISON.Pc1");
    // Un dessin d'un autre nom, ouvert par la ligne de commande : son résumé ne le remplace
    // pas.
    EXPECT_EQ(CheminRésuméPièces(QStringLiteral("/d/plan.dat")), u"/d/plan.dat.Pc1");
    EXPECT_EQ(CheminRésuméPièces(QStringLiteral("/d/plan.Pc1")), u"/d/plan.Pc1.Pc1");
}

} // namespace

} // namespace essai_fichier_dessin
