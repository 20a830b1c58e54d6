// Deux programmes Ombrelis sur les mêmes fichiers, en vrais processus (deux_programmes_essai.h),
// avec la maison tracée comme on la trace (les murs extérieurs d'une seule chaîne, les cloisons
// ensuite) :
// - le même dessin ouvert dans les deux : le premier ajoute une cloison et l'enregistre ; le
//   second ajoute la sienne et l'enregistre : une vraie boîte de message dit que le dessin a
//   été modifié sur le disque et offre « Remplacer », « Enregistrer sous… » et « Annuler », ce
//   dernier par défaut (Entrée) ; chaque réponse, donnée au clavier, fait ce qu'elle dit, et
//   « Annuler » laisse le dessin à enregistrer (la fermeture le demande) ;
// - un programme tué par le système (SIGKILL) après que sa minuterie a écrit la sauvegarde
//   automatique : au lancement suivant, un message dit où elle est gardée ; elle s'ouvre par
//   « Charger un dessin » avec le travail de ce programme, et la sauvegarde du dessin rouvert,
//   une minute plus tard, ne l'écrase pas ;
// - deux programmes sur deux dessins pas encore enregistrés : deux sauvegardes, chacune avec
//   le travail de son programme ; leur fin normale retire leurs verrous et garde les
//   sauvegardes, et le lancement suivant ne dit rien.

#include "charge_dessin_essai.h"
#include "commun/deux_programmes_essai.h"
#include "fenetre_canevas_essai.h"
#include "mene_dialogues.h"
#include "murs_exterieurs_essai.h"

#include "commun/disque_plein.h"

#include "editor/barre_outils.h"
#include "mainwindow/commandes_dessin.h"
#include "mainwindow/commandes_fichier.h"
#include "mainwindow/fichier_dessin.h"
#include "mainwindow/sauvegarde_automatique.h"
#include "mainwindow/sauvegardes_interrompues.h"
#include "mainwindow/nom_dessin_tape.h"
#include "mainwindow/ui/dialogue_fichier_qt.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QLineEdit>
#include <QJsonArray>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>

namespace essai_deux_programmes {

using namespace DeuxProgrammes;

namespace {

const QString DossierSauvegardes = QStringLiteral("Dessin sauvegarde automatique");

// La cloison à `x`, du haut en bas de la maison de 10 m × 8 m ; son dialogue validé.
void TraceLaCloison(FenêtreCanevasEssai& f, MèneDialogues& dialogues, double x)
{
    dialogues.murs << [](Frm_ParoiExtSelection& d) { QTest::mouseClick(d.valider(), Qt::LeftButton); };
    f.fenêtre.boutonBarre(BoutonBarre::Cloison)->click();
    f.clic(x, 0);
    f.clic(x, 800);
    f.clic(x, 800, Qt::RightButton);
    f.touche(Qt::Key_Escape);
}

// Le dessin du fichier `chemin`, lu comme « Charger un dessin » le lit.
Etude DessinDuFichier(const QString& chemin)
{
    QFile f(chemin);
    Etude lue;
    QString erreur;
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << chemin.toStdString();
    EXPECT_TRUE(LitFichierDessin(f.readAll(), lue, &erreur)) << chemin.toStdString() << " : " << erreur.toStdString();
    return lue;
}

// Les abscisses des cloisons d'un dessin : ses traits verticaux à l'intérieur de la maison.
QList<double> Cloisons(const Etude& e)
{
    QList<double> x;
    for (int k = 1; k <= e.plan.nombreObjets(); ++k) {
        const double x1 = e.plan.ObjetX1.at(k).nombre();
        if (x1 == e.plan.ObjetX2.at(k).nombre() && x1 > 1 && x1 < 999)
            x << std::round(x1);
    }
    std::sort(x.begin(), x.end());
    return x;
}

QByteArray Octets(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Le dossier programme prêt pour un lancement sans fenêtre d'accueil.
void SansAccueil(DossierEssai& dossier)
{
    QByteArray ini = dossier.lit(QStringLiteral("Dideveraviva.ini"));
    ini.chop(QByteArray("0\r\n").size());
    dossier.écritOctets(QStringLiteral("Dideveraviva.ini"), ini + "4\r\n");
}

// Une minute passe : la minuterie de la fenêtre écrit la sauvegarde automatique.
void UneMinutePasse(FenêtrePrincipale& logique, qint64& horloge)
{
    logique.fixeHorloge([&horloge] { return horloge; });
    logique.état.HeureDernièreSauvegarde = horloge;
    horloge += 61000;
}

// La sauvegarde que ce programme tient : celle que nomme le verrou qui porte son numéro.
QString SauvegardeDeCeProgramme(const QString& dossier)
{
    const QDir d(dossier);
    for (const QString& nom : d.entryList({u'*' + PlaceSauvegarde::SuffixeVerrou}, QDir::Files)) {
        QFile verrou(d.filePath(nom));
        if (verrou.open(QIODevice::ReadOnly) &&
            verrou.readLine().trimmed() == QByteArray::number(QCoreApplication::applicationPid()))
            return d.filePath(nom).chopped(PlaceSauvegarde::SuffixeVerrou.size());
    }
    return {};
}

// Ce que la personne voit d'une boîte de message.
QJsonObject DécritLaBoîte(QMessageBox& boîte)
{
    QJsonArray boutons;
    for (QAbstractButton* b : boîte.buttons())
        boutons << b->text();
    return {{QStringLiteral("texte"), boîte.text()},
            {QStringLiteral("boutons"), boutons},
            {QStringLiteral("défaut"), boîte.defaultButton() ? boîte.defaultButton()->text() : QString()},
            {QStringLiteral("échap"), boîte.escapeButton() ? boîte.escapeButton()->text() : QString()}};
}

// Répond à la boîte au clavier : « Annuler » par Entrée (le bouton par défaut) ; un autre
// bouton atteint par Tab, puis pressé par Espace.
void RépondAuClavier(QMessageBox& boîte, const QString& réponse)
{
    QApplication::setActiveWindow(&boîte);
    QApplication::processEvents();
    const auto focus = [&]() -> QWidget* {
        QWidget* w = QApplication::focusWidget();
        return w && boîte.isAncestorOf(w) ? w : &boîte;
    };
    if (réponse == u"Annuler") {
        QTest::keyClick(focus(), Qt::Key_Return);
        return;
    }
    QAbstractButton* voulu = nullptr;
    for (QAbstractButton* b : boîte.buttons())
        if (b->text() == réponse)
            voulu = b;
    ASSERT_NE(voulu, nullptr) << réponse.toStdString();
    for (int i = 0; i < 6 && focus() != voulu; ++i)
        QTest::keyClick(focus(), Qt::Key_Tab);
    ASSERT_EQ(focus(), voulu) << "Tab n'atteint pas « " << réponse.toStdString() << " »";
    QTest::keyClick(voulu, Qt::Key_Space);
}

} // namespace

// --- Le second programme ---------------------------------------------------------------------

// Le second programme sur le même dessin : il l'ouvre, le dit, attend que le premier ait
// enregistré le sien, ajoute sa cloison à 600 et l'enregistre ; la question qui vient est
// une vraie boîte de message, répondue au clavier. Il écrit ce qu'il a vu.
TEST(DeuxProgrammesEnfant, DISABLED_EnregistreAprèsLAutre)
{
    FenêtreCanevasEssai f(DossierEssai::Partagé{}, Variable("DOSSIER"));
    MèneDialogues dialogues;
    ChargeDessin::Charge(f, Variable("DESSIN"));
    ASSERT_EQ(f.étude.plan.nombreObjets(), 4);
    Signale(QStringLiteral("ouvert"));
    ASSERT_TRUE(Attends(QStringLiteral("continue")));

    TraceLaCloison(f, dialogues, 600);
    ASSERT_EQ(f.étude.plan.nombreObjets(), 5);
    const QString réponse = Variable("REPONSE");
    if (réponse == u"Enregistrer sous…")
        f.fichier.dialogues.prévoit(Variable("AUTRE_NOM"));
    QJsonObject vu;
    int boîtes = 0;
    dialogues.autre = [&](QWidget& modale) {
        auto* boîte = qobject_cast<QMessageBox*>(&modale);
        if (!boîte)
            return false;
        ++boîtes;
        vu = DécritLaBoîte(*boîte);
        RépondAuClavier(*boîte, réponse);
        return true;
    };
    f.messagesFenêtre.boîtesRéelles = true;
    f.messages.vide();
    QTest::mouseClick(f.fenêtre.boutonFichier(BoutonFichier::Enregistrer), Qt::LeftButton);
    QApplication::processEvents();
    f.messagesFenêtre.boîtesRéelles = false;
    vu[QStringLiteral("boîtes")] = boîtes;
    vu[QStringLiteral("modifié")] = f.fenêtre.logique().dessinModifié();
    vu[QStringLiteral("titre")] = f.fenêtre.windowTitle();

    // La case de fermeture, ou « Quitter » : la question de l'enregistrement, « Annuler ».
    f.messages.vide();
    f.messages.prévoit(RéponseMessage::Annuler);
    if (Variable("FIN") == u"Quitter")
        QTest::mouseClick(f.fenêtre.findChild<QPushButton*>(QStringLiteral("Command5")), Qt::LeftButton);
    else
        f.fenêtre.close();
    QApplication::processEvents();
    vu[QStringLiteral("questionFermeture")] = f.messages.textes().contains(ChargeDessin::QuestionSauvegarder);
    vu[QStringLiteral("resteOuverte")] = f.fenêtre.isVisible();
    Signale(QStringLiteral("résultat"), vu);
}

// Un programme qui trace la maison (ses murs extérieurs), l'enregistre quand on le lui
// demande, puis trace ses cloisons sans les enregistrer ; une minute passe, sa minuterie écrit
// la sauvegarde automatique. Il dit laquelle et combien d'objets il a, puis attend d'être tué
// ou d'avoir à finir.
TEST(DeuxProgrammesEnfant, DISABLED_DessineSansEnregistrer)
{
    FenêtreCanevasEssai f(DossierEssai::Partagé{}, Variable("DOSSIER"));
    MèneDialogues dialogues;
    TraceLesMursExtérieurs(f, dialogues);
    if (const QString nom = Variable("ENREGISTRE_SOUS"); !nom.isEmpty()) {
        f.fichier.dialogues.prévoit(nom);
        QTest::mouseClick(f.fenêtre.boutonFichier(BoutonFichier::EnregistrerSous), Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_EQ(DessinDuFichier(nom).plan.nombreObjets(), 4);
    }
    const int cloisons = Variable("CLOISONS").toInt();
    for (int i = 0; i < cloisons; ++i)
        TraceLaCloison(f, dialogues, 300 + 200 * i);

    qint64 horloge = 0;
    UneMinutePasse(f.fenêtre.logique(), horloge);
    const QString dossier = f.dossier.chemin(DossierSauvegardes);
    QString sauvegarde;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            sauvegarde = SauvegardeDeCeProgramme(dossier);
            return !sauvegarde.isEmpty() && QFileInfo::exists(sauvegarde);
        },
        10000));
    // Après la sauvegarde : une cloison de plus, et le dessin enregistré (« Enregistrer », ou
    // « Enregistrer sous » un nom pour un dessin qui n'en a pas encore).
    if (const QString après = Variable("ENREGISTRE_APRES"); !après.isEmpty()) {
        TraceLaCloison(f, dialogues, 300 + 200 * cloisons);
        const bool sansNom = f.fenêtre.logique().état.NomFichierCourant == CommandesDessin::NomSansFichier;
        if (sansNom)
            f.fichier.dialogues.prévoit(après);
        QTest::mouseClick(f.fenêtre.boutonFichier(sansNom ? BoutonFichier::EnregistrerSous : BoutonFichier::Enregistrer),
                          Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_EQ(DessinDuFichier(après).plan.nombreObjets(), f.étude.plan.nombreObjets());
    }
    Signale(QStringLiteral("prêt"), {{QStringLiteral("sauvegarde"), sauvegarde},
                                     {QStringLiteral("objets"), f.étude.plan.nombreObjets()}});
    ASSERT_TRUE(Attends(QStringLiteral("fin")));
}

// Un programme qui ouvre un dessin et le garde ouvert jusqu'à ce qu'on lui dise de finir.
TEST(DeuxProgrammesEnfant, DISABLED_GardeLeDessinOuvert)
{
    FenêtreCanevasEssai f(DossierEssai::Partagé{}, Variable("DOSSIER"));
    ChargeDessin::Charge(f, Variable("DESSIN"));
    ASSERT_EQ(f.étude.plan.nombreObjets(), 4);
    Signale(QStringLiteral("ouvert"));
    ASSERT_TRUE(Attends(QStringLiteral("fin")));
}

// Un programme qui démarre sur un disque plein : le nom de sa sauvegarde pris (son verrou
// n'a pas pu être écrit), la place revient, il trace la maison ; une minute passe, sa
// minuterie écrit la sauvegarde. Il dit ce que tenait son verrou au démarrage, puis attend
// d'être tué.
TEST(DeuxProgrammesEnfant, DISABLED_DémarreSurUnDisquePlein)
{
    FenêtreCanevasEssai f(DossierEssai::Partagé{}, Variable("DOSSIER"));
    MèneDialogues dialogues;
    const QString dossier = f.dossier.chemin(DossierSauvegardes);
    QString verrou;
    qint64 tailleAuDémarrage = -1;
    {
        DisquePlein plein(0);
        f.fenêtre.logique().fichier().AnnonceSauvegardesInterrompues();
        verrou = dossier + QStringLiteral("/Dessin.vec") + PlaceSauvegarde::SuffixeVerrou;
        tailleAuDémarrage = QFileInfo(verrou).size();
    }
    TraceLesMursExtérieurs(f, dialogues);
    qint64 horloge = 0;
    UneMinutePasse(f.fenêtre.logique(), horloge);
    const QString sauvegarde = dossier + QStringLiteral("/Dessin.vec");
    ASSERT_TRUE(QTest::qWaitFor([&] { return DessinDuFichier(sauvegarde).plan.nombreObjets() == 4; }, 10000));
    Signale(QStringLiteral("prêt"), {{QStringLiteral("sauvegarde"), sauvegarde},
                                     {QStringLiteral("verrouAuDémarrage"), tailleAuDémarrage}});
    ASSERT_TRUE(Attends(QStringLiteral("fin")));
}

// --- Le premier programme --------------------------------------------------------------------

// Le même dessin ouvert dans deux programmes : le premier (cet essai) ajoute sa cloison à 300
// et l'enregistre ; le second ajoute la sienne à 600 et enregistre : la question, puis la
// réponse donnée au clavier.
TEST(DeuxProgrammes, LeMêmeDessinEnregistréParLesDeux)
{
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    TraceLesMursExtérieurs(f, dialogues);
    const QByteArray maison = f.enregistreSous(QStringLiteral("Maison Dupont-Lefèvre.vec"));
    ASSERT_FALSE(maison.isEmpty());

    struct Cas {
        QString réponse;
        QList<double> dansLeDessin;   // les cloisons du dessin ensuite
        QList<double> sousLAutreNom;  // celles du dessin « Enregistrer sous… » (vide : aucun)
        bool resteÀEnregistrer;       // le second programme garde un dessin modifié
        QString fin;                  // comment il finit : la case de fermeture, ou « Quitter »
    };
    const QList<Cas> cas = {
        {QStringLiteral("Annuler"), {300}, {}, true, QStringLiteral("×")},
        {QStringLiteral("Annuler"), {300}, {}, true, QStringLiteral("Quitter")},
        {QStringLiteral("Remplacer"), {600}, {}, false, QStringLiteral("×")},
        {QStringLiteral("Enregistrer sous…"), {300}, {600}, false, QStringLiteral("Quitter")},
    };
    for (int i = 0; i < cas.size(); ++i) {
        const Cas& c = cas[i];
        SCOPED_TRACE(c.réponse.toStdString());
        SCOPED_TRACE(c.fin.toStdString());
        const QString nom = QStringLiteral("Maison Dupont-Lefèvre, variante %1").arg(i + 1);
        const QString dessin = f.dossier.chemin(QStringLiteral("Dossiers/%1.vec").arg(nom));
        const QString autreNom = f.dossier.chemin(QStringLiteral("Dossiers/%1, copie.vec").arg(nom));
        f.dossier.écritOctets(QStringLiteral("Dossiers/%1.vec").arg(nom), maison);
        ChargeDessin::Charge(f, dessin);
        ASSERT_EQ(f.étude.plan.nombreObjets(), 4);

        QTemporaryDir échange;
        Enfant second(QStringLiteral("EnregistreAprèsLAutre"), échange.path(),
                      {{QStringLiteral("DOSSIER"), f.dossier.racine()},
                       {QStringLiteral("DESSIN"), dessin},
                       {QStringLiteral("REPONSE"), c.réponse},
                       {QStringLiteral("AUTRE_NOM"), autreNom},
                       {QStringLiteral("FIN"), c.fin}});
        ASSERT_TRUE(second.attends(QStringLiteral("ouvert")));

        // Le premier enregistre sa cloison : aucune question, rien n'a changé depuis qu'il l'a lu.
        TraceLaCloison(f, dialogues, 300);
        f.messages.vide();
        QTest::mouseClick(f.fenêtre.boutonFichier(BoutonFichier::Enregistrer), Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_TRUE(f.messages.montrés().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
        EXPECT_EQ(Cloisons(DessinDuFichier(dessin)), QList<double>{300});

        second.signale(QStringLiteral("continue"));
        ASSERT_TRUE(second.attends(QStringLiteral("résultat")));
        second.attendsLaFin();
        const QJsonObject vu = second.lit(QStringLiteral("résultat"));
        EXPECT_EQ(vu[QStringLiteral("boîtes")].toInt(), 1);
        const QString texte = vu[QStringLiteral("texte")].toString();
        // Le premier a écrit le dessin et son résumé des pièces : la question nomme les deux.
        EXPECT_TRUE(texte.startsWith(QStringLiteral("Le dessin « %1.vec » et son résumé des pièces « %1.Pc1 » ont été "
                                                    "modifiés sur le disque depuis que ce programme les a lus ou "
                                                    "enregistrés (par un autre programme ?).")
                                         .arg(nom)))
            << texte.toStdString();
        EXPECT_TRUE(texte.contains(QDir::toNativeSeparators(f.dossier.chemin(QStringLiteral("Dossiers")))))
            << texte.toStdString();
        QStringList boutons;
        for (const QJsonValue& b : vu[QStringLiteral("boutons")].toArray())
            boutons << b.toString();
        boutons.sort();
        EXPECT_EQ(boutons, (QStringList{QStringLiteral("Annuler"), QStringLiteral("Enregistrer sous…"),
                                        QStringLiteral("Remplacer")}));
        EXPECT_EQ(vu[QStringLiteral("défaut")].toString(), u"Annuler");
        EXPECT_EQ(vu[QStringLiteral("échap")].toString(), u"Annuler");

        EXPECT_EQ(Cloisons(DessinDuFichier(dessin)), c.dansLeDessin);
        EXPECT_EQ(QFileInfo::exists(autreNom), !c.sousLAutreNom.isEmpty());
        if (!c.sousLAutreNom.isEmpty()) {
            EXPECT_EQ(Cloisons(DessinDuFichier(autreNom)), c.sousLAutreNom);
            EXPECT_EQ(vu[QStringLiteral("titre")].toString(), autreNom);
        }
        EXPECT_EQ(vu[QStringLiteral("modifié")].toBool(), c.resteÀEnregistrer);
        // Un dessin resté à enregistrer : la fermeture le demande, et « Annuler » garde la fenêtre.
        EXPECT_EQ(vu[QStringLiteral("questionFermeture")].toBool(), c.resteÀEnregistrer);
        EXPECT_EQ(vu[QStringLiteral("resteOuverte")].toBool(), c.resteÀEnregistrer);
    }
}

// Un programme tué par le système après sa sauvegarde automatique ; le lancement suivant.
TEST(DeuxProgrammes, ProgrammeTuéSaSauvegardeGardéeEtDite)
{
    DossierEssai dossier;
    SansAccueil(dossier);
    ASSERT_TRUE(QDir().mkpath(dossier.chemin(QStringLiteral("Dossiers"))));
    const QString dessin = dossier.chemin(QStringLiteral("Dossiers/Maison Dupont-Lefèvre, rez-de-chaussée.vec"));
    const QString sauvegardes = dossier.chemin(DossierSauvegardes);

    QByteArray écrite;
    QString sauvegarde;
    {
        QTemporaryDir échange;
        Enfant tué(QStringLiteral("DessineSansEnregistrer"), échange.path(),
                   {{QStringLiteral("DOSSIER"), dossier.racine()},
                    {QStringLiteral("ENREGISTRE_SOUS"), dessin},
                    {QStringLiteral("CLOISONS"), QStringLiteral("2")}});
        ASSERT_TRUE(tué.attends(QStringLiteral("prêt")));
        const QJsonObject prêt = tué.lit(QStringLiteral("prêt"));
        sauvegarde = prêt[QStringLiteral("sauvegarde")].toString();
        EXPECT_EQ(sauvegarde, sauvegardes + QStringLiteral("/Maison Dupont-Lefèvre, rez-de-chaussée.vec"));
        EXPECT_EQ(prêt[QStringLiteral("objets")].toInt(), 6);
        tué.tue();
        écrite = Octets(sauvegarde);
    }
    // Le dessin enregistré n'a que les murs ; la sauvegarde, le travail d'après.
    EXPECT_EQ(DessinDuFichier(dessin).plan.nombreObjets(), 4);
    EXPECT_EQ(Cloisons(DessinDuFichier(sauvegarde)), (QList<double>{300, 500}));

    // Le lancement suivant, comme `main` le fait.
    Etude étude;
    MessagesScriptés messages;
    Frm_Principale fenêtre(étude, messages);
    FichierDessinEssai fichier(fenêtre.logique());
    fenêtre.lance(QString());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fenêtre.dessinEnAttente(); }));
    QApplication::processEvents();

    // La sauvegarde est gardée à part, telle quelle, sous un nom qui dit ce qu'elle est.
    const QStringList gardées = QDir(sauvegardes).entryList({QStringLiteral("*(interrompu le *).vec")}, QDir::Files);
    ASSERT_EQ(gardées.size(), 1) << QDir(sauvegardes).entryList(QDir::Files).join(u'|').toStdString();
    const QString gardée = sauvegardes + u'/' + gardées.front();
    EXPECT_TRUE(gardées.front().startsWith(QStringLiteral("Maison Dupont-Lefèvre, rez-de-chaussée (interrompu le ")));
    EXPECT_EQ(Octets(gardée), écrite);
    EXPECT_FALSE(QFileInfo::exists(sauvegarde));
    EXPECT_FALSE(QFileInfo::exists(sauvegarde + PlaceSauvegarde::SuffixeVerrou));
    // Le message dit où elle est, de quel dessin, et comment reprendre son travail.
    ASSERT_EQ(messages.montrés().size(), 1) << messages.textes().join(u'\n').toStdString();
    const QString texte = messages.montrés().front().texte;
    for (const QString& attendu :
         {QStringLiteral("Ombrelis s'est arrêté sans finir normalement"), QDir::toNativeSeparators(dessin),
          QStringLiteral("« %1 »").arg(gardées.front()), QStringLiteral("« %1 »").arg(QDir::toNativeSeparators(sauvegardes)),
          QStringLiteral("« Charger un dessin »")})
        EXPECT_TRUE(texte.contains(attendu)) << attendu.toStdString() << "\n" << texte.toStdString();

    // « Charger un dessin » l'ouvre, avec le travail du programme tué ; « Enregistrer »
    // demandera un nom, la sauvegarde restant telle quelle.
    messages.vide();
    fichier.dialogues.prévoit(gardée);
    fenêtre.logique().Command2_Click(BoutonFichier::ChargerDessin);
    EXPECT_TRUE(messages.montrés().isEmpty()) << messages.textes().join(u'\n').toStdString();
    EXPECT_EQ(étude.plan.nombreObjets(), 6);
    EXPECT_EQ(Cloisons(étude), (QList<double>{300, 500}));
    EXPECT_EQ(fenêtre.logique().état.NomFichierCourant, CommandesDessin::NomSansFichier);

    // Le dessin enregistré rouvert ; une minute passe : sa sauvegarde s'écrit sous son nom, la
    // sauvegarde gardée n'est pas touchée.
    fichier.dialogues.prévoit(dessin);
    fenêtre.logique().Command2_Click(BoutonFichier::ChargerDessin);
    ASSERT_EQ(étude.plan.nombreObjets(), 4);
    qint64 horloge = 0;
    UneMinutePasse(fenêtre.logique(), horloge);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(sauvegarde); }, 5000));
    EXPECT_EQ(DessinDuFichier(sauvegarde).plan.nombreObjets(), 4);
    EXPECT_EQ(Octets(gardée), écrite);
    EXPECT_TRUE(messages.montrés().isEmpty()) << messages.textes().join(u'\n').toStdString();
}

// Un programme démarré sur un disque plein (son verrou vide), la place revenue, qui trace la
// maison et la sauvegarde, puis est tué : au lancement suivant, sa sauvegarde n'est pas
// reprise mais mise à part, la maison dedans, et dite.
TEST(DeuxProgrammes, DémarréSurUnDisquePleinPuisTuéSaSauvegardeGardée)
{
    DossierEssai dossier;
    SansAccueil(dossier);
    const QString sauvegardes = dossier.chemin(DossierSauvegardes);
    QByteArray écrite;
    {
        QTemporaryDir échange;
        Enfant tué(QStringLiteral("DémarreSurUnDisquePlein"), échange.path(), {{QStringLiteral("DOSSIER"), dossier.racine()}});
        ASSERT_TRUE(tué.attends(QStringLiteral("prêt")));
        const QJsonObject prêt = tué.lit(QStringLiteral("prêt"));
        // Le verrou du démarrage sur le disque plein était vide.
        EXPECT_EQ(prêt[QStringLiteral("verrouAuDémarrage")].toInt(), 0);
        écrite = Octets(prêt[QStringLiteral("sauvegarde")].toString());
        tué.tue();
    }
    ASSERT_EQ(DessinDuFichier(sauvegardes + QStringLiteral("/Dessin.vec")).plan.nombreObjets(), 4);

    Etude étude;
    MessagesScriptés messages;
    Frm_Principale fenêtre(étude, messages);
    FichierDessinEssai fichier(fenêtre.logique());
    fenêtre.lance(QString());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fenêtre.dessinEnAttente(); }));
    QApplication::processEvents();
    const QStringList gardées = QDir(sauvegardes).entryList({QStringLiteral("*(interrompu le *).vec")}, QDir::Files);
    ASSERT_EQ(gardées.size(), 1) << QDir(sauvegardes).entryList(QDir::Files).join(u'|').toStdString();
    EXPECT_EQ(Octets(sauvegardes + u'/' + gardées.front()), écrite);
    ASSERT_EQ(messages.montrés().size(), 1) << messages.textes().join(u'\n').toStdString();
    EXPECT_TRUE(messages.montrés().front().texte.contains(QStringLiteral("Ombrelis s'est arrêté sans finir normalement")));
    // Une minute passe : la sauvegarde de ce programme prend le nom, la gardée reste telle quelle.
    qint64 horloge = 0;
    UneMinutePasse(fenêtre.logique(), horloge);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(sauvegardes + QStringLiteral("/Dessin.vec")); }, 5000));
    EXPECT_EQ(Octets(sauvegardes + u'/' + gardées.front()), écrite);
    fenêtre.logique().brancheFichier(nullptr);
}

// Un programme tué après avoir enregistré son dessin : le lancement suivant ne dit pas qu'il
// travaillait sur un dessin sans nom, et dit le dessin plus récent que la sauvegarde.
TEST(DeuxProgrammes, ProgrammeTuéAprèsAvoirEnregistréSonDessin)
{
    struct Cas {
        const char* quoi;
        bool nomméAvantLaSauvegarde; // « Enregistrer sous » avant la sauvegarde automatique
        bool message;                // le lancement suivant en dit une
    };
    const Cas cas[] = {
        // La sauvegarde était celle du dessin sans nom ; « Enregistrer sous » ensuite a tout
        // mis dans le dessin : rien n'est perdu, rien à dire, et rien n'est dit « pas encore
        // enregistré ».
        {"sauvegarde sans nom, puis enregistré sous un nom", false, false},
        // La sauvegarde du dessin, puis « Enregistrer » : le dessin est plus récent.
        {"sauvegarde du dessin, puis enregistré", true, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        DossierEssai dossier;
        SansAccueil(dossier);
        ASSERT_TRUE(QDir().mkpath(dossier.chemin(QStringLiteral("Dossiers"))));
        const QString dessin = dossier.chemin(QStringLiteral("Dossiers/Maison Dupont-Lefèvre, rez-de-chaussée.vec"));
        const QString sauvegardes = dossier.chemin(DossierSauvegardes);
        {
            QTemporaryDir échange;
            QMap<QString, QString> variables = {{QStringLiteral("DOSSIER"), dossier.racine()},
                                                {QStringLiteral("CLOISONS"), QStringLiteral("1")},
                                                {QStringLiteral("ENREGISTRE_APRES"), dessin}};
            if (c.nomméAvantLaSauvegarde)
                variables.insert(QStringLiteral("ENREGISTRE_SOUS"), dessin);
            Enfant tué(QStringLiteral("DessineSansEnregistrer"), échange.path(), variables);
            ASSERT_TRUE(tué.attends(QStringLiteral("prêt")));
            EXPECT_EQ(tué.lit(QStringLiteral("prêt"))[QStringLiteral("objets")].toInt(), 6);
            tué.tue();
        }
        EXPECT_EQ(Cloisons(DessinDuFichier(dessin)), (QList<double>{300, 500}));

        Etude étude;
        MessagesScriptés messages;
        Frm_Principale fenêtre(étude, messages);
        FichierDessinEssai fichier(fenêtre.logique());
        fenêtre.lance(QString());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !fenêtre.dessinEnAttente(); }));
        QApplication::processEvents();

        const QString textes = messages.textes().join(u'\n');
        EXPECT_FALSE(textes.contains(QStringLiteral("pas encore enregistré"))) << textes.toStdString();
        ASSERT_EQ(messages.montrés().size(), c.message ? 1 : 0) << textes.toStdString();
        if (c.message) {
            const QString texte = messages.montrés().front().texte;
            for (const QString& attendu : {QStringLiteral("pendant le travail sur le dessin « %1 »")
                                               .arg(QDir::toNativeSeparators(dessin)),
                                           QStringLiteral("Le dessin a été enregistré depuis, le "),
                                           QStringLiteral("il est plus récent que cette sauvegarde")})
                EXPECT_TRUE(texte.contains(attendu)) << attendu.toStdString() << "\n" << texte.toStdString();
        }
        // Aucun verrou laissé par le programme tué.
        EXPECT_EQ(QDir(sauvegardes).entryList({u'*' + PlaceSauvegarde::SuffixeVerrou}, QDir::Files).size(), 1)
            << QDir(sauvegardes).entryList(QDir::Files).join(u'|').toStdString(); // celui de ce programme
    }
}

// « Enregistrer sous » le nom d'un dessin qu'un autre programme en marche a ouvert : la
// question le dit, « Non » par défaut ; fini l'autre programme, la question ordinaire.
TEST(DeuxProgrammes, EnregistrerSousUnDessinOuvertAilleurs)
{
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    TraceLesMursExtérieurs(f, dialogues);
    const QByteArray maison = f.enregistreSous(QStringLiteral("Jules Ferry.vec"));
    ASSERT_FALSE(maison.isEmpty());
    const QString dessin = f.dossier.chemin(QStringLiteral("Dossiers/Jules Ferry.vec"));
    const QString dans = QDir::toNativeSeparators(f.dossier.chemin(QStringLiteral("Dossiers")));
    // Ce programme passe à un autre dessin ; l'autre programme ouvre « Jules Ferry ».
    TraceLaCloison(f, dialogues, 300);
    ASSERT_FALSE(f.enregistreSous(QStringLiteral("Jules Ferry, variante.vec")).isEmpty());

    QTemporaryDir échange;
    Enfant autre(QStringLiteral("GardeLeDessinOuvert"), échange.path(),
                 {{QStringLiteral("DOSSIER"), f.dossier.racine()}, {QStringLiteral("DESSIN"), dessin}});
    ASSERT_TRUE(autre.attends(QStringLiteral("ouvert")));

    DemandeFichierQt dialoguesQt(&f.fenêtre);
    FichierDessinEssai fichier(f.fenêtre.logique(), dialoguesQt);
    QStringList vus;
    QStringList défauts;
    bool boîteFichiers = false;
    dialogues.autre = [&](QWidget& modale) {
        if (auto* m = qobject_cast<QMessageBox*>(&modale)) {
            vus << m->text();
            défauts << (m->defaultButton() ? m->defaultButton()->text() : QString());
            QTest::keyClick(m, Qt::Key_Return); // la réponse par défaut
            return true;
        }
        auto* boîte = qobject_cast<QFileDialog*>(&modale);
        if (!boîte)
            return false;
        boîteFichiers = true;
        auto* nom = boîte->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        EXPECT_NE(nom, nullptr);
        if (nom) {
            nom->setText(QStringLiteral("Jules Ferry"));
            QTest::keyClick(nom, Qt::Key_Return);
            QApplication::processEvents();
        }
        if (boîte->isVisible())
            QTest::keyClick(boîte, Qt::Key_Escape);
        return true;
    };
    QTest::mouseClick(f.fenêtre.boutonFichier(BoutonFichier::EnregistrerSous), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_TRUE(boîteFichiers);
    ASSERT_EQ(vus.size(), 1);
    EXPECT_EQ(vus.front(), TextesDessin::RemplacerDessinOuvert.arg(QStringLiteral("Jules Ferry.vec"), dans));
    EXPECT_TRUE(vus.front().contains(QStringLiteral("il est ouvert dans un autre programme Ombrelis en marche")));
    EXPECT_EQ(défauts.front(), u"Non");
    EXPECT_EQ(Octets(dessin), maison); // Entrée : rien n'est remplacé

    // L'autre programme fini : la question ordinaire, dont la réponse par défaut ne remplace
    // rien non plus (ce que le dessin tient serait perdu).
    autre.signale(QStringLiteral("fin"));
    autre.attendsLaFin();
    vus.clear();
    défauts.clear();
    QTest::mouseClick(f.fenêtre.boutonFichier(BoutonFichier::EnregistrerSous), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(vus.size(), 1);
    EXPECT_EQ(vus.front(), TextesDessin::RemplacerDessin.arg(QStringLiteral("Jules Ferry.vec"), dans));
    EXPECT_EQ(défauts.front(), u"Non");
    EXPECT_EQ(Octets(dessin), maison);
}

// Deux programmes sur deux dessins pas encore enregistrés, puis leur fin normale.
TEST(DeuxProgrammes, DeuxDessinsSansNomDeuxSauvegardes)
{
    DossierEssai dossier;
    SansAccueil(dossier);
    const QString sauvegardes = dossier.chemin(DossierSauvegardes);
    QTemporaryDir échangeUn;
    QTemporaryDir échangeDeux;
    Enfant un(QStringLiteral("DessineSansEnregistrer"), échangeUn.path(),
              {{QStringLiteral("DOSSIER"), dossier.racine()}, {QStringLiteral("CLOISONS"), QStringLiteral("0")}});
    Enfant deux(QStringLiteral("DessineSansEnregistrer"), échangeDeux.path(),
                {{QStringLiteral("DOSSIER"), dossier.racine()}, {QStringLiteral("CLOISONS"), QStringLiteral("1")}});
    ASSERT_TRUE(un.attends(QStringLiteral("prêt")));
    ASSERT_TRUE(deux.attends(QStringLiteral("prêt")));
    const QString sauvegardeUn = un.lit(QStringLiteral("prêt"))[QStringLiteral("sauvegarde")].toString();
    const QString sauvegardeDeux = deux.lit(QStringLiteral("prêt"))[QStringLiteral("sauvegarde")].toString();
    QStringList noms = {QFileInfo(sauvegardeUn).fileName(), QFileInfo(sauvegardeDeux).fileName()};
    noms.sort();
    EXPECT_EQ(noms, (QStringList{QStringLiteral("Dessin (2).vec"), QStringLiteral("Dessin.vec")}));
    EXPECT_EQ(DessinDuFichier(sauvegardeUn).plan.nombreObjets(), 4);
    EXPECT_EQ(DessinDuFichier(sauvegardeDeux).plan.nombreObjets(), 5);
    // Tant qu'ils vivent, aucune de leurs sauvegardes n'est prise pour celle d'un programme
    // arrêté.
    EXPECT_TRUE(GardeSauvegardesInterrompues(sauvegardes).isEmpty());

    un.signale(QStringLiteral("fin"));
    deux.signale(QStringLiteral("fin"));
    un.attendsLaFin();
    deux.attendsLaFin();
    // Finis normalement : plus de verrou, les sauvegardes restent, et rien n'est à dire.
    EXPECT_EQ(QDir(sauvegardes).entryList({u'*' + PlaceSauvegarde::SuffixeVerrou}, QDir::Files), QStringList());
    EXPECT_EQ(DessinDuFichier(sauvegardeUn).plan.nombreObjets(), 4);
    EXPECT_EQ(DessinDuFichier(sauvegardeDeux).plan.nombreObjets(), 5);
    EXPECT_TRUE(GardeSauvegardesInterrompues(sauvegardes).isEmpty());
}

} // namespace essai_deux_programmes
