#pragma once
// Taking a deleted field's generated event procedures out of its sheet's code module.

#include <string>

namespace host {
class Workbook;
}

namespace layout {

/// Removes the procedures of the field `fullName` (double-click, key-down, change, click,
/// focus exit and entry) from the code module of the component `codeName` in `book`'s macro
/// project, each with the blank and comment lines the host counts as its own. A procedure the
/// module does not hold is passed over; so is everything while the host keeps the project
/// closed to code (its trust switch), or when there is no such component. Never raises.
void removeFieldProcedures(host::Workbook& book, const std::string& codeName, const std::string& fullName);

} // namespace layout
