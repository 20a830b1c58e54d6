// « Enregistrer sous » dans la vraie fenêtre principale, avec la vraie boîte des fichiers de
// Qt menée comme une personne la mène (boite_enregistrement_essai.h), à côté d'études qui
// existent : rien d'une autre étude n'est remplacé sans la question.
//
// La maison Dupont est tracée comme on la trace (les murs extérieurs d'une seule chaîne, les
// deux cloisons ensuite, le séjour et les deux chambres fermés et identifiés, le site de Lyon
// choisi), enregistrée sous « Maison Dupont », avec son résumé des pièces « Maison
// Dupont.Pc1 » ; elle l'est aussi sous « Maison Martin », dont le dessin est ensuite rangé
// ailleurs (son résumé reste seul), et sous « Maison Durand », dont le dessin est renommé
// « Maison Durand.VEC », comme l'a laissé un système qui ne distingue pas les casses. Puis un
// autre dessin : « Nouveau dessin », la maison de Lyon tracée.
// - « Maison Dupont.VEC » ou « Maison Dupont.Vec » tapé : c'est l'étude « Maison
//   Dupont.vec », la question la nomme ; « Non » laisse chaque fichier de la maison Dupont
//   octet pour octet, sans second dessin à côté ; « Oui » réécrit « Maison Dupont.vec » et
//   son résumé, et rien d'autre (ni « Maison Dupont.VEC », ni « Maison Dupont.VEC.vec »).
// - « Maison Martin » tapé : le résumé « Maison Martin.Pc1 » d'une étude dont le dessin n'est
//   plus là est nommé par la question avant d'être remplacé.
// - « Maison Durand » tapé : la question nomme « Maison Durand.VEC », et « Oui » écrit ce
//   fichier-là, sans un « Maison Durand.vec » à côté.
// - « Maison Dupont.VEC » tapé dans un dossier vide : le dessin s'écrit « Maison Dupont.vec ».

#include "boite_enregistrement_essai.h"
#include "fenetre_canevas_essai.h"
#include "grille_proprietes_essai.h"
#include "maison_lyon_essai.h"
#include "mene_dialogues.h"
#include "murs_exterieurs_essai.h"
#include "parois_livrees_essai.h"
#include "site_essai.h"

#include "core/fichier_texte.h"
#include "editor/barre_outils.h"
#include "mainwindow/commandes_fichier.h"
#include "mainwindow/fichier_dessin.h"
#include "mainwindow/nom_dessin_tape.h"
#include "mainwindow/ui/dialogue_fichier_qt.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QMessageBox>
#include <QToolButton>

#include <gtest/gtest.h>

namespace essai_etude_voisine_enregistrement {

namespace {

using BoîteEnregistrement::Fichiers;
using BoîteEnregistrement::Saisie;

const QString Titre = QStringLiteral("Vestrane");
const QString Séjour = QStringLiteral("Séjour"), Chambre1 = QStringLiteral("Chambre 1"),
              Chambre2 = QStringLiteral("Chambre 2");

// Les textes d'un résumé des pièces, dans l'ordre.
QStringList TextesRésumé(const QByteArray& octets)
{
    LectureSéquentielle lecture = LectureSéquentielle::depuisOctets(octets);
    QStringList textes;
    ÉlémentLu e;
    while (lecture.élément(&e))
        textes << e.texte;
    return textes;
}

// La maison Dupont, 12 m × 8 m, tracée comme on la trace : les murs extérieurs d'une chaîne, la
// cloison du séjour de haut en bas, celle qui sépare les deux chambres ; le séjour (20 °C) et
// les deux chambres (18 °C) fermés et identifiés ; le site de Lyon choisi.
//
//   (0, 0) ───────────────────── (1200, 0)
//     │            │  Chambre 1     │
//     │   Séjour   ├──── (600, 400) ┤
//     │            │  Chambre 2     │
//   (0, 800) ─────────────────── (1200, 800)
void TraceLaMaisonDupont(FenêtreCanevasEssai& f, MèneDialogues& dialogues, ParoisLivrées::Types& t)
{
    using namespace ParoisLivrées;
    MaisonDeLyon::ÉcritLaFiche(f.dossier);
    dialogues.bibliothèque = [&t](Frm_Coefficient_U_Calcul& u) { ChoisitLesTypes(u, t); };
    dialogues.murs << Paroi(t, t.mur, 2, 1) << Paroi(t, t.mur, 1) << Paroi(t, t.mur) << Paroi(t, t.mur, 1)
                   << Paroi(t, t.cloison, 0, 0, QStringLiteral("0.20"))
                   << Paroi(t, t.cloison, 0, 0, QStringLiteral("0.20"));
    TraceLaChaîneEtLaCloison(f, QSizeF(1200, 800), 600);
    f.fenêtre.boutonBarre(BoutonBarre::Cloison)->click();
    f.clic(600, 400);
    f.clic(1200, 400);
    f.clic(1200, 400, Qt::RightButton);
    f.touche(Qt::Key_Escape);
    ASSERT_EQ(f.étude.plan.nombreObjets(), 6);
    EXPECT_EQ(dialogues.mursMenés, 6);
    dialogues.bibliothèque = {};
    const struct {
        QString nom, température;
        double x1, y1, x2, y2;
    } pièces[] = {{Séjour, QStringLiteral("20"), 0, 0, 600, 800},
                  {Chambre1, QStringLiteral("18"), 600, 0, 1200, 400},
                  {Chambre2, QStringLiteral("18"), 600, 400, 1200, 800}};
    for (const auto& p : pièces) {
        dialogues.pièces << Pièce(t, p.nom, p.température);
        TraceLaPièce(f, p.x1, p.y1, p.x2, p.y2);
    }
    f.touche(Qt::Key_Escape);
    EXPECT_EQ(dialogues.piècesMenées, 3);
    ChoisitLeSite(f, dialogues, QStringLiteral("Auvergne-Rhône-Alpes"), QStringLiteral("Rhône"),
                  QStringLiteral("Lyon"));
}

// Un « Enregistrer sous » : les saisies de la personne, les messages qu'elle voit après
// chacune, et les fichiers écrits (vides : aucun).
struct EnregistrerSous {
    const char* quoi;
    QList<Saisie> saisies;
    QList<QStringList> messagesAttendus;
    QString dessin;
    QString résumé;
};

} // namespace

TEST(ÉtudeVoisineEnregistrement, RienDUneAutreÉtudeNEstRemplacéSansLaQuestion)
{
    FenêtreCanevasEssai f;
    DemandeFichierQt dialoguesQt(&f.fenêtre);
    FichierDessinEssai fichier(f.fenêtre.logique(), dialoguesQt);
    const QString dossiers = f.dossier.chemin(QStringLiteral("Dossiers"));
    ASSERT_TRUE(QDir().mkpath(dossiers));
    const QString dans = QDir::toNativeSeparators(dossiers);
    const auto chemin = [&](const QString& nom) { return dossiers + u'/' + nom; };
    const auto lit = [&](const QString& nom) { return f.dossier.lit(QStringLiteral("Dossiers/") + nom); };

    // Ce que la personne voit et ce que le disque tient après un « Enregistrer sous ».
    const auto enregistreSous = [&](BoîteEnregistrement::Menée& menée, const EnregistrerSous& e) {
        SCOPED_TRACE(e.quoi);
        menée.àFaire = e.saisies;
        menée.vus.clear();
        const QString avantNom = f.fenêtre.logique().état.NomFichierCourant;
        QMap<QString, QByteArray> avant;
        for (const QString& n : Fichiers(dossiers))
            avant[n] = lit(n);
        QTest::mouseClick(f.fenêtre.boutonFichier(BoutonFichier::EnregistrerSous), Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_TRUE(menée.àFaire.isEmpty()) << "la boîte s'est fermée avant la fin des saisies";
        ASSERT_EQ(menée.vus.size(), e.messagesAttendus.size());
        for (int i = 0; i < menée.vus.size(); ++i) {
            SCOPED_TRACE(e.saisies[i].tapé.toStdString());
            EXPECT_EQ(menée.vus[i].messages, e.messagesAttendus[i]);
            // La boîte reste ouverte après « Non », sur le nom tapé.
            const bool resteOuverte = i + 1 < menée.vus.size() || e.dessin.isEmpty();
            EXPECT_EQ(menée.vus[i].boîteOuverte, resteOuverte);
            if (resteOuverte) {
                EXPECT_EQ(menée.vus[i].nomMontré, e.saisies[i].tapé);
            }
        }
        QStringList attendus = avant.keys();
        if (!e.dessin.isEmpty()) {
            attendus << e.dessin << e.résumé;
            attendus.removeDuplicates();
            attendus.sort();
            EXPECT_EQ(lit(e.dessin).toStdString(), ÉcritFichierDessin(f.étude).toStdString());
            EXPECT_EQ(lit(e.résumé).toStdString(), ÉcritRésuméPièces(f.étude.plan).toStdString());
            EXPECT_EQ(f.fenêtre.logique().état.NomFichierCourant, chemin(e.dessin));
            EXPECT_EQ(f.fenêtre.windowTitle(), chemin(e.dessin));
        } else {
            EXPECT_EQ(f.fenêtre.logique().état.NomFichierCourant, avantNom);
        }
        // Aucun fichier de plus que le dessin et son résumé ; chaque autre garde ses octets.
        EXPECT_EQ(Fichiers(dossiers), attendus);
        for (auto i = avant.cbegin(); i != avant.cend(); ++i)
            if (i.key() != e.dessin && i.key() != e.résumé) {
                EXPECT_TRUE(lit(i.key()) == i.value()) << i.key().toStdString() << " a changé";
            }
    };
    const auto question = [&](const QString& dessin) {
        return QStringList{Titre + QStringLiteral(" | ") + TextesDessin::RemplacerDessin.arg(dessin, dans)};
    };

    // La maison Dupont tracée, puis enregistrée sous trois noms d'études neufs.
    QStringList pertesDupont;
    {
        MèneDialogues dialogues;
        ParoisLivrées::Types t;
        TraceLaMaisonDupont(f, dialogues, t);
        for (const QPointF p : {QPointF(300, 400), QPointF(900, 200), QPointF(900, 600)}) {
            f.touche(Qt::Key_Escape);
            f.clic(p.x(), p.y());
            pertesDupont << Propriété(f.étude, LignePertes);
        }
        BoîteEnregistrement::Menée menée(dialogues);
        for (const QString& nom : {QStringLiteral("Maison Dupont"), QStringLiteral("Maison Martin"),
                                  QStringLiteral("Maison Durand")})
            enregistreSous(menée, {"un nom d'étude neuf", {{nom}}, {{}}, nom + QStringLiteral(".vec"),
                                   nom + QStringLiteral(".Pc1")});
        EXPECT_EQ(menée.messagesHorsBoîte, 0);
        EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'|').toStdString();
    }
    // Le résumé de la maison Dupont : ses trois pièces, leur température et la perte que la
    // grille des propriétés en montre (sans séparateur de milliers).
    const QByteArray dupont = lit(QStringLiteral("Maison Dupont.vec"));
    const QByteArray résuméDupont = lit(QStringLiteral("Maison Dupont.Pc1"));
    ASSERT_EQ(pertesDupont.size(), 3);
    for (QString& p : pertesDupont)
        p.remove(QChar(0xA0)).remove(u' ');
    EXPECT_EQ(TextesRésumé(résuméDupont),
              (QStringList{Séjour, QStringLiteral("20"), pertesDupont[0], Chambre1, QStringLiteral("18"),
                           pertesDupont[1], Chambre2, QStringLiteral("18"), pertesDupont[2]}));
    for (const QString& p : pertesDupont)
        EXPECT_GT(p.toDouble(), 100) << p.toStdString();
    // Le dessin de la maison Martin rangé ailleurs : son résumé reste seul. Celui de la maison
    // Durand tel qu'un système qui ne distingue pas les casses l'a laissé, « .VEC ».
    ASSERT_TRUE(QFile::remove(chemin(QStringLiteral("Maison Martin.vec"))));
    ASSERT_TRUE(QFile::rename(chemin(QStringLiteral("Maison Durand.vec")), chemin(QStringLiteral("Maison Durand.VEC"))));
    const QByteArray résuméMartin = lit(QStringLiteral("Maison Martin.Pc1"));

    // Un autre dessin : la maison de Lyon, sur un dessin neuf.
    QTest::mouseClick(f.fenêtre.boutonFichier(BoutonFichier::NouveauDessin), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(f.étude.plan.nombreObjets(), 0);
    f.messages.vide();
    MèneDialogues dialogues;
    ParoisLivrées::Types t;
    MaisonDeLyon::Trace(f, dialogues, t);
    ASSERT_EQ(f.étude.plan.nombreObjets(), 7);
    ASSERT_NE(ÉcritFichierDessin(f.étude), dupont);
    BoîteEnregistrement::Menée menée(dialogues);
    using R = QMessageBox::ButtonRole;

    enregistreSous(menée, {"« Maison Dupont.VEC » puis « Maison Dupont.Vec » tapés, « Non » à chaque question",
                           {{QStringLiteral("Maison Dupont.VEC"), false, R::NoRole},
                            {QStringLiteral("Maison Dupont.Vec"), true, R::NoRole},
                            {QStringLiteral("Maison Martin"), false, R::NoRole},
                            {QStringLiteral("Maison Durand"), false, R::NoRole}},
                           {question(QStringLiteral("Maison Dupont.vec")), question(QStringLiteral("Maison Dupont.vec")),
                            {Titre + QStringLiteral(" | ")
                             + TextesDessin::RemplacerRésumé.arg(QStringLiteral("Maison Martin.Pc1"), dans,
                                                                 QStringLiteral("Maison Martin.vec"))},
                            question(QStringLiteral("Maison Durand.VEC"))},
                           {},
                           {}});
    EXPECT_TRUE(lit(QStringLiteral("Maison Dupont.vec")) == dupont);
    EXPECT_TRUE(lit(QStringLiteral("Maison Dupont.Pc1")) == résuméDupont);
    EXPECT_TRUE(lit(QStringLiteral("Maison Martin.Pc1")) == résuméMartin);

    // « Oui » : l'étude « Maison Dupont.vec » est remplacée par le dessin en cours, son résumé
    // par celui de ses pièces ; aucun autre fichier n'apparaît.
    enregistreSous(menée, {"« Maison Dupont.VEC » tapé, « Oui »",
                           {{QStringLiteral("Maison Dupont.VEC"), false, R::YesRole}},
                           {question(QStringLiteral("Maison Dupont.vec"))},
                           QStringLiteral("Maison Dupont.vec"),
                           QStringLiteral("Maison Dupont.Pc1")});
    EXPECT_EQ(TextesRésumé(lit(QStringLiteral("Maison Dupont.Pc1"))).value(0), MaisonDeLyon::Séjour);
    enregistreSous(menée, {"« Maison Durand » tapé, « Oui » : le dessin « .VEC » qui existe",
                           {{QStringLiteral("Maison Durand"), true, R::YesRole}},
                           {question(QStringLiteral("Maison Durand.VEC"))},
                           QStringLiteral("Maison Durand.VEC"),
                           QStringLiteral("Maison Durand.Pc1")});
    enregistreSous(menée, {"« Maison Martin » tapé, « Oui » : le résumé seul remplacé, le dessin écrit",
                           {{QStringLiteral("Maison Martin"), false, R::YesRole}},
                           {{Titre + QStringLiteral(" | ")
                             + TextesDessin::RemplacerRésumé.arg(QStringLiteral("Maison Martin.Pc1"), dans,
                                                                 QStringLiteral("Maison Martin.vec"))}},
                           QStringLiteral("Maison Martin.vec"),
                           QStringLiteral("Maison Martin.Pc1")});
    // Un nom neuf tapé avec « .VEC » : le dessin s'écrit avec l'extension des dessins.
    enregistreSous(menée, {"« Maison Lefèvre.VEC », un nom neuf",
                           {{QStringLiteral("Maison Lefèvre.VEC")}},
                           {{}},
                           QStringLiteral("Maison Lefèvre.vec"),
                           QStringLiteral("Maison Lefèvre.Pc1")});
    EXPECT_EQ(menée.messagesHorsBoîte, 0);
    EXPECT_TRUE(f.messages.montrés().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'|').toStdString();
}

} // namespace essai_etude_voisine_enregistrement
