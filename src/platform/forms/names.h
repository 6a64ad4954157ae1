#pragma once
// Control, form and event names compare as the runtime compares identifiers: ASCII letters
// without regard to case, every other character exactly.

#include <string>
#include <string_view>

namespace forms {

/// Whether two identifiers name the same thing.
bool sameName(std::string_view a, std::string_view b);
/// The identifier with its ASCII letters in lower case, for use as a lookup key.
std::string nameKey(std::string_view name);

} // namespace forms
