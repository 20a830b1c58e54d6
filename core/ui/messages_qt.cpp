#include "core/ui/messages_qt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>

#include <algorithm>

namespace {

// Vrai quand `fenêtre` est `modale` ou une fenêtre ouverte sur elle (sa fille, que la
// fenêtre modale ne bloque pas).
bool OuverteSur(const QWidget* fenêtre, const QWidget* modale)
{
    for (const QWidget* w = fenêtre; w; w = w->parentWidget())
        if (w == modale)
            return true;
    return false;
}

// La fenêtre à laquelle le message répond : la fenêtre active du programme, celle où la
// personne travaille (une fenêtre d'outil dont elle vient de cliquer un bouton, une
// fenêtre sans modalité ouverte sur la fenêtre modale, comme la fenêtre de condensation
// sur la feuille des coefficients U) ; sinon, et quand la fenêtre modale ouverte la bloque,
// la fenêtre modale ; sinon celle que les messages ont reçue.
QWidget* FenêtreRépondue(QWidget* parent)
{
    QWidget* active = QApplication::activeWindow();
    if (active && !active->isVisible())
        active = nullptr;
    if (QWidget* modale = QApplication::activeModalWidget())
        return active && OuverteSur(active, modale) ? active : modale;
    return active ? active : parent;
}

// Une fenêtre du programme montrée au-dessus de toutes les autres (la mise aux dimensions
// de l'image de fond) : un message se montre aussi au-dessus de toutes, devant elle.
bool FenêtreAuDessusMontrée()
{
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && (w->windowFlags() & Qt::WindowStaysOnTopHint))
            return true;
    return false;
}

// Un texte plus haut que l'écran ferait une boîte plus haute que lui, ses boutons hors de
// l'écran : son texte défile dans une zone à la hauteur que l'écran permet, et la boîte,
// boutons compris, reste sur l'écran.
void TexteQuiDéfile(QMessageBox& boîte)
{
    auto* étiquette = boîte.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    auto* grille = qobject_cast<QGridLayout*>(boîte.layout());
    if (!étiquette || !grille)
        return;
    const QScreen* écran = boîte.screen() ? boîte.screen() : QGuiApplication::primaryScreen();
    if (!écran)
        return;
    const QRect disponible = écran->availableGeometry();
    // La largeur que la boîte donne à un long texte, à peu près ; la hauteur que la boîte peut
    // lui laisser, son titre, ses marges et ses boutons ôtés.
    const int largeur = std::min(500, disponible.width() / 2);
    const int hauteurPermise = disponible.height() - 260;
    const int hauteur =
        étiquette->fontMetrics().boundingRect(QRect(0, 0, largeur, 1 << 24), Qt::TextWordWrap, étiquette->text()).height();
    if (hauteurPermise <= 0 || hauteur <= hauteurPermise)
        return;
    const int indice = grille->indexOf(étiquette);
    int ligne = 0, colonne = 0, lignes = 1, colonnes = 1;
    grille->getItemPosition(indice, &ligne, &colonne, &lignes, &colonnes);
    grille->removeWidget(étiquette);
    auto* zone = new QScrollArea(&boîte);
    zone->setObjectName(QStringLiteral("zoneTexteMessage"));
    zone->setFrameShape(QFrame::NoFrame);
    zone->setWidgetResizable(true);
    zone->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    étiquette->setWordWrap(true);
    zone->setWidget(étiquette);
    zone->setFixedSize(largeur + zone->verticalScrollBar()->sizeHint().width(), hauteurPermise);
    grille->addWidget(zone, ligne, colonne, lignes, colonnes);
}

} // namespace

RéponseMessage MessagesQt::affiche(const QString& texte, BoutonsMessage boutons, IcôneMessage icône,
                                   const QString& titre)
{
    // Le message s'ouvre devant la fenêtre à laquelle il répond, centré sur elle, jamais
    // derrière une autre fenêtre du programme. Cette fenêtre peut disparaître pendant qu'il
    // est ouvert : la boîte disparaît avec elle, et la réponse est celle de sa case de
    // fermeture.
    const QPointer<QWidget> répondue = FenêtreRépondue(m_parent);
    QPointer<QMessageBox> boîte = new QMessageBox(répondue);
    const auto libère = qScopeGuard([&boîte] { delete boîte.data(); });
    if (FenêtreAuDessusMontrée())
        boîte->setWindowFlags(boîte->windowFlags() | Qt::WindowStaysOnTopHint);
    boîte->setText(texte);
    boîte->setWindowTitle(titre);
    switch (icône) {
    case IcôneMessage::Critique: boîte->setIcon(QMessageBox::Critical); break;
    case IcôneMessage::Question: boîte->setIcon(QMessageBox::Question); break;
    case IcôneMessage::Exclamation: boîte->setIcon(QMessageBox::Warning); break;
    case IcôneMessage::Information: boîte->setIcon(QMessageBox::Information); break;
    case IcôneMessage::Aucune: boîte->setIcon(QMessageBox::NoIcon); break;
    }
    QAbstractButton* ok = nullptr;
    QAbstractButton* annuler = nullptr;
    QAbstractButton* oui = nullptr;
    QAbstractButton* non = nullptr;
    switch (boutons) {
    case BoutonsMessage::Ok:
        ok = boîte->addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        boîte->setEscapeButton(ok);
        break;
    case BoutonsMessage::OkAnnuler:
    case BoutonsMessage::OkAnnulerDéfautAnnuler:
        ok = boîte->addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        annuler = boîte->addButton(QStringLiteral("Annuler"), QMessageBox::RejectRole);
        break;
    case BoutonsMessage::OuiNon:
    case BoutonsMessage::OuiNonDéfautNon:
        oui = boîte->addButton(QStringLiteral("Oui"), QMessageBox::YesRole);
        non = boîte->addButton(QStringLiteral("Non"), QMessageBox::NoRole);
        break;
    case BoutonsMessage::OuiNonAnnuler:
    case BoutonsMessage::OuiNonAnnulerDéfautAnnuler:
        oui = boîte->addButton(QStringLiteral("Oui"), QMessageBox::YesRole);
        non = boîte->addButton(QStringLiteral("Non"), QMessageBox::NoRole);
        annuler = boîte->addButton(QStringLiteral("Annuler"), QMessageBox::RejectRole);
        break;
    case BoutonsMessage::RemplacerEnregistrerSousAnnuler:
        oui = boîte->addButton(QStringLiteral("Remplacer"), QMessageBox::DestructiveRole);
        non = boîte->addButton(QStringLiteral("Enregistrer sous…"), QMessageBox::AcceptRole);
        annuler = boîte->addButton(QStringLiteral("Annuler"), QMessageBox::RejectRole);
        boîte->setEscapeButton(annuler);
        break;
    }
    // Le bouton par défaut (Entrée) : celui de la réponse par défaut, qui ne détruit rien.
    QAbstractButton* parDéfaut = nullptr;
    switch (RéponseParDéfaut(boutons)) {
    case RéponseMessage::Ok: parDéfaut = ok; break;
    case RéponseMessage::Annuler: parDéfaut = annuler; break;
    case RéponseMessage::Oui: parDéfaut = oui; break;
    case RéponseMessage::Non: parDéfaut = non; break;
    }
    boîte->setDefaultButton(qobject_cast<QPushButton*>(parDéfaut));
    TexteQuiDéfile(*boîte);
    boîte->exec();
    // Le message fermé, la fenêtre à laquelle il répondait reste devant celle d'où elle vient
    // et garde le clavier : ce que la personne tape ensuite lui va, et son clic suivant tombe
    // sur elle. Un gestionnaire de fenêtres rend le clavier à une autre fenêtre (celle qui
    // avait ouvert la fenêtre modale), la plate-forme hors écran à aucune.
    if (répondue && répondue->isVisible() && !répondue->isActiveWindow() && !QApplication::activePopupWidget()) {
        répondue->raise();
        répondue->activateWindow();
    }
    QAbstractButton* cliqué = boîte ? boîte->clickedButton() : nullptr;
    if (cliqué && cliqué == oui)
        return RéponseMessage::Oui;
    if (cliqué && cliqué == non)
        return RéponseMessage::Non;
    if (cliqué && cliqué == ok)
        return RéponseMessage::Ok;
    if (annuler)
        return RéponseMessage::Annuler;
    // Fermée par la case de fermeture : le bouton de renoncement.
    if (boutons == BoutonsMessage::OuiNon || boutons == BoutonsMessage::OuiNonDéfautNon)
        return RéponseMessage::Non;
    return RéponseMessage::Ok;
}
