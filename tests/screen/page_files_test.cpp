/*
 * Checks what pageFile finds under a name and how UploadFolder names, guards and removes the files
 * it keeps. An unknown name gives an empty result, and an upload's own name decides nothing but
 * the extension of the numbered file.
 */
#include "screen/page_files.h"

#include <gtest/gtest.h>

#include "screen/upload_folder.h"

namespace screen {
namespace {

TEST(PageFiles, ThePageItsScriptAndStyleAreBuiltInAndNothingElse) {
    struct Case {
        const char* name;
        const char* mime;
    };
    for (const Case& c : {Case{"index.html", "text/html"}, Case{"screen.js", "text/javascript"}, Case{"screen.css", "text/css"}}) {
        const auto file = pageFile(c.name);
        ASSERT_TRUE(file) << c.name;
        EXPECT_FALSE(file->content.empty()) << c.name;
        EXPECT_TRUE(file->mimeType.starts_with(c.mime)) << c.name;
    }
    // Names are matched exactly: a path to a built-in file or another letter case finds nothing.
    for (const char* other : {"", "../CMakeLists.txt", "page/index.html", "secret.js", "INDEX.HTML"}) EXPECT_FALSE(pageFile(other)) << other;
    // The page reaches nothing outside the session's own address.
    EXPECT_EQ(pageFile("index.html")->content.find("http"), std::string_view::npos);
    EXPECT_EQ(pageFile("screen.css")->content.find("http"), std::string_view::npos);
}

TEST(UploadFolder, KeepsOnlyAPlainExtensionOfTheOfferedName) {
    struct Case {
        const char* offered;
        const char* kept;
    };
    // The extension is lowered, and dropped whole when it does not fit: x.p/ng yields nothing, not
    // .p.
    for (const Case& c : {Case{"凭证.JPG", ".jpg"}, Case{"a.png", ".png"}, Case{"noext", ""}, Case{"../../etc/passwd", ""},
                          Case{"x.p/ng", ""}, Case{"x.", ""}, Case{"x.toolongextension", ""}, Case{"x.j$g", ""}})
        EXPECT_EQ(UploadFolder::keptExtension(c.offered), c.kept) << c.offered;
}

TEST(UploadFolder, FilesGoIntoAPrivateFolderThatGoesAwayWithTheSession) {
    // Declared outside the block, so that the path outlives the folder object and can be looked up
    // after its destructor ran.
    std::filesystem::path kept;
    {
        UploadFolder uploads;
        kept = uploads.keep("../../x.png", "PNG bytes");
        EXPECT_EQ(kept.filename(), "upload-1.png");
        const auto folder = std::filesystem::status(kept.parent_path()).permissions();
        EXPECT_EQ(folder & std::filesystem::perms::all, std::filesystem::perms::owner_all);
        EXPECT_EQ(uploads.keep("y.png", "more").filename(), "upload-2.png");
    }
    EXPECT_FALSE(std::filesystem::exists(kept.parent_path()));
}

} // namespace
} // namespace screen
