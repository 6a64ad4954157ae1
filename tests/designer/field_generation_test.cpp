// The new fields: their names, numbers, places, sizes and sample texts, section by section,
// and the registration of new list types in the parameter sheet.

#include <gtest/gtest.h>

#include "designer/designer_fixture.h"
#include "platform/host/range.h"

namespace {

using qxtest::DesignerFixture;
using qxtest::existingField;

// Checks which fields the designer puts on a voucher sheet and which row a new list type adds to
// the parameter sheet. A test places its existing fields first, because numbers and rows are
// worked out from what the sheet already holds. generate() then expands the panel, lets the test
// fill it in, and adds the fields. Afterwards expectFields() compares place, size and sample by
// name, while fieldNames() against namesOf() settles order and completeness. Every test, and every
// table case, builds its own DesignerFixture, so numbering does not carry over.
struct Expect {
    std::string name;
    double left, top, width;
    std::string sample;
};

// The ASSERT leaves only this helper, so after a different message the calling test still goes on
// to its own checks.
void generate(DesignerFixture& d, const std::function<void(frmModel&)>& panel) {
    d.design([&](frmModel& m) {
        DesignerFixture::expand(m);
        panel(m);
        d.add(m);
    });
    ASSERT_EQ(d.f.user.lastMsgBox().prompt, "添加栏位成功！");
}

// Fields are looked up by name, so the order of the list is not checked and extra fields on the
// sheet go unnoticed. Tests that care about either compare fieldNames() or its size as well. A
// missing field ends the check there, because the pointer is used on the next line.
void expectFields(const DesignerFixture& d, const std::vector<Expect>& expected) {
    for (const Expect& e : expected) {
        auto o = d.field(e.name);
        ASSERT_NE(o, nullptr) << e.name;
        EXPECT_EQ(o->Left(), e.left) << e.name;
        EXPECT_EQ(o->Top(), e.top) << e.name;
        EXPECT_EQ(o->Width(), e.width) << e.name;
        EXPECT_EQ(o->Height(), 15) << e.name;
        EXPECT_EQ(o->field()->Text(), e.sample) << e.name;
    }
}

std::vector<std::string> namesOf(const std::vector<Expect>& expected) {
    std::vector<std::string> names;
    for (const Expect& e : expected) names.push_back(e.name);
    return names;
}

// Copies go downwards and kinds sideways: the second digit date moves from row 30 to row 60, while
// the single capital date stays on row 30, from left 160 on. One tick brings year, month and day.
// The order expected is both digit copies first, then the capital one.
TEST(FieldGeneration, DatesShareRowsCapitalOnesToTheRightOfTheDigitOnes) {
    DesignerFixture d;
    generate(d, [](frmModel& m) {
        DesignerFixture::tick(m, "Xnian");
        DesignerFixture::pick(m, "ComboBox1", "2");
        DesignerFixture::tick(m, "Dnian");
    });
    const std::vector<Expect> expected = {
        {"年_Xnian_1", 20, 30, 32, "2012"},   {"月_Xyue_1", 66, 30, 15, "1"},     {"日_Xri_1", 96, 30, 15, "30"},
        {"年_Xnian_2", 20, 60, 32, "2012"},   {"月_Xyue_2", 66, 60, 15, "1"},     {"日_Xri_2", 96, 60, 15, "30"},
        {"年_Dnian_1", 160, 30, 50, "贰零壹贰"}, {"月_Dyue_1", 225, 30, 25, "零壹"}, {"日_Dri_1", 270, 30, 38, "零叁拾"},
    };
    EXPECT_EQ(d.fieldNames(), namesOf(expected));
    expectFields(d, expected);
}

// The first new row is the rounded lowest top plus 30: 152.5 gives 152 + 30 = 182 and 153.5 gives
// 154 + 30 = 184. Rounding halves up would give 183 in the first case.
TEST(FieldGeneration, TheRowBaseIsTheLowestFieldRoundedHalfToEven) {
    for (const auto& [lowest, firstRow] : {std::pair{152.5, 182.0}, {153.5, 184.0}, {40.2, 70.0}}) {
        DesignerFixture d;
        existingField(d.sheet(), "付款人全称_fkrmc_1", lowest);
        // Were this field counted, 152.5 + 500 would push the new row down to 682.
        existingField(d.sheet(), "隐藏_fkrmc_2", lowest + 500)->setVisible(false);  // hidden fields do not count
        generate(d, [](frmModel& m) { DesignerFixture::tick(m, "xxje"); });
        EXPECT_EQ(d.field("小写金额_xxje_1")->Top(), firstRow) << lowest;
    }
}

// The name field already has number 1, so the account and bank number fields take 2 although
// neither has a number 1 of its own. They keep their own columns, 190 and 530, without closing the
// gap between them.
TEST(FieldGeneration, PartyCopiesHoldOnlyTheTickedFieldsNumberedAcrossTheGroup) {
    DesignerFixture d;
    existingField(d.sheet(), "付款人全称_fkrmc_1", 10);
    generate(d, [](frmModel& m) {
        DesignerFixture::tick(m, "fkrzh");
        DesignerFixture::tick(m, "fkhh");
    });
    expectFields(d, {{"付款人账号_fkrzh_2", 190, 40, 150, "付款人账号2"}, {"付款行行号_fkhh_2", 530, 40, 80, "付款行行号2"}});
    // The existing field and the two ticked ones: no second copy of the name field may appear.
    EXPECT_EQ(d.fieldNames().size(), 3u);
}

// A full grid has eleven cells, 12 wide and 16 apart. The last starts at 20 + 16 × 10 = 180 and
// ends at 192, clear of the capital amount at 250. Grid 2 and capital amount 2 share row 60.
TEST(FieldGeneration, AmountGridsOfSingleCellsWithTheCapitalAmountsBesideThem) {
    DesignerFixture d;
    generate(d, [](frmModel& m) {
        DesignerFixture::tick(m, "X11");
        DesignerFixture::pick(m, "ComboBox5", "2");
        DesignerFixture::tick(m, "dxje");
        DesignerFixture::pick(m, "ComboBox6", "2");
    });
    const char* places[] = {"亿", "千万", "百万", "十万", "万", "千", "百", "十", "元", "角", "分"};
    std::vector<Expect> expected;
    // The cell number comes before the grid number in the name: 分_X11_11_2 is cell 11 of grid 2.
    // Whole grids follow one another, with the capital amounts after both.
    for (int g = 1; g <= 2; ++g)
        for (int p = 1; p <= 11; ++p)
            expected.push_back({std::string(places[p - 1]) + "_X11_" + std::to_string(p) + "_" + std::to_string(g),
                                20.0 + 16 * (p - 1), 30.0 * g, 12, places[p - 1]});
    expected.push_back({"大写金额_dxje_1", 250, 30, 250, "捌拾陆万捌仟陆佰捌拾陆元整"});
    expected.push_back({"大写金额_dxje_2", 250, 60, 250, "捌拾陆万捌仟陆佰捌拾陆元整"});
    EXPECT_EQ(d.fieldNames(), namesOf(expected));
    expectFields(d, expected);
    EXPECT_EQ(d.field("亿_X11_1_1")->field()->MaxLength(), 1);
    EXPECT_EQ(d.field("分_X11_11_2")->field()->MaxLength(), 1);
    EXPECT_EQ(d.field("分_X11_11_2")->Left(), 180);
}

// Cells are numbered from the place where the grid starts, so 分 is cell 1 here but cell 11 in a
// full grid. The new grid takes 3, one above the highest on the sheet, even though number 1 is
// free.
TEST(FieldGeneration, AGridFromTheLowestPlaceIsOneCellInTheNextGroup) {
    DesignerFixture d;
    existingField(d.sheet(), "分_X11_1_2", 10);
    generate(d, [](frmModel& m) {
        DesignerFixture::tick(m, "X11");
        DesignerFixture::pick(m, "X11C", "分");
    });
    EXPECT_EQ(d.fieldNames(), (std::vector<std::string>{"分_X11_1_2", "分_X11_1_3"}));
}

// Ticking the details brings the total along without a tick of its own. The total and the digit
// amount both stand on the first detail row, not below the second one.
TEST(FieldGeneration, DetailAmountsWithTheirTotalAndTheDigitAmountInOneBlock) {
    DesignerFixture d;
    generate(d, [](frmModel& m) {
        DesignerFixture::tick(m, "mxje");
        DesignerFixture::pick(m, "ComboBox7", "2");
        DesignerFixture::tick(m, "xxje");
    });
    const std::vector<Expect> expected = {
        {"明细金额_mxje_1", 20, 30, 120, "8888.01"},
        {"明细金额_mxje_2", 20, 60, 120, "8888.02"},
        {"合计金额_hjje_1", 180, 30, 120, "8888.03"},
        {"小写金额_xxje_1", 380, 30, 120, "￥868686.00"},
    };
    EXPECT_EQ(d.fieldNames(), namesOf(expected));
    expectFields(d, expected);
}

// The date fields end at 96 + 15 = 111, so left 180 is free on row 30, yet the total goes to row
// 60. Without details its sample has no decimals.
TEST(FieldGeneration, ATotalWithoutDetailsStartsANewRowWithTheBareSum) {
    DesignerFixture d;
    generate(d, [](frmModel& m) {
        DesignerFixture::tick(m, "Xnian");
        DesignerFixture::tick(m, "hjje");
    });
    expectFields(d, {{"合计金额_hjje_1", 180, 60, 120, "8888"}});
}

// Six cells end at 20 + 16 × 5 + 12 = 112, but the whole password keeps its place at 320: a
// shorter grid does not pull it to the left.
TEST(FieldGeneration, APasswordGridOfTheCellsAskedForWithTheWholePasswordBeside) {
    DesignerFixture d;
    generate(d, [](frmModel& m) {
        DesignerFixture::tick(m, "Z16");
        m.textBox("Z16C").userSet("6");
        DesignerFixture::tick(m, "zfmm");
    });
    std::vector<Expect> expected;
    for (int p = 1; p <= 6; ++p)
        expected.push_back({"支付密码" + std::to_string(p) + "_Z16_" + std::to_string(p) + "_1", 20.0 + 16 * (p - 1), 30,
                            12, std::to_string(p)});
    expected.push_back({"支付密码_zfmm_1", 320, 30, 180, "支付密码1"});
    EXPECT_EQ(d.fieldNames(), namesOf(expected));
    expectFields(d, expected);
    EXPECT_EQ(d.field("支付密码6_Z16_6_1")->field()->MaxLength(), 1);
}

// The last number in a name is the group, the one before it the copy. Groups 1 and 2 exist, so
// both copies belong to group 3, with the second copy one row lower at 70. The text from the third
// box moves up to left 90, next to the first, because the second box is empty.
TEST(FieldGeneration, OneNewRadioGroupWithACopyARowAndNoGapsForEmptyBoxes) {
    DesignerFixture d;
    existingField(d.sheet(), "甲_dx_1_1", 10);
    existingField(d.sheet(), "乙_dx_1_2", 10);
    generate(d, [](frmModel& m) {
        DesignerFixture::type(m, "单选_dx_1", "加急");
        DesignerFixture::type(m, "单选_dx_3", "普通");
        DesignerFixture::pick(m, "ComboBox12", "2");
    });
    const std::vector<Expect> expected = {
        {"加急_dx_1_3", 20, 40, 50, "加急"},
        {"普通_dx_1_3", 90, 40, 50, "普通"},
        {"加急_dx_2_3", 20, 70, 50, "加急"},
        {"普通_dx_2_3", 90, 70, 50, "普通"},
    };
    expectFields(d, expected);
    EXPECT_EQ(d.fieldNames().size(), 6u);
}

// Unlike radio buttons, list fields leave gaps for empty boxes: the fourth box stands at 20 + 3 ×
// 100 = 320. 用途 continues from its existing 1, while 款项来源 starts at 1.
TEST(FieldGeneration, ListFieldsShareARowInTheirBoxesPlacesNumberedPerListType) {
    DesignerFixture d;
    existingField(d.sheet(), "用途_list_1", 10);
    generate(d, [](frmModel& m) {
        DesignerFixture::type(m, "TextBox1", "用途");
        DesignerFixture::type(m, "TextBox4", "款项来源");
    });
    expectFields(d, {{"用途_list_2", 20, 40, 80, "用途"}, {"款项来源_list_1", 320, 40, 80, "款项来源"}});
    EXPECT_TRUE(d.field("用途_list_2")->field()->MultiLine());
}

// Rows of the common-information table: sheet, list type, item; column F holds parameters.
struct TableRow {
    std::string a, b, c;
};

// Element 0 goes to row 1, so after the two heading rows the data starts in row 3.
void fillTable(host::Worksheet& table, const std::vector<TableRow>& rows) {
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::string r = std::to_string(i + 1);
        table.Range("A" + r)->setValue(vb::Variant(rows[i].a));
        table.Range("B" + r)->setValue(vb::Variant(rows[i].b));
        table.Range("C" + r)->setValue(vb::Variant(rows[i].c));
    }
}

// Reads a fixed number of rows and does not stop at a blank one, so a case can also expect an
// empty row.
std::vector<TableRow> readTable(host::Worksheet& table, int rows) {
    std::vector<TableRow> out;
    for (int i = 1; i <= rows; ++i) {
        const std::string r = std::to_string(i);
        out.push_back({table.Range("A" + r)->Value().toString(), table.Range("B" + r)->Value().toString(),
                       table.Range("C" + r)->Value().toString()});
    }
    return out;
}

// Both functions stand in the namespace of TableRow, where gtest finds them when it compares
// vectors of rows and prints a mismatch.
bool operator==(const TableRow& x, const TableRow& y) { return x.a == y.a && x.b == y.b && x.c == y.c; }
void PrintTo(const TableRow& r, std::ostream* os) { *os << r.a << "|" << r.b << "|" << r.c; }

// The host compares object names ignoring case, so a list type differing from one on the
// sheet only in case continues its numbering rather than naming an object twice.
TEST(FieldGeneration, ListCopiesAreNumberedAsTheHostComparesNames) {
    DesignerFixture d;
    existingField(d.sheet(), "Ab_list_1");
    generate(d, [](frmModel& m) {
        DesignerFixture::type(m, "TextBox1", "ab");
        DesignerFixture::type(m, "TextBox2", "AB");
    });
    // The second new field already counts the first, and both keep the case in which they were
    // typed.
    EXPECT_EQ(d.fieldNames(), (std::vector<std::string>{"Ab_list_1", "ab_list_2", "AB_list_3"}));
}

TEST(FieldGeneration, ANewListTypeJoinsTheCommonInformationTableOnce) {
    const std::vector<TableRow> heading = {{"常用信息", "", ""}, {"凭证", "类型", "内容"}};
    struct Case {
        const char* what;
        std::vector<TableRow> before;
        std::vector<TableRow> after;
    } cases[] = {
        {"no row for the sheet: after the last used row", {heading[0], heading[1], {"汇票", "用途", "货款"}},
         {heading[0], heading[1], {"汇票", "用途", "货款"}, {"电汇凭证", "用途", "请填写"}}},
        {"rows for other types: right after the sheet's last row",
         {heading[0], heading[1], {"电汇凭证", "摘要", "工资"}, {"电汇凭证", "摘要", "奖金"}, {"汇票", "用途", "货款"}},
         {heading[0], heading[1], {"电汇凭证", "摘要", "工资"}, {"电汇凭证", "摘要", "奖金"}, {"电汇凭证", "用途", "请填写"},
          {"汇票", "用途", "货款"}}},
        {"the type listed already: nothing", {heading[0], heading[1], {"电汇凭证", "用途", "货款"}},
         {heading[0], heading[1], {"电汇凭证", "用途", "货款"}, {"", "", ""}}},
    };
    for (const Case& c : cases) {
        DesignerFixture d;
        host::Worksheet& table = d.f.host.sheet("参数管理");
        fillTable(table, c.before);
        table.Range("F3")->setValue(vb::Variant(1.5));
        // In the first case this value lies one row below the table, yet the new row must still
        // land in row 4: column F does not count towards the last used row.
        table.Range("F4")->setValue(vb::Variant(0.8));
        generate(d, [](frmModel& m) { DesignerFixture::type(m, "TextBox2", "用途"); });
        // The third case reads one row beyond its data, so a row added by mistake would show up
        // there.
        EXPECT_EQ(readTable(table, static_cast<int>(c.after.size())), c.after) << c.what;
        EXPECT_EQ(table.Range("F3")->Value().toString(), "1.5") << c.what;
        EXPECT_EQ(table.Range("F4")->Value().toString(), "0.8") << c.what;
        // The table is on another sheet, but the voucher must be active afterwards and screen
        // updating on, whether or not a row was added.
        EXPECT_EQ(d.f.host.active().Name(), "电汇凭证") << c.what;
        EXPECT_TRUE(d.f.host.app->ScreenUpdating()) << c.what;
    }
}

} // namespace
