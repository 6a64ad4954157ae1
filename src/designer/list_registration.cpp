/*
 * Scans the table for the active sheet's rows and adds one when the list type is not among them. A
 * sheet without rows gets its first at the end of the table; otherwise cells are inserted through
 * the selection, which needs the table active, and the voucher sheet is activated again
 * afterwards.
 */
#include "designer/list_registration.h"

#include <memory>

#include "core/qxr_share.h"
#include "platform/host/application.h"
#include "platform/host/range.h"
#include "platform/host/workbook.h"
#include "platform/host/worksheet.h"
#include "platform/vb/error.h"
#include "platform/vb/variant.h"

namespace designer {

namespace {

constexpr const char* kNoItemYet = "请填写";

std::string cellText(host::Worksheet& sheet, int row, int column) {
    return sheet.Cells(row, column)->Value().toString();
}

void writeRow(host::Worksheet& sheet, int row, const std::string& voucher, const std::string& listType) {
    sheet.Cells(row, 1)->setValue(vb::Variant(voucher));
    sheet.Cells(row, 2)->setValue(vb::Variant(listType));
    sheet.Cells(row, 3)->setValue(vb::Variant(kNoItemYet));
}

// Restores the screen however the registration ends.
class ScreenOff {
public:
    explicit ScreenOff(host::Application& app) : app_(app) { app_.setScreenUpdating(false); }
    ~ScreenOff() { app_.setScreenUpdating(true); }
    ScreenOff(const ScreenOff&) = delete;
    ScreenOff& operator=(const ScreenOff&) = delete;

private:
    host::Application& app_;
};

} // namespace

void registerListType(const std::string& listType) {
    auto app = QXRShare::xlApp();
    if (!app) vb::raise(vb::Err::ObjectNotSet);
    // Declared after `app`, so it is destroyed first and still has the application when it
    // switches the screen back on.
    ScreenOff screen(*app);
    host::Worksheet& voucher = QXRShare::activeSheet();
    const std::string voucherName = voucher.Name();
    host::Workbook& book = voucher.Parent();
    host::Worksheet& table = *book.Sheets(vb::Variant(std::string(QXRShare::kParamSheet)));
    // Going up from the bottom of an empty column A stops at row 1, so the first entry would then
    // go to row 2.
    const int lastRow = table.Range("a65536")->End(host::Direction::Up)->Row();
    int sheetRow = 0;
    bool listed = false;
    for (int row = 1; row <= lastRow; ++row) {
        if (cellText(table, row, 1) != voucherName) continue;
        // Later matches overwrite earlier ones, which leaves the sheet's last row here; 0 means it
        // has none.
        sheetRow = row;
        if (cellText(table, row, 2) == listType) listed = true;
    }
    if (listed) return;
    if (sheetRow == 0) {
        writeRow(table, lastRow + 1, voucherName, listType);
        return;
    }
    // The sheet's rows stay together: a row is made below its last one, in A:C only, so the
    // parameter cells in column F keep their places.
    table.Activate();
    // With the sheet's rows at 2 and 3 and lastRow 5, A4:C4 is selected: the insert moves rows 4
    // and 5 down to 5 and 6, and writeRow fills row 4.
    const std::string row = std::to_string(sheetRow + 1);
    table.Range("A" + row + ":C" + row)->Select();
    auto selection = std::dynamic_pointer_cast<host::Range>(app->Selection());
    if (!selection) vb::raise(vb::Err::ObjectRequired);
    selection->Insert(host::InsertShift::Down);
    book.Sheets(vb::Variant(voucherName))->Activate();
    writeRow(table, sheetRow + 1, voucherName, listType);
}

} // namespace designer
