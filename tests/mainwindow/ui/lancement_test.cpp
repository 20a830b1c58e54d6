// Le lancement du programme comme `main` le fait (`Frm_Principale::lance`), avec un dessin
// sur la ligne de commande, les vrais messages du programme : un dessin abîmé ou absent, ou
// une sauvegarde automatique d'une version précédente, dit son message par-dessus la fenêtre
// principale déjà à l'écran, et ce que l'on a à sa place (un nouveau dessin, vide : aucun
// dessin n'était en cours), puis le programme continue sur ce dessin vide ; un dessin
// lisible, ou une sauvegarde automatique d'aujourd'hui, s'ouvre sans message.

#include "../dossier_essai.h"
#include "../doublures.h"
#include "mene_dialogues.h"

#include "commun/impression_qt.h"
#include "core/ui/messages_qt.h"
#include "mainwindow/commandes_dessin.h"
#include "mainwindow/etude.h"
#include "mainwindow/fichier_dessin.h"
#include "mainwindow/ui/frm_principale.h"

#include <QFileInfo>
#include <QMessageBox>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

// Une sauvegarde automatique des versions précédentes : l'objet choisi sur une ligne après
// le zoom, ce qui décale tout le reste.
QByteArray AncienneSauvegarde(const Etude& e)
{
    const QByteArray dessin = ÉcritFichierDessin(e);
    const qsizetype fin = dessin.indexOf("\r\n") + 2;
    return dessin.left(fin) + "0\r\n" + dessin.mid(fin);
}

struct MessageVu {
    QString texte;
    bool surLaFenêtre = false;   // la fenêtre principale est son parent
    bool fenêtreÀLÉcran = false; // montrée et exposée
};

} // namespace

TEST(Lancement, DessinDeLaLigneDeCommande)
{
    struct Cas {
        const char* quoi;
        QByteArray contenu; // vide : pas de fichier
        int objets;         // objets du plan après le lancement
        bool message;       // un message est montré
        QString début = QStringLiteral("Erreur constatée");
        QString fichier = QStringLiteral("mes plans/maison.vec");
    };
    Etude source;
    DessineUnMur(source.plan, 500);
    const QList<Cas> cas = {
        {"abîmé", QByteArrayLiteral("\"Ceci n'est pas un dessin\"\r\n12,abc\r\n"), 0, true},
        {"absent", {}, 0, true},
        // Une sauvegarde d'une version précédente, l'objet choisi sur une ligne après le zoom.
        {"une ancienne sauvegarde automatique", AncienneSauvegarde(source), 0, true,
         QStringLiteral("Le fichier « maison.vec » est une sauvegarde automatique du dessin"),
         QStringLiteral("Dessin sauvegarde automatique/maison.vec")},
        // Une sauvegarde d'aujourd'hui : un dessin, qui s'ouvre.
        {"la sauvegarde automatique", ÉcritFichierDessin(source), 1, false, {},
         QStringLiteral("Dessin sauvegarde automatique/maison.vec")},
        {"lisible", ÉcritFichierDessin(source), 1, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        DossierEssai dossier;
        // Pas de fenêtre d'accueil.
        QByteArray ini = dossier.lit(QStringLiteral("Dideveraviva.ini"));
        ini.chop(QByteArray("0\r\n").size());
        dossier.écritOctets(QStringLiteral("Dideveraviva.ini"), ini + "4\r\n");
        const QString chemin = dossier.chemin(c.fichier);
        if (!c.contenu.isEmpty()) {
            ASSERT_TRUE(QDir().mkpath(QFileInfo(chemin).absolutePath()));
            dossier.écritOctets(c.fichier, c.contenu);
        }

        Etude étude;
        MessagesQt messages;
        Frm_Principale fenêtre(étude, messages);
        messages.fixeParent(&fenêtre);
        FichierDessinEssai fichier(fenêtre.logique());
        QList<MessageVu> vus;
        MèneDialogues dialogues;
        dialogues.autre = [&](QWidget& modale) {
            auto* boîte = qobject_cast<QMessageBox*>(&modale);
            if (!boîte)
                return false;
            vus << MessageVu{boîte->text(), boîte->parentWidget() == &fenêtre,
                             fenêtre.isVisible() && fenêtre.windowHandle() && fenêtre.windowHandle()->isExposed()};
            boîte->accept();
            return true;
        };

        fenêtre.lance(QStringLiteral("\"%1\"").arg(chemin));
        // Le dessin s'ouvre quand la fenêtre s'est peinte.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !fenêtre.dessinEnAttente(); }));
        QApplication::processEvents();

        EXPECT_TRUE(fenêtre.isVisible());
        EXPECT_EQ(étude.plan.nombreObjets(), c.objets);
        ASSERT_EQ(vus.size(), c.message ? 1 : 0);
        if (c.message) {
            EXPECT_TRUE(vus.front().texte.startsWith(c.début)) << vus.front().texte.toStdString();
            // Aucun dessin n'était en cours : le message dit le dessin neuf que l'on a.
            EXPECT_TRUE(vus.front().texte.contains(QStringLiteral("Ombrelis s'ouvre sur un nouveau dessin, vide.")))
                << vus.front().texte.toStdString();
            EXPECT_FALSE(vus.front().texte.contains(QStringLiteral("Le dessin en cours est gardé")));
            EXPECT_TRUE(vus.front().surLaFenêtre);
            EXPECT_TRUE(vus.front().fenêtreÀLÉcran);
        } else {
            EXPECT_EQ(fenêtre.windowTitle(), chemin);
        }
        // Le dessin ouvert, ou le dessin vide, n'est pas tenu pour modifié.
        EXPECT_FALSE(fenêtre.logique().dessinModifié());
    }
}
