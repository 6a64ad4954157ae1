/*
 * Implements the text functions by turning character positions into byte offsets and cutting or
 * searching the UTF-8 bytes directly. InStr, InStrRev and Replace search bytes when the sought
 * text is valid UTF-8 and otherwise compare decoded code points, where a stray byte has a code of
 * its own. Bad arguments raise InvalidCall before any text is handled.
 */
#include "platform/vb/string_functions.h"

#include "platform/vb/error.h"
#include "platform/vb/utf8.h"

namespace vb {

namespace {

void checkLength(int32_t length) {
    if (length < 0) raise(Err::InvalidCall);
}

// Position (0-based, in code points) of `find` in `text` at or after `from`, or npos.
size_t findFrom(const std::u32string& text, const std::u32string& find, size_t from) {
    if (from > text.size()) return std::u32string::npos;
    return text.find(find, from);
}

char32_t changeCase(char32_t c, bool upper) {
    char32_t lowA = upper ? U'a' : U'A', lowZ = upper ? U'z' : U'Z';
    char32_t wideA = upper ? U'ａ' : U'Ａ', wideZ = upper ? U'ｚ' : U'Ｚ';
    // Both alphabets keep their cases 32 apart: 'a' is 97 and 'A' 65, and the full-width letters
    // follow suit. The shift is signed because it is negative for upper case.
    int32_t shift = upper ? -32 : 32;
    if ((c >= lowA && c <= lowZ) || (c >= wideA && c <= wideZ)) return static_cast<char32_t>(static_cast<int32_t>(c) + shift);
    return c;
}

std::string mapCase(std::string_view text, bool upper) {
    std::u32string cps = toCodePoints(text);
    for (char32_t& c : cps) c = changeCase(c, upper);
    return fromCodePoints(cps);
}

} // namespace

int32_t Len(std::string_view text) { return static_cast<int32_t>(countCodePoints(text)); }

std::string Mid(std::string_view text, int32_t start, std::optional<int32_t> length) {
    if (start < 1) raise(Err::InvalidCall);
    if (length) checkLength(*length);
    // characterOffset stops at the end of the text, so a start past it leaves an empty rest
    // instead of making substr throw.
    const size_t from = characterOffset(text, static_cast<size_t>(start - 1));
    if (!length) return std::string(text.substr(from));
    // The second offset is counted on from the first. Mid("héllo", 2, 3) has from = 1 and ends at
    // byte 5, which gives the four bytes of "éll".
    return std::string(text.substr(from, characterOffset(text, static_cast<size_t>(*length), from) - from));
}

std::string Left(std::string_view text, int32_t length) {
    checkLength(length);
    return std::string(text.substr(0, characterOffset(text, static_cast<size_t>(length))));
}

std::string Right(std::string_view text, int32_t length) {
    checkLength(length);
    // A length beyond the text gives offset 0, hence the whole text.
    return std::string(text.substr(characterOffsetFromEnd(text, static_cast<size_t>(length))));
}

int32_t InStr(std::string_view text, std::string_view find) { return InStr(1, text, find); }

int32_t InStr(int32_t start, std::string_view text, std::string_view find) {
    if (start < 1) raise(Err::InvalidCall);
    // This test stands before the one for an empty `find`, so InStr(1, "", "") is 0 and not 1.
    if (text.empty()) return 0;
    if (find.empty()) return static_cast<size_t>(start) <= countCodePoints(text) + 1 ? start : 0;
    if (isValidUtf8(find)) {
        // Characters are whole byte sequences, so the first byte match is the first match.
        // A start past the end leaves nothing to search.
        const size_t from = characterOffset(text, static_cast<size_t>(start - 1));
        const size_t at = text.find(find, from);
        // The match is a byte offset and the result a character position. For "a" in "中文a" the
        // match is at byte 6, two characters stand before it, and the result is 3.
        return at == std::string_view::npos ? 0 : static_cast<int32_t>(countCodePoints(text.substr(0, at)) + 1);
    }
    // A `find` that is not valid UTF-8 could match bytes inside a character: a lone B8 occurs
    // within 中 (E4 B8 AD). Decoded, it becomes 0xDCB8 and matches only a stray B8.
    std::u32string t = toCodePoints(text);
    size_t at = findFrom(t, toCodePoints(find), static_cast<size_t>(start - 1));
    return at == std::u32string::npos ? 0 : static_cast<int32_t>(at + 1);
}

int32_t InStrRev(std::string_view text, std::string_view find) {
    if (text.empty()) return 0;
    // An empty `find` counts as found at the last character, so "abc" gives 3.
    if (find.empty()) return static_cast<int32_t>(countCodePoints(text));
    if (isValidUtf8(find)) {
        const size_t at = text.rfind(find);
        return at == std::string_view::npos ? 0 : static_cast<int32_t>(countCodePoints(text.substr(0, at)) + 1);
    }
    std::u32string t = toCodePoints(text);
    size_t at = t.rfind(toCodePoints(find));
    return at == std::u32string::npos ? 0 : static_cast<int32_t>(at + 1);
}

std::string LTrim(std::string_view text) {
    size_t b = text.find_first_not_of(' ');
    // Text of nothing but spaces, or none at all, has no first character to keep; substr would
    // throw on npos.
    return b == std::string_view::npos ? std::string() : std::string(text.substr(b));
}

std::string RTrim(std::string_view text) {
    size_t e = text.find_last_not_of(' ');
    return e == std::string_view::npos ? std::string() : std::string(text.substr(0, e + 1));
}

std::string Trim(std::string_view text) { return LTrim(RTrim(text)); }

std::string UCase(std::string_view text) { return mapCase(text, true); }

std::string LCase(std::string_view text) { return mapCase(text, false); }

std::string Replace(std::string_view text, std::string_view find, std::string_view replacement,
                    int32_t start, int32_t count) {
    if (start < 1 || count < -1) raise(Err::InvalidCall);
    const size_t from = characterOffset(text, static_cast<size_t>(start - 1));
    // A start past the last character gives "" (the start just past it keeps nothing either).
    if (from == text.size()) return {};
    std::string_view t = text.substr(from);
    // An empty `find` must not reach the loops below, as it would match without moving them
    // forward.
    if (find.empty() || count == 0) return std::string(t);
    if (isValidUtf8(find)) {
        // Byte matches of a valid text are its character matches, one after another.
        size_t at = t.find(find);
        if (at == std::string_view::npos) return std::string(t);
        // The text's own size is enough when the replacement is no longer than `find`; only a
        // longer one needs the matches counted.
        size_t size = t.size();
        if (replacement.size() > find.size()) {
            // room for every replacement that will be made, so the text is written in one piece
            int32_t matches = 0;
            for (size_t k = at; k != std::string_view::npos && (count == -1 || matches < count); k = t.find(find, k + find.size()))
                ++matches;
            // For "a,b,c" with "," replaced by "; " this is 5 + 2 * (2 - 1) = 7 bytes.
            size += static_cast<size_t>(matches) * (replacement.size() - find.size());
        }
        std::string out;
        out.reserve(size);
        size_t pos = 0;
        // The search resumes after the match in the source text, so matches do not overlap and
        // inserted text is not searched again: "aaa" with "aa" replaced by "b" gives "ba". The
        // counting loop above must step and stop the same way.
        for (int32_t done = 0; at != std::string_view::npos && (count == -1 || done < count); ++done) {
            out.append(t, pos, at - pos);
            out += replacement;
            pos = at + find.size();
            at = t.find(find, pos);
        }
        out.append(t, pos, std::string_view::npos);
        return out;
    }
    // The same replacement on code points, for a `find` that is not valid UTF-8. Stray bytes
    // survive the round trip, because fromCodePoints writes their codes back as the single bytes
    // they were.
    std::u32string u = toCodePoints(t);
    std::u32string f = toCodePoints(find), r = toCodePoints(replacement), out;
    size_t pos = 0;
    int32_t done = 0;
    while (count == -1 || done < count) {
        size_t at = u.find(f, pos);
        if (at == std::u32string::npos) break;
        out.append(u, pos, at - pos);
        out += r;
        pos = at + f.size();
        ++done;
    }
    out.append(u, pos, std::u32string::npos);
    return fromCodePoints(out);
}

std::vector<std::string> Split(std::string_view text, std::string_view delimiter, int32_t limit) {
    if (limit < -1) raise(Err::InvalidCall);
    std::vector<std::string> pieces;
    if (text.empty() || limit == 0) return pieces;
    if (delimiter.empty()) return {std::string(text)};
    // Byte search is safe: a valid UTF-8 delimiter cannot match inside another character.
    size_t pos = 0;
    // Stops one piece short of the limit so that the last piece takes the rest: "a,b,c" with limit
    // 2 gives "a" and "b,c". A limit of 1 never enters the loop.
    while (limit == -1 || static_cast<int32_t>(pieces.size()) < limit - 1) {
        size_t at = text.find(delimiter, pos);
        if (at == std::string_view::npos) break;
        pieces.emplace_back(text.substr(pos, at - pos));
        pos = at + delimiter.size();
    }
    // Added even when nothing is left, so "a," gives "a" and "".
    pieces.emplace_back(text.substr(pos));
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view delimiter) {
    std::string out;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i) out += delimiter;
        out += pieces[i];
    }
    return out;
}

std::string Space(int32_t count) {
    checkLength(count);
    return std::string(static_cast<size_t>(count), ' ');
}

std::string String(int32_t count, std::string_view character) {
    checkLength(count);
    if (character.empty()) raise(Err::InvalidCall);
    // Left takes a whole character, which may be several bytes.
    std::string one = Left(character, 1), out;
    for (int32_t i = 0; i < count; ++i) out += one;
    return out;
}

std::string StrReverse(std::string_view text) {
    // Reversing code points instead of bytes keeps each multi-byte character intact.
    std::u32string t = toCodePoints(text);
    return fromCodePoints(std::u32string(t.rbegin(), t.rend()));
}

int32_t AscW(std::string_view text) {
    if (text.empty()) raise(Err::InvalidCall);
    // No UTF-8 character is longer than four bytes, so the rest of the text need not be decoded.
    return static_cast<int32_t>(toCodePoints(text.substr(0, 4))[0]);
}

int32_t Asc(std::string_view text) { return AscW(text); }

std::string ChrW(int32_t code) {
    if (code < -32768 || code > 0x10FFFF) raise(Err::InvalidCall);
    // The runtime's 16-bit codes from 32768 up appear as negative numbers: -29715 becomes 35821,
    // which is 语.
    if (code < 0) code += 65536;
    return fromCodePoint(static_cast<char32_t>(code));
}

std::string Chr(int32_t code) {
    // Only the upper limit is checked here; ChrW rejects codes below -32768.
    if (code > 65535) raise(Err::InvalidCall);
    return ChrW(code);
}

} // namespace vb
