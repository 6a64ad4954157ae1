// The system's submenu in the host's cell menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/qxr_share.h"
#include "core/qxr_voucher.h"
#include "platform/com/dispatch.h"
#include "platform/host/application.h"
#include "platform/host/command_bar_controls.h"
#include "platform/host/command_bars.h"
#include "platform/host/shape.h"
#include "platform/host/shapes.h"
#include "platform/host/sheet_collection.h"
#include "platform/host/workbook.h"
#include "platform/host/worksheet.h"
#include "platform/macro/event_router.h"
#include "platform/macro/workbook_macros.h"
#include "platform/vb/picture.h"
#include "support/addin_fixture.h"
#include "template/starter_workbook.h"

namespace {

using qxtest::AddinFixture;

host::CommandBarControls& cellMenu(AddinFixture& f) { return f.host.app->CommandBars("cell")->Controls(); }

int submenus(AddinFixture& f) {
    int n = 0;
    for (const auto& c : cellMenu(f).all()) n += c->Caption() == "澜坤银行";
    return n;
}

TEST(CellMenu, OneSubmenuAtTheTopHoweverOftenItIsBuilt) {
    AddinFixture f;
    const int hostEntries = cellMenu(f).Count();
    QXRVoucher qxr;
    qxr.MouseRKey();
    qxr.MouseRKey();
    EXPECT_EQ(submenus(f), 1);
    EXPECT_EQ(cellMenu(f).Count(), hostEntries + 1);
    const auto& popup = cellMenu(f).Item(vb::Variant(int32_t{1}));
    EXPECT_EQ(popup->Caption(), "澜坤银行");
    EXPECT_EQ(popup->Type(), host::ControlType::Popup);
    EXPECT_FALSE(popup->Temporary());

    struct Entry {
        std::string caption;
        int faceId;
        std::string macro;
    };
    const std::vector<Entry> expected = {
        {"界面锁定", 225, "LockS"}, {"界面解锁", 277, "UnlockS"}, {"界面设计", 583, "AddTxb"},
        {"隐藏背景", 178, "HidePic"}, {"显示背景", 218, "ShowPic"},
    };
    const auto& buttons = popup->Controls().all();
    ASSERT_EQ(buttons.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(buttons[i]->Caption(), expected[i].caption) << i;
        EXPECT_EQ(buttons[i]->FaceId(), expected[i].faceId) << i;
        EXPECT_EQ(buttons[i]->OnAction(), expected[i].macro) << i;
        EXPECT_EQ(buttons[i]->Type(), host::ControlType::Button) << i;
        EXPECT_FALSE(buttons[i]->Temporary()) << i;
    }
    // The host's own entries follow, untouched.
    EXPECT_EQ(cellMenu(f).Item(vb::Variant(int32_t{2}))->Caption(), "Cu&t");
}

TEST(CellMenu, LetsGoOfTheHostWhichTheNextMethodTakesAgain) {
    AddinFixture f;
    QXRVoucher qxr;
    qxr.MouseRKey();
    EXPECT_EQ(QXRShare::xlApp(), nullptr);
    qxr.HidePic();
    EXPECT_EQ(QXRShare::xlApp(), f.host.app);
}

// Without a running host nothing is built and nothing fails beyond GetApp's own warning.
TEST(CellMenu, WithoutAHostSaysOnlyWhatGetAppSays) {
    AddinFixture f({"电汇凭证"}, qxtest::HostRegistration::Private);
    QXRVoucher qxr;
    EXPECT_NO_THROW(qxr.MouseRKey());
    EXPECT_EQ(submenus(f), 0);
    for (const auto& box : f.user.msgBoxes()) EXPECT_EQ(box.prompt, "GetApp Error!");
}

// The menu's macros reach the methods that the workbook's forwarders call, at their slots.
TEST(CellMenu, MenuPictureAndSheetMethodsAnswerAtTheirSlots) {
    struct Slot {
        const char* name;
        int32_t slot;
    } slots[] = {{"DiryForm_Load", 0}, {"SyncShtName", 20}, {"MouseRKey", 22}, {"SyncSht", 25},
                 {"ShowPic", 27},      {"HidePic", 28},     {"NewSheet", 30}};
    AddinFixture f;
    QXRVoucher qxr;
    for (const Slot& s : slots) EXPECT_EQ(com::dispIdOf(qxr, s.name), 0x60030000 + s.slot) << s.name;
    com::invokeById(qxr, 0x60030000 + 22, vb::CallKind::Method, {});
    EXPECT_EQ(submenus(f), 1);
}

// Opening the template workbook builds the menu, and its commands run the workbook's macros,
// which reach the class methods.
TEST(CellMenu, OpeningTheWorkbookBuildsItAndItsPictureCommandsWork) {
    qxtest::TestUser user;
    vb::UserScope scope{user};
    core::Library library{qxtest::testSettings()};
    auto app = host::Application::start();
    macro::EventRouter router{*app};
    core::DllRegisterServer();
    auto book = voucher_template::buildStarterWorkbook(*app);
    host::Worksheet& voucher = *book->Sheets(vb::Variant("电汇凭证"));
    auto picture = voucher.Shapes().AddPicture(std::make_shared<vb::Picture>(4, 4), 0, 0);

    EXPECT_EQ(macro::runWorkbookOpen(*book), macro::RunOutcome::Completed);
    auto& menu = app->CommandBars("cell")->Controls();
    auto popup = menu.Item(vb::Variant(int32_t{1}));
    ASSERT_EQ(popup->Caption(), "澜坤银行");
    voucher.Activate();
    popup->Controls().Item(vb::Variant("隐藏背景"))->Execute();
    EXPECT_FALSE(picture->Visible());
    popup->Controls().Item(vb::Variant("显示背景"))->Execute();
    EXPECT_TRUE(picture->Visible());
    EXPECT_TRUE(user.msgBoxes().empty());
    core::DllUnregisterServer();
}

} // namespace
