/*
 * Reads the company sheet for the pick lists through the shared host reference, which must have
 * been taken before companySheet() is called. Nothing is cached, so each call sees the cells as
 * they are now.
 */
#include "assistants/account_company_sheet.h"

#include "core/qxr_share.h"
#include "platform/host/application.h"
#include "platform/host/range.h"
#include "platform/host/workbook.h"
#include "platform/host/worksheet.h"
#include "platform/vb/error.h"
#include "platform/vb/variant.h"

namespace assistants {

host::Worksheet& companySheet() {
    const auto& app = QXRShare::xlApp();
    if (!app) vb::raise(vb::Err::ObjectNotSet);
    auto book = app->ActiveWorkbook();
    if (!book) vb::raise(vb::Err::ObjectNotSet);
    return *book->Worksheets(vb::Variant(std::string(QXRShare::kCompanySheet)));
}

int lastFilledRow(host::Worksheet& sheet, int column) {
    // Searching from the bottom keeps blank cells inside the column from cutting the list short. A
    // result below kFirstAccountRow means no accounts.
    return sheet.Cells(host::MaxRows, column)->End(host::Direction::Up)->Row();
}

std::string cellText(host::Worksheet& sheet, int row, int column) {
    return sheet.Cells(row, column)->Value().toString();
}

bool cellContains(host::Worksheet& sheet, int row, int column, const std::string& text) {
    host::FindOptions options;
    options.LookAt = host::LookAt::Part;
    options.MatchCase = host::MatchCase::Ignore;
    // Find yields null when the text does not occur.
    return sheet.Cells(row, column)->Find(vb::Variant(text), options) != nullptr;
}

} // namespace assistants
