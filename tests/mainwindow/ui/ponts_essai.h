#pragma once
// Les gestes des essais dans la bibliothèque des ponts thermiques livrée : déplier un
// dossier de l'arbre par sa flèche, cliquer un nœud, aller jusqu'au nœud « Mur » de
// « Isolation par l'intérieur › Plancher intermédiaire », et le clic droit qui l'ouvre
// depuis la grille des ponts thermiques du dialogue des parois.

#include "core/ui/vue_grille.h"
#include "openings/table_pont.h"
#include "openings/ui/frm_ponts_thermiques.h"

#include <QApplication>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>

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

// La table « PI mur ITI » de la bibliothèque livrée, son fichier, et un clic sur elle dans
// l'arbre (« Isolation par l'intérieur › Plancher intermédiaire › Mur › 3CL-DPE 2021 »).
inline const QString FichierPIMurITI = QStringLiteral(
    "Ponts Thermiques/Isolation par l'intérieur/Plancher intermédiaire/Mur/3CL-DPE 2021/PI mur ITI.txt");
inline void MontreLaTablePIMurITI(Frm_PontsThermiques& b)
{
    QTreeWidgetItem* mur = DéplieJusquAuMur(b);
    Déplie(b.arbreVue(), mur);
    QTreeWidgetItem* méthode = Enfant(mur, QStringLiteral("3CL-DPE 2021"));
    Déplie(b.arbreVue(), méthode);
    Clique(b.arbreVue(), Enfant(méthode, QStringLiteral("PI mur ITI")));
    EXPECT_EQ(b.nom(TablePont::Référence)->text(), u"PI mur ITI");
}

// La bibliothèque ouverte comme on l'ouvre sur la maison de Grenoble : « Propriétés » de la
// cloison, le bouton droit sur la première ligne de la grille des ponts de son dialogue ;
// `mène` la mène et la ferme, puis le dialogue est validé. Vrai quand elle s'est ouverte.
template <typename FenêtreEssai, typename Meneur>
bool MèneLesPontsDeLaCloison(FenêtreEssai& f, Meneur& dialogues, const std::function<void(Frm_PontsThermiques&)>& mène)
{
    bool vue = false;
    dialogues.autre = [&](QWidget& w) {
        auto* p = qobject_cast<Frm_PontsThermiques*>(&w);
        if (!p)
            return false;
        vue = true;
        mène(*p);
        return true;
    };
    dialogues.murs << [](auto& d) {
        ClicDroit(d.grillePonts(), 1);
        QTest::mouseClick(d.valider(), Qt::LeftButton);
    };
    f.propriétésDe(600, 300);
    f.touche(Qt::Key_Escape);
    dialogues.autre = {};
    return vue;
}
