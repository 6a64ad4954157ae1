// Every form of the add-in drawn as a person meets it: each time a modal form comes up in a
// walk through the voucher's assistants and the designer's toolbar, every shown form is drawn
// into the build folder (forms-drawn/, to look at), and no caption of a label, button, check
// box, option button or frame a person can see lies outside its control or the frame it sits in.

#include <gtest/gtest.h>

#include "core/frm_welcome.h"

#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "platform/forms/check_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/frame.h"
#include "platform/forms/form_set.h"
#include "platform/forms/label.h"
#include "platform/forms/option_button.h"
#include "platform/forms/user_form.h"
#include "platform/host/text_layout.h"
#include "platform/print/control_look.h"
#include "platform/print/form_snapshot.h"
#include "platform/vb/native_stack.h"
#include "support/designer_session.h"
#include "support/temp_folder.h"
#include "user/script.h"
#include "user/scripted_user.h"
#include "user/session.h"
#include "user/stage.h"
#include "user/transcript.h"

namespace {

namespace fs = std::filesystem;

/// The scripted person, who draws the shown forms whenever a modal form or a message box comes
/// up.
class DrawingUser : public user::ScriptedUser {
public:
    DrawingUser(const user::Script& script, user::Stage& stage, user::Transcript& transcript, fs::path folder)
        : ScriptedUser(script, stage, transcript, user::Strictness::AcknowledgeOkOnly),
          stage_(stage),
          folder_(std::move(folder)) {}

    void modalLoop(const std::string& formName, const std::function<bool()>& stillShown) override {
        drawShown(formName);
        ScriptedUser::modalLoop(formName, stillShown);
    }

    // A message box comes up over the forms as they stand, the designer's panel open.
    vb::MsgResult msgBox(const vb::MsgBoxRequest& request) override {
        drawShown("message");
        return ScriptedUser::msgBox(request);
    }

    void drawShown(const std::string& occasion) {
        ++step_;
        for (forms::FormSet* set : stage_.formSets())
            for (const forms::UserForm* form : set->loaded()) {
                if (!form->Visible()) continue;
                drawn.insert(form->Name());
                char name[128];
                std::snprintf(name, sizeof name, "%02d-%s-%s.png", step_, occasion.c_str(), form->Name().c_str());
                print::snapshotForm(*form, folder_ / name);
                checkCaptions(*form);
            }
    }

    std::set<std::string> drawn;
    std::vector<std::string> misplaced;

private:
    /// Each line wholly within the control, and within the inside of every frame around it.
    void check(const forms::Control& c, const print::TextLook& look, double size) {
        for (const print::PlacedLine& line : look.lines) {
            if (line.text.empty()) continue;
            const double right = line.left + host::textWidth(line.text, size);
            bool clipped = line.left < -0.01 || right > c.Width() + 0.01 || line.top < -0.01 ||
                           line.top + size > c.Height() + 0.01;
            const double x = c.clientLeft() + line.left, y = c.clientTop() + line.top;
            for (const forms::Frame* f = c.container(); f; f = f->container()) {
                const double l = f->clientLeft() + f->insideLeft(), t = f->clientTop() + f->insideTop();
                clipped = clipped || x < l - 0.01 || x + (right - line.left) > l + f->InsideWidth() + 0.01 ||
                          y < t - 0.01 || y + size > t + f->InsideHeight() + 0.01;
            }
            if (clipped) misplaced.push_back(c.form().Name() + "." + c.Name() + " \"" + line.text + "\"");
        }
    }

    /// Whether a later control of the form covers `c` whole, as a value holder under a list is.
    static bool covered(const forms::UserForm& form, const forms::Control& c) {
        bool later = false;
        for (const auto& o : form.controls()) {
            if (o.get() == &c) {
                later = true;
                continue;
            }
            const bool opaque = o->kind() == forms::ControlKind::ListView || o->kind() == forms::ControlKind::TreeView ||
                                o->kind() == forms::ControlKind::ListBox;
            if (later && opaque && o->Visible() && o->clientLeft() <= c.clientLeft() && o->clientTop() <= c.clientTop() &&
                o->clientLeft() + o->Width() >= c.clientLeft() + c.Width() &&
                o->clientTop() + o->Height() >= c.clientTop() + c.Height())
                return true;
        }
        return false;
    }

    void checkCaptions(const forms::UserForm& form) {
        for (const auto& c : form.controls()) {
            // What a person cannot see cannot look misplaced: hidden, parked outside the form,
            // or under a list.
            const bool outside = c->clientLeft() >= form.InsideWidth() || c->clientTop() >= form.InsideHeight() ||
                                 c->clientLeft() + c->Width() <= 0 || c->clientTop() + c->Height() <= 0;
            if (!c->Visible() || outside || covered(form, *c))
                continue;
            if (c->kind() == forms::ControlKind::Label) {
                const auto& l = static_cast<const forms::Label&>(*c);
                // A value holder's caption in the form's own colour shows nothing.
                if (l.BackStyle() == 0 && l.ForeColor() == form.BackColor()) continue;
                check(l, print::labelCaption(l), l.Font().size);
            } else if (c->kind() == forms::ControlKind::CommandButton) {
                const auto& b = static_cast<const forms::CommandButton&>(*c);
                check(b, print::buttonCaption(b), b.Font().size);
            } else if (c->kind() == forms::ControlKind::CheckBox) {
                const auto& b = static_cast<const forms::CheckBox&>(*c);
                check(b, print::choiceLook(b).caption, b.Font().size);
            } else if (c->kind() == forms::ControlKind::OptionButton) {
                const auto& o = static_cast<const forms::OptionButton&>(*c);
                check(o, print::choiceLook(o).caption, o.Font().size);
            } else if (c->kind() == forms::ControlKind::Frame) {
                const auto& f = static_cast<const forms::Frame&>(*c);
                // The caption stays clear of the edge's corners: within the room the look gives it.
                const print::TextLook caption = print::frameLook(f).caption;
                for (const auto& line : caption.lines)
                    if (line.left + host::textWidth(line.text, f.Font().size) > caption.clip.right() + 0.01)
                        misplaced.push_back(f.form().Name() + "." + f.Name() + " \"" + line.text + "\"");
                check(f, caption, f.Font().size);
            }
        }
    }

    user::Stage& stage_;
    fs::path folder_;
    int step_ = 0;
};

// The assistants on the demo voucher, then the designer's whole toolbar on the starter template.
std::string walk() {
    const std::string voucher = (fs::path(QX_SOURCE_DIR) / "examples" / "voucher.json").string();
    return "open \"" + voucher + R"("
activate 电汇凭证
dblclick 日_Xri_1
in frmCalendar dropdown DTPicker1
in frmCalendar pick DTPicker1 2026-12-26
dblclick 付款人全称_fkrmc_1
in frmAccount select ListView1 2
dblclick 付款行名称_fkhmc_1
in frmBank close
dblclick 小写金额_xxje_1
in frmMoney type TextBox1 1234.5
in frmMoney key TextBox1 Enter
dblclick 用途_list_1
in frmTreeView select TreeView1 用途\货款
in frmTreeView dblclick TreeView1
new-template
activate 电汇凭证
menu 界面设计
in frmPassword type TextBox1 Secret7
in frmPassword key TextBox1 Enter
in frmModel click CmdTxb
in frmModel check Xnian
in frmModel check fkrmc
in frmModel check xxje
in frmModel type TextBox1 用途
in frmModel click CmdAdd
answer Yes
in frmModel click CmdVoucher
in frmDirectory close
in frmModel click CmdTxb
in frmModel click CmdDel
in frmDeltextbox close
in frmModel click CmdAdjust
in frmAdjust click CommandMore
in frmAdjust select ListBox1 1
in frmAdjust click CommandButton10
in frmInputinit close
in frmAdjust close
in frmModel click CmdPage
in frmPagesetup close
in frmModel close
)";
}

TEST(FormsDrawn, EveryFormShowsItsCaptionsWithinTheirControls) {
    const fs::path folder = fs::path(QX_BINARY_DIR) / "forms-drawn";
    fs::remove_all(folder);
    fs::create_directories(folder);
    qxtest::TempFolder tmp;

    user::Session session(qxtest::designerSettings(tmp.path() / "printouts"));
    qxtest::buildStarterOnNewTemplate(session);
    std::ostringstream out;
    user::Transcript transcript(out);
    const user::Script script = user::parseScript(walk(), "walk");
    std::set<std::string> drawn;
    std::vector<std::string> misplaced;
    vb::runWithStack(vb::kSessionStackBytes, [&] {
        DrawingUser person(script, session.stage(), transcript, folder);
        vb::UserScope atTheKeyboard(person);
        // The welcome form shows without waiting when the demo workbook opens.
        ASSERT_NO_THROW(person.run()) << out.str();
        drawn = person.drawn;
        misplaced = person.misplaced;
    });
    EXPECT_EQ(drawn.size(), 12u) << "every form but the welcome form, which goes before anything waits";
    EXPECT_TRUE(misplaced.empty()) << testing::PrintToString(misplaced);

    // The welcome form as the workbook shows it on opening: the start picture at the top left.
    frmWelcome welcome;
    print::snapshotForm(welcome, folder / "00-open-frmWelcome.png");
    const auto picture = print::formPicture(welcome);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->place.left, 0);
    EXPECT_EQ(picture->place.top, 0);
}

} // namespace
