#pragma once
// The runtime's conversion functions and number helpers, with its rounding and its errors.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/vb/variant.h"

namespace vb {

/// `Val`: the number at the start of `text`. Spaces, tabs and line feeds anywhere are skipped;
/// reading stops at the first character that cannot continue a number (sign, digits, one ".",
/// an exponent E or D, or a leading &H / &O); "" or no digits give 0.
double Val(std::string_view text);

/// `CInt`: banker's rounding; error 6 outside -32768..32767, error 13 for text that is not a number.
int16_t CInt(const Variant& value);
/// `CLng`: banker's rounding; error 6 outside the 32-bit range, error 13 for non-numeric text.
int32_t CLng(const Variant& value);
/// `CDbl`: error 13 for text that is not a number.
double CDbl(const Variant& value);
/// `CStr`: numbers with up to 15 significant digits, dates as `dateText` writes them.
std::string CStr(const Variant& value);
/// `CBool`: numbers are True unless 0; "True"/"False" in any case; error 13 for other text.
bool CBool(const Variant& value);
/// `CDate`: a date, a number read as a date serial, or a text `parseDate` reads; error 13 else.
Date CDate(const Variant& value);

/// `IsNumeric`: numbers, booleans, Empty, and texts that read whole as a number.
bool IsNumeric(const Variant& value);
/// `IsDate`: dates, and texts that read as a date.
bool IsDate(const Variant& value);

/// `Round`: to `digits` decimals, a value halfway between going to the even neighbour, as the
/// runtime rounds the double it holds; error 5 for negative digits.
double Round(double value, int32_t digits = 0);
/// `Int`: the greatest whole number not above `value`.
double Int(double value);
/// `Fix`: `value` without its fraction.
double Fix(double value);

} // namespace vb
