// The key, focus and account-length handlers, reached as they run: the user presses keys in
// and moves between fields whose generated event code forwards to the automation object.

#include <gtest/gtest.h>

#include "core/qxr_share.h"
#include "core/qxr_voucher.h"
#include "platform/host/field.h"
#include "platform/host/field_font.h"
#include "platform/host/ole_object.h"
#include "platform/host/range.h"
#include "platform/vb/return_holders.h"
#include "support/addin_fixture.h"
#include "support/vb_expect.h"
#include "support/voucher_sheet.h"

namespace {

using qxtest::AddinFixture;
using qxtest::VoucherSheet;

enum Property { FontSize, Left, Top, Width, Height };

double read(host::OLEObject& o, Property p) {
    switch (p) {
    case FontSize: return o.field()->Font().Size();
    case Left: return o.Left();
    case Top: return o.Top();
    case Width: return o.Width();
    case Height: return o.Height();
    }
    return 0;
}

void write(host::OLEObject& o, Property p, double v) {
    switch (p) {
    case FontSize: o.field()->Font().setSize(v); break;
    case Left: o.setLeft(v); break;
    case Top: o.setTop(v); break;
    case Width: o.setWidth(v); break;
    case Height: o.setHeight(v); break;
    }
}

struct HandlersTest : ::testing::Test {
    AddinFixture f{{"参数管理", "电汇凭证"}};
    VoucherSheet v{f.host, "电汇凭证"};
    QXRVoucher qxr;
};

TEST_F(HandlersTest, ArrowKeysWithOneShiftKeyStepWithinStrictBounds) {
    struct Case {
        int16_t shift, key;
        Property property;
        double before, after;
    } cases[] = {
        {2, 39, FontSize, 19.5, 20.5}, {2, 39, FontSize, 20, 20},  {2, 37, FontSize, 6.5, 5.5},
        {2, 37, FontSize, 6, 6},       {4, 39, Left, 799.5, 800.5}, {4, 39, Left, 800, 800},
        {4, 37, Left, 3, 3},           {4, 37, Left, 10, 9},        {4, 38, Top, 3, 3},
        {4, 38, Top, 3.5, 2.5},        {4, 40, Top, 499, 500},      {4, 40, Top, 500, 500},
        {1, 39, Width, 299, 301},      {1, 39, Width, 300, 300},    {1, 37, Width, 3, 3},
        {1, 37, Width, 5, 3},          {1, 40, Height, 99, 101},    {1, 40, Height, 100, 100},
        {1, 38, Height, 4, 2},         {1, 38, Height, 3, 3},
        // Combinations and no shift key at all match no row.
        {3, 39, Width, 100, 100},      {3, 39, FontSize, 9, 9},     {0, 39, Left, 50, 50},
        {6, 40, Top, 50, 50},          {2, 40, Top, 50, 50},
    };
    auto o = v.add({.name = "付款人全称_fkrmc_1", .text = "某某公司"});
    for (const Case& c : cases) {
        write(*o, c.property, c.before);
        o->field()->userKeyDown(c.key, c.shift);
        EXPECT_DOUBLE_EQ(read(*o, c.property), c.after) << "shift " << c.shift << " key " << c.key;
    }
    EXPECT_EQ(o->field()->Text(), "某某公司") << "the key goes on to the field as usual";
    EXPECT_TRUE(f.user.msgBoxes().empty());
}

TEST_F(HandlersTest, RepeatedCtrlRightStopsOneStepPastTwenty) {
    auto o = v.add({.name = "收款人全称_skrmc_1"});
    o->field()->Font().setSize(17.5);
    for (int i = 0; i < 5; ++i) o->field()->userKeyDown(39, 2);
    EXPECT_DOUBLE_EQ(o->field()->Font().Size(), 20.5);
}

TEST_F(HandlersTest, ManualFormatOnAMissingFieldDoesNothingAndSaysNothing) {
    QXRShare::GetApp(QXRShare::xlApp());
    vb::ReturnInteger key(39);
    EXPECT_NO_THROW(qxr.ManualFormat("没有_fkrmc_1", key, 4));
    EXPECT_TRUE(f.user.msgBoxes().empty());
}

TEST_F(HandlersTest, FocusHighlightsTheFieldAndLeavingMakesItTransparentWhite) {
    auto a = v.add({.name = "付款人全称_fkrmc_1"});
    auto b = v.add({.name = "收款人全称_skrmc_1"});
    a->field()->setBackStyle(host::fmBackStyleOpaque);
    a->field()->userFocus();
    EXPECT_EQ(a->field()->BackColor(), 0xC0FFFFu);
    b->field()->userFocus();
    EXPECT_EQ(a->field()->BackStyle(), host::fmBackStyleTransparent);
    EXPECT_EQ(a->field()->BackColor(), 0xFFFFFFu);
    EXPECT_EQ(b->field()->BackColor(), 0xC0FFFFu);
}

TEST_F(HandlersTest, FocusHandlersIgnoreAMissingField) {
    EXPECT_NO_THROW(qxr.InTxb("没有_fkrmc_1"));
    EXPECT_NO_THROW(qxr.OutTxb("没有_fkrmc_1"));
    EXPECT_TRUE(f.user.msgBoxes().empty());
}

TEST_F(HandlersTest, AccountLongerThanF5WarnsFromThe19thCharacterOn) {
    f.host.sheet("参数管理").Range("F5")->setValue(vb::Variant(int16_t{18}));
    auto o = v.add({.name = "付款人账号_fkrzh_1"});
    o->field()->userType("123456789012345678");
    EXPECT_TRUE(f.user.msgBoxes().empty());
    o->field()->userType("90");
    ASSERT_EQ(f.user.msgBoxes().size(), 2u);
    EXPECT_EQ(f.user.msgBoxes()[0].prompt, "账号长度【19】超过18位！");
    EXPECT_EQ(f.user.msgBoxes()[1].prompt, "账号长度【20】超过18位！");
    EXPECT_EQ(f.user.msgBoxes()[0].buttons, vb::mb::OKOnly);
    EXPECT_EQ(f.user.msgBoxes()[0].title, "");
}

TEST_F(HandlersTest, AccountWithF5EmptyWarnsAtTheFirstCharacter) {
    auto o = v.add({.name = "收款人账号_skrzh_1"});
    o->field()->userType("6");
    ASSERT_EQ(f.user.msgBoxes().size(), 1u);
    EXPECT_EQ(f.user.lastMsgBox().prompt, "账号长度【1】超过0位！");
}

TEST_F(HandlersTest, AccountCheckRaisesForABadLimitOrAMissingField) {
    QXRShare::GetApp(QXRShare::xlApp());
    qxtest::addField(v.sheet(), {.name = "付款人账号_fkrzh_1", .text = "1"});
    f.host.sheet("参数管理").Range("F5")->setValue(vb::Variant("十八"));
    EXPECT_VB_ERROR(qxr.ChkTxb("付款人账号_fkrzh_1"), vb::Err::TypeMismatch);
    f.host.sheet("参数管理").Range("F5")->setValue(vb::Variant(int16_t{18}));
    EXPECT_VB_ERROR(qxr.ChkTxb("没有_fkrzh_1"), vb::Err::HostError);
    EXPECT_TRUE(f.user.msgBoxes().empty());
}

TEST(HandlersWithoutParameterSheet, AccountCheckRaisesTheHostsError) {
    AddinFixture f{{"电汇凭证"}};
    qxtest::addField(f.host.active(), {.name = "付款人账号_fkrzh_1", .text = "1"});
    QXRVoucher qxr;
    EXPECT_THROW(qxr.ChkTxb("付款人账号_fkrzh_1"), vb::VbError);
}

} // namespace
