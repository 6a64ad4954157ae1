/*
 * Checks a sheet's page settings: margins, paper, zoom and print area. The setters for margins,
 * paper size and zoom take variants and convert numeric text, while the getters return the
 * converted value. Values out of range raise error 1004, and where a test reads the setting again
 * after a refusal, the earlier value still stands. The whole set can also be taken out as one
 * state and put on another sheet.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>

#include "platform/host/page_setup.h"
#include "platform/host/sheet_collection.h"
#include "platform/host/worksheet.h"
#include "support/host_builder.h"
#include "support/vb_expect.h"

namespace {

class PageSetupTest : public testing::Test {
protected:
    qxtest::TestHost h = qxtest::makeHost();
    // Refers to the active sheet's settings inside h, so h must be declared, and thus built,
    // first.
    host::PageSetup& ps = h.active().PageSetup();
};

TEST_F(PageSetupTest, SixMarginsTakeNumbersAndNumericTexts) {
    // Pairs each setter with its getter, so that one loop puts all the margins through the same
    // checks and a failure names the margin.
    struct Margin {
        const char* name;
        std::function<void(host::PageSetup&, const vb::Variant&)> set;
        std::function<double(const host::PageSetup&)> get;
    };
    const Margin margins[] = {
        {"Top", [](host::PageSetup& p, const vb::Variant& v) { p.setTopMargin(v); },
         [](const host::PageSetup& p) { return p.TopMargin(); }},
        {"Bottom", [](host::PageSetup& p, const vb::Variant& v) { p.setBottomMargin(v); },
         [](const host::PageSetup& p) { return p.BottomMargin(); }},
        {"Left", [](host::PageSetup& p, const vb::Variant& v) { p.setLeftMargin(v); },
         [](const host::PageSetup& p) { return p.LeftMargin(); }},
        {"Right", [](host::PageSetup& p, const vb::Variant& v) { p.setRightMargin(v); },
         [](const host::PageSetup& p) { return p.RightMargin(); }},
        {"Header", [](host::PageSetup& p, const vb::Variant& v) { p.setHeaderMargin(v); },
         [](const host::PageSetup& p) { return p.HeaderMargin(); }},
        {"Footer", [](host::PageSetup& p, const vb::Variant& v) { p.setFooterMargin(v); },
         [](const host::PageSetup& p) { return p.FooterMargin(); }},
    };
    for (const Margin& m : margins) {
        m.set(ps, vb::Variant("46.23"));
        EXPECT_DOUBLE_EQ(m.get(ps), 46.23) << m.name;
        m.set(ps, vb::Variant(0));
        EXPECT_DOUBLE_EQ(m.get(ps), 0) << m.name;
        // Text that is no number fails in conversion, with type mismatch 13. A negative number
        // converts well and is refused for its range instead, with 1004.
        EXPECT_VB_ERROR(m.set(ps, vb::Variant("厘米")), 13);
        EXPECT_VB_ERROR(m.set(ps, vb::Variant(-1.0)), 1004);
        // Still the 0 set before the two refused calls, so neither of them wrote anything.
        EXPECT_DOUBLE_EQ(m.get(ps), 0) << m.name;
    }
}

TEST_F(PageSetupTest, HostDefaults) {
    EXPECT_DOUBLE_EQ(ps.TopMargin(), 72);
    EXPECT_DOUBLE_EQ(ps.LeftMargin(), 54);
    EXPECT_DOUBLE_EQ(ps.HeaderMargin(), 36);
    EXPECT_EQ(ps.PaperSize(), 9);
    EXPECT_EQ(ps.Zoom().toLong(), 100);
    EXPECT_EQ(ps.PrintArea(), "");
}

TEST_F(PageSetupTest, PaperSizeAndZoom) {
    for (int code : {host::paper::A4, host::paper::A3, host::paper::A5, host::paper::Letter}) {
        ps.setPaperSize(vb::Variant(code));
        EXPECT_EQ(ps.PaperSize(), code);
    }
    ps.setPaperSize(vb::Variant("11"));
    EXPECT_EQ(ps.PaperSize(), 11);
    EXPECT_VB_ERROR(ps.setPaperSize(vb::Variant(0)), 1004);
    ps.setZoom(vb::Variant("85"));
    EXPECT_EQ(ps.Zoom().toLong(), 85);
    // False is a setting of its own, not a percentage, so it must come back as a Boolean and not
    // be turned into the number 0.
    ps.setZoom(vb::Variant(false));
    EXPECT_EQ(ps.Zoom().type(), vb::VarType::Boolean);
    // 9 and 401 lie just outside the permitted range of 10 to 400 percent.
    EXPECT_VB_ERROR(ps.setZoom(vb::Variant(9)), 1004);
    EXPECT_VB_ERROR(ps.setZoom(vb::Variant(401)), 1004);
}

TEST_F(PageSetupTest, APaperOfTheSheetsOwnIsKeptInMillimetresThroughOtherSizes) {
    ps.setCustomPaper(210, 93);
    EXPECT_EQ(ps.PaperSize(), host::paper::User);
    EXPECT_DOUBLE_EQ(ps.customPaper().width, 210);
    EXPECT_DOUBLE_EQ(ps.customPaper().height, 93);
    ps.setPaperSize(vb::Variant(host::paper::A4));
    // Only the code is given here, so the 210 x 93 has to come from what the sheet kept while A4
    // was chosen.
    ps.setPaperSize(vb::Variant(host::paper::User));
    EXPECT_DOUBLE_EQ(ps.customPaper().width, 210) << "choosing 256 again lost the size";
    // One bad side is enough for a refusal: 9.9 is too narrow and 2000.5 too high. NaN needs its
    // own case because it compares false with every bound, so a check for "too small or too large"
    // alone would let it in. Inside the loop h is a height and hides the fixture's host.
    for (auto [w, h] : {std::pair{9.9, 93.0}, {210.0, 2000.5}, {0.0, 0.0}, {-210.0, 93.0}, {std::nan(""), 93.0}}) {
        EXPECT_VB_ERROR(ps.setCustomPaper(w, h), 1004);
        EXPECT_DOUBLE_EQ(ps.customPaper().height, 93) << w << " x " << h;
    }
}

TEST_F(PageSetupTest, PrintAreaIsKeptInAbsoluteForm) {
    // Single cells and lists of areas are allowed, lower case becomes upper case and a leading "="
    // is dropped: "d5" is kept as "$D$5". Empty text is accepted and leaves no print area.
    struct {
        const char* given;
        const char* kept;
    } table[] = {{"B2:K30", "$B$2:$K$30"}, {"$B$2:$K$30", "$B$2:$K$30"}, {"d5", "$D$5"},
                 {"$A$1:$B$2,$D$4", "$A$1:$B$2,$D$4"}, {"=A1:H1", "$A$1:$H$1"}, {"", ""}};
    for (auto& row : table) {
        ps.setPrintArea(row.given);
        EXPECT_EQ(ps.PrintArea(), row.kept) << row.given;
    }
    ps.setPrintArea("B2:K30");
    EXPECT_VB_ERROR(ps.setPrintArea("打印区域"), 1004);
    EXPECT_EQ(ps.PrintArea(), "$B$2:$K$30");
}

TEST_F(PageSetupTest, StateRoundTrips) {
    ps.setTopMargin(vb::Variant(10));
    ps.setPrintArea("C3:E10");
    host::PageSetupState saved = ps.state();
    // A newly added sheet, so the values checked below can only have come from the saved state.
    host::PageSetup& other = h.book->Sheets().Add()->PageSetup();
    other.setState(saved);
    EXPECT_DOUBLE_EQ(other.TopMargin(), 10);
    EXPECT_EQ(other.PrintArea(), "$C$3:$E$10");
}

} // namespace
