#pragma once
// How the field handlers reach the fields of the active sheet: the embedded objects by name or
// in stacking order, and the text box behind one, as `OLEObjects(name).Object` reaches it.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace host {
class Field;
class OLEObject;
}

namespace core {

/// The active sheet's embedded objects in stacking order (hidden ones included), through the
/// host reference as it stands.
std::vector<std::shared_ptr<host::OLEObject>> sheetObjects();
/// Whether the object is an input field ("Forms.TextBox.1").
bool isInputField(const host::OLEObject& object);
/// The text box behind the object; error 438 for a control that has no text.
host::Field& textBoxOf(const host::OLEObject& object);
/// The embedded object `name` of the active sheet; the host's 1004 when there is none.
host::OLEObject& namedObject(const std::string& name);
/// The text box of the embedded object `name` of the active sheet; the host's 1004 when the
/// sheet has no such object.
host::Field& namedTextBox(const std::string& name);
/// The number of cells of every gridded amount (`X11`) among `objects`, by group number (part 3
/// of the cells' names, as text).
std::map<std::string, int32_t> amountGridSizes(const std::vector<std::shared_ptr<host::OLEObject>>& objects);
/// The value of a cell of the active sheet as text ("" when empty).
std::string activeCellText(const std::string& address);

} // namespace core
