#pragma once
// frmMoney: the amount form. The amount is typed once and written, on every change, into the
// gridded cells, the amounts in digits and the capital amounts of the active voucher sheet;
// Enter or Esc close the form, what was written stays.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/forms/user_form.h"

namespace vb {
class ReturnBoolean;
class ReturnInteger;
}

class frmMoney : public forms::UserForm {
public:
    frmMoney();

    /// Spreads the current amount text over the sheet's amount fields.
    void ShowMoney();

    /// Keeps the text to digits and one point within the grid's places, then shows the amount.
    /// Each change it makes runs it again, nested, before it goes on.
    void TextBox1_Change();
    /// Empties the box, and so every amount field.
    void TextBox1_DblClick(vb::ReturnBoolean& Cancel);
    void UserForm_DblClick(vb::ReturnBoolean& Cancel);
    /// Esc closes; Enter closes too, emptying the amount fields when the box is empty.
    void TextBox1_KeyDown(vb::ReturnInteger& KeyCode, int16_t Shift);

private:
    /// What the run that writes the box found of the text it wrote over: its first `characters`
    /// characters (`bytes` bytes of `text`) are digits and at most one point, `points` of them.
    struct CheckedPart {
        const std::string* text;
        size_t bytes;
        int32_t characters;
        int points;
    };
    /// Writes `text` into the box, handing `checked` to the run that follows; whether one did.
    bool write(forms::TextBox& box, const std::string& text, const CheckedPart& checked);

    // Whether the person was told that a gridded amount is too small for the amount typed.
    bool toldGridTooSmall_ = false;
    /// Handed from a run to the nested run its write starts, which need not check that part again.
    std::optional<CheckedPart> checked_;
    /// Runs of the change procedure so far, to tell whether a write started one.
    uint64_t runs_ = 0;
};

/// The amount form's design values.
const forms::FormDesign& frmMoneyDesign();
