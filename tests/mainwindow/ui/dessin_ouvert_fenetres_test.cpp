// Ce que la vraie fenêtre principale montre autour d'un dessin ouvert, tracé comme on le
// trace :
// - ouvert par la ligne de commande, le titre de la fenêtre nomme son fichier ;
// - sans imprimante, chaque commande d'impression (le plan, la rose des vents) écrit un
//   fichier PDF choisi dans la boîte d'impression, proposé à côté du dessin et nommé d'après
//   lui ; la page porte le nom de l'étude et la date ; sur un disque plein, le fichier n'est
//   pas écrit du tout, et un message nomme le fichier et la cause ;
// - « Charger un dessin », comme « Nouveau dessin », termine la mise aux dimensions de
//   l'image de fond du dessin d'avant : son dialogue se ferme et les clics ne mesurent plus ;
// - un objet du fichier qui ne se lit pas (une coordonnée « nan », un nom abîmé, un mur
//   tracé « PolyLine ») est nommé à l'ouverture ;
// - la pièce choisie sous plancher chauffant montre encore son tube après la feuille des
//   déperditions ;
// - la feuille des déperditions écrit sa perméabilité sans répéter son libellé, la feuille
//   des coefficients U a un titre qui ne finit pas par « : ».

#include "fenetres_programmes.h"
#include "maison_grenoble_essai.h"
#include "mene_dialogues.h"
#include "murs_exterieurs_essai.h"

#include "../../floorheating/plan_boucles_essai.h"
#include "commun/disque_plein.h"
#include "editor/ui/frm_dessin_echelle.h"
#include "heatloss/feuille_deperditions.h"
#include "mainwindow/commandes_fichier.h"
#include "mainwindow/ui/lecture_image_qt.h"
#include "sunpath/ui/frm_rose_des_vents.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <optional>

namespace essai_dessin_ouvert {

// Le texte des pages d'un fichier PDF, tel que pdftotext le lit.
QString TexteDuPdf(const QString& pdf)
{
    QProcess lecture;
    lecture.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    if (!lecture.waitForFinished(20000))
        return QStringLiteral("(pdftotext n'a pas répondu)");
    return QString::fromUtf8(lecture.readAllStandardOutput()).simplified();
}

// La rose des vents ouverte par la boussole : « Imprimer », puis elle est fermée. Faux
// pour une autre fenêtre.
bool ImprimeLaRose(QWidget& w)
{
    auto* r = qobject_cast<Frm_RoseDesVents*>(&w);
    if (!r)
        return false;
    QTest::mouseClick(r->boutonImprimer(), Qt::LeftButton);
    r->close();
    return true;
}

TEST(DessinOuvert, LeTitreNommeLeDessinDeLaLigneDeCommande)
{
    // Comme le programme démarre : la fenêtre lancée avec la ligne de commande, le dessin
    // ouvert à son premier affichage. Un chemin à espaces, entre guillemets.
    DossierEssai dossier;
    QByteArray ini = dossier.lit(QStringLiteral("Dideveraviva.ini"));
    ini.chop(QByteArray("0\r\n").size());
    dossier.écritOctets(QStringLiteral("Dideveraviva.ini"), ini + "4\r\n");
    QDir().mkpath(dossier.chemin(QStringLiteral("mes plans")));
    const QString chemin = dossier.chemin(QStringLiteral("mes plans/maison de Rennes.vec"));
    dossier.écritOctets(QStringLiteral("mes plans/maison de Rennes.vec"), DessinMaison());
    Etude étude;
    MessagesScriptés messages;
    Frm_Principale fenêtre(étude, messages);
    FichierDessinEssai fichier(fenêtre.logique());
    EXPECT_EQ(fenêtre.windowTitle(), TitreProgramme());
    fenêtre.lance(u'"' + chemin + u'"');
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fenêtre.dessinEnAttente(); }, 5000));
    QApplication::processEvents();
    EXPECT_GT(étude.plan.nombreObjets(), 0);
    EXPECT_EQ(fenêtre.windowTitle(), QFileInfo(chemin).absoluteFilePath());
}

TEST(DessinOuvert, SansImprimanteChaqueImpressionEcritUnPdf)
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "une imprimante est installée";
    struct Cas {
        const char* commande;
        QString fichierProposé;
        std::function<void(BancFenêtres&)> imprime;
        bool déjàImprimé;
    };
    const auto barre = [](BancFenêtres& b) {
        auto* plancher = b.fenêtre.findChild<QCheckBox*>(QStringLiteral("Check1"));
        QTest::mouseClick(plancher, Qt::LeftButton);
        QToolButton* imprimer = b.fenêtre.boutonBarre(BoutonBarre::Imprimer);
        ASSERT_TRUE(imprimer->isEnabled());
        QTest::mouseClick(imprimer, Qt::LeftButton);
    };
    const auto rose = [](BancFenêtres& b) { b.fenêtre.boutonBarre(BoutonBarre::Boussole)->click(); };
    // Le fichier proposé est nommé d'après l'étude, à côté de son dessin ; un fichier déjà
    // imprimé n'est pas proposé une deuxième fois.
    const Cas cas[] = {
        {"« Imprimer » de la barre : le plan", QStringLiteral("dessin - Plan.pdf"), barre, false},
        {"« Imprimer » de la rose des vents", QStringLiteral("dessin - Rose des vents.pdf"), rose, false},
        {"le plan déjà imprimé", QStringLiteral("dessin - Plan (2).pdf"), barre, true}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.commande);
        BancFenêtres b;
        if (c.déjàImprimé)
            b.principal.dossier.écritOctets(QStringLiteral("dessin - Plan.pdf"), "%PDF-1.4 d'avant");
        QTemporaryDir sortie;
        const QString pdf = sortie.filePath(QStringLiteral("étude de Rennes.pdf"));
        MèneDialogues dialogues;
        QString titre, imprimante, proposé;
        dialogues.autre = [&](QWidget& w) {
            if (ImprimeLaRose(w))
                return true;
            auto* boîte = qobject_cast<QPrintDialog*>(&w);
            if (!boîte)
                return false;
            QApplication::processEvents();
            titre = boîte->windowTitle();
            if (auto* liste = boîte->findChild<QComboBox*>(QStringLiteral("printers")))
                imprimante = liste->currentText();
            auto* nom = boîte->findChild<QLineEdit*>(QStringLiteral("filename"));
            if (nom) {
                proposé = nom->text();
                nom->setText(pdf);
            }
            auto* boutons = boîte->findChild<QDialogButtonBox*>();
            if (boutons && boutons->button(QDialogButtonBox::Ok))
                QTest::mouseClick(boutons->button(QDialogButtonBox::Ok), Qt::LeftButton);
            else
                boîte->reject();
            return true;
        };
        b.messages.vide();
        c.imprime(b);
        QApplication::processEvents();
        EXPECT_EQ(titre, QStringLiteral("Imprimer"));
        EXPECT_EQ(imprimante, QStringLiteral("Imprimer dans un fichier (PDF)"));
        EXPECT_EQ(QFileInfo(proposé).fileName(), c.fichierProposé);
        EXPECT_EQ(QFileInfo(proposé).absolutePath(), QFileInfo(b.principal.dossier.chemin(QStringLiteral("dessin.vec"))).absolutePath());
        QFile fichier(pdf);
        ASSERT_TRUE(fichier.open(QIODevice::ReadOnly)) << "aucun fichier PDF";
        EXPECT_TRUE(fichier.readAll().startsWith("%PDF"));
        // La page porte le nom de l'étude et la date du jour.
        const QString entête = QStringLiteral("Étude « dessin », imprimée le %1")
                                   .arg(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
        EXPECT_TRUE(TexteDuPdf(pdf).contains(entête)) << TexteDuPdf(pdf).toStdString();
        EXPECT_TRUE(b.messages.montrés().isEmpty()) << b.messages.textes().join(u'\n').toStdString();
        EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'|').toStdString();
    }
}

// Une impression dans un fichier PDF sur un disque plein (un fichier n'y peut plus dépasser
// 8 192 octets), depuis la barre (le plan) et depuis la rose des vents, le fichier proposé
// gardé (« dessin - Plan (2).pdf », le plan ayant déjà été imprimé) : le fichier n'est pas
// écrit du tout, ni vide ni coupé, et rien d'autre n'est laissé dans son dossier ; un message
// le dit, qui nomme le fichier et la cause. Le disque revenu, la même impression écrit le
// fichier entier, sans message.
TEST(DessinOuvert, ImpressionPdfSurUnDisquePleinEntiereOuRien)
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "une imprimante est installée";
    const struct {
        const char* commande;
        QString déjàImprimé;
        QString proposé;
        QString début;
        std::function<void(BancFenêtres&)> imprime;
    } cas[] = {
        {"« Imprimer » de la barre : le plan", QStringLiteral("dessin - Plan.pdf"), QStringLiteral("dessin - Plan (2).pdf"),
         QStringLiteral("Le plan n'a pas été imprimé. "),
         [](BancFenêtres& b) {
             auto* plancher = b.fenêtre.findChild<QCheckBox*>(QStringLiteral("Check1"));
             if (!plancher->isChecked())
                 QTest::mouseClick(plancher, Qt::LeftButton);
             QToolButton* imprimer = b.fenêtre.boutonBarre(BoutonBarre::Imprimer);
             ASSERT_TRUE(imprimer->isEnabled());
             QTest::mouseClick(imprimer, Qt::LeftButton);
         }},
        {"« Imprimer » de la rose des vents", QStringLiteral("dessin - Rose des vents.pdf"),
         QStringLiteral("dessin - Rose des vents (2).pdf"), QStringLiteral("La rose des vents n'a pas été imprimée. "),
         [](BancFenêtres& b) { b.fenêtre.boutonBarre(BoutonBarre::Boussole)->click(); }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.commande);
        BancFenêtres b;
        b.principal.dossier.écritOctets(c.déjàImprimé, "%PDF-1.4 d'avant");
        const QString pdf = b.principal.dossier.chemin(c.proposé);
        const QDir dossier(b.principal.dossier.racine());
        const QStringList avant = dossier.entryList(QDir::Files | QDir::Hidden, QDir::Name);
        std::optional<DisquePlein> disque;
        bool remplit = true;
        QString proposé;
        MèneDialogues dialogues;
        dialogues.autre = [&](QWidget& w) {
            if (ImprimeLaRose(w))
                return true;
            auto* boîte = qobject_cast<QPrintDialog*>(&w);
            if (!boîte)
                return false;
            QApplication::processEvents();
            if (auto* nom = boîte->findChild<QLineEdit*>(QStringLiteral("filename")))
                proposé = nom->text();
            auto* boutons = boîte->findChild<QDialogButtonBox*>();
            if (!boutons || !boutons->button(QDialogButtonBox::Ok)) {
                ADD_FAILURE() << "la boîte d'impression n'a pas de bouton « Imprimer »";
                boîte->reject();
                return true;
            }
            // Le disque se remplit pendant que la personne choisit le fichier.
            if (remplit)
                disque.emplace(8192);
            QTest::mouseClick(boutons->button(QDialogButtonBox::Ok), Qt::LeftButton);
            return true;
        };
        b.messages.vide();
        c.imprime(b);
        QApplication::processEvents();
        disque.reset();
        EXPECT_EQ(QFileInfo(proposé).absoluteFilePath(), pdf);
        ASSERT_EQ(b.messages.montrés().size(), 1) << b.messages.textes().join(u'\n').toStdString();
        const QString texte = b.messages.montrés()[0].texte;
        EXPECT_EQ(texte.toStdString(),
                  (c.début
                   + QStringLiteral("L'enregistrement du fichier « %1 » a échoué (le fichier dépasse la taille qu'un "
                                    "fichier peut avoir ici (disque plein ou limite de taille)) ; le fichier n'a pas "
                                    "été créé.")
                         .arg(pdf))
                      .toStdString());
        EXPECT_FALSE(QFileInfo::exists(pdf));
        EXPECT_EQ(dossier.entryList(QDir::Files | QDir::Hidden, QDir::Name), avant);

        // Le disque revenu : le même fichier, entier.
        remplit = false;
        b.messages.vide();
        c.imprime(b);
        QApplication::processEvents();
        EXPECT_TRUE(b.messages.montrés().isEmpty()) << b.messages.textes().join(u'\n').toStdString();
        QFile fichier(pdf);
        ASSERT_TRUE(fichier.open(QIODevice::ReadOnly)) << "aucun fichier PDF";
        const QByteArray octets = fichier.readAll();
        EXPECT_GT(octets.size(), 8192);
        EXPECT_TRUE(octets.startsWith("%PDF"));
        EXPECT_TRUE(octets.trimmed().endsWith("%%EOF"));
        EXPECT_TRUE(TexteDuPdf(pdf).contains(QStringLiteral("Étude « dessin », imprimée le"))) << TexteDuPdf(pdf).toStdString();
        EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'|').toStdString();
    }
}

TEST(DessinOuvert, UnAutreDessinTermineLaMiseAuxDimensionsDeLImage)
{
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    ASSERT_NO_FATAL_FAILURE(TraceLesMursExtérieurs(f, dialogues));
    // L'image de fond du plan, importée puis enregistrée avec lui.
    const QString image = f.dossier.chemin(QStringLiteral("rez-de-chaussée.bmp"));
    QImage fond(469, 300, QImage::Format_RGB32);
    fond.fill(Qt::lightGray);
    ASSERT_TRUE(fond.save(image, "BMP"));
    DemandeScriptée<QString, DialogueFichier> images;
    f.fenêtre.logique().brancheImportImage(&images, TailleImageQt);
    images.prévoit(image);
    QTest::mouseClick(f.fenêtre.boutonBarre(BoutonBarre::ImporterImage), Qt::LeftButton);
    ASSERT_FALSE(f.enregistreSous(QStringLiteral("maison.vec")).isEmpty());
    const qint32 largeur = f.étude.plan.ImageFondLargeur;

    const auto échelle = [&] { return f.fenêtre.findChild<Frm_DessinEchelle*>(); };
    const struct {
        const char* commande;
        BoutonFichier bouton;
    } cas[] = {{"Charger un dessin", BoutonFichier::ChargerDessin}, {"Nouveau dessin", BoutonFichier::NouveauDessin}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.commande);
        // La mise aux dimensions ouverte, une mesure de 5.00 m faite, une autre commencée.
        QTest::mouseClick(f.fenêtre.boutonBarre(BoutonBarre::ÉchelleFond), Qt::LeftButton);
        ASSERT_NE(échelle(), nullptr);
        f.clic(0, 0);
        f.clic(500, 0);
        ASSERT_EQ(échelle()->mesuree()->text(), QStringLiteral("5.00"));
        f.clic(0, 800);
        // Le dessin enregistré rouvert, ou un nouveau dessin.
        f.messages.prévoit(RéponseMessage::Non);
        f.fichier.dialogues.prévoit(f.dossier.chemin(QStringLiteral("Dossiers/maison.vec")));
        QTest::mouseClick(f.fenêtre.boutonFichier(c.bouton), Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_TRUE(échelle() == nullptr || !échelle()->isVisible()) << "le dialogue du dessin d'avant reste ouvert";
        EXPECT_EQ(f.étude.plan.communs.ModeEchelle, 0);
        // Un clic dans le dessin ne finit pas la mesure commencée dans l'autre.
        const int objets = f.étude.plan.nombreObjets();
        f.clic(300, 300);
        EXPECT_TRUE(échelle() == nullptr || !échelle()->isVisible());
        EXPECT_EQ(f.étude.plan.nombreObjets(), objets);
        if (c.bouton == BoutonFichier::ChargerDessin) {
            EXPECT_EQ(f.étude.plan.ImageFondLargeur, largeur);
            // Rouverte, la mise aux dimensions repart sans mesure.
            QTest::mouseClick(f.fenêtre.boutonBarre(BoutonBarre::ÉchelleFond), Qt::LeftButton);
            ASSERT_NE(échelle(), nullptr);
            EXPECT_EQ(échelle()->mesuree()->text(), QString());
            QTest::mouseClick(échelle()->boutonTerminer(), Qt::LeftButton);
            QApplication::processEvents();
        }
    }
}

TEST(DessinOuvert, UnObjetIllisibleEstNommeALOuverture)
{
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    ASSERT_NO_FATAL_FAILURE(TraceLesMursExtérieurs(f, dialogues));
    const QByteArray dessin = f.enregistreSous(QStringLiteral("maison.vec"));
    ASSERT_EQ(f.étude.plan.nombreObjets(), 4);
    // Le fichier : le zoom, le nombre d'objets, puis seize lignes par objet (X1, Y1, X2, Y2,
    // couleur, épaisseur, primitive, famille, type…).
    const auto ligne = [](int objet, int champ) { return 2 + (objet - 1) * 16 + champ; };
    const QList<QByteArray> lignes = dessin.split('\n');
    ASSERT_EQ(lignes.value(ligne(2, 6)), QByteArray("\"Line\"\r"));
    ASSERT_EQ(lignes.value(ligne(2, 8)), QByteArray("\"Mur Ext\xe9rieur\"\r"));
    const struct {
        const char* défaut;
        int champ;
        QByteArray remplaçant;
        QString nommé;
    } cas[] = {
        {"une coordonnée « nan »", 0, "\"nan\"\r",
         QStringLiteral("- l'objet n° 2 (« Mur Extérieur ») : sa coordonnée X1 n'est pas un nombre (« nan »).")},
        {"une primitive abîmée", 6, "\"Lin\xff" "e\"\r",
         QStringLiteral("- l'objet n° 2 (« Mur Extérieur ») : son genre de tracé « Linÿe » n'est pas connu.")},
        {"un type abîmé", 8, "\"Mur Ext\xff" "rieur\"\r",
         QStringLiteral("- l'objet n° 2 : son type « Mur Extÿrieur » n'est pas connu.")},
        {"le genre de tracé d'un autre type", 6, "\"PolyLine\"\r",
         QStringLiteral("- l'objet n° 2 (« Mur Extérieur ») : son genre de tracé « PolyLine » n'est pas celui de son "
                        "type (« Line »).")},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.défaut);
        QList<QByteArray> abîmé = lignes;
        abîmé[ligne(2, c.champ)] = c.remplaçant;
        f.dossier.écritOctets(QStringLiteral("abîmée.vec"), abîmé.join('\n'));
        f.messages.vide();
        f.fichier.dialogues.prévoit(f.dossier.chemin(QStringLiteral("abîmée.vec")));
        f.messages.prévoit(RéponseMessage::Non);
        QTest::mouseClick(f.fenêtre.boutonFichier(BoutonFichier::ChargerDessin), Qt::LeftButton);
        QApplication::processEvents();
        // Le dessin s'ouvre, le mur qui ne se lit pas nommé : il n'est ni montré ni compté.
        EXPECT_EQ(f.étude.plan.nombreObjets(), 4);
        const QStringList textes = f.messages.textes();
        const QString attendu = QStringLiteral("Un objet du dessin ne se lit pas : il n'est pas montré sur le plan et, "
                                               "mur ou cloison, il ne compte dans aucune pièce ni aucune perte de "
                                               "chaleur. Le tracer de nouveau, puis enregistrer le dessin.\n")
                                + c.nommé;
        EXPECT_TRUE(textes.contains(attendu)) << textes.join(u'|').toStdString();
    }
    // Le dessin tel qu'il a été enregistré s'ouvre sans message.
    f.messages.vide();
    f.fichier.dialogues.prévoit(f.dossier.chemin(QStringLiteral("Dossiers/maison.vec")));
    f.messages.prévoit(RéponseMessage::Non);
    QTest::mouseClick(f.fenêtre.boutonFichier(BoutonFichier::ChargerDessin), Qt::LeftButton);
    QApplication::processEvents();
    for (const QString& t : f.messages.textes())
        EXPECT_FALSE(t.contains(QStringLiteral("ne se lit pas"))) << t.toStdString();
}

TEST(DessinOuvert, LaPieceChoisieMontreSonTubeApresLaFeuilleDesPertes)
{
    // La maison de Grenoble rouverte, un tube tracé dans le séjour, le plancher chauffant
    // coché ; le séjour choisi d'un clic.
    FenêtreCanevasEssai f([](DossierEssai& d) { MaisonDeGrenoble::ÉcritLaFiche(d); }, MaisonDeGrenoble::Maison().dessin);
    MèneDialogues dialogues;
    const QPointF coude(100, 300);
    essaiBoucles::AjouteTube(f.étude.plan, {QPointF(100, 100), coude, QPointF(500, 300)});
    f.fenêtre.logique().Redessine();
    auto* plancher = f.fenêtre.findChild<QCheckBox*>(QStringLiteral("Check1"));
    if (!plancher->isChecked())
        QTest::mouseClick(plancher, Qt::LeftButton);
    ASSERT_TRUE(plancher->isChecked());
    f.clic(MaisonDeGrenoble::DansLeSéjour.x(), MaisonDeGrenoble::DansLeSéjour.y() + 100);
    // Le tube se voit sur les hachures de la pièce choisie.
    const auto tube = [&] {
        const QImage image = f.canevas()->grab().toImage();
        QList<QRgb> points;
        for (const QPointF& p : {QPointF(100, 200), QPointF(300, 300)}) {
            const QPoint q = f.pixel(p.x(), p.y());
            points << image.pixel(q);
        }
        return points;
    };
    const QList<QRgb> avant = tube();
    dialogues.pertes = [](Frm_Deperditions& d) { d.close(); };
    ASSERT_NO_FATAL_FAILURE(f.pertesParLaGrille());
    EXPECT_EQ(dialogues.pertesMenées, 1);
    QApplication::processEvents();
    EXPECT_EQ(tube(), avant) << "les hachures cachent le tube";
}

TEST(DessinOuvert, LesFeuillesNeRepetentNiNeLaissentUnLibelle)
{
    // La feuille des déperditions du séjour, par le menu de la grille des propriétés : sa
    // perméabilité se lit « Perméabilité à l'air : Moyenne », dans les mots mêmes de la liste
    // du dialogue de la pièce.
    FenêtreCanevasEssai f([](DossierEssai& d) { MaisonDeGrenoble::ÉcritLaFiche(d); }, MaisonDeGrenoble::Maison().dessin);
    MèneDialogues dialogues;
    QString lue, dialogue;
    dialogues.pertes = [&](Frm_Deperditions& d) {
        const Grille& g = *d.vueFeuille()->grille();
        lue = g.texte(DispositionPertes::LigneÉtanchéité, 0) + u' ' + g.texte(DispositionPertes::LigneÉtanchéité, 5);
        d.close();
    };
    f.clic(MaisonDeGrenoble::DansLeSéjour.x(), MaisonDeGrenoble::DansLeSéjour.y());
    ASSERT_NO_FATAL_FAILURE(f.pertesParLaGrille());
    EXPECT_EQ(lue, QStringLiteral("Perméabilité à l'air : Moyenne"));
    dialogues.pièce = [&](Frm_PiecesIdentification& p) { dialogue = p.perméabilité()->currentText(); };
    f.propriétésDe(MaisonDeGrenoble::DansLeSéjour.x(), MaisonDeGrenoble::DansLeSéjour.y());
    EXPECT_EQ(dialogues.piècesMenées, 1);
    EXPECT_EQ(lue, dialogue);
    dialogues.pièce = {};

    // La feuille des coefficients U par son bouton : son titre.
    QString titre;
    dialogues.bibliothèque = [&](Frm_Coefficient_U_Calcul& u) {
        titre = u.windowTitle();
        u.close();
    };
    f.fenêtre.boutonBibliothèqueParois()->click();
    EXPECT_EQ(titre, QStringLiteral(" Parois : Bibliothèque générale"));
}

} // namespace essai_dessin_ouvert
