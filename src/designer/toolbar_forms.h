#pragma once
// What the designer's toolbar reaches beyond the designer itself: the forms it opens (the
// voucher directory, the delete-field, adjustment and print-setup forms) and the voucher
// picture step. Each is filled in where that piece is built (toolbar_forms.cpp); a step left
// empty makes its button do nothing at all, so the designer keeps what was ticked and typed.

#include <functional>

namespace forms {
class UserForm;
}
class frmModel;

namespace designer {

/// The forms a toolbar button opens while the designer is unloaded.
enum class ToolbarForm { Directory, DeleteField, Adjust, PageSetup };

/// Gives the default instance of a form (made on first reference), to be shown modally.
using FormReference = std::function<forms::UserForm&()>;
/// Replaces the active sheet's voucher picture with the designer open.
using PictureStep = std::function<void(frmModel&)>;

/// The form that `which` opens; empty while that form is not built.
FormReference& toolbarForm(ToolbarForm which);
/// The voucher picture step; empty while it is not built.
PictureStep& voucherPictureStep();

} // namespace designer
