// The methods that open and close the account pick list.
#include "core/qxr_voucher.h"

#include "assistants/account_form.h"
#include "core/form_openers.h"
#include "core/qxr_share.h"

void QXRVoucher::AcctForm_Load() {
    QXRShare::SetDocInfo();
    core::showWithValue<frmAccount>("ATX_strAcct", sAcctType);
}

void QXRVoucher::AcctForm_UnLoad() { core::Library::current().forms().unload<frmAccount>(); }
