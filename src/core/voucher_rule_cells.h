#pragma once
// The rule cells A1 to A5 of a voucher sheet: lists of option texts and field display names,
// each item enclosed in and separated by "|" (|现金|转账|). The radio options, the amount form
// and the legality check all read them the same way.

#include <string>

namespace core {

/// The rule cells of the active sheet, as they stand.
struct RuleCells {
    std::string a1;  ///< options that mean cash
    std::string a2;  ///< options that make the fields of A3 mandatory
    std::string a3;  ///< fields that must not be empty when an option of A2 is chosen
    std::string a4;  ///< options that require the fields of A5 to be empty
    std::string a5;  ///< fields that must be empty when an option of A4 is chosen
};

/// Reads A1 to A5 of the active sheet.
RuleCells activeRuleCells();

/// Whether the list `cell` names `name`: the cell matches "*|" + name + "|*", wildcards in the
/// name keeping their meaning, case counting.
bool listsName(const std::string& cell, const std::string& name);

/// The list as messages show it: without its first and last character.
std::string shownList(const std::string& cell);

/// The text that marks a capital amount as paid in cash.
inline constexpr const char* kCashPrefix = "现金";

} // namespace core
