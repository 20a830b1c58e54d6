#pragma once
// Les murs extérieurs d'une maison de 10 × 8 m tracés dans la vraie fenêtre principale
// comme une personne les trace : une seule chaîne, 10 m vers la droite, 8 m vers le bas,
// 10 m vers la gauche, puis « C » ferme la chaîne. La feuille des coefficients U que le
// premier dialogue des parois ouvre y prend le mur livré en blocs pleins de béton pour le
// projet ; le dialogue de chaque mur est validé tel qu'il s'ouvre, après `examen` quand il
// est donné. La maison a son coin haut gauche en `origine` (unités du plan).

#include "feuille_u_essai.h"

#include "editor/barre_outils.h"
#include "identification/ui/dialogue_paroi.h"

#include <QSizeF>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

inline void TraceLesMursExtérieurs(FenêtreCanevasEssai& f, MèneDialogues& dialogues, QPointF origine = {},
                                   const std::function<void(Frm_ParoiExtSelection&)>& examen = {})
{
    dialogues.bibliothèque = [](Frm_Coefficient_U_Calcul& u) {
        ChoisitPourLeProjet(u.feuille(), {MurBlocsPleins});
        ValideLaFeuille(u);
    };
    for (int i = 0; i < 4; ++i)
        dialogues.murs << [examen](Frm_ParoiExtSelection& d) {
            if (examen)
                examen(d);
            QTest::mouseClick(d.valider(), Qt::LeftButton);
        };
    const auto x = [&](double dx) { return origine.x() + dx; };
    const auto y = [&](double dy) { return origine.y() + dy; };
    f.fenêtre.boutonBarre(BoutonBarre::MurExtérieur)->click();
    f.clic(x(0), y(0));
    f.tapeDansLaBoîte(x(300), y(0), QStringLiteral("10"));
    f.tapeDansLaBoîte(x(1000), y(300), QStringLiteral("8"));
    f.tapeDansLaBoîte(x(700), y(800), QStringLiteral("10"));
    f.souris(QEvent::MouseMove, f.pixel(x(0), y(500)));
    QTest::qWait(130);
    f.touche(Qt::Key_C);
    EXPECT_EQ(dialogues.bibliothèquesMenées, 1);
    EXPECT_EQ(dialogues.mursMenés, 4);
    dialogues.bibliothèque = {};
    f.touche(Qt::Key_Escape);
}

// Les murs extérieurs d'une maison rectangulaire de `taille` (unités du plan, son coin haut
// gauche en (0, 0)) tracés comme on les trace : une seule chaîne, un clic à chaque coin,
// fermée sur son départ, puis le clic droit (`TraceLaChaîne`) ; et la cloison à `cloison`
// du mur de gauche, tracée de haut en bas. Les dialogues des parois, et la feuille des coefficients U que le
// premier ouvre, sont menés par les gestes que l'essai a prévus.
inline void TraceLaChaîne(FenêtreCanevasEssai& f, QSizeF taille)
{
    const double l = taille.width(), p = taille.height();
    f.fenêtre.boutonBarre(BoutonBarre::MurExtérieur)->click();
    for (const QPointF& coin : {QPointF(0, 0), QPointF(l, 0), QPointF(l, p), QPointF(0, p), QPointF(0, 0)})
        f.clic(coin.x(), coin.y());
    f.clic(0, 0, Qt::RightButton);
}

inline void TraceLaChaîneEtLaCloison(FenêtreCanevasEssai& f, QSizeF taille, double cloison)
{
    const double p = taille.height();
    TraceLaChaîne(f, taille);
    f.fenêtre.boutonBarre(BoutonBarre::Cloison)->click();
    f.clic(cloison, 0);
    f.clic(cloison, p);
    f.clic(cloison, p, Qt::RightButton);
}

// Une pièce rectangulaire de (x1, y1) à (x2, y2) tracée comme on la trace : la commande des
// surfaces, Ctrl (l'aimant des extrémités), un clic au premier coin et le clic droit au
// coin opposé. Son dialogue s'ouvre, mené par les gestes que l'essai a prévus.
inline void TraceLaPièce(FenêtreCanevasEssai& f, double x1, double y1, double x2, double y2)
{
    f.fenêtre.boutonBarre(BoutonBarre::Surface)->click();
    QTest::keyClick(f.canevas(), Qt::Key_Control);
    f.clic(x1, y1);
    f.clic(x2, y2, Qt::RightButton);
}

// Un tube tracé comme on le trace : la commande des tubes, un clic à chaque point, le clic
// droit au dernier, puis Échap. Son dialogue s'ouvre, mené par les gestes que l'essai a
// prévus.
inline void TraceLeTube(FenêtreCanevasEssai& f, const QList<QPointF>& points)
{
    f.fenêtre.boutonBarre(BoutonBarre::Tube)->click();
    for (const QPointF& p : points)
        f.clic(p.x(), p.y());
    f.clic(points.last().x(), points.last().y(), Qt::RightButton);
    f.touche(Qt::Key_Escape);
}
