#pragma once
// The forms text box as it sits on a worksheet ("Forms.TextBox.1"), the input field of a voucher.
// Code changes its properties freely; what a person does goes through the user* members, which
// respect MaxLength, Locked and Enabled. Every real change of the text raises Change at once,
// nested when a handler changes the text again.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/host/field_font.h"
#include "platform/vb/object.h"
#include "platform/vb/text_selection.h"

namespace host {

class OLEObject;
class Worksheet;

/// The forms library's numbers for the look of a text box.
enum FieldBorderStyle : int { fmBorderStyleNone = 0, fmBorderStyleSingle = 1 };
enum FieldBackStyle : int { fmBackStyleTransparent = 0, fmBackStyleOpaque = 1 };
enum FieldSpecialEffect : int {
    fmSpecialEffectFlat = 0,
    fmSpecialEffectRaised = 1,
    fmSpecialEffectSunken = 2,
    fmSpecialEffectEtched = 3,
    fmSpecialEffectBump = 6,
};
enum FieldTextAlign : int { fmTextAlignLeft = 1, fmTextAlignCenter = 2, fmTextAlignRight = 3 };

/// System colours as the host keeps them (the high bit marks a system colour index).
inline constexpr uint32_t kColorWindowBackground = 0x80000005;
inline constexpr uint32_t kColorActiveCaption = 0x80000002;
inline constexpr uint32_t kColorWindowText = 0x80000008;
inline constexpr uint32_t kColorWindowFrame = 0x80000006;

/// Every property of a field, as a new one has them; for saving and copying.
struct FieldState {
    std::string text;
    FontState font;
    int borderStyle = fmBorderStyleNone;
    uint32_t borderColor = kColorWindowFrame;
    int specialEffect = fmSpecialEffectSunken;
    int backStyle = fmBackStyleOpaque;
    uint32_t backColor = kColorWindowBackground;
    uint32_t foreColor = kColorWindowText;
    int32_t maxLength = 0;              // 0: no limit
    bool multiLine = false;
    bool wordWrap = true;
    bool enterKeyBehavior = false;      // Enter moves on rather than starting a new line
    int32_t selStart = 0;
    int32_t selLength = 0;
    bool selectionMargin = true;
    bool locked = false;
    bool enabled = true;
    int textAlign = fmTextAlignLeft;
    std::string passwordChar;           // "" or one character
    bool autoSize = false;

    friend bool operator==(const FieldState&, const FieldState&) = default;
};

class Field : public vb::Object {
public:
    Field();
    explicit Field(const FieldState& state);

    std::string typeName() const override { return "TextBox"; }

    const std::string& Text() const { return text_; }
    /// Sets the text; Change fires when it differs from the text the field has. A text longer
    /// than a field holds (the member limits) raises error 380 and changes nothing.
    void setText(const std::string& text);
    /// The text as a variant string.
    vb::Variant Value() const;
    /// Sets the text from a value: a number shows as the host formats it (8888.03, 8888).
    void setValue(const vb::Variant& value);

    ControlFont& Font() const { return *font_; }
    std::shared_ptr<ControlFont> fontObject() const { return font_; }

    int BorderStyle() const { return borderStyle_; }
    /// A single frame makes the look flat, as the forms library does.
    void setBorderStyle(int v);
    uint32_t BorderColor() const { return borderColor_; }
    void setBorderColor(uint32_t v) { borderColor_ = v; }
    int SpecialEffect() const { return specialEffect_; }
    /// Any effect but flat takes the single frame away, as the forms library does.
    void setSpecialEffect(int v);
    int BackStyle() const { return backStyle_; }
    void setBackStyle(int v);
    uint32_t BackColor() const { return backColor_; }
    void setBackColor(uint32_t v) { backColor_ = v; }
    uint32_t ForeColor() const { return foreColor_; }
    void setForeColor(uint32_t v) { foreColor_ = v; }

    /// The most characters a person may type or paste (0: as many as a field holds); code is
    /// limited only by what a field holds.
    int32_t MaxLength() const { return maxLength_; }
    void setMaxLength(int32_t v);
    bool MultiLine() const { return multiLine_; }
    void setMultiLine(bool v) { multiLine_ = v; }
    bool WordWrap() const { return wordWrap_; }
    void setWordWrap(bool v) { wordWrap_ = v; }
    bool EnterKeyBehavior() const { return enterKeyBehavior_; }
    void setEnterKeyBehavior(bool v) { enterKeyBehavior_ = v; }
    bool SelectionMargin() const { return selectionMargin_; }
    void setSelectionMargin(bool v) { selectionMargin_ = v; }
    /// A locked field takes no typing; code may still change it.
    bool Locked() const { return locked_; }
    void setLocked(bool v) { locked_ = v; }
    bool Enabled() const { return enabled_; }
    void setEnabled(bool v) { enabled_ = v; }
    int TextAlign() const { return textAlign_; }
    void setTextAlign(int v);
    const std::string& PasswordChar() const { return passwordChar_; }
    /// "" or one character; longer texts raise error 380.
    void setPasswordChar(const std::string& v);
    bool AutoSize() const { return autoSize_; }
    void setAutoSize(bool v) { autoSize_ = v; }

    /// Where the selection starts, in characters from the start of the text.
    int32_t SelStart() const { return sel_.start(); }
    /// Error 380 outside 0..length of the text; the selection shrinks to fit.
    void setSelStart(int32_t v);
    int32_t SelLength() const { return sel_.length(); }
    /// Error 380 when negative; cut to the text after the caret.
    void setSelLength(int32_t v);
    /// The selected text.
    std::string SelText() const;
    /// The end of the selection the caret blinks at (the start when Shift+Left grew it).
    int32_t caret() const { return sel_.caret(); }
    int32_t TextLength() const;
    /// The most characters a person's typing or paste may leave in the field.
    int32_t inputLimit() const;

    /// The lines the field shows its text in, by the one wrapping model at the field's width.
    int32_t LineCount() const;
    std::vector<std::string> lines() const;
    /// Width in points the text is laid out in (the control's width less its margins).
    double textAreaWidth() const;

    // --- what a person does -------------------------------------------------------------
    /// A key goes down: KeyDown (a ReturnInteger key code and the shift state); then, unless a
    /// handler zeroed the code, Backspace (8) and Delete (46) edit the text, Left, Right, Home
    /// and End move the caret (with Shift they extend the selection) and Ctrl+A selects all.
    void userKeyDown(int16_t keyCode, int16_t shift = 0);
    /// Typing, one character after another: KeyDown, then the character goes in at the caret
    /// (replacing the selection) unless MaxLength is reached, and Change fires.
    void userType(const std::string& text);
    /// Pasting replaces the selection in one change, cut to MaxLength.
    void userPaste(const std::string& text);
    /// DblClick with a ReturnBoolean cancel holder; returns the holder's final value.
    bool userDblClick();
    /// Clicking into the field: focus (when it has none), the caret where the click was (at
    /// that character, at most the end of the text; without one it stays), and Click.
    void userClick(std::optional<int32_t> caretAt = std::nullopt);
    /// The field takes the focus: the sheet's previously focused field gets LostFocus first,
    /// then this one GotFocus. Nothing happens when it has the focus already.
    void userFocus();
    /// The person enters the field with Tab: it takes the focus and its whole text is selected,
    /// so what is typed next replaces it.
    void userTabInto();
    /// The focus leaves the field (to the cells): LostFocus.
    void userLeave();
    bool hasFocus() const;

    FieldState state() const;
    /// Restores every property without raising events (loading a workbook).
    void setState(const FieldState& s);

    /// The embedded object the field sits in; null while it is on no sheet.
    host::OLEObject* owner() const { return owner_; }
    void attach(host::OLEObject* owner) { owner_ = owner; }

    /// Raises `event` to the Application's control-event sink, if the field is on a sheet and
    /// someone listens.
    void raiseEvent(const std::string& event, const std::vector<vb::Variant*>& args = {});

private:
    /// Whether a person may change the text now (enabled, not locked).
    bool takesInput() const;
    /// Replaces the selection with `text` (already cut to MaxLength) and raises Change.
    void replaceSelection(const std::string& text);

    host::OLEObject* owner_ = nullptr;
    std::string text_;
    /// Characters of `text_`, kept with it: typing asks for the length at every key.
    int32_t textLength_ = 0;
    std::shared_ptr<ControlFont> font_;
    int borderStyle_;
    uint32_t borderColor_;
    int specialEffect_;
    int backStyle_;
    uint32_t backColor_;
    uint32_t foreColor_;
    int32_t maxLength_;
    bool multiLine_;
    bool wordWrap_;
    bool enterKeyBehavior_;
    vb::TextSelection sel_;
    bool selectionMargin_;
    bool locked_;
    bool enabled_;
    int textAlign_;
    std::string passwordChar_;
    bool autoSize_;
};

} // namespace host
