// La vérification de condensation sans fenêtre : ouverture (dernières saisies,
// altitude), barres de défilement, lecture au survol, diagramme de l'air humide,
// fermeture, et le passage depuis le calcul des coefficients U.

#include "condensation/condensation_paroi.h"
#include "condensation/feuille_essai.h"
#include "condensation/verification_condensation.h"
#include "core/enregistreur_dessin.h"
#include "core/messages.h"
#include "core/processus.h"
#include "mainwindow/dossier_essai.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// The tests open a condensation check on a sheet held in memory, move its bars, read cells,
// drawing and files, then close it. Opening finds the wall around the current row, reads the last
// inputs from disk, fills the input grid and draws a first profile into a recorder. Bars then
// rewrite the inputs and redraw, and closing restores the sheet's colours and merges the inputs
// into the file. The sheet, the block bounds and the list flag belong to the caller and are
// changed by the check, so the fixture keeps them beside it. The last test needs no window and
// checks only which walls qualify.
const Couleur Interface = 16247773;
// Given to the layer cells on closing, whereas Interface marks the cells that are not typed into.
const Couleur Saisie = 16777215;

// A ready-made caller: it owns what ouvre writes to, and listeOuverte starts true so that a test
// can see it cleared.
struct Essai {
    DossierEssai dossier;
    Grille feuille = FeuilleUVide();
    int début = 0;
    int fin = 0;
    bool listeOuverte = true;
    EnregistreurDessin zone{7700, 5000};
    CondensationParoi condensation;
    MessagesScriptés messages;

    // The block fills rows 3 to 6: one surface resistance at each end and the two example layers
    // on rows 4 and 5.
    Essai() { PoseBloc(feuille, 3, QStringLiteral("0.04"), CouchesExemple(), QStringLiteral("0.13")); }
    // Row 4, the default, is the first layer, so the bounds must be found by looking both up and
    // down from it.
    void ouvre(int ligneCourante = 4, qint16 altitudeSite = 0)
    {
        condensation.ouvre({feuille, ligneCourante, début, fin, Interface, Saisie, &listeOuverte, altitudeSite},
                           zone);
    }
    QString valeur(ColonneSaisie c) const { return condensation.valeur(c); }
    // The lines are written as given, so the quotes around the texts must be part of the strings.
    void dernièresSaisies(const QStringList& lignes) { dossier.écrit(FichierCondensation, lignes); }
};

// Notes the programs asked for and reports success without starting anything, which lets a test
// count the launches.
class LanceurNoté : public LanceurProcessus {
public:
    bool démarre(const QString& programme, const QStringList& arguments, const QString& dossier) override
    {
        demandes.append(programme);
        Q_UNUSED(arguments);
        Q_UNUSED(dossier);
        return true;
    }
    QStringList demandes;
};

TEST(CondensationParoi, OuvertureRestaureLesDernieresSaisies)
{
    Essai e;
    // File order: Ta, Hri, Pvi, Te, Hre, Pve, then the left and top of the window in twips. The
    // six texts are quoted, the two positions are not.
    e.dernièresSaisies({QStringLiteral("\"20\""), QStringLiteral("\"50\""), QStringLiteral("\"1171.7\""),
                        QStringLiteral("\"0\""), QStringLiteral("\"80\""), QStringLiteral("\"487.2\""),
                        QStringLiteral("4560"), QStringLiteral("2910")});
    e.ouvre();
    EXPECT_EQ(e.valeur(ColonneSaisie::Ta), QStringLiteral("20"));
    EXPECT_EQ(e.valeur(ColonneSaisie::Pvi), QStringLiteral("1171.7"));
    EXPECT_EQ(e.valeur(ColonneSaisie::Pve), QStringLiteral("487.2"));
    // The bars skip the two vapour pressures, so their indexes differ from those of the columns:
    // bar 2 is Te and bar 3 is Hre.
    EXPECT_EQ(e.condensation.barres, (std::array<int, 4>{20, 50, 0, 80}));
    EXPECT_EQ(e.condensation.gaucheTwips, 4560);
    EXPECT_EQ(e.condensation.hautTwips, 2910);
    // Le premier profil : surfaces et dessin, le bloc trouvé depuis la ligne courante.
    EXPECT_EQ(e.valeur(ColonneSaisie::TSi), QStringLiteral("19.06"));
    EXPECT_EQ(e.valeur(ColonneSaisie::TSe), QStringLiteral("0.29"));
    EXPECT_EQ(e.début, 3);
    EXPECT_EQ(e.fin, 6);
    EXPECT_TRUE(e.condensation.dessin.dessiné);
    EXPECT_FALSE(e.listeOuverte);
    // This has to be back at 0 once the window is open, because a bar moved while it is set is
    // ignored.
    EXPECT_EQ(e.condensation.InitialisationEnCours, 0);
    // La grille des saisies : titres et couleurs.
    const Grille& g = e.condensation.saisies;
    EXPECT_EQ(g.texte(0, 0), QStringLiteral("Ta (°C)"));
    EXPECT_EQ(g.texte(0, 7), QStringLiteral("TSe (°C)"));
    // Pvi is computed, so it carries the interface colour; Hri is an input and does not.
    EXPECT_EQ(g.format(1, int(ColonneSaisie::Pvi)).couleurFond, Interface);
    EXPECT_NE(g.format(1, int(ColonneSaisie::Hri)).couleurFond, Interface);
    EXPECT_EQ(g.ligneCourante(), 1);
    EXPECT_EQ(g.colonneCourante(), 0);
}

TEST(CondensationParoi, FichierAbsentCourtOuIllisible)
{
    struct Cas {
        const char* nom;
        QStringList lignes;
        QString Ta, Hri, Te;
        double gauche;
    };
    // Each value falls back on its own. In the last case "abc" gives the example 20 for Ta, while
    // 55, -5 and 1200 around it are kept; a file that stops after two lines takes the examples for
    // the rest.
    const QList<Cas> cas{
        {"absent", {}, QStringLiteral("20"), QStringLiteral("50"), QStringLiteral("0"), 4560},
        {"court", {QStringLiteral("\"18\""), QStringLiteral("\"65\"")}, QStringLiteral("18"), QStringLiteral("65"),
         QStringLiteral("0"), 4560},
        {"illisible",
         {QStringLiteral("\"abc\""), QStringLiteral("\"55\""), QStringLiteral("\"x\""), QStringLiteral("\"-5\""),
          QStringLiteral("\"90\""), QStringLiteral("\"\""), QStringLiteral("1200"), QStringLiteral("900")},
         QStringLiteral("20"), QStringLiteral("55"), QStringLiteral("-5"), 1200},
    };
    for (const Cas& c : cas) {
        Essai e;
        // An empty list means no file at all, not an empty file.
        if (!c.lignes.isEmpty())
            e.dernièresSaisies(c.lignes);
        e.ouvre();
        EXPECT_EQ(e.valeur(ColonneSaisie::Ta), c.Ta) << c.nom;
        EXPECT_EQ(e.valeur(ColonneSaisie::Hri), c.Hri) << c.nom;
        EXPECT_EQ(e.valeur(ColonneSaisie::Te), c.Te) << c.nom;
        EXPECT_EQ(e.condensation.gaucheTwips, c.gauche) << c.nom;
        EXPECT_TRUE(e.messages.montrés().isEmpty());
    }
    // Un premier démarrage : les valeurs d'exemple, puis le fichier écrit à la fermeture.
    Essai e;
    e.ouvre();
    EXPECT_EQ(e.valeur(ColonneSaisie::Pvi), QStringLiteral("1171.7"));
    EXPECT_EQ(e.valeur(ColonneSaisie::Pve), QStringLiteral("487.2"));
    EXPECT_TRUE(e.condensation.ferme(4560, 2910, e.messages));
    EXPECT_EQ(e.dossier.lit(FichierCondensation),
              QByteArray("\"20\"\r\n\"50\"\r\n\"1171.7\"\r\n\"0\"\r\n\"80\"\r\n\"487.2\"\r\n4560\r\n2910\r\n"));
}

TEST(CondensationParoi, BarresArrondiesAuPairEtBornees)
{
    struct Cas {
        const char* Ta;
        const char* Te;
        int barreTa, barreTe;
    };
    // Halves go to the even neighbour: 20.5 gives 20 and 21.5 gives 22. Values out of range stop
    // at the end of the bar, 45 at 30 and -30 at -15.
    for (const Cas& c : {Cas{"20.5", "0", 20, 0}, Cas{"21.5", "0", 22, 0}, Cas{"45", "-30", 30, -15}}) {
        Essai e;
        e.dernièresSaisies({QStringLiteral("\"%1\"").arg(QLatin1String(c.Ta)), QStringLiteral("\"50\""),
                            QStringLiteral("\"0\""), QStringLiteral("\"%1\"").arg(QLatin1String(c.Te)),
                            QStringLiteral("\"80\""), QStringLiteral("\"0\""), QStringLiteral("0"),
                            QStringLiteral("0")});
        e.ouvre();
        // La cellule garde son texte jusqu'au premier mouvement d'une barre.
        EXPECT_EQ(e.valeur(ColonneSaisie::Ta), QLatin1String(c.Ta));
        EXPECT_EQ(e.condensation.barres[0], c.barreTa) << c.Ta;
        EXPECT_EQ(e.condensation.barres[2], c.barreTe) << c.Te;
        // Bar 1 is set to the 50 it already holds; even so the move rewrites Ta from its own bar,
        // which is how "20.5" becomes "20".
        e.condensation.changeBarre(1, 50, e.zone);
        EXPECT_EQ(e.valeur(ColonneSaisie::Ta), QString::number(c.barreTa));
    }
}

TEST(CondensationParoi, UneBarreRecalculeSonCoteEtLeProfil)
{
    Essai e;
    e.ouvre();
    // Des textes que seule une barre remplace.
    e.condensation.saisies.fixeTexte(1, int(ColonneSaisie::Ta), QStringLiteral("20.4"));
    e.condensation.saisies.fixeTexte(1, int(ColonneSaisie::Pvi), QStringLiteral("inchangé"));
    // Empties the recorder, so that what it holds afterwards was drawn by the next move.
    e.zone.oublie();
    // Moving Te rewrites all four input texts from the bars, hence 20.4 becoming 20, but
    // recomputes only the outside pressure. The marker text in Pvi proves that the inside one was
    // left alone.
    e.condensation.changeBarre(2, -10, e.zone);
    EXPECT_EQ(e.valeur(ColonneSaisie::Ta), QStringLiteral("20"));
    EXPECT_EQ(e.valeur(ColonneSaisie::Hri), QStringLiteral("50"));
    EXPECT_EQ(e.valeur(ColonneSaisie::Te), QStringLiteral("-10"));
    EXPECT_EQ(e.valeur(ColonneSaisie::Hre), QStringLiteral("80"));
    EXPECT_EQ(e.valeur(ColonneSaisie::Pvi), QStringLiteral("inchangé"));
    EXPECT_EQ(e.valeur(ColonneSaisie::Pve), QStringLiteral("226.7"));
    EXPECT_EQ(e.valeur(ColonneSaisie::TSi), QStringLiteral("18.59"));
    EXPECT_FALSE(e.zone.opérations().isEmpty());

    // Bar 1 : Pvi seulement.
    e.condensation.changeBarre(1, 60, e.zone);
    // 60 % of the 2343.36 Pa of saturation at 20 °C is 1406.0.
    EXPECT_EQ(e.valeur(ColonneSaisie::Pvi), QStringLiteral("1406.0"));

    // Ta = Te : rien n'est recalculé, le dessin et les surfaces restent.
    e.zone.oublie();
    e.condensation.changeBarre(0, -10, e.zone);
    EXPECT_TRUE(e.zone.opérations().isEmpty());
    // Still the value computed for Te = -10 and Ta = 20: with equal temperatures the previous
    // result stays on show.
    EXPECT_EQ(e.valeur(ColonneSaisie::TSi), QStringLiteral("18.59"));

    // Bornes des barres.
    e.condensation.changeBarre(0, 99, e.zone);
    // 99 is brought back to 30, the top of the temperature bar; below, a humidity of -1 becomes 0.
    EXPECT_EQ(e.valeur(ColonneSaisie::Ta), QStringLiteral("30"));
    e.condensation.changeBarre(3, -1, e.zone);
    EXPECT_EQ(e.valeur(ColonneSaisie::Hre), QStringLiteral("0"));
    EXPECT_EQ(e.valeur(ColonneSaisie::Pve), QStringLiteral("0.0"));
}

TEST(CondensationParoi, PendantLInitialisationLesBarresNeCalculentRien)
{
    Essai e;
    e.ouvre();
    // Sets by hand the state that holds during opening, when setting up the bars must not trigger
    // calculations.
    e.condensation.InitialisationEnCours = 1;
    e.zone.oublie();
    e.condensation.changeBarre(0, 25, e.zone);
    EXPECT_EQ(e.valeur(ColonneSaisie::Ta), QStringLiteral("20"));
    EXPECT_TRUE(e.zone.opérations().isEmpty());
}

TEST(CondensationParoi, AltitudeDuSiteDeLÉtude)
{
    // L'altitude est celle que donne l'appelant (le site de l'étude), 0 sans site ; un texte
    // de trois lignes dans une cellule de la feuille (ligne 17, colonne 2) n'y change rien.
    struct Cas {
        qint16 altitude;
        qint32 pression;
    };
    const QList<Cas> cas{{0, 101325}, {225, 98651}, {500, 95461}, {1000, 89875}, {1301, 86642}};
    for (const Cas& c : cas) {
        Essai e;
        // With a single index the cells are counted row by row, 14 to a row: 17 × 14 + 2 = 240. If
        // the 800 in this text were taken for the altitude, the pressures below would not match.
        e.feuille.fixeTexte(17 * 14 + 2, QStringLiteral("a\r\nb\r\n800\r\n"));
        e.ouvre(4, c.altitude);
        EXPECT_EQ(e.condensation.air.AltitudeSite, c.altitude) << c.altitude;
        EXPECT_EQ(e.condensation.air.PressionSite, c.pression) << c.altitude;
    }
}

TEST(CondensationParoi, LectureAuSurvol)
{
    Essai e;
    e.ouvre();
    const DessinParoi& d = e.condensation.dessin;
    // À la hauteur de Ta, la lecture donne Ta.
    EXPECT_EQ(e.condensation.lectureTempérature(70, d.D - 20), QStringLiteral("20.0°C"));
    // The reading goes up as y goes down, one unit per degree, and keeps one decimal: 12.46 reads
    // as 12.5, and going 3 the other way reads -3.0.
    EXPECT_EQ(e.condensation.lectureTempérature(70, d.D - 12.46), QStringLiteral("12.5°C"));
    EXPECT_EQ(e.condensation.lectureTempérature(70, d.D + 3), QStringLiteral("-3.0°C"));
    // At the left limit itself, as beyond the right one, there is no reading, and the result tests
    // as false.
    EXPECT_FALSE(e.condensation.lectureTempérature(d.XMinGraduation, 5));
    EXPECT_FALSE(e.condensation.lectureTempérature(d.XMaxGraduation + 1, 5));
}

TEST(CondensationParoi, AvisSurLesDonneesDeVapeur)
{
    struct Cas {
        const char* nom;
        QList<CoucheEssai> couches;
        QString avis;
    };
    // In the last text of a layer, the pieces are separated by £ and the third is µ: 80 in
    // "2300£1000£80£", nothing in "2300£1000££". If at least one layer has a µ, the notice names
    // the one that lacks it; if none has, a single notice says the check is not made.
    const QList<Cas> cas{
        {"complet", CouchesExemple(), QString()},
        {"µ manquant",
         {{QStringLiteral("Bardage bois"), QStringLiteral("0.02"), QStringLiteral("0.15"), QString()},
          {QStringLiteral("Béton"), QStringLiteral("0.20"), QStringLiteral("0.10"), QStringLiteral("2300£1000£80£")}},
         QStringLiteral("Facteur de résistance à la diffusion de vapeur (µ) manquant pour « Bardage bois » : compté "
                        "sans résistance à la vapeur.")},
        {"aucun µ",
         {{QStringLiteral("Béton"), QStringLiteral("0.20"), QStringLiteral("0.10"), QStringLiteral("2300£1000££")}},
         QStringLiteral("Données de vapeur manquantes : aucune couche n'a de facteur de résistance à la diffusion de "
                        "vapeur (µ). La condensation dans la paroi n'est pas vérifiée.")},
    };
    for (const Cas& c : cas) {
        Essai e;
        // The fixture has already placed the example wall, so a blank sheet is needed before
        // placing this one.
        e.feuille = FeuilleUVide();
        PoseBloc(e.feuille, 3, QStringLiteral("0.04"), c.couches, QStringLiteral("0.13"));
        e.ouvre();
        EXPECT_EQ(e.condensation.avisVapeur(), c.avis) << c.nom;
    }
}

TEST(CondensationParoi, DiagrammeDeLAirHumide)
{
    Essai e;
    e.ouvre(4, 500);
    LanceurNoté lanceur;
    // Sans le programme : l'altitude est écrite et un message le dit.
    EXPECT_FALSE(e.condensation.lanceDiagramme(lanceur, e.messages));
    EXPECT_EQ(e.dossier.lit(FichierAltitude), QByteArray("500\r\n"));
    ASSERT_EQ(e.messages.montrés().size(), 1);
    EXPECT_TRUE(e.messages.montrés()[0].texte.contains(QStringLiteral("« Pluvane »")));
    EXPECT_TRUE(lanceur.demandes.isEmpty());

    // Avec le programme, chaque pression le démarre, par son nom, sans interpréteur.
    QFile programme(e.dossier.chemin(ProgrammeAirHumide));
    // The program must exist and be executable to be accepted. Its content does not matter, since
    // the launcher only notes the request.
    ASSERT_TRUE(programme.open(QIODevice::WriteOnly));
    programme.write("#!/bin/sh\n");
    programme.close();
    programme.setPermissions(programme.permissions() | QFileDevice::ExeOwner);
    // Removing the file shows that a successful launch writes the altitude again.
    e.dossier.retire(FichierAltitude);
    EXPECT_TRUE(e.condensation.lanceDiagramme(lanceur, e.messages));
    EXPECT_TRUE(e.condensation.lanceDiagramme(lanceur, e.messages));
    // Two requests, each with the full path in the program folder: a second launch is not held
    // back by the first.
    EXPECT_EQ(lanceur.demandes, QStringList(2, e.dossier.chemin(ProgrammeAirHumide)));
    EXPECT_EQ(e.dossier.lit(FichierAltitude), QByteArray("500\r\n"));
    // Still the one message from the failed attempt, so the launches added none.
    EXPECT_EQ(e.messages.montrés().size(), 1);
}

TEST(CondensationParoi, FermetureRendLesCouleursEtEcritLesSaisies)
{
    Essai e;
    // The surface rows get the interface colour beforehand, to show that closing gives the input
    // colour to the layer rows alone.
    e.feuille.format(3, 6).couleurFond = Interface;
    e.feuille.format(6, 6).couleurFond = Interface;
    e.ouvre(5);
    // Layer colours are numbered from 1, starting at the first row after the surface resistance:
    // row 4 takes 1 and row 5 takes 2.
    EXPECT_EQ(e.feuille.format(4, 6).couleurFond, CouleurCouche(1));
    EXPECT_EQ(e.feuille.format(5, 6).couleurFond, CouleurCouche(2));
    e.condensation.changeBarre(1, 65, e.zone);
    // Moves the current cell while the window is open, as a user of the sheet could.
    e.feuille.fixeCellule(9, 3);

    EXPECT_TRUE(e.condensation.ferme(3000, 1500, e.messages));
    EXPECT_EQ(e.feuille.format(4, 6).couleurFond, Saisie);
    EXPECT_EQ(e.feuille.format(5, 6).couleurFond, Saisie);
    EXPECT_EQ(e.feuille.format(3, 6).couleurFond, Interface);
    EXPECT_EQ(e.feuille.format(6, 6).couleurFond, Interface);
    // La cellule où la personne est allée pendant que la fenêtre était montrée reste la
    // sienne.
    EXPECT_EQ(e.feuille.ligneCourante(), 9);
    EXPECT_EQ(e.feuille.colonneCourante(), 3);
    // The pressure follows the bar: 65 % of 2343.36 is 1523.2. The position comes from the
    // arguments of ferme.
    EXPECT_EQ(e.dossier.lit(FichierCondensation),
              QByteArray("\"20\"\r\n\"65\"\r\n\"1523.2\"\r\n\"0\"\r\n\"80\"\r\n\"487.2\"\r\n3000\r\n1500\r\n"));
    EXPECT_FALSE(e.condensation.ouverte());

    // La réouverture relit ce qui vient d'être écrit.
    e.ouvre();
    EXPECT_EQ(e.condensation.barres[1], 65);
    EXPECT_EQ(e.condensation.gaucheTwips, 3000);
}

// Deux programmes ouverts sur le même dossier programme, chacun avec sa fenêtre de
// condensation ouverte avant que l'autre ne ferme la sienne : chacun ne porte sur
// « Condensation.txt » que ce qu'il a changé.
TEST(CondensationParoi, DeuxFenetresSurLeMemeFichier)
{
    // Its folder holds the file that both windows share.
    Essai e; // A
    // A copy, so that B colours its own sheet and the two windows meet only through the file.
    Grille feuilleB = e.feuille;
    EnregistreurDessin zoneB{7700, 5000};
    CondensationParoi b;
    bool listeB = true;
    int débutB = 0, finB = 0;
    const auto ouvreB = [&] { b.ouvre({feuilleB, 4, débutB, finB, Interface, Saisie, &listeB, 0}, zoneB); };
    // Barres : 0 Ta, 1 Hri, 2 Te, 3 Hre.
    struct Cas {
        const char* quoi;
        int barreA, valeurA; // −1 : A ne change rien
        int barreB, valeurB;
        RéponseMessage réponse; // à la question, quand elle vient
        QStringList questions;
        QByteArray fichier; // après la fermeture de B puis celle de A
    };
    // The cases form a chain, each starting from the file left by the one before, so their order
    // matters: the 22 and 90 expected in the second come from the first. A pressure travels with
    // the inputs it depends on. In the first case B brings Ta 22 with 1325.1 and A brings Hre 90
    // with 548.0; in the third, answering Non keeps B's 5 along with its 784.2.
    const Cas cas[] = {
        {"A change Hre, B Ta", 3, 90, 0, 22, RéponseMessage::Oui, {},
         "\"22\"\r\n\"50\"\r\n\"1325.1\"\r\n\"0\"\r\n\"90\"\r\n\"548.0\"\r\n4560\r\n2910\r\n"},
        {"A ne change rien, B Hri", -1, 0, 1, 65, RéponseMessage::Oui, {},
         "\"22\"\r\n\"65\"\r\n\"1722.7\"\r\n\"0\"\r\n\"90\"\r\n\"548.0\"\r\n4560\r\n2910\r\n"},
        {"les deux changent Te, Non garde celle de B", 2, -5, 2, 5, RéponseMessage::Non,
         {QStringLiteral("L'ambiance « Te (°C) » a été modifiée aussi par un autre programme pendant qu'elle était "
                         "modifiée ici : son texte vaut « 5 » pour l'autre programme et « -5 » ici.\n\nGarder « -5 », "
                         "ce qui a été tapé ici ? (Non garde « 5 ».)")},
         "\"22\"\r\n\"65\"\r\n\"1722.7\"\r\n\"5\"\r\n\"90\"\r\n\"784.2\"\r\n4560\r\n2910\r\n"},
    };
    // Done once, before the loop, so that only the first case starts from the example values.
    e.dossier.retire(FichierCondensation);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        e.messages.vide();
        // Both windows open before either closes, so both start from the same values and a change
        // can be told from a value merely read.
        e.ouvre();
        ouvreB();
        b.changeBarre(c.barreB, c.valeurB, zoneB);
        // B closes first; A then finds a file that no longer matches what it read on opening.
        ASSERT_TRUE(b.ferme(4560, 2910, e.messages));
        const QByteArray deB = e.dossier.lit(FichierCondensation);
        if (c.barreA >= 0)
            e.condensation.changeBarre(c.barreA, c.valeurA, e.zone);
        e.messages.prévoit(c.réponse);
        ASSERT_TRUE(e.condensation.ferme(4560, 2910, e.messages));
        // An empty list also checks that no question was asked when the two changes do not touch
        // the same input.
        EXPECT_EQ(e.messages.textes(), c.questions);
        EXPECT_EQ(e.dossier.lit(FichierCondensation), c.fichier);
        if (c.barreA < 0) {
            // A still holds the old Hri of 50, yet B's 65 survives to the byte, because A writes
            // only what it changed.
            EXPECT_EQ(e.dossier.lit(FichierCondensation), deB);
        }
    }
    // La place de la fenêtre, changée des deux côtés : celle de la fenêtre fermée la
    // dernière, sans question.
    e.messages.vide();
    e.ouvre();
    ouvreB();
    ASSERT_TRUE(b.ferme(1500, 900, e.messages));
    ASSERT_TRUE(e.condensation.ferme(3000, 1200, e.messages));
    EXPECT_TRUE(e.messages.textes().isEmpty());
    e.ouvre();
    EXPECT_EQ(e.condensation.gaucheTwips, 3000);
    EXPECT_EQ(e.condensation.hautTwips, 1200);
    // Left by the third case: closing twice with nothing changed but the position does not disturb
    // the inputs.
    EXPECT_EQ(e.valeur(ColonneSaisie::Te), QStringLiteral("5"));
}

TEST(CondensationParoi, EchecDEcritureMontreEtGardeLAncienFichier)
{
    Essai e;
    e.ouvre();
    // Un dossier à la place du fichier : l'enregistrement échoue.
    QDir().mkpath(e.dossier.chemin(FichierCondensation));
    // A folder cannot be opened for writing as a file, so ferme returns false and shows one
    // message.
    EXPECT_FALSE(e.condensation.ferme(0, 0, e.messages));
    ASSERT_EQ(e.messages.montrés().size(), 1);
    EXPECT_EQ(e.messages.montrés()[0].titre, TitreFenêtreCondensation);
    // La feuille retrouve quand même ses couleurs.
    EXPECT_EQ(e.feuille.format(4, 6).couleurFond, Saisie);
}

TEST(CondensationParoi, CalculsSeulementPourLaFeuilleDeux)
{
    Essai e;
    e.ouvre();
    // Opening has already drawn once; without this the next check would see that drawing.
    e.zone.oublie();
    // With 1 nothing is drawn; the same call with 2 does the work.
    e.condensation.Calculs(1, e.zone);
    EXPECT_TRUE(e.zone.opérations().isEmpty());
    e.condensation.Calculs(2, e.zone);
    EXPECT_FALSE(e.zone.opérations().isEmpty());
}

TEST(VerificationCondensation, ParoiAVerifier)
{
    struct Cas {
        const char* nom;
        QList<CoucheEssai> couches;
        QString désignation;
        bool attendu;
    };
    // One layer without thickness rules out the wall even if the others are complete, and "0.0000"
    // counts as none. A wall with no layer passes, as nothing in it fails that test. The
    // designation counts too: the slab on the ground is left out with the very layers that pass
    // under another name.
    const QList<Cas> cas{
        {"toutes les couches", CouchesExemple(), QStringLiteral("Mur béton"), true},
        {"couche sans épaisseur",
         {{QStringLiteral("Lame d'air"), QString(), QStringLiteral("0.18"), QString()}, CouchesExemple()[1]},
         QStringLiteral("Mur"), false},
        {"épaisseur nulle", {{QStringLiteral("Béton"), QStringLiteral("0.0000"), QStringLiteral("0.1"), QString()}},
         QStringLiteral("Mur"), false},
        {"terre-plein", CouchesExemple(), QStringLiteral("Plan. TP, dalle sur terre-plein"), false},
        {"plancher haut", CouchesExemple(), QStringLiteral("Plan. Haut, dalle"), true},
        {"sans couche", {}, QStringLiteral("Mur"), true},
    };
    for (const Cas& c : cas) {
        Grille g = FeuilleUVide();
        // PoseBloc returns the last row of the block, which varies with the number of layers and
        // gives the end of the range to check.
        const int fin = PoseBloc(g, 3, QStringLiteral("0.04"), c.couches, QStringLiteral("0.13"), c.désignation);
        EXPECT_EQ(ParoiÀVérifier(g, 3, fin), c.attendu) << c.nom;
    }
}

} // namespace
