// Length units and the edges of the active sheet's print area.
#include "core/qxr_share.h"

#include "platform/host/application.h"
#include "platform/host/page_setup.h"
#include "platform/host/range.h"
#include "platform/host/worksheet.h"
#include "platform/vb/conversions.h"
#include "platform/vb/format.h"

namespace QXRShare {

namespace {

// The system's own factor: a point is 0.3612 / 10 cm (not the typographic 0.03528).
constexpr double kCmPerPoint = 0.3612 / 10;
constexpr double kPointsPerCm = 27.682;

std::string printArea() {
    auto& app = xlApp();
    GetApp(app);
    return activeSheet().PageSetup().PrintArea();
}

// The print area's last cell: the text after the first ":" up to a further ":" or ","; a
// print area without ":" is its own last cell.
std::string lastCell(const std::string& area) {
    auto colon = area.find(':');
    if (colon == std::string::npos) return area.substr(0, area.find(','));
    std::string rest = area.substr(colon + 1);
    return rest.substr(0, rest.find_first_of(":,"));
}

double rowsInCm(host::Worksheet& sheet, int lastRow) {
    double total = 0;
    for (int r = 1; r <= lastRow; ++r) total += sheet.rowHeight(r) * kCmPerPoint;
    return Round2(total);
}

} // namespace

double Round2(double x) { return vb::Val(vb::Format(vb::Variant(x), "#0.00")); }

double PtToCm(double x) { return Round2(x * 0.3612 / 10); }

double CmToPt(double x) { return Round2(x * kPointsPerCm); }

double AreaLeft() {
    std::string area = printArea();
    if (area.empty()) return 0;
    host::Worksheet& sheet = activeSheet();
    int column = sheet.Range(area)->Column();
    if (column == 1) return 0;
    return Round2(sheet.columnsWidthPoints(1, column - 1));
}

double AreaTop() {
    std::string area = printArea();
    if (area.empty()) return 0;
    host::Worksheet& sheet = activeSheet();
    int row = sheet.Range(area)->Row();
    if (row == 1) return 0;
    return rowsInCm(sheet, row - 1);
}

double AreaRight() {
    std::string area = printArea();
    if (area.empty()) return 0;
    std::string last = lastCell(area);
    if (last.empty()) return 0;
    host::Worksheet& sheet = activeSheet();
    return Round2(sheet.columnsWidthPoints(1, sheet.Range(last)->Column()));
}

double AreaBottom() {
    std::string area = printArea();
    if (area.empty()) return 0;
    std::string last = lastCell(area);
    if (last.empty()) return 0;
    host::Worksheet& sheet = activeSheet();
    return rowsInCm(sheet, sheet.Range(last)->Row());
}

} // namespace QXRShare
