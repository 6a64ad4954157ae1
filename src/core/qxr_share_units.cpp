// Length units and the edges of the active sheet's print area.
#include "core/qxr_share.h"

#include <charconv>
#include <cmath>
#include <cstdint>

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

// What Val reads back from Format(x, "#0.00"): the number's 15 significant digits rounded half
// away from zero to hundredths. The legality check rounds several lengths of every field, so
// lengths are rounded here in whole numbers of hundredths; larger numbers go through the same
// digits the formatter uses.
double Round2(double x) {
    if (std::isfinite(x) && std::fabs(x) < 1e13) {
        if (x == 0) return 0;
        char buf[32];
        const auto end = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, 14).ptr;
        // d.dddddddddddddde±XX: the digits as a whole number and the exponent of the first.
        int64_t digits = 0;
        const char* p = buf;
        for (; p < end && *p != 'e'; ++p)
            if (*p != '.') digits = digits * 10 + (*p - '0');
        int exponent = 0;
        std::from_chars(p + (p[1] == '+' ? 2 : 1), end, exponent);
        // The digits stand for digits × 10^(exponent - 14); in hundredths, × 10^(exponent - 12).
        const int drop = 12 - exponent;
        int64_t hundredths = 0;
        if (drop <= 0) {
            hundredths = digits;
            for (int i = 0; i < -drop; ++i) hundredths *= 10;
        } else if (drop <= 18) {
            int64_t scale = 1;
            for (int i = 0; i < drop; ++i) scale *= 10;
            hundredths = digits / scale + (digits % scale >= scale / 2 ? 1 : 0);
        }
        if (hundredths == 0) return 0;
        return (x < 0 ? -1.0 : 1.0) * static_cast<double>(hundredths) / 100.0;
    }
    const vb::DecimalDigits d = vb::decimalDigits(x, 2);
    const bool zero = d.integer.empty() && d.fraction == "00";
    const std::string text = (x < 0 && !zero ? "-" : "") + (d.integer.empty() ? "0" : d.integer) + "." + d.fraction;
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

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
