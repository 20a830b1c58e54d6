/*
 * Translates Qt keys, modifiers and mouse buttons into the integer codes that the label's events
 * carry. Each function depends on its argument alone and keeps no state.
 */
#include "rotlabel/codes_evenements.h"

#include <array>
#include <utility>

int CodeToucheVirtuelle(int touche)
{
    if ((touche >= Qt::Key_A && touche <= Qt::Key_Z) || (touche >= Qt::Key_0 && touche <= Qt::Key_9))
        return touche; // mêmes codes
    // Qt numbers the function keys consecutively, so an offset is enough: F1 gives 112, F5 gives
    // 116.
    if (touche >= Qt::Key_F1 && touche <= Qt::Key_F24)
        return 112 + (touche - Qt::Key_F1);
    // Several Qt keys may share a code: Backtab gives 9 like Tab, so only the Shift bit of
    // ÉtatTouchesContrôle tells them apart.
    static constexpr std::array<std::pair<int, int>, 22> table{{
        {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9},      {Qt::Key_Backtab, 9},  {Qt::Key_Return, 13},
        {Qt::Key_Enter, 13},    {Qt::Key_Shift, 16},   {Qt::Key_Control, 17}, {Qt::Key_Alt, 18},
        {Qt::Key_Pause, 19},    {Qt::Key_CapsLock, 20}, {Qt::Key_Escape, 27}, {Qt::Key_Space, 32},
        {Qt::Key_PageUp, 33},   {Qt::Key_PageDown, 34}, {Qt::Key_End, 35},    {Qt::Key_Home, 36},
        {Qt::Key_Left, 37},     {Qt::Key_Up, 38},      {Qt::Key_Right, 39},   {Qt::Key_Down, 40},
        {Qt::Key_Insert, 45},   {Qt::Key_Delete, 46},
    }};
    for (const auto& [qt, code] : table)
        if (qt == touche)
            return code;
    return 0;
}

// Each modifier has its own bit, so sums stay unambiguous: Shift with Alt gives 5.
int ÉtatTouchesContrôle(Qt::KeyboardModifiers modificateurs)
{
    return (modificateurs.testFlag(Qt::ShiftModifier) ? 1 : 0) + (modificateurs.testFlag(Qt::ControlModifier) ? 2 : 0)
        + (modificateurs.testFlag(Qt::AltModifier) ? 4 : 0);
}

int CodeBoutonsSouris(Qt::MouseButtons boutons)
{
    return (boutons.testFlag(Qt::LeftButton) ? 1 : 0) + (boutons.testFlag(Qt::RightButton) ? 2 : 0)
        + (boutons.testFlag(Qt::MiddleButton) ? 4 : 0);
}
