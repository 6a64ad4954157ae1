#pragma once
// Parsed module texts kept for the whole process: the first event after a workbook opens needs
// its sheet's whole module parsed, which for a sheet of thousands of fields takes long. A module
// of the same name and text, in this workbook opened again or in another, shares one parse.

#include <memory>
#include <string>
#include <vector>

namespace macro {

struct ParsedModule;

/// The parse of the module `name` with these lines, made on first use of that text.
std::shared_ptr<const ParsedModule> parsedModule(const std::string& name, const std::vector<std::string>& lines);

} // namespace macro
