// Finishing a voucher: the legality check, the host's print dialog and the clearing after it.
#include "core/qxr_voucher.h"

#include <memory>

#include "core/legality_check.h"
#include "core/qxr_share.h"
#include "platform/host/application.h"
#include "platform/host/dialogs.h"
#include "platform/host/field.h"
#include "platform/host/ole_object.h"
#include "platform/host/ole_objects.h"
#include "platform/host/range.h"
#include "platform/host/window.h"
#include "platform/host/workbook.h"
#include "platform/host/worksheet.h"
#include "platform/host/xl_constants.h"
#include "platform/vb/conversions.h"
#include "platform/vb/error.h"
#include "platform/vb/interaction.h"
#include "platform/vb/string_functions.h"

namespace {

// The caller gets its own shared_ptr copy, so the host object stays alive while it works even if
// the shared one is reset.
std::shared_ptr<host::Application> takeHost() {
    QXRShare::SetDocInfo();
    auto& shared = QXRShare::xlApp();
    QXRShare::GetApp(shared);
    if (!shared) vb::raise(vb::Err::ObjectNotSet);
    return shared;
}

// F6 is a switch, off at 0 or empty. A word in it ("是", "Y") was meant to switch clearing on;
// the question before anything is emptied keeps that reading harmless.
bool clearingSwitchedOn(const vb::Variant& f6) {
    if (f6.isEmpty()) return false;
    if (f6.isNumeric() || f6.isBoolean()) return f6.toDouble() != 0;
    // A value that is neither number, boolean nor text, such as a cell error, counts as on.
    if (!f6.isString()) return true;
    const std::string text = vb::Trim(f6.stringValue());
    if (text.empty()) return false;
    // The numeric test comes first, so a word is never converted: " 0.0 " is trimmed, read as 0
    // and leaves clearing off, while "是" is no number and turns it on.
    return !vb::IsNumeric(vb::Variant(text)) || vb::Variant(text).toDouble() != 0;
}

} // namespace

// Shows the hidden cells for the check and the print, hides them again whether or not the person
// goes on, and only then offers the clearing.
void QXRVoucher::PrintBT() {
    std::shared_ptr<host::Application> app = takeHost();
    host::Worksheet& sheet = QXRShare::activeSheet();
    if (QXRShare::isSpecialSheet(sheet.Name())) {
        vb::MsgBox("该界面不支持打印!", vb::mb::OKOnly, "提醒");
        return;
    }
    auto window = app->ActiveWindow();
    if (!window) vb::raise(vb::Err::ObjectNotSet);
    window->setZoom(100);
    QXRShare::colourCells(QXRShare::kCellsShown);

    const std::string findings = core::legalityFindings();
    bool dialogShown = false;
    // Empty findings skip the question and go straight to the dialog.
    if (findings.empty() ||
        vb::MsgBox("提醒：" + findings + "\r\n\r\n确定继续打印？", vb::mb::YesNo + vb::mb::Question, "合法性检查") ==
            vb::MsgResult::Yes) {
        app->Dialogs(host::DialogPrint)->Show({vb::Variant(int16_t{1})});  // all pages
        // Records that the dialog was opened, not that anything was printed; TxbClear still asks
        // before it empties anything.
        dialogShown = true;
    }

    QXRShare::colourCells(QXRShare::kCellsHidden);
    if (dialogShown) TxbClear();
}

// Also an interface method of its own, so it takes the host again instead of relying on PrintBT.
void QXRVoucher::TxbClear() {
    std::shared_ptr<host::Application> app = takeHost();
    auto book = app->ActiveWorkbook();
    if (!book) vb::raise(vb::Err::ObjectNotSet);
    if (!clearingSwitchedOn(book->Sheets(vb::Variant(QXRShare::kParamSheet))->Range("F6")->Value())) return;
    if (vb::MsgBox("清空当前凭证输入的全部内容？\r确定继续。", vb::mb::OKCancel + vb::mb::Exclamation, "警告") !=
        vb::MsgResult::OK)
        return;
    for (const auto& o : QXRShare::activeSheet().OLEObjects().items())
        if (o->ProgId() == "Forms.TextBox.1") {
            auto box = o->field();
            if (!box) vb::raise(vb::Err::ObjectRequired);
            box->setText("");
        }
    vb::MsgBox("输入栏位已清空", vb::mb::OKOnly, "清空内容");
}
