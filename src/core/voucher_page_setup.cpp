// Page margins from the printer's measured blanks: only the field texts are printed, onto
// pre-printed paper, so the print area must start as far from the paper's corner as it lies
// from the sheet's corner, less what the printer leaves blank anyway.
#include "core/qxr_voucher.h"

#include <cmath>
#include <memory>

#include "core/qxr_share.h"
#include "platform/host/application.h"
#include "platform/host/page_setup.h"
#include "platform/host/range.h"
#include "platform/host/sheet_collection.h"
#include "platform/host/workbook.h"
#include "platform/host/worksheet.h"
#include "platform/vb/conversions.h"
#include "platform/vb/error.h"
#include "platform/vb/format.h"
#include "platform/vb/interaction.h"
#include "platform/vb/string_functions.h"

namespace {

/// One edge of the page: how its offset is measured and what the warning says when the
/// printer's blank already exceeds it.
struct Edge {
    double (*offsetPoints)(host::Worksheet&, const host::Range& printArea);
    void (host::PageSetup::*setMargin)(const vb::Variant&);
    const char* warning;
    const char* advice;
};

double rowsAbove(host::Worksheet& sheet, const host::Range& area) {
    double points = 0;
    for (int r = 1; r < area.Row(); ++r) points += sheet.rowHeight(r);
    return points;
}

double columnsLeftOf(host::Worksheet& sheet, const host::Range& area) {
    double points = 0;
    for (int c = 1; c < area.Column(); ++c) points += sheet.columnWidthPoints(c);
    return points;
}

const Edge kTop = {rowsAbove, &host::PageSetup::setTopMargin, "】顶部留白区域过大，打印出的栏位将对应凭证整体偏下【",
                   "】厘米，建议将打印区域顶部下移或调整栏位"};
const Edge kLeft = {columnsLeftOf, &host::PageSetup::setLeftMargin,
                    "】左侧留白区域过大，打印出的栏位将对应凭证整体偏右【", "】厘米，建议将打印区域左侧右移或调整栏位"};

/// The offset of the print area from the sheet's corner along one edge, in centimetres.
double offsetCm(host::Worksheet& sheet, const Edge& edge) {
    const std::string area = sheet.PageSetup().PrintArea();
    if (area.empty()) return 0;
    return QXRShare::PtToCm(edge.offsetPoints(sheet, *sheet.Range(area)));
}

std::string twoDecimals(double x) { return vb::Format(vb::Variant(x), "#0.00"); }

void setMargin(host::Worksheet& sheet, const Edge& edge, double blankCm) {
    const double d = offsetCm(sheet, edge) - blankCm;
    host::PageSetup& page = sheet.PageSetup();
    if (d < 0) {
        (page.*edge.setMargin)(vb::Variant(0.0));
        vb::MsgBox("【" + sheet.Name() + edge.warning + twoDecimals(std::fabs(d)) + edge.advice, vb::mb::OKOnly, "警告");
        return;
    }
    (page.*edge.setMargin)(vb::Variant(twoDecimals(QXRShare::CmToPt(vb::Val(twoDecimals(d))))));
}

// A blank that is empty or no number cannot be measured against; taking it as 0 would shift
// every printout by the whole offset without a word.
bool readBlank(host::Worksheet& param, const char* address, double& blankCm) {
    const std::string text = vb::Trim(param.Range(address)->Value().toString());
    if (text.empty() || !vb::IsNumeric(vb::Variant(text))) return false;
    blankCm = vb::Variant(text).toDouble();
    return true;
}

} // namespace

void QXRVoucher::PageSet() {
    auto& shared = QXRShare::xlApp();
    QXRShare::GetApp(shared);
    std::shared_ptr<host::Application> app = shared;
    if (!app) vb::raise(vb::Err::ObjectNotSet);
    auto book = app->ActiveWorkbook();
    if (!book) vb::raise(vb::Err::ObjectNotSet);

    host::Worksheet& param = *book->Sheets(vb::Variant(QXRShare::kParamSheet));
    double topBlank = 0;
    double leftBlank = 0;
    if (!readBlank(param, "F3", topBlank) || !readBlank(param, "F4", leftBlank)) {
        vb::MsgBox("请填写留白区域大小后重试！", vb::mb::OKOnly, "提示");
        return;
    }

    for (const auto& sheet : book->Sheets()) {
        if (QXRShare::isSpecialSheet(sheet->Name())) continue;
        if (vb::MsgBox("根据打印机留白自动设置【" + sheet->Name() + "】页边距，确定继续", vb::mb::OKCancel + vb::mb::Question, "") !=
            vb::MsgResult::OK)
            continue;
        setMargin(*sheet, kTop, topBlank);
        setMargin(*sheet, kLeft, leftBlank);
    }
    vb::MsgBox("设置完成！", vb::mb::OKOnly, "打印页边距设置");
}
