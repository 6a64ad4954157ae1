/*
 * Tests a writer that puts new content in place in one step, so that a reader sees the old file or
 * the whole new one. Content goes to a temporary beside the target and takes the target's name on
 * commit; writeFileAtomically does this in one call, while AtomicFile lets the caller write in
 * parts. The tests cover modes, ownership, symbolic links, devices and failures, and after most of
 * them list the folder to show that no temporary stayed. They change real process state such as
 * the umask, file size limits and folder permissions, and must restore it or do so in a child
 * process.
 */
#include "platform/files/atomic_file.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/files/file_error.h"
#include "support/file_size_limit.h"
#include "support/file_text.h"
#include "support/temp_folder.h"

namespace files {
namespace {

using qxtest::fileText;
using qxtest::TempFolder;

// Gives the permission bits alone, without the file type. stat follows symbolic links, so for a
// link this is the mode of its target. If stat fails the test is marked failed and 0 comes back.
mode_t modeOf(const std::filesystem::path& p) {
    struct stat st {};
    EXPECT_EQ(::stat(p.c_str(), &st), 0);
    return st.st_mode & 0777;
}

// Sorted because directory iteration has no fixed order. Names starting with a dot are included,
// so a leftover temporary shows up in the comparisons.
std::vector<std::string> entries(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

/// The id of a process that has ended.
pid_t endedProcess() {
    // The child leaves through _exit, so it runs none of the test program's exit handlers. Waiting
    // for it matters: until it is reaped, its id would still belong to a zombie process.
    pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

TEST(AtomicFile, WritesReplacesAndLeavesNoTemporaryBehind) {
    TempFolder dir;
    auto file = dir / "book.json";
    writeFileAtomically(file, "first", FileAccess::Shared);
    writeFileAtomically(file, "second", FileAccess::Shared);
    EXPECT_EQ(fileText(file), "second");
    // The whole folder is compared, so a temporary left by either write would fail this.
    EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"book.json"});
}

TEST(AtomicFile, OwnerOnlyFilesAreBornPrivate) {
    TempFolder dir;
    // The umask belongs to the whole process, so it is put back before the checks below.
    mode_t old = ::umask(0);  // even a permissive umask gives no one else access
    auto file = dir / "settings.json";
    writeFileAtomically(file, "x", FileAccess::OwnerOnly);
    writeFileAtomically(dir / "new.json", "x", FileAccess::Shared);
    ::umask(old);
    EXPECT_EQ(modeOf(file), 0600u);
    EXPECT_EQ(modeOf(dir / "new.json"), 0666u) << "a new shared file gets what the umask allows";
}

TEST(AtomicFile, AReplacedFileKeepsItsMode) {
    TempFolder dir;
    // The file name uses the mode in decimal, for example 0600 gives book-384.json, so each mode
    // starts with a file of its own.
    for (mode_t mode : {0600, 0640, 0664}) {
        auto file = dir / ("book-" + std::to_string(mode) + ".json");
        writeFileAtomically(file, "first", FileAccess::Shared);
        ::chmod(file.c_str(), mode);
        // The mode was changed after the first write. Replacing puts a new file under the name, so
        // the old mode survives only if the writer carries it over.
        writeFileAtomically(file, "second", FileAccess::Shared);
        EXPECT_EQ(modeOf(file), mode);
        EXPECT_EQ(fileText(file), "second");
    }
    auto secret = dir / "settings.json";
    writeFileAtomically(secret, "x", FileAccess::OwnerOnly);
    ::chmod(secret.c_str(), 0644);
    // OwnerOnly overrides the rule of keeping the mode: the file was opened up to 0644 and must
    // come back as 0600.
    writeFileAtomically(secret, "y", FileAccess::OwnerOnly);
    EXPECT_EQ(modeOf(secret), 0600u) << "a file of secrets is made private again";
}

TEST(AtomicFile, AReplacedFileKeepsItsOwnerWhereTheProcessMaySetIt) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
    TempFolder dir;
    auto file = dir / "book.json";
    writeFileAtomically(file, "first", FileAccess::Shared);
    // Plain numeric ids, which need no matching account on the machine. They differ from root's,
    // so a replacement that kept the writer's own ids would be noticed.
    ASSERT_EQ(::chown(file.c_str(), 4321, 4322), 0);
    writeFileAtomically(file, "second", FileAccess::Shared);
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 4321u);
    EXPECT_EQ(st.st_gid, 4322u);
}

TEST(AtomicFile, WritesThroughSymbolicLinksToTheFileTheyPointAt) {
    TempFolder dir;
    std::filesystem::create_directory(dir / "real");
    auto real = dir / "real" / "book.json";
    writeFileAtomically(real, "first", FileAccess::Shared);
    // A relative target is resolved from the folder holding the link, not from the current folder.
    // The next link points at this one, so writing to chained.json takes two steps to reach
    // real/book.json.
    std::filesystem::create_symlink("real/book.json", dir / "relative.json");
    std::filesystem::create_symlink(dir / "relative.json", dir / "chained.json");
    // The target does not exist yet; writing through the link must create it and not put a file in
    // the link's place.
    std::filesystem::create_symlink(dir / "real" / "new.json", dir / "dangling.json");

    writeFileAtomically(dir / "chained.json", "second", FileAccess::Shared);
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "chained.json"));
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "relative.json"));
    EXPECT_EQ(fileText(real), "second");
    writeFileAtomically(dir / "dangling.json", "made", FileAccess::Shared);
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "dangling.json"));
    EXPECT_EQ(fileText(dir / "real" / "new.json"), "made");
    // Listing the target's folder shows that no temporary stayed there, where the links lead.
    EXPECT_EQ(entries(dir / "real"), (std::vector<std::string>{"book.json", "new.json"}));
}

TEST(AtomicFile, ALoopOfLinksIsAnError) {
    TempFolder dir;
    // Each link points at the other, so following them never reaches a file.
    std::filesystem::create_symlink(dir / "b", dir / "a");
    std::filesystem::create_symlink(dir / "a", dir / "b");
    EXPECT_THROW(writeFileAtomically(dir / "a", "x", FileAccess::Shared), FileError);
}

TEST(AtomicFile, TheNextWriteOfATargetRemovesTemporariesOfWritersThatEnded) {
    TempFolder dir;
    auto file = dir / "book.json";
    writeFileAtomically(file, "first", FileAccess::Shared);
    // The temporaries here are named after the target, the writer's process id and ten characters.
    // The id of an ended process marks a leftover, while the parent of this test stands for a
    // writer still running.
    const std::string ended = std::to_string(endedProcess());
    const std::string running = std::to_string(::getppid());
    const std::vector<std::string> kept = {
        ".book.json." + running + "-abcdefghij.tmp",    // a writer that may still be at work
        ".other.json." + ended + "-abcdefghij.tmp",     // another target's
        ".book.json." + ended + "-notours.tmp",         // not a name this writer makes
        "book.json." + ended + "-abcdefghij.tmp",
        ".book.json.klmnopqrst.tmp",                    // an old name, but its save may be at work
    };
    for (const std::string& name : kept) std::ofstream(dir / name) << "x";
    // Two leftovers of the same ended process, to show that the sweep takes every match and does
    // not stop at the first.
    std::ofstream(dir / (".book.json." + ended + "-0123456789.tmp")) << "half a save";
    std::ofstream(dir / (".book.json." + ended + "-zzzzzzzzzz.tmp")) << "another";
    // Named as temporaries were before they carried their writer: stale once an hour old.
    std::ofstream(dir / ".book.json.abcdefghij.tmp") << "from an earlier version";
    // Uses the file clock because last_write_time expects its time points, and two hours is
    // clearly past the one-hour mark.
    const auto twoHoursAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(2);
    std::filesystem::last_write_time(dir / ".book.json.abcdefghij.tmp", twoHoursAgo);
    // The loop above already made this file; it is written again so that its age is next to
    // nothing when the sweep looks at it.
    std::ofstream(dir / ".book.json.klmnopqrst.tmp") << "written just now";

    writeFileAtomically(file, "second", FileAccess::Shared);
    // What must remain is the kept names plus the target. The three stale files, two with an ended
    // id and one by age, must be gone.
    std::vector<std::string> expected = kept;
    expected.push_back("book.json");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(entries(dir.path()), expected);
}

TEST(AtomicFile, AWriteErrorLeavesThePreviousFileIntact) {
    TempFolder dir;
    auto file = dir / "book.json";
    writeFileAtomically(file, "previous", FileAccess::Shared);
    {
        // The object holding the limit has a block of its own, so it is gone before the checks.
        // The 4096 characters are far beyond 16 bytes, so the write fails partway.
        qxtest::FileSizeLimit limit(16);
        EXPECT_THROW(writeFileAtomically(file, std::string(4096, 'x'), FileAccess::Shared), FileError);
    }
    EXPECT_EQ(fileText(file), "previous");
    EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"book.json"});
}

// A process starts with SIGXFSZ stopping it; the writer turns the limit into an error.
TEST(AtomicFile, AWriteStoppedByTheFileSizeLimitIsReportedAndLeavesNoTemporary) {
    TempFolder dir;
    auto file = dir / "book.json";
    writeFileAtomically(file, "previous", FileAccess::Shared);
    // Runs in a child because the limit and the signal setting apply to a whole process, and an
    // ordinary process cannot raise a hard limit again once it has lowered it.
    pid_t child = ::fork();
    if (child == 0) {
        // The default action ends the process. Setting it here undoes any handling inherited from
        // the parent, so the child survives only if the writer itself deals with the signal.
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit limit{64, 64};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // The exit code carries the outcome to the parent: 0 for a FileError with the expected
        // text, 2 for one with another text, 3 if the write reported nothing.
        try {
            writeFileAtomically(file, std::string(4096, 'x'), FileAccess::Shared);
        } catch (const FileError& e) {
            ::_exit(std::string(e.what()).find("File too large") != std::string::npos ? 0 : 2);
        }
        ::_exit(3);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // Checked first because an exit status means something only when the child ended normally and
    // not by a signal.
    ASSERT_TRUE(WIFEXITED(status)) << "stopped by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(fileText(file), "previous");
    EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"book.json"});
}

TEST(AtomicFile, KeepLeavesAnExistingFileAlone) {
    TempFolder dir;
    auto file = dir / "settings.json";
    // With Keep the result tells whether the file was written: true when the name was free, false
    // when a file was already there.
    EXPECT_TRUE(writeFileAtomically(file, "mine", FileAccess::OwnerOnly, ExistingFile::Keep));
    EXPECT_FALSE(writeFileAtomically(file, "theirs", FileAccess::OwnerOnly, ExistingFile::Keep));
    EXPECT_EQ(fileText(file), "mine");
    EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"settings.json"});
}

TEST(AtomicFile, ContentWrittenInPartsAppearsOnlyWhenCommitted) {
    TempFolder dir;
    auto file = dir / "transcript.txt";
    writeFileAtomically(file, "last run", FileAccess::Shared);
    {
        // While this object is open its parts are not visible under the target's name; commit puts
        // them there together.
        AtomicFile out(file, FileAccess::Shared);
        out.write("one\n");
        out.write("two\n");
        EXPECT_EQ(fileText(file), "last run");
        EXPECT_TRUE(out.commit());
    }
    EXPECT_EQ(fileText(file), "one\ntwo\n");
    {
        // Goes out of scope without a commit, so its text is dropped and its temporary removed.
        AtomicFile abandoned(file, FileAccess::Shared);
        abandoned.write("three\n");
    }
    EXPECT_EQ(fileText(file), "one\ntwo\n");
    EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"transcript.txt"});
}

TEST(AtomicFile, ANameWithANulCharacterIsRefused) {
    TempFolder dir;
    // The NUL is appended as a separate string because a literal would end at it. System calls
    // would also stop there and use plain book.json, a different file from the one named.
    const std::string name = (dir / "book.json").string() + std::string(1, '\0') + ".bak";
    try {
        writeFileAtomically(name, "x", FileAccess::Shared);
        FAIL() << "not refused";
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find("NUL"), std::string::npos) << e.what();
        // The message shows the NUL as a backslash and a zero, so the full name stays readable.
        EXPECT_NE(std::string(e.what()).find("book.json\\0.bak"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(entries(dir.path()).empty()) << "nothing is written under the shorter name";
}

TEST(AtomicFile, AnUnwritableFolderLeavesThePreviousFileIntact) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not stop root";
    TempFolder dir;
    auto file = dir / "book.json";
    writeFileAtomically(file, "previous", FileAccess::Shared);
    // Without write permission on the folder no temporary can be made, even though book.json
    // itself is still writable.
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EXPECT_THROW(writeFileAtomically(file, "next", FileAccess::Shared), FileError);
    // Given back before the checks, and so that the folder can be emptied when the test ends.
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_all);
    EXPECT_EQ(fileText(file), "previous");
}

TEST(AtomicFile, ErrorsNameTheFile) {
    TempFolder dir;
    try {
        writeFileAtomically(dir / "no" / "such" / "folder.json", "x", FileAccess::Shared);
        FAIL();
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find("folder.json"), std::string::npos) << e.what();
    }
}

TEST(AtomicFile, ADeviceIsWrittenAsItIsNeverReplaced) {
    // Moving a finished temporary over a device would turn it into an ordinary file, so devices
    // are written directly. The stat below confirms that it is still a character device.
    writeFileAtomically("/dev/null", "gone", FileAccess::Shared);
    struct stat st {};
    ASSERT_EQ(::stat("/dev/null", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
    // This device fails every write for lack of space. The error must come from write itself, not
    // wait for a commit.
    AtomicFile full("/dev/full", FileAccess::Shared);
    EXPECT_THROW(full.write("x"), FileError);
}

TEST(MakeFolders, MakesTheMissingFoldersWithTheModeAndLeavesOthersAlone) {
    TempFolder dir;
    // Its mode is set explicitly below, since creation is subject to the umask. makeFolders must
    // leave this existing folder at 0755 and give 0700 to the two it makes.
    std::filesystem::create_directory(dir / "open");
    ::chmod((dir / "open").c_str(), 0755);
    makeFolders(dir / "open" / "a" / "b", 0700);
    EXPECT_EQ(modeOf(dir / "open"), 0755u);
    EXPECT_EQ(modeOf(dir / "open" / "a"), 0700u);
    EXPECT_EQ(modeOf(dir / "open" / "a" / "b"), 0700u);
}

} // namespace
} // namespace files
