#pragma once
// The runtime's `Format` function for the number and date patterns the add-in and the host use.

#include <string>
#include <string_view>

#include "platform/vb/variant.h"

namespace vb {

/// `Format(value, pattern)`.
/// Number patterns: `0` (a digit always shown), `#` (a digit shown when significant), `.`,
/// `,` between digit places (thousands grouping), `%`, up to three sections
/// "positive;negative;zero", literal text in quotes or after `\`, other characters as they stand.
/// Rounding goes half away from zero on the number's 15-digit decimal form, as the runtime's
/// formatting does, so Format(2.675, "0.00") is "2.68" while Round(2.675, 2) is 2.67.
/// Named patterns: "General Number", "Fixed", "Standard", "Percent", "Short Date", "Long Date",
/// "General Date", "Long Time", "Short Time".
/// Date patterns: yyyy yy y m mm d dd h hh n nn s ss (m right after h or hh is the minute), other
/// characters (such as 年 月 日 - / :) as they stand.
/// A text that reads as a number (or, for a date pattern, as a date) is formatted as one; other
/// text comes back unchanged, as does any value with an empty pattern (in CStr's text).
std::string Format(const Variant& value, std::string_view pattern = {});

/// The integer and fraction digits of |value| rounded half away from zero to `decimals` places,
/// read from its 15-significant-digit decimal form ("1234", "50" for 1234.5 and 2 places).
struct DecimalDigits {
    std::string integer;   ///< without leading zeros; "" when the whole part is 0
    std::string fraction;  ///< exactly `decimals` digits
};
DecimalDigits decimalDigits(double value, int decimals);

} // namespace vb
