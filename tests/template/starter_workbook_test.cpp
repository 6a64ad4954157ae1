/*
 * Checks the starter workbook from two sides: its content as built, and its behaviour once macros
 * run. The fixture holds a scripted user, the library, a host with event routing and a freshly
 * built book, so a test can run the open macro or act on fields and then read the results from
 * sheets, application and recorded notes. The last test goes without the fixture and drives a
 * whole user session from a one-line script, judging it by the transcript and the application's
 * state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "core/frm_welcome.h"
#include "core/library.h"
#include "core/qxrvch_server.h"
#include "designer/event_code.h"
#include "platform/com/class_registry.h"
#include "platform/forms/form_set.h"
#include "platform/host/application.h"
#include "platform/host/document_properties.h"
#include "platform/host/field.h"
#include "platform/host/range.h"
#include "platform/host/shape.h"
#include "platform/host/shapes.h"
#include "platform/host/sheet_collection.h"
#include "platform/host/workbook.h"
#include "platform/host/worksheet.h"
#include "platform/macro/code_module.h"
#include "platform/macro/event_router.h"
#include "platform/macro/vb_component.h"
#include "platform/macro/vb_project.h"
#include "platform/macro/workbook_macros.h"
#include "platform/store/workbook_file.h"
#include "support/addin_fixture.h"
#include "support/temp_folder.h"
#include "support/voucher_builder.h"
#include "template/starter_workbook.h"
#include "template/template_module.h"
#include "platform/host/command_bars.h"
#include "platform/host/command_bar_controls.h"
#include "user/script.h"
#include "user/session.h"
#include "user/transcript.h"
#include <sstream>

namespace {

// The starter workbook opened in a running host, with the library registered and the
// workbook's events routed to its macros.
struct StarterFixture : ::testing::Test {
    // Member order matters: construction runs downwards and destruction upwards. The scope needs
    // the user, the router needs the host, and the book, declared last, drops its reference before
    // the library goes, since its macros may hold the library's objects.
    qxtest::TestUser user;
    vb::UserScope scope{user};
    core::Library library{qxtest::testSettings()};
    std::shared_ptr<host::Application> app = host::Application::start();
    macro::EventRouter router{*app};
    std::shared_ptr<host::Workbook> book;

    // Registers the library's classes before the book exists, so they are in place whenever a test
    // first runs a macro.
    void SetUp() override {
        core::DllRegisterServer();
        book = voucher_template::buildStarterWorkbook(*app);
    }
    // Runs before the members are destroyed, so the book and the library still exist at this
    // point.
    void TearDown() override { core::DllUnregisterServer(); }

    // The name must be that of an existing sheet; the result is dereferenced without a check.
    host::Worksheet& sheet(const char* name) { return *book->Sheets(vb::Variant(name)); }
};

// The vector comparison fixes the sheets' order as well as their names. Columns 1 and 200 are
// samples showing that the narrow width reaches far beyond the first columns.
TEST_F(StarterFixture, HasTheSpecialSheetsAndAnEmptyVoucherSheet) {
    std::vector<std::string> names;
    for (const auto& s : book->Sheets().all()) names.push_back(s->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"说明", "参数管理", "单位基本信息", "电汇凭证"}));
    host::Worksheet& voucher = sheet("电汇凭证");
    EXPECT_DOUBLE_EQ(voucher.columnWidth(1), 2.5);
    EXPECT_DOUBLE_EQ(voucher.columnWidth(200), 2.5);
    EXPECT_EQ(voucher.OLEObjects().Count(), 0);
}

// Settings are checked as values in column F with a text beside them in column E. Apart from F6
// the values themselves are left open, so a changed default in F3 to F5 passes as long as the cell
// is filled.
TEST_F(StarterFixture, ParameterSheetHoldsSettingsCellsAndToolButtons) {
    host::Worksheet& p = sheet("参数管理");
    for (const char* cell : {"F3", "F4", "F5", "F6"}) EXPECT_FALSE(p.Range(cell)->Value().isEmpty()) << cell;
    for (const char* cell : {"E3", "E4", "E5", "E6"}) EXPECT_FALSE(p.Range(cell)->Text().empty()) << cell;
    EXPECT_EQ(p.Range("F6")->Value().toDouble(), 1);  // clearing after printing is on
    EXPECT_TRUE(p.Range("A3")->Value().isEmpty());     // the common-information table starts empty
    // Walks the template's own button table, so a button added there is expected here without a
    // change to the test.
    for (const auto& b : voucher_template::kToolButtons) {
        auto shape = p.Shapes().Item(std::string(b.shape));
        EXPECT_EQ(shape->OnAction(), b.macro);
        EXPECT_FALSE(shape->PrintObject());
    }
    EXPECT_FALSE(p.PageSetup().PrintArea().empty());
}

TEST_F(StarterFixture, CompanySheetHasHeadingsAndAccountsOfEveryKind) {
    host::Worksheet& c = sheet("单位基本信息");
    EXPECT_FALSE(c.Range("A2")->Text().empty());
    std::set<std::string> kinds;
    // Reads from row 3 down to the first empty cell in column 1, so accounts below a gap would not
    // be seen. The set drops repeats: the number of accounts is free, but exactly these three
    // kinds must occur.
    for (int row = 3; !c.Cells(row, 1)->Value().isEmpty(); ++row) kinds.insert(c.Cells(row, 5)->Text());
    EXPECT_EQ(kinds, (std::set<std::string>{"付款账号", "收款账号", "收付款账号"}));
}

// Runs the open macro explicitly on the book from SetUp, then checks its effects on the
// application, the document properties, the forms and the library.
TEST_F(StarterFixture, OpeningCreatesTheVoucherObjectAndGreets) {
    ::setenv("COMPUTERNAME", "TELLER-7", 1);
    // The computer name has to be set before this call, as it is expected in the Manager property
    // below. Overwriting the machine's own value makes the result the same everywhere.
    EXPECT_EQ(macro::runWorkbookOpen(*book), macro::RunOutcome::Completed);
    // The streamed prompt is evaluated only when the check fails, which means a box exists;
    // lastMsgBox would throw without one.
    EXPECT_TRUE(user.msgBoxes().empty()) << user.lastMsgBox().prompt;
    EXPECT_EQ(app->Caption(), "测试填单");
    EXPECT_EQ(book->BuiltinDocumentProperties("Company")->Value().toString(), "澜坤银行");
    EXPECT_EQ(book->BuiltinDocumentProperties("Manager")->Value().toString(), "TELLER-7");
    // The start screen was shown modeless and is gone again.
    EXPECT_FALSE(library.forms().isLoaded<frmWelcome>());
    // The form is already unloaded by now, so the user's notes are the evidence that it was shown
    // at all.
    auto shown = std::find(user.notes().begin(), user.notes().end(), "form frmWelcome shown (modeless)");
    EXPECT_NE(shown, user.notes().end());
    // The workbook keeps its one object: the library stays loaded.
    EXPECT_EQ(core::DllCanUnloadNow(), core::S_FALSE);
}

// Two fields differ only in their last number, to show text passing from one to the other; the
// third is a small box ticked by a double click. They go in at tops 10, 60 and 110 and so do not
// overlap.
TEST_F(StarterFixture, GeneratedEventCodeOfAHandMadeFieldReachesTheForwarders) {
    host::Worksheet& voucher = sheet("电汇凭证");
    voucher.Activate();
    qxtest::addField(voucher, {.name = "付款人全称_fkrmc_1"});
    qxtest::addField(voucher, {.name = "付款人全称_fkrmc_2", .top = 60});
    qxtest::addField(voucher, {.name = "现金_dx_1_1", .top = 110, .width = 15, .height = 15});
    std::string code;
    for (const char* f : {"付款人全称_fkrmc_1", "付款人全称_fkrmc_2", "现金_dx_1_1"}) code += designer::EventText(f);
    // Sets the code after the fields are added, in one call, since setText replaces the module's
    // whole text.
    macro::projectOf(*book)->documentModule(voucher.CodeName())->code().setText(code);

    host::Field& payer = qxtest::field(voucher, "付款人全称_fkrmc_1");
    // The steps build on each other: focus lights the field, typing fills its partner, and the
    // double click further down moves the focus away, which the BackStyle check relies on.
    payer.userFocus();
    EXPECT_EQ(payer.BackColor(), 0xC0FFFFu);           // GotFocus → InTxb
    payer.userType("某某");
    EXPECT_EQ(qxtest::field(voucher, "付款人全称_fkrmc_2").Text(), "某某");  // Change → SyncText
    qxtest::field(voucher, "现金_dx_1_1").userDblClick();
    EXPECT_EQ(qxtest::field(voucher, "现金_dx_1_1").Text(), "√");          // DblClick → Radio
    EXPECT_EQ(payer.BackStyle(), host::fmBackStyleTransparent);          // focus left → OutTxb
    EXPECT_TRUE(user.msgBoxes().empty()) << user.lastMsgBox().prompt;
}

TEST_F(StarterFixture, WritesAWorkbookThatLoadsAgain) {
    qxtest::TempFolder tmp;
    auto path = tmp / "starter.json";
    store::saveWorkbook(*book, path);
    // A second host does the loading, so sheets and macros must come from the file and not from
    // the book still open in the first one.
    host::Application other;  // the saved book keeps its name in this host
    auto again = store::openWorkbook(other, path);
    EXPECT_EQ(again->Sheets().Count(), 4);
    auto* project = macro::projectOf(*again);
    // Stops the test here if the macros were lost, because the next line dereferences the project.
    ASSERT_NE(project, nullptr);
    EXPECT_NE(project->component(voucher_template::kModuleName), nullptr);
}

// What a person sees when a script opens the starter workbook: the start screen comes and goes,
// the caption is stamped and the cell menu offers the voucher commands.
TEST(StarterScript, OpeningTheTemplateGreetsAndBuildsTheMenu) {
    store::Settings settings = qxtest::testSettings();
    settings.print = {store::PrintDestination::Kind::Folder, std::filesystem::temp_directory_path().string()};
    user::Session session(settings);
    // Must be set before the script runs: it supplies the workbook for the script's "new-template"
    // line.
    session.stage().hooks().newTemplate = [](host::Application& app) { voucher_template::buildStarterWorkbook(app); };
    std::ostringstream out;
    user::Transcript transcript(out);
    // The script has no line that answers a box, and the transcript is searched below to show that
    // none came up.
    session.run(user::parseScript("new-template\n", "open-template"), transcript, user::Strictness::AnswerEveryBox);
    EXPECT_NE(out.str().find("form frmWelcome shown (modeless)"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("form frmWelcome unloaded"), std::string::npos) << out.str();
    EXPECT_EQ(out.str().find("message box"), std::string::npos) << out.str();
    EXPECT_EQ(session.application().Caption(), "测试填单");
    // Looks the popup up by its caption in the cell menu, which the opening macros are expected to
    // have extended by now.
    auto popup = session.application().CommandBars("cell")->Controls().Item(vb::Variant("澜坤银行"));
    EXPECT_EQ(popup->Caption(), "澜坤银行");
}

} // namespace
