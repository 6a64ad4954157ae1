#include "designer/toolbar_forms.h"

#include <map>

namespace designer {

// Each form joins the toolbar here once it exists, e.g.
//     {ToolbarForm::Adjust, []() -> forms::UserForm& { return core::form<frmAdjust>(); }},
FormReference& toolbarForm(ToolbarForm which) {
    static std::map<ToolbarForm, FormReference> table = {
        {ToolbarForm::Directory, {}},
        {ToolbarForm::DeleteField, {}},
        {ToolbarForm::Adjust, {}},
        {ToolbarForm::PageSetup, {}},
    };
    return table[which];
}

PictureStep& voucherPictureStep() {
    static PictureStep step;
    return step;
}

} // namespace designer
