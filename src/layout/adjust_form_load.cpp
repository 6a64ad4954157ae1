// The class's method that opens the field adjustment form; it needs no administrator password.
#include "core/qxr_voucher.h"

#include "core/form_openers.h"
#include "core/qxr_share.h"
#include "layout/frm_adjust.h"

void QXRVoucher::AjstForm_Load() {
    QXRShare::SetDocInfo();
    core::form<frmAdjust>().Show(forms::ShowMode::Modal);
}
