// Deux programmes ouverts sur le même dossier programme, chacun avec sa bibliothèque générale
// des parois : deux vrais processus. Celui de l'essai (X) est la vraie fenêtre principale ;
// l'autre (Y) est ce même exécutable relancé sur le même dossier, qui y ouvre sa propre
// fenêtre principale, change une couche dans sa bibliothèque générale et la valide par
// « OK » (`DISABLED_LAutreProgrammeChangeUneCouche`, que l'essai seul lance).
//
// - X a ouvert sa feuille (le fichier lu) et change l'épaisseur des briques d'un mur ; Y
//   change entre-temps le béton d'un autre mur, 0.20 → 0.18 m, et enregistre ; « OK » dans X :
//   le fichier tient les deux changements, sans question, et la feuille de X montre aussi le
//   béton à 0.18 m. (X écrivait sa feuille entière, et le béton revenait à 0.20 m.)
// - Y change ensuite la laine du même mur pendant que la feuille de X est fermée : rouverte,
//   elle montre la laine de Y, non celle qu'elle avait gardée en mémoire.
// - Les deux changent les briques du même mur, autrement : « OK » dans X pose la question
//   commune des fichiers partagés, qui nomme le mur, la couche et les deux épaisseurs ;
//   « Non » garde la version de Y, « Oui » (par défaut) celle de X ; le béton de Y reste, et
//   la feuille de X montre ce que le fichier tient.
// - Deux couches d'un même mur livré, l'une changée dans Y, l'autre dans X (le PSE et l'enduit
//   du mur en béton banché, la laine et l'OSB du mur à ossature bois) : « OK » dans X garde les
//   deux sans question, et la ligne de résultat suit les deux couches (ΣR, U recalculés). X
//   était questionné sur une valeur que Y n'avait pas tapée, et chaque réponse perdait un côté.

#include "feuille_u_essai.h"
#include "parois_livrees_essai.h"

#include "walls/fenetre_feuille_u.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

#include <gtest/gtest.h>

namespace essai_bibliotheque_deux_programmes {

namespace {

const QString MurBriques = QStringLiteral("Mur en briques pleines 22 cm, doublage PSE 80 mm et plaque de plâtre");
constexpr int CoucheBriques = 2;

// Ce que l'autre programme doit changer : la désignation du mur, l'écart de la couche à sa
// ligne de type, l'épaisseur tapée.
const char* const VariableParoi = "OMBRELIS_ESSAI_AUTRE_PAROI";
const char* const VariableCouche = "OMBRELIS_ESSAI_AUTRE_COUCHE";
const char* const VariableÉpaisseur = "OMBRELIS_ESSAI_AUTRE_EPAISSEUR";

// L'autre programme lancé sur le dossier programme de l'essai ; vrai quand il a fini sans
// faute.
bool LAutreProgrammeChange(const DossierEssai& dossier, const QString& paroi, int couche, const QString& épaisseur)
{
    QProcess autre;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("OMBRELIS_DOSSIER"), QFileInfo(dossier.chemin(NomBibliothèqueParois)).absolutePath());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QString::fromLatin1(VariableParoi), paroi);
    env.insert(QString::fromLatin1(VariableCouche), QString::number(couche));
    env.insert(QString::fromLatin1(VariableÉpaisseur), épaisseur);
    autre.setProcessEnvironment(env);
    autre.setProcessChannelMode(QProcess::MergedChannels);
    autre.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_also_run_disabled_tests"),
                 QStringLiteral("--gtest_filter=BibliothequeDeuxProgrammes.DISABLED_LAutreProgrammeChangeUneCouche")});
    const bool fini = autre.waitForFinished(180000);
    const QByteArray sortie = autre.readAll();
    EXPECT_TRUE(fini && autre.exitStatus() == QProcess::NormalExit && autre.exitCode() == 0) << sortie.toStdString();
    return fini && autre.exitCode() == 0 && sortie.contains("[  PASSED  ] 1 test");
}

// Le texte d'une cellule d'un mur de la bibliothèque : `couche` lignes sous sa ligne de type.
QString Cellule(const Grille& g, const QString& paroi, int couche, int colonne)
{
    const int r = LigneDuBloc(g, paroi);
    return r > 0 ? g.texte(r + couche, colonne) : QStringLiteral("(mur absent)");
}

// Les lignes vides qui finissent une feuille, où la personne pose le bloc suivant.
int LignesLibresDuBas(const Grille& g)
{
    int r = g.lignes();
    while (r > 0 && g.ligneTextes(r - 1).join(QString()).trimmed().isEmpty())
        --r;
    return g.lignes() - r;
}

QString ÉpaisseurEnregistrée(FenêtreCanevasEssai& f, const QString& paroi, int couche)
{
    return Cellule(BibliothèqueEnregistrée(f).grille, paroi, couche, ColonneU::Épaisseur);
}

} // namespace

// L'autre programme (Y) : sa fenêtre principale sur le dossier que l'essai lui donne, sa
// bibliothèque générale ouverte par son bouton, l'épaisseur tapée, « OK ».
TEST(BibliothequeDeuxProgrammes, DISABLED_LAutreProgrammeChangeUneCouche)
{
    const QString paroi = qEnvironmentVariable(VariableParoi);
    const int couche = qEnvironmentVariableIntValue(VariableCouche);
    const QString épaisseur = qEnvironmentVariable(VariableÉpaisseur);
    ASSERT_FALSE(paroi.isEmpty());
    ASSERT_FALSE(qEnvironmentVariable("OMBRELIS_DOSSIER").isEmpty());
    Etude étude;
    MessagesScriptés messages;
    Frm_Principale fenêtre(étude, messages);
    fenêtre.démarre(QString());
    fenêtre.resize(1440, 900);
    fenêtre.show();
    QApplication::processEvents();
    MèneDialogues dialogues;
    dialogues.autre = [](QWidget& w) { return w.inherits("Frm_Condensation"); };
    QString montrée;
    dialogues.bibliothèque = [&](Frm_Coefficient_U_Calcul& u) {
        const int r = LigneDuBloc(*u.feuille()->grille(), paroi);
        ASSERT_GT(r, 0);
        ParoisLivrées::TapeDansLaFeuille(u, r + couche, ColonneU::Épaisseur, épaisseur);
        montrée = u.feuille()->grille()->texte(r + couche, ColonneU::Épaisseur);
        ValideLaFeuille(u);
    };
    fenêtre.boutonBibliothèqueParois()->click();
    QApplication::processEvents();
    EXPECT_EQ(dialogues.bibliothèquesMenées, 1);
    EXPECT_EQ(montrée.toDouble(), épaisseur.toDouble());
    EXPECT_TRUE(messages.textes().isEmpty()) << messages.textes().join(u'\n').toStdString();
}

TEST(BibliothequeDeuxProgrammes, LOKEcritCeQueLaFeuilleAChangeSurCeQueLeFichierTient)
{
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    dialogues.autre = [](QWidget& w) { return w.inherits("Frm_Condensation"); };
    ASSERT_EQ(ÉpaisseurEnregistrée(f, MurBlocsPleins, MurBlocs::Bloc), QStringLiteral("0.2000"));
    ASSERT_EQ(ÉpaisseurEnregistrée(f, MurBriques, CoucheBriques), QStringLiteral("0.2200"));
    const Grille& feuilleX = f.étude.parois.feuilleU.grille;

    // 1. X change les briques, Y le béton pendant que la feuille de X est ouverte ; « OK » dans X.
    // La feuille de X, refaite sur ce que le fichier tient, garde les lignes libres de son bas.
    int libres = -1;
    dialogues.bibliothèque = [&](Frm_Coefficient_U_Calcul& u) {
        libres = LignesLibresDuBas(*u.feuille()->grille());
        const int r = LigneDuBloc(*u.feuille()->grille(), MurBriques);
        ASSERT_GT(r, 0);
        ParoisLivrées::TapeDansLaFeuille(u, r + CoucheBriques, ColonneU::Épaisseur, QStringLiteral("0.25"));
        ASSERT_TRUE(LAutreProgrammeChange(f.dossier, MurBlocsPleins, MurBlocs::Bloc, QStringLiteral("0.18")));
        ASSERT_EQ(ÉpaisseurEnregistrée(f, MurBlocsPleins, MurBlocs::Bloc), QStringLiteral("0.1800"));
        ASSERT_EQ(ÉpaisseurEnregistrée(f, MurBriques, CoucheBriques), QStringLiteral("0.2200"));
        ValideLaFeuille(u);
    };
    OuvreLaBibliothèque(f, dialogues);
    EXPECT_EQ(ÉpaisseurEnregistrée(f, MurBlocsPleins, MurBlocs::Bloc), QStringLiteral("0.1800"));
    EXPECT_EQ(ÉpaisseurEnregistrée(f, MurBriques, CoucheBriques), QStringLiteral("0.2500"));
    // La feuille de X, cachée, tient ce que le fichier tient.
    EXPECT_EQ(Cellule(feuilleX, MurBlocsPleins, MurBlocs::Bloc, ColonneU::Épaisseur), QStringLiteral("0.1800"));
    EXPECT_EQ(Cellule(feuilleX, MurBriques, CoucheBriques, ColonneU::Épaisseur), QStringLiteral("0.2500"));
    EXPECT_GE(libres, 3);
    EXPECT_EQ(LignesLibresDuBas(feuilleX), libres);
    EXPECT_TRUE(f.messages.textes().isEmpty()) << f.messages.textes().join(u'\n').toStdString();

    // 2. Y change la laine, la feuille de X fermée ; rouverte, elle la montre.
    ASSERT_TRUE(LAutreProgrammeChange(f.dossier, MurBlocsPleins, MurBlocs::Laine, QStringLiteral("0.12")));
    QString laine, béton, briques;
    dialogues.bibliothèquesMenées = 0;
    dialogues.bibliothèque = [&](Frm_Coefficient_U_Calcul& u) {
        const Grille& g = *u.feuille()->grille();
        laine = Cellule(g, MurBlocsPleins, MurBlocs::Laine, ColonneU::Épaisseur);
        béton = Cellule(g, MurBlocsPleins, MurBlocs::Bloc, ColonneU::Épaisseur);
        briques = Cellule(g, MurBriques, CoucheBriques, ColonneU::Épaisseur);
        u.close();
    };
    OuvreLaBibliothèque(f, dialogues);
    EXPECT_EQ(laine, QStringLiteral("0.1200"));
    EXPECT_EQ(béton, QStringLiteral("0.1800"));
    EXPECT_EQ(briques, QStringLiteral("0.2500"));
    EXPECT_TRUE(f.messages.textes().isEmpty()) << f.messages.textes().join(u'\n').toStdString();

    // 3. Les briques du même mur changées des deux côtés : la question, puis chaque réponse.
    const QString coucheBriques =
        Cellule(BibliothèqueEnregistrée(f).grille, MurBriques, CoucheBriques, ColonneU::Composant);
    ASSERT_FALSE(coucheBriques.isEmpty());
    struct Cas {
        const char* quoi;
        RéponseMessage réponse;
        QString deY, deX;   // les briques tapées dans Y, puis dans X
        QString écriteParY; // les briques que Y a enregistrées
        QString gardées;    // les briques que le fichier tient après
    };
    const Cas cas[] = {
        {"Non : celle de l'autre programme", RéponseMessage::Non, "0.32", "0.29", "0.3200", "0.3200"},
        {"Oui : celle de cette fenêtre", RéponseMessage::Oui, "0.33", "0.27", "0.3300", "0.2700"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        f.messages.vide();
        f.messages.prévoit(c.réponse);
        bool ouverte = false;
        QString montrée, ici;
        dialogues.bibliothèquesMenées = 0;
        dialogues.bibliothèque = [&](Frm_Coefficient_U_Calcul& u) {
            const int r = LigneDuBloc(*u.feuille()->grille(), MurBriques);
            ASSERT_GT(r, 0);
            ParoisLivrées::TapeDansLaFeuille(u, r + CoucheBriques, ColonneU::Épaisseur, c.deX);
            ici = Cellule(*u.feuille()->grille(), MurBriques, CoucheBriques, ColonneU::Épaisseur);
            ASSERT_TRUE(LAutreProgrammeChange(f.dossier, MurBriques, CoucheBriques, c.deY));
            QTest::mouseClick(u.boutonOK(), Qt::LeftButton);
            QApplication::processEvents();
            ouverte = u.isVisible();
            montrée = Cellule(*u.feuille()->grille(), MurBriques, CoucheBriques, ColonneU::Épaisseur);
            if (ouverte) {
                ADD_FAILURE() << "la feuille reste ouverte après « OK »";
                u.hide();
            }
        };
        OuvreLaBibliothèque(f, dialogues);
        ASSERT_EQ(f.messages.montrés().size(), 1) << f.messages.textes().join(u'\n').toStdString();
        EXPECT_EQ(f.messages.montrés()[0].texte,
                  QStringLiteral("La paroi « %1 » a été modifiée aussi par un autre programme pendant qu'elle était "
                                 "modifiée ici : la colonne « d » de la ligne « %2 » vaut « %3 » pour l'autre "
                                 "programme et « %4 » ici.\n\nGarder « %4 », ce qui a été tapé ici ? (Non garde "
                                 "« %3 ».)")
                      .arg(MurBriques, coucheBriques, c.écriteParY, ici));
        EXPECT_EQ(f.messages.montrés()[0].boutons, BoutonsMessage::OuiNon);
        EXPECT_EQ(f.messages.montrés()[0].titre, u"Vestrane.");
        EXPECT_EQ(montrée, c.gardées);
        EXPECT_EQ(ÉpaisseurEnregistrée(f, MurBriques, CoucheBriques), c.gardées);
        EXPECT_EQ(ÉpaisseurEnregistrée(f, MurBlocsPleins, MurBlocs::Bloc), QStringLiteral("0.1800"));
        EXPECT_EQ(ÉpaisseurEnregistrée(f, MurBlocsPleins, MurBlocs::Laine), QStringLiteral("0.1200"));
    }
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

TEST(BibliothequeDeuxProgrammes, DeuxCouchesDUnMemeMurChangeesChacuneDansUnProgrammeRestentToutesDeux)
{
    struct Cas {
        const char* mur;
        int coucheY;
        const char* épaisseurY;
        int coucheX;
        const char* épaisseurX;
        QString rY, rX;   // les R des deux couches
        QString sommeR, u;
    };
    const Cas cas[] = {
        // Y : PSE 0.14 → 0.16 (R 0.16 / 0.038 = 4.211) ; X : enduit 0.01 → 0.02 (R 0.020).
        // ΣR = 0.040 + 0.020 + 4.211 + 0.090 + 0.130 = 4.491, U = 1 / 4.491 = 0.22.
        {"Mur en béton banché 18 cm, isolation par l'extérieur PSE 140 mm enduit", 2, "0.16", 1, "0.02", "4.211",
         "0.020", "4.491", "0.22"},
        // Y : laine 0.145 → 0.160 (R 4.571) ; X : OSB 0.012 → 0.015 (R 0.015 / 0.130 = 0.115).
        // ΣR = 0.040 + 0.115 + 4.571 + 0.052 + 0.130 = 4.908, U = 1 / 4.908 = 0.20.
        {"Mur à ossature bois, laine minérale 145 mm (montants non comptés), OSB et plaque de plâtre", 2, "0.160", 1,
         "0.015", "4.571", "0.115", "4.908", "0.20"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.mur);
        FenêtreCanevasEssai f;
        MèneDialogues dialogues;
        dialogues.autre = [](QWidget& w) { return w.inherits("Frm_Condensation"); };
        const QString mur = QString::fromUtf8(c.mur);
        ASSERT_GT(LigneDuBloc(BibliothèqueEnregistrée(f).grille, mur), 0);
        dialogues.bibliothèque = [&](Frm_Coefficient_U_Calcul& u) {
            const int r = LigneDuBloc(*u.feuille()->grille(), mur);
            ASSERT_GT(r, 0);
            ParoisLivrées::TapeDansLaFeuille(u, r + c.coucheX, ColonneU::Épaisseur, QString::fromUtf8(c.épaisseurX));
            ASSERT_TRUE(LAutreProgrammeChange(f.dossier, mur, c.coucheY, QString::fromUtf8(c.épaisseurY)));
            ValideLaFeuille(u);
        };
        OuvreLaBibliothèque(f, dialogues);
        EXPECT_TRUE(f.messages.textes().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
        const Grille enregistrée = BibliothèqueEnregistrée(f).grille;
        const int r = LigneDuBloc(enregistrée, mur);
        ASSERT_GT(r, 0);
        EXPECT_EQ(enregistrée.texte(r + c.coucheY, ColonneU::Épaisseur).toDouble(), QString::fromUtf8(c.épaisseurY).toDouble());
        EXPECT_EQ(enregistrée.texte(r + c.coucheX, ColonneU::Épaisseur).toDouble(), QString::fromUtf8(c.épaisseurX).toDouble());
        EXPECT_EQ(enregistrée.texte(r + c.coucheY, ColonneU::Résistance), c.rY);
        EXPECT_EQ(enregistrée.texte(r + c.coucheX, ColonneU::Résistance), c.rX);
        const int résultat = LigneRésultatBloc(enregistrée, r);
        EXPECT_EQ(enregistrée.texte(résultat, ColonneU::Résistance), c.sommeR);
        EXPECT_EQ(enregistrée.texte(résultat, ColonneU::UJour), c.u);
        // La feuille de X montre ce que le fichier tient.
        const Grille& feuilleX = f.étude.parois.feuilleU.grille;
        const int rx = LigneDuBloc(feuilleX, mur);
        ASSERT_GT(rx, 0);
        EXPECT_EQ(feuilleX.texte(LigneRésultatBloc(feuilleX, rx), ColonneU::UJour), c.u);
    }
}

} // namespace essai_bibliotheque_deux_programmes
