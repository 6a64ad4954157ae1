/*
 * Checks how the voucher object locks and unlocks the sheets of a workbook, and what the user sees
 * before and after. LockS and UnlockS go through the sheets, switch parts of the window on or off,
 * recolour the active voucher's cells and end with a notice. A sheet under a foreign password
 * stops the pass midway, and the sheets already handled keep their new state. DisplaySet and
 * colourCells are also called directly, because their results depend on which sheet is active; the
 * tests therefore activate one before they call.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/qxr_share.h"
#include "core/qxr_voucher.h"
#include "platform/host/application.h"
#include "platform/host/protection.h"
#include "platform/host/range.h"
#include "platform/host/window.h"
#include "support/addin_fixture.h"
#include "support/vb_expect.h"

namespace {

using qxtest::AddinFixture;

constexpr const char* kPassword = "abcdefghijklmno";  // the test settings' sheet password

struct ProtectionTest : ::testing::Test {
    // The order of these names matters: the tests with a foreign password rely on which sheets
    // come before the refusing one and which come after.
    AddinFixture f{{"参数管理", "电汇凭证", "说明", "单位基本信息", "转账凭证"}};
    QXRVoucher voucher;

    host::Worksheet& sheet(const std::string& name) { return f.host.sheet(name); }
    host::Window& window() { return *f.host.app->ActiveWindow(); }
    // C5 is just a sample cell; the tests pass another one where the reach of the recolouring
    // matters.
    int interior(const std::string& name, const char* cell = "C5") {
        return sheet(name).Range(cell)->Interior()->ColorIndex();
    }
    int font(const std::string& name, const char* cell = "C5") { return sheet(name).Range(cell)->Font()->ColorIndex(); }
    // Empty when the selection is not a range, as the cast then gives null.
    std::string selected() {
        auto range = std::dynamic_pointer_cast<host::Range>(f.host.app->Selection());
        return range ? range->Address() : "";
    }
    // The full expected state of a locked sheet: contents, drawing objects and scenarios are
    // protected against the user interface only, cell formatting stays allowed, and just the
    // unlocked cells can be selected.
    void expectLockedAsShipped(const std::string& name) {
        SCOPED_TRACE(name);
        const host::ProtectionState& p = sheet(name).protection();
        EXPECT_TRUE(p.Contents && p.UserInterfaceOnly && p.AllowFormattingCells && p.DrawingObjects && p.Scenarios);
        EXPECT_FALSE(p.AllowFormattingColumns || p.AllowFormattingRows || p.AllowInsertingColumns ||
                     p.AllowInsertingRows || p.AllowDeletingColumns || p.AllowDeletingRows || p.AllowSorting ||
                     p.AllowFiltering);
        EXPECT_TRUE(host::passwordMatches(p, kPassword));
        // A wrong password is tried too, since a sheet protected without one might otherwise pass
        // unnoticed.
        EXPECT_FALSE(host::passwordMatches(p, "wrong"));
        EXPECT_EQ(sheet(name).EnableSelection(), host::EnableSelection::UnlockedCells);
    }
};

// Selecting D9 first makes the later jump to A1 visible. The parameter sheet has to stay open and
// freely selectable while the four others are locked.
TEST_F(ProtectionTest, LockSProtectsEverySheetButTheParameterSheetAndHidesTheActiveVouchersCells) {
    sheet("电汇凭证").Activate();
    sheet("电汇凭证").Range("D9")->Select();
    voucher.LockS();

    for (const char* name : {"电汇凭证", "说明", "单位基本信息", "转账凭证"}) expectLockedAsShipped(name);
    EXPECT_FALSE(sheet("参数管理").protection().isProtected());
    EXPECT_EQ(sheet("参数管理").EnableSelection(), host::EnableSelection::NoRestrictions);

    EXPECT_EQ(interior("电汇凭证"), QXRShare::kCellsHidden);
    // IV65536 is the last cell of a sheet with 256 columns and 65536 rows, so the recolouring has
    // to cover the whole grid.
    EXPECT_EQ(font("电汇凭证", "IV65536"), QXRShare::kCellsHidden);
    EXPECT_NE(interior("转账凭证"), QXRShare::kCellsHidden);  // only the active sheet is recoloured
    EXPECT_EQ(selected(), "$A$1");

    EXPECT_FALSE(f.host.app->DisplayStatusBar());
    EXPECT_FALSE(window().DisplayWorkbookTabs());
    EXPECT_FALSE(window().DisplayGridlines());
    EXPECT_FALSE(window().DisplayHeadings());
    EXPECT_TRUE(window().DisplayHorizontalScrollBar());
    EXPECT_TRUE(window().DisplayVerticalScrollBar());
    EXPECT_TRUE(f.host.app->ScreenUpdating());

    ASSERT_EQ(f.user.msgBoxes().size(), 1u);
    EXPECT_EQ(f.user.lastMsgBox().prompt, "界面已保护！");
    EXPECT_EQ(f.user.lastMsgBox().title, "提示");
    EXPECT_EQ(f.user.lastMsgBox().buttons, vb::mb::OKOnly);
}

// The second call meets sheets that are already protected with the same password; it must neither
// fail nor loosen the lock, and it gives its notice again.
TEST_F(ProtectionTest, LockingTwiceKeepsTheSameLock) {
    sheet("电汇凭证").Activate();
    voucher.LockS();
    voucher.LockS();
    expectLockedAsShipped("电汇凭证");
    EXPECT_EQ(f.user.msgBoxPrompts(), (std::vector<std::string>{"界面已保护！", "界面已保护！"}));
}

// Locking still covers the same four sheets, but with the instructions active neither the colours
// nor the selection may change. LockSheet is called directly and, unlike LockS, shows no notice.
TEST_F(ProtectionTest, LockingOnASpecialSheetRecoloursNothing) {
    sheet("说明").Activate();
    sheet("说明").Range("B3")->Select();
    int16_t state = 1;
    voucher.LockSheet(state);

    for (const char* name : {"电汇凭证", "说明", "单位基本信息", "转账凭证"}) expectLockedAsShipped(name);
    EXPECT_FALSE(sheet("参数管理").protection().isProtected());
    EXPECT_NE(interior("说明"), QXRShare::kCellsHidden);
    EXPECT_EQ(selected(), "$B$3");
    // The instructions' own row: gridlines off, headings off with the rest, scroll bars on.
    EXPECT_FALSE(window().DisplayGridlines());
    EXPECT_FALSE(window().DisplayHeadings());
    EXPECT_TRUE(window().DisplayVerticalScrollBar());
    EXPECT_TRUE(f.user.msgBoxes().empty());
}

// Starts from a real lock, so each value checked below has to be changed back by UnlockS. The
// parameter sheet is included although it was never locked.
TEST_F(ProtectionTest, UnlockSOpensEverySheetAndShowsTheCellsAgain) {
    sheet("电汇凭证").Activate();
    voucher.LockS();
    voucher.UnlockS();

    for (const char* name : {"参数管理", "电汇凭证", "说明", "单位基本信息", "转账凭证"}) {
        EXPECT_FALSE(sheet(name).protection().isProtected()) << name;
        EXPECT_EQ(sheet(name).EnableSelection(), host::EnableSelection::NoRestrictions) << name;
    }
    EXPECT_EQ(interior("电汇凭证"), QXRShare::kCellsShown);
    EXPECT_EQ(font("电汇凭证"), QXRShare::kCellsShown);
    EXPECT_EQ(selected(), "$A$1");
    EXPECT_TRUE(f.host.app->DisplayStatusBar());
    EXPECT_TRUE(window().DisplayWorkbookTabs());
    EXPECT_TRUE(window().DisplayGridlines());
    EXPECT_TRUE(window().DisplayHeadings());
    EXPECT_EQ(f.user.msgBoxPrompts(), (std::vector<std::string>{"界面已保护！", "界面保护已撤销！"}));
}

// Sheets without protection must not count as a failed unlock. The cells are still set to the
// shown colour.
TEST_F(ProtectionTest, UnlockingAnUnlockedWorkbookReportsNothingButItsNotice) {
    sheet("电汇凭证").Activate();
    voucher.UnlockS();
    EXPECT_EQ(f.user.msgBoxPrompts(), (std::vector<std::string>{"界面保护已撤销！"}));
    EXPECT_EQ(interior("电汇凭证"), QXRShare::kCellsShown);
}

// The sheets are opened in workbook order until 说明 refuses. Those before it stay open, those after
// it stay locked, and the recolouring that follows a full unlock is not reached.
TEST_F(ProtectionTest, ASheetWithAnotherPasswordStopsTheUnlockWithItsName) {
    sheet("电汇凭证").Activate();
    voucher.LockS();
    // The lock set by LockS has to come off before the sheet can be protected again under the
    // other password.
    sheet("说明").Unprotect(kPassword);
    host::ProtectOptions foreign;
    foreign.Password = "someone else's";
    sheet("说明").Protect(foreign);
    f.host.app->setScreenUpdating(true);

    voucher.UnlockS();

    EXPECT_FALSE(sheet("参数管理").protection().isProtected());
    EXPECT_FALSE(sheet("电汇凭证").protection().isProtected());  // before the refusing sheet
    EXPECT_TRUE(sheet("说明").protection().isProtected());
    expectLockedAsShipped("单位基本信息");  // after it: as they were
    expectLockedAsShipped("转账凭证");
    EXPECT_EQ(interior("电汇凭证"), QXRShare::kCellsHidden);
    EXPECT_TRUE(f.host.app->ScreenUpdating());
    // The refusal stands alone: no notice that the protection was lifted.
    ASSERT_EQ(f.user.msgBoxes().size(), 2u);
    EXPECT_EQ(f.user.lastMsgBox().prompt, "无法对【说明】解锁，密码不对，请手工解除工作表保护！");
    EXPECT_EQ(f.user.lastMsgBox().title, "提示");
    EXPECT_EQ(f.user.lastMsgBox().buttons, vb::mb::OKOnly);
}

// Here the foreign password sits on the third voucher-side sheet, so 电汇凭证 is already locked when
// the error comes and is not unlocked again. The error reaches the caller, without a notice, and
// screen updating must be on by then.
TEST_F(ProtectionTest, AFailedLockGoesBackWithTheHostsErrorAndTheScreenOn) {
    sheet("电汇凭证").Activate();
    host::ProtectOptions foreign;
    foreign.Password = "someone else's";
    sheet("单位基本信息").Protect(foreign);
    EXPECT_VB_ERROR(voucher.LockS(), 1004);
    expectLockedAsShipped("电汇凭证");
    EXPECT_TRUE(f.host.app->ScreenUpdating());
    EXPECT_TRUE(f.user.msgBoxes().empty());
}

TEST_F(ProtectionTest, TheDispatchRowsReachTheMethodsAndLeaveTheArgumentAlone) {
    sheet("电汇凭证").Activate();
    // A 32-bit value on purpose: LockSheet takes a 16-bit one when called directly, and the
    // conversion must not be written back into the caller's variant.
    vb::Variant state(int32_t{1});
    voucher.invoke("LockSheet", vb::CallKind::Method, {&state});
    expectLockedAsShipped("电汇凭证");
    EXPECT_TRUE(state.sameAs(vb::Variant(int32_t{1})));

    vb::Variant b(true);
    voucher.invoke("Display", vb::CallKind::Method, {&b});
    // The headings were switched off by the lock above, so seeing them again proves that Display
    // ran.
    EXPECT_TRUE(window().DisplayHeadings());
    EXPECT_TRUE(b.sameAs(vb::Variant(true)));
    EXPECT_TRUE(sheet("电汇凭证").protection().isProtected());  // Display only displays
}

// One row of the table: the active sheet, the value passed to DisplaySet and the four switches
// expected afterwards.
struct DisplayCase {
    const char* sheet;
    bool b;
    bool statusBar, tabs, gridlines, headings;
};

// The switches do not simply follow the argument. The instructions keep their gridlines off even
// when the rest is turned on, and the parameter and company sheets keep their headings when the
// rest is turned off.
TEST_F(ProtectionTest, DisplaySetFollowsTheActiveSheetsRow) {
    const DisplayCase cases[] = {
        {"电汇凭证", false, false, false, false, false}, {"电汇凭证", true, true, true, true, true},
        {"说明", false, false, false, false, false},     {"说明", true, true, true, false, true},
        {"参数管理", false, false, false, false, true},   {"参数管理", true, true, true, true, true},
        {"单位基本信息", false, false, false, false, true},
    };
    for (const DisplayCase& c : cases) {
        SCOPED_TRACE(std::string(c.sheet) + (c.b ? " on" : " off"));
        sheet(c.sheet).Activate();
        // Start from the opposite of every expected value, so each switch must really be set.
        f.host.app->setDisplayStatusBar(!c.statusBar);
        window().setDisplayWorkbookTabs(!c.tabs);
        window().setDisplayGridlines(!c.gridlines);
        window().setDisplayHeadings(!c.headings);
        // Both scroll bars start off because they are expected on in each row of the table,
        // whatever the argument.
        window().setDisplayHorizontalScrollBar(false);
        window().setDisplayVerticalScrollBar(false);
        QXRShare::DisplaySet(c.b);
        EXPECT_EQ(f.host.app->DisplayStatusBar(), c.statusBar);
        EXPECT_EQ(window().DisplayWorkbookTabs(), c.tabs);
        EXPECT_EQ(window().DisplayGridlines(), c.gridlines);
        EXPECT_EQ(window().DisplayHeadings(), c.headings);
        EXPECT_TRUE(window().DisplayHorizontalScrollBar());
        EXPECT_TRUE(window().DisplayVerticalScrollBar());
    }
}

// colourCells works on the active sheet, so each name is activated first. The last part repeats
// the call on an ordinary voucher, which shows that the three special sheets were really skipped
// and the call does have an effect.
TEST_F(ProtectionTest, TheColouringLeavesSpecialSheetsAlone) {
    for (const char* name : {"参数管理", "说明", "单位基本信息"}) {
        sheet(name).Activate();
        QXRShare::colourCells(QXRShare::kCellsHidden);
        EXPECT_NE(interior(name), QXRShare::kCellsHidden) << name;
    }
    sheet("转账凭证").Activate();
    QXRShare::colourCells(QXRShare::kCellsHidden);
    EXPECT_EQ(interior("转账凭证", "A1"), QXRShare::kCellsHidden);
    EXPECT_EQ(font("转账凭证", "A1"), QXRShare::kCellsHidden);
}

} // namespace
