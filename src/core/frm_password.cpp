#include "core/frm_password.h"

#include "core/library.h"
#include "platform/forms/label.h"
#include "platform/forms/text_box.h"
#include "platform/vb/interaction.h"
#include "platform/vb/return_holders.h"

namespace {

constexpr int16_t kEnter = 13;
constexpr int kMaxTries = 3;

} // namespace

frmPassword::frmPassword() : UserForm(frmPasswordDesign()) {
    bindEvents<frmPassword>({
        {"TextBox1", "KeyDown", &frmPassword::TextBox1_KeyDown},
    });
}

// The passwords are kept only as salted hashes: the typed text is handed to the settings to
// verify and is never compared, kept or shown anywhere else.
void frmPassword::TextBox1_KeyDown(vb::ReturnInteger& KeyCode, int16_t) {
    forms::TextBox& box = textBox("TextBox1");
    if (KeyCode.Value() != kEnter || box.Text().empty()) return;
    if (tries_ == kMaxTries) {
        vb::MsgBox("您已尝试三次错误！", vb::mb::OKOnly, "提示");
        unloadMe();
        return;
    }
    const store::Settings& settings = core::Library::current().settings();
    if (!settings.verifyAdminPassword(box.Text())) {
        vb::MsgBox("密码不符,请重新输入!", vb::mb::OKOnly, "提示");
        ++tries_;
        return;
    }
    tries_ = 0;
    label("sPwd").setCaption(settings.successMarker);
    box.setText("");
    Hide();
}
