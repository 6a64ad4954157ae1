#pragma once
// The amount fields of the active voucher sheet as the amount form writes them: the gridded
// cells (`X11`), the amounts in digits (`xxje`) and the capital amounts (`dxje`).

#include <string>
#include <vector>

namespace assistants {

/// Empties every gridded cell, amount in digits and capital amount of the active sheet.
void clearAmountFields();

/// What became of the gridded amounts when an amount was written.
enum class GridFit { AllGroups, SomeGroupTooSmall };

/// Writes one amount, in the sheet's field order: each gridded cell the text of its digit place
/// (its group's cell count less its cell position: 0 for the 分 cell) from `digits`, each
/// amount in digits "￥" and `amount`, each capital amount `capital`, after "现金" when the
/// sheet's cash option is chosen. A group with fewer cells than the amount has digits is left
/// empty rather than showing part of the amount.
GridFit writeAmountFields(const std::vector<std::string>& digits, const std::string& amount, const std::string& capital);

} // namespace assistants
