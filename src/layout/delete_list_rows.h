#pragma once
// The common-information rows that go with the last field of a display name and type code.

#include <string>

namespace host {
class Application;
class Worksheet;
}

namespace layout {

/// Whether an embedded object of `sheet` (of any kind, hidden ones included) other than
/// `fullName` has the same display name and type code.
bool hasFieldOfSameKind(host::Worksheet& sheet, const std::string& fullName);

/// Deletes the rows of the common-information table (columns A to C of the parameter sheet,
/// from row 3) whose sheet is the active sheet and whose list type is `listType`; the cells
/// below move up in those three columns only. The parameter sheet is visited with screen
/// updating off, and the active sheet is active again afterwards with its cell A1 selected.
/// A failing step is passed over and the next one runs; never raises.
void deleteListRows(host::Application& app, const std::string& listType);

} // namespace layout
