/*
 * Runs the print-setup dialog: activation switches the sheet to its print layout and fills the
 * boxes, and closing leaves that layout again. Blanks travel in a circle: read from F3 and F4 of
 * the parameter sheet, edited in the boxes, turned into margins, then written back to the same
 * cells. Handlers reach the host through the shared reference in QXRShare, which has to be bound
 * before boundHost is called.
 */
#include "layout/frm_pagesetup.h"

#include <memory>
#include <string>

#include "core/qxr_share.h"
#include "layout/measure_filter.h"
#include "layout/print_setup_area.h"
#include "layout/print_setup_margins.h"
#include "layout/print_setup_view.h"
#include "platform/forms/command_button.h"
#include "platform/forms/text_box.h"
#include "platform/host/application.h"
#include "platform/host/page_setup.h"
#include "platform/host/range.h"
#include "platform/host/workbook.h"
#include "platform/host/worksheet.h"
#include "platform/vb/conversions.h"
#include "platform/vb/error.h"
#include "platform/vb/format.h"
#include "platform/vb/interaction.h"
#include "platform/vb/string_functions.h"
#include "platform/vb/variant.h"

namespace {

// 3900 twips are 195 points, so Frame3, which begins at 198, falls outside the narrow form; the
// wide one reaches 287.25, past the frame's right edge at 276.
constexpr double kNarrowTwips = 3900;
constexpr double kWideTwips = 5745;
constexpr const char* kCrLf = "\r\n";

host::Application& boundHost() {
    auto& app = QXRShare::xlApp();
    if (!app) vb::raise(vb::Err::ObjectNotSet);
    return *app;
}

// Looks the sheet up anew in whichever workbook is active at the call; with no active workbook it
// raises ObjectNotSet.
host::Worksheet& parameterSheet() {
    auto book = boundHost().ActiveWorkbook();
    if (!book) vb::raise(vb::Err::ObjectNotSet);
    return *book->Sheets(vb::Variant(QXRShare::kParamSheet));
}

// Formats only: the value must be in centimetres already, and 0.5 becomes "0.50".
std::string cm(double x) { return vb::Format(vb::Variant(x), "#0.00"); }

// A stored blank that is missing or no number shows an empty box, so "设置" waits for a
// measured value rather than taking a made-up 0.00.
std::string storedBlank(host::Worksheet& param, const char* address) {
    const vb::Variant value = param.Range(address)->Value();
    // The text is tested first because VB's IsNumeric accepts an empty value, which would then be
    // formatted as 0.00.
    if (vb::Trim(value.toString()).empty() || !vb::IsNumeric(value)) return {};
    return vb::Format(value, "#0.00");
}

} // namespace

frmPagesetup::frmPagesetup() : UserForm(frmPagesetupDesign()) {
    bindEvents<frmPagesetup>({
        {"UserForm", "Activate", &frmPagesetup::UserForm_Activate},
        {"UserForm", "QueryClose", &frmPagesetup::UserForm_QueryClose},
        {"CmdMore", "Click", &frmPagesetup::CmdMore_Click},
        {"CmdAuto", "Click", &frmPagesetup::CmdAuto_Click},
        {"CmdManual", "Click", &frmPagesetup::CmdManual_Click},
        {"CommandButton1", "Click", &frmPagesetup::CommandButton1_Click},
        {"TextBox6", "Change", &frmPagesetup::TextBox6_Change},
        {"TextBox8", "Change", &frmPagesetup::TextBox8_Change},
        {"CmdUpdate", "Click", &frmPagesetup::CmdUpdate_Click},
    });
}

void frmPagesetup::UserForm_Activate() {
    setWidthTwips(kNarrowTwips);
    enableUpdate();
    // Binding comes before the first use of the host; boundHost would raise ObjectNotSet without
    // it.
    QXRShare::GetApp(QXRShare::xlApp());
    host::Worksheet& sheet = QXRShare::activeSheet();
    layout::showPrintLayout(boundHost(), sheet);
    // Margins come in points: 72 points show as 2.54.
    textBox("TextBox7").setText(cm(QXRShare::PtToCm(sheet.PageSetup().TopMargin())));
    textBox("TextBox9").setText(cm(QXRShare::PtToCm(sheet.PageSetup().LeftMargin())));
    host::Worksheet& param = parameterSheet();
    textBox("TextBox6").setText(storedBlank(param, "F3"));
    textBox("TextBox8").setText(storedBlank(param, "F4"));
}

void frmPagesetup::CmdMore_Click() {
    // The form's width is the only record of its state, so any width other than exactly kWideTwips
    // counts as narrow and the click widens it.
    const bool wide = widthTwips() == kWideTwips;
    setWidthTwips(wide ? kNarrowTwips : kWideTwips);
    commandButton("CmdMore").setCaption(wide ? ">>" : "<<");
}

void frmPagesetup::CmdAuto_Click() {
    QXRShare::GetApp(QXRShare::xlApp());
    host::Worksheet& sheet = QXRShare::activeSheet();
    const std::string area = sheet.PageSetup().PrintArea();
    // A sheet without a print area skips the question, since nothing would be replaced.
    if (!area.empty() &&
        vb::MsgBox("清空当前打印区域【" + area + "】后根据当前工作表控件自动设置打印区域，确定继续？",
                   vb::mb::YesNo + vb::mb::Question, "自动设置打印区域") != vb::MsgResult::Yes)
        return;
    layout::setAutomaticPrintArea(sheet, layout::BottomSearch::AutoButton);
}

void frmPagesetup::CmdManual_Click() {
    vb::MsgBox(std::string("1.退出当前对话框。") + kCrLf +
                   "2.进入“视图”工具区，选择“分页预览”，根据所需打印的栏位区域选择单元格。" + kCrLf +
                   "3.进入“页面布局”工具区,选择“打印区域”，设置打印区域。",
               vb::mb::OKOnly);
}

void frmPagesetup::CommandButton1_Click() {
    if (vb::MsgBox(std::string("打印测量页，根据打印内容的提示，用直尺测量留白大小。") + kCrLf + "准备好打印纸，确定后将直接输出！",
                   vb::mb::OKCancel + vb::mb::Question, "测量留白区域大小") != vb::MsgResult::OK)
        return;
    // The parameter sheet itself is the measurement page. No GetApp here: the binding made on
    // activation is relied on.
    host::Worksheet& param = parameterSheet();
    // Both margins must be 0 before printing; otherwise the measured distance would be margin plus
    // blank. They stay 0 on the parameter sheet afterwards.
    param.PageSetup().setTopMargin(vb::Variant(0.0));
    param.PageSetup().setLeftMargin(vb::Variant(0.0));
    param.PrintOut();
}

void frmPagesetup::TextBox6_Change() {
    // Filtering goes first because it can change the text that enableUpdate then tests.
    layout::filterMeasureBox(textBox("TextBox6"));
    enableUpdate();
}

void frmPagesetup::TextBox8_Change() {
    layout::filterMeasureBox(textBox("TextBox8"));
    enableUpdate();
}

void frmPagesetup::CmdUpdate_Click() {
    QXRShare::GetApp(QXRShare::xlApp());
    host::Worksheet& sheet = QXRShare::activeSheet();
    // Only an empty print area is filled in; an existing one is kept without asking.
    if (sheet.PageSetup().PrintArea().empty()) layout::setAutomaticPrintArea(sheet, layout::BottomSearch::MarginSetting);
    // Top goes before left, and a false result ends the handler there, so the blanks are stored
    // and success is reported only after both steps succeed.
    if (!layout::setMarginFromBlank(*this, sheet, layout::PageEdge::Top)) return;
    if (!layout::setMarginFromBlank(*this, sheet, layout::PageEdge::Left)) return;
    host::Worksheet& param = parameterSheet();
    param.Range("F3")->setValue(vb::Variant(textBox("TextBox6").Text()));
    param.Range("F4")->setValue(vb::Variant(textBox("TextBox8").Text()));
    vb::MsgBox("设置完成！", vb::mb::OKOnly, "打印页边距设置");
}

// The host reference stays bound: this form does not release it.
void frmPagesetup::UserForm_QueryClose(int16_t&, int16_t) {
    QXRShare::GetApp(QXRShare::xlApp());
    layout::leavePrintLayout(boundHost(), QXRShare::activeSheet());
}

void frmPagesetup::enableUpdate() {
    // Only emptiness counts: "0.4" beside an empty box keeps the button off, while a lone "."
    // passes as filled.
    commandButton("CmdUpdate").setEnabled(!textBox("TextBox6").Text().empty() && !textBox("TextBox8").Text().empty());
}
