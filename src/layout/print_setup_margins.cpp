#include "layout/print_setup_margins.h"

#include <cmath>
#include <string>

#include "core/qxr_share.h"
#include "platform/forms/text_box.h"
#include "platform/forms/user_form.h"
#include "platform/host/page_setup.h"
#include "platform/host/worksheet.h"
#include "platform/vb/conversions.h"
#include "platform/vb/format.h"
#include "platform/vb/interaction.h"
#include "platform/vb/string_functions.h"
#include "platform/vb/variant.h"

namespace layout {

namespace {

struct EdgeRule {
    const char* blankBox;
    const char* marginBox;
    const char* missingBlank;
    /// The print area's offset from the sheet's corner along this edge, in centimetres.
    double (*offsetCm)();
    void (host::PageSetup::*setMargin)(const vb::Variant&);
    const char* warning;
    const char* advice;
};

// Rows are measured in rounded centimetres; columns in rounded points, converted afterwards.
double topOffsetCm() { return QXRShare::AreaTop(); }
double leftOffsetCm() { return QXRShare::PtToCm(QXRShare::AreaLeft()); }

const EdgeRule kRules[] = {
    {"TextBox6", "TextBox7", "请填写上方边距留白区域大小！", topOffsetCm, &host::PageSetup::setTopMargin,
     "顶部留白区域过大，打印出的栏位将对应凭证整体偏下【", "】厘米，建议将打印区域顶部下移或调整栏位"},
    {"TextBox8", "TextBox9", "请填写左侧边距留白区域大小！", leftOffsetCm, &host::PageSetup::setLeftMargin,
     "左侧留白区域过大，打印出的栏位将对应凭证整体偏右【", "】厘米，建议将打印区域左侧右移或调整栏位"},
};

std::string twoDecimals(double x) { return vb::Format(vb::Variant(x), "#0.00"); }

} // namespace

bool setMarginFromBlank(forms::UserForm& form, host::Worksheet& sheet, PageEdge edge) {
    const EdgeRule& rule = kRules[static_cast<int>(edge)];
    const std::string blank = form.textBox(rule.blankBox).Text();
    // The filter lets through texts such as "." or "1.."; reading them as a number would
    // silently shift every printout, so they count as no blank at all.
    if (blank.empty() || !vb::IsNumeric(vb::Variant(blank))) {
        vb::MsgBox(rule.missingBlank, vb::mb::OKOnly, "提示");
        return false;
    }
    const double d = rule.offsetCm() - vb::Val(blank);
    forms::TextBox& marginBox = form.textBox(rule.marginBox);
    host::PageSetup& page = sheet.PageSetup();
    if (d < 0) {
        marginBox.setText("0.00");
        (page.*rule.setMargin)(vb::Variant(0.0));
        vb::MsgBox(rule.warning + twoDecimals(std::fabs(d)) + rule.advice, vb::mb::OKOnly, "警告");
        return true;
    }
    marginBox.setText(twoDecimals(std::fabs(d)));
    (page.*rule.setMargin)(vb::Variant(twoDecimals(QXRShare::CmToPt(vb::Val(marginBox.Text())))));
    return true;
}

} // namespace layout
