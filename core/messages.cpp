/*
 * Answers messages without opening a window: one class replays queued answers and records each
 * call, the other replies at once, and both fall back on the same table of default answers.
 */
#include "core/messages.h"

#include <QStringList>

RéponseMessage RéponseParDéfaut(BoutonsMessage b)
{
    switch (b) {
    case BoutonsMessage::OuiNon:
    case BoutonsMessage::OuiNonAnnuler:
        return RéponseMessage::Oui;
    case BoutonsMessage::RemplacerEnregistrerSousAnnuler:
    case BoutonsMessage::OuiNonAnnulerDéfautAnnuler:
    case BoutonsMessage::OkAnnulerDéfautAnnuler:
        return RéponseMessage::Annuler;
    case BoutonsMessage::OuiNonDéfautNon:
        return RéponseMessage::Non;
    case BoutonsMessage::Ok:
    case BoutonsMessage::OkAnnuler:
        return RéponseMessage::Ok;
    }
    // Every enumerator returns above, so only a value outside the enumeration gets here.
    return RéponseMessage::Ok;
}

RéponseMessage MessagesScriptés::affiche(const QString& texte, BoutonsMessage boutons,
                                         IcôneMessage icône, const QString& titre)
{
    // Each call uses up one queued answer, whatever the buttons: with only Non queued, two OuiNon
    // questions get Non, then the default Oui.
    const RéponseMessage r = m_réponses.isEmpty() ? RéponseParDéfaut(boutons) : m_réponses.takeFirst();
    m_montrés.append({texte, boutons, icône, titre, r});
    return r;
}

QStringList MessagesScriptés::textes() const
{
    QStringList t;
    for (const MessageMontré& m : m_montrés)
        t << m.texte;
    return t;
}

RéponseMessage MessagesMuets::affiche(const QString&, BoutonsMessage boutons, IcôneMessage,
                                      const QString&)
{
    return RéponseParDéfaut(boutons);
}
