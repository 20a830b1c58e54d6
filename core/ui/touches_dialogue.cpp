#include "core/ui/touches_dialogue.h"

#include "core/ui/boite_nombre.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <utility>

namespace {

// Entrée, sans autre touche que celles du pavé numérique.
bool EstEntrée(const QKeyEvent& touche)
{
    const bool entrée = touche.key() == Qt::Key_Return || touche.key() == Qt::Key_Enter;
    return entrée && (touche.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// Un bouton qui fait quelque chose (ouvrir une fenêtre, valider) : le focus n'y revient pas
// après la fenêtre qu'il a ouverte.
bool EstBoutonDAction(const QWidget* w)
{
    return qobject_cast<const QPushButton*>(w) || qobject_cast<const QToolButton*>(w);
}

// Entrée sur le bouton qui a le focus : il est appuyé.
class EntréeSurBouton : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objet, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress || !EstEntrée(*static_cast<QKeyEvent*>(e)))
            return false;
        auto* bouton = qobject_cast<QAbstractButton*>(objet);
        if (!EstBoutonDAction(bouton) || !bouton->isEnabled() || !bouton->isVisible())
            return false;
        bouton->click();
        return true;
    }
};

// Le dernier contrôle de la fenêtre, autre qu'un bouton d'action, qui a eu le focus.
class SuiviFocus : public QObject {
public:
    explicit SuiviFocus(QWidget& fenêtre) : QObject(&fenêtre), m_fenêtre(fenêtre)
    {
        setObjectName(QStringLiteral("SuiviFocus"));
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* maintenant) {
            if (maintenant && m_fenêtre.isAncestorOf(maintenant) && !EstBoutonDAction(maintenant))
                m_dernier = maintenant;
        });
    }

    static SuiviFocus* De(QWidget& fenêtre)
    {
        return fenêtre.findChild<SuiviFocus*>(QStringLiteral("SuiviFocus"), Qt::FindDirectChildrenOnly);
    }

    // Le focus laissé sur le bouton qui a ouvert une fenêtre revient au contrôle d'avant.
    void rendLeFocus()
    {
        QWidget* focus = m_fenêtre.focusWidget();
        if (!EstBoutonDAction(focus) || !m_dernier || !m_dernier->isVisible() || !m_dernier->isEnabled())
            return;
        m_dernier->setFocus(Qt::OtherFocusReason);
    }

private:
    QWidget& m_fenêtre;
    QPointer<QWidget> m_dernier;
};

// Entrée qu'aucun contrôle n'a prise fait « Valider ». Vue par l'application avant tout
// contrôle : à son arrivée dans le contrôle qui a le focus, elle est notée quand elle y
// termine une saisie de nombre (la boîte de nombre la traite ensuite) ; arrivée à la zone
// (la fenêtre, ou un panneau qui a son propre « Valider »), parce qu'aucun contrôle ne l'a
// gardée, elle appuie « Valider », sauf si elle a terminé une saisie.
class EntréeValide : public QObject {
public:
    EntréeValide(QWidget& zone, std::function<QAbstractButton*()> valider)
        : QObject(&zone), m_zone(zone), m_valider(std::move(valider))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objet, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress || !objet->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(objet);
        if ((w != &m_zone && !m_zone.isAncestorOf(w)) || !EstEntrée(*static_cast<QKeyEvent*>(e)))
            return false;
        if (w != &m_zone) {
            // Son arrivée dans la boîte de nombre où elle est tapée (les contrôles qui la
            // contiennent la voient ensuite, quand elle ne la garde pas), que la fenêtre soit
            // déjà la fenêtre active ou non : la touche qui termine ce qui y est tapé.
            if (const BoîteNombre* nombre = BoîteNombre::De(qobject_cast<QLineEdit*>(w))) {
                m_finDeSaisie = nombre->àTerminer() ? e : nullptr;
                m_boîteDeSaisie = w;
            } else if (!m_boîteDeSaisie || !w->isAncestorOf(m_boîteDeSaisie)) {
                // Une autre Entrée, partie d'ailleurs que de cette boîte : celle qu'une saisie
                // refusée a gardée (elle n'est jamais arrivée ici) est oubliée, et non prise
                // pour celle-ci, qui peut avoir la même adresse.
                m_finDeSaisie = nullptr;
            }
            return false;
        }
        const bool finDeSaisie = std::exchange(m_finDeSaisie, nullptr) == e;
        e->accept();
        QAbstractButton* valider = m_valider ? m_valider() : nullptr;
        if (!finDeSaisie && valider && valider->isVisible() && valider->isEnabled())
            valider->click();
        return true;
    }

private:
    QWidget& m_zone;
    std::function<QAbstractButton*()> m_valider;
    const QEvent* m_finDeSaisie = nullptr; // la touche qui termine une saisie, en chemin
    QPointer<QWidget> m_boîteDeSaisie;     // la boîte de nombre où elle est arrivée
};

} // namespace

void EntréeAppuieLeBouton(QWidget& fenêtre)
{
    auto* filtre = new EntréeSurBouton(&fenêtre);
    for (QAbstractButton* b : fenêtre.findChildren<QAbstractButton*>())
        b->installEventFilter(filtre);
    if (!SuiviFocus::De(fenêtre))
        new SuiviFocus(fenêtre);
}

void EntréeFaitValider(QWidget& fenêtre, QAbstractButton& valider)
{
    QPointer<QAbstractButton> bouton(&valider);
    EntréeFaitValider(fenêtre, [bouton]() -> QAbstractButton* { return bouton; });
}

void EntréeFaitValider(QWidget& zone, std::function<QAbstractButton*()> valider)
{
    EntréeAppuieLeBouton(zone);
    new EntréeValide(zone, std::move(valider));
}

void RendLaMain(QWidget& fenêtre)
{
    if (!fenêtre.isVisible())
        return;
    if (SuiviFocus* suivi = SuiviFocus::De(fenêtre))
        suivi->rendLeFocus();
    if (fenêtre.isActiveWindow())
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
