// The designer form: its opening state, the mode options, the count lists kept in step with
// the ticks, and the toolbar's unload-and-come-back protocol.

#include <gtest/gtest.h>

#include "core/qxr_share.h"
#include "designer/designer_fixture.h"
#include "designer/toolbar_forms.h"
#include "platform/forms/user_action_refused.h"
#include "platform/host/sheet_collection.h"

namespace {

using qxtest::DesignerFixture;

TEST(DesignerForm, OpensCollapsedInAppendModeWithEveryListReady) {
    DesignerFixture d;
    d.design([](frmModel& m) {
        // Twips are twentieths of a point: 1125 is 56.25 points, the toolbar's strip, and 8040
        // expanded is 402.
        EXPECT_DOUBLE_EQ(m.heightTwips(), 1125);
        EXPECT_EQ(m.Caption(), "【电汇凭证】界面设计");
        EXPECT_TRUE(m.commandButton("CmdTxb").Visible());
        EXPECT_FALSE(m.commandButton("CmdAdd").Visible());
        EXPECT_FALSE(m.commandButton("CmdDel").Visible());
        EXPECT_TRUE(m.optionButton("OptAdd").Value());
        EXPECT_EQ(m.optionButton("OptAdd").BackColor(), 0xFFFFC0u);
        EXPECT_EQ(m.optionButton("OptNew").BackColor(), 0x8000000Fu);
        for (int i = 1; i <= 12; ++i) {
            forms::ComboBox& list = m.comboBox("ComboBox" + std::to_string(i));
            // An assertion, since the lines below read entries 0 and 6. The list holds a blank and
            // 1 to 6, so a count's index is its value, and the blank is what an emptied count
            // shows.
            ASSERT_EQ(list.ListCount(), 7) << i;
            EXPECT_EQ(list.List(0), "");
            EXPECT_EQ(list.List(6), "6");
            EXPECT_EQ(list.Text(), "");
            EXPECT_EQ(list.Style(), forms::fmStyleDropDownList);
        }
        forms::ComboBox& places = m.comboBox("X11C");
        ASSERT_EQ(places.ListCount(), 12);
        EXPECT_EQ(places.List(0), "十亿");
        EXPECT_EQ(places.List(11), "分");
        EXPECT_EQ(m.textBox("Z16C").Text(), "16");
        // Collapsed, the panel lies outside the window: only the toolbar can be reached.
        EXPECT_THROW(m.checkBox("Xnian").userClick(), forms::UserActionRefused);
        DesignerFixture::expand(m);
        EXPECT_DOUBLE_EQ(m.heightTwips(), 8040);
        EXPECT_FALSE(m.commandButton("CmdTxb").Visible());
        EXPECT_TRUE(m.commandButton("CmdAdd").Visible());
        EXPECT_TRUE(m.commandButton("CmdDel").Visible());
        EXPECT_TRUE(m.textBox("TextBox6").unreachableReason().empty());
    });
    // Closing the designer lets go of the host reference.
    EXPECT_EQ(QXRShare::xlApp(), nullptr);
}

TEST(DesignerForm, ChoosingAModeHighlightsItAndUnchoosesTheOther) {
    DesignerFixture d;
    d.design([](frmModel& m) {
        DesignerFixture::expand(m);
        // OptAdd is chosen on opening, so OptNew comes first; the way back then shows that each
        // option loses the highlight again.
        m.optionButton("OptNew").userClick();
        EXPECT_FALSE(m.optionButton("OptAdd").Value());
        EXPECT_EQ(m.optionButton("OptNew").BackColor(), 0xFFFFC0u);
        EXPECT_EQ(m.optionButton("OptAdd").BackColor(), 0x8000000Fu);
        m.optionButton("OptAdd").userClick();
        EXPECT_FALSE(m.optionButton("OptNew").Value());
        EXPECT_EQ(m.optionButton("OptAdd").BackColor(), 0xFFFFC0u);
        EXPECT_EQ(m.optionButton("OptNew").BackColor(), 0x8000000Fu);
    });
}

// One step of a count-rule case: tick or untick a box, pick a count, or set an option text.
struct Step {
    // Tick and Untick need no value, Pick takes the list entry to choose, and Text takes the box's
    // new content, where an empty value empties it.
    enum Kind { Tick, Untick, Pick, Text } kind;
    std::string control;
    std::string value{};
};

// One row of the table: the steps run in order, then come the expected text of each named list and
// the expected state of each named box. Controls not named are not checked.
struct CountCase {
    const char* what;
    std::vector<Step> steps;
    std::vector<std::pair<std::string, std::string>> lists;
    std::vector<std::pair<std::string, bool>> ticks{};
};

TEST(DesignerForm, CountListsFollowTheTicks) {
    // The order within a row matters. A count picked before its box is ticked shows whether
    // ticking overwrites it: 3 becomes 1 for ComboBox1 but stays 3 for ComboBox2. An expected
    // empty text is the blank entry. Boxes that share a count, such as fkrmc and fkhh with
    // ComboBox3, empty it only when the last of them is unticked.
    const CountCase cases[] = {
        {"digit dates: ticking resets a count picked before",
         {{Step::Pick, "ComboBox1", "3"}, {Step::Tick, "Xnian"}},
         {{"ComboBox1", "1"}}},
        {"digit dates: unticking empties", {{Step::Tick, "Xnian"}, {Step::Untick, "Xnian"}}, {{"ComboBox1", ""}}},
        {"capital dates keep a count picked before",
         {{Step::Pick, "ComboBox2", "3"}, {Step::Tick, "Dnian"}},
         {{"ComboBox2", "3"}}},
        {"whole password: empty gets 1, unticking empties",
         {{Step::Tick, "zfmm"}, {Step::Pick, "ComboBox11", "2"}, {Step::Untick, "zfmm"}},
         {{"ComboBox11", ""}}},
        {"payer count stays while one payer box is ticked",
         {{Step::Tick, "fkrmc"}, {Step::Tick, "fkhh"}, {Step::Pick, "ComboBox3", "2"}, {Step::Untick, "fkrmc"}},
         {{"ComboBox3", "2"}}},
        {"payer count goes with the last payer box",
         {{Step::Tick, "fkrmc"}, {Step::Tick, "fkhh"}, {Step::Untick, "fkrmc"}, {Step::Untick, "fkhh"}},
         {{"ComboBox3", ""}}},
        {"payee boxes share their own count",
         {{Step::Tick, "skrzh"}, {Step::Tick, "skhmc"}, {Step::Untick, "skrzh"}},
         {{"ComboBox4", "1"}, {"ComboBox3", ""}}},
        {"gridded amount: highest place 亿 and count 1", {{Step::Tick, "X11"}}, {{"X11C", "亿"}, {"ComboBox5", "1"}}},
        {"gridded amount keeps a place picked before",
         {{Step::Pick, "X11C", "万"}, {Step::Tick, "X11"}},
         {{"X11C", "万"}, {"ComboBox5", "1"}}},
        {"gridded amount: unticking empties place and count",
         {{Step::Tick, "X11"}, {Step::Untick, "X11"}},
         {{"X11C", ""}, {"ComboBox5", ""}}},
        {"details tick the total and set both counts",
         {{Step::Tick, "mxje"}},
         {{"ComboBox7", "1"}, {"ComboBox8", "1"}},
         {{"hjje", true}}},
        {"unticking the details unticks the total and empties both",
         {{Step::Tick, "mxje"}, {Step::Untick, "mxje"}},
         {{"ComboBox7", ""}, {"ComboBox8", ""}},
         {{"hjje", false}}},
        {"a total unticked by hand gets its count back when the details go",
         {{Step::Tick, "mxje"}, {Step::Untick, "hjje"}, {Step::Untick, "mxje"}},
         {{"ComboBox7", ""}, {"ComboBox8", "1"}},
         {{"hjje", false}}},
        {"a total alone sets both counts and leaves the details unticked",
         {{Step::Tick, "hjje"}},
         {{"ComboBox7", "1"}, {"ComboBox8", "1"}},
         {{"mxje", false}}},
        {"unticking a total alone empties only its count",
         {{Step::Tick, "hjje"}, {Step::Untick, "hjje"}},
         {{"ComboBox7", "1"}, {"ComboBox8", ""}}},
        {"the first option text sets the option count", {{Step::Text, "单选_dx_3", "加急"}}, {{"ComboBox12", "1"}}},
        {"an option count stays while another option holds text",
         {{Step::Text, "单选_dx_3", "加急"}, {Step::Text, "单选_dx_9", "普通"}, {Step::Pick, "ComboBox12", "2"},
          {Step::Text, "单选_dx_3", ""}},
         {{"ComboBox12", "2"}}},
        {"emptying the last option empties the count",
         {{Step::Text, "单选_dx_3", "加急"}, {Step::Text, "单选_dx_3", ""}},
         {{"ComboBox12", ""}}},
    };
    for (const CountCase& c : cases) {
        // A new designer for each row, so no tick or count carries over from the row before.
        DesignerFixture d;
        d.design([&c](frmModel& m) {
            DesignerFixture::expand(m);
            for (const Step& s : c.steps) {
                switch (s.kind) {
                case Step::Tick: m.checkBox(s.control).userCheck(true); break;
                case Step::Untick: m.checkBox(s.control).userCheck(false); break;
                case Step::Pick: DesignerFixture::pick(m, s.control, s.value); break;
                case Step::Text:
                    // Emptied first, so that the typed text stands alone; a step without a value
                    // stops here and leaves the box empty.
                    m.textBox(s.control).userSet("");
                    if (!s.value.empty()) DesignerFixture::type(m, s.control, s.value);
                    break;
                }
            }
            // Checked inside the callback, while the form is still open; design closes it
            // afterwards.
            for (const auto& [list, value] : c.lists) EXPECT_EQ(m.comboBox(list).Text(), value) << c.what << ": " << list;
            for (const auto& [box, ticked] : c.ticks) EXPECT_EQ(m.checkBox(box).Value(), ticked) << c.what << ": " << box;
        });
    }
}

// A stand-in for a form the toolbar opens, recording what it was given.
class frmStandIn : public forms::UserForm {
public:
    static const forms::FormDesign& design() {
        // Built once and kept to the end of the program, so the reference given to the base class
        // outlives each form.
        static const forms::FormDesign d{.name = "frmStandIn", .insideWidth = 100, .insideHeight = 50};
        return d;
    }
    frmStandIn() : UserForm(design()) {}
};

forms::UserForm& standIn() { return core::form<frmStandIn>(); }

// Puts a form (the stand-in, or none at all) behind one toolbar command while a test runs.
class ToolbarFormInstalled {
public:
    // The old reference is copied by the initialisers before the body overwrites the slot. An
    // empty FormReference stands for a command with no form.
    explicit ToolbarFormInstalled(designer::ToolbarForm which, designer::FormReference form = standIn)
        : which_(which), saved_(designer::toolbarForm(which)) {
        designer::toolbarForm(which) = std::move(form);
    }
    // Runs also when a failed assertion or an exception leaves the test early, so later tests find
    // the slot as it was.
    ~ToolbarFormInstalled() { designer::toolbarForm(which_) = saved_; }
    // A copy would put the saved form back a second time, perhaps over one installed since.
    ToolbarFormInstalled(const ToolbarFormInstalled&) = delete;
    ToolbarFormInstalled& operator=(const ToolbarFormInstalled&) = delete;

private:
    designer::ToolbarForm which_;
    designer::FormReference saved_;
};

TEST(DesignerForm, AToolbarFormRunsWithoutTheDesignerWhichComesBackFresh) {
    const std::pair<const char*, designer::ToolbarForm> buttons[] = {
        {"CmdDel", designer::ToolbarForm::DeleteField},
        {"CmdAdjust", designer::ToolbarForm::Adjust},
        {"CmdPage", designer::ToolbarForm::PageSetup},
        {"CmdVoucher", designer::ToolbarForm::Directory},
    };
    for (const auto& [button, which] : buttons) {
        DesignerFixture d;
        d.f.host.book->Sheets().addRestored("新凭证", "Sheet9");
        ToolbarFormInstalled installed(which);
        bool designerGone = false;
        d.f.user.onModal("frmModel", [&d, button = button] {
            frmModel& m = d.designer();
            DesignerFixture::expand(m);
            // Ticking also sets ComboBox1 to 1, which gives two traces that must be gone when the
            // designer returns.
            DesignerFixture::tick(m, "Xnian");
            // The designer unloads on this click, so m must not be used after it.
            m.commandButton(button).userClick();
        });
        d.f.user.onModal("frmStandIn", [&d, &designerGone] {
            designerGone = !d.f.library.forms().isLoaded<frmModel>() && QXRShare::xlApp() == nullptr;
            d.f.host.sheet("新凭证").Activate();
            core::form<frmStandIn>().userClose();
        });
        d.f.user.onModal("frmModel", [&d, button = button] {
            frmModel& m = d.designer();
            EXPECT_EQ(m.Caption(), "【新凭证】界面设计") << button;
            EXPECT_DOUBLE_EQ(m.heightTwips(), 1125) << button;
            EXPECT_FALSE(m.checkBox("Xnian").Value()) << button;
            EXPECT_EQ(m.comboBox("ComboBox1").Text(), "") << button;
            EXPECT_TRUE(m.optionButton("OptAdd").Value()) << button;
            // The test calls Show itself instead of design, so it also has to close the designer
            // itself.
            m.userClose();
        });
        d.designer().Show(forms::ShowMode::Modal);
        EXPECT_TRUE(designerGone) << button;
        EXPECT_EQ(d.f.user.modalForms(), (std::vector<std::string>{"frmModel", "frmStandIn", "frmModel"})) << button;
    }
}

TEST(DesignerForm, TheDirectoryIsRetitledTallerAndAnOpenOneIsClosedFirst) {
    DesignerFixture d;
    ToolbarFormInstalled installed(designer::ToolbarForm::Directory);
    // Left open and modeless before the designer starts: the Directory command has to close this
    // instance before it opens its own.
    core::form<frmStandIn>().Show(forms::ShowMode::Modeless);
    core::form<frmStandIn>().setLeft(123);  // marks the instance open before
    // No expanding needed: the toolbar can be reached while the panel is collapsed.
    d.f.user.onModal("frmModel", [&d] { d.designer().commandButton("CmdVoucher").userClick(); });
    d.f.user.onModal("frmStandIn", [] {
        frmStandIn& dir = core::form<frmStandIn>();
        EXPECT_NE(dir.Left(), 123) << "the directory open before was not closed first";
        EXPECT_EQ(dir.Caption(), "凭证类型维护");
        EXPECT_DOUBLE_EQ(dir.heightTwips(), 9090);
        dir.userClose();
    });
    d.f.user.onModal("frmModel", [&d] { d.designer().userClose(); });
    d.designer().Show(forms::ShowMode::Modal);
}

TEST(DesignerForm, AToolbarCommandWhoseFormIsNotBuiltDoesNothing) {
    DesignerFixture d;
    // Held by pointer because the guard cannot be copied; all four slots stay empty until the test
    // ends.
    std::vector<std::unique_ptr<ToolbarFormInstalled>> none;
    for (designer::ToolbarForm which : {designer::ToolbarForm::Directory, designer::ToolbarForm::DeleteField,
                                        designer::ToolbarForm::Adjust, designer::ToolbarForm::PageSetup})
        none.push_back(std::make_unique<ToolbarFormInstalled>(which, designer::FormReference()));
    const designer::PictureStep savedPicture = designer::voucherPictureStep();
    // The picture command runs a step, not a form, so the guard does not cover it and its old
    // value is put back by hand below.
    designer::voucherPictureStep() = {};
    d.design([](frmModel& m) {
        DesignerFixture::expand(m);
        DesignerFixture::tick(m, "Xnian");
        for (const char* button : {"CmdDel", "CmdAdjust", "CmdPage", "CmdVoucher", "CmdPic"}) {
            m.commandButton(button).userClick();
            EXPECT_TRUE(m.isLoaded()) << button;
            // The tick survives only if the designer was never unloaded, unlike with a built form,
            // where it comes back fresh.
            EXPECT_TRUE(m.checkBox("Xnian").Value()) << button;
        }
    });
    designer::voucherPictureStep() = savedPicture;
    // One entry: no form opened and the designer was not shown again.
    EXPECT_EQ(d.f.user.modalForms(), std::vector<std::string>{"frmModel"});
}

} // namespace
