#pragma once
// frmTreeView: the common-information list. It shows the active voucher sheet's part of the
// table on the parameter sheet as a tree, list types on top and their items below; a
// double-click on an item writes it into the calling list field (named in the hidden label
// `ATX_strInfoS`) and all its copies. Enlarged, the same form adds, changes and deletes items,
// writing every change to the table at once; the tree follows without being rebuilt.

#include <cstdint>
#include <string>

#include "platform/forms/user_form.h"

namespace vb {
class ReturnInteger;
}
namespace forms {
class Node;
class TreeView;
}

class frmTreeView : public forms::UserForm {
public:
    frmTreeView();

    /// Builds the tree from the table; a type the calling field has and the table lacks gets
    /// its placeholder row. Statements that fail are passed over.
    void UserForm_Activate();
    /// The chevrons: maintenance size, and back to picking.
    void Image1_Click();
    void Image2_Click();
    /// Shows the clicked node in the type and content boxes.
    void TreeView1_Click();
    /// An item is written into the calling field's copies and the list closes; a type node
    /// enlarges the form.
    void TreeView1_DblClick();
    void TreeView1_KeyDown(vb::ReturnInteger& KeyCode, int16_t Shift);
    void txtItem_KeyDown(vb::ReturnInteger& KeyCode, int16_t Shift);
    /// Adds the content box's text below the selected type, or changes the selected item to it.
    void CmdAdd_Click();
    /// Deletes the selected item, once confirmed, unless it is its type's last.
    void CmdDel_Click();
    void UserForm_QueryClose(int16_t& Cancel, int16_t CloseMode);

    // The two commands' looks.
    void CmdAdd_MouseMove(int16_t Button, int16_t Shift, float X, float Y);
    void CmdAdd_MouseDown(int16_t Button, int16_t Shift, float X, float Y);
    void CmdDel_MouseMove(int16_t Button, int16_t Shift, float X, float Y);
    void CmdDel_MouseDown(int16_t Button, int16_t Shift, float X, float Y);
    void UserForm_MouseMove(int16_t Button, int16_t Shift, float X, float Y);
    /// Both commands get their normal look.
    void Res();

private:
    forms::TreeView& tree() const;
    /// The display name of the calling list field: the list type it shows.
    std::string callerType() const;
    void buildTree();
    void addItem(forms::Node& typeNode, const std::string& type, const std::string& item);
    void changeItem(forms::Node& itemNode, const std::string& type, const std::string& item);
    /// The type and content boxes and the command's caption follow the tree's selected node.
    void showSelected(bool withType);
    /// "key" and the item, made unique in the tree (a node may keep its own key).
    std::string itemKey(const std::string& item, const forms::Node* self) const;
};

/// The common-information list's design values.
const forms::FormDesign& frmTreeViewDesign();
