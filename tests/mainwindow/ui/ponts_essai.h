#pragma once
// Les gestes des essais dans la bibliothèque des ponts thermiques livrée : déplier un
// dossier de l'arbre par sa flèche, cliquer un nœud, aller jusqu'au nœud « Mur » de
// « Isolation par l'intérieur › Plancher intermédiaire », et le clic droit qui l'ouvre
// depuis la grille des ponts thermiques du dialogue des parois.

#include "core/ui/vue_grille.h"
#include "openings/ui/frm_ponts_thermiques.h"

#include <QApplication>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

inline QTreeWidgetItem* Enfant(QTreeWidgetItem* parent, const QString& texte)
{
    for (int i = 0; parent && i < parent->childCount(); ++i)
        if (parent->child(i)->text(0) == texte)
            return parent->child(i);
    return nullptr;
}

// Déplie un dossier de l'arbre par un clic sur sa flèche.
inline void Déplie(QTreeWidget* arbre, QTreeWidgetItem* item)
{
    ASSERT_TRUE(item);
    arbre->scrollToItem(item);
    const QRect r = arbre->visualItemRect(item);
    QTest::mouseClick(arbre->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(r.left() - arbre->indentation() / 2, r.center().y()));
    QApplication::processEvents();
    ASSERT_TRUE(item->isExpanded()) << item->text(0).toStdString();
}

inline void Clique(QTreeWidget* arbre, QTreeWidgetItem* item)
{
    ASSERT_TRUE(item);
    arbre->scrollToItem(item);
    QTest::mouseClick(arbre->viewport(), Qt::LeftButton, Qt::NoModifier, arbre->visualItemRect(item).center());
    QApplication::processEvents();
}

// Déplie « Isolation par l'intérieur › Plancher intermédiaire » : le nœud « Mur ».
inline QTreeWidgetItem* DéplieJusquAuMur(Frm_PontsThermiques& b)
{
    QTreeWidget* arbre = b.arbreVue();
    QTreeWidgetItem* isolation = Enfant(arbre->topLevelItem(0), QStringLiteral("Isolation par l'intérieur"));
    Déplie(arbre, isolation);
    QTreeWidgetItem* plancher = Enfant(isolation, QStringLiteral("Plancher intermédiaire"));
    Déplie(arbre, plancher);
    return Enfant(plancher, QStringLiteral("Mur"));
}

// Le bouton droit relâché sur une ligne de la grille des ponts thermiques d'un mur.
inline void ClicDroit(VueGrille* g, int ligne)
{
    QTest::mouseClick(g, Qt::RightButton, Qt::NoModifier, g->rectangleCellule(ligne, 0).center());
    QApplication::processEvents();
}
