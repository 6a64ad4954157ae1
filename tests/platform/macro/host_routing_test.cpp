// The project attached to a real host workbook: field events reach the sheet's document
// module, macros run by name, errors end the running macro with the host's box, and the trust
// switch guards code's access to the project.

#include <gtest/gtest.h>

#include "platform/host/field.h"
#include "platform/host/ole_object.h"
#include "platform/host/ole_objects.h"
#include "platform/host/range.h"
#include "platform/host/shape.h"
#include "platform/host/shapes.h"
#include "platform/host/sheet_collection.h"
#include "platform/host/window_actions.h"
#include "platform/host/workbook.h"
#include "platform/host/workbook_collection.h"
#include "platform/host/worksheet.h"
#include "platform/macro/code_module.h"
#include "platform/macro/event_router.h"
#include "platform/macro/interpreter.h"
#include "platform/macro/vb_components.h"
#include "platform/macro/vb_project.h"
#include "platform/macro/workbook_macros.h"
#include "platform/com/class_factory.h"
#include "platform/com/class_registry.h"
#include "recorder.h"
#include "template_fixtures.h"
#include "support/host_builder.h"
#include "support/test_user.h"
#include "support/vb_expect.h"

namespace {

using qxtest::Recorder;
using Calls = std::vector<std::string>;

// Runs macros in a host workbook whose Module1 holds a public `Log` variable set to a recorder.
// Sheet and workbook modules reach it by that name, so the order of entries in `log` is the order
// in which macro code ran.
class HostRoutingTest : public ::testing::Test {
protected:
    HostRoutingTest() {
        project = macro::attachProject(*h.book);
        // Hello is the macro that the tests start by name; it leaves M("hello") in the log.
        module = project->addStandardModule("Module1", "Public Log As Object\r\nPublic Sub Hello()\r\nLog.M \"hello\"\r\nEnd Sub");
        *project->interpreter().moduleVariable(*module, "Log") = vb::Variant(std::static_pointer_cast<vb::Object>(log));
    }

    /// A field named `name` on the first sheet.
    std::shared_ptr<host::Field> field(const std::string& name) {
        // The control takes its final name after it is added, and that name is the prefix of its
        // event procedures: F_1 leads to F_1_Change.
        auto ole = h.sheet("Sheet1").OLEObjects().Add("Forms.TextBox.1", 10, 10, 100, 20);
        ole->setName(name);
        return ole->field();
    }
    // Looks the module up by code name on each call, so it no longer fits once a test gives Sheet1
    // another code name.
    macro::CodeModule& sheetCode() { return project->component("Sheet1")->code(); }

    qxtest::TestHost h = qxtest::makeHost({"Sheet1", "Sheet2"}, qxtest::HostRegistration::Private);
    qxtest::TestUser user;
    // Refers to `user`, which therefore has to be declared first. The message boxes that macros
    // raise are then read back from `user`.
    vb::UserScope scope{user};
    std::shared_ptr<macro::VBProject> project;
    std::shared_ptr<macro::VBComponent> module;
    std::shared_ptr<Recorder> log = std::make_shared<Recorder>();
    // In place before the constructor body attaches the project, because member initializers run
    // first. It needs `h` to be declared above it.
    macro::EventRouter router{*h.app};
};

// Every typed character raises KeyDown and then Change, so "ab" gives four entries, and the first
// Change already sees "a".
TEST_F(HostRoutingTest, TypingIntoAFieldRunsItsKeyDownAndChangeProcedures) {
    auto f = field("F_1");
    sheetCode().setText(
        "Private Sub F_1_KeyDown(ByVal KeyCode As MSForms.ReturnInteger, ByVal Shift As Integer)\r\n"
        "Log.Key KeyCode, Shift\r\n"
        "End Sub\r\n"
        "Private Sub F_1_Change()\r\n"
        "Log.Changed F_1.Text\r\n"
        "Me.Range(\"A1\").Value = F_1.Value\r\n"
        "End Sub");
    f->userType("ab");
    EXPECT_EQ(log->calls, (Calls{"Key(<ReturnInteger>, 0)", "Changed(\"a\")", "Key(<ReturnInteger>, 0)", "Changed(\"ab\")"}));
    // Each Change overwrites the cell, so the value after the last character is what remains.
    EXPECT_EQ(h.sheet("Sheet1").Range("A1")->Value().toString(), "ab");
    EXPECT_TRUE(user.msgBoxes().empty());
}

TEST_F(HostRoutingTest, KeyDownHandlerChangesTheKeyCodeTheFieldGoesOnWith) {
    auto f = field("F_1");
    f->setText("abc");
    // Puts the caret behind the "c", where Backspace would have a character to delete.
    f->setSelStart(3);
    sheetCode().setText(
        "Private Sub F_1_KeyDown(ByVal KeyCode As MSForms.ReturnInteger, ByVal Shift As Integer)\r\n"
        "If KeyCode = 8 Then KeyCode = 0\r\n"
        "End Sub");
    // Code 8 is Backspace. The handler writes 0 into the same holder that the field reads back
    // afterwards, so nothing is deleted.
    f->userKeyDown(8);
    EXPECT_EQ(f->Text(), "abc") << "the handler swallowed Backspace";
}

TEST_F(HostRoutingTest, DoubleClickHandlerCancelsAndMovesTheCaret) {
    auto f = field("付款人全称_fkrmc_1");
    f->setText("某某公司");
    // Starts behind the last of the four characters, so a caret at 0 later can only come from the
    // handler.
    f->setSelStart(4);
    sheetCode().setText(
        "Private Sub 付款人全称_fkrmc_1_DblClick(ByVal Cancel As MSForms.ReturnBoolean)\r\n"
        "Cancel = True\r\n"
        "付款人全称_fkrmc_1.SelStart = 0 \r\n"
        "End Sub");
    // The result reports the Cancel value that the handler left behind.
    EXPECT_TRUE(f->userDblClick());
    EXPECT_EQ(f->SelStart(), 0);
}

// The module does hold a Change procedure, but for another name. An entry in the log would mean
// that the event was matched by its suffix alone.
TEST_F(HostRoutingTest, EventWithoutAProcedureDoesNothing) {
    auto f = field("F_1");
    sheetCode().setText("Private Sub Other_Change()\r\nLog.M\r\nEnd Sub");
    f->userType("x");
    f->userDblClick();
    f->userLeave();
    EXPECT_TRUE(log->calls.empty());
    EXPECT_TRUE(user.msgBoxes().empty());
}

// The project keeps its document modules between look-ups: they must still follow every sheet
// that comes, goes or takes another code name.
TEST_F(HostRoutingTest, DocumentModulesFollowTheSheetsAddedDeletedAndGivenCodeNames) {
    // Asks the project afresh on every call, so each check sees the list as it stands after the
    // preceding sheet change.
    auto names = [&] {
        std::vector<std::string> out;
        for (const auto& c : project->components())
            if (c->isDocument()) out.push_back(c->name());
        return out;
    };
    h.app->setTrustVBProjectAccess(true);
    ASSERT_EQ(names(), (Calls{"ThisWorkbook", "Sheet1", "Sheet2"}));
    sheetCode().setText("Private Sub F_1_Change()\r\nLog.M\r\nEnd Sub");

    auto added = h.book->Sheets().Add();
    EXPECT_EQ(names(), (Calls{"ThisWorkbook", "Sheet1", "Sheet2", "Sheet3"}));
    added->setCodeName("Extra");
    EXPECT_EQ(names(), (Calls{"ThisWorkbook", "Sheet1", "Sheet2", "Extra"}));
    h.sheet("Sheet1").setCodeName("First");
    // The list is not in sheet order: the module under the new code name is a new one and goes to
    // the end, although its sheet is still the first.
    EXPECT_EQ(names(), (Calls{"ThisWorkbook", "Sheet2", "Extra", "First"}));
    EXPECT_EQ(project->component("First")->code().CountOfLines(), 0) << "a renamed sheet's old module goes";

    // Events find the module under the sheet's new code name.
    project->component("First")->code().setText("Private Sub F_1_Change()\r\nLog.M\r\nEnd Sub");
    // The helper still finds the sheet, as it goes by the sheet's name, which a new code name
    // leaves alone.
    field("F_1")->userType("x");
    EXPECT_EQ(log->calls, (Calls{"M()"}));

    // Keeps Delete from stopping to ask for confirmation.
    h.app->setDisplayAlerts(false);
    ASSERT_TRUE(added->Delete());
    EXPECT_EQ(names(), (Calls{"ThisWorkbook", "Sheet2", "First"}));
    EXPECT_EQ(project->component("Extra"), nullptr);
    // Standard modules are untouched while document modules come and go: the very same Module1
    // object is found.
    EXPECT_EQ(project->interpreter().publicProcedureModule("Hello"), module);
}

// The variable is declared but never Set, so it holds Nothing and the member call raises error 91.
// The procedure ends on that line, and Log.After leaves no entry.
TEST_F(HostRoutingTest, UnhandledErrorShowsTheRunTimeErrorBoxOnce) {
    auto f = field("F_1");
    sheetCode().setText("Private Sub F_1_Change()\r\nDim o As Object\r\no.M\r\nLog.After\r\nEnd Sub");
    // Setting the text from code raises Change too; no typing is needed.
    f->setText("x");
    ASSERT_EQ(user.msgBoxes().size(), 1u);
    EXPECT_EQ(user.lastMsgBox().prompt, "Run-time error '91':\n\nObject variable or With block variable not set");
    EXPECT_EQ(user.lastMsgBox().buttons, vb::mb::OKOnly);
    EXPECT_EQ(user.lastMsgBox().title, "Microsoft Visual Basic");
    EXPECT_TRUE(log->calls.empty());
    EXPECT_EQ(f->Text(), "x") << "the change itself stands";
}

// F_1_Change sets the text of F_2, which runs F_2_Change inside the still running outer procedure.
// An error in the inner one has to end both, with one box and not one for each level. The first
// round uses a compile error, the second a run-time error.
TEST_F(HostRoutingTest, ErrorInANestedChangeEndsTheWholeMacroAndIsShownOnce) {
    auto f1 = field("F_1");
    auto f2 = h.sheet("Sheet1").OLEObjects().Add("Forms.TextBox.1", 10, 40, 100, 20);
    f2->setName("F_2");
    sheetCode().setText(
        "Private Sub F_1_Change()\r\n"
        "F_2.Text = F_1.Text\r\n"
        "Log.OuterGoesOn\r\n"
        "End Sub\r\n"
        "Private Sub F_2_Change()\r\n"
        "Log.Inner\r\n"
        "On Error GoTo 0\r\n"  // refused: a compile error ends it all the same
        "End Sub");
    f1->setText("x");
    // The new text was in place before F_2's Change procedure was entered, so it stays although
    // that procedure is refused.
    EXPECT_EQ(f2->field()->Text(), "x");
    // Log.Inner stands above the refused line and still leaves nothing: refusal concerns the whole
    // procedure, not just the part from the bad line on.
    EXPECT_EQ(log->calls, Calls{}) << "the refused procedure never ran, the outer one ended";
    ASSERT_EQ(user.msgBoxes().size(), 1u);
    EXPECT_NE(user.lastMsgBox().prompt.find("Compile error:"), std::string::npos);

    // Now each line parses and the error comes up while running: 70000 is beyond 32767, the
    // largest Integer. Log.Inner has run by then, so it is in the log this time.
    sheetCode().setText(
        "Private Sub F_1_Change()\r\n"
        "F_2.Text = F_1.Text\r\n"
        "Log.OuterGoesOn\r\n"
        "End Sub\r\n"
        "Private Sub F_2_Change()\r\n"
        "Log.Inner\r\n"
        "Dim i As Integer\r\n"
        "i = 70000\r\n"
        "End Sub");
    f1->setText("y");
    EXPECT_EQ(log->calls, Calls{"Inner()"});
    // The boxes add up over the test: one from the compile error, one from the overflow.
    ASSERT_EQ(user.msgBoxes().size(), 2u);
    EXPECT_EQ(user.lastMsgBox().prompt, "Run-time error '6':\n\nOverflow");

    // Macro code still runs afterwards.
    log->calls.clear();
    // A macro cut short by an error must not leave the project in a state that stops the next one.
    EXPECT_EQ(macro::run(*h.book, "Hello"), macro::RunOutcome::Completed);
    EXPECT_EQ(log->calls, Calls{"M(\"hello\")"});
}

TEST_F(HostRoutingTest, RefusedLineIsShownAsACompileErrorNamingModuleLineAndText) {
    auto f = field("F_1");
    sheetCode().setText("\r\nPrivate Sub F_1_Change()\r\nFor i = 1 To 2\r\nEnd Sub");
    f->setText("x");
    ASSERT_EQ(user.msgBoxes().size(), 1u);
    EXPECT_EQ(user.lastMsgBox().prompt,
              "Compile error:\n\nModule Sheet1, line 3: Statement not supported: For: For i = 1 To 2");
}

// A bare name is looked up across the standard modules, while "Book1!Module2.Private2" names
// workbook, module and procedure. Private2 is reachable despite its name, since a Sub without the
// Private keyword is public.
TEST_F(HostRoutingTest, MacrosRunByName) {
    project->addStandardModule("Module2", "Sub Private2()\r\nLog.M 2\r\nEnd Sub\r\nSub NeedsArg(a)\r\nEnd Sub");
    project->thisWorkbook().code().setText("Private Sub Workbook_Open()\r\nLog.M \"open\"\r\nEnd Sub");
    EXPECT_EQ(macro::run(*h.book, "Hello"), macro::RunOutcome::Completed);
    EXPECT_EQ(macro::run(*h.book, "Book1!Module2.Private2"), macro::RunOutcome::Completed);
    // Workbook_Open is private to the workbook's module and has an entry point of its own.
    EXPECT_EQ(macro::runWorkbookOpen(*h.book), macro::RunOutcome::Completed);
    EXPECT_EQ(log->calls, (Calls{"M(\"hello\")", "M(2)", "M(\"open\")"}));
    EXPECT_TRUE(user.msgBoxes().empty());

    // Three different causes share one message: no such procedure, a procedure that needs an
    // argument, and a procedure that lives in Module1 and not in the module named.
    for (const char* name : {"Missing", "NeedsArg", "Sheet2.Hello"}) {
        EXPECT_EQ(macro::run(*h.book, name), macro::RunOutcome::Failed) << name;
        EXPECT_EQ(user.lastMsgBox().prompt, "Cannot run the macro '" + std::string(name) +
                                                "'. The macro may not be available in this workbook or all macros may be disabled.");
    }
    // The failed start carries the exclamation icon, unlike the run-time error box, which has the
    // OK button alone.
    EXPECT_EQ(user.lastMsgBox().buttons, vb::mb::OKOnly + vb::mb::Exclamation);
}

TEST_F(HostRoutingTest, ShapeOnActionAndApplicationRunGoThroughTheRouter) {
    auto button = h.sheet("Sheet1").Shapes().AddShape(1, 0, 0, 50, 20);
    button->setOnAction("Hello");
    button->userClick();
    EXPECT_EQ(log->calls, Calls{"M(\"hello\")"});

    h.app->Run("Hello");
    // One entry from the click and one from Run.
    EXPECT_EQ(log->calls.size(), 2u);

    // From inside code a missing macro is the host's error 1004, not a box of its own.
    module->code().setText(module->code().text() + "\r\nSub Caller()\r\nApplication.Run \"Nope\"\r\nEnd Sub");
    // The message has the same wording as a failed start from outside, but it arrives as an
    // ordinary run-time error of Caller, so a single box appears.
    macro::run(*h.book, "Caller");
    ASSERT_EQ(user.msgBoxes().size(), 1u);
    EXPECT_EQ(user.lastMsgBox().prompt, "Run-time error '1004':\n\n" + macro::cannotRunText("Nope"));
}

// The switch guards the object model that macro code uses. The fixture's own way in,
// `component()`, is not subject to it, which is why the sheet's code can be set while the switch
// is off.
TEST_F(HostRoutingTest, TrustSwitchOffFailsEveryAccessFromCodeWithTheHostsError) {
    module->code().setText(module->code().text() +
                           "\r\nSub Count()\r\nLog.M ThisWorkbook.VBProject.VBComponents(\"Sheet1\").CodeModule.CountOfLines\r\nEnd Sub");
    // Two comment lines, so that CountOfLines gives the 2 expected once access is allowed.
    sheetCode().setText("' one\r\n' two");
    ASSERT_FALSE(h.app->TrustVBProjectAccess()) << "the host ships with the switch off";
    macro::run(*h.book, "Count");
    ASSERT_EQ(user.msgBoxes().size(), 1u);
    EXPECT_EQ(user.lastMsgBox().prompt, "Run-time error '1004':\n\nProgrammatic access to Visual Basic Project is not trusted");
    // Callers from C++ meet the same check, on the project's components and on the workbook's
    // project alike.
    EXPECT_VB_ERROR(macro::projectOf(*h.book)->VBComponents(), vb::Err::HostError);
    EXPECT_VB_ERROR(h.book->VBProject(), vb::Err::HostError);

    // The switch is consulted on each access: the same macro, with its text unchanged, succeeds on
    // the next run.
    h.app->setTrustVBProjectAccess(true);
    macro::run(*h.book, "Count");
    EXPECT_EQ(log->calls, Calls{"M(2)"});
    // Kept across the adding of a sheet on purpose, to show that the collection counts the current
    // modules and not those present when it was fetched.
    auto& comps = macro::projectOf(*h.book)->VBComponents();
    EXPECT_EQ(comps.Item("Sheet2")->Type(), macro::vbext_ct_Document);
    h.book->Sheets().Add();
    EXPECT_EQ(comps.Count(), 5) << "ThisWorkbook, three sheets, Module1";
}

TEST_F(HostRoutingTest, GeneratedCodeOfARealFieldReachesTheAutomationObject) {
    auto qxr = std::make_shared<Recorder>("QXRVoucher");
    auto factory = std::make_shared<com::ClassFactory>([&] { return qxr; });
    // Its lambda captures the local `factory` by reference, so the registration has to be declared
    // after it and be destroyed first.
    com::ScopedClassRegistration registration{
        {qxtest::kVoucherProgId, qxtest::kVoucherClsid, "QXRVoucher", [&] { return factory; }}};
    // Goes into a module of its own, since Module1 already holds the log code.
    project->addStandardModule("Template", qxtest::kStandardModule);
    const qxtest::EventTemplate& date = qxtest::eventTemplates()[0];
    auto f = field(date.sampleName);
    sheetCode().setText(qxtest::eventText(date, date.sampleName));

    // The first key also gives the field the focus, so InTxb comes before the key's own calls, and
    // only once. Enter then yields ManualFormat and CaldForm_Load, typing "2" yields ManualFormat
    // and SyncText, and the double click yields CaldForm_Load.
    f->userKeyDown(13);
    f->userType("2");
    f->userDblClick();
    EXPECT_EQ(qxr->calls, (Calls{"InTxb(\"年_Xnian_1\")", "ManualFormat(\"年_Xnian_1\", <ReturnInteger>, 0)",
                                 "CaldForm_Load()", "ManualFormat(\"年_Xnian_1\", <ReturnInteger>, 0)",
                                 "SyncText(\"年_Xnian_1\")", "CaldForm_Load()"}));
    EXPECT_TRUE(user.msgBoxes().empty());
}

// What a person does through the host's window reaches the workbook's own module; the same
// changes made by code raise nothing, so the add-in's visits to other sheets run no events.
TEST_F(HostRoutingTest, WhatAPersonDoesThroughTheWindowRunsTheWorkbooksEvents) {
    // Each handler logs its event with the names it was given. The closing handler copies Log.Keep
    // into Cancel, so the recorder's property decides whether the workbook stays open.
    project->thisWorkbook().code().setText(
        "Private Sub Workbook_SheetActivate(ByVal Sh As Object)\r\nLog.Activated Sh.Name\r\nEnd Sub\r\n"
        "Private Sub Workbook_NewSheet(ByVal Sh As Object)\r\nLog.Added Sh.Name\r\nEnd Sub\r\n"
        "Private Sub Workbook_SheetRename(ByVal Sh As Object, ByVal OldName As String)\r\n"
        "Log.Renamed Sh.CodeName, OldName, Sh.Name\r\nEnd Sub\r\n"
        "Private Sub Workbook_BeforeClose(Cancel As Boolean)\r\nLog.Closing\r\nCancel = Log.Keep\r\nEnd Sub");
    // Activates, renames and adds by code first, with the handlers already in place, so that a
    // wrongly raised event would show in the log.
    h.sheet("Sheet2").Activate();
    h.sheet("Sheet1").setName("Code");
    h.book->Sheets().Add();
    EXPECT_TRUE(log->calls.empty()) << "code raises no window events";

    host::userActivateSheet(h.sheet("Sheet2"));
    auto added = host::userInsertSheet(*h.book);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(h.book->ActiveSheet(), added);
    EXPECT_EQ(added->Index(), h.sheet("Sheet2").Index() + 1) << "inserted after the active sheet";
    host::userRenameSheet(h.sheet("Sheet2"), "Sheet2");  // no change, no event
    // The code name stays Sheet2 while the sheet's name changes, so the event reports "Sheet2"
    // twice: once as code name, once as old name.
    host::userRenameSheet(h.sheet("Sheet2"), "付款");
    // A slash is not allowed in a sheet name. The rename fails before any event, so the final list
    // holds a single Renamed entry.
    EXPECT_VB_ERROR(host::userRenameSheet(h.sheet("付款"), "a/b"), 1004);
    // Cancel is passed by reference, so the True assigned by the handler gets back to the host and
    // the close is called off.
    log->properties["Keep"] = vb::Variant(true);
    EXPECT_FALSE(host::userCloseWorkbook(*h.book));
    EXPECT_EQ(h.app->ActiveWorkbook(), h.book);
    log->properties["Keep"] = vb::Variant(false);
    EXPECT_TRUE(host::userCloseWorkbook(*h.book));
    EXPECT_EQ(h.app->ActiveWorkbook(), nullptr);
    // Reading Log.Keep is recorded like a call, which is why each attempt to close leaves two
    // entries.
    EXPECT_EQ(log->calls, (Calls{"Activated(\"Sheet2\")", "Added(\"" + added->Name() + "\")",
                                 "Renamed(\"Sheet2\", \"Sheet2\", \"付款\")", "Closing()", "Keep()", "Closing()",
                                 "Keep()"}));
}

} // namespace
