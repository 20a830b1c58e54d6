#pragma once
// Les fenêtres modales menées dès qu'elles s'ouvrent, pendant que la boucle d'événements
// tourne (un clic, une touche, la minuterie de la fenêtre principale) : une minuterie
// d'essai regarde la fenêtre modale active et la donne, une fois par ouverture, à la
// fonction du test, qui la remplit et la ferme.

#include "identification/ui/dialogue_paroi.h"
#include "identification/ui/frm_pieces_identification.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <functional>

class MèneModales : public QObject {
public:
    explicit MèneModales(std::function<void(QWidget&)> mène) : m_mène(std::move(mène))
    {
        m_minuterie.setInterval(20);
        QObject::connect(&m_minuterie, &QTimer::timeout, [this] {
            QWidget* modale = QApplication::activeModalWidget();
            if (!modale || !modale->isVisible()) {
                m_menée = nullptr;
                return;
            }
            if (modale == m_menée)
                return;
            m_menée = modale;
            m_minuterie.stop();
            ++ouvertures;
            m_mène(*modale);
            if (!modale->isVisible())
                m_menée = nullptr;
            m_minuterie.start();
        });
        m_minuterie.start();
    }

    // Nombre de fenêtres modales menées.
    int ouvertures = 0;

private:
    std::function<void(QWidget&)> m_mène;
    QPointer<QWidget> m_menée;
    QTimer m_minuterie;
};

// Le dialogue des parois et le dialogue des pièces validés tels qu'ils s'ouvrent.
inline void ValideDialoguesIdentification(QWidget& modale)
{
    if (auto* paroi = qobject_cast<Frm_ParoiExtSelection*>(&modale))
        paroi->valider()->click();
    else if (auto* pièce = qobject_cast<Frm_PiecesIdentification*>(&modale))
        pièce->boutonValider()->click();
}
