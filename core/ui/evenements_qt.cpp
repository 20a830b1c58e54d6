/*
 * Stateless translation of Qt keys, modifiers, mouse buttons and typed text into the program's own
 * event codes. A key event is reduced to its key number, which goes through range tests and then a
 * table, while modifiers and text are converted separately and left to the caller to combine.
 * Input with no equivalent yields a neutral value (Autre, Aucun or -1), not an error.
 */
#include "core/ui/evenements_qt.h"

#include <QKeyEvent>

#include <array>
#include <utility>

CodeTouche CodeToucheDeQt(int touche)
{
    // Lettres et chiffres : mêmes codes ; F1 à F24 se suivent.
    if ((touche >= Qt::Key_A && touche <= Qt::Key_Z) || (touche >= Qt::Key_0 && touche <= Qt::Key_9))
        return CodeTouche(touche);
    // Computed by offset: F5 is four past Qt::Key_F1, so it becomes the code of F1 plus 4.
    if (touche >= Qt::Key_F1 && touche <= Qt::Key_F24)
        return CodeTouche(Code(CodeTouche::F1) + (touche - Qt::Key_F1));
    // The array size must match the number of rows: a missing row would leave a zeroed pair, and
    // key 0 would match it instead of reaching Autre.
    static constexpr std::array<std::pair<int, CodeTouche>, 26> table{{
        {Qt::Key_Backspace, CodeTouche::RetourArrière},
        {Qt::Key_Tab, CodeTouche::Tabulation},
        {Qt::Key_Backtab, CodeTouche::Tabulation},
        {Qt::Key_Return, CodeTouche::Entrée},
        {Qt::Key_Enter, CodeTouche::Entrée},
        {Qt::Key_Shift, CodeTouche::Majuscule},
        {Qt::Key_Control, CodeTouche::Ctrl},
        {Qt::Key_Alt, CodeTouche::Alt},
        {Qt::Key_Pause, CodeTouche::Pause},
        {Qt::Key_CapsLock, CodeTouche::VerrouillageMajuscules},
        {Qt::Key_Escape, CodeTouche::Échap},
        {Qt::Key_Space, CodeTouche::Espace},
        {Qt::Key_PageUp, CodeTouche::PagePrécédente},
        {Qt::Key_PageDown, CodeTouche::PageSuivante},
        {Qt::Key_End, CodeTouche::Fin},
        {Qt::Key_Home, CodeTouche::Début},
        {Qt::Key_Left, CodeTouche::Gauche},
        {Qt::Key_Up, CodeTouche::Haut},
        {Qt::Key_Right, CodeTouche::Droite},
        {Qt::Key_Down, CodeTouche::Bas},
        {Qt::Key_Insert, CodeTouche::Insertion},
        {Qt::Key_Delete, CodeTouche::Suppr},
        {Qt::Key_Comma, CodeTouche::Virgule},
        {Qt::Key_Minus, CodeTouche::Moins},
        {Qt::Key_Period, CodeTouche::Point},
        {Qt::Key_Slash, CodeTouche::BarreOblique},
    }};
    for (const auto& [qt, code] : table)
        if (qt == touche)
            return code;
    return CodeTouche::Autre;
}

CodeTouche CodeToucheDeQt(const QKeyEvent& événement)
{
    return CodeToucheDeQt(événement.key());
}

bool ToucheDeModification(int touche)
{
    switch (touche) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
        return true;
    default:
        return false;
    }
}

int ModificateursDeQt(Qt::KeyboardModifiers touches)
{
    // Each flag is tested once, so adding works like a bitwise OR: Shift with Ctrl gives 1 + 2 =
    // 3. Meta adds nothing.
    int m = Modificateurs::Aucun;
    if (touches & Qt::ShiftModifier)
        m += Modificateurs::Majuscule;
    if (touches & Qt::ControlModifier)
        m += Modificateurs::Ctrl;
    if (touches & Qt::AltModifier)
        m += Modificateurs::Alt;
    return m;
}

BoutonSouris BoutonDeQt(Qt::MouseButton bouton)
{
    switch (bouton) {
    case Qt::LeftButton:
        return BoutonSouris::Gauche;
    case Qt::RightButton:
        return BoutonSouris::Droit;
    case Qt::MiddleButton:
        return BoutonSouris::Milieu;
    default:
        return BoutonSouris::Aucun;
    }
}

int CaractèreDeQt(const QString& texte)
{
    // The size counts UTF-16 units, so empty text, several characters or a surrogate pair give -1.
    // A single é gives 233, while € (8364) is out of range.
    if (texte.size() != 1)
        return -1;
    const char16_t c = texte.at(0).unicode();
    return c >= 1 && c <= 255 ? int(c) : -1;
}
