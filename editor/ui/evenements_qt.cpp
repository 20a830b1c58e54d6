/*
 * Translates Qt mouse buttons, modifiers, keys and typed text into the editor's own codes. The
 * functions keep no state and do not call one another. Input with no equivalent gives Aucun, 0 or
 * -1 rather than an error.
 */
#include "editor/ui/evenements_qt.h"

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

int ModificateursDeQt(Qt::KeyboardModifiers touches)
{
    int m = Modificateurs::Aucun;
    if (touches & Qt::ShiftModifier)
        m += Modificateurs::Majuscule;
    if (touches & Qt::ControlModifier)
        m += Modificateurs::Ctrl;
    if (touches & Qt::AltModifier)
        m += Modificateurs::Alt;
    return m;
}

int CodeToucheDeQt(int touche)
{
    // Qt numbers these keys like their ASCII characters, so A is already 65 and 0 is 48.
    if ((touche >= Qt::Key_A && touche <= Qt::Key_Z) || (touche >= Qt::Key_0 && touche <= Qt::Key_9))
        return touche;
    // Function keys are consecutive in Qt: F5 gives 112 + 4 = 116.
    if (touche >= Qt::Key_F1 && touche <= Qt::Key_F24)
        return 112 + (touche - Qt::Key_F1);
    switch (touche) {
    case Qt::Key_Backspace: return Code(CodeTouche::RetourArrière);
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as Key_Backtab, hence the shared code.
    case Qt::Key_Backtab: return Code(CodeTouche::Tabulation);
    case Qt::Key_Return:
    case Qt::Key_Enter: return Code(CodeTouche::Entrée);
    case Qt::Key_Shift: return Code(CodeTouche::Majuscule);
    case Qt::Key_Control: return Code(CodeTouche::Ctrl);
    case Qt::Key_Alt: return 18;
    case Qt::Key_Escape: return Code(CodeTouche::Échap);
    case Qt::Key_Space: return 32;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return Code(CodeTouche::Gauche);
    case Qt::Key_Up: return Code(CodeTouche::Haut);
    case Qt::Key_Right: return Code(CodeTouche::Droite);
    case Qt::Key_Down: return Code(CodeTouche::Bas);
    case Qt::Key_Delete: return Code(CodeTouche::Suppr);
    // Punctuation gets key codes, not character codes: the comma is 188 here but 44 from
    // CaractèreDeQt.
    case Qt::Key_Comma: return 188;
    case Qt::Key_Minus: return 189;
    case Qt::Key_Period: return 190;
    case Qt::Key_Slash: return 191;
    default: return 0;
    }
}

int CaractèreDeQt(const QString& texte)
{
    // Empty text and a character stored as two UTF-16 units both stop here.
    if (texte.size() != 1)
        return -1;
    const char16_t c = texte.at(0).unicode();
    // é (233) passes, while € (8364) and the null character give -1.
    return c >= 1 && c <= 255 ? int(c) : -1;
}
