// The method that opens the common-information list for the list field named in `sListName`.
#include "core/qxr_voucher.h"

#include "assistants/tree_form.h"
#include "core/form_openers.h"
#include "core/qxr_share.h"

void QXRVoucher::ListForm_Load() {
    QXRShare::SetDocInfo();
    core::showWithValue<frmTreeView>("ATX_strInfoS", sListName);
}
