#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/library.h"
#include "platform/host/application.h"
#include "platform/store/settings.h"
#include "platform/store/workbook_file.h"
#include "support/pdf_probe.h"
#include "support/temp_folder.h"
#include "template/demo_workbook.h"
#include "platform/host/field.h"
#include "platform/host/ole_object.h"
#include "platform/host/ole_objects.h"
#include "platform/host/page_setup.h"
#include "platform/host/range.h"
#include "platform/host/sheet_collection.h"
#include "platform/host/workbook.h"
#include "platform/host/window.h"
#include "platform/host/worksheet.h"
#include "template/starter_workbook.h"
#include "user/script.h"
#include "user/session.h"
#include "user/transcript.h"

namespace fs = std::filesystem;

namespace {

std::string readWhole(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// examples/voucher.json is the demo workbook as the store writes it; QXRVCH_UPDATE_SAMPLES=1
// rewrites it.
TEST(DemoWorkbook, ExampleFileIsTheDemoWorkbook) {
    host::Application app;
    auto book = qxtest::demo::buildDemoWorkbook(app);
    std::string text = store::workbookText(*book);
    fs::path example = fs::path(QX_SOURCE_DIR) / "examples" / "voucher.json";
    if (const char* update = std::getenv("QXRVCH_UPDATE_SAMPLES"); update && std::string(update) == "1")
        store::saveWorkbook(*book, example);
    EXPECT_EQ(readWhole(example), text) << "run with QXRVCH_UPDATE_SAMPLES=1 to refresh examples/voucher.json";
}

// One of the example scripts run as it stands, in a session of its own whose printouts go to a
// temporary folder: the workbook is found from the source tree and nothing is saved.
struct ExampleRun {
    qxtest::TempFolder tmp;
    store::Settings settings = [this] {
        store::Settings s = store::freshSettings();
        s.print = {store::PrintDestination::Kind::Folder, (tmp.path() / "printouts").string()};
        return s;
    }();
    std::ostringstream transcript;

    /// The run's session. It goes after `opened`: the workbook's macros hold the library's
    /// objects, so no workbook may outlive the library that the session loads.
    std::unique_ptr<user::Session> session;
    /// The workbook the script opened last, kept after the script closed it.
    std::shared_ptr<host::Workbook> opened;

    user::Session* run(const std::string& example, user::Strictness strictness) {
        session = std::make_unique<user::Session>(settings);
        session->stage().hooks().newTemplate = [](host::Application& app) {
            voucher_template::buildStarterWorkbook(app);
        };
        session->stage().hooks().opened = [this, open = session->stage().hooks().opened](host::Workbook& book) {
            opened = std::static_pointer_cast<host::Workbook>(book.shared_from_this());
            open(book);
        };
        std::string script;
        std::istringstream lines(readWhole(fs::path(QX_SOURCE_DIR) / "examples" / example));
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("save ", 0) == 0) continue;
            if (line.rfind("open ", 0) == 0) line = "open " + (fs::path(QX_SOURCE_DIR) / line.substr(5)).string();
            script += line + "\n";
        }
        user::Transcript out(transcript);
        session->run(user::parseScript(script, example), out, strictness);
        return session.get();
    }
    std::vector<fs::path> printouts() const {
        std::vector<fs::path> pdfs;
        for (const auto& e : fs::directory_iterator(tmp.path() / "printouts")) pdfs.push_back(e.path());
        return pdfs;
    }
};

// A run that locks the sheets, fills the voucher, prints it and unlocks them leaves a PDF in
// which the payer's name stands where its field lies relative to the print area.
TEST(DemoWorkbook, ScriptedRunPrintsTheFieldsWhereTheyLie) {
    ExampleRun example;
    example.run("print-voucher.txt", user::Strictness::AcknowledgeOkOnly);
    std::vector<fs::path> pdfs = example.printouts();
    const std::string out = example.transcript.str();
    ASSERT_EQ(pdfs.size(), 1u) << out;
    EXPECT_NE(out.find("print: "), std::string::npos);
    auto pages = qxtest::readPdf(pdfs[0]);
    ASSERT_EQ(pages.size(), 1u);
    qxtest::PdfWord payer = qxtest::wordOf(pages[0], "北京某某贸易有限公司");
    // Field at (90, 48); the print area starts at B2 = (16.5, 13.5); 2 points inner margin.
    EXPECT_NEAR(payer.xMin, qxtest::demo::kLeftMargin + 90 - 16.5 + 2, 2.0);
    EXPECT_NEAR(payer.yMin, qxtest::demo::kTopMargin + 48 - 13.5 + 2, 3.0);
    // The voucher picture is not printed, nor are the tool buttons.
    EXPECT_EQ(qxtest::imageCount(pdfs[0]), 0);
    EXPECT_EQ(allWords(pages).find("目录"), std::string::npos);
}

// The input assistants as a person uses them: calendar, account lists, amount form and the
// common-information list, each opened from its field's generated double-click code.
TEST(DemoWorkbook, ScriptedAssistantsFillTheVoucher) {
    ExampleRun example;
    auto session = example.run("assist-voucher.txt", user::Strictness::AnswerEveryBox);
    EXPECT_EQ(example.transcript.str().find("message box"), std::string::npos) << example.transcript.str();

    host::Worksheet& sheet = *session->application().ActiveSheet();
    auto text = [&](const char* name) { return sheet.OLEObjects().Item(name)->field()->Text(); };
    EXPECT_EQ(text("年_Xnian_1"), "2026");
    EXPECT_EQ(text("日_Xri_1"), "26");
    EXPECT_EQ(text("付款人账号_fkrzh_1"), "0200001009200012345");
    EXPECT_EQ(text("收款行名称_skhmc_1"), "中国建设银行上海分行");
    EXPECT_EQ(text("小写金额_xxje_1"), "￥1234.50");
    EXPECT_EQ(text("大写金额_dxje_1"), "壹仟贰佰叁拾肆元伍角整");
    EXPECT_EQ(text("千_X11_6_1"), "1");
    EXPECT_EQ(text("分_X11_11_1"), "0");
    EXPECT_EQ(text("用途_list_1"), "货款");
}

// The administrator's road as a script: the menu, the password, the designer, new fields with
// their code, and the fields working afterwards.
TEST(DemoWorkbook, ScriptedDesignMakesFieldsThatWork) {
    ExampleRun example;
    example.settings.trustMacroProjectAccess = true;
    ASSERT_EQ(store::addAdminPassword(example.settings, "demo2026", store::AdminPasswords::Add,
                                      store::HashCost::Minimum),
              store::PasswordRefusal::None);
    auto session = example.run("design-voucher.txt", user::Strictness::AcknowledgeOkOnly);

    EXPECT_NE(example.transcript.str().find("添加栏位成功！"), std::string::npos) << example.transcript.str();
    host::Worksheet& sheet = *session->application().ActiveSheet();
    EXPECT_EQ(sheet.Name(), "电汇凭证");
    EXPECT_EQ(sheet.OLEObjects().Count(), 23);
    auto text = [&](const char* name) { return sheet.OLEObjects().Item(name)->field()->Text(); };
    EXPECT_EQ(text("付款人全称_fkrmc_1"), "北京某某贸易有限公司");
    EXPECT_EQ(text("付款人账号_fkrzh_1"), "0200001009200012345");
    EXPECT_EQ(text("收款人账号_skrzh_1"), "") << "the samples were cleared";
    // What the generated code does: SyncText, SumAmount, the amount form, InTxb.
    EXPECT_EQ(text("合计金额_hjje_1"), "1234.50") << "the total of the two details";
    EXPECT_EQ(text("小写金额_xxje_1"), "￥1234.50");
    EXPECT_EQ(text("大写金额_dxje_1"), "壹仟贰佰叁拾肆元伍角整");
    EXPECT_EQ(text("千_X11_6_1"), "1");
    EXPECT_EQ(sheet.OLEObjects().Item("付款人账号_fkrzh_1")->field()->BackColor(), 0xC0FFFFu)
        << "the field with the focus is lit";
    EXPECT_NE(sheet.OLEObjects().Item("付款人全称_fkrmc_1")->field()->BackColor(), 0xC0FFFFu)
        << "the field left has its colour back";
}

// The workbook's own events and buttons: each of the six methods no macro of the cell menu
// reaches is reached through the workbook as a clerk and an administrator use it.
TEST(DemoWorkbook, ScriptedWorkbookEventsReachTheirMethods) {
    ExampleRun example;
    auto session = example.run("workbook-events.txt", user::Strictness::AcknowledgeOkOnly);
    const std::string out = example.transcript.str();
    ASSERT_NE(example.opened, nullptr);
    host::Workbook& book = *example.opened;
    // 凭证影像_Click: the demo's framed fields lost their frames.
    host::Worksheet& voucher = *book.Sheets(vb::Variant("电汇凭证（回单）"));
    for (const auto& o : voucher.OLEObjects().items())
        EXPECT_EQ(o->field()->BorderStyle(), host::fmBorderStyleNone) << o->Name();
    // NewSheet: the inserted worksheet got the name typed, and the voucher look.
    auto added = book.Sheets().find("信汇凭证");
    ASSERT_NE(added, nullptr);
    EXPECT_DOUBLE_EQ(added->columnWidth(1), 2.5);
    // SyncSht: switching to the voucher whose D2 names another asked to copy its fields.
    EXPECT_NE(out.find("【信汇凭证】凭证将与【电汇凭证】凭证同步？"), std::string::npos) << out;
    // SyncShtName: the renamed voucher's common-information rows carry its new name.
    host::Worksheet& params = *book.Sheets(vb::Variant("参数管理"));
    for (int row = 3; row <= 5; ++row)
        EXPECT_EQ(params.Cells(row, 1)->Value().toString(), "电汇凭证（回单）") << row;
    // PageSet: the margins come from the blanks (0 cm) and the rows above the print area.
    EXPECT_NE(out.find("设置完成！"), std::string::npos) << out;
    EXPECT_NE(voucher.PageSetup().TopMargin(), qxtest::demo::kTopMargin);
    // Display: the sheets were locked (no bars), and closing gave the bars back.
    EXPECT_EQ(session->application().ActiveWorkbook(), nullptr) << "the workbook was closed";
    EXPECT_TRUE(session->application().DisplayStatusBar());
    EXPECT_TRUE(book.window().DisplayWorkbookTabs());
}

} // namespace
