/*
 * Shows the items stored for the active sheet as a tree of types and items, writes a
 * double-clicked item into the calling field, and lets the user add, change or delete items.
 * Activation fills the tree from the table; after that, each edit goes to the table first and then
 * to the matching node, so the tree is not read again. The two text boxes carry the chosen type
 * and item from showSelected to the commands, while the selected node decides between adding and
 * changing. The host reference is bound in buildTree and reset when the form closes.
 */
#include "assistants/tree_form.h"

#include <optional>

#include "assistants/info_table.h"
#include "assistants/picture_buttons.h"
#include "core/qxr_share.h"
#include "core/voucher_field_access.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/text_box.h"
#include "platform/forms/tree_view.h"
#include "platform/host/field.h"
#include "platform/host/ole_object.h"
#include "platform/host/worksheet.h"
#include "platform/vb/error.h"
#include "platform/vb/interaction.h"
#include "platform/vb/resume_next.h"
#include "platform/vb/return_holders.h"

namespace {

using assistants::InfoRow;

// A twip is a twentieth of a point, so the two heights are 246.75 and 335.75 points.
constexpr double kPickingHeight = 4935;      // twips
constexpr double kMaintenanceHeight = 6715;  // twips
constexpr const char* kPickingCaption = "请选择";
constexpr const char* kMaintenanceCaption = "常用信息维护";
constexpr int16_t kEsc = 27;

// A type node stands on top; every item hangs below its type.
bool isTypeNode(const forms::Node& n) { return n.Parent() == nullptr; }

// A number refers to a node by its index, a text by its key. addItem uses the index, so the item
// hangs below the very node that is selected, whatever its key.
vb::Variant nodeRef(const forms::Node& n) { return vb::Variant(static_cast<int32_t>(n.Index())); }

} // namespace

frmTreeView::frmTreeView() : UserForm(frmTreeViewDesign()) {
    bindEvents<frmTreeView>({
        {"UserForm", "Activate", &frmTreeView::UserForm_Activate},
        {"Image1", "Click", &frmTreeView::Image1_Click},
        {"Image2", "Click", &frmTreeView::Image2_Click},
        {"TreeView1", "Click", &frmTreeView::TreeView1_Click},
        {"TreeView1", "DblClick", &frmTreeView::TreeView1_DblClick},
        {"TreeView1", "KeyDown", &frmTreeView::TreeView1_KeyDown},
        {"txtItem", "KeyDown", &frmTreeView::txtItem_KeyDown},
        {"CmdAdd", "Click", &frmTreeView::CmdAdd_Click},
        {"CmdDel", "Click", &frmTreeView::CmdDel_Click},
        {"UserForm", "QueryClose", &frmTreeView::UserForm_QueryClose},
        {"CmdAdd", "MouseMove", &frmTreeView::CmdAdd_MouseMove},
        {"CmdAdd", "MouseDown", &frmTreeView::CmdAdd_MouseDown},
        {"CmdDel", "MouseMove", &frmTreeView::CmdDel_MouseMove},
        {"CmdDel", "MouseDown", &frmTreeView::CmdDel_MouseDown},
        {"UserForm", "MouseMove", &frmTreeView::UserForm_MouseMove},
    });
}

forms::TreeView& frmTreeView::tree() const { return treeView("TreeView1"); }

// The caption holds the calling field's whole name, whose part 0 is compared with column B of the
// table. TreeView1_DblClick takes part 1 from the same caption.
std::string frmTreeView::callerType() const { return QXRShare::NamePart(label("ATX_strInfoS").Caption(), 0); }

void frmTreeView::UserForm_Activate() {
    Res();
    // The two display options: the whole row of a node takes the click, and the node under the
    // pointer is highlighted.
    tree().setFullRowSelect(true);
    tree().setHotTracking(true);
    setHeightTwips(kPickingHeight);
    buildTree();
}

// A broken table (a type whose rows are not together, a type name the tree refuses as a key)
// still gives a tree of what could be added: each failing statement is passed over.
void frmTreeView::buildTree() {
    vb::ResumeNext next;
    forms::Nodes& nodes = tree().Nodes();
    // Binds the reference that UserForm_QueryClose resets, so it has to run again whenever the
    // form is shown after a close.
    next([] { QXRShare::GetApp(QXRShare::xlApp()); });
    host::Worksheet* table = nullptr;
    std::string sheetName;
    if (!next([&] { table = &assistants::infoSheet(); }) || !next([&] { sheetName = QXRShare::activeSheet().Name(); }))
        return;

    // Declared outside the loop because its final value is needed below: with the last item in row
    // 7 the walk stops at r = 8, and a placeholder goes there.
    int r = assistants::kFirstInfoRow;
    // Unset at first rather than empty, so the first row of the sheet opens a type node even if
    // its type is an empty text.
    std::optional<std::string> previousType;
    for (;; ++r) {
        InfoRow row;
        if (!next([&] { row = assistants::readInfoRow(*table, r); }) || row.sheet.empty()) break;
        if (row.sheet != sheetName) continue;
        if (row.type != previousType) {
            next([&] { nodes.Add({}, std::nullopt, row.type, row.type).setExpanded(true); });
            previousType = row.type;
        }
        next([&] {
            // The type's own name is the parent's key, so the type node must be added before its
            // items. The row number tells equal items apart: 现金 in rows 3 and 4 gets key现金3 and
            // key现金4. The leading letters keep a key from being digits alone when the item is a
            // number.
            nodes.Add(vb::Variant(row.type), forms::tvwChild, "key" + row.item + std::to_string(r), row.item)
                .setExpanded(true);
        });
    }

    const std::string t = callerType();
    bool present = false;
    // Node indexes start at 1. Nodes went in expanded, and those whose text is not the caller's
    // type are closed again, which leaves the caller's type open.
    for (int32_t i = 1; i <= nodes.Count(); ++i) {
        forms::Node& n = nodes.Item(i);
        if (n.Text() != t) next([&] { n.setExpanded(false); });
        // Only a type counts: an item that happens to read like the type is no row of it.
        else if (isTypeNode(n)) present = true;
    }
    // A field handed no name has no type to give a row to.
    if (present || t.empty()) return;
    // Needs no insertion, since r is the row where the walk ended and not one of the items read.
    next([&] { assistants::writeInfoRow(*table, r, {sheetName, t, assistants::kInfoPlaceholder}); });
    next([&] { nodes.Add({}, std::nullopt, t, t).setExpanded(true); });
    next([&] {
        nodes.Add(vb::Variant(t), forms::tvwChild, std::string("key") + assistants::kInfoPlaceholder + std::to_string(r),
                  assistants::kInfoPlaceholder);
    });
}

// Image1 and Image2 take turns: the clicked one hides and shows the other, which leads back to the
// former height and caption.
void frmTreeView::Image1_Click() {
    setHeightTwips(kMaintenanceHeight);
    image("Image1").setVisible(false);
    image("Image2").setVisible(true);
    setCaption(kMaintenanceCaption);
}

void frmTreeView::Image2_Click() {
    setHeightTwips(kPickingHeight);
    image("Image2").setVisible(false);
    image("Image1").setVisible(true);
    setCaption(kPickingCaption);
}

// With withType false the type box keeps its text, as CmdDel_Click needs after a removal. A type
// node empties txtItem, and that empty box is what makes CmdDel_Click refuse to delete a type. The
// caption set here is for display only.
void frmTreeView::showSelected(bool withType) {
    const forms::Node* n = tree().SelectedItem();
    if (!n) return;
    if (isTypeNode(*n)) {
        label("CmdAdd").setCaption("新增");
        if (withType) textBox("rtxtItem").setText(n->Text());
        textBox("txtItem").setText("");
    } else {
        label("CmdAdd").setCaption("修改");
        if (withType) textBox("rtxtItem").setText(n->Parent()->Text());
        textBox("txtItem").setText(n->Text());
    }
}

void frmTreeView::TreeView1_Click() {
    vb::ResumeNext next;
    next([&] { showSelected(true); });
}

void frmTreeView::TreeView1_DblClick() {
    const forms::Node* n = tree().SelectedItem();
    if (!n) return;
    setCaption(kMaintenanceCaption);
    if (isTypeNode(*n)) {
        setHeightTwips(kMaintenanceHeight);
        return;
    }
    // Written into every copy of the calling field, whatever type the item stands under; each
    // write runs that field's change procedure.
    const std::string item = n->Text();
    // Parts 0 and 1 of the name must both agree for an object to count as a copy of the field;
    // later parts are not compared.
    const std::string caller = label("ATX_strInfoS").Caption();
    const std::string display = QXRShare::NamePart(caller, 0), type = QXRShare::NamePart(caller, 1);
    for (const auto& o : core::sheetObjects())
        if (QXRShare::NamePart(o->Name(), 0) == display && QXRShare::NamePart(o->Name(), 1) == type)
            core::textBoxOf(*o).setValue(vb::Variant(item));
    unloadMe();
}

void frmTreeView::TreeView1_KeyDown(vb::ReturnInteger& KeyCode, int16_t) {
    if (KeyCode.Value() == kEsc) unloadMe();
}

void frmTreeView::txtItem_KeyDown(vb::ReturnInteger& KeyCode, int16_t) {
    if (KeyCode.Value() == kEsc) unloadMe();
}

void frmTreeView::CmdAdd_Click() {
    const std::string type = textBox("rtxtItem").Text();
    const std::string item = textBox("txtItem").Text();
    forms::Node* selected = tree().SelectedItem();
    if (item.empty() || type.empty() || !selected) {
        vb::MsgBox("请先选择！", vb::mb::OKOnly);
        textBox("txtItem").SetFocus();
        return;
    }
    // The selected node decides, not the command's caption.
    const bool adding = isTypeNode(*selected);
    host::Worksheet& table = assistants::infoSheet();
    // Tested before anything is written, for changing as well as adding. Pressing the command with
    // the selected item's text unaltered therefore finds that item's own row and reports a
    // duplicate.
    if (assistants::countInfo(table, QXRShare::activeSheet().Name(), type, item).firstItemRow) {
        vb::MsgBox("内容重复！", vb::mb::OKOnly);
        return;
    }
    // The sheet lookup and the duplicate test stand outside the try, so an error raised there is
    // not reported as illegal input.
    try {
        if (adding) addItem(*selected, type, item);
        else changeItem(*selected, type, item);
    } catch (const vb::VbError&) {
        vb::MsgBox("输入内容非法！", vb::mb::OKOnly);
    }
}

// The new row goes directly below the last row of its sheet and type.
void frmTreeView::addItem(forms::Node& typeNode, const std::string& type, const std::string& item) {
    host::Worksheet& table = assistants::infoSheet();
    const std::string sheetName = QXRShare::activeSheet().Name();
    int last = assistants::countInfo(table, sheetName, type).lastRow;
    // A type the table lost meanwhile starts again at the table's end, never among the headings.
    if (!last) last = assistants::infoEndRow(table) - 1;
    // Must come before the write: with the type's last row at 7, row 8 may already hold the next
    // type, and the insertion moves that down first.
    assistants::insertInfoRow(last + 1);
    assistants::writeInfoRow(table, last + 1, {sheetName, type, item});
    // No node exists for the new item yet, so nullptr makes any holder of a key count as taken.
    tree().Nodes().Add(nodeRef(typeNode), forms::tvwChild, itemKey(item, nullptr), item);
}

void frmTreeView::changeItem(forms::Node& itemNode, const std::string& type, const std::string& item) {
    host::Worksheet& table = assistants::infoSheet();
    const std::string sheetName = QXRShare::activeSheet().Name();
    // Only the item's own row is rewritten; an item the table no longer holds changes nothing.
    const int row = assistants::countInfo(table, sheetName, type, itemNode.Text()).firstItemRow;
    if (!row) return;
    assistants::writeInfoRow(table, row, {sheetName, type, item});
    itemNode.setText(item);
    // Passing the node itself lets it keep a key that it already holds.
    itemNode.setKey(itemKey(item, &itemNode));
}

// Finds a free key by counting up: key现金, then key现金#2, then key现金#3. It ends because the tree has
// a finite number of nodes. These keys carry no row number, unlike those from buildTree, since
// rows shift as items are inserted and deleted.
std::string frmTreeView::itemKey(const std::string& item, const forms::Node* self) const {
    const std::string base = "key" + item;
    std::string key = base;
    for (int n = 2;; ++n) {
        const forms::Node* holder = tree().Nodes().findKey(key);
        if (!holder || holder == self) return key;
        key = base + "#" + std::to_string(n);
    }
}

void frmTreeView::CmdDel_Click() {
    const std::string type = textBox("rtxtItem").Text();
    const std::string item = textBox("txtItem").Text();
    forms::Node* selected = tree().SelectedItem();
    if (item.empty()) {
        vb::MsgBox("类型名称不允许删除！", vb::mb::OKOnly);
        return;
    }
    // The box can be edited after a node was selected. The text must still equal the node's, or
    // the row deleted and the node removed would be different items.
    if (!selected || item != selected->Text() || type.empty()) {
        vb::MsgBox("请重新选择再删除！", vb::mb::OKOnly);
        return;
    }
    if (vb::MsgBox("您要删除的内容为：" + selected->FullPath() + "\r" + "确定继续？", vb::mb::YesNo + vb::mb::Question,
                   "删除") != vb::MsgResult::Yes)
        return;
    host::Worksheet& table = assistants::infoSheet();
    // A single walk answers both questions below: where the item stands, and how many rows its
    // type has left.
    const assistants::InfoCount found = assistants::countInfo(table, QXRShare::activeSheet().Name(), type, item);
    if (!found.lastItemRow) {
        vb::MsgBox("没有找到对应的内容，请重新选择！", vb::mb::OKOnly, "提示");
        return;
    }
    // Counts all rows of the type, not just those with this item. With two rows one may go; the
    // last one stays, so the type keeps something to pick.
    if (found.rows == 1) {
        vb::MsgBox("不允许删除，至少保留一个选项！", vb::mb::Critical, "提示");
        return;
    }
    // Of several equal rows the last is deleted. The table goes first, so if the host raises an
    // error here the node is still in the tree.
    assistants::deleteInfoRow(found.lastItemRow);
    // The node is gone after this call, so selected must not be used below; showSelected asks the
    // tree for its selection anew.
    tree().Nodes().Remove(selected->Index());
    // The tree has selected a neighbour of the removed node; the boxes follow it, the type
    // box keeping its text.
    showSelected(false);
}

void frmTreeView::UserForm_QueryClose(int16_t&, int16_t) { QXRShare::xlApp().reset(); }

void frmTreeView::CmdAdd_MouseMove(int16_t, int16_t, float, float) {
    assistants::showLook(*this, "CmdAdd", assistants::Look::Hover);
}

// No release event is bound for the buttons: the pressed look lasts until the next mouse move over
// the button, its neighbour or the form replaces it.
void frmTreeView::CmdAdd_MouseDown(int16_t, int16_t, float, float) {
    assistants::showLook(*this, "CmdAdd", assistants::Look::Pressed);
}

void frmTreeView::CmdDel_MouseMove(int16_t, int16_t, float, float) {
    assistants::showLook(*this, "CmdDel", assistants::Look::Hover);
}

void frmTreeView::CmdDel_MouseDown(int16_t, int16_t, float, float) {
    assistants::showLook(*this, "CmdDel", assistants::Look::Pressed);
}

void frmTreeView::UserForm_MouseMove(int16_t, int16_t, float, float) { Res(); }

// Sets both buttons without checking which one was hovered, because this form's table entry has
// HoverMark::None and no Tag records it.
void frmTreeView::Res() {
    assistants::showLook(*this, "CmdAdd", assistants::Look::Normal);
    assistants::showLook(*this, "CmdDel", assistants::Look::Normal);
}
