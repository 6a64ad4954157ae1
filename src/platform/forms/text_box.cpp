/*
 * Keeps a text and its selection in step through two ways of editing: setText for code and
 * replaceSelection for what a person does. Both update text_ and sel_ before raising Change, so
 * handlers see the new state. replaceSelection checks neither Locked nor MaxLength; its callers do
 * that first. Key handlers can change or zero the code and can also change the box, so limits are
 * checked after the events have run. Positions count code points while text_ holds UTF-8, hence
 * the conversions around each edit.
 */
#include "platform/forms/text_box.h"

#include <algorithm>
#include <limits>

#include "platform/forms/control_kind.h"
#include "platform/forms/errors.h"
#include "platform/forms/events.h"
#include "platform/forms/user_form.h"
#include "platform/vb/return_holders.h"
#include "platform/vb/utf8.h"
#include "platform/vb/variant.h"

namespace forms {

namespace {

constexpr int16_t kBackspace = 8;
constexpr int16_t kEnter = 13;
constexpr int16_t kDelete = 46;
// What an input method reports as the key of a character it composed (Chinese text).
constexpr int16_t kProcessKey = 229;

struct KeyOfChar {
    int16_t code;
    int16_t shift;
};

/// The key a person presses for `c` on a US keyboard; characters without a key of their own
/// come through the input method.
KeyOfChar keyOf(char32_t c) {
    if (c >= '0' && c <= '9') return {static_cast<int16_t>(c), 0};
    // Letters report the key code of their capital: 'a' gives 65 without shift, 'A' gives 65 with
    // it.
    if (c >= 'a' && c <= 'z') return {static_cast<int16_t>(c - 'a' + 'A'), 0};
    if (c >= 'A' && c <= 'Z') return {static_cast<int16_t>(c), 1};
    switch (c) {
    case ' ': return {32, 0};
    case '.': return {190, 0};
    case ',': return {188, 0};
    case '-': return {189, 0};
    case '=': return {187, 0};
    case '/': return {191, 0};
    case ';': return {186, 0};
    case '\'': return {222, 0};
    case '[': return {219, 0};
    case ']': return {221, 0};
    case '\\': return {220, 0};
    case '`': return {192, 0};
    default: return {kProcessKey, 0};
    }
}

/// KeyPress's code for a character: the runtime's `AscW`, negative past 32767.
int16_t asciiOf(char32_t c) { return c > 0xFFFF ? int16_t{63} : static_cast<int16_t>(static_cast<uint16_t>(c)); }

} // namespace

TextBox::TextBox(UserForm& form, const ControlDesign& d)
    : Control(form, d),
      text_(d.text),
      maxLength_(d.maxLength),
      passwordChar_(d.passwordChar),
      locked_(d.locked),
      multiLine_(d.multiLine),
      wordWrap_(d.wordWrap || d.multiLine),
      textAlign_(d.textAlign.value_or(kindDefaults(d.kind).textAlign)) {
    sel_.select(TextLength(), 0);
    if (maxLength_ < 0 || vb::countCodePoints(passwordChar_) > 1) invalidPropertyValue();
}

void TextBox::setText(const std::string& text) {
    if (text == text_) return;
    auto keep = hold();
    text_ = text;
    sel_.select(TextLength(), 0);
    // Last: a handler may change the text again, which nests its own Change here.
    raise("Change");
}

vb::Variant TextBox::Value() const { return vb::Variant(text_); }

void TextBox::setValue(const vb::Variant& value) { setText(value.toString()); }

void TextBox::setMaxLength(int32_t v) {
    if (v < 0) invalidPropertyValue();
    // A text already longer than the new limit stays whole; the limit only matters at the next
    // typing or pasting.
    maxLength_ = v;
}

void TextBox::setPasswordChar(const std::string& v) {
    if (vb::countCodePoints(v) > 1) invalidPropertyValue();
    passwordChar_ = v;
}

std::string TextBox::displayText() const {
    if (passwordChar_.empty()) return text_;
    std::string shown;
    // Counts code points, not bytes, so a Chinese character shows as one password character.
    for (size_t i = 0, n = vb::countCodePoints(text_); i < n; ++i) shown += passwordChar_;
    return shown;
}

void TextBox::setTextAlign(int v) {
    if (v < 1 || v > 3) invalidPropertyValue();
    textAlign_ = v;
}

int32_t TextBox::TextLength() const { return static_cast<int32_t>(vb::countCodePoints(text_)); }

void TextBox::setSelStart(int32_t v) {
    if (v < 0 || v > TextLength()) invalidPropertyValue();
    // The length is cut to what follows the new start: in a text of 10 with 5 selected, moving the
    // start to 8 leaves 2.
    sel_.select(v, std::min(sel_.length(), TextLength() - v));
}

void TextBox::setSelLength(int32_t v) {
    if (v < 0) invalidPropertyValue();
    sel_.select(sel_.start(), std::min(v, TextLength() - sel_.start()));
}

std::string TextBox::SelText() const {
    std::u32string cps = vb::toCodePoints(text_);
    return vb::fromCodePoints(cps.substr(static_cast<size_t>(sel_.start()), static_cast<size_t>(sel_.length())));
}

void TextBox::requireEditable(std::string_view action) const {
    requireReachable(action);
    if (locked_) refuse(action, "it is locked");
}

size_t TextBox::room() const {
    if (maxLength_ == 0) return std::numeric_limits<size_t>::max();
    // The selected characters will go, so they don't count: a limit of 10, a text of 9 and 3
    // selected leave room for 4. Text set by code may exceed the limit, and the comparison below
    // then gives 0 instead of wrapping the unsigned subtraction.
    size_t kept = static_cast<size_t>(TextLength() - sel_.length());
    return kept >= static_cast<size_t>(maxLength_) ? 0 : static_cast<size_t>(maxLength_) - kept;
}

void TextBox::replaceSelection(const std::u32string& codePoints) {
    std::u32string cps = vb::toCodePoints(text_);
    // replace throws when the start lies past the end, so the start is capped; a count that is too
    // long it trims itself.
    size_t start = std::min(static_cast<size_t>(sel_.start()), cps.size());
    cps.replace(start, static_cast<size_t>(sel_.length()), codePoints);
    std::string next = vb::fromCodePoints(cps);
    // Comes before the comparison, so replacing a selection with the same characters still
    // collapses it, though no Change follows.
    sel_.select(static_cast<int32_t>(start + codePoints.size()), 0);
    if (next == text_) return;
    text_ = std::move(next);
    raise("Change");
}

void TextBox::typeOne(char32_t c) {
    if (c == '\n' || c == '\r') {
        // Calls the base version so that only the key event runs; the line break itself, where the
        // box takes one, is inserted by userKeyPress.
        if (Control::userKeyDown(kEnter, 0) == 0) return;
        if (userKeyPress(kEnter) == 0) return;
        return;
    }
    KeyOfChar key = keyOf(c);
    vb::ReturnInteger code(key.code);
    raise("KeyDown", EventArgs{.keyCode = &code, .shift = key.shift});
    if (code.Value() == 0) return;
    // A character above 0xFFFF is reported as 63. If the handler leaves that code alone, the
    // original character goes in, not a question mark.
    vb::ReturnInteger ascii(asciiOf(c));
    raise("KeyPress", EventArgs{.keyCode = &ascii});
    if (ascii.Value() == 0) return;
    // A handler may have replaced the character, as KeyAscii = Asc(UCase(...)) does.
    char32_t typed = ascii.Value() == asciiOf(c) ? c : static_cast<char32_t>(static_cast<uint16_t>(ascii.Value()));
    // Checked only now, because the handlers above may have changed the text or the selection; a
    // full box has still raised both key events.
    if (room() == 0) return;
    replaceSelection(std::u32string(1, typed));
}

void TextBox::userType(const std::string& text) {
    auto keep = hold();
    requireEditable("type into");
    form().setActiveControl(this);
    for (char32_t c : vb::toCodePoints(text)) {
        // A handler may have unloaded the form or hidden the box; the person stops typing then.
        if (!unreachableReason().empty()) return;
        typeOne(c);
    }
}

void TextBox::userPaste(const std::string& text) {
    auto keep = hold();
    requireEditable("paste into");
    std::u32string cps = vb::toCodePoints(text);
    if (cps.size() > room()) cps.resize(room());
    replaceSelection(cps);
}

void TextBox::userSet(const std::string& value) {
    auto keep = hold();
    requireEditable("set the text of");
    // With everything selected, room() is the whole MaxLength, so the old text takes nothing from
    // the new one.
    sel_.select(0, TextLength());
    userPaste(value);
}

int16_t TextBox::userKeyDown(int16_t keyCode, int16_t shift) {
    auto keep = hold();
    int16_t code = Control::userKeyDown(keyCode, shift);
    // Read after KeyDown, whose handler may have changed the text or moved the caret.
    const int32_t len = TextLength();
    const int32_t start = sel_.start();
    switch (code) {
    case kBackspace:
        if (userKeyPress(kBackspace) == 0 || locked_) break;
        // Without a selection the character before the caret is selected first, so that replacing
        // it with nothing deletes it: a caret at 5 removes the character at 4. At the start of the
        // text nothing is selected and nothing changes.
        if (sel_.length() == 0 && start > 0) sel_.select(start - 1, 1);
        replaceSelection(U"");
        break;
    case kDelete:
        if (locked_) break;
        if (sel_.length() == 0 && start < len) sel_.select(start, 1);
        replaceSelection(U"");
        break;
    default: sel_.applyKey(code, shift, len); break;
    }
    return code;
}

int16_t TextBox::userKeyPress(int16_t ascii) {
    auto keep = hold();
    int16_t code = Control::userKeyPress(ascii);
    // Characters from 0x8000 up arrive negative in 16 signed bits: 0x9000 comes as -28672, and the
    // cast through uint16_t below restores it. Backspace and Enter fall below 32 and so are not
    // inserted as characters. A line break is two characters, which is why Enter needs room for
    // more than one.
    bool printable = code < 0 || code >= 32;
    if (printable && !locked_ && room() > 0)
        replaceSelection(std::u32string(1, static_cast<char32_t>(static_cast<uint16_t>(code))));
    else if ((code == kEnter) && multiLine_ && enterKeyBehavior_ && !locked_ && room() > 1)
        replaceSelection(U"\r\n");
    return code;
}

void TextBox::userClick() {
    auto keep = hold();
    requireReachable("click");
    form().setActiveControl(this);
    raise("Click");
}

void TextBox::userClickAt(int32_t caretAt) {
    auto keep = hold();
    requireReachable("click");
    form().setActiveControl(this);
    sel_.select(std::clamp(caretAt, 0, TextLength()), 0);
    raise("Click");
}

void TextBox::userTabInto() {
    auto keep = hold();
    requireReachable("move the focus to");
    // A box that already has the focus keeps its caret and selection.
    if (hasFocus()) return;
    form().setActiveControl(this);
    sel_.select(0, TextLength());
}

} // namespace forms
