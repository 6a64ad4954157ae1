/*
 * Keeps an opener for each toolbar form, and the voucher picture step, in function-local statics
 * handed out by reference, so a function assigned through either accessor stays in force for later
 * callers.
 */
#include "designer/toolbar_forms.h"

#include <map>

#include "core/form_openers.h"
#include "core/frm_directory.h"
#include "designer/voucher_picture.h"
#include "layout/frm_adjust.h"
#include "layout/frm_deltextbox.h"
#include "layout/frm_pagesetup.h"

namespace designer {

// Each form joins the toolbar here once it exists, e.g.
//     {ToolbarForm::Adjust, []() -> forms::UserForm& { return core::form<frmAdjust>(); }},
FormReference& toolbarForm(ToolbarForm which) {
    static std::map<ToolbarForm, FormReference> table = {
        {ToolbarForm::Directory, []() -> forms::UserForm& { return core::form<frmDirectory>(); }},
        {ToolbarForm::DeleteField, []() -> forms::UserForm& { return core::form<frmDeltextbox>(); }},
        {ToolbarForm::Adjust, []() -> forms::UserForm& { return core::form<frmAdjust>(); }},
        {ToolbarForm::PageSetup, []() -> forms::UserForm& { return core::form<frmPagesetup>(); }},
    };
    // Indexing with a value that has no row inserts an empty function and returns that, so callers
    // test the result before calling it.
    return table[which];
}

PictureStep& voucherPictureStep() {
    static PictureStep step = replaceVoucherPicture;
    return step;
}

} // namespace designer
