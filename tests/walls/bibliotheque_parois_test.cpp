/*
 * Exercises the text file of the wall library: writing a sheet, reading it into a fresh one, the
 * exact layout, refused files, then the delivered library itself. Tests on small sheets build a
 * block with the bench, save to a temporary directory and compare what comes back. Those on the
 * delivered library walk its blocks by their first rows and put them through the U calculation,
 * the condensation check or hand-computed values. Reading comes first each time, because later
 * steps work on the sheet it filled. Failures are judged by the returned boolean, the scripted
 * messages and the untouched sheet.
 */
#include "walls/bibliotheque_parois.h"

#include "condensation/condensation_paroi.h"
#include "core/dossier_programme.h"
#include "core/enregistreur_dessin.h"
#include "tools/bibliotheque_parois/bibliotheque_parois_livree.h"
#include "walls/bloc_paroi.h"
#include "walls/calcul_coef_u.h"
#include "walls/condensation_feuille_u.h"
#include "walls/libelles_feuille_u.h"

#include "banc_feuille_u.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::MatchesRegex;

namespace {

// Joins the delivered data directory and the library's file name, so the tests read the very file
// that ships rather than a copy of it.
QString bibliothèqueLivrée()
{
    return QDir(DossierProgramme::donnéesLivrées()).filePath(NomBibliothèqueParois);
}

// Premières lignes des blocs de la feuille.
QList<int> débutsDesBlocs(const FeuilleU& f)
{
    // First rows come out in ascending order. The list is empty when no label matches, in which
    // case a loop over it would check nothing; the tests that rely on it therefore also require a
    // minimum count or look for named walls.
    QList<int> débuts;
    // The scan starts below the fixed heading rows, and a block is recognised by the label in its
    // component column, not by its name or nature, which may be blank or repeated.
    for (int r = FeuilleU::LignesFixes; r < f.lignes(); ++r)
        if (EstLibelléDébutBloc(f.texte(r, ColonneU::Composant)))
            débuts << r;
    return débuts;
}

// Everything a user can put in a sheet must survive the file: text, colours, font size and window
// placement. The exceptions are checked apart: the literal $$$ and the headings, which the reader
// sets for its own view.
TEST(BibliothequeParois, AllerRetourDuFichier)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(NomBibliothèqueParois);
    BancFeuilleU b;
    b.poseBloc(3, TypeParoi::MurExt);
    // Quotes, a comma, a percent sign, a decimal comma and leading spaces: characters that a
    // quoted, comma-headed text format could easily alter or trim.
    b.couche(4, "Béton \"armé\", 2 % d'acier", "0,20", "  2.3");
    // The file stores a double quote as $$$, so a cell that already holds $$$ cannot be told from
    // one: a$$$b comes back as a"b. Row 10 is left out of the row comparison for this reason.
    b.feuille.fixeTexte(10, ColonneU::Paroi, "a$$$b");
    b.feuille.fixeFond(3, ColonneU::Paroi, Couleurs::Rouge); // paroi choisie
    b.feuille.fixeCouleurTexte(3, ColonneU::Paroi, Couleurs::Blanc);
    // 8.25 has an exact binary form, so the plain equality after reading is reliable; it also
    // shows that the fraction of a size is kept.
    b.feuille.grille.format(4, 6).taille = 8.25;
    b.feuille.grille.format(5, 6).couleurFond = Couleurs::SystèmeFenêtre;
    ASSERT_TRUE(EcritBibliothèqueParois(b.feuille, chemin, PlaceFenêtre{100, 20, 11655, 17185}, b.messages));

    // A second bench starts from a new sheet, so the values found in it come from the read and not
    // from what was written above.
    BancFeuilleU relu;
    PlaceFenêtre place;
    ASSERT_TRUE(LitBibliothèqueParois(relu.feuille, chemin, relu.messages, &place));
    EXPECT_TRUE(relu.messages.montrés().isEmpty());
    EXPECT_EQ(place, (PlaceFenêtre{100, 20, 11655, 17185}));
    const FeuilleU& f = relu.feuille;
    EXPECT_EQ(f.lignes(), b.feuille.lignes());
    // Rows 0 to 2 are skipped because reading rewrites headings there, as the checks on row 1
    // show.
    for (int r = 3; r < f.lignes(); ++r) {
        if (r != 10) {
            EXPECT_EQ(f.grille.ligneTextes(r), b.feuille.grille.ligneTextes(r)) << r;
        }
    }
    EXPECT_EQ(f.texte(10, ColonneU::Paroi), "a\"b");
    EXPECT_EQ(f.fond(3, ColonneU::Paroi), Couleurs::Rouge);
    EXPECT_EQ(f.grille.format(3, ColonneU::Paroi).couleurTexte, Couleurs::Blanc);
    EXPECT_EQ(f.grille.format(4, 6).taille, 8.25);
    EXPECT_EQ(f.fond(5, 6), Couleurs::SystèmeFenêtre);
    // Vue de bibliothèque : colonnes 2 à 5 cachées, « Paroi » sans espaces, hauteurs fixes.
    EXPECT_EQ(f.texte(1, 1), "Paroi");
    // The heading is built from its code point, U+03BB, the Greek small lambda.
    EXPECT_EQ(f.texte(1, 8), QString(QChar(0x03BB)));
    for (int c = 2; c <= 5; ++c)
        EXPECT_EQ(f.grille.largeurColonne(c), 0) << c;
    EXPECT_EQ(f.grille.largeurColonne(6), 6500);
    EXPECT_EQ(f.grille.hauteurLigne(0), 10);
    EXPECT_EQ(f.grille.hauteurLigne(f.lignes() - 1), 280);
    // Without a window block, merging stays limited to columns; the window test further down
    // expects the free mode instead.
    EXPECT_EQ(f.grille.modeFusion, FusionCellules::ColonnesSeules);
}

// Pins the layout line by line. A round trip alone would not notice a change made alike in the
// writer and the reader, though it would make existing files unreadable.
TEST(BibliothequeParois, FormeDuFichier)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(NomBibliothèqueParois);
    BancFeuilleU b;
    FeuilleU& f = b.feuille;
    f.fixeTexte(3, ColonneU::Paroi, "  Mur, \"A\"");
    // A system colour has its high bit set: 0x8000000F reads as -2147483633 once signed, and that
    // is the form expected in the file.
    f.grille.format(3, ColonneU::Paroi).couleurFond = Couleurs::SystèmeBouton; // négative en 32 bits
    // Bold is set on both of the last two of the 40 rows, so that its absence after reading proves
    // their formats are not stored.
    f.grille.format(38, ColonneU::Composant).gras = true; // avant-dernière ligne : sans format
    f.grille.format(39, ColonneU::Composant).gras = true;
    ASSERT_TRUE(EcritBibliothèqueParois(f, chemin, {}, b.messages));
    QFile fichier(chemin);
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    const QList<QByteArray> lignes = fichier.readAll().split('\n');
    // Splitting on the line feed leaves the carriage return at the end of each piece, hence the \r
    // in the expected strings.
    EXPECT_EQ(lignes.first(), "40,14,3,0\r");
    // A tab follows each cell, the last one included: 14 columns give 14 tabs, not 13.
    for (int r = 0; r < 40; ++r)
        EXPECT_EQ(lignes[1 + r].count('\t'), 14) << r;
    // Index 4 is sheet row 3, after the one header line. The first tab closes the empty column 0,
    // and the leading spaces of the text are kept.
    EXPECT_EQ(lignes[4], QByteArray("\"\t  Mur, $$$A$$$\t\t\t\t\t\t\t\t\t\t\t\t\t\"\r"));
    // 1 + 40 + 14 + 40 + 1 + 1 + 1 lignes, puis dix lignes par cellule des lignes 0 à 37.
    EXPECT_EQ(lignes.size() - 1, 98 + 10 * 14 * 38);
    // Cells are stored row by row, ten lines each, with the background third among them. For row
    // 3, column 1, that is cell 43, so index 98 + 430 + 2 = 530.
    const int fond = 98 + (10 * (3 * 14 + ColonneU::Paroi)) + 2;
    EXPECT_EQ(lignes[fond], "-2147483633\r");

    BancFeuilleU relu;
    ASSERT_TRUE(LitBibliothèqueParois(relu.feuille, chemin, relu.messages));
    EXPECT_EQ(relu.feuille.texte(3, ColonneU::Paroi), "  Mur, \"A\"");
    EXPECT_EQ(relu.feuille.fond(3, ColonneU::Paroi), Couleurs::SystèmeBouton);
    // Les deux dernières lignes gardent les formats que la feuille leur donnait.
    EXPECT_FALSE(relu.feuille.grille.format(38, ColonneU::Composant).gras);
    EXPECT_FALSE(relu.feuille.grille.format(39, ColonneU::Composant).gras);
}

// Reading must lose nothing the writer needs. The window placement is passed through as well,
// since it is part of the file and a default one would change the bytes.
TEST(BibliothequeParois, LaBibliothequeLivreeSeReecritALOctetPres)
{
    QFile livrée(bibliothèqueLivrée());
    ASSERT_TRUE(livrée.open(QIODevice::ReadOnly));
    const QByteArray octets = livrée.readAll();
    BancFeuilleU b;
    PlaceFenêtre place;
    ASSERT_TRUE(LitBibliothèqueParois(b.feuille, bibliothèqueLivrée(), b.messages, &place));
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(NomBibliothèqueParois);
    ASSERT_TRUE(EcritBibliothèqueParois(b.feuille, chemin, place, b.messages));
    QFile réécrite(chemin);
    ASSERT_TRUE(réécrite.open(QIODevice::ReadOnly));
    // Comparing inside EXPECT_TRUE keeps a failure short: EXPECT_EQ would print both files in
    // full.
    EXPECT_TRUE(réécrite.readAll() == octets);
}

TEST(BibliothequeParois, UnBlocDeFenetreFusionneSaLigneDeResultat)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(NomBibliothèqueParois);
    BancFeuilleU b;
    b.poseBloc(3, TypeParoi::FenêtrePorte);
    ASSERT_TRUE(EcritBibliothèqueParois(b.feuille, chemin, {}, b.messages));
    BancFeuilleU relu;
    ASSERT_TRUE(LitBibliothèqueParois(relu.feuille, chemin, relu.messages));
    // One window block is enough to switch the whole sheet to free merging; only the result row,
    // 20, is then flagged as merged, not its neighbour 19.
    EXPECT_EQ(relu.feuille.grille.modeFusion, FusionCellules::Libre);
    EXPECT_TRUE(relu.feuille.grille.fusionLigne(20));
    EXPECT_FALSE(relu.feuille.grille.fusionLigne(19));
}

// A failed read or write returns false, adds one message and leaves the sheet as it was. The
// messages pile up in the same bench, so the expected count goes 1, 2, 3.
TEST(BibliothequeParois, FichierAbsentOuAbime)
{
    QTemporaryDir dossier;
    BancFeuilleU b;
    b.feuille.fixeTexte(5, 6, "gardé");
    EXPECT_FALSE(LitBibliothèqueParois(b.feuille, dossier.filePath("absent.txt"), b.messages));
    ASSERT_EQ(b.messages.montrés().size(), 1);
    EXPECT_EQ(b.messages.montrés().first().icône, IcôneMessage::Critique);
    EXPECT_EQ(b.messages.montrés().first().titre, "Vestrane.");
    EXPECT_EQ(b.feuille.texte(5, 6), "gardé");

    const QString abîmé = dossier.filePath("abîmé.txt");
    QFile fichier(abîmé);
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    // The header announces 5000 rows but a single row of two cells follows. The sheet must still
    // have 40 rows afterwards, so the announced size may not be applied before the content proves
    // readable.
    fichier.write("5000,14,3,0\r\n\"a\tb\"\r\n");
    fichier.close();
    EXPECT_FALSE(LitBibliothèqueParois(b.feuille, abîmé, b.messages));
    EXPECT_EQ(b.messages.montrés().size(), 2);
    EXPECT_EQ(b.feuille.lignes(), 40);
    EXPECT_EQ(b.feuille.texte(5, 6), "gardé");

    // Un enregistrement impossible (le chemin est un dossier) : message, faux.
    ASSERT_TRUE(QDir(dossier.path()).mkdir("dossier"));
    EXPECT_FALSE(EcritBibliothèqueParois(b.feuille, dossier.filePath("dossier"), {}, b.messages));
    EXPECT_EQ(b.messages.montrés().size(), 3);
}

TEST(BibliothequeParois, LaBibliothequeLivreeSeRecalculeALIdentique)
{
    BancFeuilleU b;
    ASSERT_TRUE(LitBibliothèqueParois(b.feuille, bibliothèqueLivrée(), b.messages));
    // An untouched copy serves as the reference for every recalculation below.
    const FeuilleU livrée = b.feuille;
    const QList<int> débuts = débutsDesBlocs(livrée);
    ASSERT_GE(débuts.size(), 12);

    QSet<QString> natures;
    for (int début : débuts) {
        const QString nom = livrée.texte(début, ColonneU::Paroi);
        natures.insert(livrée.texte(début, ColonneU::Données));
        EXPECT_FALSE(UDuBloc(livrée.grille, début).isEmpty()) << nom.toStdString();
        // Recalcul depuis chaque ligne du bloc : rien ne change dans la feuille. (La ligne de
        // résultat d'une fenêtre porte son U : le calcul ne part pas de là.)
        const int résultat = LigneRésultatBloc(livrée.grille, début);
        // Reaching the result row ends the loop rather than skipping a row: a window starting at
        // row 3 with its result in row 20 is tried from rows 3 to 19.
        for (int r = début; r <= FinBloc(livrée.grille, début) && r != résultat; ++r) {
            // A new bench for each starting row keeps one recalculation from hiding or causing a
            // difference in the next.
            BancFeuilleU banc;
            banc.feuille.grille = livrée.grille;
            banc.clic(r, ColonneU::Composant);
            CalculCoefUParoi(banc.feuille, banc.services);
            EXPECT_TRUE(banc.messages.montrés().isEmpty()) << nom.toStdString();
            // The whole sheet is compared, not just the block, so a calculation that spills into a
            // neighbouring block is caught too.
            for (int l = 0; l < livrée.lignes(); ++l)
                ASSERT_EQ(banc.feuille.grille.ligneTextes(l), livrée.grille.ligneTextes(l))
                    << nom.toStdString() << " recalculé depuis la ligne " << r << ", ligne " << l;
        }
    }
    for (const char* nature : {"Mur Ext.", "Mur Int.", "Mur Ent.", "Plaf. sous Comble.", "Plaf. sous Ramp.",
                               "Plaf. sous  Terr.", "Plan. sur VS.", "Plan. TP, isol. continue.",
                               "Plan. TP, isol. péri. vert.", "Plan. sur local chauffé, (sans déperditions).",
                               "Fen. Porte et Porte-fen."})
        EXPECT_TRUE(natures.contains(QString::fromUtf8(nature))) << nature;
}

TEST(BibliothequeParois, ValeursDeLaBibliothequeLivree)
{
    // Quelques U lus dans la bibliothèque livrée, recomptés à la main.
    BancFeuilleU b;
    ASSERT_TRUE(LitBibliothèqueParois(b.feuille, bibliothèqueLivrée(), b.messages));
    // Keyed by wall name: a name absent from the library yields an empty string and fails its
    // check. For opaque walls U is the inverse of the resistance sum, such as 1 / 3.242 = 0.308,
    // shown as 0.31.
    QMap<QString, QString> u;
    for (int début : débutsDesBlocs(b.feuille))
        u.insert(b.feuille.texte(début, ColonneU::Paroi), UDuBloc(b.feuille.grille, début));
    // 0.040 + 0.015 + 0.148 + 2.857 + 0.052 + 0.130 = 3.242
    EXPECT_EQ(u.value("Mur en blocs pleins de béton 20 cm, doublage laine minérale 100 mm et plaque de plâtre"),
              "0.31");
    // 0.100 + 7.500 + 0.052 + 0.100 = 7.752
    EXPECT_EQ(u.value("Plafond sous combles perdus, laine minérale 300 mm sur plaque de plâtre"), "0.13");
    // 0.040 + 0.015 + 0.100 + 0.052 + 0.130 = 0.337
    EXPECT_EQ(u.value("Mur en béton banché 20 cm non isolé, enduit extérieur et plaque de plâtre collée"), "2.97");
    // Fenêtre 1.00 × 1.20, deux vantaux, dormants et appui de 0.08 : vitrage 0.72 × 1.04 =
    // 0.749 m², menuiserie 1.20 − 0.749 = 0.451 m², joint 2 × 2 × (0.36 + 1.04) = 5.600 m ;
    // Uw = (0.451 × 2.0 + 0.749 × 1.1 + 5.600 × 0.08) / 1.200 = 1.81.
    EXPECT_EQ(u.value("Fenêtre 2 vantaux L 1.00 x H 1.20 m, PVC trois chambres, double vitrage 4/16/4 argon faible "
                      "émissivité, intercalaire métallique"),
              "1.81");
    // Porte-fenêtre 1.40 × 2.15, même composition, intercalaire à isolation améliorée : vitrage
    // 1.12 × 1.99 = 2.229 m², menuiserie 3.010 − 2.229 = 0.781 m², joint 4 × (0.56 + 1.99) =
    // 10.200 m ; Uw = (0.781 × 2.0 + 2.229 × 1.1 + 10.200 × 0.06) / 3.010 = 1.54.
    EXPECT_EQ(u.value("Porte-fenêtre 2 vantaux L 1.40 x H 2.15 m, PVC trois chambres, double vitrage 4/16/4 argon "
                      "faible émissivité, intercalaire à isolation améliorée"),
              "1.54");
}

// Guards against editing the data file by hand or changing the generator without running it again:
// both must agree to the byte.
TEST(BibliothequeParois, LaBibliothequeLivreeEstCeQuEcritSonGenerateur)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(NomBibliothèqueParois);
    QString erreur;
    ASSERT_TRUE(ÉcritBibliothèqueParoisLivrée(DossierProgramme::donnéesLivrées(), chemin, &erreur))
        << erreur.toStdString();
    QFile générée(chemin), livrée(bibliothèqueLivrée());
    ASSERT_TRUE(générée.open(QIODevice::ReadOnly));
    ASSERT_TRUE(livrée.open(QIODevice::ReadOnly));
    EXPECT_TRUE(générée.readAll() == livrée.readAll())
        << "data/« Bibliothèque Parois.txt » n'est plus ce qu'écrit genere_bibliotheque_parois : le relancer.";
}

// Un dossier programme vide, que $OMBRELIS_DOSSIER désigne le temps du test.
class DossierProgrammeVide {
public:
    DossierProgrammeVide() { qputenv("OMBRELIS_DOSSIER", m_dossier.path().toUtf8()); }
    ~DossierProgrammeVide() { qputenv("OMBRELIS_DOSSIER", m_ancien); }
    DossierProgrammeVide(const DossierProgrammeVide&) = delete;
    DossierProgrammeVide& operator=(const DossierProgrammeVide&) = delete;

private:
    // Declared before the directory and initialised before the constructor body runs, so it holds
    // the value from before the change. The destructor body restores it while the temporary
    // directory still exists.
    QByteArray m_ancien = qgetenv("OMBRELIS_DOSSIER");
    QTemporaryDir m_dossier;
};

// Les natures dont le calcul donne un déphasage.
bool DéphasageAttendu(const QString& nature)
{
    // The outside wall needs an exact match, while ceilings go by prefix, which also covers the
    // variant written with two spaces, "Plaf. sous  Terr.".
    return nature == u"Mur Ext." || nature.startsWith(u"Plaf. sous ");
}

TEST(BibliothequeParois, ChaqueParoiLivreeADesDonneesDeMateriau)
{
    // Chaque couche porte les données (ρ, c, µ) du composant du catalogue dont elle vient :
    // les parois qui ont un déphasage le montrent, et la vérification de condensation, aux
    // ambiances par défaut de sa fenêtre, ne signale aucune donnée de vapeur manquante.
    const DossierProgrammeVide programme; // sans « Condensation.txt » : les ambiances par défaut
    BancFeuilleU b;
    ASSERT_TRUE(LitBibliothèqueParois(b.feuille, bibliothèqueLivrée(), b.messages));
    const Grille& g = b.feuille.grille;
    // Counts the walls that reach the end of the loop, since the skips below could otherwise let
    // the test pass without checking any.
    int vérifiées = 0;
    for (int début : débutsDesBlocs(b.feuille)) {
        const std::string nom = g.texte(début, ColonneU::Paroi).toStdString();
        const QString nature = g.texte(début, ColonneU::Données);
        if (nature == TexteTypeParoi(TypeParoi::FenêtrePorte))
            continue;
        const int fin = FinBloc(g, début);
        const std::string déphasage = g.texte(LigneRésultatBloc(g, début), ColonneU::Composant).toStdString();
        EXPECT_NE(déphasage, "Déphasage thermique de la paroi : Non déterminé") << nom;
        if (DéphasageAttendu(nature)) {
            // MatchesRegex must match the entire text, hence the .* on both sides of the number
            // and its unit.
            EXPECT_THAT(déphasage, MatchesRegex("Déphasage thermique de la paroi : .*[0-9]+ (h|mn).*")) << nom;
        }
        QList<int> couches;
        for (int r = début + 1; r < fin; ++r) {
            if (g.texte(r, ColonneU::Conductivité).trimmed().isEmpty())
                continue; // lignes de paramètres d'un plancher sur le sol, en-têtes
            couches << r;
            const QStringList données = g.texte(r, ColonneU::Données).split(u'£');
            // Four fields separated by £, of which the first three must be filled; the fourth may
            // be empty. The next loop also bounds itself by the real size, because this check does
            // not stop the test.
            EXPECT_EQ(données.size(), 4) << nom << ", ligne " << r;
            for (int i = 0; i < 3 && i < données.size(); ++i)
                EXPECT_FALSE(données[i].trimmed().isEmpty()) << nom << ", ligne " << r << ", donnée " << i;
            double µ = 0;
            EXPECT_TRUE(FacteurVapeur(g.texte(r, ColonneU::Données), &µ)) << nom << ", ligne " << r;
            EXPECT_GT(µ, 0) << nom << ", ligne " << r;
        }
        // La condensation, pour les parois que le calcul lui donne (pas les planchers sur le
        // sol, qui ont leur propre calcul).
        if (couches.isEmpty() || g.texte(début, ColonneU::Composant) == Libellé::SortieSol)
            continue;
        CondensationParoi condensation;
        EnregistreurDessin zone(7700, 5000);
        // Works on a copy, as the current row has to be changed. That row, placed on the wall's
        // first layer, is all that tells the condensation which block to take.
        FeuilleU feuille = b.feuille;
        feuille.LigneCourante = couches.first();
        condensation.ouvre(FeuillePourCondensation(feuille), zone);
        // Must stop the test here when there is no profile, because the following lines
        // dereference it.
        ASSERT_TRUE(condensation.profil.has_value()) << nom;
        EXPECT_TRUE(condensation.profil->complet) << nom;
        // A layer left out of the calculation would show as a lower count, even if the profile
        // claimed to be complete.
        EXPECT_EQ(condensation.profil->couchesCalculées, couches.size()) << nom;
        EXPECT_EQ(condensation.avisVapeur().toStdString(), "") << nom;
        ++vérifiées;
    }
    EXPECT_GE(vérifiées, 12);
}

} // namespace
