/*
 * Shows the active workbook's sheets as rows and turns clicks on a row or button into work on the
 * sheet named by that row. Handlers take the host afresh, and those acting on a chosen row check
 * that its sheet still exists before touching it. DiryInit is the common way back to a true list:
 * activation, adding, deleting and finding a stale row all end there, while a rename patches its
 * row in place. The host reference is shared through QXRShare and dropped on closing.
 */
#include "core/frm_directory.h"

#include <optional>
#include <string>

#include "core/qxr_share.h"
#include "core/sheet_names.h"
#include "platform/forms/image_list.h"
#include "platform/forms/list_view.h"
#include "platform/host/application.h"
#include "platform/host/range.h"
#include "platform/host/sheet_collection.h"
#include "platform/host/workbook.h"
#include "platform/host/worksheet.h"
#include "platform/vb/error.h"
#include "platform/vb/interaction.h"
#include "platform/vb/string_functions.h"
#include "platform/vb/variant.h"

namespace {

constexpr double kColumnWidth = 175;
// In twips, 20 to the point, so the form sits 1600 / 20 = 80 points below the host's top edge.
constexpr double kBelowHostTopTwips = 1600;

const core::NameQuestion kChangedName{"请输入凭证新名称：", "修改凭证名称", "提示"};

// The directory is modeless: the workbook's other methods may have let go of the host since the
// form was activated, so every event takes it again before use.
host::Application& takeHost() {
    // A reference to the shared holder, not a copy, so what GetApp puts there is seen by the other
    // users of QXRShare.
    auto& app = QXRShare::xlApp();
    QXRShare::GetApp(app);
    if (!app) vb::raise(vb::Err::ObjectNotSet);
    return *app;
}

host::Workbook& book(host::Application& app) {
    auto b = app.ActiveWorkbook();
    if (!b) vb::raise(vb::Err::ObjectNotSet);
    return *b;
}

/// Whether the workbook still has a sheet of the row's name: while the modeless directory is
/// open the user may rename or delete sheets by the host's own means.
bool stillThere(host::Application& app, const forms::ListItem& row) {
    return book(app).Sheets().find(row.Text()) != nullptr;
}

} // namespace

frmDirectory::frmDirectory() : UserForm(frmDirectoryDesign()) {
    bindEvents<frmDirectory>({
        {"UserForm", "Activate", &frmDirectory::UserForm_Activate},
        {"UserForm", "QueryClose", &frmDirectory::UserForm_QueryClose},
        {"ListView1", "Click", &frmDirectory::ListView1_Click},
        {"CmdNew", "Click", &frmDirectory::CmdNew_Click},
        {"CmdChange", "Click", &frmDirectory::CmdChange_Click},
        {"CmdDel", "Click", &frmDirectory::CmdDel_Click},
    });
}

void frmDirectory::UserForm_Activate() {
    host::Application& app = takeHost();
    // The host measures in points and the form in twips. The host's right edge less the form's own
    // width makes both right edges meet: with Left 100 and Width 800, (100 + 800) * 20 = 18000
    // twips, minus the form's width.
    setLeftTwips((app.Left() + app.Width()) * forms::kTwipsPerPoint - widthTwips());
    setTopTwips(app.Top() * forms::kTwipsPerPoint + kBelowHostTopTwips);
    DiryInit();
}

void frmDirectory::DiryInit() {
    forms::ListView& list = listView("ListView1");
    // Activation can come more than once, so the columns are cleared too; otherwise each rebuild
    // would add another heading.
    list.ColumnHeaders().Clear();
    list.ListItems().Clear();
    list.ColumnHeaders().Add(std::nullopt, "", "目录名称", kColumnWidth, forms::lvwColumnLeft);
    list.setView(forms::lvwReport);
    list.setFullRowSelect(true);
    list.setGridlines(true);
    list.setSmallIcons(&imageList("ImageList1"));
    host::Application& app = takeHost();
    for (const auto& sheet : book(app).Sheets()) {
        if (sheet->Name() == QXRShare::kParamSheet) continue;
        // The sheet name serves as key as well as text; the key is what lets the active sheet's
        // row be found below. The final 1 picks the first picture of ImageList1.
        list.ListItems().Add(std::nullopt, sheet->Name(), sheet->Name(), {}, vb::Variant(int32_t{1}));
    }
    const std::string active = QXRShare::activeSheet().Name();
    // The parameter sheet was given no row above, so looking it up by key would find nothing.
    if (active == QXRShare::kParamSheet) {
        // The list selects its first row by itself; no sheet was chosen, and a rename or a
        // delete must not fall on whichever sheet happens to be listed first.
        list.setSelectedItem(nullptr);
        return;
    }
    list.ListItems().Item(active).setSelected(true);
    setCaption("目录【" + active + "】");
}

void frmDirectory::ListView1_Click() {
    const forms::ListItem* chosen = listView("ListView1").SelectedItem();
    if (!chosen) return;
    host::Application& app = takeHost();
    // Rebuilding clears the rows, so `chosen` must not be used after DiryInit; hence the immediate
    // return.
    if (!stillThere(app, *chosen)) return DiryInit();
    book(app).Sheets(vb::Variant(chosen->Text()))->Activate();
    setCaption("目录【" + QXRShare::activeSheet().Name() + "】");
}

void frmDirectory::CmdNew_Click() {
    host::Application& app = takeHost();
    host::SheetCollection& sheets = book(app).Sheets();
    sheets.Add({.After = sheets.Item(vb::Variant(int32_t{book(app).Worksheets().Count()})).get()});
    QXRShare::NameNewSheet();
    DiryInit();
}

void frmDirectory::CmdChange_Click() {
    forms::ListItem* chosen = listView("ListView1").SelectedItem();
    if (!chosen) return;
    host::Application& app = takeHost();
    if (!stillThere(app, *chosen)) return DiryInit();
    const std::string oldName = chosen->Text();
    // The parameter, company and instructions sheets are found by their names; renamed, they
    // would stop being what they are.
    if (QXRShare::isSpecialSheet(vb::Trim(oldName))) {
        vb::MsgBox("该工作表不允许修改名称，请重新选择凭证！", vb::mb::OKOnly + vb::mb::Critical, "修改凭证名称");
        return;
    }
    host::Worksheet& sheet = *book(app).Sheets(vb::Variant(oldName));
    std::optional<std::string> newName;
    {
        core::QuietHost quiet(app, core::Quiet::Alerts);
        // Asks until a name is applied or the user gives up: an empty optional ends the loop with
        // nothing changed, a name the sheet does not accept leads to the next question.
        for (;;) {
            newName = core::askFreeSheetName(app, kChangedName);
            if (!newName || core::applySheetName(sheet, *newName, kChangedName.takenTitle)) break;
        }
    }
    if (!newName) return;
    // Runs only once the sheet bears its new name, so a cancelled rename leaves the table rows as
    // they were.
    core::renameInfoRows(app, oldName, *newName);
    chosen->setText(*newName);
}

void frmDirectory::CmdDel_Click() {
    forms::ListItem* chosen = listView("ListView1").SelectedItem();
    if (!chosen) return;
    // The exact text finds the sheet; the trimmed copy serves the special-sheet test and the table
    // rows.
    const std::string shown = chosen->Text();
    const std::string name = vb::Trim(shown);
    if (QXRShare::isSpecialSheet(name)) {
        vb::MsgBox("该工作表不允许删除，请重新选择凭证！", vb::mb::OKOnly + vb::mb::Critical, "删除凭证");
        return;
    }
    host::Application& app = takeHost();
    if (!stillThere(app, *chosen)) return DiryInit();
    {
        core::QuietHost quiet(app, core::Quiet::AlertsAndScreen);
        if (vb::MsgBox("您要删除的凭证为：【" + shown + "】\r\n确定继续？", vb::mb::OKCancel + vb::mb::Question, "删除") !=
            vb::MsgResult::OK)
            return;
        host::Workbook& wb = book(app);
        // Must be read before the parameter sheet is activated for the row deletion, as that
        // changes the active sheet. The user's sheet is brought back before the delete.
        const std::string wasActive = QXRShare::activeSheet().Name();
        wb.Sheets(vb::Variant(QXRShare::kParamSheet))->Activate();
        core::deleteInfoRows(app, name);
        wb.Sheets(vb::Variant(wasActive))->Activate();
        wb.Sheets(vb::Variant(shown))->Delete();
    }
    DiryInit();
}

void frmDirectory::UserForm_QueryClose(int16_t&, int16_t) { QXRShare::xlApp().reset(); }
