/*
 * Tells whether a sheet still has a field of the same display name and type code, and removes the
 * parameter sheet's rows for a display name. deleteInputField asks the first question once the
 * field is gone, and runs the removal only when the answer is no.
 */
#include "layout/delete_list_rows.h"

#include <memory>

#include "core/qxr_share.h"
#include "platform/host/application.h"
#include "platform/host/ole_object.h"
#include "platform/host/ole_objects.h"
#include "platform/host/range.h"
#include "platform/host/workbook.h"
#include "platform/host/worksheet.h"
#include "platform/host/xl_constants.h"
#include "platform/vb/error.h"
#include "platform/vb/resume_next.h"
#include "platform/vb/variant.h"

namespace layout {

namespace {

constexpr int kFirstItemRow = 3;

} // namespace

// Only name parts 0 and 1 are compared, so fields that differ just in a later part count as the
// same kind.
bool hasFieldOfSameKind(host::Worksheet& sheet, const std::string& fullName) {
    const std::string displayName = QXRShare::NamePart(fullName, 0);
    const std::string typeCode = QXRShare::NamePart(fullName, 1);
    for (const auto& o : sheet.OLEObjects().items()) {
        const std::string& name = o->Name();
        if (name != fullName && QXRShare::NamePart(name, 0) == displayName && QXRShare::NamePart(name, 1) == typeCode)
            return true;
    }
    return false;
}

void deleteListRows(host::Application& app, const std::string& listType) {
    vb::ResumeNext onError;
    std::string sheetName;
    std::shared_ptr<host::Workbook> book;
    std::shared_ptr<host::Worksheet> table;
    // Read before the parameter sheet is activated, because ActiveSheet would name that sheet
    // afterwards.
    onError([&] { sheetName = app.ActiveSheet()->Name(); });
    onError([&] { app.setScreenUpdating(false); });
    onError([&] {
        book = app.ActiveWorkbook();
        if (!book) vb::raise(vb::Err::ObjectNotSet);
        table = book->Sheets(vb::Variant(QXRShare::kParamSheet));
    });
    if (table && !sheetName.empty()) {
        onError([&] { table->Activate(); });
        // Stays 0 if the lookup below fails, and the loop then makes no pass.
        int last = 0;
        // Searching upwards from row 65536 finds the last filled cell of column A, so gaps inside
        // the table do not end the scan early.
        onError([&] { last = table->Range("A65536")->End(host::Direction::Up)->Row(); });
        // A deleted row pulls the next one up into its place, which is looked at next.
        for (int i = kFirstItemRow; i <= last; ++i) {
            onError([&] {
                const std::string row = std::to_string(i);
                if (table->Range("A" + row)->Text() == sheetName && table->Range("B" + row)->Text() == listType) {
                    table->Range("A" + row + ":C" + row)->Delete(host::DeleteShift::Up);
                    // With matches in rows 3 and 4, row 3 goes, i drops to 2 and returns to 3,
                    // where the old row 4 now stands. If Delete raises, this line is skipped and
                    // the scan moves on instead of retrying the same row forever.
                    --i;
                }
            });
        }
        onError([&] { book->Sheets(vb::Variant(sheetName))->Activate(); });
        onError([&] { book->Sheets(vb::Variant(sheetName))->Range("A1")->Select(); });
    }
    onError([&] { app.setScreenUpdating(true); });
}

} // namespace layout
