#pragma once
// The one wrapping model of field texts, used for `LineCount` and for printing, so that what
// the add-in measures is what goes onto the paper. It is deliberately simple and exact:
// a half-width character (ASCII, the half-width forms) advances half the font size, every
// other character (CJK, full-width forms, "￥") the whole font size.

#include <string>
#include <utility>
#include <vector>

namespace host {

/// Blank space between a field's frame and its text, on the left and on the right (points).
inline constexpr double kFieldInnerMargin = 2.0;
/// Extra room on the left that a field's selection margin takes when it is on (points).
inline constexpr double kSelectionMarginWidth = 6.0;

/// How a text is broken into lines.
enum class WrapMode {
    SingleLine,   // one line whatever the text holds (a field that is not multi-line)
    BreaksOnly,   // new lines at explicit line breaks only (multi-line, word wrap off)
    Wrap,         // explicit line breaks, and wrapping at the width
};

/// Width of one character at a font size, in points.
double charAdvance(char32_t c, double fontSize);
/// Whether a character advances the full font size.
bool isFullWidth(char32_t c);
/// The ranges of code points that advance the full font size, first and last of each, in order.
std::vector<std::pair<char32_t, char32_t>> fullWidthRanges();
/// Width of a text on one line, in points.
double textWidth(const std::string& text, double fontSize);

/// Width left for the text in a field `controlWidth` points wide (never below 0).
double fieldTextWidth(double controlWidth, bool selectionMargin);

/// The lines a text is shown in: words of half-width characters move to the next line whole
/// when they fit on it, otherwise break anywhere; full-width characters break between any two;
/// "\n" and "\r\n" start a new line; a line holds at least one character. An empty text is one
/// empty line. Blanks where a line wraps stay at the end of the line they follow.
std::vector<std::string> layoutLines(const std::string& text, double fontSize, double width,
                                     WrapMode mode);
/// The number of lines `layoutLines` gives.
int lineCount(const std::string& text, double fontSize, double width, WrapMode mode);

} // namespace host
