#pragma once
// frmCalendar: the date picker for the voucher date. One pick writes the date into every date
// field of the active sheet and closes the form; Esc closes it without writing.

#include <cstdint>

#include "platform/forms/user_form.h"

namespace vb {
class ReturnInteger;
}

class frmCalendar : public forms::UserForm {
public:
    frmCalendar();

    /// Opens on today's date, with the picker ready for the keys.
    void UserForm_Activate();
    /// The drop-down calendar closed, a date clicked or not: the date the picker shows is written.
    void DTPicker1_CloseUp();
    /// Enter writes the date the picker shows, Esc leaves without writing; both close the form.
    void DTPicker1_KeyDown(vb::ReturnInteger& KeyCode, int16_t Shift);
    /// Writes today's date, whatever the picker shows.
    void DTPicker1_DblClick();
};

/// The calendar form's design values.
const forms::FormDesign& frmCalendarDesign();
