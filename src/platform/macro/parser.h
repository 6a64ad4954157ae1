#pragma once
// Turns a module's lines into its parsed form. A line the interpreter cannot run does not stop
// the parse: it is kept as the refusal of the procedure that holds it (or of the declarations),
// and the rest of the module still runs.

#include <string>
#include <vector>

#include "platform/macro/syntax.h"

namespace macro {

/// Parses the module `name` with these lines (line numbers count from 1).
ParsedModule parseModule(const std::string& name, const std::vector<std::string>& lines);

} // namespace macro
