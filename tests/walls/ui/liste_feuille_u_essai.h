#pragma once
// La liste de la feuille des coefficients U (natures, teintes, couleurs) menée à la souris
// comme on la mène : le bouton droit sur la cellule l'ouvre, un clic sur un élément le
// choisit.

#include "walls/ui/frm_coefficient_u_calcul.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>

#include <gtest/gtest.h>

// Un clic sur l'élément `élément` de la liste ouverte sur la feuille. Ce que la liste
// ouverte a demandé au système est fait avant le clic, comme entre deux gestes d'une
// personne (sauf `dèsLOuverture` : l'appelant l'a fait).
inline void CliqueDansLaListeDeLaFeuille(Frm_Coefficient_U_Calcul& u, const QString& élément,
                                         bool dèsLOuverture = false)
{
    if (!dèsLOuverture)
        QApplication::processEvents();
    QComboBox* liste = u.listeType();
    ASSERT_TRUE(liste->isVisible()) << "aucune liste sur la feuille";
    QAbstractItemView* vue = liste->view();
    ASSERT_TRUE(vue->isVisible()) << "la liste ne s'est pas ouverte";
    const int i = liste->findText(élément, Qt::MatchExactly);
    ASSERT_GE(i, 0) << élément.toStdString();
    const QModelIndex entrée = liste->model()->index(i, liste->modelColumn());
    vue->scrollTo(entrée);
    QTest::mouseClick(vue->viewport(), Qt::LeftButton, {}, vue->visualRect(entrée).center());
    QApplication::processEvents();
}
