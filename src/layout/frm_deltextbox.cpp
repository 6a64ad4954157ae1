#include "layout/frm_deltextbox.h"

#include <string>
#include <vector>

#include "assistants/picture_buttons.h"
#include "core/qxr_share.h"
#include "layout/delete_field.h"
#include "layout/adjust_field_looks.h"
#include "platform/forms/list_box.h"
#include "platform/host/application.h"
#include "platform/host/ole_object.h"
#include "platform/host/ole_objects.h"
#include "platform/host/worksheet.h"
#include "platform/vb/conversions.h"
#include "platform/vb/error.h"
#include "platform/vb/interaction.h"
#include "platform/vb/string_functions.h"

namespace {

// Activation binds the reference; should something have released it since, the form takes it
// again rather than fail on an empty one.
host::Application& boundHost() {
    auto& app = QXRShare::xlApp();
    if (!app) QXRShare::GetApp(app);
    if (!app) vb::raise(vb::Err::ObjectNotSet);
    return *app;
}

/// Screen updating off for as long as it lives, on again also when a host call fails midway:
/// restyling field after field would flicker over the voucher picture, and a failed restyling
/// must not leave the host's screen frozen.
class ScreenPause {
public:
    explicit ScreenPause(host::Application& app) : app_(app) { app_.setScreenUpdating(false); }
    ~ScreenPause() { app_.setScreenUpdating(true); }
    ScreenPause(const ScreenPause&) = delete;
    ScreenPause& operator=(const ScreenPause&) = delete;

private:
    host::Application& app_;
};

// Rows read k + "_" + display name; the running number k is the row's key into gNames.
const std::string& nameOfRow(const std::string& rowText) {
    const auto number = static_cast<long long>(vb::Val(vb::Split(rowText, "_").front()));
    std::vector<std::string>& names = QXRShare::gNames();
    if (number < 1 || number > static_cast<long long>(names.size())) vb::raise(vb::Err::SubscriptOutOfRange);
    return names[static_cast<size_t>(number - 1)];
}

} // namespace

frmDeltextbox::frmDeltextbox() : UserForm(frmDeltextboxDesign()) {
    bindEvents<frmDeltextbox>({
        {"UserForm", "Activate", &frmDeltextbox::UserForm_Activate},
        {"UserForm", "QueryClose", &frmDeltextbox::UserForm_QueryClose},
        {"ListBox1", "Click", &frmDeltextbox::ListBox1_Click},
        {"CommandButton1", "Click", &frmDeltextbox::CommandButton1_Click},
        {"CommandButton1", "MouseMove", &frmDeltextbox::CommandButton1_MouseMove},
        {"CommandButton1", "MouseDown", &frmDeltextbox::CommandButton1_MouseDown},
        {"ListBox1", "MouseMove", &frmDeltextbox::ListBox1_MouseMove},
        {"Image1", "MouseMove", &frmDeltextbox::Image1_MouseMove},
    });
}

void frmDeltextbox::UserForm_Activate() {
    QXRShare::GetApp(QXRShare::xlApp());
    assistants::showLook(*this, "CommandButton1", assistants::Look::Normal);
    ListInit();
}

void frmDeltextbox::ListInit() {
    std::vector<std::string>& names = QXRShare::gNames();
    names.clear();
    const int16_t count = QXRShare::TxbCount();
    forms::ListBox& list = listBox("ListBox1");
    list.Clear();
    if (count == 0) return;
    for (const auto& o : QXRShare::activeSheet().OLEObjects().items()) {
        if (o->ProgId() != "Forms.TextBox.1") continue;
        names.push_back(o->Name());
        list.AddItem(std::to_string(names.size()) + "_" + QXRShare::NamePart(o->Name(), 0));
    }
}

void frmDeltextbox::ListBox1_Click() {
    forms::ListBox& list = listBox("ListBox1");
    chosen_ = list.ListIndex();
    // A list emptied or left without a current row has no field to show.
    if (chosen_ < 0) return;
    ScreenPause pause(boundHost());
    layout::showChosenField(QXRShare::activeSheet(), nameOfRow(list.Text()));
}

void frmDeltextbox::CommandButton1_Click() {
    forms::ListBox& list = listBox("ListBox1");
    if (list.ListIndex() >= 0) {
        const std::string row = list.Text();
        if (vb::MsgBox("删除【" + row + "】输入栏位！", vb::mb::YesNo + vb::mb::Question, "删除输入栏位") != vb::MsgResult::Yes)
            return;
        const layout::FieldDeletion outcome = layout::deleteInputField(boundHost(), nameOfRow(row));
        if (!outcome.deleted) {
            vb::MsgBox("【" + row + "】输入栏位未能删除：" + outcome.refusal, vb::mb::Critical, "删除输入栏位");
            // The field is still there: its row stays the chosen one.
            ListInit();
            list.setListIndex(chosen_);
            return;
        }
    }
    ListInit();
    // The row above the deleted one; after the first row nothing is chosen.
    if (chosen_ - 1 >= 0 && chosen_ - 1 < list.ListCount()) list.setListIndex(chosen_ - 1);
}

void frmDeltextbox::UserForm_QueryClose(int16_t&, int16_t) {
    {
        ScreenPause pause(boundHost());
        layout::resetFieldLooks(QXRShare::activeSheet());
    }
    QXRShare::xlApp().reset();
}

void frmDeltextbox::CommandButton1_MouseMove(int16_t, int16_t, float, float) {
    assistants::showLook(*this, "CommandButton1", assistants::Look::Hover);
}

void frmDeltextbox::CommandButton1_MouseDown(int16_t, int16_t, float, float) {
    assistants::showLook(*this, "CommandButton1", assistants::Look::Pressed);
}

void frmDeltextbox::ListBox1_MouseMove(int16_t, int16_t, float, float) {
    assistants::showLook(*this, "CommandButton1", assistants::Look::Normal);
}

void frmDeltextbox::Image1_MouseMove(int16_t, int16_t, float, float) {
    assistants::showLook(*this, "CommandButton1", assistants::Look::Normal);
}
