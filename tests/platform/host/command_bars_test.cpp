/*
 * Checks how the cell right-click menu is extended, searched and clicked. The fixture takes a
 * reference to the host's "cell" bar, and installMenu() adds one popup with a button per row of
 * the entry table. The tests then read the result back through the same collection, by position
 * and by caption. gtest builds the fixture anew for each test, so a test that needs the submenu
 * has to call installMenu() itself.
 */
#include <gtest/gtest.h>

#include "platform/host/application.h"
#include "platform/host/command_bar_controls.h"
#include "platform/host/command_bars.h"
#include "support/host_builder.h"
#include "support/vb_expect.h"

namespace {

struct Entry {
    const char* caption;
    int faceId;
    const char* macro;
};

// The order matters: installMenu() adds the buttons in this order, and the popup test compares
// button i + 1 with row i.
const Entry kEntries[] = {{"界面锁定", 225, "LockS"}, {"界面解锁", 277, "UnlockS"}, {"界面设计", 583, "AddTxb"},
                          {"隐藏背景", 178, "HidePic"}, {"显示背景", 218, "ShowPic"}};

class CellMenu : public testing::Test {
protected:
    qxtest::TestHost h = qxtest::makeHost();
    // Bound through h, so it has to be declared after h; members are initialised in declaration
    // order.
    host::CommandBarControls& cell = h.app->CommandBars("cell")->Controls();

    // What the right-click menu set-up does, step by step.
    void installMenu() {
        // Removing the old submenu first is what makes a second run harmless. A caption that is
        // not there gives a false result from find(), whereas Item() raises error 5.
        if (auto old = cell.find("澜坤银行")) old->Delete();
        auto popup = cell.Add({.Type = host::ControlType::Popup, .Before = 1});
        popup->setCaption("澜坤银行");
        for (const Entry& e : kEntries) {
            auto b = popup->Controls().Add({.Type = host::ControlType::Button});
            b->setCaption(e.caption);
            b->setFaceId(e.faceId);
            b->setOnAction(e.macro);
        }
    }
};

TEST_F(CellMenu, TheHostHasItsOwnEntriesAndRefusesMissingOnes) {
    int builtins = cell.Count();
    EXPECT_GT(builtins, 5);
    EXPECT_TRUE(cell.Item(vb::Variant(1))->BuiltIn());
    EXPECT_EQ(cell.Item(vb::Variant("copy"))->Caption(), "&Copy");  // "&" and case ignored
    EXPECT_VB_ERROR(cell.Item(vb::Variant("澜坤银行")), 5);
    EXPECT_VB_ERROR(cell.Item(vb::Variant(builtins + 1)), 5);
    EXPECT_VB_ERROR(h.app->CommandBars("no such bar"), 5);
}

TEST_F(CellMenu, PopupAtTheTopWithFiveButtons) {
    int builtins = cell.Count();
    installMenu();
    installMenu();  // twice still leaves one submenu
    EXPECT_EQ(cell.Count(), builtins + 1);
    auto popup = cell.Item(vb::Variant(1));
    EXPECT_EQ(popup->Caption(), "澜坤银行");
    EXPECT_EQ(popup->Type(), host::ControlType::Popup);
    EXPECT_EQ(popup->typeName(), "CommandBarPopup");
    EXPECT_EQ(popup->Index(), 1);
    // Stops the test here on a wrong count, so the loop doesn't ask for buttons that are not
    // there.
    ASSERT_EQ(popup->Controls().Count(), 5);
    for (int i = 0; i < 5; ++i) {
        auto b = popup->Controls().Item(vb::Variant(i + 1));
        EXPECT_EQ(static_cast<int>(b->Type()), 1);
        EXPECT_EQ(b->Caption(), kEntries[i].caption);
        EXPECT_EQ(b->FaceId(), kEntries[i].faceId);
        EXPECT_EQ(b->OnAction(), kEntries[i].macro);
        EXPECT_FALSE(b->Temporary());
    }
    EXPECT_EQ(cell.Item(vb::Variant("澜坤银行")), popup);
    EXPECT_VB_ERROR(popup->Controls().Item(vb::Variant(1))->Controls(), 438);
}

TEST_F(CellMenu, ClickingAButtonRunsItsMacro) {
    installMenu();
    auto design = cell.Item(vb::Variant("澜坤银行"))->Controls().Item(vb::Variant("界面设计"));
    EXPECT_VB_ERROR(design->Execute(), 1004);  // nobody runs macros yet
    std::vector<std::string> ran;
    h.app->setMacroRunner([&](const std::string& m) { ran.push_back(m); });
    design->Execute();
    cell.Item(vb::Variant("澜坤银行"))->Execute();  // a popup only opens
    // One entry only: the button's macro was recorded and the popup's Execute() added nothing.
    EXPECT_EQ(ran, std::vector<std::string>{"AddTxb"});
}

TEST_F(CellMenu, AddBeyondTheEndIsRefused) {
    // Positions count from 1. With 10 controls this asks for place 12, which would leave a gap
    // after the last one.
    EXPECT_VB_ERROR(cell.Add({.Before = cell.Count() + 2}), 5);
    EXPECT_VB_ERROR(cell.Add({.Before = 0}), 5);
}

} // namespace
