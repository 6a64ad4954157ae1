#pragma once
// What the list box and the combo box share: rows of up to ten text columns, the current row
// (`ListIndex`), the bound column behind `Value` (0: the row index itself) and the text column.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/forms/control.h"

namespace vb {
class Variant;
}

namespace forms {

class ListControl : public Control {
public:
    ListControl(UserForm& form, const ControlDesign& design);

    /// Adds a row whose first column is `text`, at the end or before row `index`; error 380
    /// for an index past the end.
    void AddItem(const std::string& text = {}, std::optional<int32_t> index = std::nullopt);
    /// Removes a row; error 380 when there is none of that index.
    void RemoveItem(int32_t index);
    /// Removes every row; no row is current afterwards.
    virtual void Clear();
    int32_t ListCount() const { return static_cast<int32_t>(rows_.size()); }
    /// The text in row `row`, column `column` (both from 0); error 381 outside the list.
    std::string List(int32_t row, int32_t column = 0) const;
    void setList(int32_t row, int32_t column, const std::string& text);
    /// `Column(column, row)`: the same cell with the column first; the current row by default.
    std::string Column(int32_t column, std::optional<int32_t> row = std::nullopt) const;

    int32_t ColumnCount() const { return columnCount_; }
    /// Error 380 below 1 or above 10.
    void setColumnCount(int32_t v);
    /// Widths separated by ";" (list_columns.h); error 380 for an entry that is no width.
    const std::string& ColumnWidths() const { return columnWidths_; }
    void setColumnWidths(const std::string& v);
    /// The column `Value` reads, from 1; 0 makes `Value` the current row's index.
    int32_t BoundColumn() const { return boundColumn_; }
    void setBoundColumn(int32_t v);
    /// The column `Text` reads, from 1.
    int32_t TextColumn() const { return textColumn_; }
    void setTextColumn(int32_t v);
    /// Where the rows came from in the host; this library keeps the text only, so setting it
    /// binds nothing and the rows stay as code adds them.
    const std::string& RowSource() const { return rowSource_; }
    void setRowSource(const std::string& v) { rowSource_ = v; }

    /// The current row, -1 for none.
    int32_t ListIndex() const { return listIndex_; }
    /// Makes row `v` (-1: none) current; error 380 outside -1..ListCount-1.
    virtual void setListIndex(int32_t v) = 0;

    /// The first row, from `from` on, whose text column reads `text`; -1 when none.
    int32_t findRow(const std::string& text, int32_t from = 0) const;
    /// The first row whose bound column reads `text`; -1 when none.
    int32_t findBound(const std::string& text) const;

protected:
    struct Row {
        std::vector<std::string> cells;
        bool selected = false;
    };
    /// A row was inserted at `index` or removed from it; the current row follows it.
    virtual void rowInserted(int32_t index);
    virtual void rowRemoved(int32_t index);
    void checkIndex(int32_t v) const;

    std::vector<Row> rows_;
    int32_t listIndex_ = -1;

private:
    int32_t columnCount_;
    std::string columnWidths_;
    int32_t boundColumn_;
    int32_t textColumn_ = 1;
    std::string rowSource_;
};

} // namespace forms
