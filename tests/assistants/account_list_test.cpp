// The account pick list as the workbook reaches it: a payer or payee field double-clicked on a
// voucher sheet whose fields carry their event code, the list driven through its controls, and
// the picked account written into the block's fields, whose change procedures run in turn.

#include <gtest/gtest.h>

#include "assistants/account_form.h"
#include "assistants/bank_form.h"
#include "core/form_openers.h"
#include "core/qxr_share.h"
#include "core/qxr_voucher.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/list_view.h"
#include "platform/forms/text_box.h"
#include "platform/host/field.h"
#include "platform/host/field_font.h"
#include "platform/host/range.h"
#include "support/addin_fixture.h"
#include "support/vb_expect.h"
#include "support/voucher_sheet.h"

namespace {

using qxtest::AddinFixture;
using qxtest::VoucherSheet;
using Texts = std::vector<std::string>;

// One row of the company sheet, with its members in the order of columns A to E. The bank number
// is a Variant so that a row can hold it as a number or as a text.
struct Account {
    std::string name, number, bank;
    vb::Variant bankNumber;
    std::string kind;
};

// The kind decides which list shows a row. A payer list takes the first and third accounts and a
// payee list the second and third, so item "2" of a payer list is 丙公司, not 乙公司. The two payer
// accounts share a bank, which lets a search by bank leave more than one item.
const Account kAccounts[] = {
    {"甲公司", "1111", "工商银行北京分行ICBC", vb::Variant(102100000001.0), "付款账号"},
    {"乙公司", "2222", "建设银行上海分行", vb::Variant(105290000002.0), "收款账号"},
    {"丙公司", "3333", "工商银行北京分行ICBC", vb::Variant(102100000001.0), "收付款账号"},
};

// Field names without their copy number, which is appended: "付款人全称_fkrmc_" becomes
// "付款人全称_fkrmc_2". The order is name, account, bank name, bank number, and block() returns its
// texts in that order.
const char* const kPayerBlock[] = {"付款人全称_fkrmc_", "付款人账号_fkrzh_", "付款行名称_fkhmc_", "付款行行号_fkhh_"};
const char* const kPayeeBlock[] = {"收款人全称_skrmc_", "收款人账号_skrzh_", "收款行名称_skhmc_", "收款行行号_skhh_"};

/// A voucher sheet with the payer and payee blocks in `copies` copies, and a company sheet.
struct AccountSheet {
    // Every field starts as "旧", so a field left alone can be told from one that was written, even
    // when it was written with an empty text.
    explicit AccountSheet(int copies = 2) : f({"参数管理", "单位基本信息", "电汇凭证"}), v(f.host, "电汇凭证") {
        // Account numbers up to 19 characters pass the length check of their change procedure.
        f.host.sheet("参数管理").Range("F5")->setValue(vb::Variant(int32_t{19}));
        const Texts headings = {"单位名称", "账号", "开户行", "行号", "类别"};
        // Columns count from 1 and the array from 0, hence c - 1. Row 2 holds the headings and the
        // accounts start in row 3.
        for (int c = 1; c <= 5; ++c) company().Cells(2, c)->setValue(vb::Variant(headings[c - 1]));
        for (int copy = 1; copy <= copies; ++copy)
            for (const auto* block : {kPayerBlock, kPayeeBlock})
                for (int i = 0; i < 4; ++i) v.add({.name = block[i] + std::to_string(copy), .text = "旧"});
    }

    host::Worksheet& company() const { return f.host.sheet("单位基本信息"); }
    void put(int row, const Account& a) const {
        company().Cells(row, 1)->setValue(vb::Variant(a.name));
        company().Cells(row, 2)->setValue(vb::Variant(a.number));
        company().Cells(row, 3)->setValue(vb::Variant(a.bank));
        // Set without wrapping, because the value is already a Variant and must keep its type:
        // 102100000001.0 goes in as a number and is expected back in the field as "102100000001".
        company().Cells(row, 4)->setValue(a.bankNumber);
        company().Cells(row, 5)->setValue(vb::Variant(a.kind));
    }
    void putAll() const {
        // Fills rows 3 to 5, so a test that adds rows of its own starts at row 6.
        for (int i = 0; i < 3; ++i) put(3 + i, kAccounts[i]);
    }

    static frmAccount& form() { return core::form<frmAccount>(); }
    static forms::ListView& list() { return form().listView("ListView1"); }
    static forms::TextBox& search() { return form().textBox("TextBox1"); }
    /// Column `column` (2 to 5) of every listed item, or the item texts for column 1.
    static Texts column(int column) {
        // Items and sub-items both count from 1, and the item text itself stands for column 1.
        // Column 2 is therefore SubItems(1) and column 5 is SubItems(4).
        Texts out;
        auto& items = list().ListItems();
        for (int32_t i = 1; i <= items.Count(); ++i)
            out.push_back(column == 1 ? items.Item(i).Text() : items.Item(i).SubItems(column - 1));
        return out;
    }

    /// Opens the list from a field of the block, as the field's double-click does, with `act`
    /// done on it while it waits.
    void open(const std::string& fieldName, std::function<void()> act) {
        // The act has to be registered before the double-click, because the double-click returns
        // only when the form has closed. For the same reason the act must end with something that
        // closes the form, a pick or a way out, and may capture the test's locals by reference.
        f.user.onModal("frmAccount", std::move(act));
        v.field(fieldName).userDblClick();
    }
    // Taken as a reference to an array of four, because a plain pointer would lose the length the
    // range-for needs.
    Texts block(const char* const (&names)[4], int copy) const {
        Texts out;
        for (const char* n : names) out.push_back(v.text(n + std::to_string(copy)));
        return out;
    }

    // The order of these two members matters: v is initialised from f.host, so f must be declared
    // first. It is then also destroyed last.
    AddinFixture f;
    VoucherSheet v;
};

struct AccountListTest : ::testing::Test, AccountSheet {};

TEST_F(AccountListTest, PayerPickWritesEveryCopyOfThePayerBlockAndFitsTheFullNames) {
    putAll();
    // Opened from copy 2, yet the checks below expect copy 1 to be filled as well: a pick goes to
    // all copies of the block, not only to the one clicked.
    open("付款人账号_fkrzh_2", [&] {
        EXPECT_EQ(form().Caption(), "账户信息表");
        EXPECT_EQ(column(1), (Texts{"1", "2"}));
        EXPECT_EQ(column(2), (Texts{"甲公司", "丙公司"}));
        // The items are chosen by their text, here the running number. No closing step follows,
        // since the pick itself closes the form.
        list().userSelect({"2"});
    });
    for (int copy = 1; copy <= 2; ++copy) {
        EXPECT_EQ(block(kPayerBlock, copy), (Texts{"丙公司", "3333", "工商银行北京分行ICBC", "102100000001"}));
        EXPECT_EQ(block(kPayeeBlock, copy), (Texts{"旧", "旧", "旧", "旧"})) << "the payee block stays";
        EXPECT_DOUBLE_EQ(v.field("付款人全称_fkrmc_" + std::to_string(copy)).Font().Size(), 12) << "fitted";
        EXPECT_DOUBLE_EQ(v.field("付款人账号_fkrzh_" + std::to_string(copy)).Font().Size(), 9) << "not fitted";
    }
    // Exactly one form and no message box: the change procedures set off by writing the fields
    // must not bring up anything of their own.
    EXPECT_EQ(f.user.modalForms(), Texts{"frmAccount"});
    EXPECT_TRUE(f.user.msgBoxes().empty());
    EXPECT_FALSE(f.library.forms().isLoaded<frmAccount>());
    EXPECT_EQ(QXRShare::xlApp(), nullptr) << "closing releases the host reference";
}

TEST_F(AccountListTest, PayeePickFillsOnlyThePayeeBlock) {
    putAll();
    open("收款人全称_skrmc_1", [&] {
        EXPECT_EQ(column(2), (Texts{"乙公司", "丙公司"}));
        // In a payee list number 1 is 乙公司 from sheet row 4, because 甲公司 above it is for paying
        // only.
        list().userSelect({"1"});
    });
    EXPECT_EQ(block(kPayeeBlock, 2), (Texts{"乙公司", "2222", "建设银行上海分行", "105290000002"}));
    EXPECT_EQ(block(kPayerBlock, 1), (Texts{"旧", "旧", "旧", "旧"}));
}

TEST_F(AccountListTest, HeadingsComeFromRowTwoAndTheNumberColumnIsHidden) {
    putAll();
    open("付款人全称_fkrmc_1", [&] {
        auto& columns = list().ColumnHeaders();
        ASSERT_EQ(columns.Count(), 5);
        // The first heading is not on the sheet; the other four are cells A2 to D2. The fifth
        // heading of the sheet, 类别, has no column in the list.
        const Texts headings = {"序号", "单位名称", "账号", "开户行", "行号"};
        const double widths[] = {0, 240, 200, 200, 100};
        for (int i = 1; i <= 5; ++i) {
            EXPECT_EQ(columns.Item(i).Text(), headings[i - 1]);
            EXPECT_DOUBLE_EQ(columns.Item(i).Width(), widths[i - 1]);
            EXPECT_EQ(columns.Item(i).Alignment(), forms::lvwColumnLeft);
        }
        EXPECT_EQ(list().View(), forms::lvwReport);
        EXPECT_EQ(list().LabelEdit(), forms::lvwManual);
        EXPECT_EQ(form().ActiveControl(), &search()) << "the user types straight away";
        EXPECT_FALSE(form().image("Image_x").Visible());
        EXPECT_FALSE(form().image("Image_xr").Visible());
        // 27 is the key code of Esc.
        search().userKeyDown(27);
    });
    EXPECT_EQ(block(kPayerBlock, 1), (Texts{"旧", "旧", "旧", "旧"})) << "Esc writes nothing";
}

TEST_F(AccountListTest, SearchNarrowsByColumnsAToDIgnoringCaseAndNeverByTheKind) {
    putAll();
    struct Case {
        std::string search;
        Texts listed;
    } cases[] = {
        {"icbc", {"甲公司", "丙公司"}},  // small letters find capitals
        {"3333", {"丙公司"}},
        {"1021", {"甲公司", "丙公司"}},  // the bank number, a number in its cell
        {"收付", {}},                   // only in column E
        {"乙", {}},                     // a payee account in a payer list
    };
    open("付款人全称_fkrmc_1", [&] {
        for (const Case& c : cases) {
            // Each search replaces the text and is run against the whole sheet, not against what
            // the search before it left. Otherwise "1021" would find nothing after "3333" had
            // narrowed the list to one account.
            search().userSet(c.search);
            EXPECT_EQ(column(2), c.listed) << c.search;
        }
        search().userSet("");
        EXPECT_EQ(column(1), (Texts{"1", "2"})) << "the full list is back";
        form().userKeyPress(27);
    });
}

// The host's find takes "*" and "?" as wildcards and "~" as their escape.
TEST_F(AccountListTest, SearchTakesTheHostsWildcards) {
    putAll();
    // A payer account in the first free row, with a real star in its bank name so that "~*" has
    // something to find. Its bank number is a text, unlike those of the other accounts.
    put(6, {"丁公司", "5555", "招商银行(*)", vb::Variant("308000000005"), "付款账号"});
    struct Case {
        std::string search;
        Texts listed;
    } cases[] = {
        {"5*5", {"丁公司"}},
        {"3?3", {"丙公司"}},
        {"工商*icbc", {"甲公司", "丙公司"}},
        {"招商?行", {"丁公司"}},
        {"~*", {"丁公司"}},  // a star that stands for itself
        {"*", {"甲公司", "丙公司", "丁公司"}},
    };
    open("付款人全称_fkrmc_1", [&] {
        for (const Case& c : cases) {
            search().userSet(c.search);
            EXPECT_EQ(column(2), c.listed) << c.search;
        }
        form().userKeyPress(27);
    });
}

TEST_F(AccountListTest, TypingAndDeletingALetterBringsBackTheFullListNumberedFromOne) {
    putAll();
    open("付款人全称_fkrmc_1", [&] {
        search().userType("丙");
        // 丙公司 is number 2 in the full list and number 1 here, so the running number names a place
        // in the current listing and not an account.
        EXPECT_EQ(column(1), Texts{"1"}) << "numbered in the order of listing";
        EXPECT_TRUE(form().image("Image_x").Visible());
        // 8 is the key code of Backspace. It takes away the only letter, and the emptied box must
        // restore the list and hide the cross.
        search().userKeyDown(8);
        EXPECT_EQ(search().Text(), "");
        EXPECT_EQ(column(1), (Texts{"1", "2"}));
        EXPECT_EQ(column(2), (Texts{"甲公司", "丙公司"}));
        EXPECT_FALSE(form().image("Image_x").Visible());
        list().userKeyPress(27);
    });
}

TEST_F(AccountListTest, EnterInTheSearchBoxPicksOnlyAnOnlyItem) {
    putAll();
    open("付款人全称_fkrmc_1", [&] {
        // Both payer accounts are with 工商银行, so two items stay listed and Enter has no single one
        // to pick.
        search().userType("工商");
        search().userKeyDown(13);
        EXPECT_TRUE(form().Visible()) << "two listed: Enter does nothing";
        search().userSet("甲");
        search().userKeyDown(13);
    });
    EXPECT_EQ(block(kPayerBlock, 1), (Texts{"甲公司", "1111", "工商银行北京分行ICBC", "102100000001"}));
    EXPECT_FALSE(f.library.forms().isLoaded<frmAccount>());
}

TEST_F(AccountListTest, EnterInTheListPicksTheSelectedItem) {
    putAll();
    open("付款人全称_fkrmc_1", [&] {
        // Selecting an item this way does not pick it; the form stays open until Enter, key code
        // 13, takes the selected item.
        list().ListItems().Item(2).setSelected(true);
        list().userKeyDown(13);
    });
    EXPECT_EQ(v.text("付款人全称_fkrmc_1"), "丙公司");
}

TEST_F(AccountListTest, RowsEndAtTheLastNameInColumnAAndRepeatedAccountsAreAllListed) {
    putAll();
    // Repeats the first account and makes row 7 the last one with a name, so rows 3 to 7 are read.
    // Four of them are listed, as row 4 is a payee account.
    put(7, kAccounts[0]);  // row 6 has no name: read like any other row
    company().Cells(6, 2)->setValue(vb::Variant("6666"));
    company().Cells(6, 5)->setValue(vb::Variant("付款账号"));
    // Row 9 carries a payer kind in column E and would be listed if it were read. Only its empty
    // column A, below the last name in row 7, keeps it out.
    for (int c = 2; c <= 5; ++c) company().Cells(9, c)->setValue(kAccounts[0].kind);  // no name below
    open("付款人全称_fkrmc_1", [&] {
        EXPECT_EQ(column(2), (Texts{"甲公司", "丙公司", "", "甲公司"}));
        EXPECT_EQ(column(3), (Texts{"1111", "3333", "6666", "1111"}));
        // Number 3 is sheet row 6, which has an account number and a kind but no name, bank or
        // bank number.
        list().userSelect({"3"});
    });
    EXPECT_EQ(block(kPayerBlock, 2), (Texts{"", "6666", "", ""})) << "empty cells write empty texts";
}

TEST_F(AccountListTest, ACompanySheetWithoutAccountsListsNothingAndAPickWritesNothing) {
    open("付款人全称_fkrmc_1", [&] {
        EXPECT_EQ(list().ListItems().Count(), 0);
        EXPECT_EQ(list().ColumnHeaders().Item(2).Text(), "单位名称");
        // Enter is tried in the list and then in the search box, since each handles the key itself
        // and each has to cope with no items.
        list().userKeyDown(13);
        search().userKeyDown(13);
        EXPECT_TRUE(form().Visible()) << "nothing to pick: the list stays open";
        form().label("Label2").userClick();
    });
    EXPECT_EQ(block(kPayerBlock, 1), (Texts{"旧", "旧", "旧", "旧"}));
    EXPECT_EQ(QXRShare::xlApp(), nullptr);
}

TEST_F(AccountListTest, TheSearchBoxTakesTwentyCharacters) {
    putAll();
    open("付款人全称_fkrmc_1", [&] {
        // Twenty characters and two more, which are dropped. The limit counts characters and not
        // bytes, as each of these takes three bytes in UTF-8.
        search().userType("一二三四五六七八九十一二三四五六七八九十多余");
        EXPECT_EQ(search().Text(), "一二三四五六七八九十一二三四五六七八九十");
        form().userClose();
    });
}

TEST_F(AccountListTest, TheRedCrossEmptiesTheSearchAndShowsTheFullList) {
    putAll();
    open("付款人全称_fkrmc_1", [&] {
        search().userType("甲");
        auto& grey = form().image("Image_x");
        auto& red = form().image("Image_xr");
        EXPECT_TRUE(grey.Visible());
        EXPECT_FALSE(red.Visible());
        grey.userMouseMove();
        EXPECT_TRUE(red.Visible());
        form().image("Image_bk").userMouseMove();
        EXPECT_FALSE(red.Visible()) << "off the cross";
        EXPECT_TRUE(grey.Visible());
        // The red cross was hidden again when the mouse left it, so the mouse has to go back over
        // the grey one before the red one can be clicked.
        grey.userMouseMove();
        red.userClick();
        EXPECT_EQ(search().Text(), "");
        EXPECT_FALSE(grey.Visible());
        EXPECT_FALSE(red.Visible());
        EXPECT_EQ(column(2), (Texts{"甲公司", "丙公司"}));
        search().userKeyDown(27);
    });
}

TEST_F(AccountListTest, EveryWayOfClosingReleasesTheHostReference) {
    putAll();
    // Keys in the search box, the list and the form, the label, the window's own close, and the
    // call the workbook makes. The last goes through a new QXRVoucher, so unloading does not
    // depend on the object that opened the form.
    const std::function<void()> closings[] = {
        [] { search().userKeyDown(27); },
        [] { list().userKeyPress(27); },
        [] { form().userKeyPress(27); },
        [] { form().label("Label2").userClick(); },
        [] { form().userClose(); },
        [] { QXRVoucher().AcctForm_UnLoad(); },
    };
    for (const auto& close : closings) {
        // All closings run in one fixture, so each round also shows that the list can be opened
        // again after the closing before it.
        open("付款人全称_fkrmc_1", [&] {
            ASSERT_NE(QXRShare::xlApp(), nullptr);
            close();
        });
        EXPECT_FALSE(f.library.forms().isLoaded<frmAccount>());
        EXPECT_EQ(QXRShare::xlApp(), nullptr);
    }
    EXPECT_EQ(block(kPayerBlock, 1), (Texts{"旧", "旧", "旧", "旧"}));
}

TEST_F(AccountListTest, AKindTheGeneratedCodeNeverPassesListsNothing) {
    putAll();
    QXRVoucher voucher;
    voucher.sAcctType = "xx";
    // This test calls AcctForm_Load itself instead of using open(), so it has to register the act
    // first; the call returns only when the form is closed.
    f.user.onModal("frmAccount", [&] {
        EXPECT_EQ(list().ListItems().Count(), 0);
        form().userClose();
    });
    voucher.AcctForm_Load();
    // The kind is emptied once the list has closed, so it does not carry over to a later opening.
    EXPECT_EQ(voucher.sAcctType, "");
}

TEST_F(AccountListTest, WithoutACompanySheetTheOpeningStopsWithTheHostsError) {
    // The sheet is looked up by its name, so renaming it is enough to make the lookup fail with
    // the error expected below.
    f.host.sheet("单位基本信息").setName("别的表");
    QXRVoucher voucher;
    voucher.sAcctType = "fk";
    EXPECT_VB_ERROR(voucher.AcctForm_Load(), vb::Err::SubscriptOutOfRange);
    // The opening may stop with the form already loaded, so it is unloaded here if that is the
    // case.
    if (f.library.forms().isLoaded<frmAccount>()) f.library.forms().unload<frmAccount>();
}

// Which list a field of the blocks opens, and for which kind, by double-click and by Enter.
TEST_F(AccountListTest, EveryBlockFieldOpensItsListForItsKindByDoubleClickAndByEnter) {
    putAll();
    struct Case {
        const char* field;
        const char* form;
        const char* kind;
    } cases[] = {
        {"付款人全称_fkrmc_1", "frmAccount", "fk"}, {"付款人账号_fkrzh_2", "frmAccount", "fk"},
        {"收款人全称_skrmc_1", "frmAccount", "sk"}, {"收款人账号_skrzh_1", "frmAccount", "sk"},
        {"付款行名称_fkhmc_1", "frmBank", "fk"},    {"付款行行号_fkhh_2", "frmBank", "fk"},
        {"收款行名称_skhmc_2", "frmBank", "sk"},    {"收款行行号_skhh_1", "frmBank", "sk"},
    };
    for (const Case& c : cases)
        for (bool byEnter : {false, true}) {
            // Declared inside the loop so that every pass starts empty; a form that never came up
            // cannot pass with the kind of the pass before.
            std::string kind;
            f.user.onModal(c.form, [&] {
                forms::UserForm& shownForm = *f.library.forms().modalForm();
                // Each form keeps the kind it was opened for in a label of its own, and the
                // label's name differs between the two forms.
                kind = shownForm.label(std::string(c.form) == "frmAccount" ? "ATX_strAcct" : "ATX_strBank").Caption();
                shownForm.userClose();
            });
            if (byEnter) v.field(c.field).userKeyDown(13);
            else v.field(c.field).userDblClick();
            EXPECT_EQ(kind, c.kind) << c.field << (byEnter ? " Enter" : " double-click");
        }
    // Eight fields, each opened in two ways, make 16 forms. No pending answers means each
    // registered act met the form it was meant for; a field that opened the other form would leave
    // its act waiting.
    EXPECT_EQ(f.user.modalForms().size(), 16u);
    EXPECT_EQ(f.user.pendingAnswers(), 0u);
    EXPECT_TRUE(f.user.msgBoxes().empty());
}

} // namespace
