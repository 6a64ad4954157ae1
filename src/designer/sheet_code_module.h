#pragma once
// The code module of a voucher sheet, reached through the project model as the add-in's code
// reaches it, so that the host's trust setting for the macro project applies.

#include <string>

namespace host {
class Workbook;
}
namespace macro {
class CodeModule;
}

namespace designer {

/// The code module of the component named `codeName` in `book`'s macro project. The host's
/// error 1004 when it refuses access to the project; 9 when there is no such component.
macro::CodeModule& sheetCodeModule(host::Workbook& book, const std::string& codeName);

/// Whether the host lets code reach `book`'s macro project.
bool macroProjectReachable(host::Workbook& book);

} // namespace designer
