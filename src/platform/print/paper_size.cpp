#include "platform/print/paper_size.h"

#include <algorithm>
#include <iterator>

namespace print {

namespace {

struct PaperRow {
    int code;
    PaperSize size;
};

// Millimetre sizes turned into points (× 72 / 25.4), rounded to a hundredth as drivers do.
constexpr PaperRow kPapers[] = {
    {1, {612, 792}},           // Letter
    {2, {612, 792}},           // Letter small
    {3, {792, 1224}},          // Tabloid
    {4, {1224, 792}},          // Ledger
    {5, {612, 1008}},          // Legal
    {6, {396, 612}},           // Statement
    {7, {522, 756}},           // Executive
    {8, {841.89, 1190.55}},    // A3
    {9, {595.28, 841.89}},     // A4
    {10, {595.28, 841.89}},    // A4 small
    {11, {419.53, 595.28}},    // A5
    {12, {728.50, 1031.81}},   // B4 (JIS)
    {13, {515.91, 728.50}},    // B5 (JIS)
    {14, {612, 936}},          // Folio
    {20, {297, 684}},          // Envelope #10
    {27, {311.81, 623.62}},    // Envelope DL
    {28, {459.21, 649.13}},    // Envelope C5
};

} // namespace

PaperSize paperSize(int code) {
    const auto* row = std::find_if(std::begin(kPapers), std::end(kPapers),
                                   [code](const PaperRow& r) { return r.code == code; });
    if (row == std::end(kPapers))
        return paperSize(host::paper::A4);
    return row->size;
}

PaperSize pageSize(int code, host::Orientation orientation) {
    PaperSize p = paperSize(code);
    if (orientation == host::Orientation::Landscape)
        std::swap(p.width, p.height);
    return p;
}

} // namespace print
