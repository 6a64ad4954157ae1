#pragma once
// The values the host takes for the members it keeps, in one table: each setter refuses what
// lies outside, and the document reader accepts exactly the same, so that whatever the host
// holds can be saved and opened again, and nothing it would refuse comes in through a file.

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/host/xl_constants.h"

namespace host {

/// A closed range of numbers; NaN lies in none.
struct NumberLimits {
    double min;
    double max;
    constexpr bool holds(double v) const { return v >= min && v <= max; }
};

/// A closed range of whole numbers.
struct WholeLimits {
    int64_t min;
    int64_t max;
    constexpr bool holds(int64_t v) const { return v >= min && v <= max; }
};

/// The fewest and most characters of a text.
struct TextLimits {
    std::size_t min;
    std::size_t max;
    constexpr bool holds(std::size_t characters) const { return characters >= min && characters <= max; }
};

namespace limits {

// The drawing layer, in points. Far beyond any sheet (256 columns of 255 characters are under
// 330,000 points), so that only nonsense is refused.
inline constexpr NumberLimits kShapePosition{-1e6, 1e6};
inline constexpr NumberLimits kShapeSize{0, 1e6};
/// `Shadow.Type`: 0 no shadow, then the host's numbered shadow styles.
inline constexpr WholeLimits kShadowType{0, 43};
inline constexpr NumberLimits kFillTransparency{0, 1};
inline constexpr TextLimits kShapeName{1, 255};
/// `AutoShapeType` of a new autoshape.
inline constexpr WholeLimits kAutoShapeType{1, 200};
inline constexpr TextLimits kOnAction{0, 255};
/// What an autoshape shows, as much as a cell holds.
inline constexpr TextLimits kShapeText{0, 32767};

// The forms text box on a sheet.
/// The most characters a field holds, however they came in: typing stops there, a paste is
/// cut there, and code that sets a longer text gets error 380.
inline constexpr TextLimits kFieldText{0, 1 << 20};
inline constexpr TextLimits kPasswordChar{0, 1};
inline constexpr WholeLimits kMaxLength{0, INT32_MAX};
inline constexpr NumberLimits kFontSize{1, 2048};
inline constexpr TextLimits kFontName{0, 255};

// Cells and sheets.
inline constexpr TextLimits kNumberFormat{0, 255};
/// Column widths in characters of the standard font.
inline constexpr NumberLimits kColumnWidth{0, 255};
/// Row heights in points.
inline constexpr NumberLimits kRowHeight{0, 409};
/// A print area in the host's absolute form ("$B$2:$K$30,$M$2:$N$9").
inline constexpr TextLimits kPrintArea{0, 255};
/// Page margins in points.
inline constexpr NumberLimits kMargin{0, 10000};
/// A page's zoom and a window's, in percent.
inline constexpr WholeLimits kPageZoom{10, 400};
inline constexpr NumberLimits kWindowZoom{10, 400};
inline constexpr WholeLimits kScrollRow{1, MaxRows};
inline constexpr WholeLimits kScrollColumn{1, MaxColumns};

// The workbook's window, in points.
inline constexpr NumberLimits kWindowPosition{-1e6, 1e6};
inline constexpr NumberLimits kWindowSize{0, 1e6};

/// Either side of a paper of the sheet's own, in millimetres.
inline constexpr NumberLimits kCustomPaperSide{10, 2000};

/// A sheet's name: 1 to 31 characters, none of `kSheetNameForbidden`, and no apostrophe at
/// either end.
inline constexpr TextLimits kSheetName{1, 31};
inline constexpr const char* kSheetNameForbidden = ":\\/?*[]";
/// What a defined name refers to, its "=" included.
inline constexpr TextLimits kRefersTo{1, 8192};

/// A code name (a sheet's, a module's): a letter first, then letters, digits or "_", at most
/// 31 bytes; letters of other scripts count as letters.
inline bool isCodeName(std::string_view name) {
    if (name.empty() || name.size() > 31 || std::isdigit(static_cast<unsigned char>(name[0])) || name[0] == '_')
        return false;
    for (unsigned char c : name)
        if (!(std::isalnum(c) || c == '_' || c >= 0x80)) return false;
    return true;
}

/// A colour index of cells: 1 to 56 of the palette, or none (interior) or automatic (font).
constexpr bool isColorIndex(int index) {
    return (index >= 1 && index <= 56) || index == ColorIndexNone || index == ColorIndexAutomatic;
}

/// The paper sizes the host knows (`xlPaperSize`): 1 to 41, and 256 for a user-defined size.
constexpr bool isPaperSize(int64_t code) { return (code >= 1 && code <= 41) || code == 256; }

} // namespace limits

} // namespace host
