/*
 * Supplies three form classes, each of which hands a constant design to UserForm and binds event
 * names to its own members. frmSample and frmInner write into one State reached through the owner
 * of their form set, so that owner must be set before their handlers run. frmLists keeps a log of
 * its own and needs no owner. Control names tie the parts together: the designs, the handler
 * tables and the lookups inside the handlers use the same strings, so a rename must be made in all
 * of them and in the tests.
 */
#pragma once
// Two small forms for the forms library's tests, built the way the add-in builds its forms: a
// design table as data and a handler table binding members. Their handlers write what happened
// into the set owner's log, and a test can hang actions on them.

#include <functional>
#include <string>
#include <vector>

#include "platform/forms/check_box.h"
#include "platform/forms/dt_picker.h"
#include "platform/forms/list_view.h"
#include "platform/forms/tree_view.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/form_set.h"
#include "platform/forms/frame.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"
#include "platform/forms/option_button.h"
#include "platform/forms/text_box.h"
#include "platform/forms/user_form.h"
#include "platform/vb/return_holders.h"

namespace sample {

/// What the sample forms share: the log and the actions a test wants their handlers to run.
struct State {
    // Both frmSample and frmInner append here, so the order of lines shows how the events of the
    // two forms interleave.
    std::vector<std::string> log;
    // May be left empty; the handlers test each action before they call it.
    std::function<void()> onOk;
    std::function<void()> onInnerClick;
    std::function<void(const std::string&)> onTextChange;
    // Read by QueryClose, where it counts just for close mode 0.
    bool cancelUserClose = false;
    /// A key code the text box's KeyDown handler swallows (sets to 0).
    int16_t swallowKey = 0;
};

using forms::ControlKind;

// Covers three ways of grouping option buttons: OptA and OptB share the name "mode", OptC stands
// alone on the form, and OptD and OptE are joined by Frame1 without a name. The text box takes at
// most 5 characters, CmdOff starts disabled, and ATX_hold begins at 210, outside the inside width
// of 200. Tests rely on these details.
inline const forms::FormDesign& sampleDesign() {
    static const forms::FormDesign design{
        .name = "frmSample",
        .caption = "示例",
        .insideWidth = 200,
        .insideHeight = 150,
        .font = {.name = "宋体", .size = 9},
        .controls = {
            {.kind = ControlKind::TextBox, .name = "TextBox1", .left = 6, .top = 6, .width = 100, .height = 18,
             .maxLength = 5},
            {.kind = ControlKind::CommandButton, .name = "CmdOk", .left = 120, .top = 6, .width = 60, .height = 24,
             .caption = "确定", .font = forms::Font{.name = "宋体", .size = 10.5}},
            {.kind = ControlKind::CheckBox, .name = "Check1", .left = 6, .top = 30, .width = 60, .height = 18,
             .caption = "勾选"},
            {.kind = ControlKind::OptionButton, .name = "OptA", .left = 6, .top = 50, .width = 40, .height = 18,
             .groupName = "mode"},
            {.kind = ControlKind::OptionButton, .name = "OptB", .left = 50, .top = 50, .width = 40, .height = 18,
             .groupName = "mode"},
            {.kind = ControlKind::OptionButton, .name = "OptC", .left = 100, .top = 50, .width = 40, .height = 18},
            {.kind = ControlKind::Frame, .name = "Frame1", .left = 6, .top = 70, .width = 180, .height = 40,
             .caption = "框"},
            {.kind = ControlKind::OptionButton, .name = "OptD", .left = 6, .top = 12, .width = 40, .height = 18,
             .container = "Frame1"},
            {.kind = ControlKind::OptionButton, .name = "OptE", .left = 50, .top = 12, .width = 40, .height = 18,
             .container = "Frame1"},
            {.kind = ControlKind::Label, .name = "ATX_hold", .left = 210, .top = 0, .width = 30, .height = 18,
             .caption = "null", .foreColor = 0x8000000F},
            {.kind = ControlKind::CommandButton, .name = "CmdOff", .left = 6, .top = 120, .width = 60, .height = 24,
             .caption = "停用", .enabled = false},
        }};
    return design;
}

// Turns its events into log lines in the order they arrive, and lets a test step in through the
// actions and switches of State.
class frmSample : public forms::UserForm {
public:
    frmSample() : UserForm(sampleDesign()) {
        // Events not listed here leave no line. OptA has just Click and OptB just Change, so
        // switching from OptB to OptA logs "OptB_Change off" and then "OptA_Click".
        bindEvents<frmSample>({
            {"UserForm", "Initialize", &frmSample::UserForm_Initialize},
            {"UserForm", "Activate", &frmSample::UserForm_Activate},
            {"UserForm", "QueryClose", &frmSample::UserForm_QueryClose},
            {"UserForm", "Terminate", &frmSample::UserForm_Terminate},
            {"TextBox1", "Change", &frmSample::TextBox1_Change},
            {"TextBox1", "KeyDown", &frmSample::TextBox1_KeyDown},
            {"CmdOk", "Click", &frmSample::CmdOk_Click},
            {"Check1", "Click", &frmSample::Check1_Click},
            {"OptA", "Click", &frmSample::OptA_Click},
            {"OptB", "Change", &frmSample::OptB_Change},
        });
    }

    // Looked up on each call and not stored. The owner has to be a State, as the type is fixed
    // here.
    State& state() { return formSet()->owner<State>(); }
    void log(const std::string& line) { state().log.push_back(line); }

    void UserForm_Initialize() {
        log("Initialize");
        // Replaces the design's caption "null", so a test can tell from the label that Initialize
        // has run.
        label("ATX_hold").setCaption("initialised");
    }
    void UserForm_Activate() { log("Activate"); }
    // Cancel is passed by reference, and setting it to 1 asks for the form to stay open. Other
    // close modes are logged but not cancelled, whatever the switch says.
    void UserForm_QueryClose(int16_t& Cancel, int16_t CloseMode) {
        log("QueryClose " + std::to_string(CloseMode));
        if (CloseMode == 0 && state().cancelUserClose) Cancel = 1;
    }
    void UserForm_Terminate() { log("Terminate"); }
    void TextBox1_Change() {
        // Copied once, so the log line and the action get the same text even if the action alters
        // the box.
        const std::string text = textBox("TextBox1").Text();
        log("Change " + text);
        if (state().onTextChange) state().onTextChange(text);
    }
    void TextBox1_KeyDown(vb::ReturnInteger& KeyCode, int16_t Shift) {
        // Logged before the key may be swallowed, so the line shows the code that arrived and not
        // the 0 put in its place.
        log("KeyDown " + std::to_string(KeyCode.Value()) + " " + std::to_string(Shift));
        // With the default swallowKey of 0 this has no effect, since it could just replace 0 by 0.
        if (KeyCode.Value() == state().swallowKey) KeyCode.setValue(0);
    }
    // The two lines bracket the action, so whatever it logs stands between them. If the action
    // throws, the "ends" line is missing.
    void CmdOk_Click() {
        log("CmdOk_Click begins");
        if (state().onOk) state().onOk();
        log("CmdOk_Click ends");
    }
    // Reads the value inside the handler, so the line shows the state the box has when Click
    // arrives.
    void Check1_Click() { log(std::string("Check1_Click ") + (checkBox("Check1").Value() ? "on" : "off")); }
    void OptA_Click() { log("OptA_Click"); }
    void OptB_Change() { log(std::string("OptB_Change ") + (optionButton("OptB").Value() ? "on" : "off")); }
};

// A form with a single button, small enough to be opened from an action of the other form.
inline const forms::FormDesign& innerDesign() {
    static const forms::FormDesign design{
        .name = "frmInner",
        .caption = "内",
        .insideWidth = 100,
        .insideHeight = 40,
        .controls = {
            {.kind = ControlKind::CommandButton, .name = "CmdGo", .left = 0, .top = 0, .width = 50, .height = 20},
        }};
    return design;
}

// Marks its Activate and Terminate lines with "Inner", so they can't be mistaken for those of
// frmSample in the shared log.
class frmInner : public forms::UserForm {
public:
    frmInner() : UserForm(innerDesign()) {
        bindEvents<frmInner>({
            {"UserForm", "Activate", &frmInner::UserForm_Activate},
            {"UserForm", "Terminate", &frmInner::UserForm_Terminate},
            {"CmdGo", "Click", &frmInner::CmdGo_Click},
        });
    }
    State& state() { return formSet()->owner<State>(); }
    void UserForm_Activate() { state().log.push_back("Inner Activate"); }
    void UserForm_Terminate() { state().log.push_back("Inner Terminate"); }
    // Brackets its action in the same way as CmdOk_Click, which makes nested calls readable from
    // the log.
    void CmdGo_Click() {
        state().log.push_back("CmdGo_Click begins");
        if (state().onInnerClick) state().onInnerClick();
        state().log.push_back("CmdGo_Click ends");
    }
};

// The settings choose the behaviour under test: multiSelect 2 gives ListBox1 extended selection,
// and boundColumn 0 makes the value of ListBox2 its row index. The sizes matter as well, because
// the scrolling tests work out from them how many rows fit; a new height or width changes their
// expected numbers.
inline const forms::FormDesign& listsDesign() {
    static const forms::FormDesign design{
        .name = "frmLists",
        .caption = "列表",
        .insideWidth = 400,
        .insideHeight = 300,
        .controls = {
            {.kind = ControlKind::ListBox, .name = "ListBox1", .left = 0, .top = 0, .width = 80, .height = 100,
             .multiSelect = 2},
            {.kind = ControlKind::ListBox, .name = "ListBox2", .left = 90, .top = 0, .width = 30, .height = 100,
             .boundColumn = 0},
            {.kind = ControlKind::ComboBox, .name = "ComboBox1", .left = 130, .top = 0, .width = 40, .height = 18,
             .style = 2},
            {.kind = ControlKind::ListView, .name = "ListView1", .left = 0, .top = 110, .width = 200, .height = 100,
             .view = 3, .labelEdit = 1},
            {.kind = ControlKind::TreeView, .name = "TreeView1", .left = 210, .top = 110, .width = 120, .height = 150},
            {.kind = ControlKind::DTPicker, .name = "DTPicker1", .left = 200, .top = 0, .width = 102, .height = 20},
        }};
    return design;
}

/// Every event of its lists goes into the log.
class frmLists : public forms::UserForm {
public:
    // Lists start empty, as the design gives no rows; each test fixture fills the ones it needs.
    frmLists() : UserForm(listsDesign()) {
        bindEvents<frmLists>({
            {"ListBox1", "Change", &frmLists::ListBox1_Change},
            {"ListBox1", "Click", &frmLists::ListBox1_Click},
            {"ListBox2", "Change", &frmLists::ListBox2_Change},
            {"ListBox2", "Click", &frmLists::ListBox2_Click},
            {"ComboBox1", "Change", &frmLists::ComboBox1_Change},
            {"ComboBox1", "Click", &frmLists::ComboBox1_Click},
            {"ListView1", "ItemClick", &frmLists::ListView1_ItemClick},
            {"ListView1", "Click", &frmLists::ListView1_Click},
            {"TreeView1", "NodeClick", &frmLists::TreeView1_NodeClick},
            {"TreeView1", "Click", &frmLists::TreeView1_Click},
            {"TreeView1", "Expand", &frmLists::TreeView1_Expand},
            {"DTPicker1", "Change", &frmLists::DTPicker1_Change},
            {"DTPicker1", "DropDown", &frmLists::DTPicker1_DropDown},
            {"DTPicker1", "CloseUp", &frmLists::DTPicker1_CloseUp},
            {"DTPicker1", "KeyDown", &frmLists::DTPicker1_KeyDown},
        });
    }

    // Public so that tests can read it and clear it between steps.
    std::vector<std::string> log;

    // Adds no row number, so selecting two more rows shows up as two equal lines.
    void ListBox1_Change() { log.push_back("ListBox1_Change"); }
    void ListBox1_Click() { log.push_back("ListBox1_Click"); }
    // Writes the current row as it is during the event. A move to row 1 gives "ListBox2_Change 1",
    // which shows that the index is updated before Change is raised.
    void ListBox2_Change() { log.push_back("ListBox2_Change " + std::to_string(listBox("ListBox2").ListIndex())); }
    void ListBox2_Click() { log.push_back("ListBox2_Click"); }
    void ComboBox1_Change() { log.push_back("ComboBox1_Change " + comboBox("ComboBox1").Text()); }
    void ComboBox1_Click() { log.push_back("ComboBox1_Click"); }
    void ListView1_ItemClick(forms::ListItem& Item) { log.push_back("ItemClick " + Item.Text()); }
    // The event brings no item, so the selected one is asked for. With no selection the pointer is
    // null and "none" is written.
    void ListView1_Click() {
        forms::ListItem* item = listView("ListView1").SelectedItem();
        log.push_back("ListView1_Click " + (item ? item->Text() : std::string("none")));
    }
    // Logs the full path, which tells apart nodes that have the same text under different parents.
    void TreeView1_NodeClick(forms::Node& Node) { log.push_back("NodeClick " + Node.FullPath()); }
    void TreeView1_Click() { log.push_back("TreeView1_Click"); }
    void TreeView1_Expand(forms::Node& Node) { log.push_back("Expand " + Node.Text()); }
    void DTPicker1_Change() { log.push_back("DTPicker1_Change"); }
    void DTPicker1_DropDown() { log.push_back("DTPicker1_DropDown"); }
    void DTPicker1_CloseUp() { log.push_back("DTPicker1_CloseUp"); }
    // The shift state is left unnamed because it isn't logged; the key code is not altered.
    void DTPicker1_KeyDown(vb::ReturnInteger& KeyCode, int16_t) {
        log.push_back("DTPicker1_KeyDown " + std::to_string(KeyCode.Value()));
    }
};

} // namespace sample
