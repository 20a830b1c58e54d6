/*
 * Runs message boxes that block until they are answered, so each test starts a repeating timer
 * before calling `affiche`, and the timer's callback plays the user from inside the box's own
 * event loop. The callback looks for the active modal `QMessageBox`, copies out what it needs,
 * then clicks, closes or presses Return, which lets `affiche` return the answer to be checked. The
 * tests cover the answer given by each button and by closing the box, the default answer to
 * Return, and a text far taller than a screen. The default answers are also compared with
 * `RéponseParDéfaut` and with the two message classes that are called here without a timer.
 */
#include "core/ui/messages_qt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// What the callback read from the box while it was open, kept for checks made once it has closed.
// `boutons` is appended to, so each call to `Répond` needs a fresh `Vu`.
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
    // Capturing locals by reference works because `affiche` returns before they go out of scope,
    // and the timer, destroyed with them, cannot fire later.
    QObject::connect(&minuterie, &QTimer::timeout, [&] {
        auto* boîte = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!boîte) {
            if (++essais > 500) // la boîte ne vient pas : on ne reste pas bloqué
                minuterie.stop();
            return;
        }
        // Stopped before the box is answered, so that a later tick cannot act a second time.
        minuterie.stop();
        vu.texte = boîte->text();
        vu.titre = boîte->windowTitle();
        for (QAbstractButton* b : boîte->buttons())
            vu.boutons << b->text();
        if (bouton.isEmpty()) {
            // Closing gives the answer of the box's escape button: Annuler where there is one, Non
            // for a plain Oui/Non, and OK when it is the only button.
            boîte->close();
            return;
        }
        // The label is compared exactly, and the timer is already stopped: `bouton` must be one of
        // the labels shown, otherwise nothing here answers the box.
        for (QAbstractButton* b : boîte->buttons())
            if (b->text() == bouton)
                b->click();
    });
    // Must come before `affiche`, which does not return until the box is answered.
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
        {BoutonsMessage::OkAnnulerDéfautAnnuler, QStringLiteral("OK"), RéponseMessage::Ok, okAnnuler},
        {BoutonsMessage::OkAnnulerDéfautAnnuler, QString(), RéponseMessage::Annuler, okAnnuler},
        {BoutonsMessage::OuiNon, QString(), RéponseMessage::Non, ouiNon},
        {BoutonsMessage::OuiNonAnnuler, QString(), RéponseMessage::Annuler, ouiNonAnnuler},
        {BoutonsMessage::OuiNonDéfautNon, QStringLiteral("Oui"), RéponseMessage::Oui, ouiNon},
        {BoutonsMessage::OuiNonDéfautNon, QStringLiteral("Non"), RéponseMessage::Non, ouiNon},
        {BoutonsMessage::OuiNonDéfautNon, QString(), RéponseMessage::Non, ouiNon},
        {BoutonsMessage::OuiNonAnnulerDéfautAnnuler, QStringLiteral("Non"), RéponseMessage::Non, ouiNonAnnuler},
        {BoutonsMessage::OuiNonAnnulerDéfautAnnuler, QString(), RéponseMessage::Annuler, ouiNonAnnuler},
    };
    for (const Cas& c : cas) {
        Vu vu;
        const RéponseMessage r = Répond(c.boutons, c.clic, vu);
        const std::string nom = QStringLiteral("%1 / « %2 »").arg(int(c.boutons)).arg(c.clic).toStdString();
        EXPECT_EQ(r, c.attendue) << nom;
        EXPECT_EQ(vu.texte, QStringLiteral("Enregistrer les modifications ?")) << nom;
        EXPECT_EQ(vu.titre, QStringLiteral("Vestrane.")) << nom;
        // Both lists are sorted because the order of buttons in a `QMessageBox` depends on the
        // platform's style; only the set of labels matters.
        QStringList montrés = vu.boutons;
        montrés.sort();
        QStringList attendus = c.boutonsMontrés;
        attendus.sort();
        EXPECT_EQ(montrés, attendus) << nom;
    }
}

// Entrée dans la boîte ouverte répond par son bouton par défaut, celui de `RéponseParDéfaut`
// que les messages des essais et ceux sans personne donnent aussi : Non ou Annuler pour une
// question dont l'autre réponse efface ce qu'on ne retrouve plus.
TEST(MessagesQt, EntréeRépondLeBoutonParDéfaut)
{
    // Return and closing can give different answers: for `OuiNon`, Return gives Oui, while closing
    // the box gives Non in the test above.
    const struct {
        BoutonsMessage boutons;
        RéponseMessage attendue;
    } cas[] = {
        {BoutonsMessage::Ok, RéponseMessage::Ok},
        {BoutonsMessage::OkAnnuler, RéponseMessage::Ok},
        {BoutonsMessage::OkAnnulerDéfautAnnuler, RéponseMessage::Annuler},
        {BoutonsMessage::OuiNon, RéponseMessage::Oui},
        {BoutonsMessage::OuiNonAnnuler, RéponseMessage::Oui},
        {BoutonsMessage::OuiNonDéfautNon, RéponseMessage::Non},
        {BoutonsMessage::OuiNonAnnulerDéfautAnnuler, RéponseMessage::Annuler},
        {BoutonsMessage::RemplacerEnregistrerSousAnnuler, RéponseMessage::Annuler},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(RéponseParDéfaut(c.boutons), c.attendue) << int(c.boutons);
        // New for each case and given no answer beforehand, so what it returns is its default.
        MessagesScriptés scriptés;
        EXPECT_EQ(scriptés.affiche(QStringLiteral("Effacer ?"), c.boutons, IcôneMessage::Question, {}), c.attendue);
        MessagesMuets muets;
        EXPECT_EQ(muets.affiche(QStringLiteral("Effacer ?"), c.boutons, IcôneMessage::Question, {}), c.attendue);
    }
    for (const auto& c : cas) {
        MessagesQt messages;
        QTimer minuterie;
        int essais = 0;
        QObject::connect(&minuterie, &QTimer::timeout, [&] {
            auto* boîte = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!boîte) {
                if (++essais > 500)
                    minuterie.stop();
                return;
            }
            minuterie.stop();
            // Return goes to the focused widget only if it lies inside the box; otherwise it goes
            // to the box itself, whose dialog key handling triggers the default button. A key sent
            // to a widget elsewhere would not answer the question.
            QWidget* focus = QApplication::focusWidget();
            QTest::keyClick(focus && boîte->isAncestorOf(focus) ? focus : static_cast<QWidget*>(boîte), Qt::Key_Return);
        });
        minuterie.start(10);
        EXPECT_EQ(messages.affiche(QStringLiteral("Effacer ?"), c.boutons, IcôneMessage::Question,
                                   QStringLiteral("Vestrane")),
                  c.attendue)
            << int(c.boutons);
    }
}

// Un message plus haut que l'écran (l'ouverture d'un dessin qui dit deux cents objets
// corrigés) : la boîte reste sur l'écran, son texte entier y défile, et son OK se clique.
TEST(MessagesQt, UnTrèsLongTexteDéfileEtLaBoîteResteSurLÉcran)
{
    // 200 entries numbered 1001 to 1200, which with the heading make at least 201 lines of text.
    QStringList lignes;
    for (int i = 1; i <= 200; ++i)
        lignes << QStringLiteral("- l'objet n° %1 (mur « Mur extérieur en béton de 20 cm isolé par l'intérieur ») "
                                 "a une épaisseur que le plan ne tracerait pas : celle de son type est prise.")
                      .arg(1000 + i);
    const QString texte = QStringLiteral("Le dessin « Maison Dupont-Lefèvre.vec » a été lu avec ces corrections :\n")
                          + lignes.join(u'\n');
    MessagesQt messages;
    QTimer minuterie;
    int essais = 0;
    // Filled in by the callback, since the geometry has to be measured while the box is still on
    // screen.
    QRect cadre, disponible, bouton;
    QString lu;
    int course = 0;
    QObject::connect(&minuterie, &QTimer::timeout, [&] {
        auto* boîte = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // Being the active modal widget is not enough here: the box must also be visible before
        // its frame is measured.
        if (!boîte || !boîte->isVisible()) {
            if (++essais > 500)
                minuterie.stop();
            return;
        }
        minuterie.stop();
        // Lets pending layout and move events finish, so that the measurements are those of the
        // settled box.
        QApplication::processEvents();
        cadre = boîte->frameGeometry();
        disponible = boîte->screen()->availableGeometry();
        lu = boîte->text();
        // The scroll bar's maximum is 0 when the content fits. `course` also stays 0 if there is
        // no scroll area, so the final check fails in both cases.
        if (auto* zone = boîte->findChild<QScrollArea*>())
            course = zone->verticalScrollBar()->maximum();
        QAbstractButton* ok = boîte->buttons().value(0);
        // Converted to global coordinates, as a button's own position is relative to its parent
        // and could not be compared with the screen's area.
        bouton = QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size());
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    minuterie.start(10);
    EXPECT_EQ(messages.affiche(texte, BoutonsMessage::Ok, IcôneMessage::Exclamation, QStringLiteral("Vestrane")),
              RéponseMessage::Ok);
    // The box must hold the whole text, not a shortened one that would fit more easily.
    EXPECT_EQ(lu, texte);
    EXPECT_TRUE(disponible.contains(cadre)) << cadre.height() << " > " << disponible.height();
    EXPECT_TRUE(disponible.contains(bouton));
    EXPECT_GT(course, 0); // le texte défile
}

} // namespace
