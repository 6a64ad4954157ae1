#pragma once
// The runtime's `Like` operator with binary (case-sensitive) comparison.

#include <string_view>

namespace vb {

/// `text Like pattern`: `*` any run of characters, `?` one character, `#` one digit, `[list]`
/// one character of the list (ranges such as `a-z`), `[!list]` one character not in it; every
/// other character stands for itself. Characters, not bytes, are matched. Error 93 for a `[`
/// without its `]`.
bool Like(std::string_view text, std::string_view pattern);

} // namespace vb
