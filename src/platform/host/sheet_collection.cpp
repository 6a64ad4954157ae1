/*
 * Keeps a workbook's sheets in order and guards their names and code names. Positions count from
 * 1, and indexOf gives 0 for a sheet that is not here, which the other methods test before
 * touching the list. Adding or removing a sheet raises codeNamesVersion_, while moving one does
 * not, as the set of code names stays the same. The active sheet belongs to the workbook, and the
 * methods here tell it when another has to take over.
 */
#include "platform/host/sheet_collection.h"

#include <algorithm>
#include <cctype>

#include "platform/host/member_limits.h"
#include "platform/host/workbook.h"
#include "platform/host/worksheet.h"
#include "platform/vb/error.h"
#include "platform/vb/message_text.h"

namespace host {

namespace {

const char* const kDuplicateName =
    "Cannot rename a sheet to the same name as another sheet, a referenced object library or a "
    "workbook referenced by Visual Basic.";
const char* const kInvalidName =
    "You typed an invalid name for a sheet or chart. Make sure that:\n\n"
    "\u2022 The name that you type does not exceed 31 characters.\n"
    "\u2022 The name does not contain any of the following characters:  :  \\  /  ?  *  [  or  ]\n"
    "\u2022 You did not leave the name blank.";

// Counts characters, not bytes: the limit of 31 holds for Chinese names as well.
size_t characters(const std::string& s) {
    // In UTF-8 every byte after a character's first has the form 10xxxxxx; skipping those counts
    // characters, so "表1" is 4 bytes but 2 characters.
    size_t n = 0;
    for (unsigned char ch : s)
        if ((ch & 0xC0) != 0x80) ++n;
    return n;
}

} // namespace

// Works byte by byte with the C locale's tolower. The cast to unsigned char is needed because
// tolower is undefined for negative values, which bytes from 0x80 up can be as plain char.
bool sameName(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::shared_ptr<Worksheet> SheetCollection::Item(const vb::Variant& index) const {
    // A string is always a name: "2" looks for a sheet called 2, while the number 2 gives the
    // second sheet.
    if (index.isString()) {
        if (auto s = find(index.stringValue())) return s;
        vb::raise(vb::Err::SubscriptOutOfRange, "Subscript out of range");
    }
    int i = index.toLong();
    if (i < 1 || i > Count()) vb::raise(vb::Err::SubscriptOutOfRange, "Subscript out of range");
    return sheets_[i - 1];
}

std::shared_ptr<Worksheet> SheetCollection::find(const std::string& name) const {
    for (const auto& s : sheets_)
        if (sameName(s->Name(), name)) return s;
    return nullptr;
}

void SheetCollection::checkName(const std::string& name, const Worksheet* self) const {
    size_t n = characters(name);
    // The length test has to stay first and refuse 0, since front() and back() must not be called
    // on an empty string.
    bool bad = !limits::kSheetName.holds(n) || name.find_first_of(limits::kSheetNameForbidden) != std::string::npos ||
               name.front() == '\'' || name.back() == '\'';
    if (bad) vb::raise(vb::Err::HostError, kInvalidName);
    // Skipping `self` lets a sheet keep its name or change only its case.
    for (const auto& s : sheets_)
        if (s.get() != self && sameName(s->Name(), name)) vb::raise(vb::Err::HostError, kDuplicateName);
}

void SheetCollection::checkCodeName(const std::string& codeName, const Worksheet* self) const {
    if (!limits::isCodeName(codeName)) vb::raise(vb::Err::HostError, "Invalid code name " + vb::quoted(codeName));
    for (const auto& s : sheets_)
        if (s.get() != self && sameName(s->CodeName(), codeName))
            vb::raise(vb::Err::HostError, "Name conflicts with existing module, project, or object library");
    // The workbook has a code name too, and no sheet may share it.
    if (sameName(codeName, workbook_.CodeName()))
        vb::raise(vb::Err::HostError, "Name conflicts with existing module, project, or object library");
}

std::string SheetCollection::freshName(const std::string& stem, bool codeName) const {
    // The host numbers new sheets one past the highest number any sheet of that stem carries.
    int highest = 0;
    for (const auto& s : sheets_) {
        const std::string& n = codeName ? s->CodeName() : s->Name();
        // Strictly longer than the stem, so there is at least one character for stoi. Case is
        // ignored, so "sheet3" counts for "Sheet".
        if (n.size() > stem.size() && sameName(n.substr(0, stem.size()), stem)) {
            std::string digits = n.substr(stem.size());
            // At most five digits keeps stoi within int. "Sheet1" and "Sheet7" lead to "Sheet8"
            // with the gap left open; "Sheet2a" and "Sheet123456" are ignored.
            if (digits.size() < 6 && std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c); }))
                highest = std::max(highest, std::stoi(digits));
        }
    }
    return stem + std::to_string(highest + 1);
}

std::shared_ptr<Worksheet> SheetCollection::Add(const SheetAddOptions& options) {
    int position;
    // Before wins when both are given.
    if (options.Before) {
        position = indexOf(*options.Before);
    } else if (options.After) {
        position = indexOf(*options.After) + 1;
        // An unknown After sheet gives 0 + 1 = 1, which would pass for the front; turning it back
        // to 0 lets the test below raise. A sheet that is found gives at least 2.
        if (position == 1) position = 0;
    } else {
        auto active = workbook_.ActiveSheet();
        position = active ? indexOf(*active) : Count() + 1;
    }
    if (position < 1) vb::raise(vb::Err::HostError, "Method 'Add' of object 'Sheets' failed");
    if (options.Count < 1) vb::raise(vb::Err::HostError, "Method 'Add' of object 'Sheets' failed");
    std::shared_ptr<Worksheet> sheet;
    for (int i = 0; i < options.Count; ++i) {
        // Names are drawn anew each round, so they take in the sheet just inserted. All go in at
        // the same position, so the later one stands first: two added before Sheet1 in a book of
        // three give Sheet5, Sheet4, Sheet1.
        sheet = std::make_shared<Worksheet>(workbook_, freshName("Sheet", false), freshName("Sheet", true));
        sheets_.insert(sheets_.begin() + (position - 1), sheet);
        ++codeNamesVersion_;
    }
    sheet->Activate();
    return sheet;
}

std::shared_ptr<Worksheet> SheetCollection::addRestored(const std::string& name, const std::string& codeName) {
    // Both checks run before anything is built, so a refused name leaves the collection unchanged.
    checkName(name, nullptr);
    checkCodeName(codeName, nullptr);
    auto sheet = std::make_shared<Worksheet>(workbook_, name, codeName);
    sheets_.push_back(sheet);
    ++codeNamesVersion_;
    // The first sheet restored becomes active when there is none yet; later ones leave the choice
    // alone.
    if (!workbook_.ActiveSheet()) workbook_.setActiveSheet(*sheet);
    return sheet;
}

int SheetCollection::indexOf(const Worksheet& sheet) const {
    for (size_t i = 0; i < sheets_.size(); ++i)
        if (sheets_[i].get() == &sheet) return static_cast<int>(i) + 1;
    return 0;
}

void SheetCollection::remove(const Worksheet& sheet) {
    int i = indexOf(sheet);
    if (i == 0) return;
    // Has to be read before the list changes. `keep` then holds the sheet, so the caller's
    // reference stays valid to the end.
    bool wasActive = workbook_.ActiveSheet().get() == &sheet;
    auto keep = sheets_[i - 1];
    sheets_.erase(sheets_.begin() + (i - 1));
    ++codeNamesVersion_;
    if (wasActive && !sheets_.empty()) {
        // The host goes to the next visible sheet, or the one before when it was the last.
        for (int j = i - 1; j < Count(); ++j)
            if (sheets_[j]->Visible() == SheetVisibility::Visible) return workbook_.setActiveSheet(*sheets_[j]);
        // After the erase the next sheet sits at i - 1, so the search went forward from there and
        // now goes back from i - 2. Removing B from A, B, C tries C, then A. If none is visible,
        // the active sheet is not reset here.
        for (int j = i - 2; j >= 0; --j)
            if (sheets_[j]->Visible() == SheetVisibility::Visible) return workbook_.setActiveSheet(*sheets_[j]);
    }
}

void SheetCollection::moveTo(const Worksheet& sheet, int position) {
    int i = indexOf(sheet);
    // Raises for a position outside the list instead of clamping it. As the sheet is taken out
    // first, `position` is where it ends up: A moved to 3 in A, B, C, D gives B, C, A, D.
    if (i == 0 || position < 1 || position > Count()) vb::raise(vb::Err::SubscriptOutOfRange, "Subscript out of range");
    auto s = sheets_[i - 1];
    sheets_.erase(sheets_.begin() + (i - 1));
    sheets_.insert(sheets_.begin() + (position - 1), s);
}

} // namespace host
