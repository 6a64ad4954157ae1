// The administrator password gate in front of the designer.
#include "core/qxr_voucher.h"

#include "core/form_openers.h"
#include "core/frm_password.h"
#include "core/qxr_share.h"
#include "designer/frm_model.h"
#include "platform/forms/label.h"
#include "platform/vb/resume_next.h"

namespace {

// The label's design caption: what a fresh password form holds. A marker that equals it, or
// an empty one, would let a fresh form pass for a given password, so neither ever opens.
constexpr const char* kHolderDesignCaption = "null";

bool usableMarker(const std::string& marker) { return !marker.empty() && marker != kHolderDesignCaption; }

} // namespace

namespace QXRShare {

int16_t PwdCheck() {
    int16_t result = 0;
    core::form<frmPassword>().Show(forms::ShowMode::Modal);
    // A form that unloaded itself is made afresh by this look, with "null" in its label; it
    // stays loaded and hidden, and is the one shown next time.
    const std::string& marker = core::Library::current().settings().successMarker;
    if (usableMarker(marker) && core::form<frmPassword>().label("sPwd").Caption() == marker) {
        result = 1;
        vb::ResumeNext onError;
        onError([] { core::Library::current().forms().unload<frmPassword>(); });
    }
    return result;
}

} // namespace QXRShare

void QXRVoucher::AddTxb() {
    if (QXRShare::PwdCheck() == 1) core::form<frmModel>().Show(forms::ShowMode::Modal);
}
