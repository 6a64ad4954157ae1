#include "assistants/info_table.h"

#include <memory>

#include "core/qxr_share.h"
#include "platform/host/application.h"
#include "platform/host/range.h"
#include "platform/host/workbook.h"
#include "platform/host/worksheet.h"
#include "platform/vb/error.h"
#include "platform/vb/variant.h"

namespace assistants {

namespace {

enum Column { kSheet = 1, kType = 2, kItem = 3 };

host::Application& app() {
    const auto& a = QXRShare::xlApp();
    if (!a) vb::raise(vb::Err::ObjectNotSet);
    return *a;
}

std::string text(host::Worksheet& table, int row, int column) {
    return table.Cells(row, column)->Value().toString();
}

// A row is inserted or deleted through the selection, which only the active sheet has: the
// parameter sheet is visited for it. Leaving always goes back to the sheet the user was on and
// turns the screen on again, even when the host refused the change.
class ParameterSheetVisit {
public:
    ParameterSheetVisit() : app_(app()), from_(QXRShare::activeSheet().Name()) {
        app_.setScreenUpdating(false);
        try {
            infoSheet().Activate();
        } catch (const vb::VbError&) {
            app_.setScreenUpdating(true);
            throw;
        }
    }
    ~ParameterSheetVisit() {
        try {
            auto book = app_.ActiveWorkbook();
            if (book) book->Worksheets(vb::Variant(from_))->Activate();
        } catch (const vb::VbError&) {
            // The sheet went away meanwhile; the user stays where the host left them.
        }
        app_.setScreenUpdating(true);
    }
    ParameterSheetVisit(const ParameterSheetVisit&) = delete;
    ParameterSheetVisit& operator=(const ParameterSheetVisit&) = delete;

private:
    host::Application& app_;
    std::string from_;
};

std::shared_ptr<host::Range> selectedRowOfTable(int row) {
    const std::string n = std::to_string(row);
    infoSheet().Range("A" + n + ":C" + n)->Select();
    auto selected = std::dynamic_pointer_cast<host::Range>(app().Selection());
    if (!selected) vb::raise(vb::Err::ObjectRequired);
    return selected;
}

} // namespace

host::Worksheet& infoSheet() {
    auto book = app().ActiveWorkbook();
    if (!book) vb::raise(vb::Err::ObjectNotSet);
    return *book->Worksheets(vb::Variant(std::string(QXRShare::kParamSheet)));
}

InfoRow readInfoRow(host::Worksheet& table, int row) {
    return {text(table, row, kSheet), text(table, row, kType), text(table, row, kItem)};
}

void writeInfoRow(host::Worksheet& table, int row, const InfoRow& values) {
    table.Cells(row, kSheet)->setValue(vb::Variant(values.sheet));
    table.Cells(row, kType)->setValue(vb::Variant(values.type));
    table.Cells(row, kItem)->setValue(vb::Variant(values.item));
}

int infoEndRow(host::Worksheet& table) {
    int r = kFirstInfoRow;
    while (!text(table, r, kSheet).empty()) ++r;
    return r;
}

InfoCount countInfo(host::Worksheet& table, const std::string& sheet, const std::string& type,
                    const std::string& item) {
    InfoCount found;
    for (int r = kFirstInfoRow; !text(table, r, kSheet).empty(); ++r) {
        const InfoRow row = readInfoRow(table, r);
        if (row.sheet != sheet || row.type != type) continue;
        found.lastRow = r;
        ++found.rows;
        if (!item.empty() && row.item == item) {
            if (!found.firstItemRow) found.firstItemRow = r;
            found.lastItemRow = r;
        }
    }
    return found;
}

void insertInfoRow(int row) {
    ParameterSheetVisit visit;
    selectedRowOfTable(row)->Insert(host::InsertShift::Down);
}

void deleteInfoRow(int row) {
    ParameterSheetVisit visit;
    selectedRowOfTable(row)->Delete(host::DeleteShift::Up);
}

} // namespace assistants
