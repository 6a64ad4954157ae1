/*
 * Tests reading a whole file under a size limit, and the wording of the errors when that fails.
 * The caller passes a phrase for the kind of content, which becomes part of the message.
 */
#include "platform/files/read_file.h"

#include <fstream>

#include <gtest/gtest.h>

#include "platform/files/file_error.h"
#include "support/temp_folder.h"

namespace files {
namespace {

// Returns the error text so that a test can compare it whole. A read that succeeds gives "not
// refused", which matches none of the expected messages.
std::string refusal(const std::filesystem::path& path, std::size_t limit, std::string_view what) {
    try {
        readWholeFile(path, limit, what);
    } catch (const FileError& e) {
        return e.what();
    }
    return "not refused";
}

TEST(ReadFile, ReadsUpToTheLimitAndRefusesMoreNamingFileAndLimit) {
    qxtest::TempFolder dir;
    std::ofstream(dir / "four.txt") << "four";
    // The limit is inclusive: four bytes pass with a limit of 4 and fail with 3.
    EXPECT_EQ(readWholeFile(dir / "four.txt", 4, "a script"), "four");
    EXPECT_EQ(refusal(dir / "four.txt", 3, "a script"),
              "cannot read " + (dir / "four.txt").string() + ": it is larger than the 3 bytes a script may have");
}

TEST(ReadFile, AnEndlessDeviceIsRefusedAtTheLimit) {
    // A device that never ends has no size to check beforehand, so the limit must stop the reading
    // itself. 1 << 20 bytes appears as "1 MB".
    EXPECT_EQ(refusal("/dev/zero", std::size_t{1} << 20, "a workbook document"),
              "cannot read /dev/zero: it is larger than the 1 MB a workbook document may have");
}

TEST(ReadFile, ErrorsNameTheFile) {
    qxtest::TempFolder dir;
    EXPECT_NE(refusal(dir / "missing.json", 100, "x").find("missing.json: No such file"), std::string::npos);
    // The length 3 is given so that the string keeps its NUL and the "b" after it.
    EXPECT_NE(refusal(std::string("a\0b", 3), 100, "x").find("NUL"), std::string::npos);
}

TEST(ReadFile, SizesReadAsAPersonReadsThem) {
    EXPECT_EQ(sizeText(std::size_t{64} << 20), "64 MB");
    EXPECT_EQ(sizeText(512 * 1024), "512 KB");
    // Not a whole number of 1024s, so it stays in bytes, while 512 * 1024 becomes 512 KB.
    EXPECT_EQ(sizeText(1000), "1000 bytes");
}

} // namespace
} // namespace files
