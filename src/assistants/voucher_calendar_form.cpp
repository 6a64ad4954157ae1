// The class's method that opens the calendar.
#include "core/qxr_voucher.h"

#include "assistants/frm_calendar.h"
#include "core/form_openers.h"
#include "core/qxr_share.h"

void QXRVoucher::CaldForm_Load() {
    QXRShare::SetDocInfo();
    core::form<frmCalendar>().Show(forms::ShowMode::Modal);
}
