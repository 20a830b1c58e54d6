#include "core/ui/boite_nombre.h"

#include "core/messages.h"
#include "core/ui/editeur_en_place.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

namespace {

// Teinte d'une boîte dont le texte ne se lit pas encore comme une valeur acceptée.
const QColor FondRefus(0xFF, 0xE4, 0xE1);

} // namespace

BoîteNombre::BoîteNombre(QLineEdit& boîte, ChampNombre champ, Messages& messages, QString titre)
    : QObject(&boîte)
    , m_boîte(&boîte)
    , m_champ(std::move(champ))
    , m_messages(messages)
    , m_titre(std::move(titre))
    , m_palette(boîte.palette())
    , m_bulle(boîte.toolTip())
    , m_avant(boîte.text())
{
    setObjectName(QStringLiteral("BoîteNombre"));
    boîte.installEventFilter(this);
    connect(&boîte, &QLineEdit::textEdited, this, [this](const QString& t) { tapé(t); });
}

BoîteNombre* BoîteNombre::De(QLineEdit* boîte)
{
    if (!boîte)
        return nullptr;
    for (QObject* o : boîte->children())
        if (auto* b = dynamic_cast<BoîteNombre*>(o))
            return b;
    return nullptr;
}

void BoîteNombre::reprend()
{
    if (!m_boîte)
        return;
    // La valeur d'avant la saisie, et non le dernier début de nombre que la frappe a gardé
    // (« 1 » de « 1.5 ») : la fenêtre la reprend aussi. Elle est choisie : ce qui est tapé
    // ensuite la remplace au lieu de s'y ajouter (« 25 » sur 20 ne se lit pas « 2025 »).
    ÉditeurEnPlace::MontreValeur(*m_boîte, m_avant);
    if (frappe && gardée && gardée() != m_avant)
        frappe(m_avant);
}

void BoîteNombre::montre(const QString& texte)
{
    if (m_enSaisie || !m_boîte)
        return;
    m_avant = texte;
    if (m_boîte->text() != texte)
        m_boîte->setText(texte);
}

void BoîteNombre::tapé(const QString& texte)
{
    if (!m_enSaisie) {
        m_enSaisie = true;
        if (gardée)
            m_avant = gardée();
    }
    const SaisieLue lue = LitSaisie(m_champ, texte);
    teinte(lue.acceptée() ? QString() : lue.refus);
    if (lue.acceptée() && frappe)
        frappe(lue.texte);
}

void BoîteNombre::teinte(const QString& refus)
{
    if (!m_boîte)
        return;
    if (refus.isEmpty()) {
        if (m_teintée) {
            m_boîte->setPalette(m_palette);
            m_boîte->setToolTip(m_bulle);
            m_teintée = false;
        }
        return;
    }
    if (!m_teintée) {
        m_palette = m_boîte->palette();
        m_bulle = m_boîte->toolTip();
        m_teintée = true;
    }
    QPalette p = m_palette;
    p.setColor(QPalette::Base, FondRefus);
    m_boîte->setPalette(p);
    m_boîte->setToolTip(refus);
}

void BoîteNombre::abandonne()
{
    m_enSaisie = false;
    teinte({});
    reprend();
}

bool BoîteNombre::àTerminer() const
{
    return m_enSaisie || (m_boîte && m_boîte->text() != m_avant);
}

bool BoîteNombre::termine()
{
    return termine(false);
}

bool BoîteNombre::termine(bool messageDifféré)
{
    // Un refus dont le message attend encore de se montrer : la fenêtre ne se valide pas
    // avant que la personne l'ait lu.
    if (m_refusÀDire)
        return false;
    if (m_fin || !m_boîte)
        return true;
    // Un texte mis dans la boîte autrement qu'à la frappe (collé, écrit par un autre
    // programme) compte comme tapé.
    if (!m_enSaisie && m_boîte->text() == m_avant)
        return true;
    // Le message ôte le focus à la boîte : cette sortie-là ne termine rien de plus.
    m_fin = true;
    m_enSaisie = false;
    teinte({});
    const SaisieLue lue = LitSaisie(m_champ, m_boîte->text());
    if (!lue.acceptée()) {
        reprend();
        m_fin = false;
        if (!messageDifféré) {
            m_messages.information(lue.refus, IcôneMessage::Exclamation, m_titre);
            return false;
        }
        // La boîte quittée par un clic : le message attend que le clic soit fini (montré
        // pendant l'appui, il laisserait le bouton cliqué enfoncé, son relâchement perdu).
        // Le message lu, le curseur revient dans la boîte refusée, comme après Entrée, et non
        // dans le contrôle que Tab ou le clic avait atteint.
        m_refusÀDire = true;
        QTimer::singleShot(0, this, [this, refus = lue.refus] {
            m_messages.information(refus, IcôneMessage::Exclamation, m_titre);
            m_refusÀDire = false;
            revientDansLaBoîte();
        });
        return false;
    }
    m_avant = lue.texte;
    if (m_boîte->text() != lue.texte)
        m_boîte->setText(lue.texte);
    if (validée)
        validée(lue.texte);
    else if (frappe)
        frappe(lue.texte);
    m_fin = false;
    return true;
}

void BoîteNombre::revientDansLaBoîte()
{
    // Une boîte que la fenêtre ne montre plus (fermée, cachée pour une autre fenêtre) ne
    // reprend rien.
    if (!m_boîte || !m_boîte->isVisible() || !m_boîte->isEnabled())
        return;
    m_boîte->setFocus(Qt::OtherFocusReason);
}

bool BoîteNombre::TermineToutes(QWidget& fenêtre)
{
    for (QLineEdit* boîte : fenêtre.findChildren<QLineEdit*>())
        if (BoîteNombre* b = De(boîte); b && !b->termine()) {
            if (boîte->isVisible())
                boîte->setFocus();
            return false;
        }
    return true;
}

bool BoîteNombre::eventFilter(QObject* objet, QEvent* e)
{
    if (objet != m_boîte)
        return false;
    switch (e->type()) {
    case QEvent::KeyPress: {
        const auto* touche = static_cast<QKeyEvent*>(e);
        if (touche->key() == Qt::Key_Return || touche->key() == Qt::Key_Enter) {
            // Un texte refusé n'arrive pas au reste de la fenêtre.
            return !termine();
        }
        if (touche->key() == Qt::Key_Escape && m_enSaisie) {
            abandonne();
            return true;
        }
        break;
    }
    case QEvent::FocusOut: {
        // Une autre fenêtre qui s'active (un message, une autre application) ou une liste
        // qui s'ouvre ne terminent pas la saisie : la personne y revient.
        const Qt::FocusReason raison = static_cast<QFocusEvent*>(e)->reason();
        if (raison != Qt::ActiveWindowFocusReason && raison != Qt::PopupFocusReason)
            termine(true);
        break;
    }
    default:
        break;
    }
    return false;
}
