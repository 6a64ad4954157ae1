// The test user is a fixture every other test leans on, so its refusals are tested here.
#include "support/test_user.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using qxtest::PrintAnswer;
using qxtest::TestUser;
using vb::MsgResult;

// An unexpected request ends in std::logic_error, not a runtime error. ResumeNext lets that type
// through, so code under test that skips errors cannot hide a missing answer.
TEST(TestUser, RefusesRequestsWithNothingQueuedNamingThem) {
    TestUser user;
    try {
        user.msgBox({"确定继续？", 36, "备份"});
        FAIL() << "no answer was queued";
    } catch (const std::logic_error& e) {
        // The prompt has to be in the message, so that a failing test shows which box was not
        // expected.
        EXPECT_NE(std::string(e.what()).find("确定继续？"), std::string::npos);
    }
    EXPECT_THROW(user.inputBox({"p", "t", "", false}), std::logic_error);
    EXPECT_THROW(user.printDialog("电汇凭证"), std::logic_error);
    EXPECT_THROW(user.fileOpenDialog({"*.jpg", "图片"}), std::logic_error);
    EXPECT_EQ(user.msgBoxes().size(), 1u);  // still recorded
}

TEST(TestUser, RefusesAnAnswerTheBoxDoesNotOffer) {
    TestUser user;
    user.answerMsgBox(MsgResult::OK);
    // Buttons 36 offer Yes and No; the queued OK would be an answer no real user could give.
    EXPECT_THROW(user.msgBox({"?", 36, ""}), std::logic_error);
}

// The requests are made in a different order from the queuing, so the Yes queued last is not held
// up by the print and file answers. Order matters within one kind: the Cancel comes before the
// Print.
TEST(TestUser, AnswersEachKindFromItsOwnQueueInOrder) {
    TestUser user;
    user.answerPrint(PrintAnswer::Cancel).answerPrint(PrintAnswer::Print);
    user.answerFile("/tmp/a.jpg").cancelFile();
    user.answerMsgBox(MsgResult::Yes);
    EXPECT_EQ(user.pendingAnswers(), 5u);
    EXPECT_FALSE(user.printDialog("A"));
    EXPECT_EQ(user.msgBox({"q", 36, ""}), MsgResult::Yes);
    EXPECT_TRUE(user.printDialog("B"));
    EXPECT_EQ(user.fileOpenDialog({"", ""}), std::optional<std::string>("/tmp/a.jpg"));
    EXPECT_EQ(user.fileOpenDialog({"", ""}), std::nullopt);
    EXPECT_EQ(user.printDialogs(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(user.pendingAnswers(), 0u);
}

// A step without a form name fits whichever form is shown. The loop asks whether the form is still
// shown before taking another step, so the third one stays queued once the second has closed the
// form.
TEST(TestUser, ModalLoopRunsStepsUntilTheFormCloses) {
    TestUser user;
    bool shown = true;
    int steps = 0;
    user.onModal([&] { ++steps; });
    user.onModal("frmCalendar", [&] { shown = false; });
    user.onModal([&] { ++steps; });  // belongs to a later form
    user.modalLoop("frmCalendar", [&] { return shown; });
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(user.pendingAnswers(), 1u);
    EXPECT_EQ(user.modalForms(), (std::vector<std::string>{"frmCalendar"}));
}

// The inner loop runs while the outer step is still executing. That step must already be off the
// queue by then, or the inner loop would meet a step for frmModel and throw.
TEST(TestUser, NestedModalFormsTakeTheNextSteps) {
    TestUser user;
    bool outer = true, inner = true;
    std::vector<std::string> order;
    user.onModal("frmModel", [&] {
        order.push_back("open directory");
        user.modalLoop("frmDirectory", [&] { return inner; });
        order.push_back("back in designer");
        outer = false;
    });
    user.onModal("frmDirectory", [&] {
        order.push_back("close directory");
        inner = false;
    });
    user.modalLoop("frmModel", [&] { return outer; });
    EXPECT_EQ(order, (std::vector<std::string>{"open directory", "close directory", "back in designer"}));
}

TEST(TestUser, ModalLoopThrowsWhenStepsRunOutOrBelongToAnotherForm) {
    TestUser user;
    EXPECT_THROW(user.modalLoop("frmMoney", [] { return true; }), std::logic_error);
    user.onModal("frmBank", [] {});
    EXPECT_THROW(user.modalLoop("frmMoney", [] { return true; }), std::logic_error);
    // The condition is tested before the queue is looked at; otherwise this call would throw like
    // the two above.
    user.modalLoop("frmMoney", [] { return false; });  // already closed: nothing to do
}

} // namespace
