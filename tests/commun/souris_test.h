#pragma once
// Un clic comme la souris le donne : au contrôle de la fenêtre qui est sous le pointeur,
// pas forcément à celui qu'on vise (un éditeur posé sur une cellule le reçoit à la place
// de la grille). Un menu surgissant qui s'ouvrirait est noté puis fermé, pour qu'un essai
// ne reste jamais bloqué dans sa boucle.

#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

// Clique le point `p` de `visé` avec `bouton` ; rend vrai quand un menu surgissant s'est
// ouvert (et a été fermé).
inline bool ClicSousLePointeur(QWidget* visé, QPoint p, Qt::MouseButton bouton = Qt::LeftButton)
{
    QWidget* fenêtre = visé->window();
    const QPoint dansFenêtre = visé->mapTo(fenêtre, p);
    QWidget* cible = fenêtre->childAt(dansFenêtre);
    if (!cible)
        cible = fenêtre;
    bool menu = false;
    QTimer garde;
    garde.setInterval(10);
    QObject::connect(&garde, &QTimer::timeout, [&] {
        if (QWidget* surgissant = QApplication::activePopupWidget()) {
            menu = true;
            surgissant->close();
        }
    });
    garde.start();
    QTest::mouseClick(cible, bouton, Qt::NoModifier, cible->mapFrom(fenêtre, dansFenêtre));
    QApplication::processEvents();
    return menu;
}
