#include "platform/print/pdf_printer.h"

#include <gtest/gtest.h>

#include "support/pdf_probe.h"
#include "platform/host/range.h"
#include "platform/host/shape.h"
#include "platform/host/text_layout.h"
#include "print_fixture.h"

namespace qxtest {
namespace {

class PdfPrinterTest : public PrintTest {
protected:
    /// Where a field's first line lands on the paper: its left edge after the inner margin (and
    /// the selection margin when on), and the middle of its em box, top-aligned under the
    /// inner margin. The word box poppler reports spans the face's whole ascent and descent, so
    /// its middle sits a little (0.05 of the font size) above the em box's middle.
    struct Expected {
        double x, middle;
    };
    static Expected landing(double left, double top, double fontSize, bool selectionMargin,
                            double scale = 1.0) {
        const double inner = host::kFieldInnerMargin + (selectionMargin ? host::kSelectionMarginWidth : 0);
        return {kLeftMargin + (left - kAreaLeft + inner) * scale,
                kTopMargin + (top - kAreaTop + host::kFieldInnerMargin + fontSize / 2) * scale};
    }
    static double middle(const PdfWord& w) { return (w.yMin + w.yMax) / 2; }
};

TEST_F(PdfPrinterTest, FieldTextsStandWhereTheFieldsLieRelativeToThePrintArea) {
    struct Case {
        const char* name;
        double left, top, fontSize;
        bool selectionMargin;
        const char* text;
    };
    const Case cases[] = {
        {"付款人全称_fkrmc_1", 150, 60, 12, true, "某某公司"},
        {"金额_xxje_1", 200, 100, 9, false, "8888.03"},
        {"用途_yt_1", 96, 27, 14, false, "货款"}, // at the print area's very corner
    };
    for (const Case& c : cases) {
        auto f = addField(c.name, c.left, c.top, 120, 20, c.text, c.fontSize);
        f->setSelectionMargin(c.selectionMargin);
    }
    const auto pages = readPdf(printOnce());
    ASSERT_EQ(pages.size(), 1u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PdfWord w = wordOf(pages[0], c.text);
        const Expected e = landing(c.left, c.top, c.fontSize, c.selectionMargin);
        // A Latin glyph is centred in its half-width cell, so its ink may start a little later.
        EXPECT_NEAR(w.xMin, e.x, 1.0);
        EXPECT_NEAR(middle(w), e.middle, 1.0);
        EXPECT_NEAR(w.xMax - w.xMin, host::textWidth(c.text, c.fontSize), 1.0);
    }
}

TEST_F(PdfPrinterTest, MultiLineFieldPrintsTheLinesOfTheWrappingModel) {
    auto f = addField("附言_fy_1", 120, 40, 60, 60, "上海浦东新区世纪大道", 10);
    f->setMultiLine(true);
    f->setSelectionMargin(false);
    const std::vector<std::string> lines = f->lines();
    ASSERT_EQ(lines.size(), 2u) << "60 points hold 5 full-width characters of 10 points a line";

    const auto pages = readPdf(printOnce());
    ASSERT_EQ(pages.size(), 1u);
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(lines[i]);
        const PdfWord w = wordOf(pages[0], lines[i]);
        const Expected e = landing(120, 40 + 10.0 * i, 10, false);
        EXPECT_NEAR(w.xMin, e.x, 1.0);
        EXPECT_NEAR(middle(w), e.middle, 1.0);
    }
}

TEST_F(PdfPrinterTest, HiddenFieldsUnprintedShapesAndTheVoucherPictureStayOffThePaper) {
    addVoucherPicture();
    addField("shown", 150, 60, 100, 20, "看得见");
    addField("hidden", 150, 90, 100, 20, "隐藏栏位");
    sheet_->OLEObjects().Item("hidden")->setVisible(false);
    addField("unprinted", 150, 120, 100, 20, "不打印");
    sheet_->OLEObjects().Item("unprinted")->setPrintObject(false);

    const auto pdf = printOnce();
    EXPECT_EQ(allWords(readPdf(pdf)), "看得见");
    EXPECT_EQ(imageCount(pdf), 0);
}

TEST_F(PdfPrinterTest, PrintedPicturesGoOntoThePaper) {
    auto picture = addVoucherPicture();
    picture->setPrintObject(true);
    picture->setLeft(kAreaLeft + 10); // the sheet's corner itself lies left of the paper
    picture->setTop(kAreaTop + 10);
    EXPECT_EQ(imageCount(printOnce()), 1);
}

TEST_F(PdfPrinterTest, CellTextsOfThePrintAreaPrintInTheirCells) {
    sheet_->Range("C3")->setValue(vb::Variant("收款人"));
    sheet_->Range("E10")->setValue(vb::Variant(int32_t{42}));
    sheet_->Range("A1")->setValue(vb::Variant("区域外"));
    sheet_->Range("F3")->setValue(vb::Variant("右外"));

    const auto pages = readPdf(printOnce());
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(allWords(pages), "收款人 42");
    // Text starts after the cell's padding; a number stands against the cell's right edge.
    EXPECT_NEAR(wordOf(pages[0], "收款人").xMin, kLeftMargin + 1.5, 1.0);
    EXPECT_NEAR(wordOf(pages[0], "42").xMax, kLeftMargin + 3 * 48 - 1.5, 1.0);
    // Row 10 is the eighth row of the area; cell texts sit on the cell's bottom.
    EXPECT_NEAR(wordOf(pages[0], "42").yMax, kTopMargin + 8 * 13.5, 2.0);
}

// The host prints an area's objects on its page clipped to the area: a field outside it stays
// off the paper (out of the margins too), and one across its edge is cut at the edge.
TEST_F(PdfPrinterTest, FieldsPrintClippedToThePrintArea) {
    // A wide left margin, so that a field left of the area would land on the paper.
    const double margin = 100;
    sheet_->PageSetup().setLeftMargin(vb::Variant(margin));
    addField("left_of_area", 20, 60, 70, 20, "左外", 12)->setSelectionMargin(false);
    addField("below_area", 120, 200, 70, 20, "下外", 12)->setSelectionMargin(false);
    addField("inside", 120, 60, 70, 20, "区内", 12)->setSelectionMargin(false);
    // C3:E10 ends 240 points from the sheet's left edge; this field runs 60 points beyond it.
    addField("across_right_edge", 180, 90, 120, 20, "一二三四五六七八九十", 12)->setSelectionMargin(false);

    const auto pdf = printOnce();
    const auto pages = readPdf(pdf);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].words.size(), 2u) << allWords(pages);
    EXPECT_NEAR(wordOf(pages[0], "区内").xMin, landing(120, 60, 12, false).x - kLeftMargin + margin, 1.0);

    const PageRaster page = rasterPage(pdf, 1);
    const int areaRight = static_cast<int>(margin + (240 - kAreaLeft));
    const int rowTop = static_cast<int>(kTopMargin + (90 - kAreaTop)), rowBottom = rowTop + 20;
    EXPECT_TRUE(page.inked(areaRight - 30, rowTop, areaRight, rowBottom)) << "the part inside prints";
    EXPECT_FALSE(page.inked(areaRight + 1, rowTop, areaRight + 60, rowBottom)) << "the part beyond is cut";
    EXPECT_FALSE(page.inked(0, 0, static_cast<int>(margin) - 1, page.height)) << "nothing in the left margin";
    const int areaBottom = static_cast<int>(kTopMargin + 8 * 13.5);
    EXPECT_FALSE(page.inked(0, areaBottom + 1, page.width, page.height)) << "nothing below the area";
}

TEST_F(PdfPrinterTest, EachAreaPagePrintsOnlyTheFieldsOfItsArea) {
    // G3:H4 lies 6 columns and 2 rows in: 288 points from the left, 27 from the top.
    sheet_->PageSetup().setPrintArea("$C$3:$E$10,$G$3:$H$4");
    addField("first", 120, 60, 70, 20, "第一区", 12)->setSelectionMargin(false);
    addField("second", 290, 28, 60, 20, "第二区", 12)->setSelectionMargin(false);
    const auto pages = readPdf(printOnce());
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(allWords({pages[0]}), "第一区");
    EXPECT_EQ(allWords({pages[1]}), "第二区");
    EXPECT_NEAR(wordOf(pages[1], "第二区").xMin, kLeftMargin + 2 + host::kFieldInnerMargin, 1.0);
}

TEST_F(PdfPrinterTest, PageZoomScalesFromTheMarginCorner) {
    sheet_->PageSetup().setZoom(vb::Variant(int32_t{50}));
    addField("f", 150, 60, 120, 20, "缩放", 12)->setSelectionMargin(false);
    const auto pages = readPdf(printOnce());
    const PdfWord w = wordOf(pages.at(0), "缩放");
    const Expected e = landing(150, 60, 12, false, 0.5);
    EXPECT_NEAR(w.xMin, e.x, 1.0);
    EXPECT_NEAR(middle(w), e.middle, 1.0);
    EXPECT_NEAR(w.xMax - w.xMin, 12.0, 1.0);
}

TEST_F(PdfPrinterTest, PaperSizeAndOrientationGiveThePage) {
    struct Case {
        int paper;
        host::Orientation orientation;
        double width, height;
    };
    const Case cases[] = {
        {host::paper::A4, host::Orientation::Portrait, 595.28, 841.89},
        {host::paper::A3, host::Orientation::Portrait, 841.89, 1190.55},
        {host::paper::A5, host::Orientation::Portrait, 419.53, 595.28},
        {host::paper::B5, host::Orientation::Portrait, 515.91, 728.50},
        {host::paper::Letter, host::Orientation::Portrait, 612, 792},
        {host::paper::A4, host::Orientation::Landscape, 841.89, 595.28},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.paper);
        sheet_->PageSetup().setPaperSize(vb::Variant(int32_t{c.paper}));
        sheet_->PageSetup().setOrientation(c.orientation);
        const auto pages = readPdf(printOnce());
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_NEAR(pages[0].width, c.width, 0.01);
        EXPECT_NEAR(pages[0].height, c.height, 0.01);
    }
}

TEST_F(PdfPrinterTest, A3PageAsPdfinfoReportsIt) {
    sheet_->PageSetup().setPaperSize(vb::Variant(int32_t{host::paper::A3}));
    const std::string info = commandOutput("pdfinfo " + quoted(printOnce()));
    EXPECT_NE(info.find("841.89 x 1190.55 pts (A3)"), std::string::npos) << info;
}

TEST_F(PdfPrinterTest, EachAreaOfThePrintAreaIsAPage) {
    sheet_->PageSetup().setPrintArea("$C$3:$E$10,$G$3:$H$4");
    sheet_->Range("C3")->setValue(vb::Variant("一"));
    sheet_->Range("G3")->setValue(vb::Variant("二"));
    const auto pages = readPdf(printOnce());
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(allWords({pages[0]}), "一");
    EXPECT_EQ(allWords({pages[1]}), "二");
    EXPECT_NEAR(wordOf(pages[1], "二").xMin, kLeftMargin + 1.5, 1.0);
}

TEST_F(PdfPrinterTest, WithoutPrintAreaTheUsedRangePrints) {
    sheet_->PageSetup().setPrintArea("");
    sheet_->Range("B2")->setValue(vb::Variant("起"));
    sheet_->Range("D5")->setValue(vb::Variant("止"));
    addField("f", 48 + 10, 13.5 + 5, 60, 20, "栏位")->setSelectionMargin(false);
    const auto pages = readPdf(printOnce());
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_NEAR(wordOf(pages[0], "起").xMin, kLeftMargin + 1.5, 1.0);
    EXPECT_NEAR(wordOf(pages[0], "栏位").xMin, kLeftMargin + 10 + host::kFieldInnerMargin, 1.0);
}

TEST_F(PdfPrinterTest, JobIsNamedAfterSheetAndMomentAndTheTranscriptNamesIt) {
    const auto pdf = printOnce();
    EXPECT_EQ(pdf, out_ / "电汇凭证-20261226-101530.pdf");
    EXPECT_TRUE(std::filesystem::exists(pdf));
    EXPECT_EQ(user_.notes(), (std::vector<std::string>{"print: " + pdf.string()}));
}

TEST_F(PdfPrinterTest, JobsOfTheSameSecondEachGetTheirOwnFile) {
    addField("f", 150, 60, 100, 20, "第一份");
    const auto first = printOnce();
    sheet_->OLEObjects().Item("f")->field()->setText("第二份");
    const auto second = printOnce();
    const auto third = printOnce();
    EXPECT_EQ(second, out_ / "电汇凭证-20261226-101530-2.pdf");
    EXPECT_EQ(third, out_ / "电汇凭证-20261226-101530-3.pdf");
    EXPECT_EQ(allWords(readPdf(first)), "第一份");
    EXPECT_EQ(allWords(readPdf(second)), "第二份");
}

TEST_F(PdfPrinterTest, TheOutputFolderIsMadeWhenMissing) {
    const auto nested = out_ / "a" / "b";
    print::PdfPrinter printer(print::Destination::folder(nested));
    host_.app->setPrinter(&printer);
    vb::UserScope scope(user_);
    sheet_->PrintOut();
    ASSERT_EQ(printer.files().size(), 1u);
    EXPECT_EQ(printer.files()[0].parent_path(), nested);
}

} // namespace
} // namespace qxtest
