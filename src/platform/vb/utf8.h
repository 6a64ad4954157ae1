#pragma once
// Text is UTF-8 everywhere, but the runtime counts characters: these turn text into code points
// and back. A byte that is not valid UTF-8 counts as one character and comes back unchanged.

#include <string>
#include <string_view>

namespace vb {

/// The code points of `text`; an invalid byte b becomes U+DC00 + b so that it survives the round trip.
std::u32string toCodePoints(std::string_view text);
/// UTF-8 text of `codePoints` (U+DC80..U+DCFF become the raw bytes they stand for).
std::string fromCodePoints(std::u32string_view codePoints);
/// UTF-8 text of one code point.
std::string fromCodePoint(char32_t codePoint);
/// How many characters `text` has, as `Len` counts them.
size_t countCodePoints(std::string_view text);

} // namespace vb
