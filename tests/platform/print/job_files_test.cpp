#include "platform/print/job_files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "print_fixture.h"
#include "support/vb_expect.h"

namespace qxtest {
namespace {

TEST(JobFilesTest, SheetNamesBecomeSafeFileNameStems) {
    struct Case {
        const char* sheet;
        const char* stem;
    };
    const Case cases[] = {
        {"电汇凭证", "电汇凭证"},
        {"Sheet1", "Sheet1"},
        {"a b", "a_b"},
        {"..", "_."},
        {".hidden", "_hidden"},
        {"x'y\"z", "x_y_z"},
        {"转账(1)", "转账_1_"},
        {"v1.2-final_b", "v1.2-final_b"},
        {"", "sheet"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(print::safeFileStem(c.sheet), c.stem) << c.sheet;
}

TEST(JobFilesTest, JobStemCarriesTheMomentToTheSecond) {
    EXPECT_EQ(print::jobStem("电汇凭证", printMoment()), "电汇凭证-20261226-101530");
    const vb::Date morning{vb::DateSerial(2027, 1, 2).serial + vb::TimeSerial(8, 5, 9).serial};
    EXPECT_EQ(print::jobStem("a/b", morning), "a_b-20270102-080509");
}

TEST(JobFilesTest, AnEarlierFileIsNeverWrittenOver) {
    const auto dir = freshFolder("jobs");
    std::ofstream(dir / "job.pdf") << "earlier";
    std::ofstream(dir / "job-2.pdf") << "earlier too";
    const auto path = print::writeNewFile(dir, "job", ".pdf", "new");
    EXPECT_EQ(path, dir / "job-3.pdf");
    std::stringstream kept;
    kept << std::ifstream(dir / "job.pdf").rdbuf();
    EXPECT_EQ(kept.str(), "earlier");
}

TEST(JobFilesTest, AFolderThatCannotBeMadeFailsThePrintOut) {
    const auto dir = freshFolder("blocked");
    std::ofstream(dir / "file") << "x";
    EXPECT_VB_ERROR(print::writeNewFile(dir / "file" / "sub", "job", ".pdf", "x"), 1004);
}

} // namespace
} // namespace qxtest
