#pragma once
// The host's worksheet function TEXT (`WorksheetFunction.Text`), for the formats the add-in
// hands it: plain number patterns, date patterns, and the "[DBNum2]" capital-numeral forms.

#include <string>

namespace vb {
class Variant;
}

namespace host {

/// `WorksheetFunction.Text(value, format)`.
/// - "[DBNum2]" (any case) followed by nothing or "General": the number in the general number
///   format with capital numerals 零壹贰叁肆伍陆柒捌玖 and the place units 拾佰仟万亿 in the whole
///   part, read in groups of four digits: zeros that end a group are not read, any other run of
///   zeros is read as one 零 (305000 gives 叁拾万伍仟, 30500 叁万零伍佰); "." kept with one
///   numeral per decimal, "-" kept, zero "零" (1234.56 gives 壹仟贰佰叁拾肆.伍陆, 100.05 gives 壹佰.零伍).
/// - "[DBNum2]" before a date pattern: a four-place year one numeral per digit (贰零贰肆), two-place
///   months and days as capital numbers of two places (零伍, 壹拾, 壹拾贰), one-place ones as
///   capital numbers (伍, 壹拾贰); other characters (年 月 日) as they stand.
/// - other patterns: as the runtime's Format writes them.
/// The value may be a number, a date, or a text that reads as either; other text comes back as it is.
std::string WorksheetFunctionText(const vb::Variant& value, const std::string& format);

/// The capital-numeral reading of a whole number's digits ("1010" gives 壹仟零壹拾, "0" 零).
std::string capitalNumber(const std::string& digits);

} // namespace host
