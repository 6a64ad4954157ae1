#pragma once
// Deleting one input field with everything the system made for it: the embedded text box, its
// event procedures in the sheet's code module and, when it was the last field of its display
// name and type code, the sheet's common-information rows of that display name.

#include <string>

namespace host {
class Application;
}

namespace layout {

/// What became of the field.
struct FieldDeletion {
    /// False while the field is still on the sheet (the sheet refused its deletion); its
    /// procedures and the table rows are then left as they are.
    bool deleted = false;
    /// The host's description of why it refused.
    std::string refusal;
};

/// Deletes the field `fullName` from the host's active sheet. Its procedures are removed
/// through the running workbook's macro project; without access to it they stay, without a
/// word. Every step but the deletion itself passes over its failures.
FieldDeletion deleteInputField(host::Application& app, const std::string& fullName);

} // namespace layout
