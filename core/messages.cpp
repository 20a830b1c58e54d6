#include "core/messages.h"

#include <QStringList>

namespace {
RéponseMessage premierBouton(BoutonsMessage b)
{
    switch (b) {
    case BoutonsMessage::OuiNon:
    case BoutonsMessage::OuiNonAnnuler:
        return RéponseMessage::Oui;
    case BoutonsMessage::RemplacerEnregistrerSousAnnuler:
    case BoutonsMessage::OuiNonAnnulerDéfautAnnuler:
        return RéponseMessage::Annuler;
    case BoutonsMessage::OuiNonDéfautNon:
        return RéponseMessage::Non;
    default:
        return RéponseMessage::Ok;
    }
}
} // namespace

RéponseMessage MessagesScriptés::affiche(const QString& texte, BoutonsMessage boutons,
                                         IcôneMessage icône, const QString& titre)
{
    const RéponseMessage r = m_réponses.isEmpty() ? premierBouton(boutons) : m_réponses.takeFirst();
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
    return premierBouton(boutons);
}
