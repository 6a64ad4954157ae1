#pragma once
// The company sheet "单位基本信息", as the account and bank pick lists read it: headings in row
// 2, then one account per row (A full name, B account number, C bank name, D bank number, E
// kind). The add-in only reads it, cell by cell through the host, every time a list is filled.

#include <string>

namespace host {
class Worksheet;
}

namespace assistants {

/// The first row of accounts; row 2 holds the headings.
inline constexpr int kFirstAccountRow = 3;
inline constexpr int kHeadingRow = 2;

/// The company sheet of the host's active workbook; error 9 when the workbook has none.
host::Worksheet& companySheet();
/// The last row with an entry in `column`, as the host's jump upwards from row 65536 finds it.
int lastFilledRow(host::Worksheet& sheet, int column);
/// A cell's value turned into text as the runtime turns any value into text.
std::string cellText(host::Worksheet& sheet, int row, int column);
/// Whether the cell holds `text` anywhere in its content, letter case ignored (the host's find
/// with part matching; its other find settings stay as the host has them).
bool cellContains(host::Worksheet& sheet, int row, int column, const std::string& text);

} // namespace assistants
