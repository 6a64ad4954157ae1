/*
 * Keeps the open workbooks in the order they were added, and finds, creates and closes them. Both
 * ways of creating one go through addBlank(), which advances the number used for the next "BookN".
 */
#include "platform/host/workbook_collection.h"

#include <algorithm>

#include "platform/host/application.h"
#include "platform/host/sheet_collection.h"
#include "platform/host/workbook.h"
#include "platform/host/worksheet.h"
#include "platform/vb/error.h"

namespace host {

std::shared_ptr<Workbook> WorkbookCollection::Item(const vb::Variant& index) const {
    // A string is taken as a name even if it holds digits: "2" looks for a workbook called 2, not
    // the second one.
    if (index.isString()) {
        for (const auto& b : books_)
            if (sameName(b->Name(), index.stringValue())) return b;
    } else {
        int i = index.toLong();
        if (i >= 1 && i <= Count()) return books_[i - 1];
    }
    vb::raise(vb::Err::SubscriptOutOfRange, "Subscript out of range");
}

std::shared_ptr<Workbook> WorkbookCollection::Add() {
    // The name is built before addBlank() raises the counter: the first call gives "Book1". A file
    // opened earlier has used up a number, so the name would then be "Book2".
    auto book = addBlank("Book" + std::to_string(nextNumber_));
    for (int i = 1; i <= application_.SheetsInNewWorkbook(); ++i)
        book->Sheets().addRestored("Sheet" + std::to_string(i), "Sheet" + std::to_string(i));
    // Activating the sheet also makes its workbook the active one.
    book->Sheets().Item(vb::Variant(int32_t{1}))->Activate();
    return book;
}

std::shared_ptr<Workbook> WorkbookCollection::addBlank(const std::string& name) {
    ++nextNumber_;
    auto book = std::make_shared<Workbook>(application_, name);
    books_.push_back(book);
    return book;
}

void WorkbookCollection::remove(const Workbook& book) {
    // Matched by identity, not name; a workbook not in the list is ignored.
    auto keep = std::find_if(books_.begin(), books_.end(), [&](const auto& b) { return b.get() == &book; });
    if (keep == books_.end()) return;
    // Keeps the workbook alive past the erase, for the comparison below.
    std::shared_ptr<Workbook> closing = *keep;
    books_.erase(keep);
    if (application_.ActiveWorkbook() == closing)
        application_.setActiveWorkbook(books_.empty() ? nullptr : books_.back());
}

} // namespace host
