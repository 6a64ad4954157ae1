#pragma once
// The runtime's text functions over UTF-8 text. Positions and lengths count characters (code
// points), positions start at 1, and comparisons are binary (case-sensitive), as the runtime's
// default compare is.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vb {

/// `Len`: the number of characters.
int32_t Len(std::string_view text);
/// `Mid`: `length` characters from position `start` (all the rest when omitted); error 5 for
/// start < 1 or a negative length; "" past the end.
std::string Mid(std::string_view text, int32_t start, std::optional<int32_t> length = std::nullopt);
/// `Left`: the first `length` characters; error 5 for a negative length.
std::string Left(std::string_view text, int32_t length);
/// `Right`: the last `length` characters; error 5 for a negative length.
std::string Right(std::string_view text, int32_t length);

/// `InStr(text, find)`: position of the first `find` in `text`, 0 when not found or `text` is "".
int32_t InStr(std::string_view text, std::string_view find);
/// `InStr(start, text, find)`: the search begins at character `start`; error 5 for start < 1.
/// An empty `find` gives `start` while start ≤ Len(text) + 1.
int32_t InStr(int32_t start, std::string_view text, std::string_view find);
/// `InStrRev(text, find)`: position of the last `find`, 0 when not found.
int32_t InStrRev(std::string_view text, std::string_view find);

/// `Trim`, `LTrim`, `RTrim`: remove spaces (character 32 only, as the runtime does).
std::string Trim(std::string_view text);
std::string LTrim(std::string_view text);
std::string RTrim(std::string_view text);

/// `UCase`, `LCase`: the letters A-Z (and their full-width forms) change case; others stay.
std::string UCase(std::string_view text);
std::string LCase(std::string_view text);

/// `Replace`: every `find` (at most `count` when not -1) replaced, from character `start` on; like
/// the runtime, the result begins at `start` (the characters before it are dropped). Error 5 for
/// start < 1 or count < -1.
std::string Replace(std::string_view text, std::string_view find, std::string_view replacement,
                    int32_t start = 1, int32_t count = -1);
/// `Split`: the pieces between the delimiters, at most `limit` (the last keeps the rest) when
/// not -1. An empty text gives no pieces; an empty delimiter gives the whole text.
std::vector<std::string> Split(std::string_view text, std::string_view delimiter = " ", int32_t limit = -1);
/// `Join`: the pieces with `delimiter` between them.
std::string Join(const std::vector<std::string>& pieces, std::string_view delimiter = " ");

/// `Space`: `count` spaces; error 5 for a negative count.
std::string Space(int32_t count);
/// `String(count, character)`: the first character of `character` repeated; error 5 for "".
std::string String(int32_t count, std::string_view character);
/// `StrReverse`.
std::string StrReverse(std::string_view text);

/// `AscW`: the code of the first character; error 5 for "". Characters outside the 16-bit range
/// give their code point.
int32_t AscW(std::string_view text);
/// `Asc`: as AscW; this stand-in has no code page of its own, so both give the Unicode code.
int32_t Asc(std::string_view text);
/// `ChrW`: the character with this code; negative codes count from 65536 as the runtime's do;
/// error 5 outside -32768..0x10FFFF.
std::string ChrW(int32_t code);
/// `Chr`: as ChrW, limited to -32768..65535.
std::string Chr(int32_t code);

} // namespace vb
