#pragma once
// The macro project's modules as a document keeps them: each component's name, kind and lines.

#include <vector>

#include "platform/store/workbook_document.h"

namespace host {
class Workbook;
}

namespace store {

/// Every component of the workbook's project, in the project's order (none without a project).
std::vector<ModuleDocument> captureModules(host::Workbook& book);

/// Gives `book` a macro project (guarded by the application's trust switch) holding `modules`.
void attachModules(host::Workbook& book, const std::vector<ModuleDocument>& modules);

} // namespace store
