// Capital amounts and the size of the digit grid.

#include <gtest/gtest.h>

#include "core/qxr_share.h"
#include "platform/vb/variant.h"
#include "support/addin_fixture.h"
#include "support/vb_expect.h"
#include "support/voucher_builder.h"

namespace {

using qxtest::addField;

TEST(MoneyToDx, EndingsZerosSignsAndRounding) {
    struct Case {
        vb::Variant amount;
        const char* expected;
    } cases[] = {
        {123.0, "壹佰贰拾叁元整"},
        {123.5, "壹佰贰拾叁元伍角整"},
        {123.45, "壹佰贰拾叁元肆角伍分"},
        {123.05, "壹佰贰拾叁元零伍分"},
        {100.05, "壹佰元零伍分"},
        {0.5, "伍角整"},
        {0.45, "肆角伍分"},
        {0.05, "伍分"},
        {0.005, "壹分"},
        {0.125, "壹角叁分"},  // a half hundredth goes up, not to the even hundredth
        {0.0, ""},
        {0.004, ""},
        {-2.5, "负贰元伍角整"},
        {-0.05, "负伍分"},
        {int32_t{100000000}, "壹亿元整"},
        {1000000.5, "壹佰万元伍角整"},
        {10.01, "壹拾元零壹分"},
        {123456789.12, "壹亿贰仟叁佰肆拾伍万陆仟柒佰捌拾玖元壹角贰分"},
        // Zeros that end a group of four are not read, as the host writes them.
        {"305000.00", "叁拾万伍仟元整"},
        {"2003000.50", "贰佰万叁仟元伍角整"},
        {"30500.05", "叁万零伍佰元零伍分"},
        // The number texts the amount form hands over.
        {"12.50", "壹拾贰元伍角整"},
        {".50", "伍角整"},
        {"7.00", "柒元整"},
        {"0.00", ""},
        {"", ""},
        {vb::Variant(), ""},
    };
    for (const Case& c : cases) EXPECT_EQ(QXRShare::MoneyToDx(c.amount), c.expected) << c.amount.toString();
}

TEST(MoneyToDx, NeedsNoHostReference) {
    qxtest::AddinFixture f;
    ASSERT_EQ(QXRShare::xlApp(), nullptr);
    EXPECT_EQ(QXRShare::MoneyToDx(vb::Variant("3")), "叁元整");
    EXPECT_EQ(QXRShare::xlApp(), nullptr);
}

TEST(MoneyToDx, ATextThatIsNoNumberIsATypeMismatch) {
    EXPECT_VB_ERROR(QXRShare::MoneyToDx(vb::Variant("12a")), vb::Err::TypeMismatch);
}

/// The cells of a gridded amount of `cells` cells in group `group`, 分 last.
std::vector<std::string> gridNames(int cells, int group) {
    static const char* const places[] = {"十亿", "亿", "千万", "百万", "十万", "万", "千", "百", "十", "元", "角", "分"};
    std::vector<std::string> names;
    for (int p = 1; p <= cells; ++p)
        names.push_back(std::string(places[12 - cells + p - 1]) + "_X11_" + std::to_string(p) + "_" + std::to_string(group));
    return names;
}

TEST(X11Count, TheLowestGroupWithCellsGivesTheGridSize) {
    struct Case {
        std::vector<std::pair<int, int>> grids;  // cells, group, in stacking order
        int16_t expected;
    } cases[] = {
        {{}, 0},
        {{{11, 1}}, 11},
        {{{11, 1}, {11, 2}}, 11},
        {{{11, 2}, {3, 1}}, 3},
        {{{4, 3}}, 4},
        {{{5, 7}}, 0},  // groups run from 1 to 6
    };
    for (const Case& c : cases) {
        qxtest::AddinFixture f;
        addField(f.host.active(), {.name = "现金_dx_1_1"});
        addField(f.host.active(), {.name = "小写金额_xxje_1"});
        for (auto [cells, group] : c.grids)
            for (const std::string& name : gridNames(cells, group)) addField(f.host.active(), {.name = name});
        EXPECT_EQ(QXRShare::X11Count(), c.expected) << c.grids.size() << " grids";
        EXPECT_NE(QXRShare::xlApp(), nullptr) << "takes the host reference";
    }
}

TEST(X11Count, CountsInputFieldsOnly) {
    qxtest::AddinFixture f;
    addField(f.host.active(), {.name = "元_X11_1_1"});
    auto label = f.host.active().OLEObjects().Add("Forms.Label.1", 0, 0, 10, 10);
    label->setName("角_X11_2_1");
    EXPECT_EQ(QXRShare::X11Count(), 1);
}

} // namespace
