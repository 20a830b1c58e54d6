// Un arbre dont un nom est plus large que sa place le montre coupé à sa fin, « … »
// compris, et entier dans l'infobulle de l'élément ; un élément qui tient garde sa propre
// infobulle, ou n'en montre aucune.

#include "core/ui/infobulle_element_coupe.h"

#include "commun/application_test.h"
#include "commun/textes_coupes.h"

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
