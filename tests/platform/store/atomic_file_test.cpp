/*
 * Checks that writeFileAtomically either replaces a file whole or leaves the old one as it was,
 * with readWholeFile reading the result back. Each test works in a temporary folder of its own,
 * and counting its entries shows whether a helper file was left behind.
 */
#include "platform/store/atomic_file.h"

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/store/store_error.h"
#include "support/file_size_limit.h"
#include "support/temp_folder.h"

namespace store {
namespace {

using qxtest::TempFolder;

// Keeps only the permission bits, dropping the file type that st_mode also carries.
mode_t modeOf(const std::filesystem::path& p) {
    struct stat st {};
    EXPECT_EQ(::stat(p.c_str(), &st), 0);
    return st.st_mode & 0777;
}

std::size_t entries(const std::filesystem::path& folder) {
    std::size_t n = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(folder)) ++n;
    return n;
}

TEST(AtomicFile, WritesReplacesAndLeavesNoTemporaryBehind) {
    TempFolder dir;
    auto file = dir / "book.json";
    writeFileAtomically(file, "first", FileAccess::Shared);
    writeFileAtomically(file, "second", FileAccess::Shared);
    EXPECT_EQ(readWholeFile(file), "second");
    EXPECT_EQ(entries(dir.path()), 1u);
}

TEST(AtomicFile, OwnerOnlyFilesAreBornPrivate) {
    TempFolder dir;
    mode_t old = ::umask(0);  // even a permissive umask gives no one else access
    auto file = dir / "settings.json";
    writeFileAtomically(file, "x", FileAccess::OwnerOnly);
    ::umask(old);
    EXPECT_EQ(modeOf(file), 0600u);
}

TEST(AtomicFile, KeepLeavesAnExistingFileAlone) {
    TempFolder dir;
    auto file = dir / "settings.json";
    // The result tells whether the file was written: true for a new one, false when Keep found one
    // there.
    EXPECT_TRUE(writeFileAtomically(file, "mine", FileAccess::OwnerOnly, ExistingFile::Keep));
    EXPECT_FALSE(writeFileAtomically(file, "theirs", FileAccess::OwnerOnly, ExistingFile::Keep));
    EXPECT_EQ(readWholeFile(file), "mine");
    EXPECT_EQ(entries(dir.path()), 1u);
}

TEST(AtomicFile, AWriteErrorLeavesThePreviousFileIntact) {
    TempFolder dir;
    auto file = dir / "book.json";
    writeFileAtomically(file, "previous", FileAccess::Shared);
    {
        // The 4096 bytes run past the 16 allowed, so the write fails partway. The block ends the
        // limit before the checks.
        qxtest::FileSizeLimit limit(16);
        EXPECT_THROW(writeFileAtomically(file, std::string(4096, 'x'), FileAccess::Shared), StoreError);
    }
    EXPECT_EQ(readWholeFile(file), "previous");
    EXPECT_EQ(entries(dir.path()), 1u);
}

TEST(AtomicFile, AnUnwritableFolderLeavesThePreviousFileIntact) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not stop root";
    TempFolder dir;
    auto file = dir / "book.json";
    writeFileAtomically(file, "previous", FileAccess::Shared);
    // Without write permission on the folder no new entry can be made in it, although book.json
    // itself stays writable.
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EXPECT_THROW(writeFileAtomically(file, "next", FileAccess::Shared), StoreError);
    // Given back so that the folder can be cleared; EXPECT_THROW, unlike ASSERT_THROW, lets the
    // test reach this line after a failure.
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_all);
    EXPECT_EQ(readWholeFile(file), "previous");
}

TEST(AtomicFile, ErrorsNameTheFile) {
    TempFolder dir;
    try {
        readWholeFile(dir / "missing.json");
        FAIL();
    } catch (const StoreError& e) {
        EXPECT_NE(std::string(e.what()).find("missing.json"), std::string::npos);
    }
    EXPECT_THROW(writeFileAtomically(dir / "no" / "such" / "folder.json", "x", FileAccess::Shared), StoreError);
}

} // namespace
} // namespace store
