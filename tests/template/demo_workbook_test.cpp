#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/library.h"
#include "platform/host/application.h"
#include "platform/store/settings.h"
#include "platform/store/workbook_file.h"
#include "support/pdf_probe.h"
#include "template/demo_workbook.h"
#include "user/script.h"
#include "user/session.h"
#include "user/transcript.h"

namespace fs = std::filesystem;

namespace {

std::string readWhole(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// examples/voucher.json is the demo workbook as the store writes it; QXRVCH_UPDATE_SAMPLES=1
// rewrites it.
TEST(DemoWorkbook, ExampleFileIsTheDemoWorkbook) {
    host::Application app;
    auto book = qxtest::demo::buildDemoWorkbook(app);
    std::string text = store::workbookText(*book);
    fs::path example = fs::path(QX_SOURCE_DIR) / "examples" / "voucher.json";
    if (const char* update = std::getenv("QXRVCH_UPDATE_SAMPLES"); update && std::string(update) == "1")
        store::saveWorkbook(*book, example);
    EXPECT_EQ(readWhole(example), text) << "run with QXRVCH_UPDATE_SAMPLES=1 to refresh examples/voucher.json";
}

struct TempFolder {
    fs::path path = fs::temp_directory_path() / ("qxrvch-print-run-" + std::to_string(::getpid()));
    TempFolder() { fs::create_directories(path); }
    ~TempFolder() { fs::remove_all(path); }
};

// A run that locks the sheets, fills the voucher, prints it and unlocks them leaves a PDF in
// which the payer's name stands where its field lies relative to the print area.
TEST(DemoWorkbook, ScriptedRunPrintsTheFieldsWhereTheyLie) {
    TempFolder tmp;
    store::Settings settings = store::freshSettings();
    settings.print = {store::PrintDestination::Kind::Folder, (tmp.path / "printouts").string()};
    user::Session session(settings);
    // The example script as it stands, with the workbook found from here and nothing saved.
    std::string script;
    std::istringstream lines(readWhole(fs::path(QX_SOURCE_DIR) / "examples" / "print-voucher.txt"));
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("save ", 0) == 0) continue;
        if (line.rfind("open ", 0) == 0) line = "open " + (fs::path(QX_SOURCE_DIR) / line.substr(5)).string();
        script += line + "\n";
    }
    std::ostringstream out;
    user::Transcript transcript(out);
    session.run(user::parseScript(script, "print-voucher"), transcript, user::Strictness::AcknowledgeOkOnly);

    std::vector<fs::path> pdfs;
    for (const auto& e : fs::directory_iterator(tmp.path / "printouts")) pdfs.push_back(e.path());
    ASSERT_EQ(pdfs.size(), 1u) << out.str();
    EXPECT_NE(out.str().find("print: "), std::string::npos);
    auto pages = qxtest::readPdf(pdfs[0]);
    ASSERT_EQ(pages.size(), 1u);
    qxtest::PdfWord payer = qxtest::wordOf(pages[0], "北京某某贸易有限公司");
    // Field at (90, 48); the print area starts at B2 = (16.5, 13.5); 2 points inner margin.
    EXPECT_NEAR(payer.xMin, qxtest::demo::kLeftMargin + 90 - 16.5 + 2, 2.0);
    EXPECT_NEAR(payer.yMin, qxtest::demo::kTopMargin + 48 - 13.5 + 2, 3.0);
    // The voucher picture is not printed, nor are the tool buttons.
    EXPECT_EQ(qxtest::imageCount(pdfs[0]), 0);
    EXPECT_EQ(allWords(pages).find("目录"), std::string::npos);
}

} // namespace
