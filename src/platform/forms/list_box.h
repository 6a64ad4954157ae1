#pragma once
// The list box. Single selection: the current row is the selected one, and a change of it
// (by code or by the person) raises Change, then Click. Multi (1) and extended (2) selection:
// rows are selected one by one (`Selected`), each change raises Change, Click never fires, and
// `ListIndex` is only the row with the focus.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/forms/list_control.h"
#include "platform/forms/scrolling.h"

namespace vb {
class Variant;
}

namespace forms {

class ListBox : public ListControl {
public:
    ListBox(UserForm& form, const ControlDesign& design);

    /// 0 single, 1 multi, 2 extended; a change drops the selection. Error 380 otherwise.
    int MultiSelect() const { return multiSelect_; }
    void setMultiSelect(int v);
    /// Whether row `row` is selected; error 381 outside the list.
    bool Selected(int32_t row) const;
    void setSelected(int32_t row, bool selected);
    /// How many rows are selected.
    int32_t selectedCount() const;

    /// Single selection: the row becomes current and the list scrolls to show it.
    void setListIndex(int32_t v) override;
    void Clear() override;
    /// The row shown at the top of the list (from 0).
    int32_t TopIndex() const;
    /// Scrolls the list so row `v` stands at its top, or as near as the list scrolls; error 380
    /// outside the list.
    void setTopIndex(int32_t v);
    /// How far the list is scrolled, within what its bar reaches now.
    ScrollPosition scrollPosition() const;
    /// The current row's bound column; with bound column 0 the row's index. Null when no row
    /// is current or the list selects several rows.
    vb::Variant Value() const;
    /// Makes current the row whose bound column reads `value` (its index with bound column 0);
    /// error 380 when no row does.
    void setValue(const vb::Variant& value);
    /// The current row's text column.
    std::string Text() const;

    /// Selects rows by their text (a text given twice picks its next row); single selection
    /// takes one row.
    void userSelect(const std::vector<std::string>& rows) override;
    /// Selects rows by index from 0; no rows at all leaves a multi-select list with none.
    void userSelectIndex(const std::vector<int>& rows) override;
    void userScroll(int rows, double points) override;

protected:
    void rowRemoved(int32_t index) override;

private:
    int multiSelect_;
    ScrollPosition scroll_;
};

} // namespace forms
