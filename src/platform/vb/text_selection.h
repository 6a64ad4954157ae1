#pragma once
// The caret and selection of a text box, in characters. The selection runs between an anchor
// and the caret; SelStart is its smaller end, SelLength its extent. A person's Shift+arrow moves
// the caret and leaves the anchor, so a selection grows and shrinks from the end it was
// started at, as the forms library's text boxes do.

#include <cstdint>

namespace vb {

class TextSelection {
public:
    int32_t start() const { return anchor_ < caret_ ? anchor_ : caret_; }
    int32_t length() const { return anchor_ < caret_ ? caret_ - anchor_ : anchor_ - caret_; }
    /// Where the caret blinks: one end of the selection.
    int32_t caret() const { return caret_; }

    /// Selects `length` characters from `start` (the caret at their end), as code sets
    /// SelStart and SelLength.
    void select(int32_t start, int32_t length) {
        anchor_ = start;
        caret_ = start + length;
    }
    /// Puts the caret at `at`; with `extend` the anchor stays, so the selection reaches it.
    void moveCaret(int32_t at, bool extend) {
        caret_ = at;
        if (!extend) anchor_ = at;
    }

    /// What a caret key does (Left, Right, Home, End, with Shift extending; Ctrl+A selects the
    /// whole text) in a text of `textLength` characters. False for any other key.
    bool applyKey(int16_t keyCode, int16_t shift, int32_t textLength);

private:
    int32_t anchor_ = 0;
    int32_t caret_ = 0;
};

} // namespace vb
