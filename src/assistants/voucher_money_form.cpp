// The class's method that opens the amount form.
#include "core/qxr_voucher.h"

#include "assistants/frm_money.h"
#include "core/form_openers.h"
#include "core/qxr_share.h"

void QXRVoucher::MoneyForm_Load() {
    QXRShare::SetDocInfo();
    core::form<frmMoney>().Show(forms::ShowMode::Modal);
}
