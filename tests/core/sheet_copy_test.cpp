// Filling the active voucher from the voucher sheet that its rule cell D2 names, through
// fields whose event code runs the handlers as typing does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/qxr_voucher.h"
#include "platform/host/field.h"
#include "platform/host/range.h"
#include "support/addin_fixture.h"
#include "support/voucher_builder.h"
#include "support/voucher_sheet.h"

namespace {

using qxtest::AddinFixture;
using qxtest::FieldSpec;
using qxtest::VoucherSheet;

struct SheetCopyTest : ::testing::Test {
    AddinFixture f{{"参数管理", "电汇凭证", "信汇凭证"}};
    VoucherSheet target{f.host, "信汇凭证"};
    QXRVoucher qxr;

    SheetCopyTest() {
        // Long enough for every account number, so that the account check stays quiet.
        f.host.sheet("参数管理").Range("F5")->setValue(vb::Variant(int32_t{32}));
        const FieldSpec source[] = {
            {.name = "收款人账号_skrzh_1", .text = "6222021"},
            {.name = "收款人账号_skrzh_2", .text = "另一个"},
            {.name = "万_X11_5_1", .text = "3"},
            {.name = "万_X11_5_2", .text = "9"},
            {.name = "支付密码2_Z16_2_1", .text = "4"},
            {.name = "转账_dx_1_1", .text = "√"},
            {.name = "现金_dx_1_1", .text = ""},
            {.name = "合计金额_hjje_1", .text = "150.00"},
            {.name = "明细金额_mxje_1", .text = "100"},
            {.name = "明细金额_mxje_2", .text = "50"},
        };
        for (const FieldSpec& s : source) qxtest::addField(f.host.sheet("电汇凭证"), s);
        target.addAll({
            {.name = "收款人账号_skrzh_1", .text = "旧账号"},
            {.name = "收款人账号_skrzh_2", .text = "旧账号", .visible = false},
            {.name = "万_X11_5_1"},
            {.name = "万_X11_5_2", .text = "1"},
            {.name = "支付密码2_Z16_2_2"},
            {.name = "转账_dx_1_2"},
            {.name = "现金_dx_1_2", .text = "√"},
            {.name = "付款人全称_fkrmc_1", .text = "只在这张凭证上"},
            {.name = "合计金额_hjje_1"},
            {.name = "明细金额_mxje_1"},
            {.name = "明细金额_mxje_2"},
        });
    }

    std::vector<std::string> texts() const {
        std::vector<std::string> all;
        for (const auto& o : target.sheet().OLEObjects().items()) all.push_back(o->field()->Text());
        return all;
    }
};

TEST_F(SheetCopyTest, FillsEveryFieldFromItsCounterpartOnceAsked) {
    target.cell("D2", " 电汇凭证 ");
    f.user.answerMsgBox(vb::MsgResult::OK);
    qxr.SyncSht();
    ASSERT_EQ(f.user.msgBoxes().size(), 1u);
    EXPECT_EQ(f.user.lastMsgBox().prompt, "【信汇凭证】凭证将与【电汇凭证】凭证同步？");
    EXPECT_EQ(f.user.lastMsgBox().title, "凭证要素同步");
    EXPECT_EQ(f.user.lastMsgBox().buttons, 33);
    const std::vector<std::string> expected = {
        "6222021", "6222021",  // every copy takes the source's first, hidden ones too
        "3",       "3",        // every group takes the source's first group at the same place
        "4",                   // a password cell likewise
        "√",       "",         // radio options follow the source's first group
        "",                    // no counterpart: emptied
        "150.00",  "100", "50",  // detail lines take the lines of their own number
    };
    EXPECT_EQ(texts(), expected);
}

TEST_F(SheetCopyTest, CancelChangesNothing) {
    target.cell("D2", "电汇凭证");
    const auto before = texts();
    f.user.answerMsgBox(vb::MsgResult::Cancel);
    qxr.SyncSht();
    EXPECT_EQ(texts(), before);
}

// D2 empty, naming no sheet, or naming the active sheet itself (which would empty each field
// before reading it back): nothing is asked and nothing changes.
TEST_F(SheetCopyTest, NoUsableSourceDoesNothingAndSaysNothing) {
    const auto before = texts();
    for (const char* d2 : {"", "   ", "汇票凭证", "信汇凭证"}) {
        target.cell("D2", d2);
        qxr.SyncSht();
        EXPECT_TRUE(f.user.msgBoxes().empty()) << d2;
        EXPECT_EQ(texts(), before) << d2;
    }
}

} // namespace
