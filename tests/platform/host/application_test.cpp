/*
 * Checks the host application: its entry in the running object table, its workbooks, its caption
 * and its dialogs. A host made by start can be found by getObject until it quits or is destroyed,
 * while one constructed directly stays out of the table. In the dialog tests a test user stands in
 * for the person: answers are queued before the call, used in order, and what was shown is
 * recorded for checking.
 */
#include <gtest/gtest.h>

#include "platform/com/running_objects.h"
#include "platform/host/application.h"
#include "platform/host/dialogs.h"
#include "platform/host/printer.h"
#include "platform/host/window.h"
#include "platform/host/workbook.h"
#include "platform/host/workbook_collection.h"
#include "platform/host/worksheet.h"
#include "platform/host/worksheet_function_object.h"
#include "support/host_builder.h"
#include "support/test_user.h"
#include "support/vb_expect.h"

namespace {

// Keeps the name of each sheet in the order printed, so a test can tell both whether a job reached
// the printer and which sheet it was for.
struct RecordingPrinter : host::Printer {
    std::vector<std::string> sheets;
    void print(host::Worksheet& sheet) override { sheets.push_back(sheet.Name()); }
};

size_t runningHosts() { return com::RunningObjectTable::instance().count("Excel.Application"); }

TEST(RunningHost, StartedHostIsInTheRunningObjectTableUntilItQuits) {
    // The counts below hold only if no other host is registered, so the test stops at once when
    // one is.
    ASSERT_EQ(runningHosts(), 0u);
    auto app = host::Application::start();
    EXPECT_EQ(runningHosts(), 1u);
    EXPECT_EQ(com::getObject("excel.application"), app);
    app->Quit();
    // The test still holds the host after Quit, so it is quitting, not destruction, that takes the
    // entry out of the table.
    EXPECT_TRUE(app->hasQuit());
    EXPECT_EQ(runningHosts(), 0u);
    EXPECT_VB_ERROR(com::getObject("Excel.Application"), 429);
}

TEST(RunningHost, DestroyedHostLeavesTheTable) {
    {
        auto app = host::Application::start();
        EXPECT_EQ(runningHosts(), 1u);
    }
    // The block held the host, and its end destroys it. A table entry therefore does not keep a
    // host alive.
    EXPECT_EQ(runningHosts(), 0u);
    auto privateHost = std::make_shared<host::Application>();
    EXPECT_EQ(runningHosts(), 0u);
}

TEST(ApplicationBooks, AddGivesBooksAndSheetsTheHostsNames) {
    host::Application app;
    EXPECT_EQ(app.ActiveSheet(), nullptr);
    EXPECT_EQ(app.ActiveWindow(), nullptr);
    auto first = app.Workbooks().Add();
    auto second = app.Workbooks().Add();
    EXPECT_EQ(first->Name(), "Book1");
    EXPECT_EQ(second->Name(), "Book2");
    // The book added last becomes the active one, with its first sheet in front.
    EXPECT_EQ(app.ActiveWorkbook(), second);
    EXPECT_EQ(app.ActiveSheet()->Name(), "Sheet1");
    EXPECT_EQ(second->Sheets().Count(), 3);
    EXPECT_EQ(app.Workbooks(vb::Variant("book1")), first);
    // Only two books are open, so index 3 is out of range.
    EXPECT_VB_ERROR(app.Workbooks(vb::Variant(3)), 9);
    // Activating a sheet also makes its workbook the active one, although the other book was
    // active until now.
    first->Sheets(vb::Variant(2))->Activate();
    EXPECT_EQ(app.ActiveWorkbook(), first);
    EXPECT_EQ(app.ActiveWindow()->ActiveSheet()->Name(), "Sheet2");
}

TEST(ApplicationCaption, SetAndBackToTheHostsName) {
    host::Application app;
    EXPECT_EQ(app.Caption(), "Microsoft Excel");
    app.setCaption("澜坤银行填单软件");
    EXPECT_EQ(app.Caption(), "澜坤银行填单软件");
    app.setCaption("");
    EXPECT_EQ(app.Caption(), "Microsoft Excel");
}

class HostDialogs : public testing::Test {
protected:
    qxtest::TestHost h = qxtest::makeHost({"电汇凭证", "说明"});
    qxtest::TestUser user;
    // Built from user, so it has to be declared after it.
    vb::UserScope scope{user};
};

TEST_F(HostDialogs, InputBoxGivesFalseOnCancelElseTheText) {
    user.cancelInput().answerInput("新凭证A");
    vb::Variant cancelled = h.app->InputBox("请输入凭证名称：", "新凭证");
    // Cancel comes back as a Boolean False and not as text, so a caller must look at the type
    // before using the answer as a name.
    EXPECT_EQ(cancelled.type(), vb::VarType::Boolean);
    EXPECT_FALSE(cancelled.boolValue());
    EXPECT_EQ(h.app->InputBox("请输入凭证名称：", "新凭证").toString(), "新凭证A");
    // Stops here on a wrong count, because the lines below index into the list.
    ASSERT_EQ(user.inputBoxes().size(), 2u);
    EXPECT_TRUE(user.inputBoxes()[0].host);
    EXPECT_EQ(user.inputBoxes()[0].prompt, "请输入凭证名称：");
    EXPECT_EQ(user.inputBoxes()[0].title, "新凭证");
}

TEST_F(HostDialogs, OpenFileDialogGivesFalseOnCancelElseThePath) {
    user.cancelFile().answerFile("/pictures/voucher.jpg");
    // The first queued answer is the cancel, which again gives a Boolean; the same call then gets
    // the path.
    EXPECT_EQ(h.app->GetOpenFilename("jpg(*.jpg),*.jpg", 1, "请选择凭证影像").type(), vb::VarType::Boolean);
    EXPECT_EQ(h.app->GetOpenFilename("jpg(*.jpg),*.jpg", 1, "请选择凭证影像").toString(), "/pictures/voucher.jpg");
    EXPECT_EQ(user.fileDialogs().at(0).title, "请选择凭证影像");
    EXPECT_EQ(user.fileDialogs().at(0).filter, "jpg(*.jpg),*.jpg");
}

TEST_F(HostDialogs, PrintDialogPrintsTheActiveSheetOnOk) {
    RecordingPrinter printer;
    h.app->setPrinter(&printer);
    user.answerPrint(qxtest::PrintAnswer::Cancel).answerPrint(qxtest::PrintAnswer::Print);
    EXPECT_FALSE(h.app->Dialogs(host::DialogPrint)->Show());
    EXPECT_TRUE(printer.sheets.empty());
    // Asks for the print dialog by its number, where the call above used the constant.
    EXPECT_TRUE(h.app->Dialogs(8)->Show());
    EXPECT_EQ(printer.sheets, std::vector<std::string>{"电汇凭证"});
    // Both dialogs are recorded, the cancelled one too, though only the second led to a print.
    EXPECT_EQ(user.printDialogs(), (std::vector<std::string>{"电汇凭证", "电汇凭证"}));
    // Prints without a dialog, and prints the sheet it is called on even though another one is
    // active.
    h.sheet("说明").PrintOut();
    EXPECT_EQ(printer.sheets.back(), "说明");
    EXPECT_VB_ERROR(h.app->Dialogs(1)->Show(), 1004);
}

TEST_F(HostDialogs, PrintDialogTakesItsPageRange) {
    RecordingPrinter printer;
    h.app->setPrinter(&printer);
    user.answerPrint(qxtest::PrintAnswer::Print);
    EXPECT_TRUE(h.app->Dialogs(8)->Show({vb::Variant(int16_t{1})}));
    EXPECT_EQ(printer.sheets.size(), 1u);
    // The one queued answer is already used up. This call needs none, as the range is refused
    // before the user is asked.
    EXPECT_VB_ERROR(h.app->Dialogs(8)->Show({vb::Variant(int16_t{3})}), 1004);
    EXPECT_EQ(user.printDialogs().size(), 1u);  // a bad range shows nothing
}

TEST_F(HostDialogs, WithoutAPrinterTheJobIsNoted) {
    // No printer is set in this test, so the job becomes a note to the user that names the sheet.
    h.sheet("说明").PrintOut();
    ASSERT_EQ(user.notes().size(), 1u);
    EXPECT_NE(user.notes()[0].find("说明"), std::string::npos);
}

TEST_F(HostDialogs, WorksheetFunctionTextIsReachable) {
    // The whole part is written with its units (仟, 佰, 拾), while the decimals follow the point
    // digit by digit.
    EXPECT_EQ(h.app->WorksheetFunction().Text(vb::Variant(1234.56), "[DBNum2]"), "壹仟贰佰叁拾肆.伍陆");
}

} // namespace
