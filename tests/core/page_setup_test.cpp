#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/qxr_voucher.h"
#include "platform/host/page_setup.h"
#include "platform/host/range.h"
#include "support/addin_fixture.h"

namespace {

using qxtest::AddinFixture;
using vb::MsgResult;

/// A workbook of the given sheets with the blanks in F3 and F4 of the parameter sheet.
struct Workbook {
    explicit Workbook(std::vector<std::string> sheets, const vb::Variant& top, const vb::Variant& left)
        : f(std::move(sheets)) {
        f.host.sheet("参数管理").Range("F3")->setValue(top);
        f.host.sheet("参数管理").Range("F4")->setValue(left);
    }
    host::PageSetup& page(const std::string& sheet) { return f.host.sheet(sheet).PageSetup(); }
    std::vector<std::string> prompts() const { return f.user.msgBoxPrompts(); }

    AddinFixture f;
    QXRVoucher voucher;
};

std::string question(const std::string& sheet) { return "根据打印机留白自动设置【" + sheet + "】页边距，确定继续"; }

TEST(PageSet, SetsTheMarginsFromTheOffsetsLessTheBlanksAndSkipsACancelledSheet) {
    Workbook w({"参数管理", "电汇凭证", "说明", "转账凭证", "单位基本信息"}, vb::Variant(0.5), vb::Variant("3 "));
    host::Worksheet& sheet = w.f.host.sheet("电汇凭证");
    for (int r = 1; r <= 3; ++r) sheet.setRowHeight(r, 20);
    // 60 points above are 2.17 cm, 0.5 less is 1.67 cm, 46.23 points; the columns A and B
    // are 96 points, 3.47 cm, 0.47 cm past the blank, 13.01 points.
    sheet.PageSetup().setPrintArea("$C$4:$K$30");
    w.f.host.sheet("转账凭证").PageSetup().setPrintArea("$C$4:$K$30");
    w.f.user.answerMsgBox(MsgResult::OK).answerMsgBox(MsgResult::Cancel);

    w.voucher.PageSet();

    EXPECT_DOUBLE_EQ(w.page("电汇凭证").TopMargin(), 46.23);
    EXPECT_DOUBLE_EQ(w.page("电汇凭证").LeftMargin(), 13.01);
    EXPECT_DOUBLE_EQ(w.page("转账凭证").TopMargin(), 72);  // cancelled: as it was
    EXPECT_DOUBLE_EQ(w.page("转账凭证").LeftMargin(), 54);
    EXPECT_DOUBLE_EQ(w.page("说明").TopMargin(), 72);
    EXPECT_EQ(w.prompts(), (std::vector<std::string>{question("电汇凭证"), question("转账凭证"), "设置完成！"}));
    const auto& boxes = w.f.user.msgBoxes();
    EXPECT_EQ(boxes[0].buttons, vb::mb::OKCancel + vb::mb::Question);
    EXPECT_EQ(boxes[0].title, "");
    EXPECT_EQ(boxes[2].title, "打印页边距设置");
    EXPECT_EQ(boxes[2].buttons, vb::mb::OKOnly);
    EXPECT_EQ(sheet.PageSetup().PrintArea(), "$C$4:$K$30");
}

TEST(PageSet, ABlankLargerThanTheOffsetGivesMarginZeroAndAWarning) {
    // Row 1 of 15.25 points is 0.55 cm; the blank of 0.6 cm is 0.05 cm too large. The print
    // area starts in column A, so any left blank is too large.
    Workbook w({"参数管理", "电汇凭证"}, vb::Variant("0.6"), vb::Variant("0.5"));
    host::Worksheet& sheet = w.f.host.sheet("电汇凭证");
    sheet.setRowHeight(1, 15.25);
    sheet.PageSetup().setPrintArea("$A$2:$K$30");
    w.f.user.answerMsgBox(MsgResult::OK);

    w.voucher.PageSet();

    EXPECT_DOUBLE_EQ(w.page("电汇凭证").TopMargin(), 0);
    EXPECT_DOUBLE_EQ(w.page("电汇凭证").LeftMargin(), 0);
    EXPECT_EQ(w.prompts(),
              (std::vector<std::string>{
                  question("电汇凭证"),
                  "【电汇凭证】顶部留白区域过大，打印出的栏位将对应凭证整体偏下【0.05】厘米，建议将打印区域顶部下移或调整栏位",
                  "【电汇凭证】左侧留白区域过大，打印出的栏位将对应凭证整体偏右【0.50】厘米，建议将打印区域左侧右移或调整栏位",
                  "设置完成！"}));
    EXPECT_EQ(w.f.user.msgBoxes()[1].title, "警告");
    EXPECT_EQ(w.f.user.msgBoxes()[1].buttons, vb::mb::OKOnly);
}

TEST(PageSet, ABlankEqualToTheOffsetGivesMarginZeroWithoutAWarning) {
    Workbook w({"参数管理", "电汇凭证"}, vb::Variant(2.17), vb::Variant(0));
    host::Worksheet& sheet = w.f.host.sheet("电汇凭证");
    for (int r = 1; r <= 3; ++r) sheet.setRowHeight(r, 20);
    sheet.PageSetup().setPrintArea("$A$4:$K$30");
    w.f.user.answerMsgBox(MsgResult::OK);

    w.voucher.PageSet();

    EXPECT_DOUBLE_EQ(w.page("电汇凭证").TopMargin(), 0);
    EXPECT_DOUBLE_EQ(w.page("电汇凭证").LeftMargin(), 0);
    EXPECT_EQ(w.prompts(), (std::vector<std::string>{question("电汇凭证"), "设置完成！"}));
}

TEST(PageSet, ASheetWithoutAPrintAreaIsMeasuredFromItsCorner) {
    Workbook w({"参数管理", "电汇凭证"}, vb::Variant(0.3), vb::Variant(0.2));
    w.f.host.sheet("电汇凭证").setRowHeight(1, 40);  // above no print area, so it does not count
    w.f.user.answerMsgBox(MsgResult::OK);

    w.voucher.PageSet();

    EXPECT_DOUBLE_EQ(w.page("电汇凭证").TopMargin(), 0);
    EXPECT_DOUBLE_EQ(w.page("电汇凭证").LeftMargin(), 0);
    ASSERT_EQ(w.prompts().size(), 4u);
    EXPECT_NE(w.prompts()[1].find("偏下【0.30】厘米"), std::string::npos);
    EXPECT_NE(w.prompts()[2].find("偏右【0.20】厘米"), std::string::npos);
}

TEST(PageSet, AMissingOrUnreadableBlankStopsBeforeAnySheet) {
    const vb::Variant blanks[][2] = {
        {vb::Variant(), vb::Variant(0.5)},
        {vb::Variant("   "), vb::Variant(0.5)},
        {vb::Variant(0.5), vb::Variant()},
        {vb::Variant("半厘米"), vb::Variant(0.5)},
    };
    for (const auto& b : blanks) {
        SCOPED_TRACE((b[0].isEmpty() ? std::string("<empty>") : b[0].toString()) + " / " +
                     (b[1].isEmpty() ? std::string("<empty>") : b[1].toString()));
        Workbook w({"参数管理", "电汇凭证"}, b[0], b[1]);
        w.voucher.PageSet();
        EXPECT_EQ(w.prompts(), (std::vector<std::string>{"请填写留白区域大小后重试！"}));
        EXPECT_EQ(w.f.user.lastMsgBox().title, "提示");
        EXPECT_DOUBLE_EQ(w.page("电汇凭证").TopMargin(), 72);
    }
}

TEST(PageSet, AWorkbookOfSpecialSheetsOnlyIsDoneAtOnce) {
    Workbook w({"参数管理", "说明", "单位基本信息"}, vb::Variant(0.5), vb::Variant(0.5));
    w.voucher.invoke("PageSet", vb::CallKind::Method, {});
    EXPECT_EQ(w.prompts(), (std::vector<std::string>{"设置完成！"}));
    EXPECT_DOUBLE_EQ(w.page("参数管理").TopMargin(), 72);
}

} // namespace
