// "新增": the field generator. Everything is checked before the sheet changes; the new fields'
// event code goes into the sheet's code module in one insertion at the end.
#include "designer/frm_model.h"

#include "core/qxr_share.h"
#include "designer/field_generator.h"
#include "designer/field_request.h"
#include "designer/request_checks.h"
#include "designer/sheet_code_module.h"
#include "platform/host/application.h"
#include "platform/host/ole_object.h"
#include "platform/host/ole_objects.h"
#include "platform/host/workbook.h"
#include "platform/host/worksheet.h"
#include "platform/macro/code_module.h"
#include "platform/vb/error.h"
#include "platform/vb/interaction.h"

namespace {

constexpr const char* kAccessRefused = "添加栏位出错，请按照“说明”中的提示启用访问信任";

host::Workbook& workbook(const std::shared_ptr<host::Workbook>& book) {
    if (!book) vb::raise(vb::Err::ObjectNotSet);
    return *book;
}

// Initialise mode: every input field goes, hidden ones too, and the sheet's code with them.
// The module is found first, so that a sheet without one loses no field.
void clearSheet(host::Application& app, host::Worksheet& sheet) {
    macro::CodeModule& code = designer::sheetCodeModule(workbook(app.ActiveWorkbook()), sheet.CodeName());
    for (const auto& o : sheet.OLEObjects().items())
        if (o->ProgId() == "Forms.TextBox.1") o->Delete();
    if (const int32_t lines = code.CountOfLines(); lines > 0) code.DeleteLines(1, lines);
}

} // namespace

void frmModel::CmdAdd_Click() {
    if (QXRShare::isSpecialSheet(QXRShare::activeSheet().Name())) {
        vb::MsgBox("该工作表不允许添加输入栏位，请重新选择凭证！", vb::mb::OKOnly + vb::mb::Critical, "添加输入栏位");
        return;
    }
    const designer::FieldRequest request = designer::readRequest(*this);
    if (designer::checkRequest(request) != designer::CheckOutcome::Passed) return;
    std::shared_ptr<host::Application> app = QXRShare::xlApp();
    if (!app) vb::raise(vb::Err::ObjectNotSet);
    // The code can only be written with access to the macro project; without it the run stops
    // here, before anything on the sheet has changed.
    if (!designer::macroProjectReachable(workbook(app->ThisWorkbook())) ||
        !designer::macroProjectReachable(workbook(app->ActiveWorkbook()))) {
        vb::MsgBox(kAccessRefused, vb::mb::OKOnly + vb::mb::Critical, "添加输入栏位");
        return;
    }
    // A sheet whose code name names no module of the project ends the run here, unchanged.
    designer::sheetCodeModule(workbook(app->ThisWorkbook()), QXRShare::activeSheet().CodeName());
    const bool initialise = request.mode == designer::GenerateMode::Initialise;
    const vb::MsgResult answer =
        initialise ? vb::MsgBox("清空当前工作表所有栏位后增加下列勾选的栏位！", vb::mb::YesNo + vb::mb::Question,
                                "清空所有输入栏位并新增")
                   : vb::MsgBox("在当前工作表已有栏位基础上增加下列勾选的栏位！", vb::mb::YesNo + vb::mb::Question,
                                "追加输入栏位");
    if (answer != vb::MsgResult::Yes) return;
    host::Worksheet& sheet = QXRShare::activeSheet();
    if (initialise) clearSheet(*app, sheet);
    QXRShare::colourCells(QXRShare::kCellsHidden);
    const std::string eventText = designer::generateFields(request, *this);
    macro::CodeModule& code = designer::sheetCodeModule(workbook(app->ThisWorkbook()), sheet.CodeName());
    code.InsertLines(code.CountOfLines() + 1, eventText);
    vb::MsgBox("添加栏位成功！", vb::mb::OKOnly, "提示");
    app.reset();
}
