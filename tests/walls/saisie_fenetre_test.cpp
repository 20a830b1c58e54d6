/*
 * Drives the window-dimensions form without any widgets, on a sheet held in memory, and checks the
 * block cells, the messages and the files that validation leaves behind. Text typed through
 * changeSaisie stays in the form until Command1_Click, which refuses with a message or fills the
 * block, drops unused rows, recalculates and saves the entry. The genre must be chosen before
 * validating, and the block must be in the sheet before Form_Load. A saved entry is shared through
 * one file, so the later tests reopen it and let two forms compete for it.
 */
#include "openings/saisie_fenetre.h"

#include "banc_feuille_u.h"
#include "core/fichier_texte.h"
#include "core/fichiers.h"
#include "walls/libelles_feuille_u.h"
#include "walls/port_bloc_fenetre_parois.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Un bloc de fenêtre posé en ligne 3 et la saisie ouverte dessus ; une ligne repère sous
// le bloc (ancienne ligne 3, désormais 23) montre où vont les lignes du dessous.
struct BancSaisie : BancFeuilleU {
    // Declaration order matters here: members are built from top to bottom, and the form takes the
    // folder paths, the memory and the port. The feuille, services and messages come from the base
    // class, so they exist before all of these.
    QTemporaryDir dossier;
    MémoireSaisieFenêtre mémoire;
    PortBlocFenêtreParois port{feuille, services};
    SaisieFenêtre saisie{port, messages, mémoire, dossier.filePath("FenêtreSaisieValeurs.txt"),
                         dossier.filePath("TamponMenuiserie.txt")};

    BancSaisie()
    {
        // The marker goes in first, so that inserting the block at the same row pushes it down by
        // the block's 20 rows, from 3 to 23. Its bold format shows later whether formats travel
        // with the text.
        feuille.fixeTexte(3, ColonneU::Paroi, "Repère");
        feuille.grille.format(3, ColonneU::Paroi).gras = true;
        poseBloc(3, TypeParoi::FenêtrePorte);
        saisie.Form_Load();
    }
    void dimensions(std::array<const char*, 8> textes)
    {
        // The order of the texts is the form's own: number of leaves, width, height, shutter box,
        // allège, imposte, then two frame allowances, the last being the Appui. Nothing is
        // validated here, so tests may pass unusable values such as a count of "0".
        for (int i = 0; i < 8; ++i)
            saisie.changeSaisie(i, QString::fromUtf8(textes[std::size_t(i)]));
    }
    QString valeurs() const
    {
        QString t;
        LitFichierTexte(dossier.filePath("FenêtreSaisieValeurs.txt"), &t);
        return t;
    }
};

TEST(SaisieFenetre, OuvertureSansSaisieGardee)
{
    BancSaisie b;
    for (const QString& t : b.saisie.entrées.textes)
        EXPECT_TRUE(t.isEmpty());
    // With all entries empty the results are already flagged as unusable, which is a normal state
    // for a newly opened form and shows no message by itself.
    EXPECT_TRUE(b.saisie.résultats.faux);
    EXPECT_EQ(b.saisie.couleur, 0); // « Blanc »
    EXPECT_FALSE(b.saisie.entrées.allègePleine);
    // The label is singular until the count calls for the plural; a saved count of "2" gives
    // "Nombre de vantaux :" in SaisieGardeeReouverte.
    EXPECT_EQ(b.saisie.libelléVantaux(), "Nombre de vantail :");
}

TEST(SaisieFenetre, ValiderUneFenetreAvecCoffre)
{
    BancSaisie b;
    b.dimensions({"1", "1.00", "1.25", "0.25", "0", "0", "0.07", "0.10"});
    b.saisie.choisitGenre(GenreBaie::Fenêtre);
    b.saisie.couleur = 5; // « Brun sombre »
    // Taken after the block is in place, so the later difference measures only the rows that
    // validation removes.
    const int lignesAvant = b.feuille.lignes();
    ASSERT_TRUE(b.saisie.Command1_Click());
    const FeuilleU& f = b.feuille;
    // The designation uses the height without the shutter box: 1.25 - 0.25 = 1.00, written "1".
    // The width keeps its two decimals.
    EXPECT_EQ(f.texte(3, ColonneU::Paroi), "FE. 1.00 x 1 et coffre VR");
    EXPECT_EQ(f.texte(3, ColonneU::Teinte), "1.00");
    EXPECT_EQ(f.texte(4, ColonneU::Composant), "Surface de menuiserie (m²), (hors tout : L 1.00 x H 1.25) :");
    // The frame is what remains of the opening once the glass is taken out: 1.00 x 1.00 - 0.86 x
    // 0.83 = 0.2862, shown as 0.286. The glass width is 1.00 - 2 x 0.07 = 0.86 and its height 1.00
    // - 0.07 - 0.10 = 0.83, both kept in the hidden column.
    EXPECT_EQ(f.texte(4, ColonneU::RésistanceSuperficielle), "0.286");
    EXPECT_EQ(f.texte(5, ColonneU::Cachée), "0.860");
    EXPECT_EQ(f.texte(6, ColonneU::RésistanceSuperficielle), "0.714");
    EXPECT_EQ(f.texte(6, ColonneU::Cachée), "0.830");
    EXPECT_EQ(f.texte(7, ColonneU::Cachée), "0.89");
    // The glass edge length follows from the same two sides: 2 x (0.86 + 0.83) = 3.38.
    EXPECT_EQ(f.texte(8, ColonneU::RésistanceSuperficielle), "3.380");
    // The entry is packed into one hidden cell, separated by "$": "Vrai" for a Fenêtre and "Faux"
    // for a PorteFenêtre, then leaves, shutter box, allège and imposte heights, and a 1 when the
    // allège is solid. Changing the order or the number of fields breaks whatever relies on this
    // cell.
    EXPECT_EQ(f.texte(8, ColonneU::Cachée), "Vrai$1$0.25$0$0$0$0");
    // L'imposte et l'allège (8 lignes) sont retirées ; le volet, le coffre et le résultat
    // remontent, la ligne repère avec son format aussi.
    EXPECT_EQ(f.lignes(), lignesAvant - 8);
    EXPECT_EQ(f.texte(9, ColonneU::Composant), Libellé::RésistanceVolets);
    EXPECT_EQ(f.texte(10, ColonneU::Composant), Libellé::CoefficientCoffre);
    EXPECT_EQ(f.texte(11, ColonneU::Composant), Libellé::SurfaceCoffre);
    // The shutter box area is width times box height: 1.00 x 0.25.
    EXPECT_EQ(f.texte(11, ColonneU::RésistanceSuperficielle), "0.250");
    EXPECT_EQ(f.texte(12, ColonneU::Composant).left(26), "Coefficients de la fenêtre");
    // The marker was at row 23 and eight rows went away above it, so it must be at 15.
    EXPECT_EQ(f.texte(15, ColonneU::Paroi), "Repère");
    EXPECT_TRUE(f.grille.format(15, ColonneU::Paroi).gras);
    EXPECT_EQ(f.fond(12, ColonneU::RésistanceSuperficielle), f.CouleurInterface);
    // Le bloc a été recalculé : sans Uf, « Faux ».
    EXPECT_EQ(f.texte(12, ColonneU::UJour), "Faux");
    // Eight quoted texts are followed by three bare numbers, the last being the colour index 5.
    // The genre is not among what a reopened form restores, so it has to be chosen again each
    // time.
    EXPECT_EQ(b.valeurs(), "\"1\"\r\n\"1.00\"\r\n\"1.25\"\r\n\"0.25\"\r\n\"0\"\r\n\"0\"\r\n\"0.07\"\r\n\"0.10\"\r\n"
                           "0\r\n0\r\n5\r\n");
}

TEST(SaisieFenetre, PorteFenetreDesignationEtLignesGardees)
{
    BancSaisie b;
    b.saisie.Check3_Click(true); // imposte ouvrante : elle compte dans l'ouvrant proposé
    b.dimensions({"2", "1.40", "2.15", "0.25", "0.40", "0.30", "0.07", "0.02"});
    b.saisie.Check1_Click(true);
    // Checked before validation: ticking the solid allège relabels the block at once, without
    // waiting for Command1_Click.
    EXPECT_EQ(b.feuille.texte(14, ColonneU::Composant), "Surface pleine en allège (m²) : ");
    b.saisie.choisitGenre(GenreBaie::PorteFenêtre);
    const int lignesAvant = b.feuille.lignes();
    ASSERT_TRUE(b.saisie.Command1_Click());
    // Imposte (0.30), allège (0.40) and shutter box (0.25) are all non-zero, so no row is removed
    // and the rows below 8 keep their original positions in the checks that follow.
    EXPECT_EQ(b.feuille.lignes(), lignesAvant);
    // The height is 2.15 - 0.25 = 1.90, written "1.9": trailing zeros are dropped from the height
    // but not from the width "1.40".
    EXPECT_EQ(b.feuille.texte(3, ColonneU::Paroi), "PF. 1.40 x 1.9 et coffre VR");
    EXPECT_EQ(b.feuille.texte(8, ColonneU::Cachée), "Faux$2$0.25$0.40$0.30$1$0");
    EXPECT_EQ(b.feuille.texte(10, ColonneU::RésistanceSuperficielle), "0.378");
    EXPECT_EQ(b.feuille.texte(14, ColonneU::RésistanceSuperficielle), "0.462");
    EXPECT_EQ(b.feuille.texte(16, ColonneU::RésistanceSuperficielle), "4.710");
    EXPECT_EQ(b.feuille.texte(7, ColonneU::Cachée), "1.87");
}

TEST(SaisieFenetre, DimensionsBaieEtVirguleDecimale)
{
    BancSaisie b;
    b.dimensions({"2", "1,00", "1,25", "0,25", "0,40", "0", "0,07", "0,10"});
    b.saisie.Check1_Click(true);
    b.saisie.choisitGenre(GenreBaie::Fenêtre);
    ASSERT_TRUE(b.saisie.Command1_Click());
    EXPECT_EQ(b.feuille.texte(3, ColonneU::Paroi), "FE. 1.00 x 1 et coffre VR");
    // Commas typed as decimal separators come out as points, both here and in the designation, so
    // the stored cell does not depend on how the user typed the numbers.
    EXPECT_EQ(b.feuille.texte(8, ColonneU::Cachée), "Vrai$2$0.25$0.40$0$1$0");
    EXPECT_EQ(b.feuille.texte(4, ColonneU::Composant), "Surface de menuiserie (m²), (hors tout : L 1.00 x H 1.25) :");
    EXPECT_NE(b.feuille.texte(7, ColonneU::Cachée), "0.00");
}

TEST(SaisieFenetre, ValiderRefuse)
{
    {
        BancSaisie b;
        b.dimensions({"1", "1.00", "1.25", "0.25", "0", "0", "0.07", "0.10"});
        // A full copy of the grid, taken after typing, lets the test prove that a refused
        // validation changes no cell at all rather than checking a few of them.
        const Grille avant = b.feuille.grille;
        EXPECT_FALSE(b.saisie.Command1_Click());
        // ASSERT rather than EXPECT, because first() on an empty list would be invalid.
        ASSERT_EQ(b.messages.montrés().size(), 1);
        EXPECT_EQ(b.messages.montrés().first().texte, "Vous devez préciser s'il s'agit d'une baie avec ou sans seuil.");
        EXPECT_EQ(b.messages.montrés().first().titre, "Vestrane.");
        EXPECT_TRUE(b.feuille.grille == avant);
        EXPECT_FALSE(QFile::exists(b.dossier.filePath("FenêtreSaisieValeurs.txt")));
    }
    {
        BancSaisie b;
        // A genre is chosen this time, so the refusal comes from the count of zero, which makes
        // the results unusable. It is reported as a critical message, again with no file written.
        b.dimensions({"0", "1.00", "1.25", "0.25", "0", "0", "0.07", "0.10"}); // « Faux »
        b.saisie.choisitGenre(GenreBaie::Fenêtre);
        const Grille avant = b.feuille.grille;
        EXPECT_FALSE(b.saisie.Command1_Click());
        ASSERT_EQ(b.messages.montrés().size(), 1);
        EXPECT_EQ(b.messages.montrés().first().icône, IcôneMessage::Critique);
        EXPECT_TRUE(b.feuille.grille == avant);
        EXPECT_FALSE(QFile::exists(b.dossier.filePath("FenêtreSaisieValeurs.txt")));
    }
}

TEST(SaisieFenetre, SaisieGardeeReouverte)
{
    // This folder outlives the inner scope. The first bench deletes its own temporary folder when
    // destroyed, so the saved file has to be copied out before the closing brace.
    QTemporaryDir dossier;
    {
        BancSaisie b;
        b.dimensions({"2", "1.20", "1.35", "0", "0.40", "0", "0.07", "0.10"});
        b.saisie.Check1_Click(true);
        b.saisie.choisitGenre(GenreBaie::Fenêtre);
        b.saisie.couleur = 3;
        ASSERT_TRUE(b.saisie.Command1_Click());
        QFile::copy(b.dossier.filePath("FenêtreSaisieValeurs.txt"), dossier.filePath("FenêtreSaisieValeurs.txt"));
    }
    BancFeuilleU b;
    b.poseBloc(3, TypeParoi::FenêtrePorte);
    PortBlocFenêtreParois port{b.feuille, b.services};
    // A fresh memory object ensures that the restored values can only come from the file.
    MémoireSaisieFenêtre mémoire;
    SaisieFenêtre s(port, b.messages, mémoire, dossier.filePath("FenêtreSaisieValeurs.txt"));
    s.Form_Load();
    EXPECT_EQ(s.entrées.textes[1], "1.20");
    EXPECT_TRUE(s.entrées.allègePleine);
    EXPECT_EQ(s.couleur, 3);
    EXPECT_EQ(s.entrées.genre, GenreBaie::Aucun);
    EXPECT_EQ(s.libelléVantaux(), "Nombre de vantaux :");
    // L'allège pleine se voit dans le bloc dès l'ouverture.
    EXPECT_EQ(b.feuille.texte(14, ColonneU::Composant), "Surface pleine en allège (m²) : ");
}

// Deux programmes ouverts sur le même dossier programme, chacun avec sa saisie des dimensions
// ouverte avant que l'autre valide : chacun ne porte dans « FenêtreSaisieValeurs.txt » que ce
// qu'il a changé ; la même valeur changée des deux côtés fait poser la question qui la nomme.
TEST(SaisieFenetre, DeuxSaisiesSurLeMemeFichier)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("FenêtreSaisieValeurs.txt");
    // The bench, memory and port belong to the caller and are declared before the form, so they
    // are destroyed after it.
    const auto ouvre = [&](BancFeuilleU& banc, MémoireSaisieFenêtre& mémoire, PortBlocFenêtreParois& port) {
        auto s = std::make_unique<SaisieFenêtre>(port, banc.messages, mémoire, chemin);
        s->Form_Load();
        return s;
    };
    const auto valide = [](SaisieFenêtre& s) {
        s.choisitGenre(GenreBaie::PorteFenêtre);
        return s.Command1_Click();
    };
    // Une saisie gardée d'abord : une porte-fenêtre de 1.40 × 2.15.
    {
        BancFeuilleU b;
        b.poseBloc(3, TypeParoi::FenêtrePorte);
        PortBlocFenêtreParois port{b.feuille, b.services};
        MémoireSaisieFenêtre mémoire;
        auto s = ouvre(b, mémoire, port);
        for (int i = 0; i < SaisieBaie::Nombre; ++i)
            s->changeSaisie(i, QStringList{"2", "1.40", "2.15", "0", "0", "0", "0.08", "0.08"}[i]);
        ASSERT_TRUE(valide(*s));
    }
    // The cases run in sequence on one file, and each starts from what the previous one left: the
    // second expects width 1.20 and height 2.25 although it touches neither.
    struct Cas {
        const char* quoi;
        std::function<void(SaisieFenêtre&)> deA, deB; // A valide après B
        RéponseMessage réponse;
        QStringList questions;
        QStringList textes; // les dimensions gardées ensuite
        bool allège, écritParA;
    };
    const Cas cas[] = {
        {"A change la hauteur, B la largeur", [](SaisieFenêtre& s) { s.changeSaisie(SaisieBaie::Hauteur, "2.25"); },
         [](SaisieFenêtre& s) { s.changeSaisie(SaisieBaie::Largeur, "1.20"); }, RéponseMessage::Oui, {},
         {"2", "1.20", "2.25", "0", "0", "0", "0.08", "0.08"}, false, true},
        {"A ne change rien, B l'appui et l'allège", [](SaisieFenêtre&) {},
         [](SaisieFenêtre& s) {
             s.changeSaisie(SaisieBaie::Appui, "0.10");
             s.changeSaisie(SaisieBaie::Allège, "0.40");
             s.Check1_Click(true);
         },
         RéponseMessage::Oui, {}, {"2", "1.20", "2.25", "0", "0.40", "0", "0.08", "0.10"}, true, false},
        {"les deux changent la largeur et l'allège, Non garde celles de B",
         [](SaisieFenêtre& s) {
             s.changeSaisie(SaisieBaie::Largeur, "0.90");
             s.Check1_Click(false);
         },
         [](SaisieFenêtre& s) {
             s.changeSaisie(SaisieBaie::Largeur, "1.00");
             s.changeSaisie(SaisieBaie::Allège, "0");
         },
         RéponseMessage::Non,
         {"La valeur « Largeur de la baie, hors tout (m) » de la dernière baie saisie a été modifiée aussi par un autre "
          "programme pendant qu'elle était modifiée ici : son texte vaut « 1.00 » pour l'autre programme et « 0.90 » "
          "ici.\n\nGarder « 0.90 », ce qui a été tapé ici ? (Non garde « 1.00 ».)"},
         {"2", "1.00", "2.25", "0", "0", "0", "0.08", "0.10"}, false, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        BancFeuilleU ba, bb;
        ba.poseBloc(3, TypeParoi::FenêtrePorte);
        bb.poseBloc(3, TypeParoi::FenêtrePorte);
        PortBlocFenêtreParois pa{ba.feuille, ba.services}, pb{bb.feuille, bb.services};
        MémoireSaisieFenêtre ma, mb;
        auto a = ouvre(ba, ma, pa);
        // Both forms load before either validates, so A still compares its entry with the old file
        // when B has already replaced it.
        auto b = ouvre(bb, mb, pb);
        c.deB(*b);
        ASSERT_TRUE(valide(*b));
        // B's bytes are captured between the two validations, so that a later difference can only
        // be A's doing. When A changed nothing, the file must stay identical, byte for byte.
        QByteArray deB;
        ASSERT_TRUE(LitFichier(chemin, &deB));
        c.deA(*a);
        // The answer is prepared even when no question is expected; the comparison with
        // c.questions then proves that none was asked. In the last case "Non" gives up only A's
        // width, and A still writes to the file.
        ba.messages.prévoit(c.réponse);
        ASSERT_TRUE(valide(*a));
        EXPECT_EQ(ba.messages.textes(), c.questions);
        QByteArray octets;
        ASSERT_TRUE(LitFichier(chemin, &octets));
        EXPECT_EQ(octets != deB, c.écritParA);
        // Rouverte, la saisie montre ce que le fichier tient.
        MémoireSaisieFenêtre m;
        auto relue = ouvre(ba, m, pa);
        EXPECT_EQ(QStringList(relue->entrées.textes.begin(), relue->entrées.textes.end()), c.textes);
        EXPECT_EQ(relue->entrées.allègePleine, c.allège);
    }
}

TEST(SaisieFenetre, CaracteristiquesEnregistreesAppliquees)
{
    BancSaisie b;
    ÉcritureSéquentielle tampon;
    // The first lines are read by position, for example the third (0.62) for the solar factor and
    // the seventh (1.30) for Uf. The ones after them are "key;value" pairs, and "Coffre;" shows
    // that a value may be empty.
    for (const char* t : {"A7", "0.30", "0.62", "Coefficient des profils de menuiserie PVC (Uf) :", "", "", "1.30",
                          "VitrageCoef;1.10", "TL;0.80", "VitrageCoef1;0.06", "VoletR;0.15", "Coffre;"})
        tampon.ligneTexte(QString::fromUtf8(t));
    // The form was already opened by the bench's constructor, so these characteristics are picked
    // up after opening and not by Form_Load.
    ASSERT_TRUE(EnregistreFichier(b.dossier.filePath("TamponMenuiserie.txt"), tampon.octets()));
    b.dimensions({"1", "1.00", "1.25", "0", "0", "0", "0.07", "0.10"});
    b.saisie.choisitGenre(GenreBaie::Fenêtre);
    ASSERT_TRUE(b.saisie.Command1_Click());
    const FeuilleU& f = b.feuille;
    EXPECT_EQ(f.texte(3, ColonneU::RésistanceSuperficielle), "1.30");
    EXPECT_EQ(f.texte(3, ColonneU::FacteurSolaire), "0.62");
    EXPECT_EQ(f.texte(5, ColonneU::RésistanceSuperficielle), "1.10");
    EXPECT_EQ(f.texte(5, ColonneU::Données), "0.80");
    EXPECT_EQ(f.texte(7, ColonneU::RésistanceSuperficielle), "0.06");
    EXPECT_EQ(f.texte(9, ColonneU::RésistanceSuperficielle), "0.15");
    // Le bloc (sans imposte, allège ni coffre : résultat en ligne 10) est recalculé.
    EXPECT_EQ(f.texte(10, ColonneU::Composant).left(26), "Coefficients de la fenêtre");
    // Uf is now supplied, unlike in ValiderUneFenetreAvecCoffre where the same cell reads "Faux".
    // The next check also rules out an empty or blank cell.
    EXPECT_NE(f.texte(10, ColonneU::UJour), "Faux");
    EXPECT_FALSE(f.texte(10, ColonneU::UJour).trimmed().isEmpty());
}

} // namespace
