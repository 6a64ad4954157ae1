#include "platform/vb/utf8.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace vb {

namespace {

constexpr char32_t kEscapeBase = 0xDC00;

// Length of the sequence starting at text[i] and its code point, or 0 for an invalid lead.
size_t decodeOne(std::string_view text, size_t i, char32_t& out) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char b = byte(i);
    size_t len;
    char32_t cp;
    if (b < 0x80) {
        out = b;
        return 1;
    } else if ((b & 0xE0) == 0xC0) {
        len = 2;
        cp = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
        len = 3;
        cp = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
        len = 4;
        cp = b & 0x07;
    } else {
        return 0;
    }
    if (i + len > text.size()) return 0;
    for (size_t k = 1; k < len; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    static constexpr char32_t minimum[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < minimum[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    out = cp;
    return len;
}

void append(std::string& out, char32_t cp) {
    if (cp >= kEscapeBase + 0x80 && cp <= kEscapeBase + 0xFF) {
        out += static_cast<char>(cp - kEscapeBase);
    } else if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

} // namespace

std::u32string toCodePoints(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        char32_t cp;
        size_t len = decodeOne(text, i, cp);
        if (len == 0) {
            out += kEscapeBase + static_cast<unsigned char>(text[i]);
            ++i;
        } else {
            out += cp;
            i += len;
        }
    }
    return out;
}

std::string fromCodePoints(std::u32string_view codePoints) {
    std::string out;
    out.reserve(codePoints.size());
    for (char32_t cp : codePoints) append(out, cp);
    return out;
}

std::string fromCodePoint(char32_t codePoint) {
    std::string out;
    append(out, codePoint);
    return out;
}

size_t characterLengthOfRest(std::string_view text, size_t i) {
    char32_t cp;
    const size_t len = decodeOne(text, i, cp);
    return len == 0 ? 1 : len;
}

namespace {

/// Whether the eight bytes at `at` are all ASCII, each one a character of its own.
bool asciiWord(std::string_view text, size_t at) {
    uint64_t word;
    std::memcpy(&word, text.data() + at, sizeof word);
    return (word & 0x8080808080808080ull) == 0;
}

} // namespace

size_t characterOffset(std::string_view text, size_t n, size_t from) {
    size_t i = from;
    while (n >= 8 && i + 8 <= text.size() && asciiWord(text, i)) i += 8, n -= 8;
    for (; n > 0 && i < text.size(); --n) i += characterLength(text, i);
    return std::min(i, text.size());
}

size_t characterOffsetFromEnd(std::string_view text, size_t n) {
    auto continuation = [&](size_t k) { return (static_cast<unsigned char>(text[k]) & 0xC0) == 0x80; };
    size_t end = text.size();
    for (; n > 0 && end > 0; --n) {
        // Reading forward never takes a byte that is no continuation byte into the character
        // before it, so the nearest such byte within reach starts the last character if its
        // sequence ends exactly here; otherwise the last byte stands alone.
        size_t lead = end - 1;
        while (lead > 0 && end - lead < 4 && continuation(lead)) --lead;
        end = !continuation(lead) && characterLength(text, lead) == end - lead ? lead : end - 1;
    }
    return end;
}

bool isValidUtf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ++i;
            continue;
        }
        char32_t cp;
        const size_t len = decodeOne(text, i, cp);
        if (len == 0) return false;
        i += len;
    }
    return true;
}

size_t countCodePoints(std::string_view text) {
    size_t n = 0;
    for (size_t i = 0; i < text.size(); ++n) {
        // ASCII runs go eight bytes at a time; other text, mostly Chinese, a character at a time
        if (static_cast<unsigned char>(text[i]) < 0x80 && i + 8 <= text.size() && asciiWord(text, i)) {
            i += 8, n += 7;
            continue;
        }
        i += characterLength(text, i);
    }
    return n;
}

} // namespace vb
