#include "platform/forms/list_control.h"

#include "platform/forms/errors.h"
#include "platform/forms/list_columns.h"

namespace forms {

namespace {
// The forms library keeps ten columns per row whatever ColumnCount says.
constexpr int32_t kMaxColumns = 10;
} // namespace

ListControl::ListControl(UserForm& form, const ControlDesign& d)
    : Control(form, d), columnCount_(d.columnCount), columnWidths_(d.columnWidths), boundColumn_(d.boundColumn) {
    if (columnCount_ < 1 || columnCount_ > kMaxColumns || boundColumn_ < 0 || boundColumn_ > kMaxColumns ||
        !parseColumnWidths(columnWidths_))
        invalidPropertyValue();
}

void ListControl::setColumnWidths(const std::string& v) {
    if (!parseColumnWidths(v)) invalidPropertyValue();
    columnWidths_ = v;
}

void ListControl::AddItem(const std::string& text, std::optional<int32_t> index) {
    int32_t at = index.value_or(ListCount());
    if (at < 0 || at > ListCount()) invalidPropertyValue();
    Row row;
    row.cells.assign(kMaxColumns, std::string());
    row.cells[0] = text;
    rows_.insert(rows_.begin() + at, std::move(row));
    rowInserted(at);
}

void ListControl::RemoveItem(int32_t index) {
    if (index < 0 || index >= ListCount()) invalidPropertyValue();
    rows_.erase(rows_.begin() + index);
    rowRemoved(index);
}

void ListControl::Clear() {
    rows_.clear();
    listIndex_ = -1;
}

std::string ListControl::List(int32_t row, int32_t column) const {
    if (row < 0 || row >= ListCount() || column < 0 || column >= kMaxColumns) invalidArrayIndex();
    return rows_[static_cast<size_t>(row)].cells[static_cast<size_t>(column)];
}

void ListControl::setList(int32_t row, int32_t column, const std::string& text) {
    if (row < 0 || row >= ListCount() || column < 0 || column >= kMaxColumns) invalidArrayIndex();
    rows_[static_cast<size_t>(row)].cells[static_cast<size_t>(column)] = text;
}

std::string ListControl::Column(int32_t column, std::optional<int32_t> row) const {
    int32_t r = row.value_or(listIndex_);
    if (r < 0) return {};
    return List(r, column);
}

void ListControl::setColumnCount(int32_t v) {
    if (v < 1 || v > kMaxColumns) invalidPropertyValue();
    columnCount_ = v;
}

void ListControl::setBoundColumn(int32_t v) {
    if (v < 0 || v > kMaxColumns) invalidPropertyValue();
    boundColumn_ = v;
}

void ListControl::setTextColumn(int32_t v) {
    if (v < 1 || v > kMaxColumns) invalidPropertyValue();
    textColumn_ = v;
}

int32_t ListControl::findRow(const std::string& text, int32_t from) const {
    for (int32_t r = std::max(from, 0); r < ListCount(); ++r)
        if (rows_[static_cast<size_t>(r)].cells[static_cast<size_t>(textColumn_ - 1)] == text) return r;
    return -1;
}

int32_t ListControl::findBound(const std::string& text) const {
    int32_t column = boundColumn_ == 0 ? textColumn_ : boundColumn_;
    for (int32_t r = 0; r < ListCount(); ++r)
        if (rows_[static_cast<size_t>(r)].cells[static_cast<size_t>(column - 1)] == text) return r;
    return -1;
}

void ListControl::rowInserted(int32_t index) {
    if (listIndex_ >= index) ++listIndex_;
}

void ListControl::rowRemoved(int32_t index) {
    if (listIndex_ > index) --listIndex_;
    else if (listIndex_ == index) listIndex_ = -1;
}

void ListControl::checkIndex(int32_t v) const {
    if (v < -1 || v >= ListCount()) invalidPropertyValue();
}

} // namespace forms
