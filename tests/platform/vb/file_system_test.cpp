/*
 * Drives the numbered-file functions against a real temporary directory and checks both the bytes
 * that reach the disk and the error raised by each misuse. A test opens a path under a file
 * number, writes or reads by that number, then closes it; the table of open numbers outlives a
 * single test, so the fixture closes what a test leaves open. Expected contents are read back
 * through plain streams, so a fault in the reading functions cannot hide one in the writing
 * functions.
 */
#include "platform/vb/file_system.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/files/size_limits.h"
#include "support/file_size_limit.h"
#include "support/vb_expect.h"

namespace {

using namespace vb;
namespace fs = std::filesystem;

class FileSystem : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep parallel runs out of each other's folder. The
        // folder is removed before it is created because an earlier process with the same id may
        // have left files behind.
        root_ = fs::temp_directory_path() /
                ("qx_vb_files_" + std::to_string(::getpid()) + "_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    void TearDown() override {
        // Some tests end with a number still open, such as 1 in the line-end test. Without this
        // call the next test in the same process to open number 1 would get FileAlreadyOpen.
        CloseAll();
        fs::remove_all(root_);
    }
    // The path as the add-in builds it, with the runtime's "\" separators.
    std::string path(const std::string& rest) const { return root_.string() + "\\" + rest; }
    // Reads in binary so that CR and LF arrive unchanged. A file that cannot be opened gives "",
    // the same as an empty file, so this cannot show that a file exists.
    std::string bytesOf(const std::string& rest) const {
        std::ifstream in(nativePath(path(rest)), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }

    fs::path root_;
};

TEST_F(FileSystem, WritesLinesEndedByCrLfAndReadsThemBack) {
    MkDir(path("备份"));
    int32_t n = FreeFile();
    Open(path("备份\\电汇凭证.dat"), OpenMode::Output, n);
    PrintLine(n, "54,54,36,36,0,0,9,100,$B$2:$K$30");
    PrintLine(n, "付款人全称_gmtqe,20,100,30,40,11");
    Close(n);
    EXPECT_EQ(bytesOf("备份\\电汇凭证.dat"), "54,54,36,36,0,0,9,100,$B$2:$K$30\r\n付款人全称_gmtqe,20,100,30,40,11\r\n");

    // Close released the number, so the same n can be opened again in another mode.
    Open(path("备份\\电汇凭证.dat"), OpenMode::Input, n);
    std::vector<std::string> lines;
    while (!Eof(n)) lines.push_back(LineInput(n));
    EXPECT_EQ(lines, (std::vector<std::string>{"54,54,36,36,0,0,9,100,$B$2:$K$30", "付款人全称_gmtqe,20,100,30,40,11"}));
    // Eof is already true here; reading on raises an error rather than returning an empty line.
    EXPECT_VB_ERROR(LineInput(n), Err::InputPastEnd);
    Close(n);
}

TEST_F(FileSystem, ReadsLfAndCrLineEndsAndEmptyLines) {
    // LF ends "one", CR LF together end one empty line, a lone CR ends "two", and "three" counts
    // as a line although nothing ends it.
    std::ofstream(nativePath(path("a.txt")), std::ios::binary) << "one\n\r\ntwo\rthree";
    Open(path("a.txt"), OpenMode::Input, 1);
    std::vector<std::string> lines;
    while (!Eof(1)) lines.push_back(LineInput(1));
    EXPECT_EQ(lines, (std::vector<std::string>{"one", "", "two", "three"}));
}

TEST_F(FileSystem, OutputReplacesAndAppendAdds) {
    // The second Output discards "a" and leaves "b"; Append then keeps that line and adds "c".
    for (auto [mode, text] : {std::pair{OpenMode::Output, "a"}, {OpenMode::Output, "b"}, {OpenMode::Append, "c"}}) {
        Open(path("f.txt"), mode, 3);
        PrintLine(3, text);
        Close(3);
    }
    EXPECT_EQ(bytesOf("f.txt"), "b\r\nc\r\n");
    // Opening for Output and closing without a write still creates the file, and Eof is true
    // before any read.
    Open(path("empty.txt"), OpenMode::Output, 4);
    Close(4);
    Open(path("empty.txt"), OpenMode::Input, 4);
    EXPECT_TRUE(Eof(4));
}

TEST_F(FileSystem, RaisesTheRuntimesFileErrors) {
    EXPECT_VB_ERROR(Open(path("missing.dat"), OpenMode::Input, 1), Err::FileNotFound);
    EXPECT_VB_ERROR(Open(path("no\\such\\x.dat"), OpenMode::Output, 1), Err::PathNotFound);
    EXPECT_VB_ERROR(Open(path("a|b.dat"), OpenMode::Output, 1), Err::BadFileName);
    // The explicit length 7 keeps the zero byte inside the string; without it the text would end
    // after "a" and be a valid name.
    EXPECT_VB_ERROR(Open(path(std::string("a\0b.dat", 7)), OpenMode::Output, 1), Err::BadFileName);
    EXPECT_VB_ERROR(Open(root_.string(), OpenMode::Output, 1), Err::PathFileAccess);
    EXPECT_VB_ERROR(Open(path("x"), OpenMode::Output, 0), Err::BadFileName);
    Open(path("x"), OpenMode::Output, 1);
    // The number is what clashes, not the path: y is a different file, but 1 is in use. The
    // refused Open takes nothing, so the next free number is 2.
    EXPECT_VB_ERROR(Open(path("y"), OpenMode::Output, 1), Err::FileAlreadyOpen);
    EXPECT_EQ(FreeFile(), 2);
    // Number 1 is open but for Output, which is a mode error; number 2 below is not open at all,
    // which is reported as BadFileName.
    EXPECT_VB_ERROR(LineInput(1), Err::BadFileMode);
    EXPECT_VB_ERROR(PrintLine(2, "x"), Err::BadFileName);
    Close(1);
    Close(1);  // closing twice is harmless
    Open(path("x"), OpenMode::Input, 1);
    EXPECT_VB_ERROR(PrintLine(1, "x"), Err::BadFileMode);
}

// Output goes to the file only when it is closed, whole; until then the previous file is there.
TEST_F(FileSystem, AnOutputFileTakesThePreviousOnesPlaceWholeWhenClosed) {
    // Append must carry the old line over into the new file, while Output drops it. The file is
    // reset to "old" on each pass so that the two modes do not affect each other.
    for (auto [mode, written] : {std::pair{OpenMode::Output, "new\r\n"}, {OpenMode::Append, "old\r\nnew\r\n"}}) {
        std::ofstream(nativePath(path("f.dat")), std::ios::binary) << "old\r\n";
        Open(path("f.dat"), mode, 1);
        PrintLine(1, "new");
        EXPECT_EQ(bytesOf("f.dat"), "old\r\n");
        Close(1);
        EXPECT_EQ(bytesOf("f.dat"), written);
        EXPECT_EQ(std::distance(fs::directory_iterator(root_), fs::directory_iterator()), 1) << "a temporary is left";
    }
}

// A full disk part-way through: the write, every later one and the Close fail, the number is
// free again, and the previous file is as it was.
TEST_F(FileSystem, AFailedWriteLeavesThePreviousFileAsItWas) {
    std::ofstream(nativePath(path("f.dat")), std::ios::binary) << "old\r\n";
    Open(path("f.dat"), OpenMode::Output, 1);
    {
        // The 64 characters cannot fit within 16 bytes. The limit object's scope ends before the
        // next PrintLine, and "short" with its line end is just 7 bytes, so the second DeviceIO
        // comes from the remembered failure.
        qxtest::FileSizeLimit limit(16);
        EXPECT_VB_ERROR(PrintLine(1, std::string(64, 'x')), Err::DeviceIO);
    }
    EXPECT_VB_ERROR(PrintLine(1, "short"), Err::DeviceIO);
    EXPECT_VB_ERROR(Close(1), Err::DeviceIO);
    EXPECT_EQ(FreeFile(), 1);
    EXPECT_EQ(bytesOf("f.dat"), "old\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(root_), fs::directory_iterator()), 1) << "a temporary is left";

    // Every write to /dev/full fails for lack of space, which tells DiskFull apart from the
    // DeviceIO of the size limit. CloseAll has to report the failure just as Close does.
    Open("/dev/full", OpenMode::Output, 2);
    EXPECT_VB_ERROR(PrintLine(2, "x"), Err::DiskFull);
    EXPECT_VB_ERROR(CloseAll(), Err::DiskFull);
    EXPECT_EQ(FreeFile(), 1);
}

// The rename that puts a file in place would pass over a read-only file; the runtime refuses it.
TEST_F(FileSystem, AReadOnlyFileIsNotOpenedForOutput) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not stop root";
    std::ofstream(nativePath(path("f.dat")), std::ios::binary) << "old\r\n";
    fs::permissions(root_ / "f.dat", fs::perms::owner_write, fs::perm_options::remove);
    // The refusal comes from Open itself, before any text is written, so the old bytes stay in
    // both modes.
    for (OpenMode mode : {OpenMode::Output, OpenMode::Append})
        EXPECT_VB_ERROR(Open(path("f.dat"), mode, 1), Err::PathFileAccess);
    EXPECT_EQ(bytesOf("f.dat"), "old\r\n");
}

// A line is read up to 1 MB: a file without line ends cannot fill the memory.
TEST_F(FileSystem, LineInputStopsALineThatRunsOnPastItsLimit) {
    const std::string longest(files::kMaxInputLineBytes, 'x');
    // The first line has exactly the permitted length and is returned. The second is two
    // characters longer: the read fails at the limit, and the next LineInput goes on from there
    // with the leftover "yz".
    std::ofstream(nativePath(path("long.txt")), std::ios::binary) << longest << "\r\n" << longest << "yz\r\nend";
    Open(path("long.txt"), OpenMode::Input, 1);
    EXPECT_EQ(LineInput(1), longest);
    EXPECT_VB_ERROR(LineInput(1), Err::OutOfMemory);
    EXPECT_EQ(LineInput(1), "yz");
    EXPECT_EQ(LineInput(1), "end");
    // /dev/zero has neither a line end nor an end of file, so nothing but the limit can stop this
    // read.
    Open("/dev/zero", OpenMode::Input, 2);
    EXPECT_VB_ERROR(LineInput(2), Err::OutOfMemory);
}

TEST_F(FileSystem, FoldersAndDeletingFiles) {
    MkDir(path("备份"));
    EXPECT_VB_ERROR(MkDir(path("备份")), Err::PathFileAccess);  // already there
    // MkDir makes one level at a time; the parent "a" does not exist.
    EXPECT_VB_ERROR(MkDir(path("a\\b")), Err::PathNotFound);
    // Without the Directory attribute Dir passes over folders, so an existing folder looks the
    // same as a missing one.
    EXPECT_EQ(Dir(path("备份")), "");
    EXPECT_EQ(Dir(path("备份"), DirAttributes::Directory), "备份");
    Open(path("备份\\s.dat"), OpenMode::Output, 1);
    Close(1);
    EXPECT_EQ(Dir(path("备份\\s.dat")), "s.dat");
    // A folder that still holds a file is refused; the file has to go first. Once the folder is
    // gone RmDir reports PathNotFound, whereas Kill reports FileNotFound for a missing file.
    EXPECT_VB_ERROR(RmDir(path("备份")), Err::PathFileAccess);
    Kill(path("备份\\s.dat"));
    EXPECT_EQ(Dir(path("备份\\s.dat")), "");
    EXPECT_VB_ERROR(Kill(path("备份\\s.dat")), Err::FileNotFound);
    RmDir(path("备份"));
    EXPECT_VB_ERROR(RmDir(path("备份")), Err::PathNotFound);
}

TEST_F(FileSystem, GetAttrTellsAFolderFromAFile) {
    MkDir(path("备份"));
    Open(path("s.dat"), OpenMode::Output, 1);
    Close(1);
    EXPECT_EQ(GetAttr(path("备份")) & vbDirectory, vbDirectory);
    // A trailing separator must not stop the folder from being found.
    EXPECT_EQ(GetAttr(path("备份\\")) & vbDirectory, vbDirectory);
    EXPECT_EQ(GetAttr(path("s.dat")), vbNormal);
    // Taking away the owner's write permission is what turns the attribute from vbNormal to
    // vbReadOnly.
    fs::permissions(root_ / "s.dat", fs::perms::owner_write, fs::perm_options::remove);
    EXPECT_EQ(GetAttr(path("s.dat")), vbReadOnly);
    EXPECT_VB_ERROR(GetAttr(path("gone")), Err::FileNotFound);
}

} // namespace
