/*
 * Drives the host from a page's thread and checks that its actions work as script lines do, and
 * that a waiting dialog or modal form decides what is taken next. Handlers and forms are set up
 * before serve, which runs jobs on the test's thread while the lambda sends them through act. A
 * reply carries 200 for an action taken or 409 for one refused, with the reason and the window as
 * it then stands. Logs and transcripts are read once serve has joined the page's thread.
 */
#include "screen/browser_user.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "screen/browser_fixture.h"

namespace screentest {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(BrowserUser, AnActionFromThePageDoesWhatTheSameScriptLineDoes) {
    const std::vector<std::vector<std::string>> actions = {
        {"type", "付款人全称_fkrmc_1", "北京 A"},
        {"key", "付款人全称_fkrmc_1", "Backspace"},
        {"key", "日_Xri_1", "Right", "Alt"},
        {"paste", "日_Xri_1", "26"},
        {"dblclick", "日_Xri_1"},
        {"leave", "日_Xri_1"},
    };
    usertest::ScriptFixture script;
    std::string text;
    for (const auto& words : actions) {
        // Quotes keep 北京 A together as one word; split at its space, the line would be a different
        // action from the page's.
        for (const auto& w : words) text += "\"" + w + "\" ";
        text += "\n";
    }
    script.run(text);

    BrowserFixture page;
    page.serve([&] {
        for (const auto& words : actions) EXPECT_EQ(page.act(words).status, 200);
    });
    EXPECT_EQ(page.events.log, script.events.log);
    // Backspace takes off the A and leaves the space, so the equal logs cannot come from two runs
    // that did nothing.
    EXPECT_EQ(qxtest::field(page.host.sheet("电汇凭证"), "付款人全称_fkrmc_1").Text(), "北京 ");
}

/// A transcript with the answers' sources taken off: "(line 7)", "(on the screen)", "(by default)".
std::vector<std::string> withoutSources(std::vector<std::string> lines) {
    for (std::string& line : lines)
        for (const char* source : {" (on the screen)", " (by default)"})
            if (line.ends_with(source)) line.resize(line.size() - std::string(source).size());
    for (std::string& line : lines)
        if (const size_t at = line.rfind(" (line "); at != std::string::npos && line.ends_with(")")) line.resize(at);
    return lines;
}

// The order matters: each dialog is answered before the next click, and frmInner is closed before
// frmTest, because a waiting box or form refuses actions meant for what lies behind it.
TEST(BrowserUser, TheTranscriptReadsAsTheSameScriptsDoes) {
    const std::vector<std::vector<std::string>> actions = {
        {"dblclick", "日_Xri_1"},
        {"in", "frmTest", "click", "CmdAsk"},
        {"answer", "No"},
        {"in", "frmTest", "click", "CmdInput"},
        {"input", "12"},
        {"in", "frmTest", "click", "CmdPrint"},
        {"print", "cancel"},
        {"in", "frmTest", "click", "CmdInner"},
        {"in", "frmInner", "click", "CmdBack"},
        {"in", "frmTest", "click", "CmdOk"},
    };
    usertest::ScriptFixture script;
    script.dblClickShowsForm("日_Xri_1");
    std::string text;
    for (const auto& words : actions) {
        for (const auto& w : words) text += w + " ";
        text += "\n";
    }
    script.run(text);

    BrowserFixture page;
    page.dblClickShowsForm("日_Xri_1");
    page.serve([&] {
        for (const auto& words : actions) EXPECT_EQ(page.act(words).status, 200);
    });
    EXPECT_EQ(withoutSources(page.transcriptLines()), withoutSources(script.transcriptLines()));
    // withoutSources hides where an answer came from, so the source is checked on the full
    // transcript.
    EXPECT_THAT(page.transcriptLines(), testing::Contains("  answer No (on the screen)"));
}

TEST(BrowserUser, AModalFormBlocksTheSheetUntilItCloses) {
    BrowserFixture page;
    page.dblClickShowsForm("日_Xri_1");
    page.serve([&] {
        // The reply comes while the form waits: the host is idle inside the form's loop.
        PageReply shown = page.act({"dblclick", "日_Xri_1"});
        EXPECT_EQ(shown.status, 200);
        EXPECT_TRUE(shown.window["modal"]);
        // The same action is sent again after the form has closed and is then taken, so it is the
        // form that refuses it here.
        PageReply typed = page.act({"type", "付款人全称_fkrmc_1", "x"});
        EXPECT_EQ(typed.status, 409);
        EXPECT_THAT(typed.message, HasSubstr("the modal form frmTest is waiting"));
        EXPECT_EQ(typed.window["fields"]["付款人全称_fkrmc_1"], "");
        EXPECT_EQ(page.act({"in", "frmTest", "type", "txtName", "ab"}).status, 200);
        PageReply closed = page.act({"in", "frmTest", "click", "CmdOk"});
        EXPECT_FALSE(closed.window["modal"]);
        // The pointer still moving where the form was: nothing to move over, nothing to say.
        PageReply moved = page.act({"in", "frmTest", "mousemove", "CmdOk"});
        EXPECT_EQ(moved.status, 200);
        EXPECT_EQ(moved.message, "");
        EXPECT_EQ(page.act({"type", "付款人全称_fkrmc_1", "x"}).status, 200);
    });
    EXPECT_THAT(page.formState.log,
                ElementsAre("txtName key 65 0", "txtName a", "txtName key 66 0", "txtName ab", "ok"));
}

TEST(BrowserUser, AMessageBoxWaitsForOneOfItsButtons) {
    BrowserFixture page;
    page.dblClickShowsForm("日_Xri_1");
    page.serve([&] {
        page.act({"dblclick", "日_Xri_1"});
        PageReply asked = page.act({"in", "frmTest", "click", "CmdAsk"});
        EXPECT_EQ(asked.window["dialog"]["kind"], "message");
        EXPECT_EQ(asked.window["dialog"]["prompt"], "保存吗？");
        EXPECT_EQ(asked.window["dialog"]["buttons"], nlohmann::json::array({"Yes", "No"}));
        // Three refusals follow: a button the box does not offer, a click on the form behind it,
        // and the answer to another kind of dialog. None of them closes the box, or the Yes after
        // them would find nothing to answer.
        EXPECT_THAT(page.act({"answer", "OK"}).message, HasSubstr("offers Yes/No"));
        EXPECT_THAT(page.act({"in", "frmTest", "click", "CmdOk"}).message, HasSubstr("message box waits"));
        EXPECT_THAT(page.act({"input", "x"}).message, HasSubstr("but the message box is waiting"));
        PageReply answered = page.act({"answer", "Yes"});
        EXPECT_EQ(answered.status, 200);
        EXPECT_TRUE(answered.window["dialog"].is_null());
        page.act({"in", "frmTest", "click", "CmdOk"});
    });
    EXPECT_THAT(page.formState.log, ElementsAre("asked Yes", "ok"));
    EXPECT_THAT(page.transcriptLines(), testing::Contains("  answer Yes (on the screen)"));
}

TEST(BrowserUser, InputPrintAndFileDialogsTakeTheirAnswers) {
    BrowserFixture page;
    page.dblClickShowsForm("日_Xri_1");
    page.serve([&] {
        page.act({"dblclick", "日_Xri_1"});
        EXPECT_EQ(page.act({"in", "frmTest", "click", "CmdInput"}).window["dialog"]["kind"], "input");
        page.act({"input", "12.5"});
        page.act({"in", "frmTest", "click", "CmdHostInput"});
        page.act({"input-cancel"});
        EXPECT_EQ(page.act({"in", "frmTest", "click", "CmdPrint"}).window["dialog"]["sheet"], "电汇凭证");
        page.act({"print", "ok"});
        EXPECT_EQ(page.act({"in", "frmTest", "click", "CmdFile"}).window["dialog"]["kind"], "file");
        // A path from the page is never taken; the uploaded file is.
        EXPECT_THAT(page.act({"file", "/etc/passwd"}).message, HasSubstr("names a file"));
        // The file comes as a job of its own, not through act: the form gets the path, while the
        // transcript names the file as it was offered. The refused path above left the dialog
        // waiting for this.
        page.submit([&] { return page.person.answerFileDialog("/uploads/upload-1.jpg", "凭证.jpg"); });
        page.act({"in", "frmTest", "click", "CmdOk"});
    });
    EXPECT_THAT(page.formState.log,
                ElementsAre("input 12.5", "host input False", "printed", "file /uploads/upload-1.jpg", "ok"));
    EXPECT_THAT(page.transcriptLines(), testing::Contains("  file \"凭证.jpg\" (uploaded on the screen)"));
}

TEST(BrowserUser, WhatDoesNotFitIsRefusedAndChangesNothing) {
    struct Case {
        std::vector<std::string> words;
        const char* why;
    };
    // One session takes all the cases in turn, so each refusal must leave the host able to answer
    // the next. No form or dialog opens here, which is why the answer and the frmTest click are
    // refused.
    const Case cases[] = {
        {{"fly", "away"}, "unknown action"},
        {{"type", "付款人全称_fkrmc_1"}, "takes FIELD TEXT"},
        {{"type", "无此_x_1", "a"}, "has no field"},
        {{"type", "隐藏_Xri_2", "a"}, "is hidden"},
        {{"answer", "Yes"}, "no message box is waiting"},
        {{"in", "frmTest", "click", "CmdOk"}, "not open"},
        {{"open", "/etc/passwd"}, "names a file"},
        {{"save", "/tmp/x.json"}, "names a file"},
        {{"new-template"}, "names a file"},
        {{"close"}, "Quit"},
        {{"key", "日_Xri_1", "NoSuchKey"}, "no key code"},
    };
    BrowserFixture page;
    page.serve([&] {
        for (const Case& c : cases) {
            PageReply r = page.act(c.words);
            EXPECT_EQ(r.status, 409) << c.why;
            EXPECT_THAT(r.message, HasSubstr(c.why));
        }
    });
    EXPECT_TRUE(page.events.log.empty());
}

TEST(BrowserUser, ARunTimeErrorIsShownAsTheHostShowsItAndThePersonGoesOn) {
    BrowserFixture page;
    // The handler fails inside the double click, yet the reply is 200: the action was taken, and
    // the error waits as a message box until OK is answered.
    page.events.on["日_Xri_1_DblClick"] = [] { vb::raise(vb::Err::ObjectRequired); };
    page.serve([&] {
        PageReply failed = page.act({"dblclick", "日_Xri_1"});
        EXPECT_EQ(failed.status, 200);
        EXPECT_EQ(failed.window["dialog"]["title"], "Microsoft Visual Basic");
        EXPECT_THAT(failed.window["dialog"]["prompt"].get<std::string>(), HasSubstr("Run-time error '424'"));
        page.act({"answer", "OK"});
        EXPECT_EQ(page.act({"type", "付款人全称_fkrmc_1", "a"}).status, 200);
    });
}

TEST(BrowserUser, TheSessionCanEndWhileAModalFormWaits) {
    BrowserFixture page;
    page.dblClickShowsForm("日_Xri_1");
    // The page returns with the form still open, so serve closes the mailbox under it.
    // SessionEnded must pass through the form's loop up to the catch in serve.
    page.serve([&] { page.act({"dblclick", "日_Xri_1"}); });
    // Ending unwound the form's loop; the host's thread is back.
    EXPECT_FALSE(page.person.modalWaiting());
}

} // namespace
} // namespace screentest
