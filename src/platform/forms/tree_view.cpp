/*
 * Keeps a tree of nodes in two structures at once: a flat list that owns every node and gives it
 * its index, and raw-pointer lists of top nodes and children that give the display order. Adding
 * and removing must keep both in step. Nodes report expansion, scrolling into view and removal to
 * their tree, which raises the events, adjusts the scroll position and moves the selection off
 * nodes about to be destroyed. The actions of a person end in one routine that selects by index
 * and raises the click events.
 */
#include "platform/forms/tree_view.h"

#include <algorithm>

#include "platform/forms/errors.h"
#include "platform/forms/events.h"
#include "platform/forms/user_form.h"
#include "platform/vb/message_text.h"

namespace forms {

// --- nodes -----------------------------------------------------------------------------------

Node::Node(TreeView& tree, Node* parent, std::string key, std::string text)
    : tree_(&tree), parent_(parent), key_(std::move(key)), text_(std::move(text)) {}

// Searched for on each call, so it drops when an earlier node is removed; 0 means the node is not
// in the collection.
int32_t Node::Index() const { return tree_->Nodes().indexOf(*this); }

void Node::setKey(const std::string& key) {
    checkCollectionKey(key);
    Node* other = tree_->Nodes().findKey(key);
    // Setting a node's own key again is allowed, hence the comparison with this.
    if (other && other != this) keyNotUnique();
    key_ = key;
}

std::string Node::FullPath() const {
    std::string path = text_;
    // Climbs from the node and puts each ancestor in front: for C under B under A the path grows
    // from "C" to "B\C" to "A\B\C" with the default separator.
    for (const Node* p = parent_; p; p = p->parent_) path = p->text_ + tree_->PathSeparator() + path;
    return path;
}

const std::vector<Node*>& Node::siblings() const { return parent_ ? parent_->children_ : tree_->Nodes().roots(); }

Node* Node::Next() const {
    const auto& s = siblings();
    // Position is not stored in the node but looked up in the sibling list, so inserts and
    // removals need no renumbering.
    auto it = std::find(s.begin(), s.end(), this);
    return (it == s.end() || it + 1 == s.end()) ? nullptr : *(it + 1);
}

Node* Node::Previous() const {
    const auto& s = siblings();
    auto it = std::find(s.begin(), s.end(), this);
    return (it == s.end() || it == s.begin()) ? nullptr : *(it - 1);
}

// The list holds at least this node once Nodes::Add has linked it, so front and back exist.
Node* Node::FirstSibling() const { return siblings().front(); }
Node* Node::LastSibling() const { return siblings().back(); }

Node* Node::Root() const {
    const Node* n = this;
    while (n->parent_) n = n->parent_;
    return const_cast<Node*>(n);
}

void Node::setExpanded(bool v) {
    // Setting the same state again raises no event; the new state is stored first, so a handler
    // already reads it.
    if (v == expanded_) return;
    expanded_ = v;
    tree_->nodeExpanded(*this, v);
}

bool Node::Selected() const { return tree_->SelectedItem() == this; }

void Node::setSelected(bool v) {
    // Clearing acts only when this node holds the selection, so deselecting one node never drops
    // another's.
    if (v) tree_->setSelectedItem(this);
    else if (Selected()) tree_->setSelectedItem(nullptr);
}

bool Node::EnsureVisible() {
    // Every collapsed ancestor raises Expand, the nearest first. The scrolling has to come after,
    // because a node under a collapsed one has no row to scroll to.
    for (Node* p = parent_; p; p = p->parent_) p->setExpanded(true);
    tree_->nodeShown(*this);
    return true;
}

// --- the collection --------------------------------------------------------------------------

Node& Nodes::Add(const vb::Variant& relative, std::optional<int> relationship, const std::string& key,
                 const std::string& text, const vb::Variant& image, const vb::Variant& selectedImage) {
    int how = relationship.value_or(tvwNext);
    // The relationship is checked even when there is no relative and it will not be used.
    if (how < tvwFirst || how > tvwChild) invalidPropertyValue();
    Node* rel = (relative.isEmpty() || (relative.isString() && relative.stringValue().empty())) ? nullptr
                                                                                                 : &itemAt(relative);
    checkCollectionKey(key);
    // Several nodes may have an empty key; only non-empty keys must be unique.
    if (!key.empty() && findKey(key)) keyNotUnique();

    // With tvwChild the relative becomes the parent; with the other relationships the new node
    // shares the relative's parent, which is null at the top level.
    Node* parent = rel ? (how == tvwChild ? rel : rel->Parent()) : nullptr;
    auto node = std::make_unique<Node>(*tree_, parent, key, text);
    Node* added = node.get();
    std::vector<Node*>& level = parent ? parent->childList() : roots_;
    // For tvwChild the relative is not in its own child list, so this is the end and goes unused;
    // for the others it is the relative's place among its siblings.
    auto relPos = rel ? std::find(level.begin(), level.end(), rel) : level.end();
    // Without a relative the node goes last among the top nodes. With top nodes A and B, adding X
    // with tvwNext to A gives A, X, B on screen, while X gets index 3 because the owning list only
    // grows at its end.
    switch (rel ? how : tvwLast) {
    case tvwFirst: level.insert(level.begin(), added); break;
    case tvwNext: level.insert(relPos + 1, added); break;
    case tvwPrevious: level.insert(relPos, added); break;
    default: level.push_back(added); break;  // tvwLast, tvwChild
    }
    added->setImage(image);
    added->setSelectedImage(selectedImage);
    // The list holds pointers to the nodes, so a returned reference stays valid when the list
    // grows, until that node is removed.
    nodes_.push_back(std::move(node));
    return *added;
}

Node& Nodes::Item(int32_t index) const {
    if (index < 1 || index > Count()) indexOutOfBounds();
    return *nodes_[static_cast<size_t>(index - 1)];
}

Node& Nodes::Item(std::string_view key) const {
    Node* n = findKey(key);
    if (!n) elementNotFound();
    return *n;
}

Node& Nodes::itemAt(const vb::Variant& keyOrIndex) const {
    // The type decides: the text "2" is looked up as a key, the number 2 as an index.
    if (keyOrIndex.isString()) return Item(std::string_view(keyOrIndex.stringValue()));
    return Item(keyOrIndex.toLong());
}

Node* Nodes::findKey(std::string_view key) const {
    // Nodes without a key store an empty one, so an empty search must not match the first of them.
    // Other keys are compared exactly, letter case included.
    if (key.empty()) return nullptr;
    for (const auto& n : nodes_)
        if (n->Key() == key) return n.get();
    return nullptr;
}

int32_t Nodes::indexOf(const Node& node) const {
    for (size_t i = 0; i < nodes_.size(); ++i)
        if (nodes_[i].get() == &node) return static_cast<int32_t>(i + 1);
    return 0;
}

namespace {
// Lists a node before its descendants, going down each branch in turn.
void collect(Node* n, std::vector<Node*>& out) {
    out.push_back(n);
    for (Node* c : n->children()) collect(c, out);
}
} // namespace

void Nodes::Remove(int32_t index) {
    Node& top = Item(index);
    std::vector<Node*> going;
    collect(&top, going);
    // Has to run while the node is still linked, because the replacement selection is found
    // through its siblings and parent.
    tree_->subtreeRemoving(top, going);
    std::vector<Node*>& level = top.Parent() ? top.Parent()->childList() : roots_;
    // The parent's list is unlinked before the owning list destroys the nodes, so no pointer to a
    // dead node remains there. Descendants need no unlinking, as their parents go with them.
    level.erase(std::find(level.begin(), level.end(), &top));
    std::erase_if(nodes_, [&](const std::unique_ptr<Node>& n) {
        return std::find(going.begin(), going.end(), n.get()) != going.end();
    });
}

// Going through Item makes an unknown key raise its error instead of passing index 0 on.
void Nodes::Remove(std::string_view key) { Remove(indexOf(Item(key))); }

void Nodes::Clear() {
    // The selection is a plain pointer into the nodes, so it is dropped before they are destroyed.
    tree_->setSelectedItem(nullptr);
    roots_.clear();
    nodes_.clear();
}

// --- the tree view ---------------------------------------------------------------------------

TreeView::TreeView(UserForm& form, const ControlDesign& d)
    : Control(form, d),
      nodes_(*this),
      lineStyle_(d.lineStyle),
      indentation_(d.indentation),
      labelEdit_(d.labelEdit),
      hideSelection_(d.hideSelection),
      fullRowSelect_(d.fullRowSelect),
      sorted_(d.sorted) {}

TreeView::~TreeView() = default;

void TreeView::setSelectedItem(Node* node) {
    // A node of another tree is refused; null clears the selection. Changing the selection from
    // code raises no event here.
    if (node && &node->treeView() != this) invalidPropertyValue();
    selected_ = node;
}

void TreeView::setLineStyle(int v) {
    if (v != tvwTreeLines && v != tvwRootLines) invalidPropertyValue();
    lineStyle_ = v;
}

void TreeView::setIndentation(double v) {
    if (v < 0) invalidPropertyValue();
    indentation_ = v;
}

void TreeView::setStyle(int v) {
    if (v < 0 || v > 7) invalidPropertyValue();
    style_ = v;
}

void TreeView::setLabelEdit(int v) {
    if (v != 0 && v != 1) invalidPropertyValue();
    labelEdit_ = v;
}

namespace {

void addShown(const Node& node, int depth, std::vector<std::pair<const Node*, int>>& out) {
    out.emplace_back(&node, depth);
    // A collapsed node is still listed itself, but nothing below it is, even descendants that are
    // marked expanded.
    if (node.Expanded())
        for (const Node* child : node.children()) addShown(*child, depth + 1, out);
}

} // namespace

std::vector<std::pair<const Node*, int>> TreeView::shownNodes() const {
    std::vector<std::pair<const Node*, int>> out;
    for (const Node* top : nodes_.roots()) addShown(*top, 0, out);
    return out;
}

ScrollPosition TreeView::scrollPosition() const { return scrollMetrics(*this).clamp(scroll_); }

void TreeView::userScroll(int rows, double points) {
    auto keep = hold();
    // Starts from the clamped position, as the stored one may lie beyond the end after nodes were
    // collapsed or removed.
    scroll_ = scrollPosition();
    scrollAsPerson(scroll_, rows, points);
}

void TreeView::nodeShown(const Node& node) {
    const auto shown = shownNodes();
    for (size_t i = 0; i < shown.size(); ++i)
        if (shown[i].first == &node) scroll_ = showingRow(scrollMetrics(*this), scroll_, static_cast<int>(i));
}

void TreeView::nodeExpanded(Node& node, bool expanded) {
    // The handler may unload the form that owns this tree, so the form is held until the event is
    // over.
    auto keep = hold();
    raise(expanded ? "Expand" : "Collapse", EventArgs{.node = &node});
}

void TreeView::subtreeRemoving(Node& top, const std::vector<Node*>& going) {
    // A selection outside the removed subtree stays as it is.
    if (!selected_ || std::find(going.begin(), going.end(), selected_) == going.end()) return;
    // The search starts from the top of the subtree, not from the selected node, so the result
    // always survives. With siblings A, B, C and a child of B selected, removing B selects C; if C
    // was not there, A. Removing the only top node leaves nothing selected.
    Node* next = top.Next();
    if (!next) next = top.Previous();
    if (!next) next = top.Parent();
    selected_ = next;
}

void TreeView::userSelect(const std::vector<std::string>& texts) {
    if (texts.size() != 1) refuse("select several nodes in", "it selects one node only");
    const std::string& t = texts.front();
    Node* found = nullptr;
    // Full paths are tried over the whole tree before plain texts, and keys last. A top node "B"
    // therefore wins over an earlier nested "B", since its full path is just "B"; among equal
    // matches the lowest index wins.
    for (int32_t i = 1; i <= nodes_.Count() && !found; ++i)
        if (nodes_.Item(i).FullPath() == t) found = &nodes_.Item(i);
    for (int32_t i = 1; i <= nodes_.Count() && !found; ++i)
        if (nodes_.Item(i).Text() == t) found = &nodes_.Item(i);
    if (!found) found = nodes_.findKey(t);
    if (!found) refuse("select " + vb::quoted(t) + " in", "it has no such node");
    userSelectIndex({found->Index()});
}

void TreeView::userSelectIndex(const std::vector<int>& indices) {
    auto keep = hold();
    requireReachable("select in");
    if (indices.size() != 1) refuse("select in", "name one node");
    if (indices.front() < 1 || indices.front() > nodes_.Count())
        refuse("select node " + std::to_string(indices.front()) + " in", "it has no such node");
    form().setActiveControl(this);
    Node& node = nodes_.Item(indices.front());
    // Selection and active control are set before the events, so handlers see the new state. The
    // node is not touched after NodeClick, whose handler may remove it.
    selected_ = &node;
    raise("NodeClick", EventArgs{.node = &node});
    raise("Click");
}

} // namespace forms
