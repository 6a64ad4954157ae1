#pragma once
// The looks the layout forms give the input fields of a sheet while they are open, so the
// person sees which field a row means, and the plain look every field gets back on closing.

#include <string>

namespace host {
class Worksheet;
}

namespace layout {

/// Every input field of `sheet`, hidden ones included: no frame, a transparent back in the
/// window colour (80000005).
void resetFieldLooks(host::Worksheet& sheet);

/// Every input field of `sheet` framed with a transparent back, and the field `chosen` opaque
/// in the caption colour (80000002); error 1004 when the sheet has no object of that name.
void showChosenField(host::Worksheet& sheet, const std::string& chosen);

} // namespace layout
