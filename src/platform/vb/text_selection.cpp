/*
 * Turns caret keys into moves of the anchor and caret, kept between 0 and the text length by the
 * arrow keys. The result tells the caller whether the key was one of these.
 */
#include "platform/vb/text_selection.h"

#include <algorithm>

namespace vb {

namespace {

enum Key : int16_t { KeyA = 65, KeyEnd = 35, KeyHome = 36, KeyLeft = 37, KeyRight = 39 };
constexpr int16_t kShiftMask = 1;
constexpr int16_t kCtrlOnly = 2;

} // namespace

bool TextSelection::applyKey(int16_t keyCode, int16_t shift, int32_t textLength) {
    const bool extend = (shift & kShiftMask) != 0;
    switch (keyCode) {
    case KeyLeft:
        // Without Shift a selection collapses to its left end first.
        if (!extend && length() > 0) moveCaret(start(), false);
        else moveCaret(std::max(0, caret_ - 1), extend);
        return true;
    case KeyRight:
        // With anchor 2 and caret 5, Right alone collapses to 5, while Shift+Right moves the caret
        // to 6.
        if (!extend && length() > 0) moveCaret(start() + length(), false);
        else moveCaret(std::min(textLength, caret_ + 1), extend);
        return true;
    case KeyHome: moveCaret(0, extend); return true;
    case KeyEnd: moveCaret(textLength, extend); return true;
    case KeyA:
        // Compares the whole shift state, so Ctrl+Shift+A is not taken.
        if (shift != kCtrlOnly) return false;
        select(0, textLength);
        return true;
    default: return false;
    }
}

} // namespace vb
