#pragma once
// Répond à un dialogue modal qui va s'ouvrir : dès qu'une fenêtre modale du type voulu
// est active, `action` la reçoit (elle tape, clique ou ferme).

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

template <class Dialogue>
void QuandModal(std::function<void(Dialogue*)> action, int essais = 200)
{
    QTimer::singleShot(10, [action, essais] {
        if (auto* d = qobject_cast<Dialogue*>(QApplication::activeModalWidget()))
            action(d);
        else if (essais > 0)
            QuandModal<Dialogue>(action, essais - 1);
    });
}
