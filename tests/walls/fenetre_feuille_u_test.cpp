#include "walls/fenetre_feuille_u.h"

#include "core/dossier_programme.h"
#include "walls/aide_feuille_u.h"
#include "walls/bibliotheque_parois.h"
#include "walls/bloc_paroi.h"
#include "walls/calcul_coef_u.h"

#include "banc_feuille_u.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Une copie de la bibliothèque livrée dans un dossier temporaire, et la fenêtre chargée.
struct BancFenêtre : BancFeuilleU {
    QTemporaryDir dossier;
    QString chemin = dossier.filePath(NomBibliothèqueParois);
    FenêtreFeuilleU fenêtre{feuille, services, chemin};

    BancFenêtre()
    {
        QFile::copy(QDir(DossierProgramme::donnéesLivrées()).filePath(NomBibliothèqueParois), chemin);
        fenêtre.Form_Load();
    }
    QByteArray fichier() const
    {
        QFile f(chemin);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST(FenetreFeuilleU, ChargementSurLaBibliotheque)
{
    BancFenêtre b;
    EXPECT_TRUE(b.fenêtre.chargée());
    EXPECT_EQ(b.feuille.IndexFeuilleActive, 1);
    EXPECT_EQ(b.drapeaux.IgnoreEvénement, 1);
    EXPECT_EQ(b.fenêtre.TexteAide, "Clic dans les cellules blanches pour entrer les données correspondantes.");
    EXPECT_FALSE(b.feuille.ListeTypeOuverte);
    EXPECT_GT(b.feuille.lignes(), 100);
    EXPECT_EQ(b.feuille.texte(1, 1), "Paroi");
    EXPECT_TRUE(b.messages.montrés().isEmpty());

    // Déjà chargée : la feuille reste telle quelle.
    b.feuille.IndexFeuilleActive = 3;
    b.feuille.fixeTexte(4, 6, "modifié");
    b.fenêtre.Form_Load();
    EXPECT_EQ(b.feuille.IndexFeuilleActive, 3);
    EXPECT_EQ(b.feuille.texte(4, 6), "modifié");
}

TEST(FenetreFeuilleU, BibliothequeAbsente)
{
    BancFeuilleU b;
    QTemporaryDir dossier;
    FenêtreFeuilleU fenêtre(b.feuille, b.services, dossier.filePath(NomBibliothèqueParois));
    fenêtre.Form_Load();
    EXPECT_EQ(b.messages.montrés().size(), 1);
    EXPECT_EQ(b.feuille.lignes(), 40);
    EXPECT_EQ(b.feuille.texte(1, 6), "Composant");
}

TEST(FenetreFeuilleU, OkRefuseUneMenuiserieNonCalculee)
{
    // « Faux » exactement, dans n'importe quelle ligne (une ligne fixe, une ligne hors de tout
    // bloc comprises) : le refus dit où il est et ce qu'il faut faire ; rien n'est enregistré
    // et la feuille montre la ligne.
    const QString conseil = QStringLiteral(".\r\nSaisir la valeur qui manque dans la colonne « Rsi et Rse » de sa "
                                           "ligne, ou mettre à 0 la surface ou la longueur qui la demande ; pour "
                                           "retirer toute la menuiserie, touche F3 sur son nom, dans la colonne "
                                           "« Paroi ».");
    const struct {
        int ligne;
        const char* texte;
        bool refusé;
    } cas[] = {{20, "Faux", true}, {0, "Faux", true}, {20, "faux", false}, {20, "Faux ", false}};
    for (const auto& c : cas) {
        BancFenêtre b;
        const QByteArray avant = b.fichier();
        b.feuille.fixeTexte(c.ligne, ColonneU::UJour, QString::fromUtf8(c.texte));
        const bool caché = b.fenêtre.Command2_Click();
        EXPECT_EQ(caché, !c.refusé) << c.texte;
        if (c.refusé) {
            EXPECT_EQ(b.messages.textes(),
                      QStringList{QStringLiteral("Une menuiserie n'est pas correctement calculée : « Faux » dans la "
                                                 "colonne « U jour », ligne %1")
                                      .arg(c.ligne)
                                  + conseil});
            EXPECT_EQ(b.messages.montrés().first().titre, "Vestrane.");
            EXPECT_EQ(b.messages.montrés().first().icône, IcôneMessage::Critique);
            EXPECT_EQ(b.fichier(), avant);
            EXPECT_TRUE(b.passages.appels.isEmpty());
            EXPECT_EQ(b.feuille.grille.ligneCourante(), c.ligne);
        } else {
            EXPECT_NE(b.fichier(), avant);
            // Aucune paroi choisie n'a changé : le projet reste tel quel.
            EXPECT_FALSE(b.passages.appels.contains("listes projet"));
            EXPECT_TRUE(b.fenêtre.chargée()); // cachée, pas déchargée
        }
    }
}

// Une menuiserie posée et laissée « Faux » (une surface de vitrage sans son Ug) : le refus
// la nomme et dit ce qui lui manque.
TEST(FenetreFeuilleU, LeRefusNommeLaMenuiserieEtCeQuiLuiManque)
{
    BancFenêtre b;
    const int R = LigneNouveauBloc(b.feuille);
    b.poseBloc(R, TypeParoi::FenêtrePorte);
    b.feuille.fixeTexte(R, ColonneU::Paroi, QStringLiteral("Fenêtre 2 vantaux L 1.00 x H 1.20 m, PVC"));
    b.feuille.fixeTexte(R, ColonneU::RésistanceSuperficielle, QStringLiteral("1.80"));
    b.feuille.fixeTexte(R + 1, ColonneU::RésistanceSuperficielle, QStringLiteral("0.40"));
    b.feuille.fixeTexte(R + 3, ColonneU::RésistanceSuperficielle, QStringLiteral("0.80"));
    b.feuille.grille.fixeCellule(R, ColonneU::RésistanceSuperficielle);
    CalculCoefUParoi(b.feuille, b.services);
    ASSERT_EQ(b.feuille.texte(R + 17, ColonneU::UJour), QStringLiteral("Faux"));
    b.messages.vide();
    EXPECT_FALSE(b.fenêtre.Command2_Click());
    ASSERT_EQ(b.messages.textes().size(), 1);
    EXPECT_TRUE(b.messages.textes().first().startsWith(
        QStringLiteral("Une menuiserie n'est pas correctement calculée : « Fenêtre 2 vantaux L 1.00 x H 1.20 m, PVC » : "
                       "il y manque le coefficient surfacique du vitrage (Ug).\r\nSaisir la valeur qui manque")))
        << b.messages.textes().first().toStdString();
    EXPECT_EQ(b.feuille.grille.ligneCourante(), R + 17);
    EXPECT_TRUE(b.fenêtre.chargée());
}

TEST(FenetreFeuilleU, OkEnregistreLaFeuilleTelleQuelle)
{
    BancFenêtre b;
    b.feuille.fixeTexte(4, ColonneU::Paroi, "Mur modifié");
    ASSERT_TRUE(b.fenêtre.Command2_Click());
    BancFeuilleU relu;
    ASSERT_TRUE(LitBibliothèqueParois(relu.feuille, b.chemin, relu.messages));
    EXPECT_EQ(relu.feuille.texte(4, ColonneU::Paroi), "Mur modifié");
    EXPECT_EQ(b.drapeaux.EtatTraitement, 1);
}

// Le drapeau `IgnoreEvénement` que le chargement lève ne survit pas à la fenêtre, qu'elle
// se cache par OK ou se ferme par sa case : laissé levé, il arrêterait chaque calcul des
// pertes avant le total de la pièce.
TEST(FenetreFeuilleU, LeDrapeauDuChargementNeSurvitPasALaFenetre)
{
    const struct {
        const char* cas;
        ModeBibliothèque mode;
        bool ok;
    } cas[] = {{"OK", ModeBibliothèque::Générale, true},
               {"case, mode général", ModeBibliothèque::Générale, false},
               {"case, mode projet", ModeBibliothèque::Projet, false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        BancFenêtre b;
        ASSERT_EQ(b.drapeaux.IgnoreEvénement, 1);
        b.feuille.ModeBibliothèqueParois = c.mode;
        EXPECT_TRUE(c.ok ? b.fenêtre.Command2_Click() : b.fenêtre.Form_QueryUnload());
        EXPECT_EQ(b.drapeaux.IgnoreEvénement, 0);
    }
}

TEST(FenetreFeuilleU, FermetureSelonLeMode)
{
    {
        // La bibliothèque du projet : chargée du projet, pas du fichier ; fermée sans
        // changement, elle ne change rien ; changée, elle va au projet ; le fichier de la
        // bibliothèque générale n'est jamais écrit.
        for (const bool ok : {false, true}) {
            SCOPED_TRACE(ok ? "OK" : "case de fermeture");
            BancFeuilleU b;
            QTemporaryDir dossier;
            const QString chemin = dossier.filePath(NomBibliothèqueParois);
            QFile::copy(QDir(DossierProgramme::donnéesLivrées()).filePath(NomBibliothèqueParois), chemin);
            const QByteArray avant = [&] {
                QFile f(chemin);
                return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
            }();
            b.passages.projet = Grille(0, FeuilleU::Colonnes, 0, 0);
            b.passages.projet.fixeLignes(8);
            b.passages.projet.fixeTexte(0, ColonneU::Paroi, QStringLiteral("Mur du projet"));
            b.passages.projet.fixeTexte(0, ColonneU::Données, QStringLiteral("Mur Ext."));
            b.feuille.ModeBibliothèqueParois = ModeBibliothèque::Projet;
            FenêtreFeuilleU fenêtre(b.feuille, b.services, chemin);
            fenêtre.Form_Load();
            EXPECT_TRUE(fenêtre.bibliothèqueProjet());
            EXPECT_EQ(b.passages.appels, QStringList{"bibliothèque projet"});
            EXPECT_EQ(b.feuille.texte(3, ColonneU::Paroi), QStringLiteral("Mur du projet"));
            EXPECT_EQ(b.feuille.texte(1, ColonneU::Paroi), QStringLiteral("Paroi"));
            EXPECT_EQ(TitreFenêtreFeuilleU(fenêtre.bibliothèqueProjet()), QStringLiteral(" Parois : Bibliothèque du projet"));
            // Un clic ne change rien.
            b.feuille.grille.fixeCellule(3, ColonneU::Composant);
            EXPECT_FALSE(fenêtre.feuilleChangée());
            EXPECT_TRUE(ok ? fenêtre.Command2_Click() : fenêtre.Form_QueryUnload());
            EXPECT_EQ(b.passages.appels, QStringList{"bibliothèque projet"});
            EXPECT_FALSE(fenêtre.chargée());
            EXPECT_EQ(b.feuille.ModeBibliothèqueParois, ModeBibliothèque::Générale);

            b.passages.appels.clear();
            b.feuille.ModeBibliothèqueParois = ModeBibliothèque::Projet;
            fenêtre.Form_Load();
            b.feuille.fixeTexte(3, ColonneU::Paroi, QStringLiteral("Mur du projet renommé"));
            EXPECT_TRUE(fenêtre.feuilleChangée());
            EXPECT_TRUE(ok ? fenêtre.Command2_Click() : fenêtre.Form_QueryUnload());
            EXPECT_EQ(b.passages.appels, (QStringList{"bibliothèque projet", "transfert"}));
            EXPECT_EQ(b.passages.transférée.texte(3, ColonneU::Paroi), QStringLiteral("Mur du projet renommé"));
            EXPECT_FALSE(fenêtre.chargée());
            EXPECT_EQ(b.feuille.lignes(), 40); // la feuille est jetée
            QFile f(chemin);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), avant);
        }
    }
    {
        // Changée, puis fermée par sa case avec « Non » à la question : rien ne va au projet,
        // la feuille est jetée.
        BancFeuilleU b;
        b.passages.projet = Grille(8, FeuilleU::Colonnes, 0, 0);
        b.passages.projet.fixeTexte(0, ColonneU::Paroi, QStringLiteral("Mur du projet"));
        b.passages.projet.fixeTexte(0, ColonneU::Données, QStringLiteral("Mur Ext."));
        b.feuille.ModeBibliothèqueParois = ModeBibliothèque::Projet;
        FenêtreFeuilleU fenêtre(b.feuille, b.services, QString());
        fenêtre.Form_Load();
        b.feuille.fixeTexte(3, ColonneU::Paroi, QStringLiteral("Mur du projet renommé"));
        b.messages.prévoit(RéponseMessage::Non);
        EXPECT_TRUE(fenêtre.Form_QueryUnload());
        EXPECT_EQ(b.messages.textes(), QStringList{QuestionChangementsGardés()});
        EXPECT_EQ(b.passages.appels, QStringList{"bibliothèque projet"});
        EXPECT_FALSE(fenêtre.chargée());
        EXPECT_EQ(b.feuille.ModeBibliothèqueParois, ModeBibliothèque::Générale);
    }
}

// La case de fermeture (et Échap) de la bibliothèque générale : sans changement, rien n'est
// demandé ni écrit ; changée, la question : « Oui » fait ce que fait OK, « Non » rend la
// feuille telle qu'elle s'est ouverte, « Annuler » la garde ouverte. La feuille fermée reste
// chargée : la prochaine ouverture la montre telle quelle.
TEST(FenetreFeuilleU, LaCaseDeLaBibliothequeGeneraleDemandeSiElleAChange)
{
    const struct {
        const char* cas;
        bool changée;
        std::optional<RéponseMessage> réponse;
        bool fermée;
        const char* nom; // le nom de la ligne 4 après
        bool écrite;
    } cas[] = {
        {"sans changement", false, std::nullopt, true, nullptr, false},
        {"Oui", true, RéponseMessage::Oui, true, "Mur renommé", true},
        {"Non", true, RéponseMessage::Non, true, nullptr, false},
        {"Annuler", true, RéponseMessage::Annuler, false, "Mur renommé", false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        BancFenêtre b;
        const QByteArray avant = b.fichier();
        const QString nomAvant = b.feuille.texte(4, ColonneU::Paroi);
        if (c.changée)
            b.feuille.fixeTexte(4, ColonneU::Paroi, "Mur renommé");
        if (c.réponse)
            b.messages.prévoit(*c.réponse);
        EXPECT_EQ(b.fenêtre.Form_QueryUnload(), c.fermée);
        EXPECT_EQ(b.messages.textes(), c.changée ? QStringList{QuestionChangementsGardés()} : QStringList());
        if (c.changée) {
            const MessageMontré& m = b.messages.montrés().first();
            EXPECT_EQ(m.boutons, BoutonsMessage::OuiNonAnnuler);
            EXPECT_EQ(m.titre, "Vestrane.");
        }
        EXPECT_EQ(b.feuille.texte(4, ColonneU::Paroi), c.nom ? QString::fromUtf8(c.nom) : nomAvant);
        EXPECT_EQ(b.fichier() != avant, c.écrite);
        EXPECT_FALSE(b.passages.appels.contains("listes projet"));
        EXPECT_TRUE(b.fenêtre.chargée());
    }
}

TEST(FenetreFeuilleU, LaCaseRefuseUneMenuiserieNonCalculeeCommeOk)
{
    // Une menuiserie « Faux » n'arrive ni au fichier ni au projet, par aucun des deux modes.
    for (const ModeBibliothèque mode : {ModeBibliothèque::Générale, ModeBibliothèque::Projet}) {
        BancFenêtre b;
        const QByteArray avant = b.fichier();
        b.feuille.ModeBibliothèqueParois = mode;
        b.feuille.fixeTexte(20, ColonneU::UJour, "Faux");
        // « Oui » à la question : comme OK, le refus.
        EXPECT_FALSE(b.fenêtre.Form_QueryUnload());
        ASSERT_EQ(b.messages.textes().size(), 2);
        EXPECT_EQ(b.messages.textes().first(), QuestionChangementsGardés());
        EXPECT_TRUE(b.messages.textes().last().startsWith("Une menuiserie n'est pas correctement calculée : "));
        EXPECT_TRUE(b.passages.appels.isEmpty());
        EXPECT_EQ(b.fichier(), avant);
        EXPECT_TRUE(b.fenêtre.chargée());
        EXPECT_EQ(b.feuille.ModeBibliothèqueParois, mode);
        EXPECT_EQ(b.feuille.texte(20, ColonneU::UJour), "Faux"); // la feuille est gardée
    }
}

// Les parois d'une feuille (leurs lignes de type), chacune avec son U ; celles du nom donné.
QList<std::pair<QString, QString>> ParoisEtU(const Grille& g)
{
    QList<std::pair<QString, QString>> parois;
    for (int r = FeuilleU::LignesFixes; r < g.lignes(); ++r)
        if (EstLibelléDébutBloc(g.texte(r, ColonneU::Composant)))
            parois.append({g.texte(r, ColonneU::Paroi), UDuBloc(g, r)});
    return parois;
}

// Deux fenêtres posées à la fin de la feuille puis laissées sans U (leur saisie jamais
// validée ; un mur posé, lui, a déjà le U de ses résistances superficielles) : ni OK ni la
// case de fermeture ne les
// mettent dans la bibliothèque générale, ni la case dans celle du projet ; toutes les
// autres parois y sont, dans leur ordre ; un message les nomme et dit ce que la feuille en
// garde : OK la cache avec elles, la case la jette.
TEST(FenetreFeuilleU, UneParoiSansUNEntreDansAucuneBibliotheque)
{
    const struct {
        const char* geste;
        ModeBibliothèque mode;
        bool ok;
        const char* bibliothèque;
        const char* suite;
    } cas[] = {
        {"OK", ModeBibliothèque::Générale, true, "la bibliothèque générale",
         "La feuille se ferme et les garde : à sa prochaine ouverture"},
        {"case, mode général", ModeBibliothèque::Générale, false, "la bibliothèque générale",
         "La feuille se ferme et les garde : à sa prochaine ouverture"},
        {"case, mode projet", ModeBibliothèque::Projet, false, "la bibliothèque du projet",
         "La feuille fermée ne les garde pas"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.geste);
        BancFenêtre b;
        const auto livrées = ParoisEtU(b.feuille.grille);
        ASSERT_GT(livrées.size(), 12);
        b.poseBloc(LigneNouveauBloc(b.feuille), TypeParoi::FenêtrePorte);
        b.poseBloc(LigneNouveauBloc(b.feuille), TypeParoi::FenêtrePorte);
        const auto avecNouvelles = ParoisEtU(b.feuille.grille);
        ASSERT_EQ(avecNouvelles.size(), livrées.size() + 2);
        EXPECT_EQ(avecNouvelles.mid(livrées.size()),
                  (QList<std::pair<QString, QString>>(2, {"Fen. Porte et Porte-fen.", ""})));
        b.messages.vide();
        b.feuille.ModeBibliothèqueParois = c.mode;
        EXPECT_TRUE(c.ok ? b.fenêtre.Command2_Click() : b.fenêtre.Form_QueryUnload());

        Grille gardée = b.passages.transférée;
        if (c.mode == ModeBibliothèque::Générale) {
            BancFeuilleU relu;
            ASSERT_TRUE(LitBibliothèqueParois(relu.feuille, b.chemin, relu.messages));
            gardée = relu.feuille.grille;
        }
        EXPECT_EQ(ParoisEtU(gardée), livrées);
        // La case, la feuille changée : la question d'abord (« Oui »).
        const bool gardéeParLaFeuille = c.ok || c.mode == ModeBibliothèque::Générale;
        ASSERT_EQ(b.messages.montrés().size(), c.ok ? 1 : 2);
        if (!c.ok) {
            EXPECT_EQ(b.messages.montrés().front().texte, QuestionChangementsGardés());
        }
        const MessageMontré& m = b.messages.montrés().back();
        EXPECT_EQ(m.texte, QStringLiteral("Ces parois n'ont pas leur coefficient U calculé : elles ne sont pas mises "
                                          "dans %1, où elles ne compteraient dans aucune perte de chaleur.\r\n« Fen. "
                                          "Porte et Porte-fen. »\r\n« Fen. Porte et Porte-fen. »\r\n")
                               .arg(QString::fromUtf8(c.bibliothèque))
                               + QString::fromUtf8(c.suite)
                               + (gardéeParLaFeuille ? QStringLiteral(", saisir leurs valeurs jusqu'à ce que la colonne « U jour » "
                                                           "montre leur U, puis « OK ».")
                                       : QStringLiteral(" : pour les avoir, les poser de nouveau et saisir leurs "
                                                        "valeurs jusqu'à ce que la colonne « U jour » montre leur U.")));
        EXPECT_EQ(m.icône, IcôneMessage::Exclamation);
        EXPECT_EQ(m.titre, "Vestrane.");
        if (gardéeParLaFeuille) {
            EXPECT_EQ(ParoisEtU(b.feuille.grille), avecNouvelles) << "la feuille cachée les garde";
        }
    }
}

TEST(FenetreFeuilleU, ChaqueAffichageRendLaFeuilleActive)
{
    BancFenêtre b;
    b.feuille.IndexFeuilleActive = 3; // une autre fenêtre l'a changé pendant que la feuille était cachée
    b.fenêtre.Form_Activate();
    EXPECT_EQ(b.feuille.IndexFeuilleActive, 1);
}

TEST(FenetreFeuilleU, EnregistrementImpossibleGardeLaFenetreOuverte)
{
    BancFenêtre b;
    QFile::remove(b.chemin);
    ASSERT_TRUE(QDir(b.dossier.path()).mkdir(NomBibliothèqueParois)); // le fichier est un dossier
    b.feuille.fixeTexte(4, ColonneU::Paroi, "Travail en cours");
    EXPECT_FALSE(b.fenêtre.Command2_Click());
    EXPECT_EQ(b.messages.montrés().size(), 1);
    // La case, « Oui » à la question : le même échec.
    EXPECT_FALSE(b.fenêtre.Form_QueryUnload());
    EXPECT_EQ(b.messages.montrés().size(), 3);
    EXPECT_TRUE(b.passages.appels.isEmpty()); // les listes du projet ne sont pas touchées
    EXPECT_TRUE(b.fenêtre.chargée());
    EXPECT_EQ(b.feuille.texte(4, ColonneU::Paroi), "Travail en cours");
}

TEST(FenetreFeuilleU, BoutonsDuPave)
{
    BancFenêtre b;
    b.fenêtre.Command1_Click(3);
    ASSERT_EQ(b.messages.montrés().size(), 1);
    const MessageMontré& m = b.messages.montrés().first();
    EXPECT_EQ(m.texte, "Voir la vidéo BIBLIOTHEQUE depuis la feuille précédente, de détermination des coefficients "
                       "de transmission thermique des parois.");
    EXPECT_EQ(m.icône, IcôneMessage::Information);
    EXPECT_EQ(m.titre, "Vestrane");

    const int lignes = b.feuille.lignes();
    b.clic(4, ColonneU::Composant);
    EXPECT_EQ(b.fenêtre.Command1_Click(0), ToucheDifférée::Aucune);
    EXPECT_EQ(b.feuille.lignes(), lignes + 1);
    EXPECT_TRUE(b.feuille.texte(4, ColonneU::Composant).isEmpty());
    EXPECT_EQ(b.drapeaux.IgnoreEvénement, 0);

    // Suppression : la ligne insérée repart, puis Échap pour la grille.
    b.clic(4, ColonneU::Composant);
    EXPECT_EQ(b.fenêtre.Command1_Click(1), ToucheDifférée::Échap);
    EXPECT_EQ(b.feuille.lignes(), lignes);
    EXPECT_FALSE(b.feuille.texte(4, ColonneU::Composant).isEmpty());

    // OK et la case ferment le catalogue des composants.
    ASSERT_TRUE(b.fenêtre.Command2_Click());
    EXPECT_EQ(b.passages.fermeturesComposants, 1);
    ASSERT_TRUE(b.fenêtre.Form_QueryUnload());
    EXPECT_EQ(b.passages.fermeturesComposants, 2);
}

} // namespace
