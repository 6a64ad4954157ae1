// The window's own commands over a whole session (the voucher library loaded, a workbook opened
// from a file): Save, Save As with a plain file name only, and quitting, which asks about
// unsaved changes as the host asks. And the web server in front of it, refusing what is not the
// session's own page.

#include "screen/screen_session.h"

#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/store/settings.h"
#include "platform/store/workbook_file.h"
#include "screen/request_checks.h"
#include "screen/web_server.h"
#include "user/script.h"
#include "user/script_error.h"
#include "user/session.h"
#include "user/stage.h"
#include "support/file_text.h"
#include "support/picture_files.h"
#include "user/transcript.h"

namespace screentest {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::HasSubstr;

// Runs a whole session on a copy of the example workbook. A test passes its page to serve, which
// opens the workbook and runs the jobs on the test's thread; the page sends script words through
// act and the window's commands, such as quit and save, through job. The workbook files written
// are compared after serve has returned.
class ScreenSessionTest : public testing::Test {
protected:
    void SetUp() override {
        dir = fs::path(QX_BINARY_DIR) / "screen-session" / testing::UnitTest::GetInstance()->current_test_info()->name();
        // A run starts from an empty folder, so a 副本.json left by an earlier run cannot make Save
        // As refuse.
        fs::remove_all(dir);
        fs::create_directories(dir);
        fs::copy_file(fs::path(QX_SOURCE_DIR) / "examples" / "voucher.json", dir / "book.json");
        store::Settings s = store::freshSettings();
        s.print = {store::PrintDestination::Kind::Folder, (dir / "printouts").string()};
        session = std::make_unique<user::Session>(s);
        screen = std::make_unique<screen::ScreenSession>(*session, transcript, dir);
    }

    std::vector<user::Word> words(std::vector<std::string> texts) {
        std::vector<user::Word> w;
        for (auto& t : texts) w.push_back({t, false});
        return w;
    }
    screen::Reply act(std::vector<std::string> texts) {
        auto w = words(std::move(texts));
        // The job owns a copy of the words and is mutable so that act can move them out. Call this
        // and job while the session is open: submit gives an empty result once it has ended, and
        // there would be nothing to dereference.
        return *screen->mailbox().submit([this, w]() mutable { return screen->person().act(std::move(w)); });
    }
    screen::Reply job(screen::Mailbox::Job j) { return *screen->mailbox().submit(std::move(j)); }

    /// Opens the workbook and serves on this thread while `page` acts from another.
    void serve(const std::function<void()>& page) {
        // The thread starts before the workbook is open; its first request waits in the mailbox
        // until the host takes jobs. A failed ASSERT in the page returns from the lambda alone, so
        // close still runs and the host's thread is let go.
        std::thread pageThread([&] {
            page();
            screen->mailbox().close();
        });
        screen->run([&](user::Stage& stage) { stage.openWorkbook((dir / "book.json").string()); });
        pageThread.join();
    }

    /// The payer's name field of the voucher sheet, made the active sheet.
    std::string firstField() {
        act({"activate", "电汇凭证"});
        return "付款人全称_fkrmc_1";
    }

    /// Whether the file at `path` holds `text` (without printing the file when it does not).
    static bool holds(const fs::path& path, const std::string& text) {
        return qxtest::fileText(path).find(text) != std::string::npos;
    }

    fs::path dir;
    // Destroyed in reverse order: the screen goes before the session and the transcript it was
    // given, and the transcript before the stream it writes to.
    std::ostringstream out;
    user::Transcript transcript{out};
    std::unique_ptr<user::Session> session;
    std::unique_ptr<screen::ScreenSession> screen;
};

TEST_F(ScreenSessionTest, QuittingWithUnsavedChangesAsksFirst) {
    serve([&] {
        const std::string field = firstField();
        ASSERT_FALSE(field.empty());
        ASSERT_EQ(act({"type", field, "某"}).outcome.status, 200);
        // The reply comes while the question waits for its answer, so the window in it already
        // holds the dialog.
        json asked = json::parse(job([&] { return screen->quit(); }).window);
        ASSERT_EQ(asked["dialog"]["kind"], "message");
        EXPECT_THAT(asked["dialog"]["prompt"].get<std::string>(), HasSubstr("save the changes you made to 'book.json'"));
        EXPECT_EQ(asked["dialog"]["buttons"], json::array({"Yes", "No", "Cancel"}));
        act({"answer", "Cancel"});
        // Still there: the next action is taken.
        EXPECT_EQ(act({"type", field, "某"}).outcome.status, 200);
        job([&] { return screen->quit(); });
        act({"answer", "No"});
    });
    EXPECT_THAT(out.str(), HasSubstr("answer No (on the screen)"));
    // No discards the typing, so the file still equals the example. EXPECT_TRUE around == keeps a
    // failure from printing both workbooks.
    EXPECT_TRUE(qxtest::fileText(dir / "book.json") ==
                qxtest::fileText(fs::path(QX_SOURCE_DIR) / "examples" / "voucher.json"));
}

TEST_F(ScreenSessionTest, QuittingWithNothingChangedEndsAtOnce) {
    // The request that ends the session still gets its reply, with no dialog in the window.
    serve([&] { EXPECT_TRUE(json::parse(job([&] { return screen->quit(); }).window)["dialog"].is_null()); });
}

TEST_F(ScreenSessionTest, AnsweringYesSavesBeforeEnding) {
    std::string field;
    serve([&] {
        field = firstField();
        act({"type", field, "某某"});
        job([&] { return screen->quit(); });
        act({"answer", "Yes"});
    });
    EXPECT_TRUE(holds(dir / "book.json", "某某"));
}

TEST_F(ScreenSessionTest, SaveWritesTheWorkbooksOwnFileAndSaveAsANewOneBesideIt) {
    serve([&] {
        const std::string field = firstField();
        // The field's text grows with each typing: 甲 is saved to book.json, 甲乙 goes to 副本.json,
        // and 甲乙丙 replaces that once overwriting is allowed.
        act({"type", field, "甲"});
        EXPECT_EQ(job([&] { return screen->save(); }).outcome.status, 200);
        act({"type", field, "乙"});
        // The second argument says whether an existing file may be replaced. The name gets .json
        // added, so the same name given with .json below is found to exist.
        EXPECT_EQ(job([&] { return screen->saveAs("副本", false); }).outcome.status, 200);
        act({"type", field, "丙"});
        screen::Reply again = job([&] { return screen->saveAs("副本.json", false); });
        EXPECT_EQ(again.outcome.status, 409);
        EXPECT_THAT(again.outcome.message, HasSubstr("already exists"));
        EXPECT_EQ(job([&] { return screen->saveAs("副本.json", true); }).outcome.status, 200);
        // Save now goes to the new file; the first one keeps what it had.
        EXPECT_FALSE(json::parse(job([&] { return screen->quit(); }).window)["dialog"].is_object());
    });
    // The quotes in the searched text make it a whole JSON string: 甲 in quotes does not match
    // inside 甲乙.
    EXPECT_TRUE(holds(dir / "book.json", "\"甲\""));
    EXPECT_FALSE(holds(dir / "book.json", "甲乙"));
    EXPECT_TRUE(holds(dir / "副本.json", "\"甲乙丙\""));
}

TEST(SaveAsFileName, APlainFileNameOnly) {
    EXPECT_EQ(screen::ScreenSession::saveAsFileName("凭证"), "凭证.json");
    EXPECT_EQ(screen::ScreenSession::saveAsFileName("a.json"), "a.json");
    // Refused are an empty name, separators of either kind, a leading dot and a line break; the
    // check throws and does not repair the name.
    for (const char* bad : {"", "../x", "a/b", "a\\b", ".hidden", "..", "a\nb"})
        EXPECT_THROW(screen::ScreenSession::saveAsFileName(bad), user::LineFault) << bad;
    EXPECT_THROW(screen::ScreenSession::saveAsFileName(std::string(121, 'a')), user::LineFault);
}

TEST_F(ScreenSessionTest, TheServerAnswersOnlyItsOwnPage) {
    // Port 0 lets the system pick a free one, which port() tells after start.
    screen::WebServer server(*screen, 0);
    server.start();
    const std::string address = server.address();
    // The token is the end of the address: token= has 6 characters, so + 6 steps over them.
    const std::string token = address.substr(address.find("token=") + 6);
    const std::string origin = "http://127.0.0.1:" + std::to_string(server.port());
    const httplib::Headers ours = {{"Cookie", "qxrvch_token=" + token}, {"Origin", origin}};
    serve([&] {
        httplib::Client client("127.0.0.1", server.port());
        EXPECT_EQ(client.Get("/api/window")->status, 401);
        EXPECT_EQ(client.Get("/api/window", {{"Cookie", "qxrvch_token=" + std::string(64, '0')}})->status, 401);
        EXPECT_EQ(client.Get("/api/window", {{"Cookie", "qxrvch_token=" + token}, {"Host", "evil.example"}})->status, 421);
        // These two would end the session if they got through, and the requests after them would
        // fail.
        EXPECT_EQ(client.Post("/api/quit", {{"Cookie", "qxrvch_token=" + token}, {"Origin", "http://evil.example"}}, "{}",
                              "application/json")->status,
                  403);
        EXPECT_EQ(client.Post("/api/quit", {{"Cookie", "qxrvch_token=" + token}}, "{}", "application/json")->status, 403);
        EXPECT_EQ(client.Post("/api/act", ours, std::string(screen::kLargestAction + 1, ' '), "application/json")->status,
                  413);
        {
            // A client that keeps its connection gets the right answer to its next request: the
            // refused body was never read, so the refusal closes the connection.
            httplib::Client again("127.0.0.1", server.port());
            again.set_keep_alive(true);
            auto big = again.Post("/api/act", ours, std::string(screen::kLargestAction + 1, ' '), "application/json");
            EXPECT_EQ(big->status, 413);
            EXPECT_EQ(big->get_header_value("Connection"), "close");
            // This goes out on a new connection. On the old one the unread spaces of the large
            // body would be taken for the start of this request.
            EXPECT_EQ(again.Get("/api/window", ours)->status, 200);
        }
        // A body that is no JSON, or whose words are no list, is refused with 400; 409 is kept for
        // well-formed actions the host turns down.
        EXPECT_EQ(client.Post("/api/act", ours, "{\"words\": 5}", "application/json")->status, 400);
        EXPECT_EQ(client.Post("/api/act", ours, "not json", "application/json")->status, 400);
        EXPECT_EQ(client.Get("/api/picture/999", ours)->status, 404);
        EXPECT_EQ(client.Get("/api/printout/0", ours)->status, 404);

        // The token in the address is traded for a cookie and a redirect. The client does not
        // follow redirects by default, so the 303 itself is seen.
        auto landing = client.Get(("/?token=" + token).c_str());
        EXPECT_EQ(landing->status, 303);
        EXPECT_THAT(landing->get_header_value("Set-Cookie"), HasSubstr("HttpOnly"));
        auto page = client.Get("/", ours);
        EXPECT_EQ(page->status, 200);
        EXPECT_THAT(page->body, HasSubstr("/screen.js"));
        EXPECT_EQ(client.Get("/screen.js", ours)->status, 200);
        auto window = client.Get("/api/window", ours);
        ASSERT_EQ(window->status, 200);
        const json reply = json::parse(window->body);
        EXPECT_EQ(reply["status"], 200);
        EXPECT_FALSE(reply["window"]["sheet"].is_null());
        // An upload that no file dialog waits for is refused and not kept.
        auto upload = client.Post("/api/upload?name=x.png", ours, "PNG", "application/octet-stream");
        EXPECT_EQ(upload->status, 409);
        EXPECT_THAT(json::parse(upload->body)["message"].get<std::string>(), HasSubstr("no file dialog"));
        auto refused = client.Post("/api/act", ours, R"({"words": ["open", "/etc/passwd"]})", "application/json");
        EXPECT_EQ(refused->status, 409);
        EXPECT_THAT(json::parse(refused->body)["message"].get<std::string>(), HasSubstr("names a file"));
    });
    server.stop();
}

TEST_F(ScreenSessionTest, APrintJobsPdfCanBeOpenedFromThePageByItsNumber) {
    screen::WebServer server(*screen, 0);
    server.start();
    const std::string address = server.address();
    const std::string token = address.substr(address.find("token=") + 6);
    const httplib::Headers ours = {{"Cookie", "qxrvch_token=" + token}};
    serve([&] {
        act({"activate", "电汇凭证"});
        act({"shape", "打印"});
        act({"answer", "Yes"});  // print although the check found empty fields
        // The reply lists the print jobs, and the position in that list is the number in the
        // address /api/printout/0.
        json printed = json::parse(act({"print", "ok"}).window);
        ASSERT_EQ(printed["printouts"].size(), 1u);
        EXPECT_TRUE(printed["printouts"][0]["name"].get<std::string>().ends_with(".pdf"));
        act({"answer", "Cancel"});  // keep what was typed

        httplib::Client client("127.0.0.1", server.port());
        auto pdf = client.Get("/api/printout/0", ours);
        ASSERT_EQ(pdf->status, 200);
        EXPECT_EQ(pdf->get_header_value("Content-Type"), "application/pdf");
        EXPECT_TRUE(pdf->body.starts_with("%PDF"));
        // A job whose file has gone says so.
        fs::remove(*screen->printout(0));
        auto gone = client.Get("/api/printout/0", ours);
        // The number is still known, so this is a 500 and not the 404 of a number that was never
        // given out.
        EXPECT_EQ(gone->status, 500);
        EXPECT_FALSE(gone->body.empty());
    });
    server.stop();
}

// An upload goes where a file from the disk goes: a picture whose few bytes claim 60000 × 60000
// pixels is refused by the designer as unreadable, and the voucher keeps its picture.
TEST_F(ScreenSessionTest, AnUploadedPictureClaimingTooManyPixelsLeavesTheVoucherAsItWas) {
    // The designer asks for a password, so the session needs settings that hold one; the same
    // Secret7 is typed into frmPassword below.
    store::Settings s = store::freshSettings();
    ASSERT_EQ(store::addAdminPassword(s, "Secret7", store::AdminPasswords::Add, store::HashCost::Minimum),
              store::PasswordRefusal::None);
    // Assigning a new object builds it before the old one is destroyed, so both old ones are
    // dropped first, the screen before the session it refers to.
    screen.reset();
    session.reset();  // the one of SetUp would take the add-in's registration with it
    session = std::make_unique<user::Session>(s);
    screen = std::make_unique<screen::ScreenSession>(*session, transcript, dir);
    screen::WebServer server(*screen, 0);
    server.start();
    const std::string address = server.address();
    const std::string token = address.substr(address.find("token=") + 6);
    const httplib::Headers ours = {{"Cookie", "qxrvch_token=" + token},
                                   {"Origin", "http://127.0.0.1:" + std::to_string(server.port())}};
    auto shapeNames = [](const json& window) {
        std::vector<std::string> names;
        for (const auto& shape : window["sheet"]["shapes"]) names.push_back(shape["name"]);
        return names;
    };
    serve([&] {
        act({"activate", "电汇凭证"});
        act({"menu", "界面设计"});
        act({"in", "frmPassword", "type", "TextBox1", "Secret7"});
        // The names are taken before the upload, when the password has been accepted, and compared
        // as a list, so a shape added, removed or reordered would show.
        const std::vector<std::string> before = shapeNames(json::parse(act({"in", "frmPassword", "key", "TextBox1", "Enter"}).window));
        // Without the picture there beforehand, an unchanged list would prove nothing.
        ASSERT_THAT(before, testing::Contains("凭证影像"));
        act({"in", "frmModel", "click", "CmdPic"});
        const json asked = json::parse(act({"answer", "Yes"}).window);
        ASSERT_EQ(asked["dialog"]["kind"], "file") << asked["dialog"].dump();

        httplib::Client client("127.0.0.1", server.port());
        auto upload = client.Post("/api/upload?name=huge.jpg", ours, qxtest::jpegClaiming(60000, 60000),
                                  "application/octet-stream");
        // The upload itself is taken, because a file dialog waits for it; the designer's refusal
        // comes as a message box in the reply's window.
        ASSERT_EQ(upload->status, 200) << upload->body;
        const json told = json::parse(upload->body)["window"];
        EXPECT_EQ(told["dialog"]["prompt"], "所选文件无法作为凭证影像插入，原凭证影像保持不变！");
        const json after = json::parse(act({"answer", "OK"}).window);
        EXPECT_EQ(shapeNames(after), before);
        act({"in", "frmModel", "close"});
    });
    server.stop();
}

} // namespace
} // namespace screentest
