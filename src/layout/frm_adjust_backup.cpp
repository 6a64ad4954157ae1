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

// A plain file of the folder's name is there "already" too, but holds no backups.
bool isFolder(const std::string& path) {
    int32_t attributes = vb::vbNormal;
    vb::ResumeNext onError;
    return onError([&] { attributes = vb::GetAttr(path); }) && (attributes & vb::vbDirectory) != 0;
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
    if (!folder || (onError.Number() != 0 && !isFolder(*folder))) {
        refuse("无法创建备份文件夹!", kBackupTitle);
        return;
    }

    // The new file takes the old one's place when it is closed, whole: the old backup is not
    // deleted first, so that a backup that cannot be written (a full disk) leaves it as it was.
    const auto file = layout::backupFile(*folder, sheet.Name());
    onError.Clear();
    const int32_t fileNumber = vb::FreeFile();
    if (file) onError([&] { vb::Open(*file, vb::OpenMode::Output, fileNumber); });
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
    // A field whose values cannot be read has no line, and the backup is made without it; a
    // file that cannot be written whole is no backup.
    onError.Clear();
    onError([&] { vb::Close(fileNumber); });
    if (onError.Number() != 0) {
        refuse("无法创建备份文件!", kBackupTitle);
        return;
    }
    vb::MsgBox("已备份到：备份\\" + sheet.Name() + ".dat", vb::mb::OKOnly, "栏位属性备份");
}

// Lines take effect one by one as they are read, and within a line member by member. What could
// not be restored is named at the end by field and member, so the person knows the sheet is not
// wholly as it was backed up; so is a backup none of whose fields the sheet still has.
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

    std::vector<std::string> missed;
    auto note = [&](const std::string& what, const layout::MissedMembers& members) {
        if (!members.empty()) missed.push_back("【" + what + "】" + vb::Join(members, "、"));
    };
    int fieldLines = 0, fieldsFound = 0;
    try {
        for (int32_t lineNumber = 1; !vb::Eof(fileNumber); ++lineNumber) {
            const std::string line = vb::LineInput(fileNumber);
            if (lineNumber == 1) {
                note("页面设置", layout::applyPageSetupLine(sheet.PageSetup(), line));
                continue;
            }
            if (vb::Trim(line).empty()) continue;
            ++fieldLines;
            const layout::FieldRestore restore = layout::applyFieldLine(sheet, line);
            if (!restore.found) continue;
            ++fieldsFound;
            note(restore.name, restore.missed);
        }
    } catch (...) {
        vb::Close(fileNumber);
        throw;
    }
    vb::Close(fileNumber);

    std::vector<std::string> report;
    const bool noFieldLeft = fieldLines > 0 && fieldsFound == 0;
    if (noFieldLeft) report.push_back("备份文件中的栏位在当前凭证上都已不存在，未恢复任何栏位！");
    if (!missed.empty()) {
        report.push_back("以下栏位属性未能恢复：");
        report.insert(report.end(), missed.begin(), missed.end());
        if (!noFieldLeft) report.push_back("其余栏位属性已恢复！");
    }
    if (report.empty()) {
        vb::MsgBox("恢复完成！", vb::mb::OKOnly, "栏位属性恢复");
        return;
    }
    vb::MsgBox(vb::Join(report, "\r\n"), vb::mb::OKOnly + vb::mb::Critical, "栏位属性恢复");
}
