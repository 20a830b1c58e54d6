// Les boîtes dont le texte va dans un fichier Windows-1252, dans une vraie fenêtre : un
// caractère que le fichier ne tient pas, tapé ou collé, n'entre pas, le curseur reste où il
// était, ce qui est annoncé à chaque changement de la boîte est déjà sans lui, et un seul
// message le nomme après la frappe ; un tiret demi-cadratin entre.

#include "core/caracteres_fichier.h"
#include "core/messages.h"
#include "core/ui/saisie_fichier.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

namespace essai_saisie_fichier {

namespace {

// Both tests share this with guillemetsEnDollars left at its default, which the second test relies
// on for the box that keeps « $$$ ».
const SaisiePourFichier Saisie{QStringLiteral("le nom"), QStringLiteral("le fichier"), QStringLiteral("Titre")};

QString Refus(const QStringList& caractères)
{
    return RefusCaractèresHorsFichier(caractères, Saisie.boîte, Saisie.fichier);
}

// Une fenêtre aux trois genres de boîtes, chacune gardée ; ce que chacune annonce.
struct Fenêtre {
    // Declared before the dialog because members are destroyed in reverse order: the guards were
    // handed this object, and the boxes they watch go first.
    MessagesScriptés messages;
    QDialog fenêtre;
    QLineEdit* ligne = new QLineEdit(&fenêtre);
    QComboBox* liste = new QComboBox(&fenêtre);
    QPlainTextEdit* zone = new QPlainTextEdit(&fenêtre);
    QStringList annoncés;

    Fenêtre()
    {
        // Has to come before the guard and the tests: a combo box has no inner line edit until it
        // is editable.
        liste->setEditable(true);
        auto* mise = new QVBoxLayout(&fenêtre);
        mise->addWidget(ligne);
        mise->addWidget(liste);
        mise->addWidget(zone);
        RefuseCaractèresHorsFichier(*ligne, messages, Saisie);
        RefuseCaractèresHorsFichier(*liste, messages, Saisie);
        RefuseCaractèresHorsFichier(*zone, messages, Saisie);
        // textEdited reports only what the user types or pastes, so the clear() made by a gesture
        // is not recorded, whereas editTextChanged reports each change of the list's text. The
        // text zone has no recorder.
        QObject::connect(ligne, &QLineEdit::textEdited, [this](const QString& t) { annoncés << t; });
        QObject::connect(liste, &QComboBox::editTextChanged, [this](const QString& t) { annoncés << t; });
        fenêtre.show();
        // A box gets keyboard focus only in an active window; the event loop then has to run for
        // the showing and activation to take effect.
        QApplication::setActiveWindow(&fenêtre);
        QApplication::processEvents();
    }
};

// Sends the text one QChar at a time, as a press and a release that carry no known key, so the box
// takes the character from the event's text and no keyboard layout matters. A character beyond 16
// bits would arrive as two halves; the emoji of the first test is pasted instead.
void Tape(QWidget* boîte, const QString& texte)
{
    for (const QChar c : texte) {
        QTest::sendKeyEvent(QTest::Press, boîte, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, boîte, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

} // namespace

// The cases run in order in one window and some build on others: the second clears what the first
// typed, and the last undoes the paste of the one before, so moving a case can change its result.
TEST(SaisiePourFichier, CaractèresRefusésÀLaFrappeEtAuCollage)
{
    Fenêtre f;
    // One character for the reader but two QChar in UTF-16; the expected message names it once,
    // whole.
    const QString émoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    struct Cas {
        const char* nom;
        QWidget* boîte;
        std::function<QString()> texte;
        std::function<int()> curseur;
        std::function<void()> geste;
        QString attendu;
        int curseurAttendu;
        QStringList refusés;
    };
    QLineEdit* ligneListe = f.liste->lineEdit();
    const auto texteLigne = [&] { return f.ligne->text(); };
    const auto curseurLigne = [&] { return f.ligne->cursorPosition(); };
    const auto texteListe = [&] { return ligneListe->text(); };
    const auto curseurListe = [&] { return ligneListe->cursorPosition(); };
    const auto texteZone = [&] { return f.zone->toPlainText(); };
    const auto curseurZone = [&] { return f.zone->textCursor().position(); };
    const auto colle = [](QWidget* boîte, const QString& texte) {
        QApplication::clipboard()->setText(texte);
        QTest::keyClick(boîte, Qt::Key_V, Qt::ControlModifier);
    };
    // Expected cursors count the characters that stay: « Cuisine → ouest » has 15, loses one and
    // ends at 14 with two spaces side by side; the zone keeps 10 on its first line, the line
    // break, then « nord » and its space, so 16.
    const QList<Cas> cas = {
        {"une boîte : « Ω » tapé entre deux mots", f.ligne, texteLigne, curseurLigne,
         [&] {
             Tape(f.ligne, QStringLiteral("Salle bain"));
             // Position 6 is just after the space that follows « Salle »: Ω leaves the cursor
             // there, then the dash and the space move it to 8.
             f.ligne->setCursorPosition(6);
             Tape(f.ligne, QStringLiteral("Ω– "));
         },
         QStringLiteral("Salle – bain"), 8, {QStringLiteral("Ω")}},
        {"une boîte : un texte collé, une flèche et un émoji", f.ligne, texteLigne, curseurLigne,
         [&] {
             f.ligne->clear();
             colle(f.ligne, QStringLiteral("a→b") + émoji + QStringLiteral("c"));
         },
         QStringLiteral("abc"), 3, {QStringLiteral("→"), émoji}},
        {"une liste modifiable", f.liste, texteListe, curseurListe,
         [&] { Tape(ligneListe, QStringLiteral("Cuisine → ouest")); }, QStringLiteral("Cuisine  ouest"), 14,
         {QStringLiteral("→")}},
        {"une zone de texte : collé sur deux lignes", f.zone, texteZone, curseurZone,
         [&] { colle(f.zone, QStringLiteral("Cote Ω 2,50\nnord →")); }, QStringLiteral("Cote  2,50\nnord "), 16,
         {QStringLiteral("Ω"), QStringLiteral("→")}},
        {"une zone de texte : tapé, puis annulé d'un coup", f.zone, texteZone, curseurZone,
         [&] {
             // If the refused characters had been removed as a separate undo step, one Ctrl+Z
             // would not empty the zone and the text would not be « x » alone.
             QTest::keyClick(f.zone, Qt::Key_Z, Qt::ControlModifier);
             Tape(f.zone, QStringLiteral("xΩ"));
         },
         QStringLiteral("x"), 1, {QStringLiteral("Ω")}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        f.messages.vide();
        f.annoncés.clear();
        c.boîte->setFocus();
        c.geste();
        EXPECT_EQ(c.texte(), c.attendu);
        EXPECT_EQ(c.curseur(), c.curseurAttendu);
        for (const QString& annoncé : f.annoncés)
            EXPECT_TRUE(CaractèresHorsFichier(annoncé).isEmpty()) << annoncé.toStdString();
        // Le message vient après la frappe, une fois.
        EXPECT_TRUE(f.messages.textes().isEmpty());
        // The message is expected only once the event loop runs: none before this call, exactly
        // one after it, even when a gesture had several refusals.
        QApplication::processEvents();
        EXPECT_EQ(f.messages.textes(), QStringList{Refus(c.refusés)});
        EXPECT_EQ(f.messages.montrés().value(0).titre, Saisie.titre);
    }
}

// Une boîte dont le fichier écrit le guillemet « $$$ » (une bibliothèque, un fichier de
// grille) refuse aussi « $$$ » et « $" », tapés ou collés, dans la même frappe que les
// caractères hors de la page ; une boîte dont le fichier relit tout texte tel quel (le
// dessin) les garde.
TEST(SaisiePourFichier, SuitesRefuséesQuandLeFichierÉcritLeGuillemetEnDollars)
{
    MessagesScriptés messages;
    QDialog fenêtre;
    auto* ligne = new QLineEdit(&fenêtre);
    auto* zone = new QPlainTextEdit(&fenêtre);
    auto* dessin = new QLineEdit(&fenêtre);
    auto* mise = new QVBoxLayout(&fenêtre);
    mise->addWidget(ligne);
    mise->addWidget(zone);
    mise->addWidget(dessin);
    SaisiePourFichier bibliothèque = Saisie;
    bibliothèque.guillemetsEnDollars = true;
    RefuseCaractèresHorsFichier(*ligne, messages, bibliothèque);
    RefuseCaractèresHorsFichier(*zone, messages, bibliothèque);
    RefuseCaractèresHorsFichier(*dessin, messages, Saisie);
    fenêtre.show();
    QApplication::setActiveWindow(&fenêtre);
    QApplication::processEvents();
    const auto suites = [&](const QStringList& s) {
        return RefusSuitesHorsFichier(s, bibliothèque.boîte, bibliothèque.fichier);
    };
    struct Cas {
        const char* nom;
        std::function<void()> geste;
        std::function<QString()> texte;
        std::function<int()> curseur;
        QString attendu;
        int curseurAttendu;
        QStringList messages;
    };
    const QList<Cas> cas = {
        {"une boîte : « $$$ » tapé, puis la suite",
         [&] {
             ligne->setFocus();
             // Eleven characters are typed and the third « $ » is refused: ten remain and the
             // cursor ends at 10, the digits still entering after the refusal.
             Tape(ligne, QStringLiteral("prix $$$ 12"));
         },
         [&] { return ligne->text(); }, [&] { return ligne->cursorPosition(); }, QStringLiteral("prix $$ 12"), 10,
         {suites({SuiteTroisDollars})}},
        {"une boîte : un « $ » tapé devant un guillemet",
         [&] {
             ligne->clear();
             Tape(ligne, QStringLiteral("a\"b"));
             ligne->setCursorPosition(1);
             // The quote is already to the right of the cursor, so the guard has to look at what
             // follows the typed character as well as what precedes it; the « $ » is refused and
             // the cursor stays at 1.
             Tape(ligne, QStringLiteral("$"));
         },
         [&] { return ligne->text(); }, [&] { return ligne->cursorPosition(); }, QStringLiteral("a\"b"), 1,
         {suites({SuiteDollarGuillemet})}},
        {"une zone : « Ω $$$ » et « $\" » collés",
         [&] {
             zone->setFocus();
             // Only the character that completes a sequence goes: Ω, the third « $ » and the quote
             // after « 3$ » are dropped, which leaves 13 characters. One paste then gives two
             // messages, the second naming both sequences.
             QApplication::clipboard()->setText(QStringLiteral("Ω $$$ et 3$\" fin"));
             QTest::keyClick(zone, Qt::Key_V, Qt::ControlModifier);
         },
         [&] { return zone->toPlainText(); }, [&] { return zone->textCursor().position(); },
         QStringLiteral(" $$ et 3$ fin"), 13,
         {Refus({QStringLiteral("Ω")}), suites({SuiteTroisDollars, SuiteDollarGuillemet})}},
        {"la boîte du dessin garde « $$$ »",
         [&] {
             dessin->setFocus();
             Tape(dessin, QStringLiteral("$$$ \"x\""));
         },
         [&] { return dessin->text(); }, [&] { return dessin->cursorPosition(); }, QStringLiteral("$$$ \"x\""), 7, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        messages.vide();
        c.geste();
        EXPECT_EQ(c.texte(), c.attendu);
        EXPECT_EQ(c.curseur(), c.curseurAttendu);
        QApplication::processEvents();
        EXPECT_EQ(messages.textes(), c.messages);
    }
}

} // namespace essai_saisie_fichier
