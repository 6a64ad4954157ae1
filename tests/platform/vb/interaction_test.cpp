/*
 * Checks that MsgBox and InputBox pass their requests to the user installed by UserScope and
 * return that user's answers. The test user is given its answers first, the calls consume them in
 * order, and the recorded requests are inspected afterwards. The last table checks which results a
 * button set offers.
 */
#include "platform/vb/interaction.h"

#include <gtest/gtest.h>

#include "support/test_user.h"
#include "support/vb_expect.h"

namespace {

using qxtest::TestUser;
using vb::MsgResult;

TEST(MsgBox, AsksTheUserWithPromptButtonsAndTitleAndReturnsTheAnswer) {
    TestUser user;
    vb::UserScope scope(user);
    user.answerMsgBox(MsgResult::No).answerMsgBox(MsgResult::Cancel);
    EXPECT_EQ(vb::MsgBox("继续？", vb::mb::YesNo + vb::mb::Question, "提示"), MsgResult::No);
    EXPECT_EQ(vb::MsgBox("清空？", vb::mb::OKCancel + vb::mb::Exclamation, "清空"), MsgResult::Cancel);
    // Stops the test if a box is missing, since the lines below index the list.
    ASSERT_EQ(user.msgBoxes().size(), 2u);
    EXPECT_EQ(user.msgBoxes()[0].prompt, "继续？");
    // YesNo is 4 and Question 32, which makes 36; below, OKCancel 1 and Exclamation 48 make 49.
    EXPECT_EQ(user.msgBoxes()[0].buttons, 36);
    EXPECT_EQ(user.msgBoxes()[0].title, "提示");
    EXPECT_EQ(user.msgBoxes()[1].buttons, 49);
}

TEST(MsgBox, OkOnlyBoxesNeedNoScriptedAnswer) {
    TestUser user;
    vb::UserScope scope(user);
    EXPECT_EQ(vb::MsgBox("GetApp Error!", vb::mb::OKOnly, "警告"), MsgResult::OK);
    EXPECT_EQ(vb::MsgBox("无法创建备份文件!", vb::mb::Critical, "栏位备份"), MsgResult::OK);
    EXPECT_EQ(user.msgBoxPrompts(), (std::vector<std::string>{"GetApp Error!", "无法创建备份文件!"}));
}

// This relies on no UserScope being alive: the scopes of the other tests end with those tests.
TEST(MsgBox, WithNoOneAtTheKeyboardRaisesInvalidCall) {
    EXPECT_VB_ERROR(vb::MsgBox("x"), vb::Err::InvalidCall);
}

TEST(InputBox, ReturnsTheTypedTextAndEmptyTextOnCancel) {
    TestUser user;
    vb::UserScope scope(user);
    user.answerInput("1234").cancelInput();
    EXPECT_EQ(vb::InputBox("请输入支付密码：", "支付密码", "0000"), "1234");
    // Cancelling gives empty text and not the default "1234", so a caller cannot tell it from an
    // empty entry.
    EXPECT_EQ(vb::InputBox("请输入支付密码：", "支付密码", "1234"), "");
    ASSERT_EQ(user.inputBoxes().size(), 2u);
    EXPECT_EQ(user.inputBoxes()[0].defaultText, "0000");
    EXPECT_EQ(user.inputBoxes()[1].title, "支付密码");
    EXPECT_FALSE(user.inputBoxes()[0].host);
}

// The icon part of the number must not affect the answer: 33 is 32 + 1 and offers OK and Cancel,
// 16 offers OK just as 0 does. Yes/No (4) has no Cancel, while 3 has one.
TEST(MsgBoxButtons, OfferOnlyTheirOwnResults) {
    struct Case {
        int buttons;
        MsgResult result;
        bool offered;
    } cases[] = {
        {0, MsgResult::OK, true},      {0, MsgResult::Cancel, false}, {16, MsgResult::OK, true},
        {33, MsgResult::OK, true},     {33, MsgResult::Cancel, true}, {33, MsgResult::Yes, false},
        {36, MsgResult::Yes, true},    {36, MsgResult::No, true},     {36, MsgResult::OK, false},
        {49, MsgResult::Cancel, true}, {3, MsgResult::Cancel, true},  {4, MsgResult::Cancel, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vb::offers(c.buttons, c.result), c.offered)
            << "buttons " << c.buttons << " result " << static_cast<int>(c.result);
}

} // namespace
