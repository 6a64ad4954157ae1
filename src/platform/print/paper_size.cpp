#include "platform/print/paper_size.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

#include "platform/host/page_setup.h"

namespace print {

namespace {

struct PaperRow {
    int code;
    PaperSize size;
    /// The paper's standard media name, which print systems take as the job's paper.
    const char* media;
};

// Millimetre sizes turned into points (× 72 / 25.4), rounded to a hundredth as drivers do.
// Ledger is tabloid paper lying on its side: the same sheet, fed the same way.
constexpr PaperRow kPapers[] = {
    {1, {612, 792}, "na_letter_8.5x11in"},              // Letter
    {2, {612, 792}, "na_letter_8.5x11in"},              // Letter small
    {3, {792, 1224}, "na_ledger_11x17in"},              // Tabloid
    {4, {1224, 792}, "na_ledger_11x17in"},              // Ledger
    {5, {612, 1008}, "na_legal_8.5x14in"},              // Legal
    {6, {396, 612}, "na_invoice_5.5x8.5in"},            // Statement
    {7, {522, 756}, "na_executive_7.25x10.5in"},        // Executive
    {8, {841.89, 1190.55}, "iso_a3_297x420mm"},         // A3
    {9, {595.28, 841.89}, "iso_a4_210x297mm"},          // A4
    {10, {595.28, 841.89}, "iso_a4_210x297mm"},         // A4 small
    {11, {419.53, 595.28}, "iso_a5_148x210mm"},         // A5
    {12, {728.50, 1031.81}, "jis_b4_257x364mm"},        // B4 (JIS)
    {13, {515.91, 728.50}, "jis_b5_182x257mm"},         // B5 (JIS)
    {14, {612, 936}, "na_foolscap_8.5x13in"},           // Folio
    {20, {297, 684}, "na_number-10_4.125x9.5in"},       // Envelope #10
    {27, {311.81, 623.62}, "iso_dl_110x220mm"},         // Envelope DL
    {28, {459.21, 649.13}, "iso_c5_162x229mm"},         // Envelope C5
};

const PaperRow& paperRow(int code) {
    const auto* row = std::find_if(std::begin(kPapers), std::end(kPapers),
                                   [code](const PaperRow& r) { return r.code == code; });
    return row == std::end(kPapers) ? paperRow(host::paper::A4) : *row;
}

bool ownPaper(const host::PageSetupState& setup) {
    return setup.PaperSize == host::paper::User && setup.CustomPaperSize.given();
}

/// Millimetres in points, to a hundredth as the table has them.
double points(double mm) { return std::round(mm * 72 / 25.4 * 100) / 100; }

/// Millimetres as a media name writes them: up to two decimals, no trailing zeros.
std::string millimetres(double mm) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", mm);
    std::string s = text;
    while (s.back() == '0')
        s.pop_back();
    if (s.back() == '.')
        s.pop_back();
    return s;
}

} // namespace

PaperSize paperSize(int code) { return paperRow(code).size; }

PaperSize paperSize(const host::PageSetupState& setup) {
    if (ownPaper(setup))
        return {points(setup.CustomPaperSize.width), points(setup.CustomPaperSize.height)};
    return paperSize(setup.PaperSize);
}

PaperSize pageSize(const host::PageSetupState& setup) {
    PaperSize p = paperSize(setup);
    if (setup.Orientation == host::Orientation::Landscape)
        std::swap(p.width, p.height);
    return p;
}

std::string mediaName(const host::PageSetupState& setup) {
    if (ownPaper(setup))
        return "custom_voucher_" + millimetres(setup.CustomPaperSize.width) + "x" +
               millimetres(setup.CustomPaperSize.height) + "mm";
    return paperRow(setup.PaperSize).media;
}

} // namespace print
