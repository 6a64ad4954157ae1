/*
 * Builds the starter workbook in memory, one fill function to a sheet, each handing tables of rows
 * to put, which writes them cell by cell from a top left corner. The buttons take their captions
 * and macros from the tables in template_module.h, and addMacroCode supplies the procedures those
 * macros name. The cell positions are a contract: the instructions tell the user about F3 to F6
 * and about accounts from row 3, so the text and the fill functions must change together.
 */
#include "template/starter_workbook.h"

#include <string>
#include <vector>

#include "platform/host/application.h"
#include "platform/host/page_setup.h"
#include "platform/host/range.h"
#include "platform/host/shape.h"
#include "platform/host/shapes.h"
#include "platform/host/sheet_collection.h"
#include "platform/host/workbook.h"
#include "platform/host/workbook_collection.h"
#include "platform/host/worksheet.h"
#include "platform/macro/code_module.h"
#include "platform/macro/vb_component.h"
#include "platform/macro/vb_project.h"
#include "platform/macro/workbook_macros.h"
#include "template/template_module.h"

namespace voucher_template {

namespace {

using Rows = std::vector<std::vector<vb::Variant>>;

// Writes the rows downwards and rightwards from the topLeft cell; rows may differ in length, and
// an empty Variant leaves its cell untouched. With "E2", the entry rows[1][1] lands in F3.
void put(host::Worksheet& sheet, const std::string& topLeft, const Rows& rows) {
    auto first = sheet.Range(topLeft);
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c)
            if (!rows[r][c].isEmpty())
                sheet.Cells(first->Row() + static_cast<int>(r), first->Column() + static_cast<int>(c))->setValue(rows[r][c]);
}

// One entry is one row of column A, so a blank entry still takes up a row and keeps the sections
// apart. The sheet names, cells and button captions quoted here have to match what the functions
// below write.
const char* const kInstructions[] = {
    "澜坤银行对公客户填单软件 使用说明",
    "",
    "一、填写凭证",
    "1. 点击下方的凭证工作表（如“电汇凭证”），在输入栏位中直接输入内容。",
    "2. 双击日期栏位选择日期；双击付款人、收款人栏位从“单位基本信息”中选择账户；双击金额栏位输入金额，大写金额自动生成。",
    "3. 双击常用信息栏位，从常用信息列表中选择或维护常用内容。",
    "4. 点击“打印”按钮进行合法性检查并打印；打印后按“参数管理”F6 的设置清空输入内容。",
    "",
    "二、维护资料",
    "1. 在“单位基本信息”中，从第3行起每行填写一个账户：单位全称、账号、开户行名称、开户行行号、账户类型（付款账号、收款账号或收付款账号）。",
    "2. 在“参数管理”中填写打印机的顶部留白（F3）和左侧留白（F4，单位厘米）、账号最大长度（F5）以及打印后是否清空（F6，0 不清空，1 清空）。",
    "",
    "三、界面设计（管理员）",
    "1. 在单元格上点击右键，选择“澜坤银行”菜单中的“界面设计”，输入管理员密码后打开设计窗口。",
    "2. 设计窗口需要程序访问宏工程：请在设置文件中将 trustMacroProjectAccess 设为 true",
    "   （相当于宿主程序的“工具 → 宏 → 安全性 → 可靠发行商 → 信任对于 Visual Basic 项目的访问”），否则无法添加输入栏位。",
    "3. 管理员密码用命令 qxrvch passwd 设置。",
    "",
    "四、界面保护",
    "右键菜单中的“界面锁定”保护所有凭证，“界面解锁”撤销保护。",
    "",
    "五、自动执行的功能",
    "1. 点击凭证影像：所有输入栏位的边框在显示与隐藏之间切换。",
    "2. 通过宿主程序插入新工作表：提示输入凭证名称；取消则删除该工作表。",
    "3. 切换到某一凭证：若其 D2 单元格填写了另一凭证的名称，询问是否将该凭证的栏位内容同步过来。",
    "4. 通过工作表标签修改凭证名称：“参数管理”中该凭证的常用信息随之改名。",
    "5. “参数管理”中 F3、F4 旁的“设置页边距”按钮：按打印机留白设置各凭证的页边距。",
    "6. 关闭工作簿：恢复状态栏、工作表标签、网格线和行列标题的显示。",
};

void fillInstructions(host::Worksheet& sheet) {
    Rows rows;
    // A row of a single cell, which makes put run the text down column A.
    for (const char* line : kInstructions) rows.push_back({vb::Variant(line)});
    put(sheet, "A1", rows);
    sheet.setColumnWidth(1, 120);
}

// The parameter sheet: the common-information table in A:C, the settings cells F3 to F6 with
// their labels in column E, the tool-button masters, and the printer measuring page.
void fillParameters(host::Worksheet& sheet) {
    // The title takes row 1 and the headings row 2, so the common-information entries start in row
    // 3.
    put(sheet, "A1", {{vb::Variant("常用信息")}, {vb::Variant("凭证名称"), vb::Variant("类型"), vb::Variant("内容")}});
    // The headings fall in E2:F2 and the four settings below them, which puts the values in F3
    // (0), F4 (0), F5 (32) and F6 (1). A row inserted in between would move every later setting
    // away from the cell the instructions name.
    put(sheet, "E2", {{vb::Variant("参数"), vb::Variant("值")},
                      {vb::Variant("顶部留白(厘米)"), vb::Variant("0")},
                      {vb::Variant("左侧留白(厘米)"), vb::Variant("0")},
                      {vb::Variant("账号最大长度"), vb::Variant(int32_t{32})},
                      {vb::Variant("打印后清空(0否1是)"), vb::Variant(int32_t{1})}});
    sheet.setColumnWidth(5, 18);
    // The measuring page: printed with margins 0, its top left corner is where the printer
    // starts; the distance from the paper's edges to it is the blank to type in.
    put(sheet, "H1", {{vb::Variant("┏━ 测量页：用直尺量出此线到纸张顶边的距离（顶部留白）")},
                      {vb::Variant("┃  和到纸张左边的距离（左侧留白），单位厘米，")},
                      {vb::Variant("┃  填入“打印设置”中的留白框后点击“设置”。")}});
    host::PageSetup& page = sheet.PageSetup();
    // The area begins at column H, which keeps the common-information table and the settings off
    // the measuring page.
    page.setPrintArea("$H$1:$P$20");
    page.setTopMargin(0);
    page.setLeftMargin(0);
    // The buttons stand in one column at 10, 40, 70 and 100; with a height of 22 and a step of 30,
    // a gap of 8 stays between them.
    double top = 10;
    for (const ToolButton& b : kToolButtons) {
        auto shape = sheet.Shapes().AddShape(1, 700, top, 60, 22);
        shape->setName(b.shape);
        shape->setText(b.shape);
        // The macro has to be a public procedure of the standard module; renaming a forwarder
        // there means changing the button table too.
        shape->setOnAction(b.macro);
        // Keeps the button off the paper even where it lies over the print area.
        shape->setPrintObject(false);
        top += 30;
    }
    // Right of the printer blanks, in column G beside F3:F4.
    auto blanks = sheet.Range("G3");
    // The position is worked out from G3 as it stands at this moment, so the widening of column E
    // has to come first.
    auto pageSet = sheet.Shapes().AddShape(1, blanks->Left() + 4, blanks->Top(), 70, 22);
    pageSet->setName(kPageSetButton.shape);
    pageSet->setText(kPageSetButton.shape);
    pageSet->setOnAction(kPageSetButton.macro);
    pageSet->setPrintObject(false);
}

void fillCompanies(host::Worksheet& sheet) {
    // Account and bank numbers are written as text on purpose of their form: as a number
    // 0200001009200012345 would lose its leading zero, and a double cannot hold 19 digits exactly.
    auto v = [](const char* s) { return vb::Variant(s); };
    put(sheet, "A1", {{v("单位基本信息")},
                      {v("单位全称"), v("账号"), v("开户行名称"), v("开户行行号"), v("账户类型")},
                      {v("北京某某贸易有限公司"), v("0200001009200012345"), v("中国工商银行北京分行营业部"), v("102100000030"), v("付款账号")},
                      {v("北京某某贸易有限公司"), v("110060149018000123456"), v("交通银行北京分行"), v("301100000015"), v("收付款账号")},
                      {v("上海某某科技有限公司"), v("31001520313050012345"), v("中国建设银行上海分行"), v("105290036005"), v("收款账号")},
                      {v("广州某某制造有限公司"), v("3602000109000012345"), v("中国工商银行广州分行"), v("102581000013"), v("收款账号")}});
    for (int c = 1; c <= 4; ++c) sheet.setColumnWidth(c, 26);
}

// The two texts depend on each other: the event procedures in ThisWorkbook call StartUp, NewSheet,
// SyncSht and others by bare name, and the standard module defines them.
void addMacroCode(host::Workbook& book) {
    auto project = macro::attachProject(book);
    project->addStandardModule(kModuleName, standardModuleText());
    project->thisWorkbook().code().setText(thisWorkbookText());
}

} // namespace

std::shared_ptr<host::Workbook> buildStarterWorkbook(host::Application& app) {
    auto book = app.Workbooks().addBlank("凭证模板");
    auto& sheets = book->Sheets();
    fillInstructions(*sheets.addRestored("说明", "Sheet1"));
    fillParameters(*sheets.addRestored("参数管理", "Sheet2"));
    fillCompanies(*sheets.addRestored("单位基本信息", "Sheet3"));
    // This sheet gets no contents, only narrow columns.
    sheets.addRestored(kFirstVoucherSheet, "Sheet4")->setStandardWidth(2.5);
    addMacroCode(*book);
    sheets.Item(vb::Variant("说明"))->Activate();
    app.setActiveWorkbook(book);
    app.setThisWorkbook(book);
    return book;
}

} // namespace voucher_template
