#include "user/transcript.h"

#include <sstream>

#include <gtest/gtest.h>

#include "platform/files/atomic_file.h"
#include "support/file_text.h"
#include "support/temp_folder.h"

namespace {

TEST(Transcript, AnEntryThatCannotBeWrittenIsAnErrorAndSoIsEveryOneAfterIt) {
    std::ostringstream out;
    user::Transcript transcript(out);
    transcript.write("first");
    out.setstate(std::ios::badbit);  // what a full disk does to standard output
    EXPECT_THROW(transcript.write("second"), user::TranscriptError);
    EXPECT_TRUE(transcript.failed());
    out.clear();
    EXPECT_THROW(transcript.write("third"), user::TranscriptError) << "a record with a hole is no record";
    EXPECT_EQ(out.str(), "first\n");
}

TEST(Transcript, AFileTranscriptAppearsWhenCommittedAndAFullDiskIsAnError) {
    qxtest::TempFolder dir;
    const auto path = dir / "transcript.txt";
    {
        files::AtomicFile file(path, files::FileAccess::Shared);
        user::Transcript transcript(file);
        transcript.write("message box \"x\"");
        transcript.write("  answer OK (line 2)");
        EXPECT_FALSE(std::filesystem::exists(path));
        file.commit();
    }
    EXPECT_EQ(qxtest::fileText(path), "message box \"x\"\n  answer OK (line 2)\n");

    files::AtomicFile full("/dev/full", files::FileAccess::Shared);
    user::Transcript lost(full);
    try {
        lost.write("entry");
        FAIL() << "not reported";
    } catch (const user::TranscriptError& e) {
        EXPECT_NE(std::string(e.what()).find("No space left on device"), std::string::npos) << e.what();
    }
}

} // namespace
