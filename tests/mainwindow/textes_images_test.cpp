// Les textes du plan à travers le fichier de dessin, l'import d'une image de fond (copie
// dans « DessinPlans », nom libre, placement et taille, refus) et le bouton
// « Propriétés » d'un texte ou d'un tube.

#include "etude_exemple.h"

#include "core/dossier_programme.h"
#include "core/image_fond.h"
#include "core/messages.h"
#include "editor/fenetres_editeur.h"
#include "editor/identification_boucle.h"
#include "mainwindow/fenetre_principale.h"
#include "mainwindow/fichier_dessin.h"
#include "mainwindow/import_image.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace essai_textes_images {

using namespace exemple;

namespace {

// Un texte du plan tel que la commande de texte le crée.
Objet TexteDuPlan(const QString& texte, double x, double y)
{
    // The text itself travels in Type and its position in X2 and Y2, while X1 and Y1 stay at 0.
    // The properties test below relies on this when it looks for the new text in ObjetType.
    Objet o;
    o.Primitive = Valeur(QStringLiteral("Texte"));
    o.Type = Valeur(texte);
    o.Famille = QStringLiteral("1");
    o.X1 = Valeur(0);
    o.Y1 = Valeur(0);
    o.X2 = Valeur(x);
    o.Y2 = Valeur(y);
    o.Couleur = Valeur(0);
    o.Epaisseur = Valeur(1);
    return o;
}

// Un fichier image quelconque hors du dossier programme.
QString ÉcritSource(const QTemporaryDir& dossier, const QString& nom, const QByteArray& octets = "BM image")
{
    const QString chemin = dossier.filePath(nom);
    QFile f(chemin);
    // EXPECT is used because ASSERT cannot stand in a function that returns a value. The file is
    // closed when f goes out of scope, so the bytes are written before the caller uses the path.
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(octets);
    return chemin;
}

// A file that does not open gives an empty array, the same as an empty file, so a caller has to
// compare with bytes that are not empty.
QByteArray Contenu(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(TextesDuPlan, SurviventÀLEnregistrementEtÀLaRelecture)
{
    // Line breaks, quotes, $ and £ must come back as plain content, doubled or at the end of a
    // text too. The dollar sign matters most: it also closes each coordinate of a tube, as in «
    // 0$100$ » further down.
    const QStringList textes = {
        QStringLiteral("Séjour\r\nNord"),
        QStringLiteral("Prix : 3 $ ou 2 £"),
        QStringLiteral("Chambre \"parents\""),
        QStringLiteral("1 $, 2 $$, \"\" £\r\n"),
        QStringLiteral("Entrez votre texte\r\n"),
    };
    Etude source;
    // The abscissas run 0, 100.5, 201, 301.5 and 402, with a negative ordinate, so fractions and
    // signs make the round trip as well.
    for (qsizetype i = 0; i < textes.size(); ++i)
        Ajoute(source.plan, TexteDuPlan(textes[i], 100.5 * double(i), -40));
    Etude lue;
    QString erreur;
    ASSERT_TRUE(LitFichierDessin(ÉcritFichierDessin(source), lue, &erreur)) << erreur.toStdString();
    // The count is settled first because the loop then asks for objects 1 to 5 by number; objects
    // count from 1, the list of texts from 0.
    ASSERT_EQ(lue.plan.nombreObjets(), int(textes.size()));
    for (int k = 1; k <= int(textes.size()); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(lue.plan.objet(k), source.plan.objet(k));
    }
    // Et encore une fois : les mêmes octets.
    EXPECT_EQ(ÉcritFichierDessin(lue), ÉcritFichierDessin(source));
}

TEST(ImportImage, CopieSousUnNomLibreEtPlacement)
{
    DossierProgrammeTemporaire dossier;
    QTemporaryDir ailleurs;
    const QString source = ÉcritSource(ailleurs, QStringLiteral("rdc.bmp"));
    ModèlePlan plan;
    plan.vue.fixeZoom(5);
    plan.vue.DéfilementH = 1000;
    plan.vue.DéfilementV = -200;
    MessagesScriptés messages;
    // One answer is prepared for each of the three imports of the loop, and all name the same
    // source so that the copies compete for one name.
    DemandeScriptée<QString, DialogueFichier> dialogues({source, source, source});
    QStringList lus;
    // The reader notes the path it is given and returns a fixed size, so the bytes « BM image »
    // never need to be a real picture. It holds lus by reference, which must therefore outlive it.
    const LectureTailleImage lecture = [&lus](const QString& chemin) {
        lus << chemin;
        return std::optional<QSize>(QSize(500, 300));
    };

    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(ImportImage(plan, dialogues, lecture, messages), IssueImportImage::Importée);
    const QString plans = dossier.chemin(QStringLiteral("DessinPlans"));
    EXPECT_EQ(QDir(plans).entryList(QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("rdc.bmp"), QStringLiteral("rdc.bmp(1)"), QStringLiteral("rdc.bmp(2)")}));
    // The last copy is read back to show that a numbered name still receives the bytes of the
    // source.
    EXPECT_EQ(Contenu(QDir(plans).filePath(QStringLiteral("rdc.bmp(2)"))), QByteArray("BM image"));
    EXPECT_EQ(QDir::cleanPath(plan.CheminImageFond), QDir::cleanPath(QDir(plans).filePath(QStringLiteral("rdc.bmp(2)"))));
    // L'image lue est celle qu'on a choisie, avant toute copie.
    EXPECT_EQ(lus, (QStringList{source, source, source}));
    // Au coin haut et gauche du canevas visible ; 500 × 300 pixels font 7500 × 4500 twips,
    // soit 1500 × 900 unités au zoom 5.
    EXPECT_EQ(plan.ImageFondX, -1000);
    // The corner is the opposite of the scroll: 1000 gives -1000 across and -200 gives 200 down.
    EXPECT_EQ(plan.ImageFondY, 200);
    EXPECT_EQ(plan.ImageFondLargeur, 1500);
    EXPECT_EQ(plan.ImageFondHauteur, 900);
    EXPECT_TRUE(messages.montrés().isEmpty());
    // Le dialogue propose les images BMP, PNG et JPEG.
    const DialogueFichier d = std::get<0>(dialogues.questions().front());
    EXPECT_EQ(d.genre, DialogueFichier::Genre::Ouvrir);
    EXPECT_EQ(d.filtreQt(), QStringLiteral("Dessin (*.bmp *.png *.jpg *.jpeg);;Dessin (*.bmp)"));

    // Au zoom 1, le coin est décalé d'une unité ; une grande image garde sa taille.
    plan.vue.fixeZoom(1);
    // The three first answers are used up, so the fourth import needs its own.
    dialogues.prévoit(source);
    ASSERT_EQ(ImportImage(plan, dialogues, [](const QString&) { return std::optional<QSize>(QSize(3000, 2000)); },
                          messages),
              IssueImportImage::Importée);
    EXPECT_EQ(plan.ImageFondX, -999);
    EXPECT_EQ(plan.ImageFondY, 201);
    // At 15 twips per pixel and zoom 1, 3000 × 15 = 45000 and 2000 × 15 = 30000, with no division
    // to shrink them.
    EXPECT_EQ(plan.ImageFondLargeur, 45000);
    EXPECT_EQ(plan.ImageFondHauteur, 30000);
}

TEST(ImportImage, RefusEtRenoncementNeChangentRien)
{
    DossierProgrammeTemporaire dossier;
    QTemporaryDir ailleurs;
    const QString source = ÉcritSource(ailleurs, QStringLiteral("plan.png"), "pas une image");
    // In a case, an empty choisi stands for a dialogue that was given up, an empty taille for a
    // file the reader could not take as an image, and an empty message for silence.
    struct Cas {
        const char* nom;
        std::optional<QString> choisi;
        std::optional<QSize> taille;
        IssueImportImage issue;
        QString message;
    };
    // The cases with a forbidden character carry a valid 10 × 10 size, so the name alone can cause
    // their refusal. A size of 0 × 0 gets the same message as an unreadable file.
    const Cas cas[] = {
        {"renoncement", std::nullopt, QSize(10, 10), IssueImportImage::Annulée, QString()},
        {"pas une image", source, std::nullopt, IssueImportImage::Refusée,
         TextesImportImage::PasUneImage(QStringLiteral("plan.png"))},
        {"image vide", source, QSize(0, 0), IssueImportImage::Refusée,
         TextesImportImage::PasUneImage(QStringLiteral("plan.png"))},
        // Le dessin ne relirait pas ces noms dans le chemin de son image : chaque caractère
        // qui l'en empêche est nommé.
        {"« : » dans le nom", ÉcritSource(ailleurs, QStringLiteral("RDC : cote 0.00.png")), QSize(10, 10),
         IssueImportImage::Refusée,
         QStringLiteral("Le nom du fichier « RDC : cote 0.00.png » ne peut pas être gardé dans le dessin : il tient le "
                        "caractère « : » (U+003A), que le dessin ne relit pas dans le nom de son image de fond (elle "
                        "serait perdue à sa réouverture). Renommer le fichier, puis recommencer l'import. L'image de "
                        "fond n'a pas changé.")},
        {"« \\ » et « : » dans le nom", ÉcritSource(ailleurs, QStringLiteral("lot 3\\rdc: sud.png")), QSize(10, 10),
         IssueImportImage::Refusée,
         QStringLiteral("Le nom du fichier « lot 3\\rdc: sud.png » ne peut pas être gardé dans le dessin : il tient les "
                        "caractères « \\ » (U+005C) et « : » (U+003A), que le dessin ne relit pas dans le nom de son "
                        "image de fond (elle serait perdue à sa réouverture). Renommer le fichier, puis recommencer "
                        "l'import. L'image de fond n'a pas changé.")},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ModèlePlan plan;
        // The plan starts with an image already in place: with default values, an import that
        // wiped the background could pass for one that left it alone.
        plan.CheminImageFond = QStringLiteral("ancien.bmp");
        plan.ImageFondLargeur = 10;
        MessagesScriptés messages;
        DemandeScriptée<QString, DialogueFichier> dialogues({c.choisi});
        const std::optional<QSize> taille = c.taille;
        EXPECT_EQ(ImportImage(plan, dialogues, [taille](const QString&) { return taille; }, messages), c.issue);
        EXPECT_EQ(plan.CheminImageFond, QStringLiteral("ancien.bmp"));
        EXPECT_EQ(plan.ImageFondLargeur, 10);
        EXPECT_EQ(messages.textes(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        // The program folder is shared by all the cases, so a file left by an earlier one would
        // show here too. A folder that was never created also lists as empty.
        EXPECT_TRUE(QDir(dossier.chemin(QStringLiteral("DessinPlans"))).entryList(QDir::Files).isEmpty());
    }
}

TEST(ImportImage, ParLaFenêtrePrincipale)
{
    DossierProgrammeTemporaire dossier;
    QTemporaryDir ailleurs;
    const QString source = ÉcritSource(ailleurs, QStringLiteral("etage.jpg"));
    Etude étude;
    MessagesScriptés messages;
    FenêtrePrincipale fenêtre(étude, messages);
    DemandeScriptée<QString, DialogueFichier> dialogues({source});
    // The scripted dialogue and the fixed size stand in for the real ones, so the click below runs
    // to its end without a user or a decodable image.
    fenêtre.brancheImportImage(&dialogues, [](const QString&) { return std::optional<QSize>(QSize(40, 20)); });
    // The button is switched off beforehand, so finding it on after the import shows that the
    // import did it.
    fenêtre.état.boutonsBarreActifs[BoutonBarre::ÉchelleFond] = false;
    fenêtre.éditeur.Command1_Click(BoutonBarre::ImporterImage);
    EXPECT_TRUE(QFileInfo::exists(dossier.chemin(QStringLiteral("DessinPlans/etage.jpg"))));
    EXPECT_TRUE(étude.plan.CheminImageFond.endsWith(QStringLiteral("etage.jpg")));
    EXPECT_TRUE(fenêtre.état.boutonsBarreActifs[BoutonBarre::ÉchelleFond]);
    // Le chemin enregistré se relit sous « DessinPlans ».
    EXPECT_EQ(QDir::cleanPath(*CheminImageFondDessin(étude.plan.CheminImageFond)),
              QDir::cleanPath(dossier.chemin(QStringLiteral("DessinPlans/etage.jpg"))));
}

TEST(BoutonPropriétés, OuvreLaFenêtreDuTexteOuDuTube)
{
    Etude étude;
    MessagesScriptés messages;
    FenêtrePrincipale fenêtre(étude, messages);
    // These windows answer at once and keep a record of what they were asked: the text one returns
    // a replacement, the tube one validates the loop as it stands.
    struct Fenêtres : FenêtresÉditeur {
        QStringList textes;
        QList<int> tubes;
        std::optional<QString> montreSaisieTexte(double, double, const QString& texte) override
        {
            textes << texte;
            return QStringLiteral("Cellier");
        }
        void montreDialogueTube(IdentificationBoucle& b) override
        {
            tubes << b.IndiceBoucle();
            b.valide();
        }
    } fenêtres;
    fenêtre.éditeur.brancheFenêtres(&fenêtres);
    ModèlePlan& plan = étude.plan;
    Objet tube;
    tube.Primitive = Valeur(QStringLiteral("PolyLine"));
    tube.Type = Valeur(QStringLiteral("Tube"));
    tube.Famille = QStringLiteral("Tube");
    // Each value is closed by a dollar sign. Taken in step, the four lists give two segments on
    // the line y = 0, from 0 to 100 and then from 100 back to 0.
    tube.X1 = Valeur(QStringLiteral("0$100$"));
    tube.Y1 = Valeur(QStringLiteral("0$0$"));
    tube.X2 = Valeur(QStringLiteral("100$0$"));
    tube.Y2 = Valeur(QStringLiteral("0$0$"));
    // The order of adding sets the numbers used below: the text is object 1 and the tube object 2.
    Ajoute(plan, TexteDuPlan(QStringLiteral("Garage"), 10, 10));
    Ajoute(plan, tube);

    plan.ObjetSélectionné = 1;
    fenêtre.Command4_Click();
    EXPECT_EQ(fenêtres.textes, QStringList{QStringLiteral("Garage")});
    // The answer « Cellier » replaces the text in place; the count of 2 that follows shows no
    // second object was added.
    EXPECT_EQ(plan.ObjetType.at(1), Valeur(QStringLiteral("Cellier")));
    EXPECT_EQ(plan.nombreObjets(), 2);

    plan.ObjetSélectionné = 2;
    fenêtre.Command4_Click();
    // The dialogue received the number of the selected object, and its validation gave the tube a
    // loop description and brought the count of loops to 1.
    EXPECT_EQ(fenêtres.tubes, QList<int>{2});
    EXPECT_EQ(plan.ObjetBoucle.at(2), QStringLiteral("Boucle 1-Automatique-0-"));
    EXPECT_EQ(plan.NombreBoucles, 1);

    // Sans sélection : rien.
    plan.ObjetSélectionné = 0;
    fenêtre.Command4_Click();
    // Both records keep their single entry from the earlier clicks, so neither window was opened
    // again.
    EXPECT_EQ(fenêtres.textes.size(), 1);
    EXPECT_EQ(fenêtres.tubes.size(), 1);
    // The local windows are destroyed before the main window, being declared after it, so they are
    // unhooked here to leave it no dangling pointer.
    fenêtre.éditeur.brancheFenêtres(nullptr);
}

} // namespace essai_textes_images
