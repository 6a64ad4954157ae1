#pragma once
// Reads a printout back as poppler's tools see it: the words with their boxes and the page sizes
// (pdftotext -bbox), the number of images (pdfimages -list), and a page's pixels (pdftoppm).

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

namespace qxtest {

struct PdfWord {
    std::string text;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

struct PdfPage {
    double width = 0, height = 0;
    std::vector<PdfWord> words;
};

/// The standard output of a command; throws when it cannot be run or fails.
inline std::string commandOutput(const std::string& command) {
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        throw std::runtime_error("cannot run: " + command);
    std::string out;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        out.append(buffer, n);
    if (::pclose(pipe) != 0)
        throw std::runtime_error("failed: " + command);
    return out;
}

inline std::string quoted(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

/// Every page of the PDF with its words, as pdftotext reads them back.
inline std::vector<PdfPage> readPdf(const std::filesystem::path& pdf) {
    const std::string html = commandOutput("pdftotext -bbox " + quoted(pdf) + " - 2>/dev/null");
    std::vector<PdfPage> pages;
    static const std::regex page(R"re(<page width="([0-9.]+)" height="([0-9.]+)">)re");
    static const std::regex word(
        R"re(<word xMin="([0-9.-]+)" yMin="([0-9.-]+)" xMax="([0-9.-]+)" yMax="([0-9.-]+)">([^<]*)</word>)re");
    static const std::regex either(R"re(<page [^>]*>|<word [^>]*>[^<]*</word>)re");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), either); it != std::sregex_iterator(); ++it) {
        const std::string piece = it->str();
        std::smatch m;
        if (std::regex_match(piece, m, page))
            pages.push_back({std::stod(m[1]), std::stod(m[2]), {}});
        else if (std::regex_match(piece, m, word) && !pages.empty())
            pages.back().words.push_back({m[5], std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4])});
    }
    return pages;
}

/// The words of all pages as one text, separated by blanks.
inline std::string allWords(const std::vector<PdfPage>& pages) {
    std::string text;
    for (const PdfPage& p : pages)
        for (const PdfWord& w : p.words)
            text += (text.empty() ? "" : " ") + w.text;
    return text;
}

/// The first word of the page that reads `text`; throws when there is none.
inline PdfWord wordOf(const PdfPage& page, const std::string& text) {
    for (const PdfWord& w : page.words)
        if (w.text == text)
            return w;
    throw std::runtime_error("no word \"" + text + "\" on the page");
}

/// One page drawn in grey at 72 dots an inch, so that a pixel is a point of the paper.
struct PageRaster {
    int width = 0, height = 0;
    std::string pixels;  // one byte a pixel, 0 black to 255 white, row by row
    /// Whether anything darker than light grey lies in the box of points [x0, x1) × [y0, y1).
    bool inked(int x0, int y0, int x1, int y1) const {
        for (int y = std::max(0, y0); y < std::min(height, y1); ++y)
            for (int x = std::max(0, x0); x < std::min(width, x1); ++x)
                if (static_cast<unsigned char>(pixels[static_cast<size_t>(y) * width + x]) < 200) return true;
        return false;
    }
};

/// Page `page` (from 1) of the PDF as poppler draws it.
inline PageRaster rasterPage(const std::filesystem::path& pdf, int page) {
    const std::string n = std::to_string(page);
    const std::string pgm =
        commandOutput("pdftoppm -gray -r 72 -f " + n + " -l " + n + " -singlefile " + quoted(pdf) + " 2>/dev/null");
    // "P5\n<width> <height>\n255\n" and the pixels.
    PageRaster r;
    int maxValue = 0, used = 0;
    if (std::sscanf(pgm.c_str(), "P5 %d %d %d%n", &r.width, &r.height, &maxValue, &used) != 3 || maxValue != 255)
        throw std::runtime_error("pdftoppm gave no grey page");
    r.pixels = pgm.substr(static_cast<size_t>(used) + 1);
    if (r.pixels.size() != static_cast<size_t>(r.width) * r.height) throw std::runtime_error("pdftoppm gave a short page");
    return r;
}

/// How many images the PDF holds.
inline int imageCount(const std::filesystem::path& pdf) {
    const std::string list = commandOutput("pdfimages -list " + quoted(pdf) + " 2>/dev/null");
    int lines = 0;
    for (char c : list)
        lines += c == '\n';
    return std::max(0, lines - 2); // a header line and a rule
}

} // namespace qxtest
