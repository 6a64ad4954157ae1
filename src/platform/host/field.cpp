#include "platform/host/field.h"

#include <algorithm>
#include <cctype>

#include "platform/host/control_events.h"
#include "platform/host/member_limits.h"
#include "platform/host/ole_object.h"
#include "platform/host/shape.h"
#include "platform/host/shapes.h"
#include "platform/host/text_layout.h"
#include "platform/vb/error.h"
#include "platform/vb/native_stack.h"
#include "platform/vb/return_holders.h"
#include "platform/vb/utf8.h"

namespace host {

namespace {

constexpr int kInvalidPropertyValue = 380;

[[noreturn]] void invalidValue() { throw vb::VbError(kInvalidPropertyValue, "Invalid property value"); }

/// Virtual-key codes of the punctuation keys on the main keyboard.
struct PunctuationKey {
    char32_t c;
    int16_t key;
    bool shifted;
};
constexpr PunctuationKey kPunctuation[] = {
    {U';', 186, false}, {U':', 186, true}, {U'=', 187, false}, {U'+', 187, true},
    {U',', 188, false}, {U'<', 188, true}, {U'-', 189, false}, {U'_', 189, true},
    {U'.', 190, false}, {U'>', 190, true}, {U'/', 191, false}, {U'?', 191, true},
    {U'`', 192, false}, {U'~', 192, true}, {U'[', 219, false}, {U'{', 219, true},
    {U'\\', 220, false}, {U'|', 220, true}, {U']', 221, false}, {U'}', 221, true},
    {U'\'', 222, false}, {U'"', 222, true}, {U'!', 49, true}, {U'@', 50, true},
    {U'#', 51, true}, {U'$', 52, true}, {U'%', 53, true}, {U'^', 54, true},
    {U'&', 55, true}, {U'*', 56, true}, {U'(', 57, true}, {U')', 48, true},
};
constexpr int16_t kKeyProcessedByIme = 229;   // what KeyDown sees of text that comes through the IME
constexpr int16_t kShiftMask = 1;

enum Key : int16_t {
    KeyBack = 8, KeyTab = 9, KeyReturn = 13, KeyDelete = 46,
};

/// The key a person presses for a character, and whether with Shift.
std::pair<int16_t, int16_t> keyFor(char32_t c) {
    if (c >= U'a' && c <= U'z')
        return {static_cast<int16_t>(c - U'a' + 'A'), 0};
    if (c >= U'A' && c <= U'Z')
        return {static_cast<int16_t>(c), kShiftMask};
    if (c >= U'0' && c <= U'9')
        return {static_cast<int16_t>(c), 0};
    if (c == U' ')
        return {32, 0};
    if (c == U'\n')
        return {KeyReturn, 0};
    if (c == U'\t')
        return {KeyTab, 0};
    for (const auto& p : kPunctuation)
        if (p.c == c)
            return {p.key, p.shifted ? kShiftMask : int16_t(0)};
    return {kKeyProcessedByIme, 0};
}

} // namespace

Field::Field() : Field(FieldState{}) {}

Field::Field(const FieldState& s) : font_(std::make_shared<ControlFont>(s.font)) { setState(s); }

void Field::setState(const FieldState& s) {
    text_ = s.text;
    textLength_ = static_cast<int32_t>(vb::countCodePoints(text_));
    font_->setState(s.font);
    borderStyle_ = s.borderStyle;
    borderColor_ = s.borderColor;
    specialEffect_ = s.specialEffect;
    backStyle_ = s.backStyle;
    backColor_ = s.backColor;
    foreColor_ = s.foreColor;
    maxLength_ = s.maxLength;
    multiLine_ = s.multiLine;
    wordWrap_ = s.wordWrap;
    enterKeyBehavior_ = s.enterKeyBehavior;
    const int32_t len = TextLength();
    const int32_t start = std::clamp(s.selStart, 0, len);
    sel_.select(start, std::clamp(s.selLength, 0, len - start));
    selectionMargin_ = s.selectionMargin;
    locked_ = s.locked;
    enabled_ = s.enabled;
    textAlign_ = s.textAlign;
    passwordChar_ = s.passwordChar;
    autoSize_ = s.autoSize;
}

FieldState Field::state() const {
    FieldState s;
    s.text = text_;
    s.font = font_->state();
    s.borderStyle = borderStyle_;
    s.borderColor = borderColor_;
    s.specialEffect = specialEffect_;
    s.backStyle = backStyle_;
    s.backColor = backColor_;
    s.foreColor = foreColor_;
    s.maxLength = maxLength_;
    s.multiLine = multiLine_;
    s.wordWrap = wordWrap_;
    s.enterKeyBehavior = enterKeyBehavior_;
    s.selStart = sel_.start();
    s.selLength = sel_.length();
    s.selectionMargin = selectionMargin_;
    s.locked = locked_;
    s.enabled = enabled_;
    s.textAlign = textAlign_;
    s.passwordChar = passwordChar_;
    s.autoSize = autoSize_;
    return s;
}

void Field::setText(const std::string& text) {
    if (text == text_)
        return;
    const size_t length = vb::countCodePoints(text);
    if (!limits::kFieldText.holds(length))
        invalidValue();
    text_ = text;
    textLength_ = static_cast<int32_t>(length);
    // Code puts the caret behind the new text.
    sel_.select(TextLength(), 0);
    raiseEvent("Change");
}

vb::Variant Field::Value() const { return vb::Variant(text_); }

void Field::setValue(const vb::Variant& value) {
    setText(value.isNull() ? std::string() : value.toString());
}

void Field::setBorderStyle(int v) {
    if (v != fmBorderStyleNone && v != fmBorderStyleSingle)
        invalidValue();
    borderStyle_ = v;
    if (v == fmBorderStyleSingle)
        specialEffect_ = fmSpecialEffectFlat;
}

void Field::setSpecialEffect(int v) {
    if (v != fmSpecialEffectFlat && v != fmSpecialEffectRaised && v != fmSpecialEffectSunken &&
        v != fmSpecialEffectEtched && v != fmSpecialEffectBump)
        invalidValue();
    specialEffect_ = v;
    if (v != fmSpecialEffectFlat)
        borderStyle_ = fmBorderStyleNone;
}

void Field::setBackStyle(int v) {
    if (v != fmBackStyleTransparent && v != fmBackStyleOpaque)
        invalidValue();
    backStyle_ = v;
}

void Field::setMaxLength(int32_t v) {
    if (v < 0)
        invalidValue();
    maxLength_ = v;
}

void Field::setTextAlign(int v) {
    if (v < fmTextAlignLeft || v > fmTextAlignRight)
        invalidValue();
    textAlign_ = v;
}

void Field::setPasswordChar(const std::string& v) {
    if (!limits::kPasswordChar.holds(vb::countCodePoints(v)))
        invalidValue();
    passwordChar_ = v;
}

int32_t Field::inputLimit() const {
    constexpr auto most = static_cast<int32_t>(limits::kFieldText.max);
    return maxLength_ > 0 ? std::min(maxLength_, most) : most;
}

int32_t Field::TextLength() const { return textLength_; }

void Field::setSelStart(int32_t v) {
    if (v < 0 || v > TextLength())
        invalidValue();
    sel_.select(v, std::min(sel_.length(), TextLength() - v));
}

void Field::setSelLength(int32_t v) {
    if (v < 0)
        invalidValue();
    sel_.select(sel_.start(), std::min(v, TextLength() - sel_.start()));
}

std::string Field::SelText() const {
    const std::u32string cps = vb::toCodePoints(text_);
    return vb::fromCodePoints(cps.substr(sel_.start(), sel_.length()));
}

double Field::textAreaWidth() const {
    const Shape* shape = nullptr;
    if (owner_) {
        try {
            shape = &owner_->shape();
        } catch (const vb::VbError&) {
            shape = nullptr;
        }
    }
    return fieldTextWidth(shape ? shape->Width() : 0, selectionMargin_);
}

std::vector<std::string> Field::lines() const {
    const WrapMode mode = !multiLine_ ? WrapMode::SingleLine : wordWrap_ ? WrapMode::Wrap : WrapMode::BreaksOnly;
    return layoutLines(text_, font_->Size(), textAreaWidth(), mode);
}

int32_t Field::LineCount() const { return static_cast<int32_t>(lines().size()); }

bool Field::takesInput() const { return enabled_ && !locked_; }

// The UTF-8 text is cut and joined as it stands: typing comes here for every character, so a
// keystroke must cost no more than a pass over the text.
void Field::replaceSelection(const std::string& text) {
    const int32_t selStart = sel_.start(), selLength = sel_.length();
    // Typing at the end, the usual case, needs no walk to the caret.
    const size_t from = selStart >= textLength_ ? text_.size() : vb::characterOffset(text_, static_cast<size_t>(selStart));
    const size_t to = vb::characterOffset(text_, static_cast<size_t>(selLength), from);
    std::string changed;
    changed.reserve(text_.size() - (to - from) + text.size());
    changed.append(text_, 0, from).append(text).append(text_, to, std::string::npos);
    const int32_t typed = static_cast<int32_t>(vb::countCodePoints(text));
    const int32_t removed = std::min(selLength, textLength_ - std::min(selStart, textLength_));
    // Bytes that are no valid UTF-8 on either side of a join may join into one character; the
    // length is then counted anew.
    const bool mayJoin = text.empty() ? to < text_.size() && (static_cast<unsigned char>(text_[to]) & 0xC0) == 0x80
                                      : !vb::isValidUtf8(text);
    sel_.select(selStart + typed, 0);
    if (changed == text_)
        return;
    text_ = std::move(changed);
    textLength_ = mayJoin ? static_cast<int32_t>(vb::countCodePoints(text_)) : textLength_ + typed - removed;
    raiseEvent("Change");
}

void Field::userKeyDown(int16_t keyCode, int16_t shift) {
    if (!enabled_)
        return;
    userFocus();
    auto key = std::make_shared<vb::ReturnInteger>(keyCode);
    vb::Variant keyArg(std::static_pointer_cast<vb::Object>(key));
    vb::Variant shiftArg(shift);
    raiseEvent("KeyDown", {&keyArg, &shiftArg});
    const int16_t code = key->Value();
    const int32_t len = TextLength();
    const int32_t start = sel_.start();
    switch (code) {
    case KeyBack:
        if (!takesInput())
            return;
        if (sel_.length() == 0 && start > 0)
            sel_.select(start - 1, 1);
        if (sel_.length() > 0)
            replaceSelection("");
        break;
    case KeyDelete:
        if (!takesInput())
            return;
        if (sel_.length() == 0 && start < len)
            sel_.select(start, 1);
        if (sel_.length() > 0)
            replaceSelection("");
        break;
    default: sel_.applyKey(code, shift, len); break;
    }
}

void Field::userType(const std::string& text) {
    const std::u32string cps = vb::toCodePoints(text);
    for (size_t i = 0; i < cps.size(); ++i) {
        char32_t c = cps[i];
        if (c == U'\r') {
            if (i + 1 < cps.size() && cps[i + 1] == U'\n')
                continue;   // "\r\n" is one press of Enter
            c = U'\n';
        }
        if (!enabled_)
            return;
        userFocus();
        const auto [code, shift] = keyFor(c);
        auto key = std::make_shared<vb::ReturnInteger>(code);
        vb::Variant keyArg(std::static_pointer_cast<vb::Object>(key));
        vb::Variant shiftArg(shift);
        raiseEvent("KeyDown", {&keyArg, &shiftArg});
        // A handler that sets the key code to 0 swallows the key.
        if (key->Value() == 0 || !takesInput())
            continue;
        std::string piece = vb::fromCodePoint(c);
        if (c == U'\t')
            continue;   // Tab moves on rather than going into the text
        if (c == U'\n') {
            if (!multiLine_ || !enterKeyBehavior_)
                continue;   // Enter moves on rather than starting a line
            piece = "\r\n";
        }
        const int32_t grown = TextLength() - sel_.length() + static_cast<int32_t>(vb::countCodePoints(piece));
        if (grown > inputLimit())
            continue;   // the host beeps and keeps the text
        replaceSelection(piece);
    }
}

void Field::userPaste(const std::string& text) {
    if (!enabled_)
        return;
    userFocus();
    if (!takesInput())
        return;
    std::u32string in = vb::toCodePoints(text);
    if (!multiLine_) {
        // A single-line box takes the first line only.
        const auto end = in.find_first_of(U"\r\n");
        if (end != std::u32string::npos)
            in.resize(end);
    }
    const int32_t room = std::max(0, inputLimit() - (TextLength() - sel_.length()));
    if (static_cast<int32_t>(in.size()) > room)
        in.resize(room);
    replaceSelection(vb::fromCodePoints(in));
}

bool Field::userDblClick() {
    if (!enabled_)
        return false;
    userFocus();
    auto cancel = std::make_shared<vb::ReturnBoolean>(false);
    vb::Variant cancelArg(std::static_pointer_cast<vb::Object>(cancel));
    raiseEvent("DblClick", {&cancelArg});
    return cancel->Value();
}

void Field::userClick(std::optional<int32_t> caretAt) {
    if (!enabled_)
        return;
    userFocus();
    if (caretAt)
        sel_.select(std::clamp(*caretAt, 0, TextLength()), 0);
    raiseEvent("Click");
}

void Field::userTabInto() {
    const bool entering = !hasFocus();
    userFocus();
    // The focus handlers may have changed the text, or sent the focus elsewhere: what is
    // selected is the text as it stands once the field has the focus.
    if (entering && hasFocus())
        sel_.select(0, TextLength());
}

bool Field::hasFocus() const {
    if (!owner_)
        return false;
    try {
        const ShapeCollection* coll = owner_->shape().collection();
        return coll && coll->focusedField().get() == this;
    } catch (const vb::VbError&) {
        return false;
    }
}

void Field::userFocus() {
    if (!enabled_ || !owner_ || hasFocus())
        return;
    ShapeCollection* coll = owner_->shape().collection();
    if (!coll)
        return;
    auto self = std::static_pointer_cast<Field>(shared_from_this());
    auto previous = coll->focusedField();
    coll->setFocusedField(self);
    if (previous)
        previous->raiseEvent("LostFocus");
    raiseEvent("GotFocus");
}

void Field::userLeave() {
    if (!hasFocus())
        return;
    owner_->shape().collection()->setFocusedField(nullptr);
    raiseEvent("LostFocus");
}

void Field::raiseEvent(const std::string& event, const std::vector<vb::Variant*>& args) {
    if (!owner_)
        return;
    Shape* shape = nullptr;
    try {
        shape = &owner_->shape();
    } catch (const vb::VbError&) {
        return;
    }
    ShapeCollection* coll = shape->collection();
    if (!coll)
        return;
    ControlEvents* sink = coll->controlEvents();
    if (!sink)
        return;
    // Keep ourselves alive: a handler may delete the field while its event runs.
    auto keep = shared_from_this();
    // Handlers that change the field again nest here; a chain too deep ends in error 28.
    vb::checkStackLeft();
    sink->raise(coll->sheet(), shape->Name(), event, args);
}

} // namespace host
