#pragma once
// The forms text box on a form. Change fires synchronously on every real change of the text,
// from code or from the person, nested when a handler changes the text again, and not when the
// text is set to what it already is. MaxLength and Locked limit what a person types or pastes,
// never what code sets.

#include <cstdint>
#include <string>

#include "platform/forms/control.h"
#include "platform/vb/text_selection.h"

namespace vb {
class Variant;
}

namespace forms {

class TextBox : public Control {
public:
    TextBox(UserForm& form, const ControlDesign& design);

    const std::string& Text() const { return text_; }
    /// Sets the text; the caret goes to its end. Change fires when the text differs.
    void setText(const std::string& text);
    /// The text as a string variant.
    vb::Variant Value() const;
    /// Sets the text from a value as the runtime turns it into text.
    void setValue(const vb::Variant& value);

    /// The most characters a person may type or paste; 0 for no limit. Error 380 when negative.
    int32_t MaxLength() const { return maxLength_; }
    void setMaxLength(int32_t v);
    /// "" or the one character shown for each character of the text; error 380 for longer.
    const std::string& PasswordChar() const { return passwordChar_; }
    void setPasswordChar(const std::string& v);
    /// What the person sees: the text, or one password character per character.
    std::string displayText() const;
    /// A locked box takes no typing or pasting; its key events still run.
    bool Locked() const { return locked_; }
    void setLocked(bool v) { locked_ = v; }
    bool MultiLine() const { return multiLine_; }
    void setMultiLine(bool v) { multiLine_ = v; }
    bool WordWrap() const { return wordWrap_; }
    void setWordWrap(bool v) { wordWrap_ = v; }
    /// With MultiLine, Enter starts a new line rather than leaving the box.
    bool EnterKeyBehavior() const { return enterKeyBehavior_; }
    void setEnterKeyBehavior(bool v) { enterKeyBehavior_ = v; }
    /// 1 left, 2 centre, 3 right.
    int TextAlign() const { return textAlign_; }
    void setTextAlign(int v);

    /// Where the selection starts, in characters from the start of the text.
    int32_t SelStart() const { return sel_.start(); }
    /// Error 380 outside 0..TextLength; the selection shrinks to fit.
    void setSelStart(int32_t v);
    int32_t SelLength() const { return sel_.length(); }
    /// Error 380 when negative; cut to the text after the caret.
    void setSelLength(int32_t v);
    std::string SelText() const;
    /// The end of the selection the caret blinks at (the start when Shift+Left grew it).
    int32_t caret() const { return sel_.caret(); }
    /// Length of the text in characters.
    int32_t TextLength() const;

    // --- what a person does ----------------------------------------------------------------
    /// Per character: KeyDown (the character's key code), KeyPress (its code), then, unless a
    /// handler swallowed it or MaxLength is reached, it replaces the selection and Change fires.
    /// A line break is the Enter key.
    void userType(const std::string& text) override;
    /// Replaces the selection in one change, cut to MaxLength.
    void userPaste(const std::string& text) override;
    /// Replaces the whole text in one change, as selecting all and pasting does.
    void userSet(const std::string& value) override;
    /// KeyDown; then, unless swallowed, Backspace (8, with its KeyPress) and Delete (46) edit the
    /// text, Home (36), End (35), Left (37) and Right (39) move the caret (with Shift they extend
    /// the selection) and Ctrl+A selects all.
    int16_t userKeyDown(int16_t keyCode, int16_t shift = 0) override;
    /// KeyPress; a printable character that is not swallowed goes in as typed.
    int16_t userKeyPress(int16_t ascii) override;
    /// A click into the box gives it the focus, then Click.
    void userClick() override;
    /// A click at a character: the focus, the caret there (at most the end of the text), Click.
    void userClickAt(int32_t caretAt) override;
    /// Entering the box with Tab gives it the focus and selects its whole text.
    void userTabInto() override;

private:
    void requireEditable(std::string_view action) const;
    /// Replaces the selection with `codePoints` (already within MaxLength) and raises Change.
    void replaceSelection(const std::u32string& codePoints);
    /// How many characters the person may still add with the selection replaced.
    size_t room() const;
    /// One character typed, with its key events.
    void typeOne(char32_t c);

    std::string text_;
    int32_t maxLength_;
    std::string passwordChar_;
    bool locked_;
    bool multiLine_;
    bool wordWrap_;
    bool enterKeyBehavior_ = false;
    int textAlign_;
    vb::TextSelection sel_;
};

} // namespace forms
