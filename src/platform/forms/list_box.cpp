#include "platform/forms/list_box.h"

#include <algorithm>

#include "platform/forms/errors.h"
#include "platform/forms/user_form.h"
#include "platform/vb/message_text.h"
#include "platform/vb/variant.h"

namespace forms {

ListBox::ListBox(UserForm& form, const ControlDesign& d) : ListControl(form, d), multiSelect_(d.multiSelect) {
    if (multiSelect_ < 0 || multiSelect_ > 2) invalidPropertyValue();
}

void ListBox::setMultiSelect(int v) {
    if (v < 0 || v > 2) invalidPropertyValue();
    multiSelect_ = v;
    for (Row& r : rows_) r.selected = false;
}

bool ListBox::Selected(int32_t row) const {
    if (row < 0 || row >= ListCount()) invalidArrayIndex();
    if (multiSelect_ == 0) return row == listIndex_;
    return rows_[static_cast<size_t>(row)].selected;
}

void ListBox::setSelected(int32_t row, bool selected) {
    if (row < 0 || row >= ListCount()) invalidArrayIndex();
    if (multiSelect_ == 0) {
        if (selected) setListIndex(row);
        else if (row == listIndex_) setListIndex(-1);
        return;
    }
    Row& r = rows_[static_cast<size_t>(row)];
    if (r.selected == selected) return;
    auto keep = hold();
    r.selected = selected;
    raise("Change");
}

int32_t ListBox::selectedCount() const {
    int32_t n = 0;
    for (int32_t i = 0; i < ListCount(); ++i) n += Selected(i) ? 1 : 0;
    return n;
}

void ListBox::setListIndex(int32_t v) {
    checkIndex(v);
    if (v >= 0) scroll_ = showingRow(scrollMetrics(*this), scroll_, v);
    if (multiSelect_ != 0) {
        listIndex_ = v;
        return;
    }
    if (v == listIndex_) return;
    auto keep = hold();
    listIndex_ = v;
    raise("Change");
    raise("Click");
}

void ListBox::Clear() {
    bool hadValue = multiSelect_ == 0 && listIndex_ >= 0;
    ListControl::Clear();
    if (hadValue) raise("Change");
}

void ListBox::rowRemoved(int32_t index) {
    bool lost = multiSelect_ == 0 && listIndex_ == index;
    ListControl::rowRemoved(index);
    if (lost) raise("Change");
}

vb::Variant ListBox::Value() const {
    if (multiSelect_ != 0) return vb::Variant(vb::Null{});
    if (BoundColumn() == 0) return vb::Variant(listIndex_);
    if (listIndex_ < 0) return vb::Variant(vb::Null{});
    return vb::Variant(List(listIndex_, BoundColumn() - 1));
}

void ListBox::setValue(const vb::Variant& value) {
    if (value.isNull()) {
        setListIndex(-1);
        return;
    }
    int32_t row = BoundColumn() == 0 ? value.toLong() : findBound(value.toString());
    if (row < 0 || row >= ListCount()) invalidPropertyValue();
    setListIndex(row);
}

int32_t ListBox::TopIndex() const { return scrollPosition().topRow; }

void ListBox::setTopIndex(int32_t v) {
    if (v < 0 || v >= std::max(1, ListCount())) invalidPropertyValue();
    scroll_.topRow = v;
    scroll_ = scrollMetrics(*this).clamp(scroll_);
}

ScrollPosition ListBox::scrollPosition() const { return scrollMetrics(*this).clamp(scroll_); }

void ListBox::userScroll(int rows, double points) {
    auto keep = hold();
    scroll_ = scrollPosition();
    scrollAsPerson(scroll_, rows, points);
}

std::string ListBox::Text() const { return listIndex_ < 0 ? std::string() : List(listIndex_, TextColumn() - 1); }

void ListBox::userSelect(const std::vector<std::string>& texts) {
    std::vector<int> rows;
    for (const std::string& t : texts) {
        int32_t from = 0, r = -1;
        while ((r = findRow(t, from)) >= 0 && std::find(rows.begin(), rows.end(), r) != rows.end()) from = r + 1;
        if (r < 0) refuse("select " + vb::quoted(t) + " in", "it has no such row");
        rows.push_back(r);
    }
    userSelectIndex(rows);
}

void ListBox::userSelectIndex(const std::vector<int>& rows) {
    auto keep = hold();
    requireReachable("select in");
    // A multi-select list may be left with no row selected (Ctrl+click on its last one); a
    // single-select list always keeps one once a row is chosen.
    if (rows.empty() && multiSelect_ == 0) refuse("clear the selection of", "it selects one row, which stays");
    for (int r : rows)
        if (r < 0 || r >= ListCount()) refuse("select row " + std::to_string(r) + " in", "it has no such row");
    form().setActiveControl(this);
    if (multiSelect_ == 0) {
        if (rows.size() != 1) refuse("select several rows in", "it selects one row only");
        setListIndex(rows.front());
        return;
    }
    // A click and Ctrl+clicks: exactly the named rows end up selected, the last has the focus.
    for (int32_t i = 0; i < ListCount(); ++i) {
        bool wanted = std::find(rows.begin(), rows.end(), i) != rows.end();
        if (i < ListCount()) setSelected(i, wanted);
    }
    if (!rows.empty() && rows.back() < ListCount()) listIndex_ = rows.back();
}

} // namespace forms
