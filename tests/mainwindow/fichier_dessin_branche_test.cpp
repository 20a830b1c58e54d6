#include "doublures.h"
#include "dossier_essai.h"

#include "core/demande.h"
#include "core/fichiers.h"
#include "mainwindow/fichier_dessin.h"
#include "mainwindow/etude.h"
#include "core/messages.h"
#include "core/processus.h"
#include "mainwindow/fenetre_principale.h"
#include "mainwindow/fichier_dessin_branche.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace essai_fichier_dessin_branche {

namespace {

class LanceurNoté : public LanceurProcessus {
public:
    QStringList programmes;
    bool démarre(const QString& programme, const QStringList&, const QString&) override
    {
        programmes << programme;
        return true;
    }
};

// La fenêtre principale sans écran avec les vraies commandes du fichier de dessin ; les
// dialogues de fichier répondent ce que le test prévoit.
struct Programme {
    Etude étude;
    MessagesScriptés messages;
    AnnexesEssai annexes;
    DemandeScriptée<QString, DialogueFichier> dialogues;
    LanceurNoté lanceur;
    FenêtrePrincipale fenêtre{étude, messages};
    FichierDessinBranche fichier{fenêtre, dialogues, lanceur};
    explicit Programme(const QString& ligneCommande = QString())
    {
        fenêtre.brancheAnnexes(&annexes);
        fenêtre.brancheFichier(&fichier);
        fenêtre.démarre(ligneCommande);
    }
    ~Programme() { fenêtre.brancheFichier(nullptr); }
    void dessine() { DessineUnMur(étude.plan, 250); }
};

TEST(FichierDessinBranche, EnregistrerNouveauChargerQuitter)
{
    DossierEssai dossier;
    const QString maison = dossier.chemin(QStringLiteral("Dossiers/Maison.vec"));
    QDir().mkpath(dossier.chemin(QStringLiteral("Dossiers")));
    {
        Programme p;
        // Nouveau dessin sur un dessin modifié : « Oui », le nom est demandé, le dessin
        // écrit, puis l'étude repart à neuf.
        p.dessine();
        p.messages.prévoit(RéponseMessage::Oui);
        p.dialogues.prévoit(dossier.chemin(QStringLiteral("Dossiers/Maison")));
        p.fenêtre.Command2_Click(BoutonFichier::NouveauDessin);
        EXPECT_TRUE(QFileInfo::exists(maison));
        EXPECT_EQ(p.étude.plan.nombreObjets(), 0);
        EXPECT_EQ(p.fenêtre.état.NomFichierCourant, QStringLiteral("Dessin.vec"));
        EXPECT_FALSE(p.fenêtre.dessinModifié());
        EXPECT_TRUE(p.fenêtre.état.texteAide.startsWith(QStringLiteral("Pour commencer")));
        EXPECT_EQ(p.annexes.accueils, 2);

        // Charger : sans question (rien de changé), le dessin revient, le titre le nomme.
        p.messages.vide();
        p.dialogues.prévoit(maison);
        p.fenêtre.Command2_Click(BoutonFichier::ChargerDessin);
        EXPECT_TRUE(p.messages.montrés().isEmpty()) << p.messages.textes().join(u'|').toStdString();
        EXPECT_EQ(p.étude.plan.nombreObjets(), 1);
        EXPECT_EQ(p.fenêtre.état.NomFichierCourant, maison);
        EXPECT_EQ(p.fenêtre.état.titre, maison);
        EXPECT_FALSE(p.fenêtre.dessinModifié());

        // Modifié puis « Quitter », « Non » : la sauvegarde automatique seule, sous le nom
        // du dessin.
        p.dessine();
        p.messages.prévoit(RéponseMessage::Non);
        EXPECT_TRUE(p.fenêtre.Command5_Click());
        EXPECT_TRUE(QFileInfo::exists(dossier.chemin(QStringLiteral("Dessin sauvegarde automatique/Maison.vec"))));
    }
    {
        // Le dessin de la ligne de commande s'ouvre au démarrage, sous le nom de son
        // fichier. Modifié, fermé, « Oui » : il est réécrit sans dialogue, et le programme
        // peut se fermer.
        Programme p(QStringLiteral("\"") + maison + QStringLiteral("\""));
        EXPECT_EQ(p.étude.plan.nombreObjets(), 1);
        EXPECT_EQ(p.fenêtre.état.NomFichierCourant, maison);
        EXPECT_EQ(p.fenêtre.état.titre, maison);
        EXPECT_FALSE(p.fenêtre.dessinModifié());
        p.dessine();
        p.messages.prévoit(RéponseMessage::Oui);
        EXPECT_TRUE(p.fenêtre.Form_QueryUnload());
        EXPECT_EQ(p.dialogues.nombreDeQuestions(), 0);
        Etude relue;
        QByteArray octets;
        ASSERT_TRUE(LitFichier(maison, &octets));
        ASSERT_TRUE(LitFichierDessin(octets, relue, nullptr));
        EXPECT_EQ(relue.plan.nombreObjets(), 2);

        // Exportation : les fichiers de transfert, puis le programme frère.
        p.fenêtre.fichier().ExportationDideveraviva();
        EXPECT_TRUE(QFileInfo::exists(dossier.chemin(QStringLiteral("DessinTransfert.vec"))));
    }
}

TEST(FichierDessinBranche, SauvegardeAutomatiquePendantLeNouveauDessin)
{
    // Un dessin enregistré sous « Maison.vec », modifié ensuite : sa sauvegarde
    // automatique tient la modification. « Nouveau dessin », « Non » : pendant que la
    // fenêtre d'accueil est ouverte, le minuteur passe la minute ; l'étude vidée n'écrase
    // ni la sauvegarde de « Maison.vec » ni celle d'un dessin sans fichier.
    DossierEssai dossier;
    QDir().mkpath(dossier.chemin(QStringLiteral("Dossiers")));
    const QString sauvegardes = dossier.chemin(QStringLiteral("Dessin sauvegarde automatique/"));
    qint64 horloge = 0;
    Programme p;
    p.fenêtre.fixeHorloge([&] { return horloge; });
    p.dessine();
    p.dialogues.prévoit(dossier.chemin(QStringLiteral("Dossiers/Maison.vec")));
    ASSERT_EQ(p.fichier.Enregistre(false), IssueEnregistrement::Enregistré);
    p.dessine();
    p.fenêtre.état.HeureDernièreSauvegarde = horloge;
    horloge += 61000;
    p.fenêtre.Timer1_Timer();
    QFile maison(sauvegardes + QStringLiteral("Maison.vec"));
    ASSERT_TRUE(maison.open(QIODevice::ReadOnly));
    const QByteArray modifiée = maison.readAll();
    maison.close();
    ASSERT_EQ(modifiée.split('\n').at(1).trimmed(), QByteArray("2")); // deux objets

    // Le compteur des démarrages du fichier livré est 0 : la fenêtre d'accueil s'ouvre
    // aussi au nouveau dessin.
    int ticsPendantAccueil = 0;
    p.annexes.pendantAccueil = [&] {
        horloge += 61000;
        p.fenêtre.Timer1_Timer();
        ++ticsPendantAccueil;
    };
    p.messages.prévoit(RéponseMessage::Non);
    p.fenêtre.Command2_Click(BoutonFichier::NouveauDessin);
    ASSERT_EQ(ticsPendantAccueil, 1);
    EXPECT_EQ(p.étude.plan.nombreObjets(), 0);
    ASSERT_TRUE(maison.open(QIODevice::ReadOnly));
    EXPECT_EQ(maison.readAll(), modifiée);
    maison.close();
    EXPECT_FALSE(QFileInfo::exists(sauvegardes + QStringLiteral("Dessin.vec")));

    // Le dessin neuf a son nom : la sauvegarde suivante le prend.
    horloge += 61000;
    p.fenêtre.Timer1_Timer();
    EXPECT_TRUE(QFileInfo::exists(sauvegardes + QStringLiteral("Dessin.vec")));
    ASSERT_TRUE(maison.open(QIODevice::ReadOnly));
    EXPECT_EQ(maison.readAll(), modifiée);
}

TEST(FichierDessinBranche, MasquesLointainsEtOrientationDuDessin)
{
    DossierEssai dossier;
    QDir().mkpath(dossier.chemin(QStringLiteral("Dossiers")));
    const QString maison = dossier.chemin(QStringLiteral("Dossiers/Maison.vec"));
    // Les hauteurs par défaut du dossier programme : 15° au Nord et 5° plus à l'Est.
    dossier.écrit(QStringLiteral("MasquesLointains.txt"), {QStringLiteral("15"), QStringLiteral("15")});
    {
        Programme p;
        const Grille& masques = p.étude.solaire.FeuilleMasquesLointains;
        EXPECT_EQ(masques.lignes(), 73);
        EXPECT_EQ(masques.texte(1, 1), u"15");
        EXPECT_EQ(masques.texte(2, 1), u"15");
        EXPECT_EQ(masques.texte(3, 1), u"0");

        // Modifiés, puis enregistrés avec le dessin ; un nouveau dessin les garde.
        p.étude.solaire.FeuilleMasquesLointains.fixeTexte(40, 1, QStringLiteral("32,5"));
        p.étude.solaire.orientation = 1250;
        p.dessine();
        p.dialogues.prévoit(maison);
        p.fenêtre.Command2_Click(BoutonFichier::Enregistrer);
        ASSERT_TRUE(QFileInfo::exists(maison));
        p.fenêtre.Command2_Click(BoutonFichier::NouveauDessin);
        EXPECT_EQ(p.étude.plan.nombreObjets(), 0);
        // Le nombre tapé avec la virgule se relit comme il se montre, avec le point.
        EXPECT_EQ(p.étude.solaire.FeuilleMasquesLointains.texte(40, 1), u"32.5");
        EXPECT_EQ(p.étude.solaire.orientation, 1250);

        // Changés encore, puis le dessin rouvert : ceux du dessin reviennent.
        p.étude.solaire.FeuilleMasquesLointains.fixeTexte(40, 1, QStringLiteral("0"));
        p.étude.solaire.FeuilleMasquesLointains.fixeTexte(1, 1, QStringLiteral("0"));
        p.étude.solaire.orientation = 0;
        p.messages.prévoit(RéponseMessage::Non);
        p.dialogues.prévoit(maison);
        p.fenêtre.Command2_Click(BoutonFichier::ChargerDessin);
        EXPECT_EQ(p.étude.solaire.FeuilleMasquesLointains.texte(40, 1), u"32.5");
        EXPECT_EQ(p.étude.solaire.FeuilleMasquesLointains.texte(1, 1), u"15");
        EXPECT_EQ(p.étude.solaire.orientation, 1250);
    }
    {
        // Le dessin de la ligne de commande remplace les hauteurs par défaut.
        dossier.écrit(QStringLiteral("MasquesLointains.txt"), {QStringLiteral("60")});
        Programme p(maison);
        EXPECT_EQ(p.étude.solaire.FeuilleMasquesLointains.texte(1, 1), u"15");
        EXPECT_EQ(p.étude.solaire.FeuilleMasquesLointains.texte(40, 1), u"32.5");
        EXPECT_EQ(p.étude.solaire.orientation, 1250);
    }
}

} // namespace

} // namespace essai_fichier_dessin_branche
