#include "platform/host/text_layout.h"

#include <algorithm>

#include "platform/vb/utf8.h"

namespace host {

namespace {

struct Range32 {
    char32_t first, last;
};

// East Asian wide and full-width blocks; everything else counts half width.
constexpr Range32 kFullWidth[] = {
    {0x1100, 0x115F},   // Hangul initial consonants
    {0x2E80, 0x303E},   // CJK radicals, ideographic description, CJK symbols and punctuation
    {0x3041, 0x33FF},   // kana, bopomofo, Hangul compatibility, CJK compatibility
    {0x3400, 0x4DBF},   // CJK extension A
    {0x4E00, 0x9FFF},   // CJK unified ideographs
    {0xA000, 0xA4CF},   // Yi
    {0xAC00, 0xD7A3},   // Hangul syllables
    {0xF900, 0xFAFF},   // CJK compatibility ideographs
    {0xFE30, 0xFE4F},   // CJK compatibility forms
    {0xFF00, 0xFF60},   // full-width forms
    {0xFFE0, 0xFFE6},   // full-width signs ("￥")
    {0x20000, 0x3FFFD}, // CJK extensions B and later
};

bool isBlank(char32_t c) { return c == U' ' || c == U'\t'; }

/// A piece of a line that wraps as a whole: a word of half-width characters, one blank, or
/// one full-width character.
struct Token {
    std::u32string text;
    double width = 0;
    bool blank = false;
};

std::vector<Token> tokenize(const std::u32string& line, double fontSize) {
    std::vector<Token> tokens;
    for (char32_t c : line) {
        const double w = charAdvance(c, fontSize);
        const bool word = !isBlank(c) && !isFullWidth(c);
        if (word && !tokens.empty() && !tokens.back().blank && !isFullWidth(tokens.back().text.back())) {
            tokens.back().text += c;
            tokens.back().width += w;
        } else {
            tokens.push_back(Token{std::u32string(1, c), w, isBlank(c)});
        }
    }
    return tokens;
}

/// Wraps one line without explicit breaks into `out`.
void wrapLine(const std::u32string& line, double fontSize, double width,
              std::vector<std::u32string>& out) {
    std::u32string current;
    double used = 0;
    auto flush = [&] {
        out.push_back(current);
        current.clear();
        used = 0;
    };
    for (const Token& t : tokenize(line, fontSize)) {
        if (used + t.width <= width) {
            current += t.text;
            used += t.width;
        } else if (t.blank) {
            // A blank where the line is full hangs at its end and starts no line of its own.
            const bool wasEmpty = current.empty();
            current += t.text;
            if (!wasEmpty)
                flush();
        } else if (t.width <= width) {
            flush();
            current = t.text;
            used = t.width;
        } else {
            // Longer than a whole line: break anywhere, at least one character a line.
            for (char32_t c : t.text) {
                const double w = charAdvance(c, fontSize);
                if (!current.empty() && used + w > width)
                    flush();
                current += c;
                used += w;
            }
        }
    }
    out.push_back(current);
}

} // namespace

bool isFullWidth(char32_t c) {
    return std::any_of(std::begin(kFullWidth), std::end(kFullWidth),
                       [c](const Range32& r) { return c >= r.first && c <= r.last; });
}

std::vector<std::pair<char32_t, char32_t>> fullWidthRanges() {
    std::vector<std::pair<char32_t, char32_t>> ranges;
    for (const Range32& r : kFullWidth) ranges.emplace_back(r.first, r.last);
    return ranges;
}

double charAdvance(char32_t c, double fontSize) {
    return isFullWidth(c) ? fontSize : 0.5 * fontSize;
}

double textWidth(const std::string& text, double fontSize) {
    double w = 0;
    for (char32_t c : vb::toCodePoints(text))
        w += charAdvance(c, fontSize);
    return w;
}

double fieldTextWidth(double controlWidth, bool selectionMargin) {
    const double w = controlWidth - 2 * kFieldInnerMargin - (selectionMargin ? kSelectionMarginWidth : 0);
    return std::max(0.0, w);
}

std::vector<std::string> layoutLines(const std::string& text, double fontSize, double width,
                                     WrapMode mode) {
    if (mode == WrapMode::SingleLine)
        return {text};
    // Split at explicit breaks first: "\r\n", "\n" and a lone "\r" each end a line.
    std::vector<std::u32string> paragraphs(1);
    const std::u32string cps = vb::toCodePoints(text);
    for (size_t i = 0; i < cps.size(); ++i) {
        if (cps[i] == U'\r' || cps[i] == U'\n') {
            if (cps[i] == U'\r' && i + 1 < cps.size() && cps[i + 1] == U'\n')
                ++i;
            paragraphs.emplace_back();
        } else {
            paragraphs.back() += cps[i];
        }
    }
    std::vector<std::u32string> lines;
    for (const auto& p : paragraphs) {
        if (mode == WrapMode::BreaksOnly)
            lines.push_back(p);
        else
            wrapLine(p, fontSize, width, lines);
    }
    std::vector<std::string> result;
    result.reserve(lines.size());
    for (const auto& l : lines)
        result.push_back(vb::fromCodePoints(l));
    return result;
}

int lineCount(const std::string& text, double fontSize, double width, WrapMode mode) {
    return static_cast<int>(layoutLines(text, fontSize, width, mode).size());
}

} // namespace host
