// Radio options double-clicked on a voucher sheet whose fields carry their event code: the
// choice in all copies, the clearing of the group, and the rule cells A1 to A5.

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
using Prompts = std::vector<std::string>;

// The text quotes the option and the whole list of A3 without its outer bars, not the field that
// is empty, so two empty fields bring the same message twice.
const std::string kMandatory = "提示：【转账】栏位被选中时，【收款人账号|收款行名称】栏位不允许为空！";
const std::string kMustBeEmpty = "提示：【转账】栏位被选中时，【现金支票号】栏位必须为空！";
const std::string kDraftSheet = "提示：申请人或者收款人为单位的，不得签发现金银行汇票！";

/// A voucher sheet with a test user, for one case.
struct RadioSheet {
    explicit RadioSheet(const std::string& sheetName = "电汇凭证") : f({"参数管理", sheetName}), v(f.host, sheetName) {}

    /// Group 1 with 现金 and 转账 in `copies` copies, group 2 with 加急 and 普通.
    void addOptions(int copies = 2) {
        // A name reads option, dx, copy, group: 现金_dx_2_1 is the second copy of 现金 in group 1.
        for (int copy = 1; copy <= copies; ++copy)
            for (const char* option : {"现金", "转账"}) v.add({.name = std::string(option) + "_dx_" + std::to_string(copy) + "_1"});
        v.add({.name = "加急_dx_1_2"});
        // Chosen from the start, so that a choice in group 1 that reached into group 2 would show.
        v.add({.name = "普通_dx_1_2", .text = "√"});
    }
    void choose(const std::string& option) { v.field(option).userDblClick(); }

    AddinFixture f;
    VoucherSheet v;
};

struct RadioTest : ::testing::Test, RadioSheet {
    using RadioSheet::RadioSheet;
};

TEST_F(RadioTest, ChoosingACopyChoosesAllCopiesAndClearsTheRestOfTheGroup) {
    addOptions();
    // The old choice sits on copy 1 and the new one is made on copy 2, so both the copying and the
    // clearing have to cross copies.
    v.field("转账_dx_1_1").setText("√");
    choose("现金_dx_2_1");
    EXPECT_EQ(v.text("现金_dx_1_1"), "√");
    EXPECT_EQ(v.text("现金_dx_2_1"), "√");
    EXPECT_EQ(v.text("转账_dx_1_1"), "");
    EXPECT_EQ(v.text("转账_dx_2_1"), "");
    EXPECT_EQ(v.text("普通_dx_1_2"), "√") << "another group is left alone";
    EXPECT_EQ(v.text("加急_dx_1_2"), "");
    EXPECT_TRUE(f.user.msgBoxes().empty()) << "no rule cells, no messages";
}

TEST_F(RadioTest, CashOptionPrefixesEveryCapitalAmountOnceAndTransferTakesItAway) {
    addOptions();
    v.add({.name = "大写金额_dxje_1", .text = "壹佰元整"});
    v.add({.name = "大写金额_dxje_2", .text = "壹佰元整"});
    v.add({.name = "现金支票号_list_1", .text = "123456"});
    // The blanks around the list make no difference: 现金 is still found. A1 lists the options that
    // put 现金 in front of the capital amounts.
    v.cell("A1", " |现金| ");
    // A4 and A5 work as a pair: choosing an option listed in A4 empties the fields whose display
    // names A5 lists.
    v.cell("A4", "|转账|");
    v.cell("A5", "|现金支票号|");

    choose("现金_dx_1_1");
    EXPECT_EQ(v.text("大写金额_dxje_1"), "现金壹佰元整");
    EXPECT_EQ(v.text("大写金额_dxje_2"), "现金壹佰元整");
    // The other copy of the option already chosen, so the rule runs again over amounts that have
    // their prefix.
    choose("现金_dx_2_1");
    EXPECT_EQ(v.text("大写金额_dxje_1"), "现金壹佰元整") << "never prefixed twice";
    EXPECT_EQ(v.text("现金支票号_list_1"), "123456");
    EXPECT_TRUE(f.user.msgBoxes().empty());

    // 转账 is missing from A1, so the prefix goes (现金壹佰元整 becomes 壹佰元整), and it is listed in A4, so
    // the cheque number is emptied.
    choose("转账_dx_1_1");
    EXPECT_EQ(v.text("大写金额_dxje_1"), "壹佰元整");
    EXPECT_EQ(v.text("大写金额_dxje_2"), "壹佰元整");
    EXPECT_EQ(v.text("现金支票号_list_1"), "");
    EXPECT_EQ(v.text("现金_dx_1_1"), "");
    // One message per copy of the chosen option, also when the field was already empty.
    EXPECT_EQ(f.user.msgBoxPrompts(), (Prompts{kMustBeEmpty, kMustBeEmpty}));
    EXPECT_EQ(f.user.lastMsgBox().title, "提示");
    EXPECT_EQ(f.user.lastMsgBox().buttons, vb::mb::OKOnly);
}

TEST_F(RadioTest, AnEmptyCapitalAmountStaysEmpty) {
    addOptions(1);
    v.add({.name = "大写金额_dxje_1"});
    v.cell("A1", "|现金|");
    choose("现金_dx_1_1");
    EXPECT_EQ(v.text("大写金额_dxje_1"), "");
}

TEST(Radio, MandatoryFieldsAreNamedOncePerEmptyFieldAndCopy) {
    struct Case {
        int copies;
        // Empty listed fields times copies: two fields are empty, so one copy gives 1 × 2 = 2 and
        // two give 2 × 2 = 4.
        size_t messages;
    } cases[] = {{1, 2}, {2, 4}};
    for (const Case& c : cases) {
        RadioSheet t;
        t.addOptions(c.copies);
        t.v.add({.name = "收款人账号_skrzh_1"});
        t.v.add({.name = "收款行名称_skhmc_1"});
        // Empty as well, but not listed in A3, so it adds no message.
        t.v.add({.name = "收款人全称_skrmc_1"});
        t.v.cell("A2", "|转账|");
        t.v.cell("A3", "|收款人账号|收款行名称|");
        t.choose("转账_dx_1_1");
        EXPECT_EQ(t.f.user.msgBoxPrompts(), Prompts(c.messages, kMandatory)) << c.copies << " copies";
        // The messages only warn; the choice stands.
        EXPECT_EQ(t.v.text("转账_dx_1_1"), "√");
    }
}

TEST_F(RadioTest, FilledMandatoryFieldsBringNoMessage) {
    addOptions(1);
    v.add({.name = "收款人账号_skrzh_1", .text = "6222"});
    v.add({.name = "收款行名称_skhmc_1", .text = "工行"});
    v.cell("A2", "|转账|");
    v.cell("A3", "|收款人账号|收款行名称|");
    choose("转账_dx_1_1");
    EXPECT_TRUE(f.user.msgBoxes().empty());
}

struct DraftSheetTest : RadioTest {
    DraftSheetTest() : RadioTest("银行汇票申请书") {}
};

TEST_F(DraftSheetTest, SheetNameMessageComesOnceBeforeTheFirstMandatoryMessage) {
    addOptions(2);
    v.add({.name = "收款人账号_skrzh_1"});
    v.cell("A2", "|转账|");
    // 收款行名称 has no field on this sheet and brings nothing, which leaves one empty field times two
    // copies.
    v.cell("A3", "|收款人账号|收款行名称|");
    choose("转账_dx_2_1");
    EXPECT_EQ(f.user.msgBoxPrompts(), (Prompts{kDraftSheet, kMandatory, kMandatory}));
}

TEST_F(RadioTest, SheetNameMessageNeedsBothWords) {
    addOptions(1);
    v.sheet().setName("汇兑凭证");
    v.add({.name = "收款人账号_skrzh_1", .text = "6222"});
    v.cell("A2", "|转账|");
    choose("转账_dx_1_1");
    EXPECT_TRUE(f.user.msgBoxes().empty());
}

TEST_F(RadioTest, RulesCompareExactTextsAndNamesKeepTheirWildcards) {
    addOptions(1);
    v.add({.name = "大写金额_dxje_1", .text = "壹佰元整"});
    v.cell("A1", "|现金支票|转|");  // neither 现金 nor 转账 is listed
    // A listed text has to equal the whole option: 现金 is only the start of 现金支票, and 转 only the
    // start of 转账.
    choose("现金_dx_1_1");
    choose("转账_dx_1_1");
    EXPECT_EQ(v.text("大写金额_dxje_1"), "壹佰元整");
    v.cell("A1", "|现?|");  // a wildcard in the cell does not match: the name is the pattern
    choose("现金_dx_1_1");
    EXPECT_EQ(v.text("大写金额_dxje_1"), "壹佰元整");
}

TEST_F(RadioTest, ANameWithFewerThanFourPartsIsOutOfRange) {
    QXRVoucher qxr;
    // Cut at the underscores, 现金_dx_1 gives three parts, and the group number would be the fourth.
    EXPECT_VB_ERROR(qxr.Radio("现金_dx_1"), vb::Err::SubscriptOutOfRange);
}

} // namespace
