#include "core/ui/messages_qt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

struct Vu {
    QString texte;
    QString titre;
    QStringList boutons;
};

// Montre un message et, dès que la boîte est ouverte, clique le bouton qui porte ce
// texte (ou ferme la boîte quand le texte est vide).
RéponseMessage Répond(BoutonsMessage boutons, const QString& bouton, Vu& vu)
{
    MessagesQt messages;
    QTimer minuterie;
    int essais = 0;
    QObject::connect(&minuterie, &QTimer::timeout, [&] {
        auto* boîte = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!boîte) {
            if (++essais > 500) // la boîte ne vient pas : on ne reste pas bloqué
                minuterie.stop();
            return;
        }
        minuterie.stop();
        vu.texte = boîte->text();
        vu.titre = boîte->windowTitle();
        for (QAbstractButton* b : boîte->buttons())
            vu.boutons << b->text();
        if (bouton.isEmpty()) {
            boîte->close();
            return;
        }
        for (QAbstractButton* b : boîte->buttons())
            if (b->text() == bouton)
                b->click();
    });
    minuterie.start(10);
    return messages.affiche(QStringLiteral("Enregistrer les modifications ?"), boutons,
                            IcôneMessage::Question, QStringLiteral("Vestrane."));
}

TEST(MessagesQt, RéponseDuBoutonCliqué)
{
    struct Cas {
        BoutonsMessage boutons;
        QString clic; // vide : la boîte est fermée par sa case de fermeture
        RéponseMessage attendue;
        QStringList boutonsMontrés;
    };
    const QStringList ok = {QStringLiteral("OK")};
    const QStringList okAnnuler = {QStringLiteral("OK"), QStringLiteral("Annuler")};
    const QStringList ouiNon = {QStringLiteral("Oui"), QStringLiteral("Non")};
    const QStringList ouiNonAnnuler = {QStringLiteral("Oui"), QStringLiteral("Non"), QStringLiteral("Annuler")};
    const QList<Cas> cas = {
        {BoutonsMessage::Ok, QStringLiteral("OK"), RéponseMessage::Ok, ok},
        {BoutonsMessage::OkAnnuler, QStringLiteral("OK"), RéponseMessage::Ok, okAnnuler},
        {BoutonsMessage::OkAnnuler, QStringLiteral("Annuler"), RéponseMessage::Annuler, okAnnuler},
        {BoutonsMessage::OuiNon, QStringLiteral("Oui"), RéponseMessage::Oui, ouiNon},
        {BoutonsMessage::OuiNon, QStringLiteral("Non"), RéponseMessage::Non, ouiNon},
        {BoutonsMessage::OuiNonAnnuler, QStringLiteral("Non"), RéponseMessage::Non, ouiNonAnnuler},
        {BoutonsMessage::OuiNonAnnuler, QStringLiteral("Annuler"), RéponseMessage::Annuler, ouiNonAnnuler},
        {BoutonsMessage::Ok, QString(), RéponseMessage::Ok, ok},
        {BoutonsMessage::OkAnnuler, QString(), RéponseMessage::Annuler, okAnnuler},
        {BoutonsMessage::OuiNon, QString(), RéponseMessage::Non, ouiNon},
        {BoutonsMessage::OuiNonAnnuler, QString(), RéponseMessage::Annuler, ouiNonAnnuler},
    };
    for (const Cas& c : cas) {
        Vu vu;
        const RéponseMessage r = Répond(c.boutons, c.clic, vu);
        const std::string nom = QStringLiteral("%1 / « %2 »").arg(int(c.boutons)).arg(c.clic).toStdString();
        EXPECT_EQ(r, c.attendue) << nom;
        EXPECT_EQ(vu.texte, QStringLiteral("Enregistrer les modifications ?")) << nom;
        EXPECT_EQ(vu.titre, QStringLiteral("Vestrane.")) << nom;
        QStringList montrés = vu.boutons;
        montrés.sort();
        QStringList attendus = c.boutonsMontrés;
        attendus.sort();
        EXPECT_EQ(montrés, attendus) << nom;
    }
}

} // namespace
