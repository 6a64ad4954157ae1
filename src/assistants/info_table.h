#pragma once
// The common-information table on the parameter sheet "参数管理": column A the voucher sheet,
// B the list type (the display name of its list fields), C the item. Rows 1 and 2 are headings;
// the items start in row 3 and stand in one unbroken block, so every walk starts at row 3 and
// stops at the first row whose column A is empty. The rows of one sheet stand together, and
// within them the rows of one type. Rows are inserted and deleted over columns A to C only, so
// the parameter cells in column F stay where they are. Names compare as exact texts.

#include <string>

namespace host {
class Worksheet;
}

namespace assistants {

inline constexpr int kFirstInfoRow = 3;
/// The item a list type gets while it has no other.
inline constexpr const char* kInfoPlaceholder = "请填写";

struct InfoRow {
    std::string sheet;
    std::string type;
    std::string item;
};

/// The parameter sheet of the host's active workbook; error 9 when the workbook has none.
host::Worksheet& infoSheet();

/// The row of the table's row number `row`.
InfoRow readInfoRow(host::Worksheet& table, int row);
void writeInfoRow(host::Worksheet& table, int row, const InfoRow& values);
/// The first row at or after row 3 whose column A is empty: where the table ends.
int infoEndRow(host::Worksheet& table);

/// What one walk through the table finds for a sheet and type (and, optionally, an item).
struct InfoCount {
    /// The last row of the sheet and type; 0 when it has none.
    int lastRow = 0;
    /// How many rows the sheet and type have.
    int rows = 0;
    /// The first and the last row that also hold the item; 0 when none does.
    int firstItemRow = 0;
    int lastItemRow = 0;
};
InfoCount countInfo(host::Worksheet& table, const std::string& sheet, const std::string& type,
                    const std::string& item = {});

/// Inserts an empty row over columns A to C before `row`, the table's cells below moving down;
/// the other columns of the sheet do not move. The parameter sheet is activated for it and the
/// sheet that was active before is activated again, with the host's screen updating off meanwhile.
void insertInfoRow(int row);
/// Deletes row `row` over columns A to C, the table's cells below moving up; as insertInfoRow.
void deleteInfoRow(int row);

} // namespace assistants
