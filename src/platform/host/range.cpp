/*
 * Implements a range as a list of rectangular areas on one sheet and reads or writes its cells
 * through the sheet's grid. Methods that derive another range build it through make, which refuses
 * areas outside the grid, while single-value reads such as Value, Text and NumberFormat look at
 * the top-left cell of area(). Code that changes cells asks the sheet first, through
 * checkCodeChange or a test of its protection, and touches the grid afterwards. userEnter takes a
 * path of its own: typed text is converted to a value, and a refusal is shown in a message box
 * instead of being raised.
 */
#include "platform/host/range.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "platform/host/application.h"
#include "platform/host/defined_names.h"
#include "platform/host/find_pattern.h"
#include "platform/host/member_limits.h"
#include "platform/host/shape_clipboard.h"
#include "platform/host/workbook.h"
#include "platform/host/worksheet.h"
#include "platform/vb/error.h"
#include "platform/vb/user.h"
#include "platform/vb/utf8.h"

namespace host {

namespace {

const char* const kObjectError = "Application-defined or object-defined error";

[[noreturn]] void objectError() { vb::raise(vb::Err::HostError, kObjectError); }

// Rows and columns count from 1, and MaxRows and MaxColumns are themselves valid positions.
bool inGrid(int row, int column) { return row >= 1 && row <= MaxRows && column >= 1 && column <= MaxColumns; }

std::string lower(std::string s) {
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // bytes from 0x80 up would be where char is signed.
    for (char& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return s;
}

// "0", "0.00", "#0.00", "#,##0.00": a fixed number of decimals, grouping when "," is there.
bool fixedDecimals(const std::string& format, int& decimals, bool& grouping) {
    if (format.empty()) return false;
    size_t point = format.find('.');
    std::string whole = format.substr(0, point);
    // The whole part needs at least one "0" and nothing but "#", "0" and ",". "General" and "##"
    // therefore fail, and the caller falls back to the plain text of the number.
    if (whole.empty() || whole.find_first_not_of("#0,") != std::string::npos || whole.find('0') == std::string::npos)
        return false;
    grouping = whole.find(',') != std::string::npos;
    decimals = 0;
    if (point != std::string::npos) {
        std::string frac = format.substr(point + 1);
        // Only zeros may follow the point, so "0.0#" is refused. The out parameters may already
        // have been written by then; they count only when the result is true.
        if (frac.find_first_not_of('0') != std::string::npos) return false;
        decimals = static_cast<int>(frac.size());
    }
    return true;
}

// Puts a comma before each group of three whole digits, counted back from the point. For
// "-1234.50", start is 1 and end is 5; at index 2 three digits remain, so the result is
// "-1,234.50". The sign and the decimals are copied unchanged.
std::string group(const std::string& digits) {
    size_t start = digits[0] == '-' ? 1 : 0;
    size_t point = digits.find('.');
    size_t end = point == std::string::npos ? digits.size() : point;
    std::string out = digits.substr(0, start);
    for (size_t i = start; i < end; ++i) {
        if (i > start && (end - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    out += digits.substr(end);
    return out;
}

// The text a cell shows, used by Text and also by Find, so a search sees 2.5 under the format
// "0.00" as "2.50". Formats that fixedDecimals does not understand have no effect here.
std::string displayText(const vb::Variant& v, const std::string& format) {
    switch (v.type()) {
    case vb::VarType::Empty: return {};
    case vb::VarType::Boolean: return v.boolValue() ? "TRUE" : "FALSE";
    case vb::VarType::String: return v.stringValue();
    case vb::VarType::Integer:
    case vb::VarType::Long:
    case vb::VarType::Double: {
        int decimals = 0;
        bool grouping = false;
        if (format != "@" && fixedDecimals(format, decimals, grouping)) {
            char buf[64];
            std::snprintf(buf, sizeof buf, "%.*f", decimals, v.toDouble());
            return grouping ? group(buf) : std::string(buf);
        }
        return v.toString();
    }
    default: return v.toString();
    }
}

// The host's sort order: numbers, then texts (case ignored), then truth values; blanks last
// whatever the order.
int sortClass(const vb::Variant& v) {
    if (v.isEmpty()) return 3;
    if (v.isNumeric() || v.type() == vb::VarType::Date) return 0;
    if (v.type() == vb::VarType::Boolean) return 2;
    // Whatever is not blank, number, date or truth value sorts as text, by its toString form.
    return 1;
}

// Returns -1, 0 or 1 for ascending order. Values of different classes are decided by class alone,
// so 5 comes before "apple"; values are compared only within one class, where False comes before
// True.
int compareForSort(const vb::Variant& a, const vb::Variant& b) {
    int ca = sortClass(a), cb = sortClass(b);
    if (ca != cb) return ca < cb ? -1 : 1;
    if (ca == 0) {
        double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if (ca == 1) {
        std::string x = lower(a.toString()), y = lower(b.toString());
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if (ca == 2) return a.boolValue() == b.boolValue() ? 0 : (a.boolValue() ? 1 : -1);
    return 0;
}

// Turns typed text into a cell value. Empty text gives an empty value, and a leading apostrophe is
// dropped and forces text, so "'12" stays the text "12". Truth values are recognised in any case,
// then numbers; the rest is kept as text.
vb::Variant valueOfTyped(const std::string& text) {
    if (text.empty()) return {};
    if (text.front() == '\'') return vb::Variant(text.substr(1));
    std::string up;
    for (char ch : text) up += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    if (up == "TRUE") return vb::Variant(true);
    if (up == "FALSE") return vb::Variant(false);
    char* end = nullptr;
    double d = std::strtod(text.c_str(), &end);
    // The whole text must be a number, so "12 " and " 12" stay text. The excluded letters keep out
    // forms that strtod also reads, namely hexadecimal, binary exponents, "inf" and "nan"; "1e3"
    // still becomes 1000.
    bool numeric = end && *end == '\0' && !std::isspace(static_cast<unsigned char>(text.front())) &&
                   text.find_first_of("xXpPnN") == std::string::npos;
    // A number too large for a double comes back from strtod as infinity and is kept as text.
    if (numeric && std::isfinite(d)) return vb::Variant(d);
    return vb::Variant(text);
}

std::string quotedSheetName(const std::string& name) {
    // Bytes from 0x80 up belong to non-ASCII characters in UTF-8 and need no quotes. A space does:
    // My Sheet becomes 'My Sheet'.
    for (unsigned char ch : name)
        if (!(std::isalnum(ch) || ch == '_' || ch >= 0x80)) return "'" + name + "'";
    return name;
}

} // namespace

Range::Range(std::shared_ptr<host::Worksheet> sheet, std::vector<Area> areas, RangeUnit unit)
    : sheet_(std::move(sheet)), areas_(std::move(areas)), unit_(unit) {
    // A range has at least one area, which the methods working on area() depend on.
    if (areas_.empty()) objectError();
}

std::shared_ptr<Range> Range::make(std::vector<Area> areas, RangeUnit unit) const {
    // Testing two opposite corners covers the whole rectangle. Derived ranges rely on this check
    // for their bounds and do no grid test of their own.
    for (const Area& a : areas)
        if (!inGrid(a.top, a.left) || !inGrid(a.bottom, a.right)) objectError();
    return std::make_shared<Range>(sheet_, std::move(areas), unit);
}

std::string Range::Address(AddressForm form) const { return formatAddress(areas_, form); }

// Counts what unit_ says. For A1:B3 together with D1:D2 that is 8 cells, 5 rows or 3 columns.
// Areas are added up one by one, so cells in overlapping areas count more than once.
long Range::Count() const {
    long n = 0;
    for (const Area& a : areas_) {
        switch (unit_) {
        case RangeUnit::Cells: n += static_cast<long>(a.rows()) * a.columns(); break;
        case RangeUnit::Rows: n += a.rows(); break;
        case RangeUnit::Columns: n += a.columns(); break;
        }
    }
    return n;
}

std::shared_ptr<Range> Range::Rows() const { return make(areas_, RangeUnit::Rows); }

std::shared_ptr<Range> Range::Rows(int i) const {
    const Area& a = area();
    // The index is relative to the first area and is not held to its size: on B2:C3, Rows(1) is
    // B2:C2 and Rows(5) is B6:C6. Only leaving the grid raises an error, in make. Columns(i) and
    // Cells(r, c) work the same way.
    return make({Area{a.top + i - 1, a.left, a.top + i - 1, a.right}});
}

std::shared_ptr<Range> Range::Columns() const { return make(areas_, RangeUnit::Columns); }

std::shared_ptr<Range> Range::Columns(int i) const {
    const Area& a = area();
    return make({Area{a.top, a.left + i - 1, a.bottom, a.left + i - 1}});
}

std::shared_ptr<Range> Range::Cells(int r, int c) const {
    const Area& a = area();
    return make({Area{a.top + r - 1, a.left + c - 1, a.top + r - 1, a.left + c - 1}});
}

std::shared_ptr<Range> Range::Areas(int i) const {
    if (i < 1 || i > AreasCount()) objectError();
    return make({areas_[i - 1]});
}

std::shared_ptr<Range> Range::EntireRow() const {
    std::vector<Area> out;
    for (const Area& a : areas_) out.push_back({a.top, 1, a.bottom, MaxColumns});
    return make(out);
}

std::shared_ptr<Range> Range::EntireColumn() const {
    std::vector<Area> out;
    for (const Area& a : areas_) out.push_back({1, a.left, MaxRows, a.right});
    return make(out);
}

std::shared_ptr<Range> Range::Offset(int rows, int columns) const {
    std::vector<Area> out;
    // Each area moves by the same distance and keeps its size. If one of them would leave the
    // grid, make raises and no range results.
    for (const Area& a : areas_) out.push_back({a.top + rows, a.left + columns, a.bottom + rows, a.right + columns});
    return make(out);
}

std::shared_ptr<Range> Range::Resize(int rows, int columns) const {
    if (rows < 1 || columns < 1) objectError();
    const Area& a = area();
    return make({Area{a.top, a.left, a.top + rows - 1, a.left + columns - 1}});
}

vb::Variant Range::Value() const { return sheet_->grid().value(area().top, area().left); }

void Range::setValue(const vb::Variant& value) {
    // All areas are checked before the first write, so an error raised for a later area leaves the
    // earlier ones unchanged. The other setters and the clearing methods with two loops keep the
    // same order.
    for (const Area& a : areas_) sheet_->checkCodeChange(a, CellChange::Contents);
    for (const Area& a : areas_)
        for (int r = a.top; r <= a.bottom; ++r)
            for (int c = a.left; c <= a.right; ++c) sheet_->grid().setValue(r, c, value);
}

std::vector<std::vector<vb::Variant>> Range::Values() const {
    const Area& a = area();
    // The result has the size of the first area and starts out empty; only cells the grid reports
    // are filled in. Indexes start at 0, so the area's top-left cell is out[0][0].
    std::vector<std::vector<vb::Variant>> out(a.rows(), std::vector<vb::Variant>(a.columns()));
    sheet_->grid().forEachValue(a, [&](int r, int c, const vb::Variant& v) { out[r - a.top][c - a.left] = v; });
    return out;
}

// The size written comes from the values, not from the range, whose first area only gives the
// starting corner. Rows may differ in length: rows of 3 and 1 values written at B2 make B2:D3 the
// checked target, while C3 and D3 keep what they hold.
void Range::setValues(const std::vector<std::vector<vb::Variant>>& values) {
    const Area& a = area();
    int rows = static_cast<int>(values.size());
    int columns = 0;
    for (const auto& row : values) columns = std::max(columns, static_cast<int>(row.size()));
    if (rows == 0 || columns == 0) return;
    Area target{a.top, a.left, a.top + rows - 1, a.left + columns - 1};
    // Only the far corner needs the test, since the near one belongs to this range already.
    if (!inGrid(target.bottom, target.right)) objectError();
    sheet_->checkCodeChange(target, CellChange::Contents);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < static_cast<int>(values[r].size()); ++c)
            sheet_->grid().setValue(a.top + r, a.left + c, values[r][c]);
}

std::string Range::Text() const {
    int r = area().top, c = area().left;
    return displayText(sheet_->grid().value(r, c), sheet_->grid().format(r, c).numberFormat);
}

std::string Range::NumberFormat() const { return sheet_->grid().format(area().top, area().left).numberFormat; }

void Range::setNumberFormat(const std::string& format) {
    // The length limit counts characters, not bytes, so non-ASCII text in a format is not
    // penalised for its UTF-8 length.
    if (!limits::kNumberFormat.holds(vb::countCodePoints(format)))
        vb::raise(vb::Err::HostError, "Unable to set the NumberFormat property of the Range class");
    for (const Area& a : areas_) sheet_->checkCodeChange(a, CellChange::Formatting);
    for (const Area& a : areas_) sheet_->grid().applyFormat(a, [&](CellFormat& f) { f.numberFormat = format; });
}

bool Range::Locked() const { return sheet_->grid().format(area().top, area().left).locked; }

void Range::setLocked(bool locked) {
    // Refused while the contents are protected, unless ProtectionMode() is on. None of the Allow
    // options is consulted, unlike for row heights and column widths.
    if (sheet_->ProtectContents() && !sheet_->ProtectionMode())
        vb::raise(vb::Err::HostError, "Unable to set the Locked property of the Range class");
    for (const Area& a : areas_) sheet_->grid().applyFormat(a, [&](CellFormat& f) { f.locked = locked; });
}

std::shared_ptr<CellInterior> Range::Interior() const {
    // The interior shares ownership of the range, so it stays usable after the caller drops a
    // temporary range. shared_from_this requires that the range itself is held by a shared_ptr, as
    // make ensures; Font has the same need.
    return std::make_shared<CellInterior>(std::static_pointer_cast<const Range>(shared_from_this()));
}

std::shared_ptr<CellFont> Range::Font() const {
    return std::make_shared<CellFont>(std::static_pointer_cast<const Range>(shared_from_this()));
}

// The distance from the sheet's top edge is the height of all rows above: for B3 that is rows 1 to
// 2. In row 1 the span is 1 to 0, which is empty.
double Range::Top() const { return sheet_->rowsHeightPoints(1, area().top - 1); }
double Range::Left() const { return sheet_->columnsWidthPoints(1, area().left - 1); }
double Range::Width() const { return sheet_->columnsWidthPoints(area().left, area().right); }
double Range::Height() const { return sheet_->rowsHeightPoints(area().top, area().bottom); }
double Range::RowHeight() const { return sheet_->rowHeight(area().top); }
double Range::ColumnWidth() const { return sheet_->columnWidth(area().left); }

void Range::setRowHeight(double points) {
    for (const Area& a : areas_) {
        if (sheet_->ProtectContents() && !sheet_->ProtectionMode() && !sheet_->protection().AllowFormattingRows)
            vb::raise(vb::Err::HostError, "Unable to set the RowHeight property of the Range class");
        for (int r = a.top; r <= a.bottom; ++r) sheet_->setRowHeight(r, points);
    }
}

void Range::setColumnWidth(double characters) {
    for (const Area& a : areas_) {
        if (sheet_->ProtectContents() && !sheet_->ProtectionMode() && !sheet_->protection().AllowFormattingColumns)
            vb::raise(vb::Err::HostError, "Unable to set the ColumnWidth property of the Range class");
        for (int c = a.left; c <= a.right; ++c) sheet_->setColumnWidth(c, characters);
    }
}

void Range::Select() {
    auto active = sheet_->Parent().ActiveSheet();
    // Selecting works only on the active sheet. Code has to activate the sheet first, or this
    // raises.
    if (active.get() != sheet_.get()) vb::raise(vb::Err::HostError, "Select method of Range class failed");
    sheet_->setSelection(std::static_pointer_cast<Range>(shared_from_this()));
}

void Range::Copy() { ShapeClipboard::clear(); }

void Range::Clear() {
    for (const Area& a : areas_) sheet_->checkCodeChange(a, CellChange::Contents);
    for (const Area& a : areas_) sheet_->grid().clear(a, ClearPart::Everything);
}

void Range::ClearContents() {
    for (const Area& a : areas_) sheet_->checkCodeChange(a, CellChange::Contents);
    for (const Area& a : areas_) sheet_->grid().clear(a, ClearPart::Contents);
}

void Range::ClearFormats() {
    for (const Area& a : areas_) sheet_->checkCodeChange(a, CellChange::Formatting);
    for (const Area& a : areas_) sheet_->grid().clear(a, ClearPart::Formats);
}

void Range::Insert(InsertShift shift) {
    const Area a = area();
    const char* lossText =
        "To prevent possible loss of data, Microsoft Office Excel cannot shift nonblank cells off of the worksheet.";
    if (shift == InsertShift::Down) {
        sheet_->checkCodeChange(a, a.wholeRows() ? CellChange::InsertRows : CellChange::Contents);
        // Cells pushed past the last row would be lost, so the rows that would fall off must hold
        // no value. Inserting 2 rows tests the last 2 rows, and only in the columns of the area.
        // The test comes before the shift, so a refusal moves nothing.
        if (sheet_->grid().anyValue({MaxRows - a.rows() + 1, a.left, MaxRows, a.right}))
            vb::raise(vb::Err::HostError, lossText);
        sheet_->grid().shiftRows({a.top, a.left, MaxRows, a.right}, a.rows());
        // Heights belong to entire rows, so they move along only when entire rows were inserted; a
        // partial insert leaves them in place. Column widths follow the same rule below.
        if (a.wholeRows()) sheet_->shiftRowHeights(a.top, a.rows());
    } else {
        sheet_->checkCodeChange(a, a.wholeColumns() ? CellChange::InsertColumns : CellChange::Contents);
        if (sheet_->grid().anyValue({a.top, MaxColumns - a.columns() + 1, a.bottom, MaxColumns}))
            vb::raise(vb::Err::HostError, lossText);
        sheet_->grid().shiftColumns({a.top, a.left, a.bottom, MaxColumns}, a.columns());
        if (a.wholeColumns()) sheet_->shiftColumnWidths(a.left, a.columns());
    }
}

void Range::Delete(DeleteShift shift) {
    const Area a = area();
    if (shift == DeleteShift::Up) {
        sheet_->checkCodeChange(a, a.wholeRows() ? CellChange::DeleteRows : CellChange::Contents);
        // The negative count closes the gap: for A3:A4, what was in A5 moves to A3. The shifted
        // region starts at the area itself and runs to the last row.
        sheet_->grid().shiftRows({a.top, a.left, MaxRows, a.right}, -a.rows());
        if (a.wholeRows()) sheet_->shiftRowHeights(a.top, -a.rows());
    } else {
        sheet_->checkCodeChange(a, a.wholeColumns() ? CellChange::DeleteColumns : CellChange::Contents);
        sheet_->grid().shiftColumns({a.top, a.left, a.bottom, MaxColumns}, -a.columns());
        if (a.wholeColumns()) sheet_->shiftColumnWidths(a.left, -a.columns());
    }
}

std::shared_ptr<Range> Range::Find(const vb::Variant& what, const FindOptions& options) const {
    // Settings given in a call are written to the application's find settings and apply to later
    // calls that omit them. After and SearchDirection are not remembered.
    FindSettings& remembered = sheet_->Application().findSettings();
    if (options.LookAt) remembered.LookAt = *options.LookAt;
    if (options.SearchOrder) remembered.SearchOrder = *options.SearchOrder;
    if (options.MatchCase) remembered.MatchCase = *options.MatchCase;
    const FindSettings s = remembered;

    const std::string needle = what.toString();
    auto matches = [&](int r, int c) {
        const std::string text = displayText(sheet_->grid().value(r, c), sheet_->grid().format(r, c).numberFormat);
        return findMatches(text, needle, s.LookAt, s.MatchCase);
    };
    // Positions are ordered by this pair: by rows, B1 (1, 2) comes before A2 (2, 1); by columns,
    // A2 (1, 2) comes before B1 (2, 1).
    auto key = [&](int r, int c) {
        return s.SearchOrder == SearchOrder::ByRows ? std::pair{r, c} : std::pair{c, r};
    };

    std::vector<std::pair<std::pair<int, int>, CellKey>> hits;
    for (const Area& a : areas_)
        sheet_->grid().forEachValue(a, [&](int r, int c, const vb::Variant&) {
            if (matches(r, c)) hits.push_back({key(r, c), CellKey{r, c}});
        });
    if (hits.empty()) return nullptr;
    // Hits are gathered area by area, so they need sorting before the binary searches below can be
    // used.
    std::sort(hits.begin(), hits.end(), [](const auto& x, const auto& y) { return x.first < y.first; });

    // Without After the search starts from the range's own first cell. Since the start cell itself
    // is passed over, a match there is found last.
    const Range& start = options.After ? *options.After : *this;
    auto from = key(start.area().top, start.area().left);
    const CellKey* found = nullptr;
    if (options.SearchDirection == SearchDirection::Next) {
        // upper_bound gives the first hit strictly after the start, wrapping to the first hit when
        // there is none. With hits in A1 and A5, starting at A1 finds A5, and starting at A5 finds
        // A1.
        auto it = std::upper_bound(hits.begin(), hits.end(), from,
                                   [](const auto& k, const auto& h) { return k < h.first; });
        found = &(it == hits.end() ? hits.front() : *it).second;
    } else {
        // lower_bound gives the first hit at or after the start, so the one before it lies
        // strictly before the start. When there is none, the search wraps to the last hit.
        auto it = std::lower_bound(hits.begin(), hits.end(), from,
                                   [](const auto& h, const auto& k) { return h.first < k; });
        found = &(it == hits.begin() ? hits.back() : *std::prev(it)).second;
    }
    return make({Area{found->row, found->column, found->row, found->column}});
}

std::shared_ptr<Range> Range::End(Direction direction) const {
    int dr = 0, dc = 0;
    switch (direction) {
    case Direction::Up: dr = -1; break;
    case Direction::Down: dr = 1; break;
    case Direction::ToLeft: dc = -1; break;
    case Direction::ToRight: dc = 1; break;
    }
    const CellGrid& grid = sheet_->grid();
    auto filled = [&](int r, int c) { return !grid.value(r, c).isEmpty(); };
    int r = area().top, c = area().left;
    // At the edge of the grid there is no next cell, and the range's own first cell is returned.
    if (inGrid(r + dr, c + dc)) {
        // Inside a filled block the walk stops at the last filled cell; otherwise it takes one
        // step and goes on to the next filled cell or the grid's edge. With A1:A3 and A7 filled,
        // going down leads from A1 to A3, from A3 to A7, and from A7 to the last row.
        if (filled(r, c) && filled(r + dr, c + dc)) {
            while (inGrid(r + dr, c + dc) && filled(r + dr, c + dc)) r += dr, c += dc;
        } else {
            r += dr, c += dc;
            while (inGrid(r + dr, c + dc) && !filled(r, c)) r += dr, c += dc;
        }
    }
    return make({Area{r, c, r, c}});
}

void Range::Sort(const Range& key, SortOrder order, SortHeader header) {
    Area a = area();
    int keyColumn = key.Column();
    // Only the key's column matters, not its row. It must be on the same sheet and within the
    // area, because it is used as an index into the rows collected below.
    if (&key.Worksheet() != sheet_.get() || keyColumn < a.left || keyColumn > a.right)
        vb::raise(vb::Err::HostError,
                  "The sort reference is not valid. Make sure that it's within the data you want to sort, "
                  "and the first Sort By box isn't the same or blank.");
    sheet_->checkCodeChange(a, CellChange::Sorting);
    CellGrid& grid = sheet_->grid();
    // Only the rows and columns that hold something take part; the blank rest stays blank.
    int lastRow = a.top - 1, lastColumn = a.left - 1;
    grid.forEachValue(a, [&](int r, int c, const vb::Variant&) {
        lastRow = std::max(lastRow, r);
        lastColumn = std::max(lastColumn, c);
    });
    if (lastRow < a.top) return;
    a.bottom = lastRow;
    // The key column is kept even when it lies right of the last filled column; otherwise the
    // index k would point past the end of each row.
    a.right = std::max(lastColumn, keyColumn);
    bool hasHeader = header == SortHeader::Yes;
    if (header == SortHeader::Guess && a.rows() > 1) {
        vb::Variant first = grid.value(a.top, keyColumn), second = grid.value(a.top + 1, keyColumn);
        // The guess looks at the key column alone: text above a value that is neither text nor
        // blank is a header. "Price" over 12 counts as one, "Name" over "Bob" does not.
        hasHeader = first.isString() && !second.isString() && !second.isEmpty();
    }
    int firstRow = a.top + (hasHeader ? 1 : 0);
    // With fewer than two rows left there is nothing to reorder.
    if (firstRow >= a.bottom) return;

    std::vector<std::vector<Cell>> rows;
    // Every row is taken out before any is put back, since the sorted rows return to the same
    // places and would otherwise overwrite rows still to be read.
    for (int r = firstRow; r <= a.bottom; ++r) {
        std::vector<Cell> row;
        for (int c = a.left; c <= a.right; ++c) row.push_back(grid.take(r, c));
        rows.push_back(std::move(row));
    }
    int k = keyColumn - a.left;
    // A stable sort keeps rows with equal keys in their earlier order, so sorting by a second
    // column first and by the main column afterwards gives a two-level sort.
    std::stable_sort(rows.begin(), rows.end(), [&](const auto& x, const auto& y) {
        const vb::Variant &vx = x[k].value, &vy = y[k].value;
        // Blanks are settled before the order is applied; through compareForSort a descending sort
        // would bring them to the front. Two blanks compare as equal.
        if (vx.isEmpty() || vy.isEmpty()) return !vx.isEmpty() && vy.isEmpty();
        int cmp = compareForSort(vx, vy);
        return order == SortOrder::Ascending ? cmp < 0 : cmp > 0;
    });
    for (size_t i = 0; i < rows.size(); ++i)
        for (int c = a.left; c <= a.right; ++c)
            grid.put(firstRow + static_cast<int>(i), c, std::move(rows[i][c - a.left]));
}

void Range::setName(const std::string& name) {
    sheet_->Parent().Names().Add(name, "=" + quotedSheetName(sheet_->Name()) + "!" + Address());
}

UserEdit Range::userEnter(const std::string& text) {
    int r = area().top, c = area().left;
    // A refused entry is reported to the user and returned as Refused; it does not raise as the
    // setters used by code do.
    if (!sheet_->userMayEdit(r, c)) {
        vb::MsgBoxRequest refusal{
            "The cell or chart you are trying to change is protected and therefore read-only.\n\n"
            "To modify a protected cell or chart, first remove protection using the Unprotect Sheet "
            "command (Tools menu, Protection submenu). You may be prompted for a password.",
            vb::mb::Exclamation, sheet_->Application().Caption()};
        vb::currentUser().msgBox(refusal);
        return UserEdit::Refused;
    }
    sheet_->grid().setValue(r, c, valueOfTyped(text));
    return UserEdit::Accepted;
}

namespace {

// Shared by interior and font; the owner's name only completes the error text. It runs before the
// sheet is asked, so a bad index raises this error even on a protected sheet.
void checkColorIndex(int index, const char* owner) {
    if (!limits::isColorIndex(index))
        vb::raise(vb::Err::HostError, std::string("Unable to set the ColorIndex property of the ") + owner + " class");
}

} // namespace

int CellInterior::ColorIndex() const {
    const Area& a = range_->area();
    return range_->Worksheet().grid().format(a.top, a.left).interiorColorIndex;
}

void CellInterior::setColorIndex(int index) {
    checkColorIndex(index, "Interior");
    host::Worksheet& sheet = range_->Worksheet();
    for (const Area& a : range_->areas()) sheet.checkCodeChange(a, CellChange::Formatting);
    for (const Area& a : range_->areas())
        sheet.grid().applyFormat(a, [&](CellFormat& f) { f.interiorColorIndex = index; });
}

int CellFont::ColorIndex() const {
    const Area& a = range_->area();
    return range_->Worksheet().grid().format(a.top, a.left).fontColorIndex;
}

void CellFont::setColorIndex(int index) {
    checkColorIndex(index, "Font");
    host::Worksheet& sheet = range_->Worksheet();
    for (const Area& a : range_->areas()) sheet.checkCodeChange(a, CellChange::Formatting);
    for (const Area& a : range_->areas()) sheet.grid().applyFormat(a, [&](CellFormat& f) { f.fontColorIndex = index; });
}

} // namespace host
