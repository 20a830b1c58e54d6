// Un arbre dont un nom est plus large que sa place le montre coupé à sa fin, « … »
// compris, et entier dans l'infobulle de l'élément ; un élément qui tient garde sa propre
// infobulle, ou n'en montre aucune.

#include "core/ui/infobulle_element_coupe.h"

#include "commun/application_test.h"
#include "commun/textes_coupes.h"

#include <QListWidget>
#include <QScrollBar>
#include <QTreeWidget>

#include <gtest/gtest.h>

TEST(InfobulleElementCoupe, LeNomCoupeSeLitEntierAuSurvol)
{
    ApplicationDeTest();
    // Deux types qui ne se distinguent qu'à leur fin, et deux noms courts, dont un qui a
    // sa propre infobulle ; une case à cocher devant chaque type, comme dans la recherche
    // de parois.
    const QString fenêtre = QStringLiteral("Fenêtre 2 vantaux L 1.00 x H 1.20 m, PVC trois chambres, double vitrage "
                                           "4/16/4 argon faible émissivité, intercalaire métallique");
    const QString améliorée = QStringLiteral("Fenêtre 2 vantaux L 1.00 x H 1.20 m, PVC trois chambres, double vitrage "
                                             "4/16/4 argon faible émissivité, intercalaire à isolation améliorée");
    QTreeWidget arbre;
    arbre.setHeaderHidden(true);
    auto* baies = new QTreeWidgetItem(&arbre, {QStringLiteral("Baies")});
    auto* murs = new QTreeWidgetItem(&arbre, {QStringLiteral("Murs")});
    murs->setToolTip(0, QStringLiteral("Les murs du projet."));
    QList<QTreeWidgetItem*> types;
    for (const QString& nom : {fenêtre, améliorée}) {
        auto* e = new QTreeWidgetItem(baies, {nom});
        e->setFlags(e->flags() | Qt::ItemIsUserCheckable);
        e->setCheckState(0, Qt::Unchecked);
        types << e;
    }
    arbre.expandAll();
    MontreTextesCoupésEnInfobulle(arbre);
    arbre.resize(300, 200);
    arbre.show();
    QApplication::processEvents();

    const auto bulle = [&arbre](QTreeWidgetItem* e) {
        return textes_coupes::InfobulleEn(arbre.viewport(), arbre.visualItemRect(e).center());
    };
    EXPECT_EQ(arbre.textElideMode(), Qt::ElideRight);
    EXPECT_EQ(bulle(types[0]), fenêtre);
    EXPECT_EQ(bulle(types[1]), améliorée);
    EXPECT_EQ(bulle(murs), QStringLiteral("Les murs du projet."));
    EXPECT_EQ(bulle(baies), QString());
    // L'arbre élargi à leurs noms : plus rien n'est coupé, plus d'infobulle.
    arbre.resize(1200, 200);
    QApplication::processEvents();
    EXPECT_EQ(bulle(types[1]), QString());

    // L'examen des textes coupés tient l'arbre pour lisible, étroit ou non ; sans les
    // infobulles, il le tient pour coupé.
    arbre.resize(300, 200);
    QApplication::processEvents();
    EXPECT_TRUE(TextesCoupés(&arbre).isEmpty());
    QTreeWidget sansInfobulle;
    sansInfobulle.setHeaderHidden(true);
    new QTreeWidgetItem(&sansInfobulle, {améliorée});
    sansInfobulle.resize(300, 200);
    sansInfobulle.show();
    QApplication::processEvents();
    const QList<TexteCoupé> coupés = TextesCoupés(&sansInfobulle);
    ASSERT_EQ(coupés.size(), 1);
    EXPECT_EQ(coupés.first().texte, améliorée);
}

// Une liste dont les noms dépassent : elle ne défile plus en largeur, chaque nom se coupe au
// bord de la liste entre son début et sa fin, jamais comme un autre, et se lit entier au
// survol. Une liste ordinaire qui ne défile pas les montre rognés au bord, sans « … » :
// l'examen des textes coupés les tient pour coupés.
TEST(InfobulleElementCoupe, LaListeCoupeSesNomsASonBord)
{
    ApplicationDeTest();
    const QString début =
        QStringLiteral("Étude de chauffage de la maison individuelle de la famille Dupont-Lefèvre, variante ");
    const QStringList noms = {début + QStringLiteral("au rez-de-chaussée.vec"), début + QStringLiteral("à l'étage.vec"),
                              QStringLiteral("Plan du garage.vec")};
    QListWidget liste;
    liste.addItems(noms);
    MontreTextesCoupésEnInfobulle(liste);
    liste.resize(300, 120);
    liste.show();
    QApplication::processEvents();
    EXPECT_FALSE(liste.horizontalScrollBar()->isVisible());
    QStringList écrits;
    for (int i = 0; i < liste.count(); ++i) {
        const QString écrit = TexteMontréÉlément(liste, liste.model()->index(i, 0));
        écrits << écrit;
        if (écrit == noms[i])
            continue;
        EXPECT_TRUE(textes_coupes::CoupéLisible(écrit, noms[i])) << écrit.toStdString();
        EXPECT_EQ(textes_coupes::InfobulleEn(liste.viewport(), liste.visualItemRect(liste.item(i)).center()), noms[i]);
    }
    EXPECT_NE(écrits[0], noms[0]);
    EXPECT_NE(écrits[0], écrits[1]);
    EXPECT_EQ(écrits[2], noms[2]);
    EXPECT_EQ(ListeTextesCoupés(TextesCoupés(&liste)), QString());

    QListWidget rognée;
    rognée.addItems(noms);
    rognée.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rognée.resize(300, 120);
    rognée.show();
    QApplication::processEvents();
    const QList<TexteCoupé> coupés = TextesCoupés(&rognée);
    ASSERT_EQ(coupés.size(), 2) << ListeTextesCoupés(coupés).toStdString();
    EXPECT_EQ(coupés[0].texte, noms[0]);
    EXPECT_EQ(coupés[1].texte, noms[1]);
}
