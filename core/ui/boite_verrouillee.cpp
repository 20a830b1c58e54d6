/*
 * Intercepts key presses on a widget and answers those that would edit its text with a message
 * instead. The filter checks the event, the read-only state, the key and finally the reason; the
 * first check that fails lets the key through.
 */
#include "core/ui/boite_verrouillee.h"

#include "core/messages.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>

BoîteVerrouillée::BoîteVerrouillée(QWidget& boîte, Messages& messages, QString titre, std::function<QString()> raison)
    : QObject(&boîte)
    , m_boîte(&boîte)
    , m_messages(messages)
    , m_titre(std::move(titre))
    , m_raison(std::move(raison))
{
    setObjectName(QStringLiteral("BoîteVerrouillée"));
    boîte.installEventFilter(this);
}

bool BoîteVerrouillée::ChangeraitLeTexte(const QKeyEvent& touche)
{
    for (const QKeySequence::StandardKey k :
         {QKeySequence::Paste, QKeySequence::Cut, QKeySequence::Undo, QKeySequence::Redo, QKeySequence::Delete,
          QKeySequence::Backspace, QKeySequence::DeleteEndOfWord, QKeySequence::DeleteStartOfWord,
          QKeySequence::DeleteEndOfLine, QKeySequence::DeleteCompleteLine})
        if (touche.matches(k))
            return true;
    // Catches these two keys whatever modifiers are held, even when no standard shortcut matched.
    if (touche.key() == Qt::Key_Backspace || touche.key() == Qt::Key_Delete)
        return true;
    // Un caractère qui s'écrit : Ctrl et Alt seuls n'en écrivent pas (Ctrl+C copie).
    const Qt::KeyboardModifiers m = touche.modifiers();
    if ((m & Qt::ControlModifier) || ((m & Qt::AltModifier) && !(m & Qt::GroupSwitchModifier)))
        return false;
    const QString t = touche.text();
    // Arrows carry no text, and Tab, Enter and Escape carry control characters, so none of them
    // counts as an edit.
    return !t.isEmpty() && t.at(0).isPrint();
}

bool BoîteVerrouillée::eventFilter(QObject* objet, QEvent* e)
{
    if (objet != m_boîte || e->type() != QEvent::KeyPress)
        return false;
    // For a widget other than a QLineEdit the cast gives null, which skips this test.
    if (const auto* texte = qobject_cast<const QLineEdit*>(m_boîte.data()); texte && !texte->isReadOnly())
        return false;
    if (!ChangeraitLeTexte(*static_cast<QKeyEvent*>(e)))
        return false;
    const QString raison = m_raison ? m_raison() : QString();
    if (raison.isEmpty())
        return false;
    m_messages.information(raison, IcôneMessage::Exclamation, m_titre);
    return true;
}
