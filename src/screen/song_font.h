#pragma once
// The Song-style CJK font file the printouts draw with, found the way the printouts find it
// (fontconfig, by the family name), so the page can show the same face.

#include <filesystem>
#include <optional>

namespace screen {

/// The file of the printouts' face; nothing when fontconfig knows no such family.
std::optional<std::filesystem::path> songFontFile();

} // namespace screen
