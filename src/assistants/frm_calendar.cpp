#include "assistants/frm_calendar.h"

#include <string>

#include "core/qxr_share.h"
#include "platform/forms/dt_picker.h"
#include "platform/vb/conversions.h"
#include "platform/vb/date_time.h"
#include "platform/vb/return_holders.h"
#include "platform/vb/variant.h"

namespace {

constexpr int16_t kEnter = 13;
constexpr int16_t kEscape = 27;

} // namespace

frmCalendar::frmCalendar() : UserForm(frmCalendarDesign()) {
    bindEvents<frmCalendar>({
        {"UserForm", "Activate", &frmCalendar::UserForm_Activate},
        {"DTPicker1", "CloseUp", &frmCalendar::DTPicker1_CloseUp},
        {"DTPicker1", "KeyDown", &frmCalendar::DTPicker1_KeyDown},
        {"DTPicker1", "DblClick", &frmCalendar::DTPicker1_DblClick},
    });
}

void frmCalendar::UserForm_Activate() {
    forms::DTPicker& picker = dtPicker("DTPicker1");
    picker.setValue(vb::Today());
    picker.SetFocus();
}

// The date travels as the text the runtime gives the picker's value, which the date fields and
// the host's capitals both read back.
void frmCalendar::DTPicker1_CloseUp() {
    QXRShare::FillDate(vb::CStr(vb::Variant(dtPicker("DTPicker1").Value())));
    unloadMe();
}

void frmCalendar::DTPicker1_KeyDown(vb::ReturnInteger& KeyCode, int16_t) {
    if (KeyCode.Value() == kEscape) {
        unloadMe();
    } else if (KeyCode.Value() == kEnter) {
        QXRShare::FillDate(vb::CStr(vb::Variant(dtPicker("DTPicker1").Value())));
        unloadMe();
    }
}

void frmCalendar::DTPicker1_DblClick() {
    const vb::Variant now(vb::Now());
    QXRShare::FillDate(std::to_string(vb::Year(now)) + "/" + std::to_string(vb::Month(now)) + "/" +
                       std::to_string(vb::Day(now)));
    unloadMe();
}
