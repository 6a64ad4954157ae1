#include "core/sheet_names.h"

#include <string>

#include "core/qxr_share.h"
#include "platform/host/application.h"
#include "platform/host/range.h"
#include "platform/host/sheet_collection.h"
#include "platform/host/workbook.h"
#include "platform/host/worksheet.h"
#include "platform/host/xl_constants.h"
#include "platform/vb/error.h"
#include "platform/vb/interaction.h"
#include "platform/vb/string_functions.h"
#include "platform/vb/variant.h"

namespace core {

namespace {

constexpr const char* kNameTaken = "凭证名称已存在，请重新输入！";
constexpr const char* kNameRefused = "凭证名称不能超过31个字符，也不能含有 : \\ / ? * [ ] 等字符，请重新输入！";
constexpr int kFirstTableRow = 3;

host::Workbook& activeBook(host::Application& app) {
    auto book = app.ActiveWorkbook();
    if (!book) vb::raise(vb::Err::ObjectNotSet);
    return *book;
}

host::Worksheet& paramSheet(host::Application& app) {
    return *activeBook(app).Sheets(vb::Variant(QXRShare::kParamSheet));
}

/// One message per sheet whose name matches, as the user may have several near-twins.
bool nameTaken(host::Application& app, const std::string& answer, const NameQuestion& question) {
    const std::string wanted = vb::UCase(vb::Trim(answer));
    bool taken = false;
    for (const auto& sheet : activeBook(app).Worksheets()) {
        if (vb::UCase(vb::Trim(sheet->Name())) != wanted) continue;
        vb::MsgBox(kNameTaken, vb::mb::OKOnly, question.takenTitle);
        taken = true;
    }
    return taken;
}

/// The last used row of column A, found upwards from A65536.
int lastTableRow(host::Worksheet& sheet) { return sheet.Range("A65536")->End(host::Direction::Up)->Row(); }

} // namespace

std::optional<std::string> askFreeSheetName(host::Application& app, const NameQuestion& question) {
    for (;;) {
        const vb::Variant answer = app.InputBox(question.prompt, question.title);
        if (answer.isBoolean()) return std::nullopt;
        const std::string name = vb::Trim(answer.toString());
        // An answer of blanks is as empty as no answer: no sheet can be named with it.
        if (name.empty()) continue;
        if (!nameTaken(app, name, question)) return name;
    }
}

bool applySheetName(host::Worksheet& sheet, const std::string& name, const char* title) {
    try {
        sheet.setName(name);
        return true;
    } catch (const vb::VbError&) {
        vb::MsgBox(kNameRefused, vb::mb::OKOnly, title);
        return false;
    }
}

void renameInfoRows(host::Application& app, const std::string& oldName, const std::string& newName) {
    host::Worksheet& sheet = paramSheet(app);
    const int last = lastTableRow(sheet);
    for (int i = 2; i <= last; ++i) {
        auto cell = sheet.Range("A" + std::to_string(i));
        if (cell->Text() == oldName) cell->setValue(vb::Variant(newName));
    }
}

// From the bottom up, so that a deleted row never moves a row still to be looked at.
void deleteInfoRows(host::Application& app, const std::string& sheetName) {
    host::Worksheet& sheet = paramSheet(app);
    for (int i = lastTableRow(sheet); i >= kFirstTableRow; --i) {
        const std::string row = std::to_string(i);
        if (sheet.Range("A" + row)->Text() == sheetName)
            sheet.Range("A" + row + ":C" + row)->Delete(host::DeleteShift::Up);
    }
}

QuietHost::QuietHost(host::Application& app, Quiet what) : app_(app), what_(what) {
    app_.setDisplayAlerts(false);
    if (what_ == Quiet::AlertsAndScreen) app_.setScreenUpdating(false);
}

QuietHost::~QuietHost() {
    if (what_ == Quiet::AlertsAndScreen) app_.setScreenUpdating(true);
    app_.setDisplayAlerts(true);
}

} // namespace core

namespace QXRShare {

namespace {

constexpr double kVoucherColumnWidth = 2.5;

const core::NameQuestion kNewName{"请输入凭证名称：", "新凭证", "警告"};

} // namespace

void NameNewSheet() {
    auto& app = xlApp();
    GetApp(app);
    host::Worksheet& sheet = activeSheet();
    std::optional<std::string> name;
    {
        core::QuietHost quiet(*app, core::Quiet::Alerts);
        for (;;) {
            name = core::askFreeSheetName(*app, kNewName);
            if (!name || core::applySheetName(sheet, *name, kNewName.takenTitle)) break;
        }
        if (name) {
            sheet.Cells()->setColumnWidth(kVoucherColumnWidth);
            sheet.Range("A1")->Select();
            return;
        }
    }
    // Cancel: the sheet that was to be named goes again. It is a fresh blank sheet when the
    // directory or the workbook added it just before; should it hold anything, the host's
    // alerts are back on by now and the host asks before deleting it. The special sheets are
    // never deleted this way.
    if (isSpecialSheet(sheet.Name())) return;
    sheet.Delete();
}

} // namespace QXRShare
