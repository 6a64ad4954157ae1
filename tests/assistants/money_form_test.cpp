// The amount form opened from an amount field's double-click code, typed into as a person does,
// on a voucher sheet whose fields run their change procedures (and so the same-field copies).

#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "assistants/frm_money.h"
#include "core/form_openers.h"
#include "platform/forms/text_box.h"
#include "support/addin_fixture.h"
#include "support/voucher_sheet.h"

namespace {

using qxtest::AddinFixture;
using qxtest::VoucherSheet;

constexpr int16_t kEnter = 13;
constexpr int16_t kEscape = 27;
constexpr int16_t kHome = 36;
constexpr int16_t kBackspace = 8;

forms::TextBox& amountBox() { return core::form<frmMoney>().textBox("TextBox1"); }

/// A voucher sheet with a test user, for one case.
struct MoneySheet {
    AddinFixture f{{"参数管理", "电汇凭证"}};
    VoucherSheet v{f.host, "电汇凭证"};

    /// A gridded amount of `cells` cells in `group`, 分 last.
    void addGrid(int group, int cells = 11) {
        static const char* const places[] = {"十亿", "亿", "千万", "百万", "十万", "万", "千", "百", "十", "元", "角", "分"};
        for (int p = 1; p <= cells; ++p)
            v.add({.name = std::string(places[12 - cells + p - 1]) + "_X11_" + std::to_string(p) + "_" + std::to_string(group)});
    }
    /// The usual voucher: one grid of eleven cells, an amount in digits, two capital amounts.
    void addAmounts() {
        v.add({.name = "大写金额_dxje_1"});
        addGrid(1);
        v.add({.name = "小写金额_xxje_1"});
        v.add({.name = "大写金额_dxje_2"});
    }
    /// The grid's cells in order, an empty one as "·".
    std::string grid(int group = 1) const {
        std::string row;
        for (const auto& o : v.sheet().OLEObjects().items()) {
            const std::string name = o->Name();
            if (name.find("_X11_") == std::string::npos || !name.ends_with("_" + std::to_string(group))) continue;
            const std::string& t = o->field()->Text();
            row += t.empty() ? "·" : t;
        }
        return row;
    }
    /// Double-clicks `field` and, while the amount form waits, runs `act` on it.
    void openFrom(const std::string& field, std::function<void()> act) {
        f.user.onModal("frmMoney", std::move(act));
        v.field(field).userDblClick();
    }
    /// Opens the form, types `typed`, notes what the box kept and leaves with Esc.
    std::string typeAmount(const std::string& typed) {
        std::string kept;
        openFrom("小写金额_xxje_1", [&] {
            amountBox().userType(typed);
            kept = amountBox().Text();
            amountBox().userKeyDown(kEscape);
        });
        return kept;
    }
};

struct MoneyTest : ::testing::Test, MoneySheet {};

TEST(MoneyForm, TypedAmountsFillTheGridTheDigitsAndTheCapitals) {
    struct Case {
        const char* typed;
        const char* kept;
        const char* grid;
        const char* digits;
        const char* capitals;
    } cases[] = {
        {"12.5", "12.5", "······￥1250", "￥12.50", "壹拾贰元伍角整"},
        {"0.5", "0.5", "········￥50", "￥.50", "伍角整"},
        {"007", "007", "·······￥700", "￥7.00", "柒元整"},
        {"0", "0", "·······￥000", "￥0.00", ""},
        {"12.", "12.", "······￥1200", "￥12.00", "壹拾贰元整"},
        {".05", ".05", "········￥05", "￥.05", "伍分"},
        {"100.05", "100.05", "·····￥10005", "￥100.05", "壹佰元零伍分"},
        {"1a2a3", "123", "·····￥12300", "￥123.00", "壹佰贰拾叁元整"},
        {"1 2１3", "123", "·····￥12300", "￥123.00", "壹佰贰拾叁元整"},
        {"1.234", "1.23", "·······￥123", "￥1.23", "壹元贰角叁分"},
        {"1234567890", "123456789", "12345678900", "￥123456789.00", "壹亿贰仟叁佰肆拾伍万陆仟柒佰捌拾玖元整"},
        {"123456789.123", "123456789.12", "12345678912", "￥123456789.12",
         "壹亿贰仟叁佰肆拾伍万陆仟柒佰捌拾玖元壹角贰分"},
        {"12345678.9", "12345678.9", "￥1234567890", "￥12345678.90", "壹仟贰佰叁拾肆万伍仟陆佰柒拾捌元玖角整"},
        // A second point is refused on its own; what was typed around it stays.
        {"12.5.", "12.5", "······￥1250", "￥12.50", "壹拾贰元伍角整"},
        {"1.2.3", "1.23", "·······￥123", "￥1.23", "壹元贰角叁分"},
    };
    for (const Case& c : cases) {
        MoneySheet t;
        t.addAmounts();
        EXPECT_EQ(t.typeAmount(c.typed), c.kept) << c.typed;
        EXPECT_EQ(t.grid(), c.grid) << c.typed;
        EXPECT_EQ(t.v.text("小写金额_xxje_1"), c.digits) << c.typed;
        EXPECT_EQ(t.v.text("大写金额_dxje_1"), c.capitals) << c.typed;
        EXPECT_EQ(t.v.text("大写金额_dxje_2"), c.capitals) << c.typed;
        EXPECT_TRUE(t.f.user.msgBoxes().empty()) << c.typed << ": the cut keeps the text within the limits";
        EXPECT_FALSE(t.f.library.forms().isLoaded<frmMoney>());
    }
}

TEST_F(MoneyTest, EveryAmountFieldOpensTheFormModallyWithAnEmptyBox) {
    addAmounts();
    for (const char* field : {"小写金额_xxje_1", "分_X11_11_1", "大写金额_dxje_2"}) {
        openFrom(field, [] {
            EXPECT_EQ(amountBox().Text(), "");
            amountBox().userType("3");
            amountBox().userKeyDown(kEnter);
        });
    }
    // Enter in a capital amount opens it too.
    f.user.onModal("frmMoney", [] { amountBox().userKeyDown(kEscape); });
    v.field("大写金额_dxje_1").userKeyDown(kEnter);
    EXPECT_EQ(f.user.modalForms(), (std::vector<std::string>(4, "frmMoney")));
    EXPECT_EQ(f.host.app->Caption(), "测试填单") << "the caption and properties are stamped first";
    EXPECT_EQ(v.text("小写金额_xxje_1"), "￥3.00") << "closing keeps what was written";
}

TEST_F(MoneyTest, APointAloneWritesNothingUntilADigitFollows) {
    addAmounts();
    typeAmount("8");
    openFrom("小写金额_xxje_1", [&] {
        amountBox().userType(".");
        EXPECT_EQ(v.text("小写金额_xxje_1"), "￥8.00");
        EXPECT_EQ(grid(), "·······￥800");
        amountBox().userType("2");
        EXPECT_EQ(v.text("小写金额_xxje_1"), "￥.20");
        EXPECT_EQ(grid(), "········￥20");
        EXPECT_EQ(v.text("大写金额_dxje_1"), "贰角整");
        amountBox().userKeyDown(kEscape);
    });
}

TEST_F(MoneyTest, ClearingTheBoxEmptiesEveryAmountField) {
    addAmounts();
    const std::function<void()> clears[] = {
        [] { amountBox().userDblClick(); },
        [] { core::form<frmMoney>().userDblClick(); },
        [] {
            amountBox().userKeyDown(kBackspace);
            amountBox().userKeyDown(kBackspace);
        },
    };
    for (const auto& clear : clears) {
        openFrom("小写金额_xxje_1", [&] {
            amountBox().userType("45");
            ASSERT_EQ(v.text("大写金额_dxje_2"), "肆拾伍元整");
            clear();
            EXPECT_EQ(amountBox().Text(), "");
            EXPECT_EQ(grid(), "···········");
            EXPECT_EQ(v.text("小写金额_xxje_1"), "");
            EXPECT_EQ(v.text("大写金额_dxje_1"), "");
            EXPECT_EQ(v.text("大写金额_dxje_2"), "");
            amountBox().userKeyDown(kEscape);
        });
    }
}

TEST_F(MoneyTest, EnterOnAnEmptyBoxEmptiesTheFieldsAndEscLeavesThem) {
    addAmounts();
    typeAmount("6");
    openFrom("小写金额_xxje_1", [] { amountBox().userKeyDown(kEscape); });
    EXPECT_EQ(v.text("小写金额_xxje_1"), "￥6.00");
    EXPECT_EQ(v.text("大写金额_dxje_1"), "陆元整");
    openFrom("小写金额_xxje_1", [] { amountBox().userKeyDown(kEnter); });
    EXPECT_EQ(v.text("小写金额_xxje_1"), "");
    EXPECT_EQ(v.text("大写金额_dxje_1"), "");
    EXPECT_EQ(grid(), "···········");
    EXPECT_FALSE(f.library.forms().isLoaded<frmMoney>());
}

TEST_F(MoneyTest, TheCutAlwaysTakesTheLastCharacter) {
    addAmounts();
    openFrom("小写金额_xxje_1", [&] {
        amountBox().userType("123456789.5");
        amountBox().userKeyDown(kHome);
        amountBox().userType("9");
        EXPECT_EQ(amountBox().Text(), "912345678");
        EXPECT_EQ(grid(), "91234567800");
        EXPECT_EQ(v.text("小写金额_xxje_1"), "￥912345678.00");
        amountBox().userKeyDown(kEscape);
    });
    EXPECT_TRUE(f.user.msgBoxes().empty());
}

TEST_F(MoneyTest, WithoutAGridNothingCanBeTypedAndTheAmountsAreEmptied) {
    v.add({.name = "小写金额_xxje_1", .text = "￥9.00"});
    v.add({.name = "大写金额_dxje_1", .text = "玖元整"});
    openFrom("小写金额_xxje_1", [] {
        amountBox().userType("5.5");
        EXPECT_EQ(amountBox().Text(), "");
        amountBox().userKeyDown(kEscape);
    });
    EXPECT_EQ(v.text("小写金额_xxje_1"), "");
    EXPECT_EQ(v.text("大写金额_dxje_1"), "");
}

TEST_F(MoneyTest, TheFirstCashOptionListedInA1PrefixesEveryCapitalAmount) {
    v.add({.name = "大写金额_dxje_1"});
    v.add({.name = "现金_dx_1_1", .text = "√"});
    v.add({.name = "转账_dx_1_1"});
    addGrid(1);
    v.add({.name = "小写金额_xxje_1"});
    v.add({.name = "大写金额_dxje_2"});
    v.cell("A1", " |现金| ");
    typeAmount("20.5");
    EXPECT_EQ(v.text("大写金额_dxje_1"), "现金贰拾元伍角整");
    EXPECT_EQ(v.text("大写金额_dxje_2"), "现金贰拾元伍角整");
    EXPECT_EQ(grid(), "······￥2050");
    EXPECT_EQ(v.text("小写金额_xxje_1"), "￥20.50");

    typeAmount("0");
    EXPECT_EQ(v.text("大写金额_dxje_1"), "现金") << "even an empty capital amount";
    EXPECT_EQ(v.text("大写金额_dxje_2"), "现金");
}

TEST(MoneyForm, OnlyTheFirstListedOptionDecides) {
    struct Case {
        const char* a1;
        const char* expected;
    } cases[] = {
        {"|现金|", "现金叁元整"},
        {"|转账|现金|", "叁元整"},  // 转账 comes first on the sheet and is not chosen
        {"|支票|", "叁元整"},
        {"", "叁元整"},
    };
    for (const Case& c : cases) {
        MoneySheet t;
        t.v.add({.name = "转账_dx_1_1"});
        t.v.add({.name = "现金_dx_1_1", .text = "√"});
        t.addAmounts();
        t.v.cell("A1", c.a1);
        t.typeAmount("3");
        EXPECT_EQ(t.v.text("大写金额_dxje_1"), c.expected) << c.a1;
        EXPECT_EQ(t.v.text("大写金额_dxje_2"), c.expected) << c.a1;
    }
}

TEST_F(MoneyTest, EveryGroupIsWrittenFromTheSameGrid) {
    addGrid(1);
    addGrid(2);
    v.add({.name = "小写金额_xxje_1"});
    v.add({.name = "小写金额_xxje_2"});
    typeAmount("305.4");
    EXPECT_EQ(grid(1), "·····￥30540");
    EXPECT_EQ(grid(2), "·····￥30540");
    EXPECT_EQ(v.text("小写金额_xxje_2"), "￥305.40");
}

// The copies between cells of one digit place would undo a group written by position.
TEST_F(MoneyTest, AGroupOfAnotherSizeGetsEachDigitInItsOwnPlace) {
    addGrid(1, 6);  // 千 to 分
    addGrid(2, 8);  // 十万 to 分
    addGrid(3, 4);  // 十 to 分
    v.add({.name = "小写金额_xxje_1"});
    typeAmount("1234.5");
    EXPECT_EQ(grid(1), "123450");
    EXPECT_EQ(grid(2), "·￥123450");
    EXPECT_EQ(grid(3), "····") << "a grid never shows part of an amount";
    EXPECT_EQ(v.text("小写金额_xxje_1"), "￥1234.50");
}

// A second grid with fewer places than the amount has digits stays empty, and the person is told
// once each time the amount outgrows it.
TEST_F(MoneyTest, AGridTooSmallForTheAmountStaysEmptyAndThePersonIsTold) {
    addGrid(1, 12);
    addGrid(2, 11);
    v.add({.name = "小写金额_xxje_1"});
    v.add({.name = "大写金额_dxje_1"});
    openFrom("小写金额_xxje_1", [&] {
        amountBox().userType("1234567890.12");
        EXPECT_EQ(grid(1), "123456789012");
        EXPECT_EQ(grid(2), "···········");
        EXPECT_EQ(v.text("小写金额_xxje_1"), "￥1234567890.12");
        EXPECT_EQ(f.user.msgBoxPrompts(), std::vector<std::string>{"输入金额不允许过亿！"});
        EXPECT_EQ(f.user.lastMsgBox().title, "提示");
        EXPECT_EQ(f.user.lastMsgBox().buttons, vb::mb::OKOnly);

        amountBox().userDblClick();
        amountBox().userType("123456789");  // nine integer digits fit eleven cells
        EXPECT_EQ(grid(2), "123456789" "00");
        EXPECT_EQ(f.user.msgBoxes().size(), 1u);
        amountBox().userType("0");
        EXPECT_EQ(grid(2), "···········");
        EXPECT_EQ(f.user.msgBoxes().size(), 2u);
        amountBox().userKeyDown(kEscape);
    });
}

// A grid from 十亿 takes ten integer digits, past the largest 32-bit whole number.
TEST_F(MoneyTest, ATwelveCellGridTakesTenIntegerDigits) {
    addGrid(1, 12);
    v.add({.name = "小写金额_xxje_1"});
    v.add({.name = "大写金额_dxje_1"});
    EXPECT_EQ(typeAmount("98765432101"), "9876543210");
    EXPECT_EQ(grid(), "987654321000");
    EXPECT_EQ(v.text("小写金额_xxje_1"), "￥9876543210.00");
    EXPECT_EQ(v.text("大写金额_dxje_1"), "玖拾捌亿柒仟陆佰伍拾肆万叁仟贰佰壹拾元整");
    EXPECT_EQ(typeAmount("2147483648.5"), "2147483648.5");
    EXPECT_EQ(grid(), "214748364850");
    EXPECT_EQ(v.text("大写金额_dxje_1"), "贰拾壹亿肆仟柒佰肆拾捌万叁仟陆佰肆拾捌元伍角整");
    EXPECT_TRUE(f.user.msgBoxes().empty());
}

// A paste runs the change procedure nested once for every character that goes; each nested run
// takes over what the run before it had checked. Whatever is pasted, the box keeps its digits
// and first point, cut at the end to the grid's places, as working through it place by place does.
TEST(MoneyForm, PastedTextsKeepTheirDigitsAndFirstPointWithinTheGrid) {
    const std::vector<std::string> pieces = {"1", "2", "0", "9", ".", "a", "b", " ", "中", "１", "-"};
    auto kept = [](const std::string& pasted) {
        std::string text;
        bool point = false;
        for (size_t i = 0; i < pasted.size(); ++i) {
            const char c = pasted[i];
            if (c >= '0' && c <= '9') text += c;
            else if (c == '.' && !point) text += c, point = true;
        }
        constexpr size_t n = 11;   // the grid's cells
        for (;;) {
            const size_t p = text.find('.') == std::string::npos ? 0 : text.find('.') + 1, len = text.size();
            if (len == 0 || !((p == 0 && len > n - 2) || p > n - 1 || (p > 0 && len - p > 2))) return text;
            text.pop_back();
        }
    };
    std::mt19937 random(2026);
    for (int round = 0; round < 60; ++round) {
        std::string pasted;
        for (int k = static_cast<int>(random() % 40); k > 0; --k) pasted += pieces[random() % pieces.size()];
        MoneySheet t;
        t.addAmounts();
        std::string shown;
        t.openFrom("小写金额_xxje_1", [&] {
            amountBox().userPaste(pasted);
            shown = amountBox().Text();
            amountBox().userKeyDown(kEscape);
        });
        EXPECT_EQ(shown, kept(pasted)) << pasted;
        if (shown.find_first_of("0123456789") != std::string::npos) {
            EXPECT_NE(t.v.text("小写金额_xxje_1"), "") << pasted;
        }
    }
}

TEST_F(MoneyTest, DesignValues) {
    auto& form = core::form<frmMoney>();
    EXPECT_EQ(form.Caption(), "金额");
    EXPECT_DOUBLE_EQ(form.InsideWidth(), 114);
    EXPECT_DOUBLE_EQ(form.InsideHeight(), 21);
    EXPECT_DOUBLE_EQ(amountBox().Width(), 114);
    EXPECT_DOUBLE_EQ(amountBox().Height(), 21);
    EXPECT_EQ(amountBox().Font().size, 15);
    EXPECT_EQ(amountBox().Font().name, "宋体");
    EXPECT_EQ(amountBox().TextAlign(), 2);
}

} // namespace
