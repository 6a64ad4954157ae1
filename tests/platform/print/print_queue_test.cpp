/*
 * Drives the queue side of the PDF printer with shell scripts in place of lp and lpstat. A test
 * writes the scripts with fakes(), hands them to a printer and prints through printThrough(), then
 * reads the arguments each command got from its .args file and the PDF that lp was given from
 * lp.pdf. These records stay in fakes_ from one run to the next, so a test with several jobs must
 * clear whatever it later expects to be absent. Reading lpstat's report and checking queue names
 * are also tested directly, on fixed texts.
 */
#include "platform/print/print_queue.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/print/paper_size.h"
#include "platform/print/pdf_printer.h"
#include "print_fixture.h"
#include "support/pdf_probe.h"
#include "support/vb_expect.h"

namespace qxtest {
namespace {

// The first line answers lpstat's -p and the second its -a. Neither refuses, so with this report a
// job goes on to lp.
const char* const kIdleReport = "printer Office_Q1 is idle.  enabled since Sat Dec 26 10:00:00 2026\n"
                                "Office_Q1 accepting requests since Sat Dec 26 10:00:00 2026\n";

class PrintQueueTest : public PrintTest {
protected:
    void SetUp() override {
        PrintTest::SetUp();
        // Both folders are siblings of out_, so the base TearDown, which removes out_'s parent,
        // clears them too.
        fakes_ = freshFolder("fakes");
        waiting_ = freshFolder("waiting");
    }

    /// A stand-in for a command of the print system that writes its arguments one a line to
    /// "<name>.args", keeps a copy of the file it was given last, says `out` and `err` and
    /// ends with `status`.
    std::filesystem::path fakeCommand(const std::string& name, const std::string& out, const std::string& err = "",
                                      int status = 0) {
        const auto script = fakes_ / name;
        // The stream is a temporary that closes at the end of the statement, so the script is
        // complete before it is run. Texts and paths stand in single quotes, so none of them may
        // hold a single quote; printf '%s' keeps percent signs and backslashes as they are. The -f
        // test skips the copy for lpstat, whose last argument is a queue name.
        std::ofstream(script) << "#!/bin/sh\n"
                              << "printf '%s\\n' \"$@\" > '" << (fakes_ / (name + ".args")).string() << "'\n"
                              << "for a; do last=$a; done\n"
                              << "[ -f \"$last\" ] && cp \"$last\" '" << (fakes_ / (name + ".pdf")).string() << "'\n"
                              << "printf '%s' '" << out << "'\n"
                              << "printf '%s' '" << err << "' >&2\n"
                              << "exit " << status << "\n";
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        return script;
    }
    print::QueueCommands fakes(const std::string& lpstatReport = kIdleReport, int lpStatus = 0,
                               const std::string& lpError = "") {
        return {fakeCommand("lp", "request id is Office_Q1-7 (1 file(s))\n", lpError, lpStatus).string(),
                fakeCommand("lpstat", lpstatReport).string()};
    }
    // A command that never ran gives an empty list, because its file cannot be opened. An argument
    // holding a line break would come back as two entries.
    std::vector<std::string> argsOf(const std::string& name) const {
        std::ifstream in(fakes_ / (name + ".args"));
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    /// Prints the sheet once through a queue printer with these commands.
    void printThrough(print::PdfPrinter& printer) {
        // The printer belongs to the caller and must live until PrintOut returns. A refused job
        // leaves this method as an exception, which also ends the user scope.
        host_.app->setPrinter(&printer);
        vb::UserScope scope(user_);
        sheet_->PrintOut();
    }
    // Directory order is unspecified, so callers may rely only on which files are there. The list
    // is complete before it is returned, so a caller can delete the files while looping over it.
    std::vector<std::filesystem::path> waitingFiles() const {
        std::vector<std::filesystem::path> files;
        for (const auto& e : std::filesystem::directory_iterator(waiting_))
            files.push_back(e.path());
        return files;
    }

    std::filesystem::path fakes_, waiting_;
};

TEST_F(PrintQueueTest, AJobAsksForItsOwnPaperUnscaledAtTheCornerAndLeavesNoFileBehind) {
    print::PdfPrinter printer(print::Destination::queue("Office_Q1", waiting_), fakes());
    addField("f", 150, 60, 100, 20, "排队");
    printThrough(printer);

    EXPECT_EQ(argsOf("lpstat"), (std::vector<std::string>{"-p", "Office_Q1", "-a", "Office_Q1"}));
    const auto args = argsOf("lp");
    // Fifteen option words and the file. ASSERT stops the test here, since the iterator arithmetic
    // and back() below need a filled list.
    ASSERT_EQ(args.size(), 16u);
    EXPECT_EQ(std::vector<std::string>(args.begin(), args.end() - 1),
              (std::vector<std::string>{"-d", "Office_Q1", "-t", "电汇凭证", "-n", "1", "-o",
                                        "media=iso_a4_210x297mm", "-o", "orientation-requested=3", "-o",
                                        "print-scaling=none", "-o", "position=top-left", "--"}));
    // The name is the job's title and the fixed clock's moment, 2026-12-26 10:15:30.
    EXPECT_EQ(std::filesystem::path(args.back()), waiting_ / "电汇凭证-20261226-101530.pdf");
    EXPECT_TRUE(waitingFiles().empty()) << "the job's file outlived a job the queue took";
    // Read from the copy the lp script made while it ran, since the waiting file is gone by now.
    EXPECT_EQ(allWords(readPdf(fakes_ / "lp.pdf")), "排队");
    // lp's answer goes into the note without its trailing line break.
    EXPECT_EQ(user_.notes(),
              (std::vector<std::string>{"print: queue Office_Q1: 电汇凭证 (request id is Office_Q1-7 (1 file(s)))"}));
    EXPECT_TRUE(printer.files().empty());
}

TEST_F(PrintQueueTest, TheJobNamesThePaperAndOrientationOfThePageSetup) {
    struct Case {
        int paper;
        // Zero means no size of its own is set; paper User then falls back to A4.
        double ownWidth, ownHeight; // millimetres, for a paper of the sheet's own
        host::Orientation orientation;
        const char* media;
        const char* orientationOption;
        // Already turned for landscape: A5 is 148 by 210 mm, so lying down it is 210 / 25.4 * 72 =
        // 595.28 points wide and 419.53 high, while its media name stays 148x210.
        double pageWidth, pageHeight; // the page drawn, in points
    };
    using host::Orientation;
    const Case cases[] = {
        {host::paper::A4, 0, 0, Orientation::Portrait, "media=iso_a4_210x297mm", "orientation-requested=3", 595.28, 841.89},
        {host::paper::A5, 0, 0, Orientation::Landscape, "media=iso_a5_148x210mm", "orientation-requested=4", 595.28, 419.53},
        {host::paper::B5, 0, 0, Orientation::Portrait, "media=jis_b5_182x257mm", "orientation-requested=3", 515.91, 728.50},
        {host::paper::Letter, 0, 0, Orientation::Landscape, "media=na_letter_8.5x11in", "orientation-requested=4", 792, 612},
        {host::paper::A3, 0, 0, Orientation::Portrait, "media=iso_a3_297x420mm", "orientation-requested=3", 841.89, 1190.55},
        // A code without a paper of its own prints on A4, and the job says so.
        {30, 0, 0, Orientation::Portrait, "media=iso_a4_210x297mm", "orientation-requested=3", 595.28, 841.89},
        {host::paper::User, 0, 0, Orientation::Portrait, "media=iso_a4_210x297mm", "orientation-requested=3", 595.28, 841.89},
        // A voucher form of its own size, upright or lying.
        {host::paper::User, 210, 93, Orientation::Portrait, "media=custom_voucher_210x93mm", "orientation-requested=3",
         595.28, 263.62},
        {host::paper::User, 93, 177.8, Orientation::Landscape, "media=custom_voucher_93x177.8mm",
         "orientation-requested=4", 504, 263.62},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.media);
        host::PageSetup& setup = sheet_->PageSetup();
        // Starts from default settings, so that no case builds on the one before.
        setup.setState(host::PageSetupState{});
        setup.setPrintArea("$C$3:$E$10");
        if (c.ownWidth > 0)
            setup.setCustomPaper(c.ownWidth, c.ownHeight);
        setup.setPaperSize(vb::Variant(int32_t{c.paper}));
        setup.setOrientation(c.orientation);
        print::PdfPrinter printer(print::Destination::queue("Office_Q1", waiting_), fakes());
        printThrough(printer);
        const auto args = argsOf("lp");
        ASSERT_EQ(args.size(), 16u);
        // Places 7 and 9 hold the values of the first two -o options; places 0 to 5 are -d, -t and
        // -n with their values.
        EXPECT_EQ(args[7], c.media);
        EXPECT_EQ(args[9], c.orientationOption);
        // The page drawn is the paper asked for.
        const auto pages = readPdf(fakes_ / "lp.pdf");
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_NEAR(pages[0].width, c.pageWidth, 0.01);
        EXPECT_NEAR(pages[0].height, c.pageHeight, 0.01);
    }
}

TEST_F(PrintQueueTest, AStoppedOrRejectingQueueIsReadFromLpstatWithItsReason) {
    struct Case {
        const char* report;
        const char* refusal;
    };
    // An empty refusal means the queue takes jobs. The reason comes from the indented line under
    // the state that refuses, and is left out with its colon when there is no such line. Two
    // refusals are joined by a semicolon, the stopped one first. Office_Q10 shows that the name
    // must match whole, not just by its beginning.
    const Case cases[] = {
        {kIdleReport, ""},
        // A message on a queue that works is no refusal.
        {"printer Office_Q1 is idle.  enabled since Sat Dec 26 10:00:00 2026\n\tready to print\n"
         "Office_Q1 accepting requests since Sat Dec 26 10:00:00 2026\n",
         ""},
        {"printer Office_Q1 now printing Office_Q1-3.  enabled since Sat Dec 26 10:00:00 2026\n"
         "Office_Q1 accepting requests since Sat Dec 26 10:00:00 2026\n",
         ""},
        {"printer Office_Q1 disabled since Sat Dec 26 10:00:00 2026 -\n\tpaper jam in tray 2\n"
         "Office_Q1 accepting requests since Sat Dec 26 10:00:00 2026\n",
         "the print queue Office_Q1 is stopped: paper jam in tray 2"},
        {"printer Office_Q1 is idle.  enabled since Sat Dec 26 10:00:00 2026\n\tout of toner\n"
         "Office_Q1 not accepting requests since Sat Dec 26 10:00:00 2026 -\n\tout of toner\n",
         "the print queue Office_Q1 is not accepting jobs: out of toner"},
        {"printer Office_Q1 disabled since Sat Dec 26 10:00:00 2026 -\n\tPaused\n"
         "Office_Q1 not accepting requests since Sat Dec 26 10:00:00 2026 -\n",
         "the print queue Office_Q1 is stopped: Paused; the print queue Office_Q1 is not accepting jobs"},
        // Another queue's state is not this one's.
        {"printer Office_Q10 disabled since Sat Dec 26 10:00:00 2026 -\n\tPaused\n", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(print::queueRefusal("Office_Q1", c.report), c.refusal) << c.report;
}

TEST_F(PrintQueueTest, ARefusedJobRaisesThePrintErrorWithTheReasonAndKeepsItsPdf) {
    struct Case {
        const char* what;
        const char* lpstatReport;
        int lpStatus;
        const char* lpError;
        bool lpMissing;
        // Only a part of the error's description, which must also name the kept file.
        const char* reason;
    };
    const Case cases[] = {
        {"stopped", "printer Office_Q1 disabled since Sat Dec 26 10:00:00 2026 -\n\tpaper jam in tray 2\n", 0, "",
         false, "the print queue Office_Q1 is stopped: paper jam in tray 2"},
        {"refused by lp", kIdleReport, 1, "lp: Error - The printer or class does not exist.\n", false,
         "the print queue Office_Q1 refused the job: The printer or class does not exist."},
        {"lp cannot run", kIdleReport, 0, "", true, "could not be run"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The check on lp.args at the end of the loop would otherwise see the record of an earlier
        // case.
        std::filesystem::remove(fakes_ / "lp.args");
        // The clock stands still, so every case's printout has the same name, and one left over
        // could pass for this case's.
        for (const auto& f : waitingFiles())
            std::filesystem::remove(f);
        print::QueueCommands commands = fakes(c.lpstatReport, c.lpStatus, c.lpError);
        // The lp script still exists; only the path given to the printer leads nowhere.
        if (c.lpMissing)
            commands.lp = (fakes_ / "no-such-lp").string();
        print::PdfPrinter printer(print::Destination::queue("Office_Q1", waiting_), commands);
        const auto kept = waiting_ / "电汇凭证-20261226-101530.pdf";
        try {
            printThrough(printer);
            ADD_FAILURE() << "the job was taken";
        } catch (const vb::VbError& e) {
            EXPECT_EQ(e.number(), 1004);
            EXPECT_NE(e.description().find(c.reason), std::string::npos) << e.description();
            EXPECT_NE(e.description().find(kept.string()), std::string::npos) << e.description();
        }
        EXPECT_EQ(printer.files(), std::vector<std::filesystem::path>{kept});
        EXPECT_EQ(readPdf(kept).size(), 1u) << "the kept printout is not a whole PDF";
        // The stopped queue is refused before lp is asked, and the missing lp cannot leave a
        // record. Only the case with status 1 runs the script, so a nonzero lpStatus doubles as
        // the sign that lp ran.
        EXPECT_EQ(std::filesystem::exists(fakes_ / "lp.args"), c.lpStatus != 0) << "lp was asked, or not";
        EXPECT_TRUE(user_.notes().empty());
    }
}

TEST_F(PrintQueueTest, OnlyPlainQueueNamesAreTaken) {
    for (const char* good : {"Office_Q1", "lp-2.floor", "A"})
        EXPECT_TRUE(print::isSafeQueueName(good)) << good;
    // A leading dash would read as an option to lp or lpstat, while a dash further in, as in
    // lp-2.floor, is accepted.
    for (const char* bad : {"", "-o", "--help", "-dother", "a b", "q;rm -rf", "q$(id)", "q/x", "队列", "q\n", "q,r"}) {
        EXPECT_FALSE(print::isSafeQueueName(bad)) << bad;
        EXPECT_THROW(print::PdfPrinter(print::Destination::queue(bad, waiting_)), std::invalid_argument) << bad;
    }
    const print::QueueCommands commands = fakes();
    // submitToQueue checks the name itself, without relying on the printer's constructor. It must
    // do so before running either command: fakes() only writes the scripts, so an .args file would
    // prove that one ran.
    EXPECT_VB_ERROR(print::submitToQueue(commands, {"-o", "t", "iso_a4_210x297mm"}, "/dev/null"), 1004);
    EXPECT_FALSE(std::filesystem::exists(fakes_ / "lpstat.args"));
    EXPECT_FALSE(std::filesystem::exists(fakes_ / "lp.args"));
}

} // namespace
} // namespace qxtest
