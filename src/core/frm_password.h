#pragma once
// frmPassword: the administrator password box in front of the designer. It answers a wrong
// password itself and, on the right one, leaves the success marker in its hidden label `sPwd`
// for the gate to read.

#include <cstdint>

#include "platform/forms/user_form.h"

namespace vb {
class ReturnInteger;
}

class frmPassword : public forms::UserForm {
public:
    frmPassword();

    /// Enter with text in the box: the third wrong try closes the form, a wrong password is
    /// answered and counted, the right one is handed back in `sPwd`.
    void TextBox1_KeyDown(vb::ReturnInteger& KeyCode, int16_t Shift);

private:
    /// Wrong passwords on this instance; a fresh form starts again at none.
    int tries_ = 0;
};

/// The password form's design values.
const forms::FormDesign& frmPasswordDesign();
