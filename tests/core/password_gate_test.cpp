// The administrator password gate: three tries, exact passwords, a ten-character box, and the
// designer opening only behind the right password.

#include <gtest/gtest.h>

#include <algorithm>

#include "core/form_openers.h"
#include "core/frm_password.h"
#include "core/qxr_share.h"
#include "core/qxr_voucher.h"
#include "designer/frm_model.h"
#include "platform/forms/label.h"
#include "platform/forms/text_box.h"
#include "platform/store/settings.h"
#include "support/addin_fixture.h"

namespace {

using qxtest::AddinFixture;

struct GateTest : ::testing::Test {
    static forms::TextBox& box() { return core::form<frmPassword>().textBox("TextBox1"); }

    AddinFixture f{{"参数管理", "电汇凭证"}};

    GateTest() {
        for (const char* pw : {"Secret7", "other1"})
            store::addAdminPassword(f.library.settings(), pw, store::AdminPasswords::Add, store::HashCost::Minimum);
        f.host.sheet("电汇凭证").Activate();
    }

    /// Queues one Enter with `text` in the box while the password form waits.
    void enter(const std::string& text) {
        f.user.onModal("frmPassword", [text] {
            box().setText("");
            box().userType(text);
            box().userKeyDown(13);
        });
    }
    /// The designer, when it opens, is closed again at once.
    void closeDesignerWhenShown() {
        f.user.onModal("frmModel", [] { core::form<frmModel>().userClose(); });
    }
    size_t designerShown() const {
        return static_cast<size_t>(std::count(f.user.modalForms().begin(), f.user.modalForms().end(), "frmModel"));
    }
};

TEST_F(GateTest, TheRightPasswordOpensTheDesignerAndUnloadsThePasswordForm) {
    enter("Secret7");
    closeDesignerWhenShown();
    QXRVoucher().AddTxb();
    EXPECT_EQ(designerShown(), 1u);
    EXPECT_TRUE(f.user.msgBoxes().empty());
    EXPECT_FALSE(f.library.forms().isLoaded<frmPassword>());
}

TEST(Gate, EveryAcceptedPasswordOpensAndLetterCaseCounts) {
    struct Case {
        const char* typed;
        bool opens;
    } cases[] = {{"Secret7", true}, {"other1", true}, {"secret7", false}, {"SECRET7", false}, {"Secret", false}};
    for (const Case& c : cases) {
        AddinFixture f{{"电汇凭证"}};
        for (const char* pw : {"Secret7", "other1"})
            store::addAdminPassword(f.library.settings(), pw, store::AdminPasswords::Add, store::HashCost::Minimum);
        f.user.onModal("frmPassword", [&] {
            GateTest::box().userType(c.typed);
            GateTest::box().userKeyDown(13);
            if (!c.opens) core::form<frmPassword>().userClose();
        });
        EXPECT_EQ(QXRShare::PwdCheck(), c.opens ? 1 : 0) << c.typed;
        if (!c.opens) {
            ASSERT_EQ(f.user.msgBoxes().size(), 1u) << c.typed;
            EXPECT_EQ(f.user.lastMsgBox().prompt, "密码不符,请重新输入!");
            EXPECT_EQ(f.user.lastMsgBox().title, "提示");
            EXPECT_EQ(f.user.lastMsgBox().buttons, vb::mb::OKOnly);
        }
    }
}

TEST_F(GateTest, AWrongPasswordStaysInTheBoxAndEnterOnAnEmptyBoxIsNoTry) {
    f.user.onModal("frmPassword", [] {
        box().userKeyDown(13);  // empty: nothing happens, no try counted
        box().userKeyDown(13);
        box().userKeyDown(13);
        box().userType("wrong");
        box().userKeyDown(13);
        EXPECT_EQ(box().Text(), "wrong");
        box().setText("");
        box().userType("wrong");
        box().userKeyDown(13);
        box().setText("");
        box().userType("Secret7");
        box().userKeyDown(13);  // two tries so far: the right one still opens
    });
    closeDesignerWhenShown();
    QXRVoucher().AddTxb();
    EXPECT_EQ(f.user.msgBoxPrompts(), (std::vector<std::string>{"密码不符,请重新输入!", "密码不符,请重新输入!"}));
    EXPECT_EQ(designerShown(), 1u);
}

TEST_F(GateTest, AfterThreeWrongTriesEvenTheRightPasswordClosesTheForm) {
    enter("bad1");
    enter("bad2");
    enter("bad3");
    enter("Secret7");
    QXRVoucher().AddTxb();
    EXPECT_EQ(f.user.msgBoxPrompts(),
              (std::vector<std::string>{"密码不符,请重新输入!", "密码不符,请重新输入!", "密码不符,请重新输入!",
                                        "您已尝试三次错误！"}));
    EXPECT_EQ(designerShown(), 0u);
    // Reading the result made a fresh form, left loaded and hidden, which starts at no tries.
    ASSERT_TRUE(f.library.forms().isLoaded<frmPassword>());
    EXPECT_FALSE(core::form<frmPassword>().Visible());
    EXPECT_EQ(core::form<frmPassword>().label("sPwd").Caption(), "null");
    enter("Secret7");
    closeDesignerWhenShown();
    QXRVoucher().AddTxb();
    EXPECT_EQ(designerShown(), 1u);
}

TEST_F(GateTest, TheNextGateStartsCountingAgain) {
    enter("bad1");
    enter("bad2");
    enter("Secret7");
    closeDesignerWhenShown();
    QXRVoucher().AddTxb();
    // A fresh form: three more wrong tries are answered before the form gives up.
    enter("bad1");
    enter("bad2");
    enter("bad3");
    f.user.onModal("frmPassword", [] { core::form<frmPassword>().userClose(); });
    QXRVoucher().AddTxb();
    EXPECT_EQ(designerShown(), 1u);
    const std::vector<std::string> prompts = f.user.msgBoxPrompts();
    EXPECT_EQ(std::count(prompts.begin(), prompts.end(), "您已尝试三次错误！"), 0);
    EXPECT_EQ(prompts.size(), 5u);
}

TEST_F(GateTest, TheCloseBoxLeavesWithoutTheDesigner) {
    f.user.onModal("frmPassword", [] { core::form<frmPassword>().userClose(); });
    EXPECT_EQ(QXRShare::PwdCheck(), 0);
    EXPECT_EQ(designerShown(), 0u);
}

TEST_F(GateTest, TheBoxTakesTenCharactersAndShowsStars) {
    f.user.onModal("frmPassword", [] {
        box().userType("Secret7890X");
        EXPECT_EQ(box().Text(), "Secret7890");
        EXPECT_EQ(box().displayText(), "**********");
        core::form<frmPassword>().userClose();
    });
    QXRShare::PwdCheck();
    const forms::FormDesign& design = frmPasswordDesign();
    EXPECT_EQ(design.caption, "授权码");
    EXPECT_DOUBLE_EQ(design.insideWidth * 20, 1890);
    EXPECT_DOUBLE_EQ(design.insideHeight * 20, 390);
}

// A marker that a fresh form's label already holds would open the gate without a password.
TEST_F(GateTest, AMarkerEqualToTheHoldersDesignCaptionNeverOpens) {
    f.library.settings().successMarker = "null";
    f.user.onModal("frmPassword", [] { core::form<frmPassword>().userClose(); });
    EXPECT_EQ(QXRShare::PwdCheck(), 0);
}

TEST_F(GateTest, TheMenuMacroReachesTheGateThroughTheInterface) {
    const auto* row = QXRVoucher::dispatchTable().find(0x60030000 + 26);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->name, "AddTxb");
}

} // namespace
