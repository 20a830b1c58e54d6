// La perte que chaque pièce garde après une commande qui change le plan, dans la vraie
// fenêtre principale, la boucle des événements et la minuterie tournant : dans les données
// de la pièce, dans la grille des propriétés après un clic en elle, et dans les fichiers
// enregistrés, c'est celle qu'un recalcul de toutes les pièces donne au plan tel qu'il est.
//
// La maison de 10 m × 6 m à Grenoble (maison_grenoble_essai.h), tracée une fois comme on la
// trace, est rouverte pour chaque cas : les murs 1 à 4, la cloison 5, le séjour 6, la
// chambre 7.

#include "fenetre_canevas_essai.h"
#include "maison_grenoble_essai.h"
#include "grille_proprietes_essai.h"
#include "mene_dialogues.h"
#include "parois_livrees_essai.h"
#include "site_essai.h"

#include "core/cp1252.h"
#include "core/enregistrements.h"
#include "core/genres_objets.h"
#include "core/messages.h"
#include "editor/barre_outils.h"
#include "identification/recalcul_pieces.h"
#include "mainwindow/fichier_dessin.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace essai_pertes_apres_commande {

using namespace ParoisLivrées;
using namespace MaisonDeGrenoble;

namespace {




// Le résumé « .Pc1 » attendu : nom, température et perte (sans espace) de chaque pièce.
QString Résumé(const QStringList& pertes)
{
    const QStringList noms = {QStringLiteral("Séjour"), QStringLiteral("Chambre")};
    const QStringList températures = {QStringLiteral("20"), QStringLiteral("18")};
    QString r;
    for (int i = 0; i < pertes.size(); ++i) {
        QString w = pertes[i];
        w.remove(QChar(0x00A0));
        r += QStringLiteral("\"%1\"\r\n\"%2\"\r\n\"%3\"\r\n").arg(noms.value(i), températures.value(i), w);
    }
    return r;
}



// La maison rouverte comme un dessin de la ligne de commande, pour un cas.
struct MaisonRouverte {
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    explicit MaisonRouverte(const QByteArray& dessin = Maison().dessin)
        : f({}, dessin)
    {
    }
};

// Un clic sur l'objet au point, puis Suppr et « Oui » à la question.
void Efface(FenêtreCanevasEssai& f, QPointF p)
{
    f.clic(p.x(), p.y());
    f.messages.prévoit(RéponseMessage::Oui);
    f.touche(Qt::Key_Delete);
}

// Une commande de modification : le bouton, l'objet pris au premier point, puis un clic à
// chacun des points suivants.
void Modifie(FenêtreCanevasEssai& f, BoutonBarre commande, const QList<QPointF>& clics)
{
    QToolButton* bouton = f.fenêtre.boutonBarre(commande);
    ASSERT_TRUE(bouton->isEnabled());
    bouton->click();
    for (const QPointF& p : clics)
        f.clic(p.x(), p.y());
}

// La perte que chaque pièce garde est celle du recalcul, dans ses données et dans la
// grille des propriétés.
void AttendsPertesRecalculées(FenêtreCanevasEssai& f, const QStringList& recalculées)
{
    EXPECT_EQ(PertesGardées(f.étude.plan), recalculées);
    EXPECT_EQ(PertesMontrées(f), recalculées);
}

} // namespace

// Chaque commande qui change le plan : juste après, sans rien rouvrir, chaque pièce garde
// et montre la perte qu'un recalcul de toutes les pièces donne au plan tel qu'il est.
TEST(PertesAprèsCommande, ChaqueCommandeLaisseLesPertesDUnRecalcul)
{
    const Enregistrée& maison = Maison();
    ASSERT_EQ(maison.pertes.size(), 2);
    ASSERT_EQ(maison.pertes[0].size(), 5) << maison.pertes[0].toStdString(); // quatre chiffres
    const Types& t = maison.types;
    enum class Pertes { Changent, RedeviennentCellesDAvant };
    struct Cas {
        const char* quoi;
        std::function<void(MaisonRouverte&)> geste;
        Pertes pertes;
    };
    const QList<Cas> cas = {
        {"mur du bas effacé par Suppr", [](MaisonRouverte& m) { Efface(m.f, {500, 600}); }, Pertes::Changent},
        {"mur du bas effacé par « Gommer »",
         [](MaisonRouverte& m) {
             m.f.clic(500, 600);
             m.f.fenêtre.boutonBarre(BoutonBarre::Gommer)->click();
             QApplication::processEvents();
         },
         Pertes::Changent},
        {"mur du bas effacé puis retracé, compté dès que son trait est posé",
         [&t](MaisonRouverte& m) {
             Efface(m.f, {500, 600});
             const QStringList sansLeMur = PertesGardées(m.f.étude.plan);
             EXPECT_NE(sansLeMur, Maison().pertes);
             m.dialogues.murs << Paroi(t, t.mur);
             m.f.fenêtre.boutonBarre(BoutonBarre::MurExtérieur)->click();
             m.f.clic(1000, 600);
             m.f.clic(0, 600);
             // La commande reste armée, le patron du trait suivant attend : le mur posé
             // compte déjà.
             EXPECT_EQ(m.f.étude.plan.ObjetType.at(m.f.étude.plan.IndiceObjetEnCours()).texte(),
                       TypesObjets::MurExtérieur);
             EXPECT_EQ(PertesGardées(m.f.étude.plan), PertesRecalculées(m.f.étude));
             EXPECT_EQ(PertesGardées(m.f.étude.plan), Maison().pertes);
             m.f.clic(0, 600, Qt::RightButton);
             EXPECT_EQ(m.dialogues.mursMenés, 1);
         },
         Pertes::RedeviennentCellesDAvant},
        {"cloison effacée puis tracée après les pièces",
         [&t](MaisonRouverte& m) {
             Efface(m.f, {600, 300});
             EXPECT_NE(PertesGardées(m.f.étude.plan), Maison().pertes);
             m.dialogues.murs << Paroi(t, t.cloison, 0, 0, QStringLiteral("0.20"));
             m.f.fenêtre.boutonBarre(BoutonBarre::Cloison)->click();
             m.f.clic(600, 0);
             m.f.clic(600, 600);
             m.f.clic(600, 600, Qt::RightButton);
             EXPECT_EQ(m.dialogues.mursMenés, 1);
         },
         Pertes::RedeviennentCellesDAvant},
        {"cloison déplacée de 0.30 m",
         [](MaisonRouverte& m) { Modifie(m.f, BoutonBarre::Déplacer, {{600, 300}, {600, 300}, {630, 300}}); },
         Pertes::Changent},
        {"cloison déplacée de 0.30 m puis ramenée",
         [](MaisonRouverte& m) {
             Modifie(m.f, BoutonBarre::Déplacer, {{600, 300}, {600, 300}, {630, 300}});
             EXPECT_EQ(PertesGardées(m.f.étude.plan), PertesRecalculées(m.f.étude));
             EXPECT_NE(PertesGardées(m.f.étude.plan), Maison().pertes);
             Modifie(m.f, BoutonBarre::Déplacer, {{630, 300}, {630, 300}, {600, 300}});
         },
         Pertes::RedeviennentCellesDAvant},
        {"mur de gauche effacé, celui de droite copié à sa place",
         [](MaisonRouverte& m) {
             Efface(m.f, {0, 300});
             EXPECT_NE(PertesGardées(m.f.étude.plan), Maison().pertes);
             Modifie(m.f, BoutonBarre::Copier, {{1000, 300}, {1000, 300}, {0, 300}});
             m.f.touche(Qt::Key_Escape);
         },
         Pertes::RedeviennentCellesDAvant},
        {"cloison tournée d'un quart de tour autour de son bout du haut",
         [](MaisonRouverte& m) {
             Modifie(m.f, BoutonBarre::Rotation, {{600, 300}, {600, 0}});
             QPlainTextEdit* aide = m.f.fenêtre.boîteAide();
             ASSERT_FALSE(aide->isReadOnly());
             QTest::keyClicks(aide, QStringLiteral("90"));
             QTest::keyClick(aide, Qt::Key_Return);
             QApplication::processEvents();
         },
         Pertes::Changent},
        {"mur du bas coupé à la cloison",
         [](MaisonRouverte& m) { Modifie(m.f, BoutonBarre::Couper, {{600, 300}, {800, 600}}); }, Pertes::Changent},
        {"mur du bas coupé à la cloison puis prolongé jusqu'au mur de droite",
         [](MaisonRouverte& m) {
             Modifie(m.f, BoutonBarre::Couper, {{600, 300}, {800, 600}});
             EXPECT_NE(PertesGardées(m.f.étude.plan), Maison().pertes);
             Modifie(m.f, BoutonBarre::Étendre, {{1000, 300}, {500, 600}});
         },
         Pertes::RedeviennentCellesDAvant},
        {"Tau du mur du bas changé dans son dialogue",
         [&t](MaisonRouverte& m) {
             m.dialogues.murs << Paroi(t, t.mur, 0, 0, QStringLiteral("0.50"));
             m.f.propriétésDe(500, 600);
             EXPECT_EQ(m.dialogues.mursMenés, 1);
         },
         Pertes::Changent},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        MaisonRouverte m;
        FenêtreCanevasEssai& f = m.f;
        ASSERT_EQ(f.étude.plan.nombreObjets(), 7);
        ASSERT_EQ(PertesGardées(f.étude.plan), maison.pertes);

        c.geste(m);
        f.touche(Qt::Key_Escape);

        const QStringList recalculées = PertesRecalculées(f.étude);
        ASSERT_EQ(recalculées.size(), 2);
        if (c.pertes == Pertes::Changent) {
            EXPECT_NE(recalculées, maison.pertes);
        } else {
            EXPECT_EQ(recalculées, maison.pertes);
        }
        AttendsPertesRecalculées(f, recalculées);
        EXPECT_TRUE(m.dialogues.autres.isEmpty()) << m.dialogues.autres.join(u'\n').toStdString();
    }
}

// Le mur du bas effacé, puis « Enregistrer sous » et « Exportation Dideveraviva » : le
// dessin écrit, son résumé « .Pc1 » et le dessin de transfert tiennent les pertes sans ce
// mur ; rouvert, il les montre, et « Nouveau dessin » ne pose pas la question
// d'enregistrement.
TEST(PertesAprèsCommande, EnregistréesEtRelues)
{
    // La maison rouverte, menée jusqu'à l'exportation ; sa fenêtre et son meneur de
    // dialogues fermés avant que le dessin enregistré soit rouvert.
    QString dit;
    QStringList recalculées;
    QByteArray sansMur;
    {
        MaisonRouverte m;
        FenêtreCanevasEssai& f = m.f;
        f.messages.vide();
        Efface(f, {500, 600});
        // La question de l'effacement, puis ce que l'effacement fait dire ; l'essai garde ce
        // qui est dit pour le comparer au dessin rouvert.
        ASSERT_GE(f.messages.montrés().size(), 2);
        dit = f.messages.montrés().last().texte;
        EXPECT_TRUE(dit.contains(QStringLiteral("n'est sur aucun mur sur 6.00 m"))) << dit.toStdString();
        f.messages.vide();
        recalculées = PertesRecalculées(f.étude);
        ASSERT_NE(recalculées, Maison().pertes);

        const QString chemin = f.dossier.chemin(QStringLiteral("Dossiers/Sans mur.vec"));
        QDir().mkpath(f.dossier.chemin(QStringLiteral("Dossiers")));
        f.fichier.dialogues.prévoit(chemin);
        QTest::mouseClick(f.fenêtre.boutonFichier(BoutonFichier::EnregistrerSous), Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_TRUE(QFileInfo::exists(chemin));
        // Le dessin lu tel quel, sans rien recalculer.
        Etude lue;
        QString erreur;
        ASSERT_TRUE(LitFichierDessin(f.dossier.lit(QStringLiteral("Dossiers/Sans mur.vec")), lue, &erreur))
            << erreur.toStdString();
        EXPECT_EQ(PertesGardées(lue.plan), recalculées);
        EXPECT_EQ(DécodeTexteFichier(f.dossier.lit(QStringLiteral("Dossiers/Sans mur.Pc1"))), Résumé(recalculées));
        auto* exportation = f.fenêtre.findChild<QPushButton*>(QStringLiteral("Command6"));
        ASSERT_NE(exportation, nullptr);
        QTest::mouseClick(exportation, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(PertesDuTransfert(f.dossier.lit(QStringLiteral("DessinTransfert.vec"))), recalculées);
        sansMur = f.dossier.lit(QStringLiteral("Dossiers/Sans mur.vec"));
    }

    // Rouvert, il dit ce que l'effacement disait (le côté du bas de chaque pièce sur aucun
    // mur), et rien d'autre : « Nouveau dessin » ne pose pas la question d'enregistrement.
    MaisonRouverte relue(sansMur);
    EXPECT_EQ(PertesMontrées(relue.f), recalculées);
    EXPECT_EQ(relue.f.messages.textes(), QStringList{dit});
    relue.f.messages.vide();
    relue.f.messages.prévoit(RéponseMessage::Non);
    QTest::mouseClick(relue.f.fenêtre.boutonFichier(BoutonFichier::NouveauDessin), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(relue.f.étude.plan.nombreObjets(), 0);
    EXPECT_TRUE(relue.f.messages.montrés().isEmpty()) << relue.f.messages.textes().join(u'\n').toStdString();
}

// Un dessin ouvert : ses pièces sont recalculées. Quand ses pertes étaient celles du plan,
// rien ne change et « Nouveau dessin » ne pose aucune question, même après un clic dans
// chaque pièce et le dialogue d'un mur validé tel quel ; quand il portait d'autres pertes
// (écrites avant qu'on efface un mur, par exemple), la grille montre celles du plan et le
// dessin, changé, fait poser la question.
TEST(PertesAprèsCommande, DessinOuvertRecalculéSansQuestionQuandRienNeChange)
{
    // Le dessin de la maison dont les pièces gardent une perte qui n'est pas la leur.
    QByteArray périmé;
    {
        Etude lue;
        ASSERT_TRUE(LitFichierDessin(Maison().dessin, lue));
        for (int k : {6, 7}) {
            QStringList parties = lue.plan.ObjetPièceDonnées.at(k).split(SéparateurParties);
            parties[0] = QStringLiteral("9\u00A0999");
            lue.plan.ObjetPièceDonnées[k] = JointParties(parties).valeur();
        }
        périmé = ÉcritFichierDessin(lue);
    }
    struct Cas {
        const char* quoi;
        QByteArray dessin;
        std::function<void(MaisonRouverte&)> geste;
        bool question;
    };
    const QList<Cas> cas = {
        {"dessin juste", Maison().dessin, [](MaisonRouverte&) {}, false},
        {"dessin juste, un clic dans chaque pièce, le dialogue du mur du bas validé", Maison().dessin,
         [](MaisonRouverte& m) {
             PertesMontrées(m.f);
             m.dialogues.murs << [](Frm_ParoiExtSelection& d) { QTest::mouseClick(d.valider(), Qt::LeftButton); };
             m.f.propriétésDe(500, 600);
             EXPECT_EQ(m.dialogues.mursMenés, 1);
         },
         false},
        {"dessin juste, une surface commencée puis ses points annulés par U", Maison().dessin,
         [](MaisonRouverte& m) {
             m.f.fenêtre.boutonBarre(BoutonBarre::Surface)->click();
             m.f.clic(100, 100);
             m.f.clic(500, 100);
             m.f.clic(500, 500);
             m.f.touche(Qt::Key_U);
             m.f.touche(Qt::Key_U);
             m.f.touche(Qt::Key_Escape);
             EXPECT_EQ(m.f.étude.plan.nombreObjets(), 7);
         },
         false},
        {"dessin aux pertes périmées", périmé, [](MaisonRouverte&) {}, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        MaisonRouverte m(c.dessin);
        FenêtreCanevasEssai& f = m.f;
        EXPECT_EQ(PertesGardées(f.étude.plan), Maison().pertes);
        c.geste(m);
        EXPECT_EQ(PertesMontrées(f), Maison().pertes);
        f.messages.vide();
        f.messages.prévoit(RéponseMessage::Non);
        QTest::mouseClick(f.fenêtre.boutonFichier(BoutonFichier::NouveauDessin), Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(f.étude.plan.nombreObjets(), 0);
        EXPECT_EQ(f.messages.textes().contains(QStringLiteral("Sauvegarder le dessin et les pertes de chaleur calculées.")),
                  c.question)
            << f.messages.textes().join(u'\n').toStdString();
        EXPECT_TRUE(m.dialogues.autres.isEmpty()) << m.dialogues.autres.join(u'\n').toStdString();
    }
}

} // namespace essai_pertes_apres_commande
