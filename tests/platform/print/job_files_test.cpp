/*
 * Checks how print jobs get their file names and how the files reach the disk, using real folders
 * and real permission bits. Names are tested as plain strings; writing is tested through the path
 * returned, what is left in the folder, and error 1004 when the file or its folder cannot be made.
 */
#include "platform/print/job_files.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "print_fixture.h"
#include "support/file_size_limit.h"
#include "support/vb_expect.h"

namespace qxtest {
namespace {

TEST(JobFilesTest, SheetNamesBecomeSafeFileNameStems) {
    struct Case {
        const char* sheet;
        const char* stem;
    };
    // Letters outside ASCII stay, as do inner dots and hyphens. Only a leading dot is replaced, so
    // ".." gives "_.", and an empty name still yields a usable stem.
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
    // A date's serial counts days and a time's is a fraction of one, so their sum is a single
    // moment; 8:05:09 must come out zero-padded.
    const vb::Date morning{vb::DateSerial(2027, 1, 2).serial + vb::TimeSerial(8, 5, 9).serial};
    EXPECT_EQ(print::jobStem("a/b", morning), "a_b-20270102-080509");
}

TEST(JobFilesTest, AnEarlierFileIsNeverWrittenOver) {
    const auto dir = freshFolder("jobs");
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next job is written.
    std::ofstream(dir / "job.pdf") << "earlier";
    std::ofstream(dir / "job-2.pdf") << "earlier too";
    const auto path = print::writeNewFile(dir, "job", ".pdf", "new");
    EXPECT_EQ(path, dir / "job-3.pdf");
    std::stringstream kept;
    kept << std::ifstream(dir / "job.pdf").rdbuf();
    EXPECT_EQ(kept.str(), "earlier");
}

// Printouts carry accounts and payment passwords.
TEST(JobFilesTest, PrintoutsAndTheFoldersMadeForThemAreTheOwnersAlone) {
    const auto dir = freshFolder("private");
    ::chmod(dir.c_str(), 0755);
    // With no mask, the modes seen below are those the writer asked for; a strict inherited mask
    // could hide a lax one. The mask belongs to the whole process, hence the restore right after
    // the call.
    const mode_t old = ::umask(0);
    const auto path = print::writeNewFile(dir / "data" / "printouts", "job", ".pdf", "%PDF");
    ::umask(old);
    auto mode = [](const std::filesystem::path& p) {
        struct stat st {};
        ::stat(p.c_str(), &st);
        return st.st_mode & 0777;
    };
    EXPECT_EQ(mode(path), 0600u);
    EXPECT_EQ(mode(dir / "data" / "printouts"), 0700u);
    EXPECT_EQ(mode(dir / "data"), 0700u);
    EXPECT_EQ(mode(dir), 0755u) << "a folder that was there is left as it was";
    size_t files = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir / "data" / "printouts")) ++files;
    EXPECT_EQ(files, 1u) << "no temporary is left beside the printout";
}

// On a full disk the job fails as a whole: no file cut short is left where printouts go.
TEST(JobFilesTest, AJobThatCannotBeWrittenWholeLeavesNoFile) {
    const auto dir = freshFolder("full");
    {
        // 4096 bytes cannot fit in 16, so the write fails. The limit's scope ends before the
        // folder is examined.
        FileSizeLimit limit(16);
        EXPECT_VB_ERROR(print::writeNewFile(dir, "job", ".pdf", std::string(4096, 'x')), 1004);
    }
    EXPECT_TRUE(std::filesystem::is_empty(dir));
}

TEST(JobFilesTest, AFolderThatCannotBeMadeFailsThePrintOut) {
    const auto dir = freshFolder("blocked");
    std::ofstream(dir / "file") << "x";
    // A regular file stands where a parent folder is needed, which fails whatever rights the test
    // runs with.
    EXPECT_VB_ERROR(print::writeNewFile(dir / "file" / "sub", "job", ".pdf", "x"), 1004);
}

} // namespace
} // namespace qxtest
