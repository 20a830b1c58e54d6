#pragma once
// La fenêtre de paramétrage ouverte comme on l'ouvre, par le bouton « Paramétrage » de la
// fenêtre principale, et menée par un geste de l'essai, qui la ferme.

#include "fenetre_canevas_essai.h"
#include "mene_dialogues.h"

#include "mainwindow/ui/frm_parametrage.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

// « Paramétrage », puis `geste` dans la fenêtre de paramétrage ; la fenêtre restée ouverte
// après lui est un échec.
inline void OuvreLeParamétrage(FenêtreCanevasEssai& f, MèneDialogues& dialogues,
                               const std::function<void(Frm_Parametrage&)>& geste)
{
    int menées = 0;
    dialogues.autre = [&](QWidget& w) {
        auto* p = qobject_cast<Frm_Parametrage*>(&w);
        if (!p)
            return false;
        ++menées;
        QApplication::setActiveWindow(p);
        geste(*p);
        if (p->isVisible()) {
            ADD_FAILURE() << "le paramétrage est resté ouvert";
            p->QDialog::done(QDialog::Rejected);
        }
        return true;
    };
    QTest::mouseClick(f.fenêtre.findChild<QPushButton*>(QStringLiteral("Command3")), Qt::LeftButton);
    QApplication::processEvents();
    dialogues.autre = {};
    EXPECT_EQ(menées, 1);
}
