#pragma once
// frmInputinit: precise placement. Lists every input field of the active sheet with its top,
// left, height and width in centimetres; a chosen row's measures can be typed and applied to
// its field. Opened modally by frmAdjust's "精确调整".

#include <cstdint>

#include "platform/forms/user_form.h"

class frmInputinit : public forms::UserForm {
public:
    frmInputinit();

    /// Builds the list of fields with their measures.
    void UserForm_Activate();
    /// Frames every field, shows the chosen one opaque and fills the boxes from its row.
    void ListView1_Click();
    // The four measure boxes keep to digits and points as they are typed.
    void TextBox2_Change();
    void TextBox3_Change();
    void TextBox4_Change();
    void TextBox5_Change();
    /// Puts the chosen field where the boxes say; an empty box leaves its measure alone.
    void CommandButton1_Click();
    /// Every field gets its plain look back, and the host reference goes.
    void UserForm_QueryClose(int16_t& Cancel, int16_t CloseMode);
};

/// The precise-placement form's design values.
const forms::FormDesign& frmInputinitDesign();
