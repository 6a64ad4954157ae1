#pragma once
// The margin rule as the print-setup form applies it to the active sheet: the print area's
// offset from the sheet's corner less the blank the printer leaves anyway, with the blank
// taken from the form's own box and the result shown in its margin box.

namespace forms {
class UserForm;
}
namespace host {
class Worksheet;
}

namespace layout {

enum class PageEdge { Top, Left };

/// Sets the top or left margin of `sheet` (the host's active sheet) from the blank typed into
/// `form`'s blank box for that edge, and shows the margin in its margin box. A blank too large
/// for the offset gives margin 0 and a warning naming the shift. False, after asking for the
/// blank, when the box is empty or holds no number: nothing is set then.
bool setMarginFromBlank(forms::UserForm& form, host::Worksheet& sheet, PageEdge edge);

} // namespace layout
