#include "platform/print/print_queue.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/pdf_probe.h"
#include "platform/print/pdf_printer.h"
#include "print_fixture.h"
#include "support/vb_expect.h"

namespace qxtest {
namespace {

class PrintQueueTest : public PrintTest {
protected:
    /// A stand-in for lp that writes its arguments one a line, keeps a copy of the job's file
    /// and answers as lp does; or fails when `status` is not 0.
    std::filesystem::path fakeLp(int status = 0) {
        const auto dir = freshFolder("lp");
        const auto script = dir / "lp";
        std::ofstream(script) << "#!/bin/sh\n"
                              << "printf '%s\\n' \"$@\" > '" << (dir / "args").string() << "'\n"
                              << "for a; do last=$a; done\n"
                              << "cp \"$last\" '" << (dir / "job.pdf").string() << "'\n"
                              << "echo 'request id is Office_Q1-7 (1 file(s))'\n"
                              << "exit " << status << "\n";
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        return script;
    }
    static std::vector<std::string> linesOf(const std::filesystem::path& file) {
        std::ifstream in(file);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
};

TEST_F(PrintQueueTest, AJobGoesToLpAsAnArgumentVectorAndItsScratchFileIsRemoved) {
    const auto lp = fakeLp();
    print::PdfPrinter printer(print::Destination::queue("Office_Q1"), lp.string());
    host_.app->setPrinter(&printer);
    addField("f", 150, 60, 100, 20, "排队");
    {
        vb::UserScope scope(user_);
        sheet_->PrintOut();
    }
    const auto args = linesOf(lp.parent_path() / "args");
    ASSERT_EQ(args.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(args.begin(), args.begin() + 5),
              (std::vector<std::string>{"-d", "Office_Q1", "-t", "电汇凭证-20261226-101530", "--"}));
    EXPECT_EQ(std::filesystem::path(args[5]).filename(), "电汇凭证-20261226-101530.pdf");
    EXPECT_FALSE(std::filesystem::exists(args[5])) << "the scratch copy outlived the job";
    EXPECT_EQ(allWords(readPdf(lp.parent_path() / "job.pdf")), "排队");
    EXPECT_EQ(user_.notes(), (std::vector<std::string>{
                                 "print: queue Office_Q1: 电汇凭证-20261226-101530 (request id is Office_Q1-7 (1 file(s)))"}));
    EXPECT_TRUE(printer.files().empty());
}

TEST_F(PrintQueueTest, OnlyPlainQueueNamesAreTaken) {
    for (const char* good : {"Office_Q1", "lp-2.floor", "A"})
        EXPECT_TRUE(print::isSafeQueueName(good)) << good;
    for (const char* bad : {"", "-o", "--help", "-dother", "a b", "q;rm -rf", "q$(id)", "q/x", "队列", "q\n", "q,r"}) {
        EXPECT_FALSE(print::isSafeQueueName(bad)) << bad;
        EXPECT_THROW(print::PdfPrinter(print::Destination::queue(bad)), std::invalid_argument) << bad;
    }
    EXPECT_VB_ERROR(print::submitToQueue("lp", "-o", "t", "/dev/null"), 1004);
}

TEST_F(PrintQueueTest, ALpThatFailsOrCannotRunFailsThePrintOut) {
    const auto failing = fakeLp(1);
    for (const std::string& program : {failing.string(), (out_ / "no-such-lp").string()}) {
        SCOPED_TRACE(program);
        print::PdfPrinter printer(print::Destination::queue("Office_Q1"), program);
        host_.app->setPrinter(&printer);
        vb::UserScope scope(user_);
        EXPECT_VB_ERROR(sheet_->PrintOut(), 1004);
        EXPECT_TRUE(user_.notes().empty());
    }
}

} // namespace
} // namespace qxtest
