#include "platform/forms/list_view.h"

#include <algorithm>

#include "platform/forms/errors.h"
#include "platform/forms/events.h"
#include "platform/forms/user_form.h"
#include "platform/vb/message_text.h"

namespace forms {

// --- columns ---------------------------------------------------------------------------------

ColumnHeader::ColumnHeader(std::string key, std::string text, double width, int alignment)
    : key_(std::move(key)), text_(std::move(text)), width_(width), alignment_(alignment) {
    setAlignment(alignment);
}

void ColumnHeader::setAlignment(int v) {
    if (v < lvwColumnLeft || v > lvwColumnCenter) invalidPropertyValue();
    alignment_ = v;
}

ColumnHeader& ColumnHeaders::Add(std::optional<int32_t> index, const std::string& key, const std::string& text,
                                 double width, int alignment) {
    int32_t at = index.value_or(Count() + 1);
    if (at < 1 || at > Count() + 1) indexOutOfBounds();
    checkCollectionKey(key);
    if (!key.empty())
        for (const auto& c : columns_)
            if (c->Key() == key) keyNotUnique();
    // The control keeps its first column left-aligned whatever it is asked.
    auto column = std::make_unique<ColumnHeader>(key, text, width, at == 1 ? lvwColumnLeft : alignment);
    columns_.insert(columns_.begin() + (at - 1), std::move(column));
    return *columns_[static_cast<size_t>(at - 1)];
}

ColumnHeader& ColumnHeaders::Item(int32_t index) const {
    if (index < 1 || index > Count()) indexOutOfBounds();
    return *columns_[static_cast<size_t>(index - 1)];
}

ColumnHeader& ColumnHeaders::Item(std::string_view key) const {
    for (const auto& c : columns_)
        if (!key.empty() && c->Key() == key) return *c;
    elementNotFound();
}

int32_t ColumnHeaders::indexOf(const ColumnHeader& column) const {
    for (size_t i = 0; i < columns_.size(); ++i)
        if (columns_[i].get() == &column) return static_cast<int32_t>(i + 1);
    return 0;
}

void ColumnHeaders::Remove(int32_t index) {
    Item(index);
    columns_.erase(columns_.begin() + (index - 1));
}

// --- items -----------------------------------------------------------------------------------

ListItem::ListItem(ListView& owner, std::string key, std::string text)
    : owner_(&owner), key_(std::move(key)), text_(std::move(text)) {}

int32_t ListItem::Index() const { return owner_->ListItems().indexOf(*this); }

void ListItem::setKey(const std::string& key) {
    checkCollectionKey(key);
    ListItem* other = owner_->ListItems().findKey(key);
    if (other && other != this) keyNotUnique();
    key_ = key;
}

std::string ListItem::SubItems(int32_t i) const {
    if (i < 1 || i >= owner_->ColumnHeaders().Count()) invalidPropertyValue();
    return static_cast<size_t>(i) < subItems_.size() ? subItems_[static_cast<size_t>(i)] : std::string();
}

void ListItem::setSubItems(int32_t i, const std::string& text) {
    if (i < 1 || i >= owner_->ColumnHeaders().Count()) invalidPropertyValue();
    if (subItems_.size() <= static_cast<size_t>(i)) subItems_.resize(static_cast<size_t>(i) + 1);
    subItems_[static_cast<size_t>(i)] = text;
}

void ListItem::setSelected(bool v) {
    if (v == selected_) return;
    selected_ = v;
    owner_->itemSelected(*this, v);
}

bool ListItem::EnsureVisible() {
    owner_->itemShown(*this);
    return true;
}

ListItem& ListItems::Add(std::optional<int32_t> index, const std::string& key, const std::string& text,
                         const vb::Variant& icon, const vb::Variant& smallIcon) {
    int32_t at = index.value_or(Count() + 1);
    if (at < 1 || at > Count() + 1) indexOutOfBounds();
    checkCollectionKey(key);
    if (!key.empty() && findKey(key)) keyNotUnique();
    auto item = std::make_unique<ListItem>(*owner_, key, text);
    item->setIcon(icon);
    item->setSmallIcon(smallIcon);
    ListItem& added = *item;
    items_.insert(items_.begin() + (at - 1), std::move(item));
    owner_->itemAdded();
    return added;
}

ListItem& ListItems::Item(int32_t index) const {
    if (index < 1 || index > Count()) indexOutOfBounds();
    return *items_[static_cast<size_t>(index - 1)];
}

ListItem& ListItems::Item(std::string_view key) const {
    ListItem* i = findKey(key);
    if (!i) elementNotFound();
    return *i;
}

ListItem* ListItems::findKey(std::string_view key) const {
    if (key.empty()) return nullptr;
    for (const auto& i : items_)
        if (i->Key() == key) return i.get();
    return nullptr;
}

int32_t ListItems::indexOf(const ListItem& item) const {
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i].get() == &item) return static_cast<int32_t>(i + 1);
    return 0;
}

void ListItems::Remove(int32_t index) {
    ListItem& item = Item(index);
    owner_->itemRemoved(item);
    items_.erase(items_.begin() + (index - 1));
}

void ListItems::Remove(std::string_view key) { Remove(indexOf(Item(key))); }

void ListItems::Clear() {
    for (const auto& i : items_) owner_->itemRemoved(*i);
    items_.clear();
}

void ListItems::sort(int32_t sortKey, int sortOrder) {
    auto keyText = [sortKey](const std::unique_ptr<ListItem>& i) {
        return sortKey == 0 ? i->Text() : i->SubItems(sortKey);
    };
    std::stable_sort(items_.begin(), items_.end(), [&](const auto& a, const auto& b) {
        return sortOrder == 0 ? keyText(a) < keyText(b) : keyText(b) < keyText(a);
    });
}

// --- the list view ---------------------------------------------------------------------------

ListView::ListView(UserForm& form, const ControlDesign& d)
    : Control(form, d),
      items_(*this),
      view_(d.view),
      labelEdit_(d.labelEdit),
      fullRowSelect_(d.fullRowSelect),
      gridlines_(d.gridlines),
      hideSelection_(d.hideSelection),
      sorted_(d.sorted) {}

ListView::~ListView() = default;

void ListView::setSelectedItem(ListItem* item) {
    if (!item) {
        if (selected_) selected_->setSelected(false);
        selected_ = nullptr;
        return;
    }
    if (&item->listView() != this) invalidPropertyValue();
    item->setSelected(true);
    selected_ = item;
}

void ListView::setView(int v) {
    if (v < lvwIcon || v > lvwReport) invalidPropertyValue();
    view_ = v;
}

void ListView::setLabelEdit(int v) {
    if (v != lvwAutomatic && v != lvwManual) invalidPropertyValue();
    labelEdit_ = v;
}

void ListView::setSorted(bool v) {
    sorted_ = v;
    if (v) items_.sort(sortKey_, sortOrder_);
}

void ListView::setSortKey(int32_t v) {
    if (v < 0) invalidPropertyValue();
    sortKey_ = v;
    if (sorted_) items_.sort(sortKey_, sortOrder_);
}

void ListView::setSortOrder(int v) {
    if (v != 0 && v != 1) invalidPropertyValue();
    sortOrder_ = v;
    if (sorted_) items_.sort(sortKey_, sortOrder_);
}

void ListView::itemSelected(ListItem& item, bool selected) {
    if (selected) {
        if (!multiSelect_)
            for (int32_t i = 1; i <= items_.Count(); ++i)
                if (&items_.Item(i) != &item) items_.Item(i).setSelected(false);
        selected_ = &item;
    } else if (selected_ == &item) {
        selected_ = nullptr;
    }
}

void ListView::itemRemoved(ListItem& item) {
    if (selected_ == &item) selected_ = nullptr;
    if (shownItem_ == &item) shownItem_ = nullptr;
}

void ListView::itemShown(ListItem& item) {
    shownItem_ = &item;
    scroll_ = showingRow(scrollMetrics(*this), scroll_, item.Index() - 1);
}

ScrollPosition ListView::scrollPosition() const { return scrollMetrics(*this).clamp(scroll_); }

void ListView::userScroll(int rows, double points) {
    auto keep = hold();
    scroll_ = scrollPosition();
    scrollAsPerson(scroll_, rows, points);
}

void ListView::itemAdded() {
    if (sorted_) items_.sort(sortKey_, sortOrder_);
    if (!selected_ && items_.Count() == 1) items_.Item(1).setSelected(true);
}

bool ListItem::showsInSubItems(const std::string& text) const {
    for (const std::string& s : subItems_)
        if (s == text) return true;
    return false;
}

void ListView::userSelect(const std::vector<std::string>& texts) {
    std::vector<int> indices;
    for (const std::string& t : texts) {
        int found = 0;
        for (int32_t i = 1; i <= items_.Count() && !found; ++i)
            if (items_.Item(i).Text() == t) found = i;
        if (!found)
            if (ListItem* byKey = items_.findKey(t)) found = byKey->Index();
        // A person picks a row by what it shows: an account by its name, not its number.
        for (int32_t i = 1; i <= items_.Count() && !found; ++i)
            if (items_.Item(i).showsInSubItems(t)) found = i;
        if (!found) refuse("select " + vb::quoted(t) + " in", "it has no such item");
        indices.push_back(found);
    }
    userSelectIndex(indices);
}

void ListView::userSelectIndex(const std::vector<int>& indices) {
    auto keep = hold();
    requireReachable("select in");
    if (indices.empty()) refuse("select in", "no item was named");
    if (indices.size() > 1 && !multiSelect_) refuse("select several items in", "it selects one item only");
    for (int i : indices)
        if (i < 1 || i > items_.Count()) refuse("select item " + std::to_string(i) + " in", "it has no such item");
    form().setActiveControl(this);
    if (multiSelect_)
        for (int32_t i = 1; i <= items_.Count(); ++i) items_.Item(i).setSelected(false);
    for (int i : indices) {
        // A handler may have emptied the list in between.
        if (i > items_.Count()) return;
        ListItem& item = items_.Item(i);
        item.setSelected(true);
        raise("ItemClick", EventArgs{.item = &item});
    }
    raise("Click");
}

} // namespace forms
