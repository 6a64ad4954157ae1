#pragma once
// A template workbook ready for the designer: the parameter, company and one voucher sheet, a
// macro project with the template's module and event routing, access to the project trusted,
// and one administrator password. `design` opens the designer and lets a test act on it as
// the administrator would, then closes it. Header-only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/form_openers.h"
#include "designer/frm_model.h"
#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/option_button.h"
#include "platform/forms/text_box.h"
#include "platform/host/field.h"
#include "platform/host/ole_object.h"
#include "platform/host/ole_objects.h"
#include "platform/host/worksheet.h"
#include "platform/macro/code_module.h"
#include "platform/macro/event_router.h"
#include "platform/macro/vb_component.h"
#include "platform/macro/vb_project.h"
#include "platform/macro/workbook_macros.h"
#include "platform/store/settings.h"
#include "support/addin_fixture.h"
#include "template/template_module.h"

namespace qxtest {

inline constexpr const char* kVoucher = "电汇凭证";

struct DesignerFixture {
    AddinFixture f{{"参数管理", "单位基本信息", kVoucher}};
    std::shared_ptr<macro::VBProject> project = macro::attachProject(*f.host.book);
    macro::EventRouter router{*f.host.app};

    DesignerFixture() {
        project->addStandardModule(voucher_template::kModuleName, voucher_template::standardModuleText());
        f.host.app->setTrustVBProjectAccess(true);
        store::addAdminPassword(f.library.settings(), "Secret7", store::AdminPasswords::Add,
                                store::HashCost::Minimum);
        f.host.sheet(kVoucher).Activate();
    }

    host::Worksheet& sheet() const { return f.host.active(); }
    /// The active sheet's code module, read as the platform reads it.
    macro::CodeModule& code() const { return project->documentModule(sheet().CodeName())->code(); }
    frmModel& designer() const { return core::form<frmModel>(); }
    std::shared_ptr<host::OLEObject> field(const std::string& name) const { return sheet().OLEObjects().find(name); }
    /// The names of the sheet's embedded objects in stacking order.
    std::vector<std::string> fieldNames() const {
        std::vector<std::string> names;
        for (const auto& o : sheet().OLEObjects().items()) names.push_back(o->Name());
        return names;
    }

    /// Shows the designer modally; `act` runs on it as the administrator, then it is closed.
    void design(const std::function<void(frmModel&)>& act) {
        f.user.onModal("frmModel", [this, act] {
            act(designer());
            if (f.library.forms().isLoaded<frmModel>() && designer().Visible()) designer().userClose();
        });
        designer().Show(forms::ShowMode::Modal);
    }

    // What the administrator does on the panel (the form must be expanded for most of it).
    static void tick(frmModel& m, const std::string& box) { m.checkBox(box).userClick(); }
    static void pick(frmModel& m, const std::string& list, const std::string& item) { m.comboBox(list).userPick(item); }
    static void type(frmModel& m, const std::string& box, const std::string& text) { m.textBox(box).userType(text); }
    static void expand(frmModel& m) { m.commandButton("CmdTxb").userClick(); }
    /// Presses "新增", answering its confirmation with `answer`.
    void add(frmModel& m, vb::MsgResult answer = vb::MsgResult::Yes) {
        f.user.answerMsgBox(answer);
        m.commandButton("CmdAdd").userClick();
    }
    void addWithoutConfirmation(frmModel& m) { m.commandButton("CmdAdd").userClick(); }
};

/// An input field placed on the voucher sheet before the designer runs.
inline std::shared_ptr<host::OLEObject> existingField(host::Worksheet& sheet, const std::string& name,
                                                      double top = 10) {
    auto o = sheet.OLEObjects().Add("Forms.TextBox.1", 10, top, 40, 15);
    o->setName(name);
    return o;
}

} // namespace qxtest
