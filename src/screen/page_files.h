#pragma once
// The page's own files (HTML, CSS, JavaScript), built into the program from src/screen/page.

#include <optional>
#include <string_view>

namespace screen {

struct PageFile {
    std::string_view content;
    std::string_view mimeType;
};

/// The file of that name ("index.html", "screen.js"); nothing for any other name.
std::optional<PageFile> pageFile(std::string_view name);

} // namespace screen
