// Same-field copies and detail amounts, typed and pasted into fields whose event code runs the
// handlers, nested as their own writes re-enter them.

#include <gtest/gtest.h>

#include "core/qxr_share.h"
#include "core/qxr_voucher.h"
#include "platform/host/field.h"
#include "platform/vb/native_stack.h"
#include "platform/vb/utf8.h"
#include "support/addin_fixture.h"
#include "support/vb_expect.h"
#include "support/voucher_sheet.h"

namespace {

using qxtest::AddinFixture;
using qxtest::VoucherSheet;

struct SyncTest : ::testing::Test {
    AddinFixture f{{"参数管理", "电汇凭证"}};
    VoucherSheet v{f.host, "电汇凭证"};

    // Cell 3 of group 1 is named 支付密码3_Z16_3_1: the position stands both in the display name and
    // in the third part, the group in the last.
    void addPasswordGroup(int group, int cells) {
        for (int pos = 1; pos <= cells; ++pos)
            v.add({.name = "支付密码" + std::to_string(pos) + "_Z16_" + std::to_string(pos) + "_" + std::to_string(group)});
    }
};

TEST_F(SyncTest, TypingCopiesIntoEveryCopyOfTheSameDisplayNameAndType) {
    v.add({.name = "付款人全称_fkrmc_1"});
    v.add({.name = "付款人全称_fkrmc_2", .visible = false});
    // Differs in display name and type, so it has to stay empty.
    v.add({.name = "收款人全称_skrmc_1"});
    v.cell("E2", " ");  // blanks only keep the copies together
    v.field("付款人全称_fkrmc_1").userType("某某公司");
    EXPECT_EQ(v.text("付款人全称_fkrmc_2"), "某某公司");
    EXPECT_EQ(v.text("收款人全称_skrmc_1"), "");
    EXPECT_TRUE(f.user.msgBoxes().empty());
}

TEST_F(SyncTest, AnythingInE2KeepsTheFieldsApart) {
    v.add({.name = "付款人全称_fkrmc_1"});
    v.add({.name = "付款人全称_fkrmc_2"});
    v.cell("E2", "x");
    v.field("付款人全称_fkrmc_1").userType("某某公司");
    EXPECT_EQ(v.text("付款人全称_fkrmc_2"), "");
}

TEST_F(SyncTest, APasswordCellCopiesIntoItsPositionInEveryGroup) {
    addPasswordGroup(1, 4);
    addPasswordGroup(2, 4);
    v.field("支付密码3_Z16_3_1").userType("7");
    EXPECT_EQ(v.text("支付密码3_Z16_3_2"), "7");
    // A neighbour in the typed group and two in the other group: the position decides, so only
    // cell 3 changes.
    for (const char* other : {"支付密码2_Z16_2_1", "支付密码2_Z16_2_2", "支付密码4_Z16_4_2"}) EXPECT_EQ(v.text(other), "") << other;
}

// A digit place of one grid copies into the same place of every grid of its size; a grid of
// another size is written by the amount form itself, and may have to stay empty.
TEST_F(SyncTest, AGridCellCopiesOnlyIntoGridsOfItsSize) {
    for (int group : {1, 2})
        for (const char* cell : {"元_X11_1_", "角_X11_2_", "分_X11_3_"}) v.add({.name = cell + std::to_string(group)});
    // Group 3 has four places, so 角 is place 3 here and place 2 in the smaller grids; neither the
    // name nor the place alone makes a copy.
    for (const char* cell : {"十_X11_1_3", "元_X11_2_3", "角_X11_3_3", "分_X11_4_3"}) v.add({.name = cell});
    v.field("角_X11_2_1").userType("5");
    EXPECT_EQ(v.text("角_X11_2_2"), "5");
    EXPECT_EQ(v.text("角_X11_3_3"), "") << "a grid of four cells is no copy of one of three";
    // The other direction: the large grid must not write into the small ones either.
    v.field("元_X11_2_3").userType("8");
    EXPECT_EQ(v.text("元_X11_1_1"), "");
    EXPECT_EQ(v.text("元_X11_1_2"), "");
}

enum class Entry { Typed, Pasted };

TEST_F(SyncTest, DetailAmountKeepsDigitsAndOnePoint) {
    struct Case {
        const char* input;
        Entry entry;
        // A point with no digit before it is dropped, so .5 leaves 5; of several points after a
        // digit only the first stays, so 1.2.3 leaves 1.23.
        const char* kept;
        // The total is rounded to two decimals with halves going up, so 0.125 in the field gives
        // 0.13 while the field keeps its three decimals.
        const char* total;
    } cases[] = {
        {"12a3", Entry::Typed, "123", "123.00"},   {"12a3", Entry::Pasted, "123", "123.00"},
        {"¥100", Entry::Typed, "100", "100.00"},   {"¥100", Entry::Pasted, "100", "100.00"},
        {".5", Entry::Typed, "5", "5.00"},         {".5", Entry::Pasted, "5", "5.00"},
        {"-1 2", Entry::Pasted, "12", "12.00"},    {"ab1", Entry::Pasted, "1", "1.00"},
        {"x¥a9.5", Entry::Pasted, "9.5", "9.50"},  {"0.125", Entry::Typed, "0.125", "0.13"},
        // A second point goes alone; what follows it stays.
        {"12.5.", Entry::Typed, "12.5", "12.50"},  {"1.2.3", Entry::Pasted, "1.23", "1.23"},
        {"1..2", Entry::Pasted, "1.2", "1.20"},    {"1.2.3.4", Entry::Typed, "1.234", "1.23"},
    };
    v.add({.name = "明细金额_mxje_1"});
    v.add({.name = "合计金额_hjje_1"});
    for (const Case& c : cases) {
        // Each case starts from an empty field, so that nothing the case before left there mixes
        // with the input.
        v.field("明细金额_mxje_1").setText("");
        if (c.entry == Entry::Typed)
            v.field("明细金额_mxje_1").userType(c.input);
        else
            v.field("明细金额_mxje_1").userPaste(c.input);
        EXPECT_EQ(v.text("明细金额_mxje_1"), c.kept) << c.input;
        EXPECT_EQ(v.text("合计金额_hjje_1"), c.total) << c.input;
    }
    EXPECT_TRUE(f.user.msgBoxes().empty());
}

// Each character the change procedure takes out changes the field again, one nested run a
// character: a long paste nests thousands of calls deep.
TEST_F(SyncTest, ALongPasteIntoADetailAmountCompletesOnTheSessionsStack) {
    v.add({.name = "明细金额_mxje_1"});
    v.add({.name = "合计金额_hjje_1"});
    std::u32string pasted;
    for (char32_t c = 0x4E00; c < 0x4E00 + 2000; ++c) pasted += c;  // 2,000 different non-digits
    pasted += U"12";
    // The nested runs use up native stack, so the paste runs on one of the session's size instead
    // of the test thread's own.
    vb::runWithStack(vb::kSessionStackBytes, [&] { v.field("明细金额_mxje_1").userPaste(vb::fromCodePoints(pasted)); });
    EXPECT_EQ(v.text("明细金额_mxje_1"), "12");
    EXPECT_EQ(v.text("合计金额_hjje_1"), "12.00");
    EXPECT_TRUE(f.user.msgBoxes().empty());
}

TEST_F(SyncTest, TotalsSumEveryDetailAmountIntoEveryTotalField) {
    // The third detail stays empty and counts as nothing: 100 + 23.5 + 0 gives 123.50, also in the
    // hidden total.
    v.addAll({{.name = "明细金额_mxje_1"}, {.name = "明细金额_mxje_2"}, {.name = "明细金额_mxje_3"},
              {.name = "合计金额_hjje_1"}, {.name = "合计金额_hjje_2", .visible = false}});
    v.field("明细金额_mxje_1").userType("100");
    v.field("明细金额_mxje_2").userType("23.5");
    EXPECT_EQ(v.text("合计金额_hjje_1"), "123.50");
    EXPECT_EQ(v.text("合计金额_hjje_2"), "123.50");
    // Text set by code runs the same handlers as typing; with no amount left the totals read 0.00,
    // not empty.
    v.field("明细金额_mxje_1").setText("");
    v.field("明细金额_mxje_2").setText("");
    EXPECT_EQ(v.text("合计金额_hjje_1"), "0.00");
    EXPECT_EQ(v.text("合计金额_hjje_2"), "0.00");
}

TEST_F(SyncTest, ADetailAmountThatIsNoNumberStopsTheSumBeforeAnyTotalIsWritten) {
    // A good amount comes before the bad one, so the sum fails partway.
    qxtest::addField(v.sheet(), {.name = "明细金额_mxje_1", .text = "12"});
    qxtest::addField(v.sheet(), {.name = "明细金额_mxje_2", .text = "一百"});  // put there by code, not yet cleaned
    qxtest::addField(v.sheet(), {.name = "合计金额_hjje_1", .text = "9.00"});
    QXRVoucher qxr;
    EXPECT_VB_ERROR(qxr.SumAmount("明细金额_mxje_1"), vb::Err::TypeMismatch);
    // Not 12.00: the totals are written only after the whole sum has succeeded.
    EXPECT_EQ(v.text("合计金额_hjje_1"), "9.00");
}

TEST_F(SyncTest, HandlersOnAMissingFieldRaiseTheHostsError) {
    v.add({.name = "付款人全称_fkrmc_1"});
    QXRVoucher qxr;
    // A field of the same display name and type exists, but the handler looks up the full name it
    // is given, so copy 9 is an error.
    EXPECT_VB_ERROR(qxr.SyncText("付款人全称_fkrmc_9"), vb::Err::HostError);
    EXPECT_VB_ERROR(qxr.SumAmount("明细金额_mxje_9"), vb::Err::HostError);
}

} // namespace
