// Commandes du fichier de dessin : enregistrer, ouvrir, nouveau dessin, ouverture par la
// ligne de commande.

#include "etude_exemple.h"

#include "core/cp1252.h"
#include "core/fichier_texte.h"
#include "core/messages.h"
#include "mainwindow/commandes_dessin.h"
#include "mainwindow/fichier_dessin.h"
#include "mainwindow/ouverture_ligne_commande.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace essai_commandes_dessin {

using namespace exemple;

namespace {

// The fixture folder comes from a macro pasted to "/" inside QStringLiteral, so it must expand to
// a plain string literal; the name is then added as it stands, relative to that folder.
QByteArray Fixture(const QString& nom)
{
    return Octets(QStringLiteral(OMBRELIS_FIXTURES "/") + nom);
}

// Une commande et ce qu'elle touche, réunis pour un test.
struct Banc {
    // The commands work on this very object, not on a copy: a test may replace or change it after
    // the bench is built, and the next command sees the change.
    Etude étude = ÉtudeComplète();
    MessagesScriptés messages;
    DialoguesScriptés dialogues;
    FenêtreNotée fenêtre;
    // Stays last: members are built in the order they are declared, and the constructor is handed
    // the four others, which must exist by then.
    CommandesDessin commandes{étude, messages, dialogues, fenêtre};
};

// Runs one table of cases through both save commands, then compares the two files on disk, the
// current name and what the window was told. Each case gets its own bench, so the questions,
// messages and window calls counted belong to that case alone.
TEST(CommandesDessin, EnregistrerEtEnregistrerSous)
{
    DossierProgrammeTemporaire dossier;
    const QString d = dossier.racine() + QStringLiteral("/Dossiers/");
    QDir().mkpath(d);
    struct Cas {
        const char* nom;
        // The bare name "Dessin.vec" counts as a drawing without a file, so saving asks for a
        // name; a full path such as the one ending in "Ouvert.vec" is written back without a
        // question.
        QString nomCourant;  // avant la commande
        int indice;          // 1 « Enregistrer », 3 « Enregistrer sous »
        QString réponse;     // du dialogue ; vide : aucun dialogue attendu
        QString dessin;      // fichier attendu
        // The summary sits beside the drawing, with ".Pc1" in place of ".vec": "MAISON.VEC" typed
        // in the dialog gives "MAISON.vec" and "MAISON.Pc1".
        QString résumé;
    };
    const Cas cas[] = {
        {"nouveau dessin, nom tapé sans suffixe", "Dessin.vec", 1, d + "Maison", d + "Maison.vec", d + "Maison.Pc1"},
        // L'extension tapée en capitales est celle des dessins : le fichier s'écrit « .vec ».
        {"nom tapé en capitales", "Dessin.vec", 1, d + "MAISON.VEC", d + "MAISON.vec", d + "MAISON.Pc1"},
        {"dessin ouvert : pas de dialogue", d + "Ouvert.vec", 1, "", d + "Ouvert.vec", d + "Ouvert.Pc1"},
        {"enregistrer sous un autre nom", d + "Ouvert.vec", 3, d + "Autre.vec", d + "Autre.vec", d + "Autre.Pc1"},
    };
    for (const Cas& c : cas) {
        Banc b;
        // Ten rows is deliberately not the size a save leaves. The case ends by expecting 73, and
        // a grid that already had 73 rows would prove nothing.
        b.étude.solaire.FeuilleMasquesLointains.fixeLignes(10);
        b.commandes.fixeNomFichierCourant(c.nomCourant);
        // With no answer queued, a dialog counts as cancelled, so a question asked by mistake
        // would give Annulée and leave no file.
        if (!c.réponse.isEmpty())
            b.dialogues.prévoit(c.réponse);
        // Index 3 selects "save as"; any other value falls to the plain save.
        const IssueCommandeDessin issue =
            c.indice == 3 ? b.commandes.enregistrerSous() : b.commandes.enregistrer();
        EXPECT_EQ(issue, IssueCommandeDessin::Faite) << c.nom;
        EXPECT_EQ(b.dialogues.nombreDeQuestions(), c.réponse.isEmpty() ? 0 : 1) << c.nom;
        if (b.dialogues.nombreDeQuestions() == 1) {
            const DialogueFichier q = std::get<0>(b.dialogues.questions().first());
            EXPECT_EQ(q.genre, DialogueFichier::Genre::Enregistrer);
            EXPECT_EQ(q.titre, u"Enregistrer le dessin");
            // The dialog starts in the same folder whether the drawing has no file yet, as in the
            // first two cases, or is already open there, as in the last one.
            EXPECT_EQ(q.dossierInitial, dossier.racine() + QStringLiteral("/Dossiers"));
            EXPECT_EQ(q.filtreQt(), u"Dessins Ombrelis (*.vec)");
            EXPECT_TRUE(q.confirmeRemplacement);
        }
        EXPECT_TRUE(b.messages.montrés().isEmpty()) << c.nom << b.messages.textes().join(u'\n').toStdString();
        // The expected bytes are produced from the study after the save. This shows that the whole
        // content reached the right file; it does not check the format itself.
        EXPECT_EQ(Octets(c.dessin), ÉcritFichierDessin(b.étude)) << c.nom;
        EXPECT_EQ(Octets(c.résumé), ÉcritRésuméPièces(b.étude.plan)) << c.nom;
        EXPECT_EQ(b.commandes.NomFichierCourant(), c.dessin) << c.nom;
        EXPECT_EQ(b.fenêtre.titre, c.dessin) << c.nom;
        EXPECT_EQ(b.fenêtre.aide, TextesDessin::AideEnregistrement) << c.nom;
        // The second argument of value() is the opposite of the expected state, so a button the
        // command never set fails the check instead of passing by default. The other button checks
        // that use value() follow the same rule.
        EXPECT_EQ(b.fenêtre.boutons.value(BoutonBarre::TubeDansLocal, true), false) << c.nom;
        EXPECT_GE(b.fenêtre.arrêts, 1) << c.nom;
        // La grille des masques garde la taille que l'enregistrement lui a donnée.
        EXPECT_EQ(b.étude.solaire.FeuilleMasquesLointains.lignes(), 73) << c.nom;
        // On a file system that ignores case, "Maison.vec" and "MAISON.vec" are one file; without
        // this removal the second case would find the drawing of the first.
        QFile::remove(c.dessin);
    }
}

// Each block has its own bench but shares the temporary folder, so the file names differ from
// block to block. The three outcomes other than success are told apart: Refusée for an empty
// drawing, Annulée for a dialog given up, Échec for a write that did not succeed.
TEST(CommandesDessin, EnregistrementRefuséAnnuléOuEnÉchec)
{
    DossierProgrammeTemporaire dossier;
    // Dessin vide : refusé, aucun fichier touché, aucun dialogue.
    {
        Banc b;
        // A study built by default holds no object, which is what the save command refuses.
        b.étude = Etude();
        // An answer is queued although no dialog is expected: if the command asked before checking
        // the drawing, it would receive a valid name and write "Vide.vec", which the last check of
        // the block would reveal.
        b.dialogues.prévoit(dossier.chemin(QStringLiteral("Vide.vec")));
        EXPECT_EQ(b.commandes.enregistrer(), IssueCommandeDessin::Refusée);
        // Fatal check, because the lines below read the first message and an empty list has none.
        ASSERT_EQ(b.messages.montrés().size(), 1);
        EXPECT_EQ(b.messages.montrés()[0].texte, TextesDessin::DessinVide);
        EXPECT_EQ(b.messages.montrés()[0].icône, IcôneMessage::Critique);
        EXPECT_EQ(b.messages.montrés()[0].titre, QString());
        EXPECT_EQ(b.dialogues.nombreDeQuestions(), 0);
        EXPECT_FALSE(QFileInfo::exists(dossier.chemin(QStringLiteral("Vide.vec"))));
    }
    // Dialogue annulé : rien n'est écrit, le nom courant reste.
    {
        Banc b;
        // Nothing was queued, so the dialog comes back as cancelled.
        EXPECT_EQ(b.commandes.enregistrerSous(), IssueCommandeDessin::Annulée);
        EXPECT_EQ(b.dialogues.nombreDeQuestions(), 1);
        EXPECT_EQ(b.commandes.NomFichierCourant(), CommandesDessin::NomSansFichier);
        EXPECT_TRUE(b.messages.montrés().isEmpty());
        EXPECT_TRUE(b.fenêtre.titre.isEmpty());
    }
    // Un nom qui ne nomme qu'un dossier, un nom caché ou blanc : chacun refusé par un
    // message, le nom demandé de nouveau ; rien n'est écrit, aucun dossier créé, le nom
    // courant reste. Le dernier nom, correct, est enregistré.
    {
        Banc b;
        QDir().mkpath(dossier.chemin(QStringLiteral("Dossiers")));
        // The four names fail for three reasons: the first ends with a slash and names no file,
        // the next two start with a dot, and the last has only blanks before its suffix.
        const QStringList refusés = {dossier.chemin(QStringLiteral("nouveau-dossier/")),
                                     dossier.chemin(QStringLiteral("Dossiers/.vec")),
                                     dossier.chemin(QStringLiteral("Dossiers/.maison")),
                                     dossier.chemin(QStringLiteral("Dossiers/  .vec"))};
        for (const QString& r : refusés)
            b.dialogues.prévoit(r);
        // The dot in this name does not make a drawing suffix, so ".vec" is added after "d'été"
        // rather than replacing it.
        b.dialogues.prévoit(dossier.chemin(QStringLiteral("Dossiers/maison.d'été")));
        EXPECT_EQ(b.commandes.enregistrerSous(), IssueCommandeDessin::Faite);
        // Four refused names plus the accepted one: the command asks again after each refusal
        // within a single call.
        EXPECT_EQ(b.dialogues.nombreDeQuestions(), 5);
        // The messages come in the order of the refusals and quote just the last part of the path,
        // with its slash or its blanks kept so that the user can see what was wrong.
        EXPECT_EQ(b.messages.textes(), (QStringList{TextesDessin::NomDossierSeul.arg(u"nouveau-dossier/"),
                                                    TextesDessin::NomFichierCaché.arg(u".vec"),
                                                    TextesDessin::NomFichierCaché.arg(u".maison"),
                                                    TextesDessin::NomBlanc.arg(u"  .vec")}));
        for (const MessageMontré& m : b.messages.montrés())
            EXPECT_EQ(m.icône, IcôneMessage::Exclamation);
        EXPECT_FALSE(QFileInfo::exists(dossier.chemin(QStringLiteral("nouveau-dossier"))));
        // Hidden files are listed too, otherwise a stray ".vec" or ".maison" would go unnoticed.
        // QDir sorts by name by default, which puts the ".Pc1" before the ".vec".
        EXPECT_EQ(QDir(dossier.chemin(QStringLiteral("Dossiers"))).entryList(QDir::Files | QDir::Hidden),
                  (QStringList{QStringLiteral("maison.d'été.Pc1"), QStringLiteral("maison.d'été.vec")}));
        EXPECT_EQ(b.commandes.NomFichierCourant(), dossier.chemin(QStringLiteral("Dossiers/maison.d'été.vec")));
    }
    // Renoncer après un refus : rien n'est écrit, le nom courant reste.
    {
        Banc b;
        // One answer is queued: the first question gets the bad name and the second, finding the
        // queue empty, counts as cancelled. Hence two questions but one message.
        b.dialogues.prévoit(dossier.chemin(QStringLiteral("nouveau-dossier/")));
        EXPECT_EQ(b.commandes.enregistrerSous(), IssueCommandeDessin::Annulée);
        EXPECT_EQ(b.dialogues.nombreDeQuestions(), 2);
        EXPECT_EQ(b.messages.montrés().size(), 1);
        EXPECT_FALSE(QFileInfo::exists(dossier.chemin(QStringLiteral("nouveau-dossier"))));
        EXPECT_EQ(b.commandes.NomFichierCourant(), CommandesDessin::NomSansFichier);
    }
    // Échec d'écriture : un message, le nom courant et l'ancien résumé restent.
    {
        Banc b;
        const QString bloqué = dossier.chemin(QStringLiteral("Bloqué.vec"));
        // A folder takes the name of the drawing and holds another folder, so the file can neither
        // be opened for writing nor take its place by the removal of an empty folder.
        QDir().mkpath(bloqué + QStringLiteral("/occupé"));
        // This older summary must survive: the drawing fails, so the summary must not be replaced
        // by one that describes a drawing nobody could save.
        dossier.écrit(QStringLiteral("Bloqué.Pc1"), "ancien");
        b.commandes.fixeNomFichierCourant(dossier.chemin(QStringLiteral("Ancien.vec")));
        b.dialogues.prévoit(bloqué);
        EXPECT_EQ(b.commandes.enregistrerSous(), IssueCommandeDessin::Échec);
        ASSERT_EQ(b.messages.montrés().size(), 1);
        EXPECT_TRUE(b.messages.montrés()[0].texte.startsWith(TextesDessin::ErreurConstatée));
        EXPECT_TRUE(b.messages.montrés()[0].texte.contains(QStringLiteral("Bloqué.vec")));
        EXPECT_EQ(b.messages.montrés()[0].titre, u"Vestrane");
        EXPECT_EQ(Octets(dossier.chemin(QStringLiteral("Bloqué.Pc1"))), "ancien");
        EXPECT_EQ(b.commandes.NomFichierCourant(), dossier.chemin(QStringLiteral("Ancien.vec")));
    }
    // Dossier sans droit d'écriture (sans effet pour l'administrateur) : l'ancien dessin reste.
    {
        Banc b;
        const QString sousDossier = dossier.chemin(QStringLiteral("lecture"));
        const QString chemin = sousDossier + QStringLiteral("/Maison.vec");
        dossier.écrit(QStringLiteral("lecture/Maison.vec"), "ancien dessin");
        // The right to write is withdrawn from the folder and not from the file, so the case turns
        // on creating or replacing an entry in that folder.
        QFile::setPermissions(sousDossier, QFile::ReadOwner | QFile::ExeOwner);
        if (!QFileInfo(sousDossier).isWritable()) {
            b.commandes.fixeNomFichierCourant(chemin);
            EXPECT_EQ(b.commandes.enregistrer(), IssueCommandeDessin::Échec);
            EXPECT_EQ(Octets(chemin), "ancien dessin");
            EXPECT_EQ(b.messages.montrés().size(), 1);
        }
        // Outside the condition, so that it runs in both cases: until the folder can be written
        // again, the file in it cannot be deleted. The checks above are EXPECT and not ASSERT,
        // since a fatal one would leave the test before this line.
        QFile::setPermissions(sousDossier, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

// Opens two drawings one after the other with the same bench: first a fixture chosen in the
// dialog, then one with loops given by its path. The lists kept by the window therefore grow from
// one opening to the next.
TEST(CommandesDessin, OuvrirRemplitLEtudeEtLesListes)
{
    DossierProgrammeTemporaire dossier;
    const QString chemin = dossier.chemin(QStringLiteral("Dossiers/maison.vec"));
    dossier.écrit(QStringLiteral("Dossiers/maison.vec"), Fixture(QStringLiteral("maison.vec")));
    // Two bytes are enough, since the test looks at the path the window is asked to load and not
    // at pixels.
    dossier.écrit(QStringLiteral("DessinPlans/rdc.bmp"), "BM");
    // Deux revêtements choisis : 3 + 11 lignes chacun ; un enregistrement incomplet à la fin.
    ÉcritureSéquentielle planchers;
    // The file comes to 29 lines: two records of 14, then one line that starts a third. The third
    // line of a record names the covering, and the list shows it without ".txt"; the unfinished
    // record is left out, so two entries are expected.
    for (const char* revêtement : {"Carrelage.txt", "Parquet collé.txt"}) {
        planchers.ligneTexte(QStringLiteral("Sur terre-plein")).ligneTexte(QStringLiteral("Dalle"));
        planchers.ligneTexte(QString::fromUtf8(revêtement));
        for (int i = 0; i < 11; ++i)
            planchers.ligneTexte(QStringLiteral("a\tb\t"));
    }
    planchers.ligneTexte(QStringLiteral("Incomplet"));
    dossier.écrit(QStringLiteral("Planchers.ini"), planchers.octets());

    Banc b;
    // The grids put in shape by the opening take this colour. The same number is expected below as
    // the background of column 0 of the bays grid, and as background and selection colour of the
    // walls grid.
    b.étude.plan.communs.CouleurInterface = 15794160;
    b.dialogues.prévoit(chemin);
    EXPECT_EQ(b.commandes.ouvrir(), IssueCommandeDessin::Faite);
    ASSERT_TRUE(b.messages.montrés().isEmpty()) << b.messages.textes().join(u'\n').toStdString();
    const DialogueFichier q = std::get<0>(b.dialogues.questions().first());
    EXPECT_EQ(q.genre, DialogueFichier::Genre::Ouvrir);
    EXPECT_EQ(q.titre, u"Charger un dessin");
    EXPECT_EQ(q.filtreQt(), u"Dessins Ombrelis (*.vec)");

    EXPECT_EQ(b.commandes.NomFichierCourant(), chemin);
    EXPECT_EQ(b.fenêtre.titre, chemin);
    EXPECT_EQ(b.fenêtre.aide, TextesDessin::AideOuverture);
    EXPECT_EQ(b.fenêtre.masquages, 1);
    EXPECT_GE(b.fenêtre.redessins, 1);
    EXPECT_EQ(b.fenêtre.boutons.value(BoutonBarre::CalculPlancher, true), false);
    EXPECT_EQ(b.fenêtre.plancherChauffant, QList<bool>{false}) << "sans boucle, le radiateur";
    EXPECT_EQ(b.fenêtre.boutons.value(BoutonBarre::ÉchelleFond, false), true);
    EXPECT_EQ(b.fenêtre.boutons.value(BoutonBarre::TubeDansLocal, true), false);
    EXPECT_EQ(b.fenêtre.imagesDemandées, QStringList{dossier.racine() + QStringLiteral("/DessinPlans/rdc.bmp")});
    // The fixture "maison.vec" holds three objects; the command line test relies on the same
    // count.
    EXPECT_EQ(b.étude.plan.nombreObjets(), 3);
    EXPECT_EQ(b.étude.plancherChauffant.typesPlancherChauffant.entrées, (QStringList{"Carrelage", "Parquet collé"}));
    EXPECT_EQ(b.étude.plancherChauffant.typesPlancherChauffant.sélection, 0);
    EXPECT_DOUBLE_EQ(b.étude.plan.communs.DistanceParoiExt, 0.25);
    EXPECT_DOUBLE_EQ(b.étude.plan.communs.DistanceParoiInt, 0.12);
    EXPECT_DOUBLE_EQ(b.étude.plan.communs.RayonCourbure, 15);
    EXPECT_EQ(b.étude.plan.drapeaux.EtatTraitement, 0);
    // La grille des baies est mise en forme : titres centrés et gras, colonne 1 en saisie.
    EXPECT_TRUE(b.étude.déperditions.parois.FeuilleBaiesParoi.format(0, 0).gras);
    EXPECT_EQ(b.étude.déperditions.parois.FeuilleBaiesParoi.largeurColonne(0), 6910);
    EXPECT_EQ(b.étude.déperditions.parois.FeuilleBaiesParoi.format(5, 1).couleurFond, Couleurs::Blanc);
    EXPECT_EQ(b.étude.déperditions.parois.FeuilleBaiesParoi.format(5, 0).couleurFond, 15794160);
    // Le recueil des parois prend la couleur de l'interface, colonnes 0 et 3 cachées.
    EXPECT_EQ(b.étude.déperditions.RecueilParois().format(2, 1).couleurFond, 15794160);
    EXPECT_EQ(b.étude.déperditions.RecueilParois().couleurSélection, 15794160);
    // Les ponts choisis pour le dessin d'avant ne passent pas au dessin ouvert ; la longueur
    // du sol au collecteur, du paramétrage et que le fichier ne porte pas, reste.
    EXPECT_EQ(b.étude.ouvertures.FeuillePontsChoisis.texte(1, 1), QString());
    // The row count is compared with a newly built ÉtudeOuvertures, so the grid must return to its
    // starting size as well as lose its texts.
    EXPECT_EQ(b.étude.ouvertures.FeuillePontsChoisis.lignes(), ÉtudeOuvertures().FeuillePontsChoisis.lignes());
    EXPECT_EQ(b.étude.paramétrage.distances[3], u"0.70");

    // Un dessin avec des boucles allume le calcul du plancher chauffant.
    Etude avecBoucles = ÉtudeComplète();
    dossier.écrit(QStringLiteral("Dossiers/boucles.vec"), ÉcritFichierDessin(avecBoucles));
    // Given a path, the command opens it directly, so no answer is queued for this second drawing.
    ASSERT_EQ(b.commandes.ouvrir(dossier.chemin(QStringLiteral("Dossiers/boucles.vec"))), IssueCommandeDessin::Faite);
    EXPECT_EQ(b.fenêtre.boutons.value(BoutonBarre::CalculPlancher, false), true);
    // The first entry is left from the opening of "maison.vec"; the second is the one added by
    // this drawing.
    EXPECT_EQ(b.fenêtre.plancherChauffant, (QList<bool>{false, true})) << "des boucles : le plancher chauffant";
    EXPECT_TRUE(b.fenêtre.titre.endsWith(u"boucles.vec"));
}

// Builds a sound drawing with two values out of range, then checks that the opening succeeds all
// the same, replaces each by zero and reports each in its own message.
TEST(CommandesDessin, OuvertureSignaleMasquesEtOrientationCorrigés)
{
    DossierProgrammeTemporaire dossier;
    dossier.écrit(QStringLiteral("DessinPlans/rdc.bmp"), "BM");
    Etude source = ÉtudeComplète();
    source.solaire.FeuilleMasquesLointains.fixeTexte(5, 1, QStringLiteral("120"));
    QString contenu = ContenuFichierDessin(source);
    // The last line of the file is the orientation in tenths of a degree, 450 for 45°. The edit
    // below depends on that, so the test stops here if the layout ever changes.
    ASSERT_TRUE(contenu.endsWith(u"\r\n450\r\n"));
    // Removes the five characters of "450" and its line ending, and leaves the line ending before
    // them. The 4000 added next stands for 400°, more than a full turn.
    contenu.chop(5);
    contenu += QStringLiteral("4000\r\n");
    // The text was edited as a QString and must be encoded again in Windows-1252 before it is
    // written as a drawing.
    dossier.écrit(QStringLiteral("Dossiers/corrigé.vec"), EnWindows1252(contenu));

    Banc b;
    ASSERT_EQ(b.commandes.ouvrir(dossier.chemin(QStringLiteral("Dossiers/corrigé.vec"))), IssueCommandeDessin::Faite);
    EXPECT_EQ(b.étude.solaire.FeuilleMasquesLointains.texte(5, 1), u"0");
    // The example study starts with 450, so a zero here comes from the correction and not from an
    // orientation nobody had set.
    EXPECT_EQ(b.étude.solaire.orientation, 0);
    ASSERT_EQ(b.messages.montrés().size(), 2) << b.messages.textes().join(u'\n').toStdString();
    EXPECT_TRUE(b.messages.montrés()[0].texte.contains(u"azimut -160° : « 120 »"));
    EXPECT_TRUE(b.messages.montrés()[1].texte.contains(u"vaut 4000 dixièmes de degré"));
    for (const MessageMontré& m : b.messages.montrés()) {
        EXPECT_EQ(m.icône, IcôneMessage::Exclamation);
        EXPECT_EQ(m.titre, u"Vestrane");
    }
}

// Each bad file must leave the study, the current name and the window title as they were. The
// study is compared through its whole file text, taken before and after, so a drawing loaded
// halfway before the error would show.
TEST(CommandesDessin, OuvertureRefuséeGardeLÉtude)
{
    DossierProgrammeTemporaire dossier;
    const QByteArray maison = Fixture(QStringLiteral("maison.vec"));
    struct Cas {
        const char* nom;
        QString fichier;      // sous le dossier programme
        QByteArray contenu;   // écrit quand le fichier n'est pas « absent »
        const char* extrait;  // dans le message
    };
    // The first case has sound content, so its name alone causes the refusal. In the last, the
    // length 11 is given because the bytes include a zero, at which a plain string would stop
    // after three; repeated 50 times, they make 550 bytes.
    const Cas cas[] = {
        {"fichier qui n'est pas un .vec", "plan.txt", maison, ".vec"},
        {"fichier absent", "absent.vec", QByteArray(), "introuvable"},
        {"fichier vide", "vide.vec", "", "vide"},
        {"fichier tronqué", "coupé.vec", maison.left(maison.size() / 2), "incomplet"},
        {"octets au hasard", "hasard.vec", QByteArray("\x01\x9f\xff\x00zz\r\n,,\"", 11).repeated(50), "endommagé"},
    };
    for (const Cas& c : cas) {
        Banc b;
        // The label of the case decides whether the file is written: if it were reworded in the
        // table, an empty file would be created and the case would no longer test a missing one.
        if (QString::fromUtf8(c.nom) != u"fichier absent")
            dossier.écrit(c.fichier, c.contenu);
        // This path names no file on disk; it serves to show that a refused opening does not
        // change the current name.
        b.commandes.fixeNomFichierCourant(dossier.chemin(QStringLiteral("Courant.vec")));
        const QString avant = ContenuFichierDessin(b.étude);
        b.dialogues.prévoit(dossier.chemin(c.fichier));
        EXPECT_EQ(b.commandes.ouvrir(), IssueCommandeDessin::Refusée) << c.nom;
        ASSERT_EQ(b.messages.montrés().size(), 1) << c.nom;
        const MessageMontré& m = b.messages.montrés()[0];
        EXPECT_TRUE(m.texte.startsWith(TextesDessin::ErreurConstatée)) << c.nom;
        EXPECT_TRUE(m.texte.contains(QString::fromUtf8(c.extrait))) << c.nom << " : " << m.texte.toStdString();
        EXPECT_EQ(m.icône, IcôneMessage::Critique);
        EXPECT_EQ(m.titre, u"Vestrane");
        EXPECT_EQ(ContenuFichierDessin(b.étude), avant) << c.nom;
        EXPECT_EQ(b.étude.déperditions.parois.typesParoi, ÉtudeComplète().déperditions.parois.typesParoi) << c.nom;
        EXPECT_EQ(b.commandes.NomFichierCourant(), dossier.chemin(QStringLiteral("Courant.vec"))) << c.nom;
        EXPECT_TRUE(b.fenêtre.titre.isEmpty()) << c.nom;
    }
    // Dialogue annulé : rien ne change, aucun message.
    Banc b;
    const QString avant = ContenuFichierDessin(b.étude);
    EXPECT_EQ(b.commandes.ouvrir(), IssueCommandeDessin::Annulée);
    EXPECT_TRUE(b.messages.montrés().isEmpty());
    EXPECT_EQ(ContenuFichierDessin(b.étude), avant);
}

// Whatever path the drawing carries, its last part alone is kept and looked for in "DessinPlans".
// Each case writes a drawing with one such path, opens it, and compares the path requested from
// the window.
TEST(CommandesDessin, ImageDeFondCherchéeSousDessinPlansSeulement)
{
    DossierProgrammeTemporaire dossier;
    dossier.écrit(QStringLiteral("DessinPlans/rdc.bmp"), "BM");
    // This image really exists outside "DessinPlans", so the case that names it fails because its
    // path is not followed, not because the file is missing.
    dossier.écrit(QStringLiteral("ailleurs/secret.bmp"), "BM");
    const QString dessinPlans = dossier.racine() + QStringLiteral("/DessinPlans/");
    struct Cas {
        const char* nom;
        QString enregistré;        // chemin de l'image dans le dessin
        QStringList demandées;     // chemins que la fenêtre doit charger
        QString message; // vide : aucun
        bool bouton;
        // A path whose image loads stays exactly as the drawing had it, even when it comes from
        // another machine; one that cannot be loaded is emptied.
        QString cheminAprès;
    };
    // L'image qui ne se charge pas est nommée, avec le dossier où elle est cherchée.
    const QString dossierImages = QDir::toNativeSeparators(dossier.racine() + QStringLiteral("/DessinPlans"));
    // The Windows path gives "rdc.bmp", so backslashes count as separators on any system. The path
    // going up folders ends in "..", which names no file: nothing is requested from the window,
    // and the message quotes the path whole.
    const Cas cas[] = {
        {"chemin d'une autre machine", "C:\\Ombrelis\\DessinPlans\\rdc.bmp", {dessinPlans + "rdc.bmp"}, {}, true,
         "C:\\Ombrelis\\DessinPlans\\rdc.bmp"},
        {"image présente ailleurs seulement", dossier.chemin(QStringLiteral("ailleurs/secret.bmp")),
         {dessinPlans + "secret.bmp"}, TextesDessin::ImageIntrouvable.arg(QStringLiteral("secret.bmp"), dossierImages),
         false, ""},
        {"remontée de dossier", "..\\..\\ailleurs\\..", {},
         TextesDessin::ImageIntrouvable.arg(QStringLiteral("..\\..\\ailleurs\\.."), dossierImages), false, ""},
        {"pas d'image", "", {}, {}, false, ""},
    };
    for (const Cas& c : cas) {
        Banc b;
        Etude source = ÉtudeComplète();
        source.plan.CheminImageFond = c.enregistré;
        dossier.écrit(QStringLiteral("image.vec"), ÉcritFichierDessin(source));
        // A missing image does not make the opening fail: the drawing loads and a message tells of
        // the image.
        ASSERT_EQ(b.commandes.ouvrir(dossier.chemin(QStringLiteral("image.vec"))), IssueCommandeDessin::Faite)
            << c.nom;
        EXPECT_EQ(b.fenêtre.imagesDemandées, c.demandées) << c.nom;
        EXPECT_EQ(b.messages.montrés().size(), c.message.isEmpty() ? 0 : 1) << c.nom;
        if (!c.message.isEmpty()) {
            EXPECT_EQ(b.messages.montrés()[0].texte, c.message);
            EXPECT_EQ(b.messages.montrés()[0].titre, u"Vestrane.");
        }
        EXPECT_EQ(b.fenêtre.boutons.value(BoutonBarre::ÉchelleFond, !c.bouton), c.bouton) << c.nom;
        EXPECT_EQ(b.étude.plan.CheminImageFond, c.cheminAprès) << c.nom;
    }
}

// Starts from the complete example study with a current file, so each empty value checked below is
// the work of the command.
TEST(CommandesDessin, NouveauDessin)
{
    DossierProgrammeTemporaire dossier;
    Banc b;
    b.commandes.fixeNomFichierCourant(dossier.chemin(QStringLiteral("Maison.vec")));
    b.commandes.nouveau();
    // The current index goes back to 1 and not to 0, although an empty plan counts no objects.
    EXPECT_EQ(b.étude.plan.IndiceObjetEnCours(), 1);
    EXPECT_EQ(b.étude.plan.CompteurPièces, 0);
    EXPECT_TRUE(b.étude.plan.CheminImageFond.isEmpty());
    EXPECT_EQ(b.étude.plan.vue.Zoom(), VuePlan::ZoomInitial);
    // Goes through each grid by flat cell index, so the check holds whatever the number of rows
    // and columns.
    for (int n = 0; n < ÉtudeDéperditions::NombreGrilles; ++n) {
        const Grille& g = b.étude.déperditions.grille(n);
        for (int i = 0; i < g.nombreCellules(); ++i)
            EXPECT_TRUE(g.texte(i).isEmpty());
    }
    EXPECT_TRUE(b.étude.déperditions.parois.FeuilleBaiesParoi.texte(1, 0).isEmpty());
    // The list is not left empty: it keeps a single selected entry that tells the user how to load
    // the walls.
    EXPECT_EQ(b.étude.déperditions.parois.typesParoi.entrées, QStringList{QStringLiteral("Charger la liste de parois du projet - Bouton Bibliothèque générale - ci-dessous.")});
    EXPECT_EQ(b.étude.déperditions.parois.typesParoi.sélection, 0);
    EXPECT_EQ(b.commandes.NomFichierCourant(), CommandesDessin::NomSansFichier);
    EXPECT_EQ(b.fenêtre.démarrages, 1);
    EXPECT_EQ(b.fenêtre.effacements, 1);
    EXPECT_EQ(b.fenêtre.aide, TextesDessin::AideNouveauDessin);
    // Les masques lointains et l'orientation ne sont pas remis à zéro par un nouveau dessin.
    EXPECT_EQ(b.étude.solaire.orientation, 450);
    // Après un nouveau dessin, « Enregistrer » est refusé : le dessin est vide.
    EXPECT_EQ(b.commandes.enregistrer(), IssueCommandeDessin::Refusée);
    // This is the only message of the whole test, so the new drawing command itself showed none.
    EXPECT_EQ(b.messages.textes(), QStringList{TextesDessin::DessinVide});
}

// Checks first how arguments become one path, then opens real files through that path. Unlike the
// dialog, this way in accepts a name without ".vec".
TEST(OuvertureLigneCommande, CheminAvecBlancsOuvertAuDémarrage)
{
    struct Cas {
        QStringList arguments;
        QString chemin;
    };
    // The program name is dropped, quotes around a whole argument are removed and the rest is
    // joined with one blank. So "path/with" and "blanks/maison.vec" form a single path again, and
    // two quoted paths also give one string, not two drawings.
    const Cas cas[] = {
        {{"ombrelis", "\"path/with blanks/maison.vec\""}, "path/with blanks/maison.vec"},
        {{"ombrelis", "path/with", "blanks/maison.vec"}, "path/with blanks/maison.vec"},
        {{"ombrelis", "\"/a b/un.vec\"", "\"/c/deux.vec\""}, "/a b/un.vec /c/deux.vec"},
        {{"ombrelis"}, ""},
        {{"ombrelis", "\"\""}, ""},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(CheminDessinLigneCommande(LigneCommandeProgramme(c.arguments)), c.chemin)
            << c.arguments.join(u' ').toStdString();

    DossierProgrammeTemporaire dossier;
    const QString chemin = dossier.chemin(QStringLiteral("path/with blanks/maison.vec"));
    dossier.écrit(QStringLiteral("path/with blanks/maison.vec"), Fixture(QStringLiteral("maison.vec")));
    dossier.écrit(QStringLiteral("DessinPlans/rdc.bmp"), "BM");
    {
        Banc b;
        // Starts from an empty study, so the three objects counted below come from the file.
        b.étude = Etude();
        ASSERT_TRUE(b.commandes.ouvrirLigneCommande(
            LigneCommandeProgramme({QStringLiteral("ombrelis"), u'"' + chemin + u'"'})));
        EXPECT_TRUE(b.messages.montrés().isEmpty());
        EXPECT_EQ(b.étude.plan.nombreObjets(), 3);
        EXPECT_EQ(b.commandes.NomFichierCourant(), chemin);
        EXPECT_EQ(b.fenêtre.titre, chemin);
        // The automatic save takes the file name without its folder.
        EXPECT_EQ(b.commandes.nomSauvegardeAutomatique(), u"maison.vec");
        EXPECT_EQ(b.fenêtre.boutons.value(BoutonBarre::ÉchelleFond, false), true);
        // The key must be absent altogether: opening from the command line neither sets this
        // button nor stops anything, whereas the open command switches it off.
        EXPECT_FALSE(b.fenêtre.boutons.contains(BoutonBarre::TubeDansLocal));
        EXPECT_EQ(b.fenêtre.arrêts, 0);
        // Sans « Planchers.ini », la liste des types de plancher chauffant reste vide.
        EXPECT_EQ(b.étude.plancherChauffant.typesPlancherChauffant.nombre(), 0);
        // With no entry the selection is -1; when "Planchers.ini" supplies some, it is 0, the
        // first one.
        EXPECT_EQ(b.étude.plancherChauffant.typesPlancherChauffant.sélection, -1);
        // « Enregistrer » réécrit le dessin ouvert, sans dialogue ; « Enregistrer sous »
        // demande un nom, que la sauvegarde prend ensuite.
        b.étude.plan.ObjetCouleur[1] = 255;
        // The colour changed just above makes the study differ from the file on disk, so a save
        // that wrote nothing would fail the comparison below.
        ASSERT_EQ(b.commandes.enregistrer(), IssueCommandeDessin::Faite);
        EXPECT_EQ(b.dialogues.nombreDeQuestions(), 0);
        EXPECT_EQ(Octets(chemin), ÉcritFichierDessin(b.étude));
        EXPECT_TRUE(QFileInfo::exists(dossier.chemin(QStringLiteral("path/with blanks/maison.Pc1"))));
        b.dialogues.prévoit(dossier.chemin(QStringLiteral("Dossiers/Copie")));
        ASSERT_EQ(b.commandes.enregistrerSous(), IssueCommandeDessin::Faite);
        EXPECT_EQ(b.dialogues.nombreDeQuestions(), 1);
        EXPECT_EQ(b.commandes.nomSauvegardeAutomatique(), u"Copie.vec");
        // Un nouveau dessin ne rouvre pas le dessin de la ligne de commande.
        b.commandes.nouveau();
        EXPECT_EQ(b.étude.plan.nombreObjets(), 0);
        EXPECT_EQ(b.commandes.nomSauvegardeAutomatique(), u"Dessin.vec");
    }
    // Un fichier dont le nom ne finit pas par « .vec » est lu quand même, et « Enregistrer »
    // le réécrit sous ce nom, son résumé à côté sans le remplacer.
    {
        dossier.écrit(QStringLiteral("plan.dat"), Fixture(QStringLiteral("maison.vec")));
        Banc b;
        EXPECT_TRUE(b.commandes.ouvrirLigneCommande(dossier.chemin(QStringLiteral("plan.dat"))));
        EXPECT_EQ(b.étude.plan.nombreObjets(), 3);
        b.étude.plan.ObjetCouleur[1] = 255;
        ASSERT_EQ(b.commandes.enregistrer(), IssueCommandeDessin::Faite);
        EXPECT_EQ(b.dialogues.nombreDeQuestions(), 0);
        EXPECT_EQ(Octets(dossier.chemin(QStringLiteral("plan.dat"))), ÉcritFichierDessin(b.étude));
        EXPECT_FALSE(QFileInfo::exists(dossier.chemin(QStringLiteral("plan.dat.vec"))));
        // Only a ".vec" ending gives way to ".Pc1"; after any other ending it is added, so
        // "plan.dat" gives "plan.dat.Pc1".
        EXPECT_TRUE(QFileInfo::exists(dossier.chemin(QStringLiteral("plan.dat.Pc1"))));
    }
    // Un fichier absent : un message, l'étude reste, le démarrage continue.
    {
        // The bench holds the complete example study, so there is content to lose if the failed
        // opening touched it.
        Banc b;
        const QString avant = ContenuFichierDessin(b.étude);
        EXPECT_FALSE(b.commandes.ouvrirLigneCommande(dossier.chemin(QStringLiteral("absent dossier/x.vec"))));
        EXPECT_EQ(b.messages.montrés().size(), 1);
        EXPECT_EQ(ContenuFichierDessin(b.étude), avant);
        EXPECT_EQ(b.commandes.nomSauvegardeAutomatique(), u"Dessin.vec");
    }
    // Un dessin dont le nom tient des guillemets, passé tel quel par Vestrane ou le bureau :
    // c'est lui qui s'ouvre, et non le dessin du nom sans guillemets, qui existe aussi.
    {
        const QString nom = QStringLiteral("Variante \"Maison Lefèvre – R+1\".vec");
        dossier.écrit(nom, Fixture(QStringLiteral("maison.vec")));
        // The file with the unquoted name holds no drawing, so opening it by mistake would bring a
        // message instead of three objects.
        dossier.écrit(QStringLiteral("Variante Maison Lefèvre – R+1.vec"), "pas un dessin");
        const QString chemin = dossier.chemin(nom);
        // These quotes stand inside the name and do not enclose the argument, so they belong to
        // the path and must come through unchanged.
        EXPECT_EQ(CheminDessinLigneCommande(LigneCommandeProgramme({QStringLiteral("ombrelis"), chemin})), chemin);
        Banc b;
        ASSERT_TRUE(b.commandes.ouvrirLigneCommande(LigneCommandeProgramme({QStringLiteral("ombrelis"), chemin})));
        EXPECT_TRUE(b.messages.montrés().isEmpty());
        EXPECT_EQ(b.étude.plan.nombreObjets(), 3);
        EXPECT_EQ(b.commandes.NomFichierCourant(), chemin);
    }
    // Une ligne vide n'ouvre rien et ne dit rien.
    {
        Banc b;
        // Blanks alone count as no path. The result is false, as for a missing file, but without a
        // message, so false by itself does not mean that an error was reported.
        EXPECT_FALSE(b.commandes.ouvrirLigneCommande(QStringLiteral("  ")));
        EXPECT_TRUE(b.messages.montrés().isEmpty());
    }
}

} // namespace

} // namespace essai_commandes_dessin
