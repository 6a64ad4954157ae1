// A whole run: settings, the started host, the library loaded and registered, the workbook lines
// through the store, and what a script that stops part-way leaves behind.

#include "user/session.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/library.h"
#include "core/qxrvch_server.h"
#include "platform/com/class_registry.h"
#include "platform/host/application.h"
#include "platform/host/control_events.h"
#include "platform/host/sheet_collection.h"
#include "platform/host/field.h"
#include "platform/host/workbook.h"
#include "platform/host/worksheet.h"
#include "platform/host/range.h"
#include "platform/store/document_reader.h"
#include "platform/store/document_writer.h"
#include "platform/store/settings.h"
#include "platform/store/workbook_file.h"
#include "support/voucher_builder.h"
#include "template/starter_workbook.h"
#include "user/script.h"
#include "user/script_error.h"
#include "user/transcript.h"

namespace {

namespace fs = std::filesystem;

class SessionTest : public testing::Test {
protected:
    void SetUp() override {
        dir = fs::path(QX_BINARY_DIR) / "user-session" /
              testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(dir);
        fs::create_directories(dir);
    }

    store::Settings settings() const {
        store::Settings s = store::freshSettings();
        s.print = {store::PrintDestination::Kind::Folder, (dir / "printouts").string()};
        return s;
    }

    void run(user::Session& session, const std::string& text) {
        session.run(user::parseScript(text, "test.txt"), transcript, user::Strictness::AcknowledgeOkOnly);
    }

public:
    static std::string sample() { return (fs::path(QX_SOURCE_DIR) / "examples" / "sample.json").string(); }

    fs::path dir;
    std::ostringstream out;
    user::Transcript transcript{out};
};

TEST_F(SessionTest, SettingsAreMadeOnFirstUseAndReadAfterwards) {
    const fs::path path = dir / "config" / "settings.json";
    store::Settings made = user::Session::loadSettings(path);
    EXPECT_TRUE(fs::exists(path));
    EXPECT_EQ(user::Session::loadSettings(path), made);
}

TEST_F(SessionTest, StartsTheHostWithTheLibraryLoadedAndRegisteredForTheRunOnly) {
    store::Settings s = settings();
    s.trustMacroProjectAccess = true;
    {
        user::Session session(s);
        EXPECT_TRUE(session.application().TrustVBProjectAccess());
        EXPECT_TRUE(core::Library::isLoaded());
        EXPECT_EQ(&core::Library::current(), &session.library());
        EXPECT_TRUE(com::ClassRegistry::instance().isRegistered(core::kVoucherProgId));
        EXPECT_NE(session.application().printer(), nullptr);
        EXPECT_NE(session.application().controlEvents(), nullptr);
    }
    EXPECT_FALSE(core::Library::isLoaded());
    EXPECT_FALSE(com::ClassRegistry::instance().isRegistered(core::kVoucherProgId));
}

TEST_F(SessionTest, OpenTypeAndSaveGoThroughTheStore) {
    const fs::path saved = dir / "out.json";
    {
        user::Session session(settings());
        // The sample's field code is not ours to test here; take the fields' events away.
        session.installControlEvents(nullptr);
        run(session, "open \"" + sample() + "\"\nactivate 电汇凭证\npaste 付款人全称_fkrmc_1 某某公司\nsave \"" +
                         saved.string() + "\"\n");
        EXPECT_EQ(session.application().ThisWorkbook(), session.application().ActiveWorkbook());
    }
    host::Application app;
    auto book = store::openWorkbook(app, saved);
    // Pasting goes in at the caret, after what the sample's field holds.
    EXPECT_THAT(qxtest::field(*book->Sheets().find("电汇凭证"), "付款人全称_fkrmc_1").Text(),
                testing::EndsWith("某某公司"));
}

TEST_F(SessionTest, AScriptThatStopsKeepsOnlyWhatAnEarlierSaveLineSaved) {
    const fs::path first = dir / "first.json";
    const fs::path second = dir / "second.json";
    user::Session session(settings());
    session.installControlEvents(nullptr);
    try {
        run(session, "open \"" + sample() + "\"\nsave \"" + first.string() + "\"\nanswer Yes\nsave \"" +
                         second.string() + "\"\n");
        FAIL();
    } catch (const user::ScriptError& e) {
        EXPECT_EQ(e.line(), 3);
    }
    EXPECT_TRUE(fs::exists(first));
    EXPECT_FALSE(fs::exists(second));
}

TEST_F(SessionTest, AFileThatCannotBeOpenedIsAFailureOfTheWork) {
    user::Session session(settings());
    try {
        run(session, "activate 说明\n");
        FAIL();
    } catch (const user::ScriptError& e) {
        EXPECT_EQ(e.reason(), "no workbook is open");
    }
    try {
        run(session, "open \"" + (dir / "missing.json").string() + "\"\n");
        FAIL();
    } catch (const user::WorkFailure& e) {
        EXPECT_EQ(e.line(), 1);
        EXPECT_NE(e.reason().find("missing.json"), std::string::npos) << e.reason();
    }
}

// The sample with a standard module whose `Deep` nests `depth` calls and then writes "done"
// into cell A1 of its first sheet.
fs::path sampleNesting(const fs::path& dir, int depth) {
    store::WorkbookDocument doc = store::readWorkbookDocument(SessionTest::sample());
    doc.modules.push_back({"Nesting", store::ModuleKind::Standard,
                           {"Public Sub Deep()", "    Down " + std::to_string(depth), "End Sub",
                            "Private Sub Down(ByVal n As Long)",
                            "    If n > 0 Then Down n - 1 Else ThisWorkbook.Sheets(1).Range(\"A1\").Value = \"done\"",
                            "End Sub"}});
    const fs::path file = dir / "nesting.json";
    std::ofstream(file, std::ios::binary) << store::workbookDocumentText(doc);
    return file;
}

TEST_F(SessionTest, AScriptRunsOnAStackForTheDeepestNestingTheRuntimeAllows) {
    const fs::path book = sampleNesting(dir, 4500);
    user::Session session(settings());
    run(session, "open \"" + book.string() + "\"\nmacro Deep\n");
    EXPECT_EQ(out.str().find("message box"), std::string::npos) << out.str();
    EXPECT_EQ(session.application().ActiveWorkbook()->Sheets(vb::Variant(int16_t{1}))->Range("A1")->Value().toString(), "done");
}

// The add-in shows the print error and goes on; the run still did not do what it was told.
TEST_F(SessionTest, APrintoutThatFailsFailsTheRunEvenWhereTheProgramWentOn) {
    std::ofstream(dir / "blocked") << "a file where the print folder's parent should be";
    store::Settings s = settings();
    s.print.target = (dir / "blocked" / "printouts").string();
    user::Session session(s);
    const std::string voucher = (fs::path(QX_SOURCE_DIR) / "examples" / "voucher.json").string();
    try {
        run(session, "open \"" + voucher + "\"\nactivate 电汇凭证\nmacro PrintBT\nanswer Yes\nprint ok\n");
        FAIL() << "the run passed";
    } catch (const user::WorkFailure& e) {
        EXPECT_EQ(e.line(), 3);
        EXPECT_NE(e.reason().find("printing failed: PrintOut method of Worksheet class failed"), std::string::npos)
            << e.reason();
    }
    EXPECT_NE(out.str().find("Run-time error '1004'"), std::string::npos) << "the person saw the error too";
}

TEST_F(SessionTest, ATranscriptThatCannotBeWrittenStopsTheRun) {
    std::ostringstream full;
    full.setstate(std::ios::badbit);
    user::Transcript lost(full);
    user::Session session(settings());
    try {
        // Opening the demo voucher greets with a form: the first entry.
        const std::string voucher = (fs::path(QX_SOURCE_DIR) / "examples" / "voucher.json").string();
        session.run(user::parseScript("open \"" + voucher + "\"\n", "test.txt"), lost, user::Strictness::AcknowledgeOkOnly);
        FAIL() << "the run passed";
    } catch (const user::WorkFailure& e) {
        EXPECT_NE(e.reason().find("the transcript is lost"), std::string::npos) << e.reason();
    }
}

TEST_F(SessionTest, ASavePathWithANulCharacterIsRefusedAndNothingIsSaved) {
    user::Session session(settings());
    session.installControlEvents(nullptr);
    const std::string path = (dir / "book.json").string() + std::string(1, '\0') + ".bak";
    try {
        run(session, "open \"" + sample() + "\"\nsave \"" + path + "\"\n");
        FAIL() << "the save passed";
    } catch (const user::WorkFailure& e) {
        EXPECT_EQ(e.line(), 2);
        EXPECT_NE(e.reason().find("NUL"), std::string::npos) << e.reason();
    }
    EXPECT_FALSE(fs::exists(dir / "book.json"));
}

TEST_F(SessionTest, NewTemplateBuildsTheStarterWorkbookThroughItsHook) {
    user::Session session(settings());
    session.stage().hooks().newTemplate = [](host::Application& app) { voucher_template::buildStarterWorkbook(app); };
    run(session, "new-template\nactivate " + std::string(voucher_template::kFirstVoucherSheet) + "\n");
    EXPECT_EQ(session.application().ActiveSheet()->Name(), voucher_template::kFirstVoucherSheet);
}

// The sheet lines a person works on the host's own window with: a cell typed into, a sheet
// inserted and renamed on its tab, the workbook closed. A name or a cell the host refuses
// stops the run at that line, the workbook as it was.
TEST_F(SessionTest, SheetTabsCellsAndClosingAsAPersonDoesThem) {
    user::Session session(settings());
    session.stage().hooks().newTemplate = [](host::Application& app) { voucher_template::buildStarterWorkbook(app); };
    run(session, "new-template\nactivate 参数管理\ncell F3 1.5\nnew-sheet\ninput 信汇凭证\n"
                 "rename-sheet 信汇凭证 票汇凭证\n");
    host::Workbook& book = *session.application().ActiveWorkbook();
    EXPECT_EQ(book.Sheets(vb::Variant("参数管理"))->Range("F3")->Value().toString(), "1.5");
    EXPECT_EQ(session.application().ActiveSheet()->Name(), "票汇凭证");
    EXPECT_EQ(session.application().ActiveSheet()->Index(), book.Sheets(vb::Variant("参数管理"))->Index() + 1);

    struct Refusal {
        const char* lines;
        const char* reason;
    } refusals[] = {
        {"rename-sheet 票汇凭证 a/b", "the host does not take \"a/b\" as the sheet's name"},
        {"rename-sheet 票汇凭证 说明", "the host does not take \"说明\" as the sheet's name"},
        {"cell D0 x", "\"D0\" is no cell address"},
        {"macro LockS\nactivate 票汇凭证\ncell D2 x", "the cell \"D2\" of \"票汇凭证\" is locked"},
    };
    for (const Refusal& r : refusals) {
        try {
            run(session, r.lines);
            ADD_FAILURE() << r.lines;
        } catch (const user::ScriptError& e) {
            EXPECT_THAT(e.reason(), testing::HasSubstr(r.reason)) << r.lines;
        }
    }
    EXPECT_NE(book.Sheets().find("票汇凭证"), nullptr);
    run(session, "close\n");
    EXPECT_EQ(session.application().ActiveWorkbook(), nullptr);
    EXPECT_THROW(run(session, "activate 说明\n"), user::ScriptError);
}

} // namespace
