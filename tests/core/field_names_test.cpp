/*
 * Checks the functions that read a voucher's fields through their names, which are parts joined by
 * underscores, and those that measure the fields or fit their font. The fixture hands the host to
 * the shared reference before each test, and the functions then work on the active sheet without
 * being given one. Each test places its fields first and calls the functions afterwards. Hidden
 * fields matter throughout: they count in the numbering and the totals but not in the extents or
 * the font fitting.
 */
#include <gtest/gtest.h>

#include "core/qxr_share.h"
#include "platform/host/field_font.h"
#include "support/addin_fixture.h"
#include "support/vb_expect.h"
#include "support/voucher_builder.h"

namespace {

using namespace QXRShare;
using qxtest::addField;
using qxtest::AddinFixture;

TEST(NamePart, SplitsAtEveryUnderscore) {
    struct Case {
        const char* name;
        int16_t i;
        const char* part;
    } cases[] = {
        {"年_Xnian_1", 0, "年"},       {"年_Xnian_1", 1, "Xnian"},         {"年_Xnian_1", 2, "1"},
        {"年_Xnian_1", 3, ""},         {"支付密码1_Z16_1_2", 0, "支付密码1"}, {"支付密码1_Z16_1_2", 3, "2"},
        {"", 0, ""},                   {"", 4, ""},                        {"TextBox1", 1, ""},
    };
    // Parts are counted from 0, and an index past the last part gives an empty text rather than an
    // error.
    for (const auto& c : cases) EXPECT_EQ(NamePart(c.name, c.i), c.part) << c.name << " " << c.i;
    // A negative index is an error instead: 9 is VB's \"subscript out of range\".
    EXPECT_VB_ERROR(NamePart("年_Xnian_1", -1), 9);
}

struct FieldsFixture : ::testing::Test {
    AddinFixture f;
    host::Worksheet& sheet() { return f.host.active(); }
    // Must run before the functions are called, since they take no host or sheet argument and rely
    // on the shared reference.
    void SetUp() override { GetApp(xlApp()); }
};

TEST_F(FieldsFixture, TypeMaxNoFindsTheHighestNumberWhateverTheOrder) {
    for (const char* n : {"现金_dx_1_3", "转账_dx_1_3", "现金_dx_1_1", "转账_dx_2_1"}) addField(sheet(), {n});
    addField(sheet(), {.name = "支票_dx_1_2", .visible = false});
    // Part 3 of the five names holds 3, 3, 1, 1 and 2, so the highest is 3. Part 2 holds a single
    // 2, on the fourth field.
    EXPECT_EQ(TypeMaxNo("dx", 3), 3);
    EXPECT_EQ(TypeMaxNo("dx", 2), 2);
    // With -1 the result is the number of fields of the type, not a highest part. Other negative
    // values are errors.
    EXPECT_EQ(TypeMaxNo("dx", -1), 5);  // hidden fields count too
    EXPECT_EQ(TypeMaxNo("xxje", 2), 0);
    EXPECT_EQ(TypeMaxNo("xxje", -1), 0);
    EXPECT_VB_ERROR(TypeMaxNo("dx", -2), 9);
}

TEST_F(FieldsFixture, TypeMaxNoRefusesAPartThatIsNoNumber) {
    addField(sheet(), {"用途_list_x"});
    // Part 2 is \"x\", which cannot become a number: VB's error 13, type mismatch.
    EXPECT_VB_ERROR(TypeMaxNo("list", 2), 13);
}

TEST_F(FieldsFixture, Z16CountCountsOnlyTheCellsOfTheGroup) {
    // Part 2 is the cell's position and part 3 its group, so group 1 gets four cells and group 2
    // two.
    for (int pos = 1; pos <= 4; ++pos) addField(sheet(), {"支付密码" + std::to_string(pos) + "_Z16_" + std::to_string(pos) + "_1"});
    for (int pos = 1; pos <= 2; ++pos) addField(sheet(), {"支付密码" + std::to_string(pos) + "_Z16_" + std::to_string(pos) + "_2"});
    addField(sheet(), {"年_Xnian_1"});
    // This name begins like the cells' names but has another type, so matching on the first part
    // would count it wrongly.
    addField(sheet(), {"支付密码_zfmm_1"});
    EXPECT_EQ(Z16Count(1), 4);
    EXPECT_EQ(Z16Count(2), 2);
    EXPECT_EQ(Z16Count(3), 0);
}

TEST_F(FieldsFixture, TxbCountCountsOnlyTextBoxesHiddenOnesToo) {
    addField(sheet(), {"年_Xnian_1"});
    addField(sheet(), {.name = "月_Xyue_1", .visible = false});
    // An embedded control that is no text box, there to be left out of the count.
    sheet().OLEObjects().Add("Forms.CommandButton.1", 0, 0, 20, 20);
    EXPECT_EQ(TxbCount(), 2);
}

TEST_F(FieldsFixture, ExtentsLookAtVisibleFieldsOnly) {
    addField(sheet(), {.name = "a_fkrmc_1", .left = 30, .top = 40, .width = 100, .height = 20});
    addField(sheet(), {.name = "b_skrmc_1", .left = 50, .top = 90, .width = 60, .height = 30});
    // The hidden field would win nearly every extent if it counted: left 5, bottom 550 and right
    // 905.
    addField(sheet(), {.name = "c_xxje_1", .left = 5, .top = 500, .width = 900, .height = 50, .visible = false});
    EXPECT_DOUBLE_EQ(TxbMaxTop(), 90);
    EXPECT_DOUBLE_EQ(TxbMinTop(), 40);
    EXPECT_DOUBLE_EQ(TxbMinLeft(), 30);
    // Bottom is top plus height, 90 + 30 = 120 from the second field. Right is left plus width, 30
    // + 100 = 130 from the first.
    EXPECT_DOUBLE_EQ(TxbMaxBottom(), 120);
    EXPECT_DOUBLE_EQ(TxbMaxRight(), 130);
}

TEST_F(FieldsFixture, ExtentsWithOnlyHiddenFieldsGiveTheirStartValues) {
    addField(sheet(), {.name = "a_fkrmc_1", .visible = false});
    // With nothing visible the minimum exceeds the maximum, 2000 against 0, so a width or height
    // taken from these values would be negative.
    EXPECT_DOUBLE_EQ(TxbMinTop(), 2000);
    EXPECT_DOUBLE_EQ(TxbMinLeft(), 2000);
    EXPECT_DOUBLE_EQ(TxbMaxTop(), 0);
    EXPECT_DOUBLE_EQ(TxbMaxBottom(), 0);
    EXPECT_DOUBLE_EQ(TxbMaxRight(), 0);
}

TEST_F(FieldsFixture, FitFontGrowsAOneLineFieldToTwelve) {
    auto o = addField(sheet(), {.name = "付款行名称_fkhmc_1", .text = "工行", .width = 200, .height = 20});
    // The size starts below 12 so that the growth is visible.
    o->field()->Font().setSize(9);
    FitFont("付款行名称_fkhmc_1");
    EXPECT_DOUBLE_EQ(o->field()->Font().Size(), 12);
}

TEST_F(FieldsFixture, FitFontShrinksAWrappingFieldToEight) {
    // So long that it wraps to at least two lines at every size from 8 to 12.
    auto o = addField(sheet(), {.name = "收款行名称_skhmc_1", .text = "中国工商银行股份有限公司北京分行营业部", .width = 90, .height = 20});
    o->field()->setMultiLine(true);
    // Starting at 11, the fitting has to go down through the sizes. It stops at 8 even though the
    // text still wraps there.
    o->field()->Font().setSize(11);
    FitFont("收款行名称_skhmc_1");
    EXPECT_DOUBLE_EQ(o->field()->Font().Size(), 8);
}

TEST_F(FieldsFixture, FitFontLeavesAHiddenFieldAlone) {
    auto o = addField(sheet(), {.name = "付款行名称_fkhmc_1", .text = "工行", .visible = false});
    o->field()->Font().setSize(9);
    FitFont("付款行名称_fkhmc_1");
    EXPECT_DOUBLE_EQ(o->field()->Font().Size(), 9);
}

TEST_F(FieldsFixture, FitFontFindsTheFieldAsTheHostDoesIgnoringCase) {
    auto o = addField(sheet(), {.name = "Bank_fkhmc_1", .text = "工行", .width = 200, .height = 20});
    o->field()->Font().setSize(9);
    FitFont("bank_FKHMC_1");
    EXPECT_DOUBLE_EQ(o->field()->Font().Size(), 12);
}

TEST_F(FieldsFixture, FitFontOfAMissingFieldIsTheHostsError) {
    EXPECT_THROW(FitFont("没有_fkhmc_1"), vb::VbError);
}

} // namespace
