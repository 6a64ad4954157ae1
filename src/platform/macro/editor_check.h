#pragma once
// What the host's editor would refuse of a project's code before anything runs: lines nested
// more deeply than it takes. Lines it takes but the interpreter does not run are not reported
// here; they are refused when their procedure is entered.

#include <optional>

#include "platform/macro/compile_error.h"

namespace macro {

class VBProject;

/// The first such line of the project, in the order of its components and their lines.
std::optional<CompileError> editorRefusal(VBProject& project);

} // namespace macro
