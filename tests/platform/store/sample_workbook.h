/*
 * Builds one complete workbook in memory, always with the same content. buildSampleWorkbook leads:
 * it adds four sheets, hands each to its own fill function, then sets the document properties, a
 * defined name and the macro modules. The fill functions write cells through put, buttons through
 * addToolButton and fields through addField. Fields, event procedures and the macros they call are
 * tied together by name alone, so a name changed in one place must be changed in the others.
 */
#pragma once
// A small but realistic voucher workbook built through the host's own members: the three
// special sheets and one voucher sheet with its picture, fields and event code. The document
// examples/sample.json is this workbook as the store saves it.

#include <memory>
#include <string>
#include <vector>

#include "platform/host/application.h"
#include "platform/host/cell_grid.h"
#include "platform/host/defined_names.h"
#include "platform/host/document_properties.h"
#include "platform/host/field.h"
#include "platform/host/ole_object.h"
#include "platform/host/ole_objects.h"
#include "platform/host/page_setup.h"
#include "platform/host/range.h"
#include "platform/host/shape.h"
#include "platform/host/shapes.h"
#include "platform/host/sheet_collection.h"
#include "platform/host/window.h"
#include "platform/host/workbook.h"
#include "platform/host/workbook_collection.h"
#include "platform/host/worksheet.h"
#include "platform/macro/code_module.h"
#include "platform/macro/vb_component.h"
#include "platform/macro/vb_project.h"
#include "platform/store/project_bridge.h"
#include "platform/vb/picture.h"

namespace storetest {

inline void put(host::Worksheet& sheet, const std::string& address, const vb::Variant& value) {
    sheet.Range(address)->setValue(value);
}

// A stand-in for the scanned voucher: a pale form with a darker frame, drawn pixel by pixel
// so the document stays the same from one build to the next.
inline std::shared_ptr<vb::Picture> voucherPicture() {
    const int w = 48, h = 24;
    auto picture = std::make_shared<vb::Picture>(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // The four edges and one line across the middle: h / 2 is 12, so every pixel of row 12
            // takes the frame colour.
            bool frame = x == 0 || y == 0 || x == w - 1 || y == h - 1 || y == h / 2;
            picture->setPixel(x, y, frame ? 0xFF3050A0u : 0xFFE8F0FFu);
        }
    }
    return picture;
}

// A field as the designer leaves a new one: font 11, a single frame, transparent back.
inline host::Field& addField(host::Worksheet& sheet, const std::string& name, double left, double top, double width,
                             double height, const std::string& text, bool multiLine) {
    // Position, name and placement belong to the embedded object, while text, font and look belong
    // to the field inside it. Both are needed here, but only the field is returned.
    auto object = sheet.Shapes().OLEObjects().Add("Forms.TextBox.1", left, top, width, height);
    object->setName(name);
    auto field = object->field();
    field->Font().setSize(11);
    field->setBorderStyle(host::fmBorderStyleSingle);
    field->setBackStyle(host::fmBackStyleTransparent);
    field->setSelectionMargin(false);
    field->setMultiLine(multiLine);
    field->setText(text);
    object->setPlacement(static_cast<int>(host::Placement::FreeFloating));
    return *field;
}

// The caption serves twice, as the visible text and as the shape's name, so two buttons with one
// caption would also share a name. The button is left out of the printout.
inline void addToolButton(host::Worksheet& sheet, const std::string& caption, const std::string& macro, double left) {
    auto button = sheet.Shapes().AddShape(5, left, 6, 60, 22);
    button->setName(caption);
    button->setText(caption);
    button->setOnAction(macro);
    button->setPrintObject(false);
}

inline void fillInstructions(host::Worksheet& sheet) {
    put(sheet, "A1", "澜坤银行对公客户填单软件 使用说明");
    put(sheet, "A3", "1. 在凭证页中双击栏位可打开相应的填写助手（日期、金额、账号、开户行）。");
    put(sheet, "A4", "2. 填写完毕后点击“打印”按钮，系统先检查必填栏位，再打印到预印凭证纸上。");
    put(sheet, "A5", "3. 管理员添加栏位前，请在宿主的宏安全设置中启用“信任对宏工程的访问”。");
    sheet.setColumnWidth(1, 80);
}

// The sheet holds two separate tables: entries by voucher and category in columns A to C, with
// headings in row 2, and single settings in E and F, each label beside its value.
inline void fillParameters(host::Worksheet& sheet) {
    put(sheet, "A1", "常用信息");
    put(sheet, "A2", "凭证");
    put(sheet, "B2", "类别");
    put(sheet, "C2", "内容");
    put(sheet, "A3", "电汇凭证");
    put(sheet, "B3", "用途");
    put(sheet, "C3", "货款");
    put(sheet, "A4", "电汇凭证");
    put(sheet, "B4", "用途");
    put(sheet, "C4", "服务费");
    put(sheet, "E3", "打印机上边空白(厘米)");
    put(sheet, "F3", 0.5);
    put(sheet, "E4", "打印机左边空白(厘米)");
    put(sheet, "F4", 0.3);
    put(sheet, "E5", "账号最大长度");
    put(sheet, "F5", 32.0);
    put(sheet, "E6", "清空开关");
    put(sheet, "F6", 1.0);
    sheet.setColumnWidth(3, 24);
    sheet.setColumnWidth(5, 22);
    const char* buttons[][2] = {{"目录", "ShowDirectory"}, {"栏位调整", "AdjustFields"}, {"清空", "ClearVoucher"},
                                {"打印", "PrintVoucher"}};
    // The step of 66 leaves 6 between buttons 60 wide: they start at 300, 366, 432 and 498. The
    // count 4 must follow the length of the table above.
    for (int i = 0; i < 4; ++i) addToolButton(sheet, buttons[i][0], buttons[i][1], 300 + 66 * i);
}

inline void fillCompanies(host::Worksheet& sheet) {
    const char* headings[] = {"单位全称", "账号", "开户行名称", "开户行行号", "账号类别"};
    const char* columns[] = {"A", "B", "C", "D", "E"};
    // The std::string is needed because two character pointers cannot be added. The loop gives A2
    // to E2.
    for (int i = 0; i < 5; ++i) put(sheet, std::string(columns[i]) + "2", headings[i]);
    const char* rows[][5] = {
        {"澜坤贸易有限公司", "6222020200112233445", "澜坤银行城东支行", "313100000013", "收付款账号"},
        {"远航物流有限公司", "6222020200998877665", "澜坤银行港口支行", "313100000021", "收款账号"},
    };
    // Data starts in row 3, below the headings, so r = 1 and c = 3 fills D4. The account numbers
    // are passed as texts: at 19 digits they are beyond 2^53, up to which a double holds every
    // whole number exactly.
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 5; ++c) put(sheet, columns[c] + std::to_string(r + 3), rows[r][c]);
}

inline void fillVoucher(host::Worksheet& sheet) {
    // All columns get the same narrow width, which makes the sheet a fine, even grid.
    for (int column = 1; column <= host::MaxColumns; ++column) sheet.setColumnWidth(column, 2.5);
    put(sheet, "A1", "|现金|");
    put(sheet, "A3", "|付款人全称|");
    // 540 by 270 keeps the 2 to 1 shape of the 48 by 24 image. The fields added below all lie
    // within this area.
    auto picture = sheet.Shapes().AddPicture(voucherPicture(), 0, 0, 540, 270);
    picture->setName("凭证影像");
    // The scan is only a background on the screen: the instructions sheet says that vouchers are
    // printed on pre-printed paper.
    picture->setPrintObject(false);
    picture->setPlacement(host::Placement::FreeFloating);
    // Sent to the back so that the picture does not cover the fields.
    picture->ZOrder(host::msoSendToBack);
    addField(sheet, "年_Xnian_1", 300, 30, 36, 16, "2026", false);
    addField(sheet, "月_Xyue_1", 350, 30, 20, 16, "12", false);
    addField(sheet, "日_Xri_1", 384, 30, 20, 16, "26", false);
    // The field name is also the start of the event procedure names in voucherModuleLines, and
    // name and account repeat the first row of fillCompanies.
    addField(sheet, "付款人全称_fkrmc_1", 60, 60, 180, 30, "澜坤贸易有限公司", true);
    addField(sheet, "付款人账号_fkrzh_1", 60, 96, 180, 16, "6222020200112233445", true);
    addField(sheet, "收款人全称_skrmc_1", 320, 60, 180, 30, "", true);
    addField(sheet, "大写金额_dxje_1", 100, 150, 240, 16, "", false);
    host::PageSetup& page = sheet.PageSetup();
    // The same cells as the defined name 凭证区域 set in buildSampleWorkbook.
    page.setPrintArea("A1:AP20");
    page.setPaperSize(vb::Variant(int32_t{host::paper::A5}));
    page.setOrientation(host::Orientation::Landscape);
    // Taken as points, 14.17 and 8.5 are 0.5 cm and 0.3 cm, the blanks given in F3 and F4 of the
    // parameter sheet.
    page.setTopMargin(vb::Variant(14.17));
    page.setLeftMargin(vb::Variant(8.5));
}

// Event code for one field: each procedure is named after the field, an underscore and the event.
// The list is built on the first call, and the returned reference stays valid afterwards.
inline const std::vector<std::string>& voucherModuleLines() {
    static const std::vector<std::string> lines = {
        "Private Sub 付款人全称_fkrmc_1_KeyDown(ByVal KeyCode As MSForms.ReturnInteger, ByVal Shift As Integer)",
        "    ManualFormat \"付款人全称_fkrmc_1\", KeyCode, Shift",
        "End Sub",
        "Private Sub 付款人全称_fkrmc_1_Change()",
        "    SyncText \"付款人全称_fkrmc_1\"",
        "End Sub",
        "Private Sub 付款人全称_fkrmc_1_DblClick(ByVal Cancel As MSForms.ReturnBoolean)",
        "    AcctShow \"fk\"",
        "End Sub",
    };
    return lines;
}

// AcctShow and SyncText are what the voucher's event procedures call. Both pass the work on to
// oVoucher, which is Nothing until something sets it.
inline const std::vector<std::string>& templateModuleLines() {
    static const std::vector<std::string> lines = {
        "Public oVoucher As Object",
        "",
        "Public Sub AcctShow(ByVal kind As String)",
        "    oVoucher.sAcctType = kind",
        "    oVoucher.AcctForm_Load",
        "End Sub",
        "Public Sub SyncText(ByVal name As String)",
        "    oVoucher.SyncText name",
        "End Sub",
    };
    return lines;
}

/// The sample workbook, added to `app` as its active workbook.
inline std::shared_ptr<host::Workbook> buildSampleWorkbook(host::Application& app, const std::string& name = "sample.json") {
    auto book = app.Workbooks().addBlank(name);
    const char* sheets[] = {"说明", "参数管理", "单位基本信息", "电汇凭证"};
    // The code names run from Sheet1 to Sheet4 in list order. The voucher comes last and so is
    // Sheet4, the name its code module is fetched by further down.
    for (int i = 0; i < 4; ++i) book->Sheets().addRestored(sheets[i], "Sheet" + std::to_string(i + 1));
    fillInstructions(*book->Sheets(vb::Variant("说明")));
    fillParameters(*book->Sheets(vb::Variant("参数管理")));
    fillCompanies(*book->Sheets(vb::Variant("单位基本信息")));
    fillVoucher(*book->Sheets(vb::Variant("电汇凭证")));
    book->BuiltinDocumentProperties("Author")->setValue(vb::Variant("澜坤银行对公业务部"));
    book->BuiltinDocumentProperties("Company")->setValue(vb::Variant("澜坤银行"));
    book->BuiltinDocumentProperties("Title")->setValue(vb::Variant("澜坤银行填单软件"));
    book->BuiltinDocumentProperties("Comments")->setValue(vb::Variant(""));
    book->Names().Add("凭证区域", "=电汇凭证!$A$1:$AP$20");
    // Done once all sheets are there and before the project is asked for a module.
    store::attachModules(*book, {});
    auto project = std::dynamic_pointer_cast<macro::VBProject>(book->project());
    project->documentModule("Sheet4")->code().setText(
        [] {
            std::string text;
            for (const std::string& line : voucherModuleLines()) text += (text.empty() ? "" : "\r\n") + line;
            return text;
        }());
    std::string text;
    // Line breaks go between lines and not after the last. The empty second line of the template
    // is kept: the text then holds two breaks in a row.
    for (const std::string& line : templateModuleLines()) text += (text.empty() ? "" : "\r\n") + line;
    project->addStandardModule("Template", text);
    // Makes the voucher the active sheet once everything is filled.
    book->Sheets(vb::Variant("电汇凭证"))->Activate();
    return book;
}

} // namespace storetest
