// The methods that open and close forms, and the frames of all input fields.
#include "core/qxr_voucher.h"

#include "core/form_openers.h"
#include "core/frm_welcome.h"
#include "core/qxr_share.h"
#include "platform/host/field.h"
#include "platform/host/ole_object.h"
#include "platform/host/ole_objects.h"
#include "platform/host/worksheet.h"

void QXRVoucher::WelcForm_Load() {
    QXRShare::SetDocInfo();
    core::form<frmWelcome>().Show(forms::ShowMode::Modeless);
}

void QXRVoucher::WelcForm_UnLoad() { core::Library::current().forms().unload<frmWelcome>(); }

// Frames on when some field has none, off when all have one. The flag is set by the first
// unframed field, so the framed fields before it lose their frame: on a mixed sheet the
// result is what the walk leaves, not a uniform look.
void QXRVoucher::凭证影像_Click() {
    auto& app = QXRShare::xlApp();
    QXRShare::GetApp(app);
    bool framed = false;
    for (const auto& o : QXRShare::activeSheet().OLEObjects().items()) {
        if (o->ProgId() != "Forms.TextBox.1") continue;
        host::Field& box = *o->field();
        if (box.BorderStyle() == host::fmBorderStyleNone) {
            box.setBorderStyle(host::fmBorderStyleSingle);
            framed = true;
        }
        if (box.BorderStyle() == host::fmBorderStyleSingle && !framed) box.setBorderStyle(host::fmBorderStyleNone);
    }
}
