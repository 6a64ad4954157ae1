// The payment password: typing into and leaving the whole-password field, and the one-box
// entry a password cell's double-click opens, on a sheet whose fields carry their event code.

#include <gtest/gtest.h>

#include "core/qxr_share.h"
#include "core/qxr_voucher.h"
#include "platform/host/field.h"
#include "support/addin_fixture.h"
#include "support/vb_expect.h"
#include "support/voucher_sheet.h"

namespace {

using qxtest::AddinFixture;
using qxtest::VoucherSheet;

// The position goes in twice and the group last, so cell(5, 2) gives "支付密码5_Z16_5_2".
std::string cell(int pos, int group) {
    return "支付密码" + std::to_string(pos) + "_Z16_" + std::to_string(pos) + "_" + std::to_string(group);
}

struct PasswordTest : ::testing::Test {
    AddinFixture f{{"参数管理", "电汇凭证"}};
    // Takes f.host, so it must stay declared after f: members are built in the order they are
    // declared.
    VoucherSheet v{f.host, "电汇凭证"};

    // Digits go in by position and the cells past their end start empty: addGroup(1, 16, "5")
    // fills position 1 and leaves 2 to 16 blank.
    void addGroup(int group, int cells, const std::string& digits = "") {
        for (int pos = 1; pos <= cells; ++pos)
            v.add({.name = cell(pos, group), .text = pos <= static_cast<int>(digits.size()) ? digits.substr(pos - 1, 1) : ""});
    }
    // Empty cells add nothing to the result, so a lone digit reads the same in whichever position
    // it stands. An empty result does prove that the whole group is empty.
    std::string groupText(int group, int cells) {
        std::string s;
        for (int pos = 1; pos <= cells; ++pos) s += v.text(cell(pos, group));
        return s;
    }
};

// Sixteen characters arrive first and must pass in silence. The single one typed after them brings
// the total to 17, which is the number the message has to quote.
TEST_F(PasswordTest, TypingTheSeventeenthCharacterWarnsOfAnOverlongPassword) {
    auto o = v.add({.name = "支付密码_zfmm_1"});
    o->field()->userType("1234567890123456");
    EXPECT_TRUE(f.user.msgBoxes().empty());
    o->field()->userType("7");
    ASSERT_EQ(f.user.msgBoxes().size(), 1u);
    EXPECT_EQ(f.user.lastMsgBox().prompt, "已输入【17】位，输入超长，支付密码一般为16位！");
    EXPECT_EQ(f.user.lastMsgBox().title, "警告");
    EXPECT_EQ(f.user.lastMsgBox().buttons, vb::mb::OKOnly);
}

TEST_F(PasswordTest, LeavingTheFieldWarnsOfAnyLengthButSixteenOrNone) {
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {"123456789012345", "已输入【15】位，输入长度非法，支付密码一般为16位！"},
        {"1234567890123456", nullptr},
        {"", nullptr},
    };
    auto o = v.add({.name = "支付密码_zfmm_1"});
    // A second field is needed because the length check runs when the focus moves away from the
    // password.
    auto other = v.add({.name = "付款人全称_fkrmc_1"});
    for (const Case& c : cases) {
        o->field()->setText(c.text);
        o->field()->userFocus();
        // Counted after the password field has the focus, so a difference can come only from
        // leaving it.
        const size_t before = f.user.msgBoxes().size();
        other->field()->userFocus();
        if (c.message) {
            ASSERT_EQ(f.user.msgBoxes().size(), before + 1) << c.text;
            EXPECT_EQ(f.user.lastMsgBox().prompt, c.message);
        } else {
            EXPECT_EQ(f.user.msgBoxes().size(), before) << c.text;
        }
    }
}

// A paste must leave the digits in their order and carry the cleaned text to the second
// whole-password field. "a-b1c2" is the harder input: removing one character moves the next into
// its place, where a single forward pass would skip it.
TEST_F(PasswordTest, PastedNonDigitsAreRemovedWithoutAMessage) {
    auto o = v.add({.name = "支付密码_zfmm_1"});
    v.add({.name = "支付密码_zfmm_2"});
    o->field()->userPaste("1234-5678");
    EXPECT_EQ(o->field()->Text(), "12345678");
    EXPECT_EQ(v.text("支付密码_zfmm_2"), "12345678");
    o->field()->setText("");
    o->field()->userPaste("a-b1c2");
    EXPECT_EQ(o->field()->Text(), "12") << "nested runs catch what moved into passed positions";
    EXPECT_TRUE(f.user.msgBoxes().empty());
}

// The double-click lands on position 5 of group 2, yet filling starts at position 1 of both
// groups. The 12-cell group takes the first twelve characters of the sixteen and drops the rest.
TEST_F(PasswordTest, OneEntryFillsEveryGroupByPositionAndTheWholePasswordFields) {
    addGroup(1, 16);
    addGroup(2, 12);
    v.add({.name = "支付密码_zfmm_1"});
    f.user.answerInput("1234567890123456");
    v.field(cell(5, 2)).userDblClick();
    ASSERT_EQ(f.user.inputBoxes().size(), 1u);
    EXPECT_EQ(f.user.inputBoxes()[0].prompt, "请输入支付密码：");
    EXPECT_EQ(f.user.inputBoxes()[0].title, "支付密码");
    EXPECT_EQ(f.user.inputBoxes()[0].defaultText, "") << "the group's first cell is empty";
    EXPECT_FALSE(f.user.inputBoxes()[0].host) << "the runtime's own input box";
    EXPECT_EQ(groupText(1, 16), "1234567890123456");
    EXPECT_EQ(groupText(2, 12), "123456789012");
    EXPECT_EQ(v.text("支付密码_zfmm_1"), "1234567890123456");
    EXPECT_TRUE(f.user.msgBoxes().empty());
}

// One digit and fifteen empty cells give "5" followed by fifteen zeros, which keeps the later
// digits at their positions. The cancel is there just to end the dialog.
TEST_F(PasswordTest, TheBoxOffersWhatTheGroupHoldsWithZerosForEmptyCells) {
    addGroup(1, 16, "5");
    f.user.cancelInput();
    v.field(cell(1, 1)).userDblClick();
    ASSERT_EQ(f.user.inputBoxes().size(), 1u);
    EXPECT_EQ(f.user.inputBoxes()[0].defaultText, "5000000000000000");
}

// The digits come from group 2, but the default is 16 long although that group has 12 cells:
// "98765" and eleven zeros.
TEST_F(PasswordTest, TheBoxOffersTheDoubleClickedGroupsDigits) {
    addGroup(1, 16, "1111111111111111");
    addGroup(2, 12, "98765");
    f.user.cancelInput();
    v.field(cell(3, 2)).userDblClick();
    ASSERT_EQ(f.user.inputBoxes().size(), 1u);
    EXPECT_EQ(f.user.inputBoxes()[0].defaultText, "9876500000000000");
}

// The first answer has the right length but letters at positions 5 and 9, and the message names 9,
// the last of them. The second has digits only but is one short. Both come back as the default of
// the next box, so the user can correct them instead of starting over.
TEST_F(PasswordTest, WrongAnswersAreAskedAgainInOrder) {
    addGroup(1, 16);
    f.user.answerInput("1234a678b0123456").answerInput("123456789012345").answerInput("1234567890123456");
    v.field(cell(1, 1)).userDblClick();
    const auto& boxes = f.user.inputBoxes();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[1].prompt, "第【9】位不是数字！请重新输入：");
    EXPECT_EQ(boxes[1].defaultText, "1234a678b0123456");
    EXPECT_EQ(boxes[2].prompt, "您输入的长度为【15】！请重新输入【16】位支付密码：");
    EXPECT_EQ(boxes[2].defaultText, "123456789012345");
    for (const auto& b : boxes) EXPECT_EQ(b.title, "支付密码");
    EXPECT_EQ(groupText(1, 16), "1234567890123456");
}

// The cancel answers the second box, after "12a4" was turned down, so leaving a repeated question
// must clear just as leaving the first would. Clearing reaches the group that was not clicked and
// the hidden whole-password field too.
TEST_F(PasswordTest, CancelEmptiesEveryPasswordCellAndField) {
    addGroup(1, 4, "1234");
    addGroup(2, 4, "1234");
    v.add({.name = "支付密码_zfmm_1", .text = "1234"});
    v.add({.name = "支付密码_zfmm_2", .text = "1234", .visible = false});
    f.user.answerInput("12a4").cancelInput();
    v.field(cell(2, 2)).userDblClick();
    EXPECT_EQ(f.user.inputBoxes().size(), 2u);
    // Both groups have four cells here, so the four digits are offered without padding.
    EXPECT_EQ(f.user.inputBoxes()[0].defaultText, "1234");
    EXPECT_EQ(groupText(1, 4), "");
    EXPECT_EQ(groupText(2, 4), "");
    EXPECT_EQ(v.text("支付密码_zfmm_1"), "");
    EXPECT_EQ(v.text("支付密码_zfmm_2"), "");
}

// Two different errors are told apart. With group 2 alone, the missing group 1 gives the subscript
// error even though the requested group exists. Once group 1 is there, asking for group 3 fails on
// its missing first cell with the host's error. Both must come before a box opens.
TEST_F(PasswordTest, WithoutAFirstGroupOrAFirstCellNothingIsAsked) {
    QXRVoucher qxr;
    addGroup(2, 4);
    EXPECT_VB_ERROR(qxr.FillZfmm(2), vb::Err::SubscriptOutOfRange);
    addGroup(1, 4);
    EXPECT_VB_ERROR(qxr.FillZfmm(3), vb::Err::HostError);
    EXPECT_TRUE(f.user.inputBoxes().empty());
}

// No field is added, so the name finds nothing; the check must neither throw nor warn.
TEST_F(PasswordTest, CheckingAMissingFieldSaysNothing) {
    QXRVoucher qxr;
    EXPECT_NO_THROW(qxr.CheckZfmm("支付密码_zfmm_9", 1));
    EXPECT_TRUE(f.user.msgBoxes().empty());
}

} // namespace
