#pragma once
// frmMoney: the amount form. The amount is typed once and written, on every change, into the
// gridded cells, the amounts in digits and the capital amounts of the active voucher sheet;
// Enter or Esc close the form, what was written stays.

#include <cstdint>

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
    // Whether the person was told that a gridded amount is too small for the amount typed.
    bool toldGridTooSmall_ = false;
};

/// The amount form's design values.
const forms::FormDesign& frmMoneyDesign();
