#pragma once
// A voucher sheet laid out for printing, a printer writing into a folder of the test's own,
// the test user on the record and the clock fixed, for the print layer's tests.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/host/field.h"
#include "platform/host/field_font.h"
#include "platform/host/ole_object.h"
#include "platform/host/ole_objects.h"
#include "platform/host/page_setup.h"
#include "platform/host/shapes.h"
#include "platform/print/pdf_printer.h"
#include "platform/vb/date_time.h"
#include "platform/vb/picture.h"
#include "support/host_builder.h"
#include "support/test_user.h"

namespace qxtest {

/// The moment the fixture's clock stands at, and the stem its job names get.
inline vb::Date printMoment() {
    return vb::Date{vb::DateSerial(2026, 12, 26).serial + vb::TimeSerial(10, 15, 30).serial};
}

/// A fresh, empty folder for one test; the process id keeps two test runs on one machine (two
/// checkouts) out of each other's folders.
inline std::filesystem::path freshFolder(const std::string& leaf) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) /
                                ("qx_print-" + std::to_string(::getpid())) /
                                (std::string(info->test_suite_name()) + "." + info->name()) / leaf;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

class PrintTest : public ::testing::Test {
protected:
    // The print area C3:E10 starts 2 standard columns (48 points each) and 2 rows (13.5 points
    // each) in, so it lies 96 points from the sheet's left edge and 27 points from its top.
    static constexpr double kAreaLeft = 96;
    static constexpr double kAreaTop = 27;
    static constexpr double kLeftMargin = 20;
    static constexpr double kTopMargin = 30;

    void SetUp() override {
        host_ = makeHost({"电汇凭证"}, HostRegistration::Private);
        sheet_ = &host_.active();
        host::PageSetup& page = sheet_->PageSetup();
        page.setPrintArea("$C$3:$E$10");
        page.setLeftMargin(vb::Variant(kLeftMargin));
        page.setTopMargin(vb::Variant(kTopMargin));
        out_ = freshFolder("out");
        printer_ = std::make_unique<print::PdfPrinter>(print::Destination::folder(out_));
        host_.app->setPrinter(printer_.get());
    }
    void TearDown() override {
        host_.app->setPrinter(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(out_.parent_path(), ignored);
    }

    /// A field with a text, its frame off (as printing leaves it) and its font size.
    std::shared_ptr<host::Field> addField(const std::string& name, double left, double top, double width,
                                          double height, const std::string& text, double fontSize = 12) {
        auto o = sheet_->OLEObjects().Add("Forms.TextBox.1", left, top, width, height);
        o->setName(name);
        auto f = o->field();
        f->Font().setSize(fontSize);
        f->setText(text);
        return f;
    }

    /// The voucher picture as the designer inserts it: over the sheet's corner, not printed.
    std::shared_ptr<host::Shape> addVoucherPicture(int pixelWidth = 40, int pixelHeight = 30) {
        std::vector<uint8_t> rgba(static_cast<size_t>(pixelWidth) * pixelHeight * 4, 0);
        for (size_t i = 0; i < rgba.size(); i += 4) {
            rgba[i] = 200;      // a pale red, opaque
            rgba[i + 1] = 120;
            rgba[i + 2] = 120;
            rgba[i + 3] = 255;
        }
        auto shape = sheet_->Shapes().AddPicture(std::make_shared<vb::Picture>(pixelWidth, pixelHeight, rgba), 0, 0);
        shape->setName("凭证影像");
        shape->setPrintObject(false);
        return shape;
    }

    /// Prints the sheet as the print dialog's OK does and gives the job's file.
    std::filesystem::path printOnce() {
        vb::UserScope scope(user_);
        sheet_->PrintOut();
        if (printer_->files().empty())
            throw std::runtime_error("no job was written");
        return printer_->files().back();
    }

    TestHost host_;
    host::Worksheet* sheet_ = nullptr;
    std::filesystem::path out_;
    std::unique_ptr<print::PdfPrinter> printer_;
    TestUser user_;
    vb::ClockScope clock_{printMoment()};
};

} // namespace qxtest
