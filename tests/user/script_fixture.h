#pragma once
// The ground of the scripted user's tests: a host with two sheets and a few fields, a small
// test form (with an inner form it can open modally) whose handlers raise every kind of dialog,
// a sink for the sheet's control events and a runner of macros by name, each of which can be
// told to do something; and a helper that runs a script text with a scripted user.

#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/dt_picker.h"
#include "platform/forms/form_set.h"
#include "platform/forms/list_box.h"
#include "platform/forms/text_box.h"
#include "platform/forms/tree_view.h"
#include "platform/forms/user_form.h"
#include "platform/host/application.h"
#include "platform/host/control_events.h"
#include "platform/host/dialogs.h"
#include "platform/host/worksheet.h"
#include "platform/vb/error.h"
#include "platform/vb/interaction.h"
#include "platform/vb/return_holders.h"
#include "platform/vb/user.h"
#include "support/host_builder.h"
#include "support/voucher_builder.h"
#include "user/script.h"
#include "user/scripted_user.h"
#include "user/stage.h"
#include "user/transcript.h"

namespace usertest {

using forms::ControlKind;

/// What the test forms share with the test: the host, and the log of what their handlers saw.
struct FormState {
    host::Application* app = nullptr;
    std::vector<std::string> log;
};

inline const forms::FormDesign& testFormDesign() {
    static const forms::FormDesign design{
        .name = "frmTest",
        .caption = "测试",
        .insideWidth = 300,
        .insideHeight = 200,
        .controls = {
            {.kind = ControlKind::TextBox, .name = "txtName", .left = 6, .top = 6, .width = 100, .height = 18},
            {.kind = ControlKind::CheckBox, .name = "chkAll", .left = 6, .top = 30, .width = 60, .height = 18},
            {.kind = ControlKind::ComboBox, .name = "cboBank", .left = 6, .top = 54, .width = 100, .height = 18,
             .style = 2},
            {.kind = ControlKind::ListBox, .name = "lstRows", .left = 6, .top = 78, .width = 100, .height = 60,
             .multiSelect = 2},
            {.kind = ControlKind::TreeView, .name = "tvwList", .left = 120, .top = 78, .width = 100, .height = 60},
            {.kind = ControlKind::DTPicker, .name = "dtpDate", .left = 120, .top = 6, .width = 100, .height = 18},
            {.kind = ControlKind::CommandButton, .name = "CmdAsk", .left = 230, .top = 6, .width = 60, .height = 20},
            {.kind = ControlKind::CommandButton, .name = "CmdInput", .left = 230, .top = 30, .width = 60, .height = 20},
            {.kind = ControlKind::CommandButton, .name = "CmdHostInput", .left = 230, .top = 54, .width = 60, .height = 20},
            {.kind = ControlKind::CommandButton, .name = "CmdFile", .left = 230, .top = 78, .width = 60, .height = 20},
            {.kind = ControlKind::CommandButton, .name = "CmdPrint", .left = 230, .top = 102, .width = 60, .height = 20},
            {.kind = ControlKind::CommandButton, .name = "CmdInner", .left = 230, .top = 126, .width = 60, .height = 20},
            {.kind = ControlKind::CommandButton, .name = "CmdOk", .left = 230, .top = 150, .width = 60, .height = 20},
            {.kind = ControlKind::CommandButton, .name = "CmdOff", .left = 230, .top = 174, .width = 60, .height = 20,
             .enabled = false},
        }};
    return design;
}

class frmTest : public forms::UserForm {
public:
    frmTest() : UserForm(testFormDesign()) {
        bindEvents<frmTest>({
            {"UserForm", "Initialize", &frmTest::UserForm_Initialize},
            {"UserForm", "Click", &frmTest::UserForm_Click},
            {"txtName", "Change", &frmTest::txtName_Change},
            {"txtName", "KeyDown", &frmTest::txtName_KeyDown},
            {"chkAll", "Click", &frmTest::chkAll_Click},
            {"cboBank", "Change", &frmTest::cboBank_Change},
            {"lstRows", "Change", &frmTest::lstRows_Change},
            {"tvwList", "NodeClick", &frmTest::tvwList_NodeClick},
            {"dtpDate", "Change", &frmTest::dtpDate_Change},
            {"dtpDate", "DropDown", &frmTest::dtpDate_DropDown},
            {"dtpDate", "CloseUp", &frmTest::dtpDate_CloseUp},
            {"CmdAsk", "Click", &frmTest::CmdAsk_Click},
            {"CmdAsk", "MouseMove", &frmTest::CmdAsk_MouseMove},
            {"CmdInput", "Click", &frmTest::CmdInput_Click},
            {"CmdHostInput", "Click", &frmTest::CmdHostInput_Click},
            {"CmdFile", "Click", &frmTest::CmdFile_Click},
            {"CmdPrint", "Click", &frmTest::CmdPrint_Click},
            {"CmdInner", "Click", &frmTest::CmdInner_Click},
            {"CmdOk", "Click", &frmTest::CmdOk_Click},
        });
    }

    FormState& state() { return formSet()->owner<FormState>(); }
    void log(const std::string& line) { state().log.push_back(line); }

    void UserForm_Initialize() {
        for (const char* bank : {"工商银行", "农业银行", "建设银行"}) comboBox("cboBank").AddItem(bank);
        for (const char* row : {"甲", "乙", "丙", "丁"}) listBox("lstRows").AddItem(row);
        auto& nodes = treeView("tvwList").Nodes();
        nodes.Add({}, std::nullopt, "k1", "常用");
        nodes.Add(vb::Variant(std::string("k1")), 4, "k2", "摘要");
    }
    void UserForm_Click() { log("form click"); }
    void txtName_Change() { log("txtName " + textBox("txtName").Text()); }
    void txtName_KeyDown(vb::ReturnInteger& KeyCode, int16_t Shift) {
        log("txtName key " + std::to_string(KeyCode.Value()) + " " + std::to_string(Shift));
    }
    void chkAll_Click() { log(std::string("chkAll ") + (checkBox("chkAll").Value() ? "on" : "off")); }
    void cboBank_Change() { log("cboBank " + comboBox("cboBank").Text()); }
    void lstRows_Change() {
        std::string rows;
        for (int32_t i = 0; i < listBox("lstRows").ListCount(); ++i)
            if (listBox("lstRows").Selected(i)) rows += listBox("lstRows").List(i);
        log("lstRows " + rows);
    }
    void tvwList_NodeClick(forms::Node& node) { log("tvwList " + node.Text()); }
    void dtpDate_Change() {
        const forms::DTPicker& d = dtPicker("dtpDate");
        log("dtpDate " + std::to_string(d.Year()) + "-" + (d.Month() < 10 ? "0" : "") + std::to_string(d.Month()) +
            "-" + (d.Day() < 10 ? "0" : "") + std::to_string(d.Day()));
    }
    void dtpDate_DropDown() { log("dtpDate open"); }
    void dtpDate_CloseUp() { log("dtpDate closed"); }
    void CmdAsk_Click() {
        vb::MsgResult r = vb::MsgBox("保存吗？", vb::mb::YesNo + vb::mb::Question, "QXR");
        log(std::string("asked ") + (r == vb::MsgResult::Yes ? "Yes" : "No"));
    }
    void CmdAsk_MouseMove(int16_t, int16_t, float, float) { log("mouse over CmdAsk"); }
    void CmdInput_Click() { log("input " + vb::InputBox("金额", "输入", "0")); }
    void CmdHostInput_Click() {
        vb::Variant v = state().app->InputBox("名称", "输入");
        log(v.type() == vb::VarType::Boolean ? "host input False" : "host input " + v.toString());
    }
    void CmdFile_Click() {
        vb::Variant v = state().app->GetOpenFilename("图片 (*.jpg),*.jpg", 1, "选择凭证影像");
        log(v.type() == vb::VarType::Boolean ? "file False" : "file " + v.toString());
    }
    void CmdPrint_Click() { log(state().app->Dialogs(host::DialogPrint)->Show() ? "printed" : "not printed"); }
    void CmdInner_Click();
    void CmdOk_Click() {
        log("ok");
        unloadMe();
    }
};

inline const forms::FormDesign& innerFormDesign() {
    static const forms::FormDesign design{
        .name = "frmInner",
        .caption = "内",
        .insideWidth = 100,
        .insideHeight = 40,
        .controls = {
            {.kind = ControlKind::CommandButton, .name = "CmdBack", .left = 0, .top = 0, .width = 50, .height = 20},
        }};
    return design;
}

class frmInner : public forms::UserForm {
public:
    frmInner() : UserForm(innerFormDesign()) { bindEvents<frmInner>({{"CmdBack", "Click", &frmInner::CmdBack_Click}}); }
    void CmdBack_Click() { Hide(); }
};

inline void frmTest::CmdInner_Click() {
    formSet()->get<frmInner>().Show(forms::ShowMode::Modal);
    log("inner closed");
}

/// Logs every control event of the sheets and runs what the test hung on "control_event".
class SheetEvents : public host::ControlEvents {
public:
    std::vector<std::string> log;
    std::map<std::string, std::function<void()>> on;

    void raise(host::Worksheet&, const std::string& control, const std::string& event,
               const std::vector<vb::Variant*>& args) override {
        std::string entry = control + "_" + event;
        if (event == "KeyDown")
            entry += " " + std::to_string(std::static_pointer_cast<vb::ReturnInteger>(args[0]->toObject())->Value()) +
                     " " + args[1]->toString();
        log.push_back(entry);
        if (auto it = on.find(control + "_" + event); it != on.end()) it->second();
    }
    void runOnAction(host::Worksheet&, const std::string& macro) override {
        log.push_back("OnAction " + macro);
        if (auto it = on.find(macro); it != on.end()) it->second();
    }
};

struct ScriptFixture {
    ScriptFixture() : host(qxtest::makeHost({"电汇凭证", "说明"})), stage(*host.app) {
        forms.setOwner(formState);
        formState.app = host.app.get();
        stage.addForms(forms);
        host::Worksheet& sheet = host.sheet("电汇凭证");
        qxtest::addField(sheet, {.name = "付款人全称_fkrmc_1", .left = 10});
        qxtest::addField(sheet, {.name = "日_Xri_1", .left = 100});
        qxtest::addField(sheet, {.name = "隐藏_Xri_2", .left = 200, .visible = false});
        host.app->setControlEvents(&events);
        host.app->setMacroRunner([this](const std::string& name) {
            auto it = macros.find(name);
            if (it == macros.end()) vb::raise(vb::Err::HostError, "The macro '" + name + "' cannot be found.");
            it->second();
        });
    }
    ~ScriptFixture() { host.app->setControlEvents(nullptr); }

    /// Makes a double-click on the field `field` show the test form modally.
    void dblClickShowsForm(const std::string& field) {
        events.on[field + "_DblClick"] = [this] { forms.get<frmTest>().Show(forms::ShowMode::Modal); };
    }

    /// Parses and runs `text` with a scripted user at the keyboard.
    void run(const std::string& text, user::Strictness strictness = user::Strictness::AcknowledgeOkOnly) {
        user::Script script = user::parseScript(text, "test.txt");
        user::ScriptedUser person(script, stage, transcript, strictness);
        vb::UserScope scope(person);
        person.run();
    }

    /// The transcript so far, one entry a line.
    std::vector<std::string> transcriptLines() const {
        std::vector<std::string> lines;
        std::istringstream in(out.str());
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    qxtest::TestHost host;
    FormState formState;
    forms::FormSet forms;
    SheetEvents events;
    std::map<std::string, std::function<void()>> macros;
    user::Stage stage;
    std::ostringstream out;
    user::Transcript transcript{out};
};

} // namespace usertest
