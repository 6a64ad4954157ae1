#pragma once
// The common controls' list view: column headers, items with unique keys and sub-items, the
// selected item. In single selection (the default) selecting an item unselects the others, and
// the first item added to an empty list becomes the selected one, as the control does.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/control.h"
#include "platform/forms/scrolling.h"
#include "platform/vb/variant.h"

namespace forms {

class ImageList;
class ListView;

/// `View` values.
enum ListViewView : int { lvwIcon = 0, lvwSmallIcon = 1, lvwList = 2, lvwReport = 3 };
/// `LabelEdit` values.
enum ListLabelEdit : int { lvwAutomatic = 0, lvwManual = 1 };
/// A column header's `Alignment`.
enum ColumnAlignment : int { lvwColumnLeft = 0, lvwColumnRight = 1, lvwColumnCenter = 2 };

class ColumnHeader {
public:
    ColumnHeader(std::string key, std::string text, double width, int alignment);
    const std::string& Key() const { return key_; }
    const std::string& Text() const { return text_; }
    void setText(const std::string& v) { text_ = v; }
    /// Points.
    double Width() const { return width_; }
    void setWidth(double v) { width_ = v; }
    int Alignment() const { return alignment_; }
    void setAlignment(int v);

private:
    std::string key_;
    std::string text_;
    double width_;
    int alignment_;
};

/// `ColumnHeaders`: indices from 1.
class ColumnHeaders {
public:
    /// Adds a column at the end or before `index`; the first column's alignment is always left.
    ColumnHeader& Add(std::optional<int32_t> index = std::nullopt, const std::string& key = {},
                      const std::string& text = {}, double width = 72, int alignment = lvwColumnLeft);
    int32_t Count() const { return static_cast<int32_t>(columns_.size()); }
    ColumnHeader& Item(int32_t index) const;
    ColumnHeader& Item(std::string_view key) const;
    int32_t indexOf(const ColumnHeader& column) const;
    void Remove(int32_t index);
    void Clear() { columns_.clear(); }

private:
    std::vector<std::unique_ptr<ColumnHeader>> columns_;
};

class ListItem {
public:
    ListItem(ListView& owner, std::string key, std::string text);

    /// Place in the list, from 1.
    int32_t Index() const;
    const std::string& Key() const { return key_; }
    /// A key used by another item is error 35602.
    void setKey(const std::string& key);
    const std::string& Text() const { return text_; }
    void setText(const std::string& v) { text_ = v; }
    /// Column `i` + 1's text, `i` from 1 to ColumnHeaders.Count - 1; error 380 outside.
    std::string SubItems(int32_t i) const;
    void setSubItems(int32_t i, const std::string& text);
    /// Whether one of the item's columns after the first shows `text`.
    bool showsInSubItems(const std::string& text) const;
    bool Selected() const { return selected_; }
    /// Selecting makes the item the list's SelectedItem (the only one in single selection).
    void setSelected(bool v);
    /// Scrolls the list so the item shows; always succeeds here.
    bool EnsureVisible();
    const vb::Variant& SmallIcon() const { return smallIcon_; }
    void setSmallIcon(const vb::Variant& v) { smallIcon_ = v; }
    const vb::Variant& Icon() const { return icon_; }
    void setIcon(const vb::Variant& v) { icon_ = v; }
    const std::string& Tag() const { return tag_; }
    void setTag(const std::string& v) { tag_ = v; }
    bool Checked() const { return checked_; }
    void setChecked(bool v) { checked_ = v; }
    ListView& listView() const { return *owner_; }

private:
    ListView* owner_;
    std::string key_;
    std::string text_;
    std::vector<std::string> subItems_;
    bool selected_ = false;
    vb::Variant smallIcon_;
    vb::Variant icon_;
    std::string tag_;
    bool checked_ = false;
};

/// `ListItems`: indices from 1; unknown keys are error 35601, bad indices 35600.
class ListItems {
public:
    explicit ListItems(ListView& owner) : owner_(&owner) {}
    /// Adds an item at the end or before `index`; a key used already is error 35602.
    ListItem& Add(std::optional<int32_t> index = std::nullopt, const std::string& key = {},
                  const std::string& text = {}, const vb::Variant& icon = {}, const vb::Variant& smallIcon = {});
    int32_t Count() const { return static_cast<int32_t>(items_.size()); }
    ListItem& Item(int32_t index) const;
    ListItem& Item(std::string_view key) const;
    ListItem& operator()(int32_t index) const { return Item(index); }
    ListItem& operator()(std::string_view key) const { return Item(key); }
    ListItem* findKey(std::string_view key) const;
    int32_t indexOf(const ListItem& item) const;
    void Remove(int32_t index);
    void Remove(std::string_view key);
    void Clear();
    /// Orders the items by the list's sort key and order (what `Sorted` keeps).
    void sort(int32_t sortKey, int sortOrder);

private:
    ListView* owner_;
    std::vector<std::unique_ptr<ListItem>> items_;
};

class ListView : public Control {
public:
    ListView(UserForm& form, const ControlDesign& design);
    ~ListView() override;

    forms::ListItems& ListItems() { return items_; }
    const forms::ListItems& ListItems() const { return items_; }
    forms::ColumnHeaders& ColumnHeaders() { return columns_; }
    const forms::ColumnHeaders& ColumnHeaders() const { return columns_; }

    /// The selected item; null when none.
    ListItem* SelectedItem() const { return selected_; }
    void setSelectedItem(ListItem* item);

    int View() const { return view_; }
    /// Error 380 outside 0..3.
    void setView(int v);
    int LabelEdit() const { return labelEdit_; }
    void setLabelEdit(int v);
    bool FullRowSelect() const { return fullRowSelect_; }
    void setFullRowSelect(bool v) { fullRowSelect_ = v; }
    bool Gridlines() const { return gridlines_; }
    void setGridlines(bool v) { gridlines_ = v; }
    bool HideSelection() const { return hideSelection_; }
    void setHideSelection(bool v) { hideSelection_ = v; }
    bool HideColumnHeaders() const { return hideColumnHeaders_; }
    void setHideColumnHeaders(bool v) { hideColumnHeaders_ = v; }
    bool MultiSelect() const { return multiSelect_; }
    void setMultiSelect(bool v) { multiSelect_ = v; }
    bool Sorted() const { return sorted_; }
    /// Turning it on orders the items at once; items added later take their place.
    void setSorted(bool v);
    /// 0 sorts by the item text, n by sub-item n.
    int32_t SortKey() const { return sortKey_; }
    void setSortKey(int32_t v);
    /// 0 ascending, 1 descending.
    int SortOrder() const { return sortOrder_; }
    void setSortOrder(int v);
    ImageList* SmallIcons() const { return smallIcons_; }
    void setSmallIcons(ImageList* v) { smallIcons_ = v; }
    ImageList* Icons() const { return icons_; }
    void setIcons(ImageList* v) { icons_ = v; }
    /// The item last asked to show with EnsureVisible; null when none.
    ListItem* shownItem() const { return shownItem_; }
    /// How far the list is scrolled, within what its bars reach now.
    ScrollPosition scrollPosition() const;

    /// Selects items by text (or key): ItemClick for each, then Click, as clicking them does.
    void userSelect(const std::vector<std::string>& items) override;
    /// Selects items by Index (from 1).
    void userSelectIndex(const std::vector<int>& items) override;
    void userScroll(int rows, double points) override;

    // Bookkeeping the items and their collection report to their list.
    void itemSelected(ListItem& item, bool selected);
    void itemRemoved(ListItem& item);
    /// EnsureVisible: the list scrolls to show the item.
    void itemShown(ListItem& item);
    void itemAdded();

private:
    forms::ColumnHeaders columns_;
    forms::ListItems items_;
    ListItem* selected_ = nullptr;
    ListItem* shownItem_ = nullptr;
    int view_;
    int labelEdit_;
    bool fullRowSelect_;
    bool gridlines_;
    bool hideSelection_;
    bool hideColumnHeaders_ = false;
    bool multiSelect_ = false;
    bool sorted_;
    int32_t sortKey_ = 0;
    int sortOrder_ = 0;
    ImageList* smallIcons_ = nullptr;
    ImageList* icons_ = nullptr;
    ScrollPosition scroll_;
};

} // namespace forms
