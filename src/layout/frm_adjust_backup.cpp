// frmAdjust's "栏位备份" and "栏位恢复": the active sheet's page setup and the layout of all
// its input fields, hidden ones included, to and from the sheet's backup file.
#include "layout/frm_adjust.h"

#include <vector>

#include "core/qxr_share.h"
#include "layout/layout_backup.h"
#include "platform/host/application.h"
#include "platform/host/ole_object.h"
#include "platform/host/ole_objects.h"
#include "platform/host/workbook.h"
#include "platform/host/worksheet.h"
#include "platform/vb/error.h"
#include "platform/vb/file_system.h"
#include "platform/vb/interaction.h"
#include "platform/vb/resume_next.h"
#include "platform/vb/string_functions.h"

namespace {

constexpr const char* kBackupTitle = "栏位备份";

// Backups go beside the workbook whose macros run.
std::optional<std::string> folderOfBackups() {
    auto book = QXRShare::xlApp()->ThisWorkbook();
    if (!book) return std::nullopt;
    return layout::backupFolder(book->Path());
}

void refuse(const char* prompt, const char* title) { vb::MsgBox(prompt, vb::mb::OKOnly + vb::mb::Critical, title); }

} // namespace

void frmAdjust::Label6_Click() {
    host::Worksheet& sheet = QXRShare::activeSheet();
    if (sheet.OLEObjects().Count() == 0) {
        vb::MsgBox("没有需要备份的栏位!", vb::mb::OKOnly, kBackupTitle);
        return;
    }
    if (vb::MsgBox("将覆盖以前栏位属性的备份,确定继续？", vb::mb::YesNo + vb::mb::Question, "备份当前凭证所有栏位属性") !=
        vb::MsgResult::Yes)
        return;

    const auto folder = folderOfBackups();
    vb::ResumeNext onError;
    if (folder) onError([&] { vb::MkDir(*folder); });
    if (!folder || (onError.Number() != 0 && vb::Dir(*folder, vb::DirAttributes::Directory).empty())) {
        refuse("无法创建备份文件夹!", kBackupTitle);
        return;
    }

    const auto file = layout::backupFile(*folder, sheet.Name());
    onError.Clear();
    const int32_t fileNumber = vb::FreeFile();
    if (file) {
        if (!vb::Dir(*file).empty()) onError([&] { vb::Kill(*file); });
        if (onError.Number() == 0) onError([&] { vb::Open(*file, vb::OpenMode::Output, fileNumber); });
    }
    if (!file || onError.Number() != 0) {
        vb::Close(fileNumber);
        refuse("无法创建备份文件!", kBackupTitle);
        return;
    }

    onError([&] { vb::PrintLine(fileNumber, layout::pageSetupLine(sheet.PageSetup())); });
    for (const auto& o : sheet.OLEObjects().items()) {
        if (o->ProgId() != "Forms.TextBox.1") continue;
        onError([&] {
            if (auto line = layout::fieldLine(*o)) vb::PrintLine(fileNumber, *line);
        });
    }
    vb::Close(fileNumber);
    vb::MsgBox("已备份到：备份\\" + sheet.Name() + ".dat", vb::mb::OKOnly, "栏位属性备份");
}

// Lines take effect one by one as they are read. A line that cannot be applied is passed over
// and named at the end, so the person knows the sheet is not wholly as it was backed up.
void frmAdjust::Label7_Click() {
    if (vb::MsgBox("恢复当前凭证的所有栏位属性,确定继续？", vb::mb::YesNo + vb::mb::Question, "重置当前栏位属性") !=
        vb::MsgResult::Yes)
        return;
    host::Worksheet& sheet = QXRShare::activeSheet();
    const auto folder = folderOfBackups();
    const auto file = folder ? layout::backupFile(*folder, sheet.Name()) : std::nullopt;
    const int32_t fileNumber = vb::FreeFile();
    vb::ResumeNext onError;
    if (file) onError([&] { vb::Open(*file, vb::OpenMode::Input, fileNumber); });
    if (!file || onError.Number() != 0) {
        refuse("无法打开备份文件!", "恢复失败");
        return;
    }

    std::vector<std::string> badLines;
    try {
        for (int32_t lineNumber = 1; !vb::Eof(fileNumber); ++lineNumber) {
            const std::string line = vb::LineInput(fileNumber);
            bool applied = false;
            onError.Clear();
            onError([&] {
                applied = lineNumber == 1 ? layout::applyPageSetupLine(sheet.PageSetup(), line)
                                          : layout::applyFieldLine(sheet, line) != layout::FieldLine::Malformed;
            });
            if (!applied || onError.Number() != 0) badLines.push_back(std::to_string(lineNumber));
        }
    } catch (...) {
        vb::Close(fileNumber);
        throw;
    }
    vb::Close(fileNumber);
    if (badLines.empty()) {
        vb::MsgBox("恢复完成！", vb::mb::OKOnly, "栏位属性恢复");
        return;
    }
    vb::MsgBox("备份文件第【" + vb::Join(badLines, ",") + "】行无法恢复，其余栏位属性已恢复！",
               vb::mb::OKOnly + vb::mb::Critical, "栏位属性恢复");
}
