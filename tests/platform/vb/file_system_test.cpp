#include "platform/vb/file_system.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/vb_expect.h"

namespace {

using namespace vb;
namespace fs = std::filesystem;

class FileSystem : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() /
                ("qx_vb_files_" + std::to_string(::getpid()) + "_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    void TearDown() override {
        CloseAll();
        fs::remove_all(root_);
    }
    // The path as the add-in builds it, with the runtime's "\" separators.
    std::string path(const std::string& rest) const { return root_.string() + "\\" + rest; }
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

    Open(path("备份\\电汇凭证.dat"), OpenMode::Input, n);
    std::vector<std::string> lines;
    while (!Eof(n)) lines.push_back(LineInput(n));
    EXPECT_EQ(lines, (std::vector<std::string>{"54,54,36,36,0,0,9,100,$B$2:$K$30", "付款人全称_gmtqe,20,100,30,40,11"}));
    EXPECT_VB_ERROR(LineInput(n), Err::InputPastEnd);
    Close(n);
}

TEST_F(FileSystem, ReadsLfAndCrLineEndsAndEmptyLines) {
    std::ofstream(nativePath(path("a.txt")), std::ios::binary) << "one\n\r\ntwo\rthree";
    Open(path("a.txt"), OpenMode::Input, 1);
    std::vector<std::string> lines;
    while (!Eof(1)) lines.push_back(LineInput(1));
    EXPECT_EQ(lines, (std::vector<std::string>{"one", "", "two", "three"}));
}

TEST_F(FileSystem, OutputReplacesAndAppendAdds) {
    for (auto [mode, text] : {std::pair{OpenMode::Output, "a"}, {OpenMode::Output, "b"}, {OpenMode::Append, "c"}}) {
        Open(path("f.txt"), mode, 3);
        PrintLine(3, text);
        Close(3);
    }
    EXPECT_EQ(bytesOf("f.txt"), "b\r\nc\r\n");
    Open(path("empty.txt"), OpenMode::Output, 4);
    Close(4);
    Open(path("empty.txt"), OpenMode::Input, 4);
    EXPECT_TRUE(Eof(4));
}

TEST_F(FileSystem, RaisesTheRuntimesFileErrors) {
    EXPECT_VB_ERROR(Open(path("missing.dat"), OpenMode::Input, 1), Err::FileNotFound);
    EXPECT_VB_ERROR(Open(path("no\\such\\x.dat"), OpenMode::Output, 1), Err::PathNotFound);
    EXPECT_VB_ERROR(Open(path("a|b.dat"), OpenMode::Output, 1), Err::BadFileName);
    EXPECT_VB_ERROR(Open(root_.string(), OpenMode::Output, 1), Err::PathFileAccess);
    EXPECT_VB_ERROR(Open(path("x"), OpenMode::Output, 0), Err::BadFileName);
    Open(path("x"), OpenMode::Output, 1);
    EXPECT_VB_ERROR(Open(path("y"), OpenMode::Output, 1), Err::FileAlreadyOpen);
    EXPECT_EQ(FreeFile(), 2);
    EXPECT_VB_ERROR(LineInput(1), Err::BadFileMode);
    EXPECT_VB_ERROR(PrintLine(2, "x"), Err::BadFileName);
    Close(1);
    Close(1);  // closing twice is harmless
    Open(path("x"), OpenMode::Input, 1);
    EXPECT_VB_ERROR(PrintLine(1, "x"), Err::BadFileMode);
}

TEST_F(FileSystem, FoldersAndDeletingFiles) {
    MkDir(path("备份"));
    EXPECT_VB_ERROR(MkDir(path("备份")), Err::PathFileAccess);  // already there
    EXPECT_VB_ERROR(MkDir(path("a\\b")), Err::PathNotFound);
    EXPECT_EQ(Dir(path("备份")), "");
    EXPECT_EQ(Dir(path("备份"), DirAttributes::Directory), "备份");
    Open(path("备份\\s.dat"), OpenMode::Output, 1);
    Close(1);
    EXPECT_EQ(Dir(path("备份\\s.dat")), "s.dat");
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
    EXPECT_EQ(GetAttr(path("备份\\")) & vbDirectory, vbDirectory);
    EXPECT_EQ(GetAttr(path("s.dat")), vbNormal);
    fs::permissions(root_ / "s.dat", fs::perms::owner_write, fs::perm_options::remove);
    EXPECT_EQ(GetAttr(path("s.dat")), vbReadOnly);
    EXPECT_VB_ERROR(GetAttr(path("gone")), Err::FileNotFound);
}

} // namespace
