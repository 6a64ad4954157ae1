#pragma once
// frmDeltextbox: deletes single input fields of the active voucher sheet with their event
// procedures and, for the last field of a display name and type, their common-information
// rows. Choosing a row frames every field and shows the chosen one opaque, so the
// administrator sees which field the row means; closing takes frames and highlight away.

#include <cstdint>

#include "platform/forms/user_form.h"

namespace host {
class Application;
}

class frmDeltextbox : public forms::UserForm {
public:
    frmDeltextbox();

    void UserForm_Activate();
    /// Builds the list, one row k + "_" + display name per input field, and `gNames` with it.
    void ListInit();
    /// Shows the field of the chosen row.
    void ListBox1_Click();
    /// Deletes the chosen field after asking, builds the list again and chooses the row above.
    void CommandButton1_Click();
    void UserForm_QueryClose(int16_t& Cancel, int16_t CloseMode);

    // The delete button's looks.
    void CommandButton1_MouseMove(int16_t Button, int16_t Shift, float X, float Y);
    void CommandButton1_MouseDown(int16_t Button, int16_t Shift, float X, float Y);
    void ListBox1_MouseMove(int16_t Button, int16_t Shift, float X, float Y);
    void Image1_MouseMove(int16_t Button, int16_t Shift, float X, float Y);

private:
    /// The row chosen last, 0-based; it outlives a rebuilt list so the row above can follow.
    int32_t chosen_ = 0;
};

/// The delete-field form's design values.
const forms::FormDesign& frmDeltextboxDesign();
