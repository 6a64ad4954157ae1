// Printing through a real print queue: `qxrvch run` with a queue in its settings sends the job
// to a private CUPS, whose generic PDF printer writes what would reach the paper into a file.
// That file must hold the sheet's own paper, unscaled, with every text where our PDF has it.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/cups_server.h"
#include "support/pdf_probe.h"
#include "support/temp_folder.h"

namespace qxtest {
namespace {

const std::filesystem::path kExamples = std::filesystem::path(QX_SOURCE_DIR) / "examples";
constexpr double kTolerance = 0.5; // points

/// A page as it lies on the paper: a page the printer is told to turn (/Rotate) is read turned.
struct DevicePage {
    double width = 0, height = 0;
    std::vector<PdfWord> words;
};

DevicePage pageAsPrinted(const std::filesystem::path& pdf) {
    const std::vector<PdfPage> pages = readPdf(pdf);
    if (pages.size() != 1)
        throw std::runtime_error(pdf.string() + ": expected one page, found " + std::to_string(pages.size()));
    std::smatch m;
    const std::string info = commandOutput("pdfinfo " + quoted(pdf));
    static const std::regex rotation(R"(Page rot:\s+([0-9]+))");
    const int rot = std::regex_search(info, m, rotation) ? std::stoi(m[1]) : 0;
    DevicePage page{pages[0].width, pages[0].height, pages[0].words};
    // poppler gives the words in the turned frame but the page's own width and height.
    if (rot % 180 == 90)
        std::swap(page.width, page.height);
    return page;
}

/// Where a word of our page stands once the page is laid on its paper: as it is, or turned a
/// quarter counter-clockwise for a landscape sheet (its top goes to the paper's left edge).
PdfWord onPaper(const PdfWord& w, double pageWidth, bool landscape) {
    if (!landscape)
        return w;
    return {w.text, w.yMin, pageWidth - w.xMax, w.yMax, pageWidth - w.xMin};
}

double distance(const PdfWord& a, const PdfWord& b) {
    return std::max({std::abs(a.xMin - b.xMin), std::abs(a.yMin - b.yMin), std::abs(a.xMax - b.xMax),
                     std::abs(a.yMax - b.yMax)});
}

/// Every word of our printout must stand on the device's page within the tolerance, and the
/// page must hold no other.
void expectSameTexts(const PdfPage& ours, const DevicePage& device, bool landscape) {
    ASSERT_FALSE(ours.words.empty()) << "our printout holds no text";
    EXPECT_EQ(device.words.size(), ours.words.size());
    for (const PdfWord& w : ours.words) {
        const PdfWord expected = onPaper(w, ours.width, landscape);
        double best = 1e9;
        PdfWord closest;
        for (const PdfWord& d : device.words)
            if (d.text == w.text && distance(d, expected) < best) {
                best = distance(d, expected);
                closest = d;
            }
        EXPECT_LE(best, kTolerance) << "\"" << w.text << "\" expected at (" << expected.xMin << ", " << expected.yMin
                                    << "), printed at (" << closest.xMin << ", " << closest.yMin << ")";
    }
}

class CupsPrintTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!cups_.failure().empty())
            GTEST_SKIP() << "no private print system on this machine: " << cups_.failure();
    }

    /// A settings file whose administrator password is "demo2026" and whose printouts go to
    /// the print folder or to `queue`.
    std::filesystem::path settings(const std::string& queue = "") {
        const auto path = work_ / (queue.empty() ? "folder-settings.json" : "queue-settings.json");
        std::filesystem::remove(path);
        const Ran made = runShell("printf 'demo2026\\n' | " + shellWord(kQxrvch) + " passwd --settings " +
                                  shellWord(path.string()));
        if (made.status != 0)
            throw std::runtime_error("qxrvch passwd: " + made.out);
        nlohmann::json s = nlohmann::json::parse(fileText(path));
        s["print"] = queue.empty() ? nlohmann::json{{"folder", printFolder().string()}}
                                   : nlohmann::json{{"queue", queue}};
        std::ofstream(path) << s.dump(2);
        return path;
    }
    /// Where the printouts of the folder settings go, and where a queue's jobs wait.
    std::filesystem::path printFolder() const { return work_ / "data" / "qxrvch" / "printouts"; }

    /// Runs the script with the settings; the transcript in `transcript_`.
    int run(const std::vector<std::string>& lines, const std::filesystem::path& settingsFile) {
        const auto script = work_ / "script.txt";
        std::ofstream out(script);
        for (const std::string& line : lines)
            out << line << "\n";
        out.close();
        const auto transcript = work_ / "transcript.txt";
        const Ran ran = runShell("cd " + shellWord(work_.string()) + " && XDG_DATA_HOME=" +
                                 shellWord((work_ / "data").string()) + " " + shellWord(kQxrvch) +
                                 " run --settings " + shellWord(settingsFile.string()) + " --transcript " +
                                 shellWord(transcript.string()) + " " + shellWord(script.string()));
        transcript_ = fileText(transcript) + ran.out;
        return ran.status;
    }

    /// The demo's filling-in of the voucher in `document`, up to the print dialog's OK.
    static std::vector<std::string> fillAndPrint(const std::filesystem::path& document) {
        std::vector<std::string> lines = {"open " + document.string()};
        std::ifstream in(kExamples / "print-voucher.txt");
        bool started = false;
        for (std::string line; std::getline(in, line);) {
            started = started || line.rfind("activate ", 0) == 0;
            if (started)
                lines.push_back(line);
            if (line.rfind("print ok", 0) == 0)
                break;
        }
        return lines;
    }
    /// The same with what follows a job the queue took: keep the texts, unlock the sheets.
    static std::vector<std::string> fillPrintAndFinish(const std::filesystem::path& document) {
        std::vector<std::string> lines = fillAndPrint(document);
        lines.insert(lines.end(), {"answer Cancel", "macro UnlockS"});
        return lines;
    }
    /// The administrator prints the measuring page from the print-setup form.
    static std::vector<std::string> measuringPage() {
        return {"open " + (kExamples / "voucher.json").string(),
                "activate 电汇凭证",
                "menu 界面设计",
                "in frmPassword type TextBox1 demo2026",
                "in frmPassword key TextBox1 Enter",
                "in frmModel click CmdPage",
                "in frmPagesetup click CommandButton1",
                "answer OK",
                "in frmPagesetup close",
                "in frmModel close"};
    }

    /// The demo voucher with its page set to this paper (a code, or millimetres) and orientation.
    std::filesystem::path voucherOn(const nlohmann::json& paperSize, const std::string& orientation) {
        nlohmann::json doc = nlohmann::json::parse(fileText(kExamples / "voucher.json"));
        for (auto& sheet : doc["sheets"])
            if (sheet["name"] == "电汇凭证") {
                sheet["pageSetup"]["paperSize"] = paperSize;
                sheet["pageSetup"]["orientation"] = orientation;
            }
        const auto path = work_ / "voucher-on-paper.json";
        std::ofstream(path) << doc.dump();
        return path;
    }

    /// The one PDF the folder settings' run left, removed so the next run leaves its own.
    std::filesystem::path takeOurPdf() {
        std::vector<std::filesystem::path> found;
        for (const auto& e : std::filesystem::directory_iterator(printFolder()))
            found.push_back(e.path());
        if (found.size() != 1)
            throw std::runtime_error("expected one printout, found " + std::to_string(found.size()));
        const auto kept = work_ / ("ours-" + std::to_string(++taken_) + ".pdf");
        std::filesystem::rename(found[0], kept);
        return kept;
    }

    /// Prints `lines` once to the folder and once to a fresh queue, and compares what reached
    /// the queue's device with our printout on the paper `paper` (portrait).
    void expectPrintedAsDrawn(const std::vector<std::string>& lines, const std::string& queue, double paperWidth,
                              double paperHeight, bool landscape, const std::string& ppd = CupsServer::kGenericPdfPpd) {
        ASSERT_EQ(run(lines, settings()), 0) << transcript_;
        const auto ours = takeOurPdf();
        ASSERT_EQ(cups_.addQueue(queue, ppd), "");
        ASSERT_EQ(run(lines, settings(queue)), 0) << transcript_;
        EXPECT_NE(transcript_.find("print: queue " + queue + ": "), std::string::npos) << transcript_;
        ASSERT_TRUE(cups_.waitUntilDone(queue)) << "the job never ended\n" << cups_.log();
        ASSERT_TRUE(std::filesystem::exists(cups_.device(queue))) << "nothing reached the printer\n" << cups_.log();
        EXPECT_TRUE(std::filesystem::is_empty(printFolder())) << "a job the queue took stayed in the print folder";

        const PdfPage drawn = readPdf(ours).at(0);
        const DevicePage printed = pageAsPrinted(cups_.device(queue));
        EXPECT_NEAR(printed.width, paperWidth, kTolerance);
        EXPECT_NEAR(printed.height, paperHeight, kTolerance);
        expectSameTexts(drawn, printed, landscape);
    }

    inline static const std::string kQxrvch = QXRVCH_COMMAND;
    TempFolder folder_;
    std::filesystem::path work_ = folder_.path();
    CupsServer cups_;
    std::string transcript_;
    int taken_ = 0;
};

TEST_F(CupsPrintTest, AFilledVoucherArrivesUnscaledOnItsPaperWithEveryTextInPlace) {
    struct Case {
        const char* queue;
        nlohmann::json paperSize;
        const char* orientation;
        double paperWidth, paperHeight; // the paper as it is fed, in points
        bool ownSizes;                  // a printer that takes paper of any size
    };
    const Case cases[] = {
        {"voucher_a4", 9, "portrait", 595.28, 841.89, false},
        {"voucher_letter", 1, "portrait", 612, 792, false},
        // Turned a quarter onto portrait paper, as a printer feeds it.
        {"voucher_a5_landscape", 11, "landscape", 419.53, 595.28, false},
        // A bank form of its own size; 127 mm is a whole number of points, as CUPS sizes such
        // paper for a PPD's printer (it drops the fraction).
        {"voucher_own_size", {{"width", 210}, {"height", 127}}, "portrait", 595.28, 360, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.queue);
        expectPrintedAsDrawn(fillPrintAndFinish(voucherOn(c.paperSize, c.orientation)), c.queue, c.paperWidth,
                             c.paperHeight, std::string(c.orientation) == "landscape",
                             c.ownSizes ? cups_.ownSizesPpd() : CupsServer::kGenericPdfPpd);
    }
}

TEST_F(CupsPrintTest, TheMeasuringPageArrivesWithItsTextsWhereTheyWereDrawn) {
    expectPrintedAsDrawn(measuringPage(), "measuring", 595.28, 841.89, false);
}

TEST_F(CupsPrintTest, AQueueThatWillNotPrintGivesThePrintErrorWithItsReasonAndKeepsThePdf) {
    struct Case {
        const char* queue;
        const char* prepare; // what the administrator did to the queue
        const char* reason;
    };
    const Case cases[] = {
        {"stopped", "cupsdisable -r 'paper jam in tray 2' stopped", "the print queue stopped is stopped: paper jam in tray 2"},
        {"rejecting", "cupsreject -r 'out of toner' rejecting",
         "the print queue rejecting is not accepting jobs: out of toner"},
        {"missing", "true", "the print queue missing refused the job: The printer or class does not exist."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.queue);
        if (std::string(c.queue) != "missing") {
            ASSERT_EQ(cups_.addQueue(c.queue), "");
        }
        ASSERT_EQ(runShell(c.prepare).status, 0);
        std::filesystem::remove_all(printFolder());
        std::vector<std::string> lines = fillAndPrint(kExamples / "voucher.json");
        lines.push_back("answer OK"); // the run-time error box
        // The person saw the error and the program went on, but the run did not print: status 1.
        EXPECT_EQ(run(lines, settings(c.queue)), 1) << transcript_;
        EXPECT_NE(transcript_.find("printing failed: PrintOut method of Worksheet class failed"), std::string::npos)
            << transcript_;

        EXPECT_NE(transcript_.find("Run-time error '1004'"), std::string::npos) << transcript_;
        EXPECT_NE(transcript_.find("PrintOut method of Worksheet class failed: " + std::string(c.reason)),
                  std::string::npos)
            << transcript_;
        std::vector<std::filesystem::path> kept;
        for (const auto& e : std::filesystem::directory_iterator(printFolder()))
            kept.push_back(e.path());
        ASSERT_EQ(kept.size(), 1u) << "the job's PDF was not kept";
        EXPECT_NE(transcript_.find("(the printout is kept as " + kept[0].string() + ")"), std::string::npos)
            << transcript_;
        EXPECT_NE(allWords(readPdf(kept[0])).find("北京某某贸易有限公司"), std::string::npos);
        EXPECT_EQ(runShell("lpstat -W all -o").out, "") << "a job reached the print system";
        EXPECT_FALSE(std::filesystem::exists(cups_.device(c.queue))) << "something was printed";
    }
}

TEST_F(CupsPrintTest, AQueueNameThatLooksLikeAnOptionIsRefusedBeforeAnythingRuns) {
    ASSERT_EQ(cups_.addQueue("plain"), "");
    for (const char* name : {"-oraw", "--help", "-d plain"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(run(fillAndPrint(kExamples / "voucher.json"), settings(name)), 1);
        EXPECT_NE(transcript_.find(std::string("print queue name \"") + name + "\" refused"), std::string::npos)
            << transcript_;
        EXPECT_FALSE(std::filesystem::exists(printFolder()));
    }
    EXPECT_EQ(runShell("lpstat -W all -o").out, "") << "a job reached the print system";
}

} // namespace
} // namespace qxtest
