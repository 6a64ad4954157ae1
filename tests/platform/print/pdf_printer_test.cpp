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

// What the host does with a field that lies (partly) outside the print area: it is still
// drawn where it falls relative to the area's corner, and only the paper's edge cuts it off.
TEST_F(PdfPrinterTest, FieldsOutsideThePrintAreaAreDrawnWhereTheyFall) {
    addField("left_of_area", 80, 60, 100, 20, "左出", 12)->setSelectionMargin(false);
    addField("off_the_paper", 0, 0, 50, 20, "纸外", 12)->setSelectionMargin(false);

    const auto pages = readPdf(printOnce());
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_NEAR(wordOf(pages[0], "左出").xMin, landing(80, 60, 12, false).x, 1.0);
    // 96 points left of the area and 27 above it, less the margins: beyond the paper's corner.
    EXPECT_EQ(allWords(pages), "左出");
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
