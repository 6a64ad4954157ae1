#pragma once
// Texts quoted in messages: a refusal names what it refuses, but a pasted name of three
// million characters would bury the message, so long texts show their beginning and their
// full length.

#include <cstddef>
#include <string>
#include <string_view>

namespace vb {

/// Texts of up to this many characters are shown whole.
inline constexpr std::size_t kMessageTextLength = 100;

/// `text` whole when it has at most kMessageTextLength characters; else its first ones, "..."
/// and "(N characters)". Never cuts a character apart.
std::string clipped(std::string_view text);

/// The clipped text in double quotes: `"text"`, or `"beginning..." (N characters)`.
std::string quoted(std::string_view text);

} // namespace vb
