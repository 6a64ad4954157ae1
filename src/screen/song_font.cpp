/*
 * Asks fontconfig for the printouts' font family and returns its file only if the match really is
 * that family, releasing each pattern on the way.
 */
#include "screen/song_font.h"

#include <fontconfig/fontconfig.h>

#include <string_view>

#include "platform/print/text_painter.h"

namespace screen {

std::optional<std::filesystem::path> songFontFile() {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(print::kSongFontFamily));
    if (!pattern) return std::nullopt;
    // FcFontMatch expects a pattern that has been through both of these substitutions.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return std::nullopt;
    std::optional<std::filesystem::path> file;
    FcChar8* family = nullptr;
    FcChar8* path = nullptr;
    // fontconfig falls back to any face; only the printouts' own family will do.
    if (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
        std::string_view(reinterpret_cast<const char*>(family)) == print::kSongFontFamily &&
        FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch)
        file = std::filesystem::path(reinterpret_cast<const char*>(path));
    // family and path point into match, so the path is copied into file before match is destroyed.
    FcPatternDestroy(match);
    return file;
}

} // namespace screen
