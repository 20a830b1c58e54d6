#include "core/ui/touches_dialogue.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace {

// Entrée sur le bouton qui a le focus : il est appuyé.
class EntréeSurBouton : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objet, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        const auto* touche = static_cast<QKeyEvent*>(e);
        const bool entrée = touche->key() == Qt::Key_Return || touche->key() == Qt::Key_Enter;
        const Qt::KeyboardModifiers autres = touche->modifiers() & ~Qt::KeypadModifier;
        auto* bouton = qobject_cast<QAbstractButton*>(objet);
        if (!entrée || autres != Qt::NoModifier || !bouton || !bouton->isEnabled() || !bouton->isVisible())
            return false;
        bouton->click();
        return true;
    }
};

} // namespace

void EntréeAppuieLeBouton(QWidget& fenêtre)
{
    auto* filtre = new EntréeSurBouton(&fenêtre);
    for (QAbstractButton* b : fenêtre.findChildren<QAbstractButton*>())
        b->installEventFilter(filtre);
}

void RendLaMain(QWidget& fenêtre)
{
    if (!fenêtre.isVisible() || fenêtre.isActiveWindow())
        return;
    fenêtre.raise();
    fenêtre.activateWindow();
}

void FocusDOuverture(QWidget& contrôle)
{
    // La fenêtre qui se montre oublie qu'un focus a été donné au clavier : elle le reprend
    // une fois montrée.
    QWidget* fenêtre = contrôle.window();
    fenêtre->setAttribute(Qt::WA_KeyboardFocusChange);
    QTimer::singleShot(0, fenêtre, [fenêtre] {
        if (fenêtre->isVisible() && !fenêtre->testAttribute(Qt::WA_KeyboardFocusChange)) {
            fenêtre->setAttribute(Qt::WA_KeyboardFocusChange);
            if (QWidget* focus = fenêtre->focusWidget())
                focus->update();
        }
    });
    contrôle.setFocus(Qt::TabFocusReason);
    QLineEdit* boîte = qobject_cast<QLineEdit*>(&contrôle);
    if (auto* liste = qobject_cast<QComboBox*>(&contrôle))
        boîte = liste->lineEdit();
    if (boîte)
        boîte->selectAll();
}
