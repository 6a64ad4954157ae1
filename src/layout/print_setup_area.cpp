#include "layout/print_setup_area.h"

#include <memory>

#include "core/qxr_share.h"
#include "platform/host/page_setup.h"
#include "platform/host/range.h"
#include "platform/host/worksheet.h"

namespace layout {

namespace {

enum class Along { Rows, Columns };

/// One edge: which way it runs, how far, and the field edge it must pass.
struct EdgeSearch {
    Along along;
    int bound;
    double (*limit)();
};

// Rows are summed in centimetres, converted row by row without rounding, against the field
// edge in rounded centimetres; columns in points against the edge in points.
double rowCm(host::Worksheet& sheet, int row) { return sheet.rowHeight(row) * 0.3612 / 10; }

double topLimit() { return QXRShare::PtToCm(QXRShare::TxbMinTop()); }
double bottomLimit() { return QXRShare::PtToCm(QXRShare::TxbMaxBottom()); }
double leftLimit() { return QXRShare::TxbMinLeft(); }
double rightLimit() { return QXRShare::TxbMaxRight(); }

constexpr int kStartBound = 28;
constexpr int kRightBound = 100;

/// The first index whose running total passes the limit strictly; 1 when none up to the bound does.
int edgeIndex(host::Worksheet& sheet, const EdgeSearch& search) {
    const double limit = search.limit();
    double total = 0;
    for (int i = 1; i <= search.bound; ++i) {
        total += search.along == Along::Rows ? rowCm(sheet, i) : sheet.columnWidthPoints(i);
        if (total > limit) return i;
    }
    return 1;
}

} // namespace

void setAutomaticPrintArea(host::Worksheet& sheet, BottomSearch bottom) {
    const int top = edgeIndex(sheet, {Along::Rows, kStartBound, topLimit});
    const int left = edgeIndex(sheet, {Along::Columns, kStartBound, leftLimit});
    const int last = edgeIndex(sheet, {Along::Rows, static_cast<int>(bottom), bottomLimit});
    const int right = edgeIndex(sheet, {Along::Columns, kRightBound, rightLimit});
    sheet.PageSetup().setPrintArea(sheet.Range(*sheet.Cells(top, left), *sheet.Cells(last, right))->Address());
}

} // namespace layout
