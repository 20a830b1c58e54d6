#include "core/ui/messages_qt.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>

RéponseMessage MessagesQt::affiche(const QString& texte, BoutonsMessage boutons, IcôneMessage icône,
                                   const QString& titre)
{
    QMessageBox boîte(m_parent);
    boîte.setText(texte);
    boîte.setWindowTitle(titre);
    switch (icône) {
    case IcôneMessage::Critique: boîte.setIcon(QMessageBox::Critical); break;
    case IcôneMessage::Question: boîte.setIcon(QMessageBox::Question); break;
    case IcôneMessage::Exclamation: boîte.setIcon(QMessageBox::Warning); break;
    case IcôneMessage::Information: boîte.setIcon(QMessageBox::Information); break;
    case IcôneMessage::Aucune: boîte.setIcon(QMessageBox::NoIcon); break;
    }
    QAbstractButton* ok = nullptr;
    QAbstractButton* annuler = nullptr;
    QAbstractButton* oui = nullptr;
    QAbstractButton* non = nullptr;
    switch (boutons) {
    case BoutonsMessage::Ok:
        ok = boîte.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        boîte.setEscapeButton(ok);
        break;
    case BoutonsMessage::OkAnnuler:
        ok = boîte.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        annuler = boîte.addButton(QStringLiteral("Annuler"), QMessageBox::RejectRole);
        break;
    case BoutonsMessage::OuiNon:
        oui = boîte.addButton(QStringLiteral("Oui"), QMessageBox::YesRole);
        non = boîte.addButton(QStringLiteral("Non"), QMessageBox::NoRole);
        break;
    case BoutonsMessage::OuiNonAnnuler:
        oui = boîte.addButton(QStringLiteral("Oui"), QMessageBox::YesRole);
        non = boîte.addButton(QStringLiteral("Non"), QMessageBox::NoRole);
        annuler = boîte.addButton(QStringLiteral("Annuler"), QMessageBox::RejectRole);
        break;
    }
    boîte.setDefaultButton(qobject_cast<QPushButton*>(ok ? ok : oui));
    boîte.exec();
    QAbstractButton* cliqué = boîte.clickedButton();
    if (cliqué && cliqué == oui)
        return RéponseMessage::Oui;
    if (cliqué && cliqué == non)
        return RéponseMessage::Non;
    if (cliqué && cliqué == ok)
        return RéponseMessage::Ok;
    if (annuler)
        return RéponseMessage::Annuler;
    // Fermée par la case de fermeture : le bouton de renoncement.
    if (boutons == BoutonsMessage::OuiNon)
        return RéponseMessage::Non;
    return RéponseMessage::Ok;
}
