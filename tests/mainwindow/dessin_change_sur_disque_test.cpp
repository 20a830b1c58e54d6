// « Enregistrer » sur un dessin qu'un autre programme a changé sur le disque depuis que
// celui-ci l'a lu ou écrit : la question (« Remplacer », « Enregistrer sous… », « Annuler »),
// chaque réponse ; ce qui n'est pas un changement (le fichier touché, retiré) ne la pose pas.

#include "etude_exemple.h"

#include "core/messages.h"
#include "mainwindow/commandes_dessin.h"
#include "mainwindow/dessin_sur_disque.h"
#include "mainwindow/fichier_dessin.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace essai_dessin_change_sur_disque {

using namespace exemple;

namespace {

struct Banc {
    Etude étude = ÉtudeComplète();
    MessagesScriptés messages;
    DialoguesScriptés dialogues;
    FenêtreNotée fenêtre;
    CommandesDessin commandes{étude, messages, dialogues, fenêtre};
};

// Ce qu'un autre programme fait aux fichiers du dessin pendant que celui-ci l'a ouvert.
enum class Autre { Rien, Touche, RéécritLeDessin, RéécritLeRésumé, RéécritLesDeux, RetireLeDessin, CréeLeRésumé };
// Ce que tient un fichier : le dessin tel qu'il a été ouvert, celui de ce programme ensuite,
// celui de l'autre.
enum class Contenu { Ouvert, Nôtre, LeSien };

void Fait(Autre autre, const QString& dessin, const QString& résumé, const QByteArray& siens)
{
    switch (autre) {
    case Autre::Rien:
        break;
    case Autre::Touche: {
        // La date change, pas les octets.
        QFile f(dessin);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(120), QFileDevice::FileModificationTime));
        break;
    }
    case Autre::RéécritLeDessin:
        ASSERT_TRUE(EnregistreFichier(dessin, siens));
        break;
    case Autre::RéécritLesDeux:
        ASSERT_TRUE(EnregistreFichier(dessin, siens));
        [[fallthrough]];
    case Autre::RéécritLeRésumé:
    case Autre::CréeLeRésumé:
        ASSERT_TRUE(EnregistreFichier(résumé, "\"Séjour\"\r\n\"19\"\r\n\"1250\"\r\n"));
        break;
    case Autre::RetireLeDessin:
        ASSERT_TRUE(QFile::remove(dessin));
        break;
    }
}

} // namespace

TEST(DessinChangéSurLeDisque, QuestionAvantDÉcraserLeTravailDUnAutre)
{
    DossierProgrammeTemporaire dossier;
    const QString dessin = dossier.chemin(QStringLiteral("Dossiers/Maison Dupont-Lefèvre, étage.vec"));
    const QString résumé = dossier.chemin(QStringLiteral("Dossiers/Maison Dupont-Lefèvre, étage.Pc1"));
    const QString autreNom = dossier.chemin(QStringLiteral("Dossiers/Maison Dupont-Lefèvre, étage 2.vec"));
    // Le dessin de l'autre programme : le même, une pièce de moins.
    Etude autreÉtude = ÉtudeComplète();
    autreÉtude.plan.supprime(1);
    const QByteArray siens = ÉcritFichierDessin(autreÉtude);

    struct Cas {
        const char* nom;
        Autre autre;
        bool résuméAvant;          // le résumé existe quand le dessin est ouvert
        bool question;
        RéponseMessage réponse;    // à la question
        QString dialogue;          // la réponse du dialogue « Enregistrer sous… » (vide : renonce)
        IssueCommandeDessin issue;
        Contenu dessinAprès;       // ce que le fichier du dessin tient ensuite
        QString nomCourant;        // après la commande (vide : le dessin ouvert)
    };
    const Cas cas[] = {
        {"rien n'a changé", Autre::Rien, true, false, {}, {}, IssueCommandeDessin::Faite, Contenu::Nôtre, {}},
        {"touché, mêmes octets", Autre::Touche, true, false, {}, {}, IssueCommandeDessin::Faite, Contenu::Nôtre, {}},
        {"retiré : rien à perdre", Autre::RetireLeDessin, true, false, {}, {}, IssueCommandeDessin::Faite,
         Contenu::Nôtre, {}},
        {"réécrit, « Annuler »", Autre::RéécritLeDessin, true, true, RéponseMessage::Annuler, {},
         IssueCommandeDessin::Annulée, Contenu::LeSien, {}},
        {"réécrit, « Remplacer »", Autre::RéécritLeDessin, true, true, RéponseMessage::Oui, {},
         IssueCommandeDessin::Faite, Contenu::Nôtre, {}},
        {"réécrit, « Enregistrer sous… »", Autre::RéécritLeDessin, true, true, RéponseMessage::Non, autreNom,
         IssueCommandeDessin::Faite, Contenu::LeSien, autreNom},
        {"réécrit, « Enregistrer sous… » puis renonce", Autre::RéécritLeDessin, true, true, RéponseMessage::Non, {},
         IssueCommandeDessin::Annulée, Contenu::LeSien, {}},
        {"résumé seul réécrit", Autre::RéécritLeRésumé, true, true, RéponseMessage::Annuler, {},
         IssueCommandeDessin::Annulée, Contenu::Ouvert, {}},
        {"dessin et résumé réécrits", Autre::RéécritLesDeux, true, true, RéponseMessage::Annuler, {},
         IssueCommandeDessin::Annulée, Contenu::LeSien, {}},
        {"résumé apparu", Autre::CréeLeRésumé, false, true, RéponseMessage::Annuler, {}, IssueCommandeDessin::Annulée,
         Contenu::Ouvert, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        QFile::remove(autreNom);
        QFile::remove(résumé);
        Banc b;
        const QByteArray ouvert = ÉcritFichierDessin(b.étude);
        ASSERT_TRUE(EnregistreFichier(dessin, ouvert));
        if (c.résuméAvant) {
            ASSERT_TRUE(EnregistreFichier(résumé, ÉcritRésuméPièces(b.étude.plan)));
        }
        ASSERT_EQ(b.commandes.ouvrir(dessin), IssueCommandeDessin::Faite);
        b.messages.vide();
        // Ce programme change son dessin ; l'autre fait ce qu'il fait.
        b.étude.plan.supprime(2);
        const QByteArray nôtres = ÉcritFichierDessin(b.étude);
        Fait(c.autre, dessin, résumé, siens);
        const QByteArray résuméAvantCommande = Octets(résumé);

        if (c.question) {
            b.messages.prévoit(c.réponse);
            if (c.réponse == RéponseMessage::Non)
                b.dialogues.prévoit(c.dialogue);
        }
        EXPECT_EQ(b.commandes.enregistrer(), c.issue);
        ASSERT_EQ(b.messages.montrés().size(), c.question ? 1 : 0) << b.messages.textes().join(u'\n').toStdString();
        if (c.question) {
            const MessageMontré& m = b.messages.montrés().front();
            // La question nomme ce qui a changé : le résumé seul n'est pas dit « le dessin ».
            const QString dossierDessin = QDir::toNativeSeparators(dossier.chemin(QStringLiteral("Dossiers")));
            const bool résuméSeul = c.autre == Autre::RéécritLeRésumé || c.autre == Autre::CréeLeRésumé;
            EXPECT_EQ(m.texte,
                      résuméSeul ? TextesDessin::RésuméChangéSurLeDisque.arg(
                                       QStringLiteral("Maison Dupont-Lefèvre, étage.Pc1"),
                                       QStringLiteral("Maison Dupont-Lefèvre, étage.vec"), dossierDessin)
                      : c.autre == Autre::RéécritLesDeux
                          ? TextesDessin::DessinEtRésuméChangésSurLeDisque.arg(
                                QStringLiteral("Maison Dupont-Lefèvre, étage.vec"),
                                QStringLiteral("Maison Dupont-Lefèvre, étage.Pc1"), dossierDessin)
                          : TextesDessin::DessinChangéSurLeDisque.arg(QStringLiteral("Maison Dupont-Lefèvre, étage.vec"),
                                                                      dossierDessin));
            EXPECT_TRUE(m.texte.startsWith(résuméSeul ? QStringLiteral("Le résumé des pièces « Maison Dupont-Lefèvre, "
                                                                       "étage.Pc1 » du dessin")
                                                      : QStringLiteral("Le dessin « Maison Dupont-Lefèvre, étage.vec »")));
            EXPECT_EQ(m.boutons, BoutonsMessage::RemplacerEnregistrerSousAnnuler);
            EXPECT_EQ(m.icône, IcôneMessage::Exclamation);
        }
        EXPECT_EQ(b.dialogues.nombreDeQuestions(), c.réponse == RéponseMessage::Non && c.question ? 1 : 0);
        EXPECT_EQ(Octets(dessin), c.dessinAprès == Contenu::Nôtre   ? nôtres
                                  : c.dessinAprès == Contenu::LeSien ? siens
                                                                     : ouvert);
        if (c.dessinAprès != Contenu::Nôtre) {
            EXPECT_EQ(Octets(résumé), résuméAvantCommande); // rien n'a été écrit à côté
        }
        EXPECT_EQ(QFileInfo::exists(autreNom), c.nomCourant == autreNom);
        if (c.nomCourant == autreNom) {
            EXPECT_EQ(Octets(autreNom), nôtres);
        }
        EXPECT_EQ(b.commandes.NomFichierCourant(), c.nomCourant.isEmpty() ? dessin : c.nomCourant);

        // L'enregistrement suivant ne demande plus rien quand ce programme a écrit le fichier
        // en dernier ; il demande encore quand il a renoncé.
        b.messages.vide();
        b.messages.prévoit(RéponseMessage::Annuler);
        b.commandes.enregistrer();
        EXPECT_EQ(b.messages.montrés().size(), c.issue == IssueCommandeDessin::Faite ? 0 : 1);
    }
}

// Sans personne pour répondre, la question reçoit « Annuler » : rien n'est écrasé.
TEST(DessinChangéSurLeDisque, SansRéponseRienNEstÉcrasé)
{
    DossierProgrammeTemporaire dossier;
    const QString dessin = dossier.chemin(QStringLiteral("Maison.vec"));
    Banc b;
    ASSERT_TRUE(EnregistreFichier(dessin, ÉcritFichierDessin(b.étude)));
    ASSERT_EQ(b.commandes.ouvrir(dessin), IssueCommandeDessin::Faite);
    ASSERT_TRUE(EnregistreFichier(dessin, "autre"));
    EXPECT_EQ(b.commandes.enregistrer(), IssueCommandeDessin::Annulée);
    EXPECT_EQ(Octets(dessin), QByteArray("autre"));
    MessagesMuets muets;
    EXPECT_EQ(muets.affiche(QString(), BoutonsMessage::RemplacerEnregistrerSousAnnuler, IcôneMessage::Exclamation,
                            QString()),
              RéponseMessage::Annuler);
}

} // namespace essai_dessin_change_sur_disque
