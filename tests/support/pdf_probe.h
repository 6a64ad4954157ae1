#pragma once
// Reads a printout back as poppler's tools see it: the words with their boxes and the page sizes
// (pdftotext -bbox), and the number of images (pdfimages -list).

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

/// How many images the PDF holds.
inline int imageCount(const std::filesystem::path& pdf) {
    const std::string list = commandOutput("pdfimages -list " + quoted(pdf) + " 2>/dev/null");
    int lines = 0;
    for (char c : list)
        lines += c == '\n';
    return std::max(0, lines - 2); // a header line and a rule
}

} // namespace qxtest
