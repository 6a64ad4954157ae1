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

// Working on the UTF-8 text itself: the runtime's text functions cut and search by character
// without turning the whole text into code points on every call.

/// How many bytes the character starting at byte `i` takes (an invalid byte is one character).
size_t characterLength(std::string_view text, size_t i);
/// The byte where character `n` (from 0) of `text` starts, counting from byte `from`;
/// text.size() when the text has no such character.
size_t characterOffset(std::string_view text, size_t n, size_t from = 0);
/// Whether every byte of `text` belongs to a valid UTF-8 sequence. A valid text found in
/// another by bytes is found there by characters at the same place.
bool isValidUtf8(std::string_view text);

} // namespace vb
