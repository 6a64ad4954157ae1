#pragma once
// How an amount is spread over a voucher's digit grid: its digits, the grid with "￥" in the cell
// before the first digit, and the amount read back from the grid, which feeds the other fields.

#include <cstdint>
#include <string>
#include <vector>

namespace assistants {

/// The digits of an amount text of digits and at most one point (not the point alone): the
/// integer digits without leading zeros (none when nothing or exactly "0" stands before the
/// point), then the 角 and the 分 digit, "0" where the text has none.
std::vector<std::string> amountDigits(const std::string& s);

/// What the grid cell `place` cells left of the 分 cell shows (0 the 分 cell itself): its digit,
/// "￥" in the cell right before the first digit, or nothing.
std::string placeText(const std::vector<std::string>& digits, int32_t place);

/// The n cells of the grid, the 分 digit in cell n. Digits that do not fit (more than n) leave
/// every cell empty.
std::vector<std::string> digitGrid(const std::vector<std::string>& digits, int16_t n);

/// The grid's digits with a point before the 角 cell: always two decimals, nothing before the
/// point when the grid holds no integer digit ("12.50", ".50", "0.00").
std::string gridAmount(const std::vector<std::string>& grid);

} // namespace assistants
