// The methods that open and close the bank pick list; it takes its kind from `sAcctType` too.
#include "core/qxr_voucher.h"

#include "assistants/bank_form.h"
#include "core/form_openers.h"
#include "core/qxr_share.h"

void QXRVoucher::BankForm_Load() {
    QXRShare::SetDocInfo();
    core::showWithValue<frmBank>("ATX_strBank", sAcctType);
}

void QXRVoucher::BankForm_UnLoad() {
    QXRShare::SetDocInfo();
    core::Library::current().forms().unload<frmBank>();
}
