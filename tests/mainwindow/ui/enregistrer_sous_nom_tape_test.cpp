// « Enregistrer sous » dans la vraie fenêtre principale, avec la vraie boîte des fichiers de
// Qt (`DemandeFichierQt`), menée comme une personne la mène : le nom tapé lettre à lettre dans
// sa boîte du nom, puis Entrée ou un clic sur son bouton « Enregistrer » ; chaque question et
// chaque refus lus dans la boîte de message qui s'ouvre au-dessus d'elle, et « Oui » ou « Non »
// cliqué. La maison est tracée comme on la trace (les murs extérieurs d'une seule chaîne, la
// cloison ensuite), enregistrée sous deux noms d'études, puis changée.
// - Le nom tapé est celui du fichier : « Jules Ferry » tapé sans « .vec » quand « Jules
//   Ferry.vec » existe pose la question, comme avec « .vec » ; « Non » laisse l'étude telle
//   qu'elle était, octet pour octet, son résumé des pièces aussi, et la boîte ouverte sur le
//   nom tapé ; « Oui » la remplace par le dessin en cours.
// - Un nom qui tient des guillemets droits (`École "Jules Ferry" – l'annexe`, `Variante
//   "Maison Lefèvre – R+1"`) n'est plus coupé à sa partie entre guillemets : il est le nom du
//   fichier, tel qu'il est tapé, et l'étude qui porte ce morceau de nom reste entière ; tapé
//   de nouveau, il pose la question. « : » et « / » vers un dossier qui n'existe pas sont
//   refusés, nommés.
// - Un long nom français, apostrophes et tirets compris, est enregistré tel qu'il est tapé,
//   « .vec » ajouté, sans question.

#include "boite_enregistrement_essai.h"
#include "fenetre_canevas_essai.h"
#include "mene_dialogues.h"
#include "murs_exterieurs_essai.h"

#include "editor/barre_outils.h"
#include "mainwindow/commandes_dessin.h"
#include "mainwindow/fichier_dessin.h"
#include "mainwindow/nom_dessin_tape.h"
#include "mainwindow/ui/dialogue_fichier_qt.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace essai_enregistrer_sous_nom_tape {

namespace {

using BoîteEnregistrement::Fichiers;
using BoîteEnregistrement::Saisie;

// Un « Enregistrer sous » : ses saisies, puis la boîte fermée par Échap si elle est encore
// ouverte, et ce qui doit être sur le disque après lui.
struct EnregistrerSous {
    const char* quoi;
    QList<Saisie> saisies;
    // Pour chaque saisie : les messages attendus et si la boîte reste ouverte après elle.
    QList<QStringList> messagesAttendus;
    // Le fichier écrit, chemin relatif au dossier des dessins (vide : aucun).
    QString écrit;
};

// La cloison à `x`, du haut en bas de la maison ; son dialogue validé.
void TraceLaCloison(FenêtreCanevasEssai& f, MèneDialogues& dialogues, double x)
{
    dialogues.murs << [](Frm_ParoiExtSelection& d) { QTest::mouseClick(d.valider(), Qt::LeftButton); };
    f.fenêtre.boutonBarre(BoutonBarre::Cloison)->click();
    f.clic(x, 0);
    f.clic(x, 800);
    f.clic(x, 800, Qt::RightButton);
    f.touche(Qt::Key_Escape);
}

const QString Titre = QStringLiteral("Vestrane");

QString Refus(const QString& nom, const QString& caractère, const QString& raison, const QString& exemple)
{
    return Titre + QStringLiteral(" | Le nom « %1 » tient le caractère %2, qu'un nom de dessin ne peut pas tenir, et "
                                  "rien n'est enregistré. %3\n\nTaper un autre nom, par exemple « %4 ».")
                       .arg(nom, caractère, raison, exemple);
}

} // namespace

TEST(EnregistrerSousNomTapé, LeNomTapéEstCeluiDuFichierEtRienNEstRemplacéSansLaQuestion)
{
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    TraceLesMursExtérieurs(f, dialogues);
    DemandeFichierQt dialoguesQt(&f.fenêtre);
    FichierDessinEssai fichier(f.fenêtre.logique(), dialoguesQt);
    const QString dossiers = f.dossier.chemin(QStringLiteral("Dossiers"));
    ASSERT_TRUE(QDir().mkpath(dossiers));
    const QString dans = QDir::toNativeSeparators(dossiers);

    // La boîte des fichiers menée par les saisies prévues ; chaque boîte de message lue, puis
    // le bouton de la réponse prévue cliqué (OK pour un refus).
    BoîteEnregistrement::Menée menée(dialogues);
    QList<Saisie>& àFaire = menée.àFaire;
    QList<BoîteEnregistrement::Vu>& vus = menée.vus;

    const auto enregistreSous = [&](const EnregistrerSous& e) {
        SCOPED_TRACE(e.quoi);
        àFaire = e.saisies;
        vus.clear();
        const QString avantNom = f.fenêtre.logique().état.NomFichierCourant;
        // Ce que tient le disque avant : chaque fichier et ses octets.
        QMap<QString, QByteArray> avant;
        for (const QString& n : Fichiers(dossiers))
            avant[n] = f.dossier.lit(QStringLiteral("Dossiers/") + n);
        QTest::mouseClick(f.fenêtre.boutonFichier(BoutonFichier::EnregistrerSous), Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_TRUE(àFaire.isEmpty()) << "la boîte s'est fermée avant la fin des saisies";
        ASSERT_EQ(vus.size(), e.messagesAttendus.size());
        for (int i = 0; i < vus.size(); ++i) {
            SCOPED_TRACE(e.saisies[i].tapé.toStdString());
            EXPECT_EQ(vus[i].messages, e.messagesAttendus[i]);
            // La boîte reste ouverte après un refus ou « Non », sur le nom tapé.
            const bool resteOuverte = i + 1 < vus.size() || e.écrit.isEmpty();
            EXPECT_EQ(vus[i].boîteOuverte, resteOuverte);
            if (resteOuverte) {
                EXPECT_EQ(vus[i].nomMontré, e.saisies[i].tapé);
            }
        }
        QStringList attendus = avant.keys();
        if (!e.écrit.isEmpty()) {
            const QString résumé = e.écrit.chopped(3) + QStringLiteral("Pc1");
            attendus << e.écrit << résumé;
            attendus.removeDuplicates();
            attendus.sort();
            EXPECT_EQ(f.dossier.lit(QStringLiteral("Dossiers/") + e.écrit).toStdString(),
                      ÉcritFichierDessin(f.étude).toStdString());
            EXPECT_EQ(f.dossier.lit(QStringLiteral("Dossiers/") + résumé).toStdString(),
                      ÉcritRésuméPièces(f.étude.plan).toStdString());
            EXPECT_EQ(f.fenêtre.logique().état.NomFichierCourant, dossiers + u'/' + e.écrit);
            EXPECT_EQ(f.fenêtre.windowTitle(), dossiers + u'/' + e.écrit);
        } else {
            EXPECT_EQ(f.fenêtre.logique().état.NomFichierCourant, avantNom);
        }
        EXPECT_EQ(Fichiers(dossiers), attendus);
        // Ce qui n'est pas le fichier écrit garde chacun de ses octets.
        for (auto i = avant.cbegin(); i != avant.cend(); ++i) {
            if (e.écrit.isEmpty() || (i.key() != e.écrit && i.key() != e.écrit.chopped(3) + QStringLiteral("Pc1"))) {
                EXPECT_TRUE(f.dossier.lit(QStringLiteral("Dossiers/") + i.key()) == i.value())
                    << i.key().toStdString() << " a changé";
            }
        }
    };

    using R = QMessageBox::ButtonRole;
    const QString jules = QStringLiteral("Jules Ferry.vec");
    const QString lefèvre = QStringLiteral("Maison Lefèvre – R+1.vec");
    const auto question = [&](const QString& fichier) {
        return QStringList{Titre + QStringLiteral(" | ") + TextesDessin::RemplacerDessin.arg(fichier, dans)};
    };

    // Deux études enregistrées de la maison telle qu'elle est tracée, chacune sous un nom neuf.
    enregistreSous({"« Jules Ferry », un nom neuf", {{QStringLiteral("Jules Ferry")}}, {{}}, jules});
    enregistreSous({"« Maison Lefèvre – R+1 », un nom neuf, par le bouton",
                    {{QStringLiteral("Maison Lefèvre – R+1"), true}},
                    {{}},
                    lefèvre});
    const QByteArray julesAvant = f.dossier.lit(QStringLiteral("Dossiers/") + jules);
    ASSERT_GT(julesAvant.size(), 1000);

    // La maison change : une cloison.
    TraceLaCloison(f, dialogues, 600);
    ASSERT_EQ(f.étude.plan.nombreObjets(), 5);
    ASSERT_NE(ÉcritFichierDessin(f.étude), julesAvant);

    // Les noms d'études qui existent, tapés avec ou sans « .vec », et ceux qui en tiennent un
    // entre guillemets : rien n'est remplacé.
    enregistreSous({"des noms d'études qui existent, « Non » à chaque question, et des noms refusés",
                    {
                        {QStringLiteral("Jules Ferry"), false, R::NoRole},
                        {QStringLiteral("Jules Ferry.vec"), false, R::NoRole},
                        {QStringLiteral("Maison Lefèvre – R+1"), true, R::NoRole},
                        {QStringLiteral("Maison Dupont : R+1")},
                        {QStringLiteral("Lot 3/Maison Dupont")},
                    },
                    {
                        question(jules),
                        question(jules),
                        question(lefèvre),
                        {Refus(QStringLiteral("Maison Dupont : R+1"), QStringLiteral("« : » (U+003A)"),
                               QStringLiteral("La sauvegarde automatique du dessin, qui porte son nom, ne peut tenir "
                                              "ni « : » ni un caractère de contrôle : elle se ferait sous "
                                              "« Dessin.vec », mêlée à celle des dessins sans nom."),
                               QStringLiteral("Maison Dupont - R+1"))},
                        {Titre + QStringLiteral(" | ")
                         + TextesDessin::DossierAbsent.arg(QStringLiteral("Lot 3"), QStringLiteral("Lot 3-Maison Dupont"))},
                    },
                    {}});
    EXPECT_TRUE(f.dossier.lit(QStringLiteral("Dossiers/") + jules) == julesAvant);

    // Des noms qui tiennent des guillemets : chacun est le nom de son fichier, tel qu'il est
    // tapé ; « Jules Ferry.vec » et « Maison Lefèvre – R+1.vec » gardent leurs octets. Tapé de
    // nouveau, le nom pose la question.
    const QString annexe = QStringLiteral("École \"Jules Ferry\" – l'annexe.vec");
    const QString variante = QStringLiteral("Variante \"Maison Lefèvre – R+1\".vec");
    enregistreSous({"un nom à guillemets, tapé", {{QStringLiteral("École \"Jules Ferry\" – l'annexe")}}, {{}}, annexe});
    enregistreSous({"un autre nom à guillemets, par le bouton",
                    {{QStringLiteral("Variante \"Maison Lefèvre – R+1\""), true}},
                    {{}},
                    variante});
    enregistreSous({"un nom à guillemets qui existe, « Non »",
                    {{QStringLiteral("École \"Jules Ferry\" – l'annexe"), false, R::NoRole}},
                    {question(annexe)},
                    {}});
    EXPECT_TRUE(f.dossier.lit(QStringLiteral("Dossiers/") + jules) == julesAvant);

    // « Oui » : l'étude est remplacée par le dessin en cours.
    enregistreSous({"« Jules Ferry » tapé sans « .vec », « Oui »",
                    {{QStringLiteral("Jules Ferry"), false, R::YesRole}},
                    {question(jules)},
                    jules});

    // Un long nom français, apostrophes, tirets et accents compris, tel qu'il est tapé.
    enregistreSous({"un long nom français",
                    {{QStringLiteral("École Jules Ferry – l'annexe, extension R+1 côté cour (variante n° 2)"), true}},
                    {{}},
                    QStringLiteral("École Jules Ferry – l'annexe, extension R+1 côté cour (variante n° 2).vec")});
    EXPECT_EQ(menée.messagesHorsBoîte, 0);
    EXPECT_TRUE(f.messages.montrés().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'|').toStdString();
}

} // namespace essai_enregistrer_sous_nom_tape
