// The bank pick list as the workbook reaches it: a bank field double-clicked on a voucher sheet
// whose fields carry their event code, the list driven through its controls, and the picked
// bank written into the bank fields of one block.

#include <gtest/gtest.h>

#include "assistants/bank_form.h"
#include "core/form_openers.h"
#include "core/qxr_share.h"
#include "core/qxr_voucher.h"
#include "platform/forms/image.h"
#include "platform/forms/list_view.h"
#include "platform/forms/text_box.h"
#include "platform/host/field.h"
#include "platform/host/field_font.h"
#include "platform/host/range.h"
#include "support/addin_fixture.h"
#include "support/voucher_sheet.h"

namespace {

using qxtest::AddinFixture;
using qxtest::VoucherSheet;
using Texts = std::vector<std::string>;

/// One company row: name, account, bank name, bank number (a number or a text), kind.
struct Row {
    // The account is not given here; put() makes it from the sheet row, "622203" for the first
    // row.
    std::string name, bank;
    vb::Variant number;
    std::string kind;
};

// texts() returns the fields in this order, so expected lists must follow it: payer name and
// account, the payer bank fields of copies 1 and 2, payee name and account, and the payee bank
// fields last.
const char* const kFields[] = {"付款人全称_fkrmc_1", "付款人账号_fkrzh_1", "付款行名称_fkhmc_1", "付款行行号_fkhh_1",
                               "付款行名称_fkhmc_2", "付款行行号_fkhh_2",  "收款人全称_skrmc_1", "收款人账号_skrzh_1",
                               "收款行名称_skhmc_1", "收款行行号_skhh_1"};

struct BankListTest : ::testing::Test {
    // The member f must stay declared above v, whose initialiser uses f.host.
    BankListTest() : f({"参数管理", "单位基本信息", "电汇凭证"}), v(f.host, "电汇凭证") {
        f.host.sheet("参数管理").Range("F5")->setValue(vb::Variant(int32_t{19}));
        // The last two headings differ from those in the account list test, and the list is
        // expected to show them as they stand here.
        const Texts headings = {"单位名称", "账号", "开户银行", "联行号"};
        for (int c = 1; c <= 4; ++c) company().Cells(2, c)->setValue(vb::Variant(headings[c - 1]));
        for (const char* n : kFields) v.add({.name = n, .text = "旧"});
    }
    host::Worksheet& company() const { return f.host.sheet("单位基本信息"); }
    void put(const std::vector<Row>& rows) const {
        int r = 3;
        for (const Row& row : rows) {
            company().Cells(r, 1)->setValue(vb::Variant(row.name));
            company().Cells(r, 2)->setValue(vb::Variant("62220" + std::to_string(r)));
            company().Cells(r, 3)->setValue(vb::Variant(row.bank));
            // An empty Variant leaves the cell empty, which is how a test makes a bank without a
            // number.
            company().Cells(r, 4)->setValue(row.number);
            company().Cells(r, 5)->setValue(vb::Variant(row.kind));
            ++r;
        }
    }
    // Five rows but three banks. Rows 3, 4 and 6 share one number, with a longer bank name in row
    // 4; row 5 has its number as a text; row 7 has the digits 102 in its name and not in its
    // number.
    void putStandard() const {
        put({{"甲公司", "工商银行北京分行", vb::Variant(102100000001.0), "付款账号"},
             {"乙公司", "工商银行北京分行营业部", vb::Variant(102100000001.0), "收款账号"},
             {"丙公司", "建设银行上海分行", vb::Variant("105290000022"), "收款账号"},
             {"丁公司", "工商银行北京分行", vb::Variant(102100000001.0), "收付款账号"},
             {"戊公司", "农业银行102支行", vb::Variant("103300000003"), "付款账号"}});
    }

    static frmBank& form() { return core::form<frmBank>(); }
    static forms::ListView& list() { return form().listView("ListView1"); }
    static forms::TextBox& search() { return form().textBox("TextBox1"); }
    static Texts column(int column) {
        Texts out;
        auto& items = list().ListItems();
        for (int32_t i = 1; i <= items.Count(); ++i)
            out.push_back(column == 1 ? items.Item(i).Text() : items.Item(i).SubItems(column - 1));
        return out;
    }
    void open(const std::string& fieldName, std::function<void()> act) {
        // Registered before the double-click, which does not return until the form is closed; the
        // act therefore has to close it, by a pick or otherwise.
        f.user.onModal("frmBank", std::move(act));
        v.field(fieldName).userDblClick();
    }
    Texts texts() const {
        Texts out;
        for (const char* n : kFields) out.push_back(v.text(n));
        return out;
    }

    AddinFixture f;
    VoucherSheet v;
};

TEST_F(BankListTest, EachBankNumberIsListedOnceWithTheNameOfItsTopmostRowWhateverTheKind) {
    putStandard();
    open("收款行名称_skhmc_1", [&] {
        EXPECT_EQ(form().Caption(), "行名行号对照表");
        // 农业银行 belongs to a payer-only account and is still listed for a payee field. The kind
        // only settles which fields a pick fills, not which banks are shown.
        EXPECT_EQ(column(2), (Texts{"工商银行北京分行", "建设银行上海分行", "农业银行102支行"}));
        EXPECT_EQ(column(3), (Texts{"102100000001", "105290000022", "103300000003"}));
        EXPECT_EQ(column(1), column(3)) << "the hidden first column holds the number";
        EXPECT_EQ(list().ListItems().Item(1).Key(), "I102100000001");
        auto& columns = list().ColumnHeaders();
        ASSERT_EQ(columns.Count(), 3);
        EXPECT_EQ(columns.Item(1).Text(), "序号");
        EXPECT_DOUBLE_EQ(columns.Item(1).Width(), 0);
        EXPECT_EQ(columns.Item(2).Text(), "开户银行");
        EXPECT_DOUBLE_EQ(columns.Item(2).Width(), 250);
        EXPECT_EQ(columns.Item(3).Text(), "联行号");
        EXPECT_DOUBLE_EQ(columns.Item(3).Width(), 200);
        search().userKeyDown(27);
    });
}

TEST_F(BankListTest, APayeePickWritesOnlyThePayeeBankFields) {
    putStandard();
    // Items are chosen by bank number here, because the item text is the number and not a running
    // number as in the account list.
    open("收款行行号_skhh_1", [&] { list().userSelect({"105290000022"}); });
    EXPECT_EQ(texts(), (Texts{"旧", "旧", "旧", "旧", "旧", "旧", "旧", "旧", "建设银行上海分行", "105290000022"}));
    EXPECT_DOUBLE_EQ(v.field("收款行名称_skhmc_1").Font().Size(), 12) << "the bank name is fitted";
    EXPECT_DOUBLE_EQ(v.field("收款行行号_skhh_1").Font().Size(), 9);
    EXPECT_FALSE(f.library.forms().isLoaded<frmBank>());
    EXPECT_EQ(QXRShare::xlApp(), nullptr);
    EXPECT_TRUE(f.user.msgBoxes().empty());
}

TEST_F(BankListTest, APayerPickWritesEveryCopyOfThePayerBankFields) {
    putStandard();
    // Opened from copy 2, but the bank fields of copy 1 are filled too. The payer's name and
    // account, the first two texts, stay as they were.
    open("付款行名称_fkhmc_2", [&] { list().userSelect({"102100000001"}); });
    EXPECT_EQ(texts(), (Texts{"旧", "旧", "工商银行北京分行", "102100000001", "工商银行北京分行", "102100000001", "旧",
                              "旧", "旧", "旧"}));
}

TEST_F(BankListTest, SearchLooksAtTheBankNameAndNumberOnly) {
    putStandard();
    struct Case {
        std::string search;
        Texts numbers;
    } cases[] = {
        {"000000", {"102100000001", "103300000003"}},
        {"102", {"102100000001", "103300000003"}},  // a number, and a name holding the digits
        {"营业部", {"102100000001"}},              // the second row's name: listed under the first row's
        {"甲公司", {}},                           // the holder's name
        {"付款", {}},                             // the kind
    };
    open("付款行名称_fkhmc_1", [&] {
        for (const Case& c : cases) {
            search().userSet(c.search);
            EXPECT_EQ(column(3), c.numbers) << c.search;
        }
        search().userType("x");
        // Leaves with text still in the search box; closing by Esc must not write anything,
        // whatever was typed.
        search().userKeyDown(27);
    });
    EXPECT_EQ(v.text("付款行名称_fkhmc_1"), "旧");
}

// The host's find takes "*" and "?" as wildcards and "~" as their escape.
TEST_F(BankListTest, SearchTakesTheHostsWildcards) {
    putStandard();
    struct Case {
        std::string search;
        Texts numbers;
    } cases[] = {
        {"1*3", {"103300000003"}},
        {"10?1", {"102100000001"}},
        {"工商*部", {"102100000001"}},
        {"建设?行", {"105290000022"}},
        {"~*", {}},
    };
    open("付款行名称_fkhmc_1", [&] {
        for (const Case& c : cases) {
            search().userSet(c.search);
            EXPECT_EQ(column(3), c.numbers) << c.search;
        }
        search().userKeyDown(27);
    });
}

TEST_F(BankListTest, EnterInTheSearchBoxPicksTheOnlyListedBank) {
    putStandard();
    open("付款行行号_fkhh_1", [&] {
        search().userType("建设");
        // One bank is left after the search, so Enter picks it without anything being selected in
        // the list. The checks look at copy 1 and copy 2, one field in each.
        search().userKeyDown(13);
    });
    EXPECT_EQ(v.text("付款行名称_fkhmc_1"), "建设银行上海分行");
    EXPECT_EQ(v.text("付款行行号_fkhh_2"), "105290000022");
}

TEST_F(BankListTest, RowsEndAtTheLastBankNumberAndAnEmptyNumberIsListedOnce) {
    // Rows 3 to 7, with the last bank number in row 6, so 不读的银行 in row 7 is never read. Rows 3 and
    // 5 both lack a number and count as the same one: a single item with the name from row 3.
    put({{"甲公司", "无号银行", vb::Variant(), "付款账号"},
         {"乙公司", "建设银行上海分行", vb::Variant("105290000022"), "收款账号"},
         {"丙公司", "另一无号银行", vb::Variant(), "付款账号"},
         {"丁公司", "农业银行", vb::Variant("103300000003"), "付款账号"},
         {"戊公司", "不读的银行", vb::Variant(), "付款账号"}});
    open("付款行名称_fkhmc_1", [&] {
        EXPECT_EQ(column(2), (Texts{"无号银行", "建设银行上海分行", "农业银行"}));
        EXPECT_EQ(column(3), (Texts{"", "105290000022", "103300000003"}));
        // With an empty number the key is the bare letter I, and the item is picked by it.
        list().userSelect({"I"});
    });
    EXPECT_EQ(v.text("付款行名称_fkhmc_1"), "无号银行");
    // The empty number is written as well, replacing the "旧" the field started with.
    EXPECT_EQ(v.text("付款行行号_fkhh_1"), "");
}

TEST_F(BankListTest, TheRedCrossBringsBackTheFullListAndTypingShowsTheGreyCrossAgain) {
    putStandard();
    open("付款行名称_fkhmc_1", [&] {
        search().userType("建设");
        EXPECT_EQ(list().ListItems().Count(), 1);
        // The red cross shows only while the mouse is over the grey one, so the move has to come
        // before the click.
        form().image("Image_x").userMouseMove();
        form().image("Image_xr").userClick();
        EXPECT_EQ(list().ListItems().Count(), 3);
        // Clearing the search builds the list again, and adding the headings without removing the
        // old ones would give six.
        EXPECT_EQ(list().ColumnHeaders().Count(), 3) << "built afresh, not added to";
        EXPECT_FALSE(form().image("Image_x").Visible());
        EXPECT_FALSE(form().image("Image_xr").Visible());
        search().userType("农");
        EXPECT_TRUE(form().image("Image_x").Visible());
        form().label("Label2").userClick();
    });
    EXPECT_EQ(QXRShare::xlApp(), nullptr);
}

TEST_F(BankListTest, UnloadFromTheWorkbookAndAnEmptyListLeaveTheFieldsAlone) {
    // No rows were put on the sheet, so Enter in the list has nothing to pick and the form stays
    // open.
    open("付款行名称_fkhmc_1", [&] {
        EXPECT_EQ(list().ListItems().Count(), 0);
        list().userKeyDown(13);
        EXPECT_TRUE(form().Visible());
        // Called while the form is still waiting, and on a new QXRVoucher rather than the one that
        // opened it; it has to end the wait and release the host reference just as the form's own
        // ways of closing do.
        QXRVoucher().BankForm_UnLoad();
    });
    EXPECT_FALSE(f.library.forms().isLoaded<frmBank>());
    EXPECT_EQ(v.text("付款行名称_fkhmc_1"), "旧");
    EXPECT_EQ(QXRShare::xlApp(), nullptr);
}

} // namespace
