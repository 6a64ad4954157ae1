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
/// ASCII and the three-byte characters of Chinese text are told here without a call, as every
/// cut and count asks this once a character.
inline size_t characterLength(std::string_view text, size_t i);
/// characterLength for whatever the quick forms do not cover.
size_t characterLengthOfRest(std::string_view text, size_t i);
/// The byte where character `n` (from 0) of `text` starts, counting from byte `from`;
/// text.size() when the text has no such character.
size_t characterOffset(std::string_view text, size_t n, size_t from = 0);
/// The byte where the last `n` characters of `text` start (0 when it has no more than `n`),
/// found from the end without reading the text before them.
size_t characterOffsetFromEnd(std::string_view text, size_t n);
/// Whether every byte of `text` belongs to a valid UTF-8 sequence. A valid text found in
/// another by bytes is found there by characters at the same place.
bool isValidUtf8(std::string_view text);

inline size_t characterLength(std::string_view text, size_t i) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b < 0x80) return 1;
    // From U+1000 on, three bytes and none of them a surrogate.
    if (b >= 0xE1 && b <= 0xEF && b != 0xED && i + 2 < text.size() && (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80 &&
        (static_cast<unsigned char>(text[i + 2]) & 0xC0) == 0x80)
        return 3;
    return characterLengthOfRest(text, i);
}

} // namespace vb
