#pragma once
// The common controls' tree view: nodes with unique keys placed relative to another node (as
// its child, first, last, next or previous sibling), full paths joined by PathSeparator, the
// selected node. Removing a node removes its children with it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/forms/control.h"
#include "platform/forms/scrolling.h"
#include "platform/vb/variant.h"

namespace forms {

class ImageList;
class TreeView;

/// How Nodes.Add places a node against its relative.
enum TreeRelationship : int { tvwFirst = 0, tvwLast = 1, tvwNext = 2, tvwPrevious = 3, tvwChild = 4 };
/// `LineStyle` values.
enum TreeLineStyle : int { tvwTreeLines = 0, tvwRootLines = 1 };

class Node {
public:
    Node(TreeView& tree, Node* parent, std::string key, std::string text);

    /// Place in the Nodes collection, from 1.
    int32_t Index() const;
    const std::string& Key() const { return key_; }
    /// A key used by another node is error 35602.
    void setKey(const std::string& key);
    const std::string& Text() const { return text_; }
    void setText(const std::string& v) { text_ = v; }
    /// The texts from the top node down to this one, joined by the tree's PathSeparator.
    std::string FullPath() const;
    /// Null for a top node.
    Node* Parent() const { return parent_; }
    /// How many children it has.
    int32_t Children() const { return static_cast<int32_t>(children_.size()); }
    /// The first child; null when none.
    Node* Child() const { return children_.empty() ? nullptr : children_.front(); }
    /// The next sibling; null for the last.
    Node* Next() const;
    Node* Previous() const;
    Node* FirstSibling() const;
    Node* LastSibling() const;
    Node* Root() const;
    bool Expanded() const { return expanded_; }
    /// Expanding raises the tree's Expand event, collapsing its Collapse event.
    void setExpanded(bool v);
    bool Selected() const;
    void setSelected(bool v);
    const vb::Variant& Image() const { return image_; }
    void setImage(const vb::Variant& v) { image_ = v; }
    const vb::Variant& SelectedImage() const { return selectedImage_; }
    void setSelectedImage(const vb::Variant& v) { selectedImage_ = v; }
    const std::string& Tag() const { return tag_; }
    void setTag(const std::string& v) { tag_ = v; }
    /// Expands the nodes above it so it shows.
    bool EnsureVisible();

    TreeView& treeView() const { return *tree_; }
    /// The children in order.
    const std::vector<Node*>& children() const { return children_; }
    std::vector<Node*>& childList() { return children_; }
    void setParent(Node* p) { parent_ = p; }

private:
    /// The list of siblings this node stands in: its parent's children or the top nodes.
    const std::vector<Node*>& siblings() const;

    TreeView* tree_;
    Node* parent_;
    std::vector<Node*> children_;
    std::string key_;
    std::string text_;
    bool expanded_ = false;
    vb::Variant image_;
    vb::Variant selectedImage_;
    std::string tag_;
};

/// `Nodes`: indices from 1 in the order the nodes were added; unknown keys are error 35601,
/// bad indices 35600.
class Nodes {
public:
    explicit Nodes(TreeView& tree) : tree_(&tree) {}

    /// Adds a node. `relative` is a key or an index (empty for a top node); the relationship
    /// defaults to tvwNext. A key used already is error 35602, an unknown relative 35601.
    Node& Add(const vb::Variant& relative = {}, std::optional<int> relationship = std::nullopt,
              const std::string& key = {}, const std::string& text = {}, const vb::Variant& image = {},
              const vb::Variant& selectedImage = {});
    int32_t Count() const { return static_cast<int32_t>(nodes_.size()); }
    Node& Item(int32_t index) const;
    Node& Item(std::string_view key) const;
    /// By key (a text) or index (a number), as Add's relative names a node.
    Node& itemAt(const vb::Variant& keyOrIndex) const;
    Node& operator()(int32_t index) const { return Item(index); }
    Node& operator()(std::string_view key) const { return Item(key); }
    Node* findKey(std::string_view key) const;
    int32_t indexOf(const Node& node) const;
    /// Removes the node and everything below it.
    void Remove(int32_t index);
    void Remove(std::string_view key);
    void Clear();
    /// The top nodes in order.
    const std::vector<Node*>& roots() const { return roots_; }

private:
    TreeView* tree_;
    std::vector<std::unique_ptr<Node>> nodes_;
    std::vector<Node*> roots_;
};

class TreeView : public Control {
public:
    TreeView(UserForm& form, const ControlDesign& design);
    ~TreeView() override;

    forms::Nodes& Nodes() { return nodes_; }
    const forms::Nodes& Nodes() const { return nodes_; }
    /// The selected node; null when none.
    Node* SelectedItem() const { return selected_; }
    void setSelectedItem(Node* node);

    /// "\" unless set.
    const std::string& PathSeparator() const { return pathSeparator_; }
    void setPathSeparator(const std::string& v) { pathSeparator_ = v; }
    int LineStyle() const { return lineStyle_; }
    void setLineStyle(int v);
    /// Points a level is indented by.
    double Indentation() const { return indentation_; }
    void setIndentation(double v);
    /// Which parts the nodes show (lines, plus/minus, pictures, text): 0..7.
    int Style() const { return style_; }
    void setStyle(int v);
    int LabelEdit() const { return labelEdit_; }
    void setLabelEdit(int v);
    bool HideSelection() const { return hideSelection_; }
    void setHideSelection(bool v) { hideSelection_ = v; }
    bool FullRowSelect() const { return fullRowSelect_; }
    void setFullRowSelect(bool v) { fullRowSelect_ = v; }
    bool HotTracking() const { return hotTracking_; }
    void setHotTracking(bool v) { hotTracking_ = v; }
    bool Sorted() const { return sorted_; }
    void setSorted(bool v) { sorted_ = v; }
    ImageList* imageList() const { return imageList_; }
    /// `ImageList`: where the nodes' pictures come from.
    void setImageList(ImageList* v) { imageList_ = v; }

    /// The nodes a person sees from the top down, with their depth (0 for a top node): the
    /// children of collapsed nodes are hidden.
    std::vector<std::pair<const Node*, int>> shownNodes() const;
    /// How far the tree is scrolled, within what its bar reaches now.
    ScrollPosition scrollPosition() const;
    void userScroll(int rows, double points) override;

    /// Selects one node by full path, text or key: NodeClick, then Click, as clicking it does.
    void userSelect(const std::vector<std::string>& nodes) override;
    /// Selects one node by Index (from 1).
    void userSelectIndex(const std::vector<int>& nodes) override;

    // Bookkeeping the nodes report to their tree.
    void nodeExpanded(Node& node, bool expanded);
    /// EnsureVisible: the tree scrolls to show the node.
    void nodeShown(const Node& node);
    /// A node and its subtree are about to go: the selection moves to the next sibling, else
    /// the previous one, else the parent.
    void subtreeRemoving(Node& top, const std::vector<Node*>& going);

private:
    forms::Nodes nodes_;
    Node* selected_ = nullptr;
    std::string pathSeparator_ = "\\";
    int lineStyle_;
    double indentation_;
    int style_ = 7;
    int labelEdit_;
    bool hideSelection_;
    bool fullRowSelect_;
    bool hotTracking_ = false;
    bool sorted_;
    ImageList* imageList_ = nullptr;
    ScrollPosition scroll_;
};

} // namespace forms
