/*
 * Checks, one table row at a time, how Qt keys, modifiers, mouse buttons and typed text become the
 * codes that handlers receive. The first test builds a press and a release event for each key,
 * converts both and the bare key, and compares the results with one expected code and its number.
 * The second does the same for modifiers, which become a sum of bits, for buttons and for text,
 * with 0, Aucun or -1 when there is no equivalent. Rows share no state, and a failed row does not
 * stop the next ones.
 */
#include "core/ui/evenements_qt.h"

#include <QKeyEvent>
#include <QList>

#include <gtest/gtest.h>

namespace {

// Une touche Qt avec ses touches de modification, telle qu'un événement la porte : le code
// que reçoivent les gestionnaires, et sa valeur de touche virtuelle.
TEST(ÉvénementsQt, CodesDesTouches)
{
    const Qt::KeyboardModifiers aucun = Qt::NoModifier;
    // Qt reports a keypad key as the ordinary key plus this flag: 5 arrives as Key_5 with
    // KeypadModifier. The rows that use it expect the same code as the main keyboard.
    const Qt::KeyboardModifiers pavé = Qt::KeypadModifier;
    // Each row gives both the enumerator and its number, so renumbering CodeTouche fails here even
    // when the mapping from Qt is still right. The text in quoi only serves failure messages.
    struct Cas {
        const char* quoi;
        int touche;
        Qt::KeyboardModifiers modificateurs;
        CodeTouche attendu;
        int valeur;
    };
    // Several Qt keys may share one code: Key_Return and Key_Enter both give 13, and Key_Tab and
    // Key_Backtab, which Qt sends for Shift+Tab, both give 9. Function keys are consecutive, from
    // 112 for F1 to 112 + 23 = 135 for F24. A key without a code gives Autre, whose value is 0,
    // rather than a neighbouring code.
    const QList<Cas> cas = {
        // Lettres : le code de la majuscule, Maj ou Ctrl tenue ou non.
        {"A", Qt::Key_A, aucun, CodeTouche::A, 65},
        {"Maj+A", Qt::Key_A, Qt::ShiftModifier, CodeTouche::A, 65},
        {"C", Qt::Key_C, aucun, CodeTouche::C, 67},
        {"Ctrl+I", Qt::Key_I, Qt::ControlModifier, CodeTouche::I, 73},
        {"Ctrl+S", Qt::Key_S, Qt::ControlModifier, CodeTouche::S, 83},
        {"U", Qt::Key_U, aucun, CodeTouche::U, 85},
        {"Ctrl+Alt+Z", Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier, CodeTouche::Z, 90},
        // Chiffres, du clavier principal et du pavé numérique.
        {"0", Qt::Key_0, aucun, CodeTouche::Chiffre0, 48},
        {"9", Qt::Key_9, aucun, CodeTouche::Chiffre9, 57},
        {"5 du pavé", Qt::Key_5, pavé, CodeTouche::Chiffre5, 53},
        {"0 du pavé", Qt::Key_0, pavé, CodeTouche::Chiffre0, 48},
        // Touches de fonction.
        {"F1", Qt::Key_F1, aucun, CodeTouche::F1, 112},
        {"F2", Qt::Key_F2, aucun, CodeTouche::F2, 113},
        {"F3", Qt::Key_F3, aucun, CodeTouche::F3, 114},
        {"Alt+F2", Qt::Key_F2, Qt::AltModifier, CodeTouche::F2, 113},
        {"F7", Qt::Key_F7, aucun, CodeTouche::F7, 118},
        {"F8", Qt::Key_F8, aucun, CodeTouche::F8, 119},
        {"F12", Qt::Key_F12, aucun, CodeTouche::F12, 123},
        {"F24", Qt::Key_F24, aucun, CodeTouche::F24, 135},
        // Entrée, du clavier principal et du pavé ; Échap ; tabulation dans les deux sens.
        {"Entrée", Qt::Key_Return, aucun, CodeTouche::Entrée, 13},
        {"Entrée du pavé", Qt::Key_Enter, pavé, CodeTouche::Entrée, 13},
        {"Maj+Entrée", Qt::Key_Return, Qt::ShiftModifier, CodeTouche::Entrée, 13},
        {"Échap", Qt::Key_Escape, aucun, CodeTouche::Échap, 27},
        {"Tab", Qt::Key_Tab, aucun, CodeTouche::Tabulation, 9},
        {"Maj+Tab", Qt::Key_Backtab, Qt::ShiftModifier, CodeTouche::Tabulation, 9},
        // Effacements.
        {"Suppr", Qt::Key_Delete, aucun, CodeTouche::Suppr, 46},
        {"Suppr du pavé", Qt::Key_Delete, pavé, CodeTouche::Suppr, 46},
        {"retour arrière", Qt::Key_Backspace, aucun, CodeTouche::RetourArrière, 8},
        {"Inser", Qt::Key_Insert, aucun, CodeTouche::Insertion, 45},
        // Flèches, du clavier principal et du pavé ; pages, début, fin ; espace.
        {"gauche", Qt::Key_Left, aucun, CodeTouche::Gauche, 37},
        {"haut", Qt::Key_Up, aucun, CodeTouche::Haut, 38},
        {"droite", Qt::Key_Right, aucun, CodeTouche::Droite, 39},
        {"bas", Qt::Key_Down, aucun, CodeTouche::Bas, 40},
        {"gauche du pavé", Qt::Key_Left, pavé, CodeTouche::Gauche, 37},
        {"Maj+bas", Qt::Key_Down, Qt::ShiftModifier, CodeTouche::Bas, 40},
        {"page précédente", Qt::Key_PageUp, aucun, CodeTouche::PagePrécédente, 33},
        {"page suivante", Qt::Key_PageDown, aucun, CodeTouche::PageSuivante, 34},
        {"fin", Qt::Key_End, aucun, CodeTouche::Fin, 35},
        {"début", Qt::Key_Home, aucun, CodeTouche::Début, 36},
        {"espace", Qt::Key_Space, aucun, CodeTouche::Espace, 32},
        // Les touches de modification elles-mêmes.
        {"Maj", Qt::Key_Shift, Qt::ShiftModifier, CodeTouche::Majuscule, 16},
        {"Ctrl", Qt::Key_Control, Qt::ControlModifier, CodeTouche::Ctrl, 17},
        {"Alt", Qt::Key_Alt, Qt::AltModifier, CodeTouche::Alt, 18},
        {"verrouillage des majuscules", Qt::Key_CapsLock, aucun, CodeTouche::VerrouillageMajuscules, 20},
        {"pause", Qt::Key_Pause, aucun, CodeTouche::Pause, 19},
        // Ponctuation du clavier principal ; le moins du pavé garde le même code.
        {"virgule", Qt::Key_Comma, aucun, CodeTouche::Virgule, 188},
        {"moins", Qt::Key_Minus, aucun, CodeTouche::Moins, 189},
        {"moins du pavé", Qt::Key_Minus, pavé, CodeTouche::Moins, 189},
        {"point", Qt::Key_Period, aucun, CodeTouche::Point, 190},
        {"barre oblique", Qt::Key_Slash, aucun, CodeTouche::BarreOblique, 191},
        // Touches sans code.
        {"point d'exclamation", Qt::Key_Exclam, Qt::ShiftModifier, CodeTouche::Autre, 0},
        {"é", Qt::Key_Eacute, aucun, CodeTouche::Autre, 0},
        {"menu", Qt::Key_Menu, aucun, CodeTouche::Autre, 0},
        {"touche inconnue", Qt::Key_unknown, aucun, CodeTouche::Autre, 0},
    };
    for (const Cas& c : cas) {
        const QKeyEvent appui(QEvent::KeyPress, c.touche, c.modificateurs);
        const CodeTouche code = CodeToucheDeQt(appui);
        EXPECT_EQ(code, c.attendu) << c.quoi;
        EXPECT_EQ(Code(code), c.valeur) << c.quoi;
        // The release must give the same code as the press, so that a handler can match the two.
        const QKeyEvent relâche(QEvent::KeyRelease, c.touche, c.modificateurs);
        EXPECT_EQ(CodeToucheDeQt(relâche), c.attendu) << c.quoi << " (relâchée)";
        // The overload that takes a bare key sees no modifiers. Agreement with the event form
        // shows that Shift, Ctrl, Alt or the keypad flag does not change the code.
        EXPECT_EQ(CodeToucheDeQt(c.touche), c.attendu) << c.quoi << " (touche seule)";
    }
}

TEST(ÉvénementsQt, ModificateursBoutonsEtCaractères)
{
    // Shift counts 1, Ctrl 2 and Alt 4, and they add up: the three together give 1 + 2 + 4 = 7.
    // The keypad and Meta flags add nothing, so Meta with Alt stays at 4.
    const QList<std::pair<Qt::KeyboardModifiers, int>> modificateurs = {
        {Qt::NoModifier, 0},
        {Qt::ShiftModifier, 1},
        {Qt::ControlModifier, 2},
        {Qt::AltModifier, 4},
        {Qt::ShiftModifier | Qt::ControlModifier, 3},
        {Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier, 7},
        {Qt::KeypadModifier, 0},
        {Qt::MetaModifier | Qt::AltModifier, 4},
    };
    // These rows have no label, so the raw Qt value in the message is what identifies the one that
    // failed.
    for (const auto& [qt, attendu] : modificateurs)
        EXPECT_EQ(ModificateursDeQt(qt), attendu) << int(qt);

    // A button other than left, right or middle, such as Back, gives Aucun, the same result as no
    // button.
    const QList<std::pair<Qt::MouseButton, BoutonSouris>> boutons = {
        {Qt::LeftButton, BoutonSouris::Gauche},
        {Qt::RightButton, BoutonSouris::Droit},
        {Qt::MiddleButton, BoutonSouris::Milieu},
        {Qt::BackButton, BoutonSouris::Aucun},
        {Qt::NoButton, BoutonSouris::Aucun},
    };
    for (const auto& [qt, attendu] : boutons)
        EXPECT_EQ(BoutonDeQt(qt), attendu) << int(qt);

    // The text must hold exactly one character: an empty string and "ab" both give -1. Control
    // characters pass through, such as 13, and so does é at 233, but € (8364) gives -1 instead of
    // a truncated value. Since -1 is no character code, a caller can tell it from a real one.
    const QList<std::pair<QString, int>> caractères = {
        {QStringLiteral("a"), 97},
        {QStringLiteral("A"), 65},
        {QStringLiteral("é"), 233},
        {QString(QChar(27)), CaractèreÉchap},
        {QString(QChar(13)), 13},
        {QString(), -1},
        {QStringLiteral("ab"), -1},
        {QStringLiteral("€"), -1},
    };
    for (const auto& [texte, attendu] : caractères)
        EXPECT_EQ(CaractèreDeQt(texte), attendu) << texte.toStdString();
}

} // namespace
